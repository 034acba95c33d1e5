#pragma once
/*
 * Inside view of the tone-mapping operators: the light-compression and
 * edge-protection tables, the per-pixel functions every operator shares,
 * the iteration pass of the gradient-domain operator (lent its buffers by
 * the iterative chain), the chain's style values and the Retinex helpers.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_kernel_rows.h"

/* The tone-mapping kernels share their frames (the windowed frame, Retinex
 * and the iterative pair): one selective-geometry row and one blend row for
 * all of them. */
enum { MP_TM_ROW_GEO = MP_ROW_GEO_TMmeandiff, MP_TM_ROW_LAYER = MP_ROW_LAYER_TMmeandiff };
#ifdef __cplusplus
#define MP_TM_ROWS_AGREE(NAME)                                                                                         \
    ((int)MP_ROW_GEO_##NAME == (int)MP_TM_ROW_GEO && (int)MP_ROW_LAYER_##NAME == (int)MP_TM_ROW_LAYER)
static_assert(MP_TM_ROWS_AGREE(TMmeanlog) && MP_TM_ROWS_AGREE(TMmeanlin) && MP_TM_ROWS_AGREE(TMmeanexp) &&
                  MP_TM_ROWS_AGREE(TMfattal) && MP_TM_ROWS_AGREE(TMgradlum) && MP_TM_ROWS_AGREE(TMconstgradlum) &&
                  MP_TM_ROWS_AGREE(TMsigmoid) && MP_TM_ROWS_AGREE(TMlummeangrad) && MP_TM_ROWS_AGREE(TMintense) &&
                  MP_TM_ROWS_AGREE(TMitercontrast) && MP_TM_ROWS_AGREE(TMiterbrillance) && MP_TM_ROWS_AGREE(Retinex) &&
                  MP_TM_ROWS_AGREE(LumRetinex),
              "the tone-mapping frames read one geometry row and one blend row");
#undef MP_TM_ROWS_AGREE
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Light-compression powers (i/65535)^q and edge-protection weights
 * 1 - (i/65535)^e * m, rebuilt only when their parameters change. */
extern float MP_litemp_table[MP_TABLE_PADDED];
extern float MP_eptemp_table[MP_TABLE_PADDED];
void MP_TaskPre_calcPixelLItable(TaskFuncParams p);
void MP_TaskPre_calcPixelEPtable(TaskFuncParams p);

/* Shared per-pixel functions (colours 0..1). */
MP_float3 MP_calcTMtonecompressionfromtable(MP_float3 c, float lum0, float licomp);
void MP_calcTMtonecompressionfromtable_Pointer(const float *src, float *dst, float lum0, float licomp);
MP_float3 MP_calcTMdampdark(MP_float3 base, MP_float3 effect, float lumr, float lumg, float lumb, float damping,
                            float lum0);
void MP_calcTMdampdark_Pointer(const float *base, float *effect, const float *lumw, float damping, float lum0);
MP_float3 MP_calcTMedgeprotect_table(MP_float3 base, MP_float3 effect, float measure, float strength);

/* The gradient-domain iteration pass with the caller's luminance picture
 * (W x H) and colour map (W x H x 3); -1 when either is null. */
MP_NODISCARD int MP_ITER_calcPixelTMfattal(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                           MP_Params *params, unsigned short *lumpic, short *colmap);

/* The iterative chain behind TMitercontrast / TMiterbrillance. */
MP_NODISCARD int MP_calcPixelTMiter(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                    MP_Params *params, int brillance, int contrast);
void MP_SetToneStyleParameters(void);
void MP_TMiterSplineBlend(int sizex, int sizey, const uint16_t *src, uint16_t *work, MP_Params *params);

/* Retinex smoothing (Young / van Vliet recursive Gaussian). */
typedef struct MP_RXcoefs {
    float B, b0, b1, b2, b3;
} MP_RXcoefs;
void MP_RX_retinex_scales_distribution(float *table, int n, float largest);
void MP_RX_compute_coefs3(MP_RXcoefs *c, float sigma);
void MP_RX_gausssmooth(const float *in, float *out, float *w, float *y, int count, int step, const MP_RXcoefs *c);
void MP_RX_gausssmooth_hor(const float *in, float *out, float *w, float *y, int count, const MP_RXcoefs *c);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include "core/mp_pixel.h"

/* The last blend of a tone-mapping chain over the task's rows of a W x H
 * picture: per pixel the 0..1 source s and result r, the geometry opacity g
 * of row 7 (1 without geometry); where g > 0 the pixel becomes mix(s, r, g),
 * else s, stored truncated. */
template <class Mix>
inline void MP_TMBlendRows(const TaskFuncParams &tp, int W, int H, const uint16_t *src, const uint16_t *res,
                           uint16_t *dst, Mix &&mix)
{
    MP_Params *p = tp.params;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * ((size_t)y * W + x);
            const MP_float3 s = mp_pixel01(src + i), r = mp_pixel01(res + i);
            const float g = p->geometry_needed ? MP_calcGeometryMethodOpacity(x, y, W, H, 7, p) : 1.0f;
            const MP_float3 out = g > 0.0f ? mix(s, r, g) : s;
            dst[i] = (uint16_t)(int)(out.x * 65535.0f);
            dst[i + 1] = (uint16_t)(int)(out.y * 65535.0f);
            dst[i + 2] = (uint16_t)(int)(out.z * 65535.0f);
        }
}
#endif
