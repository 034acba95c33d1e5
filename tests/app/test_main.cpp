// The program and the application object as separate processes: the
// installer call, a normal start with its log, the single-instance hand-over
// and the end of the program after a failing event handler.
#include "app_test_util.h"
#include "unfilled_files.h"

#include "exposure/pictureformats.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const char *const kAppData = "TORVALE Quorvels 2 Wendrils";

// A private HOME and runtime folder for the processes of one test.
struct Sandbox {
    QTemporaryDir home;
    QTemporaryDir runtime;
    Sandbox()
    {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString appData(const QString &file = QString()) const
    {
        return home.path() + "/.local/share/" + kAppData + "/" + file;
    }
    QProcessEnvironment env() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", home.path());
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            e.remove(name);
        e.insert("XDG_RUNTIME_DIR", runtime.path());
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("QUORVELS_FORCE_CPU", "1");
        e.insert("LANG", "C");
        e.remove("LC_ALL");
        return e;
    }
    void start(QProcess &p, const QString &program, const QStringList &args) const { start(p, program, args, env()); }
    void start(QProcess &p, const QString &program, const QStringList &args, const QProcessEnvironment &e) const
    {
        p.setProcessEnvironment(e);
        p.setWorkingDirectory(home.path());
        // A test process that is killed (a ctest time-out) takes its programs
        // with it instead of leaving them running.
        p.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        p.start(program, args);
    }
};

QString Program() { return QStringLiteral(QUORVELS_PROGRAM); }
QString Helper() { return QStringLiteral(APP_SHELL_HELPER); }

// Collects a running process's standard output while waiting for a text.
bool WaitForOutput(QProcess &p, QByteArray &out, const QByteArray &text, int timeoutMs)
{
    return WaitFor(
               [&] {
                   p.waitForReadyRead(20);
                   out += p.readAllStandardOutput();
                   return out.contains(text) || p.state() == QProcess::NotRunning;
               },
               timeoutMs) &&
           out.contains(text);
}

// Lines must appear in this order (other lines may stand between them).
void ExpectInOrder(const QByteArray &text, const std::vector<QByteArray> &lines)
{
    qsizetype from = 0;
    for (const QByteArray &line : lines) {
        const qsizetype at = text.indexOf(line, from);
        EXPECT_GE(at, 0) << "missing or out of order: " << line.constData() << "\n--- log ---\n" << text.constData();
        if (at < 0)
            return;
        from = at + line.size();
    }
}

} // namespace

TEST(ProgramProcessTest, InstallerCallWritesSettingsAndEndsQuietly)
{
    const struct {
        QStringList args;
        const char *locale;
    } cases[] = {
        {{"-InitializeAndExit", "-Lang_FR"}, "fr_FR"},
        {{"-InitializeAndExit", "-Lang_DE"}, "de_DE"},
        {{"-InitializeAndExit", "-Lang_EN"}, "en_GB"},
        {{"-InitializeAndExit", "-Lang_NL"}, nullptr},
        {{"-InitializeAndExit"}, nullptr},
    };
    for (const auto &c : cases) {
        const std::string what = c.args.join(' ').toStdString();
        Sandbox box;
        QProcess p;
        box.start(p, Program(), c.args);
        ASSERT_TRUE(p.waitForFinished(30000)) << what;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(p.exitCode(), 0) << what;

        QSettings plugin(box.appData("plugin.ini"), QSettings::IniFormat);
        EXPECT_EQ(plugin.value("ApplicationPath").toString(), QFileInfo(Program()).absolutePath()) << what;
        EXPECT_EQ(plugin.value("MaxImages").toInt(), 1) << what;
        if (c.locale) {
            QSettings language(box.appData("language.ini"), QSettings::IniFormat);
            EXPECT_EQ(language.value("locale").toString().toStdString(), c.locale) << what;
        } else {
            EXPECT_FALSE(QFile::exists(box.appData("language.ini"))) << what;
        }
        EXPECT_FALSE(QFile::exists(box.appData("startup.log"))) << what;

        QSettings version(box.home.path() + "/.local/share/Quorvels Series/" + kAppData + ".ini", QSettings::IniFormat);
        EXPECT_EQ(version.value("Path").toString(), QFileInfo(Program()).absolutePath());
        EXPECT_EQ(version.value("Application").toString(), QFileInfo(Program()).absoluteFilePath());
        EXPECT_EQ(version.value("Display_Name").toString(), "quorvels");
        EXPECT_EQ(version.value("Version_Family").toInt(), 11);
        EXPECT_EQ(version.value("Version_Version").toInt(), 1);
        EXPECT_EQ(version.value("Version_Build").toInt(), 2756);
    }
}

