// The undo timeline: title texts, the cached folder sizes, deleting and
// renumbering real undo folders in the test's temporary HOME (also when a
// rename fails), the automatic clean-up against a fake disk, and the load
// and delete buttons with their questions.
#include "views/tavtimelinedockwidget.h"

#include "tavexposurelabel.h"
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"
#include "services/tavmessagebox.h"
#include "options/coptionssnapshot.h"
#include "options/options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ts_translator.h"

#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

// Answers every message box with a fixed choice and records the titles.
struct Answers {
    explicit Answers(bool yes)
    {
        previous = TavMessageBox::SetAnswerHook([this, yes](const TavMessageBox &box) {
            titles << box.windowTitle();
            texts << box.text();
            return yes;
        });
    }
    ~Answers() { TavMessageBox::SetAnswerHook(previous); }
    QStringList titles, texts;
    TavMessageBox::AnswerHook previous;
};

// A disk whose free space the test sets; counts the queries.
struct FakeDisk {
    FakeDisk()
    {
        TavTimelineDockWidget::SetDiskSpaceQuery([this](const QByteArray &path, double *total, double *free) {
            lastPath = path;
            ++queries;
            *total = 100.0;
            *free = freeGB;
        });
    }
    ~FakeDisk() { TavTimelineDockWidget::SetDiskSpaceQuery({}); }
    double freeGB = 50.0;
    int queries = 0;
    QByteArray lastPath;
};

const double kGiB = 1024.0 * 1048576.0;

// The language the program speaks for the time of a test.
struct ChosenLocale {
    explicit ChosenLocale(const char *locale) : previous(COptions::getInstance()->m_sLocale)
    {
        COptions::getInstance()->m_sLocale = QString::fromLatin1(locale);
    }
    ~ChosenLocale() { COptions::getInstance()->m_sLocale = previous; }
    QString previous;
};

// A window with a flat picture whose project writer and reader are fakes:
// the writer leaves a readable project, the reader records what it opened.
class PointWindow : public TavMainWindow {
public:
    PointWindow() : TavMainWindow(nullptr), picture(64 * 48 * 3, 30000) {}
    unsigned short *GetActualHDRBuffer(int *w, int *h) override
    {
        *w = 64;
        *h = 48;
        return picture.data();
    }
    bool SaveProjectFromFilePath(const QString &path) override
    {
        QSettings(path, QSettings::IniFormat).setValue("marker", "saved");
        return QDir().mkpath(QString(path).replace(".torvaleProject", ".torvaledata"));
    }
    bool OpenProjectFromFilePath(const QString &path) override
    {
        opened << path;
        return true;
    }
    std::vector<unsigned short> picture;
    QStringList opened;
};

// A window with the timeline and n undo points in real folders; each point's
// folder holds "marker" naming the point it was made as, and a sparse file
// so that it takes bytes GiB on paper.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively();
        QDir().mkpath(TavTimelineDockWidget::AppDataFolder());
        TavMainWindowTestAccess::m_pTimelineDock(window) = &dock;
    }
    void TearDown() override
    {
        TavMainWindowTestAccess::m_pTimelineDock(window) = nullptr;
        TavTimelineDockWidget::SetRenameFunction({});
        QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively();
    }
    void AddPoints(int n, double gib = 0.25)
    {
        std::vector<unsigned short> thumbnail(160 * 120 * 3, 20000);
        for (int i = 0; i < n; ++i) {
            const int level = dock.GetEntryAmount();
            const QString folder = dock.StoreFolder(level);
            QDir().mkpath(folder);
            QFile marker(folder + "/marker");
            EXPECT_TRUE(marker.open(QIODevice::WriteOnly));
            marker.write(QByteArray::number(level));
            marker.close();
            QFile big(folder + "/undo.pn8");
            EXPECT_TRUE(big.open(QIODevice::WriteOnly));
            EXPECT_TRUE(big.resize(qint64(gib * kGiB) - 1));
            big.close();
            TavMainWindowTestAccess::m_iUndoLevel(window) = level;
            dock.AddItem(thumbnail.data(), 160, 120, level, QString("point %1").arg(level), i == n - 1);
        }
    }
    // Gives the points a project the window can read back.
    void MakeReadable()
    {
        for (int level = 0; level < dock.GetEntryAmount(); ++level) {
            const QString folder = dock.StoreFolder(level);
            QSettings(folder + "/undo.torvaleProject", QSettings::IniFormat).setValue("marker", level);
            QDir().mkpath(folder + "/undo.torvaledata");
        }
    }
    QString Marker(int level) const
    {
        QFile f(dock.StoreFolder(level) + "/marker");
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString("-");
    }
    QStringList Markers() const
    {
        QStringList list;
        for (int i = 0; QDir(dock.StoreFolder(i)).exists(); ++i)
            list << Marker(i);
        return list;
    }

    PointWindow window;
    TavTimelineDockWidget dock{"Timeline", &window, &window.Document()};
    FakeDisk disk;
};

} // namespace

