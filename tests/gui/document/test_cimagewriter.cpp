#include "cimagewriter.h"
#include "scropdata.h"

#include "MP_calc.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 5 x 4 picture whose every channel value is distinct and uses both bytes.
std::vector<unsigned short> Picture(int w, int h)
{
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(1000 + y * 15000 + x * 2500 + c * 301);
    return p;
}

// The picture row that FreeImage's top row y holds.
BYTE* TopRow(FIBITMAP* b, int y) { return FreeImage_GetScanLine(b, FreeImage_GetHeight(b) - 1 - y); }

int FileOrientation(const QString& path)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    auto it = image->exifData().findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    return it == image->exifData().end() ? 0 : int(it->toFloat(0));
}

std::string FileExif(const QString& path, const char* key)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    auto it = image->exifData().findKey(Exiv2::ExifKey(key));
    return it == image->exifData().end() ? std::string() : it->toString();
}

void SetFileOrientation(const QString& path, int value)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    image->exifData()["Exif.Image.Orientation"] = uint16_t(value);
    image->exifData()["Exif.Image.Make"] = "Testkamera";
    image->exifData()["Exif.Photo.DateTimeOriginal"] = "2026:12:18 01:00:00";
    image->writeMetadata();
}

} // namespace

TEST(CImageWriter, ExtensionTableRoundTrip)
{
    const struct
    {
        const char* ext;
        const char* written;
        FREE_IMAGE_FORMAT fif;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
    } cases[] = {
        {".tif", ".tif", FIF_TIFF, FIT_BITMAP, 24},   {".pn8", ".png", FIF_PNG, FIT_BITMAP, 24},
        {".jpg", ".jpg", FIF_JPEG, FIT_BITMAP, 24},   {".JPG", ".JPG", FIF_JPEG, FIT_BITMAP, 24},
        {".tiff", ".tiff", FIF_TIFF, FIT_RGB16, 48},  {".png", ".png", FIF_PNG, FIT_RGB16, 48},
        {".ppm", ".ppm", FIF_PPMRAW, FIT_RGB16, 48},  {".tif32", ".tif", FIF_TIFF, FIT_RGBF, 96},
        {".pfm", ".pfm", FIF_PFM, FIT_RGBF, 96},
    };
    QTemporaryDir dir;
    const int w = 5, h = 4;
    const auto pic = Picture(w, h);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ext);
        const QString path = dir.path() + "/out" + c.ext;
        const QString written = dir.path() + "/out" + c.written;
        ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 90, w, h, QString(), nullptr, SSaveOptions(), 300));
        ASSERT_TRUE(QFile::exists(written));
        if (QString(c.ext) != QString(c.written))
            EXPECT_FALSE(QFile::exists(path));
        FIBITMAP* b = FreeImage_Load(c.fif, QFile::encodeName(written).constData(), 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(b), c.type);
        EXPECT_EQ(FreeImage_GetBPP(b), c.bpp);
        EXPECT_EQ(int(FreeImage_GetWidth(b)), w);
        EXPECT_EQ(int(FreeImage_GetHeight(b)), h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const unsigned short* s = &pic[(std::size_t(y) * w + x) * 3];
                if (c.type == FIT_RGB16) {
                    const FIRGB16* px = reinterpret_cast<FIRGB16*>(TopRow(b, y)) + x;
                    EXPECT_EQ(px->red, s[0]);
                    EXPECT_EQ(px->green, s[1]);
                    EXPECT_EQ(px->blue, s[2]);
                } else if (c.type == FIT_BITMAP && c.fif != FIF_JPEG) {
                    const BYTE* px = TopRow(b, y) + x * 3;
                    EXPECT_EQ(px[FI_RGBA_RED], s[0] >> 8);
                    EXPECT_EQ(px[FI_RGBA_GREEN], s[1] >> 8);
                    EXPECT_EQ(px[FI_RGBA_BLUE], s[2] >> 8);
                } else if (c.type == FIT_RGBF && c.fif == FIF_TIFF) {
                    // Brighter pictures rows lie lower: rows come out upright.
                    const FIRGBF* top = reinterpret_cast<FIRGBF*>(TopRow(b, 0)) + x;
                    const FIRGBF* bottom = reinterpret_cast<FIRGBF*>(TopRow(b, h - 1)) + x;
                    EXPECT_LT(top->red, bottom->red);
                }
            }
        }
        FreeImage_Unload(b);
    }
    // An ending the table does not know writes nothing.
    EXPECT_FALSE(CImageWriter::SaveImageFile(dir.path() + "/out.bmp", pic.data(), 90, w, h, QString(), nullptr,
                                             SSaveOptions(), 300));
    EXPECT_FALSE(QFile::exists(dir.path() + "/out.bmp"));
}

