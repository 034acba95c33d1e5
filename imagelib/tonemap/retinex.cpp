/*
 * Multi-scale Retinex with colour restoration. Each pixel is compared, in
 * the logarithmic domain, with Gaussian-smoothed copies of its surroundings
 * at several scales; a colour-restoration factor is applied, the result is
 * mapped into 0..65535 through a fixed window and blended into the source by
 * a weight read from the masking curve at the source brightness.
 *
 *   Retinex     each colour channel, one to five scales
 *   LumRetinex  the luminance (optionally with the adaptive colour map), two
 *               scales scaled by the radius slider
 *
 * The Gaussian is the third-order recursive filter of Young and van Vliet,
 * run forward and backward along every row and then every column, so its
 * cost does not grow with the scale.
 */
#include "MP_calc.h"
#include "dispatch/mp_colourmap.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"
#include "tonemap/mp_tonemap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One instance is shared by all tasks of a call through tp.vars. core() rewrites in, out, count,
// step, lineDist, channel and coefs between postings, so a field may change only once the tasks
// that read it have finished.
struct RXVars {
    int W = 0, H = 0;
    /* smoothing */
    int count = 0, step = 1, lineDist = 1;
    const float *in = nullptr;
    float *out = nullptr;
    MP_RXcoefs coefs{};
    /* planes */
    float *A = nullptr;
    // Three interleaved floats per pixel: first the summed logarithms of the smoothed planes,
    // then, written in place by saturateTask, the Retinex values.
    float *F = nullptr;
    int channel = 0;
    float weight = 1.0f;
    // Output window: finalizeTask maps L0 to 0 and L0 + R to 65535, so R must not be zero.
    float L0 = 0.0f, R = 1.0f;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    uint16_t *rx = nullptr;
    const short *colmap = nullptr;
    int layer = 0;
    float opacity = 1.0f;
    float S = 0.0f;
    float *lines = nullptr; /* 2 line buffers per band */
    size_t lineLen = 0;
};

// The upper limit also bounds the scratch memory, because core() allocates two line buffers per
// band.
int bandCount() { return std::max(1, std::min(32, MP_idealThreadCount)); }

/* Posts fn over [0, total) in T bands [b N / T, (b + 1) N / T); the band
 * index goes in aux1. */
void postCore(RXVars &v, MP_TaskFunc fn, long long total, int T)
{
    TaskFuncParams tp = {};
    tp.vars = &v;
    for (int b = 0; b < T; ++b) {
        // Start and end use the same expression, so neighbouring bands meet without gap or
        // overlap. With total 10 and T 4 the bands are 0..2, 2..5, 5..7 and 7..10, ends excluded.
        const long long s = (long long)((double)b * (double)total / (double)T);
        const long long e = std::min(total, (long long)((double)(b + 1) * (double)total / (double)T));
        tp.aux1 = b;
        // Index ranges of planes can pass 2^31 only for pictures far beyond
        // the library's limits; the task reads them back as 64-bit values.
        tp.auxbuf1 = reinterpret_cast<void *>((intptr_t)s);
        tp.auxbuf2 = reinterpret_cast<void *>((intptr_t)e);
        C_AddTask(fn, tp);
    }
    // Callers change v as soon as this function returns, so the bands must be done with it by
    // then.
    C_WaitTasks();
}

inline long long rangeStart(const TaskFuncParams &tp) { return (long long)reinterpret_cast<intptr_t>(tp.auxbuf1); }
inline long long rangeEnd(const TaskFuncParams &tp) { return (long long)reinterpret_cast<intptr_t>(tp.auxbuf2); }

// Black becomes exactly 1, whose logarithm is 0 instead of minus infinity, and 65535 becomes just
// under 257.
void prepareTask(TaskFuncParams tp)
{
    const RXVars &v = *static_cast<const RXVars *>(tp.vars);
    for (long long i = rangeStart(tp); i < rangeEnd(tp); ++i)
        v.A[i] = (float)v.src[3 * i + v.channel] / 256.0f + 1.0f;
}