// An empty lock file next to a settings file (a run killed between creating
// the lock and writing its owner) is swept away at start-up: otherwise the
// first write of that settings file waits for the lock to age, about half a
// minute, before the program goes on.
// A photographer's start with a photo: standard output carries only the
// start-up's own lines after its log file ends; the kernel, process and
// stencil timings come only when asked for (MP_LOG); the start-up log keeps
// the start's own lines and timings.
TEST(ProgramProcessTest, NormalUsePrintsOnlyTheStartUpLinesUnlessTimingsAreAskedFor)
{
    Sandbox box;
    const QString photo = box.home.path() + "/photo.jpg";
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
    ASSERT_TRUE(picture.save(photo, "JPG"));

    // Starts the program with the photo and closes it (SIGTERM, the window's
    // own close path) once `until` is on its standard output and `more`
    // milliseconds have passed; returns what it wrote there.
    auto run = [&](const char *mpLog, const QByteArray &until, qint64 more) {
        QProcessEnvironment e = box.env();
        e.remove("MP_LOG");
        e.remove("QT_LOGGING_RULES");
        if (mpLog)
            e.insert("MP_LOG", mpLog);
        QProcess p;
        box.start(p, Program(), {photo}, e);
        QByteArray out;
        EXPECT_TRUE(WaitForOutput(p, out, until, 60000)) << out.constData() << p.readAllStandardError().constData();
        WaitFor(
            [&] {
                out += p.readAllStandardOutput();
                return false;
            },
            int(more));
        p.terminate();
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished(10000);
        }
        return out + p.readAllStandardOutput();
    };

    // Asked for, the timings of the photo's processing are there.
    QElapsedTimer clock;
    clock.start();
    const QByteArray timed = run("timing", " ms Process()\n", 0);
    const qint64 processed = clock.elapsed();
    EXPECT_TRUE(timed.contains(" ms Stencil-Paint()\n")) << timed.constData();
    EXPECT_TRUE(timed.contains("/CPU/komplett(")) << timed.constData();

    // Not asked for: the same start, given twice the time the photo took,
    // prints only the start-up's own line.
    const QByteArray quiet = run(nullptr, "Startup-Time: ", 2 * processed + 1000);
    const QList<QByteArray> lines = quiet.trimmed().split('\n');
    for (const QByteArray &line : lines)
        EXPECT_TRUE(line.startsWith("Startup-Time: "))
            << "a line that normal use does not print: " << line.constData() << "\n--- stdout ---\n"
            << quiet.constData();
    EXPECT_EQ(lines.size(), 1) << quiet.constData();
    // The log of the start keeps what the start did, its timings included.
    const QByteArray log = ReadFile(box.appData("startup.log"));
    EXPECT_TRUE(log.contains("Programm-ID: ")) << log.constData();
    EXPECT_TRUE(log.contains(" ms - createToolBars\n")) << log.constData();
    EXPECT_TRUE(log.contains("Starting...\n")) << log.constData();
}

TEST(ProgramProcessTest, StaleLockFileIsSweptAtStartUp)
{
    Sandbox box;
    ASSERT_TRUE(QDir().mkpath(box.appData()));
    const QString lock = box.appData("plugin.ini.lock");
    ASSERT_TRUE(WriteFile(lock, QByteArray()));
    ASSERT_TRUE(QFile::exists(lock));

    // The installer call writes plugin.ini and ends at once. Whether it
    // waited for the lock to age is not timed: the lock file itself tells,
    // since a start that kept it only writes after taking it over.
    QProcess p;
    box.start(p, Program(), {"-InitializeAndExit"});
    ASSERT_TRUE(p.waitForFinished(90000)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);

    EXPECT_FALSE(QFile::exists(lock)) << "the left-over lock file was not swept at start-up";
    QSettings plugin(box.appData("plugin.ini"), QSettings::IniFormat);
    EXPECT_EQ(plugin.value("MaxImages").toInt(), 1);
}

