#include "document/cimagewriter.h"
#include "exposure/jpegbands.h"
#include "document/csafefilewriter.h"
#include "disk_faults.h"
#include "tools/scropdata.h"

#include "helper/helper_services.h"

#include "MP_calc.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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
BYTE *TopRow(FIBITMAP *b, int y) { return FreeImage_GetScanLine(b, FreeImage_GetHeight(b) - 1 - y); }

int FileOrientation(const QString &path)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    auto it = image->exifData().findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    return it == image->exifData().end() ? 0 : int(it->toFloat(0));
}

std::string FileExif(const QString &path, const char *key)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    auto it = image->exifData().findKey(Exiv2::ExifKey(key));
    return it == image->exifData().end() ? std::string() : it->toString();
}

void SetFileOrientation(const QString &path, int value)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    image->exifData()["Exif.Image.Orientation"] = uint16_t(value);
    image->exifData()["Exif.Image.Make"] = "Testkamera";
    image->exifData()["Exif.Photo.DateTimeOriginal"] = "2026:12:18 01:00:00";
    image->writeMetadata();
}

// Collects the writer's progress lines while it is installed.
class CRecordingSink : public Helper::IProgressSink {
public:
    CRecordingSink() { Helper::SetProgressSink(this); }
    ~CRecordingSink() override { Helper::SetProgressSink(nullptr); }
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &) override {}
    void AddMessage(int, const QString &text, int type) override { m_Lines.append({text, type}); }
    void AddMessage(int c, const QString &text, int type, float) override { AddMessage(c, text, type); }
    void AddProgress(int, float) override {}
    QStringList Errors() const
    {
        QStringList out;
        for (const auto &l : m_Lines)
            if (l.second == 2)
                out << l.first;
        return out;
    }
    bool HasSuccess() const
    {
        for (const auto &l : m_Lines)
            if (l.first == CImageWriter::tr("Speichern erfolgreich"))
                return true;
        return false;
    }

private:
    QList<QPair<QString, int>> m_Lines;
};

QByteArray Contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of a folder, hidden ones included.
QStringList Entries(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System); }

// Restores the writer's disk seams when a test ends.
struct SSeamGuard {
    ~SSeamGuard()
    {
        CSafeFileWriter::s_Write = nullptr;
        CSafeFileWriter::s_Sync = nullptr;
        CSafeFileWriter::s_Close = nullptr;
    }
};

} // namespace

