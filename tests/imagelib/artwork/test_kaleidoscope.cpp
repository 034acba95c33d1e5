// Kaleidoscope: its passes against a plain reference, the h-fold symmetry,
// the layer blend, threads and in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

// Checks the kaleidoscope kernel against a plain version that repeatedly turns the picture about a
// centre and keeps the brighter sample. The reference feeds each pass with the result of the one
// before and ends with a contrast stretch. Other tests look at the symmetry of the pattern itself,
// the layer blend, damaged parameters, and equal results across threads and in place.
struct Kaleidoscope : Library {};

// A twist of 0.5 means none, and the centre is given as fractions of width and height, both in row
// 4. The layer opacity lives in row 5, column 1, where tests change it afterwards.
std::unique_ptr<MP_Params> kaleidoParams(float corners, float twist, float zoom, float contrast, float cx, float cy)
{
    auto p = params(5);
    p->p[0][0] = corners;
    p->p[1][0] = twist;
    p->p[2][0] = zoom;
    p->p[3][0] = contrast;
    p->p[4][0] = cx;
    p->p[4][1] = cy;
    return p;
}

/* The h - 1 maximum passes, then the weighted level stretch. */
Pic kaleidoReference(const Pic &src, int W, int H, float corners, float twistv, float zoomv, float contrast, float px,
                     float py)
{
    // Truncates to 3 to 16 corners: 0 gives 3, 0.1 gives 4 and 0.25 gives 6.
    const int h = (int)(corners * 13 + 3.05f + 0.001f);
    // Simplifies to -90 degrees minus one sector of 360 / h. The quarter turn is undone by the
    // swapped sine and cosine in the sampling below, leaving a turn of one sector.
    const float off = ((1 - (0.5f / h * 2 + 0.5f)) - 0.75f) * 2 * 3.14159274f;
    // The twist adds an angle that grows with the radius, up to 0.00035 radians per pixel. The
    // zoom factor m runs from 0.9995 down to about 0.5, so a pass samples nearer the centre and
    // enlarges the pattern.
    const float twist = ((1 - twistv) - 0.5f) * 0.0007f, m = (1 / (std::pow(zoomv, 1.8f) + 1)) * 0.9995f;
    const float cx = W * px, cy = H * py;
    Pic cur = src;
    // After k passes a pixel holds the maximum over k + 1 turned copies, so h - 1 passes cover the
    // h sectors.
    for (int k = 0; k < h - 1; ++k) {
        // A separate target is needed because samples come from anywhere in cur; writing in place
        // would mix two passes.
        Pic next(src.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float dx = x - cx, dy = y - cy, rho = std::sqrt(dx * dx + dy * dy) * m;
                float s, c;
                tableSinCos(std::atan2(dy, dx) + off + twist * rho, s, c);
                uint16_t v[3];
                bilinear(cur, W, H, cx - s * rho, c * rho + cy, true, v);
                for (int ch = 0; ch < 3; ++ch)
                    next[((size_t)y * W + x) * 3 + ch] = std::max(at(cur, W, x, y)[ch], v[ch]);
            }
        cur = next;
    }
    auto p = mptest::zeroedParams(0.299f, 0.587f, 0.114f);
    p->p[0][0] = 0.01f + contrast * 0.99f;
    p->p[1][1] = 100.0f;
    Pic out(src.size());
    // This last stage comes from a library kernel, so the reference is independent only for the
    // turning passes.
    EXPECT_EQ(MP_calcPixelWeighedBW(W, H, cur.data(), out.data(), 6, 6, p.get()), 0);
    return out;
}

TEST_F(Kaleidoscope, AgainstItsPasses)
{
    const int W = 40, H = 34;
    const Pic src = randomPic(W, H, 141);
    struct Case {
        float corners, twist, zoom, contrast, px, py;
    } cases[] = {{0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f},
                 {0.25f, 0.8f, 0.5f, 0.0f, 0.3f, 0.6f},
                 {0.1f, 0.2f, 1.0f, 1.0f, 0.7f, 0.4f}};
    for (const Case &c : cases) {
        const Pic out =
            run(MP_calcPixelKaleidoskop, src, W, H, *kaleidoParams(c.corners, c.twist, c.zoom, c.contrast, c.px, c.py));
        const Pic ref = kaleidoReference(src, W, H, c.corners, c.twist, c.zoom, c.contrast, c.px, c.py);
        // Allows 1 % of the 4080 samples, 40 of them, to miss the tolerance of 2.
        EXPECT_LE(countDiff(out, ref, 2), (int)src.size() / 100) << c.corners;
    }
}