// The range counts rows here, while in prepareTask it counts pixels. The result uses the same
// 1..257 scale, so the later steps need no separate case for the luminance.
void prepareLumTask(TaskFuncParams tp)
{
    const RXVars &v = *static_cast<const RXVars *>(tp.vars);
    const MP_Params *p = tp.params;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0 && v.colmap;
    for (long long y = rangeStart(tp); y < rangeEnd(tp); ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const uint16_t *c = v.src + 3 * i;
            float l;
            if (adaptive) {
                // The map holds three weights per pixel as shorts; the division by 32767 makes
                // 32767 a weight of 1.
                const short *m = v.colmap + 3 * i;
                l = ((float)c[0] * m[0] + (float)c[1] * m[1] + (float)c[2] * m[2]) / 32767.0f;
            } else {
                l = (float)c[0] * p->lumr + (float)c[1] * p->lumg + (float)c[2] * p->lumb;
            }
            v.A[i] = l / 256.0f + 1.0f;
        }
}

void smoothTask(TaskFuncParams tp)
{
    const RXVars &v = *static_cast<const RXVars *>(tp.vars);
    // Each band owns two consecutive buffers picked by its index, so bands running at the same
    // time do not overwrite each other's recursion state.
    float *w = v.lines + (size_t)tp.aux1 * 2 * v.lineLen;
    float *y = w + v.lineLen;
    for (long long l = rangeStart(tp); l < rangeEnd(tp); ++l) {
        // Line l starts at l * lineDist: the picture width apart for rows, one element apart for
        // columns.
        const size_t off = (size_t)l * v.lineDist;
        if (v.step == 1)
            MP_RX_gausssmooth_hor(v.in + off, v.out + off, w, y, v.count, &v.coefs);
        else
            MP_RX_gausssmooth(v.in + off, v.out + off, w, y, v.count, v.step, &v.coefs);
    }
}

// The first scale assigns instead of adding because core() does not clear F. Posting the adding
// variant first would mix in whatever the buffer held before.
template <bool First>
void sumTask(TaskFuncParams tp)
{
    const RXVars &v = *static_cast<const RXVars *>(tp.vars);
    for (long long i = rangeStart(tp); i < rangeEnd(tp); ++i) {
        const float l = logf(v.A[i]);
        if (First)
            v.F[3 * i + v.channel] = l;
        else
            v.F[3 * i + v.channel] += l;
    }
}

// Turns the log sums into colour restoration times the log ratio of pixel to surroundings. The
// luminance variant reads just slot 2 of F, the one core() filled, and spreads its result over all
// three slots.
template <bool Lum>
void saturateTask(TaskFuncParams tp)
{
    const RXVars &v = *static_cast<const RXVars *>(tp.vars);
    for (long long i = rangeStart(tp); i < rangeEnd(tp); ++i) {
        const uint16_t *c = v.src + 3 * i;
        // The 3 matches the 1 added to each channel below, and keeps the logarithm finite for
        // black.
        const float lsum = logf((float)c[0] + (float)c[1] + (float)c[2] + 3.0f);
        float *f = v.F + 3 * i;
        const float g = f[2] * v.weight;
        for (int j = 0; j < 3; ++j) {
            float cv = (float)c[j] + 1.0f;
            // The floor keeps very dark channels from producing strongly negative logarithms in
            // the luminance variant; lsum still uses the unfloored values.
            if (Lum && cv < 8.0f)
                cv = 8.0f;
            const float base = Lum ? g : f[j] * v.weight;
            // For a flat grey of 32768 the first factor is log(128 / 3), about 3.75, and the
            // second is log(32769 / 129), about 5.54. The product, 20.8, lies close to the centre
            // 20 of the output window.
            f[j] = (logf(128.0f * cv) - lsum) * (logf(cv) - base);
        }
    }
}

void finalizeTask(TaskFuncParams tp)
{
    const RXVars &v = *static_cast<const RXVars *>(tp.vars);
    const float k = 65535.0f / v.R;
    for (long long i = rangeStart(tp); i < rangeEnd(tp); ++i) {
        const float t = (v.F[i] - v.L0) * k;
        uint16_t o;
        // A NaN fails both range comparisons below and would reach the integer cast, whose result
        // is then undefined, so it is caught first.
        if (!(t == t))
            o = 0;
        else if (t < 0.0f)
            o = 0;
        else if (t > 65535.0f)
            o = 65535;
        else
            o = (uint16_t)(int)t;
        v.rx[i] = o;
    }
}

