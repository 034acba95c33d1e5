// Bilinear samplers: exact pixels at integer coordinates, edges, wrap-around,
// black border, 8-bit scaling, the curve table, and coordinates that are huge
// or not finite.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// About 1/65535: it maps the integer scale 0..65535 to 0..1. Expectations multiply the integer
// result by this same float, so most float members can be compared with EXPECT_EQ.
const float kInv = 1.5259022e-05f;

// W x H RGB48 picture; channel c of pixel (x, y) is value(x, y, c).
struct Pic16 {
    int W, H;
    std::vector<unsigned short> px;
    Pic16(int w, int h) : W(w), H(h), px((size_t)w * h * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    px[((size_t)y * w + x) * 3 + c] = value(x, y, c);
    }
    // The steps 100, 1000 and 9000 keep every pixel and channel of the pictures used here
    // distinct, so a wrong neighbour or a swapped channel shows. The largest value, at (4, 3)
    // channel 2, is 4000 + 27000 + 200 + 7 = 31207 and fits 16 bits.
    static unsigned short value(int x, int y, int c) { return (unsigned short)(1000 * x + 9000 * y + 100 * c + 7); }
    const unsigned short *data() const { return px.data(); }
};

// What one channel gives with weights wx, wy between columns a, b and rows c, d.
int blend(int wx, int wy, int tl, int tr, int bl, int br)
{
    // Weights have 14 fraction bits, so 16384 is 1.0. The columns are blended vertically first,
    // then horizontally, and each shift rounds down, so the order matters for exact comparison. A
    // pair of weights sums to 16384, which keeps the largest sum, 16384 * 65535, inside a 32-bit
    // int.
    const int l = (wy * bl + (16384 - wy) * tl) >> 14;
    const int r = (wy * br + (16384 - wy) * tr) >> 14;
    return (wx * r + (16384 - wx) * l) >> 14;
}

struct Rgb {
    int r, g, b;
};

// Runs the clamping integer sampler, which the tests below use as reference for the members that
// return other types.
Rgb toInt(const Pic16 &p, float x, float y)
{
    Rgb v{};
    MP_tex2D16intBilinearToInt(p.W, p.H, p.data(), &v.r, &v.g, &v.b, x, y);
    return v;
}

// Covers the last column and row too, where a right or lower neighbour does not exist: its weight
// is 0, so the result must still be the pixel itself.
TEST(Samplers, IntegerCoordinatesReturnThePixel)
{
    Pic16 p(5, 4);
    for (int y = 0; y < p.H; ++y) {
        for (int x = 0; x < p.W; ++x) {
            const float fx = (float)x, fy = (float)y;
            const Rgb v = toInt(p, fx, fy);
            EXPECT_EQ(v.r, Pic16::value(x, y, 0));
            EXPECT_EQ(v.b, Pic16::value(x, y, 2));
            unsigned short r, g, b;
            MP_tex2D16intBilinearToUShort(p.W, p.H, p.data(), &r, &g, &b, fx, fy);
            EXPECT_EQ(g, Pic16::value(x, y, 1));
            EXPECT_EQ(MP_tex2D16intBilinearGreenToInt(p.W, p.H, p.data(), fx, fy), Pic16::value(x, y, 1));
            const MP_float3 f = MP_tex2D16intBilinear(p.W, p.H, p.data(), fx, fy);
            EXPECT_EQ(f.x, (float)Pic16::value(x, y, 0) * kInv);
            EXPECT_EQ(MP_tex2D16intBilinearB(p.W, p.H, p.data(), fx, fy), (float)Pic16::value(x, y, 2) * kInv);
            // Seamless members agree inside the picture.
            int sr, sg, sb;
            // At x = 4 or y = 3 the wrapped neighbour is column or row 0, but with weight 0 it may
            // not change the result.
            MP_tex2D16intBilinearSeemlessToInt(p.W, p.H, p.data(), &sr, &sg, &sb, fx, fy);
            EXPECT_EQ(sr, v.r);
        }
    }
}

