/*
 * Local contrast and its relatives: the kernels that compare a pixel with the
 * edge-preserving weighted mean of its neighbourhood.
 *
 *   LocalContrast      pushes the luminance away from the local mean (or,
 *                      with a negative strength, toward it) and scales R, G,
 *                      B by one ratio, weighted by a detail mask and a curve
 *   MaskLocalContrast  the same with the detail mask's controls opened up and
 *                      an optional display of the mask
 *   LocalContour       brightens or darkens along contours
 *   VeilingGlare       pushes each channel away from the local mean colour
 *
 * The neighbourhood is read from a 16-bit luminance plane; every sample is
 * weighted by the spatial weight in localexp and the range weight
 * 1 / (|difference| + 0.01) in MP_temp4_table. The main-pass tasks read the
 * source only at the pixel itself (veiling glare writes a result picture),
 * so source and destination may be one buffer.
 */
#include "MP_calc.h"
#include "core/mp_splines.h"
#include "dispatch/mp_kernel_rows.h"
#include "dispatch/mp_maskpre.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"
#include "tone/mp_tone.h"
#include "tone/mp_tone_windowwalk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace mptone;

namespace {

// Template argument of the row tasks and of the driver for contour and glare. It is a compile-time
// constant, so the per-pixel branches on it cost nothing at run time.
enum class Kind { Contrast, Contour, Glare };

// State of one call, passed to the tasks by pointer. It owns none of the planes: the drivers
// allocate and free them, and beginVars resets the pointers. The wrap table inside win is released
// by the drivers through freeWrap.
struct LCVars {
    Window win;
    float norm = 0.0f; /* window weight scale */
    float S = 0.0f;    /* strength */
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    const uint16_t *smooth = nullptr; /* row pass input */
    uint16_t *lum = nullptr;
    uint16_t *mask = nullptr;
    const short *colmap = nullptr;
    unsigned wr = 0, wg = 0, wb = 0;
    Blend blend{0, 1.0f};
    // Index of the row in params->p that holds the knots of the luminance curve; it differs
    // between the kernels.
    int curveRow = 2;
};


/* ---- tables, planes and window weights ---- */

void curveTable(int from, int to, const float *k) { mp_knot_table(from, to, MP_temp2_table, k); }

/* Range weight 1 / (i / 65535 + 0.01) at 65536 + i and 65535 - i. */
void rangeTable(int from, int to)
{
    // The 0.01 limits the weight to 100 at no difference; a difference of 0.09 already drops it to
    // 10. The lower half is shifted by one entry, so a sample one step darker weighs the same as
    // an equal one.
    for (int i = from; i < to; ++i) {
        const float r = 1.0f / ((float)i * kInv + 0.01f);
        MP_temp4_table[65536 + i] = r;
        MP_temp4_table[65535 - i] = r;
    }
}

// Reads v.smooth, which is the smoothed picture for the local contrast and the plain source for
// contour and glare. The range weights and the curve lookups later rest on this plane.
void lumRows(TaskFuncParams tp)
{
    const LCVars &v = *(const LCVars *)tp.vars;
    const int W = v.win.W;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t o = (size_t)y * W;
        const uint16_t *s = v.smooth + o * 3;
        uint16_t *L = v.lum + o;
        if (v.colmap) {
            const short *m = v.colmap + o * 3;
            for (int x = 0; x < W; ++x)
                L[x] = (uint16_t)lumMap(s + 3 * x, m + 3 * x);
        } else {
            for (int x = 0; x < W; ++x)
                L[x] = (uint16_t)mp_lum14(s + 3 * x, v.wr, v.wg, v.wb);
        }
    }
}

// The band limits count window rows here, not picture rows. It needs the radius and norm from
// deriveWindow.
void windowRows(TaskFuncParams tp)
{
    const LCVars &v = *(const LCVars *)tp.vars;
    MP_FillWindowRows(tp.y_start, tp.y_end, MP_MAX_KERNEL_HEIGHT, std::max(v.win.R, v.win.M), v.norm);
}

/* ---- the per-pixel work ---- */

/* Weighted mean luminance around (x, y): sw = sum of weights, swm = sum of
 * weight x luminance. */
