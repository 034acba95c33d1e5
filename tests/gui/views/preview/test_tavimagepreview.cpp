// The main preview: zoom steps, wheel, fit, label size, scroll position,
// status-bar texts and the refresh bookkeeping.
#include "views/tavimagepreview.h"
#include "tavimagepreview_testaccess.h"
#include "open_window_document.h"

#include "views/_qpreviewlabel.h"
#include "views/_qscrollarea.h"
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"
#include "tavslider.h"
#include "tavexposurelabel.h"
#include "views/tavtimelinedockwidget.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include "MP_calc.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

// Checks the main preview from zoom to status bar, reaching its private widgets through
// TavImagePreviewTestAccess. Where the label's size matters, tests set the zoom slider and then
// call resizeLabel(false), which gives the label its new size and the scroll bars their range.
// Checks of scroll values use ShownPreview, because they need a window that has been laid out. The
// status bar tests create a Document before the preview: its series becomes g_pExposureSeries,
// from which file, camera and sizes are read. Options, image size mode, display quality and
// background colour are global, so a changed value would carry over into later tests.
QPixmap Picture(int w, int h, QColor colour = QColor(90, 120, 150))
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    return pixmap;
}

// A shown preview, so the scroll area lays out its label and scroll bars.
struct ShownPreview {
    // Waits until the window is exposed, so that the scroll area and its scroll bars have their
    // real sizes when the first check reads them.
    explicit ShownPreview(QSize size = QSize(700, 500))
    {
        preview.resize(size);
        preview.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&preview));
    }
    QScrollBar *H() { return TavImagePreviewTestAccess::m_pScrollArea(preview)->horizontalScrollBar(); }
    QScrollBar *V() { return TavImagePreviewTestAccess::m_pScrollArea(preview)->verticalScrollBar(); }
    TavImagePreview preview{nullptr, OpenWindowDocument()};
};

// The preview flag and the image-size mode, restored afterwards.
struct OptionGuard {
    // Takes the values before the test changes them, so a guard has to be the first object of a
    // test. The destructor restores them even when an ASSERT leaves the test early.
    OptionGuard() : previewFlag(COptions::getInstance()->m_bPreviewMode), sizeMode(MP_UI_GetImageSizeMode()) {}
    ~OptionGuard()
    {
        COptions::getInstance()->m_bPreviewMode = previewFlag;
        MP_UI_SetImageSizeMode(sizeMode);
    }
    bool previewFlag;
    int sizeMode;
};

} // namespace

TEST(TavImagePreviewZoom, StepsRoundToQuartersAndClampToTheSliderRange)
{
    TavImagePreview preview(nullptr, OpenWindowDocument());
    struct Case {
        int from;
        bool in;
        int to;
    };
    // A step goes to the next multiple of 25 in its direction: 110 becomes 125 on the way in and
    // 100 on the way out. The result is held to 5..1000, so 990 ends at 1000 and 25 goes to 5, not
    // 0.
    const Case cases[] = {{100, true, 125}, {110, true, 125}, {990, true, 1000}, {1000, true, 1000},
                          {5, true, 25},    {100, false, 75}, {110, false, 100}, {30, false, 25},
                          {25, false, 5},   {5, false, 5},    {1000, false, 975}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.in ? " in" : " out"));
        TavImagePreviewTestAccess::m_pZoomSlider(preview)->SetValueInt(c.from);
        // Switched on again for each case, so the check below shows that a step leaves fit mode
        // even when it cannot change the zoom, such as 1000 in.
        TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->setChecked(true);
        c.in ? TavImagePreviewTestAccess::zoomInClicked(preview) : TavImagePreviewTestAccess::zoomOutClicked(preview);
        EXPECT_EQ(preview.GetZoom(), c.to);
        EXPECT_FALSE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());
    }
}

