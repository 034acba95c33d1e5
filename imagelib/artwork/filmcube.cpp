/*
 * Textures laid over the picture: a film frame stretched over the whole
 * picture and multiplied in, and a wall of staggered cubes cut from a sprite
 * texture, each filled with the mean colour of the picture under it and
 * mixed with the picture through a luminance curve. Both compute their
 * effect into the scratch buffer first, so source and destination may be
 * the same picture.
 */
#include "artwork/mp_paintframe.h"
#include "dispatch/mp_kernel_rows.h"
#include "texture/mp_texture.h"

#include <cstring>

namespace {

using namespace mppaint;

// Settings and pictures for one film frame call. The tasks read src and write effect, never the
// destination; the entry function copies the finished effect over once the blocks are done.
struct FilmframeVars {
    int W = 0, H = 0;
    float I = 0.0f;
    int tw = 0, th = 0;
    const uint8_t *tex = nullptr;
    const uint16_t *src = nullptr;
    uint16_t *effect = nullptr;
    int layerType = 0;
    float layerOpacity = 1.0f;
};


inline MP_float3 filmEffect(const FilmframeVars &v, int x, int y, MP_float3 s)
{
    // The texture is stretched to the picture on each axis separately, so its proportions are not
    // kept. With tw 2000 and W 1000, column 999 reads position 1998.
    const float u = (float)x * ((float)v.tw / (float)v.W);
    const float t = (float)y / (float)v.H * (float)v.th;
    const MP_float3 c = MP_tex2D8intBilinear(v.tw, v.th, v.tex, u, t);
    const float I = v.I;
    return MP_float3{s.x * (1.0f - I) + s.x * c.x * I, s.y * (1.0f - I) + s.y * c.y * I,
                     s.z * (1.0f - I) + s.z * c.z * I};
}

// Settings and pictures for one cube call. The cube picture and the curve table must both be
// finished before an effect task runs, since each pixel mixes its source with the cube pixel at
// the same place.
struct CubifyVars {
    int W = 0;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    // Zero where no cube lies, so gaps darken the picture by the curve's weight.
    const uint16_t *cube = nullptr;
    int layerType = 0;
    float layerOpacity = 1.0f;
    float knots[12] = {};
};


inline MP_float3 cubeEffect(const CubifyVars &v, int x, int y, const uint16_t *s)
{
    const int sum = (int)s[0] + (int)s[1] + (int)s[2];
    // The channel mean selects the weight of the cube picture. Three channels of 65535 give index
    // 65534, so the mask never wraps a real sum.
    const float w = MP_temp_table[(unsigned)(int)((float)sum * 0.33333f) & 0xFFFFu];
    const uint16_t *c = v.cube + ((size_t)y * v.W + x) * 3;
    auto ch = [w](uint16_t a, uint16_t b) {
        // The cap matters where the curve's weight exceeds 1 and pushes a channel past white.
        return std::min(1.0f, ((float)a * (1.0f - w) + (float)b * w) * (1.0f / 65535.0f));
    };
    return MP_float3{ch(s[0], c[0]), ch(s[1], c[1]), ch(s[2], c[2])};
}

/* Lays the cubes of size m and spacing o onto the cleared cube picture.
 * A cube pixel whose sprite position lies outside the texture counts as
 * outside the cube, so a small sprite texture clips the cubes. */
void layCubes(int W, int H, const uint16_t *src, uint16_t *cube, const mptexture::TextureView &spr, int m, int o,
              float d)
{
    // Distance between cube rows. A cell is 2 * o high, so neighbouring rows overlap by m. The
    // caller makes o at least 2 * m + 1, which keeps the step at 5 or more and lets the row loop
    // end. With m 4 and o 10, cells of 20 pixels follow every 16 rows.
    const int step = 2 * o - m;
    // The sprites for the sizes are stacked 64 rows apart, size 1 at the top; size 4 starts at row
    // 192.
    const int spriteTop = 64 * (m - 1);
    const uint16_t *sp = spr.rgb16();
    auto sprite = [&](int sx, int sy) -> const uint16_t * {
        if (sx < 0 || sx >= spr.w || sy < 0 || sy >= spr.h)
            return nullptr;
        const uint16_t *p = sp + ((size_t)sy * spr.w + sx) * 3;
        // A first channel of 0 marks a transparent sprite pixel, whatever the other two hold.
        return p[0] != 0 ? p : nullptr;
    };
    for (int n = 0;; ++n) {
        const int A = -3 * o + n * step;
        // Odd rows move right by half a cell, which gives the stagger. Rows are laid from top to
        // bottom, and a later one overwrites the overlap, so their order shapes the picture.
        const int G = (n & 1) ? o : 0;
        const int y0 = std::max(0, A), y1 = std::min(H, A + 2 * o);
        for (int k = 0;; ++k) {
            const int S = G - 3 * o + 2 * o * k;
            const int x0 = std::max(0, S), x1 = std::min(W, S + 2 * o);
            uint64_t sr = 0, sg = 0, sb = 0, cnt = 0;
            // First walk: sums the source under the visible sprite pixels. It reads src and not
            // the cube picture, so overlapping cubes don't influence each other's mean.
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (sprite(x - S, spriteTop + (y - A))) {
                        const uint16_t *s = src + ((size_t)y * W + x) * 3;
                        sr += s[0];
                        sg += s[1];
                        sb += s[2];
                        ++cnt;
                    }
            // A cell wholly off the picture or without visible sprite pixels has no mean; skipping
            // it avoids a division by zero.
            if (cnt > 0) {
                const float mean[3] = {(float)(sr / cnt), (float)(sg / cnt), (float)(sb / cnt)};
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) {
                        const uint16_t *t = sprite(x - S, spriteTop + (y - A));
                        if (!t)
                            continue;
                        const size_t i = ((size_t)y * W + x) * 3;
                        for (int c = 0; c < 3; ++c) {
                            // d mixes the source detail back into the flat mean, and the sprite
                            // shades the result. A sprite value of 43690 times 1.5 is 65535 and
                            // leaves the colour as it is; brighter values lighten it by up to
                            // half, clamped at white.
                            const float v =
                                ((float)src[i + c] * d + mean[c] * (1.0f - d)) * (float)t[c] * 1.5f / 65535.0f;
                            cube[i + c] = (uint16_t)MP_ParamInt(v, 0, 65535);
                        }
                    }
            }
            // Tested after drawing, so the last cube still reaches the right edge. With W 100 and
            // o 10 the loop ends at k = 6, whose cell in an even row spans columns 90 to 109.
            if (2 * o * k >= W + 2 * o)
                break;
        }
        // The last row laid ends below the picture, since its bottom edge is at least H + o + m.
        if (!((n + 1) * step < H + 4 * o))
            break;
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelStructureFilmframe(TaskFuncParams tp)
{
    const FilmframeVars &v = *(const FilmframeVars *)tp.vars;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.src, v.effect, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [&v](int x, int y, MP_float3 s, const uint16_t *) { return filmEffect(v, x, y, s); });
}

// Used when neither layer nor geometry calls for the full task: the same effect, written without
// the frame's finish.
void MP_Task_calcPixelStructureFilmframeReduced(TaskFuncParams tp)
{
    const FilmframeVars &v = *(const FilmframeVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = ((size_t)y * v.W + x) * 3;
            mp_put01(v.effect + i, filmEffect(v, x, y, mp_pixel01(v.src + i)));
        }
}

int MP_calcPixelStructureFilmframe(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    FilmframeVars FV{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    mptexture::TextureView tex;
    if (!mptexture::getTexture(mptexture::slotFromSlider(300, 29, params->p[0][0]), mptexture::kRGB8, 1, 1, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const size_t bytes = (size_t)W * (size_t)H * 6;
    uint16_t *effect = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!effect)
        return MP_ERR_MEMORY;
    FilmframeVars &v = FV;
    v = FilmframeVars{};
    v.W = W;
    v.H = H;
    v.I = slider(params, 1, 0, 0.7f);
    v.tw = tex.w;
    v.th = tex.h;
    v.tex = tex.rgb8();
    v.src = src;
    v.effect = effect;
    MP_SetLayer(v, params, 2);
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_StructureFilmframe, params);
    TaskFuncParams tp{};
    tp.params = params;
    tp.vars = &v;
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_StructureFilmframe) ? MP_Task_calcPixelStructureFilmframe
                                                                         : MP_Task_calcPixelStructureFilmframeReduced,
                 tp, H, 4);
    // Delayed until the blocks are done, as dst may be the picture they read.
    std::memcpy(dst, effect, bytes);
    return 0;
}

