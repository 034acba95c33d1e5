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
