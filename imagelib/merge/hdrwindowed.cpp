// The windowed weight operators: a pixel's weight from the differences to
// its neighbours in a window around it, in the manner of a bilateral filter
// (luminance differences, colour, log luminance, inverse-weighted
// differences, brightness and saturation, entropy). Each builds its tables,
// a per-pixel plane and the spatial weights, then weighs every pixel over
// its window (radius R, loop step S), or over its four direct neighbours
// when R is 1.
#include "merge/mp_merge.h"
#include "dispatch/mp_window.h"
#include "core/mp_simd.h"

#include <algorithm>

#if MP_HAVE_AVX2_BUILD
#include <immintrin.h>
#endif

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace mphdr;

namespace {

enum class Op { Linear, LumRgb, LogLinear, Quadric, SatLig, LumEntropy };

constexpr int kLogTable = 524288; /* private table of the log member */

struct WinVars : WeightJob {
    Op op = Op::Linear;
    Window win;
    float b = 0.0f;
    LumWeights lw14{0, 0, 0}; /* 16383 form */
    LumWeights lw16{0, 0, 0}; /* 16384 form */
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    uint16_t *L16 = nullptr; /* 16-bit plane */
    int32_t *I0 = nullptr;   /* int32 plane (pairs: I0, I1) */
    int32_t *I1 = nullptr;
    float *F0 = nullptr; /* float planes */
    float *F1 = nullptr;
    float *P = nullptr;      /* log member's private table */
    uint16_t *E16 = nullptr; /* linear member: its difference table's half in 16 bits */
    uint16_t *M16 = nullptr; /* linear member: the exponent map of the 16-bit plane */
    /* linear and saturation members, pair form: the window offsets of one half (rows below,
     * and the right half of the centre row), their count, whether the centre
     * is a sample, and the window's sample count; no offsets when the window
     * is not point-symmetric or too large for the form */
    const int *pairDx = nullptr;
    const int *pairDy = nullptr;
    int pairCount = 0;
    bool pairCentre = false;
    int pairSamples = 0;
};


/* The AVX2 lanes of the saturation member compute this in place of reading
 * the table: keep both the same operations. */
inline float invDistance(int k) { return 1.0f / ((float)k * kInv65535 + 0.001f); }

/* An exponent-mapped value (int)(x^g x 65535), kept in 0..65535. */
inline int expMap(int k, float g) { return mp_index16(powf((float)k * kInv65535, g) * 65535.0f); }

/* A float product turned into an int for the log member's masked index: a
 * non-finite or huge value (a parameter row from a file) never reaches the
 * conversion. */
inline int safeInt(float v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483520.0f)
        return 2147483520;
    if (v <= -2147483520.0f)
        return -2147483520;
    return (int)v;
}

/* The entropy member's index of a term e in 0..2. */
inline int entropyIndex(float e)
{
    if (!(e >= 0.0f))
        return 0;
    if (e > 2.0f)
        return 65535;
    return (int)(e * 32767.5f) & 0xFFFF;
}

template <class F>
inline void walk(const WinVars &v, int x, int y, F &&f)
{
    walkWindow(v.win, v.width, v.height, x, y, f);
}

inline void neighbours(const WinVars &v, int x, int y, size_t n[4]) { neighbours4(v.width, v.height, x, y, n); }

/* ---- table tasks ---- */

void MP_TaskPre1_calcPixelHDRwindowed(TaskFuncParams tp)
{
    const WinVars &v = *static_cast<const WinVars *>(tp.vars);
    for (int k = tp.y_start; k < tp.y_end; ++k) {
        const float x = (float)k * kInv65535;
        const float dn = 1.0f - fabsf(v.d - x); /* day/night closeness of k */
        switch (v.op) {
        case Op::Linear: {
            const int e = mp_index16(powf(x, v.b) * 65535.0f);
            MP_itemp_table[65536 + k] = e;
            MP_itemp_table[65535 - k] = e;
            const int m = expMap(k, v.g);
            MP_itemp2_table[k] = m;
            MP_temp2_table[k] = (1.0f - fabsf(v.d - (float)m * kInv65535)) * v.W;
            break;
        }
        case Op::LumRgb:
            MP_temp_table[k] = powf(4.0f * (float)k * kInv65535, v.b);
            MP_temp4_table[65536 + k] = MP_temp4_table[65535 - k] = invDistance(k);
            MP_temp5_table[k] = dn * v.W;
            break;
        case Op::LogLinear: {
            const float e = powf(x, v.g);
            MP_temp2_table[k] = e;
            // Black raised to a positive exponent is 0, whose logarithm is
            // -inf: it takes the level of the darkest non-black value, so
            // no infinite difference reaches the index conversion.
            float l = logf(e) / logf(2.0f);
            if (!std::isfinite(l)) {
                l = logf(powf(kInv65535, v.g)) / logf(2.0f);
                if (!std::isfinite(l))
                    l = 0.0f;
            }
            MP_temp3_table[k] = l;
            break;
        }
        case Op::Quadric:
            MP_temp4_table[65536 + k] = MP_temp4_table[65535 - k] = invDistance(k);
            MP_temp_table[65536 + k] = MP_temp_table[65535 - k] = powf(x, 4.0f * v.b) * invDistance(k);
            MP_temp5_table[k] = dn * v.W * 150.0f;
            MP_itemp_table[k] = expMap(k, v.g);
            break;
        case Op::SatLig:
            MP_temp_table[65536 + k] = MP_temp_table[65535 - k] = MP_pow(x, v.b);
            MP_temp4_table[65536 + k] = MP_temp4_table[65535 - k] = invDistance(k);
            MP_temp5_table[k] = dn * v.W * 10.0f;
            break;
        case Op::LumEntropy:
            MP_temp_table[65536 + k] = MP_temp_table[65535 - k] = powf(x, 0.1f);
            MP_temp2_table[k] = -x * logf(x * 0.999f + 0.001f) / logf(2.0f);
            MP_temp3_table[k] = powf(2.0f * x, v.b);
            MP_temp4_table[65536 + k] = MP_temp4_table[65535 - k] = invDistance(k);
            MP_temp5_table[k] = dn * v.W;
            MP_itemp_table[k] = expMap(k, v.g);
            break;
        }
    }
}

