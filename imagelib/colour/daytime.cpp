/*
 * Time of day: the light of an hour. The picture's mean brightness is first
 * normalised through a power curve, then tinted toward the complement of the
 * light colour of that hour and raised to an exponent that follows the light
 * level, weighted over the luminance by the masking curve.
 *
 * The per-pixel work is integer table look-ups (16-bit values, 14- and 15-bit
 * fixed-point weights).
 */
#include "colour/mp_colour.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace mpcolour;

const float kLight[25] = {0,     0.08f, 0.15f, 0.3f,  0.55f, 0.7f, 0.8f,  0.86f, 0.92f, 0.95f, 0.98f, 1.01f, 1,
                          0.98f, 0.95f, 0.91f, 0.86f, 0.8f,  0.7f, 0.55f, 0.3f,  0.15f, 0.08f, 0,     0};
const float kTemp[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f, 0.38f, 0.43f, 0.42f, 0.41f, 0.38f, 0.36f, 0.3538f, 0.3538f,
                         0.36f, 0.38f, 0.41f, 0.43f, 0.45f, 0.35f, 0.31f, 0.28f, 0.26f, 0.25f, 0.25f, 0.25f};

struct DayVars : MP_FrameVars {
    float lightexp, meanexp;
    int fr, fg, fb; /* light colour factors, 14-bit fixed point */
    int lr, lg, lb; /* luminance weights, 14-bit fixed point */
    float knots[12];
};


void MP_TaskPre1_calcPixelDaytime(int from, int to, const void *ctx)
{
    const DayVars &V = *static_cast<const DayVars *>(ctx);
    const float k = 1.0f / 65535.0f;
    const float *n = V.knots;
    for (int i = from; i < to; ++i) {
        const float x = (float)i * k;
        MP_temp_table[i] = 65535.0f * powf(x, V.meanexp);
        MP_itemp2_table[i] = MP_ParamInt(65535.0f * powf(x, V.lightexp), 0, 65535);
        const float m = MP_cubicSpline(1, x, n[0], n[2], n[4], n[6], n[8], n[10], n[1], n[3], n[5], n[7], n[9], n[11]);
        MP_itemp_table[i] = MP_ParamInt(32767.0f * m, 0, 32767);
    }
}

inline int clamp16(int64_t v) { return v < 0 ? 0 : (v > 65535 ? 65535 : (int)v); }

/* The effect of one raw pixel, 16-bit values. */
inline void daytimePixel(const DayVars &V, const uint16_t *s, int out[3])
{
    const int Rm = MP_ParamInt(MP_temp_table[s[0]], 0, 65535);
    const int Gm = MP_ParamInt(MP_temp_table[s[1]], 0, 65535);
    const int Bm = MP_ParamInt(MP_temp_table[s[2]], 0, 65535);
    const int Rt = clamp16(((int64_t)V.fr * Rm) >> 14);
    const int Gt = clamp16(((int64_t)V.fg * Gm) >> 14);
    const int Bt = clamp16(((int64_t)V.fb * Bm) >> 14);
    const int64_t li = ((int64_t)V.lr * Rm + (int64_t)V.lg * Gm + (int64_t)V.lb * Bm) >> 14;
    const int w = MP_itemp_table[clamp16(li)];
    out[0] = (int)(((int64_t)w * MP_itemp2_table[Rt] + (int64_t)(32767 - w) * Rm) >> 15);
    out[1] = (int)(((int64_t)w * MP_itemp2_table[Gt] + (int64_t)(32767 - w) * Gm) >> 15);
    out[2] = (int)(((int64_t)w * MP_itemp2_table[Bt] + (int64_t)(32767 - w) * Bm) >> 15);
}

void MP_Task_calcPixelDaytime(TaskFuncParams tp)
{
    const DayVars &V = MP_VarsOf<DayVars>(tp);
    MP_FullTaskRect<MP_Outside::RoundTrip>(tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType,
                                           V.layerOpacity, [&](int, int, MP_float3, const uint16_t *raw) {
                                               int o[3];
                                               daytimePixel(V, raw, o);
                                               const float k = 1.0f / 65535.0f;
                                               return MP_float3{(float)o[0] * k, (float)o[1] * k, (float)o[2] * k};
                                           });
}

void MP_Task_calcPixelDaytimeReduced(TaskFuncParams tp)
{
    const DayVars &V = MP_VarsOf<DayVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        int o[3];
        daytimePixel(V, s, o);
        d[0] = (uint16_t)o[0];
        d[1] = (uint16_t)o[1];
        d[2] = (uint16_t)o[2];
    });
}

} // namespace

extern "C" {

int MP_calcPixelDaytime(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    DayVars V{};
    MP_LibGuard guard;
    if (!src || !dst || !params || W <= 0 || H <= 0)
        return 0;
    /* The hour 0..23 and the fraction toward the next one; a slider beyond
     * its ends (from a file) stays at the first or the last hour. */
    const float u = 24.0f * slider01(params, 0, 0.65f) * 0.9999f;
    const int h = mp_clampi((int)u, 0, 23);
    const float f = u - (float)h;
    const float light = (1.0f - f) * kLight[h] + f * kLight[h + 1];
    const float t = (1.0f - f) * kTemp[h] + f * kTemp[h + 1];
    float eL = (1.0f - 0.5f * light) * 1.99f + 0.005f;
    if (eL >= 1.0f)
        eL = eL * eL;
    float cr = 1.0f, cg = 1.0f, cb = 1.0f;
    MP_UI_GetRGBFromTemperatur(&cr, &cg, &cb, 1000.0f + 15500.0f * t);
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Daytime, params);
    const float A = MP_UI_GetAverageLuminance(src, (float)W, (float)H);
    V.meanexp = (mp_finite_or(A, 0.5f) - 0.5f) * 1.7f + 1.0f;
    V.lightexp = eL;
    for (int i = 0; i < 12; ++i)
        V.knots[i] = params->p[1][i];
    const int m14 = MP_ParamInt(16384.0f * (cr + cg + cb) / 3.0f, -65536, 65536);
    V.fr = 16384 + m14 - MP_ParamInt(16384.0f * cr, -65536, 65536);
    V.fg = 16384 + m14 - MP_ParamInt(16384.0f * cg, -65536, 65536);
    V.fb = 16384 + m14 - MP_ParamInt(16384.0f * cb, -65536, 65536);
    V.lr = MP_ParamInt(16384.0f * params->lumr, 0, 16384);
    V.lg = MP_ParamInt(16384.0f * params->lumg, 0, 16384);
    V.lb = MP_ParamInt(16384.0f * params->lumb, 0, 16384);
    MP_SetFrame(V, W, H, src, dst, params, 2);
    MP_colourTablePass(MP_TaskPre1_calcPixelDaytime, &V);
    MP_colourRowPass(params, W, H, 3, 2, MP_Task_calcPixelDaytime, MP_Task_calcPixelDaytimeReduced, 8, &V);
    return 0;
}

} // extern "C"