// The undo lock belongs to the running program: a normal quit gives it back,
// so the next start finds nothing to call stale; only a killed run leaves it,
// and the next start removes it with its warning.
TEST(ProgramProcessTest, UndoLockIsGivenBackAtANormalQuit)
{
    Sandbox box;
    const QString lock = box.appData("undo.lock");
    const QByteArray warning = "Stale lock file removed: \"" + lock.toUtf8() + "\"";
    auto quitAfterShow = [&](const char *what) {
        QProcessEnvironment e = box.env();
        e.insert("QUORVELS_QUIT_AFTER_SHOW", "1");
        QProcess p;
        box.start(p, Program(), {}, e);
        EXPECT_TRUE(p.waitForFinished(90000)) << what;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(p.exitCode(), 0) << what;
        return p.readAllStandardError();
    };
    for (const char *what : {"first start", "second start"}) {
        const QByteArray err = quitAfterShow(what);
        EXPECT_FALSE(err.contains("Stale lock file removed")) << what << "\n" << err.constData();
        EXPECT_FALSE(QFile::exists(lock)) << what << ": the lock outlived the program";
    }

    // The lock a killed run leaves: QLockFile's lines naming a process of
    // this host that has ended.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    ASSERT_TRUE(WriteFile(lock, QByteArray::number(qint64(gone)) + "\nquorvels\n" +
                                    QSysInfo::machineHostName().toUtf8() + "\n"));
    const QByteArray err = quitAfterShow("start after a kill");
    EXPECT_TRUE(err.contains(warning)) << err.constData();
    EXPECT_FALSE(QFile::exists(lock));
}

TEST(ProgramProcessTest, SecondStartHandsItsCommandLineToTheRunningProgram)
{
    Sandbox box;
    QProcess first;
    QByteArray firstOut;
    box.start(first, Program(), {});
    ASSERT_TRUE(WaitForOutput(first, firstOut, "Startup-Time: ", 60000)) << first.readAllStandardError().constData();

    // The normal start's log, in the order the start-up writes it.
    const QByteArray log = ReadFile(box.appData("startup.log"));
    ExpectInOrder(log,
                  {"Programm-ID: TORVALE_QUORVELS_2_1_", "Programm-Version: 2.23.2756", "Selected Locale: en_GB\n\n",
                   "Setting IdealThreadCount: ", "Checking availability of calculation methods",
                   "CPU -> possible maximum picture size: 89.4785 Megapixel", "siErrorFlag: -1", "OpenCL init failed",
                   "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)", "OpenCL initialisation finished", "Argc: 1 Argv: \n",
                   "Starting..."});
    EXPECT_FALSE(log.contains("Startup-Time")); // printed after the log ends
    EXPECT_TRUE(QFile::exists(box.appData("plugin.ini")));

    // The channel lives in a folder only this user can enter.
    const QString folder = box.runtime.path() + "/quorvels";
    struct stat st;
    ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, getuid());

    if (getuid() == 0) {
        // Another user cannot reach the channel.
        QStringList sockets = QDir(folder).entryList(QDir::System | QDir::Files);
        sockets.removeIf([](const QString &name) { return name.endsWith(".lock") || name.endsWith(".display"); });
        ASSERT_EQ(sockets.size(), 1);
        const QByteArray path = QFile::encodeName(folder + "/" + sockets.first());
        const pid_t pid = fork();
        if (pid == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::strncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path) - 1);
            _exit(connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0 ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another user could connect";
    }

    QProcess second;
    box.start(second, Program(), {"a", "b"});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    // Its terminal hears where the command line went (in English here).
    EXPECT_TRUE(second.readAllStandardError().contains("already running")) << "the hand-over is not silent";
    ExpectInOrder(second.readAllStandardOutput(),
                  {"Programm-ID: ", "Application already running: terminating", "SendMessage: a b"});
    EXPECT_TRUE(WaitForOutput(first, firstOut, "Message received: a b\n", 10000)) << firstOut.constData();

    // The running program's log is still its own: the hand-over did not
    // replace it.
    const QByteArray secondLog = ReadFile(box.appData("startup.log"));
    EXPECT_TRUE(secondLog.startsWith(log)) << secondLog.constData();
    EXPECT_FALSE(secondLog.contains("already running"));

    // A start without arguments hands over an empty message.
    QProcess third;
    box.start(third, Program(), {});
    ASSERT_TRUE(third.waitForFinished(30000));
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_TRUE(WaitForOutput(first, firstOut, "Message received: \n", 10000)) << firstOut.constData();

    // The first program dies without cleaning up: the next start takes over
    // the left-over channel instead of talking to nobody.
    first.kill();
    first.waitForFinished(10000);
    QProcess next;
    QByteArray nextOut;
    box.start(next, Program(), {});
    EXPECT_TRUE(WaitForOutput(next, nextOut, "Startup-Time: ", 60000)) << nextOut.constData();
    EXPECT_FALSE(ReadFile(box.appData("startup.log")).contains("already running"));
    next.kill();
    next.waitForFinished(10000);
}

