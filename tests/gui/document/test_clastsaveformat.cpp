#include "clastsaveformat.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CLastSaveFormat, CodesOfChosenPaths)
{
    QTemporaryDir dir;
    CLastSaveFormat s(dir.path());
    EXPECT_EQ(s.ReadCode(), 1u); // first use: JPEG 8-bit
    EXPECT_EQ(CLastSaveFormat::FilterForCode(1), QString("Jpeg 8-Bit (*.jpg)"));
    const struct
    {
        const char* path;
        unsigned code;
    } cases[] = {{"/x/a.TIFF", 2}, {"/x/a.tif", 0}, {"/x/a.tif32", 5}, {"/x/a.jpg", 1}, {"/x/a.png", 7},
                 {"/x/a.jp2", 8},  {"/x/a.ppm", 9}, {"/x/a.hdr", 3},   {"/x/a.exr", 4}, {"/x/a.pfm", 6}};
    for (const auto& c : cases) {
        ASSERT_TRUE(s.RememberPath(c.path)) << c.path;
        EXPECT_EQ(s.ReadCode(), c.code) << c.path;
    }
    // An ending outside the table keeps the previous code.
    EXPECT_FALSE(s.RememberPath("/x/a.bmp"));
    EXPECT_EQ(s.ReadCode(), 6u);
    EXPECT_TRUE(CLastSaveFormat::FilterForCode(10).isEmpty());
    s.WriteDialogPathOfFile("/home/u/pics/a.jpg");
    EXPECT_EQ(s.ReadDialogPath(), QString("/home/u/pics"));
}
