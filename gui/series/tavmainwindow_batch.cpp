// The main window's openers of the batch window: batch processing and the
// image-data browser, and the folder dropped onto the main window.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "tavbatchwindow.h"

#include "MP_calc.h"

#include <QStringList>

void TavMainWindow::batchProcessing() { OpenBatchWindow(0, 0); }

void TavMainWindow::exposureSeriesBrowse() { OpenBatchWindow(1, 0); }

void TavMainWindow::browseFolder(const QString &folder)
{
    if (m_pBatchWindow)
        m_pBatchWindow->m_strDragDropFolder = folder;
    OpenBatchWindow(1, 0);
}

void TavMainWindow::OpenBatchWindow(int windowMode, int hdrMode)
{
    if (!m_pBatchWindow || GetPluginMode() == QLatin1String("FILTER"))
        return;
    // The open document is closed first (the user may keep it and cancel).
    if (!m_pDocument->newProject()) {
        m_pBatchWindow->m_strDragDropFolder.clear();
        return;
    }
    // A batch reads its files with the RAW development window's scale,
    // rotation and alignment settings, so they are shown first; the browser
    // opens pictures one at a time.
    if (windowMode == 0)
        rawDevelopment();
    HandleStatisticValue(
        windowMode == 1 ? QStringLiteral("m_iImageBrowserOpened") : QStringLiteral("m_iBatchProcessingOpened"), 1);
    m_pBatchWindow->setWindowMode(windowMode);
    m_pBatchWindow->setHDRMode(hdrMode);
    RunToolWindow(m_pBatchWindow);
    MP_ClearBuffer();
    if (m_pBatchWindow->m_vecOpenExposures.isEmpty())
        return;
    QStringList files;
    for (const SExposure &e : m_pBatchWindow->m_vecOpenExposures)
        files << e.sFilePath;
    m_pBatchWindow->m_vecOpenExposures.clear();
    loadExposureLatitude(files, false);
}
