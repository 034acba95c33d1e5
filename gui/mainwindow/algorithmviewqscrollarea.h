// The variants browser's viewport: only the left button presses and drags;
// a release close to its press is a reference release.
#ifndef ALGORITHMVIEWQSCROLLAREA_H
#define ALGORITHMVIEWQSCROLLAREA_H

#include "tavframeviewscrollarea.h"

class algorithmviewQScrollArea : public TavFrameViewScrollArea {
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget *parent = nullptr) : TavFrameViewScrollArea(parent) {}

    QPoint m_PressPos;

signals:
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);

protected:
    // Held as the browser tracks it from its own presses and releases.
    void wheelEvent(QWheelEvent *event) override { WheelTurned(event, m_bHeld); }
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

#endif
