// Rain against a plain reference that replays the seeded streaks, over the
// batch boundary of the streak tables, with full transparency, the layer
// blend, the untouched source and thread invariance.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using arttest::Pic;

struct Rain : arttest::Library {};

// Direction 0.5 is upright; 0 and 1 lean by one column per row to the left and to the right. Row 4
// is the layer blend.
std::unique_ptr<MP_Params> rainParams(float density, float length, float direction, float transparency)
{
    auto p = arttest::params(4);
    p->p[0][0] = density;
    p->p[1][0] = length;
    p->p[2][0] = direction;
    p->p[3][0] = transparency;
    return p;
}

// Keeps 15 bits, so dividing by 32768 gives a value from 0 to just below 1.
int rnd() { return MP_rand() & 0x7fff; }

// All streaks drawn one after the other, as the formulas describe them.
Pic referenceRain(const Pic &src, int W, int H, const MP_Params &p)
{
    Pic out = src;
    const float d = p.p[0][0], l = p.p[1][0], t = p.p[2][0], q = p.p[3][0];
    const float dx = (t - 0.5f) * 2.0f;
    MP_UI_SetRandomSeed(305419896);
    // Streak count: at 40 x 30 and density 0 it is 1 % of 3500, so 35 streaks.
    const int N = (int)(((float)H + (float)W) * 50.0f * (0.01f + 0.99f * d));
    for (int k = 0; k < N; ++k) {
        // Each streak takes three random numbers in a fixed order: start column, opacity, length.
        // Another order or an extra draw would change all the streaks that follow.
        const float x0 = rnd() / 32768.0f * W;
        // The start row is not random: it moves down evenly with k, so the streaks are drawn from
        // the first row to the last.
        const float y0 = (float)k / (float)N * H;
        const float a = rnd() / 32768.0f * 0.4f * (1.0f - q);
        float L = std::pow((float)H, 0.6f) * (0.01f + 0.99f * l) * (rnd() / 32768.0f * 0.5f + 0.5f);
        // The shortest streak is one pixel, which also keeps 1 / L finite.
        L = std::max(L, 1.0f);
        int y = ((int)y0) % H;
        float x = x0;
        for (int j = 0; j < (int)L; ++j) {
            const float u = j * (1.0f / L);
            // The streak brightens from 0 to full at 80 % of its length, then fades to 0 over the
            // rest; at u = 0.9 the weight is 0.5.
            const float w = u < 0.8f ? 1.25f * u : (u - 0.8f) * -5.0f + 1.0f;
            const int xi = (int)x;
            const float f = x - xi;
            // Left-leaning streaks reach negative columns, where % gives a negative remainder;
            // adding W before the second % brings it back. With W = 3, column -1 becomes 2 and its
            // right neighbour 0.
            const int c0 = ((xi % W) + W) % W, c1 = (c0 + 1) % W;
            const float w1 = (1.0f - f) * a * w, w2 = (1.0f - w1) * a * w;
            for (int pass = 0; pass < 2; ++pass) {
                const int c = (int)((pass ? w2 : w1) * 16383.0f);
                uint16_t *px = &out[((size_t)y * W + (pass ? c1 : c0)) * 3];
                // Pulls the three channels towards the grey 52428. The weights add up to 16383 but
                // the shift divides by 16384, so even c = 0 lowers a pixel slightly: 40000 becomes
                // 39997. This is why the fully transparent case still differs from its source.
                for (int ch = 0; ch < 3; ++ch)
                    px[ch] = (uint16_t)((c * 52428 + (16383 - c) * px[ch]) >> 14);
            }
            y = (y + 1) % H;
            x += dx;
        }
    }
    return out;
}

