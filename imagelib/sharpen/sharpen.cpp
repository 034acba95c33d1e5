/*
 * Sharpen and sub-sharpen: stretch the luminance contrast of each pixel's
 * 3 x 3 neighbourhood and scale the pixel's RGB by the luminance ratio, so
 * hue and saturation stay as they are.
 *
 * The pixel tasks read the 16-bit luminance of the 3 x 3 neighbourhood and
 * their own source pixel, so source and destination may be the same buffer.
 * The luminance comes from a plane made before any pixel task runs, or, for
 * the plain sharpen, from rows each band makes as it goes: in place, the rows
 * just outside a band belong to its neighbours and may be written already,
 * so those two rows of every band are made first.
 */
#include "MP_calc.h"
#include "core/mp_splines.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "core/mp_simd.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#if MP_HAVE_AVX2_BUILD
#include <immintrin.h>
#endif

namespace {

constexpr int kSharpenGeometryRow = MP_ROW_GEO_Sharpen;
constexpr int kSharpenBlendRow = MP_ROW_LAYER_Sharpen;
constexpr int kSharpenCurveRow = MP_ROW_SPLINE_Sharpen;
constexpr int kSubSharpenGeometryRow = MP_ROW_GEO_SubSharpen;

struct SharpenVars {
    int W, H;
    float strength;
    uint16_t *src, *dst;
    uint16_t *plane; /* null when the plain rows make their own plane rows */
    int layerType;
    float layerOpacity;
    float neighbourWeight; /* sub-sharpen */
    int panorama;
    unsigned wr, wg, wb; /* 14-bit luminance weights */
    /* In place without a plane: the bands of the main pass (their first
     * rows, ascending) and bandValues(W) values of scratch for each. */
    const int *bandStart;
    int bands;
    uint16_t *bandScratch;
    int curve; /* CurveKind of the masking curve's table */
};


inline unsigned planeValue(const SharpenVars &V, const uint16_t *px) { return mp_lum14(px, V.wr, V.wg, V.wb); }


/* A finite strength; a non-finite one (a damaged preset) has no effect. */
float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

/* The luminance of pixel x of row r: from the plane, or from the source when
 * there is no plane. */
inline unsigned lumAt(const SharpenVars &V, int r, int x)
{
    const size_t i = (size_t)r * V.W + x;
    return V.plane != nullptr ? V.plane[i] : planeValue(V, V.src + 3 * i);
}

/* Calls f(x, c, m, M) for every pixel of row y: the centre luminance and the
 * extremes of the 3 x 3 neighbourhood. Rows outside the picture are not used
 * (clamping the row index gives the same extremes); columns outside are not
 * used either, except in panorama mode, where column -1 is column W-1 and
 * column W is column 0. */
template <class F>
inline void forEachNeighbourhood(const SharpenVars &V, int y, F &&f)
{
    const int W = V.W, H = V.H;
    const int r0 = y > 0 ? y - 1 : 0, r2 = y + 1 < H ? y + 1 : H - 1;
    auto colMin = [&](int x) {
        unsigned a = lumAt(V, r0, x), b = lumAt(V, y, x), c = lumAt(V, r2, x);
        unsigned m = a < b ? a : b;
        return m < c ? m : c;
    };
    auto colMax = [&](int x) {
        unsigned a = lumAt(V, r0, x), b = lumAt(V, y, x), c = lumAt(V, r2, x);
        unsigned m = a > b ? a : b;
        return m > c ? m : c;
    };
    unsigned cmn = colMin(0), cmx = colMax(0);
    unsigned pmn = cmn, pmx = cmx;
    if (V.panorama) {
        pmn = colMin(W - 1);
        pmx = colMax(W - 1);
    }
    for (int x = 0; x < W; ++x) {
        unsigned nmn = cmn, nmx = cmx;
        if (x + 1 < W) {
            nmn = colMin(x + 1);
            nmx = colMax(x + 1);
        } else if (V.panorama) {
            nmn = colMin(0);
            nmx = colMax(0);
        }
        unsigned m = pmn < cmn ? pmn : cmn;
        m = m < nmn ? m : nmn;
        unsigned M = pmx > cmx ? pmx : cmx;
        M = M > nmx ? M : nmx;
        f(x, lumAt(V, y, x), m, M);
        pmn = cmn;
        pmx = cmx;
        cmn = nmn;
        cmx = nmx;
    }
}

/* The sharpened and curve-mixed colour of one pixel, before the store. */
inline MP_float3 sharpenPixel(const SharpenVars &V, const uint16_t *px, unsigned c, unsigned m, unsigned M)
{
    const MP_float3 s0{(float)px[0] * kInv65535, (float)px[1] * kInv65535, (float)px[2] * kInv65535};
    MP_float3 sh = s0;
    if (M != m) {
        float q = (float)(M - m) * 0.00030518044f;
        if (q > 1.0f)
            q = 1.0f;
        const int lo = (int)(m >> 1);
        const int hi = (int)(M >> 1) + 32768;
        const float r = c == 0 ? 0.0f : (float)((int)c - lo) / (((float)c * kInv65535) * (float)(hi - lo));
        const float s = V.strength;
        const float g = (r * q + (1.0f - q)) * s + (1.0f - s);
        sh = MP_float3{s0.x * g, s0.y * g, s0.z * g};
    }
    const float T = MP_temp2_table[c];
    const float iT = 1.0f - T;
    return MP_float3{s0.x * iT + sh.x * T, s0.y * iT + sh.y * T, s0.z * iT + sh.z * T};
}

/* ------------------------------------------------------------------
 * Row loops of the plain sharpen (no layer blend, no selection), the hot
 * path of the kernel. Each exists as a baseline and an AVX2 build of one
 * body; the bodies avoid branches inside the loop so both builds vectorise,
 * and they compute exactly what sharpenPixel and forEachNeighbourhood do.
 * ------------------------------------------------------------------ */

MP_ALWAYS_INLINE void planeRowBody(const uint16_t *s, uint16_t *o, int W, unsigned wr, unsigned wg, unsigned wb)
{
    for (int x = 0; x < W; ++x) {
        const unsigned v = (wr * s[3 * x] + wg * s[3 * x + 1] + wb * s[3 * x + 2]) >> 14;
        o[x] = (uint16_t)(v < 65535u ? v : 65535u);
    }
}

/* The 3 x 3 extremes of every pixel of a row: column extremes over the three
 * rows first, then over the three columns (the borders as in
 * forEachNeighbourhood). cmn/cmx hold W values of scratch. */
MP_ALWAYS_INLINE void rowExtremesBody(const uint16_t *r0, const uint16_t *r1, const uint16_t *r2, int W, bool panorama,
                                      uint16_t *cmn, uint16_t *cmx, uint16_t *mn, uint16_t *mx)
{
    for (int x = 0; x < W; ++x) {
        const uint16_t a = r0[x], b = r1[x], c = r2[x];
        uint16_t m = a < b ? a : b;
        uint16_t M = a > b ? a : b;
        cmn[x] = m < c ? m : c;
        cmx[x] = M > c ? M : c;
    }
    auto edge = [&](int x) {
        const int p = x > 0 ? x - 1 : (panorama ? W - 1 : 0);
        const int n = x + 1 < W ? x + 1 : (panorama ? 0 : W - 1);
        uint16_t m = cmn[p] < cmn[x] ? cmn[p] : cmn[x];
        uint16_t M = cmx[p] > cmx[x] ? cmx[p] : cmx[x];
        mn[x] = m < cmn[n] ? m : cmn[n];
        mx[x] = M > cmx[n] ? M : cmx[n];
    };
    edge(0);
    for (int x = 1; x < W - 1; ++x) {
        uint16_t m = cmn[x - 1] < cmn[x] ? cmn[x - 1] : cmn[x];
        uint16_t M = cmx[x - 1] > cmx[x] ? cmx[x - 1] : cmx[x];
        mn[x] = m < cmn[x + 1] ? m : cmn[x + 1];
        mx[x] = M > cmx[x + 1] ? M : cmx[x + 1];
    }
    if (W > 1)
        edge(W - 1);
}

/* mp_store01 without branches: the same value for every input, NaN included. */
MP_ALWAYS_INLINE uint16_t store01Select(float v)
{
    float c = v > 0.0f ? v : 0.0f;
    c = c > 1.0f ? 1.0f : c;
    return (uint16_t)(int)(c * 65535.0f);
}

/* The sharpened colour of pixel x, mixed with the source by the curve
 * value of its luminance (what sharpenPixel returns), branch-free so that
 * the row loops around it vectorise. */
MP_ALWAYS_INLINE void sharpenedColour(const uint16_t *s, int x, int c, int m, int M, float strength, float k,
                                      const float *table, float &ox, float &oy, float &oz)
{
    const float s0x = (float)s[3 * x] * kInv65535;
    const float s0y = (float)s[3 * x + 1] * kInv65535;
    const float s0z = (float)s[3 * x + 2] * kInv65535;
    float q = (float)(M - m) * 0.00030518044f;
    q = q > 1.0f ? 1.0f : q;
    const int lo = m >> 1;
    const int hi = (M >> 1) + 32768;
    const float den = ((float)c * kInv65535) * (float)(hi - lo);
    const float safe = c == 0 ? 1.0f : den;
    const float quot = (float)(c - lo) / safe;
    const float r = c == 0 ? 0.0f : quot;
    const float g = (r * q + (1.0f - q)) * strength + k;
    const bool flat = M == m;
    const float shx = flat ? s0x : s0x * g;
    const float shy = flat ? s0y : s0y * g;
    const float shz = flat ? s0z : s0z * g;
    const float T = table[c];
    const float iT = 1.0f - T;
    ox = s0x * iT + shx * T;
    oy = s0y * iT + shy * T;
    oz = s0z * iT + shz * T;
}

MP_ALWAYS_INLINE void sharpenReducedRowBody(const uint16_t *s, uint16_t *d, const uint16_t *lum, const uint16_t *mn,
                                            const uint16_t *mx, int W, float strength, const float *table)
{
    const float k = 1.0f - strength;
    for (int x = 0; x < W; ++x) {
        float ox, oy, oz;
        sharpenedColour(s, x, lum[x], mn[x], mx[x], strength, k, table, ox, oy, oz);
        d[3 * x] = store01Select(ox);
        d[3 * x + 1] = store01Select(oy);
        d[3 * x + 2] = store01Select(oz);
    }
}

/* The masking curve as the plain rows read it: a table, one value for every
 * luminance, or 1 everywhere (the sharpened colour as it is: s * 0 + sh * 1
 * is sh for every sh the rows make, its sign of zero aside, which the store
 * drops). */
enum class CurveKind { Table, Constant, One };

#if MP_HAVE_AVX2_BUILD
/* ------------------------------------------------------------------
 * The AVX2 build of the plain row loops written out with intrinsics (the
 * compiler's own vectorisation of the stride-3 channel accesses costs about
 * twice the instructions). The luminance rows take the channels of sixteen
 * pixels apart with byte shuffles; the sharpened rows keep them interleaved
 * and spread each pixel's gain over its three channels. Every arithmetic
 * step is the one of sharpenedColour and planeRowBody in the same order, so
 * the bytes are those of the baseline.
 * ------------------------------------------------------------------ */

/* Byte masks taking the words of 8 interleaved RGB pixels (three vectors of
 * 8 words) apart: `split[v][ch]` moves the words of channel ch held in
 * source vector v to their pixel's slot (0x80: the slot is left zero). */
struct RgbShuffles {
    alignas(16) uint8_t split[3][3][16];
    constexpr RgbShuffles() : split()
    {
        for (int v = 0; v < 3; ++v)
            for (int ch = 0; ch < 3; ++ch)
                for (int slot = 0; slot < 8; ++slot) {
                    /* slot = pixel p; its word is 3p + ch overall */
                    const int w = 3 * slot + ch;
                    const bool here = w / 8 == v;
                    split[v][ch][2 * slot] = here ? (uint8_t)(2 * (w % 8)) : 0x80;
                    split[v][ch][2 * slot + 1] = here ? (uint8_t)(2 * (w % 8) + 1) : 0x80;
                }
    }
};
constexpr RgbShuffles kRgb;

/* The channels of pixels 0..7 of s as 8 words each. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE void splitRgb8(const uint16_t *s, __m128i &r, __m128i &g, __m128i &b)
{
    const __m128i v0 = _mm_loadu_si128((const __m128i *)s);
    const __m128i v1 = _mm_loadu_si128((const __m128i *)(s + 8));
    const __m128i v2 = _mm_loadu_si128((const __m128i *)(s + 16));
    __m128i out[3];
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, _mm_load_si128((const __m128i *)kRgb.split[0][ch])),
                                            _mm_shuffle_epi8(v1, _mm_load_si128((const __m128i *)kRgb.split[1][ch]))),
                               _mm_shuffle_epi8(v2, _mm_load_si128((const __m128i *)kRgb.split[2][ch])));
    r = out[0];
    g = out[1];
    b = out[2];
}

/* 8 words as 8 non-negative 32-bit integers. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE __m256i widen8(__m128i w) { return _mm256_cvtepu16_epi32(w); }
MP_TARGET_AVX2 MP_ALWAYS_INLINE __m256i load8(const uint16_t *p) { return widen8(_mm_loadu_si128((const __m128i *)p)); }

/* 8 32-bit integers of 0..65535 as 8 words. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE __m128i narrow8(__m256i v)
{
    return _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
}

/* store01Select of 8 channels, as 8 words. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE __m128i store01x8(__m256 v)
{
    const __m256 c = _mm256_min_ps(_mm256_set1_ps(1.0f), _mm256_max_ps(v, _mm256_setzero_ps()));
    return narrow8(_mm256_cvttps_epi32(_mm256_mul_ps(c, _mm256_set1_ps(65535.0f))));
}

MP_TARGET_AVX2 void planeRowAvx2(const uint16_t *s, uint16_t *o, int W, unsigned wr, unsigned wg, unsigned wb)
{
    const __m256i kr = _mm256_set1_epi32((int)wr), kg = _mm256_set1_epi32((int)wg), kb = _mm256_set1_epi32((int)wb);
    const __m256i top = _mm256_set1_epi32(65535);
    int x = 0;
    /* Sixteen pixels at a time: the words of pixels 0..7 in the low lanes,
     * those of 8..15 in the high ones, the channels taken apart in both, and
     * the weighted sums made by pairwise multiply-adds of signed words. A
     * channel less 32768 is a signed word, a weight (0..16384) another; the
     * 32768s come back as one constant, and as every step wraps modulo 2^32
     * the sum is the bits of the unsigned one. */
    {
        __m256i split[3][3];
        for (int v = 0; v < 3; ++v)
            for (int ch = 0; ch < 3; ++ch)
                split[v][ch] = _mm256_broadcastsi128_si256(_mm_load_si128((const __m128i *)kRgb.split[v][ch]));
        const __m256i bias16 = _mm256_set1_epi16((short)0x8000);
        const __m256i wrg = _mm256_set1_epi32((int)((wg << 16) | wr)), wb0 = _mm256_set1_epi32((int)wb);
        const __m256i bias32 = _mm256_set1_epi32((int)((wr + wg + wb) * 32768u));
        for (; x + 16 <= W; x += 16) {
            const __m256i v0 = _mm256_loadu_si256((const __m256i *)(s + 3 * x));
            const __m256i v1 = _mm256_loadu_si256((const __m256i *)(s + 3 * x + 16));
            const __m256i v2 = _mm256_loadu_si256((const __m256i *)(s + 3 * x + 32));
            const __m256i part[3] = {_mm256_permute2x128_si256(v0, v1, 0x30), _mm256_permute2x128_si256(v0, v2, 0x21),
                                     _mm256_permute2x128_si256(v1, v2, 0x30)};
            __m256i chan[3];
            for (int ch = 0; ch < 3; ++ch)
                chan[ch] = _mm256_xor_si256(_mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(part[0], split[0][ch]),
                                                                            _mm256_shuffle_epi8(part[1], split[1][ch])),
                                                            _mm256_shuffle_epi8(part[2], split[2][ch])),
                                            bias16);
            const __m256i zero = _mm256_setzero_si256();
            const __m256i sumLo =
                _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(chan[0], chan[1]), wrg),
                                                  _mm256_madd_epi16(_mm256_unpacklo_epi16(chan[2], zero), wb0)),
                                 bias32);
            const __m256i sumHi =
                _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(chan[0], chan[1]), wrg),
                                                  _mm256_madd_epi16(_mm256_unpackhi_epi16(chan[2], zero), wb0)),
                                 bias32);
            const __m256i lo = _mm256_min_epu32(_mm256_srli_epi32(sumLo, 14), top);
            const __m256i hi = _mm256_min_epu32(_mm256_srli_epi32(sumHi, 14), top);
            /* packs within lanes: pixels 0..3, 4..7 | 8..11, 12..15, in order */
            _mm256_storeu_si256((__m256i *)(o + x), _mm256_packus_epi32(lo, hi));
        }
    }
    for (; x + 8 <= W; x += 8) {
        __m128i r, g, b;
        splitRgb8(s + 3 * x, r, g, b);
        /* unsigned 32-bit arithmetic, wrapping as the scalar form does */
        const __m256i sum =
            _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(kr, widen8(r)), _mm256_mullo_epi32(kg, widen8(g))),
                             _mm256_mullo_epi32(kb, widen8(b)));
        const __m256i v = _mm256_min_epu32(_mm256_srli_epi32(sum, 14), top);
        _mm_storeu_si128((__m128i *)(o + x), narrow8(v));
    }
    if (x < W)
        planeRowBody(s + 3 * x, o + x, W - x, wr, wg, wb);
}

