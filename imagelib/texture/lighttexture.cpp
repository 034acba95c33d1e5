/*
 * Textures laid over the whole photo and mixed in per pixel through the
 * luminance-mask curve: light (a light texture added, then the result
 * stretched between its own darkest and brightest luminance), double
 * exposure (a second picture blended in; the first slot is the photo itself)
 * and toning (the colours of a turned texture at the photo's luminance).
 */
#include "dispatch/mp_kernel_rows.h"
#include "texture/mp_texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mptexture;

namespace {

enum class Kind { Light, Double, Tone };

struct TexVars : MP_PictureVars {
    Kind kind;
    TextureView tex;
    float k, hue, sat, c2, shadow, light, zoom;
    float px, py;
    float lumr, lumg, lumb;
    int layerType;
    float opacity;
    int curveRow;
};


void MP_TaskPre1_calcPixelStructureTexture(TaskFuncParams tp)
{
    const TexVars &V = MP_VarsOf<TexVars>(tp);
    const float *c = tp.params->p[V.curveRow];
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

inline float curveAt(float L)
{
    return MP_temp2_table[(unsigned)MP_ParamInt(L * 65535.0f, -(1 << 30), 1 << 30) & 0xFFFFu];
}

/* The texel under pixel (x, y): the photo covers half the texture, moved by
 * the position. */
inline MP_float3 windowTexel(const TexVars &v, int x, int y)
{
    const float u = ((float)x * 0.5f / (float)v.W + 0.5f * (1.0f - v.px)) * (float)v.tex.w;
    const float w = ((float)y / (float)v.H * 0.5f + 0.5f * (1.0f - v.py)) * (float)v.tex.h;
    if (v.tex.itemsize == kRGB16)
        return MP_tex2D16intBilinear(v.tex.w, v.tex.h, v.tex.rgb16(), u, w);
    return MP_tex2D8intBilinear(v.tex.w, v.tex.h, v.tex.rgb8(), u, w);
}

/* The effect of one pixel before the clamp; `reduced` only matters for the
 * double exposure, which clamps its blend before the mask mix there. */
inline MP_float3 effect(const TexVars &v, int x, int y, MP_float3 s, bool reduced)
{
    const float L = v.lumr * s.x + v.lumg * s.y + v.lumb * s.z;
    if (v.kind == Kind::Light) {
        const MP_float3 T = MP_textureRecolour(windowTexel(v, x, y), v.hue, v.sat, true);
        const float m = curveAt(L);
        return MP_float3{s.x * (1.0f - m) + (s.x + v.k * T.x) * m, s.y * (1.0f - m) + (s.y + v.k * T.y) * m,
                         s.z * (1.0f - m) + (s.z + v.k * T.z) * m};
    }
    if (v.kind == Kind::Double) {
        const MP_float3 R = MP_textureRecolour(windowTexel(v, x, y), 0.0f, v.sat, false);
        const float m = curveAt(L);
        auto ch = [&](float sc, float rc) {
            float J = sc * (1.0f - v.k) + ((rc - 0.5f) * v.c2 + 0.5f) * v.k;
            if (reduced)
                J = MP_clamp(J, 0.0f, 1.0f);
            return sc * (1.0f - m) + J * m;
        };
        return MP_float3{ch(s.x, R.x), ch(s.y, R.y), ch(s.z, R.z)};
    }
    // toning
    const float u = ((float)x / (float)v.W * v.zoom + 0.5f * (1.0f - v.zoom)) * (float)v.tex.w;
    const float w = ((float)y / (float)v.H * v.zoom + 0.5f * (1.0f - v.zoom)) * (float)v.tex.h;
    const MP_float3 R =
        MP_textureRecolour(MP_tex2D16intBilinear(v.tex.w, v.tex.h, v.tex.rgb16(), u, w), v.hue, v.sat, false);
    const float Q = L;
    const MP_float3 C{R.x * Q, R.y * Q, R.z * Q};
    const float X = v.lumr * C.x + v.lumg * C.y + v.lumb * C.z;
    const float Y = X <= 0.0f ? v.k : Q / X * v.k;
    const MP_float3 B{s.x * (1.0f - v.k) + C.x * Y, s.y * (1.0f - v.k) + C.y * Y, s.z * (1.0f - v.k) + C.z * Y};
    const float LB = v.lumr * B.x + v.lumg * B.y + v.lumb * B.z + 0.001f;
    const float b = LB < 0.5f ? v.shadow : v.light;
    const float f = ((1.0f - b) * LB + 0.5f * b) * 0.999f / LB;
    const float m = curveAt(Q);
    return MP_float3{s.x * (1.0f - m) + (B.x + 0.001f) * f * m, s.y * (1.0f - m) + (B.y + 0.001f) * f * m,
                     s.z * (1.0f - m) + (B.z + 0.001f) * f * m};
}

inline uint16_t storeReduced(float v) { return v > 1.0f ? 65535 : (uint16_t)MP_ParamInt(v * 65535.0f, 0, 65535); }

void MP_Task_calcPixelStructureTextureReduced(TaskFuncParams tp)
{
    const TexVars &V = MP_VarsOf<TexVars>(tp);
    const TexVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = ((size_t)y * v.W + x) * 3;
            const MP_float3 r = effect(v, x, y, mp_pixel01(v.src + i), true);
            v.dst[i] = storeReduced(r.x);
            v.dst[i + 1] = storeReduced(r.y);
            v.dst[i + 2] = storeReduced(r.z);
        }
}

void MP_Task_calcPixelStructureTexture(TaskFuncParams tp)
{
    const TexVars &V = MP_VarsOf<TexVars>(tp);
    const TexVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.layerType, v.opacity, [&v](int x, int y, MP_float3 s) {
        const MP_float3 r = effect(v, x, y, s, false);
        return MP_float3{std::min(r.x, 1.0f), std::min(r.y, 1.0f), std::min(r.z, 1.0f)};
    });
}

