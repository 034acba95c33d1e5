#include "exposure/picturefile.h"
#include "helper/helper_regularfile.h"
#include "exposure/inputfile.h"
#include "exposure/pictureformats.h"
#include "MP_calc.h"
#include "mp_log.h"

#include "exposure/decodechild.h"
#include "exposure/decodeprotocol.h"
#include "exposure/exifreader.h"
#include "exposure/exposure.h"
#include "exposure/jpegbands.h"
#include "exposure/pictureheaders.h"
#include "exposure/picturelimits.h"
#include "exposure/picturemagic.h"
#include "helper/helper_services.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <cstdio>
#include <cstring>
#include <limits>

// FreeImage's allocation of a bitmap with or without pixels, which its
// header-only loads use: exported by the library, not in its public header.
extern "C" FIBITMAP *DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                            int height, int bpp, unsigned red_mask, unsigned green_mask,
                                                            unsigned blue_mask);

namespace PictureFile {

namespace {

QString Tr(const char *text) { return QCoreApplication::translate("IExposure", text); }

// Whether the last Load on this thread told the user why it failed.
thread_local bool t_bReported = false;
// Why the last Load on this thread gave no picture (see LastLoadFailure).
thread_local QString t_sFailure;
std::atomic<int> g_iRawPixelReads{0};

uint32_t LE24(const unsigned char *p) { return LE16(p) | (uint32_t(p[2]) << 16); }

// A file shorter than the fixed header of its format: FreeImage reads the
// header without checking that it got it and would allocate the picture its
// missing bytes leave to chance, so such a file is refused as cut off.
SHeader CutHeader()
{
    SHeader h;
    h.known = true;
    h.damaged = true;
    return h;
}

SHeader ParseTarga(const unsigned char *d, std::size_t n, uint64_t fileSize)
{
    SHeader h;
    if (n < 18)
        return CutHeader();
    const unsigned idLength = d[0], mapType = d[1], type = d[2];
    const unsigned mapLength = LE16(d + 5), mapBits = d[7], depth = d[16];
    h.width = LE16(d + 12);
    h.height = LE16(d + 14);
    h.known = true;
    h.bytesPerPixel = 4;
    const uint64_t pixelBytes = (depth + 7) / 8;
    if (pixelBytes == 0 || h.width == 0 || h.height == 0)
        return h; // FreeImage refuses these itself
    const uint64_t headerBytes = 18 + idLength + (mapType != 0 ? uint64_t(mapLength) * ((mapBits + 7) / 8) : 0);
    const uint64_t pixels = h.width * h.height;
    uint64_t least = 0;
    if (type == 1 || type == 2 || type == 3)
        least = pixels * pixelBytes; // stored as they are
    else if (type == 9 || type == 10 || type == 11)
        least = (pixels + 127) / 128 * (1 + pixelBytes); // one packet covers at most 128 pixels
    h.damaged = headerBytes + least > fileSize;
    return h;
}

// libwebp allocates the whole decoded picture before it finds that the coded
// data ends early, so a few bytes could claim 16383 x 16383. A lossy frame
// codes every 16 x 16 macroblock, and its modes alone take more than a bit
// with the fixed probabilities of a key frame; a lossless stream can cover a
// plain area almost for free, but the encoders' own output of one colour
// stays far below 2^18 pixels per byte. The coded data is the first VP8 or
// VP8L chunk (after the extended header's chunks, where there are such).
bool WebPTooShort(const unsigned char *d, std::size_t n, uint64_t fileSize, uint64_t width, uint64_t height)
{
    std::size_t at = 12;
    while (at + 8 <= n) {
        const uint64_t length = LE32(d + at + 4);
        const bool lossy = std::memcmp(d + at, "VP8 ", 4) == 0, lossless = std::memcmp(d + at, "VP8L", 4) == 0;
        if (lossy || lossless) {
            const uint64_t bytes = std::min<uint64_t>(length, fileSize > at + 8 ? fileSize - at - 8 : 0);
            if (lossy)
                return ((width + 15) / 16) * ((height + 15) / 16) > 8 * bytes + 64;
            return width * height > (uint64_t(1) << 18) * (bytes + 16);
        }
        if (std::memcmp(d + at, "ANMF", 4) == 0)
            return false; // an animation's frames: left to the decoder
        at += 8 + std::size_t(length) + (length & 1);
        if (length > n)
            break;
    }
    // Beyond the bytes read: left to the decoder. A file read whole without
    // coded data has no picture.
    return n >= fileSize;
}

SHeader ParseWebP(const unsigned char *d, std::size_t n, uint64_t fileSize)
{
    SHeader h;
    if (n < 30 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WEBP", 4) != 0)
        return h;
    h.bytesPerPixel = 4;
    // A file shorter than its RIFF or first chunk size is cut off: the
    // decoder cannot finish it, whatever size it claims.
    const uint64_t riffEnd = uint64_t(LE32(d + 4)) + 8;
    const uint64_t chunkEnd = 20 + uint64_t(LE32(d + 16));
    const bool cut = riffEnd > fileSize || chunkEnd > fileSize;
    if (std::memcmp(d + 12, "VP8X", 4) == 0) {
        h.width = uint64_t(LE24(d + 24)) + 1;
        h.height = uint64_t(LE24(d + 27)) + 1;
    } else if (std::memcmp(d + 12, "VP8L", 4) == 0) {
        if (d[20] != 0x2F)
            return h;
        const uint32_t bits = LE32(d + 21);
        h.width = (bits & 0x3FFF) + 1;
        h.height = ((bits >> 14) & 0x3FFF) + 1;
    } else if (std::memcmp(d + 12, "VP8 ", 4) == 0) {
        if (d[23] != 0x9D || d[24] != 0x01 || d[25] != 0x2A)
            return h;
        h.width = LE16(d + 26) & 0x3FFF;
        h.height = LE16(d + 28) & 0x3FFF;
    } else {
        return h;
    }
    h.known = true;
    h.damaged = cut || WebPTooShort(d, n, fileSize, h.width, h.height);
    return h;
}

} // namespace

// FreeImage decodes a GIF's first frame at the frame's own size, which can
// be larger than the logical screen in the header: the frame descriptor is
// found by walking the blocks before it. An LZW code stands for at most 4,096
// pixels and takes at least 3 bits, so a frame of more pixels than the file's
// bytes can encode is cut off; FreeImage would fill it with the background.
// (What the codes make is counted by ParseGifCodes, pictureheaders.cpp.)
SHeader ParseGifHead(const unsigned char *d, std::size_t n, uint64_t fileSize, uint64_t *frameAt)
{
    SHeader h;
    if (n < 13)
        return CutHeader();
    if (std::memcmp(d, "GIF", 3) != 0)
        return h;
    h.width = LE16(d + 6);
    h.height = LE16(d + 8);
    h.known = true;
    h.bytesPerPixel = 4;
    std::size_t at = 13;
    if ((d[10] & 0x80) != 0)
        at += std::size_t(3) << ((d[10] & 7) + 1);
    while (at < n) {
        if (d[at] == 0x2C) { // image descriptor
            if (at + 10 > n)
                break;
            const uint64_t fw = LE16(d + at + 5), fh = LE16(d + at + 7);
            h.width = std::max(h.width, fw);
            h.height = std::max(h.height, fh);
            constexpr uint64_t kPixelsPerByte = 8 * 4096 / 3 + 1;
            h.damaged = fw * fh > kPixelsPerByte * (fileSize > at ? fileSize - at : 0);
            if (frameAt != nullptr)
                *frameAt = at;
            return h;
        }
        if (d[at] != 0x21 || at + 2 > n) // anything else ends the file for FreeImage
            break;
        at += 2; // extension introducer and label, then sub-blocks up to an empty one
        while (at < n && d[at] != 0)
            at += std::size_t(d[at]) + 1;
        ++at;
    }
    // No whole frame descriptor in the file: there is no picture to decode.
    h.damaged = n >= fileSize;
    return h;
}

namespace {


// An SGI picture: FreeImage has no header-only read for it. Uncompressed
// channels are stored in full; a run-length one starts with two tables of a
// value per row and channel.
SHeader ParseSgi(const unsigned char *d, std::size_t n, uint64_t fileSize)
{
    SHeader h;
    if (n < 12)
        return CutHeader();
    if (BE16(d) != 474)
        return h;
    const uint64_t storage = d[2], bpc = d[3], dimension = BE16(d + 4);
    h.width = BE16(d + 6);
    h.height = dimension == 1 ? 1 : BE16(d + 8);
    const uint64_t channels = dimension < 3 ? 1 : BE16(d + 10);
    h.known = true;
    h.bytesPerPixel = 4 * std::max<unsigned>(1u, unsigned(bpc));
    const uint64_t rows = h.height * channels;
    if (storage == 0)
        h.damaged = 512 + rows * h.width * bpc > fileSize;
    else if (storage == 1)
        h.damaged = 512 + rows * 8 > fileSize;
    return h;
}

// A Sun raster picture stores its rows (padded to 16 bits) in full unless it
// is run-length coded, where three bytes repeat a byte 256 times at most.
SHeader ParseRas(const unsigned char *d, std::size_t n, uint64_t fileSize)
{
    SHeader h;
    if (n < 32)
        return CutHeader();
    if (BE32(d) != 0x59A66A95u)
        return h;
    h.width = BE32(d + 4);
    h.height = BE32(d + 8);
    const uint64_t depth = BE32(d + 12), type = BE32(d + 20), mapLength = BE32(d + 28);
    h.known = true;
    h.bytesPerPixel = 4;
    if (depth > 0 && depth <= 32) {
        const uint64_t stored = (h.width * depth + 15) / 16 * 2 * h.height;
        h.damaged = 32 + mapLength + (type == 2 ? (stored + 255) / 256 * 3 : stored) > fileSize;
    }
    return h;
}

// A Photoshop file's merged picture follows three sections whose lengths the
// file states. FreeImage's reader overruns its buffers on a file cut off
// before the end of the picture data, so the whole layout is checked first.
SHeader ParsePsd(QFile &f)
{
    SHeader h;
    unsigned char head[26];
    if (f.read(reinterpret_cast<char *>(head), 26) != 26 || std::memcmp(head, "8BPS", 4) != 0)
        return h;
    const unsigned version = BE16(head + 4);
    const uint64_t channels = BE16(head + 12), depth = BE16(head + 22);
    h.height = BE32(head + 14);
    h.width = BE32(head + 18);
    h.known = true;
    h.bytesPerPixel = 4;
    const uint64_t fileSize = uint64_t(f.size());
    uint64_t at = 26;
    auto skipSection = [&](int lengthBytes) {
        unsigned char len[8];
        if (at + uint64_t(lengthBytes) > fileSize || !f.seek(qint64(at)) ||
            f.read(reinterpret_cast<char *>(len), lengthBytes) != lengthBytes)
            return false;
        const uint64_t length = lengthBytes == 8 ? (uint64_t(BE32(len)) << 32) | BE32(len + 4) : uint64_t(BE32(len));
        at += uint64_t(lengthBytes);
        if (length > fileSize - at)
            return false;
        at += length;
        return true;
    };
    // Colour mode data, image resources, layers and masks (8-byte length in
    // the large-document form).
    if (!skipSection(4) || !skipSection(4) || !skipSection(version == 2 ? 8 : 4) || at + 2 > fileSize) {
        h.damaged = true;
        return h;
    }
    unsigned char comp[2];
    if (!f.seek(qint64(at)) || f.read(reinterpret_cast<char *>(comp), 2) != 2) {
        h.damaged = true;
        return h;
    }
    at += 2;
    const uint64_t rowBytes = (h.width * depth + 7) / 8, rows = channels * h.height;
    if (BE16(comp) == 0) {
        h.damaged = rows * rowBytes > fileSize - at;
    } else if (BE16(comp) == 1) {
        // Run-length rows: a table of each row's coded length comes first.
        const uint64_t countBytes = version == 2 ? 4 : 2;
        if (rows * countBytes > fileSize - at) {
            h.damaged = true;
            return h;
        }
        const QByteArray table = f.read(qint64(rows * countBytes));
        if (uint64_t(table.size()) != rows * countBytes) {
            h.damaged = true;
            return h;
        }
        const auto *t = reinterpret_cast<const unsigned char *>(table.constData());
        uint64_t coded = 0;
        std::vector<uint64_t> lengths(rows);
        for (uint64_t r = 0; r < rows; ++r)
            coded += lengths[r] = countBytes == 4 ? BE32(t + 4 * r) : BE16(t + 2 * r);
        h.damaged = coded > fileSize - at - rows * countBytes;
        // What the rows' runs make, up to each channel's last row: FreeImage
        // leaves the rest as zeros.
        if (!h.damaged && h.height > 0)
            h.damaged =
                PackBitsRowsMade(f, at + rows * countBytes, lengths, rowBytes) + channels * rowBytes <= rows * rowBytes;
    }
    return h;
}

// OpenEXR reads an attribute's value by its type, not by the length the
// file states: a value of another length than its type reads, or a channel
// list whose closing empty name is not its last byte, sets OpenEXR's walk
// through the header apart from the one here, so that what was checked is
// not what is read. A preview's pixels are allocated at the size it states.
// So a value of fixed size must state that size, a channel list must end
// with its last byte and a preview must hold its pixels. The file is left
// just after the value's first bytes; the caller seeks on.
bool ExrValueSound(QFile &f, const QByteArray &type, uint64_t length)
{
    static const struct {
        const char *type;
        uint64_t size;
    } kFixed[] = {{"box2i", 16},
                  {"box2f", 16},
                  {"v2i", 8},
                  {"v2f", 8},
                  {"v2d", 16},
                  {"v3i", 12},
                  {"v3f", 12},
                  {"v3d", 24},
                  {"m33f", 36},
                  {"m33d", 72},
                  {"m44f", 64},
                  {"m44d", 128},
                  {"float", 4},
                  {"double", 8},
                  {"int", 4},
                  {"rational", 8},
                  {"compression", 1},
                  {"lineOrder", 1},
                  {"envmap", 1},
                  {"tiledesc", 9},
                  {"keycode", 28},
                  {"timecode", 8},
                  {"chromaticities", 32},
                  {"deepImageState", 1}};
    for (const auto &fixed : kFixed)
        if (type == fixed.type)
            return length == fixed.size;
    if (type == "preview") {
        unsigned char size[8];
        if (length < 8 || f.read(reinterpret_cast<char *>(size), 8) != 8)
            return false;
        return (length - 8) % 4 == 0 && uint64_t(LE32(size)) * LE32(size + 4) == (length - 8) / 4;
    }
    if (type != "chlist")
        return true;
    // Each channel: its name (up to 255 characters), then 16 bytes of type,
    // linearity and sampling; an empty name ends the list.
    if (length == 0 || length > (1u << 24))
        return false;
    const QByteArray value = f.read(qint64(length));
    if (uint64_t(value.size()) != length)
        return false;
    qsizetype c = 0;
    while (c < value.size() && value[c] != '\0') {
        const qsizetype end = value.indexOf('\0', c);
        if (end < 0 || end - c > 255)
            return false;
        c = end + 17;
    }
    return c == value.size() - 1;
}

// OpenEXR's reader does not come back from a file that ends inside its
// header: the attribute list is walked first (in a multi-part file, every
// part's list up to the empty one that ends them). The first part's data
// window gives the size.
SHeader ParseExr(QFile &f)
{
    SHeader h;
    unsigned char head[8];
    if (f.read(reinterpret_cast<char *>(head), 8) != 8 || LE32(head) != 20000630u)
        return h;
    h.known = true;
    h.bytesPerPixel = 16; // FreeImage decodes to float RGB(A)
    const bool multiPart = (head[5] & 0x10) != 0;
    const uint64_t fileSize = uint64_t(f.size());
    // A name or type: up to 255 characters and a terminating zero; false
    // when the file ends first. An empty one is the end of a list.
    auto readText = [&f](QByteArray &text) {
        text.clear();
        char c = 0;
        while (f.getChar(&c)) {
            if (c == '\0')
                return true;
            if (text.size() >= 255)
                return false;
            text.append(c);
        }
        return false;
    };
    bool first = true;
    unsigned compression = 0;
    uint64_t pixelBytes = 0;
    for (int part = 0;; ++part) {
        QByteArray name, type;
        int attributes = 0;
        for (;; ++attributes) {
            if (!readText(name)) {
                h.damaged = true;
                return h;
            }
            if (name.isEmpty())
                break;
            unsigned char size[4];
            if (!readText(type) || f.read(reinterpret_cast<char *>(size), 4) != 4) {
                h.damaged = true;
                return h;
            }
            const uint64_t length = LE32(size);
            const uint64_t at = uint64_t(f.pos());
            if (length > 0x7FFFFFFFu || length > fileSize - at || !ExrValueSound(f, type, length) ||
                !f.seek(qint64(at))) {
                h.damaged = true;
                return h;
            }
            if (first && name == "dataWindow" && type == "box2i" && length == 16) {
                unsigned char box[16];
                if (f.read(reinterpret_cast<char *>(box), 16) != 16) {
                    h.damaged = true;
                    return h;
                }
                const int64_t x0 = int32_t(LE32(box)), y0 = int32_t(LE32(box + 4));
                const int64_t x1 = int32_t(LE32(box + 8)), y1 = int32_t(LE32(box + 12));
                if (x1 < x0 || y1 < y0) {
                    h.damaged = true;
                    return h;
                }
                h.width = uint64_t(x1 - x0 + 1);
                h.height = uint64_t(y1 - y0 + 1);
            } else if (first && ((name == "compression" && length == 1) || (name == "channels" && length < 65536))) {
                const QByteArray value = f.read(qint64(length));
                if (uint64_t(value.size()) != length) {
                    h.damaged = true;
                    return h;
                }
                if (name == "compression") {
                    compression = uchar(value[0]);
                } else {
                    // Each channel: its name, then its type, linearity and sampling (16 bytes).
                    for (qsizetype c = 0; c < value.size() && value[c] != '\0';) {
                        const qsizetype end = value.indexOf('\0', c);
                        if (end < 0 || end + 17 > value.size())
                            break;
                        pixelBytes +=
                            LE32(reinterpret_cast<const unsigned char *>(value.constData()) + end + 1) == 1 ? 2 : 4;
                        c = end + 17;
                    }
                }
            } else if (!f.seek(qint64(at + length))) {
                h.damaged = true;
                return h;
            }
        }
        // In a multi-part file an empty header (no attributes) ends the list.
        if (!multiPart || attributes == 0)
            break;
        first = false;
    }
    if (h.width == 0 || h.height == 0) {
        h.damaged = true; // every OpenEXR header states its data window
        return h;
    }
    // A scan-line picture's offset table (a chunk of 1 to 256 rows by its
    // compression) and each chunk's row and length must fit in the file, and
    // the chunks' bytes must be able to give the rows: all of them when
    // stored, at most 64 times as many when run-length coded (a run of 128
    // in two bytes) and, for the others, at most 4,096 times (Deflate gives
    // 1,032; the wavelet and lossy codecs less).
    if (!multiPart && (head[5] & 0x02) == 0) {
        static const uint64_t kRows[] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};
        const uint64_t rows = compression < 10 ? kRows[compression] : 1;
        const uint64_t chunks = (h.height + rows - 1) / rows;
        const uint64_t end = uint64_t(f.pos());
        const uint64_t data = fileSize > end + 16 * chunks ? fileSize - end - 16 * chunks : 0;
        const uint64_t stored = h.width * h.height * std::max<uint64_t>(pixelBytes, 2);
        const uint64_t ratio = compression == 0 ? 1 : compression == 1 ? 64 : 4096;
        h.damaged = end + 16 * chunks > fileSize || stored > ratio * data + (compression == 0 ? 0 : 4096);
    }
    return h;
}

// The JPEG XR library asserts (and so ends the program) on descriptive
// metadata of a type or length it does not expect: a string without its
// terminating zero, a caption that is no whole UTF-16 string, a rating or
// page number of another form. The first image directory is checked the way
// the library reads it, and its size tags give the picture's size.
SHeader ParseJxr(QFile &f)
{
    SHeader h;
    unsigned char head[8];
    if (f.read(reinterpret_cast<char *>(head), 8) != 8 || std::memcmp(head, "II\xBC", 3) != 0)
        return h;
    h.known = true;
    h.bytesPerPixel = 16; // up to four float channels
    const uint64_t fileSize = uint64_t(f.size());
    const uint64_t ifd = LE32(head + 4);
    unsigned char countBytes[2];
    if (ifd < 8 || ifd + 2 > fileSize || !f.seek(qint64(ifd)) || f.read(reinterpret_cast<char *>(countBytes), 2) != 2) {
        h.damaged = true;
        return h;
    }
    const uint64_t count = LE16(countBytes);
    if (count == 0 || ifd + 2 + 12 * count + 4 > fileSize) {
        h.damaged = true;
        return h;
    }
    const QByteArray entries = f.read(qint64(12 * count));
    if (uint64_t(entries.size()) != 12 * count) {
        h.damaged = true;
        return h;
    }
    // The bytes of an entry's value: in the entry up to 4 bytes, else at the
    // offset it names, which must lie within the file.
    auto value = [&](const unsigned char *e, uint64_t bytes, QByteArray *out) {
        if (bytes <= 4) {
            *out = QByteArray(reinterpret_cast<const char *>(e + 8), qsizetype(bytes));
            return true;
        }
        const uint64_t offset = LE32(e + 8);
        if (offset > fileSize || bytes > fileSize - offset || !f.seek(qint64(offset)))
            return false;
        *out = f.read(qint64(bytes));
        return uint64_t(out->size()) == bytes;
    };
    uint64_t imageOffset = 0, imageBytes = 0;
    for (uint64_t i = 0; i < count; ++i) {
        const auto *e = reinterpret_cast<const unsigned char *>(entries.constData()) + 12 * i;
        const unsigned tag = LE16(e), type = LE16(e + 2);
        const uint64_t n = LE32(e + 4);
        QByteArray bytes;
        bool sound = true;
        switch (tag) {
        case 0x010D:
        case 0x010E:
        case 0x010F:
        case 0x0110:
        case 0x011D:
        case 0x0131:
        case 0x0132:
        case 0x013B:
        case 0x013C:
        case 0x8298: // strings
            sound = type == 2 && n >= 1 && value(e, n, &bytes) && bytes.endsWith('\0');
            break;
        case 0x9C9B: // caption, UTF-16
            sound = (type == 1 || type == 7) && n >= 2 && n % 2 == 0 && value(e, n, &bytes) &&
                    bytes.endsWith(QByteArray(2, '\0'));
            break;
        case 0x0129: // page number: two shorts
            sound = type == 3 && n == 2;
            break;
        case 0x4746:
        case 0x4749: // rating
            sound = type == 3 && n == 1;
            break;
        case 0xBC80:
        case 0xBC81: // picture width and height
            if ((type != 3 && type != 4) || n != 1) {
                sound = false;
                break;
            }
            (tag == 0xBC80 ? h.width : h.height) = type == 3 ? LE16(e + 8) : LE32(e + 8);
            break;
        case 0xBCC0:
        case 0xBCC1: // where the coded picture lies, and its length
            if ((type != 3 && type != 4) || n != 1) {
                sound = false;
                break;
            }
            (tag == 0xBCC0 ? imageOffset : imageBytes) = type == 3 ? LE16(e + 8) : LE32(e + 8);
            break;
        default: break;
        }
        if (!sound) {
            h.damaged = true;
            return h;
        }
    }
    if (h.width == 0 || h.height == 0)
        h.damaged = true; // every JPEG XR directory states the size
    // The coded picture must begin in the file; even a macroblock of one
    // colour costs some bits, so it gives at most 65,536 pixels a byte.
    const uint64_t coded = imageOffset < fileSize ? std::min(imageBytes, fileSize - imageOffset) : 0;
    if (h.width * h.height > 65536 * coded + (uint64_t(1) << 20))
        h.damaged = true;
    return h;
}

// A Windows bitmap stores every row in full unless it is run-length coded
// (whose end-of-picture code may legitimately come early).
bool BmpTooShort(QFile &f, uint64_t width, uint64_t height)
{
    unsigned char head[34];
    if (!f.seek(0) || f.read(reinterpret_cast<char *>(head), 34) != 34 || head[0] != 'B' || head[1] != 'M')
        return false;
    const uint64_t infoSize = LE32(head + 14);
    uint64_t bpp = 0, compression = 0;
    if (infoSize == 12) {
        bpp = LE16(head + 24);
    } else {
        bpp = LE16(head + 28);
        compression = LE32(head + 30);
    }
    if (bpp == 0 || (compression != 0 && compression != 3 && compression != 6) || width == 0 || height == 0)
        return false;
    const uint64_t rowBytes = (width * bpp + 31) / 32 * 4;
    const uint64_t least = 14 + infoSize + rowBytes * (height - 1) + (width * bpp + 7) / 8;
    return uint64_t(f.size()) < least;
}

// Every block of a Huffman-coded JPEG takes at least one bit, and a full-
// resolution component has a block per 64 pixels. libjpeg decodes a cut-off
// stream to a full-size picture of grey, so a few bytes could claim hundreds
// of megapixels. Arithmetic-coded and hierarchical frames are not bounded.
// libjpeg steps over stray bytes between segments, so the frame header is
// found as the first one stating the size the header read gave.
bool JpegTooShort(const QByteArray &jpeg, uint64_t width, uint64_t height)
{
    const auto *d = reinterpret_cast<const unsigned char *>(jpeg.constData());
    const std::size_t n = std::size_t(jpeg.size());
    for (std::size_t at = 0; at + 9 <= n; ++at) {
        if (d[at] != 0xFF || d[at + 1] < 0xC0 || d[at + 1] > 0xCF || d[at + 1] == 0xC4 || d[at + 1] == 0xC8 ||
            d[at + 1] == 0xCC)
            continue;
        const uint64_t h = BE16(d + at + 5), w = BE16(d + at + 7);
        if (!((w == width && h == height) || (w == height && h == width)))
            continue;
        return d[at + 1] <= 0xC3 && width * height > 512 * uint64_t(n) + 4096;
    }
    return false;
}

// libjpeg reads every marker segment up to the end of the picture, in
// front of the first scan and between scans, and FreeImage keeps each
// comment and application segment: their number is bounded, and so is the
// number of scans, each of which libjpeg decodes over the whole picture.
// Inside a scan's data a 0xFF is always followed by a zero byte or a
// restart marker.
bool JpegTooManySegments(const QByteArray &jpeg, SHeader *header)
{
    const auto *d = reinterpret_cast<const unsigned char *>(jpeg.constData());
    const qsizetype n = jpeg.size();
    unsigned segments = 0, scans = 0;
    bool sized = false;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xFF) {
            // A scan's data is most of the file and holds few 0xFF bytes:
            // the walk goes from one to the next.
            const void *next = std::memchr(d + at, 0xFF, std::size_t(n - at));
            at = next != nullptr ? static_cast<const unsigned char *>(next) - d : n;
            continue;
        }
        if (d[at + 1] == 0xFF) {
            ++at;
            continue;
        }
        const unsigned char marker = d[at + 1];
        if (marker == 0xD9)
            break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2; // stuffed byte or restart marker in a scan's data
            continue;
        }
        if (!sized && marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC &&
            at + 9 <= n) {
            header->height = BE16(d + at + 5);
            header->width = BE16(d + at + 7);
            sized = true;
        }
        if (marker == 0xDA && ++scans > PictureLimits::kMaxJpegScans && sized)
            break;
        // Past the bound, the walk goes on only to the frame's size.
        if (++segments > PictureLimits::kMaxJpegSegments && (sized || marker == 0xDA))
            break;
        at += 2 + ((qsizetype(d[at + 2]) << 8) | d[at + 3]);
    }
    if (scans > PictureLimits::kMaxJpegScans) {
        header->known = true;
        header->tooManyScans = true;
        return true;
    }
    if (segments <= PictureLimits::kMaxJpegSegments)
        return false;
    header->known = true;
    header->tooMuchMetadata = true;
    return true;
}

