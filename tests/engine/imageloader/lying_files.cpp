#include "lying_files.h"
#include "unfilled_files.h"

#include <FreeImage.h>

#include <QString>

#include <cstdlib>
#include <cstring>

namespace loadtest {

QByteArray LittleEndian(quint32 v, int bytes)
{
    QByteArray r;
    for (int i = 0; i < bytes; ++i)
        r.append(char((v >> (8 * i)) & 0xFF));
    return r;
}

QByteArray BigEndian(quint32 v, int bytes)
{
    QByteArray r;
    for (int i = bytes - 1; i >= 0; --i)
        r.append(char((v >> (8 * i)) & 0xFF));
    return r;
}

namespace {

quint32 Crc32(const QByteArray &bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= uchar(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

QByteArray Le(quint32 v, int bytes) { return LittleEndian(v, bytes); }
QByteArray Be(quint32 v, int bytes) { return BigEndian(v, bytes); }

constexpr quint32 kSide = 16383;

// A 1 x 1 picture of one bit in each of `samples` samples.
QByteArray OneBitSamples(unsigned samples)
{
    return TiffOf({{256, 4, 1},
                   {257, 4, 1},
                   {258, 3, 1},
                   {259, 3, 1},
                   {262, 3, 1},
                   {273, 4, 0},
                   {277, 3, samples},
                   {278, 4, 1},
                   {279, 4, (samples + 7) / 8}},
                  QByteArray(int((samples + 7) / 8), '\x5a'));
}

// A 16383 x 16383 TIFF of 8-bit RGB in one strip of about 4 KB, with the
// compression given.
QByteArray CompressedRgb(unsigned compression, unsigned bits = 8, unsigned samples = 3)
{
    return TiffOf({{256, 4, kSide},
                   {257, 4, kSide},
                   {258, 3, bits},
                   {259, 3, compression},
                   {262, 3, samples == 3 ? 2u : 0u},
                   {273, 4, 0},
                   {277, 3, samples},
                   {278, 4, kSide},
                   {279, 4, 4096}},
                  QByteArray(4096, '\x35'));
}

// A BigTIFF of 8-bit RGB stored in one strip of 64 bytes.
QByteArray BigTiff(quint32 side)
{
    QByteArray t = QByteArray("II+\0", 4) + Le(8, 2) + Le(0, 2) + Le(16, 4) + Le(0, 4);
    const quint32 entries = 8;
    const quint32 dataAt = 16 + 8 + 20 * entries + 8;
    t += Le(entries, 4) + Le(0, 4);
    auto entry = [&t](quint32 tag, quint32 type, quint32 value) {
        t += Le(tag, 2) + Le(type, 2) + Le(1, 4) + Le(0, 4) + Le(value, 4) + Le(0, 4);
    };
    entry(256, 4, side);
    entry(257, 4, side);
    entry(258, 3, 8);
    entry(259, 3, 1);
    entry(262, 3, 1);
    entry(273, 4, dataAt);
    entry(278, 4, side);
    entry(279, 4, 64);
    t += Le(0, 4) + Le(0, 4);
    return t + QByteArray(64, '\x40');
}

QByteArray IffWithCompression(unsigned compression)
{
    const QByteArray bmhd = Be(320, 2) + Be(200, 2) + Be(0, 4) + QByteArray(1, '\x08') + QByteArray(1, '\0') +
                            QByteArray(1, char(compression)) + QByteArray(1, '\0') + Be(0, 2) +
                            QByteArray::fromHex("0a0b") + Be(320, 2) + Be(200, 2);
    QByteArray form = QByteArray("ILBM") + "BMHD" + Be(20, 4) + bmhd;
    form += QByteArray("BODY") + Be(64, 4) + QByteArray(64, '\x81');
    return QByteArray("FORM") + Be(quint32(form.size()), 4) + form;
}

QByteArray ExrAttribute(const char *name, const char *type, const QByteArray &value)
{
    return QByteArray(name) + '\0' + QByteArray(type) + '\0' + Le(quint32(value.size()), 4) + value;
}

// An 8 x 8 OpenEXR scan-line file whose channel list lacks the empty name
// that ends it: the list's stated length covers one channel only.
QByteArray ExrOpenChannelList()
{
    const QByteArray channel = QByteArray("R") + '\0' + Le(1, 4) + Le(0, 4) + Le(1, 4) + Le(1, 4);
    const QByteArray box = Le(0, 4) + Le(0, 4) + Le(7, 4) + Le(7, 4);
    QByteArray e = Le(20000630u, 4) + Le(2, 4);
    e += ExrAttribute("channels", "chlist", channel);
    e += ExrAttribute("compression", "compression", QByteArray(1, '\0'));
    e += ExrAttribute("dataWindow", "box2i", box);
    e += ExrAttribute("displayWindow", "box2i", box);
    e += ExrAttribute("lineOrder", "lineOrder", QByteArray(1, '\0'));
    e += ExrAttribute("pixelAspectRatio", "float", Le(0x3F800000u, 4));
    e += ExrAttribute("screenWindowCenter", "v2f", Le(0, 4) + Le(0, 4));
    e += ExrAttribute("screenWindowWidth", "float", Le(0x3F800000u, 4));
    e += '\0';
    // The offset table and the rows: 8 rows of 8 half floats.
    const quint32 first = quint32(e.size()) + 8 * 8;
    for (quint32 r = 0; r < 8; ++r)
        e += Le(first + r * (8 + 16), 4) + Le(0, 4);
    for (quint32 r = 0; r < 8; ++r)
        e += Le(r, 4) + Le(16, 4) + QByteArray(16, '\x3c');
    return e + QByteArray(908 - e.size() > 0 ? 908 - e.size() : 0, '\0');
}

QByteArray SmallJpeg()
{
    FIBITMAP *b = FreeImage_Allocate(64, 48, 24);
    for (unsigned y = 0; y < 48; ++y) {
        BYTE *row = FreeImage_GetScanLine(b, int(y));
        for (unsigned x = 0; x < 64 * 3; ++x)
            row[x] = BYTE(x * 3 + y * 5);
    }
    FIMEMORY *m = FreeImage_OpenMemory();
    FreeImage_SaveToMemory(FIF_JPEG, b, m, JPEG_QUALITYGOOD);
    FreeImage_Unload(b);
    BYTE *data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(m, &data, &size);
    QByteArray jpeg(reinterpret_cast<const char *>(data), int(size));
    FreeImage_CloseMemory(m);
    return jpeg;
}

// The 64 x 48 JPEG with `count` segments of a marker in front of its frame.
QByteArray JpegWithSegments(unsigned char marker, int count)
{
    const QByteArray jpeg = SmallJpeg();
    QByteArray segment = QByteArray(1, '\xff') + QByteArray(1, char(marker)) + Be(6, 2) + QByteArray("note", 4);
    QByteArray all;
    all.reserve(segment.size() * count);
    for (int i = 0; i < count; ++i)
        all += segment;
    return jpeg.left(2) + all + jpeg.mid(2);
}

// A 64 x 48 grey PNG with `count` compressed text chunks, each of 1 MB of
// spaces.
QByteArray PngWithTexts(int count)
{
    QByteArray rows;
    for (int y = 0; y < 48; ++y)
        rows += QByteArray(1, '\0') + QByteArray(64, char(y * 5));
    const QByteArray idat = qCompress(rows).mid(4); // zlib's stream without Qt's length
    const QByteArray text = QByteArray("Comment") + '\0' + '\0' + qCompress(QByteArray(1 << 20, ' '), 9).mid(4);
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) +
                     PngChunkOf("IHDR", Be(64, 4) + Be(48, 4) + QByteArray::fromHex("0800000000"));
    const QByteArray chunk = PngChunkOf("zTXt", text);
    for (int i = 0; i < count; ++i)
        png += chunk;
    return png + PngChunkOf("IDAT", idat) + PngChunkOf("IEND", QByteArray());
}

// An icon whose one entry is a PNG with a text chunk stating almost 2 GB.
QByteArray IconWithHugeText()
{
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) +
                     PngChunkOf("IHDR", Be(2, 4) + Be(2, 4) + QByteArray::fromHex("0802000000"));
    png += Be(0x7FFFFFF0u, 4) + QByteArray("tEXtComment\0", 12);
    const QByteArray dir = Le(0, 2) + Le(1, 2) + Le(1, 2) + QByteArray::fromHex("02020000") + Le(1, 2) + Le(32, 2) +
                           Le(quint32(png.size()), 4) + Le(22, 4);
    return dir + png;
}

// Run-length codings whose bytes suffice for the best ratio of their
// coding while their codes make a small part of the picture.

// A 2048 x 2048 TGA of 24-bit run-length packets, each a stored pixel.
QByteArray TgaOfSinglePixels()
{
    QByteArray t =
        QByteArray::fromHex("00000a000000000000000000") + Le(2048, 2) + Le(2048, 2) + QByteArray::fromHex("1800");
    QByteArray packets;
    for (int i = 0; i < 32768; ++i)
        packets += QByteArray(1, '\0') + QByteArray("\x10\x20\x30", 3);
    return t + packets;
}

// A 2048 x 2048 PCX of one 8-bit plane whose runs each repeat a byte once.
QByteArray PcxOfSingleRuns()
{
    QByteArray p = QByteArray::fromHex("0a050108") + Le(0, 2) + Le(0, 2) + Le(2047, 2) + Le(2047, 2) + Le(72, 2) +
                   Le(72, 2) + QByteArray(48, '\0') + QByteArray(1, '\0') + QByteArray(1, '\1') + Le(2048, 2) +
                   Le(1, 2);
    p += QByteArray(128 - p.size(), '\0');
    QByteArray runs;
    for (int i = 0; i < 66576; ++i)
        runs += QByteArray::fromHex("c111");
    return p + runs + QByteArray(1, '\x0c') + QByteArray(768, '\x40');
}

// A 1024 x 1024 ILBM of eight planes whose ByteRun1 body copies one byte a
// code.
QByteArray IffOfSingleBytes()
{
    const QByteArray bmhd = Be(1024, 2) + Be(1024, 2) + Be(0, 4) + QByteArray::fromHex("08000100") + Be(0, 2) +
                            QByteArray::fromHex("0a0b") + Be(1024, 2) + Be(1024, 2);
    QByteArray body;
    for (int i = 0; i < 8192; ++i)
        body += QByteArray::fromHex("0055");
    QByteArray form = QByteArray("ILBM") + "BMHD" + Be(20, 4) + bmhd;
    form += QByteArray("CMAP") + Be(768, 4) + QByteArray(768, '\x20');
    form += QByteArray("BODY") + Be(quint32(body.size()), 4) + body;
    return QByteArray("FORM") + Be(quint32(form.size()), 4) + form;
}

// A 1024 x 1024 SGI picture of one run-length channel whose rows each hold
// their own bytes, runs of one sample.
QByteArray SgiOfSingleRuns()
{
    QByteArray sgi = Be(474, 2) + QByteArray::fromHex("0101") + Be(2, 2) + Be(1024, 2) + Be(1024, 2) + Be(1, 2);
    sgi += QByteArray(512 - sgi.size(), '\0');
    const quint32 rowBytes = 18, runsAt = 512 + 8 * 1024;
    for (quint32 i = 0; i < 1024; ++i)
        sgi += Be(runsAt + i * rowBytes, 4);
    for (quint32 i = 0; i < 1024; ++i)
        sgi += Be(rowBytes, 4);
    for (quint32 i = 0; i < 1024 * rowBytes / 2; ++i)
        sgi += QByteArray::fromHex("0144");
    return sgi;
}

// A 2048 x 2048 Sun raster picture of 8 bits, run-length coded, whose codes
// are single bytes.
QByteArray RasOfSingleBytes()
{
    return Be(0x59A66A95u, 4) + Be(2048, 4) + Be(2048, 4) + Be(8, 4) + Be(0, 4) + Be(2, 4) + Be(0, 4) + Be(0, 4) +
           QByteArray(49152, '\x21');
}

// A 1024 x 1024 Radiance picture whose first row is run-length coded and
// whose other rows' bytes are zeros.
QByteArray HdrOfOneRow()
{
    QByteArray h = QByteArray("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1024 +X 1024\n");
    h += QByteArray::fromHex("02020400");
    for (int channel = 0; channel < 4; ++channel)
        for (int i = 0; i < 8; ++i)
            h += QByteArray::fromHex("ff40"); // a run of 127
    for (int channel = 0; channel < 4; ++channel)
        h += QByteArray::fromHex("8840"); // and of 8: 1,024
    return h + QByteArray(1024 * 76, '\0');
}

// A 1024 x 1024 Photoshop picture of three run-length channels whose rows
// each make 128 bytes of their 1,024.
QByteArray PsdOfShortRows()
{
    QByteArray p = QByteArray("8BPS") + Be(1, 2) + QByteArray(6, '\0') + Be(3, 2) + Be(1024, 4) + Be(1024, 4) +
                   Be(8, 2) + Be(3, 2) + Be(0, 4) + Be(0, 4) + Be(0, 4) + Be(1, 2);
    for (int r = 0; r < 3 * 1024; ++r)
        p += Be(2, 2);
    for (int r = 0; r < 3 * 1024; ++r)
        p += QByteArray::fromHex("8177");
    return p;
}

} // namespace

QByteArray PngChunkOf(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    return Be(quint32(data.size()), 4) + body + Be(Crc32(body), 4);
}

QByteArray TiffOf(const std::vector<STiffEntry> &entries, const QByteArray &data)
{
    const quint32 dataAt = 8 + 2 + 12 * quint32(entries.size()) + 4;
    QByteArray t = QByteArray("II*\0", 4) + Le(8, 4) + Le(quint32(entries.size()), 2);
    for (const STiffEntry &e : entries) {
        const quint32 value = e.tag == 273 && e.value == 0 ? dataAt : e.value;
        t += Le(e.tag, 2) + Le(e.type, 2) + Le(1, 4) + (e.type == 3 ? Le(value, 2) + Le(0, 2) : Le(value, 4));
    }
    return t + Le(0, 4) + data;
}

std::vector<SLyingFile> LyingFiles()
{
    std::vector<SLyingFile> f;
    // Layouts FreeImage's TIFF reader asserts on: one bit in 16 to 64 samples.
    const struct {
        const char *name;
        unsigned samples;
    } oneBit[] = {{"1bit-16samples.tif", 16},
                  {"1bit-24samples.tif", 24},
                  {"1bit-32samples.tif", 32},
                  {"1bit-48samples.tif", 48},
                  {"1bit-64samples.tif", 64}};
    for (const auto &o : oneBit)
        f.push_back({o.name, OneBitSamples(o.samples)});
    f.push_back({"1bit-16samples.dng", OneBitSamples(16)});
    {
        QByteArray d = QByteArray("DDS ") + Le(124, 4) + Le(0x100F, 4) + Le(kSide, 4) + Le(kSide, 4) + Le(0, 4) +
                       Le(0, 4) + Le(0, 4) + QByteArray(44, '\0') + Le(32, 4) + Le(0x40, 4) + Le(0, 4) + Le(0, 4) +
                       Le(0xFF0000, 4) + Le(0xFF00, 4) + Le(0xFF, 4) + Le(0, 4) + Le(0x1000, 4) + QByteArray(16, '\0');
        f.push_back({"bitcount0.dds", d + QByteArray(217 - d.size(), '\x11')});
    }
    f.push_back({"depth0.psd", QByteArray("8BPS") + Be(1, 2) + QByteArray(6, '\0') + Be(3, 2) + Be(kSide, 4) +
                                   Be(16128, 4) + Be(0, 2) + Be(3, 2) + Be(0, 4) + Be(0, 4) + Be(0, 4) + Be(0, 2) +
                                   QByteArray(73 - 40, '\0')});
    f.push_back({"big16383.tif", BigTiff(kSide)});
    f.push_back({"big8000.tif", BigTiff(8000)});
    f.push_back({"ccitt2.tif", CompressedRgb(2)});
    f.push_back({"ccitt3.tif", CompressedRgb(3)});
    f.push_back({"ccitt4.tif", CompressedRgb(4)});
    f.push_back({"ccitt2-1bit.tif", CompressedRgb(2, 1, 1)});
    f.push_back({"ccitt3-1bit.tif", CompressedRgb(3, 1, 1)});
    for (const char *name : {"comp32809.tif", "comp34676.tif", "comp34712.tif", "comp34892.tif", "comp50000.tif"})
        f.push_back({name, CompressedRgb(unsigned(std::atoi(name + 4)))});
    f.push_back({"pngtext.ico", IconWithHugeText()});
    {
        // Width and height each stated twice; the second width past the
        // limits, in 24 KB.
        QByteArray t = TiffOf({{256, 4, kSide},
                               {257, 4, kSide},
                               {258, 3, 8},
                               {259, 3, 1},
                               {262, 3, 1},
                               {273, 4, 0},
                               {277, 3, 1},
                               {278, 4, kSide},
                               {279, 4, 24000},
                               {256, 4, 62977},
                               {257, 4, kSide}},
                              QByteArray(24000, '\x22'));
        f.push_back({"twice.tif", t});
    }
    f.push_back({"openchannels.exr", ExrOpenChannelList()});
    f.push_back({"comments.jpg", JpegWithSegments(0xFE, 65000)});
    f.push_back({"app2.jpg", JpegWithSegments(0xE2, 65000)});
    f.push_back({"ztxt.png", PngWithTexts(2000)});
    f.push_back({"rle2.iff", IffWithCompression(2)});
    f.push_back({"rle3.iff", IffWithCompression(3)});
    // Codes that make a small part of the picture their header states.
    f.push_back({"lzw-clears.gif", unfilled::GifOfCodes(4096, unfilled::GifClears(4500))});
    f.push_back({"lzw-junk.gif", unfilled::GifOfCodes(4096, {4u, 5u}, unfilled::Noise(1700, 5))});
    f.push_back({"rle4-line-ends.bmp", unfilled::RleBitmapOfLineEnds(4096, 2)});
    f.push_back({"rle8-line-ends.bmp", unfilled::RleBitmapOfLineEnds(4096, 1)});
    f.push_back({"single-pixels.tga", TgaOfSinglePixels()});
    f.push_back({"single-runs.pcx", PcxOfSingleRuns()});
    f.push_back({"single-bytes.iff", IffOfSingleBytes()});
    f.push_back({"single-runs.sgi", SgiOfSingleRuns()});
    f.push_back({"single-bytes.ras", RasOfSingleBytes()});
    f.push_back({"one-row.hdr", HdrOfOneRow()});
    f.push_back({"short-rows.psd", PsdOfShortRows()});
    f.push_back({"scans-1000.jpg", unfilled::ProgressiveJpeg(4096, 1000)});
    return f;
}

} // namespace loadtest
