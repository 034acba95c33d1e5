/*
 * Light and shadow adjustment: clip the highlights to a limit and the
 * shadows to near black, then bend the channels with a highlight power curve
 * weighted by the squared luminance and a shadow power curve weighted by
 * half the darkness. The iterative tone mapping's entry runs the curves
 * without the clipping.
 *
 * The tasks read each source pixel before writing it, so source and
 * destination may be one buffer.
 */
#include "MP_calc.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace mptone;

namespace {

// Settings of one run, shared by the table task and the row tasks. hc and sc are the luminance
// limits for highlights and shadows, hl and sh the raw curve settings. colmap is null unless
// adaptive luminance is on, and is owned by the caller of run.
struct LSVars {
    int W = 0;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    const short *colmap = nullptr;
    float lumr = 0, lumg = 0, lumb = 0;
    float hc = 1.0f, sc = 0.0f, hl = 1.0f, sh = 1.0f;
    float scale = 1.0f; /* table scale: 1 (full task) or 65535 (reduced) */
    Blend blend{0, 1.0f};
};


// The highlight exponent is squared, so hl from 0.05 to 1.95 gives 0.0025 to about 3.8, with 1 as
// the neutral middle. The shadow curve starts from 0.001 instead of 0, which lets it lift pure
// black: at sh = 0.05 its first entry is about 0.71.
void tableRows(TaskFuncParams tp)
{
    const LSVars &v = *(const LSVars *)tp.vars;
    const float he = v.hl * v.hl;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = mp_clampf(powf((float)i * kInv, he), 0.0f, 1.0f) * v.scale;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp2_table[i] = mp_clampf(powf(0.999f * (float)i * kInv + 0.001f, v.sh), 0.0f, 1.0f) * v.scale;
}

inline float lumAt(const LSVars &v, size_t i, float r, float g, float b)
{
    return mapLuminance(v.colmap, i, v.lumr, v.lumg, v.lumb, r, g, b);
}

/* The curves on one pixel in units of `unit` (1 or 65535): c[] in, out[]. */
template <bool Clip>
inline void curves(const LSVars &v, float L, float unit, const float *c, float *out)
{
    float ch[3] = {c[0], c[1], c[2]};
    bool dark = false;
    if (Clip) {
        // All three channels shrink by one factor, so the hue holds: with hc = 0.75 and L = 0.9, a
        // channel of 0.6 becomes 0.5. L itself is not lowered, so the curve weights below still
        // follow the unclipped luminance.
        if (L > v.hc) {
            const float k = v.hc / L;
            for (float &x : ch)
                x *= k;
        }
        // Cannot coincide with the highlight clip, because run keeps hc at 0.5 or more and sc at
        // 0.5 or less. A dark pixel does not end at exactly 0: the shadow curve's first entry
        // still adds its share.
        if (L < v.sc)
            dark = true;
    }
    const float K = L * L;
    // The weights run against each other: L = 0 gives K = 0 and N = 0.5, L = 0.5 gives 0.25 for
    // both, and L = 1 gives K = 1 and N = 0.
    const float N = (1.0f - L) * 0.5f;
    // Turns a channel into a table index in either unit. The table values have to be in that same
    // unit, which run arranges through v.scale.
    const float toIndex = 65535.0f / unit;
    for (int k = 0; k < 3; ++k) {
        const float x = dark ? 0.0f : ch[k];
        const float hv = dark ? MP_temp_table[0] : MP_temp_table[idx(x * toIndex)];
        const float h = x * (1.0f - K) + K * hv;
        // The shadow curve is looked up with h, the result of the highlight step, so the two
        // curves are chained and their order matters.
        out[k] = h * (1.0f - N) + N * MP_temp2_table[idx(h * toIndex)];
    }
}

template <bool Clip>
void fullRows(TaskFuncParams tp)
{
    const LSVars &v = *(const LSVars *)tp.vars;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, [&v](int x, int y, MP_float3 s) {
        const float c[3] = {s.x, s.y, s.z};
        float o[3];
        curves<Clip>(v, lumAt(v, (size_t)y * v.W + x, s.x, s.y, s.z), 1.0f, c, o);
        return MP_float3{o[0], o[1], o[2]};
    });
}

