// Mirrors, water reflection and under-water tint: plain references of their
// formulas, the neutral settings, the column split of the reflection (the
// last column is always written), threads and in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

// Three kernels families are checked here in turn, each with its own fixture. The mirrors and the
// reflection have reference functions that start from a copy of the source and overwrite only the
// pixels the formula reaches, so untouched areas are compared too. The under-water tint is
// computed inside its test and must match exactly, as its weights are integers.
struct Mirrors : Library {};

/* VerMirror (rows) or HorMirror (columns) from its formula. */
Pic mirrorReference(const Pic &src, int W, int H, float slider, float pos, bool columns)
{
    Pic out = src;
    // The sign of d chooses the side that is replaced and its size the strength: slider 0.7 gives
    // 0.4, a 40 % mix on the far side, and 0.5 changes nothing.
    const float d = slider * 2 - 1;
    const int n = columns ? W : H, m = (int)(n * pos);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int i = columns ? x : y, j = 2 * m - i;
            float w = 0;
            if (d < 0 && i < m && j < n)
                w = -d;
            else if (d > 0 && i > m && j >= 0)
                w = d;
            for (int c = 0; c < 3; ++c) {
                const float v = at(src, W, x, y)[c] * (1 / 65535.0f);
                // The partner is read only when w is positive, since j may lie outside the picture
                // otherwise.
                const float mv = w > 0 ? (columns ? at(src, W, j, y) : at(src, W, x, j))[c] * (1 / 65535.0f) : 0;
                out[((size_t)y * W + x) * 3 + c] = (uint16_t)(int)((v * (1 - w) + mv * w) * 65535);
            }
        }
    return out;
}

TEST_F(Mirrors, AgainstTheirFormulas)
{
    const int W = 26, H = 18;
    const Pic src = randomPic(W, H, 51);
    struct Case {
        float slider, pos;
    } cases[] = {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.25f}, {1.0f, 0.25f}, {0.7f, 0.6f}, {0.5f, 0.5f}};
    for (bool columns : {false, true})
        for (const Case &c : cases) {
            auto p = params(2);
            p->p[0][0] = c.slider;
            // Both components get the same position, so the case holds whichever of them the row
            // or column kernel reads.
            p->p[1][0] = p->p[1][1] = c.pos;
            const Pic out = run(columns ? MP_calcPixelHorMirror : MP_calcPixelVerMirror, src, W, H, *p);
            EXPECT_LE(maxDiff(out, mirrorReference(src, W, H, c.slider, c.pos, columns)), 1)
                << columns << " " << c.slider << " " << c.pos;
        }
}

TEST_F(Mirrors, DefaultsReplaceOneHalf)
{
    const int W = 20, H = 16;
    const Pic src = randomPic(W, H, 53);
    auto p = params(2);
    p->p[0][0] = 0.0f; // HorMirror's default: the left half mirrors the right
    p->p[1][0] = p->p[1][1] = 0.5f;
    const Pic h = run(MP_calcPixelHorMirror, src, W, H, *p);
    for (int x = 1; x < 10; ++x) // column 0 mirrors column 20, outside: it stays
        EXPECT_LE(std::abs(at(h, W, x, 3)[0] - at(src, W, 20 - x, 3)[0]), 1) << x;
    EXPECT_EQ(at(h, W, 0, 3)[0], at(src, W, 0, 3)[0]);
    EXPECT_EQ(at(h, W, 15, 3)[0], at(src, W, 15, 3)[0]);
    p->p[0][0] = 1.0f; // VerMirror's default: the lower half mirrors the upper
    const Pic v = run(MP_calcPixelVerMirror, src, W, H, *p);
    // Starts at 9 because row 8 is the axis; row 9 shows row 7 and row 15 shows row 1.
    for (int y = 9; y < H; ++y)
        EXPECT_LE(std::abs(at(v, W, 4, y)[1] - at(src, W, 4, 16 - y)[1]), 1) << y;
    EXPECT_EQ(at(v, W, 4, 2)[1], at(src, W, 4, 2)[1]);
}

struct Reflection : Library {};

