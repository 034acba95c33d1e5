/*
 * Calibration of stacked pictures: hot-pixel repair from a dark frame,
 * division by a flat frame (grey or per channel), and sigma clipping, which
 * combines frames into their mean after dropping the values that lie too far
 * from the centre of their pixel's values.
 */
#include "merge/mp_calibration.h"

#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "dispatch/mp_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Repairs hot pixels, divides by flat frames and sigma-clips frame stacks, running most of the
// work as row-band tasks. Each entry point checks its arguments, takes the library lock, fills a
// CalibVars on its stack and passes the tasks a pointer to it, so the struct must outlive them.
// Dark-frame repair first marks pixels in a flag map, then runs passes that alternate between the
// picture and a copy. Flat division works in place, pixel by pixel. Both sigma-clipping forms
// share clipRows; the threaded one gives each band its own counters and sums them after the wait.
struct CalibVars {
    int W, H, s, sigma;
    const uint16_t *dark;
    uint16_t *flags;
    const uint16_t *src;
    uint16_t *dst;
    int lr, lg, lb; /* luminance weights x 16384 */
    /* flat frames */
    uint16_t *pic;
    const uint16_t *flat;
    float a, strength, avg[3];
    /* sigma clipping */
    int type, n, width;
    uint16_t *const *frames;
    float kl, kh;
    int32_t *out;
    int *counts; /* three per task */
};


// The low bits mark channels that are hot in the pixel itself and bar them from averages. The high
// bits only say that the pixel needs repair, and darkPass treats them alike.
const int kFlagR = 1, kFlagG = 2, kFlagB = 4, kRepair = 16 | 32 | 64;

inline int clampi(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

} // namespace

extern "C" {

// Marks a pixel for repair when it or one of its four direct neighbours exceeds sigma in the dark
// frame, so the surroundings of a hot pixel are smoothed with it. Sigma is in 16-bit units and the
// comparison is strict: at 65535 or above nothing is marked.
void MP_taskpre_CalibrateDarkFrame(TaskFuncParams tp)
{
    const CalibVars &v = *(const CalibVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const uint16_t *p = v.dark + ((size_t)y * v.W + x) * 3;
            int f = 0;
            if (p[0] > v.sigma)
                f |= kFlagR | 16;
            if (p[1] > v.sigma)
                f |= kFlagG | 16;
            if (p[2] > v.sigma)
                f |= kFlagB | 16;
            const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (auto &c : nb) {
                // Clamping makes a border pixel its own neighbour on the missing side, which adds
                // no false mark.
                const uint16_t *q = v.dark + ((size_t)clampi(c[1], v.H - 1) * v.W + clampi(c[0], v.W - 1)) * 3;
                if (q[0] > v.sigma)
                    f |= 16;
                if (q[1] > v.sigma)
                    f |= 32;
                if (q[2] > v.sigma)
                    f |= 64;
            }
            v.flags[(size_t)y * v.W + x] = (uint16_t)f;
        }
}

} // extern "C"

