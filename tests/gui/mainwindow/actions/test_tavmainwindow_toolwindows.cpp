// The menu openers of the tool windows and the dock highlight requests.
#include "mainwindow/tavmainwindow.h"
#include "selectivepainter/cselectivepainter.h"

#include "project/iproject.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "raw/tavrawdevelopmentwindow.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>

#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"

// Each command runs with s_RunToolWindow set, so the dialog is handed to the hook and not shown;
// the hook notes its object name and the test compares the names, in order, with those expected.
TEST(TavMainWindowToolWindows, MenuCommandsRunTheirWindows)
{
    TavMainWindow window(-1, QString(), "Linux");
    QStringList run;
    // The hook is static but holds a reference to the local list, so it has to be cleared before
    // this test returns. Its result 0 equals QDialog::Rejected.
    TavMainWindow::s_RunToolWindow = [&run](QDialog *w) {
        run << w->objectName();
        return 0;
    };
    const struct {
        QAction *action;
        const char *window;
    } menu[] = {{TavMainWindowTestAccess::propertiesAct(window), "options_window"},
                {TavMainWindowTestAccess::benchmarkAct(window), "benchmark_window"},
                {TavMainWindowTestAccess::shortcutWindowAct(window), "shortcut_window"},
                {TavMainWindowTestAccess::rawformatWindowAct(window), "Rawformat window"},
                {TavMainWindowTestAccess::batchProcessingAct(window), "batch_window"},
                {TavMainWindowTestAccess::exposureSeriesBrowseAct(window), "batch_window"}};
    // The list is emptied on each pass, so it holds only the windows this one command ran.
    for (const auto &m : menu) {
        ASSERT_NE(m.action, nullptr) << m.window;
        run.clear();
        m.action->trigger();
        // A batch shows the RAW development settings first.
        QStringList expected{m.window};
        // For the batch command the expected list becomes the RAW development name followed by
        // "batch_window". The exposure series command runs the same batch window but expects that
        // single name. The batch window follows although the hook returned 0 for the RAW dialog.
        if (m.action == TavMainWindowTestAccess::batchProcessingAct(window))
            expected.prepend(g_pRAWDevelopment->objectName());
        EXPECT_EQ(run, expected);
    }
    // The RAW development window runs from its menu entry.
    int rawRuns = 0;
    // This hook compares pointers, not names: only the one global dialog adds 1, any other dialog
    // adds 0.
    TavMainWindow::s_RunToolWindow = [&](QDialog *w) {
        rawRuns += w == static_cast<QDialog *>(g_pRAWDevelopment) ? 1 : 0;
        return 0;
    };
    TavMainWindowTestAccess::rawDevelopmentAct(window)->trigger();
    EXPECT_EQ(rawRuns, 1);
    // The counting hook writes nothing to the list, so the recording one is put back before the
    // next checks.
    TavMainWindow::s_RunToolWindow = [&run](QDialog *w) {
        run << w->objectName();
        return 0;
    };
    // Windows without a menu entry of their own.
    run.clear();
    TavMainWindowTestAccess::statistic(window);
    TavMainWindowTestAccess::panoramaView(window);
    TavMainWindowTestAccess::sequencePlayer(window);
    // Three windows must have run, but only the first is checked by name.
    EXPECT_EQ(run.size(), 3);
    EXPECT_EQ(run.first(), QString("statistic_window"));
    // From here on the captured list goes out of scope, and a hook left in place would refer to a
    // dead object.
    TavMainWindow::s_RunToolWindow = nullptr;
}

