/*
 * Graphic colour effects: posterisation of the luminance, the psychedelic
 * hue turn, the pop-art tiles and the colour solarisation.
 *
 * Posterize and ColorSolarize read only the pixel they write and work
 * straight into the destination. Psycho and Popart compute into the scratch
 * picture and copy it into the destination at the end (Popart reads pixels
 * far from the one it writes), so source and destination may be one picture
 * for all four.
 *
 * Slider values come from preset and project files: they are taken as
 * finite positions in 0..1, so no step of the tone-step table is 0 and no
 * hue loop runs long.
 */
#include "artwork/mp_artwork.h"
#include "artwork/mp_paintframe.h"
#include "colour/mp_colour.h"
#include "MP_calc.h"
#include "core/mp_splines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using mpart::RemapFrame;

/* Layer and geometry rows of the four kernels. */
constexpr int kPosterizeLayer = 1, kPosterizeGeo = 2;
constexpr int kPsychoMask = 3, kPsychoLayer = 4, kPsychoGeo = 5;
constexpr int kPopartLayer = 5, kPopartGeo = 6;
constexpr int kSolarizeLayer = 1, kSolarizeGeo = 2;

struct Hsv {
    float h, s, v;
};

/* Hue (degrees, 0..360), saturation and value of a 0..1 colour; the chroma
 * is at least 0.001 and a black colour gives zeros. */
inline Hsv toHsv(float r, float g, float b)
{
    const float v = std::max(r, std::max(g, b));
    if (v == 0.0f)
        return Hsv{0.0f, 0.0f, 0.0f};
    float d = v - std::min(r, std::min(g, b));
    if (!(d > 0.0f))
        d = 0.001f;
    float h;
    if (r == v)
        h = 60.0f * ((g - b) / d);
    else if (g == v)
        h = 60.0f * ((b - r) / d + 2.0f);
    else
        h = 60.0f * ((r - g) / d + 4.0f);
    if (h < 0.0f)
        h += 360.0f;
    return Hsv{h, d / v, std::min(1.0f, std::max(0.0f, v))};
}

/* Back to RGB through the colour family's conversion; a sector outside 0..5
 * (a hue rounded up to 360) keeps `keep`. */
using mpcolour::fromHSV;

/* A hue brought into [0, 360) by whole turns. The hues here stay within a
 * few turns; anything else (absurd luminance weights) is reduced at once. */
inline float wrapHue(float h)
{
    if (!std::isfinite(h))
        return 0.0f;
    if (h < -7200.0f || h > 7200.0f)
        h = std::fmod(h, 360.0f);
    while (h < 0.0f)
        h += 360.0f;
    while (h >= 360.0f)
        h -= 360.0f;
    return h;
}

inline float clampSat(float s) { return std::min(1.0f, std::max(0.001f, s)); }

inline float lum01(const MP_Params *p, float r, float g, float b) { return p->lumr * r + p->lumg * g + p->lumb * b; }

/* ---- the tone-step table shared by Posterize and Popart ---- */

struct StepVars {
    float steps;
};

void fillStepTable(const TaskFuncParams &tp)
{
    const float sigma = MP_VarsOf<StepVars>(tp).steps;
    const int lo = mppaint::clampRange(tp.y_start, 65536), hi = mppaint::clampRange(tp.y_end, 65536);
    for (int i = lo; i < hi; ++i) {
        if (i == 0) {
            MP_temp_table[0] = 0.0f;
            continue;
        }
        const float e = (float)i * kInv65535;
        MP_temp_table[i] = (e - std::fmod(e, sigma)) / e * 0.99f + 0.005f;
    }
}

/* ---- Posterize ---- */

struct PosterizeVars : MP_PictureVars {
    int layerType;
    float layerOpacity;
    mppaint::LumWeights lw;
};

/* ---- Psycho ---- */

struct PsychoVars {
    RemapFrame fr;
    float turn;   /* common hue turn, degrees */
    float dsat;   /* saturation shift */
    float spread; /* hue spread over the luminance */
};

inline MP_float3 psychoEffect(const PsychoVars &Psy, const MP_Params *p, MP_float3 c)
{
    const float L = lum01(p, c.x, c.y, c.z);
    const Hsv hsv = toHsv(c.x, c.y, c.z);
    const float h = wrapHue((L - 0.5f) * Psy.spread * 360.0f + Psy.turn + hsv.h);
    const MP_float3 t = fromHSV(h, clampSat(hsv.s + Psy.dsat), hsv.v, c);
    const float m = MP_temp2_table[(unsigned)mpart::truncInt(L * 65535.0f) & 0xFFFFu];
    const float im = 1.0f - m;
    return MP_float3{c.x * im + t.x * m, c.y * im + t.y * m, c.z * im + t.z * m};
}

