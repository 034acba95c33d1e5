// Where the program keeps its data: the system's data folder, never the home
// folder itself, and how a folder an earlier version left in the home folder
// is brought over without losing anything.
#include "appdata.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Points HOME and XDG_DATA_HOME at temporary folders for one test.
struct Folders {
    QTemporaryDir home, data;
    QByteArray oldHome = qgetenv("HOME");
    explicit Folders(bool withDataHome = true)
    {
        qputenv("HOME", QFile::encodeName(home.path()));
        if (withDataHome)
            qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        else
            qunsetenv("XDG_DATA_HOME");
    }
    ~Folders()
    {
        qputenv("HOME", oldHome);
        qunsetenv("XDG_DATA_HOME");
    }
    QString old(const QString &file = QString()) const { return home.path() + "/TORVALE Quorvels 2 Wendrils/" + file; }
};

void Write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(AppDataFolderTest, LivesInTheDataFolderWithTheFamilyFolderBesideIt)
{
    {
        Folders f;
        EXPECT_EQ(Platform::AppDataFolder(), f.data.path() + "/TORVALE Quorvels 2 Wendrils/");
        EXPECT_EQ(Platform::FamilyFolder(), f.data.path() + "/Quorvels Series/");
    }
    {
        Folders f(false);
        EXPECT_EQ(Platform::AppDataFolder(), f.home.path() + "/.local/share/TORVALE Quorvels 2 Wendrils/");
        EXPECT_EQ(Platform::FamilyFolder(), f.home.path() + "/.local/share/Quorvels Series/");
    }
}

TEST(AppDataFolderTest, OldFolderInTheHomeFolderIsMovedOnce)
{
    Folders f;
    Write(f.old("options.ini"), "[General]\nx=1\n");
    Write(f.old("Addons/settings/a.ini"), "preset");
    QString message;
    EXPECT_TRUE(Platform::AdoptOldAppDataFolders(&message)) << message.toStdString();
    EXPECT_EQ(Read(Platform::AppDataFolder() + "options.ini"), "[General]\nx=1\n");
    EXPECT_EQ(Read(Platform::AppDataFolder() + "Addons/settings/a.ini"), "preset");
    EXPECT_FALSE(QFileInfo::exists(f.old()));

    // Nothing left to bring over: a second start changes nothing.
    EXPECT_TRUE(Platform::AdoptOldAppDataFolders());
    EXPECT_EQ(Read(Platform::AppDataFolder() + "options.ini"), "[General]\nx=1\n");
}

TEST(AppDataFolderTest, ExistingNewFolderAndLinksAreLeftAlone)
{
    {
        // Both folders exist: the new one is the program's, the old one is
        // left as it is.
        Folders f;
        Write(f.old("options.ini"), "old");
        Write(Platform::AppDataFolder() + "options.ini", "new");
        EXPECT_TRUE(Platform::AdoptOldAppDataFolders());
        EXPECT_EQ(Read(Platform::AppDataFolder() + "options.ini"), "new");
        EXPECT_EQ(Read(f.old("options.ini")), "old");
    }
    {
        // An old "folder" that is a link elsewhere is not moved.
        Folders f;
        QTemporaryDir elsewhere;
        Write(elsewhere.filePath("options.ini"), "foreign");
        ASSERT_TRUE(QFile::link(elsewhere.path(), f.home.path() + "/TORVALE Quorvels 2 Wendrils"));
        EXPECT_TRUE(Platform::AdoptOldAppDataFolders());
        EXPECT_FALSE(QFileInfo::exists(Platform::AppDataFolder()));
        EXPECT_EQ(Read(elsewhere.filePath("options.ini")), "foreign");
    }
}

TEST(AppDataFolderTest, OldFolderOnAnotherFileSystemIsCopiedAndKept)
{
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        GTEST_SKIP() << "no second file system to copy across";
    Folders f;
    QTemporaryDir data(QStringLiteral("/dev/shm/mp_appdata_XXXXXX"));
    ASSERT_TRUE(data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    Write(f.old("options.ini"), "kept");
    Write(f.old("temp1/undo.dat"), "undo");
    ASSERT_TRUE(QFile::link(f.home.path(), f.old("home-link")));
    EXPECT_TRUE(Platform::AdoptOldAppDataFolders());
    EXPECT_EQ(Read(Platform::AppDataFolder() + "options.ini"), "kept");
    EXPECT_EQ(Read(Platform::AppDataFolder() + "temp1/undo.dat"), "undo");
    EXPECT_FALSE(QFileInfo::exists(Platform::AppDataFolder() + "home-link")) << "a link was followed";
    EXPECT_EQ(Read(f.old("options.ini")), "kept");
    EXPECT_FALSE(QFileInfo::exists(data.path() + "/TORVALE Quorvels 2 Wendrils.part"));
}
