/*
 * Detail-recovery operators. At every pixel each exposure gets a value from
 * a square window around it (luminance, a channel or the saturation, through
 * the detail compression table); the members then mark the exposures that
 * should carry the picture there, or (Reveal) weight each exposure by how far
 * it departs from the largest group of exposures that agree. A 3 x 3 majority
 * filter cleans the marked maps afterwards.
 *
 * Window sums: a band task keeps per-exposure column sums over the 2r + 1 rows
 * around the current row and moves them down one row per output row; a
 * running sum slides along the row, so the cost does not grow with r.
 */
#include "merge/mp_detail.h"

#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "dispatch/mp_frame.h"
#include "merge/mp_pairsort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

enum Quantity { Q_SUM, Q_R, Q_G, Q_B, Q_SAT };

// What the band tasks share through TaskFuncParams::vars. It lives on the stack of the function
// that posts them, so tasks must be joined before that function returns or changes a field.
struct DetailVars {
    MP_DetailMember member;
    uint16_t *const *pics;
    uint16_t *const *maps;
    int n, W, H, r, tol;
    float value;         /* Sigma's value; the table task reads the compression here */
    const uint16_t *src; /* majority pass */
    uint16_t *dst;
};


/* Quantities a member reads, in the order of its value arrays. */
int quantities(MP_DetailMember m, Quantity q[4])
{
    // The order is a contract with decide(): the sum comes first where it is read, then red, green
    // and blue. The return value is the number of entries filled.
    switch (m) {
    case MP_DETAIL_SATMAX: q[0] = Q_SAT; return 1;
    case MP_DETAIL_RGBMEDIAN:
    case MP_DETAIL_REVEALRGB: q[0] = Q_SUM, q[1] = Q_R, q[2] = Q_G, q[3] = Q_B; return 4;
    case MP_DETAIL_MULTIMEDIAN: q[0] = Q_R, q[1] = Q_G, q[2] = Q_B; return 3;
    default: q[0] = Q_SUM; return 1;
    }
}

inline int quantity(const uint16_t *p, Quantity q)
{
    switch (q) {
    case Q_SUM: return (int)p[0] + p[1] + p[2];
    case Q_R: return p[0];
    case Q_G: return p[1];
    case Q_B: return p[2];
    default: {
        const int mx = std::max(p[0], std::max(p[1], p[2])), mn = std::min(p[0], std::min(p[1], p[2]));
        // The product stays below 2^31 even for a full 16-bit spread. (40000, 20000, 10000) gives
        // 30000 x 16383 / 40000 = 12287; black gives 0 instead of dividing by zero.
        return mx ? (mx - mn) * 16383 / mx : 0;
    }
    }
}

