// Files written by other programs: orientation and EXIF values read with
// Exiv2 for every format, PFM row order, header checks before decoding,
// damaged EXIF segments and the routing of the libraries' messages.
#include "loading_fixture.h"

#include "exposure/exposure.h"
#include "exposure/picturefile.h"
#include "exposure/picturelimits.h"
#include "imageloader/imageloader.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace loadtest;

namespace {

class ForeignFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLibrary(); }
    QTemporaryDir dir;

    QString Write(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

// Stored pixel (x, y) from the top: a colour unique per position.
unsigned Coded(unsigned x, unsigned y) { return ((40u * x + 10u) << 16) | ((40u * y + 10u) << 8) | 0x80u; }

unsigned TopDown(FIBITMAP *b, unsigned x, unsigned y)
{
    const BYTE *p = FreeImage_GetScanLine(b, int(FreeImage_GetHeight(b) - 1 - y)) + 3 * x;
    return (unsigned(p[FI_RGBA_RED]) << 16) | (unsigned(p[FI_RGBA_GREEN]) << 8) | p[FI_RGBA_BLUE];
}

// Where the EXIF standard shows stored pixel data: the stored (x, y) seen at
// display position (dx, dy) of a stored w x h picture.
void StoredOf(int o, unsigned w, unsigned h, unsigned dx, unsigned dy, unsigned *x, unsigned *y)
{
    switch (o) {
    case 2:
        *x = w - 1 - dx;
        *y = dy;
        break;
    case 3:
        *x = w - 1 - dx;
        *y = h - 1 - dy;
        break;
    case 4:
        *x = dx;
        *y = h - 1 - dy;
        break;
    case 5:
        *x = dy;
        *y = dx;
        break;
    case 6:
        *x = dy;
        *y = h - 1 - dx;
        break;
    case 7:
        *x = w - 1 - dy;
        *y = h - 1 - dx;
        break;
    case 8:
        *x = w - 1 - dy;
        *y = dx;
        break;
    default:
        *x = dx;
        *y = dy;
        break;
    }
}

void WriteExif(const QString &path, const std::function<void(Exiv2::ExifData &)> &fill)
{
    auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
    image->readMetadata();
    Exiv2::ExifData data = image->exifData();
    fill(data);
    image->setExifData(data);
    image->writeMetadata();
}

void ExpectUpright(FIBITMAP *b, int o, unsigned w, unsigned h)
{
    ASSERT_NE(b, nullptr) << o;
    const bool quarter = o >= 5;
    ASSERT_EQ(FreeImage_GetWidth(b), quarter ? h : w) << o;
    ASSERT_EQ(FreeImage_GetHeight(b), quarter ? w : h) << o;
    for (unsigned dy = 0; dy < FreeImage_GetHeight(b); ++dy)
        for (unsigned dx = 0; dx < FreeImage_GetWidth(b); ++dx) {
            unsigned x, y;
            StoredOf(o, w, h, dx, dy, &x, &y);
            ASSERT_EQ(TopDown(b, dx, dy), Coded(x, y)) << "orientation " << o << " at " << dx << "," << dy;
        }
    EXPECT_EQ(Helper::ExifOrientation(b), 1) << o;
}

quint32 Crc32(const QByteArray &bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

QByteArray PngChunk(const char *type, const QByteArray &data)
{
    QByteArray c;
    const quint32 n = quint32(data.size());
    c.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    QByteArray body = QByteArray(type, 4) + data;
    c.append(body);
    const quint32 crc = Crc32(body);
    c.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
    return c;
}

QByteArray Le(quint32 v, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

QByteArray Be32(quint32 v)
{
    QByteArray b;
    for (int i = 3; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// An 8-bit RGB Photoshop file of w x h with the colours of Coded, its
// channels stored raw or run-length coded. Written here because FreeImage's
// own writer leaks its row table.
QByteArray PsdFile(unsigned w, unsigned h, bool runLength)
{
    auto be16 = [](unsigned v) { return Be32(v).right(2); };
    QByteArray f("8BPS", 4);
    f += be16(1) + QByteArray(6, '\0') + be16(3) + Be32(h) + Be32(w) + be16(8) + be16(3);
    f += Be32(0) + Be32(0) + Be32(0); // colour mode data, image resources, layers
    f += be16(runLength ? 1 : 0);
    QByteArray counts, rows;
    for (unsigned c = 0; c < 3; ++c) {
        for (unsigned y = 0; y < h; ++y) {
            QByteArray row;
            for (unsigned x = 0; x < w; ++x)
                row.append(char((Coded(x, y) >> (16 - 8 * c)) & 0xFF));
            if (!runLength) {
                rows += row;
                continue;
            }
            QByteArray coded; // literal runs of at most 128 bytes
            for (unsigned x = 0; x < w; x += 128) {
                const unsigned n = std::min(128u, w - x);
                coded.append(char(n - 1)).append(row.mid(int(x), int(n)));
            }
            counts += be16(unsigned(coded.size()));
            rows += coded;
        }
    }
    return f + counts + rows;
}

QByteArray Be16(quint32 v) { return Be32(v).right(2); }

// Read-only formats of FreeImage, written here: an SGI picture (3 channels,
// uncompressed with the colours of Coded, or run-length with no tables and
// no data), a 24-bit Sun raster and a 24-plane IFF (ILBM) picture; `rows`
// of the SGI and Sun raster pictures are stored.
QByteArray SgiFile(unsigned w, unsigned h, bool runLength, unsigned rows)
{
    QByteArray f = Be16(474);
    f.append(char(runLength ? 1 : 0)).append(char(1));
    f += Be16(3) + Be16(w) + Be16(h) + Be16(3) + Be32(0) + Be32(255);
    f += QByteArray(512 - f.size(), '\0');
    for (unsigned c = 0; c < 3 && !runLength; ++c)
        for (unsigned y = 0; y < rows; ++y) // bottom row first
            for (unsigned x = 0; x < w; ++x)
                f.append(char((Coded(x, h - 1 - y) >> (16 - 8 * c)) & 0xFF));
    return f;
}

QByteArray RasFile(unsigned w, unsigned h, unsigned rows)
{
    const unsigned rowBytes = (w * 24 + 15) / 16 * 2;
    QByteArray body;
    for (unsigned y = 0; y < rows; ++y) {
        QByteArray row;
        for (unsigned x = 0; x < w; ++x)
            row.append(char(Coded(x, y) & 0xFF))
                .append(char((Coded(x, y) >> 8) & 0xFF))
                .append(char(Coded(x, y) >> 16));
        body += row + QByteArray(int(rowBytes) - row.size(), '\0');
    }
    return Be32(0x59A66A95u) + Be32(w) + Be32(h) + Be32(24) + Be32(rowBytes * h) + Be32(1) + Be32(0) + Be32(0) + body;
}

QByteArray IffFile(unsigned w, unsigned h, bool withBody)
{
    auto chunk = [](const char *id, const QByteArray &data) {
        return QByteArray(id, 4) + Be32(unsigned(data.size())) + data + QByteArray(data.size() % 2, '\0');
    };
    QByteArray bmhd = Be16(w) + Be16(h) + Be16(0) + Be16(0);
    bmhd.append(char(24)).append(char(0)).append(char(0)).append(char(0));
    bmhd += Be16(0);
    bmhd.append(char(10)).append(char(11));
    bmhd += Be16(w) + Be16(h);
    const unsigned rowBytes = (w + 15) / 16 * 2;
    QByteArray body;
    for (unsigned y = 0; y < h && withBody; ++y)
        for (unsigned plane = 0; plane < 24; ++plane) {
            QByteArray row(int(rowBytes), '\0');
            for (unsigned x = 0; x < w; ++x) {
                const unsigned component = (Coded(x, y) >> (16 - 8 * (plane / 8))) & 0xFF;
                if ((component >> (plane % 8)) & 1)
                    row[int(x / 8)] = char(row[int(x / 8)] | (0x80 >> (x % 8)));
            }
            body += row;
        }
    const QByteArray form = QByteArray("ILBM", 4) + chunk("BMHD", bmhd) + chunk("BODY", body);
    return QByteArray("FORM", 4) + Be32(unsigned(form.size())) + form;
}

// Runs body in a child process with at most extraBytes more address space
// than this process uses now and a time limit; its exit code, or 128 + the
// signal that ended it. The child's standard output and error go to files.
int InChild(const std::function<int()> &body, uint64_t extraBytes, unsigned seconds, const QString &out,
            const QString &err)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        FILE *o = std::freopen(QFile::encodeName(out).constData(), "w", stdout);
        FILE *e = std::freopen(QFile::encodeName(err).constData(), "w", stderr);
        if (o == nullptr || e == nullptr)
            _exit(90);
        FILE *statm = std::fopen("/proc/self/statm", "r");
        unsigned long long pages = 0;
        if (statm == nullptr || std::fscanf(statm, "%llu", &pages) != 1)
            _exit(91);
        std::fclose(statm);
        if (extraBytes > 0) {
            const rlim_t limit = rlim_t(pages * uint64_t(sysconf(_SC_PAGESIZE)) + extraBytes);
            struct rlimit r = {limit, limit};
            if (setrlimit(RLIMIT_AS, &r) != 0)
                _exit(92);
        }
        alarm(seconds);
        const int rc = body();
        std::fflush(nullptr);
        _exit(rc);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

QString ReadText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

} // namespace

TEST_F(ForeignFiles, EveryOrientationOfATiffAndAPngIsAppliedOnce)
{
    const unsigned w = 5, h = 3;
    FIBITMAP *rgb = MakeRGB24(w, h, Coded);
    for (int o = 1; o <= 8; ++o) {
        const QString tif = Save(rgb, FIF_TIFF, dir, ("o" + std::to_string(o) + ".tif").c_str());
        WriteExif(tif, [o](Exiv2::ExifData &d) { d["Exif.Image.Orientation"] = uint16_t(o); });
        // Through the loader, which turns what the file says and nothing more.
        CImageLoader loader;
        loader.Enqueue(tif, true);
        loader.Load();
        FIBITMAP *b = loader.m_Bitmaps.value(0);
        ExpectUpright(b, o, w, h);
        if (b != nullptr)
            SharedPixels::Unload(b);
    }

    // A PNG's eXIf chunk, as cameras and phones write it.
    const QString plain = Save(rgb, FIF_PNG, dir, "plain.png");
    SharedPixels::Unload(rgb);
    Exiv2::ExifData exif;
    exif["Exif.Image.Orientation"] = uint16_t(6);
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    QFile in(plain);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray png = in.readAll();
    png.insert(8 + 25, PngChunk("eXIf", QByteArray(reinterpret_cast<const char *>(blob.data()), int(blob.size()))));
    const QString withExif = Write("exif.png", png);
    CImageLoader loader;
    loader.Enqueue(withExif, true);
    loader.Load();
    ExpectUpright(loader.m_Bitmaps.value(0), 6, w, h);
    if (loader.m_Bitmaps.value(0) != nullptr)
        SharedPixels::Unload(loader.m_Bitmaps.value(0));
}

TEST_F(ForeignFiles, ExifValuesOfATiffAreExiv2sAndTheCaptureTimeIsSet)
{
    FIBITMAP *rgb = MakeRGB24(8, 6, Coded);
    const QString tif = Save(rgb, FIF_TIFF, dir, "exif.tif");
    const QString jpg = Save(rgb, FIF_JPEG, dir, "exif.jpg");
    SharedPixels::Unload(rgb);
    auto fill = [](Exiv2::ExifData &d) {
        d["Exif.Photo.FNumber"] = Exiv2::Rational(28, 5);
        d["Exif.Photo.ExposureTime"] = Exiv2::Rational(1, 800);
        d["Exif.Photo.ISOSpeedRatings"] = uint16_t(400);
        d["Exif.Photo.FocalLength"] = Exiv2::Rational(85, 2);
        d["Exif.Photo.DateTimeOriginal"] = "2021:05:06 07:08:09";
        d["Exif.Image.DateTime"] = "2022:01:01 00:00:00";
    };
    WriteExif(tif, fill);
    WriteExif(jpg, fill);
    for (const QString &path : {tif, jpg}) {
        CExposure e;
        e.SetFilePath(path);
        SExifData *data = e.GetExif();
        EXPECT_EQ(e.m_sFNumber, "F5.6") << path.toStdString();
        EXPECT_FLOAT_EQ(e.m_fExposureTime, 1.0f / 800.0f);
        EXPECT_EQ(e.m_iISOSpeedRatings, 400);
        EXPECT_EQ(e.m_sFocalLength, "42.5 mm");
        EXPECT_EQ(e.m_sDateTimeOriginalString, "2021:05:06 07:08:09");
        // The time the picture was taken, not when the file was written.
        EXPECT_EQ(e.m_iDateTime, CExposure::DateTimeFromText("2021:05:06 07:08:09"));
        QString tables;
        for (const QString &t : data->mapTables)
            tables += t;
        // The tables show the values read here where FreeImage lists the tag.
        if (path == jpg) {
            EXPECT_TRUE(tables.contains("F5.6")) << tables.toStdString();
        }
        EXPECT_FALSE(tables.contains("F5.8"));
    }
}

TEST_F(ForeignFiles, AResolutionWithoutUnitKeepsTheDefault)
{
    struct Case {
        uint16_t unit;
        uint32_t resolution;
        int dpi;
    } cases[] = {{1, 1, 300}, {1, 72, 300}, {2, 240, 240}, {3, 100, 254}};
    FIBITMAP *rgb = MakeRGB24(4, 4, Coded);
    int i = 0;
    for (const Case &c : cases) {
        const QString jpg = Save(rgb, FIF_JPEG, dir, ("r" + std::to_string(i++) + ".jpg").c_str());
        WriteExif(jpg, [&c](Exiv2::ExifData &d) {
            d["Exif.Image.XResolution"] = Exiv2::URational(c.resolution, 1);
            d["Exif.Image.YResolution"] = Exiv2::URational(c.resolution, 1);
            d["Exif.Image.ResolutionUnit"] = c.unit;
        });
        CExposure e;
        e.SetFilePath(jpg);
        e.GetExif();
        EXPECT_EQ(e.m_iSourceDPIValue, c.dpi) << c.unit << " " << c.resolution;
        EXPECT_EQ(e.m_iDestDPIValue, c.dpi);
    }
    SharedPixels::Unload(rgb);
}

TEST_F(ForeignFiles, PfmRowsAreStoredBottomFirst)
{
    // Two rows of one pixel: the file's first row is the bottom one (red),
    // the second the top one (blue).
    QByteArray pfm("PF\n1 2\n-1.0\n");
    const float rows[6] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    pfm.append(reinterpret_cast<const char *>(rows), sizeof(rows));
    const QString path = Write("rows.pfm", pfm);
    FIBITMAP *b = PictureFile::Load(FIF_PFM, path, 0).bitmap;
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGBF);
    const FIRGBF *top =
        reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(b, 1)); // FreeImage counts from the bottom
    const FIRGBF *bottom = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(b, 0));
    EXPECT_EQ(top->blue, 1.0f);
    EXPECT_EQ(top->red, 0.0f);
    EXPECT_EQ(bottom->red, 1.0f);
    SharedPixels::Unload(b);
}

TEST_F(ForeignFiles, PicturesBeyondTheProjectLimitsAreRefusedWithTheirSize)
{
    FIBITMAP *wide = FreeImage_Allocate(int(PictureLimits::kMaxSide + 1), 1, 24);
    FIBITMAP *fits = FreeImage_Allocate(int(PictureLimits::kMaxSide), 2, 24);
    const QString tooWide = Save(wide, FIF_PNG, dir, "wide.png");
    const QString ok = Save(fits, FIF_PNG, dir, "fits.png");
    SharedPixels::Unload(wide);
    SharedPixels::Unload(fits);
    SSinkScope scope;
    EXPECT_EQ(PictureFile::Load(FIF_PNG, tooWide, 0).bitmap, nullptr);
    const auto errors = scope.sink.OfType(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.startsWith("wide.png: Datei konnte nicht geladen werden."))
        << errors[0].text.toStdString();
    EXPECT_TRUE(errors[0].text.contains("16384 x 1")) << errors[0].text.toStdString();
    FIBITMAP *b = PictureFile::Load(FIF_PNG, ok, 0).bitmap;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), PictureLimits::kMaxSide);
    SharedPixels::Unload(b);
    EXPECT_EQ(scope.sink.OfType(2).size(), 1u);
}

