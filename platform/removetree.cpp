#include "removetree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Platform {

bool RemoveTree(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return QFile::remove(path);
    // Links inside are removed as links by removeRecursively.
    return QDir(path).removeRecursively();
}

} // namespace Platform
