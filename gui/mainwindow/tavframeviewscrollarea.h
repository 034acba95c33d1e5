// The mouse-capturing frame of the animated frame views (variants browser,
// history viewer, panorama viewer): double clicks, wheel turns and drags
// become signals, and the pointer position is kept for the view's hover
// test. What the views do differently on a press, move or release stays in
// their own classes.
#ifndef TAVFRAMEVIEWSCROLLAREA_H
#define TAVFRAMEVIEWSCROLLAREA_H

#include <QPoint>
#include <QScrollArea>

class TavFrameViewScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit TavFrameViewScrollArea(QWidget *parent = nullptr) : QScrollArea(parent) {}

    // Where the pointer last was over the frame ((-1, -1) until it moves
    // there), where a drag goes on from, and whether the view's drag button
    // is held.
    QPoint m_PointerPos{-1, -1};
    QPoint m_DragFrom;
    bool m_bHeld = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);

protected:
    // The pointer moved to `pos`: while held, the way from the drag point is
    // a drag and `pos` a press; then the drag goes on from `pos`.
    void PointerMoved(const QPoint &pos);
    // A wheel turn zooms unless the left button is held; it never scrolls.
    void WheelTurned(QWheelEvent *event, bool leftHeld);

    // Held, as the wheel event reports the buttons.
    void wheelEvent(QWheelEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override { QScrollArea::resizeEvent(event); }
};

#endif
