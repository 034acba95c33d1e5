#pragma once
/*
 * The walk over a pixel's neighbourhood shared by the tone kernels that look
 * at one (local contrast and its mask form, local contour, veiling glare,
 * light tuner, black and white): row half-widths from the caller's
 * superquadric window, the column wrap of panorama mode, the walk itself, the
 * column zones of the reduced split and the spatial weights. Everything here
 * is inline and stateless apart from the window record the driver fills
 * before a pass.
 */
#include "tone/mp_tone.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace mptone {

/* First offset of -r, -r + s, -r + 2s, ... with pos + offset >= 0. */
inline int firstInside(int r, int s, int pos)
{
    int d = -r;
    if (pos + d < 0) {
        const int need = -(pos + d);
        d += ((need + s - 1) / s) * s;
    }
    return d;
}

/* The window of one call: radius, step, row half-widths (the caller's
 * superquadric window, limited to the table's 500 columns), the widest row,
 * and in panorama mode the column wrap table. */
struct Window {
    int W = 0, H = 0;
    int R = 1, s = 1;
    int M = 0;               /* widest row half-width */
    int panorama = 0;
    int *wrap = nullptr;     /* entry M + c: column c modulo W */
    int hw[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};
};

/* Fills the half-widths of rows -R..R from params->lx (0..500) and M. */
inline void setRows(Window &w, const MP_Params *params)
{
    w.M = 0;
    for (int dy = -MP_MAX_KERNEL_HEIGHT; dy <= MP_MAX_KERNEL_HEIGHT; ++dy) {
        int h = 0;
        if (dy >= -w.R && dy <= w.R) {
            h = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
            h = std::max(0, std::min(h, MP_MAX_KERNEL_HEIGHT));
        }
        w.hw[dy + MP_MAX_KERNEL_HEIGHT] = h;
        w.M = std::max(w.M, h);
    }
}

/* The wrap table for panorama mode; false when the memory is missing. */
inline bool makeWrap(Window &w)
{
    std::free(w.wrap);
    w.wrap = nullptr;
    if (!w.panorama)
        return true;
    const size_t n = (size_t)w.W + 2 * (size_t)w.M;
    w.wrap = (int *)std::malloc(n * sizeof(int));
    if (!w.wrap)
        return false;
    for (size_t i = 0; i < n; ++i) {
        long c = ((long)i - w.M) % w.W;
        if (c < 0)
            c += w.W;
        w.wrap[i] = (int)c;
    }
    return true;
}

inline void freeWrap(Window &w)
{
    std::free(w.wrap);
    w.wrap = nullptr;
}

inline float spatial(int dx, int dy) { return localexp[(size_t)(dy + 500) * MP_LOCALEXP_SIZE + (dx + 500)]; }

/* Calls f(dx, dy, pixelIndex) for every sample of the window of (x, y).
 * Rows: from -R raised on the step grid to the picture (panorama: from
 * max(-R, -y), off the grid), to min(R, H - 1 - y); never wrapped. Columns:
 * -hw..hw on the step grid, limited to the picture, or wrapped in panorama
 * mode. With clip false the caller guarantees every column lies inside. */
template <class F>
inline void walk(const Window &v, int x, int y, bool clip, F &&f)
{
    const int k = v.R, s = v.s;
    const int last = std::min(k, v.H - 1 - y);
    int dy = v.panorama ? std::max(-k, -y) : firstInside(k, s, y);
    for (; dy <= last; dy += s) {
        const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
        const size_t row = (size_t)(y + dy) * (size_t)v.W;
        if (clip && v.panorama) {
            const int *wr = v.wrap + v.M + x;
            for (int dx = -w; dx <= w; dx += s)
                f(dx, dy, row + (size_t)wr[dx]);
        } else if (clip) {
            const int e = std::min(w, v.W - 1 - x);
            for (int dx = firstInside(w, s, x); dx <= e; dx += s)
                f(dx, dy, row + (size_t)(x + dx));
        } else {
            for (int dx = -w; dx <= w; dx += s)
                f(dx, dy, row + (size_t)(x + dx));
        }
    }
}

/* The columns of a row cut for the reduced split: zone(x0, x1, clip) is
 * called for the left border, the interior (no edge tests) and the right
 * border. */
template <class Z>
inline void splitRow(const Window &v, Z &&zone)
{
    const int n = std::min(v.M, v.W);
    const int m = std::max(n, v.W - 1 - v.M);
    zone(0, n, true);
    zone(n, m, false);
    zone(m, v.W, true);
}

/* localexp rows first..last (inclusive), columns -C..C (C = max(R, M), at
 * most 500): MP_exp_table[min(65535, (int)((dx^2 + dy^2) * norm))]. */
inline void fillWindowRows(int first, int last, int C, float norm)
{
    C = std::min(C, MP_MAX_KERNEL_HEIGHT);
    for (int dy = first; dy <= last; ++dy) {
        if (dy < -MP_MAX_KERNEL_HEIGHT || dy > MP_MAX_KERNEL_HEIGHT)
            continue;
        float *row = localexp + (size_t)(dy + 500) * MP_LOCALEXP_SIZE + 500;
        for (int dx = -C; dx <= C; ++dx) {
            const float d = (float)(dx * dx + dy * dy) * norm;
            const int i = d < 65535.0f ? (d > 0.0f ? (int)d : 0) : 65535;
            row[dx] = MP_exp_table[i];
        }
    }
}

} // namespace mptone
