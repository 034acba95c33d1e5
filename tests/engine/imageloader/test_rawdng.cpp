// A camera DNG through the loader's RAW road: the loader reads a RAW file
// with FreeImage's RAW reader (LibRaw) with RAW_DEFAULT for the picture and
// hands on the brightness of its 8-bit preview (RAW_PREVIEW), which for a
// file without embedded preview it makes from that one development. With
// RAW_DEFAULT the reader develops the Bayer plane itself: camera white
// balance (AsShotNeutral), the DNG colour matrix to sRGB primaries, AHD
// demosaicing, no automatic brightening, a linear 16-bit curve. The result is
// a 48-bit bitmap, turned upright by the reader when the file says so.
// A DNG without an embedded preview gives as "preview" the same development
// in 8 bits with the BT.709 curve.
#include "dng_fixture.h"
#include "raw_preview_road.h"
#include "loading_fixture.h"

#include "imageloader/imageloader.h"
#include "exposure/decodechild.h"
#include "exposure/sharedpixels.h"

#include "MP_calc.h"
#include "exposure/exposure.h"
#include "exposure/picturefile.h"
#include "helper/helper_services.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

using namespace loadtest;

namespace {

// The stored position of the displayed pixel (x, y) of a picture turned
// upright by its orientation tag.
void StoredPosition(int orientation, int x, int y, int &sx, int &sy)
{
    using namespace dngtest;
    switch (orientation) {
    case 3:
        sx = kWidth - 1 - x;
        sy = kHeight - 1 - y;
        break;
    case 6: // turned a quarter clockwise for display
        sx = y;
        sy = kHeight - 1 - x;
        break;
    case 8:
        sx = kWidth - 1 - y;
        sy = x;
        break;
    default: sx = x; sy = y;
    }
}

struct SLoaded {
    FIBITMAP *bitmap = nullptr;
    float value = -1.0f;
};

SLoaded LoadThroughLoader(const QString &path)
{
    CImageLoader loader;
    loader.Enqueue(path, true);
    loader.Load();
    SLoaded r;
    if (loader.m_Bitmaps.size() == 1) {
        r.bitmap = loader.m_Bitmaps[0];
        r.value = loader.m_Values[0];
    }
    return r;
}

class RawDng : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLibrary(); }

    // The test picture as a DNG in the test's folder, with a small embedded
    // preview carrying a comment where asked.
    QString WriteShot(const char *name, bool preview)
    {
        dngtest::SDng dng;
        dngtest::MakePicture(dng);
        if (preview)
            dngtest::AddPreview(dng, 32, 24, 200, "embedded preview comment");
        const QString path = dir.path() + "/" + QLatin1String(name);
        return dngtest::WriteDng(path, dng) ? path : QString();
    }

    QTemporaryDir dir;
};

} // namespace

