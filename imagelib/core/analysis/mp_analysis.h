#pragma once
/*
 * Inside view of the automatic image analysis: image statistics, the noise
 * measure, structure detection, channel and colour conversions, the quality
 * estimators and the reverse-and-add digit arithmetic. The entry points are
 * in MP_calc.h; this header holds their tasks, the noise grid and the task
 * block the analysis sources share in shape (each source keeps its own).
 */
#include "MP_calc.h"
#include "core/mp_core.h"

#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Statistics. */
void MP_task_GetAverageLuminanceFull(TaskFuncParams p);
void MP_task_SetLuminanceRGBFromBuffer(TaskFuncParams p);

/* Noise measure. */
void MP_task_CalcOptimizeDeNoiseValue(TaskFuncParams p);
void MP_task3x3_CalcOptimizeDeNoiseValue(TaskFuncParams p);
void MP_task5x5_CalcOptimizeDeNoiseValue(TaskFuncParams p);
void MP_task7x7_CalcOptimizeDeNoiseValue(TaskFuncParams p);
void MP_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams p);
void MP_task1_ShowDeNoiseRectangles(TaskFuncParams p);
void MP_task2_ShowDeNoiseRectangles(TaskFuncParams p);
/* The noise grid of the last search (categories 1..7, rectangles as
 * fractions of the picture, measured values). */
extern int NoiseGridk[3000];
extern float NoiseGridx1[3000], NoiseGridx2[3000], NoiseGridy1[3000], NoiseGridy2[3000], NoiseGridv[3000];
extern int NoiseGridam, NoiseGridkmin, NoiseGridkspread;
extern float VarianceSum;
void MP_task_calcStructureBuffer(TaskFuncParams p);

/* Structure detection. */
void MP_task_calcStructureDetection_Landscape(TaskFuncParams p);
void MP_task_calcStructureDetection_Altstadt(TaskFuncParams p);
void MP_task_calcStructureDetection_Beach(TaskFuncParams p);
void MP_task_calcStructureDetection_Blumen(TaskFuncParams p);
void MP_task_calcStructureDetection_Wald(TaskFuncParams p);
void MP_task_calcStructureDetection_Wuste(TaskFuncParams p);
void MP_task_calcStructureDetection_Schneeberg(TaskFuncParams p);
void MP_task_calcStructureDetection_Sharpness(TaskFuncParams p);
void MP_task_calcStructureDetection_Luminance(TaskFuncParams p);
void MP_task_calcStructureDetection_Saturation(TaskFuncParams p);
void MP_task_blendStructureDetection(TaskFuncParams p);
void MP_task_showStructureDetection(TaskFuncParams p);

/* Channel, grey and colour-blend conversions. */
void MP_task_calcGreyConversion(TaskFuncParams p);
void MP_task_ChannelConvertLuminance(TaskFuncParams p);
void MP_task_ChannelConvertRedLuminance(TaskFuncParams p);
void MP_task_ChannelConvertGreenLuminance(TaskFuncParams p);
void MP_task_ChannelConvertBlueLuminance(TaskFuncParams p);
void MP_task_ChannelConvertColorMap(TaskFuncParams p);
void MP_TaskPre_ChannelConvertDifference(TaskFuncParams p);
void MP_task_ChannelConvertDifference(TaskFuncParams p);
void MP_task_HslBlend(TaskFuncParams p);
void MP_task_HslBlend2(TaskFuncParams p);
void MP_task_HslBlend3(TaskFuncParams p);
void MP_task_HslBlend4(TaskFuncParams p);
void MP_task_HslBlend5(TaskFuncParams p);
void MP_task_blendBufferIntensity(TaskFuncParams p);

/* Quality estimators. */
void MP_task_CalcOptimizeSharpenValue(TaskFuncParams p);
void MP_task_CalcOptimizeGammaValue(TaskFuncParams p);
void MP_task_CalcOptimizeColorValue(TaskFuncParams p);
void MP_task_CalcQualityGammaValue(TaskFuncParams p);
void MP_task_CalcQualityColorValue(TaskFuncParams p);
void MP_task_CalcQualitySaturationValue(TaskFuncParams p);
void MP_task_CalcQualityDeNoiseValue(TaskFuncParams p);
void MP_task_CalcQualitySharpenValue(TaskFuncParams p);

/* Reverse-and-add. */
void MP_Task_AddReverse0(TaskFuncParams p);
void MP_Task_AddReverse1(TaskFuncParams p);
void MP_Task_AddReverse2(TaskFuncParams p);
void MP_Task_AddReverse3(TaskFuncParams p);
void MP_Task_AddReverse4(TaskFuncParams p);
void MP_Task_AddReverse3Table_4Bit(TaskFuncParams p);
void MP_Task_AddReverse0_4Bit(TaskFuncParams p);
void MP_Task_AddReverse1_4Bit(TaskFuncParams p);
void MP_Task_AddReverse2_4Bit(TaskFuncParams p);
void MP_Task_AddReverse3_4Bit(TaskFuncParams p);

