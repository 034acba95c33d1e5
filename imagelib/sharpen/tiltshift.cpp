/*
 * Tilt-shift: a line through the picture stays sharp; with the distance from
 * it the pixel is pulled towards the mean of its window, then a colour curve
 * spreads or gathers the channels while their sum stays.
 *
 * The pixel tasks read only the source and the tables and write a result
 * picture in the scratch buffer, copied to the destination at the end, so
 * source and destination may be one buffer. Nothing wraps in panorama mode.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "sharpen/mp_sharpen2_common.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using namespace mp2;

// Filled in stages by the entry function while the tasks see it through a pointer, so each field
// must be set before the first run that reads it.
struct TiltShiftVars {
    int W, H;
    int R, s;
    float w;
    float cf, wf;
    float x1, y1, x2, y2;
    const uint16_t *src;
    uint16_t *dst;
    int layerType;
    float layerOpacity;
    // Half width of the window for each row offset dy, stored at dy + MP_MAX_KERNEL_HEIGHT. The
    // radius must not exceed MP_MAX_KERNEL_HEIGHT, or the lookups leave the array.
    int hw[2 * MP_MAX_KERNEL_HEIGHT + 1];
};


/* The blurred and colour-stepped colour of pixel (x, y), source c. */
inline MP_float3 tiltPixel(const TiltShiftVars &V, int x, int y, MP_float3 c)
{
    const TiltShiftVars &v = V;
    const float u = (float)x * (1.0f / (float)v.W);
    const float vv = (float)y / (float)v.H;
    const float dx = v.x2 - v.x1, dy = v.y2 - v.y1;
    // Squared length of the line. Two equal end points (or a NaN) take the small stand-by value;
    // then t is 0 and the distance is measured to that point, which gives a round sharp spot.
    float Z = dx * dx + dy * dy;
    if (!(Z > 0.0f))
        Z = 0.001f;
    // t is not held to 0..1, so the sharp line runs on past both end points.
    const float t = ((u - v.x1) * dx + (vv - v.y1) * dy) / Z;
    const float ex = u - (v.x1 + t * dx), ey = vv - (v.y1 + t * dy);
    // Coordinates are fractions of the width and height, so doubling makes half a picture the full
    // distance. A level line at 0.5 and a pixel at height 0.75 give 2 x 0.25 = 0.5, which is index
    // 32767.
    const float d2 = 2.0f * std::sqrt(ex * ex + ey * ey);
    /* a far or undefined distance (a damaged line) counts as the largest */
    const int idx = d2 <= 1.0f ? (int)(d2 * 65535.0f) : 65535;
    const float K = MP_temp2_table[idx];
    // Close to the line the blend would hardly show, so the costly window scan is skipped at
    // weights of 0.025 and below.
    if (K > 0.025f) {
        // 64 bits, because 65538 white samples would already overflow a 32-bit sum.
        uint64_t sr = 0, sg = 0, sb = 0;
        unsigned n = 0;
        const int last = std::min(v.R, v.H - 1 - y);
        for (int wy = MP_FirstInside(v.R, v.s, y); wy <= last; wy += v.s) {
            const int w = v.hw[wy + MP_MAX_KERNEL_HEIGHT];
            const int e = std::min(w, v.W - 1 - x);
            // y + wy must not be negative here, since the cast to size_t would turn it into a huge
            // offset.
            const uint16_t *row = v.src + (size_t)(y + wy) * v.W * 3;
            for (int wx = MP_FirstInside(w, v.s, x); wx <= e; wx += v.s) {
                const uint16_t *p = row + (size_t)(x + wx) * 3;
                sr += p[0];
                sg += p[1];
                sb += p[2];
                ++n;
            }
        }
        if (n > 0) { /* an empty window (step above a radius of 1) keeps the colour */
            // n counts the samples really taken, so a window cut off by the border still gives a
            // true mean instead of a darkened one.
            const float f = kInv65535 / (float)n;
            const MP_float3 m{(float)sr * f, (float)sg * f, (float)sb * f};
            // Three blends towards the same mean leave (1 - K)^3 of the own colour: K = 0.5 keeps
            // 0.125 of it, K = 1 keeps nothing.
            for (int i = 0; i < 3; ++i) {
                c.x = c.x * (1.0f - K) + m.x * K;
                c.y = c.y * (1.0f - K) + m.y * K;
                c.z = c.z * (1.0f - K) + m.z * K;
            }
        }
    }
    auto curve = [&](float ch) { return MP_temp_table[MP_ParamInt(ch * 65535.0f, 0, 65535)]; };
    const float tr = curve(c.x), tg = curve(c.y), tb = curve(c.z);
    const float ts = tr + tg + tb;
    // Scales the curved channels back to the sum they had before the curve. A zero sum would
    // divide by zero, so it takes the factor 1.
    const float q = ts > 0.0f ? (c.x + c.y + c.z) / ts : 1.0f;
    return MP_float3{q * tr, q * tg, q * tb};
}

