/*
 * Neighbourhood colour kernels: the output pixel depends on a window of
 * neighbours.
 *
 * LocalWhitebalance estimates the local colour cast as a bilateral mean and
 * lifts the channels that fall short of it; ColorContrast pushes each channel
 * away from its bilateral mean relative to the pixel's luminance, through a
 * mask over the luminance; AddReflector estimates the luminance gradient of a
 * small window and adds a coloured light that follows the angle between the
 * gradient and a light direction.
 *
 * Memory (effect picture, luminance picture, the panorama column table) is
 * had before any task runs; without it the kernel returns -1 and the
 * destination stays as it was.
 */
#include "colour/mp_colour.h"
#include "core/mp_splines.h"
#include "dispatch/mp_kernel_rows.h"
#include "dispatch/mp_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mpcolour;

struct NbVars {
    int W, H;
    float contrastS, contrastKnots[12]; /* colour contrast's strength and masking curve */
    int R, s;                           /* window half size and loop step */
    int M;                              /* widest row half width the window reads */
    float k;                            /* spatial weight factor */
    int panorama;
    int *wrap;
    int hw[2 * MP_MAX_KERNEL_HEIGHT + 1];
    const uint16_t *source;
    uint16_t *dest;
    uint16_t *lumbuffer;
    float *lumf;
    int layerType;
    float layerOpacity;
    unsigned wr, wg, wb;
    float u;          /* white balance: 0.45 x strength */
    float t;          /* colour contrast: strength / 7 */
    float lx, ly, ll; /* reflector light vector and its length */
    float cr, cg, cb; /* reflector colour x K */
};


/* Row half widths of the caller's window (clamped to the table), rows outside
 * -R..R empty, and the widest of them. */
void windowRows(NbVars &V, const MP_Params *params, int R)
{
    V.M = 0;
    for (int dy = -MP_MAX_KERNEL_HEIGHT; dy <= MP_MAX_KERNEL_HEIGHT; ++dy) {
        int w = 0;
        if (dy >= -R && dy <= R)
            w = std::max(0, std::min((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], MP_MAX_KERNEL_HEIGHT));
        V.hw[dy + MP_MAX_KERNEL_HEIGHT] = w;
        V.M = std::max(V.M, w);
    }
}

/* Frame values shared by the three kernels; false without the wrap table. */
bool setFrame(NbVars &V, int W, int H, uint16_t *src, const MP_Params *params, int layerRow)
{
    V.W = W;
    V.H = H;
    V.source = src;
    MP_SetLayer(V, params, layerRow);
    mp_set_lum_weights14(V, params);
    V.panorama = MP_UI_GetPanoramaMode() ? 1 : 0;
    V.wrap = nullptr;
    if (V.panorama) {
        V.wrap = MP_MakeWrapTable(W, V.M);
        if (!V.wrap)
            return false;
    }
    return true;
}

void MP_TaskPre2_lum16(TaskFuncParams tp)
{
    const NbVars &V = MP_VarsOf<NbVars>(tp);
    mp_lum14_rows(tp, V.W, V.source, V.lumbuffer, V.wr, V.wg, V.wb);
}

/* Spatial weights for the window rows of the band, over every column the
 * window can read. */
void MP_TaskPre3_weights(TaskFuncParams tp)
{
    const NbVars &V = MP_VarsOf<NbVars>(tp);
    MP_FillWindowRows(tp.y_start, tp.y_end, V.R, std::max(V.R, V.M), V.k);
}

/* Whether every window column of pixel x lies inside the row. */
inline bool interior(const NbVars &V, int x) { return x >= V.M && x + V.M <= V.W - 1; }

/* Bilateral channel sums of the window of (x, y) around centre luminance L0
 * with the range weights `range` (index 65536 + difference). */
