/*
 * The soft-light kernels: every pixel is compared with a heavily blurred
 * guide map of its surroundings and the comparison becomes a gain applied to
 * its channels, weighted by the luminance curve ("Maskierung").
 *
 *   SoftContrast       soft-light blend of the luminance with the blurred
 *                      luminance (inverted for a negative strength)
 *   SoftDetail         square root of luminance / blurred luminance
 *   LuminanceContrast  the soft-light gain, a brightness power and a screen
 *   SoftContour        guide = sign of the pixel against its 7 x 7 window
 *   SoftRGBContrast    one guide plane per channel
 *   SoftBorderlight    guide = four edge levels around a mid-grey frame
 *
 * These kernels read the picture from the destination buffer and write the
 * result back into it; the source argument is never read. The ITER entries
 * serve the iterative tone mapping with buffers the caller owns.
 */
#include "MP_calc.h"
#include "core/mp_splines.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mptone;

namespace {

/* One unit of a guide value (32767 = 1.0). */
constexpr float kGuideUnit = kMapUnit;

// Template argument of the task and driver functions below. Each kernel becomes its own
// instantiation, so the tests on K are constants and not a choice made anew for each pixel.
enum class Kind { Contrast, Detail, LumContrast, Contour, RGB, Border };

// The settings of one call, kept on runSoft's stack and reached by the tasks through tp.vars. The
// tasks see the record as const but still write the picture and the guide through its pointers,
// each task within its own rows.
struct SoftVars {
    int W = 0, H = 0;
    uint16_t *pic = nullptr;       /* the destination: read and written */
    // Holds W x H shorts per plane. The RGB planes lie one after another, so channel c of pixel i
    // is at W * H * c + i.
    short *guide = nullptr;        /* one plane, or three for RGB */
    const short *colmap = nullptr; /* per-pixel weights, or null */
    unsigned wr = 0, wg = 0, wb = 0;
    float lumr = 0, lumg = 0, lumb = 0;
    float s = 0.0f;     /* signed strength */
    float d = 0.0f;     /* |s| (SoftDetail: s with its sign) */
    float m = 0.0f;     /* LuminanceContrast: mix weight */
    float e = 1.0f;     /* LuminanceContrast: brightness exponent */
    int levels[4] = {}; /* SoftBorderlight: left, right, top, bottom */
    int curveRow = 2;
    Blend blend{0, 1.0f};
};


/* ---- shared per-pixel pieces ---- */

inline float softGain(float A, float b, float d)
{
    // A guide of 0.5 gives S = A, a gain close to 1. With A = 0.25, b = 0.75 and d = 1, S is 0.375
    // and the gain 0.375 / 0.251, about 1.49. The 0.001 keeps the division defined for black
    // pixels.
    const float S = A < 0.5f ? 2.0f * A * b : 1.0f - 2.0f * (1.0f - A) * (1.0f - b);
    // d may be above 1, which makes 1 - d negative and extrapolates past the plain blend. A =
    // 0.25, b = 0.25, d = 4 gives -3 + 4 x 0.498, about -1.01, which the next line turns into 0,
    // so callers can rely on a gain that is not negative.
    const float E = (1.0f - d) + d * S / (A + 0.001f);
    return E > 0.0f ? E : 0.0f;
}

// The masking weight for luminance L: 0 keeps the pixel, 1 applies the gain in full. The table is
// the shared one written by curveRows, so that pass has to be finished before any pixel is
// filtered.
inline float curveAt(float L) { return MP_temp2_table[idx(L * 65535.0f)]; }

inline float lumOf(const SoftVars &v, size_t i, float r, float g, float b)
{
    return mapLuminance(v.colmap, i, v.lumr, v.lumg, v.lumb, r, g, b);
}

/* ---- guide maps ---- */

template <Kind K>
void guideRows(TaskFuncParams tp)
{
    // Reads v.s to decide on inversion, so runSoft sets the strength before it starts these tasks.
    // The picture is only read here; the Contour window reaches into rows of other tasks, which
    // works because no task writes the picture during this pass.
    const SoftVars &v = *(const SoftVars *)tp.vars;
    const int W = v.W, H = v.H;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const uint16_t *p = v.pic + i * 3;
            if (K == Kind::Contrast || K == Kind::Detail || K == Kind::LumContrast) {
                long long Y;
                if (v.colmap) {
                    const short *m = v.colmap + i * 3;
                    // The weights count 32767 as 1.0 and the guide needs half the 16-bit range, so
                    // the shifts add up to 16. A weight of 32767 on a channel at 65535 gives
                    // 32766.
                    Y = (((long long)m[0] * p[0]) >> 1) + (((long long)m[1] * p[1]) >> 1) +
                        (((long long)m[2] * p[2]) >> 1);
                    Y >>= 15;
                } else {
                    // Here the weights are in units of 1/16384, so a shift by 15 also halves the
                    // range: weights adding up to 16384 take a white pixel to 32767.
                    Y = ((long long)v.wr * p[0] + (long long)v.wg * p[1] + (long long)v.wb * p[2]) >> 15;
                }
                // Weights can be negative or add up to more than 1, so the sum is limited before
                // it is stored as a short.
                const int y16 = (int)std::max(0LL, std::min(32767LL, Y));
                // Detail keeps its guide upright for a negative strength because it carries the
                // sign in v.d; the other two use |s| there and need the inverted guide instead.
                v.guide[i] = (short)(K != Kind::Detail && v.s < 0.0f ? 32767 - y16 : y16);
            } else if (K == Kind::Contour) {
                auto grey = [&](int xx, int yy) {
                    const uint16_t *q = v.pic + ((size_t)yy * W + xx) * 3;
                    return ((int)q[0] + 2 * (int)q[1] + (int)q[2]) >> 2;
                };
                const int g0 = grey(x, y);
                long long sum = 0;
                int n = 0;
                // The window is cut at the picture's edges, also in panorama mode, and n counts
                // the neighbours really visited: 48 inside the picture, 15 in a corner of a large
                // one.
                for (int yy = std::max(0, y - 3); yy <= std::min(H - 1, y + 3); ++yy)
                    for (int xx = std::max(0, x - 3); xx <= std::min(W - 1, x + 3); ++xx) {
                        if (xx == x && yy == y)
                            continue;
                        sum += g0 - grey(xx, yy);
                        ++n;
                    }
                // The integer division drops fractions, so a mean difference below one level
                // counts as flat: with 48 neighbours a sum of 47 gives 0 and 48 gives 1. A 1 x 1
                // picture has no neighbour and is flat too.
                const long long h = n > 0 ? sum / n : 0;
                const int f = h < 0 ? -16383 : (h > 0 ? 16383 : 0);
                // The three outcomes darker, flat and brighter become 1, 16384 and 32767, or
                // 32766, 16383 and 0 for a negative strength, so both forms stay within a
                // non-negative short.
                v.guide[i] = (short)(v.s >= 0.0f ? f + 16384 : 16383 - f);
            } else if (K == Kind::RGB) {
                const size_t plane = (size_t)W * H;
                for (int c = 0; c < 3; ++c)
                    v.guide[plane * c + i] = (short)(v.s >= 0.0f ? p[c] >> 1 : 32767 - p[c] / 2);
            }
        }
    }
}

