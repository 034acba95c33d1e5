// The window's project save stopped before each of its file-system steps in
// turn. A child process (this program again) builds a project with a
// picture, painted masks and undo points copied into the project, saves it,
// changes all three (the picture turned, other masks, one more undo point)
// and saves it again over the first; a shim loaded with LD_PRELOAD counts the
// file-system steps below the project's folder during that second save and
// ends the child right before step n. After every such stop the project must
// open as the first save whole or as the second save whole.
#include "mainwindow/tavmainwindow.h"

#include "MP_calc.h"
#include "document/cimagewriter.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_painter.h"
#include "mainwindow/tavmessagebox.h"
#include "mainwindow/tavprogressthread.h"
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

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

constexpr const char *kFolderEnv = "PROJECTKILL_FOLDER";
constexpr const char *kStepEnv = "PROJECTKILL_STEP";
constexpr const char *kPictureEnv = "PROJECTKILL_PICTURE";
constexpr const char *kReferenceEnv = "PROJECTKILL_REFERENCE";
constexpr const char *kUndoEnv = "PROJECTKILL_UNDO";
constexpr int kKilled = 77;

QString WritePicture(const QString &folder, int w, int h)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)((x * 300 + y * 170 + c * 9000) & 0xffff);
    const QString path = folder + "/bild.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

void WriteText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
}

// Answers every message box with yes and no save question with yes.
struct Answers {
    Answers()
    {
        previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return true; });
        TavMainWindow::s_SaveQuestion = [] { return 0; };
    }
    ~Answers()
    {
        TavMessageBox::SetAnswerHook(previous);
        TavMainWindow::s_SaveQuestion = nullptr;
    }
    TavMessageBox::AnswerHook previous;
};

// Paints standard masks `first`..`last` with a pattern of `seed`.
void PaintMasks(TavMainWindow &window, unsigned first, unsigned last, unsigned seed)
{
    CSelectivePainter *painter = window.SelectivePainter();
    const CExposure *e = window.ExposureSeries()->GetExposures()[0];
    painter->MaskContainer()->tCreateMasks(Helper::CSize(int(e->m_uiWidth), int(e->m_uiHeight)));
    for (unsigned i = first; i <= last; ++i) {
        CSePa_MaskBuffer *m =
            painter->MaskContainer()->AccessMaskBuffer(CSePa_MaskDescription(CSePa_MaskDescription::eTypeStandard, i));
        ASSERT_NE(m, nullptr);
        for (uint64_t p = 0; p < m->PixelValues(); ++p)
            m->GetData()[p] = static_cast<unsigned short>(seed * 7919u + i * 131u + p * 977u);
        m->Param().bOccupied = m->Param().bActive = true;
    }
    painter->Painter()->PrepareData(false);
}

// What an opened project holds, part by part.
struct SState {
    bool opened = false;
    QByteArray picture, masks, undo;
    bool operator==(const SState &o) const
    {
        return opened == o.opened && picture == o.picture && masks == o.masks && undo == o.undo;
    }
};

QByteArray Hash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
}

// Every file of an undo folder by name; the contents of all but the time
// stamps (and the small key files, which name paths and times) count.
QByteArray UndoFolderSignature(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        QFile f(path);
        QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
        if (name.endsWith(".ini") || name.endsWith(".torvaleProject"))
            bytes = QByteArray::number(bytes.isEmpty());
        files[name] = bytes;
    }
    QByteArray all;
    for (const auto &f : files)
        all += f.first.toUtf8() + ":" + Hash(f.second) + ";";
    return all;
}

SState Open(TavMainWindow &window, const QString &project)
{
    QDir(TavTimelineDockWidget::UndoRoot()).removeRecursively();
    window.openProject(project);
    SState s;
    s.opened = window.ExposureSeries() != nullptr && !window.ExposureSeries()->GetExposures().isEmpty();
    if (!s.opened)
        return s;
    const CExposure *e = window.ExposureSeries()->GetExposures()[0];
    s.picture = QByteArray::number(e->m_uiWidth) + "x" + QByteArray::number(e->m_uiHeight) + " " +
                Hash(QByteArray(reinterpret_cast<const char *>(e->m_pusBuffer),
                                int(std::size_t(e->m_uiWidth) * e->m_uiHeight * 6)));
    QByteArray masks;
    const CSePa_MaskContainer *container = window.SelectivePainter()->MaskContainer();
    for (unsigned i = 1; i <= 8; ++i) {
        const CSePa_MaskBuffer *m =
            container->AccessMaskBuffer(CSePa_MaskDescription(CSePa_MaskDescription::eTypeStandard, i));
        if (m == nullptr || !m->Param().bOccupied || !m->HasPixels())
            continue;
        masks += QByteArray::number(i) + ":" +
                 Hash(QByteArray(reinterpret_cast<const char *>(m->GetData()), int(m->PixelValues() * 2))) + " ";
    }
    s.masks = masks.isEmpty() ? QByteArray("none") : masks;
    s.undo = QByteArray::number(window.UndoLevel() + 1) + " points ";
    for (int i = 0; i <= window.UndoLevel(); ++i)
        s.undo += Hash(UndoFolderSignature(TavTimelineDockWidget::UndoFolder(i))) + " ";
    return s;
}

