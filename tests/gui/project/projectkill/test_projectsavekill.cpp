// The window's project save stopped before each of its file-system steps in
// turn. A child process (this program again) builds a project with a
// picture, painted masks and undo points copied into the project, saves it,
// changes all three (the picture turned, other masks, one more undo point);
// then, for every step n, a copy of that child (a fork: the set-up is done
// once) saves the changed document over its own copy of the first save,
// while a shim loaded with LD_PRELOAD counts the file-system steps below
// that copy's folder and ends the process right before step n. After every
// such stop the project must open as the first save whole or as the second
// save whole.
#include "../projectsnapshot.h"
#include "../roomydisk.h"

#include "MP_calc.h"
#include "removetree.h"
#include "document/cimagewriter.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_painter.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "views/tavtimelinedockwidget.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <deque>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "tavmainwindow_testaccess.h"
#include "document/tavdocument.h"

using namespace ProjectSnapshot;

namespace {

constexpr const char *kFolderEnv = "PROJECTKILL_FOLDER";
constexpr const char *kStepEnv = "PROJECTKILL_STEP";
constexpr const char *kPictureEnv = "PROJECTKILL_PICTURE";
constexpr const char *kUndoEnv = "PROJECTKILL_UNDO";
constexpr const char *kCheckEnv = "PROJECTKILL_CHECK";
constexpr const char *kLastEnv = "PROJECTKILL_LAST";
constexpr const char *kShardEnv = "PROJECTKILL_SHARD";
// The steps are split into this many tests that run side by side: a shard
// takes the steps n with n % kShards == its index, each with a set-up of its
// own.
constexpr int kShards = 4;
constexpr int kKilled = 77;
constexpr qint64 kForkLimitMs = 120000;

// Starts this program as the child below with `env` set; returns its id.
pid_t StartSelf(const std::vector<std::pair<const char *, QByteArray>> &env, const QString &log)
{
    const QByteArray self = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const QByteArray out = QFile::encodeName(log.isEmpty() ? QStringLiteral("/dev/null") : log);
    const int null = ::open("/dev/null", O_WRONLY);
    const int err = ::open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, 1);
    dup2(err, 2);
    for (const auto &e : env)
        setenv(e.first, e.second.constData(), 1);
    execl(self.constData(), self.constData(), "--gtest_filter=ProjectSaveKillChild.SavesOverTheFirstSave",
          static_cast<char *>(nullptr));
    _exit(127);
}

// The child of the project save works in `folder` (step unused); the child
// of an undo point is stopped before `step`. Both with the shim loaded.
pid_t StartChild(const QString &folder, long step, const QString &picture, const QString &log, bool undoPoint = false,
                 int shard = 0)
{
    std::vector<std::pair<const char *, QByteArray>> env = {{"LD_PRELOAD", PROJECTKILL_SHIM},
                                                            {kFolderEnv, QFile::encodeName(folder)},
                                                            {kStepEnv, QByteArray::number(qlonglong(step))},
                                                            {kPictureEnv, QFile::encodeName(picture)},
                                                            {kShardEnv, QByteArray::number(shard)}};
    if (!log.isEmpty())
        env.push_back({"PROJECTKILL_LOG", "1"});
    if (undoPoint) {
        env.push_back({kUndoEnv, "1"});
        // A file written in place is cut short between its opening and its
        // writing: every write is a step of its own here.
        env.push_back({"PROJECTKILL_WRITES", "1"});
    }
    return StartSelf(env, log);
}

// A child that opens the stopped saves `first`, `first` + kShards, ... below
// `last` of `folder`, writes what each holds to `folder`/states/<first>, and
// removes them but `keep`.
pid_t StartChecker(const QString &folder, long first, long last, long keep)
{
    return StartSelf({{kFolderEnv, QFile::encodeName(folder)},
                      {kCheckEnv, QByteArray::number(qlonglong(first)) + "," + QByteArray::number(qlonglong(last))},
                      {kLastEnv, QByteArray::number(qlonglong(keep))}},
                     QString());
}

// The last step of `count` that `shard` takes.
long LastOfShard(long count, int shard)
{
    long last = -1;
    for (long n = shard; n < count; n += kShards)
        last = n;
    return last;
}

class ProjectSaveKill : public testing::TestWithParam<int> {};