TEST(TavImagePreviewZoom, WheelNotchesTakeTenPercentAndAlwaysMove)
{
    TavImagePreview preview(nullptr, OpenWindowDocument());
    struct Case {
        int from;
        int delta;
        int to;
    };
    // One notch changes the zoom by a tenth, but by at least 1: 10 percent of 5 is 0.5, yet 5 goes
    // to 6. Without that minimum small values would stick. Going down stops at 5, going up at
    // 1000. A delta of 0 keeps the zoom but still ends fit mode.
    const Case cases[] = {{100, 120, 110}, {10, 120, 11},  {5, 120, 6},       {5, -120, 5}, {100, -120, 90},
                          {100, 0, 100},   {11, -120, 10}, {1000, 120, 1000}, {6, -120, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.delta);
        TavImagePreviewTestAccess::m_pZoomSlider(preview)->SetValueInt(c.from);
        TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->setChecked(true);
        TavImagePreviewTestAccess::wheelZoom(preview, c.delta, QPoint(0, 0));
        EXPECT_EQ(preview.GetZoom(), c.to);
        EXPECT_FALSE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());
    }
}

TEST(TavImagePreviewZoom, ActualSizeAndSliderMovesLeaveFitMode)
{
    TavImagePreview preview(nullptr, OpenWindowDocument());
    TavImagePreviewTestAccess::m_pZoomSlider(preview)->SetValueInt(333);
    TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->setChecked(true);
    preview.actualSizeClicked();
    EXPECT_EQ(preview.GetZoom(), 100);
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());

    TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->setChecked(true);
    // Emitted by hand in place of a slider move by the user. Fit mode ends because of the signal,
    // not because of a changed value.
    emit TavImagePreviewTestAccess::m_pZoomSlider(preview)->valueUpdated();
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());
}

TEST(TavImagePreviewFit, FactorUsesTheNarrowerSideAndNinetyNinePercent)
{
    struct Case {
        QSize area, picture;
        int zoom;
    };
    // The smaller of the two side ratios counts, and its product with 99 is cut to an integer:
    // 1000 / 4000 gives 24.75, so 24. A 0 x 0 picture has no ratio to work with and yields 100.
    const Case cases[] = {{{1000, 500}, {4000, 1000}, 24}, // width limits: 0.25 x 99
                          {{1000, 500}, {1000, 1000}, 49}, // height limits: 0.5 x 99
                          {{800, 600}, {400, 300}, 198},   // equal aspect: 2 x 99
                          {{800, 600}, {0, 0}, 100}};      // no picture: unchanged default
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        EXPECT_EQ(TavImagePreview::FitZoomValue(c.area, c.picture), c.zoom);
    }
}

TEST(TavImagePreviewFit, FitFollowsTheScrollAreaOnlyWhileChecked)
{
    ShownPreview shown;
    TavImagePreview &p = shown.preview;
    p.SetPixmap(Picture(4000, 1000));
    p.FitToScreen();
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(p)->isChecked());
    // Computed from the area's real size, since the other widgets and the style decide how much of
    // the 700 x 500 window is left for it.
    const int fitted =
        TavImagePreview::FitZoomValue(TavImagePreviewTestAccess::m_pScrollArea(p)->size(), QSize(4000, 1000));
    EXPECT_EQ(p.GetZoom(), fitted);
    EXPECT_EQ(TavImagePreviewTestAccess::m_pPreviewLabel(p)->size(),
              QSize(int(4000 * (fitted / 100.0f)), int(1000 * (fitted / 100.0f))));

    // A larger window refits.
    p.resize(1100, 500);
    // Lets pending layout and resize events run, so that the scroll area has its new size before
    // the zoom is compared.
    QApplication::processEvents();
    EXPECT_EQ(p.GetZoom(),
              TavImagePreview::FitZoomValue(TavImagePreviewTestAccess::m_pScrollArea(p)->size(), QSize(4000, 1000)));
    // Makes sure the larger window really called for another zoom; with an equal value the check
    // above would prove nothing.
    EXPECT_NE(p.GetZoom(), fitted);

    // After an explicit zoom, resizing leaves the zoom alone.
    TavImagePreviewTestAccess::zoomInClicked(p);
    const int zoomed = p.GetZoom();
    p.resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(p.GetZoom(), zoomed);
}

TEST(TavImagePreviewFit, DoubleClickSwitchesBetweenFitAndActualSize)
{
    ShownPreview shown;
    TavImagePreview &p = shown.preview;
    p.SetPixmap(Picture(3000, 2000));
    // The first double click turns fit mode on, and 3000 x 2000 in a 700 x 500 window must then
    // shrink below 100. The second one turns it off and goes to 100.
    TavImagePreviewTestAccess::doubleClick(p);
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(p)->isChecked());
    EXPECT_LT(p.GetZoom(), 100);
    TavImagePreviewTestAccess::doubleClick(p);
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pFitToScreenButton(p)->isChecked());
    EXPECT_EQ(p.GetZoom(), 100);

    // A left double click in the scroll area reaches the same switch.
    QTest::mouseDClick(TavImagePreviewTestAccess::m_pScrollArea(p)->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(20, 20));
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(p)->isChecked());
}