inline void meanLum(const LCVars &v, int x, int y, int Gc, bool clip, float &sw, float &swm)
{
    // Shifts the table so that rw[M] is the weight for the difference M - Gc, without a
    // subtraction or absolute value per sample. Both values are 16-bit, so the index stays between
    // 1 and 131071.
    const float *rw = MP_temp4_table + 65536 - Gc;
    sw = 0.0f;
    swm = 0.0f;
    // Samples unlike the centre count little, which keeps the mean on its own side of an edge.
    // With Gc = 30000 and equal spatial weights, a sample of 30000 weighs 100 and one of 36554
    // about 9, so their mean is near 30546 instead of 33277.
    MP_WindowWalk(v.win, x, y, clip, [&](int dx, int dy, size_t i) {
        const int M = v.lum[i];
        const float w = MP_Spatial(dx, dy) * rw[M];
        sw += w;
        swm += w * (float)M;
    });
}

/* Local contrast in the float domain: the filtered colour of source s. */
inline MP_float3 contrastFull(const LCVars &v, int x, int y, MP_float3 s)
{
    const size_t i = (size_t)y * v.win.W + x;
    const int mk = v.mask[i];
    // Below 256 of 65535 the mask allows less than 0.4 percent of the effect, so the pixel is kept
    // and the costly window walk is skipped. contrastReduced uses the same limit, and the two
    // should stay equal.
    if (mk < 256)
        return s;
    const int Gc = v.lum[i];
    float sw, swm;
    meanLum(v, x, y, Gc, true, sw, swm);
    const float g = (float)Gc * kInv;
    // With no usable weight the mean falls back to the pixel's own luminance, which makes the
    // difference 0 and the filter neutral.
    const float a = sw > 0.0f ? (1.0f / sw) * (swm * kInv) : g;
    const float d = g - a;
    float L;
    // The table is indexed by the size of the difference, and the branch puts the sign back. A
    // difference of 0.1 reads about 0.04 and one of 0.5 reads 0.125, so strong edges gain
    // relatively less than fine detail.
    if (d < 0.0f)
        L = g - v.S * MP_temp3_table[(uint16_t)(int)(-d * 65535.0f)];
    else
        L = g + v.S * MP_temp3_table[(uint16_t)(int)(d * 65535.0f)];
    // The 0.001 avoids a division by zero in black. It also lowers the ratio slightly elsewhere: L
    // = g = 0.5 gives 0.998.
    const float r = L / (g + 0.001f);
    // The mask, brought to 0..1, times the luminance curve decides how much of the filtered colour
    // replaces the source.
    const float K = (float)mk * MP_temp2_table[Gc] / 65535.0f;
    return MP_float3{s.x * (1.0f - K) + K * mp_clamp01(s.x * r), s.y * (1.0f - K) + K * mp_clamp01(s.y * r),
                     s.z * (1.0f - K) + K * mp_clamp01(s.z * r)};
}

// Limits the top only, so X must not be negative: a negative product would be cast to an unsigned
// type.
inline uint16_t scaled(uint16_t c, float X)
{
    const float t = (float)c * X;
    return t > 65535.0f ? (uint16_t)65535 : (uint16_t)(int)t;
}

// The 16-bit form of contrastFull. It folds mask, curve and ratio into one factor X for all
// channels and limits after the mix, where contrastFull limits before it, so strongly clipped
// colours can differ between the two.
inline void contrastReduced(const LCVars &v, int x, int y, bool clip, const uint16_t *s, uint16_t *d)
{
    const size_t i = (size_t)y * v.win.W + x;
    const int mk = v.mask[i];
    if (mk < 256) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        return;
    }
    const int Gc = v.lum[i];
    float sw, swm;
    meanLum(v, x, y, Gc, clip, sw, swm);
    const float A = sw > 0.0f ? swm / sw : (float)Gc;
    const int D = (int)((float)Gc - A);
    // Scaling the strength by 65535 puts val into 16-bit units. For Gc = 32768, A = 26214, S = 1
    // and K = 1 the table gives about 0.0398, val is 2609, L is 35377 and X is about 1.077.
    const float val = (v.S * 65535.0f) * MP_temp3_table[(uint16_t)std::abs(D)];
    const float L = A > (float)Gc ? (float)Gc - val : (float)Gc + val;
    const float K = (float)mk * MP_temp2_table[Gc] / 65535.0f;
    // 65.536 plays the part that 0.001 has in contrastFull. The lower limit of 0 covers a strong
    // push that drives L below zero, as scaled requires.
    const float X = std::max(0.0f, (1.0f - K) + L / ((float)Gc + 65.536f) * K);
    const uint16_t c0 = s[0], c1 = s[1], c2 = s[2];
    d[0] = scaled(c0, X);
    d[1] = scaled(c1, X);
    d[2] = scaled(c2, X);
}