void setup(TexVars &V, int W, int H, uint16_t *src, uint16_t *out, MP_Params *params, Kind kind, const TextureView &tex,
           int blendRow, int curveRow)
{
    V = TexVars{};
    MP_SetPicture(V, W, H, src, out);
    V.kind = kind;
    V.tex = tex;
    V.lumr = mp_finite_or(params->lumr, 0.0f);
    V.lumg = mp_finite_or(params->lumg, 0.0f);
    V.lumb = mp_finite_or(params->lumb, 0.0f);
    MP_SetLayer(V, params, blendRow);
    V.curveRow = curveRow;
    V.px = MP_clamp(mp_finite_or(params->p[4][0], 0.5f), -8.0f, 9.0f);
    V.py = MP_clamp(mp_finite_or(params->p[4][1], 0.5f), -8.0f, 9.0f);
}

void mainPass(TexVars &V, MP_Params *params, int blendRow, int H)
{
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelStructureTexture, TaskParams);
    MP_RunBlocks(MP_UseFullTask(params, blendRow) ? MP_Task_calcPixelStructureTexture
                                                  : MP_Task_calcPixelStructureTextureReduced,
                 TaskParams, H, 4);
}

} // namespace

extern "C" int MP_calcPixelStructureLight(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                          MP_Params *params)
{
    TexVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    TextureView tex;
    if (!getTexture(slotFromSlider(110, 29, params->p[0][0]), kRGB16, 1, 1, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const size_t bytes = (size_t)sizex * (size_t)sizey * 6;
    uint16_t *out = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!out)
        return MP_ERR_MEMORY;
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[7], sizeof geometry);
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_StructureLight, params);
    setup(V, sizex, sizey, src, out, params, Kind::Light, tex, 6, 5);
    V.k = slider01(params, 1, 0, 0.5f);
    V.hue = slider01(params, 2, 0, 0.5f) - 0.5f;
    V.sat = 2.0f * slider01(params, 3, 0, 0.5f) - 1.0f;
    mainPass(V, params, 6, sizey);
    std::memcpy(dst, out, bytes);

    // Stretched between its own luminance range, with the operator's layer
    // blend and geometry: the caller's rows are rewritten for that call.
    const float type = (float)V.layerType, opacity = V.opacity * 100.0f;
    std::memset(params->p, 0, sizeof params->p);
    params->p[0][0] = type;
    params->p[0][1] = opacity;
    std::memcpy(params->p[1], geometry, sizeof geometry);
    MP_UI_GetMinMaxLuminance(dst, (float)sizex, (float)sizey, &params->lummin, &params->lummax);
    return MP_calcPixelautomaticbwpoint(sizex, sizey, dst, dst, srcBpp, dstBpp, params);
}