TEST_F(ForeignFiles, TinyFilesClaimingHugePicturesAreRefusedCheaply)
{
    // A PNG header claiming 30000 x 30000 with a token of data.
    QByteArray ihdr = Be32(30000) + Be32(30000);
    ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += PngChunk("IHDR", ihdr);
    png += PngChunk("IDAT", QByteArray::fromHex("789c63000000010001"));
    png += PngChunk("IEND", QByteArray());
    // Run-length TGAs: beyond the limits, and within them but far too short
    // for their pixels.
    auto tga = [](quint32 w, quint32 h) {
        QByteArray t(18, '\0');
        t[2] = 10;
        t[12] = char(w & 0xFF);
        t[13] = char(w >> 8);
        t[14] = char(h & 0xFF);
        t[15] = char(h >> 8);
        t[16] = 24;
        t.append(QByteArray(17, '\x7f'));
        return t;
    };
    // WebPs: an extended header claiming 16 million pixels a side, and a
    // lossy one at the format's largest size cut off after its header.
    QByteArray vp8x("RIFF", 4);
    vp8x += Le(87, 4) + QByteArray("WEBPVP8X", 8) + Le(10, 4) + Le(0, 4) + Le(0xFFFFFF, 3) + Le(0xFFFFFF, 3);
    vp8x += QByteArray(95 - vp8x.size(), '\0');
    QByteArray vp8("RIFF", 4);
    vp8 += Le(5000, 4) + QByteArray("WEBPVP8 ", 8) + Le(4990, 4) + QByteArray::fromHex("d00400") +
           QByteArray::fromHex("9d012a") + Le(16383, 2) + Le(16383, 2);
    vp8 += QByteArray(95 - vp8.size(), '\0');

    // GIFs whose first frame is larger than the logical screen: FreeImage
    // decodes the frame's size, beyond the limits or far beyond what the
    // few bytes of its data can encode.
    auto gif = [](quint32 w, quint32 h) {
        QByteArray g("GIF89a", 6);
        g += Le(9, 2) + Le(7, 2) + QByteArray::fromHex("000000");
        g += QByteArray::fromHex("21f9040000000000"); // graphic control extension
        g += QByteArray::fromHex("2c00000000") + Le(w, 2) + Le(h, 2) + QByteArray::fromHex("00");
        g += QByteArray::fromHex("0202444c003b");
        return g;
    };
    // A bitmap header claiming 4000 x 3000 true-colour pixels in 70 bytes.
    QByteArray bmp("BM", 2);
    bmp += Le(70, 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) + Le(4000, 4) + Le(3000, 4) + Le(1, 2) + Le(24, 2) + Le(0, 4) +
           Le(0, 4) + Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4);
    bmp += QByteArray(16, '\x40');
    // A whole 8 x 8 JPEG whose frame header is changed to claim 12000 x 12000.
    FIBITMAP *tiny = MakeRGB24(8, 8, Coded);
    QFile jf(Save(tiny, FIF_JPEG, dir, "tiny.jpg"));
    SharedPixels::Unload(tiny);
    EXPECT_TRUE(jf.open(QIODevice::ReadOnly));
    QByteArray jpeg = jf.readAll();
    const qsizetype sof = jpeg.indexOf(QByteArray::fromHex("ffc0"));
    ASSERT_GT(sof, 0);
    jpeg.replace(sof + 5, 4, Be32((12000u << 16) | 12000u).left(4));
    // Photoshop files cut off inside their picture data, which crash
    // FreeImage's reader.
    const QByteArray psd = PsdFile(64, 64, true), rawPsd = PsdFile(64, 64, false);
    // OpenEXR files cut off inside their header, on which OpenEXR's reader
    // never returns.
    FIBITMAP *rgb8 = MakeRGB24(64, 64, Coded);
    FIBITMAP *rgbf = FreeImage_ConvertToRGBF(rgb8);
    SharedPixels::Unload(rgb8);
    QFile ef(Save(rgbf, FIF_EXR, dir, "whole.exr"));
    SharedPixels::Unload(rgbf);
    EXPECT_TRUE(ef.open(QIODevice::ReadOnly));
    const QByteArray exr = ef.readAll();
    ASSERT_GT(exr.size(), 400);

    // A PNG whose text chunk claims almost 2 GB: libpng allocated the
    // chunk's stated length before reading it.
    QByteArray text =
        QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", Be32(2) + Be32(2) + QByteArray::fromHex("0802000000"));
    text += Be32(0x70000000u) + QByteArray("tEXtComment\0", 12) + QByteArray(28, 'x');
    text += PngChunk("IEND", QByteArray());
    // A lossy WebP whose RIFF and chunk sizes match the file but whose frame
    // claims 16383 x 16383: libwebp allocated the whole picture before it
    // found the coded data ending.
    QByteArray coded("RIFF", 4);
    coded += Le(86, 4) + QByteArray("WEBPVP8 ", 8) + Le(74, 4) + QByteArray::fromHex("d00400") +
             QByteArray::fromHex("9d012a") + Le(16383, 2) + Le(16383, 2);
    coded += QByteArray(94 - coded.size(), '\0');
    // JPEG XR files of one directory entry of descriptive metadata that the
    // JPEG XR library asserts on (26 bytes), and a string without its
    // terminating zero. They state no picture size, so the size check
    // refuses them already; the metadata check meets files of a known size
    // in JpegXrMetadataTheLibraryAssertsOnIsRefusedInAFileOfKnownSize.
    auto jxr = [](quint32 tag, quint32 type, quint32 count, quint32 value, const QByteArray &extra) {
        return QByteArray("II\xbc\x01", 4) + Le(8, 4) + Le(1, 2) + Le(tag, 2) + Le(type, 2) + Le(count, 4) +
               Le(value, 4) + Le(0, 4) + extra;
    };

    struct File {
        const char *name;
        FREE_IMAGE_FORMAT fif;
        QByteArray bytes;
        const char *size;
    } files[] = {
        {"text.png", FIF_PNG, text, "2 x 2"},
        {"coded.webp", FIF_WEBP, coded, "16383 x 16383"},
        {"meta.jxr", FIF_JXR, jxr(0x010E, 3, 1, 0, QByteArray()), nullptr},
        {"meta", FIF_JXR, jxr(0x010E, 3, 1, 0, QByteArray()), nullptr},
        {"string.jxr", FIF_JXR, jxr(0x010E, 2, 5, 26, "abcde"), nullptr},
        {"caption.jxr", FIF_JXR, jxr(0x9C9B, 1, 5, 26, "abcde"), nullptr},
        {"huge.png", FIF_PNG, png, "30000 x 30000"},
        {"huge.tga", FIF_TARGA, tga(65535, 65535), "65535 x 65535"},
        {"short.tga", FIF_TARGA, tga(12000, 12000), "12000 x 12000"},
        {"huge.webp", FIF_WEBP, vp8x, "16777216 x 16777216"},
        {"short.webp", FIF_WEBP, vp8, "16383 x 16383"},
        // Netpbm headers claiming megapixels in a few bytes: FreeImage would
        // decode them to full-size pictures of zeros. FreeImage names every
        // Netpbm form by one format.
        {"short.ppm", FIF_PBM, QByteArray("P6\n2121 5621\n255\n") + QByteArray(16, 'm'), "2121 x 5621"},
        {"short.pgm", FIF_PBM, QByteArray("P2\n4000 3000\n255\n1 2 3\n"), "4000 x 3000"},
        {"huge.gif", FIF_GIF, gif(20000, 20000), "20000 x 20000"},
        {"short.gif", FIF_GIF, gif(12000, 12000), "12000 x 12000"},
        {"short.bmp", FIF_BMP, bmp, "4000 x 3000"},
        {"short.jpg", FIF_JPEG, jpeg, "12000 x 12000"},
        // libjpeg steps over stray bytes in front of a segment.
        {"stray.jpg", FIF_JPEG, QByteArray(jpeg).insert(2, QByteArray(16, '\xbe')), "12000 x 12000"},
        {"cut.psd", FIF_PSD, psd.left(psd.size() / 2), "64 x 64"},
        {"cut-early.psd", FIF_PSD, psd.left(40), "64 x 64"},
        {"cut-raw.psd", FIF_PSD, rawPsd.left(rawPsd.size() - 1), "64 x 64"},
        {"cut-early.exr", FIF_EXR, exr.left(40), nullptr},
        {"cut.exr", FIF_EXR, exr.left(200), "64 x 64"},
        // FreeImage reads no header alone of these three: an SGI or IFF
        // picture beyond the limits reached the decoder.
        {"huge.sgi", FIF_SGI, SgiFile(65535, 65535, true, 0), "65535 x 65535"},
        {"short.sgi", FIF_SGI, SgiFile(4000, 3000, false, 1), "4000 x 3000"},
        {"short-rle.sgi", FIF_SGI, SgiFile(4000, 3000, true, 0), "4000 x 3000"},
        {"short.ras", FIF_RAS, RasFile(4000, 3000, 1), "4000 x 3000"},
        {"huge.iff", FIF_IFF, IffFile(20000, 20000, false), "20000 x 20000"},
    };
    EXPECT_LE(files[0].bytes.size(), 93);
    EXPECT_EQ(files[1].bytes.size(), 94);
    EXPECT_EQ(files[2].bytes.size(), 26);
    EXPECT_LE(files[6].bytes.size(), 172);
    EXPECT_EQ(files[7].bytes.size(), 35);
    EXPECT_EQ(files[9].bytes.size(), 95);
    for (const File &f : files) {
        const QString path = Write(f.name, f.bytes);
        ASSERT_EQ(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0), f.fif) << f.name;
        // Within 200 MB more memory and without hanging: refused, with the
        // size in the message and its cause (too large, or more than the file holds).
        const int rc = InChild(
            [&] {
                SSinkScope scope;
                FIBITMAP *b = PictureFile::Load(f.fif, path, 0).bitmap;
                if (b != nullptr)
                    return 1;
                const auto errors = scope.sink.OfType(2);
                // Refused by the header check, not only by the memory the
                // child is given.
                // A header that gave no size has none named ("(0 x 0)" would
                // say the file states an empty picture).
                const bool sized = f.size != nullptr;
                if (errors.size() != 1 || (sized && !errors[0].text.contains(QString::fromLatin1(f.size))) ||
                    errors[0].text.contains(QStringLiteral("(0 x 0)")) ||
                    !errors[0].text.contains(QString::fromUtf8("Datei konnte nicht geladen werden.")) ||
                    !(errors[0].text.contains(QString::fromUtf8("Ungültige Bildgröße")) ||
                      errors[0].text.contains(QString::fromUtf8("Die Datei ist abgeschnitten oder beschädigt."))))
                    return 2;
                return 0;
            },
            200u << 20, 20, dir.filePath("out.txt"), dir.filePath("err.txt"));
        EXPECT_EQ(rc, 0) << f.name;
    }

    // Whole files of the same formats still load, a GIF whose frame is the
    // screen's size among them.
    FIBITMAP *rgb = MakeRGB24(5, 3, Coded);
    FIBITMAP *palette = FreeImage_ColorQuantize(rgb, FIQ_WUQUANT);
    FIBITMAP *rgbFloat = FreeImage_ConvertToRGBF(rgb);
    struct Whole {
        FIBITMAP *bitmap;
        FREE_IMAGE_FORMAT fif;
        int flags;
        const char *name;
    } wholes[] = {
        {rgb, FIF_PPM, PNM_SAVE_RAW, "whole.ppm"},
        {rgb, FIF_PPM, PNM_SAVE_ASCII, "plain.ppm"},
        {palette, FIF_GIF, 0, "whole.gif"},
        {rgb, FIF_BMP, 0, "whole.bmp"},
        {rgb, FIF_JPEG, JPEG_QUALITYGOOD, "whole.jpg"},
        {rgb, FIF_JPEG, JPEG_PROGRESSIVE, "progressive.jpg"},
        {rgbFloat, FIF_EXR, 0, "whole.exr"},
        {rgbFloat, FIF_EXR, EXR_PIZ, "piz.exr"},
        {rgb, FIF_PNG, 0, "whole.png"},
        {rgb, FIF_WEBP, 0, "whole.webp"},
        {rgb, FIF_WEBP, WEBP_LOSSLESS, "lossless.webp"},
    };
    for (const Whole &w : wholes) {
        const QString path = Save(w.bitmap, w.fif, dir, w.name, w.flags);
        const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
        FIBITMAP *b = PictureFile::Load(fif, path, 0).bitmap;
        ASSERT_NE(b, nullptr) << w.name;
        EXPECT_EQ(FreeImage_GetWidth(b), 5u) << w.name;
        EXPECT_EQ(FreeImage_GetHeight(b), 3u) << w.name;
        SharedPixels::Unload(b);
    }
    struct Written {
        const char *name;
        FREE_IMAGE_FORMAT fif;
        QByteArray bytes;
    } written[] = {
        {"whole.sgi", FIF_SGI, SgiFile(5, 3, false, 3)},
        {"whole.ras", FIF_RAS, RasFile(5, 3, 3)},
        {"whole.iff", FIF_IFF, IffFile(5, 3, true)},
    };
    for (const Written &w : written) {
        const QString path = Write(w.name, w.bytes);
        ASSERT_EQ(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0), w.fif) << w.name;
        FIBITMAP *b = PictureFile::Load(w.fif, path, 0).bitmap;
        ASSERT_NE(b, nullptr) << w.name;
        EXPECT_EQ(FreeImage_GetWidth(b), 5u) << w.name;
        EXPECT_EQ(FreeImage_GetHeight(b), 3u) << w.name;
        SharedPixels::Unload(b);
    }
    // The system's JPEG XR writer fails, so no whole file is at hand: a
    // directory of sound metadata passes the metadata check; it states no
    // coded picture data, so it is refused as cut off, not for its size, and
    // the program goes on.
    {
        QByteArray sound = QByteArray("II\xbc\x01", 4) + Le(8, 4) + Le(3, 2);
        sound += Le(0x010E, 2) + Le(2, 2) + Le(6, 4) + Le(50, 4); // a string of 6 bytes at 50
        sound += Le(0xBC80, 2) + Le(4, 2) + Le(1, 4) + Le(5, 4);
        sound += Le(0xBC81, 2) + Le(3, 2) + Le(1, 4) + Le(3, 4);
        sound += Le(0, 4) + QByteArray("photo\0", 6);
        const QString path = Write("sound.jxr", sound);
        const int rc = InChild(
            [&] {
                SSinkScope scope;
                FIBITMAP *b = PictureFile::Load(FIF_JXR, path, 0).bitmap;
                if (b != nullptr)
                    SharedPixels::Unload(b);
                for (const auto &m : scope.sink.OfType(2))
                    if (m.text.contains(QString::fromUtf8("Ungültige Bildgröße")))
                        return 3;
                return 0;
            },
            200u << 20, 20, dir.filePath("out.txt"), dir.filePath("err.txt"));
        EXPECT_EQ(rc, 0);
    }
    for (bool runLength : {true, false}) {
        const QString path = Write(runLength ? "rle.psd" : "raw.psd", PsdFile(5, 3, runLength));
        FIBITMAP *b = PictureFile::Load(FIF_PSD, path, 0).bitmap;
        ASSERT_NE(b, nullptr) << runLength;
        EXPECT_EQ(FreeImage_GetWidth(b), 5u) << runLength;
        EXPECT_EQ(FreeImage_GetHeight(b), 3u) << runLength;
        EXPECT_EQ(TopDown(b, 4, 2), Coded(4, 2)) << runLength;
        SharedPixels::Unload(b);
    }
    SharedPixels::Unload(rgbFloat);
    SharedPixels::Unload(palette);
    SharedPixels::Unload(rgb);
}

