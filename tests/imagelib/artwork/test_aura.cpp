// Gaussian aura: against a plain reference of the screen blend and the
// stretch, radius 0 on a picture already spanning the full range, the
// caller's rows left alone, the partial-opacity path, threads and in place,
// and the tone-mapping entry with its own buffers.
#include "artwork_fixture.h"
#include "artwork/mp_artwork.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

using Aura = Library;

// Rows 0 to 2 take the sliders in column 0. Row 3 is the layer row, where params(3) has already
// put an opacity of 100 at [3][1]; a test for partial opacity overwrites that entry afterwards.
std::unique_ptr<MP_Params> auraParams(float radius, float strength, float dark)
{
    auto p = params(3);
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][0] = dark;
    return p;
}

/* The aura before the stretch, from the formulas: base^(1 + 3 dark) moved by
 * S towards its screen blend with the blurred picture; opacity mixes with the
 * source (normal layer mode). */
Pic auraUnstretched(const Pic &src, const Pic &blur, float S, float dark, float opacity = 1.0f)
{
    Pic out(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const float x = src[i] / 65535.0f, b = blur[i] / 65535.0f;
        const float a = std::pow(x, 1.0f + 3.0f * dark);
        // S may exceed 1 and then overshoots the screen blend, which is why the clamp follows: a =
        // 0.5, b = 0.9 and S = 1.7 give a screen of 0.95 and e = 0.5 + 1.7 * 0.45 = 1.265, held to
        // 1.
        float e = a + S * ((1 - (1 - a) * (1 - b)) - a);
        e = std::min(std::max(e, 0.0f), 1.0f);
        // Mixes with x, not with the darkened a, so opacity 0 would give back the source.
        e = x * (1 - opacity) + e * opacity;
        out[i] = (uint16_t)(int)(e * 65535.0f);
    }
    return out;
}

// Spreads the luminance range of the given picture over 0..1. The range is measured on the
// argument itself, so callers pass the finished blend with the opacity already mixed in.
Pic stretched(const Pic &in, int W, int H)
{
    float lo = 0, hi = 0;
    MP_UI_GetMinMaxLuminance(in.data(), (float)W, (float)H, &lo, &hi);
    // A flat picture has no range to divide by and comes back unchanged.
    if (hi <= lo)
        return in;
    Pic out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // The limits are luminances, weighted means of three channels, so a single channel can lie
        // outside them and has to be clamped before the 16-bit conversion.
        const float v = std::min(std::max((in[i] / 65535.0f - lo) / (hi - lo), 0.0f), 1.0f);
        out[i] = (uint16_t)(int)(v * 65535.0f);
    }
    return out;
}

Pic blurred(const Pic &src, int W, int H, float radius, int passes)
{
    Pic in = src, out(src.size());
    // The size follows the shorter side and is cut to an integer: radius 0.3 on 40 x 31 gives
    // 0.209 * 31 * 0.48 = 3.11, so 3; radius 0.1 there gives 0.75, so 0.
    const int size = (int)(std::pow(radius, 1.3f) * std::min(W, H) * 0.48f);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(size, passes, W, H, in.data(), out.data(), 6, 6), 0);
    return out;
}

TEST_F(Aura, RadiusZeroOnFullRangePictureIsTheScreenOfItself)
{
    const int W = 23, H = 17;
    Pic src = randomPic(W, H, 3);
    // One black and one white pixel pin the luminance range to its ends whatever the random values
    // are.
    std::fill(src.begin(), src.begin() + 3, 0);
    std::fill(src.end() - 3, src.end(), 65535);
    auto p = auraParams(0.0f, 1.0f, 0.0f);
    // The kernel reports lummin and lummax in the block it is given, so it works on a copy.
    MP_Params q = *p;
    Pic in = src, out(src.size());
    ASSERT_EQ(MP_calcPixelGaussAura(W, H, in.data(), out.data(), 6, 6, &q), 0);
    // The range measured is the full one (up to the 14-bit luminance weights),
    // so the stretch hardly moves the screen blend 1 - (1 - x)^2.
    EXPECT_LT(q.lummin, 0.0005f);
    // White does not measure exactly 1: the weights cut to 14 bits are 4898 + 9617 + 1867 = 16382
    // of 16384, about 0.99988.
    EXPECT_GT(q.lummax, 0.999f);
    Pic screen(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const float x = src[i] / 65535.0f;
        screen[i] = (uint16_t)(int)((1 - (1 - x) * (1 - x)) * 65535.0f);
    }
    EXPECT_EQ(countDiff(out, stretched(screen, W, H), 1), 0);
    // Leaving out the stretch shifts a channel by at most about 65535 * 2 / 16384 = 8 steps, hence
    // the wider tolerance.
    EXPECT_EQ(countDiff(out, screen, 8), 0);
}

