// Mixin for the labels on which a drag sets a position: the navigators of
// the stencil painter and of the selective painting window (the centre of
// the zoomed view) and the sequence player's film strip (the shown frame).
// A press where a drag may start begins one and reports the pointer, every
// move while it lasts reports it again, a release ends it.
#ifndef GUI_DRAGPOSITIONBASE_H
#define GUI_DRAGPOSITIONBASE_H

#include <QMouseEvent>
#include <QPoint>
#include <QPointF>

namespace GUI {

template <class T>
class CDragPositionBase : public T {
public:
    using T::T;

    bool IsDragging() const { return m_bDragging; }

protected:
    // Whether a press at pos starts a drag; a label may prepare for it here.
    virtual bool StartDrag(const QPoint &pos)
    {
        (void)pos;
        return true;
    }
    // The pointer is at pos while the drag lasts.
    virtual void DragTo(const QPointF &pos) = 0;
    void EndDrag() { m_bDragging = false; }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (StartDrag(event->position().toPoint())) {
            m_bDragging = true;
            DragTo(event->position());
        }
        T::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_bDragging)
            DragTo(event->position());
        T::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_bDragging = false;
        T::mouseReleaseEvent(event);
    }

private:
    bool m_bDragging = false;
};

} // namespace GUI

#endif
