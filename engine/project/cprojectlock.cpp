#include "project/cprojectlock.h"

#include "removetree.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The data folders this process holds the lock of (saves run on the GUI
// thread, one at a time).
QSet<QString> &HeldFolders()
{
    static QSet<QString> held;
    return held;
}

QString Clean(const QString &folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

// A holder fills its lock file right after making it; one that is still
// unreadable after this long belongs to a holder killed in between.
constexpr qint64 kUnreadableLockMs = 5000;
constexpr int kFillWaits = 100;

// Makes the lock's name free for QLockFile when what stands there is not a
// lock file, without opening it. False when it must stay (a folder with
// something in it).
bool ClearNonLock(const QString &path, bool *notALock)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || S_ISREG(st.st_mode))
        return true;
    if (S_ISDIR(st.st_mode)) {
        // rmdir removes only an empty folder: a folder with contents stays.
        if (::rmdir(name.constData()) == 0 || errno == ENOENT)
            return true;
        *notALock = errno == ENOTEMPTY || errno == EEXIST;
        return false;
    }
    // A link, FIFO, socket or device node: a name without data of its own.
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

} // namespace

const QString CProjectLock::kFileName = QStringLiteral("project.lock");

CProjectLock::CProjectLock(const QString &dataFolder) : m_sDataFolder(dataFolder) {}

CProjectLock::~CProjectLock() { Release(); }

CProjectLock::EResult CProjectLock::Acquire()
{
    if (m_bLocked)
        return eLocked;
    const QFileInfo data(m_sDataFolder);
    if (m_sDataFolder.isEmpty() || data.isSymLink() || (data.exists() && !data.isDir()) ||
        !QFileInfo(data.absolutePath()).isDir())
        return eFailed;
    if (!data.exists()) {
        // Another writer may make it at the same moment: a folder that is
        // there now is as good.
        if (::mkdir(QFile::encodeName(m_sDataFolder).constData(), 0777) == 0)
            m_bMadeFolder = true;
        else if (errno != EEXIST || !QFileInfo(m_sDataFolder).isDir() || QFileInfo(m_sDataFolder).isSymLink())
            return eFailed;
    }

    const QString path = FilePath();
    bool notALock = false;
    if (!ClearNonLock(path, &notALock)) {
        Release(true);
        return notALock ? eNotALock : eFailed;
    }
    m_pLock = std::make_unique<QLockFile>(path);
    // Never stale by age: a live writer keeps its lock however long it saves.
    // A lock naming a process of this host that has ended is taken over by
    // QLockFile itself.
    m_pLock->setStaleLockTime(0);
    bool locked = m_pLock->tryLock(0);
    if (!locked && m_pLock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, application;
        // A holder that has just made its lock file may not have filled it
        // yet: a short wait lets it name itself.
        bool named = m_pLock->getLockInfo(&pid, &host, &application);
        for (int wait = 0; !named && wait < kFillWaits && QFileInfo::exists(path); ++wait) {
            QThread::msleep(2);
            named = m_pLock->getLockInfo(&pid, &host, &application);
        }
        // A lock file without a readable holder is left by a writer killed
        // between making and filling it. QLockFile removes a stale lock
        // only while nobody holds the lock file's own lock, so a live
        // holder keeps it even here.
        const QDateTime changed = QFileInfo(path).lastModified();
        if (!named && changed.isValid() && changed.msecsTo(QDateTime::currentDateTime()) > kUnreadableLockMs &&
            m_pLock->removeStaleLockFile())
            locked = m_pLock->tryLock(0);
        if (!locked) {
            m_iHolderProcess = named ? pid : 0;
            m_sHolderHost = named && !host.isEmpty() ? host : QStringLiteral("?");
            m_sHolderApplication = named && !application.isEmpty() ? application : QStringLiteral("?");
        }
    }
    if (!locked) {
        const bool held = m_pLock->error() == QLockFile::LockFailedError;
        // A process on another computer cannot be looked up from here.
        const bool elsewhere =
            held && m_sHolderHost != QStringLiteral("?") && m_sHolderHost != QSysInfo::machineHostName();
        if (elsewhere) {
            // Kept for TakeOver(); the folder stays, it holds the lock file.
            m_bMadeFolder = false;
            return eHeldElsewhere;
        }
        m_pLock.reset();
        Release(true);
        return held ? eHeld : eFailed;
    }
    m_bLocked = true;
    HeldFolders().insert(Clean(m_sDataFolder));
    return eLocked;
}

CProjectLock::EResult CProjectLock::TakeOver()
{
    if (m_bLocked)
        return eLocked;
    if (!m_pLock)
        return eFailed;
    qint64 pid = 0;
    QString host, application;
    // Only the lock the user was asked about: one that names someone else
    // by now is somebody else's.
    const bool same = m_pLock->getLockInfo(&pid, &host, &application) && pid == m_iHolderProcess &&
                      host == m_sHolderHost && !host.isEmpty() && host != QSysInfo::machineHostName();
    if (!same) {
        m_pLock.reset();
        return Acquire();
    }
    // removeStaleLockFile never removes a lock file that a live holder on
    // this computer has locked.
    if (!m_pLock->removeStaleLockFile() || !m_pLock->tryLock(0)) {
        const bool held = m_pLock->error() == QLockFile::LockFailedError;
        m_pLock.reset();
        return held ? eHeld : eFailed;
    }
    m_bLocked = true;
    HeldFolders().insert(Clean(m_sDataFolder));
    return eLocked;
}

QString CProjectLock::FilePath() const { return m_sDataFolder + QLatin1Char('/') + kFileName; }

void CProjectLock::Release(bool removeMadeFolder)
{
    const bool removeFolder = removeMadeFolder && m_bMadeFolder;
    if (m_bLocked) {
        // What a failed first save left in the folder it made goes while
        // the lock still keeps every other writer out.
        if (removeFolder)
            for (const QFileInfo &entry :
                 QDir(m_sDataFolder)
                     .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                if (entry.fileName() != kFileName)
                    Platform::RemoveTree(entry.filePath());
        HeldFolders().remove(Clean(m_sDataFolder));
        m_pLock->unlock();
        m_bLocked = false;
    }
    m_pLock.reset();
    // Only an empty folder goes: rmdir refuses one that another writer has
    // put its lock or its files into meanwhile.
    if (removeFolder)
        ::rmdir(QFile::encodeName(m_sDataFolder).constData());
    m_bMadeFolder = false;
}

bool CProjectLock::Holds(const QString &dataFolder)
{
    return !dataFolder.isEmpty() && HeldFolders().contains(Clean(dataFolder));
}
