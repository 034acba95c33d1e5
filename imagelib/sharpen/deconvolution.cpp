/*
 * Camera-shake reduction without knowing the camera's motion. The blur's
 * point-spread function (PSF) is estimated from the picture itself: for
 * every offset of a square window, 1 minus the RMS difference between the
 * picture and its copy shifted by that offset, measured on a sparse grid of
 * sample points. The estimate is normalised, thresholded to the share of its
 * mass the quality asks for and turned into a sparse integer kernel. Each
 * level then divides the kernel-blurred luminance by the pixel's own and
 * pushes the pixel away from the blur, multiplicatively, so the hue stays.
 * Levels run coarse to fine over a falling sequence of radii.
 *
 * Every level works in place on the destination: the destination first
 * receives a copy of the source, and each level reads and writes it. So one
 * buffer as source and destination and two buffers give the same picture
 * (each level refines the previous level's result either way).
 *
 * The blur sums run over the kernel's non-zero taps only; where a group of
 * columns has the kernel's columns inside the picture they are summed for
 * the group at once over the kernel rows inside the picture, one pixel per
 * vector lane, and so is the per-pixel factor. They are integer sums, so
 * this changes no bit; the factor's float operations keep their order per
 * pixel, and the PSF estimate's float sums keep their order per offset.
 *
 * Grid layout: offset (dx, dy) at row dy + Z, column dx + Z, Z = MP_DB_size
 * of the call, row stride 2 Z + 1.
 */
#include "MP_calc.h"
#include "dispatch/mp_colourmap.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "core/mp_simd.h"
#include "sharpen/mp_deconv.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if MP_HAVE_AVX2_BUILD
#include <immintrin.h>
#endif

namespace {

constexpr int kGeometryRow = MP_ROW_GEO_KernelSharpen;
constexpr int kLayerRow = MP_ROW_LAYER_KernelSharpen;
static_assert(kGeometryRow == MP_ROW_GEO_KernelRGBSharpen && kLayerRow == MP_ROW_LAYER_KernelRGBSharpen, "one layout");
constexpr int kMaxIterations = 64;
/* The correction tasks of a band take interleaved groups of this many
 * neighbouring columns, so that two tasks rarely write into one cache line. */
constexpr int kColumnGroup = 16;


inline size_t stride(int Z) { return (size_t)(2 * Z + 1); }
inline size_t gridIndex(int Z, int dx, int dy) { return (size_t)(dy + Z) * stride(Z) + (size_t)(dx + Z); }


typedef float v4sf __attribute__((vector_size(16)));
typedef int v4si __attribute__((vector_size(16)));
typedef float v8sf __attribute__((vector_size(32)));
typedef int v8si __attribute__((vector_size(32)));

/* (float)(plane[p + shift + i] - plane[p]) for i = 0..N-1. */
template <class VF, class VI, int N>
MP_ALWAYS_INLINE void diffN(VF &out, const uint16_t *plane, size_t p, ptrdiff_t shift)
{
    const uint16_t *q = plane + p + shift;
    const int c = plane[p];
    VI dv;
    for (int i = 0; i < N; ++i)
        dv[i] = (int)q[i] - c;
    out = __builtin_convertvector(dv, VF);
}

/* ---- correction pass ---- */

/* Blur sums of kColumnGroup neighbouring pixels whose kernel columns lie
 * inside the picture, over the kernel rows dyA .. dyB (those inside the
 * picture; wsum is their weight), tap by tap over the non-zero taps, one
 * pixel per lane. The sums are integers until each row's (or, when the total
 * weight fits 16 bits, the whole sum) is converted, and that conversion and
 * the float row order are those of the one-pixel form, so the bits match. */
constexpr int kLanes = kColumnGroup;

inline void blurLanes(const MP_DeconvVars &v, int x, int y, bool exact32, int dyA, int dyB, uint32_t wsum, float *B)
{
    const int W = v.W, Z = v.Z;
#if defined(__SSE2__)
    if (exact32 && v.tapOff) {
        /* Two taps at a time through the signed 16-bit multiply-add: the
         * pixel values are shifted by -32768 into its range and the shift
         * is added back as 32768 times the total weight. The sums wrap
         * modulo 2^32 like the unsigned ones and end at the same value
         * (below 2^32, as the total weight is below 2^16). */
        const __m128i flip = _mm_set1_epi16((short)0x8000);
        __m128i a0 = _mm_setzero_si128(), a1 = a0, a2 = a0, a3 = a0;
        const uint16_t *base = v.P + (size_t)y * W + x;
        const int t0 = v.tapStart[dyA + Z], t1 = v.tapStart[dyB + Z + 1];
        int t = t0;
        auto pair = [&](const uint16_t *p, const uint16_t *q, uint32_t wp, uint32_t wq) {
            const __m128i w = _mm_set1_epi32((int)(wp | (wq << 16)));
            const __m128i pl = _mm_xor_si128(_mm_loadu_si128((const __m128i *)p), flip);
            const __m128i ph = _mm_xor_si128(_mm_loadu_si128((const __m128i *)(p + 8)), flip);
            const __m128i ql = _mm_xor_si128(_mm_loadu_si128((const __m128i *)q), flip);
            const __m128i qh = _mm_xor_si128(_mm_loadu_si128((const __m128i *)(q + 8)), flip);
            a0 = _mm_add_epi32(a0, _mm_madd_epi16(_mm_unpacklo_epi16(pl, ql), w));
            a1 = _mm_add_epi32(a1, _mm_madd_epi16(_mm_unpackhi_epi16(pl, ql), w));
            a2 = _mm_add_epi32(a2, _mm_madd_epi16(_mm_unpacklo_epi16(ph, qh), w));
            a3 = _mm_add_epi32(a3, _mm_madd_epi16(_mm_unpackhi_epi16(ph, qh), w));
        };
        for (; t + 1 < t1; t += 2)
            pair(base + v.tapOff[t], base + v.tapOff[t + 1], v.tapW[t], v.tapW[t + 1]);
        if (t < t1)
            pair(base + v.tapOff[t], base + v.tapOff[t], v.tapW[t], 0u);
        const __m128i bias = _mm_set1_epi32((int)(32768u * wsum));
        uint32_t acc[kLanes];
        _mm_storeu_si128((__m128i *)acc, _mm_add_epi32(a0, bias));
        _mm_storeu_si128((__m128i *)(acc + 4), _mm_add_epi32(a1, bias));
        _mm_storeu_si128((__m128i *)(acc + 8), _mm_add_epi32(a2, bias));
        _mm_storeu_si128((__m128i *)(acc + 12), _mm_add_epi32(a3, bias));
        for (int i = 0; i < kLanes; ++i)
            B[i] = (float)acc[i];
        return;
    }
#endif
    if (exact32) {
        uint32_t acc[kLanes] = {};
        for (int dy = dyA; dy <= dyB; ++dy) {
            const uint16_t *prow = v.P + (size_t)(y + dy) * W + x;
            for (int t = v.tapStart[dy + Z]; t < v.tapStart[dy + Z + 1]; ++t) {
                const uint16_t *p = prow + v.tapDx[t];
                const uint32_t w = v.tapW[t];
                for (int i = 0; i < kLanes; ++i)
                    acc[i] += w * (uint32_t)p[i];
            }
        }
        for (int i = 0; i < kLanes; ++i)
            B[i] = (float)acc[i];
        return;
    }
    for (int i = 0; i < kLanes; ++i)
        B[i] = 0.0f;
    for (int dy = dyA; dy <= dyB; ++dy) {
        if (v.first[dy + Z] > v.last[dy + Z])
            continue;
        uint64_t acc[kLanes] = {};
        const uint16_t *prow = v.P + (size_t)(y + dy) * W + x;
        for (int t = v.tapStart[dy + Z]; t < v.tapStart[dy + Z + 1]; ++t) {
            const uint16_t *p = prow + v.tapDx[t];
            const uint32_t w = v.tapW[t];
            for (int i = 0; i < kLanes; ++i)
                acc[i] += (uint64_t)(w * (uint32_t)p[i]);
        }
        for (int i = 0; i < kLanes; ++i)
            B[i] += (float)acc[i];
    }
}

#if MP_HAVE_AVX2_BUILD
/* The two-taps-at-a-time sum of blurLanes with 256-bit registers: the same
 * 32-bit integer products and wrapping sums, so the same values. Only the
 * exact 32-bit case with a tap list comes here. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE void pairAvx2(const uint16_t *p, const uint16_t *q, uint32_t wp, uint32_t wq,
                                              __m256i flip, __m256i &a0, __m256i &a1)
{
    const __m256i w = _mm256_set1_epi32((int)(wp | (wq << 16)));
    const __m256i pv = _mm256_xor_si256(_mm256_loadu_si256((const __m256i *)p), flip);
    const __m256i qv = _mm256_xor_si256(_mm256_loadu_si256((const __m256i *)q), flip);
    a0 = _mm256_add_epi32(a0, _mm256_madd_epi16(_mm256_unpacklo_epi16(pv, qv), w));
    a1 = _mm256_add_epi32(a1, _mm256_madd_epi16(_mm256_unpackhi_epi16(pv, qv), w));
}

MP_TARGET_AVX2 void blurLanesAvx2(const MP_DeconvVars &v, int x, int y, int dyA, int dyB, uint32_t wsum, float *B)
{
    const int W = v.W, Z = v.Z;
    const __m256i flip = _mm256_set1_epi16((short)0x8000);
    __m256i a0 = _mm256_setzero_si256(), a1 = a0;
    const uint16_t *base = v.P + (size_t)y * W + x;
    const int t0 = v.tapStart[dyA + Z], t1 = v.tapStart[dyB + Z + 1];
    int t = t0;
    /* a0 holds lanes 0..3 and 8..11, a1 lanes 4..7 and 12..15 (the unpacks
     * work within each 128-bit half) */
    for (; t + 1 < t1; t += 2)
        pairAvx2(base + v.tapOff[t], base + v.tapOff[t + 1], v.tapW[t], v.tapW[t + 1], flip, a0, a1);
    if (t < t1)
        pairAvx2(base + v.tapOff[t], base + v.tapOff[t], v.tapW[t], 0u, flip, a0, a1);
    const __m256i bias = _mm256_set1_epi32((int)(32768u * wsum));
    uint32_t acc[kLanes];
    _mm256_storeu_si256((__m256i *)acc, _mm256_add_epi32(_mm256_permute2x128_si256(a0, a1, 0x20), bias));
    _mm256_storeu_si256((__m256i *)(acc + 8), _mm256_add_epi32(_mm256_permute2x128_si256(a0, a1, 0x31), bias));
    for (int i = 0; i < kLanes; ++i)
        B[i] = (float)acc[i];
}
#endif

