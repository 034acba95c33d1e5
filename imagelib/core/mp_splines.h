#pragma once
/*
 * Kernel curves: the natural cubic spline through six knots whose outer x
 * values are pinned at -0.01 and 1.01.
 *
 * The knots come from parameter rows, i.e. from preset and project files, so
 * they are cleaned before use (mp_spline_prepare): a non-finite y becomes 0,
 * y is limited to +-65535, an inner x is limited to 0..1 (non-finite counts as
 * 0) and every inner x is kept at least MP_SPLINE_KNOT_GAP above the previous
 * one. Equal inner knots would otherwise divide by zero and make the whole
 * curve non-finite.
 *
 * Kernels that evaluate a curve per pixel include this header and use the
 * inline helpers; the plain C entry points live in MP_calc.h.
 */
#include "MP_calc.h"
#include "core/mp_core.h"

#include <cmath>

#define MP_SPLINE_KNOT_GAP 1.0e-4f

/* The curve of a parameter row's six knots (x at the even, y at the odd
 * entries of k) into table entries from .. to - 1. */
static inline void mp_knot_table(int from, int to, float *table, const float *k)
{
    MP_cubicSplineTable(from, to, table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
}

#ifdef __cplusplus
/* The masking curve of parameter row `row` into MP_temp2_table, for the
 * task's entries limited to 0..65536. */
inline void mp_curve_rows(const TaskFuncParams &tp, int row)
{
    if (row < 0 || row >= MP_MAX_PARAMETER)
        return;
    const int from = tp.y_start < 0 ? 0 : tp.y_start;
    const int to = tp.y_end > 65536 ? 65536 : tp.y_end;
    if (to > from)
        mp_knot_table(from, to, MP_temp2_table, tp.params->p[row]);
}
#endif

struct MP_SplineCoef {
    float a[7], b[7], c[7], d[7], xp[7];
};

/* Builds the coefficients (index 1..6 used, as in MP_Params) from six knots. */
void mp_spline_prepare(MP_SplineCoef *s, const float x[6], const float y[6]);

/* The spline value at x without clamping. Never loops, whatever x holds. */
static inline float mp_spline_eval(const MP_SplineCoef *s, float x)
{
    int idx = 1;
    for (int i = 6; i >= 2; --i) {
        if (s->xp[i] <= x) {
            idx = i;
            break;
        }
    }
    const float t = x - s->xp[idx];
    return ((s->d[idx] * t + s->c[idx]) * t + s->b[idx]) * t + s->a[idx];
}

/* Clamped to 0..1; a non-finite value (only from a non-finite x) gives 0. */
static inline float mp_spline_clamp01(float v)
{
    if (v > 1.0f)
        return 1.0f;
    if (!(v >= 0.0f))
        return 0.0f;
    return v;
}
