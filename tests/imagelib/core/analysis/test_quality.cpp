// The quality estimators: constant and grey pictures and guards.
#include "MP_calc.h"
#include "stats_fixtures.h"

#include <gtest/gtest.h>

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
