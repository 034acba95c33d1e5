/*
 * Records each press and the movement after it, and reports drags as offsets together with the
 * scroll positions at the press; the handlers here do not scroll by themselves. The preview label
 * reads the pressed, button and distance fields when it paints, which is why press and release
 * both repaint the child widget.
 */
#include "_qscrollarea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

_QScrollArea::_QScrollArea(QWidget *parent) : QScrollArea(parent) {}

void _QScrollArea::mousePressEvent(QMouseEvent *event)
{
    setCursor(Qt::ClosedHandCursor);
    m_PressPos = event->position().toPoint();
    m_iDragDistance = 0;
    m_bLeftButton = event->button() == Qt::LeftButton;
    m_uiScrollStartX = static_cast<unsigned int>(horizontalScrollBar()->value());
    m_uiScrollStartY = static_cast<unsigned int>(verticalScrollBar()->value());
    // A second button pressed during a drag restarts the measurement above but needs no repaint.
    if (!m_bPressed) {
        m_bPressed = true;
        update();
        if (widget())
            widget()->update();
    }
    // The right button shows the source while it is held; it drags as well.
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    // A picker that installs an override cursor suppresses dragging.
    if (QApplication::overrideCursor() == nullptr) {
        const QPoint pos = event->position().toPoint();
        // Press minus current position: dragging 30 pixels to the left gives +30, the direction in
        // which a scroll bar's value grows.
        const int dX = m_PressPos.x() - pos.x();
        const int dY = m_PressPos.y() - pos.y();
        m_iDragDistance = dX * dX + dY * dY;
        emit cursorDrag(dX, dY, m_uiScrollStartX, m_uiScrollStartY);
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    setCursor(Qt::OpenHandCursor);
    // The release of any button clears the pressed state, even if another is still held.
    if (m_bPressed) {
        m_bPressed = false;
        update();
        if (widget())
            widget()->update();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent *event)
{
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}
