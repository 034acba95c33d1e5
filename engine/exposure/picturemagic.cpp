#include "exposure/picturemagic.h"
#include "exposure/pictureheaders.h"
#include "helper/helper_regularfile.h"

#include <FreeImage.h>

#include <QFile>

#include <algorithm>
#include <cstring>

namespace PictureMagic {

using PictureFile::BE16;
using PictureFile::BE32;
using PictureFile::LE16;
using PictureFile::LE32;

namespace {

// The bytes read of a file: enough for every mark below.
constexpr qint64 kHead = 128;
// A TIFF's first directory is walked for the DNG version tag up to this many
// entries.
constexpr uint32_t kMostEntries = 4096;

bool Starts(const unsigned char *d, std::size_t n, const char *mark, std::size_t length)
{
    return n >= length && std::memcmp(d, mark, length) == 0;
}

bool IsTiff(const unsigned char *d, std::size_t n)
{
    return Starts(d, n, "II*\0", 4) || Starts(d, n, "MM\0*", 4) || Starts(d, n, "II+\0", 4) || Starts(d, n, "MM\0+", 4);
}

// FreeImage's own type detection of the name's extension (no byte of the
// file is read).
bool RawByName(const QString &name)
{
    return !name.isEmpty() && FreeImage_GetFIFFromFilename(QFile::encodeName(name).constData()) == FIF_RAW;
}

// The tags of a classic TIFF's first directory that tell a camera's RAW
// file: the DNG version, and the camera's make (LibRaw tells the cameras'
// own layouts by it; a TIFF without it is no camera's RAW file).
struct SCameraTags {
    bool dngVersion = false, make = false;
};

SCameraTags CameraTags(QFile &f, const unsigned char *d)
{
    SCameraTags tags;
    const bool little = d[0] == 'I';
    if (d[2] != (little ? 42 : 0) || d[3] != (little ? 0 : 42))
        return tags; // BigTIFF: no camera writes one
    const auto u16 = [little](const unsigned char *p) { return little ? LE16(p) : BE16(p); };
    const auto u32 = [little](const unsigned char *p) { return little ? LE32(p) : BE32(p); };
    const uint32_t at = u32(d + 4);
    unsigned char count[2];
    if (at < 8 || !f.seek(at) || f.read(reinterpret_cast<char *>(count), 2) != 2)
        return tags;
    const uint32_t entries = std::min<uint32_t>(u16(count), kMostEntries);
    const QByteArray table = f.read(qint64(entries) * 12);
    for (qsizetype e = 0; e + 12 <= table.size(); e += 12) {
        const uint32_t tag = u16(reinterpret_cast<const unsigned char *>(table.constData()) + e);
        tags.dngVersion = tags.dngVersion || tag == 0xC612;
        tags.make = tags.make || tag == 0x010F;
    }
    return tags;
}

} // namespace

int FromBytes(const unsigned char *d, std::size_t n)
{
    if (d == nullptr)
        return FIF_UNKNOWN;
    if (Starts(d, n, "BM", 2) || Starts(d, n, "BA", 2))
        return FIF_BMP;
    if (Starts(d, n, "\0\0\1\0", 4) && n >= 6 && LE16(d + 4) > 0)
        return FIF_ICO;
    if (Starts(d, n, "\xFF\xD8", 2))
        return FIF_JPEG;
    if (Starts(d, n, "\x8BJNG\r\n\x1A\n", 8))
        return FIF_JNG;
    if (Starts(d, n, "\x00\x60", 2))
        return FIF_KOALA; // its load address
    if (Starts(d, n, "FORM", 4) && n >= 12 &&
        (std::memcmp(d + 8, "ILBM", 4) == 0 || std::memcmp(d + 8, "PBM ", 4) == 0))
        return FIF_LBM;
    if (Starts(d, n, "\x8AMNG\r\n\x1A\n", 8))
        return FIF_MNG;
    if (n >= 2 && d[0] == 'P' && d[1] >= '1' && d[1] <= '6')
        return FIF_PBM; // FreeImage's Netpbm reader takes all six kinds
    if (n >= 128 && d[0] == 0x0A && d[1] <= 5 && (d[3] == 1 || d[3] == 2 || d[3] == 4 || d[3] == 8))
        return FIF_PCX;
    if (Starts(d, n, "\x89PNG\r\n\x1A\n", 8))
        return FIF_PNG;
    if (Starts(d, n, "\x59\xA6\x6A\x95", 4))
        return FIF_RAS;
    if (Starts(d, n, "II*\0\x10\0\0\0CR", 10))
        return FIF_RAW; // a Canon CR2
    if (IsTiff(d, n))
        return FIF_TIFF; // a camera's RAW file in a TIFF layout: see Detect
    if (Starts(d, n, "8BPS", 4))
        return FIF_PSD;
    if (Starts(d, n, "#define", 7))
        return FIF_XBM;
    if (Starts(d, n, "/* XPM */", 9))
        return FIF_XPM;
    if (Starts(d, n, "GIF87a", 6) || Starts(d, n, "GIF89a", 6))
        return FIF_GIF;
    if (Starts(d, n, "#?", 2))
        return FIF_HDR;
    if (Starts(d, n, "\x01\xDA", 2))
        return FIF_SGI;
    if (Starts(d, n, "\x76\x2F\x31\x01", 4))
        return FIF_EXR;
    if (Starts(d, n, "\xFF\x4F\xFF\x51", 4))
        return FIF_J2K;
    if (Starts(d, n, "\0\0\0\x0CjP  \r\n\x87\n", 12))
        return FIF_JP2;
    if (Starts(d, n, "PF", 2) || Starts(d, n, "Pf", 2))
        return FIF_PFM;
    if (Starts(d, n, "RIFF", 4) && n >= 12 && std::memcmp(d + 8, "WEBP", 4) == 0)
        return FIF_WEBP;
    if (Starts(d, n, "II\xBC", 3))
        return FIF_JXR;
    return FIF_UNKNOWN;
}

int Detect(const QString &path)
{
    // A FIFO or device is never opened for its data (the open would wait).
    QFile f;
    if (!Helper::OpenRegularFile(f, path))
        return FIF_UNKNOWN;
    const QByteArray head = f.read(kHead);
    const auto *d = reinterpret_cast<const unsigned char *>(head.constData());
    const int format = FromBytes(d, std::size_t(head.size()));
    // A camera's RAW file in a TIFF layout: a DNG says so in its first
    // directory, the others by their name and the camera's make.
    if (format == FIF_TIFF) {
        const SCameraTags tags = CameraTags(f, d);
        if (tags.dngVersion || (tags.make && RawByName(path)))
            return FIF_RAW;
    }
    return format;
}

} // namespace PictureMagic
