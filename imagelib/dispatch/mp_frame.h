#pragma once
/*
 * The kernel frame shared by every kernel family: band splits over picture
 * rows, table entries and window rows, the main pass in blocks with progress,
 * the radius / loop step / weight factor of windowed kernels and the window
 * weights in localexp.
 *
 * A kernel fills its file's TaskParams (params, vars, free words) and then
 * writes, for example,
 *     MP_RunRowBands(MP_TaskPre2_calcPixelX, TaskParams, sizey);
 *     MP_RunWindowBands(MP_TaskPre3_calcPixelX, TaskParams, win.R);
 *     MP_RunTableBands(MP_TaskPre1_calcPixelX, TaskParams);
 *     MP_RunBlocks(task, TaskParams, sizey, 8);
 * Each Run helper posts one pass with C_AddTask and joins it with C_WaitTasks.
 * The split rules: the last band always ends at the total; a band that would
 * be empty is not posted and does not move the start; together the bands
 * cover every row (entry) exactly once.
 */
#include "MP_calc.h"
#include "MP_kernels.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Progress of the running kernel, stored by the dispatcher before each call. */
extern int category;
extern float progressstart;
extern float progressdelta;

/* Window weights: row dy + 500, column dx + 500, dx and dy in -500..500. */
extern float localexp[MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE];

#ifdef __cplusplus
}

/* The window weights of row dy, indexed by dx in -500..500. */
inline float *MP_SpatialRow(int dy) { return localexp + (size_t)(dy + 500) * MP_LOCALEXP_SIZE + 500; }

/* ---- pure band arithmetic (all in single precision, as the kernels do) ---- */

/* Threads for passes that use the thread count alone, at least 1. */
inline int MP_ThreadBands() { return MP_idealThreadCount > 0 ? MP_idealThreadCount : 1; }

/* Bands of a pass over picture rows: thread count x multiplier, at least 1. */
inline int MP_RowBandCount()
{
    const int m = MP_idealThreadMultiplier > 0 ? MP_idealThreadMultiplier : 1;
    return MP_ThreadBands() * m;
}

/* Bands of a sum over picture rows. They are fixed by the picture's height
 * alone (one band per MP_SUM_BAND_ROWS rows, at most MP_SUM_BANDS_MAX), never
 * by the thread count: each band is summed in its own order and the band sums
 * are added in band order, so the result is the same on every machine. The
 * pool may still run the bands in any order on any thread. */
constexpr int MP_SUM_BANDS_MAX = 32;
constexpr int MP_SUM_BAND_ROWS = 8;
inline int MP_SumBandCount(int H)
{
    const int n = H / MP_SUM_BAND_ROWS;
    return n < 1 ? 1 : (n > MP_SUM_BANDS_MAX ? MP_SUM_BANDS_MAX : n);
}

/* Calls f(start, end) for every non-empty band [start, end) of 0..total split
 * into n bands; band j ends at min(total, (int)(j * total / n)), the last at
 * total. */
template <class F>
void MP_ForEachBand(int total, int n, F &&f)
{
    if (n < 1)
        n = 1;
    int start = 0;
    for (int j = 1; j <= n; ++j) {
        int end = (int)((float)j * (float)total / (float)n);
        if (end > total || j == n)
            end = total;
        if (end <= start)
            continue;
        f(start, end);
        start = end;
    }
}

/* Calls f(first, last) with inclusive window rows for the rows -R..R split
 * into n bands: band j ends at min(R, (int)(j * (2R+1) / n) - R). */
template <class F>
void MP_ForEachWindowBand(int R, int n, F &&f)
{
    if (n < 1)
        n = 1;
    if (R < 0)
        return;
    int first = -R;
    for (int j = 1; j <= n; ++j) {
        int last = (int)((float)j * (float)(2 * R + 1) / (float)n) - R;
        if (last > R || j == n)
            last = R;
        if (last < first)
            continue;
        f(first, last);
        first = last + 1;
    }
}

/* Number of blocks of the main pass: max(1, (int)(H / (threads * 64))); slow
 * kernels use blocks of 16 rows per thread (rowsPerThread). */
inline int MP_BlockCount(int H, int threads, int rowsPerThread = 64)
{
    if (threads < 1)
        threads = 1;
    if (rowsPerThread < 1)
        rowsPerThread = 1;
    const int nb = (int)((float)H / ((float)threads * (float)rowsPerThread));
    return nb > 1 ? nb : 1;
}

/* The main pass: for block k = 0..nblocks-1, calls band(start, end) for its
 * non-empty bands, then afterBlock(k, lastEnd) with the end row reached so
 * far. Band l = 1..n of block k ends at
 * min(H, (int)(l * H / (n * nblocks) + H * (k / nblocks))); the last band of
 * the last block ends at H. */
template <class F, class G>
void MP_ForEachBlockBand(int H, int threads, int n, F &&band, G &&afterBlock, int rowsPerThread = 64)
{
    if (n < 1)
        n = 1;
    const int nblocks = MP_BlockCount(H, threads, rowsPerThread);
    int start = 0;
    for (int k = 0; k < nblocks; ++k) {
        for (int l = 1; l <= n; ++l) {
            int end = (int)((float)l * (float)H / ((float)n * (float)nblocks) + (float)H * ((float)k / (float)nblocks));
            if (end > H || (k == nblocks - 1 && l == n))
                end = H;
            if (end <= start)
                continue;
            band(start, end);
            start = end;
        }
        afterBlock(k, start);
    }
}

/* ---- passes on the task layer ---- */

/* Rows 0..H in bands of n (default thread count x multiplier); tp.y_start and
 * tp.y_end are set per band ([start, end)). Posts, then waits. */
