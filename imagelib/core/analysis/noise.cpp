// Noise estimation after Immerkaer: a 3 x 3 mask (the product of a horizontal
// and a vertical second difference) cancels flat areas, ramps and straight
// edges; the mean absolute response over the channel sum R + G + B, scaled by
// sqrt(pi / 2), estimates the noise standard deviation. Beside the measure the
// RAW conversion uses, the file keeps the larger-window measures, the search
// for flat squares (the noise grid), the grid measure and its display.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/analysis/mp_analysis.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>


extern "C" {
// Estimates picture noise from second-difference masks over R + G + B, either for the whole
// picture or for a grid of flat squares. MP_UI_FindBestDeNoiseRectangles fills the NoiseGrid
// globals; MP_MT_GetOptimizeDeNoiseValue then measures those squares and weights them by flatness,
// or falls back to a whole-picture measure when the grid is empty. MP_UI_ShowDeNoiseRectangles
// draws the same grid, so both depend on an earlier search. Whole-picture tasks leave one sum per
// band in a slot array, which the caller adds up after all bands have finished.
int NoiseGridk[3000];
float NoiseGridx1[3000];
float NoiseGridx2[3000];
float NoiseGridy1[3000];
float NoiseGridy2[3000];
float NoiseGridv[3000];
// Number of valid entries at the front of the grid arrays, at most 3000. Rectangles are kept as
// fractions of the picture, so a grid found at one size can also be applied to a scaled copy.
int NoiseGridam = 0;
int NoiseGridkmin = 0;
// Width of the category range on display: entries from NoiseGridkmin up to and including
// NoiseGridkmin + NoiseGridkspread are drawn.
int NoiseGridkspread = 1;
// Raw weighted response total of the latest MP_MT_CalcOptimizeDeNoiseValue call, before any
// scaling; the next call overwrites it.
float VarianceSum = 0.0f;
}