/* sharpenReducedRowBody; Stream: d is 16-byte aligned and its rows are
 * written around the caches (streamed: the pass never reads them back, and
 * an ordinary store would first read every line from memory). */
template <bool Stream, CurveKind Curve>
MP_TARGET_AVX2 MP_ROW_LOOP void sharpenReducedRowBodyAvx2(const uint16_t *s, uint16_t *d, const uint16_t *lum,
                                                          const uint16_t *mn, const uint16_t *mx, int W, float strength,
                                                          const float *table)
{
    const float k = 1.0f - strength;
    const __m256 inv = _mm256_set1_ps(kInv65535), one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 contrast = _mm256_set1_ps(0.00030518044f);
    const __m256 st = _mm256_set1_ps(strength), kk = _mm256_set1_ps(k);
    const __m256i half = _mm256_set1_epi32(32768), izero = _mm256_setzero_si256();
    /* The channels stay interleaved: word j of the 24 of eight pixels belongs
     * to pixel j / 3, so a pixel's value reaches its three channel lanes by a
     * lane permutation, which is cheaper than taking the channels apart and
     * putting them back together. */
    const __m256i spread[3] = {_mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2), _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5),
                               _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7)};
    int x = 0;
    for (; x + 8 <= W; x += 8) {
        const __m256i c = load8(lum + x), m = load8(mn + x), M = load8(mx + x);
        const __m256 q = _mm256_min_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(M, m)), contrast), one);
        const __m256i lo = _mm256_srli_epi32(m, 1);
        const __m256i hi = _mm256_add_epi32(_mm256_srli_epi32(M, 1), half);
        const __m256 den =
            _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(c), inv), _mm256_cvtepi32_ps(_mm256_sub_epi32(hi, lo)));
        const __m256 black = _mm256_castsi256_ps(_mm256_cmpeq_epi32(c, izero));
        const __m256 safe = _mm256_blendv_ps(den, one, black);
        const __m256 quot = _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(c, lo)), safe);
        const __m256 r = _mm256_blendv_ps(quot, zero, black);
        const __m256 g =
            _mm256_add_ps(_mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(r, q), _mm256_sub_ps(one, q)), st), kk);
        const __m256 flat = _mm256_castsi256_ps(_mm256_cmpeq_epi32(M, m));
        __m256 T = one;
        if constexpr (Curve == CurveKind::Table)
            T = _mm256_i32gather_ps(table, c, 4);
        else if constexpr (Curve == CurveKind::Constant)
            T = _mm256_set1_ps(table[0]);
        __m128i out[3];
        for (int v = 0; v < 3; ++v) {
            const __m256 s0 =
                _mm256_mul_ps(_mm256_cvtepi32_ps(widen8(_mm_loadu_si128((const __m128i *)(s + 3 * x + 8 * v)))), inv);
            const __m256 gv = _mm256_permutevar8x32_ps(g, spread[v]);
            const __m256 fv = _mm256_permutevar8x32_ps(flat, spread[v]);
            const __m256 sh = _mm256_blendv_ps(_mm256_mul_ps(s0, gv), s0, fv);
            if constexpr (Curve == CurveKind::One) {
                out[v] = store01x8(sh);
            } else {
                const __m256 Tv = Curve == CurveKind::Table ? _mm256_permutevar8x32_ps(T, spread[v]) : T;
                const __m256 iT = _mm256_sub_ps(one, Tv);
                out[v] = store01x8(_mm256_add_ps(_mm256_mul_ps(s0, iT), _mm256_mul_ps(sh, Tv)));
            }
        }
        for (int v = 0; v < 3; ++v)
            if constexpr (Stream)
                _mm_stream_si128((__m128i *)(d + 3 * x + 8 * v), out[v]);
            else
                _mm_storeu_si128((__m128i *)(d + 3 * x + 8 * v), out[v]);
    }
    for (; x < W; ++x) {
        float ox, oy, oz;
        sharpenedColour(s, x, lum[x], mn[x], mx[x], strength, k, table, ox, oy, oz);
        d[3 * x] = store01Select(ox);
        d[3 * x + 1] = store01Select(oy);
        d[3 * x + 2] = store01Select(oz);
    }
}
#else
void planeRowAvx2(const uint16_t *s, uint16_t *o, int W, unsigned wr, unsigned wg, unsigned wb)
{
    planeRowBody(s, o, W, wr, wg, wb);
}
#endif

