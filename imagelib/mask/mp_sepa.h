#pragma once
/*
 * Inside view of the selective-painting effects engine: the run the engine
 * hands to every step, the map window, the steps and their row tasks.
 *
 * The engine works on a rectangle of the picture (the brush square or the
 * whole picture). The maps a step needs (luminance, gradient, blurred copy)
 * live in the scratch as a window: the rectangle widened by the reach of the
 * map's blur, clipped to the picture, stored row by row from its own top-left
 * corner. Every value of the window is computed before it is read, so a map
 * never holds uninitialised values; pixels of the rectangle see the same map
 * values as in a render of the whole picture, because the blur of a pixel
 * never reaches past its margin.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "core/mp_settings.h"

#include <cstddef>

/* What the scratch holds at the moment (the map tag). */
enum {
    MP_SP_MAP_NONE = -1,
    MP_SP_MAP_SHARPEN = 1,
    MP_SP_MAP_BLURCOPY = 2,
    MP_SP_MAP_DETAIL = 3,
    MP_SP_MAP_DETAIL_NEG = 4,
    MP_SP_MAP_SMOOTH = 5,
};

/* The scratch of one call: capacity values; the map window (ox, oy, w, h) in
 * picture pixels; a luminance map at [j * w + i] for picture pixel
 * (ox + i, oy + j), then its gradient pairs at [w * h + 2 (j * w + i)]; or a
 * blurred RGB48 copy at [(j * w + i) * 3]. */
struct MP_SPScratch {
    unsigned short *buf;
    size_t capacity;
    int ox, oy, w, h;
    int tag;
    int failed; /* a map could not be built: the call ends untouched */
};

/* The part of one call every step reads. */
struct MP_SPRun {
    SSePa_Data *d;
    int x0, y0, x1, y1; /* the work rectangle in picture pixels */
    const int *colmap;  /* picture column -> mask column */
    const int *rowmap;  /* picture row -> mask row */
    MP_SPScratch *scratch;
};

/* Value of mask `m` for picture pixel (x, y). */
inline int mp_sp_mask(const MP_SPRun &run, const unsigned short *m, int x, int y)
{
    return m[(size_t)run.rowmap[y] * (size_t)run.d->iMaskWidth + (size_t)run.colmap[x]];
}

/* A picture pixel (RGB48) of a picture of the run. */
inline unsigned short *mp_sp_pixel(const MP_SPRun &run, unsigned short *pic, int x, int y)
{
    return pic + ((size_t)y * (size_t)run.d->iImageWidth + (size_t)x) * 3;
}

/* Q14 strength of an intensity from a project: (int)(16384 x factor x
 * intensity), the intensity limited to 0..1 (not-a-number gives 0). */
inline int mp_sp_strength(float intensity, float factor = 1.0f)
{
    return (int)(factor * mp_clamp01(intensity) * 16384.0f);
}

/* Posts fn over the rows r0..r1-1 in bands of the thread count and waits. */
void MP_SPRunRows(void (*fn)(TaskFuncParams), TaskFuncParams &tp, int r0, int r1);

/* Maps over the rectangle widened by margin, into the scratch window. */
void MP_CalcSPLuminanceMap(MP_SPRun *run, int margin);
void MP_CalcGradientFromLuminanceMap(MP_SPRun *run, int margin);

/* The Composite and Texture layers. */
void MP_Pre_CalcSPEffects_Composite(SSePa_Data *d, int layer);
void MP_CalcSPEffects_Composite(MP_SPRun *run, int layer);
void MP_Pre_CalcSPEffects_Texture(SSePa_Data *d, int layer);
unsigned char *MPPreUV_CalcSPEffects_Texture(SSePa_Data *d, int layer);
void MP_CalcSPEffects_Texture(MP_SPRun *run, int layer, unsigned char *uv);

extern "C" {
void MP_Task_CalcSPLuminanceMap(TaskFuncParams p);
void MP_Task_CalcGradientFromLuminanceMap_3x3(TaskFuncParams p);
void MP_TaskPre_CalcSPEffects_Composite(TaskFuncParams p);
void MP_Task_CalcSPEffects_Composite(TaskFuncParams p);
void MP_Task_CalcSPEffects_CompositeWithLayer(TaskFuncParams p);
void MP_TaskPre_CalcSPEffects_Texture(TaskFuncParams p);
void MP_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams p);
void MP_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams p);
void MP_Task_CalcSPEffects_Texture(TaskFuncParams p);
void MP_Task_CalcSPEffects_TextureWithLayer(TaskFuncParams p);
}
