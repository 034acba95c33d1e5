#include "document/cprintlayout.h"

#include <gtest/gtest.h>

TEST(CPrintLayout, PictureFillsNinetyPercentCentred)
{
    // 3000 x 2000 on a 1000 x 700 viewport: fitted 1000 x 666, drawn 900 x 599
    // at (50, 33 + 17).
    EXPECT_EQ(CPrintLayout::PictureViewport(QRect(0, 0, 1000, 700), QSize(3000, 2000)), QRect(50, 50, 900, 599));
    EXPECT_EQ(CPrintLayout::PictureViewport(QRect(10, 20, 1000, 700), QSize(3000, 2000)), QRect(60, 70, 900, 599));
    // Portrait picture on the same viewport: fitted 466 x 700.
    EXPECT_EQ(CPrintLayout::PictureViewport(QRect(0, 0, 1000, 700), QSize(2000, 3000)), QRect(23 + 267, 35, 419, 630));
    EXPECT_TRUE(CPrintLayout::IsLandscape(QSize(3000, 2000)));
    EXPECT_FALSE(CPrintLayout::IsLandscape(QSize(2000, 3000)));
    EXPECT_FALSE(CPrintLayout::IsLandscape(QSize(2000, 2000)));
    EXPECT_TRUE(CPrintLayout::PictureViewport(QRect(0, 0, 1000, 700), QSize()).isNull());
}
