// Adaptive colour map and the tone tables: the weights of the worked pixels,
// the blur's window and clamping, the detail blend, the table caches, the
// refusal of a blur whose memory cannot be had, and 1 thread = 8 threads.
#include "MP_calc.h"
#include "dispatch/mp_colourmap.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "mp_alloc_hook.h"

namespace {

using Map = std::vector<short>;
using Pic = std::vector<uint16_t>;

using Mode = mptest::AdaptiveLumMode;
using mptest::ThreadCount;

Map colmapOf(const Pic &pic, int w, int h, int mode, float radius = 0.5f)
{
    Mode m(mode);
    Map map(pic.size(), -1);
    EXPECT_EQ(0, MP_calcTMcalcColmap(pic.data(), map.data(), w, h, 6, 6, radius));
    return map;
}

// The box filter of one pass written out directly: window [i - r + 1, i + r]
// with clamped indices, normalised by ((65536 / 2r) * (sum >> 8)) >> 8.
Map referenceBlur(const Map &in, int w, int h, int size, int passes)
{
    int r = size / passes;
    r = std::min(r, w - 1);
    Map cur = in;
    if (r <= 0)
        return cur;
    const int c = 65536 / (2 * r);
    for (int p = 0; p < passes; ++p) {
        Map tmp(cur.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k) {
                    int s = 0;
                    for (int i = x - r + 1; i <= x + r; ++i)
                        s += cur[((size_t)y * w + std::clamp(i, 0, w - 1)) * 3 + k];
                    tmp[((size_t)y * w + x) * 3 + k] = (short)((c * (s >> 8)) >> 8);
                }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k) {
                    int s = 0;
                    for (int i = y - r + 1; i <= y + r; ++i)
                        s += tmp[((size_t)std::clamp(i, 0, h - 1) * w + x) * 3 + k];
                    cur[((size_t)y * w + x) * 3 + k] = (short)((c * (s >> 8)) >> 8);
                }
    }
    return cur;
}

Map randomMap(int w, int h, unsigned seed) { return mptest::randomValues<short>((size_t)w * h * 3, seed, 0x7FFF); }

TEST(ColourMap, WeightsOfWorkedPixels)
{
    // grey, pure red
    const Pic pic = {30000, 30000, 30000, 65535, 0, 0};
    Map k1 = colmapOf(pic, 2, 1, 0x100);
    EXPECT_EQ(10922, k1[0]);
    EXPECT_EQ(10922, k1[1]);
    EXPECT_EQ(10922, k1[2]);
    EXPECT_EQ(32701, k1[3]);
    EXPECT_EQ(32, k1[4]);
    EXPECT_EQ(32, k1[5]);

    // Power 4: red takes nearly everything. With several power bits the
    // highest wins.
    for (int mode : {0x800, 0x100 | 0x800}) {
        Map k4 = colmapOf(pic, 2, 1, mode);
        EXPECT_GE(k4[3], 32766) << mode;
        EXPECT_EQ(0, k4[4]) << mode;
        EXPECT_EQ(0, k4[5]) << mode;
    }

    // No power bit (and no blur): the map is not written.
    Map none = colmapOf(pic, 2, 1, 0x20);
    for (short v : none)
        EXPECT_EQ(-1, v);
}

TEST(ColourMap, BlurSizeAndPassesFromTheSetting)
{
    // 1000 x 800 grey, radius 0.5, blur 0.025, 2 passes: size
    // max(2, (int)(0.025 * 0.5 * 800)) = 10, two passes of r = 5. A constant
    // 10922 becomes 10904, 10879 after the first pass and 10853, 10827 after
    // the second; one pass of r = 10 would give 10903.
    const int w = 1000, h = 800;
    Pic pic((size_t)w * h * 3, 30000);
    Map m = colmapOf(pic, w, h, 0x100 | 0x1000 | 0x20, 0.5f);
    for (size_t i : {(size_t)0, (size_t)w * h * 3 / 2 + 1, (size_t)w * h * 3 - 1})
        EXPECT_EQ(10827, m[i]) << i;
}

