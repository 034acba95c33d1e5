/*
 * Saturation and hue: seven point kernels that change the saturation, the
 * hue or the brightness of each pixel by itself (colour intensity, vibrance,
 * hue / saturation / value, a picked hue, six hue ranges turned or exposed,
 * and the chroma balance).
 *
 * Every output pixel depends on its own input pixel only, so the kernels
 * write the destination directly and work in place. Curves are rebuilt in
 * table passes at every call.
 */
#include "colour/mp_colour.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>

namespace {

using namespace mpcolour;

struct SatVars : MP_FrameVars {
    float dyn;           /* vibrance: raw slider */
    float hue, sat, val; /* HSL offsets (degrees, -1..1, -1..1) */
    float tol;           /* AdjustHSL tolerance term */
    float pick[3];       /* AdjustHSL picked colour */
    float shift[6];      /* HueShift: degrees per range */
    float expo[6];       /* HueExpose: exposure per range */
    float strength;      /* BalanceChroma */
    int iterations;
};


inline float lum(const MP_Params *p, MP_float3 c) { return p->lumr * c.x + p->lumg * c.y + p->lumb * c.z; }

inline MP_float3 lift(MP_float3 x)
{
    return MP_float3{0.999f * x.x + 0.001f, 0.999f * x.y + 0.001f, 0.999f * x.z + 0.001f};
}

inline MP_float3 mix(MP_float3 a, MP_float3 b, float w)
{
    return MP_float3{a.x * (1.0f - w) + b.x * w, a.y * (1.0f - w) + b.y * w, a.z * (1.0f - w) + b.z * w};
}

inline float wrap360(float h)
{
    if (h < 0.0f)
        h += 360.0f;
    else if (h >= 360.0f)
        h -= 360.0f;
    return h;
}

/* The full task of the two lifting kernels: the layer blend lays the effect
 * over the lifted pixel; a pixel outside the selection keeps its exact
 * source value (it is neither lifted nor rounded). */
/* The full rows of an effect on the 0..1 colour, through the kernel frame. */
template <class Effect>
void fullRows(const SatVars &V, const TaskFuncParams &tp, Effect &&effect)
{
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType,
                                         V.layerOpacity,
                                         [&](int, int, MP_float3 s, const uint16_t *) { return effect(s); });
}

/* The reduced rows of an effect on the 0..1 colour, stored with mp_put01. */
template <class Effect>
void reducedRows(const SatVars &V, const TaskFuncParams &tp, Effect &&effect)
{
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W,
                       [&](const uint16_t *s, uint16_t *d) { mp_put01(d, effect(mp_pixel01(s))); });
}

template <class Effect>
void liftedFullRows(const SatVars &V, const TaskFuncParams &tp, Effect &&effect)
{
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < V.W; ++x) {
            const size_t i = ((size_t)y * V.W + x) * 3;
            const uint16_t *sp = V.src + i;
            uint16_t *dp = V.dst + i;
            float o;
            if (mp_geometry_skip(geometry, x, y, params, sp, dp, &o))
                continue;
            const MP_float3 xl = lift(mp_pixel01(sp));
            MP_float3 out = mp_layer_method_opacity(V.layerType, xl, effect(params, xl), V.layerOpacity);
            if (o < 1.0f)
                out = mp_geometry_blend(xl, out, o);
            mp_put01(dp, out);
        }
}

/* ---- colour intensity ---- */

inline MP_float3 intensityEffect(const MP_Params *p, MP_float3 xl)
{
    const MP_float3 r = renormCurve(xl);
    const float w = MP_temp2_table[tidx(lum(p, xl))];
    return mix(xl, r, w);
}

void MP_Task_calcPixelColorIntensity(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    liftedFullRows(V, tp, intensityEffect);
}

void MP_Task_calcPixelColorIntensityReduced(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    reducedRows(V, tp, [&](MP_float3 x) { return intensityEffect(tp.params, lift(x)); });
}

/* ---- vibrance ---- */

