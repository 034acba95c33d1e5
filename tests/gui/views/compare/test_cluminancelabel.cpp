// The luminance bar: gradient geometry, handle pushing, defaults and the drag.
#include "views/cluminancehandle.h"
#include "views/cluminancelabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the luminance bar's geometry, handle rules and mouse handling by calling the label
// directly and by sending it mouse events. Bar supplies a label of fixed size that has been
// through Update(1), which the mouse tests need: a label without that call ignores the mouse. A
// drag is a sequence of events: a move without buttons to hover over a handle, a press to make it
// active, a move with the button held, and a release. Positions run from 0 to 1, and GetPos and
// GetXPosRel convert them to and from widget pixels.
struct Bar {
    Bar()
    {
        label.resize(209, 29); // gradient from x 4 to 204: 201 pixels
        label.Update(1);
    }
    void Send(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(x, 5), label.mapToGlobal(QPointF(x, 5)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&label, &e);
    }
    CLuminanceLabel label{nullptr};
};

} // namespace

TEST(LuminanceBar, GradientGeometryAndPositions)
{
    Bar bar;
    EXPECT_EQ(bar.label.GetGradientRect(), QRect(QPoint(4, 1), QPoint(204, 17)));
    EXPECT_EQ(bar.label.GetPos(0.0f), 4);
    EXPECT_EQ(bar.label.GetPos(1.0f), 204); // clamped to the right edge
    EXPECT_EQ(bar.label.GetPos(0.5f), 105); // 4 + 201 * 0.5 = 104.5, halves away from zero
    EXPECT_FLOAT_EQ(bar.label.GetXPosRel(4), 0.0f);
    EXPECT_FLOAT_EQ(bar.label.GetXPosRel(0), 0.0f);
    // x is limited to 4..204 before the conversion, so 300 counts as 204 and gives (204 - 4) /
    // 201, a little less than 1.
    EXPECT_FLOAT_EQ(bar.label.GetXPosRel(300), 200.0f / 201.0f);
    EXPECT_FALSE(bar.label.pixmap().isNull());
}

