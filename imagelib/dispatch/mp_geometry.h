#pragma once
/*
 * Selective geometry: up to 32 soft-edged shapes per geometry row restrict a
 * kernel's effect. MP_calcPrepareGeometry turns the row into the tables below;
 * full tasks then read the opacity of every pixel through the inline
 * mp_geometry_opacity and mix with mp_geometry_blend (the plain C forms are in
 * MP_calc.h).
 *
 * Fixed point: a distance d (0..1) raised to the set's shape exponent is
 * stored as (int)(d^shape * 2^28); MP_GEO_OUTSIDE marks a column or row
 * outside the set's extent.
 */
#include "MP_calc.h"

#include <stdint.h>
#include <string.h>

#define MP_GEO_ONE 268435456     /* 2^28: distance 1 */
#define MP_GEO_OUTSIDE 536870912 /* 2^29: outside the set's extent */
#define MP_GEO_FALLOFF_ENTRIES 16384

#ifdef __cplusplus
extern "C" {
#endif

/* Per set: 2*capacity ints, x term of column x at 2x, y term of row y at 2y+1. */
extern int *MP_geo_table[MP_MAX_GEOMETRYSETS];
extern int MP_geo_size[MP_MAX_GEOMETRYSETS];
/* Falloff of each set over the fixed-point distance >> 14. */
extern float MP_geo_exponent2[MP_MAX_GEOMETRYSETS][MP_GEO_FALLOFF_ENTRIES];
/* Falloff exponent, shape exponent and intensity each falloff was built from. */
extern float MP_geo_exponent2_par[MP_MAX_GEOMETRYSETS][3];
/* Per row: the additive / subtractive sets whose vertical extent holds it. */
extern unsigned char *MP_geo_lineaddidx;
extern unsigned char *MP_geo_linesubidx;
extern int *MP_geo_lineaddam;
extern int *MP_geo_linesubam;
extern int MP_geo_lineaddsize;

#ifdef __cplusplus
}

static inline float mp_geometry_list_max(const unsigned char *list, int count, int x, int y)
{
    float m = -1.0f;
    for (int k = 0; k < count; ++k) {
        const int s = list[k];
        const int *t = MP_geo_table[s];
        int d = t[2 * x];
        if (d <= MP_GEO_ONE - 1) {
            d += t[2 * y + 1];
            if (d <= MP_GEO_ONE - 1) {
                const float v = MP_geo_exponent2[s][d >> 14];
                if (v > m)
                    m = v;
            }
        }
    }
    return m;
}

/* Opacity 0..1 of pixel (x, y) of the last prepared geometry. */
static inline float mp_geometry_opacity(int x, int y, const MP_Params *params)
{
    float a = mp_geometry_list_max(MP_geo_lineaddidx + (size_t)y * MP_MAX_GEOMETRYSETS, MP_geo_lineaddam[y], x, y);
    const float b =
        mp_geometry_list_max(MP_geo_linesubidx + (size_t)y * MP_MAX_GEOMETRYSETS, MP_geo_linesubam[y], x, y);
    if (a < 0.0f)
        a = params->geometry_addam > 0 ? 0.0f : 1.0f;
    const float o = b >= 0.0f ? a - b : a;
    if (o < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return o < 1.0f ? o : 1.0f;
}

static inline MP_float3 mp_geometry_blend(MP_float3 c0, MP_float3 ce, float opacity)
{
    const float io = 1.0f - opacity;
    return MP_float3{c0.x * io + ce.x * opacity, c0.y * io + ce.y * opacity, c0.z * io + ce.z * opacity};
}
/* The geometry opacity of pixel (x, y) into *o (1 when the task has no
 * geometry). A pixel the geometry leaves out is copied from src to dst (one
 * 16-bit RGB pixel, the two may be one) and the answer is 1: the caller
 * skips it. */
static inline int mp_geometry_skip(int geometry, int x, int y, const MP_Params *params, const uint16_t *src,
                                   uint16_t *dst, float *o)
{
    *o = 1.0f;
    if (!geometry)
        return 0;
    *o = mp_geometry_opacity(x, y, params);
    if (*o > 0.0f)
        return 0;
    memmove(dst, src, 3 * sizeof(uint16_t));
    return 1;
}

#endif
