/*
 * Places, hit-tests, drags and paints a single resize handle. Update derives position and enabled
 * state from the geometry's bounds, and has to run again after those change. A mouse move without
 * buttons sets the hover flag, a press on a hovered handle makes it active, further moves write a
 * new radius into the geometry, and the release ends the drag. While the handle is disabled, the
 * press, move, release and paint methods return at once.
 */
#include "csizehandle.h"

#include "cgeometry.h"
#include "cgeometrylabel.h"
#include "csizecontrol.h"
#include "gui_kit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

CSizeHandle::CSizeHandle(CSizeControl *owner, unsigned alignment) : m_pOwner(owner), m_uiAlignment(alignment) {}

void CSizeHandle::Reset()
{
    // Alignment and owner stay, so the handle can be used again after the next Update.
    m_bEnabled = m_bHovered = m_bActive = false;
    m_Pos = QPoint(0, 0);
    m_PressOffset = QPoint(0, 0);
}

int CSizeHandle::GetHitDistance() const
{
    const int m = m_pOwner->GetMinHandleDistance(m_uiAlignment);
    // Half the distance to the nearest neighbour, less one, keeps neighbouring hit areas apart
    // where there is room. A distance of 40 gives 19; 16 gives 7, raised to 10; INT_MAX, meaning
    // no neighbour, gives 30.
    return std::clamp(m / 2 - 1, 10, 30);
}

bool CSizeHandle::IsHitting(const QPoint &q) const
{
    const QPoint d = q - m_Pos;
    const float dist = std::sqrt(static_cast<float>(d.x()) * static_cast<float>(d.x()) +
                                 static_cast<float>(d.y()) * static_cast<float>(d.y()));
    // The cast cuts off the fraction, so a distance of 10.9 still hits at a limit of 10.
    return static_cast<int>(dist) <= GetHitDistance();
}

void CSizeHandle::Update()
{
    // Set first, so that the early return for invalid rectangles leaves the handle disabled.
    m_bEnabled = false;
    const CGeometry *g = m_pOwner->Owner();
    const QRect B = g->GetDimension();
    const QRect P = g->GetImageFrame();
    if (!B.isValid() || !P.isValid())
        return;
    const QPoint c = g->GetCenter();
    int x = c.x(), y = c.y();
    bool xOk, yOk;
    if (m_uiAlignment & eLEFT) {
        x = B.left();
        // The side must be at least 10 pixels from the centre, or 22 if it lies on the edge of the
        // image frame. The other three sides follow the same rule.
        xOk = c.x() - B.left() >= (B.left() == P.left() ? 22 : 10);
    } else if (m_uiAlignment & eRIGHT) {
        x = B.right();
        xOk = B.right() - c.x() >= (B.right() == P.right() ? 22 : 10);
    } else {
        // Without a left or right bit the handle sits at the centre's x, between the corners, and
        // needs more than 42 pixels on at least one side. With the centre at 50, bounds from 0 to
        // 100 pass; with the centre at 40, bounds from 0 to 80 do not.
        xOk = std::max(c.x() - B.left(), B.right() - c.x()) > 42;
    }
    if (m_uiAlignment & eTOP) {
        y = B.top();
        yOk = c.y() - B.top() >= (B.top() == P.top() ? 22 : 10);
    } else if (m_uiAlignment & eBOTTOM) {
        y = B.bottom();
        yOk = B.bottom() - c.y() >= (B.bottom() == P.bottom() ? 22 : 10);
    } else {
        yOk = std::max(c.y() - B.top(), B.bottom() - c.y()) > 42;
    }
    m_Pos = QPoint(x, y);
    m_bEnabled = xOk && yOk;
}

void CSizeHandle::OnMousePressEvent(const QMouseEvent *event)
{
    if (!m_bEnabled)
        return;
    if (m_bHovered && GUI::IsActionButton(event->button())) {
        // Remembers where inside the handle it was grabbed: a press at x 103 on a handle at 100
        // stores 3, which the move handler takes off again, so the shape does not jump.
        m_PressOffset = event->position().toPoint() - m_Pos;
        m_bActive = true;
    }
}