TEST(LuminanceBar, DefaultsAndReset)
{
    Bar bar;
    EXPECT_FLOAT_EQ(bar.label.GetPosRel(0), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(bar.label.GetPosRel(1), 21.0f / 22.0f);
    EXPECT_FLOAT_EQ(bar.label.GetPosRel(2), 0.0f);
    bar.label.SetHandlePos(0, 0.5f);
    bar.label.Reset();
    EXPECT_FLOAT_EQ(bar.label.GetPosRel(0), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(bar.label.GetPosRel(1), 21.0f / 22.0f);
}

TEST(LuminanceBar, HandlesPushEachOtherAtTheMinimumDistance)
{
    struct Case {
        unsigned int index;
        float pos;
        // Expected handle positions afterwards. The handles keep 0.05 apart while there is room:
        // 0.93 pushes the upper one to 0.98, but 0.02 leaves the lower one at 0 because 0.02 -
        // 0.05 would be negative.
        float lo, hi;
    };
    // From the defaults (1/22, 21/22).
    const Case cases[] = {
        {0, 0.3f, 0.3f, 21.0f / 22.0f}, {0, 0.93f, 0.93f, 0.98f}, // pushes the upper one ahead
        {0, 1.2f, 1.0f, 1.0f},                                    // clamped to 1; the upper one cannot go further
        {1, 0.02f, 0.0f, 0.02f},                                  // pushes the lower one down to 0
        {1, 0.5f, 1.0f / 22.0f, 0.5f},  {7, 0.5f, 1.0f / 22.0f, 21.0f / 22.0f}, // no such handle
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " to " << c.pos);
        CLuminanceLabel label(nullptr);
        label.SetHandlePos(c.index, c.pos);
        EXPECT_NEAR(label.GetPosRel(0), c.lo, 1e-6);
        EXPECT_NEAR(label.GetPosRel(1), c.hi, 1e-6);
    }
}

TEST(LuminanceBar, DraggingHandleZeroStopsAtNinetyFivePercent)
{
    Bar bar;
    const int x0 = bar.label.GetPos(bar.label.GetPosRel(0));
    bar.Send(QEvent::MouseMove, x0 + 3, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(bar.label.GetMouseOverHandle(), 0u);
    bar.Send(QEvent::MouseButtonPress, x0 + 3, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(bar.label.GetActiveHandle(), 0u);
    // The mouse is past the right edge, yet the drag stops at 0.95, where SetHandlePos alone would
    // accept 1. That leaves the other handle its 0.05 up to 1.
    bar.Send(QEvent::MouseMove, 500, Qt::NoButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(bar.label.GetPosRel(0), 0.95f);
    EXPECT_FLOAT_EQ(bar.label.GetPosRel(1), 1.0f);
    bar.Send(QEvent::MouseButtonRelease, 500, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(bar.label.GetActiveHandle(), CLuminanceLabel::NO_HANDLE);
}

TEST(LuminanceBar, DraggingHandleOneStopsAtFivePercentAndDoubleClickRestores)
{
    Bar bar;
    const int x1 = bar.label.GetPos(bar.label.GetPosRel(1));
    bar.Send(QEvent::MouseMove, x1 - 2, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(bar.label.GetMouseOverHandle(), 1u);
    bar.Send(QEvent::MouseButtonPress, x1 - 2, Qt::LeftButton, Qt::LeftButton);
    bar.Send(QEvent::MouseMove, -50, Qt::NoButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(bar.label.GetPosRel(1), 0.05f);
    EXPECT_FLOAT_EQ(bar.label.GetPosRel(0), 0.0f);
    bar.Send(QEvent::MouseButtonRelease, -50, Qt::LeftButton, Qt::NoButton);

    const int now = bar.label.GetPos(bar.label.GetPosRel(1));
    bar.Send(QEvent::MouseMove, now + 1, Qt::NoButton, Qt::NoButton);
    // The handle number is used as an array index below, so the test must end here if no handle
    // was hit. Either handle is accepted, as they stand only 10 pixels apart, at 4 and 14.
    ASSERT_NE(bar.label.GetMouseOverHandle(), CLuminanceLabel::NO_HANDLE);
    const unsigned int over = bar.label.GetMouseOverHandle();
    bar.Send(QEvent::MouseButtonDblClick, now + 1, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(bar.label.GetPosRel(over), CLuminanceLabel::pfHANDLE_DEFAULT_POS[over]);
}

TEST(LuminanceBar, WithoutAPictureTheMouseIsIgnored)
{
    CLuminanceLabel label(nullptr);
    label.resize(209, 29);
    // x 14 lies one pixel from handle 0, which stands at 4 + 201 / 22, about 13, so only the
    // absent picture keeps it from being reported.
    QMouseEvent move(QEvent::MouseMove, QPointF(14, 5), QPointF(14, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &move);
    EXPECT_EQ(label.GetMouseOverHandle(), CLuminanceLabel::NO_HANDLE);
}

TEST(LuminanceBar, DisabledBarShowsNoHandlesAndADarkFrame)
{
    Bar bar;
    bar.label.SetHandlePos(0, 0.5f);
    const QImage enabled = bar.label.grab().toImage();
    bar.label.setEnabled(false);
    const QImage disabled = bar.label.grab().toImage();
    const int x = bar.label.GetPos(0.5f);
    EXPECT_EQ(enabled.pixel(x, 8), qRgb(192, 0, 0)); // the handle's line
    EXPECT_NE(disabled.pixel(x, 8), qRgb(192, 0, 0));
    // darker(255) divides the HSV value by 2.55, so a grey of 200 comes out near 78.
    EXPECT_EQ(bar.label.AdjustColor(QColor(200, 200, 200)), QColor(200, 200, 200).darker(255));
}
