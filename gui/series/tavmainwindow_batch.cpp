// The main window's openers of the batch window: batch processing and the
// image-data browser, and the folder dropped onto the main window.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "tavbatchwindow.h"
#include "raw/tavrawdevelopmentwindow.h"
#include "tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "exposureseries/exposureseries.h"

#include "MP_calc.h"

#include "gui_combobox.h"

#include <QSignalBlocker>
#include <QStringList>

void TavMainWindow::batchProcessing() { OpenBatchWindow(0, 0); }

void TavMainWindow::exposureSeriesBrowse() { OpenBatchWindow(1, 0); }

void TavMainWindow::browseFolder(const QString &folder)
{
    if (m_pBatchWindow)
        m_pBatchWindow->SetDroppedFolder(folder);
    OpenBatchWindow(1, 0);
}

void TavMainWindow::OpenBatchWindow(int windowMode, int hdrMode)
{
    if (!m_pBatchWindow || GetPluginMode() == QLatin1String("FILTER"))
        return;
    // The question comes once, first; the open document stays until the
    // browser hands over pictures that decoded, or until a batch run
    // starts: a window closed without either gives nothing up.
    const CExposureSeries *kept = m_pDocument->ExposureSeries();
    // The batch window sets the sharpening and the operator of its runs on
    // the docks; a document that outlives the window gets its own back.
    int keptOperator = -1;
    QStringList files;
    TavDocument::SOpen open;
    open.kind = windowMode == 1 ? TavDocument::EContent::eBrowserPictures : TavDocument::EContent::eBatchWindow;
    open.choose = [&] {
        if (kept) {
            if (m_pPostProcessingDockWidget)
                m_pPostProcessingDockWidget->RememberSharpenForBatch();
            if (m_pTavOperatorDock)
                keptOperator = m_pTavOperatorDock->HDRPresetIndex();
        }
        // A run needs the window to itself: the document goes when it
        // starts, with the answer given before.
        bool ran = false;
        const QMetaObject::Connection run = connect(m_pBatchWindow, &TavBatchWindow::runStarting, this, [&] {
            ran = true;
            if (m_pDocument->ExposureSeries() == nullptr)
                return;
            if (m_pPostProcessingDockWidget)
                m_pPostProcessingDockWidget->ForgetSharpenForBatch();
            DiscardAnsweredDocument();
        });
        // A batch reads its files with the RAW development window's scale,
        // rotation and alignment settings, so they are shown first; that
        // window saves what it shows however it is closed, and the batch
        // window follows either way. The browser opens pictures one at a
        // time.
        if (windowMode == 0) {
            // Coming first without a word, the window would seem unrelated
            // to the batch: it says whose pictures its settings shape.
            if (m_pRawDevelopmentWindow)
                m_pRawDevelopmentWindow->SetBatchNoteShown(true);
            rawDevelopment();
            if (m_pRawDevelopmentWindow)
                m_pRawDevelopmentWindow->SetBatchNoteShown(false);
        }
        HandleStatisticValue(
            windowMode == 1 ? QStringLiteral("m_iImageBrowserOpened") : QStringLiteral("m_iBatchProcessingOpened"), 1);
        m_pBatchWindow->setWindowMode(windowMode);
        m_pBatchWindow->setHDRMode(hdrMode);
        RunToolWindow(m_pBatchWindow);
        disconnect(run);
        MP_ClearBuffer();
        for (const SExposure &e : m_pBatchWindow->TakeOpenExposures())
            files << e.sFilePath;
        return !files.isEmpty() || ran;
    };
    // The question was answered: the pictures replace the document once
    // they have decoded, without a second one.
    open.swap = [&] { return files.isEmpty() || loadPictures(files, true); };
    m_pDocument->Open(open);
    // A folder dropped for a window that did not come is not kept for the
    // next one.
    m_pBatchWindow->SetDroppedFolder(QString());
    if (kept && m_pDocument->ExposureSeries() == kept) {
        if (m_pPostProcessingDockWidget)
            m_pPostProcessingDockWidget->RecoverSharpenAfterBatch();
        if (keptOperator >= 0 && m_pTavOperatorDock) {
            const QSignalBlocker block(m_pTavOperatorDock);
            m_pTavOperatorDock->SetHDRPresetIndex(keptOperator);
        }
    } else if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->ForgetSharpenForBatch();
    }
}
