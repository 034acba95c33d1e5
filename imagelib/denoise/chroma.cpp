/*
 * Chroma, banding, flatten and colour-cloud denoise, and detail recovery.
 *
 *  - Chroma: a luminance-guided average of the colour over a small window,
 *    rescaled to the pixel's own luminance: the colour noise goes, the
 *    brightness stays.
 *  - Banding and colour clouds: a wide luminance-guided average in calm
 *    areas; a busy neighbourhood (large mean luminance step) keeps the
 *    pixel. Colour clouds rescale the result to the pixel's luminance.
 *  - Flatten: the pixel's brightness is pulled to the local mean luminance
 *    where the neighbourhood is calm.
 *  - Recovery: where the current picture still has luminance detail, each
 *    channel is pulled toward the brightness of the unprocessed picture.
 *
 * All but flatten write the scratch buffer first and copy at the end, so
 * source and destination may be one buffer; flatten reads only the centre
 * pixel from the source and the neighbours from the luminance plane, so it
 * writes the destination directly.
 */
#include "MP_calc.h"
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

// The numeric value of a Kind indexes kPre1, kPre2, kPre3, kFull and kReduced, so the order here
// must match the order of the entries in all five tables.
enum class Kind { Color, Banding, Flatten, Clouds, Recover };

// Rows of the parameter table params->p that the kernels share. Rows 0 and 1 hold the window size
// and the strength, each in column 0.
constexpr int kCurveRow = 2;
constexpr int kLayerRow = 3;
constexpr int kGeoRow = 4;


// Limits v to 0..1. A NaN fails the first comparison and becomes 0, so the exponents in tables()
// stay within their intended range.
float unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Fills the shared lookup tables for one Kind. The y range of the task is a range of table indices
// here, not of picture rows, and is cut to 0..65535. Must finish before mainRows reads the tables,
// and needs v.strength set beforehand.
void tables(const TaskFuncParams &tp, Kind kind)
{
    const MP_SmoothVars &v = *(const MP_SmoothVars *)tp.vars;
    const float s = v.strength;
    const int from = tp.y_start < 0 ? 0 : tp.y_start;
    const int to = tp.y_end > 65536 ? 65536 : tp.y_end;
    for (int i = from; i < to; ++i) {
        const float t = (float)i * kInv65535;
        switch (kind) {
        // The table is centred on 65536 and read with a signed difference Yn - Yc. A difference d
        // >= 0 uses i = d, a negative one uses i = -d - 1, so -1 and 0 both give the weight 1 /
        // 0.001 = 1000, while +1 gives about 985.
        case Kind::Color: MP_temp4_table[65536 + i] = MP_temp4_table[65535 - i] = 1.0f / (t + 0.001f); break;
        // MP_temp3_table is the weight by absolute luminance step: 100 for equal pixels, about
        // 0.99 for a full-range step. MP_temp_table is the share of the original pixel kept for a
        // given busyness t. For t = 0.1 it keeps about 0.89 at strength 0 (exponent 0.05) but only
        // about 0.03 at strength 1 (exponent 1.5).
        case Kind::Banding:
            MP_temp3_table[i] = 1.0f / (t + 0.01f);
            MP_temp_table[i] = std::pow(t, 1.45f * s + 0.05f);
            break;
        // Same weights as banding, but the keep share is squared, which makes the effective
        // exponent 3.9 * s + 0.1. Full strength therefore treats moderately busy areas as calm far
        // more readily than banding does.
        case Kind::Clouds: {
            MP_temp3_table[i] = 1.0f / (t + 0.01f);
            const float e = std::pow(t, 1.95f * s + 0.05f);
            MP_temp_table[i] = e * e;
            break;
        }
        // Flatten has no step weights because its window mean is unweighted. Only the keep share
        // is needed, with an exponent from 0.01 to 1.5.
        case Kind::Flatten: MP_temp_table[i] = std::pow(t, 1.49f * s + 0.01f); break;
        case Kind::Recover:
        default: break;
        }
    }
    // Runs for every Kind, including Recover, whose case above fills nothing.
    mp_curve_rows(tp, kCurveRow);
}

inline float lum3(const MP_Params *p, float r, float g, float b) { return p->lumr * r + p->lumg * g + p->lumb * b; }

