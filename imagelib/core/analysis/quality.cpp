// Image quality estimators: single numbers that steer optimisation, measured
// in row bands with per-band slots summed in band order after the join.
#include "MP_calc.h"
#include "core/analysis/mp_analysis.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The weights 1 -2 1 / -2 4 -2 / 1 -2 1 add up to 0, so flat areas and even ramps give 0, while a
// pixel 100 above flat surroundings gives 400. The largest magnitude is 8 * 65535 = 524280, well
// inside int. All eight neighbours are read without a bounds check, so callers must keep x and y
// one pixel away from each border.
inline int noiseMaskPlane(const unsigned short *pl, int W, int x, int y)
{
    auto P = [&](int xx, int yy) { return (int)pl[(size_t)yy * W + xx]; };
    const int r = P(x - 1, y - 1) - 2 * P(x, y - 1) + P(x + 1, y - 1) - 2 * P(x - 1, y) + 4 * P(x, y) -
                  2 * P(x + 1, y) + P(x - 1, y + 1) - 2 * P(x, y + 1) + P(x + 1, y + 1);
    return r < 0 ? -r : r;
}

// Posts fn over the sum bands of the picture's height, band k writing slots
// [k] (and slots2[k]); returns the sums in band order.
void runSlotBands(MP_AnalysisVars &v, MP_TaskFunc fn, int H, float &sum1, float &sum2)
{
    // The code counts on n being at most MP_SUM_BANDS_MAX, the size of both stack arrays.
    const int n = MP_SumBandCount(H);
    float s1[MP_SUM_BANDS_MAX], s2[MP_SUM_BANDS_MAX];
    // Zeroed because a task may fill just one of the two arrays, as the optimiser tasks do; the
    // other sum then comes out as 0.
    memset(s1, 0, sizeof s1);
    memset(s2, 0, sizeof s2);
    // The tasks write into this stack frame, so the run below must not return before the last band
    // is done.
    v.slots = s1;
    v.slots2 = s2;
    MP_AnalysisRunSlotBands(fn, &v, H, n);
    sum1 = sum2 = 0.0f;
    // Float addition depends on order; adding by band index gives the same total whichever band
    // finishes first.
    for (int k = 0; k < n; ++k) {
        sum1 += s1[k];
        sum2 += s2[k];
    }
    // The arrays die with this call while v lives on in the caller, which may run a second task
    // with it.
    v.slots = v.slots2 = nullptr;
}

// Stores the pointer without copying pixels, so the picture must stay valid until the bands have
// run. Fields not set here keep what the caller gave them.
void setPicture(MP_AnalysisVars &v, int W, int H, const unsigned short *pic, int step)
{
    v.width = W;
    v.height = H;
    v.src = pic;
    v.step = step;
}

// A band's weighted sum over every 2nd pixel of every 2nd row: add(pixel,
// value sum, weight sum) for each, the two sums into the band's slots.
template <class Add>
void everyOtherPixelSums(const TaskFuncParams &p, Add add)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    float vs = 0.0f, ws = 0.0f;
    // The grid belongs to the picture, not to the band. Starting at y_start itself would shift the
    // samples in bands whose first row is odd.
    for (int y = MP_GridRow(p.y_start, 0, 2); y < p.y_end; y += 2)
        for (int x = 0; x < v->width; x += 2)
            add(v->src + ((size_t)y * v->width + x) * 3, vs, ws);
    v->slots[p.aux1] = vs;
    v->slots2[p.aux1] = ws;
}

