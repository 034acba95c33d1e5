// The group box of the exposure dock that shows one exposure of the series:
// picture and weight-map thumbnails, the check that includes the exposure in
// the merge, the "Master" mark, a delete button and the global-weight and
// exposure-value sliders. Every user action is reported as a signal with the
// exposure; the main window carries it out.
#ifndef TAVEXPOSUREGROUPBOX_H
#define TAVEXPOSUREGROUPBOX_H

#include <QGroupBox>

class CExposure;
class QCheckBox;
class QLabel;
class QPushButton;
class TavDocument;
class TavExposureDockWidget;
class TavExposureLabel;
class TavSlider;

typedef float f32;

class TavExposureGroupBox : public QGroupBox {
    Q_OBJECT
public:
    // dock: the exposure dock that holds the box, whose selection marks a
    // click clears and whose order a move changes. document: the open
    // document a reorder recalculates; null for a box of its own.
    TavExposureGroupBox(TavExposureDockWidget *dock, TavDocument *document);

    void SetExposure(CExposure *exposure, bool refreshOnly);
    void SetLabelHighlights(bool picture, bool weightmap);
    // No weight colour: -1.
    int GetWeightColor() const { return -1; }
    void MakeSyntheticClickable();

    CExposure *m_pExposure = nullptr;
    QLabel *m_pMasterLabel = nullptr;
    QCheckBox *m_pSyntheticCheckBox = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    TavExposureLabel *m_pExposureLabel = nullptr;
    TavExposureLabel *m_pWeightmapLabel = nullptr;
    TavSlider *m_pWeightSlider = nullptr;
    TavSlider *m_pExposureValueSlider = nullptr;
    QWidget *m_pSpacerWidget = nullptr;
    bool m_bSelected = false;
    bool m_bStyleApplied = false;

signals:
    void activateExposure(CExposure *pExposure, bool bActive);
    void syntheticExposure(CExposure *pExposure);
    void deleteExposure(CExposure *pExposure);
    void displayExposureColour(CExposure *pExposure);
    void displayExposureWeightmap(CExposure *pExposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure *pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure *pExposure, f32 fExposureValue);

public slots:
    void activateClicked(bool checked);
    void setMasterClicked() {}
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FillThumbnails();
    // Clears the selection marks of every box of the dock.
    void ClearDockSelection();

    TavExposureDockWidget *m_pDock = nullptr;
    TavDocument *m_pDocument = nullptr;
};

#endif