inline float vibranceWeight(const SatVars &V, MP_float3 xl)
{
    const HSV h = toHSV(xl.x, xl.y, xl.z);
    const float u = h.h >= 30.0f ? std::fabs(210.0f - h.h) / 180.0f : (150.0f + h.h) / 180.0f;
    if (V.dyn >= 0.5f)
        return 1.0f - (std::sqrt(u) + h.s) * 0.5f;
    return 1.0f - (0.6f * h.s * h.s + 0.4f * V.dyn);
}

inline MP_float3 vibranceEffect(const SatVars &V, const MP_Params *p, MP_float3 xl)
{
    const float J = vibranceWeight(V, xl);
    return mix(xl, intensityEffect(p, xl), J);
}

void MP_Task_calcPixelColorVibrance(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    liftedFullRows(V, tp, [&V](const MP_Params *p, MP_float3 xl) { return vibranceEffect(V, p, xl); });
}

void MP_Task_calcPixelColorVibranceReduced(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const MP_float3 xl = lift(mp_pixel01(s));
        const float J = vibranceWeight(V, xl);
        const MP_float3 e = intensityEffect(tp.params, xl);
        const float a = 65535.0f * J, b = 65535.0f - 65535.0f * J;
        d[0] = mp_store16(e.x * a + xl.x * b);
        d[1] = mp_store16(e.y * a + xl.y * b);
        d[2] = mp_store16(e.z * a + xl.z * b);
    });
}

/* ---- hue, saturation, value ---- */

inline MP_float3 hslEffect(const SatVars &V, const MP_Params *p, MP_float3 x)
{
    const HSV h = toHSV(x.x, x.y, x.z);
    const float S2 = mp_clampf(h.s + V.sat, 0.001f, 1.0f);
    const float H2 = wrap360(h.h + V.hue);
    const float V2 = mp_clampf(h.v + V.val, 0.0f, 1.0f);
    const MP_float3 n = fromHSV(H2, S2, V2, x);
    return mix(x, n, MP_temp2_table[tidx(lum(p, x))]);
}

void MP_Task_calcPixelHSL(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    fullRows(V, tp, [&](MP_float3 s) { return hslEffect(V, tp.params, s); });
}

void MP_Task_calcPixelHSLReduced(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    reducedRows(V, tp, [&](MP_float3 x) { return hslEffect(V, tp.params, x); });
}

/* ---- a picked hue ---- */

inline MP_float3 adjustEffect(const SatVars &V, const HSV &pk, MP_float3 x)
{
    const HSV h = toHSV(x.x, x.y, x.z);
    const float dh = std::fabs(pk.h - h.h);
    const float d = std::min(dh, 360.0f - dh);
    const float a = std::max(0.0f, 1.0f - d / 360.0f - V.tol);
    const float q = (1.0f - std::fabs(pk.v - h.v)) * (1.0f - std::fabs(pk.s - h.s)) * a / (1.0f - V.tol);
    const float S2 = mp_clampf(h.s + 2.0f * V.sat * q * h.s, 0.001f, 1.0f);
    const float H2 = wrap360(h.h + V.hue * q);
    const float V2 = mp_clampf(h.v + V.val * q * 0.25f, 0.0f, 1.0f);
    return fromHSV(H2, S2, V2, x);
}

void MP_Task_calcPixelAdjustHSL(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    const HSV pk = toHSV(V.pick[0], V.pick[1], V.pick[2]);
    fullRows(V, tp, [&](MP_float3 s) { return adjustEffect(V, pk, s); });
}

void MP_Task_calcPixelAdjustHSLReduced(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    const HSV pk = toHSV(V.pick[0], V.pick[1], V.pick[2]);
    reducedRows(V, tp, [&](MP_float3 x) { return adjustEffect(V, pk, x); });
}

/* ---- six hue ranges ---- */

/* Range of a hue: its index 0..5 (red, yellow, green, cyan, blue, violet)
 * and its centre; -1 for a hue in no range (not a number). */
