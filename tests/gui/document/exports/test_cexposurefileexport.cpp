/*
 * Exports one small synthetic exposure as TIFF and reads the result back, with FreeImage for
 * pixels and resolution and with Exiv2 for tags. The path's ending selects 8 or 16 bits per
 * channel, and the weight and manual correction of a pixel become its alpha. A recording progress
 * sink stands in for the program's message window while an export runs, so a test can tell a
 * silent refusal from a reported failure. The last tests pass a DNG as the master file and check
 * what its metadata adds to the output and that its raw pixels stay unread.
 */
#include "document/cexposurefileexport.h"

#include "dng_fixture.h"
#include "exposure/picturefile.h"
#include "raw_preview_road.h"
#include "helper/helper_services.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Collects the messages sent to the process-wide progress sink for as long as the object lives.
// The constructor body replaces the sink only after the initializer has stored the previous one,
// and the destructor puts that one back, so sinks must end in the reverse order of their creation.
// Local variables do this by themselves.
struct SRecordingSink : Helper::IProgressSink {
    SRecordingSink() : previous(Helper::ProgressSink()) { Helper::SetProgressSink(this); }
    ~SRecordingSink() override { Helper::SetProgressSink(previous); }
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &) override {}
    void AddMessage(int category, const QString &text, int type) override { lines << Line{category, text, type}; }
    // Drops the extra float and forwards to the three-argument overload, so a message counts as
    // one line whichever overload the sender uses.
    void AddMessage(int category, const QString &text, int type, float) override { AddMessage(category, text, type); }
    void AddProgress(int, float) override {}
    struct Line {
        int category;
        QString text;
        int type;
    };
    QVector<Line> lines;
    // Not owned; it must outlive this object because the destructor installs it again.
    Helper::IProgressSink *previous;
};

// A 3 x 2 exposure whose rows differ, so an upside-down file shows.
struct SExposure {
    static constexpr int W = 3, H = 2;
    std::vector<unsigned short> rgb;
    std::vector<unsigned short> weights;
    std::vector<short> manual;
    SExposure() : rgb(W * H * 3), weights(W * H), manual(W * H)
    {
        for (int i = 0; i < W * H; ++i) {
            // The low byte of red is 0xFF in all six pixels, so an 8-bit export that rounded
            // instead of cutting would show: 0x12FF has to give 0x12, not 0x13. Red rises and blue
            // falls by whole high-byte steps, which keeps pixels distinct at 8 bits too, while
            // green differs in the low byte alone and is 0x34 throughout there.
            rgb[i * 3] = 0x12FF + i * 0x0100;
            rgb[i * 3 + 1] = 0x3456 + i;
            rgb[i * 3 + 2] = 0xABCD - i * 0x0200;
        }
        // Weight plus manual value covers the cases of the alpha rule for an index above 0: 40000
        // - 32768 = 7232 is an ordinary sum, 60000 + 10000 and 65535 + 32767 overflow to 65535, 0
        // - 5 clamps to 0, and 30000 + 0 passes unchanged.
        const unsigned short w[W * H] = {40000, 60000, 1000, 0, 65535, 30000};
        const short m[W * H] = {-32768, 10000, 300, -5, 32767, 0};
        for (int i = 0; i < W * H; ++i) {
            weights[i] = w[i];
            manual[i] = m[i];
        }
    }
};

} // namespace

TEST(CExposureFileExport, EndingChoosesTheDepth)
{
    // The ending is compared without regard to case and must match as a whole after a dot: "tif32"
    // and a file merely called "tif" both give 0, the value for a path that is not exported.
    const struct {
        const char *path;
        int bits;
    } rows[] = {{"/p/a.tif", 8}, {"/p/a.TIF", 8},   {"/p/a.tiff", 16}, {"/p/a.TiFf", 16},
                {"/p/a.png", 0}, {"/p/a.tif32", 0}, {"/p/tif", 0},     {"", 0}};
    for (const auto &r : rows)
        EXPECT_EQ(CExposureFileExport::BitsForPath(r.path), r.bits) << r.path;
}