/* The pixel's correction from its blur sum B and kernel weight L. */
template <bool RGB>
inline void correctPixel(const MP_DeconvVars &v, size_t pix, float B, int64_t L, const uint16_t *s, uint16_t *d)
{
    const int c = v.channel;
    const float X = (float)v.P[pix];
    const float b = B / ((X + 1.0f) * (float)L);
    const float t = MP_temp_table[v.D[pix]];
    const float fc = (1.0f - t) + t * (1.0f - (b - 1.0f) * v.s);
    float a = 1.0f - std::fabs(X * kInv65535 * (fc - 1.0f));
    a = a * a;
    a = a * a;
    a = a * a;
    a = a * a;
    const float A = (1.0f - v.g) + v.g * a;
    float F = (1.0f - A) + A * fc;
    if (!(F > 0.0f))
        F = 0.0f;
    if (RGB) {
        d[c] = mp_store16((float)s[c] * F);
    } else {
        d[0] = mp_store16((float)s[0] * F);
        d[1] = mp_store16((float)s[1] * F);
        d[2] = mp_store16((float)s[2] * F);
    }
}

typedef unsigned short v4hu __attribute__((vector_size(8)));
typedef unsigned short v8hu __attribute__((vector_size(16)));

/* correctPixel for N neighbouring pixels at once, one per lane, with the
 * same operations in the same order per lane (no fused multiply-add), so
 * the bytes are those of the one-pixel form. B holds the pixels' blur sums,
 * Lf the kernel's total weight as a float; keep (may be null) marks pixels
 * the geometry leaves alone: their factor is 1, which stores every value
 * back unchanged. A channel value of 0 stays 0 as the factor is finite. */
template <class VF, class VI, class VH, int N, bool RGB>
MP_ALWAYS_INLINE void correctLanes(const MP_DeconvVars &v, size_t pix, const float *B, float Lf, const bool *keep)
{
    VH xh, dh;
    std::memcpy(&xh, v.P + pix, sizeof xh);
    std::memcpy(&dh, v.D + pix, sizeof dh);
    const VF X = __builtin_convertvector(xh, VF);
    VF Bv, t;
    std::memcpy(&Bv, B, sizeof Bv);
    for (int i = 0; i < N; ++i)
        t[i] = MP_temp_table[dh[i]];
    const VF one = VF{} + 1.0f;
    const VF zero = VF{};
    const VF b = Bv / ((X + 1.0f) * Lf);
    const VF fc = (one - t) + t * (one - (b - 1.0f) * v.s);
    const VF m = X * kInv65535 * (fc - 1.0f);
    VF a = one - (VF)((VI)m & 0x7FFFFFFF);
    a = a * a;
    a = a * a;
    a = a * a;
    a = a * a;
    const VF A = (1.0f - v.g) + v.g * a;
    VF F = (one - A) + A * fc;
    F = F > zero ? F : zero;
    if (keep) {
        VI k;
        for (int i = 0; i < N; ++i)
            k[i] = keep[i] ? -1 : 0;
        F = k != 0 ? one : F;
    }
    const VF top = VF{} + 65535.0f;
    auto store = [&](VF val) {
        val = val > zero ? val : zero;
        val = val > top ? top : val;
        return __builtin_convertvector(__builtin_convertvector(val, VI), VH);
    };
    if (RGB) {
        const int c = v.channel;
        const uint16_t *s = v.src + pix * 3 + c;
        uint16_t *d = v.dst + pix * 3 + c;
        VH sh;
        for (int i = 0; i < N; ++i)
            sh[i] = s[3 * i];
        const VH o = store(__builtin_convertvector(sh, VF) * F);
        for (int i = 0; i < N; ++i)
            d[3 * i] = o[i];
    } else {
        /* three channels per pixel: the factor of pixel i goes to values
         * 3i .. 3i + 2 of the N-pixel run */
        const uint16_t *s = v.src + pix * 3;
        uint16_t *d = v.dst + pix * 3;
        for (int k = 0; k < 3; ++k) {
            /* a plain permutation (both compilers turn it into a shuffle) */
            VF Fk;
            for (int j = 0; j < N; ++j)
                Fk[j] = F[(k * N + j) / 3];
            VH sh;
            std::memcpy(&sh, s + k * N, sizeof sh);
            const VH o = store(__builtin_convertvector(sh, VF) * Fk);
            std::memcpy(d + k * N, &o, sizeof o);
        }
    }
}

template <bool RGB>
void correctGroupBase(const MP_DeconvVars &v, size_t pix, const float *B, float Lf, const bool *keep)
{
    for (int i = 0; i < kLanes; i += 4)
        correctLanes<v4sf, v4si, v4hu, 4, RGB>(v, pix + i, B + i, Lf, keep ? keep + i : nullptr);
}

#if MP_HAVE_AVX2_BUILD
template <bool RGB>
MP_TARGET_AVX2 void correctGroupAvx2(const MP_DeconvVars &v, size_t pix, const float *B, float Lf, const bool *keep)
{
    for (int i = 0; i < kLanes; i += 8)
        correctLanes<v8sf, v8si, v8hu, 8, RGB>(v, pix + i, B + i, Lf, keep ? keep + i : nullptr);
}
#endif

void nextPlaneRow(const MP_DeconvVars &v, int y);

