// The undo points a stored project carries, through the real window's open
// and save: they all come back and go into the next save, whatever the free
// space says (the clean-up asks first), whatever a broken point beside them
// is (every intact one is kept, and the user learns why one was left out),
// and whatever another document of the same user does with its own points.
#include "../projectsnapshot.h"

#include "MP_calc.h"
#include "options/tavoptionswindow.h"
#include "project/cprojectgeneration.h"
#include "project/cprojectpaths.h"
#include "removetree.h"
#include "services/tavprogressthread.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "tavmainwindow_testaccess.h"

using namespace ProjectSnapshot;

namespace {

const QString kCleanUp = QStringLiteral("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung");

// Collects every message box and answers it with `answer(text)`.
struct SBoxes {
    explicit SBoxes(std::function<bool(const QString &)> answer = [](const QString &) { return true; })
    {
        previous = TavMessageBox::SetAnswerHook([this, answer](const TavMessageBox &box) {
            texts << box.text();
            return answer(box.text());
        });
        TavDocument::s_SaveQuestion = [] { return 0; };
    }
    ~SBoxes()
    {
        TavMessageBox::SetAnswerHook(previous);
        TavDocument::s_SaveQuestion = nullptr;
    }
    bool Saw(const QString &part) const { return !texts.filter(part).isEmpty(); }
    QStringList texts;
    TavMessageBox::AnswerHook previous;
};

// The disk the timeline measures: `free` GiB of 100.
struct SFakeDisk {
    explicit SFakeDisk(double freeGB)
    {
        TavTimelineDockWidget::SetDiskSpaceQuery([freeGB](const QByteArray &, double *total, double *free) {
            *total = 100.0;
            *free = freeGB;
        });
    }
    ~SFakeDisk() { TavTimelineDockWidget::SetDiskSpaceQuery({}); }
};

struct SWindow {
    SWindow()
    {
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        MP_UI_SetSaveTimeLineMode(1);
    }
    ~SWindow()
    {
        window.ReleaseDocument();
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    }
    bool Save(const QString &project)
    {
        window.Parts().pSaveProjectAction->setEnabled(true);
        TavMainWindowTestAccess::m_sProjectPath(window) = project;
        return window.Document().saveProjectFile();
    }
    // The number of points the opened project shows (-1: not opened).
    int Open(const QString &project)
    {
        window.Document().openProject(project);
        if (!window.Document().ExposureSeries())
            return -1;
        EXPECT_EQ(window.Parts().pTimelineDock->GetEntryAmount(), window.Document().UndoLevel() + 1);
        return window.Document().UndoLevel() + 1;
    }
    QByteArray Thumbnail(int level) { return Hash(ReadText(window.Document().UndoFolder(level) + "/undo.dat")); }
    TavMainWindow window{-1, QString(), "Linux"};
};

QString GenerationOf(const QString &project)
{
    QSettings s(project, QSettings::IniFormat);
    return CProjectGeneration::LoadFolder(s, CProjectPaths(project).m_sDataFolder);
}

// The thumbnails (their hashes) of the points the stored project carries,
// in order.
QList<QByteArray> StoredThumbnails(const QString &project)
{
    const QString generation = GenerationOf(project);
    const int level = QSettings(generation + "/timeline.ini", QSettings::IniFormat).value("undolevel", -1).toInt();
    QList<QByteArray> thumbs;
    for (int i = 0; i <= level; ++i)
        thumbs << Hash(ReadText(generation + QString("/temp%1/undo.dat").arg(i)));
    return thumbs;
}

class ProjectUndoPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        picture = WritePicture(dir.path(), 64, 48);
        project = dir.path() + "/Haus.torvaleProject";
        // A project with four points, each another turn of the picture.
        SBoxes boxes;
        SWindow w;
        TavMainWindowTestAccess::loadImage(w.window, picture, true);
        ASSERT_NE(w.window.Document().ExposureSeries(), nullptr);
        for (int i = 0; i < 4; ++i) {
            w.window.RotateLeft();
            if (i == 1)
                w.window.RotateLeft();
            w.window.Document().SaveUndo();
        }
        ASSERT_TRUE(w.Save(project));
        thumbs = StoredThumbnails(project);
        ASSERT_EQ(thumbs.size(), 4);
        for (int i = 1; i < 4; ++i)
            ASSERT_NE(thumbs[i], thumbs[i - 1]) << i;
    }
    QTemporaryDir dir{QDir::homePath() + "/projectundoXXXXXX"};
    QString picture, project;
    QList<QByteArray> thumbs;
};

} // namespace

