/*
 * Gaussian aura: a heavily blurred copy of the picture is screened over a
 * darkened copy of itself, and the result is stretched to the full luminance
 * range by the automatic black and white point.
 *
 * The iterative tone mapping runs the same computation with its own two work
 * buffers and fewer blur passes (MP_ITER_calcPixelGaussAura_SoftenIterations).
 *
 * The kernel works on a private copy of the caller's parameter block: the
 * geometry preparation and the black and white point step rewrite rows, and
 * the caller's rows come back as they went in. Only the measured luminance
 * range (lummin, lummax) is handed back.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct AuraVars : MP_PictureVars {
    const uint16_t *blur;
    float S;        /* strength of the screen blend */
    float exponent; /* darkening power of the base */
    int layerType;
    float opacity;
};


/* The darkened base x moved by S towards its screen blend with the blurred
 * value b, clamped to 0..1. */
inline float auraEffect(const AuraVars &v, float x, uint16_t b)
{
    const float bl = (float)b * kInv65535;
    const float e = (1.0f - (1.0f - x) * (1.0f - bl) - x) * v.S + x;
    return std::min(std::max(e, 0.0f), 1.0f);
}

/* Reduced: the base looked up by the 16-bit channel itself. */
inline float auraChannel(const AuraVars &v, uint16_t s, uint16_t b) { return auraEffect(v, MP_temp_table[s], b); }

/* Full: the base looked up from the normalised channel, as the full tasks
 * of the glow family do (it may lie one table step below). */
inline float auraChannel01(const AuraVars &v, float s, uint16_t b)
{
    return auraEffect(v, MP_temp_table[MP_ParamInt(65535.0f * s, 0, 65535)], b);
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelGaussAura(TaskFuncParams tp)
{
    const AuraVars &V = MP_VarsOf<AuraVars>(tp);
    const float e = V.exponent;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow((float)i / 65535.0f, e);
}

void MP_Task_calcPixelGaussAuraReduced(TaskFuncParams tp)
{
    const AuraVars &V = MP_VarsOf<AuraVars>(tp);
    const AuraVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = (size_t)y * v.W * 3;
        for (int i = 0; i < v.W * 3; ++i) {
            const float e = auraChannel(v, v.src[row + i], v.blur[row + i]);
            v.dst[row + i] = (uint16_t)(int)(e * 65535.0f);
        }
    }
}

void MP_Task_calcPixelGaussAura(TaskFuncParams tp)
{
    const AuraVars &V = MP_VarsOf<AuraVars>(tp);
    const AuraVars &v = V;
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.opacity,
        [&v](int x, int y, MP_float3 s, const uint16_t *) {
            const uint16_t *bp = v.blur + ((size_t)y * v.W + x) * 3;
            return MP_float3{auraChannel01(v, s.x, bp[0]), auraChannel01(v, s.y, bp[1]), auraChannel01(v, s.z, bp[2])};
        });
}

} // extern "C"

