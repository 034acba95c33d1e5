// Floating-point fusion of an exposure job into a 32-bit FreeImage bitmap
// (the 32-bit save and the batch's 32-bit merge), stretched to the range of
// the picture's brightness with the library's HDR gamma; and the two variants
// of it without callers: into the 16-bit result, and in double precision.
#include "merge/mp_merge.h"

#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// sizeof does not evaluate its operand, so the null pointer is never followed and the count tracks
// the struct's picture array.
constexpr int kSlots = (int)(sizeof(((MP_HDR_DATA *)nullptr)->picture) / sizeof(((MP_HDR_DATA *)nullptr)->picture[0]));

// A slot counts only with its picture and both weight maps present, because the row loops read all
// three without further checks.
bool complete(const MP_HDR_DATA *job, int s) { return job->picture[s] && job->weightmap[s] && job->manualweightmap[s]; }

// Packs the indices of the usable slots to the front: with only slots 0 and 2 complete, the array
// starts 0, 2 and the result is 2. The caller's array needs room for kSlots entries. In the loops
// k is the packed position and slots[k] the job's own index.
int completeSlots(const MP_HDR_DATA *job, int *slots)
{
    int n = 0;
    for (int s = 0; s < kSlots; ++s)
        if (complete(job, s))
            slots[n++] = s;
    return n;
}

// The signed map value is shifted to a table index: -32768 reads entry 0 and 32767 reads entry
// 65535.
inline float manualTable(int16_t manual) { return (float)MP_mwtemp_table[(int)manual + 32768]; }

// The bitmap the caller gave must be what the job describes: FIT_RGBF of the
// job's size. Anything else would be written past its rows.
bool bitmapFits(const MP_HDR_DATA *job, FIBITMAP *bitmap)
{
    // The null test comes first, so FreeImage is not asked about a missing bitmap. The sizes must
    // be equal, since the loops take the row length and the row flip from the job.
    return bitmap && FreeImage_GetImageType(bitmap) == FIT_RGBF && (int)FreeImage_GetWidth(bitmap) == job->width &&
           (int)FreeImage_GetHeight(bitmap) == job->height && job->width > 0 && job->height > 0;
}

float *bitmapRow(FIBITMAP *bitmap, int height, int y)
{
    // FreeImage keeps its rows bottom-up.
    return reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, height - 1 - y));
}

// A picture whose brightness has no range (flat, all black, or nothing
// weighted) is not stretched: its values keep their place, only the gamma is
// applied, so no division by zero turns it into infinities.
void stretchOf(float minimum, float maximum, float *offset, float *scale)
{
    // If no row was fused, minimum is still above maximum; the negative range then also takes the
    // unstretched branch.
    const float range = maximum - minimum;
    if (std::isfinite(range) && range > 1e-12f) {
        *offset = minimum;
        *scale = 1.0f / range;
    } else {
        *offset = 0.0f;
        *scale = 1.0f;
    }
}

} // namespace

