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

/* ---- six hue ranges turned ---- */

// Six slider positions for the ranges red .. violet.
std::unique_ptr<MP_Params> hueShiftParams(const std::array<float, 6> &pos)
{
    auto p = params(6);
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = pos[k];
    return p;
}

const std::array<float, 6> kHueDefaults = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};

// Every grey level 0..65535 once, as a 256 x 256 picture.
Pic everyGrey()
{
    Pic g((size_t)65536 * 3);
    for (size_t i = 0; i < 65536; ++i)
        g[i * 3] = g[i * 3 + 1] = g[i * 3 + 2] = (uint16_t)i;
    return g;
}

// A grey has no hue: no range turns it, at the defaults or with any range
// turned, black and white included. The hexcone arithmetic alone would give
// a grey x the hue of red and, after squaring, the saturation 0.001 / x^2:
// fully saturated red below x = 0.0316 (grey 1000 would become about
// (991, 0, 0)), and a tint on every grey once a range is turned.
TEST_F(Saturation, HueShiftLeavesEveryGreyLevelAsItIs)
{
    const Pic grey = everyGrey();
    struct Case {
        const char *what;
        std::array<float, 6> pos;
    } cases[] = {
        {"six defaults", kHueDefaults},
        {"Blau 0.6", {0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.5f}},
        {"Rot 0.9", {0.9f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {"Rot 0.1", {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {"all turned", {0.0f, 0.2f, 0.35f, 0.65f, 0.8f, 1.0f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto p = hueShiftParams(c.pos);
        const Pic out = mptest::runKernel(MP_calcPixelHueShift, grey, 256, 256, *p, 7);
        size_t changed = 0;
        for (size_t i = 0; i < grey.size(); ++i)
            changed += out[i] != grey[i];
        EXPECT_EQ(changed, 0u);
        // In place as the pipeline runs it.
        Pic inPlace = grey;
        MP_Params q = *p;
        ASSERT_EQ(MP_calcPixelHueShift(256, 256, inPlace.data(), inPlace.data(), 6, 6, &q), 0);
        EXPECT_EQ(inPlace, grey);
    }
    // Through the full task (half opacity, a soft selection) a grey keeps
    // three equal channels within the frame's one unit of rounding.
    auto p = hueShiftParams({0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.5f});
    p->p[6][1] = 50.0f;
    softRectangle(*p, 7);
    const Pic out = mptest::runKernel(MP_calcPixelHueShift, grey, 256, 256, *p, 7);
    size_t tinted = 0, off = 0;
    for (size_t i = 0; i < grey.size(); i += 3) {
        tinted += out[i] != out[i + 1] || out[i + 1] != out[i + 2];
        off += std::abs((int)out[i] - (int)grey[i]) > 1;
    }
    EXPECT_EQ(tinted, 0u);
    EXPECT_EQ(off, 0u);
}

// The reduced task of HueShift on a coloured pixel, written from the
// formulas in single precision: squared channels, hexcone, the range weight
// at index 65535 - 2184.5 |centre - H| (red and yellow linear), the
// saturation weight S^0.1 from its table (S at least 0.001, index 65), the
// inverse hexcone, the square root from its table, and the store
// (int)((65535 - 65535 W) x + 65535 W root).
struct HueShiftReference {
    std::vector<float> p01, p06, p08, root;
    float shift[6];
    explicit HueShiftReference(const std::array<float, 6> &pos) : p01(65536), p06(65536), p08(65536), root(65536)
    {
        for (int i = 0; i < 65536; ++i) {
            const float v = (float)i / 65535.0f;
            p01[i] = std::pow(v, 0.1f);
            p06[i] = std::pow(v, 0.6f);
            p08[i] = std::pow(v, 0.8f);
            root[i] = std::sqrt(v);
        }
        for (int k = 0; k < 6; ++k)
            shift[k] = 360.0f * pos[k] - 180.0f;
    }
    static int index(float v) { return v <= 0.0f ? 0 : (v >= 1.0f ? 65535 : (int)(65535.0f * v)); }
    std::array<int, 3> operator()(const uint16_t *px) const
    {
        float x[3], y[3];
        for (int c = 0; c < 3; ++c) {
            x[c] = (float)px[c] * 1.5259022e-05f;
            y[c] = x[c] * x[c];
        }
        const float V = std::max(y[0], std::max(y[1], y[2]));
        float H = 0.0f, S = 0.0f, H2, w;
        if (V == 0.0f) {
            H2 = shift[0];
            w = 1.0f;
        } else {
            float C = V - std::min(y[0], std::min(y[1], y[2]));
            if (C <= 0.0f)
                C = 0.001f;
            S = C / V;
            const float h =
                y[0] == V ? (y[1] - y[2]) / C : (y[1] == V ? (y[2] - y[0]) / C + 2.0f : (y[0] - y[1]) / C + 4.0f);
            H = 60.0f * h;
            if (H < 0.0f)
                H += 360.0f;
            int k;
            float centre;
            if (H >= 330.0f || H < 30.0f) {
                k = 0;
                centre = H >= 330.0f ? 360.0f : 0.0f;
            } else {
                k = (int)((H - 30.0f) / 60.0f) + 1;
                centre = 60.0f * (float)k;
            }
            const float d = std::fabs(centre - H);
            const int ti = std::max(0, std::min(65535, (int)(65535.0f - 2184.5f * d)));
            switch (k) {
            case 0:
            case 1: w = 1.0f - d * 0.033333335f; break;
            case 2: w = p08[ti]; break;
            case 4: w = root[ti]; break;
            default: w = p06[ti]; break;
            }
            H2 = H + shift[k];
        }
        if (H2 < 0.0f)
            H2 += 360.0f;
        else if (H2 >= 360.0f)
            H2 -= 360.0f;
        int si;
        if (S > 1.0f) {
            S = 1.0f;
            si = 65535;
        } else if (S < 0.001f) {
            S = 0.001f;
            si = 65;
        } else {
            si = (int)(65535.0f * S);
        }
        const float W = w * p01[si];
        const float hh = H2 * 0.016666666f, fi = std::floor(hh), f = hh - fi;
        const float pp = (1.0f - S) * V, q = (1.0f - S * f) * V, t = (1.0f - (1.0f - f) * S) * V;
        const float n[6][3] = {{V, t, pp}, {q, V, pp}, {pp, V, t}, {pp, q, V}, {t, pp, V}, {V, pp, q}};
        const int sector = (int)fi;
        std::array<int, 3> out;
        for (int c = 0; c < 3; ++c) {
            const float nc = sector >= 0 && sector < 6 ? n[sector][c] : y[c];
            const float r = root[index(nc)];
            const float v = (65535.0f - 65535.0f * W) * x[c] + 65535.0f * W * r;
            out[c] = v <= 0.0f ? 0 : (v >= 65535.0f ? 65535 : (int)v);
        }
        return out;
    }
};

// Coloured pixels keep the arithmetic of the six ranges: fully saturated
// colours all round the hue circle (every range border among them),
// near-greys whose one channel differs by one or two units, and a busy
// picture, at the defaults and with ranges turned both ways.
TEST_F(Saturation, HueShiftColoursFollowTheRangeFormulas)
{
    Pic src;
    auto put = [&src](int r, int g, int b) {
        src.push_back((uint16_t)r);
        src.push_back((uint16_t)g);
        src.push_back((uint16_t)b);
    };
    for (int v = 0; v < 65536; v += 16) { // the six edges of the hue hexagon
        put(65535, v, 0);
        put(65535 - v, 65535, 0);
        put(0, 65535, v);
        put(0, 65535 - v, 65535);
        put(v, 0, 65535);
        put(65535, 0, 65535 - v);
    }
    for (int v = 0; v < 65534; v += 97) { // near-greys, saturation down to 1/65535
        put(v + 1, v, v);
        put(v, v + 2, v);
        put(v, v, v + 1);
        put(v + 1, v + 1, v);
    }
    const Pic busy = mptest::randomPic(64, 64, 134);
    src.insert(src.end(), busy.begin(), busy.end());
    while (src.size() % (3 * 64))
        put(65535, 0, 0);
    const int W = 64, H = (int)(src.size() / 3 / W);
    const std::array<float, 6> settings[] = {
        kHueDefaults,
        {0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.5f},
        {0.0f, 0.2f, 0.35f, 0.65f, 0.8f, 1.0f},
        {1.0f, 0.9f, 0.1f, 0.3f, 0.45f, 0.7f},
    };
    for (const auto &pos : settings) {
        SCOPED_TRACE(::testing::Message() << "red slider " << pos[0] << ", blue slider " << pos[4]);
        auto p = hueShiftParams(pos);
        const Pic out = mptest::runKernel(MP_calcPixelHueShift, src, W, H, *p, 7);
        const HueShiftReference ref(pos);
        int worst = 0;
        size_t worstAt = 0, moved = 0;
        for (size_t i = 0; i < src.size(); i += 3) {
            const std::array<int, 3> e = ref(&src[i]);
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs((int)out[i + c] - e[c]);
                if (d > worst) {
                    worst = d;
                    worstAt = i / 3;
                }
                moved += std::abs((int)out[i + c] - (int)src[i + c]) > 64;
            }
        }
        EXPECT_LE(worst, 0) << "pixel " << worstAt << " (" << src[worstAt * 3] << ", " << src[worstAt * 3 + 1] << ", "
                            << src[worstAt * 3 + 2] << ")";
        if (pos != kHueDefaults) {
            EXPECT_GT(moved, 1000u) << "the turned ranges move coloured pixels";
        }
    }
}

TEST_F(Saturation, BalanceChromaLeavesEveryGreyLevelAsItIs)
{
    const Pic grey = everyGrey();
    struct Case {
        const char *what;
        float strength, iterations, curve;
    } cases[] = {
        {"defaults", 0.5f, 0.49f, 1.0f},
        {"strongest, 20 iterations", 1.0f, 1.0f, 1.0f},
        {"strength 0, one iteration", 0.0f, 0.0f, 1.0f},
        {"half the mask", 0.8f, 0.3f, 0.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto p = params(3);
        p->p[0][0] = c.strength;
        p->p[1][0] = c.iterations;
        flatCurve(*p, 2, c.curve);
        const Pic out = mptest::runKernel(MP_calcPixelBalanceChroma, grey, 256, 256, *p, 7);
        size_t changed = 0;
        for (size_t i = 0; i < grey.size(); ++i)
            changed += out[i] != grey[i];
        EXPECT_EQ(changed, 0u);
    }
    // A colour next to a grey is still pulled toward neutral.
    const Pic colour = {50000, 20000, 20000, 20000, 20000, 20000};
    auto p = params(3);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 1.0f;
    flatCurve(*p, 2, 1.0f);
    const Pic out = mptest::runKernel(MP_calcPixelBalanceChroma, colour, 2, 1, *p, 7);
    EXPECT_LT(out[0] - out[1], 30000);
    EXPECT_EQ(out[3], 20000);
    EXPECT_EQ(out[5], 20000);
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
