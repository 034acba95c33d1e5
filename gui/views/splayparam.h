// The sequence player's play parameters: mode, cross-fade switch, speed and
// its range for the current series, direction, position and weight blend.
#ifndef SPLAYPARAM_H
#define SPLAYPARAM_H

struct SPlayParam {
    enum EPlayMode { ePM_PINGPONG = 0, ePM_FORWARD = 1, ePM_BACKWARD = 2, ePM_NONE = 3 };

    static const float fREFRESH_INTERVAL;
    static const float fIMAGE_INTERVAL;
    static const float fDEFAULT_WEIGHT_BLEND_REL;
    static const float fSPEED_MIN;
    static const float fSPEED_MAX;
    static const EPlayMode eDEFAULT_MODE;
    static const bool bDEFAULT_IMAGE_BLEND;

    SPlayParam() { Reset(); }

    void Reset();
    void SetDefault();
    void SetPlayMode(EPlayMode mode);
    bool IsDefault() const;
    // The speed range of a series of n images (n < 2 resets).
    void Init(int n);
    float SpeedToPercent(float speed) const;
    float PercentToSpeed(float fraction) const;

    EPlayMode eMode = ePM_NONE;
    bool bImageBlend = false;
    float fSpeed = 0.0f;
    float fDirection = 0.0f;
    float fPosRel = 0.0f;
    float fWeightBlendRel = 0.0f;
    float fSpeedMin = 0.2f;
    float fSpeedMax = 500.0f;
    float fSpeedDefault = 0.0f;
};

#endif