/* The border frame: the top row, the bottom row, the left and the right
 * column carry their levels, everything else mid-grey. */
void borderMap(SoftVars &v)
{
    const int W = v.W, H = v.H;
    for (int y = 0; y < H; ++y) {
        short *row = v.guide + (size_t)y * W;
        // The top and bottom rows own the corners. In a picture one row high the top level wins.
        if (y == 0 || y == H - 1) {
            const short lv = (short)(y == 0 ? v.levels[2] : v.levels[3]);
            for (int x = 0; x < W; ++x)
                row[x] = lv;
        } else {
            for (int x = 0; x < W; ++x)
                row[x] = 16384;
            // Written after the grey fill, which would otherwise erase it. The left level comes
            // last, so it wins in a picture one column wide.
            row[W - 1] = (short)v.levels[1];
            row[0] = (short)v.levels[0];
        }
    }
}

/* Blur of a guide plane in place: k = 2 x int(longer side x f x 0.5). In
 * panorama mode the blur wraps around the picture's edges. The blur's
 * result does not matter: without memory the unblurred map stays. */
void blurGuide(short *map, int W, int H, float f, int passes, bool allowWrap, short *scratch)
{
    // For 6000 x 4000 pixels and f = 0.25, kf is 750 and k is 1500. Since the integer is doubled,
    // k is always even, and for a tiny picture it can be 0.
    const float kf = (float)std::max(W, H) * f * 0.5f;
    const int k = 2 * MP_ParamInt(kf, 0, 1 << 20);
    if (allowWrap && MP_UI_GetPanoramaMode() != 0) {
        // The wrapping blur takes its kernel size and pass count from rows 0 and 1 of a parameter
        // block. A zeroed temporary block is used so that the caller's sliders in the same rows
        // stay untouched.
        MP_Params *block = (MP_Params *)std::calloc(1, sizeof(MP_Params));
        if (!block)
            return;
        block->p[0][0] = (float)k;
        block->p[1][0] = (float)passes;
        (void)MP_BlurSignedShortBufferNoClip(W, H, map, map, 2, 2, block);
        std::free(block);
    } else if (scratch) {
        (void)MP_MT_BlurSignedShortBufferKernelSizeNoAlloc(k, passes, W, H, map, map, 2, 2, scratch);
    } else {
        (void)MP_MT_BlurSignedShortBufferKernelSize(k, passes, W, H, map, map, 2, 2);
    }
}

