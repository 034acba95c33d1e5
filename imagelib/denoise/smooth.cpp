/*
 * Bilateral smoothing: sky, colour-selective, edge-preserving and channel
 * smoothing.
 *
 * Every pixel gathers the colour of its superquadric window (half widths lx,
 * sampled every loop step), each neighbour weighted by a Gaussian of its
 * distance times 1 / (|dL| + 0.05) of its luminance difference. Then:
 *  - edge-preserving: g, the weighted mean of |dL|^exponent, holds the pixel
 *    back where the neighbourhood has contrast; the masking curve at the
 *    pixel's luminance decides how much of that replaces it;
 *  - sky and colour: the same, but the share is the closeness of the
 *    neighbourhood's colour direction to a reference colour, to the 24th;
 *  - channel: red, green and blue each move toward the weighted mean by an
 *    amount of their own.
 *
 * Window rows are cut at the picture (outside panorama mode the first row is
 * stepped onto the picture on the step grid); columns are cut likewise, or
 * wrap around the width in panorama mode. All output goes to the scratch
 * buffer first, so source and destination may be one buffer; a cancelled
 * run leaves the destination alone.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "denoise/mp_denoise.h"
#include "denoise/mp_smooth_common.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "dispatch/mp_frame_rows.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace mp_smooth;

namespace {

enum class Kind { Sky, Color, Image, Channel };


struct KindRows {
    int geometry, layer, curve;
};

KindRows rowsOf(Kind k)
{
    switch (k) {
    case Kind::Sky: return {MP_ROW_GEO_SkySmooth, 3, -1};
    case Kind::Color: return {MP_ROW_GEO_ColorSmooth, 3, -1};
    case Kind::Image: return {MP_ROW_GEO_ImageSmooth, MP_ROW_LAYER_ImageSmooth, MP_ROW_SPLINE_ImageSmooth};
    case Kind::Channel:
    default: return {MP_ROW_GEO_ChannelSmooth, 4, -1};
    }
}

void tables(const TaskFuncParams &tp, Kind kind)
{
    const MP_SmoothVars &v = *(const MP_SmoothVars *)tp.vars;
    const int from = tp.y_start < 0 ? 0 : tp.y_start;
    const int to = tp.y_end > 65536 ? 65536 : tp.y_end;
    for (int i = from; i < to; ++i) {
        const float t = (float)i * kInv65535;
        MP_temp4_table[65536 + i] = MP_temp4_table[65535 - i] = 1.0f / (t + 0.05f);
        if (kind != Kind::Channel)
            MP_temp_table[65536 + i] = MP_temp_table[65535 - i] = std::pow(t, v.smoothsharp);
        if (kind == Kind::Sky || kind == Kind::Color)
            MP_temp2_table[i] = std::pow(t, 24.0f);
    }
    if (kind == Kind::Image)
        mp_curve_rows(tp, v.curveRow);
}

template <Kind kind, bool Full>
void smoothRows(const TaskFuncParams &tp)
{
    const MP_SmoothVars &v = *(const MP_SmoothVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.sizex;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = Full && params->geometry_needed > 0;
    const MP_float3 t = MP_normalize(MP_float3{v.colrgb[0] + 0.001f, v.colrgb[1] + 0.001f, v.colrgb[2] + 0.001f});
    MP_GeometryPixels(
        tp, W, 0, W, v.source, v.dest, geometry, [&](int x, int y, size_t i, const uint16_t *c, uint16_t *d, float o) {
            const int Lc = v.lumplane[i];
            float Ws = 0.0f, SR = 0.0f, SG = 0.0f, SB = 0.0f, C = 0.0f;
            walkWindow(v, params, x, y, pano, [&](size_t n, float le) {
                const int idx = 65536 + (int)v.lumplane[n] - Lc;
                const float wn = le * MP_temp4_table[idx];
                const uint16_t *q = v.source + n * 3;
                Ws += wn;
                SR += wn * (float)q[0];
                SG += wn * (float)q[1];
                SB += wn * (float)q[2];
                if (kind != Kind::Channel)
                    C += wn * MP_temp_table[idx];
            });
            const float S[3] = {SR, SG, SB};
            float f[3];
            if (!(Ws > 0.0f)) {
                /* a window that gathered nothing (a loop step beyond the half
             * size, at the top rows) keeps the pixel instead of dividing
             * by zero */
                for (int ch = 0; ch < 3; ++ch)
                    f[ch] = (Full || kind == Kind::Sky || kind == Kind::Color) ? c[ch] * kInv65535 : (float)c[ch];
            } else if (kind == Kind::Channel) {
                for (int ch = 0; ch < 3; ++ch) {
                    const float M = Ws > 0.0f ? S[ch] / Ws : 0.0f, a = v.smooth[ch];
                    f[ch] =
                        Full ? c[ch] * kInv65535 * (1.0f - a) + M * kInv65535 * a : (float)c[ch] * (1.0f - a) + M * a;
                }
            } else {
                const float g = C / Ws;
                float K;
                if (kind == Kind::Image) {
                    K = MP_temp2_table[Lc];
                } else {
                    const MP_float3 u = MP_normalize(MP_float3{SR + 0.001f, SG + 0.001f, SB + 0.001f});
                    const float D = std::fabs(t.x - u.x) + std::fabs(t.y - u.y) + std::fabs(t.z - u.z);
                    const float e =
                        (kind == Kind::Sky && !Full) ? (3.0f - D) * 21845.0f : (1.0f - 0.33333f * D) * 65535.0f;
                    K = MP_temp2_table[MP_ParamInt(e, 0, 1 << 30) & 0xFFFF];
                }
                for (int ch = 0; ch < 3; ++ch) {
                    if (Full || kind != Kind::Image) {
                        const float q = c[ch] * kInv65535;
                        f[ch] = q * (1.0f - K) + (q * g + (1.0f - g) * S[ch] / Ws * kInv65535) * K;
                    } else {
                        f[ch] = (float)c[ch] * (1.0f - K + g * K) + K * (1.0f - g) * S[ch] / Ws;
                    }
                }
            }
            if (Full) {
                const MP_float3 q{c[0] * kInv65535, c[1] * kInv65535, c[2] * kInv65535};
                const MP_float3 r = mp_layer_finish(v.layertype, v.layeropa, q, MP_float3{f[0], f[1], f[2]}, o);
                mp_put01(d, r);
            } else if (kind == Kind::Sky || kind == Kind::Color) {
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = mp_store01(f[ch]);
            } else {
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = mp_store16(f[ch]);
            }
        });
}

float unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

int runSmooth(Kind kind, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    MP_SmoothVars V{};
    MP_KERNEL_ENTRY(W, H);
    const KindRows rows = rowsOf(kind);
    const MP_KernelWindow win = MP_DeriveKernelWindow(500.0f, params->p[0][0], params);
    const size_t pixels = (size_t)W * (size_t)H;
    /* kept between calls (MP_ScratchSlot): a preview at one size faults it in once */
    uint16_t *lum = (uint16_t *)MP_ScratchSlot(0, pixels * sizeof(uint16_t));
    uint16_t *scratch = lum ? (uint16_t *)MP_UpdateBuffer(pixels * 3 * sizeof(uint16_t)) : nullptr;
    if (!lum || !scratch)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(W, H, rows.geometry, params);

    MP_DeNoiseBegin(V, W, H, src);
    V.lumplane = lum;
    V.kernelsize = win.R;
    V.loopstep = win.step;
    V.windownorm = win.f;
    V.windowcols = windowColumns(params, win.R);
    V.curveRow = rows.curve;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);

    static const MP_TaskFunc pre1[] = {MP_TaskPre1_calcPixelSkySmooth, MP_TaskPre1_calcPixelColorSmooth,
                                       MP_TaskPre1_calcPixelImageSmooth, MP_TaskPre1_calcPixelChannelSmooth};
    static const MP_TaskFunc pre2[] = {MP_TaskPre2_calcPixelSkySmooth, MP_TaskPre2_calcPixelColorSmooth,
                                       MP_TaskPre2_calcPixelImageSmooth, MP_TaskPre2_calcPixelChannelSmooth};
    static const MP_TaskFunc pre3[] = {MP_TaskPre3_calcPixelSkySmooth, MP_TaskPre3_calcPixelColorSmooth,
                                       MP_TaskPre3_calcPixelImageSmooth, MP_TaskPre3_calcPixelChannelSmooth};
    static const MP_TaskFunc fullTask[] = {MP_Task_calcPixelSkySmooth, MP_Task_calcPixelColorSmooth,
                                           MP_Task_calcPixelImageSmooth, MP_Task_calcPixelChannelSmooth};
    static const MP_TaskFunc reduced[] = {
        MP_Task_calcPixelSkySmoothReduced_split, MP_Task_calcPixelColorSmoothReduced_split,
        MP_Task_calcPixelImageSmoothReduced_split, MP_Task_calcPixelChannelSmoothReduced_split};
    const int k = (int)kind;

    MP_RunWindowBands(pre3[k], TaskParams, win.R);
    if (kind == Kind::Channel) {
        for (int ch = 0; ch < 3; ++ch)
            V.smooth[ch] = unit(params->p[1 + ch][0]);
    } else {
        V.smoothsharp = (unit(params->p[1][0]) * 0.999f + 0.001f) * 2.0f;
    }
    if (kind == Kind::Sky || kind == Kind::Color)
        for (int ch = 0; ch < 3; ++ch) {
            /* a damaged colour counts as black: the direction stays defined */
            const float c = params->p[2][2 + ch];
            V.colrgb[ch] = std::isfinite(c) ? (c < -0.0005f ? -0.0005f : (c > 1e6f ? 1e6f : c)) : 0.0f;
        }
    MP_RunTableBands(pre1[k], TaskParams);
    MP_RunRowBands(pre2[k], TaskParams, H);

    V.dest = scratch;
    MP_DeNoiseLayer(V, params, rows.layer);
    const bool full = MP_UseFullTask(params, rows.layer);
    MP_RunBlocks(full ? fullTask[k] : reduced[k], TaskParams, H, 1);
    if (!MP_UI_GetIsCalculatingCancelRequest())
        std::memcpy(dst, scratch, pixels * 3 * sizeof(uint16_t));
    return 0;
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelSkySmooth(TaskFuncParams tp) { tables(tp, Kind::Sky); }
void MP_TaskPre1_calcPixelColorSmooth(TaskFuncParams tp) { tables(tp, Kind::Color); }
void MP_TaskPre1_calcPixelImageSmooth(TaskFuncParams tp) { tables(tp, Kind::Image); }
void MP_TaskPre1_calcPixelChannelSmooth(TaskFuncParams tp) { tables(tp, Kind::Channel); }
void MP_TaskPre2_calcPixelSkySmooth(TaskFuncParams tp) { lumRows(tp); }
void MP_TaskPre2_calcPixelColorSmooth(TaskFuncParams tp) { lumRows(tp); }
void MP_TaskPre2_calcPixelImageSmooth(TaskFuncParams tp) { lumRows(tp); }
void MP_TaskPre2_calcPixelChannelSmooth(TaskFuncParams tp) { lumRows(tp); }
void MP_TaskPre3_calcPixelSkySmooth(TaskFuncParams tp) { windowRows(tp); }
void MP_TaskPre3_calcPixelColorSmooth(TaskFuncParams tp) { windowRows(tp); }
void MP_TaskPre3_calcPixelImageSmooth(TaskFuncParams tp) { windowRows(tp); }
void MP_TaskPre3_calcPixelChannelSmooth(TaskFuncParams tp) { windowRows(tp); }
void MP_Task_calcPixelSkySmooth(TaskFuncParams tp) { smoothRows<Kind::Sky, true>(tp); }
void MP_Task_calcPixelSkySmoothReduced_split(TaskFuncParams tp) { smoothRows<Kind::Sky, false>(tp); }
void MP_Task_calcPixelColorSmooth(TaskFuncParams tp) { smoothRows<Kind::Color, true>(tp); }
void MP_Task_calcPixelColorSmoothReduced_split(TaskFuncParams tp) { smoothRows<Kind::Color, false>(tp); }
void MP_Task_calcPixelImageSmooth(TaskFuncParams tp) { smoothRows<Kind::Image, true>(tp); }
void MP_Task_calcPixelImageSmoothReduced_split(TaskFuncParams tp) { smoothRows<Kind::Image, false>(tp); }
void MP_Task_calcPixelChannelSmooth(TaskFuncParams tp) { smoothRows<Kind::Channel, true>(tp); }
void MP_Task_calcPixelChannelSmoothReduced_split(TaskFuncParams tp) { smoothRows<Kind::Channel, false>(tp); }

MP_KERNEL_FORWARD(MP_calcPixelSkySmooth, runSmooth(Kind::Sky, sizex, sizey, src, dst, params))

MP_KERNEL_FORWARD(MP_calcPixelColorSmooth, runSmooth(Kind::Color, sizex, sizey, src, dst, params))

MP_KERNEL_FORWARD(MP_calcPixelImageSmooth, runSmooth(Kind::Image, sizex, sizey, src, dst, params))

MP_KERNEL_FORWARD(MP_calcPixelChannelSmooth, runSmooth(Kind::Channel, sizex, sizey, src, dst, params))

} // extern "C"
