// Flash against a plain reference that replays the seeded bolt walk with its
// branches (without aura, where no blur is involved), the seed mixing of
// "Variation", the aura, a line of length 0, an energy too low to draw,
// seeding and thread invariance.
#include "artwork_fixture.h"
#include "dispatch/mp_blend.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using arttest::Pic;

// The tests draw a lightning bolt with the kernel and compare it with a reference that repeats the
// same random walk. Both rest on one stream of random numbers, so the reference must draw them in
// the kernel's order; one extra or missing draw changes everything after it. The reference seeds
// the generator, lets the walker add light to a float buffer, then adds that to the picture and
// stores it twice. Aura has no reference and is checked only by comparing runs.
struct Flash : arttest::Library {};

constexpr float kInv = 1.0f / 65535.0f; // pixels as the library reads them

std::unique_ptr<MP_Params> flashParams(float width, float energy, float split, float aura, float dynamics,
                                       float variation, float x1, float y1, float x2, float y2)
{
    // Rows 0 to 5 hold single settings, row 6 the line's ends and row 7 the colour from column 2
    // on. Row 8 is the layer row that some tests set themselves.
    auto p = arttest::params(8);
    p->p[0][0] = width;
    p->p[1][0] = energy;
    p->p[2][0] = split;
    p->p[3][0] = aura;
    p->p[4][0] = dynamics;
    p->p[5][0] = variation;
    p->p[6][0] = x1;
    p->p[6][1] = y1;
    p->p[6][2] = x2;
    p->p[6][3] = y2;
    p->p[7][2] = 0.31f;
    p->p[7][3] = 0.31f;
    p->p[7][4] = 0.35f;
    return p;
}

// Light is summed in glow without a limit and clipped only when the picture is stored, so
// overlapping bolts add up. One Walker serves the main bolt and its branches, which share glow and
// depth.
struct Walker {
    int W, H;
    std::vector<float> glow;
    float dyn, inc, col[3];
    int depth = 0;

    // Gives -1 up to just below 1, from the low 15 bits of one draw.
    float rs() { return (float)((MP_rand() & 0x7fff) - 16384) / 16384.0f; }

    // Walks one bolt of radius A from (x, y), losing dec of its energy per step until less than
    // 0.001 is left. The radius stays constant; only the brightness fades. Position and direction
    // are passed by value, so a parent continues from its own place after a branch returns.
    void bolt(bool main, float A, float E, float dec, float x, float y, float bx, float by)
    {
        ++depth;
        float M = E, vx = bx, vy = by, n = 0.0f;
        while (A > 0.0f && M >= 0.001f) {
            const int px = (int)x, py = (int)y;
            // The main bolt fades in over its first 5 % of energy. With E = 1 the factor is 0 at M
            // = 1, 0.4875 at M = 0.975 and 0.95 at M = 0.95, where it meets M without a jump.
            // Branches begin at full strength.
            const float V = main && M > 0.95f * E ? (E - M) * M / (0.05f * E) : M;
            const int r = (int)A;
            if (r >= 1 || A < 1.0f) {
                for (int j = -r; j <= r; ++j)
                    for (int i = -r; i <= r; ++i) {
                        const float q = (float)(i * i + j * j) / (A * A);
                        // Clipping is per pixel, so a bolt outside the picture goes on walking and
                        // drawing random numbers, and may come back in.
                        if (px + i < 0 || px + i >= W || py + j < 0 || py + j >= H || !(q < 1.0f))
                            continue;
                        // The light falls off smoothly to the rim: at half the radius q = 0.25 and
                        // 0.75^4 = 0.316 of it is left.
                        for (int c = 0; c < 3; ++c)
                            glow[((size_t)(py + j) * W + px + i) * 3 + c] += col[c] * V * std::pow(1.0f - q, 4.0f);
                    }
            }
            x += vx;
            y += vy;
            // Separate declarators are evaluated from left to right, which fixes the order of the
            // two draws. As arguments of one call they would have no fixed order.
            const float r1 = rs(), r2 = rs(), Z = 0.5f * M + 0.5f;
            // The step keeps 7/8 of the kicked direction and takes 1/8 from the base direction, so
            // the bolt wanders but is pulled back to its course.
            vx = 0.875f * (vx + r1 * 0.5f * Z * dyn) + 0.125f * bx;
            vy = 0.875f * (vy + r2 * 0.5f * Z * dyn) + 0.125f * by;
            M -= dec;
            n += inc;
            // The chance grows with each step: with split 1 it is about 0.7 % after 100 steps.
            // Split 0 never branches but still draws a number. At depth 300 the draw is skipped
            // too, so the order of the two conditions matters.
            if (depth < 300 && (MP_rand() & 0x7fff) < (int)(32767.0f * n)) {
                const float f = (float)(MP_rand() & 0x7fff) / 32767.0f * 0.25f + 0.5f;
                // A branch takes 0.5 to 0.75 of the radius and remaining energy. It is walked to
                // its end before the parent's next step, and its draws come from the same stream
                // at this point.
                bolt(false, f * A, f * M, 0.001f, x, y, (bx + vx) / 2.0f, (by + vy) / 2.0f);
            }
        }
        --depth;
    }
};

