// The family version file that announces the program to its siblings.
#include "versionini.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

TEST(VersionIniTest, VersionFileAnnouncesTheProgram)
{
    // Removing the file first means the values read below were written by this call of
    // WriteVersionIni and not left by an earlier run.
    QFile::remove(VersionIniPath());
    WriteVersionIni();
    EXPECT_EQ(VersionIniPath(), QDir::homePath() + "/.local/share/Quorvels Series/TORVALE Quorvels 2 Wendrils.ini");
    QSettings s(VersionIniPath(), QSettings::IniFormat);
    EXPECT_EQ(s.value("Path").toString(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(s.value("Application").toString(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(s.value("Display_Name").toString(), "test_app_shell");
    // toInt gives 0 for an entry that is absent or not a number, so a key that was not written
    // fails these nonzero checks.
    EXPECT_EQ(s.value("Version_Family").toInt(), 11);
    EXPECT_EQ(s.value("Version_Version").toInt(), 1);
    EXPECT_EQ(s.value("Version_Major").toInt(), 2);
    EXPECT_EQ(s.value("Version_Minor").toInt(), 23);
    EXPECT_EQ(s.value("Version_Build").toInt(), 2756);
}
