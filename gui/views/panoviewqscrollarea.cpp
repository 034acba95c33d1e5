/*
 * Remembers where the mouse went down and reports moves relative to that point through cursorDrag.
 */
#include "panoviewqscrollarea.h"

#include <QMouseEvent>

panoviewQScrollArea::panoviewQScrollArea(QWidget *parent) : TavFrameViewScrollArea(parent), m_PressPos(0, 0) {}

void panoviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    m_PressPos = event->position().toPoint();
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent *event) { QScrollArea::mouseReleaseEvent(event); }

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // Press minus current position, not the step since the last move: pressed at (100, 50) and now
    // at (90, 70) gives (10, -20).
    emit cursorDrag(m_PressPos.x() - p.x(), m_PressPos.y() - p.y());
    QScrollArea::mouseMoveEvent(event);
}
