/*
 * Tracks a drag from press to release, whichever button is used, and then hands each event to
 * QScrollArea.
 */
#include "historyviewqscrollarea.h"

#include <QMouseEvent>

void historyviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_PrevPos = p;
    // Set before the emit, so directly connected slots already see the drag and its start.
    m_bDragging = true;
    emit mousePressed(p.x(), p.y());
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QScrollArea::mouseReleaseEvent(event);
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    PointerMoved(event->position().toPoint(), &m_LastPos, &m_PrevPos, m_bDragging);
    QScrollArea::mouseMoveEvent(event);
}
