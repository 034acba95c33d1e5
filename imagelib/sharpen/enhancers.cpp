/*
 * Edge enhancers and oil paint: operators over a square neighbourhood of
 * radius R sampled with the loop step.
 *
 * The three enhancers weigh every window tap by a spatial weight (localexp)
 * and a bilateral weight of the luminance difference, both table lookups,
 * and scale the pixel's colour by a detail value taken from the luminance
 * plane only; they may therefore write over their source. Oil paint reads
 * neighbouring source colours and writes a result picture in the scratch
 * buffer that the driver copies at the end.
 */
#if defined(__x86_64__) || defined(__i386__)
/* GCC 12's AVX-512 intrinsics pass an undefined register as the unused
 * source of their unmasked forms, which its warnings take for a read of an
 * uninitialised value; the header is included first, with them off. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif
#include "MP_calc.h"
#include "core/mp_splines.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "core/mp_simd.h"
#include "sharpen/mp_enhancers.h"
#include "sharpen/mp_sharpen2_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#if MP_HAVE_AVX2_BUILD
#include <immintrin.h>
#endif

namespace {

using namespace mp2;

enum class Kind { Enhance, Color, Artwork };

struct EnhanceVars {
    int W, H;
    int R, s; /* radius and loop step */
    float w;  /* spatial weight scale */
    uint16_t *src, *dst, *plane;
    int layerType;
    float layerOpacity;
    int geoRow;
    float macro, micro;
    float hue[3]; /* normalised hue target (ColorEnhance) */
    float power;  /* exponent of the signed response table */
    int panorama;
    const int *wrap; /* panorama column table, entry M + c */
    int M;           /* largest row half-width of the window */
    unsigned wr, wg, wb;
    int hw[2 * MP_MAX_KERNEL_HEIGHT + 1]; /* row half-widths, limited */
    bool avx2;                            /* interior groups on the AVX2 lanes (gPairs filled) */
    bool avx512;                          /* and the edge enhancer's computed lanes on AVX-512 */
};


/* Over the window of (x, y): S = sum of a, T = sum of a * Q[L1], with the
 * weight a = spatial weight * Wt[L1] of each luminance L1 in the window. */
inline void windowSums(const EnhanceVars &v, int x, int y, bool clip, const float *Wt, const float *Q, float &S,
                       float &T)
{
    S = 0.0f;
    T = 0.0f;
    MP_WindowWalk(v, x, y, clip, [&](int dx, int dy, size_t i) {
        const int L1 = v.plane[i];
        const float a = MP_Spatial(dx, dy) * Wt[L1];
        S += a;
        T += a * Q[L1];
    });
}

/* The edge enhancer's gain for a window sum pair and its pixel. */
inline MP_float3 enhanceGain(const EnhanceVars &v, int L0, float S, float T, MP_float3 c)
{
    const float D = S > 0.0f ? T / S : 0.0f;
    const float len = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    const float Fm = 1.0f + 1.3f * D;
    const float Fu = 1.0f + 5.0f * D / (len + 0.001f);
    const float J = 1.0f - v.macro + v.macro * ((1.0f - v.micro) * Fm + v.micro * Fu);
    const float t = MP_temp3_table[L0];
    const float g = (1.0f - t) + J * t;
    return MP_float3{c.x * g, c.y * g, c.z * g};
}

/* ColorEnhance: the weight t of colour c's closeness to the target hue (a
 * pixel whose t is not above 0 stays as it is) and the colour's length
 * + 0.001 in len. */
inline float colorHueWeight(const EnhanceVars &v, MP_float3 c, float &len)
{
    len = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) + 0.001f;
    const float nr = c.x / len, ng = c.y / len, nb = c.z / len;
    const float diff = std::fabs(v.hue[0] - nr) + std::fabs(v.hue[1] - ng) + std::fabs(v.hue[2] - nb);
    const int idx = MP_ParamInt((1.0f - 0.333333f * diff) * 65535.0f, 0, 65535);
    return (MP_temp2_table[idx] - 0.1f) / 0.9f;
}

/* ColorEnhance's colour from its window sums. */
inline MP_float3 colorGain(const EnhanceVars &v, MP_float3 c, float len, float t, float S, float T)
{
    const float D = T / (0.0001f + S);
    const float Fu = 1.0f + 5.0f * D / len; /* len holds the + 0.001 */
    const float g = 1.0f - t + t * (v.micro * Fu + (1.0f - v.micro) * (1.0f + D));
    return MP_float3{c.x * g, c.y * g, c.z * g};
}

/* ArtworkEnhance's reference luminance from the first window's sums.
 * Rounded, not truncated: a window of one luminance must give its own value
 * back, and the mean of equal values can come out a hair below it; one step
 * off reads the steep signed power at 1/65535 and would change a flat area
 * by a third. */
inline int artworkReference(int L0, float S, float A) { return S > 0.0f ? MP_ParamInt(A / S + 0.5f, 0, 65535) : L0; }

/* ArtworkEnhance's colour from the second window's sums. */
inline MP_float3 artworkGain(MP_float3 c, float S2, float T)
{
    const float D = S2 > 0.0f ? T / S2 : 0.0f;
    const float g = 1.0f + D;
    return MP_float3{c.x * g, c.y * g, c.z * g};
}

/* The enhanced colour of pixel (x, y) with source colour c (fractions).
 * Sets `keep` when the pixel is left unchanged (ColorEnhance off-hue). */
template <Kind K>
inline MP_float3 enhancePixel(const EnhanceVars &V, int x, int y, MP_float3 c, bool clip, bool &keep)
{
    const EnhanceVars &v = V;
    keep = false;
    const int L0 = v.plane[(size_t)y * v.W + x];
    if (K == Kind::Enhance) {
        float S, T;
        windowSums(v, x, y, clip, MP_temp_table + 65536 - L0, MP_temp4_table + 65536 - L0, S, T);
        return enhanceGain(v, L0, S, T, c);
    } else if (K == Kind::Color) {
        float len;
        const float t = colorHueWeight(v, c, len);
        if (!(t > 0.0f)) {
            keep = true;
            return c;
        }
        float S, T;
        windowSums(v, x, y, clip, MP_temp4_table + 65536 - L0, MP_temp_table + 65536 - L0, S, T);
        return colorGain(v, c, len, t, S, T);
    } else {
        const float *Wt0 = MP_temp4_table + 65536 - L0;
        float S = 0.0f, A = 0.0f;
        MP_WindowWalk(v, x, y, clip, [&](int dx, int dy, size_t i) {
            const int L1 = v.plane[i];
            const float a = MP_Spatial(dx, dy) * Wt0[L1];
            S += a;
            A += a * (float)L1;
        });
        const int Lref = artworkReference(L0, S, A);
        float S2, T;
        windowSums(v, x, y, clip, MP_temp4_table + 65536 - Lref, MP_temp_table + 65536 - Lref, S2, T);
        return artworkGain(c, S2, T);
    }
}

