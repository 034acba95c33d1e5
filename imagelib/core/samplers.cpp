// Bilinear samplers in 14-bit fixed point and the interpolation curve table.
//
// The samplers are pure and called per pixel from task functions: they read
// the picture and write only their outputs. Coordinates come from geometry
// that may be driven by file parameters, so a non-finite or huge coordinate
// is brought into range in float before it is ever converted to an int, and
// the wrap members reduce with fmodf instead of looping.
#include "MP_calc.h"
#include "core/mp_core.h"

#include <math.h>
#include <stdio.h>
#include <stddef.h>

extern "C" int MP_UI_GetShowExecuteKernelOutput(void);

extern "C" {
int MP_izoomtable[MP_TABLE_ENTRIES];
}

namespace {

// Element offsets of the four neighbours and the two weights (0..16384).
struct Taps {
    size_t r0, r1; // row offsets in elements
    size_t c0, c1; // column offsets in elements
    int wx, wy;
};

// Clamp members: the neighbours x0 and x0 + 1 are clamped to the picture.
// Limiting x to [-1, W] first changes no result (beyond those bounds both
// neighbours are the edge pixel already) and keeps floorf's result an int.
inline void clamp_axis(float x, int n, int &i0, int &i1, float &f)
{
    if (!(x >= -1.0f))
        x = (x != x) ? 0.0f : -1.0f;
    else if (x > (float)n)
        x = (float)n;
    const float fl = floorf(x);
    f = x - fl;
    const int x0 = (int)fl;
    i0 = x0 < 0 ? 0 : (x0 > n - 1 ? n - 1 : x0);
    const int x1 = x0 + 1;
    i1 = x1 < 0 ? 0 : (x1 > n - 1 ? n - 1 : x1);
}

// Wrap members: the coordinate is reduced into [0, n); the right neighbour of
// the last column is column 0.
inline void wrap_axis(float x, int n, int &i0, int &i1, float &f)
{
    const float fn = (float)n;
    if (!isfinite(x)) {
        x = 0.0f;
    } else if (x < 0.0f || x >= fn) {
        x = fmodf(x, fn);
        if (x < 0.0f)
            x += fn;
        if (!(x < fn)) // x + n rounded up to n: that is column 0
            x = 0.0f;
    }
    int x0 = (int)x;
    if (x0 >= n)
        x0 = 0;
    f = x - (float)x0;
    i0 = x0;
    i1 = x0 + 1 == n ? 0 : x0 + 1;
}

// Unsigned-index members: callers pass coordinates that are not negative;
// an index at or beyond the size is the last column or row.
inline void upper_axis(float x, int n, int &i0, int &i1, float &f)
{
    if (!(x >= 0.0f))
        x = 0.0f;
    if (x >= (float)n) {
        i0 = i1 = n - 1;
        f = 0.0f;
        return;
    }
    const int x0 = (int)x;
    f = x - (float)x0;
    i0 = x0 >= n ? n - 1 : x0;
    i1 = x0 + 1 >= n ? n - 1 : x0 + 1;
}

inline int weight(float f) { return (int)(16384.0f * f); }

inline Taps make_taps(int W, int ix0, int ix1, int iy0, int iy1, int wx, int wy)
{
    Taps t;
    const size_t row = (size_t)W * 3;
    t.r0 = (size_t)iy0 * row;
    t.r1 = (size_t)iy1 * row;
    t.c0 = (size_t)ix0 * 3;
    t.c1 = (size_t)ix1 * 3;
    t.wx = wx;
    t.wy = wy;
    return t;
}

// The four taps of (x, y), both axes placed by the same edge rule.
template <void (*Axis)(float, int, int &, int &, float &)>
inline Taps axis_taps(int W, int H, float x, float y)
{
    int x0, x1, y0, y1;
    float fx, fy;
    Axis(x, W, x0, x1, fx);
    Axis(y, H, y0, y1, fy);
    return make_taps(W, x0, x1, y0, y1, weight(fx), weight(fy));
}

inline Taps clamp_taps(int W, int H, float x, float y) { return axis_taps<clamp_axis>(W, H, x, y); }

inline Taps wrap_taps(int W, int H, float x, float y) { return axis_taps<wrap_axis>(W, H, x, y); }

// One channel: vertical first, then horizontal. 8-bit pictures shift the
// first stage by 6 instead of 14, which puts them on the 16-bit scale.
template <typename T>
inline int sample(const T *pic, const Taps &t, int ch)
{
    const int s = sizeof(T) == 1 ? 6 : 14;
    const int vl = (t.wy * (int)pic[t.r1 + t.c0 + ch] + (16384 - t.wy) * (int)pic[t.r0 + t.c0 + ch]) >> s;
    const int vr = (t.wy * (int)pic[t.r1 + t.c1 + ch] + (16384 - t.wy) * (int)pic[t.r0 + t.c1 + ch]) >> s;
    return (t.wx * vr + (16384 - t.wx) * vl) >> 14;
}

inline float tofloat(int v) { return (float)v * kInv65535; }

template <typename T>
inline MP_float3 sample3(const T *pic, const Taps &t)
{
    return MP_float3{tofloat(sample(pic, t, 0)), tofloat(sample(pic, t, 1)), tofloat(sample(pic, t, 2))};
}

} // namespace

