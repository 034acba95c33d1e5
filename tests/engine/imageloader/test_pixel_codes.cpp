// What the codes of a run-length or dictionary coding make, counted before
// the decoder runs: a picture its codes fill opens with its pixels, one they
// do not fill up to its last row is refused as cut off, with its size. Whole
// files in the forms other programs write (later bitmap headers, ImageMagick's
// run-length rows, a PFM comment) open; a JPEG of more scans than a decoder
// of untrusted files takes and a JPEG XR file are named for what they are.
#include "loading_fixture.h"
#include "unfilled_files.h"

#include "exposure/picturefile.h"
#include "exposure/pictureformats.h"
#include "exposure/sharedpixels.h"
#include "imageloader/imageloader.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace loadtest;
using loadtest::unfilled::Be;
using loadtest::unfilled::Le;

namespace {

struct SRoad : CLoadThread {
    using CLoadThread::CLoadThread;
    using CLoadThread::run;
};

// The palette index of pixel (x, y), counted from the top: runs of one
// index, then stretches where every pixel differs.
unsigned Index(unsigned x, unsigned y, unsigned colours)
{
    const unsigned v = (x / 7 + y / 3) % 4 == 0 ? (x * 5 + y * 3) : (y / 2 + x / 11);
    return v % colours;
}

// The indices of one row as run-length codes: runs of repeated indices,
// stored stretches (padded to 16 bits) of three or more that differ, a
// run of one or two otherwise.
QByteArray RleRow(const std::vector<unsigned> &row, bool four)
{
    QByteArray out;
    const std::size_t n = row.size();
    std::size_t x = 0;
    while (x < n) {
        std::size_t same = 1;
        while (x + same < n && same < 255 && row[x + same] == row[x])
            ++same;
        if (same >= 2 || n - x < 3) {
            const std::size_t count = same >= 2 ? same : 1;
            const unsigned value = four ? (row[x] << 4) | row[x] : row[x];
            out += QByteArray(1, char(count)) + QByteArray(1, char(value));
            x += count;
            continue;
        }
        std::size_t stored = 1;
        while (x + stored < n && stored < 254 && row[x + stored] != row[x + stored - 1])
            ++stored;
        if (stored < 3) {
            out += QByteArray(1, '\1') + QByteArray(1, char(four ? (row[x] << 4) | row[x] : row[x]));
            ++x;
            continue;
        }
        QByteArray data;
        for (std::size_t i = 0; i < stored; i += four ? 2 : 1) {
            if (four)
                data.append(char((row[x + i] << 4) | (i + 1 < stored ? row[x + i + 1] : 0)));
            else
                data.append(char(row[x + i]));
        }
        if (data.size() % 2 != 0)
            data.append('\0');
        out += QByteArray(1, '\0') + QByteArray(1, char(stored)) + data;
        x += stored;
    }
    return out;
}

// A run-length bitmap (RLE8, or RLE4 with `four`) of the indices, bottom row
// first, each row ended by an end-of-line code but the last, which the
// end-of-bitmap code ends; `lastLineEnd` ends the last row with an
// end-of-line code as well (as ImageMagick writes them). `infoSize` 40 or
// 124.
QByteArray RleBitmapOf(unsigned w, unsigned h, bool four, bool lastLineEnd, unsigned infoSize = 40)
{
    const unsigned colours = four ? 16 : 256;
    QByteArray data;
    for (unsigned r = 0; r < h; ++r) {
        std::vector<unsigned> row(w);
        for (unsigned x = 0; x < w; ++x)
            row[x] = Index(x, h - 1 - r, colours);
        data += RleRow(row, four);
        if (r + 1 < h || lastLineEnd)
            data += QByteArray(2, '\0');
    }
    data += QByteArray::fromHex("0001");
    const unsigned offset = 14 + infoSize + 4 * colours;
    QByteArray b = QByteArray("BM") + Le(offset + quint32(data.size()), 4) + Le(0, 4) + Le(offset, 4);
    QByteArray info = Le(infoSize, 4) + Le(w, 4) + Le(h, 4) + Le(1, 2) + Le(four ? 4 : 8, 2) + Le(four ? 2 : 1, 4) +
                      Le(quint32(data.size()), 4) + Le(2835, 4) + Le(2835, 4) + Le(colours, 4) + Le(0, 4);
    if (infoSize == 124)
        info += QByteArray(16, '\0') + QByteArray("BGRs") + QByteArray(36 + 12, '\0') + Le(4, 4) + QByteArray(12, '\0');
    b += info;
    for (unsigned i = 0; i < colours; ++i)
        b += Le(i * 0x030507u & 0xFFFFFF, 4);
    return b + data;
}

// A 24-bit bitmap of a pattern, uncompressed, with an information header of
// `infoSize` bytes (40, 108 or 124); or of 32 bits in bit fields.
QByteArray StoredBitmap(unsigned w, unsigned h, unsigned infoSize, bool fields = false)
{
    const unsigned bpp = fields ? 32 : 24, rowBytes = (w * bpp / 8 + 3) / 4 * 4;
    QByteArray pixels;
    for (unsigned r = 0; r < h; ++r) {
        QByteArray row;
        for (unsigned x = 0; x < w; ++x) {
            const unsigned y = h - 1 - r;
            row += QByteArray(1, char(x * 40)) + QByteArray(1, char(y * 60)) + QByteArray(1, char((x ^ y) * 9));
            if (fields)
                row += QByteArray(1, '\xff');
        }
        pixels += row + QByteArray(int(rowBytes) - row.size(), '\0');
    }
    const unsigned offset = 14 + infoSize;
    QByteArray info = Le(infoSize, 4) + Le(w, 4) + Le(h, 4) + Le(1, 2) + Le(bpp, 2) + Le(fields ? 3 : 0, 4) +
                      Le(quint32(pixels.size()), 4) + Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4);
    if (infoSize > 40) {
        info += Le(fields ? 0xFF0000u : 0, 4) + Le(fields ? 0xFF00u : 0, 4) + Le(fields ? 0xFFu : 0, 4) +
                Le(fields ? 0xFF000000u : 0, 4) + QByteArray("BGRs");
        info += QByteArray(int(infoSize) - info.size(), '\0');
    }
    return QByteArray("BM") + Le(offset + quint32(pixels.size()), 4) + Le(0, 4) + Le(offset, 4) + info + pixels;
}

