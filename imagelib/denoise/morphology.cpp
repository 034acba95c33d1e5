/*
 * Erosion and dilation guided by luminance.
 *
 * One pass replaces each pixel by the Gaussian-weighted mean colour of those
 * pixels of its 3 x 3 window whose luminance lies below (erosion) or above
 * (dilation) its own, mixed in by the masking curve at its luminance; a pixel
 * without such neighbours keeps its colour. One to ten passes, each from the
 * picture the previous one left, then the layer blend and selective geometry
 * against the source. Rows are cut at the picture; columns are cut, or wrap
 * around the width in panorama mode.
 *
 * The passes work between a private copy and the scratch buffer, so source
 * and destination may be one buffer; a cancelled run leaves the destination
 * alone.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "denoise/mp_denoise.h"
#include "dispatch/mp_window.h"
#include "denoise/mp_smooth_common.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace mp_smooth;

namespace {

constexpr int kGeoRow = 4;
constexpr int kCurveRow = 2;
constexpr int kLayerRow = 3;
constexpr int kTab = 41; /* weight table side, centre at 20 */

struct MorphVars {
    int sizex, sizey;
    const uint16_t *source; /* pass: the current picture; blend: the unfiltered one */
    uint16_t *dest;
    const uint16_t *processed; /* blend: the result of the last pass */
    uint16_t *lumplane;
    const float *weights; /* kTab x kTab, (20 + dy) * kTab + 20 + dx */
    int layertype;
    float layeropa;
};


void lumRowsMorph(const TaskFuncParams &tp)
{
    const MorphVars &v = *(const MorphVars *)tp.vars;
    const int LR = (int)(tp.params->lumr * 16384.0f), LG = (int)(tp.params->lumg * 16384.0f),
              LB = (int)(tp.params->lumb * 16384.0f);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t i = (size_t)y * v.sizex + x;
            const uint16_t *c = v.source + i * 3;
            const int L = (LR * c[0] + LG * c[1] + LB * c[2]) >> 14;
            v.lumplane[i] = (uint16_t)(L < 0 ? 0 : (L > 65535 ? 65535 : L));
        }
}

template <bool Erode>
void passRows(const TaskFuncParams &tp)
{
    const MorphVars &v = *(const MorphVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.sizex, H = v.sizey;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const int y0 = y > 0 ? y - 1 : 0, y1 = y + 1 < H ? y + 1 : H - 1;
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const uint16_t *c = v.source + i * 3;
            uint16_t *d = v.dest + i * 3;
            const int P = MP_ParamInt(lr * (float)c[0] + lg * (float)c[1] + lb * (float)c[2], 0, 65535);
            float S = 0.0f, SR = 0.0f, SG = 0.0f, SB = 0.0f;
            for (int yy = y0; yy <= y1; ++yy) {
                const float *wrow = v.weights + (20 + yy - y) * kTab + 20;
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = MP_WindowColumn(x + dx, W, pano);
                    if (xx < 0)
                        continue;
                    const size_t n = (size_t)yy * W + xx;
                    const int Ln = v.lumplane[n];
                    if (Erode ? !(Ln < P) : !(Ln > P))
                        continue;
                    const float w = wrow[dx];
                    const uint16_t *q = v.source + n * 3;
                    S += w;
                    SR += w * (float)q[0];
                    SG += w * (float)q[1];
                    SB += w * (float)q[2];
                }
            }
            if (S > 0.0f) {
                const float m = MP_temp2_table[P];
                d[0] = mp_store16((float)c[0] * (1.0f - m) + SR / S * m);
                d[1] = mp_store16((float)c[1] * (1.0f - m) + SG / S * m);
                d[2] = mp_store16((float)c[2] * (1.0f - m) + SB / S * m);
            } else {
                std::memmove(d, c, 3 * sizeof(uint16_t));
            }
        }
    }
}

void layerRows(const TaskFuncParams &tp)
{
    const MorphVars &v = *(const MorphVars *)tp.vars;
    mp_layer_pass_rows(tp, v.sizex, v.source, v.processed, v.dest, v.layertype, v.layeropa);
}

void curveMorph(const TaskFuncParams &tp) { mp_curve_rows(tp, kCurveRow); }

