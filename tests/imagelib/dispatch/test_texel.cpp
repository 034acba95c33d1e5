// Texel fetch, row resampling and the superquadric kernel window.
#include "MP_calc.h"
#include "dispatch/mp_texel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// W x H RGB48 picture whose pixel (x, y) is (1000x + y, 2000 + x, 3000 + y)
std::vector<unsigned short> gradient(int W, int H)
{
    std::vector<unsigned short> p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            unsigned short *o = &p[((size_t)y * W + x) * 3];
            o[0] = (unsigned short)(1000 * x + y);
            o[1] = (unsigned short)(2000 + x);
            o[2] = (unsigned short)(3000 + y);
        }
    return p;
}

std::vector<int> halfWidths(int h, float e)
{
    MP_Params p;
    std::memset(&p, 0x55, sizeof p); // stale window from an earlier call
    p.kernel_exponent = e;
    MP_setKernelSuperquadricTable(h, &p);
    std::vector<int> w(2 * MP_MAX_KERNEL_HEIGHT + 2);
    for (int i = 0; i < 2 * MP_MAX_KERNEL_HEIGHT + 1; ++i)
        w[i] = p.lx[i];
    w.back() = p.lx_max;
    return w;
}

int nonZero(const std::vector<int> &w)
{
    int n = 0;
    for (size_t i = 0; i + 1 < w.size(); ++i)
        n += w[i] != 0;
    return n;
}

} // namespace

TEST(KernelWindow, HalfWidthsPerRow)
{
    const std::vector<int> h0 = halfWidths(0, 4.0f);
    EXPECT_EQ(h0[500], 1);
    EXPECT_EQ(nonZero(h0), 1);
    EXPECT_EQ(h0.back(), 1);

    // circle: 3, 3, 3 (2.236 raised to the next odd width), 1
    const std::vector<int> h3 = halfWidths(3, 1.0f);
    const int want[4] = {3, 3, 3, 1};
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(h3[500 + i], want[i]) << i;
        EXPECT_EQ(h3[500 - i], want[i]) << i;
    }
    EXPECT_EQ(nonZero(h3), 7);
    EXPECT_EQ(h3.back(), 3);

    // beyond the table: all zero, lx_max 501
    const std::vector<int> big = halfWidths(501, 1.0f);
    EXPECT_EQ(nonZero(big), 0);
    EXPECT_EQ(big.back(), 501);

    // largest in-table window: every row used, widths odd and at most 501
    const std::vector<int> full = halfWidths(500, 4.0f);
    EXPECT_EQ(nonZero(full), 1001);
    EXPECT_EQ(full.back(), 501);
    for (int i = 0; i < 1001; ++i)
        ASSERT_EQ(full[i] % 2, 1) << i;

    EXPECT_EQ(halfWidths(-4, 1.0f).back(), 0);
}

TEST(KernelWindow, BadExponentGivesBoundedWidths)
{
    // the exponent is a library setting fed from options; out-of-range values
    // must not produce undefined conversions or windows wider than the kernel
    for (float e : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        const std::vector<int> w = halfWidths(40, e);
        for (int i = 0; i < 1001; ++i)
            ASSERT_TRUE(w[i] >= 0 && w[i] <= 41) << e << " " << i;
        EXPECT_LE(w.back(), 41) << e;
    }
}

TEST(TexelFetch, ClampedAndWrappedCoordinates)
{
    const int W = 5, H = 4;
    const std::vector<unsigned short> pic = gradient(W, H);
    int r, g, b;
    MP_tex2D16intToInt(W, H, pic.data(), &r, &g, &b, 2.9f, 1.2f);
    EXPECT_EQ(r, 2001);
    EXPECT_EQ(g, 2002);
    EXPECT_EQ(b, 3001);
    MP_tex2D16intToInt(W, H, pic.data(), &r, &g, &b, -3.7f, 99.0f);
    EXPECT_EQ(r, 3); // column 0, row 3
    EXPECT_EQ(MP_tex2D16intGreenToInt(W, H, pic.data(), 1e30f, 0.0f), 2000 + W - 1);

    const float inv = 1.0f / 65535.0f;
    struct {
        float x, y;
        int col, row;
    } cases[] = {
        {-1.0f, 0.0f, W - 1, 0},
        {(float)W, 0.0f, 0, 0},
        {2.0f, -1.0f, 2, H - 1},
        {-11.0f, 9.0f, W - 1, 1},
        {3.0f * W + 1.5f, 0.0f, 1, 0},
        {1e30f, 0.0f, -1, 0},
        {-1e30f, 2.0f, -1, 2},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, 0, 1},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const MP_float3 v = MP_tex2D16intSeemless(W, H, pic.data(), c.x, c.y);
        const int col = (int)std::lround(v.y / inv) - 2000;
        const int row = (int)std::lround(v.z / inv) - 3000;
        ASSERT_TRUE(col >= 0 && col < W && row >= 0 && row < H);
        if (c.col >= 0) {
            EXPECT_EQ(col, c.col);
        }
        EXPECT_EQ(row, c.row);
    }

    const unsigned char rgb8[6] = {1, 2, 3, 250, 251, 252};
    MP_tex2D8intToInt(2, 1, rgb8, &r, &g, &b, 7.0f, 0.0f);
    EXPECT_EQ(r, 250 * 256);
    EXPECT_EQ(b, 252 * 256);

    const MP_float3 c = MP_tex2D16intClip(-5, 2, W, H, pic.data());
    EXPECT_NEAR(c.z, 3002.0f / 65535.0f, 1e-7f);
    const float mean = (2.0f + 2000.0f + 3002.0f) / 65535.0f * 0.3333f;
    EXPECT_NEAR(MP_tex2D16intClipAddVar(-5, 2, W, H, mean - 0.1f, pic.data()), 0.01f, 1e-6f);
}

TEST(TexelFetch, RowResamplingAveragesNeighbours)
{
    MP_UI_CalcZoomTable(1); // linear weights
    const int W = 6, H = 3;
    const std::vector<unsigned short> pic = gradient(W, H);
    std::vector<unsigned short> row((size_t)W * 3, 7);
    MP_line2D16intAlignToUShort(W, H, pic.data(), row.data(), 0.5f, 1.0f, 1.0f);
    for (int i = 0; i < W - 1; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(row[i * 3 + 0], (1000 * i + 1000 * (i + 1)) / 2 + 1, 1);
        EXPECT_NEAR(row[i * 3 + 1], 2000 + i + 0.5, 1);
    }
    // the last pixel mixes the edge column with itself
    EXPECT_NEAR(row[(W - 1) * 3 + 0], 1000 * (W - 1) + 1, 1);

    // the clip form keeps pixels whose source column is outside the picture
    std::vector<unsigned short> clip((size_t)W * 3, 7);
    MP_lineclip2D16intAlignToUShort(W, H, pic.data(), clip.data(), -2.5f, 1.0f, 0.0f);
    EXPECT_EQ(clip[0], 7);               // x = -2.5
    EXPECT_EQ(clip[3], 7);               // x = -1.5
    EXPECT_NE(clip[6], 7);               // x = -0.5 truncates to 0: inside
    EXPECT_NEAR(clip[9 + 1], 2000.5, 1); // x = 0.5

    // huge or non-finite coordinates neither hang nor read outside
    MP_line2D16intAlignToUShort(W, H, pic.data(), row.data(), std::numeric_limits<float>::quiet_NaN(), 1e30f,
                                -std::numeric_limits<float>::infinity());
    MP_lineclip2D16intAlignToUShort(W, H, pic.data(), clip.data(), 1e30f, -1e30f, 1e30f);
}
