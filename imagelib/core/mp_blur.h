#pragma once
/*
 * Inside view of the separable box blurs: the task functions the multi-threaded
 * blurs post, the task of the structure detection's mask blur and the limits the
 * blurs apply to their radius and pass count. The blurs themselves are declared
 * in MP_calc.h.
 */
#include "MP_calc.h"

/* A pass radius never exceeds this: a window of 2 x 16383 + 1 values of 65535
 * still fits a 32-bit sum, and no picture of the library is wider. */
#define MP_BLUR_MAX_RADIUS 16383
/* Callers use two to five passes; the cap only bounds the work a damaged
 * parameter can ask for. */
#define MP_BLUR_MAX_PASSES 100

#ifdef __cplusplus
extern "C" {
#endif

/* Task block of MP_task_blurStructureDetection; the descriptor's `vars`
 * points to it and its `params` to the blur's size (p[0][0]) and passes (p[1][0]). */
typedef struct MP_StructureBlurVars {
    int width, height;
    short *map[4];
} MP_StructureBlurVars;

/* Blurs map y_start (1..4) of the block in place; wraps around in panorama mode. */
void MP_task_blurStructureDetection(TaskFuncParams p);

/* Row tasks (rows y_start..y_end) and column tasks (task aux1 of aux2) of the
 * multi-threaded blurs; they read the blur file's task block. */
void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams p);
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams p);
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams p);
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams p);
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p);
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p);
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p);
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p);
void MP_hor_BlurUnsignedCharBufferKernelSize(TaskFuncParams p);
void MP_vert_BlurUnsignedCharBufferKernelSize(TaskFuncParams p);
void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams p);
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams p);

#ifdef __cplusplus
}
#endif
