// Polar light against a plain reference that replays the seeded curtain over
// the whole picture, the cases that draw nothing, a destination that held
// something else, the layer blend and thread invariance.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using arttest::Pic;

struct PolarLight : arttest::Library {};

// The line's end points are fractions of width and height and may lie outside 0..1. Row 5 holds
// the colour of the light, and row 6 is the layer blend that later tests change.
std::unique_ptr<MP_Params> polarParams(float intensity, float height, float fluct, float variant, float x1, float y1,
                                       float x2, float y2)
{
    auto p = arttest::params(6);
    p->p[0][0] = intensity;
    p->p[1][0] = height;
    p->p[2][0] = fluct;
    p->p[3][0] = variant;
    p->p[4][0] = x1;
    p->p[4][1] = y1;
    p->p[4][2] = x2;
    p->p[4][3] = y2;
    p->p[5][2] = 0.55f;
    p->p[5][3] = 0.98f;
    p->p[5][4] = 0.69f;
    return p;
}

// The aurora drawn sample after sample over every row, as the formulas
// describe it.
Pic referencePolar(const Pic &src, int W, int H, const MP_Params &p)
{
    // The reference works in float like its formulas, because the results are compared for exact
    // equality. A change of precision or of evaluation order can shift a truncated value by one.
    const float pi = 3.14159274f;
    // Brightness over the curtain's height: 13 nodes bound 12 segments. The light swells slowly to
    // 152 and then falls off sharply towards the last row.
    const int profile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};
    Pic out = src;
    const float X1 = p.p[4][0] * W, Y1 = p.p[4][1] * H;
    const float dx = p.p[4][2] * W - X1, dy = p.p[4][3] * H - Y1;
    // Ten samples per pixel of line length, and at least one. The default line at 120 x 80 spans
    // 96 by 16 pixels, so A is about 973.2 and n runs from 0 to 973.
    const float A = std::max(1.0f, 10.0f * std::sqrt(dx * dx + dy * dy));
    const float e = 0.7f * p.p[2][0], I = 25.0f * p.p[0][0], hp = p.p[1][0];
    MP_UI_SetRandomSeed(305419896);
    // The variant picks the curtain by the number of reseeding rounds: 0.5 makes 50 rounds, 0
    // makes none. In each round r1 has to be drawn before r2, or the new seed differs.
    for (int k = 0; (float)k < p.p[3][0] * 100.0f; ++k) {
        const int r1 = MP_rand(), r2 = MP_rand();
        MP_UI_SetRandomSeed(r2 * 32768 + r1);
    }
    const float cs[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    float f[9];
    // Stretches each base frequency by a random factor from 1 to about 2.24. The nine draws must
    // stay in this order to match the seeded sequence.
    for (int k = 0; k < 9; ++k)
        f[k] = (1.0f + (float)(MP_rand() & 0x7fff) / 26384.0f) * cs[k];
    const float fx1 = f[0], fx2 = f[1], fh1 = f[2], fh2 = f[3], fs1 = f[4], fs2 = f[5], fs3 = f[6], fy1 = f[7],
                fy2 = f[8];
    const float colour[3] = {p.p[5][2], p.p[5][3], p.p[5][4]};
    // Starts far behind the direction of travel so that the first sample counts as progress. A
    // vertical line has no direction in x and needs no start value.
    float xprev = dx > 0 ? -1e9f : (dx < 0 ? 1e9f : 0.0f);
    for (int n = 0; (float)n < A; ++n) {
        const float c = n / A, u = pi * c * e;
        // The two waves shift x by at most 5 % and 3 % of the line's width, so a sample strays no
        // more than 8 % from its place on the line.
        const float x = dx * c + X1 + dx * std::sin(u * fx1) * 0.05f + std::sin(u * fx2) * dx * 0.03f;
        // Where the waves fold the curtain back, samples that make no progress in x are dropped.
        // For a vertical line the test is always true, so its samples pile up on the same x.
        if (!(dx > 0 ? x > xprev : (dx < 0 ? x < xprev : true)))
            continue;
        // Keeps both col and col + 1 inside the picture: x below W - 1 means col is at most W - 2.
        if (!(x >= 1.0f && x < (float)(W - 1)))
            continue;
        const int col = (int)x;
        // q is 1 at the start of the line and 0 in its middle, so 1 - q * q fades the curtain out
        // towards both ends. The sines move the strength between 0.1 and 0.7 before that fade.
        const float q = std::fabs(0.5f * A - n) / (0.5f * A);
        const float s =
            (1 - q * q) * (std::sin(u * fs1) * 0.15f + std::sin(u * fs2) * 0.1f + std::sin(u * fs3) * 0.05f + 0.4f);
        // Samples too faint to draw still advance xprev, unlike the two skips above, so later
        // samples must get past them.
        if (!(s * I > 0.05f)) {
            xprev = x;
            continue;
        }
        const int ly = (int)(dy * c + Y1);
        // The waves vary the height between 0.55 and 0.85 of hp * H, and the last factor shrinks
        // it from 1 at row 0 to 0.2 at row H. With hp 0.25, H 80, ly 12 and both sines at 0 this
        // is 12.32, so 12 rows.
        int h = (int)((0.1f * std::sin(u * fh1) + 0.05f * std::sin(u * fh2) + 0.7f) * hp * H *
                      ((float)ly / H * -0.8f + 1.0f));
        int half;
        float step;
        // A height below one row still draws one row, at the profile's first node, and avoids a
        // division by zero in the step. The lowest height case takes this branch.
        if (h < 1) {
            h = 1;
            half = 0;
            step = 12;
        } else {
            half = h >> 1;
            step = 12.0f / h;
        }
        // First row of the strip, centred on the line. The wave's offset is truncated by itself,
        // before it is added, so folding it into ly could move the strip by a row.
        const int t = ly + (int)((dy * std::sin(u * fy1) * 0.05f + std::sin(u * fy2) * dy * 0.03f) * 0.5f * e) - half;
        const float fr = x - col;
        for (int j = 0; j < h; ++j) {
            const int y = t + j;
            // Rows outside are clipped, not wrapped, and j still advances, so the visible part
            // keeps its place in the profile.
            if (y < 0 || y >= H)
                continue;
            const float a = j * step;
            const int fi = (int)((a - (int)a) * 256);
            // Interpolates the profile with 8 fraction bits. At a = 2.5, fi is 128 and pv is 128 *
            // 18 + 128 * 35 = 6784, which is 26.5 * 256.
            const int pv = (256 - fi) * profile[(int)a] + fi * profile[(int)a + 1];
            for (int ch = 0; ch < 3; ++ch) {
                // The column weights carry a factor of 256 and so does pv, hence the shift by 16
                // below. With colour 0.98, I 25, s 0.4 and fr 0, w0 is 2508; at the profile's peak
                // of 152 that adds 1489.
                const int w0 = (int)(colour[ch] * I * s * 256 * (1 - fr)), w1 = (int)(colour[ch] * I * s * 256 * fr);
                uint16_t &p0 = out[((size_t)y * W + col) * 3 + ch];
                uint16_t &p1 = out[((size_t)y * W + col + 1) * 3 + ch];
                p0 = (uint16_t)std::min(65535, p0 + ((w0 * pv) >> 16));
                p1 = (uint16_t)std::min(65535, p1 + ((w1 * pv) >> 16));
            }
        }
        xprev = x;
    }
    return out;
}