TEST_F(TimelineTest, TitleTexts)
{
    const ChosenLocale english("en_GB");
    EXPECT_EQ(dock.windowTitle(), "Timeline");
    AddPoints(1);
    EXPECT_EQ(dock.windowTitle(), "Timeline - 1 Undo-Eintrag - 0.25 GB (50.00 GB verfügbar)");
    EXPECT_EQ(disk.lastPath, TavTimelineDockWidget::AppDataFolder().toLocal8Bit());
    EXPECT_TRUE(disk.lastPath.endsWith('/'));
    AddPoints(1);
    EXPECT_EQ(dock.windowTitle(), "Timeline - 2 Undo-Einträge - 0.50 GB (50.00 GB verfügbar)");

    // A failed disk query leaves the free space out.
    disk.freeGB = -1.0;
    dock.SetTitle();
    EXPECT_EQ(dock.windowTitle(), "Timeline - 2 Undo-Einträge - 0.50 GB ");

    dock.Reset();
    EXPECT_EQ(dock.windowTitle(), "Timeline");
    EXPECT_EQ(dock.GetEntryAmount(), 0);
    EXPECT_EQ(dock.m_iUndoLevel, -1);
}

// The figures are written with the chosen language's decimal mark.
TEST_F(TimelineTest, TitleFiguresFollowTheChosenLanguage)
{
    AddPoints(1);
    disk.freeGB = 1234.5;
    const struct {
        const char *locale;
        const char *title;
    } cases[] = {
        {"de_DE", "Timeline - 1 Undo-Eintrag - 0,25 GB (1234,50 GB verfügbar)"},
        {"fr_FR", "Timeline - 1 Undo-Eintrag - 0,25 GB (1234,50 GB verfügbar)"},
        {"ru_RU", "Timeline - 1 Undo-Eintrag - 0,25 GB (1234,50 GB verfügbar)"},
        {"en_GB", "Timeline - 1 Undo-Eintrag - 0.25 GB (1234.50 GB verfügbar)"},
        {"en_US", "Timeline - 1 Undo-Eintrag - 0.25 GB (1234.50 GB verfügbar)"},
        {"jp_JP", "Timeline - 1 Undo-Eintrag - 0.25 GB (1234.50 GB verfügbar)"},
    };
    for (const auto &c : cases) {
        const ChosenLocale chosen(c.locale);
        dock.SetTitle();
        EXPECT_EQ(dock.windowTitle(), QString::fromUtf8(c.title)) << c.locale;
    }
}

