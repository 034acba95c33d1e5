// The preview options of the RAW module: the smooth-scaling switch and the
// zoom-strength slider of the preview canvas.
#ifndef CRAWMODULEOPTIONS_H
#define CRAWMODULEOPTIONS_H

#include "gui_globalsectionframe.h"

namespace GUI {
class CPushButton;
class CSlider;
} // namespace GUI

class CRawModuleOptions : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleOptions(QWidget *parent);

    void Init();
    void Update() { UpdateControls(); }
    void UpdateControls();
    bool IsSmoothTransform() const { return m_bSmoothTransform; }

    GUI::CPushButton *m_pSmoothButton = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;

signals:
    void SigResetZoom();
    void SigUpdate(quint32 uiUpdateFlags);

private slots:
    void OnSmoothTransformEnable(bool bState);
    void OnZoom();

private:
    bool m_bSmoothTransform = false;
};

#endif
