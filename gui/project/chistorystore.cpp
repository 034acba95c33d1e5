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
#include "document/cimagewriter.h"
#include "document/csafefilewriter.h"
#include "services/tavprogressthread.h"

#include <FreeImage.h>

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
#include <memory>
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

// The store's work on the folder's files, callable from its worker: nothing
// here waits for pending work, touches the GUI or calls the image library.

QString EntryPath(const QString &folder, int n) { return folder + QString::asprintf("hist_%09d.ini", n); }

bool FolderUsable(const QString &history, bool create)
{
    QString folder = history;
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

int ReadIndex(const QString &folder)
{
    // Outside input: a negative number counts as none.
    const QString index = folder + "index.ini";
    if (!FolderUsable(folder, false) || !IsOwnFile(index))
        return 0;
    return std::max(0, QSettings(index, QSettings::IniFormat).value("Index", 0).toInt());
}

void WriteIndex(const QString &folder, int n)
{
    if (!FolderUsable(folder, true) || !IsFreeOrOwnFile(folder + "index.ini") ||
        !IniFile::Write(folder + "index.ini", {{QStringLiteral("Index"), n}}, true))
        qCDebug(lcTrace, "%s", qPrintable("Cannot write " + folder + "index.ini"));
}

// Whether an opened entry file is one of this program's.
bool Ours(const QSettings &settings)
{
    return settings.contains("IsProject") && settings.contains("ProductFamily") &&
           settings.value("ProductFamily").toInt() == kProductFamily;
}

// What an entry file is, read once: -1 none of this program's, 0 an image
// entry, 1 a project entry.
int EntryKind(const QString &entry)
{
    if (!IsOwnFile(entry))
        return -1;
    QSettings settings(entry, QSettings::IniFormat);
    if (!Ours(settings))
        return -1;
    return settings.value("IsProject").toBool() ? 1 : 0;
}

bool EntryOurs(const QString &entry) { return EntryKind(entry) >= 0; }

bool EntryIsProject(const QString &entry) { return EntryValue(entry, "IsProject", false).toBool(); }

bool EntryValid(const QString &entry)
{
    if (!IsOwnFile(entry))
        return false;
    QSettings settings(entry, QSettings::IniFormat);
    if (!Ours(settings))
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

// Calls f(entry, project) for the entries of this program, oldest first,
// each file read once; `step`, when given, is told each number looked at
// (i of n).
template <class F>
void ForEachEntry(const QString &folder, F &&f,
                  const std::function<void(int, int)> &step = std::function<void(int, int)>())
{
    const int n = ReadIndex(folder);
    for (int i = 1; i <= n; ++i) {
        const QString entry = EntryPath(folder, i);
        const int kind = EntryKind(entry);
        if (kind >= 0)
            f(entry, kind == 1);
        if (step)
            step(i, n);
    }
}

// The entries of this program, oldest first, split into projects and
// images; `step` as for ForEachEntry.
void ListEntries(const QString &folder, QStringList *projects, QStringList *images, bool withProjects, bool withImages,
                 const std::function<void(int, int)> &step = std::function<void(int, int)>())
{
    ForEachEntry(
        folder,
        [&](const QString &entry, bool project) {
            if (project && withProjects && projects)
                projects->append(entry);
            else if (!project && withImages && images)
                images->append(entry);
        },
        step);
}

// The thumbnail of an entry file: the same number in the same folder. Only
// the file name is rewritten, never a folder above it.
QString ThumbnailOf(const QString &entry)
{
    const int slash = int(entry.lastIndexOf(QLatin1Char('/'))) + 1;
    QString name = entry.mid(slash);
    name.replace(QRegularExpression("\\.ini", QRegularExpression::CaseInsensitiveOption), ".png");
    name.replace(QRegularExpression("hist_", QRegularExpression::CaseInsensitiveOption), "image_");
    return entry.left(slash) + name;
}

// Removes the oldest entries beyond limit, each with its thumbnail.
void RemoveOldest(const QStringList &entries, int limit)
{
    for (int i = 0; i < entries.size() - limit; ++i) {
        const QString thumbnail = ThumbnailOf(entries[i]);
        qCDebug(lcTrace, "%s", qPrintable("Remove: " + entries[i]));
        qCDebug(lcTrace, "%s", qPrintable("Remove: " + thumbnail));
        QFile::remove(entries[i]);
        QFile::remove(thumbnail);
    }
}

void RemoveDoubles(const QString &folder, int n)
{
    const int last = ReadIndex(folder);
    if (!IsOwnFile(EntryPath(folder, n)))
        return;
    QSettings reference(EntryPath(folder, n), QSettings::IniFormat);
    const bool isProject = reference.value("IsProject", false).toBool();
    const int images = reference.value("Images", 0).toInt();
    const QString projectPath = reference.value("ProjectPath", QString()).toString();
    QStringList paths;
    // Only keys that exist are compared: a hostile count allocates nothing.
    for (int k = 0; k < images && reference.contains(ImageKey(k)); ++k)
        paths << reference.value(ImageKey(k)).toString();
    for (int i = 0; i <= last; ++i) {
        if (i == n || !IsOwnFile(EntryPath(folder, i)))
            continue;
        QSettings other(EntryPath(folder, i), QSettings::IniFormat);
        if (other.value("IsProject", false).toBool() != isProject || other.value("Images", 0).toInt() != images ||
            other.value("ProjectPath", QString()).toString() != projectPath)
            continue;
        bool same = true;
        for (int k = 0; k < images && same; ++k)
            same = other.value(ImageKey(k), QString()).toString() == (k < paths.size() ? paths[k] : QString());
        if (same)
            QFile::remove(EntryPath(folder, i));
    }
}

void Cleanup(const QString &folder, bool verbose)
{
    if (verbose)
        qCDebug(lcTrace, "%s", qPrintable(QString(63, '-') + "\nCleanupHistoryEntries"));
    QStringList projects, images;
    ListEntries(folder, &projects, &images, true, true);
    // Entries whose files were moved are listed but neither counted nor
    // removed by the limits.
    auto invalid = [](const QString &entry) { return !EntryValid(entry); };
    projects.erase(std::remove_if(projects.begin(), projects.end(), invalid), projects.end());
    images.erase(std::remove_if(images.begin(), images.end(), invalid), images.end());
    qCDebug(lcTrace, "%s",
            qPrintable(QString("Project entries found: %1 - %2 allowed").arg(projects.size()).arg(kMaxProjectEntries)));
    qCDebug(lcTrace, "%s",
            qPrintable(QString("Image entries found: %1 - %2 allowed").arg(images.size()).arg(kMaxImageEntries)));
    RemoveOldest(projects, kMaxProjectEntries);
    RemoveOldest(images, kMaxImageEntries);
    if (verbose)
        qCDebug(lcTrace, "%s", qPrintable(QString(63, '-')));
}

// A project moved to another folder: the entries of its old place name a
// file that is gone and carry the same file name; the new entry replaces
// them.
void RemoveMovedProjectEntries(const QString &folder, const QString &projectPath)
{
    const QString name = QFileInfo(projectPath).fileName();
    const int last = ReadIndex(folder);
    for (int i = 1; i < last; ++i) {
        const QString entry = EntryPath(folder, i);
        if (EntryKind(entry) != 1)
            continue;
        const QString old = EntryValue(entry, "ProjectPath", QString()).toString();
        if (!old.isEmpty() && QFileInfo(old).fileName() == name && !QFileInfo::exists(old))
            QFile::remove(entry);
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

// What the worker writes of one new entry.
struct SEntryFiles {
    QString folder;
    int n = 0;
    IniFile::Entries entry;
    std::vector<unsigned short> thumbnail;
    int width = 0, height = 0;
    std::function<void(const QString &, unsigned short *, int, int)> saveThumbnail;
    bool verbose = false;
    // After a project was opened: its path, whose moved entries go.
    QString followedProject;
};

void WriteEntryFiles(SEntryFiles &files)
{
    const QString &folder = files.folder;
    const int n = files.n;
    // Each of the three files is written whole and on disk before it
    // replaces its name, but the three writes run side by side, so their
    // waits for the disk overlap instead of adding up. The new number still
    // reaches the disk before the entry that uses it is put in place: a crash
    // in between never leaves an entry whose number the next one takes again.
    const std::shared_future<void> index = Aside([&folder, n] { WriteIndex(folder, n); }).share();
    const QString entryPath = EntryPath(folder, n);
    std::future<bool> entryWritten = Aside([&files, &entryPath, index] {
        return IniFile::Write(entryPath, files.entry, false, [index] {
            index.wait();
            return true;
        });
    });
    if (!files.thumbnail.empty() && files.saveThumbnail)
        files.saveThumbnail(folder + QString::asprintf("image_%09d.pn8", n), files.thumbnail.data(), files.width,
                            files.height);
    index.wait();
    if (!entryWritten.get())
        qCDebug(lcTrace, "%s", qPrintable("Cannot write " + entryPath));
    RemoveDoubles(folder, ReadIndex(folder));
    Cleanup(folder, files.verbose);
    if (!files.followedProject.isEmpty())
        RemoveMovedProjectEntries(folder, files.followedProject);
}

} // namespace

CHistoryStore::CHistoryStore(const QString &folder) : m_sFolder(folder) {}

CHistoryStore::~CHistoryStore() { WaitForPendingWork(); }

void CHistoryStore::WaitForPendingWork() const
{
    std::shared_future<void> pending;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        pending = m_Pending;
    }
    if (pending.valid())
        pending.wait();
}

void CHistoryStore::Start(std::function<void()> work)
{
    // The work never throws out: what it could not write it logs, as the
    // writes on the calling thread did.
    auto guarded = [work = std::move(work)] {
        try {
            work();
        } catch (const std::exception &e) {
            qCWarning(lcTrace, "History entry not written: %s", e.what());
        } catch (...) {
            qCWarning(lcTrace, "History entry not written");
        }
    };
    // Started under the lock, so that no reader on another thread slips in
    // between the start and its record.
    std::unique_lock<std::mutex> lock(m_Mutex);
    try {
        m_Pending = std::async(std::launch::async, guarded).share();
    } catch (const std::system_error &) {
        lock.unlock();
        guarded();
    }
}

bool CHistoryStore::WriteThumbnail(const QString &path, const unsigned short *rgb, int width, int height, int flags,
                                   QString *reason)
{
    if (reason)
        reason->clear();
    if (path.isEmpty() || rgb == nullptr || width < 1 || height < 1)
        return false;
    FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
    if (bitmap == nullptr)
        return false;
    // FreeImage stores the rows bottom-up: scan line y is picture row h-1-y.
    for (int y = 0; y < height; ++y)
        CImageWriter::PutRow8(FreeImage_GetScanLine(bitmap, y),
                              rgb + std::size_t(height - 1 - y) * std::size_t(width) * 3, width);
    // Encoded in memory, so the file reaches the disk in one checked write.
    FIMEMORY *memory = FreeImage_OpenMemory(nullptr, 0);
    BYTE *data = nullptr;
    DWORD size = 0;
    bool ok = memory != nullptr && FreeImage_SaveToMemory(FIF_PNG, bitmap, memory, flags) != 0 &&
              FreeImage_AcquireMemory(memory, &data, &size) != 0 && data != nullptr && size > 0;
    FreeImage_Unload(bitmap);
    if (ok)
        ok = CSafeFileWriter::Write(path, reinterpret_cast<const char *>(data), qint64(size), reason);
    if (memory != nullptr)
        FreeImage_CloseMemory(memory);
    return ok;
}

QString CHistoryStore::GetHistoryPath() const { return m_sFolder; }

bool CHistoryStore::IsFolderUsable(bool create) const
{
    WaitForPendingWork();
    return FolderUsable(m_sFolder, create);
}

QString CHistoryStore::HistoryEntryPath(int n) const { return EntryPath(m_sFolder, n); }

int CHistoryStore::GetHistoryIndex() const
{
    WaitForPendingWork();
    return ReadIndex(m_sFolder);
}

void CHistoryStore::SetHistoryIndex(int n)
{
    WaitForPendingWork();
    WriteIndex(m_sFolder, n);
}

bool CHistoryStore::HistoryCreateEntry(bool isProject, const SHistoryEntryContent &content)
{
    return StartEntry(isProject, content, false);
}

bool CHistoryStore::StartEntry(bool isProject, const SHistoryEntryContent &content, bool followMovedProject)
{
    // The number this entry takes is the one the last entry left on disk.
    WaitForPendingWork();
    if (MP_UI_GetIsBatchMode() || MP_UI_GetCreateHistoryMode() != 1)
        return false;
    if (!FolderUsable(m_sFolder, true) || !IsFreeOrOwnFile(m_sFolder + "index.ini")) {
        qCDebug(lcTrace, "%s", qPrintable("The history folder is not a folder of its own: " + m_sFolder));
        return false;
    }
    const int n = ReadIndex(m_sFolder) + 1;
    if (n <= 0) // the index cannot grow further
        return false;
    if (!IsFreeOrOwnFile(EntryPath(m_sFolder, n))) {
        qCDebug(lcTrace, "%s", qPrintable("Not a history entry file: " + EntryPath(m_sFolder, n)));
        return false;
    }
    // What reads the document happens here, on the calling thread: the
    // worker gets copies.
    SEntryFiles files;
    files.folder = m_sFolder;
    files.n = n;
    files.verbose = MP_UI_GetShowExecuteKernelOutput() != 0;
    if (followMovedProject)
        files.followedProject = content.projectPath;
    IniFile::Entries &entry = files.entry;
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
    unsigned short *result = content.result;
    const int w = content.width, h = content.height;
    if (result && w > 0 && h > 0 && content.saveThumbnail) {
        const float s = std::sqrt(float(w) * float(h) / 50000.0f);
        const int W = std::max(1, int(float(w) / s)), H = std::max(1, int(float(h) / s));
        try {
            files.thumbnail.resize(std::size_t(W) * H * 3);
        } catch (const std::bad_alloc &) {
            files.thumbnail.clear();
        }
        if (!files.thumbnail.empty()) {
            MP_MT_zoomPreviewPicture(result, files.thumbnail.data(), float(W), float(H), float(W), float(w), float(h),
                                     0.0f, 0.0f, float(w), float(h));
            files.width = W;
            files.height = H;
            files.saveThumbnail = content.saveThumbnail;
        }
    }
    auto shared = std::make_shared<SEntryFiles>(std::move(files));
    Start([shared] { WriteEntryFiles(*shared); });
    return true;
}

void CHistoryStore::HistoryRemoveDoubleEntriesByIndex(int n)
{
    WaitForPendingWork();
    RemoveDoubles(m_sFolder, n);
}

void CHistoryStore::CleanupHistoryEntries()
{
    WaitForPendingWork();
    Cleanup(m_sFolder, MP_UI_GetShowExecuteKernelOutput() != 0);
}

void CHistoryStore::HistoryClearAll()
{
    WaitForPendingWork();
    // Nothing is removed through a link in the folder's place.
    if (!FolderUsable(m_sFolder, false))
        return;
    QDir folder(m_sFolder);
    const QStringList files = folder.entryList(QStringList("*.*"), QDir::Files, QDir::Name);
    for (const QString &file : files)
        QFile::remove(folder.filePath(file));
}

bool CHistoryStore::IsHistoryEntryValid(const QString &entry)
{
    WaitForPendingWork();
    return EntryValid(entry);
}

bool CHistoryStore::IsHistoryEntryValid(int n) { return IsHistoryEntryValid(HistoryEntryPath(n)); }

bool CHistoryStore::IsHistoryEntryOurs(const QString &entry)
{
    WaitForPendingWork();
    return EntryOurs(entry);
}

bool CHistoryStore::HistoryFollowOpenedProject(const SHistoryEntryContent &content)
{
    if (content.projectPath.isEmpty() || !content.series || MP_UI_GetCreateHistoryMode() != 1)
        return false;
    // The entries of the project's old place go on the worker after its new
    // entry; without a new entry, here.
    if (StartEntry(true, content, true))
        return true;
    WaitForPendingWork();
    RemoveMovedProjectEntries(m_sFolder, content.projectPath);
    return false;
}

void CHistoryStore::CreateHistoryLists(QStringList *projects, QStringList *images, bool withProjects, bool withImages,
                                       bool showProgress)
{
    WaitForPendingWork();
    const double start = MP_UI_GetActualTime();
    TavProgressThread *progress = nullptr;
    if (showProgress) {
        progress = new TavProgressThread(1, 0);
        TavProgressThread::OpenCategory(27, true);
        TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
    }
    ListEntries(m_sFolder, projects, images, withProjects, withImages, [progress](int i, int n) {
        if (progress && (i == n || i % 64 == 0))
            TavProgressThread::AddMessage(27u, float(i) / float(n));
    });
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
    WaitForPendingWork();
    const double start = MP_UI_GetActualTime();
    ForEachEntry(m_sFolder, [&](const QString &entry, bool project) {
        if ((project && withProjects) || (!project && withImages))
            list->append(entry);
    });
    if (MP_UI_GetShowExecuteKernelOutput())
        qCDebug(lcTrace, "%s", qPrintable(QString("CreateHistoryList: %1 ms").arg(MP_UI_GetActualTime() - start)));
}

QString CHistoryStore::GetHistoryEntryCameraData(const QString &entry)
{
    WaitForPendingWork();
    return EntryValue(entry, "CameraData", QString()).toString();
}

QStringList CHistoryStore::GetHistoryEntryFilePaths(const QString &entry)
{
    WaitForPendingWork();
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

int CHistoryStore::GetHistoryEntryImages(const QString &entry)
{
    WaitForPendingWork();
    return EntryValue(entry, "Images", 1).toInt();
}

int CHistoryStore::GetHistoryEntryJulianDay(const QString &entry)
{
    WaitForPendingWork();
    return EntryValue(entry, "NumberOfDay", 134217727).toInt();
}

int CHistoryStore::GetHistoryEntryProductFamily(const QString &entry)
{
    WaitForPendingWork();
    return EntryValue(entry, "ProductFamily", -1).toInt();
}

bool CHistoryStore::IsHistoryEntryProject(const QString &entry)
{
    WaitForPendingWork();
    return EntryIsProject(entry);
}

bool CHistoryStore::IsHistoryEntryProject(int n) { return IsHistoryEntryProject(HistoryEntryPath(n)); }

QString CHistoryStore::GetHistoryEntryProjectPath(const QString &entry)
{
    WaitForPendingWork();
    return EntryValue(entry, "ProjectPath", QString()).toString();
}

QString CHistoryStore::GetHistoryEntryTimeDate(const QString &entry)
{
    WaitForPendingWork();
    return EntryValue(entry, "Date", QString()).toString() + ", " + EntryValue(entry, "Time", QString()).toString();
}

int CHistoryStore::GetHistoryEntryWidth(const QString &entry)
{
    WaitForPendingWork();
    return EntryValue(entry, "Width", -1).toInt();
}

int CHistoryStore::GetHistoryEntryHeight(const QString &entry)
{
    WaitForPendingWork();
    return EntryValue(entry, "Height", -1).toInt();
}
