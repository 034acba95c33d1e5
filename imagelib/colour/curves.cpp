/*
 * Channel tone curves: nine point kernels that re-map the three channels of
 * each pixel by a curve (power, S-curve, user curves as luminance-dependent
 * gains, sepia toning, negative, toning away from a line, red-eye correction
 * and the blend back towards the unprocessed picture).
 *
 * Each output pixel depends on its own input pixel only, so the kernels work
 * in place; OriginalBlend reads the unprocessed picture from its source and
 * the picture so far from its destination.
 */
#include "colour/mp_colour.h"
#include "core/mp_splines.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>

namespace {

using namespace mpcolour;

struct CurveVars : MP_FrameLumVars {
    // e also holds the exponents of the plain gamma kernel, which leaves k unused.
    float e[3], k[3];    /* sigmoid exponents and steepnesses */
    const float *gains;  /* gradation: three runs of 65536 gains */
    float tone[3];       /* sepia tone factors, tilt colour */
    // For the tilt kernel amount runs from 0 to 1; for the blend kernel from -1 to 1.
    float width, amount; /* tilt: "Breite", "Intensität"; blend amount */
    // Start point and direction of the tilt line in fractions of the picture size, and the
    // reciprocal of its squared length.
    float x1, y1, dx, dy, inv;
    float threshold; /* red eyes */
};


// The sum is linear, so it serves 0..1 colours and raw values alike and returns the scale it was
// given.
inline float lum(const MP_Params *p, MP_float3 c) { return p->lumr * c.x + p->lumg * c.y + p->lumb * c.z; }

/* Full task with the frame's epilogue; outside the selection the source pixel
 * is kept exactly. */
template <class Effect>
void fullRows(const CurveVars &V, const TaskFuncParams &tp, Effect &&effect)
{
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType,
                                         V.layerOpacity, effect);
}

/* ---- gamma per channel ---- */

void MP_TaskPre1_calcPixelGammaColor(int from, int to, const void *ctx)
{
    const CurveVars &V = *static_cast<const CurveVars *>(ctx);
    for (int i = from; i < to; ++i) {
        const float v = (float)i * kInv65535;
        MP_temp_table[i] = powf(v, V.e[0]);
        MP_temp2_table[i] = powf(v, V.e[1]);
        MP_temp3_table[i] = powf(v, V.e[2]);
    }
}

void MP_Task_calcPixelGammaColor(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    // The raw channels index the tables directly, so the 0..1 colour is not needed.
    fullRows(V, tp, [&](int, int, MP_float3, const uint16_t *r) {
        return MP_float3{MP_temp_table[r[0]], MP_temp2_table[r[1]], MP_temp3_table[r[2]]};
    });
}

void MP_Task_calcPixelGammaColorReduced(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const uint16_t r = s[0], g = s[1], b = s[2];
        d[0] = mp_store01(MP_temp_table[r]);
        d[1] = mp_store01(MP_temp2_table[g]);
        d[2] = mp_store01(MP_temp3_table[b]);
    });
}

/* ---- S-curve per channel ---- */

inline float sigmoid(const CurveVars &V, float x, int c)
{
    // First bends the input by a power, then applies a logistic curve centred on y = 0.5, so the
    // exponent moves the midpoint and k sets the contrast.
    const float y = powf(x, V.e[c]);
    const float k = V.k[c];
    const float f = 1.0f / (expf(-k * (2.0f * y - 1.0f)) + 1.0f);
    // Values of the logistic at y = 0 and y = 1. Rescaling by them pins black to 0 and white to 1.
    // With e = 1 and k = 4, x = 0.25 gives f = 0.119 and a result of about 0.105. Callers use k of
    // at least 1, so hi - lo is at least 0.46 and the division is harmless.
    const float lo = 1.0f / (expf(k) + 1.0f), hi = 1.0f / (expf(-k) + 1.0f);
    return (f - lo) / (hi - lo);
}

inline MP_float3 sigmoidEffect(const CurveVars &V, MP_float3 x)
{
    return MP_float3{sigmoid(V, x.x, 0), sigmoid(V, x.y, 1), sigmoid(V, x.z, 2)};
}

void MP_Task_calcPixelSigmoidColor(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    fullRows(V, tp, [&](int, int, MP_float3 s, const uint16_t *) { return sigmoidEffect(V, s); });
}

