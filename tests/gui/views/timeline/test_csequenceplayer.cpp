// The sequence player: the speed table of a series, position to image pair,
// the three play modes and the frame timing under a fake clock, the defaults
// button, the strip's dragging and the renderings of a synthetic series.
#include "views/csequenceplayer.h"
#include "open_window_document.h"

#include "views/cseplbottomcontrols.h"
#include "views/csepltopcontrols.h"
#include "views/csequenceimagelabel.h"
#include "views/csequencetimelinelabel.h"
#include "gui_slider.h"
#include "views/splayparam.h"
#include "views/ssequencemetric.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Drives the sequence player by calling its slots and its timer handler directly and then reading
// its members, so no test waits for real time. A test puts FakeClock in place with ClockGuard,
// builds a SyntheticPlayer, moves g_Now on with Advance and checks position, direction, frame
// count or pixmaps. The parameter and metric tests work on plain structs and need neither clock
// nor widget. g_Now is shared by the tests and is not set back between them, so only time
// differences count; where an exact step matters, m_dLastTime is set to g_Now first.
double g_Now = 1000.0;
double FakeClock() { return g_Now; }

// A series of n flat grey pictures of 32 x 16, each lighter than the last,
// with full weights.
class SyntheticPlayer : public CSequencePlayer {
public:
    // The buffers are filled after the base constructor has run, and during that constructor the
    // overrides below are not yet in effect, so the base cannot read the pictures while it is
    // being built.
    explicit SyntheticPlayer(int n, bool weights = true) : CSequencePlayer(nullptr, OpenWindowDocument()), m_N(n)
    {
        for (int i = 0; i < n; ++i) {
            // The grey level must fit 16 bits: picture 5 gets 61000, but picture 6 would get 73000
            // and wrap to 7464, darker than its predecessor. A series that has to grow steadily
            // lighter can hold six pictures at most.
            m_Pictures.emplace_back(std::size_t(kW) * kH * 3, (unsigned short)(1000 + i * 12000));
            m_Weights.emplace_back(std::size_t(kW) * kH, weights ? 65535 : 0);
            m_Manual.emplace_back(std::size_t(kW) * kH, 0);
        }
        m_bHasWeights = weights;
    }
    int ImageCount() const override { return m_N; }
    int PictureWidth() const override { return kW; }
    int PictureHeight() const override { return kH; }
    unsigned short *ImageBuffer(int i) const override
    {
        // The interface hands out a writable pointer from a const method, hence the cast. The
        // pointer stays good as long as the player lives, because the vectors are not resized
        // after construction.
        return const_cast<unsigned short *>(m_Pictures[std::size_t(i)].data());
    }
    unsigned short *AutoWeightBuffer(int i) const override
    {
        // Null stands for weights that do not exist, which is different from weights that are all
        // zero. The zeros stored for such a series are not handed out.
        return m_bHasWeights ? const_cast<unsigned short *>(m_Weights[std::size_t(i)].data()) : nullptr;
    }
    unsigned short *ManualWeightBuffer(int i) const override
    {
        return const_cast<unsigned short *>(m_Manual[std::size_t(i)].data());
    }
    QString ImageFileName(int i) const override { return QString("/pictures/frame%1.tif").arg(i); }

    static const int kW = 32, kH = 16;
    int m_N;
    bool m_bHasWeights;
    std::vector<std::vector<unsigned short>> m_Pictures, m_Weights, m_Manual;
};

// Declare the guard before the player: locals are destroyed in reverse order, so the fake clock
// then outlasts the player that reads it.
struct ClockGuard {
    ClockGuard() { CSequencePlayer::SetClock(&FakeClock); }
    ~ClockGuard() { CSequencePlayer::SetClock(nullptr); }
};

// The clock must move before the handler is called, since the handler works with the time passed
// since m_dLastTime. Calling it by hand keeps the event loop out of the timing.
void Advance(CSequencePlayer &player, double ms)
{
    g_Now += ms;
    player.OnTimer();
}

} // namespace

