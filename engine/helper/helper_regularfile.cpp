/*
 * Opens or names files only after checking that they are regular ones. OpenRegularFile takes its
 * descriptor from OpenRegularFd and hands it to the QFile, while SettingsPath relies on
 * IsRegularFile, which looks without opening.
 */
#include "helper/helper_regularfile.h"
#include "mp_log.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Helper {

int OpenRegularFd(const QString &path, int flags)
{
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    // Without O_NONBLOCK the open of a FIFO waits until a writer comes.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    const int status = ::fcntl(fd, F_GETFL);
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular || status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(fd);
        // Set after close(), which may change errno itself.
        errno = regular ? EIO : EINVAL;
        return -1;
    }
    return fd;
}

bool OpenRegularFile(QFile &file, const QString &path)
{
    const int fd = OpenRegularFd(path, O_RDONLY);
    if (fd < 0)
        return false;
    file.setFileName(path);
    // AutoCloseHandle passes the descriptor to the QFile only on success; after a failure it is
    // still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool IsRegularFile(const QString &path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QString SettingsPath(const QString &path)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    // lstat does not follow links, so a dangling link counts as present here and then fails
    // IsRegularFile, which gives the empty name.
    if (path.isEmpty() || (::lstat(name.constData(), &st) != 0 && errno == ENOENT) || IsRegularFile(path))
        return path;
    qCWarning(lcIo, "Not a regular file, not read: \"%s\"", qUtf8Printable(path));
    return QString();
}

} // namespace Helper