/* ---- the main pass ---- */

/* The filtered colour (0..1) of pixel i with channels s. */
template <Kind K>
inline MP_float3 filtered(const SoftVars &v, size_t i, MP_float3 s)
{
    // Each channel is compared with its own blurred plane, while the masking weight T comes from
    // the mean of all three, so the curve acts on the pixel as a whole.
    if (K == Kind::RGB) {
        const size_t plane = (size_t)v.W * v.H;
        const float T = curveAt((s.x + s.y + s.z) * 0.3333f);
        auto ch = [&](float c, int k) {
            const float E = softGain(c, (float)v.guide[plane * k + i] * kGuideUnit, v.d);
            // Only the upper limit is needed, because softGain never returns a negative value.
            return c * (1.0f - T) + std::min(1.0f, E * c) * T;
        };
        return MP_float3{ch(s.x, 0), ch(s.y, 1), ch(s.z, 2)};
    }
    float A;
    if (K == Kind::Contour)
        A = (s.x + 2.0f * s.y + s.z) * 0.25f;
    else if (K == Kind::Border)
        A = (s.x + s.y + s.z) * 0.33333f;
    else
        A = lumOf(v, i, s.x, s.y, s.z);
    const float b = (float)v.guide[i] * kGuideUnit;
    const float T = curveAt(A);
    if (K == Kind::Detail) {
        // The gain rises with the ratio of the pixel to its surroundings. With d = -1, A = 1 and b
        // = 0.1 it is 2 - 3.15, about -1.15, so unlike the softGain kernels this one limits both
        // ends of E * c.
        const float E = (1.0f - v.d) + v.d * std::sqrt(std::max(0.0f, A) / (b + 0.001f));
        auto ch = [&](float c) { return c * (1.0f - T) + mp_clamp01(E * c) * T; };
        return MP_float3{ch(s.x), ch(s.y), ch(s.z)};
    }
    const float E = softGain(A, b, v.d);
    if (K == Kind::LumContrast) {
        auto ch = [&](float c) {
            const float t = E * c;
            // The gained value is turned into an index of 0..65535 for the power table that
            // brightnessRows fills; without the limits a gain above 1 could read past its end.
            const int k = t < 0.0f ? 0 : (t > 1.0f ? 65535 : (int)(t * 65535.0f));
            const float y = c * (1.0f - T) + T * MP_temp_table[k];
            // Screen of the original channel with the curved one, then mixed by v.m: c = 0.5 and y
            // = 0.5 give z = 0.75, and with v.m = 0.5 the result is 0.625. For channels in 0..1
            // the screen can only brighten.
            const float z = 1.0f - (1.0f - c) * (1.0f - y);
            return (1.0f - v.m) * c + v.m * z;
        };
        return MP_float3{ch(s.x), ch(s.y), ch(s.z)};
    }
    auto ch = [&](float c) { return c * (1.0f - T) + std::min(1.0f, E * c) * T; };
    return MP_float3{ch(s.x), ch(s.y), ch(s.z)};
}