/* ---- Popart ---- */

struct PopartVars {
    RemapFrame fr;
    int n;
    float turn; /* fraction of a full turn */
    float dsat;
    float distance;
};

inline MP_float3 popartEffect(const PopartVars &Pop, const MP_Params *p, int x, int y)
{
    const RemapFrame &fr = Pop.fr;
    const int n = Pop.n;
    const long long X0 = (long long)x * n, Y0 = (long long)y * n;
    int tx = 0, ty = 0;
    for (int k = 1; k <= 9; ++k) {
        tx += (long long)k * fr.W <= X0;
        ty += (long long)k * fr.H <= Y0;
    }
    const int t = tx + n * ty;
    long long X = X0, Y = Y0;
    while (X > fr.W)
        X -= fr.W;
    while (Y > fr.H)
        Y -= fr.H;
    // The positions are whole numbers, so the wrapped bilinear sample there
    // is the pixel itself (column W wraps to 0, row H to 0).
    if (X == fr.W)
        X = 0;
    if (Y == fr.H)
        Y = 0;
    const MP_float3 s = mp_pixel01(fr.src + ((size_t)Y * (size_t)fr.W + (size_t)X) * 3);
    const Hsv hsv = toHsv(s.x, s.y, s.z);
    const float h =
        wrapHue((Pop.distance * 0.8f * (float)t / (float)(n * n) - 0.4f) * 360.0f + 360.0f * Pop.turn + hsv.h);
    const MP_float3 c = fromHSV(h, clampSat(hsv.s + Pop.dsat), hsv.v, s);
    const float g = MP_temp_table[(unsigned)mpart::truncInt(65535.0f * lum01(p, s.x, s.y, s.z)) & 0xFFFFu];
    return MP_float3{std::min(1.0f, c.x * g), std::min(1.0f, c.y * g), std::min(1.0f, c.z * g)};
}

/* ---- ColorSolarize ---- */

struct SolarizeVars {
    RemapFrame fr;
    float kappa;
};

inline MP_float3 solarizeEffect(const SolarizeVars &Sol, const MP_Params *p, MP_float3 c)
{
    const float L = lum01(p, c.x, c.y, c.z);
    float v = Sol.kappa * L;
    if (v >= 2.0f)
        v -= 2.0f;
    if (v >= 2.0f)
        v -= 2.0f;
    if (!(v > 0.0f && L > 0.0f))
        return c;
    const float a = 1.0f / std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + 0.001f);
    const float tau = v > 1.0f ? 2.0f - v : v;
    const float top = std::max(c.x * a, std::max(c.y * a, c.z * a));
    if (!(top > 0.0f))
        return c;
    const float k = tau / top;
    return MP_float3{c.x * a * k, c.y * a * k, c.z * a * k};
}

/* The kernel's sliders and the common set-up; false when nothing is to do. */
inline bool validCall(int W, int H, const uint16_t *src, const uint16_t *dst, const MP_Params *params)
{
    return W > 0 && H > 0 && src && dst && params;
}

inline float slider(const MP_Params *p, int row, float fallback) { return mppaint::slider(p, row, 0, fallback); }

/* The scratch picture a kernel computes into, with the geometry of row
 * geoRow prepared; null without memory. */
uint16_t *workPicture(int W, int H, MP_Params *params, int geoRow)
{
    uint16_t *work = (uint16_t *)MP_UpdateBuffer(mpart::pictureBytes(W, H, 6));
    if (work)
        MP_calcPrepareGeometry(W, H, geoRow, params);
    return work;
}

/* The frame of a pass from src into dst with the layer blend of layerRow. */
RemapFrame layerFrame(int W, int H, const uint16_t *src, uint16_t *dst, const MP_Params *params, int layerRow)
{
    return RemapFrame{W, H, src, dst, MP_LayerType(params, layerRow), MP_LayerOpacity(params, layerRow)};
}

/* The main pass over row blocks, full when the layer row blends. */
void mainPass(TaskFuncParams &tp, int H, int layerRow, MP_TaskFunc full, MP_TaskFunc reduced)
{
    MP_RunBlocks(mpart::useFullTask(tp.params, layerRow) ? full : reduced, tp, H, 8);
}

