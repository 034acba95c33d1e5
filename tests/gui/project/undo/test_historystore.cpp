// The history store: numbering, the duplicate rule, the 100 / 250 limits
// (only valid entries count), validity, the lists, clearing, loading an
// entry without writing a new one, and the menu command running the viewer.
#include "mainwindow/tavmainwindow.h"
#include "project/chistorystore.h"

#include "MP_calc.h"
#include "mainwindow/tavcursor.h"
#include "project/tavhistoryview.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"

namespace {

// Drives the history store through a main window whose project opening is replaced by a recorder,
// so a test sees which path was asked for without loading a document. Entries come either from the
// window's own command or from ini files written by hand. The assertions then read the store's
// answers or the files themselves. Files on disk, the history index and the create-history mode
// are shared state, so the fixture resets them before each test. Entries made by the window are
// written on a worker and need a wait before their files are read directly.
class HistoryWindow : public TavMainWindow {
public:
    HistoryWindow() : TavMainWindow(nullptr) {}
    bool OpenProjectFromFilePath(const QString &path) override
    {
        opened << path;
        // The mode is sampled during the call, because loading an entry changes it again before it
        // returns.
        historyModeWhileOpening = MP_UI_GetCreateHistoryMode();
        return true;
    }
    QStringList opened;
    // Stays -1 if no open was requested, which tells that case apart from modes 0 and 1.
    int historyModeWhileOpening = -1;
};

class HistoryStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window member is already constructed when SetUp runs, so whatever its constructor
        // left in this folder is removed as well.
        QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively();
        QDir().mkpath(TavTimelineDockWidget::AppDataFolder() + "files");
        // The mode is set through a free function and outlives the window, so a test that left it
        // at 0 would otherwise stop the next one from recording.
        MP_UI_SetCreateHistoryMode(1);
    }
    void TearDown() override { QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively(); }
    // Creates an empty file, or empties an existing one, and returns its path. Being there is
    // enough for the validity checks, which look for missing files.
    QString MakeFile(const QString &name) const
    {
        const QString path = TavTimelineDockWidget::AppDataFolder() + "files/" + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    // A project the window finds readable before it lets the document go:
    // a file that names a picture, beside its data folder.
    QString MakeProject(const QString &base) const
    {
        const QString path = MakeFile(base + ".torvaleProject");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("[ExposureSeries]\nSize=1\n");
        QDir().mkpath(TavTimelineDockWidget::AppDataFolder() + "files/" + base + ".torvaledata");
        return path;
    }
    // Writes entry n by hand, as an earlier run would have.
    void WriteEntry(int n, bool project, const QString &path, const QStringList &images = {})
    {
        // This local object writes its keys out when it is destroyed at the end of the function,
        // so the entry is on disk for the next direct check without waiting for the worker.
        QSettings e(window.History().HistoryEntryPath(n), QSettings::IniFormat);
        e.setValue("IsProject", project);
        e.setValue("ProductFamily", 11);
        if (project)
            e.setValue("ProjectPath", path);
        else {
            // Paths are numbered from zero with five digits: three images give ImagePath_00000 to
            // ImagePath_00002 and a count of 3.
            for (int k = 0; k < images.size(); ++k)
                e.setValue(QString::asprintf("ImagePath_%05d", k), images[k]);
            e.setValue("Images", images.size());
        }
        // The index is only ever raised here, so it stays at the highest number whatever order
        // entries are written in.
        if (n > window.History().GetHistoryIndex())
            window.History().SetHistoryIndex(n);
    }
    HistoryWindow window;
};

