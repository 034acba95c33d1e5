// Image statistics: mean, extreme and percentile luminances, the picture's own
// luminance weights, the mean border colour and the drawn histogram. Most of
// them sample a sparse grid with integer fixed-point luminance to stay cheap
// on full-size pictures.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/analysis/mp_analysis.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

namespace {

// A size passed as float: truncated toward zero; NaN and negative give 0.
int sizeFromFloat(float v)
{
    // Written as a negated comparison because NaN fails every comparison and must end up here too.
    if (!(v >= 1.0f))
        return 0;
    // The limit is the largest float below 2^31. Converting a float of 2^31 or more to int is
    // undefined, so such sizes become INT_MAX.
    return v < 2147483520.0f ? (int)v : INT_MAX;
}

// The sides of a picture passed with float sizes; false without a picture or
// when a side is under one pixel.
bool pictureSize(const void *picture, float width, float height, int &W, int &H)
{
    // Both sides are written even when the result is false.
    W = sizeFromFloat(width);
    H = sizeFromFloat(height);
    return picture && W > 0 && H > 0;
}

// Luminance weights as integers with 256 standing for 1.0.
struct Weights8 {
    int r, g, b;
};
// Luminance weights as integers with 16384 standing for 1.0, for results that need finer steps
// than Weights8 gives.
struct Weights14 {
    int r, g, b;
};

// The conversion truncates, so the three integers can add up to less than 256: weights of one
// third become 85 each, and white then measures 65535 * 255 >> 8 = 65279.
Weights8 weights8()
{
    return {(int)(256.0f * MP_LuminanzConv[0]), (int)(256.0f * MP_LuminanzConv[1]), (int)(256.0f * MP_LuminanzConv[2])};
}

// Truncates as well, but loses less: one third becomes 5461, and three of them make 16383 of
// 16384.
Weights14 weights14()
{
    return {(int)(16384.0f * MP_LuminanzConv[0]), (int)(16384.0f * MP_LuminanzConv[1]),
            (int)(16384.0f * MP_LuminanzConv[2])};
}

// With weights that add up to at most 256 the sum stays within 65535 * 256 = 16776960, and the
// result lies in 0..65535 like a channel value.
inline int lum8(const unsigned short *p, const Weights8 &w) { return (p[1] * w.g + p[0] * w.r + p[2] * w.b) >> 8; }

// The result is not shifted back: full scale is 65535 * 16384 = 1073725440. Callers divide by that
// number or shift by 16 to get a histogram bin. 64-bit arithmetic leaves room for weights that add
// up to more than 1.
inline long long lum14(const unsigned short *p, const Weights14 &w)
{
    return (long long)p[1] * w.g + (long long)p[0] * w.r + (long long)p[2] * w.b;
}

// The file's task block: the tasks read their inputs from here.
struct StatsTaskVars {
    int width, height;
    // The weights are copied in when the block is filled, so all bands of a run use the same ones.
    float r, g, b;
    const unsigned short *rgb;
    // The full average uses one float per band, the mid-tone sums use four.
    float *slots; // per-band partial sums
};

// Integer row sums times the weights (W <= 29999) or float groups of four
// (wider rows) over rows [y0, y1), without the 1/65535 factor when
// `scaleRows` is false.
float sumLuminanceRows(const unsigned short *rgb, int W, int y0, int y1, float r, float g, float b, bool scaleRows)
{
    float total = 0.0f;
    // A row of 29999 white pixels sums to 1965984465, which still fits an int; 32769 of them would
    // overflow. Wider rows therefore take the float path.
    if (W <= 29999) {
        for (int y = y0; y < y1; ++y) {
            const unsigned short *p = rgb + (size_t)y * W * 3;
            int sr = 0, sg = 0, sb = 0;
            for (int x = 0; x < W; ++x, p += 3) {
                sr += p[0];
                sg += p[1];
                sb += p[2];
            }
            // The factor is applied row by row here. A call for a single row thus returns exactly
            // the term that a call for many rows would add, which the row-order average depends
            // on.
            if (scaleRows)
                total += (float)sr * kInv65535 * r + (float)sg * kInv65535 * g + (float)sb * kInv65535 * b;
            else
                total += (float)sr * r + (float)sg * g + (float)sb * b;
        }
    } else {
        for (int y = y0; y < y1; ++y) {
            const unsigned short *p = rgb + (size_t)y * W * 3;
            int x = 0;
            // Four channel values add up to at most 262140, which a float holds exactly, so
            // rounding starts with the weights.
            for (; x + 4 <= W; x += 4, p += 12) {
                const int sr = p[0] + p[3] + p[6] + p[9];
                const int sg = p[1] + p[4] + p[7] + p[10];
                const int sb = p[2] + p[5] + p[8] + p[11];
                total += (float)sr * r + (float)sg * g + (float)sb * b;
            }
            // The up to three pixels left over when W is not a multiple of 4.
            for (; x < W; ++x, p += 3)
                total += (float)p[0] * r + (float)p[1] * g + (float)p[2] * b;
        }
        // Wide rows are scaled once at the end, unlike the narrow ones above.
        if (scaleRows)
            total *= kInv65535;
    }
    return total;
}

// NaN fails both comparisons and passes through unchanged.
float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Threshold trunc(q * N); a threshold that cannot be represented is never
// reached (NaN) or reached at once (very negative).
long long percentileThreshold(float q, long long n)
{
    // A quantile of 0.25 over 1000 samples gives a threshold of 250 samples.
    const double t = (double)q * (double)n;
    if (!(t == t))
        return LLONG_MAX;
    // Both limits lie just inside the 64-bit range of about 9.22e18; converting a larger double to
    // long long would be undefined.
    if (t >= 9.0e18)
        return LLONG_MAX;
    if (t <= -9.0e18)
        return LLONG_MIN;
    return (long long)t;
}

} // namespace