// The unit is written in the language's own letters where it has them.
TEST_F(TimelineTest, TitleUnitFollowsTheTranslation)
{
    AddPoints(1);
    disk.freeGB = 2.0;
    const struct {
        const char *locale;
        const char *unit;
    } cases[] = {{"ru_RU", "\u0413\u0411"}, {"fr_FR", "Go"}, {"en_GB", "GB"}, {"de_DE", "GB"}};
    for (const auto &c : cases) {
        CTsTranslator translator(c.locale);
        ASSERT_TRUE(translator.m_bLoaded) << c.locale;
        QCoreApplication::installTranslator(&translator);
        dock.SetTitle();
        const QString unit = QString::fromUtf8(c.unit);
        const QString title = dock.windowTitle();
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(title.count(" " + unit + " "), 2) << c.locale << ": " << title.toStdString();
        if (unit != QLatin1String("GB")) {
            EXPECT_FALSE(title.contains(QLatin1String("GB"))) << c.locale << ": " << title.toStdString();
        }
    }
}

TEST_F(TimelineTest, EmptyFoldersLeaveTheSizeOutOfTheTitle)
{
    const ChosenLocale english("en_GB");
    std::vector<unsigned short> thumbnail(160 * 120 * 3, 0);
    QDir().mkpath(dock.StoreFolder(0));
    dock.AddItem(thumbnail.data(), 160, 120, 0, "empty", true);
    EXPECT_EQ(dock.windowTitle(), "Timeline - 1 Undo-Eintrag(50.00 GB verfügbar)");
    EXPECT_LT(dock.GetUsedHDDMemoryInGB(), 0.0);
    EXPECT_EQ(dock.GetAutoDeleteAmount(1, 60.0), -1);
}

TEST_F(TimelineTest, FolderSizesAreWalkedOncePerEntry)
{
    AddPoints(3);
    const int walks = dock.m_iFolderWalks;
    EXPECT_EQ(walks, 3);
    for (int i = 0; i < 20; ++i)
        dock.SetTitle();
    EXPECT_NEAR(dock.GetUsedHDDMemoryInGB(), 0.75, 1e-6);
    EXPECT_EQ(dock.m_iFolderWalks, walks);
    // After a deletion the remaining sizes move with their entries.
    ASSERT_TRUE(dock.DeleteItem(0));
    EXPECT_NEAR(dock.GetUsedHDDMemoryInGB(), 0.5, 1e-6);
    EXPECT_EQ(dock.m_iFolderWalks, walks);
}

TEST_F(TimelineTest, SymbolicLinksAreNeitherCountedNorFollowedWhenDeleting)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QFile keep(outside.path() + "/keep");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    ASSERT_TRUE(keep.resize(qint64(kGiB)));
    keep.close();
    AddPoints(2);
    ASSERT_TRUE(QFile::link(outside.path(), dock.StoreFolder(0) + "/link"));
    dock.Reset();
    TavMainWindowTestAccess::m_iUndoLevel(window) = 1;
    std::vector<unsigned short> thumbnail(160 * 120 * 3, 0);
    dock.AddItem(thumbnail.data(), 160, 120, 0, "a", false);
    dock.AddItem(thumbnail.data(), 160, 120, 1, "b", true);
    EXPECT_NEAR(dock.GetUsedHDDMemoryInGB(), 0.5, 1e-6);
    ASSERT_TRUE(dock.DeleteItem(0));
    EXPECT_TRUE(QFile::exists(outside.path() + "/keep"));
}

