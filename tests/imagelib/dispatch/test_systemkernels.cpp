// System kernels: colour-space conversion, combined pre-pass, re-exposure,
// synthetic exposure and dark-to-grey, with the worked numbers of their
// formulas and the same result on 1 and on 8 threads.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;
using Kernel = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

std::unique_ptr<MP_Params> newParams() { return mptest::zeroedParams(); }

void setIdentity(MP_Params &p, int row)
{
    for (int i = 0; i < 9; ++i)
        p.p[row][i] = (i % 4 == 0) ? 1.0f : 0.0f;
}

using mptest::randomPic;
using mptest::ThreadCount;

Pic run(Kernel k, const Pic &in, int w, int h, MP_Params &params)
{
    Pic out(in.size(), 0xBEEF);
    Pic src = in;
    EXPECT_EQ(0, k(w, h, src.data(), out.data(), 6, 6, &params));
    return out;
}

TEST(SystemKernels, ColorSpaceIdentityReturnsEveryValue)
{
    auto p = newParams();
    setIdentity(*p, 3);
    setIdentity(*p, 4);
    const int w = 256, h = 256;
    Pic in((size_t)w * h * 3);
    for (int i = 0; i < w * h; ++i) {
        in[i * 3] = (uint16_t)i;
        in[i * 3 + 1] = (uint16_t)(65535 - i);
        in[i * 3 + 2] = (uint16_t)(i * 7);
    }
    // In place: the conversion is point-wise.
    Pic buf = in;
    ASSERT_EQ(0, MP_calcPixelColorSpaceConversion(w, h, buf.data(), buf.data(), 6, 6, p.get()));
    EXPECT_EQ(in, buf);
}

TEST(SystemKernels, ColorSpaceFixedPointAndClamps)
{
    auto p = newParams();
    setIdentity(*p, 3);
    // Target matrix: red halved, green from minus blue, blue doubled.
    std::memset(p->p[4], 0, 9 * sizeof(float));
    p->p[4][0] = 0.5f;
    p->p[4][5] = -1.0f;
    p->p[4][8] = 2.0f;
    Pic in = {1001, 500, 40000, 3, 0, 100};
    Pic out = run(MP_calcPixelColorSpaceConversion, in, 2, 1, *p);
    // X = 1001*1024 >> 8 = 4004; 4004 * 512 >> 12 = 500.
    EXPECT_EQ(500, out[0]);
    EXPECT_EQ(0, out[1]);     // negative sum
    EXPECT_EQ(65535, out[2]); // 160000*4*2048 >= 2^28
    EXPECT_EQ(1, out[3]);     // 3 -> 12 -> 12*512 >> 12 = 1
    EXPECT_EQ(0, out[4]);
    EXPECT_EQ(200, out[5]); // 100 -> 400 -> 400*2048 >> 12
}

TEST(SystemKernels, ColorSpaceWideMatrixDoesNotWrap)
{
    // Entries of 3.3 (a wide-gamut target) on a white picture: the products
    // exceed 32 bits; the result must still clamp to white, not wrap.
    auto p = newParams();
    setIdentity(*p, 3);
    for (int i = 0; i < 9; ++i)
        p->p[3][i] = 1.0f;
    for (int i = 0; i < 9; ++i)
        p->p[4][i] = 3.3f;
    Pic in(3 * 4, 65535);
    Pic out = run(MP_calcPixelColorSpaceConversion, in, 2, 2, *p);
    for (uint16_t v : out)
        EXPECT_EQ(65535, v);
    // Non-finite matrix entries from a damaged row give a defined result.
    p->p[4][0] = NAN;
    p->p[4][4] = INFINITY;
    out = run(MP_calcPixelColorSpaceConversion, in, 2, 2, *p);
    SUCCEED();
}

std::unique_ptr<MP_Params> neutralPrePass()
{
    auto p = newParams();
    p->p[0][0] = -1.0f; // no smoothing
    p->p[1][0] = 0.0f;  // no shadow change
    p->p[2][0] = p->p[2][1] = p->p[2][2] = 1.0f;
    setIdentity(*p, 3);
    setIdentity(*p, 4);
    return p;
}

