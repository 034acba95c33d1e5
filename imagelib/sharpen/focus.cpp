/*
 * Focus: the picture stays sharp around a chosen centre and turns, with the
 * distance from it, into an edge-preserving (bilateral) blur of itself.
 *
 * The pixel tasks read the source, the luminance plane and the tables and
 * write a result picture in the scratch buffer, copied to the destination at
 * the end, so source and destination may be one buffer. Nothing wraps.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "sharpen/mp_sharpen2_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mp2;

struct FocusVars {
    int W, H;
    int R, t; /* radius and loop step */
    float f;  /* window weight factor */
    float vignette;
    float cx, cy;
    int layerType;
    float layerOpacity;
    const uint16_t *src;
    uint16_t *dst;
    uint16_t *plane;
    unsigned wr, wg, wb;
    int M; /* largest row half-width */
    int hw[2 * MP_MAX_KERNEL_HEIGHT + 1];
};


/* The bilateral window mean of pixel (x, y) on the 0..65535 scale; false
 * when the window holds no sample. */
template <bool Clip>
inline bool blurred(const FocusVars &V, int x, int y, float &r, float &g, float &b)
{
    const FocusVars &v = V;
    const int c = v.plane[(size_t)y * v.W + x];
    const float *range = MP_temp4_table + 65536 - c;
    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    const int last = std::min(v.R, v.H - 1 - y);
    for (int dy = MP_FirstInside(v.R, v.t, y); dy <= last; dy += v.t) {
        const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
        const size_t row = (size_t)(y + dy) * v.W;
        const float *sp = localexp + (size_t)(dy + 500) * MP_LOCALEXP_SIZE + 500;
        const int first = Clip ? MP_FirstInside(w, v.t, x) : -w;
        const int end = Clip ? std::min(w, v.W - 1 - x) : w;
        for (int dx = first; dx <= end; dx += v.t) {
            const size_t i = row + (size_t)(x + dx);
            const float wt = sp[dx] * range[v.plane[i]];
            const uint16_t *p = v.src + i * 3;
            sw += wt;
            sr += wt * (float)p[0];
            sg += wt * (float)p[1];
            sb += wt * (float)p[2];
        }
    }
    if (!(sw > 0.0f))
        return false;
    const float iw = 1.0f / sw;
    r = sr * iw;
    g = sg * iw;
    b = sb * iw;
    return true;
}

/* Sharpness weight N of pixel (x, y): 1 at the centre, falling off like the
 * fourth power of the cosine seen from height gamma above the centre. */
inline float sharpness(const FocusVars &V, int x, int y)
{
    const FocusVars &v = V;
    const float m = (float)std::min(v.W, v.H);
    const float ax = ((float)x * (1.0f / (float)v.W) - v.cx) * ((float)v.W / m);
    const float ay = ((float)y * (1.0f / (float)v.H) - v.cy) * ((float)v.H / m);
    const float g = 2.0f - std::fabs(v.vignette);
    const float g2 = g * g;
    const float den = ax * ax + ay * ay + g2;
    return (g2 * g2) / (den * den);
}

template <bool Clip>
inline void reducedPixel(const FocusVars &V, int x, int y, const uint16_t *s, uint16_t *d)
{
    float r, g, b;
    if (!blurred<Clip>(V, x, y, r, g, b)) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        return;
    }
    const float N = sharpness(V, x, y);
    const float iN = 1.0f - N;
    d[0] = mp_store16((float)s[0] * N + r * iN);
    d[1] = mp_store16((float)s[1] * N + g * iN);
    d[2] = mp_store16((float)s[2] * N + b * iN);
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelFocus(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float w = 1.0f / ((float)i * kInv65535 + 0.25f);
        MP_temp4_table[65536 + i] = w;
        MP_temp4_table[65535 - i] = w;
    }
}

void MP_TaskPre2_calcPixelFocus(TaskFuncParams tp) { mp_lum14_plane_rows(tp, *(const FocusVars *)tp.vars); }

void MP_TaskPre3_calcPixelFocus(TaskFuncParams tp)
{
    const FocusVars &v = *(const FocusVars *)tp.vars;
    MP_FillWindowRows(tp.y_start, tp.y_end, v.R, v.R, v.f);
}

} // extern "C"