TEST_F(TimelineTest, DeletingEntryOneOfFourRenumbersTheLaterFolders)
{
    const ChosenLocale english("en_GB");
    AddPoints(4);
    ASSERT_EQ(Markers(), QStringList({"0", "1", "2", "3"}));
    EXPECT_EQ(dock.m_iUndoLevel, 3);
    EXPECT_TRUE(dock.DeleteItem(1));
    EXPECT_EQ(Markers(), QStringList({"0", "2", "3"}));
    EXPECT_FALSE(QDir(dock.StoreFolder(3)).exists());
    EXPECT_EQ(dock.m_iUndoLevel, 2);
    EXPECT_EQ(window.Document().UndoLevel(), 2);
    EXPECT_EQ(dock.GetEntryAmount(), 3);
    EXPECT_EQ(dock.m_vLabels.size(), 3);
    EXPECT_EQ(dock.m_vToolTips.size(), 3);
    EXPECT_EQ(dock.m_vGroupBoxes[1]->title(), "point 2");
    // The tool tips name the folders by their new numbers.
    EXPECT_TRUE(dock.m_vToolTips[1].contains("/temp1/undo.jpg"));
    EXPECT_TRUE(dock.m_vToolTips[2].contains("/temp2/undo.jpg"));
    EXPECT_TRUE(dock.windowTitle().startsWith("Timeline - 3 Undo-Einträge - 0.75 GB "));
    // Nothing is left beside the renumbered folders in the document's store.
    EXPECT_EQ(QDir(window.Document().UndoRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"temp0", "temp1", "temp2"}));
}

TEST_F(TimelineTest, AFailedRenameKeepsFoldersAndEntriesInStepAndSaysSo)
{
    AddPoints(4);
    // The folder of the newest point has gone: renumbering cannot finish.
    ASSERT_TRUE(QDir(dock.StoreFolder(3)).removeRecursively());
    Answers answers(true);
    EXPECT_FALSE(dock.DeleteItem(1));
    EXPECT_EQ(answers.titles, QStringList({"Löschen eines Undo-Punktes"}));
    EXPECT_EQ(Markers(), QStringList({"0", "1", "2"}));
    EXPECT_EQ(dock.GetEntryAmount(), 4);
    EXPECT_EQ(dock.m_iUndoLevel, 3);
    EXPECT_EQ(window.Document().UndoLevel(), 3);
    EXPECT_EQ(QDir(window.Document().UndoRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"temp0", "temp1", "temp2"}));
}

TEST_F(TimelineTest, RenameFailuresAtEachStepAreRolledBack)
{
    // Fail the first, the second and the third rename of deleting entry 1 of 4.
    for (int failAt = 0; failAt < 3; ++failAt) {
        dock.Reset();
        QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively();
        AddPoints(4);
        int calls = 0;
        TavTimelineDockWidget::SetRenameFunction([&](const QString &from, const QString &to) {
            if (calls++ == failAt)
                return false;
            return QDir().rename(from, to);
        });
        Answers answers(true);
        EXPECT_FALSE(dock.DeleteItem(1)) << failAt;
        TavTimelineDockWidget::SetRenameFunction({});
        EXPECT_EQ(Markers(), QStringList({"0", "1", "2", "3"})) << failAt;
        EXPECT_EQ(dock.GetEntryAmount(), 4) << failAt;
        EXPECT_EQ(answers.titles.size(), 1) << failAt;
    }
}

TEST_F(TimelineTest, AutoDeleteEstimates)
{
    AddPoints(4); // 1 GiB in all, L = 3
    struct Case {
        double free;
        int keep;
        double minFree;
        int expected;
    } cases[] = {
        {50.0, 10, 10.0, -1}, // enough space, fewer than keep
        {50.0, 2, 10.0, 2},   // two above the two to keep
        {9.5, 10, 10.0, 2},   // 0.5 GiB short at 0.25 GiB a point
        {9.9, 10, 10.0, 0},   // short by less than one point: nothing
        {8.0, 3, 10.0, 8},    // shortage beats excess
        {0.0, 1, 10.0, -1},   // disk unknown
        {-1.0, 1, 10.0, -1},
    };
    for (const Case &c : cases) {
        disk.freeGB = c.free;
        EXPECT_EQ(dock.GetAutoDeleteAmount(c.keep, c.minFree), c.expected) << c.free << " " << c.keep;
    }
    dock.Reset();
    AddPoints(1);
    disk.freeGB = 1.0;
    EXPECT_EQ(dock.GetAutoDeleteAmount(1, 10.0), -1); // one entry is never estimated
}

