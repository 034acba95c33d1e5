// Chromatic aberration and chromatic zoom: the filter against a slow window
// loop written from its formulas (cut and wrapped windows), its neutral
// cases, weights that never depend on the kernel that ran before, refused
// scratch memory, full against reduced task, threads and in-place runs.
#include "colour_fixture.h"
#include "dispatch/mp_frame.h"
#include "MP_kernels.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "mp_alloc_hook.h"

using namespace colourtest;

namespace {

/* Radius slider position for half size o (30 * p, truncated). */
float radiusFor(int o) { return ((float)o + 0.5f) / 30.0f; }

std::unique_ptr<MP_Params> caParams(int o, float sharpness, int outline = -1)
{
    auto p = params(2, outline < 0 ? o : outline);
    p->p[0][0] = radiusFor(o);
    p->p[1][0] = sharpness;
    return p;
}

/* The reduced task, written plainly: 14-bit luminance, window weights
 * exp(-min(1, d^2 / o^2)) (the exponential table ends at e^-1), range weights 1 / (|dL| / 65535 + 0.05), rows cut at the top and
 * bottom, columns cut (or wrapped in panorama mode). */
Pic referenceCA(const Pic &s, int W, int H, int o, int outline, float sharpness, bool panorama)
{
    const int wr = (int)(0.299f * 16384), wg = (int)(0.587f * 16384), wb = (int)(0.114f * 16384);
    std::vector<int> L((size_t)W * H);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = std::min(65535, (wr * s[3 * i] + wg * s[3 * i + 1] + wb * s[3 * i + 2]) >> 14);
    Pic out(s.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t c = (size_t)y * W + x;
            double Wt = 0, S = 0;
            for (int dy = -o; dy <= o; ++dy) {
                if (y + dy < 0 || y + dy >= H)
                    continue;
                for (int dx = -outline; dx <= outline; ++dx) {
                    int xx = x + dx;
                    if (panorama)
                        xx = ((xx % W) + W) % W;
                    else if (xx < 0 || xx >= W)
                        continue;
                    const size_t j = (size_t)(y + dy) * W + xx;
                    const double w = std::exp(-std::min(1.0, (double)(dx * dx + dy * dy) / (o * o))) /
                                     (std::abs(L[j] - L[c]) / 65535.0 + 0.05);
                    Wt += w;
                    S += w * (std::abs(s[3 * c] - s[3 * j]) + std::abs(s[3 * c + 1] - s[3 * j + 1]) +
                              std::abs(s[3 * c + 2] - s[3 * j + 2]));
                }
            }
            const double a = std::clamp((0.3333 / 65535.0 * S / Wt - 0.02) * 20.0 * sharpness, 0.0, 1.0);
            for (int k = 0; k < 3; ++k)
                out[3 * c + k] = (uint16_t)(int)(s[3 * c + k] * (1.0 - a) + L[c] * a);
        }
    return out;
}

/* Grey background with saturated one-pixel fringes. */
Pic fringePicture(int W, int H)
{
    Pic p = mptest::randomPic(W, H, 77);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = (uint16_t)(20000 + p[i] / 8);
    for (int y = 0; y < H; ++y) {
        const size_t i = ((size_t)y * W + (y * 5) % W) * 3;
        p[i] = 60000;
        p[i + 1] = 5000;
        p[i + 2] = 50000;
    }
    return p;
}

struct Chromatic : Library {};

TEST_F(Chromatic, AberrationFollowsTheWindowFormulaWithCutAndWrappedEdges)
{
    const int W = 21, H = 13;
    const Pic src = fringePicture(W, H);
    struct {
        int o, outline;
        bool panorama;
    } cases[] = {{1, 1, false}, {3, 3, false}, {3, 3, true}, {2, 5, false}, {2, 5, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "o " << c.o << " outline " << c.outline << " pano " << c.panorama);
        mptest::PanoramaMode pm(c.panorama ? 1 : 0);
        auto p = caParams(c.o, 0.7f, c.outline);
        const Pic out = mptest::runKernel(MP_calcPixelChromaticAberration, src, W, H, *p, 7);
        EXPECT_LE(mptest::maxDiff(out, referenceCA(src, W, H, c.o, c.outline, 0.7f, c.panorama)), 2);
        EXPECT_GT(mptest::maxDiff(out, src), 1000); // the fringes were pulled
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelChromaticAberration, src, W, H, *p, 7);
        auto q = caParams(c.o, 0.7f, c.outline);
        q->p[2][1] = 99.9999f; // full task
        EXPECT_LE(mptest::maxDiff(mptest::runKernel(MP_calcPixelChromaticAberration, src, W, H, *q, 7), out), 1);
        softRectangle(*q, 3);
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelChromaticAberration, src, W, H, *q, 7);
    }
}

