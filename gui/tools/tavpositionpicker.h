// The small widget with which a parameter page edits the operator parameters
// that are not plain sliders: a position, a line, a curve of six points, a
// colour or the 32 selective geometries. It keeps 256 floats in the layout
// of the parameter row the filters read, renders its display through the
// image library and reports every finished edit with valueUpdated(). In
// position and colour mode a pick button lets the user click into the main
// preview instead, through the application-wide capture of CGlobalState.
#ifndef TAVPOSITIONPICKER_H
#define TAVPOSITIONPICKER_H

#include <QString>
#include <QWidget>

#include "globalstate/iglobalstatereceiver.h"
#include "tavpositionpickerlabel.h"

class IMainWindowAccess;
class CPostProcessing;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
namespace GUI {
class CComboBox;
}

class TavPositionPicker : public QWidget, public IGlobalStateReceiver {
    Q_OBJECT
public:
    enum EMode {
        eMODE_POSITION = 0,
        eMODE_LINE = 1,
        eMODE_TRIANGLE = 2,
        eMODE_SPLINE = 3,
        eMODE_COLOR = 4,
        eMODE_GEOMETRY = 5
    };
    // A family outside 0..1 (an unknown catalogue category) has no preset list.
    enum ESplineMode { eSPLINE_GRADATION = 0, eSPLINE_EFFECT = 1, eSPLINE_NONE = 0xff };

    static constexpr unsigned kPoints = 128;
    static constexpr unsigned kValues = 256;
    static constexpr int kPresets = 11;
    static constexpr int kDisplaySize = 262;

    // window: the main window whose file dialogs and folder the spline's
    // save, load and clipboard use; null for a picker of its own.
    TavPositionPicker(EMode eMode, const QString &name, QWidget *parent, ESplineMode eSplineMode = eSPLINE_NONE,
                      IMainWindowAccess *window = nullptr);
    ~TavPositionPicker() override;

    EMode Mode() const { return m_eMode; }
    void SetPostProcessing(CPostProcessing *postProcessing) { m_pPostProcessing = postProcessing; }
    CPostProcessing *PostProcessing() const { return m_pPostProcessing; }
    void SetDefaultValue(float x, float y, unsigned i);
    // Colour mode only: the default colour (0..1 each) and its place on the disc.
    void SetDefaultValue(float r, float g, float b);
    void SetDefaultValue(int r, int g, int b);
    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    unsigned PositionType() const { return m_uiPositionType; }
    // Spline mode: shows the family's preset entry (loading it) and makes
    // the current curve the default; in every mode records family and entry.
    void SetSplineMode(ESplineMode eFamily, unsigned uiPreset);
    unsigned SplinePreset() const { return m_uiSplinePreset; }
    ESplineMode SplineMode() const { return m_eSplineMode; }
    // Shows the preset entry that matches the current curve, without signals.
    void RefreshComboBox();
    void SetDisplayColorMode(unsigned mode) { m_uiDisplayColorMode = mode; }
    unsigned DisplayColorMode() const { return m_uiDisplayColorMode; }
    void ResetToDefaultValues(bool bUpdate);
    // 256 floats: the points as x, y pairs; in colour mode R, G, B follow point 0.
    void GetValues(float *dst) const;
    void GetDefaultValues(float *dst) const;
    void GetPos(float *x, float *y, unsigned i) const;
    // Writes point i as it stands, without limits, redraw or signal.
    void SetPos(float x, float y, unsigned i);
    // Limits the point, stores it and redraws; no signal.
    void setPos(float x, float y, unsigned i);
    // Colour mode only: 0..1 each (truncated to 0..255 steps), no redraw, no signal.
    void SetColor(float r, float g, float b);
    void SetColor(int r, int g, int b);
    void setColor(int r, int g, int b);
    // Geometry g (0..31) is points 4g .. 4g+3.
    void SetGeometry(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, unsigned g);
    void GetGeometry(float *x1, float *y1, float *x2, float *y2, float *x3, float *y3, float *x4, float *y4,
                     unsigned g) const;
    void UpdateDisplay();
    // Spin-box ranges and display height follow the current picture.
    void UpdateExposureSeries();
    void ForceValueUpdate() { emit valueUpdated(); }
    void SetSpinBoxesVisible(bool visible);
    // Curve files: keys "x1", "y1" .. "x6", "y6" outside any group.
    // False (and the user told) when the curve file could not be written.
    bool SplineToSettings(QString path);
    void SplineFromSettings(QString path);
    // The curve clipboard file shared by all curve pickers.
    QString ClipboardFilePath() const;

