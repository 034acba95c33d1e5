/*
 * The local tone-mapping operators on one frame. For every pixel a bilateral
 * window over a 16-bit luminance picture gives the weighted local mean
 * luminance and the weighted mean luminance differences; the operator's rule
 * turns the light-compressed colour and those measures into an effect
 * colour, which is damped at bright results and at dark and light extremes,
 * optionally edge-protected, mixed through the masking curve and finally
 * layer-blended and masked by the selective geometry.
 *
 * Operators: LumMeanGrad, Sigmoid, ConstGradLum, GradLum (luminance
 * gradients), Intense, MeanExp, MeanLin, MeanLog (intensity and mean
 * curves), Fattal and its iteration pass (gradient-domain attenuation) and
 * MeanDiff (mean neighbourhood colour). They share the entry, the tables,
 * the window walk and the three task variants: full (layer blend, opacity
 * or geometry), reduced (clamped output) and size one (window radius 1, a
 * fixed 3 x 3 neighbourhood).
 */
#include "MP_calc.h"
#include "dispatch/mp_colourmap.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_window.h"
#include "tonemap/mp_tonemap.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Used as a template argument, so the choice of operator is settled at compile time and the pixel
// loops carry no switch.
enum class Op {
    LumMeanGrad,
    Sigmoid,
    ConstGradLum,
    GradLum,
    Intense,
    MeanExp,
    MeanLin,
    MeanLog,
    Fattal,
    FattalIter,
    MeanDiff
};

constexpr float kInv65535 = 1.0f / 65535.0f;
constexpr float kDampBrightness = 0.7f; /* MP_TM_DAMPBRIGHTNESS */

// Filled by runOperator before the tasks are posted and shared by them through tp.vars. The tasks
// treat it as read-only; they write through dst, rowDone and, in lumRows, the luminance picture.
struct TMVars {
    int W = 0, H = 0;
    int k = 1, c = 1;
    float sigma = 1.0f;
    float s = 0.0f;
    float licomp = 0.0f;
    int layer = 0;
    float opacity = 1.0f;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    const unsigned short *lum = nullptr;
    const short *colmap = nullptr;
    bool panorama = false;
    const int *wrap = nullptr; /* column table of panorama windows, entry M + c */
    int M = 0;                 /* widest row half-width of the window */
    // Half-width of the window row at offset dy, stored at index dy + MP_MAX_KERNEL_HEIGHT.
    short hw[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};
    unsigned char *rowDone = nullptr; /* rows the tasks finished (result-buffer operators) */
};


/* The view MP_WindowWalk reads. */
struct WalkView {
    // Here s is the sampling step (TMVars::c) and R the radius (TMVars::k); s is not the effect
    // strength it denotes elsewhere. windowRows fills the view by position, so the field order
    // matters.
    int W, H, R, s;
    bool panorama;
    const int *wrap;
    int M;
    const short *hw;
};

inline int idx16(float v)
{
    const float t = v * 65535.0f;
    // The negated test sends NaN to 0 along with zero and negative values. Otherwise the index is
    // truncated: 0.5 gives 32767.
    if (!(t > 0.0f))
        return 0;
    return t < 65535.0f ? (int)t : 65535;
}

// Needed for luminance differences, because the gradient-domain operators take L0 from the colour
// without limiting it to 65535.
inline int clampIdx(int i) { return i < 0 ? 0 : (i > 65535 ? 65535 : i); }

inline MP_float3 f3(float x, float y, float z) { return MP_float3{x, y, z}; }

inline MP_float3 loadPixel(const uint16_t *p)
{
    return f3((float)p[0] * kInv65535, (float)p[1] * kInv65535, (float)p[2] * kInv65535);
}

// Does not limit its input: the components must lie in 0..1, otherwise the narrowing wraps.
// clampStore is the variant for unbounded values.
inline void storeTrunc(uint16_t *p, MP_float3 c)
{
    p[0] = (uint16_t)(int)(c.x * 65535.0f);
    p[1] = (uint16_t)(int)(c.y * 65535.0f);
    p[2] = (uint16_t)(int)(c.z * 65535.0f);
}

inline uint16_t clampStore(float v)
{
    if (!(v >= 0.0f))
        return 0;
    if (v > 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65535.0f);
}

// Like clampStore, for values already scaled to 0..65535; a NaN becomes 0 here too.
inline uint16_t clampStore16(float v)
{
    if (!(v >= 0.0f))
        return 0;
    if (v > 65535.0f)
        return 65535;
    return (uint16_t)(int)v;
}

/* Which window sums an operator needs. */
constexpr bool needL(Op o) { return o != Op::Intense && o != Op::Sigmoid; }
// A sum that is not requested stays 0, so an operator's branch in rule() may read just the sums
// switched on for it here.
constexpr bool needD(Op o) { return o == Op::LumMeanGrad || o == Op::Sigmoid; }
constexpr bool needRoot(Op o) { return o == Op::MeanLin; }
constexpr bool needColour(Op o) { return o == Op::MeanDiff; }
constexpr bool gaussian(Op o) { return o == Op::MeanExp || o == Op::MeanLin || o == Op::MeanLog; }
/* Operators whose tasks write a result buffer that the entry copies. */
constexpr bool resultBuffer(Op o) { return o == Op::MeanDiff; }
/* The gradient-domain operators take the centre luminance from the colour. */
constexpr bool centreFromColour(Op o) { return o == Op::Fattal || o == Op::FattalIter; }

