/*
 * The adaptive colour map (per-pixel luminance weights that follow the
 * dominant channel, optionally smoothed and kept sharp in detailed areas) and
 * the signed mask weights (MW) of the exposure merge.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_colourmap.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Buffers kept between calls, grown with the largest picture seen.
unsigned short *st_lumpic = nullptr;
// Detail mask, one value per pixel. It decides how much of the unblurred map survives the detail
// blend.
unsigned short *st_detpic = nullptr;
// Blurred copy of the map, three values per pixel, used only when detail protection is on.
short *st_colmap2 = nullptr;
// Work buffer for the map blur, three values per pixel. The mask blur borrows it as unsigned short
// scratch beforehand.
short *st_colmapb = nullptr;
// Sides of the picture the buffers were last allocated for. Only their product matters for reuse.
int st_sizex = 0;
int st_sizey = 0;

// Shared by the drivers and their tasks. A driver keeps it on its own stack and sets just the
// fields its task reads, so it has to wait for the tasks before it changes a field or returns.
struct ColmapVars {
    int width = 0;
    int height = 0;
    const unsigned short *src = nullptr;
    short *map = nullptr;      // colour map being built
    const short *in = nullptr; // blur input
    short *out = nullptr;      // blur output
    short *blurred = nullptr;  // blurred map for the detail blend
    const unsigned short *detail = nullptr;
    int power = 0;
    // Must be at least 1, since both blur directions divide by 2 * radius.
    int radius = 0;
    int *colsums = nullptr; // one running sum per column and channel
    float tablePar1 = 0.0f;
    float tablePar2 = 0.0f;
};


// Posts fn over [0, total) in n bands by the frame's band rule; waits.
void postBands(ColmapVars &v, MP_TaskFunc fn, int n, int total)
{
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof tp);
    tp.vars = &v;
    MP_RunRowBands(fn, tp, total, n);
}

int rowBandCount() { return MP_RowBandCount(); }

// Returns the 1-based position of the last entry whose bit is set in mode, or 0 for none. With the
// power bits, mode 0x300 matches the first two entries and gives 2.
int highestBit(int mode, const int *bits, int count)
{
    int found = 0;
    for (int i = 0; i < count; ++i)
        if (mode & bits[i])
            found = i + 1;
    return found;
}

// One box-filtered line: window [i - r + 1, i + r] of 2r samples, indices
// clamped to the line, normalised by ((65536 / 2r) * (sum >> 8)) >> 8.
// `at(i)` reads sample i of the line, `put(i, v)` writes output i.
template <typename At, typename Put>
inline void boxLine(int len, int r, At at, Put put)
{
    // For r = 4, c is 8192. Eight samples of 1000 sum to 8000, then 8000 >> 8 = 31 and (8192 * 31)
    // >> 8 = 992, so the result is rounded slightly down. Shifting the sum first keeps the product
    // small.
    const int c = 65536 / (2 * r);
    const int last = len - 1;
    // The sum starts one step before the line: r copies of sample 0 for the indices left of it,
    // then samples 0 to r - 1. The loop below adds the sample at i + r and drops the one at i - r
    // before each output. With r = 2, output 0 averages samples 0, 0, 1 and 2.
    int sum = r * at(0);
    for (int i = 0; i < r; ++i)
        sum += at(std::min(i, last));
    for (int i = 0; i < len; ++i) {
        sum += at(std::min(i + r, last));
        sum -= at(std::max(i - r, 0));
        put(i, (c * (sum >> 8)) >> 8);
    }
}

} // namespace

extern "C" {

/* ---- colour map tasks ---------------------------------------------------- */

void MP_task_calcTMcalcColmap(TaskFuncParams tp)
{
    const ColmapVars &v = *static_cast<ColmapVars *>(tp.vars);
    const float k = (float)v.power;
    const size_t first = (size_t)tp.y_start * v.width;
    const size_t end = (size_t)tp.y_end * v.width;
    for (size_t i = first; i < end; ++i) {
        const unsigned short *s = v.src + i * 3;
        short *m = v.map + i * 3;
        // The added 0.001 keeps the sum of the weights above zero for a black pixel, which then
        // gets three equal shares of 10922. A higher power favours the strongest channel more.
        const float wr = powf((float)s[0] / 65535.0f + 0.001f, k);
        const float wg = powf((float)s[1] / 65535.0f + 0.001f, k);
        const float wb = powf((float)s[2] / 65535.0f + 0.001f, k);
        // Scales the three weights to a total of at most 32767, so they fit a short. With power 1,
        // pure red (65535, 0, 0) becomes 32701, 32, 32.
        const float f = 32767.0f / (wr + wg + wb);
        m[0] = (short)(int)(wr * f);
        m[1] = (short)(int)(wg * f);
        m[2] = (short)(int)(wb * f);
    }
}

