// Doppler: against a plain loop written from the formulas (square window of
// half size q, weight |Ln - J| times the spatial weight between Gaussian and
// flat, equal luminances skipped, the masking curve, the layer opacity), the
// quality table, a flat area, an outlier, thread counts, heights, in place
// and allocation failure.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "denoise/mp_denoise.h"
#include "denoise_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace dntest;

namespace {

// Checks the Doppler kernel against a direct evaluation of its formulas, in which neighbours count
// more the further their luminance lies from the pixel's own. dopplerParams fills the slider,
// curve and opacity rows, and dopplerReference reads those same rows to compute the expected
// picture. The tests compare the two within one 16-bit step, then cover the radius table, a flat
// area, a single outlier and damaged sliders. The last test demands identical bytes for different
// thread counts and for in-place runs.
constexpr float k16 = 1.5259022e-05f;

std::unique_ptr<MP_Params> dopplerParams(float quality, float sharp, float opacity = 100.0f)
{
    auto p = baseParams(2, 3);
    p->p[0][0] = quality;
    p->p[1][0] = sharp;
    p->p[3][1] = opacity;
    const float curve[6] = {0.4f, 1.0f, 0.8f, 1.0f, 0.9f, 0.6f};
    setCurve(p.get(), 2, curve);
    return p;
}

Pic dopplerReference(const Pic &src, int W, int H, const MP_Params &p, bool pano)
{
    std::vector<float> curve(65536);
    // The curve row stores its six knots as x, y pairs, while the table function takes the six x
    // values first and then the six y values.
    const float *kn = p.p[2];
    MP_cubicSplineTable(0, 65536, curve.data(), kn[0], kn[2], kn[4], kn[6], kn[8], kn[10], kn[1], kn[3], kn[5], kn[7],
                        kn[9], kn[11]);
    // The 1.01 offset absorbs float rounding below a whole number: 0.223 gives (int)3.017 = 3, and
    // 1.0 gives 10.
    const int q = std::min(10, std::max(1, (int)(p.p[0][0] * 9.0f + 1.01f)));
    // At sharpness 0 the share a is 0 and the window is flat; at 1 it is a pure Gaussian with
    // sigma equal to q.
    const float sigma = q * (p.p[1][0] * 0.5f + 0.5f), a = std::pow(p.p[1][0], 0.75f);
    // Neighbour luminances use 14-bit fixed point, whereas the centre's J below comes from floats.
    // The two can differ by a step for the same pixel, so the reference must keep both ways of
    // computing.
    const int LR = (int)(p.lumr * 16384.0f), LG = (int)(p.lumg * 16384.0f), LB = (int)(p.lumb * 16384.0f);
    std::vector<int> L(src.size() / 3);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = (LR * src[3 * i] + LG * src[3 * i + 1] + LB * src[3 * i + 2]) >> 14;
    const float op = p.p[3][1] * 0.01f;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = ((size_t)y * W + x) * 3;
            const float c[3] = {src[i] * k16, src[i + 1] * k16, src[i + 2] * k16};
            const int J = (int)((p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]) * 65535.0f);
            float Sw = 0, S[3] = {0, 0, 0};
            for (int dy = -q; dy <= q; ++dy) {
                // Rows outside the picture are skipped even for a panorama; only columns wrap
                // round.
                if (y + dy < 0 || y + dy >= H)
                    continue;
                for (int dx = -q; dx <= q; ++dx) {
                    int xx = x + dx;
                    if (pano)
                        xx = ((xx % W) + W) % W;
                    else if (xx < 0 || xx >= W)
                        continue;
                    const size_t n = (size_t)(y + dy) * W + xx;
                    // An equal luminance would have weight 0 anyway, so skipping it leaves both
                    // sums as they are.
                    if (L[n] == J)
                        continue;
                    const float t =
                        (std::exp(-(float)(dx * dx + dy * dy) * (1.0f / (sigma * sigma))) * a + (1.0f - a)) * k16;
                    const float w = (float)std::abs(L[n] - J) * t;
                    Sw += w;
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += w * (float)src[n * 3 + ch];
                }
            }
            for (int ch = 0; ch < 3; ++ch) {
                // Sw stays 0 when no neighbour differs in luminance, and the pixel then keeps its
                // colour instead of dividing by zero. The k16 inside the weights cancels out, and
                // the one here brings the mean back to 0..1.
                const float M = Sw > 0 ? S[ch] * (k16 / Sw) : c[ch];
                // The curve is read at the pixel's own luminance: 0 keeps the source and 1 takes
                // the full mean. The opacity then mixes that result with the source once more.
                float f = c[ch] * (1.0f - curve[J]) + M * curve[J];
                f = f * op + c[ch] * (1.0f - op);
                out[i + ch] = (uint16_t)(int)(std::min(1.0f, std::max(0.0f, f)) * 65535.0f);
            }
        }
    return out;
}

} // namespace