TEST(CImageWriter, InternalExtensionsAreReplacedInTheExtensionOnly)
{
    EXPECT_EQ(CImageWriter::FilePathForWriting("/a/b.pn8/undo.pn8"), QString("/a/b.pn8/undo.png"));
    EXPECT_EQ(CImageWriter::FilePathForWriting("/a/x.tif32/r.tif32"), QString("/a/x.tif32/r.tif"));
    EXPECT_EQ(CImageWriter::FilePathForWriting("/a/x.tif32/r.jpg"), QString("/a/x.tif32/r.jpg"));
}

TEST(CImageWriter, JpegQuality)
{
    SSaveOptions options; // slider at 0.9: trunc(0.9 * 90 + 10) = 91
    const struct
    {
        int given, used;
    } cases[] = {{100, 100}, {85, 85}, {1, 1}, {0, 91}, {-3, 91}, {101, 91}};
    for (const auto& c : cases)
        EXPECT_EQ(CImageWriter::JpegQuality(c.given, options), c.used) << c.given;
    options.fJpgQuality = 0.0f;
    EXPECT_EQ(CImageWriter::JpegQuality(0, options), 10);
}

TEST(CImageWriter, MetadataOfTheMasterWithUprightOrientationAndDpi)
{
    QTemporaryDir dir;
    const int w = 8, h = 6;
    const auto pic = Picture(w, h);
    // Masters written by "another program": a JPEG and a TIFF turned by
    // their EXIF tag, with a camera name and a capture time.
    for (const char* masterExt : {".jpg", ".tiff"})
    for (const char* ext : {".jpg", ".tiff", ".png"}) {
        SCOPED_TRACE(std::string(masterExt) + " -> " + ext);
        const QString master = dir.path() + "/master" + masterExt;
        if (QString(masterExt) == ".jpg")
            ASSERT_TRUE(CImageWriter::SaveJpgImageFileSimple(master, pic.data(), 90, w, h));
        else
            ASSERT_TRUE(CImageWriter::SaveImageFile(master, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
        SetFileOrientation(master, 6);
        ASSERT_EQ(FileOrientation(master), 6);

        const QString out = dir.path() + "/result" + ext;
        ASSERT_TRUE(CImageWriter::SaveImageFile(out, pic.data(), 0, w, h, master, nullptr, SSaveOptions(), 96));
        EXPECT_EQ(FileOrientation(out), 1);
        EXPECT_EQ(FileExif(out, "Exif.Image.Make"), "Testkamera");
        EXPECT_EQ(FileExif(out, "Exif.Photo.DateTimeOriginal"), "2026:12:18 01:00:00");
        if (QString(ext) == ".png")
            continue;
        FIBITMAP* b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(out).constData(), 0),
                                     QFile::encodeName(out).constData(), 0);
        ASSERT_NE(b, nullptr);
        // The file stores the resolution in its own unit: 96 dpi comes back.
        EXPECT_EQ(int(FreeImage_GetDotsPerMeterX(b) * 0.0254 + 0.5), 96);
        EXPECT_EQ(int(FreeImage_GetDotsPerMeterY(b) * 0.0254 + 0.5), 96);
        // The program's IPTC tags (the terminating zero is part of each value).
        for (auto [key, value] : {std::pair{"OriginatingProgram", "VERSION_NAME TORVALE"},
                                  {"ProgramVersion", "TORVALE VERSION_PRAVISEL V2.23.02756"}}) {
            FITAG* tag = nullptr;
            ASSERT_TRUE(FreeImage_GetMetadata(FIMD_IPTC, b, key, &tag)) << key;
            EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), value);
        }
        FreeImage_Unload(b);
        if (QString(ext) == ".jpg") {
            // Another library reads them from the JPEG as well.
            auto image = Exiv2::ImageFactory::open(QFile::encodeName(out).toStdString());
            image->readMetadata();
            const Exiv2::IptcData& iptc = image->iptcData();
            auto program = iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Program"));
            ASSERT_NE(program, iptc.end());
            EXPECT_STREQ(program->toString().c_str(), "VERSION_NAME TORVALE");
        }
    }
}