inline int hueRange(float H, float &centre)
{
    if (H >= 330.0f) {
        centre = 360.0f;
        return 0;
    }
    if (H < 30.0f) {
        centre = 0.0f;
        return 0;
    }
    static const float lo[5] = {30.0f, 90.0f, 150.0f, 210.0f, 270.0f};
    for (int k = 0; k < 5; ++k)
        if (H >= lo[k] && H < lo[k] + 60.0f) {
            centre = lo[k] + 30.0f;
            return k + 1;
        }
    return -1;
}

template <bool Reduced>
inline float shiftWeight(int k, float dist)
{
    const float lin = 1.0f - dist * 0.033333335f;
    if (k <= 1)
        return lin;
    const unsigned idx = Reduced ? (unsigned)MP_ParamInt(65535.0f - 2184.5f * dist, 0, 65535) : tidx(lin);
    switch (k) {
    case 2: return MP_temp3_table[idx];
    case 4: return Reduced ? MP_temp4_table[idx] : std::sqrt(std::max(0.0f, lin));
    default: return MP_temp2_table[idx];
    }
}

/* HueShift: the turned colour (root) and its weight W. */
template <bool Reduced>
inline void hueShift(const SatVars &V, MP_float3 x, MP_float3 &root, float &W)
{
    const MP_float3 y{x.x * x.x, x.y * x.y, x.z * x.z};
    HSV h = toHSV(y.x, y.y, y.z);
    float H2, w;
    if (!(h.v > 0.0f) && !(h.v < 0.0f)) {
        H2 = V.shift[0];
        h.s = 0.0f;
        w = 1.0f;
    } else {
        float c = 0.0f;
        const int k = hueRange(h.h, c);
        if (k < 0) {
            H2 = h.h;
            w = 0.0f;
        } else {
            H2 = h.h + V.shift[k];
            w = shiftWeight<Reduced>(k, std::fabs(c - h.h));
        }
    }
    H2 = wrap360(H2);
    unsigned idx;
    if (h.s > 1.0f) {
        h.s = 1.0f;
        idx = 65535;
    } else if (!(h.s >= 0.001f)) {
        h.s = 0.001f;
        idx = 65;
    } else {
        idx = tidx(h.s);
    }
    const float pi = MP_temp_table[idx];
    const MP_float3 n = fromHSV(H2, h.s, h.v, y);
    root = MP_float3{MP_temp4_table[tidx(n.x)], MP_temp4_table[tidx(n.y)], MP_temp4_table[tidx(n.z)]};
    W = w * pi;
}

void MP_TaskPre2_calcPixelHueShift(int from, int to, const void *)
{
    for (int i = from; i < to; ++i) {
        const float v = (float)i * kInv65535;
        MP_temp_table[i] = powf(v, 0.1f);
        MP_temp2_table[i] = powf(v, 0.6f);
        MP_temp3_table[i] = powf(v, 0.8f);
        MP_temp4_table[i] = std::sqrt(v);
    }
}

/* A grey (three equal channels, black and white included) has no hue, so no
 * range turns it: it is left as it is. The hexcone form alone would give a
 * grey x the hue of red and, after squaring, the saturation 0.001 / x^2,
 * which reaches 1 below x = 0.0316 (grey level 2,072): the deepest shadows
 * would weigh fully into the red range and turn red, and every grey would
 * take a tint when a range is turned. */
inline bool isGrey(MP_float3 s) { return s.x == s.y && s.y == s.z; }

// The reduced tasks' form: a grey pixel is copied as it is (true), any other
// is left to the kernel (false).
inline bool copyGrey(const uint16_t *s, uint16_t *d)
{
    if (s[0] != s[1] || s[1] != s[2])
        return false;
    d[0] = d[1] = d[2] = s[0];
    return true;
}

void MP_Task_calcPixelHueShift(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    fullRows(V, tp, [&](MP_float3 s) {
        if (isGrey(s))
            return s;
        MP_float3 r;
        float W;
        hueShift<false>(V, s, r, W);
        return mix(s, r, W);
    });
}

void MP_Task_calcPixelHueShiftReduced(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        if (copyGrey(s, d))
            return;
        const MP_float3 x = mp_pixel01(s);
        MP_float3 r;
        float W;
        hueShift<true>(V, x, r, W);
        const float a = 65535.0f - 65535.0f * W, b = 65535.0f * W;
        d[0] = mp_store16(a * x.x + b * r.x);
        d[1] = mp_store16(a * x.y + b * r.y);
        d[2] = mp_store16(a * x.z + b * r.z);
    });
}

