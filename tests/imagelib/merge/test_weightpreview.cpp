// Weight maps made visible and resized, each against its sampling written
// out: the grey preview, the colour overlay, the box-averaged and the
// bilinear rescale (also the same on one and on many threads).
#include "MP_calc.h"
#include "core/mp_core.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// GoogleTest runs SetUp before each test, so a thread count changed inside one test does not carry
// over to the next. A failed ASSERT here keeps the test body from running.
struct WeightPreview : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_Pre_calcPixelMWtable(1.0f);
    }
};

TEST_F(WeightPreview, GreyLevelsOfTheEffectiveWeight)
{
    // Columns: weight 65535 (grey 255), more than 65535 (white), below 0
    // (black), 256 x 100 (grey 100).
    const std::vector<uint16_t> weight = {65535, 65535, 0, 25600};
    std::vector<int16_t> manual = {0, 0, -32768, 0};
    // Looks for the largest manual value whose table entry is positive, from the top down. Adding
    // 32768 maps the signed range -32768 to 32767 onto table indices 0 to 65535.
    int positive = 32767;
    while (positive > 0 && MP_mwtemp_table[positive + 32768] <= 0)
        --positive;
    // The search also stops at 0 without a hit, and then column 1 would not test a weight pushed
    // above 65535.
    ASSERT_GT(MP_mwtemp_table[positive + 32768], 0);
    manual[1] = (int16_t)positive;
    std::vector<uint32_t> out(4, 0);
    MP_UI_previewWeightmap(weight.data(), manual.data(), out.data(), 0, 0, 0, 0, 4, 1, 4, 4, 1, 0, 0, 4, 1);
    // The grey is the weight's top byte repeated in three channels under an opaque alpha: 25600 >>
    // 8 = 100 = 0x64.
    EXPECT_EQ(out, (std::vector<uint32_t>{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF646464u}));
    EXPECT_EQ(0xFF000000u + 255u * 0x010101u, 0xFFFFFFFFu);

    // Nearest sample: a 4 x 2 map shown at 2 x 1 takes columns 0 and 2 of row 0;
    // the pitch leaves the gap between rows untouched.
    const std::vector<uint16_t> w2 = {0, 256, 512, 768, 1024, 1280, 1536, 1792};
    const std::vector<int16_t> m2(8, 0);
    // Two pixels are shown per row at a pitch of 3, so the third entry of each row must keep its
    // 1. Each weight is 256 times its index, so the greys name the samples taken: 0 and 2 from the
    // first row, 4 and 6 from the second.
    std::vector<uint32_t> o2(6, 1);
    MP_UI_previewWeightmap(w2.data(), m2.data(), o2.data(), 0, 0, 0, 0, 2, 2, 3, 4, 2, 0, 0, 4, 2);
    EXPECT_EQ(o2, (std::vector<uint32_t>{0xFF000000u, 0xFF020202u, 1u, 0xFF040404u, 0xFF060606u, 1u}));
}

TEST_F(WeightPreview, OverlayMixesPictureAndWeights)
{
    MP_UI_SetLimitPixelMode(0);
    const std::vector<uint16_t> picture = {0x1234, 0x5678, 0x9abc, 0xffff, 0x0000, 0x8000};
    std::vector<uint16_t> w1 = {65535, 0}, w2 = {0, 32768};
    std::vector<uint32_t> out(2, 0);
    MP_UI_previewWeightmapFusion(2, 1, 2, 2, 1, const_cast<uint16_t *>(picture.data()), 0, 0, 2, 1, 0.0f, w1.data(),
                                 w2.data(), nullptr, nullptr, nullptr, nullptr, out.data(), 0);
    // Opacity 0: each channel's top byte (times 16384 >> 22, one short of it).
    auto top = [](int v) { return (uint32_t)(((int64_t)v * 16384) >> 22); };
    // Weights play no part here: the pixel is 0xFF12569A, the top bytes of the first picture
    // pixel.
    EXPECT_EQ(out[0], 0xFF000000u | top(0x1234) << 16 | top(0x5678) << 8 | top(0x9abc));
    MP_UI_previewWeightmapFusion(2, 1, 2, 2, 1, const_cast<uint16_t *>(picture.data()), 0, 0, 2, 1, 1.0f, w1.data(),
                                 w2.data(), nullptr, nullptr, nullptr, nullptr, out.data(), 0);
    // Opacity 1: only the weights, slot 1 red, slot 2 green, a missing slot 0.
    EXPECT_EQ(out[0], 0xFF000000u | top(65535) << 16);
    // 32768 gives 0x80 in green, and the picture's own blue of 0x8000 must be gone.
    EXPECT_EQ(out[1], 0xFF000000u | top(32768) << 8);
}

