// Colour temperature, the round colour field, the style field, the kernel
// shape and the magnifier.
#include "views_fixture.h"

namespace {

using Widgets = ViewsTest;

TEST_F(Widgets, TemperatureGains)
{
    const struct {
        float kelvin, r, g, b;
    } cases[] = {
        {1000, 1.0f, 0.070f, 0.0f},
        {6500, 1.0f, 0.998f, 1.0f},
        {10000, 0.641f, 0.739f, 1.0f},
        {16500, 0.468f, 0.619f, 1.0f},
    };
    for (const auto &c : cases) {
        float r, g, b;
        MP_UI_GetRGBFromTemperatur(&r, &g, &b, c.kelvin);
        EXPECT_NEAR(r, c.r, 0.002f) << c.kelvin;
        EXPECT_NEAR(g, c.g, 0.002f) << c.kelvin;
        EXPECT_NEAR(b, c.b, 0.002f) << c.kelvin;
    }
    float g;
    MP_UI_GetRGBFromTemperatur(nullptr, &g, nullptr, 1000.0f); // null outputs are skipped
    EXPECT_NEAR(g, (67.45f / 255) * (67.45f / 255), 0.001f);
}

TEST_F(Widgets, TemperatureBarMarker)
{
    const int W = 100, H = 3;
    Bmp bmp(W * H);
    const float t = MP_UI_paintColorTemperatur(bmp.data(), W, H, W, 1000, 16500, 0.0f);
    EXPECT_FLOAT_EQ(t, 1000.0f);
    float g[3];
    MP_UI_GetRGBFromTemperatur(&g[0], &g[1], &g[2], 1000.0f);
    auto word = [](float r, float gg, float b) {
        return 0xFF000000u | (uint32_t)(int)(r * 255) << 16 | (uint32_t)(int)(gg * 255) << 8 | (uint32_t)(int)(b * 255);
    };
    EXPECT_EQ(bmp[0], word(1 - g[0], 1 - g[1], 1 - g[2]));
    float g1[3];
    MP_UI_GetRGBFromTemperatur(&g1[0], &g1[1], &g1[2], 1000.0f + 0.01f * 15500.0f);
    EXPECT_EQ(bmp[1], word((g1[0] + 0.3f) * 0.5f, (g1[1] + 0.3f) * 0.5f, (g1[2] + 0.3f) * 0.5f));
    EXPECT_EQ(bmp[2 * W + 1], bmp[1]); // every row alike
}

TEST_F(Widgets, RoundColourField)
{
    const struct {
        float x, y, r, g, b;
    } cases[] = {
        {0.5f, 0.5f, 1, 1, 1},          // centre: white
        {0.5f, 0.0f, 0, 0, 0},          // rim: black
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f}, // half way up: red hue
        {2.0f, 0.5f, 0, 0, 0},          // outside
    };
    for (const auto &c : cases) {
        float r, g, b;
        MP_UI_PostoRGB(&r, &g, &b, c.x, c.y);
        EXPECT_NEAR(r, c.r, 1e-6f);
        EXPECT_NEAR(g, c.g, 1e-6f);
        EXPECT_NEAR(b, c.b, 1e-6f);
    }
    float x, y;
    MP_UI_RGBtoPos(&x, &y, 1, 1, 1);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    // The start-up colour field comes from the same mapping: white centre.
    EXPECT_EQ(MP_pic_colorcicle[(40 * MP_COLORCIRCLE_SIZE + 40) * 3], 65535);
}

TEST_F(Widgets, StyleFieldCornerAndMarker)
{
    const int W = 60, H = 40;
    Bmp bmp(W * H);
    const int c = MP_UI_paintStyleColorSelect(bmp.data(), W, H, W, 0, 0.5f, 0.5f);
    EXPECT_EQ(bmp[0], 0xFF633535u);
    EXPECT_EQ(bmp[20 * W + 30], 0xFFE5E5E5u);
    EXPECT_EQ(bmp[17 * W + 30], 0xFF191919u);
    EXPECT_NE(c, 0x5F5F5F);
    EXPECT_EQ(MP_UI_paintStyleColorSelect(bmp.data(), W, H, W, 0, 1.5f, 0.5f), 0x5F5F5F);
    EXPECT_EQ(MP_UI_paintStyleColorSelect(nullptr, W, H, W, 0, 0.5f, 0.5f), 0x5F5F5F);
    float x = -1, y = -1;
    MP_UI_getStyleColorSelectPos(W, H, 0x633535, 0, &x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(Widgets, MagnifierShowsBlackBeyondANarrowPicture)
{
    const int W = 40, H = 20, PW = 10, PH = 30;
    Pic before = solid(PW, PH, 65535, 0, 0), after = solid(PW, PH, 0, 65535, 0);
    Bmp bmp(W * H);
    ASSERT_EQ(MP_UI_argb_paintRadarCompare(bmp.data(), W, H, W, PW, PH, 0.5f, 0.5f, before.data(), after.data(), 0, 0),
              0);
    EXPECT_EQ(bmp[5 * W + 3], 0xFFFF0000u);  // picture column 3, before
    EXPECT_EQ(bmp[5 * W + 15], 0xFF000000u); // beyond the picture's right edge
    EXPECT_EQ(bmp[5 * W + 30], 0xFF000000u);
    EXPECT_EQ(MP_UI_argb_paintRadarCompare(nullptr, W, H, W, PW, PH, 0.5f, 0.5f, before.data(), after.data(), 0, 0),
              -2);
}

TEST_F(Widgets, GoldenOutputs)
{
    Bmp temp(100 * 30), circle(24 * 24), greyc(24 * 24), style(48 * 32), kernel(33 * 21), clear(26 * 19),
        radar(26 * 19);
    MP_UI_paintColorTemperatur(temp.data(), 100, 30, 100, 1000, 16500, 0.37f);
    MP_UI_argb_paintColorCircle(circle.data(), 24, 24, 24);
    MP_UI_argb_paintColorCircleGreyscale(greyc.data(), 24, 24, 24, 0.299f, 0.587f, 0.114f);
    MP_UI_paintStyleColorSelect(style.data(), 48, 32, 48, 1, 0.3f, 0.6f);
    MP_UI_argb_paintSuperquadricKernel(kernel.data(), 33, 21, 33, 2.0f);
    MP_UI_argb_clearRadarCompare(clear.data(), 26, 19, 26);
    Pic a = pattern(60, 50), b = solid(60, 50, 9000, 30000, 60000);
    MP_UI_argb_paintRadarCompare(radar.data(), 26, 19, 26, 60, 50, 0.4f, 0.6f, a.data(), b.data(), 1, 1);
    const uint64_t got[7] = {fnv(temp), fnv(circle), fnv(greyc), fnv(style), fnv(kernel), fnv(clear), fnv(radar)};
    const uint64_t want[7] = {0x4d2d104da038b6a3ull, 0xc7edbe11d5f41152ull, 0xf34e7f9ef1e21f58ull,
                              0xe71f09e90aaf6724ull, 0xb557cc57fef04f8full, 0x92a5c85dd0dd65faull,
                              0x2ad1c8d7a97faf78ull};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(got[i], want[i]) << "output " << i << std::hex << " got 0x" << got[i];
}

} // namespace