inline float bilateral(const NbVars &V, int x, int y, int L0, const float *range, bool clip, float sum[3])
{
    const float *rw = range + 65536 - L0;
    float Wt = 0.0f;
    sum[0] = sum[1] = sum[2] = 0.0f;
    MP_WindowWalk(V, x, y, clip, [&](int dx, int dy, size_t j) {
        const float w = MP_Spatial(dx, dy) * rw[V.lumbuffer[j]];
        const uint16_t *p = V.source + 3 * j;
        Wt += w;
        sum[0] += w * (float)p[0];
        sum[1] += w * (float)p[1];
        sum[2] += w * (float)p[2];
    });
    return Wt;
}

/* Runs pixel(x, y, clip) over rows of the task in the three column segments. */
template <class F>
inline void splitRows(const NbVars &V, const TaskFuncParams &tp, F &&pixel)
{
    const int W = V.W;
    const int left = std::min(W, V.M);
    const int right = std::max(left, W - V.M - 1);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < left; ++x)
            pixel(x, y, true);
        for (int x = left; x < right; ++x)
            pixel(x, y, false);
        for (int x = right; x < W; ++x)
            pixel(x, y, true);
    }
}

inline uint16_t store(float v) { return (uint16_t)MP_ParamInt(65535.0f * v, 0, 65535); }

/* A windowed pixel effect: the colour of (x, y) from its 0..1 colour, clip
 * telling whether the window reaches past the picture's columns. */
using WindowEffect = MP_float3 (*)(const NbVars &V, int x, int y, MP_float3 c, bool clip);

/* The full rows of a windowed effect. */
template <WindowEffect F>
void effectFullRows(const NbVars &V, const TaskFuncParams &tp)
{
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, V.source, V.dest, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType, V.layerOpacity,
        [&](int x, int y, MP_float3 s, const uint16_t *) { return F(V, x, y, s, !interior(V, x)); });
}

/* The reduced rows of a windowed effect, split at the picture's borders. */
template <WindowEffect F>
void effectSplitRows(NbVars &V, const TaskFuncParams &tp)
{
    splitRows(V, tp, [&](int x, int y, bool clip) {
        const size_t i = ((size_t)y * V.W + x) * 3;
        const MP_float3 e = F(V, x, y, mp_pixel01(V.source + i), clip);
        V.dest[i] = store(e.x);
        V.dest[i + 1] = store(e.y);
        V.dest[i + 2] = store(e.z);
    });
}

/* ---- local white balance ---- */

void MP_TaskPre1_calcPixelLocalWhitebalance(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float x = (float)i * kInv65535;
        MP_temp_table[i] = x * x;
        const float w = 1.0f / (x + 0.001f);
        MP_temp4_table[65536 + i] = w;
        MP_temp4_table[65536 - i] = w;
    }
}

inline MP_float3 whitebalance(const NbVars &V, int x, int y, MP_float3 c, bool clip)
{
    float sum[3];
    const float Wt = bilateral(V, x, y, V.lumbuffer[(size_t)y * V.W + x], MP_temp4_table, clip, sum);
    int m[3] = {0, 0, 0};
    if (Wt > 0.0f)
        for (int i = 0; i < 3; ++i)
            m[i] = MP_ParamInt(sum[i] / Wt, 0, 65535);
    const float q[3] = {MP_temp_table[m[0]], MP_temp_table[m[1]], MP_temp_table[m[2]]};
    const float n = std::max(q[0], std::max(q[1], q[2]));
    const float N = n > 0.0f ? 1.0f / n : 0.0f;
    const float O = 1.0f + 0.33333f * N * (q[0] + q[1] + q[2]);
    const float u = V.u;
    auto gain = [&](int i) {
        const float d = O - N * q[i];
        return u * d * d + (1.0f - u);
    };
    return MP_float3{c.x * gain(0), c.y * gain(1), c.z * gain(2)};
}

void MP_Task_calcPixelLocalWhitebalance(TaskFuncParams tp) { effectFullRows<whitebalance>(MP_VarsOf<NbVars>(tp), tp); }
void MP_Task_calcPixelLocalWhitebalanceReduced_split(TaskFuncParams tp)
{
    effectSplitRows<whitebalance>(MP_VarsOf<NbVars>(tp), tp);
}

