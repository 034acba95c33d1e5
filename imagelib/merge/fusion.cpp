// The exposure-fusion job's shared functions: the integer weighted fusion of
// a row range into the 16-bit result, the sigmoid of the dynamics setting
// and its picture for the operator dock, the per-pixel metric of the
// floating-point fusion, and the weight-map normalisation entry (which has
// nothing to do).
#include "merge/mp_merge.h"
#include "core/mp_simd.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kSlots = (int)(sizeof(((MP_HDR_DATA *)nullptr)->picture) / sizeof(((MP_HDR_DATA *)nullptr)->picture[0]));

bool complete(const MP_HDR_DATA *job, int s) { return job->picture[s] && job->weightmap[s] && job->manualweightmap[s]; }

/* Effective integer weight: weight + 2 x manual contribution, at least 32. */
inline int32_t effectiveWeight(uint16_t weight, int16_t manual)
{
    const int32_t w = (int32_t)weight + 2 * (int32_t)MP_mwtemp_table[(int)manual + 32768];
    return w <= 31 ? 32 : w;
}

inline uint16_t clamp16(int32_t v) { return (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

/* One row's scratch: the weight sums, the slots' weights (W each, slot k at
 * weights + k * W), each value's share and the weighted sums (3 W each). */
struct SRowWork {
    int32_t *sum, *weights, *share, *acc;
};

/* The fusion of row y. Whole numbers only, so the plain and the AVX2 build
 * give the same values. */
MP_ALWAYS_INLINE void fuseRow(const MP_HDR_DATA *job, const int *slots, int n, int y, const SRowWork &rw)
{
    const int W = job->width;
    const size_t row = (size_t)y * W;
    int32_t *__restrict sum = rw.sum;
    for (int x = 0; x < W; ++x)
        sum[x] = 0;
    for (int k = 0; k < n; ++k) {
        const int s = slots[k];
        int32_t *__restrict ws = rw.weights + (size_t)k * W;
        const uint16_t *weight = job->weightmap[s] + row;
        const int16_t *manual = job->manualweightmap[s] + row;
        for (int x = 0; x < W; ++x) {
            ws[x] = effectiveWeight(weight[x], manual[x]);
            sum[x] += ws[x];
        }
    }
    // Every weight is at least 32, so a sum is never 0 here. The quotient
    // through doubles is the integer one: it is rounded correctly, and a
    // quotient that is not whole lies at least 1 / sum below the next
    // integer, far more than that rounding, so the truncation lands on the
    // same value. The vector lanes divide doubles several times faster than
    // the integer divider.
    for (int x = 0; x < W; ++x)
        sum[x] = (int32_t)(1073741824.0 / (double)sum[x]);
    int32_t *__restrict share = rw.share;
    int32_t *__restrict acc = rw.acc;
    for (int k = 0; k < n; ++k) {
        const int32_t *__restrict ws = rw.weights + (size_t)k * W;
        // The slot's share in 13 fraction bits (8192 = all), once per
        // channel.
        for (int x = 0; x < W; ++x) {
            const int32_t e = ((sum[x] >> 1) * (ws[x] >> 1)) >> 15;
            share[3 * x] = e;
            share[3 * x + 1] = e;
            share[3 * x + 2] = e;
        }
        const uint16_t *pic = job->picture[slots[k]] + row * 3;
        if (k == 0)
            for (int i = 0; i < 3 * W; ++i)
                acc[i] = share[i] * (int32_t)pic[i];
        else
            for (int i = 0; i < 3 * W; ++i)
                acc[i] += share[i] * (int32_t)pic[i];
    }
    uint16_t *out = job->result + row * 3;
    for (int i = 0; i < 3 * W; ++i)
        out[i] = clamp16(acc[i] >> 13);
}

void fuseRowPlain(const MP_HDR_DATA *job, const int *slots, int n, int y, const SRowWork &rw)
{
    fuseRow(job, slots, n, y, rw);
}

#if MP_HAVE_AVX2_BUILD
MP_TARGET_AVX2 void fuseRowAvx2(const MP_HDR_DATA *job, const int *slots, int n, int y, const SRowWork &rw)
{
    fuseRow(job, slots, n, y, rw);
}
#endif

} // namespace

extern "C" {

void MP_UI_calcHDRfusion(MP_HDR_DATA *job, int firstRow, int endRow)
{
    if (!job || !job->result || job->width <= 0 || job->height <= 0)
        return;
    int slots[kSlots];
    int n = 0;
    for (int s = 0; s < kSlots; ++s)
        if (complete(job, s))
            slots[n++] = s;
    // Without a complete slot every weight sum is 0: nothing to divide by,
    // and nothing to blend. The result rows stay as they were.
    if (n == 0)
        return;
    const int W = job->width;
    const int y0 = firstRow < 0 ? 0 : firstRow;
    const int y1 = endRow > job->height ? job->height : endRow;
    // Per row: the sum of the weights (then its reciprocal), each slot's
    // weights, each value's share, and the weighted sums.
    const size_t values = (size_t)W * 3;
    int32_t *work = static_cast<int32_t *>(std::malloc(((size_t)(n + 1) * W + 2 * values) * sizeof(int32_t)));
    if (!work)
        return;
    SRowWork rw{work, work + W, work + (size_t)(n + 1) * W, work + (size_t)(n + 1) * W + values};
#if MP_HAVE_AVX2_BUILD
    const bool avx2 = mp_use_avx2();
#endif
    for (int y = y0; y < y1; ++y) {
#if MP_HAVE_AVX2_BUILD
        if (avx2) {
            fuseRowAvx2(job, slots, n, y, rw);
            continue;
        }
#endif
        fuseRowPlain(job, slots, n, y, rw);
    }
    std::free(work);
}

void MP_UI_normalizeWeightmaps(MP_HDR_DATA *job, int firstRow, int endRow, int flag)
{
    // The weights are normalised per pixel in the fusion itself.
    (void)job;
    (void)firstRow;
    (void)endRow;
    (void)flag;
}

void MP_calcHDRSigmoidCoefficients(float *steepness, float *offset, float *low, float *high, float dynamics)
{
    // The dynamics value comes from a slider or a stored setting: kept in
    // 0..1 (not-a-number as 0), so the curve's ends never meet.
    const float d = mp_clampf(dynamics, 0.0f, 1.0f);
    const float s = fabsf(d - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float a = d * -1.722f + 1.732f;
    if (steepness)
        *steepness = s;
    if (offset)
        *offset = a;
    if (low)
        *low = 1.0f / (a * expf(5.0f * s) + 1.0f);
    if (high)
        *high = 1.0f / (a * expf(-5.0f * s) + 1.0f);
}

int MP_UI_argb_paintHDRsigmoidCurve(uint32_t *argb, int width, int height, int pitch, float dynamics)
{
    if (!argb)
        return MP_ERR_BUFFER;
    if (width <= 0 || height <= 0)
        return MP_OK;
    const size_t P = (size_t)(pitch > 0 ? pitch : width);
    const uint32_t bg = 0xFF000000u | (uint32_t)MP_UI_GetBackgroundColor();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            argb[(size_t)y * P + x] = bg;
    for (int i = 0; i <= 4; ++i) {
        const int gy = (int)((float)(height - 1) - (float)i * (float)(height - 1) * 0.25f);
        if (gy >= 0 && gy < height)
            for (int x = 0; x < width; x += 2)
                argb[(size_t)gy * P + x] = 0xFF808080u;
        const int gx = (int)((float)i * (float)(width - 1) * 0.25f);
        if (gx >= 0 && gx < width)
            for (int y = 0; y < height; y += 2)
                argb[(size_t)y * P + gx] = 0xFF808080u;
    }
    float s, a, lo, hi;
    MP_calcHDRSigmoidCoefficients(&s, &a, &lo, &hi, dynamics);
    for (int j = 0; j < width; ++j) {
        const float t = width > 1 ? (float)j / (float)(width - 1) : 0.0f;
        const float f = 1.0f / (a * expf(-s * (10.0f * t - 5.0f)) + 1.0f);
        const float v = (f - lo) / (hi - lo) * (float)height;
        const int g = (int)((float)j / (float)width * 255.0f);
        const uint32_t c = 0xFF000000u + (uint32_t)g * 0x010101u;
        int top = height - MP_ParamInt(v, 0, height);
        for (int y = top < 0 ? 0 : top; y < height; ++y)
            argb[(size_t)y * P + j] = c;
    }
    return MP_OK;
}

float MP_calcHDRfusionMetricValue(int metric, float red, float green, float blue)
{
    const float m = (red + green + blue) * 0.33333f;
    const float h = sqrtf(m * 0.99f + 0.01f);
    const float k = 1.0f - red * green * blue;
    switch (metric) {
    case 0: return (red + green + blue) * -0.33333f + 1.0f;
    case 1: return k * k;
    case 2: return 1.0f - fminf(red, fminf(green, blue));
    case 3: return (1.0f - h) * (1.0f - m);
    case 4: return (1.0f - m) * 0.1f + h * 0.9f * k;
    case 5: return (1.0f - m) * 0.1f + m * 0.9f * k;
    case 6: return (1.0f - m) * (1.0f - m) * h * k;
    default: return 0.0f;
    }
}

} // extern "C"