// Walks the segments in front of a JPEG's first scan, stray and fill bytes
// skipped as the decoder does, until `stop` says so of a marker: the offset
// of that marker, -1 when the bytes end first, -2 for no JPEG at all.
template <typename Stop>
qsizetype JpegFindMarker(const QByteArray &jpeg, Stop stop)
{
    const auto *d = reinterpret_cast<const unsigned char *>(jpeg.constData());
    const qsizetype n = jpeg.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8)
        return -2;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xFF || d[at + 1] == 0xFF) {
            ++at;
            continue;
        }
        const unsigned char marker = d[at + 1];
        if (stop(marker))
            return at;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            at += 2; // standalone markers carry no length
        else
            at += 2 + ((qsizetype(d[at + 2]) << 8) | d[at + 3]);
    }
    return -1;
}

// A JPEG whose first scan is not followed by the end-of-picture marker was
// cut off: libjpeg decodes what is there and fills the missing rows with
// grey, so a photo would come up half grey. The walk steps over the
// segments in front of the scan, because an EXIF thumbnail in them carries
// markers of its own; inside the scan data 0xFF is always stuffed, so the
// end marker cannot appear there by chance.
bool JpegCutOff(const QByteArray &jpeg)
{
    const qsizetype at = JpegFindMarker(jpeg, [](unsigned char m) { return m == 0xD9 || m == 0xDA; });
    if (at == -1)
        return true; // the file ends among the segments in front of the scan
    // Ending before any scan is not ours to judge.
    if (at < 0 || uchar(jpeg[at + 1]) == 0xD9)
        return false;
    // Looked for from the end, where it lies in a whole file.
    const auto *d = reinterpret_cast<const unsigned char *>(jpeg.constData());
    for (qsizetype end = jpeg.size() - 1; end > at + 2;) {
        const void *last = ::memrchr(d + at + 2, 0xFF, std::size_t(end - at - 2));
        if (last == nullptr)
            break;
        const qsizetype p = static_cast<const unsigned char *>(last) - d;
        if (d[p + 1] == 0xD9)
            return false;
        end = p;
    }
    return true;
}

