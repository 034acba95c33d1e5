// The kernel frame: the shared scratch tables, the progress globals, the loop
// step and the pass helpers every kernel family posts its tasks through.
#include "core/mp_core.h"
#include "mp_frame.h"
#include "core/mp_pixel.h"

#include <math.h>

extern "C" {

int category = 0;
float progressstart = 0.0f;
float progressdelta = 0.0f;

float MP_temp_table[MP_TEMP_TABLE_SIZE];
float MP_temp4_table[MP_TEMP_TABLE_SIZE];
float MP_temp2_table[MP_TEMP2_TABLE_SIZE];
float MP_temp3_table[MP_TEMP2_TABLE_SIZE];
float MP_temp5_table[MP_TEMP2_TABLE_SIZE];
int MP_itemp_table[MP_ITEMP_TABLE_SIZE];
int MP_itemp2_table[MP_ITEMP2_TABLE_SIZE];
short MP_mwtemp_table[MP_MWTEMP_TABLE_SIZE];
float localexp[MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE];

int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params *params)
{
    // The divisor is the multiplier truncated to int. The run-time keeps it at
    // 1 or more; a smaller, non-finite or missing one counts as 1 instead of
    // dividing by zero.
    int div = 1;
    if (params) {
        const float m = params->cpu_loopstep_mulitplier;
        if (m >= 1.0f)
            div = m < 2147483520.0f ? (int)m : 2147483647;
    }
    // A step below 1 would never advance a window loop.
    const long long s = (long long)loopstep + kernelsize / div;
    return s >= 1 ? (s <= 2147483647 ? (int)s : 2147483647) : 1;
}

} // extern "C"

void MP_RunRowBands(MP_TaskFunc fn, TaskFuncParams &tp, int H, int n)
{
    tp.y_start = 0;
    MP_ForEachBand(H, n, [&](int start, int end) {
        tp.y_start = start;
        tp.y_end = end;
        C_AddTask(fn, tp);
    });
    C_WaitTasks();
}

void MP_RunTableBands(MP_TaskFunc fn, TaskFuncParams &tp, int entries)
{
    MP_RunRowBands(fn, tp, entries, MP_ThreadBands());
}

void MP_RunWindowBands(MP_TaskFunc fn, TaskFuncParams &tp, int R)
{
    MP_ForEachWindowBand(R, MP_ThreadBands(), [&](int first, int last) {
        tp.y_start = first;
        tp.y_end = last;
        C_AddTask(fn, tp);
    });
    C_WaitTasks();
}

namespace {

/* The main pass in blocks; joined after every block, or only where a
 * progress message goes out (and at the end). */
void runBlocks(MP_TaskFunc fn, TaskFuncParams &tp, int H, int cadence, int rowsPerThread, bool joinEveryBlock)
{
    tp.y_start = 0;
    MP_ForEachBlockBand(
        H, MP_ThreadBands(), MP_RowBandCount(),
        [&](int start, int end) {
            tp.y_start = start;
            tp.y_end = end;
            C_AddTask(fn, tp);
        },
        [&](int k, int lastEnd) {
            const bool report = cadence > 0 && k % cadence == 0;
            if (joinEveryBlock || report)
                C_WaitTasks();
            if (report)
                C_AddMessage(category, MP_BlockProgress(lastEnd, H));
        },
        rowsPerThread);
    if (!joinEveryBlock)
        C_WaitTasks();
}

} // namespace

void MP_RunBlocks(MP_TaskFunc fn, TaskFuncParams &tp, int H, int cadence, int rowsPerThread)
{
    runBlocks(fn, tp, H, cadence, rowsPerThread, true);
}

void MP_RunBlocksJoinAtProgress(MP_TaskFunc fn, TaskFuncParams &tp, int H, int cadence, int rowsPerThread)
{
    runBlocks(fn, tp, H, cadence, rowsPerThread, false);
}

MP_KernelWindow MP_DeriveKernelWindow(float maxsize, float slider, const MP_Params *params)
{
    MP_KernelWindow w;
    const float r = maxsize * slider * params->previewscalingfactor * params->unit_kernel_multiplier;
    int R = MP_ParamInt(r, 0, MP_MAX_KERNEL_HEIGHT);
    const int s = MP_calcLoopstep(params->loopstep, R, params);
    R -= R % s;
    if (R < 1)
        R = 1;
    w.R = R;
    w.step = s;
    w.f = 65535.0f / (2.0f * (float)R * (float)R);
    return w;
}

bool MP_UseFullTask(const MP_Params *params, int blendRow)
{
    if (params->geometry_needed > 0)
        return true;
    if (blendRow < 0 || blendRow >= MP_MAX_PARAMETER)
        return false;
    const float mode = params->p[blendRow][0];
    // The opacity as MP_LayerOpacity reads it, so the task chosen and the
    // opacity it applies agree.
    return MP_ParamInt(mode, 0, 1 << 30) > 0 || MP_LayerOpacityFraction(params->p[blendRow][1]) < 1.0f;
}

float MP_LayerOpacityFraction(float percent)
{
    const float v = mp_finite_or(percent, 100.0f);
    return (v < 0.0f ? 0.0f : (v > 100.0f ? 100.0f : v)) * 0.01f;
}

namespace {

void MP_TaskPre3_windowWeights(TaskFuncParams tp)
{
    const int R = tp.aux1;
    const float f = *static_cast<const float *>(tp.auxbuf1);
    for (int dy = tp.y_start; dy <= tp.y_end; ++dy) {
        float *row = MP_SpatialRow(dy);
        for (int dx = -R; dx <= R; ++dx) {
            const float d = (float)(dx * dx + dy * dy) * f;
            const int i = d < 65535.0f ? (int)d : 65535; // NaN is ruled out by the caller
            row[dx] = MP_exp_table[i];
        }
    }
}

} // namespace

void MP_FillWindowWeights(int R, float f)
{
    if (R > MP_MAX_KERNEL_HEIGHT)
        R = MP_MAX_KERNEL_HEIGHT;
    if (R < 0)
        return;
    if (!(f >= 0.0f))
        f = 0.0f;
    TaskFuncParams tp = {};
    tp.aux1 = R;
    tp.auxbuf1 = &f; // read by the tasks before this function returns
    MP_RunWindowBands(MP_TaskPre3_windowWeights, tp, R);
}
