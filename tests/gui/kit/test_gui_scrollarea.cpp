/*
 * Checks that a scroll area gets a border style sheet only when its constructor flag asks for it.
 */
#include "kit_test_util.h"

#include "gui_scrollarea.h"

TEST(KitFrames, ScrollArea)
{
    GUI::CScrollArea bordered(nullptr, true), plain(nullptr, false);
    EXPECT_TRUE(bordered.styleSheet().startsWith("QScrollArea { border: 1px solid;"));
    EXPECT_EQ(plain.styleSheet(), QString());
}