// The picture is passed as both source and destination. That works because filtered uses only the
// pixel's own colour, its guide value and its weights, never a neighbour that may already be
// overwritten.
template <Kind K>
void fullRows(TaskFuncParams tp)
{
    const SoftVars &v = *(const SoftVars *)tp.vars;
    MP_FullTaskRows(tp, v.pic, v.pic, v.W, v.blend.type, v.blend.opacity,
                    [&v](int x, int y, MP_float3 s) { return filtered<K>(v, (size_t)y * v.W + x, s); });
}

// Taken when the layer row asks for no full task, so neither the blend type and opacity nor the
// geometry is looked at here.
template <Kind K>
void reducedRows(TaskFuncParams tp)
{
    const SoftVars &v = *(const SoftVars *)tp.vars;
    const int W = v.W;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            uint16_t *p = v.pic + i * 3;
            if (K == Kind::Contrast || K == Kind::Detail || K == Kind::Border) {
                /* one gain on the 16-bit channels */
                const float R = p[0], G = p[1], B = p[2];
                float A;
                if (K == Kind::Border)
                    A = (R * kInv + G * kInv + B * kInv) * 0.33333f;
                else if (v.colmap) {
                    const short *m = v.colmap + i * 3;
                    A = ((float)m[0] * R + (float)m[1] * G + (float)m[2] * B) * kMapUnit * kInv;
                } else
                    A = (v.lumr * R + v.lumg * G + v.lumb * B) * kInv;
                const float b = (float)v.guide[i] * kGuideUnit;
                const float T = curveAt(A);
                const float E = K == Kind::Detail ? (1.0f - v.d) + v.d * std::sqrt(std::max(0.0f, A) / (b + 0.001f))
                                                  : softGain(A, b, v.d);
                // The same mix as in filtered, factored into one gain for the three channels. Here
                // E * c is not limited before the mix: c = 0.8, E = 1.5 and T = 0.5 give 0.8 x
                // 1.25 = 1.0, where filtered gives 0.4 + 0.5 = 0.9.
                const float gain = (1.0f - T) + T * E;
                p[0] = mp_store16(R * gain);
                p[1] = mp_store16(G * gain);
                p[2] = mp_store16(B * gain);
            } else {
                mp_put01(p, filtered<K>(v, i, mp_pixel01(p)));
            }
        }
    }
}

// For this task and the next, y_start and y_end count table entries, not picture rows. The curve's
// knots are read from the row in v.curveRow.
void curveRows(TaskFuncParams tp)
{
    const SoftVars &v = *(const SoftVars *)tp.vars;
    const float *k = tp.params->p[v.curveRow];
    mp_knot_table(tp.y_start, tp.y_end, MP_temp2_table, k);
}

// Entry i holds (i / 65535) to the power v.e, so v.e must be set before the task starts. The
// exponent is at least 0.1, which keeps entry 0 at black.
void brightnessRows(TaskFuncParams tp)
{
    const SoftVars &v = *(const SoftVars *)tp.vars;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i * kInv, v.e);
}

// Where a kernel finds its curve, its blend and its geometry in the parameter block.
struct Layout {
    int curveRow, layerRow, geoRow;
};

// Kernels with sliders in rows 0 and 1 only have their curve in row 2. LuminanceContrast also
// reads a slider from row 2, and SoftBorderlight reads its four levels from rows 2 to 5, so these
// two have rows of their own.
template <Kind K>
constexpr Layout layoutOf()
{
    return K == Kind::LumContrast
               ? Layout{MP_ROW_SPLINE_LuminanceContrast, MP_ROW_LAYER_LuminanceContrast, MP_ROW_GEO_LuminanceContrast}
               : (K == Kind::Border
                      ? Layout{MP_ROW_SPLINE_SoftBorderlight, MP_ROW_LAYER_SoftBorderlight, MP_ROW_GEO_SoftBorderlight}
                      : Layout{2, 3, 4});
}

/* The kernel after its buffers are in place: tables, guide map, blur, main
 * pass. `cadence` is the progress stride of the main pass (0: none). */
