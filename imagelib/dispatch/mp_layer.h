#pragma once
/*
 * The end of a full task: the layer blend of the effect over the base pixel,
 * then the geometry mix, and the blend pass of the kernels that filter the
 * whole picture first and blend it over the source afterwards.
 */
#include "MP_calc.h"
#include "core/mp_pixel.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_geometry.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

/* Layer mode and opacity of effect f over base c0, then the geometry
 * opacity o (1 leaves the layer result as it is). */
inline MP_float3 mp_layer_finish(int layertype, float layeropa, MP_float3 c0, MP_float3 f, float o)
{
    const MP_float3 l = mp_layer_method_opacity(layertype, c0, f, layeropa);
    return o < 1.0f ? mp_geometry_blend(c0, l, o) : l;
}

/* The task's rows of the blend pass: `processed` laid over `src` into `dst`
 * (all 16-bit RGB, W pixels a row) with the layer mode and the geometry; a
 * pixel the geometry leaves out is copied from the source (dst may be src). */
inline void mp_layer_pass_rows(const TaskFuncParams &tp, int W, const uint16_t *src, const uint16_t *processed,
                               uint16_t *dst, int layertype, float layeropa)
{
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t p = ((size_t)y * W + x) * 3;
            const uint16_t *s = src + p;
            uint16_t *d = dst + p;
            float o = 1.0f;
            if (geometry) {
                o = mp_geometry_opacity(x, y, params);
                if (!(o > 0.0f)) {
                    std::memmove(d, s, 3 * sizeof(uint16_t));
                    continue;
                }
            }
            mp_put01(d, mp_layer_finish(layertype, layeropa, mp_pixel01(s), mp_pixel01(processed + p), o));
        }
}