TEST(SequencePlayParam, SpeedRangeOfASeries)
{
    // In each row the default speed is 0.4 times the number of images, for example 0.4 * 5 = 2.0.
    // The maximum stands at 500 for the longest series.
    struct Case {
        int n;
        float min, max, def;
    } cases[] = {
        {2, 0.2f, 5.0f, 0.8f}, {5, 0.4f, 10.0f, 2.0f}, {100, 1.0f, 200.0f, 40.0f}, {1000, 1.0f, 500.0f, 400.0f}};
    for (const Case &c : cases) {
        SPlayParam p;
        p.Init(c.n);
        EXPECT_NEAR(p.fSpeedMin, c.min, 1e-5) << c.n;
        EXPECT_NEAR(p.fSpeedMax, c.max, 1e-4) << c.n;
        EXPECT_NEAR(p.fSpeedDefault, c.def, 1e-4) << c.n;
        EXPECT_NEAR(p.fSpeed, c.def, 1e-4) << c.n; // the unset speed takes the default
        // A pass over the whole series lasts 2.5 s at the default speed.
        SSequenceMetric m;
        m.Init(c.n);
        // Speed times fPosScale is the way covered per millisecond. For 5 images 2.0 * fPosScale *
        // 2500 = 1 gives a scale of 0.0002, that is 1 / (1000 * n), which holds for the other rows
        // too.
        EXPECT_NEAR(p.fSpeedDefault * m.fPosScale * 2500.0f, 1.0f, 1e-4) << c.n;
    }
    SPlayParam p;
    p.Init(5);
    // 9 lies inside both ranges, 0.4 to 10 and 1 to 200, so the second Init has no reason to
    // change it.
    p.fSpeed = 9.0f;
    p.Init(100); // a set speed is kept within the new range
    EXPECT_NEAR(p.fSpeed, 9.0f, 1e-6);
    // One image leaves nothing to play: the speed set before is dropped to 0, below the minimum of
    // any real series, while the maximum still gets a value.
    p.Init(1);
    EXPECT_EQ(p.eMode, SPlayParam::ePM_PINGPONG);
    EXPECT_FLOAT_EQ(p.fSpeed, 0.0f);
    EXPECT_FLOAT_EQ(p.fSpeedMax, 500.0f);
}

TEST(SequencePlayParam, SpeedSliderFractionsAndDefaults)
{
    SPlayParam p;
    p.Init(5); // 0.4 .. 10
    // The fraction is linear over the range: (5.2 - 0.4) / 9.6 = 0.5. Speeds outside the range end
    // at 0 or 1.
    const float table[][2] = {{0.4f, 0.0f}, {10.0f, 1.0f}, {5.2f, 0.5f}, {-3.0f, 0.0f}, {99.0f, 1.0f}};
    for (const auto &row : table)
        EXPECT_NEAR(p.SpeedToPercent(row[0]), row[1], 1e-5) << row[0];
    EXPECT_NEAR(p.PercentToSpeed(0.5f), 5.2f, 1e-5);
    EXPECT_NEAR(p.PercentToSpeed(2.0f), 10.0f, 1e-5);
    EXPECT_NEAR(p.PercentToSpeed(-1.0f), 0.4f, 1e-5);
    // NaN compares false with everything and can slip through a plain clamp, so it has its own
    // check: it must come out as the minimum speed.
    EXPECT_NEAR(p.PercentToSpeed(std::nanf("")), 0.4f, 1e-5);

    EXPECT_TRUE(p.IsDefault());
    p.fWeightBlendRel = 0.77f;
    EXPECT_FALSE(p.IsDefault());
    p.SetDefault();
    EXPECT_TRUE(p.IsDefault());
    // Backward comes first so that ping-pong has a negative sign to keep; after forward the check
    // could not tell keeping from setting.
    p.SetPlayMode(SPlayParam::ePM_BACKWARD);
    EXPECT_FLOAT_EQ(p.fDirection, -1.0f);
    p.SetPlayMode(SPlayParam::ePM_PINGPONG); // keeps the sign
    EXPECT_FLOAT_EQ(p.fDirection, -1.0f);
    p.SetPlayMode(SPlayParam::ePM_FORWARD);
    EXPECT_FLOAT_EQ(p.fDirection, 1.0f);
    p.SetPlayMode(SPlayParam::ePM_NONE);
    EXPECT_FLOAT_EQ(p.fDirection, 0.0f);
}