// Restoring the sum can lift a channel above 1: with the colour slider at 1, (1, 0.9, 0) curves to
// about (1, 0.62, 0), and q = 1.9 / 1.62 makes red 1.17.
inline float cap1(float v) { return v > 1.0f ? 1.0f : v; }

} // namespace

extern "C" {

// Runs before cf and wf are set and may rely on R and w only.
void MP_TaskPre3_calcPixelTiltShift(TaskFuncParams tp)
{
    const TiltShiftVars &v = *(const TiltShiftVars *)tp.vars;
    MP_FillWindowRows(tp.y_start, tp.y_end, v.R, v.R, v.w);
}

void MP_TaskPre1_calcPixelTiltShift(TaskFuncParams tp)
{
    const TiltShiftVars &v = *(const TiltShiftVars *)tp.vars;
    // Dividing by this makes the last curve entry exactly 1, so full white stays white for every
    // exponent.
    const float norm = powf(logf(2.0f), v.cf);
    // Each index writes only its own two entries, so bands can run side by side. With cf = 1.25
    // the middle entry is about 0.51, close to a straight line.
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float f = (float)i * kInv65535;
        MP_temp_table[i] = powf(logf(1.0f + f), v.cf) / norm;
        MP_temp2_table[i] = powf(f, v.wf);
    }
}

void MP_Task_calcPixelTiltShiftReduced(TaskFuncParams tp)
{
    const TiltShiftVars &V = MP_VarsOf<TiltShiftVars>(tp);
    const TiltShiftVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = v.src + (size_t)y * v.W * 3;
        uint16_t *drow = v.dst + (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x)
            mp_put01(drow + 3 * x, tiltPixel(V, x, y, mp_pixel01(srow + 3 * x)));
    }
}

void MP_Task_calcPixelTiltShift(TaskFuncParams tp)
{
    const TiltShiftVars &V = MP_VarsOf<TiltShiftVars>(tp);
    const TiltShiftVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.layerType, v.layerOpacity, [&](int x, int y, MP_float3 s0) {
        const MP_float3 r = tiltPixel(V, x, y, s0);
        return MP_float3{cap1(r.x), cap1(r.y), cap1(r.z)};
    });
}

int MP_calcPixelTiltShift(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    TiltShiftVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const float g = mp_finite_or(params->p[2][0], 0.5f);
    // Two slopes that meet at g = 0.5, where both give 1.25; g = 0 gives 0 and g = 1 gives 6.25.
    // An exponent of 0 makes all curve entries 1, and the picture turns grey.
    const float cf = 10.0f * (g < 0.5f ? g * 0.25f : g - 0.375f);
    const MP_KernelWindow win = MP_DeriveKernelWindow((float)MP_MAX_KERNEL_HEIGHT, params->p[0][0], params);
    const size_t bytes = (size_t)sizex * (size_t)sizey * 6;
    uint16_t *result = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!result)
        return MP_ERR_MEMORY;

    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_TiltShift, params);
    V.W = sizex;
    V.H = sizey;
    V.R = win.R;
    V.s = win.step;
    V.w = win.f;
    for (int dy = -MP_MAX_KERNEL_HEIGHT; dy <= MP_MAX_KERNEL_HEIGHT; ++dy)
        V.hw[dy + MP_MAX_KERNEL_HEIGHT] =
            (dy >= -win.R && dy <= win.R) ? rowHalfWidth(params, dy, MP_MAX_KERNEL_HEIGHT) : 0;

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunWindowBands(MP_TaskPre3_calcPixelTiltShift, TaskParams, win.R);

    V.cf = cf;
    // The added 0.001 keeps the exponent above 0. With an exponent of 0 the entry for distance 0
    // would be 1, and the line itself would be blurred.
    V.wf = 3.99f * mp_finite_or(params->p[1][0], 0.5f) + 0.001f;
    // Both tables must be complete before the pixel task starts, as tiltPixel reads them for every
    // pixel.
    MP_RunTableBands(MP_TaskPre1_calcPixelTiltShift, TaskParams);

    V.x1 = mp_finite_or(params->p[3][0], 0.0f);
    V.y1 = mp_finite_or(params->p[3][1], 0.0f);
    V.x2 = mp_finite_or(params->p[3][2], 0.0f);
    V.y2 = mp_finite_or(params->p[3][3], 0.0f);
    V.src = src;
    V.dst = result;
    MP_SetLayer(V, params, MP_ROW_LAYER_TiltShift);
    const MP_TaskFunc task =
        MP_UseFullTask(params, MP_ROW_LAYER_TiltShift) ? MP_Task_calcPixelTiltShift : MP_Task_calcPixelTiltShiftReduced;
    MP_RunBlocks(task, TaskParams, sizey, 1);
    std::memcpy(dst, result, bytes);
    return 0;
}

} // extern "C"
