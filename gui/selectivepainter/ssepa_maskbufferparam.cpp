/*
 * Adds the active flag, the intensity and the layer blend mode to the stored buffer record. Save
 * and Load of the base class call the overrides here, and each override runs the base version
 * first so that the occupied flag is handled too. Loading also accepts the older layout, in which
 * these three values lay in another group.
 */
#include "ssepa_maskbufferparam.h"
#include "mp_log.h"

#include "csepa_settingsreader.h"
#include "helper/helper_types.h"

#include <cstdio>

SSePa_MaskBufferParam::SSePa_MaskBufferParam(EType type, unsigned int index, bool flag)
    : SSePa_BufferParam(type, index, flag), bActive(false), fIntensityRel(1.0f), iLayerFX(0)
{
    SSePa_MaskBufferParam::Reset();
}

void SSePa_MaskBufferParam::Reset()
{
    SSePa_BufferParam::Reset();
    bActive = false;
    fIntensityRel = sDefaultIntensityRel();
    iLayerFX = 0;
}

void SSePa_MaskBufferParam::SaveData(QSettings &settings) const
{
    SSePa_BufferParam::SaveData(settings);
    settings.setValue(QStringLiteral("bActive"), bActive);
    settings.setValue(QStringLiteral("fIntensityRel"), fIntensityRel);
    settings.setValue(QStringLiteral("iLayerFX"), iLayerFX);
}

void SSePa_MaskBufferParam::LoadData(const QSettings &settings, const QString &group, QPair<int, int> &version)
{
    // The occupied flag is read from the record's own group whatever the version; only the three
    // values below may lie elsewhere.
    SSePa_BufferParam::LoadData(settings, group, version);
    // Files of version 1 kept these three values in the group of the mask
    // parameters ("Type" of the same type and slot).
    EType v1Group = eParamNone;
    // A 3D mask matches none of the cases and keeps reading its own group, even from a version 1
    // file.
    if (version.first == 1) {
        if (m_eParamType == eMaskStandard)
            v1Group = eParamTypeStandard;
        else if (m_eParamType == eMaskComposite)
            v1Group = eParamTypeComposite;
        else if (m_eParamType == eMaskTexture)
            v1Group = eParamTypeTexture;
    }
    if (v1Group != eParamNone) {
        qCDebug(lcTrace, "SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x...");
    }
    // For a standard mask in slot 3 of a version 1 file this gives "Type_Standard_03/" instead of
    // "Mask_Standard_03/".
    const QString values = v1Group != eParamNone ? GroupPrefix(v1Group) : group;
    bActive = CSePa_SettingsReader::ReadBool(settings, values + QStringLiteral("bActive"), bActive);
    fIntensityRel = CSePa_SettingsReader::ReadRel(settings, values + QStringLiteral("fIntensityRel"), fIntensityRel);
    // Limits a number from the file to the known blend modes: 43 becomes 42 and -5 becomes 0.
    iLayerFX = Helper::MathClamp(CSePa_SettingsReader::ReadInt(settings, values + QStringLiteral("iLayerFX"), iLayerFX),
                                 0, kLayerFXCount - 1);
}

float SSePa_MaskBufferParam::Intensity() const
{
    return Helper::MathLerp(fINTENSITY_MIN, fINTENSITY_MAX, fIntensityRel);
}

float SSePa_MaskBufferParam::sDefaultIntensityRel()
{
    return Helper::MathPos(fINTENSITY_MIN, fINTENSITY_MAX, fINTENSITY_DEF);
}