TEST_F(PolarLight, CurtainFollowsTheFormulas)
{
    struct Case {
        const char *what;
        int W, H;
        float intensity, height, fluct, variant, x1, y1, x2, y2;
    } cases[] = {
        {"default line", 120, 80, 0.5f, 0.25f, 0.7f, 0.3f, 0.1f, 0.15f, 0.9f, 0.35f},
        {"right to left, tall, strong", 90, 70, 1.0f, 0.8f, 1.0f, 0.0f, 0.95f, 0.5f, 0.05f, 0.2f},
        {"vertical line adds on two columns", 50, 60, 0.8f, 0.3f, 0.5f, 0.1f, 0.5f, 0.1f, 0.5f, 0.9f},
        {"curtain reaching out of the picture", 64, 48, 0.9f, 1.0f, 0.9f, 0.55f, -0.2f, 0.9f, 1.2f, 0.05f},
        {"lowest height", 40, 30, 1.0f, 0.0f, 0.4f, 0.2f, 0.0f, 0.5f, 1.0f, 0.5f},
    };
    for (const Case &c : cases) {
        const Pic src = arttest::randomPic(c.W, c.H, 31);
        auto p = polarParams(c.intensity, c.height, c.fluct, c.variant, c.x1, c.y1, c.x2, c.y2);
        const Pic ref = referencePolar(src, c.W, c.H, *p);
        // Checks the reference itself, since a case in which nothing is drawn would prove nothing
        // about the kernel.
        EXPECT_NE(ref, src) << c.what << ": the case draws something";
        EXPECT_EQ(arttest::run(MP_calcPixelPolarLight, src, c.W, c.H, *p), ref) << c.what;
        Pic inplace = src;
        MP_Params copy = *p;
        ASSERT_EQ(MP_calcPixelPolarLight(c.W, c.H, inplace.data(), inplace.data(), 6, 6, &copy), 0);
        EXPECT_EQ(inplace, ref) << c.what << " in place";
    }
}

