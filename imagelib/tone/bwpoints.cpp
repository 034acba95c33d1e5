/*
 * Black and white points: the per-channel stretch between a black and a
 * white level (given by the caller, by two sliders, or found from a histogram
 * of all channel values) and the percentile kernel, which maps the luminance
 * through a three-segment gain curve between three percentiles.
 *
 * The stretch is a lookup per channel in a table of 65536 entries in the
 * scratch buffer. A black level at or above the white level (a picture of one
 * grey) leaves the picture unchanged.
 */
#include "MP_calc.h"
#include "dispatch/mp_frame_avx2.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace mptone;

namespace {

// The band split in MP_calcPixelWeighedBW multiplies by 0.125, which is one over this count, so
// the two must change together.
constexpr int kHistTasks = 8;

// Each kernel fills only the fields its tasks read and leaves the rest zero. Tasks reach the
// struct through a pointer, so it must outlive every run that uses it.
struct BwVars : MP_PictureVars {
    uint16_t *table;
    float lummin, lummax;
    Blend blend;
    /* weighted kernel */
    const uint16_t *stretched;
    int *hist; /* kHistTasks partial histograms of 65536 counts */
    /* percentile kernel */
    float lo, mid, hi;
    float lumr, lumg, lumb;
};


// The band limits are table indices here, not picture rows. With levels 0.2 and 0.7, inv is 2, so
// an entry at 0.45 gets d = 0.5 and is stored as 32767.
void MP_TaskPre1_calcPixelbwpoint(TaskFuncParams tp)
{
    const BwVars &V = MP_VarsOf<BwVars>(tp);
    const BwVars &v = V;
    const float span = v.lummax - v.lummin;
    // Written as a negated comparison so that a NaN span also lands here. The identity table is
    // what leaves a picture unchanged when both levels are equal.
    if (!(span > 0.0f) || !std::isfinite(span) || !std::isfinite(v.lummin)) {
        for (int i = tp.y_start; i < tp.y_end; ++i)
            v.table[i] = (uint16_t)i;
        return;
    }
    const float inv = 1.0f / span;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float d = ((float)i * kInv - v.lummin) * inv;
        // The limits are tested before the cast because converting a float outside the integer
        // range is undefined.
        v.table[i] = d < 0.0f ? 0 : (d > 1.0f ? 65535 : (uint16_t)(int)(d * 65535.0f));
    }
}

void MP_Task_calcPixelbwpoint(TaskFuncParams tp)
{
    const BwVars &V = MP_VarsOf<BwVars>(tp);
    const BwVars &v = V;
    // Offsets count samples, three per pixel, and are widened to size_t before multiplying so that
    // large pictures do not overflow int.
    const size_t a = (size_t)tp.y_start * v.W * 3, e = (size_t)tp.y_end * v.W * 3;
    for (size_t i = a; i < e; ++i)
        v.dst[i] = v.table[v.src[i]];
}

void MP_Task_calcPixelmanualbwpoint(TaskFuncParams tp)
{
    const BwVars &V = MP_VarsOf<BwVars>(tp);
    const BwVars &v = V;
    // The colour handed to the lambda is ignored: the table is indexed by the 16-bit sample, so
    // the source is read again as integers.
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, [&v](int x, int y, MP_float3) {
        const uint16_t *s = v.src + ((size_t)y * v.W + x) * 3;
        return MP_float3{(float)v.table[s[0]] * kInv, (float)v.table[s[1]] * kInv, (float)v.table[s[2]] * kInv};
    });
}

/* Fills the stretch table for V.lummin / V.lummax in table bands. */
void buildStretch(BwVars &V, uint16_t *table, MP_Params *params)
{
    // V.lummin and V.lummax must already be set, and the row tasks may start only after this has
    // filled the table.
    V.table = table;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelbwpoint, TaskParams);
}

void setup(BwVars &V, int sizex, int sizey, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    MP_SetPicture(V, sizex, sizey, src, dst);
}