TEST(SequenceMetric, PositionToImagePair)
{
    SSequenceMetric m;
    m.Init(2);
    EXPECT_EQ(m.uiSteps, 256u);
    // b is a + 1 in every row. At the end the metric therefore stays on the last pair with a blend
    // of 1 and does not step to an image that does not exist. In the 0.7 row the pair 2, 3 starts
    // at 510, so 714 - 510 = 204 steps are blended.
    struct Case {
        int n;
        float pos;
        unsigned a, b;
        float blend;
    } cases[] = {
        {2, 0.0f, 0, 1, 0.0f},
        {2, 0.5f, 0, 1, 128.0f / 256.0f},
        {2, 254.0f / 256.0f, 0, 1, 254.0f / 256.0f},
        {2, 1.0f, 0, 1, 1.0f},
        {5, 0.0f, 0, 1, 0.0f},
        {5, 0.5f, 2, 3, 0.0f},            // s = 510: start of the third pair
        {5, 0.7f, 2, 3, 204.0f / 256.0f}, // s = 714
        {5, 1.0f, 3, 4, 1.0f},
        {5, 7.0f, 3, 4, 1.0f}, // beyond the end stands at the end
        {5, -1.0f, 0, 1, 0.0f},
    };
    for (const Case &c : cases) {
        // One metric serves all rows, so Init must replace what the previous row left, also when
        // the series changes length.
        m.Init(c.n);
        m.Update(c.pos);
        EXPECT_EQ(m.uiImageIdx, c.a) << c.n << " " << c.pos;
        EXPECT_EQ(m.uiNextImageIdx, c.b) << c.n << " " << c.pos;
        // The tolerance is a little more than one step of 1 / 256, about 0.0039, and allows for
        // rounding of the position to a step.
        EXPECT_NEAR(m.fImageBlend, c.blend, 0.005f) << c.n << " " << c.pos;
        EXPECT_TRUE(m.IsValid());
    }
    // A single image has no pair to blend, so even a position in the normal range leaves the
    // metric invalid.
    m.Init(1);
    m.Update(0.5f);
    EXPECT_FALSE(m.IsValid());
    EXPECT_EQ(m.uiSteps, 0u);
}

TEST(SequencePlayer, PlayModesWrapAndTurnUnderAFakeClock)
{
    ClockGuard clock;
    SyntheticPlayer player(5); // default speed 2: 0.2 of the way per 500 ms
    player.show();
    ASSERT_TRUE(player.isVisible());
    EXPECT_FALSE(player.m_bPlaying);
    player.OnPlay();
    ASSERT_TRUE(player.m_bPlaying);
    // Speed 2.0 with the scale of 0.0002 for 5 images moves 0.0004 per millisecond, so 500 ms
    // cover 0.2. The expected positions below rest on this.
    EXPECT_NEAR(player.m_PlayParam.fSpeed, 2.0f, 1e-5);

    // Wrapping drops the overshoot: 0.9 + 0.2 gives exactly 0.0, not 0.1, and 0.1 - 0.2 gives 1.0.
    // The ping-pong row must stay last, because the steps after the loop go on from position 1.0
    // running backward.
    struct Case {
        int mode; // button id
        float start;
        double ms;
        float expected;
        float direction;
    } cases[] = {
        {1, 0.2f, 500.0, 0.4f, 1.0f},  // forward
        {1, 0.9f, 500.0, 0.0f, 1.0f},  // forward wraps to the start
        {2, 0.5f, 500.0, 0.3f, -1.0f}, // backward
        {2, 0.1f, 500.0, 1.0f, -1.0f}, // backward wraps to the end
        {0, 0.9f, 500.0, 1.0f, -1.0f}, // ping-pong turns at the end
    };
    for (const Case &c : cases) {
        player.OnModeChanged(c.mode);
        if (c.mode == 0)
            player.m_PlayParam.fDirection = 1.0f; // ping-pong kept the backward sign; run forward
        player.m_PlayParam.fPosRel = c.start;
        // Without this the elapsed time could include more than the row's own milliseconds.
        player.m_dLastTime = g_Now;
        Advance(player, c.ms);
        EXPECT_NEAR(player.m_PlayParam.fPosRel, c.expected, 1e-4) << c.mode << " " << c.start;
        EXPECT_FLOAT_EQ(player.m_PlayParam.fDirection, c.direction) << c.mode << " " << c.start;
    }
    // ... and runs back from there, turning again at the start.
    Advance(player, 500.0);
    EXPECT_NEAR(player.m_PlayParam.fPosRel, 0.8f, 1e-4);
    // The direction is still backward here, so 0.1 - 0.2 falls below the start; the position is
    // held at 0 and the sign turns.
    player.m_PlayParam.fPosRel = 0.1f;
    Advance(player, 500.0);
    EXPECT_NEAR(player.m_PlayParam.fPosRel, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fDirection, 1.0f);

    // Paused, the position stands still.
    player.OnPlay();
    player.m_PlayParam.fPosRel = 0.5f;
    Advance(player, 500.0);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, 0.5f);
    player.hide();
}

