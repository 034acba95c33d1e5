/*
 * The Sin City looks: the picture turns grey through a tone curve except for
 * the pixels whose colour direction is close to a picked colour (SinCity),
 * or only those pixels turn grey (InvSinCity). The kept colour is the
 * channels through a log-cubed curve, rescaled to the original channel sum.
 *
 * Both read only the pixel they write, so they work straight into the
 * destination (which may be the source).
 */
#include "artwork/mp_artwork.h"
#include "artwork/mp_paintframe.h"
#include "MP_calc.h"
#include "core/mp_splines.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCurveRow = 0, kColourRow = 1, kLayerRow = 2, kGeoRow = 3;

struct SinCityVars {
    mpart::RemapFrame fr;
    MP_float3 target; /* picked colour direction, unit length */
    float exponent;   /* of the log curve */
    float factor;     /* 1 / (ln 2)^exponent */
};

inline unsigned idx(float v) { return (unsigned)mpart::truncInt(65535.0f * v) & 0xFFFFu; }

/* Grey value, the curved colour min(1, h f) and the distance of the pixel's
 * colour direction from the picked one. */
struct Parts {
    float grey;
    MP_float3 colour;
    float a;
};

inline Parts parts(const SinCityVars &SC, const MP_Params *p, MP_float3 c)
{
    Parts r;
    r.grey = MP_temp_table[idx(p->lumr * c.x + p->lumg * c.y + p->lumb * c.z)];
    const float hr = MP_temp2_table[idx(c.x)], hg = MP_temp2_table[idx(c.y)], hb = MP_temp2_table[idx(c.z)];
    const float hs = hr + hg + hb;
    const float f = hs > 0.0f ? (c.x + c.y + c.z) / hs : 1.0f;
    r.colour = MP_float3{std::min(1.0f, hr * f), std::min(1.0f, hg * f), std::min(1.0f, hb * f)};
    const MP_float3 u = MP_normalize(MP_float3{c.x + 0.001f, c.y + 0.001f, c.z + 0.001f});
    r.a = (std::fabs(SC.target.x - u.x) + std::fabs(SC.target.y - u.y) + std::fabs(SC.target.z - u.z)) * 0.333333f;
    return r;
}

inline MP_float3 mix(const Parts &q, float wColour, float wGrey)
{
    return MP_float3{q.colour.x * wColour + q.grey * wGrey, q.colour.y * wColour + q.grey * wGrey,
                     q.colour.z * wColour + q.grey * wGrey};
}

inline MP_float3 sinCity(const SinCityVars &SC, const MP_Params *p, MP_float3 c)
{
    const Parts q = parts(SC, p, c);
    const float s = 1.0f - q.a, s2 = s * s, s4 = s2 * s2;
    const float k = s4 * s4;
    return mix(q, k, 1.0f - k);
}

inline MP_float3 invSinCity(const SinCityVars &SC, const MP_Params *p, MP_float3 c)
{
    const Parts q = parts(SC, p, c);
    const float d = q.a * 1.2f - 0.2f;
    if (d < 0.0f)
        return mix(q, 0.0f, 1.0f);
    const float e = 1.0f - d, e2 = e * e;
    const float wg = e2 * e2;
    return mix(q, 1.0f - wg, wg);
}

void tables(const TaskFuncParams &tp)
{
    const int lo = mppaint::clampRange(tp.y_start, 65536), hi = mppaint::clampRange(tp.y_end, 65536);
    if (hi <= lo)
        return;
    const SinCityVars &SC = MP_VarsOf<SinCityVars>(tp);
    const float *k = tp.params->p[kCurveRow];
    mp_knot_table(lo, hi, MP_temp_table, k);
    for (int i = lo; i < hi; ++i)
        MP_temp2_table[i] = std::pow(std::log(1.0f + (float)i * kInv65535), SC.exponent) * SC.factor;
}

template <MP_float3 (*Effect)(const SinCityVars &, const MP_Params *, MP_float3)>
void reducedRows(const TaskFuncParams &tp)
{
    const SinCityVars &SC = MP_VarsOf<SinCityVars>(tp);
    const MP_Params *p = tp.params;
    MP_ReducedTaskRows(tp, SC.fr.src, SC.fr.dst, SC.fr.W,
                       [p, &SC](const uint16_t *s, uint16_t *d) { mp_put01(d, Effect(SC, p, mp_pixel01(s))); });
}

template <MP_float3 (*Effect)(const SinCityVars &, const MP_Params *, MP_float3)>
void fullRows(const TaskFuncParams &tp)
{
    const SinCityVars &SC = MP_VarsOf<SinCityVars>(tp);
    const MP_Params *p = tp.params;
    // Outside the selection the source is written unchanged.
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        p, SC.fr.src, SC.fr.dst, SC.fr.W, 0, SC.fr.W, tp.y_start, tp.y_end, SC.fr.layerType, SC.fr.layerOpacity,
        [p, &SC](int, int, MP_float3 s, const uint16_t *) { return Effect(SC, p, s); });
}

int runSinCity(int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, MP_TaskFunc pre, MP_TaskFunc full,
               MP_TaskFunc reduced)
{
    MP_LibGuard guard;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    MP_calcPrepareGeometry(W, H, kGeoRow, params);
    SinCityVars SC{};
    SC.fr = mpart::RemapFrame{W, H, src, dst, MP_LayerType(params, kLayerRow), MP_LayerOpacity(params, kLayerRow)};
    // The picked colour, each channel in 0..1, so its direction always exists.
    SC.target = MP_normalize(MP_float3{mppaint::slider(params, kColourRow, 2, 0.43f) + 0.001f,
                                       mppaint::slider(params, kColourRow, 3, 0.2f) + 0.001f,
                                       mppaint::slider(params, kColourRow, 4, 0.2f) + 0.001f});
    SC.exponent = 3.0f;
    SC.factor = 1.0f / std::pow(std::log(2.0f), SC.exponent);
    TaskFuncParams tp = {};
    tp.params = params;
    tp.vars = &SC;
    MP_RunTableBands(pre, tp);
    MP_RunBlocks(mpart::useFullTask(params, kLayerRow) ? full : reduced, tp, H, 8);
    return 0;
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelSinCity(TaskFuncParams tp) { tables(tp); }
void MP_TaskPre1_calcPixelInvSinCity(TaskFuncParams tp) { tables(tp); }
void MP_Task_calcPixelSinCity(TaskFuncParams tp) { fullRows<sinCity>(tp); }
void MP_Task_calcPixelSinCityReduced(TaskFuncParams tp) { reducedRows<sinCity>(tp); }
void MP_Task_calcPixelInvSinCity(TaskFuncParams tp) { fullRows<invSinCity>(tp); }
void MP_Task_calcPixelInvSinCityReduced(TaskFuncParams tp) { reducedRows<invSinCity>(tp); }

int MP_calcPixelSinCity(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runSinCity(W, H, src, dst, params, MP_TaskPre1_calcPixelSinCity, MP_Task_calcPixelSinCity,
                      MP_Task_calcPixelSinCityReduced);
}

int MP_calcPixelInvSinCity(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runSinCity(W, H, src, dst, params, MP_TaskPre1_calcPixelInvSinCity, MP_Task_calcPixelInvSinCity,
                      MP_Task_calcPixelInvSinCityReduced);
}

} // extern "C"
