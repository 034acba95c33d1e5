#pragma once
/*
 * Shared pieces of the colour kernels: the float round trip of a channel, the
 * 14-bit luminance, the full-task pixel loop with layer blend and selective
 * geometry, and the clean-up of parameter values that come from files.
 * Everything here is inline and stateless, so tasks may use it.
 */
#include "core/mp_pixel.h"
#include "MP_calc.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" {
/* The three channel exponents of the colour-temperature slider position p,
 * before they are balanced and limited to 0..4. */
void MP_colourTemperatureExponents(float p, float *er, float *eg, float *eb);
}

namespace mpcolour {

using ::kInv65535;

/* A finite value, or `fallback` for NaN and infinities (damaged presets). */
inline float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

/* A value limited to lo..hi; NaN gives lo. */
inline float clampf(float v, float lo, float hi)
{
    if (!(v >= lo))
        return lo;
    return v > hi ? hi : v;
}

/* The blend mode and opacity of a combo row (a non-finite opacity counts as
 * 100 %, a non-finite or negative mode as normal). */
inline int layerType(const MP_Params *p, int row) { return row < 0 ? 0 : MP_ParamInt(p->p[row][0], -1, 1 << 20); }
inline float layerOpacity(const MP_Params *p, int row)
{
    return row < 0 ? 1.0f : finiteOr(p->p[row][1], 100.0f) * 0.01f;
}

/* 14-bit luminance weight, truncated, limited to 0..16384. */
inline int lumWeight14(float w) { return MP_ParamInt(w * 16384.0f, 0, 16384); }

/* 14-bit fixed-point luminance of a raw pixel, limited to 16 bits. */
inline unsigned lum14(const uint16_t *px, int wr, int wg, int wb)
{
    const unsigned v = ((unsigned)wr * px[0] + (unsigned)wg * px[1] + (unsigned)wb * px[2]) >> 14;
    return v < 65535u ? v : 65535u;
}

/* Float luminance of a 0..1 colour as a 16-bit table index. */
inline unsigned lumIndex(const MP_Params *p, MP_float3 c)
{
    const float l = p->lumr * c.x + p->lumg * c.y + p->lumb * c.z;
    return (unsigned)MP_ParamInt(65535.0f * l, -2147483647, 2147483647) & 0xFFFFu;
}

/* Store of a 0..1 fraction: below 0 (and NaN) gives 0, above 1 gives 65535. */
inline uint16_t store01(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65535.0f);
}

/* Store of a value on the raw 0..65535 scale (truncated; NaN gives 0). */
inline uint16_t storeRaw(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 65535.0f)
        return 65535;
    return (uint16_t)(int)v;
}

inline MP_float3 pixel01(const uint16_t *p)
{
    return MP_float3{(float)p[0] * kInv65535, (float)p[1] * kInv65535, (float)p[2] * kInv65535};
}

/* The full task over rows tp.y_start..tp.y_end of W pixels: each source pixel
 * s0 (0..1) gets effect(x, y, s0, raw source pixel), laid over s0 with the layer mode at
 * `opacity` (clamped to 0..1) and mixed back by the geometry's opacity.
 * A pixel outside every geometry shape keeps its raw source value exactly;
 * the float round trip would lower 512 of the 65536 values by one. */
template <class Effect>
inline void fullRows(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W, int layerType,
                     float opacity, Effect &&effect)
{
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = src + (size_t)y * W * 3;
        uint16_t *drow = dst + (size_t)y * W * 3;
        for (int x = 0; x < W; ++x) {
            const uint16_t *sp = srow + 3 * x;
            uint16_t *dp = drow + 3 * x;
            float o = 1.0f;
            if (geometry) {
                o = mp_geometry_opacity(x, y, params);
                if (!(o > 0.0f)) {
                    const uint16_t r = sp[0], g = sp[1], b = sp[2];
                    dp[0] = r;
                    dp[1] = g;
                    dp[2] = b;
                    continue;
                }
            }
            const MP_float3 s0 = pixel01(sp);
            MP_float3 out = mp_layer_method_opacity(layerType, s0, effect(x, y, s0, sp), opacity);
            if (o < 1.0f)
                out = mp_geometry_blend(s0, out, o);
            dp[0] = store01(out.x);
            dp[1] = store01(out.y);
            dp[2] = store01(out.z);
        }
    }
}

/* The reduced task's loop: f(source pixel, destination pixel) per pixel. */
template <class F>
inline void reducedRows(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W, F &&f)
{
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = src + (size_t)y * W * 3;
        uint16_t *drow = dst + (size_t)y * W * 3;
        for (int x = 0; x < W; ++x)
            f(srow + 3 * x, drow + 3 * x);
    }
}

} // namespace mpcolour
