/*
 * Checks how files left in a data folder by ended processes are told from those still in use, and
 * that clearing them never blocks on something that is no regular file. The tests build real file
 * system entries in temporary folders: FIFOs, sockets, links, lock files and scratch files. A
 * process id is the main evidence of ownership, so a forked and reaped child supplies an id
 * without a live process, and the test's own id stands for a live owner. Calls that could hang run
 * under an alarm that ends the whole program.
 */
#include "helper/helper_stalefiles.h"
#include "helper/helper_regularfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The file is flushed and closed when f goes out of scope, so callers can rely on the bytes being
// on disk. A failed ASSERT leaves only this helper, not the calling test.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The id of a process that has ended (and was reaped).
qint64 EndedPid()
{
    // The child leaves with _exit so that it neither flushes copied stdio buffers nor runs the
    // test program's exit handlers. It must also be waited for: an unreaped child still owns its
    // id and would look alive.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    // The system may hand this id out again later, so callers use it soon after.
    return pid;
}

// Imitates the text of a QLockFile: process id, a name and the host, one per line.
QByteArray LockText(qint64 pid, const QString &host)
{
    return QByteArray::number(pid) + "\nquorvels\n" + host.toUtf8() + "\n";
}

// A step that waits for ever ends the test program (bounded time) instead
// of the run's time limit.
struct SDeadline {
    // Relies on SIGALRM's default action, which ends the process. A process has one alarm, so a
    // nested deadline would replace the outer one, and the inner destructor would cancel both.
    explicit SDeadline(unsigned seconds) { alarm(seconds); }
    ~SDeadline() { alarm(0); }
};

// A socket bound at `path`, from inside its folder (a socket's path is short).
bool MakeSocket(const QString &path)
{
    // The working directory belongs to the whole process, so it is remembered here and restored at
    // the end.
    char here[4096];
    if (::getcwd(here, sizeof(here)) == nullptr ||
        ::chdir(QFile::encodeName(QFileInfo(path).absolutePath()).constData()) != 0)
        return false;
    // Only bind creates the entry in the folder. Closing the descriptor afterwards leaves that
    // entry behind, which is just what the tests need.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s",
                  QFile::encodeName(QFileInfo(path).fileName()).constData());
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    // The way back comes first in the expression, so it is taken even when bind has failed.
    return ::chdir(here) == 0 && bound;
}

// Each kind of thing that is no regular file, planted at a path.
struct SPlanted {
    const char *name;
    std::function<bool(const QString &path)> plant;
};

// The lambdas copy `outside` because they are called after this function has returned, when the
// caller's temporary string is gone.
std::vector<SPlanted> NotFiles(const QString &outside)
{
    return {
        {"FIFO", [](const QString &p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"socket", [](const QString &p) { return MakeSocket(p); }},
        {"link to /dev/zero", [](const QString &p) { return QFile::link("/dev/zero", p); }},
        {"link to a FIFO",
         [outside](const QString &p) {
             // Named after the link, so several links planted from different paths do not collide
             // on one FIFO.
             const QString fifo = outside + "/fifo-" + QFileInfo(p).fileName();
             return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, p);
         }},
        {"folder", [](const QString &p) { return QDir().mkpath(p); }},
        {"dangling link", [outside](const QString &p) { return QFile::link(outside + "/none", p); }},
    };
}

} // namespace

// The one open of a file found in a data folder: a regular file opens (and
// reads as blocking), anything else is refused at once, never waited on.
TEST(RegularFile, OnlyARegularFileOpensAndNothingElseIsWaitedOn)
{
    QTemporaryDir dir, outside;
    WriteFile(dir.filePath("plain"), "bytes");
    const int fd = Helper::OpenRegularFd(dir.filePath("plain"), O_RDONLY);
    ASSERT_GE(fd, 0);
    // The descriptor handed out must not keep O_NONBLOCK, or later reads would behave differently
    // from those of an ordinary open. FD_CLOEXEC keeps it from being inherited by programs started
    // with exec.
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    ::close(fd);
    QFile file;
    ASSERT_TRUE(Helper::OpenRegularFile(file, dir.filePath("plain")));
    EXPECT_EQ(file.readAll(), QByteArray("bytes"));
    EXPECT_LT(Helper::OpenRegularFd(dir.filePath("missing"), O_RDONLY), 0);
    for (const SPlanted &kind : NotFiles(outside.path())) {
        SCOPED_TRACE(kind.name);
        // The kind names contain spaces and slashes, and a slash would point into a subfolder:
        // "link to /dev/zero" becomes "k-link_to__dev_zero".
        const QString path = dir.filePath(QString("k-%1").arg(kind.name).replace(' ', '_').replace('/', '_'));
        ASSERT_TRUE(kind.plant(path));
        SDeadline deadline(20);
        // A plain read-only open of a FIFO waits until a writer appears, which is the hang the
        // deadline guards against. A folder, on the other hand, opens read-only without an error,
        // so the type has to be checked as well.
        EXPECT_LT(Helper::OpenRegularFd(path, O_RDONLY), 0);
        EXPECT_LT(Helper::OpenRegularFd(path, O_RDWR), 0);
        QFile none;
        EXPECT_FALSE(Helper::OpenRegularFile(none, path));
        EXPECT_FALSE(Helper::IsRegularFile(path));
    }
}

