// The selective painter's image and mask buffers are written to and read
// from their files all at once: one worker job per buffer.
#include "mainwindow/tavmainwindow.h"
#include "mp_log.h"

#include "alignment/alignmentthreads.h"

#include "MP_calc.h"

#include <cstdio>

namespace {

// One job per non-null buffer; the result is the OR of the jobs' results
// (a job fails on a file that cannot be written or read whole, and on a
// byte count too large for the buffer files).
int RunBufferJobs(const char *name, EAlignmentType type, int count, QString *paths, unsigned char **buffers,
                  int *widths, int *heights, int *bytesPerPixel)
{
    const double start = MP_UI_GetActualTime();
    qCDebug(lcTrace, "%s", name);
    int result = 0;
    if (paths == nullptr || buffers == nullptr || widths == nullptr || heights == nullptr || bytesPerPixel == nullptr) {
        result = -2;
    } else {
        CAlignmentScheduler scheduler(CAlignmentScheduler::kMaxLimit);
        for (int i = 0; i < count; ++i) {
            if (buffers[i] == nullptr)
                continue;
            CAlignmentThread *job = scheduler.Enqueue(type);
            job->m_pBuffer = buffers[i];
            job->m_sPath = paths[i];
            job->m_iWidth = widths[i];
            job->m_iHeight = heights[i];
            job->m_iBytesPerPixel = bytesPerPixel[i];
        }
        scheduler.Process();
        for (const CAlignmentThread *job : scheduler.GetJobs())
            result |= job->m_iResult;
        scheduler.DestroyThreads();
    }
    qCDebug(lcTiming, " - Error:%d - Time: %f ms", result, MP_UI_CalcTimeDifference(start));
    return result;
}

} // namespace

int TavMainWindow::MT_SaveDataBuffer(int count, QString *paths, unsigned char **buffers, int *widths, int *heights,
                                     int *bytesPerPixel)
{
    return RunBufferJobs("MT_SaveDataBuffer", eSaveBuffer, count, paths, buffers, widths, heights, bytesPerPixel);
}

int TavMainWindow::MT_LoadDataBuffer(int count, QString *paths, unsigned char **buffers, int *widths, int *heights,
                                     int *bytesPerPixel)
{
    // A missing, short or damaged file is reported (its buffer is cleared),
    // never left silently stale.
    return RunBufferJobs("MT_LoadDataBuffer", eLoadBuffer, count, paths, buffers, widths, heights, bytesPerPixel);
}
