// The HDR operators of the dock: selection, the parameter values handed to
// the merge, the resets, the fixed preset table with its preset box, and the
// dynamic-range label.
#include "tavoperatordockwidget.h"
#include "mp_log.h"

#include "gui_combobox.h"
#include "services/tavicons.h"
#include "views/tavimagepreview.h"
#include "ioperatordockhost.h"
#include "tavslider.h"

#include "MP_calc.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <cmath>
#include <cstdio>
#include <cstring>

// Operator row, then slots 0 to 4; row 0 is the row of no preset. The rows
// are ordered by operator row, so the presets of the listed operators are
// always rows 1 to k.
const SHDRPreset HDRpresets[kHDRPresetRows] = {
    {-1.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},   {0.0f, {0.01f, 0.0f, 0.2f, 0.5f, 0.0f}},
    {1.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},   {1.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {1.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},   {1.0f, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    {2.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},   {2.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {2.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},   {2.0f, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    {3.0f, {0.01f, 0.2f, 0.0f, 0.5f, 0.25f}},  {3.0f, {0.01f, 0.2f, 0.0f, 0.5f, 0.5f}},
    {3.0f, {0.01f, 0.2f, 0.1f, 0.5f, 1.0f}},   {4.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {4.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},   {4.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {5.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},  {5.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {5.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},   {6.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {6.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},   {6.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {7.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},  {7.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {7.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},   {8.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {8.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},   {8.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {9.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},  {9.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {9.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},   {10.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {10.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},  {10.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},
    {10.0f, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},  {11.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {11.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},  {11.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {12.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}}, {12.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {12.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},  {13.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {13.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}}, {13.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {13.0f, {0.01f, 0.5f, 0.1f, 0.5f, 0.75f}}, {14.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {14.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},  {14.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.75f}},
    {14.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},  {15.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}},
    {15.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},  {15.0f, {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},
    {16.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}}, {16.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},
    {16.0f, {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},  {17.0f, {0.5f, 0.5f, 0.0f, 0.0f, 0.25f}},
    {17.0f, {0.5f, 0.5f, 0.0f, 0.0f, 0.5f}},   {17.0f, {0.5f, 0.5f, 0.0f, 0.0f, 1.0f}},
    {18.0f, {0.5f, 0.5f, 0.0f, 0.0f, 0.25f}},  {18.0f, {0.5f, 0.5f, 0.0f, 0.0f, 0.5f}},
    {18.0f, {0.5f, 0.5f, 0.0f, 0.0f, 1.0f}},   {19.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}},
    {19.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},  {19.0f, {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},
    {20.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}}, {20.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},
    {20.0f, {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},  {21.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}},
    {21.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},  {21.0f, {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},
    {22.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}}, {22.0f, {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},
    {22.0f, {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},  {23.0f, {0.0f, 0.6f, 0.0f, 0.0f, 0.05f}},
    {23.0f, {0.05f, 0.6f, 0.0f, 0.0f, 0.1f}},  {23.0f, {0.1f, 0.6f, 0.0f, 0.0f, 0.2f}},
    {24.0f, {0.0f, 0.6f, 0.0f, 0.0f, 0.05f}},  {24.0f, {0.05f, 0.6f, 0.0f, 0.0f, 0.1f}},
    {24.0f, {0.1f, 0.6f, 0.0f, 0.0f, 0.2f}},
};

// Belongs row by row to HDRpresets: row 4, "Entropie weich", names operator 1 with 0.2 in slot 4.
// A preset inserted in one table needs its name at the same place in the other; a missing name at
// the end would silently become a null pointer. Row 0 has no name. The strings are keys for the
// translation, so even a corrected spelling loses its translated text until the translation files
// follow.
const char *const HDRpresetNames[kHDRPresetRows] = {
    nullptr,
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Durchschintt"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Entropie scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Entropie normal"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Entropie weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Entropie sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset LumDist scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset LumDist normal"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset LumDist weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset LumDist sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Farbmix scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Farbmix weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Farbmix sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset LumEntr scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset LumEntr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset LumEntr sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset LumRGB scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset LumRGB weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset LumRGB sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset linLum scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset linLum weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset linLum sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset logLum scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset logLum weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset logLum sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset quadLum scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset quadLum weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset quadLum sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Sat scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Sat weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Sat sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset absDist scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset absDist normal"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset absDist weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset absDist sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Detail scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Detail weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset Detail sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset rgbDetail scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset rgbDetail weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset rgbDetail sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset RGBabsDist scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset RGBabsDist normal"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset RGBabsDist weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset RGBabsDist sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset MaxEntropie scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset MaxEntropie normal"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset MaxEntropie weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset MaxEntropie sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackMSE scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackMSE weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackMSE sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackMCE scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackMCE weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackMCE sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackPMSE scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackPMSE weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackPMSE sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackPMCE scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackPMCE weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackPMCE sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackRGB scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackRGB weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackVar scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackVar weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackVar sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackLin scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackLin weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackLin sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackLum scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackLum weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset FocusStackLum sehr weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset DetailRemoveMedian scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset DetailRemoveMedian normal"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset DetailRemoveMedian weich"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset DetailRevealLUM scharf"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset DetailRevealLUM normal"),
    QT_TRANSLATE_NOOP("TavOperatorDockWidget", "HDR Preset DetailRevealLUM weich"),
};

namespace {

// The table row of a preset box index; -1 (no entry) is row 0.
const SHDRPreset *PresetRow(int index)
{
    // Box entry 0 is table row 1 and entry 3 is row 4. Index -1 gives row 0, whose operator is -1,
    // so callers still have to check the operator. Anything below -1 or past the last row gives
    // null.
    const int row = index + 1;
    if (row < 0 || row >= kHDRPresetRows)
        return nullptr;
    return &HDRpresets[row];
}

} // namespace

// Reads the name stored in the item's user data, not the text on display, which may be translated.
// Without a list or a current item the result is empty.
QString TavOperatorDockWidget::GetKernelName()
{
    QListWidgetItem *item = m_pOperatorListWidget ? m_pOperatorListWidget->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// Fills a table of kSlots * MP_MAX_PARAMETERSETS floats, which the caller has to provide in full
// size. Slot j is stored at j * MP_MAX_PARAMETERSETS, so only the first set of each slot gets a
// value and the other sets stay 0.
void TavOperatorDockWidget::GetParameterValues(float *table)
{
    if (table == nullptr)
        return;
    // Clearing first gives slots without a slider a defined 0, and the whole table is 0 when no
    // operator is selected.
    std::memset(table, 0, sizeof(float) * kSlots * MP_MAX_PARAMETERSETS);
    const int row = m_pOperatorListWidget ? m_pOperatorListWidget->currentRow() : -1;
    for (int j = 0; j < kSlots; ++j)
        if (TavSlider *slider = SliderAt(row, j))
            table[j * MP_MAX_PARAMETERSETS] = slider->GetValueF();
}

// Common end of a change of operator or value: it compares with the preset, refreshes the
// dependent controls and then reports. Choosing entry 0 can lead back here through the signals of
// the list, but the box then already shows entry 0, emits nothing more, and the chain ends.
void TavOperatorDockWidget::AfterOperatorChange(bool setTitle)
{
    // A change that leaves the preset's values shows entry 0, which applies
    // that preset at once when the box showed another entry.
    if (IsChangedToPreset())
        m_pHDRPresetComboBox->setCurrentIndex(0);
    // Follows the preset step because that step can change both the current row and slot 4, from
    // which the smoothing box is built.
    updateSmoothingComboBox();
    if (setTitle)
        if (QListWidgetItem *item = m_pOperatorListWidget->currentItem())
            m_pOperatorGroupBox->setTitle(item->text());
    emit operatorUpdated();
}

void TavOperatorDockWidget::operatorSelected(int) { AfterOperatorChange(true); }

// Moving a slider leaves the operator as it is, so the title needs no refresh.
void TavOperatorDockWidget::parameterSliderValueChanged() { AfterOperatorChange(false); }

// ResetValues works silently, so the call after it reports all slots of the operator as a single
// update.
void TavOperatorDockWidget::itemDoubleClicked(QListWidgetItem *item)
{
    if (item == nullptr)
        return;
    ResetValues(unsigned(m_pOperatorListWidget->row(item)));
    AfterOperatorChange(false);
}

// Applies a preset: entry 3 selects table row 4, writes 0.01, 0.5, 0, 0.5 and 0.2 to the sliders
// of operator 1 and selects that operator. Slots without a slider are skipped.
void TavOperatorDockWidget::comboBoxIndexChanged(int index)
{
    const SHDRPreset *preset = PresetRow(index);
    if (preset == nullptr)
        return;
    const int op = int(preset->fOperator);
    // Stops the row of no preset, whose operator is -1, and presets of operators that this dock
    // does not list.
    if (op < 0 || op >= m_iOperatorCount)
        return;
    for (int j = 0; j < 5; ++j)
        if (TavSlider *slider = SliderAt(op, j))
            slider->SetValueF(preset->fSlot[j]);
    // The sliders are filled before the row is selected, because operatorSelected compares them
    // with the preset. With the old values still in place it would find a difference and move the
    // box to entry 0.
    m_pOperatorListWidget->setCurrentRow(op);
    updateSmoothingComboBox();
    emit operatorUpdated();
}

// True means that the dock differs from the preset shown, either in the operator or in one of
// slots 0 to 4. With no entry selected the expected row is -1, so any selected operator counts as
// a difference.
bool TavOperatorDockWidget::IsChangedToPreset()
{
    const SHDRPreset *preset = PresetRow(m_pHDRPresetComboBox ? m_pHDRPresetComboBox->currentIndex() : -1);
    if (preset == nullptr)
        return true;
    const int op = int(preset->fOperator);
    bool changed = false;
    // The row of no preset has no sliders to compare; only the row check below decides for it.
    if (op >= 0) {
        for (int j = 0; j < 5; ++j) {
            // An operator need not have a slider in every slot. A missing one is no difference,
            // whatever number the table holds there.
            TavSlider *slider = SliderAt(op, j);
            // Exact comparison in float: a value read back from a project
            // or a profile is the same float and is recognised.
            if (slider && !(slider->GetValueF() == preset->fSlot[j]))
                changed = true;
        }
    }
    // Matching values are not enough: they are read from the preset's own operator, which keeps
    // its sliders even while another operator is selected.
    if (op != (m_pOperatorListWidget ? m_pOperatorListWidget->currentRow() : -1))
        return true;
    return changed;
}

// Sets the sliders of one operator to their centre values, which need not be those of a preset.
// Nothing is emitted, so the caller has to report the change.
void TavOperatorDockWidget::ResetValues(unsigned row)
{
    // The row is unsigned so that one comparison covers both ends: a -1 from the list turns into a
    // very large number and is rejected.
    if (m_pppOperatorSliders == nullptr || row >= unsigned(m_iOperatorCount))
        return;
    for (int j = 0; j < kSlots; ++j) {
        if (TavSlider *slider = m_pppOperatorSliders[row][j]) {
            // Otherwise each slot would start its own comparison and update while the remaining
            // slots still hold old values.
            const bool blocked = slider->blockSignals(true);
            slider->SetToCenterValue();
            slider->blockSignals(blocked);
        }
    }
}

// Resets the listed operators first and selects a row afterwards, so handlers of the selection
// already see the centre values. The dynamics slider is reset as well.
void TavOperatorDockWidget::ResetAllValues()
{
    for (int r = 0; r < m_iOperatorCount; ++r)
        ResetValues(unsigned(r));
    // Row 1 is the default operator; row 0 serves only when the list has no second one.
    m_pOperatorListWidget->setCurrentRow(m_iOperatorCount > 1 ? 1 : 0);
    ResetSigmoidValue();
}

// Prepares the dock for the next document: default preset, de-ghosting values from the RAW
// development window if one exists, and no depth map group.
void TavOperatorDockWidget::OnDocumentCleared()
{
    ResetPreset();
    SetDeGhostValuesFromRAWDevelopment();
    SetDepthmapGroupboxVisible(false);
}

void TavOperatorDockWidget::ResetPreset()
{
    const std::string line(36, '-');
    qCDebug(lcTrace, "%s\nTavOperatorDockWidget::ResetPreset()\n%s", line.c_str(), line.c_str());
    // Entry 3 is table row 4, operator 1 with 0.2 in slot 4. The index is a position, so presets
    // inserted before it would change the default. If the box already shows entry 3, it emits
    // nothing and the sliders keep their values.
    m_pHDRPresetComboBox->setCurrentIndex(3);
}

// Returns the text on display. A row outside the list, including -1, gives an empty string, so
// callers need no range check.
QString TavOperatorDockWidget::GetOperatorName(int row)
{
    QListWidgetItem *item = m_pOperatorListWidget ? m_pOperatorListWidget->item(row) : nullptr;
    return item ? item->text() : QString();
}

QString TavOperatorDockWidget::GetHDRAlgorithmText(int row) { return GetOperatorName(row); }

int TavOperatorDockWidget::GetHDRAlgorithmAmount()
{
    return m_pOperatorListWidget ? m_pOperatorListWidget->count() : 0;
}

// Gives 0 when there is no list, but -1 when the list exists and nothing is selected; callers have
// to expect both.
int TavOperatorDockWidget::GetCurrentHDRAlgorithmIndex()
{
    return m_pOperatorListWidget ? m_pOperatorListWidget->currentRow() : 0;
}

// Selects an operator without reporting it: no operatorUpdated is emitted and the preset box is
// left alone.
void TavOperatorDockWidget::SetOperatorByIndex(int row)
{
    const bool blocked = m_pOperatorListWidget->blockSignals(true);
    m_pOperatorListWidget->setCurrentRow(row);
    m_pOperatorListWidget->blockSignals(blocked);
    // With the signals of the list blocked, nothing else follows the new row, so the slider page,
    // the smoothing box and the title are brought into line by hand.
    m_pOperatorStackedWidget->setCurrentIndex(row);
    updateSmoothingComboBox();
    if (QListWidgetItem *item = m_pOperatorListWidget->currentItem())
        m_pOperatorGroupBox->setTitle(item->text());
}

// The tooltip belongs to the whole list and is replaced whenever the mouse enters another item.
void TavOperatorDockWidget::listItemEntered(QListWidgetItem *item)
{
    if (item == nullptr)
        return;
    // The lookup key is built from the stored name, not the displayed text, so it is the same in
    // every language. If no translation exists, Qt returns the key itself. The byte array has to
    // stay alive during the lookup, which takes a plain pointer.
    const QByteArray key = ("tooltip " + item->data(Qt::UserRole).toString()).toUtf8();
    m_pOperatorListWidget->setToolTip(
        TavIcons::ToolTip(QCoreApplication::translate("HDROperators.xml", key.constData())));
}

// Shows the dynamic range of the series as a ratio and in exposure values. Without a series or a
// label it does nothing, so the old text stays.
void TavOperatorDockWidget::UpdateHDRContrastLabel()
{
    if (g_pExposureSeries == nullptr || m_pHDRContrastLabel == nullptr)
        return;
    const float ratio = g_pExposureSeries->m_fDynamicRange;
    TavImagePreview *preview = m_pHost ? m_pHost->OperatorDockPreview() : nullptr;
    const bool previewButton = preview && preview->IsPreviewModeButtonVisible();
    QString text;
    // The figures are withheld only if preview mode is on and its button is visible. In a dock
    // without a host or preview they are shown in either mode.
    if (COptions::getInstance()->m_bPreviewMode && previewButton)
        text = tr("Dynamik: nur im Vollbild-Modus");
    else
        text = tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", double(ratio)) + "(" +
               QString::asprintf("%5.2f", double(MP_log2(ratio + 1.0f))) + " EV)";
    m_pHDRContrastLabel->setText(text);
}

// ---------------------------------------------------------------- the preset selector

QStringList TavOperatorDockWidget::HDRPresetEntries() const
{
    QStringList entries;
    // The box is tested in the loop condition, so a dock without one returns an empty list.
    for (int i = 0; m_pHDRPresetComboBox && i < m_pHDRPresetComboBox->count(); ++i)
        entries << m_pHDRPresetComboBox->itemText(i);
    return entries;
}

// A missing box and a box without a selection both give -1, the index that PresetRow maps to the
// row of no preset.
int TavOperatorDockWidget::HDRPresetIndex() const
{
    return m_pHDRPresetComboBox ? m_pHDRPresetComboBox->currentIndex() : -1;
}

QString TavOperatorDockWidget::HDRPresetText() const
{
    return m_pHDRPresetComboBox ? m_pHDRPresetComboBox->currentText() : QString();
}

// Compares with the displayed text, which may be translated, so a text saved under another
// language may not be found. The result is then -1, as it is without a box.
int TavOperatorDockWidget::FindHDRPreset(const QString &text) const
{
    return m_pHDRPresetComboBox ? m_pHDRPresetComboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
}

// Signals stay on, so a changed index applies the preset just as a choice by the user does. An
// index of -1 clears the selection and leaves operator and sliders alone.
void TavOperatorDockWidget::SetHDRPresetIndex(int index)
{
    if (m_pHDRPresetComboBox)
        m_pHDRPresetComboBox->setCurrentIndex(index);
}
