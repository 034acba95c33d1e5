/*
 * Monochrome conversions.
 *
 *   Greyscale   grey = channel mean, raised or lowered by six hue weights in
 *               proportion to the pixel's saturation
 *   BlackWhite  pure black or white per pixel: its luminance against the
 *               f-th share of the 8-bit luminance histogram of its window,
 *               mixed with the source by a curve over the luminance
 *
 * Both read the source only at the pixel itself or from a luminance plane,
 * so source and destination may be one buffer.
 */
#include "MP_calc.h"
#include "core/mp_splines.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"
#include "tone/mp_tone_windowwalk.h"

#include <algorithm>
#include <cstring>

using namespace mptone;

namespace {

// The parameter block shared by both kernels. Each entry function fills one on its own stack and
// the tasks get it through tp.vars as const, so the settings stay fixed while rows run; only the
// buffers behind dst and lum8 are written. Greyscale uses w, while BlackWhite uses lum8, f, the
// luminance weights and the window's radius and step.
struct MonoVars {
    Window win;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    uint16_t *lum8 = nullptr;
    float w[6] = {1, 1, 1, 1, 1, 1}; /* red, yellow, green, cyan, blue, violet */
    float f = 0.5f;                  /* percentile */
    float lr = 0, lg = 0, lb = 0;
    unsigned wr = 0, wg = 0, wb = 0;
    Blend blend{0, 1.0f};
};


/* The grey value of one pixel (channels on the 0..65535 scale). */
inline float greyOf(const MonoVars &v, float R, float G, float B)
{
    const float mx = std::max(R, std::max(G, B));
    // A black pixel leaves here, before mx becomes the divisor of the saturation.
    if (!(mx > 0.0f))
        return 0.0f;
    float C = mx - std::min(R, std::min(G, B));
    if (C <= 0.0f)
        C = 0.001f;
    const float S = C / mx;
    float h;
    if (R == mx)
        h = 60.0f * (G - B) / C;
    else if (G == mx)
        h = 60.0f * ((B - R) / C + 2.0f);
    else
        h = 60.0f * ((R - G) / C + 4.0f);
    // Only the red branch can go negative, when B exceeds G: -30 becomes 330, between violet and
    // red.
    if (h < 0.0f)
        h += 360.0f;
    const float k = 0.016666668f;
    float W;
    // Linear mix of the two weights that enclose the hue, 60 degrees apart. At h = 30 red and
    // yellow count half each; at h = 60 yellow counts alone, so the branches meet without a jump.
    if (h < 60.0f)
        W = ((60.0f - h) * v.w[0] + h * v.w[1]) * k;
    else if (h < 120.0f)
        W = ((120.0f - h) * v.w[1] + (h - 60.0f) * v.w[2]) * k;
    else if (h < 180.0f)
        W = ((180.0f - h) * v.w[2] + (h - 120.0f) * v.w[3]) * k;
    else if (h < 240.0f)
        W = ((240.0f - h) * v.w[3] + (h - 180.0f) * v.w[4]) * k;
    else if (h < 300.0f)
        W = ((300.0f - h) * v.w[4] + (h - 240.0f) * v.w[5]) * k;
    else
        W = ((360.0f - h) * v.w[5] + (h - 300.0f) * v.w[0]) * k;
    // Saturation fades the hue weight towards 1, which leaves the plain mean. Pure red (65535, 0,
    // 0) has S = 1, so W = 2 gives about 43686 instead of 21843. Weights can be negative or large,
    // so the result may leave 0..65535 and the callers limit it.
    return (S * W + (1.0f - S)) * (R + G + B) * 0.3333f;
}

void greyReduced(TaskFuncParams tp)
{
    const MonoVars &V = MP_VarsOf<MonoVars>(tp);
    const MonoVars &v = V;
    MP_ReducedTaskRows(tp, v.src, v.dst, v.win.W, [&v](const uint16_t *s, uint16_t *d) {
        const float g = greyOf(v, (float)s[0], (float)s[1], (float)s[2]);
        // The limits are applied before the cast, because converting a float that doesn't fit the
        // integer type is undefined.
        const uint16_t o = !(g > 0.0f) ? 0 : (g > 65535.0f ? 65535 : (uint16_t)(int)g);
        d[0] = d[1] = d[2] = o;
    });
}

// Same grey as greyReduced, but scaled to 0..1 and handed to the row helper along with the blend
// type and opacity.
void greyFull(TaskFuncParams tp)
{
    const MonoVars &V = MP_VarsOf<MonoVars>(tp);
    const MonoVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.win.W, v.blend.type, v.blend.opacity, [&v](int x, int y, MP_float3) {
        const uint16_t *s = v.src + ((size_t)y * v.win.W + x) * 3;
        const float g = mp_clamp01(greyOf(v, (float)s[0], (float)s[1], (float)s[2]) * kInv);
        return MP_float3{g, g, g};
    });
}

