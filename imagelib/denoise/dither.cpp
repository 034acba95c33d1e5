/*
 * Floyd-Steinberg dither and artefact removal.
 *
 *  - Dither: each channel is quantised to a number of levels set by the
 *    intensity; the error goes to the unvisited neighbours in
 *    Floyd-Steinberg order and weights (7, 3, 5, 1 / 16), scaled by the
 *    neighbour's own value, in integer arithmetic.
 *  - Artefact removal: pixels of calm areas take a multi-scale mean of
 *    their neighbourhood (busy areas keep the pixel), then the result is
 *    optionally dithered, the error spread by a flatness map.
 *
 * Both work in place on the destination (the source argument is not read).
 * The scans are sequential on the calling thread: every pixel depends on
 * the errors the pixels before it spread.
 */
#include "MP_calc.h"
#include "core/mp_settings.h"
#include "denoise/mp_denoise.h"
#include "denoise/mp_smooth_common.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace mp_smooth;

namespace {

float unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

/* The sequential scan shared by both kernels: `run` holds the running
 * values (errors added), `dst` the picture read for o and written; the
 * spread weight of a neighbour is weight(index of the neighbour's channel
 * value). */
template <class Weight>
void ditherScan(int W, int H, uint16_t *dst, uint16_t *run, float levels, float errScale, int layerRow,
                MP_Params *params, Weight &&weight)
{
    const bool geometry = params->geometry_needed > 0;
    const int layertype = MP_ParamInt(params->p[layerRow][0], -1, 1 << 20);
    const float layeropa = params->p[layerRow][1] * 0.01f;
    const float inv = 1.0f / levels;
    const size_t row = (size_t)W * 3;
    auto spread = [&](size_t j, int amount) {
        const int v = (int)run[j] + amount;
        run[j] = (uint16_t)(v > 65535 ? 65535 : v);
    };
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const size_t i = ((size_t)y * W + x) * 3;
            uint16_t *d = dst + i;
            float g = 1.0f;
            if (geometry) {
                g = mp_geometry_opacity(x, y, params);
                if (!(g > 0.0f))
                    continue; /* kept, spreads nothing; errors onto it are dropped */
            }
            const MP_float3 o{d[0] * kInv65535, d[1] * kInv65535, d[2] * kInv65535};
            float Q[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = (float)run[i + ch] / 65535.0f;
                Q[ch] = (float)(int)(levels * v) * inv;
                const int E = (int)(errScale * (v - Q[ch]));
                const bool right = x < W - 1, down = y < H - 1;
                if (right)
                    spread(i + 3 + ch, (weight(i + 3 + ch) * 7 * E) >> 11);
                if (down && x >= 1)
                    spread(i + row - 3 + ch, (weight(i + row - 3 + ch) * 3 * E) >> 11);
                if (down)
                    spread(i + row + ch, (weight(i + row + ch) * 5 * E) >> 11);
                if (down && right)
                    spread(i + row + 3 + ch, (weight(i + row + 3 + ch) * E) >> 11);
            }
            MP_float3 r = mp_layer_method_opacity(layertype, o, MP_float3{Q[0], Q[1], Q[2]}, layeropa);
            r = mp_geometry_blend(o, r, g);
            mp_put01(d, r);
        }
        if (y % 1024 == 0)
            C_AddMessage(category, progressstart + progressdelta * (0.7f + 0.3f * (float)y / (float)H));
    }
}

struct ArtifactVars {
    int sizex, sizey;
    const uint16_t *source; /* the destination picture */
    uint16_t *dest;         /* the smoothed picture */
    uint16_t *flat;         /* flatness plane */
    float strength;
    int levels;
};


} // namespace

float MP_DitherLevels(float v) { return (1.0f - std::pow(unit(v), 0.001f)) * 65503.0f + 32.0f; }

int MP_RemoveArtifactsLevels(float v) { return MP_ParamInt(1.0f + 8.0f * v, 1, 9); }

