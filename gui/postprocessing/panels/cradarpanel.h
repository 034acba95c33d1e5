// The magnifier "Lupe" of the post-processing dock: a 1:1 strip of the
// picture before and after post-processing around the point under the mouse,
// its section, and its share of the dock's project record. The dock builds it;
// the widgets are the dock's children.
#ifndef CRADARPANEL_H
#define CRADARPANEL_H

#include "postprocessing/panels/spostprocessingdockproject.h"

#include <QObject>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class IPanelHost;
class TavCollapsible;
class TavSlider;
class _QRadarLabel;
struct SPostProcessingDockState;

namespace GUI {
class CComboBox;
class QLineEditExt;
}

// A plain QObject without its own meta-object: its texts keep the dock's
// translation context, and the controls reach it by member-function
// connections only.
class CRadarPanel : public QObject {
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    explicit CRadarPanel(IPanelHost *host);

    static constexpr int kRadarWidth = 262;
    static constexpr int kRadarHeight = 196;
    void InitializeRadarLabel();
    // The magnifier section; null until it is built.
    TavCollapsible *Collapsible() const { return m_pRadarCollapsible; }
    // The magnifier's share of the dock's project record.
    void ToProjectState(SPostProcessingDockProject &r) const;

    // Moves (unless locked, or for x < 0 or y <= 0) and redraws the magnifier.
    void UpdateRadarLabel(float x, float y);
    void UpdateRadarTooltip(QString keyText);
    void OnRadarLock();

private:
    // The slot handlers and the helpers only the panel itself calls; the tests
    // reach them through their access struct.
    void SetRadarPosition(float x, float y);
    void ResetRadarLabel();
    void ClearRadarLabel();
    void RadarLabelClicked();
    void RadarWindowButtonClicked();

    IPanelHost *m_pHost;
    // The dock: the widget the controls are children of.
    QWidget *m_pDock;
    // The magnifier section ("Lupe"); null until it is built.
    TavCollapsible *m_pRadarCollapsible = nullptr;
    QPushButton *m_pRadarWindowButton = nullptr;
    _QRadarLabel *m_pRadarLabel = nullptr;
    int m_iRadarMode = 0;
    float m_fRadarActualX = 0.5f, m_fRadarActualY = 0.5f;
    bool m_bRadarLocked = false;
    float m_fRadarLastX = 0.5f, m_fRadarLastY = 0.5f;
};

#endif
