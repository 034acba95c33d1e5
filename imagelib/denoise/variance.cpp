/*
 * Variance denoise and the iterative denoise built on it.
 *
 *  - Variance: a bilateral average over the superquadric window of the
 *    given radius: window weight x a range weight 1 / (|dL| + 0.05) of the
 *    luminance difference; the pixel moves toward the weighted mean by
 *    1 - g, g the weighted mean of |dL|^exponent, so a flat neighbourhood
 *    is smoothed and an edge kept.
 *  - Iterative: one variance pass, then one to ten min-max passes of
 *    falling strength on a picture of its own, then the layer blend.
 *
 * Window rows are clamped to the picture (never wrapped); columns are cut
 * at the picture, or wrapped in panorama mode. Both kernels write their own
 * buffers and blend or copy at the end, so source and destination may be
 * one buffer; a cancelled run leaves the destination alone.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "denoise/mp_denoise.h"
#include "denoise/mp_smooth_common.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "dispatch/mp_layer.h"
#include "dispatch/mp_window.h"
#include "core/mp_splines.h"
#include "dispatch/mp_frame_rows.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kVarGeoRow = MP_ROW_GEO_DeNoiseVariance;
constexpr int kVarCurveRow = MP_ROW_SPLINE_DeNoiseVariance;
constexpr int kVarLayerRow = 3;
constexpr int kIterGeoRow = MP_ROW_GEO_DeNoiseIterative;
constexpr int kIterCurveRow = MP_ROW_SPLINE_DeNoiseIterative;
constexpr int kIterLayerRow = 4;
// Upper bound for the window radius, and also for the number of filled columns in V.windowcols.
constexpr int kMaxR = 500;


// Fills v.lumplane from whatever v.source points to at the time, so it has to run again whenever
// the source picture changes. The iterative driver does that before each step.
void lumRows(const TaskFuncParams &tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    mp_lum_plane_rows(tp, v.sizex, v.source, v.lumplane);
}

bool cancelled() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

/* Half width of window row dy, limited to the filled part of localexp. */
inline int halfWidth(const MP_Params *params, int dy, int cols)
{
    // Half widths are stored with an offset of MP_MAX_KERNEL_HEIGHT, because dy runs from negative
    // to positive and the array index may not be negative.
    const int w = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
    return w < 0 ? 0 : (w > cols ? cols : w);
}

// Full = true mixes in 0..1 floats and passes the result through the layer blend, with geometry if
// the parameters ask for it. Full = false stays in 16-bit units and ignores layer and geometry, so
// it fits only when neither is wanted.
template <bool Full>
void varianceRows(const TaskFuncParams &tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.sizex, H = v.sizey, h = v.kernelsize;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = Full && params->geometry_needed > 0;
    MP_GeometryPixels(
        tp, W, 0, W, v.source, v.dest, geometry, [&](int x, int y, size_t i, const uint16_t *c, uint16_t *d, float o) {
            const int Lc = v.lumplane[i];
            // The window is cut at the top and bottom of the picture. With h = 5 and H = 10, row y
            // = 2 starts at dy = -2 and row y = 8 ends at dy = 1.
            const int y1 = -h > -y ? -h : -y;
            const int y2 = h < H - 1 - y ? h : H - 1 - y;
            float Ws = 0.0f, SR = 0.0f, SG = 0.0f, SB = 0.0f, C = 0.0f;
            for (int dy = y1; dy <= y2; ++dy) {
                const int w = halfWidth(params, dy, v.windowcols);
                const float *le = MP_SpatialRow(dy);
                const size_t row = (size_t)(y + dy) * W;
                int x1 = -w, x2 = w;
                if (!pano) {
                    x1 = x1 > -x ? x1 : -x;
                    x2 = x2 < W - 1 - x ? x2 : W - 1 - x;
                }
                for (int dx = x1; dx <= x2; ++dx) {
                    // In panorama mode the column wraps. The remainder of a negative number is
                    // negative in C++, hence the added W and second modulo: W = 100, x = 2, dx =
                    // -5 gives -3, then 97. This also holds when the window is wider than the
                    // picture.
                    int xx = x + dx;
                    if (pano)
                        xx = ((xx % W) + W) % W;
                    const size_t n = row + xx;
                    // The luminance difference runs from -65535 to 65535, so the offset gives an
                    // index from 1 to 131071 into the two mirrored tables.
                    const int t = 65536 + (int)v.lumplane[n] - Lc;
                    const float wn = le[dx] * MP_temp4_table[t];
                    const uint16_t *q = v.source + n * 3;
                    Ws += wn;
                    SR += wn * (float)q[0];
                    SG += wn * (float)q[1];
                    SB += wn * (float)q[2];
                    C += wn * MP_temp_table[t];
                }
            }
            // g is a weighted mean of table values between 0 and 1: near 0 where the neighbours
            // match the pixel, larger across an edge. K is read at the pixel's own luminance, so
            // the strength can differ between shadows and highlights.
            const float g = C / Ws, K = MP_temp2_table[Lc];
            const float S[3] = {SR, SG, SB};
            if (Full) {
                const MP_float3 q = mp_pixel01(c);
                const float qq[3] = {q.x, q.y, q.z};
                float f[3];
                // S / Ws is the weighted mean in 16-bit units, and kInv65535 brings it to the 0..1
                // scale of qq. With K = 1, g = 0.25, a pixel of 0.4 and a mean of 0.6 the result
                // is 0.1 + 0.45 = 0.55. K = 0 returns the pixel unchanged.
                for (int ch = 0; ch < 3; ++ch)
                    f[ch] = qq[ch] * (1.0f - K) + (qq[ch] * g + (1.0f - g) * S[ch] / Ws * kInv65535) * K;
                const MP_float3 r = mp_layer_finish(v.layertype, v.layeropa, q, MP_float3{f[0], f[1], f[2]}, o);
                mp_put01(d, r);
            } else {
                // The same mix as in the full branch, regrouped around c[ch]. Pixel and sums are
                // both in 16-bit units here, so no scaling is needed.
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = mp_store16((float)c[ch] * (1.0f - K + g * K) + K * (1.0f - g) * S[ch] / Ws);
            }
        });
}