uint64_t MeminfoBytes(const char *key)
{
    FILE *f = std::fopen("/proc/meminfo", "r");
    if (f == nullptr)
        return 0;
    char line[256];
    uint64_t value = 0;
    const std::size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof(line), f) != nullptr) {
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
            unsigned long long kb = 0;
            if (std::sscanf(line + keyLength + 1, "%llu", &kb) == 1)
                value = uint64_t(kb) * 1024;
            break;
        }
    }
    std::fclose(f);
    return value;
}

uint64_t AddressSpaceInUse()
{
    FILE *f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr)
        return 0;
    unsigned long long pages = 0;
    if (std::fscanf(f, "%llu", &pages) != 1)
        pages = 0;
    std::fclose(f);
    return uint64_t(pages) * uint64_t(sysconf(_SC_PAGESIZE));
}

void Refuse(const QString &path, const QString &why)
{
    t_bReported = true;
    t_sFailure = why;
    Helper::PostMessage(1,
                        CExposure::ExtractFileName(path) + QStringLiteral(": ") +
                            Tr(QT_TRANSLATE_NOOP("IExposure", "Datei konnte nicht geladen werden.")) +
                            QStringLiteral(" ") + why,
                        2);
}

QString SizeText(const SHeader &h) { return QStringLiteral("%1 x %2").arg(h.width).arg(h.height); }

