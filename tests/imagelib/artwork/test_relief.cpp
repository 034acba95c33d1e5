// Wax and foil relief against a plain reference from their formulas.
#include "paint_reference.h"
#include "MP_kernels.h"

#include <cmath>

using namespace painttest;
using arttest::Library;
using mptest::maxDiff;
using mptest::PanoramaMode;
using mptest::randomPic;

namespace {

struct Relief : Library {};

// The half widths are filled for the K that belongs to this radius and to the preview scale at the
// time of the call. A test that changes previewscalingfactor afterwards has to refill p->lx
// itself.
std::unique_ptr<MP_Params> reliefParams(float radius, int extraWidth = 0)
{
    auto p = arttest::params(3);
    p->p[0][0] = radius;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.4f;
    p->p[2][1] = 0.3f;
    const int K = std::min(50, std::max(1, (int)(50.0f * radius * p->previewscalingfactor)));
    fillHalfWidths(*p, K, extraWidth);
    return p;
}

// Takes the weighted mean luminance difference around each pixel as a slope, turns slope and light
// direction into a shade T, and applies T to the three channels. lum is computed once from the
// source, so results already written never feed back into the slopes.
Pic reliefReference(const Pic &s, int W, int H, const MP_Params &p, bool foil, bool pano)
{
    const int K =
        std::min(50, std::max(1, (int)(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier)));
    // The added 0.001 keeps the exponent above zero when the parameter is 0; with the 0.5 of
    // reliefParams e is 1.001.
    const float e = 2.0f * p.p[1][0] + 0.001f;
    // The light position is measured from 0.5, so (0.4, 0.3) gives lx = -0.1 and ly = -0.2. The
    // fixed lz keeps the light vector from having length zero.
    const float lx = p.p[2][0] - 0.5f, ly = p.p[2][1] - 0.5f, lz = 0.1f;
    const std::vector<int> lumi = lumPlane(s, p);
    std::vector<float> lum(lumi.size());
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (float)lumi[i] * (1.0f / 65535.0f);
    // The weight is odd in j and falls with distance: for K = 3 the offsets 1, 2, 3 weigh 1.5, 1
    // and 0.75, and -1 weighs -1.5. Offsets beyond K still get a weight, because nothing here cuts
    // them off.
    auto w = [K](int j) { return j == 0 ? 0.0f : (j > 0 ? 1.0f : -1.0f) * ((float)K / (float)(std::abs(j) + 1)); };
    Pic out(s.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const float L0 = lum[i];
            float sx = 0, ax = 0, sy = 0, ay = 0, rs = 0;
            // rs carries the unweighted sum of one row from the pixel callback to the row
            // callback, which weights it by dy and then clears it. Without the reset each row
            // would also count the rows before it.
            walk(
                p, W, H, K, 1, pano, x, y,
                [&](int dx, int, size_t j) {
                    const float d = L0 - lum[j];
                    sx += d * w(dx);
                    ax += std::fabs(w(dx));
                    rs += d;
                },
                [&](int dy, int n) {
                    sy += rs * w(dy);
                    ay += (float)n * std::fabs(w(dy));
                    rs = 0;
                });
            // If no offset besides 0 was walked, as in a picture one column wide, ax is 0 and so
            // is sx. Using sx directly then gives slope 0 instead of 0 / 0.
            const float gx = ax > 0 ? 10.0f * sx / ax : sx, gy = ay > 0 ? 10.0f * sy / ay : sy;
            // This is the cosine between the surface normal (gx, gy, 1) and the light. fabs below
            // makes slopes turned away from the light shine as well.
            const float a = (gx * lx + gy * ly + lz) /
                            (std::sqrt(gx * gx + gy * gy + 1.0f) * std::sqrt(lx * lx + ly * ly + lz * lz));
            const int idx = std::min(65535, (int)(65535.0f * std::fabs(a)));
            // The gain 1 + e / 2 lifts the shade above 1 for surfaces facing the light: with e =
            // 1.001 the largest T is 1.5005.
            const float T = std::pow((float)idx / 65535.0f, e) * (1.0f + 0.5f * e);
            for (int c = 0; c < 3; ++c) {
                const uint16_t C = s[3 * i + c];
                if (foil)
                    out[3 * i + c] = store01(std::max((float)C / 65535.0f, T));
                else
                    out[3 * i + c] = (uint16_t)std::min(65535, (int)((float)C * T));
            }
        }
    return out;
}

} // namespace

TEST_F(Relief, MatchesThePlainRuleOverATableOfWidths)
{
    // With K = 3 no pixel of the widths 1, 2 and 4 has three columns on both sides, while 9 and 20
    // also have pixels with a full window.
    for (int W : {1, 2, 4, 9, 20}) {
        const int H = 8;
        const Pic src = randomPic(W, H, 40 + W);
        auto p = reliefParams(0.06f); // K = 3
        for (bool foil : {false, true}) {
            Pic out(src.size(), 5);
            // The kernel takes a non-const pointer, so it works on a copy and the reference reads
            // parameters that no kernel call has touched.
            MP_Params c = *p;
            ASSERT_EQ((foil ? MP_calcPixelPlastics : MP_calcPixelWaxPaint)(W, H, const_cast<uint16_t *>(src.data()),
                                                                           out.data(), 6, 6, &c),
                      0);
            EXPECT_LE(maxDiff(out, reliefReference(src, W, H, *p, foil, false)), 1) << "W " << W << " foil " << foil;
        }
    }
}