// Size, orientation, the colour of every patch and the preview brightness
// handed on, against the plain development of the same data, for two white
// balances stored in the file and the orientations a camera writes.
//
// Tolerance: 24 of 65535 per channel. The reader scales in integers, rounds
// its matrix product once and looks the result up in its linear 16-bit
// curve; together that stays within a few units (3 at most here). The
// patches differ from each other by more than 18000 in some channel, and the
// second white balance moves every patch by more than 5000: a picture of one
// grey, the plain samples, a missing white balance or matrix, or a picture
// turned the wrong way all miss by far more.
TEST_F(RawDng, TheLoaderDevelopsTheBayerPlaneLikeAPlainDemosaicAndMatrix)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    using namespace dngtest;
    const struct {
        const char *what;
        int orientation;
        Vec3 neutral;
    } cases[] = {
        {"as stored", 1, {0.5, 1.0, 0.7}},
        {"another white balance", 1, {0.8, 1.0, 0.4}},
        {"turned a quarter clockwise", 6, {0.5, 1.0, 0.7}},
        {"upside down", 3, {0.5, 1.0, 0.7}},
        {"turned a quarter anticlockwise", 8, {0.5, 1.0, 0.7}},
    };
    constexpr double kTolerance = 24.0;
    constexpr int kMargin = 6; // off the patch edges, where the demosaicing mixes neighbours

    // The data of the first white balance, developed with the second one's.
    SDng first;
    MakePicture(first);

    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SDng dng;
        dng.orientation = c.orientation;
        dng.neutral = c.neutral;
        MakePicture(dng);
        if (c.orientation == 1 && c.neutral[0] != first.neutral[0])
            dng.plane = first.plane; // the same light, another white balance
        const QString path = dir.path() + "/shot.dng";
        ASSERT_TRUE(WriteDng(path, dng));
        ASSERT_EQ(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0), FIF_RAW);

        const SLoaded loaded = LoadThroughLoader(path);
        ASSERT_NE(loaded.bitmap, nullptr);
        const bool turned = c.orientation == 6 || c.orientation == 8;
        const int w = turned ? kHeight : kWidth, h = turned ? kWidth : kHeight;
        EXPECT_EQ(FreeImage_GetImageType(loaded.bitmap), FIT_RGB16);
        ASSERT_EQ(int(FreeImage_GetWidth(loaded.bitmap)), w);
        ASSERT_EQ(int(FreeImage_GetHeight(loaded.bitmap)), h);
        const std::vector<unsigned short> rgb = ToRGB48(loaded.bitmap);
        SharedPixels::Unload(loaded.bitmap);

        int checked = 0, wrong = 0;
        double worst = 0.0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sx = 0, sy = 0;
                StoredPosition(c.orientation, x, y, sx, sy);
                const int px = sx % kPatch, py = sy % kPatch;
                if (px < kMargin || py < kMargin || px >= kPatch - kMargin || py >= kPatch - kMargin)
                    continue;
                const Vec3 want = Develop(dng, sx, sy);
                const unsigned short *got = &rgb[(std::size_t(y) * w + x) * 3];
                ++checked;
                double d = 0.0;
                for (int k = 0; k < 3; ++k)
                    d = std::max(d, std::fabs(got[k] - want[k]));
                worst = std::max(worst, d);
                if (d > kTolerance && ++wrong <= 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << got[0] << " " << got[1] << " " << got[2]
                                  << ", expected " << want[0] << " " << want[1] << " " << want[2];
            }
        EXPECT_EQ(wrong, 0) << "of " << checked << " pixels; worst difference " << worst;

        // The brightness the loader hands on is that of the 8-bit preview:
        // the same development through the BT.709 curve. Within 0.01: the
        // patch edges, which the reference leaves sharp, are in the sample
        // grid (0.003 at most here); the linear picture instead of the
        // preview would give about half the value.
        std::vector<unsigned short> preview(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sx = 0, sy = 0;
                StoredPosition(c.orientation, x, y, sx, sy);
                const Vec3 v = Develop(dng, sx, sy);
                for (int k = 0; k < 3; ++k) {
                    const double l = v[k] / 65535.0;
                    const double e = l < 0.018 ? 4.5 * l : 1.099 * std::pow(l, 0.45) - 0.099;
                    preview[(std::size_t(y) * w + x) * 3 + k] = (unsigned short)(std::lround(e * 255.0) * 257);
                }
            }
        EXPECT_NEAR(loaded.value, MP_UI_GetAverageLuminance(preview.data(), float(w), float(h)), 0.01);
        EXPECT_EQ(checked, kCols * kRows * (kPatch - 2 * kMargin) * (kPatch - 2 * kMargin));
    }
}

namespace {

// The real FreeImage wrappers, with a record of every load's flags.
struct SRecordingServices : Helper::IMainWindowServices {
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    PictureFile::SLoadResult MP_FreeImage_Load(int format, const QString &path, int flags) override
    {
        {
            std::lock_guard<std::mutex> l(m);
            loads.push_back(flags);
        }
        return Helper::IMainWindowServices::MP_FreeImage_Load(format, path, flags);
    }
    std::mutex m;
    std::vector<int> loads;
};

// The brightness of FreeImage's own RAW preview of the file, the way the
// loader has always taken it: 8-bit preview, widened to 16 bits, averaged.
float PreviewLuminanceOf(const QString &path)
{
    FIBITMAP *preview = FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), RAW_PREVIEW);
    if (preview == nullptr)
        return -2.0f;
    const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
    std::vector<unsigned short> buffer(std::size_t(w) * h * 3);
    const bool ok = CExposure::own_FreeImage_ConvertToRGB16(preview, buffer.data(), false);
    SharedPixels::Unload(preview);
    return ok ? MP_UI_GetAverageLuminance(buffer.data(), float(w), float(h)) : -3.0f;
}

} // namespace

