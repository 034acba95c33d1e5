/*
 * Binds a GUI::CSpinBoxExt to one SRawModuleSpinBoxDesc by passing the group, the description and
 * its minimum and maximum to the CRawModuleControl base.
 */
#ifndef CRAWMODULESPINBOX_H
#define CRAWMODULESPINBOX_H

#include "crawmodulecontrol.h"
#include "srawmodulevaluedesc.h"

#include "gui_spinboxext.h"

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc> {
    Q_OBJECT
public:
    CRawModuleSpinBox(QWidget *parent, int iGroup, const SRawModuleSpinBoxDesc &desc)
        : CRawModuleControl(iGroup, desc, parent, desc.m_iMin, desc.m_iMax)
    {
    }
};

#endif
