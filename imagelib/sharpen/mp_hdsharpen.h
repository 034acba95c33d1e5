#pragma once
/*
 * High-definition (non-local-means) sharpen: the task block shared by the
 * HD chrominance, HD / UHD luminance and mask-guided luminance drivers, and
 * the pure helpers the drivers and their tests use.
 *
 * The tasks read everything from the block their TaskFuncParams.vars points
 * to, so the mask-guided driver (its own source file) posts the luminance
 * tasks with its own block.
 */
#include "MP_calc.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MP_HDSharpenVars {
    int W, H;
    const uint16_t *src;     /* 16-bit RGB source (float copies, mask blend) */
    uint16_t *dst;           /* where the pixel tasks / the mask blend write */
    float *fbuf;             /* chrominance: R G B per pixel; luminance: planes R, G, B, Y */
    float a;                 /* patch weight scale */
    float h;                 /* range width */
    int K, L;                /* patch and search radius */
    int layerType;
    float layerOpacity;      /* 0..1 */
    int geoRow;              /* selective-geometry row */
    int curveRow;            /* spline row of the masking curve */
    int generalOnly;         /* verification switch: every pixel through the clipped form */
    /* mask blend */
    const uint16_t *sharp;   /* sharpened picture, 16-bit RGB */
    const uint16_t *mask;    /* 16-bit grey detail mask */
    float gain;              /* blend amount */
} MP_HDSharpenVars;

void MP_TaskPre1_calcPixelHDSharpen(TaskFuncParams tp);
void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams tp);
void MP_Task_calcPixelHDSharpen(TaskFuncParams tp);
void MP_Task_calcPixelHDSharpenReduced(TaskFuncParams tp);
void MP_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams tp);
void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk1(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk2(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams tp);
void MP_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams tp);
void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams tp);

#ifdef __cplusplus
}

/* Quality index 0..9 of a quality slider: (int)(q * 9 + 0.1), limited to the
 * ten-entry tables; a value that is not a number gives 0. */
int MP_HDQualityIndex(float q);
/* Patch radius K and search radius L of quality index qi (0..9). */
void MP_HDRadii(int qi, bool uhd, int *K, int *L);
/* Range width h = c s^2 pvs (1 - (1 - pvs)^0.5) + 1e-6 with s and pvs
 * limited to 0..1 (non-finite: 0). */
float MP_HDRangeWidth(float c, float strength, float pvs);
/* Luminance bias of the mask-guided sharpen's detail mask from its slider:
 * sign(v - 0.5) (2 (v - 0.5))^2, v limited to 0..1. */
float MP_MaskHDLumBias(float v);
/* The luminance tasks take groups of neighbouring columns (first column
 * x_start, group width aux2, step aux1, below x_end), so that two tasks
 * rarely write into one cache line of the destination.
 * Posts the luminance pixel tasks of one driver in column blocks, each block
 * shared out evenly as one run of columns per task, and reports progress
 * after every block. */
void MP_HDLumRunColumnBlocks(MP_TaskFunc task, TaskFuncParams &tp, int W, int H);
#endif