// Running totals over one window; rule() divides them by w. The colour sums start slightly above
// zero.
struct Sums {
    float w = 0.0f, l = 0.0f, d = 0.0f, ad = 0.0f, root = 0.0f;
    float r = 0.01f, g = 0.01f, b = 0.01f;
};

template <Op O>
inline void addSample(Sums &S, float weight, int L0, int L1, const uint16_t *px)
{
    const int d = L0 - L1;
    S.w += weight;
    if constexpr (needL(O))
        S.l += (float)L1 * weight;
    if constexpr (needD(O))
        S.d += (float)d * weight;
    // Collected for every operator, because finishEffect uses the mean absolute difference for the
    // edge protection.
    S.ad += (float)std::abs(d) * weight;
    // Signed square root of the difference, read from the table curveBase fills. A neighbour
    // brighter by a tenth of the range contributes -0.316 times its weight.
    if constexpr (needRoot(O))
        S.root += (d < 0 ? -1.0f : 1.0f) * MP_temp2_table[clampIdx(std::abs(d))] * weight;
    if constexpr (needColour(O)) {
        S.r += (float)px[0] * weight;
        S.g += (float)px[1] * weight;
        S.b += (float)px[2] * weight;
    }
}

// The added 0.001 keeps the length above zero, about 0.032 for black, so callers can divide by it.
inline float len3(MP_float3 c) { return sqrtf(c.x * c.x + c.y * c.y + c.z * c.z + 0.001f); }

inline MP_float3 scale(MP_float3 c, float f) { return f3(c.x * f, c.y * f, c.z * f); }

/* The operator rule: the effect colour from the light-compressed colour, the
 * centre luminance and the window sums. `exactLevel` is true in the full
 * task (the mean-log level from lumsum) and false in the others. */