/* The two tasks of an effect of the pixel's colour alone, on the frame of
 * the run's block: the reduced one writes the effect, the full one blends it
 * by the frame's layer. */
template <class Vars, MP_float3 (*Effect)(const Vars &, const MP_Params *, MP_float3)>
void colourEffectReduced(const TaskFuncParams &tp)
{
    const Vars &v = MP_VarsOf<Vars>(tp);
    const RemapFrame &fr = v.fr;
    const MP_Params *p = tp.params;
    MP_ReducedTaskRows(tp, fr.src, fr.dst, fr.W,
                       [p, &v](const uint16_t *s, uint16_t *d) { mp_put01(d, Effect(v, p, mp_pixel01(s))); });
}

template <class Vars, MP_float3 (*Effect)(const Vars &, const MP_Params *, MP_float3)>
void colourEffectFull(const TaskFuncParams &tp)
{
    const Vars &v = MP_VarsOf<Vars>(tp);
    const RemapFrame &fr = v.fr;
    const MP_Params *p = tp.params;
    mpart::effectFullRect(p, fr, 0, fr.W, tp.y_start, tp.y_end,
                          [p, &v](int, int, MP_float3 s) { return Effect(v, p, s); });
}

} // namespace

extern "C" {

/* ---- Posterize ---- */

void MP_TaskPre1_calcPixelPosterize(TaskFuncParams tp) { fillStepTable(tp); }

void MP_Task_calcPixelPosterizeReduced(TaskFuncParams tp)
{
    const PosterizeVars &v = MP_VarsOf<PosterizeVars>(tp);
    MP_ReducedTaskRows(tp, v.src, v.dst, v.W, [&v](const uint16_t *s, uint16_t *d) {
        const float k = MP_temp_table[v.lw.of(s)];
        for (int c = 0; c < 3; ++c) {
            const float x = (float)s[c] * k;
            d[c] = x > 65535.0f ? (uint16_t)65535 : (uint16_t)(int)x;
        }
    });
}

void MP_Task_calcPixelPosterize(TaskFuncParams tp)
{
    const PosterizeVars &v = MP_VarsOf<PosterizeVars>(tp);
    MP_FullTaskRect<MP_Outside::RoundTrip>(tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType,
                                           v.layerOpacity, [&v](int, int, MP_float3, const uint16_t *s) {
                                               const float k = MP_temp_table[v.lw.of(s)];
                                               return MP_float3{std::min(1.0f, (float)s[0] * k * kInv65535),
                                                                std::min(1.0f, (float)s[1] * k * kInv65535),
                                                                std::min(1.0f, (float)s[2] * k * kInv65535)};
                                           });
}

int MP_calcPixelPosterize(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MP_LibGuard guard;
    if (!validCall(W, H, src, dst, params))
        return 0;
    MP_calcPrepareGeometry(W, H, kPosterizeGeo, params);
    StepVars Step{};
    Step.steps = (-0.3f * slider(params, 0, 0.48f) + 0.3f) * 0.99f + 0.005f;
    TaskFuncParams tp = MP_TaskOf(params, &Step);
    MP_RunTableBands(MP_TaskPre1_calcPixelPosterize, tp);
    PosterizeVars Post{{W, H, src, dst},
                       MP_LayerType(params, kPosterizeLayer),
                       MP_LayerOpacity(params, kPosterizeLayer),
                       mppaint::LumWeights(params)};
    tp.vars = &Post;
    MP_RunBlocks(mpart::useFullTask(params, kPosterizeLayer) ? MP_Task_calcPixelPosterize
                                                             : MP_Task_calcPixelPosterizeReduced,
                 tp, H, 4);
    return 0;
}

/* ---- Psycho ---- */

void MP_TaskPre1_calcPixelPsycho(TaskFuncParams tp)
{
    const int lo = mppaint::clampRange(tp.y_start, 65536), hi = mppaint::clampRange(tp.y_end, 65536);
    const float *k = tp.params->p[kPsychoMask];
    if (hi > lo)
        mp_knot_table(lo, hi, MP_temp2_table, k);
}

void MP_Task_calcPixelPsychoReduced(TaskFuncParams tp) { colourEffectReduced<PsychoVars, psychoEffect>(tp); }

void MP_Task_calcPixelPsycho(TaskFuncParams tp) { colourEffectFull<PsychoVars, psychoEffect>(tp); }

int MP_calcPixelPsycho(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MP_LibGuard guard;
    if (!validCall(W, H, src, dst, params))
        return 0;
    uint16_t *work = workPicture(W, H, params, kPsychoGeo);
    if (!work)
        return MP_ERR_MEMORY;
    PsychoVars Psy{};
    TaskFuncParams tp = MP_TaskOf(params, &Psy);
    MP_RunTableBands(MP_TaskPre1_calcPixelPsycho, tp);
    Psy.fr = layerFrame(W, H, src, work, params, kPsychoLayer);
    Psy.turn = 360.0f * (slider(params, 0, 0.5f) - 0.5f);
    Psy.dsat = slider(params, 1, 0.5f) * 2.0f - 1.0f;
    Psy.spread = slider(params, 2, 0.25f) * 10.0f;
    mainPass(tp, H, kPsychoLayer, MP_Task_calcPixelPsycho, MP_Task_calcPixelPsychoReduced);
    mpart::copyResult(dst, work, W, H);
    return 0;
}

/* ---- Popart ---- */

void MP_TaskPre1_calcPixelPopart(TaskFuncParams tp) { fillStepTable(tp); }

void MP_Task_calcPixelPopartReduced(TaskFuncParams tp)
{
    const PopartVars &Pop = MP_VarsOf<PopartVars>(tp);
    const MP_Params *p = tp.params;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t *d = Pop.fr.dst + (size_t)y * Pop.fr.W * 3;
        for (int x = 0; x < Pop.fr.W; ++x, d += 3)
            mp_put01(d, popartEffect(Pop, p, x, y));
    }
}