template <Kind K>
void runSoft(int W, int H, uint16_t *pic, short *guide, const short *colmap, short *scratch, MP_Params *params,
             int cadence)
{
    // The order matters: curve and brightness tables, strength, guide, blur, then the main pass,
    // which overwrites the picture the guide is made from.
    constexpr Layout L = layoutOf<K>();
    SoftVars v{};
    v.W = W;
    v.H = H;
    v.pic = pic;
    v.guide = guide;
    v.colmap = colmap;
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    mp_set_lum_weights14(v, params);
    v.curveRow = L.curveRow;
    // The task parameters carry the address of v, so fields set further down are seen by the tasks
    // started after that point. The tasks must be done before this function returns and v goes
    // away.
    TaskFuncParams TaskParams = MP_TaskOf(params, &v);
    MP_calcPrepareGeometry(W, H, L.geoRow, params);

    const float p0 = mp_clampf(slider(params, 0), 0.0f, 1.0f);
    const float p1 = mp_clampf(slider(params, 1), 0.0f, 1.0f);
    if (K == Kind::LumContrast) {
        const float t = 2.0f * (1.0f - mp_clampf(slider(params, 2, 0, 0.5f), 0.0f, 1.0f));
        // The two branches meet at t = 1, where the exponent is 1. A slider of 0.5 therefore
        // leaves the brightness alone, 1 gives the exponent 0.1 (brighter) and 0 gives 8 (darker).
        v.e = t <= 1.0f ? 0.9f * t + 0.1f : t * t * t;
        MP_RunTableBands(brightnessRows, TaskParams);
    }
    MP_RunTableBands(curveRows, TaskParams);

    float f = 0.0f; /* blur factor */
    int passes = 2;
    switch (K) {
    case Kind::Contrast:
        // Slider 1 is neutral in the middle: 0.5 gives strength 0 and a gain of 1, while 0.75
        // gives 2. Slider 0 sets the blur width.
        v.s = 8.0f * p1 - 4.0f;
        v.d = std::fabs(v.s);
        f = 0.25f * p0;
        break;
    case Kind::Detail:
        v.s = 2.0f * p1 - 1.0f;
        // The sign stays in v.d, so a negative value turns the ratio round: at d = -0.5 a root of
        // 1.2 gives 1.5 - 0.6 = 0.9 and detail is flattened.
        v.d = v.s;
        f = 0.01f + 0.25f * p0;
        break;
    case Kind::LumContrast:
        // Here slider 0 is the strength and slider 1 the blur, the reverse of the other kernels.
        // The strength runs from 0 to -2, so the guide is inverted for any value but 0 and the
        // root below has no negative argument: slider 0.25 gives s = -0.5 and m = 0.5.
        v.s = 2.0f * (1.0f - p0) - 2.0f;
        v.d = std::fabs(v.s);
        v.m = std::sqrt(-0.5f * v.s);
        f = (p1 + 0.001f) * 0.25f;
        passes = 3;
        break;
    case Kind::Contour:
        v.s = 6.0f * p1 - 3.0f;
        v.d = std::fabs(v.s);
        f = 0.05f + 0.05f * p0;
        break;
    case Kind::RGB:
        // One-sided, unlike the kernels above: the neutral position is 0, not 0.5.
        v.s = 2.0f * p1;
        v.d = std::fabs(v.s);
        f = 0.025f * p0 + 0.005f;
        break;
    case Kind::Border:
        v.s = 8.0f * p1 - 4.0f;
        v.d = std::fabs(v.s);
        f = 0.25f * p0 + 0.05f;
        for (int k = 0; k < 4; ++k) {
            const float q = mp_clampf(slider(params, 2 + k, 0, 0.5f), 0.0f, 1.0f);
            // A slider of 0 gives the brightest level 32767 and 1 gives 0. A negative strength
            // mirrors the level, as an inverted guide does in the other kernels; 0.5 stays at
            // mid-grey, 16383 or 16384.
            const int lv = (int)(32767.0f * (1.0f - q));
            v.levels[k] = v.s < 0.0f ? 32767 - lv : lv;
        }
        break;
    }

    if (K == Kind::Border) {
        borderMap(v);
        // No wrapping here, even in panorama mode, since it would mix the levels of opposite
        // edges.
        blurGuide(guide, W, H, f, passes, false, nullptr);
    } else {
        MP_ForEachBlockBand(
            H, MP_ThreadBands(), MP_RowBandCount(),
            [&](int a, int b) {
                // Each band works on its own copy of the parameters, because the row range differs
                // from task to task. The wait after each block also ensures that the guide is
                // complete before it is blurred.
                TaskFuncParams tp = TaskParams;
                tp.y_start = a;
                tp.y_end = b;
                C_AddTask(guideRows<K>, tp);
            },
            [&](int, int) { C_WaitTasks(); });
        // The colour planes are blurred one after another, so a single scratch buffer serves all
        // three.
        const int planes = K == Kind::RGB ? 3 : 1;
        for (int c = 0; c < planes; ++c)
            blurGuide(guide + (size_t)W * H * c, W, H, f, passes, true, scratch);
    }

    v.blend = readBlend(params, L.layerRow);
    MP_RunBlocks(MP_UseFullTask(params, L.layerRow) ? fullRows<K> : reducedRows<K>, TaskParams, H, cadence);
}

