/*
 * The Doppler filter: each pixel becomes the mean of its square window in
 * which every neighbour weighs by how much its luminance differs from the
 * pixel's (equal ones not at all), times a spatial weight that runs from a
 * Gaussian ("Schärfe" 1) to flat ("Schärfe" 0); the masking curve at the
 * pixel's luminance mixes it in. An outlier takes its surroundings; a flat
 * area stays as it is.
 *
 * Rows are cut at the picture; columns are cut, or wrap around the width in
 * panorama mode. Output goes to the scratch buffer first, so source and
 * destination may be one buffer; a cancelled run leaves the destination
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

constexpr int kGeoRow = MP_ROW_GEO_Doppler;
constexpr int kCurveRow = MP_ROW_SPLINE_Doppler;
constexpr int kLayerRow = 3;

struct DopplerVars {
    MP_SmoothVars s;   /* sizes, source, scratch, plane, blend */
    int radius;        /* q, 1..10 */
    float sigma, peak; /* spatial width and Gaussian share */
};


template <bool Full>
void dopplerRows(const TaskFuncParams &tp)
{
    const DopplerVars &v = *(const DopplerVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.s.sizex, H = v.s.sizey;
    const int r = v.radius < 0 ? 0 : (v.radius > 20 ? 20 : v.radius);
    /* the spatial weights, once per task */
    float T[41 * 41];
    const float is2 = 1.0f / (v.sigma * v.sigma), a = v.peak;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            T[(20 + dy) * 41 + 20 + dx] = (std::exp(-(float)(dx * dx + dy * dy) * is2) * a + (1.0f - a)) * kInv65535;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = Full && params->geometry_needed > 0;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const int y0 = y - r > 0 ? y - r : 0, y1 = y + r < H - 1 ? y + r : H - 1;
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const uint16_t *c = v.s.source + i * 3;
            uint16_t *d = v.s.dest + i * 3;
            float o;
            if (mp_geometry_skip(geometry, x, y, params, c, d, &o))
                continue;
            const float q[3] = {c[0] * kInv65535, c[1] * kInv65535, c[2] * kInv65535};
            const int J = MP_ParamInt((lr * q[0] + lg * q[1] + lb * q[2]) * 65535.0f, 0, 65535);
            float Sw = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
            for (int yy = y0; yy <= y1; ++yy) {
                const float *trow = T + (20 + yy - y) * 41 + 20;
                const size_t row = (size_t)yy * W;
                for (int dx = -r; dx <= r; ++dx) {
                    const int xx = MP_WindowColumn(x + dx, W, pano);
                    if (xx < 0)
                        continue;
                    const int Ln = v.s.lumplane[row + xx];
                    if (Ln == J)
                        continue;
                    const float w = (float)(Ln > J ? Ln - J : J - Ln) * trow[dx];
                    const uint16_t *n = v.s.source + (row + xx) * 3;
                    Sw += w;
                    S[0] += w * (float)n[0];
                    S[1] += w * (float)n[1];
                    S[2] += w * (float)n[2];
                }
            }
            const float N = MP_temp2_table[J];
            float f[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float M = Sw > 0.0f ? S[ch] * (kInv65535 / Sw) : q[ch];
                f[ch] = q[ch] * (1.0f - N) + M * N;
            }
            if (Full) {
                const MP_float3 rr = mp_layer_finish(v.s.layertype, v.s.layeropa, MP_float3{q[0], q[1], q[2]},
                                                     MP_float3{f[0], f[1], f[2]}, o);
                mp_put01(d, rr);
            } else {
                d[0] = mp_store01(f[0]);
                d[1] = mp_store01(f[1]);
                d[2] = mp_store01(f[2]);
            }
        }
    }
}

} // namespace

int MP_DopplerRadius(float v) { return MP_ParamInt(v * 9.0f + 1.01f, 1, 10); }

extern "C" {

void MP_TaskPre1_calcPixelDoppler(TaskFuncParams tp) { mp_curve_rows(tp, kCurveRow); }
void MP_TaskPre2_calcPixelDoppler(TaskFuncParams tp) { lumRows(tp); }
void MP_Task_calcPixelDoppler(TaskFuncParams tp) { dopplerRows<true>(tp); }
void MP_Task_calcPixelDopplerReduced(TaskFuncParams tp) { dopplerRows<false>(tp); }

int MP_calcPixelDoppler(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    DopplerVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const size_t pixels = (size_t)sizex * (size_t)sizey;
    /* kept between calls (MP_ScratchSlot): a preview at one size faults it in once */
    uint16_t *lum = (uint16_t *)MP_ScratchSlot(0, pixels * sizeof(uint16_t));
    uint16_t *scratch = lum ? (uint16_t *)MP_UpdateBuffer(pixels * 3 * sizeof(uint16_t)) : nullptr;
    if (!lum || !scratch)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, kGeoRow, params);

    V = DopplerVars{};

    MP_DeNoiseBegin(V.s, sizex, sizey, src);
    V.s.lumplane = lum;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(MP_TaskPre2_calcPixelDoppler, TaskParams, sizey);
    MP_RunTableBands(MP_TaskPre1_calcPixelDoppler, TaskParams);

    float sharp = params->p[1][0];
    sharp = sharp > 0.0f ? (sharp < 1.0f ? sharp : 1.0f) : 0.0f;
    V.radius = MP_DopplerRadius(params->p[0][0]);
    V.sigma = (float)V.radius * (sharp * 0.5f + 0.5f);
    V.peak = std::pow(sharp, 0.75f);
    V.s.dest = scratch;
    MP_DeNoiseLayer(V.s, params, kLayerRow);
    const bool full = MP_UseFullTask(params, kLayerRow);
    MP_RunBlocks(full ? MP_Task_calcPixelDoppler : MP_Task_calcPixelDopplerReduced, TaskParams, sizey,
                 V.radius > 4 ? 4 : 8, 16);
    if (!MP_UI_GetIsCalculatingCancelRequest())
        std::memcpy(dst, scratch, pixels * 3 * sizeof(uint16_t));
    return 0;
}

} // extern "C"
