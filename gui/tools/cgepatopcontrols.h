// The geometry painter's top bar: three sliders for the selected
// geometry's outline, edge sharpness and strength.
#ifndef CGEPATOPCONTROLS_H
#define CGEPATOPCONTROLS_H

#include "gui_globalsectionframe.h"

class CGeometryPainter;
class QHBoxLayout;
class TavSlider;

class CGePaTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CGePaTopControls(CGeometryPainter *painter);

    void Update();
    void ResetsDialogControls();
    // Selected geometry to the sliders (true) or the sliders to it (false).
    void SyncSliderControls(bool toSliders);

    TavSlider *Slider(int i) const { return (i >= 0 && i < 3) ? m_ppSliders[i] : nullptr; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

private slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    void CreateControls(QHBoxLayout *layout);

    CGeometryPainter *m_pPainter;
    TavSlider *m_ppSliders[3] = {}; // exponent, sharpness, intensity
};

#endif
