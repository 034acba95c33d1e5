#include "helper/helper_stalefiles.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"

#include "removetree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace Helper {

namespace {

QMutex s_InUseMutex;
QSet<QString> s_InUse;

bool InUse(const QString &path)
{
    QMutexLocker lock(&s_InUseMutex);
    return s_InUse.contains(QFileInfo(path).absoluteFilePath());
}

// What a lock file says about its owner: QLockFile writes the process id,
// the application name and the host name, one a line.
struct SLockOwner {
    bool known = false;
    qint64 pid = 0;
    bool thisHost = false;
};

SLockOwner ReadOwner(int fd)
{
    char buffer[512];
    const ssize_t n = ::pread(fd, buffer, sizeof(buffer) - 1, 0);
    SLockOwner owner;
    if (n <= 0)
        return owner;
    const QList<QByteArray> lines = QByteArray(buffer, int(n)).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || lines.size() < 3)
        return owner;
    owner.known = true;
    owner.pid = pid;
    const QByteArray host = lines.value(2).trimmed();
    owner.thisHost = host.isEmpty() || host == QSysInfo::machineHostName().toUtf8();
    return owner;
}

bool RemovePath(const QFileInfo &info) { return Platform::RemoveTree(info.absoluteFilePath()); }

} // namespace

bool IsProcessAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool RemoveStaleLockFile(const QString &lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    // Never through a link, and never waiting on a FIFO or device in the
    // lock's place: what is no regular file is no lock of ours.
    const int fd = OpenRegularFd(lockPath, O_RDONLY | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool removed = false;
    // A live QLockFile keeps its file locked for as long as it holds it.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const SLockOwner owner = ReadOwner(fd);
        // An owner on another host, or one still alive here, is left to
        // QLockFile itself.
        const bool stale = !owner.known || (owner.thisHost && !IsProcessAlive(owner.pid));
        if (stale)
            removed = ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    if (removed)
        qCWarning(lcIo, "Stale lock file removed: \"%s\"", qUtf8Printable(lockPath));
    return removed;
}

void RemoveStaleLockFiles(const QString &folder)
{
    const QFileInfoList locks =
        QDir(folder).entryInfoList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &lock : locks)
        if (!lock.isSymLink())
            RemoveStaleLockFile(lock.absoluteFilePath());
}

QString TemporaryPrefix(const QString &targetPath)
{
    return QLatin1Char('.') + QFileInfo(targetPath).fileName() + QStringLiteral(".tmp-");
}

QString TemporaryTemplate(const QString &targetPath)
{
    const QFileInfo target(targetPath);
    return target.absolutePath() + QLatin1Char('/') + TemporaryPrefix(targetPath) +
           QString::number(qint64(::getpid())) + QStringLiteral("-XXXXXX");
}

CTemporaryInUse::CTemporaryInUse(const QString &path) : m_sPath(QFileInfo(path).absoluteFilePath())
{
    QMutexLocker lock(&s_InUseMutex);
    s_InUse.insert(m_sPath);
}

CTemporaryInUse::~CTemporaryInUse()
{
    QMutexLocker lock(&s_InUseMutex);
    s_InUse.remove(m_sPath);
}

int RemoveStaleTemporaries(const QString &targetPath)
{
    const QFileInfo target(targetPath);
    const QString prefix = TemporaryPrefix(targetPath);
    static const QRegularExpression ownTail(QStringLiteral("^(\\d+)-"));
    const qint64 self = ::getpid();
    int removed = 0;
    const QFileInfoList entries =
        QDir(target.absolutePath())
            .entryInfoList({prefix + QLatin1Char('*')},
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch m = ownTail.match(entry.fileName().mid(prefix.size()));
        if (!m.hasMatch())
            continue;
        const qint64 pid = m.captured(1).toLongLong();
        const bool stale = pid == self ? !InUse(entry.absoluteFilePath()) : !IsProcessAlive(pid);
        if (stale && RemovePath(entry))
            ++removed;
    }
    return removed;
}

} // namespace Helper
