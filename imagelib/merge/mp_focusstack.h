#pragma once
/*
 * Focus-stacking weight operators: each rates its own exposure's local
 * sharpness and writes a weight map 1..65535 (larger = sharper). They are
 * dispatcher kernels (MP_calcPixelHDRfocusstack...); the two helpers below
 * set their working scale and their threshold.
 */
#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Working scale of the focus operators: 1.0 for every input. */
float CalcFocusScaling(int width, int height);

/* The threshold adjusted to the picture size and the radius slider: divided by
 * m^exponent for m = width x height / 1e6 megapixels above 1, then multiplied
 * by 1 + (0.75 - radius) x 1.8 above radius 0.75, else x 3.5. */
float CalcThresholdByResolution(int width, int height, float threshold, float exponent, float radius);

#define MP_FOCUS_KERNEL_DECL(NAME)                                                                                     \
    int MP_calcPixel##NAME(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params);
MP_FOCUS_KERNEL_DECL(HDRfocusstacklin)
MP_FOCUS_KERNEL_DECL(HDRfocusstacklum)
MP_FOCUS_KERNEL_DECL(HDRfocusstackrgb)
MP_FOCUS_KERNEL_DECL(HDRfocusstackvar)
MP_FOCUS_KERNEL_DECL(HDRfocusstackmse)
MP_FOCUS_KERNEL_DECL(HDRfocusstackmce)
MP_FOCUS_KERNEL_DECL(HDRfocusstackpyramidmse)
MP_FOCUS_KERNEL_DECL(HDRfocusstackpyramidmce)
#undef MP_FOCUS_KERNEL_DECL

#ifdef __cplusplus
}
#endif
