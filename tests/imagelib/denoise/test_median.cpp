// Median and gap-fill denoise: against plain loops written from the
// formulas (clamped or wrapped window, nine values on every row), the hot
// pixel, the gap-fill band, thread counts and heights, in place, iteration
// counts, allocation failure and a cancelled run.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "denoise/mp_denoise.h"
#include "denoise_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace dntest;

namespace {

// Equals 1/65535, so a 16-bit sample times this lands in 0..1; the way back is a multiplication by
// 65535.0f followed by truncation.
constexpr float k = 1.5259022e-05f;

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// The nine window samples of channel ch around (x, y): rows clamped,
// columns clamped or wrapped.
std::vector<int> window(const Pic &p, int W, int H, int x, int y, int ch, bool pano)
{
    // Samples are stored row by row, so index 4 is the centre pixel. Clamping repeats border
    // pixels instead of dropping them, which keeps the count at nine even for a 1x1 picture.
    std::vector<int> v;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int yy = std::min(H - 1, std::max(0, y + dy));
            // C++ gives a negative remainder for a negative operand, hence the second step: with W
            // = 17, x = 0 and dx = -1, -1 % 17 is -1, and adding 17 yields column 16. Rows never
            // wrap, not even in panorama mode.
            const int xx = pano ? ((x + dx) % W + W) % W : std::min(W - 1, std::max(0, x + dx));
            v.push_back(p[((size_t)yy * W + xx) * 3 + ch]);
        }
    return v;
}
// Takes the vector by value because sorting would otherwise reorder the caller's window. Index 4
// is the middle only for exactly nine samples.
int median(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v[4];
}
std::vector<float> curveTable(const MP_Params &p, int row)
{
    std::vector<float> S(65536);
    const float *kn = p.p[row];
    // The six knots lie in the parameter row as alternating x and y values. The even entries are
    // passed first as positions and the odd ones after them as heights. The table has one entry
    // per 16-bit luminance, so a lookup needs no interpolation.
    MP_cubicSplineTable(0, 65536, S.data(), kn[0], kn[2], kn[4], kn[6], kn[8], kn[10], kn[1], kn[3], kn[5], kn[7],
                        kn[9], kn[11]);
    return S;
}

// Median: reduced in 16-bit units, full (opacity below 100) in 0..1 with
// the layer opacity.
Pic medianReference(const Pic &src, int W, int H, const MP_Params &p, bool pano)
{
    const std::vector<float> S = curveTable(p, 1);
    // The opacity is stored in percent. Anything below 100 switches the whole calculation to the
    // 0..1 scale, and because rounding differs between the two scales, the reference has to follow
    // the same branch as the kernel to match it exactly.
    const float s = p.p[0][0], op = p.p[2][1] * 0.01f;
    const bool full = op < 1.0f;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t *c = &src[((size_t)y * W + x) * 3];
            float q[3], m[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float med = (float)median(window(src, W, H, x, y, ch, pano));
                q[ch] = full ? c[ch] * k : (float)c[ch];
                // Mixes median and original by the share: with s = 0.5, a median of 30000 and a
                // pixel of 20000 give 25000. The luminance curve then blends this value with the
                // original a second time.
                m[ch] = (full ? med * k : med) * s + q[ch] * (1.0f - s);
            }
            const float lum = p.lumr * q[0] + p.lumg * q[1] + p.lumb * q[2];
            // The luminance comes from the unfiltered pixel, so the curve masks by the brightness
            // of the source. The mask keeps the index within the 65536 entries; a value of 65536
            // would wrap to entry 0.
            const float K = S[(int)(full ? lum * 65535.0f : lum) & 0xFFFF];
            for (int ch = 0; ch < 3; ++ch) {
                // From 1 upwards the curve value is not used as a factor, so a spline that
                // overshoots cannot push the result beyond the filtered value.
                float r = K < 1.0f ? m[ch] * K + q[ch] * (1.0f - K) : m[ch];
                uint16_t o;
                if (full) {
                    r = clamp01(r * op + q[ch] * (1.0f - op));
                    o = (uint16_t)(int)(r * 65535.0f);
                } else {
                    o = (uint16_t)(int)r;
                }
                out[((size_t)y * W + x) * 3 + ch] = o;
            }
        }
    return out;
}