// Input and output must be different buffers: the running sum still needs samples up to r
// positions behind the one being written.
void MP_hor_BlurColmap(TaskFuncParams tp)
{
    const ColmapVars &v = *static_cast<ColmapVars *>(tp.vars);
    const int w = v.width;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const short *in = v.in + (size_t)y * w * 3;
        short *out = v.out + (size_t)y * w * 3;
        for (int c = 0; c < 3; ++c)
            boxLine(
                w, v.radius, [&](int i) { return (int)in[i * 3 + c]; },
                [&](int i, int val) { out[i * 3 + c] = (short)val; });
    }
}

/* Columns [k * W / n, (k + 1) * W / n) with k = aux1, n = aux2. */
void MP_vert_BlurColmap(TaskFuncParams tp)
{
    const ColmapVars &v = *static_cast<ColmapVars *>(tp.vars);
    const int w = v.width, h = v.height, r = v.radius;
    if (tp.aux2 < 1)
        return;
    // The strips meet without gap or overlap: width 10 in three tasks gives columns 0-2, 3-5 and
    // 6-9. The product is taken in 64 bits so it cannot overflow an int.
    const int x0 = (int)((long long)tp.aux1 * w / tp.aux2);
    const int x1 = (int)((long long)(tp.aux1 + 1) * w / tp.aux2);
    if (x1 <= x0)
        return;
    const int c = 65536 / (2 * r);
    const size_t stride = (size_t)w * 3;
    const int ncol = (x1 - x0) * 3;
    // This task's share of the sums the driver allocated before posting.
    int *sum = v.colsums + (size_t)x0 * 3;
    const short *in = v.in + (size_t)x0 * 3;
    short *out = v.out + (size_t)x0 * 3;
    const int last = h - 1;
    // Same start as boxLine(), but for all columns of the strip at once. Going row by row reads
    // memory in order instead of jumping a full stride per sample.
    for (int j = 0; j < ncol; ++j)
        sum[j] = r * in[j];
    for (int i = 0; i < r; ++i) {
        const short *row = in + std::min(i, last) * stride;
        for (int j = 0; j < ncol; ++j)
            sum[j] += row[j];
    }
    for (int y = 0; y < h; ++y) {
        // Both row indices are clamped, which also covers a radius larger than the height. The
        // driver limits the radius by the width only.
        const short *add = in + std::min(y + r, last) * stride;
        const short *sub = in + std::max(y - r, 0) * stride;
        short *o = out + y * stride;
        for (int j = 0; j < ncol; ++j) {
            sum[j] += add[j] - sub[j];
            o[j] = (short)((c * (sum[j] >> 8)) >> 8);
        }
    }
}

void MP_task_calcTMblendDetailBlurColmap(TaskFuncParams tp)
{
    const ColmapVars &v = *static_cast<ColmapVars *>(tp.vars);
    const size_t first = (size_t)tp.y_start * v.width;
    const size_t end = (size_t)tp.y_end * v.width;
    for (size_t i = first; i < end; ++i) {
        // Halving the mask gives weights d and e that add up to 32767, and the products then fit
        // an int. A mask of 0 takes the blurred map, 65535 the unblurred one. The final shift
        // divides by 32768, so 10000 comes out as 9999.
        const int d = v.detail[i] >> 1;
        const int e = 32767 - d;
        short *m = v.map + i * 3;
        const short *b = v.blurred + i * 3;
        m[0] = (short)((b[0] * e + m[0] * d) >> 15);
        m[1] = (short)((b[1] * e + m[1] * d) >> 15);
        m[2] = (short)((b[2] * e + m[2] * d) >> 15);
    }
}

/* ---- mask-weight table task ------------------------------------------------ */

void MP_TaskPre_calcPixelMWtable(TaskFuncParams tp)
{
    const float c = static_cast<ColmapVars *>(tp.vars)->tablePar1;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        // Index 32768 stands for zero. Index 0 is -1 and 65535 just below 1.
        const float t = (float)(i - 32768) * 3.0517578e-05f; // 2^-15
        float v;
        if (c < 1.0f) {
            const float sg = t > 0.0f ? 1.0f : (t < 0.0f ? -1.0f : 0.0f);
            // A signed power curve whose exponent approaches 1 as c does, so it joins the straight
            // line of the other branch without a jump. With c = 0.5, index 40960 has t = 0.25, and
            // 0.5 * 0.25^0.75 * 32767 gives 5792.
            v = c * sg * powf(fabsf(t), 0.5f + 0.5f * c) * 32767.0f;
        } else {
            v = std::min(1.0f, std::max(-1.0f, c * t)) * 32767.0f;
        }
        // Catches NaN, the one value unequal to itself. It arises for c below -1 at t = 0, where
        // an infinite power is multiplied by a zero sign.
        if (!(v == v))
            v = 0.0f;
        v = std::min(32767.0f, std::max(-32767.0f, v));
        MP_mwtemp_table[i] = (short)(int)v;
    }
}

