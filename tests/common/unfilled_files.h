#pragma once
// Tiny files whose headers state pictures of up to 16383 x 16383 that their
// data cannot fill: an arithmetic-coded JPEG of a few bytes of scan, a
// baseline JPEG padded just past the Huffman bound, run-length bitmaps that
// end at once, a fax TIFF of zeros, TIFFs whose one-row strips all share
// the same bytes, TIFFs in codecs without a best ratio (ZSTD, LZMA, WebP,
// LERC, one libtiff lacks) of 4 KB, an SGI picture whose rows share one run
// list. Generated
// at test time, each variant named with the extension the loading road sees.
// Header-only: the loading road's tests and the window's use them.
#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace loadtest {

struct SUnfilledFile {
    const char *name; // with its extension
    QByteArray bytes;
    unsigned width, height; // the picture the header states
    // Refused as damaged rather than cut off: data that its codec cannot
    // decode at all (noise in a codec, zeros for fax rows, a codec libtiff
    // lacks) is no picture that ends early.
    bool damaged = false;
    // Refused for another cause than an early end or damage: the refusal's
    // text.
    const char *refusal = nullptr;
};

namespace unfilled {

inline QByteArray Le(quint32 v, int bytes)
{
    QByteArray r;
    for (int i = 0; i < bytes; ++i)
        r.append(char((v >> (8 * i)) & 0xFF));
    return r;
}

inline QByteArray Be(quint32 v, int bytes)
{
    QByteArray r;
    for (int i = bytes - 1; i >= 0; --i)
        r.append(char((v >> (8 * i)) & 0xFF));
    return r;
}

// A little-endian TIFF of one directory of (tag, type, value) entries, each
// of one value, followed by data; the strip offset (273) given as 0 is set
// to where the data begins.
inline QByteArray Tiff(const std::vector<std::array<quint32, 3>> &entries, const QByteArray &data)
{
    const quint32 dataAt = 8 + 2 + 12 * quint32(entries.size()) + 4;
    QByteArray t = QByteArray("II*\0", 4) + Le(8, 4) + Le(quint32(entries.size()), 2);
    for (const auto &e : entries) {
        const quint32 value = e[0] == 273 && e[2] == 0 ? dataAt : e[2];
        t += Le(e[0], 2) + Le(e[1], 2) + Le(1, 4) + (e[1] == 3 ? Le(value, 2) + Le(0, 2) : Le(value, 4));
    }
    return t + Le(0, 4) + data;
}

// Scan bytes of no 0xFF, so that no marker appears inside them.
inline QByteArray Noise(int n, quint32 seed)
{
    QByteArray r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        r.append(char((seed >> 16) % 255));
    }
    return r;
}

inline const QByteArray kQuant = QByteArray::fromHex("ffdb004300") + QByteArray(64, '\x01');

// A grey JPEG frame of the side, arithmetic-coded (SOF9, libjpeg's default
// conditioning), with `scan` as its entropy-coded data.
inline QByteArray ArithmeticJpeg(quint32 w, quint32 h, const QByteArray &scan)
{
    QByteArray j = QByteArray::fromHex("ffd8") + kQuant;
    j += QByteArray::fromHex("ffc9000b08") + Be(h, 2) + Be(w, 2) + QByteArray::fromHex("01011100");
    j += QByteArray::fromHex("ffda0008010100003f00");
    return j + scan + QByteArray::fromHex("ffd9");
}

// A grey baseline JPEG whose DC and AC tables each hold one code of one
// bit (DC difference 0, end of block): every block takes two bits at least,
// so `scan` bytes give at most four blocks each.
inline QByteArray BaselineJpeg(quint32 w, quint32 h, const QByteArray &scan)
{
    QByteArray j = QByteArray::fromHex("ffd8") + kQuant;
    j += QByteArray::fromHex("ffc0000b08") + Be(h, 2) + Be(w, 2) + QByteArray::fromHex("01011100");
    const QByteArray oneCode = QByteArray::fromHex("01") + QByteArray(15, '\0') + QByteArray(1, '\0');
    j += QByteArray::fromHex("ffc40014") + QByteArray(1, '\x00') + oneCode; // DC table 0
    j += QByteArray::fromHex("ffc40014") + QByteArray(1, '\x10') + oneCode; // AC table 0
    j += QByteArray::fromHex("ffda0008010100003f00");
    return j + scan + QByteArray::fromHex("ffd9");
}

