/*
 * Gauss smoothing: four box passes in both directions (close to a Gaussian)
 * with a radius that is a share of the picture's smaller side, so the look
 * does not depend on the resolution; then the layer blend and selective
 * geometry against the source. The blur goes to a private buffer, so source
 * and destination may be one buffer.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "denoise/mp_denoise.h"
#include "denoise/mp_smooth_common.h"
#include "dispatch/mp_frame.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace mp_smooth;

namespace {

constexpr int kLayerRow = 1;
constexpr int kGeoRow = 2;

struct GaussVars {
    int sizex, sizey;
    const uint16_t *source;
    uint16_t *dest;
    const uint16_t *filtered;
    int layertype;
    float layeropa;
};


} // namespace

int MP_GaussSmoothRadius(float v, int W, int H)
{
    const float u = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    const float s = (float)(W < H ? W : H);
    return MP_ParamInt(std::pow(u, 1.3f) * s * 0.48f, 0, 1 << 30);
}

extern "C" {

void MP_Task_calcPixelGaussSmooth(TaskFuncParams tp)
{
    const GaussVars &v = *(const GaussVars *)tp.vars;
    mp_layer_pass_rows(tp, v.sizex, v.source, v.filtered, v.dest, v.layertype, v.layeropa);
}

void MP_Task_calcPixelGaussSmoothReduced(TaskFuncParams tp)
{
    const GaussVars &v = *(const GaussVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t p = ((size_t)y * v.sizex + x) * 3;
            for (int ch = 0; ch < 3; ++ch)
                v.dest[p + ch] = mp_store01(v.filtered[p + ch] * kInv65535);
        }
}

int MP_calcPixelGaussSmooth(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                            MP_Params *params)
{
    GaussVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const size_t bytes = (size_t)sizex * (size_t)sizey * 3 * sizeof(uint16_t);
    /* kept between calls (MP_ScratchSlot): a preview at one size faults it in once */
    uint16_t *blur = (uint16_t *)MP_ScratchSlot(0, bytes);
    if (!blur)
        return MP_ERR_MEMORY;
    const int r = MP_GaussSmoothRadius(params->p[0][0], sizex, sizey);
    MP_calcPrepareGeometry(sizex, sizey, kGeoRow, params);
    if (MP_MT_BlurUnsignedShort3BufferKernelSize(r, 4, sizex, sizey, src, blur, 6, 6) != 0)
        return MP_ERR_MEMORY;
    V = GaussVars{};
    V.sizex = sizex;
    V.sizey = sizey;
    V.source = src;
    V.dest = dst;
    V.filtered = blur;
    MP_DeNoiseLayer(V, params, kLayerRow);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    if (!MP_UI_GetIsCalculatingCancelRequest())
        MP_RunBlocks(MP_UseFullTask(params, kLayerRow) ? MP_Task_calcPixelGaussSmooth
                                                       : MP_Task_calcPixelGaussSmoothReduced,
                     TaskParams, sizey, 1);
    return 0;
}

} // extern "C"