// The main pass for all five effects. Kind and Full are template constants, so each instantiation
// keeps one branch. Full works in 0..1 and applies the geometry opacity and the layer blend; the
// reduced form skips both and, except for Recover, works in 0..65535. Needs the luminance plane,
// the window data and the tables to be ready.
template <Kind kind, bool Full>
void mainRows(const TaskFuncParams &tp)
{
    const MP_SmoothVars &v = *(const MP_SmoothVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.sizex;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = Full && params->geometry_needed > 0;
    const float s = v.strength;
    int x0 = 0, x1 = W;
    // Only Color honours the column range, because only runColorBlocks cuts stripes. The other
    // kinds always process whole rows, so cutting their tasks by column would compute every pixel
    // several times.
    if (kind == Kind::Color) {
        x0 = tp.x_start > 0 ? tp.x_start : 0;
        x1 = tp.x_end < W ? tp.x_end : W;
    }
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (size_t)y * W + x;
            /* recovery works on the current picture; the source is the
             * unprocessed one */
            const uint16_t *c = (kind == Kind::Recover ? v.current : v.source) + i * 3;
            uint16_t *d = v.dest + i * 3;
            float o = 1.0f;
            if (geometry) {
                o = mp_geometry_opacity(x, y, params);
                // Written as a negated test so that a NaN opacity also counts as outside. The
                // pixel must still be written before the continue: runChroma copies the whole
                // scratch buffer to the destination, and a skipped pixel would carry stale scratch
                // contents into the picture.
                if (!(o > 0.0f)) {
                    if (kind == Kind::Recover) { /* the current pixel, through 0..1 */
                        d[0] = mp_store01(c[0] * kInv65535);
                        d[1] = mp_store01(c[1] * kInv65535);
                        d[2] = mp_store01(c[2] * kInv65535);
                    } else {
                        // Flatten writes straight to the destination, so d and c can be the same
                        // address when it runs in place; memmove permits that, memcpy does not.
                        std::memmove(d, c, 3 * sizeof(uint16_t));
                    }
                    continue;
                }
            }
            const MP_float3 q{c[0] * kInv65535, c[1] * kInv65535, c[2] * kInv65535};
            /* centre luminance: the float value in the full tasks of banding,
             * flatten and clouds (and in recovery), the plane otherwise */
            float Yf = (float)v.lumplane[i] * kInv65535;
            int Yc = v.lumplane[i];
            if ((Full && kind != Kind::Color) || kind == Kind::Recover) {
                Yf = lum3(params, q.x, q.y, q.z);
                // Yc indexes MP_temp2_table and is subtracted from plane values, so it has to stay
                // a 16-bit level even if the luminance sum leaves 0..1.
                Yc = MP_ParamInt(Yf * 65535.0f, 0, 65535);
            }
            // The strength of the effect at this luminance: at m = 0 the formulas below reduce to
            // the original pixel, at m = 1 the effect applies in full.
            const float m = MP_temp2_table[Yc];
            float f[3];
            const float cc[3] = {q.x, q.y, q.z};
            const float c16[3] = {(float)c[0], (float)c[1], (float)c[2]};
            if (kind == Kind::Flatten) {
                // Every neighbour counts equally here; the weight handed over by walkWindow is
                // ignored. sumY collects the mean brightness in 0..1, sumD the absolute steps to
                // the centre in 16-bit levels.
                float sumY = 0.0f, sumD = 0.0f;
                int cnt = 0;
                walkWindow(v, params, x, y, pano, [&](size_t n, float) {
                    const int Yn = v.lumplane[n];
                    sumY += (float)Yn * kInv65535;
                    sumD += (float)(Yn > Yc ? Yn - Yc : Yc - Yn);
                    ++cnt;
                });
                float gain = 1.0f; /* a window that gathered nothing (see below) keeps the pixel */
                if (cnt > 0) {
                    const float F = sumY / (float)cnt;
                    // Sixteen times the mean step, so a mean step of about 4096 levels already
                    // reaches the top entry, where qq is 1 and the pixel is kept. The upper limit
                    // also keeps the table index in range.
                    const int A = MP_ParamInt(16.0f * sumD / (float)cnt, 0, 65535);
                    const float qq = MP_temp_table[A];
                    // In a perfectly calm area qq is 0 and the gain is F / Yf. With Yf = 0.5, F =
                    // 0.52 and m = 1 it is 0.52 / 0.501, about 1.038. The 0.001 avoids a division
                    // by zero on black pixels. One gain serves all three channels, so the hue
                    // holds unless a channel clips.
                    gain = 1.0f - m + m * (F / (Yf + 0.001f) * (1.0f - qq) + qq);
                }
                for (int ch = 0; ch < 3; ++ch)
                    f[ch] = Full ? fminf(1.0f, cc[ch] * gain) : fminf(65535.0f, c16[ch] * gain);
            } else if (kind == Kind::Recover) {
                float Ws = 0.0f, A = 0.0f;
                walkWindow(v, params, x, y, pano, [&](size_t n, float g) {
                    const int Ln = v.lumplane[n];
                    Ws += g;
                    A += g * (float)(Ln > Yc ? Ln - Yc : Yc - Ln);
                });
                // The weighted mean step to the centre, scaled so that a quarter of the full range
                // already counts as full detail.
                float D = A / Ws * kInv65535 * 4.0f;
                // If the window gathered nothing, A / Ws is 0 / 0, and the NaN fails the first
                // comparison. D becomes 0, so Q is 0 and the pixel is unchanged.
                D = D > 0.0f ? (D < 1.0f ? D : 1.0f) : 0.0f;
                const float Q = s * D;
                const MP_float3 un{v.source[i * 3] * kInv65535, v.source[i * 3 + 1] * kInv65535,
                                   v.source[i * 3 + 2] * kInv65535};
                const float Lo = lum3(params, un.x, un.y, un.z);
                // Brightness of the unprocessed pixel relative to the current one. A black current
                // pixel has no usable ratio and takes 1, which leaves it as it is.
                const float r = Yf > 0.0f ? Lo / Yf : 1.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    const float qc = cc[ch];
                    // The blend weight is qc * Q, so bright channels recover more than dark ones.
                    // With qc = 0.5, Q = 1 and r = 1.2 the result is 0.5 * 0.5 + 0.6 * 0.5 = 0.55.
                    const float vv = fminf(1.0f, (1.0f - qc * Q) * qc + qc * r * (qc * Q));
                    f[ch] = qc * (1.0f - m) + vv * m;
                }
            } else {
                float Ws = 0.0f, S[3] = {0.0f, 0.0f, 0.0f}, Ad = 0.0f;
                walkWindow(v, params, x, y, pano, [&](size_t n, float g) {
                    const int Yn = v.lumplane[n];
                    float w;
                    if (kind == Kind::Color) {
                        // Both luminances are 16-bit levels, so the index runs from 1 to 131071
                        // and the sign needs no branch.
                        w = g * MP_temp4_table[65536 + Yn - Yc];
                    } else {
                        const int ad = Yn > Yc ? Yn - Yc : Yc - Yn;
                        w = g * MP_temp3_table[ad];
                        // The step is averaged with the same weight as the colour, so a few
                        // strongly different neighbours raise the busyness less than many small
                        // steps would.
                        Ad += w * (float)ad;
                    }
                    const uint16_t *nb = v.source + n * 3;
                    Ws += w;
                    S[0] += w * (float)nb[0];
                    S[1] += w * (float)nb[1];
                    S[2] += w * (float)nb[2];
                });
                if (!(Ws > 0.0f)) {
                    /* a window that gathered nothing (a loop step beyond the
                     * half size, at the top rows) takes the pixel itself as
                     * its mean instead of dividing by zero */
                    Ws = 1.0f;
                    S[0] = c16[0];
                    S[1] = c16[1];
                    S[2] = c16[2];
                }
                const float M16[3] = {S[0] / Ws, S[1] / Ws, S[2] / Ws};
                if (kind == Kind::Color) {
                    if (Full) {
                        const float M[3] = {M16[0] * kInv65535, M16[1] * kInv65535, M16[2] * kInv65535};
                        // Scales the mean colour to the pixel's own luminance and folds in the
                        // strength. With Yf = 0.5, a mean luminance of 0.4 and s = 1, K is 0.5 /
                        // 0.401, about 1.25.
                        const float K = s * Yf / (lum3(params, M[0], M[1], M[2]) + 0.001f);
                        for (int ch = 0; ch < 3; ++ch) {
                            float r = fminf(1.0f, M[ch] * K + cc[ch] * (1.0f - s));
                            if (m < 1.0f)
                                r = r * m + cc[ch] * (1.0f - m);
                            f[ch] = r;
                        }
                    } else {
                        // Yc and M16 are both in 16-bit levels here, so the ratio has no unit. The
                        // same 0.001 is tiny on this scale and matters only for a black mean.
                        const float ratio = (float)Yc / (lum3(params, M16[0], M16[1], M16[2]) + 0.001f);
                        for (int ch = 0; ch < 3; ++ch)
                            f[ch] = fminf(65535.0f, c16[ch] * (1.0f - m * s) + M16[ch] * m * s * ratio);
                    }
                } else {
                    // A weighted mean step of about 2048 levels reaches the top entry and keeps
                    // the pixel. A step of 512 gives A = 16384, and banding at full strength then
                    // keeps 0.25 to the power 1.5, or 0.125 of the pixel, and takes 0.875 of the
                    // mean. After an empty window Ad is 0, so P is the pixel itself.
                    const int A = MP_ParamInt(32.0f * Ad / Ws, 0, 65535);
                    const float qq = MP_temp_table[A];
                    // base and sc must change together: they put the pixel and the 16-bit mean on
                    // one scale, 0..1 for Full and 0..65535 for reduced.
                    const float *base = Full ? cc : c16;
                    const float sc = Full ? kInv65535 : 1.0f;
                    float P[3];
                    for (int ch = 0; ch < 3; ++ch)
                        P[ch] = M16[ch] * sc * (1.0f - qq) + base[ch] * qq;
                    if (kind == Kind::Banding) {
                        for (int ch = 0; ch < 3; ++ch)
                            f[ch] = base[ch] * (1.0f - m) + P[ch] * m;
                    } else if (Full) {
                        // Restores the pixel's luminance after mixing, so only the colour shifts.
                        // P is clipped before the mask blend here, whereas the reduced form clips
                        // the blended sum.
                        const float ratio = Yf / (lum3(params, P[0], P[1], P[2]) + 0.001f);
                        for (int ch = 0; ch < 3; ++ch)
                            f[ch] = base[ch] * (1.0f - m) + fminf(1.0f, P[ch] * ratio) * m;
                    } else {
                        const float lp = lum3(params, P[0], P[1], P[2]) + 0.001f;
                        for (int ch = 0; ch < 3; ++ch)
                            f[ch] = fminf(65535.0f, base[ch] * (1.0f - m) + P[ch] * m * (float)Yc / lp);
                    }
                }
            }
            // The store has to match the scale of f. Recover computes in 0..1 even in its reduced
            // form and so uses mp_store01; the other reduced forms hold 16-bit levels and use
            // mp_store16.
            if (Full) {
                const MP_float3 r = mp_layer_finish(v.layertype, v.layeropa, q, MP_float3{f[0], f[1], f[2]}, o);
                mp_put01(d, r);
            } else if (kind == Kind::Recover) {
                d[0] = mp_store01(f[0]);
                d[1] = mp_store01(f[1]);
                d[2] = mp_store01(f[2]);
            } else {
                d[0] = mp_store16(f[0]);
                d[1] = mp_store16(f[1]);
                d[2] = mp_store16(f[2]);
            }
        }
}