// Why the last decoding process on this thread gave no answer (empty when
// it answered), and whether a stop ended it.
thread_local QString t_sDecodeFailure;
thread_local bool t_bDecodeStopped = false;
// Whether that answer was that the picture's data ended before its last row.
thread_local bool t_bDecodeCutOff = false;
// What FreeImage's type detection in the last decoding process on this
// thread said of the bytes (-1: no picture; -2: not asked).
thread_local int t_iDecodedContent = -2;
// Exiv2's values of the file in that process, where it read them, and what
// LibRaw found of a RAW file's preview there.
thread_local bool t_bDecodedExif = false;
thread_local ExifReader::SValues t_DecodedExif;
thread_local DecodeChild::ERawPreview t_eDecodedRawPreview = DecodeChild::ERawPreview::NotAsked;
// The same of the last Load, for its callers; and the CExifRequests alive.
thread_local bool t_bLastExif = false;
thread_local ExifReader::SValues t_LastExif;
thread_local bool t_bLastDeveloped = false;
thread_local int t_iExifRequests = 0;

// A header-only read's caps: it allocates no pixels.
constexpr uint64_t kHeaderMemory = uint64_t(512) << 20;
// The CPU time caps of a header read and a decode, and the far longer time
// by the clock for a decoder that waits: a busy machine never refuses a good
// file for the time it took.
constexpr int kHeaderTimeMs = 10000;
constexpr int kDecodeTimeMs = 60000;
constexpr int kWaitFactor = 10;
// A test's shorter CPU time cap (0: none).
std::atomic<int> g_iShorterDecodeCapMs{0};

// The memory the decoding process may take for a picture of the stated
// size: the decoded bitmap, the decoders' own buffers (a RAW development
// holds several copies of the sensor data) and the process itself; with no
// stated size, what the system has.
uint64_t DecodeMemory(const SHeader &h, std::size_t fileBytes)
{
    constexpr uint64_t kBase = uint64_t(512) << 20;
    uint64_t limit = std::max(kBase, AvailableMemory());
    if (h.known && PictureLimits::Fits(h.width, h.height))
        limit = std::min(limit, kBase + 4 * h.width * h.height * std::max(6u, h.bytesPerPixel));
    return std::max(kBase, limit) + fileBytes;
}

void KeepMetadata(const QString &path, FIBITMAP *bitmap, bool exifRead, const ExifReader::SValues &exif,
                  bool forSave = true);