/* The stretch with layer blend and geometry (manual and automatic kernels). */
int stretchKernel(BwVars &V, int sizex, int sizey, uint16_t *src, uint16_t *dst, MP_Params *params, int blendRow,
                  int geoRow, bool fromSliders)
{
    // Requested first, so that a failure returns before the caller's parameters are changed.
    uint16_t *table = (uint16_t *)MP_UpdateBuffer(MP_TABLE_ENTRIES * sizeof(uint16_t));
    if (!table)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, geoRow, params);
    // For sliders from 0 to 1 the black level stays within 0 to 0.499 and the white level within
    // 0.501 to 1, so they cannot cross. Even the extremes 1 and 0 leave a span of 0.002. The
    // levels stay in the caller's block afterwards.
    if (fromSliders) {
        params->lummin = 0.499f * params->p[0][0];
        params->lummax = 0.499f * params->p[1][0] + 0.501f;
    }
    setup(V, sizex, sizey, src, dst, params);
    V.lummin = params->lummin;
    V.lummax = params->lummax;
    V.blend = readBlend(params, blendRow);
    buildStretch(V, table, params);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(useFull(params, V.blend) ? MP_Task_calcPixelmanualbwpoint : MP_Task_calcPixelbwpoint, TaskParams,
                   sizey);
    return 0;
}

/* ---- weighted black and white point ---- */

void MP_Taskpre_calcPixelWeighedBW(TaskFuncParams tp)
{
    const BwVars &V = MP_VarsOf<BwVars>(tp);
    const BwVars &v = V;
    // aux1 selects this task's own block of counts, so the tasks can count in parallel without
    // locking.
    int *h = v.hist + (size_t)tp.aux1 * MP_TABLE_ENTRIES;
    // The block comes from malloc uncleared. Clearing it here also covers a task whose band has no
    // rows.
    std::memset(h, 0, MP_TABLE_ENTRIES * sizeof(int));
    const size_t a = (size_t)tp.y_start * v.W * 3, e = (size_t)tp.y_end * v.W * 3;
    for (size_t i = a; i < e; ++i)
        ++h[v.src[i]];
}

void MP_Task_calcPixelWeighedBW(TaskFuncParams tp)
{
    const BwVars &V = MP_VarsOf<BwVars>(tp);
    const BwVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity,
                    [&v](int x, int y, MP_float3) { return mp_pixel01(v.stretched + ((size_t)y * v.W + x) * 3); });
}

// Mix for plain opacity in 14-bit fixed point. Source 1000, stretched 3000 and opacity 0.25 give k
// = 4096 and a result of 1500. The largest sum, 65535 * 16384, fits in 32 bits, and k = 16384
// returns the stretched value exactly.
void MP_TaskOpacity_calcPixelWeighedBW(TaskFuncParams tp)
{
    const BwVars &V = MP_VarsOf<BwVars>(tp);
    const BwVars &v = V;
    const int k = MP_ParamInt(16384.0f * v.blend.opacity, 0, 16384);
    const size_t a = (size_t)tp.y_start * v.W * 3, e = (size_t)tp.y_end * v.W * 3;
    for (size_t i = a; i < e; ++i)
        v.dst[i] =
            (uint16_t)(((unsigned)v.src[i] * (unsigned)(16384 - k) + (unsigned)v.stretched[i] * (unsigned)k) >> 14);
}

/* ---- percentile black and white point ---- */

inline float percentGain(const BwVars &v, float L)
{
    // T is the target luminance, and the return value is the factor that brings L to it. With
    // levels 0.1, 0.5 and 0.9, L = 0.3 gives H of about 0.499, T of about 0.124 and a gain of
    // about 0.41.
    float T;
    if (L >= v.hi) {
        // H is 1 at the high level, where T peaks at 1, and T bends slightly down beyond it: with
        // hi = 0.8, L = 1 gives H = 1.2 and T = 0.98.
        const float H = L - v.hi + 1.0f;
        T = (1.0f - (1.0f - H) * (1.0f - H)) * 0.5f + 0.5f;
    } else if (L >= v.mid) {
        // T rises from 0.5 at the middle level to nearly 1 at the high one. The levels arrive in
        // ascending order, so the added 0.001 keeps the divisor positive even where two of them
        // coincide.
        const float H = (L - v.mid) * (1.0f / (v.hi - v.mid + 0.001f));
        T = (1.0f - (1.0f - H) * (1.0f - H)) * 0.5f + 0.5f;
    } else if (L >= v.lo) {
        // A parabola from 0 at the low level to nearly 0.5 at the middle one, where the arm above
        // takes over.
        const float H = (L - v.lo) * (1.0f / (v.mid - v.lo + 0.001f));
        T = 0.5f * H * H;
    } else {
        return 0.0f;
    }
    // The small addend keeps the division finite for a black pixel when the low level is 0.
    return T / (L + 0.001f);
}