/* One min-max step of the iterative denoise, in 16-bit units. */
void iterativeRows(const TaskFuncParams &tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    const int W = v.sizex, H = v.sizey;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const MP_MinMaxShape shape(v.strength);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const int Lc = v.lumplane[i];
            // The sum handed to the callback is scaled by a ninth and divided by the pixel's own
            // luminance. The 0.001 keeps a black pixel, L = 0, from dividing by zero.
            const float factor = MP_MinMaxFactor(v.lumplane, x, y, W, H, pano, shape, [](int sum, int L) {
                return (float)sum * 0.111111f / ((float)L + 0.001f);
            });
            const float m = MP_temp2_table[Lc];
            const uint16_t *c = v.source + i * 3;
            uint16_t *d = v.dest + i * 3;
            // All three channels get the same multiplier 1 + m * (factor - 1), which keeps their
            // ratios apart from rounding and clipping. A factor of 0.9 with m = 0.5 turns 20000
            // into 19000.
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = mp_store16((float)c[ch] * (1.0f - m) + (float)c[ch] * factor * m);
        }
    }
}

void blendRows(const TaskFuncParams &tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    mp_layer_pass_rows(tp, v.sizex, v.source, v.processed, v.dest, v.layertype, v.layeropa);
}

} // namespace

// Returns the radius in pixels, from 1 to kMaxR, and writes 65535 / (2 * R * R) to norm. The
// preview scale is part of the product, so the radius follows the size of the picture shown. With
// p[0][0] = 0.4 and both factors 1, R is 20 and norm about 81.9. The fallback for R < 1 is the
// same formula at R = 1.
int MP_DeNoiseVarianceRadius(const MP_Params *params, float *norm)
{
    const float r = 50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int R = MP_ParamInt(r, 0, kMaxR);
    if (R < 1) {
        *norm = 32767.5f;
        return 1;
    }
    *norm = 65535.0f / ((float)R * 2.0f * (float)R);
    return R;
}

// Maps the slider's 0..1 to one to ten passes: 0 gives 1 and 1 gives 10. Values outside are
// clamped.
int MP_DeNoiseIterations(float v) { return MP_ParamInt(v * 9.0f + 1.0f, 1, 10); }

