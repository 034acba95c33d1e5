/*
 * The selective-painting effects engine: renders what the selective painting
 * window has painted into one RGB48 picture. It copies the source picture
 * into the destination inside a work rectangle (the brush square while the
 * user paints, the whole picture for the final render), lays the Composite
 * and Texture layers over it and then applies the fourteen Standard effects,
 * each through its own grey16 mask, in one fixed order.
 *
 * The task records of this file, the scratch and the library's tables are
 * shared state: the entry point holds the library lock for the whole call.
 * A call that cannot finish (a cancel request, a map whose blur runs out of
 * memory) puts the rectangle of the destination back as it was.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"
#include "mask/mp_sepa.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct EffectVars {
    MP_SPRun run;
    const unsigned short *mask; /* the slot's mask */
    int a;                      /* the slot's Q14 strength */
    int gx0, gy0, gx1, gy1;     /* the map's or the copy's rectangle */
    const unsigned short *from; /* copy: source picture and its row length in values */
    size_t fromStride;
    unsigned short *to;
    size_t toStride;
    int fromX, toX; /* first column of the copied rows in each */
    int fromY, toY;
};


// The pixels of the rectangle whose mask value is not 0, in the task's rows:
// f(x, y, m, destination pixel).
template <class F>
inline void eachMasked(const TaskFuncParams &tp, F &&f)
{
    const EffectVars &v = *static_cast<const EffectVars *>(tp.vars);
    const MP_SPRun &run = v.run;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short *mrow = v.mask + (size_t)run.rowmap[y] * (size_t)run.d->iMaskWidth;
        unsigned short *prow = mp_sp_pixel(run, run.d->pDestImage, 0, y);
        for (int x = run.x0; x < run.x1; ++x) {
            const int m = mrow[run.colmap[x]];
            if (m != 0)
                f(x, y, m, prow + (size_t)x * 3);
        }
    }
}

inline int clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// Strength 0..1 of mask value m at Q14 strength a.
inline float strengthOf(int m, int a) { return (float)((m * a) >> 14) * kInv65535; }

// The masked pixels with their weight, the mask value at the slot's Q14
// strength as a Q14 share: f(x, y, w, destination pixel).
template <class F>
inline void eachWeighted(const TaskFuncParams &tp, F &&f)
{
    const int a = static_cast<const EffectVars *>(tp.vars)->a;
    eachMasked(tp, [&](int x, int y, int m, unsigned short *p) { f(x, y, (m * a) >> 16, p); });
}

// The masked pixels of a positive weight with the original picture's pixel:
// f(w, destination pixel, original pixel).
template <class F>
inline void eachWithOriginal(const TaskFuncParams &tp, F &&f)
{
    const MP_SPRun &run = static_cast<const EffectVars *>(tp.vars)->run;
    eachWeighted(tp, [&](int x, int y, int w, unsigned short *p) {
        if (w > 0)
            f(w, p, mp_sp_pixel(run, run.d->pHDRImage, x, y));
    });
}

// Each channel c (0..1) of the masked pixels moved by the mask's strength
// towards curve(c).
template <class Curve>
inline void eachChannelTowards(const TaskFuncParams &tp, Curve curve)
{
    const int a = static_cast<const EffectVars *>(tp.vars)->a;
    eachMasked(tp, [&](int, int, int m, unsigned short *p) {
        const float t = strengthOf(m, a);
        for (int k = 0; k < 3; ++k) {
            const float c = (float)p[k] * kInv65535;
            p[k] = mp_store16((t * curve(c) + (1.0f - t) * c) * 65535.0f);
        }
    });
}

// The pixel moved by the Q14 share w towards o.
inline void mixQ14(unsigned short *p, int w, const unsigned short *o)
{
    for (int k = 0; k < 3; ++k)
        p[k] = (unsigned short)(((16384 - w) * p[k] + w * o[k]) >> 14);
}

// The scratch value of the map window at picture pixel (x, y), clamped into
// the window.
inline int mapAt(const MP_SPScratch &s, int x, int y)
{
    const int i = mp_clampi(x - s.ox, 0, s.w - 1), j = mp_clampi(y - s.oy, 0, s.h - 1);
    return s.buf[(size_t)j * (size_t)s.w + (size_t)i];
}

