// The window's table of docks, walked row by row: each dock is built under
// its row's name, the docks handed the document go while it is still there,
// every check mark of "window.ini" goes out and comes back, and each toggle
// action the table makes shows and hides its dock, whose closing clears the
// mark. A row whose dock nothing could show builds nothing.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QToolBar>
#include <QSet>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "tavmainwindow_testaccess.h"

namespace {

using A = TavMainWindowTestAccess;

QString WindowIni() { return QDir::homePath() + "/.local/share/TORVALE Quorvels 2 Wendrils/window.ini"; }

// The row's action and its mirror, as far as the row has them.
std::vector<QAction *> ActionsOf(const TavMainWindow &window, const SDockRow &row)
{
    std::vector<QAction *> actions;
    if (row.bKept || row.pAction)
        actions.push_back(A::RowAction(window, row));
    if (row.pMirrorAction)
        actions.push_back(A::RowAction(window, row, true));
    return actions;
}

} // namespace

TEST(TavMainWindowDockTable, EachRowBuildsItsDockUnderItsOwnName)
{
    TavMainWindow window(-1, QString(), "Linux");
    QSet<QString> names, keys, groups;
    // How many rows make each action.
    std::vector<std::pair<SDockRow::Action, int>> makers;
    auto made = [&makers](SDockRow::Action member) -> int & {
        for (auto &entry : makers)
            if (entry.first == member)
                return entry.second;
        makers.emplace_back(member, 0);
        return makers.back().second;
    };
    for (const SDockRow &row : A::DockTable()) {
        const QString name = QString::fromLatin1(row.pcName);
        EXPECT_FALSE(names.contains(name)) << row.pcName;
        names.insert(name);
        QDockWidget *dock = A::RowDock(window, row);
        ASSERT_NE(dock, nullptr) << row.pcName;
        EXPECT_EQ(dock->objectName(), name);
        EXPECT_EQ(dock->parent(), &window) << row.pcName;
        if (row.pcCheckedKey) {
            EXPECT_FALSE(keys.contains(row.pcCheckedKey)) << row.pcCheckedKey;
            keys.insert(row.pcCheckedKey);
            EXPECT_TRUE(row.pAction || row.bKept) << row.pcName << ": a check mark without an action";
            EXPECT_NE(A::RowAction(window, row), nullptr) << row.pcName << ": a check mark without an action";
        }
        if (row.pcSizeGroup) {
            EXPECT_FALSE(groups.contains(row.pcSizeGroup)) << row.pcSizeGroup;
            groups.insert(row.pcSizeGroup);
        }
        if (row.pcTabWith) {
            const auto &table = A::DockTable();
            EXPECT_NE(table.end(),
                      std::find_if(table.begin(), table.end(),
                                   [&](const SDockRow &r) { return qstrcmp(r.pcName, row.pcTabWith) == 0; }))
                << row.pcName << " tabs with an unknown dock";
        }
        // A dock that its action shows has that action; a dock shown by mode has none.
        EXPECT_EQ(row.NeedsAction(), row.pAction != nullptr || row.bKept) << row.pcName;
        for (QAction *action : ActionsOf(window, row)) {
            ASSERT_NE(action, nullptr) << row.pcName;
            EXPECT_TRUE(action->isCheckable()) << row.pcName;
            EXPECT_EQ(action->parent(), &window) << row.pcName;
        }
        if (row.MakesAction() && !row.bKept) {
            ++made(row.pAction);
            if (row.pMirrorAction)
                ++made(row.pMirrorAction);
        }
    }
    // Every action a row names is made by exactly one row.
    for (const SDockRow &row : A::DockTable()) {
        for (SDockRow::Action member : {row.pAction, row.pMirrorAction}) {
            if (member) {
                EXPECT_EQ(made(member), 1) << row.pcName;
            }
        }
    }
    // Every dock of the window has its row.
    for (const QDockWidget *dock : window.findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(names.contains(dock->objectName())) << dock->objectName().toStdString();
}

TEST(TavMainWindowDockTable, DocksHandedTheDocumentGoBeforeIt)
{
    auto window = std::make_unique<TavMainWindow>(-1, QString(), "Linux");
    auto documentThere = std::make_shared<bool>(true);
    QObject::connect(&window->Document(), &QObject::destroyed, [documentThere] { *documentThere = false; });
    // For each dock that holds the document: whether it was still there when the dock went.
    std::map<std::string, std::shared_ptr<int>> seen;
    for (const SDockRow &row : A::DockTable()) {
        if (!row.bHoldsDocument)
            continue;
        auto state = std::make_shared<int>(-1);
        seen[row.pcName] = state;
        QObject::connect(A::RowDock(*window, row), &QObject::destroyed,
                         [state, documentThere] { *state = *documentThere ? 1 : 0; });
    }
    ASSERT_FALSE(seen.empty());
    window.reset();
    EXPECT_FALSE(*documentThere);
    for (const auto &[name, state] : seen)
        EXPECT_EQ(*state, 1) << name << (*state < 0 ? " was never deleted" : " went after the document");
}

TEST(TavMainWindowDockTable, EveryCheckMarkIsWrittenAndReadBack)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    int rows = 0;
    for (const SDockRow &row : A::DockTable()) {
        if (!row.pcCheckedKey)
            continue;
        ++rows;
        const std::vector<QAction *> actions = ActionsOf(window, row);
        ASSERT_FALSE(actions.empty()) << row.pcName;
        for (const bool value : {true, false}) {
            for (QAction *action : actions)
                action->setChecked(value);
            A::persistentWindowState(window, true);
            {
                const QSettings ini(WindowIni(), QSettings::IniFormat);
                ASSERT_TRUE(ini.contains(row.pcCheckedKey)) << row.pcCheckedKey;
                EXPECT_EQ(ini.value(row.pcCheckedKey).toBool(), value) << row.pcCheckedKey;
            }
            // The opposite stored is what a start reads, into the action and its mirror.
            {
                QSettings ini(WindowIni(), QSettings::IniFormat);
                ini.setValue(row.pcCheckedKey, !value);
            }
            A::persistentWindowState(window, false);
            for (QAction *action : actions)
                EXPECT_EQ(action->isChecked(), !value) << row.pcCheckedKey << " read back";
        }
    }
    EXPECT_GT(rows, 0);
}

