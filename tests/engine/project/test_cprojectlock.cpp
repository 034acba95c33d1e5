// The project's one-writer lock and the start-of-save clean-up that relies
// on it.
#include "project/cprojectgeneration.h"
#include "project/cprojectlock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct SLockFolder : ::testing::Test {
    QTemporaryDir dir;
    QString data;
    QString lockFile;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        data = dir.filePath("Haus.torvaledata");
        lockFile = data + "/" + CProjectLock::kFileName;
    }
};

} // namespace

// A lock left by a writer that died (a killed save) is taken over; a lock
// file without a readable holder (killed between making and filling it) is
// taken over once it is plainly old; a live holder is named and keeps it.
TEST_F(SLockFolder, ADeadWritersLockIsTakenOverALiveOneNever)
{
    const pid_t pid = fork();
    if (pid == 0) {
        CProjectLock lock(data);
        _exit(lock.Acquire() == CProjectLock::eLocked ? 0 : 1); // never released
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(lockFile));
    {
        CProjectLock lock(data);
        EXPECT_EQ(lock.Acquire(), CProjectLock::eLocked);
        EXPECT_TRUE(CProjectLock::Holds(data));

        CProjectLock second(data);
        EXPECT_EQ(second.Acquire(), CProjectLock::eHeld);
        EXPECT_EQ(second.HolderProcess(), qint64(getpid()));
        EXPECT_FALSE(second.HolderHost().isEmpty());
        second.Release(true);
        EXPECT_TRUE(CProjectLock::Holds(data));
    }
    EXPECT_FALSE(CProjectLock::Holds(data));
    EXPECT_FALSE(QFile::exists(lockFile));

    QFile empty(lockFile);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    {
        CProjectLock fresh(data);
        EXPECT_EQ(fresh.Acquire(), CProjectLock::eHeld);
        EXPECT_EQ(fresh.HolderProcess(), 0);
        EXPECT_EQ(fresh.HolderApplication(), QStringLiteral("?"));
    }
    ASSERT_TRUE(empty.open(QIODevice::ReadWrite));
    ASSERT_TRUE(empty.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    empty.close();
    CProjectLock old(data);
    EXPECT_EQ(old.Acquire(), CProjectLock::eLocked);
}

// A first save makes the data folder with its lock; when it fails the
// folder goes again, but never one that was there before.
TEST_F(SLockFolder, AFolderTheLockMadeGoesAfterAFailedFirstSave)
{
    {
        CProjectLock lock(data);
        ASSERT_EQ(lock.Acquire(), CProjectLock::eLocked);
        ASSERT_TRUE(QDir().mkpath(data + "/ExposureSeries.1/SelectivePainter"));
        lock.Release(true);
    }
    EXPECT_FALSE(QFileInfo::exists(data));
    ASSERT_TRUE(QDir().mkpath(data));
    {
        CProjectLock lock(data);
        ASSERT_EQ(lock.Acquire(), CProjectLock::eLocked);
        lock.Release(true);
    }
    EXPECT_TRUE(QFileInfo(data).isDir());
    // A data folder that is a link or a file is refused.
    ASSERT_TRUE(QDir(data).removeRecursively());
    ASSERT_TRUE(QFile::link(dir.path(), data));
    CProjectLock link(data);
    EXPECT_EQ(link.Acquire(), CProjectLock::eFailed);
}

// The start of a save removes the generations the stored project does not
// name only while it holds the project's lock; without it another live
// writer may be filling one of them, and the new generation takes the next
// free number.
TEST_F(SLockFolder, OnlyTheLockHolderRemovesOtherGenerations)
{
    struct SCase {
        const char *name;
        bool locked;
        quint32 generation;
        bool othersLeft;
    };
    for (const SCase &c : {SCase{"without the lock", false, 4, true}, SCase{"under the lock", true, 2, false}}) {
        SCOPED_TRACE(c.name);
        QDir(data).removeRecursively();
        for (const char *g : {"ExposureSeries.1", "ExposureSeries.2", "ExposureSeries.3"})
            ASSERT_TRUE(QDir().mkpath(data + "/" + g + "/SelectivePainter"));
        CProjectLock lock(data);
        if (c.locked) {
            ASSERT_EQ(lock.Acquire(), CProjectLock::eLocked);
        }
        QSettings settings(dir.filePath("keys.ini"), QSettings::IniFormat);
        CProjectGeneration generation(settings, data, 1);
        ASSERT_TRUE(generation.IsValid());
        EXPECT_EQ(generation.Generation(), c.generation);
        EXPECT_EQ(settings.value(CProjectGeneration::kGenerationKey).toUInt(), c.generation);
        EXPECT_TRUE(QFileInfo(data + "/ExposureSeries.1/SelectivePainter").isDir());
        EXPECT_EQ(QFileInfo::exists(data + "/ExposureSeries.2/SelectivePainter"), c.othersLeft);
        EXPECT_EQ(QFileInfo::exists(data + "/ExposureSeries.3/SelectivePainter"), c.othersLeft);
    }
}

namespace {

// Runs `body` in a child and gives its exit code; a child that has not
// ended after `seconds` is killed and counts as hung (-1).
int InChild(const std::function<int()> &body, int seconds = 10)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    for (int waited = 0; waited < seconds * 100; ++waited) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

} // namespace

// What stands under the lock's name and is no lock file never makes a save
// wait or block: a FIFO, a link (to a FIFO, a folder, a file, or nowhere)
// and an empty folder are replaced by the lock, without touching what a link
// leads to; a folder with something in it is reported and kept.
TEST_F(SLockFolder, WhatIsNoLockFileIsReplacedOrReported)
{
    const QString outside = dir.filePath("outside");
    struct SCase {
        const char *name;
        std::function<void()> make;
        CProjectLock::EResult expected;
    };
    const SCase cases[] = {
        {"FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(lockFile).constData(), 0600), 0); }, CProjectLock::eLocked},
        {"link to a FIFO",
         [&] {
             ASSERT_EQ(mkfifo(QFile::encodeName(outside + "/fifo").constData(), 0600), 0);
             ASSERT_TRUE(QFile::link(outside + "/fifo", lockFile));
         },
         CProjectLock::eLocked},
        {"dangling link", [&] { ASSERT_TRUE(QFile::link(outside + "/none", lockFile)); }, CProjectLock::eLocked},
        {"link to a folder", [&] { ASSERT_TRUE(QFile::link(outside, lockFile)); }, CProjectLock::eLocked},
        {"link to a file",
         [&] {
             QFile f(outside + "/file");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("keep") == 4);
             f.close();
             ASSERT_TRUE(QFile::link(outside + "/file", lockFile));
         },
         CProjectLock::eLocked},
        {"empty folder", [&] { ASSERT_TRUE(QDir().mkpath(lockFile)); }, CProjectLock::eLocked},
        {"folder with contents",
         [&] {
             ASSERT_TRUE(QDir().mkpath(lockFile + "/inner"));
             QFile f(lockFile + "/inner/note.txt");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("keep") == 4);
         },
         CProjectLock::eNotALock},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(data).removeRecursively();
        QDir(outside).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(QDir().mkpath(outside));
        c.make();
        const QStringList outsideBefore =
            QDir(outside).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        const int code = InChild([&] {
            CProjectLock lock(data);
            const CProjectLock::EResult r = lock.Acquire();
            // The lock is a lock: a second writer finds it held.
            if (r == CProjectLock::eLocked) {
                if (!QFileInfo(lockFile).isFile() || QFileInfo(lockFile).isSymLink())
                    return 101;
                CProjectLock second(data);
                if (second.Acquire() != CProjectLock::eHeld)
                    return 100;
            }
            return int(r);
        });
        ASSERT_NE(code, -1) << "the lock waited";
        EXPECT_EQ(code, int(c.expected));
        // What a link led to is untouched.
        EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), outsideBefore);
        if (c.expected == CProjectLock::eNotALock) {
            EXPECT_TRUE(QFileInfo::exists(lockFile + "/inner/note.txt"));
        } else {
            CProjectLock next(data);
            EXPECT_EQ(next.Acquire(), CProjectLock::eLocked);
        }
        if (QFileInfo::exists(outside + "/file")) {
            QFile f(outside + "/file");
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("keep"));
        }
    }
}

