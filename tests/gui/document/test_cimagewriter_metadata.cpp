// The metadata a saved picture carries from the photo it was made from: the
// photo's EXIF tags that describe the picture (not its own file layout), its
// IPTC and XMP data, the orientation 1 (the pixels are upright) and the
// program's own IPTC tags, read back tag by tag with another library. The
// copy reads the outside photo in the decoding process: a crash there leaves
// the program up and the saved picture whole, without the photo's metadata,
// and the save says so.
#include "document/cimagewriter.h"
#include "disk_faults.h"
#include "tools/scropdata.h"

#include "exposure/decodechild.h"
#include "exposure/picturefile.h"
#include "helper/helper_services.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QDir>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The decoder's stand-in for a reader that crashes on a file, armed for
// every decoder this test program starts (the same list as the other tests
// of this program set, whichever is set first).
[[maybe_unused]] const bool g_bCrashingReadersArmed =
    ::setenv("QUORVELS_TEST_CRASHING_READER", "metadata,preview,copy", 1) == 0;

std::vector<unsigned short> Picture(int w, int h)
{
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = (unsigned short)(3000 + (i * 977) % 60000);
    return p;
}

using Tags = std::map<std::string, std::string>;

// A tag's value ("(none)" when the file has none), without the terminating
// zeros a writer may have stored with a text.
std::string Get(const Tags &tags, const std::string &key)
{
    const auto it = tags.find(key);
    if (it == tags.end())
        return "(none)";
    std::string v = it->second;
    while (!v.empty() && v.back() == '\0')
        v.pop_back();
    return v;
}

struct SFileMetadata {
    bool read = false;
    Tags exif, iptc, xmp;
    std::vector<std::string> keywords;
};

SFileMetadata ReadBack(const QString &path)
{
    SFileMetadata m;
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        for (const Exiv2::Exifdatum &d : image->exifData())
            m.exif[d.key()] = d.toString();
        for (const Exiv2::Iptcdatum &d : image->iptcData()) {
            m.iptc[d.key()] = d.toString();
            if (d.key() == "Iptc.Application2.Keywords")
                m.keywords.push_back(d.toString());
        }
        for (const Exiv2::Xmpdatum &d : image->xmpData())
            m.xmp[d.key()] = d.toString();
        m.read = true;
    } catch (...) {
    }
    return m;
}

// What a camera and a photo manager put into a photo, written into the
// photo's file with Exiv2; `mark` goes into its description.
void WritePhotoMetadata(const QString &path, const std::string &mark = std::string())
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    Exiv2::ExifData &exif = image->exifData();
    exif["Exif.Image.Make"] = "Testkamera";
    exif["Exif.Image.Model"] = "TK-7";
    exif["Exif.Image.Orientation"] = uint16_t(6);
    exif["Exif.Image.Artist"] = "Ada Bild";
    exif["Exif.Image.Copyright"] = "Ada Bild 2026";
    exif["Exif.Image.ImageDescription"] = "Hafen am Morgen" + mark;
    exif["Exif.Image.DateTime"] = "2026:12:18 09:30:00";
    exif["Exif.Photo.DateTimeOriginal"] = "2026:12:18 01:00:00";
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
    exif["Exif.Photo.FNumber"] = Exiv2::URational(28, 10);
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(400);
    exif["Exif.Photo.FocalLength"] = Exiv2::URational(50, 1);
    exif["Exif.Photo.LensModel"] = "TK 50mm";
    // The size of the camera's picture: it describes the photo's file, not
    // the saved one.
    exif["Exif.Photo.PixelXDimension"] = uint32_t(6000);
    exif["Exif.Photo.PixelYDimension"] = uint32_t(4000);
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    Exiv2::URationalValue latitude;
    latitude.read("53/1 32/1 1234/100");
    exif.add(Exiv2::ExifKey("Exif.GPSInfo.GPSLatitude"), &latitude);
    exif["Exif.GPSInfo.GPSAltitude"] = Exiv2::URational(12, 1);
    exif["Exif.Iop.InteroperabilityIndex"] = "R98";
    Exiv2::IptcData &iptc = image->iptcData();
    iptc["Iptc.Application2.Caption"] = "Fischkutter im Nebel";
    Exiv2::StringValue first("Hafen"), second("Nebel");
    iptc.add(Exiv2::IptcKey("Iptc.Application2.Keywords"), &first);
    iptc.add(Exiv2::IptcKey("Iptc.Application2.Keywords"), &second);
    iptc["Iptc.Application2.City"] = "Hamburg";
    image->xmpData()["Xmp.xmp.Rating"] = "4";
    image->xmpData()["Xmp.dc.title"] = "lang=x-default Kutter";
    image->writeMetadata();
}