inline int clampi(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

/* (value, exposure) ascending by value; equal values in descending exposure
 * number. */
void orderDescTies(int *val, int *exp, int n)
{
    // Insertion sort that moves both arrays together. Values 5, 5, 3 of exposures 0, 1, 2 come out
    // as 3, 5, 5 of exposures 2, 1, 0.
    for (int i = 1; i < n; ++i) {
        const int v = val[i], e = exp[i];
        int j = i - 1;
        while (j >= 0 && (val[j] > v || (val[j] == v && exp[j] < e))) {
            val[j + 1] = val[j];
            exp[j + 1] = exp[j];
            --j;
        }
        val[j + 1] = v;
        exp[j + 1] = e;
    }
}

// Both ends are inclusive and count positions in the sorted order; callers go through ex[] to
// reach the exposure.
struct Run {
    int s, e;
};

/* The longest run of ascending values z whose spread stays below d = q x
 * tolerance x 208 (for the colour members also the spread of each channel);
 * the search widens d until the run has two members or q reaches the
 * tolerance. */
Run consensus(const int *z, const int *const *ch, int N, int tol)
{
    // When nothing agrees the run stays {0, 0}, so the exposure with the lowest value stands alone
    // as the group. The same holds for a single exposure and for tolerance 0, where the strict
    // comparison fails even for equal values.
    Run best{0, 0};
    for (int q = 1;; ++q) {
        // With tolerance 10 the allowed spread starts at 2080 and grows in steps of 2080 up to
        // 20800.
        const long long d = (long long)q * tol * 208;
        Run cur{0, 0};
        best = Run{0, 0};
        long long bestSpread = 0;
        for (int k = 1; k < N; ++k) {
            // z is sorted, so its spread is just last minus first.
            bool ok = (long long)z[k] - z[cur.s] < d;
            // The channels are carried along in the order of z and are not sorted themselves, so
            // their lowest and highest values have to be searched over the whole run.
            for (int c = 0; ok && ch && c < 3; ++c) {
                int lo = ch[c][k], hi = ch[c][k];
                for (int m = cur.s; m < k; ++m)
                    lo = std::min(lo, ch[c][m]), hi = std::max(hi, ch[c][m]);
                ok = (long long)hi - lo < d;
            }
            // The member that breaks a run starts the next one, so runs do not overlap.
            if (!ok) {
                cur = Run{k, k};
                continue;
            }
            cur.e = k;
            const long long spread = (long long)z[k] - z[cur.s];
            const int len = cur.e - cur.s, blen = best.e - best.s;
            // Between runs of equal length the tighter one wins; if the spreads are equal too, the
            // earlier and therefore lower one stays.
            if (len > blen || (len == blen && spread < bestSpread)) {
                best = cur;
                bestSpread = spread;
            }
        }
        // The narrowest spread that joins two exposures ends the search, so the tolerance is a
        // limit and not the spread normally used.
        if (best.e - best.s + 1 >= 2 || q >= tol)
            break;
    }
    return best;
}

/* The weights of one pixel from the exposures' values val[k][e]. */
void decide(const DetailVars &v, size_t i, int val[4][MP_DETAIL_MAX_ARRAY_EXPOSURES], const int *big)
{
    // MP_DetailRun has zeroed the maps, so most members write only the exposures they mark.
    // Nothing but pixel i is touched, which lets bands run side by side.
    const int N = v.n;
    uint16_t *const *maps = v.maps;
    switch (v.member) {
    case MP_DETAIL_BRIGHT:
    case MP_DETAIL_DARK:
    case MP_DETAIL_SATMAX: {
        /* big: the values of all N exposures (these members have no limit) */
        const bool dark = v.member == MP_DETAIL_DARK;
        // The strict comparisons let the lowest exposure number win a tie.
        int best = 0;
        for (int e = 1; e < N; ++e)
            if (dark ? big[e] < big[best] : big[e] > big[best])
                best = e;
        maps[best][i] = 65535;
        return;
    }
    case MP_DETAIL_SIGMA: {
        // Marks exposures close to the mean, with a weight that falls as they leave it. The limit
        // runs from 0.1 sigma at value 0 to 1.9 sigma at value 1. For x = 0.1, 0.2, 0.3 and value
        // 0.5 the limit is one sigma, about 0.082, so only the middle exposure is marked, with
        // 65535.
        float x[MP_DETAIL_MAX_ARRAY_EXPOSURES], m = 0.0f, s = 0.0f;
        for (int e = 0; e < N; ++e)
            m += (x[e] = (float)val[0][e] / 65535.0f / 3.0f);
        m /= (float)N;
        for (int e = 0; e < N; ++e)
            s += (x[e] - m) * (x[e] - m);
        const float sigma = std::sqrt(s / (float)N), k = v.value * 1.8f + 0.1f;
        for (int e = 0; e < N; ++e) {
            const float dv = std::fabs(x[e] - m);
            if (dv < sigma * k)
                maps[e][i] = mp_store16((1.0f - dv) * 65535.0f);
        }
        return;
    }
    case MP_DETAIL_LUMBUBBLE: {
        // Marks the exposures with the most neighbours nearer than thr. Tolerance 5 gives 520: for
        // values 1000, 1500, 1900 and 9000 the counts are 1, 2, 1 and 0, so only the second is
        // marked. If no two are near, the maximum is 0 and all are marked.
        const int thr = (v.tol * 208) >> 1;
        int cnt[MP_DETAIL_MAX_ARRAY_EXPOSURES] = {0}, mx = 0;
        for (int e = 0; e < N; ++e) {
            for (int o = 0; o < N; ++o)
                cnt[e] += o != e && std::abs(val[0][e] - val[0][o]) < thr;
            mx = std::max(mx, cnt[e]);
        }
        for (int e = 0; e < N; ++e)
            if (cnt[e] == mx)
                maps[e][i] = 65535;
        return;
    }
    case MP_DETAIL_SIMPLEMEDIAN:
    case MP_DETAIL_MEDIAN: {
        int z[MP_DETAIL_MAX_ARRAY_EXPOSURES], ex[MP_DETAIL_MAX_ARRAY_EXPOSURES];
        for (int e = 0; e < N; ++e)
            z[e] = val[0][e], ex[e] = e;
        orderDescTies(z, ex, N);
        if (v.member == MP_DETAIL_SIMPLEMEDIAN) {
            // For an even count this is the upper of the two middle values: position 2 of 4.
            maps[ex[N / 2]][i] = 65535;
            return;
        }
        const Run run = consensus(z, nullptr, N, v.tol);
        for (int k = run.s; k <= run.e; ++k)
            maps[ex[k]][i] = 65535;
        return;
    }
    case MP_DETAIL_MULTIMEDIAN: {
        // Looks for a group in each channel on its own; an exposure is kept only when it belongs
        // to the group in all three.
        int count[MP_DETAIL_MAX_ARRAY_EXPOSURES] = {0};
        for (int c = 0; c < 3; ++c) {
            int z[MP_DETAIL_MAX_ARRAY_EXPOSURES], ex[MP_DETAIL_MAX_ARRAY_EXPOSURES];
            for (int e = 0; e < N; ++e)
                z[e] = val[c][e], ex[e] = e;
            orderDescTies(z, ex, N);
            const Run run = consensus(z, nullptr, N, v.tol);
            for (int k = run.s; k <= run.e; ++k)
                ++count[ex[k]];
        }
        for (int e = 0; e < N; ++e)
            maps[e][i] = count[e] == 3 ? 65535 : 0;
        return;
    }
    case MP_DETAIL_RGBMEDIAN:
    case MP_DETAIL_REVEALLUM:
    case MP_DETAIL_REVEALRGB: {
        int z[MP_DETAIL_MAX_ARRAY_EXPOSURES], ex[MP_DETAIL_MAX_ARRAY_EXPOSURES], r[MP_DETAIL_MAX_ARRAY_EXPOSURES],
            g[MP_DETAIL_MAX_ARRAY_EXPOSURES], b[MP_DETAIL_MAX_ARRAY_EXPOSURES];
        for (int e = 0; e < N; ++e)
            z[e] = val[0][e], ex[e] = e;
        // Without colour the channel arrays stay unset, which is why consensus() then gets a null
        // pointer instead of ch.
        const bool colour = v.member != MP_DETAIL_REVEALLUM;
        if (colour) {
            for (int e = 0; e < N; ++e)
                r[e] = val[1][e], g[e] = val[2][e], b[e] = val[3][e];
            // The sort has to move the exposure numbers and the channels with z, since consensus()
            // and the marking below index them by sorted position.
            if (v.member == MP_DETAIL_RGBMEDIAN)
                MP_quickSortInsertionRGB(z, ex, r, g, b, 0, N - 1);
            else
                MP_quickSortRGB(z, ex, r, g, b, 0, N - 1);
        } else {
            MP_quickSortInsertion(z, ex, 0, N - 1);
        }
        const int *ch[3] = {r, g, b};
        const Run run = consensus(z, colour ? ch : nullptr, N, v.tol);
        if (v.member == MP_DETAIL_RGBMEDIAN) {
            for (int k = run.s; k <= run.e; ++k)
                maps[ex[k]][i] = 65535;
            return;
        }
        // Here the group itself gets 0 and the exposures outside it carry the weight, the reverse
        // of the marking members.
        for (int k = 0; k < N; ++k)
            maps[ex[k]][i] = (uint16_t)MP_DetailRevealWeight(z[k], z[run.s], z[run.e]);
        return;
    }
    }
}

/* One band of a member: window values of every exposure, row by row. */
void bandTask(TaskFuncParams tp)
{
    // Works in three stages per row: update the column sums, slide along the row to fill vals,
    // then call decide() for each pixel. Both buffers are laid out as quantity, then exposure,
    // then column: ((k * N + e) * W + x).
    const DetailVars &v = *(const DetailVars *)tp.vars;
    const int W = v.W, H = v.H, r = v.r, N = v.n;
    Quantity q[4];
    const int K = quantities(v.member, q);
    const bool plain = v.member == MP_DETAIL_REVEALRGB; /* plain means, columns cut at the edges */
    const size_t cells = (size_t)K * N * W;
    long long *col = (long long *)std::malloc(cells * sizeof(long long));
    int *vals = (int *)std::malloc(cells * sizeof(int));
    // Without memory the band's rows keep the zeros MP_DetailRun put into the maps.
    if (!col || !vals) {
        std::free(col);
        std::free(vals);
        return;
    }
    const long long side = 2LL * r + 1, area = side * side;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int e = 0; e < N; ++e) {
            const uint16_t *pic = v.pics[e];
            for (int k = 0; k < K; ++k) {
                long long *c = col + ((size_t)k * N + e) * W;
                // The first row of a band builds its sums from the picture, so no band depends on
                // the results of another.
                if (y == tp.y_start) {
                    for (int x = 0; x < W; ++x)
                        c[x] = 0;
                    for (int dy = -r; dy <= r; ++dy) {
                        const uint16_t *row = pic + (size_t)clampi(y + dy, H - 1) * W * 3;
                        for (int x = 0; x < W; ++x)
                            c[x] += quantity(row + (size_t)x * 3, q[k]);
                    }
                } else {
                    // The rows are clamped just as in the first row's loop; otherwise the sums
                    // would drift. For r = 2, row 0 sums rows 0, 0, 0, 1, 2; moving to row 1 adds
                    // row 3 and removes one copy of row 0.
                    const uint16_t *in = pic + (size_t)clampi(y + r, H - 1) * W * 3;
                    const uint16_t *out = pic + (size_t)clampi(y - r - 1, H - 1) * W * 3;
                    for (int x = 0; x < W; ++x)
                        c[x] += quantity(in + (size_t)x * 3, q[k]) - quantity(out + (size_t)x * 3, q[k]);
                }
                int *val = vals + ((size_t)k * N + e) * W;
                long long S = 0;
                int cnt = 0;
                // S has to hold the window of column 0 before the loop, because the loop stores a
                // value first and slides afterwards.
                if (plain) {
                    for (int dx = 0; dx <= std::min(r, W - 1); ++dx)
                        S += c[dx], ++cnt;
                } else {
                    for (int dx = -r; dx <= r; ++dx)
                        S += c[clampi(dx, W - 1)];
                }
                for (int x = 0; x < W; ++x) {
                    if (plain) {
                        // Only columns are cut at the edges; rows outside the picture were
                        // repeated in the column sums, so the height is still the full side. With
                        // r = 1, column 0 averages 2 x 3 pixels.
                        const long long pix = (long long)cnt * side;
                        val[x] = (int)(q[k] == Q_SUM ? S / (3 * pix) : S / pix);
                        if (x + r + 1 < W)
                            S += c[x + r + 1], ++cnt;
                        if (x - r >= 0)
                            S -= c[x - r], --cnt;
                    } else {
                        // The sum of three channels is divided by 3 as well, to give a mean
                        // channel. The saturation shares that divisor, so its table index ends at
                        // 5461; it only serves to rank exposures.
                        const long long div = q[k] == Q_R || q[k] == Q_G || q[k] == Q_B ? area : 3 * area;
                        val[x] = MP_itemp_table[clampi((int)(S / div), 65535)];
                        // Clamping repeats the edge columns, so the number of terms stays at side
                        // and the divisor can be constant.
                        S += c[clampi(x + r + 1, W - 1)] - c[clampi(x - r, W - 1)];
                    }
                }
            }
        }
        for (int x = 0; x < W; ++x) {
            int small[4][MP_DETAIL_MAX_ARRAY_EXPOSURES] = {};
            const bool any = v.member == MP_DETAIL_BRIGHT || v.member == MP_DETAIL_DARK || v.member == MP_DETAIL_SATMAX;
            if (any) {
                /* the members without per-pixel arrays read the values in
                 * place: exposure e at vals[e * W + x] */
                int one[64];
                // The stack array covers up to 64 exposures; beyond that a buffer is taken for
                // each pixel, and if that fails the pixel keeps its zeros.
                int *big = N <= 64 ? one : (int *)std::malloc((size_t)N * sizeof(int));
                if (!big)
                    continue;
                for (int e = 0; e < N; ++e)
                    big[e] = vals[(size_t)e * W + x];
                decide(v, (size_t)y * W + x, small, big);
                if (big != one)
                    std::free(big);
                continue;
            }
            for (int k = 0; k < K; ++k)
                for (int e = 0; e < N; ++e)
                    small[k][e] = vals[((size_t)k * N + e) * W + x];
            decide(v, (size_t)y * W + x, small, nullptr);
        }
    }
    std::free(col);
    std::free(vals);
}

} // namespace