extern "C" {

void MP_TaskPre1_calcPixelDeNoiseVariance(TaskFuncParams tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    mp_curve_rows(tp, kVarCurveRow);
    // Here y_start and y_end are table indices, not picture rows. The cap at 65536 keeps 65535 - i
    // from going negative and 65536 + i within the mirrored range.
    const int to = tp.y_end > 65536 ? 65536 : tp.y_end;
    for (int i = tp.y_start < 0 ? 0 : tp.y_start; i < to; ++i) {
        const float t = (float)i * kInv65535;
        // Each entry is written twice, so a positive and a negative difference can be looked up
        // without taking the absolute value: i = 3 goes to 65539 and 65532. Different i never
        // share a slot, so bands do not collide.
        MP_temp_table[65536 + i] = MP_temp_table[65535 - i] = std::pow(t, v.smoothsharp);
        // The range weight falls from 20 at equal luminance to about 0.95 at the full difference.
        // The 0.05 keeps it finite at t = 0.
        MP_temp4_table[65536 + i] = MP_temp4_table[65535 - i] = 1.0f / (t + 0.05f);
    }
}

void MP_TaskPre2_calcPixelDeNoiseVariance(TaskFuncParams tp) { lumRows(tp); }

void MP_TaskPre3_calcPixelDeNoiseVariance(TaskFuncParams tp) { mp_smooth::windowRowsOf<MP_DeNoiseVars>(tp); }

void MP_Task_calcPixelDeNoiseVariance(TaskFuncParams tp) { varianceRows<true>(tp); }
void MP_Task_calcPixelDeNoiseVarianceReduced_split(TaskFuncParams tp) { varianceRows<false>(tp); }
void MP_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams tp) { mp_curve_rows(tp, kIterCurveRow); }
void MP_TaskPre2_calcPixelDeNoiseIterative(TaskFuncParams tp) { lumRows(tp); }
void MP_Task_calcPixelDeNoiseIterative(TaskFuncParams tp) { iterativeRows(tp); }
void MP_Task_blendPixelDeNoiseIterative(TaskFuncParams tp) { blendRows(tp); }

// Returns MP_ERR_MEMORY if a buffer cannot be had. A cancelled run still returns 0, so the return
// value does not tell whether dst was written.
int MP_calcPixelDeNoiseVariance(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                MP_Params *params)
{
    MP_DeNoiseVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    float norm = 0.0f;
    const int r = MP_DeNoiseVarianceRadius(params, &norm);
    const size_t pixels = (size_t)sizex * (size_t)sizey;
    /* kept between calls (MP_ScratchSlot): a preview at one size faults it in once */
    uint16_t *lum = (uint16_t *)MP_ScratchSlot(0, pixels * sizeof(uint16_t));
    uint16_t *scratch = lum ? (uint16_t *)MP_UpdateBuffer(pixels * 3 * sizeof(uint16_t)) : nullptr;
    if (!lum || !scratch)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, kVarGeoRow, params);

    MP_DeNoiseBegin(V, sizex, sizey, src);
    V.lumplane = lum;
    V.kernelsize = r;
    V.loopstep = 1;
    V.windownorm = norm;
    /* the walk reads row half widths up to the larger of r and lx_max */
    const int lxMax = params->lx_max;
    // With r = 20, an lx_max of 35 gives 35 columns, 700 gives 500, and 12 gives 20. halfWidth()
    // limits the walk to this same number, so the spatial rows are not read beyond it.
    V.windowcols = lxMax > r ? (lxMax < kMaxR ? lxMax : kMaxR) : r;
    // The tasks get a pointer to V, not its values at this moment. Fields set further down, such
    // as smoothsharp and dest, therefore reach the tasks started after them.
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(MP_TaskPre2_calcPixelDeNoiseVariance, TaskParams, sizey);
    MP_RunWindowBands(MP_TaskPre3_calcPixelDeNoiseVariance, TaskParams, r);
    const float s = params->p[1][0];
    // Clamps to 0..1 (NaN becomes 0) and maps to 0.001..1. The exponent must stay above zero:
    // pow(0, 0) is 1, which would push g to 1 in a flat area and switch the smoothing off there.
    // It has to be set before the table task below.
    V.smoothsharp = (s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f) * 0.999f + 0.001f;
    MP_RunTableBands(MP_TaskPre1_calcPixelDeNoiseVariance, TaskParams);

    V.dest = scratch;
    MP_DeNoiseLayer(V, params, kVarLayerRow);
    const bool full = MP_UseFullTask(params, kVarLayerRow);
    MP_RunBlocks(full ? MP_Task_calcPixelDeNoiseVariance : MP_Task_calcPixelDeNoiseVarianceReduced_split, TaskParams,
                 sizey, 1);
    if (!cancelled())
        std::memcpy(dst, scratch, pixels * 3 * sizeof(uint16_t));
    return 0;
}

