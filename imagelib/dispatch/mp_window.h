#pragma once
/*
 * The walk over a pixel's window, shared by the windowed kernels of every
 * family: the first stepped offset inside the picture, the column wrap table
 * of panorama mode, the walk itself and the spatial weights in localexp.
 * Everything here is inline and stateless.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_frame.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

/* First offset of -r, -r + s, -r + 2s, ... with pos + offset >= 0. */
inline int MP_FirstInside(int r, int s, int pos)
{
    int d = -r;
    if (pos + d < 0) {
        const int need = -(pos + d);
        d += ((need + s - 1) / s) * s;
    }
    return d;
}

/* Column wrap table for panorama windows: entry M + c (c = -M .. W-1+M)
 * holds c taken modulo W. Null when W <= 0, M < 0 or the memory is missing;
 * the caller frees it with std::free. */
inline int *MP_MakeWrapTable(int W, int M)
{
    if (W <= 0 || M < 0)
        return nullptr;
    const size_t n = (size_t)W + 2 * (size_t)M;
    int *t = (int *)std::malloc(n * sizeof(int));
    if (!t)
        return nullptr;
    for (size_t i = 0; i < n; ++i) {
        long c = ((long)i - M) % W;
        if (c < 0)
            c += W;
        t[i] = (int)c;
    }
    return t;
}

/* Column xx of a W pixels wide picture: wrapped around the width in panorama
 * mode, else -1 when it lies outside. */
inline int MP_WindowColumn(int xx, int W, bool pano)
{
    if (pano) {
        xx %= W;
        return xx < 0 ? xx + W : xx;
    }
    return xx < 0 || xx >= W ? -1 : xx;
}

/* Column xx of a W pixels wide picture for a window reaching at most one
 * width past either edge (xx within -W..2W-1): wrapped around the width in
 * panorama mode, else -1 when it lies outside. */
inline int MP_NearColumn(int xx, int W, bool pano)
{
    if (xx >= 0 && xx < W)
        return xx;
    if (!pano)
        return -1;
    return xx < 0 ? xx + W : xx - W;
}

/* Rows and columns of the 3x3 window of (x, y) in a W x H picture: rows
 * clamped to the picture, columns clamped or, in panorama mode, wrapped. */
inline void MP_Window3(int x, int y, int W, int H, bool pano, int xs[3], int ys[3])
{
    ys[0] = y > 0 ? y - 1 : 0;
    ys[1] = y;
    ys[2] = y + 1 < H ? y + 1 : H - 1;
    xs[1] = x;
    if (pano) {
        xs[0] = x > 0 ? x - 1 : W - 1;
        xs[2] = x + 1 < W ? x + 1 : 0;
    } else {
        xs[0] = x > 0 ? x - 1 : 0;
        xs[2] = x + 1 < W ? x + 1 : W - 1;
    }
}

/* The spatial weight of window offset (dx, dy) in localexp. */
inline float MP_Spatial(int dx, int dy) { return MP_SpatialRow(dy)[dx]; }

/* Calls f(dx, dy, pixelIndex) for every sample of the window of (x, y).
 * The view v has W, H, R (radius), s (step), panorama, wrap (entry M + c),
 * M and hw (row half-widths, index dy + MP_MAX_KERNEL_HEIGHT).
 * Rows: from -R raised on the step grid to the picture (panorama: from
 * max(-R, -y), off the grid), to min(R, H - 1 - y); never wrapped. Columns:
 * -hw..hw on the step grid, limited to the picture, or wrapped in panorama
 * mode. With clip false the caller guarantees every column lies inside, so
 * the plain index equals the wrapped one. */
template <class View, class F>
inline void MP_WindowWalk(const View &v, int x, int y, bool clip, F &&f)
{
    const int k = v.R, s = v.s;
    const int last = std::min(k, v.H - 1 - y);
    int dy = v.panorama ? std::max(-k, -y) : MP_FirstInside(k, s, y);
    for (; dy <= last; dy += s) {
        const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
        const size_t row = (size_t)(y + dy) * (size_t)v.W;
        if (clip && v.panorama) {
            const int *wr = v.wrap + v.M + x;
            for (int dx = -w; dx <= w; dx += s)
                f(dx, dy, row + (size_t)wr[dx]);
        } else if (clip) {
            const int e = std::min(w, v.W - 1 - x);
            for (int dx = MP_FirstInside(w, s, x); dx <= e; dx += s)
                f(dx, dy, row + (size_t)(x + dx));
        } else {
            for (int dx = -w; dx <= w; dx += s)
                f(dx, dy, row + (size_t)(x + dx));
        }
    }
}

/* Spatial window weights: localexp rows dy = first..last (inclusive) that lie
 * within -rowLim..rowLim, columns -C..C (both limits at most 500), each
 * MP_exp_table[min(65535, (int)((dx^2 + dy^2) * norm))]. */
inline void MP_FillWindowRows(int first, int last, int rowLim, int C, float norm)
{
    rowLim = std::min(rowLim, MP_MAX_KERNEL_HEIGHT);
    C = std::min(C, MP_MAX_KERNEL_HEIGHT);
    for (int dy = first; dy <= last; ++dy) {
        if (dy < -rowLim || dy > rowLim)
            continue;
        float *row = MP_SpatialRow(dy);
        for (int dx = -C; dx <= C; ++dx) {
            const float d = (float)(dx * dx + dy * dy) * norm;
            const int i = d < 65535.0f ? (d > 0.0f ? (int)d : 0) : 65535;
            row[dx] = MP_exp_table[i];
        }
    }
}
