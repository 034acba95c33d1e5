// Soft relief against a plain reference written from its formulas: the half
// luminance field, the weighted window slope, the shading curve and the
// two toning steps.
#include "alloc_limit.h"
#include "paint_reference.h"
#include "MP_kernels.h"

#include <cmath>

using namespace painttest;
using arttest::Library;
using mptest::maxDiff;
using mptest::PanoramaMode;
using mptest::randomPic;

namespace {

struct SoftRelief : Library {};

/* Glättung 0 keeps the relief unblurred for pictures up to 500 pixels. */
std::unique_ptr<MP_Params> softParams(float radius, int extraWidth = 0)
{
    auto p = arttest::params(6);
    p->p[0][0] = radius;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.3f;
    p->p[4][1] = 0.7f;
    p->p[5][2] = 0.47f;
    p->p[5][3] = 0.33f;
    p->p[5][4] = 0.16f;
    // Rows come from the same clamp the reference uses, 1 to 50, so the half widths written here
    // fit the radius that softReference derives. With radius 0.06 this gives R = 3.
    const int R = std::min(50, std::max(1, (int)(50.0f * radius)));
    fillHalfWidths(*p, R, extraWidth);
    return p;
}

struct F3 {
    float x, y, z;
};

Pic softReference(const Pic &s, int W, int H, const MP_Params &p, bool pano)
{
    const int R =
        std::min(50, std::max(1, (int)(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier)));
    const float P = 0.001f + 1.5f * p.p[1][0];
    const float e = p.p[3][0];
    // The light direction for the settings of softParams is (-0.19, 0.19, 0.1): the sliders 0.3
    // and 0.7 are centred on 0.5 and scaled by 0.95, while the height is fixed.
    const float lx = 0.95f * (p.p[4][0] - 0.5f), ly = 0.95f * (p.p[4][1] - 0.5f), lz = 0.1f;
    const F3 t{p.p[5][2], p.p[5][3], p.p[5][4]};
    const unsigned wr = (unsigned)(int)(16384.0f * p.lumr), wg = (unsigned)(int)(16384.0f * p.lumg),
                   wb = (unsigned)(int)(16384.0f * p.lumb);
    std::vector<float> field(s.size() / 3);
    // The weights carry 14 fractional bits, so a full white sum is about 65535 * 16384, which fits
    // in 32 bits. The shift by 15 leaves at most about 32767, and the low bits are dropped on
    // purpose of matching integer storage.
    for (size_t i = 0; i < field.size(); ++i)
        field[i] = (float)((wg * s[3 * i + 1] + wr * s[3 * i] + wb * s[3 * i + 2]) >> 15) / 32768.0f;
    // The weight is odd in j and falls with distance: for R = 3 it is 1.5, 1 and 0.75 at offsets
    // 1, 2 and 3, negated on the other side. A constant difference over a full window therefore
    // cancels out.
    auto w = [R](int j) { return j == 0 ? 0.0f : (j > 0 ? 1.0f : -1.0f) * ((float)R / (float)(std::abs(j) + 1)); };
    auto lum = [&p](F3 c) { return p.lumr * c.x + p.lumg * c.y + p.lumb * c.z; };
    auto dir = [](F3 a, F3 b) {
        F3 d{a.x + b.x, a.y + b.y, a.z + b.z};
        const float l2 = d.x * d.x + d.y * d.y + d.z * d.z;
        // A zero sum has no direction, so the grey diagonal stands in. The negated comparison also
        // sends NaN here instead of into the square root.
        if (!(l2 > 0.0f))
            return F3{0.57734996f, 0.57734996f, 0.57734996f};
        const float l = std::sqrt(l2);
        return F3{d.x / l, d.y / l, d.z / l};
    };
    Pic out(s.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const F3 c{s[3 * i] / 65535.0f, s[3 * i + 1] / 65535.0f, s[3 * i + 2] / 65535.0f};
            const float Y = lum(c);
            float sx = 0, ax = 0, sy = 0, ay = 0;
            walk(
                p, W, H, R, 1, pano, x, y,
                [&](int dx, int dy, size_t j) {
                    // The centre is the float luminance while the neighbour comes from the
                    // truncated field, so d is slightly off zero even on a flat picture; the odd
                    // weights remove that offset.
                    const float d = Y - field[j];
                    sx += d * w(dx);
                    ax += std::fabs(w(dx));
                    sy += d * w(dy);
                    ay += std::fabs(w(dy));
                },
                [](int, int) {});
            // Dividing by the absolute weights that were really visited keeps the slope comparable
            // where the window holds fewer pixels. With no visit outside dx = 0 the sum is 0, and
            // the test avoids 0 / 0.
            if (ax > 0)
                sx = 40.0f * sx / ax;
            if (ay > 0)
                sy = 40.0f * sy / ay;
            // This is the cosine between the surface normal (sx, sy, 1) and the light, cut to a
            // whole 16-bit step. The sign is dropped in the next step, so slopes facing away are
            // shaded like those facing the light.
            const int J = (int)(65535.0f * (sx * lx + sy * ly + lz) /
                                (std::sqrt(sx * sx + sy * sy + 1.0f) * std::sqrt(lx * lx + ly * ly + lz * lz)));
            const float k = std::pow((float)std::abs(J) / 65535.0f, P) * (1.0f + P / 2.0f);
            const F3 z{c.x * k, c.y * k, c.z * k};
            // Each toning step turns the colour towards the tint, rescales it to the luminance it
            // had and weights it by e. The 0.001 guards the division when the direction has no
            // luminance.
            const F3 d1 = dir(t, z);
            const float f1 = lum(z) / (lum(d1) + 0.001f) * e;
            const F3 c1{d1.x * f1 + z.x * (1 - e), d1.y * f1 + z.y * (1 - e), d1.z * f1 + z.z * (1 - e)};
            // The second step takes its direction and luminance from c1 but mixes with z again,
            // not with c1. With e = 0 both factors vanish and the result is z itself.
            const F3 d2 = dir(t, c1);
            const float f2 = lum(c1) / (lum(d2) + 0.001f) * e;
            out[3 * i] = store01(d2.x * f2 + z.x * (1 - e));
            out[3 * i + 1] = store01(d2.y * f2 + z.y * (1 - e));
            out[3 * i + 2] = store01(d2.z * f2 + z.z * (1 - e));
        }
    return out;
}

} // namespace