/* Window sums of kGroup neighbouring pixels x.. of row y whose windows lie
 * inside the picture: S[k] = sum of a, T[k] = sum of a * second(k, L1), with
 * a = spatial weight * Wt[k][L1]. The pixels share the window's rows,
 * columns and spatial weights; each pixel's sums take their taps in the same
 * order as the one-pixel walk, so the bytes are the same, but the
 * independent sums keep the processor's adders busy instead of waiting on
 * one chain. */
constexpr int kGroup = 8;

template <class Second>
inline void groupSums(const EnhanceVars &v, int x, int y, const float *const *Wt, Second &&second, float *S, float *T)
{
    for (int k = 0; k < kGroup; ++k) {
        S[k] = 0.0f;
        T[k] = 0.0f;
    }
    const int R = v.R, s = v.s;
    const int last = std::min(R, v.H - 1 - y);
    for (int dy = v.panorama ? std::max(-R, -y) : MP_FirstInside(R, s, y); dy <= last; dy += s) {
        const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
        const uint16_t *row = v.plane + (size_t)(y + dy) * (size_t)v.W + x;
        for (int dx = -w; dx <= w; dx += s) {
            const float sp = MP_Spatial(dx, dy);
            const uint16_t *t = row + dx;
            for (int k = 0; k < kGroup; ++k) {
                const int L1 = t[k];
                const float a = sp * Wt[k][L1];
                S[k] += a;
                T[k] += a * second(k, L1);
            }
        }
    }
}

/* The current enhancer's weight table Wt and second table Q interleaved,
 * entry i: Wt[i], Q[i] (Enhance: MP_temp_table, MP_temp4_table; the
 * other two: MP_temp4_table, MP_temp_table), so that the AVX2 lanes take
 * both factors of a tap with one load. Filled before the main pass when
 * the AVX2 lanes run it. */
struct TablePair {
    float w, q;
};
alignas(64) TablePair gPairs[131072 + 1]; /* + an entry that stays 0, read beside the last pair */

/* See MP_SetEnhancePairGroups. */
bool gEnhancePairs = true;

template <Kind K>
void pairRows(TaskFuncParams tp)
{
    const float *Wt = K == Kind::Enhance ? MP_temp_table : MP_temp4_table;
    const float *Q = K == Kind::Enhance ? MP_temp4_table : MP_temp_table;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        for (int j : {65536 + i, 65535 - i})
            gPairs[j] = TablePair{Wt[j], Q[j]};
}

#if MP_HAVE_AVX2_BUILD
/* Two table pairs in one half register. */
MP_TARGET_AVX2 __attribute__((always_inline)) inline __m128 twoPairs(const TablePair *p, const TablePair *r)
{
    return _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), (const __m64 *)p), (const __m64 *)r);
}

/* The table pairs of one tap for eight lanes: lane k reads entry P[k] +
 * t[k] and gets its weight in w, its second factor in q. The pairs are
 * loaded one by one (the processor's gathers are slower than the separate
 * loads), lanes 0 1 4 5 and 2 3 6 7 together. */
MP_TARGET_AVX2 __attribute__((always_inline)) inline void tapPairs(const TablePair *const *P, const uint16_t *t,
                                                                   __m256 &w, __m256 &q)
{
    const __m256 ac = _mm256_insertf128_ps(_mm256_castps128_ps256(twoPairs(P[0] + t[0], P[1] + t[1])),
                                           twoPairs(P[4] + t[4], P[5] + t[5]), 1);
    const __m256 bd = _mm256_insertf128_ps(_mm256_castps128_ps256(twoPairs(P[2] + t[2], P[3] + t[3])),
                                           twoPairs(P[6] + t[6], P[7] + t[7]), 1);
    w = _mm256_shuffle_ps(ac, bd, _MM_SHUFFLE(2, 0, 2, 0));
    q = _mm256_shuffle_ps(ac, bd, _MM_SHUFFLE(3, 1, 3, 1));
}

/* tapPairs for a group that runs beside computed lanes (see
 * twinSumsAvx2), which keep the processor's divider busy, and with it the
 * pipe that also does the shuffles of moves of 8 bytes into a high half and
 * of half-register inserts: the eight luminances come in two loads, taken
 * apart in the integer units, and the pairs in loads of 16 bytes straight
 * into either half register, lanes 0 4 2 6 with the entry after their pair,
 * lanes 1 5 3 7 with the entry before, blended so that lanes 0 1 4 5 and
 * 2 3 6 7 come together. The edge enhancer's entries 65536 - L0 + L1 lie in
 * 1 .. 131071, so the entries beside them are inside gPairs. */
MP_TARGET_AVX2 __attribute__((always_inline)) inline __m256 pairAndNext(const TablePair *lo, const TablePair *hi)
{
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(&lo->w)), _mm_loadu_ps(&hi->w), 1);
}

MP_TARGET_AVX2 __attribute__((always_inline)) inline __m256 fourLanePairs(const TablePair *p0, const TablePair *p1,
                                                                          const TablePair *p4, const TablePair *p5)
{
    const __m256 a = pairAndNext(p0, p4), b = pairAndNext(p1 - 1, p5 - 1);
    return _mm256_castsi256_ps(_mm256_blend_epi32(_mm256_castps_si256(a), _mm256_castps_si256(b), 0xcc));
}

