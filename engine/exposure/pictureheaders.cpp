#include "exposure/pictureheaders.h"
#include "exposure/bmpruns.h"
#include "exposure/pictureformats.h"
#include "exposure/picturelimits.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace PictureFile {

namespace {

uint64_t CeilDiv(uint64_t a, uint64_t b) { return (a + b - 1) / b; }

// The file's bytes one at a time from where it stands, read in blocks of
// 64 KB; -1 at its end.
class CByteStream {
public:
    explicit CByteStream(QFile &f) : m_File(f) {}
    int Next()
    {
        if (m_iAt == m_Chunk.size()) {
            m_Chunk = m_File.read(1 << 16);
            m_iAt = 0;
            if (m_Chunk.isEmpty())
                return -1;
        }
        return static_cast<unsigned char>(m_Chunk[m_iAt++]);
    }

private:
    QFile &m_File;
    QByteArray m_Chunk;
    qsizetype m_iAt = 0;
};

// The bytes a PackBits (IFF's ByteRun1) coding makes of `bytes` coded bytes
// from the stream, at most `cap`: a count n of 0..127 is followed by n + 1
// bytes to copy, one of -127..-1 by a byte to repeat 1 - n times, -128 is
// none. *used receives the coded bytes taken.
uint64_t PackBitsMade(CByteStream &stream, uint64_t bytes, uint64_t cap, uint64_t *used = nullptr)
{
    uint64_t made = 0, taken = 0;
    while (taken < bytes && made < cap) {
        const int c = stream.Next();
        if (c < 0)
            break;
        ++taken;
        const int n = int(int8_t(uint8_t(c)));
        if (n >= 0) {
            uint64_t copied = 0;
            while (copied < uint64_t(n) + 1 && taken < bytes && stream.Next() >= 0) {
                ++copied;
                ++taken;
            }
            made += copied;
            if (copied < uint64_t(n) + 1)
                break;
        } else if (n != -128) {
            if (taken >= bytes || stream.Next() < 0)
                break;
            ++taken;
            made += uint64_t(1 - n);
        }
    }
    if (used != nullptr)
        *used = taken;
    return std::min(made, cap);
}

// Bytes of the file from offset on, as many as there are up to count.
QByteArray ReadAt(QFile &f, uint64_t offset, uint64_t count)
{
    if (offset >= uint64_t(f.size()) || !f.seek(qint64(offset)))
        return QByteArray();
    return f.read(qint64(std::min<uint64_t>(count, uint64_t(f.size()) - offset)));
}

// Not inlined: GCC's bounds analysis (with the sanitizers' builds) cannot see
// that every caller checked the size first, and takes an empty array's
// shared one-byte buffer for the source of each read.
[[gnu::noinline]] const unsigned char *Bytes(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

SHeader Sized(uint64_t width, uint64_t height, unsigned bytesPerPixel)
{
    SHeader h;
    h.known = true;
    h.width = width;
    h.height = height;
    h.bytesPerPixel = bytesPerPixel;
    return h;
}

// A file the name alone gave to a format whose mark it lacks: the readers
// of these formats read on without checking it (a DDS reader allocated 4 GB
// for a file of 145 bytes that was none).
SHeader NotOfTheFormat()
{
    SHeader h;
    h.notPicture = true;
    return h;
}

SHeader Damaged(SHeader h = SHeader())
{
    h.known = true;
    h.damaged = true;
    return h;
}

// A PICT file: a 512-byte preamble, the picture's size word and frame, then
// the version opcode, which zero bytes may precede. FreeImage's reader never
// comes back from a file that ends before the version opcode, nor from one
// that ends inside those zero bytes. The pixels take at least a byte per 512:
// PackBits codes 128 bytes of a 1-bit row in two, and an embedded JPEG takes
// a bit per block of 8 x 8.
SHeader ParsePict(QFile &f)
{
    const uint64_t fileSize = uint64_t(f.size());
    if (fileSize < 524)
        return Damaged();
    const QByteArray head = ReadAt(f, 512, 12);
    if (head.size() != 12)
        return Damaged();
    const unsigned char *d = Bytes(head);
    const int top = int16_t(BE16(d + 2)), left = int16_t(BE16(d + 4));
    const int bottom = int16_t(BE16(d + 6)), right = int16_t(BE16(d + 8));
    if (bottom <= top || right <= left)
        return Damaged(); // a frame of no area states no picture
    SHeader h = Sized(uint64_t(right - left), uint64_t(bottom - top), 4);
    h.damaged = h.width * h.height > 512 * (fileSize - 524) + 4096;
    for (uint64_t at = 522;; at += 1 << 16) {
        const QByteArray chunk = ReadAt(f, at, 1 << 16);
        if (chunk.isEmpty())
            return Damaged(h); // nothing but zero bytes after the frame
        if (chunk.count('\0') != chunk.size())
            break;
    }
    return h;
}

// An IFF picture (ILBM planes or PBM chunky pixels). FreeImage's reader
// walks the chunks up to the BODY for as long as the FORM's stated length
// says, and loops at the end of a file that ends before: every chunk up to
// the BODY must lie in the file, the size chunk (BMHD) must be whole, and the
// BODY must hold the rows, stored or run-length coded (ByteRun1: two bytes
// for a run of 128 at most).
SHeader ParseIff(QFile &f)
{
    const uint64_t fileSize = uint64_t(f.size());
    const QByteArray head = ReadAt(f, 0, 12);
    if (head.size() < 12)
        return Damaged();
    const unsigned char *d = Bytes(head);
    const bool pbm = std::memcmp(d + 8, "PBM ", 4) == 0;
    if (std::memcmp(d, "FORM", 4) != 0)
        return NotOfTheFormat();
    if (std::memcmp(d + 8, "ILBM", 4) != 0 && !pbm)
        return SHeader();
    SHeader h;
    bool sized = false;
    unsigned planes = 0, masking = 0, compression = 0;
    for (uint64_t at = 12;;) {
        const QByteArray chunk = ReadAt(f, at, 8);
        if (chunk.size() < 8)
            return Damaged(h); // the file ends before its BODY
        const uint64_t length = BE32(Bytes(chunk) + 4);
        const uint64_t bytes = std::min<uint64_t>(length, fileSize - at - 8);
        if (std::memcmp(chunk.constData(), "BODY", 4) == 0) {
            if (!sized)
                return Damaged(h);
            const uint64_t rowBytes = pbm ? (h.width + 1) / 2 * 2 : (h.width + 15) / 16 * 2;
            const uint64_t rows = h.height * (pbm ? 1 : planes + (masking == 1 ? 1 : 0));
            const uint64_t least = compression == 0 ? rows * rowBytes : rows * 2 * CeilDiv(rowBytes, 128);
            // The reader decodes stored and ByteRun1 rows only: with any
            // other compression it gives rows it never decoded, and on some
            // files it does not end.
            h.damaged = compression > 1 || least > bytes;
            if (!h.damaged && compression == 1 && f.seek(qint64(at + 8))) {
                // What the runs make, up to the picture's last row.
                CByteStream stream(f);
                const uint64_t wanted = rows * rowBytes, lastRow = rows / std::max<uint64_t>(1, h.height) * rowBytes;
                h.damaged = PackBitsMade(stream, bytes, wanted) + lastRow <= wanted && h.height > 0;
            }
            return h;
        }
        if (at + 8 + length > fileSize)
            return Damaged(h); // a chunk before the BODY is cut off
        if (std::memcmp(chunk.constData(), "BMHD", 4) == 0) {
            const QByteArray bmhd = ReadAt(f, at + 8, 20);
            if (length < 20 || bmhd.size() < 20)
                return Damaged(h);
            const unsigned char *b = Bytes(bmhd);
            h = Sized(BE16(b), BE16(b + 2), 4);
            planes = b[8];
            masking = b[9];
            compression = b[10];
            sized = true;
        }
        at += 8 + length + (length & 1);
    }
}

// An X bitmap: its size in two defines, then the rows as hexadecimal bytes
// after an opening brace. FreeImage's reader looks for the next value until
// it finds one, past the end of the file too, so every value must be there.
SHeader ParseXbm(QFile &f)
{
    if (!f.seek(0))
        return Damaged();
    uint64_t width = 0, height = 0;
    QByteArray line;
    bool brace = false, shorts = false;
    // The defines come first, before the brace; a few kilobytes hold them.
    while (!brace && !f.atEnd() && f.pos() < 65536) {
        line = f.readLine(4096);
        const int open = line.indexOf('{');
        if (open >= 0) {
            brace = true;
            shorts = line.contains("short"); // the X10 form: 16 bits a value
            if (!f.seek(f.pos() - (line.size() - open - 1)))
                return Damaged();
            break;
        }
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() == 3 && words[0] == "#define") {
            bool ok = false;
            const uint64_t value = words[2].toULongLong(&ok);
            if (ok && words[1].endsWith("width"))
                width = value;
            else if (ok && words[1].endsWith("height"))
                height = value;
        }
    }
    if (width == 0 || height == 0 || !brace)
        return Damaged(SHeader());
    SHeader h = Sized(width, height, 4);
    const uint64_t needed = CeilDiv(width, shorts ? 16 : 8) * height;
    uint64_t found = 0;
    char previous = 0;
    while (found < needed && !f.atEnd()) {
        const QByteArray block = f.read(1 << 20);
        for (char c : block) {
            if ((c == 'x' || c == 'X') && previous == '0')
                ++found;
            previous = c;
        }
    }
    h.damaged = found < needed;
    return h;
}

// An X pixmap: C text whose first string gives width, height, colours and
// characters per pixel; one string per colour and per row follows, each row
// of width x characters-per-pixel characters between its quotes.
SHeader ParseXpm(QFile &f)
{
    const QByteArray head = ReadAt(f, 0, 4096);
    const int open = head.indexOf('"');
    const int close = open >= 0 ? head.indexOf('"', open + 1) : -1;
    if (close < 0)
        return Damaged(); // the values never come
    const QList<QByteArray> words = head.mid(open + 1, close - open - 1).simplified().split(' ');
    if (words.size() < 4)
        return Damaged();
    uint64_t v[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = words[i].toULongLong(&ok);
        if (!ok)
            return Damaged();
    }
    SHeader h = Sized(v[0], v[1], 4);
    const uint64_t cpp = std::max<uint64_t>(v[3], 1);
    h.damaged = uint64_t(close) + 1 + v[2] * (cpp + 2) + h.height * (h.width * cpp + 2) > uint64_t(f.size());
    return h;
}

// The sample layouts FreeImage's TIFF reader decodes, found by loading
// stored pictures of every layout with the FreeImage of the system: one
// bit with 8 or more samples ends the process in an assertion, floats of
// a CMYK picture as well, and the other layouts left out here the reader
// refuses. BitsPerSample, SamplesPerPixel, SampleFormat (3 = IEEE float).
bool TiffLayoutDecodable(uint64_t bps, uint64_t spp, uint64_t sampleFormat, uint64_t photometric)
{
    auto among = [spp](std::initializer_list<uint64_t> counts) {
        return std::find(counts.begin(), counts.end(), spp) != counts.end();
    };
    if (sampleFormat == 3) {
        if (photometric == 5)
            return false;
        switch (bps) {
        case 16: return among({1, 2, 3, 4, 6, 8});
        case 32: return among({1, 2, 3, 4});
        case 64: return among({1, 2});
        default: return false;
        }
    }
    switch (bps) {
    case 1: return among({1, 4});
    case 4: return among({1, 2, 4, 6, 8, 16, 24, 32});
    case 8: return among({1, 2, 3, 4, 6, 8, 16});
    case 16: return among({1, 2, 3, 4});
    case 32: return spp == 1;
    default: return false;
    }
}

// The fewest bits a fax row of the given width takes in one-dimensional
// (Modified Huffman) coding: no code gives more pixels per bit than the
// make-up code of 2,560 pixels of one colour, of 12 bits, and a row ends
// with a terminating code of 2 bits at least.
uint64_t FaxRowBits(uint64_t width) { return std::max<uint64_t>(2, CeilDiv(width * 12, 2560)); }

// A TIFF's first directory (classic, or BigTIFF with 8-byte offsets), the
// picture FreeImage loads. Its size tags must each be stated once, its
// sample layout must be one the reader decodes, and its strips or tiles
// must begin within the file and hold bytes that can give the picture: all
// of it when stored or in a compression not known here, at the
// compression's best ratio otherwise (LZW: 4,096 bytes per 9-bit code;
// Deflate 1,032; PackBits 64; JPEG a block of 8 x 8 per bit; two-
// dimensional fax a row per bit, one-dimensional fax its make-up codes).
bool ParseTiff(QFile &f, SHeader *out)
{
    const uint64_t fileSize = uint64_t(f.size());
    const QByteArray head = ReadAt(f, 0, 16);
    if (head.size() < 8)
        return false;
    const bool little = head.startsWith("II");
    if (!little && !head.startsWith("MM"))
        return false;
    auto u16 = [little](const unsigned char *p) { return little ? LE16(p) : BE16(p); };
    auto u32 = [little](const unsigned char *p) { return little ? LE32(p) : BE32(p); };
    auto u64 = [&](const unsigned char *p) {
        return little ? uint64_t(u32(p)) | (uint64_t(u32(p + 4)) << 32) : (uint64_t(u32(p)) << 32) | u32(p + 4);
    };
    const unsigned version = u16(Bytes(head) + 2);
    if (version != 42 && version != 43)
        return false;
    const bool big = version == 43;
    if (big && (head.size() < 16 || u16(Bytes(head) + 4) != 8 || u16(Bytes(head) + 6) != 0)) {
        *out = Damaged();
        return true;
    }
    const uint64_t ifd = big ? u64(Bytes(head) + 8) : u32(Bytes(head) + 4);
    const uint64_t countSize = big ? 8 : 2, entrySize = big ? 20 : 12, inEntry = big ? 8 : 4;
    const QByteArray countBytes = ReadAt(f, ifd, countSize);
    if (ifd < (big ? 16u : 8u) || uint64_t(countBytes.size()) != countSize) {
        *out = Damaged();
        return true;
    }
    const uint64_t count = big ? u64(Bytes(countBytes)) : u16(Bytes(countBytes));
    // libtiff takes no directory of more entries.
    if (count > 4096) {
        *out = Damaged();
        return true;
    }
    const QByteArray entries = ReadAt(f, ifd + countSize, entrySize * count);
    if (uint64_t(entries.size()) != entrySize * count) {
        *out = Damaged();
        return true;
    }
    uint64_t width = 0, height = 0, bps = 1, spp = 1, compression = 1, planar = 1, photometric = 0;
    uint64_t tileW = 0, tileH = 0, sampleFormat = 1, faxOptions = 0;
    std::vector<uint64_t> offsets, counts;
    bool bad = false;
    // An entry's values: in the entry when they fit, else at its offset.
    auto values = [&](const unsigned char *e, std::vector<uint64_t> *v) {
        const unsigned type = u16(e + 2);
        const uint64_t n = big ? u64(e + 4) : u32(e + 4);
        const uint64_t size = type == 3 ? 2 : type == 4 ? 4 : type == 16 ? 8 : 0;
        const unsigned char *field = e + (big ? 12 : 8);
        if (size == 0 || n == 0 || n > fileSize / size) {
            bad = bad || size == 0 || n != 0;
            return;
        }
        QByteArray data = n * size <= inEntry ? QByteArray(reinterpret_cast<const char *>(field), qsizetype(inEntry))
                                              : ReadAt(f, big ? u64(field) : u32(field), n * size);
        if (uint64_t(data.size()) < n * size) {
            bad = true;
            return;
        }
        v->resize(n);
        for (uint64_t i = 0; i < n; ++i)
            (*v)[i] = size == 2   ? u16(Bytes(data) + 2 * i)
                      : size == 4 ? u32(Bytes(data) + 4 * i)
                                  : u64(Bytes(data) + 8 * i);
    };
    std::vector<unsigned> seen;
    for (uint64_t i = 0; i < count; ++i) {
        const unsigned char *e = Bytes(entries) + entrySize * i;
        const unsigned tag = u16(e);
        std::vector<uint64_t> v;
        uint64_t *field = nullptr;
        switch (tag) {
        case 256: field = &width; break;
        case 257: field = &height; break;
        case 258: field = &bps; break;
        case 259: field = &compression; break;
        case 262: field = &photometric; break;
        case 277: field = &spp; break;
        case 284: field = &planar; break;
        case 292: field = &faxOptions; break;
        case 322: field = &tileW; break;
        case 323: field = &tileH; break;
        case 339: field = &sampleFormat; break;
        case 273:
        case 324: values(e, &offsets); break;
        case 279:
        case 325: values(e, &counts); break;
        default: break;
        }
        if (field == nullptr)
            continue;
        // A layout tag stated twice leaves it to chance which one the
        // reader takes and which one a check saw.
        if (std::find(seen.begin(), seen.end(), tag) != seen.end()) {
            bad = true;
            continue;
        }
        seen.push_back(tag);
        values(e, &v);
        if (!v.empty())
            *field = v[0];
    }
    SHeader h = Sized(width, height, unsigned(std::max<uint64_t>(3, std::min<uint64_t>(bps * spp, 128) / 8)));
    h.known = width > 0 && height > 0;
    const bool fax = compression == 2 || compression == 3 || compression == 4;
    if (!TiffLayoutDecodable(bps, spp, sampleFormat == 2 ? 1 : sampleFormat, photometric) ||
        (fax && (bps != 1 || spp != 1)))
        bad = true;
    if (bad || offsets.empty() || !h.known) {
        h.damaged = bad;
        *out = h;
        return true;
    }
    // The bytes the strips or tiles hold, each byte counted once: strips
    // that share their bytes (16383 rows all at one offset) give no more
    // data than one of them.
    std::vector<std::pair<uint64_t, uint64_t>> ranges;
    ranges.reserve(offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (offsets[i] >= fileSize) {
            h.damaged = true; // a strip or tile beyond the end of the file
            *out = h;
            return true;
        }
        const uint64_t inFile = fileSize - offsets[i];
        ranges.emplace_back(offsets[i], offsets[i] + (i < counts.size() ? std::min(counts[i], inFile) : inFile));
    }
    std::sort(ranges.begin(), ranges.end());
    uint64_t held = 0, covered = 0;
    for (const auto &r : ranges) {
        const uint64_t from = std::max(r.first, covered);
        if (r.second > from)
            held += r.second - from;
        covered = std::max(covered, r.second);
    }
    const uint64_t rowsOf = tileH > 0 ? CeilDiv(height, tileH) * tileH : height;
    const uint64_t columns = tileW > 0 ? CeilDiv(width, tileW) * tileW : width;
    const uint64_t bits = planar == 2 ? bps : bps * spp;
    const uint64_t stored = rowsOf * CeilDiv(columns * bits, 8) * (planar == 2 ? spp : 1);
    switch (compression) {
    case 5: h.damaged = stored > 4096 * held + 4096; break;
    case 8:
    case 32946: h.damaged = stored > 1032 * held + 4096; break;
    case 32773: h.damaged = stored > 64 * held + 4096; break;
    case 6:
    case 7: h.damaged = width * height > 512 * held + 4096; break;
    case 2: h.damaged = height * CeilDiv(FaxRowBits(width), 8) > held + 64; break; // rows begin on a byte
    case 3:
        h.damaged = (faxOptions & 1) != 0 ? height > 8 * held + 64 : height * FaxRowBits(width) > 8 * held + 512;
        break;
    case 4: h.damaged = height > 8 * held + 64; break;
    // Stored: every byte of the picture (subsampled YCbCr stores less).
    case 1: h.damaged = photometric != 6 && held < stored; break;
    // The other codecs libtiff may decode (ZSTD, WebP, LZMA, LERC, JBIG,
    // JPEG XL ...) have no best ratio known here: whether their data fills
    // the picture is the decoder's to say.
    default: break;
    }
    *out = h;
    return true;
}

// An icon: FreeImage loads the first entry of the directory, a bitmap
// without its file header (the height counts the mask's rows too) or a PNG.
SHeader ParseIco(QFile &f)
{
    const uint64_t fileSize = uint64_t(f.size());
    const QByteArray dir = ReadAt(f, 0, 22);
    if (dir.size() < 6)
        return Damaged();
    const unsigned char *d = Bytes(dir);
    if (LE16(d) != 0 || (LE16(d + 2) != 1 && LE16(d + 2) != 2))
        return NotOfTheFormat();
    if (LE16(d + 4) == 0)
        return SHeader(); // no picture: the reader refuses it
    if (dir.size() < 22)
        return Damaged();
    const uint64_t length = LE32(d + 14), offset = LE32(d + 18);
    if (offset >= fileSize)
        return Damaged();
    const uint64_t bytes = std::min<uint64_t>(length, fileSize - offset);
    const QByteArray image = ReadAt(f, offset, 40);
    if (image.size() >= 8 && image.startsWith("\x89PNG")) {
        // The PNG reader takes the entry's bytes as a PNG file: its chunks
        // are walked as those of one, within the entry.
        SHeader h = ParsePng(f, offset, offset + bytes);
        if (!h.known)
            return Damaged();
        // Deflate gives at most 1,032 bytes of rows per byte.
        h.damaged = h.damaged || h.height * (1 + 4 * h.width) > 1032 * bytes + 4096;
        return h;
    }
    if (image.size() < 40)
        return Damaged();
    const unsigned char *b = Bytes(image);
    const uint64_t infoSize = LE32(b), bpp = LE16(b + 14), colours = LE32(b + 32);
    const int64_t w = int32_t(LE32(b + 4)), hh = int32_t(LE32(b + 8));
    if (w <= 0 || hh <= 0)
        return Damaged();
    SHeader h = Sized(uint64_t(w), uint64_t(hh) / 2, 4);
    const uint64_t palette = bpp > 8 ? 0 : colours != 0 ? 4 * std::min<uint64_t>(colours, 256) : uint64_t(4) << bpp;
    const uint64_t least = infoSize + palette + (h.width * bpp + 31) / 32 * 4 * h.height;
    h.damaged = least > bytes;
    return h;
}

// A DirectDraw surface: a 128-byte header, then DXT blocks of 4 x 4 pixels
// (8 bytes for DXT1, 16 for the others) or stored pixels.
SHeader ParseDds(QFile &f)
{
    const QByteArray head = ReadAt(f, 0, 128);
    if (head.size() < 4)
        return Damaged();
    if (!head.startsWith("DDS "))
        return NotOfTheFormat();
    if (head.size() < 128)
        return Damaged();
    const unsigned char *d = Bytes(head);
    SHeader h = Sized(LE32(d + 16), LE32(d + 12), 4);
    const uint64_t flags = LE32(d + 80), bits = LE32(d + 88);
    const uint64_t blocks = CeilDiv(h.width, 4) * CeilDiv(h.height, 4);
    uint64_t least = 0;
    if ((flags & 4) != 0)
        least = blocks * (std::memcmp(d + 84, "DXT1", 4) == 0 ? 8 : 16);
    else if (bits == 0 || bits > 128)
        return Damaged(h); // stored pixels of no (or no real) size
    else
        least = h.width * h.height * CeilDiv(bits, 8);
    h.damaged = 128 + least > uint64_t(f.size());
    return h;
}

// Radiance RGBE: text lines up to an empty one, the size line, then the
// rows. A row of 8 to 32,767 pixels is run-length coded by channel (four
// bytes of row header, two bytes for a run of 127 at most), any other
// stored at four bytes a pixel; a file whose first row is not coded is read
// as stored.
SHeader ParseHdr(QFile &f)
{
    const uint64_t fileSize = uint64_t(f.size());
    if (!f.seek(0))
        return Damaged();
    QByteArray line = f.readLine(4096);
    if (!line.startsWith("#?"))
        return line.size() < 2 ? Damaged() : NotOfTheFormat();
    for (;;) {
        if (f.atEnd() || f.pos() > 65536)
            return Damaged();
        line = f.readLine(4096);
        if (line.trimmed().isEmpty())
            break;
    }
    line = f.readLine(4096);
    const QList<QByteArray> words = line.simplified().split(' ');
    if (!line.endsWith('\n') || words.size() != 4)
        return Damaged();
    bool okH = false, okW = false;
    const uint64_t first = words[1].toULongLong(&okH), second = words[3].toULongLong(&okW);
    if (!okH || !okW)
        return Damaged();
    const bool rowsFirst = words[0].endsWith('Y');
    SHeader h = Sized(rowsFirst ? second : first, rowsFirst ? first : second, 16);
    const uint64_t data = fileSize - uint64_t(f.pos());
    const uint64_t coded = h.height * (4 + 8 * CeilDiv(h.width, 127));
    const bool runs = h.width >= 8 && h.width <= 0x7FFF;
    h.damaged = (runs ? coded : 4 * h.width * h.height) > data;
    if (h.damaged || !runs || h.height == 0)
        return h;
    // What the run-length rows make: each row a header (2, 2, its width),
    // then each channel's runs (a count above 128 repeats the next byte
    // count - 128 times, another count is followed by that many bytes). A
    // first row without the header is read as stored.
    CByteStream stream(f);
    uint64_t made = 0;
    for (uint64_t row = 0; row < h.height; ++row) {
        const int a = stream.Next(), b = stream.Next(), hi = stream.Next(), lo = stream.Next();
        if (lo < 0 || a != 2 || b != 2 || (uint64_t(hi) << 8 | uint64_t(lo)) != h.width) {
            if (row == 0)
                return h; // stored rows: their bytes are counted above
            break;
        }
        bool ended = false;
        for (int channel = 0; channel < 4 && !ended; ++channel) {
            uint64_t x = 0;
            while (x < h.width) {
                const int c = stream.Next();
                if (c <= 0) {
                    ended = true; // the data ends, or a count of none stops the reader
                    break;
                }
                const uint64_t count = uint64_t(c > 128 ? c - 128 : c);
                if (c > 128) {
                    ended = stream.Next() < 0;
                } else {
                    for (uint64_t i = 0; i < count && !ended; ++i)
                        ended = stream.Next() < 0;
                }
                if (ended)
                    break;
                x += count;
            }
            made += std::min(x, h.width);
        }
        if (ended)
            break;
    }
    h.damaged = made + 4 * h.width <= 4 * h.width * h.height;
    return h;
}

// The netpbm-like text headers of PFM: "PF" or "Pf", width, height and
// scale, then the stored floats. Comment lines ("#" to the end of the line,
// as vips writes one) may stand between them, as in the other netpbm
// headers.
SHeader ParsePfm(QFile &f)
{
    const QByteArray head = ReadAt(f, 0, 4096);
    if (head.size() < 2 || head[0] != 'P' || (head[1] != 'F' && head[1] != 'f'))
        return head.size() < 2 ? Damaged() : NotOfTheFormat();
    const unsigned channels = head[1] == 'F' ? 3 : 1;
    int at = 2;
    QByteArray tokens[3];
    for (QByteArray &t : tokens) {
        while (at < head.size() && (std::isspace(uchar(head[at])) || head[at] == '#')) {
            if (head[at] == '#') {
                while (at < head.size() && head[at] != '\n')
                    ++at;
            } else {
                ++at;
            }
        }
        while (at < head.size() && !std::isspace(uchar(head[at])))
            t.append(head[at++]);
        if (at >= head.size())
            return Damaged(); // the header ends with the file
    }
    ++at; // the single white space before the data
    bool okW = false, okH = false;
    SHeader h = Sized(tokens[0].toULongLong(&okW), tokens[1].toULongLong(&okH), 16);
    if (!okW || !okH)
        return Damaged();
    h.damaged = uint64_t(at) + h.width * h.height * channels * 4 > uint64_t(f.size());
    return h;
}

// Wireless bitmap: type 0, a fixed header byte, width and height as
// multi-byte integers, then rows of one bit a pixel. Type 0 has no extension
// headers; a fixed header byte that announces them is damage. FreeImage's
// reader walks such headers by rules of its own and, where they reach the
// end of the file, reads on there for ever.
SHeader ParseWbmp(QFile &f)
{
    const QByteArray head = ReadAt(f, 0, 4096);
    const unsigned char *d = Bytes(head);
    if (head.size() < 2)
        return Damaged();
    if (d[0] != 0)
        return NotOfTheFormat();
    if ((d[1] & 0x80) != 0)
        return Damaged();
    int at = 2;
    uint64_t size[2] = {0, 0};
    for (uint64_t &v : size) {
        for (int k = 0;; ++k) {
            if (at >= head.size() || k > 4)
                return Damaged();
            const unsigned char c = d[at++];
            v = (v << 7) | (c & 0x7F);
            if ((c & 0x80) == 0)
                break;
        }
    }
    SHeader h = Sized(size[0], size[1], 4);
    h.damaged = uint64_t(at) + CeilDiv(h.width, 8) * h.height > uint64_t(f.size());
    return h;
}

// PCX: a 128-byte header; run-length rows repeat a byte 63 times at most in
// two bytes, and runs may cross the ends of rows.
SHeader ParsePcx(QFile &f)
{
    const QByteArray head = ReadAt(f, 0, 128);
    if (head.size() < 128)
        return Damaged();
    const unsigned char *d = Bytes(head);
    if (d[0] != 0x0A)
        return NotOfTheFormat();
    const int xmin = LE16(d + 4), ymin = LE16(d + 6), xmax = LE16(d + 8), ymax = LE16(d + 10);
    if (xmax < xmin || ymax < ymin)
        return Damaged();
    SHeader h = Sized(uint64_t(xmax - xmin + 1), uint64_t(ymax - ymin + 1), 4);
    // A row of each plane holds the row's pixels: a header of no bits, no
    // planes or shorter rows states a picture its rows cannot give.
    const unsigned bits = d[3], planes = d[65], rowBytes = LE16(d + 66);
    if ((bits != 1 && bits != 2 && bits != 4 && bits != 8) || planes == 0 || planes > 4 ||
        rowBytes < CeilDiv(h.width * bits, 8)) {
        h.damaged = true;
        return h;
    }
    const uint64_t stored = h.height * planes * rowBytes;
    const uint64_t least = d[2] == 1 ? 2 * CeilDiv(stored, 63) : stored;
    h.damaged = 128 + least > uint64_t(f.size());
    if (!h.damaged && d[2] == 1 && f.seek(128)) {
        // What the runs make (a byte of 0xC0 and more repeats the next one
        // its low six bits' times, any other is itself), up to the last row.
        CByteStream stream(f);
        uint64_t made = 0;
        for (int c; made < stored && (c = stream.Next()) >= 0;) {
            if ((c & 0xC0) == 0xC0) {
                if (stream.Next() < 0)
                    break;
                made += uint64_t(c & 0x3F);
            } else {
                ++made;
            }
        }
        h.damaged = made + planes * rowBytes <= stored;
    }
    return h;
}

// A Dr. Halo CUT picture: width, height and four reserved bytes, then rows of
// runs, each row ended by a zero count and two more bytes. FreeImage's reader
// steps up one row at every end without counting them, so a run after the
// last row's end writes below the picture. Its walk is repeated here, up to
// where the reader would stop.
SHeader ParseCut(QFile &f)
{
    const QByteArray head = ReadAt(f, 0, 8);
    if (head.size() < 8)
        return Damaged();
    const unsigned char *d = Bytes(head);
    const unsigned width = LE16(d), height = LE16(d + 2);
    if (width == 0 || height == 0)
        return Damaged();
    SHeader h = Sized(width, height, 1);
    CByteStream stream(f);
    auto next = [&stream] { return stream.Next(); };
    const uint64_t pixels = uint64_t(width) * height;
    uint64_t filled = 0;
    unsigned column = 0, ends = 0;
    while (filled < pixels) {
        const int c = next();
        if (c < 0)
            return Damaged(h);
        if (c == 0) {
            ++ends;
            column = 0;
            next();
            next();
            continue;
        }
        const unsigned count = unsigned(c) & 0x7Fu;
        if (ends >= height || column + count > width)
            return Damaged(h);
        if ((c & 0x80) != 0) {
            if (next() < 0)
                return Damaged(h);
        } else {
            for (unsigned i = 0; i < count; ++i)
                if (next() < 0)
                    return Damaged(h);
        }
        column += count;
        filled += count;
    }
    return h;
}

// A JPEG 2000 code stream's size marker: the picture is the reference grid
// less its offset. Even an empty code block costs a bit of a packet header,
// so a code stream gives at most 65,536 pixels a byte.
SHeader ParseCodestream(QFile &f, uint64_t at, uint64_t bytes)
{
    const QByteArray siz = ReadAt(f, at, 24);
    if (siz.size() < 24)
        return Damaged();
    const unsigned char *d = Bytes(siz);
    if (BE16(d) != 0xFF4F || BE16(d + 2) != 0xFF51)
        return Damaged();
    const uint64_t x = BE32(d + 8), y = BE32(d + 12), x0 = BE32(d + 16), y0 = BE32(d + 20);
    if (x <= x0 || y <= y0)
        return Damaged();
    SHeader h = Sized(x - x0, y - y0, 8);
    h.damaged = h.width * h.height > 65536 * bytes + (uint64_t(1) << 20);
    return h;
}

// A JP2 file: boxes, of which the code stream's holds the picture.
SHeader ParseJp2(QFile &f)
{
    const uint64_t fileSize = uint64_t(f.size());
    for (uint64_t at = 0;;) {
        const QByteArray box = ReadAt(f, at, 16);
        if (box.size() < 8)
            return Damaged(); // no code stream
        const unsigned char *d = Bytes(box);
        uint64_t length = BE32(d), header = 8;
        if (length == 1) {
            if (box.size() < 16)
                return Damaged();
            length = (uint64_t(BE32(d + 8)) << 32) | BE32(d + 12);
            header = 16;
        } else if (length == 0) {
            length = fileSize - at;
        }
        if (length < header)
            return Damaged();
        if (std::memcmp(d + 4, "jp2c", 4) == 0)
            return ParseCodestream(f, at + header, std::min(length, fileSize - at) - header);
        at += length;
    }
}

// Koala Painter: a load address (0x6000) and 10,001 bytes of picture; the
// reader takes a file without the address as well. Nothing else tells such
// a file: one that cannot hold the picture and does not start with the
// address is no Koala picture.
SHeader ParseKoala(QFile &f)
{
    const QByteArray head = ReadAt(f, 0, 2);
    const bool address = head.size() == 2 && uchar(head[0]) == 0x00 && uchar(head[1]) == 0x60;
    SHeader h = Sized(320, 200, 4);
    if (uint64_t(f.size()) < (address ? 10003u : 10001u)) {
        h.damaged = address;
        h.notPicture = !address;
    }
    return h;
}

// Kodak Photo CD: the base picture of 768 x 512 is stored at 0x30000 as
// YCC 4:2:0 (one and a half bytes a pixel); the file carries "PCD_IPI" at
// 0x800 (or "PCD_OPA" at the start for an overview pack).
SHeader ParsePcd(QFile &f)
{
    SHeader h = Sized(768, 512, 4);
    if (uint64_t(f.size()) < 0x30000u + 768u * 512u * 3u / 2u) {
        const bool signed_ = ReadAt(f, 0x800, 7) == "PCD_IPI" || ReadAt(f, 0, 7) == "PCD_OPA";
        h.damaged = signed_;
        h.notPicture = !signed_;
    }
    return h;
}

// An SGI picture whose channels are run-length coded: a table of each row's
// start and one of its length follow the header, and a run gives at most
// 127 samples in two (16-bit samples: four) bytes. Rows that share their
// bytes give no more data than one of them, so the rows' bytes are counted
// once each; they must be able to give every row.
SHeader ParseSgi(QFile &f)
{
    const uint64_t fileSize = uint64_t(f.size());
    const QByteArray head = ReadAt(f, 0, 64);
    SHeader h = ParseHeader(FIF_SGI, Bytes(head), std::size_t(head.size()), fileSize);
    if (!h.known || h.damaged || head.size() < 12 || Bytes(head)[2] != 1)
        return h;
    const unsigned char *d = Bytes(head);
    const uint64_t bpc = std::max<uint64_t>(1, d[3]), dimension = BE16(d + 4);
    const uint64_t channels = dimension < 3 ? 1 : BE16(d + 10);
    const uint64_t rows = h.height * channels;
    const QByteArray tables = ReadAt(f, 512, rows * 8);
    if (uint64_t(tables.size()) != rows * 8)
        return Damaged(h);
    const unsigned char *t = Bytes(tables);
    std::vector<std::pair<uint64_t, uint64_t>> ranges;
    ranges.reserve(rows);
    for (uint64_t r = 0; r < rows; ++r) {
        const uint64_t start = BE32(t + 4 * r), length = BE32(t + 4 * (rows + r));
        if (start >= fileSize)
            return Damaged(h); // a row beyond the end of the file
        ranges.emplace_back(start, start + std::min(length, fileSize - start));
    }
    std::sort(ranges.begin(), ranges.end());
    uint64_t held = 0, covered = 0;
    for (const auto &r : ranges) {
        const uint64_t from = std::max(r.first, covered);
        if (r.second > from)
            held += r.second - from;
        covered = std::max(covered, r.second);
    }
    h.damaged = rows * 2 * bpc * CeilDiv(h.width, 127) > held;
    if (h.damaged)
        return h;
    // What each row's runs make (a count with the high bit copies that many
    // samples, one without repeats the next sample; a count of none ends
    // the row), up to the last row of each channel.
    uint64_t made = 0;
    for (uint64_t r = 0; r < rows; ++r) {
        const uint64_t start = BE32(t + 4 * r), length = BE32(t + 4 * (rows + r));
        const QByteArray row = ReadAt(f, start, std::min<uint64_t>(length, 2 * bpc * (h.width + 2)));
        const unsigned char *p = Bytes(row);
        const std::size_t n = std::size_t(row.size());
        uint64_t x = 0;
        for (std::size_t at = 0; at + bpc <= n && x < h.width;) {
            const unsigned c = bpc == 2 ? BE16(p + at) & 0xFF : p[at];
            at += bpc;
            const uint64_t count = c & 0x7F;
            if (count == 0)
                break;
            const uint64_t bytes = (c & 0x80) != 0 ? count * bpc : bpc;
            if (at + bytes > n)
                break;
            at += std::size_t(bytes);
            x += count;
        }
        made += std::min(x, h.width);
    }
    h.damaged = made + channels * h.width <= rows * h.width;
    return h;
}

} // namespace

