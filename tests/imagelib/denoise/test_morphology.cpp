// Erosion and dilation: against a plain loop written from the formulas
// (3 x 3 window, Gaussian weights of the "Schärfe", darker or brighter
// neighbours by the 14-bit luminance plane, the masking curve, one to ten
// passes, then the layer opacity), the pass table, a dark pixel on a bright
// ground, thread counts, heights, in place and allocation failure.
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

// Equals 1/65535 and serves only the opacity blend; the passes themselves work in 16-bit units.
constexpr float k16 = 1.5259022e-05f;

// The parameter rows match morphReference: row 0 sets the number of passes, row 1 the falloff of
// the weights, row 2 the curve, and the second column of row 3 the opacity in percent.
std::unique_ptr<MP_Params> morphParams(float quality, float sharp, float opacity = 100.0f)
{
    auto p = baseParams(2, 3);
    p->p[0][0] = quality;
    p->p[1][0] = sharp;
    p->p[3][1] = opacity;
    const float curve[6] = {0.5f, 0.9f, 1.0f, 1.0f, 0.7f, 1.0f};
    setCurve(p.get(), 2, curve);
    return p;
}

Pic morphReference(bool erode, const Pic &src, int W, int H, const MP_Params &p, bool pano)
{
    std::vector<float> curve(65536);
    const float *kn = p.p[2];
    MP_cubicSplineTable(0, 65536, curve.data(), kn[0], kn[2], kn[4], kn[6], kn[8], kn[10], kn[1], kn[3], kn[5], kn[7],
                        kn[9], kn[11]);
    const float c = 0.98f * p.p[1][0];
    // Truncation after adding 1.01 turns quality into passes: 0 gives 1, 0.112 gives 2.018 and so
    // 2, and 1 gives 10. The extra 0.01 keeps a product just under a whole number from losing a
    // pass.
    const int N = std::min(10, std::max(1, (int)(9.0f * p.p[0][0] + 1.01f)));
    const int LR = (int)(p.lumr * 16384.0f), LG = (int)(p.lumg * 16384.0f), LB = (int)(p.lumb * 16384.0f);
    Pic cur = src, next(src.size());
    std::vector<int> L(src.size() / 3);
    for (int pass = 0; pass < N; ++pass) {
        // The luminance plane is rebuilt from the current picture in each pass, since the previous
        // pass changed the values being compared.
        for (size_t i = 0; i < L.size(); ++i)
            L[i] = (LR * cur[3 * i] + LG * cur[3 * i + 1] + LB * cur[3 * i + 2]) >> 14;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = ((size_t)y * W + x) * 3;
                // Rounded differently from the fixed-point plane, so the centre's own L can fall
                // just below P. In erosion the centre then counts as a darker sample, with the
                // largest weight.
                const int P = (int)(p.lumr * (float)cur[i] + p.lumg * (float)cur[i + 1] + p.lumb * (float)cur[i + 2]);
                float S = 0, Sc[3] = {0, 0, 0};
                for (int dy = -1; dy <= 1; ++dy) {
                    // Rows outside the picture are left out instead of repeated; dividing by the
                    // sum of weights makes up for the smaller window.
                    if (y + dy < 0 || y + dy >= H)
                        continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx;
                        if (pano)
                            xx = (xx + W) % W;
                        else if (xx < 0 || xx >= W)
                            continue;
                        const size_t n = (size_t)(y + dy) * W + xx;
                        if (erode ? L[n] >= P : L[n] <= P)
                            continue;
                        // Sharpness narrows the Gaussian. At 0 a side neighbour weighs exp(-0.5) =
                        // 0.61 and a corner 0.37; at 1 they drop to about 0.23 and 0.05 relative
                        // to the centre. The factor 1/65535 cancels in Sc / S.
                        const float w = std::exp(-(float)(dx * dx + dy * dy) * (c + 0.5f)) * (1.0f / 65535.0f);
                        S += w;
                        for (int ch = 0; ch < 3; ++ch)
                            Sc[ch] += w * (float)cur[n * 3 + ch];
                    }
                }
                // S stays 0 when no sample passed the comparison, and the pixel is then copied,
                // which also avoids a division by zero. Otherwise the curve blends towards the
                // weighted mean: 50000 with a mean of 3000 and a curve value of 0.5 gives 26500.
                for (int ch = 0; ch < 3; ++ch)
                    next[i + ch] = S > 0
                                       ? (uint16_t)(int)((float)cur[i + ch] * (1.0f - curve[P]) + Sc[ch] / S * curve[P])
                                       : cur[i + ch];
            }
        // Swapped in only after the full pass, so every pixel of a pass sees the same input.
        cur = next;
    }
    // Applied once, after the last pass and against the original source. At full opacity the
    // result returns without the detour through 0..1, which could cost a unit by truncation.
    const float op = p.p[3][1] * 0.01f;
    if (op >= 1.0f)
        return cur;
    Pic out(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const float f = cur[i] * k16 * op + src[i] * k16 * (1.0f - op);
        out[i] = (uint16_t)(int)(std::min(1.0f, std::max(0.0f, f)) * 65535.0f);
    }
    return out;
}

