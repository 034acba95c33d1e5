// The history of recent work: one entry file ("hist_%09d.ini") and one
// thumbnail ("image_%09d.png") per loaded image set or saved project in the
// folder "History/" of the application data folder, numbered by "index.ini";
// older duplicates and entries beyond 100 projects and 250 image sets are
// removed (only valid entries, whose files still exist, count). The viewer
// lists every entry of this program, also one whose files were moved, so a
// history never reads empty while it holds entries.
#include "mainwindow/tavmainwindow.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "mainwindow/tavhistoryview.h"
#include "presets/tavpresetsdockwidget.h"
#include "mainwindow/tavprogressthread.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

std::function<QString(TavMainWindow *)> TavMainWindow::s_RunHistoryView;

namespace {

constexpr int kProductFamily = 11;
constexpr int kMaxProjectEntries = 100;
constexpr int kMaxImageEntries = 250;

QVariant EntryValue(const QString &entry, const char *key, const QVariant &missing)
{
    QSettings settings(entry, QSettings::IniFormat);
    return settings.contains(key) ? settings.value(key) : missing;
}

QString ImageKey(int k) { return QString::asprintf("ImagePath_%05d", k); }

void Log(const QString &line)
{
    qCDebug(lcTrace, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Removes the oldest entries beyond limit, each with its thumbnail.
void RemoveOldest(const QStringList &entries, int limit)
{
    for (int i = 0; i < entries.size() - limit; ++i) {
        QString thumbnail = entries[i];
        thumbnail.replace(QRegularExpression("\\.ini", QRegularExpression::CaseInsensitiveOption), ".png");
        thumbnail.replace(QRegularExpression("hist_", QRegularExpression::CaseInsensitiveOption), "image_");
        Log("Remove: " + entries[i]);
        Log("Remove: " + thumbnail);
        QFile::remove(entries[i]);
        QFile::remove(thumbnail);
    }
}

} // namespace

QString TavMainWindow::GetHistoryPath() const { return TavTimelineDockWidget::AppDataFolder() + "History/"; }

QString TavMainWindow::HistoryEntryPath(int n) const
{
    return GetHistoryPath() + QString::asprintf("hist_%09d.ini", n);
}

int TavMainWindow::GetHistoryIndex() const
{
    // Outside input: a negative number counts as none.
    return std::max(0, QSettings(GetHistoryPath() + "index.ini", QSettings::IniFormat).value("Index", 0).toInt());
}

void TavMainWindow::SetHistoryIndex(int n)
{
    if (!IniFile::Write(GetHistoryPath() + "index.ini", {{QStringLiteral("Index"), n}}, true))
        Log("Cannot write " + GetHistoryPath() + "index.ini");
}

void TavMainWindow::HistoryCreateEntry(bool isProject)
{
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
            entry.append({"ProjectPath", m_sProjectPath});
        entry.append({"Date", QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat)});
        entry.append({"Time", QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat)});
        entry.append({"NumberOfDay", QDate::currentDate().toJulianDay()});
        entry.append({"ProductFamily", kProductFamily});
        if (m_pDocument->ExposureSeries()) {
            int k = 0;
            for (const CExposure *exposure : m_pDocument->ExposureSeries()->GetExposures()) {
                if (exposure && !exposure->m_bSynthetic)
                    entry.append({ImageKey(k++), exposure->m_sFilePath});
            }
            entry.append({"Images", k});
            if (const CExposure *current = m_pDocument->ExposureSeries()->GetMaster()) {
                entry.append({"CameraData", m_pDocument->ExposureSeries()->GetProfileName(false)});
                entry.append({"Width", current->m_uiWidth});
                entry.append({"Height", current->m_uiHeight});
            }
        }
        if (!IniFile::Write(HistoryEntryPath(n), entry, false))
            Log("Cannot write " + HistoryEntryPath(n));
    }
    int w = 0, h = 0;
    unsigned short *result = m_pDocument->ExposureSeries() ? m_pDocument->GetActualResultBuffer(&w, &h) : nullptr;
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
            m_pDocument->SaveImageFile(GetHistoryPath() + QString::asprintf("image_%09d.pn8", n), thumbnail.data(), 100,
                                       false, W, H, QString(), nullptr);
        }
    }
    HistoryRemoveDoubleEntriesByIndex(GetHistoryIndex());
    CleanupHistoryEntries();
    if (m_pHistoryView)
        m_pHistoryView->ResetPosition(isProject);
}