// FreeImage's read of an outside file (from the bytes in memory where they
// are given), in the decoding process.
FIBITMAP *RunDecoder(int format, const QString &path, const QByteArray *memory, int flags, int bands,
                     uint64_t memoryLimit, int timeLimitMs /* CPU time */,
                     std::function<DecodeChild::SVerdict(const DecodeChild::SStated &)> judge = {}, uint32_t extras = 0,
                     int memoryFile = -1)
{
    t_sDecodeFailure.clear();
    t_bDecodeStopped = false;
    t_bDecodeCutOff = false;
    t_iDecodedContent = -2;
    t_bDecodedExif = false;
    t_DecodedExif = ExifReader::SValues();
    t_eDecodedRawPreview = DecodeChild::ERawPreview::NotAsked;
    DecodeChild::SRequest request;
    request.format = format;
    request.path = path;
    request.memory = memory;
    request.memoryFile = memoryFile;
    request.flags = flags;
    request.bands = bands;
    request.memoryLimit = memoryLimit;
    if (const int shorter = g_iShorterDecodeCapMs.load(); shorter > 0)
        timeLimitMs = std::min(timeLimitMs, shorter);
    request.cpuLimitMs = timeLimitMs;
    request.timeLimitMs = timeLimitMs * kWaitFactor;
    request.judge = std::move(judge);
    request.extras = extras;
    const DecodeChild::SOutcome outcome = DecodeChild::Decode(request);
    if (outcome.metadata != nullptr) {
        // The metadata read beside a RAW file's pixels, for the exposure's
        // metadata read, which then starts no decoder of its own.
        if (outcome.status == DecodeChild::EStatus::Decoded)
            KeepMetadata(path, outcome.metadata, outcome.exifRead, outcome.exif, false);
        FreeImage_Unload(outcome.metadata);
    }
    t_iDecodedContent = outcome.content;
    if (outcome.exifDropped)
        qCWarning(lcEngine, "%s: the EXIF segment is damaged and is left out",
                  CExposure::ExtractFileName(path).toLocal8Bit().constData());
    t_bDecodedExif = outcome.exifRead;
    t_DecodedExif = outcome.exif;
    t_eDecodedRawPreview = outcome.rawPreview;
    if (outcome.banded && outcome.bitmap != nullptr)
        JpegBands::CountDecoded();
    switch (outcome.status) {
    case DecodeChild::EStatus::Decoded: return outcome.bitmap;
    case DecodeChild::EStatus::Stopped: t_bDecodeStopped = true; break;
    case DecodeChild::EStatus::Refused: break; // the judge said why
    case DecodeChild::EStatus::Crashed:
        t_sDecodeFailure = Tr(QT_TRANSLATE_NOOP("IExposure", "Der Dekoder ist beim Lesen der Datei abgestürzt."));
        if (outcome.signal != 0)
            t_sDecodeFailure += QStringLiteral(" (Signal %1)").arg(outcome.signal);
        break;
    case DecodeChild::EStatus::OutOfTime:
        t_sDecodeFailure = Tr(QT_TRANSLATE_NOOP("IExposure", "Das Dekodieren dauerte zu lange und wurde beendet."));
        break;
    case DecodeChild::EStatus::Stalled:
        t_sDecodeFailure = Tr(QT_TRANSLATE_NOOP(
            "IExposure", "Der Dekoder kam nicht mehr voran (angehalten oder blockiert) und wurde beendet."));
        break;
    case DecodeChild::EStatus::OutOfMemory:
        t_sDecodeFailure =
            Tr(QT_TRANSLATE_NOOP("IExposure", "Das Dekodieren braucht mehr Arbeitsspeicher als erlaubt."));
        break;
    case DecodeChild::EStatus::CutOff:
        // The data ended, or stopped decoding, before the last row.
        t_sDecodeFailure = Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist abgeschnitten oder beschädigt."));
        t_bDecodeCutOff = true;
        break;
    case DecodeChild::EStatus::Garbage:
        t_sDecodeFailure = Tr(QT_TRANSLATE_NOOP("IExposure", "Der Dekoder gab kein gültiges Bild zurück."));
        break;
    case DecodeChild::EStatus::Unavailable:
        t_sDecodeFailure = Tr(QT_TRANSLATE_NOOP("IExposure", "Der Dekoder konnte nicht gestartet werden."));
        break;
    }
    if (!t_sDecodeFailure.isEmpty())
        qCWarning(lcEngine, "%s: %s", CExposure::ExtractFileName(path).toLocal8Bit().constData(),
                  t_sDecodeFailure.toLocal8Bit().constData());
    return nullptr;
}

// Netpbm pictures store their pixels uncompressed: a file shorter than the
// least its header's size needs (one digit per sample for the plain forms)
// is damaged. FreeImage would decode it to a full-size picture of zeros, so
// a few bytes could claim a picture of many megapixels.
bool PnmTooShort(FREE_IMAGE_FORMAT fif, const QString &path, uint64_t width, uint64_t height)
{
    if (fif != FIF_PBM && fif != FIF_PBMRAW && fif != FIF_PGM && fif != FIF_PGMRAW && fif != FIF_PPM &&
        fif != FIF_PPMRAW)
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray magic = f.read(2);
    if (magic.size() != 2 || magic[0] != 'P')
        return false;
    const uint64_t pixels = width * height;
    uint64_t least = 0;
    switch (magic[1]) {
    case '1': least = pixels; break; // one digit per pixel
    case '2': least = pixels; break;
    case '3': least = 3 * pixels; break;
    case '4': least = (width + 7) / 8 * height; break; // packed bits
    case '5': least = pixels; break;                   // one byte per sample at least
    case '6': least = 3 * pixels; break;
    default: return false;
    }
    return uint64_t(f.size()) < least;
}

// The header as FreeImage's read without pixels gave it (`read`: whether it
// gave one), joined with what the TIFF directory parsed here states.
SHeader FinishHeader(FREE_IMAGE_FORMAT fif, const QString &path, const QByteArray *memory, const SHeader &tiff,
                     bool read, uint64_t width, uint64_t height, unsigned bpp)
{
    if (!read)
        return tiff;
    SHeader h;
    h.known = true;
    h.width = std::max<uint64_t>(width, tiff.width);
    h.height = std::max<uint64_t>(height, tiff.height);
    h.bytesPerPixel = std::max(3u, (bpp + 7) / 8);
    if (fif == FIF_JPEG && memory != nullptr) {
        h.damaged = JpegTooShort(*memory, h.width, h.height);
    } else if (fif == FIF_BMP) {
        QFile f(path);
        h.damaged = f.open(QIODevice::ReadOnly) && (BmpTooShort(f, h.width, h.height) || BmpRunsEndEarly(f));
    } else {
        h.damaged = PnmTooShort(fif, path, h.width, h.height);
    }
    return h;
}

// The header of a file, by the parsers above or FreeImage's read without
// pixels; memory holds the file's bytes when they were read (JPEG). Where
// FreeImage's read is needed and `deferred` is given, it is left to the
// decode's own process (which reads the header before the pixels):
// *deferred says so, and the header returned is what the parsers here gave.
SHeader ReadHeader(int format, const QString &path, const QByteArray *memory, int flags, bool *deferred = nullptr)
{
    if (deferred != nullptr)
        *deferred = false;
    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    if (PictureFormats::HeaderCheck(fif) == PictureFormats::ECheck::Alone) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return SHeader();
#define MP_PICTURE_FORMAT(FIF, CHECK, READER, PER_BYTE, ORIENTATION) MP_ALONE_##CHECK(FIF, READER)
#define MP_ALONE_ALONE(FIF, READER)                                                                                    \
    case FIF:                                                                                                          \
        return READER(f);
#define MP_ALONE_FILE(FIF, READER)
#define MP_ALONE_JOINED(FIF, READER)
#define MP_ALONE_PREFIX(FIF, READER)
#define MP_ALONE_FREEIMAGE(FIF, READER)
#define MP_ALONE_BOUNDS(FIF, READER)
        switch (fif) {
#include "exposure/pictureformats.def"
        default: return SHeader();
        }
#undef MP_ALONE_ALONE
#undef MP_ALONE_FILE
#undef MP_ALONE_JOINED
#undef MP_ALONE_PREFIX
#undef MP_ALONE_FREEIMAGE
#undef MP_ALONE_BOUNDS
    }
    // A TIFF's directory as parsed here is the stated picture as well when
    // FreeImage's header read gives another size or none.
    SHeader tiff;
    {
        QFile f(path);
        SHeader checked;
        if (f.open(QIODevice::ReadOnly) && ReadCheckedHeader(format, f, &checked)) {
            if (PictureFormats::HeaderCheck(fif) != PictureFormats::ECheck::Joined || checked.damaged)
                return checked;
            tiff = checked;
        }
    }
    if (PictureFormats::HeaderCheck(fif) == PictureFormats::ECheck::Prefix) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return SHeader();
        // A WebP's coded data may follow metadata chunks.
        const QByteArray head = f.read(fif == FIF_WEBP ? 65536 : 64);
        return ParseHeader(format, reinterpret_cast<const unsigned char *>(head.constData()), std::size_t(head.size()),
                           uint64_t(f.size()));
    }
    SHeader h;
    // FreeImage's header read walks every segment as well.
    if (fif == FIF_JPEG && memory != nullptr && JpegTooManySegments(*memory, &h))
        return h;
    if (!FreeImage_FIFSupportsNoPixels(fif))
        return h;
    if (deferred != nullptr) {
        *deferred = true;
        return tiff;
    }
    FIBITMAP *header = RunDecoder(format, path, memory, flags | FIF_LOAD_NOPIXELS, 0, kHeaderMemory, kHeaderTimeMs);
    if (header == nullptr)
        return tiff;
    h = FinishHeader(fif, path, memory, tiff, true, FreeImage_GetWidth(header), FreeImage_GetHeight(header),
                     FreeImage_GetBPP(header));
    SharedPixels::Unload(header);
    return h;
}