int runMorphology(bool erode, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    MorphVars V{};
    MP_KERNEL_ENTRY(W, H);
    float sharp = params->p[1][0];
    sharp = sharp > 0.0f ? (sharp < 1.0f ? sharp : 1.0f) : 0.0f;
    const float c = 0.98f * sharp;
    float weights[kTab * kTab];
    std::memset(weights, 0, sizeof weights);
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            weights[(20 + i) * kTab + 20 + j] = std::exp(-(float)(i * i + j * j) * (c + 0.5f)) * (1.0f / 65535.0f);

    const size_t pixels = (size_t)W * (size_t)H;
    /* kept between calls (MP_ScratchSlot): a preview at one size faults it in once */
    uint16_t *lum = (uint16_t *)MP_ScratchSlot(0, pixels * sizeof(uint16_t));
    uint16_t *current = lum ? (uint16_t *)MP_ScratchSlot(1, pixels * 3 * sizeof(uint16_t)) : nullptr;
    uint16_t *result = current ? (uint16_t *)MP_UpdateBuffer(pixels * 3 * sizeof(uint16_t)) : nullptr;
    if (!lum || !current || !result)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(W, H, kGeoRow, params);

    V = MorphVars{};
    V.sizex = W;
    V.sizey = H;
    V.lumplane = lum;
    V.weights = weights;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(erode ? MP_TaskPre1_calcPixelErode : MP_TaskPre1_calcPixelDilate, TaskParams);
    const int N = MP_MorphologyPasses(params->p[0][0]);
    std::memcpy(current, src, pixels * 3 * sizeof(uint16_t));

    for (int pass = 0; pass < N && !MP_UI_GetIsCalculatingCancelRequest(); ++pass) {
        V.source = current;
        MP_RunRowBands(erode ? MP_TaskPre2_calcPixelErode : MP_TaskPre2_calcPixelDilate, TaskParams, H);
        V.dest = result;
        MP_RunBlocks(erode ? MP_Task_calcPixelErodeReduced : MP_Task_calcPixelDilateReduced, TaskParams, H, 0, 16);
        if (pass + 1 < N)
            std::memcpy(current, result, pixels * 3 * sizeof(uint16_t));
        C_AddMessage(category, (float)(pass + 1) / (float)N * progressdelta + progressstart);
    }

    if (!MP_UI_GetIsCalculatingCancelRequest()) {
        if (MP_UseFullTask(params, kLayerRow)) {
            V.source = src;
            V.processed = result;
            V.dest = dst;
            MP_DeNoiseLayer(V, params, kLayerRow);
            MP_RunBlocks(erode ? MP_TaskLayer_calcPixelErode : MP_TaskLayer_calcPixelDilate, TaskParams, H, 0);
        } else {
            std::memcpy(dst, result, pixels * 3 * sizeof(uint16_t));
        }
    }
    return 0;
}

} // namespace

int MP_MorphologyPasses(float v) { return MP_ParamInt(9.0f * v + 1.01f, 1, 10); }

extern "C" {

void MP_TaskPre1_calcPixelErode(TaskFuncParams tp) { curveMorph(tp); }
void MP_TaskPre2_calcPixelErode(TaskFuncParams tp) { lumRowsMorph(tp); }
void MP_Task_calcPixelErodeReduced(TaskFuncParams tp) { passRows<true>(tp); }
void MP_TaskLayer_calcPixelErode(TaskFuncParams tp) { layerRows(tp); }
void MP_TaskPre1_calcPixelDilate(TaskFuncParams tp) { curveMorph(tp); }
void MP_TaskPre2_calcPixelDilate(TaskFuncParams tp) { lumRowsMorph(tp); }
void MP_Task_calcPixelDilateReduced(TaskFuncParams tp) { passRows<false>(tp); }
void MP_TaskLayer_calcPixelDilate(TaskFuncParams tp) { layerRows(tp); }

MP_KERNEL_FORWARD(MP_calcPixelErode, runMorphology(true, sizex, sizey, src, dst, params))

MP_KERNEL_FORWARD(MP_calcPixelDilate, runMorphology(false, sizex, sizey, src, dst, params))

} // extern "C"