MP_TARGET_AVX2 __attribute__((always_inline)) inline void tapPairsBesideDivider(const TablePair *const *P,
                                                                                const uint16_t *t, __m256 &w, __m256 &q)
{
    uint64_t lo, hi;
    std::memcpy(&lo, t, 8);
    std::memcpy(&hi, t + 4, 8);
    const auto at = [](uint64_t u, int k) { return (uint32_t)(u >> (16 * k)) & 0xffffu; };
    const __m256 ac = fourLanePairs(P[0] + at(lo, 0), P[1] + at(lo, 1), P[4] + at(hi, 0), P[5] + at(hi, 1));
    const __m256 bd = fourLanePairs(P[2] + at(lo, 2), P[3] + at(lo, 3), P[6] + at(hi, 2), P[7] + at(hi, 3));
    w = _mm256_shuffle_ps(ac, bd, _MM_SHUFFLE(2, 0, 2, 0));
    q = _mm256_shuffle_ps(ac, bd, _MM_SHUFFLE(3, 1, 3, 1));
}

/* groupSums in eight AVX2 lanes, lane k for pixel x + k, from the pair
 * table: per tap pixel k's pair at entry off[k] + L1 (off[k] is where its
 * tables start) gives the weight and the second factor, or the second
 * factor is the luminance itself when Lum is set. The same multiplies and
 * adds in the same order as the plain loop (the build allows no fused
 * multiply-add), so the same bits.
 *
 * With Clip the windows may reach past the picture's left or right edge: a
 * lane whose column lies outside takes a spatial weight of 0, so it adds
 * exact zeros where the one-pixel walk skips the tap (S and T start at +0
 * and a sum of +0 and -0 is +0, so neither is ever -0 and adding a zero
 * changes no bit). Its loads still read the plane beside the row, so the
 * caller keeps the window's rows off the picture's first and last row and
 * the reach within the width. */
template <bool Lum, bool Clip = false>
MP_TARGET_AVX2 MP_ROW_LOOP void groupSumsAvx2(const EnhanceVars &v, int x, int y, const int32_t *off, float *S,
                                              float *T)
{
    const TablePair *P[kGroup];
    for (int k = 0; k < kGroup; ++k)
        P[k] = gPairs + off[k];
    const __m256i cols = _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i before = _mm256_set1_epi32(-1), after = _mm256_set1_epi32(v.W);
    __m256 s8 = _mm256_setzero_ps(), t8 = _mm256_setzero_ps();
    const int R = v.R, s = v.s;
    const int last = std::min(R, v.H - 1 - y);
    for (int dy = v.panorama ? std::max(-R, -y) : MP_FirstInside(R, s, y); dy <= last; dy += s) {
        const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
        const uint16_t *row = v.plane + (size_t)(y + dy) * (size_t)v.W + x;
        const float *sprow = MP_SpatialRow(dy);
        for (int dx = -w; dx <= w; dx += s) {
            const uint16_t *t = row + dx;
            __m256 sp = _mm256_set1_ps(sprow[dx]);
            if (Clip) {
                const __m256i c = _mm256_add_epi32(cols, _mm256_set1_epi32(dx));
                const __m256i in = _mm256_and_si256(_mm256_cmpgt_epi32(c, before), _mm256_cmpgt_epi32(after, c));
                sp = _mm256_and_ps(sp, _mm256_castsi256_ps(in));
            }
            __m256 wt, q;
            tapPairs(P, t, wt, q);
            const __m256 a = _mm256_mul_ps(sp, wt);
            s8 = _mm256_add_ps(s8, a);
            if (Lum)
                q = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)t)));
            t8 = _mm256_add_ps(t8, _mm256_mul_ps(a, q));
        }
    }
    _mm256_storeu_ps(S, s8);
    _mm256_storeu_ps(T, t8);
}

/* The edge enhancer's window sums of two groups x.. of row y whose windows
 * lie inside the picture, pixels x + k in S[k] and T[k]: the first group
 * reads its pairs from gPairs as groupSumsAvx2 does, the second computes its
 * table values: they are plain functions of the table index i (weight
 * 1 / (i / 65535 + 0.001), second factor the square root of i / 65535,
 * negative where the neighbour is at least as bright), and the lanes repeat
 * the table fill's float operations, whose division and square root are
 * exact in both, so the same values. The two groups use different parts of
 * the processor (loads and shuffles, the divider), so together they take
 * little longer than one; a second computed group per read group would wait
 * on the divider. */
MP_TARGET_AVX2 MP_ROW_LOOP void twinSumsAvx2(const EnhanceVars &v, int x, int y, float *S, float *T)
{
    const uint16_t *centre = v.plane + (size_t)y * v.W + x;
    const TablePair *P[kGroup];
    for (int k = 0; k < kGroup; ++k)
        P[k] = gPairs + 65536 - centre[k];
    const __m256i l0 = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(centre + kGroup)));
    const __m256 inv = _mm256_set1_ps(kInv65535), eps = _mm256_set1_ps(0.001f), one = _mm256_set1_ps(1.0f);
    const __m256i ones = _mm256_set1_epi32(-1), signBit = _mm256_set1_epi32(INT32_MIN);
    __m256 s8 = _mm256_setzero_ps(), t8 = _mm256_setzero_ps(), s8b = _mm256_setzero_ps(), t8b = _mm256_setzero_ps();
    const int R = v.R, s = v.s;
    const int last = std::min(R, v.H - 1 - y);
    for (int dy = v.panorama ? std::max(-R, -y) : MP_FirstInside(R, s, y); dy <= last; dy += s) {
        const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
        const uint16_t *row = v.plane + (size_t)(y + dy) * (size_t)v.W + x;
        const float *sprow = MP_SpatialRow(dy);
        for (int dx = -w; dx <= w; dx += s) {
            const uint16_t *t = row + dx;
            const __m256 sp = _mm256_set1_ps(sprow[dx]);
            __m256 wt, q;
            tapPairsBesideDivider(P, t, wt, q);
            const __m256 a = _mm256_mul_ps(sp, wt);
            s8 = _mm256_add_ps(s8, a);
            t8 = _mm256_add_ps(t8, _mm256_mul_ps(a, q));
            /* the difference n = neighbour - centre reads index n, or
             * -n - 1 = ~n below 0 (the larger of the two); the second
             * factor's sign bit is set where n's is not */
            const __m256i n =
                _mm256_sub_epi32(_mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(t + kGroup))), l0);
            const __m256 f = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_max_epi32(n, _mm256_xor_si256(n, ones))), inv);
            const __m256 sign = _mm256_castsi256_ps(_mm256_andnot_si256(n, signBit));
            const __m256 b = _mm256_mul_ps(sp, _mm256_div_ps(one, _mm256_add_ps(f, eps)));
            s8b = _mm256_add_ps(s8b, b);
            t8b = _mm256_add_ps(t8b, _mm256_mul_ps(b, _mm256_xor_ps(_mm256_sqrt_ps(f), sign)));
        }
    }
    _mm256_storeu_ps(S, s8);
    _mm256_storeu_ps(T, t8);
    _mm256_storeu_ps(S + kGroup, s8b);
    _mm256_storeu_ps(T + kGroup, t8b);
}

