// The readers that look at an outside picture's bytes besides FreeImage's
// decode (Exiv2's EXIF read, LibRaw's preview probe, FreeImage's type
// detection) run in the picture's one decoding process: their values come
// back with the picture, a reader that crashes ends only that process, and
// the program's own look at the formats' marks names the format FreeImage's
// detection names.
#include "dng_fixture.h"
#include "loading_fixture.h"

#include "exposure/decodechild.h"
#include "exposure/exposure.h"
#include "exposure/picturefile.h"
#include "exposure/picturemagic.h"
#include "helper/helper_services.h"

#include <exiv2/exiv2.hpp>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

using namespace loadtest;

namespace {

class OutsideReaders : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLibrary(); }
    QTemporaryDir dir;
};

unsigned Ramp(unsigned x, unsigned y) { return (x * 4) << 16 | (y * 8) << 8 | 0x40u; }

// The decoder's stand-in for a reader that crashes on a file, armed for
// every decoder this program starts (before the first is started): only a
// file with the reader's mark after its last byte, where no reader of the
// picture looks, makes it crash.
[[maybe_unused]] const bool g_bCrashingReadersArmed =
    ::setenv("QUORVELS_TEST_CRASHING_READER", "metadata,preview", 1) == 0;

void Mark(const QString &path, const char *reader)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray("quorvels-test-crash:") + reader);
}

void WriteExif(const QString &path, const std::string &dateTimeOriginal)
{
    auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
    image->readMetadata();
    Exiv2::ExifData &exif = image->exifData();
    exif["Exif.Image.Orientation"] = uint16_t(6);
    exif["Exif.Photo.FNumber"] = Exiv2::Rational(28, 5);
    exif["Exif.Photo.ExposureTime"] = Exiv2::Rational(1, 250);
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(400);
    exif["Exif.Photo.FocalLength"] = Exiv2::Rational(50, 1);
    exif["Exif.Photo.DateTimeOriginal"] = dateTimeOriginal;
    exif["Exif.Image.DateTime"] = std::string("2023:04:05 06:07:08");
    image->writeMetadata();
}

} // namespace

// Exiv2's values come back from the decoding process that decoded the
// picture: its orientation is applied, the other values are kept for the
// metadata read, which starts no decoder of its own; a text longer than the
// record holds arrives cut to 63 bytes.
TEST_F(OutsideReaders, TheExifValuesComeWithThePictureFromItsOneDecoder)
{
    FIBITMAP *rgb = MakeRGB24(64, 32, Ramp);
    const QString tif = Save(rgb, FIF_TIFF, dir, "photo.tif");
    const QString png = Save(rgb, FIF_PNG, dir, "photo.png");
    FreeImage_Unload(rgb);
    const std::string longDate = "2021:02:03 04:05:06" + std::string(180, 'x');
    for (const QString &path : {tif, png}) {
        SCOPED_TRACE(path.toStdString());
        WriteExif(path, path == tif ? longDate : std::string("2021:02:03 04:05:06"));
        SSinkScope scope;
        const int starts = DecodeChild::DecoderStarts();
        const PictureFile::SLoadResult loaded = PictureFile::Load(path == tif ? FIF_TIFF : FIF_PNG, path, 0);
        FIBITMAP *b = loaded.bitmap;
        ASSERT_NE(b, nullptr);
        // The orientation Exiv2 read is the bitmap's: turned upright where
        // the development settings ask for it, else tagged.
        if (Helper::RawSettings().bAutoRotate) {
            EXPECT_EQ(FreeImage_GetWidth(b), 32u);
            EXPECT_EQ(FreeImage_GetHeight(b), 64u);
        } else {
            EXPECT_EQ(Helper::ExifOrientation(b), 6);
        }
        FreeImage_Unload(b);
        ASSERT_TRUE(loaded.exifRead);
        const ExifReader::SValues &v = loaded.exif;
        EXPECT_EQ(v.orientation, 6);
        EXPECT_DOUBLE_EQ(v.fNumber, 5.6);
        EXPECT_EQ(v.exposureNum, 1u);
        EXPECT_EQ(v.exposureDen, 250u);
        EXPECT_EQ(v.iso, 400);
        EXPECT_DOUBLE_EQ(v.focalLength, 50.0);
        EXPECT_EQ(v.dateTime, "2023:04:05 06:07:08");
        if (path == tif)
            EXPECT_EQ(v.dateTimeOriginal.toStdString(), longDate.substr(0, 63));
        else
            EXPECT_EQ(v.dateTimeOriginal, "2021:02:03 04:05:06");

        CExposure opened;
        opened.SetFilePath(path);
        opened.GetExif();
        EXPECT_EQ(DecodeChild::DecoderStarts(), starts + 1) << "one decoder for the picture and its metadata";
        EXPECT_EQ(opened.m_sFNumber, "F5.6");
        EXPECT_EQ(opened.m_iISOSpeedRatings, 400);
        for (const auto &m : scope.sink.OfType(2))
            ADD_FAILURE() << m.text.toStdString();
    }

    // Of a file no decode read: one decoder for the values alone.
    FIBITMAP *bmp = MakeRGB24(8, 8, Ramp);
    const QString plain = Save(bmp, FIF_BMP, dir, "plain.bmp");
    FreeImage_Unload(bmp);
    ExifReader::SValues none;
    const int starts = DecodeChild::DecoderStarts();
    PictureFile::ReadExif(plain, &none);
    EXPECT_EQ(none.orientation, 0) << "a BMP carries no EXIF";
    EXPECT_EQ(none.iso, -1);
    EXPECT_EQ(DecodeChild::DecoderStarts(), starts + 1);
    ExifReader::SValues some;
    ASSERT_TRUE(PictureFile::ReadExif(tif, &some));
    EXPECT_EQ(some.iso, 400);
}

