// The main window's side of the presets dock: a picked tile's stack becomes
// the current post-processing stack; a thumbnail request renders the stack
// into the tile only.
#include "tavmainwindow.h"

#include "cpresetslotguard.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"
#include "tavpostprocessingdockwidget.h"
#include "tavpresetcombinewindow.h"
#include "tavpresetgroupbox.h"
#include "tavpresetsdockwidget.h"
#include "tavimagepreview.h"
#include "tavprogressthread.h"

void TavMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, TavPresetGroupBox* pPresetGroupBox)
{
    if (pPostProcessing == nullptr)
        return;
    CPresetSlotGuard guard(m_iPresetSlotNesting, m_pPresetsDockWidget);
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->show();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->show();
    {
        TavProgressThread progress(2, 0);
        TavProgressThread::OpenCategory(5, false);
        TavProgressThread::AddMessage(5, tr("Berechne Post Processing"), 0, 0.0f);
        TavProgressThread::OpenCategory(34, false);
        updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
    }
    if (m_pImagePreview && !COptions::getInstance()->m_bRealTimeMode)
        m_pImagePreview->SetRefreshButtonEnabled(true);
}

void TavMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, TavPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    if (pPostProcessing == nullptr)
        return;
    CPresetSlotGuard guard(m_iPresetSlotNesting, m_pPresetsDockWidget);
    if (bPreview) {
        if (pPresetGroupBox)
            pPresetGroupBox->UpdatePostProcessingInternal();
        return;
    }
    updatePostProcessing(pPostProcessing, false);
    if (m_pCurrentPostProcessing != pPostProcessing)
        return;
    // The picked preset is the stack the expert-mode dock edits, so that a
    // changed slider changes this preset and its save writes the change.
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->m_pCurrentPostProcessing != pPostProcessing)
        m_pPostProcessingDockWidget->SetCurrentPostProcessing(pPostProcessing);
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->resetCalculatedStates();
    if (pPresetGroupBox)
        pPresetGroupBox->m_bCalculated = true;
}

void TavMainWindow::presetCombineClicked()
{
    if (m_pPresetCombineWindow == nullptr)
        return;
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->PausePreviewTimer();
    m_pPresetCombineWindow->exec();
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->ResumePreviewTimer();
}
