#pragma once
/*
 * Private header of the exposure-series merging: what the weight operators
 * share (the weight store, the series factor, the luminance indices, the
 * passes with their cancel check, the window half-widths).
 *
 * A weight operator maps an exposure's RGB48 picture to its weight map: one
 * unsigned 16-bit value per pixel, 1..65535, larger counts more.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "dispatch/mp_frame.h"

#include <stdint.h>

/* A weight operator whose passes were cut short by a cancel request: the
 * rows of the dropped bands keep their old values, so the caller must not
 * take the map as computed. */
#define MP_HDR_CANCELLED MP_CANCELLED

/* The weight operators of the dispatcher's rows, the weight-map box blur
 * and the caller-less direct weight operators. */
extern "C" {
#define MP_HDR_WEIGHT_DECL(NAME)                                                                                       \
    int MP_calcPixel##NAME(int width, int height, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,                \
                           MP_Params *params);
MP_HDR_WEIGHT_DECL(HDRaverage)
MP_HDR_WEIGHT_DECL(FastHDRentropy)
MP_HDR_WEIGHT_DECL(FastHDRdistance)
MP_HDR_WEIGHT_DECL(FastHDRrgrbgb)
MP_HDR_WEIGHT_DECL(HDRlumentropy)
MP_HDR_WEIGHT_DECL(HDRlumrgb)
MP_HDR_WEIGHT_DECL(HDRlinear)
MP_HDR_WEIGHT_DECL(HDRloglinear)
MP_HDR_WEIGHT_DECL(HDRquadriclinear)
MP_HDR_WEIGHT_DECL(HDRsatlig)
MP_HDR_WEIGHT_DECL(FastHDRabsdist)
MP_HDR_WEIGHT_DECL(HDRdetail)
MP_HDR_WEIGHT_DECL(HDRrgbdetail)
MP_HDR_WEIGHT_DECL(FastHDRrgbabsdist)
MP_HDR_WEIGHT_DECL(FastHDRmaxentropy)
#undef MP_HDR_WEIGHT_DECL
MP_NODISCARD int MP_calcPixelHDRlinBlurHorVer(int width, int height, uint16_t *src, uint16_t *dst, int srcBpp,
                                              int dstBpp, MP_Params *params);
MP_NODISCARD int MP_calcPixelHDRdistance(int width, int height, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                         MP_Params *params);
MP_NODISCARD int MP_calcPixelHDRrgrbgb(int width, int height, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                       MP_Params *params);
MP_NODISCARD int MP_calcPixelHDRgradient(int width, int height, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                         MP_Params *params);
MP_NODISCARD int MP_calcPixelHDRentropy(int width, int height, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                        MP_Params *params);
}

