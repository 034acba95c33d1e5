#ifndef CSEPA_MASKDESCRIPTION_H
#define CSEPA_MASKDESCRIPTION_H

#include <QMetaType>
#include <QVector>

// The identity of one mask: its type and sub-type. The static tables say
// which sub-types exist per type, which are switched on and which slot each
// one has; a description the tables refuse is simply invalid, and every
// container answers an invalid description with its fallback slot.
class CSePa_MaskDescription {
public:
    enum EType { eTypeNone = -1, eTypeStandard = 0, eTypeComposite = 1, eTypeTexture = 2, eType3D = 3 };
    enum ESubType {
        eSubNone = -1,
        eSubOriginalBlend = 0,
        eSubExposePos = 1,
        eSubExposeNeg = 2,
        eSubColorizePos = 3,
        eSubColorizeNeg = 4,
        eSubHueShift = 5,
        eSubSharpen = 6,
        eSubBlur = 7,
        eSubDetailsPos = 8,
        eSubDetailsNeg = 9,
        eSubContrastPos = 10,
        eSubContrastNeg = 11,
        eSubRedEyes = 12,
        eSubBeauty = 13,
        eSubComposite1 = 100,
        eSubComposite2 = 101,
        eSubComposite3 = 102,
        eSubComposite4 = 103,
        eSubDepthMap = 300,
        eSubTestMap = 301
    };

    CSePa_MaskDescription();
    CSePa_MaskDescription(EType type, unsigned int index);
    CSePa_MaskDescription(EType type, ESubType subType);

    void Reset();
    bool Set(EType type, ESubType subType);
    bool IsValid() const;
    bool operator==(const CSePa_MaskDescription &o) const;
    bool operator!=(const CSePa_MaskDescription &o) const;

    EType Type() const { return m_eType; }
    ESubType SubType() const { return m_eSubType; }
    int SubTypeIdx() const;
    int MaxSubTypes() const;
    int NumSubTypes() const;

    static int sMaxSubTypes(EType type);
    static ESubType sSubType(EType type, unsigned int index);
    static int sSubTypeIdx(EType type, ESubType subType);
    static bool sIsEnabled(EType type, ESubType subType);
    static bool sIsEnabled(EType type, unsigned int index);
    static int sNumEnabled(EType type);
    static void sInitSubTypes();
    static void sInitEnable();

private:
    static const QVector<ESubType> *sList(EType type);

    EType m_eType;
    ESubType m_eSubType;

    static QVector<ESubType> sm_veSubTypeStandard;
    static QVector<ESubType> sm_veSubTypeComposite;
    static QVector<ESubType> sm_veSubTypeTexture;
    static QVector<ESubType> sm_veSubType3D;
    static QVector<ESubType> sm_veEnabled;
    static bool sm_bSubTypesInitialised;
    static bool sm_bEnableInitialised;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)

#endif
