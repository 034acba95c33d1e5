#pragma once
/*
 * Layer blend modes, per pixel. a is the base colour (the unfiltered source
 * pixel), b the effect colour (the filtered pixel); colours are three floats,
 * nominally 0..1.
 *
 * Kernels' full tasks include this header and call the inline forms
 * mp_layer_method / mp_layer_method_opacity; MP_calcLayerMethod and
 * MP_calcLayerMethodOpacity in MP_calc.h are the same code behind a plain C
 * call.
 */
#include "MP_calc.h"

#include <cmath>

#define MP_LAYER_MODE_COUNT 43 /* modes 0 .. 42; any other number leaves b */

static inline float mp_blend_mix(float a, float b, float t) { return a * (1.0f - t) + b * t; }

/* The mode's result for one channel; q0, qb, dev and the "bright effect" test
 * of mode 30 are per-pixel values shared by the channels. */
static inline float mp_blend_channel(int type, float a, float b, float q0, float qb, float dev, bool bright)
{
    const float eps = MP_EPSILON;
    switch (type) {
    case 0: return b;
    case 1: return a > b ? a : b;
    case 2: return a < b ? a : b;
    case 3: return a * b;
    case 4: return (a + b) * 0.5f;
    case 5: return std::sqrt(a * b * (a + b) * 0.5f);
    case 6: return 2.0f * (b - a) + a;
    case 7: return std::fabs(b - a);
    case 8: return 1.0f - std::fabs(1.0f - b - a);
    case 9: return 1.0f - (1.0f - a) * (1.0f - b);
    case 10: return a + b - 2.0f * a * b;
    case 11: return a < b ? a * a / (b + eps) : b * b / (a + eps);
    case 12: {
        const float bp = b > 0.0f ? b : 0.0f;
        if (a <= 0.5f)
            return bp + (2.0f * a - 1.0f) * (bp - bp * bp);
        return bp + (2.0f * a - 1.0f) * (std::sqrt(bp) - bp);
    }
    case 13: return a <= 0.5f ? 2.0f * a * b : 1.0f - 2.0f * (1.0f - a) * (1.0f - b);
    case 14: return b / (1.0f - a + eps);
    case 15: return 1.0f - (1.0f - b) / (a + eps);
    case 16: return a + b;
    case 17: return a + b - 1.0f;
    case 18: return b + 2.0f * a - 1.0f;
    case 19:
    case 21: {
        const float v = a <= 0.5f ? 1.0f - (1.0f - b) / (2.0f * a + eps) : b / (2.0f * (1.0f - a) + eps);
        if (type == 19)
            return v;
        return v < 0.5f ? 0.0f : 1.0f;
    }
    case 20: {
        const float lo = 2.0f * a - 1.0f;
        if (b < lo)
            return lo;
        if (b > 2.0f * a)
            return 2.0f * a;
        return b;
    }
    case 22: return b * b / (1.0f - a + eps);
    case 23: {
        const float ib = 1.0f - b;
        return a * a / ((ib > 0.0f ? ib : 0.0f) + eps);
    }
    case 24: return (a < b ? a : b) - (a > b ? a : b) + 1.0f;
    case 25: return b / (a + eps);
    case 26: return std::sqrt(a * a * a + b * b * b);
    case 27: return std::sqrt(0.5f * (a * a + b * b));
    case 28: return b - 0.5f * (qb - a);
    case 29: return b + 0.5f * (qb - a);
    case 30: return bright ? 1.0f - 2.0f * (1.0f - a) * (1.0f - b) : 2.0f * a * b;
    case 31: return a + b * (1.0f - b);
    case 32: return mp_blend_mix(a, b, 1.0f - q0);
    case 33: return mp_blend_mix(a, b, 1.0f - 2.0f * std::fabs(0.5f - q0));
    case 34: return mp_blend_mix(a, b, q0);
    case 35: return mp_blend_mix(a, b, std::pow(1.0f - dev, 4.0f));
    case 36: return mp_blend_mix(a, b, std::pow(dev, 0.25f));
    default: return b;
    }
}

/* The colour of mode `type` for base c0 and effect ce, not clamped. */
static inline MP_float3 mp_layer_method(int type, MP_float3 c0, MP_float3 ce)
{
    switch (type) {
    case 37: return MP_float3{ce.x, c0.y, c0.z};
    case 38: return MP_float3{c0.x, ce.y, c0.z};
    case 39: return MP_float3{c0.x, c0.y, ce.z};
    case 40: return MP_float3{c0.x, ce.y, ce.z};
    case 41: return MP_float3{ce.x, c0.y, ce.z};
    case 42: return MP_float3{ce.x, ce.y, c0.z};
    default: break;
    }
    if (type < 0 || type > 36)
        return ce;
    const float q0 = 0.333f * (c0.x + c0.y + c0.z);
    const float qb = 0.333f * (ce.x + ce.y + ce.z);
    const float dev = 0.333f * (std::fabs(q0 - c0.x) + std::fabs(q0 - c0.y) + std::fabs(q0 - c0.z));
    const bool bright = !(0.33333f * (ce.x + ce.y + ce.z) < 0.5f);
    return MP_float3{mp_blend_channel(type, c0.x, ce.x, q0, qb, dev, bright),
                     mp_blend_channel(type, c0.y, ce.y, q0, qb, dev, bright),
                     mp_blend_channel(type, c0.z, ce.z, q0, qb, dev, bright)};
}

/* 0..1; a non-finite channel (a mode's square root of a negative value) ends
 * as 0 so that it never reaches an int conversion. */
static inline float mp_blend_clamp01(float v)
{
    if (v > 1.0f)
        return 1.0f;
    return v >= 0.0f ? v : 0.0f;
}

/* Mode, then the opacity mix, then each channel clamped to 0..1. */
static inline MP_float3 mp_layer_method_opacity(int type, MP_float3 c0, MP_float3 ce, float opacity)
{
    if (type > 0)
        ce = mp_layer_method(type, c0, ce);
    if (opacity < 1.0f) {
        /* An opacity of -inf (from a preset file) would mix inf - inf = NaN
         * into every channel and blacken the picture: it counts as 0. */
        if (std::isinf(opacity))
            opacity = 0.0f;
        const float io = 1.0f - opacity;
        ce.x = ce.x * opacity + c0.x * io;
        ce.y = ce.y * opacity + c0.y * io;
        ce.z = ce.z * opacity + c0.z * io;
    }
    return MP_float3{mp_blend_clamp01(ce.x), mp_blend_clamp01(ce.y), mp_blend_clamp01(ce.z)};
}