extern "C" {

void MP_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams tp)
{
    const ArtifactVars &v = *(const ArtifactVars *)tp.vars;
    const int W = v.sizex, H = v.sizey, n = v.levels;
    const float e = 1.0f + 8.0f * v.strength;
    float omega[10];
    for (int k = 0; k <= n; ++k)
        omega[k] = std::pow(1.0f - (float)k / (float)(2 * n + 1), e);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = ((size_t)y * W + x) * 3;
            const uint16_t *c = v.source + i;
            const float c0 = ((float)c[0] + (float)c[1] + (float)c[2]) / (3.0f * 65535.0f);
            float M[3] = {0.0f, 0.0f, 0.0f}, Wsum = 0.0f, Var = 0.0f;
            long long S = 0;
            for (int k = 0; k <= n; ++k) {
                const int D = (1 << k) - 1;
                if (D >= W)
                    break;
                const int F = D <= 3     ? 1
                              : D <= 7   ? 2
                              : D <= 15  ? 4
                              : D <= 31  ? 8
                              : D <= 63  ? 16
                              : D <= 127 ? 32
                              : D <= 255 ? 64
                              : D < 512  ? 128
                                         : 256;
                float sum[3] = {0.0f, 0.0f, 0.0f};
                for (int dy = -D; dy <= D; dy += F) {
                    int yy = y + dy;
                    yy = yy < 0 ? 0 : (yy >= H ? H - 1 : yy);
                    for (int dx = -D; dx <= D; dx += F) {
                        int xx = x + dx;
                        xx = xx < 0 ? 0 : (xx >= W ? W - 1 : xx);
                        const uint16_t *q = v.source + ((size_t)yy * W + xx) * 3;
                        sum[0] += (float)q[0];
                        sum[1] += (float)q[1];
                        sum[2] += (float)q[2];
                        const float dv = ((float)q[0] + (float)q[1] + (float)q[2]) / (3.0f * 65535.0f) - c0;
                        Var += dv * dv;
                    }
                }
                const int side = 2 * D / F + 1;
                const float count = (float)(side * side);
                S += side * side;
                for (int ch = 0; ch < 3; ++ch)
                    M[ch] += omega[k] * (sum[ch] / count);
                Wsum += omega[k];
            }
            const float var = Var / (float)S;
            float fl = (1.0f - var) * 65535.0f;
            v.flat[(size_t)y * W + x] = (uint16_t)(fl > 0.0f ? (fl < 65535.0f ? (int)fl : 65535) : 0);
            float b = 1.5f * std::sqrt(var);
            b = b < 1.0f ? b : 1.0f;
            for (int ch = 0; ch < 3; ++ch)
                v.dest[i + ch] = mp_store16((float)c[ch] * b + M[ch] / Wsum * (1.0f - b));
        }
}

int MP_calcPixelDitherFS(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    (void)src;
    MP_KERNEL_ENTRY(sizex, sizey);
    const size_t bytes = (size_t)sizex * (size_t)sizey * 3 * sizeof(uint16_t);
    uint16_t *run = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!run)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_DitherFS, params);
    /* the scratch holds w x h x 6 bytes: copy exactly that, whatever bytes
     * per pixel the caller names */
    std::memcpy(run, dst, bytes);
    ditherScan(sizex, sizey, dst, run, MP_DitherLevels(params->p[0][0]), 512.0f, 1, params,
               [&](size_t j) { return (int)dst[j]; });
    return 0;
}

int MP_calcPixelRemoveArtifacts(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                MP_Params *params)
{
    (void)src;
    MP_KERNEL_ENTRY(sizex, sizey);
    const size_t pixels = (size_t)sizex * (size_t)sizey;
    uint16_t *smoothed = (uint16_t *)std::malloc(pixels * 3 * sizeof(uint16_t));
    uint16_t *flat = smoothed ? (uint16_t *)std::malloc(pixels * sizeof(uint16_t)) : nullptr;
    if (!smoothed || !flat) {
        std::free(smoothed);
        return MP_ERR_MEMORY;
    }
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_RemoveArtifacts, params);
    ArtifactVars AV{};
    AV.sizex = sizex;
    AV.sizey = sizey;
    AV.source = dst;
    AV.dest = smoothed;
    AV.flat = flat;
    AV.strength = 1.0f - unit(params->p[0][0]);
    AV.levels = MP_RemoveArtifactsLevels(params->p[1][0]);
    TaskFuncParams TaskParams = MP_TaskOf(params, &AV);
    {
        MP_ProgressSpan span;
        progressdelta *= 0.7f;
        MP_RunBlocks(MP_TaskLayer_calcPixelRemoveArtifacts, TaskParams, sizey, 1);
    }
    if (!MP_UI_GetIsCalculatingCancelRequest()) {
        const float levels = (1.0f - std::pow(unit(params->p[2][0]), 0.001f)) * 65521.0f + 14.0f;
        const size_t stride = 3;
        ditherScan(sizex, sizey, dst, smoothed, levels, 128.0f, 3, params,
                   [&](size_t j) { return (int)flat[j / stride]; });
    }
    std::free(smoothed);
    std::free(flat);
    return 0;
}

} // extern "C"