// Without aura: the picture plus the bolts, stored, then stored once more
// (the aura pass adds nothing).
Pic referenceNoAura(const Pic &src, int W, int H, const MP_Params &p)
{
    Walker w{W,
             H,
             std::vector<float>((size_t)W * H * 3, 0.0f),
             2.0f * p.p[4][0],
             std::pow(p.p[2][0], 1.5f) * 0.00007f,
             {p.p[7][2], p.p[7][3], p.p[7][4]}};
    MP_UI_SetRandomSeed(305419896);
    // Each 0.001 of variation reseeds the generator once from two of its own draws; the unsigned
    // shift avoids signed overflow.
    for (int k = 0; k < (int)(p.p[5][0] * 1000.0f); ++k) {
        const unsigned r1 = (unsigned)MP_rand(), r2 = (unsigned)MP_rand();
        MP_UI_SetRandomSeed((int)((r1 << 16) + r2));
    }
    // Maps 0 to -0.02 and 1 to 1.02, so a line can end just outside the picture; 0.5 stays in the
    // middle.
    auto e = [&](int i) { return p.p[6][i] * 1.04f - 0.02f; };
    const float ax = e(0) * W, ay = e(1) * H, bx = e(2) * W, by = e(3) * H;
    const float L = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    // The energy loss of 0.5 / L scales the walk to the line. Energy 0.75 lasts 1.5 * L steps of
    // about 0.707 pixels, or 1.06 times the line's length.
    if (L > 0.0f)
        w.bolt(true, 1.0f + 15.0f * p.p[0][0], p.p[1][0], 0.5f / L, ax, ay, (bx - ax) / L * 0.70710677f,
               (by - ay) / L * 0.70710677f);
    Pic out(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const float v = src[i] / 65535.0f + w.glow[i];
        const uint16_t once = v > 1.0f ? 65535 : (uint16_t)(int)(65535.0f * v);
        out[i] = (uint16_t)(int)(65535.0f * (once / 65535.0f));
    }
    return out;
}

