// The de-ghosting settings exist twice: in the HDR operator dock and in the
// RAW development window, and each side copies its values into the other.
// The window takes part through this interface, so the dock works the same
// whether or not the window exists or was ever opened.
#ifndef IDEGHOSTPEER_H
#define IDEGHOSTPEER_H

// The six shared controls: group, local check, method index (0..3),
// strength ("Intensität") and sharpness ("Schärfe") as slider fractions,
// panorama check.
struct SDeGhostValues
{
    bool bGroup = false;
    bool bLocal = false;
    int iMethod = 2;
    float fStrength = 0.5f;
    float fSharpness = 0.5f;
    bool bPanorama = false;
};

class IDeGhostPeer
{
public:
    virtual ~IDeGhostPeer() = default;
    // The window's own six settings.
    virtual SDeGhostValues GetDeGhostValues() const = 0;
    // Copies the operator dock's settings into the window's controls
    // (the dock's values are read with TavOperatorDockWidget::GetDeGhostValues).
    virtual void SetDeGhostValuesFromHDROperator() = 0;
};

#endif
