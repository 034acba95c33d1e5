// The main window's side of the presets dock: a clicked tile's stack becomes
// the current post-processing stack (the thumbnails' requests are handled
// with the other calculations of the document).
#include "mainwindow/tavmainwindow.h"

#include "cpresetslotguard.h"
#include "document/tavdocument.h"
#include "document/cstackprogress.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "tavpresetcombinewindow.h"
#include "tavpresetgroupbox.h"
#include "tavpresetsdockwidget.h"
#include "views/tavimagepreview.h"
#include "services/tavprogressthread.h"

void TavMainWindow::updatePostProcessing(CPostProcessing *pPostProcessing, TavPresetGroupBox *pPresetGroupBox)
{
    CPresetSlotGuard guard(m_iPresetSlotNesting, m_pPresetsDockWidget);
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->show();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->show();
    updateDockWidgets(3);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (pPostProcessing == nullptr)
        return;
    // The user chose the preset again: it comes as the preset has it, not
    // as the document's own copy moved it with the picture.
    if (m_pDocument->OwnStackOrigin() == pPostProcessing)
        m_pDocument->ForgetOwnStack();
    CStackProgress progress;
    // Without real-time mode a click on the current preset is the way to
    // see it again.
    if (!COptions::getInstance()->m_bRealTimeMode)
        pPostProcessing->m_bForceRecalc = true;
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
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
