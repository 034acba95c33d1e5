/*
 * Light frame and exposure fault: a light texture is turned, stretched over
 * the picture, recoloured and added twice, once sharp and once blurred as an
 * aura, each time weighted by a curve of the picture's luminance. The two
 * kernels differ only in their texture slots and in how far the placed
 * texture reaches; the per-pixel work is the same.
 *
 * Everything is computed into the library's scratch picture and copied to
 * the destination at the end, so a kernel that cannot have its texture or
 * one of its buffers answers -1 with the destination untouched, and never
 * draws the light at full strength where a blend was asked for.
 */
#include "artwork/mp_artwork.h"
#include "core/mp_splines.h"
#include "texture/mp_texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct BorderVars {
    int W, H;
    float power; /* exponent of the power table */
    /* placement */
    const uint16_t *tex; /* the turned texture, 16-bit */
    int tw, th;
    int left, right, top, bottom;
    bool frame;        /* the light frame also keeps 0 < u < tw - 1 */
    uint16_t *picture; /* the placed texture */
    /* combine */
    float k, hue, sat;
    const uint16_t *src;
    uint16_t *out;
    int layerType;
    float opacity;
};


void tables(const BorderVars &V, const TaskFuncParams &tp)
{
    const BorderVars &v = V;
    const float *k = tp.params->p[7];
    const int from = std::max(0, tp.y_start), to = std::min(65536, tp.y_end);
    if (to <= from)
        return;
    mp_knot_table(from, to, MP_temp2_table, k);
    for (int i = from; i < to; ++i)
        MP_temp_table[i] = powf((float)i * kInv65535, v.power);
}

/* Places the texture over the rows of the task. */
void placeRows(const BorderVars &V, const TaskFuncParams &tp)
{
    const BorderVars &v = V;
    const int y0 = std::max(tp.y_start, std::max(v.top, 0)), y1 = std::min(tp.y_end, std::min(v.bottom, v.H));
    const int x0 = std::max(v.left, 0), x1 = std::min(v.right, v.W);
    const float sw = (float)(v.right - v.left), sh = (float)(v.bottom - v.top);
    for (int y = y0; y < y1; ++y) {
        const float tv = (float)(y - v.top) / sh * (float)v.th;
        if (!(tv > 0.0f && tv < (float)(v.th - 1)))
            continue;
        uint16_t *row = v.picture + (size_t)y * v.W * 3;
        for (int x = x0; x < x1; ++x) {
            const float tu = (float)(x - v.left) / sw * (float)v.tw;
            if (v.frame && !(tu > 0.0f && tu < (float)(v.tw - 1)))
                continue;
            uint16_t *d = row + 3 * x;
            MP_tex2D16intBilinearToUShort(v.tw, v.th, v.tex, d, d + 1, d + 2, tu, tv);
        }
    }
}

/* The lit pixel before the layer blend (not yet held to 1). */
inline MP_float3 lit(const BorderVars &v, const MP_Params *p, size_t i, MP_float3 s)
{
    const uint16_t *t = v.picture + i * 3;
    const MP_float3 tc = MP_textureRecolour(mp_pixel01(t), v.hue, v.sat, true);
    const float mk = MP_temp2_table[mpart::index16((p->lumr * s.x + p->lumg * s.y + p->lumb * s.z) * 65535.0f)];
    auto ch = [&](float sc, float cc) {
        const float a = v.k * cc;
        const float P = MP_temp_table[MP_ParamInt(sc * 65535.0f, 0, 65535)];
        const float l = (1.0f - a) * sc + a * P + a;
        return sc * (1.0f - mk) + l * mk;
    };
    return MP_float3{ch(s.x, tc.x), ch(s.y, tc.y), ch(s.z, tc.z)};
}

inline uint16_t storeReduced(float v) { return v > 1.0f ? 65535 : (uint16_t)MP_ParamInt(v * 65535.0f, 0, 65535); }

