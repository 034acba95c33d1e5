/*
 * Median and gap-fill denoise over the 3x3 window.
 *
 *  - Median: each channel moves toward the median of its window by the
 *    "Schärfe" share, mixed by the masking curve at the pixel's luminance.
 *  - Gap fill: a pixel whose largest luminance step to its window lies in
 *    the band [min(0.02, threshold / 4), threshold) is replaced by a mix of
 *    the window's median and mean; over several iterations with a falling
 *    threshold, then the layer blend.
 *
 * Window rows are clamped to the picture; columns are clamped, or wrapped
 * around the picture's width in panorama mode. Either way the window always
 * holds nine values, also on the first and last row.
 *
 * Both drivers write into their own buffers and copy to the destination at
 * the end, so source and destination may be one buffer. A cancelled run
 * leaves the destination alone: part of the scratch was never computed.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "denoise/mp_denoise.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "dispatch/mp_layer.h"
#include "dispatch/mp_window.h"
#include "core/mp_splines.h"
#include "dispatch/mp_frame_rows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Two drivers at the end of the code share one pattern: get the work buffers, prepare the
// geometry, fill the curve table that the pixel tasks read, then run one of four instances of a
// row template chosen by geometry or layer use and by panorama mode. Both templates get their nine
// neighbours from windowOffsets and their median from MP_Median9. The median driver makes one pass
// and blends the layer inside it; the gap fill driver alternates between two buffers and blends in
// a separate last pass. All tasks read their settings from one MP_DeNoiseVars, which the driver
// rewrites between runs.
constexpr int kMedianGeoRow = MP_ROW_GEO_DeNoiseMedian;
constexpr int kMedianCurveRow = MP_ROW_SPLINE_DeNoiseMedian;
constexpr int kMedianLayerRow = MP_ROW_LAYER_DeNoiseMedian;
constexpr int kGapGeoRow = MP_ROW_GEO_DeNoiseGapfill;
constexpr int kGapCurveRow = MP_ROW_SPLINE_DeNoiseGapfill;
constexpr int kGapLayerRow = 4;


/* Compare-exchange without branches: the window values are noise, a
 * branch on them is mispredicted half the time. */
inline void cmpx(int &a, int &b)
{
    const int lo = a < b ? a : b, hi = a < b ? b : a;
    a = lo;
    b = hi;
}

// The first two exchanges carry the largest value to c, the third orders the remaining pair: 3,2,1
// becomes 2,3,1, then 2,1,3, then 1,2,3.
inline void sort3(int &a, int &b, int &c)
{
    cmpx(a, b);
    cmpx(b, c);
    cmpx(a, b);
}

// The arguments are copies, so sorting them leaves the caller's values alone.
inline int med3(int a, int b, int c)
{
    sort3(a, b, c);
    return b;
}

/* The nine window pixels of (x, y) as sample offsets, rows top to bottom,
 * columns left to right. */