extern "C" {

void MP_task_GetAverageLuminanceFull(TaskFuncParams p);
void MP_task_SetLuminanceRGBFromBuffer(TaskFuncParams p);

namespace {

// One sampled row of the 4 x 4 grid: the luminances of every fourth pixel.
inline float gridRowTerm(const unsigned short *row, int W, const Weights8 &w)
{
    // The row is summed in integers and so is exact. The factor is 2^-16, which a float multiplies
    // without further rounding, so the conversion of s is the one place where a row term can lose
    // bits.
    long long s = 0;
    for (int x = 0; x < W; x += 4)
        s += lum8(row + (size_t)x * 3, w);
    return (float)s * 1.52587890625e-05f;
}

// The grid average from the sum of the row terms.
float gridAverageOfTotal(float total, int W, int H)
{
    // The divisor counts whole groups of four. A side under 4 pixels has no
    // whole group; divide by the samples visited instead of by 0.
    long long div = (long long)(H >> 2) * (long long)(W >> 2);
    // A picture of 100 x 3 has 25 groups across but none down; the sampled count is then 25 * 1.
    if (div <= 0)
        div = (long long)((H + 3) / 4) * (long long)((W + 3) / 4);
    // A side that is not a multiple of 4 has one sample more than it has whole groups, 3 against 2
    // for 10 pixels, so the quotient can pass 1 and is cut off there.
    return clamp01(total / (float)div);
}

// Row terms taken in bands and kept per row, for the averages whose serial
// sum the parallel form must give bit for bit.
struct RowTermVars {
    int width;
    // Read by the grid task; the float weights below are read by the full task.
    Weights8 w8;
    float r, g, b;
    const unsigned short *rgb;
    // One entry per sampled row: row y is stored at y / 4 by the grid task and at y by the full
    // task.
    float *terms;
};

} // namespace

void MP_task_GetAverageLuminanceGridRows(TaskFuncParams p);
void MP_task_GetAverageLuminanceFullRows(TaskFuncParams p);

// Serial form. Its top-to-bottom order of additions is the one MP_MT_GetAverageLuminance has to
// reproduce.
float MP_UI_GetAverageLuminance(const unsigned short *rgb, float width, float height)
{
    int W, H;
    if (!pictureSize(rgb, width, height, W, H))
        return 0.0f;
    const Weights8 w = weights8();
    float total = 0.0f;
    for (int y = 0; y < H; y += 4)
        total += gridRowTerm(rgb + (size_t)y * W * 3, W, w);
    return gridAverageOfTotal(total, W, H);
}

// The rows visited are multiples of 4, so y / 4 is a different entry for each of them and the
// bands need no locking among themselves.
void MP_task_GetAverageLuminanceGridRows(TaskFuncParams p)
{
    const RowTermVars *v = (const RowTermVars *)p.vars;
    for (int y = MP_GridRow(p.y_start, 0, 4); y < p.y_end; y += 4)
        v->terms[y / 4] = gridRowTerm(v->rgb + (size_t)y * v->width * 3, v->width, v->w8);
}

float MP_MT_GetAverageLuminance(const unsigned short *rgb, float width, float height)
{
    int W, H;
    if (!pictureSize(rgb, width, height, W, H))
        return 0.0f;
    MP_LibGuard g;
    // NaN marks a row as not yet measured; a real term is a scaled integer sum and cannot be NaN.
    // A height of 10 gives three entries, for rows 0, 4 and 8.
    std::vector<float> terms((size_t)(H + 3) / 4, NAN);
    RowTermVars vars{W, weights8(), 0.0f, 0.0f, 0.0f, rgb, terms.data()};
    // How the rows are split into bands does not affect the result, because each term depends on
    // its own row alone.
    MP_AnalysisRunSlotBands(MP_task_GetAverageLuminanceGridRows, &vars, H, MP_RowBandCount());
    // Added in row order, as the serial sum adds them; a band the task layer
    // skipped (a cancel was requested) is taken here.
    float total = 0.0f;
    for (size_t k = 0; k < terms.size(); ++k) {
        // NaN is the one value that differs from itself. The row is redone with the weights stored
        // in vars, so it matches the rows the tasks measured.
        if (terms[k] != terms[k])
            terms[k] = gridRowTerm(rgb + k * 4 * W * 3, W, vars.w8);
        total += terms[k];
    }
    return gridAverageOfTotal(total, W, H);
}

float MP_UI_GetAverageLuminanceFull(const unsigned short *rgb, float width, float height)
{
    int W, H;
    if (!pictureSize(rgb, width, height, W, H))
        return 0.0f;
    // Reads the whole picture in a single call, with each row scaled before it is added when W is
    // at most 29999.
    const float total =
        sumLuminanceRows(rgb, W, 0, H, MP_LuminanzConv[0], MP_LuminanzConv[1], MP_LuminanzConv[2], true);
    return clamp01(total / ((float)W * (float)H));
}

// One call per row, so that terms[y] holds just what the serial sum adds for that row.
void MP_task_GetAverageLuminanceFullRows(TaskFuncParams p)
{
    const RowTermVars *v = (const RowTermVars *)p.vars;
    for (int y = p.y_start; y < p.y_end; ++y)
        v->terms[y] = sumLuminanceRows(v->rgb, v->width, y, y + 1, v->r, v->g, v->b, true);
}

float MP_MT_GetAverageLuminanceFullInRowOrder(const unsigned short *rgb, float width, float height)
{
    int W, H;
    if (!pictureSize(rgb, width, height, W, H))
        return 0.0f;
    // Rows wider than that are summed in groups across the rows, not row by
    // row: they keep the serial sum.
    if (W > 29999)
        return MP_UI_GetAverageLuminanceFull(rgb, width, height);
    MP_LibGuard g;
    // One entry per row here, as no row is skipped; NaN again marks the rows not yet measured.
    std::vector<float> terms((size_t)H, NAN);
    const float *conv = MP_LuminanzConv;
    // The integer weights are zero because the full task does not read them.
    RowTermVars vars{W, Weights8{0, 0, 0}, conv[0], conv[1], conv[2], rgb, terms.data()};
    MP_AnalysisRunSlotBands(MP_task_GetAverageLuminanceFullRows, &vars, H, MP_RowBandCount());
    // Added in row order, as the serial sum adds them; a band the task layer
    // skipped (a cancel was requested) is taken here.
    float total = 0.0f;
    for (int y = 0; y < H; ++y) {
        float &t = terms[(size_t)y];
        if (t != t)
            t = sumLuminanceRows(rgb, W, y, y + 1, vars.r, vars.g, vars.b, true);
        total += t;
    }
    return clamp01(total / ((float)W * (float)H));
}

// Leaves out the 1/65535 factor; MP_MT_GetAverageLuminanceFull applies it once to the total. Owing
// to the different rounding the last bits can differ from the serial and row-order averages.
void MP_task_GetAverageLuminanceFull(TaskFuncParams p)
{
    const StatsTaskVars *v = (const StatsTaskVars *)p.vars;
    v->slots[p.aux1] = sumLuminanceRows(v->rgb, v->width, p.y_start, p.y_end, v->r, v->g, v->b, false);
}

float MP_MT_GetAverageLuminanceFull(const unsigned short *rgb, float width, float height)
{
    int W, H;
    if (!pictureSize(rgb, width, height, W, H))
        return 0.0f;
    MP_LibGuard g;
    const int n = MP_SumBandCount(H);
    float slots[MP_SUM_BANDS_MAX];
    memset(slots, 0, sizeof slots);
    StatsTaskVars vars{W, H, MP_LuminanzConv[0], MP_LuminanzConv[1], MP_LuminanzConv[2], rgb, slots};
    MP_AnalysisRunSlotBands(MP_task_GetAverageLuminanceFull, &vars, H, n);
    float sum = 0.0f;
    // Fixed band order again keeps the float total independent of which task ends first.
    for (int j = 0; j < n; ++j)
        sum += slots[j];
    return clamp01(sum * kInv65535 / ((float)W * (float)H));
}

void MP_UI_GetAverageRGBFull(const unsigned short *rgb, float width, float height, float *r, float *g, float *b)
{
    // These zeros are what the caller gets for a missing or empty picture.
    float mr = 0.0f, mg = 0.0f, mb = 0.0f;
    int W, H;
    if (pictureSize(rgb, width, height, W, H)) {
        float sr = 0.0f, sg = 0.0f, sb = 0.0f;
        const size_t n = (size_t)W * H;
        for (size_t i = 0; i < n; ++i) {
            sr += rgb[3 * i];
            sg += rgb[3 * i + 1];
            sb += rgb[3 * i + 2];
        }
        const float cnt = (float)W * (float)H;
        // The float sums are rounded, so a nearly white picture could come out slightly above 1
        // without the clamp.
        mr = clamp01(sr / cnt * kInv65535);
        mg = clamp01(sg / cnt * kInv65535);
        mb = clamp01(sb / cnt * kInv65535);
    }
    if (r)
        *r = mr;
    if (g)
        *g = mg;
    if (b)
        *b = mb;
}

// Min and max of the 14-bit luminance; `mode` 0 all pixels, 1 the minimum
// only above black, 2 the minimum only from `lo` and the maximum up to `hi`.
static void minMax14(const unsigned short *rgb, int W, int H, int mode, long long lo, long long hi, float *outMin,
                     float *outMax)
{
    // If no pixel qualifies these starting values are returned: the minimum reads as about 2.00003
    // and the maximum as 0. A minimum above the maximum therefore means that nothing was measured.
    long long mn = 2147483647LL, mx = 0;
    if (rgb && W > 0 && H > 0) {
        const Weights14 w = weights14();
        const size_t n = (size_t)W * H;
        for (size_t i = 0; i < n; ++i) {
            const long long l = lum14(rgb + 3 * i, w);
            // Minimum and maximum are filtered separately, so in mode 1 a black pixel is ignored
            // for the minimum but still takes part in the maximum.
            const bool minOk = mode == 0 || (mode == 1 && l > 0) || (mode == 2 && l >= lo);
            const bool maxOk = mode != 2 || l <= hi;
            if (minOk && l < mn)
                mn = l;
            if (maxOk && l > mx)
                mx = l;
        }
    }
    // The divisor is 16384 * 65535, the value of a white pixel with weights that add up to 1. The
    // division is done in double because a float cannot hold these integers exactly.
    if (outMin)
        *outMin = (float)((double)mn / 1073725440.0);
    if (outMax)
        *outMax = (float)((double)mx / 1073725440.0);
}

void MP_UI_GetMinMaxLuminance(const unsigned short *rgb, float width, float height, float *min, float *max)
{
    minMax14(rgb, sizeFromFloat(width), sizeFromFloat(height), 0, 0, 0, min, max);
}

void MP_UI_GetMinMaxLuminanceNoBlack(const unsigned short *rgb, float width, float height, float *min, float *max)
{
    minMax14(rgb, sizeFromFloat(width), sizeFromFloat(height), 1, 0, 0, min, max);
}

// A fraction of 0.1 takes the minimum among pixels of at least 10 percent luminance and the
// maximum among those of at most 90 percent.
void MP_UI_GetMinMaxLuminancePercent(const unsigned short *rgb, float fraction, float width, float height, float *min,
                                     float *max)
{
    // Same scale as lum14, so the bounds compare directly with its results.
    const double lo = (double)fraction * 16384.0 * 65535.0;
    const double hi = (1.0 - (double)fraction) * 16384.0 * 65535.0;
    // Luminances lie in 0..2^31; a bound outside that (or NaN) admits all or none.
    auto bound = [](double v, long long nanValue) -> long long {
        // The caller passes a value for NaN that shuts its side completely: a high lower bound or
        // a low upper bound. A NaN fraction thus returns the starting values of minMax14.
        if (!(v == v))
            return nanValue;
        if (v > 4.0e9)
            return 4000000000LL;
        if (v < -4.0e9)
            return -4000000000LL;
        return (long long)v;
    };
    minMax14(rgb, sizeFromFloat(width), sizeFromFloat(height), 2, bound(lo, 4000000000LL), bound(hi, -4000000000LL),
             min, max);
}

// Uses the plain sum of the channels instead of the luminance weights, which saves the
// multiplications. Full scale is 3 * 65535 = 196605. Without a picture the minimum is about
// 10922.8 and the maximum 0.
void MP_UI_EstimateMinMaxLuminance(const unsigned short *rgb, float width, float height, float *min, float *max)
{
    int W, H, mn = 2147483647, mx = 0;
    if (pictureSize(rgb, width, height, W, H)) {
        const size_t n = (size_t)W * H;
        for (size_t i = 0; i < n; ++i) {
            const int s = rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2];
            if (s < mn)
                mn = s;
            if (s > mx)
                mx = s;
        }
    }
    if (min)
        *min = (float)((double)mn / 196605.0);
    if (max)
        *max = (float)((double)mx / 196605.0);
}