void planeRowBase(const uint16_t *s, uint16_t *o, int W, unsigned wr, unsigned wg, unsigned wb)
{
    planeRowBody(s, o, W, wr, wg, wb);
}

void planeRow(const uint16_t *s, uint16_t *o, int W, unsigned wr, unsigned wg, unsigned wb)
{
    if (mp_use_avx2())
        planeRowAvx2(s, o, W, wr, wg, wb);
    else
        planeRowBase(s, o, W, wr, wg, wb);
}

/* The luminance rows a band reads: the plane's, or, without a plane, its own
 * in a ring of three, each made from its source row just before the row is
 * sharpened. The source is then read once while it is in the cache, and no
 * picture-sized plane is written and read back. `ring` holds 3 * W values. */
class PlaneRows {
public:
    PlaneRows(const SharpenVars &V, uint16_t *ring) : V(V), ring_(ring) {}
    /* The rows before first and from end on come from above and below. */
    PlaneRows(const SharpenVars &V, uint16_t *ring, int first, int end, const uint16_t *above, const uint16_t *below)
        : V(V), ring_(ring), first_(first), end_(end), above_(above), below_(below)
    {
    }
    /* Values of scratch the ring needs besides a band's own. */
    static size_t ringSize(const SharpenVars &V, int W) { return V.plane == nullptr ? (size_t)W * 3 : 0; }
    const uint16_t *row(int r)
    {
        const int W = V.W;
        if (V.plane != nullptr)
            return V.plane + (size_t)r * W;
        if (above_ && r < first_)
            return above_;
        if (below_ && r >= end_)
            return below_;
        uint16_t *slot = ring_ + (size_t)(r % 3) * W;
        if (held_[r % 3] != r) {
            planeRow(V.src + (size_t)r * W * 3, slot, W, V.wr, V.wg, V.wb);
            held_[r % 3] = r;
        }
        return slot;
    }
    /* Rows y-1, y and y+1, the ones outside the picture clamped. */
    void neighbours(int y, const uint16_t *&r0, const uint16_t *&r1, const uint16_t *&r2)
    {
        r0 = row(y > 0 ? y - 1 : 0);
        r1 = row(y);
        r2 = row(y + 1 < V.H ? y + 1 : V.H - 1);
    }

private:
    const SharpenVars &V;
    uint16_t *ring_;
    int first_ = 0, end_ = 0;
    const uint16_t *above_ = nullptr, *below_ = nullptr;
    int held_[3] = {-1, -1, -1};
};