namespace {

// A value in kB of a process's /proc status ("VmHWM:"); 0 once it has gone.
uint64_t StatusKbOf(qint64 pid, const char *key)
{
    const QByteArray status = ReadFile(QString("/proc/%1/status").arg(pid));
    const qsizetype at = status.indexOf(key);
    return at < 0 ? 0 : status.mid(at + qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toULongLong();
}

// The decoders the program runs now (a process it is still spawning shows
// the program's own memory until it becomes the decoder).
QList<qint64> DecodersOf(qint64 pid)
{
    QList<qint64> decoders;
    for (const QString &task : QDir(QString("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QByteArray &child : ReadFile(QString("/proc/%1/task/%2/children").arg(pid).arg(task)).split(' '))
            if (!child.trimmed().isEmpty() &&
                ReadFile(QString("/proc/%1/comm").arg(QString::fromLatin1(child.trimmed()))).trimmed() ==
                    "quorvels-decode")
                decoders << child.trimmed().toLongLong();
    return decoders;
}

double ChildrenCpuSeconds()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// One start of the program (with the file, where one is given), ended once
// its start-up log has the file's load or, without a file, once the
// start-up is over: the CPU time of the program and of the decoders it
// reaped, and its peak memory with that of its largest decoder, watched
// while it ran.
struct SStartCost {
    bool done = false, running = false;
    double cpuSeconds = 0;
    uint64_t peakMb = 0;
};

SStartCost StartWith(const Sandbox &box, const QString &file)
{
    SStartCost c;
    const double cpu0 = ChildrenCpuSeconds();
    QProcess p;
    box.start(p, Program(), file.isEmpty() ? QStringList() : QStringList{file});
    if (!p.waitForStarted(30000))
        return c;
    const qint64 pid = p.processId();
    // The loader's line of the file (written whether it loaded or refused).
    const QByteArray load = "ms Load: " + QFile::encodeName(file) + "\n";
    QByteArray out;
    uint64_t decodersKb = 0, ownKb = 0;
    c.done = WaitFor(
        [&] {
            for (qint64 decoder : DecodersOf(pid))
                decodersKb = std::max(decodersKb, StatusKbOf(decoder, "VmHWM:"));
            ownKb = std::max(ownKb, StatusKbOf(pid, "VmHWM:"));
            p.waitForReadyRead(2);
            out += p.readAllStandardOutput();
            p.readAllStandardError();
            return (file.isEmpty() ? out.contains("Startup-Time: ")
                                   : ReadFile(box.appData("startup.log")).contains(load)) ||
                   p.state() == QProcess::NotRunning;
        },
        120000);
    c.running = p.state() == QProcess::Running;
    ownKb = std::max(ownKb, StatusKbOf(pid, "VmHWM:"));
    p.terminate();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(10000);
    }
    c.cpuSeconds = ChildrenCpuSeconds() - cpu0;
    c.peakMb = (ownKb + decodersKb) / 1024;
    return c;
}

} // namespace

// The program started with a tiny file whose header states a picture of up
// to 268 megapixels that its data cannot fill: the file costs the program
// and its decoders under 2 s of CPU time beyond a start without a file, and
// the program and its largest decoder together hold under 300 MB.
TEST(ProgramProcessTest, TinyFilesStatingHugePicturesGivenAtTheStartCostLittle)
{
    Sandbox box;
    const SStartCost bare = StartWith(box, QString());
    ASSERT_TRUE(bare.done && bare.running);
    std::printf("%-28s %7.0f ms %5llu MB\n", "(no file)", bare.cpuSeconds * 1000,
                static_cast<unsigned long long>(bare.peakMb));
    for (const loadtest::SUnfilledFile &file : loadtest::UnfilledFiles()) {
        // A name the command line does not take (a GIF's) starts the
        // program as without a file: nothing of it is read.
        const QString suffix = "." + QFileInfo(QString::fromLatin1(file.name)).suffix().toLower();
        if (!PictureFormats::HandOverExtensions().contains(suffix))
            continue;
        const QString path = box.home.path() + "/" + QString::fromLatin1(file.name);
        ASSERT_TRUE(WriteFile(path, file.bytes));
        const SStartCost c = StartWith(box, path);
        std::printf("%-28s %7.0f ms %5llu MB\n", file.name, c.cpuSeconds * 1000,
                    static_cast<unsigned long long>(c.peakMb));
        EXPECT_TRUE(c.done) << file.name << ": no load of the file in the start-up log";
        EXPECT_TRUE(c.running) << file.name << ": the program ended";
        EXPECT_LT(c.cpuSeconds - bare.cpuSeconds, 2.0) << file.name;
        EXPECT_LT(c.peakMb, 300u) << file.name;
        QFile::remove(path);
    }
}

TEST(ApplicationProcessTest, FailingHandlerSavesRecoveryAndEndsWithFailure)
{
    const struct {
        const char *mode;
        const char *message;
    } cases[] = {
        {"crash", "Ein schwerwiegender Fehler ist aufgetreten"},
        {"crash-mem", "Ein schwerwiegender Speicherfehler ist aufgetreten"},
    };
    for (const auto &c : cases) {
        Sandbox box;
        const QString marker = box.home.filePath("recovery-path");
        QProcess p;
        box.start(p, Helper(), {c.mode, marker});
        ASSERT_TRUE(p.waitForFinished(60000)) << c.mode;
        const QByteArray err = p.readAllStandardError();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.mode;
        EXPECT_NE(p.exitCode(), 0) << c.mode;
        EXPECT_EQ(ReadFile(marker), QFile::encodeName(box.appData("Recover.torvaleProject"))) << c.mode;
        EXPECT_TRUE(err.contains("BOX: Client Version: V2.23.02756 (64-Bit)")) << err.constData();
        EXPECT_TRUE(err.contains(c.message)) << err.constData();
        EXPECT_TRUE(err.contains("Eine Projektdatei wurde gespeichert")) << err.constData();
    }
}

TEST(ApplicationProcessTest, BusyApplicationDropsInputButKeepsRunning)
{
    Sandbox box;
    QProcess p;
    box.start(p, Helper(), {"busy"});
    ASSERT_TRUE(p.waitForFinished(20000)) << "timers or queued calls were swallowed";
    EXPECT_EQ(p.exitCode(), 7) << p.readAllStandardError().constData();
}

// Started as the program starts, a process runs its heap on huge pages where
// the system hands them out on request, and gives the programs it starts the
// tunables it was started with and its name; a tunable of the user's own is
// left alone.
TEST(ApplicationProcessTest, TheHeapRunsOnHugePagesAndChildrenKeepTheirEnvironment)
{
    QFile mode("/sys/kernel/mm/transparent_hugepage/enabled");
    if (!mode.open(QIODevice::ReadOnly) || !mode.readAll().contains("[madvise]"))
        GTEST_SKIP() << "this system gives no huge pages on request";
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators take no glibc tunables";
#endif
    const struct {
        const char *tunables; // GLIBC_TUNABLES at the start, or null
        bool marked;          // the restart's marker already set, by someone else
        const char *huge;
    } cases[] = {
        {nullptr, false, "yes"},
        {"glibc.malloc.check=0", false, "yes"},
        {"glibc.malloc.hugetlb=0", false, "no"},
        {"glibc.malloc.check=0", true, "yes"},
    };
    for (const auto &c : cases) {
        Sandbox box;
        QProcessEnvironment env = box.env();
        env.remove("GLIBC_TUNABLES");
        env.remove("QUORVELS_LARGE_PAGES");
        if (c.tunables)
            env.insert("GLIBC_TUNABLES", c.tunables);
        if (c.marked)
            env.insert("QUORVELS_LARGE_PAGES", "1");
        QProcess p;
        box.start(p, Helper(), {"largepages"}, env);
        ASSERT_TRUE(p.waitForFinished(20000));
        const QByteArray out = p.readAllStandardOutput();
        EXPECT_EQ(p.exitCode(), 0) << out.constData();
        EXPECT_TRUE(out.contains(QByteArray("TUNABLES ") + (c.tunables ? c.tunables : "-") + "\n")) << out.constData();
        EXPECT_TRUE(out.contains(QByteArray("HUGEPAGES ") + c.huge + "\n")) << (c.tunables ? c.tunables : "-") << "\n"
                                                                            << out.constData();
        EXPECT_EQ(out.count("TUNABLES"), 1) << "written before the restart too:\n" << out.constData();
        // The process keeps its name in the process lists (at most 15 bytes).
        EXPECT_TRUE(out.contains("NAME " + QFileInfo(Helper()).fileName().left(15).toUtf8() + "\n")) << out.constData();
    }
}

// A connection that never delivers its message is closed by the running
// program after the idle time; the channel keeps serving the next start.
TEST(ApplicationProcessTest, SilentConnectionsAreClosed)
{
    Sandbox box;
    QProcess running;
    box.start(running, Helper(), {"idle"});
    QByteArray out;
    ASSERT_TRUE(WaitForOutput(running, out, "LISTENING ", 20000)) << out.constData();
    const qsizetype at = out.indexOf("LISTENING ") + 10;
    ASSERT_TRUE(WaitFor(
        [&] {
            running.waitForReadyRead(20);
            out += running.readAllStandardOutput();
            return out.indexOf('\n', at) > 0;
        },
        20000));
    const QString channel = QString::fromUtf8(out.mid(at, out.indexOf('\n', at) - at));

    QLocalSocket silent;
    silent.connectToServer(channel);
    ASSERT_TRUE(silent.waitForConnected(5000)) << silent.errorString().toStdString();
    EXPECT_TRUE(WaitFor([&] { return silent.state() == QLocalSocket::UnconnectedState; }, 20000))
        << "the idle connection stays open";

    QLocalSocket talking;
    talking.connectToServer(channel);
    ASSERT_TRUE(talking.waitForConnected(5000));
    const QByteArray body = "x.jpg";
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    talking.write(frame + body);
    ASSERT_TRUE(talking.waitForBytesWritten(5000));
    EXPECT_TRUE(WaitForOutput(running, out, "MESSAGE x.jpg\n", 20000)) << out.constData();
    running.kill();
    running.waitForFinished(10000);
}

TEST(ApplicationProcessTest, StartsAtTheSameMomentLeaveOneRunningProgram)
{
    // Several starts race for the channel; exactly one may become the
    // running program, the others must find it. The running one stays until
    // every start has answered, so a slow start cannot find it gone.
    for (int round = 0; round < 20; ++round) {
        Sandbox box;
        constexpr int kStarts = 8;
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < kStarts; ++i) {
            starts.push_back(std::make_unique<QProcess>());
            box.start(*starts.back(), Helper(), {"instance"});
        }
        int running = 0, second = 0;
        for (auto &p : starts) {
            // The answer line; trace lines of the program may come before it.
            QByteArray out;
            ASSERT_TRUE(WaitFor(
                [&] {
                    p->waitForReadyRead(20);
                    out += p->readAllStandardOutput();
                    return out.contains("RUNNING\n") || out.contains("SECOND\n") || p->state() == QProcess::NotRunning;
                },
                20000))
                << "round " << round;
            running += out.contains("RUNNING") ? 1 : 0;
            second += out.contains("SECOND") ? 1 : 0;
        }
        EXPECT_EQ(running, 1) << "round " << round;
        EXPECT_EQ(second, kStarts - 1) << "round " << round;
        for (auto &p : starts) {
            if (p->state() != QProcess::NotRunning)
                p->kill();
            p->waitForFinished(10000);
        }
    }
}