template <bool RGB, bool Full>
void correct(const TaskFuncParams &tp)
{
    const MP_DeconvVars &v = *(const MP_DeconvVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.W, H = v.H, Z = v.Z;
    const size_t S = stride(Z);
    const int step = tp.aux1 > 0 ? tp.aux1 : 1;
    const int group = tp.aux2 > 0 ? tp.aux2 : 1;
    const bool geometry = Full && params->geometry_needed > 0;
    const bool exact32 = v.total <= 65535;
    const int c = v.channel;
    /* columns whose kernel lies inside the picture: [xIn0, xIn1) */
    const int xIn0 = -v.fMin > 0 ? -v.fMin : 0;
    const int xIn1 = W - (v.lMax > 0 ? v.lMax : 0);
    const bool lanes = v.tapStart && v.j0 <= v.j1 && group == kLanes;
    const bool avx2 = MP_HAVE_AVX2_BUILD && mp_use_avx2();
    const bool wide = avx2 && exact32 && v.tapOff;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const int dyA = v.j0 > -y ? v.j0 : -y;
        const int dyB = v.j1 < H - 1 - y ? v.j1 : H - 1 - y;
        /* the kernel rows inside the picture and their weight: near the
         * top and bottom only some rows count, for every column alike */
        int64_t Lrows = 0;
        for (int dy = dyA; dy <= dyB; ++dy)
            Lrows += v.rowsum[dy + Z];
        const bool rowLanes = lanes && Lrows > 0;
        const float Lf = (float)Lrows;
        for (int gx = tp.x_start; gx < W; gx += step) {
            if (rowLanes && gx >= xIn0 && gx + kLanes <= xIn1) {
                float B[kLanes];
#if MP_HAVE_AVX2_BUILD
                if (wide)
                    blurLanesAvx2(v, gx, y, dyA, dyB, (uint32_t)Lrows, B);
                else
#endif
                    blurLanes(v, gx, y, exact32, dyA, dyB, (uint32_t)Lrows, B);
                bool keepBuf[kLanes];
                const bool *keep = nullptr;
                if (geometry) {
                    for (int i = 0; i < kLanes; ++i)
                        keepBuf[i] = mp_geometry_opacity(gx + i, y, params) < 0.001f;
                    keep = keepBuf;
                }
                const size_t pix = (size_t)y * W + gx;
#if MP_HAVE_AVX2_BUILD
                if (avx2)
                    correctGroupAvx2<RGB>(v, pix, B, Lf, keep);
                else
#endif
                    correctGroupBase<RGB>(v, pix, B, Lf, keep);
                continue;
            }
            for (int x = gx; x < gx + group && x < W; ++x) {
                const size_t pix = (size_t)y * W + x;
                const uint16_t *s = v.src + pix * 3;
                uint16_t *d = v.dst + pix * 3;
                auto keep = [&]() {
                    if (RGB) {
                        d[c] = s[c];
                    } else {
                        d[0] = s[0];
                        d[1] = s[1];
                        d[2] = s[2];
                    }
                };
                if (geometry && mp_geometry_opacity(x, y, params) < 0.001f) {
                    keep();
                    continue;
                }
                if (RGB && s[c] == 0) {
                    d[c] = 0;
                    continue;
                }
                uint32_t B32 = 0;
                float Bf = 0.0f;
                int64_t L = 0;
                for (int dy = dyA; dy <= dyB; ++dy) {
                    const int f = v.first[dy + Z], l = v.last[dy + Z];
                    const int cx0 = f > -x ? f : -x;
                    const int cx1 = l < W - 1 - x ? l : W - 1 - x;
                    if (cx0 > cx1)
                        continue;
                    const uint16_t *prow = v.P + (size_t)(y + dy) * W + x;
                    if (v.tapStart) {
                        /* the non-zero taps inside the picture; integer sums,
                         * so their order does not matter */
                        uint64_t acc = 0;
                        int64_t lw = 0;
                        for (int t = v.tapStart[dy + Z]; t < v.tapStart[dy + Z + 1]; ++t) {
                            const int dx = v.tapDx[t];
                            if (dx < cx0 || dx > cx1)
                                continue;
                            const uint32_t w = v.tapW[t];
                            lw += w;
                            acc += (uint64_t)(w * (uint32_t)prow[dx]);
                        }
                        L += lw;
                        if (exact32)
                            B32 += (uint32_t)acc;
                        else
                            Bf += (float)acc;
                        continue;
                    }
                    const int *wrow = v.wgrid + (size_t)(dy + Z) * S + Z;
                    if (cx0 == f && cx1 == l) {
                        L += v.rowsum[dy + Z];
                        if (exact32) {
                            for (int dx = cx0; dx <= cx1; ++dx)
                                B32 += (uint32_t)wrow[dx] * prow[dx];
                        } else {
                            uint64_t acc = 0;
                            for (int dx = cx0; dx <= cx1; ++dx)
                                acc += (uint64_t)((uint32_t)wrow[dx] * prow[dx]);
                            Bf += (float)acc;
                        }
                    } else {
                        uint64_t acc = 0;
                        for (int dx = cx0; dx <= cx1; ++dx) {
                            L += wrow[dx];
                            acc += (uint64_t)((uint32_t)wrow[dx] * prow[dx]);
                        }
                        if (exact32)
                            B32 += (uint32_t)acc;
                        else
                            Bf += (float)acc;
                    }
                }
                if (L == 0) {
                    keep();
                    continue;
                }
                correctPixel<RGB>(v, pix, exact32 ? (float)B32 : Bf, L, s, d);
            }
        }
        /* the row is final for this level: the next level's plane row from
         * it while it is in the cache, into the detail plane, whose row y
         * only this row's pixels read */
        if (v.next)
            nextPlaneRow(v, y);
    }
}

/* ---- planes ---- */

typedef unsigned int v4su __attribute__((vector_size(16)));
typedef unsigned int v8su __attribute__((vector_size(32)));

/* The weighted luminance of one row, (wr r + wg g + wb b) >> 14 limited to
 * 65535, N pixels per step. Integer sums below 2^32, so any grouping gives
 * the same values. */
template <class VU, class VH, int N>
MP_ALWAYS_INLINE void lumRow(const uint16_t *s, uint16_t *o, int W, uint32_t wr, uint32_t wg, uint32_t wb)
{
    int x = 0;
    for (; x + N <= W; x += N, s += 3 * N) {
        VU r, g, b;
        for (int i = 0; i < N; ++i) {
            r[i] = s[3 * i];
            g[i] = s[3 * i + 1];
            b[i] = s[3 * i + 2];
        }
        VU val = (r * wr + g * wg + b * wb) >> 14;
        val = val > 65535u ? VU{} + 65535u : val;
        const VH h = __builtin_convertvector(val, VH);
        std::memcpy(o + x, &h, sizeof h);
    }
    for (; x < W; ++x, s += 3) {
        const uint32_t val = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
        o[x] = (uint16_t)(val > 65535u ? 65535u : val);
    }
}

void lumRowBase(const uint16_t *s, uint16_t *o, int W, uint32_t wr, uint32_t wg, uint32_t wb)
{
    lumRow<v4su, v4hu, 4>(s, o, W, wr, wg, wb);
}

#if MP_HAVE_AVX2_BUILD
MP_TARGET_AVX2 void lumRowAvx2(const uint16_t *s, uint16_t *o, int W, uint32_t wr, uint32_t wg, uint32_t wb)
{
    lumRow<v8su, v8hu, 8>(s, o, W, wr, wg, wb);
}
#endif

/* One row of a level's plane from the picture row s: the weighted
 * luminance, or one channel. */
void lumPlaneRow(const uint16_t *s, uint16_t *o, int W, const uint32_t *w, bool avx2)
{
#if MP_HAVE_AVX2_BUILD
    if (avx2) {
        lumRowAvx2(s, o, W, w[0], w[1], w[2]);
        return;
    }
#endif
    (void)avx2;
    lumRowBase(s, o, W, w[0], w[1], w[2]);
}

void channelPlaneRow(const uint16_t *s, uint16_t *o, int W, int c)
{
    s += c;
    for (int x = 0; x < W; ++x)
        o[x] = s[3 * x];
}

