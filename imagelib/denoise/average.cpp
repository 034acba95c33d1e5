/*
 * Small-window denoise over the 3x3 window:
 *
 *  - Average: each pixel moves toward the window mean, the more the less its
 *    neighbours differ from it in luminance (a power table of the
 *    differences, its exponent from the "Schärfe" slider).
 *  - Sub-average: the pipeline's averaging step between two sub-sharpen
 *    steps; a luminance term holds part of the pixel back.
 *  - Min-max: the pixel's channels are scaled by one factor that pulls its
 *    luminance toward the window mean, the more the flatter the window.
 *
 * Window rows are clamped; columns are clamped, or wrapped in panorama mode
 * (the sub-average takes only the pixels inside the picture, see there).
 * Average and sub-average write a scratch picture and copy it at the end;
 * the min-max reads its neighbours from a luminance plane of its own. So source and
 * destination may be one buffer in all three. A cancelled run leaves the
 * destination alone.
 */
#include "MP_calc.h"
#include "core/mp_settings.h"
#include "denoise/mp_denoise.h"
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

// Average and min-max each have a row for geometry, curve and layer; sub-average has just a
// geometry row, as it uses neither a curve nor a layer. MP_DeNoiseLayer and MP_UseFullTask must
// get the same layer row, or the chosen task wouldn't match the layer settings.
constexpr int kAvgGeoRow = MP_ROW_GEO_DeNoiseAverage;
constexpr int kAvgCurveRow = MP_ROW_SPLINE_DeNoiseAverage;
constexpr int kAvgLayerRow = MP_ROW_LAYER_DeNoiseAverage;
constexpr int kSubGeoRow = 2;
constexpr int kMinMaxGeoRow = MP_ROW_GEO_DeNoiseMinMax;
constexpr int kMinMaxCurveRow = MP_ROW_SPLINE_DeNoiseMinMax;
constexpr int kMinMaxLayerRow = MP_ROW_LAYER_DeNoiseMinMax;


bool cancelled() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

/* The scratch picture of `bytes` that average and sub-average compute into,
 * with the geometry of row geoRow prepared and the variables set to the
 * picture; null without memory. */
uint16_t *beginScratch(MP_DeNoiseVars &V, int sizex, int sizey, const uint16_t *src, MP_Params *params, int geoRow,
                       size_t bytes)
{
    // This is the shared scratch buffer, so the kernels copy their result out of it and don't free
    // it.
    uint16_t *scratch = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!scratch)
        return nullptr;
    MP_calcPrepareGeometry(sizex, sizey, geoRow, params);
    MP_DeNoiseBegin(V, sizex, sizey, src);
    V.dest = scratch;
    return scratch;
}

/* ---- average ---- */

template <bool Full>
void averageRows(const TaskFuncParams &tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.sizex, H = v.sizey;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    // Full is a template constant: the reduced version drops the geometry and the layer step from
    // the pixel loop at compile time.
    const bool geometry = Full && params->geometry_needed > 0;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    // Weights in 14-bit fixed point. As long as they add up to at most 1, the weighted sum stays
    // below 16383 * 65535, about 1.07e9, and fits an int.
    const int LR = (int)(lr * 16383.0f), LG = (int)(lg * 16383.0f), LB = (int)(lb * 16383.0f);
    MP_GeometryPixels(tp, W, 0, W, v.source, v.dest, geometry,
                      [&](int x, int y, size_t, const uint16_t *c, uint16_t *d, float o) {
                          const MP_float3 q = mp_pixel01(c);
                          const int Lc = mp_index16((lr * q.x + lg * q.y + lb * q.z) * 65535.0f);
                          int xs[3], ys[3];
                          MP_Window3(x, y, W, H, pano, xs, ys);
                          float J = 0.0f;
                          int S[3] = {0, 0, 0};
                          for (int r = 0; r < 3; ++r)
                              for (int k = 0; k < 3; ++k) {
                                  const uint16_t *n = v.source + ((size_t)ys[r] * W + xs[k]) * 3;
                                  S[0] += n[0];
                                  S[1] += n[1];
                                  S[2] += n[2];
                                  // The centre counts in the mean but not in J. With a positive
                                  // exponent the table values are at most 1, so J stays at or
                                  // below 8/9 and the mean keeps at least a ninth of the weight.
                                  if (r == 1 && k == 1)
                                      continue;
                                  const int Ln = (LR * n[0] + LG * n[1] + LB * n[2]) >> 14;
                                  J += MP_temp_table[Lc > Ln ? Lc - Ln : Ln - Lc];
                              }
                          J *= 0.11111111f;
                          const float m = MP_temp2_table[Lc];
                          // J is the share of the pixel itself and 1 - J that of the window mean.
                          // The constant is 1 / (9 * 65535): it divides the sum by nine pixels and
                          // brings it to the 0..1 scale of q in one step.
                          const float n0 = q.x * J + (float)S[0] * (1.0f - J) * 1.6954469e-06f;
                          const float n1 = q.y * J + (float)S[1] * (1.0f - J) * 1.6954469e-06f;
                          const float n2 = q.z * J + (float)S[2] * (1.0f - J) * 1.6954469e-06f;
                          // m, looked up by the pixel's own luminance, fades the effect: 0 keeps
                          // the pixel and 1 takes the full result.
                          MP_float3 f{q.x * (1.0f - m) + n0 * m, q.y * (1.0f - m) + n1 * m, q.z * (1.0f - m) + n2 * m};
                          if (Full)
                              f = mp_layer_finish(v.layertype, v.layeropa, q, f, o);
                          mp_put01(d, f);
                      });
}

