#ifndef CRAWMODULEGROUP_H
#define CRAWMODULEGROUP_H

// One collapsible parameter group of the RAW adjustment panel.

#include "tavcollapsible.h"

class CRawModuleGroup : public TavCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget *parent) : TavCollapsible(parent) {}

    int m_iGroup = -1;
};

#endif
