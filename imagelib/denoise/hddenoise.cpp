/*
 * High-definition (non-local-means) denoise: every pixel becomes the
 * similarity-weighted mean of a diamond search window, each candidate
 * weighted by how closely its diamond patch matches the pixel's.
 *
 *  - HD chrominance: one patch distance and one weight per colour channel,
 *    tasks over row bands.
 *  - HD / UHD / iterated HD luminance: the distance on the luminance, one
 *    weight for the three channels, tasks over runs of columns.
 *  - Mask-guided HD luminance: the luminance denoise into a private picture,
 *    blended into the source through a detail mask.
 *
 * The filter itself is the one the HD sharpen family uses (patch sums, the
 * interior strips with shared differences, lane-parallel patch sums); the
 * task block's denoise switch makes it take the weighted mean instead of
 * pushing away from it. The pixel tasks read only the float picture in the
 * scratch buffer, so source and destination may be one buffer.
 */
#include "MP_calc.h"
#include "core/mp_settings.h"
#include "denoise/mp_denoise.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "sharpen/mp_hdsharpen.h"

#include <cstddef>
#include <cstdint>

namespace {

MP_HDSharpenVars V;
TaskFuncParams TaskParams;

/* Layer rows; the geometry and curve rows come from the kernel list. */
constexpr int kLayerRowHD = 3;
constexpr int kLayerRowIter = 4;

struct HDRows {
    int geometry, curve, layer;
};

HDRows rowsOf(MP_HDDenoiseKind kind)
{
    switch (kind) {
    case MP_HDDenoiseKind::Chroma: return {MP_ROW_GEO_DeNoiseHD, MP_ROW_SPLINE_DeNoiseHD, kLayerRowHD};
    case MP_HDDenoiseKind::Lum: return {MP_ROW_GEO_DeNoiseLumHD, MP_ROW_SPLINE_DeNoiseLumHD, kLayerRowHD};
    case MP_HDDenoiseKind::UHDLum: return {MP_ROW_GEO_DeNoiseLumUHD, MP_ROW_SPLINE_DeNoiseLumUHD, kLayerRowHD};
    case MP_HDDenoiseKind::IterLum:
    default: return {MP_ROW_GEO_DeNoiseLumIterHD, MP_ROW_SPLINE_DeNoiseLumIterHD, kLayerRowIter};
    }
}

int runHDDenoise(MP_HDDenoiseKind kind, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    MP_KERNEL_ENTRY(W, H);
    const bool chroma = kind == MP_HDDenoiseKind::Chroma;
    const HDRows rows = rowsOf(kind);
    const int channels = chroma ? 3 : 4;
    float *fbuf = (float *)MP_UpdateBuffer((size_t)W * (size_t)H * (size_t)channels * sizeof(float));
    if (!fbuf)
        return MP_ERR_MEMORY;

    MP_calcPrepareGeometry(W, H, rows.geometry, params);

    V = MP_HDSharpenVars{};
    V.W = W;
    V.H = H;
    V.src = src;
    V.dst = dst;
    V.fbuf = fbuf;
    V.a = 1.0f;
    V.h = MP_HDRangeWidth(chroma ? 0.27f : 0.09f, params->p[0][0], params->previewscalingfactor);
    V.curveRow = rows.curve;
    V.geoRow = rows.geometry;
    V.denoise = 1;
    TaskParams = MP_TaskOf(params, &V);

    MP_RunTableBands(chroma ? MP_TaskPre2_calcPixelDeNoiseHD : MP_TaskPre2_calcPixelDeNoiseLumHD, TaskParams);
    MP_RunRowBands(chroma ? MP_TaskPre1_calcPixelDeNoiseHD : MP_TaskPre1_calcPixelDeNoiseLumHD, TaskParams, H);

    const bool full = MP_UseFullTask(params, rows.layer);
    const int qi = MP_HDQualityIndex(params->p[1][0]);
    MP_HDDenoiseRadii(kind, qi, &V.K, &V.L);
    V.layerType = MP_ParamInt(params->p[rows.layer][0], -1, 1 << 20);
    V.layerOpacity = params->p[rows.layer][1] * 0.01f;

    if (chroma) {
        MP_HDChromaRunRowBlocks(full ? MP_Task_calcPixelDeNoiseHD : MP_Task_calcPixelDeNoiseHDReduced, TaskParams,
                                H, qi);
    } else {
        MP_TaskFunc task;
        if (V.K == 1)
            task = full ? MP_Task_calcPixelDeNoiseLumHDk1 : MP_Task_calcPixelDeNoiseLumHDk1Reduced;
        else
            task = full ? MP_Task_calcPixelDeNoiseLumHDk2 : MP_Task_calcPixelDeNoiseLumHDk2Reduced;
        MP_HDLumRunColumnBlocks(task, TaskParams, W, H, kind == MP_HDDenoiseKind::Lum ? 1 : 5);
    }
    return 0;
}

} // namespace

void MP_HDDenoiseRadii(MP_HDDenoiseKind kind, int qi, int *K, int *L)
{
    qi = qi < 0 ? 0 : (qi > 9 ? 9 : qi);
    MP_HDRadii(qi, kind == MP_HDDenoiseKind::UHDLum, K, L);
    if (kind == MP_HDDenoiseKind::IterLum)
        *K = 1;
}

extern "C" {

void MP_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams tp) { MP_TaskPre1_calcPixelHDSharpen(tp); }
void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams tp) { MP_TaskPre1_calcPixelHDLumSharpen(tp); }

void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams tp)
{
    MP_HDFillTables(tp, static_cast<const MP_HDSharpenVars *>(tp.vars)->curveRow);
}
void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams tp)
{
    MP_HDFillTables(tp, static_cast<const MP_HDSharpenVars *>(tp.vars)->curveRow);
}

void MP_Task_calcPixelDeNoiseHD(TaskFuncParams tp) { MP_Task_calcPixelHDSharpen(tp); }
void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams tp) { MP_Task_calcPixelHDSharpenReduced(tp); }
void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams tp) { MP_Task_calcPixelHDLumSharpenk1(tp); }
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams tp) { MP_Task_calcPixelHDLumSharpenk1Reduced(tp); }
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams tp) { MP_Task_calcPixelHDLumSharpenk2(tp); }
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams tp) { MP_Task_calcPixelHDLumSharpenk2Reduced(tp); }
void MP_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams tp) { MP_TaskBlend_calcPixelMaskHDLumSharpen(tp); }

int MP_calcPixelDeNoiseHD(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                          MP_Params *params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runHDDenoise(MP_HDDenoiseKind::Chroma, sizex, sizey, src, dst, params);
}

int MP_calcPixelDeNoiseLumHD(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                             MP_Params *params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runHDDenoise(MP_HDDenoiseKind::Lum, sizex, sizey, src, dst, params);
}

int MP_calcPixelDeNoiseLumUHD(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                              MP_Params *params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runHDDenoise(MP_HDDenoiseKind::UHDLum, sizex, sizey, src, dst, params);
}

int MP_calcPixelDeNoiseLumIterHD(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                 MP_Params *params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runHDDenoise(MP_HDDenoiseKind::IterLum, sizex, sizey, src, dst, params);
}

int MP_calcPixelMaskDeNoiseLumHD(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                 MP_Params *params)
{
    return MP_HDMaskLumRun(sizex, sizey, src, dst, srcBpp, dstBpp, params, true);
}

} // extern "C"