// One gap-fill iteration with threshold t and smoothing g.
Pic gapReference(const Pic &src, int W, int H, const MP_Params &p, float t, float g, bool pano)
{
    const std::vector<float> S = curveTable(p, 3);
    // Weights in 14-bit fixed point, truncated. For example 0.3, 0.59 and 0.11 become 4915, 9666
    // and 1802, which sum to 16383 instead of 16384.
    const int LR = (int)(p.lumr * 16384.0f), LG = (int)(p.lumg * 16384.0f), LB = (int)(p.lumb * 16384.0f);
    // Starts as a copy because pixels outside the band are skipped below and must keep their
    // source value.
    Pic out(src);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = ((size_t)y * W + x) * 3;
            const float q[3] = {src[i] * k, src[i + 1] * k, src[i + 2] * k};
            // The centre luminance is computed in float, while the neighbours use the fixed-point
            // weights. The two roundings can differ by a unit or so, which makes dmax slightly
            // above zero even on a flat area. Using one formula for both would change which pixels
            // pass at the band's edges.
            const int Lc = (int)((p.lumr * q[0] + p.lumg * q[1] + p.lumb * q[2]) * 65535.0f);
            const auto r = window(src, W, H, x, y, 0, pano), gg = window(src, W, H, x, y, 1, pano),
                       b = window(src, W, H, x, y, 2, pano);
            int dmax = 0;
            for (int n = 0; n < 9; ++n)
                dmax = std::max(dmax, std::abs(((LR * r[n] + LG * gg[n] + LB * b[n]) >> 14) - Lc));
            const float m = dmax * k;
            // The lower edge is inclusive and the upper one exclusive. For t = 0.3 the band is
            // 0.02 to 0.3, about 1311 to 19660 units; for t = 0.03 the lower edge drops to 0.0075,
            // about 492 units.
            if (!(m >= std::min(0.02f, 0.25f * t) && m < t))
                continue;
            const float K = S[Lc & 0xFFFF];
            const std::vector<int> *w[3] = {&r, &gg, &b};
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0;
                for (int v : *w[ch])
                    sum += v;
                // The smoothing g moves the fill value from the pure median (g = 0) to the mean of
                // the nine samples (g = 1). The constant is 1/9.
                const float nv = sum * g * k * 0.11111111f + median(*w[ch]) * (1.0f - g) * k;
                out[i + ch] = (uint16_t)(int)(clamp01(q[ch] * (1.0f - K) + nv * K) * 65535.0f);
            }
        }
    return out;
}

std::unique_ptr<MP_Params> medianParams(float share, float opacity = 100.0f)
{
    // Rows must agree with medianReference, which reads the share from row 0, the curve from row 1
    // and the opacity from the second column of row 2.
    auto p = baseParams(1, 2);
    p->p[0][0] = share;
    p->p[2][1] = opacity;
    const float curve[6] = {0.3f, 0.6f, 0.9f, 1.0f, 1.0f, 0.8f};
    setCurve(p.get(), 1, curve);
    return p;
}

std::unique_ptr<MP_Params> gapParams(float threshold, float iterations, float smoothing)
{
    auto p = baseParams(3, 4);
    p->p[0][0] = threshold;
    // A slider position and not a count: 0 means one pass, 0.223 means three. MP_GapfillIterations
    // does this conversion.
    p->p[1][0] = iterations;
    p->p[2][0] = smoothing;
    const float curve[6] = {0.5f, 0.8f, 1.0f, 1.0f, 0.9f, 0.9f};
    setCurve(p.get(), 3, curve);
    return p;
}

} // namespace

TEST(Median, MatchesThePlainLoopClampedAndWrapped)
{
    struct Case {
        int W, H;
        float share, opacity;
        bool pano;
    };
    // The tiny sizes stress the window edges. In the wrapped 2x1 picture, columns -1 and 1 are the
    // same pixel for x = 0, so the other pixel supplies six of nine samples and becomes the
    // median.
    const Case cases[] = {
        {17, 13, 0.5f, 100.0f, false}, {17, 13, 1.0f, 100.0f, true}, {9, 7, 0.8f, 70.0f, false},
        {9, 7, 0.8f, 70.0f, true},     {1, 1, 1.0f, 100.0f, true},   {2, 1, 1.0f, 60.0f, true},
        {1, 5, 1.0f, 100.0f, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + (c.pano ? " panorama" : "") + " opacity " +
                     std::to_string(c.opacity));
        PanoramaScope ps(c.pano ? 1 : 0);
        const Pic src = texturePic(c.W, c.H, 5u + (unsigned)c.W);
        auto p = medianParams(c.share, c.opacity);
        // No tolerance: the reference must keep the kernel's order of float operations and its
        // truncation, or single units would differ.
        EXPECT_EQ(
            maxDiff(run(MP_calcPixelDeNoiseMedian, src, c.W, c.H, p.get()), medianReference(src, c.W, c.H, *p, c.pano)),
            0);
    }
}