TEST(SequencePlayer, AFrameEveryFiftyMilliseconds)
{
    ClockGuard clock;
    SyntheticPlayer player(3);
    player.show();
    // Showing the player may already have rendered and collected time, so counter, collected image
    // time and last time all start afresh.
    player.m_iFramesRendered = 0;
    player.m_fImageTime = 0.0f;
    player.m_dLastTime = g_Now;
    // Time is collected until it reaches 50 ms. The first five steps of 10 make frame 1, then 10 +
    // 30 + 10 make frame 2, and the single step of 60 makes one frame.
    const double steps[] = {10, 10, 10, 10, 10, 10, 30, 10, 60};
    int expected[] = {0, 0, 0, 0, 1, 1, 1, 2, 3};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        Advance(player, steps[i]);
        EXPECT_EQ(player.m_iFramesRendered, expected[i]) << i;
    }
    // Hidden, the timer changes nothing.
    player.hide();
    Advance(player, 100.0);
    EXPECT_EQ(player.m_iFramesRendered, 3);
}

TEST(SequencePlayer, DefaultsButtonFollowsTheParameters)
{
    ClockGuard clock;
    SyntheticPlayer player(4);
    player.show();
    player.OnDefault();
    EXPECT_FALSE(player.m_pBottomControls->m_pDefaultButton->isEnabled());
    EXPECT_TRUE(player.m_pModeButtons[0]->isChecked());
    EXPECT_TRUE(player.m_pTopControls->m_pImageBlendButton->isChecked());
    // The slot is called by hand after the slider is set, so the test does not depend on whether
    // setting the value emits a signal.
    player.m_pTopControls->m_pWeightSlider->SetValueFloat(0.5f, true);
    player.m_pTopControls->OnWeightBlendUpdated();
    EXPECT_NEAR(player.m_PlayParam.fWeightBlendRel, 0.5f, 0.01f);
    EXPECT_TRUE(player.m_pBottomControls->m_pDefaultButton->isEnabled());
    player.OnDefault();
    EXPECT_FALSE(player.m_pBottomControls->m_pDefaultButton->isEnabled());
    // Changing the mode alone is enough to leave the defaults, since the default mode is
    // ping-pong.
    player.OnModeChanged(1);
    EXPECT_TRUE(player.m_pModeButtons[1]->isChecked());
    EXPECT_TRUE(player.m_pBottomControls->m_pDefaultButton->isEnabled());
    player.hide();
}

TEST(SequencePlayer, RendersFrameAndStripAndRebuildsTheStripOnBlendSwitch)
{
    ClockGuard clock;
    SyntheticPlayer player(3);
    player.show();
    QCoreApplication::processEvents();
    player.Update(true, true);
    EXPECT_FALSE(player.m_pImageLabel->pixmap().isNull());
    EXPECT_FALSE(player.m_pTimelineLabel->pixmap().isNull());
    EXPECT_FALSE(player.m_pTimelineLabel->m_bUpdateTimeline);
    // Kept for comparison: the grey levels differ between pictures, so a strip built without
    // blending must not look like this one.
    const QImage before = player.m_pTimelineLabel->pixmap().toImage();

    QSignalSpy timeline(player.m_pTopControls, &CSePlTopControls::SigUpdateTimeline);
    player.m_pTopControls->m_pImageBlendButton->setChecked(false);
    EXPECT_EQ(timeline.count(), 1);
    EXPECT_FALSE(player.m_PlayParam.bImageBlend);
    EXPECT_TRUE(player.m_pTimelineLabel->m_bUpdateTimeline); // rebuilt at the next update
    // Switching the blend only marks the strip as stale; the timer handler does the rebuild and
    // clears the mark, although the player is not playing.
    Advance(player, 10.0);
    EXPECT_FALSE(player.m_pTimelineLabel->m_bUpdateTimeline);
    EXPECT_FALSE(player.m_pTimelineLabel->pixmap().isNull());
    EXPECT_NE(player.m_pTimelineLabel->pixmap().toImage(), before);
    player.hide();
}

