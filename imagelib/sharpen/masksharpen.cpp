/*
 * Mask-guided HD luminance sharpen (and, with the same rows and mask, the
 * mask-guided HD luminance denoise): the HD luminance filter into a picture
 * of its own, then a detail mask of the source decides per pixel how much of
 * the sharpened picture is taken (detail areas get it, flat areas keep the
 * source, or the reverse with the inverted mask).
 *
 * The float picture is released before the mask planes are requested, so
 * the peak memory is the larger of the two phases, not their sum.
 */
#include "MP_calc.h"
#include "dispatch/mp_colourmap.h"
#include "core/mp_core.h"
#include "dispatch/mp_maskpre.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "sharpen/mp_hdsharpen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kMaskGeometryRow = MP_ROW_GEO_MaskHDLumSharpen;
constexpr int kMaskBlendRow = MP_ROW_LAYER_MaskHDLumSharpen;
constexpr int kMaskCurveRow = MP_ROW_SPLINE_MaskHDLumSharpen;

float finite01(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

} // namespace

/* Luminance bias of the mask: sign(v - 0.5) (2 (v - 0.5))^2. */
float MP_MaskHDLumBias(float v)
{
    v = finite01(v);
    const float t = 2.0f * (v - 0.5f);
    return MP_sign(v - 0.5f) * t * t;
}

int MP_HDMaskLumRun(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params,
                    bool denoise)
{
    MP_HDSharpenVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const int W = sizex, H = sizey;
    const size_t pixels = (size_t)W * (size_t)H;
    const float strength = std::isfinite(params->p[0][0]) ? params->p[0][0] : 0.0f;
    const float pvs = finite01(params->previewscalingfactor);
    const float h = MP_HDRangeWidth(0.09f, strength, params->previewscalingfactor);
    const int qi = MP_HDQualityIndex(params->p[1][0]);
    const float details = params->p[2][0];
    const float blurRadius = pvs * (50.0f * finite01(params->p[3][0]));
    const float bias = MP_MaskHDLumBias(params->p[4][0]);
    const int invert = MP_ParamInt(params->p[5][0] + 0.4f, 0, 1);
    const int show = MP_ParamInt(16384.0f * params->p[6][0], 0, 16384);
    const float amount = 1.0f + 0.75f * strength;

    /* The working memory comes from the library's scratch slots, kept
     * between calls so a preview at one size faults it in once. The float
     * planes' slot later holds the colour map. */
    float *fbuf = (float *)MP_ScratchSlot(0, pixels * 4 * sizeof(float));
    uint16_t *sharp = (uint16_t *)MP_ScratchSlot(1, pixels * 3 * sizeof(uint16_t));
    if (!fbuf || !sharp)
        return MP_ERR_MEMORY;

    MP_calcPrepareGeometry(W, H, kMaskGeometryRow, params);

    V = MP_HDSharpenVars{};
    V.W = W;
    V.H = H;
    V.src = src;
    V.fbuf = fbuf;
    V.h = h;
    V.curveRow = kMaskCurveRow;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre2_calcPixelMaskHDLumSharpen, TaskParams);
    MP_RunRowBands(MP_TaskPre1_calcPixelHDLumSharpen, TaskParams, H);

    const bool full = MP_UseFullTask(params, kMaskBlendRow);
    V.a = 1.0f;
    MP_HDRadii(qi, false, &V.K, &V.L);
    V.dst = sharp;
    V.geoRow = kMaskGeometryRow;
    V.layerType = MP_ParamInt(params->p[kMaskBlendRow][0], -1, 1 << 20);
    V.layerOpacity = params->p[kMaskBlendRow][1] * 0.01f;
    V.denoise = denoise ? 1 : 0;
    MP_TaskFunc task;
    if (V.K == 1)
        task = full ? MP_Task_calcPixelHDLumSharpenk1 : MP_Task_calcPixelHDLumSharpenk1Reduced;
    else
        task = full ? MP_Task_calcPixelHDLumSharpenk2 : MP_Task_calcPixelHDLumSharpenk2Reduced;
    MP_HDLumRunColumnBlocks(task, TaskParams, W, H);

    int result = 0;
    uint16_t *lum = (uint16_t *)MP_ScratchSlot(2, pixels * sizeof(uint16_t));
    uint16_t *mask = (uint16_t *)MP_ScratchSlot(3, pixels * sizeof(uint16_t));
    short *colmap = nullptr;
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0)
        colmap = (short *)fbuf; /* the float planes are done with */
    fbuf = nullptr;
    /* The weight map is optional: without it the mask is made with the
     * plain luminance weights. */
    const bool maskReady = lum && mask;
    if (!maskReady) {
        result = MP_ERR_MEMORY;
    } else {
        const short *usedColmap = nullptr;
        if (colmap && MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
            MP_PresetColmap(colmap, (size_t)W * H, params);
            /* A failed blur leaves the unblurred map (see MP_calcTMcalcColmap):
             * whole weights of each pixel's own colour, only not smoothed. */
            (void)MP_calcTMcalcColmap(src, colmap, W, H, srcBpp, dstBpp, params->p[0][0]);
            usedColmap = colmap;
        }
        MP_MaskPreVars M{};
        M.sizex = W;
        M.sizey = H;
        M.src = src;
        M.lumpic = lum;
        M.colmap = usedColmap;
        TaskParams = MP_TaskOf(params, &M);
        MP_RunRowBands(MP_TaskPreLumPic_calcPixelMask, TaskParams, H);

        MP_Mask_CalcDetailMask(1, MP_RowBandCount(), W, H, lum, mask, details, bias, 1.0f, params);
        if (blurRadius >= 0.001f) {
            MP_Mask_Normalize(mask, W, H, params);
            MP_Mask_Blur(mask, W, H, blurRadius);
        }
        MP_Mask_Normalize(mask, W, H, params);
        MP_Mask_Invert(mask, W, H, invert, params);

        V.src = src;
        V.dst = dst;
        V.sharp = sharp;
        V.mask = mask;
        V.gain = amount;
        TaskParams = MP_TaskOf(params, &V);
        MP_RunBlocks(MP_TaskBlend_calcPixelMaskHDLumSharpen, TaskParams, H, 0);
    }

    if (show > 2 && maskReady) {
        MP_MaskPreVars M{};
        M.sizex = W;
        M.sizey = H;
        M.showstrength = show;
        M.dst = dst;
        M.lumpic = lum;
        M.detpic = mask;
        M.georow = kMaskGeometryRow;
        TaskParams = MP_TaskOf(params, &M);
        MP_RunRowBands(MP_TaskPreDetShow_calcPixelMask, TaskParams, H);
    }

    return result;
}

extern "C" int MP_calcPixelMaskHDLumSharpen(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                            MP_Params *params)
{
    return MP_HDMaskLumRun(sizex, sizey, src, dst, srcBpp, dstBpp, params, false);
}
