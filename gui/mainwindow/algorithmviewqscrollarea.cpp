#include "algorithmviewqscrollarea.h"

#include <QMouseEvent>

#include <cstdlib>

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    PointerMoved(event->position().toPoint(), &m_CurrentPos, &m_LastPos, m_bLeftHeld);
}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    m_LastPos = p;
    if (!m_bLeftHeld) {
        m_PressPos = p;
        m_bLeftHeld = true;
    }
    emit mousePressed(p.x(), p.y());
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bLeftHeld = false;
    const QPoint p = event->position().toPoint();
    if (std::abs(p.x() - m_PressPos.x()) <= 4 && std::abs(p.y() - m_PressPos.y()) <= 4)
        emit mouseReferenceReleased(p.x(), p.y());
}
