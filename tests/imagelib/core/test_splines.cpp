// N-point cubic spline and Lagrange polynomial tables.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(NPointSpline, TenPointsOnALineGiveTheLine)
{
    float x[10], y[10];
    for (int i = 0; i < 10; ++i)
        x[i] = y[i] = (float)i / 9.0f;
    std::vector<float> t(65536 + 1, -7.0f);
    MP_CubicNPtSplineTable(65535, t.data(), 10, x, y, 0.0f, 1.0f);
    EXPECT_EQ(t[0], 0.0f);
    float X = 0.0f;
    const float step = (1.0f / 65535.0f) * 1.0f;
    for (int k = 0; k <= 65535; ++k) {
        ASSERT_NEAR(t[k], X, 2e-5f) << "entry " << k;
        X += step;
    }
    // The abscissa is stepped by repeated addition and falls short of 1.
    EXPECT_NEAR(X - step, 0.9999848f, 2e-6f);
    EXPECT_EQ(t[65536], -7.0f); // count + 1 entries, nothing beyond
    for (float v : {0.0f, 0.05f, 0.5f, 0.77f, 1.0f})
        EXPECT_NEAR(MP_CubicNPtSpline(10, x, y, v), v, 2e-5f) << v;
}

TEST(NPointSpline, PassesThroughItsPointsAndNeverGoesNegative)
{
    // A curve that overshoots below 0 between its points.
    const float x[] = {0.0f, 0.2f, 0.3f, 0.6f, 1.0f};
    const float y[] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(MP_CubicNPtSpline(5, x, y, x[i]), y[i], 1e-5f) << i;
    std::vector<float> t(1001);
    MP_CubicNPtSplineTable(1000, t.data(), 5, x, y, 0.0f, 1.0f);
    bool clipped = false;
    for (int k = 0; k <= 1000; ++k) {
        ASSERT_GE(t[k], 0.0f) << k;
        clipped |= (t[k] == 0.0f && k > 210 && k < 290);
    }
    EXPECT_TRUE(clipped); // the dip between 0.2 and 0.3 is cut at 0
    // The single-value and table forms agree up to their rounding.
    for (int k : {0, 100, 450, 800, 999})
        EXPECT_NEAR(t[k], MP_CubicNPtSpline(5, x, y, (float)k / 1000.0f), 1e-4f) << k;
    // At and beyond the last point the value is that point's.
    EXPECT_FLOAT_EQ(MP_CubicNPtSpline(5, x, y, 1.0f), 0.0f);
    const float y2[] = {1.0f, 0.0f, 0.0f, 1.0f, 0.25f};
    EXPECT_FLOAT_EQ(MP_CubicNPtSpline(5, x, y2, 1.5f), 0.25f);
}

TEST(NPointSpline, TwoPointsGiveTheStraightLine)
{
    const float x[] = {0.0f, 1.0f};
    const float y[] = {0.2f, 0.6f};
    float t[98];
    MP_CubicNPtSplineTable(97, t, 2, x, y, 0.0f, 1.0f);
    for (int k = 0; k <= 97; ++k)
        EXPECT_NEAR(t[k], 0.2f + 0.4f * (float)k / 97.0f, 1e-5f) << k;
}

TEST(NPointSpline, ManyPointsAndDegenerateCounts)
{
    // More points than fit the local coefficient memory.
    const int n = 60;
    std::vector<float> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = (float)i / (n - 1);
        y[i] = 2.0f * x[i] + 1.0f;
    }
    std::vector<float> t(201);
    MP_CubicNPtSplineTable(200, t.data(), n, x.data(), y.data(), 0.0f, 1.0f);
    for (int k = 0; k <= 200; k += 10)
        EXPECT_NEAR(t[k], 2.0f * k / 200.0f + 1.0f, 1e-4f) << k;

    float one = -1.0f, untouched[2] = {-1.0f, -1.0f};
    MP_CubicNPtSplineTable(-1, untouched, n, x.data(), y.data(), 0.0f, 1.0f);
    EXPECT_EQ(untouched[0], -1.0f);
    MP_CubicNPtSplineTable(0, &one, n, x.data(), y.data(), 0.5f, 1.0f);
    EXPECT_NEAR(one, 2.0f, 1e-4f);
}

TEST(Lagrange, ExactAtItsPointsAndClamped)
{
    const float x[] = {0.0f, 0.5f, 1.0f};
    const float y[] = {0.1f, 0.9f, 0.3f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(MP_LagrangeNPtSpline(3, x, y, x[i]), y[i], 1e-6f);
    EXPECT_EQ(MP_LagrangeNPtSpline(0, x, y, 0.5f), 0.0f);
    // The parabola through the points falls below 0 beyond x = 1.2.
    EXPECT_EQ(MP_LagrangeNPtSpline(3, x, y, 2.0f), 0.0f);

    float t[5];
    MP_LagrangeNPtSplineTable(4, t, 3, x, y, 0.0f, 1.0f);
    EXPECT_NEAR(t[0], 0.1f, 1e-6f);
    EXPECT_NEAR(t[2], 0.9f, 1e-6f);
    EXPECT_NEAR(t[4], 0.3f, 1e-6f);
    EXPECT_NEAR(t[1], MP_LagrangeNPtSpline(3, x, y, 0.25f), 1e-6f);
}

} // namespace
