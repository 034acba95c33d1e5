// The program as a desktop program: everything it writes lands in the
// freedesktop data and settings folders and nothing in the home folder; the
// install step gives a valid desktop entry, the icon and the MIME entry, and
// the installed tree runs and opens a picture.
#include "app_test_util.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/prctl.h>

#include <csignal>

namespace {

// Serves twice: as the folder name below the data folder and as the base name of the .ini file in
// "Quorvels Series".
const char *const kAppData = "TORVALE Quorvels 2 Wendrils";

// Every file and folder below a folder, relative to it.
QStringList Entries(const QString &folder)
{
    QStringList out;
    // Hidden and System bring in dot files, sockets and broken links, so a stray ".config" in the
    // home folder is found as well.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order; sorting makes the lists comparable and the failure messages
    // readable.
    out.sort();
    return out;
}

// Private HOME, data, settings, cache and runtime folders for one run.
struct Folders {
    // The folders are deleted with this object, so it must outlive the processes started on it.
    // Two runs on one object share their files, as a user's first and second start would.
    QTemporaryDir home, data, config, cache, runtime;
    Folders()
    {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Without an argument this gives the program's data folder with a trailing slash.
    QString appData(const QString &file = QString()) const { return data.path() + "/" + kAppData + "/" + file; }
    void start(QProcess &p, const QString &program, const QStringList &args, bool quitAfterShow) const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // HOME and the XDG folders are separate directories, not nested ones. A file that ignores
        // the XDG variables therefore shows up in home and cannot be mistaken for a proper data
        // file.
        e.insert("HOME", home.path());
        e.insert("XDG_DATA_HOME", data.path());
        e.insert("XDG_CONFIG_HOME", config.path());
        e.insert("XDG_CACHE_HOME", cache.path());
        e.insert("XDG_RUNTIME_DIR", runtime.path());
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("QUORVELS_FORCE_CPU", "1");
        e.insert("LANG", "C");
        // LC_ALL takes precedence over LANG, so a value inherited from the caller would defeat the
        // line above.
        e.remove("LC_ALL");
        if (quitAfterShow)
            e.insert("QUORVELS_QUIT_AFTER_SHOW", "1");
        p.setProcessEnvironment(e);
        // With home as the working directory, a file written under a relative path also lands
        // where the test looks for strays.
        p.setWorkingDirectory(home.path());
        // Runs in the child between fork and exec, and the setting survives the exec: when the
        // test process dies, the kernel kills the program too.
        p.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        p.start(program, args);
    }
};

QString WritePicture(const QTemporaryDir &dir)
{
    // The size keeps the colour ramps below within one byte: red ends at 95 * 2 = 190 and green at
    // 63 * 3 = 189.
    QImage image(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 3, 128));
    const QString path = dir.filePath("picture.png");
    EXPECT_TRUE(image.save(path));
    return path;
}

// Starts the program with a picture and waits until it has opened and
// processed it; the program is then ended (closing would ask to save).
bool OpensPicture(const Folders &folders, const QString &program, const QString &picture, QByteArray &out)
{
    QProcess p;
    folders.start(p, program, {picture}, false);
    // The wait also ends when the program exits, so a crash at the start does not cost the whole
    // minute. For that reason a true result alone does not prove that the picture was opened.
    const bool opened = WaitFor(
        [&] {
            // Lets the process object take in output and notice an exit, and paces the polling at
            // up to 20 ms a turn.
            p.waitForReadyRead(20);
            out += p.readAllStandardOutput();
            return p.state() == QProcess::NotRunning ||
                   (ReadFile(folders.appData("statistic.ini")).contains("m_iSingleImagesLoaded=1") &&
                    out.contains("Process()"));
        },
        60000);
    // Must be read before kill(), after which the state no longer tells whether the program was
    // alive by itself. A program that opened the picture and then crashed before this point counts
    // as a failure.
    const bool running = p.state() == QProcess::Running;
    p.kill();
    p.waitForFinished(10000);
    // The rest of the output is added for the caller, who prints it on failure or searches it for
    // messages.
    out += p.readAllStandardOutput() + p.readAllStandardError();
    return opened && running;
}

} // namespace