/* Local contour in the float domain (c: a channel, F: the curve weight). */
inline float contourChannel(float c, float q, float F) { return c * (1.0f - F) + F * mp_clamp01(c * q * c + c); }

inline MP_float3 contourPixel(const LCVars &v, int x, int y, bool clip, MP_float3 s)
{
    const size_t i = (size_t)y * v.win.W + x;
    const int Gc = v.lum[i];
    float sw, swm;
    meanLum(v, x, y, Gc, clip, sw, swm);
    const float A = sw > 0.0f ? swm / sw : (float)Gc;
    const float e = kInv * A;
    const float d = (float)Gc * kInv - e;
    // Reduces to |d| x 20 S. The size of the difference is used without its sign, so both sides of
    // a contour move the same way: brighter for a positive S, darker for a negative one. With |d|
    // = 0.05 and S = 0.3, q is 0.3, and a channel of 0.5 becomes 0.575 at full curve weight.
    const float q = 1.0f - (1.0f - std::fabs(d) * (v.S * 20.0f));
    const float F = MP_temp2_table[Gc];
    return MP_float3{contourChannel(s.x, q, F), contourChannel(s.y, q, F), contourChannel(s.z, q, F)};
}

/* Veiling glare: the weighted mean colour (16-bit units) around (x, y). */
inline MP_float3 meanColour(const LCVars &v, int x, int y, int Gc, bool clip)
{
    // One weight per sample, from the luminance plane, serves all three channels, so the mean
    // colour comes from the same neighbours in each and needs a single divisor.
    const float *rw = MP_temp4_table + 65536 - Gc;
    float sw = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
    MP_WindowWalk(v.win, x, y, clip, [&](int dx, int dy, size_t i) {
        const float w = MP_Spatial(dx, dy) * rw[v.lum[i]];
        // Reads the source at neighbours, not just at the pixel itself. Writing into the source
        // during the pass would feed finished pixels into later means, so the driver gives this
        // kernel a separate result buffer.
        const uint16_t *p = v.src + i * 3;
        sw += w;
        r += w * (float)p[0];
        g += w * (float)p[1];
        b += w * (float)p[2];
    });
    // Without any weight the pixel's own colour is the mean, so no channel is pushed.
    if (!(sw > 0.0f)) {
        const uint16_t *p = v.src + ((size_t)y * v.win.W + x) * 3;
        return MP_float3{(float)p[0], (float)p[1], (float)p[2]};
    }
    return MP_float3{r / sw, g / sw, b / sw};
}

/* One channel c (scale 1 or 65535) pushed away from its mean a. */
inline float glareChannel(float c, float a, float S, float K, float scale)
{
    float e;
    if (a > c)
        e = c - MP_temp_table[MP_ParamInt((a - c) * (65535.0f / scale), 0, 65535)] * scale;
    else
        e = c + MP_temp_table[MP_ParamInt((c - a) * (65535.0f / scale), 0, 65535)] * scale;
    // The same as c + S x (e - c). With c = 0.5, a = 0.4 and S = 0.5 the table exponent is 0.75,
    // the pushed value e is about 0.678 and m about 0.589.
    const float m = S * e + (1.0f - S) * c;
    // The limit to 0..scale comes before the mix with the curve weight, so a K between 0 and 1
    // cannot carry the result out of range.
    return c * (1.0f - K) + K * std::max(0.0f, std::min(m, scale));
}

