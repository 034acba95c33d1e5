// The ornament against a plain reference that stamps every dot one after the
// other, its symmetry, its seed, the last column, the edge cases of length
// and rays, and thread invariance.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using arttest::Pic;

// Renders the ornament twice, once through MP_calcPixelOrnament and once through the plain loops
// below, and compares the pictures. ornamentParams fills the parameter block, referenceDensity
// turns it into one 16-bit density per pixel, and referenceReduced or the opacity test mixes
// source and colour by that density. The seeded random numbers are shared state: the reference
// must draw them in the same order and number as the kernel, or the rays bend differently. The
// remaining tests need no reference picture and compare the kernel with itself, with its source or
// across the mirror axes.
struct Ornament : arttest::Library {};

// Sliders 0 to 6 take the arguments in order; block 7 holds the colour from index 2 on, as
// fractions of 65535. Its three channels differ, so swapped channels would show.
std::unique_ptr<MP_Params> ornamentParams(float length, float radius, float extent, float rays, float fluct,
                                          float attract, float chance)
{
    auto p = arttest::params(8);
    p->p[0][0] = length;
    p->p[1][0] = radius;
    p->p[2][0] = extent;
    p->p[3][0] = rays;
    p->p[4][0] = fluct;
    p->p[5][0] = attract;
    p->p[6][0] = chance;
    p->p[7][2] = 1.0f;
    p->p[7][3] = 0.8f;
    p->p[7][4] = 0.3f;
    return p;
}

