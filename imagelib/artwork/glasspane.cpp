/*
 * Glass pane: the picture seen through a pane of structured glass. A tiled
 * structure texture (texture slot 2, red and blue as the surface slopes)
 * moves the sampling position of every pixel and shades it by the angle
 * between the surface and a light source.
 */
#include "artwork/mp_artwork.h"
#include "core/mp_core.h"

#include <cmath>
#include <cstddef>
#include <type_traits>

using namespace mpart;

namespace {

constexpr int kStructureSlot = 2;

/* The block starts with the frame: remapKernel points the tasks at the
 * frame, which is then the block itself. */
struct GlassVars {
    RemapFrame fr;
    float W, H;
    float sx, sy; /* texture texels per picture pixel */
    float r, lx, ly, lightNorm;
    const uint16_t *tex;
    int Tw, Th;
};

inline MP_float3 glassEffect(const GlassVars &V, int ix, int iy)
{
    const RemapFrame &Frame = V.fr;
    const float x = (float)ix, y = (float)iy;
    const float tx = x * V.sx - 0.5f * V.W * V.sx;
    const float ty = y * V.sy - 0.5f * V.H * V.sy;
    const MP_float2 n = MP_tex2D16intBilinearSeemlessRB(V.Tw, V.Th, V.tex, tx, ty);
    const float nr = n.x, nb = n.y;
    const float J = -(4.0f * nr - 2.0f), K = -(4.0f * nb - 2.0f);
    const float d = V.lx * J + V.ly * K + 1.0f;
    const float shade = d > 0.0f ? d / std::sqrt((J * J + K * K + 1.0f) * V.lightNorm) - 0.5f : -0.5f;
    const float X = x + V.W * 0.05f * V.r * (nr - 0.5f);
    const float Y = y + V.r * (V.H * 0.05f) * (nb - 0.5f);
    const MP_float3 s = MP_tex2D16intBilinear(Frame.W, Frame.H, Frame.src, X, Y);
    const float gain = V.r * V.r * shade + 1.0f;
    return MP_float3{s.x * gain, s.y * gain, s.z * gain};
}

inline uint16_t store(float v)
{
    if (v < 0.0f)
        return 0;
    if (v > 1.0f)
        return 65535;
    return (uint16_t)(int)(65535.0f * v);
}

static_assert(std::is_standard_layout<GlassVars>::value && offsetof(GlassVars, fr) == 0, "the frame opens the block");

} // namespace

extern "C" {

void MP_Task_calcPixelGlasStruct(TaskFuncParams tp)
{
    const GlassVars &V = MP_VarsOf<GlassVars>(tp);
    effectFullRect(tp.params, V.fr, 0, V.fr.W, tp.y_start, tp.y_end,
                   [&V](int x, int y, MP_float3) { return glassEffect(V, x, y); });
}

void MP_Task_calcPixelGlasStructReduced(TaskFuncParams tp)
{
    const GlassVars &V = MP_VarsOf<GlassVars>(tp);
    const RemapFrame &Frame = V.fr;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t *d = Frame.dst + (size_t)y * Frame.W * 3;
        for (int x = 0; x < Frame.W; ++x, d += 3) {
            const MP_float3 e = glassEffect(V, x, y);
            d[0] = store(e.x);
            d[1] = store(e.y);
            d[2] = store(e.z);
        }
    }
}

int MP_calcPixelGlasStruct(int W, int H, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)
{
    MP_LibGuard guard;
    // The structure texture is read as RGB48; an empty or narrower slot is
    // refused before anything is written.
    const uint16_t *tex = (const uint16_t *)MP_UI_GetTexturePointer(kStructureSlot);
    const int Tw = MP_UI_GetTextureSizeX(kStructureSlot), Th = MP_UI_GetTextureSizeY(kStructureSlot);
    if (!tex || Tw < 1 || Th < 1 || MP_UI_GetTextureItemsize(kStructureSlot) < 6) {
        return MP_ERR_TEXTURE;
    }
    GlassVars V{};
    return remapKernel(
        W, H, src, dst, dstBpp, params, MP_ROW_GEO_GlasStruct, 3, V.fr, MP_Task_calcPixelGlasStruct,
        MP_Task_calcPixelGlasStructReduced,
        [&] {
            V.W = (float)W;
            V.H = (float)H;
            const float s = MP_clamp(par(params, 0, 0, 0.2f), 0.0f, 1.0f) * 2.5f + 0.1f;
            V.sx = (float)Tw * ((1.0f / V.W) * s);
            V.sy = (float)Th * (s * (1.0f / V.H));
            V.r = MP_clamp(par(params, 1, 0), 0.0f, 1.0f);
            V.lx = MP_clamp(par(params, 2, 0, 0.9f), 0.0f, 1.0f) - 0.5f;
            V.ly = MP_clamp(par(params, 2, 1, 0.1f), 0.0f, 1.0f) - 0.5f;
            V.lightNorm = V.ly * V.ly + V.lx * V.lx + 1.0f;
            V.tex = tex;
            V.Tw = Tw;
            V.Th = Th;
        },
        4);
}

} // extern "C"