TEST_F(HistoryStoreTest, ProjectEntriesAreNumberedAndDuplicatesLeaveTheNewest)
{
    TavMainWindowTestAccess::m_sProjectPath(window) = MakeFile("a.torvaleProject");
    TavMainWindowTestAccess::HistoryCreateEntry(window, true);
    // The files are written on the store's worker: what reads them here
    // without the store waits for it first.
    window.History().WaitForPendingWork();
    EXPECT_TRUE(QFileInfo::exists(window.History().GetHistoryPath() + "hist_000000001.ini"));
    EXPECT_EQ(QSettings(window.History().GetHistoryPath() + "index.ini", QSettings::IniFormat).value("Index").toInt(),
              1);
    QSettings first(window.History().HistoryEntryPath(1), QSettings::IniFormat);
    EXPECT_TRUE(first.value("IsProject").toBool());
    EXPECT_EQ(first.value("ProductFamily").toInt(), 11);
    EXPECT_EQ(first.value("ProjectPath").toString(), TavMainWindowTestAccess::m_sProjectPath(window));
    EXPECT_TRUE(window.History().IsHistoryEntryValid(1));

    TavMainWindowTestAccess::HistoryCreateEntry(window, true); // the same project again
    window.History().WaitForPendingWork();
    // The repeat gets the new number 2 and the older entry 1 goes. Numbers freed this way are not
    // reused: the next project becomes entry 3.
    EXPECT_FALSE(QFileInfo::exists(window.History().HistoryEntryPath(1)));
    EXPECT_TRUE(QFileInfo::exists(window.History().HistoryEntryPath(2)));
    TavMainWindowTestAccess::m_sProjectPath(window) = MakeFile("b.torvaleProject");
    TavMainWindowTestAccess::HistoryCreateEntry(window, true);
    QStringList projects, images;
    // No explicit wait here: the store is asked itself and must already include entry 3, which was
    // only just queued.
    window.History().CreateHistoryLists(&projects, &images, true, true, false);
    EXPECT_EQ(projects, QStringList({window.History().HistoryEntryPath(2), window.History().HistoryEntryPath(3)}));
    EXPECT_TRUE(images.isEmpty());

    window.History().HistoryClearAll();
    EXPECT_EQ(window.History().GetHistoryIndex(), 0);
    // After clearing, numbering starts over, so the same project is now stored as entry 1.
    TavMainWindowTestAccess::HistoryCreateEntry(window, true);
    window.History().WaitForPendingWork();
    EXPECT_TRUE(QFileInfo::exists(window.History().HistoryEntryPath(1)));
}

TEST_F(HistoryStoreTest, DuplicateRuleComparesKindCountAndEveryPath)
{
    const QString a = MakeFile("a.jpg"), b = MakeFile("b.jpg"), c = MakeFile("c.jpg");
    WriteEntry(1, false, {}, {a, b, c});
    WriteEntry(2, false, {}, {a});
    WriteEntry(3, false, {}, {a, c, b}); // other order
    WriteEntry(4, true, a);              // a project of the same path
    WriteEntry(5, false, {}, {a, b, c});
    // Entry 5 is the reference. Only entry 1 has the same kind, count and order of paths; entry 2
    // differs in count, 3 in order and 4 in kind. Entry 5 must not match itself either.
    window.History().HistoryRemoveDoubleEntriesByIndex(5);
    EXPECT_FALSE(QFileInfo::exists(window.History().HistoryEntryPath(1)));
    for (int n : {2, 3, 4, 5})
        EXPECT_TRUE(QFileInfo::exists(window.History().HistoryEntryPath(n))) << n;
}

TEST_F(HistoryStoreTest, ValidityNeedsFamilyKindAndExistingFiles)
{
    const QString a = MakeFile("a.jpg");
    WriteEntry(1, false, {}, {a});
    WriteEntry(2, false, {}, {a, TavTimelineDockWidget::AppDataFolder() + "files/gone.jpg"});
    WriteEntry(3, true, TavTimelineDockWidget::AppDataFolder() + "gone.torvaleProject");
    WriteEntry(4, false, {}, {});
    WriteEntry(5, false, {}, {a});
    QSettings(window.History().HistoryEntryPath(5), QSettings::IniFormat).setValue("ProductFamily", 12);
    WriteEntry(6, false, {}, {a});
    // The count claims far more images than the single path stored, so the check has to fail at a
    // path that is absent.
    QSettings(window.History().HistoryEntryPath(6), QSettings::IniFormat).setValue("Images", 2147483647);
    // Indexed by entry number; 0 has no entry. Entry 4 lists no images and still counts as valid,
    // since none of its files can be missing.
    const bool expected[] = {false, true, false, false, true, false, false};
    for (int n = 0; n <= 6; ++n)
        EXPECT_EQ(window.History().IsHistoryEntryValid(n), expected[n]) << n;
    // A hostile index only makes the loop look for missing files.
    window.History().SetHistoryIndex(-5);
    EXPECT_EQ(window.History().GetHistoryIndex(), 0);
}

