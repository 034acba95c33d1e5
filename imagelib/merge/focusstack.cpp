/*
 * Focus-stacking weight operators. Each rates the sharpness of its own
 * exposure over a window around every pixel and writes a weight map; the
 * exposures of a stack then compete through their weights in the fusion's
 * weighted mean, so every region is taken mostly from the exposure that is
 * sharpest there.
 *
 * A preparation pass fills a per-pixel map (luminance, or a local measure
 * with its four-column sums so a window row adds four columns per step); the
 * main pass sums that map over the window, clipped to the picture, and turns
 * the mean into a weight: v = S x gain - threshold, 1 below 0, 65535 above 1.
 */
#include "merge/mp_focusstack.h"

#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "core/mp_simd.h"
#include "dispatch/mp_frame.h"

#if MP_HAVE_AVX2_BUILD
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

enum Member { FS_LIN, FS_LUM, FS_RGB, FS_VAR, FS_MSE, FS_MCE };

struct FocusVars {
    int W, H, R;
    float g, T;
    float lumr, lumg, lumb;
    const uint16_t *pic;
    uint16_t *lum;   /* luminance map (lin, lum) */
    float *A, *four; /* measure map and its four-column sums */
    uint16_t *out;
    int hw[2 * MP_MAX_KERNEL_HEIGHT + 1]; /* half-width of window row dy + 500 */
    /* pyramid: the weights of the two shrunk passes and their sizes */
    const uint16_t *small[2];
    int sw[2], sh[2];
};

/* The file's task parameter block; kernels fill it under the library lock. */

inline const uint16_t *px(const FocusVars &v, int x, int y)
{
    x = x < 0 ? 0 : (x >= v.W ? v.W - 1 : x);
    y = y < 0 ? 0 : (y >= v.H ? v.H - 1 : y);
    return v.pic + ((size_t)y * v.W + x) * 3;
}

inline float centreLum(const FocusVars &v, const uint16_t *c)
{
    return v.lumr * (float)c[0] / 65535.0f + v.lumg * (float)c[1] / 65535.0f + v.lumb * (float)c[2] / 65535.0f;
}

/* The per-pixel measure A of the members with a measure map. */
template <int M>
inline float measure(const FocusVars &v, int x, int y)
{
    const uint16_t *c = px(v, x, y);
    if (M == FS_RGB || M == FS_VAR || M == FS_MSE) {
        const uint16_t *n[4] = {px(v, x - 1, y), px(v, x + 1, y), px(v, x, y - 1), px(v, x, y + 1)};
        if (M == FS_RGB) {
            int s = 0;
            for (const uint16_t *q : n)
                s += std::abs((int)q[0] - c[0]) + std::abs((int)q[1] - c[1]) + std::abs((int)q[2] - c[2]);
            return (float)(s / 12);
        }
        if (M == FS_MSE) {
            float s = 0.0f;
            for (const uint16_t *q : n) {
                const float dr = (float)((int)q[0] - c[0]), dg = (float)((int)q[1] - c[1]),
                            db = (float)((int)q[2] - c[2]);
                s += dr * dr + dg * dg + db * db;
            }
            return s;
        }
        const unsigned wr = mp_lum_weight14(v.lumr), wg = mp_lum_weight14(v.lumg), wb = mp_lum_weight14(v.lumb);
        int X[5] = {(int)mp_lum14(c, wr, wg, wb), (int)mp_lum14(n[0], wr, wg, wb), (int)mp_lum14(n[1], wr, wg, wb),
                    (int)mp_lum14(n[2], wr, wg, wb), (int)mp_lum14(n[3], wr, wg, wb)};
        const int F = (X[0] + X[1] + X[2] + X[3] + X[4]) / 5;
        int s = 0;
        for (int k : X)
            s += std::abs(k - F);
        return (float)(s / 5);
    }
    /* mce: the 8 neighbours' channel-sum differences, cubed */
    const int cs = (int)c[0] + c[1] + c[2];
    float s = 0.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (!dx && !dy)
                continue;
            const uint16_t *q = px(v, x + dx, y + dy);
            const float e = (float)std::abs((int)q[0] + q[1] + q[2] - cs) * kInv65535 * 0.33333f;
            s += e * e * e;
        }
    return std::sqrt(s / 12.0f);
}

/* Scratch of one band's mse measure rows. */
struct MseRows {
    std::vector<float> sq;      /* squared channel differences to the next pixel */
    std::vector<float> across;  /* their pixel sums: the measure's term of the right neighbour */
    std::vector<float> down[2]; /* the term of the pixel below, this row and the one above */
};

/* Per-pixel sums (r + g) + b of squared channel differences between the
 * pixels of a and those of b, n pixels. */
MP_ALWAYS_INLINE void mseTerms(const uint16_t *__restrict a, const uint16_t *__restrict b, float *__restrict sq,
                               float *__restrict out, int n)
{
    for (int k = 0; k < 3 * n; ++k) {
        const float d = (float)((int)b[k] - (int)a[k]);
        sq[k] = d * d;
    }
    for (int x = 0; x < n; ++x)
        out[x] = sq[3 * x] + sq[3 * x + 1] + sq[3 * x + 2];
}

/* The mse measure of the inner pixels 1..W-2 of the inner row y. A pixel's
 * term towards its left neighbour is its left neighbour's term towards it
 * (the squares of d and -d are the same float), and its term upwards the term
 * downwards of the pixel above, so each difference is squared once; the four
 * terms are then added in the order of measure(): left, right, up, down. */
