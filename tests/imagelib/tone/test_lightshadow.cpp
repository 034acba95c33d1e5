// Light and shadow adjustment: both tasks against a plain loop from the
// formulas, the clipping limits, buffers and threads, and the iterative
// tone mapping's entry.
#include "tone_fixture.h"
#include "tone/mp_tone.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace tonetest;

using LightShadow = Library;

std::unique_ptr<MP_Params> lsParams(float hc, float sc, float hl, float sh)
{
    auto p = params(4);
    p->p[0][0] = hc;
    p->p[1][0] = sc;
    p->p[2][0] = hl;
    p->p[3][0] = sh;
    return p;
}

/* The reduced task from the formulas, or (unit = 1) the full task at full
 * opacity, which writes the same values through the 0..1 domain. */
Pic reference(const Pic &in, const MP_Params &p, bool clip, bool full)
{
    const float hc = 0.5f + 0.5f * p.p[0][0], sc = 0.5f * p.p[1][0];
    const float hl = (1.0f - p.p[2][0]) * 1.9f + 0.05f, sh = (1.0f - p.p[3][0]) * 1.9f + 0.05f;
    const float unit = full ? 1.0f : 65535.0f;
    auto high = [&](int i) { return std::min(1.0f, std::max(0.0f, powf(i * kInv, hl * hl))) * unit; };
    auto shadow = [&](int i) { return std::min(1.0f, std::max(0.0f, powf(0.999f * i * kInv + 0.001f, sh))) * unit; };
    auto index = [&](float v) {
        const float t = v * (65535.0f / unit);
        return t <= 0 ? 0 : (t >= 65535 ? 65535 : (int)t);
    };
    Pic out(in.size());
    for (size_t i = 0; i < in.size(); i += 3) {
        float c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = full ? in[i + k] * kInv : (float)in[i + k];
        const float L = (p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]) * (full ? 1.0f : kInv);
        bool dark = false;
        if (clip && L > hc)
            for (float &x : c)
                x *= hc / L;
        if (clip && L < sc)
            dark = true;
        const float K = L * L, N = (1.0f - L) * 0.5f;
        for (int k = 0; k < 3; ++k) {
            const float x = dark ? 0.0f : c[k];
            const float h = x * (1.0f - K) + K * high(dark ? 0 : index(x));
            const float o = h * (1.0f - N) + N * shadow(index(h));
            const float v = full ? o * 65535.0f : o;
            out[i + k] = v <= 0 ? 0 : (v >= 65535 ? 65535 : (uint16_t)(int)v);
        }
    }
    return out;
}

TEST_F(LightShadow, BothTasksMatchThePlainFormulas)
{
    const int W = 13, H = 9;
    const Pic pic = randomPic(W, H, 31);
    const float rows[][4] = {
        {1.0f, 0.0f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.2f, 0.8f}, {0.6f, 1.0f, 0.9f, 0.1f}, {0.3f, 0.4f, 0.0f, 1.0f}};
    for (const auto &r : rows) {
        auto p = lsParams(r[0], r[1], r[2], r[3]);
        EXPECT_LE(maxDiff(run(MP_calcPixelLightShadow, pic, W, H, *p), reference(pic, *p, true, false)), 1);
        /* the full task: a blend mode with a neutral effect is not at hand,
         * so geometry-free opacity 99.999 % stands in for it */
        p->p[4][1] = 99.999f;
        EXPECT_LE(maxDiff(run(MP_calcPixelLightShadow, pic, W, H, *p), reference(pic, *p, true, true)), 2);
    }
}

TEST_F(LightShadow, DefaultsLiftOnlyTheShadowsSlightly)
{
    const int W = 16, H = 4;
    Pic pic = randomPic(W, H, 4);
    pic[0] = pic[1] = pic[2] = 65535;
    const Pic out = run(MP_calcPixelLightShadow, pic, W, H, *lsParams(1.0f, 0.0f, 0.5f, 0.5f));
    for (size_t i = 0; i < pic.size(); ++i) {
        EXPECT_GE(out[i] + 1, pic[i]);
        EXPECT_LE(out[i], pic[i] + 33);
    }
    EXPECT_EQ(out[0], 65535);
}

TEST_F(LightShadow, ClipLimitsHoldTheLuminance)
{
    const int W = 4, H = 1;
    Pic pic = {60000, 60000, 60000, 50000, 40000, 30000, 10000, 10000, 10000, 1000, 2000, 3000};
    const Pic out = run(MP_calcPixelLightShadow, pic, W, H, *lsParams(0.0f, 1.0f, 0.5f, 0.5f));
    /* bright pixels scaled to luminance 0.5 before the (neutral) curves */
    EXPECT_NEAR(out[0], 32767, 40);
    /* dark pixels become the near black (1 - L) / 2 x 0.001 */
    for (int k = 6; k < 12; ++k)
        EXPECT_LE(out[k], 33);
}

TEST_F(LightShadow, SameResultInPlaceAndOnAnyThreadCount)
{
    const int W = 50, H = 140;
    const Pic pic = randomPic(W, H, 6);
    auto p = lsParams(0.7f, 0.2f, 0.3f, 0.6f);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelLightShadow, pic, W, H, *p, 7);
    p->p[4][1] = 60.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelLightShadow, pic, W, H, *p, 7);
}

TEST_F(LightShadow, AdaptiveWeightsAreThreadInvariant)
{
    const int W = 30, H = 140;
    const Pic pic = randomPic(W, H, 9);
    auto p = lsParams(0.7f, 0.2f, 0.3f, 0.6f);
    const Pic plain = run(MP_calcPixelLightShadow, pic, W, H, *p);
    MP_UI_SetAdaptiveLumPerPixelMode(0x100 | 0x1000 | 0x20);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelLightShadow, pic, W, H, *p, 7);
    /* without a power setting the colour map leaves the map alone: plain
     * weights, 15-bit instead of the float ones (a few units) */
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    EXPECT_LE(maxDiff(run(MP_calcPixelLightShadow, pic, W, H, *p), plain), 8);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
}

TEST_F(LightShadow, IterEntryMatchesThePlainKernelWithoutClippingAndRefusesNullMaps)
{
    const int W = 20, H = 12;
    Pic pic = randomPic(W, H, 8);
    std::vector<short> guide((size_t)W * H), weights((size_t)W * H * 3);
    auto p = lsParams(1.0f, 0.0f, 0.2f, 0.7f);
    const Pic plain = run(MP_calcPixelLightShadow, pic, W, H, *p);
    Pic out = pic;
    MP_Params copy = *p;
    EXPECT_EQ(MP_ITER_calcPixelLightShadow(W, H, out.data(), out.data(), 6, 6, &copy, nullptr, weights.data()), -1);
    EXPECT_EQ(MP_ITER_calcPixelLightShadow(W, H, out.data(), out.data(), 6, 6, &copy, guide.data(), nullptr), -1);
    EXPECT_EQ(out, pic);
    EXPECT_EQ(MP_ITER_calcPixelLightShadow(W, H, out.data(), out.data(), 6, 6, &copy, guide.data(), weights.data()), 0);
    EXPECT_EQ(out, plain);
    /* with clipping rows the entry still does not clip */
    copy = *lsParams(0.0f, 1.0f, 0.2f, 0.7f);
    out = pic;
    EXPECT_EQ(MP_ITER_calcPixelLightShadow(W, H, out.data(), out.data(), 6, 6, &copy, guide.data(), weights.data()), 0);
    EXPECT_EQ(out, plain);
}

} // namespace
