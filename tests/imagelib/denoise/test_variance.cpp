// Variance and iterative denoise: against plain loops written from the
// formulas (superquadric window, range weight 1 / (|dL| + 0.05), the
// exponent table, the curve; the min-max steps of falling strength), the
// radius and iteration tables, thread counts and heights, in place,
// allocation failure and the progress span.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "denoise/mp_denoise.h"
#include "denoise_fixture.h"

#include <gtest/gtest.h>

#include "dispatch/mp_frame.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace dntest;

namespace {

// 1/65535. Several tests below demand a difference of 0, so the order of the float operations in
// the references matters: an equivalent regrouping can change the last unit.
constexpr float k = 1.5259022e-05f;

// NaN fails both comparisons and is returned unchanged.
float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Saturates before the cast, which then truncates: 1234.9 is stored as 1234, and 70000 as 65535.
uint16_t st16(float v) { return v <= 0.0f ? 0 : (v >= 65535.0f ? 65535 : (uint16_t)(int)v); }

// Curve value for each 16-bit luminance. The row is a parameter because the variance pass keeps
// its curve in row 2 and the iterative one in row 3.
std::vector<float> curveTable(const MP_Params &p, int row)
{
    std::vector<float> S(65536);
    const float *kn = p.p[row];
    MP_cubicSplineTable(0, 65536, S.data(), kn[0], kn[2], kn[4], kn[6], kn[8], kn[10], kn[1], kn[3], kn[5], kn[7],
                        kn[9], kn[11]);
    return S;
}

// Truncated luminance in 14-bit fixed point. Weights 0.25, 0.5 and 0.25 become 4096, 8192 and
// 4096, so the pixel (1000, 2000, 3000) gives 32768000 >> 14 = 2000. The iterative reference calls
// this again for each step's picture.
std::vector<int> lumPlane(const Pic &src, const MP_Params &p)
{
    const int LR = (int)(p.lumr * 16384.0f), LG = (int)(p.lumg * 16384.0f), LB = (int)(p.lumb * 16384.0f);
    std::vector<int> L(src.size() / 3);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = (LR * src[3 * i] + LG * src[3 * i + 1] + LB * src[3 * i + 2]) >> 14;
    return L;
}

// Variance: the window of half widths lx, clamped rows, cut (or wrapped)
// columns; weights exp(-(dx^2 + dy^2) norm) (through the exp table) times
// 1 / (|dL|/65535 + 0.05); g the weighted mean of (|dL|/65535)^e; the
// reduced form in 16-bit units, the full form with the layer opacity.
Pic varianceReference(const Pic &src, int W, int H, const MP_Params &p, bool pano)
{
    const std::vector<float> S = curveTable(p, 2);
    const std::vector<int> L = lumPlane(src, p);
    float norm = 0.0f;
    // Radius and norm come from the library function itself, so this loop cannot reveal an error
    // in them; RadiusAndIterationTables checks them against fixed numbers.
    const int r = MP_DeNoiseVarianceRadius(&p, &norm);
    // The exponent runs from 0.001 to 1; a setting of 0.25 gives 0.25075. Staying above 0 makes
    // pow(0, e) zero, so a flat window has no contrast. The opacity is a percentage in the layer
    // row 3.
    const float e = clamp01(p.p[1][0]) * 0.999f + 0.001f, op = p.p[3][1] * 0.01f;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int Lc = L[(size_t)y * W + x];
            float Ws = 0, C = 0, Sc[3] = {0, 0, 0};
            for (int dy = std::max(-r, -y); dy <= std::min(r, H - 1 - y); ++dy) {
                const int w = p.lx[500 + dy];
                for (int dx = -w; dx <= w; ++dx) {
                    int xx = x + dx;
                    if (pano)
                        xx = ((xx % W) + W) % W;
                    else if (xx < 0 || xx >= W)
                        continue;
                    const size_t n = (size_t)(y + dy) * W + xx;
                    const float ed = (float)(dx * dx + dy * dy) * norm;
                    const float sw = MP_exp_table[ed < 65535.0f ? (int)ed : 65535];
                    // the mirrored tables: entry 65536 + d holds |d|, entry
                    // 65535 - i holds i, so a negative d reads |d| - 1
                    const int dl = L[n] - Lc;
                    const float t = (float)(dl >= 0 ? dl : -dl - 1) * k;
                    const float wn = sw * (1.0f / (t + 0.05f));
                    Ws += wn;
                    for (int ch = 0; ch < 3; ++ch)
                        Sc[ch] += wn * (float)src[n * 3 + ch];
                    C += wn * std::pow(t, e);
                }
            }
            // g is the share of the pixel to keep, K the strength the curve gives for the pixel's
            // own luminance. The walk has step 1 and includes the pixel itself, so Ws is not 0.
            const float g = C / Ws, K = S[Lc];
            for (int ch = 0; ch < 3; ++ch) {
                const float c = src[((size_t)y * W + x) * 3 + ch];
                uint16_t o;
                // Both branches hold the same blend, but they round differently: below full
                // opacity it is computed in 0..1 and scaled back, otherwise directly in 16-bit
                // units. Exact equality with the kernel depends on choosing the matching form.
                if (op < 1.0f) {
                    const float q = c * k;
                    float f = q * (1.0f - K) + (q * g + (1.0f - g) * Sc[ch] / Ws * k) * K;
                    f = clamp01(f * op + q * (1.0f - op));
                    o = (uint16_t)(int)(f * 65535.0f);
                } else {
                    o = st16(c * (1.0f - K + g * K) + K * (1.0f - g) * Sc[ch] / Ws);
                }
                out[((size_t)y * W + x) * 3 + ch] = o;
            }
        }
    return out;
}

