/*
 * Fog reduction: one slider drives three kernels on a private copy of the
 * picture: the weighted black and white point (spreads the tonal range),
 * the light/shadow adjustment (darkens the lights) and, from a small
 * strength on, the local contrast of the mid-tones.
 */
#include "MP_calc.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mptone;

namespace {


void clearRow(MP_Params *p, int row) { std::memset(p->p[row], 0, sizeof(p->p[row])); }

void sliderRow(MP_Params *p, int row, float value)
{
    clearRow(p, row);
    p->p[row][0] = value;
}

void layerRow(MP_Params *p, int row, float opacityPercent)
{
    clearRow(p, row);
    p->p[row][1] = opacityPercent;
}

} // namespace

extern "C" {

void MP_Task_calcPixelReduceFog(TaskFuncParams tp) { filteredOverRows(tp); }

int MP_calcPixelReduceFog(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    MP_KERNEL_ENTRY(sizex, sizey);
    const float s = mp_clampf(slider(params, 0), 0.0f, 1.0f);
    const size_t bytes = (size_t)sizex * sizey * 6;
    uint16_t *mid;
    MP_Params *copy;
    if (!allocChain(bytes, &mid, &copy)) {
        return MP_ERR_MEMORY;
    }
    std::memcpy(copy, params, sizeof(MP_Params));
    progressdelta /= 3.0f;
    int rc = 0;
    if (s > 0.0f) {
        /* tonal spread */
        sliderRow(copy, 0, 0.25f * s);
        layerRow(copy, 1, 100.0f * std::sqrt(s));
        clearRow(copy, 2);
        rc = MP_calcPixelWeighedBW(sizex, sizey, src, mid, srcBpp, dstBpp, copy);
        progressstart += progressdelta;
        /* lights */
        if (rc == 0) {
            sliderRow(copy, 0, 1.0f);
            sliderRow(copy, 1, 0.0f);
            sliderRow(copy, 2, 0.5f - 0.5f * s);
            sliderRow(copy, 3, 0.5f);
            layerRow(copy, 4, 100.0f);
            clearRow(copy, 5);
            rc = MP_calcPixelLightShadow(sizex, sizey, mid, mid, srcBpp, dstBpp, copy);
        }
        progressstart += progressdelta;
        /* mid-tone local contrast */
        if (rc == 0 && s >= 0.001f) {
            sliderRow(copy, 0, 0.5f);
            MP_setKernelSuperquadricTable(
                MP_ParamInt(250.0f * copy->previewscalingfactor * copy->unit_kernel_multiplier, 0, 1 << 20), copy);
            sliderRow(copy, 1, 0.25f + 0.5f * s);
            static const float ys[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
            clearRow(copy, 2);
            for (int k = 0; k < 6; ++k) {
                copy->p[2][2 * k] = 0.2f * (float)k;
                copy->p[2][2 * k + 1] = ys[k];
            }
            layerRow(copy, 3, 100.0f);
            clearRow(copy, 4);
            rc = MP_calcPixelLocalContrast(sizex, sizey, mid, mid, srcBpp, dstBpp, copy);
        }
        progressstart += progressdelta;
    } else {
        /* Strength 0 leaves the picture as it is: the spread runs at 0 %
         * opacity and the light/shadow step at its neutral settings, which
         * would still lift the deepest shadows by up to 33 units. */
        std::memcpy(mid, src, bytes);
        progressstart += 3.0f * progressdelta;
    }
    if (rc != 0) {
        std::free(mid);
        std::free(copy);
        return MP_ERR_MEMORY;
    }
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_ReduceFog, params);
    if (MP_UseFullTask(params, MP_ROW_LAYER_ReduceFog)) {
        FilteredOver V{sizex, src, mid, dst};
        TaskFuncParams TaskParams = MP_TaskOf(params, &V);
        runFilteredOver(V, TaskParams, MP_Task_calcPixelReduceFog, sizey, params, 1);
    } else {
        std::memcpy(dst, mid, bytes);
    }
    std::free(mid);
    std::free(copy);
    return 0;
}

} // extern "C"