/* A band's scratch in place without a plane: 4 W of row scratch, the ring of
 * 3 W, then the luminance rows just above and just below the band. */
inline size_t bandValues(int W) { return (size_t)W * 9; }

/* The band of the main pass that starts at row y. */
int bandOf(const SharpenVars &V, int y)
{
    int lo = 0, hi = V.bands - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (V.bandStart[mid] <= y)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

/* Before the main pass in place: the luminance rows just outside each band,
 * from the source while nothing is written yet. */
void bandEdgeRows(TaskFuncParams tp)
{
    const SharpenVars &V = MP_VarsOf<SharpenVars>(tp);
    const int W = V.W;
    uint16_t *mine = V.bandScratch + (size_t)bandOf(V, tp.y_start) * bandValues(W);
    if (tp.y_start > 0)
        planeRow(V.src + (size_t)(tp.y_start - 1) * W * 3, mine + (size_t)W * 7, W, V.wr, V.wg, V.wb);
    if (tp.y_end < V.H)
        planeRow(V.src + (size_t)tp.y_end * W * 3, mine + (size_t)W * 8, W, V.wr, V.wg, V.wb);
}

struct ReducedRow {
    const uint16_t *r0, *r1, *r2, *s;
    uint16_t *d;
    int W;
    bool panorama;
    float strength;
    const float *table;
    int curve;         /* CurveKind of the table */
    uint16_t *scratch; /* 4 * W values */

    /* The settings every row of the pass shares. */
    void start(const SharpenVars &V, uint16_t *rowScratch)
    {
        W = V.W;
        panorama = V.panorama != 0;
        strength = V.strength;
        table = MP_temp2_table;
        curve = V.curve;
        scratch = rowScratch;
    }
};

MP_ROW_LOOP void sharpenReducedRowBase(const ReducedRow &a)
{
    uint16_t *cmn = a.scratch, *cmx = cmn + a.W, *mn = cmx + a.W, *mx = mn + a.W;
    rowExtremesBody(a.r0, a.r1, a.r2, a.W, a.panorama, cmn, cmx, mn, mx);
    sharpenReducedRowBody(a.s, a.d, a.r1, mn, mx, a.W, a.strength, a.table);
}
MP_TARGET_AVX2 MP_ROW_LOOP void sharpenReducedRowAvx2(const ReducedRow &a)
{
    uint16_t *cmn = a.scratch, *cmx = cmn + a.W, *mn = cmx + a.W, *mx = mn + a.W;
    rowExtremesBody(a.r0, a.r1, a.r2, a.W, a.panorama, cmn, cmx, mn, mx);
#if MP_HAVE_AVX2_BUILD
    using Body = void (*)(const uint16_t *, uint16_t *, const uint16_t *, const uint16_t *, const uint16_t *, int,
                          float, const float *);
    static constexpr Body bodies[2][3] = {
        {sharpenReducedRowBodyAvx2<false, CurveKind::Table>, sharpenReducedRowBodyAvx2<false, CurveKind::Constant>,
         sharpenReducedRowBodyAvx2<false, CurveKind::One>},
        {sharpenReducedRowBodyAvx2<true, CurveKind::Table>, sharpenReducedRowBodyAvx2<true, CurveKind::Constant>,
         sharpenReducedRowBodyAvx2<true, CurveKind::One>}};
    bodies[((uintptr_t)a.d & 15) == 0][a.curve](a.s, a.d, a.r1, mn, mx, a.W, a.strength, a.table);
#else
    sharpenReducedRowBody(a.s, a.d, a.r1, mn, mx, a.W, a.strength, a.table);
#endif
}

/* The plain sharpen over rows y_start..y_end; false when its row scratch
 * cannot be had (the caller then takes the scalar form). */
bool sharpenReducedRows(TaskFuncParams tp)
{
    const SharpenVars &V = MP_VarsOf<SharpenVars>(tp);
    const int W = V.W;
    std::unique_ptr<uint16_t[]> own;
    uint16_t *scratch;
    const uint16_t *above = nullptr, *below = nullptr;
    if (V.bandScratch) {
        scratch = V.bandScratch + (size_t)bandOf(V, tp.y_start) * bandValues(W);
        above = scratch + (size_t)W * 7;
        below = scratch + (size_t)W * 8;
    } else {
        own.reset(new (std::nothrow) uint16_t[(size_t)W * 4 + PlaneRows::ringSize(V, W)]);
        if (!own)
            return false;
        scratch = own.get();
    }
    const bool avx2 = mp_use_avx2();
    PlaneRows planes(V, scratch + (size_t)W * 4, tp.y_start, tp.y_end, above, below);
    ReducedRow a{};
    a.start(V, scratch);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        planes.neighbours(y, a.r0, a.r1, a.r2);
        a.s = V.src + (size_t)y * W * 3;
        a.d = V.dst + (size_t)y * W * 3;
        if (avx2)
            sharpenReducedRowAvx2(a);
        else
            sharpenReducedRowBase(a);
    }
#if MP_HAVE_AVX2_BUILD
    if (avx2)
        _mm_sfence(); /* the streamed rows are seen by whoever joins this task */
#endif
    return true;
}

