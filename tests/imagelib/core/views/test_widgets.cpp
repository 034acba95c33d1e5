// Colour temperature, the round colour field, the style field, the kernel
// shape and the magnifier.
#include "views_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using Widgets = ViewsTest;

// ---- plain references written from the painters' formulas, in double
// precision. The library works in single precision, so a channel that lands
// next to a whole number before it is truncated to a byte may come out one
// step apart; the comparisons allow that step and nothing more.

int byteOf(double v) { return (int)std::min(255.0, std::max(0.0, v * 255.0)); }

// Colour of the round field at (x, y): white centre, black rim, HSV hue from
// the angle with red at the top.
void fieldColour(double x, double y, double rgb[3])
{
    // Positions 0..1 become -1..1 around the centre, so the unit circle touches all four sides of
    // the field.
    const double dx = 2.0 * (x - 0.5), dy = 2.0 * (y - 0.5), r = std::sqrt(dx * dx + dy * dy);
    if (r > 1.0) {
        rgb[0] = rgb[1] = rgb[2] = 0.0;
        return;
    }
    // The centre has no angle. The general path would give white too, since S = 0 and V = 1 make
    // every table entry 1.
    if (r == 0.0) {
        rgb[0] = rgb[1] = rgb[2] = 1.0;
        return;
    }
    // The top has atan2 = -90 degrees, so adding 90 puts hue 0, red, there. The sum runs from -90
    // to 270, hence the first wrap; a tiny negative hue plus 360 can round to 360 itself, hence
    // the second.
    double H = std::atan2(dy, dx) * 180.0 / M_PI + 90.0;
    if (H < 0.0)
        H += 360.0;
    if (H >= 360.0)
        H -= 360.0;
    // Saturation rises and brightness falls with the radius. Half way up, r = 0.5 and H = 0 give V
    // = 0.5 and t = p = 0.25, so the colour is (0.5, 0.25, 0.25).
    const double S = r, V = 1.0 - r;
    const int i = std::min(5, (int)std::floor(H / 60.0));
    const double f = H / 60.0 - i, p = V * (1 - S), q = V * (1 - S * f), t = V * (1 - S * (1 - f));
    // One row for each 60 degree sector of the hue; the limit of 5 on i keeps the index inside the
    // table.
    const double table[6][3] = {{V, t, p}, {q, V, p}, {p, V, t}, {p, q, V}, {t, p, V}, {V, p, q}};
    for (int c = 0; c < 3; ++c)
        rgb[c] = table[i][c];
}

// Temperature gains: red, green and blue from T^-1.5 and ln T, clamped to
// 0..255, over 255, squared.
void temperatureGains(double T, double g[3])
{
    const double P = std::pow(T, -1.5), L = std::log(T);
    // Green changes formula above 6500. At 10000, P is 1e-6, so green is 35.2 + 184 = 219.2, and
    // (219.2 / 255) squared is about 0.739.
    const double v[3] = {5.61e7 * P + 148.0, T > 6500.0 ? 3.52e7 * P + 184.0 : 100.04 * L - 623.6, 194.18 * L - 1448.6};
    for (int c = 0; c < 3; ++c) {
        const double k = std::min(255.0, std::max(0.0, v[c])) / 255.0;
        g[c] = k * k;
    }
}

// Each channel of the two words at most `step` apart, alpha 255 in both.
void expectWordNear(uint32_t got, int r, int g, int b, int step, const std::string &what)
{
    // Alpha is a constant and must match exactly; the step applies to the three colour channels
    // only.
    EXPECT_EQ(got >> 24, 0xFFu) << what;
    EXPECT_LE(std::abs((int)(got >> 16 & 255) - r), step) << what << " red";
    EXPECT_LE(std::abs((int)(got >> 8 & 255) - g), step) << what << " green";
    EXPECT_LE(std::abs((int)(got & 255) - b), step) << what << " blue";
}

