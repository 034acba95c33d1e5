// Comic and pencil drawings against plain references from their formulas.
#include "paint_reference.h"
#include "MP_kernels.h"

#include <cmath>

using namespace painttest;
using arttest::Library;
using mptest::maxDiff;
using mptest::PanoramaMode;
using mptest::randomPic;

namespace {

// Checks the comic, pencil and colour pencil kernels against pencilReference and comicReference.
// Both references visit a neighbourhood through walk, average a power of the brightness
// differences and turn that average into line strength. The parameter builders also fill the
// half-width table, whose size has to agree with the K computed in the reference. Special pictures
// then pin down the flat, black and blended cases.
struct Drawing : Library {};

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

std::unique_ptr<MP_Params> pencilParams(float psf)
{
    auto p = arttest::params(3);
    p->previewscalingfactor = psf;
    p->p[0][0] = 0.75f;
    p->p[1][0] = 0.3f;
    // "Maskierung": a rising curve
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, ys[6] = {0.1f, 0.4f, 0.6f, 0.8f, 0.9f, 1.0f};
    // Points are stored as x, y pairs, while MP_cubicSplineTable takes all x values first and then
    // all y values.
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = xs[k];
        p->p[2][2 * k + 1] = ys[k];
    }
    // This count equals K in pencilReference as long as unit_kernel_multiplier is 1.
    fillHalfWidths(*p, std::max(2, (int)(25.0f * psf)));
    return p;
}