template <bool Avx2>
MP_ALWAYS_INLINE void mseRow(const FocusVars &v, int y, bool haveAbove, MseRows &m)
{
    const int W = v.W;
    const uint16_t *c = v.pic + (size_t)y * W * 3;
    float *__restrict up = m.down[1].data(), *__restrict dn = m.down[0].data();
    if (!haveAbove)
        mseTerms(c - (size_t)W * 3, c, m.sq.data(), up, W);
    mseTerms(c, c + (size_t)W * 3, m.sq.data(), dn, W);
    float *__restrict h = m.across.data();
    mseTerms(c, c + 3, m.sq.data(), h, W - 1);
    float *__restrict a = v.A + (size_t)y * W;
    for (int x = 1; x + 1 < W; ++x)
        a[x] = h[x - 1] + h[x] + up[x] + dn[x];
}

MP_TARGET_AVX2 void mseRowAvx2(const FocusVars &v, int y, bool haveAbove, MseRows &m)
{
    mseRow<true>(v, y, haveAbove, m);
}

void mseRowBase(const FocusVars &v, int y, bool haveAbove, MseRows &m) { mseRow<false>(v, y, haveAbove, m); }

template <int M>
void prepare(TaskFuncParams tp)
{
    const FocusVars &v = *(const FocusVars *)tp.vars;
    if (M == FS_LIN || M == FS_LUM) {
        mp_lum_plane_rows(tp, v.W, v.pic, v.lum);
        return;
    }
    MseRows m;
    if (M == FS_MSE && v.W > 2) {
        m.sq.resize((size_t)v.W * 3);
        m.across.resize((size_t)v.W);
        m.down[0].resize((size_t)v.W);
        m.down[1].resize((size_t)v.W);
    }
    const bool avx2 = MP_HAVE_AVX2_BUILD && mp_use_avx2();
    bool haveAbove = false; /* m.down[1] holds the terms of the row above */
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        float *a = v.A + (size_t)y * v.W;
        if (M == FS_MSE && y > 0 && y + 1 < v.H && v.W > 2) {
            a[0] = measure<M>(v, 0, y);
            if (avx2)
                mseRowAvx2(v, y, haveAbove, m);
            else
                mseRowBase(v, y, haveAbove, m);
            m.down[0].swap(m.down[1]);
            haveAbove = true;
            a[v.W - 1] = measure<M>(v, v.W - 1, y);
        } else {
            for (int x = 0; x < v.W; ++x)
                a[x] = measure<M>(v, x, y);
            haveAbove = false;
        }
        float *f = v.four + (size_t)y * v.W;
        for (int x = 0; x + 3 < v.W; ++x)
            f[x] = a[x] + a[x + 1] + a[x + 2] + a[x + 3];
    }
}

inline uint16_t toWeight(float v)
{
    if (v < 0.0f)
        return 1;
    if (v > 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65534.0f + 1.0f);
}

/* The weight of pixel i from its window sum: acc is the float sum (measure
 * members) or the integer sum (luminance members), nw the window's pixel
 * count. */
template <int M>
inline uint16_t weightOf(const FocusVars &v, size_t i, float acc, long long iacc, int nw)
{
    float S;
    if (M == FS_LIN || M == FS_LUM) {
        if (M == FS_LIN)
            S = (float)std::llabs((long long)v.lum[i] * nw - iacc) * kInv65535 / (float)nw;
        else
            S = (float)iacc * kInv65535 / (float)nw;
    } else {
        const float n = (float)nw;
        const uint16_t *cp = v.pic + i * 3;
        if (M == FS_RGB)
            S = (1.0f / (centreLum(v, cp) + 0.001f)) * 0.3333f * (12.0f * acc) * kInv65535 / (4.0f * n);
        else if (M == FS_VAR)
            S = (1.0f / (centreLum(v, cp) + 0.001f)) * (5.0f * acc) * kInv65535 / (5.0f * n);
        else if (M == FS_MSE)
            S = std::sqrt(acc * kInv65535 * kInv65535) / n;
        else
            S = acc / n;
    }
    return toWeight(S * v.g - v.T);
}

/* One pixel's window, clipped to the picture. */
template <int M>
inline uint16_t clippedPixel(const FocusVars &v, int x, int y, int dy0, int dy1)
{
    const int W = v.W;
    const size_t i = (size_t)y * W + x;
    int nw = 0;
    float acc = 0.0f;
    long long iacc = 0;
    if (M == FS_LIN || M == FS_LUM) {
        const int L0 = v.lum[i];
        for (int dy = dy0; dy <= dy1; ++dy) {
            const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
            const int a = x - std::min(w, x), b = x + std::min(w, W - 1 - x);
            const uint16_t *row = v.lum + (size_t)(y + dy) * W;
            nw += b - a + 1;
            if (M == FS_LIN)
                for (int c = a; c <= b; ++c)
                    iacc += row[c];
            else
                for (int c = a; c <= b; ++c)
                    iacc += std::abs(L0 - (int)row[c]);
        }
    } else {
        for (int dy = dy0; dy <= dy1; ++dy) {
            const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
            const int a = x - std::min(w, x), b = x + std::min(w, W - 1 - x);
            const size_t row = (size_t)(y + dy) * W;
            nw += b - a + 1;
            int c = a;
            for (; c + 3 <= b; c += 4)
                acc += v.four[row + c];
            for (; c <= b; ++c)
                acc += v.A[row + c];
        }
    }
    return weightOf<M>(v, i, acc, iacc, nw);
}