/* The row loops with selects that the compiler would otherwise turn into
 * branches (moving the arithmetic of one arm into its branch, where it may
 * no longer be computed for every pixel), which keeps them from being
 * vectorised. Neither option changes a value. */
#define MP_SELECT_ROW_LOOP __attribute__((optimize("no-trapping-math", "no-tree-pre", "no-tree-sink")))

/* ------------------------------------------------------------------
 * The selection's opacity of every pixel of a row, as mp_geometry_opacity
 * gives it pixel by pixel: the largest falloff of the additive sets that
 * hold the pixel, less the largest of the subtractive ones, taken one set at
 * a time over the whole row (the sets in the same order, so the same maxima).
 * ------------------------------------------------------------------ */

MP_ALWAYS_INLINE void setMaximumRowBody(const int *__restrict t, int ty, const float *__restrict falloff, int W,
                                        float *__restrict m)
{
    for (int x = 0; x < W; ++x) {
        const int d0 = t[2 * x];
        const int d = d0 + ty;
        const bool in = (d0 <= MP_GEO_ONE - 1) & (d <= MP_GEO_ONE - 1);
        /* an entry of the falloff for every pixel; used only inside the set */
        const unsigned e = (unsigned)d >> 14;
        const float v = falloff[e < MP_GEO_FALLOFF_ENTRIES - 1u ? e : MP_GEO_FALLOFF_ENTRIES - 1u];
        const float cur = m[x];
        m[x] = (in & (v > cur)) ? v : cur;
    }
}

MP_ALWAYS_INLINE void opacityRowBody(int y, const MP_Params *params, int W, float *__restrict o, float *__restrict sub)
{
    for (int x = 0; x < W; ++x) {
        o[x] = -1.0f;
        sub[x] = -1.0f;
    }
    const unsigned char *addList = MP_geo_lineaddidx + (size_t)y * MP_MAX_GEOMETRYSETS;
    const unsigned char *subList = MP_geo_linesubidx + (size_t)y * MP_MAX_GEOMETRYSETS;
    for (int k = 0; k < MP_geo_lineaddam[y]; ++k) {
        const int set = addList[k];
        setMaximumRowBody(MP_geo_table[set], MP_geo_table[set][2 * y + 1], MP_geo_exponent2[set], W, o);
    }
    for (int k = 0; k < MP_geo_linesubam[y]; ++k) {
        const int set = subList[k];
        setMaximumRowBody(MP_geo_table[set], MP_geo_table[set][2 * y + 1], MP_geo_exponent2[set], W, sub);
    }
    const float none = params->geometry_addam > 0 ? 0.0f : 1.0f;
    for (int x = 0; x < W; ++x) {
        const float a = o[x] < 0.0f ? none : o[x];
        const float b = sub[x];
        const float v = a - (b >= 0.0f ? b : 0.0f); /* a - 0 is a, to the bit */
        const float c = v < 1.0f ? v : 1.0f;
        o[x] = v < MP_GEOMETRY_LOW_CLIPPING ? 0.0f : c;
    }
}

MP_SELECT_ROW_LOOP void opacityRowBase(int y, const MP_Params *params, int W, float *o, float *sub)
{
    opacityRowBody(y, params, W, o, sub);
}
MP_TARGET_AVX2 MP_SELECT_ROW_LOOP void opacityRowAvx2(int y, const MP_Params *params, int W, float *o, float *sub)
{
    opacityRowBody(y, params, W, o, sub);
}

/* The opacities of row y into o; sub holds W values of scratch. */
void opacityRow(bool avx2, int y, const MP_Params *params, int W, float *o, float *sub)
{
    if (avx2)
        opacityRowAvx2(y, params, W, o, sub);
    else
        opacityRowBase(y, params, W, o, sub);
}

/* ------------------------------------------------------------------
 * Row loops of the full sharpen, computing what sharpenRows<true> does in
 * two passes over a row: the sharpened colours first, then the layer blend,
 * its opacity and the selection's opacity. The blend mode is a template
 * argument so that each mode's loop holds only its own arithmetic; the
 * selection's opacities of the row are read before (1 for every pixel
 * without a selection).
 * ------------------------------------------------------------------ */

struct FullRow : ReducedRow {
    float *colour;        /* 3 * W values: the sharpened colours of the row */
    const float *opacity; /* W selection opacities */
    float layerOpacity;   /* the opacity of the layer mix (an infinite one counts as 0) */
};

/* mp_blend_clamp01 without branches. */
MP_ALWAYS_INLINE float clamp01Select(float v)
{
    const float c = v >= 0.0f ? v : 0.0f;
    return v > 1.0f ? 1.0f : c;
}

/* The sharpened, curve-mixed colour of every pixel of a row (what
 * sharpenPixel returns), as three floats per pixel. */
MP_ALWAYS_INLINE void sharpenColourRowBody(const uint16_t *s, const uint16_t *lum, const uint16_t *mn,
                                           const uint16_t *mx, int W, float strength, const float *__restrict table,
                                           float *__restrict out)
{
    const float k = 1.0f - strength;
    for (int x = 0; x < W; ++x) {
        float ox, oy, oz;
        sharpenedColour(s, x, lum[x], mn[x], mx[x], strength, k, table, ox, oy, oz);
        out[3 * x] = ox;
        out[3 * x + 1] = oy;
        out[3 * x + 2] = oz;
    }
}

/* The layer blend of mode Mode (with the opacity mix when Mix), its clamp,
 * the selection's opacity and the store, over a row of sharpened colours. */
