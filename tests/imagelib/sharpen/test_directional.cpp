// Directional sharpening, directional blur and radial blur.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Pic = mptest::Pic48;
using mptest::expectRoundTrip;
using mptest::randomPic;

// Left half dark, right half bright: a vertical edge.
Pic edgePic(int W, int H)
{
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * W + x) * 3 + c] = x < W / 2 ? 20000 : 40000;
    return p;
}

// DirSharpen / DirBlur: amount, the line x1 y1 x2 y2, a curve of `curve`.
std::unique_ptr<MP_Params> dirParams(float amount, float x1, float y1, float x2, float y2, float curve = 1.0f)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = amount;
    p->p[1][0] = x1;
    p->p[1][1] = y1;
    p->p[1][2] = x2;
    p->p[1][3] = y2;
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * (float)k;
        p->p[2][2 * k + 1] = curve;
    }
    p->p[3][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> radialParams(float length, float angle, float psf = 1.0f)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->previewscalingfactor = psf;
    p->p[0][0] = length;
    p->p[1][0] = angle;
    p->p[2][1] = 100.0f;
    return p;
}

Pic run(MP_KernelFunc k, const Pic &src, int W, int H, const MP_Params &p)
{
    return mptest::runKernel(k, src, W, H, p, 4321);
}

const MP_KernelFunc kKernels[] = {MP_calcPixelDirSharpen, MP_calcPixelDirBlur, MP_calcPixelRadialBlur};

} // namespace

TEST(Directional, NeutralSettingsReturnTheSource)
{
    const int W = 23, H = 19;
    const Pic src = randomPic(W, H, 8);
    struct Case {
        const char *what;
        MP_KernelFunc k;
        std::unique_ptr<MP_Params> p;
    };
    Case cases[] = {
        {"DirSharpen zero-length line", MP_calcPixelDirSharpen, dirParams(1.0f, 0.5f, 0.5f, 0.5f, 0.5f)},
        {"DirSharpen strength 0", MP_calcPixelDirSharpen, dirParams(0.0f, 0.1f, 0.2f, 0.9f, 0.7f)},
        {"DirSharpen curve 0", MP_calcPixelDirSharpen, dirParams(1.0f, 0.1f, 0.2f, 0.9f, 0.7f, 0.0f)},
        {"DirBlur curve 0", MP_calcPixelDirBlur, dirParams(0.3f, 0.1f, 0.2f, 0.9f, 0.7f, 0.0f)},
        {"RadialBlur length 0", MP_calcPixelRadialBlur, radialParams(0.0f, 0.2f)},
        {"DirSharpen unreadable line", MP_calcPixelDirSharpen, dirParams(1.0f, NAN, NAN, NAN, NAN)},
    };
    for (Case &c : cases)
        expectRoundTrip(run(c.k, src, W, H, *c.p), src, c.what);
    // Infinite line ends are limited, never converted as they are.
    run(MP_calcPixelDirBlur, src, W, H, *dirParams(1.0f, -INFINITY, INFINITY, INFINITY, -INFINITY));
}

TEST(Directional, ShortSegmentsTakeOneSample)
{
    const int W = 5, H = 4;
    const Pic src = randomPic(W, H, 2);
    auto glowMix = [](float c, float m) {
        const float glow = std::min(1.0f, (c * c + m * m) * 0.707f);
        return m * 0.6f + glow * 0.4f; // curve 1: the glow-mixed mean alone
    };
    // A zero-length line: the one sample is the pixel itself, mixed with its glow.
    const Pic out = run(MP_calcPixelDirBlur, src, W, H, *dirParams(0.4f, 0.5f, 0.5f, 0.5f, 0.5f));
    for (size_t i = 0; i < src.size(); ++i) {
        const float c = (float)src[i] * (1.0f / 65535.0f);
        ASSERT_NEAR(out[i], glowMix(c, c) * 65535.0f, 1.5) << i;
    }
    // A preview scale below 0.002 also gives one sample, at the segment's
    // start: here column (int)(x - W / 8), limited to the picture.
    auto p = dirParams(0.4f, 0.0f, 0.5f, 1.0f, 0.5f);
    p->previewscalingfactor = 0.001f;
    const Pic one = run(MP_calcPixelDirBlur, src, W, H, *p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const int sx = std::max(0, (int)((float)x - 0.625f));
                const float c = (float)src[((size_t)y * W + x) * 3 + ch] * (1.0f / 65535.0f);
                const float m = (float)src[((size_t)y * W + sx) * 3 + ch] * (1.0f / 65535.0f);
                ASSERT_NEAR(one[((size_t)y * W + x) * 3 + ch], glowMix(c, m) * 65535.0f, 1.5) << x << "," << y;
            }
}

TEST(Directional, TheLineSetsTheDirection)
{
    const int W = 40, H = 12;
    const Pic src = edgePic(W, H);
    // A vertical line averages along the edge: nothing changes.
    expectRoundTrip(run(MP_calcPixelDirBlur, src, W, H, *dirParams(0.0f, 0.5f, 0.1f, 0.5f, 0.9f)), src, "vertical");
    // A horizontal line averages across it: a soft transition.
    const Pic blurred = run(MP_calcPixelDirBlur, src, W, H, *dirParams(0.0f, 0.1f, 0.5f, 0.9f, 0.5f));
    const size_t left = (5 * W + W / 2 - 1) * 3, right = (5 * W + W / 2) * 3;
    EXPECT_GT(blurred[left], 20500);
    EXPECT_LT(blurred[right], 39500);
    EXPECT_NEAR(blurred[5 * W * 3], 20000, 1); // far from the edge: kept
    // DirSharpen pushes both sides away from each other.
    const Pic sharp = run(MP_calcPixelDirSharpen, src, W, H, *dirParams(1.0f, 0.1f, 0.5f, 0.9f, 0.5f));
    EXPECT_LT(sharp[left], 19000);
    EXPECT_GT(sharp[right], 41000);
}

