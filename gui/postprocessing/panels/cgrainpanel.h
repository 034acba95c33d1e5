// The grain panel "Filmkorn" of the post-processing dock: the analog and
// the fractal grain with their shapes, areas and random seeds, and its share
// of the dock's project record and of what a run reads. The dock builds it
// and lays it out; the widgets are the dock's children.
#ifndef CGRAINPANEL_H
#define CGRAINPANEL_H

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
class CGrainPanel : public QObject {
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    explicit CGrainPanel(IPanelHost *host);

    // The panel's group box; null until it is built.
    QGroupBox *GroupBox() const { return m_pGrainGroupBox; }
    // The panel's share of the dock's project record and of a run's snapshot.
    void ToProjectState(SPostProcessingDockProject &r) const;
    void ApplyProjectState(const SPostProcessingDockProject &r);
    void FillSnapshot(SPostProcessingDockState &s) const;

    void InitializeGrainEngine();
    void GrainAreaUpdate();
    void GrainAnalogReset();
    void GrainFraktalReset();

private:
    // The slot handlers and the helpers only the panel itself calls; the tests
    // reach them through their access struct.
    void GrainRecalcImage();
    // The next value of a grain random sequence: seeds the library's
    // generator from r and draws a new value in 0..1.
    static float GrainNextRandomValue(float r);
    // Handlers of the controls.
    void GrainAnalogButtonClicked();
    void GrainAnalogResetButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainAnalogMaskButtonClicked();
    void GrainFraktalButtonClicked();
    void GrainFraktalResetButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();

    // The table that pairs the controls with the project record's fields.
    struct SProjectFields;

    IPanelHost *m_pHost;
    // The dock: the widget the controls are children of.
    QWidget *m_pDock;
    TavSlider *MakeGrainSlider(QVBoxLayout *layout, const QString &caption, const QString &unit, int maximum,
                               const QString &gradient, float centre, const QString &tooltip,
                               void (CGrainPanel::*slot)());
    void GrainExclusiveChoice(QPushButton *const *buttons, int count);
    QGroupBox *m_pGrainGroupBox = nullptr;
    QPushButton *m_pGrainAnalogResetButton = nullptr;
    QPushButton *m_pGrainAnalogButton = nullptr;
    QPushButton *m_pGrainAnalogRandomButton = nullptr;
    float m_pGrainAnalogRandomValue = 0.5f;
    QLabel *m_pGrainAnalogFormLabel = nullptr;
    QPushButton *m_apGrainAnalogFormButtons[6] = {};
    TavSlider *m_pGrainAnalogISOSlider = nullptr;
    TavSlider *m_pGrainAnalogSizeSlider = nullptr;
    QLabel *m_pGrainAnalogMaskLabel = nullptr;
    QPushButton *m_apGrainAnalogMaskButtons[4] = {};
    QPushButton *m_pGrainFraktalResetButton = nullptr;
    QPushButton *m_pGrainFraktalButton = nullptr;
    QPushButton *m_pGrainFraktalRandomButton = nullptr;
    float m_pGrainFraktalRandomValue = 0.5f;
    TavSlider *m_pGrainFraktalISOSlider = nullptr;
    TavSlider *m_pGrainFraktalIterationSlider = nullptr;
};

#endif
