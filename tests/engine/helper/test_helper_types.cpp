/*
 * Pins down the arithmetic of the ranged value types, the Math helpers and the rectangle and size
 * classes, mainly at their edges. A ranged type clamps on assignment and again when its range
 * changes, so what is read back depends on the order of those calls. A fresh one has the range (0,
 * 0) and holds 0 until SetRange is called; the relative forms come with 0 to 1 instead. The Math
 * functions are checked through tables of result and expectation, in which degenerate input gives
 * a defined value.
 */
#include "helper/helper_types.h"

#include <gtest/gtest.h>

using namespace Helper;

TEST(HelperRanged, ValueIsClampedIntoEitherOrderOfBounds)
{
    SRangedValue<int> v;
    // Bounds given in reverse mean the same interval, here 0 to 10, so 12 becomes 10 and -3
    // becomes 0.
    v.SetRange(SRange<int>(10, 0));
    v.Set(12);
    EXPECT_EQ(v.Get(), 10);
    v.Set(-3);
    EXPECT_EQ(v.Get(), 0);

    SRangedValue<int> w;
    w.SetRange(SRange<int>(5, 9));
    // Clearing respects the range too: 0 lies outside 5 to 9, so the value ends at the lower
    // bound.
    w.Clr();
    EXPECT_EQ(w.Get(), 5);
    // Changing the range clamps the value already held: 5 becomes 3 without another Set.
    w.SetRange(SRange<int>(0, 3));
    EXPECT_EQ(w.Get(), 3);

    SRangedValue<float> f;
    f = 4.0f;
    EXPECT_EQ(f.Get(), 0.0f) << "a default range (0, 0) keeps the value at 0";
}

TEST(HelperRanged, RectangleRangesWidthAndQRect)
{
    SRangedRect<int> d;
    d.Set(3, 4, 5, 6);
    // The corners were set to 3, 4, 5, 6 but no range was given, so they all collapse to 0.
    EXPECT_EQ(d.Left(), 0);
    EXPECT_EQ(d.Bottom(), 0);
    EXPECT_TRUE(d.IsEmpty());

    SRangedRect<int> r;
    r.SetRange(SRange<int>(0, 10), SRange<int>(0, 10));
    r.Set(0, 0, 10, 10);
    EXPECT_EQ(r.Width(), 10);
    EXPECT_EQ(r.Height(), 10);
    const QRect q = r;
    // Width() is right minus left, while QRect counts both corner pixels: 0 to 10 is 10 here and
    // 11 there. Code converting between the two has to allow for the extra one.
    EXPECT_EQ(q.width(), 11);
    EXPECT_EQ(q.height(), 11);

    r.Set(-5, 2, 20, 7);
    EXPECT_EQ(r.Left(), 0);
    EXPECT_EQ(r.Right(), 10);
    r.Set(8, 8, 2, 2);
    // The difference 2 - 8 = -6 is reported as 0, not as a negative width.
    EXPECT_EQ(r.Width(), 0) << "an inverted rectangle has no width";

    r.Set(2, 3, 6, 7);
    // Makes the present corners the new limits, so left can now only lie between 2 and 6 and the 0
    // below is raised to 2.
    r.InheritRange();
    r.SetLeft(0);
    EXPECT_EQ(r.Left(), 2);
    // The wider range has to come before Maximise, which moves the corners out to the current
    // limits.
    r.SetRange(SRange<int>(0, 100), SRange<int>(0, 50));
    r.Maximise();
    EXPECT_EQ(r.Right(), 100);
    EXPECT_EQ(r.Bottom(), 50);

    SRangedRect<int> other;
    other.SetRange(SRange<int>(0, 4), SRange<int>(0, 4));
    r.CopyRange(other);
    EXPECT_EQ(r.Right(), 4) << "copying narrower ranges clamps the corners";
}

