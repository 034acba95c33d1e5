#include "versionini.h"

#include "appdata.h"
#include "installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString VersionIniPath()
{
    return Platform::FamilyFolder() + QString::fromUtf8(Platform::kAppDataFolderName) + ".ini";
}

void WriteVersionIni()
{
    QSettings settings(VersionIniPath(), QSettings::IniFormat);
    settings.setValue("Path", Platform::ApplicationFolder());
    // The running executable is the program sister programs start.
    const QString program = QCoreApplication::applicationFilePath();
    if (!program.isEmpty() && QFileInfo(program).isFile()) {
        settings.setValue("Display_Name", QFileInfo(program).fileName());
        settings.setValue("Application", program);
    }
    settings.setValue("Version_Family", 11);
    settings.setValue("Version_Version", 1);
    settings.setValue("Version_Major", 2);
    settings.setValue("Version_Minor", 23);
    settings.setValue("Version_Build", 2756);
    settings.sync();
}