/* The black-or-white value of pixel (x, y): 0 or 1. */
inline float bwOf(const MonoVars &v, int x, int y, float L0)
{
    unsigned hist[256];
    std::memset(hist, 0, sizeof hist);
    unsigned n = 0;
    MP_WindowWalk(v.win, x, y, true, [&](int, int, size_t i) {
        ++hist[v.lum8[i] & 255];
        ++n;
    });
    // Number of samples to pass: with n = 100 and f = 0.5, k = 50 and the search stops at the
    // first bin where the running sum exceeds 50. With f = 1 or an empty window no sum exceeds k,
    // so b ends at 256.
    const long long k = (long long)((float)n * v.f);
    int b = 0;
    if (k >= 0) {
        long long sum = 0;
        while (b < 256) {
            sum += hist[b];
            if (sum > k)
                break;
            ++b;
        }
        if (b < 256)
            ++b; /* the bin where the sum passed k is walked too */
    }
    // Upper edge of the bin found, on the 0..1 scale. If the search stops in bin 127, b is 128 and
    // T = 0.5, so a luminance inside that bin still turns black. An even window therefore goes
    // black, not white.
    const float T = (float)b * 0.00390625f;
    return L0 < T ? 0.0f : 1.0f;
}

// Share of black or white at this luminance, read from the curve table that bwCurveTable must have
// filled beforehand.
inline float bwMask(float L0) { return MP_temp2_table[MP_ParamInt(L0 * 65535.0f, 0, 65535)]; }

void bwReduced(TaskFuncParams tp)
{
    const MonoVars &V = MP_VarsOf<MonoVars>(tp);
    const MonoVars &v = V;
    MP_ReducedTaskPixels(tp, v.src, v.dst, v.win.W, [&v](int x, int y, const uint16_t *s, uint16_t *d) {
        const MP_float3 c = mp_pixel01(s);
        const float L0 = v.lr * c.x + v.lg * c.y + v.lb * c.z;
        const float m = bwMask(L0);
        const float bw = bwOf(v, x, y, L0);
        // m = 0 keeps the source channel and m = 1 gives pure black or white. With c.x = 0.8 and m
        // = 0.25, black gives 0.6 and white 0.85.
        d[0] = mp_store01(c.x * (1.0f - m) + bw * m);
        d[1] = mp_store01(c.y * (1.0f - m) + bw * m);
        d[2] = mp_store01(c.z * (1.0f - m) + bw * m);
    });
}

void bwFull(TaskFuncParams tp)
{
    const MonoVars &V = MP_VarsOf<MonoVars>(tp);
    const MonoVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.win.W, v.blend.type, v.blend.opacity, [&v](int x, int y, MP_float3 c) {
        const float L0 = v.lr * c.x + v.lg * c.y + v.lb * c.z;
        const float m = bwMask(L0);
        const float bw = bwOf(v, x, y, L0);
        return MP_float3{c.x * (1.0f - m) + bw * m, c.y * (1.0f - m) + bw * m, c.z * (1.0f - m) + bw * m};
    });
}

// Fills the one-value-per-pixel plane whose entries bwOf uses as histogram bins. Each band writes
// only its own rows.
void bwLumRows(TaskFuncParams tp)
{
    const MonoVars &v = *(const MonoVars *)tp.vars;
    const int W = v.win.W;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = v.src + (size_t)y * W * 3;
        uint16_t *o = v.lum8 + (size_t)y * W;
        for (int x = 0; x < W; ++x, s += 3)
            o[x] = (uint16_t)(mp_lum14(s, v.wr, v.wg, v.wb) >> 8);
    }
}