TEST_F(Widgets, ColourFieldsFollowTheirFormulas)
{
    // The pitch exceeds the width, which leaves four guard columns in each row to show writes past
    // the width. Both sizes are odd, so no pixel falls exactly on the centre and the white special
    // case is not reached here.
    const int W = 37, H = 29, pitch = 41;
    const uint32_t untouched = 0x12345678u;
    Bmp circle(pitch * H, untouched), grey(pitch * H, untouched);
    ASSERT_EQ(MP_UI_argb_paintColorCircle(circle.data(), W, H, pitch), 0);
    const double wr = 0.299, wg = 0.587, wb = 0.114;
    ASSERT_EQ(MP_UI_argb_paintColorCircleGreyscale(grey.data(), W, H, pitch, (float)wr, (float)wg, (float)wb), 0);
    for (int i = 0; i < H; ++i)
        for (int j = 0; j < pitch; ++j) {
            const std::string at = std::to_string(j) + "," + std::to_string(i);
            if (j >= W) { // beyond the width, inside the pitch
                EXPECT_EQ(circle[i * pitch + j], untouched) << at;
                EXPECT_EQ(grey[i * pitch + j], untouched) << at;
                continue;
            }
            double c[3];
            // A pixel is sampled at its top left corner, j / W, and not at its middle; adding half
            // a pixel would shift the whole field.
            fieldColour((double)j / W, (double)i / H, c);
            expectWordNear(circle[i * pitch + j], byteOf(c[0]), byteOf(c[1]), byteOf(c[2]), 1, "colour " + at);
            // The grey is weighted from the exact channels. Starting from their truncated bytes
            // would add a second loss and could exceed the allowed step.
            const int gv = byteOf(wr * c[0] + wg * c[1] + wb * c[2]);
            expectWordNear(grey[i * pitch + j], gv, gv, gv, 1, "grey " + at);
        }
}

TEST_F(Widgets, TemperatureBarFollowsItsFormulas)
{
    const int W = 100, H = 4, pitch = 103;
    const float marker = 0.37f;
    Bmp bar(pitch * H, 0x12345678u);
    MP_UI_paintColorTemperatur(bar.data(), W, H, pitch, 1000, 16500, marker);
    // 100 * 0.37 puts the marker in column 37. That column is inverted, columns 35 and 36 are
    // mixed evenly with 0.7, and columns 38 and 39 with 0.3.
    const int m = std::min(W - 1, (int)(W * marker));
    for (int i = 0; i < W; ++i) {
        double g[3];
        // Each column is 155 degrees further on, so the last one shows 1000 + 99 * 155 = 16345 and
        // the upper limit itself is not reached.
        temperatureGains(1000.0 + (double)i / W * 15500.0, g);
        for (double &v : g)
            v = i == m                       ? 1.0 - v
                : (i == m - 2 || i == m - 1) ? (v + 0.7) * 0.5
                : (i == m + 1 || i == m + 2) ? (v + 0.3) * 0.5
                                             : v;
        for (int j = 0; j < H; ++j)
            expectWordNear(bar[j * pitch + i], byteOf(g[0]), byteOf(g[1]), byteOf(g[2]), 1,
                           std::to_string(i) + "," + std::to_string(j));
    }
    for (int j = 0; j < H; ++j)
        for (int i = W; i < pitch; ++i)
            EXPECT_EQ(bar[j * pitch + i], 0x12345678u);
}

