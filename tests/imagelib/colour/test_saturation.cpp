// Saturation and hue: the kernels against plain references written from
// their formulas (in double precision), the channel sum kept by the
// renormalised curve, and the documented behaviour of greys, black and white.
#include "colour_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <array>

using namespace colourtest;

namespace {

using D3 = std::array<double, 3>;

const double kLr = 0.299, kLg = 0.587, kLb = 0.114;

double lumD(const D3 &c) { return kLr * c[0] + kLg * c[1] + kLb * c[2]; }

double curveExponent(double s)
{
    const double t = s < 0.5 ? s / 4.0 : s;
    return t < 0.5 ? 10.0 * t : 10.0 * (t - 0.375);
}

D3 renorm(const D3 &y, double P)
{
    D3 t;
    for (int k = 0; k < 3; ++k)
        t[k] = std::pow(std::log(1.0 + y[k]), P) / std::pow(std::log(2.0), P);
    const double ts = t[0] + t[1] + t[2];
    const double k = ts > 0.0 ? (y[0] + y[1] + y[2]) / ts : 1.0;
    return D3{std::min(1.0, k * t[0]), std::min(1.0, k * t[1]), std::min(1.0, k * t[2])};
}

struct HsvD {
    double h, s, v;
};

HsvD hsv(const D3 &c)
{
    const double V = std::max(c[0], std::max(c[1], c[2]));
    if (V == 0.0)
        return {0, 0, 0};
    double C = V - std::min(c[0], std::min(c[1], c[2]));
    if (C <= 0.0)
        C = 0.001;
    double h = c[0] == V ? (c[1] - c[2]) / C : (c[1] == V ? (c[2] - c[0]) / C + 2.0 : (c[0] - c[1]) / C + 4.0);
    h *= 60.0;
    if (h < 0.0)
        h += 360.0;
    return {h, C / V, V};
}

D3 rgb(double H, double S, double V)
{
    const double hh = H / 60.0;
    const int i = (int)std::floor(hh);
    const double f = hh - i, p = (1 - S) * V, q = (1 - S * f) * V, t = (1 - (1 - f) * S) * V;
    switch (i) {
    case 0: return {V, t, p};
    case 1: return {q, V, p};
    case 2: return {p, V, t};
    case 3: return {p, q, V};
    case 4: return {t, p, V};
    default: return {V, p, q};
    }
}

D3 at(const Pic &p, size_t i) { return D3{ch(p, i), ch(p, i + 1), ch(p, i + 2)}; }

/* Largest difference of a kernel's output to a reference, in channel units. */
int worstAgainst(const Pic &src, const Pic &out, const std::function<D3(D3)> &ref)
{
    int worst = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        const D3 e = ref(at(src, i));
        for (int k = 0; k < 3; ++k) {
            const double v = std::min(1.0, std::max(0.0, e[k]));
            worst = std::max(worst, std::abs((int)out[i + k] - (int)(65535.0 * v)));
        }
    }
    return worst;
}

struct Saturation : Library {};

