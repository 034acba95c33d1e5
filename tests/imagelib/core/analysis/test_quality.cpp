// The quality estimators: constant and grey pictures and guards.
#include "MP_calc.h"
#include "stats_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace statsfix;

TEST(Estimators, ConstantAndGreyPictures)
{
    const int W = 90, H = 72;
    const Pic flat = constant(W, H, 30000, 30000, 30000);
    EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(W, H, 3, flat.data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(W, H, flat.data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcDetailValue(W, H, flat.data(), 1), 0.0f);
    Pic display = flat;
    float noise = -1, sharp = -1;
    MP_UI_CalcQualityDenoiseSharpenValue(W, H, flat.data(), display.data(), 1, 1, &noise, &sharp, 0);
    EXPECT_EQ(noise, 0.0f);
    EXPECT_EQ(sharp, 0.0f);
    EXPECT_EQ(display, flat);

    // One band: the sampled rows are every 2nd / 3rd row of the picture (each
    // band restarts its rows at its first row).
    ThreadCount tc(1);
    const Pic white = constant(W, H, 65535, 65535, 65535);
    EXPECT_NEAR(MP_UI_CalcOptimizeColorValue(W, H, white.data()), 0.33333f * 3 / 65534.345f, 1e-7);
    EXPECT_EQ(MP_UI_CalcQualityGammaValue(W, H, constant(W, H, 0, 0, 0).data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcQualitySaturationValue(W, H, flat.data(), 2.0f), 0.0f);
    // Exponent 0: the plain mean saturation, here (50000 - 10000) / 50000.
    const Pic col = constant(W, H, 50000, 20000, 10000);
    EXPECT_NEAR(MP_UI_CalcQualitySaturationValue(W, H, col.data(), 0.0f), 0.8f, 1e-4);
    EXPECT_NEAR(MP_UI_CalcOptimizeGammaValue(W, H, flat.data()), 30000 / 65535.0f, 1e-3);
    // No scale fits a picture under 64 pixels a side.
    EXPECT_EQ(MP_UI_CalcQualityDetailsValue(63, 200, constant(63, 200, 1, 2, 3).data()), 0.0f);
    float bri = -1, brt = -1;
    MP_UI_CalcQualityBrillanceBrightnessValue(W, H, flat.data(), &bri, &brt);
    EXPECT_EQ(bri, 0.0f);
    EXPECT_GT(brt, 0.4f);
    EXPECT_EQ(MP_UI_CalcDetailValue(W, 2, flat.data(), 1), 0.0f);
}

// Gamma and saturation estimates of a coloured picture: every 2nd pixel of
// every 2nd row, against the weighted sums written out, and pinned to the bit
// (the same on every thread count).
TEST(Estimators, GammaAndSaturationFollowTheirWeightedSums)
{
    const int W = 37, H = 29;
    Pic pic((size_t)W * H * 3);
    Rng rng(11);
    for (auto &v : pic)
        v = (unsigned short)(rng.next() & 0xFFFF);
    const double exponent = 1.7;
    const GammaSaturation want = gammaSaturationReference(pic, W, H, exponent);
    for (int threads : {1, 3, 8}) {
        ThreadCount tc(threads);
        const float gamma = MP_UI_CalcQualityGammaValue(W, H, pic.data());
        const float saturation = MP_UI_CalcQualitySaturationValue(W, H, pic.data(), (float)exponent);
        EXPECT_NEAR(gamma, want.gamma, 1e-4);
        EXPECT_NEAR(saturation, want.saturation, 1e-4);
        EXPECT_EQ(gamma, 0x1.03fd64p-1f) << std::hexfloat << gamma << " " << threads;
        EXPECT_EQ(saturation, 0x1.8f35e4p-1f) << std::hexfloat << saturation << " " << threads;
    }
}
