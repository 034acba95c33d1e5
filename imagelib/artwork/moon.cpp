/*
 * Moon: a shaded disc textured with the moon surface (texture slot 1) at a
 * chosen place, phase and colour, with a glow around it, drawn into a black
 * moon picture and then added to the photograph.
 *
 * The disc and the glow visit only the square around the centre. In
 * panorama mode columns wrap around the picture; a glow wider than the
 * picture wraps several times (a true modulo), so no column ever falls
 * outside the picture.
 */
#include "artwork/mp_artwork.h"
#include "texture/mp_texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct MoonVars : MP_PictureVars {
    uint16_t *moon; /* W x H x 3, the moon picture */
    float r;        /* disc radius, or glow radius in the glow pass */
    int E;          /* extent of the current pass */
    float lx, ly, lz, l2;
    float colour[3];
    int cx, cy;
    bool panorama;
    int tw, th;
    const unsigned char *tex;
    float gain; /* glow gain G */
    float q;    /* glow phase factor */
    float I;    /* intensity of the final addition */
    int layerType;
    float opacity;
};


/* The picture column of x = cx + k, or -1 when it lies outside and is not
 * wrapped. */
inline int moonColumn(const MoonVars &v, int x)
{
    if (x >= 0 && x < v.W)
        return x;
    if (!v.panorama)
        return -1;
    x %= v.W;
    return x < 0 ? x + v.W : x;
}

/* The lit part of the shading at a dome point (k, i) / radius: -1 when the
 * point lies outside the dome or on its unlit side, else the shade
 * -d / sqrt(|n|^2 |l|^2) x z x 0.99 + 0.01; rho and z go out. */
inline float domeShade(const MoonVars &v, int k, int i, float radius, float &rho, float &z)
{
    rho = std::sqrt((float)i * (float)i + (float)k * (float)k) / radius;
    if (!(rho < 1.0f))
        return -1.0f;
    z = std::sqrt(1.0f - rho);
    const float nx = (float)k / radius, ny = (float)i / radius;
    const float d = v.lx * nx + v.ly * ny + v.lz * z;
    if (!(d < 0.0f))
        return -1.0f;
    const float n2 = nx * nx + ny * ny + z * z;
    return -d / std::sqrt(n2 * v.l2) * z * 0.99f + 0.01f;
}

/* The walk of the disc rows tp.y_start..tp.y_end (row offsets shifted by E)
 * over the moon picture: f(moon pixel, k, i, shade, rho) for every dome point
 * (k, i) that lies on the picture (or wraps onto it) and is lit. */
template <class F>
void forEachLitDomePixel(const MoonVars &V, const TaskFuncParams &tp, F &&f)
{
    const MoonVars &v = V;
    const int E = v.E;
    for (int row = tp.y_start; row < tp.y_end; ++row) {
        const int i = row - E;
        const int y = v.cy + i;
        if (y < 0 || y >= v.H)
            continue;
        uint16_t *mrow = v.moon + (size_t)y * v.W * 3;
        for (int k = -E; k < E; ++k) {
            const int x = moonColumn(v, v.cx + k);
            if (x < 0)
                continue;
            float rho, z;
            const float s = domeShade(v, k, i, v.r, rho, z);
            if (s < 0.0f)
                continue;
            f(mrow + 3 * x, k, i, s, rho);
        }
    }
}

} // namespace

extern "C" {

/* Disc rows: tp.y_start..tp.y_end are row offsets shifted by E. */
void MP_Task_calcPixelMoonBase(TaskFuncParams tp)
{
    const MoonVars &V = MP_VarsOf<MoonVars>(tp);
    const MoonVars &v = V;
    const int E = v.E;
    forEachLitDomePixel(V, tp, [&v, E](uint16_t *px, int k, int i, float s, float) {
        const MP_float3 t = MP_tex2D8intBilinear(v.tw, v.th, v.tex, (float)v.tw * (0.5f + (float)k / (float)(2 * E)),
                                                 (float)v.th * (0.5f + (float)i / (float)(2 * E)));
        const float tc[3] = {t.x, t.y, t.z};
        for (int c = 0; c < 3; ++c) {
            const float m = v.colour[c] * 65535.0f * tc[c] * s;
            px[c] = m >= 65535.0f ? 65535 : (m > 0.0f ? (uint16_t)(int)m : 0);
        }
    });
}

/* Glow rows, added onto the moon picture. */
void MP_Task_calcPixelMoonGlow(TaskFuncParams tp)
{
    const MoonVars &V = MP_VarsOf<MoonVars>(tp);
    const MoonVars &v = V;
    forEachLitDomePixel(V, tp, [&v](uint16_t *px, int, int, float s, float rho) {
        const float K = (1.0f - rho) * v.q * s;
        for (int c = 0; c < 3; ++c) {
            const float add = v.colour[c] * 65535.0f * v.gain * 0.25f * K;
            const int a = add > 0.0f ? (int)std::min(add, 65535.0f) : 0;
            const int m = px[c] + a;
            px[c] = (uint16_t)std::min(m, 65535);
        }
    });
}

void MP_Task_calcPixelMoon(TaskFuncParams tp)
{
    const MoonVars &V = MP_VarsOf<MoonVars>(tp);
    const MoonVars &v = V;
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType,
                                         v.opacity, [&v](int x, int y, MP_float3 s, const uint16_t *) {
                                             const uint16_t *m = v.moon + ((size_t)y * v.W + x) * 3;
                                             const float ms[3] = {m[0] * kInv65535, m[1] * kInv65535, m[2] * kInv65535};
                                             const float ss[3] = {s.x, s.y, s.z};
                                             float o[3];
                                             for (int c = 0; c < 3; ++c)
                                                 o[c] = std::min(1.0f, (ms[c] + ss[c]) * v.I + ss[c] * (1.0f - v.I));
                                             return MP_float3{o[0], o[1], o[2]};
                                         });
}

