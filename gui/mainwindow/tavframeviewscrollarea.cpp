#include "tavframeviewscrollarea.h"

#include <QMouseEvent>
#include <QWheelEvent>

void TavFrameViewScrollArea::PointerMoved(const QPoint& pos, QPoint* current, QPoint* previous, bool dragging)
{
    *current = pos;
    if (dragging) {
        emit cursorDrag(previous->x() - pos.x(), previous->y() - pos.y());
        emit mousePressed(pos.x(), pos.y());
    }
    *previous = *current;
}

void TavFrameViewScrollArea::WheelTurned(QWheelEvent* event, bool leftHeld)
{
    if (!leftHeld)
        emit wheelZoom(event->angleDelta().y());
    event->accept();
}

void TavFrameViewScrollArea::wheelEvent(QWheelEvent* event)
{
    WheelTurned(event, event->buttons() & Qt::LeftButton);
}

void TavFrameViewScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}