extern "C" {

// ---- RGB48, clamped ------------------------------------------------------------

MP_float3 MP_tex2D16intBilinear(int W, int H, const unsigned short *pic, float x, float y)
{
    return sample3(pic, clamp_taps(W, H, x, y));
}

float MP_tex2D16intBilinearR(int W, int H, const unsigned short *pic, float x, float y)
{
    return tofloat(sample(pic, clamp_taps(W, H, x, y), 0));
}

float MP_tex2D16intBilinearG(int W, int H, const unsigned short *pic, float x, float y)
{
    return tofloat(sample(pic, clamp_taps(W, H, x, y), 1));
}

float MP_tex2D16intBilinearB(int W, int H, const unsigned short *pic, float x, float y)
{
    return tofloat(sample(pic, clamp_taps(W, H, x, y), 2));
}

MP_float2 MP_tex2D16intBilinearRG(int W, int H, const unsigned short *pic, float x, float y)
{
    const Taps t = clamp_taps(W, H, x, y);
    return MP_float2{tofloat(sample(pic, t, 0)), tofloat(sample(pic, t, 1))};
}

void MP_tex2D16intBilinearToInt(int W, int H, const unsigned short *pic, int *r, int *g, int *b, float x, float y)
{
    const Taps t = clamp_taps(W, H, x, y);
    *r = sample(pic, t, 0);
    *g = sample(pic, t, 1);
    *b = sample(pic, t, 2);
}

void MP_tex2D16intBilinearAddToInt(int W, int H, const unsigned short *pic, int *r, int *g, int *b, float x, float y)
{
    const Taps t = clamp_taps(W, H, x, y);
    *r += sample(pic, t, 0);
    *g += sample(pic, t, 1);
    *b += sample(pic, t, 2);
}

void MP_tex2D16intBilinearToUShort(int W, int H, const unsigned short *pic, unsigned short *r, unsigned short *g,
                                   unsigned short *b, float x, float y)
{
    const Taps t = clamp_taps(W, H, x, y);
    *r = (unsigned short)sample(pic, t, 0);
    *g = (unsigned short)sample(pic, t, 1);
    *b = (unsigned short)sample(pic, t, 2);
}

void MP_tex2D16intBilinearToUShortBlackBorder(int W, int H, const unsigned short *pic, unsigned short *r,
                                              unsigned short *g, unsigned short *b, float x, float y)
{
    // floor(x) < 0 or floor(x) >= W - 1 (likewise y) is outside; the float
    // comparisons decide that before any conversion and send NaN outside.
    if (!(x >= 0.0f && x < (float)(W - 1) && y >= 0.0f && y < (float)(H - 1))) {
        *r = *g = *b = 0;
        return;
    }
    MP_tex2D16intBilinearToUShort(W, H, pic, r, g, b, x, y);
}

int MP_tex2D16intBilinearGreenToInt(int W, int H, const unsigned short *pic, float x, float y)
{
    return sample(pic, clamp_taps(W, H, x, y), 1);
}

void MP_tex2D16intAlignToUShort(int W, int H, const unsigned short *pic, unsigned short *out, float x, float y)
{
    int x0, x1, y0, y1;
    float fx, fy;
    clamp_axis(x, W, x0, x1, fx);
    clamp_axis(y, H, y0, y1, fy);
    // fx, fy lie in [0, 1), so the index is at most 65534.
    const Taps t =
        make_taps(W, x0, x1, y0, y1, MP_izoomtable[(int)(fx * 65535.0f)], MP_izoomtable[(int)(fy * 65535.0f)]);
    out[0] = (unsigned short)sample(pic, t, 0);
    out[1] = (unsigned short)sample(pic, t, 1);
    out[2] = (unsigned short)sample(pic, t, 2);
}

float MP_tex2D16intBilinearAddVar(int W, int H, const unsigned short *pic, float m, float x, float y)
{
    const MP_float3 c = MP_tex2D16intBilinear(W, H, pic, x, y);
    const float d = (c.x + c.y + c.z) * 0.3333f - m;
    return d * d;
}

// ---- RGB48, wrapped ------------------------------------------------------------

MP_float3 MP_tex2D16intBilinearSeemless(int W, int H, const unsigned short *pic, float x, float y)
{
    return sample3(pic, wrap_taps(W, H, x, y));
}

void MP_tex2D16intBilinearSeemlessToInt(int W, int H, const unsigned short *pic, int *r, int *g, int *b, float x,
                                        float y)
{
    const Taps t = wrap_taps(W, H, x, y);
    *r = sample(pic, t, 0);
    *g = sample(pic, t, 1);
    *b = sample(pic, t, 2);
}

float MP_tex2D16intBilinearSeemlessG(int W, int H, const unsigned short *pic, float x, float y)
{
    return tofloat(sample(pic, wrap_taps(W, H, x, y), 1));
}

MP_float2 MP_tex2D16intBilinearSeemlessRB(int W, int H, const unsigned short *pic, float x, float y)
{
    const Taps t = wrap_taps(W, H, x, y);
    return MP_float2{tofloat(sample(pic, t, 0)), tofloat(sample(pic, t, 2))};
}

// ---- RGB24 ---------------------------------------------------------------------

MP_float3 MP_tex2D8intBilinear(int W, int H, const unsigned char *pic, float x, float y)
{
    return sample3(pic, clamp_taps(W, H, x, y));
}

MP_float2 MP_tex2D8intBilinearRG(int W, int H, const unsigned char *pic, float x, float y)
{
    const Taps t = clamp_taps(W, H, x, y);
    return MP_float2{tofloat(sample(pic, t, 0)), tofloat(sample(pic, t, 1))};
}

int MP_tex2D8intBilinearGreenToInt(int W, int H, const unsigned char *pic, float x, float y)
{
    return sample(pic, clamp_taps(W, H, x, y), 1);
}

MP_float3 MP_tex2D8intBilinearSeemless(int W, int H, const unsigned char *pic, float x, float y)
{
    return sample3(pic, wrap_taps(W, H, x, y));
}

float MP_tex2D8intBilinearSeemlessG(int W, int H, const unsigned char *pic, float x, float y)
{
    return tofloat(sample(pic, wrap_taps(W, H, x, y), 1));
}

int MP_tex2D8intBilinearSeemlessGToInt(int W, int H, const unsigned char *pic, float x, float y)
{
    return sample(pic, wrap_taps(W, H, x, y), 1);
}

MP_float2 MP_tex2D8intBilinearSeemlessRB(int W, int H, const unsigned char *pic, float x, float y)
{
    const Taps t = wrap_taps(W, H, x, y);
    return MP_float2{tofloat(sample(pic, t, 0)), tofloat(sample(pic, t, 2))};
}

void MP_tex2D8intBilinearSeemlessRGBUV(int W, int H, const unsigned char *pic, const unsigned char *pic2, float *rgb,
                                       float *uv, float x, float y)
{
    const Taps t = wrap_taps(W, H, x, y);
    rgb[0] = tofloat(sample(pic, t, 0));
    rgb[1] = tofloat(sample(pic, t, 1));
    rgb[2] = tofloat(sample(pic, t, 2));
    uv[0] = tofloat(sample(pic2, t, 0));
    uv[2] = tofloat(sample(pic2, t, 2));
}

// ---- unsigned-index members ------------------------------------------------------

void MP_ui64_tex2D16intToInt(int W, int H, const unsigned short *pic, int *r, int *g, int *b, float x, float y)
{
    int x0, x1, y0, y1;
    float fx, fy;
    upper_axis(x, W, x0, x1, fx);
    upper_axis(y, H, y0, y1, fy);
    const size_t o = ((size_t)y0 * (size_t)W + (size_t)x0) * 3;
    *r = pic[o];
    *g = pic[o + 1];
    *b = pic[o + 2];
}

void MP_ui64_tex2D16intBilinearToInt(int W, int H, const unsigned short *pic, int *r, int *g, int *b, float x, float y)
{
    const Taps t = axis_taps<upper_axis>(W, H, x, y);
    *r = sample(pic, t, 0);
    *g = sample(pic, t, 1);
    *b = sample(pic, t, 2);
}

// ---- the interpolation curve table -------------------------------------------------

void MP_UI_CalcZoomTable(int type)
{
    MP_LibGuard guard;
    const float pi = 3.1415927f;
    for (int i = 0; i < MP_TABLE_ENTRIES; ++i) {
        const float a = (float)i / 65535.0f;
        const float b = a - 0.5f;
        const float s = 2.0f * fabsf(b);
        const float sg = b > 0.0f ? 1.0f : (b < 0.0f ? -1.0f : 0.0f);
        float v;
        switch (type) {
        case 1: v = a; break;
        case 2: v = (sg * sqrtf(s) + 1.0f) * 0.5f; break;
        case 3: v = (sg * powf(s, 0.333f) + 1.0f) * 0.5f; break;
        case 4: v = (1.0f + sinf(b * pi)) * 0.5f; break;
        case 5: v = (1.0f + sinf(sg * sqrtf(s) * 0.5f * pi)) * 0.5f; break;
        case 6: v = (1.0f + sinf(sg * powf(s, 0.333f) * 0.5f * pi)) * 0.5f; break;
        default: v = 0.0f; break;
        }
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        MP_izoomtable[i] = (int)(v * 16384.0f);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        MP_LogTrace("MP_UI_CalcZoomTable: %d\r\n", type);
}

} // extern "C"