// LZW codes of 2-bit pixels as pairs of (code, width): a clear code before
// every two pixels keeps every code at 3 bits.
QByteArray GifOfPixels(unsigned w, unsigned h, uint64_t pixels)
{
    std::vector<unsigned> codes;
    for (uint64_t i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            codes.push_back(4);
        codes.push_back(unsigned(i % 3));
    }
    codes.push_back(5);
    // The screen is the frame's size; a two-colour global table.
    QByteArray g = unfilled::GifOfCodes(w, codes);
    g.replace(6, 4, Le(w, 2) + Le(h, 2));
    g.replace(13 + 5, 4, Le(w, 2) + Le(h, 2));
    return g;
}

QString Write(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    return WriteFile(dir, name, bytes);
}

// The road's refusal of a file: the first error's text, empty when it
// loaded (its size then in *w, *h).
std::string Refusal(const QString &path, unsigned *w = nullptr, unsigned *h = nullptr)
{
    SSinkScope scope;
    SRoad road(path, true);
    road.run();
    if (road.m_pResult != nullptr) {
        if (w != nullptr)
            *w = FreeImage_GetWidth(road.m_pResult);
        if (h != nullptr)
            *h = FreeImage_GetHeight(road.m_pResult);
        SharedPixels::Unload(road.m_pResult);
        return std::string();
    }
    const auto errors = scope.sink.OfType(2);
    return errors.empty() ? std::string("(no message)") : errors[0].text.toStdString();
}