TEST_F(Widgets, SuperquadricKernelFollowsItsFormula)
{
    for (float e : {0.5f, 1.0f, 2.0f, 5.0f}) {
        const int W = 33, H = 21, pitch = 35;
        Bmp bmp(pitch * H, 0x12345678u);
        ASSERT_EQ(MP_UI_argb_paintSuperquadricKernel(bmp.data(), W, H, pitch, e), 0);
        for (int i = 0; i < H; ++i) {
            // The row's distance from the middle, 0 to 1, sets the half-width c. For exponent 2 it
            // shrinks linearly to a diamond: in row 10, d = 0.5 / 10.5 and c is about 15.7, so
            // columns 1 to 30 are inside. Exponent 1 gives an ellipse.
            const double hh = H / 2.0, d = std::min(1.0, std::fabs(i - hh) / hh);
            // The base is kept at 0 or above, because pow of a negative number with a fractional
            // exponent is NaN.
            const double c = 0.5 * W * std::pow(std::max(0.0, 1.0 - std::pow(d, 2.0 / e)), e / 2.0);
            // A half-width within a hair of a whole number may truncate either way.
            const bool edgy = std::fabs(c - std::round(c)) < 1e-4;
            for (int j = 0; j < pitch; ++j) {
                uint32_t want = 0xFF2E2E2Eu;
                if (j >= W)
                    want = 0x12345678u;
                else if ((j >= W / 2 - (int)c && j < W / 2 + (int)c) || j == W >> 1 || (i == H >> 1 && j <= W - 2))
                    want = 0xFFFFFFFFu;
                // These are the four columns that change colour if c comes out one higher or
                // lower. Only they are excused, and only in rows where c is nearly whole; all
                // other pixels must match.
                const bool rim =
                    j == W / 2 - (int)c - 1 || j == W / 2 - (int)c || j == W / 2 + (int)c - 1 || j == W / 2 + (int)c;
                if (!(edgy && rim)) {
                    EXPECT_EQ(bmp[i * pitch + j], want) << "exponent " << e << " at " << j << "," << i;
                }
            }
        }
    }
}

// The 48-bit shape: the inside of each row white, nothing else touched.
TEST_F(Widgets, SixteenBitSuperquadricKernelFollowsItsFormula)
{
    for (float e : {0.5f, 2.0f, 5.0f}) {
        const int W = 33, H = 21, pitch = 35;
        // The fill of 7 differs from both black and white, so a painter that cleared the
        // background or wrote into the padding would be noticed.
        Pic bmp((size_t)pitch * H * 3, 7);
        ASSERT_EQ(MP_UI_paintSuperquadricKernel(bmp.data(), W, H, pitch, e), 0);
        for (int i = 0; i < H; ++i) {
            const double hh = H / 2.0, d = std::min(1.0, std::fabs(i - hh) / hh);
            const double c = 0.5 * W * std::pow(std::max(0.0, 1.0 - std::pow(d, 2.0 / e)), e / 2.0);
            const bool edgy = std::fabs(c - std::round(c)) < 1e-4;
            for (int j = 0; j < pitch; ++j) {
                // Unlike the ARGB version there are no axis lines, so the shape alone decides
                // which pixels are white.
                const bool inside = j < W && j >= W / 2 - (int)c && j < W / 2 + (int)c;
                const bool rim =
                    j == W / 2 - (int)c - 1 || j == W / 2 - (int)c || j == W / 2 + (int)c - 1 || j == W / 2 + (int)c;
                if (edgy && rim)
                    continue;
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(bmp[((size_t)i * pitch + j) * 3 + k], inside ? 65535 : 7)
                        << "exponent " << e << " at " << j << "," << i;
            }
        }
    }
    Pic bmp(33 * 21 * 3, 7);
    MP_UI_paintSuperquadricKernel(bmp.data(), 33, 21, 33, 1.3f);
    EXPECT_EQ(fnv(bmp), 0xfa60a48008bbf8ecull) << std::hex << fnv(bmp);
    Pic untouched(12, 7);
    // An empty or negative size counts as success and must write nothing, while a null bitmap is
    // an error.
    EXPECT_EQ(MP_UI_paintSuperquadricKernel(untouched.data(), 0, 4, 1, 2.0f), 0);
    EXPECT_EQ(MP_UI_paintSuperquadricKernel(untouched.data(), 4, -1, 4, 2.0f), 0);
    EXPECT_EQ(untouched, Pic(12, 7));
    EXPECT_EQ(MP_UI_paintSuperquadricKernel(nullptr, 4, 1, 4, 2.0f), -2);
}

TEST_F(Widgets, TemperatureGains)
{
    // The rows cover both ends of the bar, the last temperature of the first green formula, and
    // one above it.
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
    // At 1000 the logarithm is about 6.908, so green is 100.04 * 6.908 - 623.6 = 67.45 before it
    // is divided by 255 and squared.
    EXPECT_NEAR(g, (67.45f / 255) * (67.45f / 255), 0.001f);
}

