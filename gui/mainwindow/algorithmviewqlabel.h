// The variants browser's frame.
#ifndef ALGORITHMVIEWQLABEL_H
#define ALGORITHMVIEWQLABEL_H

#include "tavframeviewlabel.h"

// Adds no state or behaviour of its own; all drawing is left to TavFrameViewLabel.
class algorithmviewQLabel : public TavFrameViewLabel {
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget *parent = nullptr) : TavFrameViewLabel(parent) {}
};

#endif
