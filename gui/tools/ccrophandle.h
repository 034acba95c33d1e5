// One of the nine grips of the crop selection: a corner, a side or the
// centre. It knows which sides it moves, whether the pointer rests on it and
// whether it is being dragged, and draws itself as a bracket or a bar.
#ifndef CCROPHANDLE_H
#define CCROPHANDLE_H

#include <QPoint>

class CCropSelection;
class QEvent;
class QMouseEvent;
class QPainter;

class CCropHandle {
public:
    enum EAlignment : unsigned int {
        eALIGN_LEFT = 1,
        eALIGN_TOP = 2,
        eALIGN_RIGHT = 4,
        eALIGN_BOTTOM = 8,
        eALIGN_CENTER = 16
    };

    explicit CCropHandle(CCropSelection *selection);

    void Reset();
    void SetEnable(bool enable) { m_bEnabled = enable; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsHit() const { return m_bHit; }
    void SetAlignment(unsigned int alignment) { m_uiAlignment = alignment; }
    unsigned int GetAlignment() const { return m_uiAlignment; }
    void SetPos(const QPoint &pos) { m_Pos = pos; }
    QPoint GetPos() const { return m_Pos; }
    QPoint GetOffset() const { return m_Offset; }
    bool IsActive() const { return m_bEnabled && m_bActive; }
    int HitDistance() const;
    bool IsHitting(const QPoint &p) const;

    void OnMouseMoveEvent(const QMouseEvent *event);
    void OnMousePressEvent(const QMouseEvent *event);
    void OnMouseReleaseEvent(const QMouseEvent *event);
    void OnLeaveEvent(const QEvent *event);

    void OnPaint(QPainter &painter);
    void DrawCorner(QPainter &painter, int xFactor, int yFactor) const;
    void DrawSide(QPainter &painter, bool horizontal) const;

private:
    CCropSelection *m_pSelection;
    bool m_bEnabled;
    bool m_bHit;
    bool m_bActive;
    unsigned int m_uiAlignment;
    QPoint m_Pos;
    QPoint m_Offset;
};

#endif