TEST_F(Aura, MatchesReferenceForRadiusStrengthAndDarkening)
{
    const int W = 40, H = 31;
    const Pic src = randomPic(W, H, 11);
    struct Case {
        float radius, S, dark;
    } cases[] = {{0.3f, 0.5f, 0.0f}, {0.6f, 1.7f, 0.4f}, {0.1f, 0.0f, 1.0f}};
    // The second case overshoots the screen blend. The third has strength 0, so the blur drops out
    // and only the darkening x^4 and the stretch remain.
    for (const Case &c : cases) {
        auto p = auraParams(c.radius, c.S, c.dark);
        const Pic want = stretched(auraUnstretched(src, blurred(src, W, H, c.radius, 4), c.S, c.dark), W, H);
        const Pic out = run(MP_calcPixelGaussAura, src, W, H, *p);
        EXPECT_EQ(countDiff(out, want, 2), 0) << c.radius << " " << c.S << " " << c.dark;
    }
}

TEST_F(Aura, PartialOpacityMixesWithTheSource)
{
    const int W = 30, H = 20;
    const Pic src = randomPic(W, H, 5);
    auto p = auraParams(0.4f, 0.8f, 0.2f);
    // Opacity is a percentage in the block; the reference below takes it as the fraction 0.4.
    p->p[3][1] = 40.0f;
    const Pic want = stretched(auraUnstretched(src, blurred(src, W, H, 0.4f, 4), 0.8f, 0.2f, 0.4f), W, H);
    EXPECT_EQ(countDiff(run(MP_calcPixelGaussAura, src, W, H, *p), want, 2), 0);
}

TEST_F(Aura, FlatPictureIsNotStretched)
{
    const int W = 12, H = 9;
    const Pic src((size_t)W * H * 3, 20000);
    // Strength 0 and darkening 0 make the blend the identity, so any change beyond rounding would
    // come from stretching a range of zero width.
    auto p = auraParams(0.5f, 0.0f, 0.0f);
    const Pic out = run(MP_calcPixelGaussAura, src, W, H, *p);
    for (uint16_t v : out)
        ASSERT_NEAR(v, 20000, 1);
}

TEST_F(Aura, LeavesTheCallersRowsAsTheyCameAndReportsTheRange)
{
    const int W = 20, H = 14;
    Pic src = randomPic(W, H, 9), dst(src.size());
    auto p = auraParams(0.3f, 0.7f, 0.1f);
    // Distinct values in the rows after the aura's own settings make a stray write or a swapped
    // row visible to the memcmp.
    for (int r = 5; r < MP_MAX_PARAMETER; ++r)
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
            p->p[r][i] = (float)(r * 1000 + i);
    MP_Params before = *p;
    // Gets the block itself, not a copy, so that changes to its rows can be seen.
    ASSERT_EQ(MP_calcPixelGaussAura(W, H, src.data(), dst.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(std::memcmp(p->p, before.p, sizeof p->p), 0);
    EXPECT_LE(p->lummin, p->lummax);
    EXPECT_GT(p->lummax, 0.0f);
}

TEST_F(Aura, SameForThreadsAndInPlace)
{
    const int W = 37, H = 90;
    auto p = auraParams(0.35f, 1.2f, 0.3f);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelGaussAura, randomPic(W, H, 21), W, H, *p, 7);
    // The second run changes the layer row, so the mixing with the source is also checked across
    // threads and in place.
    p->p[3][0] = 1.0f;
    p->p[3][1] = 70.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelGaussAura, randomPic(W, H, 22), W, H, *p, 7);
}

TEST_F(Aura, ToneMappingEntryUsesTheCallersBuffers)
{
    const int W = 26, H = 19;
    const Pic src = randomPic(W, H, 13);
    auto p = auraParams(0.5f, 0.6f, 0.0f);
    Pic blur(src.size()), scratch(src.size());

    Pic untouched = src;
    MP_Params q = *p;
    // Source and destination are the same picture, so anything written before the missing blur
    // buffer is rejected would show in the comparison.
    EXPECT_EQ(MP_ITER_calcPixelGaussAura_SoftenIterations(2, W, H, untouched.data(), untouched.data(), 6, 6, &q,
                                                          nullptr, scratch.data()),
              MP_ERR_ARGUMENT);
    EXPECT_EQ(untouched, src);

    Pic inplace = src;
    q = *p;
    ASSERT_EQ(MP_ITER_calcPixelGaussAura_SoftenIterations(2, W, H, inplace.data(), inplace.data(), 6, 6, &q,
                                                          blur.data(), scratch.data()),
              0);
    // The caller's blur buffer ends up holding the two-pass blur of the original picture, although
    // the call overwrote that picture in place.
    EXPECT_EQ(blur, blurred(src, W, H, 0.5f, 2));
    Pic viaCalc = src, out(src.size());
    q = *p;
    ASSERT_EQ(MP_calcPixelGaussAura_Calc(2, W, H, viaCalc.data(), out.data(), 6, 6, &q), 0);
    EXPECT_EQ(inplace, out);
    EXPECT_EQ(countDiff(out, stretched(auraUnstretched(src, blur, 0.6f, 0.0f), W, H), 2), 0);
}

} // namespace