/* A plain kernel: its own guide map (and weight map where the adaptive mode
 * asks for one), freed before it returns. */
template <Kind K>
int plainSoft(int W, int H, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    // Declared first so that it lives until the function returns, over all use of the shared
    // tables.
    MP_LibGuard guard;
    if (W <= 0 || H <= 0 || !dst)
        return 0;
    const size_t n = (size_t)W * H;
    short *guide = (short *)std::malloc(n * 2 * (K == Kind::RGB ? 3 : 1));
    // Only these three kernels read per-pixel weights; the others use fixed channel weights, so no
    // map is allocated for them.
    const bool adaptive =
        (K == Kind::Contrast || K == Kind::Detail || K == Kind::LumContrast) && MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    short *colmap = adaptive ? (short *)std::malloc(n * 6) : nullptr;
    // Nothing has been written to the picture at this point, so a failed allocation leaves it as
    // it was.
    if (!guide || (adaptive && !colmap)) {
        std::free(guide);
        std::free(colmap);
        return MP_ERR_MEMORY;
    }
    if (colmap) {
        // Must come before runSoft, which overwrites dst, the picture the weights are made from.
        fillWeightMap(colmap, n, dst, W, H, srcBpp, dstBpp, params, mp_clampf(slider(params, 0), 0.0f, 1.0f));
    }
    runSoft<K>(W, H, dst, guide, colmap, nullptr, params, 8);
    std::free(guide);
    std::free(colmap);
    return 0;
}

} // namespace