template <Kind K>
void fullRows(TaskFuncParams tp)
{
    const LCVars &V = MP_VarsOf<LCVars>(tp);
    const LCVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.win.W, v.blend.type, v.blend.opacity, [&v](int x, int y, MP_float3 s) {
        if (K == Kind::Contrast)
            return contrastFull(v, x, y, s);
        if (K == Kind::Contour)
            return contourPixel(v, x, y, true, s);
        // The mean colour arrives in 16-bit units while s is 0..1, so it is scaled by kInv for the
        // lookups here; the reduced task leaves it as it is and passes 65535 as the scale.
        const int Gc = v.lum[(size_t)y * v.win.W + x];
        const MP_float3 a = meanColour(v, x, y, Gc, true);
        const float Kw = MP_temp2_table[Gc];
        return MP_float3{glareChannel(s.x, a.x * kInv, v.S, Kw, 1.0f), glareChannel(s.y, a.y * kInv, v.S, Kw, 1.0f),
                         glareChannel(s.z, a.z * kInv, v.S, Kw, 1.0f)};
    });
}

template <Kind K>
void reducedSplitRows(TaskFuncParams tp)
{
    const LCVars &V = MP_VarsOf<LCVars>(tp);
    const LCVars &v = V;
    const int W = v.win.W;
    // clip is handed through to the window walk: columns near the left and right borders need the
    // bounds handling, and inner ones can do without it.
    splitRows(tp, v.win, v.src, v.dst, [&v, W](int x, int y, bool clip, const uint16_t *s, uint16_t *d) {
        if (K == Kind::Contrast) {
            contrastReduced(v, x, y, clip, s, d);
        } else if (K == Kind::Contour) {
            const MP_float3 f = contourPixel(v, x, y, clip, mp_pixel01(s));
            d[0] = (uint16_t)(int)(f.x * 65535.0f);
            d[1] = (uint16_t)(int)(f.y * 65535.0f);
            d[2] = (uint16_t)(int)(f.z * 65535.0f);
        } else {
            const int Gc = v.lum[(size_t)y * W + x];
            const MP_float3 a = meanColour(v, x, y, Gc, clip);
            const float Kw = MP_temp2_table[Gc];
            const float r = glareChannel((float)s[0], a.x, v.S, Kw, 65535.0f);
            const float g = glareChannel((float)s[1], a.y, v.S, Kw, 65535.0f);
            const float b = glareChannel((float)s[2], a.z, v.S, Kw, 65535.0f);
            d[0] = (uint16_t)(int)r;
            d[1] = (uint16_t)(int)g;
            d[2] = (uint16_t)(int)b;
        }
    });
}

/* ---- shared driver steps ---- */

/* Radius h, step and window norm from row 0: h = 500 x p00 x preview scale x
 * quality (limited to 500), lowered to a multiple of the step; at h = 0 the
 * window is 3 x 3 with norm 32767.5. */
void deriveWindow(LCVars &V, const MP_Params *params)
{
    const float r =
        500.0f * mp_finite_or(params->p[0][0], 0.0f) * params->previewscalingfactor * params->unit_kernel_multiplier;
    int h = MP_ParamInt(r, 0, MP_MAX_KERNEL_HEIGHT);
    const int step = MP_calcLoopstep(params->loopstep, h, params);
    // Steps of this size counted from -h then land on the centre and on +h. With h = 103 and a
    // step of 4 the radius becomes 100; a radius smaller than the step becomes 0 and takes the 3 x
    // 3 case.
    h -= h % step;
    if (h <= 0) {
        V.win.R = 1;
        V.norm = 32767.5f;
    } else {
        V.win.R = h;
        // Falls with the square of the radius, so the weights shrink as the window's area grows: h
        // = 100 gives about 3.28.
        V.norm = 65535.0f / ((float)(h + h) * (float)h);
    }
    V.win.s = step;
    // Has to follow the radius and step above, which describe the window it sets up.
    setRows(V.win, params);
}

// Clears lum, mask and colmap and points smooth at the source, so callers have to set their own
// planes after this call. norm, S, blend and curveRow are left as they were.
void beginVars(LCVars &V, int W, int H, const uint16_t *src, uint16_t *dst, MP_Params *params)
{
    beginWindow(V.win, W, H);
    V.src = src;
    V.dst = dst;
    V.smooth = src;
    V.lum = nullptr;
    V.mask = nullptr;
    V.colmap = nullptr;
    mp_set_lum_weights14(V, params);
}

/* The strength of the local contrast from its slider: 0 at 0.25, linear
 * below, a 0.75 power curve above (7.5 at 1). */
