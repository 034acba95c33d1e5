#pragma once
/*
 * Helpers shared by the bilateral smoothing and the chroma / banding /
 * flatten / colour-cloud / recovery kernels: the stores of a result, the
 * final layer and geometry blend, the table passes (masking curve,
 * luminance plane, window weights) and the superquadric window walk.
 */
#include "MP_calc.h"
#include "core/mp_settings.h"
#include "denoise/mp_denoise.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"

#include <cstddef>
#include <cstdint>

namespace mp_smooth {

constexpr float kNorm16 = 1.5259022e-05f;

/* A 0..1 value stored as 16 bits, truncated; out of range (and NaN) clamp. */
inline uint16_t store01(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65535.0f);
}

/* A 16-bit value truncated, limited to 0..65535. */
inline uint16_t store16(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : (uint16_t)(int)v;
}

inline MP_float3 finishFull(int layertype, float layeropa, MP_float3 c0, MP_float3 f, float o)
{
    const MP_float3 l = mp_layer_method_opacity(layertype, c0, f, layeropa);
    return o < 1.0f ? mp_geometry_blend(c0, l, o) : l;
}

/* The masking curve of parameter row `row` into MP_temp2_table, for the
 * entries of the task's range. */
inline void curveTable(const TaskFuncParams &tp, int row)
{
    if (row < 0 || row >= MP_MAX_PARAMETER)
        return;
    const float *k = tp.params->p[row];
    const int from = tp.y_start < 0 ? 0 : tp.y_start;
    const int to = tp.y_end > 65536 ? 65536 : tp.y_end;
    if (to > from)
        MP_cubicSplineTable(from, to, MP_temp2_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7],
                            k[9], k[11]);
}

/* The 16-bit luminance (weights x 16384, integer) of `source` into the
 * plane, for the task's rows. */
inline void lumRows(const TaskFuncParams &tp)
{
    const MP_SmoothVars &v = *(const MP_SmoothVars *)tp.vars;
    const int LR = (int)(tp.params->lumr * 16384.0f), LG = (int)(tp.params->lumg * 16384.0f),
              LB = (int)(tp.params->lumb * 16384.0f);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t i = (size_t)y * v.sizex + x;
            const uint16_t *c = v.source + i * 3;
            const int L = (LR * c[0] + LG * c[1] + LB * c[2]) >> 14;
            v.lumplane[i] = (uint16_t)(L < 0 ? 0 : (L > 65535 ? 65535 : L));
        }
}

/* Window weights exp(-(dx^2 + dy^2) norm) through the exp table, for the
 * task's window rows (both ends included) and every filled column. */
inline void windowRows(const TaskFuncParams &tp)
{
    const MP_SmoothVars &v = *(const MP_SmoothVars *)tp.vars;
    const int cols = v.windowcols;
    for (int dy = tp.y_start; dy <= tp.y_end; ++dy) {
        float *row = localexp + (size_t)(dy + 500) * MP_LOCALEXP_SIZE + 500;
        for (int dx = -cols; dx <= cols; ++dx) {
            const float e = (float)(dx * dx + dy * dy) * v.windownorm;
            row[dx] = MP_exp_table[e < 65535.0f ? (int)e : 65535];
        }
    }
}

/* Columns of localexp a walk of radius R reads: the row half widths of lx
 * can exceed R a little; never past the table. */
inline int windowColumns(const MP_Params *params, int R)
{
    const int lxMax = params->lx_max;
    const int c = lxMax > R ? lxMax : R;
    return c < 0 ? 0 : (c > 500 ? 500 : c);
}

/* Calls f(n, weight) for every sample of the window of (x, y): rows dy of
 * -h..h and columns of -lx[dy]..lx[dy], both in loop steps. Outside panorama
 * mode the first row and column are stepped onto the picture on the step
 * grid and the last cut at its edge; in panorama mode the first row is
 * max(-h, -y) and the columns wrap around the width. */
template <class F>
inline void walkWindow(const MP_SmoothVars &v, const MP_Params *params, int x, int y, bool pano, F &&f)
{
    const int h = v.kernelsize, s = v.loopstep > 0 ? v.loopstep : 1, W = v.sizex, H = v.sizey;
    int dy0 = -h;
    if (y + dy0 < 0)
        dy0 = pano ? -y : dy0 + (-(y + dy0) + s - 1) / s * s;
    const int dy1 = h < H - 1 - y ? h : H - 1 - y;
    for (int dy = dy0; dy <= dy1; dy += s) {
        int w = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
        w = w < 0 ? 0 : (w > v.windowcols ? v.windowcols : w);
        const float *le = localexp + (size_t)(dy + 500) * MP_LOCALEXP_SIZE + 500;
        const size_t row = (size_t)(y + dy) * W;
        if (pano) {
            for (int dx = -w; dx <= w; dx += s) {
                int xx = (x + dx) % W;
                if (xx < 0)
                    xx += W;
                f(row + xx, le[dx]);
            }
        } else {
            int dx0 = -w;
            if (x + dx0 < 0)
                dx0 += (-(x + dx0) + s - 1) / s * s;
            const int dx1 = w < W - 1 - x ? w : W - 1 - x;
            for (int dx = dx0; dx <= dx1; dx += s)
                f(row + x + dx, le[dx]);
        }
    }
}

} // namespace mp_smooth
