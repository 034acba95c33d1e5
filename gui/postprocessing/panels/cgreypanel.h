// The grey-conversion panel "Grauwandlung" of the post-processing dock
// (hidden): the colour-filter buttons and the hue and intensity sliders, and
// its share of the dock's project record and of the stack's settings. The
// dock builds it; the widgets are the dock's children.
#ifndef CGREYPANEL_H
#define CGREYPANEL_H

#include "postprocessing/panels/spostprocessingdockproject.h"

#include <QObject>
#include <QString>

class CPostProcessing;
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
class CGreyPanel : public QObject {
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    explicit CGreyPanel(IPanelHost *host);

    static constexpr int kGreyFilterButtons = 9; // reset, then white .. violet
    void InitializeGreyConversion();
    // The panel's group box; null until it is built.
    QGroupBox *GroupBox() const { return m_pGreyGroupBox; }
    // Hands the grey conversion to a stack the dock starts to edit.
    void ApplyToStack(CPostProcessing &stack) const;
    // The panel's share of the dock's project record.
    void ToProjectState(SPostProcessingDockProject &r) const;
    void ApplyProjectState(const SPostProcessingDockProject &r);

private:
    // The slot handlers and the helpers only the panel itself calls; the tests
    // reach them through their access struct.
    void GreyScaleChanged();
    void SetGreyScaleResetEnabled();
    // Handlers of the controls.
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();

    // The table that pairs the controls with the project record's fields.
    struct SProjectFields;

    IPanelHost *m_pHost;
    // The dock: the widget the controls are children of.
    QWidget *m_pDock;
    QGroupBox *m_pGreyGroupBox = nullptr;
    QPushButton *m_pGreyResetButton = nullptr;
    QPushButton *m_apGreyFilterButtons[kGreyFilterButtons] = {};
    TavSlider *m_pGreyHueSlider = nullptr;
    TavSlider *m_pGreyIntensitySlider = nullptr;
};

#endif
