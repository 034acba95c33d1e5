/*
 * Pasted light overlays: a glow, a firework burst or a spot of light taken
 * from an 8-bit texture slot, turned, pasted scaled into an overlay as large
 * as the photo and added onto it. Glow adds a second, blurred pass and
 * firework a second and a third, so the light gets a soft halo.
 *
 * The passes compute into the library's scratch buffer and copy it into the
 * destination at the end, so source and destination may be one buffer.
 */
#include "dispatch/mp_kernel_rows.h"
#include "texture/mp_texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mptexture;

namespace {

constexpr int kCanvas = 1174;      /* the spot canvas, a square */
constexpr int kCanvasInner = 1099; /* the spot texture ends at canvas pixel 1098 */

enum class Light { Glow, Firework, Spot };

struct OverlayVars : MP_PictureVars {
    const uint16_t *overlay;
    Light kind;
    float k;         /* intensity */
    float hue, sat;  /* hue turn (turns) and saturation shift */
    float colour[3]; /* spot colour */
    float lumr, lumg, lumb;
    bool curve; /* glow's luminance mask */
    int layerType;
    float opacity;
    float exponent;
};


inline void progress(float f) { C_AddMessage(category, progressstart + f * progressdelta); }

void MP_TaskPre1_calcPixelStructureGlow(TaskFuncParams tp)
{
    const OverlayVars &V = MP_VarsOf<OverlayVars>(tp);
    const float e = V.exponent;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow((float)i / 65535.0f, e);
    if (V.curve) {
        const float *c = tp.params->p[7];
        MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                            c[7], c[9], c[11]);
    }
}

void MP_TaskPre1_calcPixelStructureSpot(TaskFuncParams tp)
{
    const OverlayVars &V = MP_VarsOf<OverlayVars>(tp);
    const float e = V.exponent;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_itemp_table[i] = (int)(65535.0f * std::pow((float)i / 65535.0f, e));
}

/* The light colour of a glow or firework overlay pixel (0..1), with the hue
 * turn and the saturation shift applied where it is not black. */
inline MP_float3 lightColour(const OverlayVars &v, const uint16_t *o)
{
    MP_float3 c{(float)o[0] * kInv65535, (float)o[1] * kInv65535, (float)o[2] * kInv65535};
    if (o[0] == 0 && o[1] == 0 && o[2] == 0)
        return c;
    return MP_textureRecolour(c, v.hue, v.sat, true);
}

inline MP_float3 lightPixel(const OverlayVars &v, size_t i, MP_float3 s)
{
    const uint16_t *o = v.overlay + i * 3;
    if (v.kind == Light::Spot) {
        return MP_float3{s.x + (float)o[0] * kInv65535 * v.colour[0] * v.k,
                         s.y + (float)o[1] * kInv65535 * v.colour[1] * v.k,
                         s.z + (float)o[2] * kInv65535 * v.colour[2] * v.k};
    }
    const MP_float3 oc = lightColour(v, o);
    float m = 1.0f;
    if (v.curve) {
        const float L = v.lumr * s.x + v.lumg * s.y + v.lumb * s.z;
        m = MP_temp2_table[(unsigned)MP_ParamInt(L * 65535.0f, -(1 << 30), 1 << 30) & 0xFFFFu];
    }
    auto ch = [&](float sc, float occ) {
        const float a = v.k * occ;
        const float P = MP_temp_table[MP_ParamInt(sc * 65535.0f, 0, 65535)];
        return sc * (1.0f - m) + ((1.0f - a) * sc + a * P + a) * m;
    };
    return MP_float3{ch(s.x, oc.x), ch(s.y, oc.y), ch(s.z, oc.z)};
}

inline uint16_t store(float v) { return v > 1.0f ? 65535 : (uint16_t)MP_ParamInt(v * 65535.0f, 0, 65535); }

void MP_Task_calcPixelStructureLightReduced(TaskFuncParams tp)
{
    const OverlayVars &V = MP_VarsOf<OverlayVars>(tp);
    const OverlayVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const MP_float3 r = lightPixel(v, i, mp_pixel01(v.src + i * 3));
            uint16_t *d = v.dst + i * 3;
            d[0] = store(r.x);
            d[1] = store(r.y);
            d[2] = store(r.z);
        }
}

void MP_Task_calcPixelStructureLight(TaskFuncParams tp)
{
    const OverlayVars &V = MP_VarsOf<OverlayVars>(tp);
    const OverlayVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.layerType, v.opacity, [&v](int x, int y, MP_float3 s) {
        const MP_float3 r = lightPixel(v, (size_t)y * v.W + x, s);
        return MP_float3{std::min(r.x, 1.0f), std::min(r.y, 1.0f), std::min(r.z, 1.0f)};
    });
}