namespace {

// Shared by all bands of one call. The slots belong to the caller's stack, and a band writes just
// the slot given by its aux1, so no lock is needed.
struct NoiseTaskVars {
    int width, height;
    const unsigned short *picture;
    int step;
    float *slots;
};

// The entries of each mask add up to zero and are symmetric about the centre, so flat areas and
// linear ramps give 0.
const int kMask5[5][5] = {
    {0, -1, 2, -1, 0}, {-1, 2, -4, 2, -1}, {2, -4, 8, -4, 2}, {-1, 2, -4, 2, -1}, {0, -1, 2, -1, 0}};
const int kMask7[7][7] = {{0, 0, 1, -2, 1, 0, 0},     {0, 1, -2, 4, -2, 1, 0},  {1, -2, 4, -8, 4, -2, 1},
                          {-2, 4, -8, 12, -8, 4, -2}, {1, -2, 4, -8, 4, -2, 1}, {0, 1, -2, 4, -2, 1, 0},
                          {0, 0, 1, -2, 1, 0, 0}};

bool logAllowed() { return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1; }

// Sum of |N . S| over the centres of rows [y0, y1) and columns [x0, x1) in
// steps of s.
float rectSum(const unsigned short *pic, int W, int x0, int x1, int y0, int y1, int s)
{
    // The mask reads one pixel beyond each centre, so callers must keep the ranges at least one
    // pixel inside the picture. Sampling starts exactly at x0 and y0, which is why band tasks
    // align y0 to the grid first.
    float acc = 0.0f;
    for (int y = y0; y < y1; y += s)
        for (int x = x0; x < x1; x += s)
            acc += (float)MP_AnalysisNoiseMask(pic, W, x, y);
    return acc;
}

// (6 ((w - m) / s) - 12) x ((h - m) / s - 2), or 0 when either factor is not
// positive: a picture too small for the measure (two negative factors would
// make a meaningless positive divisor). The product is formed in 64 bits: it
// passes 2^31 from about 360 megapixels on.
long long measureDivisor(int w, int h, int m, int s)
{
    // With m = 2 and s = 1, a side of 4 gives 0 and is rejected, while 5 x 5 gives 6 * 1 = 6. A
    // 1000 x 1000 picture gives 5976 * 996.
    const long long a = 6LL * ((w - m) / s) - 12, b = (h - m) / s - 2;
    return a > 0 && b > 0 ? a * b : 0;
}

// sigma x 10 of a rectangle of the picture, 0 when it has no usable centre.
float rectMeasure(const unsigned short *pic, int W, int H, int left, int right, int top, int bottom, int s)
{
    // Clips to centres whose 3 x 3 neighbourhood lies inside the picture; right and bottom are
    // exclusive. An empty column range needs no test of its own: the sum stays 0 and the divisor
    // comes out as 0.
    const int ys = MP_imax(top, 1), ye = MP_imin(bottom, H - 1);
    const int xs = MP_imax(left, 1), xe = MP_imin(right, W - 1);
    if (ys >= ye)
        return 0.0f;
    const float T = rectSum(pic, W, xs, xe, ys, ye, s);
    const long long D = measureDivisor(xe - xs, ye - ys, 2, s);
    if (D <= 0)
        return 0.0f;
    // 0.33333 turns the sum of three channels into a mean and kInv65535 brings it to 0..1 before
    // the division by the sample weight D.
    return 10.0f * (T * 0.33333f * kInv65535 * 1.2533141f / (float)D);
}

struct WindowTaskVars {
    int width, height;
    const unsigned short *picture;
    int step;
    float *slots; /* one sum per band, indexed by aux1 */
};

// R is the mask radius, so the mask has to be 2R + 1 wide. The weight scales the band's sum before
// it goes into the slot.
template <int R>
void windowTask(TaskFuncParams p, const int (*mask)[2 * R + 1], float weight)
{
    const WindowTaskVars *v = (const WindowTaskVars *)p.vars;
    const int W = v->width, H = v->height, s = v->step;
    // Rows start at 3 for both radii, so the 5 x 5 and 7 x 7 measures sample the same rows. With
    // step 4 the grid is 3, 7, 11, and a band beginning at row 10 starts at 11.
    const int y0 = MP_GridRow(p.y_start, 3, s), y1 = MP_imin(p.y_end, H - 3);
    float acc = 0.0f;
    for (int y = y0; y < y1; y += s)
        for (int x = R; x < W - R; x += s) {
            int r = 0;
            // An int is enough: the absolute entries of the larger mask add up to 112, and 112 * 3
            // * 65535 is about 22 million.
            for (int dy = -R; dy <= R; ++dy)
                for (int dx = -R; dx <= R; ++dx)
                    r += mask[dy + R][dx + R] * MP_AnalysisSum3(v->picture, W, x + dx, y + dy);
            acc += (float)(r < 0 ? -r : r);
        }
    v->slots[p.aux1] = acc * weight;
}

struct GridTaskVars {
    int width, height;
    const unsigned short *picture;
    int step;
};

// The one-third copy of the picture the grid measure compares with.
struct ThirdCopy {
    unsigned short *pic = nullptr;
    int w = 0, h = 0;
    ~ThirdCopy() { free(pic); }
    bool make(const unsigned short *src, int W, int H)
    {
        // A side of 3000 becomes 999. A side of 3 or less gives 0, and make reports failure
        // without allocating.
        w = (int)(0.333f * (float)W);
        h = (int)(0.333f * (float)H);
        if (w < 1 || h < 1)
            return false;
        // Sized for the full source at 6 bytes per pixel, although the copy is later read as w x
        // h.
        pic = (unsigned short *)malloc((size_t)W * H * 6);
        if (!pic)
            return false;
        MP_MT_zoomPreviewPicture(const_cast<unsigned short *>(src), pic, (float)w, (float)h, (float)w, (float)W,
                                 (float)H, 0.0f, 0.0f, (float)W, (float)H);
        return true;
    }
};

} // namespace