// What stands in a lock's place in a data folder (the sweep at start-up
// looks at every "*.lock" there) never holds the sweep and is left as it
// is: it is no lock of the program's.
TEST(StaleLockFiles, WhatIsNoRegularFileInALocksPlaceNeverHoldsTheSweep)
{
    QTemporaryDir dir, outside;
    WriteFile(outside.path() + "/keep.txt", "mine");
    const std::vector<SPlanted> kinds = NotFiles(outside.path());
    QStringList planted;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const QString path = dir.filePath(QString("k%1.lock").arg(i));
        ASSERT_TRUE(kinds[i].plant(path)) << kinds[i].name;
        planted << path;
    }
    const QString dead = dir.filePath("dead.lock");
    // The host must be this machine, since a process id says nothing about a process elsewhere.
    WriteFile(dead, LockText(EndedPid(), QSysInfo::machineHostName()));
    {
        SDeadline deadline(20);
        for (int i = 0; i < planted.size(); ++i)
            EXPECT_FALSE(Helper::RemoveStaleLockFile(planted[i])) << kinds[std::size_t(i)].name;
        // The sweep meets the planted entries and the real stale lock in one pass, so an entry it
        // cannot handle must not stop it from reaching the lock.
        Helper::RemoveStaleLockFiles(dir.path());
    }
    EXPECT_FALSE(QFileInfo::exists(dead)) << "a stale lock of the program's own still goes";
    // exists() follows links and is false for the dangling one, so isSymLink() is asked about the
    // link itself.
    for (int i = 0; i < planted.size(); ++i)
        EXPECT_TRUE(QFileInfo::exists(planted[i]) || QFileInfo(planted[i]).isSymLink()) << kinds[std::size_t(i)].name;
    EXPECT_TRUE(QFileInfo(outside.path() + "/keep.txt").isFile());
}

TEST(StaleLockFiles, OnlyLocksWithoutALiveOwnerAreRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString host = QSysInfo::machineHostName();
    // The flag gives both the expected return value and whether the file is gone. Text without a
    // readable owner counts as stale. A lock from another host stays, even with an ended id,
    // because its owner cannot be checked from here.
    const struct {
        const char *name;
        QByteArray text;
        bool stale;
    } cases[] = {
        {"empty", QByteArray(), true},
        {"garbled", QByteArray("\x01\x02 not a lock"), true},
        {"ended owner", LockText(EndedPid(), host), true},
        {"live owner", LockText(::getpid(), host), false},
        {"other host", LockText(EndedPid(), QStringLiteral("elsewhere.invalid")), false},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".ini.lock"));
        WriteFile(path, c.text);
        EXPECT_EQ(Helper::RemoveStaleLockFile(path), c.stale) << c.name;
        EXPECT_EQ(QFileInfo::exists(path), !c.stale) << c.name;
    }
}

TEST(StaleLockFiles, AHeldLockStaysAndTheSweepClearsTheWayForSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // This lock names the running test process and therefore has a live owner throughout the
    // sweep.
    QLockFile held(dir.filePath(QStringLiteral("held.ini.lock")));
    ASSERT_TRUE(held.tryLock(0));
    // An empty lock file, as a kill between its creation and its first
    // write leaves it: QLockFile alone would wait 30 s for it to age.
    WriteFile(dir.filePath(QStringLiteral("language.ini.lock")), QByteArray());
    WriteFile(dir.filePath(QStringLiteral("language.ini")), "[General]\nlocale=de_DE\n");

    Helper::RemoveStaleLockFiles(dir.path());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("held.ini.lock"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("language.ini.lock"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("language.ini"))));

    QLockFile next(dir.filePath(QStringLiteral("language.ini.lock")));
    // tryLock(0) does not wait, so success shows that the path is free at once.
    EXPECT_TRUE(next.tryLock(0)) << "the settings write would have to wait";
    EXPECT_FALSE(QLockFile(dir.filePath(QStringLiteral("held.ini.lock"))).tryLock(0));
}

TEST(StaleTemporaries, OnlyTemporariesOfEndedWritesOfThatTargetGo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("statistic.ini"));
    // A scratch name is this prefix, the writer's process id, a dash and a random ending. The
    // names below vary one part at a time.
    const QString prefix = dir.path() + QLatin1Char('/') + Helper::TemporaryPrefix(target);
    const QString ended = prefix + QString::number(EndedPid()) + QStringLiteral("-aB3dE9");
    const QString endedFolder = prefix + QString::number(EndedPid()) + QStringLiteral("-Qq0000");
    // A live process id alone does not protect a scratch file: for the own process, what counts is
    // whether the path is registered as in use.
    const QString mineDone = prefix + QString::number(::getpid()) + QStringLiteral("-xYz123");
    const QString mineBusy = prefix + QString::number(::getpid()) + QStringLiteral("-busy00");
    const QString otherTarget = dir.path() + QLatin1Char('/') +
                                Helper::TemporaryPrefix(dir.filePath(QStringLiteral("options.ini"))) +
                                QString::number(EndedPid()) + QStringLiteral("-aaaaaa");
    const QString userFile = dir.filePath(QStringLiteral(".statistic.ini.tmp-notes"));
    for (const QString &f : {ended, mineDone, mineBusy, otherTarget, userFile, target})
        WriteFile(f, "x");
    // The folder is given contents, so removing it has to work recursively.
    ASSERT_TRUE(QDir().mkpath(endedFolder + QStringLiteral("/inner")));
    WriteFile(endedFolder + QStringLiteral("/inner/1.ini.lock"), "");

    // Must stay in scope during the removal, as it marks mineBusy as a write still going on.
    Helper::CTemporaryInUse busy(mineBusy);
    // The three are ended, endedFolder and mineDone; a folder counts once, whatever it contains.
    EXPECT_EQ(Helper::RemoveStaleTemporaries(target), 3);
    for (const QString &gone : {ended, endedFolder, mineDone})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    for (const QString &kept : {mineBusy, otherTarget, userFile, target})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    // The scratch names are of this form.
    EXPECT_TRUE(Helper::TemporaryTemplate(target).startsWith(prefix + QString::number(::getpid()) + QLatin1Char('-')));
}