/* Pastes the bw x bh picture B into the W x H overlay, scaled so that it
 * spans 2 hx x 2 hy pixels around (W px, H py). With an offset map (firework)
 * each pixel samples B at its own small random offset. */
void paste(uint16_t *overlay, int W, int H, const uint16_t *B, int bw, int bh, float hx, float hy, float px, float py,
           const uint16_t *offsets)
{
    const float cx = (float)W * px, cy = (float)H * py;
    const int x0 = MP_ParamInt(cx - hx, -(1 << 29), 1 << 29), x1 = MP_ParamInt(cx + hx, -(1 << 29), 1 << 29);
    const int y0 = MP_ParamInt(cy - hy, -(1 << 29), 1 << 29), y1 = MP_ParamInt(cy + hy, -(1 << 29), 1 << 29);
    const int xa = std::clamp(x0, 0, W), xb = std::clamp(x1, 0, W);
    const int ya = std::clamp(y0, 0, H), yb = std::clamp(y1, 0, H);
    for (int y = ya; y < yb; ++y) {
        const float ty = (float)(y - y0) / (float)(y1 - y0) * (float)bh;
        if (!(ty > 0.0f && ty < (float)(bh - 1)))
            continue;
        for (int x = xa; x < xb; ++x) {
            float tx = (float)(x - x0) * (float)bw / (float)(x1 - x0);
            if (!(tx > 0.0f && tx < (float)(bw - 1)))
                continue;
            float sy = ty;
            if (offsets) {
                int o0, o1, o2;
                MP_tex2D16intBilinearToInt(bw, bh, offsets, &o0, &o1, &o2, tx, ty);
                tx += (float)o0 / 32767.0f * 10.0f - 5.0f;
                sy += (float)o1 / 32767.0f * 10.0f - 5.0f;
                if (!(tx > 0.0f && tx < (float)(bw - 1) && sy > 0.0f && sy < (float)(bh - 1)))
                    continue;
            }
            uint16_t *o = overlay + ((size_t)y * W + x) * 3;
            MP_tex2D16intBilinearToUShort(bw, bh, B, &o[0], &o[1], &o[2], tx, sy);
        }
    }
}

/* The firework's offset map: the "Zufall" steps of the seed, then four draws
 * a texel (two magnitudes, two signs). */
void fillOffsets(uint16_t *map, size_t texels, int r)
{
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < r; ++i) {
        const int a = MP_rand();
        const int b = MP_rand();
        MP_UI_SetRandomSeed((b & 0xffff) * 32768 + (a & 0xffff));
    }
    for (size_t i = 0; i < texels; ++i)
        for (int c = 0; c < 2; ++c) {
            int m = (MP_rand() & 0x3fff) * r / 1000;
            if (MP_rand() & 1)
                m = -m;
            map[i * 3 + c] = (uint16_t)(16384 + m);
        }
}

void setupVars(OverlayVars &V, int W, int H, uint16_t *src, uint16_t *dst, uint16_t *overlay, MP_Params *params,
               Light kind, int blendRow)
{
    V = OverlayVars{};
    MP_SetPicture(V, W, H, src, dst);
    V.overlay = overlay;
    V.kind = kind;
    V.lumr = mp_finite_or(params->lumr, 0.0f);
    V.lumg = mp_finite_or(params->lumg, 0.0f);
    V.lumb = mp_finite_or(params->lumb, 0.0f);
    MP_SetLayer(V, params, blendRow);
}

