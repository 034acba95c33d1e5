#pragma once
/*
 * Camera-shake reduction: the task block of the point-spread tasks and the
 * pure helpers of the drivers (level schedule, normalisation, threshold),
 * shared by the drivers and their tests.
 */
#include "MP_calc.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MP_DeconvVars {
    int W, H;
    int Z;                /* MP_DB_size of the call: grid centre; the row stride is 2 Z + 1 */
    int r;                /* radius of the current level */
    int step;             /* sampling step of the estimation */
    float type;           /* 0 luminance .. 1 detail */
    float s;              /* strength of one level */
    float g;              /* artefact damping */
    float n;              /* noise reduction */
    int channel;          /* colour pass: 0, 1, 2 */
    const uint16_t *src;  /* pixel values read by the correction */
    uint16_t *dst;        /* written by the correction and the layer pass */
    const uint16_t *copy; /* the input as it was at entry (layer pass) */
    const short *colmap;  /* adaptive colour map or null */
    uint16_t *P;          /* plane of the level */
    uint16_t *D;          /* detail plane */
    float *grid;          /* PSF values, (2Z+1)^2 */
    int *wgrid;           /* integer kernel 0..255, same layout */
    int *first, *last;    /* row extents, index dy + Z */
    int64_t *rowsum;      /* weight sum of each kernel row, index dy + Z */
    int *tapStart;        /* non-zero taps of row dy: tapStart[dy + Z] .. tapStart[dy + Z + 1] - 1 */
    int *tapDx;           /* their column offsets */
    uint16_t *tapW;       /* and weights */
    ptrdiff_t *tapOff;    /* and offsets dy W + dx in the plane */
    int fMin, lMax;       /* leftmost and rightmost column of any non-empty kernel row */
    int j0, j1;           /* first and last non-empty kernel row */
    int64_t total;        /* sum of all weights */
    int layerType;
    float layerOpacity;
    uint16_t *next;   /* null, or the plane of the next level, made by the correction row by row */
    int nextChannel;  /* what next holds: channel 0, 1 or 2, or 3 the weighted luminance */
    uint32_t lumW[3]; /* luminance weights in 1/16384 */
} MP_DeconvVars;

void MP_TaskPre2_calcPixelKernelSharpen(TaskFuncParams tp);
void MP_TaskPre2_calcPixelKernelRGBSharpen(TaskFuncParams tp);
void MP_TaskPre3_calcPixelKernelSharpen(TaskFuncParams tp);
void MP_TaskPre4_calcPixelKernelSharpen(TaskFuncParams tp);
void MP_Task_calcPixelCreatePSF(TaskFuncParams tp);
void MP_Task_calcPixelKernelSharpen_reduced(TaskFuncParams tp);
void MP_Task_calcPixelKernelSharpen(TaskFuncParams tp);
void MP_Task_calcPixelKernelRGBSharpen_reduced(TaskFuncParams tp);
void MP_Task_calcPixelKernelRGBSharpen(TaskFuncParams tp);
void MP_TaskLayer_calcPixelKernelSharpen(TaskFuncParams tp);

#ifdef __cplusplus
}

/* The coarse-to-fine schedule from start radius c0 and ratio q: the number of
 * iterations and of levels (distinct truncated radii above 0); radii (may be
 * null, room for 64) receives the truncated radius of every iteration. */
struct MP_DeconvSchedule {
    int iterations;
    int levels;
};
MP_DeconvSchedule MP_DeconvMakeSchedule(float c0, float q, int *radii);

/* Slider values of the camera-shake operators, limited to 0..1 (non-finite
 * values count as 0), and the values derived from them. */
struct MP_DeconvSettings {
    float c0;       /* start radius 1 + v (Z - 1) pvs */
    float q;        /* radius ratio 0.2 .. 0.8 */
    float e;        /* PSF exponent 3 .. 1.5 */
    float type;     /* 0 .. 1 */
    float strength; /* "Staerke" 0..1, before the split over levels */
    float mstar;    /* kept mass share */
    float g, n;     /* artefact damping, noise reduction */
    int layerType;
    float layerOpacity;
};
MP_DeconvSettings MP_DeconvReadSettings(const MP_Params *params, int Z);

/* Normalises the (2r+1)^2 window of the value grid to 0..1 with exponent e
 * and returns the window's sum (at least 0.001). */
float MP_DeconvNormalize(float *grid, int Z, int r, float e);
/* Keeps the largest values holding the share mstar of total; returns the
 * count kept. */
int MP_DeconvThreshold(float *grid, int Z, int r, float total, float mstar);
#endif
