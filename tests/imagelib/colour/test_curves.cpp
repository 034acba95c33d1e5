// Channel tone curves: each kernel against a plain reference of its formula,
// and the documented identities and edge cases (negative twice, sigmoid end
// points, gradation of greys and black, sepia extremes, red eyes, the blend
// back towards the unprocessed picture, squared log-gradation points).
#include "colour_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <array>

using namespace colourtest;

namespace {

using D3 = std::array<double, 3>;
// The three weights add up to 1, so the luminance of a grey is the grey itself. The sepia, tilt
// and gradation checks all lean on that.
const double kLr = 0.299, kLg = 0.587, kLb = 0.114;

// The index counts samples, not pixels: it must be a multiple of 3 and point at a red value.
D3 at(const Pic &p, size_t i) { return D3{ch(p, i), ch(p, i + 1), ch(p, i + 2)}; }

// The reference is called once per pixel with the colour as fractions of full scale and the pixel
// number (i / 3), from which a position-dependent formula can recover column and row. The largest
// channel difference comes back as one number, so a test checks its tolerance once instead of at
// every sample.
int worstAgainst(const Pic &src, const Pic &out, const std::function<D3(D3, size_t)> &ref)
{
    int worst = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        const D3 e = ref(at(src, i), i / 3);
        // The expected value is clamped to 0..1 and then truncated, not rounded: 0.5 becomes
        // 32767.5 and then 32767. References may therefore return values outside the range without
        // clamping them themselves.
        for (int k = 0; k < 3; ++k)
            worst = std::max(worst, std::abs((int)out[i + k] - (int)(65535.0 * std::min(1.0, std::max(0.0, e[k])))));
    }
    return worst;
}

struct Curves : Library {};

TEST_F(Curves, KernelsFollowTheirFormulas)
{
    const int W = 37, H = 17;
    const Pic src = mptest::randomPic(W, H, 31);
    {
        SCOPED_TRACE("GammaColor");
        auto p = params(3);
        const double s[3] = {0.2, 0.5, 0.9};
        for (int k = 0; k < 3; ++k)
            p->p[k][0] = (float)s[k];
        const Pic out = mptest::runKernel(MP_calcPixelGammaColor, src, W, H, *p, 7);
        EXPECT_LE(worstAgainst(src, out,
                               [&s](D3 x, size_t) {
                                   // The slider runs against the exponent: 0.2 gives 0.8 * 1.99 +
                                   // 0.005 = 1.597 and darkens, 0.5 gives exactly 1, and 0.9 gives
                                   // 0.204 and brightens. The added 0.005 keeps the exponent above
                                   // 0 when the slider is at 1.
                                   for (int k = 0; k < 3; ++k)
                                       x[k] = std::pow(x[k], (1 - s[k]) * 1.99 + 0.005);
                                   return x;
                               }),
                  1);
    }
    {
        SCOPED_TRACE("SigmoidColor");
        auto p = params(6);
        const double v[3] = {0.2, 0.5, 0.8}, sp[3] = {0.0, 0.5, 1.0};
        // The rows alternate per channel: row 2k holds the exponent slider, row 2k + 1 the
        // steepness. A different pair for each channel reveals a kernel that mixes up the rows.
        for (int k = 0; k < 3; ++k) {
            p->p[2 * k][0] = (float)v[k];
            p->p[2 * k + 1][0] = (float)sp[k];
        }
        const Pic out = mptest::runKernel(MP_calcPixelSigmoidColor, src, W, H, *p, 7);
        EXPECT_LE(worstAgainst(src, out,
                               [&](D3 x, size_t) {
                                   for (int k = 0; k < 3; ++k) {
                                       // Steepness runs from 1 to 4 for sliders from 0 to 1, and
                                       // the exponents used here are 1.3, 1.0 and 0.7.
                                       const double kk = 3 * sp[k] + 1, y = std::pow(x[k], 1.5 - v[k]);
                                       auto sg = [](double z) { return 1.0 / (1.0 + std::exp(-z)); };
                                       // Subtracting the curve's value at y = 0 and dividing by
                                       // its full span pins 0 to 0 and 1 to 1. The span can't be
                                       // 0, because kk is at least 1.
                                       x[k] = (sg(kk * (2 * y - 1)) - sg(-kk)) / (sg(kk) - sg(-kk));
                                   }
                                   return x;
                               }),
                  1);
    }
    {
        SCOPED_TRACE("Sepia");
        auto p = params(2);
        flatCurve(*p, 0, 0.6f);
        p->p[1][2] = 0.9f;
        p->p[1][3] = 0.8f;
        p->p[1][4] = 0.6f;
        p->p[2][1] = 99.9999f; // the float task (the reduced one is 14-bit fixed point)
        const Pic out = mptest::runKernel(MP_calcPixelSepia, src, W, H, *p, 7);
        // The tone is shifted so that its three factors average 1: the mean is 0.7667, which gives
        // 1.1333, 1.0333 and 0.8333. The toning thus changes the colour balance rather than the
        // overall level.
        const double m = (0.9 + 0.8 + 0.6) / 3, t[3] = {0.9 - m + 1, 0.8 - m + 1, 0.6 - m + 1};
        EXPECT_LE(worstAgainst(src, out,
                               [&t](D3 x, size_t) {
                                   const double L = kLr * x[0] + kLg * x[1] + kLb * x[2];
                                   D3 o;
                                   for (int k = 0; k < 3; ++k)
                                       o[k] = x[k] * 0.4 + t[k] * L * 0.6;
                                   return o;
                               }),
                  1);
    }
    {
        SCOPED_TRACE("TiltColor");
        auto p = params(4);
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.6f;
        // Two points in fractions of the picture, x before y: (0.1, 0.4) and (0.9, 0.6). The
        // reference below uses their difference, 0.8 and 0.2, as its direction.
        const float line[4] = {0.1f, 0.4f, 0.9f, 0.6f};
        for (int k = 0; k < 4; ++k)
            p->p[2][k] = line[k];
        p->p[3][2] = 0.9f;
        p->p[3][3] = 0.8f;
        p->p[3][4] = 0.45f;
        const Pic out = mptest::runKernel(MP_calcPixelTiltColor, src, W, H, *p, 7);
        EXPECT_LE(worstAgainst(src, out,
                               [&](D3 x, size_t i) {
                                   const double px = (double)(i % W) / W, py = (double)(i / W) / H;
                                   const double dx = 0.8, dy = 0.2, q = dx * dx + dy * dy;
                                   // t is the foot of the perpendicular on the line and isn't
                                   // limited to 0..1, so the distance is to the endless line and
                                   // not to the segment. For pixel (0, 0), t is -0.16 / 0.68 =
                                   // -0.235, D is 0.364 and the weight 2 * D is 0.728.
                                   const double t = ((px - 0.1) * dx + (py - 0.4) * dy) / q;
                                   const double D = std::hypot(px - (0.1 + t * dx), py - (0.4 + t * dy));
                                   const double w = std::min(1.0, 4 * 0.5 * D);
                                   const double L = kLr * x[0] + kLg * x[1] + kLb * x[2];
                                   const double c[3] = {0.9, 0.8, 0.45};
                                   D3 u;
                                   for (int k = 0; k < 3; ++k)
                                       u[k] = x[k] * (1 - w) + c[k] * L * w;
                                   // A 0.6 share of the original luminance is restored after
                                   // tinting, and the other 0.4 leaves the tinted colour as it is.
                                   // The 0.001 keeps the division defined for black, where f is
                                   // 0.4 and the result stays 0.
                                   const double f = 0.6 * L / (kLr * u[0] + kLg * u[1] + kLb * u[2] + 0.001) + 0.4;
                                   return D3{u[0] * f, u[1] * f, u[2] * f};
                               }),
                  2);
    }
}

