// Curves through any number of control points: the natural cubic spline and
// the Lagrange polynomial, evaluated at one abscissa or tabulated. Results
// are clamped below at 0.
#include "MP_calc.h"

#include <stdlib.h>

namespace {

// Natural cubic spline coefficients with 1-based indices 1..n, worked out in
// memory local to the call (on the stack for the usual few points). Index n
// holds a = y_n and b = c = d = 0, so the curve holds y_n from the last point
// on.
class Coefs
{
public:
    explicit Coefs(int n)
    {
        const size_t m = (size_t)n + 1;
        float *base = m <= kLocal ? m_local : (float *)malloc(sizeof(float) * kArrays * m);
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

    float *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    float *h = nullptr, *al = nullptr, *l = nullptr, *mu = nullptr, *z = nullptr;

private:
    static const size_t kArrays = 9;
    static const size_t kLocal = 33;
    float m_local[kArrays * kLocal];
    float *m_heap = nullptr;
};

// `reciprocal` selects the table form, which multiplies by reciprocals and by
// +-0.333333 where the single-value form divides.
void compute(Coefs &k, int n, const float *xs, const float *ys, bool reciprocal)
{
    auto X = [xs](int i) { return xs[i - 1]; }; // point i of 1..n
    for (int i = 1; i <= n; ++i)
        k.a[i] = ys[i - 1];
    for (int i = 1; i <= n - 1; ++i)
        k.h[i] = X(i + 1) - X(i);
    for (int i = 2; i <= n - 1; ++i) {
        const float num =
            3.0f * (k.a[i + 1] * k.h[i - 1] - (X(i + 1) - X(i - 1)) * k.a[i] + k.h[i] * k.a[i - 1]);
        k.al[i] = reciprocal ? num * (1.0f / (k.h[i - 1] * k.h[i])) : num / (k.h[i - 1] * k.h[i]);
    }
    k.l[1] = 1.0f;
    k.mu[1] = 0.0f;
    k.z[1] = 0.0f;
    for (int i = 2; i <= n - 1; ++i) {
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

inline float clamp0(float v) { return v > 0.0f ? v : 0.0f; }

inline float eval(const Coefs &k, const float *xs, int i, float X)
{
    const float t = X - xs[i - 1];
    return clamp0(((k.d[i] * t + k.c[i]) * t + k.b[i]) * t + k.a[i]);
}

} // namespace

extern "C" {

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
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        float p = y[i];
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            p *= X - x[j];
            p /= x[i] - x[j];
        }
        sum += p;
    }
    return clamp0(sum);
}

void MP_LagrangeNPtSplineTable(int count, float *table, int n, const float *x, const float *y, float x0, float x1)
{
    if (count < 0 || !table)
        return;
    for (int k = 0; k <= count; ++k) {
        const float t = count > 0 ? (float)k / (float)count : 0.0f;
        table[k] = MP_LagrangeNPtSpline(n, x, y, t * (x1 - x0) + x0);
    }
}

} // extern "C"
