#include "document/cimagefileaccess.h"
#include "document/cimagewriter.h"
#include "dng_fixture.h"

#include "helper/helper_services.h"
#include "exposure/decodechild.h"
#include "exposure/exposure.h"
#include "exposure/picturefile.h"
#include "exposure/sharedpixels.h"
#include "MP_calc.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QColor>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

TEST(CImageFileAccess, BufferLoadersRefuseInOrder)
{
    unsigned short buffer[12] = {};
    const struct {
        const char *path;
        int w, h;
        bool buffer;
        int result;
    } cases[] = {
        {"", 2, 2, false, -2},  // no buffer wins over the empty path
        {"", 0, 100, true, -7}, // a bad size wins over the empty path
        {"", 2, 2, true, -8},
        {"/does/not/exist.jpg", 2, 2, true, -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CImageFileAccess::LoadImageToRGB48Buffer(c.path, c.w, c.h, c.buffer ? buffer : nullptr, nullptr,
                                                           nullptr, false),
                  c.result)
            << c.path << c.w;
        EXPECT_EQ(CImageFileAccess::LoadImageToGrey16Buffer(c.path, c.w, c.h, c.buffer ? buffer : nullptr), c.result);
    }
    for (unsigned short v : buffer)
        EXPECT_EQ(v, 0);
}

TEST(CImageFileAccess, LoadsRescaledAndGrey)
{
    QTemporaryDir dir;
    std::vector<unsigned short> pic(4 * 2 * 3);
    for (std::size_t i = 0; i < pic.size(); i += 3) {
        pic[i] = 65535;
        pic[i + 1] = 65535;
        pic[i + 2] = 65534;
    }
    const QString path = dir.path() + "/p.tiff";
    ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, 4, 2, QString(), nullptr, SSaveOptions(), 300));
    std::vector<unsigned short> rgb(4 * 2 * 3);
    int fw = 0, fh = 0;
    ASSERT_EQ(CImageFileAccess::LoadImageToRGB48Buffer(path, 4, 2, rgb.data(), &fw, &fh, false), 0);
    EXPECT_EQ(fw, 4);
    EXPECT_EQ(fh, 2);
    EXPECT_EQ(rgb, pic);
    std::vector<unsigned short> grey(4 * 2);
    ASSERT_EQ(CImageFileAccess::LoadImageToGrey16Buffer(path, 4, 2, grey.data()), 0);
    EXPECT_EQ(grey[0], 65534); // (65535 + 65535 + 65534) / 3
}

namespace {

// 4 x 2 blocks of 8 x 8 pixels, each block its own colour, so every turn and
// mirror of the picture is told apart (and survives JPEG compression).
const int kBlock = 8, kBlocksX = 4, kBlocksY = 2;

std::vector<unsigned short> BlockPicture()
{
    const int w = kBlock * kBlocksX, h = kBlock * kBlocksY;
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int b = (y / kBlock) * kBlocksX + x / kBlock;
            unsigned short *px = &p[(std::size_t(y) * w + x) * 3];
            px[0] = (unsigned short)(((b & 1) ? 220 : 30) << 8);
            px[1] = (unsigned short)(((b & 2) ? 220 : 30) << 8);
            px[2] = (unsigned short)(((b & 4) ? 220 : 30) << 8);
        }
    return p;
}

void SetOrientation(const QString &path, int value)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    image->exifData()["Exif.Image.Orientation"] = uint16_t(value);
    image->writeMetadata();
}

// The 8-bit RGB of the top-left-origin pixel (x, y) of any bitmap.
QRgb Pixel(FIBITMAP *b, int x, int y)
{
    FIBITMAP *rgb = FreeImage_ConvertTo24Bits(b);
    RGBQUAD q{};
    FreeImage_GetPixelColor(rgb, x, FreeImage_GetHeight(rgb) - 1 - y, &q);
    SharedPixels::Unload(rgb);
    return qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// Same size and the same colour in the middle of every block.
void ExpectSamePicture(FIBITMAP *oracle, FIBITMAP *tested, const char *what)
{
    ASSERT_NE(tested, nullptr) << what;
    ASSERT_EQ(FreeImage_GetWidth(tested), FreeImage_GetWidth(oracle)) << what;
    ASSERT_EQ(FreeImage_GetHeight(tested), FreeImage_GetHeight(oracle)) << what;
    const int w = int(FreeImage_GetWidth(oracle)), h = int(FreeImage_GetHeight(oracle));
    for (int y = kBlock / 2; y < h; y += kBlock)
        for (int x = kBlock / 2; x < w; x += kBlock) {
            const QRgb a = Pixel(oracle, x, y), b = Pixel(tested, x, y);
            EXPECT_NEAR(qRed(a), qRed(b), 40) << what << " at " << x << "," << y;
            EXPECT_NEAR(qGreen(a), qGreen(b), 40) << what << " at " << x << "," << y;
            EXPECT_NEAR(qBlue(a), qBlue(b), 40) << what << " at " << x << "," << y;
        }
}

} // namespace

