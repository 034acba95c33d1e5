#pragma once
/*
 * Shared pieces of the colour kernels: the float luminance index and the
 * colour-temperature exponents. The per-pixel helpers are in core/mp_pixel.h,
 * the full-task loop in dispatch/mp_frame_rows.h.
 * Everything here is inline and stateless, so tasks may use it.
 */
#include "core/mp_pixel.h"
#include "MP_calc.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" {
/* The three channel exponents of the colour-temperature slider position p,
 * before they are balanced and limited to 0..4. */
void MP_colourTemperatureExponents(float p, float *er, float *eg, float *eb);
/* The Indian Summer colour map over a whole picture (calling thread). */
void MP_TaskMap_calcPixelStyleIndianSummer(int W, int H, const uint16_t *in, uint16_t *out, float a, float ds,
                                           float dv);
}

namespace mpcolour {

using ::kInv65535;

/* Float luminance of a 0..1 colour as a 16-bit table index. */
inline unsigned lumIndex(const MP_Params *p, MP_float3 c)
{
    const float l = p->lumr * c.x + p->lumg * c.y + p->lumb * c.z;
    return (unsigned)MP_ParamInt(65535.0f * l, -2147483647, 2147483647) & 0xFFFFu;
}

/* A 0..1 value as a 16-bit table index (int)(65535 v), limited to 0..65535
 * (not-a-number gives 0). */
inline unsigned tidx(float v) { return (unsigned)MP_ParamInt(65535.0f * v, 0, 65535); }

/* Slider position of row k as a finite 0..1 value (non-finite gives def). */
inline float slider01(const MP_Params *p, int k, float def = 0.5f)
{
    return mp_clampf(mp_finite_or(p->p[k][0], def), 0.0f, 1.0f);
}

/* Colour value p[row][i] as a finite 0..1 value. */
inline float colour01(const MP_Params *p, int row, int i, float def = 0.5f)
{
    return mp_clampf(mp_finite_or(p->p[row][i], def), 0.0f, 1.0f);
}

/* Exponent of the logarithmic power curve from a slider s (saturation
 * kernels): s' = s / 4 below the middle; P = 10 s' below 0.5, else
 * 10 (s' - 0.375). */
inline float intensityExponent(float s)
{
    const float t = s < 0.5f ? s * 0.25f : s;
    return t < 0.5f ? 10.0f * t : 10.0f * (t - 0.375f);
}

struct HSV {
    float h, s, v;
};

/* RGB to HSV in the hexcone model; chroma at least 0.001, hue in degrees
 * 0..360. V = 0 gives h = s = v = 0 (callers that need otherwise say so). */
inline HSV toHSV(float r, float g, float b)
{
    const float V = std::max(r, std::max(g, b));
    if (!(V > 0.0f) && !(V < 0.0f))
        return HSV{0.0f, 0.0f, 0.0f};
    float C = V - std::min(r, std::min(g, b));
    if (!(C > 0.0f))
        C = 0.001f;
    float h;
    if (r == V)
        h = (g - b) / C;
    else if (g == V)
        h = (b - r) / C + 2.0f;
    else
        h = (r - g) / C + 4.0f;
    float H = h * 60.0f;
    if (H < 0.0f)
        H += 360.0f;
    return HSV{H, C / V, V};
}

/* HSV (hue in degrees) back to RGB; a sector outside 0..5 gives `keep`. */
inline MP_float3 fromHSV(float H, float S, float V, MP_float3 keep)
{
    const float hh = H * 0.016666666f;
    const float fi = std::floor(hh);
    const float f = hh - fi;
    const float p = (1.0f - S) * V, q = (1.0f - S * f) * V, t = (1.0f - (1.0f - f) * S) * V;
    if (!(fi >= 0.0f && fi < 6.0f))
        return keep;
    switch ((int)fi) {
    case 0: return MP_float3{V, t, p};
    case 1: return MP_float3{q, V, p};
    case 2: return MP_float3{p, V, t};
    case 3: return MP_float3{p, q, V};
    case 4: return MP_float3{t, p, V};
    case 5: return MP_float3{V, p, q};
    }
    return keep;
}

/* The renormalised curve of three 0..1 values through MP_temp_table: each
 * value through the curve, scaled so the channel sum stays, capped at 1. */
inline MP_float3 renormCurve(MP_float3 y)
{
    const float tr = MP_temp_table[tidx(y.x)], tg = MP_temp_table[tidx(y.y)], tb = MP_temp_table[tidx(y.z)];
    const float ts = tr + tg + tb;
    const float k = ts > 0.0f ? (y.x + y.y + y.z) / ts : 1.0f;
    return MP_float3{std::min(1.0f, k * tr), std::min(1.0f, k * tg), std::min(1.0f, k * tb)};
}

} // namespace mpcolour

/* ---- table and row passes shared by the colour point kernels ---- */

/* Runs fill(from, to) over the 65536 table entries in MP_idealThreadCount
 * stripes and joins them. */
void MP_colourTablePass(void (*fill)(int from, int to, const void *ctx), const void *ctx);

/* Writes the masking curve of spline row `row` (six knots) into `table`. */
void MP_colourSplineTable(const MP_Params *params, int row, float *table);

/* Fills MP_temp_table with the logarithmic power curve
 * powf(logf(i/65535 + 1), P) x N, N = 1 / (ln 2)^P. */
void MP_colourLogPowerCurve(float P, float N);

/* The row pass of a point kernel: prepares the geometry of geoRow, picks the
 * full task when the layer mode of layerRow, its opacity or the geometry ask
 * for it, else the reduced one, and runs it in blocks with progress every
 * `cadence` blocks (0: one pass in thread stripes without progress). */
void MP_colourRowPass(MP_Params *params, int W, int H, int geoRow, int layerRow, MP_TaskFunc full, MP_TaskFunc reduced,
                      int cadence, void *vars);
