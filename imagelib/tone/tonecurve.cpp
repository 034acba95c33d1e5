/*
 * Tone curves: the six-point tone curve (plain and on a squared scale) and
 * the eight-level tone-value adjustment.
 *
 * The curve is not applied per channel: it becomes a luminance gain table,
 * entry i = curve(i/65535) / (i/65535), and the three channels of a pixel are
 * multiplied by the same gain, so hue and saturation stay while the brightness
 * follows the curve. Entry 0 is 0, so black stays black.
 */
#include "MP_calc.h"
#include "core/mp_splines.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <cstdlib>
#include <cstring>

using namespace mptone;

namespace {

struct CurveVars : MP_PictureVars {
    float *gain;      /* 65536 entries */
    const short *map; /* per-pixel luminance weights, or null */
    Blend blend;
    float lumr, lumg, lumb;
    /* curve table task */
    const MP_Params *curve;
    int curveRow;
    float *curveTable;
};


void curveBand(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    const MP_Params *p = V.curve;
    const float *k = p->p[V.curveRow];
    mp_knot_table(tp.y_start, tp.y_end, V.curveTable, k);
}

/* Curve values into gains: entry i / (i / 65535), entry 0 = 0. */
void gainBand(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    float *t = V.gain;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        t[i] = i > 0 ? t[i] / ((float)i * kInv) : 0.0f;
}

void MP_TaskPre1_calcPixelGradationLagrange(TaskFuncParams tp)
{
    curveBand(tp);
    gainBand(tp);
}

/* The luminance of a pixel (channels in any unit): the map's own weights
 * where there is a map, else the block's weights. */
inline float luminance(const CurveVars &v, size_t pixel, float r, float g, float b)
{
    return mapLuminance(v.map, pixel, v.lumr, v.lumg, v.lumb, r, g, b);
}

void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    const CurveVars &v = V;
    MP_ReducedTaskPixels(tp, v.src, v.dst, v.W, [&v](int x, int y, const uint16_t *s, uint16_t *d) {
        const float r = s[0], g = s[1], b = s[2];
        const float k = v.gain[idx(luminance(v, (size_t)y * v.W + x, r, g, b))];
        d[0] = mp_store16(r * k);
        d[1] = mp_store16(g * k);
        d[2] = mp_store16(b * k);
    });
}

/* Tone-value adjustment: the same gain, with the channels scaled to 0..1. */
void MP_Task_calcPixelAdjustLuminanceReduced(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    const CurveVars &v = V;
    MP_ReducedTaskPixels(tp, v.src, v.dst, v.W, [&v](int x, int y, const uint16_t *s, uint16_t *d) {
        const MP_float3 c = mp_pixel01(s);
        const float k = v.gain[idx(luminance(v, (size_t)y * v.W + x, c.x, c.y, c.z) * 65535.0f)];
        mp_put01(d, MP_float3{c.x * k, c.y * k, c.z * k});
    });
}

void MP_Task_calcPixelGradationLagrange(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    const CurveVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, [&v](int x, int y, MP_float3 c) {
        const float k = v.gain[idx(luminance(v, (size_t)y * v.W + x, c.x, c.y, c.z) * 65535.0f)];
        return MP_float3{std::fmin(1.0f, c.x * k), std::fmin(1.0f, c.y * k), std::fmin(1.0f, c.z * k)};
    });
}

/* The luminance weights of the block, or a map of per-pixel weights when the
 * adaptive mode asks for one. */
void setupCommon(CurveVars &V, int sizex, int sizey, uint16_t *src, uint16_t *dst, MP_Params *params, float *gain,
                 const short *map, int blendRow)
{
    MP_SetPicture(V, sizex, sizey, src, dst);
    V.gain = gain;
    V.map = map;
    V.blend = readBlend(params, blendRow);
    V.lumr = mp_finite_or(params->lumr, 0.0f);
    V.lumg = mp_finite_or(params->lumg, 0.0f);
    V.lumb = mp_finite_or(params->lumb, 0.0f);
}