/* ---- six hue ranges exposed ---- */

inline float exposeFactor(const SatVars &V, const MP_Params *p, MP_float3 x)
{
    HSV h = toHSV(x.x * x.x, x.y * x.y, x.z * x.z);
    float w, e;
    if (!(h.v > 0.0f) && !(h.v < 0.0f)) {
        w = 1.0f;
        e = V.expo[0];
        h.s = 0.0f;
    } else {
        float c = 0.0f;
        const int k = hueRange(h.h, c);
        if (k < 0) {
            w = 0.0f;
            e = 0.0f;
        } else {
            w = 1.0f - std::fabs(c - h.h) * 0.0333333f;
            e = V.expo[k];
        }
    }
    const float L = lum(p, x);
    return (std::sqrt(std::max(0.0f, w)) * h.s * e + 1.0f) * L / (L + 0.001f);
}

void MP_Task_calcPixelHueExpose(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    fullRows(V, tp, [&](MP_float3 s) {
        const float m = exposeFactor(V, tp.params, s);
        return MP_float3{mp_clamp01(s.x * m), mp_clamp01(s.y * m), mp_clamp01(s.z * m)};
    });
}

void MP_Task_calcPixelHueExposeReduced(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    reducedRows(V, tp, [&](MP_float3 x) {
        const float m = exposeFactor(V, tp.params, x);
        return MP_float3{x.x * m, x.y * m, x.z * m};
    });
}

/* ---- chroma balance ---- */

inline MP_float3 balanceEffect(const SatVars &V, const MP_Params *p, MP_float3 x)
{
    const float L0 = lum(p, x);
    const float v = std::min(1.0f, 15.0f * L0);
    MP_float3 y = x;
    for (int it = 0; it < V.iterations; ++it) {
        const MP_float3 q{y.x * y.x + 0.001f, y.y * y.y + 0.001f, y.z * y.z + 0.001f};
        const float Ly = lum(p, y);
        const float g = V.strength * std::sqrt(std::max(0.0f, 1.0f - Ly) / (q.x * q.x + q.y * q.y + q.z * q.z));
        const MP_float3 z{std::max(0.001f, y.x - g * q.x), std::max(0.001f, y.y - g * q.y),
                          std::max(0.001f, y.z - g * q.z)};
        const float Lz = lum(p, z);
        const float k = Lz > 0.0f ? v * Ly / Lz : 0.0f;
        y = MP_float3{std::min(1.0f, y.x * (1.0f - v) + z.x * k), std::min(1.0f, y.y * (1.0f - v) + z.y * k),
                      std::min(1.0f, y.z * (1.0f - v) + z.z * k)};
    }
    return mix(x, renormCurve(y), MP_temp2_table[tidx(L0)]);
}

/* A grey is already balanced: the iterations move its equal channels alike
 * and restore its luminance, and the curve keeps its channel sum, so it is
 * its own result. It is kept as it is rather than passed through that float
 * arithmetic, whose roundings moved about a quarter of the grey levels by a
 * unit. */
void MP_Task_calcPixelBalanceChroma(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    fullRows(V, tp, [&](MP_float3 s) { return isGrey(s) ? s : balanceEffect(V, tp.params, s); });
}

void MP_Task_calcPixelBalanceChromaReduced(TaskFuncParams tp)
{
    const SatVars &V = MP_VarsOf<SatVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        if (copyGrey(s, d))
            return;
        const MP_float3 x = mp_pixel01(s);
        mp_put01(d, balanceEffect(V, tp.params, x));
    });
}

/* The curve and the mask of ColorIntensity and ColorVibrance. */
void intensityTables(MP_Params *params, float s)
{
    const float P = intensityExponent(s);
    const float N = 1.0f / (float)std::pow(std::log(2.0), (double)P);
    MP_colourLogPowerCurve(P, N);
    MP_colourSplineTable(params, 1, MP_temp2_table);
}

