// The history viewer's frame; it keeps how long the last frame took to draw.
#ifndef HISTORYVIEWQLABEL_H
#define HISTORYVIEWQLABEL_H

#include "mainwindow/tavframeviewlabel.h"

class historyviewQLabel : public TavFrameViewLabel {
    Q_OBJECT
public:
    explicit historyviewQLabel(QWidget *parent = nullptr) : TavFrameViewLabel(parent) {}

    float m_fDrawTime = 1000.0f;
};

#endif