extern "C" {

// The entry points share one body: the behaviour comes from DetailVars::member, not from which of
// them is called. The two must therefore agree when a task is posted.
void MP_Task_calcPixelHDRDetailCreateBright(TaskFuncParams p) { bandTask(p); }
void MP_Task_calcPixelHDRDetailCreateDark(TaskFuncParams p) { bandTask(p); }
void MP_Task_calcPixelHDRDetailCreateSaturationMaximum(TaskFuncParams p) { bandTask(p); }
void MP_Task_calcPixelHDRDetailSimpleMedian(TaskFuncParams p) { bandTask(p); }
void MP_Task_calcPixelHDRDetailSigma(TaskFuncParams p) { bandTask(p); }
void MP_Task_calcPixelHDRDetailLumBubble(TaskFuncParams p) { bandTask(p); }
void MP_Task_calcPixelHDRDetailMedian(TaskFuncParams p) { bandTask(p); }
void MP_Task_calcPixelHDRDetailRGBMedian(TaskFuncParams p) { bandTask(p); }
void MP_Task_calcPixelHDRDetailMultiMedian(TaskFuncParams p) { bandTask(p); }
void MP_Task_calcPixelHDRDetailRevealLum(TaskFuncParams p) { bandTask(p); }
void MP_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams p) { bandTask(p); }

