// The filter stack list of the post-processing dock: showing the current
// stack, selecting an entry into its parameter page, switching entries on and
// off and the list's size and headers.
#include "tavpostprocessingdockwidget.h"
#include "postprocessing/panels/cfilmtypepanel.h"
#include "postprocessing/panels/cgreypanel.h"

#include "_qlistwidget.h"
#include "gui_combobox.h"
#include "tavcollapsible.h"
#include "tools/tavpositionpicker.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>

// Leads from a stack row to the catalogue index by the number stored in the item's user data. The
// result is -1 for a missing list, a row outside it or an unknown number. A negative row that was
// cast to unsigned becomes very large and fails the range test too.
int TavPostProcessingDockWidget::FindOperatorListItemIdxByRow(unsigned int row) const
{
    if (!m_pOperatorList || row >= static_cast<unsigned>(m_pOperatorList->count()))
        return -1;
    return FindOperatorListItemIdx(m_pOperatorList->item(static_cast<int>(row))->data(Qt::UserRole).toUInt());
}

void TavPostProcessingDockWidget::StackDeleted(const CPostProcessing *stack)
{
    // Deleting a stack that is not shown leaves the dock untouched. For the shown one the list is
    // emptied and the pickers get a null stack, so none of them keeps the deleted pointer.
    if (m_pCurrentPostProcessing == stack)
        SetCurrentPostProcessing(nullptr);
}

void TavPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing *stack)
{
    m_sTitle = stack ? tr("Expertenmodus") + ": " + stack->GetDisplayName() : tr("Expertenmodus");
    SetHighlighted(false);
    // Has to be set before selectOperator(0) at the end, which reads the values for the page from
    // the current stack.
    m_pCurrentPostProcessing = stack;
    m_pOperatorList->clear();
    // Grey and film type go from the panels to the stack, not the other way: a newly shown stack
    // takes over what the dock is set to.
    if (stack)
        m_pGrey->ApplyToStack(*stack);
    if (stack && m_pFilmType->ComboBox())
        stack->SetFilmTyp(m_pFilmType->CurrentFilmTyp());
    if (stack) {
        const int n = stack->m_veOperators.size();
        for (int i = 0; i < n; ++i) {
            QListWidgetItem *item = FindOperatorListItem(stack->m_veOperators.at(i).uiKernelHash);
            // An entry the catalogue does not know is shown as its first operator.
            if (!item && !m_apOperatorListItems.isEmpty())
                item = m_apOperatorListItems.at(0);
            // Row and entry are matched by number everywhere in the dock, so each entry needs its
            // row. The replacement above keeps this true for unknown entries; only an empty
            // catalogue leaves them without rows.
            if (item)
                AppendOperatorRow(item);
        }
        // The rows are shown whole at once: their layer icons drawn once and
        // the first operator selected below, not each row in turn.
        updateAllLayerIcons();
        if (IsExpertMode())
            m_pOperatorStackedWidget->setVisible(m_pOperatorList->count() > 0);
        // AppendOperatorRow checks each new row, and the loop unchecks those whose entry is off.
        // Without the blocker each of these would be announced like a click by the user and could
        // start a recalculation.
        const QSignalBlocker blocker(m_pOperatorList);
        for (int row = 0; row < m_pOperatorList->count() && row < n; ++row) {
            QListWidgetItem *item = m_pOperatorList->item(row);
            stack->m_veOperators[row].strDisplayName = item->text();
            if (!stack->m_veOperators.at(row).bActive)
                item->setCheckState(Qt::Unchecked);
        }
    }
    // The pickers follow the picture's size and know the stack they edit.
    for (SParameterSet &set : m_aParameterSets)
        for (const auto *list :
             {&set.apPositionPickers, &set.apLinePickers, &set.apSplinePickers, &set.apGeometryPickers})
            for (TavPositionPicker *picker : *list) {
                picker->UpdateExposureSeries();
                // This runs for a null stack as well, which takes the old stack away from the
                // pickers on all pages.
                picker->SetPostProcessing(stack);
            }
    // With an empty list this selects nothing, but it still hides the page in expert mode and
    // rebuilds the check flags.
    selectOperator(0);
    updateListHeader();
}

QListWidgetItem *TavPostProcessingDockWidget::AppendOperatorRow(QListWidgetItem *item)
{
    if (!item)
        return nullptr;
    // A copy, because an item can belong to one list only and the catalogue keeps its own. Once
    // added, the copy is owned by the stack list.
    auto *row = new QListWidgetItem(*item);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Checked);
    row->setHidden(false);
    m_pOperatorList->addItem(row);
    return row;
}

QListWidgetItem *TavPostProcessingDockWidget::addOperator(QListWidgetItem *item, bool select)
{
    QListWidgetItem *row = AppendOperatorRow(item);
    if (!row)
        return nullptr;
    if (select) {
        // The new row is the last one. Its entry should already be in the stack by now, or the
        // page is switched without being given any values.
        selectOperator(m_pOperatorList->count() - 1);
        if (IsExpertMode())
            m_pOperatorStackedWidget->setVisible(m_pOperatorList->count() > 0);
    }
    updateAllLayerIcons();
    return row;
}