// A photo "of another program", JPEG or TIFF, with its metadata.
QString WritePhoto(const QString &path, int w, int h, const std::string &mark = std::string())
{
    FIBITMAP *b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE *line = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w * 3; ++x)
            line[x] = BYTE(x * 7 + y * 13);
    }
    const FREE_IMAGE_FORMAT fif = path.endsWith(".jpg") ? FIF_JPEG : FIF_TIFF;
    const bool saved = FreeImage_Save(fif, b, QFile::encodeName(path).constData(), 0) != 0;
    FreeImage_Unload(b);
    if (!saved)
        return QString();
    WritePhotoMetadata(path, mark);
    return path;
}

// Collects the writer's error lines while it is installed.
class CErrorSink : public Helper::IProgressSink {
public:
    CErrorSink() { Helper::SetProgressSink(this); }
    ~CErrorSink() override { Helper::SetProgressSink(nullptr); }
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &) override {}
    void AddMessage(int, const QString &text, int type) override
    {
        if (type == 2)
            errors << text;
        if (text == CImageWriter::tr("Speichern erfolgreich"))
            success = true;
    }
    void AddMessage(int c, const QString &text, int type, float) override { AddMessage(c, text, type); }
    void AddProgress(int, float) override {}
    QStringList errors;
    bool success = false;
};

// The EXIF tags of the photo that describe the picture; the ones of its
// own file layout (sizes, offsets, resolution, the orientation) do not.
const char *const kPictureTags[] = {"Exif.Image.Make",
                                    "Exif.Image.Model",
                                    "Exif.Image.Artist",
                                    "Exif.Image.Copyright",
                                    "Exif.Image.ImageDescription",
                                    "Exif.Image.DateTime",
                                    "Exif.Photo.DateTimeOriginal",
                                    "Exif.Photo.ExposureTime",
                                    "Exif.Photo.FNumber",
                                    "Exif.Photo.ISOSpeedRatings",
                                    "Exif.Photo.FocalLength",
                                    "Exif.Photo.LensModel",
                                    "Exif.GPSInfo.GPSLatitudeRef",
                                    "Exif.GPSInfo.GPSLatitude",
                                    "Exif.GPSInfo.GPSAltitude",
                                    "Exif.Iop.InteroperabilityIndex"};

} // namespace