void TavMainWindow::HistoryRemoveDoubleEntriesByIndex(int n)
{
    const int last = GetHistoryIndex();
    QSettings reference(HistoryEntryPath(n), QSettings::IniFormat);
    const bool isProject = reference.value("IsProject", false).toBool();
    const int images = reference.value("Images", 0).toInt();
    const QString projectPath = reference.value("ProjectPath", QString()).toString();
    QStringList paths;
    // Only keys that exist are compared: a hostile count allocates nothing.
    for (int k = 0; k < images && reference.contains(ImageKey(k)); ++k)
        paths << reference.value(ImageKey(k)).toString();
    for (int i = 0; i <= last; ++i) {
        if (i == n || !QFileInfo::exists(HistoryEntryPath(i)))
            continue;
        QSettings other(HistoryEntryPath(i), QSettings::IniFormat);
        if (other.value("IsProject", false).toBool() != isProject || other.value("Images", 0).toInt() != images ||
            other.value("ProjectPath", QString()).toString() != projectPath)
            continue;
        bool same = true;
        for (int k = 0; k < images && same; ++k)
            same = other.value(ImageKey(k), QString()).toString() == (k < paths.size() ? paths[k] : QString());
        if (same)
            QFile::remove(HistoryEntryPath(i));
    }
}

void TavMainWindow::CleanupHistoryEntries()
{
    const bool verbose = MP_UI_GetShowExecuteKernelOutput() != 0;
    if (verbose)
        Log(QString(63, '-') + "\nCleanupHistoryEntries");
    QStringList projects, images;
    CreateHistoryLists(&projects, &images, true, true, false);
    // Entries whose files were moved are listed but neither counted nor
    // removed by the limits.
    auto valid = [this](const QString &entry) { return !IsHistoryEntryValid(entry); };
    projects.erase(std::remove_if(projects.begin(), projects.end(), valid), projects.end());
    images.erase(std::remove_if(images.begin(), images.end(), valid), images.end());
    Log(QString("Project entries found: %1 - %2 allowed").arg(projects.size()).arg(kMaxProjectEntries));
    Log(QString("Image entries found: %1 - %2 allowed").arg(images.size()).arg(kMaxImageEntries));
    RemoveOldest(projects, kMaxProjectEntries);
    RemoveOldest(images, kMaxImageEntries);
    if (verbose)
        Log(QString(63, '-'));
}

void TavMainWindow::HistoryClearAll()
{
    QDir folder(GetHistoryPath());
    const QStringList files = folder.entryList(QStringList("*.*"), QDir::Files, QDir::Name);
    for (const QString &file : files)
        QFile::remove(folder.filePath(file));
}

bool TavMainWindow::IsHistoryEntryValid(const QString &entry)
{
    if (!QFileInfo(entry).isFile())
        return false;
    QSettings settings(entry, QSettings::IniFormat);
    if (!settings.contains("IsProject") || !settings.contains("ProductFamily") ||
        settings.value("ProductFamily").toInt() != kProductFamily)
        return false;
    if (settings.value("IsProject").toBool())
        return settings.contains("ProjectPath") && QFileInfo::exists(settings.value("ProjectPath").toString());
    if (!settings.contains("Images"))
        return false;
    const int images = settings.value("Images").toInt();
    // Stops at the first missing key, so a huge count costs one look-up.
    for (int k = 0; k < images; ++k) {
        if (!settings.contains(ImageKey(k)) || !QFileInfo::exists(settings.value(ImageKey(k)).toString()))
            return false;
    }
    return true;
}

bool TavMainWindow::IsHistoryEntryValid(int n) { return IsHistoryEntryValid(HistoryEntryPath(n)); }