/* Glow and firework. */
int glowOrFirework(OverlayVars &V, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, bool firework)
{
    const int geoRow = 9, blendRow = 8;
    const int posRow = firework ? 7 : 6;
    TextureView tex;
    const int slot = firework ? slotFromSlider(720, 17, params->p[0][0]) : slotFromSlider(600, 11, params->p[0][0]);
    if (!getTexture(slot, kRGB8, 2, 2, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const size_t px = (size_t)W * (size_t)H;
    const size_t tn = (size_t)tex.w * (size_t)tex.h;
    uint16_t *result = (uint16_t *)MP_UpdateBuffer(px * 6);
    uint16_t *overlay = result ? (uint16_t *)std::calloc(px * 3, sizeof(uint16_t)) : nullptr;
    uint16_t *expanded = (uint16_t *)std::malloc(tn * 6);
    uint16_t *offsets = firework ? (uint16_t *)std::calloc(tn * 3, sizeof(uint16_t)) : nullptr;
    if (!result || !overlay || !expanded || (firework && !offsets)) {
        std::free(overlay);
        std::free(expanded);
        std::free(offsets);
        return MP_ERR_MEMORY;
    }
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[geoRow], sizeof geometry);

    for (size_t i = 0; i < tn * 3; ++i)
        expanded[i] = (uint16_t)(tex.rgb8()[i] * 256);
    if (MP_UI_RotateBuffer(tex.w, tex.h, expanded, expanded, 0, 1.0f - slider01(params, 2, 0, 0.5f), 0.5f, 0.0f, 0.5f,
                           0.5f) < 0) {
        std::free(overlay);
        std::free(expanded);
        std::free(offsets);
        return MP_ERR_STEP;
    }

    setupVars(V, W, H, src, result, overlay, params, firework ? Light::Firework : Light::Glow, blendRow);
    V.k = firework ? 1.9f * slider01(params, 3, 0, 0.5f) : slider01(params, 3, 0, 0.75f);
    V.hue = slider01(params, 4, 0, 0.5f) - 0.5f;
    V.sat = 2.0f * slider01(params, 5, 0, 0.5f) - 1.0f;
    V.curve = !firework;
    V.exponent = 1.0f + 1.2f * V.k;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // After the turn: the turn keeps its sine values in the same table.
    MP_RunTableBands(MP_TaskPre1_calcPixelStructureGlow, TaskParams);

    if (firework)
        fillOffsets(offsets, tn, MP_ParamInt(slider01(params, 6, 0, 0.5f) * 1000.0f, 0, 1000));
    const float F =
        (float)std::max(W, H) *
        (firework ? 0.01f + 0.29f * slider01(params, 1, 0, 0.5f) : 0.01f + 1.99f * slider01(params, 1, 0, 0.5f)) /
        (float)tex.w;
    paste(overlay, W, H, expanded, tex.w, tex.h, 0.5f * (float)tex.w * F, 0.5f * (float)tex.h * F,
          MP_clamp(mp_finite_or(params->p[posRow][0], 0.5f), -8.0f, 9.0f),
          MP_clamp(mp_finite_or(params->p[posRow][1], 0.5f), -8.0f, 9.0f), offsets);
    progress(0.25f);

    const int passes = firework ? 3 : 2;
    const int minSide = std::min(W, H);
    for (int pass = 0; pass < passes; ++pass) {
        std::memcpy(params->p[geoRow], geometry, sizeof geometry);
        MP_calcPrepareGeometry(W, H, geoRow, params);
        V.src = pass == 0 ? src : result;
        if (pass > 0)
            V.layerType = 0;
        // The operator's own layer type decides the task in every pass.
        MP_RunBlocks(MP_UseFullTask(params, blendRow) ? MP_Task_calcPixelStructureLight
                                                      : MP_Task_calcPixelStructureLightReduced,
                     TaskParams, H, 0);
        if (pass == passes - 1)
            break;
        if (!firework)
            progress(0.5f);
        const float blur = !firework ? 0.48f : (pass == 0 ? 0.02f : 0.06f);
        if (MP_MT_BlurUnsignedShort3BufferKernelSize((int)((float)minSide * blur), 4, W, H, overlay, overlay, 6, 6) <
            0) {
            std::free(overlay);
            std::free(expanded);
            std::free(offsets);
            return MP_ERR_STEP;
        }
        progress(!firework || pass != 0 ? 0.75f : 0.5f);
    }
    progress(1.0f);
    std::memcpy(dst, result, px * 6);
    std::free(overlay);
    std::free(expanded);
    std::free(offsets);
    return 0;
}

} // namespace

extern "C" MP_float3 MP_textureRecolour(MP_float3 t, float h, float s, bool keepBright)
{
    const float t0 = t.x, t1 = t.y, t2 = t.z;
    const float mx = std::max(t0, std::max(t1, t2)), mn = std::min(t0, std::min(t1, t2));
    float d = mx - mn;
    if (d <= 0.0f)
        d = 0.001f;
    float H = 0.0f, S = 0.0f, Vv = 0.0f;
    if (mx != 0.0f) {
        S = d / mx;
        if (t0 == mx)
            H = (t1 - t2) / d;
        else if (t1 == mx)
            H = (t2 - t0) / d + 2.0f;
        else
            H = (t0 - t1) / d + 4.0f;
        H *= 60.0f;
        if (H < 0.0f)
            H += 360.0f;
        Vv = MP_clamp(mx, 0.0f, 1.0f);
    }
    S = MP_clamp(S + s, 0.001f, 1.0f);
    H += 360.0f * h;
    if (H < 0.0f)
        H += 360.0f;
    if (H >= 360.0f)
        H -= 360.0f;
    MP_float3 r = t;
    if (std::isfinite(H)) {
        const float hh = H / 60.0f;
        const int i = (int)std::floor(hh);
        const float f = hh - (float)i;
        const float p = Vv * (1.0f - S), q = Vv * (1.0f - S * f), u = Vv * (1.0f - S * (1.0f - f));
        switch (i) {
        case 0: r = MP_float3{Vv, u, p}; break;
        case 1: r = MP_float3{q, Vv, p}; break;
        case 2: r = MP_float3{p, Vv, u}; break;
        case 3: r = MP_float3{p, q, Vv}; break;
        case 4: r = MP_float3{u, p, Vv}; break;
        case 5: r = MP_float3{Vv, p, q}; break;
        default: break;
        }
    }
    if (keepBright && s > 0.0f) {
        const float z = (t0 + t1 + t2) * 0.33333f;
        r = MP_float3{r.x * (1.0f - z) + t0 * z, r.y * (1.0f - z) + t1 * z, r.z * (1.0f - z) + t2 * z};
    }
    return r;
}

