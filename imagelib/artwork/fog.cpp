/*
 * Fog band: a band of textured fog of a chosen colour along a line across
 * the picture, densest on the line, fading with the distance from it and
 * thinner on bright pixels when the structure control is raised. Distances
 * are measured in fractions of the picture's width and height.
 */
#include "artwork/mp_artwork.h"
#include "texture/mp_texture.h"

#include <algorithm>
#include <cmath>

namespace {

// The kernel turns the sliders into one block of variables and runs one of two row tasks over the
// picture. Both tasks get a pixel's fog weight from the same function and mix the fog colour in by
// that weight. One writes the mix directly in 16-bit scale, the other hands it to the layer blend
// as a 0..1 colour. The tasks only read the block, and a pixel's fog depends on its own position
// and source colour, not on its neighbours.
struct FogVars : MP_PictureVars {
    float b, D, Q;
    float x1, y1, x2, y2;
    float colour[3];
    float lumr, lumg, lumb;
    int tw, th;
    const unsigned char *tex;
    int layerType;
    float opacity;
};


/* The fog amount of pixel (x, y) with source colour s (0..1). */
inline float fogAmount(const FogVars &v, int x, int y, MP_float3 s)
{
    const float X = (float)x / (float)v.W, Y = (float)y / (float)v.H;
    const float dx = v.x2 - v.x1, dy = v.y2 - v.y1;
    float q = dx * dx + dy * dy;
    // When both ends coincide, dx and dy are 0 and so is t. The distance is then taken from that
    // single point, and the band becomes a round patch in picture fractions.
    if (!(q > 0.0f))
        q = 0.001f;
    // t is not limited to 0..1, so the band runs on past both ends of the line.
    const float t = ((X - v.x1) * dx + (Y - v.y1) * dy) / q;
    const float ex = X - (v.x1 + t * dx), ey = Y - (v.y1 + t * dy);
    const float e = 2.0f * v.b * std::sqrt(ex * ex + ey * ey);
    // The band ends at distance 1 / (2b). With b = 2 that is 0.25, and halfway there, at 0.125, e
    // = 0.5 gives w = 0.75.
    const float w = e <= 1.0f ? 1.0f - e * e : 0.0f;
    if (w == 0.0f)
        return 0.0f;
    // The coordinates span the texture exactly once over the picture, whatever its size.
    const float tx = MP_tex2D8intBilinearSeemlessG(v.tw, v.th, v.tex, (float)v.tw * X, (float)v.th * Y);
    const float l = v.lumr * s.x + v.lumg * s.y + v.lumb * s.z;
    // With w = 0.75, D = 0.8, l = 0.5 and Q = 0.5 the weight is 0.45 before the texture scales it.
    return w * v.D * (1.0f - l * v.Q) * tx;
}

} // namespace

extern "C" {

void MP_Task_calcPixelTiltFogReduced(TaskFuncParams tp)
{
    const FogVars &V = MP_VarsOf<FogVars>(tp);
    const FogVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = ((size_t)y * v.W + x) * 3;
            const uint16_t *s = v.src + i;
            const float f = fogAmount(v, x, y, mp_pixel01(s));
            for (int c = 0; c < 3; ++c) {
                // Example: s = 20000, colour 0.9 and f = 0.25 give 15000 + 14745, stored as 29745.
                // The next line limits the result before the cast.
                const float o = (float)s[c] * (1.0f - f) + v.colour[c] * 65535.0f * f;
                v.dst[i + c] = o >= 65535.0f ? 65535 : (o > 0.0f ? (uint16_t)(int)o : 0);
            }
        }
}

void MP_Task_calcPixelTiltFog(TaskFuncParams tp)
{
    const FogVars &V = MP_VarsOf<FogVars>(tp);
    const FogVars &v = V;
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType,
                                         v.opacity, [&v](int x, int y, MP_float3 s, const uint16_t *) {
                                             const float f = fogAmount(v, x, y, s);
                                             return MP_float3{s.x * (1.0f - f) + v.colour[0] * f,
                                                              s.y * (1.0f - f) + v.colour[1] * f,
                                                              s.z * (1.0f - f) + v.colour[2] * f};
                                         });
}

int MP_calcPixelTiltFog(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    FogVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    mptexture::TextureView tex;
    // The texture is fetched before dst is touched, so a failure leaves the destination as it was.
    // The view stays in scope until the tasks have run, since V.tex points to its pixels.
    if (!mptexture::getTexture(mptexture::slotFromSlider(520, 7, params->p[0][0]), mptexture::kRGB8, 1, 1, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const int geoRow = MP_ROW_GEO_TiltFog, layerRow = 6;
    MP_calcPrepareGeometry(W, H, geoRow, params);
    V = FogVars{};
    MP_SetPicture(V, W, H, src, dst);
    // Slider 0 gives b = 4, a band reaching 0.125 to each side. Slider 1 gives b = 0, where e is 0
    // everywhere and the fog no longer fades with distance.
    V.b = 4.0f - 4.0f * MP_clamp(mp_finite_or(params->p[1][0], 0.5f), 0.0f, 1.0f);
    V.D = MP_clamp(mp_finite_or(params->p[2][0], 0.8f), 0.0f, 1.0f);
    V.Q = MP_clamp(mp_finite_or(params->p[3][0], 0.5f), 0.0f, 1.0f);
    // Line ends far outside the picture still give finite distances.
    V.x1 = MP_clamp(mp_finite_or(params->p[4][0], 0.1f), -100.0f, 100.0f);
    V.y1 = MP_clamp(mp_finite_or(params->p[4][1], 0.85f), -100.0f, 100.0f);
    V.x2 = MP_clamp(mp_finite_or(params->p[4][2], 0.9f), -100.0f, 100.0f);
    V.y2 = MP_clamp(mp_finite_or(params->p[4][3], 0.85f), -100.0f, 100.0f);
    for (int c = 0; c < 3; ++c)
        V.colour[c] = MP_clamp(mp_finite_or(params->p[5][2 + c], 0.9f), 0.0f, 1.0f);
    V.lumr = mp_finite_or(params->lumr, 0.0f);
    V.lumg = mp_finite_or(params->lumg, 0.0f);
    V.lumb = mp_finite_or(params->lumb, 0.0f);
    V.tw = tex.w;
    V.th = tex.h;
    V.tex = tex.rgb8();
    MP_SetLayer(V, params, layerRow);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunBlocks(MP_UseFullTask(params, layerRow) ? MP_Task_calcPixelTiltFog : MP_Task_calcPixelTiltFogReduced,
                 TaskParams, H, 8);
    return 0;
}

} // extern "C"