TEST_F(Kaleidoscope, PatternIsFourFoldSymmetric)
{
    // Four corners (0.1 x 13 + 3.05 truncates to 4) on a smooth picture about
    // the pixel (24, 24): a quarter turn reproduces the pattern.
    const int W = 48, H = 48;
    Pic src(W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * W + x) * 3 + c] =
                    (uint16_t)(30000 + 15000 * std::sin(x * 0.21 + c) * std::cos(y * 0.13 - c));
    const Pic out = run(MP_calcPixelKaleidoskop, src, W, H, *kaleidoParams(0.1f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f));
    int far = 0, n = 0;
    for (int b = -16; b <= 16; ++b)
        for (int a = -16; a <= 16; ++a) {
            // Radius 16 about (24, 24) stays within 8 to 40, clear of the picture's borders.
            if (a * a + b * b > 16 * 16)
                continue;
            // The second point is the first offset turned by 90 degrees, (a, b) to (-b, a).
            const uint16_t *p = at(out, W, 24 + a, 24 + b), *q = at(out, W, 24 - b, 24 + a);
            for (int c = 0; c < 3; ++c, ++n)
                far += std::abs(p[c] - q[c]) > 1500;
        }
    // At most 2 % of the channel samples may differ by more than 1500; the slight zoom per pass
    // and the interpolation rule out an exact match.
    EXPECT_LE(far, n / 50);
}

TEST_F(Kaleidoscope, LayerOpacityBlendsWithTheSource)
{
    const int W = 24, H = 20;
    const Pic src = randomPic(W, H, 143);
    auto p = kaleidoParams(0.2f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f);
    // Taken before the opacity is changed, as the half blend is compared with it.
    const Pic effect = run(MP_calcPixelKaleidoskop, src, W, H, *p);
    p->p[5][1] = 0.0f;
    mptest::expectRoundTrip(run(MP_calcPixelKaleidoskop, src, W, H, *p), src, "opacity 0");
    p->p[5][1] = 50.0f;
    const Pic half = run(MP_calcPixelKaleidoskop, src, W, H, *p);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(half[i], (src[i] + effect[i]) / 2.0, 2.0) << i;
}

// Damaged values from a file act as their clamped or neutral value: the
// corner count, zoom and contrast as their fallback or their ends, twist and
// centre as the middle, a non-finite opacity as 100 %; a block damaged
// everywhere still writes every pixel.
TEST_F(Kaleidoscope, DamagedValuesActAsTheirClampedValues)
{
    using namespace mptest;
    const int W = 16, H = 12;
    const Pic src = randomPic(W, H, 145);
    expectDamagesActAs(MP_calcPixelKaleidoskop, src, W, H, *kaleidoParams(0.2f, 0.6f, 0.3f, 0.4f, 0.45f, 0.55f),
                       sliderDamages(0, 0, 0.25f) + positionDamages(1, 0, 0.5f) + sliderDamages(2, 0, 0.0f) +
                           sliderDamages(3, 0, 0.5f) + positionDamages(4, 0, 0.5f) + positionDamages(4, 1, 0.5f) +
                           opacityDamages(5),
                       "Kaleidoskop");
    expectActsAs(MP_calcPixelKaleidoskop, src, W, H, *kaleidoParams(1e30f, NAN, -1e30f, INFINITY, NAN, 1e30f), nullptr,
                 "damaged everywhere");
}

TEST_F(Kaleidoscope, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 61, H = 137;
    const Pic src = randomPic(W, H, 147);
    // Runs both the unblended and the layer-blended result, since blending in place needs source
    // pixels that the effect overwrites.
    for (float opacity : {100.0f, 60.0f}) {
        auto p = kaleidoParams(0.25f, 0.6f, 0.3f, 0.5f, 0.45f, 0.55f);
        p->p[5][1] = opacity;
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelKaleidoskop, src, W, H, *p, 4242);
    }
}

} // namespace