int MP_calcPixelDeNoiseIterative(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                 MP_Params *params)
{
    MP_DeNoiseVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const size_t pixels = (size_t)sizex * (size_t)sizey;
    /* slot 1: the variance pass below holds slot 0 */
    uint16_t *block = (uint16_t *)MP_ScratchSlot(1, pixels * (3 + 3 + 1) * sizeof(uint16_t));
    if (!block)
        return MP_ERR_MEMORY;
    uint16_t *A = block, *B = block + pixels * 3, *plane = block + pixels * 6;
    MP_ProgressSpan span;
    // Half of the progress range goes to the variance pass. The start is moved on by that half
    // before the min-max passes.
    progressdelta *= 0.5f;

    /* the variance pass: strength from "Schärfe", the caller's curve, no
     * blend and no geometry */
    MP_Params *vp = (MP_Params *)std::malloc(sizeof(MP_Params));
    if (!vp)
        return MP_ERR_MEMORY;
    // The changes go into a copy, because the caller's parameters are needed again below for the
    // curve, the iteration count and the layer blend.
    std::memcpy(vp, params, sizeof(MP_Params));
    // The variance pass takes its exponent from p[1][0], which in this function holds the
    // iteration count, so the value is replaced.
    vp->p[1][0] = params->p[2][0];
    // The curve must be copied out of p[3] before that row is cleared for the neutral layer
    // settings.
    std::memcpy(vp->p[2], params->p[3], sizeof vp->p[2]);
    std::memset(vp->p[3], 0, sizeof vp->p[3]);
    vp->p[3][1] = 100.0f;
    std::memset(vp->p[4], 0, sizeof vp->p[4]);
    vp->geometry_needed = 0;
    const int rv = MP_calcPixelDeNoiseVariance(sizex, sizey, src, A, srcBpp, dstBpp, vp);
    std::free(vp);
    if (rv != 0)
        return MP_ERR_MEMORY;

    progressstart += progressdelta;
    MP_calcPrepareGeometry(sizex, sizey, kIterGeoRow, params);
    MP_DeNoiseBegin(V, sizex, sizey, nullptr);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // Runs after the variance pass, because both kernels read MP_temp2_table and each has its own
    // curve row.
    MP_RunTableBands(MP_TaskPre1_calcPixelDeNoiseIterative, TaskParams);

    const int iterations = MP_DeNoiseIterations(params->p[1][0]);
    const float s = params->p[2][0];
    const float vmax = 0.99f * (s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f);
    for (int it = 0; it < iterations; ++it) {
        V.source = A;
        V.lumplane = plane;
        // A has changed since the last step, so its luminance plane is computed anew.
        MP_RunRowBands(MP_TaskPre2_calcPixelDeNoiseIterative, TaskParams, sizey);
        // Falls in equal steps and stays above zero for a positive vmax: vmax = 0.8 with four
        // iterations gives 0.8, 0.6, 0.4, 0.2.
        V.strength = vmax - (float)it * vmax / (float)iterations;
        V.dest = B;
        MP_RunBlocks(MP_Task_calcPixelDeNoiseIterative, TaskParams, sizey, 0);
        // The result goes back to A, so A holds the latest picture both for the next step and for
        // the final blend.
        std::memcpy(A, B, pixels * 3 * sizeof(uint16_t));
        C_AddMessage(category, (float)(it + 1) / (float)iterations * progressdelta + progressstart);
    }

    // A cancelled variance pass returns 0 without filling A. This check keeps such a picture from
    // reaching dst.
    if (!cancelled()) {
        V.source = src;
        V.dest = dst;
        V.processed = A;
        MP_DeNoiseLayer(V, params, kIterLayerRow);
        MP_RunBlocks(MP_Task_blendPixelDeNoiseIterative, TaskParams, sizey, 0);
    }
    return 0;
}

} // extern "C"
