// The window's side of the history: what a new entry records of the open
// document, opening a document from an entry, and the viewer's menu command.
// The entry files themselves are the history store's (CHistoryStore).
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "tavhistoryview.h"
#include "presets/tavpresetsdockwidget.h"
#include "chistorystore.h"

#include "MP_calc.h"

#include <QAction>

std::function<QString(TavMainWindow *)> TavMainWindow::s_RunHistoryView;

SHistoryEntryContent TavMainWindow::HistoryEntryContent()
{
    SHistoryEntryContent content;
    content.projectPath = m_pDocument->ProjectPath();
    content.series = m_pDocument->ExposureSeries();
    content.result =
        m_pDocument->ExposureSeries() ? m_pDocument->GetActualResultBuffer(&content.width, &content.height) : nullptr;
    content.saveThumbnail = [this](const QString &path, unsigned short *rgb, int width, int height) {
        m_pDocument->SaveWorkPicture(path, rgb, width, height);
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
    // dialog; pictures ask and decode on their own road.
    if (project && !AskBeforeReplacingDocument())
        return;
    MP_UI_SetCreateHistoryMode(0);
    HandleStatisticValue(project ? "0111_HistoryLoadProject" : "0110_HistoryLoadImage", 1);
    if (project) {
        m_pDocument->OpenAnsweredProject(History().GetHistoryEntryProjectPath(entry));
    } else {
        loadExposureLatitude(History().GetHistoryEntryFilePaths(entry), true);
    }
    MP_UI_SetCreateHistoryMode(1);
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
