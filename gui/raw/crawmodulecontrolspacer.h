#ifndef CRAWMODULECONTROLSPACER_H
#define CRAWMODULECONTROLSPACER_H

// A blank of fixed height before a run of controls in a group; shown only
// while every control of its run is active.

#include "crawmodulecontrol.h"
#include "srawmodulevaluedesc.h"

#include <QVarLengthArray>

class CRawModuleControls;

class CRawModuleControlSpacer : public CRawModuleControl<QWidget, SRawModuleSpacerDesc> {
    Q_OBJECT
public:
    CRawModuleControlSpacer(CRawModuleControls *controls, int iGroup, const SRawModuleSpacerDesc &desc);

    void AddControl(int iId);
    void SetActive();

    QVarLengthArray<int, 256> m_vControlIds;
    CRawModuleControls *m_pControls = nullptr;
};

#endif
