#include "csafefilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

std::function<ssize_t(int, const void *, size_t)> CSafeFileWriter::s_Write;
std::function<int(int)> CSafeFileWriter::s_Sync;
std::function<int(int)> CSafeFileWriter::s_Close;

namespace {

const QLatin1String kSuffix(".part");

// "<pid>-<random>" of this writer, or the six random characters of the
// temporary names that earlier builds of the program used.
const QRegularExpression &MiddlePattern()
{
    static const QRegularExpression re(QStringLiteral("^(?:(\\d+)-)?[A-Za-z0-9]{6}$"));
    return re;
}

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool SetError(QString *error, int code)
{
    if (error)
        *error = Reason(code);
    return false;
}

ssize_t DoWrite(int fd, const char *data, size_t size)
{
    return CSafeFileWriter::s_Write ? CSafeFileWriter::s_Write(fd, data, size) : ::write(fd, data, size);
}

bool WriteAll(int fd, const char *data, qint64 size, int *error)
{
    while (size > 0) {
        const size_t chunk = size_t(std::min<qint64>(size, qint64(1) << 24));
        const ssize_t n = DoWrite(fd, data, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        if (n == 0) {
            *error = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Creates this writer's temporary file beside the target; -1 with *error
// set when the folder does not take it.
int OpenTemporary(const QFileInfo &info, QByteArray *tempName, int *error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        QString random;
        for (int i = 0; i < 6; ++i)
            random += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        const QString name = QLatin1Char('.') + info.fileName() + QLatin1Char('.') + QString::number(::getpid()) +
                             QLatin1Char('-') + random + kSuffix;
        *tempName = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + name);
        const int fd = ::open(tempName->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            *error = errno;
            return -1;
        }
    }
    *error = EEXIST;
    return -1;
}

} // namespace

bool CSafeFileWriter::IsTemporaryFor(const QString &fileName, const QString &targetFileName)
{
    const QString prefix = QLatin1Char('.') + targetFileName + QLatin1Char('.');
    if (!fileName.startsWith(prefix) || !fileName.endsWith(kSuffix) ||
        fileName.size() <= prefix.size() + kSuffix.size())
        return false;
    const QString middle = fileName.mid(prefix.size(), fileName.size() - prefix.size() - kSuffix.size());
    return MiddlePattern().match(middle).hasMatch();
}

int CSafeFileWriter::RemoveStaleTemporaries(const QString &target)
{
    const QFileInfo info(target);
    const QString name = info.fileName();
    if (name.isEmpty())
        return 0;
    QDir dir(info.absolutePath());
    const QString prefix = QLatin1Char('.') + name + QLatin1Char('.');
    int removed = 0;
    // The folder's names alone are read: a photographer's folder holds
    // thousands of pictures, and only the few names that are this target's
    // temporaries are looked at more closely (a folder of that name stays).
    QStringList entries;
    if (DIR *folder = ::opendir(QFile::encodeName(dir.absolutePath()).constData())) {
        while (const dirent *e = ::readdir(folder)) {
            const QString entry = QFile::decodeName(e->d_name);
            if (!IsTemporaryFor(entry, name))
                continue;
            struct stat st;
            if (::stat(QFile::encodeName(dir.filePath(entry)).constData(), &st) == 0 && S_ISDIR(st.st_mode))
                continue;
            entries << entry;
        }
        ::closedir(folder);
    }
    for (const QString &entry : entries) {
        const QString middle = entry.mid(prefix.size(), entry.size() - prefix.size() - kSuffix.size());
        const QString pidText = MiddlePattern().match(middle).captured(1);
        if (!pidText.isEmpty()) {
            bool ok = false;
            const qint64 pid = pidText.toLongLong(&ok);
            // A file of a running process (this one included: another thread
            // may be writing the same target) is left alone.
            if (ok && pid > 0 && pid <= qint64(INT32_MAX) &&
                (pid == qint64(::getpid()) || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH))
                continue;
        }
        if (QFile::remove(dir.filePath(entry)))
            ++removed;
    }
    return removed;
}

bool CSafeFileWriter::Write(const QString &target, const char *data, qint64 size, QString *error)
{
    if (target.isEmpty() || size < 0 || (data == nullptr && size > 0))
        return SetError(error, EINVAL);
    const QFileInfo info(target);
    const QByteArray finalName = QFile::encodeName(info.absoluteFilePath());

    // A replaced file keeps its permissions; a new one is created with the
    // umask's (open applies it to 0666).
    struct stat old;
    bool keepMode = false;
    if (::stat(finalName.constData(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return SetError(error, S_ISDIR(old.st_mode) ? EISDIR : EEXIST);
        keepMode = true;
    }
    RemoveStaleTemporaries(target);

    QByteArray tempName;
    int openError = 0;
    const int fd = OpenTemporary(info, &tempName, &openError);
    if (fd < 0)
        return SetError(error, openError);

    int code = 0;
    bool ok = true;
    if (keepMode && ::fchmod(fd, old.st_mode & 07777) != 0) {
        code = errno;
        ok = false;
    }
    if (ok)
        ok = WriteAll(fd, data, size, &code);
    if (ok && (s_Sync ? s_Sync(fd) : ::fsync(fd)) != 0) {
        code = errno;
        ok = false;
    }
    int closed = 0, closeError = 0;
    if (s_Close) {
        // The seam stands for close's result; the descriptor is closed all the same.
        closed = s_Close(fd);
        closeError = errno;
        ::close(fd);
    } else {
        closed = ::close(fd);
        closeError = errno;
    }
    if (ok && closed != 0) {
        code = closeError;
        ok = false;
    }
    if (ok && ::rename(tempName.constData(), finalName.constData()) != 0) {
        code = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(tempName.constData());
        return SetError(error, code ? code : EIO);
    }
    // The rename itself reaches the disk with the folder.
    const int dirFd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool CSafeFileWriter::CanCreate(const QString &target, QString *error)
{
    if (target.isEmpty())
        return SetError(error, EINVAL);
    const QFileInfo info(target);
    struct stat old;
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &old) == 0 && !S_ISREG(old.st_mode))
        return SetError(error, S_ISDIR(old.st_mode) ? EISDIR : EEXIST);
    // The same step the write begins with, so every reason it could fail
    // there (a missing folder, a missing right, a read-only disk) shows here.
    QByteArray tempName;
    int code = 0;
    const int fd = OpenTemporary(info, &tempName, &code);
    if (fd < 0)
        return SetError(error, code);
    ::close(fd);
    ::unlink(tempName.constData());
    return true;
}
