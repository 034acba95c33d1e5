// Image statistics: means, extremes, percentiles, adaptive weights, border
// colour and the histogram picture, with the small-picture guards.
#include "MP_calc.h"
#include "stats_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace statsfix;

TEST(Stats, SingleGreyPictureMeansAndExtremes)
{
    LumWeights lw(0.2125f, 0.7154f, 0.0721f);
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    for (unsigned short v : {0, 1000, 32768, 65535}) {
        const Pic p = constant(37, 23, v, v, v);
        const float want = std::fmin(1.0f, v / 65535.0f * (r + g + b));
        EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(p.data(), 37, 23), want, 2e-5) << v;
        EXPECT_NEAR(MP_MT_GetAverageLuminanceFull(p.data(), 37, 23), want, 2e-5) << v;
        float mn = -1, mx = -1;
        MP_UI_GetMinMaxLuminance(p.data(), 37, 23, &mn, &mx);
        EXPECT_FLOAT_EQ(mn, mx) << v;
        EXPECT_NEAR(mn, want, 1e-3) << v;
    }
    float mn = 0, mx = 1;
    MP_UI_GetMinMaxLuminance(nullptr, 10, 10, &mn, &mx);
    EXPECT_NEAR(mn, 2.0000305f, 1e-6);
    EXPECT_EQ(mx, 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminanceFull(nullptr, 10, 10), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFull(nullptr, 10, 10), 0.0f);
}

// The threaded mean adds per-band sums in band order: the same value for any
// thread count, equal to the single-threaded mean up to float rounding.
TEST(Stats, ThreadedMeanMatchesSingleThreaded)
{
    Rng rng(7);
    const int W = 61, H = 45;
    Pic p((size_t)W * H * 3);
    for (auto &v : p)
        v = (unsigned short)(rng.next() & 0xffff);
    const float single = MP_UI_GetAverageLuminanceFull(p.data(), W, H);
    for (int threads : {1, 3, 8, 64}) {
        ThreadCount tc(threads);
        EXPECT_NEAR(MP_MT_GetAverageLuminanceFull(p.data(), W, H), single, 1e-5) << threads;
    }
}

TEST(Stats, QuickMeanDividesByWholeGroupsAndGuardsSmallSides)
{
    LumWeights lw(0.3333f, 0.3334f, 0.3333f);
    const Pic p = constant(6, 6, 32768, 32768, 32768);
    // 2 x 2 pixels visited, divided by 1 x 1: clamped to 1.
    EXPECT_EQ(MP_UI_GetAverageLuminance(p.data(), 6, 6), 1.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(nullptr, 6, 6), 0.0f);
    // A side under 4 pixels has no whole group: the mean of the visited
    // samples, never an infinity or NaN from a zero divisor.
    for (int side : {1, 2, 3}) {
        const Pic q = constant(side, 9, 32768, 32768, 32768);
        const float m = MP_UI_GetAverageLuminance(q.data(), (float)side, 9.0f);
        EXPECT_TRUE(std::isfinite(m)) << side;
        EXPECT_NEAR(m, 0.5f, 0.01f) << side;
        const float t = MP_UI_GetAverageLuminance(q.data(), 9.0f > side ? (float)side : 9.0f, (float)side);
        EXPECT_TRUE(std::isfinite(t)) << side;
    }
    EXPECT_EQ(MP_UI_GetAverageLuminance(p.data(), 0.0f, 6.0f), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(p.data(), NAN, 6.0f), 0.0f);
}