void MP_Task_calcPixelSigmoidColorReduced(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W,
                       [&](const uint16_t *s, uint16_t *d) { mp_put01(d, sigmoidEffect(V, mp_pixel01(s))); });
}

/* ---- user curves as luminance-dependent gains ---- */

struct GainCtx {
    // Copy of the knots with non-finite values replaced, so that the pass does not depend on the
    // parameter block.
    float k[3][12];
    float *gains;
};

void MP_TaskPre1_calcPixelColorGradation(int from, int to, const void *ctx)
{
    const GainCtx *c = static_cast<const GainCtx *>(ctx);
    for (int ch = 0; ch < 3; ++ch) {
        const float *k = c->k[ch];
        float *run = c->gains + 65536 * ch;
        // Writes the curve itself first; the loop below then divides each entry by its input to
        // turn it into a gain. A curve value of 0.6 at half scale becomes a gain of about 1.2.
        // Entry 0 is set to 0 to avoid dividing by zero.
        mp_knot_table(from, to, run, k);
        for (int i = from; i < to; ++i)
            run[i] = i > 0 ? run[i] * (1.0f / ((float)i * kInv65535)) : 0.0f;
    }
}

void MP_Task_calcPixelColorGradation(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    fullRows(V, tp, [&](int, int, MP_float3 s, const uint16_t *) {
        // One luminance index selects the gain in all three runs, so a channel is scaled according
        // to the pixel's brightness and not to its own value.
        const unsigned n = tidx(lum(tp.params, s));
        return MP_float3{std::min(1.0f, s.x * V.gains[n]), std::min(1.0f, s.y * V.gains[65536 + n]),
                         std::min(1.0f, s.z * V.gains[131072 + n])};
    });
}

void MP_Task_calcPixelColorGradationReduced(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    const MP_Params *p = tp.params;
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const float r = s[0], g = s[1], b = s[2];
        // The limit to 65535 keeps the index inside its run; a larger one would pick gains of the
        // next channel or read past the last run.
        const unsigned n = (unsigned)MP_ParamInt(p->lumr * r + p->lumg * g + p->lumb * b, 0, 65535);
        d[0] = mp_store16(r * V.gains[n]);
        d[1] = mp_store16(g * V.gains[65536 + n]);
        d[2] = mp_store16(b * V.gains[131072 + n]);
    });
}

int gradation(CurveVars &V, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    // Room for three runs of 65536 gains, 786432 bytes. It is obtained before anything is written,
    // so on failure the destination is unchanged.
    float *gains = static_cast<float *>(MP_UpdateBuffer(3 * 65536 * sizeof(float)));
    if (!gains)
        return MP_ERR_MEMORY;
    MP_SetFrame(V, W, H, src, dst, params, 3);
    GainCtx ctx;
    for (int ch = 0; ch < 3; ++ch)
        for (int i = 0; i < 12; ++i)
            ctx.k[ch][i] = mp_finite_or(params->p[ch][i], 0.0f);
    ctx.gains = gains;
    V.gains = gains;
    // ctx is local to this function and the gains live in the shared scratch buffer; the table
    // pass has to be complete before the row pass reads them.
    MP_colourTablePass(MP_TaskPre1_calcPixelColorGradation, &ctx);
    // 4 is the geometry row and 3 the layer row, the same layer row as given to MP_SetFrame above.
    MP_colourRowPass(params, W, H, 4, 3, MP_Task_calcPixelColorGradation, MP_Task_calcPixelColorGradationReduced, 8,
                     &V);
    return 0;
}

/* ---- sepia ---- */

void MP_Task_calcPixelSepia(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    fullRows(V, tp, [&](int, int, MP_float3 s, const uint16_t *) {
        const float L = lum(tp.params, s);
        // The user curve decides by luminance how strongly the pixel is toned: 0 keeps it, 1
        // replaces it by the tone factors times its luminance.
        const float w = MP_temp_table[tidx(L)];
        return MP_float3{s.x * (1.0f - w) + V.tone[0] * L * w, s.y * (1.0f - w) + V.tone[1] * L * w,
                         s.z * (1.0f - w) + V.tone[2] * L * w};
    });
}

