// The main tool bar's two rows, the shortcut file, the window title and the
// notices of filter plug-in mode.
#include "mainwindow/tavmainwindow.h"

#include "MP_calc.h"
#include "gui_combobox.h"
#include "services/tavmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"

namespace {

// Answers message boxes in the user's place while an instance is alive: the hook returns true and
// notes each box's title and text in the order they appear. The hook belongs to TavMessageBox as a
// whole, not to one window, so the lifetime of the instance decides which boxes a test counts.
struct Answers {
    Answers()
    {
        // The lambda keeps a pointer to this object, so the object has to stay where it was made
        // until the destructor has put the former hook back.
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            titles << box.windowTitle();
            texts << box.text();
            return true;
        });
    }
    ~Answers() { TavMessageBox::SetAnswerHook(previous); }
    QStringList titles, texts;
    TavMessageBox::AnswerHook previous;
};

// The tool bar as a list of names: "|" for a separator.
QStringList Row(TavMainWindow &w)
{
    // Pairs an action's address with a short name. The table is built on each call because the
    // addresses belong to the window passed in.
    const std::pair<QAction *, const char *> names[] = {
        {TavMainWindowTestAccess::homepageAct(w), "homepage"},
        {TavMainWindowTestAccess::newProjectAct(w), "newProject"},
        {TavMainWindowTestAccess::historyShowAct(w), "history"},
        {w.Parts().pSaveProjectAction, "saveProject"},
        {TavMainWindowTestAccess::rawModuleAct(w), "rawModule"},
        {w.Parts().pPostProcessingAction, "postProcessing"},
        {TavMainWindowTestAccess::saveResultImageAct(w), "saveResult"},
        {TavMainWindowTestAccess::printResultImageAct(w), "print"},
        {TavMainWindowTestAccess::sendResultImageToQuorvelsAct(w), "sendToFamily"},
        {TavMainWindowTestAccess::sendResultImageToAct(w), "sendTo"},
        {TavMainWindowTestAccess::setUndoAct(w), "setUndo"},
        {TavMainWindowTestAccess::timelineWindowAct(w), "timeline"},
        {TavMainWindowTestAccess::compareWindowAct(w), "compare"},
        {TavMainWindowTestAccess::histogramAct(w), "histogram"},
        {TavMainWindowTestAccess::exposureSeriesBrowseAct(w), "browse"},
        {TavMainWindowTestAccess::loadImageAct(w), "loadImage"},
        {TavMainWindowTestAccess::openProjectAct(w), "openProject"},
        {TavMainWindowTestAccess::batchProcessingAct(w), "batch"},
    };
    QStringList row;
    // The bar's own action list gives the order in which the entries are shown, separators
    // included.
    for (QAction *a : TavMainWindowTestAccess::m_pToolBar(w)->actions()) {
        if (a->isSeparator()) {
            row << "|";
            continue;
        }
        // The logo and the combo box stand in the bar as embedded widgets, so they are recognised
        // by the widget behind the entry. For an ordinary action this is its tool button, which
        // matches neither of the two.
        QWidget *widget = TavMainWindowTestAccess::m_pToolBar(w)->widgetForAction(a);
        if (widget == TavMainWindowTestAccess::m_pKestrowLogoButton(w)) {
            row << "logo";
            continue;
        }
        if (widget == TavMainWindowTestAccess::m_pQuorvelsComboBox(w)) {
            row << "familyCombo";
            continue;
        }
        // An action that is not in the table stays in the row as "?", so an unexpected button
        // makes the comparison fail instead of vanishing from the list.
        QString name = "?";
        for (const auto &n : names)
            if (n.first == a)
                name = n.second;
        row << name;
    }
    return row;
}

} // namespace