TEST_F(Saturation, KernelsFollowTheirFormulas)
{
    const int W = 41, H = 23;
    const Pic src = mptest::randomPic(W, H, 77);
    {
        SCOPED_TRACE("ColorIntensity");
        auto p = params(2);
        p->p[0][0] = 0.7f;
        flatCurve(*p, 1, 0.6f);
        const double P = curveExponent(0.7);
        const Pic out = mptest::runKernel(MP_calcPixelColorIntensity, src, W, H, *p, 7);
        EXPECT_LE(worstAgainst(src, out,
                               [P](D3 x) {
                                   for (double &v : x)
                                       v = 0.999 * v + 0.001;
                                   const D3 r = renorm(x, P);
                                   return D3{x[0] * 0.4 + r[0] * 0.6, x[1] * 0.4 + r[1] * 0.6, x[2] * 0.4 + r[2] * 0.6};
                               }),
                  3);
    }
    {
        SCOPED_TRACE("ColorVibrance");
        auto p = params(2);
        p->p[0][0] = 0.8f;
        flatCurve(*p, 1, 1.0f);
        const double P = curveExponent(0.8);
        const Pic out = mptest::runKernel(MP_calcPixelColorVibrance, src, W, H, *p, 7);
        EXPECT_LE(
            worstAgainst(src, out,
                         [P](D3 x) {
                             for (double &v : x)
                                 v = 0.999 * v + 0.001;
                             const HsvD h = hsv(x);
                             const double u = h.h >= 30 ? std::fabs(210 - h.h) / 180 : (150 + h.h) / 180;
                             const double J = 1 - (std::sqrt(u) + h.s) / 2;
                             const D3 r = renorm(x, P);
                             return D3{x[0] * (1 - J) + r[0] * J, x[1] * (1 - J) + r[1] * J, x[2] * (1 - J) + r[2] * J};
                         }),
            4);
    }
    {
        SCOPED_TRACE("HSL");
        auto p = params(4);
        p->p[0][0] = 0.6f;  // +36 degrees
        p->p[1][0] = 0.7f;  // +0.4 saturation
        p->p[2][0] = 0.45f; // -0.1 value
        flatCurve(*p, 3, 1.0f);
        const Pic out = mptest::runKernel(MP_calcPixelHSL, src, W, H, *p, 7);
        EXPECT_LE(worstAgainst(src, out,
                               [](D3 x) {
                                   const HsvD h = hsv(x);
                                   double H2 = h.h + 36.0;
                                   if (H2 >= 360.0)
                                       H2 -= 360.0;
                                   return rgb(H2, std::min(1.0, std::max(0.001, h.s + 0.4)), std::max(0.0, h.v - 0.1));
                               }),
                  2);
    }
    {
        SCOPED_TRACE("HueExpose");
        auto p = params(6);
        const double e[6] = {0.8, -0.6, 0.4, -0.2, 0.6, -1.0};
        for (int k = 0; k < 6; ++k)
            p->p[k][0] = (float)(e[k] * 0.5 + 0.5);
        const Pic out = mptest::runKernel(MP_calcPixelHueExpose, src, W, H, *p, 7);
        EXPECT_LE(worstAgainst(src, out,
                               [&e](D3 x) {
                                   const HsvD h = hsv(D3{x[0] * x[0], x[1] * x[1], x[2] * x[2]});
                                   int k;
                                   double c;
                                   if (h.h >= 330 || h.h < 30) {
                                       k = 0;
                                       c = h.h >= 330 ? 360 : 0;
                                   } else {
                                       k = (int)((h.h - 30) / 60) + 1;
                                       c = 60.0 * k;
                                   }
                                   const double w = 1 - std::fabs(c - h.h) / 30.0;
                                   const double L = lumD(x);
                                   const double m = (std::sqrt(std::max(0.0, w)) * h.s * e[k] + 1) * L / (L + 0.001);
                                   return D3{x[0] * m, x[1] * m, x[2] * m};
                               }),
                  2);
    }
}

TEST_F(Saturation, TheRenormalisedCurveKeepsTheChannelSum)
{
    const int W = 64, H = 16;
    const Pic src = mptest::randomPic(W, H, 5);
    for (float s : {0.0f, 0.3f, 0.5625f, 1.0f}) {
        auto p = params(2);
        p->p[0][0] = s;
        flatCurve(*p, 1, 1.0f);
        const Pic out = mptest::runKernel(MP_calcPixelColorIntensity, src, W, H, *p, 7);
        for (size_t i = 0; i < src.size(); i += 3) {
            if (*std::max_element(out.begin() + i, out.begin() + i + 3) == 65535)
                continue; // capped at white
            double in = 0.0;
            for (int k = 0; k < 3; ++k)
                in += 0.999 * ch(src, i + k) + 0.001;
            const double sum = ch(out, i) + ch(out, i + 1) + ch(out, i + 2);
            ASSERT_NEAR(sum, in, 4.0 / 65535.0) << "s " << s << " pixel " << i / 3;
        }
    }
}

