// Parameter editing of the post-processing dock: a control change on a
// parameter page becomes a new value of the current stack entry and, when the
// entry is switched on, a freshly processed preview.
#include "tavpostprocessingdockwidget.h"

#include "MP_calc.h"
#include "_qlistwidget.h"
#include "tools/ctextureselector.h"
#include "gui_combobox.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "tools/tavpositionpicker.h"
#include "tavslider.h"

#include <QDoubleSpinBox>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Exact comparison of picker values; a value that is no number never equals.
bool Differs(const float *a, const float *b, int count)
{
    // Only the first count values are looked at; a difference beyond them goes unnoticed.
    for (int i = 0; i < count; ++i)
        if (!(a[i] == b[i]))
            return true;
    return false;
}

template <typename Array>
int IndexOf(const Array &array, QObject *control)
{
    // The position found here is the control's number within its kind. ApplyParameterChange adds
    // it to the first row of that kind to reach the parameter.
    for (int i = 0; i < array.size(); ++i)
        if (static_cast<QObject *>(array[i]) == control)
            return i;
    return -1;
}

} // namespace

// sender() is only set while a signal is being delivered. On a direct call it is null, and
// ApplyParameterChange then returns without a change.
void TavPostProcessingDockWidget::parameterValueChanged() { ApplyParameterChange(sender()); }

// Only the opacity is shielded while the library calculates: a change made
// then is dropped, and the row keeps its opacity until the spin box changes
// again. Every other control always goes through.
void TavPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    if (MP_UI_GetIsCalculatingMode() == 1)
        return;
    ApplyParameterChange(sender());
}

void TavPostProcessingDockWidget::ApplyParameterChange(QObject *control)
{
    const int row = m_pOperatorList ? m_pOperatorList->currentRow() : -1;
    if (!control || m_pOperatorList->count() == 0 || row < 0)
        return;
    // Two indexes are in play: row counts the entries of the stack, c the operators of the
    // catalogue and their parameter pages. If an operator is stacked twice, both rows give the
    // same c and share one page of controls, but each keeps its own values under its row.
    const int c = FindOperatorListItemIdxByRow(static_cast<unsigned>(row));
    if (c < 0 || !m_pCurrentPostProcessing || row >= m_pCurrentPostProcessing->m_veOperators.size())
        return;
    SOperator &entry = m_pCurrentPostProcessing->m_veOperators[row];
    const SParameterSet &set = m_aParameterSets.at(c);
    // The list's check box decides whether the entry counts as switched on, not the entry's own
    // bActive.
    const bool active = m_pOperatorList->item(row)->checkState() == Qt::Checked;
    const int rows = entry.vaParameters.size();

    // The first row of each kind: kinds follow each other in the order
    // slider, position, line, curve, colour, blend mode, geometry.
    const int firstPos = set.apSliders.size();
    // With 3 sliders, 1 position picker, no line, 1 curve and 1 colour picker, the kinds start at
    // 0, 3, 4, 4 and 5, and the blend modes at 6. This holds only while the parameters of an entry
    // are stored in this order of kinds.
    const int firstLine = firstPos + set.apPositionPickers.size();
    const int firstSpline = firstLine + set.apLinePickers.size();
    const int firstColour = firstSpline + set.apSplinePickers.size();
    const int firstCombo = firstColour + set.apColorPickers.size();
    // A blend combo and an opacity box with the same number share one parameter, so a pair takes
    // one row, not two. Two combos with two boxes put the geometry at firstCombo + 2.
    const int firstGeo = firstCombo + std::max(set.apBlendCombos.size(), set.apOpacitySpinBoxes.size());

    bool changed = false;
    int n = IndexOf(set.apSliders, control);
    if (n >= 0) {
        // An entry can hold fewer parameters than its page has controls. Such a control changes
        // nothing and asks for no preview.
        if (n >= rows)
            return;
        SParameter &p = entry.vaParameters[n];
        const float v = set.apSliders[n]->GetValueF();
        // The test must come before the store below, which overwrites the old value. A step from
        // 0.5 to 0.5001 is stored but not counted as a change, since it is under 0.0002.
        if (active && std::fabs(p.pfValues[0] - v) >= 0.0002f)
            changed = true;
        p.pfValues[0] = v;
    } else {
        struct SPickerKind {
            const SParameterSet::List<TavPositionPicker> &pickers;
            int first;
            // The number of leading values that decide whether something changed: one point for a
            // position (2), two points for a line (4), six points for a curve (12), and five
            // values for a colour. The whole array is stored whatever this number is.
            int compared;
        };
        const SPickerKind kinds[] = {{set.apPositionPickers, firstPos, 2},
                                     {set.apLinePickers, firstLine, 4},
                                     {set.apSplinePickers, firstSpline, 12},
                                     {set.apColorPickers, firstColour, 5}};
        bool found = false;
        for (const SPickerKind &k : kinds) {
            n = IndexOf(k.pickers, control);
            if (n < 0)
                continue;
            found = true;
            if (k.first + n >= rows)
                return;
            // Zeroed first, so places that GetValues does not fill are stored as 0 and not as
            // leftovers of the stack memory.
            float values[SParameter::VALUE_COUNT] = {};
            k.pickers[n]->GetValues(values);
            SParameter &p = entry.vaParameters[k.first + n];
            if (active && Differs(p.pfValues, values, k.compared))
                changed = true;
            std::copy(values, values + SParameter::VALUE_COUNT, p.pfValues);
            break;
        }
        if (!found) {
            n = IndexOf(set.apBlendCombos, control);
            // Either half of a pair may have sent the signal. Both halves are read below in any
            // case, because they live in the same parameter.
            if (n < 0)
                n = IndexOf(set.apOpacitySpinBoxes, control);
            if (n >= 0) {
                found = true;
                if (firstCombo + n >= rows)
                    return;
                SParameter &p = entry.vaParameters[firstCombo + n];
                // If the page lacks the combo or the box for this number, the stored value is kept
                // for that half, and it then compares as unchanged.
                const float m = n < set.apBlendCombos.size()
                                    ? static_cast<float>(set.apBlendCombos[n]->currentData().toInt())
                                    : p.pfValues[0];
                const float o = n < set.apOpacitySpinBoxes.size()
                                    ? static_cast<float>(set.apOpacitySpinBoxes[n]->value())
                                    : p.pfValues[1];
                // The tests are written as "not less than" so that a value that is no number
                // counts as changed. The slider test above is the other way round and lets such a
                // value pass as unchanged.
                if (active && (!(std::fabs(p.pfValues[0] - m) < 0.002f) || !(std::fabs(p.pfValues[1] - o) < 0.001f)))
                    changed = true;
                p.pfValues[0] = m;
                p.pfValues[1] = o;
                updateAllLayerIcons();
            }
        }
        if (!found) {
            // The last kind to be tried. A control found in none of the lists ends the call here,
            // with nothing stored and no preview asked for.
            n = IndexOf(set.apGeometryPickers, control);
            if (n < 0)
                return;
            if (firstGeo + n >= rows)
                return;
            float values[SParameter::VALUE_COUNT] = {};
            set.apGeometryPickers[n]->GetValues(values);
            SParameter &p = entry.vaParameters[firstGeo + n];
            // Geometry has no shorter count: the whole array is compared.
            if (active && Differs(p.pfValues, values, SParameter::VALUE_COUNT))
                changed = true;
            std::copy(values, values + SParameter::VALUE_COUNT, p.pfValues);
        }
    }
    // For an entry that is switched off the value is stored but nothing is marked. Switching it on
    // later goes through operatorItemChanged, which asks for the recalculation itself.
    if (changed)
        m_pCurrentPostProcessing->m_bRecalcNeeded = true;
    // The preview is asked for even if no change was found; in that case the recalculation mark
    // stays as it was.
    if (active)
        UpdatePostProcessing(false, false);
}