template <bool Pano>
inline void windowOffsets(const MP_DeNoiseVars &v, int x, int y, size_t off[9])
{
    // Offsets count 16-bit samples, three per pixel, so adding ch to one addresses that channel. A
    // clamped edge repeats pixels: at the corner (0, 0) the pixel itself fills four of the nine
    // places.
    const int W = v.sizex, H = v.sizey;
    const int ys[3] = {y > 0 ? y - 1 : 0, y, y + 1 < H ? y + 1 : H - 1};
    int xs[3];
    if (Pano) {
        // Adding W keeps the index positive at the left edge, and the table's three periods cover
        // the right one. With W = 100, column 0 reads entry 99, which is offset 297 (column 99),
        // and column 99 reads entry 200, which is offset 0.
        xs[0] = v.coltab[x + W - 1];
        xs[1] = x * 3;
        xs[2] = v.coltab[x + W + 1];
    } else {
        xs[0] = (x > 0 ? x - 1 : 0) * 3;
        xs[1] = x * 3;
        xs[2] = (x + 1 < W ? x + 1 : W - 1) * 3;
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            off[3 * r + c] = (size_t)ys[r] * (size_t)W * 3 + (size_t)xs[c];
}

/* ---- median ---- */

template <bool Full, bool Pano>
void medianRows(const TaskFuncParams &tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    const MP_Params *params = tp.params;
    const float s = v.noisefaktor;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const bool geometry = Full && params->geometry_needed > 0;
    const int x0 = tp.x_start > 0 ? tp.x_start : 0;
    // An x_end of zero or one past the width means the full width, so a task block without a
    // column range still covers whole rows.
    const int x1 = tp.x_end > 0 && tp.x_end < v.sizex ? tp.x_end : v.sizex;
    MP_GeometryPixels(
        tp, v.sizex, x0, x1, v.source, v.dest, geometry,
        [&](int x, int y, size_t, const uint16_t *c, uint16_t *d, float o) {
            size_t off[9];
            // Neighbours are read from v.source and results go to v.dest. The two must be
            // different buffers, or later windows would pick up pixels already filtered.
            windowOffsets<Pano>(v, x, y, off);
            float med[3];
            for (int ch = 0; ch < 3; ++ch) {
                int w[9];
                for (int k = 0; k < 9; ++k)
                    w[k] = v.source[off[k] + ch];
                med[ch] = (float)MP_Median9(w);
            }
            if (Full) {
                const MP_float3 q{c[0] * kInv65535, c[1] * kInv65535, c[2] * kInv65535};
                // Two mixes follow each other, first by the share s, then by the curve value K.
                // With a median of 1000, a pixel of 3000 and s = K = 0.5, the first gives 2000 and
                // the second 2500.
                const float m0 = med[0] * kInv65535 * s + q.x * (1.0f - s);
                const float m1 = med[1] * kInv65535 * s + q.y * (1.0f - s);
                const float m2 = med[2] * kInv65535 * s + q.z * (1.0f - s);
                const int Lc = (int)((lr * q.x + lg * q.y + lb * q.z) * 65535.0f);
                // The mask keeps the table index within 0..65535.
                const float K = MP_temp2_table[Lc & 0xFFFF];
                MP_float3 f{m0, m1, m2};
                if (K < 1.0f)
                    f = MP_float3{m0 * K + q.x * (1.0f - K), m1 * K + q.y * (1.0f - K), m2 * K + q.z * (1.0f - K)};
                const MP_float3 r = mp_layer_finish(v.layertype, v.layeropa, q, f, o);
                mp_put01(d, r);
            } else {
                // Without layer or geometry the values stay on the 0..65535 scale throughout, so
                // the luminance needs no factor and the result goes through mp_store16 instead of
                // the 0..1 route.
                const float c0 = c[0], c1 = c[1], c2 = c[2];
                const float m0 = med[0] * s + c0 * (1.0f - s);
                const float m1 = med[1] * s + c1 * (1.0f - s);
                const float m2 = med[2] * s + c2 * (1.0f - s);
                const int Lc = (int)(lr * c0 + lg * c1 + lb * c2);
                const float K = MP_temp2_table[Lc & 0xFFFF];
                float r0 = m0, r1 = m1, r2 = m2;
                if (K < 1.0f) {
                    r0 = m0 * K + c0 * (1.0f - K);
                    r1 = m1 * K + c1 * (1.0f - K);
                    r2 = m2 * K + c2 * (1.0f - K);
                }
                /* a mix of window values; the clamp only keeps a damaged
             * share (outside 0..1) from wrapping */
                d[0] = mp_store16(r0);
                d[1] = mp_store16(r1);
                d[2] = mp_store16(r2);
            }
        });
}

/* ---- gap fill ---- */

template <bool Full, bool Pano>
void gapfillRows(const TaskFuncParams &tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    const MP_Params *params = tp.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    // Luminance weights as 14-bit fixed point, for the nine sums per pixel below. With weights
    // adding up to about 1, the sum peaks near 65535 * 16384, about 1.07e9, which fits a 32-bit
    // int.
    const int LR = (int)(lr * 16384.0f), LG = (int)(lg * 16384.0f), LB = (int)(lb * 16384.0f);
    const bool geometry = Full && params->geometry_needed > 0;
    const float thr = v.threshold, sm = v.smoothing;
    // A threshold of 0.2 gives a lower bound of 0.02, one of 0.04 gives 0.01. The bound falls with
    // small thresholds so that the band does not close; at threshold 0 it is empty and every pixel
    // is copied.
    const float lower = 0.25f * thr < 0.02f ? 0.25f * thr : 0.02f;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t p = ((size_t)y * v.sizex + x) * 3;
            const uint16_t *c = v.source + p;
            uint16_t *d = v.dest + p;
            // The opacity only decides here whether a pixel is worked on at all; its strength is
            // left to the layer pass. Skipped pixels must still be written, because this
            // destination is the source of the next iteration.
            if (geometry && !(mp_geometry_opacity(x, y, params) > 0.0f)) {
                std::memcpy(d, c, 3 * sizeof(uint16_t));
                continue;
            }
            const float q0 = c[0] * kInv65535, q1 = c[1] * kInv65535, q2 = c[2] * kInv65535;
            // The centre's luminance is computed in float, the neighbours' in truncated fixed
            // point, so even a flat window can show a step of a few counts. The lower bound
            // normally keeps such steps out.
            const int Lc = (int)((lr * q0 + lg * q1 + lb * q2) * 65535.0f);
            size_t off[9];
            windowOffsets<Pano>(v, x, y, off);
            int dmax = 0;
            for (int k = 0; k < 9; ++k) {
                const uint16_t *n = v.source + off[k];
                const int Ln = (LR * n[0] + LG * n[1] + LB * n[2]) >> 14;
                const int dl = Ln > Lc ? Ln - Lc : Lc - Ln;
                if (dl > dmax)
                    dmax = dl;
            }
            const float m = (float)dmax * kInv65535;
            // Steps below the band count as flat, steps at or above the threshold as real detail;
            // both keep the pixel. Written as a negated test, it also copies when the threshold is
            // not a number.
            if (!(m >= lower && m < thr)) {
                std::memcpy(d, c, 3 * sizeof(uint16_t));
                continue;
            }
            const float K = MP_temp2_table[Lc & 0xFFFF];
            const float q[3] = {q0, q1, q2};
            for (int ch = 0; ch < 3; ++ch) {
                int w[9], sum = 0;
                for (int k = 0; k < 9; ++k) {
                    w[k] = v.source[off[k] + ch];
                    sum += w[k];
                }
                // The factor 0.11111111 turns the sum of nine into the mean. With a sum of 9000, a
                // median of 900 and sm = 0.5 the replacement is 500 + 450 = 950, before the curve
                // mixes it with the pixel.
                const float nv =
                    (float)sum * sm * kInv65535 * 0.11111111f + (float)MP_Median9(w) * (1.0f - sm) * kInv65535;
                d[ch] = mp_store01(q[ch] * (1.0f - K) + nv * K);
            }
        }
}

