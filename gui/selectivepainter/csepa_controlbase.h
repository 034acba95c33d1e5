#ifndef CSEPA_CONTROLBASE_H
#define CSEPA_CONTROLBASE_H

#include "cselectivepainter.h"
#include "csepa_centralcontrols.h"
#include "csepa_painter.h"
#include "csepa_scrollarea.h"

// The frame every panel of the selective painting window stands on: it knows
// the window and switches the panel off while the painter picks into the
// overlay mask or while the centre shows something other than the canvas.
// T is GUI::CGlobalSectionFrame or CSePa_ScrollArea; for the scroll area the
// switch goes through its own setEnabled, which keeps the scroll position.
template <class T>
class CSePa_ControlBase : public T {
public:
    explicit CSePa_ControlBase(CSelectivePainter *window) : T(window), m_pWindow(window) {}
    ~CSePa_ControlBase() override = default;

    void Update()
    {
        const bool on = !m_pWindow->Painter()->IsPickMaskMode() && m_pWindow->CentralControls()->IsImageActive();
        T::setEnabled(on);
    }

protected:
    CSelectivePainter *m_pWindow;
};

#endif