// Local tone of slots 8, 9 and 13: the pixel against its blurred
// surroundings M; raising (slot 8) or lowering form.
template <bool Raising>
inline void localTone(unsigned short *p, int m, int a, int M)
{
    const float t = strengthOf(m, a);
    float c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = std::max((float)p[k] * kInv65535, kInv65535);
    const float L = (c[0] + c[1] + c[2]) * (Raising ? 0.33333f : 0.333333f);
    const float lambda = 1.0f / ((float)M * kInv65535 + 0.001f);
    const float q = L * lambda;
    float F;
    if (Raising) {
        const float D = 1.0f - t + t * q;
        const float C = D * (1.0f - t + t * q * D);
        const float E = 1.0f - fabsf(L - std::min(1.0f, C * L));
        const float A = 1.0f - 4.0f * (0.5f - L) * (0.5f - L);
        F = (1.0f - A) + A * ((1.0f - E) + E * C);
    } else {
        const float D = 1.0f + t - t * q;
        const float C = D * (1.0f + t - t * q * D);
        const float K = 1.0f - 2.0f * fabsf(0.5f - L);
        F = (1.0f - K) + K * C;
    }
    const float P = (mp_clamp01(c[0] * F) + mp_clamp01(c[1] * F) + mp_clamp01(c[2] * F)) * 0.33333f / (L + 0.001f);
    for (int k = 0; k < 3; ++k)
        p[k] = mp_store01(c[k] * P);
}

// Contrast around mid-grey, raised (Sign 1) or lowered (Sign -1) by the
// mask's weight.
template <int Sign>
inline void contrast(const TaskFuncParams &tp)
{
    const EffectVars &v = *static_cast<const EffectVars *>(tp.vars);
    eachMasked(tp, [&](int, int, int m, unsigned short *p) {
        const int k = 16384 + Sign * ((m * v.a) >> 16);
        for (int c = 0; c < 3; ++c)
            p[c] = (unsigned short)clamp16(((((int)p[c] - 32767) * k) >> 14) + 32767);
    });
}

void runSlot(MP_SPRun *run, int slot, float factor, MP_TaskFunc task)
{
    EffectVars TaskParamsV{};
    TaskParamsV.run = *run;
    TaskParamsV.mask = run->d->pStandardMask[slot];
    TaskParamsV.a = mp_sp_strength(run->d->fStandardIntensity[slot], factor);
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &TaskParamsV);
    MP_SPRunRows(task, TaskParams, run->y0, run->y1);
}

// The rectangle widened by margin, clipped to the picture.
void widened(const MP_SPRun &run, int margin, int &x0, int &y0, int &x1, int &y1)
{
    x0 = std::max(0, run.x0 - margin);
    y0 = std::max(0, run.y0 - margin);
    x1 = std::min(run.d->iImageWidth, run.x1 + margin);
    y1 = std::min(run.d->iImageHeight, run.y1 + margin);
}

// Sets the scratch window to the rectangle widened by margin; false when the
// scratch cannot hold `perPixel` values for each of its pixels.
bool setWindow(MP_SPRun *run, int margin, int perPixel)
{
    int x0, y0, x1, y1;
    widened(*run, margin, x0, y0, x1, y1);
    MP_SPScratch &s = *run->scratch;
    if ((size_t)(x1 - x0) * (size_t)(y1 - y0) * (size_t)perPixel > s.capacity) {
        s.failed = 1;
        return false;
    }
    s.ox = x0;
    s.oy = y0;
    s.w = x1 - x0;
    s.h = y1 - y0;
    return true;
}

// Copies the rows y0..y1-1, columns x0..x1-1 between two RGB48 buffers with
// their own row lengths and origins, in bands.
void copyRect(unsigned short *to, size_t toStride, int toX, int toY, const unsigned short *from, size_t fromStride,
              int fromX, int fromY, int x0, int y0, int x1, int y1);

// Radius of the detail and smooth maps of slots 8, 9 and 13.
int detailRadius(const SSePa_Data *d)
{
    return std::max(3, (int)(std::max((float)d->iImageWidth, (float)d->iImageHeight) * 0.02f));
}

// Radius of the smooth map of the Texture layers (no lower bound).
int textureRadius(const SSePa_Data *d)
{
    return (int)(std::max((float)d->iImageWidth, (float)d->iImageHeight) * 0.02f);
}

// Size of the box blur of the blurred copy of slot 7.
int blurCopySize(const SSePa_Data *d) { return std::max(d->iImageWidth, d->iImageHeight) / 10; }

// The luminance map with margin r, blurred in place (K = r, passes n).
void buildSmoothMap(MP_SPRun *run, int r, int passes)
{
    MP_CalcSPLuminanceMap(run, r);
    MP_SPScratch &s = *run->scratch;
    if (s.failed)
        return;
    if (MP_MT_BlurUnsignedShortBufferKernelSize(r, passes, s.w, s.h, s.buf, s.buf, 2, 2) != 0)
        s.failed = 1;
}

