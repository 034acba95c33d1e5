// The panorama viewer: the view size table, wheel and drag tables, the view
// frame's mouse events, "panorama.ini" round trip and the camera ticks.
#include "views/tavpanoramaview.h"
#include "open_window_document.h"

#include "views/panoviewqlabel.h"
#include "views/panoviewqscrollarea.h"
#include "mainwindow/tavcursor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A viewer with a 64 x 32 panorama of its own: left half red, right half blue.
class SyntheticPanorama : public TavPanoramaView {
public:
    // The comma expression runs TavCursor::Init before the base constructor starts and then passes
    // nullptr as its first argument. A call in the body would come too late for anything the base
    // does with cursors.
    explicit SyntheticPanorama(bool withPicture = true)
        : TavPanoramaView((TavCursor::Init(), nullptr), OpenWindowDocument()), m_bPicture(withPicture)
    {
        m_Picture.resize(64 * 32 * 3);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                m_Picture[std::size_t((y * 64 + x) * 3 + (x < 32 ? 0 : 2))] = 60000;
    }
    unsigned short *ResultPicture(int *w, int *h) override
    {
        *w = m_bPicture ? 64 : 0;
        *h = m_bPicture ? 32 : 0;
        // No picture is told by null together with a size of 0 x 0. Otherwise the view keeps
        // ownership of the buffer.
        return m_bPicture ? m_Picture.data() : nullptr;
    }
    bool m_bPicture;
    std::vector<unsigned short> m_Picture;
};

// Tests that depend on the settings file call this first, so that nothing left by an earlier run
// is read. A file that does not exist is no error.
void RemoveSettings() { QFile::remove(TavPanoramaView::SettingsPath()); }

} // namespace

