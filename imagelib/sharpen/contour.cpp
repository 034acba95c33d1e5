/*
 * Contour-guided local-contrast sharpening and softening, and the gradient
 * tasks they (and other kernels) combine: a power curve, a float luminance
 * plane, a gradient-magnitude mask (plain or inverted) and the blend of a
 * processed picture with the source through that mask.
 *
 * The drivers compute the contour mask, run the local-contrast kernel on the
 * whole picture into a separate picture and mix it into the destination by
 * the mask and the strength; the mix reads source and result per pixel, so
 * source and destination may be one buffer.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "sharpen/mp_sharpen2_common.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mp2;

// Both kernels run through runContour, which reads the GradientHDSharpen parameter rows for either
// one; this check keeps that valid. The driver fills the power curve and the luminance plane, then
// the gradient weights in localexp, and only then runs the mask task, which reads all three. Next
// it rewrites params for the local-contrast kernel, restores them, and mixes that result with the
// source through the mask. The tasks share a single MP_GradientVars block, whose pointers are set
// stage by stage, so a task may run only after its inputs are in place.
static_assert(MP_ROW_GEO_GradientHDSharpen == MP_ROW_GEO_GradientSoften &&
                  MP_ROW_LAYER_GradientHDSharpen == MP_ROW_LAYER_GradientSoften &&
                  MP_ROW_SPLINE_GradientHDSharpen == MP_ROW_SPLINE_GradientSoften,
              "one layout");

constexpr int kMaxGradientRadius = 50; /* the weights live in localexp columns 0..100 */


template <bool Inverted>
void gradientRows(TaskFuncParams tp)
{
    const MP_GradientVars &v = *(const MP_GradientVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.width, H = v.height;
    // The weight pointers below sit on the middle of a row of 101 values, so an offset beyond 50
    // would read outside it.
    const int r = std::max(0, std::min(v.radius, kMaxGradientRadius));
    const float *w0 = localexp + kMaxGradientRadius;                    /* row 0, column 50 + k */
    const float *w1 = localexp + MP_LOCALEXP_SIZE + kMaxGradientRadius; /* row 1 */
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < W; ++x) {
            const uint16_t *p = v.src + ((size_t)y * W + x) * 3;
            const float C = (float)p[0] * kInv65535 * lr + (float)p[1] * kInv65535 * lg + (float)p[2] * kInv65535 * lb;
            float sx = 0.0f, sy = 0.0f, nx = 0.0f, ny = 0.0f;
            const int m0 = std::max(-r, -y), m1 = std::min(r, H - 1 - y);
            for (int m = m0; m <= m1; ++m) {
                const int hw = rowHalfWidth(params, m, kMaxGradientRadius);
                const int n0 = std::max(-hw, -x), n1 = std::min(hw, W - 1 - x);
                const float *L = v.lum + (size_t)(y + m) * W + x;
                float rowSum = 0.0f;
                for (int n = n0; n <= n1; ++n) {
                    const float d = C - L[n];
                    sx += d * w0[n];
                    nx += w1[n];
                    rowSum += d;
                }
                sy += rowSum * w0[m];
                // A row without columns has n1 < n0, and its count must not enter the divisor.
                if (n1 >= n0)
                    ny += (float)(n1 - n0 + 1) * w1[m];
            }
            // Dividing by the weights actually visited makes up for columns cut off at the border
            // and cancels the factor h in the weights. A brightness step of 0.1 just right of the
            // pixel, over three rows of half width 1, gives 0.15 * 5 / 3 = 0.25.
            if (nx > 0.0f)
                sx = sx * 5.0f / nx;
            if (ny > 0.0f)
                sy = sy * 5.0f / ny;
            const float D = std::fabs(sx) + std::fabs(sy);
            int idx;
            if (Inverted)
                idx = D > 1.0f ? 0 : MP_ParamInt((1.0f - D) * 65535.0f, 0, 65535);
            else
                idx = D > 1.0f ? 65535 : MP_ParamInt(D * 65535.0f, 0, 65535);
            v.mask[(size_t)y * W + x] = (uint16_t)MP_ParamInt(MP_temp_table[idx] * 65535.0f, 0, 65535);
        }
    }
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelGradient(TaskFuncParams tp)
{
    const MP_GradientVars &v = *(const MP_GradientVars *)tp.vars;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i * kInv65535, v.exponent);
}

