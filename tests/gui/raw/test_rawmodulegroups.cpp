// The ten groups of the RAW adjustment panel and the registry of available
// and active items, values and groups.
#include "raw/crawmodulegroupdata.h"
#include "raw/crawmodulevaluecontainer.h"
#include "rawmodule_registry_guard.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>

namespace {

using D = SRawModuleData;
using G = CRawModuleGroupData;
using M = CRawModuleContentManagement;

// Each group as a line: a number is a control's item, "s<h>" a spacer of h
// pixels.
const char *const kGroups[G::eGROUP_COUNT] = {
    "0 s15 4",
    "5 s15 6 s15 7 8 9 10 11 s15 12",
    "13 14 15 s15 16 17 18 19 s15 20 21 22 23",
    "24 25 26 27 s15 28 29 s15 30 31",
    "32 s5 33 34 35 s20 36 s5 37 38 39",
    "40 41 42 43 s15 44 45 46 47",
    "48 49 50 51 52 53 54 55",
    "s10 56 s15 57 s15 58 60 61 62 63 s15 64 65 66 67 s15 68 s15 69 70 s20 71",
    "72 73 s15 74 75 s15 76 77 s15 78 79 80 81",
    "s15 82"};

// Writes a list in the notation of kGroups, so that a layout can be compared as one string. Item
// 0, a spacer of 15 pixels and item 4 give "0 s15 4"; an empty list gives an empty string.
QString Describe(const G::ItemList &list)
{
    QStringList parts;
    for (const G::SItem &i : list)
        parts << (i.m_eItem == G::eITEM_SPACER ? QString("s%1").arg(i.m_iSpacerHeight) : QString::number(i.m_eItem));
    return parts.join(' ');
}

} // namespace

using RawModuleGroups = RawRegistryTest;

TEST_F(RawModuleGroups, TenGroupsHoldTheirEntriesInOrder)
{
    G groups(nullptr);
    ASSERT_EQ(groups.GetGroupCount(), 10);
    int entries = 0, controls = 0, spacers = 0;
    // Collects the controls of all groups together, so a control listed twice fails at the insert
    // even when the two entries sit in different groups.
    std::set<int> items;
    for (int g = 0; g < groups.GetGroupCount(); ++g) {
        EXPECT_EQ(Describe(groups.GetItemList(g)), QString(kGroups[g])) << g;
        for (const G::SItem &i : groups.GetItemList(g)) {
            ++entries;
            if (i.m_eItem == G::eITEM_SPACER) {
                ++spacers;
                EXPECT_GT(i.m_iSpacerHeight, 0);
            } else {
                ++controls;
                // A height of -1 marks an entry as no spacer; real spacers are above zero.
                EXPECT_EQ(i.m_iSpacerHeight, -1);
                EXPECT_TRUE(items.insert(i.m_eItem).second) << i.m_eItem;
            }
        }
    }
    // The totals depend on each other: 83 item numbers less the 4 hidden ones leave 79 controls,
    // and 79 + 23 spacers make 102. A new item or spacer changes them along with kGroups.
    EXPECT_EQ(entries, 102);
    EXPECT_EQ(controls, 79);
    EXPECT_EQ(spacers, 23);
    // The pickers make the factor boxes and the rotation slider themselves.
    for (int hidden : {1, 2, 3, 59})
        EXPECT_EQ(items.count(hidden), 0u) << hidden;
    // The reverse check: an item number added to the enum but put in no group fails here.
    for (int item = 0; item < G::eITEM_COUNT; ++item)
        if (item != 1 && item != 2 && item != 3 && item != 59) {
            EXPECT_EQ(items.count(item), 1u) << item;
        }
    // One past the last group and one below the first: both give an empty list instead of reading
    // out of bounds.
    EXPECT_TRUE(groups.GetItemList(10).isEmpty());
    EXPECT_TRUE(groups.GetItemList(-1).isEmpty());
}