template <Op O>
inline MP_float3 rule(const Sums &S, MP_float3 c0b, float lum0, int L0, float s, bool exactLevel)
{
    // Divides by the total weight and rescales 16-bit sums to 0..1. The weight must be positive,
    // which windowRows tests before it calls this function.
    const float n = (1.0f / S.w) * kInv65535;
    const float lumsum = n * S.l;
    const float lumdist = n * S.ad;
    if constexpr (O == Op::LumMeanGrad) {
        const float delta = n * S.d;
        // The inverse local mean brightens dark surroundings, and 0.01 limits it to 100. The
        // gradient term is added when the pixel is brighter than its neighbourhood and subtracted
        // when it is darker.
        float D = 1.0f / (lumsum + 0.01f);
        const float P = MP_temp4_table[idx16(fabsf(delta))];
        D = delta >= 0.0f ? D + P : D - P;
        return scale(c0b, 1.0f - s + s * D);
    } else if constexpr (O == Op::Sigmoid) {
        const float delta = n * S.d;
        // The exponential rises steeply with local contrast: a pixel brighter than its
        // surroundings by 0.1 gets e^1.6, about five times the value of a flat area.
        const float E = expf(16.0f * delta - (8.0f * MP_log2_table[clampIdx(L0)] - 4.0f));
        return scale(c0b, 1.0f - s + (1.0f / len3(c0b) + 1.0f) * s * 0.5f * (E + 1.0f) * lum0);
    } else if constexpr (O == Op::ConstGradLum) {
        // The fourth root makes weak contrast count: a mean difference of 0.0001 gives q 0.1. In a
        // flat area q is 0 and the gain is 0.75 divided by the mean; as q approaches 1 the gain
        // approaches 1.
        const float q = sqrtf(sqrtf(lumdist));
        return scale(c0b, 1.0f - s + s * (q + (1.0f - q) * 0.75f / (lumsum + 0.01f)));
    } else if constexpr (O == Op::GradLum) {
        const float g = 0.99f * s;
        const float O0 = 1.0f / (lum0 + 0.01f);
        // v blends two gains. In a flat area it is 0 and the gain that depends on the centre
        // luminance applies alone; with contrast the normalised colour takes over.
        const float v = lumsum * O0 * lumdist;
        return scale(c0b, (1.0f - g + 0.75f * g * O0) * (1.0f - v) + v / len3(c0b));
    } else if constexpr (O == Op::Intense) {
        // A black centre would divide by zero, so its gain is 0. At luminance 0.5 the exponent is
        // exactly 1; darker pixels get a larger exponent, brighter ones a smaller one.
        const float G = lum0 > 0.0f ? (0.4f * s + 0.1f) / lum0 * 1.5f : 0.0f;
        const float e = 1.5f - lum0;
        return f3(powf(G * c0b.x, e), powf(G * c0b.y, e), powf(G * c0b.z, e));
    } else if constexpr (O == Op::MeanExp) {
        const float u = 0.999f * s;
        // With an empty luminance sum the ratio is undefined, so the colour passes unchanged.
        const float q = lumsum <= 0.0f ? 1.0f : powf((lum0 + u) * 0.75f / lumsum, 1.5f * u);
        return scale(c0b, q);
    } else if constexpr (O == Op::MeanLin) {
        const float lumdet = S.root / S.w;
        const float D = lumsum - lumdet;
        // The divisor is 1 + D limited to 1..2: D 0.3 gives 1.3, and a negative D gives 1, so it
        // cannot reach zero.
        const float e = D < 0.0f ? 1.0f : (D > 1.0f ? 2.0f : 1.0f + D);
        const float q = (lum0 + 1.0f) / len3(c0b) / e * s + (1.0f - s);
        return scale(c0b, q);
    } else if constexpr (O == Op::MeanLog) {
        // Both forms are the mean luminance on the 16-bit scale; they differ in the order of the
        // float operations, and truncation may then pick a neighbouring table entry.
        const float lev = exactLevel ? lumsum * 65535.0f : S.l / S.w;
        const int j = lev > 0.0f ? ((int)std::min(lev, 2.0e9f) & 0xFFFF) : 0;
        return scale(c0b, MP_temp4_table[j]);
    } else if constexpr (O == Op::Fattal) {
        const float m = lumsum;
        // A local mean equal to s gives gain 1. With s 0.5, mean 2 and no contrast this would be
        // 0.5 + 0.5 * 0.25 * 4^0.05, about 0.63; more contrast raises the exponent and brings the
        // gain back towards 1.
        const float G = m > 0.0f ? (1.0f - s) + s * (s / m) * powf(m / s, 0.05f + lumdist) : 1.0f - s;
        return scale(c0b, G);
    } else if constexpr (O == Op::FattalIter) {
        const float lev = lumsum * 65535.0f;
        const int j = lev > 0.0f ? ((int)std::min(lev, 2.0e9f) & 0xFFFF) : 0;
        return scale(c0b, MP_temp5_table[j]);
    } else { /* MeanDiff */
        // Mean colour of the window, scaled by the ratio of centre to mean luminance and by the
        // inverse fourth root of the channel product, then mixed with the pixel's colour by s. The
        // added 0.001 terms keep both divisions defined.
        const MP_float3 a = f3(n * S.r, n * S.g, n * S.b);
        const float q = 1.0f / sqrtf(sqrtf(a.x * a.y * a.z + 0.001f));
        const float r = (lum0 + 0.001f) / (lumsum + 0.001f);
        const float m = s * r * q;
        return f3((1.0f - s) * c0b.x + m * a.x, (1.0f - s) * c0b.y + m * a.y, (1.0f - s) * c0b.z + m * a.z);
    }
}

/* Centre luminance of the gradient-domain operators: from the colour with the
 * luminance weights, or with the colour map's weights in the adaptive mode. */
inline float colourLum(const TMVars &v, const MP_Params *p, size_t i, MP_float3 c0)
{
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0 && v.colmap) {
        const short *m = v.colmap + 3 * i;
        const float k = 1.0f / 32767.0f;
        return (float)m[0] * k * c0.x + (float)m[1] * k * c0.y + (float)m[2] * k * c0.z;
    }
    return p->lumr * c0.x + p->lumg * c0.y + p->lumb * c0.z;
}

/* Steps 7 and 8 of every variant: damping and edge protection. */
inline MP_float3 finishEffect(const MP_Params *p, MP_float3 c0b, MP_float3 ce, float lum0, float lumdist, float s)
{
    // Damping comes first, so the edge protection blends an already damped colour. Both fall back
    // to the light-compressed colour c0b, not to the source pixel.
    ce = MP_calcTMdampdark(c0b, ce, p->lumr, p->lumg, p->lumb, kDampBrightness, lum0);
    // Below this limit the table is not read. runOperator relies on that and uses the same limit
    // when it leaves the table unbuilt for the iteration pass.
    if (p->tmedgeprotectmul >= 0.001f)
        ce = MP_calcTMedgeprotect_table(c0b, ce, lumdist, s);
    return ce;
}

/* Full and reduced tasks: every pixel's sums over its stepped window (the
 * shared window walk with its row half-widths and panorama wrap), weighted by
 * distance and luminance difference, then the operator's rule, damping, edge
 * protection and the mix by the centre's luminance. */