float contrastStrength(float p)
{
    // A non-finite slider becomes 0.25, which means no effect, and the limit keeps the power
    // finite. A slider of 0 gives -1.25, 0.5 gives about 3.29.
    p = std::max(-1000.0f, std::min(mp_finite_or(p, 0.25f), 1000.0f));
    float s = p - 0.25f;
    if (s > 0.0f) {
        s = 0.75f * powf(s / 0.75f, 0.75f);
        if (s > 0.0f)
            s = s + s;
    }
    return 5.0f * s;
}

// Tests whether a picture starts inside the shared scratch buffer; the end is exclusive. A null
// buffer gives false.
bool scratchHolds(const void *p)
{
    const char *b = (const char *)MP_buffer;
    const char *c = (const char *)p;
    return b && c >= b && c < b + MP_buffer_size;
}

/* The smoothing pre-pass into `smooth`: the denoise family's min/max
 * smoothing on a private parameter block at a tenth of the progress span.
 * Returns its result. */
int smoothingPrePass(int W, int H, uint16_t *src, uint16_t *smooth, int srcBpp, int dstBpp, const MP_Params *params)
{
    MP_Params *copy = (MP_Params *)std::malloc(sizeof(MP_Params));
    if (!copy)
        return MP_ERR_MEMORY;
    // The pre-pass needs other values in the first four parameter rows, so it gets a copy and the
    // caller's block stays as it is for the main pass.
    std::memcpy(copy, params, sizeof(MP_Params));
    copy->p[0][0] = 0.5f;
    // Fills six pairs (0, 1), (0.2, 1) up to (1, 1), a curve that is flat at 1.
    for (int k = 0; k < 6; ++k) {
        copy->p[1][2 * k] = 0.2f * (float)k;
        copy->p[1][2 * k + 1] = 1.0f;
    }
    std::memset(copy->p[2], 0, sizeof copy->p[2]);
    copy->p[2][0] = 0.0f;
    copy->p[2][1] = 100.0f;
    std::memset(copy->p[3], 0, sizeof copy->p[3]);
    // The main pass prepares the geometry itself; the pre-pass should run without it.
    copy->geometry_needed = 0;
    // progressdelta is shared state. It is scaled down for the nested kernel and scaled back right
    // after, so no return may be placed between the two steps.
    progressdelta /= 10.0f;
    const int r = MP_calcPixelDeNoiseMinMax(W, H, src, smooth, srcBpp, dstBpp, copy);
    progressdelta *= 10.0f;
    std::free(copy);
    return r;
}

// The mask form has more control rows ahead of its curve, layer and geometry rows, so these
// indices differ and are passed in.
struct ContrastSetup {
    int geoRow, layerRow, curveRow;
    bool maskControls; /* the mask form: detail, smoothing, luminance, inversion */
};

/* Tables, window weights, geometry and the main pass of the local contrast
 * over a finished luminance plane and detail mask. */
void contrastPass(LCVars &V, int W, int H, const uint16_t *src, uint16_t *dst, uint16_t *lum, uint16_t *mask, float S,
                  MP_Params *params, const ContrastSetup &cs)
{
    // Also resets the planes from any earlier use of V, which is why strength, luminance, mask and
    // curve row are set after it. The colour map stays null from here on, as the main pass reads
    // the finished luminance plane instead.
    beginVars(V, W, H, src, dst, params);
    deriveWindow(V, params);
    if (!makeWrap(V.win))
        V.win.panorama = 0; /* no wrap table: clamped edges rather than nothing */
    V.S = S;
    V.lum = lum;
    V.mask = mask;
    V.curveRow = cs.curveRow;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // Fills three tables in one sweep: the luminance curve, the response f^(4f + 1) to a
    // difference, and the range weights. The curve row is read from V, so it has to be set before.
    MP_RunTableBands(
        [](TaskFuncParams tp) {
            const LCVars &v = *(const LCVars *)tp.vars;
            curveTable(tp.y_start, tp.y_end, tp.params->p[v.curveRow]);
            for (int i = tp.y_start; i < tp.y_end; ++i) {
                const float f = (float)i * kInv;
                MP_temp3_table[i] = powf(f, 4.0f * f + 1.0f);
            }
            rangeTable(tp.y_start, tp.y_end);
        },
        TaskParams);
    MP_RunWindowBands(windowRows, TaskParams, V.win.R);
    C_AddMessage(category, progressstart + 0.5f * progressdelta);

    MP_calcPrepareGeometry(W, H, cs.geoRow, params);
    // Tables and weights count as the first half of the span; the main pass reports within the
    // second.
    progressstart += 0.5f * progressdelta;
    progressdelta *= 0.5f;
    V.blend = readBlend(params, cs.layerRow);
    const bool full = MP_UseFullTask(params, cs.layerRow);
    MP_RunBlocks(full ? fullRows<Kind::Contrast> : reducedSplitRows<Kind::Contrast>, TaskParams, H, 1);
    freeWrap(V.win);
}