TEST(CImageWriter, ExtensionTableRoundTrip)
{
    const struct {
        const char *ext;
        const char *written;
        FREE_IMAGE_FORMAT fif;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
    } cases[] = {
        {".tif", ".tif", FIF_TIFF, FIT_BITMAP, 24},  {".pn8", ".png", FIF_PNG, FIT_BITMAP, 24},
        {".jpg", ".jpg", FIF_JPEG, FIT_BITMAP, 24},  {".JPG", ".JPG", FIF_JPEG, FIT_BITMAP, 24},
        {".tiff", ".tiff", FIF_TIFF, FIT_RGB16, 48}, {".png", ".png", FIF_PNG, FIT_RGB16, 48},
        {".ppm", ".ppm", FIF_PPMRAW, FIT_RGB16, 48}, {".tif32", ".tif", FIF_TIFF, FIT_RGBF, 96},
        {".pfm", ".pfm", FIF_PFM, FIT_RGBF, 96},
    };
    QTemporaryDir dir;
    const int w = 5, h = 4;
    const auto pic = Picture(w, h);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ext);
        const QString path = dir.path() + "/out" + c.ext;
        const QString written = dir.path() + "/out" + c.written;
        ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 90, w, h, QString(), nullptr, SSaveOptions(), 300));
        ASSERT_TRUE(QFile::exists(written));
        if (QString(c.ext) != QString(c.written)) {
            EXPECT_FALSE(QFile::exists(path));
        }
        FIBITMAP *b = FreeImage_Load(c.fif, QFile::encodeName(written).constData(), 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(b), c.type);
        EXPECT_EQ(FreeImage_GetBPP(b), c.bpp);
        EXPECT_EQ(int(FreeImage_GetWidth(b)), w);
        EXPECT_EQ(int(FreeImage_GetHeight(b)), h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const unsigned short *s = &pic[(std::size_t(y) * w + x) * 3];
                if (c.type == FIT_RGB16) {
                    const FIRGB16 *px = reinterpret_cast<FIRGB16 *>(TopRow(b, y)) + x;
                    EXPECT_EQ(px->red, s[0]);
                    EXPECT_EQ(px->green, s[1]);
                    EXPECT_EQ(px->blue, s[2]);
                } else if (c.type == FIT_BITMAP && c.fif != FIF_JPEG) {
                    const BYTE *px = TopRow(b, y) + x * 3;
                    EXPECT_EQ(px[FI_RGBA_RED], s[0] >> 8);
                    EXPECT_EQ(px[FI_RGBA_GREEN], s[1] >> 8);
                    EXPECT_EQ(px[FI_RGBA_BLUE], s[2] >> 8);
                } else if (c.type == FIT_RGBF && c.fif == FIF_TIFF) {
                    // Brighter pictures rows lie lower: rows come out upright.
                    const FIRGBF *top = reinterpret_cast<FIRGBF *>(TopRow(b, 0)) + x;
                    const FIRGBF *bottom = reinterpret_cast<FIRGBF *>(TopRow(b, h - 1)) + x;
                    EXPECT_LT(top->red, bottom->red);
                }
            }
        }
        FreeImage_Unload(b);
    }
    // An ending the table does not know (or none at all) writes nothing, and
    // says so as an error line.
    for (const char *name : {"/out.bmp", "/rocket"}) {
        SCOPED_TRACE(name);
        CRecordingSink sink;
        EXPECT_FALSE(CImageWriter::SaveImageFile(dir.path() + name, pic.data(), 90, w, h, QString(), nullptr,
                                                 SSaveOptions(), 300));
        EXPECT_FALSE(QFile::exists(dir.path() + name));
        ASSERT_EQ(sink.Errors().size(), 1);
        EXPECT_TRUE(sink.Errors().first().contains(dir.path() + name));
        EXPECT_EQ(CImageWriter::LastError(), sink.Errors().first());
    }
    CRecordingSink sink;
    EXPECT_FALSE(CImageWriter::SaveImageFileFromFiBitmap(dir.path() + "/out.bmp", nullptr));
    EXPECT_EQ(sink.Errors().size(), 1);
}

TEST(CImageWriter, InternalExtensionsAreReplacedInTheExtensionOnly)
{
    EXPECT_EQ(CImageWriter::FilePathForWriting("/a/b.pn8/undo.pn8"), QString("/a/b.pn8/undo.png"));
    EXPECT_EQ(CImageWriter::FilePathForWriting("/a/x.tif32/r.tif32"), QString("/a/x.tif32/r.tif"));
    EXPECT_EQ(CImageWriter::FilePathForWriting("/a/x.tif32/r.jpg"), QString("/a/x.tif32/r.jpg"));
}