QByteArray StateLine(long n, const SState &s)
{
    return QByteArray::number(qlonglong(n)) + "\t" + QByteArray::number(int(s.opened)) + "\t" + s.picture + "\t" +
           s.masks + "\t" + s.undo + "\n";
}

// How many stopped saves run at once.
int Parallel() { return std::max(2, std::min(8, QThread::idealThreadCount() / 2)); }

} // namespace

// The child of the project save: the document is built and saved once
// (`folder`/base, and `folder`/reference/old); changed, it is saved again by
// a fork over a copy of the first save, first not stopped (its steps are
// counted into `folder`/count/steps and the project is kept as
// `folder`/reference/new), then once for every step n of its shard, stopped before
// it in `folder`/k<n>/p. The forks' exit codes go to `folder`/codes.
// The child of an undo point: the writing of one undo point stopped before
// the step the parent names (-1: not stopped; the steps are counted).
TEST(ProjectSaveKillChild, SavesOverTheFirstSave)
{
    const QString folder = QString::fromLocal8Bit(qgetenv(kFolderEnv));
    if (folder.isEmpty())
        GTEST_SKIP() << "started by ProjectSaveKill.EveryStepLeavesTheOldOrTheNewProject";
    SRoomyDisk disk;
    if (qEnvironmentVariableIsSet(kCheckEnv)) {
        const QList<QByteArray> range = qgetenv(kCheckEnv).split(',');
        ASSERT_EQ(range.size(), 2);
        Answers answers;
        TavMainWindow window(-1, QString(), "Linux");
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        MP_UI_SetSaveTimeLineMode(1);
        QByteArray lines;
        // Each stopped save goes once it is read (a few MB each, hundreds of
        // them), except the last, which the test opens itself as well.
        const long last = qgetenv(kLastEnv).toLong();
        for (long n = range[0].toLong(); n < range[1].toLong(); n += kShards) {
            lines += StateLine(n, Open(window, folder + QString("/k%1/p/Haus.torvaleProject").arg(n)));
            if (n != last)
                Platform::RemoveTree(folder + QString("/k%1").arg(n));
        }
        WriteText(folder + "/states/" + range[0], lines);
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    }
    using ArmFn = void (*)(const char *, long);
    using DisarmFn = long (*)();
    const auto arm = reinterpret_cast<ArmFn>(dlsym(RTLD_DEFAULT, "projectkill_arm"));
    const auto disarm = reinterpret_cast<DisarmFn>(dlsym(RTLD_DEFAULT, "projectkill_disarm"));
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(disarm, nullptr);
    const bool undoPoint = qEnvironmentVariableIsSet(kUndoEnv);
    // A stopped child never removes its temporary home: the parent does.
    NoteHome(undoPoint ? QFileInfo(folder).absolutePath() : folder);

    Answers answers;
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    MP_UI_SetSaveTimeLineMode(1);
    TavMainWindowTestAccess::loadImage(window, QString::fromLocal8Bit(qgetenv(kPictureEnv)), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    PaintMasks(window, 2, 3, 1);
    if (undoPoint) {
        // Only the writing of one undo point is stopped.
        const QString undo = window.Document().UndoFolder(0);
        WriteText(QFileInfo(folder).absolutePath() + "/undofolder", QFile::encodeName(undo));
        arm(QFile::encodeName(QFileInfo(undo).absolutePath() + "/").constData(), qgetenv(kStepEnv).toLong());
        window.Document().SaveUndo();
        WriteText(QFileInfo(folder).absolutePath() + "/steps", QByteArray::number(qlonglong(disarm())));
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    }
    window.Document().SaveUndo();
    window.Document().SaveUndo();
    auto save = [&](const QString &path) {
        window.Parts().pSaveProjectAction->setEnabled(true);
        TavMainWindowTestAccess::m_sProjectPath(window) = path;
        return window.Document().saveProjectFile();
    };
    const QString base = folder + "/base";
    for (const QString &f : {base, folder + "/reference/old", folder + "/reference/new"})
        ASSERT_TRUE(QDir().mkpath(f));
    ASSERT_TRUE(save(base + "/Haus.torvaleProject"));
    ASSERT_TRUE(save(folder + "/reference/old/Haus.torvaleProject"));

    window.RotateLeft();
    PaintMasks(window, 3, 5, 2);
    window.Document().SaveUndo();

    // The second save in a fork of this process, over its own copy of the
    // first save; the log of the steps only from the counted one.
    const bool logSteps = qEnvironmentVariableIsSet("PROJECTKILL_LOG");
    auto start = [&](long step, const QString &at) -> pid_t {
        if (!QDir().mkpath(at) || !QFile::copy(base + "/Haus.torvaleProject", at + "/Haus.torvaleProject") ||
            !window.Document().copyDir(base + "/Haus.torvaledata", at + "/Haus.torvaledata", false))
            return -1;
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid != 0)
            return pid;
        if (step >= 0 || !logSteps)
            unsetenv("PROJECTKILL_LOG");
        arm(QFile::encodeName(at + "/").constData(), step);
        const bool saved = save(at + "/Haus.torvaleProject");
        const long steps = disarm();
        if (!saved)
            std::_Exit(2);
        if (step < 0) {
            if (!save(folder + "/reference/new/Haus.torvaleProject"))
                std::_Exit(3);
            WriteText(folder + "/count/steps", QByteArray::number(qlonglong(steps)));
        }
        std::fflush(stdout);
        std::fflush(stderr);
        // The document's teardown adds nothing the parent looks at.
        std::_Exit(0);
    };
    // A fork has none of this process's worker threads: one that ran the
    // library's kernels would wait for them for ever. A fork that has not
    // ended after two minutes is ended, and counts as failed.
    std::map<pid_t, std::pair<long, QElapsedTimer>> running;
    std::map<long, int> codes;
    auto reap = [&] {
        for (;;) {
            int status = 0;
            const pid_t pid = waitpid(-1, &status, WNOHANG);
            if (pid < 0)
                return false;
            const auto r = running.find(pid);
            if (r != running.end()) {
                codes[r->second.first] = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                running.erase(r);
                return true;
            }
            for (const auto &late : running)
                if (late.second.second.elapsed() > kForkLimitMs)
                    kill(late.first, SIGKILL);
            QThread::msleep(2);
        }
    };
    auto run = [&](long step, const QString &at) {
        const pid_t pid = start(step, at);
        if (pid > 0) {
            running[pid].first = step;
            running[pid].second.start();
        }
        return pid > 0;
    };
    ASSERT_TRUE(run(-1, folder + "/count/p"));
    ASSERT_TRUE(reap());
    ASSERT_EQ(codes[-1], 0);
    const long count = ReadText(folder + "/count/steps").toLong();
    ASSERT_GT(count, 10);
    const int shard = qgetenv(kShardEnv).toInt();
    for (long n = shard; n < count; n += kShards) {
        while (int(running.size()) >= Parallel())
            ASSERT_TRUE(reap());
        ASSERT_TRUE(run(n, folder + QString("/k%1/p").arg(n)));
    }
    while (!running.empty())
        ASSERT_TRUE(reap());
    QByteArray lines;
    for (const auto &c : codes)
        lines += QByteArray::number(qlonglong(c.first)) + " " + QByteArray::number(c.second) + "\n";
    WriteText(folder + "/codes", lines);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

TEST_P(ProjectSaveKill, EveryStepLeavesTheOldOrTheNewProject)
{
    SRoomyDisk disk;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a preloaded shim does not go with a sanitizer's runtime";
#endif
    QTemporaryDir dir(QDir::homePath() + "/projectkillXXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString picture = WritePicture(dir.path(), 96, 64);
    const QString reference = dir.path() + "/reference";

    // One child builds the document once; its forks count the steps, list
    // them, keep both projects whole, and stop before every step in turn.
    const QString log = dir.path() + "/steps.log";
    QElapsedTimer clock;
    clock.start();
    const int shard = GetParam();
    const int child = WaitFor(StartChild(dir.path(), -1, picture, log, false, shard));
    const qint64 savesMs = clock.elapsed();
    RemoveHome(dir.path());
    ASSERT_EQ(child, 0) << ReadText(log).right(3000).constData();
    const long count = ReadText(dir.path() + "/count/steps").toLong();
    ASSERT_GT(count, 10);
    QStringList names;
    for (long n = 0; n < count; ++n)
        names << QString();
    for (const QByteArray &line : ReadText(log).split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() >= 4 && parts[0] == "step" && parts[1].toLong() < count)
            names[int(parts[1].toLong())] = QString::fromLocal8Bit(parts[2] + " " + parts.mid(3).join(' '));
    }
    std::vector<int> codes(static_cast<std::size_t>(count), -1);
    for (const QByteArray &line : ReadText(dir.path() + "/codes").split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2 && parts[0].toLong() >= 0 && parts[0].toLong() < count)
            codes[std::size_t(parts[0].toLong())] = parts[1].toInt();
    }

    // The stopped saves are opened by several children at once.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/states"));
    std::vector<pid_t> checkers;
    const long last = LastOfShard(count, shard);
    const long slice = ((count + kShards - 1) / kShards + Parallel() - 1) / Parallel() * kShards;
    for (long first = shard; first < count; first += slice)
        checkers.push_back(StartChecker(dir.path(), first, std::min(count, first + slice), last));

    Answers answers;
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    MP_UI_SetSaveTimeLineMode(1);
    const SState oldState = Open(window, reference + "/old/Haus.torvaleProject");
    const SState newState = Open(window, reference + "/new/Haus.torvaleProject");
    ASSERT_TRUE(oldState.opened);
    ASSERT_TRUE(newState.opened);
    // Every part tells the two saves apart.
    ASSERT_NE(oldState.picture, newState.picture);
    ASSERT_NE(oldState.masks, newState.masks);
    ASSERT_NE(oldState.undo, newState.undo);
    ASSERT_EQ(Open(window, dir.path() + "/count/p/Haus.torvaleProject"), newState);
    // The copy every fork started from is the first save.
    ASSERT_EQ(Open(window, dir.path() + "/base/Haus.torvaleProject"), oldState);

    for (const pid_t checker : checkers)
        EXPECT_EQ(WaitFor(checker), 0);
    std::map<long, SState> states;
    for (const QString &file : QDir(dir.path() + "/states").entryList(QDir::Files))
        for (const QByteArray &line : ReadText(dir.path() + "/states/" + file).split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            if (parts.size() != 5)
                continue;
            SState &s = states[parts[0].toLong()];
            s.opened = parts[1] == "1";
            s.picture = parts[2];
            s.masks = parts[3];
            s.undo = parts[4];
        }
    // The children read the states as this process does.
    ASSERT_EQ(states.count(last), 1u);
    EXPECT_EQ(StateLine(last, states[last]),
              StateLine(last, Open(window, dir.path() + QString("/k%1/p/Haus.torvaleProject").arg(last))));

    int olds = 0, news = 0;
    for (long n = shard; n < count; n += kShards) {
        EXPECT_EQ(states.count(n), 1u) << "step " << n << " was not opened";
        const SState s = states[n];
        QString outcome;
        if (s == oldState) {
            outcome = "old";
            ++olds;
        } else if (s == newState) {
            outcome = "new";
            ++news;
        } else if (!s.opened) {
            outcome = "broken (does not open)";
        } else {
            auto part = [&](const QByteArray &value, const QByteArray &o, const QByteArray &w) {
                return QString(value == o ? "old" : value == w ? "new" : "neither");
            };
            outcome = "mixed: picture " + part(s.picture, oldState.picture, newState.picture) + ", masks " +
                      part(s.masks, oldState.masks, newState.masks) + ", undo copies " +
                      part(s.undo, oldState.undo, newState.undo);
        }
        std::printf("stop before step %3ld %-60s -> %s\n", n, qPrintable(names.value(int(n))), qPrintable(outcome));
        EXPECT_EQ(codes[std::size_t(n)], kKilled) << "step " << n;
        EXPECT_TRUE(outcome == "old" || outcome == "new")
            << "step " << n << " " << names.value(int(n)).toStdString() << ": " << outcome.toStdString();
    }
    std::printf("%ld steps: %d opened the old project, %d the new one (saves %.1f s, opening %.1f s)\n", count, olds,
                news, double(savesMs) / 1000, double(clock.elapsed() - savesMs) / 1000);
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
    window.ReleaseDocument();
}

