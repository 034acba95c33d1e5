#include "algorithmviewqscrollarea.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    if (!m_bLeftHeld)
        emit wheelZoom(event->angleDelta().y());
    event->accept();
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    m_CurrentPos = event->position().toPoint();
    if (m_bLeftHeld) {
        emit cursorDrag(m_LastPos.x() - m_CurrentPos.x(), m_LastPos.y() - m_CurrentPos.y());
        emit mousePressed(m_CurrentPos.x(), m_CurrentPos.y());
    }
    m_LastPos = m_CurrentPos;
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
