/*
 * Turns mouse events over the frame into signals, with PointerMoved() carrying the drag point from
 * one move to the next.
 */
#include "tavframeviewscrollarea.h"

#include <QMouseEvent>
#include <QWheelEvent>

void TavFrameViewScrollArea::PointerMoved(const QPoint &pos)
{
    m_PointerPos = pos;
    if (m_bHeld) {
        // Old minus new position: moving from (10, 10) to (7, 12) emits (3, -2).
        emit cursorDrag(m_DragFrom.x() - pos.x(), m_DragFrom.y() - pos.y());
        emit mousePressed(pos.x(), pos.y());
    }
    m_DragFrom = pos;
}

void TavFrameViewScrollArea::WheelTurned(QWheelEvent *event, bool leftHeld)
{
    if (!leftHeld)
        emit wheelZoom(event->angleDelta().y());
    event->accept();
}

void TavFrameViewScrollArea::wheelEvent(QWheelEvent *event) { WheelTurned(event, event->buttons() & Qt::LeftButton); }

void TavFrameViewScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}