void CSizeHandle::OnMouseMoveEvent(const QMouseEvent *event)
{
    if (!m_bEnabled)
        return;
    CGeometry *g = m_pOwner->Owner();
    if (!g->GetImageFrame().isValid())
        return;
    const QPoint q = event->position().toPoint() - m_PressOffset;
    if (m_bActive) {
        // The shape grows and shrinks about its centre, never below 11 pixels.
        const QPoint c = g->GetCenter();
        const QPoint r = g->GetRadius();
        // Starting from the current radius lets a side handle change one axis and leave the other
        // alone.
        int rx = r.x(), ry = r.y();
        // The radius is the distance from the centre to the dragged side: centre 100 and mouse 60
        // give 40. Dragging past the centre gives a negative distance, which becomes 11, so the
        // shape never flips.
        if (m_uiAlignment & eLEFT)
            rx = std::max(c.x() - q.x(), 11);
        else if (m_uiAlignment & eRIGHT)
            rx = std::max(q.x() - c.x(), 11);
        if (m_uiAlignment & eTOP)
            ry = std::max(c.y() - q.y(), 11);
        else if (m_uiAlignment & eBOTTOM)
            ry = std::max(q.y() - c.y(), 11);
        g->SetRadius(QPoint(rx, ry));
    } else if (event->buttons() == Qt::NoButton) {
        // Hover is recomputed just while no button is down, so a drag begun elsewhere cannot pick
        // up this handle on its way.
        m_bHovered = g->Owner()->IsHittingFrame(q) && IsHitting(q);
    }
}

void CSizeHandle::OnMouseReleaseEvent(const QMouseEvent *event)
{
    if (!m_bEnabled)
        return;
    if (GUI::IsActionButton(event->button())) {
        // Hover is dropped too; the next move without buttons finds it again.
        m_bHovered = m_bActive = false;
        m_PressOffset = QPoint(0, 0);
    }
}

void CSizeHandle::Draw(QPainter &painter) const
{
    if (!m_bEnabled)
        return;
    painter.save();
    painter.setBrush(QBrush(m_bHovered ? QColor(Qt::white) : QColor(160, 160, 160), Qt::SolidPattern));
    painter.setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));
    const unsigned a = m_uiAlignment;
    // Corners are tested by both of their bits. The signs mirror the top-left outline so that its
    // arms run along the boundary: top right uses -1, 1.
    if ((a & 3u) == 3u)
        DrawCorner(painter, 1, 1);
    else if ((a & 6u) == 6u)
        DrawCorner(painter, -1, 1);
    else if ((a & 12u) == 12u)
        DrawCorner(painter, -1, -1);
    else if ((a & 9u) == 9u)
        DrawCorner(painter, 1, -1);
    else if (a == 1u || a == 4u)
        DrawSide(painter, false);
    else if (a == 2u || a == 8u)
        DrawSide(painter, true);
    painter.restore();
}

void CSizeHandle::DrawCorner(QPainter &painter, int sx, int sy) const
{
    // An L for the top-left corner, reaching 3 pixels outwards and 9 along each side. With sx -1
    // the point (9, -1) becomes (-9, -1).
    static const int piOffsetX[11] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
    static const int piOffsetY[11] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
    QPoint points[11];
    for (int i = 0; i < 11; ++i)
        points[i] = QPoint(m_Pos.x() + sx * piOffsetX[i], m_Pos.y() + sy * piOffsetY[i]);
    GUI::DrawPolygon(painter, points, 11);
}

void CSizeHandle::DrawSide(QPainter &painter, bool horizontal) const
{
    // Row 0 is a flat bar 18 wide and 6 high for top and bottom, row 1 the upright one for left
    // and right.
    static const int piOffsetX[2][8] = {{-9, -7, 7, 9, 9, 7, -7, -9}, {-3, -1, 1, 3, 3, 1, -1, -3}};
    static const int piOffsetY[2][8] = {{-1, -3, -3, -1, 1, 3, 3, 1}, {-7, -9, -9, -7, 7, 9, 9, 7}};
    const int row = horizontal ? 0 : 1;
    QPoint points[8];
    for (int i = 0; i < 8; ++i)
        points[i] = QPoint(m_Pos.x() + piOffsetX[row][i], m_Pos.y() + piOffsetY[row][i]);
    GUI::DrawPolygon(painter, points, 8);
}