void nextPlaneRow(const MP_DeconvVars &v, int y)
{
    const uint16_t *s = v.dst + (size_t)y * v.W * 3;
    uint16_t *o = v.next + (size_t)y * v.W;
    if (v.nextChannel >= 3)
        lumPlaneRow(s, o, v.W, v.lumW, MP_HAVE_AVX2_BUILD && mp_use_avx2());
    else
        channelPlaneRow(s, o, v.W, v.nextChannel < 0 ? 0 : v.nextChannel);
}

/* The luminance weights of the plane in 1/16384. */
void lumWeights(const MP_Params *params, uint32_t *w)
{
    w[0] = (uint32_t)MP_ParamInt(params->lumr * 16384.0f, 0, 16384);
    w[1] = (uint32_t)MP_ParamInt(params->lumg * 16384.0f, 0, 16384);
    w[2] = (uint32_t)MP_ParamInt(params->lumb * 16384.0f, 0, 16384);
}

/* ---- driver pieces ---- */

/* The per-call working memory: the detail planes, the colour map and the
 * PSF tables. It comes from the library's scratch slots, which keep their
 * memory between calls, so a preview or a batch at one size faults it in
 * once; the small tables that must start zeroed are cleared here. */
struct Work {
    uint16_t *P = nullptr, *D = nullptr;
    short *colmap = nullptr;
    float *grid = nullptr;
    int *wgrid = nullptr, *first = nullptr, *last = nullptr;
    int64_t *rowsum = nullptr;
    int *tapStart = nullptr, *tapDx = nullptr;
    uint16_t *tapW = nullptr;
    ptrdiff_t *tapOff = nullptr;

    static size_t up(size_t n) { return (n + 63) & ~(size_t)63; }

    bool take(size_t pixels, int Z, bool withColmap, bool withKernel)
    {
        const size_t S = stride(Z);
        const size_t g = S * S;
        P = (uint16_t *)MP_ScratchSlot(0, pixels * sizeof(uint16_t));
        D = (uint16_t *)MP_ScratchSlot(1, pixels * sizeof(uint16_t));
        if (!P || !D)
            return false;
        /* P and D need no clearing: the luminance pass and the detail map
         * write every value of them before anything reads one */
        if (withColmap) {
            colmap = (short *)MP_ScratchSlot(2, pixels * 3 * sizeof(short));
            if (!colmap)
                return false;
        }
        /* the small tables share one slot, each part 64-byte aligned */
        const size_t oGrid = 0;
        size_t end = up(g * sizeof(float));
        size_t oWgrid = 0, oFirst = 0, oLast = 0, oRowsum = 0, oStart = 0, oDx = 0, oW = 0, oOff = 0;
        if (withKernel) {
            oWgrid = end;
            end += up(g * sizeof(int));
            oFirst = end;
            end += up(S * sizeof(int));
            oLast = end;
            end += up(S * sizeof(int));
            oRowsum = end;
            end += up(S * sizeof(int64_t));
            oStart = end;
            end += up((S + 1) * sizeof(int));
            oDx = end;
            end += up(g * sizeof(int));
            oW = end;
            end += up(g * sizeof(uint16_t));
            oOff = end;
            end += up(g * sizeof(ptrdiff_t));
        }
        char *t = (char *)MP_ScratchSlot(3, end);
        if (!t)
            return false;
        grid = (float *)(t + oGrid);
        std::memset(grid, 0, g * sizeof(float));
        if (withKernel) {
            wgrid = (int *)(t + oWgrid);
            std::memset(wgrid, 0, g * sizeof(int));
            first = (int *)(t + oFirst);
            last = (int *)(t + oLast);
            rowsum = (int64_t *)(t + oRowsum);
            tapStart = (int *)(t + oStart);
            tapDx = (int *)(t + oDx);
            tapW = (uint16_t *)(t + oW);
            tapOff = (ptrdiff_t *)(t + oOff);
        }
        return true;
    }
};

/* The level radius: at least 1, at most a quarter of the smaller side and
 * the grid's half size. */
int levelRadius(int ri, int W, int H, int Z)
{
    int r = ri > 1 ? ri : 1;
    const int q = W / 4 < H / 4 ? W / 4 : H / 4;
    if (r > q)
        r = q;
    if (r > Z)
        r = Z;
    return r;
}

/* Passes over rows whose work per row does not depend on how the rows are
 * split: the calling thread and one task per further thread take the next
 * rows from a shared counter until none are left, joined once. Each takes a
 * quarter of its share of the rows left, at least `chunk`, so the pass starts
 * with long runs of rows (each thread reads the kernel rows above and below
 * a run once) and ends with short ones: a thread that another program holds
 * up delays the end by one short run, not by a fixed share of the picture.
 * Each run has its own queue. */
struct RowQueue {
    std::atomic<int> next{0};
    int end = 0;
    int chunk = 1;
    int takers = 1;
    bool inclusive = false; /* the task's y_end is its last row, not one past it */
    MP_TaskFunc fn = nullptr;
    TaskFuncParams tp{};
};

void rowQueueTask(TaskFuncParams p)
{
    RowQueue &q = *(RowQueue *)p.vars;
    TaskFuncParams t = q.tp;
    int y = q.next.load(std::memory_order_relaxed);
    for (;;) {
        if (y >= q.end)
            break;
        int n = (q.end - y) / (4 * q.takers);
        if (n < q.chunk)
            n = q.chunk;
        if (!q.next.compare_exchange_weak(y, y + n, std::memory_order_relaxed))
            continue; /* y holds the counter's new value */
        const int e = q.end - y > n ? y + n : q.end;
        t.y_start = y;
        t.y_end = q.inclusive ? e - 1 : e;
        q.fn(t);
        y = q.next.load(std::memory_order_relaxed);
    }
}

/* Rows from .. to - 1 through fn (y_end inclusive for the window passes),
 * on at most maxTasks threads. */
void runRowQueue(MP_TaskFunc fn, const TaskFuncParams &tp, int from, int to, int chunk, bool inclusive = false,
                 int maxTasks = 1 << 30)
{
    if (to <= from)
        return;
    if (chunk < 1)
        chunk = 1;
    const int chunks = (int)(((int64_t)to - from + chunk - 1) / chunk);
    int takers = MP_ThreadBands();
    if (takers > chunks)
        takers = chunks;
    if (takers > maxTasks)
        takers = maxTasks;
    if (takers < 1)
        takers = 1;
    RowQueue Queue;
    Queue.next.store(from, std::memory_order_relaxed);
    Queue.end = to;
    Queue.chunk = chunk;
    Queue.takers = takers;
    Queue.inclusive = inclusive;
    Queue.fn = fn;
    Queue.tp = tp;
    TaskFuncParams q{};
    q.vars = &Queue;
    for (int i = 1; i < takers; ++i)
        C_AddTask(rowQueueTask, q);
    /* the calling thread would only wait: it takes rows too, unless the run
     * is being cancelled (then nothing new starts, as C_AddTask posts
     * nothing) */
    if (!MP_UI_GetIsCalculatingCancelRequest())
        rowQueueTask(q);
    C_WaitTasks();
}

/* The shortest run of rows a thread takes from the picture passes: long
 * enough that the kernel rows above and below the run are a modest extra. */
constexpr int kCorrectionChunk = 8;
constexpr int kPlaneChunk = 32;
/* Sample differences of the PSF estimate worth waking a thread for. */
constexpr double kPsfWorkPerTask = 250000.0;

/* Sample points of the PSF estimate per offset (the grid createPSFBody
 * walks). */
double psfSamples(const MP_DeconvVars &v)
{
    const int step = v.step > 0 ? v.step : 1;
    const int hx = v.W / 2 - v.r - 1, hy = v.H / 2 - v.r - 1;
    const double Nx = hx < 0 ? 0.0 : (double)((2 * hx) / step + 1);
    const double Ny = hy < 0 ? 0.0 : (double)((2 * hy) / step + 1);
    return Nx * Ny;
}