namespace mphdr {

constexpr float kHdrMul = 65534.0f; /* MP_HDR_MUL */
constexpr float kHdrAdd = 1.0f;     /* MP_HDR_ADD */

/* A weight value v stored as (int)(v x 65534 + 1): 65535 above 1, 1 below 0.
 * A non-finite value (a parameter row from a file) stores 1 instead of
 * reaching the conversion. */
inline uint16_t weight(float v)
{
    if (v > 1.0f)
        return 65535;
    if (!(v > 0.0f))
        return 1;
    return (uint16_t)(int)(v * kHdrMul + kHdrAdd);
}

/* The series factor W = (2 p)^3 of the exposure's weight p (0.5 gives 1). */
inline float seriesFactor(float p2) { return MP_pow(2.0f * p2, 3.0f); }

/* What every weight operator takes from its call: the picture, the map and
 * the rows p[3] (day/night level d), p[5] (luminance exponent g) and p[2]
 * (through the series factor W). */
struct WeightJob {
    int width = 0, height = 0;
    float d = 0.0f, g = 0.0f, W = 0.0f;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
};
inline void loadJob(WeightJob &j, int width, int height, const uint16_t *src, uint16_t *dst, const MP_Params *p)
{
    j.width = width;
    j.height = height;
    j.src = src;
    j.dst = dst;
    j.d = p->p[3][0];
    j.g = p->p[5][0];
    j.W = seriesFactor(p->p[2][0]);
}

/* Fixed-point luminance weights (value x scale, truncated), limited to
 * 0..scale so an index never runs below 0. */
struct LumWeights {
    int r, g, b;
};
inline LumWeights lumWeights(const MP_Params *p, float scale)
{
    auto w = [scale](float v) {
        const float s = v * scale;
        if (!(s > 0.0f))
            return 0;
        return s >= scale ? (int)scale : (int)s;
    };
    return LumWeights{w(p->lumr), w(p->lumg), w(p->lumb)};
}

/* The luminance index of a pixel, limited to the 65536 entries of a table
 * (luminance weights summing above 1 would otherwise read past it). */
inline int lumIndex(const uint16_t *px, const LumWeights &w)
{
    const int64_t v = ((int64_t)w.r * px[0] + (int64_t)w.g * px[1] + (int64_t)w.b * px[2]) >> 14;
    return v < 65535 ? (int)v : 65535;
}

inline int maxIndex(const uint16_t *px)
{
    const int a = px[0] > px[1] ? px[0] : px[1];
    return a > px[2] ? a : px[2];
}

inline bool cancelled() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

/* The three passes; each returns false when a cancel request dropped tasks,
 * so the operator stops and reports MP_HDR_CANCELLED. */
inline bool tablePass(MP_TaskFunc fn, TaskFuncParams &tp, int entries = 65536)
{
    MP_RunTableBands(fn, tp, entries);
    return !cancelled();
}
inline bool planePass(MP_TaskFunc fn, TaskFuncParams &tp, int H)
{
    MP_RunRowBands(fn, tp, H);
    return !cancelled();
}
inline bool outputPass(MP_TaskFunc fn, TaskFuncParams &tp, int H)
{
    MP_RunBlocks(fn, tp, H, 0);
    return !cancelled();
}

/* Mirrored difference table: entries 65536 + k and 65535 - k receive f(k),
 * for the task's range of k. */
template <class T, class F>
inline void fillMirrored(T *table, int k0, int k1, F &&f)
{
    for (int k = k0; k < k1; ++k) {
        const T v = (T)f(k);
        table[65536 + k] = v;
        table[65535 - k] = v;
    }
}

/* The windowed operators' radius: R from p[0] (at most 500), the loop step S
 * and the row half-widths of the window, one per row -R..R. The half-widths
 * come from the dispatcher's lx where it filled them for this radius; rows
 * beyond its reach (the operator's radius includes unit_kernel_multiplier,
 * the dispatcher's does not) would hold whatever the block held before, so
 * the window's own superellipse fills them instead. Every half-width lies in
 * 0..R. */
struct Window {
    int R = 1;
    int S = 1;
    short hw[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};
    int halfWidth(int dy) const { return hw[dy + MP_MAX_KERNEL_HEIGHT]; }
};
Window makeWindow(const MP_Params *params, bool raiseToOne);

/* Calls f(dx, dy, index) for the window samples of (x, y) in a W x H
 * picture: rows from -R (or -y at the top) in steps of S up to R (or the
 * last row), columns likewise within each row's half-width. The centre is a
 * sample when the grid passes through it; every window has at least one. */
template <class F>
inline void walkWindow(const Window &win, int W, int H, int x, int y, F &&f)
{
    const int R = win.R, S = win.S;
    const int y0 = y - R < 0 ? -y : -R;
    const int y1 = y + R >= H - 1 ? H - 1 - y : R;
    for (int dy = y0; dy <= y1; dy += S) {
        const int D = win.halfWidth(dy);
        const int x0 = x - D < 0 ? -x : -D;
        const int x1 = x + D >= W - 1 ? W - 1 - x : D;
        const size_t row = (size_t)(y + dy) * W;
        for (int dx = x0; dx <= x1; dx += S)
            f(dx, dy, row + (size_t)(x + dx));
    }
}

/* The four direct neighbours of (x, y), clamped to the picture: up, left,
 * right, down. */
inline void neighbours4(int W, int H, int x, int y, size_t n[4])
{
    n[0] = (size_t)(y > 0 ? y - 1 : 0) * W + x;
    n[1] = (size_t)y * W + (x > 0 ? x - 1 : 0);
    n[2] = (size_t)y * W + (x + 1 < W ? x + 1 : W - 1);
    n[3] = (size_t)(y + 1 < H ? y + 1 : H - 1) * W + x;
}

/* localexp for rows and columns -R..R: MP_exp_table[min(65535,
 * (int)((dx^2 + dy^2) / R^2))]. */
void fillSpatialWeights(int R);

} // namespace mphdr
