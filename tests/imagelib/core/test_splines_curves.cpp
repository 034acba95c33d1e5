// Kernel curves: the six-knot natural spline, its tables and coefficients,
// and knots as they may arrive from preset files (equal, disordered, NaN).
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Six knots of a curve, in the order the kernel functions take them: all x values first, then all
// y values, so a brace list reads as two rows.
struct Knots {
    float x[6], y[6];
};

// Builds the whole 65536-entry table. The prefill of -7 lies outside 0..1, so an entry the kernel
// left unwritten fails the range and closeness checks of the tests that look at it.
std::vector<float> table(const Knots &k)
{
    std::vector<float> t(65536, -7.0f);
    MP_cubicSplineTable(0, 65536, t.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2],
                        k.y[3], k.y[4], k.y[5]);
    return t;
}

// Evaluates one point. With clamp 0 the raw value comes back, which may leave 0..1; with 1 it is
// limited to that range.
float spline(int clamp, float x, const Knots &k)
{
    return MP_cubicSpline(clamp, x, k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2], k.y[3],
                          k.y[4], k.y[5]);
}

MP_Params coefficients(const Knots &k)
{
    // Zeroed first, so a coefficient the kernel does not set reads as 0 rather than as stack
    // contents.
    MP_Params p{};
    MP_cubicSplineCoefficients(&p, k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2], k.y[3],
                               k.y[4], k.y[5]);
    return p;
}

// What the OpenCL twins do with the stored coefficients.
float fromCoefficients(const MP_Params &p, float x)
{
    // The search starts at piece 1, so an x below xp[1] extends the first piece and piece 0 is not
    // used. The last knot at or below x wins, which needs ascending xp. With kDiagonal, x = 0.5
    // gives idx = 3 (knot 0.4) and t = 0.1.
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        if (p.xp[i] <= x)
            idx = i;
    const float t = x - p.xp[idx];
    return ((p.d[idx] * t + p.c[idx]) * t + p.b[idx]) * t + p.a[idx];
}

// The end y values are -0.01 and 1.01 because the kernel puts the outer knots at x = -0.01 and x =
// 1.01, whatever x is passed. With y 0 and 1 the six points would not lie on y = x.
const Knots kDiagonal = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f}};
// rises to 1 at the middle knots and overshoots between them
const Knots kOvershoot = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}};

} // namespace

TEST(KernelCurve, DiagonalKnotsGiveTheIdentity)
{
    const std::vector<float> t = table(kDiagonal);
    float worst = 0.0f;
    for (int i = 0; i < 65536; ++i)
        worst = std::fmax(worst, std::fabs(t[i] - (float)i / 65535.0f));
    EXPECT_LT(worst, 2e-6f);
    EXPECT_NEAR(spline(0, 0.33f, kDiagonal), 0.33f, 2e-6f);
}

TEST(KernelCurve, ConstantKnots)
{
    // Unevenly spaced on purpose: with equal y values the spacing must not matter.
    const Knots k = {{0.0f, 0.1f, 0.3f, 0.5f, 0.9f, 1.0f}, {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}};
    EXPECT_EQ(spline(0, 0.42f, k), 0.7f);
    EXPECT_EQ(spline(1, 5.0f, k), 0.7f); // returned as is, not evaluated
    const std::vector<float> t = table(k);
    for (int i = 0; i < 65536; i += 97)
        ASSERT_NEAR(t[i], 0.7f, 1e-6f) << i;
}

TEST(KernelCurve, OvershootIsClampedOnlyWhereAsked)
{
    // The curve is 1 at both 0.4 and 0.6 and still rising as it reaches 0.4, so it bulges above 1
    // in the middle. The raw value proves that the clamped checks below have something to cut.
    const float raw = spline(0, 0.5f, kOvershoot);
    EXPECT_GT(raw, 1.0f);
    EXPECT_EQ(spline(1, 0.5f, kOvershoot), 1.0f);
    EXPECT_EQ(table(kOvershoot)[32768], 1.0f);

    std::vector<unsigned short> u(65536, 1234);
    const Knots &k = kOvershoot;
    MP_cubicSplineTableUShort(0, 65536, u.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1],
                              k.y[2], k.y[3], k.y[4], k.y[5]);
    EXPECT_EQ(u[32768], 65535);
    // 13107 / 65535 is exactly 0.2, so this entry falls on a knot and is about 0.8 * 65535 =
    // 52428. The expected value is cast, not rounded, because the kernel truncates.
    EXPECT_EQ(u[13107], (unsigned short)(int)(table(k)[13107] * 65535.0f)); // knot at 0.2: 0.8
}