// The palette indices of an 8-bit or 4-bit bitmap equal Index().
bool IndicesAre(FIBITMAP *b, unsigned colours)
{
    const unsigned w = FreeImage_GetWidth(b), h = FreeImage_GetHeight(b), bpp = FreeImage_GetBPP(b);
    for (unsigned y = 0; y < h; ++y) {
        const BYTE *row = FreeImage_GetScanLine(b, int(h - 1 - y));
        for (unsigned x = 0; x < w; ++x) {
            const unsigned v = bpp == 8 ? row[x] : (x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
            if (v != Index(x, y, colours))
                return false;
        }
    }
    return true;
}

} // namespace

// Whole files in each coding open with their pixels: GIFs from FreeImage's
// writer (a pattern whose table fills and starts again, a flat picture of
// codes that name the string they add), run-length bitmaps of runs and
// stored stretches, a progressive JPEG of its writer's scans.
TEST(PixelCodes, WholeFilesInEachCodingOpenWithTheirPixels)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // GIF: the decoded indices are the quantised picture's.
    FIBITMAP *pattern = MakeRGB24(317, 211, [](unsigned x, unsigned y) {
        return (((x * 13) & 0xFF) << 16) | (((y * 7) & 0xFF) << 8) | ((x * y) & 0xFF);
    });
    FIBITMAP *flat = MakeRGB24(1024, 1024, [](unsigned, unsigned) { return 0x336699u; });
    for (FIBITMAP *source : {pattern, flat}) {
        FIBITMAP *quantised = FreeImage_ColorQuantize(source, FIQ_WUQUANT);
        const QString path = Save(quantised, FIF_GIF, dir, source == flat ? "flat.gif" : "pattern.gif");
        EXPECT_EQ(Refusal(path), "") << path.toStdString();
        FIBITMAP *b = PictureFile::Load(FIF_GIF, path, 0).bitmap;
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(FreeImage_GetWidth(b), FreeImage_GetWidth(source));
        ASSERT_EQ(FreeImage_GetHeight(b), FreeImage_GetHeight(source));
        bool same = true;
        for (unsigned y = 0; y < FreeImage_GetHeight(b) && same; ++y)
            same = std::memcmp(FreeImage_GetScanLine(b, int(y)), FreeImage_GetScanLine(quantised, int(y)),
                               FreeImage_GetWidth(b)) == 0;
        EXPECT_TRUE(same) << path.toStdString();
        SharedPixels::Unload(b);
        FreeImage_Unload(quantised);
    }
    // A frame that its codes fill up to its last row only.
    EXPECT_EQ(Refusal(Write(dir, "last-row.gif", GifOfPixels(64, 64, 64 * 63 + 1))), "");

    // Run-length bitmaps.
    for (const bool four : {false, true}) {
        const QString path = Write(dir, four ? "whole-rle4.bmp" : "whole-rle8.bmp", RleBitmapOf(203, 77, four, false));
        EXPECT_EQ(Refusal(path), "") << path.toStdString();
        FIBITMAP *b = PictureFile::Load(FIF_BMP, path, 0).bitmap;
        ASSERT_NE(b, nullptr) << four;
        EXPECT_EQ(FreeImage_GetWidth(b), 203u);
        EXPECT_EQ(FreeImage_GetHeight(b), 77u);
        EXPECT_TRUE(IndicesAre(b, four ? 16 : 256)) << four;
        SharedPixels::Unload(b);
    }

    // Progressive JPEGs from FreeImage's writer, in colour and in grey.
    FIBITMAP *grey = FreeImage_ConvertToGreyscale(pattern);
    for (FIBITMAP *source : {pattern, grey}) {
        const QString path = Save(source, FIF_JPEG, dir, source == grey ? "grey-progressive.jpg" : "progressive.jpg",
                                  JPEG_PROGRESSIVE | JPEG_QUALITYSUPERB);
        EXPECT_EQ(Refusal(path), "") << path.toStdString();
    }
    // Run-length TGA and Radiance pictures from FreeImage's writer, and an
    // SGI picture of runs of up to 127 samples, cut at each row's end.
    {
        const QString tga = Save(pattern, FIF_TARGA, dir, "pattern-rle.tga", TARGA_SAVE_RLE);
        unsigned w = 0, h = 0;
        EXPECT_EQ(Refusal(tga, &w, &h), "");
        EXPECT_EQ(w, 317u);
        EXPECT_EQ(h, 211u);
        FIBITMAP *floats = FreeImage_ConvertToRGBF(pattern);
        const QString hdr = Save(floats, FIF_HDR, dir, "pattern.hdr");
        FreeImage_Unload(floats);
        EXPECT_EQ(Refusal(hdr, &w, &h), "");
        EXPECT_EQ(w, 317u);
        QByteArray sgi = Be(474, 2) + QByteArray::fromHex("0101") + Be(2, 2) + Be(300, 2) + Be(40, 2) + Be(1, 2);
        sgi += QByteArray(512 - sgi.size(), '\0');
        const QByteArray row = QByteArray::fromHex("7f107f202e3000");
        for (quint32 r = 0; r < 40; ++r)
            sgi += Be(512 + 8 * 40 + r * quint32(row.size()), 4);
        for (quint32 r = 0; r < 40; ++r)
            sgi += Be(quint32(row.size()), 4);
        for (int r = 0; r < 40; ++r)
            sgi += row;
        EXPECT_EQ(Refusal(Write(dir, "runs.sgi", sgi), &w, &h), "");
        EXPECT_EQ(w, 300u);
        EXPECT_EQ(h, 40u);
    }
    // And one of a hundred scans, the most a decoder of outside files takes.
    EXPECT_EQ(Refusal(Write(dir, "scans-100.jpg", unfilled::ProgressiveJpeg(256, 99))), "");
    FreeImage_Unload(grey);
    FreeImage_Unload(pattern);
    FreeImage_Unload(flat);
}

