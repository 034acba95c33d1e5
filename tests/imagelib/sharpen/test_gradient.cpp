// Gradient sharpening: flat pictures stay (with the damping and colour
// controls at their ends), damaged sliders stay safe, threads and in place.
#include "sharpen2_fixture.h"
#include "MP_kernels.h"

#include <cmath>

using namespace sharpen2test;

namespace {

// Binds both format arguments to 6, which gives the kernel the signature that run() and
// expectThreadAndPlaceInvariant() call.
int gradient(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p)
{
    return MP_calcPixelGradientSharpen(W, H, s, d, 6, 6, p);
}

// Only rows 3 to 5 vary between tests; rows 0 to 2 hold fixed mid-range values, and row 6 keeps
// the layer settings from params().
std::unique_ptr<MP_Params> gradientParams(float a, float nr, float cc)
{
    auto p = params(0, 6);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.1f;
    p->p[3][0] = a;
    p->p[4][0] = nr;
    p->p[5][0] = cc;
    return p;
}

struct GradientSharpen : Library {};

TEST_F(GradientSharpen, FlatPictureIsUnchangedForEveryControlSetting)
{
    const int W = 24, H = 18;
    struct Case {
        float a, nr, cc;
    } cases[] = {{0.75f, 0.75f, 0.5f}, {0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {1, 0, 1}};
    for (const Pic &flat : {flatPic(W, H, 20000, 30000, 40000), flatPic(W, H, 0, 0, 0)})
        for (const Case &c : cases) {
            auto p = gradientParams(c.a, c.nr, c.cc);
            EXPECT_LE(maxDiff(run(gradient, W, H, flat, *p), flat), 1) << c.a << " " << c.nr << " " << c.cc;
            // Just under 100, so the shortcut for full opacity is not taken, while the blend
            // shifts a value by at most 65535 x 0.000001 = 0.07, well inside the tolerance of 1.
            p->p[6][1] = 99.9999f; // full task
            EXPECT_LE(maxDiff(run(gradient, W, H, flat, *p), flat), 1);
        }
}

TEST_F(GradientSharpen, EdgesAreSharpenedAndDamagedSlidersStaySafe)
{
    const int W = 30, H = 20;
    // Levels 20000 and 40000 leave room below and above, so overshoot on either side of the edge
    // shows instead of being clipped.
    Pic step = flatPic(W, H, 20000, 20000, 20000);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                step[((size_t)y * W + x) * 3 + c] = 40000;
    auto p = gradientParams(0.0f, 0.0f, 0.0f);
    const Pic out = run(gradient, W, H, step, *p);
    // the dark side of the edge gets darker, the bright side brighter
    EXPECT_LT(out[((size_t)10 * W + W / 2 - 1) * 3], 20000);
    EXPECT_GT(out[((size_t)10 * W + W / 2) * 3], 40000);
    // Each value goes into all six sliders at once; only the return code is checked, not the
    // pixels.
    for (float v : {NAN, INFINITY, -5.0f, 1e30f}) {
        auto q = gradientParams(v, v, v);
        q->p[0][0] = v;
        q->p[1][0] = v;
        q->p[2][0] = v;
        // Starts as a non-zero code, so a run that never stores its result fails the check.
        int rc = -5;
        run(gradient, W, H, step, *q, &rc);
        EXPECT_EQ(rc, 0) << v;
    }
}

TEST_F(GradientSharpen, ThreadCountAndInPlaceDoNotChangeTheResult)
{
    // 27 rows do not divide evenly over 2, 4 or 8 tasks, so uneven shares are covered.
    const int W = 33, H = 27;
    const Pic src = randomPic(W, H, 41);
    auto p = gradientParams(0.75f, 0.75f, 0.5f);
    expectThreadAndPlaceInvariant(gradient, W, H, src, *p);
}

} // namespace