// The frame the sampled estimators share: an empty picture measures 0;
// otherwise lock, point the tasks at the picture (f1 is the one task
// parameter, read by the saturation task only), sum the band slots, turn the
// two sums into the result and log it.
template <class Result>
float slotEstimate(const char *what, MP_TaskFunc fn, int width, int height, const unsigned short *picture, int step,
                   float f1, Result result)
{
    // Checked before the lock is taken, so an empty picture neither waits nor logs.
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    MP_AnalysisVars v{};
    setPicture(v, width, height, picture, step);
    v.f1 = f1;
    float s1, s2;
    runSlotBands(v, fn, height, s1, s2);
    // Estimators whose task fills one slot array ignore the second argument, which is 0 for them.
    const float r = result(s1, s2);
    if (MP_AnalysisLogAllowed())
        MP_LogTiming("%11.4f ms %s - %f\r\n", MP_UI_CalcTimeDifference(t0), what, r);
    return r;
}

} // namespace

extern "C" {

// The response of a sampled pixel is 8 times its channel sum less the sums of its eight
// neighbours, taken as a magnitude so that bright and dark edges add up instead of cancelling.
void MP_task_CalcOptimizeSharpenValue(TaskFuncParams p)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    const int W = v->width, H = v->height, s = v->step;
    float acc = 0.0f;
    // Border rows and columns are left out because the response reads one pixel on each side. With
    // a side under 3 pixels no sample is taken and the slot becomes 0.
    for (int y = MP_GridRow(p.y_start, 1, s); y < MP_imin(p.y_end, H - 1); y += s)
        for (int x = 1; x < W - 1; x += s) {
            const unsigned short *q = v->src;
            const int r = 8 * MP_AnalysisSum3(q, W, x, y) - MP_AnalysisSum3(q, W, x - 1, y - 1) -
                          MP_AnalysisSum3(q, W, x, y - 1) - MP_AnalysisSum3(q, W, x + 1, y - 1) -
                          MP_AnalysisSum3(q, W, x - 1, y) - MP_AnalysisSum3(q, W, x + 1, y) -
                          MP_AnalysisSum3(q, W, x - 1, y + 1) - MP_AnalysisSum3(q, W, x, y + 1) -
                          MP_AnalysisSum3(q, W, x + 1, y + 1);
            acc += (float)(r < 0 ? -r : r);
        }
    // aux1 is the band's index, so no two bands write the same slot.
    v->slots[p.aux1] = acc;
}

float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, const unsigned short *picture)
{
    // The step is raised to at least 1 because the task's loops advance by it and would not end at
    // 0.
    return slotEstimate("Estimate Sharpen", MP_task_CalcOptimizeSharpenValue, width, height, picture, MP_imax(step, 1),
                        0.0f, [&](float T, float) {
                            // The divisor is that of step 3, the step the optimiser passes.
                            const long long a = 6LL * ((width - 2) / 3) - 12, b = (height - 2) / 3 - 2;
                            // too small: no measure; 64-bit past 2^31
                            const long long D = a > 0 && b > 0 ? a * b : 0;
                            // For 3002 x 2002 pixels a = 6 * 1000 - 12 = 5988, b = 666 - 2 = 664
                            // and D = 3976032. A side under 11 pixels makes its factor 0 or less,
                            // and the result is then 0. The factors 0.33333 and kInv65535 bring a
                            // three-channel 16-bit sum down to one channel on a 0..1 scale.
                            return D > 0 ? T * 0.33333f * kInv65535 * 1.2533141f / (float)D : 0.0f;
                        });
}

void MP_task_CalcOptimizeGammaValue(TaskFuncParams p)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    float acc = 0.0f;
    for (int y = MP_GridRow(p.y_start, 0, 2); y < p.y_end; y += 2)
        for (int x = 0; x < v->width; x += 2)
            acc += (float)MP_AnalysisSum3(v->src, v->width, x, y);
    v->slots[p.aux1] = acc;
}

float MP_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short *picture)
{
    return slotEstimate("Estimate Gamma", MP_task_CalcOptimizeGammaValue, width, height, picture, 2, 0.0f,
                        [&](float T, float) {
                            // For even sides this equals the number of samples: 100 x 50 gives 50
                            // * 50 / 2 = 1250, which is 50 columns times 25 rows. A width of 1
                            // makes it 0, and the estimate is then 0 instead of a division by 0.
                            const long long D = (long long)height * (width / 2) / 2;
                            return D > 0 ? T * 0.33333f * kInv65535 / (float)D : 0.0f;
                        });
}

