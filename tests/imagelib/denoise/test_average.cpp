// Average, sub-average and min-max denoise: against plain loops written from
// the formulas, neutral pictures, thread counts and heights, in place,
// allocation failure.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "denoise/mp_denoise.h"
#include "denoise_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace dntest;

namespace {

// One 65535th, so a 16-bit sample times k lands in 0..1.
constexpr float k = 1.5259022e-05f;

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// The cast truncates instead of rounding: 0.5 becomes 32767, not 32768. Clamping first keeps the
// float inside the range that the integer cast can hold.
uint16_t st01(float v) { return (uint16_t)(int)(clamp01(v) * 65535.0f); }
// Same store for values already on the 0..65535 scale, truncating as well.
uint16_t st16(float v) { return v <= 0.0f ? 0 : (v >= 65535.0f ? 65535 : (uint16_t)(int)v); }

// Expands the six knots of a curve row into one mask value per 16-bit luminance. A row holds x and
// y alternately, so the even entries go in as positions and the odd ones as heights.
std::vector<float> curveTable(const MP_Params &p, int row)
{
    std::vector<float> S(65536);
    const float *kn = p.p[row];
    MP_cubicSplineTable(0, 65536, S.data(), kn[0], kn[2], kn[4], kn[6], kn[8], kn[10], kn[1], kn[3], kn[5], kn[7],
                        kn[9], kn[11]);
    return S;
}
int clampi(int v, int lo, int hi) { return std::min(hi, std::max(lo, v)); }
const uint16_t *px(const Pic &p, int W, int x, int y) { return &p[((size_t)y * W + x) * 3]; }

// Average: the power table of the luminance differences, J, the mix with
// the window sum, the curve, the layer opacity (full when below 100).
Pic averageReference(const Pic &src, int W, int H, const MP_Params &p)
{
    const std::vector<float> S = curveTable(p, 1);
    // The added 0.005 matters at strength 0: pow(0, 0) would be 1, while pow(0, 0.005) is 0, so an
    // equal neighbour adds nothing to J.
    const float e = p.p[0][0] + 0.005f, op = p.p[2][1] * 0.01f;
    // Weights in 14-bit fixed point, each truncated. 0.299, 0.587 and 0.114 give 4898, 9616 and
    // 1867, together 16381, so a white neighbour comes out as 65523 instead of 65535.
    const int LR = (int)(p.lumr * 16383.0f), LG = (int)(p.lumg * 16383.0f), LB = (int)(p.lumb * 16383.0f);
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t *c = px(src, W, x, y);
            const float q[3] = {c[0] * k, c[1] * k, c[2] * k};
            // The centre luminance goes through floats while the neighbours below use the integer
            // weights. Even equal pixels can therefore differ by a few units, and an exact match
            // depends on keeping both paths.
            const int Lc = (int)((p.lumr * q[0] + p.lumg * q[1] + p.lumb * q[2]) * 65535.0f);
            float J = 0.0f;
            int sum[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Clamping both coordinates repeats the border pixels, so the window has nine
                    // samples at any position. In a 1x1 picture all nine are the centre itself.
                    const uint16_t *n = px(src, W, clampi(x + dx, 0, W - 1), clampi(y + dy, 0, H - 1));
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += n[ch];
                    // The centre is part of the colour sum but not of J. Its float and integer
                    // luminance may differ slightly and would count as a false difference.
                    if (dx || dy)
                        J += std::pow((float)std::abs(Lc - ((LR * n[0] + LG * n[1] + LB * n[2]) >> 14)) / 65535.0f, e);
                }
            // Eight differences are divided by nine, so J stays below about 8/9 and some of the
            // window mean is mixed in even at strong edges.
            J *= 0.11111111f;
            const float m = S[Lc];
            for (int ch = 0; ch < 3; ++ch) {
                // The last constant is 1 / (9 * 65535): it turns the sum of nine samples into a
                // mean on the 0..1 scale. A large J, meaning strong differences, favours the
                // pixel; a small J favours the mean.
                const float n = q[ch] * J + sum[ch] * (1.0f - J) * 1.6954469e-06f;
                float r = q[ch] * (1.0f - m) + n * m;
                if (op < 1.0f)
                    r = clamp01(r * op + q[ch] * (1.0f - op));
                out[((size_t)y * W + x) * 3 + ch] = st01(r);
            }
        }
    return out;
}