    // The preset table: points 0..5 of preset p (0..10) of a family, x and y.
    static const float (&SplinePresetPoints(int family, int preset))[12];
    // The point currently under the mouse or being dragged, -1 none.
    int ActivePoint() const { return m_iActivePoint; }
    GUI::CComboBox *PresetComboBox() const;
    QSpinBox *SpinBox(int i) const { return (i >= 0 && i < 3) ? m_ppSpinBox[i] : nullptr; }
    TavPositionPickerLabel *DisplayLabel() const { return m_pDisplayLabel; }
    QPushButton *PipetteButton() const { return m_pPipetteButton; }
    QPushButton *PositionButton() const { return m_pPositionButton; }
    QPushButton *ToClipboardButton() const { return m_pToClipboardButton; }
    QPushButton *FromClipboardButton() const { return m_pFromClipboardButton; }
    QPushButton *SaveButton() const { return m_pSaveButton; }
    QPushButton *LoadButton() const { return m_pLoadButton; }
    // The picker that holds the pick state, or null.
    static TavPositionPicker *PickingPicker() { return s_pPickingPicker; }

    // One body for the widget's filter and the capture's.
    bool eventFilter(QObject *object, QEvent *event) override;
    void eventActivate() override;
    void eventDeactivate() override;

signals:
    void valueUpdated();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

private:
    IMainWindowAccess *m_pMainWindow = nullptr;
    void SetMode(EMode eMode);
    void ClampMinDist(float &x, float &y, unsigned i) const;
    void PosToColor(float x, float y, int &r, int &g, int &b) const;
    void ColorToPos(int r, int g, int b, float &x, float &y) const;
    // A colour's five values (position, then the channels as fractions) in
    // values; the channels are clamped to 0..255 first.
    void StoreColor(float *values, int &r, int &g, int &b) const;
    static void StoreChannels(float *values, int r, int g, int b);
    void SetSpinBoxValue(QSpinBox *box, int value);
    void SetColorSpinBoxes(int r, int g, int b);
    void LoadPreset(int family, int entry);
    void SetPresetListsCustom();
    void PickButtonClicked(QPushButton *button, bool &underMouse);
    QPushButton *CreateButton(QWidget *parent, const QString &icon, const QString &tooltip, bool checkable);

    bool m_bShown = false;
    EMode m_eMode;
    float m_pfValues[kValues] = {};
    float m_pfDefaultValues[kValues] = {};
    ESplineMode m_eSplineMode;
    unsigned m_uiSplinePreset = 1;
    unsigned m_uiDisplayColorMode = 0;
    unsigned m_uiPositionType = 0;
    int m_iActivePoint = -1;
    CPostProcessing *m_pPostProcessing = nullptr;
    QLabel *m_pNameLabel = nullptr;
    QStackedWidget *m_pControlStack = nullptr;
    QPushButton *m_pPipetteButton = nullptr;
    QPushButton *m_pPositionButton = nullptr;
    QLabel *m_ppSpinBoxLabel[3] = {};
    QSpinBox *m_ppSpinBox[3] = {};
    GUI::CComboBox *m_ppPresetComboBox[2] = {};
    QPushButton *m_pToClipboardButton = nullptr;
    QPushButton *m_pFromClipboardButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pLoadButton = nullptr;
    TavPositionPickerLabel *m_pDisplayLabel = nullptr;
    QWidget *m_pButtonPage = nullptr;
    bool m_bPressConsumed = false;
    bool m_bPipetteUnderMouse = false;
    bool m_bPositionUnderMouse = false;
    int m_iOverrideCursors = 0; // cursors this pick set on the application

    static TavPositionPicker *s_pPickingPicker;

public:
    // -1 while no pick runs, 0 during a position pick, 4 during a colour pick;
    // the main preview reads it to decide on its colour magnifier.
    static inline int s_ePickingMode = -1;
};

#endif
