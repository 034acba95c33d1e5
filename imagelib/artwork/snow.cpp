/*
 * Snow, soap bubbles and air bubbles: texture sprites scattered over the
 * picture by the library's random generator from a fixed seed, so the same
 * parameters always give the same picture. The sprites are drawn one after
 * the other on the calling thread into the destination; a layer blend or
 * the selective geometry then mixes the drawn picture with a copy of the
 * untouched source in row bands.
 *
 * The copy is taken before anything is drawn: without it the kernels answer
 * -1 and write nothing, rather than leave a drawing at full strength where
 * a blend was asked for.
 */
#include "artwork/mp_artwork.h"
#include "texture/mp_texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct LayerVars {
    int W, H;
    const uint16_t *base; /* the untouched copy */
    uint16_t *dst;        /* drawn picture, and the output */
    int layerType;
    float opacity;
};


/* The full blend of the drawn picture over the copy, rows of the task. */
void layerRows(const TaskFuncParams &tp)
{
    const LayerVars &v = MP_VarsOf<LayerVars>(tp);
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.base, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.opacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.dst + ((size_t)y * v.W + x) * 3); });
}

inline uint16_t addSat(uint16_t v, long long a)
{
    const long long s = (long long)v + a;
    return s > 65535 ? 65535 : (uint16_t)s;
}

/* Preview scale as the sprite sizes read it: finite, held to 0..4. */
inline float previewScale(const MP_Params *p)
{
    return MP_clamp(mp_finite_or(p->previewscalingfactor, 1.0f), 0.0f, 4.0f);
}

/* One coordinate wrapped once by the size; -1 when still outside. */
inline int wrapOnce(int v, int n)
{
    if (v < 0)
        v += n;
    else if (v >= n)
        v -= n;
    return v >= 0 && v < n ? v : -1;
}

/* A column wrapped into 0..n-1 whatever its distance. */
inline int wrapMod(int v, int n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

/* The six bubble textures, all RGB48 and at least the size of slot 40. */
struct BubbleTextures {
    const uint16_t *tex[6];
    int tw, th;
};

bool bubbleTextures(BubbleTextures &b)
{
    mptexture::TextureView first;
    if (!mptexture::getTexture(40, mptexture::kRGB16, 1, 1, 0, 0, &first))
        return false;
    b.tw = first.w;
    b.th = first.h;
    for (int i = 0; i < 6; ++i) {
        mptexture::TextureView t;
        if (!mptexture::getTexture(40 + i, mptexture::kRGB16, b.tw, b.th, 0, 0, &t))
            return false;
        b.tex[i] = t.rgb16();
    }
    return true;
}

/* What the bubble kernels share before drawing: the textures, the preview
 * scale, the sliders (density, size, strength in Q14, spread, centre; the
 * defaults that differ come in) and the seeded random row. */
struct Bubbles {
    BubbleTextures bt;
    bool have;
    float psf, z, E, px, py;
    long long K;
    int n;
};

Bubbles bubbles(const MP_Params *params, float size0, float strength0, float spread0, int seed)
{
    Bubbles b;
    b.have = bubbleTextures(b.bt);
    b.psf = previewScale(params);
    const float d = MP_clamp(mp_finite_or(params->p[0][0], 0.495f), 0.0f, 1.0f);
    b.z = 0.01f + 0.99f * MP_clamp(mp_finite_or(params->p[1][0], size0), 0.0f, 1.0f);
    b.K = (long long)(MP_clamp(mp_finite_or(params->p[2][0], strength0), 0.0f, 1.0f) * 16383.0f);
    b.E = MP_clamp(mp_finite_or(params->p[3][0], spread0), 0.0f, 1.0f);
    b.px = MP_clamp(mp_finite_or(params->p[4][0], 0.5f), -100.0f, 100.0f);
    b.py = MP_clamp(mp_finite_or(params->p[4][1], 0.5f), -100.0f, 100.0f);
    b.n = (int)((0.01f + 0.99f * d) * 1000.0f);
    MP_UI_SetRandomSeed(seed);
    return b;
}

/* The frame the three kernels share: kept copy (-1 when it can't be had),
 * source into the destination, draw(), geometry, layer pass. */
template <class Draw>
int spriteKernel(int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, int geoRow, int layerRow,
                 MP_TaskFunc layerTask, Draw &&draw)
{
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const size_t bytes = (size_t)W * (size_t)H * 3 * sizeof(uint16_t);
    uint16_t *copy = (uint16_t *)MP_UpdateBuffer(mpart::pictureBytes(W, H, 6));
    if (!copy)
        return MP_ERR_MEMORY;
    std::memcpy(copy, src, bytes);
    if (dst != src)
        std::memcpy(dst, src, bytes);
    draw(dst);
    MP_calcPrepareGeometry(W, H, geoRow, params);
    LayerVars L{W, H, copy, dst, MP_LayerType(params, layerRow), MP_LayerOpacity(params, layerRow)};
    if (MP_UseFullTask(params, layerRow)) {
        TaskFuncParams TaskParams = MP_TaskOf(params, &L);
        MP_RunBlocks(layerTask, TaskParams, H, 0);
    }
    return 0;
}

inline int rnd() { return MP_rand() & 0x7fff; }

/* Bubble position: ((r mod 2048) / 2047 - 0.5) x spread + centre. */
inline float spreadPos(int r, float spread, float centre)
{
    return ((float)(r % 2048) / 2047.0f - 0.5f) * spread + centre;
}

/* One bubble sprite of radius u > 0 at (cx, cy); pixel(d, t) adds texel t
 * to destination pixel d; texRow(y - cy, sy) picks the texture row. */
template <class TexRow, class Pixel>
void drawSprite(uint16_t *dst, int W, int H, bool panorama, const uint16_t *tex, int tw, int th, int cx, int cy, int u,
                TexRow &&texRow, Pixel &&pixel)
{
    if (u <= 0)
        return; // a bubble of radius 0 has no pixels (and no scale)
    const float sx = (float)(tw / 2 - 1) / (float)u, sy = (float)(th / 2 - 1) / (float)u;
    const int y0 = std::max(0, cy - u), y1 = std::min(H - 1, cy + u);
    for (int y = y0; y <= y1; ++y) {
        const int ty = texRow((float)(y - cy) * sy);
        if (ty < 0 || ty >= th)
            continue;
        for (int x = cx - u; x <= cx + u; ++x) {
            int px = x;
            if (px < 0 || px >= W) {
                if (!panorama)
                    continue;
                px = wrapMod(px, W);
            }
            const int tx = (int)((float)(x - cx) * sx) + tw / 2;
            if (tx < 0 || tx >= tw)
                continue;
            pixel(dst + ((size_t)y * W + px) * 3, tex + ((size_t)ty * tw + tx) * 3);
        }
    }
}

/* A centre coordinate from a fraction of the size, held inside the int
 * range for centres far outside the picture. */
inline int centre(float f, int n) { return MP_ParamInt(f * (float)n, -(1 << 28), 1 << 28); }

} // namespace