template <int Mode, bool Mix>
MP_ALWAYS_INLINE void blendRowBody(const uint16_t *s, const float *colour, const float *opacity, uint16_t *d, int W,
                                   float op)
{
    const float iop = 1.0f - op;
    for (int x = 0; x < W; ++x) {
        const MP_float3 s0{(float)s[3 * x] * kInv65535, (float)s[3 * x + 1] * kInv65535,
                           (float)s[3 * x + 2] * kInv65535};
        MP_float3 ce{colour[3 * x], colour[3 * x + 1], colour[3 * x + 2]};
        if constexpr (Mode > 0)
            ce = mp_layer_method(Mode, s0, ce);
        if constexpr (Mix) {
            ce.x = ce.x * op + s0.x * iop;
            ce.y = ce.y * op + s0.y * iop;
            ce.z = ce.z * op + s0.z * iop;
        }
        const float lx = clamp01Select(ce.x);
        const float ly = clamp01Select(ce.y);
        const float lz = clamp01Select(ce.z);
        const float o = opacity[x];
        const float io = 1.0f - o;
        const bool use = o > 0.0f; /* else the source pixel is kept */
        const float bx = s0.x * io + lx * o;
        const float by = s0.y * io + ly * o;
        const float bz = s0.z * io + lz * o;
        d[3 * x] = store01Select(use ? bx : s0.x);
        d[3 * x + 1] = store01Select(use ? by : s0.y);
        d[3 * x + 2] = store01Select(use ? bz : s0.z);
    }
}

using FullRowFn = void (*)(const FullRow &);

/* flatten: the blend mode's channel function is inlined too, so that the
 * loop holds only that mode's arithmetic. Without the mix (layer opacity 1
 * or more, or not a number) the layer result is only clamped. */
template <int Mode, bool Mix>
MP_SELECT_ROW_LOOP __attribute__((flatten)) void sharpenFullRowBase(const FullRow &a)
{
    uint16_t *cmn = a.scratch, *cmx = cmn + a.W, *mn = cmx + a.W, *mx = mn + a.W;
    rowExtremesBody(a.r0, a.r1, a.r2, a.W, a.panorama, cmn, cmx, mn, mx);
    sharpenColourRowBody(a.s, a.r1, mn, mx, a.W, a.strength, a.table, a.colour);
    blendRowBody<Mode, Mix>(a.s, a.colour, a.opacity, a.d, a.W, a.layerOpacity);
}
template <int Mode, bool Mix>
MP_TARGET_AVX2 MP_SELECT_ROW_LOOP __attribute__((flatten)) void sharpenFullRowAvx2(const FullRow &a)
{
    uint16_t *cmn = a.scratch, *cmx = cmn + a.W, *mn = cmx + a.W, *mx = mn + a.W;
    rowExtremesBody(a.r0, a.r1, a.r2, a.W, a.panorama, cmn, cmx, mn, mx);
    sharpenColourRowBody(a.s, a.r1, mn, mx, a.W, a.strength, a.table, a.colour);
    blendRowBody<Mode, Mix>(a.s, a.colour, a.opacity, a.d, a.W, a.layerOpacity);
}

/* The row loop of every blend mode, without and with the layer opacity mix;
 * entry 0 leaves the sharpened colour as it is (mode 0 and numbers outside
 * the modes). */
template <int... Mode>
struct FullRowTable {
    static constexpr FullRowFn base[2][sizeof...(Mode)] = {{&sharpenFullRowBase<Mode, false>...},
                                                           {&sharpenFullRowBase<Mode, true>...}};
    static constexpr FullRowFn avx2[2][sizeof...(Mode)] = {{&sharpenFullRowAvx2<Mode, false>...},
                                                           {&sharpenFullRowAvx2<Mode, true>...}};
};
template <int... Mode>
FullRowTable<Mode...> fullRowTableOf(std::integer_sequence<int, Mode...>);
using FullRows = decltype(fullRowTableOf(std::make_integer_sequence<int, MP_LAYER_MODE_COUNT>{}));

/* The full sharpen over rows y_start..y_end; false when its row scratch
 * cannot be had (the caller then takes the scalar form). */
bool sharpenFullRows(TaskFuncParams tp)
{
    const SharpenVars &V = MP_VarsOf<SharpenVars>(tp);
    const int W = V.W, H = V.H;
    std::unique_ptr<uint16_t[]> scratch(new (std::nothrow) uint16_t[(size_t)W * 4]);
    std::unique_ptr<float[]> floats(new (std::nothrow) float[(size_t)W * 5]);
    if (!scratch || !floats)
        return false;
    float *opacity = floats.get() + (size_t)W * 3, *subtracted = opacity + W;
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    if (!geometry)
        for (int x = 0; x < W; ++x)
            opacity[x] = 1.0f;
    const int type = V.layerType;
    const int mode = type > 0 && type < MP_LAYER_MODE_COUNT ? type : 0;
    const bool mix = V.layerOpacity < 1.0f;
    const bool avx2 = mp_use_avx2();
    const FullRowFn row = avx2 ? FullRows::avx2[mix][mode] : FullRows::base[mix][mode];
    FullRow a{};
    a.start(V, scratch.get());
    a.colour = floats.get();
    a.opacity = opacity;
    a.layerOpacity = std::isinf(V.layerOpacity) ? 0.0f : V.layerOpacity;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        if (geometry)
            opacityRow(avx2, y, params, W, opacity, subtracted);
        a.r0 = V.plane + (size_t)(y > 0 ? y - 1 : 0) * W;
        a.r1 = V.plane + (size_t)y * W;
        a.r2 = V.plane + (size_t)(y + 1 < H ? y + 1 : H - 1) * W;
        a.s = V.src + (size_t)y * W * 3;
        a.d = V.dst + (size_t)y * W * 3;
        row(a);
    }
    return true;
}

/* ------------------------------------------------------------------
 * Row loops of the sub-sharpen, plain and with a selection, computing what
 * subSharpenRows does (the centre luminance is the plane's, which holds the
 * same value as the source pixel's).
 * ------------------------------------------------------------------ */

struct SubRow {
    const uint16_t *r0, *r1, *r2, *s;
    uint16_t *d;
    int W;
    bool panorama;
    float strength;
    int k14;              /* neighbourhood weight, 14-bit */
    uint16_t *scratch;    /* 4 * W values */
    const float *opacity; /* W selection opacities (the selection form only) */
};

/* clamp65535 without branches. */
MP_ALWAYS_INLINE float clamp65535Select(float v)
{
    const float c = v > 0.0f ? v : 0.0f;
    return c > 65535.0f ? 65535.0f : c;
}

/* mp_store16 without branches: the same value for every input, NaN included. */
MP_ALWAYS_INLINE uint16_t store16Select(float v) { return (uint16_t)(int)clamp65535Select(v); }