extern "C" {

int MP_calcPixelSoftContrast(int sizex, int sizey, uint16_t *, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    return plainSoft<Kind::Contrast>(sizex, sizey, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelSoftDetail(int sizex, int sizey, uint16_t *, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    return plainSoft<Kind::Detail>(sizex, sizey, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelLuminanceContrast(int sizex, int sizey, uint16_t *, uint16_t *dst, int srcBpp, int dstBpp,
                                  MP_Params *params)
{
    return plainSoft<Kind::LumContrast>(sizex, sizey, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelSoftContour(int sizex, int sizey, uint16_t *, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    return plainSoft<Kind::Contour>(sizex, sizey, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelSoftRGBContrast(int sizex, int sizey, uint16_t *, uint16_t *dst, int srcBpp, int dstBpp,
                                MP_Params *params)
{
    return plainSoft<Kind::RGB>(sizex, sizey, dst, srcBpp, dstBpp, params);
}

/* The guide map is a private allocation rather than the shared scratch
 * buffer, so the blur (or anything else) cannot take it over mid-call. */
int MP_calcPixelSoftBorderlight(int sizex, int sizey, uint16_t *, uint16_t *dst, int srcBpp, int dstBpp,
                                MP_Params *params)
{
    return plainSoft<Kind::Border>(sizex, sizey, dst, srcBpp, dstBpp, params);
}

int MP_ITER_calcPixelSoftContrast(int sizex, int sizey, uint16_t *, uint16_t *dst, int srcBpp, int dstBpp,
                                  MP_Params *params, short *guideMap, short *weightMap, short *scratch)
{
    MP_LibGuard guard;
    // weightMap is required even when the adaptive mode is off and it stays unused. scratch may be
    // null, in which case blurGuide takes the blur variant that gets no buffer from here. guideMap
    // needs one short per pixel, weightMap three.
    if (!guideMap || !weightMap || !dst || !params)
        return MP_ERR_MEMORY;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive) {
        fillWeightMap(weightMap, (size_t)sizex * sizey, dst, sizex, sizey, srcBpp, dstBpp, params,
                      mp_clampf(slider(params, 0), 0.0f, 1.0f));
    }
    runSoft<Kind::Contrast>(sizex, sizey, dst, guideMap, adaptive ? weightMap : nullptr, scratch, params, 8);
    return 0;
}

int MP_ITER_calcPixelSoftDetail(int sizex, int sizey, uint16_t *, uint16_t *dst, int srcBpp, int dstBpp,
                                MP_Params *params, short *guideMap, short *weightMap, short *scratch)
{
    MP_LibGuard guard;
    // Stricter than the SoftContrast entry: scratch is required as well.
    if (!guideMap || !weightMap || !scratch || !dst || !params) {
        C_AddMessage(category, progressstart + progressdelta);
        return MP_ERR_MEMORY;
    }
    if (sizex > 0 && sizey > 0) {
        const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
        if (adaptive) {
            fillWeightMap(weightMap, (size_t)sizex * sizey, dst, sizex, sizey, srcBpp, dstBpp, params,
                          mp_clampf(slider(params, 0), 0.0f, 1.0f));
        }
        // A stride of 0 keeps the main pass silent; the entry reports the end of its progress span
        // itself, after an error, for an empty picture and after a normal run.
        runSoft<Kind::Detail>(sizex, sizey, dst, guideMap, adaptive ? weightMap : nullptr, scratch, params, 0);
    }
    C_AddMessage(category, progressstart + progressdelta);
    return 0;
}

/* The tasks under the library's names. */
void MP_TaskPre2_calcPixelSoftContrast(TaskFuncParams tp) { guideRows<Kind::Contrast>(tp); }
// These guide tasks expect tp.vars to point to a filled SoftVars. SoftBorderlight has none, since
// borderMap draws its frame in one go.
void MP_TaskPre2_calcPixelSoftDetail(TaskFuncParams tp) { guideRows<Kind::Detail>(tp); }
void MP_TaskPre2_calcPixelLuminanceContrast(TaskFuncParams tp) { guideRows<Kind::LumContrast>(tp); }
void MP_TaskPre2_calcPixelSoftContour(TaskFuncParams tp) { guideRows<Kind::Contour>(tp); }
void MP_TaskPre2_calcPixelSoftRGBContrast(TaskFuncParams tp) { guideRows<Kind::RGB>(tp); }
void MP_TaskLayer_calcPixelSoftContrast(TaskFuncParams tp) { fullRows<Kind::Contrast>(tp); }
void MP_TaskLayer_calcPixelSoftContrastReduced(TaskFuncParams tp) { reducedRows<Kind::Contrast>(tp); }
void MP_TaskLayer_calcPixelSoftDetail(TaskFuncParams tp) { fullRows<Kind::Detail>(tp); }
void MP_TaskLayer_calcPixelSoftDetailReduced(TaskFuncParams tp) { reducedRows<Kind::Detail>(tp); }
// Needs both shared tables filled beforehand, the curve and the brightness power; the other
// kernels' layer tasks need only the curve.
void MP_TaskLayer_calcPixelLuminanceContrast(TaskFuncParams tp) { fullRows<Kind::LumContrast>(tp); }
void MP_TaskLayer_calcPixelLuminanceContrastReduced(TaskFuncParams tp) { reducedRows<Kind::LumContrast>(tp); }
void MP_TaskLayer_calcPixelSoftContour(TaskFuncParams tp) { fullRows<Kind::Contour>(tp); }
void MP_TaskLayer_calcPixelSoftContourReduced(TaskFuncParams tp) { reducedRows<Kind::Contour>(tp); }
void MP_TaskLayer_calcPixelSoftRGBContrast(TaskFuncParams tp) { fullRows<Kind::RGB>(tp); }
void MP_TaskLayer_calcPixelSoftRGBContrastReduced(TaskFuncParams tp) { reducedRows<Kind::RGB>(tp); }
void MP_TaskLayer_calcPixelSoftBorderlight(TaskFuncParams tp) { fullRows<Kind::Border>(tp); }
void MP_TaskLayer_calcPixelSoftBorderlightReduced(TaskFuncParams tp) { reducedRows<Kind::Border>(tp); }

} // extern "C"