TEST_F(TimelineTest, CleanUpKeepsTheNewestEntries)
{
    AddPoints(7);
    disk.freeGB = 50.0;
    const int amount = dock.GetAutoDeleteAmount(5, 10.0);
    EXPECT_EQ(amount, 2);
    dock.AutoDeleteCheck(5, 10.0, amount);
    EXPECT_EQ(dock.GetEntryAmount(), 5);
    EXPECT_EQ(Markers(), QStringList({"2", "3", "4", "5", "6"}));
}

TEST_F(TimelineTest, CleanUpNeverDeletesTheLastEntry)
{
    AddPoints(4);
    disk.freeGB = 1.0; // stays below the minimum whatever is deleted
    dock.AutoDeleteCheck(1000, 10.0, 3);
    EXPECT_EQ(dock.GetEntryAmount(), 1);
    EXPECT_EQ(Markers(), QStringList({"3"}));
    EXPECT_EQ(dock.m_iUndoLevel, 0);
}

TEST_F(TimelineTest, CleanUpStopsAtOnceWithoutDiskInformationOrAmount)
{
    AddPoints(3);
    disk.freeGB = -1.0;
    dock.AutoDeleteCheck(1, 10.0, 5);
    EXPECT_EQ(dock.GetEntryAmount(), 3);
    disk.freeGB = 1.0;
    dock.AutoDeleteCheck(1, 10.0, 0);
    EXPECT_EQ(dock.GetEntryAmount(), 3);
}

TEST_F(TimelineTest, DeleteButtonAsksAndNoChangesNothing)
{
    AddPoints(3);
    {
        Answers no(false);
        dock.m_vDeleteButtons[0]->click();
        EXPECT_EQ(no.titles, QStringList({"Löschen eines Undo-Punktes"}));
        EXPECT_EQ(no.texts, QStringList({"Soll dieser Undo-Punkt wirklich gelöscht werden?"}));
    }
    EXPECT_EQ(dock.GetEntryAmount(), 3);
    EXPECT_EQ(Markers(), QStringList({"0", "1", "2"}));
    {
        Answers yes(true);
        dock.m_vDeleteButtons[0]->click();
    }
    EXPECT_EQ(dock.GetEntryAmount(), 2);
    EXPECT_EQ(Markers(), QStringList({"1", "2"}));
}

// Loading from the timeline: the current state is saved as a new point first
// when it differs, then the chosen point's project is opened.
TEST_F(TimelineTest, LoadingAfterSeveralChangesSavesThemFirst)
{
    AddPoints(3);
    MakeReadable();
    TavMainWindowTestAccess::m_iRecalcCounter(window) = 4;
    const int saves = TavMainWindowTestAccess::m_iUndoCounter(window);
    Answers answers(false);
    dock.m_vLoadButtons[1]->click();
    EXPECT_TRUE(answers.titles.isEmpty());
    EXPECT_EQ(TavMainWindowTestAccess::m_iUndoCounter(window), saves + 1);
    EXPECT_EQ(TavMainWindowTestAccess::m_iLastRestoredUndoPoint(window), 1);
    EXPECT_EQ(window.opened, QStringList({window.Document().UndoProjectPath(1)}));
    EXPECT_EQ(dock.m_iUndoLevel, 3);
    EXPECT_EQ(window.Document().UndoLevel(), 3);
    // The saved state is a complete point.
    EXPECT_EQ(QFileInfo(dock.StoreFolder(3) + "/undo.dat").size(), 115200);
    EXPECT_TRUE(QFileInfo::exists(dock.StoreFolder(3) + "/undo.png"));
    EXPECT_EQ(dock.GetEntryAmount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dock.m_vLabels[i]->m_bChecked, i == 1) << i;
    EXPECT_FALSE(dock.m_bKeepEntries);
}

