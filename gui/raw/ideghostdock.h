// What the RAW development window exchanges with the operator dock's
// de-ghosting controls. The dock shows those controls to the user; the
// processing reads the window's copy, so each side hands its values to the
// other whenever they may have changed there.
#ifndef IDEGHOSTDOCK_H
#define IDEGHOSTDOCK_H

// The six de-ghosting settings as the dock shows them; the two sliders as
// fractions of their ranges.
struct SDeGhostDockValues
{
    bool bGroup = false;    // the checkable de-ghosting group
    bool bLocal = false;    // "use local MTB"
    int iMethod = 2;        // local-MTB method 0..3
    float fBlend = 0.5f;    // "Intensität"
    float fDeGhost = 0.5f;  // "Schärfe"
    bool bPanorama = false; // panorama check box
};

class IDeGhostDock
{
public:
    virtual ~IDeGhostDock() = default;
    // The dock's current de-ghosting values (read by
    // TavRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator).
    virtual SDeGhostDockValues GetDeGhostValues() const = 0;
    // The dock takes the RAW development window's de-ghosting settings
    // (g_pRAWDevelopment) into its controls, with their signals blocked.
    virtual void SetDeGhostValuesFromRAWDevelopment() = 0;

    // The dock the window exchanges with; null until one is installed.
    static void Install(IDeGhostDock* dock);
    static IDeGhostDock* Installed();
};

#endif
