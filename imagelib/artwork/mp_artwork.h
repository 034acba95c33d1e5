#pragma once
/*
 * Library-internal entries of the artwork family.
 */
#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Renders the start-up test picture (MP_pic_mandelbrot and its like): through
 * the Mandelbrot kernel with the given parameters once that kernel is built,
 * until then as a plain escape-time picture of the set, grey by iteration
 * count. Not a kernel: it never binds the kernel's dispatcher row. Returns 0. */
int MP_RenderTestPicture(int sizex, int sizey, unsigned short *dst, MP_Params *params);

#ifdef __cplusplus
}
#endif
