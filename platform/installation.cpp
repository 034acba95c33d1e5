/*
 * Derives the installation folder from the running executable's location, which requires an
 * existing QCoreApplication object.
 */
#include "installation.h"

#include <QCoreApplication>
#include <QDir>

namespace Platform {

QString ApplicationFolder() { return QCoreApplication::applicationDirPath(); }

QString InstallationFolder()
{
    QDir dir(ApplicationFolder());
    dir.cdUp();
    return dir.absolutePath();
}

} // namespace Platform
