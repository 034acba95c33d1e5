// Mask detail pre-tasks: the luminance plane with and without the colour map,
// the mask display (strength, curve, selective geometry) and the three tasks
// without callers. The tasks are posted here the way a masked kernel does.
#include "MP_calc.h"
#include "dispatch/mp_maskpre.h"
#include "core/mp_core.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Map = std::vector<uint16_t>;

std::unique_ptr<MP_Params> newParams() { return mptest::zeroedParams(); }

// Rows [0, h) in two bands, task index in aux1.
void runTask(MP_TaskFunc fn, MP_MaskPreVars &v, MP_Params *params)
{
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof tp);
    tp.params = params;
    tp.vars = &v;
    const int mid = v.sizey / 2;
    tp.y_start = 0;
    tp.y_end = mid;
    tp.aux1 = 0;
    if (mid > 0)
        C_AddTask(fn, tp);
    tp.y_start = mid;
    tp.y_end = v.sizey;
    tp.aux1 = 1;
    C_AddTask(fn, tp);
    C_WaitTasks();
}

MP_MaskPreVars varsFor(int w, int h)
{
    MP_MaskPreVars v;
    std::memset(&v, 0, sizeof v);
    v.sizex = w;
    v.sizey = h;
    return v;
}

TEST(MaskPre, LuminancePlane)
{
    auto p = newParams();
    const Map src = {30000, 30000, 30000, 1000, 50000, 20000};
    const std::vector<short> colmap = {10922, 10922, 10922, 30000, 2000, 767};
    Map lum(2, 0);
    MP_MaskPreVars v = varsFor(2, 1);
    v.src = src.data();
    v.lumpic = lum.data();
    v.colmap = colmap.data();
    const int wr = (int)(0.2125f * 16384), wg = (int)(0.7154f * 16384), wb = (int)(0.0721f * 16384);

    const int old = MP_UI_GetAdaptiveLumPerPixelMode();
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    runTask(MP_TaskPreLumPic_calcPixelMask, v, p.get());
    EXPECT_EQ(29998, lum[0]);
    EXPECT_EQ((30000 * 1000 + 2000 * 50000 + 767 * 20000) >> 15, lum[1]);

    // Adaptive mode off, or no map: the fixed 14-bit weights.
    const Map fixed = {(uint16_t)((30000 * (wr + wg + wb)) >> 14),
                       (uint16_t)((1000 * wr + 50000 * wg + 20000 * wb) >> 14)};
    v.colmap = nullptr;
    runTask(MP_TaskPreLumPic_calcPixelMask, v, p.get());
    EXPECT_EQ(fixed, lum);
    v.colmap = colmap.data();
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    lum.assign(2, 0);
    runTask(MP_TaskPreLumPic_calcPixelMask, v, p.get());
    EXPECT_EQ(fixed, lum);
    MP_UI_SetAdaptiveLumPerPixelMode(old);
}

struct ShowFixture {
    int w = 8, h = 6;
    Map dst, lum, mask;
    MP_MaskPreVars v;
    ShowFixture()
    {
        dst.resize((size_t)w * h * 3);
        for (size_t i = 0; i < dst.size(); ++i)
            dst[i] = (uint16_t)(i * 1361 % 65536);
        lum.assign((size_t)w * h, 30000);
        mask.resize((size_t)w * h);
        for (size_t i = 0; i < mask.size(); ++i)
            mask[i] = (uint16_t)(i * 997 % 65536);
        v = varsFor(w, h);
        v.dst = dst.data();
        v.lumpic = lum.data();
        v.detpic = mask.data();
    }
};

