/*
 * Checks that constructing the window with a null argument points g_pRAWDevelopment at it.
 */
#include "tavrawdevelopmentwindow.h"

#include <gtest/gtest.h>

TEST(TavRAWDevelopmentWindow, Builds)
{
    TavRAWDevelopmentWindow w(nullptr);
    EXPECT_EQ(g_pRAWDevelopment, &w);
}
