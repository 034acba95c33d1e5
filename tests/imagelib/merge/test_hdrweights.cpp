// The weight operators and the weight-map box blur, each against a plain
// reference written from its formulas: flat pictures, table entries of
// chosen indices, the run by name, cancel and the blur's passes.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "merge/mp_merge.h"
#include "../../common/mp_fixture_pictures.h"
#include "hdrweights_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;
using hdrref::fastRef;
using hdrref::kFast;
using hdrref::store;

// Panorama mode, cancel request and thread count are settings outside the fixture that outlive a
// test, so they are put back around each one.
struct HdrWeights : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        // The thread test ends with 8 threads set; this returns to the count given to MP_UI_Init.
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

// The arguments follow the order of the settings rows below, with p1 last. In the formulas p2
// becomes the factor W = (2 x p2)^3, p3 the target luminance d, p5 the exponent g, and p1 the
// exponent b = (1 - p1) x 1.99 + 0.001.
std::unique_ptr<MP_Params> params(float p2, float p3, float p5, float p1 = 0.5f)
{
    auto p = mptest::windowParams(0, -1);
    p->kernel_exponent = 2.0f;
    p->p[1][0] = p1;
    p->p[2][0] = p2;
    p->p[3][0] = p3;
    p->p[5][0] = p5;
    return p;
}

// Goes through the lookup by name, unlike a direct call. The 6 and 2 match the bytes per pixel of
// the three-channel source and the one-channel map, so src needs W x H x 3 values and dst W x H.
int run(const char *name, int W, int H, Pic &src, std::vector<uint16_t> &dst, MP_Params *p)
{
    return MP_UI_executeKernel(name, (uint32_t)W, (uint32_t)H, src.data(), dst.data(), 6, 2, p, 0, 0.0f, 1.0f);
}

TEST_F(HdrWeights, FastOperatorsMatchTheirFormulas)
{
    // One pixel per test value along a row: greys, pure channels, colours.
    const uint16_t vals[][3] = {{0, 0, 0},          {65535, 65535, 65535}, {32768, 32768, 32768}, {65535, 0, 0},
                                {0, 65535, 0},      {0, 0, 65535},         {1000, 20000, 50000},  {24000, 24000, 100},
                                {12345, 54321, 777}};
    const int W = (int)(sizeof vals / sizeof vals[0]), H = 3;
    Pic src((size_t)W * H * 3);
    // Every row repeats the same colours, so column x alone decides the expected weight.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            std::memcpy(&src[((size_t)y * W + x) * 3], vals[x], 6);
    const float settings[][4] = {{0.5f, 0.5f, 1.0f, 0.5f}, {1.0f, 0.2f, 2.2f, 0.1f}, {0.7f, 0.9f, 0.6f, 0.8f}};
    for (const char *op : kFast)
        for (const auto &s : settings) {
            auto p = params(s[0], s[1], s[2], s[3]);
            std::vector<uint16_t> dst((size_t)W * H, 4242);
            ASSERT_EQ(run((std::string("MP_calcPixel") + op).c_str(), W, H, src, dst, p.get()), 0) << op;
            // For the three settings W is 1, 8 and 2.744, and b is 0.996, 1.792 and 0.399. The
            // large factors drive part of the results into the upper clamp.
            const double Wf = std::pow(2.0 * s[0], 3.0), b = (1 - s[3]) * 1.99 + 0.001;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const int want = store(fastRef(op, vals[x][0], vals[x][1], vals[x][2], s[1], s[2], Wf, b));
                    EXPECT_NEAR(dst[(size_t)y * W + x], want, 3) << op << " pixel " << x << " p2 " << s[0];
                }
        }
}

