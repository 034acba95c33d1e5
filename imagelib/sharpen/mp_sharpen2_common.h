#pragma once
/*
 * Small per-pixel helpers shared by the window kernels of this folder
 * (enhancers, oil paint, tilt-shift, focus, bokeh, gradient and contour
 * kernels). Everything here is inline and stateless, so tasks may use it.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "sharpen/mp_sharpen.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace mp2 {

/* Weight w (a fraction, 0..1) as a 14-bit integer; the weights come in with
 * the parameter block, so a value outside 0..1 is limited. */
inline unsigned lumWeight14(float w) { return (unsigned)MP_ParamInt(w * 16384.0f, 0, 16384); }

/* 14-bit luminance of one RGB48 pixel, limited to 16 bits. */
inline unsigned lum14(const uint16_t *px, unsigned wr, unsigned wg, unsigned wb)
{
    const unsigned v = (wr * px[0] + wg * px[1] + wb * px[2]) >> 14;
    return v < 65535u ? v : 65535u;
}



inline MP_float3 pixel01(const uint16_t *p)
{
    return MP_float3{(float)p[0] * kInv65535, (float)p[1] * kInv65535, (float)p[2] * kInv65535};
}

inline void put01(uint16_t *d, MP_float3 c)
{
    d[0] = mp_store01(c.x);
    d[1] = mp_store01(c.y);
    d[2] = mp_store01(c.z);
}

/* The frame of a full task over its rows y_start..y_end of W pixels: each
 * source pixel as a 0..1 colour s0; where the selective geometry's opacity is
 * not above 0 the pixel is stored unchanged, elsewhere effect(x, y, s0) is
 * laid over s0 with the layer mode at `opacity` and mixed back by the
 * geometry's opacity. The effect is a template argument, so it is inlined
 * into the pixel loop. */
template <class Effect>
inline void fullTaskRows(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W, int layerType,
                         float opacity, Effect &&effect)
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
            MP_float3 out = mp_layer_method_opacity(layerType, s0, effect(x, y, s0), opacity);
            if (o < 1.0f)
                out = mp_geometry_blend(s0, out, o);
            put01(drow + 3 * x, out);
        }
    }
}

/* A finite value, or `fallback` for NaN and infinities (damaged presets). */
inline float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

/* The blend opacity p[row][1] * 0.01 (a non-finite value counts as 100 %). */
inline float layerOpacity(const MP_Params *p, int row) { return finiteOr(p->p[row][1], 100.0f) * 0.01f; }
inline int layerType(const MP_Params *p, int row) { return MP_ParamInt(p->p[row][0], -1, 1 << 20); }

/* Row half-width of the kernel window at row offset dy, limited to 0..lim
 * (lx comes with the parameter block and the window tables hold only
 * offsets up to the radius of this call). */
inline int rowHalfWidth(const MP_Params *p, int dy, int lim)
{
    if (dy < -MP_MAX_KERNEL_HEIGHT || dy > MP_MAX_KERNEL_HEIGHT)
        return 0;
    int w = p->lx[MP_MAX_KERNEL_HEIGHT + dy];
    if (w < 0)
        w = 0;
    return w < lim ? w : lim;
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

/* Spatial window weights: localexp rows dy = first..last (inclusive),
 * columns -R..R, the exponential table at min(65535, (dx^2 + dy^2) * w). */
inline void fillWindowRows(int first, int last, int R, float w)
{
    if (R > MP_MAX_KERNEL_HEIGHT)
        R = MP_MAX_KERNEL_HEIGHT;
    for (int dy = first; dy <= last; ++dy) {
        if (dy < -R || dy > R)
            continue;
        float *row = localexp + (size_t)(dy + 500) * MP_LOCALEXP_SIZE + 500;
        for (int dx = -R; dx <= R; ++dx) {
            const float d = (float)(dx * dx + dy * dy) * w;
            const int i = d < 65535.0f ? (d > 0.0f ? (int)d : 0) : 65535;
            row[dx] = MP_exp_table[i];
        }
    }
}

/* Column wrap table for panorama windows: entry M + c (c = -M .. W-1+M)
 * holds c taken modulo W. Returns null when the memory is missing. */
inline int *makeWrapTable(int W, int M)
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

} // namespace mp2