void buildBlurredCopy(MP_SPRun *run)
{
    SSePa_Data *d = run->d;
    const int K = blurCopySize(d);
    if (!setWindow(run, K, 3))
        return;
    MP_SPScratch &s = *run->scratch;
    int rc;
    if (s.w == d->iImageWidth && s.h == d->iImageHeight) {
        rc = MP_MT_BlurUnsignedShort3BufferKernelSize(K, 2, s.w, s.h, d->pSourceImage, s.buf, 6, 6);
    } else {
        copyRect(s.buf, (size_t)s.w * 3, 0, 0, d->pSourceImage, (size_t)d->iImageWidth * 3, s.ox, s.oy, s.ox, s.oy,
                 s.ox + s.w, s.oy + s.h);
        rc = MP_MT_BlurUnsignedShort3BufferKernelSize(K, 2, s.w, s.h, s.buf, s.buf, 6, 6);
    }
    if (rc != 0)
        s.failed = 1;
}

bool slotOn(const SSePa_Data *d, int s)
{
    return d->pStandardMask[s] && d->bStandardActive[s] == 1 && d->fStandardIntensity[s] > 0.0f;
}

bool compositeOn(const SSePa_Data *d, int i)
{
    return d->pCompositeMask[i] && d->pCompositeImage[i] && d->bCompositeActive[i] == 1 &&
           d->fCompositeIntensity[i] > 0.0f;
}

bool textureOn(const SSePa_Data *d, int i)
{
    return d->pTextureMask[i] && d->bTextureActive[i] == 1 && d->fTextureIntensity[i] > 0.0f &&
           (unsigned)d->iTXT_TextureIdx[i] < (unsigned)MP_TEXTURE_SLOTS;
}

// Widest margin any active step takes for its maps (0 when none needs one).
int widestMargin(const SSePa_Data *d)
{
    int m = 0;
    for (int i = 0; i < MP_SEPA_TEXTURE_MASKS; ++i)
        if (textureOn(d, i))
            m = std::max(m, textureRadius(d) + 2);
    if (slotOn(d, 6))
        m = std::max(m, 1);
    if (slotOn(d, 7))
        m = std::max(m, blurCopySize(d));
    if (slotOn(d, 8) || slotOn(d, 9) || slotOn(d, 13))
        m = std::max(m, detailRadius(d));
    return m;
}

bool cancelRequested() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

void timing(double t, const char *what)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        MP_LogTiming("%6.2f ms - %s \r\n", MP_UI_CalcTimeDifference(t), what);
}

} // namespace

void MP_SPRunRows(void (*fn)(TaskFuncParams), TaskFuncParams &tp, int r0, int r1)
{
    if (r1 <= r0)
        return;
    MP_ForEachBand(r1 - r0, MP_ThreadBands(), [&](int start, int end) {
        tp.y_start = r0 + start;
        tp.y_end = r0 + end;
        C_AddTask(fn, tp);
    });
    C_WaitTasks();
}

extern "C" {

// ---- copies and maps

static void MP_Task_CalcSPEffects_CopyRect(TaskFuncParams tp)
{
    const EffectVars &v = *static_cast<const EffectVars *>(tp.vars);
    const size_t n = (size_t)(v.gx1 - v.gx0) * 3 * sizeof(unsigned short);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short *s = v.from + (size_t)(y - v.gy0 + v.fromY) * v.fromStride + (size_t)v.fromX * 3;
        unsigned short *t = v.to + (size_t)(y - v.gy0 + v.toY) * v.toStride + (size_t)v.toX * 3;
        std::memmove(t, s, n);
    }
}

void MP_Task_CalcSPLuminanceMap(TaskFuncParams tp)
{
    const EffectVars &v = *static_cast<const EffectVars *>(tp.vars);
    const MP_SPScratch &s = *v.run.scratch;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short *p = mp_sp_pixel(v.run, v.run.d->pDestImage, s.ox, y);
        unsigned short *o = s.buf + (size_t)(y - s.oy) * (size_t)s.w;
        for (int i = 0; i < s.w; ++i, p += 3)
            o[i] = (unsigned short)((((int)p[0] + p[1] + p[2]) * 5461) >> 14);
    }
}

