// Noise estimation: the mask cancels flat areas, ramps and straight edges,
// reads about 10 sigma on Gaussian noise, and stays finite on tiny pictures.
#include "MP_calc.h"
#include "core/analysis/mp_analysis.h"
#include "stats_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace statsfix;

namespace {

Pic gaussian(int W, int H, double sigma, bool sameInAllChannels, uint64_t seed)
{
    Rng rng(seed);
    Pic p((size_t)W * H * 3);
    for (size_t i = 0; i < (size_t)W * H; ++i) {
        const double n0 = rng.normal();
        for (int c = 0; c < 3; ++c) {
            const double n = sameInAllChannels ? n0 : rng.normal();
            const double v = 32768.0 + n * sigma * 65535.0;
            p[3 * i + c] = (unsigned short)std::lround(std::fmin(65535.0, std::fmax(0.0, v)));
        }
    }
    return p;
}

} // namespace

TEST(Noise, StructuresWithoutNoiseReadZero)
{
    const int W = 64, H = 48;
    const Pic cases[] = {
        constant(W, H, 1234, 40000, 65535),
        grey(W, H, [](int x, int) { return 500 + 900 * x; }),                     // horizontal ramp
        grey(W, H, [](int, int y) { return 60000 - 1100 * y; }),                  // vertical ramp
        grey(W, H, [](int x, int) { return (x / 3) % 2 ? 65535 : 0; }),           // vertical stripes
        grey(W, H, [](int x, int y) { return (x % 5) * 4000 + (y % 7) * 3000; }), // column + row function
    };
    for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k)
        for (int step : {1, 2})
            EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(W, H, cases[k].data(), step), 0.0f) << k << " step " << step;
}

TEST(Noise, GaussianNoiseReadsAboutTenSigma)
{
    const int W = 400, H = 300;
    const double sigma = 0.02;
    const Pic same = gaussian(W, H, sigma, true, 42);
    EXPECT_NEAR(MP_UI_CalcOptimizeDeNoiseValue(W, H, same.data(), 1), 10 * sigma, 10 * sigma * 0.05);
    {
        // With step 2 each band restarts its sampled rows; one band samples
        // exactly every second row.
        ThreadCount tc(1);
        EXPECT_NEAR(MP_UI_CalcOptimizeDeNoiseValue(W, H, same.data(), 2), 10 * sigma, 10 * sigma * 0.05);
    }
    // Independent channels: the channel sum averages the noise down by sqrt 3.
    const Pic indep = gaussian(W, H, sigma, false, 43);
    EXPECT_NEAR(MP_UI_CalcOptimizeDeNoiseValue(W, H, indep.data(), 1), 10 * sigma / std::sqrt(3.0), 10 * sigma * 0.05);
}

TEST(Noise, StepAndBandCountDoNotChangeTheMeasure)
{
    const int W = 97, H = 71;
    const Pic p = gaussian(W, H, 0.05, true, 5);
    const float s1 = MP_UI_CalcOptimizeDeNoiseValue(W, H, p.data(), 1);
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(W, H, p.data(), 0), s1);
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(W, H, p.data(), -4), s1);
    for (int threads : {1, 32}) {
        ThreadCount tc(threads);
        EXPECT_NEAR(MP_UI_CalcOptimizeDeNoiseValue(W, H, p.data(), 1), s1, s1 * 1e-5) << threads;
    }
}

// Pictures too small for a positive divisor give 0, never an infinity or a
// negative value.
TEST(Noise, TinyPicturesGiveZero)
{
    const Pic p = gaussian(8, 8, 0.1, true, 9);
    // 3 x 3: both divisor factors are negative, their product positive.
    for (auto wh : {std::pair<int, int>{1, 1}, {2, 2}, {3, 3}, {3, 8}, {8, 3}, {4, 4}, {4, 8}})
        EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(wh.first, wh.second, p.data(), 1), 0.0f)
            << wh.first << "x" << wh.second;
    for (int window : {3, 5, 7, 9}) {
        const float v = MP_MT_CalcOptimizeDeNoiseValue(8, 8, p.data(), 1, window);
        EXPECT_TRUE(std::isfinite(v) && v >= 0.0f) << window;
    }
    EXPECT_EQ(MP_CalcOptimizeDeNoiseValuePattern3x3(0, 8, 5, 5, 8, 8, 1, p.data()), 0.0f);
}

TEST(Noise, WindowMeasuresReadNoiseAndNotRamps)
{
    const int W = 200, H = 150;
    const Pic ramp = grey(W, H, [](int x, int y) { return 200 * x + 100 * y; });
    const Pic noisy = gaussian(W, H, 0.02, true, 77);
    for (int window : {3, 5, 7}) {
        EXPECT_EQ(MP_MT_CalcOptimizeDeNoiseValue(W, H, ramp.data(), 1, window), 0.0f) << window;
        EXPECT_GT(MP_MT_CalcOptimizeDeNoiseValue(W, H, noisy.data(), 1, window), 0.05f) << window;
    }
    EXPECT_NEAR(MP_MT_CalcOptimizeDeNoiseValue(W, H, noisy.data(), 1, 3), 0.2f, 0.02f);
}

TEST(Noise, GridFallsBackToTheCentreOnFlatPictures)
{
    for (auto wh : {std::pair<int, int>{300, 200}, {15, 12}}) {
        const Pic flat = constant(wh.first, wh.second, 32768, 32768, 32768);
        MP_UI_FindBestDeNoiseRectangles(wh.first, wh.second, flat.data());
        ASSERT_EQ(NoiseGridam, 1) << wh.first;
        EXPECT_EQ(NoiseGridk[0], 1);
        EXPECT_EQ(NoiseGridkmin, 1);
        EXPECT_LT(NoiseGridx1[0], 0.5f);
        EXPECT_GT(NoiseGridx2[0], 0.5f);
    }
    // A noisy mid-grey picture grades its cells; the grid measure reads the
    // noise and the display leaves a picture of the same size.
    const int W = 300, H = 200;
    Pic noisy = gaussian(W, H, 0.01, true, 3);
    MP_UI_FindBestDeNoiseRectangles(W, H, noisy.data());
    EXPECT_GT(NoiseGridam, 1);
    const float v = MP_MT_GetOptimizeDeNoiseValue(W, H, noisy.data(), 1);
    EXPECT_GT(v, 0.0f);
    EXPECT_LT(v, 1.999f);
    MP_UI_ShowDeNoiseRectangles(W, H, noisy.data());
}