TEST(HelperRanged, PointEqualityIgnoresRanges)
{
    SRangedPoint<int> a, b;
    a.SetRange(0, 10, 0, 10);
    b.SetRange(0, 20, -5, 10);
    a.Set(3, 4);
    b.Set(3, 4);
    EXPECT_TRUE(a == b);
    const QPoint p = a;
    EXPECT_EQ(p, QPoint(3, 4));
}

TEST(HelperRanged, RelativeFormsStayInUnitInterval)
{
    SRangedValueRel v(1.5f);
    // Construction and assignment clamp alike, so no route leaves a value outside 0 to 1.
    EXPECT_EQ(v.Get(), 1.0f);
    v = -2.0f;
    EXPECT_EQ(v.Get(), 0.0f);
    SRangedPointRel p(0.5f, 7.0f);
    EXPECT_EQ(p.Y(), 1.0f);
    SRangedRectRel r(-1.0f, 0.25f, 2.0f, 0.5f);
    EXPECT_EQ(r.Left(), 0.0f);
    EXPECT_EQ(r.Right(), 1.0f);
}

TEST(HelperRanged, CombineRectsTurnsRelativeIntoPixels)
{
    SRangedRect<int> rect;
    rect.SetRange(SRange<int>(0, 100), SRange<int>(0, 50));
    rect.Set(0, 0, 100, 50);
    const SRangedRect<int> out = CombineRects<int>(rect, SRangedRectRel(0.25f, 0.0f, 0.75f, 1.0f));
    // Fractions are taken of the rectangle's size: 0.25 and 0.75 of 100 are 25 and 75, and 1.0 of
    // 50 is 50.
    EXPECT_EQ(out.Left(), 25);
    EXPECT_EQ(out.Top(), 0);
    EXPECT_EQ(out.Right(), 75);
    EXPECT_EQ(out.Bottom(), 50);
}

