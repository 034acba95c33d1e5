#pragma once
/*
 * Helpers shared by the bilateral smoothing and the chroma / banding /
 * flatten / colour-cloud / recovery kernels: the table passes (luminance
 * plane, window weights) and the superquadric window walk. The stores, the
 * masking curve and the layer blend come from core/ and dispatch/.
 */
#include "MP_calc.h"
#include "core/mp_settings.h"
#include "denoise/mp_denoise.h"
#include "core/mp_pixel.h"
#include "core/mp_splines.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_layer.h"

#include <cstddef>
#include <cstdint>

namespace mp_smooth {

/* The 16-bit luminance (weights x 16384, integer) of `source` into the
 * plane, for the task's rows. */
inline void lumRows(const TaskFuncParams &tp)
{
    const MP_SmoothVars &v = *(const MP_SmoothVars *)tp.vars;
    mp_lum_plane_rows(tp, v.sizex, v.source, v.lumplane);
}

/* Window weights exp(-(dx^2 + dy^2) norm) through the exp table, for the
 * task's window rows (both ends included) and every filled column; V is the
 * task block (members windowcols and windownorm). */
template <class V>
inline void windowRowsOf(const TaskFuncParams &tp)
{
    const V &v = *(const V *)tp.vars;
    const int cols = v.windowcols;
    for (int dy = tp.y_start; dy <= tp.y_end; ++dy) {
        float *row = MP_SpatialRow(dy);
        for (int dx = -cols; dx <= cols; ++dx) {
            const float e = (float)(dx * dx + dy * dy) * v.windownorm;
            row[dx] = MP_exp_table[e < 65535.0f ? (int)e : 65535];
        }
    }
}

inline void windowRows(const TaskFuncParams &tp) { windowRowsOf<MP_SmoothVars>(tp); }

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
        const float *le = MP_SpatialRow(dy);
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