TEST(PanoramaView, ViewSizeTable)
{
    // In the first three rows the width is 0.9 of the screen's and the height half the width, as
    // 1920 gives 1728 x 864. Both stay multiples of 32. The 1000 x 10 row shows that a fit is not
    // guaranteed: the height of 32 is more than the screen has.
    struct Case {
        int sw, sh, w, h;
    } cases[] = {
        {1920, 1080, 1728, 864},
        {1280, 600, 1152, 576},
        {2560, 1440, 2304, 1152},
        {1920, 500, 960, 480}, // f comes down to 0.5
        {1000, 10, 96, 32},    // 17 tries: the last values stay
        {0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // Starting from -1 shows whether the outputs are written at all, which matters for the row
        // of zeros.
        int w = -1, h = -1;
        TavPanoramaView::CalcViewSize(c.sw, c.sh, &w, &h);
        EXPECT_EQ(w, c.w) << c.sw << "x" << c.sh;
        EXPECT_EQ(h, c.h) << c.sw << "x" << c.sh;
        EXPECT_EQ(w % 32, 0);
        EXPECT_EQ(h % 32, 0);
    }
}

TEST(PanoramaView, ConstructionFollowsTheScreen)
{
    SyntheticPanorama view;
    // The expected size is worked out from the real screen, so the test holds on any display.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    int w = 0, h = 0;
    TavPanoramaView::CalcViewSize(screen.width(), screen.height(), &w, &h);
    EXPECT_EQ(view.m_iViewWidth, w);
    EXPECT_EQ(view.m_iViewHeight, h);
    EXPECT_EQ(view.m_pScrollArea->size(), QSize(w, h));
    EXPECT_EQ(view.m_pViewLabel->size(), QSize(w, h));
    EXPECT_EQ(view.windowTitle(), "Panorama Viewer");
    // The camera does not start at rest: it turns slowly and its zoom still has to come down from
    // 1.3 to 1.0.
    EXPECT_FLOAT_EQ(view.m_fYaw, -1.57f);
    EXPECT_FLOAT_EQ(view.m_fZoom, 1.3f);
    EXPECT_FLOAT_EQ(view.m_fZoomTarget, 1.0f);
    EXPECT_FLOAT_EQ(view.m_fYawSpeed, 0.003f);
    EXPECT_FALSE(view.m_bAutomatic);
}

TEST(PanoramaView, WheelTable)
{
    SyntheticPanorama view;
    // The step grows with the zoom: one notch adds 0.48 at zoom 1, but at zoom 4 that would give
    // only 4.48, while the target reaches the upper limit of 5. The lower limit is 0.5. The target
    // is built on the current zoom, not on the target left by the row before.
    struct Case {
        float zoom;
        int delta;
        float target;
    } cases[] = {{1.0f, 120, 1.48f}, {4.0f, 120, 5.0f}, {1.0f, -120, 0.52f}, {0.9f, -120, 0.5f}, {1.0f, -1200, 0.5f}};
    for (const Case &c : cases) {
        // Button and flag are set again for each row, because turning the wheel ends the automatic
        // tour and clears both.
        view.m_pAutoButton->setChecked(true);
        view.m_bAutomatic = true;
        view.m_fZoom = c.zoom;
        view.wheelZoom(c.delta);
        EXPECT_NEAR(view.m_fZoomTarget, c.target, 1e-5) << c.zoom << " " << c.delta;
        EXPECT_FALSE(view.m_bAutomatic);
        EXPECT_FALSE(view.m_pAutoButton->isChecked());
    }
}

TEST(PanoramaView, DragTable)
{
    SyntheticPanorama view;
    // 150 pixels across or 75 down give the same speed of 0.02, with opposite signs, and each
    // invert flag turns its own axis only. Zoom 4 halves the speed; it does not quarter it. A drag
    // replaces the speed: the second row ends at -0.02, not at 0.
    struct Case {
        float zoom;
        bool invertH, invertV;
        int dx, dy;
        float yawSpeed, pitchSpeed;
    } cases[] = {
        {1.0f, false, false, 150, 0, 0.02f, 0.0f},    {1.0f, true, false, 150, 0, -0.02f, 0.0f},
        {1.0f, false, false, 0, 75, 0.0f, -0.02f},    {1.0f, false, true, 0, 75, 0.0f, 0.02f},
        {4.0f, false, false, 150, 75, 0.01f, -0.01f}, {1.0f, false, false, -300, -150, -0.04f, 0.04f},
    };
    for (const Case &c : cases) {
        view.m_fZoom = c.zoom;
        view.m_bMouseHorizontalInvert = c.invertH;
        view.m_bMouseVertikalInvert = c.invertV;
        view.m_bAutomatic = true;
        view.cursorDrag(c.dx, c.dy);
        EXPECT_NEAR(view.m_fYawSpeed, c.yawSpeed, 1e-6) << c.dx << " " << c.dy;
        EXPECT_NEAR(view.m_fPitchSpeed, c.pitchSpeed, 1e-6) << c.dx << " " << c.dy;
        EXPECT_FALSE(view.m_bAutomatic);
    }
}

TEST(PanoramaView, ViewFrameTurnsMouseIntoDragAndZoom)
{
    SyntheticPanorama view;
    panoviewQScrollArea *area = view.m_pScrollArea;
    QSignalSpy drags(area, &panoviewQScrollArea::cursorDrag);
    QSignalSpy zooms(area, &panoviewQScrollArea::wheelZoom);
    QWidget *viewport = area->viewport();
    // Events go to the viewport, since a Qt scroll area receives the mouse events of its viewport
    // in its own handlers. The press sets the point the drag is measured from.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 80), viewport->mapToGlobal(QPointF(100, 80)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 100), viewport->mapToGlobal(QPointF(40, 100)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // The press alone sends no drag. The distance is the old point minus the new one: 100 - 40 =
    // 60 and 80 - 100 = -20.
    ASSERT_EQ(drags.count(), 1);
    EXPECT_EQ(drags[0][0].toInt(), 60);
    EXPECT_EQ(drags[0][1].toInt(), -20);

    // An angle delta of 120 is one notch of a usual wheel, and it is passed on unscaled.
    QWheelEvent wheel(QPointF(10, 10), area->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    ASSERT_EQ(zooms.count(), 1);
    EXPECT_EQ(zooms[0][0].toInt(), 120);
    QWheelEvent held(QPointF(10, 10), area->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::LeftButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &held);
    EXPECT_EQ(zooms.count(), 1); // not while the left button is held
}

TEST(PanoramaView, InvertSettingsRoundTrip)
{
    RemoveSettings();
    {
        SyntheticPanorama view;
        // Without the file both buttons keep their state.
        view.m_pVertikalInvertButton->setChecked(true);
        // Button and flag are both set by hand, so that each can be checked for being left alone
        // when there is no file.
        view.m_bMouseVertikalInvert = true;
        view.MouseInvertFromSettings();
        EXPECT_TRUE(view.m_pVertikalInvertButton->isChecked());
        EXPECT_TRUE(view.m_bMouseVertikalInvert);
        // Reading the settings must not create the file.
        EXPECT_FALSE(QFile::exists(TavPanoramaView::SettingsPath()));

        view.m_pVertikalInvertButton->click(); // off again
        EXPECT_FALSE(view.m_bMouseVertikalInvert);
        view.m_pHorizontalInvertButton->click();
        EXPECT_TRUE(view.m_bMouseHorizontalInvert);
        EXPECT_FALSE(view.m_bMouseVertikalInvert);
    }
    ASSERT_TRUE(QFile::exists(TavPanoramaView::SettingsPath()));
    QSettings settings(TavPanoramaView::SettingsPath(), QSettings::IniFormat);
    // Both keys are stored, also the one that is false, so a complete file decides both buttons.
    EXPECT_EQ(settings.allKeys().size(), 2);
    EXPECT_TRUE(settings.value("mousehorizontalinvert").toBool());
    EXPECT_FALSE(settings.value("mousevertikalinvert").toBool());
    {
        SyntheticPanorama view;
        view.MouseInvertFromSettings();
        EXPECT_TRUE(view.m_pHorizontalInvertButton->isChecked());
        EXPECT_FALSE(view.m_pVertikalInvertButton->isChecked());
        EXPECT_TRUE(view.m_bMouseHorizontalInvert);
    }
    // A file with one key missing reads that key as false.
    {
        // The inner scope matters: the QSettings destructor writes the pending changes, so the
        // file is complete before the view reads it.
        QSettings partial(TavPanoramaView::SettingsPath(), QSettings::IniFormat);
        partial.clear();
        partial.setValue("mousevertikalinvert", true);
    }
    SyntheticPanorama view;
    // Set to true first, so that the false below can only come from the missing key. This differs
    // from a missing file, which leaves the state alone.
    view.m_bMouseHorizontalInvert = true;
    view.MouseInvertFromSettings();
    EXPECT_TRUE(view.m_bMouseVertikalInvert);
    EXPECT_FALSE(view.m_bMouseHorizontalInvert);
    RemoveSettings();
}

TEST(PanoramaView, TicksMoveDampAndEaseScaledByTheFrameTime)
{
    SyntheticPanorama view;
    // Movement is scaled against 30 ms, so 31 ms give a factor of 1.0333 and the yaw moves by 0.03
    // * 1.0333 = 0.031.
    view.m_fFrameTime = 31.0f;
    view.m_fYaw = 0.0f;
    view.m_fPitch = 0.0f;
    view.m_fYawSpeed = 0.03f;
    view.m_fPitchSpeed = -0.003f;
    view.m_fZoom = 1.0f;
    view.m_fZoomTarget = 2.0f;
    view.calcView();
    EXPECT_NEAR(view.m_fYaw, 0.03f * 31.0f / 30.0f, 1e-6);
    EXPECT_NEAR(view.m_fPitch, -0.003f * 31.0f / 30.0f, 1e-6);
    // The yaw moves with the speed from before the damping; only then is the speed cut by about 5
    // percent, here to 0.02845. The zoom covers a tenth of its distance to the target, scaled
    // alike: 1 becomes 1.1033.
    const float d = 1.0f - 0.05f * 31.0f / 30.0f;
    EXPECT_NEAR(view.m_fYawSpeed, 0.03f * d, 1e-6);
    EXPECT_NEAR(view.m_fZoom, 1.0f + 0.1f * 31.0f / 30.0f, 1e-6);
    EXPECT_EQ(view.m_iFramesRendered, 1);
    const QImage frame = view.m_pViewLabel->pixmap().toImage();
    ASSERT_EQ(frame.size(), QSize(view.m_iViewWidth, view.m_iViewHeight));
}

TEST(PanoramaView, PitchStopsAtTheLimits)
{
    SyntheticPanorama view;
    // With 30 ms the factor is 1, so 1.55 + 0.1 = 1.65 would pass the limit of a quarter turn. The
    // speed must drop to 0 as well, or the camera would keep pushing against the limit.
    view.m_fFrameTime = 30.0f;
    view.m_fPitch = 1.55f;
    view.m_fPitchSpeed = 0.1f;
    view.calcView();
    EXPECT_FLOAT_EQ(view.m_fPitch, 1.5707963f);
    EXPECT_FLOAT_EQ(view.m_fPitchSpeed, 0.0f);
    view.m_fPitch = -1.55f;
    view.m_fPitchSpeed = -0.1f;
    view.calcView();
    EXPECT_FLOAT_EQ(view.m_fPitch, -1.5707963f);
    EXPECT_FLOAT_EQ(view.m_fPitchSpeed, 0.0f);
}

TEST(PanoramaView, AStillCameraRendersNothingAndNoPictureShowsNothing)
{
    SyntheticPanorama view;
    // A new view is forced to draw once. That flag and each source of motion, speeds, zoom
    // distance and tour, must be off for the camera to count as still.
    view.m_bForceCalc = false;
    view.m_fYawSpeed = view.m_fPitchSpeed = 0.0f;
    view.m_fZoom = view.m_fZoomTarget = 1.0f;
    view.m_bAutomatic = false;
    const float calcTime = view.m_pViewLabel->m_fCalcTime;
    view.calcView();
    EXPECT_EQ(view.m_iFramesRendered, 0);
    EXPECT_FLOAT_EQ(view.m_pViewLabel->m_fCalcTime, calcTime);

    SyntheticPanorama empty(false);
    // The forced calculation is used up even though there was nothing to draw, so the flag does
    // not stay set.
    empty.calcView(); // forced after construction
    EXPECT_EQ(empty.m_iFramesRendered, 0);
    EXPECT_TRUE(empty.m_pViewLabel->pixmap().isNull());
    EXPECT_FALSE(empty.m_bForceCalc);
}

TEST(PanoramaView, AutomaticTourAndReset)
{
    SyntheticPanorama view;
    view.m_pAutoButton->click();
    EXPECT_TRUE(view.m_bAutomatic);
    // The tour starts by stopping the turn left from before, since it places the camera itself.
    EXPECT_FLOAT_EQ(view.m_fYawSpeed, 0.0f);
    view.m_fFrameTime = 30.0f;
    view.calcView();
    EXPECT_EQ(view.m_iAutoStep, 4);
    // The tour sets the angles from the step count and not from the previous angles. One tick of
    // 30 ms advances 4 steps, so a = 5.2 and b = 4.8, which gives a yaw of about 2.433 and a pitch
    // of about 0.121.
    const double a = 4 * 1.3, b = 4 * 1.2;
    EXPECT_NEAR(view.m_fYaw, M_PI * std::sin(a * 0.000473) + M_PI * 0.7721 * std::cos(a * 0.000179), 1e-5);
    EXPECT_NEAR(view.m_fPitch, 0.12 * std::cos(b * 0.0037) + 0.12 * std::sin(b * 0.0017), 1e-5);
    view.m_pResetButton->click();
    EXPECT_FALSE(view.m_bAutomatic);
    EXPECT_FALSE(view.m_pAutoButton->isChecked());
    EXPECT_FLOAT_EQ(view.m_fYaw, -1.57f);
    // Reset has to force a drawing, because a camera put back at rest would otherwise render
    // nothing.
    EXPECT_TRUE(view.m_bForceCalc);
}

TEST(PanoramaView, ShowingMeasuresTheFirstFrameAndStartsTheTimer)
{
    RemoveSettings();
    SyntheticPanorama view;
    view.show();
    ASSERT_NE(view.m_pTimer, nullptr);
    EXPECT_TRUE(view.m_pTimer->isActive());
    // The measured drawing time sets the pace with half as much again in reserve: 20 ms of drawing
    // give a frame time of 31 ms. The timer takes whole milliseconds, so the fraction is cut off.
    EXPECT_NEAR(view.m_fFrameTime, view.m_pViewLabel->m_fCalcTime * 1.5f + 1.0f, 1e-4);
    EXPECT_EQ(view.m_pTimer->interval(), int(view.m_fFrameTime));
    EXPECT_GE(view.m_iFramesRendered, 1);
    view.m_pExitButton->click();
    // Leaving drops the timer along with hiding the window, so no ticks reach a hidden view.
    EXPECT_EQ(view.m_pTimer, nullptr);
    EXPECT_FALSE(view.isVisible());
}