TEST(CImageWriterMetadata, TheSavedFileCarriesThePhotosMetadataTagByTag)
{
    QTemporaryDir dir;
    const int w = 12, h = 8;
    const auto pic = Picture(w, h);
    for (const char *photoExt : {".jpg", ".tif"}) {
        const QString photo = WritePhoto(dir.path() + "/photo" + photoExt, 40, 30);
        ASSERT_FALSE(photo.isEmpty());
        const SFileMetadata source = ReadBack(photo);
        ASSERT_TRUE(source.read);
        ASSERT_EQ(source.exif.at("Exif.Image.Orientation"), "6");
        for (const char *ext : {".jpg", ".tiff", ".tif", ".png"}) {
            SCOPED_TRACE(std::string(photoExt) + " -> " + ext);
            const QString out = dir.path() + "/result" + photoExt + ext;
            CErrorSink sink;
            ASSERT_TRUE(CImageWriter::SaveImageFile(out, pic.data(), 0, w, h, photo, nullptr, SSaveOptions(), 96));
            EXPECT_TRUE(sink.errors.isEmpty()) << sink.errors.join('\n').toStdString();
            EXPECT_TRUE(sink.success);
            SFileMetadata saved = ReadBack(out);
            ASSERT_TRUE(saved.read);
            for (const char *key : kPictureTags) {
                ASSERT_TRUE(source.exif.count(key)) << key;
                EXPECT_EQ(Get(saved.exif, key), Get(source.exif, key)) << key;
            }
            // Upright pixels.
            EXPECT_EQ(Get(saved.exif, "Exif.Image.Orientation"), "1");
            if (QString(ext) == ".png")
                continue; // a PNG carries the EXIF data alone
            // The resolution given, in the file's own unit (a JPEG's is in its
            // JFIF segment).
            if (QString(ext) != ".jpg") {
                EXPECT_EQ(Get(saved.exif, "Exif.Image.XResolution"), "96/1");
                EXPECT_EQ(Get(saved.exif, "Exif.Image.YResolution"), "96/1");
            }
            // The photo's IPTC data, every keyword, and the program's tags.
            EXPECT_EQ(Get(saved.iptc, "Iptc.Application2.Caption"), "Fischkutter im Nebel");
            EXPECT_EQ(Get(saved.iptc, "Iptc.Application2.City"), "Hamburg");
            std::sort(saved.keywords.begin(), saved.keywords.end());
            EXPECT_EQ(saved.keywords, (std::vector<std::string>{"Hafen", "Nebel"}));
            EXPECT_EQ(Get(saved.iptc, "Iptc.Application2.Program"), "VERSION_NAME TORVALE");
            // The version fits its field (at most 10 bytes): a longer one is
            // skipped by readers.
            const auto version = saved.iptc.find("Iptc.Application2.ProgramVersion");
            ASSERT_NE(version, saved.iptc.end());
            EXPECT_EQ(version->second, "2.23.02756");
            // Its XMP data.
            EXPECT_EQ(Get(saved.xmp, "Xmp.xmp.Rating"), "4");
            EXPECT_EQ(Get(saved.xmp, "Xmp.dc.title"), "lang=\"x-default\" Kutter");
        }
    }
}

// The reader of the photo's metadata crashes while it copies them: the
// program goes on, the saved picture is whole (its pixels as given, upright,
// without the photo's metadata) and the save reports that the metadata are
// missing, naming the file, instead of success.
TEST(CImageWriterMetadata, ACrashOfTheCopyLeavesTheSavedPictureWholeAndIsReported)
{
    QTemporaryDir dir;
    const int w = 12, h = 8;
    const auto pic = Picture(w, h);
    for (const char *photoExt : {".jpg", ".tif"}) {
        const QString photo = WritePhoto(dir.path() + "/crash" + photoExt, 40, 30, " quorvels-test-crash:copy");
        ASSERT_FALSE(photo.isEmpty());
        for (const char *ext : {".jpg", ".tiff", ".png"}) {
            SCOPED_TRACE(std::string(photoExt) + " -> " + ext);
            const QString out = dir.path() + "/saved" + photoExt + ext;
            const int before = DecodeChild::DecoderStarts();
            CErrorSink sink;
            // The PNG's save runs the caller's next step beside the writing
            // (as a batch does): the failure is still the caller's to see.
            bool ran = false;
            const std::function<void()> alongside = [&ran] { ran = true; };
            EXPECT_FALSE(CImageWriter::SaveImageFile(out, pic.data(), 0, w, h, photo, nullptr, SSaveOptions(), 96,
                                                     CaptionPainter(),
                                                     QString(ext) == ".png" ? alongside : std::function<void()>()));
            EXPECT_EQ(ran, QString(ext) == ".png");
            EXPECT_FALSE(sink.success);
            ASSERT_EQ(sink.errors.size(), 1);
            EXPECT_TRUE(sink.errors.first().contains(out)) << sink.errors.first().toStdString();
            EXPECT_EQ(sink.errors.first(), CImageWriter::MetadataNotCopiedText(out, photo));
            EXPECT_EQ(CImageWriter::LastError(), sink.errors.first());
            // The photo's metadata read for the save, and the copy: one
            // decoder each.
            EXPECT_LE(DecodeChild::DecoderStarts() - before, 2);
            FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(out).constData(), 0),
                                         QFile::encodeName(out).constData(), 0);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(int(FreeImage_GetWidth(b)), w);
            EXPECT_EQ(int(FreeImage_GetHeight(b)), h);
            if (QString(ext) != ".jpg") {
                // Lossless: the last pixel as given.
                const FIRGB16 *px = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, 0)) + (w - 1);
                const unsigned short *s = &pic[(std::size_t(h - 1) * w + (w - 1)) * 3];
                EXPECT_EQ(px->red, s[0]);
                EXPECT_EQ(px->blue, s[2]);
            }
            FreeImage_Unload(b);
            SFileMetadata saved = ReadBack(out);
            ASSERT_TRUE(saved.read);
            // Nothing of the photo's, and no orientation that would turn
            // the upright pixels.
            EXPECT_FALSE(saved.exif.count("Exif.Image.Make"));
            EXPECT_FALSE(saved.iptc.count("Iptc.Application2.Caption"));
            EXPECT_NE(Get(saved.exif, "Exif.Image.Orientation"), "6");
        }
    }
}