// A file that passes every check and crashes its metadata reader: the
// picture was whole before the reader ran, so it loads (without Exiv2's
// values) from its one decoder, and this process lives on. Were the reader
// run here, the crash would end the test.
TEST_F(OutsideReaders, AMetadataReaderThatCrashesCostsThePictureNothing)
{
    FIBITMAP *rgb = MakeRGB24(48, 40, Ramp);
    const QString jpg = Save(rgb, FIF_JPEG, dir, "crash.jpg", JPEG_QUALITYGOOD);
    const QString png = Save(rgb, FIF_PNG, dir, "crash.png");
    FreeImage_Unload(rgb);
    const struct {
        QString path;
        int format, flags;
    } cases[] = {{jpg, FIF_JPEG, JPEG_ACCURATE | JPEG_EXIFROTATE}, {png, FIF_PNG, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Mark(c.path, "metadata");
        SSinkScope scope;
        const int starts = DecodeChild::DecoderStarts();
        const PictureFile::SLoadResult loaded = PictureFile::Load(c.format, c.path, c.flags);
        FIBITMAP *b = loaded.bitmap;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), 48u);
        EXPECT_EQ(FreeImage_GetHeight(b), 40u);
        FreeImage_Unload(b);
        EXPECT_FALSE(loaded.exifRead);
        CExposure opened;
        opened.SetFilePath(c.path);
        opened.GetExif();
        EXPECT_EQ(DecodeChild::DecoderStarts(), starts + 1);
        EXPECT_TRUE(scope.sink.OfType(2).empty()) << "the picture's load is no failure";
        EXPECT_TRUE(DecodeChild::RunningDecoders().empty());
    }
}

// The crashing reader is the tests' own: the decoder the tests run holds
// it, the program's decoder (the one installed beside the program) holds no
// trace of it, not even the name of its switch.
TEST_F(OutsideReaders, OnlyTheTestsDecoderHoldsTheCrashingReader)
{
    const auto holds = [](const QString &path, const char *text) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains(text);
    };
    const QString tests = DecodeChild::DecoderPath();
    const QString shipped = QStringLiteral(MP_SHIPPED_DECODER);
    ASSERT_TRUE(QFileInfo(tests).isFile());
    ASSERT_TRUE(QFileInfo(shipped).isFile());
    ASSERT_NE(QFileInfo(tests).canonicalFilePath(), QFileInfo(shipped).canonicalFilePath());
    EXPECT_TRUE(holds(tests, "QUORVELS_TEST_CRASHING_READER"));
    EXPECT_FALSE(holds(shipped, "QUORVELS_TEST_CRASHING_READER"));
}

