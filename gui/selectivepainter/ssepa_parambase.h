#ifndef SSEPA_PARAMBASE_H
#define SSEPA_PARAMBASE_H

#include <QSettings>
#include <QString>

// The identity of every stored record of the selective painting window: a
// record kind and a slot index, which together name its settings group.
struct SSePa_ParamBase {
    enum EType {
        eParamNone = 0,
        eParamTypeStandard = 1,
        eParamTypeComposite = 2,
        eParamTypeTexture = 3,
        eParamType3D = 4,
        ePaintParamStandard = 5,
        ePaintParamComposite = 6,
        ePaintParamTexture = 7,
        ePaintParam3D = 8,
        eMaskStandard = 9,
        eMaskComposite = 10,
        eMaskTexture = 11,
        eMask3D = 12,
        eImageComposite = 13
    };
    static constexpr unsigned int kNoIndex = 0xFFFFFFFFu;

    SSePa_ParamBase(EType type, unsigned int index, bool flag);

    // "%1_%2" without an index, else "%1_%2_%3" with the index as at least
    // two digits: Mask_Standard_03, Type_3D.
    QString GroupName(const QString &first, const QString &second) const;
    // Begins the group of the given kind (eParamNone: the record's own) with
    // the record's own index; false, and no group begun, for a kind that has
    // no group.
    bool OpenGroup(QSettings &settings, EType override = eParamNone) const;
    void CloseGroup(QSettings &settings) const;
    // The same group as a key prefix ("Mask_Standard_03/"), for reading
    // without opening it; empty for a kind that has no group.
    QString GroupPrefix(EType override = eParamNone) const;

    EType m_eParamType;
    unsigned int m_uIndex;
    // Construction flag; false only for the buffer record of the second 3D
    // slot, which holds no parameters of its own.
    bool m_bFlag;
};

#endif