void MP_Task_CalcGradientFromLuminanceMap_3x3(TaskFuncParams tp)
{
    const EffectVars &v = *static_cast<const EffectVars *>(tp.vars);
    const MP_SPScratch &s = *v.run.scratch;
    const int W = v.run.d->iImageWidth, H = v.run.d->iImageHeight;
    unsigned short *grad = s.buf + (size_t)s.w * (size_t)s.h;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        // The neighbours wrap around the picture, as the texture repeats.
        const int yu = y == 0 ? H - 1 : y - 1, yd = y == H - 1 ? 0 : y + 1;
        for (int x = v.gx0; x < v.gx1; ++x) {
            const int xl = x == 0 ? W - 1 : x - 1, xr = x == W - 1 ? 0 : x + 1;
            const int TL = mapAt(s, xl, yu), T = mapAt(s, x, yu), TR = mapAt(s, xr, yu);
            const int L = mapAt(s, xl, y), R = mapAt(s, xr, y);
            const int BL = mapAt(s, xl, yd), B = mapAt(s, x, yd), BR = mapAt(s, xr, yd);
            const int gx = (TR + R + BR - TL - L - BL) >> 4;
            const int gy = (BL + B + BR - TL - T - TR) >> 4;
            const size_t i = (size_t)(y - s.oy) * (size_t)s.w + (size_t)(x - s.ox);
            grad[2 * i] = (unsigned short)(gx + 32768);
            grad[2 * i + 1] = (unsigned short)(gy + 32768);
        }
    }
}

// ---- the Standard effects

void MP_Task_CalcSPEffects_OriginalBlend(TaskFuncParams tp)
{
    eachWithOriginal(tp, [](int w, unsigned short *p, const unsigned short *o) { mixQ14(p, w, o); });
}

void MP_Task_CalcSPEffects_Expose_Neg(TaskFuncParams tp)
{
    eachChannelTowards(tp, [](float c) {
        const float d = 0.999f * c;
        const float d2 = d * d;
        return d2 * d2;
    });
}

void MP_Task_CalcSPEffects_Expose(TaskFuncParams tp)
{
    eachChannelTowards(tp, [](float c) { return MP_qurt_table[mp_index16((c * 0.999f + 0.001f) * 65535.0f)]; });
}

void MP_Task_CalcSPEffects_ColorIntensity(TaskFuncParams tp)
{
    eachWeighted(tp, [](int, int, int w, unsigned short *p) {
        const int mu = ((int)p[0] + p[1] + p[2]) / 3;
        for (int k = 0; k < 3; ++k)
            p[k] = (unsigned short)clamp16(p[k] + 2 * ((((int)p[k] - mu) * w) >> 14));
    });
}

void MP_Task_CalcSPEffects_ColorIntensity_Neg(TaskFuncParams tp)
{
    eachWeighted(tp, [](int, int, int w, unsigned short *p) {
        const unsigned short mu = (unsigned short)(((int)p[0] + p[1] + p[2]) / 3);
        const unsigned short grey[3] = {mu, mu, mu};
        mixQ14(p, w, grey);
    });
}

void MP_Task_CalcSPEffects_OriginalColor(TaskFuncParams tp)
{
    eachWithOriginal(tp, [](int w, unsigned short *p, const unsigned short *o) {
        // The share of the original's colour, 0..1 (a whole-number division
        // would always give 0 and leave the picture as it is).
        const float u = (float)(4 * w) / 65535.0f;
        const float f =
            ((float)p[0] + (float)p[1] + (float)p[2] + 0.001f) / ((float)o[0] + (float)o[1] + (float)o[2] + 0.001f) * u;
        for (int k = 0; k < 3; ++k)
            p[k] = mp_store16((float)o[k] * f + (float)p[k] * (1.0f - u));
    });
}

void MP_Task_CalcSPEffects_Sharpen(TaskFuncParams tp)
{
    const EffectVars &v = *static_cast<const EffectVars *>(tp.vars);
    const MP_SPScratch &s = *v.run.scratch;
    const int W = v.run.d->iImageWidth, H = v.run.d->iImageHeight;
    eachMasked(tp, [&](int x, int y, int m, unsigned short *p) {
        const int l = mapAt(s, x, y);
        int mx = l, mn = l;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int q = mapAt(s, mp_clampi(x + dx, 0, W - 1), mp_clampi(y + dy, 0, H - 1));
                mx = std::max(mx, q);
                mn = std::min(mn, q);
            }
        if (mx <= mn) {
            for (int k = 0; k < 3; ++k)
                p[k] = mp_store16((float)p[k] * kInv65535 * 65535.0f);
            return;
        }
        const float t = strengthOf(m, v.a);
        float d = (float)(mx - mn) * 0.00045777066f, base;
        if (d > 1.5f) {
            d = 1.5f;
            base = -0.5f;
        } else {
            base = 1.0f - d;
        }
        // A black centre (l = 0) has no ratio to its surroundings: it takes
        // the base gain.
        const float den = (float)(((mx >> 1) + 32768) - (mn >> 1)) * (float)l / 65535.0f;
        const float ratio = den > 0.0f ? (float)(l - (mn >> 1)) / den : 0.0f;
        const float J = 1.0f - t + t * (base + d * ratio);
        for (int k = 0; k < 3; ++k) {
            const float c = (float)p[k] * kInv65535;
            p[k] = mp_store01(mp_clamp01(1.5f * c * J - 0.5f * c));
        }
    });
}

