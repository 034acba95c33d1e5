// The main tool bar's two rows, the shortcut file, the window title and the
// notices of filter plug-in mode.
#include "tavmainwindow.h"

#include "MP_calc.h"
#include "gui_combobox.h"
#include "tavmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

struct Answers
{
    Answers()
    {
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox& box) {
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
QStringList Row(TavMainWindow& w)
{
    const std::pair<QAction*, const char*> names[] = {
        {w.homepageAct, "homepage"},         {w.newProjectAct, "newProject"},
        {w.historyShowAct, "history"},       {w.saveProjectAct, "saveProject"},
        {w.rawModuleAct, "rawModule"},       {w.postProcessingAct, "postProcessing"},
        {w.saveResultImageAct, "saveResult"}, {w.printResultImageAct, "print"},
        {w.sendResultImageToQuorvelsAct, "sendToFamily"}, {w.sendResultImageToAct, "sendTo"},
        {w.setUndoAct, "setUndo"},           {w.timelineWindowAct, "timeline"},
        {w.compareWindowAct, "compare"},     {w.histogramAct, "histogram"},
        {w.exposureSeriesBrowseAct, "browse"}, {w.loadImageAct, "loadImage"},
        {w.openProjectAct, "openProject"},   {w.batchProcessingAct, "batch"},
    };
    QStringList row;
    for (QAction* a : w.m_pToolBar->actions()) {
        if (a->isSeparator()) {
            row << "|";
            continue;
        }
        QWidget* widget = w.m_pToolBar->widgetForAction(a);
        if (widget == w.m_pKestrowLogoButton) {
            row << "logo";
            continue;
        }
        if (widget == w.m_pQuorvelsComboBox) {
            row << "familyCombo";
            continue;
        }
        QString name = "?";
        for (const auto& n : names)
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
    const QStringList workingPlain = {"homepage", "|", "newProject", "|", "history", "|", "saveProject", "|",
                                      "rawModule", "postProcessing", "|", "saveResult", "print", "|", "sendTo", "|",
                                      "setUndo", "timeline", "|", "compare", "|", "histogram"};
    QStringList workingFamily = workingPlain;
    workingFamily.insert(workingFamily.indexOf("print") + 1, "sendToFamily");
    workingFamily.insert(workingFamily.indexOf("sendToFamily") + 1, "familyCombo");

    EXPECT_EQ(Row(window), start);
    window.setupToolBar(true);
    EXPECT_EQ(Row(window), workingPlain);
    window.m_QuorvelsSeriesPrograms = QStringList{"quorvels Pravisel"};
    window.m_pQuorvelsComboBox->addItem("quorvels Pravisel");
    // Switching back and forth shows the embedded widgets again each time.
    for (int round = 0; round < 2; ++round) {
        window.setupToolBar(true);
        EXPECT_EQ(Row(window), workingFamily);
        QApplication::processEvents();
        EXPECT_TRUE(window.m_pQuorvelsComboBox->isVisibleTo(window.m_pToolBar));
        window.setupToolBar(false);
        EXPECT_EQ(Row(window), start);
        QApplication::processEvents();
        EXPECT_TRUE(window.m_pKestrowLogoButton->isVisibleTo(window.m_pToolBar));
    }
    EXPECT_EQ(window.m_pToolBar->objectName(), "toolBar");
    EXPECT_EQ(window.m_pToolBarImage->objectName(), "toolBarImage");
    EXPECT_EQ(window.m_pToolBar->iconSize(), QSize(38, 38));
    EXPECT_FALSE(window.m_pToolBar->toggleViewAction()->isEnabled());
}

TEST(TavMainWindowActions, ShortcutFileGivesItsBindings)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/shortcuts.ini";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Menu]\nloadImageAct=Ctrl+Shift+L\nexitAct=QKeySequence::Quit\nshowFullscreenAct=F11\n"
            "homepageAct=\n[Other]\nzoomIn=Ctrl+Shift+I\nmagnifierLock=M\n");
    f.close();
    TavMainWindow window(-1, QString(), "Linux");
    window.homepageAct->setShortcut(QKeySequence());
    window.createShortcuts(path);
    EXPECT_EQ(window.loadImageAct->shortcut(), QKeySequence("Ctrl+Shift+L"));
    EXPECT_EQ(window.exitAct->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(window.showFullscreenAct->shortcut(), QKeySequence("F11"));
    EXPECT_TRUE(window.homepageAct->shortcut().isEmpty());
    ASSERT_NE(window.m_pZoomInShortcut, nullptr);
    EXPECT_EQ(window.m_pZoomInShortcut->key(), QKeySequence("Ctrl+Shift+I"));
    ASSERT_NE(window.m_pRadarShortcut, nullptr);
    EXPECT_EQ(window.m_pRadarShortcut->key(), QKeySequence("M"));
    EXPECT_EQ(window.m_pZoomOutShortcut, nullptr);
    EXPECT_EQ(window.m_pZoomFitShortcut, nullptr);
    EXPECT_EQ(window.m_pZoomActualShortcut, nullptr);

    // An empty file: no new shortcut; an action keeps the one it had.
    QFile::resize(path, 0);
    const QKeySequence before = window.loadImageAct->shortcut();
    window.createShortcuts(path);
    EXPECT_EQ(window.loadImageAct->shortcut(), before);
    EXPECT_EQ(window.m_pZoomInShortcut, nullptr);
    EXPECT_EQ(window.m_pRadarShortcut, nullptr);
}

TEST(TavMainWindowActions, TitleTable)
{
    TavMainWindow window(-1, QString(), "Linux");
    const QString base = window.windowTitle();
    EXPECT_TRUE(base.endsWith("- V2.23.02756")) << base.toStdString();
    EXPECT_FALSE(base.contains("  "));
    EXPECT_TRUE(base.contains("(64-Bit)"));
    struct Row
    {
        QString project;
        bool unsaved;
        QString plugin;
        QString suffix;
    };
    const Row rows[] = {
        {"", false, "", ""},
        {"/p/a.torvaleProject", true, "", " - */p/a.torvaleProject"},
        {"/p/a.torvaleProject", false, "", " - /p/a.torvaleProject"},
        {"/p/a.torvaleProject", true, "FILTER", ""},
        {"/p/a.torvaleProject", true, "SOMETHING", " - */p/a.torvaleProject"},
    };
    for (const Row& r : rows) {
        window.m_sProjectPath = r.project;
        window.saveProjectAct->setEnabled(r.unsaved);
        window.m_sPluginType = r.plugin;
        window.updateWindowTitle();
        EXPECT_EQ(window.windowTitle(), base + r.suffix) << r.project.toStdString() << r.plugin.toStdString();
    }
    // In batch mode the title is left alone.
    window.m_sPluginType.clear();
    window.m_sProjectPath = "/p/b.torvaleProject";
    MP_UI_SetIsBatchMode(1);
    window.updateWindowTitle();
    MP_UI_SetIsBatchMode(0);
    EXPECT_EQ(window.windowTitle(), base + " - */p/a.torvaleProject");
}

TEST(TavMainWindowActions, FilterPluginNotices)
{
    TavMainWindow window(-1, QString(), "Linux");
    for (int code = -1; code <= 6; ++code) {
        Answers answers;
        window.ShowFilterPluginModeInformation(code);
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
    for (QAction* a : window.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));
    ASSERT_EQ(window.m_pResetMenu->actions().size(), 1);
    EXPECT_EQ(window.m_pResetMenu->actions().first(), window.resetInterfaceSettingsAct);
}
