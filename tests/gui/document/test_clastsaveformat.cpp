#include "document/clastsaveformat.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

TEST(CLastSaveFormat, CodesOfChosenPaths)
{
    QTemporaryDir dir;
    CLastSaveFormat s(dir.path());
    EXPECT_EQ(s.ReadCode(), 1u); // first use: JPEG 8-bit
    EXPECT_EQ(CLastSaveFormat::FilterForCode(1), QString("Jpeg 8-Bit (*.jpg)"));
    const struct {
        const char *path;
        unsigned code;
    } cases[] = {{"/x/a.TIFF", 2}, {"/x/a.tif", 0}, {"/x/a.tif32", 5}, {"/x/a.jpg", 1}, {"/x/a.png", 7},
                 {"/x/a.jp2", 8},  {"/x/a.ppm", 9}, {"/x/a.hdr", 3},   {"/x/a.exr", 4}, {"/x/a.pfm", 6}};
    for (const auto &c : cases) {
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

// The save dialog's choice: a name without an ending takes the selected
// type's extension, for every type the dialog offers; a name whose type
// cannot be told is refused (empty).
TEST(CLastSaveFormat, ChosenNamesAreCompletedByTheSelectedType)
{
    const struct {
        const char *path;
        const char *filter;
        const char *result;
    } cases[] = {
        {"/p/rocket", "TIF 8-Bit (*.tif)", "/p/rocket.tif"},
        {"/p/rocket", "Jpeg 8-Bit (*.jpg)", "/p/rocket.jpg"},
        {"/p/rocket", "TIFF 16-Bit (*.tiff)", "/p/rocket.tiff"},
        {"/p/rocket", "PNG 16-Bit (*.png)", "/p/rocket.png"},
        {"/p/rocket", "PPM 16-Bit (*.ppm)", "/p/rocket.ppm"},
        {"/p/rocket", "Jpeg 16-Bit (*.jp2)", "/p/rocket.jp2"},
        {"/p/rocket", "TIFF 32-Bit (*.tif32 *.tif)", "/p/rocket.tif32"},
        {"/p/rocket.", "PNG 16-Bit (*.png)", "/p/rocket.png"},
        {"/p.d/rocket", "PNG 16-Bit (*.png)", "/p.d/rocket.png"}, // a dot in a folder is no ending
        {"/p/rocket.PNG", "Jpeg 8-Bit (*.jpg)", "/p/rocket.PNG"}, // the name's own ending decides
        {"/p/rocket.tiff", "", "/p/rocket.tiff"},
        {"/p/rocket", "", ""}, // no ending, no type
        {"/p/rocket", "Alle Dateien (*)", ""},
        {"/p/rocket", "Bitmap (*.bmp)", ""},
        {"/p/rocket.bmp", "Jpeg 8-Bit (*.jpg)", ""}, // an ending no writer knows
        {"/p/Urlaub 2.5", "Jpeg 8-Bit (*.jpg)", ""},
        {"", "Jpeg 8-Bit (*.jpg)", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CLastSaveFormat::CompletePath(c.path, c.filter), QString(c.result)) << c.path << " " << c.filter;
}

// Saving again in the remembered format leaves the file as it is (the same
// file, not a rewritten copy); another format, a missing key or a value that
// is no number writes the file anew.
TEST(CLastSaveFormat, TheSameFormatAgainLeavesTheFileAlone)
{
    QTemporaryDir dir;
    CLastSaveFormat s(dir.path());
    const auto inode = [&s] {
        struct stat st;
        return ::stat(QFile::encodeName(s.FilePath()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    ASSERT_TRUE(s.RememberPath("/x/a.png"));
    const ino_t first = inode();
    ASSERT_NE(first, ino_t(0));
    ASSERT_TRUE(s.RememberPath("/y/b.PNG"));
    EXPECT_EQ(inode(), first);
    EXPECT_EQ(s.ReadCode(), 7u);
    ASSERT_TRUE(s.RememberPath("/y/b.jpg"));
    EXPECT_NE(inode(), first);
    EXPECT_EQ(s.ReadCode(), 1u);

    // The folder key beside it does not count as the code.
    QFile::remove(s.FilePath());
    s.WriteDialogPathOfFile("/home/u/pics/a.jpg");
    ASSERT_TRUE(s.RememberPath("/x/a.jpg"));
    EXPECT_EQ(s.ReadCode(), 1u);
    EXPECT_TRUE(s.StoresCode(1));
    EXPECT_EQ(s.ReadDialogPath(), QString("/home/u/pics"));

    // A damaged value is replaced, not taken for the code.
    {
        QFile f(s.FilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[General]\nlastSavedFormat=seven\n");
    }
    EXPECT_FALSE(s.StoresCode(7));
    ASSERT_TRUE(s.RememberPath("/x/a.png"));
    EXPECT_TRUE(s.StoresCode(7));
    EXPECT_EQ(s.ReadCode(), 7u);
}
