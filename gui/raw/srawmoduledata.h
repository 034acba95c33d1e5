#ifndef SRAWMODULEDATA_H
#define SRAWMODULEDATA_H

// The record the RAW adjustment window edits: the 80-slot value block the
// series develops with (first, so the record hands over as the block
// itself), then the identity of the camera profile the values came from.
// Values are addressed by enumerator; each enumerator's name is also its key
// in the ini form.

#include "exposureseries/rawadjustdata.h"

#include <QString>

class QSettings;

struct SRawModuleData : public MP_RAWADJUST_DATA {
    enum EValueFloat : qint32 {
        eWHITEBALANCE_TEMPERATURE = 0,
        eWHITEBALANCE_RED,
        eWHITEBALANCE_GREEN,
        eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY,
        eDENOISE_NOISE,
        eDENOISE_COLOR,
        eDENOISE_COLORCLOUDS,
        eDENOISE_BANDING,
        eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN,
        eCOLORBALANCE_CR,
        eCOLORBALANCE_MG,
        eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG,
        eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_BRILLIANCE,
        eEXPOSE_GAMMA,
        eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS,
        eEXPOSE_BLACKPOINT,
        eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY,
        eDETAIL_CLARITY_SHADOWS,
        eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES,
        eDETAIL_MICRODETAIL_LIGHTS,
        eCOLOR_CA_GREEN,
        eCOLOR_CA_BLUE,
        eCOLOR_CA_RED,
        eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY,
        eCOLOR_SHADOWS,
        eCOLOR_LIGHTS,
        ePALETTE_RED,
        ePALETTE_ORANGE,
        ePALETTE_YELLOW,
        ePALETTE_GREEN,
        ePALETTE_CYAN,
        ePALETTE_BLUE,
        ePALETTE_PURPLE,
        ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE,
        eDISTORTION_LENS,
        eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM,
        eDISTORTION_TRAPEZH,
        eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV,
        eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT,
        eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG,
        eFX_HIGHLIGHTS,
        eFX_GAUSS_BLUR,
        eFX_AURA,
        eFX_SEPIA,
        eFX_GRAIN,
        eFX_ND_TOP,
        eFX_ND_BOTTOM,
        eFX_ND_LEFT,
        eFX_ND_RIGHT,
        eVALUE_FLOAT_COUNT
    };

    enum EValueBool : qint32 { eDISTORTION_AUTOFIT = 0, ePANORAMA_MODE, eVALUE_BOOL_COUNT };

    static const char *const pcHEADER_SECTION;
    static const char *const pcPARAM_SECTION;

    QString strName;
    QString strHash;
    qint32 iVersionMajor = 1;
    qint32 iVersionMinor = 0;

    SRawModuleData();

    void Clr();

    float *GetValuePtr(EValueFloat e);
    const float *GetValuePtr(EValueFloat e) const;
    qint32 *GetValuePtr(EValueBool e);
    const qint32 *GetValuePtr(EValueBool e) const;

    float GetValue(EValueFloat e) const;
    void SetValue(EValueFloat e, float value);
    bool GetValue(EValueBool e) const;
    void SetValue(EValueBool e, bool value);

    QString GetValueName(EValueFloat e) const;
    QString GetValueName(EValueBool e) const;

    // The slot of the value block that holds the value; -1 outside the enum.
    static int SlotOf(EValueFloat e);
    static int SlotOf(EValueBool e);

    // Copies the 80 slots; name, digest and versions stay.
    void CopySettings(const SRawModuleData &other);
    // Compares the values only (floats within ten single-precision epsilons).
    bool AreSettingsEqual(const SRawModuleData &other) const;
    bool IsValid(const QString &expectedHash) const;

    // The value block alone, as the series develops with it.
    const MP_RAWADJUST_DATA &GetBlock() const { return *this; }

    void Store(QSettings &settings) const;
    void Restore(const QSettings &settings, const SRawModuleData &defaults);

    template <typename E>
    void WriteToSettings(E e, QSettings &settings) const;
    template <typename E>
    void ReadFromSettings(E e, const QSettings &settings, const SRawModuleData &defaults);
    // One key read as a number (or a switch); the default when the key is
    // absent or holds no number.
    static float ReadFromSettings(const QSettings &settings, QString key, float defaultValue);
    static bool ReadFromSettings(const QSettings &settings, QString key, bool defaultValue);
};

#endif