TEST(KernelCurve, TableFillsOnlyItsBand)
{
    std::vector<float> t(65536, -7.0f);
    const Knots &k = kDiagonal;
    // The band is half open, and its bounds are absolute table indexes: entry 1000 is written at
    // t[1000] and stands for x = 1000 / 65535, so bands filled separately join without a seam.
    MP_cubicSplineTable(1000, 2000, t.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2],
                        k.y[3], k.y[4], k.y[5]);
    EXPECT_EQ(t[999], -7.0f);
    EXPECT_NEAR(t[1000], 1000.0f / 65535.0f, 1e-6f);
    EXPECT_NEAR(t[1999], 1999.0f / 65535.0f, 1e-6f);
    EXPECT_EQ(t[2000], -7.0f);
}

TEST(KernelCurve, CoefficientsInterpolateTheKnotsAndMatchTheTable)
{
    // The outer x values 0.5 and 0.2 are out of order with the inner ones. If the kernel used
    // them, the xp comparison below would fail.
    const Knots k = {{0.5f, 0.15f, 0.35f, 0.7f, 0.9f, 0.2f}, {0.05f, 0.3f, 0.2f, 0.75f, 0.6f, 0.95f}};
    const MP_Params p = coefficients(k);
    const float xp[7] = {-0.02f, -0.01f, 0.15f, 0.35f, 0.7f, 0.9f, 1.01f};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(p.xp[i], xp[i]) << i; // the outer x values passed in are not used
    // Index 0 lies before the first knot. Index 6 is the last knot, where no piece begins, so its
    // b, c and d are 0 and evaluation beyond it yields the constant a[6].
    EXPECT_EQ(p.a[0], 0.0f);
    EXPECT_EQ(p.b[6], 0.0f);
    EXPECT_EQ(p.c[6], 0.0f);
    EXPECT_EQ(p.d[6], 0.0f);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(p.a[i], k.y[i - 1]);
    // each cubic piece ends where the next begins, at the next knot's y
    for (int i = 1; i <= 5; ++i) {
        const float h = p.xp[i + 1] - p.xp[i];
        const float end = ((p.d[i] * h + p.c[i]) * h + p.b[i]) * h + p.a[i];
        EXPECT_NEAR(end, k.y[i], 1e-5f) << i;
    }
    // natural ends: no curvature at the first knot
    EXPECT_NEAR(p.c[1], 0.0f, 1e-6f);
    // x = 1.0 lies in the fifth interval (1.01 is the last knot)
    EXPECT_NEAR(fromCoefficients(p, 1.0f), spline(0, 1.0f, k), 1e-6f);
    const std::vector<float> t = table(k);
    // The entries fall in different pieces: 9000 is x = 0.137 in the first, 30000 is 0.458 in the
    // third, and 45875 is the first entry past the knot at 0.7.
    for (int i : {0, 9000, 30000, 45875, 65535}) {
        // The stored coefficients carry no clamp while the table does, so the expected value is
        // limited to 0..1 before the comparison.
        const float v = fromCoefficients(p, (float)i / 65535.0f);
        EXPECT_NEAR(t[i], v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v), 1e-5f) << i;
    }
}

