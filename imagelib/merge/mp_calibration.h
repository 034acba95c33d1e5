#pragma once
/*
 * Frame calibration of stacked pictures (dark frames, flat frames, coloured
 * flat frames) and the sigma-clipping combination of several frames.
 */
#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Frames a sigma-clipping call combines at most. */
#define MP_SIGMA_MAX_FRAMES 256

/* Repairs the hot pixels the dark frame shows (above sigma) with the mean of
 * their clean neighbours within x - s..x + s, iterations passes; returns the
 * count of the timing line printed (0 without the kernel log), -1 refused
 * (missing buffer or size, no memory; the picture unchanged). */
MP_NODISCARD int MP_UI_CalibrateDarkFrame(int iterations, uint16_t *picture, const uint16_t *dark, int width,
                                          int height, int size, int sigma);
/* Divides the picture by the flat frame; strength 1 fully, 0 gently (limited
 * to 0..1). 0 done, -1 refused. */
MP_NODISCARD int MP_UI_CalibrateFlatFrame(uint16_t *picture, const uint16_t *flat, int width, int height,
                                          float strength);
/* Divides each channel by the flat frame's channel, scaled by its average.
 * 0 done, -1 refused. */
MP_NODISCARD int MP_UI_CalibrateFlatFrameColored(uint16_t *picture, const uint16_t *flat, int width, int height);

/* Sigma clipping of rows first..end-1 of n frames (type 1 around the mean,
 * 2 around the median, 3 around the mean of each value's sorted
 * neighbours): writes per pixel the means of the accepted values (output
 * indexed by y x width + x, three 32-bit values) and adds the rejected
 * values to the three counters; returns the blue count of this call, -1
 * refused (unknown type, n outside 1..MP_SIGMA_MAX_FRAMES, no output, no
 * frame at all, a bad row range). Null frames are left out. */
MP_NODISCARD int MP_UI_CalcSigmaClipping(int type, int n, int first, int end, int width, uint16_t *const *frames,
                                         float kl, float kh, int32_t *output, int *rejectedR, int *rejectedG,
                                         int *rejectedB);
/* The same over row bands of 2 x the thread count; every frame pointer must
 * be set (a missing one refuses the call, -1, nothing written). */
MP_NODISCARD int MP_MT_CalcSigmaClipping(int type, int n, int first, int end, int width, uint16_t *const *frames,
                                         float kl, float kh, int32_t *output, int *rejectedR, int *rejectedG,
                                         int *rejectedB);

#ifdef __cplusplus
}
#endif
