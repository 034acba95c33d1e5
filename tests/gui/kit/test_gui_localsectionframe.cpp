/*
 * Checks the object names of both section frames, and that the shown local frame's style sheet
 * selects it by that name and keeps the colour placeholder unreplaced.
 */
#include "kit_test_util.h"

#include "gui_globalsectionframe.h"
#include "gui_localsectionframe.h"

using namespace kittest;

TEST(KitFrames, SectionFrames)
{
    GUI::CGlobalSectionFrame global(nullptr);
    EXPECT_EQ(global.objectName(), QString("GlobalFrame"));
    GUI::CLocalSectionFrame local(nullptr);
    EXPECT_EQ(local.objectName(), QString("LocalFrame"));
    EXPECT_EQ(local.frameStyle(), 54);
    ShowAndWait(&local);
    EXPECT_EQ(local.styleSheet(), QString("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
}