TEST(SequencePlayer, MissingWeightsKeepThePreviousFrame)
{
    ClockGuard clock;
    SyntheticPlayer player(3, false);
    player.show();
    player.Update(true, true);
    // This player has never had a complete frame, so keeping the previous one means an empty
    // label.
    EXPECT_TRUE(player.m_pImageLabel->pixmap().isNull());
    EXPECT_FALSE(player.m_pTimelineLabel->pixmap().isNull()); // the strip needs no weights
    player.hide();
}

TEST(SequencePlayer, OneImageInitialisesNothing)
{
    ClockGuard clock;
    SyntheticPlayer player(1);
    player.show();
    EXPECT_FALSE(player.m_Metric.IsValid());
    player.OnSequencePosRel(0.7f); // ignored without a valid metric
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, 0.0f);
    // Playing cannot move the position either, as the speed of a single image is 0.
    player.OnPlay();
    Advance(player, 500.0);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, 0.0f);
    EXPECT_TRUE(player.m_pImageLabel->pixmap().isNull());
    player.hide();
}

TEST(SequencePlayer, DraggingTheStripSetsThePositionAndHoldsPlay)
{
    ClockGuard clock;
    SyntheticPlayer player(4);
    player.show();
    player.Update(false, false);
    CSequenceTimelineLabel *strip = player.m_pTimelineLabel;
    // The strip's rectangle is read after an update and checked for width, because the mouse
    // points below are derived from it.
    const QRect r = strip->m_TimelineRect.toRect();
    ASSERT_GT(r.width(), 0);
    const QPoint quarter(r.left() + r.width() / 4, r.center().y());
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, quarter);
    EXPECT_TRUE(strip->IsDragging());
    EXPECT_NEAR(player.m_PlayParam.fPosRel, 0.25f, 0.01f);
    // The event names the left button as held, which is what makes the move a drag. Its point lies
    // 50 pixels beyond the strip, so the position must stop at 1.
    QMouseEvent move(QEvent::MouseMove, QPointF(r.right() + 50, r.center().y()), strip->mapToGlobal(QPointF(0, 0)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, 1.0f);
    player.OnPlay();
    // Play is on now, but the drag holds the position: without the hold 250 ms at 0.0004 each
    // would move it to 0.6.
    player.m_PlayParam.fPosRel = 0.5f;
    Advance(player, 250.0);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, 0.5f);
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, quarter);
    EXPECT_FALSE(strip->IsDragging());
    // The release happened at the quarter and must not pull the position there: 0.25 + 0.1 would
    // stay below 0.5.
    Advance(player, 250.0);
    EXPECT_GT(player.m_PlayParam.fPosRel, 0.5f);

    // The file name shown is the nearer image's.
    player.m_PlayParam.fPosRel = 0.0f;
    player.Update(false, false);
    EXPECT_EQ(player.m_pImageLabel->FileNameText(), "/pictures/frame0.tif");
    player.m_PlayParam.fPosRel = 0.3f; // s = 233: blend 0.91 towards the second
    player.Update(false, false);
    EXPECT_EQ(player.m_pImageLabel->FileNameText(), "/pictures/frame1.tif");
    player.hide();
}

TEST(SequencePlayer, ClearForgetsPositionAndParameters)
{
    ClockGuard clock;
    SyntheticPlayer player(5);
    player.show();
    // Mode and position are both moved off their defaults, so keeping them over a hide and
    // resetting them in Clear can be told apart.
    player.OnModeChanged(2);
    player.m_PlayParam.fPosRel = 0.6f;
    player.hide();
    player.show(); // a new showing keeps the position and the mode
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, 0.6f);
    EXPECT_EQ(player.m_PlayParam.eMode, SPlayParam::ePM_BACKWARD);
    EXPECT_FALSE(player.m_bPlaying);
    player.hide();
    player.Clear();
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, 0.0f);
    EXPECT_EQ(player.m_PlayParam.eMode, SPlayParam::ePM_PINGPONG);
}
