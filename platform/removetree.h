#pragma once
// Removing a folder of the program's own without following a symbolic link.
// QDir::removeRecursively deletes links inside the folder as links, but a
// path that is itself a link to a folder is followed: the folder it points
// to is emptied. Every clean-up of the program's folders goes through here.
#include <QString>

namespace Platform {

// Removes `path`: a link (to a folder or not) or a file is removed itself,
// a folder with everything in it, never following a link out of it. True
// when nothing is left at `path` (also when there was nothing).
bool RemoveTree(const QString &path);

} // namespace Platform
