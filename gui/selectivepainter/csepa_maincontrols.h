#ifndef CSEPA_MAINCONTROLS_H
#define CSEPA_MAINCONTROLS_H

#include "csepa_controlbase.h"
#include "gui_globalsectionframe.h"

class CSePa_Radar;
class QPushButton;
namespace GUI {
class CSlider;
}

// The top of the right column: the navigator, the 1:1 button and the zoom
// slider of the canvas.
class CSePa_MainControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame> {
    Q_OBJECT
public:
    explicit CSePa_MainControls(CSelectivePainter *window);

    void Init();
    void Exit();
    void Update(quint32 flags);
    CSePa_Radar *Radar() const { return m_pRadar; }
    QPushButton *OneToOneButton() const { return m_p1To1; }
    GUI::CSlider *ZoomSlider() const { return m_pZoom; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnZoom();

private:
    CSelectivePainter *m_pWindow2;
    CSePa_Radar *m_pRadar = nullptr;
    QPushButton *m_p1To1 = nullptr;
    GUI::CSlider *m_pZoom = nullptr;
};

#endif
