/*
 * Forwards pointer events to the registered handles while a pixmap is shown, then calls
 * HandlesChanged once per event and passes the event on to the base label.
 */
#include "gui_handlelabel.h"

#include <QMouseEvent>

namespace GUI {

CHandleLabel::CHandleLabel(QWidget *parent) : CBaseLabel(parent) {}

template <class E>
void CHandleLabel::Pass(void (IPointerHandle::*on)(const E *), const E *event)
{
    if (!HasPixmap())
        return;
    for (IPointerHandle *h : m_Handles)
        (h->*on)(event);
    // Runs after the loop, so a listener sees the state after all handles have had the event.
    HandlesChanged(event->type());
}

void CHandleLabel::MoveHandles(const QMouseEvent *event)
{
    for (IPointerHandle *h : m_Handles)
        h->OnMouseMoveEvent(event);
}

void CHandleLabel::mousePressEvent(QMouseEvent *event)
{
    Pass(&IPointerHandle::OnMousePressEvent, event);
    CBaseLabel::mousePressEvent(event);
}

void CHandleLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Written out instead of using Pass because the move goes through the virtual MoveHandles,
    // which a derived label may replace; HandlesChanged still follows.
    if (HasPixmap()) {
        MoveHandles(event);
        HandlesChanged(event->type());
    }
    CBaseLabel::mouseMoveEvent(event);
}

void CHandleLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Pass(&IPointerHandle::OnMouseReleaseEvent, event);
    CBaseLabel::mouseReleaseEvent(event);
}

void CHandleLabel::leaveEvent(QEvent *event)
{
    Pass(&IPointerHandle::OnLeaveEvent, event);
    CBaseLabel::leaveEvent(event);
}

} // namespace GUI