static float floatLumExtreme(const float *rgbf, float width, float height, bool wantMax)
{
    // Returned as they are without a picture: 1.0e8 for the minimum, 0 for the maximum. The
    // maximum also stays at 0 if all luminances are negative.
    float mn = 1.0e8f, mx = 0.0f;
    int W, H;
    if (pictureSize(rgbf, width, height, W, H)) {
        const float r = MP_LuminanzConv[0], g = MP_LuminanzConv[1], b = MP_LuminanzConv[2];
        const size_t n = (size_t)W * H;
        for (size_t i = 0; i < n; ++i) {
            const float l = r * rgbf[3 * i] + g * rgbf[3 * i + 1] + b * rgbf[3 * i + 2];
            // A NaN luminance fails both comparisons and so changes neither extreme.
            if (l < mn)
                mn = l;
            if (l > mx)
                mx = l;
        }
    }
    return wantMax ? mx : mn;
}

float MP_GetMinLuminance(const float *rgbFloat, float width, float height)
{
    return floatLumExtreme(rgbFloat, width, height, false);
}

float MP_GetMaxLuminance(const float *rgbFloat, float width, float height)
{
    return floatLumExtreme(rgbFloat, width, height, true);
}

// Root of the mean squared distance from the given mean, over a 4 x 4 grid. If mean is the
// picture's average luminance, this is an estimate of the standard deviation.
float MP_UI_GetAverageLuminanceDistance(const unsigned short *rgb, float width, float height, float mean)
{
    int W, H;
    if (!pictureSize(rgb, width, height, W, H))
        return 0.0f;
    const float r = MP_LuminanzConv[0], g = MP_LuminanzConv[1], b = MP_LuminanzConv[2];
    float sum = 0.0f;
    for (int y = 0; y < H; y += 4)
        for (int x = 0; x < W; x += 4) {
            const unsigned short *p = rgb + ((size_t)y * W + x) * 3;
            const float d = mean - (p[0] * r + p[1] * g + p[2] * b) * kInv65535;
            sum += d * d;
        }
    // Same rule as in gridAverageOfTotal, so distance and grid average are divided by the same
    // count; change both together.
    long long div = (long long)(H >> 2) * (long long)(W >> 2);
    if (div <= 0)
        div = (long long)((H + 3) / 4) * (long long)((W + 3) / 4);
    return MP_sqrt(sum / (float)div);
}