TEST_F(RawModuleGroups, EveryListedControlHasADescriptionOrIsACustomControl)
{
    G groups(nullptr);
    const CRawModuleValueContainer values;
    for (int g = 0; g < groups.GetGroupCount(); ++g) {
        for (const G::SItem &i : groups.GetItemList(g)) {
            if (i.m_eItem == G::eITEM_SPACER)
                continue;
            const bool custom = i.m_eItem == G::eITEM_COLOR_PICKER || i.m_eItem == G::eITEM_GRID_CONTROL ||
                                i.m_eItem == G::eITEM_ROTATE_PICKER;
            // Each comparison counts as 0 or 1, so the sum tells in how many of the three
            // description tables the item stands. A control described twice gives 2 and fails just
            // like one described nowhere; the three custom controls must give 0.
            const int found = (values.GetSliderDescs().FindDesc(i.m_eItem) != nullptr) +
                              (values.GetSpinBoxDescs().FindDesc(i.m_eItem) != nullptr) +
                              (values.GetCheckBoxDescs().FindDesc(i.m_eItem) != nullptr);
            EXPECT_EQ(found, custom ? 0 : 1) << i.m_eItem;
        }
    }
}

TEST_F(RawModuleGroups, NamesAndAppendingOutsideTheGroups)
{
    const char *const names[] = {
        "Weißabgleich", "Entrauschen / Schärfen", "Farbbalance", "Belichtung", "Detail", "Farbe",
        "Palette",      "Verzeichnung",           "FX",          "Allgemein"};
    for (int g = 0; g < 10; ++g)
        EXPECT_EQ(G::sGetGroupName(g), QString::fromUtf8(names[g]));
    // An index outside 0 to 9 yields a placeholder text, not an empty string.
    for (int g : {-1, 10, 84})
        EXPECT_EQ(G::sGetGroupName(g), "___UNKNOWN___");

    // A default-made item carries -1 in both fields, which matches no control number and no spacer
    // height.
    const G::SItem empty;
    EXPECT_EQ(int(empty.m_eItem), -1);
    EXPECT_EQ(empty.m_iSpacerHeight, -1);

    G groups(nullptr);
    // A snapshot of all ten groups, because an append with a bad index must not land in some other
    // group either.
    QStringList before;
    for (int g = 0; g < 10; ++g)
        before << Describe(groups.GetItemList(g));
    groups.AppendItem(-1, G::SItem(G::eITEM_FX_AURA));
    groups.AppendItem(10, G::SItem(G::eITEM_FX_AURA));
    for (int g = 0; g < 10; ++g)
        EXPECT_EQ(Describe(groups.GetItemList(g)), before[g]);
    // A valid index appends at the end, behind the entries the constructor made.
    groups.AppendItem(9, G::SItem::Spacer(7));
    EXPECT_EQ(Describe(groups.GetItemList(9)), "s15 82 s7");
}

TEST_F(RawModuleGroups, ConstructionMarksTheGroupsAvailableOnce)
{
    // The registry is static and outlives each test, so this also shows that nothing was left over
    // from an earlier one.
    EXPECT_FALSE(M::sIsGroupAvailable(0));
    {
        // Both objects are gone before the checks: the second must add no duplicates, and
        // destruction must not take the entries back.
        G first(nullptr);
        G second(nullptr);
    }
    EXPECT_EQ(M::vAVAILABLE_GROUPS, QVector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(M::vACTIVE_GROUPS.isEmpty());
    EXPECT_TRUE(M::vAVAILABLE_ITEMS.isEmpty());
}

TEST_F(RawModuleGroups, DestructionIsReported)
{
    testing::internal::CaptureStdout();
    delete new G(nullptr);
    // Searched for rather than compared whole, since the capture also covers whatever the
    // constructor prints.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CRawModuleGroupData::~CRawModuleGroupData\n"),
              std::string::npos);
}

using RawModuleRegistry = RawRegistryTest;