TEST_F(TimelineTest, LoadingAfterOneChangeAsksBeforeDiscardingIt)
{
    AddPoints(3);
    MakeReadable();
    const int saves = TavMainWindowTestAccess::m_iUndoCounter(window);
    TavMainWindowTestAccess::m_iRecalcCounter(window) = 3;
    {
        Answers no(false);
        dock.m_vLoadButtons[0]->click();
        EXPECT_EQ(no.titles, QStringList({"Undo-Punkt laden"}));
    }
    EXPECT_EQ(TavMainWindowTestAccess::m_iUndoCounter(window), saves);
    EXPECT_EQ(TavMainWindowTestAccess::m_iLastRestoredUndoPoint(window), 0);

    TavMainWindowTestAccess::m_iRecalcCounter(window) = 3;
    {
        Answers yes(true);
        dock.m_vLoadButtons[2]->click();
    }
    EXPECT_EQ(TavMainWindowTestAccess::m_iUndoCounter(window), saves + 1);
    EXPECT_EQ(TavMainWindowTestAccess::m_iLastRestoredUndoPoint(window), 2);
    EXPECT_TRUE(dock.m_vLabels[2]->m_bChecked);

    // Right after loading or saving nothing is asked.
    TavMainWindowTestAccess::m_iRecalcCounter(window) = 2;
    Answers none(true);
    dock.m_vLoadButtons[0]->click();
    EXPECT_TRUE(none.titles.isEmpty());
    EXPECT_EQ(TavMainWindowTestAccess::m_iUndoCounter(window), saves + 1);
}

TEST_F(TimelineTest, EntriesAndSelection)
{
    AddPoints(2);
    EXPECT_FALSE(dock.m_vLabels[0]->m_bChecked);
    EXPECT_TRUE(dock.m_vLabels[1]->m_bChecked);
    EXPECT_TRUE(dock.m_vLabels[1]->m_bIgnoreClicks);
    EXPECT_FALSE(dock.m_vLabels[1]->pixmap().isNull());
    EXPECT_EQ(dock.m_vGroupBoxes[0]->title(), "point 0");
    EXPECT_TRUE(dock.m_vToolTips[0].startsWith("<H3>point 0<br/></H3><img src = '"));
    dock.SetAllUnselected();
    dock.SetSelectedByIndex(0);
    EXPECT_TRUE(dock.m_vLabels[0]->m_bChecked);
    EXPECT_FALSE(dock.m_vLabels[1]->m_bChecked);

    // A missing thumbnail leaves an empty label and no tool tip.
    dock.AddItem(nullptr, 160, 120, 2, "no picture", true);
    EXPECT_TRUE(dock.m_vLabels[2]->pixmap().isNull());
    EXPECT_TRUE(dock.m_vToolTips[2].isEmpty());
    EXPECT_EQ(dock.m_iUndoLevel, 2);

    // The keep flag spares the entries once.
    dock.m_bKeepEntries = true;
    dock.Reset();
    EXPECT_EQ(dock.GetEntryAmount(), 3);
    EXPECT_EQ(dock.m_iUndoLevel, -1);
    EXPECT_FALSE(dock.m_bKeepEntries);
    dock.Reset();
    EXPECT_EQ(dock.GetEntryAmount(), 0);
}

TEST_F(TimelineTest, ConstructionAndUndoPng)
{
    EXPECT_EQ(dock.allowedAreas(), Qt::BottomDockWidgetArea);
    EXPECT_EQ(dock.minimumWidth(), 640);
    EXPECT_EQ(dock.height(), 193);
    QDir().mkpath(dock.StoreFolder(0));
    QFile png(dock.StoreFolder(0) + "/undo.png");
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.close();
    std::vector<unsigned short> thumbnail(160 * 120 * 3, 0);
    dock.AddItem(thumbnail.data(), 160, 120, 0, "x", true);
    EXPECT_TRUE(dock.m_vToolTips[0].contains("/temp0/undo.png'"));
}