// The program's own road: the type by the file's content, else by its
// extension. A header one byte short of its format's left the size unchecked,
// and FreeImage read the missing bytes as whatever it found: 12.9 GB for a
// TGA named by its extension alone, 2.7 GB for a Sun raster picture.
// JPEG XR files that state their picture size but carry one entry of
// descriptive metadata the JPEG XR library asserts on, which would end the
// whole program. The size tags come first, so they are read before the bad
// entry: the refusal names the size, and the size check has nothing to
// refuse; only the metadata check stands between these files and the
// library.
TEST_F(ForeignFiles, JpegXrMetadataTheLibraryAssertsOnIsRefusedInAFileOfKnownSize)
{
    // Image directory at 8 of three entries; its out-of-line values at 50.
    auto jxr = [](quint32 tag, quint32 type, quint32 count, quint32 value, const QByteArray &extra) {
        QByteArray f = QByteArray("II\xbc\x01", 4) + Le(8, 4) + Le(3, 2);
        f += Le(0xBC80, 2) + Le(4, 2) + Le(1, 4) + Le(5, 4); // width 5
        f += Le(0xBC81, 2) + Le(3, 2) + Le(1, 4) + Le(3, 4); // height 3
        f += Le(tag, 2) + Le(type, 2) + Le(count, 4) + Le(value, 4);
        f += Le(0, 4);
        return f + extra;
    };
    const struct {
        const char *name;
        QByteArray bytes;
    } files[] = {
        // A description of five characters without its terminating zero.
        {"unterminated.jxr", jxr(0x010E, 2, 5, 50, "abcde")},
        // A description stored as a number instead of a string.
        {"short-string.jxr", jxr(0x010E, 3, 1, 7, QByteArray())},
        // A camera make stored as undefined bytes.
        {"undefined-make.jxr", jxr(0x010F, 7, 4, 0x00636261, QByteArray())},
        // A UTF-16 caption of five bytes: no whole string of 16-bit units.
        {"odd-caption.jxr", jxr(0x9C9B, 1, 5, 50, QByteArray("a\0b\0\0", 5))},
    };
    for (const auto &f : files) {
        EXPECT_EQ(f.bytes.size() >= 50, true) << f.name;
        const QString path = Write(f.name, f.bytes);
        ASSERT_EQ(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0), FIF_JXR) << f.name;
        // In a child: without the check the library ends the process
        // (SIGABRT, 134).
        const int rc = InChild(
            [&] {
                SSinkScope scope;
                FIBITMAP *b = PictureFile::Load(FIF_JXR, path, 0).bitmap;
                if (b != nullptr)
                    return 1;
                const auto errors = scope.sink.OfType(2);
                if (errors.size() != 1 || !errors[0].text.contains(QStringLiteral("5 x 3")) ||
                    !errors[0].text.contains(QString::fromUtf8("Die Datei ist abgeschnitten oder beschädigt.")))
                    return 2;
                return 0;
            },
            200u << 20, 20, dir.filePath("out.txt"), dir.filePath("err.txt"));
        EXPECT_EQ(rc, 0) << f.name << "\n" << ReadText(dir.filePath("err.txt")).toStdString();
    }
}

