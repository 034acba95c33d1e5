// The edge, colour and artwork enhancers against a plain per-pixel loop
// written from their formulas, in double precision:
// - the 14-bit fixed-point luminance plane;
// - the window of radius R cut off at the picture's edges (loop step 1);
// - the spatial weight e^(-d²/(2R²)) (edge and colour enhancer) or a flat
//   window (artwork enhancer);
// - the mirrored difference tables: a difference n = neighbour - centre
//   reads entry 65536 + n, and entry 65536 + i holds the value of i while
//   entry 65535 - i holds the value of i on the other side, so a negative
//   difference n is taken as |n| - 1;
// - the bilateral weight 1 / (i / 65535 + 0.001), and the signed square root
//   (edge enhancer) or signed power (the other two) of i / 65535, negative
//   where the neighbour is the brighter;
// - the per-kernel gains on the 0..1 colour, the opacity mix and the
//   truncating 16-bit store.
//
// The kernels use float sums and table lookups (the exponential by a
// truncated index, the hue weight's power by a 16-bit index), the reference
// neither; so the comparison allows one step of 65535 where the store
// truncates on the other side of a value, and two for the colour enhancer,
// whose hue weight is read from a table at 16-bit resolution.
#include "sharpen2_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

using namespace sharpen2test;

namespace {

enum class Which { Edge, Colour, Artwork };

// A picture of soft stripes and blocks of one hue at varying brightness with
// a little noise per channel, and some pixels of a far hue: the colour
// enhancer sees pixels near and far from its target, and every window holds
// real edges.
Pic huePicture(int W, int H, const double hue[3], unsigned seed)
{
    Pic p((size_t)W * H * 3);
    unsigned state = seed * 2654435761u + 1u;
    auto noise = [&] {
        state = state * 1664525u + 1013904223u;
        return (double)(state >> 8) / (double)(1u << 24) - 0.5; // -0.5 .. 0.5
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double b =
                0.25 + 0.3 * std::sin(0.9 * x + 0.4 * y) * std::cos(0.5 * y) + 0.25 * (((x / 3 + y / 2) % 2));
            const bool far = (x * 7 + y * 3) % 11 == 0;
            for (int c = 0; c < 3; ++c) {
                const double h = far ? (c == 2 ? 0.9 : 0.2) : hue[c];
                const double v = b * h * (1.0 + 0.08 * noise());
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)std::lround(std::min(1.0, std::max(0.0, v)) * 65535.0);
            }
        }
    return p;
}

struct Settings {
    Which kernel;
    int R;
    double macro;   // "Makrodetail" (edge, colour) or "Detail" (artwork)
    double micro;   // "Mikrodetail" (edge, colour)
    double curve;   // the flat "Maskierung" curve's height (edge)
    double hue[3];  // "Farbton" (colour)
    double opacity; // 0..1
};

// The table index i of a difference n = neighbour - centre and whether it
// is on the side where the neighbour is at least as bright.
int tableIndex(int n, bool &brighter)
{
    brighter = n >= 0;
    return brighter ? n : -n - 1;
}

double reciprocal(int n)
{
    bool brighter;
    const int i = tableIndex(n, brighter);
    return 1.0 / ((double)i / 65535.0 + 0.001);
}

// sign(centre - neighbour) x |difference|^power, on the table's indices.
double signedPower(int n, double power)
{
    bool brighter;
    const int i = tableIndex(n, brighter);
    const double v = std::pow((double)i / 65535.0, power);
    return brighter ? -v : v;
}

uint16_t store(double v)
{
    if (!(v > 0.0))
        return 0;
    if (v > 1.0)
        return 65535;
    return (uint16_t)(int)(v * 65535.0);
}

