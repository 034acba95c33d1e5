// A child saving one file in a loop is killed at random moments, a few
// hundred times per writer. After every kill the file must load as one
// complete generation (never older than before, never gone once written), no
// other file may sit under a final name, and at most one temporary item of
// the target may be left (and nothing in the system's temporary folder).
#include "savekill_writers.h"

#include "helper/helper_stalefiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <vector>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

const int kKills = 200;
// Kill moments after the child says it starts: a few of its writes long.
const int kLatestKillUs = 6000;

// Starts the child (with `tmp` as its TMPDIR) and returns its id once it is
// about to save, or -1.
pid_t StartChild(savekill::EWriter writer, const QString &folder, const QString &tmp, int generation)
{
    std::vector<QByteArray> env;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "TMPDIR=", 7) != 0)
            env.emplace_back(*e);
    env.push_back("TMPDIR=" + QFile::encodeName(tmp));
    std::vector<char *> envp;
    for (QByteArray &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const QByteArray w = QByteArray::number(int(writer));
    const QByteArray f = QFile::encodeName(folder);
    const QByteArray g = QByteArray::number(generation);
    char *argv[] = {const_cast<char *>(SAVEKILL_CHILD), const_cast<char *>(w.constData()),
                    const_cast<char *>(f.constData()), const_cast<char *>(g.constData()), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, SAVEKILL_CHILD, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        return -1;
    }
    pollfd p{fds[0], POLLIN, 0};
    char byte = 0;
    const bool ready = ::poll(&p, 1, 20000) == 1 && ::read(fds[0], &byte, 1) == 1 && byte == 'R';
    ::close(fds[0]);
    if (!ready) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

class SaveKill : public ::testing::TestWithParam<savekill::EWriter> {};

} // namespace

TEST_P(SaveKill, EveryKillLeavesOneCompleteFileAndOneTemporaryAtMost)
{
    const savekill::EWriter writer = GetParam();
    QTemporaryDir dir;
    QTemporaryDir tmp;
    ASSERT_TRUE(dir.isValid() && tmp.isValid());
    const QString folder = dir.path();
    savekill::Seed(writer, folder);
    const QString target = savekill::TargetPath(writer, folder);
    const QString targetName = QFileInfo(target).fileName();
    const QString prefix = Helper::TemporaryPrefix(target);

    std::mt19937 random(1234u + unsigned(writer));
    // The window of kill moments widens while no save completes, so a loaded machine (where one save
    // takes longer than the window) still sees saving go on; the moments stay random within it.
    int latestKillUs = kLatestKillUs;
    int killsWithoutProgress = 0;
    int generation = -1;
    int killsMidWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = StartChild(writer, folder, tmp.path(), generation + 1);
        ASSERT_GT(child, 0) << "the child did not start";
        ::usleep(useconds_t(std::uniform_int_distribution<int>(0, latestKillUs)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped saving by itself, kill " << kill;

        int temporaries = 0;
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : entries) {
            if (name.startsWith(prefix))
                ++temporaries;
            else
                ASSERT_EQ(name.toStdString(), targetName.toStdString()) << "a stray file after kill " << kill;
        }
        // Nothing is written to the temporary folder of the system.
        ASSERT_EQ(
            QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString(),
            "")
            << "after kill " << kill;
        ASSERT_LE(temporaries, 1) << entries.join(' ').toStdString() << " after kill " << kill;
        killsMidWrite += temporaries;

        if (!QFileInfo::exists(target)) {
            ASSERT_EQ(generation, -1) << "the file was lost at kill " << kill;
            if (++killsWithoutProgress >= 10 && latestKillUs < 64 * kLatestKillUs) {
                latestKillUs *= 2;
                killsWithoutProgress = 0;
            }
            continue;
        }
        QString why;
        const int loaded = savekill::LoadedGeneration(writer, folder, &why);
        ASSERT_GE(loaded, 0) << why.toStdString() << " after kill " << kill;
        ASSERT_GE(loaded, generation) << "an older file came back at kill " << kill;
        if (loaded > generation) {
            killsWithoutProgress = 0;
        } else if (++killsWithoutProgress >= 10 && latestKillUs < 64 * kLatestKillUs) {
            latestKillUs *= 2;
            killsWithoutProgress = 0;
        }
        generation = loaded;
    }
    // The kills did land while files were being written, and saving went on.
    EXPECT_GT(killsMidWrite, kKills / 10);
    EXPECT_GT(generation, 0);
}

namespace {
std::string WriterName(const ::testing::TestParamInfo<savekill::EWriter> &info)
{
    static const char *const names[] = {"Preset", "Statistic", "Options"};
    return names[info.param];
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Writers, SaveKill,
                         ::testing::Values(savekill::ePreset, savekill::eStatistic, savekill::eOptions), WriterName);
