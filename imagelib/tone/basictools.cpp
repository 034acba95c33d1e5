/*
 * Brightness, contrast and gamma: a brightness offset, a contrast stretch
 * about mid-grey and a gamma curve, applied alike to the three channels and
 * weighted per pixel by a luminance mask curve.
 */
#include "MP_calc.h"
#include "dispatch/mp_frame_avx2.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <cmath>

using namespace mptone;

namespace {

struct BasicVars : MP_PictureVars {
    float s, k, e;
    float lumr, lumg, lumb;
    Blend blend;
};


void MP_TaskPre1_calcPixelBasicTools(TaskFuncParams tp)
{
    const BasicVars &V = MP_VarsOf<BasicVars>(tp);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i / 65535.0f, V.e);
}

inline float basicChannel(const BasicVars &v, float c, float m)
{
    const float t = ((c + v.s * m - 0.5f) * v.k + 0.5f) * m + c * (1.0f - m);
    const int j = t < 0.0f ? 0 : (t > 1.0f ? 65535 : idx(t * 65535.0f));
    return c * (1.0f - m) + m * MP_temp_table[j];
}

inline MP_float3 basicPixel(const BasicVars &v, MP_float3 c)
{
    const float m = MP_temp2_table[idx((v.lumr * c.x + v.lumg * c.y + v.lumb * c.z) * 65535.0f)];
    return MP_float3{basicChannel(v, c.x, m), basicChannel(v, c.y, m), basicChannel(v, c.z, m)};
}

#if MP_HAVE_AVX2_BUILD
/* basicPixel for eight pixels, each lane the same operations in the same
 * order (the clamps of basicChannel's index are those of idx: below 0 gives
 * 0, above 1 gives at least 65535). */
struct BasicPixels {
    const BasicVars &v;

    MP_float3 pixel(MP_float3 c) const { return basicPixel(v, c); }

    /* N groups of eight, each step for every group before the next step, so
     * that the groups' table reads overlap rather than wait on each other. */
    template <int N>
    MP_TARGET_AVX2 MP_ALWAYS_INLINE void pixels8(MP_float3x8 *c) const
    {
        const __m256 half = _mm256_set1_ps(0.5f), one = _mm256_set1_ps(1.0f), scale = _mm256_set1_ps(65535.0f);
        const __m256 sv = _mm256_set1_ps(v.s), kv = _mm256_set1_ps(v.k);
        __m256 m[N];
        for (int n = 0; n < N; ++n) {
            const __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(v.lumr), c[n].x),
                                                         _mm256_mul_ps(_mm256_set1_ps(v.lumg), c[n].y)),
                                           _mm256_mul_ps(_mm256_set1_ps(v.lumb), c[n].z));
            m[n] = mp_table8(MP_temp2_table, mp_index16x8(_mm256_mul_ps(l, scale)));
        }
        /* channel i % 3 of group i / 3 */
        const auto ch = [c](int i) -> __m256 & {
            MP_float3x8 &g = c[i / 3];
            return i % 3 == 0 ? g.x : (i % 3 == 1 ? g.y : g.z);
        };
        __m256 c1m[3 * N];
        __m256i j[3 * N];
        for (int i = 0; i < 3 * N; ++i) {
            const __m256 mi = m[i / 3];
            c1m[i] = _mm256_mul_ps(ch(i), _mm256_sub_ps(one, mi));
            __m256 t = _mm256_sub_ps(_mm256_add_ps(ch(i), _mm256_mul_ps(sv, mi)), half);
            t = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(t, kv), half), mi);
            t = _mm256_add_ps(t, c1m[i]);
            j[i] = mp_index16x8(_mm256_mul_ps(t, scale));
        }
        for (int i = 0; i < 3 * N; ++i)
            ch(i) = _mm256_add_ps(c1m[i], _mm256_mul_ps(m[i / 3], mp_table8(MP_temp_table, j[i])));
    }

    MP_TARGET_AVX2 MP_ALWAYS_INLINE MP_float3x8 pixel8(const MP_float3x8 &c) const
    {
        MP_float3x8 r = c;
        pixels8<1>(&r);
        return r;
    }

    MP_TARGET_AVX2 MP_ALWAYS_INLINE void pixel8x2(MP_float3x8 *c) const { pixels8<2>(c); }
};
#endif

void MP_Task_calcPixelBasicToolsReduced(TaskFuncParams tp)
{
    const BasicVars &V = MP_VarsOf<BasicVars>(tp);
    const BasicVars &v = V;
#if MP_HAVE_AVX2_BUILD
    if (mp_use_avx2()) {
        MP_ReducedColourRowsAvx2(tp, v.src, v.dst, v.W, BasicPixels{v});
        return;
    }
#endif
    MP_ReducedColourRows(tp, v.src, v.dst, v.W, [&v](MP_float3 c) { return basicPixel(v, c); });
}

void MP_Task_calcPixelBasicTools(TaskFuncParams tp)
{
    const BasicVars &V = MP_VarsOf<BasicVars>(tp);
    const BasicVars &v = V;
#if MP_HAVE_AVX2_BUILD
    if (mp_use_avx2()) {
        MP_FullTaskRowsAvx2(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, BasicPixels{v});
        return;
    }
#endif
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity,
                    [&v](int, int, MP_float3 c) { return basicPixel(v, c); });
}

} // namespace

extern "C" int MP_calcPixelBasicTools(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    BasicVars V{};
    MP_LibGuard lock;
    MP_SetPicture(V, sizex, sizey, src, dst);
    V.s = (slider(params, 0, 0, 0.5f) - 0.5f) * 2.0f;
    V.k = slider(params, 1, 0, 0.5f) * 2.0f;
    // The exponent stays in its range 0.005 .. 3.98: outside it a damaged
    // slider would give 0^-x.
    const float f = (1.0f - MP_clamp(slider(params, 2, 0, 0.5f), 0.0f, 1.0f)) * 1.99f + 0.005f;
    V.e = f >= 1.0f ? f * f : f;
    V.lumr = mp_finite_or(params->lumr, 0.0f);
    V.lumg = mp_finite_or(params->lumg, 0.0f);
    V.lumb = mp_finite_or(params->lumb, 0.0f);
    V.blend = readBlend(params, MP_ROW_LAYER_BasicTools);
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_BasicTools, params);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelBasicTools, TaskParams);
    fillCurveTable(MP_temp2_table, params, 3);
    // Every pixel reads only itself, so the blocks need no join between them
    // but where a progress message goes out.
    MP_RunBlocksJoinAtProgress(useFull(params, V.blend) ? MP_Task_calcPixelBasicTools
                                                        : MP_Task_calcPixelBasicToolsReduced,
                               TaskParams, sizey, 8);
    return 0;
}
