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
#include "dispatch/mp_frame_rows.h"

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
    /* layer pass */
    uint16_t *dst = nullptr;
    int layerType = 0;
    float layerOpacity = 1.0f;
};

BrushVars V;
int jitterTable[kJitterEntries];
MP_Params waxParams;

/* Coverage 0..255 of the brush at texture position (tx, ty). */
inline int coverage(const BrushVars &v, int tx, int ty) { return v.tex[((size_t)ty * v.texW + tx) * 3 + 1] >> 8; }

/* Texture column (row) of stroke offset X for a stroke 2d wide and a
 * texture n texels wide. */
inline int texIndex(int n, int d, int X)
{
    const int t = (int)((float)n / (float)(2 * d) * (float)X);
    return t < 0 ? 0 : (t >= n ? n - 1 : t);
}

void strokeBand(const TaskFuncParams &tp)
{
    const BrushVars &v = *(const BrushVars *)tp.vars;
    const int d = v.d, W = v.W, H = v.H;
    const int r0 = tp.y_start, r1 = tp.y_end;
    const int o = (int)(16384.0f * v.opacity);
    // Rows of the stroke of cell row t lie in [t - 2d, t + 2d): start at the
    // first cell row that can reach the band and stop after the last one.
    const long long k0 = std::max(0LL, (long long)(r0 - d) / (2LL * d) - 1);
    for (long long t = -d + 2LL * d * k0;; t += 2LL * d) {
        if (t - 2LL * d >= r1)
            break;
        for (long long vv = -d;; vv += 2LL * d) {
            const int hash = (int)((float)vv * 0.1415926f * 17.0f + (float)t * 0.71281826f * 31.0f);
            const long long A = t - d + v.jitter[(~hash) & 0xFFFF];
            const long long m = vv + v.jitter[hash & 0xFFFF];
            const long long ya = std::max(A, 0LL), yb = std::min(A + 2LL * d, (long long)H);
            const long long xa = std::max(m - d, 0LL), xb = std::min(m + d, (long long)W);
            if (ya < yb && xa < xb && yb > r0 && ya < r1) {
                // Mean of the source under the covered part of the stroke
                // (all its rows, not only this band).
                uint64_t sum[3] = {0, 0, 0};
                uint64_t count = 0;
                for (long long y = ya; y < yb; ++y) {
                    const int ty = texIndex(v.texH, d, (int)(y - A));
                    const uint16_t *s = v.src + ((size_t)y * W) * 3;
                    for (long long x = xa; x < xb; ++x) {
                        if (coverage(v, texIndex(v.texW, d, (int)(x - (m - d))), ty) > 3) {
                            sum[0] += s[x * 3] / 8u;
                            sum[1] += s[x * 3 + 1] / 8u;
                            sum[2] += s[x * 3 + 2] / 8u;
                            ++count;
                        }
                    }
                }
                if (count > 0) {
                    const int mean[3] = {(int)(sum[0] / count * 8), (int)(sum[1] / count * 8),
                                         (int)(sum[2] / count * 8)};
                    const long long pa = std::max(ya, (long long)r0), pb = std::min(yb, (long long)r1);
                    for (long long y = pa; y < pb; ++y) {
                        const int ty = texIndex(v.texH, d, (int)(y - A));
                        uint16_t *c = v.canvas + ((size_t)y * W) * 3;
                        for (long long x = xa; x < xb; ++x) {
                            const int a = coverage(v, texIndex(v.texW, d, (int)(x - (m - d))), ty);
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
            if (vv >= W - d)
                break;
        }
        if (t >= H - d)
            break;
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelPaintbrush(TaskFuncParams tp) { strokeBand(tp); }

void MP_TaskLayer_calcPixelPaintbrush(TaskFuncParams tp)
{
    const BrushVars &v = *(const BrushVars *)tp.vars;
    MP_FullTaskRect<MP_Outside::RoundTrip>(tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType,
                                           v.layerOpacity, [&v](int x, int y, MP_float3, const uint16_t *) {
                                               return mp_pixel01(v.canvas + ((size_t)y * v.W + x) * 3);
                                           });
}

int MP_calcPixelPaintbrush(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int slot = kFirstBrushSlot + (int)(31.0f * slider(params, 0, 0, 0.0f) + 0.05f);
    const uint16_t *tex = (const uint16_t *)MP_UI_GetTexturePointer(slot);
    const int texW = MP_UI_GetTextureSizeX(slot), texH = MP_UI_GetTextureSizeY(slot);
    // The brush is read as three 16-bit values per texel.
    if (!tex || texW <= 0 || texH <= 0 || MP_UI_GetTextureItemsize(slot) != 6)
        return MP_ERR_MEMORY;
    const size_t pixels = (size_t)W * (size_t)H;
    uint16_t *canvas = (uint16_t *)std::malloc(pixels * 6);
    if (!canvas)
        return MP_ERR_MEMORY;

    const int layerRow = 7;
    MP_Params &wax = waxParams;
    wax = *params;
    MP_calcPrepareGeometry(W, H, 8, params);
    std::memcpy(canvas, src, pixels * 6);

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
    v.jitter = jitterTable;
    TaskFuncParams tp{};
    tp.params = params;
    tp.vars = &v;
    for (int i = 1; i <= N; ++i) {
        int r = (int)((1.0f - 0.8f * (float)(i - 1) / (float)N) * B);
        if (r < 1)
            r = 1;
        v.d = r;
        for (int j = 0; j < kJitterEntries; ++j)
            jitterTable[j] = MP_rand() % (2 * r) - r;
        MP_RunRowBands(MP_Task_calcPixelPaintbrush, tp, H, MP_ThreadBands());
        if ((i - 1) % 4 == 0)
            C_AddMessage(category, progressstart + 0.9f * (float)i / (float)N * progressdelta);
    }

    v.dst = dst;
    v.layerType = MP_LayerType(params, layerRow);
    v.layerOpacity = MP_LayerOpacity(params, layerRow);
    if (MP_UseFullTask(params, layerRow))
        MP_RunBlocks(MP_TaskLayer_calcPixelPaintbrush, tp, H, 0);
    else
        std::memcpy(dst, canvas, pixels * 6);
    std::free(canvas);

    const float relief = slider(params, 5, 0, 0.5f);
    if (relief > 0.01f) {
        wax.p[0][0] = 0.1f;
        wax.p[1][0] = 0.5f;
        wax.p[2][0] = mp_finite_or(params->p[6][0], 0.6f);
        wax.p[2][1] = mp_finite_or(params->p[6][1], 0.4f);
        wax.p[3][0] = 0.0f;
        wax.p[3][1] = relief * 100.0f;
        std::memcpy(wax.p[4], wax.p[8], sizeof(wax.p[4]));
        MP_calcPixelWaxPaint(W, H, dst, dst, srcBpp, dstBpp, &wax);
    }
    return 0;
}

} // extern "C"
