/*
 * Builds the picture files that loading tests read, and unpacks loaded bitmaps for comparison.
 * Bitmaps come from MakeRGB24, go to disk through Save or SaveJpegWithExif, and the returned path
 * is what a test then opens. SaveJpegWithExif has Save write a plain JPEG and splices in an EXIF
 * block assembled by the private writer helpers. Failed checks are recorded as non-fatal test
 * failures, so the functions still return.
 */
#include "loading_fixture.h"

#include "exposure/exposure.h"

#include "MP_calc.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>

namespace loadtest {

void InitLibrary()
{
    static std::once_flag once;
    // The flag makes repeated calls harmless, so each test can call this without regard to order.
    std::call_once(once, [] {
        FreeImage_Initialise(FALSE);
        MP_UI_Init("", 4);
    });
}

// Calls colour with y counted from the top and takes its result as 0xRRGGBB. The caller owns the
// bitmap and has to unload it.
FIBITMAP *MakeRGB24(unsigned w, unsigned h, unsigned (*colour)(unsigned, unsigned))
{
    FIBITMAP *b = FreeImage_Allocate(int(w), int(h), 24);
    for (unsigned y = 0; y < h; ++y) {
        // FreeImage stores the bottom row first, so the top row is scan line h - 1.
        BYTE *row = FreeImage_GetScanLine(b, int(h - 1 - y));
        for (unsigned x = 0; x < w; ++x) {
            const unsigned c = colour(x, y);
            row[3 * x + FI_RGBA_RED] = BYTE(c >> 16);
            row[3 * x + FI_RGBA_GREEN] = BYTE(c >> 8);
            row[3 * x + FI_RGBA_BLUE] = BYTE(c);
        }
    }
    return b;
}

// The red block is wider than tall and sits in one corner only, so a turned or mirrored picture
// differs from the upright one.
unsigned RedTopLeft(unsigned x, unsigned y) { return (x < 30 && y < 20) ? 0xFF0000u : 0x000040u; }

QString WriteFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QString Save(FIBITMAP *bitmap, FREE_IMAGE_FORMAT fif, const QTemporaryDir &dir, const char *name, int flags)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    // FreeImage_Save takes a narrow path, hence the conversion to the file system's encoding.
    EXPECT_TRUE(FreeImage_Save(fif, bitmap, QFile::encodeName(path).constData(), flags)) << name;
    return path;
}

namespace {

// A little-endian TIFF-structured EXIF block.
struct SExifWriter {
    std::vector<unsigned char> d;
    void U16(unsigned v)
    {
        d.push_back(v & 0xFF);
        d.push_back((v >> 8) & 0xFF);
    }
    void U32(unsigned v)
    {
        for (int i = 0; i < 4; ++i)
            d.push_back((v >> (8 * i)) & 0xFF);
    }
    void Put16(size_t at, unsigned v)
    {
        d[at] = v & 0xFF;
        d[at + 1] = (v >> 8) & 0xFF;
    }
    // Overwrites four bytes already written, for offsets known only later.
    void Put32(size_t at, unsigned v)
    {
        for (int i = 0; i < 4; ++i)
            d[at + i] = (v >> (8 * i)) & 0xFF;
    }
};

// One directory entry; count is in units of the type, not bytes, so a single 16-bit value has
// count 1 and two bytes of data.
struct SEntry {
    unsigned tag, type, count;
    std::vector<unsigned char> data; // value bytes
};

std::vector<unsigned char> Ascii(const std::string &s)
{
    std::vector<unsigned char> v(s.begin(), s.end());
    v.push_back(0);
    return v;
}

// Writes an IFD at the end of w (offsets relative to the TIFF header at 0);
// returns the offset of the IFD. nextPtrAt receives the position of the
// pointer entry's value, if any (tag 0x8769).
size_t WriteIfd(SExifWriter &w, const std::vector<SEntry> &entries, size_t *exifPtrAt)
{
    const size_t ifd = w.d.size();
    w.U16(unsigned(entries.size()));
    // Values too long for an entry start behind the count, the 12-byte entries and the
    // next-directory offset: a directory at 8 with 3 entries puts them at 8 + 2 + 36 + 4 = 50.
    size_t dataAt = ifd + 2 + entries.size() * 12 + 4;
    std::vector<std::pair<size_t, const SEntry *>> later;
    for (const SEntry &e : entries) {
        w.U16(e.tag);
        w.U16(e.type);
        w.U32(e.count);
        if (e.data.size() <= 4) {
            const size_t at = w.d.size();
            for (unsigned char c : e.data)
                w.d.push_back(c);
            // Short values sit left-aligned in the four-byte field, filled up with zeros.
            while (w.d.size() < at + 4)
                w.d.push_back(0);
            if (e.tag == 0x8769 && exifPtrAt)
                *exifPtrAt = at;
        } else {
            w.U32(unsigned(dataAt));
            // Must advance exactly as the loop below writes, pad byte included, or the later
            // offsets point to the wrong data.
            dataAt += e.data.size() + (e.data.size() & 1);
            later.push_back({0, &e});
        }
    }
    w.U32(0); // no next IFD
    for (auto &l : later) {
        for (unsigned char c : l.second->data)
            w.d.push_back(c);
        if (l.second->data.size() & 1)
            w.d.push_back(0);
    }
    return ifd;
}

std::vector<unsigned char> Short(unsigned v)
{
    return {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8)};
}
std::vector<unsigned char> Long(unsigned v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

} // namespace

