// The structure assistant "Struktur-Assistent" of the post-processing dock
// (hidden): the scene-type buttons, the value sliders remembered per type, and
// its share of the dock's project record. The dock builds it; the widgets are
// the dock's children.
#ifndef CSTRUCTUREPANEL_H
#define CSTRUCTUREPANEL_H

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
class CStructurePanel : public QObject {
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    explicit CStructurePanel(IPanelHost *host);

    // --- end of film type, colour tones, light effect and web animation ----------
    // ==== structure assistant, optimizer, magnifier, painter and export panels ====
    static constexpr int kStructureTypes = 11; // 0 none, 1..10 scene types
    void InitializeStructureDetection();
    // The panel's group box; null until it is built.
    QGroupBox *GroupBox() const { return m_pStructureGroupBox; }
    // The panel's share of the dock's project record; loading starts the
    // assistant over whatever the project holds.
    void ToProjectState(SPostProcessingDockProject &r) const;
    void ApplyProjectState(const SPostProcessingDockProject &r);
    // The highest checked type button, 0 when none is checked.
    int getStructureType() const;
    // Shows type t: names, grooves, colours and visibility; values untouched.
    void setStructureType(int t);

private:
    // The slot handlers and the helpers only the panel itself calls; the tests
    // reach them through their access struct.
    // Sets the sliders from fractions with their signals blocked.
    void setStructureSliderValues(float smooth, float value1, float value2, float value3, float value4);
    // Handlers of the controls.
    void structureTypButtonClicked();
    void structureSliderChanged();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();

    // The table that pairs the controls with the project record's fields,
    // and the assistant's type's own step.
    struct SProjectFields;
    void FillStructureType(SPostProcessingDockProject &r) const;

    IPanelHost *m_pHost;
    // The dock: the widget the controls are children of.
    QWidget *m_pDock;
    void HandStructureDataOn();
    void StructureRecalc();
    void StoreStructureValues(int type);
    QGroupBox *m_pStructureGroupBox = nullptr;
    QPushButton *m_pStructureTypButtons[kStructureTypes] = {};
    QPushButton *m_pStructureShowButton = nullptr;
    QPushButton *m_pStructureZeroButton = nullptr;
    QPushButton *m_pStructureFullButton = nullptr;
    QWidget *m_pStructureLine1 = nullptr;
    QWidget *m_pStructureLine2 = nullptr;
    TavSlider *m_pStructureValueSliders[4] = {};
    TavSlider *m_pStructureSmoothSlider = nullptr;
    float m_fStructureRecoverValues[kStructureTypes][4];
    int m_iStructureColors[4] = {0xffffff, 0xffffff, 0xffffff, 0xffffff};
};

#endif