/* twinSumsAvx2 with the computed lanes in AVX-512 registers: the window
 * sums of 1 + 2 kWideRegs groups x.. of row y (inside the picture), the
 * first reading its pairs as in twinSumsAvx2, the others computing their
 * table values sixteen to a register. On a processor whose table reads wait
 * on the second-level cache (the window's luminances far apart, the pairs
 * spread over the table) the computed lanes cost less than the read ones;
 * two registers beside one read group measured best on the batch's photos.
 * The same operations in each lane, so the same bits. */
constexpr int kWideRegs = 2;
constexpr int kWideGroups = 1 + 2 * kWideRegs;

MP_TARGET_AVX512 MP_ROW_LOOP void wideSumsAvx512(const EnhanceVars &v, int x, int y, float *S, float *T)
{
    const uint16_t *centre = v.plane + (size_t)y * v.W + x;
    const TablePair *P[kGroup];
    for (int k = 0; k < kGroup; ++k)
        P[k] = gPairs + 65536 - centre[k];
    __m512i l0[kWideRegs];
    for (int z = 0; z < kWideRegs; ++z)
        l0[z] = _mm512_cvtepu16_epi32(_mm256_loadu_si256((const __m256i *)(centre + kGroup + 16 * z)));
    const __m512 inv = _mm512_set1_ps(kInv65535), eps = _mm512_set1_ps(0.001f), one = _mm512_set1_ps(1.0f);
    const __m512i ones = _mm512_set1_epi32(-1), signBit = _mm512_set1_epi32(INT32_MIN);
    __m256 s8 = _mm256_setzero_ps(), t8 = _mm256_setzero_ps();
    __m512 s16[kWideRegs], t16[kWideRegs];
    for (int z = 0; z < kWideRegs; ++z)
        s16[z] = t16[z] = _mm512_setzero_ps();
    const int R = v.R, s = v.s;
    const int last = std::min(R, v.H - 1 - y);
    for (int dy = v.panorama ? std::max(-R, -y) : MP_FirstInside(R, s, y); dy <= last; dy += s) {
        const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
        const uint16_t *row = v.plane + (size_t)(y + dy) * (size_t)v.W + x;
        const float *sprow = MP_SpatialRow(dy);
        for (int dx = -w; dx <= w; dx += s) {
            const uint16_t *t = row + dx;
            const __m256 sp = _mm256_set1_ps(sprow[dx]);
            __m256 wt, q;
            tapPairsBesideDivider(P, t, wt, q);
            const __m256 a = _mm256_mul_ps(sp, wt);
            s8 = _mm256_add_ps(s8, a);
            t8 = _mm256_add_ps(t8, _mm256_mul_ps(a, q));
            /* as in twinSumsAvx2 */
            const __m512 sp16 = _mm512_set1_ps(sprow[dx]);
#pragma GCC unroll 2
            for (int z = 0; z < kWideRegs; ++z) {
                const __m512i L1 = _mm512_cvtepu16_epi32(_mm256_loadu_si256((const __m256i *)(t + kGroup + 16 * z)));
                const __m512i n = _mm512_sub_epi32(L1, l0[z]);
                const __m512 f = _mm512_mul_ps(_mm512_cvtepi32_ps(_mm512_max_epi32(n, _mm512_xor_si512(n, ones))), inv);
                const __m512i sign = _mm512_andnot_si512(n, signBit);
                const __m512 b = _mm512_mul_ps(sp16, _mm512_div_ps(one, _mm512_add_ps(f, eps)));
                s16[z] = _mm512_add_ps(s16[z], b);
                const __m512 root = _mm512_castsi512_ps(_mm512_xor_si512(_mm512_castps_si512(_mm512_sqrt_ps(f)), sign));
                t16[z] = _mm512_add_ps(t16[z], _mm512_mul_ps(b, root));
            }
        }
    }
    _mm256_storeu_ps(S, s8);
    _mm256_storeu_ps(T, t8);
    for (int z = 0; z < kWideRegs; ++z) {
        _mm512_storeu_ps(S + kGroup + 16 * z, s16[z]);
        _mm512_storeu_ps(T + kGroup + 16 * z, t16[z]);
    }
}

/* enhanceGain and mp_put01 for the eight pixels of a group (source colours
 * src, luminances L0p, window sums S and T) in eight lanes: the same
 * operations in the same order, and square root and division are exact in
 * both, so the same bits. */
