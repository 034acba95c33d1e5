// Single-exposure optimisation: the re-exposure curve against its formula,
// the halving search that meets a target luminance, and the latitude curve
// painter.
#include "MP_calc.h"
#include "mp_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
using Pic = std::vector<uint16_t>;

Pic AllValues()
{
    Pic p(65536 * 3);
    for (int i = 0; i < 65536; ++i)
        p[i * 3] = p[i * 3 + 1] = p[i * 3 + 2] = uint16_t(i);
    return p;
}
} // namespace

TEST(ReExposure, CurveIsTheFormula)
{
    MP_Params params{};
    for (float e : {0.5f, 0.8f, 0.1f}) {
        params.p[0][0] = 0.5f;
        params.p[1][0] = e;
        Pic p = AllValues();
        ASSERT_EQ(MP_calcOptimizeReExposePicture(65536, 1, p.data(), p.data(), 0, 0, &params), 0);
        const float k = MP_pow(1.0f - e + 0.5f, 1.3f) / MP_pow(1.0f, 1.3f);
        int lower = 0;
        for (int i = 0; i < 65536; ++i) {
            ASSERT_EQ(p[i * 3], uint16_t(int(powf(float(i) * (1.0f / 65535.0f), k) * 65535.0f))) << e << " " << i;
            lower += p[i * 3] != i;
        }
        if (e == 0.5f) {
            EXPECT_EQ(lower, 512) << "single precision maps 512 values one lower";
        }
    }
    EXPECT_EQ(MP_calcOptimizeReExposePicture(4, 4, nullptr, nullptr, 0, 0, &params), -2);
}

TEST(OptimizeSingleExpose, MeetsTheTargetWithinTheHalvingSteps)
{
    const mptest::Scene scene;
    const int w = 120, h = 80;
    for (float gain : {0.6f, 1.6f}) {
        Pic preview = scene.Render(w, h, 100.0f, 100.0f, gain);
        Pic full = preview;
        const float measured = MP_UI_GetAverageLuminanceFull(preview.data(), float(w), float(h));
        const float target = gain < 1.0f ? measured + 0.12f : measured - 0.12f;
        ASSERT_EQ(MP_UI_OptimizeSingleExpose(w, h, w, h, full.data(), full.data(), measured, target, preview.data()),
                  0);
        const float now = MP_UI_GetAverageLuminanceFull(preview.data(), float(w), float(h));
        // Seven halvings of a 1/128 grid of exposure values: close, not exact.
        EXPECT_NEAR(now, target, 0.02f) << gain;
        EXPECT_LT(std::fabs(now - target), std::fabs(measured - target));
        EXPECT_EQ(full, preview) << "the full picture gets the same curve";
    }
    // Already on target: untouched. A 7 x 7 preview searches a 2 x 2 copy.
    Pic small = scene.Render(7, 7);
    const Pic old = small;
    const float m = MP_UI_GetAverageLuminanceFull(small.data(), 7.0f, 7.0f);
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(7, 7, 7, 7, small.data(), nullptr, m, m + 0.0005f, small.data()), 0);
    EXPECT_EQ(small, old);
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(7, 7, 7, 7, small.data(), nullptr, m, m + 0.2f, small.data()), 0);
    EXPECT_NE(small, old);
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(7, 7, 7, 7, small.data(), nullptr, m, std::nanf(""), small.data()), 0);
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(7, 7, 7, 7, small.data(), nullptr, m, m, nullptr), -2);
}

TEST(LatitudePainter, ExponentOneIsTheDiagonal)
{
    const int w = 50, h = 40;
    std::vector<uint32_t> argb(std::size_t(w) * h, 0);
    ASSERT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(argb.data(), w, h, w, 1.0f), 0);
    for (int i = 0; i < w; ++i) {
        const int j0 = int((1.0f - float(i) / float(w)) * float(h));
        const uint32_t g = uint32_t(int(float(i) / float(w) * 255.0f));
        for (int j = 0; j < h; ++j)
            ASSERT_EQ(argb[std::size_t(j) * w + i], j >= j0 ? (0xFF000000u | g << 16 | g << 8 | g) : 0xFF2E2E2Eu)
                << i << "," << j;
    }
    std::vector<uint16_t> rgb(std::size_t(w) * h * 3, 7);
    ASSERT_EQ(MP_UI_paintOptimizeLatitudeExponent(rgb.data(), w, h, w, 1.0f), 0);
    EXPECT_EQ(rgb[0], 7) << "no background in the RGB48 painter";
    EXPECT_EQ(rgb[(std::size_t(h - 1) * w + 10) * 3], uint16_t(int(10.0f / w * 65535.0f)));
    EXPECT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(nullptr, w, h, w, 1.0f), -2);
    EXPECT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(argb.data(), w, h, w, std::nanf("")), 0);
}