// Fills the masking table with the curve, limited to 0..1 and multiplied by S. The spline call
// takes the even entries of the row first, then the odd ones.
void tableTask(TaskFuncParams tp)
{
    const float *c = tp.params->p[5];
    const float S = static_cast<const RXVars *>(tp.vars)->S;
    if (tp.y_start < tp.y_end)
        MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                            c[7], c[9], c[11]);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        float m = MP_temp2_table[i];
        // Written so that a NaN from the spline fails the first comparison and becomes 0, which
        // leaves the source unchanged at that brightness.
        m = m > 0.0f ? (m < 1.0f ? m : 1.0f) : 0.0f;
        MP_temp2_table[i] = m * S;
    }
}

void blendFullTask(TaskFuncParams tp)
{
    const RXVars &v = *static_cast<const RXVars *>(tp.vars);
    MP_TMBlendRows(tp, v.W, v.H, v.src, v.rx, v.dst, [&v](MP_float3 s, MP_float3 r, float g) {
        // The table index is the mean of the source channels. White gives 0.99999 * 65535, which
        // truncates to 65534, the same value as the upper limit.
        const int li = std::min(65534, (int)((s.x + s.y + s.z) * 0.33333f * 65535.0f));
        const float a = MP_temp2_table[li];
        const MP_float3 mix{s.x * (1 - a) + r.x * a, s.y * (1 - a) + r.y * a, s.z * (1 - a) + r.z * a};
        return MP_calcGeometryMethodBlend(s, MP_calcLayerMethodOpacity(v.layer, s, mix, v.opacity), g);
    });
}

// Mixes without layer method, opacity or geometry. The weight lies in 0..1, so the result stays
// between two 16-bit values and needs no clamping before the cast.
void blendReducedTask(TaskFuncParams tp)
{
    const RXVars &v = *static_cast<const RXVars *>(tp.vars);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = 3 * ((size_t)y * v.W + x);
            const int li = std::min(65534, (int)(((float)v.src[i] + v.src[i + 1] + v.src[i + 2]) * 0.33333f));
            const float a = MP_temp2_table[li];
            for (int c = 0; c < 3; ++c)
                v.dst[i + c] = (uint16_t)(int)((float)v.src[i + c] * (1.0f - a) + (float)v.rx[i + c] * a);
        }
}

// Holds just the malloc'ed buffers of core(). F comes from MP_UpdateBuffer and must not be freed
// here.
struct CoreBuffers {
    float *A = nullptr, *B = nullptr, *lines = nullptr;
    void release()
    {
        std::free(A);
        std::free(B);
        std::free(lines);
        A = B = lines = nullptr;
    }
};

/* The Retinex proper over one or three planes. Returns false when a buffer
 * is missing. */