void MP_Task_calcPixelMoonReduced(TaskFuncParams tp)
{
    const MoonVars &V = MP_VarsOf<MoonVars>(tp);
    const MoonVars &v = V;
    const long long c = (long long)(16384.0f * v.I);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = (size_t)y * v.W * 3;
        for (int j = 0; j < v.W * 3; ++j) {
            const long long S = v.src[row + j], M = v.moon[row + j];
            const long long val = (16384 - c) * S + c * (S + M);
            v.dst[row + j] = val > (1ll << 30) - 1 ? 65535 : (uint16_t)(val >> 14);
        }
    }
}

int MP_calcPixelMoon(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MoonVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    mptexture::TextureView tex;
    if (!mptexture::getTexture(1, mptexture::kRGB8, 1, 1, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    uint16_t *moon = (uint16_t *)MP_UpdateBuffer(mpart::pictureBytes(W, H, 6));
    if (!moon)
        return MP_ERR_MEMORY;
    const int geoRow = 7, layerRow = 6;
    MP_calcPrepareGeometry(W, H, geoRow, params);
    std::memset(moon, 0, (size_t)W * H * 3 * sizeof(uint16_t));

    V = MoonVars{};
    MP_SetPicture(V, W, H, src, dst);
    V.moon = moon;
    V.panorama = MP_UI_GetPanoramaMode() != 0;
    V.tw = tex.w;
    V.th = tex.h;
    V.tex = tex.rgb8();
    const float size = MP_clamp(mp_finite_or(params->p[0][0], 0.2f), 0.0f, 1.0f);
    const float phase = MP_clamp(mp_finite_or(params->p[1][0], 0.5f), 0.0f, 1.0f);
    V.I = MP_clamp(mp_finite_or(params->p[2][0], 0.8f), 0.0f, 1.0f);
    const float u = 2.0f * MP_clamp(mp_finite_or(params->p[3][0], 0.25f), 0.0f, 1.0f);
    const float glow = MP_clamp(mp_finite_or(params->p[4][0], 0.2f), 0.0f, 1.0f);
    // A centre far outside the picture draws nothing but must not overflow.
    V.cx = (int)((float)W * MP_clamp(mp_finite_or(params->p[5][0], 0.5f), -4.0f, 5.0f));
    V.cy = (int)((float)H * MP_clamp(mp_finite_or(params->p[5][1], 0.2f), -4.0f, 5.0f));
    MP_SetLayer(V, params, layerRow);

    const float r = 1.0f + 0.5f * size * (float)std::min(W, H);
    const float a = 2.0f * mpart::kPi * phase;
    V.lx = 2.0f * std::sin(a);
    V.ly = -0.4f * std::sin(a);
    V.lz = 2.0f * std::cos(a);
    V.l2 = V.lx * V.lx + V.ly * V.ly + V.lz * V.lz;
    static const float white[3] = {255.0f, 255.0f, 255.0f}, yellow[3] = {255.0f, 240.0f, 96.0f},
                       red[3] = {255.0f, 96.0f, 32.0f};
    for (int c = 0; c < 3; ++c)
        V.colour[c] =
            (u < 1.0f ? white[c] + (yellow[c] - white[c]) * u : yellow[c] + (red[c] - yellow[c]) * (u - 1.0f)) / 255.0f;
    const float rg = (6.0f * glow + 1.0f) * r;
    V.gain = 3.0f * glow;
    V.q = 1.5f * (1.0f - 2.0f * std::fabs(phase - 0.5f));

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);

    V.r = r;
    V.E = (int)(r + 1.0f);
    MP_RunRowBands(MP_Task_calcPixelMoonBase, TaskParams, 2 * V.E);

    V.r = rg;
    V.E = (int)(rg + 1.0f);
    MP_RunRowBands(MP_Task_calcPixelMoonGlow, TaskParams, 2 * V.E);

    MP_RunBlocks(MP_UseFullTask(params, layerRow) ? MP_Task_calcPixelMoon : MP_Task_calcPixelMoonReduced, TaskParams, H,
                 8);
    return 0;
}

} // extern "C"
