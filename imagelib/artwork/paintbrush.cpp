/*
 * Brush strokes: layers of strokes from large to small, each stamped with a
 * brush texture on a jittered grid, in the mean colour of the picture under
 * the stroke, onto a canvas that starts as a copy of the picture. A wax
 * relief can follow.
 *
 * Every stroke task walks all strokes of a layer in the same order and
 * paints only the canvas rows of its own band; the stroke colour is taken
 * from the source, which nobody writes, so the canvas does not depend on
 * how the rows are split among the tasks.
 */
#include "artwork/mp_paintframe.h"
#include "core/mp_core.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mppaint;

constexpr int kJitterEntries = 65536;
constexpr int kFirstBrushSlot = 440;
/* Stroke half sizes beyond this are far larger than any picture. */
constexpr float kMaxHalfSize = 1 << 24;

struct BrushVars {
    int W = 0, H = 0;
    int texW = 0, texH = 0;
    int d = 1;            /* half cell size of the layer */
    float opacity = 1.0f; /* stroke opacity 0..1 */
    const uint16_t *src = nullptr;
    uint16_t *canvas = nullptr;
    const uint16_t *tex = nullptr;
    const int *jitter = nullptr;
    long long cellsX = 0, cellsY = 0; /* cells of the layer */
    int *mean = nullptr;              /* stroke colour per cell */
    /* layer pass */
    uint16_t *dst = nullptr;
    int layerType = 0;
    float layerOpacity = 1.0f;
};

/* Coverage 0..255 of the brush at texture position (tx, ty). */
inline int coverage(const BrushVars &v, int tx, int ty) { return v.tex[((size_t)ty * v.texW + tx) * 3 + 1] >> 8; }

/* Texture column (row) of stroke offset X for a stroke 2d wide and a
 * texture n texels wide. */
inline int texIndex(int n, int d, int X)
{
    const int t = (int)((float)n / (float)(2 * d) * (float)X);
    return t < 0 ? 0 : (t >= n ? n - 1 : t);
}

/* Cell columns (or rows) of a layer along n pixels: -d, d, 3d, ... up to and
 * including the first one at or beyond n - d. */
inline long long cellsAlong(int n, int d) { return (n + 2LL * d - 1) / (2LL * d) + 1; }

/* The stroke of cell (row kt, column kv): its rows [A, A + 2d) and its
 * columns [m - d, m + d), unclipped. */
struct Stroke {
    long long A, m;
};

inline Stroke strokeOf(const BrushVars &v, long long kt, long long kv)
{
    const long long d = v.d, t = -d + 2 * d * kt, vv = -d + 2 * d * kv;
    const int hash = (int)((float)vv * 0.1415926f * 17.0f + (float)t * 0.71281826f * 31.0f);
    return Stroke{t - d + v.jitter[(~hash) & 0xFFFF], vv + v.jitter[hash & 0xFFFF]};
}

/* Stroke colours of the cell rows [y_start, y_end): the mean of the source
 * under the covered part of each stroke (per channel the sum of value / 8
 * over the covered pixels, divided by their count, times 8), or -1 in the
 * first channel when no pixel of the stroke is covered. */
void strokeColours(const TaskFuncParams &tp)
{
    const BrushVars &v = *(const BrushVars *)tp.vars;
    const int d = v.d, W = v.W, H = v.H;
    for (long long kt = tp.y_start; kt < tp.y_end; ++kt)
        for (long long kv = 0; kv < v.cellsX; ++kv) {
            const Stroke s = strokeOf(v, kt, kv);
            const long long ya = std::max(s.A, 0LL), yb = std::min(s.A + 2LL * d, (long long)H);
            const long long xa = std::max(s.m - d, 0LL), xb = std::min(s.m + d, (long long)W);
            uint64_t sum[3] = {0, 0, 0};
            uint64_t count = 0;
            for (long long y = ya; y < yb; ++y) {
                const int ty = texIndex(v.texH, d, (int)(y - s.A));
                const uint16_t *row = v.src + ((size_t)y * W) * 3;
                for (long long x = xa; x < xb; ++x)
                    if (coverage(v, texIndex(v.texW, d, (int)(x - (s.m - d))), ty) > 3) {
                        sum[0] += row[x * 3] / 8u;
                        sum[1] += row[x * 3 + 1] / 8u;
                        sum[2] += row[x * 3 + 2] / 8u;
                        ++count;
                    }
            }
            int *mean = v.mean + (size_t)(kt * v.cellsX + kv) * 3;
            if (count == 0) {
                mean[0] = -1;
                continue;
            }
            for (int c = 0; c < 3; ++c)
                mean[c] = (int)(sum[c] / count * 8);
        }
}

