#pragma once
/*
 * Builders of the library's lookup tables, called by MP_UI_Init, and the
 * wrapping arithmetic of the random generators.
 */
#include "MP_calc.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Fills the exponential, square-root, fourth-root and logarithm tables, the
 * sine and cosine tables and the short clamp table. */
void MP_BuildLookupTables(void);

/* Fills MP_pic_colorcicle from a position-to-colour mapping (the round
 * colour field, MP_UI_PostoRGB): pixel (j, r) gets the colour at (j/80, r/80),
 * each channel stored as the truncation of 65535 x value. */
typedef void (*MP_PosToRGBFunc)(float *r, float *g, float *b, float x, float y);
void MP_BuildColorCircle(MP_PosToRGBFunc posToRgb);

#ifdef __cplusplus
}

/* One step of the generators: state * 214013 + 2531011 with 32-bit
 * wrap-around, done in unsigned arithmetic (signed overflow is undefined). */
static inline int32_t mp_rand_step(int32_t state) { return (int32_t)((uint32_t)state * 214013u + 2531011u); }

/* (state >> 16) & 0x7fff: the arithmetic shift and the mask keep bits 16..30,
 * so the unsigned shift gives the same result. */
static inline int mp_rand_value(int32_t state) { return (int)(((uint32_t)state >> 16) & 0x7fffu); }
#endif
