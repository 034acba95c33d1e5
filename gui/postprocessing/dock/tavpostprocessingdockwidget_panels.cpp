// What the window and the batch window ask of the panels, said in their
// words, so the panels' own methods stay the dock's business.
#include "tavpostprocessingdockwidget.h"
#include "postprocessing/panels/cgrainpanel.h"
#include "postprocessing/panels/coptimizerpanel.h"
#include "postprocessing/panels/csharpenpanel.h"
#include "postprocessing/panels/cstructurepanel.h"
#include "gui_combobox.h"

// The grain area is refreshed in every case, after any engine reset, so it follows the new
// document even if both reset flags are false. In batch mode the last block is skipped, and the
// sharpening stays as it was from one picture to the next.
void TavPostProcessingDockWidget::ResetPanelsForNewDocument(bool resetGrainEngine, bool resetSharpenButtons,
                                                            bool batchMode)
{
    if (resetGrainEngine) {
        m_pGrain->GrainAnalogReset();
        m_pGrain->GrainFraktalReset();
    }
    m_pGrain->GrainAreaUpdate();
    if (resetSharpenButtons) {
        m_pSharpen->ResetSharpenRGBButtons();
        m_pSharpen->ResetSharpenRGBModeButton();
        m_pSharpen->ResetSharpenPrimeButton();
    }
    // The next picture starts with the neutral sharpening of the default
    // category, not with what the last one was given.
    if (!batchMode) {
        m_pSharpen->ClearSharpenCategoryRestoreValues();
        m_pSharpen->SetSharpenDefaultCategory();
        // The preset comes last, when the default category is already set.
        ChooseNeutralSharpenPreset();
    }
}

void TavPostProcessingDockWidget::ChooseSharpenPreset(int index)
{
    // The combo box has to move first, because the second call takes the preset from the box's
    // index. In the other order the previously shown preset would be applied.
    m_pSharpen->SharpenPresetComboBoxToIndex(index);
    m_pSharpen->SetSharpenPresetByComboBoxIndex();
}

void TavPostProcessingDockWidget::ChooseNeutralSharpenPreset()
{
    // Here the preset is set by number and the box only follows. Index 1 is the first entry that
    // OfferSharpenPresets hands out; index 0 is left out there.
    m_pSharpen->SetSharpenPresetByIndex(1);
    m_pSharpen->SharpenPresetComboBoxToIndex(1);
}

void TavPostProcessingDockWidget::OfferSharpenPresets(GUI::CComboBox *combo) const
{
    const GUI::CComboBox *presets = m_pSharpen->SharpenPresetComboBox();
    if (!presets)
        return;
    combo->setToolTip(presets->toolTip());
    // Entries are appended to what the combo already holds. Starting at 1 shifts them by one: in
    // an empty combo, preset 3 lands at index 2, so a caller must add 1 before passing an index to
    // ChooseSharpenPreset. Separators take an index too, which keeps the shift constant.
    for (int i = 1; i < presets->count(); ++i) {
        const QString text = presets->itemText(i);
        if (text.isEmpty())
            combo->insertSeparator(combo->count());
        else
            combo->addItem(text);
    }
}

void TavPostProcessingDockWidget::SetAllOptimizersActive(bool active)
{
    if (active)
        m_pOptimizer->SetAllOptimizerButtonsActive();
    else
        m_pOptimizer->SetAllOptimizerButtonsInActive();
}

void TavPostProcessingDockWidget::RememberOptimizerForBatch() { m_pOptimizer->RememberOptimizerForBatchProcessing(); }

void TavPostProcessingDockWidget::RecoverOptimizerAfterBatch() { m_pOptimizer->RecoverOptimizerForBatchProcessing(); }

void TavPostProcessingDockWidget::RememberSharpenForBatch()
{
    // A second call replaces the earlier record with a fresh one, so only the latest state can be
    // recovered.
    m_SharpenBeforeBatch.emplace();
    m_pSharpen->ToProjectState(*m_SharpenBeforeBatch);
}

void TavPostProcessingDockWidget::RecoverSharpenAfterBatch()
{
    if (!m_SharpenBeforeBatch)
        return;
    // The record is copied out and cleared before it is applied, so a second recovery without a
    // new RememberSharpenForBatch changes nothing.
    const SPostProcessingDockProject kept = *m_SharpenBeforeBatch;
    m_SharpenBeforeBatch.reset();
    m_pSharpen->ApplyProjectState(kept);
}

int TavPostProcessingDockWidget::StructureType() const { return m_pStructure->getStructureType(); }

void TavPostProcessingDockWidget::SetStructureType(int type) { m_pStructure->setStructureType(type); }