// A DNG without an embedded preview is developed once: the loader makes the
// 8-bit preview's brightness from its one 16-bit development, and the value
// is exactly the one FreeImage's separate preview load gives. Cases: the
// patch picture in two orientations and white balances, and a plane of
// ramps that runs every stored value from black to white through the curve
// (dark toe, the power part and clipped highlights).
TEST_F(RawDng, AFileWithoutEmbeddedPreviewIsDevelopedOnceAndKeepsItsPreviewBrightness)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    using namespace dngtest;
    const struct {
        const char *what;
        int orientation;
        Vec3 neutral;
        bool ramps;
        int width, height;
    } cases[] = {
        {"patches", 1, {0.5, 1.0, 0.7}, false, kWidth, kHeight},
        {"patches, turned, another white balance", 6, {0.8, 1.0, 0.4}, false, kWidth, kHeight},
        {"ramps over the whole range", 1, {0.5, 1.0, 0.7}, true, kWidth, kHeight},
        {"ramps upside down", 3, {0.6, 1.0, 0.9}, true, kWidth, kHeight},
        {"ramps, sides no multiple of four", 1, {0.5, 1.0, 0.7}, true, 102, 70},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SDng dng;
        dng.orientation = c.orientation;
        dng.neutral = c.neutral;
        MakePicture(dng);
        if (c.ramps) {
            dng.width = c.width;
            dng.height = c.height;
            dng.plane.assign(std::size_t(c.width) * c.height, 0);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) {
                    const double t = double((x * 7 + y * 131) % 4096) / 4095.0;
                    dng.plane[std::size_t(y) * c.width + x] =
                        uint16_t(std::lround(dng.black + t * t * (dng.white - dng.black)));
                }
        }
        const QString path = dir.path() + "/shot.dng";
        ASSERT_TRUE(WriteDng(path, dng));
        const float want = PreviewLuminanceOf(path);
        ASSERT_GT(want, 0.0f);

        SRecordingServices services;
        Helper::SetMainWindowServices(&services);
        const SLoaded loaded = LoadThroughLoader(path);
        Helper::SetMainWindowServices(nullptr);
        ASSERT_NE(loaded.bitmap, nullptr);
        SharedPixels::Unload(loaded.bitmap);

        EXPECT_EQ(loaded.value, want);
        // The decoder found no preview and developed the file in the same read.
        EXPECT_EQ(services.loads, std::vector<int>{RAW_DEFAULT | PictureFile::kRawPreviewAndDevelopment})
            << "one development, no preview load";
    }
}