// Sub-average without panorama: rows clamped, columns outside left out.
Pic subReference(const Pic &src, int W, int H, float a, float f, const MP_Params &p)
{
    // 64-bit weights are needed because the window sums are multiplied before dividing: 9 * 65535
    // * 16381 is about 9.7e9, beyond 32 bits.
    const long long LR = (int)(p.lumr * 16383.0f), LG = (int)(p.lumg * 16383.0f), LB = (int)(p.lumb * 16383.0f);
    const long long F = (int)(f * 16384.0f);
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            long long s[3] = {0, 0, 0};
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Skipped columns lower n, which becomes 6 at the left or right border and 3
                    // when the picture is one pixel wide. The later divisions use this n, not a
                    // fixed nine.
                    if (x + dx < 0 || x + dx >= W)
                        continue;
                    const uint16_t *q = px(src, W, x + dx, clampi(y + dy, 0, H - 1));
                    for (int ch = 0; ch < 3; ++ch)
                        s[ch] += q[ch];
                    ++n;
                }
            const uint16_t *c = px(src, W, x, y);
            const long long Lc = (LR * c[0] + LG * c[1] + LB * c[2]) >> 14;
            const long long Lm = ((LR * s[0] + LG * s[1] + LB * s[2]) / n) >> 14;
            const long long t = (F * Lm + (16384 - F) * Lc) >> 14;
            const float K = (float)std::llabs(Lc - t / n) * (1.0f / n) * k;
            // The weights f(1-K), (1-f)(1-K) and K add up to 1, so a uniform picture survives
            // whatever K is. At a = 0 only the pixel's own value remains.
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * W + x) * 3 + ch] = st16(s[ch] * (1.0f / n) * f * (1.0f - K) * a +
                                                         c[ch] * (((1.0f - f) * (1.0f - K) + K) * a + (1.0f - a)));
        }
    return out;
}

// Min-max, reduced form.
Pic minMaxReference(const Pic &src, int W, int H, const MP_Params &p)
{
    const std::vector<float> S = curveTable(p, 1);
    // At strength 0, v, P and Q are all 0 and the factor below collapses to 1, which leaves the
    // picture as it is. At strength 1, v is 0.99, P about 0.961 and Q about 0.997.
    const float v = 0.99f * std::pow(p.p[0][0], 0.25f);
    const float P = std::pow(v, 4.0f), Q = std::pow(v, 0.25f);
    // The scale is 16384 here, against 16383 in the two references above. Swapping them changes
    // the truncated weights and with them the exact results.
    const int LR = (int)(p.lumr * 16384.0f), LG = (int)(p.lumg * 16384.0f), LB = (int)(p.lumb * 16384.0f);
    auto lum = [&](int x, int y) {
        const uint16_t *c = px(src, W, clampi(x, 0, W - 1), clampi(y, 0, H - 1));
        return (LR * c[0] + LG * c[1] + LB * c[2]) >> 14;
    };
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int Lc = lum(x, y);
            float factor = 1.0f;
            int mx = 0, mn = 65535, sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int L = lum(x + dx, y + dy);
                    mx = std::max(mx, L);
                    mn = std::min(mn, L);
                    sum += L;
                }
            // A flat window or a luminance of 0 keeps factor 1. Luminance can be 0 for a pixel
            // that is not black: (0, 0, 8) gives 1867 * 8 >> 14 = 0, and dividing by 0.001 would
            // then blow up its blue.
            if (Lc > 0 && mx > mn) {
                // f grows with the luminance spread and holds back the smoothing at edges. At
                // strength 0 the multiplier is 11, so f reaches 1 at a spread of about 5958; at
                // strength 1 it is only about 1.39.
                const float f = std::min(1.0f, (float)(mx - mn) / 65535.0f * ((1.0f - P) * 10.0f + 1.0f));
                const float ratio = sum * (0.111111f / (Lc + 0.001f));
                // The ratio is window mean over centre. With a centre of 10000, a mean of 12000
                // and f = 0.25, the bracket is 1.2 * 0.75 + 0.25 = 1.15, which Q then pulls
                // slightly towards 1.
                factor = (ratio * (1.0f - f) + f) * Q + (1.0f - Q);
            }
            // One gain serves the three channels, so the pixel's colour ratios hold until a
            // channel clips. The opacity row is not read here, so this reference fits only
            // parameters with opacity 100.
            const float m = S[Lc], g = (1.0f - m) + m * factor;
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * W + x) * 3 + ch] = st16(px(src, W, x, y)[ch] * g);
        }
    return out;
}