namespace {

/* One repair pass over the task's rows; size 1 divides through 16384 / n. */
void darkPass(TaskFuncParams tp, bool small)
{
    const CalibVars &v = *(const CalibVars *)tp.vars;
    // The table is built once, by the first call, and C++ makes that initialisation safe between
    // threads.
    static const int *const inv = [] {
        static int t[10] = {0};
        for (int n = 1; n <= 9; ++n)
            t[n] = 16384 / n;
        return t;
    }();
    const int s = small ? 1 : v.s;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const uint16_t *own = v.src + i * 3;
            uint16_t *d = v.dst + i * 3;
            if (!(v.flags[i] & kRepair)) {
                d[0] = own[0], d[1] = own[1], d[2] = own[2];
                continue;
            }
            long long clean[3] = {0, 0, 0}, all[3] = {0, 0, 0};
            int nc[3] = {0, 0, 0}, na = 0;
            for (int dy = -s; dy <= s; ++dy) {
                // At the border the clamped edge pixels are counted repeatedly, so na is the full
                // window size everywhere: 9 for s = 1, 25 for s = 2.
                const int yy = clampi(y + dy, v.H - 1);
                for (int dx = -s; dx <= s; ++dx) {
                    const size_t j = (size_t)yy * v.W + clampi(x + dx, v.W - 1);
                    const uint16_t *q = v.src + j * 3;
                    const int f = v.flags[j];
                    ++na;
                    for (int c = 0; c < 3; ++c) {
                        all[c] += q[c];
                        // Hot samples are left out per channel: a pixel hot only in red still
                        // contributes its green and blue.
                        if (!(f & (1 << c)))
                            clean[c] += q[c], ++nc[c];
                    }
                }
            }
            // Luminance in 14 bits, roughly 0..16384: the weights carry 14 bits and the samples
            // 16, and the shift drops 16. It sets how much of its own value the pixel keeps, so
            // dark pixels take almost the whole mean and bright ones change little.
            const int l = (v.lg * own[1] + v.lr * own[0] + v.lb * own[2]) >> 16;
            for (int c = 0; c < 3; ++c) {
                // When all samples of a channel are hot, the mean of the whole window is used,
                // which also avoids dividing by zero.
                const long long sum = nc[c] ? clean[c] : all[c];
                const int cnt = nc[c] ? nc[c] : na;
                // The table division rounds slightly low: nine samples of 1000 give 9000 * 1820 >>
                // 14 = 999.
                const long long mean = small && cnt <= 9 ? (sum * inv[cnt]) >> 14 : sum / cnt;
                const long long r = (mean * (16384 - l) + (long long)own[c] * l) >> 14;
                d[c] = (uint16_t)std::min<long long>(65535, std::max<long long>(0, r));
            }
        }
}

} // namespace

