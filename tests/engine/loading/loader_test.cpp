#include "loading_fixture.h"

#include "exposure/exposure.h"
#include "imageloader/imageloader.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace loadtest;

namespace {

class Loader : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitLibrary(); }
    QTemporaryDir dir;
};

// The (r, g, b) bytes of pixel (x, y) from the top of a converted bitmap.
unsigned PixelTopDown(FIBITMAP *b, unsigned x, unsigned y)
{
    if (b == nullptr)
        return 0;
    const std::vector<unsigned short> v = ToRGB48(b);
    const unsigned w = FreeImage_GetWidth(b);
    const unsigned short *p = &v[(size_t(y) * w + x) * 3];
    return (unsigned(p[0] >> 8) << 16) | (unsigned(p[1] >> 8) << 8) | unsigned(p[2] >> 8);
}

bool IsRed(unsigned c)
{
    return (c >> 16) > 200 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 80;
}

} // namespace

TEST_F(Loader, LoadsInQueueOrderAndReportsFilesThatAreNoPictures)
{
    FIBITMAP *rgb = MakeRGB24(8, 6, [](unsigned x, unsigned y) { return (x < 4 && y < 3) ? 0xFF0000u : 0x000040u; });
    const QString tif = Save(rgb, FIF_TIFF, dir, "a.tif");
    FIBITMAP *grey = FreeImage_ConvertToGreyscale(rgb);
    const QString png = Save(grey, FIF_PNG, dir, "b.png");
    FreeImage_Unload(grey);
    FIBITMAP *rgb16 = FreeImage_ConvertToRGB16(rgb);
    const QString tif16 = Save(rgb16, FIF_TIFF, dir, "c16.tif");
    FreeImage_Unload(rgb16);
    FreeImage_Unload(rgb);
    // A text file with a picture's extension reaches FreeImage, which fails
    // to read it (null, no message of the loader); one without such an
    // extension is not a picture at all (null and an error message).
    const QString text = dir.filePath("notes.jpg");
    const QString data = dir.filePath("notes.dat");
    for (const QString &p : {text, data}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture\n");
    }

    SSinkScope scope;
    CImageLoader loader;
    loader.SetLimit(2);
    for (const QString &p : {tif, text, png, tif16, data})
        loader.Enqueue(p, true);
    loader.Load();
    EXPECT_FALSE(loader.HasNext());
    ASSERT_EQ(loader.m_Bitmaps.size(), 5);
    ASSERT_EQ(loader.m_Values.size(), 5);
    EXPECT_EQ(loader.m_Bitmaps[4], nullptr);
    EXPECT_NE(loader.m_Bitmaps[0], nullptr);
    EXPECT_EQ(loader.m_Bitmaps[1], nullptr);
    EXPECT_NE(loader.m_Bitmaps[2], nullptr);
    ASSERT_NE(loader.m_Bitmaps[3], nullptr);
    EXPECT_EQ(FreeImage_GetImageType(loader.m_Bitmaps[3]), FIT_RGB16);
    for (float v : loader.m_Values)
        EXPECT_EQ(v, -1.0f);
    // Every picture keeps its orientation: red at the top left only (the
    // grey one is brighter there).
    for (int i : {0, 3}) {
        EXPECT_TRUE(IsRed(PixelTopDown(loader.m_Bitmaps[i], 0, 0))) << i;
        EXPECT_FALSE(IsRed(PixelTopDown(loader.m_Bitmaps[i], 7, 5))) << i;
        EXPECT_FALSE(IsRed(PixelTopDown(loader.m_Bitmaps[i], 0, 5))) << i;
    }
    EXPECT_GT(PixelTopDown(loader.m_Bitmaps[2], 0, 0) & 0xFF, PixelTopDown(loader.m_Bitmaps[2], 0, 5) & 0xFF);

    const auto errors = scope.sink.OfType(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], (SMessage{1, "notes.dat: Datei ist kein Bild", 2}));
    EXPECT_EQ(scope.sink.messages.front(), (SMessage{1, "Ladevorgang", 0}));
    EXPECT_EQ(scope.sink.titles.front(), "Bilder laden");
    ASSERT_FALSE(scope.sink.progress.empty());
    EXPECT_FLOAT_EQ(scope.sink.progress.back().second, 1.0f);

    // A second Load appends to the results.
    loader.Enqueue(tif, false);
    loader.Enqueue(data, false);
    loader.Load();
    ASSERT_EQ(loader.m_Bitmaps.size(), 7);
    EXPECT_EQ(loader.m_Bitmaps[5], CLoadThread::CheckedMarker());
    EXPECT_EQ(loader.m_Bitmaps[6], nullptr);
    EXPECT_EQ(loader.m_Values[5], -1.0f);
    for (int i : {0, 2, 3})
        FreeImage_Unload(loader.m_Bitmaps[i]);
}