TEST(Samplers, InterpolatesInFixedPoint)
{
    Pic16 p(5, 4);
    // Both fractions are exact in binary, so the weights are exactly 0.25 * 16384 = 4096 and 0.5 *
    // 16384 = 8192.
    const float x = 1.25f, y = 2.5f;
    const Rgb v = toInt(p, x, y);
    const int wx = 4096, wy = 8192;
    // For channel 0 the left column gives (19007 + 28007) / 2 = 23507, the right one 24507, and
    // the result is (3 * 23507 + 24507) / 4 = 23757.
    for (int c = 0; c < 3; ++c) {
        const int want =
            blend(wx, wy, Pic16::value(1, 2, c), Pic16::value(2, 2, c), Pic16::value(1, 3, c), Pic16::value(2, 3, c));
        EXPECT_EQ((&v.r)[c], want) << c;
    }
    EXPECT_FLOAT_EQ(MP_tex2D16intBilinearR(p.W, p.H, p.data(), x, y), (float)v.r * kInv);
    const MP_float2 rg = MP_tex2D16intBilinearRG(p.W, p.H, p.data(), x, y);
    EXPECT_EQ(rg.y, (float)v.g * kInv);
    // The start values are different and not zero, so a member that overwrites instead of adding,
    // or mixes up its outputs, fails.
    int acc[3] = {5, 6, 7};
    MP_tex2D16intBilinearAddToInt(p.W, p.H, p.data(), &acc[0], &acc[1], &acc[2], x, y);
    EXPECT_EQ(acc[0], 5 + v.r);
    EXPECT_EQ(acc[2], 7 + v.b);
}

TEST(Samplers, ClampMembersReadTheEdge)
{
    Pic16 p(5, 4);
    // ex, ey name the edge pixel expected for x, y. Each coordinate is clamped on its own: 4.5 and
    // infinity give the last column 4, -100 gives column 0, and NaN gives index 0.
    const struct {
        float x, y;
        int ex, ey;
    } cases[] = {
        {-0.5f, 0.0f, 0, 0},    {0.0f, -3.2f, 0, 0},    {4.5f, 1.0f, 4, 1},
        {2.0f, 3.5f, 2, 3},     {-100.0f, 9.0f, 0, 3},  {1e30f, -1e30f, 4, 0},
        {INFINITY, 1.0f, 4, 1}, {-INFINITY, NAN, 0, 0}, {NAN, 2.0f, 0, 2},
    };
    for (const auto &c : cases) {
        const Rgb v = toInt(p, c.x, c.y);
        EXPECT_EQ(v.r, Pic16::value(c.ex, c.ey, 0)) << c.x << "," << c.y;
        EXPECT_EQ(v.b, Pic16::value(c.ex, c.ey, 2)) << c.x << "," << c.y;
    }
}

// In a uniform picture the two weights of a blend sum to 16384, so (16384 * 65535) >> 14 returns
// 65535 without loss at any fraction. The x values also go past both sides of the 4 pixel wide
// picture.
TEST(Samplers, FullScaleValues)
{
    std::vector<unsigned short> white(4 * 3 * 3, 65535);
    std::vector<unsigned char> white8(4 * 3 * 3, 255);
    for (float x : {0.0f, 0.3f, 2.7f, -1.0f, 3.99f}) {
        const MP_float3 f = MP_tex2D16intBilinear(4, 3, white.data(), x, 1.4f);
        EXPECT_EQ(f.x, 1.0f);
        EXPECT_EQ(MP_tex2D16intBilinearSeemlessG(4, 3, white.data(), x, 1.4f), 1.0f);
        // 8-bit samples are multiplied by 256, so white is 255 * 256 = 65280 and not 65535; as a
        // float that is 65280 / 65535 = 0.9961089.
        EXPECT_EQ(MP_tex2D8intBilinearGreenToInt(4, 3, white8.data(), x, 1.4f), 65280);
        EXPECT_EQ(MP_tex2D8intBilinearSeemlessGToInt(4, 3, white8.data(), x, 1.4f), 65280);
        EXPECT_FLOAT_EQ(MP_tex2D8intBilinear(4, 3, white8.data(), x, 1.4f).z, 0.9961089f);
    }
}