TEST(TavMainWindowActions, ToolBarRowsInBothModes)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    const QStringList start = {"logo", "|", "browse", "|", "history", "|", "loadImage", "openProject", "|", "batch"};
    // The working row while no family program is known: "sendTo" follows "print" after a
    // separator, with neither the family button nor its combo box.
    const QStringList workingPlain = {"homepage", "|",           "newProject", "|",         "history",
                                      "|",        "saveProject", "|",          "rawModule", "postProcessing",
                                      "|",        "saveResult",  "print",      "|",         "sendTo",
                                      "|",        "setUndo",     "timeline",   "|",         "compare",
                                      "|",        "histogram"};
    QStringList workingFamily = workingPlain;
    // "print" is at index 12, so "sendToFamily" goes to 13 and "familyCombo" to 14; the separator
    // that stood at 13 moves to 15. The second insertion looks for the name put in by the first,
    // so their order matters.
    workingFamily.insert(workingFamily.indexOf("print") + 1, "sendToFamily");
    workingFamily.insert(workingFamily.indexOf("sendToFamily") + 1, "familyCombo");

    EXPECT_EQ(Row(window), start);
    TavMainWindowTestAccess::setupToolBar(window, true);
    EXPECT_EQ(Row(window), workingPlain);
    // The working row is already up when this list changes. The first request in the loop below
    // therefore has to notice the new program and rebuild the row, although it asks for the same
    // mode again.
    TavMainWindowTestAccess::m_QuorvelsSeriesPrograms(window) = QStringList{"quorvels Pravisel"};
    TavMainWindowTestAccess::m_pQuorvelsComboBox(window)->addItem("quorvels Pravisel");
    // Switching back and forth shows the embedded widgets again each time.
    for (int round = 0; round < 2; ++round) {
        TavMainWindowTestAccess::setupToolBar(window, true);
        EXPECT_EQ(Row(window), workingFamily);
        QApplication::processEvents();
        // Visibility is asked relative to the bar, so the answer does not depend on whether the
        // window itself is on screen. A tool bar hides an embedded widget when its entry is taken
        // out, and putting the entry back has to show it again.
        EXPECT_TRUE(TavMainWindowTestAccess::m_pQuorvelsComboBox(window)->isVisibleTo(
            TavMainWindowTestAccess::m_pToolBar(window)));
        TavMainWindowTestAccess::setupToolBar(window, false);
        EXPECT_EQ(Row(window), start);
        QApplication::processEvents();
        EXPECT_TRUE(TavMainWindowTestAccess::m_pKestrowLogoButton(window)->isVisibleTo(
            TavMainWindowTestAccess::m_pToolBar(window)));
    }
    // QMainWindow finds its tool bars by object name when it saves and restores their state, so a
    // renamed bar would lose its stored place.
    EXPECT_EQ(TavMainWindowTestAccess::m_pToolBar(window)->objectName(), "toolBar");
    EXPECT_EQ(TavMainWindowTestAccess::m_pToolBarImage(window)->objectName(), "toolBarImage");
    EXPECT_EQ(TavMainWindowTestAccess::m_pToolBar(window)->iconSize(), QSize(38, 38));
    // With the toggle action disabled, the user cannot hide the bar from the context menu.
    EXPECT_FALSE(TavMainWindowTestAccess::m_pToolBar(window)->toggleViewAction()->isEnabled());
}

// Every open asks for the working row: one that is up already keeps its
// buttons (no button is made, laid out and painted again); a bar changed
// from outside is built anew.
TEST(TavMainWindowActions, ToolBarRowAskedForAgainKeepsItsButtons)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    QToolBar *bar = TavMainWindowTestAccess::m_pToolBar(window);
    TavMainWindowTestAccess::setupToolBar(window, true);
    QApplication::processEvents();
    const QStringList working = Row(window);
    QAction *save = TavMainWindowTestAccess::saveResultImageAct(window);
    // A QPointer becomes null when its widget is deleted. A button that was destroyed and made
    // again thus fails the comparison below, even if the new one happened to get the same address.
    QPointer<QWidget> button = bar->widgetForAction(save);
    ASSERT_NE(button, nullptr);
    // The list compares pointers, so separators made anew would show up as well as exchanged
    // buttons.
    const QList<QAction *> entries = bar->actions();
    for (int open = 0; open < 3; ++open) {
        TavMainWindowTestAccess::setupToolBar(window, true);
        EXPECT_EQ(bar->actions(), entries);
        EXPECT_EQ(bar->widgetForAction(save), button.data());
    }
    EXPECT_EQ(Row(window), working);

    // Taken from the bar by another hand: the next request builds the row.
    bar->removeAction(save);
    // The mode is the same as in the last request, so the mode alone cannot decide whether to
    // build: the content of the bar has to be compared too.
    TavMainWindowTestAccess::setupToolBar(window, true);
    EXPECT_EQ(Row(window), working);
    // The start screen and back: each row as it is shown first.
    TavMainWindowTestAccess::setupToolBar(window, false);
    // value(0) gives an empty string for an empty row, so a bar without entries fails the test
    // instead of reading past the end.
    EXPECT_EQ(Row(window).value(0), QString("logo"));
    TavMainWindowTestAccess::setupToolBar(window, true);
    EXPECT_EQ(Row(window), working);
}