void MP_Task_CalcSPEffects_Blur(TaskFuncParams tp)
{
    const MP_SPScratch &s = *static_cast<const EffectVars *>(tp.vars)->run.scratch;
    eachWeighted(tp, [&](int x, int y, int w, unsigned short *p) {
        mixQ14(p, w, s.buf + ((size_t)(y - s.oy) * (size_t)s.w + (size_t)(x - s.ox)) * 3);
    });
}

void MP_Task_CalcSPEffects_Details(TaskFuncParams tp)
{
    const EffectVars &v = *static_cast<const EffectVars *>(tp.vars);
    const MP_SPScratch &s = *v.run.scratch;
    eachMasked(tp, [&](int x, int y, int m, unsigned short *p) { localTone<true>(p, m, v.a, mapAt(s, x, y)); });
}

void MP_Task_CalcSPEffects_Details_Neg(TaskFuncParams tp)
{
    const EffectVars &v = *static_cast<const EffectVars *>(tp.vars);
    const MP_SPScratch &s = *v.run.scratch;
    eachMasked(tp, [&](int x, int y, int m, unsigned short *p) { localTone<false>(p, m, v.a, mapAt(s, x, y)); });
}

void MP_Task_CalcSPEffects_Beauty(TaskFuncParams tp) { MP_Task_CalcSPEffects_Details_Neg(tp); }

void MP_Task_CalcSPEffects_Contrast(TaskFuncParams tp) { contrast<1>(tp); }

void MP_Task_CalcSPEffects_Contrast_Neg(TaskFuncParams tp) { contrast<-1>(tp); }

void MP_Task_CalcSPEffects_Redeyes(TaskFuncParams tp)
{
    eachWeighted(tp, [](int, int, int w, unsigned short *p) {
        const float r = (float)p[0] * kInv65535;
        const float h = ((float)p[1] * kInv65535 + (float)p[2] * kInv65535) * 0.5f;
        const float q = h > 0.0f ? r / h : r / 0.001f;
        float u = r;
        if (q > 0.5000001f) {
            const float vv = (q - 0.5000001f) * 0.75f;
            u = vv > 1.0f ? h : (1.0f - vv) * r + vv * h;
        }
        const int U = u < 0.0f ? 0 : (u > 1.0f ? w * 65535 : w * (int)(u * 65535.0f));
        p[0] = (unsigned short)clamp16((U + (16384 - w) * (int)(r * 65535.0f)) >> 14);
    });
}

} // extern "C"

namespace {

void copyRect(unsigned short *to, size_t toStride, int toX, int toY, const unsigned short *from, size_t fromStride,
              int fromX, int fromY, int x0, int y0, int x1, int y1)
{
    if (x1 <= x0 || y1 <= y0)
        return;
    EffectVars TaskParamsV{};
    TaskParamsV.from = from;
    TaskParamsV.fromStride = fromStride;
    TaskParamsV.fromX = fromX;
    TaskParamsV.fromY = fromY;
    TaskParamsV.to = to;
    TaskParamsV.toStride = toStride;
    TaskParamsV.toX = toX;
    TaskParamsV.toY = toY;
    TaskParamsV.gx0 = x0;
    TaskParamsV.gx1 = x1;
    TaskParamsV.gy0 = y0;
    TaskParamsV.gy1 = y1;
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &TaskParamsV);
    MP_SPRunRows(MP_Task_CalcSPEffects_CopyRect, TaskParams, y0, y1);
}

} // namespace

// ---- the map builders

void MP_CalcSPLuminanceMap(MP_SPRun *run, int margin)
{
    if (!setWindow(run, margin, 1))
        return;
    EffectVars TaskParamsV{};
    TaskParamsV.run = *run;
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &TaskParamsV);
    MP_SPRunRows(MP_Task_CalcSPLuminanceMap, TaskParams, run->scratch->oy, run->scratch->oy + run->scratch->h);
}