void gapfillLayerRows(const TaskFuncParams &tp)
{
    // Here source is the unfiltered picture and processed the result of the last iteration, unlike
    // in gapfillRows, where source is the previous iteration's output.
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    mp_layer_pass_rows(tp, v.sizex, v.source, v.processed, v.dest, v.layertype, v.layeropa);
}

bool cancelled() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

} // namespace

// Works on copies and leaves the window as it was. For the rows 9,1,5 / 2,8,3 / 7,4,6 the sorted
// columns are 2,7,9 / 1,4,8 / 3,5,6; the largest minimum is 3, the median of the medians 5, the
// smallest maximum 6, and their median 5 is the result.
int MP_Median9(const int v[9])
{
    /* sort each column of three, then the median of (largest minimum,
     * median of the medians, smallest maximum) is the median of nine */
    int a0 = v[0], a1 = v[3], a2 = v[6];
    int b0 = v[1], b1 = v[4], b2 = v[7];
    int c0 = v[2], c1 = v[5], c2 = v[8];
    sort3(a0, a1, a2);
    sort3(b0, b1, b2);
    sort3(c0, c1, c2);
    // The two smaller minima can be dropped: each is no larger than at least five other values, so
    // neither needs to be considered as the fifth of nine. The two larger maxima drop out by the
    // mirrored argument.
    const int ab0 = a0 > b0 ? a0 : b0, ab2 = a2 < b2 ? a2 : b2;
    const int lo = ab0 > c0 ? ab0 : c0;
    const int hi = ab2 < c2 ? ab2 : c2;
    return med3(lo, med3(a1, b1, c1), hi);
}

