#include "project/cprojectgeneration.h"
#include "mp_log.h"

#include "postprocessing/inifile.h"
#include "project/cprojectlock.h"
#include "removetree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes one file or folder durable. Opened read-only and without following
// a link or waiting on a FIFO; false when its fsync fails (a failing disk:
// what the participant wrote may never reach it).
bool SyncEntry(const QString &path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Every file and folder of a generation on disk before the project file
// names it. A participant's writer may not sync (QSaveFile ignores a failed
// fsync), and a copy does not: the one check is taken here, in the commit.
// Links are not followed (a generation holds none of its own making).
bool SyncTree(const QString &folder, int depth)
{
    if (depth > 64)
        return false;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        struct stat st;
        if (::lstat(QFile::encodeName(entry.filePath()).constData(), &st) != 0)
            return false;
        if (S_ISDIR(st.st_mode)) {
            if (!SyncTree(entry.filePath(), depth + 1))
                return false;
        } else if (S_ISREG(st.st_mode) && !SyncEntry(entry.filePath(), false)) {
            return false;
        }
    }
    return SyncEntry(folder, true);
}

// Opens a folder to sync its file system through it later (syncfs).
int OpenFolder(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Whether every write-back on the file system of `fd` since it was opened
// reached the disk. A failed fsync is reported once, to whoever called it:
// a participant's writer that ignores it (QSaveFile, QSettings, QFile::copy
// do) leaves pages behind that the disk never took, and a later fsync of
// the same file, through a new descriptor, succeeds. The file system keeps
// the error for every descriptor opened before it happened, and syncfs
// reports it.
bool FileSystemKeptEverything(int fd) { return fd >= 0 && ::syncfs(fd) == 0; }

// The save in progress (the window saves one project at a time, from the
// GUI thread).
const CProjectGeneration *g_pSaving = nullptr;
QString g_sSavingData;

QString Clean(const QString &folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

// What a killed save left beside the project file: the check copy of an
// older version and the temporary of QSettings' own writer (named after the
// file with six random characters), lock files included.
void RemoveStaleProjectTemporaries(const QString &projectPath)
{
    const QFileInfo checkFile(projectPath + QStringLiteral(".check"));
    for (const QString &stale :
         checkFile.dir().entryList({checkFile.fileName() + QStringLiteral("*")}, QDir::Files | QDir::Hidden))
        QFile::remove(checkFile.dir().filePath(stale));
    const QString project = QFileInfo(projectPath).fileName();
    const QRegularExpression temporary(QLatin1Char('^') + QRegularExpression::escape(project) +
                                       QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    for (const QString &entry : checkFile.dir().entryList({project + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        if (temporary.match(entry).hasMatch())
            QFile::remove(checkFile.dir().filePath(entry));
}

// What a project of the earlier layouts kept in the data folder itself: the
// document's buffer files (with their temporaries), and, once a generation
// holds every participant's files, the painted masks, the undo copies and
// the timeline.
void RemoveEarlierLayout(const QString &dataFolder, bool holdsAll)
{
    for (const char *name : {"CMap0000.dat", "MWMap0000.dat", "CMap0000.dat.saving", "MWMap0000.dat.saving"})
        QFile::remove(dataFolder + QDir::separator() + QLatin1String(name));
    if (!holdsAll)
        return;
    for (const char *name : {"SelectivePainter", "SelectivePainter.old", "SelectivePainter.saving", "timeline.ini"})
        Platform::RemoveTree(dataFolder + QDir::separator() + QLatin1String(name));
    static const QRegularExpression copy(QStringLiteral("^temp[0-9]+(\\.saving)?$"));
    for (const QString &name :
         QDir(dataFolder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        if (copy.match(name).hasMatch())
            Platform::RemoveTree(dataFolder + QDir::separator() + name);
}
// How many taken generation numbers a save passes over before it gives up.
constexpr int kMaxTries = 64;

} // namespace

const QString CProjectGeneration::kGenerationKey = QStringLiteral("ExposureSeries/Generation");
const QString CProjectGeneration::kHoldsAllKey = QStringLiteral("ExposureSeries/GenerationHoldsAll");

CProjectGeneration::CProjectGeneration(QSettings &settings, const QString &dataFolder, quint32 committed)
    : m_sDataFolder(dataFolder), m_uiCommitted(committed)
{
    // Only the project's writer cleans up: while this process holds the
    // project's lock, a generation the stored project does not name is a
    // leftover of a dead writer or of an earlier save of its own. Without
    // the lock another live process may be writing one of them, and
    // nothing is removed.
    if (CProjectLock::Holds(dataFolder))
        RemoveOthers(dataFolder, committed);
    // The first number after the committed one whose folder is free (a
    // generation left where nothing may be removed is passed over).
    m_iDataFd = OpenFolder(dataFolder);
    quint32 generation = committed;
    QString folder;
    for (int tries = 0; tries < kMaxTries && folder.isEmpty(); ++tries) {
        generation = generation == 0xFFFFFFFFu ? 1u : generation + 1u;
        const QString candidate = FolderOf(dataFolder, generation);
        if (QDir(dataFolder).mkdir(QFileInfo(candidate).fileName()))
            folder = candidate;
        else if (!QFileInfo(candidate).exists() && !QFileInfo(candidate).isSymLink())
            break; // not taken: the data folder cannot be written
    }
    if (folder.isEmpty())
        return;
    m_uiGeneration = generation;
    m_sFolder = folder;
    settings.setValue(kGenerationKey, generation);
    settings.setValue(kHoldsAllKey, true);
    g_pSaving = this;
    g_sSavingData = Clean(dataFolder);
}

CProjectGeneration::~CProjectGeneration()
{
    if (g_pSaving == this) {
        g_pSaving = nullptr;
        g_sSavingData.clear();
    }
    // Not committed: the stored project still names its own generation, and
    // only what this save wrote goes.
    if (m_uiGeneration != 0 && !m_bCommitted)
        Platform::RemoveTree(m_sFolder);
    if (m_iDataFd >= 0)
        ::close(m_iDataFd);
}

bool CProjectGeneration::Commit(const QSettings &settings)
{
    if (m_uiGeneration == 0 || m_bFailed || m_bCommitted)
        return false;
    const QString project = IniFile::Target(settings);
    RemoveStaleProjectTemporaries(project);
    const QString projectFolder = QFileInfo(project).absolutePath();
    // Opened before the project file is written, so that its own syncs are
    // checked too where it lies on another file system than the data.
    const int projectFd = OpenFolder(projectFolder);
    struct SClose {
        int fd;
        ~SClose()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } closeProject{projectFd};
    // A failed fsync fails the save like a failed write: the stored project
    // stays as it was, and this generation goes.
    if (!SyncTree(m_sFolder, 0) || !SyncEntry(m_sDataFolder, true) || !SyncEntry(projectFolder, true)) {
        qCWarning(lcEngine, "Project save: the new generation could not be made durable: %s", qPrintable(m_sFolder));
        return false;
    }
    // Any sync that failed during this save, also one its writer ignored,
    // fails it before the project file names the new generation.
    bool durable = true;
    const auto everythingKept = [&] {
        durable = FileSystemKeptEverything(m_iDataFd) && FileSystemKeptEverything(projectFd);
        return durable;
    };
    if (!IniFile::WriteAll(settings, everythingKept)) {
        if (!durable)
            qCWarning(lcEngine, "Project save: a write of the new generation did not reach the disk: %s",
                      qPrintable(m_sFolder));
        else
            qCWarning(lcEngine, "Project save: the project file could not be written: %s", qPrintable(project));
        return false;
    }
    m_bCommitted = true;
    if (g_pSaving == this) {
        g_pSaving = nullptr;
        g_sSavingData.clear();
    }
    // What the committed project no longer names. Only once the rename is
    // on disk: otherwise the old project file may come back after a crash,
    // and it needs its generation (the next save removes it).
    const bool renameDurable = SyncEntry(projectFolder, true);
    if (!renameDurable)
        qCWarning(lcEngine, "Project save: the project folder could not be synced, the old generation stays: %s",
                  qPrintable(projectFolder));
    if (renameDurable && m_uiCommitted != 0 && m_uiCommitted != m_uiGeneration)
        Platform::RemoveTree(FolderOf(m_sDataFolder, m_uiCommitted));
    RemoveEarlierLayout(m_sDataFolder, settings.value(kHoldsAllKey).toBool());
    return true;
}

void CProjectGeneration::ReportFailure(const QString &dataFolder)
{
    if (SavingGeneration(dataFolder) != 0)
        const_cast<CProjectGeneration *>(g_pSaving)->m_bFailed = true;
}

QString CProjectGeneration::SaveFolder(const QString &dataFolder)
{
    return SavingGeneration(dataFolder) != 0 ? g_pSaving->m_sFolder : dataFolder;
}

quint32 CProjectGeneration::SavingGeneration(const QString &dataFolder)
{
    if (g_pSaving == nullptr || dataFolder.isEmpty() || Clean(dataFolder) != g_sSavingData)
        return 0;
    return g_pSaving->m_uiGeneration;
}

QString CProjectGeneration::LoadFolder(const QSettings &settings, const QString &dataFolder)
{
    quint32 generation = 0;
    if (!settings.value(kHoldsAllKey).toBool() || !Named(settings, &generation))
        return dataFolder;
    return FolderOf(dataFolder, generation);
}

QString CProjectGeneration::FolderOf(const QString &dataFolder, quint32 generation)
{
    return dataFolder + QDir::separator() + QStringLiteral("ExposureSeries.%1").arg(generation);
}

bool CProjectGeneration::Named(const QSettings &settings, quint32 *generation)
{
    bool ok = false;
    const qulonglong g = settings.value(kGenerationKey).toULongLong(&ok);
    if (!ok || g == 0 || g > 0xFFFFFFFFull)
        return false;
    *generation = quint32(g);
    return true;
}

void CProjectGeneration::RemoveOthers(const QString &dataFolder, quint32 keep)
{
    static const QRegularExpression name(QStringLiteral("^ExposureSeries\\.([1-9][0-9]{0,9})$"));
    // Folders and links alike (a link is listed by its own name, and
    // removed as a link, never followed).
    const QStringList entries =
        QDir(dataFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch m = name.match(entry);
        bool ok = false;
        const qulonglong g = m.hasMatch() ? m.captured(1).toULongLong(&ok) : 0;
        if (ok && g <= 0xFFFFFFFFull && quint32(g) != keep)
            Platform::RemoveTree(dataFolder + QDir::separator() + entry);
    }
}