inline MP_float3 percentPixel(const BwVars &v, MP_float3 c)
{
    // One gain for all three channels keeps their ratios. Nothing is clamped here, so a channel
    // well above the luminance can come out greater than 1.
    const float k = percentGain(v, v.lumr * c.x + v.lumg * c.y + v.lumb * c.z);
    return MP_float3{c.x * k, c.y * k, c.z * k};
}

#if MP_HAVE_AVX2_BUILD
/* percentPixel for eight pixels: each lane computes the arm percentGain
 * takes for it, with the same operations in the same order. */
struct PercentPixels {
    const BwVars &v;

    MP_float3 pixel(MP_float3 c) const { return percentPixel(v, c); }

    MP_TARGET_AVX2 MP_ALWAYS_INLINE MP_float3x8 pixel8(const MP_float3x8 &c) const
    {
        const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f);
        const __m256 L = _mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(v.lumr), c.x), _mm256_mul_ps(_mm256_set1_ps(v.lumg), c.y)),
            _mm256_mul_ps(_mm256_set1_ps(v.lumb), c.z));
        // Ordered comparisons are false for NaN, as the scalar >= is, so a NaN luminance fails all
        // three tests and gets gain 0 in both forms.
        const __m256 geHi = _mm256_cmp_ps(L, _mm256_set1_ps(v.hi), _CMP_GE_OQ);
        const __m256 geMid = _mm256_cmp_ps(L, _mm256_set1_ps(v.mid), _CMP_GE_OQ);
        const __m256 geLo = _mm256_cmp_ps(L, _mm256_set1_ps(v.lo), _CMP_GE_OQ);
        const __m256 Hhi = _mm256_add_ps(_mm256_sub_ps(L, _mm256_set1_ps(v.hi)), one);
        // The reciprocal is taken in scalar code and then multiplied, as in percentGain. A vector
        // division by the difference could round differently.
        const __m256 Hmid =
            _mm256_mul_ps(_mm256_sub_ps(L, _mm256_set1_ps(v.mid)), _mm256_set1_ps(1.0f / (v.hi - v.mid + 0.001f)));
        const __m256 Hlo =
            _mm256_mul_ps(_mm256_sub_ps(L, _mm256_set1_ps(v.lo)), _mm256_set1_ps(1.0f / (v.mid - v.lo + 0.001f)));
        /* The two upper arms share their formula in H. */
        const __m256 Hup = _mm256_blendv_ps(Hmid, Hhi, geHi);
        const __m256 up1 = _mm256_sub_ps(one, Hup);
        const __m256 Tup = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(up1, up1)), half), half);
        const __m256 Tlo = _mm256_mul_ps(_mm256_mul_ps(half, Hlo), Hlo);
        // The upper formula applies wherever either upper test holds, which mirrors the scalar
        // order of testing the high level first.
        const __m256 T = _mm256_blendv_ps(Tlo, Tup, _mm256_or_ps(geHi, geMid));
        const __m256 any = _mm256_or_ps(_mm256_or_ps(geHi, geMid), geLo);
        // Lanes below the low level have a meaningless Tlo. The mask turns their gain into 0,
        // matching the scalar early return.
        const __m256 k = _mm256_and_ps(_mm256_div_ps(T, _mm256_add_ps(L, _mm256_set1_ps(0.001f))), any);
        return MP_float3x8{_mm256_mul_ps(c.x, k), _mm256_mul_ps(c.y, k), _mm256_mul_ps(c.z, k)};
    }
};
#endif