TEST(TavImagePreviewLabel, LabelIsPixmapTimesZoomInSinglePrecision)
{
    TavImagePreview preview(nullptr, OpenWindowDocument());
    // Before the first picture the remembered size is (-1, -1), which no pixmap has, not even a
    // null one with its 0 x 0. So the first picture differs from it in size.
    EXPECT_EQ(TavImagePreviewTestAccess::m_PixmapSize(preview), QSize(-1, -1));
    preview.SetPixmap(Picture(333, 101));
    struct Case {
        int zoom;
        QSize label;
    };
    // Both sides are cut to whole pixels: 333 * 1.5 = 499.5 gives 499, and 333 * 0.33 = 109.89
    // gives 109. Rounding would make these labels a pixel larger.
    const Case cases[] = {{100, {333, 101}}, {150, {499, 151}}, {5, {16, 5}}, {1000, {3330, 1010}}, {33, {109, 33}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zoom);
        TavImagePreviewTestAccess::m_pZoomSlider(preview)->SetValueInt(c.zoom);
        preview.resizeLabel(false);
        EXPECT_EQ(TavImagePreviewTestAccess::m_pPreviewLabel(preview)->size(), c.label);
    }
}

TEST(TavImagePreviewLabel, SameSizeKeepsTheScrollPositionOtherSizeCentres)
{
    ShownPreview shown;
    TavImagePreview &p = shown.preview;
    p.SetPixmap(Picture(2000, 1500));
    // The positions 37 and 59 set below need scroll ranges larger than that, or the scroll bars
    // would clamp them.
    ASSERT_GT(shown.H()->maximum(), 100);
    ASSERT_GT(shown.V()->maximum(), 100);
    EXPECT_EQ(shown.H()->value(), shown.H()->maximum() / 2);
    shown.H()->setValue(37);
    shown.V()->setValue(59);

    // Same size, other colour: the size decides, not the content, so a new result of the same size
    // does not move the view.
    p.SetPixmap(Picture(2000, 1500, Qt::red));
    EXPECT_EQ(shown.H()->value(), 37);
    EXPECT_EQ(shown.V()->value(), 59);

    // Only the width differs, yet both axes go back to the centre.
    p.SetPixmap(Picture(2400, 1500));
    EXPECT_EQ(shown.H()->value(), shown.H()->maximum() / 2);
    EXPECT_EQ(shown.V()->value(), shown.V()->maximum() / 2);
}

TEST(TavImagePreviewLabel, ZoomKeepsTheRelativeScrollPosition)
{
    ShownPreview shown;
    TavImagePreview &p = shown.preview;
    p.SetPixmap(Picture(2000, 1500));
    // A quarter rather than the middle, so that a view that is merely centred again would fail.
    shown.H()->setValue(shown.H()->maximum() / 4);
    const float before = float(shown.H()->value()) / shown.H()->maximum();
    TavImagePreviewTestAccess::zoomInClicked(p);
    const float after = float(shown.H()->value()) / shown.H()->maximum();
    // Scroll values are whole pixels, so the ratio can only be kept approximately.
    EXPECT_NEAR(after, before, 0.01f);
}

TEST(TavImagePreviewPosition, SmallPictureSitsInTheMiddle)
{
    ShownPreview shown;
    TavImagePreview &p = shown.preview;
    p.SetPixmap(Picture(50, 40));
    // The start values lie outside 0..1, so a call that writes nothing would be noticed.
    float x = -1.0f, y = -1.0f;
    p.GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    p.GetPosition(nullptr, &y); // only the non-null output is written
    p.MoveToPosition(0.9f, 0.1f);
    EXPECT_EQ(shown.H()->value(), 0);
}