// Whether a file of the format may reach its decoder without a stated
// picture. The formats parsed here whose parser found no size lack the
// mark or structure their readers refuse on as well (the same bytes, read
// first); a fax file has no header at all, and FreeImage's fax reader
// decodes its rows of 1,728 pixels one by one, each of at least 9 bits, so
// its picture is bounded by the file; LibRaw bounds its own allocations.
// Where FreeImage's header read said nothing of a bitmap, JPEG, JNG or
// Netpbm file (the formats pictureformats.def leaves to that read), its
// reader cannot read the header either: nothing is decoded on a guess.
bool StatedSizeMayBeMissing(FREE_IMAGE_FORMAT fif)
{
    return PictureFormats::HeaderCheck(fif) != PictureFormats::ECheck::FreeImage;
}

// The size a refusal names, " (w x h)", where the header gave one.
QString NamedSize(const SHeader &h)
{
    return h.known && h.width > 0 && h.height > 0 ? QStringLiteral(" (") + SizeText(h) + QStringLiteral(")")
                                                  : QString();
}

// Why a picture of the header `h` is refused before it is decoded (empty
// when it is not); a size it names is that of `named`. `content` is the
// format the decoder's type detection gave the bytes (-2 when it was not
// asked).
QString Refusal(int format, const QString &path, const QByteArray *jpeg, const SHeader &h, int content,
                const SHeader &named)
{
    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    const QString stated = NamedSize(named);
    if (jpeg != nullptr && JpegCutOff(*jpeg))
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist abgeschnitten.")) + stated;
    if (h.tooMuchMetadata)
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei enthält zu viele Metadaten-Blöcke.")) + stated;
    if (h.tooManyScans)
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei enthält zu viele Scans.")) + stated;
    if (h.notPicture)
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist kein Bild."));
    // The one gate after the format's own check: the stated picture
    // against what the file's bytes can give at the format's best.
    if (h.known && (h.damaged || BeyondBestCoding(format, h, uint64_t(QFileInfo(path).size()))))
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist abgeschnitten oder beschädigt.")) + stated;
    // A file the system's decoder cannot read, whole as it may be, is named
    // for what it is (its damage was told first; a file too short to be
    // of the format is left to the decoder's word).
    if (h.known && !PictureFormats::DecodedHere(fif))
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Dieses Bildformat wird nicht unterstützt")) + stated;
    if (!h.known && !StatedSizeMayBeMissing(fif)) {
        // Where no decoder was asked, the program's own look at the marks
        // of the formats.
        if (content < -1)
            content = PictureMagic::Detect(path);
        return content != FIF_UNKNOWN ? Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist beschädigt."))
                                      : Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist kein Bild."));
    }
    if (h.known && !PictureLimits::Fits(h.width, h.height))
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Ungültige Bildgröße")) + QStringLiteral(": ") + SizeText(h) +
               QStringLiteral(" (max. %1 x %1, %2 MP)")
                   .arg(PictureLimits::kMaxSide)
                   .arg(PictureLimits::kMaxPixels / 1000000);
    // The decoded bitmap and the exposure's 16-bit picture.
    if (h.known && h.width * h.height * (h.bytesPerPixel + 6) > AvailableMemory())
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung.")) +
               QStringLiteral(" (") + SizeText(h) + QStringLiteral(")");
    return QString();
}

// The metadata of the last pictures decoded, by file (see TakeMetadata).
struct SKept {
    QString path;
    struct stat id;
    FIBITMAP *metadata;
    bool exifRead;
    ExifReader::SValues exif;
    // Whether a save may take it: a RAW file's is the read of the exposure's
    // metadata, and a save reads a RAW master its own way.
    bool forSave = true;
};
std::mutex g_KeptMutex;
// What no caller took is given back at the end.
struct SKeptList : std::deque<SKept> {
    SKeptList() = default;
    SKeptList(const SKeptList &) = delete;
    SKeptList &operator=(const SKeptList &) = delete;
    ~SKeptList()
    {
        for (const SKept &kept : *this)
            SharedPixels::Unload(kept.metadata);
    }
};
SKeptList g_Kept;
constexpr std::size_t kMostKept = 8;

bool FileIdentity(const QString &path, struct stat *id)
{
    return ::stat(QFile::encodeName(path).constData(), id) == 0 && S_ISREG(id->st_mode);
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A header-only copy of a bitmap's metadata: its tags and resolution.
FIBITMAP *CopyOfMetadata(FIBITMAP *kept)
{
    FIBITMAP *copy = FreeImage_AllocateHeaderT(TRUE, FreeImage_GetImageType(kept), int(FreeImage_GetWidth(kept)),
                                               int(FreeImage_GetHeight(kept)), int(FreeImage_GetBPP(kept)),
                                               FreeImage_GetRedMask(kept), FreeImage_GetGreenMask(kept),
                                               FreeImage_GetBlueMask(kept));
    if (copy == nullptr)
        return nullptr;
    FreeImage_CloneMetadata(copy, kept);
    FreeImage_SetDotsPerMeterX(copy, FreeImage_GetDotsPerMeterX(kept));
    FreeImage_SetDotsPerMeterY(copy, FreeImage_GetDotsPerMeterY(kept));
    return copy;
}

void KeepMetadata(const QString &path, FIBITMAP *bitmap, bool exifRead, const ExifReader::SValues &exif, bool forSave)
{
    SKept kept;
    kept.path = path;
    kept.forSave = forSave;
    kept.exifRead = exifRead;
    kept.exif = exif;
    if (!FileIdentity(path, &kept.id))
        return;
    kept.metadata = CopyOfMetadata(bitmap);
    if (kept.metadata == nullptr)
        return;
    std::lock_guard<std::mutex> lock(g_KeptMutex);
    for (auto it = g_Kept.begin(); it != g_Kept.end(); ++it) {
        if (it->path == path) {
            SharedPixels::Unload(it->metadata);
            g_Kept.erase(it);
            break;
        }
    }
    g_Kept.push_back(kept);
    if (g_Kept.size() > kMostKept) {
        SharedPixels::Unload(g_Kept.front().metadata);
        g_Kept.pop_front();
    }
}

// The size a JPEG's frame header states: the first start-of-frame segment
// in front of the first scan.
bool JpegFrameSize(const QByteArray &jpeg, uint64_t *width, uint64_t *height)
{
    const auto sof = [](unsigned char m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; };
    const qsizetype at = JpegFindMarker(jpeg, [&](unsigned char m) { return m == 0xDA || m == 0xD9 || sof(m); });
    if (at < 0 || !sof(uchar(jpeg[at + 1])) || at + 9 > jpeg.size())
        return false;
    const auto *d = reinterpret_cast<const unsigned char *>(jpeg.constData());
    *height = BE16(d + at + 5);
    *width = BE16(d + at + 7);
    return *width > 0 && *height > 0;
}

// Formats whose EXIF orientation FreeImage does not apply itself; a RAW
// picture is turned by its developer, a JPEG by FreeImage's own flag.
bool CarriesOrientation(int format)
{
    return PictureFormats::Orientation(format) == PictureFormats::EOrientation::Applied;
}

} // namespace