// LibRaw's look for a RAW file's embedded preview runs in the decoder of
// the read, which then gives the preview or, where there is none, the
// development at once; a probe that crashes ends that decoder only, and the
// load says so.
TEST_F(OutsideReaders, TheRawPreviewProbeRunsInTheReadItChooses)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    using namespace dngtest;
    const int flags = RAW_PREVIEW | PictureFile::kRawPreviewElseDevelopment;
    for (const bool preview : {true, false}) {
        SCOPED_TRACE(preview ? "with a preview" : "without a preview");
        SDng dng;
        MakePicture(dng);
        if (preview)
            AddPreview(dng, 32, 24, 200);
        const QString path = dir.path() + (preview ? "/with.dng" : "/without.dng");
        ASSERT_TRUE(WriteDng(path, dng));
        const int starts = DecodeChild::DecoderStarts();
        const PictureFile::SLoadResult loaded = PictureFile::Load(FIF_RAW, path, flags);
        FIBITMAP *b = loaded.bitmap;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(loaded.developed, !preview);
        EXPECT_EQ(FreeImage_GetWidth(b), preview ? 32u : unsigned(kWidth));
        EXPECT_EQ(FreeImage_GetImageType(b), preview ? FIT_BITMAP : FIT_RGB16);
        FreeImage_Unload(b);
        EXPECT_EQ(DecodeChild::DecoderStarts(), starts + 1);
    }

    SDng dng;
    MakePicture(dng);
    AddPreview(dng, 32, 24, 200);
    const QString path = dir.path() + "/crash.dng";
    ASSERT_TRUE(WriteDng(path, dng));
    Mark(path, "preview");
    SSinkScope scope;
    const PictureFile::SLoadResult crashed = PictureFile::Load(FIF_RAW, path, flags);
    EXPECT_EQ(crashed.bitmap, nullptr);
    EXPECT_FALSE(crashed.developed);
    EXPECT_TRUE(crashed.reported) << "a crash is told, not taken for a missing preview";
    EXPECT_TRUE(crashed.failure.startsWith("Der Dekoder ist beim Lesen der Datei abgestürzt"))
        << crashed.failure.toStdString();
    EXPECT_TRUE(DecodeChild::RunningDecoders().empty());
}