void MP_CalcGradientFromLuminanceMap(MP_SPRun *run, int margin)
{
    MP_SPScratch &s = *run->scratch;
    if ((size_t)s.w * (size_t)s.h * 3 > s.capacity) {
        s.failed = 1;
        return;
    }
    EffectVars TaskParamsV{};
    TaskParamsV.run = *run;
    widened(*run, margin, TaskParamsV.gx0, TaskParamsV.gy0, TaskParamsV.gx1, TaskParamsV.gy1);
    TaskParamsV.gx0 = std::max(TaskParamsV.gx0, s.ox);
    TaskParamsV.gy0 = std::max(TaskParamsV.gy0, s.oy);
    TaskParamsV.gx1 = std::min(TaskParamsV.gx1, s.ox + s.w);
    TaskParamsV.gy1 = std::min(TaskParamsV.gy1, s.oy + s.h);
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &TaskParamsV);
    MP_SPRunRows(MP_Task_CalcGradientFromLuminanceMap_3x3, TaskParams, TaskParamsV.gy0, TaskParamsV.gy1);
}

// ---- the effect wrappers, one per Standard routine

#define MP_SP_WRAPPER(NAME, FACTOR)                                                                                    \
    void MP_CalcSPEffects_##NAME(MP_SPRun *run, int slot) { runSlot(run, slot, FACTOR, MP_Task_CalcSPEffects_##NAME); }
MP_SP_WRAPPER(OriginalBlend, 1.0f)
MP_SP_WRAPPER(Expose, 1.0f)
MP_SP_WRAPPER(Expose_Neg, 1.0f)
MP_SP_WRAPPER(ColorIntensity, 1.0f)
MP_SP_WRAPPER(ColorIntensity_Neg, 1.0f)
MP_SP_WRAPPER(OriginalColor, 1.0f)
MP_SP_WRAPPER(Contrast, 1.0f)
MP_SP_WRAPPER(Contrast_Neg, 1.0f)
MP_SP_WRAPPER(Redeyes, 1.0f)
MP_SP_WRAPPER(Sharpen, 1.0f)
MP_SP_WRAPPER(Blur, 1.0f)
MP_SP_WRAPPER(Details, 1.0f)
MP_SP_WRAPPER(Details_Neg, 0.75f)
MP_SP_WRAPPER(Beauty, 0.5f)
#undef MP_SP_WRAPPER

namespace {

// One Standard step: the slot, its wrapper, the map it needs and its name in
// the timing lines.
struct StandardStep {
    int slot;
    void (*run)(MP_SPRun *, int);
    int map;
    const char *name;
};

const StandardStep kStandardOrder[MP_SEPA_STANDARD_MASKS] = {
    {7, MP_CalcSPEffects_Blur, MP_SP_MAP_BLURCOPY, "MP_CalcSPEffects_Blur"},
    {0, MP_CalcSPEffects_OriginalBlend, MP_SP_MAP_NONE, "MP_CalcSPEffects_OriginalBlend"},
    {12, MP_CalcSPEffects_Redeyes, MP_SP_MAP_NONE, "MP_CalcSPEffects_Redeyes"},
    {13, MP_CalcSPEffects_Beauty, MP_SP_MAP_SMOOTH, "MP_CalcSPEffects_Beauty"},
    {1, MP_CalcSPEffects_Expose_Neg, MP_SP_MAP_NONE, "MP_CalcSPEffects_Expose_Neg"},
    {2, MP_CalcSPEffects_Expose, MP_SP_MAP_NONE, "MP_CalcSPEffects_Expose"},
    {8, MP_CalcSPEffects_Details, MP_SP_MAP_DETAIL, "MP_CalcSPEffects_Details"},
    {9, MP_CalcSPEffects_Details_Neg, MP_SP_MAP_DETAIL_NEG, "MP_CalcSPEffects_Details_Neg"},
    {5, MP_CalcSPEffects_OriginalColor, MP_SP_MAP_NONE, "MP_CalcSPEffects_OriginalColor"},
    {3, MP_CalcSPEffects_ColorIntensity, MP_SP_MAP_NONE, "MP_CalcSPEffects_ColorIntensity"},
    {4, MP_CalcSPEffects_ColorIntensity_Neg, MP_SP_MAP_NONE, "MP_CalcSPEffects_ColorIntensity_Neg"},
    {10, MP_CalcSPEffects_Contrast, MP_SP_MAP_NONE, "MP_CalcSPEffects_Contrast"},
    {11, MP_CalcSPEffects_Contrast_Neg, MP_SP_MAP_NONE, "MP_CalcSPEffects_Contrast_Neg"},
    {6, MP_CalcSPEffects_Sharpen, MP_SP_MAP_SHARPEN, "MP_CalcSPEffects_Sharpen"},
};

void buildMap(MP_SPRun *run, int map)
{
    MP_SPScratch &s = *run->scratch;
    if (map == MP_SP_MAP_NONE || s.tag == map)
        return;
    switch (map) {
    case MP_SP_MAP_SHARPEN: MP_CalcSPLuminanceMap(run, 1); break;
    case MP_SP_MAP_BLURCOPY: buildBlurredCopy(run); break;
    default: buildSmoothMap(run, detailRadius(run->d), 3); break;
    }
    s.tag = map;
}

// The smooth map the Texture layers light their surface with, and its
// gradient; slot 13 takes it as its own map afterwards.
void buildTextureMap(MP_SPRun *run)
{
    double t = MP_UI_GetActualTime();
    const int r = textureRadius(run->d);
    // The gradient reads one pixel around the rectangle's border, whose
    // smoothed values need the luminance one pixel further out.
    MP_CalcSPLuminanceMap(run, r + 2);
    timing(t, "MP_CalcSPLuminanceMap");
    t = MP_UI_GetActualTime();
    MP_SPScratch &s = *run->scratch;
    if (!s.failed && MP_MT_BlurUnsignedShortBufferKernelSize(r, 2, s.w, s.h, s.buf, s.buf, 2, 2) != 0)
        s.failed = 1;
    timing(t, "MP_MT_BlurUnsignedShortBufferKernelSize");
    t = MP_UI_GetActualTime();
    if (!s.failed)
        MP_CalcGradientFromLuminanceMap(run, 1);
    timing(t, "MP_CalcGradientFromLuminanceMap");
    s.tag = MP_SP_MAP_SMOOTH;
}

// Values of W x H x per, or 0 when that does not fit a size_t.
size_t valuesOf(int W, int H, size_t per)
{
    size_t n;
    if (W < 0 || H < 0 || __builtin_mul_overflow((size_t)W, (size_t)H, &n) || __builtin_mul_overflow(n, per, &n))
        return 0;
    return n;
}

struct Buffers {
    int *colmap = nullptr, *rowmap = nullptr;
    unsigned short *scratch = nullptr, *backup = nullptr;
    ~Buffers()
    {
        std::free(colmap);
        std::free(rowmap);
        std::free(scratch);
        std::free(backup);
    }
};

} // namespace

