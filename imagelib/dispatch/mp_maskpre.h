#pragma once
/*
 * Inside view of the mask detail pre-tasks of the masked kernels.
 */
#include "MP_calc.h"
#include "core/mp_core.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Mask detail pre-tasks of the masked kernels. Their `vars` points to an
 * MP_MaskPreVars the driver filled (it may be the start of the driver's own
 * task block). */
typedef struct MP_MaskPreVars {
    int sizex, sizey;
    const uint16_t *src;  /* RGB48 source */
    uint16_t *dst;        /* RGB48 destination (already processed) */
    uint16_t *lumpic;     /* 16-bit luminance plane */
    uint16_t *detpic;     /* 16-bit detail mask */
    const short *colmap;  /* adaptive colour map or null */
    int showstrength;     /* display strength d, 0..16384 */
    int georow;           /* the kernel's geometry row */
    int *minarr, *maxarr; /* per-task min / max slots (indexed by aux1) */
    int normmin, normmax; /* range of the stretch */
} MP_MaskPreVars;
void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams p);
void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams p);
void MP_TaskPreDetMinMax_calcPixelMask(TaskFuncParams p);
void MP_TaskPreDetNorm_calcPixelMask(TaskFuncParams p);
void MP_TaskPreDetInvert_calcPixelMask(TaskFuncParams p);

#ifdef __cplusplus
}
#endif