// The order matters: the tests treat index 0 as erosion and pass e == 0 to the reference.
const KernelFn kMorph[] = {MP_calcPixelErode, MP_calcPixelDilate};

} // namespace

TEST(Morphology, MatchesThePlainLoop)
{
    struct Case {
        int W, H;
        float quality, sharp, opacity;
        bool pano;
    };
    // The qualities give 2, 10, 5, 3 and 1 passes. The 1x5 panorama wraps each column onto itself,
    // and the 7x1 picture has no rows above or below.
    const Case cases[] = {{19, 14, 0.112f, 0.75f, 100.0f, false},
                          {19, 14, 1.0f, 0.0f, 100.0f, true},
                          {8, 11, 0.5f, 1.0f, 60.0f, false},
                          {1, 5, 0.3f, 0.5f, 100.0f, true},
                          {7, 1, 0.0f, 0.5f, 100.0f, false}};
    for (int e = 0; e < 2; ++e)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(e == 0 ? "erode " : "dilate ") + std::to_string(c.W) + "x" + std::to_string(c.H) +
                         " quality " + std::to_string(c.quality) + (c.pano ? " panorama" : ""));
            PanoramaScope ps(c.pano ? 1 : 0);
            const Pic src = texturePic(c.W, c.H, 7u + (unsigned)c.H);
            auto p = morphParams(c.quality, c.sharp, c.opacity);
            const Pic got = run(kMorph[e], src, c.W, c.H, p.get());
            // One unit is allowed because a tiny float difference next to a whole number changes
            // the truncated value.
            EXPECT_LE(maxDiff(got, morphReference(e == 0, src, c.W, c.H, *p, c.pano)), 1);
            if (c.W * c.H > 1) {
                EXPECT_NE(got, src);
            }
        }
}

TEST(Morphology, PassesAreBounded)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 1e30 and NaN cannot be converted to int with a defined result, so these rows pin the bounds
    // for input far outside the slider's range.
    const struct {
        float v;
        int n;
    } cases[] = {{0.0f, 1}, {0.112f, 2}, {1.0f, 10}, {7.5f, 10}, {1e30f, 10}, {-2.0f, 1}, {nan, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_MorphologyPasses(c.v), c.n) << c.v;
}

TEST(Morphology, ErosionKeepsTheDarkestPixelAndDilationRemovesIt)
{
    const int W = 9, H = 7;
    Pic src = uniformPic(W, H, 50000, 50000, 50000);
    const size_t centre = ((size_t)3 * W + 4) * 3;
    src[centre] = src[centre + 1] = src[centre + 2] = 3000;
    auto p = morphParams(0.0f, 0.75f); // one pass
    // With the curve at 1 everywhere, a changed pixel takes the weighted mean completely.
    flatCurve(p.get(), 2, 1.0f);
    const Pic eroded = run(MP_calcPixelErode, src, W, H, p.get());
    EXPECT_EQ(eroded[centre], 3000);
    EXPECT_LT(eroded[centre - 3], 50000); // its neighbours darken toward it
    const Pic dilated = run(MP_calcPixelDilate, src, W, H, p.get());
    // The centre's eight neighbours are all 50000, so their weighted mean is 50000 whatever the
    // weights. The other pixels have no brighter neighbour and stay as they are, which makes the
    // whole picture uniform.
    EXPECT_EQ(dilated[centre], 50000);
    Pic expect = uniformPic(W, H, 50000, 50000, 50000);
    EXPECT_EQ(dilated, expect);
}

TEST(Morphology, ThreadCountsHeightsInPlaceAndMemory)
{
    const int W = 5;
    // Opacity 70 adds the final blend with the source, which in place needs the original samples
    // after the passes have run.
    for (int e = 0; e < 2; ++e)
        for (float opacity : {100.0f, 70.0f})
            for (int H : {1, 63, 385, 1025}) {
                SCOPED_TRACE(std::string(e == 0 ? "erode" : "dilate") + " H " + std::to_string(H));
                auto p = morphParams(0.3f, 0.6f, opacity);
                const Pic src = texturePic(W, H, (unsigned)H);
                Pic one;
                {
                    // The inner block ends the single-thread scope before the loop opens its own;
                    // the result is declared outside so that it survives as the yardstick.
                    ThreadScope ts(1);
                    one = run(kMorph[e], src, W, H, p.get());
                }
                for (int n : {3, 8}) {
                    ThreadScope ts(n);
                    EXPECT_EQ(run(kMorph[e], src, W, H, p.get()), one) << n;
                }
                EXPECT_EQ(runInPlace(kMorph[e], src, W, H, p.get()), one);
            }
    auto p = morphParams(0.3f, 0.6f);
    expectRefusesImpossibleSize(MP_calcPixelErode, p.get());
    expectRefusesImpossibleSize(MP_calcPixelDilate, p.get());
}