TEST(SystemKernels, CombinedPrePassNeutralWithinOneUnit)
{
    // White values (1, 1, 1) give the gain (3 * 0.33333 + 1) - 1 = 0.99999,
    // not 1: values may drop by one unit, never more, never rise.
    auto p = neutralPrePass();
    const int w = 37, h = 23;
    Pic in = randomPic(w, h, 5);
    Pic out = run(MP_calcPixelCombinedPrePass, in, w, h, *p);
    int lowered = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        ASSERT_LE(out[i], in[i]) << i;
        ASSERT_GE(out[i] + 1, in[i]) << i;
        lowered += out[i] != in[i];
    }
    EXPECT_GT(lowered, 0);
    // With white values 0 the gain is exactly 1.
    p->p[2][0] = p->p[2][1] = p->p[2][2] = 0.0f;
    EXPECT_EQ(in, run(MP_calcPixelCombinedPrePass, in, w, h, *p));
}

TEST(SystemKernels, CombinedPrePassWorkedPixels)
{
    struct Case {
        const char *what;
        float s, g, wr, wg, wb;
        float lr, lg, lb;
        uint16_t in[3];
        uint16_t want[3];
    } cases[] = {
        // N = 0.2: t = 0.36; red 0 + 0.36*0.2*65535 = 4718.52, blue 13107*0.64 + 4718.52.
        {"shadow to grey", -1, 1, 0, 0, 0, 0, 0, 1, {0, 0, 13107}, {4718, 4718, 13106}},
        // Half the amount.
        {"half shadow", -1, 0.5f, 0, 0, 0, 0, 0, 1, {0, 0, 13107}, {2359, 2359, 13106}},
        // Bright pixels are left alone by the shadow step.
        {"bright", -1, 1, 0, 0, 0, 0, 0, 1, {100, 200, 40000}, {100, 200, 40000}},
        // o = 2.5 * 0.33333 + 1 = 1.833325: gains 1.333325, 0.833325, 0.833325.
        {"white balance", -1, 0, 0.5f, 1, 1, 0, 0, 1, {30000, 30000, 30000}, {39999, 24999, 24999}},
        // Flat neighbourhood: smoothing changes nothing.
        {"flat smoothing", 0.5f, 0, 0, 0, 0, 0.2125f, 0.7154f, 0.0721f, {30000, 30000, 30000}, {30000, 30000, 30000}},
    };
    for (const Case &c : cases) {
        auto p = neutralPrePass();
        p->p[0][0] = c.s;
        p->p[1][0] = c.g;
        p->p[2][0] = c.wr;
        p->p[2][1] = c.wg;
        p->p[2][2] = c.wb;
        p->lumr = c.lr;
        p->lumg = c.lg;
        p->lumb = c.lb;
        // 3 x 3 picture of the same pixel: every neighbourhood is flat.
        Pic in(27);
        for (int i = 0; i < 9; ++i)
            std::memcpy(&in[i * 3], c.in, sizeof c.in);
        Pic out = run(MP_calcPixelCombinedPrePass, in, 3, 3, *p);
        for (int i = 0; i < 9; ++i)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(c.want[k], out[i * 3 + k], 1) << c.what << " pixel " << i << " ch " << k;
    }
}

TEST(SystemKernels, CombinedPrePassSmoothingPullsTowardLocalMean)
{
    auto p = neutralPrePass();
    p->p[2][0] = p->p[2][1] = p->p[2][2] = 0.0f;
    p->p[0][0] = 1.0f; // s = 1: k = 1 - range/65535
    // A 3 x 3 grey picture, centre 40000, ring 30000.
    Pic in(27, 30000);
    for (int k = 0; k < 3; ++k)
        in[4 * 3 + k] = 40000;
    Pic out = run(MP_calcPixelCombinedPrePass, in, 3, 3, *p);
    EXPECT_LT(out[4 * 3], 40000);
    EXPECT_GT(out[4 * 3], 30000);
    // Ring pixels are pulled up toward their own neighbourhood mean.
    EXPECT_GT(out[0], 30000);
}

