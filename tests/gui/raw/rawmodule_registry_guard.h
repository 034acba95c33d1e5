// The RAW module's registry is process-wide; each test starts from empty
// sets and leaves them empty, so tests do not depend on their order.
#ifndef RAWMODULE_REGISTRY_GUARD_H
#define RAWMODULE_REGISTRY_GUARD_H

#include "raw/crawmodulecontentmanagement.h"

#include <gtest/gtest.h>

inline void ClearRawModuleRegistry()
{
    using M = CRawModuleContentManagement;
    M::vAVAILABLE_ITEMS.clear();
    M::vAVAILABLE_FLOAT_VALUES.clear();
    M::vAVAILABLE_BOOL_VALUES.clear();
    M::vAVAILABLE_GROUPS.clear();
    M::sDeactivateContent();
}

// Marks every value of the record active, as a panel built on a large
// picture does.
inline void ActivateAllRawModuleValues()
{
    for (int i = 0; i < SRawModuleData::eVALUE_FLOAT_COUNT; ++i)
        CRawModuleContentManagement::sSetValueActive(static_cast<SRawModuleData::EValueFloat>(i));
    for (int i = 0; i < SRawModuleData::eVALUE_BOOL_COUNT; ++i)
        CRawModuleContentManagement::sSetValueActive(static_cast<SRawModuleData::EValueBool>(i));
}

struct RawRegistryTest : ::testing::Test {
    void SetUp() override { ClearRawModuleRegistry(); }
    void TearDown() override { ClearRawModuleRegistry(); }
};

#endif