extern "C" {

void MP_task1_CalibrateDarkFrame(TaskFuncParams tp) { darkPass(tp, true); }
void MP_task2_CalibrateDarkFrame(TaskFuncParams tp) { darkPass(tp, false); }

int MP_UI_CalibrateDarkFrame(int iterations, uint16_t *picture, const uint16_t *dark, int width, int height, int size,
                             int sigma)
{
    if (!picture || !dark || width < 1 || height < 1)
        return MP_ERR_ARGUMENT;
    MP_LibGuard lock;
    const double t0 = MP_UI_GetActualTime();
    const size_t cells = (size_t)width * (size_t)height;
    uint16_t *flags = (uint16_t *)std::malloc(cells * sizeof(uint16_t));
    uint16_t *copy = (uint16_t *)std::malloc(cells * 3 * sizeof(uint16_t));
    // free accepts null, so one branch covers either allocation failing.
    if (!flags || !copy) {
        std::free(flags);
        std::free(copy);
        return MP_ERR_MEMORY;
    }
    CalibVars v{};
    v.W = width;
    v.H = height;
    // At least 1, so the window always holds neighbours. A value of 1 also selects the table-based
    // task below.
    v.s = std::max(1, std::min(size, MP_MAX_KERNEL_HEIGHT));
    v.sigma = sigma;
    v.dark = dark;
    v.flags = flags;
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    v.lr = (int)mp_lum_weight14(wr);
    v.lg = (int)mp_lum_weight14(wg);
    v.lb = (int)mp_lum_weight14(wb);
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    // The flags come from the dark frame alone, so they are computed once and hold for all passes.
    MP_RunRowBands(MP_taskpre_CalibrateDarkFrame, TaskParams, height, MP_ThreadBands());
    /* the pass count is bounded: a huge count from a caller never loops
     * for hours over an already repaired picture */
    const int passes = std::max(1, std::min(iterations, 1000));
    uint16_t *bufs[2] = {picture, copy};
    for (int p = 0; p < passes; ++p) {
        // The tasks reach src and dst through the pointer to v, so one pass has to be complete
        // before these are swapped for the next.
        v.src = bufs[p % 2];
        v.dst = bufs[(p + 1) % 2];
        MP_RunRowBands(v.s == 1 ? MP_task1_CalibrateDarkFrame : MP_task2_CalibrateDarkFrame, TaskParams, height,
                       MP_ThreadBands());
    }
    // An odd number of passes ends in the copy: with 3 the data goes picture, copy, picture, copy.
    if (passes % 2)
        std::memcpy(picture, copy, cells * 3 * sizeof(uint16_t));
    std::free(flags);
    std::free(copy);
    if (!MP_UI_GetShowExecuteKernelOutput())
        return 0;
    return MP_LogTiming("MP_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", size, iterations, sigma,
                        MP_UI_CalcTimeDifference(t0));
}

void MP_task_CalibrateFlatFrame(TaskFuncParams tp)
{
    const CalibVars &v = *(const CalibVars *)tp.vars;
    for (size_t i = (size_t)tp.y_start * v.W; i < (size_t)tp.y_end * v.W; ++i) {
        const uint16_t *f = v.flat + i * 3;
        // The floor of 0.001 keeps the divisor above 0 for a black flat pixel at full strength.
        const float o = std::max(((float)f[0] + f[1] + f[2]) / 3.0f * kInv65535, 0.001f);
        // Strength 1 gives the plain quotient average / flat; lower values pull the factor towards
        // 1. With average 0.5 and flat 0.25 the factor is 2 at strength 1 and 1.5 / 1.25 = 1.2 at
        // strength 0.
        const float factor = (v.a + 1.0f - v.strength) / (o + 1.0f - v.strength);
        uint16_t *p = v.pic + i * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = mp_store01(std::min(1.0f, (float)p[c] * kInv65535 * factor));
    }
}

int MP_UI_CalibrateFlatFrame(uint16_t *picture, const uint16_t *flat, int width, int height, float strength)
{
    if (!picture || !flat || width < 1 || height < 1)
        return MP_ERR_ARGUMENT;
    MP_LibGuard lock;
    const double t0 = MP_UI_GetActualTime();
    CalibVars v{};
    v.W = width;
    v.H = height;
    v.pic = picture;
    v.flat = flat;
    // The average is taken over the whole flat before the bands start, so all rows are scaled to
    // the same level.
    v.a = MP_UI_GetAverageLuminanceFull(flat, (float)width, (float)height);
    /* above 1 the divisor o + 1 - strength could reach 0 */
    v.strength = mp_clampf(strength, 0.0f, 1.0f);
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_RunRowBands(MP_task_CalibrateFlatFrame, TaskParams, height, MP_ThreadBands());
    if (MP_UI_GetShowExecuteKernelOutput())
        MP_LogTiming("MP_UI_CalibrateFlatFrame: %f - %f ms \r\n", strength, MP_UI_CalcTimeDifference(t0));
    return 0;
}

// Each channel is scaled by its own average over its own flat value, which removes a colour cast
// in the flat as well as its shading. An average of 0.5 over a flat value of 0.25 doubles the
// sample, and results stop at 1.
void MP_task_CalibrateFlatFrameColored(TaskFuncParams tp)
{
    const CalibVars &v = *(const CalibVars *)tp.vars;
    for (size_t i = (size_t)tp.y_start * v.W; i < (size_t)tp.y_end * v.W; ++i) {
        const uint16_t *f = v.flat + i * 3;
        uint16_t *p = v.pic + i * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = mp_store01(
                std::min(1.0f, (float)p[c] * kInv65535 * v.avg[c] / std::max((float)f[c] * kInv65535, 0.001f)));
    }
}

int MP_UI_CalibrateFlatFrameColored(uint16_t *picture, const uint16_t *flat, int width, int height)
{
    if (!picture || !flat || width < 1 || height < 1)
        return MP_ERR_ARGUMENT;
    MP_LibGuard lock;
    CalibVars v{};
    v.W = width;
    v.H = height;
    v.pic = picture;
    v.flat = flat;
    MP_UI_GetAverageRGBFull(flat, (float)width, (float)height, &v.avg[0], &v.avg[1], &v.avg[2]);
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_RunRowBands(MP_task_CalibrateFlatFrameColored, TaskParams, height, MP_ThreadBands());
    return 0;
}

} // extern "C"

