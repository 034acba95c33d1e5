// The per-pixel exposure-weight operators written plainly from their
// formulas in double precision, for the tests that check the operators and
// their pinned bytes. The store rule is the windowed operators' one.
#pragma once
#include "hdrwindowed_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace hdrref {

// Per-pixel references, value v before storing, of pixel (R, G, B).
inline double fastRef(const std::string &op, int R, int G, int B, double d, double g, double W, double b)
{
    const int l16383 = (int)(0.299f * 16383.0f) * R + (int)(0.587f * 16383.0f) * G + (int)(0.114f * 16383.0f) * B;
    const double x = (double)(l16383 >> 14) / 65535.0;
    const int m = std::max(R, std::max(G, B));
    if (op == "FastHDRentropy") {
        const double xg = std::pow(x, g);
        return (1 - std::fabs(d - xg)) * g * W * std::fabs(1 - xg);
    }
    if (op == "FastHDRmaxentropy") {
        const double xg = std::pow((0.999 * m + 0.001) / 65535.0, g);
        const double e = -xg * std::log2(xg);
        return (1 - std::fabs(d - e)) * e * W;
    }
    if (op == "FastHDRabsdist" || op == "FastHDRrgbabsdist") {
        const double xx = op == "FastHDRabsdist" ? x : m / 65535.0;
        const double s = d * 0.5 + 1;
        return (1 - std::fabs(d - xx)) * W * (std::fabs(s - xx) * g / s);
    }
    if (op == "FastHDRdistance") {
        const double l = std::pow(x, g);
        const double c = std::pow(std::log2(2 - 2 * std::fabs(0.5 - l)), b);
        return (1 - std::fabs(d - c)) * c * W;
    }
    if (op == "FastHDRrgrbgb") {
        const int c = (std::abs(R - B) * (int)(0.587f * 16384.0f) + std::abs(R - G) * (int)(0.114f * 16384.0f) +
                       std::abs(G - B) * (int)(0.299f * 16384.0f)) >>
                      14;
        const int l =
            ((int)(0.299f * 16384.0f) * R + (int)(0.587f * 16384.0f) * G + (int)(0.114f * 16384.0f) * B) >> 14;
        return std::pow(c / 65535.0, b) * (1 - std::fabs(d - std::pow(l / 65535.0, g))) * W;
    }
    return -1;
}

inline const char *const kFast[] = {"FastHDRentropy",    "FastHDRmaxentropy", "FastHDRabsdist",
                                    "FastHDRrgbabsdist", "FastHDRdistance",   "FastHDRrgrbgb"};

} // namespace hdrref