void TavPostProcessingDockWidget::UpdatePostProcessing(bool changed, bool keepPresetButtons)
{
    if (!m_pCurrentPostProcessing)
        return;
    // Both marks are only ever raised here. Passing false leaves a mark from an earlier call
    // standing and does not take it back.
    if (changed)
        m_pCurrentPostProcessing->m_bRecalcNeeded = true;
    if (keepPresetButtons)
        m_pCurrentPostProcessing->m_bRecalcAfterPreview = true;
    emit updateCurrentPostProcessing();
}

void TavPostProcessingDockWidget::textureButtonPressed()
{
    const int row = m_pOperatorList->currentRow();
    const int c = row >= 0 ? FindOperatorListItemIdxByRow(static_cast<unsigned>(row)) : -1;
    if (c < 0)
        return;
    const SParameterSet &set = m_aParameterSets.at(c);
    // Texture buttons are matched to sliders by number: button n sets slider n. A page with more
    // buttons than sliders ignores the surplus ones.
    const int n = IndexOf(set.apTextureButtons, sender());
    if (n < 0 || n >= set.apSliders.size() || !MainWindow() || !MainWindow()->Parts().pTextureSelector)
        return;
    TavSlider *slider = set.apSliders[n];
    const int texture = MainWindow()->Parts().pTextureSelector->Show(slider);
    // A negative result means that no texture was taken, and the slider keeps its value.
    if (texture < 0)
        return;
    slider->SetValueInt(texture);
    // The signal is sent by hand after the value is set, so that whatever listens to the slider
    // takes in the texture number just as after a move by the user.
    emit slider->valueUpdated();
}