extern "C" int MP_UI_CalcSPEffects(SSePa_Data *d)
{
    MP_LibGuard lock;
    const double t0 = MP_UI_GetActualTime();
    if (!d || !d->pHDRImage || !d->pSourceImage || !d->pDestImage)
        return MP_ERR_BUFFER;
    const int W = d->iImageWidth, H = d->iImageHeight, MW = d->iMaskWidth, MH = d->iMaskHeight;
    if (W < 1 || H < 1 || MW < 1 || MH < 1)
        return 0; // an empty rectangle: nothing to copy or draw
    if (cancelRequested())
        return MP_CANCELLED;

    // The work rectangle, in mask pixels, then in picture pixels.
    int mx0 = 0, my0 = 0, mx1 = MW, my1 = MH;
    if (d->iBrushPosX >= 0 && d->iBrushPosY >= 0) {
        const long long r = (long long)(mp_clamp01(d->fBrushSizeRel) * 512.0f);
        auto lim = [](long long v, int hi) { return (int)std::min<long long>(std::max<long long>(v, 0), hi); };
        mx0 = lim(d->iBrushPosX - r, MW);
        mx1 = lim(d->iBrushPosX + r, MW);
        my0 = lim(d->iBrushPosY - r, MH);
        my1 = lim(d->iBrushPosY + r, MH);
    }
    MP_SPRun run{};
    run.d = d;
    run.x0 = MP_iclamp((int)((float)mx0 / (float)MW * (float)W), 0, W);
    run.x1 = MP_iclamp((int)((float)W * ((float)mx1 / (float)MW)), 0, W);
    run.y0 = MP_iclamp((int)((float)my0 / (float)MH * (float)H), 0, H);
    run.y1 = MP_iclamp((int)((float)H * ((float)my1 / (float)MH)), 0, H);
    if (run.x1 <= run.x0 || run.y1 <= run.y0)
        return 0;

    // Work buffers: the two maps, the scratch for the widest map window of
    // the active steps (cleared) and a copy of the rectangle as it was.
    Buffers b;
    const int margin = widestMargin(d);
    int wx0, wy0, wx1, wy1;
    widened(run, margin, wx0, wy0, wx1, wy1);
    const size_t scratchValues = std::max<size_t>(1, valuesOf(wx1 - wx0, wy1 - wy0, 3));
    const size_t rectValues = valuesOf(run.x1 - run.x0, run.y1 - run.y0, 3);
    b.colmap = static_cast<int *>(std::malloc(sizeof(int) * (size_t)W));
    b.rowmap = static_cast<int *>(std::malloc(sizeof(int) * (size_t)H));
    if (scratchValues <= SIZE_MAX / sizeof(unsigned short))
        b.scratch = static_cast<unsigned short *>(std::calloc(scratchValues, sizeof(unsigned short)));
    if (rectValues && rectValues <= SIZE_MAX / sizeof(unsigned short))
        b.backup = static_cast<unsigned short *>(std::malloc(rectValues * sizeof(unsigned short)));
    if (!b.colmap || !b.rowmap || !b.scratch || !b.backup)
        return MP_ERR_MEMORY;
    for (int x = 0; x < W; ++x)
        b.colmap[x] = MP_iclamp((int)((float)x * (float)MW / (float)W), 0, MW - 1);
    for (int y = 0; y < H; ++y)
        b.rowmap[y] = MP_iclamp((int)((float)y * (float)MH / (float)H), 0, MH - 1);
    MP_SPScratch scratch{b.scratch, scratchValues, 0, 0, 0, 0, MP_SP_MAP_NONE, 0};
    run.colmap = b.colmap;
    run.rowmap = b.rowmap;
    run.scratch = &scratch;

    const size_t picStride = (size_t)W * 3, rectStride = (size_t)(run.x1 - run.x0) * 3;
    copyRect(b.backup, rectStride, 0, 0, d->pDestImage, picStride, run.x0, run.y0, run.x0, run.y0, run.x1, run.y1);
    if (cancelRequested()) // the copy may be incomplete; the destination is not touched yet
        return MP_CANCELLED;
    // A step that could not finish: the rectangle goes back as it was. On the
    // calling thread, as the task layer posts nothing while a cancel stands.
    auto abandon = [&](int code) {
        const size_t n = rectStride * sizeof(unsigned short);
        for (int y = run.y0; y < run.y1; ++y)
            std::memcpy(d->pDestImage + (size_t)y * picStride + (size_t)run.x0 * 3,
                        b.backup + (size_t)(y - run.y0) * rectStride, n);
        return code;
    };
    auto stopped = [&]() { return scratch.failed || cancelRequested(); };
    auto outcome = [&]() { return scratch.failed ? -1 : MP_CANCELLED; };

    if (d->pDestImage != d->pSourceImage)
        copyRect(d->pDestImage, picStride, run.x0, run.y0, d->pSourceImage, picStride, run.x0, run.y0, run.x0, run.y0,
                 run.x1, run.y1);
    if (cancelRequested())
        return abandon(MP_CANCELLED);

    for (int i = 0; i < MP_SEPA_COMPOSITE_MASKS; ++i) {
        if (!compositeOn(d, i))
            continue;
        double t = MP_UI_GetActualTime();
        MP_Pre_CalcSPEffects_Composite(d, i);
        timing(t, "Composite create table");
        t = MP_UI_GetActualTime();
        MP_CalcSPEffects_Composite(&run, i);
        if (MP_UI_GetShowExecuteKernelOutput())
            MP_LogTiming("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                         MP_UI_CalcTimeDifference(t), i, d->bCompositeActive[i], (double)d->fCOM_Zoom[i],
                         (double)d->fCOM_ScrollH[i], (double)d->fCOM_ScrollV[i]);
        if (stopped())
            return abandon(outcome());
    }

    for (int i = 0; i < MP_SEPA_TEXTURE_MASKS; ++i) {
        if (!textureOn(d, i))
            continue;
        if (scratch.tag != MP_SP_MAP_SMOOTH)
            buildTextureMap(&run);
        if (stopped())
            return abandon(outcome());
        double t = MP_UI_GetActualTime();
        MP_Pre_CalcSPEffects_Texture(d, i);
        timing(t, "Phongtable");
        t = MP_UI_GetActualTime();
        unsigned char *uv = MPPreUV_CalcSPEffects_Texture(d, i);
        timing(t, "Create UV-Map");
        t = MP_UI_GetActualTime();
        MP_CalcSPEffects_Texture(&run, i, uv);
        if (MP_UI_GetShowExecuteKernelOutput())
            MP_LogTiming("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n",
                         MP_UI_CalcTimeDifference(t), i, d->iTXT_TextureIdx[i], (double)d->fTXT_Scale[i],
                         (double)d->fTXT_Specularity[i]);
        if (stopped())
            return abandon(outcome());
    }

    for (const StandardStep &st : kStandardOrder) {
        if (!slotOn(d, st.slot))
            continue;
        const double t = MP_UI_GetActualTime();
        buildMap(&run, st.map);
        if (stopped())
            return abandon(outcome());
        st.run(&run, st.slot);
        timing(t, st.name);
        if (stopped())
            return abandon(outcome());
    }

    timing(t0, "MP_UI_CalcSPEffects Full");
    return 0;
}
