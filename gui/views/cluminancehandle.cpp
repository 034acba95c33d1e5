/*
 * Draws one marker on the gradient bar, tests whether the pointer is on it, and keeps its hover
 * and grab state. A move must set the hover flag before a press can grab the marker. Dragging does
 * not move it from here: the label reads m_bActive and m_iGrabOffset and writes the new position
 * back through SetPosRel. Pixel positions are asked from the label each time, so they follow its
 * width.
 */
#include "cluminancehandle.h"

#include "cluminancelabel.h"
#include "gui_kit.h"

#include "MP_calc.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <cstdlib>

namespace {

QColor LineColor(int index) { return QColor(QRgb(static_cast<unsigned int>(MP_UI_GetLineColor(index)) & 0xffffffu)); }

} // namespace

CLuminanceHandle::CLuminanceHandle(CLuminanceLabel *label) : m_pLabel(label) {}

void CLuminanceHandle::Reset()
{
    m_bMouseOver = false;
    m_bActive = false;
    m_iGrabOffset = 0;
    m_PosRel = 0.0f;
}

int CLuminanceHandle::GetPos() const { return m_pLabel->GetPos(m_PosRel); }

// Reaches 8 pixels to either side: for a handle at x = 100, columns 92 to 108 hit.
bool CLuminanceHandle::IsHitting(int x) const { return std::abs(x - GetPos()) <= 8; }

void CLuminanceHandle::OnMouseMove(int x, bool bTrack)
{
    // A grabbed handle keeps its hover flag, so it stays highlighted even when the pointer leaves
    // its hit range.
    if (!m_bActive && bTrack)
        m_bMouseOver = IsHitting(x);
}

void CLuminanceHandle::OnMouseMoveEvent(const QMouseEvent *event)
{
    OnMouseMove(event->position().toPoint().x(), event->buttons() == Qt::NoButton);
}

void CLuminanceHandle::OnMousePressEvent(const QMouseEvent *event)
{
    if (!m_bMouseOver || !GUI::IsActionButton(event->button()))
        return;
    // A handle at 100 pressed at 97 stores 3; the label adds this while dragging, so the handle
    // does not jump to the pointer.
    m_iGrabOffset = GetPos() - event->position().toPoint().x();
    m_bActive = true;
}

void CLuminanceHandle::OnMouseReleaseEvent(const QMouseEvent *event)
{
    if (!GUI::IsActionButton(event->button()))
        return;
    m_bMouseOver = false;
    m_bActive = false;
    m_iGrabOffset = 0;
    // Must follow the clearing of m_bActive, because OnMouseMove ignores a grabbed handle.
    OnMouseMove(event->position().toPoint().x(), true);
}

void CLuminanceHandle::OnLeaveEvent(const QEvent *)
{
    m_bMouseOver = false;
    m_bActive = false;
    m_iGrabOffset = 0;
}

void CLuminanceHandle::OnPaint(QPainter &painter)
{
    painter.save();
    const QRect g = m_pLabel->GetGradientRect();
    const int x = GetPos();
    painter.setPen(QPen(m_bMouseOver ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
    painter.drawLine(QPoint(x, g.top()), QPoint(x, g.bottom()));
    DrawGrip(painter, QPoint(x, g.bottom()));
    painter.restore();
}

void CLuminanceHandle::DrawGrip(QPainter &painter, const QPoint &p)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(LineColor(m_bMouseOver ? 1 : 0), 1, Qt::SolidLine));
    painter.setBrush(LineColor(m_bMouseOver ? 2 : 1));
    const QPolygon grip({p, QPoint(p.x() - 4, p.y() + 8), QPoint(p.x() + 4, p.y() + 8)});
    painter.drawPolygon(grip);
    painter.restore();
}