void MP_TaskPre3_calcPixelHDRloglinear(TaskFuncParams tp)
{
    const WinVars &v = *static_cast<const WinVars *>(tp.vars);
    const bool square = fabsf(1.0f - v.b) <= 0.001f;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float u = (float)i * (1.0f / 524287.0f);
        v.P[i] = square ? u * u : powf(u * u, v.b);
    }
}

/* ---- plane tasks ---- */

void MP_TaskPre2_calcPixelHDRwindowed(TaskFuncParams tp)
{
    const WinVars &v = *static_cast<const WinVars *>(tp.vars);
    for (size_t i = (size_t)tp.y_start * v.width; i < (size_t)tp.y_end * v.width; ++i) {
        const uint16_t *px = v.src + 3 * i;
        switch (v.op) {
        case Op::Linear:
            if (v.M16)
                v.M16[i] = (uint16_t)MP_itemp2_table[lumIndex(px, v.lw14)];
            else
                v.L16[i] = (uint16_t)lumIndex(px, v.lw14);
            break;
        case Op::LumRgb: {
            const int L = lumIndex(px, v.lw16);
            v.I0[i] = L;
            v.F0[i] = (float)((std::abs(px[1] - L) + std::abs(px[0] - L) + std::abs(px[2] - L)) >> 2);
            break;
        }
        case Op::LogLinear: {
            const int L = lumIndex(px, v.lw14);
            v.F0[i] = MP_temp2_table[L];
            v.F1[i] = MP_temp3_table[L];
            break;
        }
        case Op::Quadric:
        case Op::LumEntropy: v.L16[i] = (uint16_t)MP_itemp_table[lumIndex(px, v.lw16)]; break;
        case Op::SatLig: {
            v.L16[i] = (uint16_t)lumIndex(px, v.lw16);
            const int M = maxIndex(px);
            const int m = px[0] < px[1] ? (px[0] < px[2] ? px[0] : px[2]) : (px[1] < px[2] ? px[1] : px[2]);
            v.I0[i] = M;
            v.I1[i] = M == 0 ? 0 : (int)((float)m / (float)M * 65535.0f);
            break;
        }
        }
    }
}

/* ---- band tasks ---- */

/* The stored weight of one pixel over its full window. */
uint16_t fullWindow(const WinVars &v, int x, int y)
{
    const size_t ci = (size_t)y * v.width + x;
    switch (v.op) {
    case Op::Linear: {
        const int c = v.M16[ci];
        int64_t B = 0;
        int N = 0;
        walk(v, x, y, [&](int, int, size_t n) {
            B += MP_itemp_table[65536 + v.M16[n] - c];
            ++N;
        });
        const float val = (1.0f - fabsf(v.d - (float)c * kInv65535)) * ((float)B * kInv65535) / (float)N * v.W;
        return weight(val);
    }
    case Op::LumRgb: {
        const uint16_t *px = v.src + 3 * ci;
        const float F = ((float)px[0] * kInv65535) * v.lumr + ((float)px[1] * kInv65535) * v.lumg +
                        ((float)px[2] * kInv65535) * v.lumb;
        const int Hc = mp_index16(F * 65535.0f);
        const float I = 1.0f / (F + 0.001f);
        float sa = 0.0f, sat = 0.0f;
        walk(v, x, y, [&](int dx, int dy, size_t n) {
            const float a = MP_Spatial(dx, dy) * MP_temp4_table[65536 + Hc - v.I0[n]];
            sa += a;
            sat += a * MP_temp_table[mp_index16(I * v.F0[n])];
        });
        return weight((1.0f - fabsf(v.d - F)) * sat / sa * v.W);
    }
    case Op::LogLinear: {
        const float Ec = v.F0[ci], Lc = v.F1[ci];
        float sq = 0.0f, sqp = 0.0f;
        walk(v, x, y, [&](int dx, int dy, size_t n) {
            const float q = MP_Spatial(dx, dy) / (fabsf(Ec - v.F1[n]) + 0.001f);
            const int r = std::abs(safeInt((v.F1[n] - Lc) * 524287.0f)) & 0x7FFFF;
            sq += q;
            sqp += q * v.P[r];
        });
        const float val = mp_clamp01((1.0f - fabsf(v.d - Ec)) * sqp / sq * v.W * 150.0f);
        return weight(sqrtf(sqrtf(val)));
    }
    case Op::Quadric: {
        const int c = v.L16[ci];
        float sw = 0.0f, swt = 0.0f;
        walk(v, x, y, [&](int dx, int dy, size_t n) {
            const int k = 65536 + c - v.L16[n];
            const float w = MP_Spatial(dx, dy) * MP_temp4_table[k];
            sw += w;
            swt += w * MP_temp_table[k];
        });
        const float val = fminf(MP_temp5_table[c] * swt / sw, 1.0f);
        return weight(sqrtf(sqrtf(sqrtf(val))));
    }
    case Op::SatLig: {
        const int Lc = v.L16[ci], Mc = v.I0[ci], Qc = v.I1[ci];
        float sw = 0.0f, swu = 0.0f;
        walk(v, x, y, [&](int dx, int dy, size_t n) {
            const float w = MP_Spatial(dx, dy) * MP_temp4_table[65536 + Lc - v.L16[n]];
            sw += w;
            swu += w * (MP_temp_table[65536 + v.I0[n] - Mc] + MP_temp_table[65536 + v.I1[n] - Qc]);
        });
        return weight(sqrtf(fminf(MP_temp5_table[Lc] * swu / sw, 1.0f)));
    }
    case Op::LumEntropy: {
        const int c = v.L16[ci];
        float sw = 0.0f, swt = 0.0f;
        walk(v, x, y, [&](int dx, int dy, size_t n) {
            const int k = 65536 + c - v.L16[n];
            const float w = MP_Spatial(dx, dy) * MP_temp4_table[k];
            const float e = MP_temp2_table[v.L16[n]] + MP_temp_table[k];
            sw += w;
            swt += w * MP_temp3_table[entropyIndex(e)];
        });
        const int D = mp_index16(v.d * 65535.0f);
        return weight((1.0f - (float)std::abs(D - c) * kInv65535) * swt / sw * v.W);
    }
    }
    return 1;
}