TEST_F(Rain, StreaksFollowTheFormulas)
{
    struct Case {
        const char *what;
        int W, H;
        float density, length, direction, transparency;
    } cases[] = {
        {"slanted left", 50, 40, 0.2f, 0.6f, 0.0f, 0.3f},
        {"slanted right, long", 37, 29, 0.4f, 1.0f, 1.0f, 0.0f},
        {"upright, lowest density", 40, 30, 0.0f, 0.4f, 0.5f, 0.5f},
        {"fully transparent", 30, 20, 0.5f, 0.5f, 0.7f, 1.0f},
        {"narrow picture, wraps often", 3, 60, 0.5f, 1.0f, 0.0f, 0.2f},
    };
    for (const Case &c : cases) {
        const Pic src = arttest::randomPic(c.W, c.H, 21);
        auto p = rainParams(c.density, c.length, c.direction, c.transparency);
        Pic in = src, out(src.size(), 7);
        MP_Params copy = *p;
        ASSERT_EQ(MP_calcPixelRain(c.W, c.H, in.data(), out.data(), 6, 6, &copy), 0) << c.what;
        EXPECT_EQ(in, src) << c.what << ": the source is only read";
        EXPECT_EQ(out, referenceRain(src, c.W, c.H, *p)) << c.what;
        EXPECT_NE(out, src) << c.what;
    }
}

// 900 x 500 at full density makes 70,000 streaks: more than one table batch,
// and the later batch is drawn over the earlier one.
TEST_F(Rain, SeveralBatchesMatchOneSequence)
{
    const int W = 900, H = 500;
    auto p = rainParams(1.0f, 0.3f, 0.8f, 0.2f);
    // Confirms the premise that the streaks do not fit one batch of 65536; about 4464 are left for
    // the second. Since streaks blend over what is already there, the batches have to be drawn in
    // order.
    ASSERT_GT((int)((float)(W + H) * 50.0f), 65536);
    const Pic src = arttest::randomPic(W, H, 22);
    const Pic out = mptest::runKernel(MP_calcPixelRain, src, W, H, *p, 7);
    EXPECT_EQ(out, referenceRain(src, W, H, *p));
}

TEST_F(Rain, LayerOpacityMixesWithTheUntouchedSource)
{
    const int W = 48, H = 36;
    const Pic src = arttest::randomPic(W, H, 23);
    auto p = rainParams(0.6f, 0.7f, 0.3f, 0.0f);
    p->p[4][1] = 25.0f;
    const Pic drawn = referenceRain(src, W, H, *p);
    Pic ref(src.size());
    for (size_t j = 0; j < src.size(); ++j) {
        const float s = src[j] / 65535.0f, e = drawn[j] / 65535.0f;
        // A quarter of the drawn rain over three quarters of the source, which the kernel may miss
        // by 1 through rounding.
        ref[j] = (uint16_t)(int)((s * 0.75f + e * 0.25f) * 65535.0f);
    }
    EXPECT_LE(arttest::maxDiff(mptest::runKernel(MP_calcPixelRain, src, W, H, *p, 7), ref), 1);
    // In place, the streaks go into the buffer that held the source, so this checks that the blend
    // still uses the original values.
    Pic inplace = src;
    MP_Params copy = *p;
    ASSERT_EQ(MP_calcPixelRain(W, H, inplace.data(), inplace.data(), 6, 6, &copy), 0);
    EXPECT_LE(arttest::maxDiff(inplace, ref), 1);
}

TEST_F(Rain, SeededAndSameOnOneAndEightThreads)
{
    const int W = 80, H = 60;
    const Pic src = arttest::randomPic(W, H, 24);
    auto p = rainParams(0.5f, 0.5f, 0.2f, 0.3f);
    const Pic first = mptest::runKernel(MP_calcPixelRain, src, W, H, *p, 7);
    MP_UI_SetRandomSeed(5); // the kernel seeds itself
    EXPECT_EQ(mptest::runKernel(MP_calcPixelRain, src, W, H, *p, 7), first);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelRain, src, W, H, *p, 7);
    p->p[4][0] = 5.0f;
    p->p[4][1] = 60.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelRain, src, W, H, *p, 7);
}

} // namespace
