/*
 * Brightness, contrast and gamma: a brightness offset, a contrast stretch
 * about mid-grey and a gamma curve, applied alike to the three channels and
 * weighted per pixel by a luminance mask curve.
 */
#include "MP_calc.h"
#include "tone/mp_tone.h"

#include <cmath>

using namespace mptone;

namespace {

struct BasicVars : MP_PictureVars {
    float s, k, e;
    float lumr, lumg, lumb;
    Blend blend;
};

BasicVars V;
TaskFuncParams TaskParams;

void MP_TaskPre1_calcPixelBasicTools(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i / 65535.0f, V.e);
}

inline float basicChannel(const BasicVars &v, float c, float m)
{
    const float t = ((c + v.s * m - 0.5f) * v.k + 0.5f) * m + c * (1.0f - m);
    const int j = t < 0.0f ? 0 : (t > 1.0f ? 65535 : idx(t * 65535.0f));
    return c * (1.0f - m) + m * MP_temp_table[j];
}

inline MP_float3 basicPixel(const BasicVars &v, MP_float3 c)
{
    const float m = MP_temp2_table[idx((v.lumr * c.x + v.lumg * c.y + v.lumb * c.z) * 65535.0f)];
    return MP_float3{basicChannel(v, c.x, m), basicChannel(v, c.y, m), basicChannel(v, c.z, m)};
}

void MP_Task_calcPixelBasicToolsReduced(TaskFuncParams tp)
{
    const BasicVars &v = V;
    MP_ReducedColourRows(tp, v.src, v.dst, v.W, [&v](MP_float3 c) { return basicPixel(v, c); });
}

void MP_Task_calcPixelBasicTools(TaskFuncParams tp)
{
    const BasicVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, [&v](int, int, MP_float3 c) { return basicPixel(v, c); });
}

} // namespace

extern "C" int MP_calcPixelBasicTools(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MP_LibGuard lock;
    MP_SetPicture(V, sizex, sizey, src, dst);
    V.s = (slider(params, 0, 0, 0.5f) - 0.5f) * 2.0f;
    V.k = slider(params, 1, 0, 0.5f) * 2.0f;
    // The exponent stays in its range 0.005 .. 3.98: outside it a damaged
    // slider would give 0^-x.
    const float f = (1.0f - MP_clamp(slider(params, 2, 0, 0.5f), 0.0f, 1.0f)) * 1.99f + 0.005f;
    V.e = f >= 1.0f ? f * f : f;
    V.lumr = mp_finite_or(params->lumr, 0.0f);
    V.lumg = mp_finite_or(params->lumg, 0.0f);
    V.lumb = mp_finite_or(params->lumb, 0.0f);
    V.blend = readBlend(params, 4);
    MP_calcPrepareGeometry(sizex, sizey, 5, params);
    TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelBasicTools, TaskParams);
    fillCurveTable(MP_temp2_table, params, 3);
    MP_RunBlocks(useFull(params, V.blend) ? MP_Task_calcPixelBasicTools : MP_Task_calcPixelBasicToolsReduced,
                 TaskParams, sizey, 8);
    return 0;
}