// An undo point stopped before each step of its writing: its thumbnail is
// there whole or not at all, never cut short beside a complete point.
TEST_P(ProjectSaveKill, AnUndoPointsThumbnailIsWholeOrMissing)
{
    SRoomyDisk disk;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a preloaded shim does not go with a sanitizer's runtime";
#endif
    QTemporaryDir dir(QDir::homePath() + "/undokillXXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString picture = WritePicture(dir.path(), 96, 64);
    auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    };
    const QString counted = dir.path() + "/count/p";
    ASSERT_TRUE(QDir().mkpath(counted));
    const QString log = dir.path() + "/steps.log";
    ASSERT_EQ(WaitFor(StartChild(counted, -1, picture, log, true)), 0);
    QStringList names;
    for (const QString &line : read(log).split('\n'))
        if (line.startsWith("step "))
            names << line;
    const QString countedUndo = read(dir.path() + "/count/undofolder");
    EXPECT_EQ(QFileInfo(countedUndo + "/undo.dat").size(), 115200);
    RemoveHome(dir.path() + "/count");
    const long count = read(dir.path() + "/count/steps").toLong();
    ASSERT_GT(count, 5);
    int withThumbnail = 0;
    // A pool of stopped starts: a new one begins as soon as the oldest is
    // read, so the slowest of a batch holds up no other.
    std::deque<std::pair<long, pid_t>> running;
    auto finishOldest = [&] {
        const auto r = running.front();
        running.pop_front();
        const QString parent = dir.path() + QString("/k%1").arg(r.first);
        EXPECT_EQ(WaitFor(r.second), kKilled) << "step " << r.first;
        const QFileInfo thumbnail(read(parent + "/undofolder") + "/undo.dat");
        if (thumbnail.exists()) {
            ++withThumbnail;
            EXPECT_EQ(thumbnail.size(), 115200) << "stopped before " << names.value(int(r.first)).toStdString()
                                                << " (after " << names.value(int(r.first) - 1).toStdString() << ")";
        }
        RemoveHome(parent);
    };
    long stops = 0;
    for (long n = GetParam(); n < count; n += kShards, ++stops) {
        if (int(running.size()) >= Parallel())
            finishOldest();
        const QString folder = dir.path() + QString("/k%1/p").arg(n);
        ASSERT_TRUE(QDir().mkpath(folder));
        running.push_back({n, StartChild(folder, n, picture, QString(), true)});
    }
    while (!running.empty())
        finishOldest();
    EXPECT_GT(stops, withThumbnail); // the stops before its writing
}

