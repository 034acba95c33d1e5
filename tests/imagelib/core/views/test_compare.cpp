// Compare, luminance bar, crop, geometry, pixel grid and subtitle shadow.
#include "views_fixture.h"

#include <set>

namespace {

using Compare = ViewsTest;
const uint32_t kBg = 0xFF203040u;

// The compare view of a white first and a black second picture (colour on,
// no marking), the bitmap's words as 'F' (first), 'S' (second) or '.'.
std::vector<std::string> compareMap(int n, float x0, float y0, float x1, float y1)
{
    Pic white = solid(n, n, 65535, 65535, 65535), black = solid(n, n, 0, 0, 0);
    Bmp bmp((size_t)n * n);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(n, n, bmp.data(), n, n, white.data(), x0, y0, x1, y1, 0, 0, black.data(),
                                              0, 0, 0, 0, 1),
              1);
    std::vector<std::string> rows(n, std::string(n, '.'));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            rows[y][x] =
                bmp[(size_t)y * n + x] == 0xFFFFFFFFu ? 'F' : (bmp[(size_t)y * n + x] == 0xFF000000u ? 'S' : '.');
    return rows;
}

TEST_F(Compare, LetterboxFractions)
{
    float l, t, r, b;
    EXPECT_EQ(MP_UI_previewCompareViewCalcValues(200, 200, 100, 50, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(l, 0.0f);
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    MP_UI_previewGeometryViewCalcValues(200, 100, 50, 50, &l, &t, &r, &b);
    EXPECT_FLOAT_EQ(l, 0.25f);
    EXPECT_FLOAT_EQ(r, 0.75f);
}

TEST_F(Compare, PictureSizeZeroNeverDivides)
{
    float l = 9, t = 9, r = 9, b = 9;
    EXPECT_EQ(MP_UI_previewCompareViewCalcValues(200, 200, 100, 0, &l, &t, &r, &b), 1);
    EXPECT_EQ(r - l, 0.0f);
    MP_UI_previewGeometryViewCalcValues(200, 200, 0, 100, &l, &t, &r, &b);
    EXPECT_EQ(r - l, 0.0f);

    Pic pic = solid(4, 4, 65535, 0, 0);
    Bmp bmp(16 * 16, 0);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(16, 16, bmp.data(), 0, 4, pic.data(), 0.5f, 0, 0.5f, 1, 0, 0, pic.data(),
                                              0, 0, 0, 0, 1),
              1);
    EXPECT_EQ(bmp, Bmp(16 * 16, kBg));
    EXPECT_EQ(
        MP_UI_previewCropView(16, 16, bmp.data(), 4, 0, pic.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(16, 16, bmp.data(), 0, 0, pic.data(), 0.5f, nullptr, 0), 1);
    EXPECT_EQ(bmp, Bmp(16 * 16, kBg));
}

TEST_F(Compare, DividerCases)
{
    // Horizontal divider through the middle of a 101-row rectangle.
    auto h = compareMap(101, 0.3f, 0.5f, 0.8f, 0.5f);
    EXPECT_EQ(h[49], std::string(101, 'F'));
    EXPECT_EQ(h[50], "F" + std::string(100, 'S'));
    EXPECT_EQ(h[100], "F" + std::string(100, 'S'));

    // Vertical divider at the right edge and at the left edge.
    auto right = compareMap(20, 1.0f, 0.0f, 1.0f, 1.0f);
    for (const auto &row : right)
        EXPECT_EQ(row, std::string(20, 'F'));
    auto left = compareMap(20, 0.0f, 0.0f, 0.0f, 1.0f);
    for (const auto &row : left)
        EXPECT_EQ(row, "F" + std::string(19, 'S'));

    // A slanted divider given bottom point first is the same as top first,
    // and the split moves right going down.
    auto s1 = compareMap(40, 0.2f, 0.0f, 0.8f, 1.0f);
    auto s2 = compareMap(40, 0.8f, 1.0f, 0.2f, 0.0f);
    EXPECT_EQ(s1, s2);
    EXPECT_LT(s1[0].find('S'), s1[39].find('S'));
}

TEST_F(Compare, MarkingInsideRange)
{
    // Type 2 with lo 0.2, hi 0.4 marks quarter sums 13107..26214: a marked
    // pixel at view (0, 0) lies on the hatch and is inverted.
    const struct {
        unsigned short v;
        bool marked;
    } cases[] = {{13106, false}, {13107, true}, {26214, true}, {26215, false}};
    for (const auto &c : cases) {
        Pic pic = solid(1, 1, c.v, c.v, c.v);
        Bmp bmp(16);
        MP_UI_previewCompareViewLumMode(4, 4, bmp.data(), 1, 1, pic.data(), 1, 0, 1, 1, 0.2f, 0.4f, pic.data(), 0, 0, 0,
                                        2, 1);
        const uint32_t hi = c.v >> 8;
        EXPECT_EQ(bmp[0], c.marked ? grey(255 - hi) : grey(hi)) << c.v;
        EXPECT_EQ(bmp[1], grey(hi)) << c.v; // (1, 0) is off the hatch
    }

    // The bar marks levels 52..102 for the same handles: a marked column
    // shows its hatch colour somewhere, an unmarked one is plain.
    const int W = 256, H = 6;
    Bmp bar((size_t)W * H);
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(W, H, bar.data(), 2, 2, 0.2f, 0.4f), 1);
    for (int i = 0; i < W; ++i) {
        const int A = i * 255 / W;
        std::set<uint32_t> seen;
        for (int j = 0; j < H; ++j)
            seen.insert(bar[(size_t)j * W + i]);
        bool tick = false;
        for (int k = 1; k <= 10; ++k)
            tick |= i == k * W / 11;
        if (tick)
            continue;
        EXPECT_EQ(seen.size() > 1, A >= 52 && A <= 102) << "column " << i;
    }
}

TEST_F(Compare, BarTicks)
{
    const int W = 22, H = 6;
    Bmp bar((size_t)W * H);
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(W, H, bar.data(), 0, 2, 0, 0), 1);
    std::vector<int> ticks;
    for (int i = 0; i < W; ++i) {
        const int A = i * 255 / W;
        bool hasTick = false;
        for (int j = 0; j < H; ++j)
            hasTick |= bar[(size_t)j * W + i] == grey((uint32_t)((303 - A) >> 1));
        if (hasTick)
            ticks.push_back(i);
        else
            EXPECT_EQ(bar[i], grey((uint32_t)(63 + A / 4))) << i;
    }
    EXPECT_EQ(ticks, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
}

TEST_F(Compare, CropViewDimsOutsideTheCrop)
{
    Pic pic = solid(10, 10, 40000, 40000, 40000);
    float l, t, r, b;
    Bmp bmp(100);
    ASSERT_EQ(MP_UI_previewCropView(10, 10, bmp.data(), 10, 10, pic.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(r, 1.0f);
    ASSERT_EQ(
        MP_UI_previewCropView(10, 10, bmp.data(), 10, 10, pic.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
        1);
    const uint32_t keep = grey(40000 >> 8), dim = grey((((40000 >> 8) + 32) >> 1));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool edge = x == 0 || y == 0 || x == 9 || y == 9;
            EXPECT_EQ(bmp[(size_t)y * 10 + x], edge ? dim : keep) << x << "," << y;
        }
    float o[4] = {0, 0, 0, 0};
    EXPECT_EQ(MP_UI_previewCropView(10, 10, bmp.data(), 10, 10, nullptr, 0, 0, 1, 1, &o[0], &o[1], &o[2], &o[3]), 0);
    EXPECT_EQ(o[0], -1.0f);
    EXPECT_EQ(o[3], -1.0f);
}

TEST_F(Compare, GeometryViewCopiesAtMostOneRow)
{
    // The caller's count far exceeds a parameter row; only 256 values are read.
    std::vector<float> geo(MP_MAX_PARAMETERSETS, 0.0f);
    Pic pic = solid(8, 8, 51200, 51200, 51200);
    Bmp bmp(64);
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(8, 8, bmp.data(), 8, 8, pic.data(), 0.0f, geo.data(), 1 << 24), 1);
    // No active set: each channel (256 - 0) * v >> 17.
    EXPECT_EQ(bmp[9], grey(51200u * 256u >> 17));
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(8, 8, bmp.data(), 8, 8, pic.data(), 0.5f, nullptr, 0), 1);
    EXPECT_EQ(bmp[9], grey(51200u >> 8));

    MP_UI_SetIsCalculatingMode(1);
    Bmp untouched(64, 7);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(8, 8, untouched.data(), 8, 8, pic.data(), 0.5f, nullptr, 0), 0);
    EXPECT_EQ(untouched, Bmp(64, 7));
}