/* A pixel of the reduced task as 0..1 channels, divided rather than
 * multiplied by a rounded 1/65535: where the curve weighs the light with 0,
 * each pass then stores every value as itself (the product took 512 of the
 * 65536 values one lower in each pass). */
inline MP_float3 pixelDivided(const uint16_t *p)
{
    return MP_float3{(float)p[0] / 65535.0f, (float)p[1] / 65535.0f, (float)p[2] / 65535.0f};
}

void combineReduced(const BorderVars &V, const TaskFuncParams &tp)
{
    const BorderVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const MP_float3 r = lit(v, tp.params, i, pixelDivided(v.src + i * 3));
            uint16_t *d = v.out + i * 3;
            d[0] = storeReduced(r.x);
            d[1] = storeReduced(r.y);
            d[2] = storeReduced(r.z);
        }
}

void combineFull(const BorderVars &V, const TaskFuncParams &tp)
{
    const BorderVars &v = V;
    const MP_Params *p = tp.params;
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        p, v.src, v.out, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.opacity,
        [&v, p](int x, int y, MP_float3 s, const uint16_t *) {
            const MP_float3 r = lit(v, p, (size_t)y * v.W + x, s);
            return MP_float3{std::min(r.x, 1.0f), std::min(r.y, 1.0f), std::min(r.z, 1.0f)};
        });
}

/* The whole kernel; base 630 for the light frame, 680 for the exposure
 * fault. */
