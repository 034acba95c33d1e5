#ifndef CRAWMODULEROTATEPICKER_H
#define CRAWMODULEROTATEPICKER_H

// The rotation row of the distortion group: a horizon picker that lets the
// user draw a line on the preview, the rotation slider, and the switch of
// the valid-span circle.

#include "crawmodulecustomcontrol.h"

class CRawModuleControls;
class CRawModuleSlider;
namespace GUI {
class CPushButton;
}

class CRawModuleRotatePicker : public CRawModuleCustomControl {
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModuleControls *controls, int iGroup, const SRawModuleCustomControlDesc &desc);

    void Init() override;
    void Update() override;

    // The rotate line is drawn thicker on screens above full HD.
    static int LineThicknessFor(const QSize &screen);
    // The default screen's size; a test may set another.
    static QSize (*s_pScreenSize)();

    bool m_bValidSpanEnabled = true;
    int m_iLineThickness = 1;
    CRawModuleControls *m_pControls = nullptr;
    GUI::CPushButton *m_pPickButton = nullptr;
    GUI::CPushButton *m_pCircleButton = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigControlUpdate();
    void SigPickRotate(bool bState);

public slots:
    void OnControlUpdated();
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnRotateCircle(bool bState);

private:
    CRawModuleSlider *RotationSlider() const;
};

#endif