// A bitmap of the side in RLE8 (compression 1) or RLE4 (2) whose runs are
// only the end-of-bitmap code.
inline QByteArray RleBitmap(quint32 side, int compression)
{
    const quint32 colours = compression == 1 ? 256 : 16;
    const quint32 offset = 14 + 40 + 4 * colours;
    QByteArray b = QByteArray("BM") + Le(offset + 2, 4) + Le(0, 4) + Le(offset, 4);
    b += Le(40, 4) + Le(side, 4) + Le(side, 4) + Le(1, 2) + Le(compression == 1 ? 8 : 4, 2) + Le(compression, 4) +
         Le(2, 4) + Le(2835, 4) + Le(2835, 4) + Le(colours, 4) + Le(0, 4);
    for (quint32 i = 0; i < colours; ++i)
        b += Le(i * 0x010101u, 4);
    return b + QByteArray::fromHex("0001");
}

// A bitmap of the side in RLE8 (compression 1) or RLE4 (2) whose runs are
// an end-of-line code for every row and the end-of-bitmap code: rows
// reached, no pixel made.
inline QByteArray RleBitmapOfLineEnds(quint32 side, int compression)
{
    QByteArray b = RleBitmap(side, compression);
    b.chop(2);
    QByteArray ends;
    ends.reserve(int(2 * side + 2));
    for (quint32 i = 0; i < side; ++i)
        ends += QByteArray(2, '\0');
    b += ends + QByteArray::fromHex("0001");
    b.replace(2, 4, Le(quint32(b.size()), 4));
    b.replace(34, 4, Le(2 * side + 2, 4));
    return b;
}

// A GIF whose one frame of the side, without colour tables, has 2-bit LZW
// codes (3 bits each) `codes`, in sub-blocks, followed by the trailer and
// `after`.
inline QByteArray GifOfCodes(quint32 side, const std::vector<unsigned> &codes, const QByteArray &after = QByteArray())
{
    QByteArray g = QByteArray("GIF89a") + Le(side, 2) + Le(side, 2) + QByteArray::fromHex("000000");
    g += QByteArray::fromHex("2c00000000") + Le(side, 2) + Le(side, 2) + QByteArray(1, '\0');
    QByteArray data;
    quint32 bits = 0;
    int held = 0;
    for (unsigned code : codes) {
        bits |= quint32(code) << held;
        held += 3;
        while (held >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            held -= 8;
        }
    }
    if (held > 0)
        data.append(char(bits & 0xFF));
    g += QByteArray(1, '\2'); // the LZW code size: clear 4, end 5
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        g += QByteArray(1, char(block.size())) + block;
    }
    return g + QByteArray(1, '\0') + QByteArray(1, ';') + after;
}

// `count` clear codes and the end code.
inline std::vector<unsigned> GifClears(int count)
{
    std::vector<unsigned> codes(std::size_t(count), 4u);
    codes.push_back(5u);
    return codes;
}