/* ---- sub-average ---- */

template <bool Full>
void subAverageRows(const TaskFuncParams &tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.sizex, H = v.sizey;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = Full && params->geometry_needed > 0;
    // 64 bits are needed here: a window sum reaches 9 * 65535 = 589815, and times a 14-bit weight
    // that is about 9.7e9. F can be as large as 2^20, so its product with a luminance also exceeds
    // an int.
    const int64_t LR = (int)(params->lumr * 16383.0f), LG = (int)(params->lumg * 16383.0f),
                  LB = (int)(params->lumb * 16383.0f);
    const float a = v.substrength, f = v.submix;
    const int64_t F = MP_ParamInt(f * 16384.0f, -(1 << 20), 1 << 20);
    MP_GeometryPixels(
        tp, W, 0, W, v.source, v.dest, geometry, [&](int x, int y, size_t, const uint16_t *c, uint16_t *d, float o) {
            /* without panorama: rows clamped, columns outside left out;
         * with panorama: columns wrapped, rows outside left out */
            int64_t S[3] = {0, 0, 0};
            // Counts the pixels really summed: 9 inside the picture, 6 in an edge column, or in an
            // edge row with panorama. The centre is always among them, so the divisions by n can't
            // meet zero.
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                int yy = y + dy;
                if (pano) {
                    if (yy < 0 || yy >= H)
                        continue;
                } else {
                    yy = yy < 0 ? 0 : (yy >= H ? H - 1 : yy);
                }
                for (int dx = -1; dx <= 1; ++dx) {
                    int xx = x + dx;
                    if (pano)
                        xx = xx < 0 ? W - 1 : (xx >= W ? 0 : xx);
                    else if (xx < 0 || xx >= W)
                        continue;
                    const uint16_t *q = v.source + ((size_t)yy * W + xx) * 3;
                    S[0] += q[0];
                    S[1] += q[1];
                    S[2] += q[2];
                    ++n;
                }
            }
            const int64_t Lc = (LR * c[0] + LG * c[1] + LB * c[2]) >> 14;
            const int64_t Lm = ((LR * S[0] + LG * S[1] + LB * S[2]) / n) >> 14;
            const int64_t t = (F * Lm + (16384 - F) * Lc) >> 14;
            const int64_t dl = Lc - t / n;
            const float inv = 1.0f / (float)n;
            const float K = (float)(dl < 0 ? -dl : dl) * inv * kInv65535;
            float out[3];
            // The mean has the weight f * (1 - K) * a and the pixel has the rest, so the two add
            // up to 1 and an even area keeps its brightness. With a = 1, f = 0.5 and K = 0.1, the
            // mean gets 0.45 and the pixel 0.55. With a = 0 the pixel passes unchanged.
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = (float)S[ch] * inv * f * (1.0f - K) * a +
                          (float)c[ch] * (((1.0f - f) * (1.0f - K) + K) * a + (1.0f - a));
            // An o of 1 or more needs no blending. Below that the result is mixed with the source
            // pixel, both on the 16-bit scale; the averaged values go through mp_store16 first, so
            // the blend starts from what would have been stored.
            if (Full && o < 1.0f) {
                const MP_float3 r = mp_geometry_blend(
                    MP_float3{(float)c[0], (float)c[1], (float)c[2]},
                    MP_float3{(float)mp_store16(out[0]), (float)mp_store16(out[1]), (float)mp_store16(out[2])}, o);
                out[0] = r.x;
                out[1] = r.y;
                out[2] = r.z;
            }
            d[0] = mp_store16(out[0]);
            d[1] = mp_store16(out[1]);
            d[2] = mp_store16(out[2]);
        });
}

