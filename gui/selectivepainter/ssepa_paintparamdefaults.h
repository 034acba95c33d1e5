#ifndef SSEPA_PAINTPARAMDEFAULTS_H
#define SSEPA_PAINTPARAMDEFAULTS_H

// The brush values of a mask slot, as fractions.
struct SSePa_BrushValues {
    bool m_bRayCastEnabled = false;
    bool m_bPickLuminanceEnabled = false;
    float m_fBrushSizeRel = 0.0f;
    float m_fOpacityRel = 0.0f;
    float m_fEdgeDetectRel = 0.0f;
    float m_fSoftnessRel = 0.0f;
    float m_fToleranceRel = 0.0f;
};

// The brush values a mask slot starts with. The setters take percentages.
struct SSePa_PaintParamDefaults : SSePa_BrushValues {
    void SetRayCastEnabled(bool enabled) { m_bRayCastEnabled = enabled; }
    void SetPickLuminanceEnabled(bool enabled) { m_bPickLuminanceEnabled = enabled; }
    // x / 99 - 0.01, so 100 % gives the full size.
    void SetBrushSizeRel(float percent);
    void SetOpacityRel(float percent);
    void SetEdgedetectRrel(float percent);
    void SetSoftnessRel(float percent);
    void SetToleranceRel(float percent);
};

#endif