int MP_UI_CalcHistogramPercentil(const unsigned short *rgb, int width, int height, float *p1, float *p2, float *p3,
                                 float q1, float q2, float q3, int step)
{
    const int kBins = 16384;
    // If the allocation fails, the three outputs are 0 and the function still returns 0, so the
    // return value does not reveal it.
    int *hist = (int *)calloc(kBins, sizeof(int));
    float out[3] = {0.0f, 0.0f, 0.0f};
    if (hist) {
        long long n = 0;
        if (step < 1)
            step = 1; // a step of 0 would never advance
        if (rgb && height >= 1 && width >= 1) {
            const Weights14 w = weights14();
            for (int y = 0; y < height; y += step) {
                const unsigned short *row = rgb + (size_t)y * width * 3;
                for (int x = 0; x < width; x += step) {
                    // White gives 1073725440 >> 16 = 16383, the last bin. The cap below matters
                    // when the weights add up to more than 1.
                    long long bin = lum14(row + (size_t)x * 3, w) >> 16;
                    if (bin > kBins - 1)
                        bin = kBins - 1;
                    ++hist[bin];
                    ++n;
                }
            }
        }
        // The thresholds come from the number of samples, not of pixels, so they fit the histogram
        // at any step.
        const long long thr[3] = {percentileThreshold(q1, n), percentileThreshold(q2, n), percentileThreshold(q3, n)};
        long long c = 0;
        for (int i = 0; i < kBins; ++i) {
            // A percentile is the first bin at which the running count reaches its threshold. With
            // 1000 samples and q = 0.5 the threshold is 500; if the count is 480 up to bin 8191
            // and 510 up to bin 8192, the result is 8192 / 16384 = 0.5.
            c += hist[i];
            for (int k = 0; k < 3; ++k)
                if (out[k] == 0.0f && thr[k] <= c)
                    out[k] = (float)i / 16384.0f;
        }
        free(hist);
    }
    if (p1)
        *p1 = out[0];
    if (p2)
        *p2 = out[1];
    if (p3)
        *p3 = out[2];
    return 0;
}

