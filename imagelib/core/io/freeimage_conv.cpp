// Pixel conversions between FreeImage bitmaps and RGB48 buffers at the file
// boundary. FreeImage stores the bottom row first, so every converter flips
// the row order; the float converters map through the HDR gamma setting.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/io/mp_io.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"

#include <FreeImage.h>

#include <float.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {

struct ConvTaskVars {
    int width, height, pitch;
    FIBITMAP *bitmap;
    unsigned short *rgb;
    float exponent;
    float min, max;
};
void runBands(ConvTaskVars &v, MP_TaskFunc fn, int height)
{
    TaskFuncParams tp;
    memset(&tp, 0, sizeof tp);
    tp.vars = &v;
    MP_RunRowBands(fn, tp, height);
}

// A float value from a file as the loader may use it: NaN counts as 0,
// infinities as the largest finite value of their sign, negatives as 0.
inline float cleanFloat(float x)
{
    if (x != x)
        return 0.0f;
    if (x > FLT_MAX)
        return FLT_MAX;
    if (x < 0.0f)
        return 0.0f;
    return x;
}


} // namespace

extern "C" {

void MP_taskown_FreeImage_frombitmap(TaskFuncParams p)
{
    const ConvTaskVars *v = (const ConvTaskVars *)p.vars;
    const unsigned w = FreeImage_GetWidth(v->bitmap);
    const int b = w ? (int)(FreeImage_GetLine(v->bitmap) / w) : 0;
    if (b < 3)
        return;
    for (int i = p.y_start; i < p.y_end; ++i) {
        const BYTE *src = FreeImage_GetScanLine(v->bitmap, i);
        unsigned short *dst = v->rgb + (size_t)(v->height - 1 - i) * v->width * 3;
        for (int k = 0; k < v->width; ++k) {
            const BYTE *px = src + (size_t)k * b;
            dst[3 * k] = (unsigned short)(px[2] << 8);
            dst[3 * k + 1] = (unsigned short)(px[1] << 8);
            dst[3 * k + 2] = (unsigned short)(px[0] << 8);
        }
    }
}

void MP_taskown_FreeImage_fromrgb16(TaskFuncParams p)
{
    const ConvTaskVars *v = (const ConvTaskVars *)p.vars;
    const BYTE *bits = FreeImage_GetBits(v->bitmap);
    for (int i = p.y_start; i < p.y_end; ++i)
        memcpy(v->rgb + (size_t)(v->height - 1 - i) * v->width * 3, bits + (size_t)i * v->pitch, (size_t)v->width * 6);
}

void MP_taskown_FreeImage_fromrgbf(TaskFuncParams p)
{
    const ConvTaskVars *v = (const ConvTaskVars *)p.vars;
    const BYTE *bits = FreeImage_GetBits(v->bitmap);
    const float mn = v->min, range = v->max - v->min, e = v->exponent;
    for (int i = p.y_start; i < p.y_end; ++i) {
        const float *src = (const float *)(bits + (size_t)i * v->pitch);
        unsigned short *dst = v->rgb + (size_t)(v->height - 1 - i) * v->width * 3;
        for (int k = 0; k < v->width * 3; ++k)
            dst[k] = mp_store16(powf((src[k] - mn) / range, e) * 65535.0f);
    }
}

void MP_taskown_FreeImage_torgbf(TaskFuncParams p)
{
    const ConvTaskVars *v = (const ConvTaskVars *)p.vars;
    const float gamma = v->exponent;
    for (int i = p.y_start; i < p.y_end; ++i) {
        float *dst = (float *)FreeImage_GetScanLine(v->bitmap, i);
        const unsigned short *src = v->rgb + (size_t)(v->height - 1 - i) * v->width * 3;
        for (int k = 0; k < v->width * 3; ++k)
            dst[k] = powf((float)src[k] * 0x10001p-32f, gamma);
    }
}

} // extern "C"

namespace {

// Posts a plain row conversion (no range of its own) between bitmap and rgb.
void convertRows(MP_TaskFunc fn, int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *rgb)
{
    if (!bitmap || !rgb || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    ConvTaskVars v{width, height, pitch, bitmap, rgb, 1.0f, 0.0f, 0.0f};
    runBands(v, fn, height);
}

} // namespace

extern "C" {

void MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *rgb)
{
    convertRows(MP_taskown_FreeImage_frombitmap, width, height, bitmap, pitch, rgb);
}

void MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *rgb)
{
    convertRows(MP_taskown_FreeImage_fromrgb16, width, height, bitmap, pitch, rgb);
}

void MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *rgb)
{
    if (!bitmap || !rgb || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    // Range of the picture. Negative values are cleared in the bitmap itself;
    // NaN and infinities from damaged files are cleaned the same way, so no
    // non-finite value reaches the range, the exponent or the conversion.
    BYTE *bits = FreeImage_GetBits(bitmap);
    float mn = 1e8f, mx = 0.0f;
    for (int i = 0; i < height; ++i) {
        float *row = (float *)(bits + (size_t)i * pitch);
        for (int k = 0; k < width * 3; ++k) {
            const float x = cleanFloat(row[k]);
            row[k] = x;
            if (x < mn)
                mn = x;
            if (x > mx)
                mx = x;
        }
    }
    if (mx <= mn)
        mx = mn + 0.001f;
    const float d = mx - mn;
    const float add = d > 1.0f ? MP_log(MP_log(d) + 1.0f) : 0.0f;
    MP_LogTrace("Min: %f | Max: %f -> add: %f\r\n", mn, mx, add);
    const float e = 1.0f / (MP_hdrgammavalue + add);
    ConvTaskVars v{width, height, pitch, bitmap, rgb, e, mn, mx};
    runBands(v, MP_taskown_FreeImage_fromrgbf, height);
}

void MP_own_FreeImage_torgbf(int width, int height, FIBITMAP *bitmap, unsigned short *rgb)
{
    if (!bitmap || !rgb || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    ConvTaskVars v{width, height, 0, bitmap, rgb, MP_hdrgammavalue, 0.0f, 0.0f};
    runBands(v, MP_taskown_FreeImage_torgbf, height);
}

} // extern "C"