void MP_Task_calcPixelSepiaReduced(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    int T[3];
    // Brings the tone factors to 14-bit fixed point once per band, so that the pixel loop can work
    // in integers.
    for (int c = 0; c < 3; ++c)
        T[c] = (int)(16383.0f * V.tone[c]);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const int n = (int)mp_lum14(s, V.wr, V.wg, V.wb);
        const int w = MP_ParamInt(16384.0f * MP_temp_table[n], 0, 16384);
        const int c0 = s[0], c1 = s[1], c2 = s[2];
        const int c[3] = {c0, c1, c2};
        for (int k = 0; k < 3; ++k) {
            // The same mix as in the full task, with w and T carrying 14 fraction bits that the
            // two shifts remove. At w = 16384, a tone factor of 1 and n = 32768 the result is
            // (16383 * 32768) >> 14 = 32766. Factors above 1 can push bright pixels past 65535,
            // hence the limit on the next line.
            const long long v = ((long long)c[k] * (16384 - w) + (long long)w * (((long long)T[k] * n) >> 14)) >> 14;
            d[k] = (uint16_t)(v > 65535 ? 65535 : (v < 0 ? 0 : v));
        }
    });
}

/* ---- negative ---- */

void MP_Task_calcPixelNegative(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    fullRows(V, tp, [&](int, int, MP_float3 s, const uint16_t *) {
        return MP_float3{1.0f - s.x, 1.0f - s.y, 1.0f - s.z};
    });
}

void MP_Task_calcPixelNegativeReduced(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const uint16_t r = s[0], g = s[1], b = s[2];
        // The difference of two values in 0..65535 stays in that range, so no limiting is needed.
        d[0] = (uint16_t)(65535 - r);
        d[1] = (uint16_t)(65535 - g);
        d[2] = (uint16_t)(65535 - b);
    });
}

/* ---- toning away from a line ---- */

inline float tiltWeight(const CurveVars &V, int x, int y)
{
    const float px = (float)x / (float)V.W, py = (float)y / (float)V.H;
    // Projects the pixel onto the line. t is not limited to 0..1, so the line counts as endless
    // and not as a segment between its two points.
    const float t = ((px - V.x1) * V.dx + (py - V.y1) * V.dy) * V.inv;
    const float fx = px - (V.x1 + t * V.dx), fy = py - (V.y1 + t * V.dy);
    // The weight grows with the distance from the line and levels off at 1. With a vertical line
    // at 0.5, a pixel at 0.75 and width 0.5 it is 4 * 0.5 * 0.25 = 0.5. Distances are in fractions
    // of width and height, so they are stretched in pictures that are not square.
    return std::min(1.0f, 4.0f * V.width * std::sqrt(fx * fx + fy * fy));
}

void MP_Task_calcPixelTiltColor(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    fullRows(V, tp, [&](int x, int y, MP_float3 s, const uint16_t *) {
        const float w = tiltWeight(V, x, y);
        const float L = lum(tp.params, s);
        const MP_float3 u{s.x * (1.0f - w) + V.tone[0] * L * w, s.y * (1.0f - w) + V.tone[1] * L * w,
                          s.z * (1.0f - w) + V.tone[2] * L * w};
        // Rescales the toned colour towards the original luminance L: fully at amount 1, not at
        // all at amount 0. The 0.001 avoids a division by zero on black pixels.
        const float f = V.amount * L / (lum(tp.params, u) + 0.001f) + (1.0f - V.amount);
        return MP_float3{std::min(1.0f, u.x * f), std::min(1.0f, u.y * f), std::min(1.0f, u.z * f)};
    });
}

void MP_Task_calcPixelTiltColorReduced(TaskFuncParams tp)
{
    CurveVars &V = MP_VarsOf<CurveVars>(tp);
    const MP_Params *p = tp.params;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < V.W; ++x) {
            const size_t i = ((size_t)y * V.W + x) * 3;
            const float w = tiltWeight(V, x, y);
            const MP_float3 s = mp_pixel01(V.src + i);
            const float L = lum(p, s);
            const float r = V.src[i], g = V.src[i + 1], b = V.src[i + 2];
            // L is on the 0..1 scale while the channels are raw, so the toned part is brought to
            // the raw scale here.
            const float a = 65535.0f * L * w;
            const MP_float3 u{r * (1.0f - w) + V.tone[0] * a, g * (1.0f - w) + V.tone[1] * a,
                              b * (1.0f - w) + V.tone[2] * a};
            // Converts the luminance of u back to 0..1 so that it can be compared with L.
            const float f = V.amount * L / (lum(p, u) * kInv65535 + 0.001f) + (1.0f - V.amount);
            V.dst[i] = mp_store16(u.x * f);
            V.dst[i + 1] = mp_store16(u.y * f);
            V.dst[i + 2] = mp_store16(u.z * f);
        }
}

