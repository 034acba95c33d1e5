/*
 * Keeps the press position and held state that a drag needs, and hands moves to PointerMoved.
 */
#include "historyviewqscrollarea.h"

#include <QMouseEvent>

void historyviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_DragFrom = p;
    m_bHeld = true;
    emit mousePressed(p.x(), p.y());
    // Naming QScrollArea here bypasses any press handling of TavFrameViewScrollArea, the direct
    // base.
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    m_bHeld = false;
    QScrollArea::mouseReleaseEvent(event);
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    PointerMoved(event->position().toPoint());
    QScrollArea::mouseMoveEvent(event);
}