TEST_F(HdrWeights, ChosenEntries)
{
    // Entropy with g = 1, d = 0.5, W = 1: black gives v = 0.5, white v = 0.
    Pic src = {0, 0, 0, 65535, 65535, 65535};
    std::vector<uint16_t> dst(2, 0);
    auto p = params(0.5f, 0.5f, 1.0f);
    ASSERT_EQ(run("MP_calcPixelFastHDRentropy", 2, 1, src, dst, p.get()), 0);
    EXPECT_EQ(dst[0], 32768);
    // White reaches luminance index 65527 at most (the 16383 form), just
    // above the table's last entry of 1.
    EXPECT_EQ(dst[1], store(fastRef("FastHDRentropy", 65535, 65535, 65535, 0.5, 1.0, 1.0, 0.0)));
    // An absolute limit beside the reference value: a stored 8 is a weight of only about 0.0001.
    EXPECT_LE(dst[1], 8);
    // g = 0: every entry is 1 (0 raised to 0 counts as 1).
    p = params(1.0f, 0.5f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelFastHDRentropy", 2, 1, src, dst, p.get()), 0);
    EXPECT_EQ(dst[0], 1);
    EXPECT_EQ(dst[1], 1);
    // Average: p2 = 1 -> 65535, 0.5 -> 32768, outside 0..1 clamped, NaN -> 1.
    const std::pair<float, int> avg[] = {{1.0f, 65535}, {0.5f, 32768}, {0.0f, 1}, {7.0f, 65535}, {-3.0f, 1}, {NAN, 1}};
    // The source plays no part here: the black and the white pixel both get 65534 x p2 + 1 after
    // clamping, so 0.5 gives 32768.
    for (auto [v, want] : avg) {
        p = params(v, 0.0f, 0.0f);
        ASSERT_EQ(run("MP_calcPixelHDRaverage", 2, 1, src, dst, p.get()), 0);
        EXPECT_EQ(dst[0], want) << v;
        EXPECT_EQ(dst[1], want) << v;
    }
}

TEST_F(HdrWeights, WeightZeroWritesOneEverywhere)
{
    // p2 = 0 gives W = 0: every operator writes 1 on any picture, and every
    // operator writes 1 on a flat or a black picture where its rule says so.
    const int W = 37, H = 70;
    Pic noise = mptest::rampNoisePic(W, H, 5);
    for (const char *op : kFast) {
        auto p = params(0.0f, 0.5f, 1.0f);
        // The prefill is no valid result for this case, so a pixel that the operator skips fails
        // the check as well.
        std::vector<uint16_t> dst((size_t)W * H, 4242);
        ASSERT_EQ(run((std::string("MP_calcPixel") + op).c_str(), W, H, noise, dst, p.get()), 0);
        for (uint16_t v : dst)
            ASSERT_EQ(v, 1) << op;
    }
}

// Eight threads on one or two rows leave more workers than rows, while 700 rows need many bands.
// The formula is checked at every index, so a row that is skipped or computed from the wrong
// source row shows up. The factor 1.2^3 belongs to p2 = 0.6.
TEST_F(HdrWeights, ThreadCountsAndHeightsCoverEveryRow)
{
    // Heights below the band count, one wave, several waves: every row written.
    for (int threads : {1, 3, 8})
        for (int H : {1, 2, 7, 64, 700}) {
            MP_UI_SetIdealThreadCount(threads);
            const int W = 5;
            Pic src = mptest::rampNoisePic(W, H, 9);
            std::vector<uint16_t> dst((size_t)W * H, 0);
            auto p = params(0.6f, 0.4f, 1.0f);
            ASSERT_EQ(run("MP_calcPixelFastHDRabsdist", W, H, src, dst, p.get()), 0);
            for (size_t i = 0; i < dst.size(); ++i) {
                const uint16_t *px = &src[i * 3];
                ASSERT_NEAR(dst[i],
                            store(fastRef("FastHDRabsdist", px[0], px[1], px[2], 0.4, 1.0, std::pow(1.2, 3.0), 0)), 3)
                    << threads << " threads, height " << H << " index " << i;
            }
        }
}

TEST_F(HdrWeights, LuminanceWeightsAboveOneStayInsideTheTable)
{
    Pic src = mptest::flatPic(4, 4, 65535, 65535, 65535);
    std::vector<uint16_t> dst(16, 0);
    auto p = params(0.5f, 0.5f, 1.0f);
    // The weights add up to 2.7, so white has a luminance far above 1 and a table index taken from
    // it must be limited. The test asks only that each operator completes and returns 0.
    p->lumr = p->lumg = p->lumb = 0.9f;
    for (const char *op : kFast)
        EXPECT_EQ(run((std::string("MP_calcPixel") + op).c_str(), 4, 4, src, dst, p.get()), 0) << op;
}

TEST_F(HdrWeights, CancelIsToldFromSuccess)
{
    Pic src = mptest::flatPic(8, 8, 1000, 2000, 3000);
    std::vector<uint16_t> dst(64, 0);
    auto p = params(0.5f, 0.5f, 1.0f);
    // The request is set before the calls, so each operator meets it from the start. It stays set
    // from one call to the next until it is cleared, after which the same call succeeds. The runs
    // by name show that the code also passes through the lookup.
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_calcPixelHDRaverage(8, 8, src.data(), dst.data(), 6, 2, p.get()), MP_HDR_CANCELLED);
    for (const char *op : kFast)
        EXPECT_EQ(run((std::string("MP_calcPixel") + op).c_str(), 8, 8, src, dst, p.get()), MP_HDR_CANCELLED) << op;
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(MP_calcPixelHDRaverage(8, 8, src.data(), dst.data(), 6, 2, p.get()), 0);
}

// ---- the box blur ----