TEST(TavMainWindowDockTable, EachToggleShowsAndHidesItsDockAndClosingClearsIt)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    int rows = 0;
    for (const SDockRow &row : A::DockTable()) {
        if (!row.MakesAction())
            continue;
        ++rows;
        QDockWidget *dock = A::RowDock(window, row);
        const std::vector<QAction *> actions = ActionsOf(window, row);
        for (QAction *from : actions) {
            SCOPED_TRACE(std::string(row.pcName) + (from == actions.front() ? "" : " (mirror)"));
            // A dock shown while its action is enabled: as with a picture open.
            from->setEnabled(true);
            if (from->isChecked())
                from->trigger();
            ASSERT_FALSE(from->isChecked());
            from->trigger();
            for (QAction *action : actions)
                EXPECT_TRUE(action->isChecked());
            EXPECT_TRUE(dock->isVisible());
            from->trigger();
            for (QAction *action : actions)
                EXPECT_FALSE(action->isChecked());
            EXPECT_FALSE(dock->isVisible());
            from->trigger();
            ASSERT_TRUE(dock->isVisible());
            // The user closes the dock: no action keeps its mark.
            dock->close();
            EXPECT_FALSE(dock->isVisible());
            for (QAction *action : actions)
                EXPECT_FALSE(action->isChecked());
        }
    }
    EXPECT_GT(rows, 0);
}

TEST(TavMainWindowDockTable, ADockThatNothingCouldShowIsNotBuilt)
{
    TavMainWindow window(-1, QString(), "Linux");
    static int built = 0;
    auto row = [](const char *name) {
        return SDockRow(name)
            .Dock([](const TavMainWindow &) -> QDockWidget * { return nullptr; }, [](TavMainWindow &) {})
            .Built(SDockRow::eBUILT_WITH_DOCKS, 0, " ms - test dock", [](TavMainWindow &w) -> QDockWidget * {
                ++built;
                return new QDockWidget(&w);
            });
    };
    struct {
        SDockRow row;
        int builds;
    } cases[] = {
        // Shown by an action no row names.
        {row("no_action").FollowsAction(SDockRow::eSHOW_BY_ACTION, nullptr), 0},
        {row("no_enabled_action").FollowsAction(SDockRow::eSHOW_BY_ENABLED_ACTION, nullptr), 0},
        {row("no_start_action").FollowsAction(SDockRow::eSHOW_ON_START_PAGE, nullptr), 0},
        // The mode shows it: it needs none.
        {row("by_mode"), 1},
    };
    for (const auto &c : cases) {
        built = 0;
        A::BuildDock(window, c.row);
        EXPECT_EQ(built, c.builds) << c.row.pcName;
    }
    // Named, but the action is not there.
    const auto &table = A::DockTable();
    const auto timelineRow = std::find_if(table.begin(), table.end(),
                                          [](const SDockRow &r) { return qstrcmp(r.pcName, "timeline_window") == 0; });
    ASSERT_NE(timelineRow, table.end());
    QAction *const timeline = A::timelineWindowAct(window);
    A::timelineWindowAct(window) = nullptr;
    built = 0;
    A::BuildDock(window, row("action_missing").FollowsAction(SDockRow::eSHOW_BY_ACTION, timelineRow->pAction));
    A::timelineWindowAct(window) = timeline;
    EXPECT_EQ(built, 0);
}