template <Op O, bool Full>
void windowRows(TaskFuncParams tp)
{
    const TMVars &v = *static_cast<const TMVars *>(tp.vars);
    MP_Params *p = tp.params;
    const WalkView view{v.W, v.H, v.k, v.c, v.panorama, v.wrap, v.M, v.hw};
    const unsigned short *lum = v.lum;
    const uint16_t *src = v.src;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const MP_float3 c0 = loadPixel(src + 3 * i);
            uint16_t *out = v.dst + 3 * i;
            float g = 1.0f;
            // Pixels outside the selection skip the costly window walk. The source is still
            // stored, because dst may be a separate buffer.
            if (Full && p->geometry_needed) {
                g = MP_calcGeometryMethodOpacity(x, y, v.W, v.H, 7, p);
                if (!(g > 0.0f)) {
                    storeTrunc(out, c0);
                    continue;
                }
            }
            float lum0;
            int L0;
            if constexpr (centreFromColour(O)) {
                lum0 = colourLum(v, p, i, c0);
                // The comparison turns NaN and negative values into 0, and the limit of 2e9 keeps
                // the float inside the range of int.
                const float t = lum0 * 65535.0f;
                L0 = t > 0.0f ? (int)std::min(t, 2.0e9f) : 0;
            } else {
                L0 = lum[i];
                lum0 = (float)L0 * kInv65535;
            }
            Sums S;
            MP_WindowWalk(view, x, y, true, [&](int dx, int dy, size_t j) {
                const int L1 = lum[j];
                // Bilateral weight: distance times the reciprocal luminance difference from
                // MP_temp_table. Leaving MP_EPSILON aside, a difference of a tenth of the range
                // weighs 10 and half the range 2, so neighbours across an edge count little.
                const float w = MP_Spatial(dx, dy) * MP_temp_table[clampIdx(std::abs(L0 - L1))];
                addSample<O>(S, w, L0, L1, src + 3 * j);
            });
            if (!(S.w > 0.0f)) {
                /* No sample in the window (radius raised to 1 with a coarse
                 * step at the picture's first row or column): the pixel stays. */
                if (Full)
                    storeTrunc(out, c0);
                else
                    out[0] = clampStore(c0.x), out[1] = clampStore(c0.y), out[2] = clampStore(c0.z);
                continue;
            }
            // Done after the window walk, which needs only luminances and source colours. The rule
            // then works on the compressed colour.
            const MP_float3 c0b = MP_calcTMtonecompressionfromtable(c0, lum0, v.licomp);
            MP_float3 ce = rule<O>(S, c0b, lum0, L0, v.s, Full);
            const float lumdist = (1.0f / S.w) * kInv65535 * S.ad;
            ce = finishEffect(p, c0b, ce, lum0, lumdist, v.s);
            // The masking curve is read at the centre luminance and mixes the effect with the
            // source pixel c0, so a mask of 0 also removes the light compression.
            const float m = MP_temp3_table[L0 & 0xFFFF];
            ce = f3(c0.x * (1.0f - m) + ce.x * m, c0.y * (1.0f - m) + ce.y * m, c0.z * (1.0f - m) + ce.z * m);
            if (Full) {
                // Layer method first, then geometry, so the selection fades the finished layer
                // result towards the source.
                ce = MP_calcLayerMethodOpacity(v.layer, c0, ce, v.opacity);
                if (g < 1.0f)
                    ce = MP_calcGeometryMethodBlend(c0, ce, g);
                storeTrunc(out, ce);
            } else {
                out[0] = clampStore(ce.x);
                out[1] = clampStore(ce.y);
                out[2] = clampStore(ce.z);
            }
        }
        // Set after the last pixel of the row, so the entry can tell complete rows from those that
        // were not reached.
        if (v.rowDone)
            v.rowDone[y] = 1;
    }
}

/* Size-one task: the fixed 3 x 3 neighbourhood, rows clamped, columns clamped
 * or (panorama) wrapped. */
template <Op O>
void size1Rows(TaskFuncParams tp)
{
    const TMVars &v = *static_cast<const TMVars *>(tp.vars);
    MP_Params *p = tp.params;
    const unsigned short *lum = v.lum;
    const uint16_t *src = v.src;
    // The iteration pass uses fixed distance weights instead of the window table.
    const bool iter = O == Op::FattalIter;
    const float wCentre = iter ? 999.99994f : MP_Spatial(0, 0) * MP_temp_table[0];
    const float wSide = iter ? 0.999985f : MP_Spatial(-1, 0);
    const float wCorner = iter ? 0.999969f : MP_Spatial(-1, -1);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        // At the border the clamped row repeats, so edge pixels count twice and the neighbourhood
        // still has nine samples.
        const int rows[3] = {std::max(0, y - 1), y, std::min(v.H - 1, y + 1)};
        for (int x = 0; x < v.W; ++x) {
            int cols[3];
            if (v.panorama) {
                // The added width keeps the left neighbour of column 0 non-negative: it becomes W
                // - 1. With a single column both neighbours are that column.
                cols[0] = (x - 1 + v.W) % v.W;
                cols[2] = (x + 1) % v.W;
            } else {
                cols[0] = std::max(0, x - 1);
                cols[2] = std::min(v.W - 1, x + 1);
            }
            cols[1] = x;
            const size_t i = (size_t)y * v.W + x;
            const MP_float3 c0 = loadPixel(src + 3 * i);
            const int L0 = lum[i];
            const float lum0 = (float)L0 * kInv65535;
            Sums S;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) {
                    const size_t j = (size_t)rows[a] * v.W + cols[b];
                    const int L1 = lum[j];
                    float w;
                    // The centre weight is complete as it stands: the ordinary form already
                    // includes table entry 0, and the iteration pass uses its constant directly.
                    // The others get their luminance factor here.
                    if (a == 1 && b == 1)
                        w = wCentre;
                    else
                        w = ((a == 1 || b == 1) ? wSide : wCorner) * MP_temp_table[clampIdx(std::abs(L0 - L1))];
                    addSample<O>(S, w, L0, L1, src + 3 * j);
                }
            const MP_float3 c0b = MP_calcTMtonecompressionfromtable(c0, lum0, v.licomp);
            MP_float3 ce = rule<O>(S, c0b, lum0, L0, v.s, false);
            const float lumdist = (1.0f / S.w) * kInv65535 * S.ad;
            ce = finishEffect(p, c0b, ce, lum0, lumdist, v.s);
            // The mask is scaled to 0..65535 so that the mix yields 16-bit values directly. L0
            // comes from the luminance picture and thus needs no limiting as an index.
            const float m = 65535.0f * MP_temp3_table[L0];
            uint16_t *out = v.dst + 3 * i;
            out[0] = clampStore16((65535.0f - m) * c0.x + m * ce.x);
            out[1] = clampStore16((65535.0f - m) * c0.y + m * ce.y);
            out[2] = clampStore16((65535.0f - m) * c0.z + m * ce.z);
        }
        if (v.rowDone)
            v.rowDone[y] = 1;
    }
}

