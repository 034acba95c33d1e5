/*
 * Image bloom: bright surroundings glow into a pixel. A Gaussian-weighted
 * mean luminance around each pixel becomes a tinted glow colour, mixed in by
 * a strength and weighted by a curve of the pixel's own luminance.
 *
 * The window mean runs on a 16-bit luminance plane. The result is computed
 * into the library's scratch buffer and copied to the destination at the end,
 * so source and destination may be one buffer.
 */
#include "artwork/mp_artwork.h"
#include "core/mp_splines.h"
#include "dispatch/mp_colourmap.h"
#include "dispatch/mp_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct BloomVars {
    int W, H;
    int R;      /* window radius, at least 1 */
    int step;   /* loop step, at least 1 */
    float F;    /* weight factor */
    float c;    /* strength */
    float f[3]; /* channel factors of the tint */
    const uint16_t *src;
    uint16_t *out;
    uint16_t *lum;
    const short *colmap;
    bool adaptive;
    bool panorama;
    int lumw[3];                            /* 14-bit luminance weights */
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1]; /* half widths, limited to the filled weights */
    int lxMax;
    int layerType;
    float opacity;
};


inline int wrapColumn(int i, int W)
{
    i %= W;
    return i < 0 ? i + W : i;
}

/* The weighted mean luminance A (0..1) around (x, y); ClipCols false skips
 * the column tests (interior columns, where no column leaves the picture). */
template <bool ClipCols>
float windowMean(const BloomVars &v, int x, int y)
{
    const int R = v.R, s = v.step, W = v.W, H = v.H;
    int dy0 = -R;
    if (v.panorama) {
        if (y - R < 0)
            dy0 = -y;
    } else if (y + dy0 < 0) {
        dy0 += (-y - dy0 + s - 1) / s * s;
    }
    const int dy1 = y + R >= H - 1 ? H - 1 - y : R;
    float sw = 0.0f, sl = 0.0f;
    for (int dy = dy0; dy <= dy1; dy += s) {
        const int w = v.lx[dy + MP_MAX_KERNEL_HEIGHT];
        const float *wrow = MP_SpatialRow(dy);
        const uint16_t *lrow = v.lum + (size_t)(y + dy) * W;
        if (!ClipCols) {
            for (int dx = -w; dx <= w; dx += s) {
                sw += wrow[dx];
                sl += wrow[dx] * (float)lrow[x + dx];
            }
        } else if (v.panorama) {
            for (int dx = -w; dx <= w; dx += s) {
                sw += wrow[dx];
                sl += wrow[dx] * (float)lrow[wrapColumn(x + dx, W)];
            }
        } else {
            int dx0 = -w;
            if (x + dx0 < 0)
                dx0 += (-x - dx0 + s - 1) / s * s;
            const int dx1 = x + w >= W - 1 ? W - 1 - x : w;
            for (int dx = dx0; dx <= dx1; dx += s) {
                sw += wrow[dx];
                sl += wrow[dx] * (float)lrow[x + dx];
            }
        }
    }
    // A window the loop step thins to nothing falls back to the pixel itself.
    if (!(sw > 0.0f))
        return (float)v.lum[(size_t)y * W + x] * kInv65535;
    return sl / sw * kInv65535;
}

/* The bloomed colour (unclamped) of pixel (x, y) with source colour X. */
inline MP_float3 bloomPixel(const BloomVars &v, int x, int y, MP_float3 X, float A)
{
    const uint16_t L0 = v.lum[(size_t)y * v.W + x];
    const float l0 = (float)L0 * kInv65535;
    const float s0 = MP_sqrt_table[L0];
    const float k = MP_temp2_table[L0];
    auto ch = [&](float Xc, float fc) {
        const float g = (Xc * s0 / (l0 + 0.001f) + (1.0f - s0)) * A * fc;
        const float effect = Xc * (1.0f - v.c) + 1.7f * g * g * v.c;
        return Xc * (1.0f - k) + effect * k;
    };
    return MP_float3{ch(X.x, v.f[0]), ch(X.y, v.f[1]), ch(X.z, v.f[2])};
}

inline uint16_t storeReduced(float o)
{
    if (o > 1.0f)
        return 65535;
    return o > 0.0f ? (uint16_t)(int)(o * 65535.0f) : 0;
}

template <bool ClipCols>
void reducedRun(const BloomVars &v, int y, int x0, int x1)
{
    for (int x = x0; x < x1; ++x) {
        const size_t i = ((size_t)y * v.W + x) * 3;
        const MP_float3 o = bloomPixel(v, x, y, mp_pixel01(v.src + i), windowMean<ClipCols>(v, x, y));
        v.out[i] = storeReduced(o.x);
        v.out[i + 1] = storeReduced(o.y);
        v.out[i + 2] = storeReduced(o.z);
    }
}

} // namespace

extern "C" {

void MP_TaskPre3_calcPixelImageBloom(TaskFuncParams tp)
{
    const BloomVars &V = MP_VarsOf<BloomVars>(tp);
    MP_FillWindowRows(tp.y_start, tp.y_end, V.R, V.lxMax, V.F);
}

void MP_TaskPre1_calcPixelImageBloom(TaskFuncParams tp)
{
    const float *k = tp.params->p[3];
    mp_knot_table(tp.y_start, tp.y_end, MP_temp2_table, k);
}

void MP_TaskPre2_calcPixelBloom(TaskFuncParams tp)
{
    const BloomVars &V = MP_VarsOf<BloomVars>(tp);
    const BloomVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const uint16_t *s = v.src + i * 3;
            int64_t l;
            if (v.adaptive) {
                const short *m = v.colmap + i * 3;
                l = ((int64_t)m[0] * s[0] + (int64_t)m[1] * s[1] + (int64_t)m[2] * s[2]) >> 15;
            } else {
                l = ((int64_t)v.lumw[0] * s[0] + (int64_t)v.lumw[1] * s[1] + (int64_t)v.lumw[2] * s[2]) >> 14;
            }
            v.lum[i] = (uint16_t)std::min<int64_t>(std::max<int64_t>(l, 0), 65535);
        }
}