// libpng allocates each chunk at the length the chunk states, before it
// reads the chunk (a text chunk of 2 GB from a file of 93 bytes): every
// chunk up to the end marker must lie within the stream, and the
// compressed text chunks are bounded in number. An MNG stream is
// walked the same way up to the end of its first picture, a PNG (IHDR) or
// JNG (JHDR) one, which is what FreeImage's reader decodes.
SHeader ParsePng(QFile &f, uint64_t start, uint64_t end)
{
    SHeader h;
    end = std::min<uint64_t>(end, uint64_t(f.size()));
    const QByteArray signature = ReadAt(f, start, 8);
    const bool mng = signature == QByteArray("\x8aMNG\r\n\x1a\n", 8);
    if (!mng && signature != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return h;
    uint64_t at = start + 8, coded = 0;
    unsigned metadata = 0, depth = 8, colour = 2;
    bool sized = false, jng = false;
    for (bool firstChunk = true;; firstChunk = false) {
        const QByteArray chunkBytes = ReadAt(f, at, 8);
        if (at + 12 > end || chunkBytes.size() != 8) {
            h.damaged = h.known || mng; // ends before its end marker
            h.known = h.known || mng;
            return h;
        }
        const unsigned char *chunk = Bytes(chunkBytes);
        const uint64_t length = BE32(chunk);
        const QByteArray type = chunkBytes.mid(4, 4);
        if (firstChunk && type != (mng ? "MHDR" : "IHDR"))
            return h; // not a stream the reader takes
        if (length > 0x7FFFFFFFu || length > end - at - 12) {
            h.known = true;
            h.damaged = true;
            return h;
        }
        if (!sized && (type == "IHDR" || type == "JHDR")) {
            const QByteArray data = ReadAt(f, at + 8, 13);
            if (data.size() != 13) {
                h.known = true;
                h.damaged = true;
                return h;
            }
            h = Sized(BE32(Bytes(data)), BE32(Bytes(data) + 4), data[8] == 16 ? 8 : 4);
            jng = type == "JHDR";
            depth = uchar(data[8]);
            colour = uchar(data[9]);
            sized = true;
        } else if (type == "IDAT" || type == "JDAT") {
            coded += length;
        } else if (type == "IEND" || type == "MEND") {
            if (!sized) {
                h.known = true;
                h.damaged = true; // no picture before the end
                return h;
            }
            if (jng) {
                // A JPEG block of 8 x 8 takes a bit at least.
                h.damaged = h.width * h.height > 512 * coded + 4096;
                return h;
            }
            // Deflate gives at most 1,032 bytes per byte: the compressed
            // rows must be able to give every row with its filter byte.
            static const unsigned kChannels[] = {1, 0, 3, 1, 2, 0, 4};
            const unsigned channels = colour < 7 ? kChannels[colour] : 1;
            const uint64_t rowBytes = 1 + (h.width * std::max(1u, channels) * depth + 7) / 8;
            h.damaged = h.height * rowBytes > 1032 * coded + 4096;
            return h;
        } else if ((type == "zTXt" || type == "iTXt") && ++metadata > PictureLimits::kMaxPngCompressedTexts) {
            h.known = true;
            h.tooMuchMetadata = true;
            return h;
        }
        at += 12 + length;
    }
}

bool BmpRunsEndEarly(QFile &f)
{
    const QByteArray head = ReadAt(f, 0, 34);
    if (head.size() < 34 || head[0] != 'B' || head[1] != 'M')
        return false;
    const unsigned char *d = Bytes(head);
    const uint64_t offset = LE32(d + 10), infoSize = LE32(d + 14);
    const int64_t width = int32_t(LE32(d + 18)), height = int32_t(LE32(d + 22));
    const uint64_t compression = infoSize >= 40 ? LE32(d + 30) : 0;
    if ((compression != 1 && compression != 2) || width <= 0 || height <= 0 || !f.seek(qint64(offset)))
        return false;
    CByteStream stream(f);
    const BmpRuns::SWalk walk =
        BmpRuns::Walk([&stream] { return stream.Next(); }, compression == 2, uint64_t(width), uint64_t(height));
    // The last row may end early, as a decode that reached it.
    return walk.pixels <= uint64_t(width) * uint64_t(height - 1);
}

SHeader ParseGifCodes(QFile &f)
{
    const uint64_t fileSize = uint64_t(f.size());
    // The frame descriptor comes after the colour table and any extension
    // blocks.
    const QByteArray head = ReadAt(f, 0, 4 << 20);
    uint64_t at = 0;
    SHeader h = ParseGifHead(Bytes(head), std::size_t(head.size()), fileSize, &at);
    if (!h.known || h.damaged || at == 0)
        return h;
    const QByteArray frame = ReadAt(f, at, 11);
    if (frame.size() < 11)
        return Damaged(h);
    const unsigned char *d = Bytes(frame);
    const uint64_t fw = LE16(d + 5), fh = LE16(d + 7);
    uint64_t data = at + 10;
    if ((d[9] & 0x80) != 0)
        data += uint64_t(3) << ((d[9] & 7) + 1); // the frame's own colour table
    const QByteArray sizeByte = ReadAt(f, data, 1);
    if (sizeByte.size() < 1 || !f.seek(qint64(data + 1)))
        return Damaged(h);
    const unsigned minSize = uchar(sizeByte[0]);
    if (minSize < 1 || minSize > 11)
        return Damaged(h); // no LZW stream a decoder takes
    // The codes' bits, least significant first, in sub-blocks up to an
    // empty one.
    CByteStream stream(f);
    int blockLeft = 0;
    bool ended = false;
    auto nextByte = [&]() -> int {
        while (blockLeft == 0) {
            const int size = ended ? -1 : stream.Next();
            if (size <= 0) {
                ended = true;
                return -1;
            }
            blockLeft = size;
        }
        --blockLeft;
        const int b = stream.Next();
        if (b < 0)
            ended = true;
        return b;
    };
    uint32_t bits = 0;
    unsigned held = 0;
    const unsigned clear = 1u << minSize, end = clear + 1;
    // The length of each code's string: a code of the table stands for its
    // predecessor's string and one more pixel.
    std::vector<uint32_t> length(4096, 1);
    unsigned width = minSize + 1, next = clear + 2;
    int previous = -1;
    const uint64_t wanted = fw * fh, enough = fh > 0 ? fw * (fh - 1) : 0;
    uint64_t pixels = 0;
    while (pixels < wanted) {
        while (held < width) {
            const int b = nextByte();
            if (b < 0)
                break;
            bits |= uint32_t(b) << held;
            held += 8;
        }
        if (held < width)
            break; // the data ends
        const unsigned code = bits & ((1u << width) - 1);
        bits >>= width;
        held -= width;
        if (code == clear) {
            width = minSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        if (previous < 0) {
            if (code > clear)
                break; // no string yet: a decoder stops here
            pixels += 1;
            previous = int(code);
            continue;
        }
        uint32_t made = 0;
        if (code < next)
            made = length[code];
        else if (code == next)
            made = length[unsigned(previous)] + 1; // the string about to be added
        else
            break; // beyond the table: a decoder stops here
        pixels += made;
        if (next < 4096) {
            length[next] = length[unsigned(previous)] + 1;
            ++next;
            if (next == (1u << width) && width < 12)
                ++width;
        }
        previous = int(code);
    }
    h.damaged = pixels <= enough;
    return h;
}

uint64_t PackBitsRowsMade(QFile &f, uint64_t at, const std::vector<uint64_t> &coded, uint64_t rowBytes)
{
    if (!f.seek(qint64(at)))
        return 0;
    CByteStream stream(f);
    uint64_t made = 0;
    for (const uint64_t bytes : coded) {
        uint64_t used = 0;
        made += PackBitsMade(stream, bytes, rowBytes, &used);
        // The rest of a row that made its bytes early is stepped over.
        for (; used < bytes; ++used)
            if (stream.Next() < 0)
                return made;
    }
    return made;
}

namespace {

// A TGA's check: its header (ParseHeader's), and for run-length data what
// the packets make (a packet's low seven bits and one are its pixels, one
// value repeated or that many stored), up to the picture's last row.
SHeader ParseTargaCodes(QFile &f)
{
    const uint64_t fileSize = uint64_t(f.size());
    const QByteArray head = ReadAt(f, 0, 64);
    SHeader h = ParseHeader(FIF_TARGA, Bytes(head), std::size_t(head.size()), fileSize);
    const unsigned char *d = Bytes(head);
    if (!h.known || h.damaged || head.size() < 18 || (d[2] != 9 && d[2] != 10 && d[2] != 11))
        return h;
    const uint64_t pixelBytes = (uint64_t(d[16]) + 7) / 8;
    const uint64_t at = 18 + d[0] + (d[1] != 0 ? uint64_t(LE16(d + 5)) * ((uint64_t(d[7]) + 7) / 8) : 0);
    if (pixelBytes == 0 || h.width == 0 || h.height == 0 || !f.seek(qint64(at)))
        return h;
    CByteStream stream(f);
    const uint64_t wanted = h.width * h.height;
    uint64_t made = 0;
    for (int c; made < wanted && (c = stream.Next()) >= 0;) {
        const uint64_t count = uint64_t(c & 0x7F) + 1;
        const uint64_t bytes = (c & 0x80) != 0 ? pixelBytes : count * pixelBytes;
        bool ended = false;
        for (uint64_t i = 0; i < bytes && !ended; ++i)
            ended = stream.Next() < 0;
        if (ended)
            break;
        made += count;
    }
    h.damaged = made + h.width <= wanted;
    return h;
}

// A Sun raster picture's check: its header (ParseHeader's), and for
// run-length data what the codes make (0x80 and a count n repeats the next
// byte n + 1 times, 0x80 0 is the byte 0x80, any other byte is itself), up to
// its last row.
SHeader ParseRasCodes(QFile &f)
{
    const uint64_t fileSize = uint64_t(f.size());
    const QByteArray head = ReadAt(f, 0, 64);
    SHeader h = ParseHeader(FIF_RAS, Bytes(head), std::size_t(head.size()), fileSize);
    if (!h.known || h.damaged || head.size() < 32)
        return h;
    const unsigned char *d = Bytes(head);
    const uint64_t depth = BE32(d + 12), type = BE32(d + 20), mapLength = BE32(d + 28);
    if (type != 2 || depth == 0 || depth > 32 || !f.seek(qint64(32 + mapLength)))
        return h;
    const uint64_t rowBytes = (h.width * depth + 15) / 16 * 2, stored = rowBytes * h.height;
    CByteStream stream(f);
    uint64_t made = 0;
    for (int c; made < stored && (c = stream.Next()) >= 0;) {
        if (c != 0x80) {
            ++made;
            continue;
        }
        const int n = stream.Next();
        if (n < 0 || (n > 0 && stream.Next() < 0))
            break;
        made += uint64_t(n) + 1; // (0x80 0: the one byte 0x80)
    }
    h.damaged = made + rowBytes <= stored;
    return h;
}

} // namespace

bool BeyondBestCoding(int format, const SHeader &header, uint64_t fileSize)
{
    // Pixels a byte of the file gives at most, over every coding the
    // format's reader decodes, for the smallest sample it has.
    const uint64_t perByte = PictureFormats::PixelsPerByte(format);
    if (perByte == 0)
        return false;
    // Up to a megapixel passes whatever the file holds: the gate is there for
    // the gigabyte pictures a few bytes can state, the checks of the formats
    // bound the small ones more closely.
    return header.known && header.width * header.height > perByte * fileSize + (uint64_t(1) << 20);
}

SHeader ParseWholePng(QFile &file) { return ParsePng(file, 0, uint64_t(file.size())); }

namespace {

SHeader ParseWholeCodestream(QFile &file) { return ParseCodestream(file, 0, uint64_t(file.size())); }

} // namespace

bool ReadCheckedHeader(int format, QFile &file, SHeader *header)
{
    // The formats whose header check is a reader of this file.
#define MP_PICTURE_FORMAT(FIF, CHECK, READER, PER_BYTE, ORIENTATION) MP_CHECKED_##CHECK(FIF, READER)
#define MP_CHECKED_FILE(FIF, READER)                                                                                   \
    case FIF:                                                                                                          \
        *header = READER(file);                                                                                        \
        return true;
#define MP_CHECKED_JOINED(FIF, READER)                                                                                 \
    case FIF:                                                                                                          \
        return READER(file, header);
#define MP_CHECKED_ALONE(FIF, READER)
#define MP_CHECKED_PREFIX(FIF, READER)
#define MP_CHECKED_FREEIMAGE(FIF, READER)
#define MP_CHECKED_BOUNDS(FIF, READER)
    switch (format) {
#include "exposure/pictureformats.def"
    default: return false;
    }
#undef MP_CHECKED_FILE
#undef MP_CHECKED_JOINED
#undef MP_CHECKED_ALONE
#undef MP_CHECKED_PREFIX
#undef MP_CHECKED_FREEIMAGE
#undef MP_CHECKED_BOUNDS
}

// The readers of the formats checked from their first bytes (PREFIX), of
// those read whole and alone (ALONE), and those run on what FreeImage's
// header read states (FREEIMAGE).

namespace {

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
// (What the codes make is counted by ParseGifCodes.)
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

} // namespace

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

namespace {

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

} // namespace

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

// Netpbm pictures store their pixels uncompressed: a file shorter than the
// least its header's size needs (one digit per sample for the plain forms)
// is damaged. FreeImage would decode it to a full-size picture of zeros, so
// a few bytes could claim a picture of many megapixels.
bool PnmTooShort(int format, const QString &path, uint64_t width, uint64_t height)
{
    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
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
    // (their FILE readers above).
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

bool ReadAloneHeader(int format, QFile &file, SHeader *header)
{
    // The formats whose header check reads the whole file, first and alone.
#define MP_PICTURE_FORMAT(FIF, CHECK, READER, PER_BYTE, ORIENTATION) MP_ALONE_##CHECK(FIF, READER)
#define MP_ALONE_ALONE(FIF, READER)                                                                                    \
    case FIF:                                                                                                          \
        *header = READER(file);                                                                                        \
        return true;
#define MP_ALONE_FILE(FIF, READER)
#define MP_ALONE_JOINED(FIF, READER)
#define MP_ALONE_PREFIX(FIF, READER)
#define MP_ALONE_FREEIMAGE(FIF, READER)
#define MP_ALONE_BOUNDS(FIF, READER)
    switch (format) {
#include "exposure/pictureformats.def"
    default: return false;
    }
#undef MP_ALONE_ALONE
#undef MP_ALONE_FILE
#undef MP_ALONE_JOINED
#undef MP_ALONE_PREFIX
#undef MP_ALONE_FREEIMAGE
#undef MP_ALONE_BOUNDS
}

} // namespace PictureFile