TEST(CImageWriter, JpegQuality)
{
    // 100 is what the save command and the exports pass for "the user's
    // setting". Slider at 0.9: trunc(0.9 * 90 + 10) = 91.
    SSaveOptions options;
    const struct {
        int given, used;
    } cases[] = {{100, 91}, {99, 99}, {85, 85}, {1, 1}, {0, 91}, {-3, 91}, {101, 91}};
    for (const auto &c : cases)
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
    for (const char *masterExt : {".jpg", ".tiff"})
        for (const char *ext : {".jpg", ".tiff", ".png"}) {
            SCOPED_TRACE(std::string(masterExt) + " -> " + ext);
            const QString master = dir.path() + "/master" + masterExt;
            if (QString(masterExt) == ".jpg")
                ASSERT_TRUE(CImageWriter::SaveJpgImageFileSimple(master, pic.data(), 90, w, h));
            else
                ASSERT_TRUE(
                    CImageWriter::SaveImageFile(master, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
            SetFileOrientation(master, 6);
            ASSERT_EQ(FileOrientation(master), 6);

            // Cropped too: the crop runs while the master is read.
            SCropData half;
            half.RRectCropRel.SetLeft(0.5f);
            const QString cropped = dir.path() + "/cropped" + ext;
            ASSERT_TRUE(CImageWriter::SaveImageFile(cropped, pic.data(), 0, w, h, master, &half, SSaveOptions(), 96));
            FIBITMAP *c = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(cropped).constData(), 0),
                                         QFile::encodeName(cropped).constData(), 0);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(FreeImage_GetWidth(c), unsigned(w / 2));
            FreeImage_Unload(c);

            const QString out = dir.path() + "/result" + ext;
            ASSERT_TRUE(CImageWriter::SaveImageFile(out, pic.data(), 0, w, h, master, nullptr, SSaveOptions(), 96));
            for (const QString &file : {out, cropped}) {
                SCOPED_TRACE(file.toStdString());
                EXPECT_EQ(FileOrientation(file), 1);
                EXPECT_EQ(FileExif(file, "Exif.Image.Make"), "Testkamera");
                EXPECT_EQ(FileExif(file, "Exif.Photo.DateTimeOriginal"), "2026:12:18 01:00:00");
                if (QString(ext) == ".png")
                    continue;
                FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(file).constData(), 0),
                                             QFile::encodeName(file).constData(), 0);
                ASSERT_NE(b, nullptr);
                // The file stores the resolution in its own unit: 96 dpi comes back.
                EXPECT_EQ(int(FreeImage_GetDotsPerMeterX(b) * 0.0254 + 0.5), 96);
                EXPECT_EQ(int(FreeImage_GetDotsPerMeterY(b) * 0.0254 + 0.5), 96);
                // The program's IPTC tags: its name, and its version number
                // (the version's field holds at most 10 bytes).
                for (auto [key, value] :
                     {std::pair{"OriginatingProgram", "VERSION_NAME TORVALE"}, {"ProgramVersion", "2.23.02756"}}) {
                    FITAG *tag = nullptr;
                    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_IPTC, b, key, &tag)) << key;
                    EXPECT_STREQ(static_cast<const char *>(FreeImage_GetTagValue(tag)), value);
                }
                FreeImage_Unload(b);
                if (QString(ext) == ".jpg") {
                    // Another library reads them from the JPEG as well.
                    auto image = Exiv2::ImageFactory::open(QFile::encodeName(file).toStdString());
                    image->readMetadata();
                    const Exiv2::IptcData &iptc = image->iptcData();
                    auto program = iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Program"));
                    ASSERT_NE(program, iptc.end());
                    EXPECT_STREQ(program->toString().c_str(), "VERSION_NAME TORVALE");
                }
            }
        }
}

TEST(CImageWriter, DpiIsStoredAsDotsPerMetre)
{
    FIBITMAP *b = FreeImage_Allocate(2, 2, 24);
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
    EXPECT_FALSE(CImageWriter::SaveImageFile(dir.path() + "/nofolder/x.tiff", pic.data(), 0, 5, 4, QString(), nullptr,
                                             SSaveOptions(), 300));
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
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(dir.path() + "/c.tiff").constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 3u);
    EXPECT_EQ(reinterpret_cast<FIRGB16 *>(TopRow(b, 0))->red, pic[3 * 3]);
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