// The task tables are indexed by (int)Kind. kPre1 fills the lookup tables, kPre2 the luminance
// rows, kPre3 the window rows; kFull and kReduced are the two forms of the main pass.
const MP_TaskFunc kPre1[] = {MP_TaskPre1_calcPixelDeNoiseColor, MP_TaskPre1_calcPixelDeNoiseBanding,
                             MP_TaskPre1_calcPixelDeNoiseFlatten, MP_TaskPre1_calcPixelColorClouds,
                             MP_TaskPre1_calcPixelDeNoiseRecover};
const MP_TaskFunc kPre2[] = {MP_TaskPre2_calcPixelDeNoiseColor, MP_TaskPre2_calcPixelDeNoiseBanding,
                             MP_TaskPre2_calcPixelDeNoiseFlatten, MP_TaskPre2_calcPixelColorClouds,
                             MP_TaskPre2_calcPixelDeNoiseRecover};
const MP_TaskFunc kPre3[] = {MP_TaskPre3_calcPixelDeNoiseColor, MP_TaskPre3_calcPixelDeNoiseBanding,
                             MP_TaskPre3_calcPixelDeNoiseFlatten, MP_TaskPre3_calcPixelColorClouds,
                             MP_TaskPre3_calcPixelDeNoiseRecover};