TEST(Samplers, EightBitBlend)
{
    // Two columns 0 and 200: half-way gives 100 on the 16-bit scale (x 256).
    const unsigned char pic[] = {0, 10, 20, 200, 110, 120};
    // Green is 10 and 110 in the two columns, so half-way is 60. The picture has one row, so the
    // lower neighbour must be clamped to row 0.
    EXPECT_EQ(MP_tex2D8intBilinearGreenToInt(2, 1, pic, 0.5f, 0.0f), 60 * 256);
    const MP_float2 rg = MP_tex2D8intBilinearRG(2, 1, pic, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(rg.x, 100 * 256 * kInv);
    // Wrap: x = 1.5 blends column 1 and column 0 equally as well.
    const MP_float2 rb = MP_tex2D8intBilinearSeemlessRB(2, 1, pic, 1.5f, 0.0f);
    EXPECT_FLOAT_EQ(rb.x, 100 * 256 * kInv);
    // The RB member returns blue in y: the mean of 20 and 120 is 70.
    EXPECT_FLOAT_EQ(rb.y, 70 * 256 * kInv);

    // uv starts at -1, a value no sample can give, so an untouched element can be told from a
    // written one.
    float rgb[3], uv[3] = {-1.0f, -1.0f, -1.0f};
    const unsigned char map2[] = {1, 2, 3, 5, 6, 7};
    // One coordinate reads both pictures. At x = 1 the colour comes from the second pixel of pic
    // and uv from the second pixel of map2.
    MP_tex2D8intBilinearSeemlessRGBUV(2, 1, pic, map2, rgb, uv, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(rgb[0], 200 * 256 * kInv);
    EXPECT_FLOAT_EQ(uv[0], 5 * 256 * kInv);
    EXPECT_FLOAT_EQ(uv[2], 7 * 256 * kInv);
    EXPECT_EQ(uv[1], -1.0f); // position 1 is not written
}

TEST(Samplers, WrapMembers)
{
    Pic16 p(4, 3);
    // x = -0.25: the last column with weight 0.25, the first with 0.75.
    int r, g, b;
    MP_tex2D16intBilinearSeemlessToInt(p.W, p.H, p.data(), &r, &g, &b, -0.25f, 0.0f);
    // Floor of -0.25 is -1, which wraps to column 3, and the fraction is 0.75, or 12288. With 3007
    // and 7 this gives (3007 + 3 * 7) / 4 = 757. The lower row has weight 0, so zeros stand in for
    // it.
    EXPECT_EQ(r, blend(12288, 0, Pic16::value(3, 0, 0), Pic16::value(0, 0, 0), 0, 0));
    // y = -0.25 likewise wraps to the last row.
    MP_tex2D16intBilinearSeemlessToInt(p.W, p.H, p.data(), &r, &g, &b, 1.0f, -0.25f);
    // The same in y: row 2 holds 19107 and row 0 holds 1107 in green, giving (19107 + 3 * 1107) /
    // 4 = 5607.
    EXPECT_EQ(g, blend(0, 12288, Pic16::value(1, 2, 1), 0, Pic16::value(1, 0, 1), 0));

    // Expects two coordinates a whole number of picture sizes apart to give identical floats. The
    // fractions used are exact in binary, so no tolerance is needed.
    auto same = [&](float x1, float y1, float x2, float y2) {
        const MP_float3 a = MP_tex2D16intBilinearSeemless(p.W, p.H, p.data(), x1, y1);
        const MP_float3 c = MP_tex2D16intBilinearSeemless(p.W, p.H, p.data(), x2, y2);
        EXPECT_EQ(a.x, c.x) << x1 << "," << y1 << " vs " << x2 << "," << y2;
        EXPECT_EQ(a.z, c.z);
    };
    same(4.5f, 1.0f, 0.5f, 1.0f);  // x = W + 0.5 equals 0.5
    same(3.5f, 1.0f, -0.5f, 1.0f); // right neighbour of the last column is column 0
    same(-4.0f, -3.0f, 0.0f, 0.0f);
    // 400 is 100 widths of 4, and 31.5 is 10 heights of 3 plus 1.5.
    same(400.25f, 31.5f, 0.25f, 1.5f);
    // -400.75 is -101 widths plus 3.25: the wrap has to round towards minus infinity, not towards
    // zero.
    same(-400.75f, 0.0f, 3.25f, 0.0f);
    // A distant coordinate costs no loop; its fraction is that of the float.
    same(4.0e6f + 1.5f, 0.0f, 1.5f, 0.0f);
}

// No particular pixel is demanded here for unusable coordinates, only that the read stays inside
// the picture and the result in range and finite.
TEST(Samplers, WrapMembersSurviveHugeAndNonFiniteCoordinates)
{
    Pic16 p(4, 3);
    const float bad[] = {NAN, INFINITY, -INFINITY, 3.4e38f, -3.4e38f, -1e-30f, -1e-8f};
    for (float x : bad) {
        for (float y : {0.0f, NAN, -3.4e38f}) {
            // -1 lies outside the valid range, so an output that is not written fails the check
            // below.
            int r = -1, g = -1, b = -1;
            MP_tex2D16intBilinearSeemlessToInt(p.W, p.H, p.data(), &r, &g, &b, x, y);
            EXPECT_GE(r, 0);
            EXPECT_LE(r, 65535);
            const MP_float3 f = MP_tex2D16intBilinearSeemless(p.W, p.H, p.data(), x, y);
            EXPECT_TRUE(std::isfinite(f.x));
            // Every pixel is 9, so any mix of pixels inside the picture gives 9 * 256; weights
            // that do not sum to 1.0 or a read elsewhere would show.
            std::vector<unsigned char> p8(4 * 3 * 3, 9);
            EXPECT_EQ(MP_tex2D8intBilinearSeemlessGToInt(4, 3, p8.data(), x, y), 9 * 256);
        }
    }
    // A tiny negative x rounds to W when W is added: that is column 0.
    int r, g, b;
    MP_tex2D16intBilinearSeemlessToInt(p.W, p.H, p.data(), &r, &g, &b, -1e-8f, 0.0f);
    EXPECT_EQ(r, Pic16::value(0, 0, 0));
}

// A point counts as inside only if its right and lower neighbours exist. For W = 4 and H = 3 this
// means 0 <= x < 3 and 0 <= y < 2, so even x = 3.0, exactly on the last column, is black.
TEST(Samplers, BlackBorder)
{
    Pic16 p(4, 3);
    const struct {
        float x, y;
        bool black;
    } cases[] = {
        {0.0f, 0.0f, false}, {2.9f, 1.9f, false},  {3.0f, 0.0f, true}, {0.0f, 2.0f, true},
        {-0.5f, 1.0f, true}, {1.0f, -0.01f, true}, {NAN, 1.0f, true},  {1.0f, INFINITY, true},
    };
    for (const auto &c : cases) {
        // The outputs start at 1, so black has to be written and not merely left alone.
        unsigned short r = 1, g = 1, b = 1;
        MP_tex2D16intBilinearToUShortBlackBorder(p.W, p.H, p.data(), &r, &g, &b, c.x, c.y);
        if (c.black) {
            EXPECT_EQ(r + g + b, 0) << c.x << "," << c.y;
        } else {
            unsigned short er, eg, eb;
            MP_tex2D16intBilinearToUShort(p.W, p.H, p.data(), &er, &eg, &eb, c.x, c.y);
            EXPECT_EQ(r, er);
            EXPECT_EQ(b, eb);
        }
    }
}

// Covers coordinates inside the picture and beyond its right and lower edge, plus NaN; negative
// ones are not part of this test.
TEST(Samplers, UpperEdgeMembers)
{
    Pic16 p(4, 3);
    const struct {
        float x, y;
        int ex, ey;
    } nearest[] = {
        {1.7f, 1.2f, 1, 1},
        {4.0f, 0.0f, 3, 0},
        {10.0f, 3.0f, 3, 2},
        {1e30f, NAN, 3, 0},
    };
    for (const auto &c : nearest) {
        int r, g, b;
        // This member takes the nearest lower pixel without blending: 1.7 gives column 1. 4.0 and
        // 10.0 are limited to column 3, and NaN becomes index 0.
        MP_ui64_tex2D16intToInt(p.W, p.H, p.data(), &r, &g, &b, c.x, c.y);
        EXPECT_EQ(r, Pic16::value(c.ex, c.ey, 0)) << c.x << "," << c.y;
    }
    int r, g, b;
    MP_ui64_tex2D16intBilinearToInt(p.W, p.H, p.data(), &r, &g, &b, 3.5f, 2.5f);
    EXPECT_EQ(r, Pic16::value(3, 2, 0)); // both neighbours are the last pixel
    MP_ui64_tex2D16intBilinearToInt(p.W, p.H, p.data(), &r, &g, &b, 1.5f, 0.0f);
    // Half-way between 1007 and 2007 is 1507.
    EXPECT_EQ(r, blend(8192, 0, Pic16::value(1, 0, 0), Pic16::value(2, 0, 0), 0, 0));
}

TEST(Samplers, MeanVariance)
{
    std::vector<unsigned short> grey(2 * 2 * 3, 32768);
    // The mean has to be built with 0.3333, not 1/3. The exact third would differ by about 5e-5,
    // whose square, 2.5e-9, exceeds the tolerance of 1e-12.
    const float mean = 3.0f * 32768.0f * kInv * 0.3333f;
    EXPECT_NEAR(MP_tex2D16intBilinearAddVar(2, 2, grey.data(), mean, 0.5f, 0.5f), 0.0f, 1e-12f);
    // The result is the squared distance from the given mean: 0.5 off gives 0.25.
    EXPECT_NEAR(MP_tex2D16intBilinearAddVar(2, 2, grey.data(), mean + 0.5f, 0.5f, 0.5f), 0.25f, 1e-6f);
}

class ZoomTable : public ::testing::Test {
protected:
    // The table is global and shared with the curve sampler, so the linear curve is put back after
    // each test.
    void TearDown() override { MP_UI_CalcZoomTable(1); }
};

TEST_F(ZoomTable, Curves)
{
    // Whatever its shape, a curve must map 0 to 0, reach full weight up to one unit of rounding,
    // and never fall.
    for (int type = 1; type <= 6; ++type) {
        MP_UI_CalcZoomTable(type);
        EXPECT_EQ(MP_izoomtable[0], 0) << "type " << type;
        EXPECT_GE(MP_izoomtable[65535], 16383) << "type " << type;
        for (int i = 1; i < MP_TABLE_ENTRIES; ++i)
            ASSERT_GE(MP_izoomtable[i], MP_izoomtable[i - 1]) << "type " << type << " entry " << i;
    }
    MP_UI_CalcZoomTable(1);
    EXPECT_EQ(MP_izoomtable[65535], 16384);
    // 32768 / 65535 * 16384 is 8192.125, and the conversion to int drops the fraction: 8192.
    EXPECT_EQ(MP_izoomtable[32768], (int)((32768.0f / 65535.0f) * 16384.0f));
    MP_UI_CalcZoomTable(2);
    EXPECT_GT(MP_izoomtable[40000], (int)((40000.0f / 65535.0f) * 16384.0f)); // steeper past half-way
    // Types outside 1 to 6 fill the table with zeros, probed here at both ends and in between.
    for (int type : {0, 7, -1}) {
        MP_UI_CalcZoomTable(type);
        EXPECT_EQ(MP_izoomtable[0] + MP_izoomtable[30000] + MP_izoomtable[65535], 0) << "type " << type;
    }
}

TEST_F(ZoomTable, CurveSampler)
{
    Pic16 p(5, 4);
    unsigned short out[3];
    // With an all-zero table every weight is 0, so the fractions 0.9 and 0.7 have no effect and
    // pixel (2, 1) is returned.
    MP_UI_CalcZoomTable(0); // nearest: the top-left neighbour
    MP_tex2D16intAlignToUShort(p.W, p.H, p.data(), out, 2.9f, 1.7f);
    EXPECT_EQ(out[0], Pic16::value(2, 1, 0));
    EXPECT_EQ(out[2], Pic16::value(2, 1, 2));

    MP_UI_CalcZoomTable(1); // linear: bilinear up to the rounding of the index
    for (float x : {0.0f, 0.3f, 1.77f, 3.5f, -2.0f, 7.0f}) {
        for (float y : {0.0f, 0.61f, 2.25f}) {
            unsigned short r, g, b;
            MP_tex2D16intBilinearToUShort(p.W, p.H, p.data(), &r, &g, &b, x, y);
            MP_tex2D16intAlignToUShort(p.W, p.H, p.data(), out, x, y);
            // The table index is rounded, so a weight may be slightly off. One unit of weight
            // moves the result by at most about 9000 / 16384 = 0.55 between rows; 8 leaves room
            // for that but not for a wrong neighbour.
            EXPECT_NEAR(out[0], r, 8) << x << "," << y;
            EXPECT_NEAR(out[2], b, 8) << x << "," << y;
        }
    }
    // NaN reads column 0 and 1e30 the last row, as in the clamping members.
    MP_tex2D16intAlignToUShort(p.W, p.H, p.data(), out, NAN, 1e30f);
    EXPECT_EQ(out[0], Pic16::value(0, 3, 0));
}

} // namespace