// One pass written out from the definition (edge or wrapped positions).
std::vector<uint16_t> blurRef(const std::vector<uint16_t> &m, int W, int H, int r, bool pano)
{
    // The width limits the radius for both directions, even for a tall picture; at least 1 remains
    // so that a single column does not make 2 x r zero. The caller must pass r of 1 or more.
    r = std::min(r, std::max(1, W - 1));
    // Reciprocal of the window length with 16 fraction bits. The two shifts by 8 further down
    // remove them again, and each drops low bits.
    const int64_t h = 65536 / (2 * r);
    std::vector<uint16_t> t(m.size()), o(m.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int64_t s = 0;
            // The window holds 2 x r samples and reaches one further to the right than to the
            // left: r = 2 covers x - 1 to x + 2.
            for (int i = x - r + 1; i <= x + r; ++i) {
                // The second modulo brings negative positions back into the row: with W = 23, -1
                // becomes 22. Only this horizontal pass wraps; the vertical one below repeats the
                // edge rows in panorama mode too.
                int c = pano ? ((i % W) + W) % W : std::min(W - 1, std::max(0, i));
                s += m[(size_t)y * W + c];
            }
            t[(size_t)y * W + x] = (uint16_t)((h * (s >> 8)) >> 8);
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int64_t s = 0;
            for (int i = y - r + 1; i <= y + r; ++i)
                s += t[(size_t)std::min(H - 1, std::max(0, i)) * W + x];
            o[(size_t)y * W + x] = (uint16_t)((h * (s >> 8)) >> 8);
        }
    return o;
}

// p1 is the number of passes and p0 / p1, cut to a whole number, the radius of each pass.
std::unique_ptr<MP_Params> blurParams(float p0, float p1)
{
    auto p = params(0, 0, 0);
    p->p[0][0] = p0;
    p->p[1][0] = p1;
    return p;
}

TEST_F(HdrWeights, BlurOfAConstantMapLosesTheLowBits)
{
    std::vector<uint16_t> m(20 * 10, 65535), out(m.size(), 0);
    auto p = blurParams(1.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(20, 10, m.data(), out.data(), 2, 2, p.get()), 0);
    // With r = 1, h is 32768 and the sum 131070; shifted by 8 that is 511, and 32768 x 511 >> 8 =
    // 65408. The vertical pass sums 130816, which is exactly 511 x 256, and so loses nothing more.
    for (uint16_t v : out)
        ASSERT_EQ(v, 65408);
}

TEST_F(HdrWeights, BlurMatchesTheRunningSumDefinition)
{
    const int W = 23, H = 17;
    std::vector<uint16_t> m((size_t)W * H);
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = (uint16_t)((i * 7919u) % 65536u);
    for (bool pano : {false, true})
        for (auto [p0, p1] : {std::pair<float, float>{1, 1}, {5, 1}, {40, 1}, {200, 1}}) {
            MP_UI_SetPanoramaMode(pano ? 1 : 0);
            std::vector<uint16_t> out(m.size(), 0);
            auto p = blurParams(p0, p1);
            ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(W, H, m.data(), out.data(), 2, 2, p.get()), 0);
            EXPECT_EQ(out, blurRef(m, W, H, (int)(p0 / p1), pano)) << "r " << p0 / p1 << " pano " << pano;
        }
}

TEST_F(HdrWeights, BlurPassesCompoundInPlace)
{
    // p0 = 6, p1 = 3: three passes of radius 2; in place they compound.
    const int W = 16, H = 9;
    std::vector<uint16_t> m((size_t)W * H, 0);
    // A single bright pixel makes the spread visible: one pass of radius 2 turns it into a 4 x 4
    // block of 3712, and each further pass widens and lowers it.
    m[(size_t)4 * W + 8] = 60000;
    std::vector<uint16_t> want = m;
    for (int k = 0; k < 3; ++k)
        want = blurRef(want, W, H, 2, false);
    std::vector<uint16_t> inplace = m;
    auto p = blurParams(6.0f, 3.0f);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(W, H, inplace.data(), inplace.data(), 2, 2, p.get()), 0);
    EXPECT_EQ(inplace, want);
    // Separate buffers: every pass repeats the first one's result.
    std::vector<uint16_t> out(m.size(), 0);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(W, H, m.data(), out.data(), 2, 2, p.get()), 0);
    // The source stays untouched between passes, so the result is that of one pass, not three.
    EXPECT_EQ(out, blurRef(m, W, H, 2, false));
}

TEST_F(HdrWeights, BlurWithoutRadiusOrPassesLeavesTheMap)
{
    std::vector<uint16_t> m(12, 777), out(12, 4242);
    // In turn: a radius that truncates to 0, no passes, 0 / 0, and NaN in either setting. Each
    // returns 0 as success without writing to the output, so the caller's buffer keeps its
    // content.
    for (auto [p0, p1] : {std::pair<float, float>{1, 3}, {5, 0}, {0, 0}, {NAN, 1}, {5, NAN}}) {
        auto p = blurParams(p0, p1);
        ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(4, 3, m.data(), out.data(), 2, 2, p.get()), 0);
        for (uint16_t v : out)
            ASSERT_EQ(v, 4242) << p0 << " " << p1;
    }
    // A picture one column wide is no division by zero.
    auto p = blurParams(3, 1);
    std::vector<uint16_t> col(5, 1000), o(5, 0);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(1, 5, col.data(), o.data(), 2, 2, p.get()), 0);
    // The requested radius 3 becomes 1 for this width, and each 1000 comes out as 896: 2000 >> 8
    // is 7, and 7 x 128 = 896, which the vertical pass keeps.
    EXPECT_EQ(o, blurRef(col, 1, 5, 3, false));
}

} // namespace