extern "C" {

void MP_task_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    const NoiseTaskVars *v = (const NoiseTaskVars *)p.vars;
    const int W = v->width, H = v->height, s = v->step;
    // Centres lie on rows 1, 1 + s, 1 + 2s and so on for the whole picture, so band limits do not
    // alter which rows are sampled.
    const int y0 = MP_GridRow(p.y_start, 1, s), y1 = MP_imin(p.y_end, H - 1);
    float acc = 0.0f;
    if (W > 2)
        acc = rectSum(v->picture, W, 1, W - 1, y0, y1, s);
    v->slots[p.aux1] = acc;
}

// Returns ten times the estimated sigma; the log line shows sigma itself. Bad arguments give 0, as
// does a picture too small to measure.
float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short *picture, int step)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    const int n = MP_SumBandCount(height);
    const int s = step < 1 ? 1 : step;
    float slots[MP_SUM_BANDS_MAX];
    // Bands that would be empty are never posted, so their slots have to hold 0 beforehand.
    memset(slots, 0, sizeof slots);
    NoiseTaskVars vars{width, height, picture, s, slots};
    MP_AnalysisRunSlotBands(MP_task_CalcOptimizeDeNoiseValue, &vars, height, n);
    float T = 0.0f;
    // Adding the slots in band order keeps the float total independent of the order in which the
    // tasks finish.
    for (int k = 0; k < n; ++k)
        T += slots[k];
    // Pictures too small for a positive divisor have no measurable noise.
    const long long D = measureDivisor(width, height, 2, s);
    const float sigma = D > 0 ? T * 0.33333f * kInv65535 * 1.2533141f / (float)D : 0.0f;
    if (logAllowed())
        MP_LogTiming("%11.4f ms Estimate DeNoise - %f\r\n", MP_UI_CalcTimeDifference(t0), sigma);
    return 10.0f * sigma;
}

// Same mask as the plain measure, but rows within 3 of the top and bottom are left out, to match
// the rows of the larger windows.
void MP_task3x3_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    const WindowTaskVars *v = (const WindowTaskVars *)p.vars;
    const int W = v->width, H = v->height, s = v->step;
    const int y0 = MP_GridRow(p.y_start, 3, s), y1 = MP_imin(p.y_end, H - 3);
    v->slots[p.aux1] = rectSum(v->picture, W, 1, W - 1, y0, y1, s);
}

void MP_task5x5_CalcOptimizeDeNoiseValue(TaskFuncParams p) { windowTask<2>(p, kMask5, 0.6f); }

void MP_task7x7_CalcOptimizeDeNoiseValue(TaskFuncParams p) { windowTask<3>(p, kMask7, 0.32f); }

// Whole-picture measure with a choice of window; any size other than 5 or 7 means 3. Returns sigma
// times 10 and leaves the raw total in VarianceSum.
float MP_MT_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short *picture, int step, int window)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    if (window != 5 && window != 7)
        window = 3;
    const int s = step < 1 ? 1 : step;
    const int n = MP_SumBandCount(height);
    float slots[MP_SUM_BANDS_MAX];
    memset(slots, 0, sizeof slots);
    WindowTaskVars vars{width, height, picture, s, slots};
    MP_AnalysisRunSlotBands(window == 3   ? MP_task3x3_CalcOptimizeDeNoiseValue
                            : window == 5 ? MP_task5x5_CalcOptimizeDeNoiseValue
                                          : MP_task7x7_CalcOptimizeDeNoiseValue,
                            &vars, height, n);
    VarianceSum = 0.0f;
    for (int k = 0; k < n; ++k)
        VarianceSum += slots[k];
    // Margin 6 accounts for the three rows left out at each edge.
    const long long D = measureDivisor(width, height, 6, s);
    const float v = D > 0 ? VarianceSum * 0.33333f * kInv65535 * 1.2533141f / (float)D * 10.0f : 0.0f;
    if (MP_UI_GetAnimMode() != 1)
        MP_LogTiming("%11.4f ms Estimate DeNoise (%dx%d) - %f\r\n", MP_UI_CalcTimeDifference(t0), window, window,
                     v * 100.0f * 0.5f);
    return v;
}