/* Row loops of the unclipped pixels x0..x1-1: every lane takes the same
 * additions in the same order as the one-pixel loop, so the sums are the same
 * to the bit; only the pixels run side by side. */
template <bool Avx2>
struct RowAdd {
    static MP_ALWAYS_INLINE void floats(float *__restrict acc, const float *__restrict src, int n)
    {
        for (int x = 0; x < n; ++x)
            acc[x] += src[x];
    }
    static MP_ALWAYS_INLINE void sums(long long *__restrict acc, const uint16_t *__restrict src, int n)
    {
        for (int x = 0; x < n; ++x)
            acc[x] += src[x];
    }
    static MP_ALWAYS_INLINE void dists(int *__restrict acc, const uint16_t *__restrict c0,
                                       const uint16_t *__restrict src, int n)
    {
        for (int x = 0; x < n; ++x)
            acc[x] += std::abs((int)c0[x] - (int)src[x]);
    }
};

/* The largest window (in pixels) whose luminance sums the lanes take: below
 * it every sum, product and difference of 16-bit luminances fits 32 bits. */
constexpr int kLaneWindow = 32768;

/* Window sums of 32 pixels at a time kept in registers: acc[x] = 0 plus
 * t[0][x], t[1][x], ... in that order, as the row loop adds them; returns
 * the pixels done. */
#if MP_HAVE_AVX2_BUILD
MP_TARGET_AVX2 int windowSumsAvx2(const float *const *t, int nt, float *acc, int n)
{
    /* eight independent sums in flight, enough to hide the add latency */
    int x = 0;
    for (; x + 64 <= n; x += 64) {
        __m256 a[8];
        for (__m256 &r : a)
            r = _mm256_setzero_ps();
        for (int k = 0; k < nt; ++k) {
            const float *p = t[k] + x;
            for (int j = 0; j < 8; ++j)
                a[j] = _mm256_add_ps(a[j], _mm256_loadu_ps(p + 8 * j));
        }
        for (int j = 0; j < 8; ++j)
            _mm256_storeu_ps(acc + x + 8 * j, a[j]);
    }
    return x;
}

/* Eight weights toWeight(S x g - T) from eight measures S, with the same
 * operations as weightOf and toWeight. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE void storeWeightsAvx2(__m256 S, float g, float T, uint16_t *out)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 v = _mm256_sub_ps(_mm256_mul_ps(S, _mm256_set1_ps(g)), _mm256_set1_ps(T));
    __m256i w = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(v, _mm256_set1_ps(65534.0f)), one));
    w = _mm256_blendv_epi8(w, _mm256_set1_epi32(65535), _mm256_castps_si256(_mm256_cmp_ps(v, one, _CMP_GT_OQ)));
    w = _mm256_blendv_epi8(w, _mm256_set1_epi32(1),
                           _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_LT_OQ)));
    /* the low 16 bits of each lane, as the scalar store keeps them */
    const __m256i lo16 = _mm256_and_si256(w, _mm256_set1_epi32(0xFFFF));
    const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(lo16), _mm256_extracti128_si256(lo16, 1));
    _mm_storeu_si128((__m128i *)out, packed);
}

/* The mse member's weights of n window sums, eight at a time; returns the
 * pixels done. */
MP_TARGET_AVX2 int mseWeightsAvx2(const float *acc, int n, int nw, float g, float T, uint16_t *out)
{
    const __m256 k = _mm256_set1_ps(kInv65535), vn = _mm256_set1_ps((float)nw);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256 S =
            _mm256_div_ps(_mm256_sqrt_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_loadu_ps(acc + x), k), k)), vn);
        storeWeightsAvx2(S, g, T, out + x);
    }
    return x;
}

/* The luminance members' weights from eight window sums iacc (the window of
 * nw pixels is below kLaneWindow, so the 32-bit values convert to the float
 * the 64-bit ones give) and, for the linear member, the eight centre
 * luminances. */
template <int M>
MP_TARGET_AVX2 MP_ALWAYS_INLINE void lumWeightsAvx2(__m256i iacc, const uint16_t *centre, int nw, float g, float T,
                                                    uint16_t *out)
{
    __m256i d = iacc;
    if (M == FS_LIN) {
        const __m256i L = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)centre));
        d = _mm256_abs_epi32(_mm256_sub_epi32(_mm256_mullo_epi32(L, _mm256_set1_epi32(nw)), iacc));
    }
    const __m256 S =
        _mm256_div_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(d), _mm256_set1_ps(kInv65535)), _mm256_set1_ps((float)nw));
    storeWeightsAvx2(S, g, T, out);
}

/* Window sums of the luminance members over the unclipped pixels x0.. of
 * row y, n of them, and their weights; returns the pixels done. The sums are
 * integers, so any order gives the bits of the pixel-by-pixel loop. The
 * linear member takes each window row's sum as the difference of two entries
 * of the row's prefix sums (pre[r] for window row r, W + 1 entries, modulo
 * 2^32: one window row sums to below 2^32); the distance member keeps the
 * sums of 32 pixels in registers over the whole window, the distances of 16
 * pixels per instruction in 16 bits. */
/* The linear member's window sums of B x 8 pixels from column x on: each
 * window row's sum from its prefix sums pre[dy - dy0], added into a. */