// Here y_start and y_end bound a range of table entries, not picture rows.
void bwCurveTable(TaskFuncParams tp)
{
    const float *k = tp.params->p[2];
    mp_knot_table(tp.y_start, tp.y_end, MP_temp2_table, k);
}

void begin(MonoVars &V, int W, int H, const uint16_t *src, uint16_t *dst, MP_Params *params, int layerRow)
{
    beginWindow(V.win, W, H);
    V.src = src;
    V.dst = dst;
    V.blend = readBlend(params, layerRow);
}

} // namespace

extern "C" {

void MP_Task_calcPixelGreyscale(TaskFuncParams tp) { greyFull(tp); }
void MP_Task_calcPixelGreyscaleReduced(TaskFuncParams tp) { greyReduced(tp); }
void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams tp) { bwCurveTable(tp); }
void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams tp) { bwLumRows(tp); }
void MP_Task_calcPixelBlackWhite(TaskFuncParams tp) { bwFull(tp); }
void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams tp) { bwReduced(tp); }

int MP_calcPixelGreyscale(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MonoVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_Greyscale, params);
    begin(V, sizex, sizey, src, dst, params, 6);
    // The slider's 0.5 becomes weight 1, which leaves the channel mean unchanged; 0 gives 0 and 1
    // gives 2. Rows 0 to 5 hold the weights, row 6 the blend.
    for (int i = 0; i < 6; ++i)
        V.w[i] = 2.0f * std::max(-1000.0f, std::min(mp_finite_or(params->p[i][0], 0.5f), 1000.0f));
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_Greyscale) ? MP_Task_calcPixelGreyscale
                                                                : MP_Task_calcPixelGreyscaleReduced,
                 TaskParams, sizey, 4);
    return 0;
}

int MP_calcPixelBlackWhite(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MonoVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    // Window radius in pixels, following the preview scale: a slider of 0.1 with both factors at 1
    // gives 50.
    const float r =
        500.0f * mp_finite_or(params->p[0][0], 0.0f) * params->previewscalingfactor * params->unit_kernel_multiplier;
    int R = MP_ParamInt(r, 0, MP_MAX_KERNEL_HEIGHT);
    const int s = MP_calcLoopstep(params->loopstep, R, params);
    // Cuts the radius to a whole number of steps, for example 50 to 48 at step 4. A radius that
    // drops to 0 is raised to 1.
    R -= R % s;
    if (R < 1)
        R = 1;
    uint16_t *plane = (uint16_t *)MP_UpdateBuffer((size_t)sizex * (size_t)sizey * 4);
    // Returning here needs no cleanup, since the wrap table is made later.
    if (!plane)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_BlackWhite, params);
    begin(V, sizex, sizey, src, dst, params, 3);
    V.win.R = R;
    V.win.s = s;
    setRows(V.win, params);
    if (!makeWrap(V.win))
        V.win.panorama = 0; /* no wrap table: clamped edges rather than nothing */
    V.lum8 = plane;
    V.f = std::max(0.0f, std::min(mp_finite_or(params->p[1][0], 0.5f), 1.0f));
    V.lr = mp_finite_or(params->lumr, 0.0f);
    V.lg = mp_finite_or(params->lumg, 0.0f);
    V.lb = mp_finite_or(params->lumb, 0.0f);
    mp_set_lum_weights14(V, params);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // The plane and the curve table must both be complete before the main pass, which reads
    // neighbours from the one and the mix from the other. These two passes don't use each other's
    // output, so their own order is free.
    MP_RunRowBands(MP_TaskPre2_calcPixelBlackWhite, TaskParams, sizey);
    MP_RunTableBands(MP_TaskPre1_calcPixelBlackWhite, TaskParams);
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_BlackWhite) ? MP_Task_calcPixelBlackWhite
                                                                 : MP_Task_calcPixelBlackWhiteReduced,
                 TaskParams, sizey, 4);
    // Released only after the main pass, whose tasks walk the window through V.win.
    freeWrap(V.win);
    return 0;
}

} // extern "C"
