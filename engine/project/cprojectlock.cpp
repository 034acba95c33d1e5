#include "project/cprojectlock.h"

#include "removetree.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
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

    const QString path = m_sDataFolder + QLatin1Char('/') + kFileName;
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
        m_pLock.reset();
        Release(true);
        return held ? eHeld : eFailed;
    }
    m_bLocked = true;
    HeldFolders().insert(Clean(m_sDataFolder));
    return eLocked;
}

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
