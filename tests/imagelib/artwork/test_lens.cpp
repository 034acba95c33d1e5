// Lens correction and chromatic aberration against plain references of
// their formulas, the neutral strength, the corners of barrel and pincushion,
// the channel pulls, threads and in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

// Runs the lens correction and chromatic kernels on small pictures and compares them with scalar
// formulas written out here. A parameter builder fills the slider rows, a reference maps output
// pixels back to source positions, and interp14 reads the source there. Other tests check
// properties that need no reference, such as the neutral setting, the corners, the pull order and
// the opacity mix. The layer row follows the slider rows, so its index is 2 for one kernel and 5
// for the other.
struct Lens : Library {};

/* Channel c from the four pixels around (sx, sy) in 14-bit fixed point,
 * the right and lower neighbours clamped to the last column and row. */
int interp14(const Pic &p, int W, int H, float sx, float sy, int c)
{
    // The cast truncates towards zero, so it equals floor only for positions of 0 or more; callers
    // must keep sx and sy inside the picture. At sx = 2.25 the column is 2 and fx is 4096.
    const int X = (int)sx, Y = (int)sy;
    const int fx = (int)((sx - X) * 16384), fy = (int)((sy - Y) * 16384);
    const int X1 = std::min(X + 1, W - 1), Y1 = std::min(Y + 1, H - 1);
    // The two weights add up to 16384, so the largest sum is 16384 * 65535 = 1073725440, which
    // still fits a 32-bit int. Equal neighbours come back exactly.
    const int l = (fy * at(p, W, X, Y1)[c] + (16384 - fy) * at(p, W, X, Y)[c]) >> 14;
    const int r = (fy * at(p, W, X1, Y1)[c] + (16384 - fy) * at(p, W, X1, Y)[c]) >> 14;
    return (fx * r + (16384 - fx) * l) >> 14;
}

Pic lensReference(const Pic &src, int W, int H, float s, float px, float py)
{
    Pic out(src.size(), 0);
    const float M = std::min(W, H), e = 2 * std::fabs(s - 0.5f);
    // At s = 0.5 e is 0, which gives F = 10 and l0 = 1; at either end e is 1, which gives F = 0.5
    // and l0 = 1 / 1.4.
    const float F = 10 - 9.5f * std::pow(std::sqrt(e), 0.25f);
    const float l0 = 1 / (0.4f * std::pow(e, 4.0f) + 1), l = s > 0.5f ? 1 / l0 : l0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float u = (x - W * px) / M, v = (y - H * py) / M;
            const float D = std::sqrt(u * u + v * v + F * F);
            // Above 0.5 this factor is at most 1 and pulls the read position inwards, below 0.5 it
            // is at least 1 and pushes it outwards; l works against it in both cases. The middle
            // gets exactly 1, since D / F would exceed 1 away from the chosen position.
            const float L = s > 0.5f ? F / D : s < 0.5f ? D / F : 1.0f;
            const float sx = (x - W / 2.0f) * L * l + W / 2.0f, sy = (y - H / 2.0f) * L * l + H / 2.0f;
            // Positions outside the picture are skipped, so the zeros that out starts with become
            // the black border. The check also meets the precondition of interp14.
            if (sx >= 0 && sy >= 0 && sx < W && sy < H)
                for (int c = 0; c < 3; ++c)
                    out[((size_t)y * W + x) * 3 + c] = (uint16_t)interp14(src, W, H, sx, sy, c);
        }
    return out;
}

std::unique_ptr<MP_Params> lensParams(float s, float px = 0.5f, float py = 0.5f)
{
    auto p = params(2);
    p->p[0][0] = s;
    p->p[1][0] = px;
    p->p[1][1] = py;
    return p;
}

TEST_F(Lens, CorrectionAgainstItsFormula)
{
    const int W = 50, H = 38;
    const Pic src = randomPic(W, H, 101);
    for (float s : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f}) {
        const Pic out = run(MP_calcPixelLensCorrection, src, W, H, *lensParams(s, 0.3f, 0.6f));
        EXPECT_LE(countDiff(out, lensReference(src, W, H, s, 0.3f, 0.6f), 4), 3) << s;
    }
}