// Per band: Sw, Sr, Sg, Sb of the mid-tone weighted colours.
static inline void addMidTone(const unsigned short *p, float *s)
{
    const float r = p[0] * kInv65535, g = p[1] * kInv65535, b = p[2] * kInv65535;
    // The weight is 0 for black and for white and peaks at 1.5 where the channels add up to 1.5; a
    // sum of 0.6 gives 0.6. Clipped areas therefore have no say in the colour balance.
    const float w = 1.5f - fabsf(r + g + b - 1.5f);
    s[0] += w;
    s[1] += r * w;
    s[2] += g * w;
    s[3] += b * w;
}

void MP_task_SetLuminanceRGBFromBuffer(TaskFuncParams p)
{
    const StatsTaskVars *v = (const StatsTaskVars *)p.vars;
    float s[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int y = MP_GridRow(p.y_start, 0, 2); y < p.y_end; y += 2) {
        const unsigned short *row = v->rgb + (size_t)y * v->width * 3;
        for (int x = 0; x < v->width; x += 2)
            addMidTone(row + (size_t)x * 3, s);
    }
    // Four neighbouring floats per band starting at 4 * aux1, so bands do not overlap; the caller
    // reads them with the same layout.
    memcpy(v->slots + 4 * p.aux1, s, sizeof s);
}

