// Small generated pictures and setting guards shared by the statistics tests.
#pragma once
#include "MP_calc.h"
#include "mp_test_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace statsfix {

using Pic = std::vector<unsigned short>;

inline Pic constant(int W, int H, unsigned short r, unsigned short g, unsigned short b)
{
    Pic p((size_t)W * H * 3);
    for (size_t i = 0; i < (size_t)W * H; ++i) {
        p[3 * i] = r;
        p[3 * i + 1] = g;
        p[3 * i + 2] = b;
    }
    return p;
}

// Grey picture whose value at (x, y) is f(x, y).
template <class F>
Pic grey(int W, int H, F f)
{
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const unsigned short v = (unsigned short)f(x, y);
            unsigned short *q = &p[((size_t)y * W + x) * 3];
            q[0] = q[1] = q[2] = v;
        }
    return p;
}

// The gamma and saturation estimates written out in double precision: their
// weighted sums over every 2nd pixel of every 2nd row.
struct GammaSaturation {
    double gamma, saturation;
};
inline GammaSaturation gammaSaturationReference(const Pic &pic, int W, int H, double exponent)
{
    double gv = 0, gw = 0, sv = 0, sw = 0;
    for (int y = 0; y < H; y += 2)
        for (int x = 0; x < W; x += 2) {
            const unsigned short *px = &pic[((size_t)y * W + x) * 3];
            for (int c = 0; c < 3; ++c) {
                const double d = std::fabs(px[c] - 32768.0) / 32768.0, w = 1.0 - std::pow(d, 8.0);
                gv += px[c] * w;
                gw += w;
            }
            const int M = std::max(std::max(px[0], px[1]), px[2]), m = std::min(std::min(px[0], px[1]), px[2]);
            const double sigma = (double)(M - m) / std::max(1, M), u = std::pow(sigma, exponent);
            sv += sigma * u;
            sw += u;
        }
    return {gv / 65535.0 / gw, sv / sw};
}

// Fixed-seed generator: uniform 32-bit values and standard normal samples.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed) {}
    uint32_t next()
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return (uint32_t)(s >> 33);
    }
    double uniform() { return (next() + 0.5) / 2147483648.0; }
    double normal()
    {
        const double u1 = uniform(), u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
};

using mptest::ThreadCount;

using Rgb = std::array<float, 3>;

// The luminance weights for the guard's lifetime; the previous ones come back.
struct LumWeights : mptest::ScopedSetting<Rgb> {
    LumWeights(float nr, float ng, float nb)
        : mptest::ScopedSetting<Rgb>(
              [] {
                  Rgb w{};
                  MP_UI_GetLuminanzConvRGB(&w[0], &w[1], &w[2]);
                  return w;
              },
              [](const Rgb &w) { MP_UI_SetLuminanzConvRGB(w[0], w[1], w[2]); }, Rgb{nr, ng, nb})
    {
    }
};

} // namespace statsfix