// A full disk, a failed sync or a failed close while the file that carries
// the photo's metadata is written: the copy runs in the decoding process,
// the window writes what it sends back, and the file saved before stays
// byte for byte, with no temporary file beside it and the failure named.
TEST(CImageWriterMetadata, AFullDiskWhileTheCopiedFileIsWrittenKeepsTheOldFile)
{
    QTemporaryDir dir;
    const int w = 12, h = 8;
    const auto pic = Picture(w, h);
    auto contents = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    using diskfaults::eClose;
    using diskfaults::eSync;
    using diskfaults::eWrite;
    const struct {
        diskfaults::EFault fault;
        int eighths; // of the new file the disk takes before it is full
    } faults[] = {{eWrite, 0}, {eWrite, 4}, {eWrite, 7}, {eSync, 0}, {eClose, 0}};
    const QString photo = WritePhoto(dir.path() + "/photo.jpg", 40, 30);
    ASSERT_FALSE(photo.isEmpty());
    for (const char *ext : {".jpg", ".tiff", ".png"}) {
        const QString out = dir.path() + "/saved" + ext;
        // The file saved before: a plain picture without metadata.
        ASSERT_TRUE(CImageWriter::SaveImageFile(out, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 96));
        const QByteArray old = contents(out);
        ASSERT_FALSE(old.isEmpty());
        for (const auto &f : faults) {
            SCOPED_TRACE(std::string(ext) + " fault " + std::to_string(int(f.fault)) + " eighths " +
                         std::to_string(f.eighths));
            const diskfaults::CFailingDisk disk(f.fault, qint64(old.size()) * f.eighths / 8);
            CErrorSink sink;
            EXPECT_FALSE(CImageWriter::SaveImageFile(out, pic.data(), 0, w, h, photo, nullptr, SSaveOptions(), 96));
            EXPECT_FALSE(sink.success);
            ASSERT_EQ(sink.errors.size(), 1) << sink.errors.join('\n').toStdString();
            EXPECT_TRUE(sink.errors.first().contains(out)) << sink.errors.first().toStdString();
            EXPECT_EQ(contents(out), old);
        }
        // With the disk back, the same save carries the photo's metadata.
        CErrorSink sink;
        ASSERT_TRUE(CImageWriter::SaveImageFile(out, pic.data(), 0, w, h, photo, nullptr, SSaveOptions(), 96));
        EXPECT_TRUE(sink.errors.isEmpty()) << sink.errors.join('\n').toStdString();
        EXPECT_EQ(Get(ReadBack(out).exif, "Exif.Image.Make"), Get(ReadBack(photo).exif, "Exif.Image.Make")) << ext;
    }
    // No temporary file was left beside the saved ones.
    const QStringList entries = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_EQ(entries.size(), 4) << entries.join(' ').toStdString();
}

