// Tone curve and tone-value adjustment: one luminance gain for the three
// channels, the identity points and their end knots, the squared variant,
// black pixels, weights past the table, and the missing-memory answer.
#include "tone_fixture.h"
#include "MP_kernels.h"
#include "kernel_references.h"

using namespace tonetest;

namespace {

struct ToneCurve : Library {};

TEST_F(ToneCurve, ChannelsShareTheCurveGainOfTheirLuminance)
{
    const int W = 23, H = 17;
    const Pic src = randomPic(W, H, 1);
    auto p = params(1);
    setCurve(*p, 0, [](float x) { return std::sqrt(x); });
    const Pic out = run(MP_calcPixelGradationLagrange, src, W, H, *p);
    for (size_t i = 0; i < src.size(); i += 3) {
        const float L = p->lumr * src[i] + p->lumg * src[i + 1] + p->lumb * src[i + 2];
        const float g = kernelref::ToneCurveGain(*p, (int)L);
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out[i + c], std::min(65535.0f, (float)src[i + c] * g), 1.0f) << i;
    }
}

// Points on the identity do not give the identity: the end knots sit at
// -0.01 and 1.01, so the ends of the range move by about 1 %.
TEST_F(ToneCurve, IdentityPointsLiftBlackAndLowerWhiteSlightly)
{
    auto p = params(1);
    setCurve(*p, 0, [](float x) { return x; });
    const Pic src = {65535, 65535, 65535, 1, 1, 1, 0, 0, 0, 30000, 30000, 30000};
    const Pic out = run(MP_calcPixelGradationLagrange, src, 4, 1, *p);
    EXPECT_NEAR(out[0] / 65535.0, 0.99061, 0.00005);
    // index 0 keeps gain 0, whatever the curve; an index-1 pixel is lifted
    // by the curve's value at 0 times 65535
    EXPECT_EQ(out[6], 0);
    EXPECT_NEAR(MP_cubicSpline(1, 0.0f, -0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1), 0.00939,
                0.00005);
    EXPECT_NEAR(out[9], 30000, 30);
}

TEST_F(ToneCurve, BlackStaysBlackAndHueIsKept)
{
    auto p = params(1);
    setCurve(*p, 0, [](float x) { return 0.5f + 0.4f * x; });
    const Pic src = {0, 0, 0, 4000, 8000, 2000};
    const Pic out = run(MP_calcPixelGradationLagrange, src, 2, 1, *p);
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
    EXPECT_NEAR(out[4] / (double)out[3], 2.0, 0.001);
    EXPECT_NEAR(out[5] / (double)out[3], 0.5, 0.001);
}

// Weights from a file summing above 1 put white past the table: it takes
// the last gain instead of wrapping round to the black end.
TEST_F(ToneCurve, LuminancePastTheTableTakesTheLastGain)
{
    auto p = params(1);
    setCurve(*p, 0, [](float x) { return x; });
    p->lumr = p->lumg = p->lumb = 0.6f;
    const Pic src = flatPic(2, 2, 65535, 65535, 65535);
    for (float opacity : {100.0f, 50.0f}) {
        p->p[1][1] = opacity;
        const Pic out = run(MP_calcPixelGradationLagrange, src, 2, 2, *p);
        EXPECT_GT(out[0], 64000) << opacity;
    }
}

TEST_F(ToneCurve, SquaredVariantRunsThroughTheSquaredPoints)
{
    const int W = 16, H = 9;
    const Pic src = randomPic(W, H, 2);
    auto lg = params(1);
    setCurve(*lg, 0, [](float x) { return 0.2f + 0.7f * x; });
    auto plain = params(1);
    for (int i = 0; i < 12; ++i)
        plain->p[0][i] = lg->p[0][i] * lg->p[0][i];
    MP_Params after;
    const Pic a = run(MP_calcPixelLogGradationLagrange, src, W, H, *lg, nullptr, &after);
    EXPECT_EQ(a, run(MP_calcPixelGradationLagrange, src, W, H, *plain));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(after.p[0][i], plain->p[0][i]); // the block keeps the squares
}