TEST(DesktopProgramTest, EverythingWrittenLandsInTheDataAndSettingsFoldersNotInHome)
{
    Folders folders;
    const QString program = QStringLiteral(QUORVELS_PROGRAM);
    // A start and a normal close, then a start that opens a picture.
    {
        QProcess p;
        // This run quits by itself, which lets the test check the exit code of a normal close. The
        // run with the picture is killed and has no such code.
        folders.start(p, program, {}, true);
        ASSERT_TRUE(p.waitForFinished(90000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    }
    QTemporaryDir pictures;
    QByteArray out;
    EXPECT_TRUE(OpensPicture(folders, program, WritePicture(pictures), out)) << out.constData();

    EXPECT_EQ(Entries(folders.home.path()), QStringList()) << "written into the home folder";
    const QStringList data = Entries(folders.data.path());
    for (const char *file : {"startup.log", "starttime.ini", "statistic.ini", "window.ini", "plugin.ini"})
        EXPECT_TRUE(data.contains(QString(kAppData) + "/" + file)) << file << "\n" << data.join("\n").toStdString();
    EXPECT_TRUE(data.contains(QString("Quorvels Series/") + kAppData + ".ini")) << data.join("\n").toStdString();
    // The check above asks that the expected files exist; this one asks that nothing else does.
    // Only two names are allowed at the top of the data folder.
    for (const QString &entry : data)
        EXPECT_TRUE(entry.startsWith(kAppData) || entry.startsWith("Quorvels Series")) << entry.toStdString();
}

TEST(DesktopProgramTest, InstalledTreeHasAValidDesktopEntryAndRunsFromItsOwnFolders)
{
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    ASSERT_FALSE(validate.isEmpty()) << "desktop-file-validate is missing (tools/setup.sh installs it)";
    QTemporaryDir prefix;
    {
        QProcess install;
        // Runs the install step of the existing build folder, so the program must have been built
        // before this test.
        install.start(QStringLiteral(MP_CMAKE_COMMAND),
                      {"--install", QStringLiteral(MP_BUILD_DIR), "--prefix", prefix.path()});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().constData();
    }
    const QString entry = prefix.filePath("share/applications/quorvels.desktop");
    {
        QProcess check;
        check.start(validate, {entry});
        ASSERT_TRUE(check.waitForFinished(30000));
        const QByteArray said = check.readAllStandardOutput() + check.readAllStandardError();
        EXPECT_EQ(check.exitCode(), 0) << said.constData();
        EXPECT_FALSE(said.contains("error")) << said.constData();
    }
    const QString entryText = QString::fromUtf8(ReadFile(entry));
    // The line breaks on both sides make this a match of the whole line: a longer command or a key
    // that merely ends in "Exec" does not pass.
    EXPECT_TRUE(entryText.contains("\nExec=quorvels %f\n"));
    EXPECT_TRUE(entryText.contains("\nIcon=quorvels\n"));
    EXPECT_TRUE(entryText.contains("application/x-torvale-project;"));
    EXPECT_TRUE(QFileInfo(prefix.filePath("share/icons/hicolor/scalable/apps/quorvels.svg")).isFile());
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // arg() replaces both places of %1, so 16 gives "16x16". A missing or unreadable file
        // loads as a null image of size 0 x 0 and fails the comparison.
        const QImage png(prefix.filePath(QString("share/icons/hicolor/%1x%1/apps/quorvels.png").arg(size)));
        EXPECT_EQ(png.size(), QSize(size, size)) << size;
    }
    EXPECT_TRUE(ReadFile(prefix.filePath("share/mime/packages/quorvels.xml")).contains("*.torvaleProject"));
    // Installed straight into the prefix, the MIME database there knows the type.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        EXPECT_TRUE(
            ReadFile(prefix.filePath("share/mime/globs2")).contains("application/x-torvale-project:*.torvaleProject"));
    }

    // The program in bin/ is a link into the tree, which holds what the
    // program reads beside its own folder.
    const QFileInfo link(prefix.filePath("bin/quorvels"));
    ASSERT_TRUE(link.isSymLink());
    // Follows the link to the real program and goes up one level from its folder. For a program at
    // X/bin/quorvels the tree is X/bin/.., that is X.
    const QString tree = QFileInfo(link.canonicalFilePath()).dir().absolutePath() + "/..";
    // isEmpty() is also true for a folder that does not exist, so one check covers both cases.
    for (const char *folder : {"settings", "translations", "textures", "images"})
        EXPECT_FALSE(QDir(tree + "/" + folder).isEmpty()) << folder;
    EXPECT_TRUE(QFile::exists(tree + "/translations/tavquorvels_en_GB.qm"));

    Folders folders;
    QTemporaryDir pictures;
    QByteArray out;
    // Started through the link, not its target: the program has to find its folders from the place
    // the link leads to.
    EXPECT_TRUE(OpensPicture(folders, link.filePath(), WritePicture(pictures), out)) << out.constData();
    EXPECT_FALSE(out.contains("left empty")) << "textures not found in the installed tree";
    const QByteArray version = ReadFile(folders.data.path() + "/Quorvels Series/" + kAppData + ".ini");
    // canonicalPath() removes the ".." from the tree path, since the settings file is expected to
    // hold the resolved folder and the comparison is plain text.
    EXPECT_TRUE(version.contains("Path=" + QFile::encodeName(QDir(tree + "/bin").canonicalPath())))
        << version.constData();
}

TEST(DesktopProgramTest, InstallHonoursDestDir)
{
    QTemporaryDir stage;
    QProcess install;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of the absolute prefix, so /opt/quorvels-test becomes
    // <stage>/opt/quorvels-test. The variable is set for the child process only.
    e.insert("DESTDIR", stage.path());
    install.setProcessEnvironment(e);
    install.start(QStringLiteral(MP_CMAKE_COMMAND),
                  {"--install", QStringLiteral(MP_BUILD_DIR), "--prefix", "/opt/quorvels-test"});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().constData();
    // The real prefix must stay untouched; a file here would mean that the stage was bypassed.
    EXPECT_FALSE(QFileInfo::exists("/opt/quorvels-test"));
    const QString root = stage.path() + "/opt/quorvels-test";
    EXPECT_TRUE(QFileInfo(root + "/share/applications/quorvels.desktop").isFile());
    EXPECT_TRUE(QFileInfo(root + "/share/mime/packages/quorvels.xml").isFile());
    EXPECT_FALSE(QFileInfo::exists(root + "/share/mime/mime.cache"))
        << "a staged install leaves the database to the package";
    const QFileInfo link(root + "/bin/quorvels");
    ASSERT_TRUE(link.isSymLink());
    // canonicalFilePath() is empty when the target does not exist. A link written as an absolute
    // path into /opt/quorvels-test would dangle inside the stage and fail here, so the link has to
    // work relative to its own place.
    EXPECT_TRUE(QFileInfo(link.canonicalFilePath()).isExecutable()) << link.symLinkTarget().toStdString();
}