TEST_F(PolarLight, CasesThatDrawNothing)
{
    const int W = 60, H = 40;
    const Pic src = arttest::randomPic(W, H, 32);
    auto zeroI = polarParams(0.0f, 0.5f, 0.7f, 0.3f, 0.1f, 0.2f, 0.9f, 0.4f);
    EXPECT_EQ(arttest::run(MP_calcPixelPolarLight, src, W, H, *zeroI), src) << "intensity 0";
    // Both extents are 0, so A is 1 and n = 0 is the sole sample. There q is 1, and the fade makes
    // its strength 0.
    auto point = polarParams(1.0f, 0.5f, 0.7f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(arttest::run(MP_calcPixelPolarLight, src, W, H, *point), src) << "a line of length 0";
    // The line runs from x = 120 to 180 in a picture 60 wide. The waves can pull it back by 4.8
    // pixels at most, so no sample gets inside.
    auto outside = polarParams(1.0f, 0.5f, 0.7f, 0.3f, 2.0f, 0.5f, 3.0f, 0.5f);
    EXPECT_EQ(arttest::run(MP_calcPixelPolarLight, src, W, H, *outside), src) << "a line right of the picture";
}

// The light is added to the picture, never to what the destination held.
TEST_F(PolarLight, SeparateDestinationStartsFromTheSource)
{
    const int W = 70, H = 50;
    const Pic src = arttest::randomPic(W, H, 33);
    auto p = polarParams(0.7f, 0.4f, 0.7f, 0.3f, 0.1f, 0.3f, 0.9f, 0.3f);
    const Pic ref = referencePolar(src, W, H, *p);
    for (uint16_t fill : {0, 7, 65535})
        EXPECT_EQ(mptest::runKernel(MP_calcPixelPolarLight, src, W, H, *p, fill), ref) << fill;
}

TEST_F(PolarLight, SeededVariantsAndThreads)
{
    const int W = 96, H = 64;
    const Pic src = arttest::randomPic(W, H, 34);
    auto p = polarParams(0.8f, 0.4f, 0.7f, 0.3f, 0.1f, 0.2f, 0.9f, 0.4f);
    const Pic first = arttest::run(MP_calcPixelPolarLight, src, W, H, *p);
    MP_UI_SetRandomSeed(99); // the kernel seeds itself
    EXPECT_EQ(arttest::run(MP_calcPixelPolarLight, src, W, H, *p), first);
    // More reseeding rounds lead to other frequencies, and so to a different curtain from the same
    // line.
    p->p[3][0] = 0.35f;
    const Pic other = arttest::run(MP_calcPixelPolarLight, src, W, H, *p);
    EXPECT_NE(other, first) << "another variant gives another curtain";
    EXPECT_EQ(other, referencePolar(src, W, H, *p));
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPolarLight, src, W, H, *p, 7);
    p->p[6][1] = 40.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPolarLight, src, W, H, *p, 7);
    // A selective geometry: the blend with the geometry's opacity.
    p->p[6][1] = 100.0f;
    p->p[7][0] = 1.0f;
    for (int k = 1; k < 8; ++k)
        p->p[7][k] = 0.5f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPolarLight, src, W, H, *p, 7);
}