// The default opacity of 100 selects the 16-bit form of the variance pass; a lower one selects the
// form with the opacity blend.
std::unique_ptr<MP_Params> varParams(float radius, float sharp, float opacity = 100.0f)
{
    auto p = baseParams(2, 3);
    p->kernel_exponent = 2.0f;
    p->p[0][0] = radius;
    p->p[1][0] = sharp;
    p->p[3][1] = opacity;
    const float curve[6] = {0.4f, 0.7f, 1.0f, 1.0f, 0.9f, 0.8f};
    setCurve(p.get(), 2, curve);
    float norm;
    // The radius function reads the slider from p, so the window table can only be built once row
    // 0 is set. The norm it also returns is not needed here.
    MP_setKernelSuperquadricTable(MP_DeNoiseVarianceRadius(p.get(), &norm), p.get());
    return p;
}

// Iterative: the variance pass's picture, then the min-max steps in 16-bit
// units with strength v - it v / n, then the layer opacity.
Pic iterativeReference(const Pic &afterVariance, const Pic &src, int W, int H, const MP_Params &p)
{
    const std::vector<float> S = curveTable(p, 3);
    const int n = MP_DeNoiseIterations(p.p[1][0]);
    // The factor 0.99 keeps the strength below 1 even at the top setting, so P stays below 1 as
    // well.
    const float vmax = 0.99f * clamp01(p.p[2][0]);
    Pic A = afterVariance;
    for (int it = 0; it < n; ++it) {
        // Luminance is taken afresh from the previous step's result, and the new picture goes to
        // B, so each pixel sees neighbours from before this step.
        const std::vector<int> L = lumPlane(A, p);
        // The strength falls in equal parts and stays above 0 on the last step if vmax is: 0.693
        // over 4 steps gives 0.693, 0.520, 0.347 and 0.173.
        const float v = vmax - (float)it * vmax / (float)n;
        const float P = std::pow(v, 4.0f), Q = std::pow(v, 0.25f);
        Pic B(A.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int Lc = L[(size_t)y * W + x];
                int mx = 0, mn = 65535, sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Coordinates are clamped, so edge pixels repeat and there are always nine
                        // samples, which is why the sum is multiplied by 0.111111 below. Unlike
                        // the variance window, this one never wraps for a panorama.
                        const int l = L[(size_t)std::clamp(y + dy, 0, H - 1) * W + std::clamp(x + dx, 0, W - 1)];
                        mx = std::max(mx, l);
                        mn = std::min(mn, l);
                        sum += l;
                    }
                float factor = 1.0f;
                // A black pixel has no luminance to scale and a flat neighbourhood has nothing to
                // even out; both keep the factor 1.
                if (Lc > 0 && mx > mn) {
                    // f measures local contrast. At v = 0.5 the gain is 10.375, so a luminance
                    // range of 3000 gives about 0.47. Once f reaches 1 the factor is 1 as well,
                    // which leaves strong edges alone.
                    const float f = std::min(1.0f, (float)(mx - mn) / 65535.0f * ((1.0f - P) * 10.0f + 1.0f));
                    const float ratio = (float)sum * 0.111111f / ((float)Lc + 0.001f);
                    // Pulls the pixel towards the local mean. With Lc 10000, a mean of 11000, f =
                    // 0.5 and Q = 0.84 the factor is 1.05 * 0.84 + 0.16 = 1.042.
                    factor = (ratio * (1.0f - f) + f) * Q + (1.0f - Q);
                }
                const float m = S[Lc];
                for (int ch = 0; ch < 3; ++ch) {
                    const float c = A[((size_t)y * W + x) * 3 + ch];
                    // One factor scales all three channels, so hue is kept apart from truncation
                    // and saturation; the curve value m sets how much of the scaling applies.
                    B[((size_t)y * W + x) * 3 + ch] = st16(c * (1.0f - m) + c * factor * m);
                }
            }
        A = B;
    }
    // The opacity mixes with the original source, not with the variance result, and is applied
    // once after the last step.
    const float op = p.p[4][1] * 0.01f;
    Pic out(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        out[i] = (uint16_t)(int)(clamp01(A[i] * k * op + src[i] * k * (1.0f - op)) * 65535.0f);
    return out;
}

