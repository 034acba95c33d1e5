// Splines and interpolating polynomials, one solver for all of them: the
// natural cubic spline through any number of control points (clamped below at
// 0) and the kernel curves through six cleaned knots (coefficients for the
// OpenCL twins, 65,536-entry tables for the CPU kernels, single points for
// widgets), and the Lagrange and parabola polynomials.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_splines.h"

#include <cmath>
#include <cstring>

#include <stdlib.h>

namespace {

// Natural cubic spline coefficients with 1-based indices 1..n, worked out in
// memory local to the call (on the stack for the usual few points). Index n
// holds a = y_n and b = c = d = 0, so the curve holds y_n from the last point
// on.
// The arrays of one solve, index 1..n used.
struct Arrays {
    // The members start as null because ok() in Coefs takes a null a to mean a failed allocation.
    // Whoever sets them must give each array n + 1 floats, since index 0 is skipped.
    float *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    float *h = nullptr, *al = nullptr, *l = nullptr, *mu = nullptr, *z = nullptr;
};

// Gives one solve its nine arrays in a single block that is released with the object. The
// inherited pointers may point into m_local of the same object, so a copy would use another
// object's storage and free the same heap block twice; copying is therefore deleted.
class Coefs : public Arrays {
public:
    explicit Coefs(int n)
    {
        const size_t m = (size_t)n + 1;
        // m counts the unused index 0, so up to 32 points fit the local block and 33 or more take
        // the heap.
        float *base = m <= kLocal ? m_local : (float *)malloc(sizeof(float) * kArrays * m);
        // m_heap stays null for the local block, which makes the free in the destructor a no-op.
        // After a failed malloc it is null too, and the return below leaves a null for ok() to
        // report.
        if (base != m_local)
            m_heap = base;
        if (!base)
            return;
        float *arr[kArrays];
        for (size_t i = 0; i < kArrays; ++i)
            arr[i] = base + i * m;
        a = arr[0], b = arr[1], c = arr[2], d = arr[3];
        h = arr[4], al = arr[5], l = arr[6], mu = arr[7], z = arr[8];
    }
    ~Coefs() { free(m_heap); }
    Coefs(const Coefs &) = delete;
    Coefs &operator=(const Coefs &) = delete;
    bool ok() const { return a != nullptr; }

private:
    static const size_t kArrays = 9;
    static const size_t kLocal = 33;
    float m_local[kArrays * kLocal];
    float *m_heap = nullptr;
};

// `reciprocal` selects the table form, which multiplies by reciprocals and by
// +-0.333333 where the single-value form divides.
void compute(Arrays &k, int n, const float *xs, const float *ys, bool reciprocal)
{
    auto X = [xs](int i) { return xs[i - 1]; }; // point i of 1..n
    for (int i = 1; i <= n; ++i)
        k.a[i] = ys[i - 1];
    for (int i = 1; i <= n - 1; ++i)
        k.h[i] = X(i + 1) - X(i);
    for (int i = 2; i <= n - 1; ++i) {
        // Divided by h[i-1] * h[i], this is three times the change of slope at point i. For x = 0,
        // 1, 2 and y = 0, 1, 0 it is 3 * (0 - 2 + 0) = -6, and so is al[2].
        const float num = 3.0f * (k.a[i + 1] * k.h[i - 1] - (X(i + 1) - X(i - 1)) * k.a[i] + k.h[i] * k.a[i - 1]);
        k.al[i] = reciprocal ? num * (1.0f / (k.h[i - 1] * k.h[i])) : num / (k.h[i - 1] * k.h[i]);
    }
    // These starting values make c[1] come out as 0, the natural end condition of no curvature;
    // c[n] = 0 below does the same for the last point.
    k.l[1] = 1.0f;
    k.mu[1] = 0.0f;
    k.z[1] = 0.0f;
    for (int i = 2; i <= n - 1; ++i) {
        // Forward elimination: in the example above l[2] = 2 * 2 - 0 = 4, mu[2] = 0.25 and z[2] =
        // -1.5. A pivot of exactly 0 is replaced by 0.001 because mu and z are divided by it.
        float li = 2.0f * (X(i + 1) - X(i - 1)) - k.h[i - 1] * k.mu[i - 1];
        if (li == 0.0f)
            li = 0.001f;
        k.l[i] = li;
        if (reciprocal) {
            const float r = 1.0f / li;
            k.mu[i] = k.h[i] * r;
            k.z[i] = (k.al[i] - k.h[i - 1] * k.z[i - 1]) * r;
        } else {
            k.mu[i] = k.h[i] / li;
            k.z[i] = (k.al[i] - k.h[i - 1] * k.z[i - 1]) / li;
        }
    }
    k.z[n] = 0.0f;
    k.c[n] = 0.0f;
    // Runs backwards because b, c and d at j need c[j + 1]. In the example c[2] = -1.5 and c[1] =
    // 0, so b[1] = 1 + 1.5 / 3 = 1.5 and d[1] = -0.5; at t = 1 the first cubic gives 1.5 - 0.5 =
    // 1, the second ordinate.
    for (int j = n - 1; j >= 1; --j) {
        k.c[j] = k.z[j] - k.mu[j] * k.c[j + 1];
        float hj = k.h[j];
        if (hj == 0.0f)
            hj = 0.001f;
        if (reciprocal) {
            const float r = 1.0f / hj;
            k.b[j] = (k.a[j + 1] - k.a[j]) * r + hj * (2.0f * k.c[j] + k.c[j + 1]) * -0.333333f;
            k.d[j] = (k.c[j + 1] - k.c[j]) * r * 0.333333f;
        } else {
            k.b[j] = (k.a[j + 1] - k.a[j]) / hj - hj * (2.0f * k.c[j] + k.c[j + 1]) / 3.0f;
            k.d[j] = (k.c[j + 1] - k.c[j]) / (3.0f * hj);
        }
    }
    k.b[n] = 0.0f;
    k.d[n] = 0.0f;
}

float clean_y(float y)
{
    // Tested before the limits, so infinity becomes 0 like NaN instead of being held at 65535.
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

void knots(float *x, float *y, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2, float y3,
           float y4, float y5, float y6)
{
    x[0] = x1;
    x[1] = x2;
    x[2] = x3;
    x[3] = x4;
    x[4] = x5;
    x[5] = x6;
    y[0] = y1;
    y[1] = y2;
    y[2] = y3;
    y[3] = y4;
    y[4] = y5;
    y[5] = y6;
}

// NaN fails the comparison and becomes 0 too.
inline float clamp0(float v) { return v > 0.0f ? v : 0.0f; }

// i is 1-based while xs is 0-based, so xs[i - 1] is the left knot of segment i. An X left of the
// first knot comes with i = 1 and a negative t, which continues the first cubic to the left.
inline float eval(const Coefs &k, const float *xs, int i, float X)
{
    const float t = X - xs[i - 1];
    return clamp0(((k.d[i] * t + k.c[i]) * t + k.b[i]) * t + k.a[i]);
}

} // namespace

extern "C" {

// Writes count + 1 entries, so the table needs that much room: count 4 over 0..1 gives the
// positions 0, 0.25, 0.5, 0.75 and 1. No points, or a failed allocation, give a table of zeros.
void MP_CubicNPtSplineTable(int count, float *table, int n, const float *x, const float *y, float x0, float x1)
{
    if (count < 0 || !table)
        return;
    if (n < 1) {
        for (int k = 0; k <= count; ++k)
            table[k] = 0.0f;
        return;
    }
    Coefs k(n);
    if (!k.ok()) {
        for (int i = 0; i <= count; ++i)
            table[i] = 0.0f;
        return;
    }
    compute(k, n, x, y, true);
    const float step = (1.0f / (float)count) * (x1 - x0);
    float X = x0;
    int iv = 1;
    for (int e = 0; e <= count; ++e) {
        // iv is kept between entries and moves only forward, which relies on ascending knots and
        // on x1 not lying below x0. x[iv] is point iv + 1 in 1-based terms, so an X exactly on a
        // knot uses the segment that starts there.
        while (iv < n && X >= x[iv])
            ++iv;
        table[e] = eval(k, x, iv, X);
        X += step;
    }
}

float MP_CubicNPtSpline(int n, const float *x, const float *y, float X)
{
    if (n < 1)
        return 0.0f;
    Coefs k(n);
    if (!k.ok())
        return 0.0f;
    compute(k, n, x, y, false);
    int iv = 1;
    // The search from the last knot down finds the highest one not above X. With X left of the
    // knots, or NaN, nothing matches and iv stays 1.
    for (int i = n; i >= 1; --i) {
        if (X >= x[i - 1]) {
            iv = i;
            break;
        }
    }
    return eval(k, x, iv, X);
}

float MP_LagrangeNPtSpline(int n, const float *x, const float *y, float X)
{
    if (n < 1)
        return 0.0f;
    // The casts only drop const for the callee's signature; MP_NptLagrangePolynom reads the points
    // and does not write them.
    return clamp0(MP_NptLagrangePolynom(n, (float *)x, (float *)y, X));
}

void MP_LagrangeNPtSplineTable(int count, float *table, int n, const float *x, const float *y, float x0, float x1)
{
    if (count < 0 || !table)
        return;
    for (int k = 0; k <= count; ++k) {
        // Taken from k instead of summed up, so rounding does not accumulate and the last entry
        // has t = 1 exactly.
        const float t = count > 0 ? (float)k / (float)count : 0.0f;
        table[k] = MP_LagrangeNPtSpline(n, x, y, t * (x1 - x0) + x0);
    }
}

} // extern "C"

// xin[0] and xin[5] are not read: the outer knots are fixed at -0.01 and 1.01, just outside 0..1.
// The solver fills entries 1..6 of s; entry 0 is a zero piece set by hand to the left of them.
void mp_spline_prepare(MP_SplineCoef *s, const float xin[6], const float yin[6])
{
    float xs[6], ys[6];
    float h[7], alpha[7], l[7], mu[7], z[7];

    s->xp[0] = -0.02f;
    s->a[0] = s->b[0] = s->c[0] = s->d[0] = 0.0f;
    xs[0] = -0.01f;
    for (int i = 2; i <= 5; ++i) {
        float v = clean_inner_x(xin[i - 1]);
        // Keeps the knots ascending and apart, so no segment has zero width. Inner knots 0.5 and
        // 0.3 in that order become 0.5 and 0.5 plus the gap.
        const float low = xs[i - 2] + MP_SPLINE_KNOT_GAP;
        if (v < low)
            v = low;
        xs[i - 1] = v;
    }
    xs[5] = 1.01f;
    for (int i = 0; i < 6; ++i) {
        ys[i] = clean_y(yin[i]);
        s->xp[i + 1] = xs[i];
    }
    Arrays k;
    k.a = s->a, k.b = s->b, k.c = s->c, k.d = s->d;
    k.h = h, k.al = alpha, k.l = l, k.mu = mu, k.z = z;
    compute(k, 6, xs, ys, false);
}

namespace {

// The kernel curve through six knots, cleaned and solved.
MP_SplineCoef curveOf(float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2, float y3,
                      float y4, float y5, float y6)
{
    float x[6], y[6];
    knots(x, y, x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    MP_SplineCoef s;
    mp_spline_prepare(&s, x, y);
    return s;
}

// Entries from..to-1 (from at least 0) of a 16-bit-indexed table of the curve.
template <class T, class Store>
void fillTable(int from, int to, T *table, const MP_SplineCoef &s, Store store)
{
    if (from < 0)
        from = 0;
    // The factor is 1 / 65535 to float precision: i = 65535 gives 4294967295 / 4294967296, which
    // rounds to 1. The end index is not checked, so the table must hold at least `to` entries.
    for (int i = from; i < to; ++i)
        table[i] = store(mp_spline_eval(&s, (float)i * (65537.0f / 4294967296.0f)));
}

} // namespace

extern "C" {

void MP_cubicSplineCoefficients(MP_Params *params, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                                float y2, float y3, float y4, float y5, float y6)
{
    if (!params)
        return;
    const MP_SplineCoef s = curveOf(x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    // The sizes are those of the MP_SplineCoef arrays, so the arrays in MP_Params must be at least
    // as long and laid out alike.
    std::memcpy(params->a, s.a, sizeof s.a);
    std::memcpy(params->b, s.b, sizeof s.b);
    std::memcpy(params->c, s.c, sizeof s.c);
    std::memcpy(params->d, s.d, sizeof s.d);
    std::memcpy(params->xp, s.xp, sizeof s.xp);
}

void MP_cubicSplineTable(int from, int to, float *table, float x1, float x2, float x3, float x4, float x5, float x6,
                         float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (table)
        fillTable(from, to, table, curveOf(x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6),
                  [](float v) { return mp_spline_clamp01(v); });
}

void MP_cubicSplineTableUShort(int from, int to, unsigned short *table, float x1, float x2, float x3, float x4,
                               float x5, float x6, float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (table)
        fillTable(from, to, table, curveOf(x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6),
                  [](float v) { return mp_store01(v); });
}

float MP_cubicSpline(int clamp, float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6)
{
    // Six equal ordinates need no solve. The finite test is needed because equal infinities would
    // pass the comparisons; they have to reach clean_y, which turns them into 0.
    if (std::isfinite(y1) && y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    const MP_SplineCoef s = curveOf(x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    const float v = mp_spline_eval(&s, x);
    return clamp ? mp_spline_clamp01(v) : v;
}

float MP_NptLagrangePolynom(int n, float *xs, float *ys, float x)
{
    if (n <= 0 || !xs || !ys)
        return 0.0f;
    float sum = 0.0f;
    // Each term is ys[i] times a product that is 1 at its own knot and 0 at the others. The knots
    // must differ pairwise, as their differences are divisors. Points (0,0), (1,1), (2,4) at x = 3
    // give 0 - 3 + 12 = 9.
    for (int i = 0; i < n; ++i) {
        float term = ys[i];
        for (int j = 0; j < n; ++j)
            if (j != i)
                term = term * (x - xs[j]) / (xs[i] - xs[j]);
        sum += term;
    }
    return sum;
}

// Unlike clamp0, this passes NaN through, since NaN fails both comparisons.
static float clamp01_plain(float v)
{
    if (v < 0.0f)
        return 0.0f;
    if (v > 1.0f)
        return 1.0f;
    return v;
}

float MP_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6)
{
    float xs[6], ys[6];
    knots(xs, ys, x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    return clamp01_plain(MP_NptLagrangePolynom(6, xs, ys, x));
}

float MP_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                        float y3, float y4, float y5, float y6)
{
    float xs[6], ys[6];
    knots(xs, ys, x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    /* P(k) is the parabola through knots k, k+1, k+2 (1-based k = 1..4). */
    auto P = [&](int k) { return MP_NptLagrangePolynom(3, xs + k - 1, ys + k - 1, x); };
    float v = 0.0f;
    // The first and last intervals have one parabola each. The last one includes its right end, so
    // x on the sixth knot still gets a value; an x outside the knots, or NaN, leaves v at 0.
    if (x >= xs[0] && x < xs[1]) {
        v = P(1);
    } else if (x >= xs[4] && x <= xs[5]) {
        v = P(4);
    } else {
        for (int k = 2; k <= 4; ++k) {
            const float xk = xs[k - 1];
            if (x >= xk && x < xs[k]) {
                // t is the plain distance from knot k, not a fraction of the interval. Both
                // parabolas pass through knots k and k + 1, so the blend meets both ordinates
                // whatever weight t gives there.
                const float t = x - xk;
                v = (1.0f - t) * P(k - 1) + t * P(k);
                break;
            }
        }
    }
    return clamp01_plain(v);
}

} // extern "C"