template <int B>
MP_TARGET_AVX2 MP_ALWAYS_INLINE void prefixSumsAvx2(const FocusVars &v, int dy0, int dy1, int x,
                                                    const uint32_t *const *pre, __m256i *a)
{
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
        const uint32_t *hi = pre[dy - dy0] + x + w + 1, *lo = pre[dy - dy0] + x - w;
        for (int j = 0; j < B; ++j)
            a[j] = _mm256_add_epi32(a[j], _mm256_sub_epi32(_mm256_loadu_si256((const __m256i *)(hi + 8 * j)),
                                                           _mm256_loadu_si256((const __m256i *)(lo + 8 * j))));
    }
}

template <int M>
MP_TARGET_AVX2 int lumWindowAvx2(const FocusVars &v, int y, int dy0, int dy1, int x0, int n, int nw,
                                 const uint32_t *const *pre)
{
    const int W = v.W;
    const uint16_t *c0 = v.lum + (size_t)y * W + x0;
    uint16_t *out = v.out + (size_t)y * W + x0;
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 32 <= n; x += 32) {
        __m256i a[4] = {zero, zero, zero, zero};
        if (M == FS_LIN) {
            prefixSumsAvx2<4>(v, dy0, dy1, x0 + x, pre, a);
        } else {
            const __m256i ca = _mm256_loadu_si256((const __m256i *)(c0 + x)),
                          cb = _mm256_loadu_si256((const __m256i *)(c0 + x + 16));
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
                const uint16_t *row = v.lum + (size_t)(y + dy) * W + x0 + x;
                for (int c = -w; c <= w; ++c) {
                    const __m256i pa = _mm256_loadu_si256((const __m256i *)(row + c)),
                                  pb = _mm256_loadu_si256((const __m256i *)(row + c + 16));
                    const __m256i da = _mm256_sub_epi16(_mm256_max_epu16(pa, ca), _mm256_min_epu16(pa, ca));
                    const __m256i db = _mm256_sub_epi16(_mm256_max_epu16(pb, cb), _mm256_min_epu16(pb, cb));
                    a[0] = _mm256_add_epi32(a[0], _mm256_unpacklo_epi16(da, zero));
                    a[1] = _mm256_add_epi32(a[1], _mm256_unpackhi_epi16(da, zero));
                    a[2] = _mm256_add_epi32(a[2], _mm256_unpacklo_epi16(db, zero));
                    a[3] = _mm256_add_epi32(a[3], _mm256_unpackhi_epi16(db, zero));
                }
            }
            /* the unpacks leave pixels 0-3 and 8-11 in a[0], 4-7 and 12-15
             * in a[1]: back into pixel order */
            const __m256i p0 = _mm256_permute2x128_si256(a[0], a[1], 0x20),
                          p1 = _mm256_permute2x128_si256(a[0], a[1], 0x31),
                          p2 = _mm256_permute2x128_si256(a[2], a[3], 0x20),
                          p3 = _mm256_permute2x128_si256(a[2], a[3], 0x31);
            a[0] = p0;
            a[1] = p1;
            a[2] = p2;
            a[3] = p3;
        }
        for (int j = 0; j < 4; ++j)
            lumWeightsAvx2<M>(a[j], c0 + x + 8 * j, nw, v.g, v.T, out + x + 8 * j);
    }
    /* eight at a time for the rest, in 32-bit lanes */
    for (; x + 8 <= n; x += 8) {
        __m256i a = zero;
        if (M == FS_LIN) {
            prefixSumsAvx2<1>(v, dy0, dy1, x0 + x, pre, &a);
        } else {
            const __m256i cc = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(c0 + x)));
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
                const uint16_t *row = v.lum + (size_t)(y + dy) * W + x0 + x;
                for (int c = -w; c <= w; ++c)
                    a = _mm256_add_epi32(a, _mm256_abs_epi32(_mm256_sub_epi32(cc, _mm256_cvtepu16_epi32(_mm_loadu_si128(
                                                                                      (const __m128i *)(row + c))))));
            }
        }
        lumWeightsAvx2<M>(a, c0 + x, nw, v.g, v.T, out + x);
    }
    return x;
}
#else
inline int windowSumsAvx2(const float *const *, int, float *, int) { return 0; }
inline int mseWeightsAvx2(const float *, int, int, float, float, uint16_t *) { return 0; }
template <int M>
inline int lumWindowAvx2(const FocusVars &, int, int, int, int, int, int, const uint32_t *const *)
{
    return 0;
}
#endif

/* The prefix sums of the luminance rows a band's windows reach, each made
 * once per band and kept while a window still covers its row. */
struct PrefixRows {
    std::vector<uint32_t> sums;
    std::vector<int> rowOf;
    int slots = 0;
    size_t stride = 0;

    void setUp(int R, int W)
    {
        slots = 2 * R + 1;
        stride = (size_t)W + 1;
        sums.resize((size_t)slots * stride);
        rowOf.assign((size_t)slots, -1);
    }

    const uint32_t *row(const FocusVars &v, int y)
    {
        const int k = y % slots;
        uint32_t *p = sums.data() + (size_t)k * stride;
        if (rowOf[(size_t)k] != y) {
            const uint16_t *l = v.lum + (size_t)y * v.W;
            uint32_t t = 0;
            p[0] = 0;
            for (int x = 0; x < v.W; ++x)
                p[x + 1] = t += l[x];
            rowOf[(size_t)k] = y;
        }
        return p;
    }
};

