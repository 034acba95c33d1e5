#ifndef CRAWMODULECUSTOMCONTROL_H
#define CRAWMODULECUSTOMCONTROL_H

// The compound controls of the panel (colour picker, grid, rotate picker).

#include "crawmodulecontrol.h"
#include "srawmodulevaluedesc.h"

class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc> {
    Q_OBJECT
public:
    CRawModuleCustomControl(QWidget *parent, int iGroup, const SRawModuleCustomControlDesc &desc)
        : CRawModuleControl(iGroup, desc, parent)
    {
    }

    // Each time the panel is initialised.
    virtual void Init() = 0;
    // After the panel's value controls were refreshed from the record.
    virtual void Update() = 0;
};

#endif