template <bool Clip>
void reducedRows(TaskFuncParams tp)
{
    const LSVars &v = *(const LSVars *)tp.vars;
    const int W = v.W;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const uint16_t *s = v.src + i * 3;
            const float c[3] = {(float)s[0], (float)s[1], (float)s[2]};
            float o[3];
            // Only the luminance is brought to 0..1 here, because the limits and weights in curves
            // expect that range; the channels stay in 16-bit units to match unit = 65535.
            curves<Clip>(v, lumAt(v, i, c[0], c[1], c[2]) * kInv, 65535.0f, c, o);
            uint16_t *d = v.dst + i * 3;
            d[0] = mp_store16(o[0]);
            d[1] = mp_store16(o[1]);
            d[2] = mp_store16(o[2]);
        }
}

template <bool Clip>
void run(int W, int H, const uint16_t *src, uint16_t *dst, const short *colmap, MP_Params *params)
{
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_LightShadow, params);
    LSVars v{};
    const bool full = MP_UseFullTask(params, MP_ROW_LAYER_LightShadow);
    v.W = W;
    v.src = src;
    v.dst = dst;
    v.colmap = colmap;
    v.lumr = mp_finite_or(params->lumr, 0.0f);
    v.lumg = mp_finite_or(params->lumg, 0.0f);
    v.lumb = mp_finite_or(params->lumb, 0.0f);
    // A slider of 0.5 gives exactly the neutral 1.0. Higher values lower the exponent and so
    // brighten; the 0.05 keeps it above zero.
    v.hl = (1.0f - mp_clampf(slider(params, 2, 0, 0.5f), 0.0f, 1.0f)) * 1.9f + 0.05f;
    v.sh = (1.0f - mp_clampf(slider(params, 3, 0, 0.5f), 0.0f, 1.0f)) * 1.9f + 0.05f;
    // hl, sh and scale have to be final before the tables are built below. hc, sc and blend are
    // read by the row tasks alone and may follow later.
    v.scale = full ? 1.0f : 65535.0f;
    TaskFuncParams TaskParams = MP_TaskOf(params, &v);
    MP_RunTableBands(tableRows, TaskParams);
    v.hc = 0.5f + 0.5f * mp_clampf(slider(params, 0, 0, 1.0f), 0.0f, 1.0f);
    v.sc = 0.5f * mp_clampf(slider(params, 1), 0.0f, 1.0f);
    v.blend = readBlend(params, MP_ROW_LAYER_LightShadow);
    MP_RunBlocks(full ? fullRows<Clip> : reducedRows<Clip>, TaskParams, H, 8);
}

} // namespace

extern "C" {

int MP_calcPixelLightShadow(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                            MP_Params *params)
{
    MP_KERNEL_ENTRY(sizex, sizey);
    short *colmap = nullptr;
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        colmap = (short *)std::malloc((size_t)sizex * sizey * 6);
        if (!colmap)
            return MP_ERR_MEMORY;
        // The map is read from src before any row is written, which matters when src and dst are
        // one buffer.
        fillWeightMap(colmap, (size_t)sizex * sizey, src, sizex, sizey, srcBpp, dstBpp, params, 0.25f);
    }
    run<true>(sizex, sizey, src, dst, colmap, params);
    std::free(colmap);
    return 0;
}

int MP_ITER_calcPixelLightShadow(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                 MP_Params *params, short *guideMap, short *weightMap)
{
    MP_LibGuard guard;
    if (!guideMap || !weightMap || !src || !dst || !params)
        return MP_ERR_MEMORY;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive) {
        fillWeightMap(weightMap, (size_t)sizex * sizey, src, sizex, sizey, srcBpp, dstBpp, params, 0.25f);
    }
    // Without adaptive mode the caller's weightMap has not been filled in this call, so null is
    // passed in its place. The map stays the caller's and is not freed here.
    run<false>(sizex, sizey, src, dst, adaptive ? weightMap : nullptr, params);
    return 0;
}

void MP_TaskPre1_calcPixelLightShadow(TaskFuncParams tp) { tableRows(tp); }
void MP_Task_calcPixelLightShadow(TaskFuncParams tp) { fullRows<true>(tp); }
void MP_Task_calcPixelLightShadowReduced(TaskFuncParams tp) { reducedRows<true>(tp); }
void MP_ITER_Task_calcPixelLightShadow(TaskFuncParams tp) { fullRows<false>(tp); }
void MP_ITER_Task_calcPixelLightShadowReduced(TaskFuncParams tp) { reducedRows<false>(tp); }

} // extern "C"