// Less free space than the undo settings' minimum (1 GB by default): opening
// the project shows all four points and the next save stores them all, unless
// the user said yes to the clean-up the open offers.
TEST_F(ProjectUndoPoints, ShortDiskSpaceNeverDropsStoredPointsUnasked)
{
    SFakeDisk disk(0.25);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "the user said yes to the clean-up" : "the user said no");
        SBoxes boxes([&](const QString &text) { return text.contains(kCleanUp) ? yes : true; });
        // The safety questions switched off do not make the clean-up silent.
        QSettings(TavOptionsWindow::IniPath(), QSettings::IniFormat)
            .setValue("automatics/m_pAutoSafeBoxCheckBox", false);
        SWindow w;
        ASSERT_FALSE(TavMainWindowTestAccess::AlwaysAskSafetyQuestions(w.window));
        const int shown = w.Open(project);
        EXPECT_TRUE(boxes.Saw(kCleanUp)) << boxes.texts.join('|').toStdString();
        if (!yes) {
            ASSERT_EQ(shown, 4);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(w.Thumbnail(i), thumbs[i]) << i;
            ASSERT_TRUE(w.Save(project));
            EXPECT_EQ(StoredThumbnails(project), thumbs);
        } else {
            // The clean-up leaves the newest point.
            ASSERT_EQ(shown, 1);
            EXPECT_EQ(w.Thumbnail(0), thumbs[3]);
        }
    }
}