TEST(Doppler, MatchesThePlainLoop)
{
    struct Case {
        int W, H;
        float quality, sharp, opacity;
        bool pano;
    };
    // The 3 x 4 panorama has radius 5, so its window wraps round the width more than once; the
    // last case has a single row.
    const Case cases[] = {{21, 16, 0.223f, 0.3f, 100.0f, false},
                          {21, 16, 1.0f, 1.0f, 100.0f, true},
                          {12, 25, 0.0f, 0.0f, 65.0f, false},
                          {3, 4, 0.5f, 0.6f, 100.0f, true},
                          {30, 1, 0.4f, 0.3f, 100.0f, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " quality " + std::to_string(c.quality) +
                     (c.pano ? " panorama" : ""));
        PanoramaScope ps(c.pano ? 1 : 0);
        const Pic src = texturePic(c.W, c.H, 31u + (unsigned)c.W);
        auto p = dopplerParams(c.quality, c.sharp, c.opacity);
        const Pic got = run(MP_calcPixelDoppler, src, c.W, c.H, p.get());
        EXPECT_LE(maxDiff(got, dopplerReference(src, c.W, c.H, *p, c.pano)), 1);
        EXPECT_NE(got, src);
    }
}

TEST(Doppler, QualityTableFlatAreaAndOutlier)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float v;
        int q;
    } table[] = {{0.0f, 1}, {0.223f, 3}, {1.0f, 10}, {7.5f, 10}, {nan, 1}, {-1.0f, 1}};
    for (const auto &c : table)
        EXPECT_EQ(MP_DopplerRadius(c.v), c.q) << c.v;

    const int W = 15, H = 11;
    auto p = dopplerParams(0.223f, 0.3f);
    flatCurve(p.get(), 2, 1.0f);
    const Pic flat = uniformPic(W, H, 12000, 30000, 52000);
    // unchanged up to the round trip through 0..1
    EXPECT_LE(maxDiff(run(MP_calcPixelDoppler, flat, W, H, p.get()), flat), 1);

    // All neighbours of the spot hold 8000 and its own weight is zero or negligible, so the
    // weighted mean replaces 60000 by 8000.
    Pic spot = uniformPic(W, H, 8000, 8000, 8000);
    const size_t centre = ((size_t)5 * W + 7) * 3;
    spot[centre] = spot[centre + 1] = spot[centre + 2] = 60000;
    const Pic out = run(MP_calcPixelDoppler, spot, W, H, p.get());
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_LE(std::abs((int)out[centre + ch] - 8000), 1);
    // a damaged quality and sharpness stay inside the 41 x 41 table
    p->p[0][0] = 1e30f;
    p->p[1][0] = nan;
    // 52000 is the gap between the picture's two values, so the check is met as long as the output
    // stays between them.
    EXPECT_LE(maxDiff(run(MP_calcPixelDoppler, spot, W, H, p.get()), spot), 52000);
}

TEST(Doppler, ThreadCountsHeightsInPlaceAndMemory)
{
    const int W = 5;
    for (float opacity : {100.0f, 70.0f})
        for (int H : {1, 63, 385, 1025}) {
            SCOPED_TRACE("H " + std::to_string(H) + " opacity " + std::to_string(opacity));
            auto p = dopplerParams(0.223f, 0.3f, opacity);
            const Pic src = texturePic(W, H, (unsigned)H + 1);
            Pic one;
            {
                ThreadScope ts(1);
                one = run(MP_calcPixelDoppler, src, W, H, p.get());
            }
            for (int n : {3, 8}) {
                ThreadScope ts(n);
                EXPECT_EQ(run(MP_calcPixelDoppler, src, W, H, p.get()), one) << n;
            }
            // In place, later windows and the opacity mix still need source values from the buffer
            // being written, so equality shows that no filtered pixel was read as source.
            EXPECT_EQ(runInPlace(MP_calcPixelDoppler, src, W, H, p.get()), one);
        }
    auto p = dopplerParams(0.223f, 0.3f);
    expectRefusesImpossibleSize(MP_calcPixelDoppler, p.get());
}