// A JPEG saved from a photo whose metadata are rewritten: the file is pinned
// (the one the copy gave when it read the whole encoded file) for every JPEG
// road (banded baseline, FreeImage's progressive and optimised writers,
// sizes one band and many bands high), and the copy costs one decoder.
TEST(CImageWriterMetadata, AJpegsRewrittenMetadataGiveTheFileOfTheWholeCopy)
{
    QTemporaryDir dir;
    const QString photo = WritePhoto(dir.path() + "/photo.jpg", 40, 30);
    ASSERT_FALSE(photo.isEmpty());
    struct SCase {
        int w, h;
        bool progressive, optimize;
        const char *sha1;
    };
    static const SCase cases[] = {{1031, 769, false, false, "351fc102c31937f231ef8d549a04611c53697b93"},
                                  {613, 1201, false, false, "65307af8ffc33b9143c24305a1682b439c43a84d"},
                                  {300, 17, false, false, "6d63cc3478341eaa923308ecbd1f9729a399b2af"},
                                  {1031, 769, true, false, "ef4b93a9dd4a6a6ee46d198832404644fb153b8c"},
                                  {613, 1201, false, true, "8112f9beb6f05301e51ab323fa60e3e0866f2ab4"}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << (c.progressive ? " progressive" : "")
                                        << (c.optimize ? " optimised" : ""));
        const auto pic = Picture(c.w, c.h);
        SSaveOptions options;
        options.bJpgProgressive = c.progressive;
        options.bJpgOptimize = c.optimize;
        const QString out = dir.path() + "/result.jpg";
        const int before = DecodeChild::DecoderStarts();
        ASSERT_TRUE(CImageWriter::SaveImageFile(out, pic.data(), 0, c.w, c.h, photo, nullptr, options, 240));
        const int starts = DecodeChild::DecoderStarts() - before;
        QFile saved(out);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString(), std::string(c.sha1));
        // The reference: the same file's metadata copied once more by the
        // decoder over the whole file changes nothing, and the saved file
        // carries the photo's tags with the orientation 1.
        QByteArray again;
        EXPECT_EQ(PictureFile::FinishSavedMetadata(bytes, photo, nullptr, &again), PictureFile::EMetadataCopy::AsItIs);
        const SFileMetadata back = ReadBack(out);
        ASSERT_TRUE(back.read);
        EXPECT_EQ(Get(back.exif, "Exif.Image.Model"), "TK-7");
        EXPECT_EQ(Get(back.exif, "Exif.Image.Orientation"), "1");
        // The photo's metadata read (at most one decoder) and one copy.
        EXPECT_LE(starts, 2) << starts;
        QFile::remove(out);
    }
}

namespace {

// The tags of a raw file's data, as a DNG carries them (Exiv2's names and
// the values written); none of them describes a saved result.
void AddRawDataTags(const QString &path)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    Exiv2::ExifData &exif = image->exifData();
    const auto set = [&exif](const char *key, Exiv2::TypeId type, const char *value) {
        auto v = Exiv2::Value::create(type);
        v->read(value);
        exif.add(Exiv2::ExifKey(key), v.get());
    };
    set("Exif.Image.DNGVersion", Exiv2::unsignedByte, "1 4 0 0");
    set("Exif.Image.DNGBackwardVersion", Exiv2::unsignedByte, "1 1 0 0");
    set("Exif.Image.CFARepeatPatternDim", Exiv2::unsignedShort, "2 2");
    set("Exif.Image.CFAPattern", Exiv2::unsignedByte, "0 1 1 2");
    set("Exif.Image.CFAPlaneColor", Exiv2::unsignedByte, "0 1 2");
    set("Exif.Image.CFALayout", Exiv2::unsignedShort, "1");
    set("Exif.Image.LinearizationTable", Exiv2::unsignedShort, "0 100 200 300");
    set("Exif.Image.BlackLevel", Exiv2::unsignedShort, "256");
    set("Exif.Image.WhiteLevel", Exiv2::unsignedLong, "4095");
    set("Exif.Image.ColorMatrix1", Exiv2::signedRational,
        "9000/10000 -2000/10000 -1000/10000 -3000/10000 "
        "11000/10000 2000/10000 -500/10000 1500/10000 6000/10000");
    set("Exif.Image.CameraCalibration1", Exiv2::signedRational, "1/1 0/1 0/1 0/1 1/1 0/1 0/1 0/1 1/1");
    set("Exif.Image.AsShotNeutral", Exiv2::unsignedRational, "5000/10000 10000/10000 7000/10000");
    set("Exif.Image.BaselineExposure", Exiv2::signedRational, "-1/2");
    set("Exif.Image.CalibrationIlluminant1", Exiv2::unsignedShort, "21");
    image->writeMetadata();
}