TEST_F(HistoryStoreTest, LimitsRemoveTheOldestValidEntriesWithThumbnails)
{
    const QString project = MakeFile("p.torvaleProject");
    // An invalid project entry first: never counted, never removed.
    WriteEntry(1, true, TavTimelineDockWidget::AppDataFolder() + "missing.torvaleProject");
    // Entries 2 to 102 are 101 valid projects, one over the limit of 100, so only entry 2 has to
    // go. They share one path, which shows that the clean-up does not apply the duplicate rule.
    for (int n = 2; n <= 102; ++n)
        WriteEntry(n, true, project);
    // The thumbnail carries its entry's number in nine digits and must disappear together with it.
    QFile thumb(window.History().GetHistoryPath() + "image_000000002.png");
    thumb.open(QIODevice::WriteOnly);
    thumb.close();
    const QString image = MakeFile("i.jpg");
    for (int n = 103; n <= 352; ++n)
        WriteEntry(n, false, {}, {image});
    window.History().CleanupHistoryEntries();
    EXPECT_TRUE(QFileInfo::exists(window.History().HistoryEntryPath(1)));
    EXPECT_FALSE(QFileInfo::exists(window.History().HistoryEntryPath(2)));
    EXPECT_FALSE(QFileInfo::exists(window.History().GetHistoryPath() + "image_000000002.png"));
    EXPECT_TRUE(QFileInfo::exists(window.History().HistoryEntryPath(3)));
    EXPECT_TRUE(QFileInfo::exists(window.History().HistoryEntryPath(103))); // exactly 250 images stay
    QStringList list;
    window.History().CreateHistoryList(&list, true, false);
    EXPECT_EQ(list.size(), 101); // the 100 kept and the entry whose project is missing
    EXPECT_EQ(list.first(), window.History().HistoryEntryPath(1));
    // The list still holds 101 paths from the call before. A result of 250 and not 351 shows that
    // the call replaces the contents.
    window.History().CreateHistoryList(&list, false, true);
    EXPECT_EQ(list.size(), 250);
}

TEST_F(HistoryStoreTest, QueriesReadAbsentKeysAsTheirDefaults)
{
    // An unrelated key makes the file exist while every key the queries look for is absent.
    QSettings(window.History().HistoryEntryPath(1), QSettings::IniFormat).setValue("Other", 1);
    const QString e = window.History().HistoryEntryPath(1);
    EXPECT_EQ(window.History().GetHistoryEntryTimeDate(e), ", ");
    // The image count defaults to 1 although the list of paths is empty, so the count alone does
    // not promise that a path exists.
    EXPECT_EQ(window.History().GetHistoryEntryImages(e), 1);
    EXPECT_TRUE(window.History().GetHistoryEntryFilePaths(e).isEmpty());
    EXPECT_EQ(window.History().GetHistoryEntryJulianDay(e), 134217727);
    EXPECT_EQ(window.History().GetHistoryEntryProductFamily(e), -1);
    EXPECT_FALSE(window.History().IsHistoryEntryProject(7));
}

TEST_F(HistoryStoreTest, LoadingAnEntryWritesNoEntryAndSwitchesHistoryBackOn)
{
    const QString project = MakeProject("p");
    WriteEntry(1, true, project);
    // Starting from 0 means that the 1 found afterwards was set by the load: it switches recording
    // on and does not restore the earlier mode.
    MP_UI_SetCreateHistoryMode(0);
    TavMainWindowTestAccess::LoadFromHistoryEntry(window, 1);
    EXPECT_EQ(window.opened, QStringList({project}));
    EXPECT_EQ(window.historyModeWhileOpening, 0);
    EXPECT_EQ(MP_UI_GetCreateHistoryMode(), 1);

    // While it is off nothing is recorded.
    MP_UI_SetCreateHistoryMode(0);
    TavMainWindowTestAccess::HistoryCreateEntry(window, true);
    EXPECT_EQ(window.History().GetHistoryIndex(), 1);
    MP_UI_SetCreateHistoryMode(1);
}

TEST_F(HistoryStoreTest, MenuCommandRunsTheViewerWithTheStoresLists)
{
    TavCursor::Init();
    const QString project = MakeProject("p");
    WriteEntry(1, true, project);
    QStringList shown;
    // The hook takes the place of the viewer's run: it fills the lists, picks the first project
    // entry and returns 1 to accept it. With an empty list, value(0) gives an empty string instead
    // of reading out of range.
    TavHistoryView::s_RunHook = [&shown](TavHistoryView *view) {
        view->resetData();
        shown = view->m_AllProjectEntries;
        view->m_ChosenEntry = view->m_AllProjectEntries.value(0);
        return 1;
    };
    TavMainWindowTestAccess::historyShow(window);
    // The hook is static and captures a local variable by reference, so it must be cleared before
    // the test returns.
    TavHistoryView::s_RunHook = {};
    // The viewer lists the paths of the entry files, while the window is finally asked to open the
    // project named inside the chosen entry.
    EXPECT_EQ(shown, QStringList({window.History().HistoryEntryPath(1)}));
    EXPECT_EQ(window.opened, QStringList({project}));
}

} // namespace
