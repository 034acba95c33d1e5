#pragma once
/*
 * Eight pixels at a time for the per-pixel kernels' reduced loop and full
 * task, as an AVX2 build chosen at run time (mp_use_avx2). Every lane does
 * the operations of the scalar helpers (mp_pixel01, mp_put01, mp_index16,
 * the layer opacity and the geometry mix) in the same order, so the bytes are
 * those of the scalar loops; a row's last W % 8 pixels take the scalar loop
 * itself. A kernel gives its effect for one pixel and for eight.
 */
#include "core/mp_pixel.h"
#include "core/mp_simd.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_blend_lanes.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_frame.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#if MP_HAVE_AVX2_BUILD
#include <immintrin.h>

/* Eight pixels' channels as 0..1 colours, one vector per channel. */
struct MP_float3x8 {
    __m256 x, y, z;
};

/* Eight RGB pixels (24 values from p) as three channel vectors, each value
 * times 1/65535 as mp_pixel01 does. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE MP_float3x8 mp_pixel01x8(const uint16_t *p)
{
    /* v0 = r0 g0 b0 r1 g1 b1 r2 g2, v1 = b2 r3 g3 b3 r4 g4 b4 r5,
     * v2 = g5 b5 r6 g6 b6 r7 g7 b7: blending takes each channel's values
     * from the three vectors into one, a permutation puts them in order. */
    const __m256i v0 = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)p));
    const __m256i v1 = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(p + 8)));
    const __m256i v2 = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i *)(p + 16)));
    const __m256i r = _mm256_blend_epi32(_mm256_blend_epi32(v0, v1, 0x92), v2, 0x24);
    const __m256i g = _mm256_blend_epi32(_mm256_blend_epi32(v0, v1, 0x24), v2, 0x49);
    const __m256i b = _mm256_blend_epi32(_mm256_blend_epi32(v0, v1, 0x49), v2, 0x92);
    const __m256 s = _mm256_set1_ps(kInv65535);
    return MP_float3x8{
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_permutevar8x32_epi32(r, _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5))), s),
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_permutevar8x32_epi32(g, _mm256_setr_epi32(1, 4, 7, 2, 5, 0, 3, 6))), s),
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_permutevar8x32_epi32(b, _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7))),
                      s)};
}

/* mp_store01 of eight values: (int)(v x 65535); below 0 and not-a-number
 * give 0, above 1 gives 65535. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE __m256i mp_store01x8(__m256 v)
{
    const __m256i t = _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f)));
    const __m256i hi = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_set1_ps(1.0f), _CMP_GT_OQ));
    const __m256i pos = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ));
    return _mm256_and_si256(_mm256_blendv_epi8(t, _mm256_set1_epi32(65535), hi), pos);
}

/* Eight 0..1 colours stored into eight RGB pixels (24 values at d) as
 * mp_put01 stores them. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE void mp_put01x8(uint16_t *d, const MP_float3x8 &c)
{
    /* The inverse of mp_pixel01x8's permutations, then the blends that give
     * back the interleaved order. */
    const __m256i r = _mm256_permutevar8x32_epi32(mp_store01x8(c.x), _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5));
    const __m256i g = _mm256_permutevar8x32_epi32(mp_store01x8(c.y), _mm256_setr_epi32(5, 0, 3, 6, 1, 4, 7, 2));
    const __m256i b = _mm256_permutevar8x32_epi32(mp_store01x8(c.z), _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7));
    const __m256i v0 = _mm256_blend_epi32(_mm256_blend_epi32(r, g, 0x92), b, 0x24);
    const __m256i v1 = _mm256_blend_epi32(_mm256_blend_epi32(b, r, 0x92), g, 0x24);
    const __m256i v2 = _mm256_blend_epi32(_mm256_blend_epi32(g, b, 0x92), r, 0x24);
    /* All values lie in 0..65535, so the unsigned saturating pack is exact;
     * it packs within 128-bit halves, the 64-bit permutation restores order. */
    const __m256i lo = _mm256_permute4x64_epi64(_mm256_packus_epi32(v0, v1), 0xD8);
    const __m256i hi = _mm256_permute4x64_epi64(_mm256_packus_epi32(v2, v2), 0xD8);
    _mm256_storeu_si256((__m256i *)d, lo);
    _mm_storeu_si128((__m128i *)(d + 16), _mm256_castsi256_si128(hi));
}

/* mp_index16 of eight values on the 0..65535 scale: truncated, below 0 and
 * not-a-number give 0, 65535 and above give 65535. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE __m256i mp_index16x8(__m256 v)
{
    const __m256i t = _mm256_cvttps_epi32(v);
    const __m256i hi = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_set1_ps(65535.0f), _CMP_GE_OQ));
    const __m256i pos = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ));
    return _mm256_and_si256(_mm256_blendv_epi8(t, _mm256_set1_epi32(65535), hi), pos);
}

/* t[j] of eight indices, as _mm256_i32gather_ps gives it, from eight plain
 * loads: on AMD's processors, whose gather is microcoded, the indices moved
 * out in pairs and eight loads are the faster form. The indices must lie
 * inside the table. */
