// Three focus-stacking weight operators (lin, lum, mse) written plainly
// from their formulas, for the tests that check the operators and their
// pinned bytes.
#pragma once
#include "MP_calc.h"
#include "merge/mp_focusstack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace focusref {

// Computes the expected 16-bit weight map of one of three operators for a three-channel picture.
// Each output pixel sums a measure over a window whose row widths come from the parameter record,
// turns it into one strength, applies a gain and a threshold and stores the result. The caller
// must have filled the lx table for the same radius beforehand.
enum class Member { Lin, Lum, Mse };

// lin, lum and mse straight from their formulas: a slow loop over the
// clipped window.
inline std::vector<uint16_t> reference(Member m, const std::vector<uint16_t> &pic, int W, int H, const MP_Params &p)
{
    const bool lin = m == Member::Lin;
    const int R = std::max(1, (int)(p.p[0][0] * 50.0f));
    const float factor = lin ? 0.13f : (m == Member::Lum ? 0.29f : 0.05f);
    const float exponent = lin ? 0.0f : (m == Member::Lum ? 0.01f : 0.45f);
    const float T = CalcThresholdByResolution(W, H, p.p[3][0] * factor, exponent, p.p[0][0]);
    const float g = std::pow(p.p[2][0] * 2.0f, 3.0f);
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    // Coordinates are clamped for the neighbours read in A, so a neighbour beyond the border is
    // the pixel itself and adds 0. The window loops skip outside pixels instead, and nw counts
    // only those inside.
    auto at = [&](int x, int y) {
        x = std::min(W - 1, std::max(0, x));
        y = std::min(H - 1, std::max(0, y));
        return &pic[((size_t)y * W + x) * 3];
    };
    auto L = [&](int x, int y) {
        const uint16_t *c = at(x, y);
        return (wr * c[0] + wg * c[1] + wb * c[2]) >> 14;
    };
    auto A = [&](int x, int y) {
        double s = 0;
        const int n[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (auto &d : n)
            for (int c = 0; c < 3; ++c) {
                const double e = (double)at(x + d[0], y + d[1])[c] - at(x, y)[c];
                s += e * e;
            }
        return s;
    };
    std::vector<uint16_t> out((size_t)W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double sum = 0;
            int nw = 0;
            for (int dy = -R; dy <= R; ++dy) {
                if (y + dy < 0 || y + dy >= H)
                    continue;
                const int hw = p.lx[500 + dy];
                for (int dx = -hw; dx <= hw; ++dx) {
                    if (x + dx < 0 || x + dx >= W)
                        continue;
                    if (m == Member::Mse)
                        sum += A(x + dx, y + dy);
                    else if (m == Member::Lum)
                        sum += std::abs(L(x, y) - L(x + dx, y + dy));
                    else
                        sum += L(x + dx, y + dy);
                    ++nw;
                }
            }
            // lin is the distance of the pixel from the window mean, and lum the mean distance.
            // mse divides after the root, so 100 pixels of equal A give a tenth of what one gives.
            const double S = lin                ? std::fabs((double)L(x, y) * nw - sum) / 65535.0 / nw
                             : m == Member::Lum ? sum / 65535.0 / nw
                                                : std::sqrt(sum / 65535.0 / 65535.0) / nw;
            const double v = S * g - T;
            // The stored range is 1 to 65535 and 0 does not occur; v = 0.5 gives 32768.
            out[(size_t)y * W + x] = v < 0 ? 1 : (v > 1 ? 65535 : (uint16_t)(int)(v * 65534 + 1));
        }
    return out;
}

} // namespace focusref
