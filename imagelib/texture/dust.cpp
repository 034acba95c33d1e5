/*
 * Dust: up to 128 particles cut from a 4 x 4 atlas of 128-texel tiles (the
 * green channel of a 16-bit texture, 65000 and above is background),
 * scattered at seeded places and darkening ("schwarz") or lightening
 * ("weiß") the picture under them. The arrangement depends only on "Zufall",
 * the position and the picture size.
 */
#include "dispatch/mp_kernel_rows.h"
#include "texture/mp_texture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace mptexture;

namespace {

constexpr int kMaxParticles = 128;
constexpr int kTile = 128;
constexpr int kAtlas = 4 * kTile; /* the atlas needs 512 x 512 texels */

struct DustVars {
    int W, H;
    const uint16_t *src;
    uint16_t *target; /* where the particles are drawn */
    uint16_t *layer;  /* the particle layer when a blend pass follows */
    uint16_t *dst;
    TextureView tex;
    int N;   /* particles, 1..kMaxParticles */
    int n;   /* particle size in pixels */
    float f; /* -1 (white) .. 1 (black) */
    int cx[kMaxParticles], cy[kMaxParticles];
    unsigned char occupied[16][kTile];
    int layerType;
    float opacity;
};


inline bool inkAt(const TextureView &t, int tile, int r, int k)
{
    const int col = (tile % 4) * kTile + k, row = (tile / 4) * kTile + r;
    return t.rgb16()[((size_t)row * t.w + col) * 3 + 1] <= 64999;
}

void fillOccupancy(DustVars &v)
{
    for (int t = 0; t < 16; ++t)
        for (int r = 0; r < kTile; ++r) {
            bool any = false;
            for (int k = 0; k < kTile && !any; ++k)
                any = inkAt(v.tex, t, r, k) || (k < kTile - 1 && inkAt(v.tex, t, r, k + 1)) ||
                      (r < kTile - 1 && inkAt(v.tex, t, r + 1, k));
            v.occupied[t][r] = any ? 1 : 0;
        }
}

void MP_Task_calcPixelDust(TaskFuncParams tp)
{
    const DustVars &V = MP_VarsOf<DustVars>(tp);
    const DustVars &v = V;
    const int n = v.n;
    if (n <= 0)
        return;
    const float C = (float)kTile / (float)n;
    const int half = n >> 1;
    for (int i = 0; i < v.N; ++i) {
        const int t = i % 16;
        const int A = (i % 4) * kTile;
        const int B = ((i / 4) % 4) * kTile;
        for (int k = 0; k < n; ++k) {
            const int y = v.cy[i] - half + k;
            if (y < tp.y_start || y >= tp.y_end)
                continue;
            if (!v.occupied[t][std::min(kTile - 1, (int)((float)k * C))])
                continue;
            const float tv = (float)k / (float)n * (float)kTile + (float)B;
            uint16_t *row = v.target + (size_t)y * v.W * 3;
            for (int m = 0; m < n; ++m) {
                const int x = v.cx[i] - half + m;
                if (x < 0 || x >= v.W)
                    continue;
                const int T =
                    MP_tex2D16intBilinearGreenToInt(v.tex.w, v.tex.h, v.tex.rgb16(), (float)m * C + (float)A, tv);
                if (T > 64999)
                    continue;
                uint16_t *p = row + 3 * x;
                if (v.f >= 0.0f) {
                    const int F = (int)(v.f * 1024.0f);
                    const int Hf = ((T * F) >> 16) - F + 1024;
                    for (int c = 0; c < 3; ++c)
                        p[c] = (uint16_t)((p[c] * Hf) >> 10);
                } else {
                    const int F = (int)(-v.f * 1024.0f);
                    const int K = 1024 - F;
                    const int D = 65000 - T;
                    for (int c = 0; c < 3; ++c)
                        p[c] = (uint16_t)std::min(65535, (((p[c] + D) * F) >> 10) + ((p[c] * K) >> 10));
                }
            }
        }
    }
}

void MP_TaskLayer_calcPixelDust(TaskFuncParams tp)
{
    const DustVars &V = MP_VarsOf<DustVars>(tp);
    const DustVars &v = V;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.opacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.layer + ((size_t)y * v.W + x) * 3); });
}

} // namespace

extern "C" int MP_textureDustCount(int, int, float p)
{
    // int(1 + 127 p) particles, held to the particle array.
    return MP_ParamInt(1.0f + 127.0f * p, 1, kMaxParticles);
}

extern "C" int MP_calcPixelStructureDust(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int dstBpp,
                                         MP_Params *params)
{
    DustVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    const int M = std::max(sizex, sizey);
    TextureView tex;
    // The tiles sit at fixed places of a 512 x 512 atlas; a smaller or 8-bit
    // texture would be read past its end, so it is refused like an empty slot.
    if (!getTexture(slotFromSlider(61, 6, params->p[0][0]), kRGB16, kAtlas, kAtlas, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const size_t bytes = (size_t)sizex * (size_t)sizey * 3 * sizeof(uint16_t);
    (void)dstBpp; // the layer holds RGB48 whatever the caller's count says
    uint16_t *layer = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!layer)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_StructureDust, params);
    std::memcpy(layer, src, bytes);

    DustVars &v = V;
    MP_SetPicture(v, sizex, sizey, src, dst);
    v.layer = layer;
    v.tex = tex;
    v.N = MP_textureDustCount(sizex, sizey, params->p[1][0]);
    v.n = MP_ParamInt(128.0f * (float)M * slider01(params, 2, 0, 0.25f) / 640.0f, 0, M);
    v.f = 2.0f * slider01(params, 3, 0, 0.9f) - 1.0f;
    const int R = MP_ParamInt(1000.0f * slider01(params, 4, 0, 0.5f), 0, 1000);
    const float px = slider01(params, 5, 0, 0.5f), py = slider01(params, 5, 1, 0.5f);
    MP_SetLayer(v, params, 6);

    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < R; ++i) {
        const int a = MP_rand();
        const int b = MP_rand();
        MP_UI_SetRandomSeed((a << 16) | b);
    }
    fillOccupancy(v);
    for (int i = 0; i < v.N; ++i) {
        int x = (int)((float)(MP_rand() & 0x7FFF) / 32767.0f * (float)sizex + px * (float)sizex);
        if (x >= sizex)
            x -= sizex;
        int y = (int)((float)(MP_rand() & 0x7FFF) / 32767.0f * (float)sizey + py * (float)sizey);
        if (y >= sizey)
            y -= sizey;
        v.cx[i] = std::min(std::max(x, 0), sizex); // a centre on the far edge line draws its inner half
        v.cy[i] = std::min(std::max(y, 0), sizey);
    }

    const bool blend = MP_UseFullTask(params, MP_ROW_LAYER_StructureDust);
    if (blend) {
        v.target = layer;
    } else {
        if (dst != src)
            std::memcpy(dst, src, bytes);
        v.target = dst;
    }
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunBlocks(MP_Task_calcPixelDust, TaskParams, sizey, 0);
    if (blend)
        MP_RunBlocks(MP_TaskLayer_calcPixelDust, TaskParams, sizey, 0);
    return 0;
}
