// Stand-in until the position picker is built: the final class name, the
// constructor and the calls the post-processing dock's parameter pages make.
// It keeps the current and default points and colour, so a page can be reset
// and read, and shows its title only. The class-wide picking mode is read by
// the main preview.
#ifndef TAVPOSITIONPICKER_H
#define TAVPOSITIONPICKER_H

#include <QString>
#include <QWidget>

class QLabel;

class TavPositionPicker : public QWidget
{
    Q_OBJECT
public:
    enum EMode { ePOSITION = 0, eLINE = 1, eSPLINE = 3, eCOLOR = 4, eGEOMETRY = 5 };
    enum ESplineMode { eSPLINE_GRADATION = 0, eSPLINE_EFFECT = 1, eSPLINE_NONE = 0xff };

    static constexpr unsigned kPoints = 128;
    static constexpr unsigned kValues = 256;

    TavPositionPicker(EMode mode, const QString& name, QWidget* parent, ESplineMode family = eSPLINE_NONE);

    EMode Mode() const { return m_eMode; }
    void SetDefaultValue(float x, float y, unsigned i);
    void SetDefaultValue(float r, float g, float b);
    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    unsigned PositionType() const { return m_uiPositionType; }
    void SetSplineMode(ESplineMode family, unsigned preset);
    unsigned SplinePreset() const { return m_uiSplinePreset; }
    ESplineMode SplineFamily() const { return m_eFamily; }
    void SetDisplayColorMode(unsigned mode) { m_uiDisplayColorMode = mode; }
    unsigned DisplayColorMode() const { return m_uiDisplayColorMode; }
    void ResetToDefaultValues(bool redraw);
    // 256 floats: the points as x, y pairs; in colour mode R, G, B follow point 0.
    void GetValues(float* values) const;
    void GetDefaultValues(float* values) const;
    void SetPos(float x, float y, unsigned i);
    void SetColor(float r, float g, float b);
    void UpdateDisplay() { update(); }
    void ForceValueUpdate() { emit valueUpdated(); }

signals:
    void valueUpdated();

private:
    void Fill(const float* points, const float* colour, float* values) const;

    EMode m_eMode;
    ESplineMode m_eFamily;
    unsigned m_uiPositionType = 0;
    unsigned m_uiSplinePreset = 0;
    unsigned m_uiDisplayColorMode = 0;
    float m_afPoints[kPoints * 2] = {};
    float m_afDefaultPoints[kPoints * 2] = {};
    float m_afColour[3] = {};
    float m_afDefaultColour[3] = {};
    QLabel* m_pTitle = nullptr;

public:
    // -1 while no pick runs, 0 during a position pick, 4 during a colour pick;
    // the main preview reads it to decide on its colour magnifier.
    static inline int s_ePickingMode = -1;
};

#endif