TEST_F(ForeignFiles, AHeaderShorterThanItsFormatIsRefusedWhateverNamesTheFormat)
{
    struct Road : CLoadThread {
        using CLoadThread::CLoadThread;
        using CLoadThread::run;
    };
    const QByteArray ras = Be32(0x59A66A95u) + Be32(30000) + Be32(30000) + Be32(24) + Be32(30000u * 30000u * 3u) +
                           Be32(1) + Be32(0) + Be32(0);
    struct Short {
        const char *name;
        QByteArray bytes;
        FREE_IMAGE_FORMAT byContent;
    } files[] = {
        {"short-header.tga", QByteArray::fromHex("000002000000000000000000ffffffff18"), FIF_UNKNOWN},
        {"short-header.ras", ras.left(31), FIF_RAS},
        {"short-header.sgi", QByteArray::fromHex("01da0001000300ffff"), FIF_SGI},
    };
    ASSERT_EQ(files[0].bytes.size(), 17);
    for (const Short &f : files) {
        const QString path = Write(f.name, f.bytes);
        ASSERT_EQ(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0), f.byContent) << f.name;
        const int rc = InChild(
            [&] {
                SSinkScope scope;
                Road road(path, true);
                road.run();
                if (road.m_pResult != nullptr)
                    return 1;
                const auto errors = scope.sink.OfType(2);
                if (!road.m_bReported || errors.size() != 1 ||
                    !errors[0].text.contains(QString::fromUtf8("Die Datei ist abgeschnitten oder beschädigt.")))
                    return 2;
                return 0;
            },
            200u << 20, 5, dir.filePath("out.txt"), dir.filePath("err.txt"));
        EXPECT_EQ(rc, 0) << f.name << ": " << ReadText(dir.filePath("out.txt")).toStdString()
                         << ReadText(dir.filePath("err.txt")).toStdString();
    }
}