/* The 3 x 3 majority: set when at least five of the nine neighbours
 * (edge pixels repeated) are set. */
void MP_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams tp)
{
    const DetailVars &v = *(const DetailVars *)tp.vars;
    const int W = v.W, H = v.H;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        // Source and target must be different maps: the rows above and below may belong to another
        // band that is writing its output at the same time.
        const uint16_t *rows[3] = {v.src + (size_t)clampi(y - 1, H - 1) * W, v.src + (size_t)y * W,
                                   v.src + (size_t)clampi(y + 1, H - 1) * W};
        uint16_t *o = v.dst + (size_t)y * W;
        for (int x = 0; x < W; ++x) {
            int s = 0;
            for (const uint16_t *row : rows)
                s += row[clampi(x - 1, W - 1)] + row[x] + row[clampi(x + 1, W - 1)];
            // 327675 is 5 x 65535. Sigma's graded weights go through the same sum, so they need
            // the equivalent of five full neighbours and come out as 0 or 65535.
            o[x] = s >= 327675 ? 65535 : 0;
        }
    }
}

void MP_TaskPre_calcDetailCompressionTable(TaskFuncParams tp)
{
    const DetailVars &v = *(const DetailVars *)tp.vars;
    // Mixes a straight line with a sine curve. Compression 0 gives the straight line; positive
    // values flatten the middle and steepen both ends, while 0, one half and 1 stay in place. At
    // compression 1, entry 16384 becomes about 27900.
    const float h = v.value * -1.7f;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float t = (float)i * (1.0f / 65535.0f);
        const float s = std::sin((2.0f * t - 1.0f) * 3.1415927f * 0.5f);
        const float val = h * (0.5f * s + 0.5f) + (float)i * (1.0f - h) * (1.0f / 65535.0f);
        // The clamp keeps entries within 0 to 65535 for compressions strong enough to push the
        // curve past its ends.
        MP_itemp_table[i] = (int)(MP_clamp(val, 0.0f, 1.0f) * 65535.0f);
    }
}