/* The stored weight of one pixel from its four direct neighbours. */
uint16_t radiusOne(const WinVars &v, int x, int y)
{
    const size_t ci = (size_t)y * v.width + x;
    size_t nb[4];
    neighbours(v, x, y, nb);
    switch (v.op) {
    case Op::Linear: {
        const int c = MP_itemp2_table[v.L16[ci]];
        int64_t B = 0;
        for (size_t n : nb)
            B += MP_itemp_table[65536 + MP_itemp2_table[v.L16[n]] - c];
        // 1/16383, not 1/(4 x 65535): the radius-1 weights are 16 times a mean.
        return weight((float)B * 6.1038882e-05f * MP_temp2_table[v.L16[ci]]);
    }
    case Op::LumRgb: {
        const int Lc = v.I0[ci];
        float sa = 0.0f, sat = 0.0f;
        for (size_t n : nb) {
            const float a = MP_temp4_table[65536 + Lc - v.I0[n]];
            sa += a;
            sat += a * MP_temp_table[mp_index16(MP_temp4_table[65536 + Lc] * v.F0[n])];
        }
        return weight(MP_temp5_table[Lc] * sat / sa);
    }
    case Op::LogLinear: {
        const float Ec = v.F0[ci], Lc = v.F1[ci];
        float sq = 0.0f, sqp = 0.0f;
        for (size_t n : nb) {
            const float delta = fabsf(v.F1[n] - Lc);
            const float q = 1.0f / (delta + 0.001f);
            sq += q;
            sqp += q * v.P[safeInt(delta * 524287.0f) & 0x7FFFF];
        }
        // One-sided day/night factor, unlike the full window.
        const float f = v.d - Ec < 0.0f ? 1.0f : 1.0f - (v.d - Ec);
        const float val = fminf(f * 150.0f * v.W * sqp / sq, 1.0f);
        return weight(val > 0.0f ? sqrtf(sqrtf(val)) : val);
    }
    case Op::Quadric: {
        const int c = v.L16[ci];
        float st = 0.0f, sw = 0.0f;
        for (size_t n : nb) {
            const int k = 65536 + c - v.L16[n];
            st += MP_temp_table[k];
            sw += MP_temp4_table[k];
        }
        const float val = fminf(MP_temp5_table[c] * st / sw, 1.0f);
        return weight(sqrtf(sqrtf(sqrtf(val))));
    }
    case Op::SatLig: {
        const int Lc = v.L16[ci], Mc = v.I0[ci], Qc = v.I1[ci];
        const float s0 = MP_Spatial(0, 0), s1 = MP_Spatial(1, 0);
        float sw = 0.0f, swu = 0.0f;
        for (size_t n : nb) {
            const float w = MP_temp4_table[65536 + Lc - v.L16[n]];
            sw += w;
            swu += w * (MP_temp_table[65536 + v.I0[n] - Mc] + MP_temp_table[65536 + v.I1[n] - Qc]);
        }
        const float val = MP_temp5_table[Lc] * (s1 * swu) / (s1 * sw + s0 * MP_temp4_table[65536]);
        return weight(sqrtf(fminf(val, 1.0f)));
    }
    case Op::LumEntropy: {
        const int c = v.L16[ci];
        const float s0 = MP_Spatial(0, 0), s1 = MP_Spatial(1, 0);
        float sw = s0 * MP_temp4_table[65536];
        float swt = sw * MP_temp3_table[entropyIndex(MP_temp2_table[c] + MP_temp_table[65536])];
        for (size_t n : nb) {
            const int k = 65536 + c - v.L16[n];
            const float w = s1 * MP_temp4_table[k];
            sw += w;
            swt += w * MP_temp3_table[entropyIndex(MP_temp2_table[v.L16[n]] + MP_temp_table[k])];
        }
        return weight(MP_temp5_table[c] * swt / sw);
    }
    }
    return 1;
}

/* ---- side-by-side rows ----
 * The pixels whose whole window lies inside the picture walk the same
 * offsets. For them the window loop runs outside and a short run of pixels
 * inside, each pixel keeping its own sums: every pixel receives the same
 * terms in the same order as in fullWindow, so the weights are the same to
 * the bit, but the pixels' dependent additions run side by side. */

constexpr int kChunk = 256;

/* The AVX2 lanes of the two inner loops: the same operations in the same
 * order as the scalar loops after them, eight pixels at once; each returns
 * the pixels done. */
#if MP_HAVE_AVX2_BUILD
/* The tables indexed by a difference d hold, at 65536 + d, the same value
 * for d and for -1 - d (they are filled from both ends). The lanes read the
 * non-negative half only, at d for d >= 0 and at -1 - d = ~d below: the same
 * value, from half the memory, so the tables the window reads at random stay
 * in the core's cache. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE __m256i foldAvx2(__m256i d) { return _mm256_xor_si256(d, _mm256_srai_epi32(d, 31)); }

MP_TARGET_AVX2 int satligLanesAvx2(float sp, const uint16_t *Lc, const uint16_t *Ln, const int32_t *Mc,
                                   const int32_t *Mn, const int32_t *Qc, const int32_t *Qn, const float *T, float *sw,
                                   float *swu, int n)
{
    const __m256 vsp = _mm256_set1_ps(sp);
    const __m256 one = _mm256_set1_ps(1.0f), step = _mm256_set1_ps(kInv65535), bias = _mm256_set1_ps(0.001f);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i lc = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(Lc + x)));
        const __m256i ln = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(Ln + x)));
        /* the inverse distance table's value, computed as the table was
         * filled: the divider is idle while the loads gather */
        const __m256 k = _mm256_cvtepi32_ps(foldAvx2(_mm256_sub_epi32(lc, ln)));
        const __m256 inv = _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(k, step), bias));
        const __m256 w = _mm256_mul_ps(vsp, inv);
        _mm256_storeu_ps(sw + x, _mm256_add_ps(_mm256_loadu_ps(sw + x), w));
        const __m256i im = _mm256_sub_epi32(_mm256_loadu_si256((const __m256i *)(Mn + x)),
                                            _mm256_loadu_si256((const __m256i *)(Mc + x)));
        const __m256i iq = _mm256_sub_epi32(_mm256_loadu_si256((const __m256i *)(Qn + x)),
                                            _mm256_loadu_si256((const __m256i *)(Qc + x)));
        const __m256 u =
            _mm256_add_ps(_mm256_i32gather_ps(T, foldAvx2(im), 4), _mm256_i32gather_ps(T, foldAvx2(iq), 4));
        _mm256_storeu_ps(swu + x, _mm256_add_ps(_mm256_loadu_ps(swu + x), _mm256_mul_ps(w, u)));
    }
    return x;
}