/* ---- colour contrast ---- */

void MP_TaskPre1_calcPixelColorContrast(TaskFuncParams tp)
{
    const NbVars &V = MP_VarsOf<NbVars>(tp);
    const float *k = V.contrastKnots;
    const int from = tp.y_start, to = tp.y_end;
    mp_knot_table(from, to, MP_temp2_table, k);
    for (int i = from; i < to; ++i) {
        const float x = (float)i * kInv65535;
        const float w = 1.0f / (x + 0.010000001f);
        MP_temp_table[65536 + i] = w;
        MP_temp_table[65536 - i] = w;
        MP_temp4_table[i] = V.contrastS * powf(x, 4.0f * x + 1.0f);
    }
}

inline MP_float3 colourContrast(const NbVars &V, int x, int y, MP_float3 c, unsigned Li, float L, bool clip)
{
    float sum[3];
    const float Wt = bilateral(V, x, y, V.lumbuffer[(size_t)y * V.W + x], MP_temp_table, clip, sum);
    const float xc[3] = {c.x, c.y, c.z};
    float out[3];
    const float M = MP_temp2_table[Li];
    for (int i = 0; i < 3; ++i) {
        /* A window without a sample (a picture narrower or lower than the
         * loop step) has no mean: the pixel stands for itself. */
        const float m = Wt > 0.0f ? sum[i] / Wt * kInv65535 : xc[i];
        const float d = xc[i] - m;
        float b = V.t * m + (1.0f - V.t) * L;
        if (d >= 0.0f)
            b += MP_temp4_table[MP_ParamInt(d * 65535.0f, 0, 65535)];
        else
            b -= MP_temp4_table[MP_ParamInt(-d * 65535.0f, 0, 65535)];
        const float cc = mp_clampf(b * xc[i] / (L + 0.001f), 0.0f, 1.0f);
        out[i] = xc[i] * (1.0f - M) + cc * M;
    }
    return MP_float3{out[0], out[1], out[2]};
}

void MP_Task_calcPixelColorContrast(TaskFuncParams tp)
{
    const NbVars &V = MP_VarsOf<NbVars>(tp);
    const MP_Params *p = tp.params;
    MP_FullTaskRect<MP_Outside::RoundTrip>(tp.params, V.source, V.dest, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType,
                                           V.layerOpacity, [&, p](int x, int y, MP_float3 s, const uint16_t *) {
                                               const float L = p->lumr * s.x + p->lumg * s.y + p->lumb * s.z;
                                               return colourContrast(V, x, y, s, lumIndex(p, s), L, !interior(V, x));
                                           });
}

void MP_Task_calcPixelColorContrastReduced_split(TaskFuncParams tp)
{
    NbVars &V = MP_VarsOf<NbVars>(tp);
    splitRows(V, tp, [&](int x, int y, bool clip) {
        const size_t i = ((size_t)y * V.W + x) * 3;
        const unsigned Li = V.lumbuffer[(size_t)y * V.W + x];
        const MP_float3 e = colourContrast(V, x, y, mp_pixel01(V.source + i), Li, (float)Li * kInv65535, clip);
        V.dest[i] = store(e.x);
        V.dest[i + 1] = store(e.y);
        V.dest[i + 2] = store(e.z);
    });
}

/* ---- reflector ---- */

/* 1-D gradient weights a(j) at index j + 500 (row 0 of localexp) and their
 * magnitudes (row 1), for every offset the window reads. */
inline float aw(int j) { return localexp[500 + j]; }
inline float aabs(int j) { return localexp[MP_LOCALEXP_SIZE + 500 + j]; }

void MP_TaskPre2_calcPixelAddReflector(TaskFuncParams tp)
{
    const NbVars &V = MP_VarsOf<NbVars>(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = V.source + (size_t)y * V.W * 3;
        float *l = V.lumf + (size_t)y * V.W;
        for (int x = 0; x < V.W; ++x)
            l[x] = (float)mp_lum14(s + 3 * x, V.wr, V.wg, V.wb) * kInv65535;
    }
}