extern "C" {

void MP_TaskLayer_calcPixelSnow(TaskFuncParams tp) { layerRows(tp); }
void MP_TaskLayer_calcPixelSoapBubbles(TaskFuncParams tp) { layerRows(tp); }
void MP_TaskLayer_calcPixelAirBubbles(TaskFuncParams tp) { layerRows(tp); }

int MP_calcPixelSnow(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return spriteKernel(W, H, src, dst, params, 4, 3, MP_TaskLayer_calcPixelSnow, [&](uint16_t *out) {
        mptexture::TextureView atlas;
        const bool haveAtlas = mptexture::getTexture(32, mptexture::kRGB16, 576, 640, 0, 0, &atlas);
        const float psf = previewScale(params);
        const float d = MP_clamp(mp_finite_or(params->p[0][0], 0.495f), 0.0f, 1.0f);
        const float z = 0.01f + 0.99f * MP_clamp(mp_finite_or(params->p[1][0], 0.495f), 0.0f, 1.0f);
        const float k = MP_clamp(mp_finite_or(params->p[2][0], 0.75f), 0.0f, 1.0f) * 0.000005065918f;
        const int n = (int)((0.01f + 0.99f * d) * 40000.0f * psf);
        MP_UI_SetRandomSeed(305419896);
        if (!haveAtlas)
            return;
        const uint16_t *tex = atlas.rgb16();
        const int tw = atlas.w;
        auto green = [tex, tw](int x, int y) { return (int)tex[((size_t)y * tw + x) * 3 + 1]; };
        for (int pass = 0; pass < 10; ++pass) {
            for (int f = 0; f < n; ++f) {
                int r[12];
                for (int j = 0; j < 12; ++j)
                    r[j] = rnd();
                const int grow = (int)((float)pass * psf * (float)r[0] / 32768.0f * z);
                const int D = std::max(0, 9 - grow);
                const int P = 3 * D;
                int col[3], srow[3];
                long long I[3];
                for (int j = 0; j < 3; ++j) {
                    col[j] = (r[1 + j] % 8) * 64;
                    srow[j] = (r[4 + j] % 10) * 64;
                    I[j] = (long long)((float)r[7 + j] * k * 16384.0f);
                }
                const int X = (int)((float)r[10] * (float)W / 32768.0f);
                const int Y = (int)((float)r[11] * (float)H / 32768.0f);
                const int side = 64 - 2 * P;
                for (int a = 0; a < side; ++a) {
                    const int ty = wrapOnce(Y + P + a, H);
                    if (ty < 0)
                        continue;
                    for (int b = 0; b < side; ++b) {
                        const int tx = wrapOnce(X + P + b, W);
                        if (tx < 0)
                            continue;
                        long long add = 0;
                        for (int j = 0; j < 3; ++j) {
                            const long long S = green(col[j] + P + b, 64 * D + P + a);
                            const long long U = green(512 + P + b, srow[j] + P + a);
                            add += ((((S >> 1) * (U >> 1)) >> 14) * I[j]) >> 14;
                        }
                        uint16_t *px = out + ((size_t)ty * W + tx) * 3;
                        for (int c = 0; c < 3; ++c)
                            px[c] = addSat(px[c], add);
                    }
                }
            }
            C_AddMessage(category, progressstart + progressdelta * (float)pass / 9.0f);
        }
    });
}

int MP_calcPixelSoapBubbles(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return spriteKernel(W, H, src, dst, params, 6, 5, MP_TaskLayer_calcPixelSoapBubbles, [&](uint16_t *out) {
        const Bubbles b = bubbles(params, 0.8f, 0.5f, 0.85f, (int)0x86315279u);
        if (!b.have)
            return;
        const BubbleTextures &bt = b.bt;
        const float z = b.z, E = b.E, px = b.px, py = b.py, psf = b.psf;
        const long long K = b.K;
        const int n = b.n;
        const bool panorama = MP_UI_GetPanoramaMode() != 0;
        for (int i = 0; i < n; ++i) {
            const int r1 = rnd(), r2 = rnd(), r3 = rnd(), r4 = rnd();
            const int cx = centre(spreadPos(r1, E, px), W), cy = centre(spreadPos(r2, E, py), H);
            const int u = (int)((float)(r3 % 256) / 256.0f * z * psf * (float)bt.tw * 2.0f);
            const uint16_t *tex = bt.tex[r4 % 6];
            const int top = (bt.th - 1 - bt.th / 2);
            drawSprite(
                out, W, H, panorama, tex, bt.tw, bt.th, cx, cy, u, [top](float v) { return top - (int)v; },
                [K](uint16_t *dp, const uint16_t *t) {
                    for (int c = 0; c < 3; ++c)
                        dp[c] = addSat(dp[c], ((long long)t[c] * K) >> 14);
                });
            if (i % 128 == 0)
                C_AddMessage(category, progressstart + progressdelta * (float)i / (float)n);
        }
    });
}

int MP_calcPixelAirBubbles(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return spriteKernel(W, H, src, dst, params, 6, 5, MP_TaskLayer_calcPixelAirBubbles, [&](uint16_t *out) {
        const Bubbles b = bubbles(params, 0.495f, 0.3f, 0.1f, 305419896);
        if (!b.have)
            return;
        const float E = 0.5f * b.E; // air bubbles spread half as far
        const bool panorama = MP_UI_GetPanoramaMode() != 0;
        for (int i = 0; i < b.n; ++i) {
            int r[7];
            for (int j = 0; j < 7; ++j)
                r[j] = rnd();
            float bx = spreadPos(r[0], E, b.px), by = spreadPos(r[1], E, b.py);
            float C = ((float)(r[2] % 2048) / 2047.0f - 0.5f) * 0.002f;
            float B = ((float)(r[3] % 2048) / 2047.0f + 0.1f) * 0.001f;
            for (int s = r[4] % 256; s > 0; --s) {
                bx += C;
                by -= B;
                C *= 0.99f;
                B += 0.0001f;
            }
            const int u = (int)((float)(r[5] % 256) / 256.0f * b.z * b.psf * (float)b.bt.tw);
            const uint16_t *tex = b.bt.tex[r[6] % 6];
            const int cx = centre(bx, W), cy = centre(by, H);
            const int mid = b.bt.th / 2;
            drawSprite(
                out, W, H, panorama, tex, b.bt.tw, b.bt.th, cx, cy, u, [mid](float v) { return (int)v + mid; },
                [K = b.K](uint16_t *dp, const uint16_t *t) {
                    const long long Lb = ((long long)t[0] + 2 * (long long)t[1] + t[2]) >> 2;
                    if (Lb <= 128)
                        return;
                    const long long a = (Lb * K) >> 14;
                    for (int c = 0; c < 3; ++c)
                        dp[c] = addSat(dp[c], a);
                });
            if (i % 256 == 0)
                C_AddMessage(category, progressstart + progressdelta * (float)i / (float)b.n);
        }
    });
}

} // extern "C"