namespace {

/* A bound in 16-bit units, truncated; kept finite and just outside 0..65535
 * so no non-finite value reaches the conversion. */
inline int bound16(double v)
{
    // Written as a negation so that NaN also takes this branch.
    if (!(v > -1.0))
        return -1;
    return v < 65536.0 ? (int)v : 65536;
}

/* Sigma clipping of rows y0..y1-1; counters added to cnt[0..2]. The centre
 * and the deviation are kept in 16-bit units in double precision: a round
 * trip through 0..1 floats could truncate a bound just below the values it
 * was computed from, and a pixel whose frames all agree would lose them all. */
void clipRows(const CalibVars &v, int y0, int y1, int *cnt)
{
    // Fixed stack arrays: sigmaArgsOk must have limited n to MP_SIGMA_MAX_FRAMES beforehand.
    uint16_t vals[MP_SIGMA_MAX_FRAMES], sorted[MP_SIGMA_MAX_FRAMES];
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * v.width + x;
            for (int c = 0; c < 3; ++c) {
                int m = 0;
                double sum = 0.0;
                for (int f = 0; f < v.n; ++f)
                    if (v.frames[f]) {
                        vals[m] = v.frames[f][i * 3 + c];
                        sum += vals[m++];
                    }
                if (!m)
                    continue;
                const double mean = sum / m;
                double dev = 0.0;
                for (int k = 0; k < m; ++k)
                    dev += ((double)vals[k] - mean) * ((double)vals[k] - mean);
                // The deviation is measured about the mean for all three types; only the centre of
                // the accepted range differs.
                const double sd = std::sqrt(dev / m);
                long long acc = 0;
                int taken = 0, rejected = 0;
                auto test = [&](uint16_t value, double centre) {
                    // Both bounds are inclusive and truncated, which widens the lower side by less
                    // than one unit: a lower bound of 99.7 still accepts 99.
                    if (value >= bound16(centre - v.kl * sd) && value <= bound16(centre + v.kh * sd))
                        acc += value, ++taken;
                    else
                        ++rejected;
                };
                if (v.type == 1) {
                    for (int k = 0; k < m; ++k)
                        test(vals[k], mean);
                } else {
                    std::memcpy(sorted, vals, (size_t)m * sizeof(uint16_t));
                    MP_UI_quickSortInsertion_ushort_single(sorted, 0, m - 1);
                    for (int k = 0; k < m; ++k) {
                        if (v.type == 2) {
                            // For an even count this is the upper of the two middle values: with m
                            // = 4 it is sorted[2].
                            test(sorted[k], (double)sorted[m / 2]);
                            continue;
                        }
                        // Type 3 compares each value with the mean of up to nine neighbours in
                        // sorted order. The window shrinks at the ends: k = 0 uses only the first
                        // five values.
                        const int a = std::max(0, k - 4), b = std::min(m - 1, k + 4);
                        long long s = 0;
                        for (int j = a; j <= b; ++j)
                            s += sorted[j];
                        test(sorted[k], (double)s / (b - a + 1));
                    }
                }
                // The mean of the accepted values, rounded down. If all were rejected, the guarded
                // divisor makes the result 0.
                v.out[i * 3 + c] = (int32_t)(acc / std::max(1, taken));
                cnt[c] += rejected;
            }
        }
}

// An empty row range (end equal to first) is accepted; the single-threaded form then leaves output
// and counters unchanged.
bool sigmaArgsOk(int type, int n, int first, int end, int width, uint16_t *const *frames, const int32_t *output)
{
    return type >= 1 && type <= 3 && n >= 1 && n <= MP_SIGMA_MAX_FRAMES && first >= 0 && end >= first && width >= 1 &&
           frames && output;
}