// A full disk, a failing flush and a failing close: the writer reports the
// failure (never success), the good file that was there stays byte for byte,
// and no temporary file is left behind. The encoder's own success is no
// proof: these failures come after it.
TEST(CImageWriter, FullDiskKeepsTheOldFileAndReportsTheFailure)
{
    SSeamGuard guard;
    QTemporaryDir dir;
    using diskfaults::eClose;
    using diskfaults::eSync;
    using diskfaults::eWrite;
    const struct {
        diskfaults::EFault fault;
        qint64 freeBytes; // bytes the "disk" takes before it is full
        int eighths;      // or that many eighths of the old file's size
    } faults[] = {{eWrite, 0, 0}, {eWrite, 1, 0}, {eWrite, 0, 1}, {eWrite, 0, 4},
                  {eWrite, 0, 7}, {eSync, 0, 0},  {eClose, 0, 0}};
    // Every format on a small picture, and a JPEG large enough for the
    // writer to encode it in bands.
    const struct {
        const char *name;
        int w, h;
    } files[] = {{"good.tif", 40, 30}, {"good.tiff", 40, 30}, {"good.png", 40, 30},        {"good.jpg", 40, 30},
                 {"good.pn8", 40, 30}, {"good.ppm", 40, 30},  {"good.tif32", 40, 30},      {"good.exr", 40, 30},
                 {"good.hdr", 40, 30}, {"good.pfm", 40, 30},  {"good_bands.jpg", 256, 192}};
    for (const auto &file : files) {
        const char *ext = file.name;
        const int w = file.w, h = file.h;
        const auto pic = Picture(w, h);
        std::vector<unsigned short> other(pic.size());
        std::mt19937 noise(7u);
        for (auto &v : other)
            v = (unsigned short)(noise() & 0xffff);
        const QString path = dir.path() + "/" + file.name;
        // The replacing picture is noise, so it is never smaller than the old one.
        const QString written = CImageWriter::FilePathForWriting(path);
        const int banded = JpegBands::EncodedCount();
        ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 90, w, h, QString(), nullptr, SSaveOptions(), 300));
        if (h >= 192 && MP_UI_GetIdealThreadCount() >= 2) {
            ASSERT_EQ(JpegBands::EncodedCount(), banded + 1) << "the writer did not encode in bands";
        }
        const QByteArray good = Contents(written);
        ASSERT_FALSE(good.isEmpty());
        for (const auto &f : faults) {
            SCOPED_TRACE(std::string(ext) + " fault " + std::to_string(int(f.fault)) + " free " +
                         std::to_string(f.freeBytes));
            const diskfaults::CFailingDisk disk(f.fault, f.freeBytes + qint64(good.size()) * f.eighths / 8);
            CRecordingSink sink;
            EXPECT_FALSE(
                CImageWriter::SaveImageFile(path, other.data(), 90, w, h, QString(), nullptr, SSaveOptions(), 300));
            EXPECT_FALSE(sink.HasSuccess());
            ASSERT_EQ(sink.Errors().size(), 1);
            EXPECT_TRUE(sink.Errors().first().contains(CImageWriter::tr("konnte nicht erstellt werden")));
            EXPECT_TRUE(sink.Errors().first().contains(path));
            EXPECT_EQ(Contents(written), good);
        }
    }
    // Only the good files are there: no temporary file was left.
    for (const QString &e : Entries(dir.path()))
        EXPECT_TRUE(e.startsWith("good")) << e.toStdString();
    EXPECT_EQ(Entries(dir.path()).size(), 9); // ".pn8" and ".tif32" write ".png" and ".tif"
}

// A folder that cannot take the file: a "folder" that is a file (refused
// to every user) and a write-protected folder (root may write there, so
// that case needs another user). The save of a photo with a master, whose
// metadata is read beside the fill, fails aloud, names the file and
// leaves what was there as it was.
TEST(CImageWriter, AFolderThatCannotTakeTheFileFailsAloudAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const int w = 8, h = 6;
    const auto pic = Picture(w, h);
    const QString master = dir.path() + "/master.jpg";
    ASSERT_TRUE(CImageWriter::SaveJpgImageFileSimple(master, pic.data(), 90, w, h));
    QFile plain(dir.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a folder");
    plain.close();
    const QString locked = dir.path() + "/locked";
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(
        CImageWriter::SaveImageFile(locked + "/old.jpg", pic.data(), 90, w, h, master, nullptr, SSaveOptions(), 300));
    const QByteArray old = Contents(locked + "/old.jpg");
    ASSERT_FALSE(old.isEmpty());
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    for (const QString &path : {dir.path() + "/plain/new.jpg", locked + "/old.jpg", locked + "/new.tiff"}) {
        SCOPED_TRACE(path.toStdString());
        if (path.startsWith(locked) && ::geteuid() == 0)
            continue; // root writes into a write-protected folder
        CRecordingSink sink;
        EXPECT_FALSE(CImageWriter::SaveImageFile(path, pic.data(), 90, w, h, master, nullptr, SSaveOptions(), 300));
        EXPECT_FALSE(sink.HasSuccess());
        ASSERT_EQ(sink.Errors().size(), 1);
        EXPECT_TRUE(sink.Errors().first().contains(path));
        EXPECT_FALSE(CImageWriter::LastError().isEmpty());
    }
    EXPECT_EQ(Contents(dir.path() + "/plain"), QByteArray("not a folder"));
    EXPECT_EQ(Contents(locked + "/old.jpg"), old);
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0755), 0);
    EXPECT_EQ(Entries(locked), QStringList{"old.jpg"});
}