/* E16 is the folded half of the linear member's table in 16 bits (its
 * values are 0..65535) with one spare entry at the end: a lane reads the 32
 * bits at entry i and keeps the low half, entry i. A quarter of the int
 * table's memory. */
MP_TARGET_AVX2 int linearLanesAvx2(const uint16_t *E16, const uint16_t *mn, const uint16_t *centre, int32_t *cm, int n)
{
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i k = _mm256_sub_epi32(_mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(mn + x))),
                                           _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(centre + x))));
        const __m256i e = _mm256_and_si256(_mm256_i32gather_epi32((const int *)E16, foldAvx2(k), 2), low);
        _mm256_storeu_si256((__m256i *)(cm + x), _mm256_add_epi32(_mm256_loadu_si256((const __m256i *)(cm + x)), e));
    }
    return x;
}

/* The pair form's lanes: the offset pairs (q, q + o) of eight neighbouring
 * q. Pixel q takes E(m(q + o) - m(q)) and q + o takes E(m(q) - m(q + o)).
 * With a = |d| for that difference d, one of the two is f(a) and the other
 * f(a - 1) (both f(0) when d = 0), where f is the folded half; those are two
 * neighbouring entries of E16, which one 32-bit read at entry max(a - 1, 0)
 * yields together: the low half is f(a - 1), the high half f(a). Returns
 * the q done. */
MP_TARGET_AVX2 int pairLanesAvx2(const uint16_t *E16, const uint16_t *mq, const uint16_t *mp, int32_t *accQ,
                                 int32_t *accP, int n)
{
    const __m256i low = _mm256_set1_epi32(0xFFFF), one = _mm256_set1_epi32(1), zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i d = _mm256_sub_epi32(_mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(mp + x))),
                                           _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(mq + x))));
        const __m256i j = _mm256_max_epi32(_mm256_sub_epi32(_mm256_abs_epi32(d), one), zero);
        const __m256i g = _mm256_i32gather_epi32((const int *)E16, j, 2);
        const __m256i lo = _mm256_and_si256(g, low), hi = _mm256_srli_epi32(g, 16);
        const __m256i toQ = _mm256_blendv_epi8(lo, hi, _mm256_cmpgt_epi32(d, zero));
        const __m256i toP = _mm256_blendv_epi8(lo, hi, _mm256_cmpgt_epi32(zero, d));
        _mm256_storeu_si256((__m256i *)(accQ + x),
                            _mm256_add_epi32(_mm256_loadu_si256((const __m256i *)(accQ + x)), toQ));
        _mm256_storeu_si256((__m256i *)(accP + x),
                            _mm256_add_epi32(_mm256_loadu_si256((const __m256i *)(accP + x)), toP));
    }
    return x;
}

/* The saturation member's lanes of one offset o for eight neighbouring q:
 * the weight and weighted term of q towards q + o (added to the own sums,
 * or stored when Add is false) and those of q + o towards q (stored). Each
 * value takes the operations of satligLanesAvx2 for its centre; the two
 * tables' entries of a pair are neighbours, read as one 64-bit pair.
 * Returns the q done. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE void pairHalvesAvx2(const float *T, __m256i d, __m256 &toQ, __m256 &toP)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i j = _mm256_max_epi32(_mm256_sub_epi32(_mm256_abs_epi32(d), _mm256_set1_epi32(1)), zero);
    const __m256i g0 = _mm256_i32gather_epi64((const long long *)T, _mm256_castsi256_si128(j), 4);
    const __m256i g1 = _mm256_i32gather_epi64((const long long *)T, _mm256_extracti128_si256(j, 1), 4);
    /* even floats are the entries at j, odd ones those at j + 1 */
    const __m256 a = _mm256_castsi256_ps(g0), b = _mm256_castsi256_ps(g1);
    const __m256 lo = _mm256_castpd_ps(
        _mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))), 0xD8));
    const __m256 hi = _mm256_castpd_ps(
        _mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))), 0xD8));
    toQ = _mm256_blendv_ps(lo, hi, _mm256_castsi256_ps(_mm256_cmpgt_epi32(d, zero)));
    toP = _mm256_blendv_ps(lo, hi, _mm256_castsi256_ps(_mm256_cmpgt_epi32(zero, d)));
}