// The expected picture, and the same where a rounding the float sums may
// take either way went the other way (the artwork enhancer's mean).
std::pair<Pic, Pic> reference(int W, int H, const Pic &src, const Settings &s)
{
    // The luminance plane: 14-bit weights, truncated.
    const unsigned wr = (unsigned)(0.299f * 16384.0f), wg = (unsigned)(0.587f * 16384.0f),
                   wb = (unsigned)(0.114f * 16384.0f);
    std::vector<int> L((size_t)W * H);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = (int)std::min(65535u, (wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14);

    const int R = s.R;
    auto spatial = [&](int dx, int dy) {
        return s.kernel == Which::Artwork ? 1.0 : std::exp(-(double)(dx * dx + dy * dy) / (2.0 * R * R));
    };
    // Calls f(weight, neighbour luminance) for the window of (x, y).
    auto window = [&](int x, int y, auto &&f) {
        for (int dy = std::max(-R, -y); dy <= std::min(R, H - 1 - y); ++dy)
            for (int dx = std::max(-R, -x); dx <= std::min(R, W - 1 - x); ++dx)
                f(spatial(dx, dy), L[(size_t)(y + dy) * W + x + dx]);
    };

    double hue[3] = {0, 0, 0};
    if (s.kernel == Which::Colour) {
        double l = 0.0;
        for (int c = 0; c < 3; ++c)
            l += (s.hue[c] + 0.001) * (s.hue[c] + 0.001);
        for (int c = 0; c < 3; ++c)
            hue[c] = (s.hue[c] + 0.001) / std::sqrt(l);
    }

    std::pair<Pic, Pic> out(Pic(src.size()), Pic(src.size()));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const int L0 = L[i];
            double c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = src[3 * i + k] / 65535.0;
            const double len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            double gain = 1.0, altGain = 1.0;
            if (s.kernel == Which::Edge) {
                // Detail: the bilateral mean of the signed square roots.
                double S = 0.0, T = 0.0;
                window(x, y, [&](double sp, int L1) {
                    const double a = sp * reciprocal(L1 - L0);
                    S += a;
                    T += a * signedPower(L1 - L0, 0.5);
                });
                const double D = S > 0.0 ? T / S : 0.0;
                const double macroGain = 1.0 + 1.3 * D;
                const double microGain = 1.0 + 5.0 * D / (len + 0.001);
                const double J = 1.0 - s.macro + s.macro * ((1.0 - s.micro) * macroGain + s.micro * microGain);
                gain = 1.0 - s.curve + s.curve * J;
            } else if (s.kernel == Which::Colour) {
                // The hue weight of the colour's closeness to the target.
                double diff = 0.0;
                for (int k = 0; k < 3; ++k)
                    diff += std::fabs(hue[k] - c[k] / (len + 0.001));
                const double closeness = std::min(1.0, std::max(0.0, 1.0 - diff / 3.0));
                const double t = (std::pow(closeness, 24.0) - 0.1) / 0.9;
                if (t > 0.0) {
                    const double power = 1.0 - 0.5 * s.macro;
                    double S = 0.0, T = 0.0;
                    window(x, y, [&](double sp, int L1) {
                        const double a = sp * reciprocal(L1 - L0);
                        S += a;
                        T += a * signedPower(L1 - L0, power);
                    });
                    const double D = T / (0.0001 + S);
                    const double microGain = 1.0 + 5.0 * D / (len + 0.001);
                    gain = 1.0 - t + t * (s.micro * microGain + (1.0 - s.micro) * (1.0 + D));
                }
            } else {
                // The bilateral mean luminance, rounded, then the detail
                // against it.
                double S = 0.0, A = 0.0;
                window(x, y, [&](double sp, int L1) {
                    const double a = sp * reciprocal(L1 - L0);
                    S += a;
                    A += a * L1;
                });
                const double mean = S > 0.0 ? A / S : L0;
                const int Lref = std::min(65535, std::max(0, (int)(mean + 0.5)));
                // A mean within float error of a rounding boundary may round
                // either way in the kernel's float sums: both are right.
                const double frac = mean - std::floor(mean);
                const int Lalt = std::fabs(frac - 0.5) < 0.05 ? (frac < 0.5 ? Lref + 1 : Lref - 1) : Lref;
                const double power = 0.5 - 0.5 * s.macro + 0.001;
                auto gainAt = [&](int Lm) {
                    double S2 = 0.0, T = 0.0;
                    window(x, y, [&](double sp, int L1) {
                        const double a = sp * reciprocal(L1 - Lm);
                        S2 += a;
                        T += a * signedPower(L1 - Lm, power);
                    });
                    return 1.0 + (S2 > 0.0 ? T / S2 : 0.0);
                };
                gain = gainAt(Lref);
                altGain = Lalt == Lref ? gain : gainAt(std::min(65535, std::max(0, Lalt)));
            }
            for (int k = 0; k < 3; ++k) {
                auto finish = [&](double g) {
                    double v = c[k] * g;
                    if (s.opacity < 1.0)
                        v = std::min(1.0, std::max(0.0, v * s.opacity + c[k] * (1.0 - s.opacity)));
                    return store(v);
                };
                out.first[3 * i + k] = finish(gain);
                out.second[3 * i + k] = finish(s.kernel == Which::Artwork ? altGain : gain);
            }
        }
    return out;
}

std::unique_ptr<MP_Params> paramsOf(const Settings &s)
{
    const int layerRow = s.kernel == Which::Artwork ? 2 : 4;
    auto p = params(s.R, layerRow);
    p->p[0][0] = (float)s.R / 500.0f + 0.0005f;
    p->p[1][0] = (float)s.macro;
    if (s.kernel != Which::Artwork)
        p->p[2][0] = (float)s.micro;
    if (s.kernel == Which::Edge)
        setCurve(*p, 3, (float)s.curve);
    if (s.kernel == Which::Colour)
        for (int c = 0; c < 3; ++c)
            p->p[3][2 + c] = (float)s.hue[c];
    p->p[layerRow][1] = (float)(100.0 * s.opacity);
    return p;
}