TEST_F(Chromatic, AberrationNeutralCases)
{
    const int W = 12, H = 8;
    const Pic src = fringePicture(W, H);
    // Sharpness 0 copies the source exactly.
    auto p = caParams(2, 0.0f);
    EXPECT_EQ(mptest::runKernel(MP_calcPixelChromaticAberration, src, W, H, *p, 7), src);
    // A uniformly coloured area has no channel differences.
    const Pic flat((size_t)W * H * 3, 0);
    Pic col = flat;
    for (size_t i = 0; i < col.size(); i += 3) {
        col[i] = 50000;
        col[i + 1] = 10000;
        col[i + 2] = 30000;
    }
    p = caParams(2, 1.0f);
    EXPECT_EQ(mptest::runKernel(MP_calcPixelChromaticAberration, col, W, H, *p, 7), col);
    // A radius that rounds to 0 works with half size 1.
    p = caParams(1, 0.7f);
    p->p[0][0] = 0.01f;
    EXPECT_LE(mptest::maxDiff(mptest::runKernel(MP_calcPixelChromaticAberration, src, W, H, *p, 7),
                              referenceCA(src, W, H, 1, 1, 0.7f, false)),
              2);
}

TEST_F(Chromatic, AberrationDoesNotDependOnTheWeightsOfAnEarlierKernel)
{
    // The outline is wider than the window's half height: every column it
    // reads must have its weight filled by this call.
    const int W = 16, H = 9;
    const Pic src = fringePicture(W, H);
    auto p = caParams(1, 0.7f, 6);
    std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, 0.0f);
    const Pic a = mptest::runKernel(MP_calcPixelChromaticAberration, src, W, H, *p, 7);
    std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, 1000.0f);
    const Pic b = mptest::runKernel(MP_calcPixelChromaticAberration, src, W, H, *p, 7);
    EXPECT_EQ(a, b);
    EXPECT_LE(mptest::maxDiff(a, referenceCA(src, W, H, 1, 6, 0.7f, false)), 2);
}

#ifdef MP_TEST_ALLOC_HOOK
TEST_F(Chromatic, RefusedScratchMemoryLeavesTheDestinationUntouched)
{
    const int W = 37, H = 11;
    const Pic src = fringePicture(W, H);
    struct {
        MP_KernelFunc kernel;
        size_t bytes;
        bool panorama;
    } cases[] = {{MP_calcPixelChromaticAberration, (size_t)W * H * 8, false},
                 {MP_calcPixelChromaticAberration, ((size_t)W + 2 * 2) * sizeof(int), true},
                 {MP_calcPixelChromaticZoom, (size_t)W * H * 6, false}};
    for (const auto &c : cases) {
        mptest::PanoramaMode pm(c.panorama ? 1 : 0);
        auto p = caParams(2, 0.7f);
        p->p[5][1] = 100.0f;
        Pic in = src, out(src.size(), 4242);
        MP_ClearBuffer();
        g_failAllocOfSize = c.bytes;
        EXPECT_EQ(c.kernel(W, H, in.data(), out.data(), 6, 6, p.get()), -1);
        g_failAllocOfSize = 0;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4242; }));
        EXPECT_EQ(in, src);
    }
}
#endif

std::unique_ptr<MP_Params> zoomParams(float g, float b, float r)
{
    auto p = params(5);
    p->p[0][0] = g;
    p->p[1][0] = b;
    p->p[2][0] = r;
    p->p[4][0] = 0.5f;
    p->p[4][1] = 0.5f;
    return p;
}

TEST_F(Chromatic, ZoomAtTheMiddleReproducesThePicture)
{
    const int W = 19, H = 14;
    const Pic src = mptest::randomPic(W, H, 5);
    auto p = zoomParams(0.5f, 0.5f, 0.5f);
    mptest::expectRoundTrip(mptest::runKernel(MP_calcPixelChromaticZoom, src, W, H, *p, 7), src);
}