void setSigmaVars(CalibVars &v, int type, int n, int width, uint16_t *const *frames, float kl, float kh,
                  int32_t *output)
{
    v.type = type;
    v.n = n;
    v.width = width;
    v.frames = frames;
    /* factors from a caller's settings: a non-finite one acts as 0 */
    v.kl = mp_finite_or(kl, 0.0f);
    v.kh = mp_finite_or(kh, 0.0f);
    v.out = output;
}

// Adds to the caller's counters instead of setting them, so a stack processed in blocks can
// accumulate; the caller must initialise them. Null pointers are skipped.
void addCounts(const int *c, int *r, int *g, int *b)
{
    if (r)
        *r += c[0];
    if (g)
        *g += c[1];
    if (b)
        *b += c[2];
}

} // namespace

extern "C" {

void MP_task_CalcSigmaClipping(TaskFuncParams tp)
{
    const CalibVars &v = *(const CalibVars *)tp.vars;
    // aux1 selects this band's three counters, so tasks need no lock to count.
    clipRows(v, tp.y_start, tp.y_end, v.counts + 3 * tp.aux1);
}

int MP_UI_CalcSigmaClipping(int type, int n, int first, int end, int width, uint16_t *const *frames, float kl, float kh,
                            int32_t *output, int *rejectedR, int *rejectedG, int *rejectedB)
{
    if (!sigmaArgsOk(type, n, first, end, width, frames, output))
        return MP_ERR_ARGUMENT;
    // Single frames may be missing here, since clipRows skips them, but at least one is required.
    bool any = false;
    for (int f = 0; f < n; ++f)
        any = any || frames[f];
    if (!any)
        return MP_ERR_ARGUMENT;
    MP_LibGuard lock;
    CalibVars v{};
    setSigmaVars(v, type, n, width, frames, kl, kh, output);
    int cnt[3] = {0, 0, 0};
    clipRows(v, first, end, cnt);
    addCounts(cnt, rejectedR, rejectedG, rejectedB);
    return cnt[2];
}

int MP_MT_CalcSigmaClipping(int type, int n, int first, int end, int width, uint16_t *const *frames, float kl, float kh,
                            int32_t *output, int *rejectedR, int *rejectedG, int *rejectedB)
{
    if (!sigmaArgsOk(type, n, first, end, width, frames, output))
        return MP_ERR_ARGUMENT;
    /* the task form reads every frame: a missing one is refused, not read */
    for (int f = 0; f < n; ++f)
        if (!frames[f])
            return MP_ERR_ARGUMENT;
    MP_LibGuard lock;
    CalibVars v{};
    setSigmaVars(v, type, n, width, frames, kl, kh, output);
    // This sizes the counter table, so the band index k has to stay below it.
    const int bands = 2 * MP_ThreadBands();
    std::vector<int> counts((size_t)bands * 3, 0);
    v.counts = counts.data();
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    int k = 0;
    MP_ForEachBand(end - first, bands, [&](int s, int e) {
        // Bands are cut from 0..end - first and shifted back to absolute rows. With first = 100, a
        // band 0..50 covers rows 100..149.
        TaskParams.y_start = first + s;
        TaskParams.y_end = first + e;
        TaskParams.aux1 = k++;
        C_AddTask(MP_task_CalcSigmaClipping, TaskParams);
    });
    // The counters are complete only after this wait, and v and counts must stay alive until then
    // because the tasks point into them.
    C_WaitTasks();
    int total[3] = {0, 0, 0};
    for (int b = 0; b < bands; ++b)
        for (int c = 0; c < 3; ++c)
            total[c] += counts[(size_t)b * 3 + c];
    v.counts = nullptr;
    addCounts(total, rejectedR, rejectedG, rejectedB);
    return total[2];
}

} // extern "C"