const MP_TaskFunc kFull[] = {MP_Task_calcPixelDeNoiseColor, MP_Task_calcPixelDeNoiseBanding,
                             MP_Task_calcPixelDeNoiseFlatten, MP_Task_calcPixelColorClouds,
                             MP_Task_calcPixelDeNoiseRecover};
const MP_TaskFunc kReduced[] = {MP_Task_calcPixelDeNoiseColorReduced, MP_Task_calcPixelDeNoiseBandingReduced_split,
                                MP_Task_calcPixelDeNoiseFlattenReduced_split, MP_Task_calcPixelColorCloudsReduced_split,
                                MP_Task_calcPixelDeNoiseRecoverReduced};

/* The chroma denoise's main pass: row blocks, each cut into column stripes
 * with shared boundaries (so every column is computed exactly once). */
void runColorBlocks(const TaskFuncParams &base, MP_TaskFunc task, int W, int H)
{
    const int n = MP_ThreadBands();
    const int T = MP_RowBandCount();
    // Aims at about 64 rows per thread band in each block, with at least one block. For H = 4000
    // and n = 8 this is 4000 / 512, cut to 7 blocks.
    int B = (int)((float)H / (64.0f * (float)n));
    B = B > 1 ? B : 1;
    int rowStart = 0;
    for (int l = 1; l <= B; ++l) {
        // The last block ends at exactly H, so float rounding cannot leave rows unprocessed.
        int rowEnd = l == B ? H : (int)((float)l / (float)B * (float)H);
        rowEnd = rowEnd < H ? rowEnd : H;
        if (rowEnd > rowStart) {
            int colStart = 0;
            for (int j = 1; j <= T; ++j) {
                const int colEnd = j == T ? W : (int)((float)W * (float)j / (float)T);
                // With fewer columns than stripes some stripes are empty. colStart then stays put,
                // and the next non-empty stripe begins where the last one ended.
                if (colEnd <= colStart)
                    continue;
                TaskFuncParams TaskParams = base;
                TaskParams.y_start = rowStart;
                TaskParams.y_end = rowEnd;
                TaskParams.x_start = colStart;
                TaskParams.x_end = colEnd;
                C_AddTask(task, TaskParams);
                colStart = colEnd;
            }
            rowStart = rowEnd;
        }
        // Each block is waited for before the next is queued, so the progress message reports
        // finished rows. The wait after the last block also matters because the tasks point into
        // variables on the caller's stack.
        C_WaitTasks();
        if ((l - 1) % 4 == 0)
            C_AddMessage(category, MP_BlockProgress(rowStart, H));
    }
}