/* ---- frame passes ---------------------------------------------------------- */

void lumRows(TaskFuncParams tp)
{
    const TMVars &v = *static_cast<const TMVars *>(tp.vars);
    const MP_Params *p = tp.params;
    // Weights in 14-bit fixed point, undone by the shift below: 0.3 becomes 4915. The adaptive map
    // uses a shift of 15 instead.
    const int wr = (int)(p->lumr * 16384.0f), wg = (int)(p->lumg * 16384.0f), wb = (int)(p->lumb * 16384.0f);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0 && v.colmap;
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const uint16_t *px = v.src + 3 * i;
            long long L;
            if (adaptive) {
                const short *m = v.colmap + 3 * i;
                L = ((long long)m[0] * px[0] + (long long)m[1] * px[1] + (long long)m[2] * px[2]) >> 15;
            } else {
                L = ((long long)wr * px[0] + (long long)wg * px[1] + (long long)wb * px[2]) >> 14;
            }
            // The one place where the luminance picture is written. It has to be complete before a
            // window task starts, since windows read rows belonging to other bands.
            const_cast<unsigned short *>(v.lum)[i] = (unsigned short)(L < 0 ? 0 : (L > 65535 ? 65535 : L));
        }
    }
}

/* Curve pass parts. */
void curveBase(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float x = (float)i * kInv65535;
        // MP_EPSILON keeps entry 0, used for equal luminances, finite.
        MP_temp_table[i] = 1.0f / (x + MP_EPSILON);
        MP_temp2_table[i] = sqrtf(x);
    }
}

void curveMask(TaskFuncParams tp)
{
    const float *c = tp.params->p[5];
    if (tp.y_start < tp.y_end)
        MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp3_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                            c[7], c[9], c[11]);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        float m = MP_temp3_table[i];
        // Also turns a NaN from the spline into 0, which means no effect at that luminance.
        MP_temp3_table[i] = m > 0.0f ? (m < 1.0f ? m : 1.0f) : 0.0f;
    }
}

template <Op O>
void curveTask(TaskFuncParams tp)
{
    const TMVars &v = *static_cast<const TMVars *>(tp.vars);
    if constexpr (O == Op::MeanDiff) {
        /* two stages, posted by the entry */
        return;
    }
    curveBase(tp);
    curveMask(tp);
    if constexpr (O == Op::LumMeanGrad) {
        // The exponent falls from about 1 to 0.5 as the strength grows, which lifts small
        // gradients: s 0.5 gives an exponent of 0.75.
        const float e = 1.0f - 0.5f * v.s;
        for (int i = tp.y_start; i < tp.y_end; ++i)
            MP_temp4_table[i] = powf((float)i * kInv65535, e);
    } else if constexpr (O == Op::MeanLog) {
        const float vv = 0.999f * v.s;
        // The numerator is the table value at luminance vv, so the gain is 1 there and the other
        // entries are relative to that level.
        const float lev = vv * 65535.0f;
        const int top_i = lev > 0.0f ? ((int)std::min(lev, 2.0e9f) & 0xFFFF) : 0;
        const float top = powf(MP_log2_table[top_i], vv);
        for (int i = tp.y_start; i < tp.y_end; ++i)
            MP_temp4_table[i] = top / powf(MP_log2_table[i], vv);
    } else if constexpr (O == Op::FattalIter) {
        const float s = v.s;
        for (int i = tp.y_start; i < tp.y_end; ++i) {
            const float r = 1.0f / ((float)i * kInv65535 + MP_EPSILON);
            MP_temp4_table[65536 + i] = r;
            MP_temp4_table[65536 - i] = r;
            // Entry 0 would divide by zero, so it gets the plain part of the mix.
            if (i == 0) {
                MP_temp5_table[0] = 1.0f - s;
            } else {
                const float x = (float)i * kInv65535;
                // Gain for a local mean x: exactly 1 at x = s, above 1 for darker means and below
                // 1 for brighter ones.
                MP_temp5_table[i] = s * s / x * powf(x / s, 0.0625f) + (1.0f - s);
            }
        }
    }
}