MP_TARGET_AVX2 MP_ROW_LOOP void enhanceGainsAvx2(const EnhanceVars &v, const uint16_t *L0p, const float *S,
                                                 const float *T, const uint16_t *src, uint16_t *dst)
{
    alignas(32) float c[3][8], tab[8];
    for (int k = 0; k < 8; ++k) {
        for (int ch = 0; ch < 3; ++ch)
            c[ch][k] = (float)src[3 * k + ch] * kInv65535;
        tab[k] = MP_temp3_table[L0p[k]];
    }
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 vS = _mm256_loadu_ps(S);
    const __m256 D = _mm256_and_ps(_mm256_div_ps(_mm256_loadu_ps(T), vS), _mm256_cmp_ps(vS, zero, _CMP_GT_OQ));
    const __m256 x = _mm256_load_ps(c[0]), y = _mm256_load_ps(c[1]), z = _mm256_load_ps(c[2]);
    const __m256 len =
        _mm256_sqrt_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(x, x), _mm256_mul_ps(y, y)), _mm256_mul_ps(z, z)));
    const __m256 Fm = _mm256_add_ps(one, _mm256_mul_ps(_mm256_set1_ps(1.3f), D));
    const __m256 Fu = _mm256_add_ps(
        one, _mm256_div_ps(_mm256_mul_ps(_mm256_set1_ps(5.0f), D), _mm256_add_ps(len, _mm256_set1_ps(0.001f))));
    const __m256 macro = _mm256_set1_ps(v.macro), micro = _mm256_set1_ps(v.micro);
    const __m256 J = _mm256_add_ps(
        _mm256_sub_ps(one, macro),
        _mm256_mul_ps(macro, _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, micro), Fm), _mm256_mul_ps(micro, Fu))));
    const __m256 t = _mm256_load_ps(tab);
    const __m256 g = _mm256_add_ps(_mm256_sub_ps(one, t), _mm256_mul_ps(J, t));
    alignas(32) int32_t out[3][8];
    const __m256 o[3] = {_mm256_mul_ps(x, g), _mm256_mul_ps(y, g), _mm256_mul_ps(z, g)};
    for (int ch = 0; ch < 3; ++ch) {
        /* mp_store01: 0 unless above 0, 65535 above 1, else truncated */
        __m256i w = _mm256_cvttps_epi32(_mm256_mul_ps(o[ch], _mm256_set1_ps(65535.0f)));
        w = _mm256_blendv_epi8(w, _mm256_set1_epi32(65535), _mm256_castps_si256(_mm256_cmp_ps(o[ch], one, _CMP_GT_OQ)));
        w = _mm256_and_si256(w, _mm256_castps_si256(_mm256_cmp_ps(o[ch], zero, _CMP_GT_OQ)));
        _mm256_store_si256((__m256i *)out[ch], w);
    }
    for (int k = 0; k < 8; ++k)
        for (int ch = 0; ch < 3; ++ch)
            dst[3 * k + ch] = (uint16_t)out[ch][k];
}
#endif

/* groupSums of the table pair (Wt, Q) (or of Wt and the luminance when Q is
 * null) whose pixel k's tables start at entry off[k]: on the AVX2 lanes when
 * v.avx2 is set, which read the same tables from gPairs. With Clip the
 * windows may reach past the left or right edge, which only the lanes take
 * (see clippedLanes). */
template <bool Clip = false>
inline void tableGroupSums(const EnhanceVars &v, int x, int y, const int32_t *off, const float *Wt, const float *Q,
                           float *S, float *T)
{
#if MP_HAVE_AVX2_BUILD
    if (Clip || v.avx2) {
        if (Q)
            groupSumsAvx2<false, Clip>(v, x, y, off, S, T);
        else
            groupSumsAvx2<true, Clip>(v, x, y, off, S, T);
        return;
    }
#endif
    const float *W8[kGroup], *Q8[kGroup];
    for (int k = 0; k < kGroup; ++k) {
        W8[k] = Wt + off[k];
        Q8[k] = Q ? Q + off[k] : nullptr;
    }
    if (Q)
        groupSums(
            v, x, y, W8, [&](int k, int L1) { return Q8[k][L1]; }, S, T);
    else
        groupSums(
            v, x, y, W8, [](int, int L1) { return (float)L1; }, S, T);
}

/* The three enhancers for a group of kGroup pixels x.. of row y (see
 * groupSums). ColorEnhance walks the group's windows together when at least
 * half of its pixels are near the hue, the others (which stay as they are)
 * riding along; otherwise those near the hue walk alone. With Clip the
 * windows may reach past the left or right edge (on the lanes only, see
 * clippedLanes). */
template <Kind K, bool Clip = false>
void enhanceGroup(const EnhanceVars &v, int x, int y, const uint16_t *srow, uint16_t *drow)
{
    const uint16_t *L0p = v.plane + (size_t)y * v.W + x;
    int32_t off[kGroup];
    float S[kGroup], T[kGroup];
    for (int k = 0; k < kGroup; ++k)
        off[k] = 65536 - L0p[k];
    if (K == Kind::Enhance) {
        tableGroupSums<Clip>(v, x, y, off, MP_temp_table, MP_temp4_table, S, T);
#if MP_HAVE_AVX2_BUILD
        if (v.avx2) {
            enhanceGainsAvx2(v, L0p, S, T, srow + 3 * x, drow + 3 * x);
            return;
        }
#endif
        for (int k = 0; k < kGroup; ++k) {
            const MP_float3 o = enhanceGain(v, L0p[k], S[k], T[k], mp_pixel01(srow + 3 * (x + k)));
            mp_put01(drow + 3 * (x + k), o);
        }
    } else if (K == Kind::Color) {
        float len[kGroup], t[kGroup];
        int near = 0;
        for (int k = 0; k < kGroup; ++k) {
            t[k] = colorHueWeight(v, mp_pixel01(srow + 3 * (x + k)), len[k]);
            near += t[k] > 0.0f;
        }
        const bool together = 2 * near >= kGroup;
        if (together)
            tableGroupSums<Clip>(v, x, y, off, MP_temp4_table, MP_temp_table, S, T);
        for (int k = 0; k < kGroup; ++k) {
            const uint16_t *sp = srow + 3 * (x + k);
            uint16_t *dp = drow + 3 * (x + k);
            if (!(t[k] > 0.0f)) {
                dp[0] = sp[0];
                dp[1] = sp[1];
                dp[2] = sp[2];
                continue;
            }
            if (!together) {
                const int L0 = L0p[k];
                windowSums(v, x + k, y, Clip, MP_temp4_table + 65536 - L0, MP_temp_table + 65536 - L0, S[k], T[k]);
            }
            mp_put01(dp, colorGain(v, mp_pixel01(sp), len[k], t[k], S[k], T[k]));
        }
    } else {
        float A[kGroup];
        tableGroupSums<Clip>(v, x, y, off, MP_temp4_table, nullptr, S, A);
        for (int k = 0; k < kGroup; ++k)
            off[k] = 65536 - artworkReference(L0p[k], S[k], A[k]);
        tableGroupSums<Clip>(v, x, y, off, MP_temp4_table, MP_temp_table, S, T);
        for (int k = 0; k < kGroup; ++k)
            mp_put01(drow + 3 * (x + k), artworkGain(mp_pixel01(srow + 3 * (x + k)), S[k], T[k]));
    }
}