QString SaveJpegWithExif(FIBITMAP *bitmap, const SExifFields &exif, const QTemporaryDir &dir, const char *name)
{
    const QString plain = Save(bitmap, FIF_JPEG, dir, (std::string(name) + ".plain.jpg").c_str(), JPEG_QUALITYSUPERB);
    QFile in(plain);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray jpeg = in.readAll();

    SExifWriter w;
    w.d = {'I', 'I', 42, 0};
    // The first directory follows the 8-byte header directly.
    w.U32(8);
    // TIFF wants entries in ascending tag order, and WriteIfd does not sort, so a new field has to
    // be pushed at its place.
    std::vector<SEntry> ifd0;
    if (!exif.make.empty())
        ifd0.push_back({0x010F, 2, unsigned(exif.make.size() + 1), Ascii(exif.make)});
    if (!exif.model.empty())
        ifd0.push_back({0x0110, 2, unsigned(exif.model.size() + 1), Ascii(exif.model)});
    if (exif.orientation)
        ifd0.push_back({0x0112, 3, 1, Short(unsigned(exif.orientation))});
    if (!exif.dateTime.empty())
        ifd0.push_back({0x0132, 2, unsigned(exif.dateTime.size() + 1), Ascii(exif.dateTime)});
    const bool sub = exif.exposureDen != 0;
    // The offset is a placeholder until the sub-directory is written behind IFD0 and its position
    // is known.
    if (sub)
        ifd0.push_back({0x8769, 4, 1, Long(0)});
    size_t ptrAt = 0;
    WriteIfd(w, ifd0, &ptrAt);
    if (sub) {
        std::vector<unsigned char> rational = Long(exif.exposureNum);
        const auto den = Long(exif.exposureDen);
        rational.insert(rational.end(), den.begin(), den.end());
        const size_t subIfd = WriteIfd(w, {{0x829A, 5, 1, rational}}, nullptr);
        w.Put32(ptrAt, unsigned(subIfd));
    }
    // The explicit length keeps the two zero bytes. Offsets in the block count from the TIFF
    // header after this prefix, so they need no shift.
    QByteArray app1("Exif\0\0", 6);
    app1.append(reinterpret_cast<const char *>(w.d.data()), int(w.d.size()));
    QByteArray segment;
    segment.append(char(0xFF));
    segment.append(char(0xE1));
    // The JPEG segment length includes its own two bytes but not the marker, and is big-endian
    // unlike the EXIF data: 100 bytes of payload give 102, stored as 00 66. It has to fit 16 bits.
    const int len = app1.size() + 2;
    segment.append(char(len >> 8));
    segment.append(char(len & 0xFF));
    segment.append(app1);
    jpeg.insert(2, segment); // right after SOI

    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(jpeg);
    return path;
}

std::vector<unsigned short> ToRGB48(FIBITMAP *bitmap)
{
    // Three samples per pixel without row padding. The non-zero fill stays in any sample the
    // conversion does not write, so such a gap does not pass for black.
    std::vector<unsigned short> v(size_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) * 3, 0xABCD);
    EXPECT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(bitmap, v.data(), false));
    return v;
}

} // namespace loadtest
