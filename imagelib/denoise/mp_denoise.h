#pragma once
/*
 * Denoise kernels: the task functions of the family, the task-variable
 * block of the small-window kernels and the pure helpers the drivers and
 * their tests use.
 */
#include "MP_calc.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Task block of the small-window kernels (average, sub-average, variance,
 * min-max, iterative, median, gap fill). A driver fills it only while none
 * of its tasks runs. */
typedef struct MP_DeNoiseVars {
    int sizex, sizey;
    const uint16_t *source;     /* 16-bit RGB read by the tasks */
    uint16_t *dest;             /* 16-bit RGB written by the tasks */
    const uint16_t *processed;  /* filtered picture of a blend pass */
    uint16_t *lumplane;         /* 16-bit luminance, one value per pixel */
    const int *coltab;          /* panorama: 3 sizex entries, entry i = (i mod sizex) * 3 */
    int layertype;              /* blend type, 0 none */
    float layeropa;             /* opacity 0..1 */
    int kernelsize;             /* window radius */
    int loopstep;               /* window step */
    float noisefaktor;          /* average: exponent; median: median share */
    float threshold, smoothing; /* gap fill, per iteration */
    float strength;             /* min-max / iterative */
    float smoothsharp;          /* variance: exponent of the mix table */
    float substrength, submix;  /* sub-average */
    int windowcols;             /* variance: columns of localexp filled, 0..500 */
    float windownorm;           /* variance: window weight factor */
} MP_DeNoiseVars;

