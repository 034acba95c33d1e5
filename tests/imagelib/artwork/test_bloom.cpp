// Image bloom: against a plain reference of the window mean, the tint and the
// curve (on pictures narrower and wider than the window, so the split rows
// equal the unsplit formula), the weights of every offset the window reads,
// the radius limit, strength 0, the panorama wrap, threads and in place.
#include "artwork_fixture.h"
#include "dispatch/mp_frame.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

using Bloom = Library;

const float kKnotX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// Row 3 holds the curve as x, y pairs and row 4 is the layer row. The half widths in lx are built
// here for the radius given, so a test that changes the radius later must rebuild them.
std::unique_ptr<MP_Params> bloomParams(float radius, float strength, float temp, const float curve[6])
{
    auto p = params(4);
    p->kernel_exponent = 2.0f;
    // Sizes stop at 500, so size / 1000 is 0 and the window step is loopstep alone.
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->loopstep = 1;
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][0] = temp;
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = kKnotX[i];
        p->p[3][2 * i + 1] = curve[i];
    }
    const int size = std::min(500, (int)(500.0f * radius));
    MP_setKernelSuperquadricTable(size, p.get());
    return p;
}

struct Window {
    int R, s;
    float F;
};

// Derives the window from the block. The radius is rounded down to a multiple of the step, so that
// rows counted from -R land on the pixel's own row: size 10 with loopstep 3 gives s = 3 and R = 9.
// Size 0 becomes radius 1.
Window windowOf(const MP_Params &p)
{
    int size = std::min(500, (int)(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier));
    const int s = std::max(1, p.loopstep + size / std::max(1, (int)p.cpu_loopstep_mulitplier));
    size -= size % s;
    return Window{size > 0 ? size : 1, s, size > 0 ? 65535.0f / (float(size) * size) : 65535.0f};
}

// F scales the squared distance so that distance R falls on the last table index; with R = 6,
// offset (3, 0) gives 9 * 65535 / 36 = 16383. Offsets beyond R, which the half widths allow, share
// the last entry.
float weight(const Window &w, int dx, int dy)
{
    const float d = (float)(dx * dx + dy * dy) * w.F;
    return MP_exp_table[d < 65535.0f ? (int)d : 65535];
}

