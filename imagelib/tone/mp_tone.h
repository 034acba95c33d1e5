#pragma once
/*
 * The tone family: the per-pixel helpers shared by the sources of this folder
 * (tone curves, black and white points, shadow and light balance, brightness /
 * contrast / gamma, vignette and centre light, brightness gradient, bleach
 * bypass, halftone, local contrast and its relatives, light tuner, greyscale
 * and black and white), the kernels of the folder that the public header does
 * not declare, and the few internal entries the tests reach directly. The
 * walk over a pixel's neighbourhood, used by the window kernels only, is in
 * mp_tone_windowwalk.h.
 *
 * Everything inline here is stateless, so tasks may use it freely.
 */
#include "MP_calc.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace mptone {

/* The float nearest to 1/65535, as every tone kernel scales a sample. */
constexpr float kInv = 0.000015259022f;
/* One unit of a colour-map weight (32767 = 1.0). */
constexpr float kMapUnit = 0.000030518509f;

/* A table index from a float: truncated, NaN and negatives give 0, values
 * past the table its last entry. Luminance weights and sliders come from
 * files, so a sum can lie outside the table. */
inline int idx(float v, int last = 65535)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= (float)last)
        return last;
    return (int)v;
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

/* Store of a value on the 0..65535 scale (truncated; NaN gives 0). */
inline uint16_t store65535(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 65535.0f)
        return 65535;
    return (uint16_t)(int)v;
}

inline MP_float3 pixel01(const uint16_t *p) { return MP_float3{(float)p[0] * kInv, (float)p[1] * kInv, (float)p[2] * kInv}; }

inline void put01(uint16_t *d, MP_float3 c)
{
    d[0] = store01(c.x);
    d[1] = store01(c.y);
    d[2] = store01(c.z);
}

/* A finite value, or `fallback` for NaN and infinities (damaged presets). */
inline float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

inline float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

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

/* A parameter-row float as a finite slider value (NaN and infinities: def). */
inline float slider(const MP_Params *p, int row, int i = 0, float def = 0.0f) { return finiteOr(p->p[row][i], def); }

/* The layer blend of a row: type (integer part) and opacity (percent x 0.01,
 * a non-finite value counts as 100 %). */
struct Blend {
    int type;
    float opacity;
};

inline Blend readBlend(const MP_Params *p, int row)
{
    return Blend{MP_ParamInt(p->p[row][0], -1, 1 << 20), finiteOr(p->p[row][1], 100.0f) * 0.01f};
}

/* The full task runs when a blend mode is chosen, the opacity is below 1 or
 * the selective geometry is active. */
inline bool useFull(const MP_Params *p, const Blend &b) { return b.type > 0 || b.opacity < 1.0f || p->geometry_needed > 0; }

/* The full task's frame over rows y_start..y_end: each source pixel as a 0..1
 * colour s0; where the geometry's opacity is not above 0 the pixel is stored
 * from s0, elsewhere effect(x, y, s0) is laid over s0 with the blend mode at
 * its opacity and mixed back by the geometry's opacity. */
template <class Effect>
inline void fullRows(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W, const Blend &blend,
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
            MP_float3 out = mp_layer_method_opacity(blend.type, s0, effect(x, y, s0), blend.opacity);
            if (o < 1.0f)
                out = mp_geometry_blend(s0, out, o);
            put01(drow + 3 * x, out);
        }
    }
}

/* A luminance-mask curve row (six interleaved points) as a table of 65536
 * entries, filled in table bands. */
void fillCurveTable(float *table, const MP_Params *p, int row);

} // namespace mptone

/* ---- kernels of this folder that the public header does not declare ---- */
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
}

/* ---- internal entries reached by the tests ---------------------------- */

/* The percentile search of the percentile black and white point: from the
 * running sum `cum` (65536 entries, cum[65535] = n, the pixel count), the
 * first index whose running sum reaches each threshold, times 1/65536.
 * Counts and thresholds are 64-bit integers, so every threshold is reached
 * for any picture size; a threshold share above 1 counts as 1. */
void MP_tonePercentileLevels(const int64_t *cum, int64_t n, float shadow, float mid, float light, float *lo,
                             float *md, float *hi);

/* The levels of the weighted black and white point from the channel-value
 * histogram (65536 counts, total = 3 x pixels) and the clip share e. A
 * histogram that holds one value only gives black = white = that value, so
 * the stretch leaves such a picture unchanged. */
void MP_toneWeighedLevels(const int64_t *hist, int64_t total, float e, float *black, float *white);

extern "C" {
/* The kernel strength S of the local contrast from its "Stärke" slider. */
float MP_toneLocalContrastStrength(float slider);
/* The local contrast's tables, window, geometry and main pass (rows 2, 3, 4
 * of params) over a given luminance plane and detail mask. */
void MP_toneLocalContrastPass(int sizex, int sizey, const uint16_t *src, uint16_t *dst, uint16_t *lum,
                              uint16_t *mask, float strength, MP_Params *params);
}
