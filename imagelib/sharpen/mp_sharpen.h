#pragma once
/*
 * Inside view of the sharpen family: the task blocks and task functions of
 * the gradient, enhancer, oil-paint, tilt-shift, focus and bokeh kernels.
 * The kernel entries are in MP_calc.h.
 */
#include "MP_calc.h"
#include "core/mp_core.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Task variables of the gradient tasks below (their `vars`). */
typedef struct MP_GradientVars {
    int width, height;
    int radius;                /* gradient window radius, limited to 1..50 */
    float exponent;            /* mask curve exponent */
    const uint16_t *src;       /* RGB48 source */
    uint16_t *dst;             /* RGB48 destination of the blend */
    uint16_t *mask;            /* 16-bit gradient mask */
    float *lum;                /* float luminance plane 0..1 */
    const uint16_t *processed; /* RGB48 picture mixed in by the blend */
    float weight;              /* blend strength 0..1 */
    int layerType;
    float layerOpacity;
} MP_GradientVars;
void MP_TaskPre1_calcPixelGradient(TaskFuncParams p);
void MP_TaskPre2_calcPixelGradient(TaskFuncParams p);
void MP_Task_calcPixelCalcGradient(TaskFuncParams p);
void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams p);
void MP_Taskblend_calcPixelGradientReduced(TaskFuncParams p);
void MP_Taskblend_calcPixelGradient(TaskFuncParams p);
void MP_TaskPre2_calcPixelGradientSharpen(TaskFuncParams p);
void MP_Task_calcPixelGradientSharpen(TaskFuncParams p);
void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams p);
void MP_Task_calcPixelGradientSharpenPath(TaskFuncParams p);
void MP_TaskPre1_calcPixelEnhance(TaskFuncParams p);
void MP_TaskPre2_calcPixelEnhance(TaskFuncParams p);
void MP_TaskPre3_calcPixelEnhance(TaskFuncParams p);
void MP_Task_calcPixelEnhance(TaskFuncParams p);
void MP_Task_calcPixelEnhanceReduced_split(TaskFuncParams p);
void MP_TaskPre1_calcPixelColorEnhance(TaskFuncParams p);
void MP_TaskPre2_calcPixelColorEnhance(TaskFuncParams p);
void MP_TaskPre3_calcPixelColorEnhance(TaskFuncParams p);
void MP_Task_calcPixelColorEnhance(TaskFuncParams p);
void MP_Task_calcPixelColorEnhanceReduced_split(TaskFuncParams p);
void MP_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams p);
void MP_TaskPre2_calcPixelArtworkEnhance(TaskFuncParams p);
void MP_TaskPre3_calcPixelArtworkEnhance(TaskFuncParams p);
void MP_Task_calcPixelArtworkEnhance(TaskFuncParams p);
void MP_Task_calcPixelArtworkEnhanceReduced_split(TaskFuncParams p);
void MP_Task_calcPixelOilpaint(TaskFuncParams p);
void MP_Task_calcPixelOilpaintReduced(TaskFuncParams p);
void MP_TaskPre1_calcPixelTiltShift(TaskFuncParams p);
void MP_TaskPre3_calcPixelTiltShift(TaskFuncParams p);
void MP_Task_calcPixelTiltShift(TaskFuncParams p);
void MP_Task_calcPixelTiltShiftReduced(TaskFuncParams p);
void MP_TaskPre1_calcPixelFocus(TaskFuncParams p);
void MP_TaskPre2_calcPixelFocus(TaskFuncParams p);
void MP_TaskPre3_calcPixelFocus(TaskFuncParams p);
void MP_Task_calcPixelFocus(TaskFuncParams p);
void MP_Task_calcPixelFocusReduced(TaskFuncParams p);
void MP_Task_calcPixelFocusReduced_split(TaskFuncParams p);
void MP_TaskPre1_calcPixelBokehBlur(TaskFuncParams p);
void MP_TaskPre1_calcPixelBokehLight(TaskFuncParams p);
void MP_TaskPre2_calcPixelBokehBlur(TaskFuncParams p);
void MP_TaskPre2_calcPixelBokehLight(TaskFuncParams p);
void MP_Task_calcPixelBokehBlur(TaskFuncParams p);
void MP_Task_calcPixelBokehLight(TaskFuncParams p);
void MP_TaskBlend_calcPixelBokehBlur(TaskFuncParams p);
void MP_TaskBlend_calcPixelBokehLight(TaskFuncParams p);

#ifdef __cplusplus
}
#endif
