#include "helper/helper_stalefiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

namespace {

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The id of a process that has ended (and was reaped).
qint64 EndedPid()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

QByteArray LockText(qint64 pid, const QString &host)
{
    return QByteArray::number(pid) + "\nquorvels\n" + host.toUtf8() + "\n";
}

} // namespace

TEST(StaleLockFiles, OnlyLocksWithoutALiveOwnerAreRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString host = QSysInfo::machineHostName();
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
    EXPECT_TRUE(next.tryLock(0)) << "the settings write would have to wait";
    EXPECT_FALSE(QLockFile(dir.filePath(QStringLiteral("held.ini.lock"))).tryLock(0));
}

TEST(StaleTemporaries, OnlyTemporariesOfEndedWritesOfThatTargetGo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("statistic.ini"));
    const QString prefix = dir.path() + QLatin1Char('/') + Helper::TemporaryPrefix(target);
    const QString ended = prefix + QString::number(EndedPid()) + QStringLiteral("-aB3dE9");
    const QString endedFolder = prefix + QString::number(EndedPid()) + QStringLiteral("-Qq0000");
    const QString mineDone = prefix + QString::number(::getpid()) + QStringLiteral("-xYz123");
    const QString mineBusy = prefix + QString::number(::getpid()) + QStringLiteral("-busy00");
    const QString otherTarget = dir.path() + QLatin1Char('/') +
                                Helper::TemporaryPrefix(dir.filePath(QStringLiteral("options.ini"))) +
                                QString::number(EndedPid()) + QStringLiteral("-aaaaaa");
    const QString userFile = dir.filePath(QStringLiteral(".statistic.ini.tmp-notes"));
    for (const QString &f : {ended, mineDone, mineBusy, otherTarget, userFile, target})
        WriteFile(f, "x");
    ASSERT_TRUE(QDir().mkpath(endedFolder + QStringLiteral("/inner")));
    WriteFile(endedFolder + QStringLiteral("/inner/1.ini.lock"), "");

    Helper::CTemporaryInUse busy(mineBusy);
    EXPECT_EQ(Helper::RemoveStaleTemporaries(target), 3);
    for (const QString &gone : {ended, endedFolder, mineDone})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    for (const QString &kept : {mineBusy, otherTarget, userFile, target})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    // The scratch names are of this form.
    EXPECT_TRUE(Helper::TemporaryTemplate(target).startsWith(prefix + QString::number(::getpid()) + QLatin1Char('-')));
}