// Codes that do not fill the picture up to its last row, however many bytes
// or rows they take: each refused as cut off, with the size it states.
TEST(PixelCodes, CodesThatDoNotFillThePictureAreRefusedWithItsSize)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A 64 x 64 RLE8 bitmap of the runs given (bottom row first).
    auto rle8 = [](const QByteArray &data) {
        QByteArray b = QByteArray("BM") + Le(14 + 40 + 1024 + quint32(data.size()), 4) + Le(0, 4) + Le(1078, 4);
        b += Le(40, 4) + Le(64, 4) + Le(64, 4) + Le(1, 2) + Le(8, 2) + Le(1, 4) + Le(quint32(data.size()), 4) +
             Le(2835, 4) + Le(2835, 4) + Le(256, 4) + Le(0, 4);
        for (int i = 0; i < 256; ++i)
            b += Le(quint32(i) * 0x010101u, 4);
        return b + data;
    };
    auto rows = [](int n, const QByteArray &row) {
        QByteArray r;
        for (int i = 0; i < n; ++i)
            r += row + QByteArray(2, '\0');
        return r;
    };
    const QByteArray full = QByteArray::fromHex("4011"); // a run of 64
    const QByteArray half = QByteArray::fromHex("2011");
    const struct {
        const char *name;
        QByteArray bytes;
        bool whole;
    } cases[] = {
        {"half-the-rows.bmp", rle8(rows(32, full) + QByteArray::fromHex("0001")), false},
        {"half-of-each-row.bmp", rle8(rows(64, half) + QByteArray::fromHex("0001")), false},
        // Moves over pixels make none: to the last row, which a run fills.
        {"moved-to-the-last-row.bmp", rle8(QByteArray::fromHex("0002003f") + full + QByteArray::fromHex("0001")),
         false},
        // Runs past a row's end fill no other row.
        {"runs-past-the-rows.bmp", rle8(rows(32, QByteArray::fromHex("ff11ff11")) + QByteArray::fromHex("0001")),
         false},
        {"all-but-half-the-last-row.bmp", rle8(rows(63, full) + half + QByteArray::fromHex("0001")), true},
        {"codes-for-all-but-the-last-row.gif", GifOfPixels(64, 64, 64 * 63), false},
        {"codes-for-half.gif", GifOfPixels(64, 64, 64 * 32), false},
        {"codes-for-half-then-junk.gif", GifOfPixels(64, 64, 64 * 32) + unfilled::Noise(4000, 7), false},
        {"codes-for-all.gif", GifOfPixels(64, 64, 64 * 64), true},
    };
    for (const auto &c : cases) {
        unsigned w = 0, h = 0;
        const std::string refusal = Refusal(Write(dir, c.name, c.bytes), &w, &h);
        if (c.whole) {
            EXPECT_EQ(refusal, "") << c.name;
            EXPECT_EQ(w, 64u) << c.name;
            EXPECT_EQ(h, 64u) << c.name;
        } else {
            EXPECT_NE(refusal.find("Die Datei ist abgeschnitten oder beschädigt. (64 x 64)"), std::string::npos)
                << c.name << ": " << refusal;
        }
    }
    // A JPEG of one scan more than the bound is named for its scans.
    const std::string scans = Refusal(Write(dir, "scans-101.jpg", unfilled::ProgressiveJpeg(256, 100)));
    EXPECT_NE(scans.find("Die Datei enthält zu viele Scans. (256 x 256)"), std::string::npos) << scans;
}