// Used when no layer blend or geometry is needed, so neither blend type nor opacity is passed on.
// Both branches apply the same per-pixel function.
void MP_Task_calcPixelpercentbwpointReduced(TaskFuncParams tp)
{
    const BwVars &V = MP_VarsOf<BwVars>(tp);
    const BwVars &v = V;
#if MP_HAVE_AVX2_BUILD
    if (mp_use_avx2()) {
        MP_ReducedColourRowsAvx2(tp, v.src, v.dst, v.W, PercentPixels{v});
        return;
    }
#endif
    MP_ReducedColourRows(tp, v.src, v.dst, v.W, [&v](MP_float3 c) { return percentPixel(v, c); });
}

void MP_Task_calcPixelpercentbwpoint(TaskFuncParams tp)
{
    const BwVars &V = MP_VarsOf<BwVars>(tp);
    const BwVars &v = V;
#if MP_HAVE_AVX2_BUILD
    if (mp_use_avx2()) {
        MP_FullTaskRowsAvx2(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, PercentPixels{v});
        return;
    }
#endif
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity,
                    [&v](int, int, MP_float3 c) { return percentPixel(v, c); });
}

/* The first index whose running sum reaches t. */
int firstReaching(const int64_t *cum, int64_t t)
{
    // The binary search needs a non-decreasing array. Running sums 0, 0, 5, 9 with t = 6 give
    // index 3, and a threshold that is never reached gives 65536, which the caller must limit.
    return (int)(std::lower_bound(cum, cum + MP_TABLE_ENTRIES, t) - cum);
}

} // namespace

// Turns the three sliders into shares of the pixels and finds the level at which each share is
// reached. The shares span 0 to 0.33, 0.335 to 0.665 and 0.67 to 1. These ranges do not overlap,
// so lo <= md <= hi, which percentGain relies on. A shadow slider of 0.5 gives 0.0206, or a
// threshold of 20 in 1000 pixels.
void MP_tonePercentileLevels(const int64_t *cum, int64_t n, float shadow, float mid, float light, float *lo, float *md,
                             float *hi)
{
    // A non-finite slider counts as 0, because min and max alone would not reliably remove a NaN.
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::min(1.0f, std::max(0.0f, v)) : 0.0f; };
    shadow = clamp01(shadow);
    mid = clamp01(mid);
    light = clamp01(light);
    const float share[3] = {shadow * shadow * shadow * shadow * 0.33f, (1.0f - mid) * 0.33f + 0.335f,
                            0.33f * powf(light, 0.25f) + 0.67f};
    float *out[3] = {lo, md, hi};
    for (int k = 0; k < 3; ++k) {
        // In 64-bit integers the last threshold is the pixel count itself, which
        // the running sum reaches, also where a float count would lie above it.
        int64_t t = (int64_t)((double)std::min(1.0f, share[k]) * (double)n);
        if (t > n)
            t = n;
        // For an empty picture t is 0, which the first entry already reaches, so all three levels
        // become 0.
        int i = firstReaching(cum, t);
        if (i > 65535)
            i = 65535;
        *out[k] = (float)i * 0.0000152587890625f;
    }
}

// Black is the highest value whose cumulative share is still at most e, white the first whose
// share exceeds 1 - e/4. With e = 0.1 and 5, 85 and 10 samples at values 10, 20 and 30, black is
// 19 and white is 30, each divided by 65535.
void MP_toneWeighedLevels(const int64_t *hist, int64_t total, float e, float *black, float *white)
{
    // The scan stops at the second occupied value, since it only has to tell a single-valued
    // picture from the rest.
    int occupied = 0, single = 0;
    for (int v = 0; v < MP_TABLE_ENTRIES && occupied < 2; ++v)
        if (hist[v] > 0) {
            ++occupied;
            single = v;
        }
    if (occupied == 1) {
        // One value only: nothing to spread. Equal levels leave it unchanged.
        *black = *white = (float)single / 65535.0f;
        return;
    }
    // With no samples every share is 0, so black climbs to 1 and meets the white default of 1.
    // Equal levels then give the identity table.
    const double inv = total > 0 ? 1.0 / (double)total : 0.0;
    const double whiteShare = 1.0 - 0.25 * (double)e;
    float b = 0.0f, w = 1.0f;
    bool whiteFound = false;
    int64_t S = 0;
    for (int v = 0; v < MP_TABLE_ENTRIES; ++v) {
        S += hist[v];
        const double f = (double)S * inv;
        // Overwritten for as long as the test holds. The share never falls, so the last write is
        // the highest such value.
        if (f <= (double)e)
            b = (float)v / 65535.0f;
        if (!whiteFound && f > whiteShare) {
            w = (float)v / 65535.0f;
            whiteFound = true;
        }
    }
    *black = b;
    *white = w;
}

