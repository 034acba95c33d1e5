// The painter panels of the post-processing dock, "lokale Anpassungen" and
// "Kratzer/Sensorverunreinigungen": each opens its painter window on the
// picture and switches its result on and off; their switches' share of the
// dock's project record. The dock builds them; the widgets are the dock's
// children.
#ifndef CPAINTERSPANEL_H
#define CPAINTERSPANEL_H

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
class CPaintersPanel : public QObject {
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    explicit CPaintersPanel(IPanelHost *host);

    void InitializeSelectivePainter();
    void InitializeStencilPainter();
    // The panels' group boxes; null until they are built.
    QGroupBox *SelectivePainterGroupBox() const { return m_pSelectivePainterGroupBox; }
    QGroupBox *StencilGroupBox() const { return m_pStencilGroupBox; }
    // The switches' share of the dock's project record.
    void ToProjectState(SPostProcessingDockProject &r) const;
    void ApplyProjectState(const SPostProcessingDockProject &r);

private:
    // The slot handlers and the helpers only the panel itself calls; the tests
    // reach them through their access struct.
    void SetSelectiveCalcModefromButton();
    void SetStencilActiveModefromButton();
    void ResetSelectivePainterArea();
    // Handlers of the controls.
    void selectivePainterOpenButtonClicked();
    void selectivePainterActiveButtonClicked();
    void stencilOpenButtonClicked();
    void stencilActiveButtonClicked();

    // The table that pairs the controls with the project record's fields.
    struct SProjectFields;

    IPanelHost *m_pHost;
    // The dock: the widget the controls are children of.
    QWidget *m_pDock;
    void PainterWindow(bool stencil);
    // Processes the current stack again without marking the document changed.
    void RecalculateUnchanged();
    QGroupBox *m_pSelectivePainterGroupBox = nullptr;
    QPushButton *m_pSelectivePainterOpenButton = nullptr;
    QPushButton *m_pSelectivePainterActiveButton = nullptr;
    QGroupBox *m_pStencilGroupBox = nullptr;
    QPushButton *m_pStencilOpenButton = nullptr;
    QPushButton *m_pStencilActiveButton = nullptr;
};

#endif