// Starts this program as the child below with the shim loaded; returns its id.
pid_t StartChild(const QString &folder, long step, const QString &picture, const QString &reference, const QString &log,
                 bool undoPoint = false)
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
    setenv("LD_PRELOAD", PROJECTKILL_SHIM, 1);
    setenv(kFolderEnv, QFile::encodeName(folder).constData(), 1);
    setenv(kStepEnv, QByteArray::number(qlonglong(step)).constData(), 1);
    setenv(kPictureEnv, QFile::encodeName(picture).constData(), 1);
    if (!reference.isEmpty())
        setenv(kReferenceEnv, QFile::encodeName(reference).constData(), 1);
    if (!log.isEmpty())
        setenv("PROJECTKILL_LOG", "1", 1);
    if (undoPoint) {
        setenv(kUndoEnv, "1", 1);
        // A file written in place is cut short between its opening and its
        // writing: every write is a step of its own here.
        setenv("PROJECTKILL_WRITES", "1", 1);
    }
    execl(self.constData(), self.constData(), "--gtest_filter=ProjectSaveKillChild.SavesOverTheFirstSave",
          static_cast<char *>(nullptr));
    _exit(127);
}

int WaitFor(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The temporary home a child named in `folder`.
void RemoveHome(const QString &folder)
{
    QFile f(folder + "/home");
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QString home = QString::fromLocal8Bit(f.readAll());
    if (home.startsWith("/tmp/mp_test_home_"))
        QDir(home).removeRecursively();
}

} // namespace