void MP_UI_SetLuminanceRGBFromBuffer(const unsigned short *rgb, int width, int height, int multithreaded)
{
    const float third = 0.33333334f;
    // Without a picture the weights are set to equal thirds rather than left as they were.
    if (!rgb || width <= 0 || height <= 0) {
        MP_UI_SetLuminanzConvRGB(third, third, third);
        return;
    }
    MP_LibGuard g;
    float S[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // The serial path samples every 4th row and column, the task every 2nd, so the two modes can
    // give slightly different weights for one picture.
    if (!multithreaded) {
        for (int y = 0; y < height; y += 4) {
            const unsigned short *row = rgb + (size_t)y * width * 3;
            for (int x = 0; x < width; x += 4)
                addMidTone(row + (size_t)x * 3, S);
        }
    } else {
        const int n = MP_SumBandCount(height);
        float slots[MP_SUM_BANDS_MAX * 4];
        memset(slots, 0, sizeof slots);
        StatsTaskVars vars{width, height, 0.0f, 0.0f, 0.0f, rgb, slots};
        MP_AnalysisRunSlotBands(MP_task_SetLuminanceRGBFromBuffer, &vars, height, n);
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < 4; ++k)
                S[k] += slots[4 * j + k];
    }
    float sr = S[1], sg = S[2], sb = S[3];
    // A picture of pure black or white has a total weight of 0. All sums are then 0, the loop
    // below is not entered, and the final check falls back to equal thirds.
    if (S[0] > 0.0f) {
        sr /= S[0];
        sg /= S[0];
        sb /= S[0];
    }
    const float c = sr + sg + sb;
    const float d = c > 0.001f ? c : 0.001f;
    float w[3] = {sr * (1.0f / d), sg * (1.0f / d), sb * (1.0f / d)};
    // Raising to 1.01 and scaling back to a sum of 1 moves the weights apart: the largest grows at
    // the cost of the smallest. The loop ends once one weight is at 0.2 or less. The powers
    // compound to about 2.7 after 100 rounds, and equal weights, which would not separate, end at
    // that limit.
    for (int round = 0; round < 100 && w[0] > 0.2f && w[1] > 0.2f && w[2] > 0.2f; ++round) {
        for (float &x : w)
            x = powf(x, 1.01f);
        float s = w[0] + w[1] + w[2];
        // The negated test also catches a NaN sum.
        if (!(s > 0.001f))
            s = 0.001f;
        const float inv = 1.0f / s;
        for (float &x : w)
            x *= inv;
    }
    float s = w[0] + w[1] + w[2];
    // Rounding can leave the sum just above 1, which the check below would reject.
    if (s > 1.0f) {
        for (float &x : w)
            x /= s;
        s = w[0] + w[1] + w[2];
    }
    // A sum outside this range, or NaN, means the measurement gave no usable weights, and equal
    // thirds take their place.
    if (s > 0.95f && s <= 1.0f)
        MP_UI_SetLuminanzConvRGB(w[0], w[1], w[2]);
    else
        MP_UI_SetLuminanzConvRGB(third, third, third);
}

void MP_UI_GetBorderColorFromBuffer(int width, int height, const unsigned int *argb, unsigned char *r, unsigned char *g,
                                    unsigned char *b)
{
    long long sr = 0, sg = 0, sb = 0, count = 0;
    auto add = [&](int x, int y) {
        // Reads a pixel as 0xAARRGGBB; alpha is ignored.
        const unsigned int v = argb[(size_t)y * width + x];
        sr += (v >> 16) & 0xff;
        sg += (v >> 8) & 0xff;
        sb += v & 0xff;
        ++count;
    };
    if (argb && width > 0 && height > 0) {
        // Band depth is a 25th of the side, at most 10 pixels: 200 rows give 8, and 250 or more
        // give 10.
        int R = MP_iclamp(height / 25, 0, 10);
        int C = MP_iclamp(width / 25, 0, 10);
        // Both sides under 25 pixels give no band at all: take the outermost
        // row and column instead of dividing by a count of 0.
        if (R == 0 && C == 0)
            R = C = 1;
        // Corner pixels can be visited by this loop and by the column loop. They are counted each
        // time, so the result remains a true mean with the corners weighted more.
        for (int k = 0; k < R; ++k) {
            for (int x = 0; x < width; x += 4)
                add(x, k);
            for (int x = 0; x < width; x += 4)
                add(x, height - 1 - k);
        }
        for (int k = 0; k < C; ++k) {
            for (int y = 0; y < height; y += 4)
                add(k, y);
            for (int y = 0; y < height; y += 4)
                add(width - 1 - k, y);
        }
    }
    // Nothing to sample (no picture): black.
    const long long n = count > 0 ? count : 1;
    // Each output may be null; the mean is truncated, not rounded.
    if (r)
        *r = (unsigned char)(sr / n);
    if (g)
        *g = (unsigned char)(sg / n);
    if (b)
        *b = (unsigned char)(sb / n);
}

