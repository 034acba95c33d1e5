// The small widget with which a parameter page edits the operator parameters
// that are not plain sliders: a position, a line, a curve of six points, a
// colour or the 32 selective geometries. It keeps 256 floats in the layout
// of the parameter row the filters read, renders its display through the
// image library and reports every finished edit with valueUpdated().
#ifndef TAVPOSITIONPICKER_H
#define TAVPOSITIONPICKER_H

#include <QString>
#include <QWidget>

#include "tavpositionpickerlabel.h"

class QLabel;
class QSpinBox;
class QStackedWidget;
namespace GUI {
class CComboBox;
}

class TavPositionPicker : public QWidget
{
    Q_OBJECT
public:
    enum EMode { ePOSITION = 0, eLINE = 1, eTRIANGLE = 2, eSPLINE = 3, eCOLOR = 4, eGEOMETRY = 5 };
    enum ESplineMode { eSPLINE_GRADATION = 0, eSPLINE_EFFECT = 1, eSPLINE_NONE = 0xff };

    static constexpr unsigned kPoints = 128;
    static constexpr unsigned kValues = 256;
    static constexpr int kPresets = 11;
    static constexpr int kDisplaySize = 262;

    TavPositionPicker(EMode mode, const QString& name, QWidget* parent, ESplineMode family = eSPLINE_NONE);

    EMode Mode() const { return m_eMode; }
    void SetDefaultValue(float x, float y, unsigned i);
    // Colour mode only: the default colour (0..1 each) and its place on the disc.
    void SetDefaultValue(float r, float g, float b);
    void SetDefaultValue(int r, int g, int b);
    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    unsigned PositionType() const { return m_uiPositionType; }
    // Spline mode: shows the family's preset entry (loading it) and makes
    // the current curve the default; in every mode records family and entry.
    void SetSplineMode(ESplineMode family, unsigned preset);
    unsigned SplinePreset() const { return m_uiSplinePreset; }
    ESplineMode SplineFamily() const { return m_eFamily; }
    // Shows the preset entry that matches the current curve, without signals.
    void RefreshComboBox();
    void SetDisplayColorMode(unsigned mode) { m_uiDisplayColorMode = mode; }
    unsigned DisplayColorMode() const { return m_uiDisplayColorMode; }
    void ResetToDefaultValues(bool redraw);
    // 256 floats: the points as x, y pairs; in colour mode R, G, B follow point 0.
    void GetValues(float* values) const;
    void GetDefaultValues(float* values) const;
    void GetPos(float* x, float* y, unsigned i) const;
    // Writes point i as it stands, without limits, redraw or signal.
    void SetPos(float x, float y, unsigned i);
    // Limits the point, stores it and redraws; no signal.
    void setPos(float x, float y, unsigned i);
    // Colour mode only: 0..1 each (truncated to 0..255 steps), no redraw, no signal.
    void SetColor(float r, float g, float b);
    void SetColor(int r, int g, int b);
    void setColor(int r, int g, int b);
    void UpdateDisplay();
    void ForceValueUpdate() { emit valueUpdated(); }
    // The preset table: points 0..5 of preset p (0..10) of a family, x and y.
    static const float (&SplinePresetPoints(int family, int preset))[12];
    // The point currently under the mouse or being dragged, -1 none.
    int ActivePoint() const { return m_iActivePoint; }
    GUI::CComboBox* PresetComboBox() const;
    QSpinBox* SpinBox(int i) const { return (i >= 0 && i < 3) ? m_ppSpinBox[i] : nullptr; }
    TavPositionPickerLabel* DisplayLabel() const { return m_pDisplayLabel; }

signals:
    void valueUpdated();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);

private:
    void SetMode(EMode mode);
    void ClampMinDist(float& x, float& y, unsigned i) const;
    void PosToColor(float x, float y, int& r, int& g, int& b) const;
    void ColorToPos(int r, int g, int b, float& x, float& y) const;
    void SetSpinBoxValue(QSpinBox* box, int value);
    void LoadPreset(int family, int entry);

    EMode m_eMode;
    ESplineMode m_eFamily;
    unsigned m_uiPositionType = 0;
    unsigned m_uiSplinePreset = 1;
    unsigned m_uiDisplayColorMode = 0;
    int m_iActivePoint = -1;
    float m_afValues[kValues] = {};
    float m_afDefaultValues[kValues] = {};
    QLabel* m_pNameLabel = nullptr;
    QStackedWidget* m_pControlStack = nullptr;
    QLabel* m_ppSpinBoxLabel[3] = {};
    QSpinBox* m_ppSpinBox[3] = {};
    GUI::CComboBox* m_ppPresetComboBox[2] = {};
    TavPositionPickerLabel* m_pDisplayLabel = nullptr;

public:
    // -1 while no pick runs, 0 during a position pick, 4 during a colour pick;
    // the main preview reads it to decide on its colour magnifier.
    static inline int s_ePickingMode = -1;
};

#endif