void MP_task_CalcOptimizeColorValue(TaskFuncParams p)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    float acc = 0.0f;
    for (int y = MP_GridRow(p.y_start, 0, 3); y < p.y_end; y += 3)
        for (int x = 0; x < v->width; x += 3) {
            const unsigned short *px = v->src + ((size_t)y * v->width + x) * 3;
            // For the pixel 300, 200, 100 m is 199.998 and t is 199; the distances 101, 1 and 99
            // add up to 201, and dividing by the mean gives about 1.005. The division makes the
            // measure relative to brightness, and the 0.001 keeps a black pixel from dividing by
            // 0.
            const float m = 0.33333f * (float)(px[0] + px[1] + px[2]);
            const int t = (int)m;
            acc += (float)(abs(t - px[0]) + abs(t - px[1]) + abs(t - px[2])) / (m + 0.001f);
        }
    v->slots[p.aux1] = acc;
}

float MP_UI_CalcOptimizeColorValue(int width, int height, const unsigned short *picture)
{
    return slotEstimate("Estimate Color", MP_task_CalcOptimizeColorValue, width, height, picture, 3, 0.0f,
                        [&](float T, float) {
                            // One sample stands for a 3 x 3 cell. Fewer than 9 pixels give 0 here
                            // and so a result of 0.
                            const long long D = (long long)width * height / 9;
                            return D > 0 ? T * 0.33333f / (float)D : 0.0f;
                        });
}

float MP_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short *picture)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    float fw = (float)width, fh = (float)height;
    // Each round takes the area to about 90 percent and keeps the aspect ratio. 4000 x 3000 needs
    // 34 rounds and ends near 699 x 524, so the cost of the loop below hardly depends on the
    // source size.
    while (fw * fh > 400000.0f) {
        fw *= 0.95f;
        fh *= 0.95f;
    }
    // A very thin picture can shrink below one pixel on its short side, which would truncate to 0.
    const int w = MP_imax(1, (int)fw), h = MP_imax(1, (int)fh);
    // Six bytes per pixel: three channels of 16 bits.
    unsigned short *buf = (unsigned short *)MP_UpdateBuffer((size_t)w * h * 6);
    if (!buf)
        return 0.01f;
    MP_MT_zoomPreviewPicture(const_cast<unsigned short *>(picture), buf, (float)w, (float)h, (float)w, (float)width,
                             (float)height, 0.0f, 0.0f, (float)width, (float)height);
    float sum = 0.0f;
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x)
            sum += (float)MP_AnalysisNoiseMask(buf, w, x, y);
    // This is 6 * (w - 4) * (h - 4) written out; 699 x 524 gives 2168400. A side of 4 or less
    // would make it 0 or negative.
    const long long D = h > 4 && w > 4 ? (long long)(h - 4) * (6LL * w - 24) : 0;
    const float r = D > 0 ? sum * 0.33333f * kInv65535 * 1.2533141f / (float)D : 0.0f;
    if (MP_AnalysisLogAllowed())
        MP_LogTiming("%11.4f ms Estimate Contrast - %f\r\n", MP_UI_CalcTimeDifference(t0), r);
    return r;
}

void MP_task_CalcQualityGammaValue(TaskFuncParams p)
{
    everyOtherPixelSums(p, [](const unsigned short *px, float &vs, float &ws) {
        for (int c = 0; c < 3; ++c) {
            const float xx = fabsf((float)px[c] - 32768.0f) / 32768.0f;
            const float x2 = xx * xx, x4 = x2 * x2;
            // The weight is 1 - x^8 of the distance from mid-grey: 0 at value 0, about 0.996 at
            // 16384, 1 at 32768 and nearly 0 at 65535. Clipped shadows and highlights thus hardly
            // move the weighted mean.
            const float w = 1.0f - x4 * x4;
            vs += (float)px[c] * w;
            ws += w;
        }
    });
}