TEST(TavMainWindowDockTable, HidingWithoutAPictureSkipsADockThatIsGone)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    QDockWidget *const member = A::m_pCompareDock(window);
    auto *const compare = window.findChild<QDockWidget *>("compare_window");
    auto *const timeline = window.findChild<QDockWidget *>("timeline_window");
    ASSERT_TRUE(compare && timeline);
    compare->show();
    timeline->show();
    A::m_pCompareDock(window) = nullptr;
    A::HideDocksWithoutPicture(window);
    A::m_pCompareDock(window) = member;
    // The dock the window no longer holds is left alone; the others are hidden as before.
    EXPECT_TRUE(compare->isVisible());
    EXPECT_FALSE(timeline->isVisible());
}

TEST(TavMainWindowDockTable, AKeptRowsDockAndActionAreTheTablesAndItsActionIsInItsMenu)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    // The tool bar of a working window, which holds the compare window's button.
    A::setupToolBar(window, true);
    // Per menu or tool bar: the kept rows that name it, in the table's order.
    std::map<QWidget *, std::vector<QAction *>> named;
    int kept = 0;
    for (const SDockRow &row : A::DockTable()) {
        if (!row.bKept)
            continue;
        SCOPED_TRACE(row.pcName);
        ++kept;
        // No member of the window stands behind the row.
        EXPECT_EQ(row.pDock, nullptr);
        EXPECT_EQ(row.pForget, nullptr);
        EXPECT_EQ(row.pAction, nullptr);
        EXPECT_EQ(row.pMirrorAction, nullptr);
        // The dock is the window's dock of that name.
        QDockWidget *dock = window.findChild<QDockWidget *>(row.pcName, Qt::FindDirectChildrenOnly);
        ASSERT_NE(dock, nullptr);
        EXPECT_EQ(A::RowDock(window, row), dock);
        EXPECT_EQ(window.findChildren<QDockWidget *>(row.pcName, Qt::FindDirectChildrenOnly).size(), 1);
        QAction *action = A::RowAction(window, row);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(A::RowAction(window, row, true), nullptr);
        EXPECT_EQ(action->text(), QString::fromLatin1(row.pcActionText));
        EXPECT_EQ(action->isEnabled(), row.bActionEnabled);
        ASSERT_NE(row.pActionIn, nullptr);
        QWidget *menu = row.pActionIn(window);
        ASSERT_NE(menu, nullptr);
        named[menu].push_back(action);
        // Its action in its menu, once; in no other menu of the window.
        EXPECT_EQ(menu->actions().count(action), 1);
        for (QMenu *other : window.findChildren<QMenu *>()) {
            if (other != menu) {
                EXPECT_FALSE(other->actions().contains(action)) << other->title().toStdString();
            }
        }
        // Toggled by its action; the user's close clears the mark.
        action->setEnabled(true);
        action->setChecked(false);
        action->trigger();
        EXPECT_TRUE(dock->isVisible());
        action->trigger();
        EXPECT_FALSE(dock->isVisible());
        action->trigger();
        dock->close();
        EXPECT_FALSE(action->isChecked());
    }
    ASSERT_GT(kept, 0);
    // The actions of one menu stand in it in the table's order.
    for (const auto &[menu, actions] : named) {
        int last = -1;
        for (QAction *action : actions) {
            const int at = int(menu->actions().indexOf(action));
            EXPECT_GT(at, last) << action->text().toStdString();
            last = at;
        }
    }
    // The compare window's button keeps its place in the tool bar: after
    // the undo commands' group, alone between separators, before the histogram.
    const QWidget *bar = A::m_pToolBar(window);
    const QList<QAction *> entries = bar->actions();
    const int compare = int(entries.indexOf(A::compareWindowAct(window)));
    ASSERT_GT(compare, 1);
    ASSERT_LT(compare + 2, entries.size());
    EXPECT_EQ(entries[compare - 2], A::timelineWindowAct(window));
    EXPECT_TRUE(entries[compare - 1]->isSeparator());
    EXPECT_TRUE(entries[compare + 1]->isSeparator());
    EXPECT_EQ(entries[compare + 2], A::histogramAct(window));
}