// The iteration setting takes row 1, so sharpness, curve and layer each sit one row lower than in
// varParams. The window table still belongs to the variance pass, which uses the same radius
// function.
std::unique_ptr<MP_Params> iterParams(float radius, float iterations, float sharp, float opacity)
{
    auto p = baseParams(3, 4);
    p->kernel_exponent = 2.0f;
    p->p[0][0] = radius;
    p->p[1][0] = iterations;
    p->p[2][0] = sharp;
    p->p[4][1] = opacity;
    const float curve[6] = {0.6f, 0.8f, 1.0f, 1.0f, 1.0f, 0.9f};
    setCurve(p.get(), 3, curve);
    float norm;
    MP_setKernelSuperquadricTable(MP_DeNoiseVarianceRadius(p.get(), &norm), p.get());
    return p;
}

} // namespace

// Requires exact equality. The cases cover both opacity forms, the smallest radius, and windows
// that pass both sides of a narrow picture: at scale 1 the 9-wide case has radius 10.
TEST(Variance, MatchesThePlainLoop)
{
    struct Case {
        int W, H;
        float radius, sharp, opacity;
        bool pano;
    };
    const Case cases[] = {
        {21, 17, 0.1f, 0.25f, 100.0f, false}, {21, 17, 0.1f, 0.9f, 100.0f, true}, {15, 12, 0.0f, 0.5f, 70.0f, false},
        {9, 30, 0.2f, 0.0f, 100.0f, false},   {3, 2, 0.06f, 1.0f, 100.0f, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " radius " + std::to_string(c.radius) +
                     (c.pano ? " panorama" : ""));
        PanoramaScope ps(c.pano ? 1 : 0);
        const Pic src = noisyPic(c.W, c.H, 3u + (unsigned)c.W, 6000);
        auto p = varParams(c.radius, c.sharp, c.opacity);
        EXPECT_EQ(maxDiff(run(MP_calcPixelDeNoiseVariance, src, c.W, c.H, p.get()),
                          varianceReference(src, c.W, c.H, *p, c.pano)),
                  0);
    }
}

TEST(Variance, RadiusAndIterationTables)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto p = baseParams(2, 3);
    // The radius is 50 times slider and multiplier, limited to 1..500, with NaN and negative
    // values giving 1. The norm follows as 65535 / (2 r r): radius 10 gives 65535 / 200.
    const struct {
        float slider, ukm;
        int r;
        float norm;
    } radii[] = {{0.0f, 1.0f, 1, 32767.5f},
                 {0.2f, 1.0f, 10, 65535.0f / 200.0f},
                 {1.0f, 1.0f, 50, 65535.0f / 5000.0f},
                 {1.0f, 40.0f, 500, 65535.0f / 500000.0f},
                 {nan, 1.0f, 1, 32767.5f},
                 {-1.0f, 1.0f, 1, 32767.5f}};
    for (const auto &c : radii) {
        p->p[0][0] = c.slider;
        p->unit_kernel_multiplier = c.ukm;
        float norm = 0.0f;
        EXPECT_EQ(MP_DeNoiseVarianceRadius(p.get(), &norm), c.r) << c.slider << " x " << c.ukm;
        EXPECT_FLOAT_EQ(norm, c.norm);
    }
    // Settings from 0 to 1 give 1 to 10 iterations. Values outside are limited to those ends, and
    // NaN gives 1, so there is always at least one step.
    const struct {
        float v;
        int n;
    } its[] = {{0.0f, 1}, {0.334f, 4}, {1.0f, 10}, {7.5f, 10}, {nan, 1}, {-3.0f, 1}};
    for (const auto &c : its)
        EXPECT_EQ(MP_DeNoiseIterations(c.v), c.n) << c.v;
}