TEST_F(ForeignFiles, ADamagedExifSegmentIsLeftOutAndThePictureLoads)
{
    // An EXIF segment whose first directory claims 65535 entries in a few
    // bytes: FreeImage's EXIF reader walks off the end of it.
    FIBITMAP *rgb = MakeRGB24(8, 8, Coded);
    const QString plain = Save(rgb, FIF_JPEG, dir, "plain.jpg", JPEG_QUALITYBAD | JPEG_BASELINE);
    SharedPixels::Unload(rgb);
    QFile in(plain);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray jpeg = in.readAll();
    QByteArray tiff =
        QByteArray("II*\0", 4) + Le(8, 4) + Le(0xFFFF, 2) + Le(0x0112, 2) + Le(3, 2) + Le(1, 4) + Le(6, 4);
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((app1.size() + 2) >> 8)).append(char((app1.size() + 2) & 0xFF)).append(app1);
    jpeg.insert(2, segment);
    const QString damaged = Write("damaged.jpg", jpeg);

    const QString out = dir.filePath("out.txt");
    const int rc = InChild(
        [&] {
            FIBITMAP *b = PictureFile::Load(FIF_JPEG, damaged, JPEG_ACCURATE | JPEG_EXIFROTATE).bitmap;
            if (b == nullptr)
                return 1;
            if (FreeImage_GetWidth(b) != 8 || FreeImage_GetHeight(b) != 8)
                return 2;
            SharedPixels::Unload(b);
            // The metadata road reads the same file.
            CExposure e;
            e.SetFilePath(damaged);
            e.GetExif();
            return 0;
        },
        200u << 20, 20, out, dir.filePath("err.txt"));
    EXPECT_EQ(rc, 0);
    // A warning: told on standard error.
    const QString err = ReadText(dir.filePath("err.txt"));
    EXPECT_TRUE(err.contains("damaged.jpg: the EXIF segment is damaged and is left out")) << err.toStdString();
}