TEST_F(Compare, PixelGridFrames)
{
    const int n = 3, cell = 5, V = n * cell;
    Bmp cells(n * n, 0x00112233u), bmp((size_t)V * V);
    MP_UI_previewPixelGrid(V, V, n, n, cells.data(), bmp.data());
    auto at = [&](int x, int y) { return bmp[(size_t)y * V + x]; };
    EXPECT_EQ(at(7, 7), 0xFF112233u); // inside the centre cell
    EXPECT_EQ(at(5, 7), 0xFFFFFFFFu); // centre cell frame
    EXPECT_EQ(at(4, 7), 0xFF2E2E2Eu); // left cell's frame
    EXPECT_EQ(at(0, 7), 0xFFFFFFFFu); // outer border
    EXPECT_EQ(at(2, 2), 0xFF112233u);
}

TEST_F(Compare, SubtitleShadow)
{
    // Mask 21 x 21 at the picture origin; 30 text pixels in the 11 x 11
    // window of mask pixel (10, 10): rows 5..7, columns 5..14.
    const int M = 21;
    Pic mask((size_t)M * M * 3, 0);
    for (int y = 5; y <= 7; ++y)
        for (int x = 5; x <= 14; ++x)
            mask[((size_t)y * M + x) * 3] = 65535;
    Pic pic = solid(M, M, 1000, 2000, 40000);
    MP_UI_calcCropViewShadowedText(pic.data(), mask.data(), M, M, M, 5, 15, 5, 8, 0, M, 0, M);
    const unsigned short *p = &pic[((size_t)10 * M + 10) * 3];
    EXPECT_EQ(p[0], 192 * 1000 >> 8);
    EXPECT_EQ(p[2], 192 * 40000 >> 8);
    EXPECT_EQ(pic[((size_t)6 * M + 6) * 3], 1000);   // text itself
    EXPECT_EQ(pic[((size_t)20 * M + 20) * 3], 1000); // far from the text
}