/* Scratch of one band's row: the per-pixel sums of the unclipped pixels. */
struct RowScratch {
    std::vector<const float *> terms;
    std::vector<float> f;
    std::vector<long long> i;
    std::vector<int> r;
    PrefixRows prefix;
    std::vector<const uint32_t *> pre;
};

/* The window's pixel count at an unclipped pixel of a row whose window
 * rows are dy0..dy1. */
inline int windowPixels(const FocusVars &v, int dy0, int dy1)
{
    int nw = 0;
    for (int dy = dy0; dy <= dy1; ++dy)
        nw += 2 * v.hw[dy + MP_MAX_KERNEL_HEIGHT] + 1;
    return nw;
}

template <int M, bool Avx2>
MP_ALWAYS_INLINE void interiorRow(const FocusVars &v, int y, int dy0, int dy1, int x0, int x1, RowScratch &s)
{
    const int W = v.W;
    int nw = 0;
    if ((M == FS_LIN || M == FS_LUM) && Avx2 && (M == FS_LUM || s.prefix.slots > 0)) {
        const int pixels = windowPixels(v, dy0, dy1);
        if (pixels < kLaneWindow) {
            if (M == FS_LIN) {
                s.pre.clear();
                for (int dy = dy0; dy <= dy1; ++dy)
                    s.pre.push_back(s.prefix.row(v, y + dy));
            }
            x0 += lumWindowAvx2<M>(v, y, dy0, dy1, x0, x1 - x0, pixels, s.pre.data());
        }
    }
    const int n = x1 - x0;
    if (M == FS_LIN || M == FS_LUM) {
        long long *acc = s.i.data();
        std::fill(acc, acc + n, 0LL);
        const uint16_t *c0 = v.lum + (size_t)y * W + x0;
        for (int dy = dy0; dy <= dy1; ++dy) {
            const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
            const uint16_t *row = v.lum + (size_t)(y + dy) * W + x0;
            nw += 2 * w + 1;
            if (M == FS_LIN) {
                for (int c = -w; c <= w; ++c)
                    RowAdd<Avx2>::sums(acc, row + c, n);
            } else {
                /* one window row's distances fit an int (at most 1001 x
                 * 65535); integer sums can be taken in any order */
                int *r = s.r.data();
                std::fill(r, r + n, 0);
                for (int c = -w; c <= w; ++c)
                    RowAdd<Avx2>::dists(r, c0, row + c, n);
                for (int x = 0; x < n; ++x)
                    acc[x] += r[x];
            }
        }
        for (int x = 0; x < n; ++x)
            v.out[(size_t)y * W + x0 + x] = weightOf<M>(v, (size_t)y * W + x0 + x, 0.0f, acc[x], nw);
    } else {
        float *acc = s.f.data();
        /* the window's terms in their order: four-column sums, then the
         * single columns left at a row's end */
        s.terms.clear();
        for (int dy = dy0; dy <= dy1; ++dy) {
            const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
            const size_t row = (size_t)(y + dy) * W + x0;
            nw += 2 * w + 1;
            int c = -w;
            for (; c + 3 <= w; c += 4)
                s.terms.push_back(v.four + row + c);
            for (; c <= w; ++c)
                s.terms.push_back(v.A + row + c);
        }
        const float *const *t = s.terms.data();
        const int nt = (int)s.terms.size();
        int x = 0;
        if (Avx2)
            x = windowSumsAvx2(t, nt, acc, n);
        std::fill(acc + x, acc + n, 0.0f);
        for (int k = 0; k < nt; ++k)
            RowAdd<Avx2>::floats(acc + x, t[k] + x, n - x);
        x = 0;
        if (Avx2 && M == FS_MSE)
            x = mseWeightsAvx2(acc, n, nw, v.g, v.T, v.out + (size_t)y * W + x0);
        for (; x < n; ++x)
            v.out[(size_t)y * W + x0 + x] = weightOf<M>(v, (size_t)y * W + x0 + x, acc[x], 0, nw);
    }
}

template <int M>
MP_TARGET_AVX2 void interiorRowAvx2(const FocusVars &v, int y, int dy0, int dy1, int x0, int x1, RowScratch &s)
{
    interiorRow<M, true>(v, y, dy0, dy1, x0, x1, s);
}

template <int M>
void interiorRowBase(const FocusVars &v, int y, int dy0, int dy1, int x0, int x1, RowScratch &s)
{
    interiorRow<M, false>(v, y, dy0, dy1, x0, x1, s);
}

