#include "gui_handlelabel.h"

#include <QMouseEvent>

namespace GUI {

CHandleLabel::CHandleLabel(QWidget* parent) : CBaseLabel(parent) {}

void CHandleLabel::MoveHandles(const QMouseEvent* event)
{
    for (IPointerHandle* h : m_Handles)
        h->OnMouseMoveEvent(event);
}

void CHandleLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        for (IPointerHandle* h : m_Handles)
            h->OnMousePressEvent(event);
        HandlesChanged(event->type());
    }
    CBaseLabel::mousePressEvent(event);
}

void CHandleLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        MoveHandles(event);
        HandlesChanged(event->type());
    }
    CBaseLabel::mouseMoveEvent(event);
}

void CHandleLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        for (IPointerHandle* h : m_Handles)
            h->OnMouseReleaseEvent(event);
        HandlesChanged(event->type());
    }
    CBaseLabel::mouseReleaseEvent(event);
}

void CHandleLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        for (IPointerHandle* h : m_Handles)
            h->OnLeaveEvent(event);
        HandlesChanged(event->type());
    }
    CBaseLabel::leaveEvent(event);
}

} // namespace GUI