TEST_F(ForeignFiles, ADamagedExifSegmentBehindStrayBytesOrCutOffIsLeftOut)
{
    // The decoder skips stray bytes before a marker and hands a segment cut
    // off by the end of the file to the EXIF reader with what there is: both
    // reach FreeImage's EXIF walk unless the check finds them too.
    FIBITMAP *rgb = MakeRGB24(8, 8, Coded);
    const QString plain = Save(rgb, FIF_JPEG, dir, "plain.jpg", JPEG_QUALITYBAD | JPEG_BASELINE);
    SharedPixels::Unload(rgb);
    QFile in(plain);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray jpeg = in.readAll();
    const QByteArray tiff =
        QByteArray("II*\0", 4) + Le(8, 4) + Le(0xFFFF, 2) + Le(0x0112, 2) + Le(3, 2) + Le(1, 4) + Le(6, 4);
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((app1.size() + 2) >> 8)).append(char((app1.size() + 2) & 0xFF)).append(app1);

    QByteArray stray = jpeg;
    stray.insert(2, QByteArray(15, '\xBE') + segment);
    // The segment claims far more bytes than the file holds.
    QByteArray cut = jpeg.left(2) + QByteArray("\xFF\xE1\x7F\xF0", 4) + app1;

    // The cut one is refused as cut off before any reader sees its EXIF.
    struct Case {
        const char *name;
        QByteArray bytes;
        bool loads;
    } cases[] = {{"stray.jpg", stray, true}, {"cut.jpg", cut, false}};
    for (const Case &c : cases) {
        const QString path = Write(c.name, c.bytes);
        const QString out = dir.filePath("out.txt");
        const int rc = InChild(
            [&] {
                FIBITMAP *b = PictureFile::Load(FIF_JPEG, path, JPEG_ACCURATE | JPEG_EXIFROTATE).bitmap;
                if ((b != nullptr) != c.loads)
                    return 1;
                if (b != nullptr && (FreeImage_GetWidth(b) != 8 || FreeImage_GetHeight(b) != 8))
                    return 2;
                if (b != nullptr)
                    SharedPixels::Unload(b);
                return 0;
            },
            200u << 20, 20, out, dir.filePath("err.txt"));
        EXPECT_EQ(rc, 0) << c.name;
        const QString err = ReadText(dir.filePath("err.txt"));
        if (c.loads) {
            EXPECT_TRUE(err.contains(QString::fromLatin1(c.name) + ": the EXIF segment is damaged and is left out"))
                << c.name << ": " << err.toStdString();
        }
    }
}