TEST(Iterative, MatchesThePlainLoopAndKeepsItsProgressSpan)
{
    const int W = 16, H = 13;
    const Pic src = noisyPic(W, H, 21, 5000);
    for (auto [its, opacity] : {std::pair<float, float>{0.0f, 100.0f}, {0.334f, 100.0f}, {1.0f, 60.0f}}) {
        SCOPED_TRACE(its);
        auto p = iterParams(0.1f, its, 0.7f, opacity);
        // the variance pass of the iterative denoise: its rows moved into place
        auto vp = varParams(0.1f, 0.7f);
        // Replaces the curve set by varParams with the iterative one, moved from row 3 to row 2.
        // Radius and sharpness already match, and the opacity stays 100 because the iterative
        // kernel applies its own only at the end.
        std::memcpy(vp->p[2], p->p[3], sizeof vp->p[2]);
        const Pic afterVariance = run(MP_calcPixelDeNoiseVariance, src, W, H, vp.get());
        // Set after the separate variance run and before the iterative one, which must leave both
        // globals as it found them. Both values are exact in float, so they can be compared with
        // EXPECT_EQ.
        progressstart = 0.25f;
        progressdelta = 0.5f;
        EXPECT_EQ(maxDiff(run(MP_calcPixelDeNoiseIterative, src, W, H, p.get()),
                          iterativeReference(afterVariance, src, W, H, *p)),
                  0);
        EXPECT_EQ(progressstart, 0.25f);
        EXPECT_EQ(progressdelta, 0.5f);
    }
}

TEST(VarianceIterative, ThreadCountsHeightsAndInPlaceGiveOnePicture)
{
    struct Kc {
        const char *name;
        KernelFn fn;
        std::unique_ptr<MP_Params> p;
    };
    // Two variance entries, because opacity 75 takes the other arithmetic form. Each parameter set
    // is reused for all heights and thread counts.
    Kc ks[] = {{"variance", MP_calcPixelDeNoiseVariance, varParams(0.06f, 0.3f)},
               {"variance full", MP_calcPixelDeNoiseVariance, varParams(0.06f, 0.3f, 75.0f)},
               {"iterative", MP_calcPixelDeNoiseIterative, iterParams(0.04f, 0.223f, 0.6f, 80.0f)}};
    const int W = 5;
    for (const Kc &kc : ks)
        for (int H : {1, 63, 385, 1025}) {
            SCOPED_TRACE(std::string(kc.name) + " H " + std::to_string(H));
            const Pic src = noisyPic(W, H, (unsigned)H + 2, 5000);
            Pic one;
            {
                // The single-thread result is the baseline; the block ends this scope before other
                // thread counts are set.
                ThreadScope ts(1);
                one = run(kc.fn, src, W, H, kc.p.get());
            }
            for (int n : {3, 8}) {
                ThreadScope ts(n);
                EXPECT_EQ(run(kc.fn, src, W, H, kc.p.get()), one) << n;
            }
            // In place, a row written too early would feed changed pixels into the windows of
            // later rows and show up as a difference.
            EXPECT_EQ(runInPlace(kc.fn, src, W, H, kc.p.get()), one);
            if (H > 1) {
                EXPECT_NE(one, src);
            }
        }
}

TEST(VarianceIterative, UniformPictureStaysAndMemoryFailureIsRefused)
{
    const Pic flat = uniformPic(20, 15, 5000, 25000, 45000);
    auto v = varParams(0.1f, 0.5f);
    auto it = iterParams(0.1f, 0.5f, 0.5f, 100.0f);
    // With equal pixels the contrast share is 0 and the window mean is the pixel itself, so only
    // truncation can move a sample, by one unit.
    EXPECT_LE(maxDiff(run(MP_calcPixelDeNoiseVariance, flat, 20, 15, v.get()), flat), 1);
    // each min-max step truncates: a unit per iteration at most
    EXPECT_LE(maxDiff(run(MP_calcPixelDeNoiseIterative, flat, 20, 15, it.get()), flat), 1 + MP_DeNoiseIterations(0.5f));
    expectRefusesImpossibleSize(MP_calcPixelDeNoiseVariance, v.get());
    expectRefusesImpossibleSize(MP_calcPixelDeNoiseIterative, it.get());
}