extern "C" int MP_calcPixelStructureGlow(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int,
                                         MP_Params *params)
{
    OverlayVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    return glowOrFirework(V, sizex, sizey, src, dst, params, false);
}

extern "C" int MP_calcPixelStructureFirework(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int,
                                             MP_Params *params)
{
    OverlayVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    return glowOrFirework(V, sizex, sizey, src, dst, params, true);
}

extern "C" int MP_calcPixelStructureSpot(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int,
                                         MP_Params *params)
{
    OverlayVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    TextureView tex;
    // The texture is placed with its last texel at canvas pixel 1098; a larger
    // one would start before the canvas, so it is refused.
    if (!getTexture(slotFromSlider(760, 7, params->p[0][0]), kRGB8, 1, 1, kCanvasInner, kCanvasInner, &tex))
        return MP_ERR_TEXTURE;
    const size_t px = (size_t)sizex * (size_t)sizey;
    uint16_t *result = (uint16_t *)MP_UpdateBuffer(px * 6);
    uint16_t *overlay = result ? (uint16_t *)std::calloc(px * 3, sizeof(uint16_t)) : nullptr;
    uint16_t *canvas = (uint16_t *)std::calloc((size_t)kCanvas * kCanvas * 3, sizeof(uint16_t));
    if (!result || !overlay || !canvas) {
        std::free(overlay);
        std::free(canvas);
        return MP_ERR_MEMORY;
    }
    setupVars(V, sizex, sizey, src, result, overlay, params, Light::Spot, 7);
    V.exponent = 1.0f + 2.0f * slider01(params, 4, 0, 0.1f);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelStructureSpot, TaskParams);

    const int ox = kCanvasInner - tex.w, oy = kCanvasInner - tex.h;
    for (int y = 0; y < tex.h; ++y)
        for (int x = 0; x < tex.w; ++x)
            for (int c = 0; c < 3; ++c)
                canvas[((size_t)(oy + y) * kCanvas + (ox + x)) * 3 + c] =
                    (uint16_t)MP_itemp_table[tex.rgb8()[((size_t)y * tex.w + x) * 3 + c] * 256];
    if (MP_UI_RotateBuffer(kCanvas, kCanvas, canvas, canvas, 0, 1.0f - (slider01(params, 2, 0, 0.5f) + 0.125f), 0.5f,
                           0.0f, 0.5f, 0.5f) < 0) {
        std::free(overlay);
        std::free(canvas);
        return MP_ERR_STEP;
    }
    const float F = (float)std::max(sizex, sizey) * (0.01f + 2.99f * slider01(params, 1, 0, 0.5f)) / (float)kCanvas;
    paste(overlay, sizex, sizey, canvas, kCanvas, kCanvas, 587.0f * F, 587.0f * F,
          MP_clamp(mp_finite_or(params->p[5][0], 0.5f), -8.0f, 9.0f),
          MP_clamp(mp_finite_or(params->p[5][1], 0.25f), -8.0f, 9.0f), nullptr);
    progress(0.4f);

    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_StructureSpot, params);
    V.k = slider01(params, 3, 0, 0.5f);
    for (int c = 0; c < 3; ++c)
        V.colour[c] = slider01(params, 6, 2 + c, 1.0f);
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_StructureSpot) ? MP_Task_calcPixelStructureLight
                                                                    : MP_Task_calcPixelStructureLightReduced,
                 TaskParams, sizey, 0);
    progress(0.9f);
    std::memcpy(dst, result, px * 6);
    progress(1.0f);
    std::free(overlay);
    std::free(canvas);
    return 0;
}