/* Local contrast and its mask form. */
int runLocalContrast(LCVars &V, int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params,
                     const ContrastSetup &cs)
{
    MP_KERNEL_ENTRY(W, H);
    const float prev = params->previewscalingfactor;
    const float S = contrastStrength(params->p[1][0]);
    const size_t pixels = (size_t)W * (size_t)H;

    uint16_t *mask = (uint16_t *)std::malloc(pixels * 2);
    uint16_t *smooth = (uint16_t *)std::malloc(pixels * 6);
    short *colmap = nullptr;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive)
        colmap = (short *)std::malloc(pixels * 6);
    uint16_t *lum = nullptr;
    // Captures the pointers by reference, so it frees whatever they hold when it is called. A
    // buffer freed earlier has to be set to null, or it would be freed twice.
    auto release = [&]() {
        std::free(mask);
        std::free(smooth);
        std::free(colmap);
        std::free(lum);
        freeWrap(V.win);
    };
    // A failed colmap is not an error: the pointer stays null and the luminance falls back to the
    // fixed weights.
    if (!mask || !smooth) {
        release();
        return MP_ERR_MEMORY;
    }
    if (smoothingPrePass(W, H, src, smooth, srcBpp, dstBpp, params) != 0) {
        release();
        return MP_ERR_MEMORY;
    }
    /* Return the scratch memory the pre-pass took before the big planes;
     * never while a caller's picture lives in it. */
    if (!scratchHolds(src) && !scratchHolds(dst))
        MP_ClearBuffer();
    lum = (uint16_t *)std::malloc(pixels * 2);
    if (!lum) {
        release();
        return MP_ERR_MEMORY;
    }
    beginVars(V, W, H, src, dst, params);
    // The weights come from the smoothed picture, the same one the luminance rows read. If the map
    // cannot be made, the run goes on with the fixed weights.
    if (colmap && fillWeightMap(colmap, pixels, smooth, W, H, srcBpp, dstBpp, params, params->p[0][0]) < 0) {
        std::free(colmap);
        colmap = nullptr;
    }
    V.smooth = smooth;
    V.lum = lum;
    V.colmap = colmap;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(lumRows, TaskParams, H);
    // Has done its work once the luminance plane exists; freeing it here lowers the peak memory
    // for the mask and the main pass. Both pointers are cleared for release and for later tasks.
    std::free(smooth);
    smooth = nullptr;
    V.smooth = nullptr;
    C_AddMessage(category, progressstart + 0.2f * progressdelta);

    const int bands = MP_RowBandCount();
    if (!cs.maskControls) {
        MP_Mask_CalcDetailMask(1, bands, W, H, lum, mask, 0.8f, 0.0f, S, params);
        // The radius scales with the preview, so the mask looks alike at any zoom. Below 0.001 the
        // blur and the normalising before it are skipped, and the one after remains.
        if (20.0f * prev >= 0.001f) {
            MP_Mask_Normalize(mask, W, H, params);
            MP_Mask_Blur(mask, W, H, std::min(20.0f * prev, 500.0f));
        }
        MP_Mask_Normalize(mask, W, H, params);
    } else {
        const float q = mp_finite_or(params->p[4][0], 0.5f) - 0.5f;
        // A signed square around the middle: 0.5 gives 0, 0.75 gives 0.25, 0.25 gives -0.25 and 1
        // gives 1, so the control is fine near its centre.
        const float t = (q > 0.0f ? 1.0f : (q < 0.0f ? -1.0f : 0.0f)) * (2.0f * q) * (2.0f * q);
        const float detail = std::max(0.0f, std::min(mp_finite_or(params->p[2][0], 0.5f), 1.0f));
        MP_Mask_CalcDetailMask(1, bands, W, H, lum, mask, detail, t, 1.0f, params);
        const float R = prev * (50.0f * mp_finite_or(params->p[3][0], 0.0f));
        if (R >= 0.001f) {
            MP_Mask_Normalize(mask, W, H, params);
            MP_Mask_Blur(mask, W, H, std::min(R, 500.0f));
        }
        MP_Mask_Normalize(mask, W, H, params);
        MP_Mask_Invert(mask, W, H, MP_ParamInt(0.4f + mp_finite_or(params->p[5][0], 0.0f), 0, 1), params);
    }

    contrastPass(V, W, H, src, dst, lum, mask, S, params, cs);

    // The mask display works on the finished dst, so it has to follow the main pass, and it reads
    // lum and mask, so it has to come before release. A display strength of 2 or less out of 16384
    // counts as off.
    if (cs.maskControls) {
        const int D = MP_ParamInt(16384.0f * mp_finite_or(params->p[6][0], 0.0f), 0, 16384);
        if (D > 2) {
            MP_MaskPreVars mv{};
            mv.sizex = W;
            mv.sizey = H;
            mv.src = src;
            mv.dst = dst;
            mv.lumpic = lum;
            mv.detpic = mask;
            mv.showstrength = D;
            mv.georow = cs.geoRow;
            TaskFuncParams tp{};
            tp.params = params;
            tp.vars = &mv;
            MP_RunRowBands(MP_TaskPreDetShow_calcPixelMask, tp, H);
        }
    }
    release();
    return 0;
}

