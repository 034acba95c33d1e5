// Median-threshold bitmaps: every picture reduced to the quantile band of its
// own luminance each pixel lies in, so two exposures of one scene can be
// compared whatever their brightness; the box smoothing every comparison
// applies first; the congruence (share of equal bytes) the alignment searches
// maximise.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_frame.h"
#include "merge/mp_bands.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kBins = 16384;
// The single-precision value nearest to 1/16383: a bin as a 0..1 fraction.
constexpr float kBinFraction = 1.0f / 16383.0f;

struct LumWeights {
    int r, g, b;
};

LumWeights ReadWeights()
{
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    return {int(wr * 16384.0f), int(wg * 16384.0f), int(wb * 16384.0f)};
}

inline int LumIndex(const uint16_t *p, const LumWeights &k)
{
    const int64_t v = int64_t(k.r) * p[0] + int64_t(k.g) * p[1] + int64_t(k.b) * p[2];
    // Weights that do not sum to one must not index past the table.
    return int(std::clamp<int64_t>(v >> 16, 0, kBins - 1));
}

int64_t HistogramRows(const uint16_t *picture, int w, int first, int end, int sx, int sy, const LumWeights &k,
                      uint32_t *hist);

// Counts the histogram: every pixel, or (sampled) every sx-th column of every
// sy-th row with the steps width/400 and height/400. Returns the count.
int64_t Histogram(const uint16_t *picture, int w, int h, bool sampled, const LumWeights &k, uint32_t *hist)
{
    std::memset(hist, 0, sizeof(uint32_t) * kBins);
    int sx = sampled ? w / 400 : 1, sy = sampled ? h / 400 : 1;
    sx = std::max(sx, 1);
    sy = std::max(sy, 1);
    if (!sampled) {
        // Every pixel: per-band tables summed afterwards (integer counts, so
        // the sum is the same for every split).
        const int bands = mpbands::BandCount(int64_t(w) * h, h);
        std::vector<uint32_t> parts;
        try {
            parts.assign(std::size_t(bands) * kBins, 0);
        } catch (...) {
            return HistogramRows(picture, w, 0, h, 1, 1, k, hist);
        }
        mpbands::ForEachBand(h, bands, [&](int first, int end, int band) {
            HistogramRows(picture, w, first, end, 1, 1, k, parts.data() + std::size_t(band) * kBins);
        });
        for (int b = 0; b < bands; ++b)
            for (int i = 0; i < kBins; ++i)
                hist[i] += parts[std::size_t(b) * kBins + i];
        return int64_t(w) * h;
    }
    return HistogramRows(picture, w, 0, h, sx, sy, k, hist);
}

// Adds every sx-th pixel of every sy-th row from `first` below `end` to hist.
int64_t HistogramRows(const uint16_t *picture, int w, int first, int end, int sx, int sy, const LumWeights &k,
                      uint32_t *hist)
{
    int64_t n = 0;
    for (int y = first; y < end; y += sy) {
        const uint16_t *row = picture + std::size_t(y) * std::size_t(w) * 3;
        for (int x = 0; x < w; x += sx) {
            ++hist[LumIndex(row + std::size_t(x) * 3, k)];
            ++n;
        }
    }
    return n;
}

// The first bins whose running sums exceed each quantile count in turn
// (bins 0..16382 only); -1 for a quantile not reached.
void FindQuantiles(const uint32_t *hist, const int64_t *q, int count, int *bin)
{
    int64_t sum = 0;
    int j = 0;
    for (int i = 0; i < count; ++i)
        bin[i] = -1;
    for (int b = 0; b < kBins - 1 && j < count; ++b) {
        sum += hist[b];
        while (j < count && sum > q[j])
            bin[j++] = b;
    }
}

// A found bin's fraction and table boundary; a missing one gives 1.0 and
// 16383.
void Threshold(int bin, float *fraction, int *boundary)
{
    if (bin < 0) {
        *fraction = 1.0f;
        *boundary = kBins - 1;
        return;
    }
    const float f = float(bin) * kBinFraction;
    *fraction = f;
    *boundary = int(f * 16383.0f);
}

void FillLevels(unsigned char *table, const int *boundary, int count)
{
    int start = 0;
    for (int level = 0; level <= count; ++level) {
        const int end = level < count ? std::clamp(boundary[level], 0, kBins) : kBins;
        for (int i = start; i < end; ++i)
            table[i] = (unsigned char)level;
        start = std::max(start, end);
    }
}