// Whole files in the forms other programs write that FreeImage's reader
// takes only in another: a bitmap with a later information header
// (ImageMagick writes the 124-byte one), run-length rows whose last row ends
// with an end-of-line code before the end of the bitmap (ImageMagick's
// RLE8), a PFM with a comment line (vips writes "#vips2ppm").
TEST(PixelCodes, WholeFilesOfOtherProgramsOpen)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char *name;
        QByteArray bytes;
    } stored[] = {
        {"v3.bmp", StoredBitmap(5, 3, 40)},
        {"v4.bmp", StoredBitmap(5, 3, 108)},
        {"v5.bmp", StoredBitmap(5, 3, 124)},
        {"v5-bitfields.bmp", StoredBitmap(5, 3, 124, true)},
    };
    for (const auto &s : stored) {
        const QString path = Write(dir, s.name, s.bytes);
        EXPECT_EQ(Refusal(path), "") << s.name;
        FIBITMAP *b = PictureFile::Load(FIF_BMP, path, 0).bitmap;
        EXPECT_NE(b, nullptr) << s.name;
        if (b == nullptr)
            continue;
        EXPECT_EQ(FreeImage_GetWidth(b), 5u) << s.name;
        EXPECT_EQ(FreeImage_GetHeight(b), 3u) << s.name;
        if (FreeImage_GetWidth(b) != 5 || FreeImage_GetHeight(b) != 3) {
            SharedPixels::Unload(b);
            continue;
        }
        // Blue, green, red of (x, y) from the top: (x * 40, y * 60, (x ^ y) * 9).
        bool same = true;
        const unsigned step = FreeImage_GetBPP(b) / 8;
        for (unsigned y = 0; y < 3; ++y) {
            const BYTE *row = FreeImage_GetScanLine(b, int(2 - y));
            for (unsigned x = 0; x < 5; ++x)
                same = same && row[step * x + FI_RGBA_BLUE] == BYTE(x * 40) &&
                       row[step * x + FI_RGBA_GREEN] == BYTE(y * 60) &&
                       row[step * x + FI_RGBA_RED] == BYTE((x ^ y) * 9);
        }
        EXPECT_TRUE(same) << s.name;
        SharedPixels::Unload(b);
    }
    const struct {
        const char *name;
        bool four;
        unsigned infoSize;
    } runs[] = {{"imagemagick-rle8.bmp", false, 40},
                {"imagemagick-rle4.bmp", true, 40},
                {"imagemagick-v5-rle8.bmp", false, 124}};
    for (const auto &r : runs) {
        const QString path = Write(dir, r.name, RleBitmapOf(37, 9, r.four, true, r.infoSize));
        EXPECT_EQ(Refusal(path), "") << r.name;
        FIBITMAP *b = PictureFile::Load(FIF_BMP, path, 0).bitmap;
        EXPECT_NE(b, nullptr) << r.name;
        if (b == nullptr)
            continue;
        EXPECT_EQ(FreeImage_GetWidth(b), 37u) << r.name;
        EXPECT_EQ(FreeImage_GetHeight(b), 9u) << r.name;
        EXPECT_TRUE(IndicesAre(b, r.four ? 16 : 256)) << r.name;
        SharedPixels::Unload(b);
    }
    // A PFM of 3 x 2 grey floats, bottom row first, with vips's comment.
    QByteArray floats;
    for (int i = 0; i < 6; ++i) {
        const float v = 0.125f * float(i + 1);
        floats += QByteArray(reinterpret_cast<const char *>(&v), 4);
    }
    const QString pfm = Write(dir, "vips.pfm", QByteArray("Pf\n#vips2ppm - 2026-12-31T13:28:25\n3 2\n-1.0\n") + floats);
    EXPECT_EQ(Refusal(pfm), "");
    FIBITMAP *b = PictureFile::Load(FIF_PFM, pfm, 0).bitmap;
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(FreeImage_GetWidth(b), 3u);
    ASSERT_EQ(FreeImage_GetHeight(b), 2u);
    // Upright: the file's first row is the picture's bottom one.
    const auto *bottom = reinterpret_cast<const float *>(FreeImage_GetScanLine(b, 0));
    EXPECT_FLOAT_EQ(bottom[0], 0.125f);
    EXPECT_FLOAT_EQ(bottom[2], 0.375f);
    SharedPixels::Unload(b);
}