TEST(ColourMap, BlurMatchesTheWindowDefinition)
{
    struct Case {
        int w, h, size, passes;
    } cases[] = {
        {9, 7, 4, 1},  // r = 2
        {9, 7, 6, 2},  // two passes of r = 3
        {5, 11, 8, 1}, // r = 4 reaches past both ends of a row
        {4, 3, 50, 1}, // radius clamped to width - 1 = 3; also taller than the picture
        {1, 5, 6, 2},  // one column: r = 0, the map is copied
    };
    for (const Case &c : cases) {
        const Map in = randomMap(c.w, c.h, (unsigned)(c.w * 100 + c.size));
        Map dst(in.size(), 7), tmp(in.size());
        ASSERT_EQ(0, MP_MT_BlurColmap(c.size, c.passes, c.w, c.h, in.data(), dst.data(), tmp.data()));
        EXPECT_EQ(referenceBlur(in, c.w, c.h, c.size, c.passes), dst)
            << c.w << "x" << c.h << " size " << c.size << " passes " << c.passes;
        // In place gives the same.
        Map inplace = in;
        ASSERT_EQ(0, MP_MT_BlurColmap(c.size, c.passes, c.w, c.h, inplace.data(), inplace.data(), tmp.data()));
        EXPECT_EQ(dst, inplace);
    }
    // Nothing to do: no temporary, size 0 or passes 0.
    const Map in = randomMap(4, 4, 1);
    Map dst(in.size(), 7), tmp(in.size());
    EXPECT_EQ(0, MP_MT_BlurColmap(4, 1, 4, 4, in.data(), dst.data(), nullptr));
    EXPECT_EQ(0, MP_MT_BlurColmap(0, 1, 4, 4, in.data(), dst.data(), tmp.data()));
    EXPECT_EQ(0, MP_MT_BlurColmap(4, 0, 4, 4, in.data(), dst.data(), tmp.data()));
    EXPECT_EQ(Map(in.size(), 7), dst);
}

#ifdef MP_TEST_ALLOC_HOOK
TEST(ColourMap, BlurWithoutMemoryLeavesDestinationUntouched)
{
    // The column sums of the vertical pass are taken before any task runs:
    // without them the call reports -1 and writes nothing.
    const int w = 1237, h = 3;
    const Map in = randomMap(w, h, 3);
    Map dst(in.size(), 7), tmp(in.size());
    g_failAllocOfSize = (size_t)w * 3 * sizeof(int);
    EXPECT_EQ(-1, MP_MT_BlurColmap(6, 2, w, h, in.data(), dst.data(), tmp.data()));
    g_failAllocOfSize = 0;
    EXPECT_EQ(Map(in.size(), 7), dst);
    EXPECT_EQ(0, MP_MT_BlurColmap(6, 2, w, h, in.data(), dst.data(), tmp.data()));
    EXPECT_EQ(referenceBlur(in, w, h, 6, 2), dst);
}
#endif

TEST(ColourMap, DetailKeepsTheSharpMapInTexturedAreas)
{
    // Left half: coloured noise; right half: flat orange.
    const int w = 64, h = 48;
    std::mt19937 rng(9);
    Pic pic((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                pic[((size_t)y * w + x) * 3 + k] = x < w / 2 ? (uint16_t)(rng() & 0xffff)
                                                             : (uint16_t)(k == 0   ? 60000
                                                                          : k == 1 ? 30000
                                                                                   : 5000);
    const int base = 0x100 | 0x4000 | 0x40; // power 1, blur 0.075, 3 passes
    const Map sharp = colmapOf(pic, w, h, 0x100);
    const Map blurred = colmapOf(pic, w, h, base);
    const Map detailed = colmapOf(pic, w, h, base | 0x20000);

    long long dBlur = 0, dDetail = 0;
    for (int y = 4; y < h - 4; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int k = 0; k < 3; ++k) {
                const size_t i = ((size_t)y * w + x) * 3 + k;
                if (x < w / 2 - 4) {
                    dBlur += std::abs(blurred[i] - sharp[i]);
                    dDetail += std::abs(detailed[i] - sharp[i]);
                } else if (x > w / 2 + 12) {
                    // Flat and far from texture: the blurred map, up to the
                    // blend's rounding.
                    EXPECT_NEAR(blurred[i], detailed[i], 1) << x << "," << y;
                }
            }
        }
    }
    EXPECT_LT(dDetail * 2, dBlur);
}

TEST(ColourMap, OneThreadEqualsEightThreads)
{
    const int w = 83, h = 61;
    const Pic pic = mptest::randomPic(w, h, 4);
    for (int mode : {0x200, 0x200 | 0x2000 | 0x80, 0x300 | 0x8000 | 0x20 | 0x80000}) {
        Map one, eight;
        {
            ThreadCount t(1);
            one = colmapOf(pic, w, h, mode, 0.7f);
        }
        {
            ThreadCount t(8);
            eight = colmapOf(pic, w, h, mode, 0.7f);
        }
        EXPECT_EQ(one, eight) << std::hex << mode;
    }
    MP_free_TMcalcColmap();
}

TEST(ToneTables, MaskWeights)
{
    struct Case {
        float x;
        int index;
        int want;
    } cases[] = {
        {0.25f, 32768, 0},    {0.25f, 65535, 16383}, {0.25f, 0, -16383},   {0.0f, 65535, 0}, {1.0f, 49152, 32767},
        {1.0f, 40960, 16383}, {1.0f, 16384, -32767}, {0.5f, 49152, 16383}, {NAN, 65535, 0},
    };
    for (const Case &c : cases) {
        MP_Pre_calcPixelMWtable(c.x);
        EXPECT_EQ(c.want, MP_mwtemp_table[c.index]) << "x " << c.x << " entry " << c.index;
    }
}

} // namespace