// A replaced file keeps its permissions, also a private one; a new file
// takes the umask's.
TEST(CImageWriter, PermissionsOfTheOldFileOrOfTheUmask)
{
    QTemporaryDir dir;
    const auto pic = Picture(5, 4);
    auto modeOf = [](const QString &p) {
        struct stat st;
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    const mode_t saved = ::umask(022);
    for (int mode : {0600, 0640, 0664, 0444}) {
        const QString path = dir.path() + QString("/p%1.png").arg(mode, 0, 8);
        ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, 5, 4, QString(), nullptr, SSaveOptions(), 300));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, 5, 4, QString(), nullptr, SSaveOptions(), 300));
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
    }
    for (auto [mask, mode] : {std::pair{mode_t(022), 0644}, {mode_t(077), 0600}, {mode_t(002), 0664}}) {
        ::umask(mask);
        const QString path = dir.path() + QString("/new%1.jpg").arg(int(mask), 0, 8);
        ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, 5, 4, QString(), nullptr, SSaveOptions(), 300));
        EXPECT_EQ(modeOf(path), mode) << std::oct << mask;
    }
    ::umask(saved);
}

// Temporary files that a killed run left for a target are removed at its
// next write; those of a running process and other files stay.
TEST(CImageWriter, StaleTemporaryFilesAreRemovedAtTheNextWrite)
{
    QTemporaryDir dir;
    const auto pic = Picture(5, 4);
    // A process that is surely gone: a child that has ended and been reaped.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    auto touch = [&dir](const QString &name) {
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("cut");
    };
    const QString dead = QString(".r.tiff.%1-Ab12Cd.part").arg(child);
    const QString older = ".r.tiff.Xy34Zw.part";                              // earlier builds' name
    const QString alive = QString(".r.tiff.%1-Qq00Qq.part").arg(::getpid());  // being written now
    const QString otherTarget = QString(".s.tiff.%1-Ab12Cd.part").arg(child); // another target's
    const QString notOurs = ".r.tiff.backup";
    for (const QString &n : {dead, older, alive, otherTarget, notOurs})
        touch(n);
    // A folder of a temporary's name is none of ours.
    const QString folder = QString(".r.tiff.%1-Fo1der.part").arg(child);
    ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
    EXPECT_TRUE(CSafeFileWriter::IsTemporaryFor(dead, "r.tiff"));
    EXPECT_FALSE(CSafeFileWriter::IsTemporaryFor(notOurs, "r.tiff"));
    EXPECT_FALSE(CSafeFileWriter::IsTemporaryFor(otherTarget, "r.tiff"));
    ASSERT_TRUE(CImageWriter::SaveImageFile(dir.path() + "/r.tiff", pic.data(), 0, 5, 4, QString(), nullptr,
                                            SSaveOptions(), 300));
    const QStringList left = Entries(dir.path());
    EXPECT_FALSE(left.contains(dead));
    EXPECT_FALSE(left.contains(older));
    EXPECT_TRUE(left.contains(alive));
    EXPECT_TRUE(left.contains(otherTarget));
    EXPECT_TRUE(left.contains(notOurs));
    EXPECT_TRUE(left.contains("r.tiff"));
    EXPECT_TRUE(QFileInfo(dir.path() + "/" + folder).isDir());
    EXPECT_EQ(left.size(), 4);
}