Pic runKernel(int W, int H, const Pic &src, const Settings &s)
{
    const auto p = paramsOf(s);
    switch (s.kernel) {
    case Which::Edge:
        return run([](int w, int h, uint16_t *a, uint16_t *b,
                      MP_Params *q) { return MP_calcPixelEnhance(w, h, a, b, 6, 6, q); },
                   W, H, src, *p);
    case Which::Colour:
        return run([](int w, int h, uint16_t *a, uint16_t *b,
                      MP_Params *q) { return MP_calcPixelColorEnhance(w, h, a, b, 6, 6, q); },
                   W, H, src, *p);
    default:
        return run([](int w, int h, uint16_t *a, uint16_t *b,
                      MP_Params *q) { return MP_calcPixelArtworkEnhance(w, h, a, b, 6, 6, q); },
                   W, H, src, *p);
    }
}

const char *nameOf(Which k) { return k == Which::Edge ? "edge" : k == Which::Colour ? "colour" : "artwork"; }

struct EnhancerReference : Library {};

TEST_F(EnhancerReference, EveryPixelFollowsTheFormulas)
{
    const double orange[3] = {1.0, 0.6, 0.3};
    struct Case {
        Settings s;
        int W, H;
    } cases[] = {
        // Borders, the interior groups of eight and, at opacity below 100 %,
        // the full task.
        {{Which::Edge, 3, 0.6, 0.3, 0.7, {1, 1, 1}, 1.0}, 24, 13},
        {{Which::Edge, 3, 0.9, 0.8, 1.0, {1, 1, 1}, 0.5}, 24, 13},
        {{Which::Edge, 2, 0.4, 0.1, 0.4, {1, 1, 1}, 1.0}, 5, 4}, // a window wider than the picture
        {{Which::Edge, 6, 0.6, 0.1, 1.0, {1, 1, 1}, 1.0}, 9, 7},
        {{Which::Colour, 3, 0.5, 0.2, 0, {1.0, 0.6, 0.3}, 1.0}, 24, 13},
        {{Which::Colour, 3, 0.9, 0.7, 0, {1.0, 0.6, 0.3}, 0.4}, 24, 13},
        {{Which::Colour, 2, 0.3, 0.5, 0, {1.0, 0.6, 0.3}, 1.0}, 5, 4},
        {{Which::Artwork, 3, 0.5, 0, 0, {1, 1, 1}, 1.0}, 24, 13},
        {{Which::Artwork, 3, 0.2, 0, 0, {1, 1, 1}, 0.6}, 24, 13},
        {{Which::Artwork, 5, 0.8, 0, 0, {1, 1, 1}, 1.0}, 9, 7},
        // side zones of whole groups of eight, with rows whose windows stay
        // off the first and last row
        {{Which::Edge, 8, 0.6, 0.3, 0.7, {1, 1, 1}, 1.0}, 40, 24},
        {{Which::Colour, 8, 0.5, 0.2, 0, {1.0, 0.6, 0.3}, 1.0}, 40, 24},
        {{Which::Artwork, 8, 0.5, 0, 0, {1, 1, 1}, 1.0}, 40, 24},
    };
    for (const Case &c : cases) {
        const std::string what = std::string(nameOf(c.s.kernel)) + " R " + std::to_string(c.s.R) + " opacity " +
                                 std::to_string(c.s.opacity) + " " + std::to_string(c.W) + " x " + std::to_string(c.H);
        const Pic src = huePicture(c.W, c.H, orange, (unsigned)c.s.R * 31u + (unsigned)c.W);
        const Pic got = runKernel(c.W, c.H, src, c.s);
        const auto want = reference(c.W, c.H, src, c.s);
        // the colour enhancer divides its float sums by the colour's length,
        // so their rounding shows more, the more so the longer the window
        const int tolerance = c.s.kernel == Which::Colour ? (c.s.R > 4 ? 3 : 2) : 1;
        int worst = 0, changed = 0, wrong = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            const int d =
                std::min(std::abs((int)got[i] - (int)want.first[i]), std::abs((int)got[i] - (int)want.second[i]));
            worst = std::max(worst, d);
            changed += want.first[i] != src[i];
            if (d > tolerance && wrong++ == 0)
                ADD_FAILURE() << what << ": pixel " << i / 3 << " channel " << i % 3 << " is " << got[i]
                              << ", the formulas give " << want.first[i] << " (source " << src[i] << ")";
        }
        EXPECT_EQ(wrong, 0) << what;
        // The picture changes in earnest, so the comparison is not one of
        // near-copies of the source.
        EXPECT_GT(changed, (int)got.size() / 4) << what;
        EXPECT_LE(worst, tolerance) << what;
    }
}

} // namespace