MP_TARGET_AVX2 MP_ALWAYS_INLINE __m256 mp_table8(const float *t, __m256i j)
{
    const __m128i lo = _mm256_castsi256_si128(j), hi = _mm256_extracti128_si256(j, 1);
    const uint64_t a = (uint64_t)_mm_cvtsi128_si64(lo), b = (uint64_t)_mm_extract_epi64(lo, 1);
    const uint64_t c = (uint64_t)_mm_cvtsi128_si64(hi), d = (uint64_t)_mm_extract_epi64(hi, 1);
    return _mm256_setr_ps(t[(uint32_t)a], t[a >> 32], t[(uint32_t)b], t[b >> 32], t[(uint32_t)c], t[c >> 32],
                          t[(uint32_t)d], t[d >> 32]);
}

/* Whether a kernel also gives k.pixel8x2(MP_float3x8[2]): two groups of
 * eight in place, the colours pixel8 gives each. */
template <class K, class = void>
struct MP_HasPixel8x2 : std::false_type {
};
template <class K>
struct MP_HasPixel8x2<K, std::void_t<decltype(std::declval<const K &>().pixel8x2(std::declval<MP_float3x8 *>()))>>
    : std::true_type {
};

/* The reduced task of MP_ReducedColourRows with eight pixels at a time:
 * k.pixel8(MP_float3x8) for every group of eight, k.pixel(MP_float3) for the
 * rest of a row; both must compute the same colour per pixel. */
template <class K>
MP_TARGET_AVX2 inline void MP_ReducedColourRowsAvx2(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W,
                                                    const K &k)
{
    const int W8 = W - W % 8;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = src + (size_t)y * W * 3;
        uint16_t *drow = dst + (size_t)y * W * 3;
        int x = 0;
        if constexpr (MP_HasPixel8x2<K>::value)
            for (; x + 16 <= W8; x += 16) {
                MP_float3x8 c[2] = {mp_pixel01x8(srow + 3 * x), mp_pixel01x8(srow + 3 * x + 24)};
                k.pixel8x2(c);
                mp_put01x8(drow + 3 * x, c[0]);
                mp_put01x8(drow + 3 * x + 24, c[1]);
            }
        for (; x < W8; x += 8)
            mp_put01x8(drow + 3 * x, k.pixel8(mp_pixel01x8(srow + 3 * x)));
        for (int x = W8; x < W; ++x)
            mp_put01(drow + 3 * x, k.pixel(mp_pixel01(srow + 3 * x)));
    }
}

/* MP_FullTaskRows with eight pixels at a time: k.pixel8(MP_float3x8) gives
 * the effect of eight pixels, k.pixel(MP_float3) that of one (the rest of a
 * row); both must compute the same colour per pixel. The layer mode, the
 * opacity and the geometry's opacity (read per pixel) are laid over in the
 * lanes (mp_blend_lanes), the modes the lanes do not take lane by lane with
 * mp_layer_method_opacity and mp_geometry_blend; a pixel the geometry leaves
 * out is stored from s0. */
template <class K>
MP_TARGET_AVX2 inline void MP_FullTaskRowsAvx2(const TaskFuncParams &tp, const uint16_t *src, uint16_t *dst, int W,
                                               int layerType, float opacity, const K &k)
{
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    const int W8 = W - W % 8;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = src + (size_t)y * W * 3;
        uint16_t *drow = dst + (size_t)y * W * 3;
        for (int x = 0; x < W8; x += 8) {
            const MP_float3x8 s0 = mp_pixel01x8(srow + 3 * x);
            const MP_float3x8 out = k.pixel8(s0);
            const mp_lanes8f c[3] = {(mp_lanes8f)s0.x, (mp_lanes8f)s0.y, (mp_lanes8f)s0.z};
            mp_lanes8f e[3] = {(mp_lanes8f)out.x, (mp_lanes8f)out.y, (mp_lanes8f)out.z};
            mp_lanes8f o = (mp_lanes8f)_mm256_set1_ps(1.0f);
            if (geometry)
                for (int l = 0; l < 8; ++l)
                    o[l] = mp_geometry_opacity(x + l, y, params);
            if (!mp_blend_lanes<mp_lanes8f, mp_lanes8i>(layerType, opacity, c, e, geometry, o)) {
                for (int l = 0; l < 8; ++l) {
                    const MP_float3 a{c[0][l], c[1][l], c[2][l]};
                    MP_float3 r = mp_layer_method_opacity(layerType, a, MP_float3{e[0][l], e[1][l], e[2][l]}, opacity);
                    if (geometry)
                        r = mp_geometry_blend(a, r, o[l]);
                    e[0][l] = r.x;
                    e[1][l] = r.y;
                    e[2][l] = r.z;
                }
            }
            /* not above 0 (or not a number): s0 itself */
            const mp_lanes8i outside = ~(o > (mp_lanes8f)_mm256_setzero_ps());
            mp_put01x8(drow + 3 * x, MP_float3x8{(__m256)(outside ? c[0] : e[0]), (__m256)(outside ? c[1] : e[1]),
                                                 (__m256)(outside ? c[2] : e[2])});
        }
        if (W8 < W) {
            MP_FullTaskRect<MP_Outside::RoundTrip>(
                params, src, dst, W, W8, W, y, y + 1, layerType, opacity,
                [&k](int, int, MP_float3 c, const uint16_t *) { return k.pixel(c); });
        }
    }
}
#endif
