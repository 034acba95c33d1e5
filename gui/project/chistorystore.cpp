// The history files: entries beyond 100 projects and 250 image sets and
// older duplicates are removed (only valid entries, whose files still exist,
// count). The viewer lists every entry of this program, also one whose files
// were moved, so a history never reads empty while it holds entries.
#include "project/chistorystore.h"

#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "services/tavprogressthread.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <future>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

// The history folder and its files are the program's own: a link, FIFO or
// folder in their place is never followed nor opened (QSettings on a FIFO
// waits for ever; a link would carry the history's writes elsewhere).
bool IsOwnFile(const QString &path)
{
    struct stat st;
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whether nothing but a regular file or nothing at all is at `path`.
bool IsFreeOrOwnFile(const QString &path)
{
    struct stat st;
    return !path.isEmpty() &&
           (::lstat(QFile::encodeName(path).constData(), &st) != 0 ? errno == ENOENT : S_ISREG(st.st_mode));
}

constexpr int kProductFamily = 11;
constexpr int kMaxProjectEntries = 100;
constexpr int kMaxImageEntries = 250;

QVariant EntryValue(const QString &entry, const char *key, const QVariant &missing)
{
    if (!IsOwnFile(entry))
        return missing;
    QSettings settings(entry, QSettings::IniFormat);
    return settings.contains(key) ? settings.value(key) : missing;
}

QString ImageKey(int k) { return QString::asprintf("ImagePath_%05d", k); }

// Removes the oldest entries beyond limit, each with its thumbnail.
void RemoveOldest(const QStringList &entries, int limit)
{
    for (int i = 0; i < entries.size() - limit; ++i) {
        QString thumbnail = entries[i];
        thumbnail.replace(QRegularExpression("\\.ini", QRegularExpression::CaseInsensitiveOption), ".png");
        thumbnail.replace(QRegularExpression("hist_", QRegularExpression::CaseInsensitiveOption), "image_");
        qCDebug(lcTrace, "%s", qPrintable("Remove: " + entries[i]));
        qCDebug(lcTrace, "%s", qPrintable("Remove: " + thumbnail));
        QFile::remove(entries[i]);
        QFile::remove(thumbnail);
    }
}

// Runs `work` on a thread of its own, or where its result is asked for when
// no thread can be started.
template <typename Work>
auto Aside(Work work) -> std::future<decltype(work())>
{
    try {
        return std::async(std::launch::async, std::move(work));
    } catch (const std::system_error &) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

} // namespace

CHistoryStore::CHistoryStore(const QString &folder) : m_sFolder(folder) {}

QString CHistoryStore::GetHistoryPath() const { return m_sFolder; }

bool CHistoryStore::IsFolderUsable(bool create) const
{
    QString folder = m_sFolder;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    struct stat st;
    if (folder.isEmpty())
        return false;
    if (::lstat(QFile::encodeName(folder).constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (errno != ENOENT || !create)
        return false;
    return QDir().mkpath(folder) && ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString CHistoryStore::HistoryEntryPath(int n) const
{
    return GetHistoryPath() + QString::asprintf("hist_%09d.ini", n);
}

int CHistoryStore::GetHistoryIndex() const
{
    // Outside input: a negative number counts as none.
    const QString index = GetHistoryPath() + "index.ini";
    if (!IsFolderUsable(false) || !IsOwnFile(index))
        return 0;
    return std::max(0, QSettings(index, QSettings::IniFormat).value("Index", 0).toInt());
}

void CHistoryStore::SetHistoryIndex(int n)
{
    if (!IsFolderUsable(true) || !IsFreeOrOwnFile(GetHistoryPath() + "index.ini") ||
        !IniFile::Write(GetHistoryPath() + "index.ini", {{QStringLiteral("Index"), n}}, true))
        qCDebug(lcTrace, "%s", qPrintable("Cannot write " + GetHistoryPath() + "index.ini"));
}

bool CHistoryStore::HistoryCreateEntry(bool isProject, const SHistoryEntryContent &content)
{
    if (MP_UI_GetIsBatchMode() || MP_UI_GetCreateHistoryMode() != 1)
        return false;
    if (!IsFolderUsable(true) || !IsFreeOrOwnFile(GetHistoryPath() + "index.ini")) {
        qCDebug(lcTrace, "%s", qPrintable("The history folder is not a folder of its own: " + GetHistoryPath()));
        return false;
    }
    const int n = GetHistoryIndex() + 1;
    if (n <= 0) // the index cannot grow further
        return false;
    if (!IsFreeOrOwnFile(HistoryEntryPath(n))) {
        qCDebug(lcTrace, "%s", qPrintable("Not a history entry file: " + HistoryEntryPath(n)));
        return false;
    }
    IniFile::Entries entry;
    entry.append({"IsProject", isProject});
    if (isProject)
        entry.append({"ProjectPath", content.projectPath});
    entry.append({"Date", QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat)});
    entry.append({"Time", QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat)});
    entry.append({"NumberOfDay", QDate::currentDate().toJulianDay()});
    entry.append({"ProductFamily", kProductFamily});
    if (const CExposureSeries *series = content.series) {
        int k = 0;
        for (const CExposure *exposure : series->GetExposures()) {
            if (exposure && !exposure->m_bSynthetic)
                entry.append({ImageKey(k++), exposure->m_sFilePath});
        }
        entry.append({"Images", k});
        if (const CExposure *current = series->GetMaster()) {
            entry.append({"CameraData", series->GetProfileName(false)});
            entry.append({"Width", current->m_uiWidth});
            entry.append({"Height", current->m_uiHeight});
        }
    }
    // Each of the three files is written whole and on disk before it
    // replaces its name, but the three writes run side by side, so their
    // waits for the disk overlap instead of adding up. The new number still
    // reaches the disk before the entry that uses it is put in place: a crash
    // in between never leaves an entry whose number the next one takes again.
    // Only files are written on the way; the document is read on this thread
    // alone.
    const std::shared_future<void> index = Aside([this, n] { SetHistoryIndex(n); }).share();
    const QString entryPath = HistoryEntryPath(n);
    std::future<bool> entryWritten = Aside([&entry, &entryPath, index] {
        return IniFile::Write(entryPath, entry, false, [index] {
            index.wait();
            return true;
        });
    });
    unsigned short *result = content.result;
    const int w = content.width, h = content.height;
    if (result && w > 0 && h > 0 && content.saveThumbnail) {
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
            content.saveThumbnail(GetHistoryPath() + QString::asprintf("image_%09d.pn8", n), thumbnail.data(), W, H);
        }
    }
    index.wait();
    if (!entryWritten.get())
        qCDebug(lcTrace, "%s", qPrintable("Cannot write " + entryPath));
    HistoryRemoveDoubleEntriesByIndex(GetHistoryIndex());
    CleanupHistoryEntries();
    return true;
}

void CHistoryStore::HistoryRemoveDoubleEntriesByIndex(int n)
{
    const int last = GetHistoryIndex();
    if (!IsOwnFile(HistoryEntryPath(n)))
        return;
    QSettings reference(HistoryEntryPath(n), QSettings::IniFormat);
    const bool isProject = reference.value("IsProject", false).toBool();
    const int images = reference.value("Images", 0).toInt();
    const QString projectPath = reference.value("ProjectPath", QString()).toString();
    QStringList paths;
    // Only keys that exist are compared: a hostile count allocates nothing.
    for (int k = 0; k < images && reference.contains(ImageKey(k)); ++k)
        paths << reference.value(ImageKey(k)).toString();
    for (int i = 0; i <= last; ++i) {
        if (i == n || !IsOwnFile(HistoryEntryPath(i)))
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

void CHistoryStore::CleanupHistoryEntries()
{
    const bool verbose = MP_UI_GetShowExecuteKernelOutput() != 0;
    if (verbose)
        qCDebug(lcTrace, "%s", qPrintable(QString(63, '-') + "\nCleanupHistoryEntries"));
    QStringList projects, images;
    CreateHistoryLists(&projects, &images, true, true, false);
    // Entries whose files were moved are listed but neither counted nor
    // removed by the limits.
    auto valid = [this](const QString &entry) { return !IsHistoryEntryValid(entry); };
    projects.erase(std::remove_if(projects.begin(), projects.end(), valid), projects.end());
    images.erase(std::remove_if(images.begin(), images.end(), valid), images.end());
    qCDebug(lcTrace, "%s",
            qPrintable(QString("Project entries found: %1 - %2 allowed").arg(projects.size()).arg(kMaxProjectEntries)));
    qCDebug(lcTrace, "%s",
            qPrintable(QString("Image entries found: %1 - %2 allowed").arg(images.size()).arg(kMaxImageEntries)));
    RemoveOldest(projects, kMaxProjectEntries);
    RemoveOldest(images, kMaxImageEntries);
    if (verbose)
        qCDebug(lcTrace, "%s", qPrintable(QString(63, '-')));
}

void CHistoryStore::HistoryClearAll()
{
    // Nothing is removed through a link in the folder's place.
    if (!IsFolderUsable(false))
        return;
    QDir folder(GetHistoryPath());
    const QStringList files = folder.entryList(QStringList("*.*"), QDir::Files, QDir::Name);
    for (const QString &file : files)
        QFile::remove(folder.filePath(file));
}

bool CHistoryStore::IsHistoryEntryValid(const QString &entry)
{
    if (!IsOwnFile(entry))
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

bool CHistoryStore::IsHistoryEntryValid(int n) { return IsHistoryEntryValid(HistoryEntryPath(n)); }

bool CHistoryStore::IsHistoryEntryOurs(const QString &entry)
{
    if (!IsOwnFile(entry))
        return false;
    QSettings settings(entry, QSettings::IniFormat);
    return settings.contains("IsProject") && settings.contains("ProductFamily") &&
           settings.value("ProductFamily").toInt() == kProductFamily;
}

bool CHistoryStore::HistoryFollowOpenedProject(const SHistoryEntryContent &content)
{
    if (content.projectPath.isEmpty() || !content.series || MP_UI_GetCreateHistoryMode() != 1)
        return false;
    const bool written = HistoryCreateEntry(true, content);
    // A project moved to another folder: the entries of its old place name a
    // file that is gone and carry the same file name; the new entry replaces
    // them.
    const QString name = QFileInfo(content.projectPath).fileName();
    const int last = GetHistoryIndex();
    for (int i = 1; i < last; ++i) {
        const QString entry = HistoryEntryPath(i);
        if (!IsHistoryEntryOurs(entry) || !IsHistoryEntryProject(entry))
            continue;
        const QString old = GetHistoryEntryProjectPath(entry);
        if (!old.isEmpty() && QFileInfo(old).fileName() == name && !QFileInfo::exists(old))
            QFile::remove(entry);
    }
    return written;
}

void CHistoryStore::CreateHistoryLists(QStringList *projects, QStringList *images, bool withProjects, bool withImages,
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
        qCDebug(lcTrace, "%s", qPrintable(QString("CreateHistoryLists: %1 ms").arg(MP_UI_GetActualTime() - start)));
}

void CHistoryStore::CreateHistoryList(QStringList *list, bool withProjects, bool withImages)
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
        qCDebug(lcTrace, "%s", qPrintable(QString("CreateHistoryList: %1 ms").arg(MP_UI_GetActualTime() - start)));
}

QString CHistoryStore::GetHistoryEntryCameraData(const QString &entry)
{
    return EntryValue(entry, "CameraData", QString()).toString();
}

QStringList CHistoryStore::GetHistoryEntryFilePaths(const QString &entry)
{
    QStringList paths;
    if (!IsOwnFile(entry))
        return paths;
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

int CHistoryStore::GetHistoryEntryImages(const QString &entry) { return EntryValue(entry, "Images", 1).toInt(); }

int CHistoryStore::GetHistoryEntryJulianDay(const QString &entry)
{
    return EntryValue(entry, "NumberOfDay", 134217727).toInt();
}

int CHistoryStore::GetHistoryEntryProductFamily(const QString &entry)
{
    return EntryValue(entry, "ProductFamily", -1).toInt();
}

bool CHistoryStore::IsHistoryEntryProject(const QString &entry)
{
    return EntryValue(entry, "IsProject", false).toBool();
}

bool CHistoryStore::IsHistoryEntryProject(int n) { return IsHistoryEntryProject(HistoryEntryPath(n)); }

QString CHistoryStore::GetHistoryEntryProjectPath(const QString &entry)
{
    return EntryValue(entry, "ProjectPath", QString()).toString();
}

QString CHistoryStore::GetHistoryEntryTimeDate(const QString &entry)
{
    return EntryValue(entry, "Date", QString()).toString() + ", " + EntryValue(entry, "Time", QString()).toString();
}

int CHistoryStore::GetHistoryEntryWidth(const QString &entry) { return EntryValue(entry, "Width", -1).toInt(); }

int CHistoryStore::GetHistoryEntryHeight(const QString &entry) { return EntryValue(entry, "Height", -1).toInt(); }