// Splits the picture into squares of 1/50 of its longer side, at least 20 pixels, and keeps those
// that are flat for their brightness. The results are left in the NoiseGrid globals; the return
// value is just that of the log call.
int MP_UI_FindBestDeNoiseRectangles(int width, int height, const unsigned short *picture)
{
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    const int W = width, H = height;
    int h = MP_imax(W, H) / 50;
    int half = h >> 1;
    if (h < 20) {
        h = 20;
        half = 10;
    }
    NoiseGridam = 0;
    if (picture && W > 0 && H > 0) {
        // Half of the remainder is put in front to centre the grid. A 6000 x 4000 picture has h =
        // 120, t = 0 and m = 20.
        const int t = (W % h) / 2, m = (H % h) / 2;
        const int side = 2 * half - 1;
        static const int L[7] = {6400, 13568, 21504, 29952, 39168, 49152, 59392};
        for (int j = 0; j * h + 2 * half < H; ++j)
            for (int i = 0; i * h + 2 * half < W; ++i) {
                const int x0 = t + i * h + 1, y0 = m + j * h + 1;
                long long sum = 0;
                int mn = 65535, mx = 0;
                for (int y = y0; y < y0 + side; ++y)
                    for (int x = x0; x < x0 + side; ++x) {
                        const int S = MP_AnalysisSum3(picture, W, x, y);
                        // Brightness is averaged from the sum's upper bits, so A is a multiple of
                        // 256: a square at 20000 throughout gives 234 per pixel and A = 78 * 256 =
                        // 19968. The range uses full precision.
                        sum += S >> 8;
                        const int v = S / 3;
                        mn = MP_imin(mn, v);
                        mx = MP_imax(mx, v);
                    }
                const long long A = (sum / 3 / ((long long)side * side)) * 256;
                const int range = mx - mn;
                int k = 0;
                // The first match wins, so a lower category means a flatter square. A = 19968 with
                // range 10000 fails the 6400 limit of category 1 and lands in category 2. A range
                // of 0 is rejected, and higher categories demand a brightness further from black
                // and white.
                for (int c = 1; c <= 7; ++c)
                    if (A >= 1024LL * c && A < 65536LL - 1024LL * c && range > 0 && range < L[c - 1]) {
                        k = c;
                        break;
                    }
                if (k > 0 && NoiseGridam < 3000) {
                    const int e = NoiseGridam++;
                    NoiseGridk[e] = k;
                    NoiseGridx1[e] = (float)(t + i * h) / (float)W;
                    NoiseGridx2[e] = (float)(t + i * h + 2 * half) / (float)W;
                    NoiseGridy1[e] = (float)(m + j * h) / (float)H;
                    NoiseGridy2[e] = (float)(m + j * h + 2 * half) / (float)H;
                }
            }
    }
    // With no usable square, one square of side 2h around the centre takes over as category 1. In
    // a small picture its fractions can leave 0..1; the code that uses them clips to the picture.
    if (NoiseGridam == 0 && W > 0 && H > 0) {
        NoiseGridam = 1;
        NoiseGridk[0] = 1;
        NoiseGridx1[0] = (float)(W / 2 - h) / (float)W;
        NoiseGridx2[0] = (float)(W / 2 + h) / (float)W;
        NoiseGridy1[0] = (float)(H / 2 - h) / (float)H;
        NoiseGridy2[0] = (float)(H / 2 + h) / (float)H;
    }
    // Clears categories left by an earlier search that found more squares.
    for (int e = NoiseGridam; e < 3000; ++e)
        NoiseGridk[e] = 0;
    NoiseGridkmin = 7;
    for (int e = 0; e < NoiseGridam; ++e)
        NoiseGridkmin = MP_imin(NoiseGridkmin, NoiseGridk[e]);
    // Widens the category range until it holds more than 15 squares, holds them all, or the stored
    // spread passes 7. With 9 squares in the lowest category and 20 in the lowest two, spread 1 is
    // stored in the first round and the second round stops.
    for (int spread = 0;; ++spread) {
        int count = 0;
        for (int e = 0; e < NoiseGridam; ++e)
            if (NoiseGridk[e] >= NoiseGridkmin && NoiseGridk[e] <= NoiseGridkmin + spread)
                ++count;
        MP_LogTrace("NoiseGridkspread: %d - Count: %d\r\n", spread, count);
        if (count > 15)
            break;
        NoiseGridkspread = spread + 1;
        if (!(NoiseGridkspread <= 7 && count < NoiseGridam))
            break;
    }
    return MP_LogTiming("%11.4f ms Best Rectangles of %dx%d - Found: %d - Min.Category: %d\r\n",
                        MP_UI_CalcTimeDifference(t0), h, h, NoiseGridam, NoiseGridkmin);
}

