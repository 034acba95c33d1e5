/*
 * Shared pieces of the remapping kernels: the result copy, the sine table
 * and the column pass.
 */
#include "artwork/mp_artwork.h"
#include "core/mp_settings.h"

#include <cstring>

namespace mpart {

void copyResult(uint16_t *dst, const uint16_t *result, int W, int H)
{
    if (dst != result)
        std::memcpy(dst, result, (size_t)W * (size_t)H * 6);
}

void fillSineTable(MP_TaskFunc task, void *vars)
{
    TaskFuncParams tp = {};
    tp.vars = vars;
    MP_RunTableBands(task, tp, MP_TABLE_ENTRIES);
}

void runColumnBlocks(MP_TaskFunc fn, TaskFuncParams &tp, int W, int H)
{
    const int nb = MP_BlockCount(H, MP_ThreadBands());
    const int T = MP_RowBandCount();
    int start = 0;
    for (int b = 0; b < nb; ++b) {
        for (int t = 1; t <= T; ++t) {
            // Task t of block b ends at t W / (nb T) + b W / nb; the last task
            // of the last block ends at the picture width, so the last column
            // is always written whatever the rounding.
            int end = (int)((float)t * (float)W / ((float)nb * (float)T) + (float)b / (float)nb * (float)W);
            if (end > W || (b == nb - 1 && t == T))
                end = W;
            if (end <= start)
                continue;
            tp.x_start = start;
            tp.x_end = end;
            tp.y_start = 0;
            tp.y_end = H;
            C_AddTask(fn, tp);
            start = end;
        }
        C_WaitTasks();
        if (b % 8 == 0)
            C_AddMessage(category, progressstart + (float)start / (float)W * progressdelta);
    }
}

} // namespace mpart

extern "C" {

/* The sine table, argument i x 2 pi / 65535 written as one constant. */
void MP_TaskPre1_calcPixelRotate(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = sinf((float)i * 0.000095875264f);
}

/* The same table with the argument computed in steps. */
void MP_TaskPre1_calcPixelHorizon(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = sinf((float)i * (1.0f / 65535.0f) * 2.0f * mpart::kPi);
}

} // extern "C"
