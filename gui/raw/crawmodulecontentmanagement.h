#ifndef CRAWMODULECONTENTMANAGEMENT_H
#define CRAWMODULECONTENTMANAGEMENT_H

// The process-wide registry of what the RAW adjustment panel offers: the
// items, values and groups it has built ("available") and those that apply
// to the current picture ("active"). The available sets only grow; the
// active sets are rebuilt each time the panel is initialised. GUI thread
// only.

#include "crawmodulegroupdata.h"
#include "srawmoduledata.h"

#include <QVector>

class CRawModuleContentManagement {
public:
    static bool sIsItemAvailable(CRawModuleGroupData::EItem e);
    static bool sIsItemActive(CRawModuleGroupData::EItem e);
    static bool sIsValueAvailable(SRawModuleData::EValueFloat e);
    static bool sIsValueActive(SRawModuleData::EValueFloat e);
    static bool sIsValueAvailable(SRawModuleData::EValueBool e);
    static bool sIsValueActive(SRawModuleData::EValueBool e);
    static bool sIsGroupAvailable(int group);
    static bool sIsGroupActive(int group);

    static void sSetItemAvailable(CRawModuleGroupData::EItem e);
    static void sSetItemActive(CRawModuleGroupData::EItem e);
    static void sSetValueAvailable(SRawModuleData::EValueFloat e);
    static void sSetValueActive(SRawModuleData::EValueFloat e);
    static void sSetValueAvailable(SRawModuleData::EValueBool e);
    static void sSetValueActive(SRawModuleData::EValueBool e);
    static void sSetGroupAvailable(int group);
    static void sSetGroupActive(int group);

    // Empties the four active sets; the available ones stay.
    static void sDeactivateContent();
    static void sDBG_ContentStatus();

    static QVector<CRawModuleGroupData::EItem> vAVAILABLE_ITEMS;
    static QVector<CRawModuleGroupData::EItem> vACTIVE_ITEMS;
    static QVector<SRawModuleData::EValueFloat> vAVAILABLE_FLOAT_VALUES;
    static QVector<SRawModuleData::EValueFloat> vACTIVE_FLOAT_VALUES;
    static QVector<SRawModuleData::EValueBool> vAVAILABLE_BOOL_VALUES;
    static QVector<SRawModuleData::EValueBool> vACTIVE_BOOL_VALUES;
    static QVector<int> vAVAILABLE_GROUPS;
    static QVector<int> vACTIVE_GROUPS;
};

#endif
