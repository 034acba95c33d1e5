// The history viewer's drawing frame: every button presses and drags, and
// the events go on to the scroll area as well.
#ifndef HISTORYVIEWQSCROLLAREA_H
#define HISTORYVIEWQSCROLLAREA_H

#include "mainwindow/tavframeviewscrollarea.h"

class historyviewQScrollArea : public TavFrameViewScrollArea {
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget *parent = nullptr) : TavFrameViewScrollArea(parent) {}

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

#endif
