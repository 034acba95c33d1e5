// Fog reduction: strength 0 is an exact copy, and the kernel equals its three
// steps (weighted black and white point, light/shadow, local contrast) run by hand.
#include "tone_fixture.h"
#include "tone/mp_tone.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using namespace tonetest;

using ReduceFog = Library;

TEST_F(ReduceFog, FogReductionAtStrengthZeroIsAnExactCopy)
{
    const int W = 33, H = 21;
    const Pic pic = randomPic(W, H, 62);
    auto p = params(1);
    EXPECT_EQ(run(MP_calcPixelReduceFog, pic, W, H, *p), pic);
    // With 40 percent opacity the unchanged result is blended with the picture, which may cost one
    // unit of rounding, so exact equality is no longer asked.
    p->p[1][1] = 40.0f;
    EXPECT_LE(maxDiff(run(MP_calcPixelReduceFog, pic, W, H, *p), pic), 1);
}

TEST_F(ReduceFog, FogReductionIsTheSpreadThenTheLightsThenTheLocalContrast)
{
    const int W = 40, H = 30;
    const Pic pic = randomPic(W, H, 63);
    // The first strength lies below the 0.001 from which the local contrast step takes part, the
    // second runs all three steps.
    for (float s : {0.0005f, 0.6f}) {
        auto p = params(1);
        p->p[0][0] = s;
        const Pic out = run(MP_calcPixelReduceFog, pic, W, H, *p);

        Pic a = pic, b(pic.size());
        auto q = params(1);
        // At strength 0.6 the spread gets 0.15 and an opacity of about 77.5 percent.
        q->p[0][0] = 0.25f * s;
        q->p[1][1] = 100.0f * std::sqrt(s);
        ASSERT_EQ(MP_calcPixelWeighedBW(W, H, a.data(), b.data(), 6, 6, q.get()), 0);
        q = params(4);
        q->p[0][0] = 1.0f;
        // Strength 0.6 gives 0.2 here; strength 0 would give the middle value 0.5.
        q->p[2][0] = 0.5f - 0.5f * s;
        q->p[3][0] = 0.5f;
        ASSERT_EQ(MP_calcPixelLightShadow(W, H, b.data(), b.data(), 6, 6, q.get()), 0);
        if (s >= 0.001f) {
            // Without this check a kernel that skipped its third step could go unnoticed if that
            // step changed nothing.
            EXPECT_NE(out, b);
            q = params(3);
            q->p[0][0] = 0.5f;
            MP_setKernelSuperquadricTable(250, q.get());
            q->p[1][0] = 0.25f + 0.5f * s;
            const float ys[6] = {0, 0.5f, 0.8f, 0.8f, 0.5f, 0};
            for (int k = 0; k < 6; ++k) {
                // Row 2 takes the six curve knots as x, y pairs, with x at 0, 0.2 and so on up to
                // 1.
                q->p[2][2 * k] = 0.2f * k;
                q->p[2][2 * k + 1] = ys[k];
            }
            ASSERT_EQ(MP_calcPixelLocalContrast(W, H, b.data(), b.data(), 6, 6, q.get()), 0);
        }
        EXPECT_EQ(out, b) << s;
    }
    auto p = params(1);
    p->p[0][0] = 0.6f;
    p->p[1][1] = 50.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelReduceFog, pic, W, H, *p, 9);
}

} // namespace