TEST_F(ForeignFiles, LibTiffWarningsGoThroughFreeImagesMessageHook)
{
    FIBITMAP *rgb = MakeRGB24(4, 4, Coded);
    const QString tif = Save(rgb, FIF_TIFF, dir, "warn.tif");
    SharedPixels::Unload(rgb);
    // An EXIF directory makes libtiff warn about tags it does not know.
    WriteExif(tif, [](Exiv2::ExifData &d) {
        d["Exif.Photo.ExposureTime"] = Exiv2::Rational(1, 100);
        d["Exif.Photo.FNumber"] = Exiv2::Rational(4, 1);
    });
    const QString out = dir.filePath("out.txt"), err = dir.filePath("err.txt");
    const int rc = InChild(
        [&] {
            FreeImage_SetOutputMessage([](FREE_IMAGE_FORMAT, const char *m) { std::printf("hook: %s\n", m); });
            FIBITMAP *b = PictureFile::Load(FIF_TIFF, tif, 0).bitmap;
            if (b == nullptr)
                return 1;
            SharedPixels::Unload(b);
            return 0;
        },
        0, 20, out, err);
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(ReadText(err).contains("TIFF")) << ReadText(err).toStdString();
    // libtiff's warnings about the file come through the hook; its answers
    // to FreeImage's lookups of the EXIF tags its table lacks, which say
    // nothing of the file, are not passed on.
    EXPECT_TRUE(ReadText(out).contains("hook: TIFFReadCustomDirectory")) << ReadText(out).toStdString();
    EXPECT_FALSE(ReadText(out).contains("TIFFFieldWithTag")) << ReadText(out).toStdString();
}