#if MP_HAVE_AVX2_BUILD
/* The edge enhancer for two groups x.. of row y on the AVX2 lanes, the
 * second computing its table values (see twinSumsAvx2). */
void enhancePairAvx2(const EnhanceVars &v, int x, int y, const uint16_t *srow, uint16_t *drow)
{
    const uint16_t *L0p = v.plane + (size_t)y * v.W + x;
    float S[2 * kGroup], T[2 * kGroup];
    twinSumsAvx2(v, x, y, S, T);
    for (int g = 0; g < 2 * kGroup; g += kGroup)
        enhanceGainsAvx2(v, L0p + g, S + g, T + g, srow + 3 * (x + g), drow + 3 * (x + g));
}

/* The edge enhancer for kWideGroups groups x.. of row y, all but the first
 * computing their table values on the AVX-512 lanes (see wideSumsAvx512). */
void enhanceWideAvx512(const EnhanceVars &v, int x, int y, const uint16_t *srow, uint16_t *drow)
{
    const uint16_t *L0p = v.plane + (size_t)y * v.W + x;
    float S[kWideGroups * kGroup], T[kWideGroups * kGroup];
    wideSumsAvx512(v, x, y, S, T);
    for (int g = 0; g < kWideGroups * kGroup; g += kGroup)
        enhanceGainsAvx2(v, L0p + g, S + g, T + g, srow + 3 * (x + g), drow + 3 * (x + g));
}

/* Whether the clipped groups of row y may run on the lanes: no panorama
 * wrap, a reach within the width, and window rows off the picture's first
 * and last row, so a lane outside the picture still reads inside the
 * plane. */
bool clippedLanes(const EnhanceVars &v, int y)
{
    if (!v.avx2 || v.panorama || v.M > v.W)
        return false;
    return y + MP_FirstInside(v.R, v.s, y) >= 1 && y + std::min(v.R, v.H - 1 - y) <= v.H - 2;
}
#endif

template <Kind K>
void enhanceReducedSplit(TaskFuncParams tp)
{
    const EnhanceVars &V = MP_VarsOf<EnhanceVars>(tp);
    const EnhanceVars &v = V;
    const int n = std::min(v.M, v.W);
    const int m = std::max(n, v.W - n - 1);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = v.src + (size_t)y * v.W * 3;
        uint16_t *drow = v.dst + (size_t)y * v.W * 3;
        auto zone = [&](int x0, int x1, bool clip) {
            for (int x = x0; x < x1; ++x) {
                bool keep;
                const MP_float3 o = enhancePixel<K>(V, x, y, mp_pixel01(srow + 3 * x), clip, keep);
                if (keep) {
                    drow[3 * x] = srow[3 * x];
                    drow[3 * x + 1] = srow[3 * x + 1];
                    drow[3 * x + 2] = srow[3 * x + 2];
                } else {
                    mp_put01(drow + 3 * x, o);
                }
            }
        };
        /* the side zones, whose windows may reach past the picture */
#if MP_HAVE_AVX2_BUILD
        const bool lanes = clippedLanes(v, y);
#endif
        auto side = [&](int x0, int x1) {
            int x = x0;
#if MP_HAVE_AVX2_BUILD
            if (lanes)
                for (; x + kGroup <= x1; x += kGroup)
                    enhanceGroup<K, true>(v, x, y, srow, drow);
#endif
            zone(x, x1, true);
        };
        side(0, n);
        int x = n;
#if MP_HAVE_AVX2_BUILD
        if (K == Kind::Enhance && v.avx512 && gEnhancePairs)
            for (; x + kWideGroups * kGroup <= m; x += kWideGroups * kGroup)
                enhanceWideAvx512(v, x, y, srow, drow);
        if (K == Kind::Enhance && v.avx2 && gEnhancePairs)
            for (; x + 2 * kGroup <= m; x += 2 * kGroup)
                enhancePairAvx2(v, x, y, srow, drow);
#endif
        for (; x + kGroup <= m; x += kGroup)
            enhanceGroup<K>(v, x, y, srow, drow);
        /* the last interior pixels with the right zone: a lane group takes
         * windows inside the picture as well */
        side(x, v.W);
    }
}

template <Kind K>
void enhanceFull(TaskFuncParams tp)
{
    const EnhanceVars &V = MP_VarsOf<EnhanceVars>(tp);
    const EnhanceVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.layerType, v.layerOpacity, [&](int x, int y, MP_float3 s0) {
        bool keep;
        return enhancePixel<K>(V, x, y, s0, true, keep);
    });
}

void lumPlaneRows(TaskFuncParams tp) { mp_lum14_plane_rows(tp, *(const EnhanceVars *)tp.vars); }

void windowRows(TaskFuncParams tp)
{
    const EnhanceVars &v = *(const EnhanceVars *)tp.vars;
    MP_FillWindowRows(tp.y_start, tp.y_end, v.R, v.R, v.w);
}

/* Signed power table of the differences (entry 65536 + i: -(i/65535)^p,
 * entry 65535 - i: +(i/65535)^p) and the mirrored reciprocal weights. */
void signedPowerAndReciprocal(int from, int to, float power)
{
    for (int i = from; i < to; ++i) {
        const float f = (float)i * kInv65535;
        const float pw = powf(f, power);
        MP_temp_table[65536 + i] = -pw;
        MP_temp_table[65535 - i] = pw;
        const float r = 1.0f / (f + 0.001f);
        MP_temp4_table[65536 + i] = r;
        MP_temp4_table[65535 - i] = r;
    }
}

/* The radius of the enhancers and oil paint: 500 x slider x preview scale x
 * quality, limited to the window tables' 500, reduced to a multiple of the
 * loop step and at least 1. Also fills the limited row half-widths. */
MP_KernelWindow deriveWindow(EnhanceVars &V, const MP_Params *params, int lim)
{
    const MP_KernelWindow win = MP_DeriveKernelWindow((float)MP_MAX_EH_KERNELSIZE, params->p[0][0], params);
    int M = 0;
    for (int dy = -MP_MAX_KERNEL_HEIGHT; dy <= MP_MAX_KERNEL_HEIGHT; ++dy) {
        const int w = (dy >= -win.R && dy <= win.R) ? rowHalfWidth(params, dy, lim < 0 ? win.R : lim) : 0;
        V.hw[dy + MP_MAX_KERNEL_HEIGHT] = w;
        M = std::max(M, w);
    }
    V.M = M;
    return win;
}