void MP_TaskPre1_calcPixelCubify(TaskFuncParams tp)
{
    const CubifyVars &v = *(const CubifyVars *)tp.vars;
    const float *k = v.knots;
    MP_cubicSplineTable(clampRange(tp.y_start, 65536), clampRange(tp.y_end, 65536), MP_temp_table, k[0], k[2], k[4],
                        k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
}

void MP_Task_calcPixelCubify(TaskFuncParams tp)
{
    const CubifyVars &v = *(const CubifyVars *)tp.vars;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [&v](int x, int y, MP_float3, const uint16_t *s) { return cubeEffect(v, x, y, s); });
}

// Reads and writes the same pixel, and the cube means were taken before, so src and dst may be one
// picture here.
void MP_Task_calcPixelCubifyReduced(TaskFuncParams tp)
{
    const CubifyVars &v = *(const CubifyVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = ((size_t)y * v.W + x) * 3;
            mp_put01(v.dst + i, cubeEffect(v, x, y, v.src + i));
        }
}

int MP_calcPixelCubify(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CubifyVars CV{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    mptexture::TextureView spr;
    if (!mptexture::getTexture(3, mptexture::kRGB16, 1, 1, 0, 0, &spr))
        return MP_ERR_TEXTURE;
    const size_t bytes = (size_t)W * (size_t)H * 6;
    uint16_t *cube = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!cube)
        return MP_ERR_MEMORY;
    CubifyVars &v = CV;
    v = CubifyVars{};
    const int m = MP_ParamInt(7.0f * slider(params, 0, 0, 0.43f) + 1.0f, 1, 8);
    const float d = slider(params, 1, 0, 0.0f);
    // The spacing slider adds up to 8 to the minimum of 2 * m + 1. The defaults give m 4 and o 1 +
    // 9 = 10.
    const int o = MP_ParamInt(8.0f * slider(params, 2, 0, 0.125f) + 0.05f, 0, 8) + 2 * m + 1;
    for (int i = 0; i < 12; ++i)
        v.knots[i] = params->p[3][i];
    v.W = W;
    v.src = src;
    v.dst = dst;
    v.cube = cube;
    MP_SetLayer(v, params, 4);
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Cubify, params);
    TaskFuncParams tp{};
    tp.params = params;
    tp.vars = &v;
    MP_RunTableBands(MP_TaskPre1_calcPixelCubify, tp);
    // The scratch buffer may hold earlier contents, and layCubes writes just the pixels a cube
    // covers.
    std::memset(cube, 0, bytes);
    layCubes(W, H, src, cube, spr, m, o, d);
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_Cubify) ? MP_Task_calcPixelCubify : MP_Task_calcPixelCubifyReduced,
                 tp, H, 8);
    return 0;
}

} // extern "C"