// The descriptor carries a rectangle rather than a row band, and aux1 is the grid index. Tasks
// write separate NoiseGridv entries, so they can run side by side.
void MP_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams p)
{
    const GridTaskVars *v = (const GridTaskVars *)p.vars;
    NoiseGridv[p.aux1] = rectMeasure(v->picture, v->width, v->height, p.x_start, p.x_end, p.y_start, p.y_end, v->step);
}

float MP_CalcOptimizeDeNoiseValuePattern3x3(int left, int right, int top, int bottom, int width, int height, int step,
                                            const unsigned short *picture)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    return rectMeasure(picture, width, height, left, right, top, bottom, step < 1 ? 1 : step);
}

// Measures every grid entry on the picture and combines the values with
// weights e^((7 - c) * k).
static float measureGrid(const unsigned short *pic, int W, int H, int s, float k)
{
    GridTaskVars vars{W, H, pic, s};
    TaskFuncParams tp;
    memset(&tp, 0, sizeof tp);
    tp.vars = &vars;
    const int n = MP_RowBandCount();
    int posted = 0;
    for (int i = 0; i < NoiseGridam && i < 3000; ++i) {
        NoiseGridv[i] = 0.0f;
        if (NoiseGridk[i] <= 0)
            continue;
        // The fractions are scaled to the size of the picture being measured: 0.5 is column 3000
        // of a width of 6000 and column 999 of its copy of width 1998.
        tp.x_start = (int)((float)W * NoiseGridx1[i]);
        tp.x_end = (int)((float)W * NoiseGridx2[i]);
        tp.y_start = (int)((float)H * NoiseGridy1[i]);
        tp.y_end = (int)((float)H * NoiseGridy2[i]);
        tp.aux1 = i;
        C_AddTask(MP_MT_CalcOptimizeDeNoiseValuePattern3x3, tp);
        // Waits after each n tasks, so no more than n are outstanding from this loop.
        if (++posted % n == 0)
            C_WaitTasks();
    }
    // The tasks point to vars on this stack frame and fill NoiseGridv, so they must finish before
    // the values are read or the function returns.
    C_WaitTasks();
    float sw = 0.0f, sv = 0.0f;
    for (int i = 0; i < NoiseGridam && i < 3000; ++i) {
        const int c = NoiseGridk[i];
        if (c <= 0)
            continue;
        // Flat squares dominate: with k = 1, category 1 weighs e^6, about 403, against 1 for
        // category 7.
        const float w = expf((float)(7 - c) * k);
        sw += w;
        sv += w * NoiseGridv[i];
    }
    return sw > 0.0f ? sv / sw : 0.0f;
}