/* ---- drivers ---------------------------------------------------------------- */

void MP_free_TMcalcColmap(void)
{
    MP_LibGuard g;
    free(st_lumpic);
    free(st_detpic);
    free(st_colmap2);
    free(st_colmapb);
    st_lumpic = st_detpic = nullptr;
    st_colmap2 = st_colmapb = nullptr;
    st_sizex = st_sizey = 0;
}

void MP_alloc_TMcalcColmap(int sizex, int sizey)
{
    MP_LibGuard g;
    if (sizex < 1 || sizey < 1)
        return;
    const size_t need = (size_t)sizex * (size_t)sizey;
    // Compared by pixel count, so buffers made for 4000 x 3000 also serve 3000 x 4000.
    const size_t have = (size_t)st_sizex * (size_t)st_sizey;
    if (need <= have && st_lumpic && st_detpic && st_colmap2 && st_colmapb)
        return;
    // Takes MP_LibGuard a second time while it is held here, so the guard has to allow nested use.
    // The old contents are not kept.
    MP_free_TMcalcColmap();
    // A failed allocation is not reported here: the caller has to test the pointers it needs. The
    // next call tries again, because reuse requires all four.
    st_lumpic = (unsigned short *)malloc(need * sizeof(unsigned short));
    st_detpic = (unsigned short *)malloc(need * sizeof(unsigned short));
    st_colmap2 = (short *)malloc(need * 3 * sizeof(short));
    st_colmapb = (short *)malloc(need * 3 * sizeof(short));
    st_sizex = sizex;
    st_sizey = sizey;
}

// Blurs in the given number of passes, each horizontal into tmp and then vertical into dst. src
// and dst may be the same buffer, but tmp must be separate and hold sizex * sizey * 3 values.
// Unusable arguments return 0 with nothing written.
int MP_MT_BlurColmap(int size, int passes, int sizex, int sizey, const short *src, short *dst, short *tmp)
{
    MP_LibGuard g;
    if (!tmp || !src || !dst || size <= 0 || passes <= 0 || sizex < 1 || sizey < 1)
        return 0;
    const size_t values = (size_t)sizex * sizey * 3;
    // The size is split over the passes: 30 in three passes gives a radius of 10 each.
    int r = size / passes;
    if (r > sizex - 1)
        r = sizex - 1;
    if (r <= 0) {
        // Nothing to filter (size below the pass count, or one column): the
        // destination still receives the map.
        if (dst != src)
            std::memmove(dst, src, values * sizeof(short));
        return 0;
    }
    // The vertical tasks' running sums, taken before anything is posted so a
    // failure leaves the destination as it was.
    int *sums = (int *)malloc((size_t)sizex * 3 * sizeof(int));
    if (!sums)
        return MP_ERR_MEMORY;
    ColmapVars v{};
    v.width = sizex;
    v.height = sizey;
    v.colsums = sums;
    v.radius = r;
    const int n = rowBandCount();
    for (int p = 0; p < passes; ++p) {
        // Only the first pass reads src. Later ones continue from the result in dst.
        v.in = p == 0 ? src : dst;
        v.out = tmp;
        postBands(v, MP_hor_BlurColmap, n, sizey);
        v.in = tmp;
        v.out = dst;
        TaskFuncParams tp;
        std::memset(&tp, 0, sizeof tp);
        tp.vars = &v;
        tp.y_start = 0;
        tp.y_end = sizey;
        for (int k = 0; k < n; ++k) {
            tp.aux1 = k;
            tp.aux2 = n;
            C_AddTask(MP_vert_BlurColmap, tp);
        }
        // The horizontal step of the next pass reads dst and changes v, and the sums are freed
        // after the loop, so every strip must be finished here.
        C_WaitTasks();
    }
    free(sums);
    v.colsums = nullptr;
    return 0;
}

