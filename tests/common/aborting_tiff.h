#pragma once
// A 1 x 1 TIFF of one bit per sample and many samples per pixel: FreeImage's
// TIFF reader meets an assertion on it and aborts the process that decodes
// it. Written byte by byte: little-endian header, one directory, one strip.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace mptest {

inline QByteArray AbortingTiff(unsigned samplesPerPixel)
{
    QByteArray t;
    auto u16 = [&t](unsigned v) {
        t.append(char(v & 0xFF));
        t.append(char((v >> 8) & 0xFF));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const unsigned entries = 10;
    const uint32_t strip = 8 + 2 + entries * 12 + 4;
    const uint32_t stripBytes = (samplesPerPixel + 7) / 8;
    t.append("II", 2);
    u16(42);
    u32(8);
    u16(entries);
    auto entry = [&](unsigned tag, unsigned type, uint32_t value) {
        u16(tag);
        u16(type);
        u32(1);
        if (type == 3) {
            u16(value);
            u16(0);
        } else {
            u32(value);
        }
    };
    entry(256, 3, 1);               // ImageWidth
    entry(257, 3, 1);               // ImageLength
    entry(258, 3, 1);               // BitsPerSample
    entry(259, 3, 1);               // Compression: none
    entry(262, 3, 1);               // Photometric: black is zero
    entry(273, 4, strip);           // StripOffsets
    entry(277, 3, samplesPerPixel); // SamplesPerPixel
    entry(278, 3, 1);               // RowsPerStrip
    entry(279, 4, stripBytes);      // StripByteCounts
    entry(284, 3, 1);               // PlanarConfiguration: contiguous
    u32(0);                         // no next directory
    t.append(QByteArray(int(stripBytes), '\x55'));
    return t;
}

// A TIFF whose picture is a stored 8 x 8 grey square and whose SubIFD (the
// directory FreeImage's reader takes for the thumbnail) is the layout above,
// one pixel of 1 bit in 16 samples: every header check passes (they judge
// the picture's directory), and FreeImage's reader still aborts on it. The
// file that shows the decoding process guarding its caller.
inline QByteArray TiffWithAbortingThumbnail()
{
    QByteArray t;
    auto u16 = [&t](unsigned v) {
        t.append(char(v & 0xFF));
        t.append(char((v >> 8) & 0xFF));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    auto directory = [&](std::initializer_list<std::array<uint32_t, 3>> entries) {
        u16(unsigned(entries.size()));
        for (const auto &e : entries) {
            u16(e[0]);
            u16(e[1]);
            u32(1);
            if (e[1] == 3) {
                u16(e[2]);
                u16(0);
            } else {
                u32(e[2]);
            }
        }
        u32(0); // no next directory
    };
    const uint32_t pixels = 8, thumbnailPixels = pixels + 64, first = thumbnailPixels + 2;
    const uint32_t second = first + 2 + 10 * 12 + 4;
    t.append("II", 2);
    u16(42);
    u32(first);
    for (int i = 0; i < 64; ++i)
        t.append(char(i * 4));
    t.append("\x5a\x5a", 2);
    directory({{256, 4, 8},
               {257, 4, 8},
               {258, 3, 8},
               {259, 3, 1},
               {262, 3, 1},
               {273, 4, pixels},
               {277, 3, 1},
               {278, 4, 8},
               {279, 4, 64},
               {330, 13, second}}); // SubIFDs: the thumbnail's directory
    directory({{256, 4, 1},
               {257, 4, 1},
               {258, 3, 1},
               {259, 3, 1},
               {262, 3, 1},
               {273, 4, thumbnailPixels},
               {277, 3, 16},
               {278, 4, 1},
               {279, 4, 2}});
    return t;
}

inline QString WriteTiffWithAbortingThumbnail(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(TiffWithAbortingThumbnail()) < 0)
        return QString();
    return path;
}

inline QString WriteAbortingTiff(const QString &path, unsigned samplesPerPixel)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(AbortingTiff(samplesPerPixel)) < 0)
        return QString();
    return path;
}

} // namespace mptest
