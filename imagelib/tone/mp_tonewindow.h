#pragma once
/*
 * The window walk shared by the tone kernels that look at a neighbourhood
 * (local contrast and its mask form, local contour, veiling glare, light
 * tuner, black and white): row half-widths from the caller's superquadric
 * window, the column wrap of panorama mode, the walk itself and the small
 * per-pixel helpers of the float domain. Everything here is inline and
 * stateless apart from the window record the driver fills before a pass.
 */
#include "MP_calc.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace mptw {


/* A finite value, or `fallback` for NaN and infinities (damaged presets). */
inline float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

/* 14-bit fixed-point luminance weight, limited to 0..16384 (the weights come
 * with the parameter block). */
inline unsigned weight14(float w) { return (unsigned)MP_ParamInt(w * 16384.0f, 0, 16384); }

inline unsigned lum14(const uint16_t *px, unsigned wr, unsigned wg, unsigned wb)
{
    const unsigned v = (wr * px[0] + wg * px[1] + wb * px[2]) >> 14;
    return v < 65535u ? v : 65535u;
}

/* Luminance from a colour-map weight triple (32767 = 1.0), limited to 16 bits. */
inline unsigned lumMap(const uint16_t *px, const short *m)
{
    const long long v = ((long long)m[0] * px[0] + (long long)m[1] * px[1] + (long long)m[2] * px[2]) >> 15;
    return v < 0 ? 0u : (v > 65535 ? 65535u : (unsigned)v);
}

inline uint16_t store01(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65535.0f);
}

inline MP_float3 pixel01(const uint16_t *p)
{
    return MP_float3{(float)p[0] * kInv65535, (float)p[1] * kInv65535, (float)p[2] * kInv65535};
}

inline void put01(uint16_t *d, MP_float3 c)
{
    d[0] = store01(c.x);
    d[1] = store01(c.y);
    d[2] = store01(c.z);
}

inline float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

/* The blend row of a kernel: type (integer part) and opacity (percent x 0.01,
 * a non-finite value counts as 100 %). */
inline int layerType(const MP_Params *p, int row) { return MP_ParamInt(p->p[row][0], -1, 1 << 20); }
inline float layerOpacity(const MP_Params *p, int row) { return finiteOr(p->p[row][1], 100.0f) * 0.01f; }

/* The frame of a full task over rows y_start..y_end: s0 is the source pixel
 * in the float domain; where the geometry's opacity is not above 0 the pixel
 * is written from s0; elsewhere effect(x, y, s0) is laid over s0 with the
 * blend mode and mixed back by the geometry's opacity. */
template <class Effect>
inline void fullTaskRows(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W, int type, float opacity,
                         Effect &&effect)
{
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = src + (size_t)y * W * 3;
        uint16_t *drow = dst + (size_t)y * W * 3;
        for (int x = 0; x < W; ++x) {
            const MP_float3 s0 = pixel01(srow + 3 * x);
            float o = 1.0f;
            if (geometry) {
                o = mp_geometry_opacity(x, y, params);
                if (!(o > 0.0f)) {
                    put01(drow + 3 * x, s0);
                    continue;
                }
            }
            MP_float3 out = mp_layer_method_opacity(type, s0, effect(x, y, s0), opacity);
            if (o < 1.0f)
                out = mp_geometry_blend(s0, out, o);
            put01(drow + 3 * x, out);
        }
    }
}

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

} // namespace mptw

/* ---- the kernels of this header's sources and their internal entries ---- */
extern "C" {
int MP_calcPixelLocalContrast(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                              MP_Params *params);
int MP_calcPixelMaskLocalContrast(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                  MP_Params *params);
int MP_calcPixelLocalContour(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                             MP_Params *params);
int MP_calcPixelVeilingGlare(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                             MP_Params *params);
int MP_calcPixelLightTuner(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                           MP_Params *params);
int MP_calcPixelGreyscale(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                          MP_Params *params);
int MP_calcPixelBlackWhite(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                           MP_Params *params);

/* The kernel strength S of the local contrast from its "Stärke" slider. */
float MP_toneLocalContrastStrength(float slider);
/* The local contrast's tables, window, geometry and main pass (rows 2, 3, 4
 * of params) over a given luminance plane and detail mask. */
void MP_toneLocalContrastPass(int sizex, int sizey, const uint16_t *src, uint16_t *dst, uint16_t *lum,
                              uint16_t *mask, float strength, MP_Params *params);
}
