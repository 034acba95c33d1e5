/*
 * Vignette and centre light: exposure by the distance of each pixel from a
 * chosen centre, measured on an ellipse that follows a circle (aspect 0) or
 * the picture's own format (aspect 1).
 *
 * The vignette multiplies each channel by a cosine-power falloff of the
 * angle from the centre, darkening or brightening the rim, with an optional
 * tint; the centre light raises each channel to a per-pixel exponent.
 */
#include "MP_calc.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>

using namespace mptone;

namespace {

/* The falloff never reaches 0: brightening divides by it, and a channel at 0
 * times an infinite factor would give NaN. */
constexpr float kFalloffFloor = 1e-20f;

struct VignetteVars : MP_PictureVars {
    float c, n, D, amount;
    float ax, ay; /* aspect factors of x and y */
    float px, py;
    float tint[3];
    bool tinted;
    float lumr, lumg, lumb;
    /* centre light */
    float u, v;
    Blend blend;
};


void MP_TaskPre1_calcPixelVignette(TaskFuncParams tp)
{
    const VignetteVars &V = MP_VarsOf<VignetteVars>(tp);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i / 65535.0f, V.n);
}

inline float rowTerm(const VignetteVars &v, int y) { return ((float)y / (float)v.H - v.py) * v.ay; }
inline float colTerm(const VignetteVars &v, int x) { return ((float)x / (float)v.W - v.px) * v.ax; }

/* The vignette of one pixel; channels in any unit, L their luminance. */
inline void vignettePixel(const VignetteVars &v, float xq, float yq, float ch[3])
{
    const float rho = std::sqrt(xq * xq + yq * yq + v.D * v.D);
    const int i = rho > 0.0f ? idx(v.D / rho * 65535.0f) : 0;
    float F = MP_temp_table[i];
    if (!(F > kFalloffFloor))
        F = kFalloffFloor;
    const float t = MP_clamp((F - 0.25f) * 2.0f, 0.0f, 1.0f);
    const float q = v.c > 0.0f ? 1.0f / F : F;
    float T[3] = {ch[0], ch[1], ch[2]};
    if (v.tinted) {
        const float L = v.lumr * ch[0] + v.lumg * ch[1] + v.lumb * ch[2];
        for (int k = 0; k < 3; ++k)
            T[k] = ch[k] * t + (1.0f - t) * L * v.tint[k];
    }
    for (int k = 0; k < 3; ++k)
        ch[k] = ch[k] * (1.0f - v.amount) + T[k] * v.amount * q;
}

/* A reduced task's rows: f(xq, yq, source pixel, destination pixel) with
 * the column and row terms of every pixel (the row term once a row). */
template <class F>
void termRows(const TaskFuncParams &tp, const VignetteVars &v, F &&f)
{
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const float yq = rowTerm(v, y);
        const uint16_t *s = v.src + (size_t)y * v.W * 3;
        uint16_t *d = v.dst + (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x, s += 3, d += 3)
            f(colTerm(v, x), yq, s, d);
    }
}

void MP_Task_calcPixelVignetteReduced(TaskFuncParams tp)
{
    const VignetteVars &V = MP_VarsOf<VignetteVars>(tp);
    const VignetteVars &v = V;
    termRows(tp, v, [&v](float xq, float yq, const uint16_t *s, uint16_t *d) {
        float ch[3] = {(float)std::max<int>(1, s[0]), (float)std::max<int>(1, s[1]), (float)std::max<int>(1, s[2])};
        vignettePixel(v, xq, yq, ch);
        d[0] = mp_store16(ch[0]);
        d[1] = mp_store16(ch[1]);
        d[2] = mp_store16(ch[2]);
    });
}

void MP_Task_calcPixelVignette(TaskFuncParams tp)
{
    const VignetteVars &V = MP_VarsOf<VignetteVars>(tp);
    const VignetteVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, [&v](int x, int y, MP_float3 c) {
        float ch[3] = {c.x, c.y, c.z};
        vignettePixel(v, colTerm(v, x), rowTerm(v, y), ch);
        return MP_float3{ch[0], ch[1], ch[2]};
    });
}