// Same formula as the first table of curveBase, without the square roots, which the mean-colour
// operator does not read.
void meandiffReciprocal(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = 1.0f / ((float)i * kInv65535 + MP_EPSILON);
}

/* ---- the entry ----------------------------------------------------------------- */

struct Geometry {
    int k0, c, k;
    float sigma;
};

Geometry deriveWindow(const MP_Params *p, bool gauss)
{
    Geometry g;
    /* Radii come from preset and project files: the tables hold 500. */
    const float r = (float)MP_MAX_TM_KERNELSIZE * p->p[0][0] * p->previewscalingfactor * p->unit_kernel_multiplier;
    g.k0 = MP_ParamInt(r, 0, MP_MAX_TM_KERNELSIZE);
    g.c = MP_calcLoopstep(p->loopstep, g.k0, p);
    // The radius is cut to a multiple of the step, so 50 with step 4 becomes 48. It is then raised
    // to at least 1, because the line for sigma divides by its square.
    g.k = g.k0 - g.k0 % g.c;
    if (g.k < 1)
        g.k = 1;
    // The scale differs by operator group: radius 10 gives about 327.7 for the Gaussian operators
    // and 0.01 for the others.
    g.sigma = gauss ? 65535.0f / ((float)g.k * (2.0f * (float)g.k)) : 1.0f / (float)(g.k * g.k);
    return g;
}

/* Half-widths of the window rows, limited to 0..500, and the widest one. */
int prepareHalfWidths(TMVars &v, const MP_Params *p)
{
    // Starts at the radius and grows with rows inside it; rows beyond are converted as well but do
    // not count. The result sizes both the wrap table and the weight table.
    int M = v.k;
    for (int dy = -MP_MAX_KERNEL_HEIGHT; dy <= MP_MAX_KERNEL_HEIGHT; ++dy) {
        int w = p->lx[dy + MP_MAX_KERNEL_HEIGHT];
        w = std::max(0, std::min(MP_MAX_KERNEL_HEIGHT, w));
        v.hw[dy + MP_MAX_KERNEL_HEIGHT] = (short)w;
        if (dy >= -v.k && dy <= v.k)
            M = std::max(M, w);
    }
    return M;
}

void weightTable(int k, int C, float sigma)
{
    TaskFuncParams tp = {};
    tp.aux1 = k;
    tp.aux2 = C;
    // The bands read sigma through this address. It is one variable for all calls, so two calls
    // must not build the table at the same time.
    static float st_sigma;
    st_sigma = sigma;
    tp.auxbuf1 = &st_sigma;
    MP_RunWindowBands(
        [](TaskFuncParams t) {
            MP_FillWindowRows(t.y_start, t.y_end, t.aux1, t.aux2, *static_cast<const float *>(t.auxbuf1));
        },
        tp, k);
}

struct Buffers {
    unsigned short *lum = nullptr;
    short *colmap = nullptr;
    uint16_t *result = nullptr;
    // Set only for malloc'ed memory. Buffers from MP_UpdateBuffer or lent by the caller keep
    // false, and release() then merely forgets the pointer.
    bool ownLum = false, ownColmap = false;
    void release()
    {
        if (ownLum)
            std::free(lum);
        if (ownColmap)
            std::free(colmap);
        lum = nullptr;
        colmap = nullptr;
    }
};

