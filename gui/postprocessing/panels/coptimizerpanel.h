// The optimizer "Optimierungs-Assistent" of the post-processing dock (hidden,
// state only): five rows of a proposal and a trend, and the rows' share of
// the dock's project record. The dock builds it; the widgets are the dock's
// children.
#ifndef COPTIMIZERPANEL_H
#define COPTIMIZERPANEL_H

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
class COptimizerPanel : public QObject {
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    explicit COptimizerPanel(IPanelHost *host);

    struct SOptimizerRow {
        QPushButton *pButton = nullptr;
        TavSlider *pSlider = nullptr;
        float fProposal = 0.5f;
        float fTrend = 0.0f;
        float fStoredTrend = 0.0f;
    };
    static constexpr int kOptimizerRows = 5; // denoise, gamma, contrast, colour, sharpen
    void InitializeOptimizerArea();
    // The panel's group box; null until it is built.
    QGroupBox *GroupBox() const { return m_pOptimizerGroupBox; }
    // The rows' share of the dock's project record.
    void ToProjectState(SPostProcessingDockProject &r) const;
    // Called by the result saving and the batch window; they keep the panel as it is.
    void RememberOptimizerForBatchProcessing() {}
    void RecoverOptimizerForBatchProcessing() {}
    void SetAllOptimizerButtonsActive() {}
    void SetAllOptimizerButtonsInActive() {}

private:
    // The slot handlers and the helpers only the panel itself calls; the tests
    // reach them through their access struct.
    // A proposal p for a row: the slider shows p + trend, its neutral point p.
    void SetOptimizeRowProposal(int row, float p);
    void OptimizerDataToSettings() {}
    // Handlers of the controls.
    void optimizeTypBrowserButtonClicked();
    void optimizeTypComboBoxChanged(int index);
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeOpacitySliderChanged();
    void optimizeDenoiseButtonClicked();
    void optimizeGammaButtonClicked();
    void optimizeContrastButtonClicked();
    void optimizeColorButtonClicked();
    void optimizeSharpenButtonClicked();
    void optimizeDenoiseSliderChanged();
    void optimizeGammaSliderChanged();
    void optimizeContrastSliderChanged();
    void optimizeColorSliderChanged();
    void optimizeSharpenSliderChanged();

    IPanelHost *m_pHost;
    // The dock: the widget the controls are children of.
    QWidget *m_pDock;
    void OptimizeRowButtonClicked(int row);
    void OptimizeRowSliderChanged(int row);
    QGroupBox *m_pOptimizerGroupBox = nullptr;
    QPushButton *m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox *m_pOptimizeTypComboBox = nullptr;
    QPushButton *m_pOptimizeResetButton = nullptr;
    QPushButton *m_pOptimizeAllActiveButton = nullptr;
    QPushButton *m_pOptimizeAllInActiveButton = nullptr;
    TavSlider *m_pOptimizeOpacitySlider = nullptr;
    SOptimizerRow m_OptimizerRows[kOptimizerRows];
};

#endif