TEST(MaskPre, ShowStrengthAndCurve)
{
    auto p = newParams();
    for (int i = 0; i < 65536; ++i)
        MP_temp2_table[i] = 1.0f;

    // Strength 0: the picture stays exactly as it was.
    ShowFixture f;
    const Map before = f.dst;
    f.v.showstrength = 0;
    runTask(MP_TaskPreDetShow_calcPixelMask, f.v, p.get());
    EXPECT_EQ(before, f.dst);

    // Full strength, curve 1: every channel shows (16383 * mask) >> 14, up to
    // the float round trip.
    f.v.showstrength = 16384;
    runTask(MP_TaskPreDetShow_calcPixelMask, f.v, p.get());
    for (size_t i = 0; i < f.mask.size(); ++i) {
        const int m = (16383 * f.mask[i]) >> 14;
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(f.dst[i * 3 + k], m) << i;
            EXPECT_GE(f.dst[i * 3 + k] + 1, m) << i;
        }
    }

    // Curve 0.5 at the pixel's luminance halves the mask; other entries
    // are not read.
    ShowFixture g;
    MP_temp2_table[30000] = 0.5f;
    g.v.showstrength = 16384;
    runTask(MP_TaskPreDetShow_calcPixelMask, g.v, p.get());
    const int m = ((int)(16383 * 0.5f) * g.mask[5]) >> 14;
    EXPECT_NEAR(m, g.dst[5 * 3], 1);

    // Half strength mixes mask and picture.
    ShowFixture hf;
    MP_temp2_table[30000] = 1.0f;
    hf.v.showstrength = 8192;
    const Map orig = hf.dst;
    runTask(MP_TaskPreDetShow_calcPixelMask, hf.v, p.get());
    const int mm = (16383 * hf.mask[7]) >> 14;
    EXPECT_NEAR((8192 * mm + orig[7 * 3] * 8192) >> 14, hf.dst[7 * 3], 1);
}

TEST(MaskPre, ShowLeavesPixelsOutsideGeometry)
{
    auto p = newParams();
    for (int i = 0; i < 65536; ++i)
        MP_temp2_table[i] = 1.0f;
    const int w = 40, h = 30, row = 5;
    // One additive ellipse, hard edge, around (10, 10) with half size 5 x 5.
    float *s = p->p[row];
    s[0] = 1.0f;
    s[1] = 5.0f / w;
    s[2] = 5.0f / h;
    s[3] = 1.0f;
    s[4] = 0.5f;
    s[5] = 1.0f;
    s[6] = 10.0f / w;
    s[7] = 10.0f / h;
    p->geometry_needed = 1;
    MP_calcPrepareGeometry(w, h, row, p.get());
    ASSERT_EQ(1, p->geometry_needed);

    Map dst((size_t)w * h * 3, 20000), lum((size_t)w * h, 30000), mask((size_t)w * h, 60000);
    MP_MaskPreVars v = varsFor(w, h);
    v.dst = dst.data();
    v.lumpic = lum.data();
    v.detpic = mask.data();
    v.showstrength = 16384;
    v.georow = row;
    runTask(MP_TaskPreDetShow_calcPixelMask, v, p.get());
    EXPECT_EQ(20000, dst[((size_t)25 * w + 30) * 3]); // far outside the shape
    EXPECT_EQ(20000, dst[((size_t)0 * w + 39) * 3 + 2]);
    EXPECT_NEAR((16383 * 60000) >> 14, dst[((size_t)10 * w + 10) * 3], 2); // centre
}

TEST(MaskPre, MinMaxNormInvert)
{
    auto p = newParams();
    Map mask = {0, 150, 100, 0, 200, 300, 0, 0};
    int mins[2] = {-1, -1}, maxs[2] = {-1, -1};
    MP_MaskPreVars v = varsFor(2, 4);
    v.detpic = mask.data();
    v.minarr = mins;
    v.maxarr = maxs;
    runTask(MP_TaskPreDetMinMax_calcPixelMask, v, p.get());
    EXPECT_EQ(100, mins[0]); // zeros are skipped
    EXPECT_EQ(150, maxs[0]);
    EXPECT_EQ(200, mins[1]);
    EXPECT_EQ(300, maxs[1]);

    // Stretch 100..200: below gives 0, above 65532 gives 65535.
    v.normmin = 100;
    v.normmax = 200;
    runTask(MP_TaskPreDetNorm_calcPixelMask, v, p.get());
    EXPECT_EQ((Map{0, 32764, 0, 0, 65532, 65535, 0, 0}), mask);

    // A maximum not above the minimum is raised to minimum + 1.
    Map m2 = {99, 100, 101, 102};
    MP_MaskPreVars v2 = varsFor(2, 2);
    v2.detpic = m2.data();
    v2.normmin = 100;
    v2.normmax = 50;
    runTask(MP_TaskPreDetNorm_calcPixelMask, v2, p.get());
    EXPECT_EQ((Map{0, 0, 65532, 65535}), m2);

    runTask(MP_TaskPreDetInvert_calcPixelMask, v2, p.get());
    EXPECT_EQ((Map{65535, 65535, 3, 0}), m2);
}

} // namespace
