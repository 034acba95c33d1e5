/*
 * Kernel curves and splines: coefficients for the OpenCL twins, 65,536-entry
 * tables for the CPU kernels, single points for widgets, and a few
 * interpolation helpers without callers.
 */
#include "dispatch/mp_curves.h"

#include <cmath>
#include <cstring>

namespace {

// Limits a knot height to -65535..65535. One NaN or infinity would otherwise spread through the
// linked equations into the other segments.
float clean_y(float y)
{
    if (!std::isfinite(y))
        return 0.0f;
    if (y > 65535.0f)
        return 65535.0f;
    if (y < -65535.0f)
        return -65535.0f;
    return y;
}

float clean_inner_x(float x)
{
    if (!(x >= 0.0f)) /* negative or NaN */
        return 0.0f;
    if (x > 1.0f)
        return 1.0f;
    return x;
}

void knots(float *x, float *y, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
           float y2, float y3, float y4, float y5, float y6)
{
    x[0] = x1; x[1] = x2; x[2] = x3; x[3] = x4; x[4] = x5; x[5] = x6;
    y[0] = y1; y[1] = y2; y[2] = y3; y[3] = y4; y[4] = y5; y[5] = y6;
}

} // namespace

// Computes a natural cubic spline through six knots. Indices are 1-based as in the usual
// equations: segment j starts at xp[j] and has the value a + b*t + c*t^2 + d*t^3 with t = x -
// xp[j]. Entry 0 is a zero segment left of the first knot.
void mp_spline_prepare(MP_SplineCoef *s, const float xin[6], const float yin[6])
{
    float *a = s->a, *b = s->b, *c = s->c, *d = s->d, *xp = s->xp;
    float h[7], alpha[7], l[7], mu[7], z[7];

    // The outer knots are fixed at -0.01 and 1.01, so xin[0] and xin[5] have no influence and the
    // range 0..1 lies strictly between them.
    xp[0] = -0.02f;
    a[0] = b[0] = c[0] = d[0] = 0.0f;
    xp[1] = -0.01f;
    for (int i = 2; i <= 5; ++i) {
        float v = clean_inner_x(xin[i - 1]);
        // Each inner knot is pushed at least one gap to the right of its predecessor. Two knots
        // both given at 0.5 would otherwise make h zero, and alpha divides by h.
        const float low = xp[i - 1] + MP_SPLINE_KNOT_GAP;
        if (v < low)
            v = low;
        xp[i] = v;
    }
    xp[6] = 1.01f;
    for (int i = 1; i <= 6; ++i)
        a[i] = clean_y(yin[i - 1]);

    for (int i = 1; i <= 5; ++i)
        h[i] = xp[i + 1] - xp[i];
    // Three times the change of slope at knot i, (a[i+1] - a[i]) / h[i] minus (a[i] - a[i-1]) /
    // h[i-1], written over one denominator.
    for (int i = 2; i <= 5; ++i)
        alpha[i] = 3.0f * (a[i + 1] * h[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * h[i]) /
                   (h[i] * h[i - 1]);

    // Start of the elimination for the tridiagonal system. These values force c[1] to 0, which
    // together with c[6] = 0 leaves the curve without curvature at both ends.
    l[1] = 1.0f;
    mu[1] = 0.0f;
    z[1] = 0.0f;
    for (int i = 2; i <= 5; ++i) {
        l[i] = 2.0f * (xp[i + 1] - xp[i - 1]) - h[i - 1] * mu[i - 1];
        if (l[i] == 0.0f)
            l[i] = 0.001f;
        mu[i] = h[i] / l[i];
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
    }

    c[6] = 0.0f;
    b[6] = 0.0f;
    d[6] = 0.0f;
    // Runs backwards because c[j] depends on c[j + 1]. b and d then follow from the two
    // neighbouring c values.
    for (int j = 5; j >= 1; --j) {
        c[j] = z[j] - mu[j] * c[j + 1];
        if (h[j] == 0.0f)
            h[j] = 0.001f;
        b[j] = (a[j + 1] - a[j]) / h[j] - h[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
        d[j] = (c[j + 1] - c[j]) / (3.0f * h[j]);
    }
}

extern "C" {

void MP_cubicSplineCoefficients(MP_Params *params, float x1, float x2, float x3, float x4, float x5,
                                float x6, float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!params)
        return;
    float x[6], y[6];
    knots(x, y, x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    MP_SplineCoef s;
    mp_spline_prepare(&s, x, y);
    std::memcpy(params->a, s.a, sizeof s.a);
    std::memcpy(params->b, s.b, sizeof s.b);
    std::memcpy(params->c, s.c, sizeof s.c);
    std::memcpy(params->d, s.d, sizeof s.d);
    std::memcpy(params->xp, s.xp, sizeof s.xp);
}

void MP_cubicSplineTable(int from, int to, float *table, float x1, float x2, float x3, float x4,
                         float x5, float x6, float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!table)
        return;
    float x[6], y[6];
    knots(x, y, x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    MP_SplineCoef s;
    mp_spline_prepare(&s, x, y);
    if (from < 0)
        from = 0;
    // The factor is 1/65535 written with a power of two as divisor, so index 65535 lands on x = 1.
    // Only from is limited, so the caller must keep to within the table's length.
    for (int i = from; i < to; ++i)
        table[i] = mp_spline_clamp01(mp_spline_eval(&s, (float)i * (65537.0f / 4294967296.0f)));
}

void MP_cubicSplineTableUShort(int from, int to, unsigned short *table, float x1, float x2, float x3,
                               float x4, float x5, float x6, float y1, float y2, float y3, float y4,
                               float y5, float y6)
{
    if (!table)
        return;
    float x[6], y[6];
    knots(x, y, x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    MP_SplineCoef s;
    mp_spline_prepare(&s, x, y);
    if (from < 0)
        from = 0;
    for (int i = from; i < to; ++i) {
        const float v = mp_spline_eval(&s, (float)i * (65537.0f / 4294967296.0f));
        // Tested before the conversion, since casting an out-of-range float to int is undefined.
        // The negated test below also sends NaN to 0. The cast truncates: 0.5 becomes 32767.
        if (v > 1.0f)
            table[i] = 65535;
        else if (!(v >= 0.0f))
            table[i] = 0;
        else
            table[i] = (unsigned short)(int)(v * 65535.0f);
    }
}

float MP_cubicSpline(int clamp, float x, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6)
{
    // A flat curve needs no spline. The finite test matters because six equal infinities would
    // pass the comparisons, whereas the spline path turns them into 0.
    if (std::isfinite(y1) && y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    float xs[6], ys[6];
    knots(xs, ys, x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    MP_SplineCoef s;
    mp_spline_prepare(&s, xs, ys);
    const float v = mp_spline_eval(&s, x);
    return clamp ? mp_spline_clamp01(v) : v;
}

// Each term equals ys[i] at its own node and zero at the others, so the sum passes through all
// points. The nodes (0,0), (1,1), (2,4) at x = 3 give 0 - 3 + 12 = 9. The xs must differ from one
// another, as their differences are divisors.
float MP_NptLagrangePolynom(int n, float *xs, float *ys, float x)
{
    if (n <= 0 || !xs || !ys)
        return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        float term = ys[i];
        for (int j = 0; j < n; ++j)
            if (j != i)
                term = term * (x - xs[j]) / (xs[i] - xs[j]);
        sum += term;
    }
    return sum;
}

static float clamp01_plain(float v)
{
    if (v < 0.0f)
        return 0.0f;
    if (v > 1.0f)
        return 1.0f;
    return v;
}

float MP_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                         float y2, float y3, float y4, float y5, float y6)
{
    float xs[6], ys[6];
    knots(xs, ys, x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    return clamp01_plain(MP_NptLagrangePolynom(6, xs, ys, x));
}

float MP_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                        float y2, float y3, float y4, float y5, float y6)
{
    float xs[6], ys[6];
    knots(xs, ys, x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    /* P(k) is the parabola through knots k, k+1, k+2 (1-based k = 1..4). */
    auto P = [&](int k) { return MP_NptLagrangePolynom(3, xs + k - 1, ys + k - 1, x); };
    // Stays 0 for an x outside the knots and for NaN, since none of the range tests below then
    // holds.
    float v = 0.0f;
    // The first and last segments have a neighbour on one side only, so a single parabola is used.
    // The last one includes its right end, so x equal to the sixth knot still counts.
    if (x >= xs[0] && x < xs[1]) {
        v = P(1);
    } else if (x >= xs[4] && x <= xs[5]) {
        v = P(4);
    } else {
        // Between knots k and k + 1 the parabolas P(k - 1) and P(k) both pass through those two
        // knots. Their weights add up to 1, so the mix meets the knots too.
        for (int k = 2; k <= 4; ++k) {
            const float xk = xs[k - 1];
            if (x >= xk && x < xs[k]) {
                const float t = x - xk;
                v = (1.0f - t) * P(k - 1) + t * P(k);
                break;
            }
        }
    }
    return clamp01_plain(v);
}

} // extern "C"