// Runs one effect from start to finish: window, buffers, geometry, preparation passes, main pass,
// copy back. Returns 0, or MP_ERR_MEMORY before any pixel is touched.
int runChroma(Kind kind, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    MP_SmoothVars V{};
    MP_KERNEL_ENTRY(W, H);
    MP_KernelWindowC win{1, 1, 32767.5f};
    if (kind == Kind::Color) {
        win = MP_DeNoiseColorWindow(params);
    } else if (kind == Kind::Recover) {
        win = MP_DeNoiseRecoverWindow(params);
    } else {
        // Flatten and the two wide averages share one derivation and differ only in the base size,
        // 50 against 500.
        const MP_KernelWindow w =
            MP_DeriveKernelWindow(kind == Kind::Flatten ? 50.0f : 500.0f, params->p[0][0], params);
        win = MP_KernelWindowC{w.R, w.step, w.f};
    }
    const size_t pixels = (size_t)W * (size_t)H;
    uint16_t *lum = nullptr, *scratch = nullptr;
    // Flatten needs no scratch picture, so its luminance plane takes the MP_UpdateBuffer storage.
    // The other kinds need that storage for the scratch picture and allocate the plane with
    // malloc; only this malloc'd plane is freed here.
    if (kind == Kind::Flatten) {
        lum = (uint16_t *)MP_UpdateBuffer(pixels * sizeof(uint16_t));
        if (!lum)
            return MP_ERR_MEMORY;
    } else {
        lum = (uint16_t *)std::malloc(pixels * sizeof(uint16_t));
        scratch = lum ? (uint16_t *)MP_UpdateBuffer(pixels * 3 * sizeof(uint16_t)) : nullptr;
        if (!lum || !scratch) {
            std::free(lum);
            return MP_ERR_MEMORY;
        }
    }
    MP_calcPrepareGeometry(W, H, kGeoRow, params);

    MP_DeNoiseBegin(V, W, H, kind == Kind::Recover ? dst : src); /* the plane of the current picture */
    V.current = dst;
    V.lumplane = lum;
    V.kernelsize = win.R;
    V.loopstep = win.step;
    V.windownorm = win.f;
    V.windowcols = windowColumns(params, win.R);
    V.strength = unit(params->p[1][0]);
    // The tasks reach V through a pointer, so the fields set further down are seen by the main
    // pass, and V must outlive all tasks.
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    const int k = (int)kind;
    if (kind != Kind::Recover)
        MP_RunRowBands(kPre2[k], TaskParams, H, MP_ThreadBands());
    MP_RunWindowBands(kPre3[k], TaskParams, win.R);
    if (kind == Kind::Recover)
        MP_RunRowBands(kPre2[k], TaskParams, H, MP_ThreadBands());
    // tables() reads V.strength, so this has to follow its assignment above.
    MP_RunTableBands(kPre1[k], TaskParams);

    // For Recover the plane was built from dst, while the main pass needs src as the unprocessed
    // reference; hence the source is set again after the preparation passes.
    V.source = src;
    V.dest = kind == Kind::Flatten ? dst : scratch;
    MP_DeNoiseLayer(V, params, kLayerRow);
    const MP_TaskFunc task = MP_UseFullTask(params, kLayerRow) ? kFull[k] : kReduced[k];
    if (kind == Kind::Color)
        runColorBlocks(TaskParams, task, W, H);
    else
        MP_RunBlocks(task, TaskParams, H, 1);
    if (kind != Kind::Flatten) {
        // After a cancel the scratch picture may be incomplete, so it is not copied and dst keeps
        // its old contents. Flatten has no such step, as it has already written to dst.
        if (!MP_UI_GetIsCalculatingCancelRequest())
            std::memcpy(dst, scratch, pixels * 3 * sizeof(uint16_t));
        std::free(lum);
    }
    return 0;
}

} // namespace