bool core(RXVars &v, const uint16_t *src, uint16_t *result, int w, int h, int n, float Smax, float D, float start,
          float span, int cat, const MP_Params *params, const short *colmap, bool lum)
{
    const int T = bandCount();
    // The limit matches the size of scales[] below, and the lower end keeps the division for the
    // weight defined.
    n = std::max(1, std::min(16, n));
    const size_t np = (size_t)w * (size_t)h;
    CoreBuffers b;
    float *F = static_cast<float *>(MP_UpdateBuffer(np * 3 * sizeof(float)));
    b.A = static_cast<float *>(std::malloc(np * sizeof(float)));
    b.B = static_cast<float *>(std::malloc(np * sizeof(float)));
    // The smoothing writes up to index count + 2 in both line buffers, and count is w for rows and
    // h for columns, hence the longer side plus 3.
    const size_t lineLen = (size_t)std::max(w + 3, h + 3);
    b.lines = static_cast<float *>(std::malloc((size_t)T * 2 * lineLen * sizeof(float)));
    const double t0 = MP_UI_GetActualTime();
    if (!F || !b.A || !b.B || !b.lines) {
        b.release();
        if (!lum)
            MP_LogTiming("FreeMem: %f ms \r\n", MP_UI_CalcTimeDifference(t0));
        return false;
    }
    if (!lum)
        MP_LogTiming("memset: %f ms \r\n", MP_UI_CalcTimeDifference(MP_UI_GetActualTime()));
    float scales[16];
    MP_RX_retinex_scales_distribution(scales, n, Smax);
    v.W = w;
    v.H = h;
    v.F = F;
    v.A = b.A;
    v.src = src;
    v.rx = result;
    v.colmap = colmap;
    // Turns the sum over the scales into their mean, which is the logarithm of the geometric mean
    // of the smoothed planes.
    v.weight = 1.0f / (float)n;
    v.lines = b.lines;
    v.lineLen = lineLen;
    const double tSmooth = MP_UI_GetActualTime();
    const int channels = lum ? 1 : 3;
    for (int j = 0; j < channels; ++j) {
        // Slot 2 is where saturateTask<true> looks for the luminance sum, so both places must
        // change together.
        v.channel = lum ? 2 : j;
        if (lum) {
            // Posted by hand because prepareLumTask needs the parameter block, which postCore does
            // not pass on.
            TaskFuncParams tp = {};
            tp.vars = &v;
            tp.params = const_cast<MP_Params *>(params);
            for (int bnd = 0; bnd < T; ++bnd) {
                const long long s = (long long)((double)bnd * h / T);
                const long long e = std::min((long long)h, (long long)((double)(bnd + 1) * h / T));
                tp.auxbuf1 = reinterpret_cast<void *>((intptr_t)s);
                tp.auxbuf2 = reinterpret_cast<void *>((intptr_t)e);
                C_AddTask(prepareLumTask, tp);
            }
            C_WaitTasks();
        } else {
            postCore(v, prepareTask, (long long)np, T);
        }
        for (int k = 0; k < n; ++k) {
            MP_RX_compute_coefs3(&v.coefs, scales[k]);
            // Row pass from A to B, followed by the column pass from B back to A. The plane is not
            // prepared again for the next scale, so each further scale smooths the result of the
            // previous one.
            v.count = w, v.step = 1, v.lineDist = w, v.in = b.A, v.out = b.B;
            postCore(v, smoothTask, h, T);
            v.count = h, v.step = w, v.lineDist = 1, v.in = b.B, v.out = b.A;
            postCore(v, smoothTask, w, T);
            // Must follow the column pass, since only then does A hold the plane smoothed in both
            // directions.
            postCore(v, k == 0 ? sumTask<true> : sumTask<false>, (long long)np, T);
            const int m = j * n + k + 1;
            C_AddMessage(cat, lum ? start + (float)(k + 1) * 0.7f * span / (float)n
                                  : start + (float)m * 0.7f * span / (3.0f * (float)n));
        }
    }
    C_AddMessage(cat, start + 0.7f * span);
    if (!lum)
        MP_LogTiming("Smooth&Sum: %f ms \r\n", MP_UI_CalcTimeDifference(tSmooth));
    double t = MP_UI_GetActualTime();
    postCore(v, lum ? saturateTask<true> : saturateTask<false>, (long long)np, T);
    C_AddMessage(cat, start + 0.8f * span);
    if (!lum)
        MP_LogTiming("Saturate: %f ms \r\n", MP_UI_CalcTimeDifference(t));
    t = MP_UI_GetActualTime();
    v.L0 = 20.0f - 3.0f * D;
    // R equals 6 * D. With the default slider of Retinex, D is 1.75, the window runs from 14.75 to
    // 25.25, and the flat grey value 20.8 lands near 37,660.
    v.R = (20.0f + 3.0f * D) - v.L0;
    if (v.R == 0.0f || !(v.R == v.R))
        v.R = 1.0f;
    if (!lum)
        MP_LogTiming("Variance: %f ms \r\n", MP_UI_CalcTimeDifference(t));
    t = MP_UI_GetActualTime();
    postCore(v, finalizeTask, (long long)np * 3, T);
    C_AddMessage(cat, start + 0.9f * span);
    if (!lum)
        MP_LogTiming("Finalize: %f ms \r\n", MP_UI_CalcTimeDifference(t));
    t = MP_UI_GetActualTime();
    b.release();
    v.lines = nullptr;
    if (!lum)
        MP_LogTiming("FreeMem: %f ms \r\n", MP_UI_CalcTimeDifference(t));
    return true;
}