void MP_TaskPre2_calcPixelGradient(TaskFuncParams tp)
{
    const MP_GradientVars &v = *(const MP_GradientVars *)tp.vars;
    const unsigned wr = mp_lum_weight14(tp.params->lumr), wg = mp_lum_weight14(tp.params->lumg),
                   wb = mp_lum_weight14(tp.params->lumb);
    // The plane must be complete for the whole picture before the mask task starts, because that
    // task reads up to 50 rows above and below its own band.
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = v.src + (size_t)y * v.width * 3;
        float *o = v.lum + (size_t)y * v.width;
        for (int x = 0; x < v.width; ++x, s += 3)
            o[x] = (float)mp_lum14(s, wr, wg, wb) * kInv65535;
    }
}

void MP_Task_calcPixelCalcGradient(TaskFuncParams tp) { gradientRows<false>(tp); }
void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams tp) { gradientRows<true>(tp); }

void MP_Taskblend_calcPixelGradientReduced(TaskFuncParams tp)
{
    const MP_GradientVars &v = *(const MP_GradientVars *)tp.vars;
    const int w14 = MP_ParamInt(16384.0f * v.weight, 0, 16384);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * v.width + x;
            // Mask and strength combine to a share of at most 16383 out of 16384, so the mix below
            // fits an int. Strength 0.5 with a full mask gives e = 8191, and source 10000 with
            // processed 20000 becomes 14999.
            const int e = ((int)(v.mask[i] >> 2) * w14) >> 14;
            const uint16_t *s = v.src + i * 3;
            const uint16_t *q = v.processed + i * 3;
            uint16_t *d = v.dst + i * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)(((int)s[c] * (16384 - e) + (int)q[c] * e) >> 14);
        }
    }
}

void MP_Taskblend_calcPixelGradient(TaskFuncParams tp)
{
    const MP_GradientVars &v = *(const MP_GradientVars *)tp.vars;
    MP_FullTaskRows(tp, v.src, v.dst, v.width, v.layerType, v.layerOpacity, [&v](int x, int y, MP_float3 u) {
        const size_t i = (size_t)y * v.width + x;
        // The same mix in float, without rounding the mask to 14 bits. Layer type and opacity are
        // handed to MP_FullTaskRows, so the lambda returns just the masked mix.
        const float b = (float)v.mask[i] * kInv65535 * v.weight;
        const MP_float3 q = mp_pixel01(v.processed + i * 3);
        return MP_float3{q.x * b + u.x * (1.0f - b), q.y * b + u.y * (1.0f - b), q.z * b + u.z * (1.0f - b)};
    });
}

} // extern "C"

namespace {

int runContour(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params,
               bool soften)
{
    MP_GradientVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const float psf = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
    const int h = std::max(1, MP_ParamInt(50.0f * params->p[0][0] * psf * ukm, 0, kMaxGradientRadius));
    const float c = MP_clamp(mp_finite_or(params->p[1][0], 0.5f), 0.0f, 1.0f);
    const float g = soften ? c * 0.75f : (1.0f - c) * 0.75f;
    // The exponent runs from 0.001 to 2.251. When sharpening, c = 1 gives 0.001, which lifts
    // nearly every non-zero gradient to a full mask, while c = 0 gives 2.251 and keeps mainly
    // strong edges. The added 0.001 keeps it above 0, so an entry of 0 stays 0. Softening turns
    // the direction of c around.
    const float gamma = g * g * 4.0f + 0.001f;
    /* the strength is a share of the mix; outside 0..1 the fixed-point mix
     * would leave the 16-bit range */
    const float s = MP_clamp(mp_finite_or(params->p[2][0], 0.0f), 0.0f, 1.0f);

    float spline[MP_MAX_PARAMETERSETS];
    std::memcpy(spline, params->p[MP_ROW_SPLINE_GradientHDSharpen], sizeof spline);
    const size_t pixels = (size_t)sizex * (size_t)sizey;
    float *lum = (float *)std::malloc(pixels * sizeof(float));
    uint16_t *mask = (uint16_t *)std::malloc(pixels * 2);
    uint16_t *local = (uint16_t *)std::malloc(pixels * 6);
    MP_Params *kept = (MP_Params *)std::malloc(sizeof(MP_Params));
    auto release = [&]() {
        std::free(lum);
        std::free(mask);
        std::free(local);
        std::free(kept);
    };
    if (!lum || !mask || !local || !kept) {
        release();
        return MP_ERR_MEMORY;
    }
    // The local-contrast call gets its settings through params, which is overwritten further down.
    // This full copy brings the caller's values back afterwards.
    std::memcpy(kept, params, sizeof(MP_Params));

    V = MP_GradientVars{};
    V.width = sizex;
    V.height = sizey;
    V.radius = h;
    V.exponent = gamma;
    V.src = src;
    V.mask = mask;
    V.lum = lum;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelGradient, TaskParams);
    MP_RunRowBands(MP_TaskPre2_calcPixelGradient, TaskParams, sizey);