/* The window over a sizex x sizey picture: size, radius, step and, in
 * panorama mode, the column wrap table of the reach V.M (the caller frees
 * V.wrap); false without memory. */
bool setWindow(EnhanceVars &V, int sizex, int sizey, const MP_KernelWindow &win)
{
    V.panorama = MP_UI_GetPanoramaMode() != 0;
    V.wrap = nullptr;
    if (V.panorama) {
        V.wrap = MP_MakeWrapTable(sizex, V.M);
        if (!V.wrap)
            return false;
    }
    V.W = sizex;
    V.H = sizey;
    V.R = win.R;
    V.s = win.step;
    return true;
}

/* Common driver of the three enhancers. */
template <Kind K>
int runEnhancer(EnhanceVars &V, int sizex, int sizey, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    MP_KERNEL_ENTRY(sizex, sizey);
    const int geoRow = K == Kind::Artwork ? MP_ROW_GEO_ArtworkEnhance : MP_ROW_GEO_Enhance;

    const MP_KernelWindow win = deriveWindow(V, params, -1);
    uint16_t *plane = (uint16_t *)MP_UpdateBuffer((size_t)sizex * (size_t)sizey * 2);
    if (!plane || !setWindow(V, sizex, sizey, win))
        return MP_ERR_MEMORY;

    MP_calcPrepareGeometry(sizex, sizey, geoRow, params);

    V.w = K == Kind::Artwork ? 1.0f / ((float)win.R * (float)win.R) : win.f;
    V.src = src;
    V.dst = dst;
    V.plane = plane;
    mp_set_lum_weights14(V, params);
    V.geoRow = geoRow;

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(lumPlaneRows, TaskParams, sizey, K == Kind::Enhance ? MP_ThreadBands() : MP_RowBandCount());
    MP_RunWindowBands(windowRows, TaskParams, win.R);

    V.macro = mp_finite_or(params->p[1][0], 0.0f);
    V.micro = mp_finite_or(params->p[2][0], 0.0f);
    if (K == Kind::Color) {
        V.power = 1.0f - 0.5f * mp_finite_or(params->p[1][0], 0.0f);
        const float h0 = mp_finite_or(params->p[3][2], 1.0f) + 0.001f;
        const float h1 = mp_finite_or(params->p[3][3], 1.0f) + 0.001f;
        const float h2 = mp_finite_or(params->p[3][4], 1.0f) + 0.001f;
        const float l = std::sqrt(h0 * h0 + h1 * h1 + h2 * h2);
        const float il = l > 0.0f && std::isfinite(l) ? 1.0f / l : 0.0f;
        V.hue[0] = h0 * il;
        V.hue[1] = h1 * il;
        V.hue[2] = h2 * il;
    } else if (K == Kind::Artwork) {
        V.power = 0.5f - 0.5f * mp_finite_or(params->p[1][0], 0.0f) + 0.001f;
    }
    return 1; /* the caller posts the tables and the main pass */
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelEnhance(TaskFuncParams tp) { lumPlaneRows(tp); }
void MP_TaskPre2_calcPixelColorEnhance(TaskFuncParams tp) { lumPlaneRows(tp); }
void MP_TaskPre2_calcPixelArtworkEnhance(TaskFuncParams tp) { lumPlaneRows(tp); }
void MP_TaskPre3_calcPixelEnhance(TaskFuncParams tp) { windowRows(tp); }
void MP_TaskPre3_calcPixelColorEnhance(TaskFuncParams tp) { windowRows(tp); }
void MP_TaskPre3_calcPixelArtworkEnhance(TaskFuncParams tp) { windowRows(tp); }

void MP_TaskPre1_calcPixelEnhance(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float f = (float)i * kInv65535;
        const float r = 1.0f / (f + 0.001f);
        MP_temp_table[65536 + i] = r;
        MP_temp_table[65535 - i] = r;
        const float q = std::sqrt(f);
        MP_temp4_table[65536 + i] = -q;
        MP_temp4_table[65535 - i] = q;
    }
    const float *k = tp.params->p[3];
    mp_knot_table(tp.y_start, tp.y_end, MP_temp3_table, k);
}

void MP_TaskPre1_calcPixelColorEnhance(TaskFuncParams tp)
{
    const EnhanceVars &v = *(const EnhanceVars *)tp.vars;
    signedPowerAndReciprocal(tp.y_start, tp.y_end, v.power);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp2_table[i] = powf((float)i * kInv65535, 24.0f);
}

void MP_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams tp)
{
    const EnhanceVars &v = *(const EnhanceVars *)tp.vars;
    signedPowerAndReciprocal(tp.y_start, tp.y_end, v.power);
}

void MP_Task_calcPixelEnhance(TaskFuncParams tp) { enhanceFull<Kind::Enhance>(tp); }
void MP_Task_calcPixelEnhanceReduced_split(TaskFuncParams tp) { enhanceReducedSplit<Kind::Enhance>(tp); }
void MP_Task_calcPixelColorEnhance(TaskFuncParams tp) { enhanceFull<Kind::Color>(tp); }
void MP_Task_calcPixelColorEnhanceReduced_split(TaskFuncParams tp) { enhanceReducedSplit<Kind::Color>(tp); }
void MP_Task_calcPixelArtworkEnhance(TaskFuncParams tp) { enhanceFull<Kind::Artwork>(tp); }
void MP_Task_calcPixelArtworkEnhanceReduced_split(TaskFuncParams tp) { enhanceReducedSplit<Kind::Artwork>(tp); }

} // extern "C"

