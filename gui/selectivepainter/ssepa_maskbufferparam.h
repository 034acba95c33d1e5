#ifndef SSEPA_MASKBUFFERPARAM_H
#define SSEPA_MASKBUFFERPARAM_H

#include "ssepa_bufferparam.h"

// The record of a mask buffer: besides the occupied flag whether the mask
// takes part in the result, its intensity and its layer blend mode.
struct SSePa_MaskBufferParam : public SSePa_BufferParam {
    static constexpr float fINTENSITY_MIN = 0.0f;
    static constexpr float fINTENSITY_MAX = 1.0f;
    static constexpr float fINTENSITY_DEF = 1.0f;
    // The filter stack's layer blend modes, 0 .. kLayerFXCount - 1.
    static constexpr int kLayerFXCount = 43;

    SSePa_MaskBufferParam(EType type, unsigned int index, bool flag);

    void Reset() override;
    void SaveData(QSettings &settings) const override;
    void LoadData(const QSettings &settings, const QString &group, QPair<int, int> &version) override;

    float Intensity() const;
    static float sDefaultIntensityRel();

    bool bActive;
    float fIntensityRel;
    int iLayerFX;
};

#endif