inline MP_float3 reflector(const NbVars &V, int x, int y, MP_float3 c, bool clip)
{
    const int R = V.R;
    const float L0 = V.lumf[(size_t)y * V.W + x];
    float gxn = 0.0f, gxd = 0.0f, gyn = 0.0f, gyd = 0.0f;
    const int first = std::max(-R, -y), last = std::min(R, V.H - 1 - y);
    for (int dy = first; dy <= last; ++dy) {
        const int h = V.hw[dy + MP_MAX_KERNEL_HEIGHT];
        const float *row = V.lumf + (size_t)(y + dy) * V.W;
        float rs = 0.0f;
        int n = 0;
        auto tap = [&](int dx, int col) {
            const float d = L0 - row[col];
            gxn += d * aw(dx);
            gxd += aabs(dx);
            rs += d;
            ++n;
        };
        if (!clip) {
            for (int dx = -h; dx <= h; ++dx)
                tap(dx, x + dx);
        } else if (V.panorama) {
            const int *wr = V.wrap + V.M + x;
            for (int dx = -h; dx <= h; ++dx)
                tap(dx, wr[dx]);
        } else {
            const int e = std::min(h, V.W - 1 - x);
            for (int dx = std::max(-h, -x); dx <= e; ++dx)
                tap(dx, x + dx);
        }
        gyn += aw(dy) * rs;
        gyd += (float)n * aabs(dy);
    }
    const float gx = gxd > 0.0f ? gxn / gxd : 0.0f;
    const float gy = gyd > 0.0f ? gyn / gyd : 0.0f;
    const float cosv = (gx * V.lx + gy * V.ly + 0.125f * 0.15f) / (std::sqrt(gx * gx + gy * gy + 0.015625f) * V.ll);
    const float E = 0.95f * L0 * powf(std::fabs(cosv), 4.001f) * (1.0f + 0.5f * 4.001f) * V.ll;
    return MP_float3{c.x + V.cr * E, c.y + V.cg * E, c.z + V.cb * E};
}

void MP_Task_calcPixelAddReflector(TaskFuncParams tp) { effectFullRows<reflector>(MP_VarsOf<NbVars>(tp), tp); }
void MP_Task_calcPixelAddReflectorReduced_split(TaskFuncParams tp)
{
    effectSplitRows<reflector>(MP_VarsOf<NbVars>(tp), tp);
}

/* The bilateral kernels' common driver: window, memory, passes, copy. */
int bilateralKernel(NbVars &V, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, int geoRow, int layerRow,
                    MP_TaskFunc pre1, MP_TaskFunc full, MP_TaskFunc split)
{
    const size_t px = (size_t)W * (size_t)H;
    uint16_t *lum = static_cast<uint16_t *>(malloc(px * 2));
    uint16_t *effect = lum ? static_cast<uint16_t *>(MP_UpdateBuffer(px * 6)) : nullptr;
    const MP_KernelWindow win = MP_DeriveKernelWindow(500.0f, mp_finite_or(params->p[0][0], 0.5f), params);
    V.R = win.R;
    V.s = win.step;
    V.k = win.f;
    windowRows(V, params, V.R);
    if (!lum || !effect || !setFrame(V, W, H, src, params, layerRow)) {
        free(lum);
        return MP_ERR_MEMORY;
    }
    V.lumbuffer = lum;
    V.dest = effect;
    MP_calcPrepareGeometry(W, H, geoRow, params);
    TaskFuncParams TP = MP_TaskOf(params, &V);
    MP_RunRowBands(MP_TaskPre2_lum16, TP, H);
    MP_RunWindowBands(MP_TaskPre3_weights, TP, V.R);
    MP_RunTableBands(pre1, TP);
    MP_RunBlocks(MP_UseFullTask(params, layerRow) ? full : split, TP, H, 1);
    std::memcpy(dst, effect, px * 6);
    free(lum);
    free(V.wrap);
    V.wrap = nullptr;
    return 0;
}

} // namespace