/* The pencil drawings written out plainly (reduced form). */
Pic pencilReference(const Pic &s, int W, int H, const MP_Params &p, bool colour, bool pano)
{
    const int K = std::max(2, (int)(25.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    // With 0.75 this gives 0.141. So small an exponent lifts weak differences: a step of 0.01 in
    // brightness already counts as about 0.52.
    const float power = 1.0f - (0.16f * p.p[0][0] + 0.74f) + 0.001f;
    const float hard = 0.5f * (1.0f - p.p[1][0]) + 0.4f;
    std::vector<float> curve(65536);
    MP_cubicSplineTable(0, 65536, curve.data(), p.p[2][0], p.p[2][2], p.p[2][4], p.p[2][6], p.p[2][8], p.p[2][10],
                        p.p[2][1], p.p[2][3], p.p[2][5], p.p[2][7], p.p[2][9], p.p[2][11]);
    const std::vector<int> lum = lumPlane(s, p);
    Pic out(s.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const int L0 = lum[i];
            float sigma = 0.0f;
            int n = 0;
            walk(
                p, W, H, K, 1, pano, x, y,
                [&](int, int, size_t j) {
                    sigma += std::pow((float)std::abs(lum[j] - L0) / 65535.0f, power);
                    // The mean is taken over the pixels really visited, so a window cut off at the
                    // border is not weakened.
                    ++n;
                },
                [](int, int) {});
            // Maps a mean of 0.4 to 0 and a mean of 1 to about 1; anything below 0.4 draws no
            // line. For a mean of 0.7, E is 0.5, and with hard = 0.75 that gives a = 0.59 and g =
            // 0.41.
            const float E = (sigma / (float)n - 0.4f) * 1.66666f;
            const float a = E < 0.0f ? 0.0f : std::pow((float)(int)(65535.0f * std::min(E, 1.0f)) / 65535.0f, hard);
            const float g = E < 0.0f ? 1.0f : 1.0f - a;
            const float v = curve[L0];
            for (int c = 0; c < 3; ++c) {
                const uint16_t C = s[3 * i + c];
                if (colour) {
                    const float f = (float)C / 65535.0f;
                    // The colour pencil draws lines in the source colour on white, the plain
                    // pencil in black. With v = 1, a = 0.6 and f = 0.5 the colour result is 0.3 +
                    // 0.4 = 0.7, the plain one 0.4. A lower v lets more of the source through.
                    out[3 * i + c] = store01(f * (1.0f - v) + v * (f * a + g));
                } else {
                    out[3 * i + c] = (uint16_t)(int)((float)C * (1.0f - v) + v * 65535.0f * g);
                }
            }
        }
    return out;
}

std::unique_ptr<MP_Params> comicParams(float radius)
{
    auto p = arttest::params(5);
    p->p[0][0] = radius;
    p->p[1][0] = 0.2f;
    p->p[2][0] = 0.15f;
    p->p[3][0] = 0.48f;
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.01f;
    // The preview scale is not part of this count, so it agrees with K in comicReference only
    // while that scale and unit_kernel_multiplier are both 1.
    fillHalfWidths(*p, std::max(1, (int)(50.0f * radius)));
    return p;
}

/* The comic style written out plainly (reduced form). */
Pic comicReference(const Pic &s, int W, int H, const MP_Params &p, bool pano)
{
    const int K = std::max(1, (int)(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier));
    const float power = 1.0f - (0.08f * p.p[1][0] + 0.82f) + 0.001f;
    const float strength = 1.0f + 2.0f * p.p[2][0];
    const float steps = (0.3f - 0.3f * p.p[3][0]) * 0.99f + 0.005f;
    const std::vector<int> lum = lumPlane(s, p);
    Pic out(s.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const int L0 = lum[i];
            float sigma = 0.0f;
            int n = 0;
            double sum[3] = {0, 0, 0};
            walk(
                p, W, H, K, 2, pano, x, y,
                [&](int, int, size_t j) {
                    sigma += std::pow((float)std::abs(lum[j] - L0) / 65535.0f, power);
                    ++n;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += s[3 * j + c];
                },
                [](int, int) {});
            float col[3];
            for (int c = 0; c < 3; ++c)
                col[c] = (float)sum[c] * (1.0f / 65535.0f) / (float)n;
            const float I = 2.0f * (sigma / (float)n - 0.5f);
            const float v0 = (float)L0 / 65535.0f;
            float u = std::fmod(v0 * strength, 2.0f);
            // Folds brightness back once it passes 1, which gives the solarised look. With
            // strength 1.3, v0 = 0.9 becomes u = 1.17 and q = 0.83.
            const float q = u <= 1.0f ? u : 1.0f - (u - 1.0f);
            if (q > 0.0f && L0 > 0) {
                const float len = std::sqrt(col[0] * col[0] + col[1] * col[1] + col[2] * col[2]);
                float m = std::max(col[0], std::max(col[1], col[2]));
                // Scales the mean colour so that its largest channel equals q while the hue stays:
                // (0.4, 0.2, 0.1) with q = 0.8 becomes (0.8, 0.4, 0.2). A black mean has no hue
                // and becomes grey q, which also avoids a division by zero.
                for (int c = 0; c < 3; ++c)
                    col[c] = len > 0.0f ? (col[c] / len) / (m / len) * q : q;
            }
            const float e = I < 0.0f ? 1.0f : (1.0f - std::sqrt(std::sqrt(I))) * (1.0f - std::sqrt(std::sqrt(I)));
            // Lowers v0 to a multiple of the step and returns the ratio. With a step of 0.159, v0
            // = 0.5 drops to 0.478 and the tone is 0.96. The floor of 0.001 on both sides gives
            // exactly 1 for black instead of 0 / 0.
            const float tone = std::max(0.001f, v0 - std::fmod(v0, steps)) / std::max(0.001f, v0);
            for (int c = 0; c < 3; ++c) {
                // This is the base-2 logarithm of 1 + x, which keeps 0 and 1 in place and lifts
                // the middle: 0.5 becomes 0.585.
                const float lg = std::log(1.0f + (float)(int)(65535.0f * clamp01(col[c])) / 65535.0f) * 1.44269504f;
                // The line colour 0.01 is written out here, so it must be changed together with
                // p[4][2..4] in comicParams.
                out[3 * i + c] = store01((0.01f * (1.0f - e) + e * lg) * tone);
            }
        }
    return out;
}

} // namespace

TEST_F(Drawing, PencilsMatchThePlainRuleOverATableOfWidths)
{
    // Widths below, at and above the window width: the border and interior
    // segments of a row must give the plain rule everywhere.
    for (int W : {1, 2, 3, 7, 12, 31}) {
        const int H = 9;
        const Pic src = randomPic(W, H, 11 + W);
        auto p = pencilParams(0.2f); // K = 5
        for (bool colour : {false, true}) {
            Pic out(src.size(), 7);
            // The kernel gets its own copy through a writable pointer, so the reference is sure to
            // read the original settings.
            MP_Params c = *p;
            auto k = colour ? MP_calcPixelColorPencilPaint : MP_calcPixelPencilPaint;
            ASSERT_EQ(k(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &c), 0);
            EXPECT_LE(maxDiff(out, pencilReference(src, W, H, *p, colour, false)), 1)
                << "W " << W << " colour " << colour;
        }
    }
}

TEST_F(Drawing, ComicMatchesThePlainRuleOverATableOfWidths)
{
    for (int W : {1, 2, 5, 9, 16, 33}) {
        const int H = 11;
        const Pic src = randomPic(W, H, 3 + W);
        auto p = comicParams(0.08f); // K = 4
        Pic out(src.size(), 7);
        MP_Params c = *p;
        ASSERT_EQ(MP_calcPixelComicPaint(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &c), 0);
        EXPECT_LE(maxDiff(out, comicReference(src, W, H, *p, false)), 1) << "W " << W;
    }
}

TEST_F(Drawing, PanoramaWrapsColumnsNotRows)
{
    // The object lives until the end of the test, so both kernel calls run in panorama mode; the
    // references have to be told separately through their last argument.
    PanoramaMode pano(1);
    const int W = 14, H = 10;
    const Pic src = randomPic(W, H, 5);
    auto pp = pencilParams(0.2f);
    auto cp = comicParams(0.1f);
    Pic out(src.size());
    MP_Params c = *pp;
    ASSERT_EQ(MP_calcPixelPencilPaint(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &c), 0);
    EXPECT_LE(maxDiff(out, pencilReference(src, W, H, *pp, false, true)), 1);
    c = *cp;
    ASSERT_EQ(MP_calcPixelComicPaint(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &c), 0);
    EXPECT_LE(maxDiff(out, comicReference(src, W, H, *cp, true)), 1);
}

TEST_F(Drawing, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 40, H = 37;
    const Pic src = randomPic(W, H, 9);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPencilPaint, src, W, H, *pencilParams(0.2f), 3);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelColorPencilPaint, src, W, H, *pencilParams(0.2f), 3);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelComicPaint, src, W, H, *comicParams(0.1f), 3);
}

