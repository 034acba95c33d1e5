// The menu openers of the tool windows and the dock highlight requests.
#include "tavmainwindow.h"

#include "project/iproject.h"
#include "tavmessagebox.h"
#include "tavpostprocessingdockwidget.h"
#include "tavrawdevelopmentwindow.h"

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
                {window.rawformatWindowAct, "Rawformat window"}};
    for (const auto& m : menu) {
        ASSERT_NE(m.action, nullptr) << m.window;
        run.clear();
        m.action->trigger();
        EXPECT_EQ(run, QStringList{m.window});
    }
    // The RAW development window runs from its menu entry.
    int rawRuns = 0;
    TavMainWindow::s_RunToolWindow = [&](QDialog* w) {
        rawRuns += w == static_cast<QDialog*>(g_pRAWDevelopment) ? 1 : 0;
        return 0;
    };
    window.rawDevelopmentAct->trigger();
    EXPECT_EQ(rawRuns, 1);
    TavMainWindow::s_RunToolWindow = [&run](QDialog* w) {
        run << w->objectName();
        return 0;
    };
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
        {"Stapelverarbeitung", [&] { window.batchProcessingAct->trigger(); }},
        {"Bilddaten-Browser", [&] { window.exposureSeriesBrowseAct->trigger(); }},
        {"Selektiver Pinsel", [&] { dock->m_pSelectivePainterOpenButton->click(); }},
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