TEST_F(Curves, GradationScalesEachChannelByItsCurveOverTheLuminance)
{
    // Greys follow each channel's curve; black stays black.
    const int W = 64, H = 1;
    Pic src((size_t)W * 3);
    for (int x = 0; x < W; ++x)
        src[3 * x] = src[3 * x + 1] = src[3 * x + 2] = (uint16_t)(x * 1000);
    auto p = params(3);
    flatCurve(*p, 0, 0.0f);
    const float y0[6] = {0.0f, 0.3f, 0.5f, 0.7f, 0.85f, 1.0f};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 6; ++k) {
            // A row holds six points as x, y pairs. Row 1 gets y = x, while rows 0 and 2 share the
            // bent curve, so red and blue must come out equal.
            p->p[r][2 * k] = 0.2f * (float)k;
            p->p[r][2 * k + 1] = r == 1 ? 0.2f * (float)k : y0[k];
        }
    const Pic out = mptest::runKernel(MP_calcPixelColorGradation, src, W, H, *p, 7);
    EXPECT_EQ(out[0], 0);
    for (int x = 1; x < W; ++x) {
        const float v = (float)(x * 1000) / 65535.0f;
        const float curve =
            MP_cubicSpline(1, v, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, y0[0], y0[1], y0[2], y0[3], y0[4], y0[5]);
        // For a grey the luminance equals each channel, so scaling by curve over luminance leaves
        // the curve value itself. The clamp covers a spline that overshoots 1 between its points.
        ASSERT_NEAR(out[3 * x], std::min(65535.0f, 65535.0f * curve), 30) << x;
        ASSERT_EQ(out[3 * x], out[3 * x + 2]);
    }
    // The logarithmic variant squares the points in place: twice is the fourth power.
    auto q = params(3);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 6; ++k) {
            q->p[r][2 * k] = 0.2f * (float)k;
            q->p[r][2 * k + 1] = y0[k];
        }
    // The kernel writes into the block it is given, so it works on a copy and q keeps the starting
    // points for the comparison.
    MP_Params block = *q;
    Pic o2 = src;
    ASSERT_EQ(MP_calcPixelLogColorGradation(W, H, o2.data(), o2.data(), 6, 6, &block), 0);
    ASSERT_EQ(MP_calcPixelLogColorGradation(W, H, o2.data(), o2.data(), 6, 6, &block), 0);
    // All twelve numbers are compared, x as well as y: after two calls x = 0.2 has become 0.0016
    // and y = 0.3 has become 0.0081. A block that is used again therefore describes another curve
    // on each call.
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(block.p[1][i], std::pow(q->p[1][i], 4.0f)) << i;
}