TEST(Stats, PercentilesOfBlackWhiteAndRamp)
{
    LumWeights lw(0.3333f, 0.3334f, 0.3333f);
    float a, b, c;
    const Pic black = constant(20, 10, 0, 0, 0);
    MP_UI_CalcHistogramPercentil(black.data(), 20, 10, &a, &b, &c, 0.05f, 0.5f, 0.95f, 1);
    // A percentile in bin 0 reads as the next bin (0 marks "not found").
    EXPECT_FLOAT_EQ(a, 1.0f / 16384);
    EXPECT_FLOAT_EQ(b, 1.0f / 16384);
    EXPECT_FLOAT_EQ(c, 1.0f / 16384);
    const Pic white = constant(20, 10, 65535, 65535, 65535);
    MP_UI_CalcHistogramPercentil(white.data(), 20, 10, &a, &b, &c, 0.05f, 0.5f, 0.95f, 1);
    EXPECT_FLOAT_EQ(a, 16381.0f / 16384);
    EXPECT_FLOAT_EQ(c, 16381.0f / 16384);

    // 100 columns of a horizontal ramp 0..99 x 655: thresholds trunc(q N).
    const Pic ramp = grey(100, 4, [](int x, int) { return x * 655; });
    MP_UI_CalcHistogramPercentil(ramp.data(), 100, 4, &a, &b, &c, 0.25f, 0.5f, 0.75f, 1);
    EXPECT_NEAR(a, 24 * 655 / 65536.0f, 2.0f / 16384);
    EXPECT_NEAR(b, 49 * 655 / 65536.0f, 2.0f / 16384);
    EXPECT_NEAR(c, 74 * 655 / 65536.0f, 2.0f / 16384);
    // Null outputs are skipped; a step of 0 or less acts as 1 and returns.
    float a1;
    MP_UI_CalcHistogramPercentil(ramp.data(), 100, 4, &a1, nullptr, nullptr, 0.25f, 0.5f, 0.75f, 0);
    EXPECT_FLOAT_EQ(a1, a);
    MP_UI_CalcHistogramPercentil(ramp.data(), 100, 4, &a1, nullptr, nullptr, 0.25f, 0.5f, 0.75f, -3);
    EXPECT_FLOAT_EQ(a1, a);
}