template <bool Geometry>
MP_ALWAYS_INLINE void subSharpenRowBody(const SubRow &a, const uint16_t *mn, const uint16_t *mx)
{
    const uint16_t *s = a.s, *lum = a.r1;
    uint16_t *d = a.d;
    const int k14 = a.k14, ik14 = 16384 - k14;
    const float F = 4.656684e-10f;
    const float st = a.strength, k = 1.0f - st;
    for (int x = 0; x < a.W; ++x) {
        const int c = lum[x], m = mn[x], M = mx[x];
        const float lo = (float)(ik14 * c + k14 * m) * F;
        const float hi = (float)(ik14 * c + k14 * M) * F + 0.5f;
        const float cf = (float)c * kInv65535;
        const float g = (cf - lo) / ((hi - lo) * (cf + 0.001f)) * st + k;
        const uint16_t ux = s[3 * x], uy = s[3 * x + 1], uz = s[3 * x + 2];
        const float sx = (float)ux, sy = (float)uy, sz = (float)uz;
        float rx = clamp65535Select(sx * g);
        float ry = clamp65535Select(sy * g);
        float rz = clamp65535Select(sz * g);
        if constexpr (Geometry) {
            const float o = a.opacity[x];
            const float io = 1.0f - o;
            const float bx = sx * io + rx * o;
            const float by = sy * io + ry * o;
            const float bz = sz * io + rz * o;
            const bool part = o < 1.0f;
            rx = part ? bx : rx;
            ry = part ? by : ry;
            rz = part ? bz : rz;
            const bool use = o > 0.0f; /* else the source pixel is kept */
            d[3 * x] = store16Select(use ? rx : sx);
            d[3 * x + 1] = store16Select(use ? ry : sy);
            d[3 * x + 2] = store16Select(use ? rz : sz);
        } else {
            d[3 * x] = store16Select(rx);
            d[3 * x + 1] = store16Select(ry);
            d[3 * x + 2] = store16Select(rz);
        }
    }
}

template <bool Geometry>
MP_SELECT_ROW_LOOP void subSharpenRowBase(const SubRow &a)
{
    uint16_t *cmn = a.scratch, *cmx = cmn + a.W, *mn = cmx + a.W, *mx = mn + a.W;
    rowExtremesBody(a.r0, a.r1, a.r2, a.W, a.panorama, cmn, cmx, mn, mx);
    subSharpenRowBody<Geometry>(a, mn, mx);
}
template <bool Geometry>
MP_TARGET_AVX2 MP_SELECT_ROW_LOOP void subSharpenRowAvx2(const SubRow &a)
{
    uint16_t *cmn = a.scratch, *cmx = cmn + a.W, *mn = cmx + a.W, *mx = mn + a.W;
    rowExtremesBody(a.r0, a.r1, a.r2, a.W, a.panorama, cmn, cmx, mn, mx);
    subSharpenRowBody<Geometry>(a, mn, mx);
}

/* The sub-sharpen over rows y_start..y_end; false when its row scratch
 * cannot be had (the caller then takes the scalar form). */
template <bool Geometry>
bool subSharpenVectorRows(TaskFuncParams tp)
{
    const SharpenVars &V = MP_VarsOf<SharpenVars>(tp);
    const int W = V.W;
    std::unique_ptr<uint16_t[]> scratch(new (std::nothrow) uint16_t[(size_t)W * 4 + PlaneRows::ringSize(V, W)]);
    std::unique_ptr<float[]> opacity(Geometry ? new (std::nothrow) float[(size_t)W * 2] : nullptr);
    if (!scratch || (Geometry && !opacity))
        return false;
    const MP_Params *params = tp.params;
    const bool geometry = Geometry && params->geometry_needed > 0;
    if (Geometry && !geometry)
        for (int x = 0; x < W; ++x)
            opacity[x] = 1.0f;
    const bool avx2 = mp_use_avx2();
    SubRow a{};
    a.W = W;
    a.panorama = V.panorama != 0;
    a.strength = V.strength;
    a.k14 = MP_ParamInt(V.neighbourWeight * 16384.0f, 0, 16384);
    a.scratch = scratch.get();
    a.opacity = opacity.get();
    PlaneRows planes(V, scratch.get() + (size_t)W * 4);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        if (geometry)
            opacityRow(avx2, y, params, W, opacity.get(), opacity.get() + W);
        planes.neighbours(y, a.r0, a.r1, a.r2);
        a.s = V.src + (size_t)y * W * 3;
        a.d = V.dst + (size_t)y * W * 3;
        if (avx2)
            subSharpenRowAvx2<Geometry>(a);
        else
            subSharpenRowBase<Geometry>(a);
    }
    return true;
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelSharpen(TaskFuncParams tp)
{
    const SharpenVars &v = *(const SharpenVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        planeRow(v.src + (size_t)y * v.W * 3, v.plane + (size_t)y * v.W, v.W, v.wr, v.wg, v.wb);
}

void MP_TaskPre2_calcPixelSubSharpen(TaskFuncParams tp) { MP_TaskPre2_calcPixelSharpen(tp); }

void MP_TaskPre1_calcPixelSharpen(TaskFuncParams tp)
{
    const float *k = tp.params->p[kSharpenCurveRow];
    mp_knot_table(tp.y_start, tp.y_end, MP_temp2_table, k);
}

} // extern "C"

