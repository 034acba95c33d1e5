// The main window's openers of its tool windows: each counts its use where
// the statistic keeps a counter, pauses the preset thumbnails while a long
// window runs, and runs the window modally.
#include "tavmainwindow.h"
#include "mp_log.h"
#include "services/tavuserwait.h"

#include "views/csequenceplayer.h"
#include "tools/cstencilpainter.h"
#include "options/tavbenchmarkwindow.h"
#include "options/tavoptionswindow.h"
#include "views/tavpanoramaview.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"
#include "raw/tavrawformatwindow.h"
#include "views/tavimagepreview.h"
#include "services/tavmessagebox.h"
#include "tavshortcutwindow.h"
#include "tavaboutwindow.h"
#include "tavalgorithmbrowser.h"
#include "tavgradientwindow.h"
#include "tavtmstylewindow.h"
#include "project/tavhistoryview.h"
#include "raw/crawmodule.h"
#include "selectivepainter/cselectivepainter.h"
#include "tools/ccropwindow.h"
#include "tools/cgeometrypainter.h"
#include "options/tavstatisticwindow.h"

#include "exposureseries/exposureseries.h"
#include "project/iproject.h"

#include <cstdio>

std::function<int(QDialog *)> TavMainWindow::s_RunToolWindow;

namespace {

// The preset thumbnails stop while a window runs in post-processing mode and
// are made again afterwards.
class CPreviewPause {
public:
    CPreviewPause(TavPresetsDockWidget *dock, bool active) : m_pDock(active ? dock : nullptr)
    {
        if (m_pDock)
            m_pDock->StopAllPreviews();
    }
    ~CPreviewPause()
    {
        if (m_pDock)
            m_pDock->CreateAllPreviews(true);
    }

private:
    TavPresetsDockWidget *m_pDock;
};

} // namespace

int TavMainWindow::RunToolWindow(QDialog *window)
{
    if (!window)
        return -1;
    if (s_RunToolWindow)
        return s_RunToolWindow(window);
    // Under test a tool window nobody answers is closed at once, as rejected.
    if (TavUserWait::EndUnanswered(window->windowTitle(), window->metaObject()->className()))
        return QDialog::Rejected;
    return window->exec();
}

bool TavMainWindow::IsPostProcessingModeActive() const { return postProcessingAct && postProcessingAct->isChecked(); }

void TavMainWindow::PrepareForNewContent()
{
    // What was open over the old document closes: nothing of it is left in
    // a tool window when the new content is shown.
    TavInfoDialog *const infoDialogs[] = {m_pAboutWindow,    m_pShortcutWindow,  m_pRawformatWindow, m_pTMStyleWindow,
                                          m_pGradientWindow, m_pBenchmarkWindow, m_pOptionsWindow};
    for (TavInfoDialog *w : infoDialogs)
        if (w && w->isVisible())
            w->CloseControlled();
    if (m_pHistoryView && m_pHistoryView->isVisible())
        m_pHistoryView->CloseControlled();
    if (m_pAlgorithmBrowser && m_pAlgorithmBrowser->isVisible())
        m_pAlgorithmBrowser->CloseControlled();
    GUI::CDialog *const dialogs[] = {m_pRawModule,        m_pSequencePlayer, m_pSelectivePainter, m_pCropWindow,
                                     m_pCropWindowSeries, m_pStencilPainter, m_pGeometryPainter};
    for (GUI::CDialog *w : dialogs)
        if (w)
            w->CloseControlled();
    // The new content is shown with the interface: a hidden one comes back.
    if (showFullscreenAct && showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
}

void TavMainWindow::shortcut() { RunToolWindow(m_pShortcutWindow); }

void TavMainWindow::rawformat() { RunToolWindow(m_pRawformatWindow); }

bool TavMainWindow::GetStencilData(SStencilRawData &data) const
{
    if (!m_pStencilPainter) {
        data.iCount = 0;
        return false;
    }
    m_pStencilPainter->CopyStencilRawData(data);
    return true;
}

void TavMainWindow::statistic() { RunToolWindow(m_pStatisticWindow); }

void TavMainWindow::benchmark()
{
    HandleStatisticValue("m_iBenchmarkOpened", 1);
    qCDebug(lcTrace, "IsPostProcessingModeActive(): %d", IsPostProcessingModeActive() ? 1 : 0);
    CPreviewPause pause(m_pPresetsDockWidget, IsPostProcessingModeActive());
    RunToolWindow(m_pBenchmarkWindow);
}

void TavMainWindow::panoramaView()
{
    HandleStatisticValue("m_iPanoramaViewerOpened", 1);
    CPreviewPause pause(m_pPresetsDockWidget, IsPostProcessingModeActive());
    RunToolWindow(m_pPanoramaView);
}

void TavMainWindow::sequencePlayer()
{
    HandleStatisticValue("m_iSequencePlayerOpened", 1);
    CPreviewPause pause(m_pPresetsDockWidget, IsPostProcessingModeActive());
    RunToolWindow(m_pSequencePlayer);
}

void TavMainWindow::properties()
{
    HandleStatisticValue("m_iOptionsOpened", 1);
    const bool withImage = m_pDocument->ExposureSeries() != nullptr;
    {
        CPreviewPause pause(m_pPresetsDockWidget, withImage && IsPostProcessingModeActive());
        RunToolWindow(m_pOptionsWindow);
        if (!withImage || !m_pOptionsWindow || !m_pOptionsWindow->IsApplied())
            return;
        // Applied options change how the working picture is made: rebuild it
        // and process the current stack again.
        {
            TavProgressThread progress(1, 0);
            m_pDocument->ExposureSeries()->HasStateChanged(true);
            m_pDocument->ExposureSeries()->HDR(false, true);
        }
        m_pDocument->ForceCurrentPostProcessing();
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void TavMainWindow::highlightPresetsDockWidget()
{
    if (!IProject::IsLoading() && IsPostProcessingModeActive())
        updateDockWidgets(3);
}

void TavMainWindow::highlightPostProcessingDockWidget()
{
    if (!IProject::IsLoading() && m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        updateDockWidgets(4);
}