// Gives 1 to 10: v = 0 leads to 0 + 1, v = 1 to 9 + 1. The result is never 0, which the gap fill
// driver needs, as it divides by it and expects at least one pass to have filled a buffer.
int MP_GapfillIterations(float v) { return MP_ParamInt(v * 9.0f + 0.1f, 0, 9) + 1; }

// Sample offsets of the columns, repeated for three picture widths: with W = 4, entries 3, 4 and 8
// hold 9, 0 and 0. Returns null for an empty width or when memory runs out; the caller releases
// the table with std::free.
int *MP_DeNoiseColumnTable(int W)
{
    if (W <= 0)
        return nullptr;
    int *t = (int *)std::malloc((size_t)W * 3 * sizeof(int));
    if (!t)
        return nullptr;
    for (int i = 0; i < 3 * W; ++i)
        t[i] = (i % W) * 3;
    return t;
}

extern "C" {

void MP_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams tp) { mp_curve_rows(tp, kMedianCurveRow); }
// Geometry or layer use and panorama are template arguments, so the per-pixel code carries no
// run-time test for them; the driver picks the instance once.
void MP_Task_calcPixelDeNoiseMedian(TaskFuncParams tp) { medianRows<true, false>(tp); }
void MP_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams tp) { medianRows<false, false>(tp); }
void MP_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams tp) { medianRows<true, true>(tp); }
void MP_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams tp) { medianRows<false, true>(tp); }
void MP_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams tp) { mp_curve_rows(tp, kGapCurveRow); }
void MP_Task_calcPixelDeNoiseGapfill(TaskFuncParams tp) { gapfillRows<true, false>(tp); }
void MP_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams tp) { gapfillRows<false, false>(tp); }
void MP_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams tp) { gapfillRows<true, true>(tp); }
void MP_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams tp) { gapfillRows<false, true>(tp); }
void MP_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams tp) { gapfillLayerRows(tp); }

int MP_calcPixelDeNoiseMedian(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                              MP_Params *params)
{
    MP_DeNoiseVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const int W = sizex, H = sizey;
    const size_t bytes = (size_t)W * (size_t)H * 3 * sizeof(uint16_t);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    /* kept between calls (MP_ScratchSlot): a preview at one size faults it in once */
    uint16_t *scratch = (uint16_t *)MP_ScratchSlot(0, bytes);
    int *coltab = pano ? MP_DeNoiseColumnTable(W) : nullptr;
    // Either allocation may have failed alone, so the table is released here too; freeing a null
    // pointer does nothing.
    if (!scratch || (pano && !coltab)) {
        std::free(coltab);
        return MP_ERR_MEMORY;
    }
    MP_calcPrepareGeometry(W, H, kMedianGeoRow, params);

    MP_DeNoiseBegin(V, W, H, nullptr);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // The pixel tasks look up MP_temp2_table, so the curve must be in place before they start.
    MP_RunTableBands(MP_TaskPre2_calcPixelDeNoiseMedian, TaskParams);

    V.noisefaktor = params->p[0][0];
    V.kernelsize = 1;
    V.source = src;
    V.dest = scratch;
    V.coltab = coltab;
    MP_DeNoiseLayer(V, params, kMedianLayerRow);
    const bool full = MP_UseFullTask(params, kMedianLayerRow);
    MP_TaskFunc task;
    if (pano)
        task = full ? MP_Task_calcPixelDeNoiseMedianPanorama : MP_Task_calcPixelDeNoiseMedianReducedPanorama;
    else
        task = full ? MP_Task_calcPixelDeNoiseMedian : MP_Task_calcPixelDeNoiseMedianReduced;
    TaskParams.x_start = 0;
    TaskParams.x_end = W;
    MP_RunBlocks(task, TaskParams, H, 8);

    if (!cancelled())
        std::memcpy(dst, scratch, bytes);
    std::free(coltab);
    return 0;
}

