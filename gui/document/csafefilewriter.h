// Writes a finished block of bytes to a file so that the file is always
// either the old one or the complete new one: the bytes go to a temporary
// file beside the target (".<name>.<pid>-<random>.part"), every write, the
// flush to disk and the close are checked, and only then is the temporary
// file renamed over the target. A replaced file keeps its permissions; a new
// one gets the umask's. Temporary files that a killed run of this program
// left for the same target are removed before the next write of it.
#ifndef CSAFEFILEWRITER_H
#define CSAFEFILEWRITER_H

#include <QString>

#include <functional>
#include <sys/types.h>

class CSafeFileWriter {
public:
    // false on any failure; *error (if given) then holds the system's reason.
    // The target is untouched and no temporary file is left on failure.
    static bool Write(const QString &target, const char *data, qint64 size, QString *error = nullptr);

    // Whether a write of the target could begin: its folder takes a new file
    // (tried with an empty temporary file, removed at once) and the target is
    // no folder. false with *error (if given) holding the system's reason.
    // The write checks again: the disk may change in between.
    static bool CanCreate(const QString &target, QString *error = nullptr);

    // True when a file name is one of this writer's temporary files for the
    // target file name.
    static bool IsTemporaryFor(const QString &fileName, const QString &targetFileName);
    // Removes the temporary files of the target whose writing process is gone;
    // returns how many were removed.
    static int RemoveStaleTemporaries(const QString &target);

    // Test seams: the system calls that put bytes on the disk. Empty means
    // the real write(2), fsync(2) and close(2); a close seam only gives the
    // result (setting errno), the descriptor is closed after it.
    static std::function<ssize_t(int fd, const void *data, size_t size)> s_Write;
    static std::function<int(int fd)> s_Sync;
    static std::function<int(int fd)> s_Close;
};

#endif