template <bool Add>
MP_TARGET_AVX2 int satligPairLanesAvx2(float spQ, float spP, const uint16_t *Lq, const uint16_t *Ln, const int32_t *Mq,
                                       const int32_t *Mn, const int32_t *Qq, const int32_t *Qn, const float *T,
                                       float *ownW, float *ownWU, float *pW, float *pWU, int n)
{
    const __m256 vq = _mm256_set1_ps(spQ), vp = _mm256_set1_ps(spP);
    const __m256 one = _mm256_set1_ps(1.0f), step = _mm256_set1_ps(kInv65535), bias = _mm256_set1_ps(0.001f);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i lq = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(Lq + x)));
        const __m256i ln = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(Ln + x)));
        const __m256 kq = _mm256_cvtepi32_ps(foldAvx2(_mm256_sub_epi32(lq, ln)));
        const __m256 kp = _mm256_cvtepi32_ps(foldAvx2(_mm256_sub_epi32(ln, lq)));
        const __m256 wq = _mm256_mul_ps(vq, _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(kq, step), bias)));
        const __m256 wp = _mm256_mul_ps(vp, _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(kp, step), bias)));
        __m256 mQ, mP, qQ, qP;
        pairHalvesAvx2(T,
                       _mm256_sub_epi32(_mm256_loadu_si256((const __m256i *)(Mn + x)),
                                        _mm256_loadu_si256((const __m256i *)(Mq + x))),
                       mQ, mP);
        pairHalvesAvx2(T,
                       _mm256_sub_epi32(_mm256_loadu_si256((const __m256i *)(Qn + x)),
                                        _mm256_loadu_si256((const __m256i *)(Qq + x))),
                       qQ, qP);
        const __m256 wuq = _mm256_mul_ps(wq, _mm256_add_ps(mQ, qQ));
        if (Add) {
            _mm256_storeu_ps(ownW + x, _mm256_add_ps(_mm256_loadu_ps(ownW + x), wq));
            _mm256_storeu_ps(ownWU + x, _mm256_add_ps(_mm256_loadu_ps(ownWU + x), wuq));
        } else {
            _mm256_storeu_ps(ownW + x, wq);
            _mm256_storeu_ps(ownWU + x, wuq);
        }
        _mm256_storeu_ps(pW + x, wp);
        _mm256_storeu_ps(pWU + x, _mm256_mul_ps(wp, _mm256_add_ps(mP, qP)));
    }
    return x;
}
#else
template <bool Add>
inline int satligPairLanesAvx2(float, float, const uint16_t *, const uint16_t *, const int32_t *, const int32_t *,
                               const int32_t *, const int32_t *, const float *, float *, float *, float *, float *, int)
{
    return 0;
}
inline int pairLanesAvx2(const uint16_t *, const uint16_t *, const uint16_t *, int32_t *, int32_t *, int) { return 0; }
inline int satligLanesAvx2(float, const uint16_t *, const uint16_t *, const int32_t *, const int32_t *, const int32_t *,
                           const int32_t *, const float *, float *, float *, int)
{
    return 0;
}
inline int linearLanesAvx2(const uint16_t *, const uint16_t *, const uint16_t *, int32_t *, int) { return 0; }
#endif

/* The linear member's interior in pair form, for the interior rows r0..r1-1
 * of a band: every offset pair of the window is looked up once and counted
 * for both of its pixels, half the table reads of the row runs. Integer sums
 * do not depend on their order, so the weights are those of fullWindow. The
 * band's columns go in strips; a ring of R + 1 rows per strip holds the sums
 * of the rows that still receive terms from the rows being walked. */
constexpr int kPairStrip = 512;

MP_TARGET_AVX2 void linearPairsAvx2(const WinVars &v, int r0, int r1, int D, std::vector<int32_t> &ringStore)
{
    const int W = v.width, R = v.win.R;
    const int *E = MP_itemp_table + 65536;
    const int32_t centre = v.pairCentre ? E[0] : 0;
    const float N = (float)v.pairSamples;
    for (int xs = D; xs < W - D; xs += kPairStrip) {
        const int xe = std::min(xs + kPairStrip, W - D);
        const int bx = xs - D, Wr = xe - xs + 2 * D;
        /* R + 1 ring rows for the partners' terms, one row for the terms
         * of the row being walked: apart, so a store of one never overlaps
         * a load of the other in the same lane step */
        ringStore.assign((size_t)(R + 2) * Wr, 0);
        int32_t *ring = ringStore.data(), *own = ring + (size_t)(R + 1) * Wr;
        auto slot = [&](int y) { return ring + (size_t)(y % (R + 1)) * Wr; };
        for (int yq = r0 - R; yq < r1; ++yq) {
            const uint16_t *rowQ = v.M16 + (size_t)yq * W;
            int32_t *accQ = slot(yq);
            for (int t = 0; t < v.pairCount; ++t) {
                const int dx = v.pairDx[t], dy = v.pairDy[t];
                if (yq + dy < r0)
                    continue; /* neither pixel is one of the band's */
                /* every q whose own sum or whose partner's sum the strip
                 * needs; both lie within the ring's columns */
                const int a = dx >= 0 ? xs - dx : xs, b = dx >= 0 ? xe : xe - dx;
                const uint16_t *mq = rowQ + a, *mp = v.M16 + (size_t)(yq + dy) * W + a + dx;
                int32_t *aq = own + (a - bx), *ap = slot(yq + dy) + (a + dx - bx);
                const int n = b - a;
                int x = pairLanesAvx2(v.E16, mq, mp, aq, ap, n);
                for (; x < n; ++x) {
                    const int d = (int)mp[x] - (int)mq[x];
                    aq[x] += E[d];
                    ap[x] += E[-d];
                }
            }
            if (yq >= r0) {
                const size_t c = (size_t)yq * W;
                for (int x = xs; x < xe; ++x) {
                    const int cc = v.M16[c + x];
                    const int32_t B = accQ[x - bx] + own[x - bx] + centre;
                    const float val = (1.0f - fabsf(v.d - (float)cc * kInv65535)) * ((float)B * kInv65535) / N * v.W;
                    v.dst[c + x] = weight(val);
                }
            }
            /* the slot takes row yq + R + 1 next */
            std::fill(accQ, accQ + Wr, 0);
            std::fill(own, own + Wr, 0);
        }
    }
}

/* The saturation member's interior in pair form: as the linear member's,
 * each offset pair read once for both pixels, but float sums depend on their
 * order, so every pixel must receive its terms in the window's order (rows
 * from the top, each from the left). The rows are walked from the top; a
 * pixel's terms towards the rows above arrive as the partner terms of
 * earlier rows, those of its own row and below from its own walk. Within one
 * walked row the partner terms of an offset row are stored and added
 * right-to-left (the partner sees the offset mirrored), and in the centre
 * row the partner terms come before the centre and the pixel's own terms. */
constexpr int kSatligStrip = 256;