TEST(CImageWriter, DpiIsStoredAsDotsPerMetre)
{
    FIBITMAP* b = FreeImage_Allocate(2, 2, 24);
    for (auto [dpi, dpm] : {std::pair{300, 11811u}, {96, 3779u}, {72, 2834u}, {0, 0u}}) {
        CImageWriter::SetDpi(b, dpi);
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(b), dpm);
        EXPECT_EQ(FreeImage_GetDotsPerMeterY(b), dpm);
    }
    FreeImage_Unload(b);
}

TEST(CImageWriter, ReplacingAFileGoesThroughATemporaryName)
{
    QTemporaryDir dir;
    const auto pic = Picture(5, 4);
    const QString path = dir.path() + "/keep.tiff";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, 5, 4, QString(), nullptr, SSaveOptions(), 300));
    EXPECT_GT(QFileInfo(path).size(), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A target that cannot be written leaves what is there.
    QDir(dir.path()).mkdir("taken.tiff");
    EXPECT_FALSE(CImageWriter::SaveImageFile(dir.path() + "/taken.tiff", pic.data(), 0, 5, 4, QString(), nullptr,
                                             SSaveOptions(), 300));
    EXPECT_TRUE(QFileInfo(dir.path() + "/taken.tiff").isDir());
    EXPECT_FALSE(CImageWriter::SaveImageFile(dir.path() + "/nofolder/x.tiff", pic.data(), 0, 5, 4, QString(),
                                             nullptr, SSaveOptions(), 300));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(CImageWriter, AspectCrop)
{
    SCropData crop;
    crop.fAspectRatio = 1.0f;
    int x1, y1, x2, y2;
    ASSERT_TRUE(CImageWriter::CropRectangle(crop, 3000, 2000, &x1, &y1, &x2, &y2));
    EXPECT_EQ(x1, 500);
    EXPECT_EQ(x2, 2500);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 2000);
    // An empty rectangle is no crop.
    crop = SCropData();
    crop.RRectCropRel.SetLeft(0.5f);
    crop.RRectCropRel.SetRight(0.5f);
    EXPECT_FALSE(CImageWriter::CropRectangle(crop, 3000, 2000, &x1, &y1, &x2, &y2));
    // Values from outside are clamped, not trusted.
    crop = SCropData();
    crop.RRectCropRel.SetLeft(-std::numeric_limits<float>::infinity());
    crop.RRectCropRel.SetRight(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(CImageWriter::CropRectangle(crop, 30, 20, &x1, &y1, &x2, &y2) && (x1 < 0 || x2 > 30));

    // The written picture is the cropped one.
    QTemporaryDir dir;
    const auto pic = Picture(6, 4);
    SCropData half;
    half.RRectCropRel.SetLeft(0.5f);
    ASSERT_TRUE(CImageWriter::SaveImageFile(dir.path() + "/c.tiff", pic.data(), 0, 6, 4, QString(), &half,
                                            SSaveOptions(), 300));
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(dir.path() + "/c.tiff").constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 3u);
    EXPECT_EQ(reinterpret_cast<FIRGB16*>(TopRow(b, 0))->red, pic[3 * 3]);
    FreeImage_Unload(b);
}

TEST(CImageWriter, SimpleJpegWriterTakesOnlyJpg)
{
    QTemporaryDir dir;
    const auto pic = Picture(5, 4);
    EXPECT_FALSE(CImageWriter::SaveJpgImageFileSimple(dir.path() + "/a.png", pic.data(), 90, 5, 4));
    EXPECT_FALSE(QFile::exists(dir.path() + "/a.png"));
    EXPECT_TRUE(CImageWriter::SaveJpgImageFileSimple(dir.path() + "/a.jpg", pic.data(), 90, 5, 4));
    // A 32-bit writer refuses other endings and reports a missing bitmap.
    EXPECT_FALSE(CImageWriter::SaveImageFileFromFiBitmap(dir.path() + "/a.tiff", nullptr));
    EXPECT_FALSE(CImageWriter::SaveImageFileFromFiBitmap(dir.path() + "/a.hdr", nullptr));
}