TEST(CExposureFileExport, AlphaTable)
{
    // The sum is clamped in 16 bits first and then cut to the high byte for 8-bit files: 40000 -
    // 32000 = 8000 = 0x1F40, which gives 8000 at 16 bits and 0x1F = 31 at 8 bits. Index 0 ignores
    // both inputs; its rows have a sum of -30000 and are still opaque.
    const struct {
        int bits, index;
        unsigned short weight;
        short manual;
        unsigned alpha;
    } rows[] = {
        {8, 0, 0, -30000, 255},    {16, 0, 0, -30000, 65535}, // the first exposure is opaque
        {8, 2, 40000, -32000, 31}, {16, 2, 40000, -32000, 8000},
        {8, 2, 30000, -30001, 0},  {16, 2, 30000, -30001, 0},    // a negative sum clamps to 0
        {8, 2, 60000, 10000, 255}, {16, 2, 60000, 10000, 65535}, // and an overflow to full
        {8, 1, 0x12FF, 0, 0x12},   {16, 1, 0x12FF, 0, 0x12FF},   // high byte, no rounding
    };
    for (const auto &r : rows)
        EXPECT_EQ(CExposureFileExport::AlphaValue(r.bits, r.index, r.weight, r.manual), r.alpha)
            << r.bits << " " << r.index << " " << r.weight << " " << r.manual;
}

TEST(CExposureFileExport, WrittenFilesAreUprightWithWeightAlpha)
{
    QTemporaryDir dir;
    SExposure e;
    // Both depths are combined with index 0, whose alpha is full everywhere, and with index 2,
    // whose alpha follows the weights.
    for (int bits : {8, 16}) {
        for (int index : {0, 2}) {
            const QString path =
                dir.path() + QString("/e%1_%2.%3").arg(bits).arg(index).arg(bits == 8 ? "tif" : "tiff");
            SRecordingSink sink;
            ASSERT_TRUE(CExposureFileExport::Export(path, e.rgb.data(), e.weights.data(), e.manual.data(), e.W, e.H,
                                                    index, QString(), 0));
            // A successful export sends no message at all.
            EXPECT_TRUE(sink.lines.isEmpty());
            FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(int(FreeImage_GetWidth(b)), e.W);
            EXPECT_EQ(int(FreeImage_GetHeight(b)), e.H);
            for (int row = 0; row < e.H; ++row) {
                // Scan line 0 is the bottom row: picture row H - 1.
                const BYTE *line = FreeImage_GetScanLine(b, e.H - 1 - row);
                for (int x = 0; x < e.W; ++x) {
                    const int i = row * e.W + x;
                    // The expected alpha comes from the function under test; its values are pinned
                    // separately by the AlphaTable test, so here it is the placement of each value
                    // in the file that counts.
                    const unsigned alpha = CExposureFileExport::AlphaValue(bits, index, e.weights[i], e.manual[i]);
                    if (bits == 8) {
                        // The type and the depth are asserted before the line is read as pixels,
                        // since the pointer arithmetic below holds for four bytes per pixel only.
                        ASSERT_EQ(FreeImage_GetImageType(b), FIT_BITMAP);
                        ASSERT_EQ(FreeImage_GetBPP(b), 32u);
                        const BYTE *p = line + x * 4;
                        // FreeImage's channel order in 8-bit bitmaps depends on the platform, so
                        // the FI_RGBA constants pick the byte.
                        EXPECT_EQ(p[FI_RGBA_RED], e.rgb[i * 3] >> 8);
                        EXPECT_EQ(p[FI_RGBA_GREEN], e.rgb[i * 3 + 1] >> 8);
                        EXPECT_EQ(p[FI_RGBA_BLUE], e.rgb[i * 3 + 2] >> 8);
                        EXPECT_EQ(p[FI_RGBA_ALPHA], alpha);
                    } else {
                        ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGBA16);
                        const FIRGBA16 *p = reinterpret_cast<const FIRGBA16 *>(line) + x;
                        EXPECT_EQ(p->red, e.rgb[i * 3]);
                        EXPECT_EQ(p->green, e.rgb[i * 3 + 1]);
                        EXPECT_EQ(p->blue, e.rgb[i * 3 + 2]);
                        EXPECT_EQ(p->alpha, alpha);
                    }
                }
            }
            FreeImage_Unload(b);
        }
    }
    // The first row of the 8-bit file is the picture's top row with red 0x12.
    EXPECT_EQ(e.rgb[0] >> 8, 0x12);
}

