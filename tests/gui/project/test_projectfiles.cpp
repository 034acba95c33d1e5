// A project's files that are not files: a FIFO, a folder or a link where a
// project, its lock, its undo copies or its history keep a file never makes
// the window wait, and is never followed; an undo copy that is not whole is
// not listed; a lock of another computer is taken over when its user says
// that computer saves no more; a version that is no number is refused.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "MP_calc.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "project/chistorystore.h"
#include "project/cprojectgeneration.h"
#include "project/cprojectlock.h"
#include "project/cprojectpaths.h"
#include "project/sprojectheader.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "projectsnapshot.h"
#include "tavmainwindow_testaccess.h"

namespace {

using ProjectSnapshot::ReadText;
using ProjectSnapshot::WritePicture;
using ProjectSnapshot::WriteText;

// A point left out for what it is (not for a lack of space).
const QString kUndoLeftOut = QStringLiteral(
    "Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden. Alle unversehrten Undo-Punkte werden "
    "angezeigt.");
const QString kHeld = QStringLiteral("Ein anderes Programmfenster speichert es gerade");
const QString kElsewhere = QStringLiteral("Laut seiner Sperrdatei wird das Projekt gerade auf dem Rechner");

// A step that waits for ever ends the test program (bounded time) instead
// of the run's time limit.
struct SDeadline {
    explicit SDeadline(unsigned seconds) { alarm(seconds); }
    ~SDeadline() { alarm(0); }
};

// Collects every message box and answers it with `answer(text)`.
struct SBoxes {
    explicit SBoxes(std::function<int(const QString &)> answer = [](const QString &) { return 1; })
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

void MakeFifo(const QString &path)
{
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

void CopyTree(const QString &from, const QString &to)
{
    QDir(to).removeRecursively();
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QDir().mkpath(to);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

struct SWindowFixture {
    SWindowFixture()
    {
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        MP_UI_SetSaveTimeLineMode(1);
    }
    ~SWindowFixture()
    {
        window.ReleaseDocument();
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    }
    bool Save()
    {
        window.Parts().pSaveProjectAction->setEnabled(true);
        TavMainWindowTestAccess::m_sProjectPath(window) = project;
        return window.Document().saveProjectFile();
    }
    int Open(const QString &path)
    {
        QDir(window.Document().UndoRoot()).removeRecursively();
        window.Document().openProject(path);
        return window.Document().ExposureSeries() ? window.Document().UndoLevel() + 1 : -1;
    }
    QTemporaryDir dir{QDir::homePath() + "/projectfilesXXXXXX"};
    QString picture = WritePicture(dir.path(), 64, 48);
    QString project = dir.path() + "/Haus.torvaleProject";
    QString data = dir.path() + "/Haus.torvaledata";
    TavMainWindow window{-1, QString(), "Linux"};
};

QString GenerationOf(const QString &project)
{
    QSettings s(project, QSettings::IniFormat);
    return CProjectGeneration::LoadFolder(s, CProjectPaths(project).m_sDataFolder);
}

} // namespace

// What stands in the lock's place never makes "Projekt speichern" wait or
// fail for good: a FIFO (or a link to one), a dangling link, a link to a
// folder and an empty folder are replaced by the lock; a folder with
// something in it is named to the user and kept.
TEST(ProjectFiles, WhatStandsInTheLocksPlaceNeverBlocksTheSave)
{
    SWindowFixture f;
    SBoxes boxes;
    TavMainWindowTestAccess::loadImage(f.window, f.picture, true);
    ASSERT_NE(f.window.Document().ExposureSeries(), nullptr);
    ASSERT_TRUE(f.Save());
    const QString lock = f.data + "/" + CProjectLock::kFileName;
    const QString outside = f.dir.path() + "/outside";
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_EQ(::mkfifo(QFile::encodeName(outside + "/fifo").constData(), 0600), 0);
    const struct {
        const char *name;
        std::function<void()> make;
        bool saves;
    } cases[] = {
        {"FIFO", [&] { MakeFifo(lock); }, true},
        {"link to a FIFO", [&] { QFile::link(outside + "/fifo", lock); }, true},
        {"dangling link", [&] { QFile::link(outside + "/none", lock); }, true},
        {"link to a folder", [&] { QFile::link(outside, lock); }, true},
        {"empty folder", [&] { QDir().mkpath(lock); }, true},
        {"folder with contents", [&] { QDir().mkpath(lock + "/inner"); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(lock).removeRecursively();
        QFile::remove(lock);
        c.make();
        boxes.texts.clear();
        const QString before = ReadText(f.project);
        bool saved = false;
        {
            SDeadline deadline(30);
            saved = f.Save();
        }
        EXPECT_EQ(saved, c.saves) << boxes.texts.join('|').toStdString();
        EXPECT_FALSE(boxes.Saw(kHeld)) << "no other window exists";
        if (!c.saves) {
            EXPECT_TRUE(boxes.Saw(QStringLiteral("An Stelle der Sperrdatei „%1“ liegt ein Ordner mit Inhalt")
                                      .arg(QDir::toNativeSeparators(lock))))
                << boxes.texts.join('|').toStdString();
            EXPECT_EQ(ReadText(f.project), before);
            EXPECT_TRUE(QFileInfo(lock + "/inner").isDir());
        }
        EXPECT_TRUE(QFileInfo(outside + "/fifo").exists());
    }
    QDir(lock).removeRecursively();
    ASSERT_TRUE(f.Save());
}

// A lock that another computer left (a project carried on a stick from a
// computer where a save was killed): the user is asked whether that
// computer still saves; "Ja" keeps its lock and says the save did not
// happen, "Nein" takes the lock and saves.
TEST(ProjectFiles, ALockOfAnotherComputerIsTakenWhenTheUserSaysItSavesNoMore)
{
    SWindowFixture f;
    TavMainWindowTestAccess::loadImage(f.window, f.picture, true);
    ASSERT_NE(f.window.Document().ExposureSeries(), nullptr);
    {
        SBoxes boxes;
        ASSERT_TRUE(f.Save());
    }
    const QString lock = f.data + "/" + CProjectLock::kFileName;
    const QByteArray foreign = "4242\nTORVALE\nanderer-rechner.example\n";
    WriteText(lock, foreign);
    const QString stored = ReadText(f.project);
    {
        SBoxes boxes([](const QString &) { return 1; });
        EXPECT_FALSE(f.Save());
        ASSERT_EQ(boxes.texts.size(), 2) << boxes.texts.join('|').toStdString();
        EXPECT_TRUE(boxes.texts[0].startsWith(kElsewhere + " anderer-rechner.example gespeichert (Programm TORVALE, "
                                                           "Prozess 4242)"))
            << boxes.texts[0].toStdString();
        EXPECT_TRUE(boxes.texts[1].contains(kHeld));
        EXPECT_EQ(ReadText(lock), foreign);
        EXPECT_EQ(ReadText(f.project), stored);
        EXPECT_TRUE(f.window.Document().HasUnsavedChanges());
    }
    {
        // A box closed without an answer leaves the lock to its holder too.
        SBoxes boxes([](const QString &) { return int(TavMessageBox::eAnswerRejected); });
        EXPECT_FALSE(f.Save());
        EXPECT_EQ(ReadText(lock), foreign);
    }
    {
        SBoxes boxes([](const QString &text) { return text.startsWith(kElsewhere) ? 0 : 1; });
        EXPECT_TRUE(f.Save()) << boxes.texts.join('|').toStdString();
        EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join('|').toStdString();
        EXPECT_FALSE(QFileInfo::exists(lock)) << "released after the save";
        EXPECT_FALSE(f.window.Document().HasUnsavedChanges());
    }
}

// An undo copy in a stored project that is not whole (a file missing, a
// link, a FIFO) is not listed and never makes the open wait; the whole
// points around it are listed, each as it was stored, and the user hears
// that not all came back. A FIFO as the timeline file opens the project
// without points.
TEST(ProjectFiles, UndoCopiesThatAreNotWholeAreLeftOutAndNeverBlock)
{
    SWindowFixture f;
    SBoxes boxes;
    TavMainWindowTestAccess::loadImage(f.window, f.picture, true);
    ASSERT_NE(f.window.Document().ExposureSeries(), nullptr);
    for (int i = 0; i < 3; ++i) {
        f.window.RotateLeft();
        f.window.Document().SaveUndo();
    }
    ASSERT_TRUE(f.Save());
    const QString pristine = f.dir.path() + "/pristine";
    CopyTree(f.data, pristine);
    const QString generation = GenerationOf(f.project);
    ASSERT_EQ(f.Open(f.project), 3);
    QByteArray thumbs[3];
    for (int i = 0; i < 3; ++i)
        thumbs[i] = ReadText(generation + QString("/temp%1/undo.dat").arg(i));

    // A file of the data folder of temp1's own project.
    QString inner;
    for (QDirIterator it(generation + "/temp1/undo.torvaledata", QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        inner = it.next();
    ASSERT_FALSE(inner.isEmpty());

    const struct {
        const char *name;
        std::function<void()> spoil;
        std::vector<int> listed; // the stored points listed, in order
    } cases[] = {
        {"FIFO as timeline.ini", [&] { MakeFifo(generation + "/timeline.ini"); }, {0, 1, 2}},
        {"FIFO as temp0/undo.dat", [&] { MakeFifo(generation + "/temp0/undo.dat"); }, {1, 2}},
        {"FIFO as temp2/undo.png", [&] { MakeFifo(generation + "/temp2/undo.png"); }, {0, 1}},
        {"FIFO inside temp1/undo.torvaledata", [&] { MakeFifo(inner); }, {0, 2}},
        {"undo.dat a link to /etc/passwd",
         [&] {
             QFile::remove(generation + "/temp1/undo.dat");
             QFile::link("/etc/passwd", generation + "/temp1/undo.dat");
         },
         {0, 2}},
        {"undo.dat missing", [&] { QFile::remove(generation + "/temp0/undo.dat"); }, {1, 2}},
        {"the point's project missing", [&] { QFile::remove(generation + "/temp2/undo.torvaleProject"); }, {0, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CopyTree(pristine, f.data);
        c.spoil();
        boxes.texts.clear();
        int points = -1;
        {
            SDeadline deadline(60);
            points = f.Open(f.project);
        }
        ASSERT_EQ(points, int(c.listed.size()));
        EXPECT_EQ(f.window.Parts().pTimelineDock->GetEntryAmount(), points);
        for (int i = 0; i < points; ++i)
            EXPECT_EQ(ReadText(f.window.Document().UndoFolder(i) + "/undo.dat"), thumbs[c.listed[std::size_t(i)]])
                << "point " << i;
        EXPECT_FALSE(QFileInfo::exists(f.window.Document().UndoFolder(points)));
        if (!c.listed.empty()) {
            EXPECT_TRUE(boxes.Saw(kUndoLeftOut)) << boxes.texts.join('|').toStdString();
            EXPECT_FALSE(boxes.Saw(QStringLiteral("Speicherplatz"))) << boxes.texts.join('|').toStdString();
        }
    }

    // A FIFO in the window's own undo folder: the save that copies the
    // point is refused at once and keeps the stored project.
    CopyTree(pristine, f.data);
    ASSERT_EQ(f.Open(f.project), 3);
    MakeFifo(f.window.Document().UndoFolder(1) + "/undo.png");
    const QByteArray stored = ReadText(f.project);
    boxes.texts.clear();
    {
        SDeadline deadline(60);
        EXPECT_FALSE(f.Save());
    }
    EXPECT_EQ(ReadText(f.project), stored);
    EXPECT_TRUE(boxes.Saw(QStringLiteral("Das Projekt konnte nicht gespeichert werden.")))
        << boxes.texts.join('|').toStdString();
}

// A timeline file that cannot be used (a level that is no count of points,
// no number, a link to a device, a FIFO, a folder) names no level: every
// intact stored point is restored and the user hears which file could not
// be read; the next save keeps the points, so the project opens with them
// again.
TEST(ProjectFiles, AnUnusableTimelineFileKeepsEveryIntactPoint)
{
    SWindowFixture f;
    SBoxes boxes;
    TavMainWindowTestAccess::loadImage(f.window, f.picture, true);
    ASSERT_NE(f.window.Document().ExposureSeries(), nullptr);
    for (int i = 0; i < 4; ++i) {
        f.window.RotateLeft();
        f.window.Document().SaveUndo();
    }
    ASSERT_TRUE(f.Save());
    const QString pristine = f.dir.path() + "/pristine";
    CopyTree(f.data, pristine);
    const QByteArray pristineProject = ReadText(f.project);
    const QString generation = GenerationOf(f.project);
    ASSERT_EQ(f.Open(f.project), 4);
    QByteArray thumbs[4];
    for (int i = 0; i < 4; ++i)
        thumbs[i] = ReadText(generation + QString("/temp%1/undo.dat").arg(i));
    const QString timeline = generation + "/timeline.ini";
    auto replace = [&](const QByteArray &text) {
        QFile::remove(timeline);
        WriteText(timeline, text);
    };
    const struct {
        const char *name;
        std::function<void()> spoil;
    } cases[] = {
        {"undolevel=-5", [&] { replace("[General]\nundolevel=-5\n"); }},
        {"undolevel no number", [&] { replace("[General]\nundolevel=drei\n"); }},
        {"without the key", [&] { replace("[General]\n"); }},
        {"empty", [&] { replace(""); }},
        {"a link to /dev/zero",
         [&] {
             QFile::remove(timeline);
             QFile::link("/dev/zero", timeline);
         }},
        {"a FIFO", [&] { MakeFifo(timeline); }},
        {"a folder",
         [&] {
             QFile::remove(timeline);
             QDir().mkpath(timeline);
         }},
    };
    const QString named = QStringLiteral("Die Datei „%1“ des Projekts kann nicht gelesen werden.")
                              .arg(QDir::toNativeSeparators(timeline));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The project as first saved (each case's save replaces it).
        WriteText(f.project, pristineProject);
        CopyTree(pristine, f.data);
        c.spoil();
        boxes.texts.clear();
        int points = -1;
        {
            SDeadline deadline(60);
            points = f.Open(f.project);
        }
        ASSERT_EQ(points, 4) << boxes.texts.join('|').toStdString();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ReadText(f.window.Document().UndoFolder(i) + "/undo.dat"), thumbs[i]) << "point " << i;
        EXPECT_TRUE(boxes.Saw(named)) << boxes.texts.join('|').toStdString();
        EXPECT_FALSE(boxes.Saw(QStringLiteral("Speicherplatz"))) << boxes.texts.join('|').toStdString();

        // The next save stores the four points again, with a timeline file
        // that names them.
        boxes.texts.clear();
        ASSERT_TRUE(f.Save()) << boxes.texts.join('|').toStdString();
        EXPECT_EQ(f.Open(f.project), 4) << boxes.texts.join('|').toStdString();
        EXPECT_FALSE(boxes.Saw(named)) << boxes.texts.join('|').toStdString();
    }
}

// Two windows of one project: an open reads one whole generation, so a save
// of the other window committed between the open's reads (the seam stands
// for that moment) never leaves it with a part of its undo points; and a
// save from a window whose project the other saved since asks before it
// replaces that save.
TEST(ProjectFiles, AnOpenReadsOneWholeGenerationAndASaveAsksBeforeReplacingAnothers)
{
    SWindowFixture f;
    TavMainWindowTestAccess::loadImage(f.window, f.picture, true);
    ASSERT_NE(f.window.Document().ExposureSeries(), nullptr);
    for (int i = 0; i < 4; ++i) {
        f.window.RotateLeft();
        f.window.Document().SaveUndo();
    }
    {
        SBoxes boxes;
        ASSERT_TRUE(f.Save()) << boxes.texts.join('|').toStdString();
    }
    TavDocument &a = f.window.Document();

    // The other window has the project open with its four points, and a
    // change of its own.
    TavMainWindow other{-1, QString(), "Linux"};
    TavDocument &b = other.Document();
    auto saveOther = [&] {
        other.Parts().pSaveProjectAction->setEnabled(true);
        TavMainWindowTestAccess::m_sProjectPath(other) = f.project;
        return b.saveProjectFile();
    };
    {
        SBoxes boxes;
        b.openProject(f.project);
        ASSERT_EQ(b.UndoLevel() + 1, 4) << boxes.texts.join('|').toStdString();
        other.RotateLeft();
    }
    const QString before = GenerationOf(f.project);

    // The other window saves while this one opens the project.
    bool otherSaved = true;
    QStringList otherTexts;
    {
        SBoxes boxes;
        TavDocument::s_BetweenOpenReads = [&] {
            otherSaved = saveOther();
            otherTexts = boxes.texts;
        };
        a.openProject(f.project);
        TavDocument::s_BetweenOpenReads = nullptr;
        EXPECT_EQ(a.UndoLevel() + 1, 4) << boxes.texts.join('|').toStdString();
        for (int i = 0; i <= a.UndoLevel(); ++i)
            EXPECT_TRUE(QFileInfo(a.UndoFolder(i) + "/undo.dat").isFile()) << "point " << i;
        EXPECT_FALSE(boxes.Saw(QStringLiteral("unvollständig"))) << boxes.texts.join('|').toStdString();
    }
    EXPECT_FALSE(otherSaved) << "the open holds the project while it reads it";
    EXPECT_FALSE(otherTexts.filter(kHeld).isEmpty()) << otherTexts.join('|').toStdString();
    EXPECT_EQ(GenerationOf(f.project), before);

    // Now the other window saves; this window's save then asks. "Nein"
    // keeps the other's save as it is, "Ja" replaces it.
    {
        SBoxes boxes;
        ASSERT_TRUE(saveOther()) << boxes.texts.join('|').toStdString();
    }
    const QByteArray others = ReadText(f.project);
    const QString asked = QStringLiteral("Das Projekt „%1“ wurde gespeichert, nachdem es in diesem Programmfenster "
                                         "geöffnet wurde")
                              .arg(QDir::toNativeSeparators(f.project));
    f.window.RotateLeft();
    {
        SBoxes boxes([&](const QString &text) {
            return text.startsWith(asked) ? int(TavMessageBox::eAnswerNo) : int(TavMessageBox::eAnswerYes);
        });
        EXPECT_FALSE(f.Save());
        ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join('|').toStdString();
        EXPECT_TRUE(boxes.texts[0].startsWith(asked)) << boxes.texts[0].toStdString();
        EXPECT_EQ(ReadText(f.project), others);
        EXPECT_TRUE(a.HasUnsavedChanges());
    }
    {
        SBoxes boxes([](const QString &) { return int(TavMessageBox::eAnswerYes); });
        EXPECT_TRUE(f.Save()) << boxes.texts.join('|').toStdString();
        EXPECT_TRUE(boxes.Saw(asked)) << boxes.texts.join('|').toStdString();
        EXPECT_NE(ReadText(f.project), others);
    }
    {
        // Its own save since: no question.
        SBoxes boxes;
        f.window.RotateLeft();
        EXPECT_TRUE(f.Save()) << boxes.texts.join('|').toStdString();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
    }
    other.ReleaseDocument();
}

// The project file's version is outside input: one that is no whole number
// in range (which toInt() reads as 0) is refused as a later one.
TEST(ProjectFiles, AVersionThatIsNoNumberInRangeIsRefused)
{
    QTemporaryDir dir;
    const struct {
        const char *stored;
        bool compatible;
    } rows[] = {
        {"101", true},         {"100", true},          {"102", false}, {"4294967397", false},
        {"2147483648", false}, {"-4294967196", false}, {"nan", false}, {"inf", false},
        {"1e2", false},        {"101abc", false},      {"", false},    {"0x65", false},
    };
    int row = 0;
    for (const auto &r : rows) {
        // A file of its own per row: QSettings keeps what it read of a file
        // whose size and time did not change.
        const QString path = dir.filePath(QString("p%1.ini").arg(row++));
        WriteText(path, QByteArray("[General]\nVersion=") + r.stored + "\nSaveMode=8\n");
        QSettings s(path, QSettings::IniFormat);
        EXPECT_EQ(SProjectHeader::Read(s).IsCompatible(), r.compatible) << r.stored;
    }
    // A file without the key (the oldest projects) opens.
    WriteText(dir.filePath("none.ini"), "[General]\nSaveMode=8\n");
    QSettings s(dir.filePath("none.ini"), QSettings::IniFormat);
    EXPECT_TRUE(SProjectHeader::Read(s).IsCompatible());
}

// The history folder is the program's own: a link in its place is neither
// written through nor read, and a FIFO as its index or as an entry never
// makes the history wait.
TEST(ProjectFiles, TheHistoryNeverFollowsALinkNorWaitsOnAFifo)
{
    QTemporaryDir dir;
    MP_UI_SetCreateHistoryMode(1);
    const QString elsewhere = dir.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, dir.filePath("History")));
    SHistoryEntryContent content;
    content.projectPath = dir.filePath("Haus.torvaleProject");
    WriteText(content.projectPath, "[General]\n");
    {
        CHistoryStore linked(dir.filePath("History") + "/");
        EXPECT_FALSE(linked.HistoryCreateEntry(true, content));
        QStringList list;
        linked.CreateHistoryList(&list, true, true);
        EXPECT_TRUE(list.isEmpty());
        linked.HistoryClearAll();
    }
    EXPECT_TRUE(QDir(elsewhere).isEmpty()) << QDir(elsewhere).entryList().join(' ').toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("History")).isSymLink());

    // Entries written into a folder of its own, then FIFOs in their place.
    const QString own = dir.filePath("Own/");
    CHistoryStore store(own);
    ASSERT_TRUE(store.HistoryCreateEntry(true, content));
    ASSERT_EQ(store.GetHistoryIndex(), 1);
    MakeFifo(store.HistoryEntryPath(1));
    {
        SDeadline deadline(30);
        QStringList list;
        store.CreateHistoryList(&list, true, true);
        EXPECT_TRUE(list.isEmpty());
        EXPECT_EQ(store.GetHistoryEntryProjectPath(store.HistoryEntryPath(1)), QString());
        // The next entry takes the next number.
        EXPECT_TRUE(store.HistoryCreateEntry(true, content));
    }
    EXPECT_EQ(store.GetHistoryIndex(), 2);
    MakeFifo(own + "index.ini");
    {
        SDeadline deadline(30);
        EXPECT_EQ(store.GetHistoryIndex(), 0);
        EXPECT_FALSE(store.HistoryCreateEntry(true, content));
    }
}
