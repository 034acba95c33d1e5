// FreeImage bitmaps <-> RGB48 on tiny in-memory bitmaps: the row flip, the
// channel order, 8-bit scaling, the float range stretch with gamma, and float
// files holding NaN and infinities.
#include "MP_calc.h"
#include "mp_test_guard.h"
#include "stats_fixtures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace statsfix;

namespace {

struct Bitmap {
    FIBITMAP *b;
    explicit Bitmap(FIBITMAP *p) : b(p) {}
    ~Bitmap() { FreeImage_Unload(b); }
};

using Gamma = mptest::SettingGuard<MP_UI_GetHDRGammaValue, MP_UI_SetHDRGammaValue>;

float *frow(FIBITMAP *b, int i) { return (float *)(FreeImage_GetBits(b) + (size_t)i * FreeImage_GetPitch(b)); }

} // namespace

TEST(FreeImageConv, EightBitColourFlipsRowsAndSwapsChannels)
{
    for (int bpp : {24, 32}) {
        Bitmap bm(FreeImage_Allocate(2, 2, bpp));
        ASSERT_NE(bm.b, nullptr);
        const int step = bpp / 8;
        // FreeImage row 0 is the bottom row: B, G, R(, A) per pixel.
        BYTE *r0 = FreeImage_GetScanLine(bm.b, 0), *r1 = FreeImage_GetScanLine(bm.b, 1);
        const BYTE bottom[2][3] = {{10, 20, 30}, {255, 255, 255}};
        const BYTE top[2][3] = {{1, 2, 3}, {0, 128, 255}};
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 3; ++c) {
                r0[k * step + c] = bottom[k][c];
                r1[k * step + c] = top[k][c];
            }
        if (bpp == 32)
            r0[3] = r0[7] = r1[3] = r1[7] = 77;
        Pic out(12, 0);
        MP_own_FreeImage_frombitmap(2, 2, bm.b, FreeImage_GetPitch(bm.b), out.data());
        const Pic want = {3 << 8,  2 << 8,  1 << 8,  255 << 8, 128 << 8, 0, // top row first
                          30 << 8, 20 << 8, 10 << 8, 65280,    65280,    65280};
        EXPECT_EQ(out, want) << bpp;
    }
}

TEST(FreeImageConv, Rgb16RowsAreCopiedFlipped)
{
    Bitmap bm(FreeImage_AllocateT(FIT_RGB16, 2, 2));
    ASSERT_NE(bm.b, nullptr);
    const unsigned pitch = FreeImage_GetPitch(bm.b);
    unsigned short *row0 = (unsigned short *)FreeImage_GetBits(bm.b);
    unsigned short *row1 = (unsigned short *)(FreeImage_GetBits(bm.b) + pitch);
    const unsigned short A[3] = {1, 2, 3}, B[3] = {4, 5, 6}, C[3] = {7, 8, 9}, D[3] = {65535, 0, 32768};
    memcpy(row0, A, 6);
    memcpy(row0 + 3, B, 6);
    memcpy(row1, C, 6);
    memcpy(row1 + 3, D, 6);
    Pic out(12, 0);
    MP_own_FreeImage_fromrgb16(2, 2, bm.b, (int)pitch, out.data());
    const Pic want = {7, 8, 9, 65535, 0, 32768, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(out, want);
}

TEST(FreeImageConv, FloatRangeStretchWithGamma)
{
    struct Case {
        float lo, hi, gamma;
        float probe; // a value at FreeImage row 0, pixel 0, red
        int want, tol;
    } cases[] = {
        {0.5f, 0.5f, 2.2f, 0.5f, 0, 0},      // constant: range 0.001, loads as 0
        {0.0f, 1.0f, 2.0f, 0.25f, 32767, 1}, // exponent 1/gamma: sqrt(0.25)
        {0.0f, 1.0f, 2.0f, 1.0f, 65535, 0},  // the maximum
        {0.0f, 100.0f, 2.2f, 50.0f, (int)(std::pow(0.5, 1.0 / (2.2 + std::log(std::log(100.0) + 1))) * 65535), 40},
    };
    for (const Case &c : cases) {
        Gamma gm(c.gamma);
        Bitmap bm(FreeImage_AllocateT(FIT_RGBF, 3, 2));
        ASSERT_NE(bm.b, nullptr);
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 9; ++k)
                frow(bm.b, i)[k] = (k + i) % 2 ? c.lo : c.hi;
        frow(bm.b, 0)[0] = c.probe;
        Pic out(18, 1);
        MP_own_FreeImage_fromrgbf(3, 2, bm.b, (int)FreeImage_GetPitch(bm.b), out.data());
        // FreeImage row 0 is the picture's bottom row.
        EXPECT_NEAR(out[9], c.want, c.tol) << c.hi << " probe " << c.probe;
    }
}

// Float files may hold NaN and infinities: NaN counts as 0 and infinity as
// the largest finite value, before the range, the exponent and the integer
// conversion; negatives are cleared as before.
TEST(FreeImageConv, FloatNaNAndInfinityAreCleanedBeforeTheRange)
{
    Gamma gm(1.0f);
    Bitmap bm(FreeImage_AllocateT(FIT_RGBF, 2, 1));
    float *r = frow(bm.b, 0);
    const float vals[6] = {NAN, INFINITY, -INFINITY, -3.0f, 0.0f, 1.0f};
    memcpy(r, vals, sizeof vals);
    Pic out(6, 7);
    MP_own_FreeImage_fromrgbf(2, 1, bm.b, (int)FreeImage_GetPitch(bm.b), out.data());
    EXPECT_EQ(out[0], 0);     // NaN -> 0, the minimum
    EXPECT_EQ(out[1], 65535); // +inf -> the maximum
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 0);
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(std::isfinite(r[k]) && r[k] >= 0.0f) << k;

    // A picture of nothing but infinities and NaN has no range at all.
    Bitmap allInf(FreeImage_AllocateT(FIT_RGBF, 1, 1));
    float *q = frow(allInf.b, 0);
    q[0] = q[1] = INFINITY;
    q[2] = NAN;
    Pic o(3, 7);
    MP_own_FreeImage_fromrgbf(1, 1, allInf.b, (int)FreeImage_GetPitch(allInf.b), o.data());
    for (unsigned short v : o)
        EXPECT_TRUE(v == 0 || v == 65535);
}

TEST(FreeImageConv, SavingMapsThroughGammaAndFlips)
{
    Gamma gm(2.2f);
    Bitmap bm(FreeImage_AllocateT(FIT_RGBF, 1, 2));
    const Pic in = {32768, 0, 65535, 65535, 65535, 65535}; // top row, bottom row
    Pic src = in;
    MP_own_FreeImage_torgbf(1, 2, bm.b, src.data());
    const float *bottom = (const float *)FreeImage_GetScanLine(bm.b, 0);
    const float *top = (const float *)FreeImage_GetScanLine(bm.b, 1);
    EXPECT_NEAR(top[0], 0.218f, 0.001f);
    EXPECT_EQ(top[1], 0.0f);
    EXPECT_FLOAT_EQ(top[2], 1.0f);
    EXPECT_FLOAT_EQ(bottom[0], 1.0f);
}