/* ---- red eyes ---- */

inline float redEye(const CurveVars &V, float r, float g, float b, float guard)
{
    // Compares red with the mean of green and blue. A pixel above the threshold has its red pulled
    // towards that mean, the more the further it exceeds it. With threshold 2.5, r = 0.6 and m =
    // 0.2 the ratio is 3, the weight 0.375 and the new red 0.45.
    float m = (g + b) * 0.5f;
    // The guard replaces a zero mean, so pure red gets a very large ratio and is corrected,
    // whereas black has ratio 0 and stays.
    if (!(m > 0.0f))
        m = guard;
    const float q = r / m;
    if (q > V.threshold) {
        const float w = std::min(1.0f, 0.75f * (q - V.threshold));
        return (1.0f - w) * r + w * m;
    }
    return r;
}

void MP_Task_calcPixelRedEyes(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    fullRows(V, tp, [&](int, int, MP_float3 s, const uint16_t *) {
        return MP_float3{redEye(V, s.x, s.y, s.z, 0.001f), s.y, s.z};
    });
}

void MP_Task_calcPixelRedEyesReduced(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const uint16_t r = s[0], g = s[1], b = s[2];
        d[0] = mp_store16(redEye(V, r, g, b, 0.001f));
        d[1] = g;
        d[2] = b;
    });
}

/* ---- blend towards the unprocessed picture ---- */

void MP_Task_calcPixelOriginalBlend(TaskFuncParams tp)
{
    // Does not use fullRows, because here the destination is the base of the blend: the layer
    // method and the selection both have to work against the picture so far, not against the
    // source.
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < V.W; ++x) {
            const size_t i = ((size_t)y * V.W + x) * 3;
            float o = 1.0f;
            if (geometry) {
                o = mp_geometry_opacity(x, y, params);
                if (!(o > 0.0f))
                    continue; /* the picture so far stays */
            }
            const MP_float3 O = mp_pixel01(V.src + i), C = mp_pixel01(V.dst + i);
            // The curve is read at the luminance of the picture so far. With a negative amount the
            // weight is negative and moves the pixel away from the original: C = 0.6, O = 0.4 and
            // w = -0.5 give 0.7.
            const float w = MP_temp2_table[tidx(lum(params, C))] * V.amount;
            const MP_float3 e{C.x + w * (O.x - C.x), C.y + w * (O.y - C.y), C.z + w * (O.z - C.z)};
            MP_float3 out = mp_layer_method_opacity(V.layerType, C, e, V.layerOpacity);
            if (o < 1.0f)
                out = mp_geometry_blend(C, out, o);
            mp_put01(V.dst + i, out);
        }
}

void MP_Task_calcPixelOriginalBlendReduced(TaskFuncParams tp)
{
    const CurveVars &V = MP_VarsOf<CurveVars>(tp);
    const MP_Params *p = tp.params;
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const float O[3] = {(float)s[0], (float)s[1], (float)s[2]};
        // The destination is an input here, so all three channels are copied before the loop
        // overwrites them.
        const float C[3] = {(float)d[0], (float)d[1], (float)d[2]};
        const unsigned n = (unsigned)MP_ParamInt(p->lumr * C[0] + p->lumg * C[1] + p->lumb * C[2], 0, 65535);
        const float w = MP_temp2_table[n] * V.amount;
        for (int k = 0; k < 3; ++k)
            d[k] = mp_store16(C[k] + w * (O[k] - C[k]));
    });
}

} // namespace

extern "C" {

int MP_calcPixelGammaColor(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CurveVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 3);
    for (int c = 0; c < 3; ++c)
        V.e[c] = (1.0f - slider01(params, c)) * 1.99f + 0.005f;
    MP_colourTablePass(MP_TaskPre1_calcPixelGammaColor, &V);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_GammaColor, MP_ROW_LAYER_GammaColor, MP_Task_calcPixelGammaColor,
                     MP_Task_calcPixelGammaColorReduced, 8, &V);
    return 0;
}