extern "C" {

int MP_calcPixelLocalWhitebalance(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    NbVars V{};
    MP_LibGuard guard;
    if (!src || !dst || !params || W <= 0 || H <= 0)
        return 0;
    V.u = 0.45f * mp_finite_or(params->p[1][0], 0.5f);
    return bilateralKernel(V, W, H, src, dst, params, 3, 2, MP_TaskPre1_calcPixelLocalWhitebalance,
                           MP_Task_calcPixelLocalWhitebalance, MP_Task_calcPixelLocalWhitebalanceReduced_split);
}

int MP_calcPixelColorContrast(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    NbVars V{};
    MP_LibGuard guard;
    if (!src || !dst || !params || W <= 0 || H <= 0)
        return 0;
    V.contrastS = 8.0f * (mp_clampf(mp_finite_or(params->p[1][0], 0.5f), 0.0f, 1.0f) - 0.25f);
    V.t = V.contrastS / 7.0f;
    for (int i = 0; i < 12; ++i)
        V.contrastKnots[i] = params->p[2][i];
    return bilateralKernel(V, W, H, src, dst, params, 4, 3, MP_TaskPre1_calcPixelColorContrast,
                           MP_Task_calcPixelColorContrast, MP_Task_calcPixelColorContrastReduced_split);
}

int MP_calcPixelAddReflector(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    NbVars V{};
    MP_LibGuard guard;
    if (!src || !dst || !params || W <= 0 || H <= 0)
        return 0;
    /* The weight rows hold offsets up to the table's half size, so the
     * window is kept within it. */
    int R = MP_ParamInt(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 0, MP_MAX_KERNEL_HEIGHT);
    float r = (float)R * (float)R;
    if (R < 1) {
        R = 1;
        r = 1.0f;
    }
    V.R = R;
    windowRows(V, params, R);
    const size_t px = (size_t)W * (size_t)H;
    float *lumf = static_cast<float *>(MP_UpdateBuffer(px * sizeof(float)));
    if (!lumf || !setFrame(V, W, H, src, params, 2))
        return MP_ERR_MEMORY;
    V.lumf = lumf;
    V.dest = dst;
    const float xp = mp_finite_or(params->p[0][0], 0.25f), yp = mp_finite_or(params->p[0][1], 0.25f);
    V.lx = (mp_clampf(xp, -1e6f, 1e6f) - 0.5f) * 0.5f;
    V.ly = (mp_clampf(yp, -1e6f, 1e6f) - 0.5f) * 0.5f;
    V.ll = std::sqrt(V.lx * V.lx + V.ly * V.ly + 0.0225f);
    const float cr = mp_finite_or(params->p[1][2], 0.9f), cg = mp_finite_or(params->p[1][3], 0.9f),
                cb = mp_finite_or(params->p[1][4], 0.6f);
    float K = 1.0f / (std::max(cr, std::max(cg, cb)) + 0.001f);
    if (!std::isfinite(K))
        K = 0.0f;
    V.cr = cr * K;
    V.cg = cg * K;
    V.cb = cb * K;
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_AddReflector, params);
    TaskFuncParams TP = MP_TaskOf(params, &V);
    MP_RunRowBands(MP_TaskPre2_calcPixelAddReflector, TP, H);
    const int C = std::max(R, V.M);
    const float pr = 3.14159265f * r;
    for (int j = -C; j <= C; ++j) {
        const float a = (j == 0 ? 0.0f : (j > 0 ? 1.0f : -1.0f)) * std::exp(-(float)(j * j) / r) / pr;
        localexp[500 + j] = a;
        localexp[MP_LOCALEXP_SIZE + 500 + j] = std::fabs(a);
    }
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_AddReflector) ? MP_Task_calcPixelAddReflector
                                                                   : MP_Task_calcPixelAddReflectorReduced_split,
                 TP, H, 1);
    free(V.wrap);
    V.wrap = nullptr;
    return 0;
}

} // extern "C"