TEST(TavMainWindowActions, ShortcutFileGivesItsBindings)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/shortcuts.ini";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // [Menu] is keyed by action name and [Other] holds the shortcuts of the window itself. The
    // values cover a plain key sequence, the name of a standard key and an empty entry.
    f.write("[Menu]\nloadImageAct=Ctrl+Shift+L\nexitAct=QKeySequence::Quit\nshowFullscreenAct=F11\n"
            "homepageAct=\n[Other]\nzoomIn=Ctrl+Shift+I\nmagnifierLock=M\n");
    f.close();
    TavMainWindow window(-1, QString(), "Linux");
    // Cleared beforehand, so that the empty result expected below does not depend on a shortcut
    // set while the window was built.
    TavMainWindowTestAccess::homepageAct(window)->setShortcut(QKeySequence());
    TavMainWindowTestAccess::createShortcuts(window, path);
    EXPECT_EQ(TavMainWindowTestAccess::loadImageAct(window)->shortcut(), QKeySequence("Ctrl+Shift+L"));
    // Which keys a standard key stands for depends on the platform, so the expected value is built
    // from the same standard key and not written out.
    EXPECT_EQ(TavMainWindowTestAccess::exitAct(window)->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(TavMainWindowTestAccess::showFullscreenAct(window)->shortcut(), QKeySequence("F11"));
    EXPECT_TRUE(TavMainWindowTestAccess::homepageAct(window)->shortcut().isEmpty());
    ASSERT_NE(TavMainWindowTestAccess::m_pZoomInShortcut(window), nullptr);
    EXPECT_EQ(TavMainWindowTestAccess::m_pZoomInShortcut(window)->key(), QKeySequence("Ctrl+Shift+I"));
    ASSERT_NE(TavMainWindowTestAccess::m_pRadarShortcut(window), nullptr);
    // The entry "magnifierLock" is the one that sets m_pRadarShortcut; the two names differ, so a
    // search for one does not find the other.
    EXPECT_EQ(TavMainWindowTestAccess::m_pRadarShortcut(window)->key(), QKeySequence("M"));
    // The file has no entries for these three, and their pointers stay null. Code that uses them
    // has to check first.
    EXPECT_EQ(TavMainWindowTestAccess::m_pZoomOutShortcut(window), nullptr);
    EXPECT_EQ(TavMainWindowTestAccess::m_pZoomFitShortcut(window), nullptr);
    EXPECT_EQ(TavMainWindowTestAccess::m_pZoomActualShortcut(window), nullptr);

    // An empty file: no new shortcut; an action keeps the one it had.
    QFile::resize(path, 0);
    // This is still Ctrl+Shift+L from the first file. The second call leaves an action's shortcut
    // as it is, but sets the pointers of the window's own shortcuts back to null.
    const QKeySequence before = TavMainWindowTestAccess::loadImageAct(window)->shortcut();
    TavMainWindowTestAccess::createShortcuts(window, path);
    EXPECT_EQ(TavMainWindowTestAccess::loadImageAct(window)->shortcut(), before);
    EXPECT_EQ(TavMainWindowTestAccess::m_pZoomInShortcut(window), nullptr);
    EXPECT_EQ(TavMainWindowTestAccess::m_pRadarShortcut(window), nullptr);
}