const char *const kRawDataKeys[] = {"Exif.Image.DNGVersion",          "Exif.Image.DNGBackwardVersion",
                                    "Exif.Image.CFARepeatPatternDim", "Exif.Image.CFAPattern",
                                    "Exif.Image.CFAPlaneColor",       "Exif.Image.CFALayout",
                                    "Exif.Image.LinearizationTable",  "Exif.Image.BlackLevel",
                                    "Exif.Image.WhiteLevel",          "Exif.Image.ColorMatrix1",
                                    "Exif.Image.CameraCalibration1",  "Exif.Image.AsShotNeutral",
                                    "Exif.Image.BaselineExposure",    "Exif.Image.CalibrationIlluminant1"};

} // namespace

// A photo whose EXIF data hold a raw file's tags (as a DNG's do): the
// saved picture keeps the tags of the shot and none of the raw data's, in
// every format that carries EXIF data; a file that itself carries them
// loses them in the metadata copy.
TEST(CImageWriterMetadata, TheRawDatasTagsStayBehind)
{
    QTemporaryDir dir;
    const int w = 12, h = 8;
    const auto pic = Picture(w, h);
    for (const char *photoExt : {".jpg", ".tif"}) {
        const QString photo = WritePhoto(dir.path() + "/raw_tagged" + photoExt, 40, 30);
        ASSERT_FALSE(photo.isEmpty());
        AddRawDataTags(photo);
        const SFileMetadata source = ReadBack(photo);
        ASSERT_TRUE(source.read);
        // (Exiv2 leaves a TIFF's CFA tags of IFD0 as they were: none.)
        for (const char *key : kRawDataKeys) {
            const bool cfa = QString(key).startsWith("Exif.Image.CFAR") || QString(key) == "Exif.Image.CFAPattern";
            ASSERT_TRUE(source.exif.count(key) || (QString(photoExt) == ".tif" && cfa)) << key;
        }
        for (const char *ext : {".jpg", ".tif", ".tiff", ".png"}) {
            SCOPED_TRACE(std::string(photoExt) + " -> " + ext);
            const QString out = dir.path() + "/result" + photoExt + ext;
            CErrorSink sink;
            ASSERT_TRUE(CImageWriter::SaveImageFile(out, pic.data(), 0, w, h, photo, nullptr, SSaveOptions(), 96));
            EXPECT_TRUE(sink.errors.isEmpty()) << sink.errors.join('\n').toStdString();
            const SFileMetadata saved = ReadBack(out);
            ASSERT_TRUE(saved.read);
            for (const char *key : kRawDataKeys)
                EXPECT_EQ(Get(saved.exif, key), "(none)") << key;
            for (const char *key : kPictureTags)
                EXPECT_EQ(Get(saved.exif, key), Get(source.exif, key)) << key;
            EXPECT_EQ(Get(saved.exif, "Exif.Image.Orientation"), "1");
        }
    }
    // A JPEG that carries them itself, finished without a photo.
    const QString own = WritePhoto(dir.path() + "/own.jpg", 40, 30);
    ASSERT_FALSE(own.isEmpty());
    AddRawDataTags(own);
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray rewritten;
    ASSERT_EQ(PictureFile::FinishSavedMetadata(file.readAll(), QString(), nullptr, &rewritten),
              PictureFile::EMetadataCopy::Rewritten);
    const QString finished = dir.path() + "/finished.jpg";
    QFile out(finished);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(rewritten), rewritten.size());
    out.close();
    const SFileMetadata back = ReadBack(finished);
    ASSERT_TRUE(back.read);
    for (const char *key : kRawDataKeys)
        EXPECT_EQ(Get(back.exif, key), "(none)") << key;
    EXPECT_EQ(Get(back.exif, "Exif.Image.Make"), "Testkamera");
    EXPECT_EQ(Get(back.exif, "Exif.Photo.ExposureTime"), "1/250");
}