// FreeImage's own EXIF rotation of JPEGs is the reference for every
// orientation; a TIFF carrying the same tag must come out the same way, and a
// JPEG must not be turned a second time.
TEST(CImageFileAccess, ExifOrientationMatchesFreeImage)
{
    QTemporaryDir dir;
    const auto pic = BlockPicture();
    const int w = kBlock * kBlocksX, h = kBlock * kBlocksY;
    for (int o = 1; o <= 8; ++o) {
        SCOPED_TRACE(o);
        const QString jpg = dir.path() + QString("/o%1.jpg").arg(o);
        const QString tif = dir.path() + QString("/o%1.tiff").arg(o);
        ASSERT_TRUE(CImageWriter::SaveJpgImageFileSimple(jpg, pic.data(), 100, w, h));
        ASSERT_TRUE(CImageWriter::SaveImageFile(tif, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
        SetOrientation(jpg, o);
        SetOrientation(tif, o);

        FIBITMAP *oracle = FreeImage_Load(FIF_JPEG, QFile::encodeName(jpg).constData(), JPEG_EXIFROTATE);
        ASSERT_NE(oracle, nullptr);
        const bool quarter = o >= 5;
        EXPECT_EQ(int(FreeImage_GetWidth(oracle)), quarter ? h : w);

        FIBITMAP *fromJpg = CImageFileAccess::LoadImageToFiBitmap(jpg, nullptr);
        ExpectSamePicture(oracle, fromJpg, "jpeg");
        FIBITMAP *fromTif = CImageFileAccess::LoadImageToFiBitmap(tif, nullptr);
        ExpectSamePicture(oracle, fromTif, "tiff");
        // Upright now: nothing downstream may turn them again.
        EXPECT_EQ(Helper::ExifOrientation(fromJpg), 1);
        EXPECT_EQ(Helper::ExifOrientation(fromTif), 1);
        SharedPixels::Unload(fromJpg);
        SharedPixels::Unload(fromTif);
        SharedPixels::Unload(oracle);
    }
}

// A RAW file loaded for stacking with its preview's brightness takes one
// decoding process, and the brightness is the one its 8-bit preview alone
// gives (read on its own as the reference): with an embedded preview and
// without one.
TEST(CImageFileAccess, ARawFileAndItsPreviewBrightnessComeFromOneDecoding)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    QTemporaryDir dir;
    const struct {
        const char *what;
        bool preview;
    } cases[] = {{"an embedded preview", true}, {"no embedded preview", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dngtest::SDng dng;
        dngtest::MakePicture(dng);
        if (c.preview)
            dngtest::AddPreview(dng, 32, 24, 90);
        const QString path = dir.path() + "/shot.dng";
        ASSERT_TRUE(dngtest::WriteDng(path, dng));

        // The reference: the preview as FreeImage's preview read gives it,
        // widened to 16 bits and averaged; -1 where it gives none.
        float expected = -1.0f;
        FIBITMAP *preview = PictureFile::Load(FIF_RAW, path, RAW_PREVIEW).bitmap;
        if (preview != nullptr) {
            const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
            std::vector<unsigned short> rgb(std::size_t(w) * h * 3);
            ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(preview, rgb.data(), false));
            expected = MP_UI_GetAverageLuminance(rgb.data(), float(w), float(h));
            SharedPixels::Unload(preview);
        }
        if (c.preview) {
            EXPECT_GT(expected, 0.0f);
        }

        const int starts = DecodeChild::DecoderStarts();
        float luminance = -2.0f;
        FIBITMAP *bitmap = CImageFileAccess::LoadImageToFiBitmap(path, &luminance);
        EXPECT_EQ(DecodeChild::DecoderStarts() - starts, 1);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), dng.width);
        EXPECT_EQ(int(FreeImage_GetHeight(bitmap)), dng.height);
        EXPECT_FLOAT_EQ(luminance, expected);
        SharedPixels::Unload(bitmap);
    }
}