MP_TARGET_AVX2 void satligPairsAvx2(const WinVars &v, int r0, int r1, int D, std::vector<float> &store)
{
    const int W = v.width, R = v.win.R, S = v.win.S;
    const float *T = MP_temp_table + 65536, *T4 = MP_temp4_table + 65536;
    /* the offset rows of the half: row index dy / S, offsets dx ascending */
    const int rowsHalf = R / S + 1;
    int first[MP_MAX_KERNEL_HEIGHT + 2];
    int maxTaps = 0;
    {
        int t = 0;
        for (int r = 0; r < rowsHalf; ++r) {
            first[r] = t;
            while (t < v.pairCount && v.pairDy[t] == r * S)
                ++t;
            maxTaps = std::max(maxTaps, t - first[r]);
        }
        first[rowsHalf] = t;
    }
    const float sp0 = MP_Spatial(0, 0);
    const float w0 = sp0 * (1.0f / ((float)0 * kInv65535 + 0.001f));
    const float wu0 = w0 * (T[0] + T[0]);
    const int Wr = kSatligStrip + 2 * D;
    /* ring: R + 1 rows of (sw, swu); per offset of a row: the partner terms
     * and, in the centre row, the own terms (w and w u each) */
    store.assign((size_t)(R + 1) * Wr * 2 + (size_t)maxTaps * Wr * 4, 0.0f);
    float *ring = store.data(), *buf = ring + (size_t)(R + 1) * Wr * 2;
    auto sw = [&](int y) { return ring + (size_t)(y % (R + 1)) * Wr * 2; };
    auto part = [&](int k) { return buf + (size_t)k * Wr * 4; };
    for (int xs = D; xs < W - D; xs += kSatligStrip) {
        const int xe = std::min(xs + kSatligStrip, W - D);
        const int bx = xs - D;
        std::fill(ring, ring + (size_t)(R + 1) * Wr * 2, 0.0f);
        for (int yq = r0 - R; yq < r1; ++yq) {
            const size_t rq = (size_t)yq * W;
            float *ownW = sw(yq), *ownWU = ownW + Wr;
            for (int r = 0; r < rowsHalf; ++r) {
                const int dy = r * S;
                if (yq + dy < r0 && yq < r0)
                    continue;
                const bool centreRow = dy == 0;
                for (int t = first[r]; t < first[r + 1]; ++t) {
                    const int dx = v.pairDx[t];
                    const int a = dx >= 0 ? xs - dx : xs, b = dx >= 0 ? xe : xe - dx, n = b - a;
                    const size_t cq = rq + a, cn = (size_t)(yq + dy) * W + a + dx;
                    float *P = part(t - first[r]);
                    float *oW = centreRow ? P + 2 * Wr : ownW, *oWU = centreRow ? P + 3 * Wr : ownWU;
                    oW += a - bx;
                    oWU += a - bx;
                    float *pW = P + (a + dx - bx), *pWU = P + Wr + (a + dx - bx);
                    const float spQ = MP_Spatial(dx, dy), spP = MP_Spatial(-dx, -dy);
                    int x = centreRow
                                ? satligPairLanesAvx2<false>(spQ, spP, v.L16 + cq, v.L16 + cn, v.I0 + cq, v.I0 + cn,
                                                             v.I1 + cq, v.I1 + cn, T, oW, oWU, pW, pWU, n)
                                : satligPairLanesAvx2<true>(spQ, spP, v.L16 + cq, v.L16 + cn, v.I0 + cq, v.I0 + cn,
                                                            v.I1 + cq, v.I1 + cn, T, oW, oWU, pW, pWU, n);
                    for (; x < n; ++x) {
                        const int lq = v.L16[cq + x], ln = v.L16[cn + x];
                        const int mq = v.I0[cq + x], mn = v.I0[cn + x], qq = v.I1[cq + x], qn = v.I1[cn + x];
                        const float wq = spQ * T4[lq - ln], wp = spP * T4[ln - lq];
                        const float wuq = wq * (T[mn - mq] + T[qn - qq]);
                        if (centreRow) {
                            oW[x] = wq;
                            oWU[x] = wuq;
                        } else {
                            oW[x] += wq;
                            oWU[x] += wuq;
                        }
                        pW[x] = wp;
                        pWU[x] = wp * (T[mq - mn] + T[qq - qn]);
                    }
                }
                /* the partner terms, right-to-left, into the partners' row */
                float *tW = sw(yq + dy), *tWU = tW + Wr;
                for (int t = first[r + 1] - 1; t >= first[r]; --t) {
                    const int dx = v.pairDx[t];
                    const int a = (dx >= 0 ? xs - dx : xs) + dx - bx, b = (dx >= 0 ? xe : xe - dx) + dx - bx;
                    const float *P = part(t - first[r]);
                    for (int x = a; x < b; ++x) {
                        tW[x] += P[x];
                        tWU[x] += P[Wr + x];
                    }
                }
                if (centreRow) {
                    if (v.pairCentre)
                        for (int x = 0; x < Wr; ++x) {
                            ownW[x] += w0;
                            ownWU[x] += wu0;
                        }
                    for (int t = first[r]; t < first[r + 1]; ++t) {
                        const int dx = v.pairDx[t];
                        const int a = (dx >= 0 ? xs - dx : xs) - bx, b = (dx >= 0 ? xe : xe - dx) - bx;
                        const float *P = part(t - first[r]);
                        for (int x = a; x < b; ++x) {
                            ownW[x] += P[2 * Wr + x];
                            ownWU[x] += P[3 * Wr + x];
                        }
                    }
                }
            }
            if (yq >= r0)
                for (int x = xs; x < xe; ++x)
                    v.dst[rq + x] =
                        weight(sqrtf(fminf(MP_temp5_table[v.L16[rq + x]] * ownWU[x - bx] / ownW[x - bx], 1.0f)));
            /* the slot takes row yq + R + 1 next */
            std::fill(ownW, ownW + 2 * Wr, 0.0f);
        }
    }
}

struct ChunkScratch {
    float a[kChunk], b[kChunk];
    int32_t part[kChunk];
    int64_t sum[kChunk];
};