// Common entry: derive window and strength, get the buffers, build luminance and tables, then run
// one of three task variants. The tables are globals read by the tasks, so they must be complete
// before the blocks are posted.
template <Op O>
int runOperator(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *p,
                unsigned short *lentLum, short *lentColmap)
{
    MP_LibGuard guard;
    if (!src || !dst || !p || W < 1 || H < 1)
        return MP_ERR_ARGUMENT;
    const size_t n = (size_t)W * (size_t)H;

    TMVars v{};
    const Geometry win = deriveWindow(p, gaussian(O));
    const float p1 = p->p[1][0];
    float s;
    // For a slider in 0..1 the offset keeps s above zero, which the Fattal rules need because they
    // divide by it.
    if constexpr (O == Op::FattalIter)
        s = 0.999f * p1 + 0.001f;
    else if constexpr (O == Op::MeanDiff)
        s = 0.01f + 0.99f * p1;
    else
        s = p1 + 0.001f;
    MP_calcPrepareGeometry(W, H, MP_TM_ROW_GEO, p);

    /* Buffers first: on a failure nothing is touched. */
    Buffers buf;
    if constexpr (O == Op::FattalIter) {
        // The iteration pass works in the caller's pictures: W * H luminances, which lumRows
        // overwrites, and three map values per pixel, rewritten in the adaptive mode.
        if (!lentLum || !lentColmap)
            return MP_ERR_ARGUMENT;
        buf.lum = lentLum;
        buf.colmap = lentColmap;
    } else if constexpr (O == Op::Fattal) {
        buf.lum = static_cast<unsigned short *>(std::malloc(n * sizeof(unsigned short)));
        buf.ownLum = true;
        buf.colmap = static_cast<short *>(MP_UpdateBuffer(n * 3 * sizeof(short)));
    } else if constexpr (O == Op::MeanDiff) {
        buf.result = static_cast<uint16_t *>(MP_UpdateBuffer(n * 3 * sizeof(uint16_t)));
        buf.lum = static_cast<unsigned short *>(std::malloc(n * sizeof(unsigned short)));
        buf.ownLum = true;
        buf.colmap = static_cast<short *>(std::malloc(n * 3 * sizeof(short)));
        buf.ownColmap = true;
    } else {
        buf.lum = static_cast<unsigned short *>(MP_UpdateBuffer(n * sizeof(unsigned short)));
        buf.colmap = static_cast<short *>(std::malloc(n * 3 * sizeof(short)));
        buf.ownColmap = true;
    }
    const bool needResult = resultBuffer(O);
    std::vector<unsigned char> rowDone;
    int *wrap = nullptr;
    v.k = win.k;
    v.c = win.c;
    const int M = prepareHalfWidths(v, p);
    const bool panorama = MP_UI_GetPanoramaMode() > 0;
    bool ok = buf.lum && buf.colmap && (!needResult || buf.result);
    // The table depends on M, so the half-widths have to be prepared first.
    if (ok && panorama) {
        wrap = MP_MakeWrapTable(W, M);
        ok = wrap != nullptr;
    }
    if (ok && needResult) {
        // The vector may throw when memory runs out; that is turned into the same error return as
        // a failed malloc.
        try {
            rowDone.assign((size_t)H, 0);
        } catch (...) {
            ok = false;
        }
    }
    if (!ok) {
        std::free(wrap);
        buf.release();
        return MP_ERR_MEMORY;
    }

    v.W = W;
    v.H = H;
    v.sigma = win.sigma;
    v.s = s;
    v.licomp = p->p[2][0];
    v.layer = MP_ParamInt(p->p[MP_TM_ROW_LAYER][0], -(1 << 30), 1 << 30);
    v.opacity = MP_LayerOpacityFraction(p->p[MP_TM_ROW_LAYER][1]);
    v.src = src;
    // The mean-colour operator reads source colours of neighbouring pixels. When src and dst are
    // the same picture, writing directly would feed finished pixels into later windows; the other
    // operators take neighbours from the luminance picture.
    v.dst = needResult ? buf.result : dst;
    v.lum = buf.lum;
    v.colmap = buf.colmap;
    v.panorama = panorama;
    v.wrap = wrap;
    v.M = M;
    v.rowDone = needResult ? rowDone.data() : nullptr;

    // Outside this mode the map stays unfilled, and lumRows and colourLum test the mode before
    // they read it.
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        MP_PresetColmap(buf.colmap, (size_t)W * H, p);
        const int rc = MP_calcTMcalcColmap(src, buf.colmap, W, H, srcBpp, dstBpp, p->p[0][0]);
        if (rc != MP_OK) {
            std::free(wrap);
            buf.release();
            return rc;
        }
    }

    TaskFuncParams tp = MP_TaskOf(p, &v);
    MP_RunRowBands(lumRows, tp, H);
    // M is passed along with the radius because a window row may be wider than k.
    weightTable(win.k, M, win.sigma);

    if constexpr (O == Op::MeanDiff) {
        // curveTask returns at once for this operator, so its two tables are built here.
        MP_RunTableBands(meandiffReciprocal, tp, 65536);
        MP_RunTableBands(curveMask, tp, 65536);
    } else {
        MP_RunTableBands(curveTask<O>, tp, 65536);
    }
    MP_Pre_calcPixelLItable(v.licomp);
    if (O != Op::FattalIter || p->tmedgeprotectmul >= 0.001f)
        MP_Pre_calcPixelEPtable(p->tmedgeprotectexp, p->tmedgeprotectmul);

    MP_TaskFunc task;
    // The full variant comes first even at radius 1, because size1Rows applies neither layer
    // method nor geometry.
    if (MP_UseFullTask(p, MP_TM_ROW_LAYER))
        task = windowRows<O, true>;
    else if (win.k == 1)
        task = size1Rows<O>;
    else
        task = windowRows<O, false>;
    MP_RunBlocks(task, tp, H, O == Op::FattalIter ? 0 : 1);

    if (needResult) {
        /* Only rows a task finished carry a result of this call; rows of
         * bands a cancel dropped keep the destination's old content. */
        for (int y = 0; y < H; ++y)
            if (rowDone[(size_t)y])
                std::memmove(dst + (size_t)y * W * 3, buf.result + (size_t)y * W * 3, (size_t)W * 6);
    }
    // Freed only after the blocks have run, since the window walk reads it through v.
    std::free(wrap);
    v.wrap = nullptr;
    v.rowDone = nullptr;
    buf.release();
    return 0;
}

} // namespace