float MP_UI_CalcQualityGammaValue(int width, int height, const unsigned short *picture)
{
    // An all-black picture has a total weight of 0; the floor of 0.001 turns 0 / 0 into 0.
    return slotEstimate("Quality Estimate Gamma", MP_task_CalcQualityGammaValue, width, height, picture, 2, 0.0f,
                        [](float vs, float ws) { return (vs * kInv65535) / MP_max(ws, 0.001f); });
}

void MP_task_CalcQualityColorValue(TaskFuncParams p)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    float om = 0.0f, ms = 0.0f;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const unsigned short *px = v->src + ((size_t)y * v->width + x) * 3;
            // The largest of the three pair differences equals the highest channel minus the
            // lowest, so grey gives 0.
            const int o = MP_imax(MP_imax(abs(px[0] - px[1]), abs(px[0] - px[2])), abs(px[1] - px[2]));
            const float m = 0.33333f * (float)(px[0] + px[1] + px[2]);
            om += (float)o * m;
            ms += m;
        }
    // The numerator is scaled here already, which leaves just the division and the root to the
    // caller. A picture of pure 65535, 0, 0 ends at sqrt(0.33333), about 0.577.
    v->slots[p.aux1] = 0.33333f * om * kInv65535;
    v->slots2[p.aux1] = ms;
}

float MP_UI_CalcQualityColorValue(int width, int height, const unsigned short *picture)
{
    return slotEstimate("Quality Estimate Color", MP_task_CalcQualityColorValue, width, height, picture, 1, 0.0f,
                        [](float vs, float ws) { return sqrtf(vs / MP_max(ws, 0.001f)); });
}

void MP_task_CalcQualitySaturationValue(TaskFuncParams p)
{
    const float f1 = ((const MP_AnalysisVars *)p.vars)->f1;
    everyOtherPixelSums(p, [f1](const unsigned short *px, float &vs, float &ws) {
        const int M = MP_imax(MP_imax(px[0], px[1]), px[2]);
        const int m = MP_imin(MP_imin(px[0], px[1]), px[2]);
        // MP_imax(1, M) lets a black pixel give 0 / 1 = 0.
        const float sigma = (float)(M - m) / (float)MP_imax(1, M);
        // The exponent must not be negative, since powf(0, negative) is infinite for a grey pixel.
        // With 0 each pixel weighs 1 and the result is the plain mean.
        const float u = powf(sigma, f1);
        vs += sigma * u;
        ws += u;
    });
}

float MP_UI_CalcQualitySaturationValue(int width, int height, const unsigned short *picture, float exponent)
{
    // Saturations 0.2 and 0.8 with exponent 1 give (0.04 + 0.64) / 1.0 = 0.68 rather than the mean
    // 0.5: larger exponents favour the strongly coloured pixels.
    return slotEstimate("Quality Estimate Saturation", MP_task_CalcQualitySaturationValue, width, height, picture, 2,
                        exponent, [](float vs, float ws) { return vs / MP_max(ws, 0.001f); });
}

// Masked noise-mask response of the luminance plane: `sharp` weights by the
// detail mask (skipping flat pixels), otherwise by its complement (skipping
// fully detailed pixels).
static void maskedRows(TaskFuncParams p, bool sharp)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    const int W = v->width, H = v->height, s = v->step;
    float vs = 0.0f, ws = 0.0f;
    if (W > 2)
        for (int y = MP_GridRow(p.y_start, 1, s); y < MP_imin(p.y_end, H - 1); y += s)
            for (int x = 1; x < W - 1; x += s) {
                const int m = v->mask16[(size_t)y * W + x];
                // These pixels would get weight 0, so skipping them changes neither sum and saves
                // the neighbourhood read.
                if (sharp ? m == 0 : m == 65535)
                    continue;
                // A mask value of 16384 weighs about 0.25 for sharpness and 0.75 for noise; the
                // two weights of a pixel add up to 1.
                const float u = (sharp ? (float)m : (float)(65535 - m)) / 65535.0f;
                vs += (float)noiseMaskPlane(v->plane, W, x, y) * u;
                ws += u;
            }
    v->slots[p.aux1] = vs;
    v->slots2[p.aux1] = ws;
}

