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

enum class MP_HDDenoiseKind { Chroma, Lum, UHDLum, IterLum };
/* Patch radius K and search radius L of quality index qi (limited to 0..9):
 * chrominance and HD luminance K = 1, 1, 2, 2, ..., L = qi + 1; UHD K = 2,
 * L = qi + 11; iterated K = 1, L = qi + 1. */
void MP_HDDenoiseRadii(MP_HDDenoiseKind kind, int qi, int *K, int *L);
#endif