extern "C" int MP_calcPixelbwpoint(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    BwVars V{};
    // MP_calcPixelWeighedBW calls this kernel while holding its own guard, so the guard has to
    // allow nested entry from one thread.
    MP_LibGuard lock;
    uint16_t *table = (uint16_t *)MP_UpdateBuffer(MP_TABLE_ENTRIES * sizeof(uint16_t));
    if (!table)
        return MP_ERR_MEMORY;
    setup(V, sizex, sizey, src, dst, params);
    V.lummin = params->lummin;
    V.lummax = params->lummax;
    buildStretch(V, table, params);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(MP_Task_calcPixelbwpoint, TaskParams, sizey);
    return 0;
}

extern "C" int MP_calcPixelmanualbwpoint(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int,
                                         MP_Params *params)
{
    BwVars V{};
    MP_LibGuard lock;
    // Rows 0 and 1 hold the sliders here, which moves the layer blend to row 2 and the geometry to
    // row 3.
    return stretchKernel(V, sizex, sizey, src, dst, params, 2, 3, true);
}

extern "C" int MP_calcPixelautomaticbwpoint(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int,
                                            MP_Params *params)
{
    BwVars V{};
    MP_LibGuard lock;
    // Without sliders the blend and geometry rows start at 0, and the levels already in params are
    // used.
    return stretchKernel(V, sizex, sizey, src, dst, params, 0, 1, false);
}

extern "C" int MP_calcPixelWeighedBW(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                     MP_Params *params)
{
    BwVars V{};
    MP_LibGuard lock;
    const float s = slider(params, 0);
    // The slider is squared for finer control near 0. It gives e = 0.00005 at 0, 0.01005 at 0.2
    // and 0.25005 at 1, so the tolerated share is never zero.
    const float e = MP_clamp(s * s * 0.25f + 0.00005f, 0.0f, 1.0f);
    int *hist = (int *)malloc((size_t)kHistTasks * MP_TABLE_ENTRIES * sizeof(int));
    if (!hist)
        return MP_ERR_MEMORY;
    setup(V, sizex, sizey, src, dst, params);
    V.hist = hist;
    int start = 0;
    for (int k = 0; k < kHistTasks; ++k) {
        // Ten rows give band ends 1, 2, 3, 5, 6, 7, 8 and 10. The last band is forced to end at
        // sizey, so that rounding cannot drop rows.
        int end = (int)((float)(k + 1) * 0.125f * (float)sizey);
        if (end > sizey || k == kHistTasks - 1)
            end = sizey;
        // Keeps a band empty rather than reversed when sizey is negative.
        if (end < start)
            end = start;
        TaskFuncParams TaskParams = MP_TaskOf(params, &V);
        TaskParams.y_start = start;
        TaskParams.y_end = end;
        TaskParams.aux1 = k;
        C_AddTask(MP_Taskpre_calcPixelWeighedBW, TaskParams);
        start = end;
    }
    // The counts may be merged, and hist freed, only once every counting task has finished.
    C_WaitTasks();
    if (MP_UI_GetIsCalculatingCancelRequest()) {
        // The partial histograms were not all counted: keep the caller's levels.
        free(hist);
        return 0;
    }
    std::vector<int64_t> merged(MP_TABLE_ENTRIES, 0);
    for (int k = 0; k < kHistTasks; ++k) {
        const int *h = hist + (size_t)k * MP_TABLE_ENTRIES;
        for (int v = 0; v < MP_TABLE_ENTRIES; ++v)
            merged[v] += h[v];
    }
    // Every channel value was counted, so the total is three per pixel.
    const int64_t total = (int64_t)(sizex > 0 ? sizex : 0) * (int64_t)(sizey > 0 ? sizey : 0) * 3;
    float black, white;
    MP_toneWeighedLevels(merged.data(), total, e, &black, &white);
    C_AddMessage(category, progressstart + 0.5f * progressdelta);

    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_WeighedBW, params);
    // MP_calcPixelbwpoint takes its levels from params, so they must be stored before either call
    // below.
    params->lummin = black;
    params->lummax = white;
    const Blend blend = readBlend(params, MP_ROW_LAYER_WeighedBW);
    if (!useFull(params, blend)) {
        const int r = MP_calcPixelbwpoint(sizex, sizey, src, dst, srcBpp, dstBpp, params);
        C_AddMessage(category, progressstart + progressdelta);
        free(hist);
        return r;
    }
    const size_t bytes =
        (size_t)(sizex > 0 ? sizex : 0) * (size_t)(sizey > 0 ? sizey : 0) * (size_t)(dstBpp > 6 ? dstBpp : 6);
    // The extra 6 bytes keep the request above zero for an empty picture, so a null result means
    // failure.
    uint16_t *second = (uint16_t *)malloc(bytes + 6);
    if (!second) {
        C_AddMessage(category, progressstart + progressdelta);
        free(hist);
        return MP_ERR_MEMORY;
    }
    // The stretch goes to a separate buffer because the mix below needs both the untouched source
    // and the stretched picture.
    if (MP_calcPixelbwpoint(sizex, sizey, src, second, srcBpp, dstBpp, params) != 0) {
        free(second);
        free(hist);
        return MP_ERR_STEP;
    }
    setup(V, sizex, sizey, src, dst, params);
    V.stretched = second;
    V.blend = blend;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // Geometry or a blend type other than 0 needs the per-pixel route. Opacity alone is served by
    // the integer mix.
    MP_RunBlocks(params->geometry_needed > 0 || blend.type != 0 ? MP_Task_calcPixelWeighedBW
                                                                : MP_TaskOpacity_calcPixelWeighedBW,
                 TaskParams, sizey, 0);
    C_AddMessage(category, progressstart + progressdelta);
    free(second);
    free(hist);
    return 0;
}