int gradation(CurveVars &V, int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
              MP_Params *params, bool alwaysMap)
{
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    const size_t px = (size_t)(sizex > 0 ? sizex : 0) * (size_t)(sizey > 0 ? sizey : 0);
    float *gain = (float *)MP_UpdateBuffer(MP_TABLE_ENTRIES * sizeof(float));
    short *map = nullptr;
    if (alwaysMap || mode >= 1)
        map = (short *)malloc(px * 3 * sizeof(short) + 6);
    if (!gain || (alwaysMap && !map)) {
        free(map);
        return MP_ERR_MEMORY;
    }
    const bool useMap = mode > 0 && map;
    if (useMap) {
        fillWeightMap(map, px, src, sizex, sizey, srcBpp, dstBpp, params, 0.25f);
    }
    // Both curve kernels read their geometry from the same row.
    static_assert(MP_ROW_GEO_GradationLagrange == MP_ROW_GEO_LogGradationLagrange, "one geometry row");
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_GradationLagrange, params);

    static_assert(MP_ROW_LAYER_GradationLagrange == MP_ROW_LAYER_LogGradationLagrange, "one blend row");
    setupCommon(V, sizex, sizey, src, dst, params, gain, useMap ? map : nullptr, MP_ROW_LAYER_GradationLagrange);
    V.curve = params;
    V.curveRow = 0;
    V.curveTable = gain;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelGradationLagrange, TaskParams);

    MP_RunBlocks(useFull(params, V.blend) ? MP_Task_calcPixelGradationLagrange
                                          : MP_Task_calcPixelGradationLagrangeReduced,
                 TaskParams, sizey, 8);
    free(map);
    return 0;
}

void curveTableBand(TaskFuncParams tp) { curveBand(tp); }

} // namespace

void mptone::fillCurveTable(float *table, const MP_Params *p, int row)
{
    CurveVars V{};
    V.curve = p;
    V.curveRow = row;
    V.curveTable = table;
    TaskFuncParams tp = {};
    tp.vars = &V;
    MP_RunTableBands(curveTableBand, tp);
}

extern "C" int MP_calcPixelGradationLagrange(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                             MP_Params *params)
{
    CurveVars V{};
    MP_LibGuard lock;
    return gradation(V, sizex, sizey, src, dst, srcBpp, dstBpp, params, false);
}

extern "C" int MP_calcPixelLogGradationLagrange(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp,
                                                int dstBpp, MP_Params *params)
{
    CurveVars V{};
    MP_LibGuard lock;
    // The curve runs through the squared points; the block keeps them.
    for (int i = 0; i < 12; ++i)
        params->p[0][i] *= params->p[0][i];
    return gradation(V, sizex, sizey, src, dst, srcBpp, dstBpp, params, true);
}

extern "C" int MP_calcPixelAdjustLuminance(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                           MP_Params *params)
{
    CurveVars V{};
    MP_LibGuard lock;
    float y[10];
    y[0] = 0.0f;
    y[9] = 1.0f;
    for (int k = 1; k <= 8; ++k) {
        const float def = 0.001f + 0.111f * (float)k; // 0.112, 0.223, ... 0.889
        y[k] = def + (slider(params, k - 1, 0, def) - def);
    }
    const size_t px = (size_t)(sizex > 0 ? sizex : 0) * (size_t)(sizey > 0 ? sizey : 0);
    float *gain = (float *)MP_UpdateBuffer(MP_TABLE_ENTRIES * sizeof(float));
    short *map = (short *)malloc(px * 3 * sizeof(short) + 6);
    if (!gain || !map) {
        free(map);
        return MP_ERR_MEMORY;
    }
    const bool useMap = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (useMap) {
        fillWeightMap(map, px, src, sizex, sizey, srcBpp, dstBpp, params, 0.25f);
    }
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_AdjustLuminance, params);

    static const float xs[10] = {0.0f / 9, 1.0f / 9, 2.0f / 9, 3.0f / 9, 4.0f / 9,
                                 5.0f / 9, 6.0f / 9, 7.0f / 9, 8.0f / 9, 1.0f};
    MP_CubicNPtSplineTable(65535, gain, 10, xs, y, 0.0f, 1.0f);
    gain[0] = 0.0f;
    for (int i = 1; i < MP_TABLE_ENTRIES; ++i)
        gain[i] /= (float)i * kInv;

    setupCommon(V, sizex, sizey, src, dst, params, gain, useMap ? map : nullptr, 8);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunBlocks(useFull(params, V.blend) ? MP_Task_calcPixelGradationLagrange
                                          : MP_Task_calcPixelAdjustLuminanceReduced,
                 TaskParams, sizey, 8);
    free(map);
    return 0;
}