bool TavMainWindow::IsHistoryEntryOurs(const QString &entry)
{
    if (!QFileInfo(entry).isFile())
        return false;
    QSettings settings(entry, QSettings::IniFormat);
    return settings.contains("IsProject") && settings.contains("ProductFamily") &&
           settings.value("ProductFamily").toInt() == kProductFamily;
}

void TavMainWindow::HistoryFollowOpenedProject()
{
    if (m_sProjectPath.isEmpty() || !m_pDocument->ExposureSeries() || MP_UI_GetCreateHistoryMode() != 1)
        return;
    HistoryCreateEntry(true);
    // A project moved to another folder: the entries of its old place name a
    // file that is gone and carry the same file name; the new entry replaces
    // them.
    const QString name = QFileInfo(m_sProjectPath).fileName();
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
    const bool project = IsHistoryEntryProject(entry);
    // Opening the entry replaces the document: a changed one is asked about
    // first, as every other open does ("Abbrechen" keeps it).
    if (project && MP_UI_GetAskForSaveProjectMode() != 0 && HasUnsavedChanges() && askToSaveProject() == -1)
        return;
    MP_UI_SetCreateHistoryMode(0);
    HandleStatisticValue(project ? "0111_HistoryLoadProject" : "0110_HistoryLoadImage", 1);
    if (project) {
        OpenProjectFromFilePath(GetHistoryEntryProjectPath(entry));
    } else {
        QSettings settings(entry, QSettings::IniFormat);
        const int images = settings.value("Images", 0).toInt();
        QStringList paths;
        for (int k = 0; k < images && settings.contains(ImageKey(k)); ++k)
            paths << settings.value(ImageKey(k)).toString();
        loadExposureLatitude(paths, true);
    }
    MP_UI_SetCreateHistoryMode(1);
}

void TavMainWindow::LoadFromHistoryEntry(int n) { LoadFromHistoryEntry(HistoryEntryPath(n)); }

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

QString TavMainWindow::GetHistoryEntryCameraData(const QString &entry)
{
    return EntryValue(entry, "CameraData", QString()).toString();
}

QStringList TavMainWindow::GetHistoryEntryFilePaths(const QString &entry)
{
    QStringList paths;
    QSettings settings(entry, QSettings::IniFormat);
    const int images = settings.value("Images", 0).toInt();
    // An entry file is outside input: never believe a count beyond the keys present.
    for (int i = 0; i < images; ++i) {
        const QString key = ImageKey(i);
        if (!settings.contains(key))
            break;
        paths.append(settings.value(key).toString());
    }
    return paths;
}

int TavMainWindow::GetHistoryEntryImages(const QString &entry) { return EntryValue(entry, "Images", 1).toInt(); }

int TavMainWindow::GetHistoryEntryJulianDay(const QString &entry)
{
    return EntryValue(entry, "NumberOfDay", 134217727).toInt();
}

int TavMainWindow::GetHistoryEntryProductFamily(const QString &entry)
{
    return EntryValue(entry, "ProductFamily", -1).toInt();
}

bool TavMainWindow::IsHistoryEntryProject(const QString &entry)
{
    return EntryValue(entry, "IsProject", false).toBool();
}

bool TavMainWindow::IsHistoryEntryProject(int n) { return IsHistoryEntryProject(HistoryEntryPath(n)); }

QString TavMainWindow::GetHistoryEntryProjectPath(const QString &entry)
{
    return EntryValue(entry, "ProjectPath", QString()).toString();
}

QString TavMainWindow::GetHistoryEntryTimeDate(const QString &entry)
{
    return EntryValue(entry, "Date", QString()).toString() + ", " + EntryValue(entry, "Time", QString()).toString();
}

int TavMainWindow::GetHistoryEntryWidth(const QString &entry) { return EntryValue(entry, "Width", -1).toInt(); }

int TavMainWindow::GetHistoryEntryHeight(const QString &entry) { return EntryValue(entry, "Height", -1).toInt(); }