void TavPostProcessingDockWidget::resetOperator(QListWidgetItem *item)
{
    // The item may be any row of the stack list, not just the current one. An item that is not in
    // the list gives -1.
    const int row = item ? m_pOperatorList->row(item) : -1;
    if (row < 0 || !m_pCurrentPostProcessing || row >= m_pCurrentPostProcessing->m_veOperators.size())
        return;
    const int c = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    if (c < 0)
        return;
    SOperator &entry = m_pCurrentPostProcessing->m_veOperators[row];
    const SParameterSet &set = m_aParameterSets.at(c);
    // One running number for each kind of parameter. Each is counted up even if the page has no
    // control for it, so that later parameters of that kind still meet their own control. Since
    // the type is looked up each time, the order of the kinds does not matter here, unlike in
    // ApplyParameterChange.
    int nSlider = 0, nPos = 0, nSpline = 0, nColour = 0, nLine = 0, nCombo = 0, nGeo = 0;
    for (SParameter &p : entry.vaParameters) {
        float *v = p.pfValues;
        switch (p.eType) {
        case eSLIDER:
            if (nSlider < set.apSliders.size()) {
                // The defaults are not kept in the entry; they come from the page's controls. For
                // a slider it is the centre value, which goes to the entry and back to the slider.
                const float f = set.apSliders[nSlider]->GetCenterValueF();
                v[0] = f;
                set.apSliders[nSlider]->SetResetToValueF(f);
            }
            ++nSlider;
            break;
        case ePOS:
            if (nPos < set.apPositionPickers.size()) {
                TavPositionPicker *picker = set.apPositionPickers[nPos];
                // The picker writes its defaults straight into the entry's values; they are then
                // set as its current position, so entry and display agree.
                picker->GetDefaultValues(v);
                picker->SetPos(v[0], v[1], 0);
                picker->UpdateDisplay();
            }
            ++nPos;
            break;
        case eSPLINE:
            if (nSpline < set.apSplinePickers.size()) {
                TavPositionPicker *picker = set.apSplinePickers[nSpline];
                picker->GetDefaultValues(v);
                // Six points as pairs of x and y: point 5 is read from v[10] and v[11].
                for (unsigned k = 0; k < 6; ++k)
                    picker->SetPos(v[2 * k], v[2 * k + 1], k);
                picker->RefreshComboBox();
                picker->UpdateDisplay();
            }
            ++nSpline;
            break;
        case eCOLOR:
            if (nColour < set.apColorPickers.size()) {
                TavPositionPicker *picker = set.apColorPickers[nColour];
                picker->GetDefaultValues(v);
                // The colour itself sits in the third to fifth value. The first two are reset in
                // the entry as well but are not handed to SetColor.
                picker->SetColor(v[2], v[3], v[4]);
                picker->UpdateDisplay();
            }
            ++nColour;
            break;
        case eLINE:
            if (nLine < set.apLinePickers.size()) {
                TavPositionPicker *picker = set.apLinePickers[nLine];
                picker->GetDefaultValues(v);
                picker->SetPos(v[0], v[1], 0);
                picker->SetPos(v[2], v[3], 1);
                picker->UpdateDisplay();
            }
            ++nLine;
            break;
        case eCOMBO:
            if (nCombo < set.apBlendCombos.size() && nCombo < set.apOpacitySpinBoxes.size()) {
                GUI::CComboBox *combo = set.apBlendCombos[nCombo];
                QDoubleSpinBox *spin = set.apOpacitySpinBoxes[nCombo];
                // Without the blockers the first change would go out while the second control
                // still holds its old value. A handler such as ApplyParameterChange would also
                // write to the list's current row, which need not be the row being reset.
                const QSignalBlocker b1(combo);
                const QSignalBlocker b2(spin);
                combo->setCurrentIndex(0);
                spin->setValue(100.0);
                // The values are read back from the controls, so the entry holds what they really
                // show. A combo without entries gives 0 as mode.
                v[0] = static_cast<float>(combo->currentData().toInt());
                v[1] = static_cast<float>(spin->value());
            }
            ++nCombo;
            break;
        case eGEO:
            if (nGeo < set.apGeometryPickers.size()) {
                TavPositionPicker *picker = set.apGeometryPickers[nGeo];
                picker->GetDefaultValues(v);
                // 128 points as pairs: the last one is read from v[254] and v[255].
                for (unsigned k = 0; k < 128; ++k)
                    picker->SetPos(v[2 * k], v[2 * k + 1], k);
                picker->UpdateDisplay();
            }
            ++nGeo;
            break;
        default: break;
        }
    }
    // An entry that is switched off gets its default values all the same, but no preview. There is
    // no comparison here: a reset of an active entry is treated as a change even if the values
    // were the defaults already.
    if (item->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
    updateAllLayerIcons();
    updateListHeader();
}