template <bool Avx2>
MP_ALWAYS_INLINE void satligChunk(const WinVars &v, int y, int x0, int n, ChunkScratch &s)
{
    const int W = v.width, R = v.win.R, S = v.win.S;
    const size_t c = (size_t)y * W + x0;
    const uint16_t *__restrict Lc = v.L16 + c;
    const int32_t *__restrict Mc = v.I0 + c, *__restrict Qc = v.I1 + c;
    const float *__restrict T = MP_temp_table + 65536, *__restrict T4 = MP_temp4_table + 65536;
    float *__restrict sw = s.a, *__restrict swu = s.b;
    for (int x = 0; x < n; ++x)
        sw[x] = swu[x] = 0.0f;
    for (int dy = -R; dy <= R; dy += S) {
        const int D = v.win.halfWidth(dy);
        for (int dx = -D; dx <= D; dx += S) {
            const float sp = MP_Spatial(dx, dy);
            const size_t o = (size_t)(y + dy) * W + x0 + dx;
            const uint16_t *__restrict Ln = v.L16 + o;
            const int32_t *__restrict Mn = v.I0 + o, *__restrict Qn = v.I1 + o;
            int x = 0;
            if (Avx2)
                x = satligLanesAvx2(sp, Lc, Ln, Mc, Mn, Qc, Qn, T, sw, swu, n);
            for (; x < n; ++x) {
                const float w = sp * T4[(int)Lc[x] - (int)Ln[x]];
                sw[x] += w;
                swu[x] += w * (T[Mn[x] - Mc[x]] + T[Qn[x] - Qc[x]]);
            }
        }
    }
    for (int x = 0; x < n; ++x)
        v.dst[c + x] = weight(sqrtf(fminf(MP_temp5_table[Lc[x]] * swu[x] / sw[x], 1.0f)));
}

template <bool Avx2>
MP_ALWAYS_INLINE void linearChunk(const WinVars &v, int y, int x0, int n, ChunkScratch &s)
{
    const int W = v.width, R = v.win.R, S = v.win.S;
    const size_t c = (size_t)y * W + x0;
    const int *__restrict E = MP_itemp_table + 65536;
    int32_t *__restrict cm = s.part + 0;
    int64_t *__restrict B = s.sum;
    int N = 0;
    for (int x = 0; x < n; ++x)
        B[x] = 0;
    /* the centre values, from the exponent-mapped plane */
    const uint16_t *__restrict centre = v.M16 + c;
    for (int dy = -R; dy <= R; dy += S) {
        const int D = v.win.halfWidth(dy);
        /* one row's sum fits an int (at most 1001 terms of at most 65535) */
        const uint16_t *__restrict mr = v.M16 + (size_t)(y + dy) * W + x0 - D;
        for (int x = 0; x < n; ++x)
            cm[x] = 0;
        for (int dx = -D; dx <= D; dx += S) {
            const uint16_t *__restrict mn = mr + D + dx;
            int x = 0;
            if (Avx2)
                x = linearLanesAvx2(v.E16, mn, centre, cm, n);
            for (; x < n; ++x)
                cm[x] += E[(int)mn[x] - (int)centre[x]];
            ++N;
        }
        for (int x = 0; x < n; ++x)
            B[x] += cm[x];
    }
    for (int x = 0; x < n; ++x) {
        const int cc = centre[x];
        const float val = (1.0f - fabsf(v.d - (float)cc * kInv65535)) * ((float)B[x] * kInv65535) / (float)N * v.W;
        v.dst[c + x] = weight(val);
    }
}

template <bool Avx2>
MP_ALWAYS_INLINE void interiorRun(const WinVars &v, int y, int x0, int x1, ChunkScratch &s)
{
    for (int x = x0; x < x1; x += kChunk) {
        const int n = std::min(kChunk, x1 - x);
        if (v.op == Op::SatLig)
            satligChunk<Avx2>(v, y, x, n, s);
        else
            linearChunk<Avx2>(v, y, x, n, s);
    }
}

MP_TARGET_AVX2 void interiorRunAvx2(const WinVars &v, int y, int x0, int x1, ChunkScratch &s)
{
    interiorRun<true>(v, y, x0, x1, s);
}

void interiorRunBase(const WinVars &v, int y, int x0, int x1, ChunkScratch &s) { interiorRun<false>(v, y, x0, x1, s); }

void MP_Task_calcPixelHDRwindowed(TaskFuncParams tp)
{
    const WinVars &v = *static_cast<const WinVars *>(tp.vars);
    const int W = v.width, H = v.height, R = v.win.R;
    const bool rows = v.op == Op::SatLig || v.op == Op::Linear;
    int D = 0;
    for (int dy = -R; dy <= R; dy += v.win.S)
        D = std::max(D, (int)v.win.halfWidth(dy));
    const bool avx2 = MP_HAVE_AVX2_BUILD && mp_use_avx2();
    /* the interior rows of the band, in pair form where it applies */
    const int r0 = std::max(tp.y_start, R), r1 = std::min(tp.y_end, H - R);
    const bool pairs = avx2 && rows && v.pairCount > 0 && r1 > r0 && W > 2 * D;
    if (pairs && v.op == Op::Linear) {
        std::vector<int32_t> ring;
        linearPairsAvx2(v, r0, r1, D, ring);
    } else if (pairs) {
        std::vector<float> ring;
        satligPairsAvx2(v, r0, r1, D, ring);
    }
    ChunkScratch s; /* about 10 KB, on the task's stack */
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        int x0 = W, x1 = W;
        if (rows && y >= R && y + R <= H - 1 && W > 2 * D) {
            x0 = D;
            x1 = W - D;
        }
        for (int x = 0; x < x0; ++x)
            v.dst[(size_t)y * W + x] = fullWindow(v, x, y);
        if (x1 > x0 && !pairs) {
            if (avx2)
                interiorRunAvx2(v, y, x0, x1, s);
            else
                interiorRunBase(v, y, x0, x1, s);
        }
        for (int x = std::max(x0, x1); x < W; ++x)
            v.dst[(size_t)y * W + x] = fullWindow(v, x, y);
    }
}

void MP_Task_calcPixelHDRwindowed_size1(TaskFuncParams tp)
{
    const WinVars &v = *static_cast<const WinVars *>(tp.vars);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.width; ++x)
            v.dst[(size_t)y * v.width + x] = radiusOne(v, x, y);
}

/* The pair offsets of the linear and saturation members: one of each pair
 * o, -o of the window (the rows below the centre and the right half of the
 * centre row), rows in order, each from the left. The window must be
 * point-symmetric (every row's offsets those of the row mirrored, the rows
 * -R..R on the step grid), and the linear member's sums must fit its 32-bit
 * ring; otherwise no offsets, and the row runs do the work. */