TEST(HelperMath, IntegerTable)
{
    // MathLoop includes both bounds, so 0 to 9 has a period of 10: 25 gives 5, and -25 + 30 gives
    // 5 too. An empty range yields its lower bound. MathCycle rises to the maximum at t = 0.5 and
    // falls back by t = 1; a later t is held at the end, as wrapping 1.7 to 0.7 would give 60 and
    // not 0.
    struct Case {
        const char *what;
        // Boolean results are stored as 0 or 1. MathRound takes halves away from zero and gives 0
        // for NaN and infinity, but a finite value that is too large becomes the int maximum.
        int got, want;
    } cases[] = {
        {"MathLoop(-1,0,9)", MathLoop(-1, 0, 9), 9},
        {"MathLoop(10,0,9)", MathLoop(10, 0, 9), 0},
        {"MathLoop(25,0,9)", MathLoop(25, 0, 9), 5},
        {"MathLoop(-25,0,9)", MathLoop(-25, 0, 9), 5},
        {"MathLoop(7,5,4)", MathLoop(7, 5, 4), 5},
        {"MathRound(2.5)", MathRound(2.5f), 3},
        {"MathRound(-2.5)", MathRound(-2.5f), -3},
        {"MathRound(-0.4)", MathRound(-0.4f), 0},
        {"MathRound(NaN)", MathRound(std::nanf("")), 0},
        {"MathRound(inf)", MathRound(INFINITY), 0},
        {"MathRound(1e20)", MathRound(1e20f), std::numeric_limits<int>::max()},
        {"MathCycle t=0", MathCycle(0, 100, 0.0f), 0},
        {"MathCycle t=.25", MathCycle(0, 100, 0.25f), 50},
        {"MathCycle t=.5", MathCycle(0, 100, 0.5f), 100},
        {"MathCycle t=.75", MathCycle(0, 100, 0.75f), 50},
        {"MathCycle t=1", MathCycle(0, 100, 1.0f), 0},
        {"MathCycle t=1.7", MathCycle(0, 100, 1.7f), 0},
        {"MathLerp<int>(10,0,1.5)", MathLerp<int>(10, 0, 1.5f), 0},
        {"MathIsIndexValid(0,0)", MathIsIndexValid(0, 0), 0},
        {"MathIsInRange(3,5,1)", MathIsInRange(3, 5, 1), 0},
        {"MathIsInRange(3,1,5)", MathIsInRange(3, 1, 5), 1},
        {"MathClamp(5,10,0)", MathClamp(5, 10, 0), 5},
        {"MathClamp(-1,10,0)", MathClamp(-1, 10, 0), 0},
        {"MathClamp(5u,1u,3u)", int(MathClamp(5u, 1u, 3u)), 3},
        {"MathQuantise(17,5)", MathQuantise(17, 5), 15},
        {"MathQuantise(18,5)", MathQuantise(18, 5), 20},
        {"MathQuantise(18,0)", MathQuantise(18, 0), 18},
        {"MathMean(-3,0)", MathMean(-3, 0), -1},
        {"MathDist(colours)", MathDist(QColor(10, 20, 30, 0), QColor(0, 40, 30, 255)), 30},
    };
    // Further edges in the table: a quantising step of 0 returns the value unchanged, the mean of
    // -3 and 0 drops its fraction towards zero to give -1, and the colour distance adds up the
    // channel differences 10 + 20 + 0 and ignores alpha.
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(HelperMath, FloatTable)
{
    // Normalising keeps a full turn: 720 becomes 360, not 0, and -400 becomes -40. MathPos returns
    // 0 for an empty range, which avoids a division by zero. MathLogB gives 0 for base 1, whose
    // logarithm is 0, and also for 0.5 to base 2, where the true result would be -1.
    struct Case {
        const char *what;
        float got, want;
    } cases[] = {
        {"MathRound(3.14159,2)", MathRound(3.14159f, 2), 3.14f},
        {"MathRound(-3.14159,2)", MathRound(-3.14159f, 2), -3.14f},
        {"MathRound(x,9)", MathRound(3.14159f, 9), 3.14159f},
        {"MathRound(2.5,0)", MathRound(2.5f, 0), 3.0f},
        {"MathNormalizeAngleDeg(-400)", MathNormalizeAngleDeg(-400.0f), -40.0f},
        {"MathNormalizeAngleDeg(720)", MathNormalizeAngleDeg(720.0f), 360.0f},
        {"MathLerp<float>(0,10,-1)", MathLerp<float>(0.0f, 10.0f, -1.0f), 0.0f},
        {"MathPos(5,5,v)", MathPos(5, 5, 9), 0.0f},
        {"MathPos(0,10,15)", MathPos(0, 10, 15), 1.0f},
        {"MathPos(0.f,10.f,2.5f)", MathPos(0.0f, 10.0f, 2.5f), 0.25f},
        {"MathLogB(1,8)", MathLogB(1.0f, 8.0f), 0.0f},
        {"MathLogB(2,0.5)", MathLogB(2.0f, 0.5f), 0.0f},
        {"MathLimitToMax(0,1,0)", MathLimitToMax(0.0f, 1.0f, 0.0f), 0.0f},
        {"MathLimitToMax(3,2,0)", MathLimitToMax(3.0f, 2.0f, 0.0f), 1.0f},
        {"MathLimitToMax(3,2,0.25)", MathLimitToMax(3.0f, 2.0f, 0.25f), 0.75f},
        {"MathAngle right", MathAngle(QPointF(0, 0), QPointF(1, 0)), 0.0f},
        {"MathDist 3-4-5", MathDist(QPointF(0, 0), QPointF(3, 4)), 5.0f},
    };
    // EXPECT_FLOAT_EQ allows a few units in the last place; the logarithm and angle below get an
    // absolute tolerance instead.
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
    EXPECT_NEAR(MathLogB(2.0f, 8.0f), 3.0f, 1e-6f);
    EXPECT_NEAR(MathAngle(QPointF(0, 0), QPointF(0, -1)), 90.0f, 1e-4f) << "y grows downwards";
    // As a float, 1.000001 lies about 9.5e-7 above 1 and still counts as equal, while a difference
    // of 1.2e-6 does not.
    EXPECT_TRUE(MathIsEqualFlt(1.0f, 1.000001f));
    EXPECT_FALSE(MathIsEqualFlt(0.0f, 1.2e-6f));
}

TEST(HelperMath, AspectAndColours)
{
    // The result is the largest size with the second argument's ratio that fits into the first. A
    // side of 0 gives no usable ratio, so the first size comes back unchanged; for 16:9, 400 wide
    // gives 400 * 9 / 16 = 225.
    EXPECT_EQ(MathAdjustAspect(QSizeF(400, 300), QSizeF(100, 100)), QSizeF(300, 300));
    EXPECT_EQ(MathAdjustAspect(QSizeF(300, 400), QSizeF(100, 100)), QSizeF(300, 300));
    EXPECT_EQ(MathAdjustAspect(QSizeF(300, 400), QSizeF(0, 100)), QSizeF(300, 400));
    EXPECT_EQ(MathAdjustAspect(QSize(400, 300), QSize(16, 9)), QSize(400, 225));

    const QColor n = MathNormalizeColorMax(QColor(0, 64, 128));
    EXPECT_EQ(n.red(), 0);
    // Scaling the largest channel from 128 to 255 takes 64 to 127.5, so either neighbour is
    // accepted.
    EXPECT_NEAR(n.green(), 128, 1);
    EXPECT_EQ(n.blue(), 255);
    // Black has no largest channel to scale by and is returned as it is.
    EXPECT_EQ(MathNormalizeColorMax(QColor(0, 0, 0)), QColor(0, 0, 0));

    const QColor l = MathLerp<QColor>(QColor(0, 0, 0, 0), QColor(100, 200, 50, 255), 0.5f);
    EXPECT_EQ(l, QColor(50, 100, 25, 128));
}

TEST(HelperMath, RectsAndSizes)
{
    const CRect inverted(QPoint(5, 5), QPoint(2, 2));
    // The corners give a width of 2 - 5 + 1 = -2, which is less than even an empty size.
    EXPECT_FALSE(inverted.IsGreaterOrEqual(CSize(0, 0)));
    const CRect r(0, 0, 10, 5); // 10 x 5 pixels, inclusive corners
    EXPECT_TRUE(r.IsGreaterOrEqual(CSize(10, 5)));
    // Both sides must be larger: 5 exceeds 4, but 10 does not exceed 10.
    EXPECT_FALSE(r.IsGreater(CSize(10, 4)));
    EXPECT_TRUE(r.IsGreater(CSize(9, 4)));

    CRect c(QPoint(-5, 3), QPoint(50, 60));
    // Corners are limited one by one, so the rectangle is cut and not shifted: top stays 3 while
    // the other three move to the border.
    c.Clamp(QRect(QPoint(0, 0), QPoint(20, 20)));
    EXPECT_EQ(c.left(), 0);
    EXPECT_EQ(c.right(), 20);
    EXPECT_EQ(c.top(), 3);
    EXPECT_EQ(c.bottom(), 20);

    // With true, halves round away from zero; with false, the fraction is cut, so -2.7 becomes -2.
    EXPECT_EQ(CSizeF(2.5, -2.5).ToCSize(true), CSize(3, -3));
    EXPECT_EQ(CSizeF(2.7, -2.7).ToCSize(false), CSize(2, -2));
    EXPECT_EQ(CRectF(), QRectF(0, 0, 0, 0));

    float arr[3][4];
    ArrFill(arr, 2.0f);
    // This is the last of the 12 elements, so the fill covers all rows and not just the first.
    EXPECT_EQ(arr[2][3], 2.0f);
    MemFill<float>(nullptr, 5, 1.0f); // must not crash
}
