/*
 * Answers which mask types and sub-types exist, which are switched on and which slot each one
 * takes, from static lists that are built once on first use. A description is stored through Set,
 * which first asks sIsEnabled; that call triggers sInitEnable, which in turn runs sInitSubTypes,
 * so a caller need not prepare the tables. IsValid then checks that the stored sub-type has a slot
 * within its own type. The lists are shared by all objects.
 */
#include "csepa_maskdescription.h"
#include "mp_log.h"

#include <QString>

#include <algorithm>
#include <cstdio>

QVector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::sm_veSubTypeStandard;
QVector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::sm_veSubTypeComposite;
QVector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::sm_veSubTypeTexture;
QVector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::sm_veSubType3D;
QVector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::sm_veEnabled;
bool CSePa_MaskDescription::sm_bSubTypesInitialised = false;
bool CSePa_MaskDescription::sm_bEnableInitialised = false;

CSePa_MaskDescription::CSePa_MaskDescription() { Reset(); }

// An index without a sub-type comes back from sSubType as eSubNone, which Set refuses, so the
// object ends up at none/none. IsValid tells the caller about it.
CSePa_MaskDescription::CSePa_MaskDescription(EType type, unsigned int index) { Set(type, sSubType(type, index)); }

CSePa_MaskDescription::CSePa_MaskDescription(EType type, ESubType subType) { Set(type, subType); }

void CSePa_MaskDescription::Reset()
{
    m_eType = eTypeNone;
    m_eSubType = eSubNone;
}

// The reset comes first so that a refused pair leaves none/none behind instead of the previous
// mask. Set(eTypeStandard, eSubBlur) returns false, because 7 is in none of the lists.
bool CSePa_MaskDescription::Set(EType type, ESubType subType)
{
    Reset();
    if (!sIsEnabled(type, subType))
        return false;
    m_eType = type;
    m_eSubType = subType;
    return true;
}

bool CSePa_MaskDescription::IsValid() const
{
    if (m_eType == eTypeNone || m_eSubType == eSubNone)
        return false;
    // The cast folds both bounds into one test: slot -1 becomes a huge unsigned number and fails.
    // Composite with eSubBeauty passes the joined list in sIsEnabled, but has slot -1 here and is
    // invalid.
    return static_cast<unsigned int>(SubTypeIdx()) < static_cast<unsigned int>(MaxSubTypes());
}

bool CSePa_MaskDescription::operator==(const CSePa_MaskDescription &o) const
{
    return m_eType == o.m_eType && m_eSubType == o.m_eSubType;
}

bool CSePa_MaskDescription::operator!=(const CSePa_MaskDescription &o) const { return !(*this == o); }

int CSePa_MaskDescription::SubTypeIdx() const { return sSubTypeIdx(m_eType, m_eSubType); }

int CSePa_MaskDescription::MaxSubTypes() const { return sMaxSubTypes(m_eType); }

// Counts listed sub-types, not slots: Standard lists 11 values (0 to 4 and 8 to 13), while
// MaxSubTypes gives 14.
int CSePa_MaskDescription::NumSubTypes() const
{
    const QVector<ESubType> *list = sList(m_eType);
    return list != nullptr ? int(list->size()) : 0;
}

int CSePa_MaskDescription::sMaxSubTypes(EType type)
{
    switch (type) {
    case eTypeStandard: return 14;
    case eTypeComposite: return 4;
    case eTypeTexture: return 16;
    case eType3D: return 2;
    default: return 0;
    }
}

const QVector<CSePa_MaskDescription::ESubType> *CSePa_MaskDescription::sList(EType type)
{
    sInitSubTypes();
    switch (type) {
    case eTypeStandard: return &sm_veSubTypeStandard;
    case eTypeComposite: return &sm_veSubTypeComposite;
    case eTypeTexture: return &sm_veSubTypeTexture;
    case eType3D: return &sm_veSubType3D;
    default: return nullptr;
    }
}

CSePa_MaskDescription::ESubType CSePa_MaskDescription::sSubType(EType type, unsigned int index)
{
    // The Standard slot is the sub-type value itself, listed or not.
    if (type == eTypeStandard)
        return index < 14u ? static_cast<ESubType>(index) : eSubNone;
    const QVector<ESubType> *list = sList(type);
    if (list == nullptr || index >= static_cast<unsigned int>(list->size()))
        return eSubNone;
    return list->at(int(index));
}

// The inverse of sSubType, with -1 for a sub-type the type does not have. eSubComposite3 is the
// third entry of its list and gives 2; eSubDetailsPos gives its own value 8, although it is the
// sixth entry of the Standard list.
int CSePa_MaskDescription::sSubTypeIdx(EType type, ESubType subType)
{
    if (type == eTypeStandard)
        return (subType >= 0 && subType <= 13) ? int(subType) : -1;
    const QVector<ESubType> *list = sList(type);
    if (list == nullptr)
        return -1;
    return int(list->indexOf(subType));
}

bool CSePa_MaskDescription::sIsEnabled(EType type, ESubType subType)
{
    sInitEnable();
    // The value is looked up in the joined list of all types, as the tables
    // were always read; each type's own values never overlap another's.
    if (type >= eTypeStandard && type <= eType3D && sm_veEnabled.contains(subType))
        return true;
    qCDebug(lcTrace, "%s",
            QStringLiteral("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %1 / %2")
                .arg(int(type))
                .arg(int(subType))
                .toLocal8Bit()
                .constData());
    return false;
}

bool CSePa_MaskDescription::sIsEnabled(EType type, unsigned int index)
{
    return sIsEnabled(type, sSubType(type, index));
}

// Tries each slot in turn. Standard gives 11, since slots 5, 6 and 7 are not listed; Composite
// gives 4; Texture and 3D give 0 because their lists stay empty.
int CSePa_MaskDescription::sNumEnabled(EType type)
{
    int n = 0;
    const int max = sMaxSubTypes(type);
    for (int i = 0; i < max; ++i)
        if (sIsEnabled(type, static_cast<unsigned int>(i)))
            ++n;
    return n;
}

void CSePa_MaskDescription::sInitSubTypes()
{
    if (sm_bSubTypesInitialised)
        return;
    sm_veSubTypeStandard.clear();
    sm_veSubTypeComposite.clear();
    sm_veSubTypeTexture.clear();
    sm_veSubType3D.clear();
    for (int v = 0; v <= 4; ++v)
        sm_veSubTypeStandard.append(static_cast<ESubType>(v));
    for (int v = 8; v <= 13; ++v)
        sm_veSubTypeStandard.append(static_cast<ESubType>(v));
    for (int v = 100; v <= 103; ++v)
        sm_veSubTypeComposite.append(static_cast<ESubType>(v));
    sm_bSubTypesInitialised = true;
}

void CSePa_MaskDescription::sInitEnable()
{
    if (sm_bEnableInitialised)
        return;
    // Must run before the copying below: empty lists would otherwise be joined, and the flag would
    // keep that result. The joined list gets 11 + 4 + 0 + 0 = 15 entries.
    sInitSubTypes();
    sm_veEnabled.clear();
    auto append = [](const QVector<ESubType> &list, int cap) {
        const int n = std::min(cap, int(list.size()));
        for (int i = 0; i < n; ++i)
            sm_veEnabled.append(list.at(i));
    };
    append(sm_veSubTypeStandard, 14);
    append(sm_veSubTypeComposite, 4);
    append(sm_veSubTypeTexture, 16);
    append(sm_veSubType3D, 2);
    sm_bEnableInitialised = true;
}