TEST(TavImagePreviewPosition, MoveAndGetAreInverseAndClamp)
{
    ShownPreview shown;
    TavImagePreview &p = shown.preview;
    p.SetPixmap(Picture(3000, 2000));
    const float A = float(TavImagePreviewTestAccess::m_pScrollArea(p)->width());
    const float M = float(shown.H()->maximum());
    // With no scroll range the picture sits in the middle and the position is 0.5 whatever was
    // asked for, so the table below would not apply.
    ASSERT_GT(M, 0.0f);
    // A position is the point of the picture under the middle of the view, (value + A / 2) / (M +
    // A). The scroll value runs from 0 to M, so a request for 0 comes back as (A / 2) / (M + A)
    // and a request for 1 as (M + A / 2) / (M + A).
    struct Case {
        float move;
        float get;
    };
    // Outside the reachable centres the position clamps to the picture edge.
    const Case cases[] = {
        {0.5f, 0.5f}, {0.3f, 0.3f}, {0.7f, 0.7f}, {0.0f, A * 0.5f / (M + A)}, {1.0f, (A * 0.5f + M) / (M + A)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.move);
        p.MoveToPosition(c.move, 0.5f);
        float x = 0.0f;
        p.GetPosition(&x, nullptr);
        EXPECT_NEAR(x, c.get, 1.0f / (M + A));
    }
    p.CenterImageToScreen();
    EXPECT_EQ(shown.H()->value(), int(M * 0.5f));
}

TEST(TavImagePreviewPosition, DragMovesFromTheStartValueAndClamps)
{
    ShownPreview shown;
    TavImagePreview &p = shown.preview;
    p.SetPixmap(Picture(3000, 2000));
    // The offsets are added to the scroll values passed as the start of the drag, not to the
    // current ones: 100 + 40 = 140 and 200 - 30 = 170. In the next call 100 - 500 is clamped to 0.
    TavImagePreviewTestAccess::cursorDrag(p, 40, -30, 100, 200);
    EXPECT_EQ(shown.H()->value(), 140);
    EXPECT_EQ(shown.V()->value(), 170);
    TavImagePreviewTestAccess::cursorDrag(p, -500, 0, 100, 200);
    EXPECT_EQ(shown.H()->value(), 0);

    // A picture without scroll range stays put.
    p.SetPixmap(Picture(30, 20));
    TavImagePreviewTestAccess::cursorDrag(p, 40, 40, 10, 10);
    EXPECT_EQ(shown.H()->value(), 0);
    EXPECT_EQ(shown.V()->value(), 0);
}

TEST(TavImagePreviewPosition, RememberAndRecoverZoomAndScroll)
{
    ShownPreview shown;
    TavImagePreview &p = shown.preview;
    p.SetPixmap(Picture(3000, 2000));
    TavImagePreviewTestAccess::m_pZoomSlider(p)->SetValueInt(150);
    // The label must have its size for 150 percent before the scroll values are set, because a
    // scroll bar clamps values beyond its current range.
    p.resizeLabel(false);
    shown.H()->setValue(321);
    shown.V()->setValue(123);
    p.RememberImagePosition();
    TavImagePreviewTestAccess::m_pZoomSlider(p)->SetValueInt(40);
    p.resizeLabel(false);
    // No resizeLabel call follows, so the recovery itself has to bring back the label size along
    // with the zoom before the old scroll values fit again.
    p.RecoverImagePosition();
    EXPECT_EQ(p.GetZoom(), 150);
    EXPECT_EQ(shown.H()->value(), 321);
    EXPECT_EQ(shown.V()->value(), 123);
}

TEST(TavImagePreviewButtons, PreviewButtonIsHiddenByVisibleCallAndShownByInitialState)
{
    TavImagePreview preview(nullptr, OpenWindowDocument());
    preview.SetPreviewButtonVisible(true);
    // isHidden() is asked because the preview is not shown in this test, and isVisible() would be
    // false for a child widget either way. An action has a visible flag of its own, so isVisible()
    // works there.
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pPreviewModeButton(preview)->isHidden());
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pPreviewModeAction(preview)->isVisible());
    preview.EnableShowLimits();
    TavImagePreviewTestAccess::m_pBorderPixelButton(preview)->setChecked(true);
    // Set to 0 first, so that the 1 found afterwards comes from SetInitialButtonState. The border
    // button is checked beforehand for the same reason.
    MP_UI_SetDisplayQualityMode(0);
    preview.SetInitialButtonState();
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pPreviewModeButton(preview)->isHidden());
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pPreviewModeAction(preview)->isVisible());
    EXPECT_EQ(MP_UI_GetDisplayQualityMode(), 1);
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pBorderPixelButton(preview)->isChecked());
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pBorderPixelButton(preview)->isHidden());
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pBorderPixelAction(preview)->isVisible());
}