// Dotted grid of the histogram: horizontal lines upward from the bottom row
// every trunc(H / 5) rows on the even columns, vertical lines every
// trunc(W / 5) columns on the even rows. A side under 5 pixels has no room for
// inner lines and keeps only its first line (a spacing of 0 would never
// advance).
static void histogramGrid(unsigned int *argb, int pitch, int W, int H, int fullGrid)
{
    const unsigned int c = 0xFF606060u;
    // 100 rows give a spacing of 20 and lines at rows 99, 79, 59, 39 and 19.
    int s = (int)((float)H / 5.0f);
    int t = (int)((float)W / 5.0f);
    if (s < 1)
        s = H;
    if (t < 1)
        t = W;
    for (int y = H - 1; y >= 0; y -= s) {
        // Without the full grid the edge lines remain. The top one appears only if the spacing
        // lands on row 0, as it does for 101 rows but not for 100.
        if (fullGrid != 1 && y != 0 && y != H - 1)
            continue;
        for (int x = 0; x < W; x += 2)
            argb[(size_t)y * pitch + x] = c;
    }
    for (int x = 0; x < W; x += t) {
        if (fullGrid != 1 && x != 0 && x != W - 1)
            continue;
        for (int y = 0; y < H; y += 2)
            argb[(size_t)y * pitch + x] = c;
    }
}