template <int M>
void measureRows(TaskFuncParams tp)
{
    const FocusVars &v = *(const FocusVars *)tp.vars;
    const int W = v.W, H = v.H, R = v.R;
    const bool avx2 = MP_HAVE_AVX2_BUILD && mp_use_avx2();
    RowScratch s;
    /* the prefix rows only where a whole window can take them (a larger
     * window keeps the row loops, and would make the ring large) */
    if (M == FS_LIN && avx2 && windowPixels(v, -R, R) < kLaneWindow)
        s.prefix.setUp(R, W);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const int dy0 = std::max(-R, -y), dy1 = std::min(R, H - 1 - y);
        /* pixels whose window rows all lie inside the picture */
        int wmax = 0;
        for (int dy = dy0; dy <= dy1; ++dy)
            wmax = std::max(wmax, v.hw[dy + MP_MAX_KERNEL_HEIGHT]);
        const int x0 = std::min(wmax, W), x1 = std::max(x0, W - wmax);
        for (int x = 0; x < x0; ++x)
            v.out[(size_t)y * W + x] = clippedPixel<M>(v, x, y, dy0, dy1);
        if (x1 > x0) {
            const size_t n = (size_t)(x1 - x0);
            if (M == FS_LIN || M == FS_LUM) {
                if (s.i.size() < n)
                    s.i.resize(n);
                if (M == FS_LUM && s.r.size() < n)
                    s.r.resize(n);
            } else if (s.f.size() < n) {
                s.f.resize(n);
            }
            if (avx2)
                interiorRowAvx2<M>(v, y, dy0, dy1, x0, x1, s);
            else
                interiorRowBase<M>(v, y, dy0, dy1, x0, x1, s);
        }
        for (int x = x1; x < W; ++x)
            v.out[(size_t)y * W + x] = clippedPixel<M>(v, x, y, dy0, dy1);
    }
}

struct MemberInfo {
    float factor, exponent;
};
const MemberInfo kMembers[] = {{0.13f, 0.0f}, {0.29f, 0.01f}, {0.32f, 0.05f},
                               {0.2f, 0.05f}, {0.05f, 0.45f}, {0.006f, 0.11f}};
const MemberInfo kPyramidMse = {0.08f, 0.45f}, kPyramidMce = {0.007f, 0.11f};

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelHDRfocusstacklin(TaskFuncParams p) { prepare<FS_LIN>(p); }
void MP_TaskPre2_calcPixelHDRfocusstacklum(TaskFuncParams p) { prepare<FS_LUM>(p); }
void MP_TaskPre2_calcPixelHDRfocusstackrgb(TaskFuncParams p) { prepare<FS_RGB>(p); }
void MP_TaskPre2_calcPixelHDRfocusstackvar(TaskFuncParams p) { prepare<FS_VAR>(p); }
void MP_TaskPre2_calcPixelHDRfocusstackmse(TaskFuncParams p) { prepare<FS_MSE>(p); }
void MP_TaskPre2_calcPixelHDRfocusstackmce(TaskFuncParams p) { prepare<FS_MCE>(p); }
void MP_Task_calcPixelHDRfocusstacklin(TaskFuncParams p) { measureRows<FS_LIN>(p); }
void MP_Task_calcPixelHDRfocusstacklum(TaskFuncParams p) { measureRows<FS_LUM>(p); }
void MP_Task_calcPixelHDRfocusstackrgb(TaskFuncParams p) { measureRows<FS_RGB>(p); }
void MP_Task_calcPixelHDRfocusstackvar(TaskFuncParams p) { measureRows<FS_VAR>(p); }
void MP_Task_calcPixelHDRfocusstackmse(TaskFuncParams p) { measureRows<FS_MSE>(p); }
void MP_Task_calcPixelHDRfocusstackmce(TaskFuncParams p) { measureRows<FS_MCE>(p); }

} // extern "C"

namespace {

/* Pyramid: the two shrunk passes' weights are enlarged to the full size
 * (bilinear, centres aligned, clamped at the edges) and the output map takes
 * the mean of the three scales. */
/* One shrunk row's weights interpolated across to the full width: the
 * left-right blend of its two neighbouring columns per output column. */
void pyramidAcross(const uint16_t *r, const int *c0, const int *c1, const float *tx, float *out, int W)
{
    for (int x = 0; x < W; ++x)
        out[x] = (float)r[c0[x]] + ((float)r[c1[x]] - (float)r[c0[x]]) * tx[x];
}

/* The enlargement of one shrunk map within a band. The column positions
 * depend on x only, and consecutive output rows share their two shrunk rows:
 * each shrunk row is blended across once per band and kept in one of two
 * slots, the rows then only blend down. Every value takes the same
 * operations as the blend of each pixel on its own. */
struct Enlarge {
    const uint16_t *small = nullptr;
    int sw = 0, sh = 0, W = 0, H = 0;
    std::vector<int> c0, c1;
    std::vector<float> tx, across[2];
    int slotRow[2] = {-1, -1};

    void setUp(const uint16_t *s, int w, int h, int fullW, int fullH)
    {
        small = s;
        sw = w;
        sh = h;
        W = fullW;
        H = fullH;
        c0.resize((size_t)W);
        c1.resize((size_t)W);
        tx.resize((size_t)W);
        across[0].resize((size_t)W);
        across[1].resize((size_t)W);
        for (int x = 0; x < W; ++x) {
            float fx = ((float)x + 0.5f) * (float)sw / (float)W - 0.5f;
            fx = mp_clampf(fx, 0.0f, (float)(sw - 1));
            const int x0 = (int)fx;
            c0[(size_t)x] = x0;
            c1[(size_t)x] = std::min(x0 + 1, sw - 1);
            tx[(size_t)x] = fx - (float)x0;
        }
    }

