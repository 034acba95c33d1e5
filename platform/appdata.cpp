#include "appdata.h"

#include <QDir>

namespace Platform {

QString AppDataFolder()
{
    return QDir::homePath() + "/" + QString::fromUtf8(kAppDataFolderName) + "/";
}

} // namespace Platform
