#include "ccrophandle.h"

#include "ccropselection.h"
#include "gui_kit.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

CCropHandle::CCropHandle(CCropSelection *selection)
    : m_pSelection(selection), m_bEnabled(false), m_bHit(false), m_bActive(false), m_uiAlignment(0)
{
    Reset();
}

void CCropHandle::Reset()
{
    m_bEnabled = false;
    m_bHit = false;
    m_bActive = false;
    m_Pos = QPoint(0, 0);
    m_Offset = QPoint(0, 0);
}

int CCropHandle::HitDistance() const { return 3 * m_pSelection->HandleSize(); }

bool CCropHandle::IsHitting(const QPoint &p) const
{
    if (!m_bEnabled)
        return false;
    const float dx = float(p.x() - m_Pos.x()), dy = float(p.y() - m_Pos.y());
    return std::sqrt(dx * dx + dy * dy) <= float(HitDistance());
}

void CCropHandle::OnMouseMoveEvent(const QMouseEvent *event)
{
    if (!m_bEnabled || m_bActive || event->buttons() != Qt::NoButton)
        return;
    const QPoint p = event->position().toPoint();
    m_bHit = m_uiAlignment == eALIGN_CENTER ? m_pSelection->IsHitting(p) : IsHitting(p);
}

void CCropHandle::OnMousePressEvent(const QMouseEvent *event)
{
    if (!m_bEnabled || !m_bHit || !GUI::IsActionButton(event->button()))
        return;
    m_Offset = event->position().toPoint() - m_Pos;
    m_bActive = true;
}

void CCropHandle::OnMouseReleaseEvent(const QMouseEvent *event)
{
    if (!m_bEnabled || !GUI::IsActionButton(event->button()))
        return;
    m_bHit = false;
    m_bActive = false;
    m_Offset = QPoint(0, 0);
    OnMouseMoveEvent(event);
}

void CCropHandle::OnLeaveEvent(const QEvent *)
{
    if (!m_bEnabled)
        return;
    m_bHit = false;
    m_bActive = false;
    m_Offset = QPoint(0, 0);
}

void CCropHandle::OnPaint(QPainter &painter)
{
    if (!m_bEnabled || m_uiAlignment == eALIGN_CENTER)
        return;
    painter.save();
    painter.setPen(QPen(m_bHit ? QColor(64, 64, 64, 255) : QColor(32, 32, 32, 255), 1, Qt::SolidLine));
    painter.setBrush(QBrush(m_bHit ? QColor(255, 255, 255, 255) : QColor(160, 160, 160, 255), Qt::SolidPattern));
    const unsigned int a = m_uiAlignment;
    if (a == (eALIGN_LEFT | eALIGN_TOP))
        DrawCorner(painter, 1, 1);
    else if (a == (eALIGN_TOP | eALIGN_RIGHT))
        DrawCorner(painter, -1, 1);
    else if (a == (eALIGN_RIGHT | eALIGN_BOTTOM))
        DrawCorner(painter, -1, -1);
    else if (a == (eALIGN_LEFT | eALIGN_BOTTOM))
        DrawCorner(painter, 1, -1);
    else if (a == eALIGN_LEFT || a == eALIGN_RIGHT)
        DrawSide(painter, false);
    else if (a == eALIGN_TOP || a == eALIGN_BOTTOM)
        DrawSide(painter, true);
    painter.restore();
}

void CCropHandle::DrawCorner(QPainter &painter, int xFactor, int yFactor) const
{
    const int s = m_pSelection->HandleSize(), L = m_pSelection->HandleSizeLarge();
    const int X[11] = {-(s - 2), L - 2, L, L, L - 2, s, s, s - 2, -(s - 2), -s, -s};
    const int Y[11] = {-s, -s, -(s - 2), s - 2, s, s, L - 2, L, L, L - 2, -(s - 2)};
    QPoint points[11];
    for (int i = 0; i < 11; ++i)
        points[i] = QPoint(m_Pos.x() + xFactor * X[i], m_Pos.y() + yFactor * Y[i]);
    GUI::DrawPolygon(painter, points, 11);
}

void CCropHandle::DrawSide(QPainter &painter, bool horizontal) const
{
    const int s = m_pSelection->HandleSize(), L = m_pSelection->HandleSizeLarge();
    const int A[8] = {-L, -(L - 2), L - 2, L, L, L - 2, -(L - 2), -L};
    const int B[8] = {-(s - 2), -s, -s, -(s - 2), s - 2, s, s, s - 2};
    const int VX[8] = {-s, -(s - 2), s - 2, s, s, s - 2, -(s - 2), -s};
    const int VY[8] = {-(L - 2), -L, -L, -(L - 2), L - 2, L, L, L - 2};
    QPoint points[8];
    for (int i = 0; i < 8; ++i)
        points[i] = horizontal ? m_Pos + QPoint(A[i], B[i]) : m_Pos + QPoint(VX[i], VY[i]);
    GUI::DrawPolygon(painter, points, 8);
}
