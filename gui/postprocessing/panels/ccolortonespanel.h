// The colour-tones panel "Farbtonungen" of the post-processing dock
// (hidden): eight toning presets and three sliders. The dock builds it; the
// widgets are the dock's children.
#ifndef CCOLORTONESPANEL_H
#define CCOLORTONESPANEL_H

#include "postprocessing/panels/spostprocessingdockproject.h"

#include <QObject>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class IPanelHost;
class TavSlider;
struct SPostProcessingDockState;

namespace GUI {
class CComboBox;
class QLineEditExt;
}

// A plain QObject without its own meta-object: its texts keep the dock's
// translation context, and the controls reach it by member-function
// connections only.
class CColorTonesPanel : public QObject {
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    explicit CColorTonesPanel(IPanelHost *host);

    static constexpr int kColorToneButtons = 8;
    // Colour tones "Farbtonungen": eight toning presets and three sliders.
    void InitializeColorTones();

private:
    // The slot handlers and the helpers only the panel itself calls; the tests
    // reach them through their access struct.
    void ColorTonesChanged();
    void UpdateColorTonesArea();
    void SetColorTonesSaturationSliderStylesheet();
    int GetColorTonesMode() const;
    float GetColorTonesAngle() const;
    float GetColorTonesSaturation() const;
    float GetColorTonesIntensity() const;
    void GetColorTonesColors(float *r1, float *g1, float *b1, float *r2, float *g2, float *b2) const;
    static void SaturateColorTones(float r, float g, float b, float power, float *outR, float *outG, float *outB);
    // Handlers of the controls.
    void colortonesButtonClicked();

    IPanelHost *m_pHost;
    // The dock: the widget the controls are children of.
    QWidget *m_pDock;
    // Colour tones.
    QGroupBox *m_pColorTonesGroupBox = nullptr;
    QPushButton *m_pColorTonesResetButton = nullptr;
    QPushButton *m_apColorTonesButtons[kColorToneButtons] = {};
    TavSlider *m_pColorTonesIntensitySlider = nullptr;
    TavSlider *m_pColorTonesSaturationSlider = nullptr;
    TavSlider *m_pColorTonesAngleSlider = nullptr;
};

#endif