int MP_calcPixelDeNoiseGapfill(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                               MP_Params *params)
{
    MP_DeNoiseVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const int W = sizex, H = sizey;
    const size_t bytes = (size_t)W * (size_t)H * 3 * sizeof(uint16_t);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    uint16_t *bufA = (uint16_t *)MP_UpdateBuffer(bytes);
    // Each buffer is requested only if the one before it was obtained, and the check below covers
    // them all.
    uint16_t *bufB = bufA ? (uint16_t *)MP_ScratchSlot(0, bytes) : nullptr;
    int *coltab = pano && bufB ? MP_DeNoiseColumnTable(W) : nullptr;
    if (!bufA || !bufB || (pano && !coltab)) {
        std::free(coltab);
        return MP_ERR_MEMORY;
    }
    MP_calcPrepareGeometry(W, H, kGapGeoRow, params);

    MP_DeNoiseBegin(V, W, H, nullptr);
    V.kernelsize = 1;
    V.coltab = coltab;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre2_calcPixelDeNoiseGapfill, TaskParams);

    const int r = MP_GapfillIterations(params->p[1][0]);
    // Only geometry selects the variant here, because the layer blend must not be applied once per
    // iteration; it follows in a single pass after the loop.
    const bool geometry = params->geometry_needed > 0;
    MP_TaskFunc task;
    if (pano)
        task = geometry ? MP_Task_calcPixelDeNoiseGapfillPanorama : MP_Task_calcPixelDeNoiseGapfillReducedPanorama;
    else
        task = geometry ? MP_Task_calcPixelDeNoiseGapfill : MP_Task_calcPixelDeNoiseGapfillReduced;
    // With three iterations the data goes src to bufA, bufA to bufB, bufB to bufA. No pass reads
    // the buffer it writes, and src stays intact for the final blend.
    const uint16_t *cur = src;
    uint16_t *bufs[2] = {bufA, bufB};
    for (int j = 0; j < r; ++j) {
        // Starts at the full setting and ends at 1/r of it, not at zero. A setting of 0.1 with
        // four iterations gives 0.1, 0.075, 0.05 and 0.025, with lower bounds 0.02, 0.01875,
        // 0.0125 and 0.00625.
        V.threshold = params->p[0][0] * (float)(r - j) / (float)r;
        // The share of the mean falls in step, so later iterations lean more on the median.
        V.smoothing = params->p[2][0] * (float)(r - j) / (float)r;
        V.source = cur;
        V.dest = bufs[j & 1];
        MP_RunBlocks(task, TaskParams, H, 0);
        cur = V.dest;
        C_AddMessage(category, progressstart + (float)(j + 1) / (float)r * progressdelta);
    }

    if (!cancelled()) {
        if (MP_UseFullTask(params, kGapLayerRow)) {
            // After the loop V.source still names the input of the last iteration; the blend has
            // to run against the unfiltered picture, so it is set back first.
            V.source = src;
            V.processed = cur;
            V.dest = dst;
            MP_DeNoiseLayer(V, params, kGapLayerRow);
            MP_RunBlocks(MP_TaskLayer_calcPixelDeNoiseGapfill, TaskParams, H, 0);
        } else {
            std::memcpy(dst, cur, bytes);
        }
    }
    std::free(coltab);
    return 0;
}

} // extern "C"