TEST_F(Chromatic, ZoomFollowsItsFormula)
{
    const int W = 40, H = 30;
    const Pic src = mptest::randomPic(W, H, 6);
    // Red shrunk (slider above the middle, which also raises the overall
    // zoom), green enlarged, blue neutral.
    const float pg = 0.1f, pb = 0.5f, pr = 1.0f;
    auto p = zoomParams(pg, pb, pr);
    const Pic out = mptest::runKernel(MP_calcPixelChromaticZoom, src, W, H, *p, 7);
    const double zoom = 1.0 + 0.015 * 1.0;
    auto coef = [](double s) { return (s > 0.5 ? 1 : (s < 0.5 ? -1 : 0)) * 0.1 * (s - 0.5) * (s - 0.5); };
    const double k[3] = {coef(pr), coef(pg), coef(pb)};
    const double D = std::sqrt((double)W * W + (double)H * H);
    int worst = 0, black = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const double dx = x - W * 0.5, dy = y - H * 0.5;
                const double f = std::sqrt(dx * dx + dy * dy) / D * k[c] + 1.0;
                const double sx = dx * f / zoom + W * 0.5, sy = dy * f / zoom + H * 0.5;
                double v = 0.0;
                if (sx >= 0 && sx < W && sy >= 0 && sy < H) {
                    const int x0 = (int)sx, y0 = (int)sy, x1 = std::min(x0 + 1, W - 1), y1 = std::min(y0 + 1, H - 1);
                    const double fx = sx - x0, fy = sy - y0;
                    auto at = [&](int xx, int yy) { return (double)src[((size_t)yy * W + xx) * 3 + c]; };
                    v = (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
                        (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
                } else {
                    ++black;
                }
                worst = std::max(worst, std::abs((int)out[((size_t)y * W + x) * 3 + c] - (int)v));
            }
    EXPECT_LE(worst, 8); // the sampler's 14-bit weights
    EXPECT_EQ(black, 0); // f < 1 or zoom > 1 keep every sample inside
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelChromaticZoom, src, W, H, *p, 7);
    auto q = zoomParams(pg, pb, pr);
    q->p[5][1] = 99.9999f;
    EXPECT_LE(mptest::maxDiff(mptest::runKernel(MP_calcPixelChromaticZoom, src, W, H, *q, 7), out), 1);
}

// Damaged values from a file act as their clamped or neutral value: the
// radius as no radius or the largest one, the sliders as their fallback or
// their ends, the zoom centre as the middle or its limit, a non-finite
// opacity as 100 %. Last, a block damaged everywhere still writes every pixel.
TEST_F(Chromatic, DamagedParametersActAsTheirClampedValues)
{
    using mptest::Damage;
    using mptest::sliderDamages;
    const int W = 9, H = 7;
    const Pic src = fringePicture(W, H);
    const float inf = INFINITY, nan = NAN;
    const std::vector<Damage> opacity2 = {{2, 1, nan, 100.0f}, {2, 1, inf, 100.0f}, {2, 1, -inf, 100.0f}};
    const std::vector<Damage> opacity5 = {{5, 1, nan, 100.0f}, {5, 1, inf, 100.0f}, {5, 1, -inf, 100.0f}};
    const std::vector<Damage> radius = {
        {0, 0, nan, 0.0f}, {0, 0, -inf, 0.0f}, {0, 0, -1e30f, 0.0f}, {0, 0, inf, 1e6f}, {0, 0, 1e30f, 1e6f}};
    mptest::expectDamagesActAs(MP_calcPixelChromaticAberration, src, W, H, *caParams(2, 0.5f),
                               radius + sliderDamages(1, 0, 0.0f) + opacity2, "ChromaticAberration");
    const std::vector<Damage> centre = {{4, 0, nan, 0.5f},     {4, 0, inf, 0.5f},  {4, 0, 1e30f, 1e6f},
                                        {4, 0, -1e30f, -1e6f}, {4, 1, -inf, 0.5f}, {4, 1, 1e30f, 1e6f}};
    mptest::expectDamagesActAs(MP_calcPixelChromaticZoom, src, W, H, *zoomParams(0.6f, 0.4f, 0.55f),
                               sliderDamages(0, 0, 0.5f) + sliderDamages(1, 0, 0.5f) + sliderDamages(2, 0, 0.5f) +
                                   centre + opacity5,
                               "ChromaticZoom");

    for (float b : {NAN, INFINITY, -INFINITY, 1e30f}) {
        auto p = caParams(2, 0.5f);
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < 2; ++k)
                p->p[r][k] = b;
        p->lx[500] = -7; // a damaged outline counts as zero width
        mptest::expectActsAs(MP_calcPixelChromaticAberration, src, W, H, *p, nullptr, "aberration damaged everywhere");
        mptest::expectActsAs(MP_calcPixelChromaticZoom, src, W, H, *p, nullptr, "zoom damaged everywhere");
    }
}

} // namespace
