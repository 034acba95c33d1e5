/*
 * Iterative tone mapping: a chain that runs other kernels one after the
 * other on a private working picture, several times over. Every iteration
 * runs the gradient-domain iteration pass and, by the library's tone-mapping
 * style, colour vibrance, a gradation curve, light and shadow, shadow and
 * light normalisation and the aura; then soft detail (contrast flavour) or
 * soft contrast (brillance flavour). Every step runs without layer blend and
 * geometry on a copy of the caller's parameters; the result is mixed back
 * with the source through the masking curve and, once, through the layer
 * blend and the selective geometry.
 *
 * The four work buffers are allocated once per call and lent to the steps.
 * A step that fails stops the chain with -1 and leaves the destination as it
 * was (the destination is written only in the final stage).
 */
#include "MP_calc.h"
#include "artwork/mp_artwork.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"
#include "tone/mp_tone.h"
#include "tonemap/mp_tonemap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Builds a tone-mapped picture in a private work buffer and writes the caller's destination at the
// very end. MP_calcPixelTMiter reloads the style values below, then loops: the first gradient pass
// reads the source, and all later steps read and write the work buffer in place. Each step takes
// its settings from low-numbered rows of one parameter copy, overwriting what the previous step
// left there. After the loop the caller's own parameters take over again, first for
// MP_TMiterSplineBlend, then for the layer and geometry blend.
int TM_ITER_AM = 4;
float TM_ITER_SOFTNESS = 3.0f;
float TM_ITER_SOFTPOW = 1.0f;
int TM_ITER_DETAIL = 0;
float TM_ITER_BRIGHTNESS = 0.0f;
float TM_ITER_BRILLANCE = 0.0f;
float TM_ITER_SHADOWS = 0.0f;
float TM_ITER_LIGHTS = 0.0f;
float TM_ITER_NORMSHADOWS = 0.0f;
float TM_ITER_NORMLIGHTS = 0.0f;
float TM_ITER_AURA = 0.0f;
float TM_ITER_COLOR = 0.0f;

// Context handed to the row tasks through tp.vars. It owns none of the buffers and lives on the
// stack of the function that starts the tasks. The spline blend leaves dst, layer and opacity at
// their defaults because splineBlendRows does not read them.
struct IterVars {
    int W = 0, H = 0;
    const uint16_t *src = nullptr;
    uint16_t *work = nullptr;
    uint16_t *dst = nullptr;
    int layer = 0;
    float opacity = 1.0f;
};

// Column 0 is the layer method and column 1 the opacity in percent, so 0 and 100 let a step's
// result through unmixed.
inline void setLayer(MP_Params &c, int row)
{
    c.p[row][0] = 0.0f;
    c.p[row][1] = 100.0f;
}

inline void clearRow(MP_Params &c, int row) { std::memset(c.p[row], 0, sizeof(c.p[row])); }

// Writes six points as x, y pairs at x = 0, 0.2 up to 1, the layout splineTableTask reads. For i =
// 3, columns 6 and 7 receive 0.6 and y[3].
inline void setCurve(MP_Params &c, int row, const float (&y)[6])
{
    for (int i = 0; i < 6; ++i) {
        c.p[row][2 * i] = 0.2f * (float)i;
        c.p[row][2 * i + 1] = y[i];
    }
}

inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

void splineTableTask(TaskFuncParams tp)
{
    const float *c = tp.params->p[5];
    // The row stores x and y alternately, while the call takes the six x values first and then the
    // six y values. An empty band is skipped.
    if (tp.y_start < tp.y_end)
        MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                            c[7], c[9], c[11]);
}

