/*
 * Turns left-button presses and releases into signals; m_bHeld and m_PressPos carry a press over
 * to its release.
 */
#include "algorithmviewqscrollarea.h"

#include <QMouseEvent>

#include <cstdlib>

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent *event) { PointerMoved(event->position().toPoint()); }

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    m_DragFrom = p;
    // A repeated press while held moves only the drag start, not m_PressPos.
    if (!m_bHeld) {
        m_PressPos = p;
        m_bHeld = true;
    }
    emit mousePressed(p.x(), p.y());
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bHeld = false;
    const QPoint p = event->position().toPoint();
    // Measured per axis: after a press at (10, 10), (14, 6) still counts, (15, 10) does not.
    if (std::abs(p.x() - m_PressPos.x()) <= 4 && std::abs(p.y() - m_PressPos.y()) <= 4)
        emit mouseReferenceReleased(p.x(), p.y());
}