int runKernel(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *p, bool lum)
{
    MP_LibGuard guard;
    if (!src || !dst || !p || W < 1 || H < 1)
        return MP_ERR_ARGUMENT;
    const size_t n = (size_t)W * (size_t)H;
    /* Sliders read from a file: a value that is no number takes the
     * operator's default, one outside the slider its nearer end. */
    const float p0 = mp_clamp01(mp_finite_or(p->p[0][0], 0.5f));
    const float p1 = mp_clamp01(mp_finite_or(p->p[1][0], 0.35f));
    const float p2 = mp_clamp01(mp_finite_or(p->p[2][0], 0.5f));
    const int cat = category;
    const float start = progressstart, span = progressdelta;
    /* The Retinex picture holds three 16-bit values a pixel. */
    uint16_t *rx = static_cast<uint16_t *>(std::malloc(n * 6));
    short *colmap = lum ? static_cast<short *>(std::malloc(n * 6)) : nullptr;
    if (!rx || (lum && !colmap)) {
        C_AddMessage(cat, start + span);
        std::free(rx);
        std::free(colmap);
        return MP_ERR_MEMORY;
    }
    // Outside the adaptive mode the map stays unfilled; prepareLumTask tests the same mode and
    // does not read it then.
    if (lum && MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        MP_PresetColmap(colmap, (size_t)W * H, p);
        const int rc = MP_calcTMcalcColmap(src, colmap, W, H, srcBpp, dstBpp, 0.25f);
        if (rc != MP_OK) {
            C_AddMessage(cat, start + span);
            std::free(rx);
            std::free(colmap);
            return rc;
        }
    }

    RXVars v{};
    // S has to be set before the table is built, because tableTask multiplies it in. The exponent
    // lifts small luminance strengths: 0.35 becomes about 0.43.
    v.S = lum ? powf(p1, 0.8f) : p1;
    if (!(v.S == v.S))
        v.S = 0.0f;
    TaskFuncParams tp = {};
    tp.params = p;
    tp.vars = &v;
    MP_RunTableBands(tableTask, tp, 65536);

    bool ok;
    if (lum) {
        // The factor runs from 0.25 to 2. At slider 0.5 it is about 0.869, so a longer side of
        // 4000 gives 173 after truncation; slider 1 would give 400 and is limited to 250.
        const float f = 1.75f * powf(std::max(0.0f, p0), 1.5f) + 0.25f;
        float sm = (float)std::max(W, H) * f / 20.0f;
        sm = sm == sm ? std::max(20.0f, std::min(250.0f, sm)) : 20.0f;
        const float Smax = (float)(int)sm;
        ok = core(v, src, rx, W, H, 2, Smax, 2.25f * p2 + 1.25f, start, span, cat, p, colmap, true);
    } else {
        /* Parameter rows come from files: the scale count stays 1..16. */
        const int ns = MP_ParamInt(1.0f + 4.0f * p0, 1, 16);
        // One twentieth of the longer side: 4000 gives 200, while 300 gives 15 and is raised to
        // 20.
        const int Smax = std::max(20, std::min(250, std::max(W, H) / 20));
        ok = core(v, src, rx, W, H, ns, (float)Smax, 1.0f + 1.5f * p2, start, span, cat, p, nullptr, false);
    }
    if (!ok) {
        C_AddMessage(cat, start + span);
        std::free(rx);
        std::free(colmap);
        return MP_ERR_MEMORY;
    }
    MP_calcPrepareGeometry(W, H, MP_TM_ROW_GEO, p);
    MP_SetPicture(v, W, H, src, dst);
    v.rx = rx;
    v.layer = MP_ParamInt(p->p[MP_TM_ROW_LAYER][0], -(1 << 30), 1 << 30);
    v.opacity = MP_LayerOpacityFraction(p->p[MP_TM_ROW_LAYER][1]);
    tp.params = p;
    tp.vars = &v;
    MP_RunBlocks(MP_UseFullTask(p, MP_TM_ROW_LAYER) ? blendFullTask : blendReducedTask, tp, H, 0);
    C_AddMessage(cat, start + span);
    std::free(rx);
    std::free(colmap);
    return 0;
}

} // namespace

