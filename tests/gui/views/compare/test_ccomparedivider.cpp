// The compare view's divider: frame, geometry of the four orientations,
// clipping, hit tests and the mouse drag.
#include "views/ccomparedivider.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// A frame as the compare label hands it over: pixels of a view 0..vw x 0..vh.
Helper::SRangedRect<int> Frame(int l, int t, int r, int b, int vw = 400, int vh = 300)
{
    // The range is the whole view and the four edges are the picture inside it. Every frame in
    // these tests fits into the default 400 x 300 view, so callers pass only the edges.
    Helper::SRangedRect<int> f;
    f.SetRange(Helper::SRange<int>(0, vw), Helper::SRange<int>(0, vh));
    f.Set(l, t, r, b);
    return f;
}

// One point serves as both local and global position. As in Qt, button is the one that caused the
// event and buttons are those held afterwards: a move passes NoButton with LeftButton held, a
// release LeftButton with nothing held.
QMouseEvent Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    return QMouseEvent(type, QPointF(pos), QPointF(pos), button, buttons, Qt::NoModifier);
}

} // namespace

TEST(CompareDivider, FrameBelowTenPixelsMakesItUnavailable)
{
    struct Case {
        int w, h;
        bool available;
    };
    // Ten pixels is the smallest side accepted, and one short side is enough to refuse the frame:
    // 9 x 100 and 100 x 9 both fail.
    const Case cases[] = {{10, 10, true}, {9, 100, false}, {100, 9, false}, {0, 0, false}, {300, 200, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        CCompareDivider d;
        d.SetOrientation(CCompareDivider::eVertical);
        d.SetImageFrame(Frame(5, 5, 5 + c.w, 5 + c.h));
        EXPECT_EQ(d.IsAvailable(), c.available);
        if (c.available) {
            // Right and bottom move in by one: they name the last pixel.
            EXPECT_EQ(d.GetImageFrame().Right(), 5 + c.w - 1);
            EXPECT_EQ(d.GetImageFrame().Bottom(), 5 + c.h - 1);
        } else {
            // The point (6, 6) lies within the 9 x 100 frame placed at (5, 5), so the miss comes
            // from the frame being unavailable and not from the position.
            EXPECT_EQ(d.GetDividerPoints(), QLine());
            EXPECT_FALSE(d.IsHittingFrame(QPoint(6, 6)));
        }
    }
    // A valid frame followed by a too small one: unavailable again.
    CCompareDivider d;
    d.SetImageFrame(Frame(0, 0, 100, 100));
    d.SetImageFrame(Frame(0, 0, 5, 100));
    EXPECT_FALSE(d.IsAvailable());
}

TEST(CompareDivider, GeometryTable)
{
    struct Case {
        CCompareDivider::EOrientation o;
        float pos;
        Helper::SRangedRect<int> frame;
        QLine line;
    };
    // Frame 0..101 x 0..51 becomes 0..100 x 0..50 (width 100, height 50).
    const Helper::SRangedRect<int> f = Frame(0, 0, 101, 51);
    // The position runs along a rail at right angles to the line. For eDiagonal1 at 0 the centre
    // line (100,0)-(0,50) shifts by about (-11,-22) to (89,-22)-(-11,28). Cut to the frame, it
    // meets the top edge at x 45 and the left edge at y 22.5, which rounds to 23. The exact shift
    // would meet the left edge at about 22.4, so the 23 depends on rounding to whole pixels before
    // the cut.
    const Case cases[] = {
        {CCompareDivider::eVertical, 0.5f, f, QLine(50, 0, 50, 50)},
        {CCompareDivider::eVertical, 0.0f, f, QLine(10, 0, 10, 50)}, // 10-pixel margin
        {CCompareDivider::eVertical, 1.0f, f, QLine(90, 0, 90, 50)},
        {CCompareDivider::eVertical, 0.3f, f, QLine(30, 0, 30, 50)},
        {CCompareDivider::eHorizontal, 0.0f, f, QLine(0, 40, 100, 40)}, // the rail runs upwards
        {CCompareDivider::eHorizontal, 1.0f, f, QLine(0, 10, 100, 10)},
        {CCompareDivider::eDiagonal1, 0.5f, f, QLine(100, 0, 0, 50)},
        {CCompareDivider::eDiagonal1, 0.0f, f, QLine(45, 0, 0, 23)},   // 20 pixels from the top-left corner
        {CCompareDivider::eDiagonal2, 1.0f, f, QLine(55, 0, 100, 23)}, // 20 pixels from the top-right corner
        {CCompareDivider::eDiagonal2, 0.5f, f, QLine(0, 0, 100, 50)},
        // Odd width: the middle 50.5 rounds away from zero.
        {CCompareDivider::eVertical, 0.5f, Frame(0, 0, 102, 51), QLine(51, 0, 51, 50)},
        // Offset frame.
        {CCompareDivider::eVertical, 0.0f, Frame(20, 30, 121, 81), QLine(30, 30, 30, 80)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.o << " pos " << c.pos);
        CCompareDivider d;
        d.SetImageFrame(c.frame);
        d.SetOrientation(c.o);
        EXPECT_FLOAT_EQ(d.GetPos(), 0.5f); // setting the orientation centres it
        // The position has to be set after the orientation, which would otherwise put 0.5 back
        // over the value from the table.
        d.SetPos(c.pos);
        EXPECT_EQ(d.GetDividerPoints(), c.line);
    }
}

// A 10-pixel margin at both ends of a 20-pixel rail leaves the single place 10. The diagonals keep
// 20 pixels at each end: the 20 x 200 frame has a rail of 8000 / 201, about 39.8, so the two
// margins would cross and the middle is used instead.
TEST(CompareDivider, ShortRailKeepsTheLineInTheMiddle)
{
    struct Case {
        CCompareDivider::EOrientation o;
        Helper::SRangedRect<int> frame;
    };
    // Rails of 20 (vertical: width 20) and 40 or less (diagonals: 2WH/sqrt(W²+H²)).
    const Case cases[] = {{CCompareDivider::eVertical, Frame(0, 0, 21, 100)},
                          {CCompareDivider::eHorizontal, Frame(0, 0, 100, 21)},
                          {CCompareDivider::eDiagonal1, Frame(0, 0, 21, 201)}};
    for (const Case &c : cases) {
        CCompareDivider d;
        d.SetImageFrame(c.frame);
        d.SetOrientation(c.o);
        // This guards the table itself: a longer rail would leave the line room to move and the
        // comparison below would no longer apply.
        ASSERT_LE(d.GetDividerRailLen(), c.o == CCompareDivider::eDiagonal1 ? 40.0f : 20.0f);
        // No position has been set yet, so this is the line at the 0.5 that SetOrientation leaves.
        const QLine middle = d.GetDividerPoints();
        for (float pos : {0.0f, 0.2f, 1.0f}) {
            d.SetPos(pos);
            EXPECT_EQ(d.GetDividerPoints(), middle) << pos;
        }
    }
}

TEST(CompareDivider, RailLengths)
{
    CCompareDivider d;
    d.SetImageFrame(Frame(0, 0, 101, 51));
    EXPECT_FLOAT_EQ(d.GetDividerRailLen(), 0.0f); // no orientation
    d.SetOrientation(CCompareDivider::eVertical);
    EXPECT_FLOAT_EQ(d.GetDividerRailLen(), 100.0f);
    d.SetOrientation(CCompareDivider::eHorizontal);
    EXPECT_FLOAT_EQ(d.GetDividerRailLen(), 50.0f);
    d.SetOrientation(CCompareDivider::eDiagonal2);
    // The rail is twice the distance of a corner from the diagonal: 10000 / 111.8 is about 89.44
    // for the 100 x 50 frame.
    EXPECT_NEAR(d.GetDividerRailLen(), 2.0f * 100 * 50 / std::sqrt(100.0f * 100 + 50 * 50), 1e-4);
}

TEST(CompareDivider, ClipSlidesEndPointsAlongTheLine)
{
    // ClipToRect takes the rectangle as it stands. Right and bottom are not moved in by one as in
    // SetImageFrame, so 100 x 50 here matches the 101 x 51 frames elsewhere.
    const Helper::SRangedRect<int> r = Frame(0, 0, 100, 50);
    EXPECT_EQ(CCompareDivider::ClipToRect(QLine(10, 10, 20, 20), r), QLine(10, 10, 20, 20));
    EXPECT_EQ(CCompareDivider::ClipToRect(QLine(-10, 5, 110, 5), r), QLine(0, 5, 100, 5));
    // The line falls 50 while it runs 100 to the left. It reaches y 0 after 22 of the 50, at x 89
    // - 44 = 45, and x 0 after 89 of the 100, at y -22 + 44.5 = 22.5, rounded to 23.
    EXPECT_EQ(CCompareDivider::ClipToRect(QLine(89, -22, -11, 28), r), QLine(45, 0, 0, 23));
    EXPECT_EQ(CCompareDivider::ClipToRect(QLine(30, -10, 30, 80), r), QLine(30, 0, 30, 50));
}

TEST(CompareDivider, DistanceSignAndHitTests)
{
    CCompareDivider d;
    d.SetImageFrame(Frame(0, 0, 101, 51));
    d.SetOrientation(CCompareDivider::eVertical);
    EXPECT_FLOAT_EQ(d.GetDistance(QPoint(40, 25)), 10.0f); // left of the line: positive
    EXPECT_FLOAT_EQ(d.GetDistance(QPoint(70, 25)), -20.0f);
    // The line stands at x 50, so a point 12 pixels away still grabs it and one 13 pixels away
    // does not.
    EXPECT_TRUE(d.IsHittingDivider(QPoint(62, 25)));
    EXPECT_FALSE(d.IsHittingDivider(QPoint(63, 25)));
    // The last pixel belongs to the frame: 100 and 50 are inside, 101 is outside.
    EXPECT_TRUE(d.IsHittingFrame(QPoint(100, 50)));
    EXPECT_FALSE(d.IsHittingFrame(QPoint(101, 50)));
    EXPECT_EQ(d.GetDividerCenterPos(), QPoint(50, 25));

    // Relative points are fractions of the image frame, not of the 400 x 300 view: 50 / 100 gives
    // 0.5 and the lower end 50 / 50 gives 1.
    const auto rel = d.GetDividerPointsRel();
    EXPECT_FLOAT_EQ(rel.first.X(), 0.5f);
    EXPECT_FLOAT_EQ(rel.first.Y(), 0.0f);
    EXPECT_FLOAT_EQ(rel.second.Y(), 1.0f);

    CCompareDivider none; // no frame: the largest distance, no hit
    EXPECT_EQ(none.GetDistance(QPoint(0, 0)), FLT_MAX);
    EXPECT_FALSE(none.IsHittingDivider(QPoint(0, 0)));
}

TEST(CompareDivider, PressAwayFromTheLineJumpsAndDragsInOnePress)
{
    CCompareDivider d;
    d.SetImageFrame(Frame(0, 0, 101, 51));
    d.SetOrientation(CCompareDivider::eVertical);
    // The press is 30 pixels from the line at 50, too far to grab it, so the line jumps to the
    // mouse and the drag starts at once.
    const QMouseEvent press = Mouse(QEvent::MouseButtonPress, QPoint(80, 20), Qt::LeftButton, Qt::LeftButton);
    d.OnMousePressEvent(&press);
    EXPECT_TRUE(d.m_bActive);
    EXPECT_EQ(d.GetDividerPoints().x1(), 80);

    const QMouseEvent move = Mouse(QEvent::MouseMove, QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
    d.OnMouseMoveEvent(&move);
    // After a jump there is no grab offset, so the line lands exactly on the mouse. The change in
    // y has no effect on a vertical divider.
    EXPECT_EQ(d.GetDividerPoints().x1(), 30);

    const QMouseEvent release = Mouse(QEvent::MouseButtonRelease, QPoint(30, 40), Qt::LeftButton, Qt::NoButton);
    d.OnMouseReleaseEvent(&release);
    EXPECT_FALSE(d.m_bActive);
    EXPECT_TRUE(d.m_bMouseOver); // the hover is recomputed at the release point

    // Dragging from the line keeps the grab offset: the line follows the mouse
    // without jumping.
    const QMouseEvent hover = Mouse(QEvent::MouseMove, QPoint(34, 10), Qt::NoButton, Qt::NoButton);
    d.OnMouseMoveEvent(&hover);
    ASSERT_TRUE(d.m_bMouseOver);
    const QMouseEvent grab = Mouse(QEvent::MouseButtonPress, QPoint(34, 10), Qt::LeftButton, Qt::LeftButton);
    d.OnMousePressEvent(&grab);
    // The press at 34 is 4 pixels off the line at 30. The line stays put and that offset is kept,
    // so the move to 54 below puts it at 50.
    EXPECT_EQ(d.GetDividerPoints().x1(), 30);
    const QMouseEvent drag = Mouse(QEvent::MouseMove, QPoint(54, 10), Qt::NoButton, Qt::LeftButton);
    d.OnMouseMoveEvent(&drag);
    EXPECT_EQ(d.GetDividerPoints().x1(), 50);

    // The handler must work without reading the event, which is null here. Leaving ends the drag
    // even though no release has arrived.
    d.OnLeaveEvent(nullptr);
    EXPECT_FALSE(d.m_bActive);
    EXPECT_FALSE(d.m_bMouseOver);
}

TEST(CompareDivider, PressOutsideTheFrameOrWithOtherButtonsIsIgnored)
{
    CCompareDivider d;
    d.SetImageFrame(Frame(10, 10, 111, 61));
    d.SetOrientation(CCompareDivider::eVertical);
    const QLine before = d.GetDividerPoints();
    const QMouseEvent outside = Mouse(QEvent::MouseButtonPress, QPoint(5, 20), Qt::LeftButton, Qt::LeftButton);
    d.OnMousePressEvent(&outside);
    // This point is inside the frame and 30 pixels from the line at 60. A left press here would
    // make the line jump, so only the button can be the reason that nothing moves.
    const QMouseEvent right = Mouse(QEvent::MouseButtonPress, QPoint(90, 20), Qt::RightButton, Qt::RightButton);
    d.OnMousePressEvent(&right);
    EXPECT_FALSE(d.m_bActive);
    EXPECT_EQ(d.GetDividerPoints(), before);
}

TEST(CompareDivider, ResetClearsEverything)
{
    CCompareDivider d;
    d.SetImageFrame(Frame(0, 0, 101, 51));
    d.SetOrientation(CCompareDivider::eHorizontal);
    d.m_bMouseOver = true;
    d.Reset();
    EXPECT_FALSE(d.IsAvailable());
    EXPECT_EQ(d.GetOrientation(), CCompareDivider::eNone);
    // Reset leaves the position at 0, unlike SetOrientation, which leaves 0.5.
    EXPECT_FLOAT_EQ(d.GetPos(), 0.0f);
    EXPECT_FALSE(d.m_bMouseOver);
}