/* Clears the window and estimates the PSF over the kernel rows -r..r, rows
 * from the shared counter (every row writes its own grid row and sums each
 * offset in the same order whoever takes it). A small window runs on as
 * many threads as it has work for: the finest levels have a few offsets
 * only, less work than waking all threads costs. */
void estimatePSF(const MP_DeconvVars &V, const TaskFuncParams &TaskParams)
{
    const int r = V.r, Z = V.Z;
    for (int dy = -r; dy <= r; ++dy)
        std::memset(V.grid + gridIndex(Z, -r, dy), 0, (size_t)(2 * r + 1) * sizeof(float));
    const double side = (double)(2 * r + 1);
    const double work = side * side * psfSamples(V);
    const int tasks = 1 + (int)(work / kPsfWorkPerTask < 1e6 ? work / kPsfWorkPerTask : 1e6);
    runRowQueue(MP_Task_calcPixelCreatePSF, TaskParams, -r, r + 1, 1, true, tasks);
}

/* Integer kernel, row extents, row sums, trimmed rows and total. */
void buildKernel(MP_DeconvVars &V)
{
    const int r = V.r, Z = V.Z;
    V.total = 0;
    V.j0 = r;
    V.j1 = -r;
    for (int dy = -Z; dy <= Z; ++dy) {
        V.first[dy + Z] = r;
        V.last[dy + Z] = -r;
        V.rowsum[dy + Z] = 0;
    }
    for (int dy = -r; dy <= r; ++dy) {
        int f = r, l = -r;
        int64_t sum = 0;
        for (int dx = -r; dx <= r; ++dx) {
            const float val = V.grid[gridIndex(Z, dx, dy)];
            int w = 0;
            if (val > 0.0f)
                w = val < 1.0f ? (int)(255.0f * val) : 255;
            V.wgrid[gridIndex(Z, dx, dy)] = w;
            if (w > 0) {
                if (dx < f)
                    f = dx;
                if (dx > l)
                    l = dx;
                sum += w;
            }
        }
        V.first[dy + Z] = f;
        V.last[dy + Z] = l;
        V.rowsum[dy + Z] = sum;
        V.total += sum;
    }
    /* the non-zero taps row by row, and the kernel's column extent */
    int n = 0;
    V.fMin = 0;
    V.lMax = 0;
    for (int dy = -Z; dy <= Z; ++dy) {
        V.tapStart[dy + Z] = n;
        if (dy < -r || dy > r)
            continue;
        for (int dx = -r; dx <= r; ++dx) {
            const int w = V.wgrid[gridIndex(Z, dx, dy)];
            if (w > 0) {
                V.tapDx[n] = dx;
                V.tapW[n] = (uint16_t)w;
                V.tapOff[n] = (ptrdiff_t)dy * V.W + dx;
                ++n;
            }
        }
        if (V.first[dy + Z] <= V.last[dy + Z]) {
            if (V.first[dy + Z] < V.fMin)
                V.fMin = V.first[dy + Z];
            if (V.last[dy + Z] > V.lMax)
                V.lMax = V.last[dy + Z];
        }
    }
    V.tapStart[2 * Z + 1] = n;
    for (int dy = -r; dy <= r; ++dy)
        if (V.first[dy + Z] <= V.last[dy + Z]) {
            V.j0 = dy;
            break;
        }
    for (int dy = r; dy >= -r; --dy)
        if (V.first[dy + Z] <= V.last[dy + Z]) {
            V.j1 = dy;
            break;
        }
}

/* The row bands of the passes over the picture (luminance plane, detail
 * map, correction): more bands than threads, so a thread that another
 * program slows down holds up only its own share, and none shorter than
 * kMinBandRows. Every pass writes rows of its own output only, and each row's
 * values do not depend on the split. */
constexpr int kBandsPerThread = 4;
constexpr int kMinBandRows = 16;

int pictureBands(int H)
{
    const int nt = MP_ThreadBands();
    int bands = nt > 1 ? kBandsPerThread * nt : 1;
    if (bands > H / kMinBandRows)
        bands = H / kMinBandRows;
    return bands < 1 ? 1 : bands;
}

/* The correction of one level: every band one task over all its columns,
 * posted together and joined once. A band reads the plane rows of its
 * kernel beyond its own (the plane is not written during the pass) and
 * writes only its own rows of the destination, so no band waits for
 * another. The column groups stay where they are (multiples of kColumnGroup
 * from column 0), so every pixel takes the same path and gets the same bits
 * whatever the split. */
void runCorrection(const MP_DeconvVars &V, TaskFuncParams &TaskParams, MP_TaskFunc task, int H)
{
    TaskParams.x_start = 0;
    TaskParams.x_end = V.W;
    TaskParams.aux1 = kColumnGroup;
    TaskParams.aux2 = kColumnGroup;
    runRowQueue(task, TaskParams, 0, H, kCorrectionChunk);
}

/* Whether the final layer blend can change anything (params after
 * MP_calcPrepareGeometry). */
bool needsLayerPass(const MP_Params &params, const MP_DeconvSettings &st)
{
    return st.layerType > 0 || st.layerOpacity < 1.0f || params.geometry_needed > 0;
}

/* The final layer blend with the input copy, when it can change anything
 * (params prepared for the geometry). */
void runLayerPass(MP_DeconvVars &V, int H, MP_Params *params, const MP_DeconvSettings &st)
{
    if (!needsLayerPass(*params, st) || !V.copy)
        return;
    V.layerType = st.layerType;
    V.layerOpacity = st.layerOpacity;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    TaskParams.params = params;
    TaskParams.vars = &V;
    MP_RunBlocks(MP_TaskLayer_calcPixelKernelSharpen, TaskParams, H, 0);
}

/* The input copied into the destination (each level refines it in place)
 * and into the layer pass's copy, row chunks on all threads. Buffers that
 * overlap without being the same one are copied whole, as memmove allows. */
struct CopyJob {
    const uint16_t *src;
    uint16_t *dst;  /* null when the destination is the source */
    uint16_t *copy; /* null without a layer pass */
    size_t rowWords;
};

void copyRowsTask(TaskFuncParams tp)
{
    const CopyJob &j = *(const CopyJob *)tp.vars;
    const size_t a = (size_t)tp.y_start * j.rowWords, n = (size_t)(tp.y_end - tp.y_start) * j.rowWords;
    if (j.dst)
        std::memcpy(j.dst + a, j.src + a, n * sizeof(uint16_t));
    if (j.copy)
        std::memcpy(j.copy + a, j.src + a, n * sizeof(uint16_t));
}

void copyInput(const uint16_t *src, uint16_t *dst, uint16_t *copy, int W, int H)
{
    const size_t words = (size_t)W * (size_t)H * 3;
    CopyJob job{src, dst != src ? dst : nullptr, copy, (size_t)W * 3};
    if (job.dst && dst < src + words && src < dst + words) {
        std::memmove(dst, src, words * sizeof(uint16_t));
        job.dst = nullptr;
    }
    if (!job.dst && !job.copy)
        return;
    TaskFuncParams tp{};
    tp.vars = &job;
    runRowQueue(copyRowsTask, tp, 0, H, kPlaneChunk);
}

enum class Mode { Luminance, Colour };