// The dock follows the document's undo points by itself: the window holds no
// timeline at all, so nothing but the document's signals reaches the dock.
TEST(TimelineFollowsTheDocument, PointsSetDeletedRestoredAndClearedWithNothingElseWired)
{
    QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively();
    QDir().mkpath(TavTimelineDockWidget::AppDataFolder());
    FakeDisk disk;
    PointWindow window;
    ASSERT_EQ(window.Parts().pTimelineDock, nullptr);
    TavDocument &document = window.Document();
    TavTimelineDockWidget dock{"Timeline", nullptr, &document};

    for (int i = 0; i < 3; ++i)
        document.SaveUndo();
    ASSERT_EQ(dock.GetEntryAmount(), 3);
    EXPECT_EQ(dock.m_iUndoLevel, 2);
    EXPECT_TRUE(dock.m_vLabels[2]->m_bChecked) << "the newest point is the one shown";
    EXPECT_TRUE(dock.windowTitle().contains(" - 3 ")) << dock.windowTitle().toStdString();

    // The third recalculation since a point: the document differs from all.
    document.CountRecalculation();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dock.m_vLabels[i]->m_bChecked) << i;

    // A point deleted through the document: its entry goes, the later one
    // moves down with its folder.
    ASSERT_TRUE(document.DeleteUndoPoint(1));
    EXPECT_EQ(dock.GetEntryAmount(), 2);
    EXPECT_EQ(dock.m_iUndoLevel, 1);
    EXPECT_TRUE(dock.m_vToolTips[1].contains("/temp1/undo.")) << dock.m_vToolTips[1].toStdString();
    EXPECT_FALSE(QFileInfo::exists(document.UndoFolder(2)));

    // A point that cannot be deleted: the user is told, the entries stay.
    document.setUndoLevel(2);
    {
        Answers told(true);
        EXPECT_FALSE(document.DeleteUndoPoint(1)) << "folder 2 is missing";
        EXPECT_EQ(told.titles, QStringList({"Löschen eines Undo-Punktes"}));
    }
    document.setUndoLevel(1);
    EXPECT_EQ(dock.GetEntryAmount(), 2);

    // Opening a point keeps the entries; getting the newest back deletes it.
    ASSERT_TRUE(document.RestoreTimeline(0));
    EXPECT_EQ(dock.GetEntryAmount(), 2);
    document.getUndo();
    EXPECT_EQ(dock.GetEntryAmount(), 1);
    EXPECT_EQ(document.UndoLevel(), 0);

    // The store cleared: the timeline is empty.
    document.clearUndo();
    EXPECT_EQ(dock.GetEntryAmount(), 0);
    EXPECT_EQ(dock.m_iUndoLevel, -1);
    QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively();
}

// The clean-up the document asks for after a point is done by the timeline,
// which knows what the points take: beyond the one point the options keep,
// the oldest goes, through the document.
TEST(TimelineFollowsTheDocument, CleanUpAfterAPointKeepsTheOptionsCount)
{
    QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively();
    QDir().mkpath(TavTimelineDockWidget::AppDataFolder());
    FakeDisk disk;
    SOptionsSnapshot options = COptionsSnapshot::Current();
    options.iUndoAmountIndex = 0; // keep 1
    options.dUndoSafetyMemGB = 1.0;
    COptionsSnapshot::Publish(options);
    PointWindow window;
    TavDocument &document = window.Document();
    TavTimelineDockWidget dock{"Timeline", nullptr, &document};
    Answers yes(true);

    document.SetUndo();
    ASSERT_EQ(dock.GetEntryAmount(), 1);
    document.SetUndo();
    EXPECT_EQ(dock.GetEntryAmount(), 1);
    EXPECT_EQ(document.UndoLevel(), 0);
    EXPECT_TRUE(QFileInfo::exists(document.UndoFolder(0)));
    EXPECT_FALSE(QFileInfo::exists(document.UndoFolder(1)));
    COptionsSnapshot::Reset();
    QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively();
}