// The density picture, every dot of every ray stamped in turn. A ray's walk
// (which skips a dot that moved less than half a pixel) restarts at each of
// the 4 x 8 dot ranges.
std::vector<uint16_t> referenceDensity(int W, int H, const MP_Params &p)
{
    const float pi = 3.14159274f;
    const float length = p.p[0][0], size = p.p[1][0], extent = p.p[2][0], rayS = p.p[3][0];
    const float fluct = p.p[4][0], attract = p.p[5][0], chance = p.p[6][0];
    MP_UI_SetRandomSeed((int)2271560481u);
    // The loop runs (int)(chance * 10000) + 1 times, so chance 0 still reseeds once and 0.5 does
    // it 5001 times. Each round draws the high half first; swapping the two draws would give
    // another seed and another ornament.
    for (int k = 0; k <= (int)(chance * 10000.0f); ++k) {
        const int hi = MP_rand(), lo = MP_rand();
        MP_UI_SetRandomSeed(((hi & 0x7fff) << 16) + (lo & 0x7fff));
    }
    int R[6];
    for (int &r : R)
        r = MP_rand();
    const float E15 = 1.5f * extent;
    // c is at least 1, so N is too. The default case has extent 0.35 and length 0.5, hence E15 =
    // 0.525 and about 13126 dots; length 0 leaves a single dot. With i at most N - 1, t stays
    // below 1 and the sine under the square root stays non-negative.
    const float c = 1.0f + length * 50000.0f * E15;
    const int N = (int)c;
    std::vector<float> radius(N), attraction(N);
    for (int i = 0; i < N; ++i) {
        const float t = i * (1.0f / c);
        // Dots swell from radius 0 at the start to the full width halfway and shrink again: size
        // 0.4 peaks at 20.6 pixels times the preview scale.
        radius[i] = std::sqrt(sinf(pi * t)) * (1.0f + 49.0f * size) * p.previewscalingfactor;
        // Falls from 1 at the first dot towards 1 - attract at the last. With attract 0.5 and t =
        // 1/16 the fourth root is 0.5, giving 0.75.
        attraction[i] = (1.0f - powf(t, 0.25f)) * attract + (1.0f - attract);
    }
    // The index is the squared distance over the squared radius, scaled to 65535, so the inner
    // root gives the relative distance. Halfway out the ratio is 0.25, the index about 16383 and
    // the density about 46340.
    auto profile = [](int i) {
        return i == 0 ? 65535 : (int)(std::sqrt(1.0f - std::sqrt(i * (1.0f / 65535.0f))) * 65535.0f);
    };
    const float Fl = (2.0f * fluct + 0.05f) * 2.0f;
    auto u = [](int r) { return (r & 0x7fff) / 32767.0f; };
    const float f[6] = {(u(R[0]) * 0.75f + 0.25f) * Fl, (u(R[1]) * 0.75f + 0.25f) * Fl, (u(R[2]) * 1.5f + 0.5f) * Fl,
                        (u(R[3]) * 1.5f + 0.5f) * Fl,   (u(R[4]) * 2.0f + 1.0f) * Fl,   (u(R[5]) * 2.0f + 1.0f) * Fl};
    // Truncated below to the ray count: 1 ray at slider 0, 30 at 0.75, 40 at 1. Dividing by Rf
    // keeps q below 1.
    const float Rf = rayS * 39.0f + 1.1f;
    std::vector<uint16_t> D((size_t)W * H, 0);
    // Needs x and y inside the picture. Taking the maximum makes the result independent of dot
    // order and lets the middle column of an odd width be written twice without harm.
    auto put = [&](int x, int y, int v) {
        for (int px : {x, W - 1 - x})
            for (int py : {y, H - 1 - y}) {
                uint16_t &d = D[(size_t)py * W + px];
                d = (uint16_t)std::max((int)d, v);
            }
    };
    const float Nf = (float)N;
    for (int j = 0; j < 4; ++j)
        for (int m = 0; m < 8; ++m) {
            const int from = (int)(m * Nf / 32.0f + j * 0.25f * Nf);
            // The last range ends at N itself, so no dot is lost to float rounding. With N = 1 the
            // other ranges are empty and this one holds dot 0.
            const int to = (j == 3 && m == 7) ? N : std::min(N, (int)(j * 0.25f * Nf + (m + 1) * Nf / 32.0f));
            for (int k = 0; k < (int)Rf; ++k) {
                const float q = k / Rf;
                const float s = (0.5f * k + 1.9f) * q + 1.0f;
                float w[6];
                for (int z = 0; z < 6; ++z)
                    w[z] = pi * (f[z] * s * 0.00002f);
                const float a = (0.5f + q) * E15;
                float Xp = -1e8f, Yp = -1e8f;
                for (int i = from; i < to; ++i) {
                    const float fi = (float)i;
                    const float X = (0.00002f * fi + 0.4f * std::sin(fi * w[0]) + 0.2f * std::sin(fi * w[2]) +
                                     0.1f * std::sin(fi * w[4])) *
                                    0.5f * a * W;
                    const float Y =
                        (0.4f * std::sin(fi * w[1]) + 0.2f * std::sin(fi * w[3]) + 0.1f * std::sin(fi * w[5])) * 0.25f *
                        a * attraction[i] * H;
                    // Measured from the last dot that was stamped, since Xp and Yp change only
                    // below; many tiny steps therefore add up until one is drawn.
                    if (!(std::fabs(X - Xp) > 0.5f || std::fabs(Y - Yp) > 0.5f))
                        continue;
                    Xp = X;
                    Yp = Y;
                    const float rho = radius[i], rho2 = rho * rho;
                    const int e = (int)(rho + 0.5f), xi = (int)X, yi = (int)Y;
                    // Clipped only at 0. A position too low for the picture may still fit with its
                    // axes swapped: in a 97 x 41 picture (10, 60) is outside, but (60, 10) is
                    // inside.
                    for (int y = std::max(0, yi - e); y <= yi + e; ++y)
                        for (int x = std::max(0, xi - e); x <= xi + e; ++x) {
                            const float d2 = (x - X) * (x - X) + (y - Y) * (y - Y);
                            if (!(d2 < rho2))
                                continue;
                            const int v = profile(std::min(65535, (int)(d2 * (65535.0f / rho2))));
                            if (x < W && y < H)
                                put(x, y, v);
                            if (y < W && x < H)
                                put(y, x, v);
                        }
                }
            }
        }
    return D;
}

// The reduced finish: 14-bit mix of the source toward the colour.
Pic referenceReduced(const Pic &src, int W, int H, const MP_Params &p)
{
    const std::vector<uint16_t> D = referenceDensity(W, H, p);
    Pic out(src.size());
    for (size_t i = 0; i < D.size(); ++i) {
        // Full density becomes 16383 of 16384, so black mixed with a channel of 65535 ends at
        // 65531. The weights add up to 16384 and the sum stays within a 32-bit int.
        const int m = D[i] >> 2;
        for (int c = 0; c < 3; ++c) {
            const int C = (int)(p.p[7][2 + c] * 65535.0f);
            out[i * 3 + c] = (uint16_t)((src[i * 3 + c] * (16384 - m) + C * m) >> 14);
        }
    }
    return out;
}