// A grey progressive JPEG of the side: a DC scan of one bit a block (the DC
// table's one code, difference 0), then `acScans` scans of the first AC
// band, each only end-of-band runs of up to 32,767 blocks.
inline QByteArray ProgressiveJpeg(quint32 side, int acScans)
{
    const quint32 blocks = ((side + 7) / 8) * ((side + 7) / 8);
    QByteArray j = QByteArray::fromHex("ffd8") + kQuant;
    j += QByteArray::fromHex("ffc2000b08") + Be(side, 2) + Be(side, 2) + QByteArray::fromHex("01011100");
    const QByteArray oneCode = QByteArray::fromHex("01") + QByteArray(15, '\0');
    j += QByteArray::fromHex("ffc40014") + QByteArray(1, '\x00') + oneCode + QByteArray(1, '\x00'); // DC: 0
    j += QByteArray::fromHex("ffc40014") + QByteArray(1, '\x10') + oneCode + QByteArray(1, '\xe0'); // AC: EOB14
    // Bits, most significant first, with a zero stuffed after each 0xFF.
    auto scan = [](const std::vector<std::pair<quint32, int>> &codes) {
        QByteArray out;
        quint32 acc = 0;
        int n = 0;
        auto put = [&](quint32 v, int bits) {
            for (int i = bits - 1; i >= 0; --i) {
                acc = (acc << 1) | ((v >> i) & 1u);
                if (++n == 8) {
                    out.append(char(acc));
                    if (acc == 0xFF)
                        out.append('\0');
                    acc = 0;
                    n = 0;
                }
            }
        };
        for (const auto &c : codes)
            put(c.first, c.second);
        while (n != 0)
            put(1, 1);
        return out;
    };
    j += QByteArray::fromHex("ffda0008010100000000") +
         scan(std::vector<std::pair<quint32, int>>(blocks, std::make_pair(0u, 1)));
    std::vector<std::pair<quint32, int>> runs;
    for (quint32 left = blocks; left > 0;) {
        const quint32 run = std::max<quint32>(16384, std::min<quint32>(left, 32767));
        runs.push_back({run - 16384, 15}); // the one-bit code 0, then 14 bits of the run
        left -= std::min(left, run);
    }
    const QByteArray ac = QByteArray::fromHex("ffda0008010100013f00") + scan(runs);
    QByteArray all;
    all.reserve(ac.size() * acScans);
    for (int i = 0; i < acScans; ++i)
        all += ac;
    return j + all + QByteArray::fromHex("ffd9");
}

// A TIFF of 8-bit grey rows, each its own strip, all strips at the same
// `data` (each strip's count its length).
inline QByteArray SharedStripsTiff(quint32 side, quint32 compression, const QByteArray &data)
{
    const quint32 entries = 10;
    const quint32 ifdEnd = 8 + 2 + 12 * entries + 4;
    const quint32 offsetsAt = ifdEnd, countsAt = offsetsAt + 4 * side, dataAt = countsAt + 4 * side;
    QByteArray t = QByteArray("II*\0", 4) + Le(8, 4) + Le(entries, 2);
    auto entry = [&t](quint32 tag, quint32 type, quint32 count, quint32 value) {
        t += Le(tag, 2) + Le(type, 2) + Le(count, 4) +
             (type == 3 && count == 1 ? Le(value, 2) + Le(0, 2) : Le(value, 4));
    };
    entry(256, 4, 1, side);
    entry(257, 4, 1, side);
    entry(258, 3, 1, 8);
    entry(259, 3, 1, compression);
    entry(262, 3, 1, 1);
    entry(273, 4, side, offsetsAt);
    entry(277, 3, 1, 1);
    entry(278, 4, 1, 1);
    entry(279, 4, side, countsAt);
    entry(284, 3, 1, 1);
    t += Le(0, 4);
    for (quint32 i = 0; i < side; ++i)
        t += Le(dataAt, 4);
    for (quint32 i = 0; i < side; ++i)
        t += Le(quint32(data.size()), 4);
    return t + data;
}

} // namespace unfilled

