// Dynamic brightness and histogram equalisation: the composites against the
// tone curve and the weighted black and white point run by hand, the
// equalisation's curve points, and the all-black picture.
#include "tone_fixture.h"
#include "tone/mp_tone.h"
#include "MP_kernels.h"

#include <cmath>
#include <cstring>

namespace {

using namespace tonetest;

using Dynamic = Library;

// Writes the tone curve's six points as x, y pairs into row 0, with the ends fixed at (0, 0) and
// (1, 1) and y giving the four between. The whole row is cleared first, so the opacity must live
// in another row, as with params(1).
void points(MP_Params &p, const float y[4])
{
    std::memset(p.p[0], 0, sizeof(p.p[0]));
    for (int k = 0; k < 6; ++k) {
        p.p[0][2 * k] = 0.2f * k;
        p.p[0][2 * k + 1] = k == 0 ? 0.0f : (k == 5 ? 1.0f : y[k - 1]);
    }
}

/* The tone curve (times) and then the weighted black and white point at
 * spread 0, each with no blend and no geometry. */
Pic byHand(const Pic &pic, int W, int H, const float y[4], int times)
{
    Pic a = pic, b(pic.size());
    // Each pass reads the 16-bit result of the one before, so rounding adds up here. That is why
    // the callers allow a difference of one step.
    for (int t = 0; t < times; ++t) {
        auto q = params(1);
        points(*q, y);
        EXPECT_EQ(MP_calcPixelGradationLagrange(W, H, a.data(), b.data(), 6, 6, q.get()), 0);
        a = b;
    }
    auto q = params(1);
    EXPECT_EQ(MP_calcPixelWeighedBW(W, H, a.data(), b.data(), 6, 6, q.get()), 0);
    return b;
}

// Intensity 0.5 leaves the curve straight, and compression then has no effect. With 0 and 0.5 the
// four points come to 0.13, 0.2, 0.3 and 0.53. The double kernel applies the curve twice but the
// weighted point only once, at the end.
TEST_F(Dynamic, DynamicKernelsAreTheToneCurveThenTheWeightedPoint)
{
    const int W = 24, H = 16;
    const Pic pic = randomPic(W, H, 12);
    const struct {
        float s, c;
        float y[4];
    } cases[] = {
        {0.5f, 0.0f, {0.2f, 0.4f, 0.6f, 0.8f}},
        {0.5f, 1.0f, {0.2f, 0.4f, 0.6f, 0.8f}}, /* compression needs an intensity */
        {1.0f, 0.0f, {0.36f, 0.61f, 0.79f, 0.94f}},
        {0.0f, 0.5f, {0.2f + 0.08f - 0.15f, 0.4f + 0.04f - 0.24f, 0.6f - 0.04f - 0.26f, 0.8f - 0.08f - 0.19f}},
    };
    for (const auto &c : cases) {
        auto p = params(2);
        p->p[0][0] = c.s;
        p->p[1][0] = c.c;
        EXPECT_LE(maxDiff(run(MP_calcPixelDynamicLuminance, pic, W, H, *p), byHand(pic, W, H, c.y, 1)), 1) << c.s;
        EXPECT_LE(maxDiff(run(MP_calcPixelDoubleDynamicLuminance, pic, W, H, *p), byHand(pic, W, H, c.y, 2)), 1) << c.s;
    }
}

TEST_F(Dynamic, BlendPassMixesWithTheSourceAndWorksInPlace)
{
    const int W = 30, H = 140;
    const Pic pic = randomPic(W, H, 13);
    auto p = params(2);
    p->p[0][0] = 0.8f;
    const Pic whole = run(MP_calcPixelDynamicLuminance, pic, W, H, *p);
    // Opacity 0 must give back the source, to within one step.
    p->p[2][1] = 0.0f;
    EXPECT_LE(maxDiff(run(MP_calcPixelDynamicLuminance, pic, W, H, *p), pic), 1);
    p->p[2][1] = 50.0f;
    const Pic half = run(MP_calcPixelDynamicLuminance, pic, W, H, *p);
    // Dividing by 2.0 keeps the half step: 100 and 201 average to 150.5, and anything from 149 to
    // 152 passes.
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(half[i], (pic[i] + whole[i]) / 2.0, 2.0) << i;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelDynamicLuminance, pic, W, H, *p, 3);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelDoubleDynamicLuminance, pic, W, H, *p, 3);
    p->p[2][1] = 100.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelDoubleDynamicLuminance, pic, W, H, *p, 3);
}