// Combines the measures into one denoise value between 0 and 1.999. It uses whatever grid the last
// search left, so the search should have run on the same picture.
float MP_MT_GetOptimizeDeNoiseValue(int width, int height, const unsigned short *picture, int step)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    const int s = step < 1 ? 1 : step;
    float h = 0.0f;
    if (NoiseGridam > 0) {
        h = measureGrid(picture, width, height, s, 1.0f);
        MP_LogTrace("Estimate DeNoise (100%%) - %f\r\n", h * 100.0f * 0.5f);
        // Larger pictures are measured a second time at one third of their size. If the copy
        // cannot be made, the full-size value stands.
        if (width > 1049 && height > 1050) {
            ThirdCopy c;
            if (c.make(picture, width, height)) {
                const float h3 = measureGrid(c.pic, c.w, c.h, s, 1.25f);
                MP_LogTrace("Estimate DeNoise ( 33%%) - %f\r\n", h3 * 50.0f);
                // A copy reading above twice the full-size one pulls the estimate up by a third of
                // the excess: h = 0.1 and h3 = 0.5 give 0.1 + 0.3 * 0.333, about 0.2. It never
                // lowers the value.
                if (h3 > 2.0f * h) {
                    MP_LogTrace("Adapting Noise value from %f to ", h * 50.0f);
                    h = h + (h3 - 2.0f * h) * 0.333f;
                    MP_LogTrace("%f\n", h * 50.0f);
                }
            }
        }
    } else {
        // Without a grid the whole picture is measured instead, and a higher reading from the copy
        // is averaged in: 0.2 and 0.4 give 0.3.
        h = MP_MT_CalcOptimizeDeNoiseValue(width, height, picture, step, 3);
        ThirdCopy c;
        if (c.make(picture, width, height)) {
            const float h3 = MP_MT_CalcOptimizeDeNoiseValue(c.w, c.h, c.pic, step, 3);
            if (h < h3)
                h = 0.5f * h3 + 0.5f * h;
        }
    }
    // Below 1050 x 1050 pixels the result shrinks with the square root of the area: 525 x 525 has
    // a = 0.25, which halves it. The product is formed in float because it could overflow an int.
    const float a = MP_clamp((float)width * (float)height / (1050.0f * 1050.0f), 0.0f, 1.0f);
    const float r = MP_clamp(sqrtf(a) * h * 0.5f, 0.0f, 1.999f);
    MP_LogTiming("%11.4f ms Estimate DeNoise (All) - %f\r\n", MP_UI_CalcTimeDifference(t0), r * 100.0f);
    return r;
}

// mask is 0x7fff inside the marked rectangles and 0 outside, with values in between after the
// blur; above 0x2fff counts as inside. d sets the thickness of the outline.
struct ShowTaskVars {
    int width, height;
    unsigned short *picture;
    const short *mask;
    int d;
};

void MP_task1_ShowDeNoiseRectangles(TaskFuncParams p)
{
    const ShowTaskVars *v = (const ShowTaskVars *)p.vars;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const size_t i = (size_t)y * v->width + x;
            if (v->mask[i] > 0x2fff)
                continue;
            unsigned short *px = v->picture + 3 * i;
            // Pixels outside the rectangles become grey at a quarter of the contrast around 32767:
            // black becomes 24575 and white 40959.
            const int grey = ((((px[0] + 2 * px[1] + px[2]) >> 2) - 32767) >> 2) + 32767;
            px[0] = px[1] = px[2] = (unsigned short)grey;
        }
}