// What a pixel without any light looks like after the same two truncating stores. Comparing with
// src itself could report rounding as light.
Pic storedTwice(const Pic &src)
{
    Pic out(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        out[i] = (uint16_t)(int)(65535.0f * ((uint16_t)(int)(65535.0f * (src[i] / 65535.0f)) / 65535.0f));
    return out;
}

// Values stay at 8191 or below, which leaves room for the bolt's light before white clips it.
Pic darkPic(int W, int H, unsigned seed)
{
    Pic p = arttest::randomPic(W, H, seed);
    for (uint16_t &v : p)
        v = (uint16_t)(v / 8);
    return p;
}

TEST_F(Flash, BoltsFollowTheWalk)
{
    struct Case {
        const char *what;
        int W, H;
        float width, energy, split, dynamics, variation, x1, y1, x2, y2;
    } cases[] = {
        {"defaults, no split", 80, 100, 0.25f, 0.75f, 0.0f, 0.5f, 0.0f, 0.5f, 0.1f, 0.5f, 0.8f},
        {"defaults with branches", 80, 100, 0.25f, 0.75f, 0.2f, 0.5f, 0.0f, 0.5f, 0.1f, 0.5f, 0.8f},
        {"heavy branching, thin", 120, 90, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.1f, 0.2f, 0.9f, 0.7f},
        {"variation, wide", 90, 90, 0.6f, 0.9f, 0.4f, 0.3f, 0.005f, 0.9f, 0.1f, 0.2f, 0.9f},
        {"leaves the picture", 60, 50, 0.3f, 1.0f, 0.3f, 0.8f, 0.0f, -0.5f, 0.5f, 1.5f, 0.5f},
    };
    for (const Case &c : cases) {
        auto p = flashParams(c.width, c.energy, c.split, 0.0f, c.dynamics, c.variation, c.x1, c.y1, c.x2, c.y2);
        const Pic src = darkPic(c.W, c.H, 61);
        const Pic out = arttest::run(MP_calcPixelFlash, src, c.W, c.H, *p);
        EXPECT_LE(arttest::maxDiff(out, referenceNoAura(src, c.W, c.H, *p)), 1) << c.what;
        // Without this check an empty bolt on both sides would pass.
        EXPECT_GT(arttest::countDiff(out, storedTwice(src), 1), 20) << c.what << ": a visible bolt";
    }
    // Each "Variation" step gives another bolt.
    auto a = flashParams(0.25f, 0.75f, 0.2f, 0.0f, 0.5f, 0.0f, 0.5f, 0.1f, 0.5f, 0.8f);
    auto b = flashParams(0.25f, 0.75f, 0.2f, 0.0f, 0.5f, 0.001f, 0.5f, 0.1f, 0.5f, 0.8f);
    const Pic src = darkPic(80, 100, 62);
    EXPECT_NE(arttest::run(MP_calcPixelFlash, src, 80, 100, *a), arttest::run(MP_calcPixelFlash, src, 80, 100, *b));
}

// A line whose ends coincide has no direction: nothing is drawn (no
// division by the zero length). Likewise an energy below the threshold.
TEST_F(Flash, ZeroLengthLineAndNoEnergyDrawNothing)
{
    const int W = 64, H = 48;
    const Pic src = darkPic(W, H, 63);
    for (float aura : {0.0f, 0.8f}) {
        auto p = flashParams(0.5f, 1.0f, 1.0f, aura, 1.0f, 0.3f, 0.4f, 0.6f, 0.4f, 0.6f);
        EXPECT_EQ(arttest::run(MP_calcPixelFlash, src, W, H, *p), storedTwice(src)) << "L = 0, aura " << aura;
        p = flashParams(0.5f, 0.0005f, 1.0f, aura, 1.0f, 0.0f, 0.1f, 0.1f, 0.9f, 0.9f);
        EXPECT_EQ(arttest::run(MP_calcPixelFlash, src, W, H, *p), storedTwice(src)) << "no energy, aura " << aura;
    }
}

TEST_F(Flash, AuraSpreadsTheLight)
{
    const int W = 80, H = 80;
    const Pic src = darkPic(W, H, 64);
    auto p = flashParams(0.25f, 0.75f, 0.2f, 0.0f, 0.5f, 0.0f, 0.5f, 0.1f, 0.5f, 0.8f);
    const Pic plain = arttest::run(MP_calcPixelFlash, src, W, H, *p);
    // Only the aura changes between the runs, so both draw the same bolts and can be compared
    // value by value.
    p->p[3][0] = 0.6f;
    const Pic aura = arttest::run(MP_calcPixelFlash, src, W, H, *p);
    const int lit = arttest::countDiff(plain, storedTwice(src), 1),
              spread = arttest::countDiff(aura, storedTwice(src), 1);
    EXPECT_GT(spread, lit + 1000);
    // The aura only adds light (the blur's running sums may leave a value a
    // hair below zero, which costs at most one step of truncation).
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_GE(aura[i] + 1, plain[i]) << i;
}

TEST_F(Flash, SeededAndSameOnOneAndEightThreads)
{
    const int W = 70, H = 90;
    const Pic src = darkPic(W, H, 65);
    auto p = flashParams(0.3f, 0.8f, 0.5f, 0.4f, 0.7f, 0.002f, 0.3f, 0.1f, 0.6f, 0.9f);
    const Pic first = arttest::run(MP_calcPixelFlash, src, W, H, *p);
    MP_UI_SetRandomSeed(1234); // the kernel seeds itself
    EXPECT_EQ(arttest::run(MP_calcPixelFlash, src, W, H, *p), first);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelFlash, src, W, H, *p, 1);
    p->p[8][0] = 2.0f;
    p->p[8][1] = 70.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelFlash, src, W, H, *p, 1);
}

TEST_F(Flash, LayerOpacityMixesWithTheSource)
{
    const int W = 60, H = 60;
    const Pic src = darkPic(W, H, 66);
    auto p = flashParams(0.4f, 0.9f, 0.3f, 0.0f, 0.5f, 0.0f, 0.2f, 0.2f, 0.8f, 0.8f);
    const Pic full = referenceNoAura(src, W, H, *p);
    p->p[8][1] = 30.0f;
    Pic ref(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        // The finished 16-bit result is mixed with the source as given. A full value of 8000 over
        // 4000 gives 2400 + 2800 = 5200, give or take one for truncation.
        const float v = (full[i] * kInv) * 0.3f + (src[i] * kInv) * 0.7f;
        ref[i] = (uint16_t)(int)(v * 65535.0f);
    }
    EXPECT_LE(arttest::maxDiff(arttest::run(MP_calcPixelFlash, src, W, H, *p), ref), 1);
}

} // namespace