void MapPixels(const uint16_t *picture, unsigned char *bitmap, int w, int h, const unsigned char *table,
               const LumWeights &k)
{
    const int bands = mpbands::BandCount(int64_t(w) * h, h);
    mpbands::ForEachBand(h, bands, [&](int first, int end, int) {
        const std::size_t a = std::size_t(first) * std::size_t(w), b = std::size_t(end) * std::size_t(w);
        for (std::size_t i = a; i < b; ++i)
            bitmap[i] = table[LumIndex(picture + i * 3, k)];
    });
}

void WriteFractions(const float *f, float *lower, float *median, float *upper)
{
    if (lower)
        *lower = f[0];
    if (median)
        *median = f[1];
    if (upper)
        *upper = f[2];
}

// Builds a bitmap from `count` quantiles (percent). `levelOf` maps the
// boundaries to levels; the returned fractions are those of `report`.
void BuildBitmap(const uint16_t *picture, unsigned char *bitmap, int w, int h, bool sampled, const int *percent,
                 int count, const int *report, bool twoLevel, float *lower, float *median, float *upper)
{
    float fractions[3] = {1.0f, 1.0f, 1.0f};
    if (picture == nullptr || bitmap == nullptr || w <= 0 || h <= 0) {
        WriteFractions(fractions, lower, median, upper);
        return;
    }
    const LumWeights k = ReadWeights();
    std::vector<uint32_t> hist(kBins);
    const int64_t n = Histogram(picture, w, h, sampled, k, hist.data());
    int64_t q[12];
    int bin[12];
    for (int i = 0; i < count; ++i)
        q[i] = percent[i] == 50 ? n / 2 : n * percent[i] / 100;
    FindQuantiles(hist.data(), q, count, bin);
    float f[12];
    int t[12];
    for (int i = 0; i < count; ++i)
        Threshold(bin[i], &f[i], &t[i]);
    unsigned char table[kBins];
    if (twoLevel) {
        const int last = t[count - 1];
        FillLevels(table, &last, 1);
    } else {
        FillLevels(table, t, count);
    }
    MapPixels(picture, bitmap, w, h, table, k);
    for (int i = 0; i < 3; ++i)
        fractions[i] = f[report[i]];
    WriteFractions(fractions, lower, median, upper);
}

// The 2n box mean of the rows first..end-1 along each row: a window of 2n
// bytes from x-n+1 to x+n, edges repeating the first and last byte.
void RowPass(const unsigned char *in, unsigned char *out, int w, int first, int end, int n)
{
    const uint32_t k = (1u << 20) / uint32_t(2 * n);
    // Columns whose window lies inside the row need no clamping.
    const int inA = std::min(w, std::max(0, n - 1));
    const int inB = std::clamp(w - n - 1, inA, w);
    for (int y = first; y < end; ++y) {
        const unsigned char *src = in + std::size_t(y) * std::size_t(w);
        unsigned char *dst = out + std::size_t(y) * std::size_t(w);
        auto at = [&](int i) { return uint32_t(src[std::clamp(i, 0, w - 1)]); };
        uint32_t s = 0;
        for (int i = -n + 1; i <= n; ++i)
            s += at(i);
        int x = 0;
        for (; x < inA; ++x) {
            dst[x] = (unsigned char)((s * k) >> 20);
            s += at(x + n + 1);
            s -= at(x - n + 1);
        }
        for (; x < inB; ++x) {
            dst[x] = (unsigned char)((s * k) >> 20);
            s += uint32_t(src[x + n + 1]);
            s -= uint32_t(src[x - n + 1]);
        }
        for (; x < w; ++x) {
            dst[x] = (unsigned char)((s * k) >> 20);
            s += at(x + n + 1);
            s -= at(x - n + 1);
        }
    }
}

