// The dock of the exposure series: one group box showing the first exposure
// and, above it, the weight-preset box that chooses how the global weights
// of all exposures are computed (its group is hidden; the box changes only
// through ResetPresetToIndex). A project participant with one key.
#ifndef TAVEXPOSUREDOCKWIDGET_H
#define TAVEXPOSUREDOCKWIDGET_H

#include "project/iproject.h"
#include "sexposuredockproject.h"
#include "services/tavdockwidget.h"

#include <QString>

class CExposure;
class CExposureSeries;
class QGroupBox;
class TavDocument;
class TavExposureGroupBox;
namespace GUI {
class CComboBox;
}

class TavExposureDockWidget : public TavDockWidget, public IProject {
    Q_OBJECT
public:
    // document: the open document the exposure box reorders; null for a
    // dock of its own.
    TavExposureDockWidget(const QString &title, QWidget *parent, TavDocument *document,
                          Qt::WindowFlags flags = Qt::WindowFlags());

    void SaveProject(QSettings &settings, QString const &dataFolder) const override;
    void LoadProject(QSettings &settings, QString const &dataFolder) override;
    // The weight preset chosen, as a project stores it, and back.
    SExposureDockProject ToProjectState() const;
    void ApplyProjectState(const SExposureDockProject &state);

    void UpdateDisplay(CExposureSeries *series, bool refreshOnly);
    void ClearAllSelectedStates(CExposureSeries *series);
    void ScrollToCenter();
    int GetGroupboxIndexByPointer(TavExposureGroupBox *box) const;
    TavExposureGroupBox *GetGroupboxPointerByIndex(int index) const;
    CExposure *GetExposureByWeightColor(int colour) const;
    void ClearAllWeightColors() {}
    void AutoSelectWeightColors() {}
    // The dock's title member (shown at the next highlight change).
    QString Title() const { return m_sTitle; }

    QGroupBox *m_pWeightPresetGroupBox = nullptr;
    GUI::CComboBox *m_pWeightPresetComboBox = nullptr;
    TavExposureGroupBox *m_pExposureGroupBox = nullptr;
    int m_iGroupBoxCount = 0;

public slots:
    void GetInfoText(QString &text) override;
    void resetLabelHighlights();
    void selectWeightColor() {}
    void comboBoxIndexChanged(int index);
    void ResetPresetToIndex(int index);
    // A new, empty document: equal weights.
    void OnDocumentCleared() { ResetPresetToIndex(1); }
};

#endif