namespace {

/* The main pass in the frame's blocks, with progress after every block, but
 * each block cut into four bands per thread that the pool hands out as
 * threads come free: a row reads only the luminance plane and its own source
 * pixels, so the cut changes no byte, and a thread slowed by the machine's
 * other work (or by bands of more clipped windows) no longer holds up the
 * whole block at its join. */
void runMainPass(MP_TaskFunc task, TaskFuncParams &tp, int H)
{
    const int threads = MP_ThreadBands();
    tp.y_start = 0;
    MP_ForEachBlockBand(
        H, threads, 4 * threads,
        [&](int start, int end) {
            tp.y_start = start;
            tp.y_end = end;
            C_AddTask(task, tp);
        },
        [&](int, int lastEnd) {
            C_WaitTasks();
            C_AddMessage(category, MP_BlockProgress(lastEnd, H));
        });
}

template <Kind K>
int enhanceKernel(int sizex, int sizey, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    EnhanceVars V{};
    MP_LibGuard guard;
    const int r = runEnhancer<K>(V, sizex, sizey, src, dst, params);
    if (r <= 0)
        return r;
    const MP_TaskFunc pre1 = K == Kind::Enhance ? MP_TaskPre1_calcPixelEnhance
                             : K == Kind::Color ? MP_TaskPre1_calcPixelColorEnhance
                                                : MP_TaskPre1_calcPixelArtworkEnhance;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(pre1, TaskParams);

    const int blendRow = K == Kind::Artwork ? MP_ROW_LAYER_ArtworkEnhance : MP_ROW_LAYER_Enhance;
    MP_SetLayer(V, params, blendRow);
    const bool full = MP_UseFullTask(params, blendRow);
    V.avx2 = !full && MP_HAVE_AVX2_BUILD && mp_use_avx2();
    V.avx512 = V.avx2 && mp_use_avx512();
    if (V.avx2)
        MP_RunTableBands(pairRows<K>, TaskParams);
    MP_TaskFunc task;
    if (K == Kind::Enhance)
        task = full ? MP_Task_calcPixelEnhance : MP_Task_calcPixelEnhanceReduced_split;
    else if (K == Kind::Color)
        task = full ? MP_Task_calcPixelColorEnhance : MP_Task_calcPixelColorEnhanceReduced_split;
    else
        task = full ? MP_Task_calcPixelArtworkEnhance : MP_Task_calcPixelArtworkEnhanceReduced_split;
    runMainPass(task, TaskParams, sizey);
    std::free(const_cast<int *>(V.wrap));
    V.wrap = nullptr;
    return 0;
}

} // namespace

bool MP_SetEnhancePairGroups(bool on)
{
    MP_LibGuard guard;
    const bool was = gEnhancePairs;
    gEnhancePairs = on;
    return was;
}

bool MP_GetEnhancePairGroups() { return gEnhancePairs; }

namespace {

/* ---- oil paint ---- */

template <bool Full>
void oilpaintRows(TaskFuncParams tp)
{
    const EnhanceVars &V = MP_VarsOf<EnhanceVars>(tp);
    const EnhanceVars &v = V;
    const MP_Params *params = tp.params;
    const bool geometry = Full && params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = v.src + (size_t)y * v.W * 3;
        uint16_t *drow = v.dst + (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x) {
            const uint16_t *sp = srow + 3 * x;
            uint16_t *dp = drow + 3 * x;
            float o = 1.0f;
            MP_float3 s0{};
            int own;
            if (Full) {
                s0 = mp_pixel01(sp);
                if (geometry) {
                    o = mp_geometry_opacity(x, y, params);
                    if (!(o > 0.0f)) {
                        mp_put01(dp, s0);
                        continue;
                    }
                }
                own = (int)((s0.x + s0.y + s0.z) * 65535.0f);
            } else {
                own = (int)sp[0] + sp[1] + sp[2];
            }
            unsigned u = 0, m = 0;
            uint64_t sr = 0, sg = 0, sb = 0;
            MP_WindowWalk(v, x, y, true, [&](int, int, size_t i) {
                const uint16_t *t = v.src + i * 3;
                ++u;
                if ((int)t[0] + t[1] + t[2] < own)
                    ++m;
                sr += t[0];
                sg += t[1];
                sb += t[2];
            });
            const bool keep = u == 0 || ((u >> 2) < m && m < ((3 * u) >> 2));
            if (!Full) {
                if (keep) {
                    dp[0] = sp[0];
                    dp[1] = sp[1];
                    dp[2] = sp[2];
                } else {
                    const float iu = 1.0f / (float)u;
                    dp[0] = mp_store16((float)sr * iu);
                    dp[1] = mp_store16((float)sg * iu);
                    dp[2] = mp_store16((float)sb * iu);
                }
                continue;
            }
            MP_float3 res = s0;
            if (!keep) {
                const float iu = kInv65535 / (float)u;
                res = MP_float3{(float)sr * iu, (float)sg * iu, (float)sb * iu};
            }
            MP_float3 out = mp_layer_method_opacity(v.layerType, s0, res, v.layerOpacity);
            if (o < 1.0f)
                out = mp_geometry_blend(s0, out, o);
            mp_put01(dp, out);
        }
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelOilpaint(TaskFuncParams tp) { oilpaintRows<true>(tp); }
void MP_Task_calcPixelOilpaintReduced(TaskFuncParams tp) { oilpaintRows<false>(tp); }

int MP_calcPixelEnhance(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return enhanceKernel<Kind::Enhance>(sizex, sizey, src, dst, params);
}

int MP_calcPixelColorEnhance(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return enhanceKernel<Kind::Color>(sizex, sizey, src, dst, params);
}

int MP_calcPixelArtworkEnhance(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return enhanceKernel<Kind::Artwork>(sizex, sizey, src, dst, params);
}

int MP_calcPixelOilpaint(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    EnhanceVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const MP_KernelWindow win = deriveWindow(V, params, MP_MAX_KERNEL_HEIGHT);
    const size_t bytes = (size_t)sizex * (size_t)sizey * 6;
    uint16_t *result = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!result || !setWindow(V, sizex, sizey, win))
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_Oilpaint, params);

    V.src = src;
    V.dst = result;
    MP_SetLayer(V, params, MP_ROW_LAYER_Oilpaint);

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    const MP_TaskFunc task =
        MP_UseFullTask(params, MP_ROW_LAYER_Oilpaint) ? MP_Task_calcPixelOilpaint : MP_Task_calcPixelOilpaintReduced;
    MP_RunBlocks(task, TaskParams, sizey, 1);
    std::memcpy(dst, result, bytes);
    std::free(const_cast<int *>(V.wrap));
    V.wrap = nullptr;
    return 0;
}

} // extern "C"