TEST(TavImagePreviewButtons, AdditionalFunctionsAndPlaceholderAlternate)
{
    TavImagePreview preview(nullptr, OpenWindowDocument());
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pAdditionalButton(preview)->isChecked());
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pAdditionalPlaceholderAction(preview)->isVisible());
    for (QAction *a : TavImagePreviewTestAccess::m_pAdditionalActions(preview))
        EXPECT_FALSE(a->isVisible());
    // click() acts like a user: it toggles the button and emits clicked(), which setChecked() does
    // not. The placeholder and the additional actions then change places.
    TavImagePreviewTestAccess::m_pAdditionalButton(preview)->click();
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pAdditionalPlaceholderAction(preview)->isVisible());
    for (QAction *a : TavImagePreviewTestAccess::m_pAdditionalActions(preview))
        EXPECT_TRUE(a->isVisible());
}

TEST(TavImagePreviewButtons, DisplayQualityAndLimitsReachTheLibrary)
{
    TavImagePreview preview(nullptr, OpenWindowDocument());
    // Relies on mode 1 at the start. The second click brings it back, so the global setting is
    // left as it was found.
    EXPECT_EQ(MP_UI_GetDisplayQualityMode(), 1);
    TavImagePreviewTestAccess::m_pDisplayQualityButton(preview)->click();
    EXPECT_EQ(MP_UI_GetDisplayQualityMode(), 0);
    TavImagePreviewTestAccess::m_pDisplayQualityButton(preview)->click();
    EXPECT_EQ(MP_UI_GetDisplayQualityMode(), 1);

    QSignalSpy limits(&preview, &TavImagePreview::showLimitsClicked);
    preview.EnableShowLimits();
    TavImagePreviewTestAccess::m_pBorderPixelButton(preview)->click();
    TavImagePreviewTestAccess::m_pBorderPixelButton(preview)->click();
    EXPECT_EQ(limits.count(), 2);
    preview.DisableShowLimits();
}

TEST(TavImagePreviewButtons, FrameTakesTheAmbientColourOfTheResult)
{
    TavImagePreview preview(nullptr, OpenWindowDocument());
    // The background colour is a static array, so its three values are copied here and written
    // back at the end; otherwise later tests would see 12, 34, 56.
    const unsigned char saved[3] = {IExposure::sm_pbBackgroundColor[0], IExposure::sm_pbBackgroundColor[1],
                                    IExposure::sm_pbBackgroundColor[2]};
    IExposure::sm_pbBackgroundColor[0] = 12;
    IExposure::sm_pbBackgroundColor[1] = 34;
    IExposure::sm_pbBackgroundColor[2] = 56;
    preview.updateFrameColor(true);
    // The frame is checked after a picture has been set with the flag on. Switching the flag off
    // removes the colour without a new picture.
    preview.SetPixmap(Picture(10, 10));
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pScrollArea(preview)->styleSheet().contains("rgb(12, 34, 56)"));
    preview.updateFrameColor(false);
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pScrollArea(preview)->styleSheet().contains("rgb("));
    EXPECT_FALSE(TavImagePreviewTestAccess::m_bAmbient(preview));
    std::copy(saved, saved + 3, IExposure::sm_pbBackgroundColor);
}

TEST(TavImagePreviewState, ClearReturnsToAnEmptyViewAtActualSize)
{
    TavImagePreview preview(nullptr, OpenWindowDocument());
    preview.SetPixmap(Picture(200, 100));
    // Zoom, fit button and file text are first moved away from their defaults, so that Clear has
    // something to undo.
    TavImagePreviewTestAccess::m_pZoomSlider(preview)->SetValueInt(300);
    TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->setChecked(true);
    TavImagePreviewTestAccess::m_pStatusFileLabel(preview)->setText("x");
    preview.Clear();
    EXPECT_TRUE(preview.GetPixmap().isNull());
    EXPECT_EQ(preview.GetZoom(), 100);
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pStatusFileLabel(preview)->text().isEmpty());
}