SHeader ParseHeader(int format, const unsigned char *data, std::size_t available, uint64_t fileSize)
{
    if (data == nullptr)
        return SHeader();
#define MP_PICTURE_FORMAT(FIF, CHECK, READER, PER_BYTE, ORIENTATION) MP_PREFIX_##CHECK(FIF, READER)
#define MP_PREFIX_PREFIX(FIF, READER)                                                                                  \
    case FIF:                                                                                                          \
        return READER(data, available, fileSize);
#define MP_PREFIX_ALONE(FIF, READER)
#define MP_PREFIX_FILE(FIF, READER)
#define MP_PREFIX_JOINED(FIF, READER)
#define MP_PREFIX_FREEIMAGE(FIF, READER)
#define MP_PREFIX_BOUNDS(FIF, READER)
    switch (format) {
#include "exposure/pictureformats.def"
    // The first steps of the SGI, GIF, TGA and Sun raster files' checks
    // (pictureheaders.cpp).
    case FIF_SGI: return ParseSgi(data, available, fileSize);
    case FIF_TARGA: return ParseTarga(data, available, fileSize);
    case FIF_RAS: return ParseRas(data, available, fileSize);
    case FIF_GIF: return ParseGifHead(data, available, fileSize, nullptr);
    default: return SHeader();
    }
#undef MP_PREFIX_PREFIX
#undef MP_PREFIX_ALONE
#undef MP_PREFIX_FILE
#undef MP_PREFIX_JOINED
#undef MP_PREFIX_FREEIMAGE
#undef MP_PREFIX_BOUNDS
}

bool LastLoadReported() { return t_bReported; }

QString LastLoadFailure() { return t_sFailure; }

void SetShorterDecodeCapForTests(int cpuMs) { g_iShorterDecodeCapMs.store(std::max(0, cpuMs)); }

bool StatedSize(int format, const QString &path, uint64_t *width, uint64_t *height)
{
    uint64_t w = 0, h = 0;
    if (format == FIF_JPEG) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        // The frame header follows the metadata segments, each at most 64 KB,
        // and is found in the first of them mostly: read as far as needed,
        // 4 MB at most (a listing reads many files at once).
        QByteArray head;
        for (qint64 want = qint64(64) << 10;; want *= 4) {
            want = std::min(want, qint64(4) << 20);
            head += f.read(want - head.size());
            if (JpegFrameSize(head, &w, &h))
                break;
            if (head.size() < want || want >= (qint64(4) << 20))
                return false;
        }
    } else {
        bool deferred = false;
        const SHeader header = ReadHeader(format, path, nullptr, 0, &deferred);
        if (!header.known || header.damaged)
            return false;
        w = header.width;
        h = header.height;
    }
    if (w == 0 || h == 0)
        return false;
    *width = w;
    *height = h;
    return true;
}

FIBITMAP *TakeMetadata(const QString &path)
{
    FIBITMAP *metadata = nullptr;
    ExifReader::SValues exif;
    bool exifRead = false;
    TakeDecodedMetadata(path, &metadata, &exif, &exifRead);
    return metadata;
}

bool TakeDecodedMetadata(const QString &path, FIBITMAP **metadata, ExifReader::SValues *exif, bool *exifRead, bool keep)
{
    *metadata = nullptr;
    *exifRead = false;
    struct stat id;
    if (!FileIdentity(path, &id))
        return false;
    std::lock_guard<std::mutex> lock(g_KeptMutex);
    for (auto it = g_Kept.begin(); it != g_Kept.end(); ++it) {
        if (it->path != path)
            continue;
        const bool same = SameFile(it->id, id);
        if (same && !keep && !it->forSave)
            return false;
        if (same) {
            *exifRead = it->exifRead;
            *exif = it->exif;
            if (keep) {
                // The entry stays for a later reader (the save that takes
                // the picture's metadata over into its result).
                *metadata = it->metadata != nullptr ? CopyOfMetadata(it->metadata) : nullptr;
                return true;
            }
            *metadata = it->metadata;
        } else {
            SharedPixels::Unload(it->metadata);
        }
        g_Kept.erase(it);
        return same;
    }
    return false;
}

bool LastLoadExif(ExifReader::SValues *values)
{
    if (t_bLastExif)
        *values = t_LastExif;
    return t_bLastExif;
}

bool LastLoadDeveloped() { return t_bLastDeveloped; }

CExifRequest::CExifRequest() { ++t_iExifRequests; }

CExifRequest::~CExifRequest() { --t_iExifRequests; }

bool ReadExif(const QString &path, ExifReader::SValues *values)
{
    ExifReader::RouteLibraryMessages();
    // A FIFO or device would keep the decoder waiting: it holds no values.
    if (!Helper::IsRegularFile(path))
        return false;
    FIBITMAP *none = RunDecoder(FIF_UNKNOWN, path, nullptr, 0, 0, kHeaderMemory, kHeaderTimeMs, {},
                                DecodeProtocol::kExtraExif | DecodeProtocol::kExtraNoPicture);
    if (none != nullptr)
        SharedPixels::Unload(none);
    if (t_bDecodedExif)
        *values = t_DecodedExif;
    return t_bDecodedExif;
}

EMetadataCopy FinishSavedMetadata(const QByteArray &file, const QString &photo, const std::vector<SIptcText> *iptc,
                                  QByteArray *rewritten)
{
    ExifReader::RouteLibraryMessages();
    QByteArray tail;
    if (iptc != nullptr) {
        for (const SIptcText &t : *iptc) {
            const uint16_t record = uint16_t(t.record), dataset = uint16_t(t.dataset);
            const uint32_t length = uint32_t(t.text.size());
            tail.append(reinterpret_cast<const char *>(&record), 2);
            tail.append(reinterpret_cast<const char *>(&dataset), 2);
            tail.append(reinterpret_cast<const char *>(&length), 4);
            tail.append(t.text);
        }
    }
    DecodeChild::SRequest request;
    request.path = photo;
    request.memory = &file;
    request.tail = &tail;
    request.extras = DecodeProtocol::kExtraCopyMetadata | (iptc != nullptr ? DecodeProtocol::kExtraSetIptc : 0);
    // Exiv2 holds the file and its rewritten copy; the photo is mapped.
    request.memoryLimit = kHeaderMemory + 4 * uint64_t(file.size() + tail.size());
    request.cpuLimitMs = 2 * kHeaderTimeMs;
    request.timeLimitMs = request.cpuLimitMs * kWaitFactor;
    DecodeChild::SOutcome outcome = DecodeChild::Decode(request);
    if (outcome.status != DecodeChild::EStatus::Decoded || !outcome.copied || outcome.copiedFile < 0 ||
        outcome.copiedPhoto < 0) {
        qCWarning(lcEngine, "The metadata of %s could not be copied (decoder status %d, file %d, photo %d)",
                  QFile::encodeName(photo).constData(), int(outcome.status), outcome.copiedFile, outcome.copiedPhoto);
        return EMetadataCopy::Failed;
    }
    if (outcome.copiedFile == 0)
        return EMetadataCopy::AsItIs;
    // The rewritten file is the same kind of file as the one encoded.
    const qsizetype mark = std::min<qsizetype>(4, file.size());
    if (outcome.file.size() < mark || outcome.file.left(mark) != file.left(mark))
        return EMetadataCopy::Failed;
    *rewritten = std::move(outcome.file);
    return EMetadataCopy::Rewritten;
}

int RawPixelReads() { return g_iRawPixelReads.load(); }

int RawMetadataFlags()
{
    // FreeImage's header-only RAW read takes the tags of the embedded
    // preview as its preview load does, and a development carries none; the
    // preview flag would make it skip them.
    return FreeImage_FIFSupportsNoPixels(FIF_RAW) ? FIF_LOAD_NOPIXELS : RAW_PREVIEW;
}

uint64_t AvailableMemory()
{
    uint64_t available = MeminfoBytes("MemAvailable") + MeminfoBytes("SwapFree");
    if (available == 0)
        available = std::numeric_limits<uint64_t>::max();
    for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        struct rlimit limit;
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
            continue;
        const uint64_t used = AddressSpaceInUse();
        const uint64_t left = uint64_t(limit.rlim_cur) > used ? uint64_t(limit.rlim_cur) - used : 0;
        available = std::min(available, left);
    }
    return available;
}

