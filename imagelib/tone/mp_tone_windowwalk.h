#pragma once
/*
 * The window of the tone kernels that look at a pixel's neighbourhood (local
 * contrast and its mask form, local contour, veiling glare, light tuner,
 * black and white): row half-widths from the caller's superquadric window,
 * the column wrap of panorama mode and the column zones of the reduced split.
 * The walk itself and the spatial weights are the shared ones of
 * dispatch/mp_window.h. Everything here is inline and stateless apart from
 * the window record the driver fills before a pass.
 */
#include "tone/mp_tone.h"
#include "dispatch/mp_window.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace mptone {

/* The window of one call: radius, step, row half-widths (the caller's
 * superquadric window, limited to the table's 500 columns), the widest row,
 * and in panorama mode the column wrap table. */
struct Window {
    int W = 0, H = 0;
    int R = 1, s = 1;
    int M = 0; /* widest row half-width */
    int panorama = 0;
    int *wrap = nullptr; /* entry M + c: column c modulo W */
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
    w.wrap = MP_MakeWrapTable(w.W, w.M);
    return w.wrap != nullptr;
}

inline void freeWrap(Window &w)
{
    std::free(w.wrap);
    w.wrap = nullptr;
}

/* The window of a new run over a W x H picture: the old wrap table freed, the
 * panorama mode as the program has it now. */
inline void beginWindow(Window &w, int W, int H)
{
    freeWrap(w);
    w.W = W;
    w.H = H;
    w.panorama = MP_UI_GetPanoramaMode() != 0;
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

/* The reduced split over the task's rows of the window's picture (W pixels
 * a row): f(x, y, clip, source pixel, destination pixel) for every pixel,
 * zone by zone as splitRow cuts each row. */
template <class F>
inline void splitRows(const TaskFuncParams &tp, const Window &win, const uint16_t *src, uint16_t *dst, F &&f)
{
    const int W = win.W;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = src + (size_t)y * W * 3;
        uint16_t *drow = dst + (size_t)y * W * 3;
        splitRow(win, [&](int x0, int x1, bool clip) {
            for (int x = x0; x < x1; ++x)
                f(x, y, clip, srow + 3 * x, drow + 3 * x);
        });
    }
}

} // namespace mptone