int runDeconvolution(Mode mode, int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    MP_DeconvVars V{};
    MP_KERNEL_ENTRY(W, H);
    const int Z = MP_DB_size > 0 ? MP_DB_size : 1;
    const MP_DeconvSettings st = MP_DeconvReadSettings(params, Z);
    const size_t pixels = (size_t)W * (size_t)H;
    const bool adaptive = mode == Mode::Luminance && MP_UI_GetAdaptiveLumPerPixelMode() > 0;

    /* The geometry tables once per run: nothing the levels do changes them
     * or the parameters they come from, and the passes before the
     * correction read no geometry. The input copy serves only the final
     * layer blend; without one (the default: no layer method, full opacity,
     * no geometry) it is not made. */
    const MP_Params saved = *params;
    MP_calcPrepareGeometry(W, H, kGeometryRow, params);
    const bool layerPass = needsLayerPass(*params, st);

    Work wk;
    const bool ok = wk.take(pixels, Z, adaptive, true);
    uint16_t *copy = ok && layerPass ? (uint16_t *)MP_UpdateBuffer(pixels * 3 * sizeof(uint16_t)) : nullptr;
    if (!ok || (layerPass && !copy)) {
        *params = saved;
        return MP_ERR_MEMORY;
    }

    const MP_DeconvSchedule sch = MP_DeconvMakeSchedule(st.c0, st.q, nullptr);
    const float s = 1.0f / (float)sch.levels * st.strength * 15.0f;

    V = MP_DeconvVars{};
    V.W = W;
    V.H = H;
    V.Z = Z;
    V.type = st.type;
    V.s = s;
    V.g = st.g;
    V.n = st.n;
    V.src = dst; /* every level refines the destination in place */
    V.dst = dst;
    V.copy = copy;
    V.colmap = adaptive ? wk.colmap : nullptr;
    V.P = wk.P;
    V.D = wk.D;
    V.grid = wk.grid;
    V.wgrid = wk.wgrid;
    V.first = wk.first;
    V.last = wk.last;
    V.rowsum = wk.rowsum;
    V.tapStart = wk.tapStart;
    V.tapDx = wk.tapDx;
    V.tapW = wk.tapW;
    V.tapOff = wk.tapOff;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    /* 65536 square roots: less work than waking the threads */
    runRowQueue(MP_TaskPre4_calcPixelKernelSharpen, TaskParams, 0, MP_TABLE_ENTRIES, MP_TABLE_ENTRIES, false, 1);

    copyInput(src, dst, copy, W, H);

    const int smaller = W < H ? W : H;
    int step = smaller / (MP_DB_kerneldivstep > 0 ? MP_DB_kerneldivstep : 1);
    if (step < 1)
        step = 1;
    const int channels = mode == Mode::Colour ? 3 : 1;
    /* the distinct truncated radii, coarse to fine: the levels of a channel */
    int levelRadii[kMaxIterations];
    int levels = 0;
    {
        float R = st.c0;
        int prev = -1;
        for (int it = 0; it < sch.iterations; ++it) {
            const int ri = (int)R;
            R *= st.q;
            if (ri != prev)
                levelRadii[levels++] = ri;
            prev = ri;
        }
    }
    lumWeights(&saved, V.lumW);
    /* What the plane holds: channel 0, 1 or 2, 3 the luminance, -1 nothing
     * of the picture as it is now. The correction of the level before makes
     * the next level's plane (not with the adaptive colour map, which needs
     * the whole picture), and a level that corrects nothing leaves the
     * picture, so its plane serves the next level of the same channel. */
    int planeHolds = -1;
    /* Whether the detail plane holds the detail map of the plane for this
     * level. The first map of a run is made with the table build, whose
     * strength differs a little from every later map's, so only a later map
     * serves a later level. */
    bool detailMade = false;
    bool detailOfBuild = false;
    bool firstDetail = true;
    /* The estimate reads the detail plane only when the type mixes it in;
     * otherwise the map waits until the estimate keeps enough taps to
     * correct anything. */
    const bool psfReadsDetail = st.type >= 0.001f;
    auto makeDetail = [&]() {
        MP_Mask_CalcDetailMask(firstDetail ? 1 : 0, pictureBands(H), W, H, V.P, V.D, 0.5f, 0.0f, 1.0f, params);
        detailMade = true;
        detailOfBuild = firstDetail;
        firstDetail = false;
    };
    for (int c = 0; c < channels; ++c) {
        for (int k = 1; k <= levels; ++k) {
            V.r = levelRadius(levelRadii[k - 1], W, H, Z);
            V.step = step;
            V.channel = c;
            TaskParams.params = params;
            TaskParams.vars = &V;
            const int wanted = mode == Mode::Colour ? c : 3;
            if (planeHolds != wanted || adaptive) {
                if (mode == Mode::Colour) {
                    runRowQueue(MP_TaskPre2_calcPixelKernelRGBSharpen, TaskParams, 0, H, kPlaneChunk);
                } else {
                    if (adaptive) {
                        MP_PresetColmap(wk.colmap, (size_t)W * H, params);
                        // A failed blur leaves the unblurred map (see MP_calcTMcalcColmap): whole
                        // weights of each pixel's own colour, only not smoothed.
                        (void)MP_calcTMcalcColmap(dst, wk.colmap, W, H, srcBpp, dstBpp, params->p[0][0]);
                    }
                    runRowQueue(MP_TaskPre2_calcPixelKernelSharpen, TaskParams, 0, H, kPlaneChunk);
                }
                planeHolds = wanted;
                detailMade = false;
            }
            if (detailOfBuild)
                detailMade = false;
            if (firstDetail || (psfReadsDetail && !detailMade))
                makeDetail();

            TaskParams.params = params;
            TaskParams.vars = &V;
            estimatePSF(V, TaskParams);
            const float total = MP_DeconvNormalize(V.grid, Z, V.r, st.e);
            const int kept = MP_DeconvThreshold(V.grid, Z, V.r, total, st.mstar);
            buildKernel(V);

            if (kept <= 1)
                continue;
            if (!detailMade)
                makeDetail();
            TaskParams = MP_TaskOf(params, &V);
            const bool full = params->geometry_needed > 0;
            MP_TaskFunc task;
            if (mode == Mode::Colour)
                task = full ? MP_Task_calcPixelKernelRGBSharpen : MP_Task_calcPixelKernelRGBSharpen_reduced;
            else
                task = full ? MP_Task_calcPixelKernelSharpen : MP_Task_calcPixelKernelSharpen_reduced;
            const bool lastLevel = k == levels && c + 1 == channels;
            V.next = lastLevel || adaptive ? nullptr : V.D;
            V.nextChannel = mode == Mode::Colour ? (k == levels ? c + 1 : c) : 3;
            runCorrection(V, TaskParams, task, H);
            planeHolds = -1;
            detailMade = false;
            if (V.next) {
                /* the detail plane holds the next level's plane now; the old
                 * plane receives the next detail map */
                V.D = V.P;
                V.P = V.next;
                V.next = nullptr;
                planeHolds = V.nextChannel;
            }
            /* progress at the end of the level */
            const float n = (float)sch.levels;
            float p;
            if (mode == Mode::Colour)
                p = progressstart + progressdelta / 3.0f * ((float)c + (float)(k - 1) / n + (float)H / ((float)H * n));
            else
                p = progressstart + ((float)(k - 1) / n + (float)H / (n * (float)H)) * progressdelta;
            C_AddMessage(category, p);
        }
    }
    TaskParams = TaskFuncParams{};
    runLayerPass(V, H, params, st);
    return 0;
}

/* Draws one PSF (luminance or one channel) of the preview into argb and
 * returns the sum of its grey values. */
int64_t previewChannel(const MP_DeconvVars &V, uint32_t *argb, int Z, int r, float e, float share, int rgb, int c)
{
    const float total = MP_DeconvNormalize(V.grid, Z, r, e);
    (void)total;
    const int M = 2 * r + 1;
    const float cnt = (float)M * (float)M;
    float C = 1.0f;
    for (int it = 0; it < 200; ++it) {
        C *= 0.95f;
        int n = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (V.grid[gridIndex(Z, dx, dy)] >= C)
                    ++n;
        if ((float)n / cnt >= share)
            break;
    }
    int64_t sum = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float &val = V.grid[gridIndex(Z, dx, dy)];
            if (!(val >= C))
                val = 0.0f;
            const int g = val > 0.0f ? (val < 1.0f ? (int)(255.0f * val) : 255) : 0;
            sum += g;
            uint32_t &word = argb[gridIndex(Z, dx, dy)];
            if (!rgb)
                word = 0xFF000000u + (uint32_t)g * 0x010101u;
            else
                word |= (uint32_t)g << (16 - 8 * c);
        }
    return sum;
}

} // namespace

