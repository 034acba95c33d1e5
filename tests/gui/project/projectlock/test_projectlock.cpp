// Two program windows (two processes of one user) that save one project at
// the same moment, over several rounds: each child builds its own state of
// the project (its own painted masks and undo point; from the second round
// on over the project the previous round stored), saves that state under a
// reference name of its own, waits until both children are ready, and then
// both save over the one project. Whatever the order, the stored project
// must open whole as one child's state, and a save that did not happen must
// have told its user who held the project.
#include "../projectsnapshot.h"

#include "MP_calc.h"
#include "services/tavprogressthread.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "tavmainwindow_testaccess.h"
#include "document/tavdocument.h"

using namespace ProjectSnapshot;

namespace {

constexpr const char *kRoundEnv = "PROJECTLOCK_ROUND"; // the round's folder
constexpr const char *kNameEnv = "PROJECTLOCK_NAME";   // "a" or "b"
constexpr const char *kSeedEnv = "PROJECTLOCK_SEED";   // of the child's masks
constexpr const char *kPictureEnv = "PROJECTLOCK_PICTURE";
constexpr const char *kProjectEnv = "PROJECTLOCK_PROJECT"; // the contested project
constexpr const char *kOpenEnv = "PROJECTLOCK_OPEN";       // start from the stored project
constexpr int kRounds = 6;

const QString kHeld = QStringLiteral("Ein anderes Programmfenster speichert es gerade");

bool WaitForFile(const QString &path, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(path)) {
        if (t.elapsed() > ms)
            return false;
        QThread::usleep(200);
    }
    return true;
}

pid_t StartChild(const QString &round, const QString &name, unsigned seed, const QString &picture,
                 const QString &project, bool open)
{
    const QByteArray self = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int null = ::open("/dev/null", O_WRONLY);
    const int err =
        ::open(QFile::encodeName(round + "/" + name + ".log").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, 1);
    dup2(err, 2);
    setenv(kRoundEnv, QFile::encodeName(round).constData(), 1);
    setenv(kNameEnv, QFile::encodeName(name).constData(), 1);
    setenv(kSeedEnv, QByteArray::number(seed).constData(), 1);
    setenv(kPictureEnv, QFile::encodeName(picture).constData(), 1);
    setenv(kProjectEnv, QFile::encodeName(project).constData(), 1);
    if (open)
        setenv(kOpenEnv, "1", 1);
    execl(self.constData(), self.constData(), "--gtest_filter=ProjectLockChild.SavesTheContestedProject",
          static_cast<char *>(nullptr));
    _exit(127);
}

} // namespace

// One window: its own state of the project, saved under its reference name,
// then over the contested project once the parent says go. It writes
// "saved" or the texts it was shown into <name>.result.
TEST(ProjectLockChild, SavesTheContestedProject)
{
    const QString round = QString::fromLocal8Bit(qgetenv(kRoundEnv));
    if (round.isEmpty())
        GTEST_SKIP() << "started by ProjectLock.TwoWindowsSavingOneProjectKeepItWhole";
    const QString name = QString::fromLocal8Bit(qgetenv(kNameEnv));
    const QString project = QString::fromLocal8Bit(qgetenv(kProjectEnv));
    const QString folder = round + "/" + name;
    ASSERT_TRUE(QDir().mkpath(folder + "/reference"));
    NoteHome(folder);

    Answers answers;
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    MP_UI_SetSaveTimeLineMode(1);
    if (qEnvironmentVariableIsSet(kOpenEnv))
        window.Document().openProject(project);
    else
        TavMainWindowTestAccess::loadImage(window, QString::fromLocal8Bit(qgetenv(kPictureEnv)), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_FALSE(window.Document().ExposureSeries()->GetExposures().isEmpty());
    PaintMasks(window, 1, 3, qgetenv(kSeedEnv).toUInt());
    window.Document().SaveUndo();
    auto save = [&](const QString &path) {
        window.Parts().pSaveProjectAction->setEnabled(true);
        TavMainWindowTestAccess::m_sProjectPath(window) = path;
        return window.Document().saveProjectFile();
    };
    ASSERT_TRUE(save(folder + "/reference/Haus.torvaleProject"));
    ASSERT_TRUE(answers.texts.isEmpty()) << answers.texts.join('\n').toStdString();

    WriteText(folder + ".ready", "1");
    ASSERT_TRUE(WaitForFile(round + "/go", 120000));
    const bool saved = save(project);
    WriteText(folder + ".result", saved ? QByteArray("saved") : answers.texts.join('\n').toUtf8());
    std::fflush(stderr);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

TEST(ProjectLock, TwoWindowsSavingOneProjectKeepItWhole)
{
    QTemporaryDir dir(QDir::homePath() + "/projectlockXXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString picture = WritePicture(dir.path(), 96, 64);
    const QString project = dir.path() + "/shared/Haus.torvaleProject";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/shared"));

    Answers answers;
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    MP_UI_SetSaveTimeLineMode(1);
    int told = 0;
    for (int r = 0; r < kRounds; ++r) {
        SCOPED_TRACE(r);
        const QString round = dir.path() + QString("/round%1").arg(r);
        ASSERT_TRUE(QDir().mkpath(round));
        const QStringList names = {"a", "b"};
        std::vector<pid_t> pids;
        for (int c = 0; c < 2; ++c)
            pids.push_back(StartChild(round, names[c], unsigned(10 * r + c + 1), picture, project, r > 0));
        bool ready = true;
        for (const QString &n : names)
            ready = WaitForFile(round + "/" + n + ".ready", 300000) && ready;
        WriteText(round + "/go", "1");
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(WaitFor(pids[std::size_t(c)]), 0)
                << names[c].toStdString() << ": " << ReadText(round + "/" + names[c] + ".log").right(2000).constData();
            RemoveHome(round + "/" + names[c]);
        }
        ASSERT_TRUE(ready);

        std::vector<SState> states;
        for (const QString &n : names)
            states.push_back(Open(window, round + "/" + n + "/reference/Haus.torvaleProject"));
        ASSERT_TRUE(states[0].opened);
        ASSERT_TRUE(states[1].opened);
        ASSERT_NE(states[0].masks, states[1].masks);
        const SState stored = Open(window, project);
        ASSERT_TRUE(stored.opened) << "the stored project no longer opens";

        int saved = 0;
        for (int c = 0; c < 2; ++c) {
            const QString result = QString::fromUtf8(ReadText(round + "/" + names[c] + ".result"));
            if (result == "saved") {
                ++saved;
                continue;
            }
            // Not saved: the child was told that the other one holds the
            // project, and by its process number.
            ++told;
            EXPECT_TRUE(result.contains(kHeld)) << names[c].toStdString() << ": " << result.toStdString();
            EXPECT_TRUE(result.contains(QString("Prozess %1,").arg(pids[std::size_t(1 - c)]))) << result.toStdString();
            EXPECT_EQ(stored, states[std::size_t(1 - c)]) << "the save that was carried out is what is stored";
        }
        EXPECT_GE(saved, 1);
        EXPECT_TRUE(stored == states[0] || stored == states[1])
            << "stored masks " << stored.masks.constData() << ", undo " << stored.undo.constData();
        // Nothing but the committed generation is left in the data folder.
        EXPECT_EQ(QDir(dir.path() + "/shared/Haus.torvaledata")
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .size(),
                  1);
    }
    std::printf("%d of %d rounds: one save told that the other window held the project\n", told, kRounds);
    EXPECT_GT(told, 0);
    window.ReleaseDocument();
}