TEST_F(ToneCurve, FullTaskAtFullOpacityMatchesTheReducedTask)
{
    const int W = 31, H = 11;
    const Pic src = randomPic(W, H, 4);
    auto p = params(1);
    setCurve(*p, 0, [](float x) { return x * x; });
    const Pic reduced = run(MP_calcPixelGradationLagrange, src, W, H, *p);
    p->p[1][1] = 99.9999f; // the full task, blending all but nothing back
    EXPECT_LE(maxDiff(run(MP_calcPixelGradationLagrange, src, W, H, *p), reduced), 2);
}

TEST_F(ToneCurve, MissingWeightMapGivesMinusOneAndLeavesTheDestination)
{
    uint16_t src[3] = {1, 2, 3}, dst[3] = {9, 9, 9};
    auto p = params(1);
    // the squared variant always takes a map of 6 bytes per pixel
    EXPECT_EQ(MP_calcPixelLogGradationLagrange(1 << 21, 1 << 21, src, dst, 6, 6, p.get()), -1);
    EXPECT_EQ(dst[0], 9);
    EXPECT_EQ(MP_calcPixelAdjustLuminance(1 << 21, 1 << 21, src, dst, 6, 6, p.get()), -1);
    EXPECT_EQ(dst[0], 9);
}

/* Tone-value adjustment: ten knots, the inner eight from the sliders. */
float refAdjustCurve(const float *sl, float L)
{
    float x[10], y[10];
    for (int k = 0; k < 10; ++k)
        x[k] = (float)k / 9.0f;
    y[0] = 0;
    y[9] = 1;
    for (int k = 1; k <= 8; ++k)
        y[k] = sl[k - 1];
    return std::max(0.0f, MP_CubicNPtSpline(10, x, y, L));
}

TEST_F(ToneCurve, AdjustmentAppliesTheTenKnotCurveAsGain)
{
    const int W = 29, H = 13;
    const Pic src = randomPic(W, H, 6);
    auto p = params(8);
    const float sl[8] = {0.05f, 0.3f, 0.32f, 0.5f, 0.5f, 0.7f, 0.8f, 0.95f};
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = sl[k];
    const Pic out = run(MP_calcPixelAdjustLuminance, src, W, H, *p);
    for (size_t i = 0; i < src.size(); i += 3) {
        const float r = src[i] * kInv, g = src[i + 1] * kInv, b = src[i + 2] * kInv;
        const int j = (int)((p->lumr * r + p->lumg * g + p->lumb * b) * 65535.0f);
        const float gain = j > 0 ? refAdjustCurve(sl, (float)j / 65535.0f) / ((float)j * kInv) : 0.0f;
        for (int c = 0; c < 3; ++c)
            // the table steps its abscissa by repeated addition: a drift of
            // a few units near full scale
            ASSERT_NEAR(out[i + c], std::min(65535.0f, src[i + c] * kInv * gain * 65535.0f), 4.0f) << i;
    }
}

TEST_F(ToneCurve, AdjustmentAtItsDefaultsBrightensAHair)
{
    auto p = params(8);
    const float def[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = def[k];
    const Pic src = {7282, 7282, 7282, 58253, 58253, 58253, 0, 0, 0}; // levels 1/9 and 8/9
    const Pic out = run(MP_calcPixelAdjustLuminance, src, 3, 1, *p);
    EXPECT_NEAR(out[0] / 7282.0, 1.008, 0.002);
    EXPECT_NEAR(out[3], 58253, 12);
    EXPECT_EQ(out[6], 0);
}

} // namespace

namespace {

// An adaptive mode without a power setting leaves the colour map unwritten;
// the curve kernels then use the block's own weights (15-bit in the map)
// rather than whatever the map's memory held.
TEST_F(ToneCurve, AdaptiveModeWithoutAPowerSettingUsesThePlainWeights)
{
    const int W = 31, H = 19;
    const Pic src = randomPic(W, H, 7);
    auto p = params(1);
    setCurve(*p, 0, [](float x) { return std::sqrt(x); });
    const Pic plain = run(MP_calcPixelGradationLagrange, src, W, H, *p);
    mptest::AdaptiveLumMode mode(1);
    EXPECT_LE(maxDiff(run(MP_calcPixelGradationLagrange, src, W, H, *p), plain), 8);
    EXPECT_LE(maxDiff(run(MP_calcPixelLogGradationLagrange, src, W, H, *p),
                      [&] {
                          mptest::AdaptiveLumMode off(0);
                          return run(MP_calcPixelLogGradationLagrange, src, W, H, *p);
                      }()),
              8);
}

} // namespace