TEST(SystemKernels, CombinedPrePassPanoramaWrapsColumns)
{
    auto p = neutralPrePass();
    p->p[2][0] = p->p[2][1] = p->p[2][2] = 0.0f;
    p->p[0][0] = 1.0f;
    const int w = 6, h = 3;
    // Columns 0..4 flat, the last column bright.
    Pic in((size_t)w * h * 3, 20000);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < 3; ++k)
            in[((size_t)y * w + w - 1) * 3 + k] = 50000;
    MP_UI_SetPanoramaMode(0);
    Pic flat = run(MP_calcPixelCombinedPrePass, in, w, h, *p);
    MP_UI_SetPanoramaMode(1);
    Pic wrapped = run(MP_calcPixelCombinedPrePass, in, w, h, *p);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(20000, flat[0]);    // column 0 sees only flat neighbours
    EXPECT_NE(20000, wrapped[0]); // in a panorama it sees the last column
    EXPECT_EQ(flat[2 * 3], wrapped[2 * 3]);
}

TEST(SystemKernels, ReExpose)
{
    auto p = newParams();
    const int w = 256, h = 256;
    Pic in((size_t)w * h * 3);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = (uint16_t)(i % 65536);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    EXPECT_EQ(in, run(MP_calcPixelReExposePicture, in, w, h, *p));

    // 0.5 -> 0.7: e = (0.8 / 1.0)^1.3, about 0.748: brighter, ends fixed.
    p->p[1][0] = 0.7f;
    Pic out = run(MP_calcPixelReExposePicture, in, w, h, *p);
    const double e = std::pow(0.8, 1.3);
    EXPECT_NEAR(0.748, e, 0.001);
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ(65535, out[65535]);
    for (int v : {1000, 16384, 32768, 60000}) {
        EXPECT_GT(out[v], v);
        EXPECT_NEAR(std::pow(v / 65535.0, e) * 65535.0, out[v], 1.0) << v;
    }
}

TEST(SystemKernels, SyntheticExposure)
{
    auto p = newParams();
    Pic in = {65535, 65535, 65535, 0, 0, 0, 20000, 30000, 40000};
    p->p[0][0] = 0.5f;
    EXPECT_EQ(in, run(MP_calcPixelSyntheticExposePicture, in, 3, 1, *p));

    // 0.2: darkening, x = 2.2, w = -0.075; white has L = 1.001 and reads the
    // table's last entry 1: 0.925.
    p->p[0][0] = 0.2f;
    Pic out = run(MP_calcPixelSyntheticExposePicture, in, 3, 1, *p);
    EXPECT_NEAR(60619, out[0], 1);
    EXPECT_EQ(0, out[3]); // black goes below 0 and is clamped
    EXPECT_LT(out[6], 20000);

    // 0.8: brightening, w = 0.3: black becomes 0.3, white is clamped.
    p->p[0][0] = 0.8f;
    out = run(MP_calcPixelSyntheticExposePicture, in, 3, 1, *p);
    EXPECT_EQ(65535, out[0]);
    EXPECT_NEAR(19660, out[3], 1);
    EXPECT_GT(out[6], 20000);
}

// Every 16-bit value in every channel once (the blue channel walks them in
// steps of an odd number).
Pic everyValue()
{
    Pic in((size_t)65536 * 3);
    for (int i = 0; i < 65536; ++i) {
        in[(size_t)i * 3] = (uint16_t)i;
        in[(size_t)i * 3 + 1] = (uint16_t)(65535 - i);
        in[(size_t)i * 3 + 2] = (uint16_t)((i * 7919) & 0xffff);
    }
    return in;
}

