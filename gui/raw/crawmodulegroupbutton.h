#ifndef CRAWMODULEGROUPBUTTON_H
#define CRAWMODULEGROUPBUTTON_H

// A button of the group selector standing for one group (-1: all groups).

#include "gui_pushbutton.h"

class CRawModuleGroupButton : public GUI::CPushButton {
    Q_OBJECT
public:
    explicit CRawModuleGroupButton(QWidget *parent) : GUI::CPushButton(parent, false) {}

    int m_iGroup = -1;
};

#endif