FIBITMAP *Load(int format, const QString &path, int flags)
{
    ExifReader::RouteLibraryMessages();
    t_bReported = false;
    t_sFailure.clear();
    t_sDecodeFailure.clear();
    t_bDecodeStopped = false;
    t_bLastExif = false;
    t_LastExif = ExifReader::SValues();
    t_bLastDeveloped = false;
    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    const QString name = CExposure::ExtractFileName(path);
    const bool headerOnly = (flags & FIF_LOAD_NOPIXELS) != 0;
    const bool previewElseDevelopment = (flags & kRawPreviewElseDevelopment) != 0 && fif == FIF_RAW && !headerOnly;
    flags &= ~kRawPreviewElseDevelopment;
    // A RAW file without an embedded preview is normal: its caller goes on
    // with the full development. Where the decoder chooses, only a preview's
    // failure is.
    bool quiet = headerOnly || (fif == FIF_RAW && (flags & RAW_PREVIEW) != 0 && !previewElseDevelopment);

    // A missing or empty file reaches no decoder, for a header-only read
    // (a batch listing's) as well; a quiet load says nothing, but a caller
    // that asks is told the cause.
    {
        const QFileInfo info(path);
        QString why;
        struct stat st;
        // A FIFO, socket or device would make the decoder wait for a writer
        // or read without end: refused at once, for what it is.
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            why = Tr(QT_TRANSLATE_NOOP("IExposure",
                                       "Die Datei ist keine gewöhnliche Datei (sondern eine FIFO, ein Socket oder "
                                       "ein Gerät)."));
        else if (!info.isFile() || !info.isReadable())
            why = Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist nicht vorhanden oder nicht lesbar."));
        else if (info.size() == 0)
            why = Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist leer."));
        if (!why.isEmpty()) {
            if (!quiet)
                Refuse(path, why);
            t_sFailure = why;
            return nullptr;
        }
    }

    // A JPEG is decoded from memory, so that a damaged EXIF segment (which
    // FreeImage's EXIF reader does not survive) can be left out first.
    // The bytes are read once, into the sealed memory file the decoder is
    // handed, and checked here where they lie.
    QByteArray jpeg;
    CInputFile input;
    const bool fromMemory = fif == FIF_JPEG;
    if (fromMemory && input.Read(path)) {
        jpeg = input.Bytes();
    } else if (fromMemory) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return nullptr;
        jpeg = f.readAll();
    }

    // A refusal names the picture the file states: for a JPEG decoded at a
    // reduced size (a batch listing's), FreeImage's header gives the
    // reduced size, the frame the picture's.
    const auto named = [&](const SHeader &of) {
        SHeader n = of;
        uint64_t w = 0, hh = 0;
        if (fromMemory && (flags >> 16) != 0 && JpegFrameSize(jpeg, &w, &hh) && w > 0 && hh > 0) {
            n.known = true;
            n.width = w;
            n.height = hh;
        }
        return n;
    };
    SHeader h;
    bool deferred = false;
    QString refusal;
    if (!headerOnly) {
        h = ReadHeader(format, path, fromMemory ? &jpeg : nullptr, flags, &deferred);
        if (!deferred) {
            refusal = Refusal(format, path, fromMemory ? &jpeg : nullptr, h, -2, named(h));
            if (!refusal.isEmpty()) {
                Refuse(path, refusal);
                return nullptr;
            }
        }
    }

    // Where FreeImage's header read is needed, the decode's process reads
    // it before the pixels and decodes them only after the checks here
    // passed it, with the memory cap its size asks for.
    std::function<DecodeChild::SVerdict(const DecodeChild::SStated &)> judge;
    if (deferred) {
        judge = [&](const DecodeChild::SStated &stated) {
            h = FinishHeader(fif, path, fromMemory ? &jpeg : nullptr, h, stated.header, stated.width, stated.height,
                             stated.bpp);
            refusal = Refusal(format, path, fromMemory ? &jpeg : nullptr, h, stated.content, named(h));
            DecodeChild::SVerdict verdict;
            verdict.decode = refusal.isEmpty();
            verdict.memoryLimit = DecodeMemory(h, std::size_t(jpeg.size()));
            return verdict;
        };
    }
    if (fif == FIF_RAW && !headerOnly)
        ++g_iRawPixelReads;
    // A photo opened in the program is decoded in bands on several threads
    // (of the decoding process); a batch keeps its threads for the series it
    // calculates.
    const int bands =
        fromMemory && !headerOnly && MP_UI_GetIsBatchMode() == 0 ? std::min(6, MP_UI_GetIdealThreadCount()) : 0;
    // Exiv2's values of the file come with every read of its pixels (and a
    // header read that asks), after the answer, from the same process.
    uint32_t extras = !headerOnly || t_iExifRequests > 0 ? DecodeProtocol::kExtraExif : 0;
    if (previewElseDevelopment)
        extras |= DecodeProtocol::kExtraRawPreviewElseDevelop;
    if (fif == FIF_RAW && !headerOnly)
        extras |= DecodeProtocol::kExtraMetadataBeside;
    FIBITMAP *bitmap = RunDecoder(format, path, fromMemory ? &jpeg : nullptr, flags, bands,
                                  headerOnly || deferred ? kHeaderMemory : DecodeMemory(h, std::size_t(jpeg.size())),
                                  headerOnly ? kHeaderTimeMs : kDecodeTimeMs, std::move(judge), extras, input.File());
    t_bLastExif = t_bDecodedExif;
    t_LastExif = t_DecodedExif;
    if (previewElseDevelopment) {
        t_bLastDeveloped = t_eDecodedRawPreview == DecodeChild::ERawPreview::Absent;
        quiet = quiet || t_eDecodedRawPreview == DecodeChild::ERawPreview::Present ||
                t_eDecodedRawPreview == DecodeChild::ERawPreview::Unknown;
    }
    if (!refusal.isEmpty()) {
        Refuse(path, refusal);
        return nullptr;
    }
    if (bitmap == nullptr && (t_bDecodeStopped || !t_sDecodeFailure.isEmpty())) {
        // A stop is the user's own; anything else is told.
        if (!quiet && !t_bDecodeStopped)
            Refuse(path, t_sDecodeFailure + (t_bDecodeCutOff ? NamedSize(named(h)) : QString()));
        else if (!t_bDecodeStopped && t_sFailure.isEmpty())
            t_sFailure = t_sDecodeFailure;
        t_bReported = t_bReported || t_bDecodeStopped;
        return nullptr;
    }
    if (bitmap == nullptr) {
        if (!quiet) {
            // Only the content tells a picture: the name's extension was
            // enough to try. The decoder's type detection said what it is.
            const int content = t_iDecodedContent >= -1 ? t_iDecodedContent : PictureMagic::Detect(path);
            Refuse(path, content == FIF_UNKNOWN ? Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist kein Bild."))
                                                : Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist beschädigt.")));
        }
        return nullptr;
    }
    if (!headerOnly && fif != FIF_RAW)
        KeepMetadata(path, bitmap, t_bDecodedExif, t_DecodedExif);
    if (!FreeImage_HasPixels(bitmap))
        return bitmap;
    // A decoded picture beyond the limits (a fax file's rows, a header the
    // checks above could not read) goes no further.
    if (!PictureLimits::Fits(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap))) {
        SHeader decoded;
        decoded.width = FreeImage_GetWidth(bitmap);
        decoded.height = FreeImage_GetHeight(bitmap);
        SharedPixels::Unload(bitmap);
        if (quiet)
            return nullptr;
        Refuse(path, Tr(QT_TRANSLATE_NOOP("IExposure", "Ungültige Bildgröße")) + QStringLiteral(": ") +
                         SizeText(decoded) +
                         QStringLiteral(" (max. %1 x %1, %2 MP)")
                             .arg(PictureLimits::kMaxSide)
                             .arg(PictureLimits::kMaxPixels / 1000000));
        return nullptr;
    }

    // PFM stores the bottom row first; FreeImage reads it as the top row.
    if (fif == FIF_PFM)
        FreeImage_FlipVertical(bitmap);

    if (fif == FIF_JPEG && (flags & JPEG_EXIFROTATE) != 0) {
        // FreeImage turned the JPEG upright while decoding.
        if (Helper::ExifOrientation(bitmap) != 1)
            Helper::SetExifOrientation(bitmap, 1);
    } else if (CarriesOrientation(format)) {
        // Exiv2's values, read with the picture in its decoding process.
        const ExifReader::SValues &values = t_DecodedExif;
        if (t_bDecodedExif) {
            if (values.orientation > 1) {
                Helper::SetExifOrientation(bitmap, values.orientation);
                // Turned only when the RAW development settings ask for it;
                // otherwise the tag stays for what comes after.
                if (Helper::RawSettings().bAutoRotate)
                    bitmap = Helper::RotateByExifOrientation(bitmap);
            } else if (Helper::ExifOrientation(bitmap) != 1) {
                Helper::SetExifOrientation(bitmap, 1);
            }
        }
    }
    return bitmap;
}

} // namespace PictureFile