/* The bloom written out plainly, one pixel at a time, without any split. */
Pic bloomReference(const Pic &src, int W, int H, const MP_Params &p, bool panorama)
{
    const Window w = windowOf(p);
    std::vector<uint16_t> lum((size_t)W * H);
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (uint16_t)std::min(65535, (wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14);
    float tR, tG, tB;
    MP_UI_GetRGBFromTemperatur(&tR, &tG, &tB, 1000.0f + 15500.0f * p.p[2][0]);
    const float m = 1.0f + (tR + tG + tB) * 0.33333f;
    // The factors average 1, and a channel with a high tint value gets the lower factor: tints
    // 1.0, 0.7, 0.4 give m = 1.7 and factors 0.7, 1.0, 1.3.
    const float f[3] = {m - tR, m - tG, m - tB};
    const float c = 0.5f * p.p[1][0];
    const float *k = p.p[3];
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float sw = 0, sl = 0;
            int dy = -w.R;
            if (panorama) {
                // Panorama mode starts at the picture's first row, whereas the other branch moves
                // down in whole steps and keeps the grid counted from -R. With R = 9, s = 3 and y
                // = 2 the starts are dy = -2 and dy = 0; with step 1 both agree.
                if (y - w.R < 0)
                    dy = -y;
            } else {
                while (y + dy < 0)
                    dy += w.s;
            }
            const int dyEnd = y + w.R >= H - 1 ? H - 1 - y : w.R;
            for (; dy <= dyEnd; dy += w.s) {
                const int lx = p.lx[dy + 500];
                int dx = -lx;
                int dxEnd = lx;
                if (!panorama) {
                    // Columns likewise skip whole steps, so the columns used stay on the grid
                    // counted from -lx.
                    while (x + dx < 0)
                        dx += w.s;
                    if (x + lx >= W - 1)
                        dxEnd = W - 1 - x;
                }
                for (; dx <= dxEnd; dx += w.s) {
                    // The second modulo is needed because % keeps the sign: x = 0, dx = -5, W = 24
                    // gives -5 and then 19. Without panorama the limits above already keep the
                    // column inside.
                    const int xx = ((x + dx) % W + W) % W;
                    sw += weight(w, dx, dy);
                    sl += weight(w, dx, dy) * lum[(size_t)(y + dy) * W + xx];
                }
            }
            const uint16_t L0 = lum[(size_t)y * W + x];
            const float A = sl / sw / 65535.0f, l0 = L0 / 65535.0f, s0 = std::sqrt(l0);
            // The row stores the knots as x, y pairs, but the spline takes the six x values first
            // and then the six y values.
            const float kk =
                MP_cubicSpline(1, l0, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
            for (int ch = 0; ch < 3; ++ch) {
                const float X = src[((size_t)y * W + x) * 3 + ch] / 65535.0f;
                // The first term carries the pixel's own colour and the second lets dark pixels
                // glow: at l0 = 0 the first vanishes and g = A * f. The 0.001 keeps the division
                // defined on black.
                const float g = (X * s0 / (l0 + 0.001f) + (1 - s0)) * A * f[ch];
                // The curve value kk blends between the source and the bloom. At kk = 1 and
                // strength 1, c is 0.5 and o = 0.5 * X + 0.85 * g * g.
                const float o = X * (1 - kk) + (X * (1 - c) + 1.7f * g * g * c) * kk;
                out[((size_t)y * W + x) * 3 + ch] = o > 1 ? 65535 : o > 0 ? (uint16_t)(int)(o * 65535.0f) : 0;
            }
        }
    return out;
}

const float kRamp[6] = {0.1f, 0.3f, 0.6f, 0.8f, 0.9f, 1.0f};
const float kZero[6] = {0, 0, 0, 0, 0, 0};
const float kOne[6] = {1, 1, 1, 1, 1, 1};

TEST_F(Bloom, MatchesThePlainFormulaOnNarrowAndWidePictures)
{
    struct Case {
        int W, H;
        float radius, strength, temp;
        int loopstep;
    } cases[] = {
        {9, 7, 0.01f, 0.8f, 0.2f, 1},        // narrower than twice the window: border runs only
        {48, 20, 0.01f, 0.6f, 0.7f, 1},      // interior run present
        {40, 33, 0.02f, 1.0f, 0.387097f, 3}, // thinned window
        {30, 12, 0.0f, 0.9f, 0.5f, 1},       // slider 0: radius 1
    };
    for (const Case &c : cases) {
        auto p = bloomParams(c.radius, c.strength, c.temp, kRamp);
        // Set after the half widths were built, so they still belong to the unrounded size; the
        // reference reads the same lx and therefore walks the same columns.
        p->loopstep = c.loopstep;
        const Pic src = randomPic(c.W, c.H, 31);
        const Pic out = run(MP_calcPixelImageBloom, src, c.W, c.H, *p);
        EXPECT_EQ(countDiff(out, bloomReference(src, c.W, c.H, *p, false), 2), 0) << c.W << "x" << c.H;
    }
}

TEST_F(Bloom, WeightsAreFilledForEveryOffsetTheWindowReads)
{
    const int W = 30, H = 25;
    auto p = bloomParams(0.012f, 0.5f, 0.4f, kRamp);
    const Window w = windowOf(*p);
    ASSERT_EQ(w.R, 6);
    // Odd half widths reach one column past the radius.
    int widest = 0;
    for (int dy = -w.R; dy <= w.R; ++dy)
        widest = std::max(widest, (int)p->lx[dy + 500]);
    EXPECT_GT(widest, w.R);
    // Marks the whole table with a value no weight can have, so entries left by an earlier test
    // cannot pass for freshly filled ones.
    std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, -1.0f);
    run(MP_calcPixelImageBloom, randomPic(W, H, 2), W, H, *p);
    // The table is centred: offset (0, 0) sits at row 500, column 500. The range follows lx, not
    // R, to include the columns past the radius.
    for (int dy = -w.R; dy <= w.R; ++dy)
        for (int dx = -p->lx[dy + 500]; dx <= p->lx[dy + 500]; ++dx)
            ASSERT_EQ(localexp[(dy + 500) * MP_LOCALEXP_SIZE + dx + 500], weight(w, dx, dy)) << dx << "," << dy;
}