TEST(Median, RemovesAHotPixelAndShareZeroKeepsThePicture)
{
    const int W = 12, H = 10;
    Pic pic = uniformPic(W, H, 20000, 21000, 22000);
    const Pic flat = pic;
    for (int ch = 0; ch < 3; ++ch)
        pic[((size_t)4 * W + 5) * 3 + ch] = 65535;
    auto p = medianParams(1.0f);
    // Replaces the curve from medianParams. A value below 1 would blend part of the hot pixel back
    // in.
    flatCurve(p.get(), 1, 1.0f);
    EXPECT_EQ(run(MP_calcPixelDeNoiseMedian, pic, W, H, p.get()), flat);
    const Pic tex = texturePic(W, H, 3);
    // With share 0 the mixed value is the pixel itself, so the curve has nothing else to blend
    // towards.
    auto zero = medianParams(0.0f);
    EXPECT_EQ(run(MP_calcPixelDeNoiseMedian, tex, W, H, zero.get()), tex);
    // in panorama mode a line at column 0 is the neighbour of the last column
    PanoramaScope ps(1);
    Pic line = uniformPic(W, H, 1000, 1000, 1000);
    for (int y = 0; y < H; ++y)
        for (int x : {0, 1})
            for (int ch = 0; ch < 3; ++ch)
                line[((size_t)y * W + x) * 3 + ch] = 50000;
    // At column 0 the wrapped window covers columns 11, 0 and 1, so six of nine samples are 50000.
    // At column 11 it covers 10, 11 and 0, and with only three bright samples the median stays
    // 1000.
    const Pic out = run(MP_calcPixelDeNoiseMedian, line, W, H, p.get());
    for (int y = 0; y < H; ++y) {
        EXPECT_EQ(out[((size_t)y * W + 0) * 3], 50000); // two of three columns bright
        EXPECT_EQ(out[((size_t)y * W + W - 1) * 3], 1000);
    }
}