TEST_F(Curves, IdentitiesAndEdgeCases)
{
    const int W = 19, H = 7;
    const Pic src = mptest::randomPic(W, H, 33);
    // Negative twice gives the picture back exactly.
    auto p = params(0);
    const Pic once = mptest::runKernel(MP_calcPixelNegative, src, W, H, *p, 7);
    EXPECT_EQ(mptest::runKernel(MP_calcPixelNegative, once, W, H, *p, 7), src);
    // Gamma at the defaults: exponents 1, the float round trip.
    p = params(3);
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.5f;
    mptest::expectRoundTrip(mptest::runKernel(MP_calcPixelGammaColor, src, W, H, *p, 7), src, "gamma");
    // The sigmoid keeps 0 and 65535 for every setting.
    const Pic ends = {0, 65535, 0, 65535, 0, 65535};
    for (float v : {0.0f, 0.5f, 1.0f})
        for (float s : {0.0f, 1.0f}) {
            p = params(6);
            for (int k = 0; k < 3; ++k) {
                p->p[2 * k][0] = v;
                p->p[2 * k + 1][0] = s;
            }
            const Pic out = mptest::runKernel(MP_calcPixelSigmoidColor, ends, 2, 1, *p, 7);
            for (size_t i = 0; i < ends.size(); ++i)
                EXPECT_NEAR(out[i], ends[i], 1) << v << " " << s;
        }
    // Sepia with a mask of 0 leaves the picture; with 1 and white tone it gives the luminance.
    p = params(2);
    flatCurve(*p, 0, 0.0f);
    EXPECT_EQ(mptest::runKernel(MP_calcPixelSepia, src, W, H, *p, 7), src);
    flatCurve(*p, 0, 1.0f);
    p->p[1][2] = p->p[1][3] = p->p[1][4] = 1.0f;
    const Pic grey = mptest::runKernel(MP_calcPixelSepia, src, W, H, *p, 7);
    for (size_t i = 0; i < src.size(); i += 3) {
        const double L = kLr * src[i] + kLg * src[i + 1] + kLb * src[i + 2];
        EXPECT_NEAR(grey[i], L, 16); // 14-bit fixed point: truncated weights, tone 16383
        EXPECT_EQ(grey[i], grey[i + 1]);
    }
    // Red eyes: red 0 stays; a dominant red is pulled to the mean of green and blue.
    p = params(1);
    p->p[0][0] = 1.0f; // threshold 0
    // In the second pixel red is well above the others and must fall to (10000 + 20000) / 2 =
    // 15000, while green and blue keep their exact values.
    const Pic eyes = {0, 100, 200, 60000, 10000, 20000};
    const Pic e = mptest::runKernel(MP_calcPixelRedEyes, eyes, 2, 1, *p, 7);
    EXPECT_EQ(e[0], 0);
    EXPECT_NEAR(e[3], 15000, 1);
    EXPECT_EQ(e[4], 10000);
    EXPECT_EQ(e[5], 20000);
}

TEST_F(Curves, OriginalBlendMovesThePictureTowardsTheUnprocessedOne)
{
    const int W = 21, H = 9;
    const Pic original = mptest::randomPic(W, H, 34);
    const Pic processed = mptest::randomPic(W, H, 35);
    // The destination is an input here, holding the processed picture. That is why the kernel is
    // called directly on fresh copies instead of through runKernel, which fills the destination
    // with a constant.
    auto run = [&](float amount) {
        auto p = params(2);
        p->p[0][0] = amount;
        flatCurve(*p, 1, 1.0f);
        Pic src = original, dst = processed;
        EXPECT_EQ(MP_calcPixelOriginalBlend(W, H, src.data(), dst.data(), 6, 6, p.get()), 0);
        return dst;
    };
    EXPECT_EQ(run(0.5f), processed);                    // amount 0
    EXPECT_LE(mptest::maxDiff(run(1.0f), original), 1); // amount 1, mask 1: the original
    // The slider's neutral point is 0.5 and the amount is twice the distance above it, so 0.75
    // stands for 0.5: an even mix of both pictures.
    const Pic half = run(0.75f);
    for (size_t i = 0; i < original.size(); ++i)
        ASSERT_NEAR(half[i], 0.5 * original[i] + 0.5 * processed[i], 1.0);
}

} // namespace