/* Stamps every stroke of the layer, in cell order, into the canvas rows
 * [y_start, y_end). */
void strokeBand(const TaskFuncParams &tp)
{
    const BrushVars &v = *(const BrushVars *)tp.vars;
    const int d = v.d, W = v.W;
    const int r0 = tp.y_start, r1 = tp.y_end;
    const int o = (int)(16384.0f * v.opacity);
    // Rows of the stroke of cell row t lie in [t - 2d, t + 2d).
    const long long k0 = std::max(0LL, (long long)(r0 - d) / (2LL * d) - 1);
    for (long long kt = k0; kt < v.cellsY; ++kt) {
        if (-d + 2LL * d * kt - 2LL * d >= r1)
            break;
        for (long long kv = 0; kv < v.cellsX; ++kv) {
            const int *mean = v.mean + (size_t)(kt * v.cellsX + kv) * 3;
            if (mean[0] < 0)
                continue;
            const Stroke s = strokeOf(v, kt, kv);
            const long long pa = std::max(s.A, (long long)r0), pb = std::min(s.A + 2LL * d, (long long)r1);
            const long long xa = std::max(s.m - d, 0LL), xb = std::min(s.m + d, (long long)W);
            for (long long y = pa; y < pb; ++y) {
                const int ty = texIndex(v.texH, d, (int)(y - s.A));
                uint16_t *c = v.canvas + ((size_t)y * W) * 3;
                for (long long x = xa; x < xb; ++x) {
                    const int a = coverage(v, texIndex(v.texW, d, (int)(x - (s.m - d))), ty);
                    if (a <= 3)
                        continue;
                    for (int ch = 0; ch < 3; ++ch) {
                        const int u = c[x * 3 + ch];
                        const int mix = (o * mean[ch] + (16384 - o) * u) >> 14;
                        c[x * 3 + ch] = (uint16_t)((a * mix + u * (256 - a)) >> 8);
                    }
                }
            }
        }
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelPaintbrush(TaskFuncParams tp) { strokeBand(tp); }

void MP_TaskPre1_calcPixelPaintbrush(TaskFuncParams tp) { strokeColours(tp); }

void MP_TaskLayer_calcPixelPaintbrush(TaskFuncParams tp)
{
    const BrushVars &v = *(const BrushVars *)tp.vars;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.canvas + ((size_t)y * v.W + x) * 3); });
}