/* ---- min-max ---- */

template <bool Full>
void minMaxRows(const TaskFuncParams &tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.sizex, H = v.sizey;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = Full && params->geometry_needed > 0;
    // Depends on the strength alone, so it is built once per task and not per pixel.
    const MP_MinMaxShape shape(v.strength);
    MP_GeometryPixels(
        tp, W, 0, W, v.source, v.dest, geometry, [&](int x, int y, size_t i, const uint16_t *c, uint16_t *d, float o) {
            const int Lc = v.lumplane[i];
            // The callback turns a window sum into the ratio of mean to pixel luminance, using the
            // reciprocal table in place of a division. A sum of 9000 and L = 800 give about 1.25.
            // Neighbours come from the luminance plane, so pixels already written to the
            // destination don't affect them.
            const float factor = MP_MinMaxFactor(v.lumplane, x, y, W, H, pano, shape,
                                                 [](int sum, int L) { return (float)sum * MP_temp_table[L]; });
            const float m = MP_temp2_table[Lc];
            if (Full) {
                const MP_float3 q = mp_pixel01(c);
                const MP_float3 fl{q.x * (1.0f - m) + q.x * factor * m, q.y * (1.0f - m) + q.y * factor * m,
                                   q.z * (1.0f - m) + q.z * factor * m};
                const MP_float3 r = mp_layer_finish(v.layertype, v.layeropa, q, fl, o);
                mp_put01(d, r);
            } else {
                // The same mix as in the branch above, rearranged into one gain that is applied
                // directly to the 16-bit channels. Using one gain for the three channels keeps
                // their proportions.
                const float g = (1.0f - m) + m * factor;
                d[0] = mp_store16((float)c[0] * g);
                d[1] = mp_store16((float)c[1] * g);
                d[2] = mp_store16((float)c[2] * g);
            }
        });
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    // The small offset keeps the exponent above zero at noisefaktor 0. There pow(0, 0) would be 1
    // and equal neighbours would count as fully different; with 0.005 the first entry is 0. A low
    // exponent holds the pixel strongly: a difference of a tenth of the range gives about 0.99 at
    // 0.005, but 0.31 at 0.505.
    const float e = v.noisefaktor + 0.005f;
    // In a table pass y_start and y_end are table indices, not picture rows, and are limited to
    // the 65536 entries.
    const int to = tp.y_end > 65536 ? 65536 : tp.y_end;
    for (int i = tp.y_start < 0 ? 0 : tp.y_start; i < to; ++i)
        MP_temp_table[i] = std::pow((float)i / 65535.0f, e);
}
void MP_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams tp) { mp_curve_rows(tp, kAvgCurveRow); }
// These wrappers give each template version a plain function that can be passed to MP_RunBlocks as
// a task.
void MP_Task_calcPixelDeNoiseAverage(TaskFuncParams tp) { averageRows<true>(tp); }
void MP_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams tp) { averageRows<false>(tp); }
void MP_Task_calcPixelSubDeNoiseAverage(TaskFuncParams tp) { subAverageRows<true>(tp); }
void MP_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams tp) { subAverageRows<false>(tp); }

void MP_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams tp)
{
    mp_curve_rows(tp, kMinMaxCurveRow);
    const int to = tp.y_end > 65536 ? 65536 : tp.y_end;
    // Entry i is a ninth divided by the luminance i, so window sum times entry is the mean over
    // the pixel. The 0.001 keeps entry 0 finite, at about 111.
    for (int i = tp.y_start < 0 ? 0 : tp.y_start; i < to; ++i)
        MP_temp_table[i] = 0.111111f / ((float)i + 0.001f);
}

// Works on picture rows, unlike the table pass MP_TaskPre1_calcPixelDeNoiseMinMax, and writes the
// luminance plane that minMaxRows reads for both the pixel and its neighbours.
void MP_TaskPre2_calcPixelDeNoiseMinMax(TaskFuncParams tp)
{
    const MP_DeNoiseVars &v = *(const MP_DeNoiseVars *)tp.vars;
    mp_lum_plane_rows(tp, v.sizex, v.source, v.lumplane);
}
void MP_Task_calcPixelDeNoiseMinMax(TaskFuncParams tp) { minMaxRows<true>(tp); }
void MP_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams tp) { minMaxRows<false>(tp); }