// The development the loader gets from the decoding process is FreeImage's
// own development of the file in this process, byte for byte (the padding
// at the end of each row included): upright, turned (the bitmap's sides
// swapped against the stated ones), with sides whose rows need padding, and
// with an embedded preview read in the same request.
TEST_F(RawDng, TheLoadersDevelopmentIsFreeImagesOwnByteForByte)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    using namespace dngtest;
    const struct {
        const char *what;
        int orientation;
        int width, height;
        bool preview;
    } cases[] = {
        {"as stored", 1, kWidth, kHeight, false},
        {"turned a quarter clockwise", 6, kWidth, kHeight, false},
        {"turned, sides that leave two bytes of padding a row", 8, 98, 67, false},
        {"upright, sides that leave two bytes of padding a row", 1, 67, 98, false},
        {"tall enough to be turned upright in bands, an odd number of rows", 1, 202, 1001, false},
        {"turned, rows in bands, two bytes of padding a row", 6, 1001, 203, false},
        {"with an embedded preview", 1, kWidth, kHeight, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SDng dng;
        dng.orientation = c.orientation;
        MakePicture(dng);
        if (c.width != kWidth || c.height != kHeight) {
            dng.width = c.width;
            dng.height = c.height;
            dng.plane.assign(std::size_t(c.width) * c.height, 0);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) {
                    const double t = double((x * 7 + y * 131) % 4096) / 4095.0;
                    dng.plane[std::size_t(y) * c.width + x] =
                        uint16_t(std::lround(dng.black + t * t * (dng.white - dng.black)));
                }
        }
        if (c.preview)
            AddPreview(dng, 48, 32, 180);
        const QString path = dir.path() + "/shot.dng";
        ASSERT_TRUE(WriteDng(path, dng));

        FIBITMAP *own = FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), RAW_DEFAULT);
        ASSERT_NE(own, nullptr);
        const SLoaded loaded = LoadThroughLoader(path);
        ASSERT_NE(loaded.bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(loaded.bitmap), FIT_RGB16);
        const bool sameLayout = FreeImage_GetImageType(loaded.bitmap) == FreeImage_GetImageType(own) &&
                                FreeImage_GetWidth(loaded.bitmap) == FreeImage_GetWidth(own) &&
                                FreeImage_GetHeight(loaded.bitmap) == FreeImage_GetHeight(own) &&
                                FreeImage_GetPitch(loaded.bitmap) == FreeImage_GetPitch(own);
        EXPECT_TRUE(sameLayout) << FreeImage_GetWidth(loaded.bitmap) << " x " << FreeImage_GetHeight(loaded.bitmap)
                                << " against " << FreeImage_GetWidth(own) << " x " << FreeImage_GetHeight(own);
        const bool turned = c.orientation == 6 || c.orientation == 8;
        EXPECT_EQ(FreeImage_GetWidth(own), unsigned(turned ? c.height : c.width));
        if (sameLayout) {
            const unsigned pitch = FreeImage_GetPitch(own);
            int rowsDiffering = 0;
            for (unsigned y = 0; y < FreeImage_GetHeight(own); ++y)
                rowsDiffering += std::memcmp(FreeImage_GetScanLine(loaded.bitmap, int(y)),
                                             FreeImage_GetScanLine(own, int(y)), pitch) != 0;
            EXPECT_EQ(rowsDiffering, 0) << "of " << FreeImage_GetHeight(own) << " rows";
        }
        FreeImage_Unload(own);
        SharedPixels::Unload(loaded.bitmap);
    }
}

// A DNG with an embedded JPEG preview: the brightness is that of the
// embedded preview (a flat light grey of its own, unlike the development),
// which comes back beside the development from the same load.
TEST_F(RawDng, AFileWithEmbeddedPreviewTakesTheBrightnessFromThatPreview)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    using namespace dngtest;
    SDng dng;
    MakePicture(dng);
    AddPreview(dng, 32, 24, 230);
    const QString path = dir.path() + "/shot.dng";
    ASSERT_TRUE(WriteDng(path, dng));

    FIBITMAP *preview = FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), RAW_PREVIEW);
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(FreeImage_GetWidth(preview), 32u) << "the reader takes the embedded preview";
    SharedPixels::Unload(preview);
    const float want = PreviewLuminanceOf(path);
    EXPECT_NEAR(want, 230.0 / 255.0, 0.01);

    SRecordingServices services;
    Helper::SetMainWindowServices(&services);
    const SLoaded loaded = LoadThroughLoader(path);
    Helper::SetMainWindowServices(nullptr);
    ASSERT_NE(loaded.bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loaded.bitmap), unsigned(kWidth));
    SharedPixels::Unload(loaded.bitmap);
    EXPECT_EQ(loaded.value, want);
    EXPECT_EQ(services.loads, std::vector<int>{RAW_DEFAULT | PictureFile::kRawPreviewAndDevelopment});
}

namespace {

// Everything the exposure keeps of a file's metadata, as one text.
QString MetadataOf(const QString &path, Helper::IMainWindowServices *services)
{
    Helper::SetMainWindowServices(services);
    CExposure e;
    e.SetFilePath(path);
    const SExifData *data = e.GetExif();
    Helper::SetMainWindowServices(nullptr);
    QString r;
    for (auto it = data->mapTitles.begin(); it != data->mapTitles.end(); ++it)
        r += QString::number(it.key()) + ':' + it.value() + '|' + data->mapTables.value(it.key()) + '\n';
    r += QStringList{e.m_sCameraMaker,
                     e.m_sCameraModel,
                     e.m_sFNumber,
                     e.m_sExposureTimeString,
                     e.m_sDateTimeString,
                     e.m_sDateTimeOriginalString,
                     e.m_sFocalLength,
                     QString::number(e.m_iDateTime),
                     QString::number(e.m_iSourceDPIValue),
                     QString::number(e.m_iISOSpeedRatings)}
             .join('|');
    return r;
}

} // namespace