TEST_F(Loader, EmptyQueuePostsOnlyTheOpening)
{
    SSinkScope scope;
    CImageLoader loader;
    loader.Load();
    EXPECT_TRUE(loader.m_Bitmaps.isEmpty());
    ASSERT_EQ(scope.sink.messages.size(), 1u);
    EXPECT_EQ(scope.sink.messages[0].text, "Ladevorgang");
}

TEST_F(Loader, ExifOrientationSixTurnsAJpegClockwiseExactlyOnce)
{
    // 60 x 40 stored picture, red in the stored top-left quadrant. Shown
    // upright (turned 90 degrees clockwise) it is 40 x 60 with the red
    // block at the top right.
    FIBITMAP *rgb = MakeRGB24(60, 40, RedTopLeft);
    SExifFields exif;
    exif.orientation = 6;
    const QString jpg = SaveJpegWithExif(rgb, exif, dir, "turned.jpg");
    FreeImage_Unload(rgb);

    CImageLoader loader;
    loader.Enqueue(jpg, true);
    loader.Load();
    FIBITMAP *b = loader.m_Bitmaps.value(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 40u);
    EXPECT_EQ(FreeImage_GetHeight(b), 60u);
    EXPECT_TRUE(IsRed(PixelTopDown(b, 35, 5))) << std::hex << PixelTopDown(b, 35, 5);
    EXPECT_FALSE(IsRed(PixelTopDown(b, 5, 5)));
    EXPECT_FALSE(IsRed(PixelTopDown(b, 35, 55)));
    EXPECT_EQ(Helper::ExifOrientation(b), 1) << "an upright picture never gets turned again";
    // The main window's rotation of the result leaves it alone.
    FIBITMAP *again = Helper::MainWindowOrDefault().RotateFreeImageByExifOrientation(b);
    EXPECT_EQ(again, b);
    FreeImage_Unload(again);
}

TEST_F(Loader, RotationFollowsTheExifStandardForEveryOrientation)
{
    // A 3 x 2 picture numbered 0..5 row by row (top first); for each EXIF
    // orientation the upright picture, row by row.
    struct Case
    {
        int orientation;
        unsigned w, h;
        std::vector<unsigned> upright;
    } cases[] = {
        {1, 3, 2, {0, 1, 2, 3, 4, 5}}, {2, 3, 2, {2, 1, 0, 5, 4, 3}}, {3, 3, 2, {5, 4, 3, 2, 1, 0}},
        {4, 3, 2, {3, 4, 5, 0, 1, 2}}, {5, 2, 3, {0, 3, 1, 4, 2, 5}}, {6, 2, 3, {3, 0, 4, 1, 5, 2}},
        {7, 2, 3, {5, 2, 4, 1, 3, 0}}, {8, 2, 3, {2, 5, 1, 4, 0, 3}},
    };
    for (const Case &c : cases) {
        FIBITMAP *b = MakeRGB24(3, 2, [](unsigned x, unsigned y) { return (3 * y + x) * 40u << 16; });
        Helper::SetExifOrientation(b, c.orientation);
        FIBITMAP *r = Helper::RotateByExifOrientation(b);
        ASSERT_EQ(FreeImage_GetWidth(r), c.w) << c.orientation;
        ASSERT_EQ(FreeImage_GetHeight(r), c.h);
        std::vector<unsigned> got;
        for (unsigned y = 0; y < c.h; ++y)
            for (unsigned x = 0; x < c.w; ++x)
                got.push_back((PixelTopDown(r, x, y) >> 16) / 40);
        EXPECT_EQ(got, c.upright) << "orientation " << c.orientation;
        EXPECT_EQ(Helper::ExifOrientation(r), 1);
        FreeImage_Unload(r);
    }
}