void TavPostProcessingDockWidget::addOperatorFromCatalogue(QListWidgetItem *item)
{
    // A full list refuses further operators without a message.
    if (!item || !m_pCurrentPostProcessing || m_pOperatorList->count() >= m_iOperatorListMaxRows)
        return;
    const int c = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    if (c < 0)
        return;
    SOperator entry = CreateDefaultOperator(c);
    entry.strDisplayName = m_apOperatorListItems.at(c)->text();
    // The entry is appended before the row, since addOperator selects the new row at once and
    // selectOperator reads the entry of the same number.
    m_pCurrentPostProcessing->m_veOperators.append(entry);
    addOperator(m_apOperatorListItems.at(c), true);
    RebuildActiveFlags();
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void TavPostProcessingDockWidget::RefreshSelectedOperator()
{
    // Selecting the same row again writes the entry's stored values back into the controls.
    if (m_pOperatorList && m_pOperatorList->currentRow() >= 0)
        selectOperator(m_pOperatorList->currentRow());
}

void TavPostProcessingDockWidget::RebuildActiveFlags()
{
    // The flags hold the last known check state of each row. operatorItemChanged compares against
    // them, so they must be rebuilt whenever rows are added or checked without it.
    m_abOperatorActive.clear();
    for (int row = 0; row < m_pOperatorList->count(); ++row)
        m_abOperatorActive.append(m_pOperatorList->item(row)->checkState() == Qt::Checked);
}

void TavPostProcessingDockWidget::selectOperator(int row)
{
    const int rows = m_pOperatorList->count();
    if (rows > 0 && row >= 0 && row < rows) {
        const int c = FindOperatorListItemIdxByRow(static_cast<unsigned>(row));
        if (c >= 0) {
            // The pages are in catalogue order, so the catalogue index is also the page number.
            m_pOperatorStackedWidget->setCurrentIndex(c);
            if (IsExpertMode())
                m_pOperatorStackedWidget->show();
        }
        {
            // The row is set without signals, so that this selection does not come back as one
            // made by the user.
            const QSignalBlocker blocker(m_pOperatorList);
            m_pOperatorList->setCurrentRow(row);
        }
        if (c >= 0 && m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_veOperators.size()) {
            const SOperator &entry = m_pCurrentPostProcessing->m_veOperators[row];
            const SParameterSet &set = m_aParameterSets.at(c);
            // Parameters find their controls by type and running number. For slider, position,
            // slider the second slider value goes to apSliders[1], whatever stands between. A
            // parameter without a control is counted but skipped.
            int nSlider = 0, nPos = 0, nSpline = 0, nColour = 0, nLine = 0, nCombo = 0, nGeo = 0;
            for (const SParameter &p : entry.vaParameters) {
                const float *v = p.pfValues;
                switch (p.eType) {
                case eSLIDER:
                    if (nSlider < set.apSliders.size())
                        set.apSliders[nSlider]->SetResetToValueF(v[0]);
                    ++nSlider;
                    break;
                case ePOS:
                    if (nPos < set.apPositionPickers.size()) {
                        set.apPositionPickers[nPos]->SetPos(v[0], v[1], 0);
                        set.apPositionPickers[nPos]->UpdateDisplay();
                    }
                    ++nPos;
                    break;
                case eSPLINE:
                    if (nSpline < set.apSplinePickers.size()) {
                        // The pairs lie as in resetOperator, so a curve that was stored from this
                        // picker comes back point by point.
                        for (unsigned k = 0; k < 6; ++k)
                            set.apSplinePickers[nSpline]->SetPos(v[2 * k], v[2 * k + 1], k);
                        set.apSplinePickers[nSpline]->RefreshComboBox();
                        set.apSplinePickers[nSpline]->UpdateDisplay();
                    }
                    ++nSpline;
                    break;
                case eCOLOR:
                    if (nColour < set.apColorPickers.size()) {
                        set.apColorPickers[nColour]->SetColor(v[2], v[3], v[4]);
                        set.apColorPickers[nColour]->UpdateDisplay();
                    }
                    ++nColour;
                    break;
                case eLINE:
                    if (nLine < set.apLinePickers.size()) {
                        set.apLinePickers[nLine]->SetPos(v[0], v[1], 0);
                        set.apLinePickers[nLine]->SetPos(v[2], v[3], 1);
                        set.apLinePickers[nLine]->UpdateDisplay();
                    }
                    ++nLine;
                    break;
                case eCOMBO:
                    if (nCombo < set.apBlendCombos.size()) {
                        GUI::CComboBox *combo = set.apBlendCombos[nCombo];
                        const QSignalBlocker b(combo);
                        // A value that is no number selects no mode by number:
                        // the last entry stays, as for an unknown mode.
                        const int mode = std::isfinite(v[0]) ? static_cast<int>(std::clamp(v[0], -1e6f, 1e6f)) : -1;
                        // The index moves along with the search and stops at the match, so the box
                        // needs no second call. With modes 0, 3 and 7, a stored 3 stops at the
                        // second entry and an unknown 5 runs through to the third.
                        for (int e = 0; e < combo->count(); ++e) {
                            combo->setCurrentIndex(e);
                            // An entry without data would turn into 0 by toInt and pass for mode
                            // 0, hence the test for valid data first.
                            if (combo->itemData(e).isValid() && combo->itemData(e).toInt() == mode)
                                break;
                        }
                        combo->update();
                    }
                    if (nCombo < set.apOpacitySpinBoxes.size()) {
                        QDoubleSpinBox *spin = set.apOpacitySpinBoxes[nCombo];
                        const QSignalBlocker b(spin);
                        // The box may round or limit the value to its own range. As its signals
                        // are blocked, such a value is not written back to the entry by merely
                        // selecting it.
                        spin->setValue(v[1]);
                        spin->update();
                    }
                    ++nCombo;
                    break;
                case eGEO:
                    if (nGeo < set.apGeometryPickers.size()) {
                        for (unsigned k = 0; k < 128; ++k)
                            set.apGeometryPickers[nGeo]->SetPos(v[2 * k], v[2 * k + 1], k);
                        set.apGeometryPickers[nGeo]->UpdateDisplay();
                    }
                    ++nGeo;
                    break;
                default: break;
                }
            }
        }
    } else if (rows == 0 && IsExpertMode()) {
        // An empty stack has no page to show. A row out of range in a filled list leaves the page
        // as it is.
        m_pOperatorStackedWidget->hide();
    }
    // Done for any row, valid or not, so that the flags match the list after each selection.
    RebuildActiveFlags();
    Resize();
}

void TavPostProcessingDockWidget::operatorItemChanged(QListWidgetItem *item)
{
    const int row = item ? m_pOperatorList->row(item) : -1;
    if (row < 0)
        return;
    const bool active = item->checkState() == Qt::Checked;
    if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_veOperators.size())
        m_pCurrentPostProcessing->m_veOperators[row].bActive = active;
    // A row that was just added has no flag yet. With two flags and a change in row 2 they are all
    // rebuilt from the list, so the new row compares as unchanged below and starts no preview from
    // here.
    if (row >= m_abOperatorActive.size())
        RebuildActiveFlags();
    // A list item also reports a change when its text or icon is altered. Only a real flip of the
    // check box leads to a recalculation.
    const bool changed = m_abOperatorActive[row] != active;
    m_abOperatorActive[row] = active;
    if (changed)
        UpdatePostProcessing(true, false);
    updateListHeader();
}