void MP_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseAverage(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams tp);
void MP_Task_calcPixelSubDeNoiseAverage(TaskFuncParams tp);
void MP_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams tp);
void MP_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseMinMax(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseMinMax(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams tp);

void MP_TaskPre1_calcPixelDeNoiseVariance(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseVariance(TaskFuncParams tp);
void MP_TaskPre3_calcPixelDeNoiseVariance(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseVariance(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseVarianceReduced_split(TaskFuncParams tp);
void MP_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseIterative(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseIterative(TaskFuncParams tp);
void MP_Task_blendPixelDeNoiseIterative(TaskFuncParams tp);

void MP_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseMedian(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseGapfill(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams tp);
void MP_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams tp);

/* Task block of the bilateral smoothing kernels (sky, colour, edge-preserving
 * and channel smoothing; chroma, banding, flatten, colour-cloud denoise and
 * detail recovery). Filled by a driver only while none of its tasks runs. */
typedef struct MP_SmoothVars {
    int sizex, sizey;
    const uint16_t *source;  /* 16-bit RGB read by the tasks */
    uint16_t *dest;          /* 16-bit RGB written by the tasks */
    const uint16_t *current; /* detail recovery: the current picture */
    uint16_t *lumplane;      /* 16-bit luminance, one value per pixel */
    int layertype;           /* blend type, 0 none */
    float layeropa;          /* opacity 0..1 */
    int kernelsize;          /* window half size, 1..500 */
    int loopstep;            /* window step, at least 1 */
    int windowcols;          /* columns of localexp filled, 0..500 */
    float windownorm;        /* window weight factor */
    float smoothsharp;       /* contrast exponent */
    float smooth[3];         /* channel amounts */
    float colrgb[3];         /* reference colour */
    float strength;          /* chroma, banding, flatten, clouds, recovery */
    int curveRow;            /* masking-curve row of the table pass */
    int geoRow;              /* selective-geometry row of the full task */
} MP_SmoothVars;

void MP_TaskPre1_calcPixelSkySmooth(TaskFuncParams tp);
void MP_TaskPre2_calcPixelSkySmooth(TaskFuncParams tp);
void MP_TaskPre3_calcPixelSkySmooth(TaskFuncParams tp);
void MP_Task_calcPixelSkySmooth(TaskFuncParams tp);
void MP_Task_calcPixelSkySmoothReduced_split(TaskFuncParams tp);
void MP_TaskPre1_calcPixelColorSmooth(TaskFuncParams tp);
void MP_TaskPre2_calcPixelColorSmooth(TaskFuncParams tp);
void MP_TaskPre3_calcPixelColorSmooth(TaskFuncParams tp);
void MP_Task_calcPixelColorSmooth(TaskFuncParams tp);
void MP_Task_calcPixelColorSmoothReduced_split(TaskFuncParams tp);
void MP_TaskPre1_calcPixelImageSmooth(TaskFuncParams tp);
void MP_TaskPre2_calcPixelImageSmooth(TaskFuncParams tp);
void MP_TaskPre3_calcPixelImageSmooth(TaskFuncParams tp);
void MP_Task_calcPixelImageSmooth(TaskFuncParams tp);
void MP_Task_calcPixelImageSmoothReduced_split(TaskFuncParams tp);
void MP_TaskPre1_calcPixelChannelSmooth(TaskFuncParams tp);
void MP_TaskPre2_calcPixelChannelSmooth(TaskFuncParams tp);
void MP_TaskPre3_calcPixelChannelSmooth(TaskFuncParams tp);
void MP_Task_calcPixelChannelSmooth(TaskFuncParams tp);
void MP_Task_calcPixelChannelSmoothReduced_split(TaskFuncParams tp);

void MP_TaskPre1_calcPixelDeNoiseColor(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseColor(TaskFuncParams tp);
void MP_TaskPre3_calcPixelDeNoiseColor(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseColor(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseColorReduced(TaskFuncParams tp);
void MP_TaskPre1_calcPixelDeNoiseBanding(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseBanding(TaskFuncParams tp);
void MP_TaskPre3_calcPixelDeNoiseBanding(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseBanding(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseBandingReduced_split(TaskFuncParams tp);
void MP_TaskPre1_calcPixelDeNoiseFlatten(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseFlatten(TaskFuncParams tp);
void MP_TaskPre3_calcPixelDeNoiseFlatten(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseFlatten(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseFlattenReduced_split(TaskFuncParams tp);
void MP_TaskPre1_calcPixelColorClouds(TaskFuncParams tp);
void MP_TaskPre2_calcPixelColorClouds(TaskFuncParams tp);
void MP_TaskPre3_calcPixelColorClouds(TaskFuncParams tp);
void MP_Task_calcPixelColorClouds(TaskFuncParams tp);
void MP_Task_calcPixelColorCloudsReduced_split(TaskFuncParams tp);
void MP_TaskPre1_calcPixelDeNoiseRecover(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseRecover(TaskFuncParams tp);
void MP_TaskPre3_calcPixelDeNoiseRecover(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseRecover(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseRecoverReduced(TaskFuncParams tp);

void MP_TaskPre1_calcPixelErode(TaskFuncParams tp);
void MP_TaskPre2_calcPixelErode(TaskFuncParams tp);
void MP_Task_calcPixelErodeReduced(TaskFuncParams tp);
void MP_TaskLayer_calcPixelErode(TaskFuncParams tp);
void MP_TaskPre1_calcPixelDilate(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDilate(TaskFuncParams tp);
void MP_Task_calcPixelDilateReduced(TaskFuncParams tp);
void MP_TaskLayer_calcPixelDilate(TaskFuncParams tp);

void MP_TaskPre1_calcPixelDoppler(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDoppler(TaskFuncParams tp);
void MP_Task_calcPixelDoppler(TaskFuncParams tp);
void MP_Task_calcPixelDopplerReduced(TaskFuncParams tp);

void MP_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams tp);
void MP_Task_calcPixelGaussSmooth(TaskFuncParams tp);
void MP_Task_calcPixelGaussSmoothReduced(TaskFuncParams tp);

/* HD family (the block is MP_HDSharpenVars of sharpen/mp_hdsharpen.h with
 * its denoise switch set). */
void MP_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseHD(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams tp);
void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams tp);
void MP_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams tp);

#ifdef __cplusplus
}

struct MP_KernelWindowC {
    int R, step;
    float f;
};

enum class MP_HDDenoiseKind { Chroma, Lum, UHDLum, IterLum };
/* Patch radius K and search radius L of quality index qi (limited to 0..9):
 * chrominance and HD luminance K = 1, 1, 2, 2, ..., L = qi + 1; UHD K = 2,
 * L = qi + 11; iterated K = 1, L = qi + 1. */
void MP_HDDenoiseRadii(MP_HDDenoiseKind kind, int qi, int *K, int *L);

/* Exact median of nine values. */
int MP_Median9(const int v[9]);
/* Gap-fill iterations of the "Iterationen" slider: (int)(v * 9 + 0.1) + 1,
 * limited to the catalogue's 1..10 (not a number: 1). */
int MP_GapfillIterations(float v);
/* Panorama column table of a picture W wide: 3 W entries, entry i holds
 * (i mod W) * 3, so column x + dx (dx in -W..W) is entry x + W + dx. Null
 * when memory is missing; free with free(). */
int *MP_DeNoiseColumnTable(int W);
/* Radius of the variance denoise: (int)(50 * slider * preview scale * unit
 * multiplier) limited to 1..500, and its window weight factor (32767.5 at
 * radius 1 from a smaller value, else 65535 / (2 r^2)). */
int MP_DeNoiseVarianceRadius(const MP_Params *params, float *norm);
/* Passes of erosion and dilation: (int)(9 v + 1.01) limited to 1..10. */
int MP_MorphologyPasses(float v);
/* Doppler window half size: (int)(9 v + 1.01) limited to 1..10. */
int MP_DopplerRadius(float v);
/* Levels of the Floyd-Steinberg dither: (1 - v^0.001) x 65503 + 32, v
 * limited to 0..1 (65535 levels at 0, 32 at 1). */
float MP_DitherLevels(float v);
/* Levels of the artefact removal's "Streuung": (int)(1 + 8 v), 1..9. */
int MP_RemoveArtifactsLevels(float v);
/* Blur radius of the Gauss smoothing: (int)(v^1.3 x min(W, H) x 0.48), v
 * limited to 0..1. */
int MP_GaussSmoothRadius(float v, int W, int H);
/* Window of the chroma denoise: k = (int)(50 p / 3 x scale) limited to
 * 1..500, step k for k = 1..3 and 4 from 4 on, k lowered to the step grid;
 * factor 65535 / (2 k^2). */
MP_KernelWindowC MP_DeNoiseColorWindow(const MP_Params *params);
/* Window of the detail recovery: k = (int)(50 p x scale) limited to 0..500,
 * lowered to a multiple of 4, 1 when below 1; step 4. */
MP_KernelWindowC MP_DeNoiseRecoverWindow(const MP_Params *params);
/* Iterations of the iterative denoise: (int)(v * 9 + 1) limited to 1..10. */
int MP_DeNoiseIterations(float v);
#endif

#ifdef __cplusplus
#include "dispatch/mp_frame.h"
#include "dispatch/mp_window.h"

#include <cmath>

/* A run's task block (MP_DeNoiseVars, MP_SmoothVars), cleared, with the
 * picture size and the picture the tasks read. */
template <class V>
inline void MP_DeNoiseBegin(V &v, int sizex, int sizey, const uint16_t *source)
{
    v = V{};
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
}

/* The blend of combo row `row` as the denoise kernels read it: the layer mode
 * (integer part; non-finite or negative counts as normal) and the opacity,
 * percent x 0.01. */
template <class V>
inline void MP_DeNoiseLayer(V &v, const MP_Params *p, int row)
{
    v.layertype = MP_ParamInt(p->p[row][0], -1, 1 << 20);
    v.layeropa = p->p[row][1] * 0.01f;
}
/* The min-max step's pull of a pixel toward its 3x3 window: from the
 * strength s, spread = (1 - s^4) x 10 + 1 and Q = s^0.25. */
struct MP_MinMaxShape {
    float spread, Q;
    explicit MP_MinMaxShape(float s)
    {
        const float P = std::pow(s, 4.0f);
        Q = std::pow(s, 0.25f);
        spread = (1.0f - P) * 10.0f + 1.0f;
    }
};

/* The min-max factor of pixel (x, y) of a W x H luminance plane, its 3x3
 * window as MP_Window3 makes it: 1 for a black pixel or a flat window, else
 * the window mean's pull, ratio(sum, Lc) being the mean over the pixel's
 * luminance Lc (nine entries summed). */
template <class Ratio>
inline float MP_MinMaxFactor(const uint16_t *plane, int x, int y, int W, int H, bool pano, const MP_MinMaxShape &sh,
                             Ratio &&ratio)
{
    const int Lc = plane[(size_t)y * W + x];
    if (Lc <= 0)
        return 1.0f;
    int xs[3], ys[3];
    MP_Window3(x, y, W, H, pano, xs, ys);
    int mx = 0, mn = 65535, sum = 0;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            const int L = plane[(size_t)ys[r] * W + xs[k]];
            mx = L > mx ? L : mx;
            mn = L < mn ? L : mn;
            sum += L;
        }
    if (mx <= mn)
        return 1.0f;
    float f = (float)(mx - mn) / 65535.0f * sh.spread;
    if (f > 1.0f)
        f = 1.0f;
    return (ratio(sum, Lc) * (1.0f - f) + f) * sh.Q + (1.0f - sh.Q);
}

#endif