namespace {

/* The whole computation on a private copy `q` of the caller's block. `blur`
 * receives the blurred picture; `scratch` is the blur's intermediate (null:
 * the blur allocates its own). */
int auraCalc(int passes, int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *caller,
             MP_Params *q, uint16_t *blur, uint16_t *scratch)
{
    AuraVars V{};
    const int geoRow = MP_ROW_GEO_GaussAura, layerRow = MP_ROW_LAYER_GaussAura;
    const float radius = MP_clamp(mp_finite_or(q->p[0][0], 0.2f), 0.0f, 1.0f);
    const float S = MP_clamp(mp_finite_or(q->p[1][0], 0.5f), 0.0f, 2.0f);
    const float dark = MP_clamp(mp_finite_or(q->p[2][0], 0.0f), 0.0f, 1.0f);
    passes = std::max(1, std::min(passes, 64));

    MP_calcPrepareGeometry(W, H, geoRow, q);

    V = AuraVars{};
    V.W = W;
    V.H = H;
    V.exponent = 1.0f + 3.0f * dark;
    TaskFuncParams TaskParams = MP_TaskOf(q, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelGaussAura, TaskParams);

    const int size = (int)(std::pow(radius, 1.3f) * (float)std::min(W, H) * 0.48f);
    const int rc = scratch
                       ? MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(size, passes, W, H, src, blur, 6, 6, scratch)
                       : MP_MT_BlurUnsignedShort3BufferKernelSize(size, passes, W, H, src, blur, 6, 6);
    if (rc < 0)
        return MP_ERR_STEP;

    V.src = src;
    V.dst = dst;
    V.blur = blur;
    V.S = S;
    MP_SetLayer(V, q, layerRow);
    MP_RunBlocks(MP_UseFullTask(q, layerRow) ? MP_Task_calcPixelGaussAura : MP_Task_calcPixelGaussAuraReduced,
                 TaskParams, H, 4);

    // The stretch runs with no layer blend at full opacity, restricted by the
    // operator's geometry as it came in.
    std::memset(q->p, 0, sizeof q->p);
    q->p[0][1] = 100.0f;
    std::memcpy(q->p[1], caller->p[geoRow], sizeof q->p[1]);
    q->geometry_needed = 0;
    MP_UI_GetMinMaxLuminance(dst, (float)W, (float)H, &q->lummin, &q->lummax);
    // The stretch can fail (memory for its histogram); the aura is then not
    // finished and says so.
    const int stretched = MP_calcPixelautomaticbwpoint(W, H, dst, dst, srcBpp, dstBpp, q);
    caller->lummin = q->lummin;
    caller->lummax = q->lummax;
    return stretched;
}

MP_Params *copyParams(const MP_Params *p)
{
    MP_Params *q = (MP_Params *)std::malloc(sizeof(MP_Params));
    if (q)
        std::memcpy(q, p, sizeof(MP_Params));
    return q;
}

} // namespace

extern "C" int MP_calcPixelGaussAura_Calc(int passes, int W, int H, uint16_t *src, uint16_t *dst, int srcBpp,
                                          int dstBpp, MP_Params *params)
{
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    uint16_t *blur = (uint16_t *)std::malloc((size_t)W * (size_t)H * 6);
    MP_Params *q = blur ? copyParams(params) : nullptr;
    if (!q) {
        std::free(blur);
        return MP_ERR_MEMORY;
    }
    const int rc = auraCalc(passes, W, H, src, dst, srcBpp, dstBpp, params, q, blur, nullptr);
    std::free(q);
    std::free(blur);
    return rc;
}

extern "C" int MP_calcPixelGaussAura(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                     MP_Params *params)
{
    return MP_calcPixelGaussAura_Calc(4, W, H, src, dst, srcBpp, dstBpp, params);
}

extern "C" int MP_ITER_calcPixelGaussAura_Calc(int passes, int W, int H, uint16_t *src, uint16_t *dst, int srcBpp,
                                               int dstBpp, MP_Params *params, uint16_t *blur, uint16_t *scratch)
{
    MP_LibGuard lock;
    if (!blur || !scratch)
        return MP_ERR_ARGUMENT;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    MP_Params *q = copyParams(params);
    if (!q)
        return MP_ERR_MEMORY;
    const int rc = auraCalc(passes, W, H, src, dst, srcBpp, dstBpp, params, q, blur, scratch);
    std::free(q);
    return rc;
}

extern "C" int MP_ITER_calcPixelGaussAura_SoftenIterations(int passes, int W, int H, uint16_t *src, uint16_t *dst,
                                                           int srcBpp, int dstBpp, MP_Params *params, uint16_t *blur,
                                                           uint16_t *scratch)
{
    return MP_ITER_calcPixelGaussAura_Calc(passes, W, H, src, dst, srcBpp, dstBpp, params, blur, scratch);
}
