// Median-threshold bitmaps and their box smoothing written plainly from their
// definitions, for the tests that check the library's bitmaps against them.
#pragma once
#include "MP_calc.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mptest {

// The luminance index of a pixel with the weights as 1/16384 steps.
inline int MtbIndex(const uint16_t *p, int kr, int kg, int kb)
{
    return std::min(16383, int((int64_t(kr) * p[0] + int64_t(kg) * p[1] + int64_t(kb) * p[2]) >> 16));
}

// A bitmap from the given quantiles (percent of the counted pixels): every
// pixel's level is the number of quantile boundaries at or below its index;
// a two-level bitmap uses the last boundary alone. `sampled` counts every
// (w / 400)-th column of every (h / 400)-th row. The fractions of the
// quantiles named by `report` go into f.
inline std::vector<unsigned char> ReferenceMtb(const std::vector<uint16_t> &pic, int w, int h, bool sampled,
                                               const std::vector<int> &percent, bool twoLevel, const int report[3],
                                               float f[3])
{
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    const int kr = int(wr * 16384.0f), kg = int(wg * 16384.0f), kb = int(wb * 16384.0f);
    const int sx = sampled ? std::max(1, w / 400) : 1, sy = sampled ? std::max(1, h / 400) : 1;
    std::vector<int64_t> hist(16384, 0);
    int64_t n = 0;
    for (int y = 0; y < h; y += sy)
        for (int x = 0; x < w; x += sx, ++n)
            ++hist[MtbIndex(&pic[(std::size_t(y) * w + x) * 3], kr, kg, kb)];
    std::vector<float> fraction;
    std::vector<int> boundary;
    for (int p : percent) {
        const int64_t q = n * p / 100;
        int bin = -1;
        int64_t s = 0;
        for (int b = 0; b < 16383 && bin < 0; ++b) {
            s += hist[b];
            if (s > q)
                bin = b;
        }
        const float fr = bin < 0 ? 1.0f : float(bin) * (1.0f / 16383.0f);
        fraction.push_back(fr);
        boundary.push_back(bin < 0 ? 16383 : int(fr * 16383.0f));
    }
    for (int i = 0; i < 3; ++i)
        f[i] = fraction[std::size_t(report[i])];
    std::vector<unsigned char> out(std::size_t(w) * h);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int l = MtbIndex(&pic[i * 3], kr, kg, kb);
        int level = 0;
        if (twoLevel)
            level = l >= boundary.back();
        else
            for (int t : boundary)
                level += l >= t;
        out[i] = (unsigned char)level;
    }
    return out;
}

// The 2n x 2n box mean: a row pass then a column pass, each the truncated
// (sum x k) >> 20 with k = 2^20 / 2n, positions clamped to the edges; n is
// limited to w - 1. The window sums come from running totals over the
// clamped row, so large windows stay cheap.
inline std::vector<unsigned char> ReferenceSmooth(const std::vector<unsigned char> &in, int w, int h, int n)
{
    n = std::min(n, w - 1);
    if (n <= 0)
        return in;
    const uint32_t k = (1u << 20) / uint32_t(2 * n);
    auto pass = [&](const std::vector<unsigned char> &src, std::vector<unsigned char> &dst, int len, int lines,
                    auto at) {
        std::vector<uint32_t> total(std::size_t(len) + 2 * n + 1);
        for (int line = 0; line < lines; ++line) {
            // total[j] = sum of the clamped positions -n+1 .. j-n.
            total[0] = 0;
            for (int j = 0; j < len + 2 * n; ++j)
                total[std::size_t(j) + 1] = total[std::size_t(j)] + src[at(line, std::clamp(j - n + 1, 0, len - 1))];
            for (int x = 0; x < len; ++x)
                dst[at(line, x)] = (unsigned char)(((total[std::size_t(x) + 2 * n] - total[std::size_t(x)]) * k) >> 20);
        }
    };
    std::vector<unsigned char> tmp(in.size()), out(in.size());
    pass(in, tmp, w, h, [w](int y, int x) { return std::size_t(y) * w + x; });
    pass(tmp, out, h, w, [w](int x, int y) { return std::size_t(y) * w + x; });
    return out;
}

// The share of equal bytes: every position, or every fourth column of every
// fourth row over the positions actually compared.
inline float ReferenceCongruence(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b, int w, int h,
                                 bool sampled)
{
    const int step = sampled ? 4 : 1;
    int64_t equal = 0, count = 0;
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step, ++count)
            equal += a[std::size_t(y) * w + x] == b[std::size_t(y) * w + x];
    return float(equal) / float(count);
}

} // namespace mptest