// Derives half size, sampling step and distance factor for the chroma window. The step is at most
// 4 and the half size is rounded down to a multiple of it: 10 becomes 8 with step 4 and factor
// 65535 / 128, about 512, while 3 stays 3 with step 3. Below 1 the smallest window is used, whose
// factor is 65535 / 2.
MP_KernelWindowC MP_DeNoiseColorWindow(const MP_Params *params)
{
    const float r = 50.0f * params->p[0][0] / 3.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    int k = MP_ParamInt(r, 0, 500);
    if (k < 1)
        return MP_KernelWindowC{1, 1, 32767.5f};
    const int step = k < 4 ? k : 4;
    k -= k % step;
    return MP_KernelWindowC{k, step, 65535.0f / (2.0f * (float)k * (float)k)};
}

// Like the chroma window but without the division by 3 and with a fixed step of 4. A half size
// below 4 rounds down to 0 and falls back to 1, so there the step exceeds the half size.
MP_KernelWindowC MP_DeNoiseRecoverWindow(const MP_Params *params)
{
    const float r = 50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
    int k = MP_ParamInt(r, 0, 500);
    k -= k % 4;
    if (k < 1)
        return MP_KernelWindowC{1, 4, 32767.5f};
    return MP_KernelWindowC{k, 4, 65535.0f / (2.0f * (float)k * (float)k)};
}