    /* The two blended rows of output row y and the weight ty of the lower. */
    void rows(int y, const float *&top, const float *&bot, float &ty)
    {
        float fy = ((float)y + 0.5f) * (float)sh / (float)H - 0.5f;
        fy = mp_clampf(fy, 0.0f, (float)(sh - 1));
        const int y0 = (int)fy, y1 = std::min(y0 + 1, sh - 1);
        ty = fy - (float)y0;
        const float *r[2];
        const int want[2] = {y0, y1};
        for (int k = 0; k < 2; ++k) {
            int slot = slotRow[0] == want[k] ? 0 : (slotRow[1] == want[k] ? 1 : -1);
            if (slot < 0) {
                /* replace the slot the other wanted row does not use */
                const int other = want[1 - k];
                slot = slotRow[0] == other ? 1 : 0;
                pyramidAcross(small + (size_t)want[k] * sw, c0.data(), c1.data(), tx.data(), across[slot].data(), W);
                slotRow[slot] = want[k];
            }
            r[k] = across[slot].data();
        }
        top = r[0];
        bot = r[1];
    }
};

/* One output row: the full-scale weights already there plus the two
 * enlarged maps' rows, summed as integers and divided by three. */
template <bool Avx2>
MP_ALWAYS_INLINE void pyramidRow(uint16_t *__restrict o, const float *__restrict t0, const float *__restrict b0,
                                 float ty0, const float *__restrict t1, const float *__restrict b1, float ty1, int W)
{
    for (int x = 0; x < W; ++x) {
        const int32_t s = (int32_t)o[x] + (int32_t)mp_store16(t0[x] + (b0[x] - t0[x]) * ty0 + 0.5f) +
                          (int32_t)mp_store16(t1[x] + (b1[x] - t1[x]) * ty1 + 0.5f);
        o[x] = (uint16_t)(s / 3);
    }
}

MP_TARGET_AVX2 void pyramidRowAvx2(uint16_t *o, const float *t0, const float *b0, float ty0, const float *t1,
                                   const float *b1, float ty1, int W)
{
    pyramidRow<true>(o, t0, b0, ty0, t1, b1, ty1, W);
}

void pyramidRowBase(uint16_t *o, const float *t0, const float *b0, float ty0, const float *t1, const float *b1,
                    float ty1, int W)
{
    pyramidRow<false>(o, t0, b0, ty0, t1, b1, ty1, W);
}

/* The output rows of a band: the mean of the three scales. */
void pyramidCombine(TaskFuncParams tp)
{
    const FocusVars &v = *(const FocusVars *)tp.vars;
    const int W = v.W;
    const bool avx2 = MP_HAVE_AVX2_BUILD && mp_use_avx2();
    Enlarge e[2];
    for (int k = 0; k < 2; ++k)
        e[k].setUp(v.small[k], v.sw[k], v.sh[k], W, v.H);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t *o = v.out + (size_t)y * W;
        const float *t0, *b0, *t1, *b1;
        float ty0, ty1;
        e[0].rows(y, t0, b0, ty0);
        e[1].rows(y, t1, b1, ty1);
        if (avx2)
            pyramidRowAvx2(o, t0, b0, ty0, t1, b1, ty1, W);
        else
            pyramidRowBase(o, t0, b0, ty0, t1, b1, ty1, W);
    }
}

} // namespace

extern "C" {

float CalcFocusScaling(int, int) { return 1.0f; }

float CalcThresholdByResolution(int width, int height, float threshold, float exponent, float radius)
{
    const float m = (float)width * (float)height / 1000000.0f;
    if (m > 1.0f)
        threshold /= MP_pow(m, exponent);
    if (radius > 0.75f)
        threshold *= 1.0f + (0.75f - radius) * 1.8f;
    else
        threshold *= 1.0f + (0.75f - radius) * 3.5f;
    return threshold;
}

} // extern "C"