TEST_F(RawModuleRegistry, SettersAddOnceAndDeactivationKeepsTheAvailableSets)
{
    M::sDeactivateContent(); // harmless on empty sets
    // The second pass repeats every call and must change nothing.
    for (int twice = 0; twice < 2; ++twice) {
        M::sSetItemAvailable(G::eITEM_FX_SEPIA);
        M::sSetItemActive(G::eITEM_FX_SEPIA);
        M::sSetValueAvailable(D::eFX_SEPIA);
        M::sSetValueActive(D::eFX_SEPIA);
        // Float and bool values go through the same setter name but into separate lists, which is
        // why each of those lists ends up with one entry.
        M::sSetValueAvailable(D::ePANORAMA_MODE);
        M::sSetValueActive(D::ePANORAMA_MODE);
        M::sSetGroupAvailable(8);
        M::sSetGroupActive(8);
    }
    // Available but never active, so the two item sets differ and a mix-up between them shows.
    M::sSetItemAvailable(G::eITEM_FX_AURA);
    for (auto size : {M::vAVAILABLE_FLOAT_VALUES.size(), M::vACTIVE_FLOAT_VALUES.size(),
                      M::vAVAILABLE_BOOL_VALUES.size(), M::vACTIVE_BOOL_VALUES.size(), M::vAVAILABLE_GROUPS.size(),
                      M::vACTIVE_GROUPS.size(), M::vACTIVE_ITEMS.size()})
        EXPECT_EQ(size, 1);
    EXPECT_EQ(M::vAVAILABLE_ITEMS, QVector<G::EItem>({G::eITEM_FX_SEPIA, G::eITEM_FX_AURA})); // insertion order
    EXPECT_TRUE(M::sIsItemActive(G::eITEM_FX_SEPIA));
    EXPECT_FALSE(M::sIsItemActive(G::eITEM_FX_AURA));
    EXPECT_TRUE(M::sIsValueActive(D::eFX_SEPIA));
    EXPECT_FALSE(M::sIsValueActive(D::eFX_GRAIN));
    EXPECT_TRUE(M::sIsValueActive(D::ePANORAMA_MODE));
    EXPECT_FALSE(M::sIsValueAvailable(D::eDISTORTION_AUTOFIT));
    EXPECT_TRUE(M::sIsGroupActive(8));
    EXPECT_FALSE(M::sIsGroupActive(7));

    // Only the active sets are emptied; what was made available must survive.
    M::sDeactivateContent();
    EXPECT_FALSE(M::sIsItemActive(G::eITEM_FX_SEPIA));
    EXPECT_FALSE(M::sIsValueActive(D::eFX_SEPIA));
    EXPECT_FALSE(M::sIsValueActive(D::ePANORAMA_MODE));
    EXPECT_FALSE(M::sIsGroupActive(8));
    EXPECT_TRUE(M::sIsItemAvailable(G::eITEM_FX_SEPIA));
    EXPECT_TRUE(M::sIsValueAvailable(D::eFX_SEPIA));
    EXPECT_TRUE(M::sIsValueAvailable(D::ePANORAMA_MODE));
    EXPECT_TRUE(M::sIsGroupAvailable(8));
}

TEST_F(RawModuleRegistry, StatusListsCountsAgainstTheirReferences)
{
    // Supplies the ten available groups that the last two status lines count.
    G groups(nullptr);
    M::sSetItemAvailable(G::eITEM_FX_SEPIA);
    M::sSetItemAvailable(G::eITEM_FX_AURA);
    M::sSetItemActive(G::eITEM_FX_AURA);
    M::sSetValueAvailable(D::eFX_AURA);
    M::sSetGroupActive(8);
    testing::internal::CaptureStdout();
    M::sDBG_ContentStatus();
    const std::string out = testing::internal::GetCapturedStdout();
    // Available entries are counted against all that exist, active ones against the available.
    // With two items available and one active that reads 2/83, then 1/2; with no bool value
    // available the active line reads 0/0.
    EXPECT_EQ(out, "CRawModuleContentManagement() -> Available items: 2/83\n"
                   "CRawModuleContentManagement() -> Active items: 1/2\n"
                   "CRawModuleContentManagement() -> Available float-values: 1/78\n"
                   "CRawModuleContentManagement() -> Active float-values: 0/1\n"
                   "CRawModuleContentManagement() -> Available bool-values: 0/2\n"
                   "CRawModuleContentManagement() -> Active bool-values: 0/0\n"
                   "CRawModuleContentManagement() -> Available groups: 10/10\n"
                   "CRawModuleContentManagement() -> Active groups: 1/10\n");
}
