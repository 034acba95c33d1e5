#pragma once
// Leftovers of killed writers: lock files without a live owner and temporary
// files of an interrupted save.
//
// A temporary item of this program is named ".<target>.tmp-<pid>-<random>"
// and sits beside its target, so it stays on the target's file system and
// says whose it is. It is stale once the process named in it is gone (or,
// for this process, once no write of it is running any more).
#include <QString>

namespace Helper {

// True while a process with this id exists.
bool IsProcessAlive(qint64 pid);

// Removes the lock file `lockPath` (as QLockFile and QSettings write one)
// when nobody holds it: no live process keeps it locked and the process id
// written in it (if any can be read) is not alive. An empty or garbled lock
// file left by a kill is therefore stale at once instead of after
// QLockFile's 30-second age limit. Returns true when the file was removed.
bool RemoveStaleLockFile(const QString &lockPath);

// RemoveStaleLockFile for every "*.lock" file directly in `folder`.
void RemoveStaleLockFiles(const QString &folder);

// The name prefix ".<name>.tmp-" of the temporary items for `targetPath`.
QString TemporaryPrefix(const QString &targetPath);

// The template of a new temporary item for `targetPath` (beside it, with this
// process's id), ending in "XXXXXX" for QTemporaryFile or QTemporaryDir.
QString TemporaryTemplate(const QString &targetPath);

// Marks a temporary item of this process as in use, so that a write of the
// same target on another thread does not take it for stale. Scoped.
class CTemporaryInUse {
public:
    explicit CTemporaryInUse(const QString &path);
    ~CTemporaryInUse();
    CTemporaryInUse(const CTemporaryInUse &) = delete;
    CTemporaryInUse &operator=(const CTemporaryInUse &) = delete;

private:
    QString m_sPath;
};

// Removes the stale temporary items (files or folders) of `targetPath`.
// Returns how many were removed.
int RemoveStaleTemporaries(const QString &targetPath);

} // namespace Helper