// Row 0 holds the strength, row 1 the curve and row 2 the opacity. The uneven curve replaces the
// flat one from baseParams, so that a wrong mask lookup shows up in the result.
std::unique_ptr<MP_Params> avgParams(float s, float opacity = 100.0f)
{
    auto p = baseParams(1, 2);
    p->p[0][0] = s;
    p->p[2][1] = opacity;
    const float curve[6] = {0.3f, 0.6f, 0.9f, 1.0f, 1.0f, 0.8f};
    setCurve(p.get(), 1, curve);
    return p;
}

// Here row 1 carries the blend f instead of a curve, hence the -1 arguments that keep baseParams
// from writing a curve or an opacity.
std::unique_ptr<MP_Params> subParams(float a, float f)
{
    auto p = baseParams(-1, -1);
    p->p[0][0] = a;
    p->p[1][0] = f;
    return p;
}

} // namespace

TEST(SmallWindowDenoise, MatchesThePlainLoops)
{
    // The sizes 1x1 and 2x5 are smaller than the 3x3 window in at least one direction, so every
    // pixel there depends on the border rule.
    for (auto [W, H] : {std::pair<int, int>{13, 11}, {1, 1}, {2, 5}}) {
        SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
        const Pic src = texturePic(W, H, 7u + (unsigned)W);
        for (float s : {0.0f, 0.1f, 0.9f}) {
            auto p = avgParams(s);
            EXPECT_EQ(maxDiff(run(MP_calcPixelDeNoiseAverage, src, W, H, p.get()), averageReference(src, W, H, *p)), 0)
                << "average " << s;
        }
        // An opacity below 100 takes the extra branch that blends the result with the source and
        // clamps it.
        auto pf = avgParams(0.4f, 55.0f);
        EXPECT_EQ(maxDiff(run(MP_calcPixelDeNoiseAverage, src, W, H, pf.get()), averageReference(src, W, H, *pf)), 0)
            << "average full";
        for (auto [a, f] : {std::pair<float, float>{1.0f, 1.0f}, {0.6f, 0.3f}, {0.0f, 0.5f}}) {
            auto p = subParams(a, f);
            EXPECT_EQ(
                maxDiff(run(MP_calcPixelSubDeNoiseAverage, src, W, H, p.get()), subReference(src, W, H, a, f, *p)), 0)
                << "sub-average " << a << " " << f;
        }
        for (float s : {0.0f, 0.5f, 1.0f}) {
            auto p = avgParams(s);
            EXPECT_EQ(maxDiff(run(MP_calcPixelDeNoiseMinMax, src, W, H, p.get()), minMaxReference(src, W, H, *p)), 0)
                << "min-max " << s;
        }
    }
}

TEST(SmallWindowDenoise, UniformPictureStaysAndNoiseFalls)
{
    const int W = 30, H = 20;
    const Pic flat = uniformPic(W, H, 1000, 30000, 60000);
    auto avg = avgParams(0.5f);
    // A mask of 1 applies the full effect at any luminance, so the roughness comparison below is
    // not weakened by the curve.
    flatCurve(avg.get(), 1, 1.0f);
    auto sub = subParams(1.0f, 1.0f);
    // One unit of tolerance covers the truncating store, which can turn 999.99 into 999.
    EXPECT_LE(maxDiff(run(MP_calcPixelDeNoiseAverage, flat, W, H, avg.get()), flat), 1);
    EXPECT_LE(maxDiff(run(MP_calcPixelSubDeNoiseAverage, flat, W, H, sub.get()), flat), 1);
    EXPECT_LE(maxDiff(run(MP_calcPixelDeNoiseMinMax, flat, W, H, avg.get()), flat), 1);
    // a black pixel keeps its value in the min-max denoise
    Pic dot = noisyPic(W, H, 3);
    for (int ch = 0; ch < 3; ++ch)
        dot[((size_t)5 * W + 5) * 3 + ch] = 0;
    const Pic mm = run(MP_calcPixelDeNoiseMinMax, dot, W, H, avg.get());
    EXPECT_EQ(mm[((size_t)5 * W + 5) * 3], 0);
    // Sums the steps between successive red samples in storage order, including the jump from one
    // row's end to the next row's start. That jump and the ramp of noisyPic are in both pictures
    // compared.
    auto roughness = [&](const Pic &pic) {
        double s = 0;
        for (size_t i = 3; i < pic.size(); i += 3)
            s += std::abs((int)pic[i] - (int)pic[i - 3]);
        return s;
    };
    const Pic noisy = noisyPic(W, H, 9);
    EXPECT_LT(roughness(run(MP_calcPixelDeNoiseAverage, noisy, W, H, avg.get())), 0.8 * roughness(noisy));
    EXPECT_LT(roughness(run(MP_calcPixelSubDeNoiseAverage, noisy, W, H, sub.get())), 0.8 * roughness(noisy));
}