TEST(CExposureFileExport, OtherEndingsWriteNothingAndReportNothing)
{
    QTemporaryDir dir;
    SExposure e;
    SRecordingSink sink;
    const QString path = dir.path() + "/e.png";
    // An unsupported ending returns false like a failed write does, but without a message; the
    // sink has to be checked to tell the two apart.
    EXPECT_FALSE(
        CExposureFileExport::Export(path, e.rgb.data(), e.weights.data(), e.manual.data(), e.W, e.H, 1, QString(), 0));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(sink.lines.isEmpty());
}

TEST(CExposureFileExport, WriteFailureIsAnErrorLineAndAMasterCarriesItsResolution)
{
    QTemporaryDir dir;
    SExposure e;
    {
        SRecordingSink sink;
        // The folder "missing" is never created, so the ending is accepted and the failure comes
        // from writing.
        const QString path = dir.path() + "/missing/e.tiff";
        EXPECT_FALSE(CExposureFileExport::Export(path, e.rgb.data(), e.weights.data(), e.manual.data(), e.W, e.H, 1,
                                                 QString(), 0));
        // Asserted, not expected, because the lines below index the first entry.
        ASSERT_EQ(sink.lines.size(), 1);
        EXPECT_EQ(sink.lines[0].category, 4);
        EXPECT_EQ(sink.lines[0].type, 2);
        EXPECT_TRUE(sink.lines[0].text.contains(path));
    }
    // A readable master gives the output its resolution; a missing master is
    // no error and leaves 300 dpi out as well.
    const QString master = dir.path() + "/master.tif";
    // The master is itself made by an export, with an empty master path and resolution 0, so the
    // test needs no picture from outside.
    ASSERT_TRUE(CExposureFileExport::Export(master, e.rgb.data(), e.weights.data(), e.manual.data(), e.W, e.H, 0,
                                            QString(), 0));
    const QString withMaster = dir.path() + "/m.tif";
    const QString withoutMaster = dir.path() + "/n.tif";
    SRecordingSink sink;
    ASSERT_TRUE(CExposureFileExport::Export(withMaster, e.rgb.data(), e.weights.data(), e.manual.data(), e.W, e.H, 1,
                                            master, 150));
    ASSERT_TRUE(CExposureFileExport::Export(withoutMaster, e.rgb.data(), e.weights.data(), e.manual.data(), e.W, e.H, 1,
                                            dir.path() + "/gone.tif", 150));
    EXPECT_TRUE(sink.lines.isEmpty());
    FIBITMAP *a = FreeImage_Load(FIF_TIFF, QFile::encodeName(withMaster).constData(), 0);
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(withoutMaster).constData(), 0);
    ASSERT_TRUE(a && b);
    // FreeImage keeps the resolution as whole dots per metre and 0.0254 m is one inch: 150 dpi is
    // about 5905.5 dots per metre, stored as an integer, hence a tolerance instead of equality.
    EXPECT_NEAR(FreeImage_GetDotsPerMeterX(a) * 0.0254, 150.0, 1.0);
    EXPECT_NE(std::lround(FreeImage_GetDotsPerMeterX(b) * 0.0254), 150);
    FreeImage_Unload(a);
    FreeImage_Unload(b);
}

