// The window's side of the history: what a new entry records of the open
// document, opening a document from an entry, and the viewer's menu command.
// The entry files themselves are the history store's (CHistoryStore).
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "tavhistoryview.h"
#include "presets/tavpresetsdockwidget.h"
#include "chistorystore.h"

#include "MP_calc.h"
#include "mp_log.h"
#include "document/cimagewriter.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"

#include <QAction>
#include <QApplication>
#include <QMetaObject>
#include <QTimer>

namespace {

// Tells the user of a thumbnail the history could not write. The write ran
// on the history's worker, so its failure arrives at any time: the box
// waits until no operation (an open's progress window, a calculation,
// another box) is under way, rather than open inside that operation's
// event-loop turn.
void TellThumbnailFailure(TavMainWindow *window, const QString &text)
{
    if (QApplication::activeModalWidget() != nullptr || TavProgressThread::Instance() != nullptr ||
        MP_UI_GetIsCalculatingMode() != 0) {
        QTimer::singleShot(250, window, [window, text] { TellThumbnailFailure(window, text); });
        return;
    }
    TavMessageBox box(window, QMessageBox::Critical, TavMainWindow::tr("Fehler"), text, QString(),
                      TavMainWindow::tr("OK"));
    box.exec();
}

} // namespace

std::function<QString(TavMainWindow *)> TavMainWindow::s_RunHistoryView;

SHistoryEntryContent TavMainWindow::HistoryEntryContent()
{
    SHistoryEntryContent content;
    content.projectPath = m_pDocument->ProjectPath();
    content.series = m_pDocument->ExposureSeries();
    content.result =
        m_pDocument->ExposureSeries() ? m_pDocument->GetActualResultBuffer(&content.width, &content.height) : nullptr;
    // The document's work pictures are fast 8-bit PNGs; the flags are taken
    // here, the thumbnail is written on the history's worker.
    SSaveOptions options;
    options.iPngCompression = 1;
    options.bPngInterlace = false;
    const int flags = CImageWriter::SaveFlags(QStringLiteral(".pn8"), 100, options);
    // The store is the window's and waits for its worker before it goes, so
    // the window outlives the write; a failure is told on the GUI thread
    // (a posted call, dropped when the window is gone by then).
    TavMainWindow *window = this;
    content.saveThumbnail = [window, flags](const QString &path, unsigned short *rgb, int width, int height) {
        const QString written = CImageWriter::FilePathForWriting(path);
        QString reason;
        if (CHistoryStore::WriteThumbnail(written, rgb, width, height, flags, &reason))
            return;
        const QString text = CImageWriter::FileErrorText(written, reason);
        qCWarning(lcIo, "%s", qPrintable(text));
        QMetaObject::invokeMethod(
            window, [window, text] { TellThumbnailFailure(window, text); }, Qt::QueuedConnection);
    };
    return content;
}

void TavMainWindow::HistoryCreateEntry(bool isProject)
{
    if (History().HistoryCreateEntry(isProject, HistoryEntryContent()) && m_pHistoryView)
        m_pHistoryView->ResetPosition(isProject);
}

void TavMainWindow::HistoryFollowOpenedProject()
{
    if (History().HistoryFollowOpenedProject(HistoryEntryContent()) && m_pHistoryView)
        m_pHistoryView->ResetPosition(true);
}

void TavMainWindow::LoadFromHistoryEntry(const QString &entry)
{
    const bool project = History().IsHistoryEntryProject(entry);
    // Opening the entry replaces the document: a changed one is asked about
    // first, as every other open does ("Abbrechen" keeps it).
    // A project is read aside before the document goes, as from the project
    // dialog; pictures go once they have decoded.
    TavDocument::SOpen open;
    open.kind = TavDocument::EContent::eHistoryEntry;
    open.swap = [&] {
        MP_UI_SetCreateHistoryMode(0);
        HandleStatisticValue(project ? "0111_HistoryLoadProject" : "0110_HistoryLoadImage", 1);
        const bool opened = project ? m_pDocument->OpenAnsweredProject(History().GetHistoryEntryProjectPath(entry))
                                    : loadPictures(History().GetHistoryEntryFilePaths(entry), true);
        MP_UI_SetCreateHistoryMode(1);
        return opened;
    };
    m_pDocument->Open(open);
}

void TavMainWindow::LoadFromHistoryEntry(int n) { LoadFromHistoryEntry(History().HistoryEntryPath(n)); }

void TavMainWindow::historyShow()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(3);
        return;
    }
    HandleStatisticValue("m_iHistoryBrowserOpened", 1);
    const bool previews = postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (previews)
        m_pPresetsDockWidget->StopAllPreviews();
    QString chosen;
    if (s_RunHistoryView) {
        chosen = s_RunHistoryView(this);
    } else {
        if (!m_pHistoryView)
            m_pHistoryView = new TavHistoryView(this);
        m_pHistoryView->m_ChosenEntry.clear();
        TavHistoryView::Run(m_pHistoryView);
        chosen = m_pHistoryView->m_ChosenEntry;
    }
    if (!chosen.isEmpty())
        LoadFromHistoryEntry(chosen);
    else if (previews)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}