// A JPEG XR file, whole as far as its directory tells, is named as a format
// not supported here (the system's FreeImage reads no JPEG XR file), and
// neither the open dialog, the hand-over nor the batch offers its names.
TEST(PixelCodes, JpegXrIsNamedAsNotSupportedAndOfferedNowhere)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray coded = QByteArray("WMPHOTO\0", 8) + unfilled::Noise(600, 11);
    const quint32 codedAt = 8 + 2 + 4 * 12 + 4;
    QByteArray jxr = QByteArray("II\xbc\x01", 4) + Le(8, 4) + Le(4, 2);
    jxr += Le(0xBC80, 2) + Le(4, 2) + Le(1, 4) + Le(64, 4);
    jxr += Le(0xBC81, 2) + Le(4, 2) + Le(1, 4) + Le(48, 4);
    jxr += Le(0xBCC0, 2) + Le(4, 2) + Le(1, 4) + Le(codedAt, 4);
    jxr += Le(0xBCC1, 2) + Le(4, 2) + Le(1, 4) + Le(quint32(coded.size()), 4);
    jxr += Le(0, 4) + coded;
    for (const char *name : {"photo.jxr", "photo.wdp", "photo.hdp"}) {
        const std::string refusal = Refusal(Write(dir, name, jxr));
        EXPECT_NE(refusal.find("Dieses Bildformat wird nicht unterstützt"), std::string::npos)
            << name << ": " << refusal;
    }
    for (const char *ext : {".jxr", ".hdp", ".wdp"}) {
        EXPECT_FALSE(PictureFormats::OfferedExtensions().contains(QString::fromLatin1(ext))) << ext;
        EXPECT_FALSE(PictureFormats::HandOverExtensions().contains(QString::fromLatin1(ext))) << ext;
        EXPECT_FALSE(PictureFormats::BatchExtensions(63).contains(QString::fromLatin1(ext))) << ext;
        EXPECT_FALSE(PictureFormats::OpenFilters().contains(QString::fromLatin1(ext))) << ext;
    }
}
