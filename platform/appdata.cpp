#include "appdata.h"
#include "removetree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Platform {

namespace {

QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// Copies a folder tree; links are never followed out of it (they are left
// behind), so a copy cannot reach outside the user's old folder.
bool CopyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool ok = true;
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink())
            continue;
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir())
            ok = CopyTree(entry.filePath(), target) && ok;
        else if (entry.isFile())
            ok = (QFile::exists(target) || QFile::copy(entry.filePath(), target)) && ok;
    }
    return ok;
}

bool Adopt(const QString &name, QString *message)
{
    const QString oldPath = QDir::homePath() + "/" + name;
    const QString newPath = DataHome() + "/" + name;
    const QFileInfo oldInfo(oldPath);
    if (!oldInfo.isDir() || oldInfo.isSymLink() || QFileInfo::exists(newPath))
        return true;
    if (QDir(oldPath).canonicalPath() == QDir(DataHome()).canonicalPath())
        return true;
    QDir().mkpath(DataHome());
    if (QDir().rename(oldPath, newPath))
        return true;
    // Another file system: the data is copied, the old folder stays as it
    // was; a half copy is removed again so the next start tries once more.
    const QString partial = newPath + ".part";
    RemoveTree(partial);
    if (CopyTree(oldPath, partial) && QDir().rename(partial, newPath))
        return true;
    RemoveTree(partial);
    if (message)
        *message = QStringLiteral("Could not move \"%1\" to \"%2\"").arg(oldPath, newPath);
    return false;
}

} // namespace

QString AppDataFolder() { return DataHome() + "/" + QString::fromUtf8(kAppDataFolderName) + "/"; }

QString FamilyFolder() { return DataHome() + "/" + QString::fromUtf8(kFamilyFolderName) + "/"; }

bool AdoptOldAppDataFolders(QString *message)
{
    // The family folder is shared with sister programs, which may still read
    // it in the home folder: only this program's own folder moves.
    return Adopt(QString::fromUtf8(kAppDataFolderName), message);
}

} // namespace Platform
