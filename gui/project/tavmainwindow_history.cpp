// The window's side of the history: what a new entry records of the open
// document, opening a document from an entry, and the viewer's menu command.
// The entry files themselves are the history store's (CHistoryStore).
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "mainwindow/tavhistoryview.h"
#include "presets/tavpresetsdockwidget.h"
#include "project/chistorystore.h"

#include "MP_calc.h"

#include <QAction>

std::function<QString(TavMainWindow *)> TavMainWindow::s_RunHistoryView;

SHistoryEntryContent TavMainWindow::HistoryEntryContent()
{
    SHistoryEntryContent content;
    content.projectPath = m_sProjectPath;
    content.series = m_pExposureSeries;
    content.result = m_pExposureSeries ? GetActualResultBuffer(&content.width, &content.height) : nullptr;
    content.saveThumbnail = [this](const QString &path, unsigned short *rgb, int width, int height) {
        SaveImageFile(path, rgb, 100, false, width, height, QString(), nullptr);
    };
    return content;
}

void TavMainWindow::HistoryCreateEntry(bool isProject)
{
    if (History().HistoryCreateEntry(isProject, HistoryEntryContent()) && m_pHistoryView)
    if (MP_UI_GetIsBatchMode() || MP_UI_GetCreateHistoryMode() != 1)
        return;
    if (!QDir(GetHistoryPath()).exists())
        QDir().mkpath(GetHistoryPath());
    const int n = GetHistoryIndex() + 1;
    if (n <= 0) // the index cannot grow further
        return;
    SetHistoryIndex(n);
    {
        IniFile::Entries entry;
        entry.append({"IsProject", isProject});
        if (isProject)
            entry.append({"ProjectPath", m_pDocument->ProjectPath()});
        entry.append({"Date", QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat)});
        entry.append({"Time", QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat)});
        entry.append({"NumberOfDay", QDate::currentDate().toJulianDay()});
        entry.append({"ProductFamily", kProductFamily});
        if (m_pExposureSeries) {
            int k = 0;
            for (const CExposure *exposure : m_pExposureSeries->GetExposures()) {
                if (exposure && !exposure->m_bSynthetic)
                    entry.append({ImageKey(k++), exposure->m_sFilePath});
            }
            entry.append({"Images", k});
            if (const CExposure *current = m_pExposureSeries->GetMaster()) {
                entry.append({"CameraData", m_pExposureSeries->GetProfileName(false)});
                entry.append({"Width", current->m_uiWidth});
                entry.append({"Height", current->m_uiHeight});
            }
        }
        if (!IniFile::Write(HistoryEntryPath(n), entry, false))
            Log("Cannot write " + HistoryEntryPath(n));
    }
    int w = 0, h = 0;
    unsigned short *result = m_pExposureSeries ? GetActualResultBuffer(&w, &h) : nullptr;
    if (result && w > 0 && h > 0) {
        const float s = std::sqrt(float(w) * float(h) / 50000.0f);
        const int W = std::max(1, int(float(w) / s)), H = std::max(1, int(float(h) / s));
        std::vector<unsigned short> thumbnail;
        try {
            thumbnail.resize(std::size_t(W) * H * 3);
        } catch (const std::bad_alloc &) {
            thumbnail.clear();
        }
        if (!thumbnail.empty()) {
            MP_MT_zoomPreviewPicture(result, thumbnail.data(), float(W), float(H), float(W), float(w), float(h), 0.0f,
                                     0.0f, float(w), float(h));
            SaveImageFile(GetHistoryPath() + QString::asprintf("image_%09d.pn8", n), thumbnail.data(), 100, false, W, H,
                          QString(), nullptr);
        }
    }
    HistoryRemoveDoubleEntriesByIndex(GetHistoryIndex());
    CleanupHistoryEntries();
    if (m_pHistoryView)
        m_pHistoryView->ResetPosition(isProject);
}

void TavMainWindow::HistoryFollowOpenedProject()
{
    if (History().HistoryFollowOpenedProject(HistoryEntryContent()) && m_pHistoryView)
        m_pHistoryView->ResetPosition(true);
    if (m_pDocument->ProjectPath().isEmpty() || !m_pExposureSeries || MP_UI_GetCreateHistoryMode() != 1)
        return;
    HistoryCreateEntry(true);
    // A project moved to another folder: the entries of its old place name a
    // file that is gone and carry the same file name; the new entry replaces
    // them.
    const QString name = QFileInfo(m_pDocument->ProjectPath()).fileName();
    const int last = GetHistoryIndex();
    for (int i = 1; i < last; ++i) {
        const QString entry = HistoryEntryPath(i);
        if (!IsHistoryEntryOurs(entry) || !IsHistoryEntryProject(entry))
            continue;
        const QString old = GetHistoryEntryProjectPath(entry);
        if (!old.isEmpty() && QFileInfo(old).fileName() == name && !QFileInfo::exists(old))
            QFile::remove(entry);
    }
}

void TavMainWindow::CreateHistoryLists(QStringList *projects, QStringList *images, bool withProjects, bool withImages,
                                       bool showProgress)
{
    const double start = MP_UI_GetActualTime();
    const int n = GetHistoryIndex();
    TavProgressThread *progress = nullptr;
    if (showProgress) {
        progress = new TavProgressThread(1, 0);
        TavProgressThread::OpenCategory(27, true);
        TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
    }
    for (int i = 1; i <= n; ++i) {
        if (IsHistoryEntryOurs(HistoryEntryPath(i))) {
            const bool project = IsHistoryEntryProject(i);
            if (project && withProjects && projects)
                projects->append(HistoryEntryPath(i));
            else if (!project && withImages && images)
                images->append(HistoryEntryPath(i));
        }
        if (progress && (i == n || i % 64 == 0))
            TavProgressThread::AddMessage(27u, float(i) / float(n));
    }
    if (progress) {
        TavProgressThread::AddMessage(27u, 1.0f);
        delete progress;
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        Log(QString("CreateHistoryLists: %1 ms").arg(MP_UI_GetActualTime() - start));
}

void TavMainWindow::CreateHistoryList(QStringList *list, bool withProjects, bool withImages)
{
    if (!list)
        return;
    list->clear();
    const double start = MP_UI_GetActualTime();
    const int n = GetHistoryIndex();
    for (int i = 1; i <= n; ++i) {
        if (!IsHistoryEntryOurs(HistoryEntryPath(i)))
            continue;
        const bool project = IsHistoryEntryProject(i);
        if ((project && withProjects) || (!project && withImages))
            list->append(HistoryEntryPath(i));
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        Log(QString("CreateHistoryList: %1 ms").arg(MP_UI_GetActualTime() - start));
}

void TavMainWindow::LoadFromHistoryEntry(const QString &entry)
{
    const bool project = History().IsHistoryEntryProject(entry);
    // Opening the entry replaces the document: a changed one is asked about
    // first, as every other open does ("Abbrechen" keeps it).
    if (project && MP_UI_GetAskForSaveProjectMode() != 0 && m_pDocument->HasUnsavedChanges() &&
        m_pDocument->askToSaveProject() == -1)
        return;
    MP_UI_SetCreateHistoryMode(0);
    HandleStatisticValue(project ? "0111_HistoryLoadProject" : "0110_HistoryLoadImage", 1);
    if (project) {
        OpenProjectFromFilePath(History().GetHistoryEntryProjectPath(entry));
        m_pDocument->OpenProjectFromFilePath(GetHistoryEntryProjectPath(entry));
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