TEST(TavMainWindowActions, TitleTable)
{
    TavMainWindow window(-1, QString(), "Linux");
    const QString base = window.windowTitle();
    // The version is written out here, so this line has to change together with the program's
    // version.
    EXPECT_TRUE(base.endsWith("- V2.23.02756")) << base.toStdString();
    EXPECT_FALSE(base.contains("  "));
    EXPECT_TRUE(base.contains("(64-Bit)"));
    // Inside this test the local type hides the function Row from above.
    struct Row {
        QString project;
        bool unsaved;
        QString plugin;
        QString suffix;
    };
    // No project gives no suffix, an unsaved one gets a star before its path, and a saved one the
    // path alone. The plug-in type "FILTER" drops the suffix, while another type name leaves it in
    // place.
    const Row rows[] = {
        {"", false, "", ""},
        {"/p/a.torvaleProject", true, "", " - */p/a.torvaleProject"},
        {"/p/a.torvaleProject", false, "", " - /p/a.torvaleProject"},
        {"/p/a.torvaleProject", true, "FILTER", ""},
        {"/p/a.torvaleProject", true, "SOMETHING", " - */p/a.torvaleProject"},
    };
    for (const Row &r : rows) {
        TavMainWindowTestAccess::m_sProjectPath(window) = r.project;
        // The title takes "unsaved" from the enabled state of the save action, so the action has
        // to be set before the title is updated.
        window.Parts().pSaveProjectAction->setEnabled(r.unsaved);
        TavMainWindowTestAccess::m_sPluginType(window) = r.plugin;
        window.updateWindowTitle();
        // Each row starts from the same base: a title that was added to instead of built again
        // would still carry the suffix of the row before.
        EXPECT_EQ(window.windowTitle(), base + r.suffix) << r.project.toStdString() << r.plugin.toStdString();
    }
    // In batch mode the title is left alone.
    TavMainWindowTestAccess::m_sPluginType(window).clear();
    TavMainWindowTestAccess::m_sProjectPath(window) = "/p/b.torvaleProject";
    // Batch mode is a setting of the whole process, so it is switched off again at once for
    // whatever runs next. The title still names a.torvaleProject from the last table row, although
    // the path is b.torvaleProject by now.
    MP_UI_SetIsBatchMode(1);
    window.updateWindowTitle();
    MP_UI_SetIsBatchMode(0);
    EXPECT_EQ(window.windowTitle(), base + " - */p/a.torvaleProject");
}

TEST(TavMainWindowActions, FilterPluginNotices)
{
    TavMainWindow window(-1, QString(), "Linux");
    // Codes 0 to 5 have a notice; -1 and 6 lie just outside the range and have to stay silent.
    for (int code = -1; code <= 6; ++code) {
        // A new recorder for each code keeps the counts apart.
        Answers answers;
        TavMainWindowTestAccess::ShowFilterPluginModeInformation(window, code);
        if (code < 0 || code > 5) {
            EXPECT_TRUE(answers.titles.isEmpty()) << code;
            continue;
        }
        EXPECT_EQ(answers.titles, QStringList{"Info"}) << code;
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.first().contains("Filter-Plugin")) << code;
    }
}

TEST(TavMainWindowActions, MenusInTheirOrder)
{
    TavMainWindow window(-1, QString(), "Linux");
    QStringList titles;
    for (QAction *a : window.menuBar()->actions())
        titles << a->text();
    // The test installs no translator, so the titles are the German source texts.
    EXPECT_EQ(titles, (QStringList{"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));
    ASSERT_EQ(TavMainWindowTestAccess::m_pResetMenu(window)->actions().size(), 1);
    EXPECT_EQ(TavMainWindowTestAccess::m_pResetMenu(window)->actions().first(),
              TavMainWindowTestAccess::resetInterfaceSettingsAct(window));
}