namespace {

// Noise around a level: large files that take their time to write.
std::vector<unsigned short> Noise(int w, int h, unsigned level, unsigned seed)
{
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    std::mt19937 random(seed);
    for (auto &v : p)
        v = (unsigned short)(level + random() % 8192);
    return p;
}

// Which of the two noise pictures (dark 0, bright 1) a file holds, by the
// mean red of its last row (the last one written): -1 when it cannot be
// loaded, -2 for a wrong size, -3 for a row of neither.
int WhichPicture(const QString &path, FREE_IMAGE_FORMAT fif, int w, int h)
{
    FIBITMAP *bitmap = FreeImage_Load(fif, QFile::encodeName(path).constData(), 0);
    if (bitmap == nullptr)
        return -1;
    int which = -2;
    if (int(FreeImage_GetWidth(bitmap)) == w && int(FreeImage_GetHeight(bitmap)) == h) {
        double sum = 0.0;
        for (int x = 0; x < w; ++x)
            sum += fif == FIF_JPEG ? double(TopRow(bitmap, h - 1)[x * 3 + FI_RGBA_RED]) * 256.0
                                   : double(reinterpret_cast<FIRGB16 *>(TopRow(bitmap, h - 1))[x].red);
        const double mean = sum / w;
        which = std::abs(mean - 12096.0) < 3000.0 ? 0 : std::abs(mean - 52096.0) < 3000.0 ? 1 : -3;
    }
    FreeImage_Unload(bitmap);
    return which;
}

} // namespace

// A saving process killed at random moments, a few hundred times: every
// target is always loadable and holds the old or the new picture, never a
// partial file, and beside it lies at most one temporary file.
TEST(CImageWriter, KilledWhileSavingLeavesOldOrNewAndOneTemporaryFile)
{
    QTemporaryDir dir;
    const int w = 160, h = 120;
    const auto a = Noise(w, h, 8000, 1u), b = Noise(w, h, 48000, 2u);
    const struct {
        const char *name;
        FREE_IMAGE_FORMAT fif;
    } targets[] = {{"/k.tiff", FIF_TIFF}, {"/k.png", FIF_PNG}, {"/k.jpg", FIF_JPEG}};
    for (const auto &t : targets)
        ASSERT_TRUE(CImageWriter::SaveImageFile(dir.path() + t.name, a.data(), 90, w, h, QString(), nullptr,
                                                SSaveOptions(), 300));
    std::mt19937 random(20261218u);
    int temporariesSeen = 0;
    for (int kill = 0; kill < 300; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 0;; ++i)
                for (const auto &t : targets)
                    CImageWriter::SaveImageFile(dir.path() + t.name, (i & 1) ? a.data() : b.data(), 90, w, h, QString(),
                                                nullptr, SSaveOptions(), 300);
        }
        ::usleep(useconds_t(random() % 6000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (const auto &t : targets) {
            SCOPED_TRACE(std::string(t.name) + " after kill " + std::to_string(kill));
            const QString path = dir.path() + t.name;
            ASSERT_GE(WhichPicture(path, t.fif, w, h), 0);
            int temporaries = 0;
            for (const QString &e : Entries(dir.path()))
                if (CSafeFileWriter::IsTemporaryFor(e, QFileInfo(path).fileName()))
                    ++temporaries;
            ASSERT_LE(temporaries, 1);
            temporariesSeen += temporaries;
        }
        // Nothing else appears in the folder.
        for (const QString &e : Entries(dir.path())) {
            bool known = false;
            for (const auto &t : targets)
                known =
                    known || e == QString(t.name).mid(1) || CSafeFileWriter::IsTemporaryFor(e, QString(t.name).mid(1));
            ASSERT_TRUE(known) << e.toStdString();
        }
    }
    std::printf("kills that left a temporary file: %d of 900 target checks\n", temporariesSeen);
}