    /* gradient weights: sign(j) h / (|j| + 1) in row 0, their size in row 1,
     * over the whole width the mask task may read */
    for (int j = -kMaxGradientRadius; j <= kMaxGradientRadius; ++j) {
        // With h = 10, offset 1 gets 5, offset -1 gets -5 and offset 4 gets 2. Opposite signs on
        // the two sides make the sum a difference across the pixel.
        const float w = (j == 0 ? 0.0f : (j > 0 ? 1.0f : -1.0f)) * (float)h / (float)(std::abs(j) + 1);
        localexp[kMaxGradientRadius + j] = w;
        localexp[MP_LOCALEXP_SIZE + kMaxGradientRadius + j] = std::fabs(w);
    }

    const float start0 = progressstart, delta0 = progressdelta;
    // The mask takes the first half of the progress range and local contrast the second; both
    // values are put back afterwards.
    progressdelta *= 0.5f;
    MP_RunBlocks(soften ? MP_Task_calcPixelCalcInvertedGradient : MP_Task_calcPixelCalcGradient, TaskParams, sizey, 1);
    progressstart += progressdelta;
    std::free(lum);
    // Cleared because release still frees this variable on every later exit; a null pointer makes
    // that a no-op.
    lum = nullptr;
    V.lum = nullptr;

    params->p[0][0] = 0.1f;
    MP_setKernelSuperquadricTable(MP_ParamInt(50.0f * psf * kept->unit_kernel_multiplier, 0, 500), params);
    params->p[1][0] = soften ? 0.0f : 1.0f;
    std::memcpy(params->p[MP_ROW_SPLINE_LocalContrast], spline, sizeof spline);
    // Layer settings and geometry are neutralised for the inner call, since the final mix applies
    // the kernel's own. Otherwise they would act twice.
    params->p[MP_ROW_LAYER_LocalContrast][0] = 0.0f;
    params->p[MP_ROW_LAYER_LocalContrast][1] = 100.0f;
    std::memset(params->p[MP_ROW_GEO_LocalContrast], 0, sizeof params->p[MP_ROW_GEO_LocalContrast]);
    params->geometry_needed = 0;
    const int lc = MP_calcPixelLocalContrast(sizex, sizey, src, local, srcBpp, dstBpp, params);
    std::memcpy(params, kept, sizeof(MP_Params));
    progressstart = start0;
    progressdelta = delta0;
    // Checked only after params and progress are restored, so a failed call leaves them as they
    // were too. A positive code is reported as a memory error, a negative one passes through.
    if (lc != 0) {
        release();
        return lc < 0 ? lc : MP_ERR_MEMORY;
    }

    // Has to follow the restore, because the inner call ran with geometry_needed set to 0 and an
    // empty geometry row.
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_GradientHDSharpen, params);
    V.src = src;
    V.dst = dst;
    V.processed = local;
    V.weight = s;
    MP_SetLayer(V, params, MP_ROW_LAYER_GradientHDSharpen);
    TaskParams = MP_TaskOf(params, &V);
    // The reduced task knows neither layer nor geometry, so it is chosen only when MP_UseFullTask
    // does not ask for the full one.
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_GradientHDSharpen) ? MP_Taskblend_calcPixelGradient
                                                                        : MP_Taskblend_calcPixelGradientReduced,
                 TaskParams, sizey, 0);
    release();
    return 0;
}

} // namespace

extern "C" {

MP_KERNEL_FORWARD(MP_calcPixelGradientHDSharpen, runContour(sizex, sizey, src, dst, srcBpp, dstBpp, params, false))

MP_KERNEL_FORWARD(MP_calcPixelGradientSoften, runContour(sizex, sizey, src, dst, srcBpp, dstBpp, params, true))

} // extern "C"