extern "C" {

// Works in two passes: the first writes the linear blend into the bitmap and finds the smallest
// and largest pixel mean, the second stretches those values in place and applies the gamma. The
// range comes from the given rows alone, so bands of one picture fused in separate calls would
// each get their own stretch. Without a complete slot the blend is zero everywhere, and the call
// still succeeds.
int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDR_DATA *job, int firstRow, int endRow, int category)
{
    if (!job || !job->fibitmap)
        return MP_ERR_BUFFER;
    FIBITMAP *bitmap = static_cast<FIBITMAP *>(job->fibitmap);
    if (!bitmapFits(job, bitmap))
        return MP_ERR_BUFFER;
    MP_LibGuard lock;
    const int W = job->width, H = job->height;
    const int y0 = firstRow < 0 ? 0 : firstRow;
    const int y1 = endRow > H ? H : endRow;
    int slots[kSlots > 0 ? kSlots : 1];
    const int n = completeSlots(job, slots);
    // Both work rows are had before anything is written: a failure leaves the
    // bitmap as the caller gave it and says so.
    float *weights = static_cast<float *>(std::malloc((size_t)(n + 1) * (size_t)W * sizeof(float)));
    float *acc = static_cast<float *>(std::malloc((size_t)W * 3 * sizeof(float)));
    if (!weights || !acc) {
        std::free(weights);
        std::free(acc);
        return MP_ERR_MEMORY;
    }
    const float gamma = MP_UI_GetHDRGammaValue();
    const float inv65535 = 1.0f / 65535.0f;
    // Blended values stay around 0..1, so the first pixel mean replaces this minimum.
    float minimum = 100000.0f, maximum = 0.0f;
    for (int y = y0; y < y1; ++y) {
        if ((y & 127) == 0)
            C_AddMessage(category, 0.4f * (float)y / (float)H);
        const size_t row = (size_t)y * W;
        // The first row of the scratch block holds the weight sums; the weights of packed slot k
        // start at (k + 1) * W, hence n + 1 rows.
        float *sum = weights;
        for (int x = 0; x < W; ++x)
            sum[x] = 0.0f;
        for (int k = 0; k < n; ++k) {
            const int s = slots[k];
            float *ws = weights + (size_t)(k + 1) * W;
            for (int x = 0; x < W; ++x) {
                float w = ((float)job->weightmap[s][row + x] + 2.0f * manualTable(job->manualweightmap[s][row + x])) *
                          inv65535;
                // There is no floor of 32 as in the integer weights, so all weights of a pixel can
                // be 0.
                if (w < 0.0f)
                    w = 0.0f;
                ws[x] = w;
                sum[x] += w;
            }
        }
        // A pixel without any weight gets the factor 0 and a zero blend; dividing by its sum would
        // put not-a-number values into the bitmap.
        for (int x = 0; x < W; ++x)
            sum[x] = sum[x] > 0.0f ? 1.0f / sum[x] : 0.0f;
        for (int i = 0; i < 3 * W; ++i)
            acc[i] = 0.0f;
        for (int k = 0; k < n; ++k) {
            const int s = slots[k];
            const float *ws = weights + (size_t)(k + 1) * W;
            const uint16_t *pic = job->picture[s] + row * 3;
            for (int x = 0; x < W; ++x) {
                const float f = ws[x] * sum[x];
                acc[3 * x] += (float)pic[3 * x] * inv65535 * f;
                acc[3 * x + 1] += (float)pic[3 * x + 1] * inv65535 * f;
                acc[3 * x + 2] += (float)pic[3 * x + 2] * inv65535 * f;
            }
        }
        float *out = bitmapRow(bitmap, H, y);
        for (int x = 0; x < W; ++x) {
            out[3 * x] = acc[3 * x];
            out[3 * x + 1] = acc[3 * x + 1];
            out[3 * x + 2] = acc[3 * x + 2];
            // The range is measured on channel means, so a single strong or weak channel may lie
            // outside it.
            const float mean = (acc[3 * x] + acc[3 * x + 1] + acc[3 * x + 2]) / 3.0f;
            if (mean < minimum)
                minimum = mean;
            if (mean > maximum)
                maximum = mean;
        }
    }
    std::free(weights);
    std::free(acc);
    float offset, scale;
    stretchOf(minimum, maximum, &offset, &scale);
    C_AddMessage(category, 0.25f);
    for (int y = y0; y < y1; ++y) {
        if ((y & 127) == 0)
            C_AddMessage(category, 0.4f + 0.4f * (float)y / (float)H);
        float *out = bitmapRow(bitmap, H, y);
        for (int i = 0; i < 3 * W; ++i) {
            // With means from 0.25 to 0.75 the scale is 2: a channel of 0.5 becomes 0.5, one of
            // 0.8 becomes 1.1 and stays above 1, and one of 0.2 becomes -0.1. The last is raised
            // to 0, because powf of a negative base with a fractional exponent is not a number.
            const float v = (out[i] - offset) * scale;
            out[i] = powf(v > 0.0f ? v : 0.0f, gamma);
        }
    }
    C_AddMessage(category, 0.8f);
    return MP_OK;
}

