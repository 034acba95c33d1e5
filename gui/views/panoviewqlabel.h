// The panorama viewer's picture: the rendered view stretched over the label;
// it also keeps how long the last frame took to render.
#ifndef PANOVIEWQLABEL_H
#define PANOVIEWQLABEL_H

#include "mainwindow/tavframeviewlabel.h"

class panoviewQLabel : public TavFrameViewLabel {
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget *parent) : TavFrameViewLabel(parent) {}

    float m_fCalcTime = 1000.0f;
};

#endif