extern "C" {

// Spaces the scales quadratically, so small ones lie closer together. With n 3 and largest 200 the
// table is 13.1, 46.4 and 102; the top value is half of largest plus 2. The table must have room
// for n entries.
void MP_RX_retinex_scales_distribution(float *table, int n, float largest)
{
    for (int i = 1; i <= n; ++i) {
        const float q = (float)i / (float)n;
        table[i - 1] = q * q * (largest * 0.5f) + 2.0f;
    }
}

void MP_RX_compute_coefs3(MP_RXcoefs *c, float sigma)
{
    float q;
    // Two fits map sigma to the filter parameter q. The second stays below 2.5, where the argument
    // of its square root is still positive; below 0.5 fixed coefficients replace the fit.
    if (sigma >= 2.5f) {
        q = 0.98711f * sigma - 0.96330f;
    } else if (sigma >= 0.5f) {
        q = 3.97156f - 4.14554f * (float)std::sqrt(1.0 - 0.26891 * (double)sigma);
    } else {
        c->b0 = 1.8782136f;
        c->b1 = 0.3200514f;
        c->b2 = -0.020726161f;
        c->b3 = 0.0006382844f;
        c->B = 1.0f - (c->b1 + c->b2 + c->b3) / c->b0;
        return;
    }
    const float q2 = q * q, q3 = q2 * q;
    c->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    c->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
    c->b2 = -(1.4281f * q2 + 1.26661f * q3);
    c->b3 = 0.422205f * q3;
    c->B = 1.0f - (c->b1 + c->b2 + c->b3) / c->b0;
}

// The whole input line is read into w before the first output is written, so in and out may be the
// same line. Both w and y need count + 3 elements.
void MP_RX_gausssmooth(const float *in, float *out, float *w, float *y, int count, int step, const MP_RXcoefs *c)
{
    if (count < 1)
        return;
    /* The recursion runs in double with the feedback normalised by b0 and the
     * gain taken as one minus the feedback sum: for the large scales the
     * three poles lie close to 1, and in single precision the rounding of
     * every step is amplified by 1 / gain (about 1 % at scale 127), so a
     * constant line would not keep its value. The line buffers hold the
     * values as floats between the two sweeps. */
    const double a1 = (double)c->b1 / c->b0, a2 = (double)c->b2 / c->b0, a3 = (double)c->b3 / c->b0;
    const double B = 1.0 - (a1 + a2 + a3);
    // Starting with the first sample acts as if the line continued with that value beyond its
    // edge. Since B + a1 + a2 + a3 is 1, a constant line passes unchanged.
    double w1 = in[0], w2 = in[0], w3 = in[0];
    for (int i = 0; i < count; ++i) {
        const double v = B * in[(size_t)i * step] + a1 * w1 + a2 * w2 + a3 * w3;
        w3 = w2;
        w2 = w1;
        w1 = v;
        w[i + 3] = (float)v;
    }
    // The backward sweep starts from the last forward value for the same reason at the other end.
    double y1 = w1, y2 = w1, y3 = w1;
    y[count] = y[count + 1] = y[count + 2] = (float)w1;
    for (int i = count - 1; i >= 0; --i) {
        const double v = B * w[i + 3] + a1 * y1 + a2 * y2 + a3 * y3;
        y3 = y2;
        y2 = y1;
        y1 = v;
        y[i] = (float)v;
        out[(size_t)i * step] = (float)v;
    }
}

void MP_RX_gausssmooth_hor(const float *in, float *out, float *w, float *y, int count, const MP_RXcoefs *c)
{
    MP_RX_gausssmooth(in, out, w, y, count, 1, c);
}

// The last argument selects the variant: false works on each colour channel, true on the
// luminance.
MP_KERNEL_FORWARD(MP_calcPixelRetinex, runKernel(sizex, sizey, src, dst, srcBpp, dstBpp, params, false))

MP_KERNEL_FORWARD(MP_calcPixelLumRetinex, runKernel(sizex, sizey, src, dst, srcBpp, dstBpp, params, true))

} // extern "C"