TEST_F(Compare, GoldenOutputs)
{
    Pic a = pattern(30, 20), b = solid(30, 20, 20000, 30000, 40000);
    Bmp cmp(48 * 40), bar(40 * 8), crop(48 * 40), geo(48 * 40);
    MP_UI_SetHDRGammaValue(0.8f);
    MP_UI_previewCompareViewLumMode(48, 40, cmp.data(), 30, 20, a.data(), 0.2f, 0.1f, 0.7f, 0.9f, 0.3f, 0.6f, b.data(),
                                    1, 0, 0, 1, 0);
    MP_UI_previewCompareViewBarLumMode(40, 8, bar.data(), 1, 2, 0.3f, 0.7f);
    MP_UI_previewCropView(48, 40, crop.data(), 30, 20, a.data(), 0.1f, 0.2f, 0.8f, 0.7f, nullptr, nullptr, nullptr,
                          nullptr);
    MP_UI_previewGeometryViewGeometries(48, 40, geo.data(), 30, 20, a.data(), 0.0f, nullptr, 0);
    const uint64_t got[4] = {fnv(cmp), fnv(bar), fnv(crop), fnv(geo)};
    const uint64_t want[4] = {0x6fee88e88923f3afull, 0x71ad6b4fed8e6f58ull, 0x21cd70532f6d34b6ull,
                              0x46da9b8340acfbc3ull};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(got[i], want[i]) << "output " << i << std::hex << " got 0x" << got[i];
}

} // namespace