// The box-averaged rescale written out from its box bounds.
std::vector<int16_t> BoxReference(const std::vector<int16_t> &src, int sw, int sh, int ow, int oh, float x0, float y0,
                                  float x1, float y1)
{
    std::vector<int16_t> out((size_t)ow * oh);
    // Source pixels per output pixel; below 1 the map is enlarged.
    const float sx = (x1 - x0) / ow, sy = (y1 - y0) / oh;
    for (int i = 0; i < oh; ++i)
        for (int j = 0; j < ow; ++j) {
            // Each term is cut to an integer on its own, and summing before the cut would move
            // some boxes. At 37 columns to 9, sx is 4.11 and the half width 2: box 1 covers
            // columns 2 to 6 and box 2 covers 6 to 10, so neighbours share a column. When sx is
            // below 2 the half width is 0 and one source column is taken.
            const int c0 = std::max(0, (int)x0 - (int)(sx / 2) + (int)(j * sx));
            const int c1 = std::min(sw - 1, (int)x0 + (int)(sx / 2) + (int)(j * sx));
            const int r0 = std::max(0, (int)y0 - (int)(0.5f * sy) + (int)(i * sy));
            const int r1 = std::min(sh - 1, (int)y0 + (int)(0.5f * sy) + (int)(i * sy));
            // n stays 0 if the clamped bounds cross, and the pixel is then 0 instead of a division
            // by zero.
            long sum = 0, n = 0;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    sum += src[(size_t)r * sw + c], ++n;
            // Multiplies by the float reciprocal and cuts toward zero, so a sum of -7 over 2
            // values gives -3. The test compares exactly, so a plain integer division could differ
            // in the last digit.
            out[(size_t)i * ow + j] = n ? (int16_t)(int)((float)sum * (1.0f / (float)n)) : 0;
        }
    return out;
}

TEST_F(WeightPreview, BoxRescaleOfASignedMap)
{
    std::mt19937 rng(4);
    const int sw = 37, sh = 23;
    std::vector<int16_t> src((size_t)sw * sh);
    for (auto &v : src)
        v = (int16_t)(int)(rng() % 65536 - 32768);
    // Shrinking, one to one, enlarging, and a region that runs past the right and bottom edges of
    // the source (40 > 37, 26 > 23).
    const struct {
        int ow, oh;
        float x0, y0, x1, y1;
    } rows[] = {{9, 5, 0, 0, 37, 23}, {37, 23, 0, 0, 37, 23}, {50, 30, 0, 0, 37, 23}, {6, 4, 10, 5, 40, 26}};
    for (const auto &r : rows) {
        std::vector<int16_t> out((size_t)r.ow * r.oh, 99);
        MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), out.data(), 0, 0, 0, 0, (float)r.ow, (float)r.oh,
                                                         (float)r.ow, sw, sh, r.x0, r.y0, r.x1, r.y1);
        EXPECT_EQ(out, BoxReference(src, sw, sh, r.ow, r.oh, r.x0, r.y0, r.x1, r.y1)) << r.ow << "x" << r.oh;
    }
}

TEST_F(WeightPreview, BilinearRescale)
{
    const std::vector<uint16_t> two = {0, 16384};
    std::vector<uint16_t> three(3, 1);
    // The samples lie at x = 0, 0.667 and 1.333. The second has weight (int)(0.667 x 16384) =
    // 10922 on the right value; the third has its right neighbour clamped to column 1, so it gives
    // 16384.
    MP_MT_zoomWeightBufferInterpolate(const_cast<uint16_t *>(two.data()), three.data(), 0, 0, 0, 0, 3, 1, 3, 2, 1, 0, 0,
                                      2, 1);
    EXPECT_EQ(three, (std::vector<uint16_t>{0, 10922, 16384}));

    // A larger buffer against the 14-bit formula, and the same on 1 and 8 threads.
    std::mt19937 rng(8);
    const int sw = 61, sh = 47, ow = 100, oh = 77;
    std::vector<uint16_t> src((size_t)sw * sh);
    for (auto &v : src)
        v = (uint16_t)(rng() & 0xffff);
    std::vector<uint16_t> ref((size_t)ow * oh);
    const float x0 = 3, y0 = 2, x1 = 70, y1 = 50; // beyond the source: clamped to its last row and column
    for (int i = 0; i < oh; ++i) {
        const float y = y0 + (float)i * (y1 - y0) / (float)oh;
        // From output row 71 on, y is past 46, so both neighbours become the last row and the
        // fraction no longer matters.
        const int t = std::min(std::max((int)y, 0), sh - 1), b = std::min(std::max((int)y + 1, 0), sh - 1);
        // The fraction is a 14-bit integer from 0 to 16383. The two row weights add up to 16384,
        // so the largest sum, 65535 x 16384, still fits an int.
        const int fy = (int)((y - (float)(int)y) * 16384.0f);
        for (int j = 0; j < ow; ++j) {
            const float x = x0 + (float)j * (x1 - x0) / (float)ow;
            const int l = std::min(std::max((int)x, 0), sw - 1), r = std::min(std::max((int)x + 1, 0), sw - 1);
            const int fx = (int)((x - (float)(int)x) * 16384.0f);
            auto v = [&](int col) {
                return (fy * src[(size_t)b * sw + col] + (16384 - fy) * src[(size_t)t * sw + col]) >> 14;
            };
            // Blends the two columns after each was blended down its rows and shifted. Both shifts
            // drop bits, so working across first could change the lowest bit.
            ref[(size_t)i * ow + j] = (uint16_t)((v(r) * fx + v(l) * (16384 - fx)) >> 14);
        }
    }
    for (int threads : {1, 8}) {
        // Starts the library again with the new thread count. Both rounds are held against the
        // same reference, so they must also agree with each other.
        ASSERT_EQ(MP_UI_Init("", threads), 0);
        std::vector<uint16_t> out((size_t)ow * oh, 1);
        MP_MT_zoomWeightBufferInterpolate(src.data(), out.data(), 0, 0, 0, 0, ow, oh, ow, sw, sh, x0, y0, x1, y1);
        EXPECT_EQ(out, ref) << threads << " threads";
    }
}

} // namespace