// Paints the outline squares whose rows fall into this band. Every edge pixel
// within d + 1 rows of the band is considered, so the picture is the same as
// when each edge pixel painted its whole square, but no two bands write the
// same row.
void MP_task2_ShowDeNoiseRectangles(TaskFuncParams p)
{
    const ShowTaskVars *v = (const ShowTaskVars *)p.vars;
    const int W = v->width, H = v->height, d = v->d;
    const short *mk = v->mask;
    auto in = [&](int x, int y) { return mk[(size_t)y * W + x] > 0x2fff ? 1 : 0; };
    // Edge rows start at 1 and end at H - 2 because in() also looks one row up and down.
    const int ys0 = MP_imax(1, p.y_start - d - 1), ys1 = MP_imin(H - 2, p.y_end - 1 + d + 1);
    for (int ys = ys0; ys <= ys1; ++ys)
        for (int x = 1; x < W - 1; ++x) {
            const int c = in(x, ys) + in(x - 1, ys) + in(x + 1, ys) + in(x, ys - 1) + in(x, ys + 1);
            // Of the pixel and its four neighbours, some but not all must be inside: 0 is plain
            // outside and 5 plain inside, neither of them an edge.
            if (c < 1 || c > 4)
                continue;
            // Clips the square of side 2d + 3 to the band's own rows; with d = 0 the outline is 3
            // pixels wide.
            const int r0 = MP_imax(p.y_start, ys - d - 1), r1 = MP_imin(p.y_end - 1, ys + d + 1);
            const int c0 = MP_imax(0, x - d - 1), c1 = MP_imin(W - 1, x + d + 1);
            for (int y = r0; y <= r1; ++y)
                for (int xx = c0; xx <= c1; ++xx) {
                    unsigned short *px = v->picture + ((size_t)y * W + xx) * 3;
                    px[0] = px[1] = px[2] = 53739;
                }
        }
}

// Draws the last grid into the picture itself. If the mask cannot be allocated or the arguments
// are unusable, the picture stays as it is and just the timing line is written.
int MP_UI_ShowDeNoiseRectangles(int width, int height, unsigned short *picture)
{
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    const int W = width, H = height;
    short *mask = (picture && W > 0 && H > 0) ? (short *)calloc((size_t)W * H, sizeof(short)) : nullptr;
    if (mask) {
        auto clampi = [](float v, int hi) {
            // The negated test sends NaN to 0 together with negative values, before the cast to
            // int.
            if (!(v >= 0.0f))
                return 0;
            if (v >= (float)hi)
                return hi;
            return (int)v;
        };
        for (int e = 0; e < NoiseGridam && e < 3000; ++e) {
            const int k = NoiseGridk[e];
            if (k < NoiseGridkmin || k > NoiseGridkmin + NoiseGridkspread)
                continue;
            const int x0 = clampi(floorf((float)W * NoiseGridx1[e]), W - 1);
            const int x1 = clampi(floorf((float)W * NoiseGridx2[e]), W - 1);
            const int y0 = clampi(floorf((float)H * NoiseGridy1[e]), H - 1);
            const int y1 = clampi(floorf((float)H * NoiseGridy2[e]), H - 1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    mask[(size_t)y * W + x] = 0x7fff;
        }
        const int k = MP_imax(W, H) / 50;
        // An overlay for display, not a result: a failed blur (no memory)
        // only leaves the rectangles' edges hard.
        (void)MP_MT_BlurSignedShortBufferKernelSize(k, MP_imin(2, k), W, H, mask, mask, 2, 2);
        ShowTaskVars vars{W, H, picture, mask, MP_imax(W, H) / 2000};
        TaskFuncParams tp;
        memset(&tp, 0, sizeof tp);
        tp.vars = &vars;
        // Greying has to come before the outlines: run afterwards, it would also dull the outline
        // pixels lying outside the rectangles.
        MP_RunRowBands(MP_task1_ShowDeNoiseRectangles, tp, H);
        MP_RunRowBands(MP_task2_ShowDeNoiseRectangles, tp, H);
        free(mask);
    }
    return MP_LogTiming("%11.4f ms MP_UI_ShowDeNoiseRectangles\r\n", MP_UI_CalcTimeDifference(t0));
}

} // extern "C"
