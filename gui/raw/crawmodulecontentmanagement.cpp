/*
 * Keeps eight lists, an available and an active one each for items, float values, bool values and
 * groups, and answers membership by linear search. The panel adds items and values to the
 * available lists as it creates controls. For each round of activation it empties the active lists
 * and refills them from the controls whose requirements the picture meets. Controls then take
 * their active flag from the item list, and groups their visibility from the group list.
 */
#include "crawmodulecontentmanagement.h"
#include "mp_log.h"

#include <cstdio>

// Static storage outlives the window: a panel built later finds the entries of an earlier one
// still listed, and AddOnce() leaves them as they are.
QVector<CRawModuleGroupData::EItem> CRawModuleContentManagement::vAVAILABLE_ITEMS;
QVector<CRawModuleGroupData::EItem> CRawModuleContentManagement::vACTIVE_ITEMS;
QVector<SRawModuleData::EValueFloat> CRawModuleContentManagement::vAVAILABLE_FLOAT_VALUES;
QVector<SRawModuleData::EValueFloat> CRawModuleContentManagement::vACTIVE_FLOAT_VALUES;
QVector<SRawModuleData::EValueBool> CRawModuleContentManagement::vAVAILABLE_BOOL_VALUES;
QVector<SRawModuleData::EValueBool> CRawModuleContentManagement::vACTIVE_BOOL_VALUES;
QVector<int> CRawModuleContentManagement::vAVAILABLE_GROUPS;
QVector<int> CRawModuleContentManagement::vACTIVE_GROUPS;

namespace {

// Makes repeated registration harmless. Three active controls in one group register that group
// three times but leave one entry, so the list sizes logged below count distinct entries.
// Insertion order is kept.
template <typename T>
void AddOnce(QVector<T> &set, T value)
{
    if (!set.contains(value))
        set.append(value);
}

} // namespace

bool CRawModuleContentManagement::sIsItemAvailable(CRawModuleGroupData::EItem e)
{
    return vAVAILABLE_ITEMS.contains(e);
}
bool CRawModuleContentManagement::sIsItemActive(CRawModuleGroupData::EItem e) { return vACTIVE_ITEMS.contains(e); }
bool CRawModuleContentManagement::sIsValueAvailable(SRawModuleData::EValueFloat e)
{
    return vAVAILABLE_FLOAT_VALUES.contains(e);
}
bool CRawModuleContentManagement::sIsValueActive(SRawModuleData::EValueFloat e)
{
    return vACTIVE_FLOAT_VALUES.contains(e);
}
bool CRawModuleContentManagement::sIsValueAvailable(SRawModuleData::EValueBool e)
{
    return vAVAILABLE_BOOL_VALUES.contains(e);
}
bool CRawModuleContentManagement::sIsValueActive(SRawModuleData::EValueBool e)
{
    return vACTIVE_BOOL_VALUES.contains(e);
}
bool CRawModuleContentManagement::sIsGroupAvailable(int group) { return vAVAILABLE_GROUPS.contains(group); }
bool CRawModuleContentManagement::sIsGroupActive(int group) { return vACTIVE_GROUPS.contains(group); }

void CRawModuleContentManagement::sSetItemAvailable(CRawModuleGroupData::EItem e) { AddOnce(vAVAILABLE_ITEMS, e); }
// Does not test availability itself; the panel asks sIsItemAvailable() before it calls this.
void CRawModuleContentManagement::sSetItemActive(CRawModuleGroupData::EItem e) { AddOnce(vACTIVE_ITEMS, e); }
void CRawModuleContentManagement::sSetValueAvailable(SRawModuleData::EValueFloat e)
{
    AddOnce(vAVAILABLE_FLOAT_VALUES, e);
}
void CRawModuleContentManagement::sSetValueActive(SRawModuleData::EValueFloat e) { AddOnce(vACTIVE_FLOAT_VALUES, e); }
void CRawModuleContentManagement::sSetValueAvailable(SRawModuleData::EValueBool e)
{
    AddOnce(vAVAILABLE_BOOL_VALUES, e);
}
void CRawModuleContentManagement::sSetValueActive(SRawModuleData::EValueBool e) { AddOnce(vACTIVE_BOOL_VALUES, e); }
void CRawModuleContentManagement::sSetGroupAvailable(int group) { AddOnce(vAVAILABLE_GROUPS, group); }
void CRawModuleContentManagement::sSetGroupActive(int group) { AddOnce(vACTIVE_GROUPS, group); }

// The four lists are cleared together because they describe one picture. If the group list kept
// old entries, a group could be shown although none of its controls is active any more.
void CRawModuleContentManagement::sDeactivateContent()
{
    vACTIVE_ITEMS.clear();
    vACTIVE_FLOAT_VALUES.clear();
    vACTIVE_BOOL_VALUES.clear();
    vACTIVE_GROUPS.clear();
}

// Available counts are set against the size of the enumeration, active counts against the
// available ones: 3 active among 5 available groups are logged as "Active groups: 3/5".
void CRawModuleContentManagement::sDBG_ContentStatus()
{
    qCDebug(lcTrace, "CRawModuleContentManagement() -> %s%d/%d", "Available items: ", int(vAVAILABLE_ITEMS.size()),
            int(CRawModuleGroupData::eITEM_COUNT));
    qCDebug(lcTrace, "CRawModuleContentManagement() -> %s%d/%d", "Active items: ", int(vACTIVE_ITEMS.size()),
            int(vAVAILABLE_ITEMS.size()));
    qCDebug(lcTrace, "CRawModuleContentManagement() -> %s%d/%d",
            "Available float-values: ", int(vAVAILABLE_FLOAT_VALUES.size()), int(SRawModuleData::eVALUE_FLOAT_COUNT));
    qCDebug(lcTrace, "CRawModuleContentManagement() -> %s%d/%d",
            "Active float-values: ", int(vACTIVE_FLOAT_VALUES.size()), int(vAVAILABLE_FLOAT_VALUES.size()));
    qCDebug(lcTrace, "CRawModuleContentManagement() -> %s%d/%d",
            "Available bool-values: ", int(vAVAILABLE_BOOL_VALUES.size()), int(SRawModuleData::eVALUE_BOOL_COUNT));
    qCDebug(lcTrace, "CRawModuleContentManagement() -> %s%d/%d",
            "Active bool-values: ", int(vACTIVE_BOOL_VALUES.size()), int(vAVAILABLE_BOOL_VALUES.size()));
    qCDebug(lcTrace, "CRawModuleContentManagement() -> %s%d/%d", "Available groups: ", int(vAVAILABLE_GROUPS.size()),
            int(CRawModuleGroupData::eGROUP_COUNT));
    qCDebug(lcTrace, "CRawModuleContentManagement() -> %s%d/%d", "Active groups: ", int(vACTIVE_GROUPS.size()),
            int(vAVAILABLE_GROUPS.size()));
}
