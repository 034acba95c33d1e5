#include "historyviewqscrollarea.h"

#include <QMouseEvent>
#include <QWheelEvent>

void historyviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_PrevPos = p;
    m_bDragging = true;
    emit mousePressed(p.x(), p.y());
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QScrollArea::mouseReleaseEvent(event);
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_LastPos = p;
    if (m_bDragging) {
        emit cursorDrag(m_PrevPos.x() - p.x(), m_PrevPos.y() - p.y());
        emit mousePressed(p.x(), p.y());
    }
    m_PrevPos = m_LastPos;
    QScrollArea::mouseMoveEvent(event);
}

void historyviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        emit wheelZoom(event->angleDelta().y());
    event->accept();
}
