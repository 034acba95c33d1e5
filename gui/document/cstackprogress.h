// The progress window of a filter-stack calculation of the main window: two
// categories shown at once, the stack's line in category 5, and the
// tone-mapping title.
#ifndef CSTACKPROGRESS_H
#define CSTACKPROGRESS_H

#include "services/tavprogressthread.h"

#include <QCoreApplication>

class CStackProgress {
public:
    explicit CStackProgress(unsigned categories = 2, unsigned delayMs = 0) : m_Progress(categories, delayMs)
    {
        TavProgressThread::OpenCategory(5, false);
        // The line is the main window's text.
        TavProgressThread::AddMessage(5, QCoreApplication::translate("TavMainWindow", "Berechne Post Processing"), 0,
                                      0.0f);
        TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
        TavProgressThread::OpenCategory(34, false);
    }
    CStackProgress(const CStackProgress &) = delete;
    CStackProgress &operator=(const CStackProgress &) = delete;

private:
    TavProgressThread m_Progress;
};

#endif