// At 0.5 the gain is 1 and the offset 0: every value comes back as itself.
// Elsewhere each channel is c / 65535 times the table's gain at the
// truncated luminance plus the offset, stored truncated and clamped.
TEST(SystemKernels, SyntheticExposureAtHalfKeepsEveryValueAndFollowsTheFormula)
{
    const Pic in = everyValue();
    auto p = newParams();
    p->p[0][0] = 0.5f;
    const Pic same = run(MP_calcPixelSyntheticExposePicture, in, 256, 256, *p);
    size_t changed[3] = {0, 0, 0};
    for (size_t i = 0; i < in.size(); ++i)
        changed[i % 3] += same[i] != in[i];
    EXPECT_EQ(changed[0], 0u);
    EXPECT_EQ(changed[1], 0u);
    EXPECT_EQ(changed[2], 0u);

    for (float v : {0.2f, 0.8f}) {
        p->p[0][0] = v;
        const Pic out = run(MP_calcPixelSyntheticExposePicture, in, 256, 256, *p);
        const float a = v > 0.5f ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
        const float x = v > 0.5f ? 1.0f / (2.0f * a + 1.0f) : 2.0f * a + 1.0f;
        const float w = v > 0.5f ? 0.5f * a : -0.125f * a;
        size_t wrong = 0;
        for (size_t i = 0; i < in.size(); i += 3) {
            float c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = (float)in[i + k] / 65535.0f;
            const float L = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2] + 0.001f;
            const int idx = std::min(65535, (int)(L * 65535.0f));
            const float f = std::pow((float)idx / 65535.0f, x - 1.0f);
            for (int k = 0; k < 3; ++k) {
                const float r = c[k] * f + w;
                const int e = r > 1.0f ? 65535 : (r > 0.0f ? (int)(r * 65535.0f) : 0);
                wrong += out[i + k] != e;
            }
        }
        EXPECT_EQ(wrong, 0u) << "position " << v;
    }
}

TEST(SystemKernels, DarkToGrey)
{
    auto p = newParams();
    // Blue pixel: y = 0.0721, t = (0.8558)^2; red and green become t*y.
    Pic in = {0, 0, 65535, 0, 0, 0, 60000, 60000, 60000};
    Pic out = run(MP_calcPixeldarktogrey, in, 3, 1, *p);
    const double y = 0.0721, t = (0.5 - y) * 2 * (0.5 - y) * 2;
    EXPECT_NEAR(t * y * 65535, out[0], 2);
    EXPECT_NEAR((1 - t + t * y) * 65535, out[2], 2);
    EXPECT_EQ(0, out[3]);
    EXPECT_NEAR(60000, out[6], 1); // bright: unchanged
}

TEST(SystemKernels, OneThreadEqualsEightThreads)
{
    const int w = 97, h = 131;
    const Pic in = randomPic(w, h, 11);
    struct K {
        const char *name;
        Kernel fn;
        void (*setup)(MP_Params &);
    } kernels[] = {
        {"colour space", MP_calcPixelColorSpaceConversion,
         [](MP_Params &p) {
             for (int i = 0; i < 9; ++i) {
                 p.p[3][i] = 0.1f * (float)(i + 1);
                 p.p[4][i] = (i % 4 == 0) ? 1.2f : -0.1f;
             }
         }},
        {"pre-pass", MP_calcPixelCombinedPrePass,
         [](MP_Params &p) {
             p.p[0][0] = 0.6f;
             p.p[1][0] = 0.4f;
             p.p[2][0] = 0.9f;
             p.p[2][1] = 1.0f;
             p.p[2][2] = 1.1f;
             setIdentity(p, 3);
             setIdentity(p, 4);
         }},
        {"re-expose", MP_calcPixelReExposePicture,
         [](MP_Params &p) {
             p.p[0][0] = 0.4f;
             p.p[1][0] = 0.65f;
         }},
        {"synthetic", MP_calcPixelSyntheticExposePicture, [](MP_Params &p) { p.p[0][0] = 0.3f; }},
    };
    for (const K &k : kernels) {
        auto p = newParams();
        k.setup(*p);
        Pic one, eight;
        {
            ThreadCount t(1);
            one = run(k.fn, in, w, h, *p);
        }
        {
            ThreadCount t(8);
            eight = run(k.fn, in, w, h, *p);
        }
        EXPECT_EQ(one, eight) << k.name;
        EXPECT_NE(one, in) << k.name;
    }
}

} // namespace
