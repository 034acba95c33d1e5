#pragma once
// The open of a file the program finds in its own folders (locks, settings,
// undo points, history entries, thumbnails, pictures): a FIFO, socket or
// device there would make a plain open or read wait for ever.
#include <QFile>
#include <QString>

namespace Helper {

// Opens `path` for reading only when it is a regular file (links followed).
// A FIFO, socket or device among a project's files would make a plain open
// wait for a writer for ever, or read without end: such a file is never
// opened for its data (the open itself does not wait). False when the
// file is none, or cannot be opened.
bool OpenRegularFile(QFile &file, const QString &path);
// The one open of a file the program finds in its data folders: `flags`
// (O_RDONLY, O_RDWR, O_NOFOLLOW, ...) with O_NONBLOCK, so that the open of
// a FIFO or device never waits, then kept only when it is a regular file
// (and blocking again). The descriptor (close-on-exec), else -1 with errno
// set (EINVAL where the file is no regular file).
int OpenRegularFd(const QString &path, int flags);
// Whether `path` is a regular file (links followed), found without opening
// it: for readers that open by name (QSettings, QFile::copy), which would
// wait for ever on a FIFO.
bool IsRegularFile(const QString &path);
// The name a QSettings may read a settings file by: `path` where it is a
// regular file or where nothing is there yet (a first start); else (a FIFO,
// socket, device, folder or dangling link) an empty name, with which
// QSettings reads no file and the defaults hold.
QString SettingsPath(const QString &path);

} // namespace Helper