// A lock naming another computer is reported as such, never taken over by
// Acquire; TakeOver (after the user said that computer saves no more) takes
// it, but only the lock the user was asked about.
TEST_F(SLockFolder, ALockOfAnotherComputerIsTakenOverOnlyWhenAsked)
{
    ASSERT_TRUE(QDir().mkpath(data));
    auto writeLock = [&](const QByteArray &pid) {
        QFile f(lockFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(pid + "\nTORVALE\nanderer-rechner.example\n");
    };
    writeLock("4242");
    {
        CProjectLock lock(data);
        EXPECT_EQ(lock.Acquire(), CProjectLock::eHeldElsewhere);
        EXPECT_EQ(lock.HolderHost(), QStringLiteral("anderer-rechner.example"));
        EXPECT_EQ(lock.HolderProcess(), 4242);
        EXPECT_FALSE(CProjectLock::Holds(data));
    }
    EXPECT_TRUE(QFileInfo::exists(lockFile)) << "asking removes nothing";
    {
        // The lock changed hands while the user was asked: not taken.
        CProjectLock lock(data);
        ASSERT_EQ(lock.Acquire(), CProjectLock::eHeldElsewhere);
        writeLock("4343");
        EXPECT_EQ(lock.TakeOver(), CProjectLock::eHeldElsewhere);
        EXPECT_EQ(lock.HolderProcess(), 4343);
        EXPECT_FALSE(CProjectLock::Holds(data));
        // Asked again about that one, it is taken.
        EXPECT_EQ(lock.TakeOver(), CProjectLock::eLocked);
        EXPECT_TRUE(CProjectLock::Holds(data));
        CProjectLock second(data);
        EXPECT_EQ(second.Acquire(), CProjectLock::eHeld);
        EXPECT_EQ(second.HolderProcess(), qint64(getpid()));
    }
    EXPECT_FALSE(QFileInfo::exists(lockFile));
}