// While a project loads, the highlight requests leave the docks alone.
TEST(TavMainWindowToolWindows, HighlightWaitsForTheProjectToLoad)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    window.updateDockWidgets(1); // the series pair
    ASSERT_FALSE(window.Parts().pPostProcessingAction->isChecked());
    window.Parts().pPostProcessingDock->show();
    // Showing a dock by hand can switch the pair, so the series pair is asked for again: the check
    // after the request needs an action that starts unchecked.
    window.updateDockWidgets(1);
    // The flag is static and outlives the window, so it must be false again before the test ends.
    // The check between is an EXPECT, which goes on after a failure and so still reaches the
    // reset.
    IProject::s_bLoading = true;
    TavMainWindowTestAccess::highlightPostProcessingDockWidget(window);
    EXPECT_FALSE(window.Parts().pPostProcessingAction->isChecked());
    IProject::s_bLoading = false;
    window.Parts().pPostProcessingDock->setVisible(true);
    // The same request as before, now with the flag cleared, has to check the action.
    TavMainWindowTestAccess::highlightPostProcessingDockWidget(window);
    EXPECT_TRUE(window.Parts().pPostProcessingAction->isChecked());
    TavMainWindowTestAccess::highlightPresetsDockWidget(window); // in post-processing mode: the presets dock leads
    EXPECT_TRUE(window.Parts().pPostProcessingAction->isChecked());
}


// A filter chosen through the post-processing list's type buttons asks the
// window to highlight the post-processing dock, as its list clicks do.
TEST(TavMainWindowToolWindows, FilterButtonsHighlightThePostProcessingDock)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    QPushButton *const buttons[] = {TavPostProcessingDockTestAccess::m_pFilterAllButton(dock),
                                    TavPostProcessingDockTestAccess::m_pFilterEnhanceButton(dock),
                                    TavPostProcessingDockTestAccess::m_pFilterMaskButton(dock)};
    window.updateDockWidgets(1); // the series pair: the post-processing dock not highlighted
    dock->setVisible(true);
    for (QPushButton *button : buttons) {
        ASSERT_NE(button, nullptr);
        // The mark is taken off before each click. Without this the second and third button would
        // pass on the ">> " prefix left by the first.
        dock->SetHighlighted(false);
        ASSERT_FALSE(dock->windowTitle().startsWith(">> "));
        button->click();
        EXPECT_TRUE(dock->windowTitle().startsWith(">> ")) << button->toolTip().toStdString();
    }
}

// The selective painting window is the real one: without a picture it says
// why it cannot open; with one it runs.
TEST(TavMainWindowToolWindows, SelectivePainterOpensOnAPicture)
{
    TavMainWindow window(-1, QString(), "Linux");
    QStringList run;
    TavMainWindow::s_RunToolWindow = [&run](QDialog *w) {
        run << w->objectName();
        // This hook answers Accepted, as if the user had confirmed the painting window.
        return int(QDialog::Accepted);
    };
    QStringList boxes;
    // The hook returns the one it replaces, which is kept so that it can be put back at the end.
    const TavMessageBox::AnswerHook previous = TavMessageBox::SetAnswerHook([&boxes](const TavMessageBox &box) {
        boxes << box.windowTitle() + ": " + box.text();
        return true;
    });
    TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    TavPostProcessingDockTestAccess::m_pSelectivePainterOpenButton(dock)->click();
    EXPECT_EQ(boxes, QStringList{"Critical Error: A system error has occurred: Invalid parameter detected."});
    EXPECT_TRUE(run.isEmpty());

    // 64 * 48 pixels with three values each give 9216 entries, all 20000. The provider passes a
    // pointer into this vector, so the vector must live until the provider is cleared.
    std::vector<unsigned short> picture(64 * 48 * 3, 20000);
    CSelectivePainter::s_PictureProvider = [&picture](bool) {
        return Helper::SImageMetric(picture.data(), Helper::CSize(64, 48));
    };
    // The message from the first click is dropped, so a box found below can only come from the
    // second.
    boxes.clear();
    TavPostProcessingDockTestAccess::m_pSelectivePainterOpenButton(dock)->click();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("; ").toStdString();
    EXPECT_EQ(run, QStringList{"selective_painter_window"});
    CSelectivePainter::s_PictureProvider = nullptr;
    TavMessageBox::SetAnswerHook(previous);
    TavMainWindow::s_RunToolWindow = nullptr;
}