void splineBlendRows(TaskFuncParams tp)
{
    const IterVars &v = *static_cast<const IterVars *>(tp.vars);
    const MP_Params *p = tp.params;
    const int wr = (int)(p->lumr * 16383.0f), wg = (int)(p->lumg * 16383.0f), wb = (int)(p->lumb * 16383.0f);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = 3 * ((size_t)y * v.W + x);
            const uint16_t *s = v.src + i;
            uint16_t *w = v.work + i;
            // With weights that sum to 1, white gives 65535 * 16383 >> 14 = 65531, just below the
            // top entry. The mask keeps the index inside the 65536 entries whatever the weights
            // are.
            const int L = (int)((((long long)wr * s[0] + (long long)wg * s[1] + (long long)wb * s[2]) >> 14) & 0xFFFF);
            const float t = MP_temp2_table[L] * 16384.0f;
            // The mix is fixed point, with 16384 meaning all work and 0 all source. NaN counts as
            // 0, and the clamp keeps both the conversion and the 64-bit products in range. A table
            // value of 0.5 gives 8192, so source 1000 and work 3000 become 2000.
            const long long a = t == t ? (long long)clampf(t, -1.0e9f, 1.0e9f) : 0;
            for (int ch = 0; ch < 3; ++ch) {
                const long long r = ((long long)s[ch] * (16384 - a) + (long long)w[ch] * a) >> 14;
                // A spline may swing below 0 or above 1 between its points, which extrapolates
                // past both pictures, so the result is clipped to 16 bits.
                w[ch] = (uint16_t)(r < 0 ? 0 : (r > 65535 ? 65535 : r));
            }
        }
}

void finalBlendRows(TaskFuncParams tp)
{
    const IterVars &v = *static_cast<const IterVars *>(tp.vars);
    // The layer method and opacity are applied first; the geometry weight g then mixes that result
    // with the source pixel.
    MP_TMBlendRows(tp, v.W, v.H, v.src, v.work, v.dst, [&v](MP_float3 s, MP_float3 w, float g) {
        return MP_calcGeometryMethodBlend(s, MP_calcLayerMethodOpacity(v.layer, s, w, v.opacity), g);
    });
}

} // namespace

