// The Sin City looks against a plain reference of their formulas: the grey
// tone curve, the log-cubed colour curve, the distance of colour directions,
// the picked colour itself, black, the full task and threads.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <cmath>
#include <vector>

using namespace arttest;

namespace {

struct SinCity : Library {};

// Knots as x, y pairs: x at the even indices, rising from 0 to 1, y at the odd ones. The curve
// starts at y = 0.05, so black has a grey above 0.
const float kCurve[12] = {0.0f, 0.05f, 0.2f, 0.15f, 0.4f, 0.45f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f};

std::unique_ptr<MP_Params> sinParams(float r, float g, float b)
{
    auto p = params(2);
    for (int i = 0; i < 12; ++i)
        p->p[0][i] = kCurve[i];
    p->p[1][2] = r;
    p->p[1][3] = g;
    p->p[1][4] = b;
    return p;
}

struct V3 {
    double x, y, z;
};

// Needs a vector of nonzero length. The callers add 0.001 to each component, which gives even
// black a direction, that of neutral grey.
V3 unit(double x, double y, double z)
{
    const double l = std::sqrt(x * x + y * y + z * z);
    return {x / l, y / l, z / l};
}

// Mixes a contrast-raised colour with a curved grey, weighted by how far the pixel's colour
// direction lies from the picked one. inverse changes only the two weights, not the colours being
// mixed.
Pic reference(const Pic &src, const MP_Params &p, bool inverse)
{
    static std::vector<float> curve;
    // The table is static only to reuse its memory; it is refilled from p on each call, so no
    // curve carries over.
    curve.assign(65536, 0);
    const float *k = p.p[0];
    MP_cubicSplineTable(0, 65536, curve.data(), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                        k[11]);
    // log2(1 + v) cubed keeps 0 and 1 in place and pulls down what lies between: 0.5 becomes about
    // 0.2.
    auto logCube = [](double v) { return std::pow(std::log1p(v) / std::log(2.0), 3); };
    const V3 t = unit(p.p[1][2] + 0.001, p.p[1][3] + 0.001, p.p[1][4] + 0.001);
    Pic out(src.size());
    for (size_t i = 0; i < src.size(); i += 3) {
        const double r = src[i] / 65535.0, g = src[i + 1] / 65535.0, b = src[i + 2] / 65535.0;
        const double grey = curve[(int)(65535 * (float)(p.lumr * r + p.lumg * g + p.lumb * b))];
        const double h[3] = {logCube((int)(65535 * r) / 65535.0), logCube((int)(65535 * g) / 65535.0),
                             logCube((int)(65535 * b) / 65535.0)};
        // f scales the curved channels back to the sum of the linear ones. For (1, 0.5, 0) it is
        // 1.5 / 1.2 = 1.25, which pushes red above 1, hence the min further down. Black has hs = 0
        // and takes f = 1 to avoid a division by zero.
        const double hs = h[0] + h[1] + h[2], f = hs > 0 ? (r + g + b) / hs : 1;
        const V3 u = unit(r + 0.001, g + 0.001, b + 0.001);
        // Mean absolute difference of two unit vectors: 0 for the picked colour at nearly any
        // brightness, since only the direction counts.
        const double a = (std::fabs(t.x - u.x) + std::fabs(t.y - u.y) + std::fabs(t.z - u.z)) / 3;
        double wc, wg;
        if (!inverse) {
            // The eighth power makes colour fade quickly with distance: a = 0.1 leaves a weight of
            // about 0.43.
            wc = std::pow(1 - a, 8);
            wg = 1 - wc;
        } else {
            // Distances below 1/6 give d < 0 and pure grey. Beyond that colour returns: a = 0.5
            // gives d = 0.4, a grey weight of 0.13 and a colour weight of 0.87.
            const double d = a * 1.2 - 0.2;
            wg = d < 0 ? 1 : std::pow(1 - d, 4);
            wc = d < 0 ? 0 : 1 - wg;
        }
        for (int c = 0; c < 3; ++c) {
            const double e = std::min(1.0, h[c] * f) * wc + grey * wg;
            out[i + c] = e <= 0 ? 0 : e >= 1 ? 65535 : (uint16_t)(int)(e * 65535);
        }
    }
    return out;
}

Pic testCard(int W, int H)
{
    // The fixed colours overwrite the first five pixels, so the card needs W * H of at least 5.
    // 28180 and 13107 are 0.43 and 0.2 of 65535.
    Pic p = randomPic(W, H, 17);
    // Black, white, the picked colour itself and pixels near it.
    const uint16_t fixed[][3] = {
        {0, 0, 0}, {65535, 65535, 65535}, {28180, 13107, 13107}, {28000, 13500, 12900}, {13107, 13107, 28180}};
    for (size_t k = 0; k < 5; ++k)
        for (int c = 0; c < 3; ++c)
            p[k * 3 + c] = fixed[k][c];
    return p;
}

TEST_F(SinCity, BothLooksMatchTheirFormulas)
{
    const int W = 27, H = 19;
    const Pic src = testCard(W, H);
    // Black and white as picked colours normalise to the same direction, so both select the
    // neutral greys.
    const float colours[][3] = {{0.43f, 0.2f, 0.2f}, {0.1f, 0.8f, 0.3f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
    for (const auto &c : colours) {
        auto p = sinParams(c[0], c[1], c[2]);
        EXPECT_LE(maxDiff(run(MP_calcPixelSinCity, src, W, H, *p), reference(src, *p, false)), 2) << c[0];
        EXPECT_LE(maxDiff(run(MP_calcPixelInvSinCity, src, W, H, *p), reference(src, *p, true)), 2) << c[0];
    }
}

TEST_F(SinCity, PickedColourKeepsItsColourOrTurnsGrey)
{
    // The picked colour (0.43, 0.2, 0.2) and black; Rec. 601 weights.
    const Pic src = {28180, 13107, 13107, 0, 0, 0};
    auto p = sinParams(0.43f, 0.2f, 0.2f);
    const Pic keep = run(MP_calcPixelSinCity, src, 2, 1, *p);
    const Pic grey = run(MP_calcPixelInvSinCity, src, 2, 1, *p);
    // The log-cubed curve widens the gap between the channels: 0.43 and 0.2 come out near 0.66 and
    // 0.09 after rescaling.
    EXPECT_GT(keep[0], keep[1] + 10000); // still red
    // At distance 0 the inverse look has d = -0.2, so the grey weight is 1 and the three channels
    // are equal.
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_EQ(grey[1], grey[2]);
    // Black: the curve's grey at 0 for both looks (f = 1, curved channels 0).
    const Pic want = reference(src, *p, false);
    EXPECT_LE(std::abs(keep[3] - want[3]), 1);
    EXPECT_EQ(grey[3], grey[4]);
}

TEST_F(SinCity, FullTaskAndGeometryEdge)
{
    const int W = 14, H = 9;
    const Pic src = testCard(W, H);
    for (auto fn : {MP_calcPixelSinCity, MP_calcPixelInvSinCity}) {
        auto p = sinParams(0.43f, 0.2f, 0.2f);
        const Pic plain = run(fn, src, W, H, *p);
        // p[2][1] is the opacity in percent: 50 averages source and effect, 0 gives back the
        // source. plain is taken before this change and serves as the full effect.
        p->p[2][1] = 50.0f;
        const Pic half = run(fn, src, W, H, *p);
        Pic want(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            want[i] = (uint16_t)(int)((src[i] / 65535.0f * 0.5f + plain[i] / 65535.0f * 0.5f) * 65535);
        EXPECT_LE(maxDiff(half, want), 2);
        p->p[2][1] = 0.0f;
        EXPECT_LE(maxDiff(run(fn, src, W, H, *p), src), 1);
    }
}

TEST_F(SinCity, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 45, H = 160;
    const Pic src = testCard(W, H);
    auto p = sinParams(0.2f, 0.5f, 0.9f);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelSinCity, src, W, H, *p, 4242);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelInvSinCity, src, W, H, *p, 4242);
}

} // namespace