// Fills the table that bandTask() reads, so it must finish before the bands are posted. A
// compression that is not finite counts as 0. MP_DetailRun calls this with its own guard held, so
// the guard has to admit the same thread twice.
void MP_calcDetailCompressionTable(float compression)
{
    MP_LibGuard lock;
    DetailVars v{};
    v.value = mp_finite_or(compression, 0.0f);
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_RunTableBands(MP_TaskPre_calcDetailCompressionTable, TaskParams, 65536);
}

} // extern "C"

// Grows with the square of the distance from the group [a, b], and is 0 inside it. 1600 above b
// gives 100 x 100 >> 8 = 39. floor rounds away from the group on the low side, so the weight
// reaches 1 at 241 below but only at 256 above.
int MP_DetailRevealWeight(int v, int a, int b)
{
    int d;
    if (v < a)
        d = (int)std::floor((double)(v - a) / 16.0);
    else if (v > b)
        d = (int)std::floor((double)(v - b) / 16.0);
    else
        return 0;
    /* 65521 or more below the group gives 65536: kept at the largest weight
     * a map holds instead of wrapping to 0 */
    return std::min((d * d) >> 8, 65535);
}

namespace {

// Indexed by the member in MP_DetailRun, so the order must be that of MP_DetailMember.
const MP_TaskFunc kTasks[] = {
    MP_Task_calcPixelHDRDetailCreateBright,
    MP_Task_calcPixelHDRDetailCreateDark,
    MP_Task_calcPixelHDRDetailCreateSaturationMaximum,
    MP_Task_calcPixelHDRDetailSimpleMedian,
    MP_Task_calcPixelHDRDetailSigma,
    MP_Task_calcPixelHDRDetailLumBubble,
    MP_Task_calcPixelHDRDetailMedian,
    MP_Task_calcPixelHDRDetailRGBMedian,
    MP_Task_calcPixelHDRDetailMultiMedian,
    MP_Task_calcPixelHDRDetailRevealLum,
    MP_Task_calcPixelHDRDetailRevealRGB,
};

/* Rows in waves of bands: R = (int)(H / (threads x 64)) waves, 2 when that
 * is 1 or less; each wave is joined before the next, then after(i). */
template <class F, class G>
void waves(int H, F &&post, G &&after)
{
    // post() receives bands that follow each other without gap or overlap. For H = 100, R = 2 and
    // T = 2 they end at 25 and 50 in the first wave, at 75 and 100 in the second.
    const int T = MP_RowBandCount();
    int R = (int)((float)H / (float)(MP_ThreadBands() * 64));
    if (R <= 1)
        R = 2;
    int s = 0;
    for (int i = 0; i < R; ++i) {
        for (int j = 1; j <= T; ++j) {
            int end = (int)((float)i / (float)R * (float)H + (float)H * (float)j / (float)(R * T));
            // The last band ends at H whatever the float rounding gave, so no row is left out.
            if (end > H || (i == R - 1 && j == T))
                end = H;
            // With few rows some bands are empty; they are skipped and s stays, so the next band
            // takes up where the last one ended.
            if (end > s) {
                post(s, end);
                s = end;
            }
        }
        // The join lets after() report finished rows, and lets the caller change the shared
        // DetailVars once waves() has returned.
        C_WaitTasks();
        after(i, R);
    }
}

} // namespace

