#pragma once
/*
 * The small per-pixel helpers every kernel family uses: the 1/65535 scale,
 * the clamped 16-bit stores and the clamps. One definition each, so a store
 * rounds and saturates the same way in every kernel.
 */
#include "MP_calc.h"

#include <stddef.h>
#include <stdint.h>

/* 1/65535 as a float (the same value as 1.5259022e-05f). */
constexpr float kInv65535 = 1.0f / 65535.0f;

/* A value on the 0..65535 scale stored as 16 bits, truncated; below 0 and
 * not-a-number give 0, above 65535 gives 65535. */
inline uint16_t mp_store16(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v > 65535.0f)
        return 65535;
    return (uint16_t)(int)v;
}

/* A 0..1 fraction stored as 16 bits, (int)(v x 65535); below 0 and
 * not-a-number give 0, above 1 gives 65535. */
inline uint16_t mp_store01(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v > 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65535.0f);
}

/* A value on the 0..65535 scale as an index into a 65536-entry table,
 * truncated; below 0 and not-a-number give 0, above 65535 gives 65535. */
inline int mp_index16(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : (int)v;
}

/* Clamped to 0..1; not-a-number gives 0. */
inline float mp_clamp01(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

/* Clamped to lo..hi; not-a-number gives lo. */
inline float mp_clampf(float v, float lo, float hi)
{
    if (!(v >= lo))
        return lo;
    return v > hi ? hi : v;
}

/* Clamped to lo..hi (lo <= hi). */
inline int mp_clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

/* A float as a finite value (non-finite gives fallback). */
inline float mp_finite_or(float v, float fallback) { return (v - v == 0.0f) ? v : fallback; }

/* A 16-bit RGB pixel as a 0..1 colour (each channel x kInv65535). */
inline MP_float3 mp_pixel01(const uint16_t *p)
{
    return MP_float3{(float)p[0] * kInv65535, (float)p[1] * kInv65535, (float)p[2] * kInv65535};
}

/* A 0..1 colour stored into a 16-bit RGB pixel with mp_store01. */
inline void mp_put01(uint16_t *d, MP_float3 c)
{
    d[0] = mp_store01(c.x);
    d[1] = mp_store01(c.y);
    d[2] = mp_store01(c.z);
}

/* 14-bit fixed-point luminance weight of a 0..1 fraction, truncated and
 * limited to 0..16384 (the weights come with the parameter block). */
inline unsigned mp_lum_weight14(float w)
{
    const float v = w * 16384.0f;
    if (!(v >= 0.0f))
        return 0;
    if (v >= 16384.0f)
        return 16384;
    return (unsigned)(int)v;
}

/* The three luminance weights of the parameters into v.wr, v.wg, v.wb (any
 * block with those members), as mp_lum_weight14 makes them. */
template <class V>
inline void mp_set_lum_weights14(V &v, const MP_Params *p)
{
    v.wr = mp_lum_weight14(p->lumr);
    v.wg = mp_lum_weight14(p->lumg);
    v.wb = mp_lum_weight14(p->lumb);
}

/* 14-bit fixed-point luminance of a 16-bit RGB pixel, limited to 16 bits. */
inline unsigned mp_lum14(const uint16_t *px, unsigned wr, unsigned wg, unsigned wb)
{
    const unsigned v = (wr * px[0] + wg * px[1] + wb * px[2]) >> 14;
    return v < 65535u ? v : 65535u;
}

/* The plane of mp_lum14 luminances of a 16-bit RGB picture W pixels wide,
 * for the task's rows. */
inline void mp_lum14_rows(const TaskFuncParams &tp, int W, const uint16_t *src, uint16_t *plane, unsigned wr,
                          unsigned wg, unsigned wb)
{
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = src + (size_t)y * W * 3;
        uint16_t *o = plane + (size_t)y * W;
        for (int x = 0; x < W; ++x, s += 3)
            o[x] = (uint16_t)mp_lum14(s, wr, wg, wb);
    }
}

/* mp_lum14_rows for any task block with the picture v.src (v.W pixels
 * wide), v.plane and the weights v.wr, v.wg, v.wb. */
template <class V>
inline void mp_lum14_plane_rows(const TaskFuncParams &tp, const V &v)
{
    mp_lum14_rows(tp, v.W, v.src, v.plane, v.wr, v.wg, v.wb);
}

/* The 16-bit luminance plane of a 16-bit RGB picture W pixels wide, for the
 * task's rows: weights x 16384 truncated, the sum shifted by 14 and limited
 * to 0..65535. */
inline void mp_lum_plane_rows(const TaskFuncParams &tp, int W, const uint16_t *src, uint16_t *plane)
{
    const int LR = (int)(tp.params->lumr * 16384.0f), LG = (int)(tp.params->lumg * 16384.0f),
              LB = (int)(tp.params->lumb * 16384.0f);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const uint16_t *c = src + i * 3;
            const int L = (LR * c[0] + LG * c[1] + LB * c[2]) >> 14;
            plane[i] = (uint16_t)(L < 0 ? 0 : (L > 65535 ? 65535 : L));
        }
}