int MP_calcTMcalcColmap(const unsigned short *src, short *colmap, int sizex, int sizey, int srcBpp, int dstBpp,
                        float radius)
{
    MP_LibGuard g;
    if (!src || !colmap || sizex < 1 || sizey < 1)
        return 0;
    const int mode = MP_AdaptiveLumPerPixelMode;
    static const int powerBits[] = {0x100, 0x200, 0x400, 0x800};
    static const int passBits[] = {0x20, 0x40, 0x80};
    static const int sizeBits[] = {0x1000, 0x2000, 0x4000, 0x8000};
    static const int detailBits[] = {0x10000, 0x20000, 0x40000, 0x80000};
    // Shared by the size and the detail settings as parts of the shorter picture side.
    // highestBit() returns 0 to 4, which indexes it directly, with entry 0 meaning off.
    static const float fractions[] = {0.0f, 0.025f, 0.05f, 0.075f, 0.1f};

    ColmapVars v{};
    v.width = sizex;
    v.height = sizey;

    // Without a power bit the map is not computed, and the steps below work on what the caller
    // already has in colmap.
    const int power = highestBit(mode, powerBits, 4);
    if (power > 0) {
        v.src = src;
        v.map = colmap;
        v.power = power;
        postBands(v, MP_task_calcTMcalcColmap, rowBandCount(), sizey);
    }

    const int sizeIdx = highestBit(mode, sizeBits, 4);
    if (sizeIdx == 0)
        return 0;
    const int passes = highestBit(mode, passBits, 3) + 1;
    const float detailFraction = fractions[highestBit(mode, detailBits, 4)];

    MP_alloc_TMcalcColmap(sizex, sizey);
    // With size bit 0x2000 the fraction is 0.05, so radius 1 on a 3000 x 2000 picture gives a size
    // of 100.
    float bs = fractions[sizeIdx] * radius * (float)std::min(sizex, sizey);
    // The radius slider comes from preset files: keep the size a defined int.
    if (!(bs >= 0.0f))
        bs = 0.0f;
    else if (bs > 1.0e9f)
        bs = 1.0e9f;
    // At least one unit per pass, otherwise the integer division in MP_MT_BlurColmap() would give
    // a radius of 0 and no blur.
    const int blurSize = std::max(passes, (int)bs);

    // The comparison is exact because the value comes straight from the table. Without detail
    // protection the map is blurred in place and needs just the one work buffer.
    if (detailFraction == 0.0f) {
        if (!st_colmapb)
            return MP_ERR_MEMORY;
        return MP_MT_BlurColmap(blurSize, passes, sizex, sizey, colmap, colmap, st_colmapb);
    }
    if (!st_lumpic || !st_detpic || !st_colmap2 || !st_colmapb)
        return MP_ERR_MEMORY;

    MP_Params *lp = (MP_Params *)calloc(1, sizeof(MP_Params));
    if (!lp)
        return MP_ERR_MEMORY;
    lp->loopstep = 1;
    lp->lumr = MP_LuminanzConv[0];
    lp->lumg = MP_LuminanzConv[1];
    lp->lumb = MP_LuminanzConv[2];
    lp->previewscalingfactor = 1.0f;
    lp->kernel_exponent = 2.0f;

    // Uses the map before it is blurred, so this has to come ahead of the blend that overwrites
    // colmap.
    MP_Mask_LuminanceMap(src, (const unsigned short *)colmap, st_lumpic, sizex, sizey, lp);
    MP_Mask_CalcDetailMask(1, rowBandCount(), sizex, sizey, st_lumpic, st_detpic, 0.5f, 0.0f, 1.0f, lp);
    const float detailSize = (float)std::min(sizex, sizey) * detailFraction;
    if (detailSize >= 0.001f) {
        MP_Mask_Normalize(st_detpic, sizex, sizey, lp);
        // st_colmapb is free at this point. The map blur further down overwrites it.
        MP_Mask_BlurNoAlloc(st_detpic, sizex, sizey, (unsigned short *)st_colmapb, detailSize);
    }
    MP_Mask_Normalize(st_detpic, sizex, sizey, lp);
    free(lp);

    // The blurred map goes to st_colmap2, so that colmap keeps the sharp version for the blend.
    if (MP_MT_BlurColmap(blurSize, passes, sizex, sizey, colmap, st_colmap2, st_colmapb) != 0)
        return MP_ERR_STEP;

    v.width = sizex;
    v.height = sizey;
    v.map = colmap;
    v.blurred = st_colmap2;
    v.detail = st_detpic;
    postBands(v, MP_task_calcTMblendDetailBlurColmap, rowBandCount(), sizey);
    return 0;
}

void MP_Pre_calcPixelMWtable(float x)
{
    MP_LibGuard g;
    // A weight that is not a finite number counts as 0 (no mask weighting).
    if (!std::isfinite(x))
        x = 0.0f;
    ColmapVars v{};
    // x = 0.5 gives c = 1, a straight line. Smaller values weaken the weights, larger ones steepen
    // the line until it clips.
    v.tablePar1 = 2.0f * x;
    postBands(v, MP_TaskPre_calcPixelMWtable, MP_ThreadBands(), 65536);
}

} // extern "C"
