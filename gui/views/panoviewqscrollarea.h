// The panorama viewer's view frame: turns a held drag into a joystick-like
// offset from the press point and the wheel into zoom steps.
#ifndef PANOVIEWQSCROLLAREA_H
#define PANOVIEWQSCROLLAREA_H

#include "mainwindow/tavframeviewscrollarea.h"

class panoviewQScrollArea : public TavFrameViewScrollArea {
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget *parent);

    QPoint m_PressPos;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

#endif