/* Local contour and veiling glare. */
template <Kind K>
int runContourOrGlare(LCVars &V, int W, int H, uint16_t *src, uint16_t *dst, int dstBpp, MP_Params *params)
{
    MP_KERNEL_ENTRY(W, H);
    deriveWindow(V, params);
    const size_t pixels = (size_t)W * (size_t)H;
    uint16_t *lum = nullptr, *result = nullptr;
    const int bpp = dstBpp > 0 ? dstBpp : 6;
    // The contour reads neighbours from the luminance plane alone, so it can write straight to dst
    // and keep that plane in the scratch buffer. The glare needs the scratch buffer for its
    // result, so its luminance goes to the heap.
    if (K == Kind::Contour) {
        lum = (uint16_t *)MP_UpdateBuffer(pixels * 2);
        if (!lum)
            return MP_ERR_MEMORY;
    } else {
        lum = (uint16_t *)std::malloc(pixels * 2);
        // A failed lum also leaves result null, so the single test below covers both allocations.
        result = lum ? (uint16_t *)MP_UpdateBuffer(pixels * (size_t)std::max(bpp, 6)) : nullptr;
        if (!result) {
            std::free(lum);
            return MP_ERR_MEMORY;
        }
    }
    beginVars(V, W, H, src, K == Kind::Contour ? dst : result, params);
    // Unlike contrastPass, this driver gives up without a wrap table. dst has not been written at
    // this point.
    if (!makeWrap(V.win)) {
        if (K == Kind::Glare)
            std::free(lum);
        return MP_ERR_MEMORY;
    }
    V.lum = lum;
    V.curveRow = K == Kind::Contour ? MP_ROW_SPLINE_LocalContour : MP_ROW_SPLINE_VeilingGlare;
    MP_calcPrepareGeometry(W, H, K == Kind::Contour ? MP_ROW_GEO_LocalContour : MP_ROW_GEO_VeilingGlare, params);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(lumRows, TaskParams, H);
    MP_RunWindowBands(windowRows, TaskParams, V.win.R);
    if (K == Kind::Contour)
        V.S = (mp_finite_or(params->p[1][0], 0.5f) - 0.5f) * 3.0f;
    else
        V.S = mp_finite_or(params->p[1][0], 0.0f);
    // The strength has to be final before the tables are built, because the glare's table takes
    // its exponent from it: S = 0 gives 1, a straight line, and S = 1 gives 0.5, which enlarges
    // small differences.
    V.S = std::max(-1000.0f, std::min(V.S, 1000.0f));
    MP_RunTableBands(
        [](TaskFuncParams tp) {
            const LCVars &v = *(const LCVars *)tp.vars;
            curveTable(tp.y_start, tp.y_end, tp.params->p[2]);
            rangeTable(tp.y_start, tp.y_end);
            if (K == Kind::Glare) {
                const float ex = 1.0f - 0.5f * v.S;
                for (int i = tp.y_start; i < tp.y_end; ++i)
                    MP_temp_table[i] = powf((float)i * kInv, ex);
            }
        },
        TaskParams);
    const int layerRow = K == Kind::Contour ? MP_ROW_LAYER_LocalContour : MP_ROW_LAYER_VeilingGlare;
    V.blend = readBlend(params, layerRow);
    const bool full = MP_UseFullTask(params, layerRow);
    MP_RunBlocks(full ? fullRows<K> : reducedSplitRows<K>, TaskParams, H, 1);
    if (K == Kind::Glare) {
        // Copied only after all rows are done, so src and dst may be the same picture. The heap
        // plane is the glare's own; the contour's lies in the scratch buffer and must not be
        // freed.
        std::memmove(dst, result, pixels * 6);
        std::free(lum);
    }
    freeWrap(V.win);
    return 0;
}

} // namespace