// The band runner takes a function with the task parameters alone, so the choice of weighting is
// fixed by two separate entry points.
void MP_task_CalcQualityDeNoiseValue(TaskFuncParams p) { maskedRows(p, false); }
void MP_task_CalcQualitySharpenValue(TaskFuncParams p) { maskedRows(p, true); }

void MP_UI_CalcQualityDenoiseSharpenValue(int width, int height, const unsigned short *picture, unsigned short *display,
                                          int step, int detailTable, float *noise, float *sharpness, int log)
{
    float rn = 0.0f, rs = 0.0f;
    if (!picture || width <= 0 || height <= 0) {
        if (noise)
            *noise = 0.0f;
        if (sharpness)
            *sharpness = 0.0f;
        return;
    }
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    const int s = MP_imax(step, 1);
    // Static, hence shared by all calls: it may be cleared and refilled only while the guard above
    // is held.
    static MP_Params params;
    memset(&params, 0, sizeof params);
    params.loopstep = 1;
    params.lumr = MP_LuminanzConv[0];
    params.lumg = MP_LuminanzConv[1];
    params.lumb = MP_LuminanzConv[2];
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 2.0f;
    const size_t n = (size_t)width * height;
    unsigned short *lum = (unsigned short *)malloc(n * 2);
    unsigned short *mask = (unsigned short *)malloc(n * 2);
    // If either allocation fails, both results stay 0 and the code still reaches the frees, where
    // a null pointer does nothing.
    if (lum && mask) {
        int bands = MP_RowBandCount();
        if (bands > 32)
            bands = 32;
        // The order matters: the detail mask is computed from the luminance plane and then
        // normalised, and both passes below read the finished pair.
        MP_Mask_LuminanceMap(picture, nullptr, lum, width, height, &params);
        MP_Mask_CalcDetailMask(detailTable, bands, width, height, lum, mask, 0.5f, 0.0f, 1.0f, &params);
        MP_Mask_Normalize(mask, width, height, &params);
        // The display buffer may be the picture itself, as in MP_UI_CalcQualityDetailsValue. That
        // works because the picture has been read by now and the passes below use lum and mask.
        if (display)
            MP_Mask_Show(display, mask, width, height, 0, &params);
        MP_AnalysisVars v{};
        v.width = width;
        v.height = height;
        v.step = s;
        v.plane = lum;
        v.mask16 = mask;
        float vs, ws;
        // A result the caller did not ask for costs no pass.
        if (noise) {
            runSlotBands(v, MP_task_CalcQualityDeNoiseValue, height, vs, ws);
            rn = (vs * kInv65535) / MP_max(ws, 0.001f);
        }
        if (sharpness) {
            runSlotBands(v, MP_task_CalcQualitySharpenValue, height, vs, ws);
            rs = (vs * kInv65535) / MP_max(ws, 0.001f);
        }
    }
    free(lum);
    free(mask);
    if (log && MP_AnalysisLogAllowed())
        MP_LogTiming("%11.4f ms Quality Estimate DeNoise: %f - Sharpen: %f | (%d/%d) \r\n",
                     MP_UI_CalcTimeDifference(t0), rn, rs, width, height);
    if (noise)
        *noise = rn;
    if (sharpness)
        *sharpness = rs;
}