void MP_Task_calcPixelPopart(TaskFuncParams tp)
{
    const PopartVars &Pop = MP_VarsOf<PopartVars>(tp);
    const MP_Params *p = tp.params;
    mpart::effectFullRect(p, Pop.fr, 0, Pop.fr.W, tp.y_start, tp.y_end,
                          [p, &Pop](int x, int y, MP_float3) { return popartEffect(Pop, p, x, y); });
}

int MP_calcPixelPopart(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MP_LibGuard guard;
    if (!validCall(W, H, src, dst, params))
        return 0;
    uint16_t *work = workPicture(W, H, params, kPopartGeo);
    if (!work)
        return MP_ERR_MEMORY;
    StepVars Step{};
    Step.steps = (slider(params, 4, 1.0f) * -0.5f + 0.5f) * 0.99f + 0.005f;
    TaskFuncParams tp = MP_TaskOf(params, &Step);
    MP_RunTableBands(MP_TaskPre1_calcPixelPopart, tp);
    PopartVars Pop{};
    Pop.fr = layerFrame(W, H, src, work, params, kPopartLayer);
    Pop.n = std::min(10, std::max(1, (int)(slider(params, 0, 0.12f) * 9.01f + 1.0f)));
    Pop.turn = slider(params, 1, 0.5f) - 0.5f;
    Pop.dsat = slider(params, 2, 0.5f) * 2.0f - 1.0f;
    Pop.distance = 1.0f + slider(params, 3, 0.0f) * 10.0f;
    tp.vars = &Pop;
    mainPass(tp, H, kPopartLayer, MP_Task_calcPixelPopart, MP_Task_calcPixelPopartReduced);
    mpart::copyResult(dst, work, W, H);
    return 0;
}

/* ---- ColorSolarize ---- */

void MP_Task_calcPixelColorSolarizeReduced(TaskFuncParams tp) { colourEffectReduced<SolarizeVars, solarizeEffect>(tp); }

void MP_Task_calcPixelColorSolarize(TaskFuncParams tp) { colourEffectFull<SolarizeVars, solarizeEffect>(tp); }

int MP_calcPixelColorSolarize(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MP_LibGuard guard;
    if (!validCall(W, H, src, dst, params))
        return 0;
    MP_calcPrepareGeometry(W, H, kSolarizeGeo, params);
    SolarizeVars Sol{};
    Sol.fr = layerFrame(W, H, src, dst, params, kSolarizeLayer);
    Sol.kappa = slider(params, 0, 0.2f) * 5.0f + 0.999f;
    TaskFuncParams tp = MP_TaskOf(params, &Sol);
    mainPass(tp, H, kSolarizeLayer, MP_Task_calcPixelColorSolarize, MP_Task_calcPixelColorSolarizeReduced);
    return 0;
}

} // extern "C"