void TavPostProcessingDockWidget::choosenFilterButtonClicked()
{
    QObject *s = sender();
    const int rows = m_pOperatorList->count();
    {
        // Blocked so that switching ten rows asks for one preview at the end and not for up to
        // ten.
        const QSignalBlocker blocker(m_pOperatorList);
        // The lowest selected row is the limit for "up to this". With rows 1 and 3 of five
        // selected, rows 0 to 3 go on and row 4 goes off. With no selection the limit stays 0 and
        // only the first row is on.
        int last = 0;
        for (int row = 0; row < rows; ++row)
            if (m_pOperatorList->item(row)->isSelected())
                last = row;
        for (int row = 0; row < rows; ++row) {
            QListWidgetItem *item = m_pOperatorList->item(row);
            bool on = item->checkState() == Qt::Checked;
            if (s == m_pStackAllActiveButton)
                on = true;
            else if (s == m_pStackUpToThisButton)
                on = row <= last;
            else if (s == m_pStackOnlyThisButton)
                on = item->isSelected();
            else if (s == m_pStackAllInactiveButton)
                on = false;
            // For "only this" all selected rows stay on; if none is selected, the whole stack goes
            // off. An unknown sender leaves each row as it was.
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The blocked signals kept operatorItemChanged from running, so its work is done here: first
    // the flags from the list, then the entries from the flags.
    RebuildActiveFlags();
    if (m_pCurrentPostProcessing)
        for (int row = 0; row < rows && row < m_pCurrentPostProcessing->m_veOperators.size(); ++row)
            m_pCurrentPostProcessing->m_veOperators[row].bActive = m_abOperatorActive[row];
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void TavPostProcessingDockWidget::listItemEntered(QListWidgetItem *item)
{
    // The tooltip goes to the list that sent the signal, so one slot can serve several lists.
    auto *list = qobject_cast<QListWidget *>(sender());
    if (!item || !list)
        return;
    const int i = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    if (i < 0)
        return;
    // The kernel name is part of the translation key. If there is no translation, Qt returns the
    // key itself. The bytes are held in a local variable because the call needs the pointer to
    // stay valid.
    const QByteArray key = ("tooltip " + m_vecOperators.at(i).strKernel).toLatin1();
    list->setToolTip(ToolTip(QCoreApplication::translate("PPOperators.xml", key.constData())));
}

void TavPostProcessingDockWidget::ShowStackForEditing()
{
    // A click and not setChecked, so that the button's handler switches the dock over. It is done
    // only when the mode is off, since a click on a checked button would leave it again.
    if (!IsExpertMode())
        m_pExpertModeButton->click();
    m_pFilterCollapsible->show();
    show();
}