int MP_calcPixelPaintbrush(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    BrushVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int slot = kFirstBrushSlot + (int)(31.0f * slider(params, 0, 0, 0.0f) + 0.05f);
    const uint16_t *tex = (const uint16_t *)MP_UI_GetTexturePointer(slot);
    const int texW = MP_UI_GetTextureSizeX(slot), texH = MP_UI_GetTextureSizeY(slot);
    // The brush is read as three 16-bit values per texel.
    if (!tex || texW <= 0 || texH <= 0 || MP_UI_GetTextureItemsize(slot) != 6) {
        return MP_ERR_TEXTURE;
    }

    MP_UI_SetRandomSeed(305419896);
    const int K = (int)(slider(params, 4, 0, 0.5f) * 1000.0f);
    for (int i = 0; i < K; ++i) {
        const int a = MP_rand() & 32767;
        const int b = MP_rand() & 32767;
        MP_UI_SetRandomSeed((a << 16) + b);
    }
    const int N = (int)(slider(params, 1, 0, 0.5f) * 95.0f + 5.0f);
    float psf = mp_finite_or(params->previewscalingfactor, 1.0f);
    psf = std::max(0.0f, std::min(psf, 1000.0f));
    const float B = std::min((float)texW * (slider(params, 2, 0, 0.4f) * psf) * 3.0f, kMaxHalfSize);

    // Half size of the strokes of layer i: from B down to 0.2 B.
    auto layerHalf = [N, B](int i) { return std::max(1, (int)((1.0f - 0.8f * (float)(i - 1) / (float)N) * B)); };
    size_t cells = 1;
    for (int i = 1; i <= N; ++i)
        cells = std::max(cells, (size_t)(cellsAlong(W, layerHalf(i)) * cellsAlong(H, layerHalf(i))));
    const size_t pixels = (size_t)W * (size_t)H;
    uint16_t *canvas = (uint16_t *)std::malloc(pixels * 6);
    int *means = (int *)std::malloc(cells * 3 * sizeof(int));
    /* the stroke offsets of one layer, drawn anew for each */
    int *jitter = (int *)std::malloc(kJitterEntries * sizeof(int));
    if (!canvas || !means || !jitter) {
        std::free(canvas);
        std::free(means);
        std::free(jitter);
        return MP_ERR_MEMORY;
    }
    const int layerRow = 7;
    MP_Params wax = *params;
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Paintbrush, params);
    std::memcpy(canvas, src, pixels * 6);

    BrushVars &v = V;
    v = BrushVars{};
    v.W = W;
    v.H = H;
    v.texW = texW;
    v.texH = texH;
    v.opacity = slider(params, 3, 0, 0.6f);
    v.src = src;
    v.canvas = canvas;
    v.tex = tex;
    v.jitter = jitter;
    v.mean = means;
    TaskFuncParams tp{};
    tp.params = params;
    tp.vars = &v;
    for (int i = 1; i <= N; ++i) {
        const int r = layerHalf(i);
        v.d = r;
        for (int j = 0; j < kJitterEntries; ++j)
            jitter[j] = MP_rand() % (2 * r) - r;
        v.cellsX = cellsAlong(W, r);
        v.cellsY = cellsAlong(H, r);
        MP_RunRowBands(MP_TaskPre1_calcPixelPaintbrush, tp, (int)v.cellsY, MP_ThreadBands());
        MP_RunRowBands(MP_Task_calcPixelPaintbrush, tp, H, MP_ThreadBands());
        if ((i - 1) % 4 == 0)
            C_AddMessage(category, progressstart + 0.9f * (float)i / (float)N * progressdelta);
    }

    v.dst = dst;
    MP_SetLayer(v, params, layerRow);
    if (MP_UseFullTask(params, layerRow))
        MP_RunBlocks(MP_TaskLayer_calcPixelPaintbrush, tp, H, 0);
    else
        std::memcpy(dst, canvas, pixels * 6);
    std::free(canvas);
    std::free(means);
    std::free(jitter);

    const float relief = slider(params, 5, 0, 0.5f);
    if (relief > 0.01f) {
        wax.p[0][0] = 0.1f;
        wax.p[1][0] = 0.5f;
        wax.p[2][0] = mp_finite_or(params->p[6][0], 0.6f);
        wax.p[2][1] = mp_finite_or(params->p[6][1], 0.4f);
        wax.p[3][0] = 0.0f;
        wax.p[3][1] = relief * 100.0f;
        std::memcpy(wax.p[4], wax.p[8], sizeof(wax.p[4]));
        // The wax pass's failure is the kernel's: the strokes are there,
        // their relief is not.
        return MP_calcPixelWaxPaint(W, H, dst, dst, srcBpp, dstBpp, &wax);
    }
    return 0;
}

} // extern "C"
