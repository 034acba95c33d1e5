// Warp streaks: a plain reference of the walk, the centre pixel, the flat
// curves, the centre limited to the picture, threads and in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

struct Warp : Library {};

std::unique_ptr<MP_Params> warpParams(float length, float glow, float px, float py, float curve)
{
    auto p = params(4);
    p->p[0][0] = length;
    p->p[1][0] = glow;
    p->p[2][0] = px;
    p->p[2][1] = py;
    for (int k = 0; k < 6; ++k) {
        p->p[3][2 * k] = 0.2f * k;
        p->p[3][2 * k + 1] = curve;
    }
    return p;
}

/* The walk toward the centre with a flat curve m, from its description. */
Pic warpReference(const Pic &src, int W, int H, float length, float glow, float px, float py, float m)
{
    Pic out(src.size());
    float cx = W * px, cy = H * py;
    if (cx >= W)
        cx = W - 1;
    if (cy >= H)
        cy = H - 1;
    const float D = std::sqrt((float)W * W + (float)H * H);
    const int Lm = std::max(1, (int)(1 + length * 500));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float dist = std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y));
            const int n = std::max(1, (int)(Lm * std::pow(dist / D, 0.6f)));
            const float q = Lm * 0.003f / n;
            float wx = x, wy = y;
            long sum[3] = {0, 0, 0};
            for (int i = 0; i < n; ++i) {
                for (int c = 0; c < 3; ++c)
                    sum[c] += at(src, W, (int)wx, (int)wy)[c];
                wx += (cx - wx) * q;
                wy += (cy - wy) * q;
            }
            for (int c = 0; c < 3; ++c) {
                const float s = at(src, W, x, y)[c] / 65535.0f, a = sum[c] / 65535.0f / n;
                const float g = std::min(1.0f, (s * s + a * a) * 0.707f), t = a * (1 - glow) + g * glow;
                out[((size_t)y * W + x) * 3 + c] = (uint16_t)(int)((s * (1 - m) + t * m) * 65535);
            }
        }
    return out;
}

TEST_F(Warp, AgainstTheWalk)
{
    const int W = 48, H = 36;
    const Pic src = randomPic(W, H, 71);
    struct Case {
        float length, glow, px, py, m;
    } cases[] = {{0.5f, 0.0f, 0.5f, 0.5f, 1.0f},
                 {1.0f, 0.8f, 0.3f, 0.7f, 1.0f},
                 {0.2f, 1.0f, 1.0f, 1.0f, 0.5f},
                 {0.6f, 0.4f, 0.5f, 0.5f, 0.0f}};
    for (const Case &c : cases) {
        const Pic out = run(MP_calcPixelWarp, src, W, H, *warpParams(c.length, c.glow, c.px, c.py, c.m));
        EXPECT_LE(maxDiff(out, warpReference(src, W, H, c.length, c.glow, c.px, c.py, c.m)), 2)
            << c.length << " " << c.glow;
    }
}

TEST_F(Warp, CentrePixelKeepsItsColourAndCurveZeroKeepsThePicture)
{
    const int W = 21, H = 21;
    const Pic src = randomPic(W, H, 73);
    // Centre (10.5, 10.5) truncates the walk of pixel (10, 10) onto itself.
    const Pic out = run(MP_calcPixelWarp, src, W, H, *warpParams(0.5f, 0.0f, 0.5f, 0.5f, 1.0f));
    for (int c = 0; c < 3; ++c)
        EXPECT_LE(std::abs(at(out, W, 10, 10)[c] - at(src, W, 10, 10)[c]), 1);
    EXPECT_LE(maxDiff(run(MP_calcPixelWarp, src, W, H, *warpParams(0.9f, 0.5f, 0.2f, 0.3f, 0.0f)), src), 1);
}

// Damaged positions and lengths from a file: the streak length acts as the
// longest streak or none, the centre as the nearest edge of the picture (or
// the middle when it is no number), the glow as its fallback, a non-finite
// opacity as 100 %; every pixel is written.
TEST_F(Warp, DamagedValuesActAsTheirClampedValues)
{
    using namespace mptest;
    const int W = 16, H = 12;
    const Pic src = randomPic(W, H, 75);
    const float nan = NAN, inf = INFINITY;
    const std::vector<Damage> length = {
        {0, 0, nan, 0.5f}, {0, 0, inf, 0.5f}, {0, 0, -inf, 0.5f}, {0, 0, 1e30f, 1e6f}, {0, 0, -1e30f, 0.0f}};
    const std::vector<Damage> centre = {
        {2, 0, 1e30f, 1.0f}, {2, 0, -40.0f, 0.0f}, {2, 1, 55.0f, 1.0f}, {2, 1, -1e30f, 0.0f}};
    expectDamagesActAs(MP_calcPixelWarp, src, W, H, *warpParams(0.3f, 0.6f, 0.4f, 0.6f, 0.7f),
                       length + positionDamages(1, 0, 0.8f) + positionDamages(2, 0, 0.5f) +
                           positionDamages(2, 1, 0.5f) + centre + opacityDamages(4),
                       "Warp");
    for (float pos : {-40.0f, 55.0f, 1e30f})
        expectActsAs(MP_calcPixelWarp, src, W, H, *warpParams(1e9f, 0.5f, pos, -pos, 1.0f), nullptr,
                     "damaged position " + std::to_string(pos));
}

TEST_F(Warp, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 59, H = 140;
    const Pic src = randomPic(W, H, 77);
    for (float opacity : {100.0f, 65.0f}) {
        auto p = warpParams(0.4f, 0.6f, 0.4f, 0.3f, 0.8f);
        p->p[4][1] = opacity;
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelWarp, src, W, H, *p, 4242);
    }
}

} // namespace