inline std::vector<SUnfilledFile> UnfilledFiles()
{
    using namespace unfilled;
    constexpr quint32 kSide = 16383;
    std::vector<SUnfilledFile> f;
    f.push_back({"arithmetic-16383.jpg", ArithmeticJpeg(kSide, kSide, Noise(16, 1)), kSide, kSide});
    f.push_back({"arithmetic-8000.jpg", ArithmeticJpeg(8000, 8000, Noise(16, 2)), 8000, 8000});
    // Just past the bound a header can prove for Huffman coding (a block of
    // 8 x 8 a bit), 600 KB of zeros or of noise.
    f.push_back({"padded-zeros-16383.jpg", BaselineJpeg(kSide, kSide, QByteArray(600 << 10, '\0')), kSide, kSide});
    f.push_back({"padded-noise-16383.jpg", BaselineJpeg(kSide, kSide, Noise(600 << 10, 3)), kSide, kSide});
    f.push_back({"rle4-16383.bmp", RleBitmap(kSide, 2), kSide, kSide});
    f.push_back({"rle8-16383.bmp", RleBitmap(kSide, 1), kSide, kSide});
    // Codes that reach every row or fill a frame's bytes and make no pixel:
    // a line end for every row, LZW clear codes, a frame of no pixel
    // before junk after the trailer; each with its twin of 4096 a side.
    const struct {
        quint32 side;
        const char *rle4, *rle8, *clears, *junk, *scans;
    } twins[] = {{kSide, "rle4-line-ends-16383.bmp", "rle8-line-ends-16383.bmp", "lzw-clears-16383.gif",
                  "lzw-junk-after-the-end-16383.gif", "scans-1000-16383.jpg"},
                 {4096, "rle4-line-ends-4096.bmp", "rle8-line-ends-4096.bmp", "lzw-clears-4096.gif",
                  "lzw-junk-after-the-end-4096.gif", "scans-1000-4096.jpg"}};
    for (const auto &t : twins) {
        const bool large = t.side == kSide;
        f.push_back({t.rle4, RleBitmapOfLineEnds(t.side, 2), t.side, t.side});
        f.push_back({t.rle8, RleBitmapOfLineEnds(t.side, 1), t.side, t.side});
        f.push_back({t.clears, GifOfCodes(t.side, GifClears(large ? 80000 : 4500)), t.side, t.side});
        f.push_back({t.junk, GifOfCodes(t.side, {4u, 5u}, Noise(large ? 30000 : 1700, t.side)), t.side, t.side});
        f.push_back(
            {t.scans, ProgressiveJpeg(t.side, 1000), t.side, t.side, false, "Die Datei enthält zu viele Scans."});
    }
    f.push_back({"fax4-zeros-16383.tif",
                 unfilled::Tiff({{256, 4, kSide},
                                 {257, 4, kSide},
                                 {258, 3, 1},
                                 {259, 3, 4},
                                 {262, 3, 0},
                                 {273, 4, 0},
                                 {277, 3, 1},
                                 {278, 4, kSide},
                                 {279, 4, 2048}},
                                QByteArray(2048, '\0')),
                 kSide, kSide, true});
    const struct {
        const char *name;
        quint32 compression;
    } strips[] = {{"strips-none-16383.tif", 1},
                  {"strips-lzw-16383.tif", 5},
                  {"strips-deflate-16383.tif", 8},
                  {"strips-packbits-16383.tif", 32773}};
    for (const auto &s : strips)
        f.push_back({s.name, SharedStripsTiff(kSide, s.compression, Noise(16 << 10, s.compression)), kSide, kSide});
    const struct {
        const char *name;
        quint32 compression;
    } codecs[] = {{"codec-zstd-16383.tif", 50000},
                  {"codec-lzma-16383.tif", 34925},
                  {"codec-webp-16383.tif", 50001},
                  {"codec-lerc-16383.tif", 34887},
                  {"codec-jpeg2000-16383.tif", 34712}};
    for (const auto &c : codecs)
        f.push_back({c.name,
                     unfilled::Tiff({{256, 4, kSide},
                                     {257, 4, kSide},
                                     {258, 3, 8},
                                     {259, 3, c.compression},
                                     {262, 3, 2},
                                     {273, 4, 0},
                                     {277, 3, 3},
                                     {278, 4, kSide},
                                     {279, 4, 4096}},
                                    Noise(4096, c.compression)),
                     kSide, kSide, true});
    {
        // One channel of run-length rows; every row's start and length name
        // the same 129 runs of 127 samples.
        QByteArray sgi = Be(474, 2) + QByteArray::fromHex("0101") + Be(2, 2) + Be(kSide, 2) + Be(kSide, 2) + Be(1, 2);
        sgi += QByteArray(512 - sgi.size(), '\0');
        const quint32 runsAt = 512 + 8 * kSide;
        for (quint32 i = 0; i < kSide; ++i)
            sgi += Be(runsAt, 4);
        for (quint32 i = 0; i < kSide; ++i)
            sgi += Be(258, 4);
        for (int i = 0; i < 129; ++i)
            sgi += QByteArray::fromHex("7f80");
        f.push_back({"shared-runs-16383.sgi", sgi, kSide, kSide});
    }
    return f;
}

} // namespace loadtest