// Checks the job, fills the maps by member, then smooths them. Returns 0, or MP_ERR_ARGUMENT
// before any map has been touched. The maps need width x height entries each and are overwritten.
int MP_DetailRun(MP_DetailMember member, uint16_t *const *pictures, uint16_t *const *maps, int slots, int n, int width,
                 int height, int radius, int tolerance, float value, float compression, int category, float start,
                 float span)
{
    /* The count comes with the job: it never walks past the slot arrays, nor
     * past the four entries of the per-pixel arrays. */
    const bool arrays = member != MP_DETAIL_BRIGHT && member != MP_DETAIL_DARK;
    if (!pictures || !maps || n < 1 || n > slots || (arrays && n > MP_DETAIL_MAX_ARRAY_EXPOSURES) || width < 1 ||
        height < 1 || (int)member < 0 || member > MP_DETAIL_REVEALRGB)
        return MP_ERR_ARGUMENT;
    for (int e = 0; e < n; ++e)
        if (!pictures[e] || !maps[e])
            return MP_ERR_ARGUMENT;
    // Held to the end, because the compression table and the update buffer are shared by the
    // library and must not change while the bands use them.
    MP_LibGuard lock;
    const int r = std::max(0, std::min(radius, MP_MAX_KERNEL_HEIGHT));
    const size_t cells = (size_t)width * (size_t)height;
    const bool reveal = member == MP_DETAIL_REVEALLUM || member == MP_DETAIL_REVEALRGB;
    // Reveal weights are graded and skip the majority filter, so they need no scratch map. For the
    // others a null buffer also means the filter is skipped, and the unfiltered maps are kept.
    uint16_t *scratch = reveal ? nullptr : (uint16_t *)MP_UpdateBuffer(cells * 2);
    MP_calcDetailCompressionTable(compression);
    // Needed before the bands start: several members write only the exposures they mark.
    for (int e = 0; e < n; ++e)
        std::memset(maps[e], 0, cells * 2);
    DetailVars v{};
    v.member = member;
    v.pics = pictures;
    v.maps = maps;
    v.n = n;
    v.W = width;
    v.H = height;
    v.r = r;
    /* 631 x 208 / 2 reaches past every 16-bit difference: a larger tolerance
     * changes nothing but the length of the search */
    v.tol = std::max(0, std::min(tolerance, 631));
    v.value = mp_finite_or(value, 0.0f);
    // Keeps the address of v, so the filter passes below reach the tasks by changing v.src and
    // v.dst alone.
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    waves(
        height,
        [&](int s, int e) {
            TaskParams.y_start = s;
            TaskParams.y_end = e;
            C_AddTask(kTasks[member], TaskParams);
        },
        [&](int i, int R) { C_AddMessage(category, start + (float)(i + 1) / (float)R * span * 0.7f); });
    // The radius is also the number of filter passes, so radius 0 leaves the maps as decide()
    // wrote them.
    if (scratch && r > 0) {
        for (int e = 0; e < n; ++e) {
            for (int pass = 0; pass < r; ++pass) {
                // Passes alternate between map and scratch. waves() has joined the previous pass
                // by now, so no task still reads the old pointers.
                v.src = pass % 2 ? scratch : maps[e];
                v.dst = pass % 2 ? maps[e] : scratch;
                waves(
                    height,
                    [&](int s, int end) {
                        TaskParams.y_start = s;
                        TaskParams.y_end = end;
                        C_AddTask(MP_TaskErode_calcPixelHDRDetailMedian, TaskParams);
                    },
                    [](int, int) {});
            }
            // An odd number of passes ends in scratch: with r = 3 they go to scratch, back to the
            // map, and to scratch again.
            if (r % 2)
                std::memcpy(maps[e], scratch, cells * 2);
            // The filter reports the remaining 30 percent of the span, after every eighth exposure
            // and the last: for 20 exposures at e = 0, 8, 16 and 19.
            if (e % 8 == 0 || e == n - 1)
                C_AddMessage(category, start + span * 0.7f + (float)(e + 1) / (float)n * span * 0.3f);
        }
    }
    return 0;
}

