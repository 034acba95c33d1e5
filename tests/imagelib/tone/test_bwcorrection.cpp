// White and black correction: the middle settings are an exact copy, the
// median shift, and the brightness steps as tone curves around the median.
#include "tone_fixture.h"
#include "tone/mp_tone.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using namespace tonetest;

using BWcorrection = Library;

// Each slider is neutral at 0.5, since its amount is 1.1 x (2 x slider - 1). Row 8 holds the
// opacity.
std::unique_ptr<MP_Params> corrParams()
{
    auto p = params(8);
    for (int r = 0; r < 8; ++r)
        p->p[r][0] = 0.5f;
    return p;
}

TEST_F(BWcorrection, CorrectionWithEverySliderInTheMiddleIsAnExactCopy)
{
    const int W = 25, H = 14;
    const Pic pic = randomPic(W, H, 64);
    auto p = corrParams();
    EXPECT_EQ(run(MP_calcPixelBWcorrection, pic, W, H, *p), pic);
    p->p[3][0] = 0.5004f; /* an amount of 0.00088: below the threshold */
    EXPECT_EQ(run(MP_calcPixelBWcorrection, pic, W, H, *p), pic);
}

TEST_F(BWcorrection, MedianShiftOfTheSampledLuminance)
{
    const int W = 9, H = 9;
    const auto p = params(8);
    EXPECT_FLOAT_EQ(MP_toneMedianShift(flatPic(W, H, 0, 0, 0).data(), W, H, p.get()), -1.0f);
    const Pic grey = flatPic(W, H, 32768, 32768, 32768);
    const long long b = ((long long)(p->lumr * 16383) * 32768 + (long long)(p->lumg * 16383) * 32768 +
                         (long long)(p->lumb * 16383) * 32768) >>
                        16;
    EXPECT_FLOAT_EQ(MP_toneMedianShift(grey.data(), W, H, p.get()), ((float)b / 16384.0f - 0.5f) * 2.0f);
}

TEST_F(BWcorrection, CorrectionBrightnessStepsAreToneCurvesAroundTheMedian)
{
    const int W = 27, H = 18;
    const Pic pic = randomPic(W, H, 65);
    auto p = corrParams();
    p->p[0][0] = 0.9f; /* lights brighter: w = 0.88 */
    p->p[4][0] = 0.2f; /* shadows darker: k = -0.66 */
    const Pic out = run(MP_calcPixelBWcorrection, pic, W, H, *p);

    // Measured once on the untouched source and used for both curves; measuring again after the
    // lights step would move the shadow points.
    const float M = MP_toneMedianShift(pic.data(), W, H, p.get());
    // Builds a six-point curve from (0, 0) to (1, 1) whose inner points are lifted by a share of
    // the amount a. With M = 0 and a = 0.88 the lights point at 0.8 rises to 0.932; with a = -0.66
    // the shadows point at 0.2 falls to 0.101.
    auto curve = [&](bool lights, float a) {
        auto q = params(1);
        const float xl[4] = {0.2f + 0.05f * M, 0.5f + 0.12f * M, 0.65f + 0.09f * M, 0.8f + 0.04f * M};
        const float xs[4] = {0.2f - 0.04f * M, 0.35f - 0.09f * M, 0.5f - 0.12f * M, 0.8f - 0.05f * M};
        const float fl[4] = {0.02f, 0.05f, 0.1f, 0.15f}, fs[4] = {0.15f, 0.1f, 0.05f, 0.02f};
        q->p[0][10] = q->p[0][11] = 1.0f;
        for (int i = 0; i < 4; ++i) {
            q->p[0][2 + 2 * i] = (lights ? xl : xs)[i];
            q->p[0][3 + 2 * i] = (lights ? xl : xs)[i] + (lights ? fl : fs)[i] * a;
        }
        return q;
    };
    Pic a = pic, b(pic.size());
    // Lights go first and shadows second, the latter in place on b. The curves are not linear, so
    // swapping them would change the result.
    ASSERT_EQ(MP_calcPixelGradationLagrange(W, H, a.data(), b.data(), 6, 6, curve(true, 1.1f * (2 * 0.9f - 1)).get()),
              0);
    ASSERT_EQ(MP_calcPixelGradationLagrange(W, H, b.data(), b.data(), 6, 6, curve(false, 1.1f * (2 * 0.2f - 1)).get()),
              0);
    EXPECT_EQ(out, b);
    p->p[8][1] = 30.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelBWcorrection, pic, W, H, *p, 2);
}

// The brightness sliders in rows 0 and 4 stay neutral, so any difference comes from the colour
// step.
TEST_F(BWcorrection, CorrectionColourStepsNeedTheColourKernel)
{
    const int W = 12, H = 12;
    const Pic pic = randomPic(W, H, 66);
    auto p = corrParams();
    p->p[1][0] = 1.0f; /* cyan in the lights */
    const Pic out = run(MP_calcPixelBWcorrection, pic, W, H, *p);
    EXPECT_NE(out, pic);
}

} // namespace