TEST(SmallWindowDenoise, ThreadCountsHeightsAndInPlaceGiveOnePicture)
{
    struct Kc {
        const char *name;
        KernelFn fn;
        std::unique_ptr<MP_Params> p;
    };
    Kc ks[] = {{"average", MP_calcPixelDeNoiseAverage, avgParams(0.2f)},
               {"average full", MP_calcPixelDeNoiseAverage, avgParams(0.2f, 70.0f)},
               {"sub-average", MP_calcPixelSubDeNoiseAverage, subParams(0.8f, 0.7f)},
               {"min-max", MP_calcPixelDeNoiseMinMax, avgParams(0.7f)},
               {"min-max full", MP_calcPixelDeNoiseMinMax, avgParams(0.7f, 60.0f)}};
    const int W = 6;
    // By reference, because each entry owns its parameters through a unique_ptr and cannot be
    // copied.
    for (const Kc &kc : ks)
        for (int H : {1, 63, 385, 1025}) {
            SCOPED_TRACE(std::string(kc.name) + " H " + std::to_string(H));
            const Pic src = noisyPic(W, H, (unsigned)H + 1, 5000);
            Pic one;
            {
                // The scope must close before the next count is set, since its destructor puts the
                // count back to 4. The in-place run further down therefore uses four threads.
                ThreadScope ts(1);
                one = run(kc.fn, src, W, H, kc.p.get());
            }
            for (int n : {3, 8}) {
                ThreadScope ts(n);
                EXPECT_EQ(run(kc.fn, src, W, H, kc.p.get()), one) << n;
            }
            EXPECT_EQ(runInPlace(kc.fn, src, W, H, kc.p.get()), one);
        }
}

TEST(SmallWindowDenoise, RefusesWhenMemoryIsMissing)
{
    auto a = avgParams(0.3f);
    expectRefusesImpossibleSize(MP_calcPixelDeNoiseAverage, a.get());
    expectRefusesImpossibleSize(MP_calcPixelDeNoiseMinMax, a.get());
    // A separate block is needed because row 1 means f for this kernel and a curve for the other
    // two.
    auto s = subParams(0.5f, 0.5f);
    expectRefusesImpossibleSize(MP_calcPixelSubDeNoiseAverage, s.get());
}

// The min-max denoise is a building block of other kernels: a caller's
// picture in the shared scratch buffer survives it, also as its source.
TEST(SmallWindowDenoise, MinMaxLeavesTheSharedScratchAlone)
{
    const int W = 14, H = 9;
    const Pic src = noisyPic(W, H, 12);
    auto p = avgParams(0.6f);
    // Computed before the scratch buffer is filled, from a private copy of the picture, so it
    // cannot depend on the buffer's content.
    const Pic want = run(MP_calcPixelDeNoiseMinMax, src, W, H, p.get());
    uint16_t *scratch = (uint16_t *)MP_UpdateBuffer(src.size() * 2);
    ASSERT_NE(scratch, nullptr);
    std::copy(src.begin(), src.end(), scratch);
    Pic out(src.size());
    ASSERT_EQ(MP_calcPixelDeNoiseMinMax(W, H, scratch, out.data(), 6, 6, p.get()), 0);
    // Reading through the old pointer means the kernel may neither write to the shared buffer nor
    // have it moved while running.
    EXPECT_EQ(Pic(scratch, scratch + src.size()), src);
    EXPECT_EQ(out, want);
}