int MP_calcPixelDeNoiseAverage(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                               MP_Params *params)
{
    MP_DeNoiseVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const size_t bytes = (size_t)sizex * (size_t)sizey * 3 * sizeof(uint16_t);
    uint16_t *scratch = beginScratch(V, sizex, sizey, src, params, kAvgGeoRow, bytes);
    if (!scratch)
        return MP_ERR_MEMORY;
    /* the exponent of a damaged preset stays a number */
    V.noisefaktor = std::isfinite(params->p[0][0]) ? params->p[0][0] : 0.0f;
    MP_DeNoiseLayer(V, params, kAvgLayerRow);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // Both table passes must come before the pixel pass, which reads MP_temp_table and
    // MP_temp2_table. V.noisefaktor has to be set earlier still, since the first pass derives its
    // exponent from it.
    MP_RunTableBands(MP_TaskPre1_calcPixelDeNoiseAverage, TaskParams);
    MP_RunTableBands(MP_TaskPre2_calcPixelDeNoiseAverage, TaskParams);
    const bool full = MP_UseFullTask(params, kAvgLayerRow);
    MP_RunBlocks(full ? MP_Task_calcPixelDeNoiseAverage : MP_Task_calcPixelDeNoiseAverageReduced, TaskParams, sizey, 4);
    // A cancelled run may leave unfinished rows in the scratch picture, so it isn't copied; the
    // function still goes on to return 0.
    if (!cancelled())
        std::memcpy(dst, scratch, bytes);
    return 0;
}

int MP_calcPixelSubDeNoiseAverage(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                  MP_Params *params)
{
    MP_DeNoiseVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const size_t bytes = (size_t)sizex * (size_t)sizey * 3 * sizeof(uint16_t);
    uint16_t *scratch = beginScratch(V, sizex, sizey, src, params, kSubGeoRow, bytes);
    if (!scratch)
        return MP_ERR_MEMORY;
    // A strength or mix that isn't finite becomes 0, and either one at 0 leaves the picture
    // unchanged.
    V.substrength = std::isfinite(params->p[0][0]) ? params->p[0][0] : 0.0f;
    V.submix = std::isfinite(params->p[1][0]) ? params->p[1][0] : 0.0f;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // With no layer to apply, the geometry alone decides whether the full version is needed.
    MP_RunBlocks(params->geometry_needed > 0 ? MP_Task_calcPixelSubDeNoiseAverage
                                             : MP_Task_calcPixelSubDeNoiseAverageReduced,
                 TaskParams, sizey, 8);
    if (!cancelled())
        std::memcpy(dst, scratch, bytes);
    return 0;
}

int MP_calcPixelDeNoiseMinMax(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                              MP_Params *params)
{
    MP_DeNoiseVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    /* Other kernels call the min-max denoise as a building block, some with
     * their own picture in the shared scratch buffer: the plane is private
     * memory so that picture survives the call. */
    uint16_t *lum = (uint16_t *)std::malloc((size_t)sizex * (size_t)sizey * sizeof(uint16_t));
    if (!lum)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, kMinMaxGeoRow, params);
    MP_DeNoiseBegin(V, sizex, sizey, src);
    V.dest = dst;
    V.lumplane = lum;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // The plane must be complete before the pixel pass starts: dst may be the same buffer as src,
    // and the pixel tasks overwrite it as they go.
    MP_RunRowBands(MP_TaskPre2_calcPixelDeNoiseMinMax, TaskParams, sizey);
    MP_RunTableBands(MP_TaskPre1_calcPixelDeNoiseMinMax, TaskParams);
    float s = params->p[0][0];
    s = s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f; /* NaN and negative: 0 */
    // The fourth root makes low slider values act early: 0.0625 already gives 0.99 * 0.5 = 0.495.
    // The factor 0.99 keeps the strength below 1 at full slider.
    V.strength = 0.99f * std::pow(s, 0.25f);
    MP_DeNoiseLayer(V, params, kMinMaxLayerRow);
    const bool full = MP_UseFullTask(params, kMinMaxLayerRow);
    MP_RunBlocks(full ? MP_Task_calcPixelDeNoiseMinMax : MP_Task_calcPixelDeNoiseMinMaxReduced, TaskParams, sizey, 8);
    // V.lumplane points to this memory, so it can be released only after the pixel pass, its last
    // reader.
    std::free(lum);
    return 0;
}

} // extern "C"
