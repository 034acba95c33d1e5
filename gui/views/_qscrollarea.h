// The scroll area of the main preview: the user drags the picture with any
// mouse button, double-clicks to switch between fit and 1:1, and holds the
// right button to see the unprocessed source. Its scroll bars are hidden and
// only serve as the scroll position.
#ifndef _QSCROLLAREA_H
#define _QSCROLLAREA_H

#include <QPoint>
#include <QScrollArea>

class _QScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget *parent = nullptr);

    QPoint m_PressPos;                 // viewport coordinates of the last press
    unsigned int m_uiScrollStartX = 0; // scroll-bar values at that press
    unsigned int m_uiScrollStartY = 0;
    bool m_bPressed = false;    // a mouse button is held (drives the navigator)
    int m_iDragDistance = 0;    // squared distance from the press while dragging
    bool m_bLeftButton = false; // the last press was with the left button

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void doubleClick();
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

#endif
