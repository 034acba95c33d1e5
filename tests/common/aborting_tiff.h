#pragma once
// A 1 x 1 TIFF of one bit per sample and many samples per pixel: FreeImage's
// TIFF reader meets an assertion on it and aborts the process that decodes
// it. Written byte by byte: little-endian header, one directory, one strip.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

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

inline QString WriteAbortingTiff(const QString &path, unsigned samplesPerPixel)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(AbortingTiff(samplesPerPixel)) < 0)
        return QString();
    return path;
}

} // namespace mptest