int MP_UI_calcHistogram(const unsigned short *rgb, unsigned int *argb, int pitch, int srcWidth, int srcHeight,
                        int histWidth, int histHeight, int showLuminance, int showRed, int showGreen, int showBlue,
                        int cumulative, int fullGrid)
{
    if (!argb)
        return MP_ERR_BUFFER;
    const int W = histWidth, H = histHeight;
    if (W <= 0 || H <= 0)
        return 0;
    // The pitch counts pixels, not bytes. It is raised to W so that rows cannot overlap, and the
    // caller's buffer has to hold pitch * H pixels.
    if (pitch < W)
        pitch = W;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            argb[(size_t)y * pitch + x] = 0xFF202020u;
    // Drawn before the picture is checked, so a call without a picture still leaves an empty panel
    // besides returning the error.
    histogramGrid(argb, pitch, W, H, fullGrid);
    if (!rgb)
        return MP_ERR_BUFFER;

    // Radius of the smoothing: 0 below 50 columns, 1 for 256, 4 for 600.
    const int e = W < 50 ? 0 : MP_imax(1, W / 150);
    int *arr[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    for (int k = 0; k < 5; ++k) {
        // One entry more than there are bins: the search for the maximum below can read index W on
        // very narrow panels, and that entry stays 0.
        arr[k] = (int *)calloc((size_t)W + 1, sizeof(int));
        if (!arr[k]) {
            for (int j = 0; j < k; ++j)
                free(arr[j]);
            return MP_ERR_MEMORY;
        }
    }
    int *lum = arr[0], *red = arr[1], *green = arr[2], *blue = arr[3], *tmp = arr[4];

    if (srcWidth > 0 && srcHeight > 0) {
        // At least every 4th pixel, and about 150 samples along a large side: 6000 pixels are read
        // in steps of 40.
        const int sx = MP_imax(4, srcWidth / 150), sy = MP_imax(4, srcHeight / 150);
        const Weights8 w8 = weights8();
        const float fr = MP_LuminanzConv[0], fg = MP_LuminanzConv[1], fb = MP_LuminanzConv[2];
        auto fbin = [W](float v) {
            // Dividing by 65536 rather than 65535 puts the value 65535 into the last bin instead
            // of one past it.
            int b = (int)(v / 65536.0f * (float)W);
            return MP_iclamp(b, 0, W - 1);
        };
        for (int y = 0; y < srcHeight; y += sy) {
            const unsigned short *row = rgb + (size_t)y * srcWidth * 3;
            for (int x = 0; x < srcWidth; x += sx) {
                const unsigned short *p = row + (size_t)x * 3;
                // Up to this width value * W stays below 2^30, so int arithmetic is enough. A
                // value of 32768 on 256 columns goes to bin 128, and 65535 goes to bin 255.
                if (W <= 16383) {
                    ++red[(p[0] * W) >> 16];
                    ++green[(p[1] * W) >> 16];
                    ++blue[(p[2] * W) >> 16];
                    // Weights that add up to more than 1 could push the luminance past the last
                    // bin.
                    const int l = MP_iclamp(lum8(p, w8), 0, 65535);
                    ++lum[(l * W) >> 16];
                } else {
                    ++red[fbin(p[0])];
                    ++green[fbin(p[1])];
                    ++blue[fbin(p[2])];
                    ++lum[fbin(p[0] * fr + p[1] * fg + p[2] * fb)];
                }
            }
        }
    }

    // The index order red, green, blue, luminance is shared with shown, yc and colours below; a
    // change has to be made in all of them.
    int *order[4] = {red, green, blue, lum};
    if (e > 0) {
        for (int *h : order) {
            for (int i = 0; i < W; ++i) {
                long long s = 0;
                for (int k = -e; k <= e; ++k)
                    s += h[MP_iclamp(i + k, 0, W - 1)];
                // A box average over 2 * e + 1 bins, with the edge bins repeated. The factor 64
                // keeps fractions in the integers: a single count at e = 1 becomes 64 / 3 = 21
                // instead of 0. All four curves get the same factor, so their heights stay
                // comparable. tmp is needed because later bins still read the unsmoothed
                // neighbours.
                tmp[i] = (int)(s * 64 / (2 * e + 1));
            }
            memcpy(h, tmp, (size_t)W * sizeof(int));
        }
    }
    // Done after smoothing, so the running totals add up the smoothed counts.
    if (cumulative)
        for (int *h : order)
            for (int i = 1; i < W; ++i)
                h[i] += h[i - 1];

    const bool shown[4] = {showRed != 0, showGreen != 0, showBlue != 0, showLuminance != 0};
    int m = 0;
    {
        // The scale leaves out e + 1 bins at each end, bins 2 to 253 for W = 256, so that a spike
        // of clipped black or white does not flatten the rest. Such a spike may rise past the top
        // of the panel, which the fill below has to allow for.
        int i0 = e + 1, i1 = W - e - 2;
        if (i1 < i0)
            i1 = i0;
        i0 = MP_iclamp(i0, 0, W);
        i1 = MP_iclamp(i1, 0, W);
        for (int c = 0; c < 4; ++c)
            if (shown[c])
                for (int i = i0; i <= i1; ++i)
                    m = MP_imax(m, order[c][i]);
        // An empty histogram would otherwise divide by 0.
        if (m < 1)
            m = 1;
    }
    const float fm = (float)m, fH = (float)H;

    for (int x = 0; x < W; ++x) {
        // The grey ramp follows the tone of the bin: 0 at the left edge, 127 at column 128 of 256.
        const unsigned int shade = (unsigned int)((float)x / (float)W * 255.0f);
        int yc[4];
        for (int c = 0; c < 4; ++c)
            yc[c] = shown[c] ? H - (int)((float)order[c][x] / fm * fH) : H;
        // yc is the row where a curve's fill begins: half the maximum on 100 rows gives 50, and a
        // hidden curve gives H and fills nothing. The topmost of the four starts the column.
        int top = MP_imin(MP_imin(yc[0], yc[1]), MP_imin(yc[2], yc[3]));
        if (top < 0)
            top = 0;
        // Below the luminance curve the column is plain grey, so the coloured fill ends there.
        int bottom = shown[3] ? MP_imax(yc[3], 0) : H;
        for (int y = top; y < bottom && y < H; ++y) {
            unsigned int &px = argb[(size_t)y * pitch + x];
            unsigned int ch[3] = {(px >> 16) & 0xff, (px >> 8) & 0xff, px & 0xff};
            // Each channel whose curve reaches this row is brightened by the shade on top of what
            // is there. Overlapping curves thus mix, red with green towards yellow, and the grid
            // shines through.
            for (int c = 0; c < 3; ++c)
                if (shown[c] && yc[c] <= y)
                    ch[c] = MP_imin(255, (int)(ch[c] + shade));
            px = 0xFF000000u | (ch[0] << 16) | (ch[1] << 8) | ch[2];
        }
        for (int y = MP_imax(bottom, 0); y < H; ++y)
            argb[(size_t)y * pitch + x] = 0xFF000000u | (shade << 16) | (shade << 8) | shade;
    }

    static const int colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int c = 0; c < 4; ++c) {
        if (!shown[c])
            continue;
        for (int x = 0; x + 1 < W; ++x) {
            // An empty bin gives (int)(-0.9) = 0 and so row H, just below the panel, and a spike
            // can give a negative row. The code relies on the line routine, which receives W and
            // H, to clip both.
            const int y0 = H - (int)((float)order[c][x] / fm * fH - 0.9f);
            const int y1 = H - (int)((float)order[c][x + 1] / fm * fH - 0.9f);
            MP_lineToArgbPitchBuffer(argb, pitch, W, H, colours[c][0], colours[c][1], colours[c][2], x, y0, x + 1, y1);
        }
    }

    // Drawn a second time because the fill and the outlines have covered parts of the first grid.
    histogramGrid(argb, pitch, W, H, fullGrid);
    for (int *a : arr)
        free(a);
    return 0;
}

} // extern "C"