namespace {

// Takes the slot count from the size of the picture array, so MP_DetailRun can refuse an n that
// would run past it.
int runJob(MP_DetailMember m, MP_HDR_DATA *job, int tolerance, int radius, int n, int category, float value,
           float compression, float start, float span)
{
    if (!job)
        return MP_ERR_ARGUMENT;
    const int slots = (int)(sizeof job->picture / sizeof job->picture[0]);
    return MP_DetailRun(m, job->picture, job->weightmap, slots, n, job->width, job->height, radius, tolerance, value,
                        compression, category, start, span);
}

} // namespace

extern "C" {

// For members without a tolerance, which is passed as 0. The parameter names used in the body come
// from the signature macro and must match it.
#define MP_DETAIL_FORM_A(NAME, MEMBER)                                                                                 \
    MP_DETAIL_SIGNATURE_A(NAME) { return runJob(MEMBER, job, 0, radius, n, category, value, compression, start, span); }
// For members that compare against a tolerance; they have no value parameter, so 0 is passed for
// it.
#define MP_DETAIL_FORM_B(NAME, MEMBER)                                                                                 \
    MP_DETAIL_SIGNATURE_B(NAME)                                                                                        \
    {                                                                                                                  \
        return runJob(MEMBER, job, tolerance, radius, n, category, 0.0f, compression, start, span);                    \
    }
MP_DETAIL_FORM_A(CreateBright, MP_DETAIL_BRIGHT)
MP_DETAIL_FORM_A(CreateDark, MP_DETAIL_DARK)
MP_DETAIL_FORM_A(CreateSaturationMaximum, MP_DETAIL_SATMAX)
MP_DETAIL_FORM_A(SimpleMedian, MP_DETAIL_SIMPLEMEDIAN)
MP_DETAIL_FORM_A(Sigma, MP_DETAIL_SIGMA)
MP_DETAIL_FORM_B(LumBubble, MP_DETAIL_LUMBUBBLE)
MP_DETAIL_FORM_B(Median, MP_DETAIL_MEDIAN)
MP_DETAIL_FORM_B(RGBMedian, MP_DETAIL_RGBMEDIAN)
MP_DETAIL_FORM_B(MultiMedian, MP_DETAIL_MULTIMEDIAN)
MP_DETAIL_FORM_B(RevealLum, MP_DETAIL_REVEALLUM)
#undef MP_DETAIL_FORM_A
#undef MP_DETAIL_FORM_B

} // extern "C"