float MP_UI_CalcQualityDetailsValue(int width, int height, const unsigned short *picture)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    // MP_UI_CalcQualityDenoiseSharpenValue takes the guard again while this one is held, so the
    // guard has to allow nesting on one thread.
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    // Sized for the largest level, a quarter of each side; the smaller levels reuse it.
    unsigned short *buf =
        (unsigned short *)MP_UpdateBuffer((size_t)MP_imax(width / 4, 16) * 3 * (size_t)MP_imax(height / 4, 16) * 2);
    if (!buf)
        return 0.01f;
    float best = 0.0f;
    // A 1000 x 800 picture is measured at 250 x 200, 125 x 100, 62 x 50 and 31 x 25; 15 x 12 is
    // skipped. With a side under 64 pixels no level qualifies and the result is 0.
    for (int div = 4; div <= 64; div *= 2) {
        const int w = width / div, h = height / div;
        if (w <= 15 || h <= 15)
            continue;
        MP_MT_zoomPreviewPicture(const_cast<unsigned short *>(picture), buf, (float)w, (float)h, (float)w, (float)width,
                                 (float)height, 0.0f, 0.0f, (float)width, (float)height);
        float sharp = 0.0f;
        // The mask picture overwrites buf, which does no harm because each level is zoomed afresh
        // from the source.
        MP_UI_CalcQualityDenoiseSharpenValue(w, h, buf, buf, 1, div == 4, nullptr, &sharp, 1);
        if (sharp > best)
            best = sharp;
    }
    if (MP_AnalysisLogAllowed())
        MP_LogTiming("%11.4f ms Quality Estimate Details - %f\r\n", MP_UI_CalcTimeDifference(t0), best);
    return best;
}

void MP_UI_CalcQualityBrillanceBrightnessValue(int width, int height, const unsigned short *picture, float *brilliance,
                                               float *brightness)
{
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    float p25 = 0.0f, p50 = 0.0f, p75 = 0.0f;
    // No size check is needed before this call, since the histogram function accepts a null or
    // empty picture.
    MP_UI_CalcHistogramPercentil(picture, width, height, &p25, &p50, &p75, 0.25f, 0.5f, 0.75f, 3);
    // The distance between the quartiles: 0.2 and 0.6 give 0.4.
    if (brilliance)
        *brilliance = fabsf(p75 - p25);
    if (brightness)
        *brightness = p50;
    if (MP_AnalysisLogAllowed())
        MP_LogTiming("%11.4f ms Quality Estimate Brillance - %6.3f, %6.3f, %6.3f\r\n", MP_UI_CalcTimeDifference(t0),
                     p25, p50, p75);
}

float MP_UI_CalcDetailValue(int width, int height, const unsigned short *picture, int step)
{
    const double t0 = MP_UI_GetActualTime();
    if (!picture || width <= 0 || height <= 2) {
        MP_LogTiming("%11.4f ms MP_UI_CalcDetailValue - %f L:%f -> %f\r\n", MP_UI_CalcTimeDifference(t0), 0.0, 0.0,
                     0.0);
        return 0.0f;
    }
    const int s = MP_imax(step, 1);
    float sum = 0.0f, bright = 0.0f;
    long long e = 0;
    for (int y = 1; y < height - 1; y += s)
        for (int x = 1; x < width - 1; x += s) {
            sum += (float)MP_AnalysisNoiseMask(picture, width, x, y);
            bright += (float)MP_AnalysisSum3(picture, width, x, y);
            ++e;
        }
    float L = bright / 3.0f / 65535.0f, value = sum / 196605.0f;
    // Dividing by the samples actually counted keeps the value comparable between steps; without
    // samples both numbers stay 0.
    if (e >= 1) {
        L /= (float)e;
        value /= (float)e;
    }
    // The last number divides by 1 - |0.5 - L|, which is 1 at mid brightness and 0.5 at black or
    // white. It is only logged; the caller gets the uncorrected value.
    MP_LogTiming("%11.4f ms MP_UI_CalcDetailValue - %f L:%f -> %f\r\n", MP_UI_CalcTimeDifference(t0), value, L,
                 value / (0.5f - fabsf(0.5f - L) + 0.5f));
    return value;
}

} // extern "C"
