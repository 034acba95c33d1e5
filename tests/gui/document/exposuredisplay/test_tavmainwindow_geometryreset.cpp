// A frame and a ratio chosen in the crop windows belong to the picture as it
// was: once its geometry or its RAW data changed, both windows show again
// what a newly opened picture shows them with.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"
#include "tavmainwindow_testaccess.h"

#include "exposureseries/rawadjustdata.h"
#include "gui_combobox.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "tools/ccroplabel.h"
#include "tools/ccropselection.h"
#include "tools/ccroptopcontrols.h"
#include "tools/ccropwindow.h"
#include "views/tavimagepreview.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What a crop window shows when it is opened.
struct SCropShown {
    bool selection = false, used = false;
    float left = 0, top = 0, right = 0, bottom = 0, ratio = 0;
    int aspect = -1;
    // Floats are compared exactly, without a tolerance: both sides are read from the same window
    // by the same code, so a reset has to bring back the very same values.
    bool operator==(const SCropShown &o) const
    {
        return selection == o.selection && used == o.used && left == o.left && top == o.top && right == o.right &&
               bottom == o.bottom && ratio == o.ratio && aspect == o.aspect;
    }
    std::string Text() const
    {
        return std::string(selection ? "frame " : "no frame ") + (used ? "used " : "unused ") + std::to_string(left) +
               "," + std::to_string(top) + "-" + std::to_string(right) + "," + std::to_string(bottom) + " ratio " +
               std::to_string(ratio) + " aspect item " + std::to_string(aspect);
    }
};

// Opens the window as the user would and closes it with "Abbrechen".
SCropShown Showing(CCropWindow *window)
{
    SCropShown shown;
    // The hook runs inside Show(), in place of the user, when the window is already filled for the
    // current picture; it writes into the local through the reference.
    CCropWindow::s_RunHook = [&shown](CCropWindow *w) {
        shown.selection = w->Label()->HasSelection();
        const SCropData &d = w->Data();
        shown.used = d.bIsCropUsed;
        shown.left = d.RRectCropRel.Left(), shown.top = d.RRectCropRel.Top();
        shown.right = d.RRectCropRel.Right(), shown.bottom = d.RRectCropRel.Bottom();
        shown.ratio = d.fAspectRatio;
        shown.aspect = w->TopControls()->AspectCombo()->currentIndex();
        // Rejecting makes this a pure look: a reading must not count as a new choice, or the later
        // comparisons would see their own traces.
        return int(GUI::CDialog::eREJECTED);
    };
    window->Show();
    // The hook is static and holds a reference to a local, so it has to be gone before this
    // function returns.
    CCropWindow::s_RunHook = nullptr;
    return shown;
}

// Chooses a ratio and a frame and takes them with OK; the windows keep them
// for the next showing of this picture.
void Choose(CCropWindow *window)
{
    CCropWindow::s_RunHook = [](CCropWindow *w) {
        w->SetAspect(CAspectRatio::eRATIO_FOTO_02);
        // The frame is given in fractions of the picture, not in pixels, so it does not depend on
        // the photo's size.
        w->Label()->Selection()->SetRel(Helper::SRangedRectRel(0.2f, 0.25f, 0.7f, 0.6f));
        w->Update(3);
        return int(GUI::CDialog::eACCEPTED);
    };
    window->Show();
    CCropWindow::s_RunHook = nullptr;
}

// Answers every message box with "Nein" while it lives, so that no question can block the test.
struct SQuiet {
    SQuiet()
    {
        previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return int(TavMessageBox::eAnswerNo); });
    }
    ~SQuiet()
    {
        // Undoes the snapshot the test body sets, not one set by the constructor; here it is also
        // undone when an ASSERT leaves the test early.
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
        TavMessageBox::SetAnswerHook(previous);
    }
    TavMessageBox::AnswerHook previous;
};

} // namespace

TEST(TavMainWindowGeometryReset, AnAcceptedRawAdjustmentAndThePreviewsGeometryButtonResetBothCropWindows)
{
    QTemporaryDir dir;
    const QString photo = dir.path() + "/foto.png";
    {
        QImage image(180, 120, QImage::Format_RGB32);
        // A gradient without overflow: red runs from 40 to 219, green from 30 to 149, and blue
        // stays below 200.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(40 + x, 30 + y, (x + y) % 200));
        ASSERT_TRUE(image.save(photo));
    }
    // Declared before the window and therefore destroyed after it, so boxes raised while the
    // window closes are still answered.
    SQuiet quiet;
    TavMainWindow window(-1, photo, "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    CCropWindow *const windows[] = {window.Parts().pCropWindow, window.Parts().pSeriesCropWindow};
    for (CCropWindow *w : windows)
        ASSERT_NE(w, nullptr);

    // What each window shows on the photo as it was opened.
    SCropShown fresh[2];
    // Has to run before the first Choose(), as these readings are the yardstick for every later
    // check.
    for (int i = 0; i < 2; ++i)
        fresh[i] = Showing(windows[i]);

    const struct {
        const char *name;
        std::function<void()> change;
    } roads[] = {
        {"an accepted RAW adjustment",
         [&] {
             // Stands in for the RAW module's dialog and hands over neutral values: the reset must
             // follow from the accepted adjustment, not from how far the values moved.
             TavMainWindow::s_RunRawModule = [](TavMainWindow *w) {
                 w->Document().UpdateRAWAdjust(NeutralRawAdjustData());
             };
             TavMainWindowTestAccess::rawModuleAct(window)->trigger();
             TavMainWindow::s_RunRawModule = nullptr;
         }},
        {"the preview's geometry button", [&] { emit window.Parts().pImagePreview->geometryClicked(); }},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.name);
        // One window gets the choice, but both are checked afterwards. With two roads this makes
        // four passes, each starting from the state the previous one was reset to.
        for (int chosenIn = 0; chosenIn < 2; ++chosenIn) {
            SCOPED_TRACE(chosenIn == 0 ? "chosen in the result crop window" : "chosen in the series crop window");
            Choose(windows[chosenIn]);
            // Kept between showings of the same picture.
            const SCropShown kept = Showing(windows[chosenIn]);
            // Without this check a window that forgets every choice at once would pass the
            // comparison below without any reset.
            ASSERT_FALSE(kept == fresh[chosenIn]) << "the window did not keep the choice: " << kept.Text();
            ASSERT_GT(kept.ratio, 0.0f);

            road.change();
            // Lets queued events run first, so a reset that arrives through the event loop is seen
            // too.
            QApplication::processEvents();
            for (int i = 0; i < 2; ++i) {
                const SCropShown after = Showing(windows[i]);
                EXPECT_TRUE(after == fresh[i])
                    << "window " << i << " shows " << after.Text() << " instead of " << fresh[i].Text();
            }
        }
    }
    // With saving disabled there are no changes to ask about when the document is released.
    window.Parts().pSaveProjectAction->setEnabled(false);
    window.ReleaseDocument();
}
