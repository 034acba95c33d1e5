// The light-effect panel "Lichtwirkung" of the post-processing dock
// (hidden): the library's multiple tone-mapping mode and the edge-protection
// slider, and its share of the dock's project record; with it the web
// animation controls "Web-Animationen" (built, never shown). The dock builds
// it; the widgets are the dock's children.
#ifndef CLIGHTEFFECTPANEL_H
#define CLIGHTEFFECTPANEL_H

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
class CLightEffectPanel : public QObject {
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    explicit CLightEffectPanel(IPanelHost *host);

    // Light effect "Lichtwirkung": the library's multiple tone-mapping mode
    // (0 daylight, 1 dusk, 2 night) and the edge-protection slider.
    void InitializeMultipleTonemapping();
    // The panel's group box; null until it is built.
    QGroupBox *GroupBox() const { return m_pTonemappingMultipleGroupBox; }
    // The panel's share of the dock's project record.
    void ToProjectState(SPostProcessingDockProject &r) const;
    void ApplyProjectState(const SPostProcessingDockProject &r);
    // Web animation "Web-Animationen" (built, never shown).
    void InitializeWebAnimArea();

private:
    // The slot handlers and the helpers only the panel itself calls; the tests
    // reach them through their access struct.
    void setTonemappingMultipleModeByButtonState();
    void setTonemappingMultipleButtonStateByMode();
    // Handlers of the controls.
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();

    // The table that pairs the controls with the project record's fields,
    // and the multiple mode's own step (a library mode).
    struct SProjectFields;
    void FillTonemappingMultipleMode(SPostProcessingDockProject &r) const;

    IPanelHost *m_pHost;
    // The dock: the widget the controls are children of.
    QWidget *m_pDock;
    // Light effect.
    QGroupBox *m_pTonemappingMultipleGroupBox = nullptr;
    QPushButton *m_pTonemappingMultipleDayButton = nullptr;
    QPushButton *m_pTonemappingMultipleDuskButton = nullptr;
    QPushButton *m_pTonemappingMultipleNightButton = nullptr;
    TavSlider *m_pTonemappingEdgeProtectSlider = nullptr;
    // Web animation.
    QGroupBox *m_pWebAnimGroupBox = nullptr;
    GUI::QLineEditExt *m_pWebAnimTitleLineEdit = nullptr;
    GUI::QLineEditExt *m_pWebAnimAutorLineEdit = nullptr;
    TavSlider *m_pWebAnimJpgQualitySlider = nullptr;
    QPushButton *m_pWebAnimSaveButton = nullptr;
};

#endif
