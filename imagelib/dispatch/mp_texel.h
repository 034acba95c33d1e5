#pragma once
/*
 * Single-pixel readers of interleaved RGB buffers, inline for the kernels'
 * inner loops. Coordinates are floats truncated toward zero; they may come
 * from outside input (parameter rows), so a coordinate that is not finite or
 * far outside the picture is folded into it without loops and never reaches
 * an int conversion.
 */
#include "MP_calc.h"

#include <cmath>

/* 1/65535 to single precision, as 65537/2^32. */
#define MP_INV65535 (65537.0f / 4294967296.0f)

/* Truncation of v clamped to 0..size-1 (NaN gives 0). */
static inline int mp_texel_clamp(float v, int size)
{
    if (!(v >= 0.0f))
        return 0;
    if (v >= (float)size)
        return size > 0 ? size - 1 : 0;
    int i = (int)v;
    return i < size ? i : size - 1;
}

/* Truncation of v wrapped into 0..size-1: the value of adding or subtracting
 * size until it lies in [0, size), computed with fmodf. */
static inline int mp_texel_wrap(float v, int size)
{
    if (size <= 0 || !std::isfinite(v))
        return 0;
    const float s = (float)size;
    if (v < 0.0f || v >= s) {
        v = std::fmod(v, s);
        if (v < 0.0f)
            v += s;
        if (v >= s)
            v -= s;
    }
    int i = (int)v;
    if (i < 0)
        return 0;
    return i < size ? i : size - 1;
}

static inline void mp_tex2D16intToInt(int sizex, int sizey, const unsigned short *src, int *r, int *g, int *b, float x,
                                      float y)
{
    const unsigned short *p =
        src + ((size_t)mp_texel_clamp(y, sizey) * (size_t)sizex + (size_t)mp_texel_clamp(x, sizex)) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

static inline MP_float3 mp_tex2D16intSeemless(int sizex, int sizey, const unsigned short *src, float x, float y)
{
    const unsigned short *p =
        src + ((size_t)mp_texel_wrap(y, sizey) * (size_t)sizex + (size_t)mp_texel_wrap(x, sizex)) * 3;
    return MP_float3{(float)p[0] * MP_INV65535, (float)p[1] * MP_INV65535, (float)p[2] * MP_INV65535};
}

static inline MP_float3 mp_tex2D16intClip(int x, int y, int sizex, int sizey, const unsigned short *src)
{
    if (x < 0)
        x = 0;
    else if (x >= sizex)
        x = sizex - 1;
    if (y < 0)
        y = 0;
    else if (y >= sizey)
        y = sizey - 1;
    const unsigned short *p = src + ((size_t)y * (size_t)sizex + (size_t)x) * 3;
    return MP_float3{(float)p[0] * MP_INV65535, (float)p[1] * MP_INV65535, (float)p[2] * MP_INV65535};
}
