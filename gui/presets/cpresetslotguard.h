// Pauses the preset tiles' thumbnail timer while the outermost of nested
// main-window calculations runs: the progress display lets timers fire, and a
// tile must not start a kernel inside another one.
#ifndef CPRESETSLOTGUARD_H
#define CPRESETSLOTGUARD_H

#include "tavpresetsdockwidget.h"

class CPresetSlotGuard {
public:
    CPresetSlotGuard(int &nesting, TavPresetsDockWidget *dock) : m_iNesting(nesting), m_pDock(dock)
    {
        if (m_iNesting++ == 0 && m_pDock)
            m_pDock->PausePreviewTimer();
    }
    ~CPresetSlotGuard()
    {
        if (--m_iNesting == 0 && m_pDock)
            m_pDock->ResumePreviewTimer();
    }
    CPresetSlotGuard(const CPresetSlotGuard &) = delete;
    CPresetSlotGuard &operator=(const CPresetSlotGuard &) = delete;

private:
    int &m_iNesting;
    TavPresetsDockWidget *m_pDock;
};

#endif