TEST_F(Lens, NeutralStrengthGivesThePictureBackWhole)
{
    // The last column and row included: they are inside the picture.
    for (int W : {1, 2, 17}) {
        const int H = 9;
        const Pic src = randomPic(W, H, 103);
        // With strength 0.5 the scale is 1, so sx equals x with no fraction and the comparison can
        // be exact.
        EXPECT_EQ(run(MP_calcPixelLensCorrection, src, W, H, *lensParams(0.5f)), src) << W;
    }
}

// By the reference formula corner (0, 0) of the 40 by 30 picture gets the scale 1.39 at strength
// 0, so sx is about -7.8 and the pixel stays black. At strength 1 the scale is 0.72 and sx is
// about 5.6, inside the picture.
TEST_F(Lens, BarrelShowsBlackCornersAndPincushionKeepsThem)
{
    const int W = 40, H = 30;
    const Pic src(W * H * 3, 40000);
    const Pic barrel = run(MP_calcPixelLensCorrection, src, W, H, *lensParams(0.0f));
    const Pic pincushion = run(MP_calcPixelLensCorrection, src, W, H, *lensParams(1.0f));
    for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}) {
        EXPECT_EQ(at(barrel, W, x, y)[0], 0) << x << "," << y;
        EXPECT_EQ(at(pincushion, W, x, y)[0], 40000) << x << "," << y;
    }
    EXPECT_EQ(at(barrel, W, W / 2, H / 2)[1], 40000);
}

Pic chromaReference(const Pic &src, int W, int H, float b, const float amount[3], float px, float py)
{
    Pic out(src.size(), 0);
    // The 0.001 keeps rho above 0 at b = 0, since rho divides the amount below. For b from 0 to 1,
    // k runs from about 3.4 to 8, which leaves 10 - k at about 2 or more.
    const float M = std::min(W, H), rho = std::pow(b + 0.001f, 0.125f), k = 8 * rho;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float u = (W / M) * ((float)x / W - px), v = (H / M) * ((float)y / H - py);
            for (int c = 0; c < 3; ++c) {
                const float a = amount[c] * 0.25f / rho + 10 - k;
                // K is at most 1, so the source position lies between the pixel and the middle of
                // the picture and needs no bounds check, unlike in lensReference. A larger amount
                // raises a, brings K nearer 1 and moves the channel less.
                const float K = a / std::sqrt(a * a + u * u + v * v);
                const float sx = (x - W / 2.0f) * K + W / 2.0f, sy = (y - H / 2.0f) * K + H / 2.0f;
                out[((size_t)y * W + x) * 3 + c] = (uint16_t)interp14(src, W, H, sx, sy, c);
            }
        }
    return out;
}

std::unique_ptr<MP_Params> chromaParams(float b, const float a[3], float px, float py)
{
    auto p = params(5);
    p->p[0][0] = b;
    for (int c = 0; c < 3; ++c)
        p->p[1 + c][0] = a[c];
    p->p[4][0] = px;
    p->p[4][1] = py;
    return p;
}

TEST_F(Lens, ChromaticMoveAgainstItsFormula)
{
    const int W = 46, H = 40;
    const Pic src = randomPic(W, H, 107);
    const float a1[3] = {1, 0, 0}, a2[3] = {0.2f, 0.7f, 0.4f};
    struct Case {
        float b;
        const float *a;
        float px, py;
    } cases[] = {{0.3f, a1, 0.5f, 0.5f}, {0.0f, a1, 0.2f, 0.9f}, {1.0f, a2, 0.6f, 0.3f}};
    for (const Case &c : cases) {
        const Pic out = run(MP_calcPixelChromaticMove, src, W, H, *chromaParams(c.b, c.a, c.px, c.py));
        EXPECT_LE(countDiff(out, chromaReference(src, W, H, c.b, c.a, c.px, c.py), 4), 3) << c.b;
    }
}

