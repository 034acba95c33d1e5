#pragma once
// The main window's parallel buffer save and load, as the GUI provides
// them: one job 30 / 31 per entry with a buffer. A save can be made to fail
// once a number of files has been written (failAfter), to show what a save
// stopped half way leaves behind.
#include "alignment/alignmentthreads.h"
#include "helper/helper_services.h"

#include <QString>

struct SSchedulingMainWindow : Helper::IMainWindowServices {
    int failAfter = -1;
    int written = 0;

    int Run(EAlignmentType type, int count, QString *paths, unsigned char **buffers, int *w, int *h, int *bpp)
    {
        CAlignmentScheduler s(32);
        int r = 0;
        for (int i = 0; i < count; ++i) {
            if (buffers[i] == nullptr)
                continue;
            if (type == eSaveBuffer) {
                if (failAfter >= 0 && written >= failAfter) {
                    r |= 1;
                    continue;
                }
                ++written;
            }
            CAlignmentThread *j = s.Enqueue(type);
            j->m_pBuffer = buffers[i];
            j->m_sPath = paths[i];
            j->m_iWidth = w[i];
            j->m_iHeight = h[i];
            j->m_iBytesPerPixel = bpp[i];
        }
        s.Process();
        for (CAlignmentThread *j : s.GetJobs())
            r |= j->m_iResult;
        return r;
    }
    int MT_SaveDataBuffer(int n, QString *p, unsigned char **b, int *w, int *h, int *bpp) override
    {
        return Run(eSaveBuffer, n, p, b, w, h, bpp);
    }
    int MT_LoadDataBuffer(int n, QString *p, unsigned char **b, int *w, int *h, int *bpp) override
    {
        return Run(eLoadBuffer, n, p, b, w, h, bpp);
    }
};
