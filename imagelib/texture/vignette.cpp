/*
 * Texture vignette: the green channel of a vignette texture, laid over the
 * photo through a warp that spreads the texture's middle, becomes a
 * brightness factor per pixel ("dunkel" darkens towards the texture's dark
 * parts, "hell" brightens there).
 */
#include "dispatch/mp_kernel_rows.h"
#include "texture/mp_texture.h"

#include <cmath>
#include <cstring>

using namespace mptexture;

namespace {

struct VignetteVars : MP_PictureVars {
    float v, P, px, py;
    TextureView tex;
    int layerType;
    float opacity;
};


// Tabulates i^P for magnitudes 0..1, so that factor needs no pow per column. With P above 1 small
// values shrink, which keeps more of the picture near the texture's middle.
void MP_TaskPre1_calcPixelStructureVignette(TaskFuncParams tp)
{
    const VignetteVars &V = MP_VarsOf<VignetteVars>(tp);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow((float)i / 65535.0f, V.P);
}

/* The brightness factor of pixel x in a row whose warped coordinate is ty. */
inline float factor(const VignetteVars &v, int x, float ty)
{
    // Runs from -1 at the left edge to just under 1: with W = 100, x = 0 gives -1, x = 50 gives 0
    // and x = 99 gives 0.98.
    const float a = ((float)x / (float)v.W - 0.5f) * 2.0f;
    float tx = MP_temp_table[MP_ParamInt(std::fabs(a) * 65535.0f, 0, 65535)];
    if (a < 0.0f)
        tx = -tx;
    // The window covers three quarters of the texture. At px = 0.5 it spans 0.125..0.875 of the
    // width; px = 0 or 1 pushes it against one edge.
    const float X = ((tx * 0.5f + 0.5f) * 0.75f + 0.25f * (1.0f - v.px)) * (float)v.tex.w;
    const float Y = ((ty * 0.5f + 0.5f) * 0.75f + 0.25f * (1.0f - v.py)) * (float)v.tex.h;
    const float g = (float)MP_tex2D8intBilinearGreenToInt(v.tex.w, v.tex.h, v.tex.rgb8(), X, Y) / 65535.0f;
    // v = 0 gives 1 (no change), v = 1 gives g itself and v = -1 gives 2 - g. At v = 2 a dark
    // texel (g = 0) gives -1, so callers must clamp.
    return g * v.v + 1.0f - v.v;
}

inline float rowWarp(const VignetteVars &v, int y)
{
    const float b = ((float)y / (float)v.H - 0.5f) * 2.0f;
    const float t = std::pow(std::fabs(b), v.P);
    return b < 0.0f ? -t : t;
}

void MP_Task_calcPixelStructureVignetteReduced(TaskFuncParams tp)
{
    const VignetteVars &V = MP_VarsOf<VignetteVars>(tp);
    const VignetteVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        // The row coordinate is the same for the whole row, so its pow is taken once here; the
        // full task recomputes it per pixel.
        const float ty = rowWarp(v, y);
        const uint16_t *s = v.src + (size_t)y * v.W * 3;
        uint16_t *d = v.dst + (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x, s += 3, d += 3) {
            const float f = factor(v, x, ty);
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)MP_ParamInt((float)s[c] * f, 0, 65535);
        }
    }
}

void MP_Task_calcPixelStructureVignette(TaskFuncParams tp)
{
    const VignetteVars &V = MP_VarsOf<VignetteVars>(tp);
    const VignetteVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.layerType, v.opacity, [&v](int x, int y, MP_float3 s) {
        const float f = factor(v, x, rowWarp(v, y));
        MP_float3 r{s.x * f, s.y * f, s.z * f};
        // Only a positive v can make the factor negative; for v below 0 it is at least 1.
        if (v.v >= 0.0f)
            r = MP_float3{r.x < 0.0f ? 0.0f : r.x, r.y < 0.0f ? 0.0f : r.y, r.z < 0.0f ? 0.0f : r.z};
        return r;
    });
}

} // namespace

extern "C" int MP_calcPixelStructureVignette(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int,
                                             MP_Params *params)
{
    VignetteVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    TextureView tex;
    // Picks one of slots 240..260; a slider of 0.5 gives int(10.05) = 10, slot 250. The size check
    // matters because factor reads the texels as 8-bit RGB.
    if (!getTexture(slotFromSlider(240, 20, params->p[0][0]), kRGB8, 1, 1, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const size_t bytes = (size_t)sizex * (size_t)sizey * 6;
    // The tasks write into this library buffer and dst is filled only at the end, so the error
    // returns leave dst untouched.
    uint16_t *out = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!out)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_StructureVignette, params);
    V = VignetteVars{};
    MP_SetPicture(V, sizex, sizey, src, out);
    V.tex = tex;
    // Slider 0.5 means no effect; the fallback 0.75 gives v = 1.
    V.v = 4.0f * slider01(params, 1, 0, 0.75f) - 2.0f;
    V.P = 1.0f + slider01(params, 2, 0, 0.0f);
    V.px = MP_clamp(mp_finite_or(params->p[3][0], 0.5f), -8.0f, 9.0f);
    V.py = MP_clamp(mp_finite_or(params->p[3][1], 0.5f), -8.0f, 9.0f);
    MP_SetLayer(V, params, 4);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // Both tasks read this table through factor, so it must be complete before the blocks start.
    MP_RunTableBands(MP_TaskPre1_calcPixelStructureVignette, TaskParams);
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_StructureVignette) ? MP_Task_calcPixelStructureVignette
                                                                        : MP_Task_calcPixelStructureVignetteReduced,
                 TaskParams, sizey, 4);
    std::memcpy(dst, out, bytes);
    return 0;
}