#ifdef __cplusplus
}

/* The scene types of the structure detection (its `type` argument). Types
 * 1..7 sort pixels into three colour classes of the scene; 8..10 into three
 * grades of sharpness, luminance or saturation. */
enum MP_SceneType {
    MP_SCENE_LANDSCAPE = 1,
    MP_SCENE_OLDTOWN = 2,
    MP_SCENE_BEACH = 3,
    MP_SCENE_FLOWERS = 4,
    MP_SCENE_FOREST = 5,
    MP_SCENE_DESERT = 6,
    MP_SCENE_SNOWMOUNTAIN = 7,
    MP_SCENE_SHARPNESS = 8,
    MP_SCENE_LUMINANCE = 9,
    MP_SCENE_SATURATION = 10,
};

/* The task block of an analysis source. */
struct MP_AnalysisVars {
    int width, height;
    const unsigned short *src;
    unsigned short *dst;
    const unsigned short *src2;
    unsigned short *structure;
    short *mask[4];
    float w[4];
    int colour[4];
    float f1, f2, f3;
    int step;
    float *slots, *slots2;
    const unsigned short *plane, *mask16;
};

/* A task descriptor whose `vars` points to the given block. */
inline TaskFuncParams MP_AnalysisTaskBlock(MP_AnalysisVars *vars)
{
    TaskFuncParams tp;
    memset(&tp, 0, sizeof tp);
    tp.vars = vars;
    return tp;
}

/* The channel sum of pixel (x, y) of an RGB48 picture W pixels wide. */
inline int MP_AnalysisSum3(const unsigned short *pic, int W, int x, int y)
{
    const unsigned short *p = pic + ((size_t)y * W + x) * 3;
    return p[0] + p[1] + p[2];
}

/* The noise mask |N . S| of the channel sums at centre (x, y): the 3 x 3
 * kernel (1 -2 1; -2 4 -2; 1 -2 1). */
inline int MP_AnalysisNoiseMask(const unsigned short *pic, int W, int x, int y)
{
    auto S = [&](int xx, int yy) { return MP_AnalysisSum3(pic, W, xx, yy); };
    const int r = S(x - 1, y - 1) - 2 * S(x, y - 1) + S(x + 1, y - 1) - 2 * S(x - 1, y) + 4 * S(x, y) -
                  2 * S(x + 1, y) + S(x - 1, y + 1) - 2 * S(x, y + 1) + S(x + 1, y + 1);
    return r < 0 ? -r : r;
}

/* The first row at or after `start` of the sampling grid origin, origin +
 * step, origin + 2 step, ...: a band samples its rows from there, so the rows
 * sampled are those of the whole picture whatever rows a band begins at. */
inline int MP_GridRow(int start, int origin, int step)
{
    if (step < 1)
        step = 1;
    if (start <= origin)
        return origin;
    return origin + (start - origin + step - 1) / step * step;
}

/* Posts fn over n row bands of a picture of `height` rows, band k with
 * aux1 = k (a band that would be empty is left out), the task descriptor's
 * `vars` pointing to the given block, and waits for them. */
inline void MP_AnalysisRunSlotBands(MP_TaskFunc fn, void *vars, int height, int n)
{
    TaskFuncParams tp;
    memset(&tp, 0, sizeof tp);
    tp.vars = vars;
    int start = 0;
    for (int k = 0; k < n; ++k) {
        int end = (int)((float)(k + 1) * (float)height / (float)n);
        if (end > height || k == n - 1)
            end = height;
        if (end <= start)
            continue;
        tp.y_start = start;
        tp.y_end = end;
        tp.aux1 = k;
        C_AddTask(fn, tp);
        start = end;
    }
    C_WaitTasks();
}

/* The block pointed at a width x height picture the tasks read from src and
 * write to dst, and a task descriptor pointing to it. */
inline TaskFuncParams MP_AnalysisPictureTask(MP_AnalysisVars *vars, int width, int height, const unsigned short *src,
                                             unsigned short *dst)
{
    vars->width = width;
    vars->height = height;
    vars->src = src;
    vars->dst = dst;
    return MP_AnalysisTaskBlock(vars);
}

/* Timing lines are printed only with kernel output on and outside animation. */
inline bool MP_AnalysisLogAllowed() { return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1; }

/* (int)(v * scale) for a caller's float, saturated; NaN gives 0. */
inline long long MP_ScaledInt(float v, float scale)
{
    const double x = (double)v * (double)scale;
    if (!(x == x))
        return 0;
    if (x > 1.0e15)
        return 1000000000000000LL;
    if (x < -1.0e15)
        return -1000000000000000LL;
    return (long long)x;
}
#endif