TEST_F(Widgets, TemperatureBarMarker)
{
    const int W = 100, H = 3;
    Bmp bmp(W * H);
    // The return value is the temperature under the marker, so position 0 gives the lower limit.
    // The two columns left of the marker do not exist in this case.
    const float t = MP_UI_paintColorTemperatur(bmp.data(), W, H, W, 1000, 16500, 0.0f);
    EXPECT_FLOAT_EQ(t, 1000.0f);
    float g[3];
    MP_UI_GetRGBFromTemperatur(&g[0], &g[1], &g[2], 1000.0f);
    // Packs the gains by truncation, as the painter does. Both sides start from the library's own
    // single precision gains, so an exact comparison is possible here.
    auto word = [](float r, float gg, float b) {
        return 0xFF000000u | (uint32_t)(int)(r * 255) << 16 | (uint32_t)(int)(gg * 255) << 8 | (uint32_t)(int)(b * 255);
    };
    EXPECT_EQ(bmp[0], word(1 - g[0], 1 - g[1], 1 - g[2]));
    float g1[3];
    // Column 1 of 100 lies one hundredth of the way along the range, at 1155, and is the first
    // column right of the marker.
    MP_UI_GetRGBFromTemperatur(&g1[0], &g1[1], &g1[2], 1000.0f + 0.01f * 15500.0f);
    EXPECT_EQ(bmp[1], word((g1[0] + 0.3f) * 0.5f, (g1[1] + 0.3f) * 0.5f, (g1[2] + 0.3f) * 0.5f));
    EXPECT_EQ(bmp[2 * W + 1], bmp[1]); // every row alike
}

TEST_F(Widgets, RoundColourField)
{
    const struct {
        float x, y, r, g, b;
    } cases[] = {
        {0.5f, 0.5f, 1, 1, 1},             // centre: white
        {0.5f, 0.0f, 0, 0, 0},             // rim: black
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f}, // half way up: red hue
        {2.0f, 0.5f, 0, 0, 0},             // outside
    };
    for (const auto &c : cases) {
        float r, g, b;
        MP_UI_PostoRGB(&r, &g, &b, c.x, c.y);
        EXPECT_NEAR(r, c.r, 1e-6f);
        EXPECT_NEAR(g, c.g, 1e-6f);
        EXPECT_NEAR(b, c.b, 1e-6f);
    }
    float x, y;
    // White has no hue, yet it must map back to the exact centre, so this comparison allows no
    // tolerance.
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
    // The marker at (0.5, 0.5) is centred on pixel (30, 20). It is light in the middle and dark
    // three rows above.
    EXPECT_EQ(bmp[20 * W + 30], 0xFFE5E5E5u);
    EXPECT_EQ(bmp[17 * W + 30], 0xFF191919u);
    EXPECT_NE(c, 0x5F5F5F);
    // 0x5F5F5F is the answer when no colour can be picked, either because the position is outside
    // the field or because there is no bitmap. The check before this one makes sure a valid
    // position gives something else.
    EXPECT_EQ(MP_UI_paintStyleColorSelect(bmp.data(), W, H, W, 0, 1.5f, 0.5f), 0x5F5F5F);
    EXPECT_EQ(MP_UI_paintStyleColorSelect(nullptr, W, H, W, 0, 0.5f, 0.5f), 0x5F5F5F);
    // Starting at -1 shows that both outputs are really written. The colour looked up is the one
    // found in the corner pixel above, without its alpha.
    float x = -1, y = -1;
    MP_UI_getStyleColorSelectPos(W, H, 0x633535, 0, &x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(Widgets, MagnifierShowsBlackBeyondANarrowPicture)
{
    // The picture is narrower than the view, 10 columns against 40, so columns 15 and 30 have no
    // picture behind them. Reading on regardless would run into the next picture row and show a
    // colour instead of black.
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
    // Here each pitch equals its width, so the hashes cover painted pixels only; padding is
    // checked by the formula tests above.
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