extern "C" {

int MP_calcPixelLocalContrast(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                              MP_Params *params)
{
    LCVars V{};
    // Geometry row 4, layer row 3 and curve row 2; the mask form below uses 9, 8 and 7.
    return runLocalContrast(V, sizex, sizey, src, dst, srcBpp, dstBpp, params, ContrastSetup{4, 3, 2, false});
}

int MP_calcPixelMaskLocalContrast(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                  MP_Params *params)
{
    LCVars V{};
    return runLocalContrast(V, sizex, sizey, src, dst, srcBpp, dstBpp, params, ContrastSetup{9, 8, 7, true});
}

int MP_calcPixelLocalContour(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)
{
    LCVars V{};
    return runContourOrGlare<Kind::Contour>(V, sizex, sizey, src, dst, dstBpp, params);
}

int MP_calcPixelVeilingGlare(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)
{
    LCVars V{};
    return runContourOrGlare<Kind::Glare>(V, sizex, sizey, src, dst, dstBpp, params);
}

// Converts a slider to the strength that MP_toneLocalContrastPass expects; that function applies
// no conversion of its own.
float MP_toneLocalContrastStrength(float slider) { return contrastStrength(slider); }

// The main pass alone, for a caller that brings a finished luminance plane and detail mask. Both
// remain the caller's property. Window, curve, layer and geometry still come from params, in the
// rows of the plain local contrast, and an empty size does nothing.
void MP_toneLocalContrastPass(int sizex, int sizey, const uint16_t *src, uint16_t *dst, uint16_t *lum, uint16_t *mask,
                              float strength, MP_Params *params)
{
    LCVars V{};
    MP_LibGuard guard;
    if (sizex > 0 && sizey > 0)
        contrastPass(V, sizex, sizey, src, dst, lum, mask, strength, params, ContrastSetup{4, 3, 2, false});
}

/* The tasks under the library's names, for callers that post them directly. */
void MP_Task_calcPixelLocalContrast(TaskFuncParams tp) { fullRows<Kind::Contrast>(tp); }
// As with its neighbours, tp.vars has to point to a filled LCVars, and the shared tables and
// window weights have to be ready, since the task computes none of them.
void MP_Task_calcPixelLocalContrastReduced_split(TaskFuncParams tp) { reducedSplitRows<Kind::Contrast>(tp); }
void MP_Task_calcPixelLocalContour(TaskFuncParams tp) { fullRows<Kind::Contour>(tp); }
void MP_Task_calcPixelLocalContourReduced_split(TaskFuncParams tp) { reducedSplitRows<Kind::Contour>(tp); }
void MP_Task_calcPixelVeilingGlare(TaskFuncParams tp) { fullRows<Kind::Glare>(tp); }
void MP_Task_calcPixelVeilingGlareReduced_split(TaskFuncParams tp) { reducedSplitRows<Kind::Glare>(tp); }

} // extern "C"