TEST_F(Ornament, DotsFollowTheFormulas)
{
    struct Case {
        const char *what;
        int W, H;
        float length, radius, extent, rays, fluct, attract, chance;
    } cases[] = {
        {"defaults, square", 64, 64, 0.5f, 0.4f, 0.35f, 0.75f, 0.5f, 0.5f, 0.5f},
        {"wide picture, one ray", 97, 41, 0.3f, 0.2f, 0.5f, 0.0f, 0.8f, 0.2f, 0.1f},
        {"tall picture, all rays", 33, 70, 0.1f, 0.1f, 0.6f, 1.0f, 1.0f, 1.0f, 0.0f},
        {"big dots, odd width", 51, 50, 0.1f, 1.0f, 0.3f, 0.3f, 0.0f, 0.0f, 0.9f},
    };
    for (const Case &c : cases) {
        const Pic src = arttest::randomPic(c.W, c.H, 41);
        auto p = ornamentParams(c.length, c.radius, c.extent, c.rays, c.fluct, c.attract, c.chance);
        const Pic ref = referenceReduced(src, c.W, c.H, *p);
        EXPECT_NE(ref, src) << c.what << ": the case draws something";
        const Pic out = arttest::run(MP_calcPixelOrnament, src, c.W, c.H, *p);
        EXPECT_EQ(out, ref) << c.what;
        // The last column is drawn like the first.
        bool lastDrawn = false;
        for (int y = 0; y < c.H; ++y)
            lastDrawn = lastDrawn || out[((size_t)y * c.W + c.W - 1) * 3] != src[((size_t)y * c.W + c.W - 1) * 3];
        EXPECT_TRUE(lastDrawn) << c.what;
    }
}

TEST_F(Ornament, FullPathMixesTheColourByTheDensity)
{
    const int W = 48, H = 40;
    const Pic src = arttest::randomPic(W, H, 42);
    auto p = ornamentParams(0.4f, 0.5f, 0.4f, 0.5f, 0.5f, 0.5f, 0.3f);
    // At 60 % the result is 0.4 of the source plus 0.6 of the mix. The reference uses all 16
    // density bits in float here, hence the tolerance of one step instead of equality.
    p->p[8][1] = 60.0f;
    const std::vector<uint16_t> D = referenceDensity(W, H, *p);
    Pic ref(src.size());
    for (size_t i = 0; i < D.size(); ++i) {
        const float b = D[i] * (1.0f / 65535.0f);
        for (int c = 0; c < 3; ++c) {
            const float s = src[i * 3 + c] / 65535.0f;
            const float e = s * (1.0f - b) + p->p[7][2 + c] * b;
            ref[i * 3 + c] = (uint16_t)(int)((s * 0.4f + e * 0.6f) * 65535.0f);
        }
    }
    EXPECT_LE(arttest::maxDiff(arttest::run(MP_calcPixelOrnament, src, W, H, *p), ref), 1);
}

// On a flat picture the ornament itself shows: mirror-symmetric left-right
// and top-bottom on every picture, and about the diagonal on a square one.
TEST_F(Ornament, MirrorSymmetric)
{
    for (auto [W, H] : {std::pair<int, int>{60, 60}, {75, 44}, {31, 58}}) {
        const Pic flat((size_t)W * H * 3, 9000);
        auto p = ornamentParams(0.5f, 0.5f, 0.5f, 0.6f, 0.7f, 0.4f, 0.25f);
        const Pic out = arttest::run(MP_calcPixelOrnament, flat, W, H, *p);
        ASSERT_NE(out, flat);
        auto at = [&](int x, int y) { return out[((size_t)y * W + x) * 3]; };
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                ASSERT_EQ(at(x, y), at(W - 1 - x, y)) << W << "x" << H << " at " << x << "," << y;
                ASSERT_EQ(at(x, y), at(x, H - 1 - y)) << W << "x" << H << " at " << x << "," << y;
                if (W == H) {
                    ASSERT_EQ(at(x, y), at(y, x)) << W << "x" << H << " at " << x << "," << y;
                }
            }
    }
}