MP_DeconvSchedule MP_DeconvMakeSchedule(float c0, float q, int *radii)
{
    MP_DeconvSchedule s{0, 0};
    if (!(c0 >= 1.0f))
        c0 = 1.0f;
    if (!(q >= 0.2f))
        q = 0.2f;
    if (q > 0.8f)
        q = 0.8f;
    float R = c0;
    int prev = -1;
    do {
        const int ri = R < 2147483520.0f ? (int)R : 2147483520;
        R *= q;
        if (ri > 0 && ri != prev)
            ++s.levels;
        if (radii)
            radii[s.iterations] = ri;
        ++s.iterations;
        prev = ri;
    } while (R >= 1.4f && s.iterations < kMaxIterations);
    if (s.levels < 1)
        s.levels = 1;
    return s;
}

MP_DeconvSettings MP_DeconvReadSettings(const MP_Params *params, int Z)
{
    MP_DeconvSettings st;
    const float pvs = mp_clamp01(params->previewscalingfactor);
    st.c0 = 1.0f + mp_clamp01(params->p[0][0]) * (float)(Z - 1) * pvs;
    st.type = mp_clamp01(params->p[1][0]);
    st.e = 1.0f + (1.0f + 3.0f * (1.0f - st.type)) * 0.5f;
    st.strength = mp_clamp01(params->p[2][0]);
    st.q = 0.2f + 0.6f * mp_clamp01(params->p[3][0]);
    st.mstar = (std::pow(mp_clamp01(params->p[4][0]), 0.8f) * 0.2f + 0.05f) * 3.35f;
    st.g = mp_clamp01(params->p[5][0]);
    st.n = mp_clamp01(params->p[6][0]);
    st.layerType = MP_ParamInt(params->p[kLayerRow][0], -1, 1 << 20);
    st.layerOpacity = params->p[kLayerRow][1] * 0.01f;
    return st;
}

float MP_DeconvNormalize(float *grid, int Z, int r, float e)
{
    float lo = 1.0f, hi = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float v = grid[gridIndex(Z, dx, dy)];
            if (v > 0.0f && v < lo)
                lo = v;
            if (v > hi)
                hi = v;
        }
    float range = hi - lo;
    if (!(range > 0.0f))
        range = 1.0f;
    float total = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float &v = grid[gridIndex(Z, dx, dy)];
            /* values below the smallest positive one (exact zeros) end at 0
             * rather than at a negative or undefined power */
            float t = (v - lo) / range;
            if (!(t > 0.0f))
                t = 0.0f;
            v = std::pow(t, e);
            total += v;
        }
    return total > 0.001f ? total : 0.001f;
}

/* The threshold walks C down by factors of 0.99 (at most 500 steps) until
 * the values at or above C hold the share mstar of total. The mass of a
 * lower C sums a superset of the same non-negative values in the same
 * order, and rounded float addition is monotone, so the mass never falls as
 * C falls: the first step that holds enough is found by bisection, with the
 * same C and the same mass sums as the step-by-step walk, in a handful of
 * sums instead of up to 500. */
int MP_DeconvThreshold(float *grid, int Z, int r, float total, float mstar)
{
    constexpr int kSteps = 500;
    float Cs[kSteps];
    float c = 1.0f;
    for (int it = 0; it < kSteps; ++it) {
        c *= 0.99f;
        Cs[it] = c;
    }
    auto enough = [&](float C) {
        float mass = 0.0f;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const float v = grid[gridIndex(Z, dx, dy)];
                if (v >= C)
                    mass += v;
            }
        return !(mass / total < mstar);
    };
    /* the first step that holds enough, or the last step when none does;
     * a total that is not positive would turn the share around, so then
     * the steps are walked one by one */
    int lo = 0, hi = kSteps - 1;
    if (!(total > 0.0f)) {
        while (lo < hi && !enough(Cs[lo]))
            ++lo;
    } else if (!enough(Cs[hi])) {
        lo = hi;
    } else {
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (enough(Cs[mid]))
                hi = mid;
            else
                lo = mid + 1;
        }
    }
    const float C = Cs[lo];
    int kept = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float &v = grid[gridIndex(Z, dx, dy)];
            if (!(v >= C))
                v = 0.0f;
            else
                ++kept;
        }
    return kept;
}

extern "C" {

void MP_TaskPre2_calcPixelKernelSharpen(TaskFuncParams tp)
{
    const MP_DeconvVars &v = *(const MP_DeconvVars *)tp.vars;
    const bool adaptive = v.colmap && MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    uint32_t w[3];
    lumWeights(tp.params, w);
    const bool avx2 = MP_HAVE_AVX2_BUILD && mp_use_avx2();
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = v.src + (size_t)y * v.W * 3;
        uint16_t *o = v.P + (size_t)y * v.W;
        if (adaptive) {
            const short *m = v.colmap + (size_t)y * v.W * 3;
            for (int x = 0; x < v.W; ++x, s += 3, m += 3) {
                const int64_t val = ((int64_t)s[0] * m[0] + (int64_t)s[1] * m[1] + (int64_t)s[2] * m[2]) >> 15;
                o[x] = (uint16_t)(val < 0 ? 0 : (val > 65535 ? 65535 : val));
            }
        } else {
            lumPlaneRow(s, o, v.W, w, avx2);
        }
    }
}

void MP_TaskPre2_calcPixelKernelRGBSharpen(TaskFuncParams tp)
{
    const MP_DeconvVars &v = *(const MP_DeconvVars *)tp.vars;
    const int c = v.channel < 0 ? 0 : (v.channel > 2 ? 2 : v.channel);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        channelPlaneRow(v.src + (size_t)y * v.W * 3, v.P + (size_t)y * v.W, v.W, c);
}

void MP_TaskPre3_calcPixelKernelSharpen(TaskFuncParams tp)
{
    const MP_DeconvVars &v = *(const MP_DeconvVars *)tp.vars;
    const int W = v.W, H = v.H;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < W; ++x) {
            const int c = v.P[(size_t)y * W + x];
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!dx && !dy)
                        continue;
                    int yy = y + dy, xx = x + dx;
                    yy = yy < 0 ? 0 : (yy >= H ? H - 1 : yy);
                    xx = xx < 0 ? 0 : (xx >= W ? W - 1 : xx);
                    sum += std::abs(c - (int)v.P[(size_t)yy * W + xx]);
                }
            v.D[(size_t)y * W + x] = (uint16_t)(sum >> 3);
        }
    }
}

void MP_TaskPre4_calcPixelKernelSharpen(TaskFuncParams tp)
{
    const MP_DeconvVars &v = *(const MP_DeconvVars *)tp.vars;
    const int from = tp.y_start < 0 ? 0 : tp.y_start;
    const int to = tp.y_end > 65536 ? 65536 : tp.y_end;
    for (int i = from; i < to; ++i)
        MP_temp_table[i] = (1.0f - v.n) + std::sqrt((float)i * kInv65535) * v.n;
}

} // extern "C"

