// The eight resize handles of one geometry.
#ifndef CSIZECONTROL_H
#define CSIZECONTROL_H

#include <QPoint>

class CGeometry;
class CSizeHandle;
class QMouseEvent;
class QPainter;

class CSizeControl {
public:
    static constexpr int kHandles = 8;

    explicit CSizeControl(CGeometry *owner);
    ~CSizeControl();
    CSizeControl(const CSizeControl &) = delete;
    CSizeControl &operator=(const CSizeControl &) = delete;

    CGeometry *Owner() const { return m_pOwner; }
    CSizeHandle *Handle(int i) const { return (i >= 0 && i < kHandles) ? m_ppHandles[i] : nullptr; }
    bool IsActive() const;
    bool IsMouseOver() const;
    void Reset();
    void Update();
    void Draw(QPainter &painter) const;
    void OnLeaveEvent();
    void OnMousePressEvent(const QMouseEvent *event);
    void OnMouseMoveEvent(const QMouseEvent *event);
    void OnMouseReleaseEvent(const QMouseEvent *event);
    // The smallest distance that separates a handle of this alignment from
    // the centre or from the other handles; the largest int when none.
    int GetMinHandleDistance(unsigned alignment) const;
    static int DetermineMinDistane(int m, unsigned a, unsigned b, const QPoint &p, const QPoint &q);

private:
    CGeometry *m_pOwner;
    CSizeHandle *m_ppHandles[kHandles];
};

#endif
