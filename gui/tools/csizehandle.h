// One resize handle of a geometry's boundary: a corner or a side, shown
// only where the shape leaves it room.
#ifndef CSIZEHANDLE_H
#define CSIZEHANDLE_H

#include <QPoint>

class CSizeControl;
class QMouseEvent;
class QPainter;

class CSizeHandle {
public:
    // Side bits of an alignment.
    enum { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8 };

    CSizeHandle(CSizeControl *owner, unsigned alignment);

    void Reset();
    bool IsActive() const { return m_bEnabled && m_bActive; }
    bool IsMouseOver() const { return m_bEnabled && m_bHovered; }
    unsigned GetAlignment() const { return m_bEnabled ? m_uiAlignment : 0u; }
    QPoint GetPos() const { return m_bEnabled ? m_Pos : QPoint(0, 0); }
    int GetHitDistance() const;
    bool IsHitting(const QPoint &q) const;
    void Update();
    void Draw(QPainter &painter) const;
    void OnMousePressEvent(const QMouseEvent *event);
    void OnMouseMoveEvent(const QMouseEvent *event);
    void OnMouseReleaseEvent(const QMouseEvent *event);
    void OnLeaveEvent() { m_bHovered = false; }

private:
    void DrawCorner(QPainter &painter, int sx, int sy) const;
    void DrawSide(QPainter &painter, bool horizontal) const;

    CSizeControl *m_pOwner;
    unsigned m_uiAlignment;
    bool m_bEnabled = false;
    bool m_bHovered = false;
    bool m_bActive = false;
    QPoint m_Pos;
    QPoint m_PressOffset;
};

#endif