INSTANTIATE_TEST_SUITE_P(Shard, ProjectSaveKill, testing::Range(0, kShards));

// A project of the earlier layout (painted masks, undo copies and the
// timeline in the data folder itself, beside the document's generation)
// opens whole; saved again, all of it moves into the one generation and
// nothing of the earlier layout is left in the data folder.
TEST(ProjectLayout, AProjectOfTheEarlierLayoutOpensAndIsSavedAsOneGeneration)
{
    QTemporaryDir dir(QDir::homePath() + "/layoutXXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString picture = WritePicture(dir.path(), 96, 64);
    const QString project = dir.path() + "/Haus.torvaleProject";
    const QString data = dir.path() + "/Haus.torvaledata";
    Answers answers;
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    MP_UI_SetSaveTimeLineMode(1);
    TavMainWindowTestAccess::loadImage(window, picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    PaintMasks(window, 2, 4, 3);
    window.Document().SaveUndo();
    window.Document().SaveUndo();
    window.Parts().pSaveProjectAction->setEnabled(true);
    TavMainWindowTestAccess::m_sProjectPath(window) = project;
    ASSERT_TRUE(window.Document().saveProjectFile());
    const SState saved = Open(window, project);
    ASSERT_TRUE(saved.opened);
    ASSERT_NE(saved.masks, QByteArray("none"));
    ASSERT_EQ(saved.undo.left(8), QByteArray("2 points"));

    // The same project as the earlier layout stores it.
    QString generation;
    {
        QSettings s(project, QSettings::IniFormat);
        generation = data + "/ExposureSeries." + s.value("ExposureSeries/Generation").toString();
        s.remove("ExposureSeries/GenerationHoldsAll");
    }
    for (const char *name : {"SelectivePainter", "temp0", "temp1", "timeline.ini"})
        ASSERT_TRUE(QDir().rename(generation + "/" + name, data + "/" + name)) << name;
    EXPECT_EQ(Open(window, project), saved);

    window.Parts().pSaveProjectAction->setEnabled(true);
    ASSERT_TRUE(window.Document().saveProjectFile());
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 1)
        << QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
    EXPECT_EQ(Open(window, project), saved);
    window.ReleaseDocument();
}