namespace {

/* The rows without blend; the split form takes the edge-checked window only
 * near the left and right border. */
template <bool Split>
void focusReducedRows(TaskFuncParams tp)
{
    const FocusVars &V = MP_VarsOf<FocusVars>(tp);
    const FocusVars &v = V;
    const int n = Split ? std::min(v.M, v.W) : v.W;
    const int m = Split ? std::max(n, v.W - n - 1) : v.W;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = v.src + (size_t)y * v.W * 3;
        uint16_t *drow = v.dst + (size_t)y * v.W * 3;
        for (int x = 0; x < n; ++x)
            reducedPixel<true>(V, x, y, srow + 3 * x, drow + 3 * x);
        for (int x = n; x < m; ++x)
            reducedPixel<false>(V, x, y, srow + 3 * x, drow + 3 * x);
        for (int x = m; x < v.W; ++x)
            reducedPixel<true>(V, x, y, srow + 3 * x, drow + 3 * x);
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelFocusReduced(TaskFuncParams tp) { focusReducedRows<false>(tp); }

void MP_Task_calcPixelFocusReduced_split(TaskFuncParams tp) { focusReducedRows<true>(tp); }

void MP_Task_calcPixelFocus(TaskFuncParams tp)
{
    const FocusVars &V = MP_VarsOf<FocusVars>(tp);
    const FocusVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.layerType, v.layerOpacity, [&](int x, int y, MP_float3 s0) {
        MP_float3 focused = s0;
        float r, g, b;
        if (blurred<true>(V, x, y, r, g, b)) {
            const float N = sharpness(V, x, y), iN = 1.0f - N;
            focused =
                MP_float3{s0.x * N + r * kInv65535 * iN, s0.y * N + g * kInv65535 * iN, s0.z * N + b * kInv65535 * iN};
        }
        return focused;
    });
}

int MP_calcPixelFocus(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    FocusVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const MP_KernelWindow win = MP_DeriveKernelWindow((float)MP_MAX_KERNEL_HEIGHT, params->p[0][0], params);
    const size_t pixels = (size_t)sizex * (size_t)sizey;
    /* kept between calls (MP_ScratchSlot): a preview at one size faults it in once */
    uint16_t *plane = (uint16_t *)MP_ScratchSlot(0, pixels * 2);
    if (!plane)
        return MP_ERR_MEMORY;
    uint16_t *result = (uint16_t *)MP_UpdateBuffer(pixels * 6);
    if (!result)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_Focus, params);

    V.W = sizex;
    V.H = sizey;
    V.R = win.R;
    V.t = win.step;
    V.f = win.f;
    /* the "Radius" slider within 0..1: above 1 would take a root of a
     * negative number, far below 0 overflows the weight to NaN (black) */
    const float r = mp_clampf(mp_finite_or(params->p[1][0], 0.0f), 0.0f, 1.0f);
    V.vignette = powf(std::max(0.0f, 1.0f - r), 0.33f) * 1.99f;
    V.cx = mp_finite_or(params->p[2][0], 0.5f);
    V.cy = mp_finite_or(params->p[2][1], 0.5f);
    MP_SetLayer(V, params, MP_ROW_LAYER_Focus);
    V.src = src;
    V.dst = result;
    V.plane = plane;
    mp_set_lum_weights14(V, params);
    int M = 0;
    for (int dy = -MP_MAX_KERNEL_HEIGHT; dy <= MP_MAX_KERNEL_HEIGHT; ++dy) {
        const int w = (dy >= -win.R && dy <= win.R) ? rowHalfWidth(params, dy, win.R) : 0;
        V.hw[dy + MP_MAX_KERNEL_HEIGHT] = w;
        M = std::max(M, w);
    }
    V.M = M;

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(MP_TaskPre2_calcPixelFocus, TaskParams, sizey, MP_ThreadBands());
    MP_RunWindowBands(MP_TaskPre3_calcPixelFocus, TaskParams, win.R);
    MP_RunTableBands(MP_TaskPre1_calcPixelFocus, TaskParams);

    const MP_TaskFunc task =
        MP_UseFullTask(params, MP_ROW_LAYER_Focus) ? MP_Task_calcPixelFocus : MP_Task_calcPixelFocusReduced_split;
    MP_RunBlocks(task, TaskParams, sizey, 1);
    std::memcpy(dst, result, pixels * 6);
    return 0;
}

} // extern "C"
