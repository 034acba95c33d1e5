#pragma once
/*
 * The pixel loop of a full task, shared by every kernel family: each source
 * pixel as a 0..1 colour s0, the kernel's effect laid over s0 with the layer
 * mode at its opacity, then mixed back by the selective geometry's opacity.
 * Also the layer mode and opacity of a combo row, cleaned as file values.
 * Everything here is inline and stateless, so tasks may use it freely.
 */
#include "MP_calc.h"
#include "core/mp_pixel.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"

#include <cstddef>
#include <cstdint>

/* The layer mode of combo row `row` (integer part; a non-finite or negative
 * value counts as normal); row < 0: none. */
inline int MP_LayerType(const MP_Params *p, int row) { return row < 0 ? 0 : MP_ParamInt(p->p[row][0], -1, 1 << 20); }

/* The layer opacity of combo row `row` as a fraction 0..1 (see
 * MP_LayerOpacityFraction); row < 0: 1. */
inline float MP_LayerOpacity(const MP_Params *p, int row)
{
    return row < 0 ? 1.0f : MP_LayerOpacityFraction(p->p[row][1]);
}

/* The layer mode and opacity of combo row `row` into a task block's
 * layerType and layerOpacity members (or, where it has no layerOpacity, its
 * opacity member). */
template <class V>
inline auto mp_set_layer(V &v, const MP_Params *p, int row, int) -> decltype((void)v.layerOpacity)
{
    v.layerType = MP_LayerType(p, row);
    v.layerOpacity = MP_LayerOpacity(p, row);
}

template <class V>
inline auto mp_set_layer(V &v, const MP_Params *p, int row, long) -> decltype((void)v.opacity)
{
    v.layerType = MP_LayerType(p, row);
    v.opacity = MP_LayerOpacity(p, row);
}

template <class V>
inline void MP_SetLayer(V &v, const MP_Params *p, int row)
{
    mp_set_layer(v, p, row, 0);
}

/* The first members of a kernel's task-variable block: the picture's size, its
 * source and destination (MP_PictureVars), with the layer mode and opacity of
 * its combo row (MP_FrameVars). */
struct MP_PictureVars {
    int W, H;
    const uint16_t *src;
    uint16_t *dst;
};

struct MP_FrameVars : MP_PictureVars {
    int layerType;
    float layerOpacity;
};

/* The same with the luminance weights in 14-bit fixed point (mp_lum14). */
struct MP_FrameLumVars : MP_FrameVars {
    unsigned wr, wg, wb;
};

inline void MP_SetFrame(MP_FrameVars &v, int W, int H, const uint16_t *src, uint16_t *dst, const MP_Params *p,
                        int layerRow)
{
    v.W = W;
    v.H = H;
    v.src = src;
    v.dst = dst;
    MP_SetLayer(v, p, layerRow);
}

inline void MP_SetFrame(MP_FrameLumVars &v, int W, int H, const uint16_t *src, uint16_t *dst, const MP_Params *p,
                        int layerRow)
{
    MP_SetFrame(static_cast<MP_FrameVars &>(v), W, H, src, dst, p, layerRow);
    mp_set_lum_weights14(v, p);
}

/* What a full task stores where the geometry's opacity is not above 0:
 * RoundTrip stores the source through the 0..1 colour (mp_put01 of s0), as
 * most kernels do; KeepRaw copies the raw source pixel, so such a pixel keeps
 * its exact value (the round trip lowers 512 of the 65536 values by one). The
 * two give different pictures, so each kernel keeps the one it always had. */
enum class MP_Outside { RoundTrip, KeepRaw };

/* The full task over the rectangle [x0, x1) x [y0, y1) of a W pixels wide
 * picture: effect(x, y, s0, raw source pixel) is laid over s0 with layer mode
 * `layerType` at `opacity` and mixed back by the geometry's opacity. */