Pic reflectionReference(const Pic &src, int W, int H, float e, float angle, float f, float hy)
{
    Pic out = src;
    // Angle 0.25 gives d = 0, a mirror image at natural scale; angle 1 gives 1.5, so the reflected
    // rows are passed 2.5 times as fast.
    const float d = angle * 2 - 0.5f, Hf = H, o = Hf * hy;
    for (int y = 0; y < H; ++y) {
        // Rows above the horizon keep the copied source. This also keeps the square root below
        // from a negative depth.
        if (!(o <= y))
            continue;
        const float b = (y - o) / Hf, v = std::sqrt(b), w = y / Hf * 3.14159274f;
        // The ripple grows with the distance from the horizon and with f, and vanishes for f = 0.
        const float ripple =
            (std::sin(67.73521f * w * f) + std::cos(f * (w * 91.56325f))) * 0.05f * Hf * (std::fabs(o - y) / Hf) * f;
        // Without ripple and with d = 0 this is 2 o - y. Steep angles run past the top and repeat
        // row 0: H = 40, o = 12, d = 1.5 and y = 39 would give -55.5.
        const float Y = std::min(std::max(o - (3 * b * ripple / Hf + b) * (d + 1) * Hf, 0.0f), Hf - 1);
        // Only the reflection fades with depth; the source keeps the fixed share 1 - e. The two
        // weights together never exceed 1, so the sum needs no upper limit.
        const float k = (1 - v) * e;
        for (int x = 0; x < W; ++x) {
            uint16_t r[3];
            bilinear(src, W, H, (float)x, Y, false, r);
            for (int c = 0; c < 3; ++c) {
                const float s = at(src, W, x, y)[c] * (1 / 65535.0f);
                out[((size_t)y * W + x) * 3 + c] = (uint16_t)(int)((k * r[c] * (1 / 65535.0f) + s * (1 - e)) * 65535);
            }
        }
    }
    return out;
}

std::unique_ptr<MP_Params> reflParams(float e, float angle, float f, float hy)
{
    auto p = params(4);
    p->p[0][0] = e;
    p->p[1][0] = angle;
    p->p[2][0] = f;
    // The reference takes no horizontal position, so this component is simply held at the middle.
    p->p[3][0] = 0.5f;
    p->p[3][1] = hy;
    return p;
}

TEST_F(Reflection, AgainstItsFormula)
{
    const int W = 30, H = 40;
    const Pic src = randomPic(W, H, 55);
    struct Case {
        float e, angle, f, hy;
    } cases[] = {{0.5f, 0.25f, 0.0f, 0.5f}, {1.0f, 0.25f, 0.25f, 0.4f}, {0.8f, 1.0f, 1.0f, 0.3f}};
    for (const Case &c : cases) {
        const Pic out = run(MP_calcPixelReflection, src, W, H, *reflParams(c.e, c.angle, c.f, c.hy));
        EXPECT_LE(countDiff(out, reflectionReference(src, W, H, c.e, c.angle, c.f, c.hy), 4), 2) << c.e;
    }
}

TEST_F(Reflection, StillMirrorAndNeutralCases)
{
    const int W = 12, H = 20;
    const Pic src = randomPic(W, H, 57);
    // Refraction 0, angle 0.25, intensity 1: row y below the horizon shows
    // row 2 o - y, faded by 1 - sqrt(depth).
    const Pic m = run(MP_calcPixelReflection, src, W, H, *reflParams(1.0f, 0.25f, 0.0f, 0.5f));
    // Starts below row 10, the horizon itself. Row 15 has depth 0.25, so it shows row 5 at half
    // brightness.
    for (int y = 11; y < H; ++y) {
        const float k = 1 - std::sqrt((y - 10) / 20.0f);
        EXPECT_NEAR(at(m, W, 3, y)[0], at(src, W, 3, 20 - y)[0] * k, 2.0) << y;
    }
    // Rows above the horizon, a horizon at the bottom and intensity 0 keep
    // the picture (up to the write-back of a float).
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(at(m, W, 5, y)[1], at(src, W, 5, y)[1]);
    // A horizon at 1 puts o at H, which no row reaches.
    EXPECT_EQ(run(MP_calcPixelReflection, src, W, H, *reflParams(1.0f, 0.25f, 0.3f, 1.0f)), src);
    // At intensity 0 the reflection has weight 0 and the source weight 1, whatever the angle and
    // ripple.
    EXPECT_LE(maxDiff(run(MP_calcPixelReflection, src, W, H, *reflParams(0.0f, 0.6f, 0.3f, 0.3f)), src), 1);
}