namespace {

/* Set-up shared by every operator: window radius, threshold, gain and the
 * window's row half-widths. Slider values come from preset files, so they are
 * limited to 0..1 before they reach a conversion. */
void setUp(FocusVars &v, int W, int H, const MP_Params *params, MemberInfo m)
{
    const float radius = mp_clampf(params->p[0][0], 0.0f, 1.0f);
    const float weight = mp_clampf(params->p[2][0], 0.0f, 1.0f);
    const float thr = mp_clampf(params->p[3][0], 0.0f, 1.0f);
    const int r = MP_ParamInt(radius * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 0,
                              MP_MAX_KERNEL_HEIGHT);
    const int step = MP_calcLoopstep(params->loopstep, r, params);
    int R = step > 0 ? r - r % step : r;
    v.R = R < 1 ? 1 : R;
    v.T = CalcThresholdByResolution(W, H, thr * m.factor, m.exponent, radius);
    v.g = MP_pow(weight * 2.0f, 3.0f);
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    for (int i = 0; i <= 2 * MP_MAX_KERNEL_HEIGHT; ++i)
        v.hw[i] = std::max(0, std::min((int)params->lx[i], MP_MAX_KERNEL_HEIGHT));
}

const MP_TaskFunc kPrep[] = {MP_TaskPre2_calcPixelHDRfocusstacklin, MP_TaskPre2_calcPixelHDRfocusstacklum,
                             MP_TaskPre2_calcPixelHDRfocusstackrgb, MP_TaskPre2_calcPixelHDRfocusstackvar,
                             MP_TaskPre2_calcPixelHDRfocusstackmse, MP_TaskPre2_calcPixelHDRfocusstackmce};
const MP_TaskFunc kMain[] = {MP_Task_calcPixelHDRfocusstacklin, MP_Task_calcPixelHDRfocusstacklum,
                             MP_Task_calcPixelHDRfocusstackrgb, MP_Task_calcPixelHDRfocusstackvar,
                             MP_Task_calcPixelHDRfocusstackmse, MP_Task_calcPixelHDRfocusstackmce};

/* Scratch for one pass over a W x H picture; false when it cannot be had. */
bool takeScratch(FocusVars &v, int member, int W, int H)
{
    const size_t n = (size_t)W * (size_t)H;
    const bool lum = member == FS_LIN || member == FS_LUM;
    void *buf = MP_UpdateBuffer(lum ? n * sizeof(uint16_t) : 2 * n * sizeof(float));
    if (!buf)
        return false;
    v.lum = lum ? (uint16_t *)buf : nullptr;
    v.A = lum ? nullptr : (float *)buf;
    v.four = lum ? nullptr : (float *)buf + n;
    return true;
}

/* Preparation and measurement of one picture into one weight map. */
bool runPass(FocusVars &v, MP_Params *params, int member, const uint16_t *pic, uint16_t *out, int W, int H)
{
    if (!takeScratch(v, member, W, H))
        return false;
    v.W = W;
    v.H = H;
    v.pic = pic;
    v.out = out;
    TaskFuncParams TaskParams = MP_TaskOf(params, &v);
    MP_RunRowBands(kPrep[member], TaskParams, H);
    MP_RunBlocks(kMain[member], TaskParams, H, 0);
    return true;
}

int runFocus(int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, int member)
{
    if (!src || !dst || !params)
        return MP_ERR_BUFFER;
    if (W < 1 || H < 1)
        return 0;
    MP_LibGuard lock;
    FocusVars v{};
    setUp(v, W, H, params, kMembers[member]);
    return runPass(v, params, member, src, dst, W, H) ? 0 : -1;
}

int runPyramid(int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, int member, MemberInfo info)
{
    if (!src || !dst || !params)
        return MP_ERR_BUFFER;
    if (W < 1 || H < 1)
        return 0;
    MP_LibGuard lock;
    FocusVars v{};
    setUp(v, W, H, params, info);
    /* The full-scale pass writes its weights into the output map; the
     * shrunk pictures and their weights then live in the library's scratch
     * buffer behind what the shrunk passes themselves use of it, so repeated
     * runs at one size find their memory already mapped. The buffer is
     * taken at its largest first (it only grows), so every later request of
     * the passes returns the same block. */
    const float scales[2] = {0.5f, 0.25f};
    int sw[2], sh[2];
    size_t pixels[2];
    for (int k = 0; k < 2; ++k) {
        sw[k] = std::max(1, (int)(scales[k] * (float)W));
        sh[k] = std::max(1, (int)(scales[k] * (float)H));
        pixels[k] = (size_t)sw[k] * (size_t)sh[k];
    }
    const size_t n = (size_t)W * (size_t)H;
    const size_t passBytes = 2 * std::max(pixels[0], pixels[1]) * sizeof(float);
    const size_t smallBytes = (pixels[0] + pixels[1]) * 4 * sizeof(uint16_t);
    uint8_t *block = (uint8_t *)MP_UpdateBuffer(std::max(2 * n * sizeof(float), passBytes + smallBytes));
    if (!block)
        return MP_ERR_MEMORY;
    (void)runPass(v, params, member, src, dst, W, H);
    uint16_t *smallPic = (uint16_t *)(block + passBytes);
    for (int k = 0; k < 2; ++k) {
        MP_MT_zoomPreviewPicture(src, smallPic, (float)sw[k], (float)sh[k], (float)sw[k], (float)W, (float)H, 0.0f,
                                 0.0f, (float)W, (float)H);
        uint16_t *smallW = smallPic + pixels[k] * 3;
        (void)runPass(v, params, member, smallPic, smallW, sw[k], sh[k]);
        v.small[k] = smallW;
        v.sw[k] = sw[k];
        v.sh[k] = sh[k];
        smallPic = smallW + pixels[k];
    }
    v.W = W;
    v.H = H;
    v.out = dst;
    TaskFuncParams TaskParams = MP_TaskOf(params, &v);
    MP_RunRowBands(pyramidCombine, TaskParams, H);
    v.small[0] = v.small[1] = nullptr;
    return 0;
}

} // namespace

extern "C" {

#define MP_FOCUS_KERNEL(NAME, MEMBER)                                                                                  \
    int MP_calcPixelHDRfocusstack##NAME(int w, int h, uint16_t *s, uint16_t *d, int, int, MP_Params *p)                \
    {                                                                                                                  \
        return runFocus(w, h, s, d, p, MEMBER);                                                                        \
    }
MP_FOCUS_KERNEL(lin, FS_LIN)
MP_FOCUS_KERNEL(lum, FS_LUM)
MP_FOCUS_KERNEL(rgb, FS_RGB)
MP_FOCUS_KERNEL(var, FS_VAR)
MP_FOCUS_KERNEL(mse, FS_MSE)
MP_FOCUS_KERNEL(mce, FS_MCE)
#undef MP_FOCUS_KERNEL
int MP_calcPixelHDRfocusstackpyramidmse(int w, int h, uint16_t *s, uint16_t *d, int, int, MP_Params *p)
{
    return runPyramid(w, h, s, d, p, FS_MSE, kPyramidMse);
}
int MP_calcPixelHDRfocusstackpyramidmce(int w, int h, uint16_t *s, uint16_t *d, int, int, MP_Params *p)
{
    return runPyramid(w, h, s, d, p, FS_MCE, kPyramidMce);
}

} // extern "C"