TEST(TavImagePreviewState, HistogramFlagRefitsOnChangeAndResetsWithAPicture)
{
    TavImagePreview preview(nullptr, OpenWindowDocument());
    preview.SetPixmap(Picture(200, 100));
    TavImagePreviewTestAccess::m_pZoomSlider(preview)->SetValueInt(700);
    preview.SetIsHistogram(false); // unchanged: no refit
    EXPECT_EQ(preview.GetZoom(), 700);
    preview.SetIsHistogram(true);
    // The fitted zoom depends on the size of the area, so only the departure from 700 is checked.
    EXPECT_NE(preview.GetZoom(), 700);
    EXPECT_TRUE(TavImagePreviewTestAccess::m_bIsHistogram(preview));
    // SetPixmap drops the flag even for a picture of the same size, so SetIsHistogram(true) has to
    // come after SetPixmap to last.
    preview.SetPixmap(Picture(200, 100));
    EXPECT_FALSE(TavImagePreviewTestAccess::m_bIsHistogram(preview));
}

TEST(TavImagePreviewState, ThirdRecalculationClearsTheTimelineSelection)
{
    TavMainWindow window;
    TavTimelineDockWidget timeline(QString(), &window, &window.Document());
    // The window gets a pointer to a local object. It is set back to nullptr at the end, because
    // the timeline is destroyed before the window, which was created first.
    TavMainWindowTestAccess::m_pTimelineDock(window) = &timeline;
    // SetRefreshButtonEnabled(true) is expected to enable this action, so it must exist before the
    // first such call. The window is its parent and deletes it.
    TavMainWindowTestAccess::saveProjectAct(window) = new QAction(&window);
    window.Parts().pSaveProjectAction->setEnabled(false);
    TavImagePreview preview(nullptr, &window.Document());
    // The count must start from a known 0, because it is the third enabling that clears the
    // selection.
    TavMainWindowTestAccess::m_iRecalcCounter(window) = 0;
    std::vector<unsigned short> thumbnail(160 * 120 * 3, 30000);
    timeline.AddItem(thumbnail.data(), 160, 120, 0, "entry", false);
    // The new entry has to start out checked, or its clearing further down would prove nothing.
    ASSERT_TRUE(timeline.m_vLabels[0]->m_bChecked);

    // With the ignore flag set, a call with false uses the flag up as well, but leaves the counter
    // and the save action alone.
    preview.SetNextRefreshButtonEnabledIgnore(true);
    preview.SetRefreshButtonEnabled(false);
    EXPECT_FALSE(TavImagePreviewTestAccess::m_bNextRefreshIgnore(preview));
    EXPECT_FALSE(window.Parts().pSaveProjectAction->isEnabled());
    EXPECT_EQ(window.Document().RecalcCounter(), 0);
    EXPECT_FALSE(preview.GetRefreshButtonEnabled());

    preview.SetRefreshButtonEnabled(true);
    EXPECT_TRUE(preview.GetRefreshButtonEnabled());
    preview.SetRefreshButtonEnabled(true);
    // Two enablings so far: the save action is on, but the timeline selection still stands.
    EXPECT_TRUE(window.Parts().pSaveProjectAction->isEnabled());
    EXPECT_TRUE(timeline.m_vLabels[0]->m_bChecked);
    preview.SetRefreshButtonEnabled(true);
    EXPECT_EQ(window.Document().RecalcCounter(), 3);
    EXPECT_FALSE(timeline.m_vLabels[0]->m_bChecked);

    // A false argument never disables the action, but the refresh.
    preview.SetRefreshButtonEnabled(false);
    EXPECT_TRUE(window.Parts().pSaveProjectAction->isEnabled());
    EXPECT_FALSE(preview.GetRefreshButtonEnabled());

    // The one-shot ignore flag swallows one enabling of the refresh (the
    // document still counts as changed), then the next one counts.
    preview.SetNextRefreshButtonEnabledIgnore(true);
    preview.SetRefreshButtonEnabled(true);
    EXPECT_FALSE(preview.GetRefreshButtonEnabled());
    EXPECT_FALSE(TavImagePreviewTestAccess::m_bNextRefreshIgnore(preview));
    EXPECT_EQ(window.Document().RecalcCounter(), 4);
    preview.SetRefreshButtonEnabled(true);
    EXPECT_TRUE(preview.GetRefreshButtonEnabled());
    TavMainWindowTestAccess::m_pTimelineDock(window) = nullptr;
}