int lightTexture(int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, int base, bool frame, MP_TaskFunc pre1,
                 MP_TaskFunc place, MP_TaskFunc full, MP_TaskFunc reduced)
{
    BorderVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = 9, layerRow = 8;
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[geoRow], sizeof geometry);

    mptexture::TextureView tex;
    if (!mptexture::getTexture(mptexture::slotFromSlider(base, 9, params->p[0][0]), mptexture::kRGB8, 2, 2, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const size_t pixels = (size_t)W * (size_t)H;
    uint16_t *result = (uint16_t *)MP_UpdateBuffer(mpart::pictureBytes(W, H, 6));
    uint16_t *picture = (uint16_t *)std::calloc(pixels * 3, sizeof(uint16_t));
    uint16_t *copy = (uint16_t *)std::malloc((size_t)tex.w * (size_t)tex.h * 3 * sizeof(uint16_t));
    auto release = [&]() {
        std::free(picture);
        std::free(copy);
    };
    if (!result || !picture || !copy) {
        release();
        return MP_ERR_MEMORY;
    }
    const uint8_t *t8 = tex.rgb8();
    for (size_t i = 0; i < (size_t)tex.w * (size_t)tex.h * 3; ++i)
        copy[i] = (uint16_t)(t8[i] * 256);
    const float angle = MP_clamp(mp_finite_or(params->p[2][0], 0.0f), -1000.0f, 1000.0f);
    if (MP_UI_RotateBuffer(tex.w, tex.h, copy, copy, 0, 0.5f - angle, 0.5f, 0.0f, 0.5f, 0.5f) != 0) {
        release();
        return MP_ERR_STEP;
    }

    const float intensity = MP_clamp(mp_finite_or(params->p[3][0], 0.75f), 0.0f, 1.0f);
    const float aura = MP_clamp(mp_finite_or(params->p[4][0], 0.5f), 0.0f, 1.0f);
    const float o = 1.0f + 0.5f * MP_clamp(mp_finite_or(params->p[1][0], 0.0f), 0.0f, 1.0f);

    V = BorderVars{};
    V.W = W;
    V.H = H;
    V.power = 1.2f * intensity + 1.0f;
    V.tex = copy;
    V.tw = tex.w;
    V.th = tex.h;
    V.left = (int)(0.5f * (float)W - 0.5f * (float)W * o);
    V.right = (int)(0.5f * (float)W + 0.5f * (float)W * o);
    V.top = (int)(0.5f * (float)H - 0.5f * (float)H * o);
    V.bottom = (int)(0.5f * (float)H + 0.5f * (float)H * o);
    V.frame = frame;
    V.picture = picture;
    V.hue = MP_clamp(mp_finite_or(params->p[5][0], 0.5f), 0.0f, 1.0f) - 0.5f;
    V.sat = 2.0f * MP_clamp(mp_finite_or(params->p[6][0], 0.5f), 0.0f, 1.0f) - 1.0f;

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(pre1, TaskParams);
    MP_RunRowBands(place, TaskParams, H);
    C_AddMessage(category, progressstart + 0.25f * progressdelta);

    // Sharp pass: the source into the result picture with the user's blend.
    // The prepared geometry decides (with the layer row) which task runs, in
    // both passes.
    std::memcpy(params->p[geoRow], geometry, sizeof geometry);
    MP_calcPrepareGeometry(W, H, geoRow, params);
    const bool fullTask = MP_UseFullTask(params, layerRow);
    V.k = intensity;
    V.src = src;
    V.out = result;
    MP_SetLayer(V, params, layerRow);
    MP_RunBlocks(fullTask ? full : reduced, TaskParams, H, 0);
    C_AddMessage(category, progressstart + 0.5f * progressdelta);

    const int blur = (int)((float)std::min(W, H) * 0.3f * 0.5f * 3.0f * aura);
    if (MP_MT_BlurUnsignedShort3BufferKernelSize(blur, 4, W, H, picture, picture, 6, 6) < 0) {
        release();
        return MP_ERR_STEP;
    }
    C_AddMessage(category, progressstart + 0.75f * progressdelta);

    // Aura pass: the blurred texture onto the result picture itself.
    std::memcpy(params->p[geoRow], geometry, sizeof geometry);
    MP_calcPrepareGeometry(W, H, geoRow, params);
    V.k = 3.0f * aura;
    V.src = result;
    V.out = result;
    V.layerType = 0;
    V.opacity = 1.0f;
    MP_RunBlocks(fullTask ? full : reduced, TaskParams, H, 0);
    C_AddMessage(category, progressstart + progressdelta);

    std::memcpy(dst, result, pixels * 3 * sizeof(uint16_t));
    release();
    return 0;
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelLightBorder(TaskFuncParams tp) { tables(MP_VarsOf<BorderVars>(tp), tp); }
void MP_TaskPre1_calcPixelFaultExposure(TaskFuncParams tp) { tables(MP_VarsOf<BorderVars>(tp), tp); }
void MP_TaskPre2_calcPixelLightBorder(TaskFuncParams tp) { placeRows(MP_VarsOf<BorderVars>(tp), tp); }
void MP_TaskPre2_calcPixelFaultExposure(TaskFuncParams tp) { placeRows(MP_VarsOf<BorderVars>(tp), tp); }
void MP_Task_calcPixelLightBorder(TaskFuncParams tp) { combineFull(MP_VarsOf<BorderVars>(tp), tp); }
void MP_Task_calcPixelLightBorderReduced(TaskFuncParams tp) { combineReduced(MP_VarsOf<BorderVars>(tp), tp); }
void MP_Task_calcPixelFaultExposure(TaskFuncParams tp) { combineFull(MP_VarsOf<BorderVars>(tp), tp); }
void MP_Task_calcPixelFaultExposureReduced(TaskFuncParams tp) { combineReduced(MP_VarsOf<BorderVars>(tp), tp); }

int MP_calcPixelLightBorder(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return lightTexture(W, H, src, dst, params, 630, true, MP_TaskPre1_calcPixelLightBorder,
                        MP_TaskPre2_calcPixelLightBorder, MP_Task_calcPixelLightBorder,
                        MP_Task_calcPixelLightBorderReduced);
}

int MP_calcPixelFaultExposure(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return lightTexture(W, H, src, dst, params, 680, false, MP_TaskPre1_calcPixelFaultExposure,
                        MP_TaskPre2_calcPixelFaultExposure, MP_Task_calcPixelFaultExposure,
                        MP_Task_calcPixelFaultExposureReduced);
}

} // extern "C"