TEST(Stats, AdaptiveLuminanceWeights)
{
    LumWeights lw(0.2125f, 0.7154f, 0.0721f);
    float r, g, b;
    struct Case {
        unsigned short R, G, B;
        float wr, wg, wb;
    } cases[] = {
        {0, 0, 0, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f},             // every mid-tone weight 0
        {65535, 65535, 65535, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, // likewise
        {32768, 32768, 32768, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, // spreading keeps them equal
        {52428, 6553, 6553, 0.8f, 0.1f, 0.1f},               // red dominant: no spreading round
    };
    for (int mt : {0, 1})
        for (const Case &c : cases) {
            const Pic p = constant(33, 17, c.R, c.G, c.B);
            MP_UI_SetLuminanceRGBFromBuffer(p.data(), 33, 17, mt);
            MP_UI_GetLuminanzConvRGB(&r, &g, &b);
            EXPECT_NEAR(r, c.wr, 1e-3) << c.R << " mt " << mt;
            EXPECT_NEAR(g, c.wg, 1e-3) << c.G << " mt " << mt;
            EXPECT_NEAR(b, c.wb, 1e-3) << c.B << " mt " << mt;
        }
    // Spreading pushes a mildly tinted picture's weights apart.
    const Pic tint = constant(16, 16, 30000, 25000, 20000);
    MP_UI_SetLuminanceRGBFromBuffer(tint.data(), 16, 16, 1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_GT(r, 30000.0f / 75000.0f);
    EXPECT_LT(b, 20000.0f / 75000.0f);
    MP_UI_SetLuminanceRGBFromBuffer(nullptr, 16, 16, 1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, 1 / 3.0f, 1e-6);
}

namespace {
std::vector<unsigned int> framedArgb(int W, int H, int ring, unsigned int edge, unsigned int inner)
{
    std::vector<unsigned int> a((size_t)W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool e = x < ring || y < ring || x >= W - ring || y >= H - ring;
            a[(size_t)y * W + x] = e ? edge : inner;
        }
    return a;
}
} // namespace

TEST(Stats, BorderColourOfBandsAndOfSmallPictures)
{
    unsigned char r = 1, g = 1, b = 1;
    // 100 x 50: 2 rows and 4 columns a side lie in the 4-pixel frame.
    auto big = framedArgb(100, 50, 4, 0xFF102030u, 0xFFF0F0F0u);
    MP_UI_GetBorderColorFromBuffer(100, 50, big.data(), &r, &g, &b);
    EXPECT_EQ(r, 0x10);
    EXPECT_EQ(g, 0x20);
    EXPECT_EQ(b, 0x30);
    // Under 25 pixels a side no band exists; the outermost ring is measured
    // instead of dividing by a count of 0.
    for (int side : {1, 2, 5, 20, 24}) {
        auto small = framedArgb(side, side, 1, 0xFF804020u, 0xFF000000u);
        r = g = b = 0;
        MP_UI_GetBorderColorFromBuffer(side, side, small.data(), &r, &g, &b);
        EXPECT_EQ(r, 0x80) << side;
        EXPECT_EQ(g, 0x40) << side;
        EXPECT_EQ(b, 0x20) << side;
    }
    r = g = b = 9;
    MP_UI_GetBorderColorFromBuffer(20, 20, nullptr, &r, &g, &b);
    EXPECT_EQ(r, 0);
    MP_UI_GetBorderColorFromBuffer(100, 50, big.data(), nullptr, nullptr, nullptr);
}

namespace {
// ARGB canvas with a guard frame around the histogram area: nothing outside
// the area may change.
struct Canvas {
    int pitch, W, H;
    std::vector<unsigned int> px;
    Canvas(int w, int h) : pitch(w + 8), W(w), H(h), px((size_t)(w + 8) * (h + 8), 0xABCDEF01u) {}
    unsigned int *area() { return px.data() + 4 * pitch + 4; }
    unsigned int at(int x, int y) const { return px[(size_t)(y + 4) * pitch + x + 4]; }
    bool guardIntact() const
    {
        for (int y = 0; y < H + 8; ++y)
            for (int x = 0; x < pitch; ++x) {
                const bool inside = x >= 4 && x < 4 + W && y >= 4 && y < 4 + H;
                if (!inside && px[(size_t)y * pitch + x] != 0xABCDEF01u)
                    return false;
            }
        return true;
    }
};
} // namespace

TEST(Stats, HistogramSmallSizesTerminateAndStayInside)
{
    const Pic p = grey(30, 20, [](int x, int) { return x * 2000; });
    for (auto wh : {std::pair<int, int>{1, 1}, {4, 3}, {3, 4}, {5, 5}, {2, 9}}) {
        Canvas c(wh.first, wh.second);
        EXPECT_EQ(MP_UI_calcHistogram(p.data(), c.area(), c.pitch, 30, 20, c.W, c.H, 1, 1, 1, 1, 0, 1), 0);
        EXPECT_TRUE(c.guardIntact()) << wh.first << "x" << wh.second;
    }
    Canvas empty(0, 0);
    EXPECT_EQ(MP_UI_calcHistogram(p.data(), empty.area(), empty.pitch, 30, 20, 0, 0, 1, 1, 1, 1, 0, 1), 0);
    EXPECT_TRUE(empty.guardIntact());
}

TEST(Stats, HistogramBackgroundGridAndMissingBuffers)
{
    EXPECT_EQ(MP_UI_calcHistogram(nullptr, nullptr, 100, 10, 10, 100, 100, 1, 1, 1, 1, 0, 0), -2);
    Canvas c(100, 100);
    EXPECT_EQ(MP_UI_calcHistogram(nullptr, c.area(), c.pitch, 10, 10, 100, 100, 1, 1, 1, 1, 0, 0), -2);
    const unsigned int grid = 0xFF606060u, bg = 0xFF202020u;
    // Without the full grid only lines on the first or last row / column:
    // the bottom row (dotted) and column 0.
    EXPECT_EQ(c.at(0, 99), grid);
    EXPECT_EQ(c.at(2, 99), grid);
    EXPECT_EQ(c.at(50, 79), bg);
    EXPECT_EQ(c.at(0, 50), grid);
    EXPECT_EQ(c.at(20, 50), bg);
    EXPECT_TRUE(c.guardIntact());
    Canvas f(100, 100);
    EXPECT_EQ(MP_UI_calcHistogram(nullptr, f.area(), f.pitch, 10, 10, 100, 100, 1, 1, 1, 1, 0, 1), MP_ERR_BUFFER);
    EXPECT_EQ(f.at(50, 79), grid);
    EXPECT_EQ(f.at(20, 50), grid);
}

TEST(Stats, HistogramOfBlackPictureFillsTheFirstColumn)
{
    LumWeights lw(0.3333f, 0.3334f, 0.3333f);
    const Pic p = constant(64, 64, 0, 0, 0);
    Canvas c(40, 30);
    ASSERT_EQ(MP_UI_calcHistogram(p.data(), c.area(), c.pitch, 64, 64, 40, 30, 1, 0, 0, 0, 0, 0), 0);
    // Every sample lands in bin 0, which is beyond the scale range (bins 1..38
    // hold 0, so the scale is 1): column 0 is filled with shade 0 from the top,
    // the empty columns keep the background.
    EXPECT_EQ(c.at(0, 15), 0xFF000000u);
    EXPECT_EQ(c.at(20, 15), 0xFF202020u);
    EXPECT_TRUE(c.guardIntact());
}

// The banded sums of the statistics and estimators: the bands are fixed by
// the picture, not by the thread count, so 1, 2, 3, 8 and 15 threads give one
// answer, pinned to the bit; the mean and the gamma and saturation estimates
// also follow their sums written out in double precision.
TEST(Stats, BandedSumsArePinned)
{
    const int W = 61, H = 47;
    Pic pic((size_t)W * H * 3);
    Rng rng(29);
    for (auto &v : pic)
        v = (unsigned short)(rng.next() & 0xFFFF);
    const std::vector<float> want = {0x1.011862p-1f, 0x1.255f48p-1f, 0x1.011862p-1f, 0x1.e14ccap-3f,
                                     0x1.ecbd68p+0f, 0x1.1dba88p+1f, 0x1.00508p-1f,  0x1.880136p-1f,
                                     0x1.8a3114p-3f, 0x1.b388aap-1f, 0x1.0cb6c4p+1f, 0x1.99dbc2p+1f,
                                     0x1.55b108p+1f, 0x1.53edbcp-2f, 0x1.4c35a8p-2f, 0x1.5fdc9ep-2f};
    // The plain sums: the mean luminance of every pixel; gamma and
    // saturation over every 2nd pixel of every 2nd row.
    double lum = 0;
    for (size_t i = 0; i < (size_t)W * H; ++i)
        lum += 0.299f * pic[3 * i] + 0.587f * pic[3 * i + 1] + 0.114f * pic[3 * i + 2];
    const double exponent = 1.3;
    const GammaSaturation gs = gammaSaturationReference(pic, W, H, exponent);
    for (int threads : {1, 2, 3, 8, 15}) {
        ThreadCount tc(threads);
        LumWeights lw(0.299f, 0.587f, 0.114f);
        std::vector<float> got = {MP_MT_GetAverageLuminanceFull(pic.data(), W, H),
                                  MP_UI_GetAverageLuminance(pic.data(), W, H),
                                  MP_UI_GetAverageLuminanceFull(pic.data(), W, H),
                                  MP_UI_GetAverageLuminanceDistance(pic.data(), W, H, 0.4f),
                                  MP_UI_CalcOptimizeDeNoiseValue(W, H, pic.data(), 1),
                                  MP_UI_CalcOptimizeDeNoiseValue(W, H, pic.data(), 2),
                                  MP_UI_CalcQualityGammaValue(W, H, pic.data()),
                                  MP_UI_CalcQualitySaturationValue(W, H, pic.data(), (float)exponent),
                                  MP_UI_CalcOptimizeContrastValue(W, H, pic.data()),
                                  MP_UI_CalcDetailValue(W, H, pic.data(), 1),
                                  MP_MT_CalcOptimizeDeNoiseValue(W, H, pic.data(), 1, 3),
                                  MP_MT_CalcOptimizeDeNoiseValue(W, H, pic.data(), 2, 5),
                                  MP_MT_CalcOptimizeDeNoiseValue(W, H, pic.data(), 1, 7)};
        float r, g, b;
        MP_UI_SetLuminanceRGBFromBuffer(pic.data(), W, H, 1);
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        got.insert(got.end(), {r, g, b});
        std::string all;
        char buf[32];
        for (float v : got) {
            std::snprintf(buf, sizeof buf, "%af, ", v);
            all += buf;
        }
        EXPECT_EQ(got, want) << threads << " threads: " << all;
        EXPECT_NEAR(got[0], lum / 65535.0 / (W * H), 1e-5) << threads;
        EXPECT_NEAR(got[6], gs.gamma, 1e-4) << threads;
        EXPECT_NEAR(got[7], gs.saturation, 1e-4) << threads;
    }
}

namespace {

// The 4 x 4 grid mean written plainly: integer weights of 256 x the
// luminance weights, each visited pixel's weighted sum shifted down by 8,
// a sampled row's sum over 65536 added row after row, over the whole groups
// of four (or, with a side under four, over the samples visited).
float PlainGridMean(const Pic &p, int W, int H)
{
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    const int wr = int(256.0f * r), wg = int(256.0f * g), wb = int(256.0f * b);
    float total = 0.0f;
    for (int y = 0; y < H; y += 4) {
        long long s = 0;
        for (int x = 0; x < W; x += 4) {
            const unsigned short *q = &p[(size_t(y) * W + x) * 3];
            s += (q[0] * wr + q[1] * wg + q[2] * wb) >> 8;
        }
        total += float(s) / 65536.0f;
    }
    long long div = (long long)(H / 4) * (W / 4);
    if (div == 0)
        div = (long long)((H + 3) / 4) * ((W + 3) / 4);
    return std::min(1.0f, total / float(div));
}

// The full mean written plainly: per row the integer channel sums, each
// over 65535 times its weight, added row after row, over the pixel count.
float PlainFullMean(const Pic &p, int W, int H)
{
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    const float inv = 1.0f / 65535.0f;
    float total = 0.0f;
    for (int y = 0; y < H; ++y) {
        int sr = 0, sg = 0, sb = 0;
        for (int x = 0; x < W; ++x) {
            const unsigned short *q = &p[(size_t(y) * W + x) * 3];
            sr += q[0];
            sg += q[1];
            sb += q[2];
        }
        total += float(sr) * inv * r + float(sg) * inv * g + float(sb) * inv * b;
    }
    return std::min(1.0f, total / (float(W) * float(H)));
}

} // namespace

// The means the exposure takes of a loaded picture, taken in row bands on the
// task layer: the very values of the serial means and of their plain
// formulas, bit for bit, for every thread count and picture shape (sides
// under four, sides no multiple of four or of the band count).
TEST(Stats, BandedMeansGiveTheSerialValuesBitForBit)
{
    LumWeights lw(0.2125f, 0.7154f, 0.0721f);
    const struct {
        int W, H;
    } shapes[] = {{1, 1}, {3, 2}, {5, 7}, {61, 45}, {640, 427}, {1001, 1003}};
    for (const auto &s : shapes) {
        Rng rng(uint64_t(s.W) * 977 + s.H);
        Pic p(size_t(s.W) * s.H * 3);
        for (auto &v : p)
            v = (unsigned short)(rng.next() & 0xffff);
        const float grid = PlainGridMean(p, s.W, s.H), full = PlainFullMean(p, s.W, s.H);
        EXPECT_EQ(MP_UI_GetAverageLuminance(p.data(), s.W, s.H), grid) << s.W << "x" << s.H;
        EXPECT_EQ(MP_UI_GetAverageLuminanceFull(p.data(), s.W, s.H), full) << s.W << "x" << s.H;
        for (int threads : {1, 3, 8, 64}) {
            ThreadCount tc(threads);
            EXPECT_EQ(MP_MT_GetAverageLuminance(p.data(), s.W, s.H), grid) << s.W << "x" << s.H << " " << threads;
            EXPECT_EQ(MP_MT_GetAverageLuminanceFullInRowOrder(p.data(), s.W, s.H), full)
                << s.W << "x" << s.H << " " << threads;
        }
    }
    // Rows wider than the integer row sums hold keep the serial sum.
    const int W = 30001, H = 3;
    const Pic wide = constant(W, H, 40000, 20000, 60000);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFullInRowOrder(wide.data(), W, H),
              MP_UI_GetAverageLuminanceFull(wide.data(), W, H));
    EXPECT_EQ(MP_MT_GetAverageLuminance(nullptr, 10, 10), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFullInRowOrder(nullptr, 10, 10), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminance(wide.data(), 0.5f, 10), 0.0f);
}
