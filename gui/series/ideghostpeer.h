// The de-ghosting settings exist twice: in the HDR operator dock, which shows
// them, and in the RAW development window, whose copy the processing reads;
// each side copies its values into the other. Each sees the other through one
// of the two interfaces below, so the dock works the same whether or not the
// window exists or was ever opened, and either side can be tested alone.
#ifndef IDEGHOSTPEER_H
#define IDEGHOSTPEER_H

// The six shared controls: group, local check, method index (0..3),
// strength ("Intensität") and sharpness ("Schärfe") as slider fractions,
// panorama check.
struct SDeGhostValues {
    bool bGroup = false;
    bool bLocal = false;
    int iMethod = 2;
    float fStrength = 0.5f;
    float fSharpness = 0.5f;
    bool bPanorama = false;
};

class QCheckBox;
class QGroupBox;
class TavSlider;
namespace GUI {
class CComboBox;
}

// The six controls themselves; the dock and the RAW development window hold
// one set each.
struct SDeGhostControls {
    QGroupBox *pGroupBox = nullptr;
    QCheckBox *pLocalCheckBox = nullptr;
    GUI::CComboBox *pLocalComboBox = nullptr;
    TavSlider *pBlendSlider = nullptr; // strength
    TavSlider *pSlider = nullptr;      // sharpness
    QCheckBox *pPanoramaCheckBox = nullptr;

    // The six values as the controls show them.
    SDeGhostValues Values() const;
};

class IDeGhostPeer {
public:
    virtual ~IDeGhostPeer() = default;
    // The window's own six settings.
    virtual SDeGhostValues GetDeGhostValues() const = 0;
    // Copies the operator dock's settings into the window's controls
    // (the dock's values are read with TavOperatorDockWidget::GetDeGhostValues).
    virtual void SetDeGhostValuesFromHDROperator() = 0;
};

// The operator dock as the RAW development window sees it.
class IDeGhostDock {
public:
    virtual ~IDeGhostDock() = default;
    // The dock's current de-ghosting values.
    virtual SDeGhostValues GetDeGhostValues() const = 0;
    // The dock takes the RAW development window's settings into its
    // controls, with their signals blocked.
    virtual void SetDeGhostValuesFromRAWDevelopment() = 0;

    // A dock installed for the RAW development window to exchange with
    // (tests); without one the window exchanges with its host's operator
    // dock. Null when none is installed.
    static void Install(IDeGhostDock *dock);
    static IDeGhostDock *Installed();
};

#endif