// The program's own look at a file's first bytes names the format that
// FreeImage's type detection (run here, in the test) names, for a file of
// every format FreeImage writes and for the marks of the others; where
// FreeImage has no mark to go by, it names none and the name decides.
TEST_F(OutsideReaders, TheProgramsOwnLookAtTheMarksAgreesWithFreeImagesDetection)
{
    FIBITMAP *rgb = MakeRGB24(16, 8, Ramp);
    FIBITMAP *grey = FreeImage_ConvertToGreyscale(rgb);
    FIBITMAP *bits = FreeImage_Threshold(rgb, 128);
    FIBITMAP *floats = FreeImage_ConvertToRGBF(rgb);
    FIBITMAP *palette = FreeImage_ColorQuantize(rgb, FIQ_WUQUANT);
    const struct {
        FREE_IMAGE_FORMAT fif;
        FIBITMAP *bitmap;
        const char *name;
    } written[] = {
        {FIF_BMP, rgb, "a.bmp"},     {FIF_JPEG, rgb, "a.jpg"},    {FIF_JNG, rgb, "a.jng"},
        {FIF_PBM, bits, "a.pbm"},    {FIF_PBMRAW, bits, "b.pbm"}, {FIF_PGM, grey, "a.pgm"},
        {FIF_PGMRAW, grey, "b.pgm"}, {FIF_PPM, rgb, "a.ppm"},     {FIF_PPMRAW, rgb, "b.ppm"},
        {FIF_PNG, rgb, "a.png"},     {FIF_TIFF, rgb, "a.tif"},    {FIF_XPM, rgb, "a.xpm"},
        {FIF_GIF, palette, "a.gif"}, {FIF_HDR, floats, "a.hdr"},  {FIF_EXR, floats, "a.exr"},
        {FIF_PFM, floats, "a.pfm"},  {FIF_WEBP, rgb, "a.webp"},   {FIF_TARGA, rgb, "a.tga"},
        {FIF_TIFF, rgb, "tiff.dng"}, {FIF_JPEG, rgb, "jpeg.tif"},
    };
    std::vector<QString> paths;
    for (const auto &w : written) {
        if (FreeImage_FIFSupportsWriting(w.fif))
            paths.push_back(Save(w.bitmap, w.fif, dir, w.name));
    }
    for (FIBITMAP *b : {rgb, grey, bits, floats, palette})
        FreeImage_Unload(b);
    // Marks of formats FreeImage reads but does not write, in front of bytes
    // that say nothing more.
    const struct {
        const char *name;
        QByteArray head;
    } marks[] = {
        {"a.ico", QByteArray("\0\0\1\0\1\0", 6)},
        // FreeImage's PSD writer leaks a block of its own, so the header is
        // written here: version 1, three channels, 8 x 16, 8 bits, RGB.
        {"a.psd", QByteArray("8BPS\0\1\0\0\0\0\0\0\0\3\0\0\0\x08\0\0\0\x10\0\x08\0\3", 26)},
        {"a.koa", QByteArray("\x00\x60", 2)},
        {"a.lbm", QByteArray("FORM\0\0\0\x20ILBM", 12)},
        {"b.lbm", QByteArray("FORM\0\0\0\x20PBM ", 12)},
        {"a.mng", QByteArray("\x8AMNG\r\n\x1A\n", 8)},
        {"a.pcx", QByteArray("\x0A\x05\x01\x08", 4)},
        {"b.pcx", QByteArray("\x0A\x05\x01\x03", 4)}, // no such depth
        {"a.ras", QByteArray("\x59\xA6\x6A\x95", 4)},
        {"a.rgb", QByteArray("\x01\xDA\x00\x01", 4)},
        {"a.j2k", QByteArray("\xFF\x4F\xFF\x51", 4)},
        {"a.jp2", QByteArray("\0\0\0\x0CjP  \r\n\x87\n", 12)},
        {"a.jxr", QByteArray("II\xBC\x01", 4)},
        {"a.xbm", QByteArray("#define a_width 8\n")},
        {"a.gif", QByteArray("GIF87a")},
        {"a.bin", QByteArray("nothing at all")},
        {"z.bin", QByteArray(16, '\0')},
    };
    for (const auto &m : marks)
        paths.push_back(WriteFile(dir, m.name, m.head + QByteArray(200, '\0')));
    if (FreeImage_FIFSupportsReading(FIF_RAW)) {
        dngtest::SDng dng;
        dngtest::MakePicture(dng);
        const QString dng1 = dir.path() + "/camera.dng", dng2 = dir.path() + "/camera.tif";
        ASSERT_TRUE(dngtest::WriteDng(dng1, dng));
        ASSERT_TRUE(dngtest::WriteDng(dng2, dng));
        paths.push_back(dng1);
        paths.push_back(dng2);
    }
    int unmarked = 0;
    for (const QString &path : paths) {
        const int freeImage = FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
        const int own = PictureMagic::Detect(path);
        if (freeImage == FIF_TARGA) {
            // Told by FreeImage's guess at a header without a mark.
            EXPECT_EQ(own, FIF_UNKNOWN) << path.toStdString();
            EXPECT_EQ(FreeImage_GetFIFFromFilename(QFile::encodeName(path).constData()), FIF_TARGA);
            ++unmarked;
            continue;
        }
        EXPECT_EQ(own, freeImage) << path.toStdString();
    }
    EXPECT_EQ(unmarked, 1);
}