TEST(Directional, RadialBlurSpinsAroundTheCentre)
{
    const int W = 40, H = 40;
    // Rings: a radially symmetric picture stays nearly as it is under a spin
    // blur, while straight stripes are smeared.
    Pic rings((size_t)W * H * 3), stripes(rings.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float r = std::sqrt((float)((x - 20) * (x - 20) + (y - 20) * (y - 20)));
            for (int c = 0; c < 3; ++c) {
                rings[((size_t)y * W + x) * 3 + c] = (uint16_t)(1000.0f * r);
                stripes[((size_t)y * W + x) * 3 + c] = (y / 4) % 2 ? 50000 : 10000;
            }
        }
    auto p = radialParams(0.1f, 0.9f); // 20 samples, a strong angle
    const Pic r = run(MP_calcPixelRadialBlur, rings, W, H, *p);
    const Pic s = run(MP_calcPixelRadialBlur, stripes, W, H, *p);
    double ringDiff = 0, stripeDiff = 0;
    for (size_t i = 0; i < rings.size(); ++i) {
        ringDiff += std::fabs((double)r[i] - rings[i]);
        stripeDiff += std::fabs((double)s[i] - stripes[i]);
    }
    EXPECT_LT(ringDiff / rings.size(), 1000.0);
    EXPECT_GT(stripeDiff / rings.size(), 5000.0);
    // The centre pixel is its own arc.
    const size_t centre = (20 * W + 20) * 3;
    EXPECT_NEAR(r[centre], rings[centre], 1);

    // Angle slider 0.5: every sample at the pixel itself, up to the rounding
    // of the sample position (at most one pixel away).
    const Pic still = run(MP_calcPixelRadialBlur, rings, W, H, *radialParams(0.2f, 0.5f));
    for (size_t i = 0; i < rings.size(); ++i)
        ASSERT_NEAR(still[i], rings[i], 1500) << i;
}

TEST(Directional, GeometryKeepsPixelsOutsideTheShape)
{
    const int W = 40, H = 10;
    const Pic src = randomPic(W, H, 21);
    for (MP_KernelFunc k : kKernels) {
        const bool radial = k == MP_calcPixelRadialBlur;
        auto p = radial ? radialParams(0.2f, 0.8f) : dirParams(0.7f, 0.1f, 0.3f, 0.9f, 0.6f);
        const int row = radial ? 3 : 4;
        p->p[row][0] = 1.0f;  // additive
        p->p[row][1] = 0.12f; // half width
        p->p[row][2] = 1.0f;
        p->p[row][3] = 1.0f; // hard
        p->p[row][4] = 1.0f; // nearly rectangle
        p->p[row][5] = 1.0f;
        p->p[row][6] = 0.1f; // centre x
        p->p[row][7] = 0.5f;
        p->geometry_needed = 1;
        const Pic out = run(k, src, W, H, *p);
        for (int y = 0; y < H; ++y)
            for (int x = 20; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = ((size_t)y * W + x) * 3 + c;
                    ASSERT_EQ(out[i], src[i]) << x << "," << y;
                }
        int changed = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < 3; ++x)
                changed += out[((size_t)y * W + x) * 3] != src[((size_t)y * W + x) * 3];
        EXPECT_GT(changed, 3);
    }
}

TEST(Directional, InPlaceAndThreadCountsGiveTheSamePicture)
{
    const int W = 83, H = 277;
    const Pic src = randomPic(W, H, 13);
    for (MP_KernelFunc k : kKernels) {
        auto p = k == MP_calcPixelRadialBlur ? radialParams(0.3f, 0.7f) : dirParams(0.6f, 0.2f, 0.3f, 0.7f, 0.4f);
        p->panoramamode = 0;
        mptest::expectThreadAndPlaceInvariant(k, src, W, H, *p, 4321);
    }
}

TEST(Directional, PanoramaWrapsTheSegmentAtTheSides)
{
    const int W = 20, H = 4;
    const Pic src = edgePic(W, H); // column 0 dark, column W-1 bright
    auto p = dirParams(0.0f, 0.1f, 0.5f, 0.9f, 0.5f);
    const Pic plain = run(MP_calcPixelDirBlur, src, W, H, *p);
    MP_UI_SetPanoramaMode(1);
    const Pic pano = run(MP_calcPixelDirBlur, src, W, H, *p);
    MP_UI_SetPanoramaMode(0);
    EXPECT_LE(plain[0], 20000);
    EXPECT_GT(pano[0], 20500); // the left edge sees the bright right side
}

TEST(Directional, ScratchBufferFailureLeavesTheDestinationUntouched)
{
    uint16_t src[3] = {1, 2, 3}, dst[3] = {9, 9, 9};
    for (MP_KernelFunc k : kKernels) {
        auto p = dirParams(0.5f, 0.1f, 0.1f, 0.9f, 0.9f);
        EXPECT_EQ(k(1 << 21, 1 << 21, src, dst, 6, 6, p.get()), -1);
        EXPECT_EQ(dst[0], 9);
    }
}