TEST_F(Relief, PanoramaWrapsColumnsNotRows)
{
    PanoramaMode pano(1);
    const int W = 11, H = 9;
    const Pic src = randomPic(W, H, 8);
    auto p = reliefParams(0.08f);
    for (bool foil : {false, true}) {
        Pic out(src.size());
        MP_Params c = *p;
        ASSERT_EQ((foil ? MP_calcPixelPlastics : MP_calcPixelWaxPaint)(W, H, const_cast<uint16_t *>(src.data()),
                                                                       out.data(), 6, 6, &c),
                  0);
        EXPECT_LE(maxDiff(out, reliefReference(src, W, H, *p, foil, true)), 1) << foil;
    }
}

TEST_F(Relief, WindowWiderThanTheRadiusAndRadiusAboveFifty)
{
    // Half widths of K + 1 and more, and a radius asked above 50: every
    // offset the window reads has its weight, and the radius stops at 50.
    const int W = 64, H = 60;
    const Pic src = randomPic(W, H, 77);
    auto p = reliefParams(1.0f, 3);
    // Radius 1 at scale 4 asks for 50 * 1 * 4 = 200, which the limit cuts to 50.
    p->previewscalingfactor = 4.0f;
    const int K = 50;
    // Replaces the table made by reliefParams. The half widths cycle through 49 to 55, for example
    // 49 at dy = 0, 51 at dy = 2 and 55 at dy = 6, so some lie below K and some above. Rows beyond
    // K + 5 get 0.
    for (int dy = -500; dy <= 500; ++dy)
        p->lx[500 + dy] = std::abs(dy) <= K + 5 ? (short)(std::abs(dy) % 7 + 49) : 0;
    Pic out(src.size());
    MP_Params c = *p;
    ASSERT_EQ(MP_calcPixelWaxPaint(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &c), 0);
    EXPECT_LE(maxDiff(out, reliefReference(src, W, H, *p, false, false)), 1);
}

TEST_F(Relief, FlatAreaGetsTheShadeOfTheLightAngle)
{
    const int W = 10, H = 6;
    Pic src(W * H * 3);
    // i % 3 is the channel, so each pixel is (20000, 25000, 30000) and all luminance differences
    // are 0.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)(20000 + 5000 * (i % 3));
    auto p = reliefParams(0.1f);
    p->p[2][0] = p->p[2][1] = 0.4f; // the defaults: T about 0.866
    Pic out(src.size());
    MP_Params c = *p;
    ASSERT_EQ(MP_calcPixelWaxPaint(W, H, src.data(), out.data(), 6, 6, &c), 0);
    // With zero slopes only the light is left: lx = ly = -0.1 and lz = 0.1, so a = 0.1 /
    // sqrt(0.03), about 0.577.
    const float a = 0.1f / std::sqrt(0.01f + 0.01f + 0.01f);
    const float T = std::pow(a, 1.001f) * (1.0f + 0.5f * 1.001f);
    EXPECT_NEAR(T, 0.866f, 0.002f);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR((float)out[i], (float)src[i] * T, 2.0f) << i;
}

TEST_F(Relief, FoilNeverDarkensAndWaxSaturates)
{
    const int W = 16, H = 12;
    const Pic src = randomPic(W, H, 31);
    auto p = reliefParams(0.1f);
    Pic out(src.size());
    MP_Params c = *p;
    ASSERT_EQ(MP_calcPixelPlastics(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &c), 0);
    // Foil takes the larger of channel and shade; the 1 allows for a step lost in the conversion
    // to float and back.
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_GE(out[i] + 1, src[i]) << i;
    // Light at the centre: T = 1 + e / 2 above 1, bright pixels clip at 65535.
    Pic white(W * H * 3, 60000);
    p->p[2][0] = p->p[2][1] = 0.5f;
    // c was copied before the light moved, so it has to be copied again. 60000 * 1.5005 is about
    // 90030, well past the limit.
    c = *p;
    ASSERT_EQ(MP_calcPixelWaxPaint(W, H, white.data(), out.data(), 6, 6, &c), 0);
    for (uint16_t v : out)
        EXPECT_EQ(v, 65535);
}

TEST_F(Relief, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 33, H = 29;
    const Pic src = randomPic(W, H, 12);
    // The temporary unique_ptr lives until the end of the full expression, so the parameters stay
    // valid during the whole call.
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelWaxPaint, src, W, H, *reliefParams(0.1f), 3);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPlastics, src, W, H, *reliefParams(0.1f), 3);
    auto half = reliefParams(0.1f);
    half->p[3][1] = 50.0f; // full task
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelWaxPaint, src, W, H, *half, 3);
}