void windowPairTaps(WinVars &v, std::vector<int> &dx, std::vector<int> &dy)
{
    const int R = v.win.R, S = v.win.S;
    v.pairCount = 0;
    if (R < 2 || S < 1 || R % S != 0 || R > 64)
        return;
    int samples = 0;
    for (int y = -R; y <= R; y += S) {
        const int D = v.win.halfWidth(y);
        if (D != v.win.halfWidth(-y) || (2 * D) % S != 0)
            return;
        samples += 2 * D / S + 1;
    }
    /* a sum of at most this many terms of at most 65535 fits an int32 */
    if (samples > 32767)
        return;
    for (int y = 0; y <= R; y += S) {
        const int D = v.win.halfWidth(y);
        for (int x = -D; x <= D; x += S)
            if (y > 0 || x > 0) {
                dx.push_back(x);
                dy.push_back(y);
            }
    }
    v.pairCentre = (v.win.halfWidth(0) % S) == 0;
    v.pairSamples = samples;
    v.pairDx = dx.data();
    v.pairDy = dy.data();
    v.pairCount = (int)dx.size();
}

int runWindowed(Op op, int width, int height, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    if (!src || !dst || !params)
        return MP_ERR_BUFFER;
    if (width < 1 || height < 1)
        return MP_OK;
    MP_LibGuard guard;
    WinVars v{};
    v.op = op;
    loadJob(v, width, height, src, dst, params);
    v.win = makeWindow(params, true);
    v.b = op == Op::LogLinear ? (1.0f - params->p[1][0]) * 1.999f + 0.001f : (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    v.lw14 = lumWeights(params, 16383.0f);
    v.lw16 = lumWeights(params, 16384.0f);
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;

    const size_t n = (size_t)width * height;
    const bool wide = op == Op::LumRgb || op == Op::LogLinear || op == Op::SatLig;
    // The planes live in the kept scratch buffer, so repeated runs at one
    // size find their memory mapped: the saturation member's 16-bit plane
    // behind its two int planes.
    void *scratch = MP_UpdateBuffer(n * (op == Op::SatLig ? 10 : (wide ? 8 : 2)));
    if (!scratch)
        return MP_ERR_MEMORY;
    // The linear member's window walks only the exponent map of the 16-bit
    // plane, so the plane pass writes the map itself; the four-neighbour
    // form also reads the plane.
    const bool linearMap = op == Op::Linear && v.win.R > 1;
    if (op == Op::SatLig) {
        v.I0 = static_cast<int32_t *>(scratch);
        v.I1 = v.I0 + n;
        v.L16 = reinterpret_cast<uint16_t *>(v.I1 + n);
    } else if (op == Op::LumRgb) {
        v.I0 = static_cast<int32_t *>(scratch);
        v.F0 = reinterpret_cast<float *>(v.I0 + n);
    } else if (op == Op::LogLinear) {
        v.F0 = static_cast<float *>(scratch);
        v.F1 = v.F0 + n;
        v.P = static_cast<float *>(std::malloc(kLogTable * sizeof(float)));
        if (!v.P)
            return MP_ERR_MEMORY;
    } else if (linearMap) {
        v.M16 = static_cast<uint16_t *>(scratch);
        v.E16 = static_cast<uint16_t *>(std::malloc((65536 + 1) * sizeof(uint16_t)));
        if (!v.E16) {
            v.M16 = nullptr;
            return MP_ERR_MEMORY;
        }
    } else {
        v.L16 = static_cast<uint16_t *>(scratch);
    }

    TaskFuncParams tp = MP_TaskOf(params, &v);
    bool ok = true;
    // Planes that need the tables (the exponent map, the log table) come
    // after them; the others before, as the passes are independent.
    const bool tablesFirst = op == Op::LogLinear || op == Op::Quadric || op == Op::LumEntropy || linearMap;
    if (tablesFirst) {
        ok = tablePass(MP_TaskPre1_calcPixelHDRwindowed, tp);
        if (ok && op == Op::LogLinear)
            ok = tablePass(MP_TaskPre3_calcPixelHDRloglinear, tp, kLogTable);
        ok = ok && planePass(MP_TaskPre2_calcPixelHDRwindowed, tp, height);
    } else {
        ok = planePass(MP_TaskPre2_calcPixelHDRwindowed, tp, height) && tablePass(MP_TaskPre1_calcPixelHDRwindowed, tp);
    }
    if (ok && op != Op::Linear)
        fillSpatialWeights(v.win.R);
    if (ok && linearMap) {
        for (int k = 0; k < 65536; ++k)
            v.E16[k] = (uint16_t)MP_itemp_table[65536 + k];
        v.E16[65536] = 0;
    }
    std::vector<int> pairDx, pairDy;
    if (ok && (linearMap || op == Op::SatLig))
        windowPairTaps(v, pairDx, pairDy);
    if (ok)
        ok = outputPass(v.win.R > 1 ? MP_Task_calcPixelHDRwindowed : MP_Task_calcPixelHDRwindowed_size1, tp, height);
    std::free(v.P);
    std::free(v.E16);
    v.P = nullptr;
    v.E16 = nullptr;
    v.M16 = nullptr;
    v.L16 = nullptr;
    v.pairDx = v.pairDy = nullptr;
    v.pairCount = 0;
    return ok ? MP_OK : MP_HDR_CANCELLED;
}

} // namespace

extern "C" {

int MP_calcPixelHDRlinear(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runWindowed(Op::Linear, width, height, src, dst, params);
}

int MP_calcPixelHDRlumrgb(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runWindowed(Op::LumRgb, width, height, src, dst, params);
}

int MP_calcPixelHDRloglinear(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runWindowed(Op::LogLinear, width, height, src, dst, params);
}

int MP_calcPixelHDRquadriclinear(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runWindowed(Op::Quadric, width, height, src, dst, params);
}

int MP_calcPixelHDRsatlig(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runWindowed(Op::SatLig, width, height, src, dst, params);
}

int MP_calcPixelHDRlumentropy(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runWindowed(Op::LumEntropy, width, height, src, dst, params);
}

} // extern "C"