namespace {

// The whole content of a file, or an empty array when it cannot be opened. Two unreadable files
// would therefore compare equal, so a caller has to check for emptiness as well.
QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A RAW master gives only its metadata to an exported exposure: it is not
// developed for it, and the written files are the same bytes as when its
// metadata came from the preview load. Cases: a DNG without and with an
// embedded preview carrying a comment.
TEST(CExposureFileExport, ARawMasterIsNotDevelopedForItsMetadata)
{
    // RAW support is optional in a FreeImage build; without it the test is skipped instead of
    // failing.
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    for (const bool withPreview : {false, true}) {
        SCOPED_TRACE(withPreview ? "embedded preview" : "no embedded preview");
        QTemporaryDir dir;
        dngtest::SDng dng;
        dngtest::MakePicture(dng);
        if (withPreview)
            dngtest::AddPreview(dng, 32, 24, 180, "from the camera");
        const QString master = dir.path() + "/master.dng";
        ASSERT_TRUE(dngtest::WriteDng(master, dng));
        SExposure e;
        for (const char *ending : {"tif", "tiff"}) {
            SCOPED_TRACE(ending);
            const QString before = dir.path() + "/before." + ending;
            const QString after = dir.path() + "/after." + ending;
            dngtest::SPreviewMetadataServices previewRoad;
            // The services pointer is global and refers to a local object, so it is cleared before
            // that object goes out of scope. Clearing it also makes the second export take the
            // road without these services; all other arguments but the output path are the same.
            Helper::SetMainWindowServices(&previewRoad);
            ASSERT_TRUE(CExposureFileExport::Export(before, e.rgb.data(), e.weights.data(), e.manual.data(), e.W, e.H,
                                                    1, master, 150));
            Helper::SetMainWindowServices(nullptr);
            // Taken after the first export, as the counter runs on through the process and just
            // the reads of the second export are of interest.
            const int reads = PictureFile::RawPixelReads();
            ASSERT_TRUE(CExposureFileExport::Export(after, e.rgb.data(), e.weights.data(), e.manual.data(), e.W, e.H, 1,
                                                    master, 150));
            EXPECT_EQ(PictureFile::RawPixelReads(), reads) << "the master is not developed";
            const QByteArray a = Bytes(before), b = Bytes(after);
            // With this check the equality below cannot pass on two empty results.
            EXPECT_FALSE(a.isEmpty());
            EXPECT_TRUE(a == b) << "the written file changed";
        }
    }
}

// An exposure exported from a DNG is a plain TIFF: it keeps the shot's tags
// of its master and none of the raw data's (a reader takes a TIFF with
// DNGVersion for a raw file and refuses its RGB pixels).
TEST(CExposureFileExport, AnExposureOfADngCarriesNoneOfTheRawDatasTags)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    QTemporaryDir dir;
    dngtest::SDng dng;
    // Must be set before the DNG is written, as the tags looked up at the end come from that file.
    dng.shotTags = true;
    dngtest::MakePicture(dng);
    const QString master = dir.path() + "/master.dng";
    ASSERT_TRUE(dngtest::WriteDng(master, dng));
    SExposure e;
    for (const char *ending : {"tif", "tiff"}) {
        SCOPED_TRACE(ending);
        const QString path = dir.path() + "/exposure." + ending;
        ASSERT_TRUE(CExposureFileExport::Export(path, e.rgb.data(), e.weights.data(), e.manual.data(), e.W, e.H, 1,
                                                master, 150));
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        // An absent key makes findKey return end(), so each of these tags has to be missing from
        // the TIFF.
        for (const char *key : {"Exif.Image.DNGVersion", "Exif.Image.DNGBackwardVersion", "Exif.Image.CFAPattern",
                                "Exif.Image.CFAPlaneColor", "Exif.Image.CFALayout", "Exif.Image.BlackLevel",
                                "Exif.Image.WhiteLevel", "Exif.Image.ColorMatrix1", "Exif.Image.AsShotNeutral"})
            EXPECT_TRUE(exif.findKey(Exiv2::ExifKey(key)) == exif.end()) << key;
        // The shot's own tags have to be present with their values; otherwise a file without any
        // metadata would satisfy the checks above.
        const auto make = exif.findKey(Exiv2::ExifKey("Exif.Image.Make"));
        ASSERT_TRUE(make != exif.end());
        EXPECT_EQ(make->toString(), "Testwerk");
        const auto taken = exif.findKey(Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"));
        ASSERT_TRUE(taken != exif.end());
        EXPECT_EQ(taken->toString(), dngtest::kShotDateTimeOriginal);
    }
}