TEST_F(Lens, ChromaticMovePullsTheWeakChannelsMoreAndKeepsThePosition)
{
    // Red codes the column in every channel: a channel pulled towards the
    // centre reads a column nearer the middle.
    const int W = 61, H = 41;
    Pic src(W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * W + x) * 3 + c] = (uint16_t)(x * 1000);
    // With b = 0, a is about 7.22 for red and 6.63 for the other two. The last column, 60, is then
    // read at about 59.855 for red and 59.828 for green and blue, hence the order checked below.
    const float a[3] = {1, 0, 0};
    const Pic out = run(MP_calcPixelChromaticMove, src, W, H, *chromaParams(0.0f, a, 0.5f, 0.5f));
    const uint16_t *edge = at(out, W, W - 1, H / 2);
    EXPECT_GT(edge[0], edge[1]);
    EXPECT_EQ(edge[1], edge[2]);
    EXPECT_LT(edge[0], src[((size_t)(H / 2) * W + W - 1) * 3]);
    // The position (30.5, 20.5) lies between pixels; the centre pixel barely moves.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(at(out, W, 30, 20)[c], 30000, 2);
}

// Damaged values from a file act as their fallback or the ends of their
// range, the centre as the middle, a non-finite opacity as 100 %; a block
// damaged everywhere still writes every pixel.
TEST_F(Lens, DamagedSliderValuesActAsTheirClampedValues)
{
    using namespace mptest;
    const int W = 12, H = 10;
    const Pic src = randomPic(W, H, 109);
    expectDamagesActAs(MP_calcPixelLensCorrection, src, W, H, *lensParams(0.3f, 0.4f, 0.45f),
                       sliderDamages(0, 0, 0.5f) + positionDamages(1, 0, 0.5f) + positionDamages(1, 1, 0.5f) +
                           opacityDamages(2),
                       "LensCorrection");
    const float a0[3] = {0.9f, 0.1f, 0.5f};
    expectDamagesActAs(MP_calcPixelChromaticMove, src, W, H, *chromaParams(0.4f, a0, 0.45f, 0.55f),
                       sliderDamages(0, 0, 0.3f) + sliderDamages(1, 0, 0.0f) + sliderDamages(2, 0, 0.0f) +
                           sliderDamages(3, 0, 0.0f) + positionDamages(4, 0, 0.5f) + positionDamages(4, 1, 0.5f) +
                           opacityDamages(5),
                       "ChromaticMove");
    const float a[3] = {-1e30f, NAN, 1e30f};
    expectActsAs(MP_calcPixelChromaticMove, src, W, H, *chromaParams(-5.0f, a, INFINITY, -INFINITY), nullptr,
                 "chromatic move damaged everywhere");
    expectActsAs(MP_calcPixelLensCorrection, src, W, H, *lensParams(NAN, 1e30f, -1e30f), nullptr,
                 "lens correction damaged everywhere");
}

TEST_F(Lens, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 67, H = 150;
    const Pic src = randomPic(W, H, 111);
    const float a[3] = {0.9f, 0.1f, 0.5f};
    for (float opacity : {100.0f, 40.0f}) {
        auto lp = lensParams(0.3f, 0.4f, 0.45f);
        lp->p[2][1] = opacity;
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelLensCorrection, src, W, H, *lp, 4242);
        auto cp = chromaParams(0.5f, a, 0.6f, 0.4f);
        cp->p[5][1] = opacity;
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelChromaticMove, src, W, H, *cp, 4242);
    }
}

TEST_F(Lens, FullTaskWithLayerOpacityMixesWithTheSource)
{
    const int W = 20, H = 16;
    const Pic src = randomPic(W, H, 113);
    auto p = lensParams(0.2f);
    // Taken before the opacity changes, since the 50 percent result below is compared with the
    // average of this picture and the source.
    const Pic effect = run(MP_calcPixelLensCorrection, src, W, H, *p);
    p->p[2][1] = 0.0f; // opacity 0: the source comes back
    const Pic none = run(MP_calcPixelLensCorrection, src, W, H, *p);
    mptest::expectRoundTrip(none, src, "opacity 0");
    p->p[2][1] = 50.0f;
    const Pic half = run(MP_calcPixelLensCorrection, src, W, H, *p);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(half[i], (src[i] + effect[i]) / 2.0, 2.0) << i;
}

} // namespace