extern "C" int MP_calcPixelStructureDouble(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int,
                                           MP_Params *params)
{
    TexVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    const int slot = slotFromSlider(280, 11, params->p[0][0]);
    TextureView tex;
    if (!getTexture(slot, kRGB8, 1, 1, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const size_t tn = (size_t)tex.w * (size_t)tex.h;
    uint16_t *scaled = (uint16_t *)std::malloc(tn * 6);
    const size_t bytes = (size_t)sizex * (size_t)sizey * 6;
    uint16_t *out = scaled ? (uint16_t *)MP_UpdateBuffer(bytes) : nullptr;
    if (!scaled || !out) {
        std::free(scaled);
        return MP_ERR_MEMORY;
    }
    if (slot == 280) {
        // The photo itself becomes the second picture; the slot keeps it.
        MP_MT_zoomPreviewPicture(src, scaled, (float)tex.w, (float)tex.h, (float)tex.w, (float)sizex, (float)sizey,
                                 0.0f, 0.0f, (float)sizex, (float)sizey);
        uint8_t *t8 = (uint8_t *)MP_UI_GetTexturePointer(slot);
        for (size_t i = 0; i < tn * 3; ++i)
            t8[i] = (uint8_t)(scaled[i] >> 8);
    }
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_StructureDouble, params);
    setup(V, sizex, sizey, src, out, params, Kind::Double, tex, 6, 5);
    V.k = 0.75f * slider01(params, 1, 0, 0.5f);
    V.c2 = 2.0f * slider01(params, 2, 0, 0.5f);
    V.sat = 2.0f * slider01(params, 3, 0, 0.5f) - 1.0f;
    mainPass(V, params, 6, sizey);
    std::memcpy(dst, out, bytes);
    std::free(scaled);
    return 0;
}

extern "C" int MP_calcPixelStructureTone(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int,
                                         MP_Params *params)
{
    TexVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    TextureView tex;
    if (!getTexture(slotFromSlider(140, 31, params->p[0][0]), kRGB16, 1, 1, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    uint16_t *turned = (uint16_t *)std::malloc((size_t)tex.w * tex.h * 6);
    if (!turned)
        return MP_ERR_MEMORY;
    const float angle = slider01(params, 2, 0, 0.5f);
    if (MP_UI_RotateBuffer(tex.w, tex.h, (unsigned short *)tex.pixels, turned, 0, 1.0f - angle, 0.5f, 0.0f, 0.5f,
                           0.5f) != 0) {
        std::free(turned);
        return MP_ERR_STEP;
    }
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_StructureTone, params);
    TextureView copy = tex;
    copy.pixels = turned;
    setup(V, sizex, sizey, src, dst, params, Kind::Tone, copy, 8, 7);
    V.zoom = 0.95f - 0.85f * (0.5f - std::fabs(0.5f - 4.0f * std::fmod(std::fabs(0.5f - angle), 0.25f)));
    V.k = slider01(params, 1, 0, 0.5f);
    V.hue = slider01(params, 3, 0, 0.5f) - 0.5f;
    V.sat = 2.0f * slider01(params, 4, 0, 0.5f) - 1.0f;
    V.shadow = slider01(params, 5, 0, 0.1f);
    V.light = slider01(params, 6, 0, 0.1f);
    mainPass(V, params, 8, sizey);
    std::free(turned);
    return 0;
}