extern "C" {

// Plain C entry points, passed to the scheduler through the tables above. Each one only binds a
// Kind; the Pre2 and Pre3 groups run the same code for every effect.
void MP_TaskPre1_calcPixelDeNoiseColor(TaskFuncParams tp) { tables(tp, Kind::Color); }
void MP_TaskPre1_calcPixelDeNoiseBanding(TaskFuncParams tp) { tables(tp, Kind::Banding); }
void MP_TaskPre1_calcPixelDeNoiseFlatten(TaskFuncParams tp) { tables(tp, Kind::Flatten); }
void MP_TaskPre1_calcPixelColorClouds(TaskFuncParams tp) { tables(tp, Kind::Clouds); }
void MP_TaskPre1_calcPixelDeNoiseRecover(TaskFuncParams tp) { tables(tp, Kind::Recover); }
void MP_TaskPre2_calcPixelDeNoiseColor(TaskFuncParams tp) { lumRows(tp); }
void MP_TaskPre2_calcPixelDeNoiseBanding(TaskFuncParams tp) { lumRows(tp); }
void MP_TaskPre2_calcPixelDeNoiseFlatten(TaskFuncParams tp) { lumRows(tp); }
void MP_TaskPre2_calcPixelColorClouds(TaskFuncParams tp) { lumRows(tp); }
void MP_TaskPre2_calcPixelDeNoiseRecover(TaskFuncParams tp) { lumRows(tp); }
void MP_TaskPre3_calcPixelDeNoiseColor(TaskFuncParams tp) { windowRows(tp); }
void MP_TaskPre3_calcPixelDeNoiseBanding(TaskFuncParams tp) { windowRows(tp); }
void MP_TaskPre3_calcPixelDeNoiseFlatten(TaskFuncParams tp) { windowRows(tp); }
void MP_TaskPre3_calcPixelColorClouds(TaskFuncParams tp) { windowRows(tp); }
void MP_TaskPre3_calcPixelDeNoiseRecover(TaskFuncParams tp) { windowRows(tp); }
// The Full argument separates the paired tasks; runChroma picks one of each pair for the whole
// picture through MP_UseFullTask.
void MP_Task_calcPixelDeNoiseColor(TaskFuncParams tp) { mainRows<Kind::Color, true>(tp); }
void MP_Task_calcPixelDeNoiseColorReduced(TaskFuncParams tp) { mainRows<Kind::Color, false>(tp); }
void MP_Task_calcPixelDeNoiseBanding(TaskFuncParams tp) { mainRows<Kind::Banding, true>(tp); }
void MP_Task_calcPixelDeNoiseBandingReduced_split(TaskFuncParams tp) { mainRows<Kind::Banding, false>(tp); }
void MP_Task_calcPixelDeNoiseFlatten(TaskFuncParams tp) { mainRows<Kind::Flatten, true>(tp); }
void MP_Task_calcPixelDeNoiseFlattenReduced_split(TaskFuncParams tp) { mainRows<Kind::Flatten, false>(tp); }
void MP_Task_calcPixelColorClouds(TaskFuncParams tp) { mainRows<Kind::Clouds, true>(tp); }
void MP_Task_calcPixelColorCloudsReduced_split(TaskFuncParams tp) { mainRows<Kind::Clouds, false>(tp); }
void MP_Task_calcPixelDeNoiseRecover(TaskFuncParams tp) { mainRows<Kind::Recover, true>(tp); }
void MP_Task_calcPixelDeNoiseRecoverReduced(TaskFuncParams tp) { mainRows<Kind::Recover, false>(tp); }

// Defines the public function of one effect. The bytes-per-pixel arguments are ignored: source and
// destination are always read as three 16-bit channels per pixel.
#define MP_CHROMA_ENTRY(NAME, KIND)                                                                                    \
    int MP_calcPixel##NAME(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,                 \
                           MP_Params *params)                                                                          \
    {                                                                                                                  \
        (void)srcBpp;                                                                                                  \
        (void)dstBpp;                                                                                                  \
        return runChroma(KIND, sizex, sizey, src, dst, params);                                                        \
    }
MP_CHROMA_ENTRY(DeNoiseColor, Kind::Color)
MP_CHROMA_ENTRY(DeNoiseBanding, Kind::Banding)
MP_CHROMA_ENTRY(DeNoiseFlatten, Kind::Flatten)
MP_CHROMA_ENTRY(ColorClouds, Kind::Clouds)
MP_CHROMA_ENTRY(DeNoiseRecover, Kind::Recover)
#undef MP_CHROMA_ENTRY

} // extern "C"