TEST_F(Dynamic, EqualisationPointsFollowTheCumulativeShare)
{
    std::vector<int64_t> hist(16384, 0);
    for (int i = 10; i <= 16374; ++i)
        hist[i] = 5; /* evenly spread: the shares are close to x */
    float y[4];
    MP_toneEqualizePoints(hist.data(), 1.0f, y);
    const float xs[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(y[k], xs[k], 0.002f);
    /* everything in the darkest counted bin: every share is 1 */
    std::fill(hist.begin(), hist.end(), 0);
    hist[10] = 100;
    // The two outer bins hold ten times the weight of bin 10, so counting the upper one would pull
    // the shares well below 1.
    hist[3] = 1000;     /* below bin 10: not counted */
    hist[16380] = 1000; /* above 16374: not counted */
    MP_toneEqualizePoints(hist.data(), 0.5f, y);
    const float w[4] = {0.35f, 0.7f, 0.7f, 0.35f};
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(y[k], xs[k] + w[k] * 0.5f * (1.0f - xs[k]));
    MP_toneEqualizePoints(hist.data(), 0.0f, y);
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(y[k], xs[k]);
}

// All pixels fall in bin 0, which is not counted, so the total is zero and a share would be 0 / 0.
// The points must then stay on the straight line.
TEST_F(Dynamic, EqualisingABlackPictureKeepsTheIdentityCurveAndGivesNoNaN)
{
    std::vector<int64_t> hist(16384, 0);
    hist[0] = 1000;
    float y[4];
    MP_toneEqualizePoints(hist.data(), 1.0f, y);
    const float xs[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(y[k], xs[k]);

    const int W = 12, H = 9;
    const Pic black(W * H * 3, 0);
    auto p = params(1);
    p->p[0][0] = 1.0f;
    MP_Params after;
    const Pic out = run(MP_calcPixelHistogramEqualize, black, W, H, *p, nullptr, &after);
    EXPECT_EQ(out, black);
    // Twelve values are the x and y of all six points. They are checked in the block because a NaN
    // there need not show in a black output.
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(std::isnan(after.p[0][i])) << i;
}

// Unlike the dynamic kernels, equalisation is the tone curve alone, with no weighted point after
// it, so the output must match exactly.
TEST_F(Dynamic, EqualisationRunsTheToneCurveWithItsPoints)
{
    const int W = 21, H = 15;
    const Pic pic = randomPic(W, H, 14);
    auto p = params(1);
    p->p[0][0] = 0.7f;
    MP_Params after;
    const Pic out = run(MP_calcPixelHistogramEqualize, pic, W, H, *p, nullptr, &after);
    /* the points from the sampled histogram, by hand */
    std::vector<int64_t> hist(16384, 0);
    const int wr = (int)(p->lumr * 16383), wg = (int)(p->lumg * 16383), wb = (int)(p->lumb * 16383);
    // Every third pixel in both directions is sampled, here 7 x 5 = 35 of 315. A full count would
    // give other shares and so other points.
    for (int y = 0; y < H; y += 3)
        for (int x = 0; x < W; x += 3) {
            const uint16_t *q = &pic[((size_t)y * W + x) * 3];
            // A 14-bit weight times a 16-bit channel, shifted by 16, leaves a 14-bit bin number.
            ++hist[std::min<long long>(16383,
                                       ((long long)wr * q[0] + (long long)wg * q[1] + (long long)wb * q[2]) >> 16)];
        }
    float y[4];
    MP_toneEqualizePoints(hist.data(), 0.7f, y);
    // Index 3 + 2k is the y of inner point k; the pair at 0 and 1 is the fixed start of the curve.
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(after.p[0][3 + 2 * k], y[k]);
    auto q = params(1);
    points(*q, y);
    EXPECT_EQ(out, run(MP_calcPixelGradationLagrange, pic, W, H, *q));
}

} // namespace
