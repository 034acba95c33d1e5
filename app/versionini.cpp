/*
 * Collects this program's folder, executable and version numbers as an ordered list of entries and
 * writes them to one ini file; a failed write is only logged, so callers get no result.
 */
#include "versionini.h"
#include "mp_log.h"

#include "postprocessing/inifile.h"

#include "appdata.h"
#include "installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

// No separator is added here, so the folder string must already end with one.
QString VersionIniPath() { return Platform::FamilyFolder() + QString::fromUtf8(Platform::kAppDataFolderName) + ".ini"; }

void WriteVersionIni()
{
    IniFile::Entries e;
    e.append({QStringLiteral("Path"), Platform::ApplicationFolder()});
    // The running executable is the program sister programs start.
    const QString program = QCoreApplication::applicationFilePath();
    // Without an application object the path is empty, and both entries are left out together.
    if (!program.isEmpty() && QFileInfo(program).isFile()) {
        e.append({QStringLiteral("Display_Name"), QFileInfo(program).fileName()});
        e.append({QStringLiteral("Application"), program});
    }
    // Literals: a new version number reaches the file only when edited here.
    e.append({QStringLiteral("Version_Family"), 11});
    e.append({QStringLiteral("Version_Version"), 1});
    e.append({QStringLiteral("Version_Major"), 2});
    e.append({QStringLiteral("Version_Minor"), 23});
    e.append({QStringLiteral("Version_Build"), 2756});
    if (!IniFile::Write(VersionIniPath(), e, true))
        qCWarning(lcStartup, "Cannot write %s", qPrintable(VersionIniPath()));
}