TEST_F(Reflection, LastColumnIsWrittenForEveryWidthAndThreadCount)
{
    // Intensity 1 with the horizon at the top: every pixel below the first
    // row changes, so a column no task covered would keep the source.
    auto p = reflParams(1.0f, 0.25f, 0.0f, 0.0f);
    for (int H : {6, 300}) {
        // The low picture goes through all widths from 1 to 300, the tall one only through every
        // 37th, up to 297.
        for (int W = 1; W <= 300; W += (H == 6 ? 1 : 37)) {
            const Pic src = randomPic(W, H, 59 + W);
            const Pic ref = reflectionReference(src, W, H, 1.0f, 0.25f, 0.0f, 0.0f);
            for (int t = 1; t <= 8; ++t) {
                // The object needs a name: a temporary would be gone before the kernel runs.
                mptest::ThreadCount threads(t);
                const Pic out = run(MP_calcPixelReflection, src, W, H, *p);
                ASSERT_LE(maxDiff(out, ref), 1) << "width " << W << " height " << H << " threads " << t;
            }
        }
    }
}

TEST_F(Reflection, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 77, H = 140;
    const Pic src = randomPic(W, H, 61);
    for (float opacity : {100.0f, 40.0f}) {
        auto p = reflParams(0.7f, 0.4f, 0.6f, 0.35f);
        // Row 4 holds the layer settings here; 40 % adds the blend with the source to the
        // comparison.
        p->p[4][1] = opacity;
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelReflection, src, W, H, *p, 4242);
    }
}

struct UnderWater : Library {};

TEST_F(UnderWater, AbsorbsRedGreenBlueWithTheDepth)
{
    const int W = 9, H = 50;
    const Pic src = randomPic(W, H, 63);
    for (float depth : {0.0f, 0.3f, 1.0f}) {
        auto p = params(1);
        p->p[0][0] = depth;
        const Pic out = run(MP_calcPixelUnderWater, src, W, H, *p);
        for (int y = 0; y < H; ++y) {
            const float g = y / (float)H * 0.2f + depth;
            // Red is absorbed from g = 0, green from 0.25 and blue from 0.5. At depth 0.3 the top
            // row loses 45 % of red, 7.5 % of green and no blue.
            const float a[3] = {std::min(std::max(1.5f * g, 0.0f), 1.0f),
                                std::min(std::max((g - 0.25f) * 1.5f, 0.0f), 1.0f),
                                std::min(std::max(1.5f * (g - 0.5f), 0.0f), 1.0f)};
            // The weights are 14-bit fixed point, 16384 meaning unchanged. The order of truncation
            // matters for the exact comparison: the absorption is cut to an integer first, the
            // product only by the shift.
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(at(out, W, x, y)[c], (at(src, W, x, y)[c] * (16384 - (int)(a[c] * 16384))) >> 14)
                        << depth << " " << y << " " << c;
        }
        // Here g is 0, so the weight is the full 16384 and the shift returns the exact source
        // value.
        if (depth == 0.0f) {
            EXPECT_EQ(at(out, W, 2, 0)[0], at(src, W, 2, 0)[0]);
        } // the top row keeps its red
        // Red and green reach the upper limit 1 and get weight 0, while blue in the top row still
        // keeps a quarter.
        if (depth == 1.0f) {
            EXPECT_EQ(at(out, W, 2, 0)[0] + at(out, W, 2, 0)[1], 0);
        } // red and green gone
    }
}

TEST_F(UnderWater, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 33, H = 150;
    const Pic src = randomPic(W, H, 65);
    // Opacity 50 repeats the comparison with the tint blended into the source, where an in-place
    // run has to keep the original pixels available.
    for (float opacity : {100.0f, 50.0f}) {
        auto p = params(1);
        p->p[0][0] = 0.4f;
        p->p[1][1] = opacity;
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelUnderWater, src, W, H, *p, 4242);
    }
}

} // namespace