// Opening a RAW file develops it once: the loader's development, and the
// metadata is read from the header without a second one. The metadata is the
// same the preview load gave (the embedded preview's tags, or none where a
// development carries none). Cases: without and with an embedded preview.
TEST_F(RawDng, AnOpenDevelopsOnceAndReadsTheMetadataWithoutDeveloping)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    const struct {
        const char *what;
        bool preview;
        int pixelReads; // by the loader: the development, with the preview beside it where there is one
    } cases[] = {
        {"no embedded preview", false, 1},
        {"an embedded preview with a comment", true, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = WriteShot("shot.dng", c.preview);
        ASSERT_FALSE(path.isEmpty());

        dngtest::SPreviewMetadataServices previewRoad;
        const QString before = MetadataOf(path, &previewRoad);
        if (c.preview) {
            EXPECT_TRUE(before.contains("embedded preview comment")) << qPrintable(before);
        }

        const int reads = PictureFile::RawPixelReads();
        const SLoaded loaded = LoadThroughLoader(path);
        ASSERT_NE(loaded.bitmap, nullptr);
        SharedPixels::Unload(loaded.bitmap);
        EXPECT_EQ(PictureFile::RawPixelReads() - reads, c.pixelReads) << "the open";
        EXPECT_EQ(MetadataOf(path, nullptr), before);
        EXPECT_EQ(PictureFile::RawPixelReads() - reads, c.pixelReads) << "the metadata develops nothing";
    }
}

// Each decoder start is paid once per picture: a RAW open with its metadata
// (what adding it to a series reads) takes one decoding process where the
// file has no embedded preview and where it has one: the development comes
// back with the metadata of the file's header, and the preview beside it.
// The metadata is the same as read on its own.
TEST_F(RawDng, ARawOpenWithItsMetadataTakesOneDecoderStartPerPicture)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    const struct {
        const char *what;
        bool preview;
        int starts;
    } cases[] = {
        {"no embedded preview", false, 1},
        {"an embedded preview with a comment", true, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = WriteShot("starts.dng", c.preview);
        ASSERT_FALSE(path.isEmpty());
        const QString alone = MetadataOf(path, nullptr);

        const int starts = DecodeChild::DecoderStarts();
        const SLoaded loaded = LoadThroughLoader(path);
        ASSERT_NE(loaded.bitmap, nullptr);
        SharedPixels::Unload(loaded.bitmap);
        EXPECT_EQ(MetadataOf(path, nullptr), alone);
        EXPECT_EQ(DecodeChild::DecoderStarts() - starts, c.starts);
        ASSERT_TRUE(QFile::remove(path));
    }
}

// A DNG whose preview's directory names data past the end of the file
// (the preview cut away) while its raw data is whole opens as the
// development of that data: a preview that cannot be read is no reason to
// refuse the picture. Each patch's centre against the plain development.
TEST_F(RawDng, AFileWhosePreviewLiesPastItsEndOpensFromItsWholeRawData)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    using namespace dngtest;
    SDng dng;
    MakePicture(dng);
    AddPreview(dng, 32, 24, 230);
    dng.previewPastTheEnd = true;
    const QString path = dir.path() + "/shot.dng";
    ASSERT_TRUE(WriteDng(path, dng));
    // The fixture does what it is for: the embedded preview cannot be read.
    FIBITMAP *preview = FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), RAW_PREVIEW);
    EXPECT_TRUE(preview == nullptr || FreeImage_GetWidth(preview) != 32u);

    if (preview != nullptr)
        SharedPixels::Unload(preview);

    SSinkScope scope;
    const SLoaded loaded = LoadThroughLoader(path);
    ASSERT_NE(loaded.bitmap, nullptr) << (scope.sink.OfType(2).empty() ? std::string()
                                                                       : scope.sink.OfType(2)[0].text.toStdString());
    EXPECT_TRUE(scope.sink.OfType(2).empty());
    ASSERT_EQ(int(FreeImage_GetWidth(loaded.bitmap)), kWidth);
    ASSERT_EQ(int(FreeImage_GetHeight(loaded.bitmap)), kHeight);
    const std::vector<unsigned short> rgb = ToRGB48(loaded.bitmap);
    SharedPixels::Unload(loaded.bitmap);
    for (int patch = 0; patch < kCols * kRows; ++patch) {
        const int x = (patch % kCols) * kPatch + kPatch / 2, y = (patch / kCols) * kPatch + kPatch / 2;
        const Vec3 want = Develop(dng, x, y);
        const unsigned short *got = &rgb[(std::size_t(y) * kWidth + x) * 3];
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[k], want[k], 24.0) << "patch " << patch << ", channel " << k;
    }
    EXPECT_GT(loaded.value, 0.0f) << "a brightness is handed on";
}