int MP_calcPixelSigmoidColor(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CurveVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 6);
    for (int c = 0; c < 3; ++c) {
        // Even parameter rows hold the exponents, from 1.5 down to 0.5, and odd rows the
        // steepnesses, from 1 to 4. A higher exponent slider therefore brightens its channel.
        V.e[c] = 1.5f - slider01(params, 2 * c);
        V.k[c] = 3.0f * slider01(params, 2 * c + 1, 0.0f) + 1.0f;
    }
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_SigmoidColor, MP_ROW_LAYER_SigmoidColor,
                     MP_Task_calcPixelSigmoidColor, MP_Task_calcPixelSigmoidColorReduced, 8, &V);
    return 0;
}

int MP_calcPixelColorGradation(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CurveVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    return gradation(V, sizex, sizey, src, dst, params);
}

int MP_calcPixelLogColorGradation(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CurveVars V{};
    MP_LibGuard guard;
    /* The curves are drawn on a square-root scale: the block keeps the squared points. */
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 12; ++i)
            params->p[r][i] *= params->p[r][i];
    // This test follows the squaring, so the parameter block holds the squared points even when
    // the picture is empty.
    if (sizex <= 0 || sizey <= 0)
        return 0;
    return gradation(V, sizex, sizey, src, dst, params);
}

int MP_calcPixelSepia(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CurveVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 2);
    float c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = colour01(params, 1, 2 + k);
    // Removing the mean and adding 1 gives factors that average 1, so the toning shifts colour
    // more than brightness. (0.9, 0.6, 0.3) becomes (1.3, 1, 0.7), and a grey of any level gives
    // no tint.
    const float m = (c[0] + c[1] + c[2]) / 3.0f;
    for (int k = 0; k < 3; ++k)
        V.tone[k] = c[k] - m + 1.0f;
    MP_colourSplineTable(params, 0, MP_temp_table);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_Sepia, MP_ROW_LAYER_Sepia, MP_Task_calcPixelSepia,
                     MP_Task_calcPixelSepiaReduced, 8, &V);
    return 0;
}

int MP_calcPixelNegative(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CurveVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 0);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_Negative, MP_ROW_LAYER_Negative, MP_Task_calcPixelNegative,
                     MP_Task_calcPixelNegativeReduced, 8, &V);
    return 0;
}

int MP_calcPixelTiltColor(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CurveVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 4);
    V.width = slider01(params, 0);
    V.amount = slider01(params, 1);
    const float *l = params->p[2];
    V.x1 = mp_clampf(mp_finite_or(l[0], 0.0f), -1e6f, 1e6f);
    V.y1 = mp_clampf(mp_finite_or(l[1], 0.0f), -1e6f, 1e6f);
    // The row stores two end points; from here on the second one is kept as a direction relative
    // to the first.
    V.dx = mp_clampf(mp_finite_or(l[2], 0.0f), -1e6f, 1e6f) - V.x1;
    V.dy = mp_clampf(mp_finite_or(l[3], 0.0f), -1e6f, 1e6f) - V.y1;
    const float q = V.dx * V.dx + V.dy * V.dy;
    // A line of zero length has dx = dy = 0, so t is 0 whatever finite value is used here, and the
    // weight follows the distance from the single point.
    V.inv = q > 0.0f ? 1.0f / q : 999.99994f;
    for (int k = 0; k < 3; ++k)
        V.tone[k] = colour01(params, 3, 2 + k);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_TiltColor, MP_ROW_LAYER_TiltColor, MP_Task_calcPixelTiltColor,
                     MP_Task_calcPixelTiltColorReduced, 8, &V);
    return 0;
}

int MP_calcPixelRedEyes(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CurveVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 1);
    // Slider 0 gives threshold 5, where only very red pixels qualify; slider 1 gives 0, where any
    // red at all is reduced.
    V.threshold = 5.0f * (1.0f - slider01(params, 0));
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_RedEyes, MP_ROW_LAYER_RedEyes, MP_Task_calcPixelRedEyes,
                     MP_Task_calcPixelRedEyesReduced, 8, &V);
    return 0;
}

int MP_calcPixelOriginalBlend(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CurveVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 2);
    // The middle position gives 0 and leaves the picture alone; 1 goes fully to the original where
    // the curve is 1, and lower positions exaggerate the difference from it.
    V.amount = 2.0f * slider01(params, 0) - 1.0f;
    MP_colourSplineTable(params, 1, MP_temp2_table);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_OriginalBlend, MP_ROW_LAYER_OriginalBlend,
                     MP_Task_calcPixelOriginalBlend, MP_Task_calcPixelOriginalBlendReduced, 8, &V);
    return 0;
}

} // extern "C"
