// Rotation, horizon, shrink, offset, perspective and keystone: each against
// a plain reference of its mapping, the neutral settings, the sampling
// positions on a column/row-coded picture, the full task's blend, threads
// and in-place runs.
#include "artwork_fixture.h"
#include "artwork/mp_artwork.h"
#include "MP_kernels.h"

#include <cmath>

using namespace arttest;

namespace {

constexpr float kPi = 3.14159274f;

struct Transforms : Library {};

/* The polar mapping of the rotation kernels. */
std::function<bool(int, int, float &, float &)> polar(float cx, float cy, float angle, float twist, float zoom)
{
    return [=](int x, int y, float &X, float &Y) {
        const float dx = (float)x - cx, dy = (float)y - cy;
        // The radius is measured in source pixels: zooming in shortens it. The factor 0.9995 pulls
        // samples slightly towards the centre.
        const float r = std::sqrt(dx * dx + dy * dy) * ((1.0f / zoom) * 0.9995f);
        float s, c;
        tableSinCos(atan2f(dy, dx) + angle + twist * r, s, c);
        // Using (-sin, cos) adds a quarter turn to the angle, so the picture stands upright when
        // angle is -pi/2 or 3*pi/2, not 0. The callers' formulas contain that offset.
        X = cx - s * r;
        Y = c * r + cy;
        return true;
    };
}

std::function<bool(int, int, float &, float &)> scaleAbout(float cx, float cy, float m)
{
    // m scales the distance in the source, so m above 1 makes the picture smaller: m = 2 shows it
    // at half size.
    return [=](int x, int y, float &X, float &Y) {
        X = ((float)x - cx) * m + cx;
        Y = ((float)y - cy) * m + cy;
        return true;
    };
}

TEST_F(Transforms, RotationAgainstItsMapping)
{
    const int W = 37, H = 29;
    const Pic src = randomPic(W, H, 3);
    struct Case {
        float angle, twist, zoom, px, py;
    } cases[] = {
        {0.5f, 0.5f, 0.0f, 0.5f, 0.5f},  // default: scaling by 0.9995 about the centre
        {0.75f, 0.5f, 0.0f, 0.5f, 0.5f}, // a quarter turn, black corners
        {1.0f, 0.5f, 0.0f, 0.3f, 0.6f},  // half a turn about an off-centre point
        {0.4f, 0.8f, 0.7f, 0.5f, 0.5f},  // twist and zoom
    };
    for (const Case &c : cases) {
        auto p = params(4);
        p->p[0][0] = c.angle;
        p->p[1][0] = c.twist;
        p->p[2][0] = c.zoom;
        p->p[3][0] = c.px;
        p->p[3][1] = c.py;
        const Pic out = run(MP_calcPixelRotate, src, W, H, *p);
        // Slider 0.5 gives -pi/2, which the mapping's own quarter turn cancels. Slider 0.75 gives
        // -pi, a net quarter turn, and 1.0 a net half turn.
        const float angle = (1.0f - c.angle - 0.75f) * 2.0f * kPi;
        // The twist is in radians per source pixel of radius: 0.8 gives -0.003, so a sample 10
        // pixels from the centre turns by a further -0.03.
        const float twist = (1.0f - c.twist - 0.5f) * 0.01f;
        const Pic ref = remapReference(src, W, H, polar(W * c.px, H * c.py, angle, twist, 1.0f + c.zoom));
        EXPECT_EQ(countDiff(out, ref, 4), 0) << "angle " << c.angle;
    }
}

TEST_F(Transforms, QuarterTurnMovesPixelsAboutTheCentre)
{
    // With even sizes the centre is a lattice point and maps onto itself;
    // the corners of a wide picture come from outside and are black.
    const int W = 40, H = 20;
    const Pic src = codedPic(W, H);
    auto p = params(4);
    p->p[0][0] = 0.75f;
    p->p[1][0] = 0.5f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    const Pic out = run(MP_calcPixelRotate, src, W, H, *p);
    // The corner lies 20 columns and 10 rows from the centre. After a quarter turn the 20 becomes
    // a row distance, far outside a picture with 10 rows on either side.
    EXPECT_EQ(at(out, W, 0, 0)[0], 0);
    EXPECT_EQ(at(out, W, 0, 0)[1], 0);
    const int cx = W / 2, cy = H / 2;
    // The radius is 0 at the centre, so neither angle nor scaling can move the sample and the
    // match must be exact.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(at(out, W, cx, cy)[c], at(src, W, cx, cy)[c]) << c;
    // A pixel 5 columns right of the centre shows the one 5 rows from it.
    const uint16_t *o = at(out, W, cx + 5, cy);
    // Channel 1 codes the row in steps of about 3449, so a tolerance of 8 is far less than one
    // row. Either sense of rotation is accepted here; the comparison with the mapping fixes the
    // sense.
    const bool up = std::abs(o[1] - at(src, W, cx, cy - 5)[1]) <= 8;
    const bool down = std::abs(o[1] - at(src, W, cx, cy + 5)[1]) <= 8;
    EXPECT_TRUE(up || down) << o[1];
    EXPECT_NEAR(o[0], at(src, W, cx, cy)[0], 8);
}

TEST_F(Transforms, HorizonTurnsByTenDegreesAtTheEnds)
{
    const int W = 33, H = 25;
    const Pic src = randomPic(W, H, 5);
    for (float v : {0.0f, 0.5f, 1.0f}) {
        auto p = params(3);
        p->p[0][0] = v;
        p->p[2][0] = p->p[2][1] = 0.5f;
        const Pic out = run(MP_calcPixelHorizon, src, W, H, *p);
        // At v = 0.5 this is 1.5*pi, the upright angle of polar(). At v = 1 the quotient is -1/36
        // of a turn, which is -10 degrees.
        const float angle = ((v - 0.5f) / (-18.0f) + 1.0f + 0.5f - 0.75f) * 2.0f * kPi;
        // This checks the test's own formula against the stated range of ten degrees before the
        // kernel is judged by it.
        EXPECT_NEAR(angle - 1.5f * kPi, (v - 0.5f) * -kPi / 9.0f, 1e-5f);
        const Pic ref = remapReference(src, W, H, polar(W * 0.5f, H * 0.5f, angle, 0.0f, 1.0f));
        EXPECT_EQ(countDiff(out, ref, 4), 0) << v;
    }
}

TEST_F(Transforms, AddFrameShrinksIntoABlackFrame)
{
    const int W = 40, H = 30;
    const Pic src = randomPic(W, H, 9);
    for (float z : {1.0f, 0.9f, 0.0f}) {
        auto p = params(2);
        p->p[0][0] = z;
        p->p[1][0] = p->p[1][1] = 0.5f;
        const Pic out = run(MP_calcPixelAddFrame, src, W, H, *p);
        // The slider sets a size between one half and one. z = 1 gives m = 0.9995 and z = 0 gives
        // 1.999.
        const float m = (1.0f / (0.5f + z * 0.5f)) * 0.9995f;
        EXPECT_EQ(countDiff(out, remapReference(src, W, H, scaleAbout(W * 0.5f, H * 0.5f, m)), 4), 0) << z;
        if (z == 0.0f) { // half size: the outer quarter on each side is black
            // Column 2 samples about (2 - 20) * 1.999 + 20 = -16, which is outside; column 20 is
            // the centre and samples itself.
            EXPECT_EQ(at(out, W, 2, 15)[0] + at(out, W, 2, 15)[1], 0);
            EXPECT_NE(at(out, W, 20, 15)[0] + at(out, W, 20, 15)[1] + at(out, W, 20, 15)[2], 0);
        }
    }
}

TEST_F(Transforms, NeutralSettingsGiveThePictureBack)
{
    const int W = 23, H = 17;
    const Pic src = randomPic(W, H, 11);
    // A centreRow of -1 means the kernel has no centre point, and sliders counts the leading rows
    // that are set to 0.5.
    struct Case {
        const char *name;
        MP_KernelFunc k;
        int layerRow;
        int centreRow;
        int sliders;
    } cases[] = {
        {"offset", MP_calcPixelOffset, 2, -1, 2},
        {"perspective", MP_calcPixelPerspective, 4, 3, 3},
        {"trapez", MP_calcPixelTrapez, 4, -1, 4},
    };
    for (const Case &c : cases) {
        auto p = params(c.layerRow);
        for (int r = 0; r < c.sliders; ++r)
            p->p[r][0] = 0.5f;
        // The perspective zoom is neutral at 0, unlike the other sliders, so the 0.5 from the loop
        // has to be replaced.
        if (c.k == MP_calcPixelPerspective)
            p->p[2][0] = 0.0f; // zoom
        if (c.centreRow >= 0)
            p->p[c.centreRow][0] = p->p[c.centreRow][1] = 0.5f;
        // Neutral settings must return the bytes unchanged, so there is no tolerance in this
        // comparison.
        EXPECT_EQ(run(c.k, src, W, H, *p), src) << c.name;
        // The full task (a layer opacity just below 100 %) loses at most one
        // step in the float write-back.
        p->p[c.layerRow][1] = 99.9999f;
        const Pic full = run(c.k, src, W, H, *p);
        EXPECT_LE(maxDiff(full, src), 1) << c.name;
    }
}

TEST_F(Transforms, OffsetWrapsOnACodedPicture)
{
    const int W = 20, H = 12;
    const Pic src = codedPic(W, H);
    auto p = params(2);
    p->p[0][0] = 1.0f;  // +W/2
    p->p[1][0] = 0.25f; // -H/4
    const Pic out = run(MP_calcPixelOffset, src, W, H, *p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The output at x shows the source at x + 10 and the output at y the source at y - 3.
            // H is added first because y - 3 is negative for the top rows: row 0 reads row 9.
            const int sx = (x + W / 2) % W, sy = (y - H / 4 + H) % H;
            ASSERT_EQ(at(out, W, x, y)[0], at(src, W, sx, sy)[0]) << x << "," << y;
            ASSERT_EQ(at(out, W, x, y)[1], at(src, W, sx, sy)[1]) << x << "," << y;
        }
    // A fractional shift across the seam blends the last column with the first.
    p->p[0][0] = 0.5f + 0.5f / W;
    p->p[1][0] = 0.5f;
    const Pic half = run(MP_calcPixelOffset, src, W, H, *p);
    auto wrapShift = [&](int x, int y, float &X, float &Y) {
        X = (float)x + (p->p[0][0] - 0.5f) * W;
        Y = (float)y;
        return true;
    };
    // The last argument makes the reference wrap around the edges; without it the seam could not
    // be blended.
    EXPECT_EQ(countDiff(half, remapReference(src, W, H, wrapShift, true), 4), 0);
}

TEST_F(Transforms, PerspectiveAgainstItsMapping)
{
    const int W = 31, H = 27;
    const Pic src = randomPic(W, H, 13);
    for (float vs : {0.0f, 1.0f, 0.3f})
        for (float hs : {0.5f, 0.9f}) {
            auto p = params(4);
            p->p[0][0] = vs;
            p->p[1][0] = hs;
            p->p[2][0] = 0.2f;
            p->p[3][0] = 0.4f;
            p->p[3][1] = 0.6f;
            // The zoom slider 0.2 becomes a factor of 1 / 1.2 on source distances, and the tilts
            // change sign around 0.5.
            const float v = -(vs - 0.5f), h = -(hs - 0.5f), c = 1.0f / 1.2f, cx = W * 0.4f, cy = H * 0.6f;
            auto map = [=](int x, int y, float &X, float &Y) {
                float t = (y - cy) * c + cy;
                // With these settings the logarithm's argument does not fall below about 0.7: for
                // v = 0.5 and the top row it is 1 - 0.25. No pixel needs rejecting, unlike in the
                // test below.
                const float u = logf((1.0f / H) * v * (t - cy) + 1.0f);
                t = t - (t - cy) * u;
                X = (x - cx) * c + cx;
                X = X - (X - cx) * u;
                // The second tilt starts from the X the first one has already moved, and it
                // corrects both axes. Swapping the two steps gives another picture.
                const float e = logf((1.0f / W) * h * (X - cx) + 1.0f);
                X = X - (X - cx) * e;
                Y = t - e * (t - cy);
                return true;
            };
            const Pic out = run(MP_calcPixelPerspective, src, W, H, *p);
            EXPECT_EQ(countDiff(out, remapReference(src, W, H, map), 4), 0) << vs << " " << hs;
        }
}

TEST_F(Transforms, PerspectiveRejectsPositionsWithoutALogarithm)
{
    // Tilts beyond the sliders (a damaged file) and a document page's zoom
    // below 0.5 push some logarithm arguments below zero: those pixels are
    // black, the others follow the mapping.
    const int W = 16, H = 16;
    const Pic src = randomPic(W, H, 15);
    auto p = params(4);
    p->p[0][0] = 4.0f;
    p->p[1][0] = -3.0f;
    p->p[2][0] = -0.5f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    // These are the values the sliders above turn into: 4 becomes -3.5, -3 becomes 3.5, and zoom
    // -0.5 becomes 1 / 0.5 = 2.
    const float v = -3.5f, h = 3.5f, c = 2.0f, cx = 8.0f, cy = 8.0f;
    int rejected = 0;
    auto map = [&](int x, int y, float &X, float &Y) {
        float t = (y - cy) * c + cy;
        const float a = (1.0f / H) * v * (t - cy) + 1.0f;
        X = (x - cx) * c + cx;
        // Zero is rejected too, as its logarithm is minus infinity. Row 10 has t = 12 and a =
        // 0.125 and passes; row 11 has t = 14 and a = -0.3125 and is black.
        if (a <= 0.0f)
            return ++rejected, false;
        const float u = logf(a);
        t = t - (t - cy) * u;
        X = X - (X - cx) * u;
        const float b = (1.0f / W) * h * (X - cx) + 1.0f;
        if (b <= 0.0f)
            return ++rejected, false;
        const float e = logf(b);
        X = X - (X - cx) * e;
        Y = t - e * (t - cy);
        return true;
    };
    const Pic ref = remapReference(src, W, H, map);
    // The count is filled in while the reference is built, so that call must come first. Without
    // rejected pixels the test would not reach the case it is meant for.
    EXPECT_GT(rejected, 0);
    EXPECT_EQ(countDiff(run(MP_calcPixelPerspective, src, W, H, *p), ref, 4), 0);
}

TEST_F(Transforms, KeystoneSamplingPositions)
{
    const int W = 40, H = 40;
    const Pic src = codedPic(W, H);
    // Channel 0 codes the column and channel 1 the row over the full 16-bit range, so scaling back
    // gives the sampled position, fractions included.
    auto colOf = [&](const Pic &o, int x, int y) { return at(o, W, x, y)[0] * (W - 1) / 65535.0f; };
    auto rowOf = [&](const Pic &o, int x, int y) { return at(o, W, x, y)[1] * (H - 1) / 65535.0f; };
    // The four values are raw sliders for the two keystones and the two stretches; 0.5 switches
    // one off, and 0 and 1 stand for -1 and +1.
    auto trapez = [&](float a, float b, float s, float t) {
        auto p = params(4);
        p->p[0][0] = a;
        p->p[1][0] = b;
        p->p[2][0] = s;
        p->p[3][0] = t;
        return run(MP_calcPixelTrapez, src, W, H, *p);
    };
    { // kt = -1: the top row samples W/4..3W/4, the bottom row the full width.
        const Pic o = trapez(0.0f, 0.5f, 0.5f, 0.5f);
        EXPECT_NEAR(colOf(o, 0, 0), W / 4.0f, 0.6f);
        EXPECT_NEAR(colOf(o, W - 1, 0), 3.0f * W / 4.0f, 0.6f);
        // The last row is one short of the full height: it maps to Y of about 38.05, which leaves
        // an inset of about 0.49 columns. Hence the wider tolerance.
        EXPECT_NEAR(colOf(o, 0, H - 1), 0.0f, 1.2f);
    }
    { // kl = +1: the right column samples rows H/4..3H/4.
        const Pic o = trapez(0.5f, 1.0f, 0.5f, 0.5f);
        EXPECT_NEAR(rowOf(o, W - 1, 0), H / 4.0f, 1.2f);
        EXPECT_NEAR(rowOf(o, W - 1, H - 1), 3.0f * H / 4.0f, 1.2f);
        EXPECT_NEAR(rowOf(o, 0, 0), 0.0f, 0.6f);
    }
    { // st = +1: Y = y / 2; st = -1: the lower half fills the height.
        // Both stretches use half of the source height: one keeps the top edge fixed, the other
        // the bottom edge.
        const Pic up = trapez(0.5f, 0.5f, 1.0f, 0.5f), down = trapez(0.5f, 0.5f, 0.0f, 0.5f);
        for (int y = 0; y < H; y += 7) {
            EXPECT_NEAR(rowOf(up, 5, y), y / 2.0f, 0.6f) << y;
            EXPECT_NEAR(rowOf(down, 5, y), H / 2.0f + y / 2.0f, 0.6f) << y;
        }
    }
}

TEST_F(Transforms, KeystoneAgainstItsMapping)
{
    const int W = 29, H = 23;
    const Pic src = randomPic(W, H, 17);
    // Both curves keep 0 and 1 in place and bend the middle: at 0.5 fplus gives 2/3 and fminus
    // 1/3. They mirror each other, fminus(q) = 1 - fplus(1 - q), so opposite tilts bend opposite
    // ways.
    auto fplus = [](float q) { return 2.0f - 2.0f / (q + 1.0f); };
    auto fminus = [](float q) { return 2.0f / (2.0f - q) - 1.0f; };
    for (float a : {-0.6f, 0.8f})
        for (float b : {-0.7f, 0.4f})
            for (float s : {-0.5f, 0.3f}) {
                // The two stretches get opposite signs, so each setting runs one branch of each
                // kind and the two values of s cover all four.
                const float t = -s;
                auto map = [=](int x, int y, float &X, float &Y) {
                    const float Wf = W, Hf = H;
                    if (a < 0) {
                        // The bent curve is mixed with the straight one by the strength of the
                        // tilt, so a = 0 leaves the rows evenly spaced. Y has to be known before
                        // the inset m, which depends on the bent position.
                        Y = fminus(y / Hf) * (-a) * Hf + (1 + a) * y;
                        const float m = -a * (Wf / 4) * (1 - Y / Hf);
                        // The inset is taken off both sides, so the row keeps its centre and is
                        // squeezed to Wf - 2 * m, at the least half the width.
                        X = m + (x / Wf) * (Wf - 2 * m);
                    } else {
                        Y = fplus(y / Hf) * a * Hf + (1 - a) * y;
                        const float m = (Y / Hf) * (Wf / 4) * a;
                        X = m + (x / Wf) * (Wf - 2 * m);
                    }
                    float X1;
                    if (b < 0) {
                        X1 = fminus(X / Wf) * (-b) * Wf + (1 + b) * X;
                        // The second keystone repeats the first with the axes exchanged, working
                        // on the X and Y already moved. Its inset needs the bent column X1, not X.
                        const float m = -b * (Hf / 4) * (1 - X1 / Wf);
                        Y = m + (Y / Hf) * (Hf - 2 * m);
                    } else {
                        X1 = fplus(X / Wf) * b * Wf + (1 - b) * X;
                        const float m = (X1 / Wf) * (Hf / 4) * b;
                        Y = m + (Y / Hf) * (Hf - 2 * m);
                    }
                    X = X1;
                    // The stretches come last and act on the final position; a negative value
                    // holds the far edge and a positive one the near edge.
                    Y = s < 0 ? Hf - (Hf - Y) * (1 + 0.5f * s) : Y * (1 - 0.5f * s);
                    X = t < 0 ? Wf - (Wf - X) * (1 + 0.5f * t) : X * (1 - 0.5f * t);
                    return true;
                };
                auto p = params(4);
                // This undoes the slider scaling from 0..1 to -1..1: a = -0.6 is stored as 0.2 and
                // a = 0.8 as 0.9.
                p->p[0][0] = a / 2 + 0.5f;
                p->p[1][0] = b / 2 + 0.5f;
                p->p[2][0] = s / 2 + 0.5f;
                p->p[3][0] = t / 2 + 0.5f;
                const Pic out = run(MP_calcPixelTrapez, src, W, H, *p);
                EXPECT_EQ(countDiff(out, remapReference(src, W, H, map), 4), 0) << a << " " << b << " " << s;
            }
}

/* A mapping that puts every pixel at a fixed column X0 of its own row. */
struct FixedColumn {
    float X0;
    struct Row {
        int y;
    };
    // The row loop asks for the row state once and passes it to at() for the pixels, so this pair
    // of methods is the form a mapping must have.
    Row row(int y) const { return Row{y}; }
    bool at(const Row &r, int, float &X, float &Y) const
    {
        X = X0;
        Y = (float)r.y;
        return true;
    }
};

TEST_F(Transforms, BoundsAreStrictAtTheWidth)
{
    const int W = 9, H = 4;
    const Pic src = randomPic(W, H, 19);
    struct Case {
        float X0;
        bool black;
    } cases[] = {{(float)W, true}, {W - 0.001f, false}, {-0.0001f, true}, {0.0f, false}};
    for (const Case &c : cases) {
        // The output starts at 7, so a black pixel has to be written and cannot be mistaken for
        // one left alone.
        Pic out(src.size(), 7);
        mpart::RemapFrame fr{W, H, src.data(), out.data(), 0, 1.0f};
        TaskFuncParams tp = {};
        tp.y_start = 0;
        tp.y_end = H;
        // The row loop is called directly because the exact column X0 could not be set through a
        // kernel's sliders.
        mpart::remapReducedRows<false>(tp, fr, FixedColumn{c.X0});
        for (int y = 0; y < H; ++y) {
            const uint16_t *o = at(out, W, 0, y);
            if (c.black) {
                EXPECT_EQ(o[0] + o[1] + o[2], 0) << c.X0;
            } else {
                // Inside: the second column is clamped to the last one.
                const int col = c.X0 >= 1.0f ? W - 1 : 0;
                // At W - 0.001 the sample lies between column 8 and a column 9 that does not
                // exist; both neighbours read column 8, so the result is that column's value.
                EXPECT_NEAR(o[0], at(src, W, col, y)[0], 1) << c.X0;
            }
        }
    }
}

TEST_F(Transforms, FullTaskBlendsWithTheSource)
{
    // At 50 % opacity the full task mixes source and effect halfway.
    const int W = 24, H = 18;
    const Pic src = randomPic(W, H, 21);
    auto p = params(4);
    p->p[0][0] = 0.75f;
    p->p[1][0] = 0.5f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    const Pic effect = run(MP_calcPixelRotate, src, W, H, *p);
    p->p[4][1] = 50.0f;
    const Pic mixed = run(MP_calcPixelRotate, src, W, H, *p);
    // The tolerance of 1.5 covers the half step in an odd sum plus one step lost in the
    // write-back.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(mixed[i], (src[i] + effect[i]) / 2.0, 1.5) << i;
}

TEST_F(Transforms, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 67, H = 150;
    const Pic src = randomPic(W, H, 23);
    struct Case {
        MP_KernelFunc k;
        int layerRow;
    } cases[] = {{MP_calcPixelRotate, 4}, {MP_calcPixelHorizon, 3},     {MP_calcPixelAddFrame, 2},
                 {MP_calcPixelOffset, 2}, {MP_calcPixelPerspective, 4}, {MP_calcPixelTrapez, 4}};
    for (const Case &c : cases)
        for (float opacity : {100.0f, 60.0f}) {
            auto p = params(c.layerRow);
            p->p[c.layerRow][1] = opacity;
            // The rows get different values away from the neutral ones where the kernel has them,
            // and the second column gives the kernels with a centre point an off-centre one.
            for (int r = 0; r < c.layerRow; ++r) {
                p->p[r][0] = 0.3f + 0.1f * r;
                p->p[r][1] = 0.45f;
            }
            mptest::expectThreadAndPlaceInvariant(c.k, src, W, H, *p, 4242);
        }
}

} // namespace