TEST_F(Ornament, SeededAndSameOnOneAndEightThreads)
{
    const int W = 80, H = 56;
    const Pic src = arttest::randomPic(W, H, 43);
    auto p = ornamentParams(0.5f, 0.4f, 0.35f, 0.75f, 0.5f, 0.5f, 0.5f);
    const Pic first = arttest::run(MP_calcPixelOrnament, src, W, H, *p);
    MP_UI_SetRandomSeed(5); // the kernel seeds itself
    EXPECT_EQ(arttest::run(MP_calcPixelOrnament, src, W, H, *p), first);
    // (int)(chance * 10000) goes from 5000 to 5001, a single extra reseeding.
    p->p[6][0] = 0.5001f;
    EXPECT_NE(arttest::run(MP_calcPixelOrnament, src, W, H, *p), first) << "another chance, another ornament";
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelOrnament, src, W, H, *p, 7);
    p->p[8][1] = 50.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelOrnament, src, W, H, *p, 7);
    p->p[8][1] = 100.0f;
    p->p[9][0] = 1.0f; // a selective geometry
    for (int k = 1; k < 8; ++k)
        p->p[9][k] = 0.5f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelOrnament, src, W, H, *p, 7);
}

TEST_F(Ornament, LengthZeroLeavesThePicture)
{
    const int W = 40, H = 30;
    const Pic src = arttest::randomPic(W, H, 44);
    // The only dot has t = 0 and so radius 0, and no pixel is nearer than that, even with radius
    // and extent at 1. Density 0 then returns the source exactly.
    auto p = ornamentParams(0.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(arttest::run(MP_calcPixelOrnament, src, W, H, *p), src);
}

// Values from a file act as their fallback or the ends of their range, the
// preview scale within 0..4, a non-finite opacity as 100 %; a block damaged
// everywhere (the dot count beyond the profiles) still writes every pixel.
TEST_F(Ornament, FileValuesActAsTheirClampedValues)
{
    using namespace mptest;
    const int W = 24, H = 20;
    const Pic src = arttest::randomPic(W, H, 45);
    const auto base = ornamentParams(0.4f, 0.3f, 0.4f, 0.6f, 0.4f, 0.6f, 0.5f);
    // The base differs from the fallbacks in sliders 0 to 5, so a value that was kept can be told
    // from one that was replaced.
    expectDamagesActAs(MP_calcPixelOrnament, src, W, H, *base,
                       sliderDamages(0, 0, 0.5f) + sliderDamages(1, 0, 0.4f) + sliderDamages(2, 0, 0.35f) +
                           sliderDamages(3, 0, 0.75f) + sliderDamages(4, 0, 0.5f) + sliderDamages(5, 0, 0.5f) +
                           sliderDamages(6, 0, 0.5f) + sliderDamages(7, 2, 1.0f) + sliderDamages(7, 3, 1.0f) +
                           sliderDamages(7, 4, 1.0f) + opacityDamages(8),
                       "Ornament");
    expectPreviewScalesActAs(MP_calcPixelOrnament, src, W, H, *base, 4.0f, "Ornament");
    auto p = ornamentParams(50.0f, NAN, 7.0f, 1e9f, INFINITY, -3.0f, 1e20f);
    p->p[7][2] = NAN;
    p->previewscalingfactor = 0.01f;
    expectActsAs(MP_calcPixelOrnament, src, W, H, *p, nullptr, "damaged everywhere");
}

// The final pass splits the columns into stripes: every column, the last
// included, is written for every width and thread count.
TEST_F(Ornament, LastColumnWrittenForEveryWidthAndThreadCount)
{
    const int H = 5;
    for (int threads : {1, 3, 8}) {
        mptest::ThreadCount t(threads);
        for (int W = 1; W <= 200; ++W) {
            const Pic src = arttest::randomPic(W, H, 300 + W);
            for (bool full : {false, true}) {
                auto p = ornamentParams(0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
                if (full)
                    p->p[8][1] = 99.0f;
                // Prefilled with 3, so a column that was skipped shows as a difference from the
                // random source.
                Pic dst(src.size(), 3);
                MP_Params copy = *p;
                Pic in = src;
                ASSERT_EQ(MP_calcPixelOrnament(W, H, in.data(), dst.data(), 6, 6, &copy), 0);
                // Nothing is stamped: the reduced pass gives the source, the
                // full one the source at 99 % over itself.
                ASSERT_LE(arttest::maxDiff(dst, src), 1) << W << " columns, " << threads << " threads";
            }
        }
    }
}

} // namespace
