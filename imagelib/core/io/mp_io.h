#pragma once
/*
 * Inside view of the buffer transform and the FreeImage conversions: the
 * block DCT pair and the row tasks of the conversions.
 */
#include "MP_calc.h"
#include "core/mp_core.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 8 x 8 DCT of the whole blocks of one 16-bit plane and its inverse; only
 * whole blocks of dst are written. */
void Dct(const unsigned short *src, unsigned short *dst, int width, int height);
void IDct(const unsigned short *src, unsigned short *dst, int width, int height);
void MP_taskown_FreeImage_frombitmap(TaskFuncParams p);
void MP_taskown_FreeImage_fromrgb16(TaskFuncParams p);
void MP_taskown_FreeImage_fromrgbf(TaskFuncParams p);
void MP_taskown_FreeImage_torgbf(TaskFuncParams p);

#ifdef __cplusplus
}
#endif