TEST_F(Saturation, GreysBlackAndWhite)
{
    const Pic src = {0, 0, 0, 65535, 65535, 65535, 30000, 30000, 30000, 65535, 0, 0};
    // Intensity lifts: black to 65, white stays, grey stays grey.
    auto p = params(2);
    p->p[0][0] = 1.0f;
    flatCurve(*p, 1, 1.0f);
    Pic out = mptest::runKernel(MP_calcPixelColorIntensity, src, 4, 1, *p, 7);
    EXPECT_EQ(out[0], 65);
    EXPECT_EQ(out[3], 65535);
    EXPECT_EQ(out[6], out[7]);
    EXPECT_EQ(out[7], out[8]);
    // HSL at its default offsets turns a grey v into v, v - 0.001, v - 0.001.
    p = params(4);
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.5f;
    flatCurve(*p, 3, 1.0f);
    out = mptest::runKernel(MP_calcPixelHSL, src, 4, 1, *p, 7);
    EXPECT_NEAR(out[6], 30000, 1);
    EXPECT_NEAR(out[7], 30000 - 65.535, 1.5);
    // Chroma balance leaves greys alone.
    p = params(3);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 1.0f;
    flatCurve(*p, 2, 1.0f);
    out = mptest::runKernel(MP_calcPixelBalanceChroma, src, 4, 1, *p, 7);
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(out[k], src[k], 1) << k;
    EXPECT_LT(out[9], 65535); // pure red is pulled towards neutral
    // HueExpose at the defaults multiplies by L / (L + 0.001).
    p = params(6);
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = 0.5f;
    out = mptest::runKernel(MP_calcPixelHueExpose, src, 4, 1, *p, 7);
    const double L = 30000.0 / 65535.0;
    EXPECT_NEAR(out[6], (int)(30000.0 * L / (L + 0.001)), 1);
}

TEST_F(Saturation, HueShiftTurnsAPureRedIntoGreen)
{
    const Pic src = {65535, 0, 0, 0, 0, 65535};
    auto p = params(6);
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = 0.5f;
    p->p[0][0] = 300.0f / 360.0f; // red range +120 degrees
    const Pic out = mptest::runKernel(MP_calcPixelHueShift, src, 2, 1, *p, 7);
    EXPECT_LE(out[0], 1);
    EXPECT_GE(out[1], 65534);
    EXPECT_LE(out[2], 1);
    // blue (240 degrees, its own range at 0) is left as it was
    EXPECT_LE(out[3], 1);
    EXPECT_GE(out[5], 65534);
}

TEST_F(Saturation, AdjustHSLChangesOnlyColoursNearThePick)
{
    // The picked red and a blue far from it.
    const Pic src = {60000, 6000, 3000, 3000, 6000, 60000};
    auto p = params(5);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.0f; // saturation -1 where selected
    p->p[2][0] = 0.5f;
    p->p[3][0] = 1.0f; // sharp
    p->p[4][2] = 60000.0f / 65535.0f;
    p->p[4][3] = 6000.0f / 65535.0f;
    p->p[4][4] = 3000.0f / 65535.0f;
    const Pic out = mptest::runKernel(MP_calcPixelAdjustHSL, src, 2, 1, *p, 7);
    // q = 1 at the pick: S2 = S - 2 S = clamped to 0.001: grey at its value.
    EXPECT_NEAR(out[0], 60000, 1);
    EXPECT_NEAR(out[1], 60000, 70);
    EXPECT_NEAR(out[2], 60000, 70);
    for (int k = 3; k < 6; ++k)
        EXPECT_NEAR(out[k], src[k], 1);
}

} // namespace