TEST_F(Drawing, FlatAreaHasNoLines)
{
    const int W = 12, H = 8;
    Pic src(W * H * 3);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i] = 30000;
        src[i + 1] = 20000;
        src[i + 2] = 10000;
    }
    // Pencil: every difference is 0, so the paper is white: C (1 - v) + v.
    auto p = pencilParams(0.2f);
    // With every curve point at 1 the mask v is 1, so the source drops out and only the paper
    // white g remains.
    for (int k = 0; k < 6; ++k)
        p->p[2][2 * k + 1] = 1.0f;
    Pic out(src.size());
    MP_Params c = *p;
    ASSERT_EQ(MP_calcPixelPencilPaint(W, H, src.data(), out.data(), 6, 6, &c), 0);
    for (uint16_t v : out)
        EXPECT_GE(v, 65534);
    // Comic: colour weight 1, the tone-stepped log of the solarised mean.
    auto q = comicParams(0.1f);
    c = *q;
    ASSERT_EQ(MP_calcPixelComicPaint(W, H, src.data(), out.data(), 6, 6, &c), 0);
    EXPECT_LE(maxDiff(out, comicReference(src, W, H, *q, false)), 1);
    // Equal input pixels must give equal output pixels, also at the borders where the window is
    // cut off.
    for (size_t i = 3; i < out.size(); ++i)
        EXPECT_EQ(out[i], out[i % 3]);
}

TEST_F(Drawing, ComicBlackCentreKeepsThePlainMean)
{
    // A black centre: no solarise rescaling and a tone step of exactly 1.
    const int W = 9, H = 9;
    Pic src(W * H * 3, 0);
    src[(4 * W + 5) * 3] = 65535; // one red neighbour at odd offset +1
    auto p = comicParams(0.04f);  // K = 2
    Pic out(src.size());
    MP_Params c = *p;
    ASSERT_EQ(MP_calcPixelComicPaint(W, H, src.data(), out.data(), 6, 6, &c), 0);
    EXPECT_LE(maxDiff(out, comicReference(src, W, H, *p, false)), 1);
}

TEST_F(Drawing, FullTaskAtZeroOpacityKeepsTheSource)
{
    const int W = 10, H = 7;
    const Pic src = randomPic(W, H, 21);
    for (int which = 0; which < 3; ++which) {
        auto p = which == 0 ? comicParams(0.1f) : pencilParams(0.2f);
        // The layer slot follows the effect slots, so its index is 5 for the comic with five slots
        // and 3 for the pencils with three.
        p->p[which == 0 ? 5 : 3][1] = 0.0f;
        Pic out(src.size());
        MP_Params c = *p;
        auto k = which == 0   ? MP_calcPixelComicPaint
                 : which == 1 ? MP_calcPixelPencilPaint
                              : MP_calcPixelColorPencilPaint;
        ASSERT_EQ(k(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &c), 0);
        EXPECT_LE(maxDiff(out, src), 1) << which;
    }
}

TEST_F(Drawing, FullTaskAtHalfOpacityMixesSourceAndDrawing)
{
    const int W = 10, H = 7;
    const Pic src = randomPic(W, H, 22);
    auto p = pencilParams(0.2f);
    Pic full(src.size()), plain(src.size());
    MP_Params c = *p;
    ASSERT_EQ(MP_calcPixelColorPencilPaint(W, H, const_cast<uint16_t *>(src.data()), plain.data(), 6, 6, &c), 0);
    c = *p;
    // Only the copy is changed, so both runs share all other settings. A source of 10000 and a
    // drawing of 30000 must then give 20000, give or take 2.
    c.p[3][1] = 50.0f;
    ASSERT_EQ(MP_calcPixelColorPencilPaint(W, H, const_cast<uint16_t *>(src.data()), full.data(), 6, 6, &c), 0);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR((int)full[i], ((int)src[i] + (int)plain[i]) / 2, 2) << i;
}