inline float centreExponent(const VignetteVars &v, float xq, float yq)
{
    const float rho = std::sqrt(xq * xq + yq * yq);
    const float F = 1.0f - (2.0f * rho - 0.5f);
    if (F > 0.5f)
        return 1.0f - MP_clamp(F - 0.5f, 0.0f, 1.0f) * v.u;
    const float w = 1.0f + MP_clamp(1.0f - (F + 0.5f), 0.0f, 1.0f) * v.v;
    return w * w * w;
}

void MP_Task_calcPixelCenterLightReduced(TaskFuncParams tp)
{
    const VignetteVars &V = MP_VarsOf<VignetteVars>(tp);
    const VignetteVars &v = V;
    termRows(tp, v, [&v](float xq, float yq, const uint16_t *s, uint16_t *d) {
        const float ex = centreExponent(v, xq, yq);
        const MP_float3 c = mp_pixel01(s);
        mp_put01(d, MP_float3{powf(c.x, ex), powf(c.y, ex), powf(c.z, ex)});
    });
}

void MP_Task_calcPixelCenterLight(TaskFuncParams tp)
{
    const VignetteVars &V = MP_VarsOf<VignetteVars>(tp);
    const VignetteVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, [&v](int x, int y, MP_float3 c) {
        const float ex = centreExponent(v, colTerm(v, x), rowTerm(v, y));
        return MP_float3{powf(c.x, ex), powf(c.y, ex), powf(c.z, ex)};
    });
}

/* Size, centre and aspect shared by both kernels. */
void setupShape(VignetteVars &V, int sizex, int sizey, uint16_t *src, uint16_t *dst, MP_Params *params, int aspectRow,
                int posRow)
{
    MP_SetPicture(V, sizex, sizey, src, dst);
    const float a = slider(params, aspectRow, 0, 0.5f);
    const float M = (float)std::max(1, std::min(sizex, sizey));
    V.ax = a + (1.0f - a) * (float)sizex / M;
    V.ay = a + (1.0f - a) * (float)sizey / M;
    V.px = slider(params, posRow, 0, 0.5f);
    V.py = slider(params, posRow, 1, 0.5f);
    V.lumr = mp_finite_or(params->lumr, 0.0f);
    V.lumg = mp_finite_or(params->lumg, 0.0f);
    V.lumb = mp_finite_or(params->lumb, 0.0f);
}

} // namespace

extern "C" int MP_calcPixelVignette(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    VignetteVars V{};
    MP_LibGuard lock;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_Vignette, params);
    setupShape(V, sizex, sizey, src, dst, params, 2, 3);
    V.c = (slider(params, 0, 0, 0.5f) - 0.5f) * 3.9f;
    const float sharp = slider(params, 1, 0, 0.1f);
    V.n = 3.0f * (1.0f + 5.0f * sharp) * (1.0f + 5.0f * sharp);
    V.D = std::max(0.05f, 2.0f - std::fabs(V.c));
    V.amount = std::sqrt(std::fabs(2.0f * V.c));
    for (int k = 0; k < 3; ++k)
        V.tint[k] = slider(params, 4, 2 + k, 1.0f);
    V.tinted = V.tint[0] != V.tint[1] || V.tint[1] != V.tint[2];
    V.blend = readBlend(params, MP_ROW_LAYER_Vignette);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelVignette, TaskParams);
    MP_RunBlocks(useFull(params, V.blend) ? MP_Task_calcPixelVignette : MP_Task_calcPixelVignetteReduced, TaskParams,
                 sizey, 4);
    return 0;
}

extern "C" int MP_calcPixelCenterLight(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    VignetteVars V{};
    MP_LibGuard lock;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_CenterLight, params);
    setupShape(V, sizex, sizey, src, dst, params, 2, 3);
    V.u = 2.0f * slider(params, 0, 0, 0.5f) - 1.0f;
    V.v = (1.0f - slider(params, 1, 0, 0.5f)) * 2.0f - 1.0f;
    V.blend = readBlend(params, MP_ROW_LAYER_CenterLight);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunBlocks(useFull(params, V.blend) ? MP_Task_calcPixelCenterLight : MP_Task_calcPixelCenterLightReduced,
                 TaskParams, sizey, 4);
    return 0;
}
