#ifndef CRAWMODULEGRIDCONTROL_H
#define CRAWMODULEGRIDCONTROL_H

// The grid switch of the distortion group, with the grid's size and
// visibility; the preview draws the grid.

#include "crawmodulecustomcontrol.h"

class CRawModuleControls;
namespace GUI {
class CPushButton;
class CSlider;
}

class CRawModuleGridControl : public CRawModuleCustomControl {
    Q_OBJECT
public:
    CRawModuleGridControl(CRawModuleControls *controls, int iGroup, const SRawModuleCustomControlDesc &desc);

    void Init() override;
    void Update() override;

    bool m_bGridEnabled = false;
    float m_fGridSizeRel = 0.5f;
    float m_fGridOpacityRel = 0.5f;
    CRawModuleControls *m_pControls = nullptr;
    GUI::CPushButton *m_pGridButton = nullptr;
    GUI::CSlider *m_pSizeSlider = nullptr;
    GUI::CSlider *m_pOpacitySlider = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();
};

#endif