// ---- status bar

namespace {

// A document with a master exposure of the given facts.
struct Document {
    // The exposure is added to the series before it is named as its master. An iso of -1 and an
    // empty model stand for facts the file does not carry.
    Document(const QString &path, int iso, const QString &model)
    {
        auto *master = new CExposure();
        master->m_sFilePath = path;
        master->m_iISOSpeedRatings = iso;
        master->m_sCameraModel = model;
        series.AddExposure(master);
        series.SetMaster(master);
        // Sizes whose fractions are exact in binary floating point.
        series.m_uiWidth = 4096;
        series.m_uiHeight = 3072;
        // A quarter of the full size on each axis. A preview pixel is taken at its centre, so (499
        // + 0.5) * 4 = 1998 is the full-size coordinate the status bar shows for pixel 499.
        series.m_uiPreviewWidth = 1024;
        series.m_uiPreviewHeight = 768;
    }
    // While this object lives, g_pExposureSeries points to it. The test without a document relies
    // on the pointer being null again afterwards.
    CExposureSeries series;
};

} // namespace

TEST(TavImagePreviewStatusBar, ReadsOutFileCameraPositionAndColour)
{
    OptionGuard guard;
    MP_UI_SetImageSizeMode(1);
    Document doc("/photos/a.jpg", 200, "X100");
    ASSERT_EQ(g_pExposureSeries, &doc.series);
    TavImagePreview preview(nullptr, OpenWindowDocument());

    struct Case {
        bool previewFlag;
        int sizeMode;
        QPoint pixel;
        const char *position;
    };
    // With size mode 2 the coordinates double: (0 + 0.5) * 4 * 2 = 4. With the preview flag off
    // the factor of 4 does not apply, and pixel 499 stays 499.
    const Case cases[] = {
        {true, 1, {499, 374}, "(1998,1498) -"}, // preview pixel -> full-size coordinates
        {false, 1, {499, 374}, "(499,374) -"},  // full-size pixmap
        {true, 2, {0, 0}, "(4,4) -"},           // reduced picture: coordinates of the unreduced one
        {true, 1, {999, 749}, "(3998,2998) -"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        COptions::getInstance()->m_bPreviewMode = c.previewFlag;
        MP_UI_SetImageSizeMode(c.sizeMode);
        TavImagePreviewTestAccess::updateStatusBar(preview, c.pixel, qRgb(10, 200, 30));
        EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusPositionLabel(preview)->text(), QString(c.position));
    }
    // 4096 * 3072 is 12582912 pixels, shown in millions with two decimals. File and camera do not
    // depend on the settings varied above, so one check after the loop is enough.
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusFileLabel(preview)->text(),
              "/photos/a.jpg - 4096x3072 Pixel (12.58 Abkürzung Megapixel)");
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusCameraLabel(preview)->text(), " - ISO 200 - X100");
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusPositionTitleLabel(preview)->text(), "Position");
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusRedLabel(preview)->text(), "10");
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusGreenLabel(preview)->text(), "200");
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusBlueLabel(preview)->text(), "30");
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusRedLabel(preview)->styleSheet(), "QLabel { color: #ff3f3f; }");
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusColorLabel(preview)->styleSheet(),
              "QLabel { background: rgb(10, 200, 30); border: 1px solid; border-color: #6f6f7f; }");

    TavImagePreviewTestAccess::clearStatusBar(preview);
    for (QLabel *label : {TavImagePreviewTestAccess::m_pStatusFileLabel(preview),
                          TavImagePreviewTestAccess::m_pStatusCameraLabel(preview),
                          TavImagePreviewTestAccess::m_pStatusPositionTitleLabel(preview),
                          TavImagePreviewTestAccess::m_pStatusPositionLabel(preview),
                          TavImagePreviewTestAccess::m_pStatusRedLabel(preview),
                          TavImagePreviewTestAccess::m_pStatusGreenLabel(preview),
                          TavImagePreviewTestAccess::m_pStatusBlueLabel(preview)})
        EXPECT_TRUE(label->text().isEmpty());
    // The colour field carries its colour in the style sheet, so clearing it means emptying that
    // and not a text.
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pStatusColorLabel(preview)->styleSheet().isEmpty());
}

