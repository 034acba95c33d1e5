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
    const bool chroma = kind == MP_HDDenoiseKind::Chroma;
    const HDRows rows = rowsOf(kind);
    MP_HDRunSpec r{};
    r.chroma = chroma;
    r.uhd = kind == MP_HDDenoiseKind::UHDLum;
    r.patchK1 = kind == MP_HDDenoiseKind::IterLum;
    r.denoise = 1;
    r.geoRow = rows.geometry;
    r.curveRow = rows.curve;
    r.layerRow = rows.layer;
    r.tables = chroma ? MP_TaskPre2_calcPixelDeNoiseHD : MP_TaskPre2_calcPixelDeNoiseLumHD;
    r.copies = chroma ? MP_TaskPre1_calcPixelDeNoiseHD : MP_TaskPre1_calcPixelDeNoiseLumHD;
    r.full = MP_Task_calcPixelDeNoiseHD;
    r.reduced = MP_Task_calcPixelDeNoiseHDReduced;
    r.fullK1 = MP_Task_calcPixelDeNoiseLumHDk1;
    r.reducedK1 = MP_Task_calcPixelDeNoiseLumHDk1Reduced;
    r.fullK2 = MP_Task_calcPixelDeNoiseLumHDk2;
    r.reducedK2 = MP_Task_calcPixelDeNoiseLumHDk2Reduced;
    r.blockFactor = kind == MP_HDDenoiseKind::Lum ? 1 : 5;
    return MP_HDRun(r, W, H, src, dst, params);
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

MP_KERNEL_FORWARD(MP_calcPixelDeNoiseHD, runHDDenoise(MP_HDDenoiseKind::Chroma, sizex, sizey, src, dst, params))

MP_KERNEL_FORWARD(MP_calcPixelDeNoiseLumHD, runHDDenoise(MP_HDDenoiseKind::Lum, sizex, sizey, src, dst, params))

MP_KERNEL_FORWARD(MP_calcPixelDeNoiseLumUHD, runHDDenoise(MP_HDDenoiseKind::UHDLum, sizex, sizey, src, dst, params))

MP_KERNEL_FORWARD(MP_calcPixelDeNoiseLumIterHD, runHDDenoise(MP_HDDenoiseKind::IterLum, sizex, sizey, src, dst, params))

MP_KERNEL_FORWARD(MP_calcPixelMaskDeNoiseLumHD, MP_HDMaskLumRun(sizex, sizey, src, dst, srcBpp, dstBpp, params, true))

} // extern "C"