TEST(KernelCurve, EqualAndDisorderedInnerKnotsStayFinite)
{
    // Two equal inner knots used to divide by zero and poison the whole curve.
    const Knots cases[] = {
        {{0.0f, 0.4f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f}},
        {{0.0f, 0.3f, 0.3f, 0.3f, 0.3f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {{0.0f, 0.9f, 0.7f, 0.2f, 0.1f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {{0.0f, -0.01f, 0.5f, 1.01f, 1.01f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
    };
    // The cases are one equal pair, four equal knots, a descending order, and inner knots that
    // coincide with the fixed outer positions -0.01 and 1.01.
    for (const Knots &k : cases) {
        const std::vector<float> t = table(k);
        // A NaN fails both comparisons, so this range check also catches non-finite entries.
        for (int i = 0; i < 65536; ++i)
            ASSERT_TRUE(t[i] >= 0.0f && t[i] <= 1.0f) << i;
        const MP_Params p = coefficients(k);
        for (int i = 0; i < 7; ++i)
            ASSERT_TRUE(std::isfinite(p.b[i]) && std::isfinite(p.c[i]) && std::isfinite(p.d[i])) << i;
        // The sweep starts and ends outside the outer knots, so extrapolation on both sides is
        // covered too.
        for (float x = -0.05f; x < 1.05f; x += 0.01f)
            ASSERT_TRUE(std::isfinite(spline(0, x, k))) << x;
    }
    // equal knots are only nudged apart: the curve still passes near them
    const Knots &k = cases[0];
    EXPECT_NEAR(spline(0, 0.6f, k), 0.6f, 1e-3f);
    // The two knots at 0.4 have y values 0.4 and 0.5. The tolerance of 0.02 rules out the second,
    // so the curve must follow the first one here.
    EXPECT_NEAR(spline(0, 0.4f, k), 0.4f, 2e-2f);
}

TEST(KernelCurve, NonFiniteKnotsGiveFiniteOutput)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Besides NaN and infinity in x and in y, the last case uses finite values whose differences
    // overflow: 3e38 - (-3e38) = 6e38 is beyond the float range and would turn into infinity
    // inside the solver.
    const Knots cases[] = {
        {{0.0f, nan, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {{0.0f, 0.2f, inf, -inf, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {nan, 0.2f, inf, 0.6f, -inf, 1.0f}},
        {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {inf, inf, inf, inf, inf, inf}},
        {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {3e38f, -3e38f, 3e38f, -3e38f, 3e38f, 0.0f}},
    };
    for (const Knots &k : cases) {
        const std::vector<float> t = table(k);
        for (int i = 0; i < 65536; ++i)
            ASSERT_TRUE(t[i] >= 0.0f && t[i] <= 1.0f) << i;
        for (float x : {-1.0f, 0.0f, 0.3f, 0.99f, 1.0f, 7.0f})
            ASSERT_TRUE(std::isfinite(spline(0, x, k))) << x;
        // Unlike the test of equal knots, this one also checks a and xp, since the bad values
        // arrive in the very inputs those are filled from.
        const MP_Params p = coefficients(k);
        for (int i = 0; i < 7; ++i)
            ASSERT_TRUE(std::isfinite(p.a[i]) && std::isfinite(p.b[i]) && std::isfinite(p.c[i]) &&
                        std::isfinite(p.d[i]) && std::isfinite(p.xp[i]))
                << i;
    }
    // a non-finite evaluation point gives 0 from the clamped form
    EXPECT_EQ(spline(1, nan, kDiagonal), 0.0f);
}

TEST(KernelCurve, LagrangePolynomials)
{
    float xs[3] = {0.0f, 0.5f, 1.0f}, ys[3] = {1.0f, 0.0f, 1.0f};
    EXPECT_NEAR(MP_NptLagrangePolynom(3, xs, ys, 0.5f), 0.0f, 1e-6f);
    EXPECT_NEAR(MP_NptLagrangePolynom(3, xs, ys, 0.25f), 0.25f, 1e-6f); // (2x - 1)^2
    EXPECT_EQ(MP_NptLagrangePolynom(0, xs, ys, 0.3f), 0.0f);
    // the six-knot form is clamped to 0..1
    const float far = MP_lagrangePolynom(2.0f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(far == 0.0f || far == 1.0f) << far;
    EXPECT_NEAR(MP_lagrangePolynom(0.4f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f),
                0.25f, 1e-5f);
    // The knots lie on y = x, where a parabola through any three of them degenerates to the line,
    // so 0.3 must come back between two knots.
    EXPECT_NEAR(MP_parabelPolynom(0.3f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f), 0.3f,
                1e-5f);
}
