// Plain references for the drawing and relief painters: the luminance
// plane and the window walk written out as slow, obvious loops.
#pragma once
#include "artwork_fixture.h"

#include <algorithm>
#include <vector>

namespace painttest {

using arttest::Pic;

/* Half widths of an uneven window: h(dy) = K - |dy| / 2, at least 1. */
inline void fillHalfWidths(MP_Params &p, int K, int extra = 0)
{
    for (int dy = -500; dy <= 500; ++dy) {
        const int a = std::abs(dy);
        p.lx[500 + dy] = a <= K ? (short)std::max(1, K - a / 2 + extra) : 0;
    }
}

inline std::vector<int> lumPlane(const Pic &s, const MP_Params &p)
{
    const unsigned r = (unsigned)(int)(16384.0f * p.lumr), g = (unsigned)(int)(16384.0f * p.lumg),
                   b = (unsigned)(int)(16384.0f * p.lumb);
    std::vector<int> l(s.size() / 3);
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = (int)std::min<unsigned long long>(65535ull, ((unsigned long long)s[3 * i] * r +
                                                            (unsigned long long)s[3 * i + 1] * g +
                                                            (unsigned long long)s[3 * i + 2] * b) >>
                                                               14);
    return l;
}

/* f(dx, dy, pixel index) over the window of (x, y): rows from max(-K, -y)
 * in steps of `step`, columns from -h (cut at the left edge: -x) in steps
 * of `step`; in panorama mode columns wrap modulo W. row(dy, n) after each
 * row. */
template <class F, class R>
void walk(const MP_Params &p, int W, int H, int K, int step, bool pano, int x, int y, F &&f, R &&row)
{
    for (int dy = std::max(-K, -y); dy <= std::min(K, H - 1 - y); dy += step) {
        const int h = p.lx[500 + dy];
        int n = 0;
        const int first = pano ? -h : std::max(-h, -x), last = pano ? h : std::min(h, W - 1 - x);
        for (int dx = first; dx <= last; dx += step, ++n) {
            const int c = ((x + dx) % W + W) % W;
            f(dx, dy, (size_t)(y + dy) * W + c);
        }
        row(dy, n);
    }
}

inline uint16_t store01(float v) { return v > 1.0f ? 65535 : (v > 0.0f ? (uint16_t)(int)(v * 65535.0f) : 0); }

} // namespace painttest