// The child: two saves of the window, the second stopped before the step the
// parent names (-1: not stopped; the number of steps is written instead).
TEST(ProjectSaveKillChild, SavesOverTheFirstSave)
{
    const QString folder = QString::fromLocal8Bit(qgetenv(kFolderEnv));
    if (folder.isEmpty())
        GTEST_SKIP() << "started by ProjectSaveKill.EveryStepLeavesTheOldOrTheNewProject";
    using ArmFn = void (*)(const char *, long);
    using DisarmFn = long (*)();
    const auto arm = reinterpret_cast<ArmFn>(dlsym(RTLD_DEFAULT, "projectkill_arm"));
    const auto disarm = reinterpret_cast<DisarmFn>(dlsym(RTLD_DEFAULT, "projectkill_disarm"));
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(disarm, nullptr);
    const long step = qgetenv(kStepEnv).toLong();
    const QString reference = QString::fromLocal8Bit(qgetenv(kReferenceEnv));
    const QString project = folder + "/Haus.torvaleProject";
    // A stopped child never removes its temporary home: the parent does.
    WriteText(QFileInfo(folder).absolutePath() + "/home", qgetenv("HOME"));

    Answers answers;
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    MP_UI_SetSaveTimeLineMode(1);
    window.loadImage(QString::fromLocal8Bit(qgetenv(kPictureEnv)), true);
    ASSERT_NE(window.ExposureSeries(), nullptr);
    PaintMasks(window, 2, 3, 1);
    if (qEnvironmentVariableIsSet(kUndoEnv)) {
        // Only the writing of one undo point is stopped.
        const QString undo = TavTimelineDockWidget::UndoFolder(0);
        WriteText(QFileInfo(folder).absolutePath() + "/undofolder", QFile::encodeName(undo));
        arm(QFile::encodeName(QFileInfo(undo).absolutePath() + "/").constData(), step);
        window.SaveUndo();
        WriteText(QFileInfo(folder).absolutePath() + "/steps", QByteArray::number(qlonglong(disarm())));
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    }
    window.SaveUndo();
    window.SaveUndo();
    auto save = [&](const QString &path) {
        window.SaveProjectAction()->setEnabled(true);
        TavMainWindowTestAccess::m_sProjectPath(window) = path;
        return window.saveProjectFile();
    };
    ASSERT_TRUE(save(project));
    if (!reference.isEmpty()) {
        ASSERT_TRUE(save(reference + "/old/Haus.torvaleProject"));
    }

    window.RotateLeft();
    PaintMasks(window, 3, 5, 2);
    window.SaveUndo();
    arm(QFile::encodeName(folder + "/").constData(), step);
    const bool saved = save(project);
    const long steps = disarm();
    ASSERT_TRUE(saved);
    if (!reference.isEmpty()) {
        ASSERT_TRUE(save(reference + "/new/Haus.torvaleProject"));
    }
    WriteText(QFileInfo(folder).absolutePath() + "/steps", QByteArray::number(qlonglong(steps)));
    std::fflush(stdout);
    std::fflush(stderr);
    // The document's teardown adds nothing the parent looks at.
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

TEST(ProjectSaveKill, EveryStepLeavesTheOldOrTheNewProject)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a preloaded shim does not go with a sanitizer's runtime";
#endif
    QTemporaryDir dir(QDir::homePath() + "/projectkillXXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString picture = WritePicture(dir.path(), 96, 64);

    // One save to count the steps, list them, and keep both projects whole.
    const QString counted = dir.path() + "/count/p";
    const QString reference = dir.path() + "/reference";
    for (const QString &f : {counted, reference + "/old", reference + "/new"})
        ASSERT_TRUE(QDir().mkpath(f));
    const QString log = dir.path() + "/steps.log";
    ASSERT_EQ(WaitFor(StartChild(counted, -1, picture, reference, log)), 0);
    RemoveHome(QFileInfo(counted).absolutePath());
    QFile steps(dir.path() + "/count/steps");
    ASSERT_TRUE(steps.open(QIODevice::ReadOnly));
    const long count = steps.readAll().toLong();
    ASSERT_GT(count, 10);
    QStringList names;
    for (long n = 0; n < count; ++n)
        names << QString();
    {
        QFile l(log);
        ASSERT_TRUE(l.open(QIODevice::ReadOnly));
        for (const QByteArray &line : l.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() >= 4 && parts[0] == "step" && parts[1].toLong() < count)
                names[int(parts[1].toLong())] = QString::fromLocal8Bit(parts[2] + " " + parts.mid(3).join(' '));
        }
    }

    // Every step in turn, four children at a time.
    std::vector<QString> folders(static_cast<std::size_t>(count));
    std::vector<int> codes(static_cast<std::size_t>(count), -1);
    for (long first = 0; first < count; first += 4) {
        std::vector<std::pair<long, pid_t>> running;
        for (long n = first; n < std::min(count, first + 4); ++n) {
            folders[std::size_t(n)] = dir.path() + QString("/k%1/p").arg(n);
            ASSERT_TRUE(QDir().mkpath(folders[std::size_t(n)]));
            running.push_back({n, StartChild(folders[std::size_t(n)], n, picture, QString(), QString())});
        }
        for (const auto &r : running) {
            codes[std::size_t(r.first)] = WaitFor(r.second);
            RemoveHome(QFileInfo(folders[std::size_t(r.first)]).absolutePath());
        }
    }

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
    ASSERT_EQ(Open(window, counted + "/Haus.torvaleProject"), newState);

    int olds = 0, news = 0;
    for (long n = 0; n < count; ++n) {
        const SState s = Open(window, folders[std::size_t(n)] + "/Haus.torvaleProject");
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
    std::printf("%ld steps: %d opened the old project, %d the new one\n", count, olds, news);
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
    window.ReleaseDocument();
}

// An undo point stopped before each step of its writing: its thumbnail is
// there whole or not at all, never cut short beside a complete point.
TEST(ProjectSaveKill, AnUndoPointsThumbnailIsWholeOrMissing)
{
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
    ASSERT_EQ(WaitFor(StartChild(counted, -1, picture, QString(), log, true)), 0);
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
    for (long first = 0; first < count; first += 4) {
        std::vector<std::pair<long, pid_t>> running;
        for (long n = first; n < std::min(count, first + 4); ++n) {
            const QString folder = dir.path() + QString("/k%1/p").arg(n);
            ASSERT_TRUE(QDir().mkpath(folder));
            running.push_back({n, StartChild(folder, n, picture, QString(), QString(), true)});
        }
        for (const auto &r : running) {
            const QString parent = dir.path() + QString("/k%1").arg(r.first);
            EXPECT_EQ(WaitFor(r.second), kKilled) << "step " << r.first;
            const QFileInfo thumbnail(read(parent + "/undofolder") + "/undo.dat");
            if (thumbnail.exists()) {
                ++withThumbnail;
                EXPECT_EQ(thumbnail.size(), 115200) << "stopped before " << names.value(int(r.first)).toStdString()
                                                    << " (after " << names.value(int(r.first) - 1).toStdString() << ")";
            }
            RemoveHome(parent);
        }
    }
    EXPECT_GT(count, withThumbnail); // the stops before its writing
}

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
    window.loadImage(picture, true);
    ASSERT_NE(window.ExposureSeries(), nullptr);
    PaintMasks(window, 2, 4, 3);
    window.SaveUndo();
    window.SaveUndo();
    window.SaveProjectAction()->setEnabled(true);
    TavMainWindowTestAccess::m_sProjectPath(window) = project;
    ASSERT_TRUE(window.saveProjectFile());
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

    window.SaveProjectAction()->setEnabled(true);
    ASSERT_TRUE(window.saveProjectFile());
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 1)
        << QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
    EXPECT_EQ(Open(window, project), saved);
    window.ReleaseDocument();
}