TEST(GapFill, MatchesThePlainLoopAndActsOnlyInsideItsBand)
{
    for (bool pano : {false, true}) {
        SCOPED_TRACE(pano ? "panorama" : "clamped");
        PanoramaScope ps(pano ? 1 : 0);
        const int W = 19, H = 14;
        const Pic src = noisyPic(W, H, 6, 3000);
        for (float g : {0.0f, 0.4f, 1.0f}) {
            auto p = gapParams(0.3f, 0.0f, g); // one iteration
            EXPECT_EQ(maxDiff(run(MP_calcPixelDeNoiseGapfill, src, W, H, p.get()),
                              gapReference(src, W, H, *p, 0.3f, g, pano)),
                      0)
                << g;
        }
        // three iterations with falling threshold and smoothing
        auto p3 = gapParams(0.3f, 0.223f, 0.5f);
        Pic want = src;
        // Each pass reads the previous result. The factors 3/3, 2/3 and 1/3 give thresholds 0.3,
        // 0.2 and 0.1, and smoothing falls in the same steps from 0.5.
        for (int j = 0; j < 3; ++j)
            want = gapReference(want, W, H, *p3, 0.3f * (3 - j) / 3.0f, 0.5f * (3 - j) / 3.0f, pano);
        EXPECT_EQ(maxDiff(run(MP_calcPixelDeNoiseGapfill, src, W, H, p3.get()), want), 0);
    }
    // a single bright pixel: filled when its step lies in the band, kept above
    // the threshold and below min(0.02, threshold / 4)
    const int W = 9, H = 9;
    struct Case {
        int step;
        float threshold;
        bool filled;
    };
    // As fractions of 65535 the steps are about 0.092, 0.458 and 0.009. The last one is below the
    // lower edge 0.02 for threshold 0.3 but above 0.0075 for threshold 0.03.
    const Case cases[] = {{6000, 0.3f, true}, {30000, 0.3f, false}, {600, 0.3f, false}, {600, 0.03f, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        Pic pic = uniformPic(W, H, 20000, 20000, 20000);
        for (int ch = 0; ch < 3; ++ch)
            pic[((size_t)4 * W + 4) * 3 + ch] = (uint16_t)(20000 + c.step);
        // Smoothing 0 leaves the pure median, 20000. Any share of the mean would include the
        // bright pixel itself and lift the result above the ground.
        auto p = gapParams(c.threshold, 0.0f, 0.0f);
        flatCurve(p.get(), 3, 1.0f);
        const Pic out = run(MP_calcPixelDeNoiseGapfill, pic, W, H, p.get());
        EXPECT_EQ(out[((size_t)4 * W + 4) * 3] == 20000, c.filled) << out[((size_t)4 * W + 4) * 3];
    }
}

TEST(GapFill, IterationCountsStayInTheCatalogue)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Values outside 0..1 and NaN must still give 1 to 10 passes. Converting NaN to int is
    // undefined in C++, so its row pins an explicit result.
    const struct {
        float v;
        int n;
    } cases[] = {{0.0f, 1}, {0.3f, 3}, {1.0f, 10}, {7.5f, 10}, {-2.0f, 1}, {nan, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_GapfillIterations(c.v), c.n) << c.v;
}

TEST(MedianGapFill, ThreadCountsHeightsAndInPlaceGiveOnePicture)
{
    struct K {
        const char *name;
        KernelFn fn;
        std::unique_ptr<MP_Params> p;
    };
    // The unique_ptr member makes an entry move-only, which is why the loop below takes it by
    // reference. The gap-fill entry has to stay at index 2, as the opacity is set through that
    // index.
    K ks[] = {{"median", MP_calcPixelDeNoiseMedian, medianParams(0.7f)},
              {"median full", MP_calcPixelDeNoiseMedian, medianParams(0.7f, 80.0f)},
              {"gap fill", MP_calcPixelDeNoiseGapfill, gapParams(0.3f, 0.223f, 0.3f)}};
    ks[2].p->p[4][1] = 70.0f; // with the layer pass
    const int W = 7;
    for (const K &kk : ks)
        for (int H : {1, 63, 385, 1025}) {
            SCOPED_TRACE(std::string(kk.name) + " H " + std::to_string(H));
            const Pic src = noisyPic(W, H, (unsigned)H, 4000);
            Pic one;
            {
                ThreadScope ts(1);
                one = run(kk.fn, src, W, H, kk.p.get());
            }
            for (int n : {3, 8}) {
                ThreadScope ts(n);
                EXPECT_EQ(run(kk.fn, src, W, H, kk.p.get()), one) << n;
            }
            // In place, a window that read rows already overwritten would see filtered samples and
            // give a different picture.
            EXPECT_EQ(runInPlace(kk.fn, src, W, H, kk.p.get()), one);
            // Without this, a kernel that merely copies its input would pass all the equality
            // checks above.
            if (H > 1) {
                EXPECT_NE(one, src);
            }
        }
}

TEST(MedianGapFill, RefusesWhenMemoryIsMissingAndKeepsTheDestinationOnCancel)
{
    for (int pano : {0, 1}) {
        PanoramaScope ps(pano);
        auto m = medianParams(0.5f);
        expectRefusesImpossibleSize(MP_calcPixelDeNoiseMedian, m.get());
        auto g = gapParams(0.3f, 0.5f, 0.2f);
        expectRefusesImpossibleSize(MP_calcPixelDeNoiseGapfill, g.get());
    }
    const Pic src = noisyPic(10, 8, 2);
    auto m = medianParams(1.0f);
    auto g = gapParams(0.3f, 0.5f, 0.2f);
    // The request is global state: it must be set before both runs and cleared before the test
    // ends, or later tests would run as cancelled.
    MP_UI_SetIsCalculatingCancelRequest(1);
    const Pic d1 = run(MP_calcPixelDeNoiseMedian, src, 10, 8, m.get());
    const Pic d2 = run(MP_calcPixelDeNoiseGapfill, src, 10, 8, g.get());
    MP_UI_SetIsCalculatingCancelRequest(0);
    // Every sample must still hold the fill value 0x1234, so not even a partly finished picture
    // may reach the destination.
    EXPECT_EQ(d1, Pic(src.size(), 0x1234));
    EXPECT_EQ(d2, Pic(src.size(), 0x1234));
}