// Uses whole-number weights and shares but sums the colours in floating point, and writes to the
// 16-bit result without stretch or gamma. Without a complete slot the result rows stay untouched.
void MP_UI_calcHDRfusionIntegral(MP_HDR_DATA *job, int firstRow, int endRow)
{
    if (!job || !job->result || job->width <= 0 || job->height <= 0)
        return;
    int slots[kSlots > 0 ? kSlots : 1];
    const int n = completeSlots(job, slots);
    if (n == 0)
        return;
    MP_LibGuard lock;
    const int W = job->width;
    const int y0 = firstRow < 0 ? 0 : firstRow;
    const int y1 = endRow > job->height ? job->height : endRow;
    // The factor joins 2^-13 for the share's fraction bits with 2^-16 for the sample, so the
    // colour sums lie in 0..1.
    const float unit = 1.0f / 536870912.0f; // 2^-29
    for (int y = y0; y < y1; ++y) {
        const size_t row = (size_t)y * W;
        for (int x = 0; x < W; ++x) {
            int32_t ws[kSlots > 0 ? kSlots : 1];
            int32_t total = 0;
            for (int k = 0; k < n; ++k) {
                const int s = slots[k];
                int32_t w = (int32_t)job->weightmap[s][row + x] +
                            2 * (int32_t)MP_mwtemp_table[(int)job->manualweightmap[s][row + x] + 32768];
                ws[k] = w <= 31 ? 32 : w;
                total += ws[k];
            }
            const int32_t inverse = 1073741824 / total; // every weight is at least 32
            float colour[3] = {0.0f, 0.0f, 0.0f};
            for (int k = 0; k < n; ++k) {
                // Weights 32 and 96 give a total of 128 and an inverse of 8388608; the shares are
                // 2048 and 6144, together 8192. Halving both factors first keeps the product
                // within 2^28, so it fits 32 bits.
                const int32_t share = ((inverse >> 1) * (ws[k] >> 1)) >> 15; // 13 fraction bits
                const uint16_t *p = job->picture[slots[k]] + (row + x) * 3;
                for (int c = 0; c < 3; ++c)
                    colour[c] += (float)share * unit * (float)p[c];
            }
            uint16_t *out = job->result + (row + x) * 3;
            for (int c = 0; c < 3; ++c) {
                // The conversion cuts the fraction off: a full share of a 65535 sample comes out
                // as 65534.
                const int v = (int)(65535.0f * colour[c]);
                out[c] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    }
}

// Converts the picture of slot 0 alone, so that slot must be complete; other slots are not read.
// As in the single-precision function, a first pass fills the bitmap and finds the range, and a
// second one stretches it in place.
void MP_UI_calcHDRfusionf64toFiBitmap(MP_HDR_DATA *job, int firstRow, int endRow, int category)
{
    if (!job || !job->fibitmap)
        return;
    FIBITMAP *bitmap = static_cast<FIBITMAP *>(job->fibitmap);
    if (!bitmapFits(job, bitmap) || !complete(job, 0))
        return;
    MP_LibGuard lock;
    const int W = job->width, H = job->height;
    const int y0 = firstRow < 0 ? 0 : firstRow;
    const int y1 = endRow > H ? H : endRow;
    const double gamma = MP_UI_GetHDRGammaValue();
    double minimum = 1e9, maximum = 0.0;
    for (int y = y0; y < y1; ++y) {
        if ((y & 127) == 0)
            C_AddMessage(category, 0.4f * (float)y / (float)H);
        const size_t row = (size_t)y * W;
        float *out = bitmapRow(bitmap, H, y);
        for (int x = 0; x < W; ++x) {
            // One slot whose weight is never below 1/65535: its share of the
            // weight sum is the whole, whatever the weight.
            const uint16_t *p = job->picture[0] + (row + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const double v = (double)p[c] / 65535.0;
                out[3 * x + c] = (float)v;
                // Here the range is taken over single channel values, not pixel means, so the
                // stretch maps the darkest channel value to 0 and the brightest to 1.
                if (v < minimum)
                    minimum = v;
                if (v > maximum)
                    maximum = v;
            }
        }
    }
    const double range = maximum - minimum;
    const double offset = range > 1e-12 ? minimum : 0.0;
    const double scale = range > 1e-12 ? 1.0 / range : 1.0;
    MP_LogTrace("Min: %40.38lf - Max: %40.38lf\r\n", minimum, maximum);
    C_AddMessage(category, 0.25f);
    double low = 1e9, high = 0.0, positive = 1e9;
    for (int y = y0; y < y1; ++y) {
        if ((y & 127) == 0)
            C_AddMessage(category, 0.4f + 0.4f * (float)y / (float)H);
        float *out = bitmapRow(bitmap, H, y);
        for (int i = 0; i < 3 * W; ++i) {
            // The value is read back from the bitmap as a float, while the offset kept double
            // precision, so rounding can put the darkest value slightly below 0; the next line
            // catches that.
            const double v = ((double)out[i] - offset) * scale;
            const double g = pow(v > 0.0 ? v : 0.0, gamma);
            out[i] = (float)g;
            if (g < low)
                low = g;
            if (g > high)
                high = g;
            // The smallest value above 0 is tracked apart from low, since the stretch normally
            // moves the minimum to exactly 0 and a ratio to it would be infinite.
            if (g > 0.0 && g < positive)
                positive = g;
        }
    }
    MP_LogTrace("Min: %40.38lf - Max: %40.38lf\r\n", low, high);
    // A brightest value of 1 over a smallest positive one of 1/1024 gives a contrast of 1024,
    // logged as 10 EV. If everything is 0, the contrast is 1 and the EV 0.
    const double contrast = positive < 1e9 && high > 0.0 ? high / positive : 1.0;
    MP_LogTrace("Kontrast: %lf -> EV: %lf\r\n", contrast, log2(contrast));
    C_AddMessage(category, 0.8f);
}

} // extern "C"