TEST_F(SoftRelief, MatchesThePlainRuleOverATableOfWidths)
{
    // R = 3 spans seven columns, so widths 1, 2 and 5 are narrower than the window and 13 and 31
    // are wider.
    for (int W : {1, 2, 5, 13, 31}) {
        const int H = 9;
        const Pic src = randomPic(W, H, 70 + W);
        auto p = softParams(0.06f); // R = 3
        EXPECT_LE(maxDiff(arttest::run(MP_calcPixelSoftRelief, src, W, H, *p), softReference(src, W, H, *p, false)), 2)
            << "width " << W;
    }
}

TEST_F(SoftRelief, PanoramaWrapsColumnsNotRows)
{
    const int W = 17, H = 11;
    const Pic src = randomPic(W, H, 3);
    auto p = softParams(0.08f); // R = 4
    PanoramaMode pano(1);
    const Pic out = arttest::run(MP_calcPixelSoftRelief, src, W, H, *p);
    EXPECT_LE(maxDiff(out, softReference(src, W, H, *p, true)), 2);
    // The unwrapped reference must disagree, otherwise the check above could pass on a picture
    // where wrapping makes no difference.
    EXPECT_GT(maxDiff(out, softReference(src, W, H, *p, false)), 2);
}

TEST_F(SoftRelief, WindowRowsWiderThanTheRadiusAndAHugeRadiusStayInTheirTables)
{
    // Row half widths far beyond the radius read weights for every offset.
    const int W = 40, H = 12;
    const Pic src = randomPic(W, H, 8);
    auto p = softParams(0.04f, 30); // R = 2, rows up to 32 wide
    EXPECT_LE(maxDiff(arttest::run(MP_calcPixelSoftRelief, src, W, H, *p), softReference(src, W, H, *p, false)), 2);
    // A radius from a file far above the largest is held at 50 rows.
    auto big = softParams(1.0f);
    // The product is near 5e19, and casting that to int is undefined in the plain reference. Two
    // kernel runs are therefore compared with each other instead.
    big->p[0][0] = 1e9f;
    big->previewscalingfactor = 1e9f;
    for (int dy = -500; dy <= 500; ++dy)
        big->lx[500 + dy] = 500;
    auto held = softParams(1.0f);
    // The table is centred on entry 500. Within 50 rows both blocks have the same half widths, so
    // a radius held at 50 has the same window to read.
    for (int dy = -500; dy <= 500; ++dy)
        held->lx[500 + dy] = std::abs(dy) <= 50 ? 500 : 0;
    EXPECT_EQ(arttest::run(MP_calcPixelSoftRelief, src, W, H, *big),
              arttest::run(MP_calcPixelSoftRelief, src, W, H, *held));
    // For a NaN radius only the return code is checked; no picture is expected.
    big->p[0][0] = std::nanf("");
    MP_Params copy = *big;
    Pic out(src.size());
    Pic in = src;
    EXPECT_EQ(MP_calcPixelSoftRelief(W, H, in.data(), out.data(), 6, 6, &copy), 0);
}