// The same mean down the columns for the output rows first..end-1. The
// running sums of a whole row of columns are kept in `sums`, so the pass reads
// and writes whole rows instead of walking each column with the row stride.
void ColumnPass(const unsigned char *in, unsigned char *out, int w, int h, int first, int end, int n, uint32_t *sums)
{
    const uint32_t k = (1u << 20) / uint32_t(2 * n);
    auto row = [&](int i) { return in + std::size_t(std::clamp(i, 0, h - 1)) * std::size_t(w); };
    std::fill(sums, sums + w, 0u);
    for (int i = first - n + 1; i <= first + n; ++i) {
        const unsigned char *r = row(i);
        for (int x = 0; x < w; ++x)
            sums[x] += r[x];
    }
    for (int y = first; y < end; ++y) {
        unsigned char *dst = out + std::size_t(y) * std::size_t(w);
        const unsigned char *add = row(y + n + 1), *sub = row(y - n + 1);
        for (int x = 0; x < w; ++x) {
            const uint32_t s = sums[x];
            dst[x] = (unsigned char)((s * k) >> 20);
            // The window sum stays non-negative, so wrapping arithmetic is exact.
            sums[x] = s + uint32_t(add[x]) - uint32_t(sub[x]);
        }
    }
}

void SmoothNxN(int n, int w, int h, unsigned char *bitmap, unsigned char *scratch)
{
    if (bitmap == nullptr || scratch == nullptr || w < 1 || h < 1)
        return;
    if (n >= w)
        n = w - 1;
    if (n <= 0)
        return;
    int bands = mpbands::BandCount(int64_t(w) * h, h);
    std::vector<uint32_t> sums;
    try {
        sums.resize(std::size_t(bands) * std::size_t(w));
    } catch (...) {
        try {
            bands = 1;
            sums.resize(std::size_t(w));
        } catch (...) {
            return;
        }
    }
    mpbands::ForEachBand(h, bands, [&](int first, int end, int) { RowPass(bitmap, scratch, w, first, end, n); });
    mpbands::ForEachBand(h, bands, [&](int first, int end, int band) {
        ColumnPass(scratch, bitmap, w, h, first, end, n, sums.data() + std::size_t(band) * std::size_t(w));
    });
}

struct CongruenceVars {
    const unsigned char *a, *b;
    int w;
    int64_t *counts;
};

int64_t CountEqual(const unsigned char *a, const unsigned char *b, std::size_t n)
{
    int64_t c = 0;
    for (std::size_t i = 0; i < n; ++i)
        c += a[i] == b[i];
    return c;
}

} // namespace

extern "C" {

void MP_convertToMTB4(uint16_t *picture, unsigned char *bitmap, int w, int h, float *lower, float *median, float *upper)
{
    static const int percent[3] = {17, 50, 83}, report[3] = {0, 1, 2};
    BuildBitmap(picture, bitmap, w, h, true, percent, 3, report, false, lower, median, upper);
}

void MP_convertToMTB(uint16_t *picture, unsigned char *bitmap, int w, int h, float *lower, float *median, float *upper)
{
    MP_convertToMTB4(picture, bitmap, w, h, lower, median, upper);
}

void MP_convertToMTB2(uint16_t *picture, unsigned char *bitmap, int w, int h, float *lower, float *median, float *upper)
{
    static const int percent[3] = {17, 50, 95}, report[3] = {0, 1, 2};
    BuildBitmap(picture, bitmap, w, h, false, percent, 3, report, true, lower, median, upper);
}

void MP_convertToMTB6(uint16_t *picture, unsigned char *bitmap, int w, int h, float *lower, float *median, float *upper)
{
    static const int percent[5] = {17, 33, 50, 66, 83}, report[3] = {0, 2, 4};
    BuildBitmap(picture, bitmap, w, h, true, percent, 5, report, false, lower, median, upper);
}

void MP_convertToMTB12(uint16_t *picture, unsigned char *bitmap, int w, int h, float *lower, float *median,
                       float *upper)
{
    static const int percent[11] = {8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92}, report[3] = {1, 5, 9};
    BuildBitmap(picture, bitmap, w, h, true, percent, 11, report, false, lower, median, upper);
}

void MP_smoothMTBNxN(int n, int w, int h, unsigned char *bitmap, unsigned char *scratch)
{
    SmoothNxN(n, w, h, bitmap, scratch);
}

void MP_smoothMTB4x4(int w, int h, unsigned char *bitmap, unsigned char *scratch)
{
    SmoothNxN(2, w, h, bitmap, scratch);
}

void MP_smoothMTB(int n, int w, int h, unsigned char *bitmap, unsigned char *scratch)
{
    if (n == 2 && w > 4 && h > 4)
        MP_smoothMTB4x4(w, h, bitmap, scratch);
    else
        MP_smoothMTBNxN(n, w, h, bitmap, scratch);
}

void MP_smoothmedianMTB3x3(int w, int h, unsigned char *bitmap, unsigned char *scratch)
{
    if (bitmap == nullptr || scratch == nullptr || w < 1 || h < 1)
        return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char v[9];
            int i = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    v[i++] = bitmap[std::size_t(std::clamp(y + dy, 0, h - 1)) * w + std::clamp(x + dx, 0, w - 1)];
            std::nth_element(v, v + 4, v + 9);
            scratch[std::size_t(y) * w + x] = v[4];
        }
    std::memcpy(bitmap, scratch, std::size_t(w) * std::size_t(h));
}

