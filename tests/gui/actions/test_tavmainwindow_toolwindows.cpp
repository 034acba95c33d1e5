// The menu openers of the tool windows and the dock highlight requests.
#include "tavmainwindow.h"

#include "project/iproject.h"
#include "tavmessagebox.h"
#include "tavpostprocessingdockwidget.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

TEST(TavMainWindowToolWindows, MenuCommandsRunTheirWindows)
{
    TavMainWindow window(-1, QString(), "Linux");
    QStringList run;
    TavMainWindow::s_RunToolWindow = [&run](QDialog* w) {
        run << w->objectName();
        return 0;
    };
    const struct {
        QAction* action;
        const char* window;
    } menu[] = {{window.propertiesAct, "options_window"},
                {window.benchmarkAct, "benchmark_window"},
                {window.shortcutWindowAct, "shortcut_window"},
                {window.batchProcessingAct, "batch_window"},
                {window.exposureSeriesBrowseAct, "batch_window"}};
    for (const auto& m : menu) {
        ASSERT_NE(m.action, nullptr) << m.window;
        run.clear();
        m.action->trigger();
        EXPECT_EQ(run, QStringList{m.window});
    }
    // Windows without a menu entry of their own.
    run.clear();
    window.statistic();
    window.panoramaView();
    window.sequencePlayer();
    EXPECT_EQ(run.size(), 3);
    EXPECT_EQ(run.first(), QString("statistic_window"));
    TavMainWindow::s_RunToolWindow = nullptr;
}

// While a project loads, the highlight requests leave the docks alone.
TEST(TavMainWindowToolWindows, HighlightWaitsForTheProjectToLoad)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    window.updateDockWidgets(1); // the series pair
    ASSERT_FALSE(window.postProcessingAct->isChecked());
    window.m_pPostProcessingDockWidget->show();
    window.updateDockWidgets(1);
    IProject::s_bLoading = true;
    window.highlightPostProcessingDockWidget();
    EXPECT_FALSE(window.postProcessingAct->isChecked());
    IProject::s_bLoading = false;
    window.m_pPostProcessingDockWidget->setVisible(true);
    window.highlightPostProcessingDockWidget();
    EXPECT_TRUE(window.postProcessingAct->isChecked());
    window.highlightPresetsDockWidget(); // in post-processing mode: the presets dock leads
    EXPECT_TRUE(window.postProcessingAct->isChecked());
}

// Every command whose window or store is still a stand-in says so once, in
// the one message for it, and opens no (empty) window.
TEST(TavMainWindowToolWindows, StandInCommandsSayTheyAreNotAvailableYet)
{
    TavMainWindow window(-1, QString(), "Linux");
    QStringList run;
    TavMainWindow::s_RunToolWindow = [&run](QDialog* w) {
        run << w->objectName();
        return 0;
    };
    QStringList boxes;
    const TavMessageBox::AnswerHook previous = TavMessageBox::SetAnswerHook([&boxes](const TavMessageBox& box) {
        boxes << box.windowTitle() + ": " + box.text();
        EXPECT_EQ(box.buttons().size(), 1);
        return true;
    });
    const QString notice = "Hinweis: Diese Funktion ist in dieser Programmversion noch nicht verfügbar.";
    TavPostProcessingDockWidget* dock = window.m_pPostProcessingDockWidget;
    const struct
    {
        const char* what;
        std::function<void()> choose;
    } commands[] = {
        {"Rawformat Window", [&] { window.rawformatWindowAct->trigger(); }},
        {"RAW-Entwicklung", [&] { window.rawDevelopmentAct->trigger(); }},
        {"Raw Adjust Window", [&] { window.rawModule(); }},
        {"Selektiver Pinsel", [&] { dock->m_pSelectivePainterOpenButton->click(); }},
        {"Schablone", [&] { dock->m_pStencilOpenButton->click(); }},
    };
    ASSERT_NE(dock, nullptr);
    for (const auto& c : commands) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        run.clear();
        c.choose();
        EXPECT_EQ(boxes, QStringList{notice});
        EXPECT_TRUE(run.isEmpty()) << run.join(", ").toStdString();
    }
    TavMessageBox::SetAnswerHook(previous);
    TavMainWindow::s_RunToolWindow = nullptr;
}