TEST_F(SoftRelief, FlatPictureAwayFromTheEdgesIsShadedByTheCurveAtTheLight)
{
    const int W = 30, H = 30;
    Pic src(W * H * 3);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i] = 30000;
        src[i + 1] = 20000;
        src[i + 2] = 10000;
    }
    auto p = softParams(0.06f);
    // With e = 0 the output is the source colour times the shading factor, so the expected value
    // needs no tint.
    p->p[3][0] = 0.0f; // no toning
    const Pic out = arttest::run(MP_calcPixelSoftRelief, src, W, H, *p);
    const float lx = 0.95f * (0.3f - 0.5f), ly = 0.95f * (0.7f - 0.5f), lz = 0.1f;
    // Both slopes are 0 here, which leaves lz / |l|, about 0.349. The curve turns that into k of
    // about 0.56, so red 30000 comes out near 16800.
    const int J = (int)(65535.0f * lz / std::sqrt(lx * lx + ly * ly + lz * lz));
    const float P = 0.001f + 1.5f * 0.6f;
    const float k = std::pow((float)J / 65535.0f, P) * (1.0f + P / 2.0f);
    // A margin of 4 exceeds R = 3, so these pixels see a whole window and the opposite weights
    // cancel.
    for (int y = 4; y < H - 4; ++y)
        for (int x = 4; x < W - 4; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out[((size_t)y * W + x) * 3 + c], store01(src[c] / 65535.0f * k), 1);
}

TEST_F(SoftRelief, SameForOneAndEightThreadsAndInPlaceWithBlurAndLayer)
{
    const int W = 48, H = 37;
    const Pic src = randomPic(W, H, 21);
    auto p = softParams(0.1f);
    p->p[2][0] = 0.5f; // blurred relief
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelSoftRelief, src, W, H, *p, 4242);
    p->p[6][0] = 3.0f;
    p->p[6][1] = 60.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelSoftRelief, src, W, H, *p, 4242);
}

TEST_F(SoftRelief, MissingMemoryAnswersMinusOneWithNothingWritten)
{
#ifdef MP_NO_RLIMIT
    GTEST_SKIP() << "address-space limits do not mix with sanitizers";
#else
    // The threadsafe style starts the child by running the test binary again, so it does not
    // inherit a fork of a process whose worker threads are already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto p = softParams(0.06f);
    EXPECT_EXIT(arttest::failingAllocChild(MP_calcPixelSoftRelief, p.get(), false), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(arttest::failingAllocChild(MP_calcPixelSoftRelief, p.get(), true), ::testing::ExitedWithCode(0), "");
#endif
}