// A stored point that cannot be restored whole (its folder missing, a link
// in its place, a file of it missing or one that is a FIFO or a link) is left
// out, and the user is told which one and why; every intact point, the later
// ones too, is shown and goes into the next save, and the cause is never
// called a lack of disk space.
TEST_F(ProjectUndoPoints, EveryIntactPointIsKeptAndTheTrueCauseNamed)
{
    const QString generation = GenerationOf(project);
    const QString data = CProjectPaths(project).m_sDataFolder;
    const QString pristine = dir.path() + "/pristine";
    ASSERT_TRUE(TavDocument::copyDir(data, pristine + "/data", true));
    ASSERT_TRUE(QFile::copy(project, pristine + "/project"));
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    ASSERT_TRUE(TavDocument::copyDir(generation + "/temp1", outside.path() + "/temp1", true));
    const struct {
        const char *name;
        std::function<void()> spoil;
        int broken; // the stored point left out (0-based)
        const char *cause;
    } cases[] = {
        {"temp1 missing", [&] { QDir(generation + "/temp1").removeRecursively(); }, 1, "fehlt im Projekt"},
        {"temp1 a link to a folder outside",
         [&] {
             QDir(generation + "/temp1").removeRecursively();
             QFile::link(outside.path() + "/temp1", generation + "/temp1");
         },
         1, "ist ein Verweis (Link) und kein Ordner des Projekts"},
        {"temp2/undo.png missing", [&] { QFile::remove(generation + "/temp2/undo.png"); }, 2,
         "ist unvollständig: Eine seiner Dateien fehlt"},
        {"temp0/undo.dat a FIFO",
         [&] {
             QFile::remove(generation + "/temp0/undo.dat");
             ASSERT_EQ(::mkfifo(QFile::encodeName(generation + "/temp0/undo.dat").constData(), 0600), 0);
         },
         0, "enthält einen Verweis (Link), eine FIFO oder ein Gerät"},
        {"temp2/undo.dat a link",
         [&] {
             QFile::remove(generation + "/temp2/undo.dat");
             QFile::link(outside.path() + "/temp1/undo.dat", generation + "/temp2/undo.dat");
         },
         2, "enthält einen Verweis (Link), eine FIFO oder ein Gerät"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The project with its four points as it was stored.
        ASSERT_TRUE(Platform::RemoveTree(data) && Platform::RemoveTree(project));
        ASSERT_TRUE(TavDocument::copyDir(pristine + "/data", data, true));
        ASSERT_TRUE(QFile::copy(pristine + "/project", project));
        ASSERT_EQ(GenerationOf(project), generation);
        c.spoil();
        QList<QByteArray> intact = thumbs;
        intact.removeAt(c.broken);

        SBoxes boxes;
        SWindow w;
        const int shown = w.Open(project);
        EXPECT_EQ(shown, 3);
        for (int i = 0; i < std::min(shown, 3); ++i)
            EXPECT_EQ(w.Thumbnail(i), intact[i]) << i;
        EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join('|').toStdString();
        const QString text = boxes.texts.join('|');
        EXPECT_TRUE(text.contains(QString("Undo-Punkt %1 %2").arg(c.broken + 1).arg(c.cause))) << text.toStdString();
        EXPECT_FALSE(text.contains("Speicherplatz")) << text.toStdString();

        ASSERT_TRUE(w.Save(project));
        EXPECT_EQ(StoredThumbnails(project), intact);
        // The folder outside is never touched.
        EXPECT_TRUE(QFileInfo::exists(outside.path() + "/temp1/undo.dat"));
        // The next open shows the same points without a word.
        boxes.texts.clear();
        EXPECT_EQ(w.Open(project), 3);
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
    }
}

// Two windows of one user: each document keeps its points in a store of its
// own, so what one window restores, deletes or clears never touches the
// other's, and the other's next save copies its own four points. (Two
// documents of one process stand for the two windows here: the store is
// the document's, and two processes are two documents as well.)
TEST_F(ProjectUndoPoints, TwoWindowsOfOneUserKeepTheirOwnPoints)
{
    // The second window's own project with two points of another picture.
    const QString other = dir.path() + "/other/Garten.torvaleProject";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/other"));
    QList<QByteArray> otherThumbs;
    {
        SBoxes boxes;
        SWindow w;
        TavMainWindowTestAccess::loadImage(w.window, WritePicture(dir.path() + "/other", 40, 40), true);
        for (int i = 0; i < 2; ++i) {
            w.window.RotateLeft();
            w.window.Document().SaveUndo();
        }
        ASSERT_TRUE(w.Save(other));
        otherThumbs = StoredThumbnails(other);
        ASSERT_EQ(otherThumbs.size(), 2);
        ASSERT_FALSE(thumbs.contains(otherThumbs[0]));
    }

    SBoxes boxes;
    SWindow a;
    ASSERT_EQ(a.Open(project), 4);
    {
        SWindow b;
        EXPECT_NE(b.window.Document().UndoRoot(), a.window.Document().UndoRoot());
        // The same project in the second window, then another one.
        ASSERT_EQ(b.Open(project), 4);
        ASSERT_EQ(b.Open(other), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(b.Thumbnail(i), otherThumbs[i]) << i;
        // Its undo points deleted and cleared, as on closing the window.
        ASSERT_TRUE(b.window.Parts().pTimelineDock->DeleteItem(0));
        b.window.Document().clearUndo();
    }
    // The first window still holds the project's four points, and its next
    // save copies them.
    EXPECT_EQ(a.window.Parts().pTimelineDock->GetEntryAmount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.Thumbnail(i), thumbs[i]) << i;
    const QString generation = dir.path() + "/generation";
    ASSERT_TRUE(QDir().mkpath(generation));
    EXPECT_TRUE(a.window.Document().CopyTimelineToProject(generation));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Hash(ReadText(generation + QString("/temp%1/undo.dat").arg(i))), thumbs[i]) << i;
}

// Two documents of one process, the younger one opened second: each writes
// its points into its own store, reads them back from there, and takes only
// its own points' projects for undo points (the title of the younger one
// never names the project of the point it restores).
TEST(ProjectUndoPointsOfTwoDocuments, EachJudgesWritesAndReadsOnlyItsOwnStore)
{
    QTemporaryDir dir(QDir::homePath() + "/twodocumentsXXXXXX");
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/a") && QDir().mkpath(dir.path() + "/b"));
    SBoxes boxes;
    SWindow a;
    TavMainWindowTestAccess::loadImage(a.window, WritePicture(dir.path() + "/a", 64, 48), true);
    ASSERT_NE(a.window.Document().ExposureSeries(), nullptr);
    SWindow b;
    TavMainWindowTestAccess::loadImage(b.window, WritePicture(dir.path() + "/b", 40, 40), true);
    ASSERT_NE(b.window.Document().ExposureSeries(), nullptr);
    TavDocument &older = a.window.Document();
    TavDocument &younger = b.window.Document();
    // The documents' pictures, told apart by their proportions.
    auto size = [](TavDocument &d) {
        const CExposure *e = d.ExposureSeries() ? d.ExposureSeries()->GetExposures().value(0) : nullptr;
        return e ? QSize(int(e->m_uiWidth), int(e->m_uiHeight)) : QSize();
    };
    const QSize youngerSize = size(younger);
    ASSERT_FALSE(youngerSize.isEmpty());
    ASSERT_NE(youngerSize.width() * 3, youngerSize.height() * 4);
    ASSERT_NE(older.UndoRoot(), younger.UndoRoot());

    older.SaveUndo();
    younger.SaveUndo();
    younger.SaveUndo();
    EXPECT_TRUE(QFileInfo::exists(older.UndoProjectPath(0)));
    EXPECT_FALSE(QFileInfo::exists(older.UndoFolder(1)));
    EXPECT_TRUE(QFileInfo::exists(younger.UndoProjectPath(0)));
    EXPECT_TRUE(QFileInfo::exists(younger.UndoProjectPath(1)));
    EXPECT_TRUE(older.UndoProjectPath(0).startsWith(older.UndoRoot()));
    EXPECT_TRUE(younger.UndoProjectPath(0).startsWith(younger.UndoRoot()));

    const struct {
        const char *what;
        SWindow *judge;
        QString path;
        bool point;
    } rows[] = {
        {"older, its own point", &a, older.UndoProjectPath(0), true},
        {"older, the younger one's point", &a, younger.UndoProjectPath(1), false},
        {"younger, its own point", &b, younger.UndoProjectPath(1), true},
        {"younger, the older one's point", &b, older.UndoProjectPath(0), false},
        {"younger, a project of the user", &b, dir.path() + "/b/undo.torvaleProject", false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        QString &path = TavMainWindowTestAccess::m_sProjectPath(r.judge->window);
        const QString kept = path;
        path = r.path;
        ASSERT_FALSE(TavMainWindowTestAccess::m_bIsActualProjectUndo(r.judge->window));
        EXPECT_EQ(r.judge->window.Document().ProjectPathIsUndoPoint(), r.point);
        path = kept;
    }

    // The younger document restores its own first point: its picture, and a
    // title that names its project throughout.
    const QString project = dir.path() + "/b/Garten.torvaleProject";
    ASSERT_TRUE(b.Save(project));
    b.window.updateWindowTitle();
    ASSERT_TRUE(b.window.windowTitle().contains(project)) << b.window.windowTitle().toStdString();
    QStringList titles;
    QObject::connect(&b.window, &QWidget::windowTitleChanged, &b.window,
                     [&titles](const QString &title) { titles << title; });
    b.window.Parts().pTimelineDock->m_bKeepEntries = true;
    ASSERT_TRUE(younger.RestoreTimeline(0));
    EXPECT_EQ(size(younger), youngerSize);
    for (const QString &title : titles)
        EXPECT_FALSE(title.contains("undo.torvaleProject")) << title.toStdString();
    EXPECT_TRUE(b.window.windowTitle().contains(project)) << b.window.windowTitle().toStdString();
    EXPECT_EQ(TavMainWindowTestAccess::m_sProjectPath(b.window).toStdString(), project.toStdString());
    // The older document's point is where it was.
    EXPECT_TRUE(QFileInfo::exists(older.UndoProjectPath(0)));
    EXPECT_EQ(older.UndoLevel(), 0);
}