// The brightness of a development without embedded preview, taken straight
// from the 48-bit development: the grid mean of its 8-bit preview widened to
// 16 bits (top row first), written plainly. Samples at black and white, which
// the 8-bit curve takes to 0 and 255, so the widened values are 0 and 65280;
// sides under four and no multiple of four, a picture upside down in memory
// as FreeImage keeps it, for several thread counts of the task layer.
TEST(RawPreviewBrightness, TheDevelopmentsGridMeanIsThatOfItsWidenedPreview)
{
    InitLibrary();
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const int wr = int(256.0f * lr), wg = int(256.0f * lg), wb = int(256.0f * lb);
    const struct {
        int w, h;
    } shapes[] = {{1, 1}, {3, 5}, {9, 2}, {102, 70}, {1203, 801}};
    for (const auto &s : shapes) {
        FIBITMAP *dev = FreeImage_AllocateT(FIT_RGB16, s.w, s.h);
        ASSERT_NE(dev, nullptr);
        // Displayed row y is stored as scan line h - 1 - y.
        std::vector<unsigned short> widened(std::size_t(s.w) * s.h * 3);
        std::mt19937 rng(unsigned(s.w * 31 + s.h));
        for (int y = 0; y < s.h; ++y) {
            FIRGB16 *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(dev, s.h - 1 - y));
            for (int x = 0; x < s.w; ++x) {
                unsigned short *out = &widened[(std::size_t(y) * s.w + x) * 3];
                unsigned short *in[3] = {&row[x].red, &row[x].green, &row[x].blue};
                for (int c = 0; c < 3; ++c) {
                    // Brighter towards the top, so that a picture read the
                    // wrong way up is darker.
                    const bool white = rng() % unsigned(s.h + 1) < unsigned(s.h - y);
                    *in[c] = white ? 65535 : 0;
                    out[c] = white ? 65280 : 0;
                }
            }
        }
        float total = 0.0f;
        for (int y = 0; y < s.h; y += 4) {
            long long sum = 0;
            for (int x = 0; x < s.w; x += 4) {
                const unsigned short *q = &widened[(std::size_t(y) * s.w + x) * 3];
                sum += (q[0] * wr + q[1] * wg + q[2] * wb) >> 8;
            }
            total += float(sum) / 65536.0f;
        }
        long long div = (long long)(s.h / 4) * (s.w / 4);
        if (div == 0)
            div = (long long)((s.h + 3) / 4) * ((s.w + 3) / 4);
        const float want = std::min(1.0f, total / float(div));
        EXPECT_EQ(MP_UI_GetAverageLuminance(widened.data(), float(s.w), float(s.h)), want) << s.w << "x" << s.h;
        for (int threads : {1, 4, 16}) {
            const int before = MP_UI_GetIdealThreadCount();
            MP_UI_SetIdealThreadCount(threads);
            EXPECT_EQ(PreviewLuminanceOfDevelopment(dev, -1.0f), want) << s.w << "x" << s.h << " " << threads;
            MP_UI_SetIdealThreadCount(before);
        }
        FreeImage_Unload(dev);
    }
    // Not a 48-bit development: the fallback.
    FIBITMAP *eight = FreeImage_Allocate(8, 8, 24);
    EXPECT_EQ(PreviewLuminanceOfDevelopment(eight, 0.25f), 0.25f);
    FreeImage_Unload(eight);
    EXPECT_EQ(PreviewLuminanceOfDevelopment(nullptr, 0.5f), 0.5f);
}