namespace {

template <class VF, class VI, int Lanes>
MP_ALWAYS_INLINE void createPSFBody(const MP_DeconvVars &v, int dyFrom, int dyTo)
{
    const int W = v.W, H = v.H, r = v.r, Z = v.Z;
    const int step = v.step > 0 ? v.step : 1;
    const int hx = W / 2 - r - 1, hy = H / 2 - r - 1;
    const int Nx = hx < 0 ? 0 : (2 * hx) / step + 1;
    const int Ny = hy < 0 ? 0 : (2 * hy) / step + 1;
    float N = (float)Nx * (float)Ny;
    if (N < 0.001f)
        N = 0.001f;
    const float invN = 1.0f / N;
    const float t = v.type;
    const int mode = t < 0.001f ? 0 : (t > 0.999f ? 1 : 2);
    for (int dy = dyFrom; dy <= dyTo; ++dy) {
        int dx = -r;
        /* Lanes neighbouring offsets at a time, one per lane; each lane sums
         * its samples in the one-offset order */
        for (; dx + Lanes - 1 <= r; dx += Lanes) {
            const ptrdiff_t shift = (ptrdiff_t)dy * W + dx;
            VF S = {};
            for (int b = 0; b < Ny; ++b) {
                const size_t row = (size_t)(r + 1 + b * step) * W;
                for (int a = 0; a < Nx; ++a) {
                    const size_t p = row + (size_t)(r + 1 + a * step);
                    VF d, e;
                    if (mode == 0) {
                        diffN<VF, VI, Lanes>(e, v.P, p, shift);
                        d = e * kInv65535;
                    } else if (mode == 1) {
                        diffN<VF, VI, Lanes>(e, v.D, p, shift);
                        d = e * kInv65535;
                    } else {
                        VF f;
                        diffN<VF, VI, Lanes>(e, v.P, p, shift);
                        diffN<VF, VI, Lanes>(f, v.D, p, shift);
                        d = e * (1.0f - t) * kInv65535 + f * t * kInv65535;
                    }
                    S += d * d;
                }
            }
            for (int i = 0; i < Lanes; ++i)
                v.grid[gridIndex(Z, dx + i, dy)] = 1.0f - std::sqrt(S[i] * invN);
        }
        for (; dx <= r; ++dx) {
            const ptrdiff_t shift = (ptrdiff_t)dy * W + dx;
            float S = 0.0f;
            for (int b = 0; b < Ny; ++b) {
                const size_t row = (size_t)(r + 1 + b * step) * W;
                for (int a = 0; a < Nx; ++a) {
                    const size_t p = row + (size_t)(r + 1 + a * step);
                    float d;
                    if (mode == 0) {
                        d = (float)((int)v.P[p + shift] - (int)v.P[p]) * kInv65535;
                    } else if (mode == 1) {
                        d = (float)((int)v.D[p + shift] - (int)v.D[p]) * kInv65535;
                    } else {
                        d = (float)((int)v.P[p + shift] - (int)v.P[p]) * (1.0f - t) * kInv65535 +
                            (float)((int)v.D[p + shift] - (int)v.D[p]) * t * kInv65535;
                    }
                    S += d * d;
                }
            }
            v.grid[gridIndex(Z, dx, dy)] = 1.0f - std::sqrt(S * invN);
        }
    }
}

void createPSFBase(const MP_DeconvVars &v, int dyFrom, int dyTo) { createPSFBody<v4sf, v4si, 4>(v, dyFrom, dyTo); }

#if MP_HAVE_AVX2_BUILD
MP_TARGET_AVX2 void createPSFAvx2(const MP_DeconvVars &v, int dyFrom, int dyTo)
{
    createPSFBody<v8sf, v8si, 8>(v, dyFrom, dyTo);
}
#endif

} // namespace

extern "C" {

void MP_Task_calcPixelCreatePSF(TaskFuncParams tp)
{
    const MP_DeconvVars &v = *(const MP_DeconvVars *)tp.vars;
#if MP_HAVE_AVX2_BUILD
    if (mp_use_avx2()) {
        createPSFAvx2(v, tp.y_start, tp.y_end);
        return;
    }
#endif
    createPSFBase(v, tp.y_start, tp.y_end);
}

void MP_Task_calcPixelKernelSharpen_reduced(TaskFuncParams tp) { correct<false, false>(tp); }
void MP_Task_calcPixelKernelSharpen(TaskFuncParams tp) { correct<false, true>(tp); }
void MP_Task_calcPixelKernelRGBSharpen_reduced(TaskFuncParams tp) { correct<true, false>(tp); }
void MP_Task_calcPixelKernelRGBSharpen(TaskFuncParams tp) { correct<true, true>(tp); }

void MP_TaskLayer_calcPixelKernelSharpen(TaskFuncParams tp)
{
    const MP_DeconvVars &v = *(const MP_DeconvVars *)tp.vars;
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < v.W; ++x) {
            const size_t i = ((size_t)y * v.W + x) * 3;
            const uint16_t *u = v.copy + i;
            uint16_t *d = v.dst + i;
            const float o = geometry ? mp_geometry_opacity(x, y, params) : 1.0f;
            if (!(o > 0.0f)) {
                d[0] = u[0];
                d[1] = u[1];
                d[2] = u[2];
                continue;
            }
            const MP_float3 c0{u[0] * kInv65535, u[1] * kInv65535, u[2] * kInv65535};
            const MP_float3 ce{d[0] * kInv65535, d[1] * kInv65535, d[2] * kInv65535};
            MP_float3 r = mp_layer_method_opacity(v.layerType, c0, ce, v.layerOpacity);
            if (o < 1.0f)
                r = mp_geometry_blend(c0, r, o);
            d[0] = mp_store16(r.x * 65535.0f);
            d[1] = mp_store16(r.y * 65535.0f);
            d[2] = mp_store16(r.z * 65535.0f);
        }
    }
}

MP_KERNEL_FORWARD(MP_calcPixelKernelSharpen,
                  runDeconvolution(Mode::Luminance, sizex, sizey, src, dst, srcBpp, dstBpp, params))

MP_KERNEL_FORWARD(MP_calcPixelKernelRGBSharpen,
                  runDeconvolution(Mode::Colour, sizex, sizey, src, dst, srcBpp, dstBpp, params))

float MP_calcPixelKernelSharpenPSFtobuffer(int rgb, int sizex, int sizey, const uint16_t *src, uint32_t *argb,
                                           MP_Params *params)
{
    MP_DeconvVars V{};
    MP_LibGuard guard;
    const double t0 = MP_UI_GetActualTime();
    float coverage = 0.0f;
    const int Z = MP_DB_size > 0 ? MP_DB_size : 1;
    const bool adaptive = !rgb && MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    Work wk;
    if (sizex > 0 && sizey > 0 && src && argb && params && wk.take((size_t)sizex * (size_t)sizey, Z, adaptive, false)) {
        const size_t words = stride(Z) * stride(Z);
        for (size_t i = 0; i < words; ++i)
            argb[i] = 0xFF000000u;
        const MP_DeconvSettings st = MP_DeconvReadSettings(params, Z);
        const float p4 = mp_clamp01(params->p[4][0]);
        const float share = 0.2f + 0.2f * p4 * p4;
        const int W = sizex, H = sizey;
        int step = (W < H ? W : H) / (MP_DB_kerneldivstep > 0 ? MP_DB_kerneldivstep : 1);
        V = MP_DeconvVars{};
        V.W = W;
        V.H = H;
        V.Z = Z;
        V.r = levelRadius((int)st.c0, W, H, Z);
        V.step = step < 1 ? 1 : step;
        V.type = st.type;
        V.src = src;
        V.P = wk.P;
        V.D = wk.D;
        V.grid = wk.grid;
        V.colmap = adaptive ? wk.colmap : nullptr;
        const int M = 2 * V.r + 1;
        const float cells = 255.0f * (float)M * (float)M;
        const int channels = rgb ? 3 : 1;
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) {
            V.channel = c;
            TaskFuncParams TaskParams = MP_TaskOf(params, &V);
            if (rgb) {
                V.colmap = nullptr;
                runRowQueue(MP_TaskPre2_calcPixelKernelRGBSharpen, TaskParams, 0, H, kPlaneChunk);
            } else {
                if (adaptive) {
                    MP_PresetColmap(wk.colmap, (size_t)W * H, params);
                    // A failed blur leaves the unblurred map (see MP_calcTMcalcColmap): whole
                    // weights of each pixel's own colour, only not smoothed.
                    (void)MP_calcTMcalcColmap(src, wk.colmap, W, H, 6, 6, params->p[0][0]);
                }
                runRowQueue(MP_TaskPre2_calcPixelKernelSharpen, TaskParams, 0, H, kPlaneChunk);
            }
            if (st.type >= 0.001f)
                MP_Mask_CalcDetailMask(c == 0 ? 1 : 0, pictureBands(H), W, H, wk.P, wk.D, 0.5f, 0.0f, 1.0f, params);
            TaskParams.params = params;
            TaskParams.vars = &V;
            estimatePSF(V, TaskParams);
            const int64_t g = previewChannel(V, argb, Z, V.r, st.e, share, rgb, c);
            sum += rgb ? (float)g / 3.0f : (float)g;
        }
        coverage = sum / cells;
    }
    MP_LogTiming("%11.4f ms Create PSF Kernel - %f - rgb:%d \r\n", MP_UI_CalcTimeDifference(t0), coverage, rgb);
    return coverage;
}

} // extern "C"