extern "C" {

void MP_SetToneStyleParameters(void)
{
    MP_UI_GetToneMappingStyleModeParameters(&TM_ITER_AM, &TM_ITER_SOFTNESS, &TM_ITER_SOFTPOW, &TM_ITER_DETAIL,
                                            &TM_ITER_BRIGHTNESS, &TM_ITER_BRILLANCE, &TM_ITER_SHADOWS, &TM_ITER_LIGHTS,
                                            &TM_ITER_NORMSHADOWS, &TM_ITER_NORMLIGHTS, &TM_ITER_AURA, &TM_ITER_COLOR);
}

// Mixes the source into work in place, weighted by the curve in row 5 at the source pixel's
// luminance. The table has to be filled before the rows run, since they look up their weight in
// it.
void MP_TMiterSplineBlend(int sizex, int sizey, const uint16_t *src, uint16_t *work, MP_Params *params)
{
    const float *c = params->p[5];
    // With all six y values at practically 1 the mix would keep work as it is, so both passes are
    // skipped.
    if (c[1] > 0.999f && c[3] > 0.999f && c[5] > 0.999f && c[7] > 0.999f && c[9] > 0.999f && c[11] > 0.999f)
        return;
    IterVars v{};
    TaskFuncParams tp = {};
    tp.params = params;
    tp.vars = &v;
    v.W = sizex;
    v.H = sizey;
    v.src = src;
    v.work = work;
    MP_RunTableBands(splineTableTask, tp, 65536);
    MP_RunBlocks(splineBlendRows, tp, sizey, 0);
}

// Returns 0 on success, otherwise an argument, memory or step error. The steps get their settings
// through the copy, so the caller's rows are not overwritten by them; the shared progress values
// do change.
int MP_calcPixelTMiter(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params,
                       int brillance, int contrast)
{
    MP_LibGuard guard;
    if (!src || !dst || !params || sizex < 1 || sizey < 1)
        return MP_ERR_ARGUMENT;
    const size_t n = (size_t)sizex * (size_t)sizey;
    /* Strength and light compression read from a file: no number takes the
     * default, a value outside the slider its nearer end. */
    const float strength = mp_clamp01(mp_finite_or(params->p[1][0], 0.501f));
    const float licomp = mp_clamp01(mp_finite_or(params->p[2][0], 0.25f));
    // Maps strength 0..1 to 0.01..1, so the soft steps at the end of an iteration keep a small
    // effect even at strength 0.
    const float s = 0.01f + 0.99f * strength;
    const int layer = MP_ParamInt(params->p[MP_TM_ROW_LAYER][0], -(1 << 30), 1 << 30);
    const float opacity = MP_LayerOpacityFraction(params->p[MP_TM_ROW_LAYER][1]);
    MP_SetToneStyleParameters();

    /* Pixels are three 16-bit channels: every buffer holds 6 bytes a pixel. */
    std::unique_ptr<unsigned short, decltype(&std::free)> A((unsigned short *)std::malloc(n * 6), std::free);
    std::unique_ptr<unsigned short, decltype(&std::free)> lum((unsigned short *)std::malloc(n * 2), std::free);
    std::unique_ptr<unsigned short, decltype(&std::free)> B((unsigned short *)std::malloc(n * 6), std::free);
    std::unique_ptr<uint16_t, decltype(&std::free)> work((uint16_t *)std::malloc(n * 6), std::free);
    // The nothrow form yields null on failure, so this allocation is covered by the same check as
    // the buffers.
    std::unique_ptr<MP_Params> copyHolder(new (std::nothrow) MP_Params);
    if (!A || !lum || !B || !work || !copyHolder)
        return MP_ERR_MEMORY;
    MP_Params &copy = *copyHolder;

    /* An iteration count below 1 would blend a picture no step has written. */
    const int AM = std::max(1, TM_ITER_AM);
    const float fAM = (float)AM;
    // Two steps always count, the gradient pass and the soft step; each active style group adds
    // one. With 4 iterations and only colour active, N is 3 and a step advances the progress by a
    // twelfth of its span.
    int N = 2;
    N += TM_ITER_BRIGHTNESS != 0.0f;
    N += TM_ITER_BRILLANCE != 0.0f || TM_ITER_SHADOWS != 0.0f || TM_ITER_LIGHTS != 0.0f;
    N += TM_ITER_AURA != 0.0f;
    N += TM_ITER_COLOR != 0.0f;
    N += TM_ITER_NORMSHADOWS != 0.0f || TM_ITER_NORMLIGHTS != 0.0f;
    progressdelta /= (float)(N * AM);

    short *lumS = (short *)lum.get();
    short *bS = (short *)B.get();
    short *aS = (short *)A.get();
    uint16_t *w = work.get();

    for (int k = 1; k <= AM; ++k) {
        const int i = k - 1;
        // The steps below reuse rows 0 upward for their own settings. Without a fresh copy, the
        // next gradient pass would find the previous soft value in p[0][0].
        copy = *params;
        copy.p[1][0] = strength;
        copy.p[2][0] = licomp;

        /* Gradient-domain pass. */
        const float m = std::min(1.0f, (brillance ? 1.0f : 1.6f) / fAM);
        // A flat curve replaces the caller's row 5, which is applied once after the loop instead.
        // With 4 iterations its height is 0.25 for brillance and 0.4 for contrast; a single
        // iteration gives 1.
        setCurve(copy, 5, {m, m, m, m, m, m});
        setLayer(copy, 6);
        clearRow(copy, 7);
        if (TM_ITER_DETAIL == 1) {
            // Falls to zero over the run: 4 iterations give 0.5625, 0.25, 0.0625 and 0. In the
            // other detail modes the caller's p[0][0] stays.
            const float t = 1.0f - (float)k / fAM;
            copy.p[0][0] = t * t;
        }
        if (MP_ITER_calcPixelTMfattal(sizex, sizey, k == 1 ? src : w, w, srcBpp, dstBpp, &copy, lum.get(), bS) != 0)
            return MP_ERR_STEP;
        progressstart += progressdelta;

        if (TM_ITER_COLOR != 0.0f) {
            // Uses the AM-th root, so that the factors of all iterations multiply back to 1 +
            // colour. A colour of 0.4641 over 4 iterations gives 1.1 each, stored as 0.55 around
            // the centre 0.5.
            copy.p[0][0] = (powf(1.0f + TM_ITER_COLOR, 1.0f / fAM) - 1.0f) * 0.5f + 0.5f;
            setCurve(copy, 1, {1, 1, 1, 1, 1, 1});
            setLayer(copy, 2);
            clearRow(copy, 3);
            if (MP_calcPixelColorVibrance(sizex, sizey, w, w, srcBpp, dstBpp, &copy) != 0)
                return MP_ERR_STEP;
            progressstart += progressdelta;
        }
        if (TM_ITER_BRIGHTNESS != 0.0f) {
            // Each iteration bends the curve by its share, with the end points fixed at 0 and 1.
            // Brightness 1 over 4 iterations lifts the point at 0.4 to 0.4525, while -1 lowers it
            // to 0.34.
            const float d = TM_ITER_BRIGHTNESS / fAM;
            const bool neg = d < 0.0f;
            const float ys[6] = {0.0f,
                                 0.2f + (neg ? 0.15f : 0.16f) * d,
                                 0.4f + (neg ? 0.24f : 0.21f) * d,
                                 0.6f + (neg ? 0.26f : 0.19f) * d,
                                 0.8f + (neg ? 0.19f : 0.14f) * d,
                                 1.0f};
            for (int j = 0; j < 6; ++j) {
                copy.p[0][2 * j] = 0.2f * (float)j;
                copy.p[0][2 * j + 1] = ys[j];
            }
            setLayer(copy, 1);
            clearRow(copy, 2);
            if (MP_calcPixelGradationLagrange(sizex, sizey, w, w, srcBpp, dstBpp, &copy) != 0)
                return MP_ERR_STEP;
            progressstart += progressdelta;
        }
        if (TM_ITER_BRILLANCE != 0.0f || TM_ITER_SHADOWS != 0.0f || TM_ITER_LIGHTS != 0.0f) {
            copy.p[0][0] = 1.0f;
            copy.p[1][0] = 0.0f;
            // Brillance enters this row and the next with opposite signs, around the centre 0.5.
            // Brillance 0.8 alone over 4 iterations gives 0.6 here and 0.4 below; the clamps hold
            // both within 0..1.
            copy.p[2][0] = clampf((0.5f * TM_ITER_BRILLANCE + 0.5f * TM_ITER_LIGHTS) / fAM, -0.5f, 0.5f) + 0.5f;
            copy.p[3][0] = clampf((-0.5f * TM_ITER_BRILLANCE + 0.5f * TM_ITER_SHADOWS) / fAM, -0.5f, 0.5f) + 0.5f;
            setLayer(copy, 4);
            clearRow(copy, 5);
            if (MP_ITER_calcPixelLightShadow(sizex, sizey, w, w, srcBpp, dstBpp, &copy, lumS, bS) != 0)
                return MP_ERR_STEP;
            progressstart += progressdelta;
        }
        if (TM_ITER_NORMSHADOWS != 0.0f || TM_ITER_NORMLIGHTS != 0.0f) {
            // The clamp must come before powf, because a negative base with a fractional exponent
            // gives NaN. The exponent below 1 raises small shares: 0.4 over 4 iterations is 0.1
            // and becomes about 0.22.
            copy.p[0][0] = powf(clampf(TM_ITER_NORMSHADOWS / fAM, 0.0f, 1.0f), 0.66f);
            copy.p[1][0] = powf(clampf(TM_ITER_NORMLIGHTS / fAM, 0.0f, 1.0f), 0.66f);
            setLayer(copy, 2);
            clearRow(copy, 3);
            if (MP_calcPixelBalanceShadowLight(sizex, sizey, w, w, srcBpp, dstBpp, &copy) != 0)
                return MP_ERR_STEP;
            progressstart += progressdelta;
        }
        if (TM_ITER_AURA > 0.0f) {
            // Grows with the zero-based index, for brillance over 4 iterations 0.1, 0.1375, 0.175
            // and 0.2125, while the two amounts below stay the same in each iteration.
            copy.p[0][0] = 0.1f + (brillance ? 0.15f : 0.1f) * (float)i / fAM;
            copy.p[1][0] = TM_ITER_AURA / fAM;
            copy.p[2][0] = (brillance ? 0.2f : 0.1f) * TM_ITER_AURA / fAM;
            setLayer(copy, 3);
            clearRow(copy, 4);
            if (MP_ITER_calcPixelGaussAura_SoftenIterations(2, sizex, sizey, w, w, srcBpp, dstBpp, &copy, B.get(),
                                                            A.get()) != 0)
                return MP_ERR_STEP;
            progressstart += progressdelta;
        }
        // Counting from k = 1 makes the last iteration reach the full softness. Softness 3 with
        // power 1 over 4 iterations gives 0.75, 1.5, 2.25 and 3.
        const float soft = TM_ITER_SOFTNESS * powf((float)k / fAM, TM_ITER_SOFTPOW);
        if (contrast) {
            copy.p[0][0] = soft;
            // Stays at or above 0.5, whereas the brillance branch goes below it. With s = 0.5 and
            // 4 iterations this is 0.75, and there it is 0.45.
            copy.p[1][0] = 0.5f + std::min(0.5f, 2.0f * s / fAM);
            setCurve(copy, 2, {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f});
            setLayer(copy, 3);
            clearRow(copy, 4);
            if (MP_ITER_calcPixelSoftDetail(sizex, sizey, w, w, srcBpp, dstBpp, &copy, lumS, bS, aS) != 0)
                return MP_ERR_STEP;
        }
        if (brillance) {
            copy.p[0][0] = soft;
            copy.p[1][0] = 0.5f - std::min(0.5f, 0.4f * s / fAM);
            setCurve(copy, 2, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
            setLayer(copy, 3);
            clearRow(copy, 4);
            if (MP_ITER_calcPixelSoftContrast(sizex, sizey, w, w, srcBpp, dstBpp, &copy, lumS, bS, aS) != 0)
                return MP_ERR_STEP;
        }
        progressstart += progressdelta;
    }

    // Takes params, not the copy, whose row 5 holds the flat curve of the gradient pass. It must
    // precede the final stage, which reads the finished work picture.
    MP_TMiterSplineBlend(sizex, sizey, src, w, params);

    MP_calcPrepareGeometry(sizex, sizey, MP_TM_ROW_GEO, params);
    if (layer >= 1 || opacity < 1.0f || params->geometry_needed) {
        IterVars v{};
        v.W = sizex;
        v.H = sizey;
        v.src = src;
        v.work = w;
        v.dst = dst;
        v.layer = layer;
        v.opacity = opacity;
        TaskFuncParams tp = {};
        tp.params = params;
        tp.vars = &v;
        MP_RunBlocks(finalBlendRows, tp, sizey, 0);
    } else {
        // With no layer method, full opacity and no geometry, the work picture already is the
        // result.
        std::memcpy(dst, w, n * 6);
    }
    return 0;
}

// The last two arguments choose the flavour: contrast ends each iteration with soft detail,
// brillance with soft contrast.
MP_KERNEL_FORWARD(MP_calcPixelTMitercontrast, MP_calcPixelTMiter(sizex, sizey, src, dst, srcBpp, dstBpp, params, 0, 1))

MP_KERNEL_FORWARD(MP_calcPixelTMiterbrillance, MP_calcPixelTMiter(sizex, sizey, src, dst, srcBpp, dstBpp, params, 1, 0))

} // extern "C"