TEST_F(PolarLight, OpacityMixesWithTheUntouchedSource)
{
    const int W = 64, H = 48;
    const Pic src = arttest::randomPic(W, H, 35);
    auto p = polarParams(1.0f, 0.5f, 0.7f, 0.3f, 0.05f, 0.3f, 0.95f, 0.4f);
    p->p[6][1] = 25.0f;
    const Pic drawn = referencePolar(src, W, H, *p);
    Pic ref(src.size());
    for (size_t j = 0; j < src.size(); ++j) {
        const float s = src[j] / 65535.0f, e = drawn[j] / 65535.0f;
        // A quarter of the drawn picture over three quarters of the source: 10000 under a drawn
        // 12000 becomes about 10500. The comparisons allow a difference of 1 for rounding.
        ref[j] = (uint16_t)(int)((s * 0.75f + e * 0.25f) * 65535.0f);
    }
    EXPECT_LE(arttest::maxDiff(arttest::run(MP_calcPixelPolarLight, src, W, H, *p), ref), 1);
    // In place, the drawing and the source share one buffer, so the blend comes out right only if
    // the source values survive until it is done.
    Pic inplace = src;
    MP_Params copy = *p;
    ASSERT_EQ(MP_calcPixelPolarLight(W, H, inplace.data(), inplace.data(), 6, 6, &copy), 0);
    EXPECT_LE(arttest::maxDiff(inplace, ref), 1);
}

// Values from a file that are not numbers or lie far outside act as their
// fallback or the ends of their range (the corner points within -4..5), a
// non-finite opacity as 100 %; a block damaged everywhere still writes every
// pixel.
TEST_F(PolarLight, FileValuesActAsTheirClampedValues)
{
    using namespace mptest;
    const int W = 30, H = 20;
    const Pic src = arttest::randomPic(W, H, 36);
    // The baseline's intensity, height, fluctuation, variant and corner points all differ from the
    // fallbacks listed here. A damaged value that was replaced by the baseline instead of its
    // fallback would therefore be noticed.
    expectDamagesActAs(MP_calcPixelPolarLight, src, W, H, *polarParams(0.6f, 0.3f, 0.5f, 0.4f, 0.2f, 0.2f, 0.8f, 0.4f),
                       sliderDamages(0, 0, 0.5f) + sliderDamages(1, 0, 0.25f) + sliderDamages(2, 0, 0.7f) +
                           sliderDamages(3, 0, 0.3f) + sliderDamages(4, 0, 0.1f, -4.0f, 5.0f) +
                           sliderDamages(4, 1, 0.15f, -4.0f, 5.0f) + sliderDamages(4, 2, 0.9f, -4.0f, 5.0f) +
                           sliderDamages(4, 3, 0.35f, -4.0f, 5.0f) + sliderDamages(5, 2, 0.55f) +
                           sliderDamages(5, 3, 0.98f) + sliderDamages(5, 4, 0.69f) + opacityDamages(6),
                       "PolarLight");
    auto p = polarParams(NAN, 1e30f, -5.0f, INFINITY, -1e30f, NAN, 1e30f, 1e9f);
    p->p[5][2] = 1e9f;
    expectActsAs(MP_calcPixelPolarLight, src, W, H, *p, nullptr, "damaged everywhere");
}

} // namespace