// Sampled on every fourth row and column. The share is taken of the samples
// actually compared, so it stays within 0..1 for any size.
float MP_calcMTBcongruence(unsigned char *a, unsigned char *b, int w, int h)
{
    if (a == nullptr || b == nullptr || w <= 0 || h <= 0)
        return 0.0f;
    int64_t count = 0, samples = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
            count += a[i] == b[i];
            ++samples;
        }
    return float(count) / float(samples);
}

float MP_calcMTBcongruenceFull(unsigned char *a, unsigned char *b, int w, int h)
{
    if (a == nullptr || b == nullptr || w <= 0 || h <= 0)
        return 0.0f;
    const int64_t c = CountEqual(a, b, std::size_t(w) * std::size_t(h));
    return float(c) / float(int64_t(w) * h);
}

void MP_task_calcMTBcongruenceFull(TaskFuncParams p)
{
    const CongruenceVars &v = *static_cast<const CongruenceVars *>(p.vars);
    const std::size_t first = std::size_t(p.y_start) * std::size_t(v.w);
    v.counts[p.aux1] = CountEqual(v.a + first, v.b + first, std::size_t(p.y_end - p.y_start) * std::size_t(v.w));
}

float MP_MT_calcMTBcongruenceFull(unsigned char *a, unsigned char *b, int w, int h)
{
    if (a == nullptr || b == nullptr || w <= 0 || h <= 0)
        return 0.0f;
    MP_LibGuard guard;
    const int bands = MP_ThreadBands();
    std::vector<int64_t> counts;
    try {
        counts.assign(std::size_t(bands), 0);
    } catch (...) {
        return 0.0f;
    }
    CongruenceVars vars{a, b, w, counts.data()};
    int index = 0;
    MP_ForEachBand(h, bands, [&](int start, int end) {
        TaskFuncParams tp{};
        tp.y_start = start;
        tp.y_end = end;
        tp.aux1 = index++;
        tp.vars = &vars;
        C_AddTask(MP_task_calcMTBcongruenceFull, tp);
    });
    C_WaitTasks();
    int64_t total = 0;
    for (int64_t c : counts)
        total += c;
    return float(total) / float(int64_t(w) * h);
}

float MP_UI_CalcImageCongruenceConstantSrc(unsigned char *reference, unsigned char *scratch, unsigned char *bitmap,
                                           uint16_t *picture, int w, int h)
{
    MP_convertToMTB4(picture, bitmap, w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, bitmap, scratch);
    return MP_calcMTBcongruenceFull(reference, bitmap, w, h);
}

float MP_UI_CalcImageCongruence(uint16_t *a, uint16_t *b, int w, int h)
{
    if (a == nullptr || b == nullptr || w <= 0 || h <= 0)
        return 0.0f;
    const std::size_t n = std::size_t(w) * std::size_t(h);
    std::vector<unsigned char> ma, mb, scratch;
    try {
        ma.resize(n);
        mb.resize(n);
        scratch.resize(n);
    } catch (...) {
        return 0.0f;
    }
    MP_convertToMTB4(a, ma.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, ma.data(), scratch.data());
    MP_convertToMTB4(b, mb.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, mb.data(), scratch.data());
    return MP_calcMTBcongruenceFull(ma.data(), mb.data(), w, h);
}

int MP_UI_CalcImageCongruencePossible(uint16_t *picture, int w, int h)
{
    if (picture == nullptr || w <= 0 || h <= 0)
        return 0;
    std::vector<unsigned char> map;
    try {
        map.resize(std::size_t(w) * std::size_t(h));
    } catch (...) {
        return 0;
    }
    float lower = 1.0f, median = 1.0f, upper = 1.0f;
    MP_convertToMTB4(picture, map.data(), w, h, &lower, &median, &upper);
    return (lower > 0.97f || upper < 0.03f) ? 0 : 1;
}

} // extern "C"