template <MP_Outside Outside, class Effect>
inline void MP_FullTaskRect(const MP_Params *params, const uint16_t *src, uint16_t *dst, int W, int x0, int x1, int y0,
                            int y1, int layerType, float opacity, Effect &&effect)
{
    const bool geometry = params->geometry_needed > 0;
    for (int y = y0; y < y1; ++y) {
        const uint16_t *srow = src + (size_t)y * W * 3;
        uint16_t *drow = dst + (size_t)y * W * 3;
        for (int x = x0; x < x1; ++x) {
            const uint16_t *sp = srow + 3 * x;
            uint16_t *dp = drow + 3 * x;
            float o = 1.0f;
            if (geometry) {
                o = mp_geometry_opacity(x, y, params);
                if (!(o > 0.0f)) {
                    if (Outside == MP_Outside::KeepRaw) {
                        const uint16_t r = sp[0], g = sp[1], b = sp[2];
                        dp[0] = r;
                        dp[1] = g;
                        dp[2] = b;
                    } else {
                        mp_put01(dp, mp_pixel01(sp));
                    }
                    continue;
                }
            }
            const MP_float3 s0 = mp_pixel01(sp);
            MP_float3 out = mp_layer_method_opacity(layerType, s0, effect(x, y, s0, sp), opacity);
            if (o < 1.0f)
                out = mp_geometry_blend(s0, out, o);
            mp_put01(dp, out);
        }
    }
}

/* The full task over rows tp.y_start..tp.y_end of W pixels with an effect
 * effect(x, y, s0); outside the geometry the pixel is stored from s0. */
template <class Effect>
inline void MP_FullTaskRows(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W, int layerType,
                            float opacity, Effect &&effect)
{
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, src, dst, W, 0, W, tp.y_start, tp.y_end, layerType, opacity,
        [&effect](int x, int y, MP_float3 s0, const uint16_t *) { return effect(x, y, s0); });
}

/* The pixel walk of a task over columns x0..x1 of its rows in a W pixels wide
 * 16-bit RGB picture: f(x, y, i, c, d, o) per pixel, with i = y * W + x, c and
 * d the source and destination pixels and o the geometry's opacity. Where
 * `geometry` is set, a pixel the geometry leaves out is copied and skipped. */
template <class F>
inline void MP_GeometryPixels(const TaskFuncParams &tp, int W, int x0, int x1, const uint16_t *src, uint16_t *dst,
                              bool geometry, F &&f)
{
    const MP_Params *params = tp.params;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (size_t)y * W + x;
            const uint16_t *c = src + i * 3;
            uint16_t *d = dst + i * 3;
            float o;
            if (mp_geometry_skip(geometry, x, y, params, c, d, &o))
                continue;
            f(x, y, i, c, d, o);
        }
}

/* The reduced task's loop with the pixel's place: f(x, y, source pixel,
 * destination pixel) per pixel. */
template <class F>
inline void MP_ReducedTaskPixels(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W, F &&f)
{
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = src + (size_t)y * W * 3;
        uint16_t *drow = dst + (size_t)y * W * 3;
        for (int x = 0; x < W; ++x)
            f(x, y, srow + 3 * x, drow + 3 * x);
    }
}

/* A reduced task that stores, with mp_put01, the 0..1 colour f(c) of every
 * pixel's 0..1 colour c. */
template <class F>
inline void MP_ReducedColourRows(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W, F &&f)
{
    MP_ReducedTaskPixels(tp, src, dst, W,
                         [&f](int, int, const uint16_t *s, uint16_t *d) { mp_put01(d, f(mp_pixel01(s))); });
}

/* The reduced task's loop: f(source pixel, destination pixel) per pixel. */
template <class F>
inline void MP_ReducedTaskRows(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W, F &&f)
{
    MP_ReducedTaskPixels(tp, src, dst, W, [&f](int, int, const uint16_t *s, uint16_t *d) { f(s, d); });
}