void MP_RunRowBands(MP_TaskFunc fn, TaskFuncParams &tp, int H, int n = MP_RowBandCount());

/* Table entries 0..entries (65536 or 16384) in MP_idealThreadCount bands. */
void MP_RunTableBands(MP_TaskFunc fn, TaskFuncParams &tp, int entries = MP_TABLE_ENTRIES);

/* Window rows -R..R in MP_idealThreadCount bands; tp.y_start and tp.y_end are
 * the first and the last row of the band, both inclusive. */
void MP_RunWindowBands(MP_TaskFunc fn, TaskFuncParams &tp, int R);

/* The main pass in blocks. Progress goes out after every block whose index is
 * a multiple of `cadence` (1, 4 or 8; 0 or less: no progress), as
 * C_AddMessage(category, progressstart + lastEnd / H * progressdelta). */
void MP_RunBlocks(MP_TaskFunc fn, TaskFuncParams &tp, int H, int cadence, int rowsPerThread = 64);

/* MP_RunBlocks for a pass whose rows read nothing another row of the pass
 * writes (so the order of the bands does not matter): the same bands and the
 * same progress messages, but joined only where a message goes out and at
 * the end, so the threads do not wait for the slowest band of every block. */
void MP_RunBlocksJoinAtProgress(MP_TaskFunc fn, TaskFuncParams &tp, int H, int cadence, int rowsPerThread = 64);

/* The declaration of a kernel entry with the common kernel signature. */
#define MP_KERNEL_SIGNATURE(NAME)                                                                                      \
    int NAME(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)

/* A kernel entry whose whole work is `return CALL;`, CALL written with the
 * names of the common signature (a family's runner for one of its kinds). */
#define MP_KERNEL_FORWARD(NAME, CALL)                                                                                  \
    MP_KERNEL_SIGNATURE(NAME)                                                                                          \
    {                                                                                                                  \
        (void)srcBpp;                                                                                                  \
        (void)dstBpp;                                                                                                  \
        return CALL;                                                                                                   \
    }

/* The start of a kernel entry: the library lock, held for the whole call;
 * an empty picture is done at once (0, the destination untouched). */
#define MP_KERNEL_ENTRY(W, H)                                                                                          \
    MP_LibGuard guard;                                                                                                 \
    if ((W) <= 0 || (H) <= 0)                                                                                          \
    return 0

/* The picture of a task block with the members W, H, src and dst: its size,
 * its source and its destination. */
template <class V, class IW, class IH, class S, class D>
inline void MP_SetPicture(V &v, IW W, IH H, S src, D dst)
{
    v.W = W;
    v.H = H;
    v.src = src;
    v.dst = dst;
}

/* The task parameters of a run: nothing but the kernel's parameters and its
 * task-variable block. */
inline TaskFuncParams MP_TaskOf(MP_Params *params, void *vars)
{
    TaskFuncParams tp = TaskFuncParams{};
    tp.params = params;
    tp.vars = vars;
    return tp;
}

/* The task-variable block a run was given with MP_TaskOf: the state of one
 * kernel call, kept in the call's own locals so that nothing of it outlives
 * the call or is shared with another one. */
template <class V>
inline V &MP_VarsOf(const TaskFuncParams &tp)
{
    return *static_cast<V *>(tp.vars);
}

/* Restores, when it goes out of scope, the progress span a kernel narrowed
 * for its own passes. */
struct MP_ProgressSpan {
    float start = progressstart, delta = progressdelta;
    ~MP_ProgressSpan()
    {
        progressstart = start;
        progressdelta = delta;
    }
};

/* The progress value after rows 0..lastEnd of H are done (H <= 0: all done). */
inline float MP_BlockProgress(int lastEnd, int H)
{
    const float done = H > 0 ? (float)lastEnd / (float)H : 1.0f;
    return progressstart + done * progressdelta;
}

/* ---- kernel radius, loop step and window weights ---- */

/* A float of a parameter row as an int in lo..hi: truncated toward zero,
 * NaN gives lo. Rows come from files, so no non-finite value reaches a cast. */
inline int MP_ParamInt(float v, int lo, int hi)
{
    if (!(v >= (float)lo))
        return lo;
    if (v >= (float)hi)
        return hi;
    return (int)v;
}

struct MP_KernelWindow {
    int R;    /* radius, a multiple of the step, 1..MP_MAX_KERNEL_HEIGHT */
    int step; /* loop step, at least 1 */
    float f;  /* window weight factor 65535 / (2 R^2) */
};

/* R = (int)(maxsize * slider * previewscalingfactor * unit_kernel_multiplier),
 * limited to 0..MP_MAX_KERNEL_HEIGHT; step = MP_calcLoopstep(loopstep, R);
 * R reduced to a multiple of the step and raised to at least 1; then f. */
MP_KernelWindow MP_DeriveKernelWindow(float maxsize, float slider, const MP_Params *params);

/* A layer opacity in percent, as read from a preset or project, as the
 * fraction 0..1 the blend applies: a non-finite value counts as 100 %, a
 * finite one outside 0..100 % as the nearer end (a huge opacity would
 * otherwise push every channel to its limit). */
float MP_LayerOpacityFraction(float percent);

/* Full task when the blend mode (int)p[row][0] > 0, the opacity
 * MP_LayerOpacityFraction(p[row][1]) < 1, or selective geometry is in use. */
bool MP_UseFullTask(const MP_Params *params, int blendRow);

/* Fills localexp rows and columns -R..R with
 * MP_exp_table[min(65535, (int)((dx^2 + dy^2) * f))] in window bands. */
void MP_FillWindowWeights(int R, float f);

#endif /* __cplusplus */