namespace {

/* What the masking curve's table holds: one value (the same bits) at every
 * luminance, and whether that value is 1. */
CurveKind curveKind(const float *table)
{
    uint32_t first;
    std::memcpy(&first, table, sizeof first);
    for (int i = 1; i < MP_TABLE_ENTRIES; ++i) {
        uint32_t v;
        std::memcpy(&v, table + i, sizeof v);
        if (v != first)
            return CurveKind::Table;
    }
    return table[0] == 1.0f ? CurveKind::One : CurveKind::Constant;
}

/* The sharpen rows; the full form adds the layer blend and the geometry. */
template <bool Full>
void sharpenRows(TaskFuncParams tp)
{
    const SharpenVars &V = MP_VarsOf<SharpenVars>(tp);
    const MP_Params *params = tp.params;
    const bool geometry = Full && params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = V.src + (size_t)y * V.W * 3;
        uint16_t *drow = V.dst + (size_t)y * V.W * 3;
        forEachNeighbourhood(V, y, [&](int x, unsigned c, unsigned m, unsigned M) {
            const uint16_t *s = srow + 3 * x;
            uint16_t *d = drow + 3 * x;
            MP_float3 out;
            if constexpr (!Full) {
                out = sharpenPixel(V, s, c, m, M);
            } else {
                const MP_float3 s0{(float)s[0] * kInv65535, (float)s[1] * kInv65535, (float)s[2] * kInv65535};
                float o = 1.0f;
                if (geometry) {
                    o = mp_geometry_opacity(x, y, params);
                    if (!(o > 0.0f)) {
                        mp_put01(d, s0);
                        return;
                    }
                }
                const MP_float3 res = sharpenPixel(V, s, c, m, M);
                const MP_float3 l = mp_layer_method_opacity(V.layerType, s0, res, V.layerOpacity);
                out = mp_geometry_blend(s0, l, o);
            }
            mp_put01(d, out);
        });
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelSharpenReduced(TaskFuncParams tp)
{
    if (!sharpenReducedRows(tp))
        sharpenRows<false>(tp);
}

void MP_Task_calcPixelSharpen(TaskFuncParams tp)
{
    if (!sharpenFullRows(tp))
        sharpenRows<true>(tp);
}

} // extern "C"

namespace {

/* Sub-sharpen gain of a pixel with centre luminance c and extremes m, M. */
inline float subSharpenGain(const SharpenVars &V, unsigned c, unsigned m, unsigned M)
{
    const int k14 = MP_ParamInt(V.neighbourWeight * 16384.0f, 0, 16384);
    const float F = 4.656684e-10f;
    const float lo = (float)((16384 - k14) * (int)c + k14 * (int)m) * F;
    const float hi = (float)((16384 - k14) * (int)c + k14 * (int)M) * F + 0.5f;
    const float cf = (float)c * kInv65535;
    const float s = V.strength;
    return (cf - lo) / ((hi - lo) * (cf + 0.001f)) * s + (1.0f - s);
}

/* A channel on the 0..65535 scale, limited to it (a strength above 1 can
 * make the gain negative). */
inline float clamp65535(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 65535.0f ? 65535.0f : v;
}

/* The sub-sharpen rows; the geometry form fades the result by the
 * selection's opacity. */
template <bool Geometry>
void subSharpenRows(TaskFuncParams tp)
{
    const SharpenVars &V = MP_VarsOf<SharpenVars>(tp);
    const MP_Params *params = tp.params;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = V.src + (size_t)y * V.W * 3;
        uint16_t *drow = V.dst + (size_t)y * V.W * 3;
        forEachNeighbourhood(V, y, [&](int x, unsigned, unsigned m, unsigned M) {
            const uint16_t *s = srow + 3 * x;
            uint16_t *d = drow + 3 * x;
            const float o = Geometry && params->geometry_needed > 0 ? mp_geometry_opacity(x, y, params) : 1.0f;
            if (!(o > 0.0f)) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                return;
            }
            const float g = subSharpenGain(V, planeValue(V, s), m, M);
            MP_float3 res{clamp65535((float)s[0] * g), clamp65535((float)s[1] * g), clamp65535((float)s[2] * g)};
            if (o < 1.0f)
                res = mp_geometry_blend(MP_float3{(float)s[0], (float)s[1], (float)s[2]}, res, o);
            d[0] = mp_store16(res.x);
            d[1] = mp_store16(res.y);
            d[2] = mp_store16(res.z);
        });
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelSubSharpenReduced(TaskFuncParams tp)
{
    if (!subSharpenVectorRows<false>(tp))
        subSharpenRows<false>(tp);
}

void MP_Task_calcPixelSubSharpen(TaskFuncParams tp)
{
    if (!subSharpenVectorRows<true>(tp))
        subSharpenRows<true>(tp);
}

int MP_calcPixelSharpen(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    SharpenVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const float strength = finiteOrZero(params->p[0][0]);
    const int layerType = MP_ParamInt(params->p[kSharpenBlendRow][0], -1, 1 << 20);
    const float layerOpacity = params->p[kSharpenBlendRow][1] * 0.01f;

    MP_calcPrepareGeometry(sizex, sizey, kSharpenGeometryRow, params);

    // The plain rows make their luminance rows as they go; in place, the two
    // rows just outside each band come first, into scratch of the band's own
    // (its row scratch and ring as well, so no band can fail for memory
    // once the picture is being written). The full rows read a whole plane.
    const bool full = MP_UseFullTask(params, kSharpenBlendRow);
    uint16_t *plane = nullptr;
    V.bandStart = nullptr;
    V.bands = 0;
    V.bandScratch = nullptr;
    if (full) {
        plane = (uint16_t *)MP_UpdateBuffer((size_t)sizex * (size_t)sizey * 2);
        if (!plane)
            return MP_ERR_MEMORY;
    } else if (src == dst) {
        /* room for every band the blocks can have; the empty ones are skipped */
        const size_t most = (size_t)MP_BlockCount(sizey, MP_ThreadBands()) * (size_t)MP_RowBandCount();
        const size_t starts = (most * sizeof(int) + 63) & ~(size_t)63;
        char *buf = (char *)MP_UpdateBuffer(starts + most * bandValues(sizex) * sizeof(uint16_t));
        if (!buf)
            return MP_ERR_MEMORY;
        int *first = (int *)buf;
        int bands = 0;
        MP_ForEachBlockBand(
            sizey, MP_ThreadBands(), MP_RowBandCount(), [&](int start, int) { first[bands++] = start; },
            [&](int, int) {});
        V.bandStart = first;
        V.bands = bands;
        V.bandScratch = (uint16_t *)(buf + starts);
    }

    V.W = sizex;
    V.H = sizey;
    V.strength = strength;
    V.src = src;
    V.dst = dst;
    V.plane = plane;
    V.layerType = layerType;
    V.layerOpacity = layerOpacity;
    V.panorama = MP_panoramamode;
    mp_set_lum_weights14(V, params);

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    if (plane != nullptr)
        MP_RunRowBands(MP_TaskPre2_calcPixelSharpen, TaskParams, sizey);
    for (int i = 0; i < V.bands; ++i) {
        TaskParams.y_start = V.bandStart[i];
        TaskParams.y_end = i + 1 < V.bands ? V.bandStart[i + 1] : sizey;
        C_AddTask(bandEdgeRows, TaskParams);
    }
    MP_RunTableBands(MP_TaskPre1_calcPixelSharpen, TaskParams);
    V.curve = (int)curveKind(MP_temp2_table);

    // Every row reads the source (or the plane) and writes its own row only.
    MP_RunBlocksJoinAtProgress(full ? MP_Task_calcPixelSharpen : MP_Task_calcPixelSharpenReduced, TaskParams, sizey, 8);
    return 0;
}

int MP_calcPixelSubSharpen(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                           MP_Params *params)
{
    SharpenVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_calcPrepareGeometry(sizex, sizey, kSubSharpenGeometryRow, params);

    // As in the sharpen: the whole plane first only when the result
    // overwrites the source.
    uint16_t *plane = nullptr;
    if (src == dst) {
        plane = (uint16_t *)MP_UpdateBuffer((size_t)sizex * (size_t)sizey * 2);
        if (!plane)
            return MP_ERR_MEMORY;
    }

    V.W = sizex;
    V.H = sizey;
    V.strength = finiteOrZero(params->p[0][0]);
    /* The neighbourhood weight is a fraction: outside 0..1 the gain's
     * denominator could reach 0. */
    const float k = params->p[1][0];
    V.neighbourWeight = k > 0.0f ? (k < 1.0f ? k : 1.0f) : 0.0f;
    V.src = src;
    V.dst = dst;
    V.plane = plane;
    V.panorama = MP_UI_GetPanoramaMode();
    mp_set_lum_weights14(V, params);

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    if (plane != nullptr)
        MP_RunRowBands(MP_TaskPre2_calcPixelSubSharpen, TaskParams, sizey);

    const MP_TaskFunc task =
        params->geometry_needed > 0 ? MP_Task_calcPixelSubSharpen : MP_Task_calcPixelSubSharpenReduced;
    MP_RunBlocks(task, TaskParams, sizey, 8);
    return 0;
}

} // extern "C"
