// Nothing found in the program's data folder can stop the window: a FIFO, a
// socket, a device (by a link), a folder or a dangling link in the place of
// any file the window reads there (its settings files, the history's index,
// a lock in the undo stores) is never opened for its data, so the window
// starts, opens a picture, makes undo points and goes back to them.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "MP_calc.h"
#include "appdata.h"
#include "document/cundostore.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"

#include "tiff16_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "tavmainwindow_testaccess.h"

namespace {

// A step that waits for ever ends the test program (bounded time) instead
// of the run's time limit.
struct SDeadline {
    explicit SDeadline(unsigned seconds) { alarm(seconds); }
    ~SDeadline() { alarm(0); }
};

bool MakeSocket(const QString &path)
{
    char here[4096];
    if (::getcwd(here, sizeof(here)) == nullptr ||
        ::chdir(QFile::encodeName(QFileInfo(path).absolutePath()).constData()) != 0)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s",
                  QFile::encodeName(QFileInfo(path).fileName()).constData());
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return ::chdir(here) == 0 && bound;
}

// The files the window reads in the data folder, by their names there.
const char *const kFiles[] = {
    "options.ini",          "language.ini",       "kernel.ini",
    "window.ini",           "stylecode.ini",      "shortcuts.ini",
    "panorama.ini",         "lastsaveformat.ini", "lastfilefilter.ini",
    "selectedexternal.ini", "collapsibles.ini",   "welcome.ini",
    "statistic.ini",        "starttime.ini",      "spline.ini",
    "rawdev.ini",           "optimizer.ini",      "oem.ini",
    "plugin.ini",           "temp.ini",           "History/index.ini",
    "History/1.ini",        "quorvels.lock",
};

} // namespace

TEST(DataFolderFiles, NothingInTheDataFolderStopsTheWindow)
{
    QTemporaryDir dir, outside;
    const QString picture = mptest::WriteTiff16(dir.path() + "/bild.tiff", 64, 48, [](int x, int y, int c) {
        return (unsigned short)((x * 900 + y * 500 + c * 7000) & 0xffff);
    });
    const QString fifo = outside.path() + "/fifo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString data = Platform::AppDataFolder();
    const struct {
        const char *name;
        std::function<bool(const QString &path)> plant;
    } kinds[] = {
        {"FIFO", [](const QString &p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"socket", [](const QString &p) { return MakeSocket(p); }},
        {"link to /dev/zero", [](const QString &p) { return QFile::link("/dev/zero", p); }},
        {"link to a FIFO", [&](const QString &p) { return QFile::link(fifo, p); }},
        {"folder", [](const QString &p) { return QDir().mkpath(p + "/inner"); }},
        {"dangling link", [&](const QString &p) { return QFile::link(outside.path() + "/none", p); }},
    };
    TavMessageBox::AnswerHook previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return 1; });
    TavDocument::s_SaveQuestion = [] { return 1; };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(QDir(data).removeRecursively() || !QFileInfo::exists(data));
        ASSERT_TRUE(QDir().mkpath(data + "History"));
        for (const char *file : kFiles)
            ASSERT_TRUE(kind.plant(data + QLatin1String(file))) << file;
        // A store of an ended run whose lock is no file.
        const QString store = CUndoStore::Parent() + "store-gone01";
        ASSERT_TRUE(QDir().mkpath(store + "/temp0"));
        ASSERT_TRUE(kind.plant(store + "/store.lock"));
        const struct timeval old[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(store).constData(), old), 0);

        SDeadline deadline(60);
        TavMainWindow window(-1, QString(), "Linux");
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        for (int i = 0; i < 2; ++i) {
            window.RotateLeft();
            window.Document().SaveUndo();
        }
        EXPECT_EQ(window.Document().UndoLevel(), 1);
        window.Document().getUndo();
        EXPECT_EQ(window.Document().UndoLevel(), 0);
        window.ReleaseDocument();
    }
    TavDocument::s_SaveQuestion = nullptr;
    TavMessageBox::SetAnswerHook(previous);
    QDir(data).removeRecursively();
    EXPECT_TRUE(QFileInfo::exists(fifo));
}