/* The hue, saturation and value shifts of slider rows 0, 1 and 2. */
void setHSLShift(SatVars &V, const MP_Params *params)
{
    V.hue = 360.0f * (slider01(params, 0) - 0.5f);
    V.sat = 2.0f * slider01(params, 1) - 1.0f;
    V.val = 2.0f * slider01(params, 2) - 1.0f;
}

} // namespace

extern "C" {

int MP_calcPixelColorIntensity(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    SatVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 2);
    intensityTables(params, slider01(params, 0, 0.5625f));
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_ColorIntensity, MP_ROW_LAYER_ColorIntensity,
                     MP_Task_calcPixelColorIntensity, MP_Task_calcPixelColorIntensityReduced, 8, &V);
    return 0;
}

int MP_calcPixelColorVibrance(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    SatVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 2);
    V.dyn = slider01(params, 0);
    intensityTables(params, V.dyn);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_ColorVibrance, MP_ROW_LAYER_ColorVibrance,
                     MP_Task_calcPixelColorVibrance, MP_Task_calcPixelColorVibranceReduced, 8, &V);
    return 0;
}

int MP_calcPixelHSL(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    SatVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 4);
    setHSLShift(V, params);
    MP_colourSplineTable(params, 3, MP_temp2_table);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_HSL, MP_ROW_LAYER_HSL, MP_Task_calcPixelHSL,
                     MP_Task_calcPixelHSLReduced, 8, &V);
    return 0;
}

int MP_calcPixelAdjustHSL(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    SatVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 5);
    setHSLShift(V, params);
    V.tol = powf(slider01(params, 3), 0.1f) * 0.4f + 0.55f;
    for (int k = 0; k < 3; ++k)
        V.pick[k] = colour01(params, 4, 2 + k, 0.0f);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_AdjustHSL, MP_ROW_LAYER_AdjustHSL, MP_Task_calcPixelAdjustHSL,
                     MP_Task_calcPixelAdjustHSLReduced, 8, &V);
    return 0;
}

int MP_calcPixelHueShift(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    SatVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 6);
    for (int k = 0; k < 6; ++k)
        V.shift[k] = 360.0f * slider01(params, k) - 180.0f;
    MP_colourTablePass(MP_TaskPre2_calcPixelHueShift, nullptr);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_HueShift, MP_ROW_LAYER_HueShift, MP_Task_calcPixelHueShift,
                     MP_Task_calcPixelHueShiftReduced, 8, &V);
    return 0;
}

int MP_calcPixelHueExpose(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    SatVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 6);
    for (int k = 0; k < 6; ++k)
        V.expo[k] = 2.0f * slider01(params, k) - 1.0f;
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_HueExpose, MP_ROW_LAYER_HueExpose, MP_Task_calcPixelHueExpose,
                     MP_Task_calcPixelHueExposeReduced, 8, &V);
    return 0;
}

int MP_calcPixelBalanceChroma(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    SatVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    /* The kernel's scratch block is requested as before, so a machine without
     * the memory still refuses the step rather than half-running it. */
    if (!MP_UpdateBuffer((size_t)sizex * sizey * 2))
        return MP_ERR_MEMORY;
    MP_SetFrame(V, sizex, sizey, src, dst, params, 3);
    const float p0 = slider01(params, 0);
    V.strength = 0.1f * p0;
    V.iterations = mp_clampi(MP_ParamInt(19.0f * slider01(params, 1, 0.49f) + 0.1f, 0, 19) + 1, 1, 20);
    const float P = (0.1f * p0 * 1.5f * (float)V.iterations / 20.0f + 0.5f - 0.375f) * 10.0f;
    MP_colourLogPowerCurve(P, 1.0f / powf(logf(2.0f), P));
    MP_colourSplineTable(params, 2, MP_temp2_table);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_BalanceChroma, MP_ROW_LAYER_BalanceChroma,
                     MP_Task_calcPixelBalanceChroma, MP_Task_calcPixelBalanceChromaReduced, 1, &V);
    return 0;
}

} // extern "C"