extern "C" int MP_calcPixelpercentbwpoint(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int,
                                          MP_Params *params)
{
    BwVars V{};
    MP_LibGuard lock;
    // With weights of at most 16384 each, the weighted sum below fits in 32 unsigned bits even for
    // a white pixel.
    const unsigned wr = (unsigned)MP_ParamInt(params->lumr * 16383.0f, 0, 16384);
    const unsigned wg = (unsigned)MP_ParamInt(params->lumg * 16383.0f, 0, 16384);
    const unsigned wb = (unsigned)MP_ParamInt(params->lumb * 16383.0f, 0, 16384);
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_percentbwpoint, params);

    std::vector<int64_t> cum(MP_TABLE_ENTRIES, 0);
    const int64_t n = (int64_t)(sizex > 0 ? sizex : 0) * (int64_t)(sizey > 0 ? sizey : 0);
    for (int64_t i = 0; i < n; ++i) {
        const uint16_t *s = src + i * 3;
        const unsigned L = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
        // Weights that add up to more than one can push the sum past the last bin, so it is
        // limited.
        ++cum[L < 65535u ? L : 65535u];
    }
    // Turns the counts into running sums, whose last entry is the pixel count.
    // MP_tonePercentileLevels expects this form.
    for (int v = 1; v < MP_TABLE_ENTRIES; ++v)
        cum[v] += cum[v - 1];

    setup(V, sizex, sizey, src, dst, params);
    MP_tonePercentileLevels(cum.data(), n, params->p[0][0], params->p[1][0], params->p[2][0], &V.lo, &V.mid, &V.hi);
    // The gain uses the weights as floats, and a non-finite one would spread into every pixel.
    V.lumr = mp_finite_or(params->lumr, 0.0f);
    V.lumg = mp_finite_or(params->lumg, 0.0f);
    V.lumb = mp_finite_or(params->lumb, 0.0f);
    V.blend = readBlend(params, MP_ROW_LAYER_percentbwpoint);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(useFull(params, V.blend) ? MP_Task_calcPixelpercentbwpoint : MP_Task_calcPixelpercentbwpointReduced,
                   TaskParams, sizey);
    return 0;
}