TEST_F(Bloom, RadiusIsHeldTo500AndHalfWidthsToTheWindow)
{
    const int W = 14, H = 11;
    auto p = bloomParams(1.0f, 0.7f, 0.3f, kRamp);
    // The size would be 500 * 40 = 20000 and has to be held to 500.
    p->previewscalingfactor = 40.0f;
    // Half widths from a damaged block: far wider than any table row.
    for (short &l : p->lx)
        l = 30000;
    const Pic src = randomPic(W, H, 4);
    const Pic out = run(MP_calcPixelImageBloom, src, W, H, *p);
    // Every row of the picture lies well inside the window: each pixel sees
    // every pixel, at weight exp(-d^2 / 500^2).
    p->previewscalingfactor = 1.0f;
    // Gives the reference regular half widths for radius 500; the kernel has already run with the
    // damaged ones.
    MP_setKernelSuperquadricTable(500, p.get());
    EXPECT_EQ(countDiff(out, bloomReference(src, W, H, *p, false), 2), 0);
}

TEST_F(Bloom, StrengthZeroOrCurveZeroLeaveThePicture)
{
    const int W = 21, H = 16;
    const Pic src = randomPic(W, H, 8);
    // With strength 0, c is 0 and o = X * (1 - kk) + X * kk = X, even though the curve is 1
    // everywhere. The second call has full strength but kk = 0, which leaves X as well.
    mptest::expectRoundTrip(run(MP_calcPixelImageBloom, src, W, H, *bloomParams(0.02f, 0.0f, 0.3f, kOne)), src,
                            "strength 0");
    mptest::expectRoundTrip(run(MP_calcPixelImageBloom, src, W, H, *bloomParams(0.02f, 1.0f, 0.3f, kZero)), src,
                            "curve 0");
}

TEST_F(Bloom, BlackPixelGetsTheGlowOfItsSurroundings)
{
    const int W = 11, H = 11;
    Pic src((size_t)W * H * 3, 50000);
    const size_t centre = ((size_t)5 * W + 5) * 3;
    src[centre] = src[centre + 1] = src[centre + 2] = 0;
    auto p = bloomParams(0.006f, 1.0f, 0.387097f, kOne);
    const Pic out = run(MP_calcPixelImageBloom, src, W, H, *p);
    const Pic want = bloomReference(src, W, H, *p, false);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(out[centre + c], want[centre + c], 2);
        // Rules out that kernel and reference agree merely because both left the pixel black.
        EXPECT_GT(out[centre + c], 1000);
    }
}

TEST_F(Bloom, PanoramaWindowWrapsAcrossLeftAndRight)
{
    mptest::PanoramaMode pano(1);
    const int W = 24, H = 14;
    const Pic src = randomPic(W, H, 17);
    // The radius is 5, so column 0 reads columns 19 to 23 from the right edge. Rows do not wrap
    // and are cut at the top and bottom.
    auto p = bloomParams(0.01f, 0.9f, 0.6f, kRamp);
    const Pic out = run(MP_calcPixelImageBloom, src, W, H, *p);
    EXPECT_EQ(countDiff(out, bloomReference(src, W, H, *p, true), 2), 0);
}

TEST_F(Bloom, SameForThreadsInPlaceAndFullTask)
{
    const int W = 45, H = 130;
    auto p = bloomParams(0.015f, 0.8f, 0.25f, kRamp);
    const Pic src = randomPic(W, H, 23);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelImageBloom, src, W, H, *p, 9);
    // Normal mode at full opacity through the full task gives the same picture.
    auto full = bloomParams(0.015f, 0.8f, 0.25f, kRamp);
    // Just under 100, so it does not count as exactly full opacity, yet the mix with the source
    // may change a channel by no more than one step.
    full->p[4][1] = 99.99999f;
    EXPECT_LE(maxDiff(run(MP_calcPixelImageBloom, src, W, H, *full), run(MP_calcPixelImageBloom, src, W, H, *p)), 1);
}

} // namespace