/* Kept for reference: the reduced task without the column split. */
void MP_Task_calcPixelImageBloomReduced(TaskFuncParams tp)
{
    const BloomVars &V = MP_VarsOf<BloomVars>(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        reducedRun<true>(V, y, 0, V.W);
}

void MP_Task_calcPixelImageBloomReduced_split(TaskFuncParams tp)
{
    const BloomVars &V = MP_VarsOf<BloomVars>(tp);
    const BloomVars &v = V;
    const int left = std::min(v.lxMax, v.W);
    const int right = std::max(left, v.W - v.lxMax - 1);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        reducedRun<true>(v, y, 0, left);
        reducedRun<false>(v, y, left, right);
        reducedRun<true>(v, y, right, v.W);
    }
}

void MP_Task_calcPixelImageBloom(TaskFuncParams tp)
{
    const BloomVars &V = MP_VarsOf<BloomVars>(tp);
    const BloomVars &v = V;
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, v.src, v.out, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType,
                                         v.opacity, [&v](int x, int y, MP_float3 s0, const uint16_t *) {
                                             return bloomPixel(v, x, y, s0, windowMean<true>(v, x, y));
                                         });
}

int MP_calcPixelImageBloom(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    BloomVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = MP_ROW_GEO_ImageBloom, layerRow = MP_ROW_LAYER_ImageBloom;
    const float slider = MP_clamp(mp_finite_or(params->p[0][0], 0.5f), 0.0f, 1.0f);
    int size = MP_ParamInt(500.0f * slider * mp_finite_or(params->previewscalingfactor, 1.0f) *
                               mp_finite_or(params->unit_kernel_multiplier, 1.0f),
                           0, MP_MAX_KERNEL_HEIGHT);
    const int s = MP_calcLoopstep(params->loopstep, size, params);
    size -= size % s;
    const int R = size > 0 ? size : 1;
    const float F = size > 0 ? 65535.0f / ((float)R * (float)R) : 65535.0f;

    const size_t px = (size_t)W * (size_t)H;
    uint16_t *out = (uint16_t *)MP_UpdateBuffer(px * 8);
    short *colmap = out ? (short *)std::malloc(px * 3 * sizeof(short)) : nullptr;
    if (!colmap)
        return MP_ERR_MEMORY;

    V = BloomVars{};
    V.W = W;
    V.H = H;
    V.R = R;
    V.step = s;
    V.F = F;
    V.src = src;
    V.out = out;
    V.lum = out + px * 3;
    V.colmap = colmap;
    V.adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    V.panorama = MP_UI_GetPanoramaMode() > 0;
    // The window reads half widths from the block: they are held to the
    // weight table, and the weights are filled as wide as the widest row read.
    const int limit = MP_MAX_KERNEL_HEIGHT;
    for (int i = 0; i <= 2 * MP_MAX_KERNEL_HEIGHT; ++i) {
        const int w = std::min(std::max((int)params->lx[i], 0), limit);
        V.lx[i] = (short)w;
        if (i >= MP_MAX_KERNEL_HEIGHT - R && i <= MP_MAX_KERNEL_HEIGHT + R)
            V.lxMax = std::max(V.lxMax, w);
    }
    V.lumw[0] = MP_ParamInt(mp_finite_or(params->lumr, 0.0f) * 16384.0f, 0, 16384);
    V.lumw[1] = MP_ParamInt(mp_finite_or(params->lumg, 0.0f) * 16384.0f, 0, 16384);
    V.lumw[2] = MP_ParamInt(mp_finite_or(params->lumb, 0.0f) * 16384.0f, 0, 16384);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);

    if (V.adaptive) {
        MP_PresetColmap(colmap, (size_t)W * H, params);
        const int rc = MP_calcTMcalcColmap(src, colmap, W, H, 6, 6, slider);
        if (rc != MP_OK) {
            std::free(colmap);
            return rc;
        }
    }
    MP_calcPrepareGeometry(W, H, geoRow, params);
    MP_RunWindowBands(MP_TaskPre3_calcPixelImageBloom, TaskParams, R);
    MP_RunTableBands(MP_TaskPre1_calcPixelImageBloom, TaskParams);
    MP_RunRowBands(MP_TaskPre2_calcPixelBloom, TaskParams, H);

    const float T = 1000.0f + 15500.0f * MP_clamp(mp_finite_or(params->p[2][0], 0.387097f), 0.0f, 1.0f);
    float tR = 0.0f, tG = 0.0f, tB = 0.0f;
    MP_UI_GetRGBFromTemperatur(&tR, &tG, &tB, T);
    const float m = 1.0f + (tR + tG + tB) * 0.33333f;
    V.f[0] = m - tR;
    V.f[1] = m - tG;
    V.f[2] = m - tB;
    V.c = 0.5f * MP_clamp(mp_finite_or(params->p[1][0], 0.5f), 0.0f, 1.0f);
    MP_SetLayer(V, params, layerRow);
    MP_RunBlocks(MP_UseFullTask(params, layerRow) ? MP_Task_calcPixelImageBloom
                                                  : MP_Task_calcPixelImageBloomReduced_split,
                 TaskParams, H, 1);
    std::memcpy(dst, out, px * 6);
    std::free(colmap);
    return 0;
}

} // extern "C"