extern "C" {

MP_float3 MP_calcTMtonecompressionfromtable(MP_float3 c, float lum0, float licomp)
{
    // The effect starts at luminance 1 - v and reaches full strength at 1. With licomp 0.5, v is
    // 0.505 and the start 0.495, so luminance 0.8 takes about 60 % of the table value. The 0.01
    // keeps the division defined at licomp 0.
    const float v = 0.99f * licomp + 0.01f;
    float a = lum0 - (1.0f - v);
    if (a > 0.0f) {
        a = a / v;
        c.x = (1.0f - a) * c.x + a * MP_litemp_table[idx16(c.x)];
        c.y = (1.0f - a) * c.y + a * MP_litemp_table[idx16(c.y)];
        c.z = (1.0f - a) * c.z + a * MP_litemp_table[idx16(c.z)];
    }
    return c;
}

void MP_calcTMtonecompressionfromtable_Pointer(const float *src, float *dst, float lum0, float licomp)
{
    // All inputs are read before the first write, so src and dst may be the same array.
    const MP_float3 r = MP_calcTMtonecompressionfromtable(f3(src[0], src[1], src[2]), lum0, licomp);
    dst[0] = r.x;
    dst[1] = r.y;
    dst[2] = r.z;
}

MP_float3 MP_calcTMdampdark(MP_float3 base, MP_float3 effect, float lumr, float lumg, float lumb, float damping,
                            float lum0)
{
    float A = effect.x * lumr + effect.y * lumg + effect.z * lumb;
    A = A > 0.0f ? (A < 1.0f ? A : 1.0f) : 0.0f;
    // Bright results keep less of the effect: with damping 0.7 a white effect colour keeps 30 %.
    const float b = 1.0f - damping * A;
    const float t = (0.5f - lum0) * 2.0f;
    const float t2 = t * t;
    // Sixth power of the distance from mid-grey: 0 at luminance 0.5, 1/64 at 0.75 and 1 at black
    // and white, where the base colour alone remains.
    const float e = t2 * t2 * t2;
    // kb and ke add up to 1, so the result is a true mix of base and effect.
    const float kb = (1.0f - b) * (1.0f - e) + e;
    const float ke = b * (1.0f - e);
    return f3(base.x * kb + effect.x * ke, base.y * kb + effect.y * ke, base.z * kb + effect.z * ke);
}

void MP_calcTMdampdark_Pointer(const float *base, float *effect, const float *lumw, float damping, float lum0)
{
    const MP_float3 r = MP_calcTMdampdark(f3(base[0], base[1], base[2]), f3(effect[0], effect[1], effect[2]), lumw[0],
                                          lumw[1], lumw[2], damping, lum0);
    effect[0] = r.x;
    effect[1] = r.y;
    effect[2] = r.z;
}

MP_float3 MP_calcTMedgeprotect_table(MP_float3 base, MP_float3 effect, float measure, float strength)
{
    // The table value is the share of the effect: 0 returns the base colour and 1 the full effect.
    const float e = MP_eptemp_table[idx16(measure * strength)];
    return f3((1.0f - e) * base.x + e * effect.x, (1.0f - e) * base.y + e * effect.y,
              (1.0f - e) * base.z + e * effect.z);
}

#define MP_TM_ENTRY(NAME, OP)                                                                                          \
    int MP_calcPixel##NAME(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,                 \
                           MP_Params *params)                                                                          \
    {                                                                                                                  \
        return runOperator<Op::OP>(sizex, sizey, src, dst, srcBpp, dstBpp, params, nullptr, nullptr);                  \
    }

// These entries pass no lent pictures, so runOperator obtains its own.
MP_TM_ENTRY(TMlummeangrad, LumMeanGrad)
MP_TM_ENTRY(TMsigmoid, Sigmoid)
MP_TM_ENTRY(TMconstgradlum, ConstGradLum)
MP_TM_ENTRY(TMgradlum, GradLum)
MP_TM_ENTRY(TMintense, Intense)
MP_TM_ENTRY(TMmeanexp, MeanExp)
MP_TM_ENTRY(TMmeanlin, MeanLin)
MP_TM_ENTRY(TMmeanlog, MeanLog)
MP_TM_ENTRY(TMfattal, Fattal)
MP_TM_ENTRY(TMmeandiff, MeanDiff)
#undef MP_TM_ENTRY

int MP_ITER_calcPixelTMfattal(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                              MP_Params *params, unsigned short *lumpic, short *colmap)
{
    return runOperator<Op::FattalIter>(sizex, sizey, src, dst, srcBpp, dstBpp, params, lumpic, colmap);
}

} // extern "C"
