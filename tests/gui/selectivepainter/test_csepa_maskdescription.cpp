// Mask identities: which sub-types exist, which are switched on, and the
// slot each one takes.
#include "selectivepainter/csepa_maskdescription.h"

#include <gtest/gtest.h>

using D = CSePa_MaskDescription;

// Each row builds a description from a type and an index, then checks validity, sub-type and slot.
// Composite numbering starts at 100, so composite index 2 gives sub-type 102 but slot 2. A refused
// pair reads -1 for both.
TEST(SePaMaskDescription, DescriptionsBySlot)
{
    struct SCase {
        D::EType type;
        unsigned index;
        bool valid;
        int subType;
        int slot;
    };
    const SCase cases[] = {
        {D::eTypeStandard, 0, true, 0, 0},     {D::eTypeStandard, 4, true, 4, 4},
        {D::eTypeStandard, 5, false, -1, -1},                                     // hue shift: not switched on
        {D::eTypeStandard, 7, false, -1, -1},  {D::eTypeStandard, 8, true, 8, 8}, // sixth of the list, slot 8
        {D::eTypeStandard, 13, true, 13, 13},  {D::eTypeStandard, 14, false, -1, -1},
        {D::eTypeComposite, 0, true, 100, 0},  {D::eTypeComposite, 2, true, 102, 2},
        {D::eTypeComposite, 4, false, -1, -1}, {D::eTypeTexture, 0, false, -1, -1},
        {D::eTypeTexture, 15, false, -1, -1},  {D::eType3D, 0, false, -1, -1},
        {D::eType3D, 1, false, -1, -1},        {static_cast<D::EType>(7), 0, false, -1, -1},
    };
    for (const SCase &c : cases) {
        // Capture has to start before the constructor, because that is where a refusal is printed,
        // and it ends before the checks so that their failure messages stay visible.
        testing::internal::CaptureStdout();
        const D d(c.type, c.index);
        const std::string log = testing::internal::GetCapturedStdout();
        SCOPED_TRACE(testing::Message() << "type " << c.type << " index " << c.index);
        EXPECT_EQ(d.IsValid(), c.valid);
        EXPECT_EQ(int(d.SubType()), c.subType);
        EXPECT_EQ(d.SubTypeIdx(), c.slot);
        // A refusal prints something and an accepted pair prints nothing.
        EXPECT_EQ(log.empty(), c.valid);
    }
}

TEST(SePaMaskDescription, DisabledSubTypeIsLogged)
{
    testing::internal::CaptureStdout();
    const D d(D::eTypeStandard, 5u);
    // Type and sub-type are printed as numbers.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: 0 / 5\n");
    EXPECT_FALSE(d.IsValid());
}

TEST(SePaMaskDescription, CountsPerType)
{
    const D::EType types[] = {D::eTypeStandard, D::eTypeComposite, D::eTypeTexture, D::eType3D};
    // Switched-on and existing sub-types are counted separately: 11 of 14 standard masks are
    // enabled, but none of the 16 textures.
    const int enabled[] = {11, 4, 0, 0};
    const int max[] = {14, 4, 16, 2};
    testing::internal::CaptureStdout();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(D::sNumEnabled(types[i]), enabled[i]);
        EXPECT_EQ(D::sMaxSubTypes(types[i]), max[i]);
        D d;
        // NumSubTypes of the type, read through a description of that type.
        d = D(types[i], D::sSubType(types[i], 0));
        // Texture and 3D have nothing enabled, so their description stays invalid and NumSubTypes
        // is not checked for them.
        if (d.IsValid()) {
            EXPECT_EQ(d.NumSubTypes(), enabled[i]);
        }
    }
    testing::internal::GetCapturedStdout();
    // A type value outside the four above has no sub-types.
    EXPECT_EQ(D::sMaxSubTypes(static_cast<D::EType>(4)), 0);
}

TEST(SePaMaskDescription, ResetAndComparison)
{
    const D a, b;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.IsValid());
    testing::internal::CaptureStdout();
    // Starting from a valid composite mask shows that the refused Set below clears the old values
    // too.
    D c(D::eTypeComposite, 1u);
    EXPECT_TRUE(c != a);
    // A refused Set leaves the description reset.
    EXPECT_FALSE(c.Set(D::eTypeStandard, D::eSubBlur));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(c == a);
}