TEST(TavImagePreviewStatusBar, CameraLabelShowsOnlyWhatTheFileCarries)
{
    OptionGuard guard;
    struct Case {
        int iso;
        const char *model;
        const char *text;
    };
    // An ISO value of -1 drops that part, while 0 counts as a value and is shown. Each part brings
    // its own leading dash, so either one can be left out without a stray separator.
    const Case cases[] = {{-1, "", ""}, {0, "", " - ISO 0"}, {-1, "Z9", " - Z9"}, {100, "Z9", " - ISO 100 - Z9"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Created inside the loop, so that one series at a time is alive and g_pExposureSeries
        // belongs to the current case.
        Document doc("p.tif", c.iso, c.model);
        TavImagePreview preview(nullptr, OpenWindowDocument());
        TavImagePreviewTestAccess::updateStatusBar(preview, QPoint(1, 1), qRgb(0, 0, 0));
        EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusCameraLabel(preview)->text(), QString(c.text));
    }
}

TEST(TavImagePreviewStatusBar, WithoutADocumentNothingIsShown)
{
    // ASSERT rather than EXPECT, since with a series left over from elsewhere the checks below
    // would test something else.
    ASSERT_EQ(g_pExposureSeries, nullptr);
    TavImagePreview preview(nullptr, OpenWindowDocument());
    TavImagePreviewTestAccess::updateStatusBar(preview, QPoint(3, 3), qRgb(1, 2, 3));
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pStatusFileLabel(preview)->text().isEmpty());
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pStatusRedLabel(preview)->text().isEmpty());
}

TEST(TavImagePreviewStatusBar, DocumentWithoutSizeShowsNoPosition)
{
    OptionGuard guard;
    Document doc("p.tif", 1, "");
    // Without a width there is no ratio between preview and full picture. The position stays
    // empty, but the colour does not depend on it and still appears.
    doc.series.m_uiPreviewWidth = 0;
    doc.series.m_uiWidth = 0;
    COptions::getInstance()->m_bPreviewMode = true;
    TavImagePreview preview(nullptr, OpenWindowDocument());
    TavImagePreviewTestAccess::updateStatusBar(preview, QPoint(3, 3), qRgb(1, 2, 3));
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pStatusPositionLabel(preview)->text().isEmpty());
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusRedLabel(preview)->text(), "1");
}

TEST(TavImagePreviewStatusBar, MovingOverThePictureFillsLeavingClears)
{
    OptionGuard guard;
    COptions::getInstance()->m_bPreviewMode = true;
    Document doc("/p.png", -1, "");
    ShownPreview shown;
    TavImagePreview &p = shown.preview;
    QImage image(1000, 750, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    // One red pixel in a blue picture: the red value 250 appears only if exactly this pixel is
    // read.
    image.setPixel(10, 20, qRgb(250, 0, 0));
    p.SetPixmap(QPixmap::fromImage(image));
    TavImagePreviewTestAccess::m_pZoomSlider(p)->SetValueInt(200);
    p.resizeLabel(false);

    // Label position (21, 41) at 200 % is picture pixel (10, 20).
    QMouseEvent move(QEvent::MouseMove, QPointF(21, 41),
                     TavImagePreviewTestAccess::m_pPreviewLabel(p)->mapToGlobal(QPointF(21, 41)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(TavImagePreviewTestAccess::m_pPreviewLabel(p), &move);
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusRedLabel(p)->text(), "250");
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusBlueLabel(p)->text(), "0");
    // The factor comes from the series, 4096 / 1024 = 4, not from the 1000 pixel wide pixmap or
    // the 200 percent zoom: 10.5 * 4 = 42 and 20.5 * 4 = 82.
    EXPECT_EQ(TavImagePreviewTestAccess::m_pStatusPositionLabel(p)->text(), "(42,82) -");

    // The event is sent directly, so the test does not depend on where the real mouse pointer is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(TavImagePreviewTestAccess::m_pPreviewLabel(p), &leave);
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pStatusRedLabel(p)->text().isEmpty());
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pStatusFileLabel(p)->text().isEmpty());
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pPreviewLabel(p)->m_bMouseInside);
}
