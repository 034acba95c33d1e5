// Every picture format the program opens (the open dialog's and those
// FreeImage also takes), as a complete header stating 16383 x 16383 with no
// pixel data and as every cut of it to 1..64 bytes, through the loading road
// a document load takes (type by content, else by extension, the header
// checks, FreeImage). Each case is refused, or is the real picture of a
// fixed-size format; none runs long or needs more than a few hundred MB.
// One child process per format takes its cases in order; a case that ends
// its child (a hang past the alarm, a crash) is recorded and a new child
// goes on with the next case.
#include "loading_fixture.h"
#include "lying_files.h"
#include "mp_address_limit.h"
#include "tree_cost.h"

#include "exposure/pictureformats.h"
#include "exposure/picturefile.h"
#include "helper/helper_services.h"
#include "imageloader/imageloader.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace loadtest;

#ifndef MP_NO_RLIMIT
// The largest block asked of the allocator since it was last cleared: a
// decoder that asks for more than the child's limit fails inside the limit
// and returns no picture, which would look like a refusal.
namespace {
std::atomic<std::size_t> g_largestBlock{0};
void Note(std::size_t n)
{
    std::size_t seen = g_largestBlock.load(std::memory_order_relaxed);
    while (n > seen && !g_largestBlock.compare_exchange_weak(seen, n, std::memory_order_relaxed)) {
    }
}
} // namespace
extern "C" void *__libc_malloc(std::size_t);
extern "C" void *__libc_calloc(std::size_t, std::size_t);
extern "C" void *__libc_realloc(void *, std::size_t);
extern "C" void *__libc_memalign(std::size_t, std::size_t);
extern "C" void *malloc(std::size_t n)
{
    Note(n);
    return __libc_malloc(n);
}
extern "C" void *calloc(std::size_t n, std::size_t size)
{
    Note(size != 0 && n > SIZE_MAX / size ? SIZE_MAX : n * size);
    return __libc_calloc(n, size);
}
extern "C" void *realloc(void *p, std::size_t n)
{
    Note(n);
    return __libc_realloc(p, n);
}
extern "C" void *memalign(std::size_t alignment, std::size_t n)
{
    Note(n);
    return __libc_memalign(alignment, n);
}
extern "C" void *aligned_alloc(std::size_t alignment, std::size_t n)
{
    Note(n);
    return __libc_memalign(alignment, n);
}
extern "C" int posix_memalign(void **out, std::size_t alignment, std::size_t n)
{
    Note(n);
    void *p = __libc_memalign(alignment, n);
    if (p == nullptr)
        return ENOMEM;
    *out = p;
    return 0;
}
#endif

namespace {

QByteArray Le(quint32 v, int bytes)
{
    QByteArray r;
    for (int i = 0; i < bytes; ++i)
        r.append(char((v >> (8 * i)) & 0xFF));
    return r;
}

QByteArray Be(quint32 v, int bytes)
{
    QByteArray r;
    for (int i = bytes - 1; i >= 0; --i)
        r.append(char((v >> (8 * i)) & 0xFF));
    return r;
}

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

QByteArray PngChunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    return Be(quint32(data.size()), 4) + body + Be(Crc32(body), 4);
}

QByteArray IffChunk(const char *type, const QByteArray &data)
{
    QByteArray c = QByteArray(type, 4) + Be(quint32(data.size()), 4) + data;
    if (data.size() & 1)
        c.append('\0');
    return c;
}

constexpr quint32 kSide = 16383;

// A classic little-endian TIFF of one directory; entries are (tag, type, value).
QByteArray Tiff(const std::vector<std::array<quint32, 3>> &entries)
{
    QByteArray t = QByteArray("II*\0", 4) + Le(8, 4) + Le(quint32(entries.size()), 2);
    for (const auto &e : entries)
        t += Le(e[0], 2) + Le(e[1], 2) + Le(1, 4) + (e[1] == 3 ? Le(e[2], 2) + Le(0, 2) : Le(e[2], 4));
    return t + Le(0, 4);
}

QByteArray TiffLie()
{
    return Tiff({{256, 4, kSide},
                 {257, 4, kSide},
                 {258, 3, 8},
                 {259, 3, 1},
                 {262, 3, 1},
                 {273, 4, 1000000},
                 {277, 3, 1},
                 {278, 4, kSide},
                 {279, 4, kSide * kSide}});
}

QByteArray ExrAttribute(const char *name, const char *type, const QByteArray &value)
{
    return QByteArray(name) + '\0' + QByteArray(type) + '\0' + Le(quint32(value.size()), 4) + value;
}

QByteArray ExrLie()
{
    QByteArray channels;
    for (const char *c : {"B", "G", "R"})
        channels += QByteArray(c) + '\0' + Le(1, 4) + Le(0, 4) + Le(1, 4) + Le(1, 4);
    channels += '\0';
    const QByteArray box = Le(0, 4) + Le(0, 4) + Le(kSide - 1, 4) + Le(kSide - 1, 4);
    QByteArray e = Le(20000630u, 4) + Le(2, 4);
    e += ExrAttribute("channels", "chlist", channels);
    e += ExrAttribute("compression", "compression", QByteArray(1, '\3')); // ZIP
    e += ExrAttribute("dataWindow", "box2i", box);
    e += ExrAttribute("displayWindow", "box2i", box);
    e += ExrAttribute("lineOrder", "lineOrder", QByteArray(1, '\0'));
    e += ExrAttribute("pixelAspectRatio", "float", Le(0x3F800000u, 4));
    e += ExrAttribute("screenWindowCenter", "v2f", Le(0, 4) + Le(0, 4));
    e += ExrAttribute("screenWindowWidth", "float", Le(0x3F800000u, 4));
    return e + '\0';
}

QByteArray J2kCodestream(quint32 side)
{
    QByteArray c = QByteArray::fromHex("ff4fff51") + Be(38 + 3 * 3, 2) + Be(0, 2) + Be(side, 4) + Be(side, 4) +
                   Be(0, 4) + Be(0, 4) + Be(side, 4) + Be(side, 4) + Be(0, 4) + Be(0, 4) + Be(3, 2);
    for (int i = 0; i < 3; ++i)
        c += QByteArray::fromHex("070101");
    // Coding style: one layer, five decompositions, 64 x 64 code blocks.
    c += QByteArray::fromHex("ff52000c0000000105040400000000");
    c.chop(3);
    return c;
}

QByteArray Jp2(quint32 side)
{
    QByteArray f = QByteArray::fromHex("0000000c6a5020200d0a870a");
    f += Be(20, 4) + QByteArray("ftypjp2 ", 8) + Be(0, 4) + QByteArray("jp2 ", 4);
    const QByteArray ihdr =
        Be(22, 4) + QByteArray("ihdr", 4) + Be(side, 4) + Be(side, 4) + Be(3, 2) + QByteArray::fromHex("07070000");
    const QByteArray colr = Be(15, 4) + QByteArray("colr", 4) + QByteArray::fromHex("01000000000010");
    f += Be(quint32(8 + ihdr.size() + colr.size()), 4) + QByteArray("jp2h", 4) + ihdr + colr;
    const QByteArray code = J2kCodestream(side);
    return f + Be(quint32(8 + code.size()), 4) + QByteArray("jp2c", 4) + code;
}

QByteArray PictLie()
{
    QByteArray p(512, '\0');
    p += Be(0, 2) + Be(0, 2) + Be(0, 2) + Be(kSide, 2) + Be(kSide, 2);
    p += QByteArray::fromHex("001102ff0c00") + QByteArray(24, '\0');
    // DirectBitsRect of 32-bit pixels, packed.
    p += Be(0x9A, 2) + Be(0xFF, 4) + Be(0x8000 | 0x3FFF, 2) + Be(0, 4) + Be(kSide, 2) + Be(kSide, 2);
    p += Be(0, 2) + Be(4, 2) + Be(0, 4) + Be(0x480000, 4) + Be(0x480000, 4) + Be(16, 2) + Be(32, 2) + Be(3, 2) +
         Be(8, 2) + Be(0, 4) + Be(0, 4) + Be(0, 4);
    for (int r = 0; r < 2; ++r)
        p += Be(0, 4) + Be(kSide, 2) + Be(kSide, 2);
    return p + Be(0, 2);
}

struct SFormat {
    const char *name;      // the row of the table and the file's extension
    FREE_IMAGE_FORMAT fif; // the format of the format table whose file it is
    QByteArray whole;      // a complete header stating 16383 x 16383 (or a whole fixed-size file)
    unsigned realW = 0;    // nonzero: the whole file is a real picture of this size
    unsigned realH = 0;
    const char *extension = nullptr; // the file's extension where it is not the name
};

std::vector<SFormat> Formats()
{
    std::vector<SFormat> f;
    const QByteArray side = Le(kSide, 4);
    f.push_back({"bmp", FIF_BMP,
                 QByteArray("BM") + Le(54, 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) + side + side + Le(1, 2) + Le(24, 2) +
                     Le(0, 4) + Le(0, 4) + Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4)});
    f.push_back({"ico", FIF_ICO,
                 Le(0, 2) + Le(1, 2) + Le(1, 2) + QByteArray::fromHex("00000000") + Le(1, 2) + Le(32, 2) + Le(40, 4) +
                     Le(22, 4) + Le(40, 4) + side + Le(2 * kSide, 4) + Le(1, 2) + Le(32, 2) + QByteArray(24, '\0')});
    {
        QByteArray j = QByteArray::fromHex("ffd8ffdb0043") + QByteArray(65, '\1');
        j += QByteArray::fromHex("ffc0000b08") + Be(kSide, 2) + Be(kSide, 2) + QByteArray::fromHex("01011100");
        j += QByteArray::fromHex("ffc4001f0000010501010101010100000000000000000102030405060708090a0b");
        j += QByteArray::fromHex("ffda0008010100003f00ffd9");
        f.push_back({"jpg", FIF_JPEG, j});
    }
    f.push_back({"jng", FIF_JNG,
                 QByteArray("\x8bJNG\r\n\x1a\n", 8) +
                     PngChunk("JHDR", Be(kSide, 4) + Be(kSide, 4) + QByteArray::fromHex("0a08080000000000")) +
                     PngChunk("IEND", QByteArray())});
    f.push_back(
        {"mng", FIF_MNG,
         QByteArray("\x8aMNG\r\n\x1a\n", 8) +
             PngChunk("MHDR", Be(kSide, 4) + Be(kSide, 4) + Be(1, 4) + Be(0, 4) + Be(0, 4) + Be(0, 4) + Be(1, 4)) +
             PngChunk("MEND", QByteArray())});
    {
        QByteArray koala = QByteArray::fromHex("0060") + QByteArray(10001, '\x11');
        f.push_back({"koa", FIF_KOALA, koala, 320, 200});
    }
    const QByteArray bmhd = Be(kSide, 2) + Be(kSide, 2) + Be(0, 4) + QByteArray::fromHex("18000000") + Be(0, 2) +
                            QByteArray::fromHex("0a0b") + Be(kSide, 2) + Be(kSide, 2);
    f.push_back({"iff", FIF_IFF, QByteArray("FORM") + Be(4 + 8 + 20, 4) + QByteArray("ILBM") + IffChunk("BMHD", bmhd)});
    {
        QByteArray pbm = bmhd;
        pbm[8] = 8;
        const QByteArray form = QByteArray("PBM ") + IffChunk("BMHD", pbm) + IffChunk("BODY", QByteArray(8, '\0'));
        f.push_back({"lbm", FIF_IFF, QByteArray("FORM") + Be(quint32(form.size()), 4) + form});
    }
    f.push_back({"pbm", FIF_PBMRAW, QByteArray("P4\n16383 16383\n")});
    f.push_back({"pgm", FIF_PGMRAW, QByteArray("P5\n16383 16383\n255\n")});
    f.push_back({"ppm", FIF_PPMRAW, QByteArray("P6\n16383 16383\n255\n")});
    // The plain (text) forms, a digit or more per sample.
    f.push_back({"pbm-p1", FIF_PBM, QByteArray("P1\n16383 16383\n"), 0, 0, "pbm"});
    f.push_back({"pgm-p2", FIF_PGM, QByteArray("P2\n16383 16383\n255\n"), 0, 0, "pgm"});
    f.push_back({"ppm-p3", FIF_PPM, QByteArray("P3\n16383 16383\n255\n"), 0, 0, "ppm"});
    {
        // Without its signature (with it, LibRaw's reader takes the file by
        // its content), only the size tells a Photo CD picture.
        // LibRaw takes some sizes for those of a camera: this is none of them.
        f.push_back({"pcd", FIF_PCD, QByteArray(788480, '\0'), 768, 512});
    }
    {
        QByteArray pcx = QByteArray::fromHex("0a050108") + Le(0, 2) + Le(0, 2) + Le(kSide - 1, 2) + Le(kSide - 1, 2) +
                         Le(300, 2) + Le(300, 2) + QByteArray(48, '\0') + QByteArray(1, '\0') + QByteArray(1, '\3') +
                         Le(16384, 2) + Le(1, 2);
        pcx += QByteArray(128 - pcx.size(), '\0');
        f.push_back({"pcx", FIF_PCX, pcx});
    }
    f.push_back({"png", FIF_PNG,
                 QByteArray("\x89PNG\r\n\x1a\n", 8) +
                     PngChunk("IHDR", Be(kSide, 4) + Be(kSide, 4) + QByteArray::fromHex("0802000000")) +
                     PngChunk("IDAT", QByteArray::fromHex("789c63000000010001")) + PngChunk("IEND", QByteArray())});
    f.push_back(
        {"ras", FIF_RAS,
         Be(0x59A66A95u, 4) + Be(kSide, 4) + Be(kSide, 4) + Be(24, 4) + Be(0, 4) + Be(2, 4) + Be(0, 4) + Be(0, 4)});
    f.push_back(
        {"tga", FIF_TARGA,
         QByteArray::fromHex("000002000000000000000000") + Le(kSide, 2) + Le(kSide, 2) + QByteArray::fromHex("1800")});
    f.push_back({"tif", FIF_TIFF, TiffLie()});
    f.push_back({"wbmp", FIF_WBMP, QByteArray::fromHex("0000ff7fff7f")});
    f.push_back({"psd", FIF_PSD,
                 QByteArray("8BPS") + Be(1, 2) + QByteArray(6, '\0') + Be(3, 2) + Be(kSide, 4) + Be(kSide, 4) +
                     Be(8, 2) + Be(3, 2) + Be(0, 4) + Be(0, 4) + Be(0, 4) + Be(0, 2)});
    f.push_back({"cut", FIF_CUT, Le(kSide, 2) + Le(kSide, 2) + Le(0, 2)});
    f.push_back(
        {"xbm", FIF_XBM, QByteArray("#define t_width 16383\n#define t_height 16383\nstatic char t_bits[] = {\n")});
    f.push_back(
        {"xpm", FIF_XPM, QByteArray("/* XPM */\nstatic char *t[] = {\n\"16383 16383 1 1\",\n\"  c #000000\",\n")});
    {
        QByteArray d = QByteArray("DDS ") + Le(124, 4) + Le(0x1007, 4) + side + side + Le(0, 4) + Le(0, 4) + Le(0, 4) +
                       QByteArray(44, '\0') + Le(32, 4) + Le(4, 4) + QByteArray("DXT1") + QByteArray(20, '\0') +
                       Le(0x1000, 4) + QByteArray(16, '\0');
        f.push_back({"dds", FIF_DDS, d});
    }
    f.push_back({"gif", FIF_GIF,
                 QByteArray("GIF89a") + Le(kSide, 2) + Le(kSide, 2) + QByteArray::fromHex("000000") +
                     QByteArray::fromHex("2c00000000") + Le(kSide, 2) + Le(kSide, 2) +
                     QByteArray::fromHex("0002023b")});
    f.push_back({"hdr", FIF_HDR, QByteArray("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 16383 +X 16383\n")});
    // Raw fax data: end-of-line codes and white runs, no header.
    f.push_back({"g3", FIF_FAXG3, QByteArray::fromHex("0010") + QByteArray(56, '\x4d')});
    {
        QByteArray sgi = Be(474, 2) + QByteArray::fromHex("0001") + Be(3, 2) + Be(kSide, 2) + Be(kSide, 2) + Be(3, 2);
        sgi += QByteArray(512 - sgi.size(), '\0');
        f.push_back({"sgi", FIF_SGI, sgi});
    }
    f.push_back({"exr", FIF_EXR, ExrLie()});
    f.push_back({"j2k", FIF_J2K, J2kCodestream(kSide)});
    f.push_back({"jp2", FIF_JP2, Jp2(kSide)});
    f.push_back({"pfm", FIF_PFM, QByteArray("PF\n16383 16383\n-1.0\n")});
    f.push_back({"pct", FIF_PICT, PictLie()});
    f.push_back({"pic", FIF_PICT, PictLie()});
    {
        // A DNG's first directory: a TIFF of the raw picture's size.
        QByteArray dng = TiffLie();
        dng.replace(8, 2, Le(10, 2));
        dng.chop(4);
        dng += Le(50706, 2) + Le(1, 2) + Le(4, 4) + QByteArray::fromHex("01040000") + Le(0, 4);
        f.push_back({"dng", FIF_RAW, dng});
    }
    {
        QByteArray w = QByteArray("RIFF") + Le(22, 4) + QByteArray("WEBPVP8X") + Le(10, 4) + Le(0, 4) +
                       Le(kSide - 1, 3) + Le(kSide - 1, 3);
        f.push_back({"webp", FIF_WEBP, w});
    }
    {
        QByteArray x = QByteArray("II\xbc\x01", 4) + Le(8, 4) + Le(2, 2);
        x += Le(0xBC80, 2) + Le(4, 2) + Le(1, 4) + Le(kSide, 4);
        x += Le(0xBC81, 2) + Le(4, 2) + Le(1, 4) + Le(kSide, 4);
        f.push_back({"jxr", FIF_JXR, x + Le(0, 4)});
    }
    return f;
}

// The load thread's body, run on the calling thread.
struct SRoad : CLoadThread {
    using CLoadThread::CLoadThread;
    using CLoadThread::run;
};

// What became of one case.
enum EOutcome { eRefused, eLoaded, eGarbage, eHung, eOverMemory, eCrashed, eUnchecked };

const char *const kOutcomeNames[] = {"refused", "loaded", "garbage", "hung", "over-memory", "crashed", "unchecked"};


// One case through the document load's road, in the child.
EOutcome RunCase(const QString &path, bool whole, const SFormat &format)
{
    SSinkScope scope;
    SRoad road(path, true);
    road.run();
    if (road.m_pResult != nullptr) {
        const unsigned w = FreeImage_GetWidth(road.m_pResult), h = FreeImage_GetHeight(road.m_pResult);
        SharedPixels::Unload(road.m_pResult);
        return whole && w == format.realW && h == format.realH ? eLoaded : eGarbage;
    }
    QString text;
    for (const SMessage &m : scope.sink.OfType(2))
        text += m.text;
    if (text.contains(QString::fromUtf8("nicht genügend Arbeitsspeicher")))
        return eOverMemory; // only the free-memory guard stood in the way
    const bool byCheck = text.contains(QString::fromUtf8("abgeschnitten")) ||
                         text.contains(QString::fromUtf8("zu viele Metadaten-Blöcke")) ||
                         text.contains(QString::fromUtf8("zu viele Scans")) ||
                         text.contains(QString::fromUtf8("nicht unterstützt")) ||
                         text.contains(QString::fromUtf8("Ungültige Bildgröße")) ||
                         text.contains(QString::fromUtf8("kein Bild")) || text.contains(QString::fromUtf8("leer"));
    // Refused by a header check, or by the decoder within the limits.
    if (byCheck || text.contains(QString::fromUtf8("beschädigt")))
        return eRefused;
    return eUnchecked;
}

struct SRow {
    int counts[7] = {};
    std::vector<std::string> failures;
};

// Runs the cases of one format: 1..64-byte cuts and the whole file.
SRow RunFormat(const SFormat &format, const QTemporaryDir &dir)
{
    std::vector<QString> paths;
    for (int n = 1; n <= 65; ++n) {
        const bool whole = n == 65;
        const QByteArray bytes = whole ? format.whole : format.whole.left(n);
        const QString path = dir.filePath(QStringLiteral("%1-%2.%3")
                                              .arg(whole ? 0 : n)
                                              .arg(format.name)
                                              .arg(format.extension != nullptr ? format.extension : format.name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        paths.push_back(path);
    }
    SRow row;
    std::size_t next = 0;
    while (next < paths.size()) {
        int fds[2];
        if (pipe(fds) != 0)
            break;
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr)
                _exit(90);
#ifndef MP_NO_RLIMIT
            mptest::limitAddressSpace(rlim_t(300) << 20);
#endif
            for (std::size_t i = next; i < paths.size(); ++i) {
                FILE *refs = std::fopen("/proc/self/clear_refs", "w");
                if (refs != nullptr) {
                    std::fputs("5", refs); // the peak resident size starts anew
                    std::fclose(refs);
                }
                const uint64_t before = treecost::StatusKb("VmRSS:");
#ifndef MP_NO_RLIMIT
                g_largestBlock = 0;
#endif
                alarm(2);
                const auto t0 = std::chrono::steady_clock::now();
                EOutcome o = RunCase(paths[i], i + 1 == paths.size(), format);
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                alarm(0);
                if (seconds >= 1.0)
                    o = eHung;
                else if (treecost::StatusKb("VmHWM:") > before + (300u << 10))
                    o = eOverMemory;
#ifndef MP_NO_RLIMIT
                else if (g_largestBlock.load() > (std::size_t(300) << 20))
                    o = eOverMemory;
#endif
                const unsigned char record[2] = {static_cast<unsigned char>(i), static_cast<unsigned char>(o)};
                if (write(fds[1], record, 2) != 2)
                    _exit(91);
            }
            _exit(0);
        }
        close(fds[1]);
        unsigned char record[2];
        while (read(fds[0], record, 2) == 2) {
            row.counts[record[1]]++;
            if (record[1] != eRefused && record[1] != eLoaded)
                row.failures.push_back(std::to_string(std::size_t(record[0]) + 1 == paths.size() ? 0 : record[0] + 1) +
                                       ":" + kOutcomeNames[record[1]]);
            next = std::size_t(record[0]) + 1;
        }
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (next < paths.size() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            // The child ended inside this case.
            const EOutcome o = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? eHung : eCrashed;
            row.counts[o]++;
            row.failures.push_back(std::to_string(next + 1 == paths.size() ? 0 : next + 1) + ":" + kOutcomeNames[o]);
            ++next;
        } else if (next < paths.size()) {
            break; // the child gave up without a word
        }
    }
    return row;
}

} // namespace

TEST(FormatTable, EveryFormatCutOrLyingIsRefusedCheaplyOrIsARealPicture)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::printf("%-6s %6s %8s %7s %5s %12s %8s %10s\n", "format", "cases", "refused", "loaded", "hung", "over-memory",
                "crashed", "other");
    for (const SFormat &format : Formats()) {
        const SRow row = RunFormat(format, dir);
        int cases = 0;
        for (int c : row.counts)
            cases += c;
        std::printf("%-6s %6d %8d %7d %5d %12d %8d %10d\n", format.name, cases, row.counts[eRefused],
                    row.counts[eLoaded], row.counts[eHung], row.counts[eOverMemory], row.counts[eCrashed],
                    row.counts[eGarbage] + row.counts[eUnchecked]);
        EXPECT_EQ(cases, 65) << format.name;
        std::string failures;
        for (const std::string &s : row.failures)
            failures += s + " ";
        EXPECT_TRUE(row.failures.empty()) << format.name << ": " << failures;
        EXPECT_EQ(row.counts[eLoaded], format.realW != 0 ? 1 : 0) << format.name;
    }
}

// The rows of Formats() are kept by hand beside the format table: every
// format the table lists has its row, so that a format added to the table
// without its lying file fails here. The loading road (by the file's
// content, else by its extension) checks each row's whole file with the
// header check of the row's format (FreeImage takes every Netpbm file for
// its plain bitmap format, whose reader reads all six kinds).
TEST(FormatTable, EveryListedFormatHasItsLyingRow)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    std::map<int, std::string> rows;
    for (const SFormat &format : Formats()) {
        SCOPED_TRACE(format.name);
        const std::string name = std::string("whole.") + (format.extension != nullptr ? format.extension : format.name);
        const QString path = WriteFile(dir, name.c_str(), format.whole);
        int road = mw.MP_FreeImage_GetFileType(path, 0);
        if (road == FIF_UNKNOWN)
            road = mw.MP_FreeImage_GetFIFFromFilename(path);
        EXPECT_TRUE(PictureFormats::Listed(format.fif));
        EXPECT_TRUE(PictureFormats::Listed(road)) << road;
        EXPECT_EQ(PictureFormats::HeaderCheck(road), PictureFormats::HeaderCheck(format.fif)) << road;
        EXPECT_STREQ(PictureFormats::HeaderReader(road), PictureFormats::HeaderReader(format.fif)) << road;
        rows[format.fif] += std::string(format.name) + " ";
    }
    for (const int format : PictureFormats::ListedFormats())
        EXPECT_EQ(rows.count(format), 1u) << FreeImage_GetFormatFromFIF(FREE_IMAGE_FORMAT(format))
                                          << " is listed in the format table and has no row here";
}

namespace {

unsigned Pattern(unsigned x, unsigned y) { return ((x * 40u) << 16) | ((y * 60u) << 8) | ((x ^ y) * 9u); }

unsigned Flat(unsigned, unsigned) { return 0xFFFFFF; }

} // namespace

// Whole pictures of the checked formats still load: small ones with every
// pixel different, and large flat ones that the compressed formats code at
// close to their best ratio, which the checks must still let through.
TEST(FormatTable, RealPicturesOfTheCheckedFormatsStillLoad)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FIBITMAP *small = MakeRGB24(5, 3, Pattern);
    FIBITMAP *flat = MakeRGB24(1024, 1024, Flat);
    FIBITMAP *mid = MakeRGB24(64, 48, Pattern); // the JPEG 2000 writer takes no smaller
    FIBITMAP *smallF = FreeImage_ConvertToRGBF(small);
    FIBITMAP *flatF = FreeImage_ConvertToRGBF(flat);
    FIBITMAP *flatBits = FreeImage_Threshold(flat, 128);
    FIBITMAP *smallBits = FreeImage_Threshold(small, 128);
    FIBITMAP *smallIcon = MakeRGB24(16, 16, Pattern);
    FIBITMAP *smallIcon32 = FreeImage_ConvertTo32Bits(smallIcon);
    struct SWritten {
        FIBITMAP *bitmap;
        FREE_IMAGE_FORMAT fif;
        int flags;
        const char *name;
    } written[] = {
        {small, FIF_TIFF, TIFF_NONE, "none.tif"},
        {flat, FIF_TIFF, TIFF_NONE, "flat-none.tif"},
        {flat, FIF_TIFF, TIFF_LZW, "flat-lzw.tif"},
        {flat, FIF_TIFF, TIFF_DEFLATE, "flat-deflate.tif"},
        {flat, FIF_TIFF, TIFF_ADOBE_DEFLATE, "flat-adobe.tif"},
        {flat, FIF_TIFF, TIFF_PACKBITS, "flat-packbits.tif"},
        {flat, FIF_TIFF, TIFF_JPEG, "flat-jpeg.tif"},
        {flatBits, FIF_TIFF, TIFF_CCITTFAX4, "flat-fax4.tif"},
        {flatBits, FIF_TIFF, TIFF_CCITTFAX3, "flat-fax3.tif"},
        {small, FIF_PNG, 0, "small.png"},
        {flat, FIF_PNG, PNG_Z_BEST_COMPRESSION, "flat.png"},
        {smallIcon, FIF_ICO, 0, "small.ico"},
        {smallIcon32, FIF_ICO, 0, "small32.ico"},
        {smallF, FIF_HDR, 0, "small.hdr"},
        {flatF, FIF_HDR, 0, "flat.hdr"},
        {smallF, FIF_PFM, 0, "small.pfm"},
        {smallBits, FIF_WBMP, 0, "small.wbmp"},
        {flatBits, FIF_WBMP, 0, "flat.wbmp"},
        {smallF, FIF_EXR, EXR_NONE, "none.exr"},
        {flatF, FIF_EXR, EXR_ZIP, "flat-zip.exr"},
        {flatF, FIF_EXR, EXR_PIZ, "flat-piz.exr"},
        {flatF, FIF_EXR, EXR_B44, "flat-b44.exr"},
        {flatF, FIF_EXR, EXR_PXR24, "flat-pxr24.exr"},
        {mid, FIF_J2K, 0, "mid.j2k"},
        {mid, FIF_JP2, 0, "mid.jp2"},
        {flat, FIF_JP2, 0, "flat.jp2"},
        {flat, FIF_J2K, 256, "flat-256.j2k"},
        {small, FIF_XPM, 0, "small.xpm"},
        {flat, FIF_GIF, 0, "flat.gif"},
        {flat, FIF_WEBP, WEBP_LOSSLESS, "flat-lossless.webp"},
        {flat, FIF_WEBP, 0, "flat.webp"},
    };
    for (const SWritten &w : written) {
        FIBITMAP *source = w.fif == FIF_GIF || w.fif == FIF_XPM ? FreeImage_ColorQuantize(w.bitmap, FIQ_WUQUANT)
                                                                : FreeImage_Clone(w.bitmap);
        const QString path = Save(source, w.fif, dir, w.name, w.flags);
        SharedPixels::Unload(source);
        ASSERT_GT(QFileInfo(path).size(), 0) << w.name;
        SSinkScope scope;
        FIBITMAP *b = PictureFile::Load(w.fif, path, 0).bitmap;
        EXPECT_NE(b, nullptr) << w.name << " (" << QFileInfo(path).size() << " bytes)";
        if (b == nullptr)
            continue;
        EXPECT_EQ(FreeImage_GetWidth(b), FreeImage_GetWidth(w.bitmap)) << w.name;
        EXPECT_EQ(FreeImage_GetHeight(b), FreeImage_GetHeight(w.bitmap)) << w.name;
        SharedPixels::Unload(b);
    }
    for (FIBITMAP *b : {small, mid, flat, smallF, flatF, flatBits, smallBits, smallIcon, smallIcon32})
        SharedPixels::Unload(b);

    // Formats FreeImage does not write, made by hand as their readers take them.
    const QByteArray pcxRow = QByteArray::fromHex("c3ff"); // three bytes of 0xff in one run
    QByteArray pcx = QByteArray::fromHex("0a050108") + Le(0, 2) + Le(0, 2) + Le(2, 2) + Le(1, 2) + Le(72, 2) +
                     Le(72, 2) + QByteArray(48, '\0') + QByteArray(1, '\0') + QByteArray(1, '\3') + Le(4, 2) + Le(1, 2);
    pcx += QByteArray(128 - pcx.size(), '\0');
    for (int row = 0; row < 2 * 3; ++row)
        pcx += pcxRow + QByteArray::fromHex("c100"); // and one pad byte
    QByteArray dds = QByteArray("DDS ") + Le(124, 4) + Le(0x100F, 4) + Le(3, 4) + Le(5, 4) + Le(20, 4) + Le(0, 4) +
                     Le(0, 4) + QByteArray(44, '\0') + Le(32, 4) + Le(0x41, 4) + Le(0, 4) + Le(32, 4) +
                     Le(0xFF0000, 4) + Le(0xFF00, 4) + Le(0xFF, 4) + Le(0xFF000000u, 4) + Le(0x1000, 4) +
                     QByteArray(16, '\0');
    dds += QByteArray(5 * 3 * 4, '\x7f');
    QByteArray pict = QByteArray(512, '\0') + Be(0, 2) + Be(0, 2) + Be(0, 2) + Be(2, 2) + Be(3, 2);
    pict += QByteArray::fromHex("001102ff0c00") + QByteArray(24, '\0');
    pict += Be(0x9A, 2) + Be(0xFF, 4) + Be(0x8000 | 12, 2) + Be(0, 4) + Be(2, 2) + Be(3, 2);
    pict += Be(0, 2) + Be(1, 2) + Be(0, 4) + Be(0x480000, 4) + Be(0x480000, 4) + Be(16, 2) + Be(32, 2) + Be(3, 2) +
            Be(8, 2) + Be(0, 4) + Be(0, 4) + Be(0, 4);
    for (int r = 0; r < 2; ++r)
        pict += Be(0, 4) + Be(2, 2) + Be(3, 2);
    pict += Be(0, 2) + QByteArray(24, '\0') + Be(0xFF, 2);
    auto iffRle = [](unsigned w, unsigned h) {
        const QByteArray bmhd = Be(w, 2) + Be(h, 2) + Be(0, 4) + QByteArray::fromHex("18000100") + Be(0, 2) +
                                QByteArray::fromHex("0a0b") + Be(w, 2) + Be(h, 2);
        QByteArray body;
        const unsigned rowBytes = (w + 15) / 16 * 2;
        for (unsigned i = 0; i < h * 24; ++i)
            body += QByteArray(1, char(257 - rowBytes)) + QByteArray(1, '\x55'); // one run per row
        const QByteArray form = QByteArray("ILBM") + IffChunk("BMHD", bmhd) + IffChunk("BODY", body);
        return QByteArray("FORM") + Be(quint32(form.size()), 4) + form;
    };
    QByteArray rasRle =
        Be(0x59A66A95u, 4) + Be(300, 4) + Be(2, 4) + Be(8, 4) + Be(0, 4) + Be(2, 4) + Be(0, 4) + Be(0, 4);
    for (int r = 0; r < 3; ++r)
        rasRle += QByteArray::fromHex("80ff11"); // 256 bytes of 0x11 a run
    rasRle += QByteArray::fromHex("802b11");     // the last 44
    QByteArray koala = QByteArray::fromHex("0060") + QByteArray(10001, '\x21');
    struct SMade {
        const char *name;
        FREE_IMAGE_FORMAT fif;
        QByteArray bytes;
        unsigned w, h;
    } made[] = {
        {"small.pcx", FIF_PCX, pcx, 3, 2},
        {"small.dds", FIF_DDS, dds, 5, 3},
        {"small.pct", FIF_PICT, pict, 3, 2},
        {"small.xbm", FIF_XBM,
         QByteArray("#define t_width 8\n#define t_height 2\nstatic char t_bits[] = {\n0x01, 0x02 };\n"), 8, 2},
        {"flat.iff", FIF_IFF, iffRle(1024, 64), 1024, 64},
        {"rle.ras", FIF_RAS, rasRle, 300, 2},
        {"whole.koa", FIF_KOALA, koala, 320, 200},
        {"headerless.koa", FIF_KOALA, koala.mid(2), 320, 200},
        // Two rows of one run each, every row ended by a zero and two bytes.
        {"small.cut", FIF_CUT,
         QByteArray::fromHex("0300020000000000"
                             "8307000000"
                             "8309000000"),
         3, 2},
    };
    for (const SMade &m : made) {
        const QString path = dir.filePath(QString::fromLatin1(m.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(m.bytes);
        f.close();
        FIBITMAP *b = PictureFile::Load(m.fif, path, 0).bitmap;
        EXPECT_NE(b, nullptr) << m.name;
        if (b == nullptr)
            continue;
        EXPECT_EQ(FreeImage_GetWidth(b), m.w) << m.name;
        EXPECT_EQ(FreeImage_GetHeight(b), m.h) << m.name;
        SharedPixels::Unload(b);
    }
}

// What the refusals say: a one-byte Koala or Photo CD file is no picture (its
// name alone gave the format), a one-byte PICT file and a wireless bitmap
// with extension headers are damaged, as is a CUT picture whose rows
// run past its height or its end, and a JPEG 2000 picture of 70000 pixels a side is refused with its size before its
// decoder sees it.
TEST(FormatTable, RefusalsNameTheirCause)
{
    InitLibrary();
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {"one.koa", QByteArray(1, '\0'), "Die Datei ist kein Bild."},
        {"one.pcd", QByteArray(1, '\0'), "Die Datei ist kein Bild."},
        {"cut.koa", QByteArray::fromHex("0060") + QByteArray(100, '\0'),
         "Die Datei ist abgeschnitten oder beschädigt."},
        {"one.pct", QByteArray(1, '\0'), "Die Datei ist abgeschnitten oder beschädigt."},
        // A PICT frame followed by zero bytes to the end: its reader skips
        // zeros before the version opcode and never found the end.
        {"zeros-after-the-frame.pct",
         QByteArray(512, '\0') + QByteArray::fromHex("0000000000020003") + QByteArray(4, '\0'),
         "Die Datei ist abgeschnitten oder beschädigt."},
        // Extension headers, which a wireless bitmap of type 0 never has:
        // their reader looked for the last one past the end of the file
        // (the first) or read on at the end for ever (the second).
        {"extended.wbmp", QByteArray::fromHex("0089"), "Die Datei ist abgeschnitten oder beschädigt."},
        {"extended-to-the-end.wbmp",
         QByteArray::fromHex("00ffff07800d020000000000"
                             "00a6"),
         "Die Datei ist abgeschnitten oder beschädigt."},
        // Named as a DirectDraw surface without its mark: its reader does not
        // check the mark and allocated 4 GB for these 145 bytes.
        {"unmarked.dds",
         QByteArray::fromHex("4949c1010800000001000e01030001000000") + QByteArray(119, '\xff') + QByteArray(8, '\0'),
         "Die Datei ist kein Bild."},
        // A PCX header of no bits a pixel and no planes states rows that
        // hold no pixels.
        {"empty-rows.pcx", QByteArray::fromHex("0a0501000000000000002c01") + QByteArray(116, '\0'),
         "Die Datei ist abgeschnitten oder beschädigt."},
        // A Dr. Halo picture of one row that ends more rows than it has and
        // then runs on: its reader wrote the run below the picture.
        {"rows-beyond-the-picture.cut",
         QByteArray::fromHex("0a05010000000000"
                             "000000"
                             "000000"
                             "000000"
                             "d000"),
         "Die Datei ist abgeschnitten oder beschädigt."},
        {"cut-inside-a-row.cut",
         QByteArray::fromHex("0300020000000000"
                             "02aa"),
         "Die Datei ist abgeschnitten oder beschädigt."},
        {"huge.j2k", J2kCodestream(70000), "70000 x 70000"},
        {"huge.jp2", Jp2(70000), "70000 x 70000"},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        SSinkScope scope;
        SRoad road(path, true);
        road.run();
        EXPECT_EQ(road.m_pResult, nullptr) << c.name;
        const auto errors = scope.sink.OfType(2);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_TRUE(errors[0].text.contains(QString::fromUtf8(c.message))) << errors[0].text.toStdString();
        EXPECT_TRUE(road.m_bReported) << c.name;
    }
}

namespace {

// What became of one file loaded alone in a child process: the outcome as
// in the table above, whether the refusal named the expected text, and the
// time and the peak memory the load took.
struct SAlone {
    EOutcome outcome = eUnchecked;
    bool named = false;
    double seconds = 0;
    uint64_t peakMb = 0;
    std::string message; // the first error's start
};

SAlone LoadAlone(const QString &path, unsigned realW, unsigned realH, const QString &expected)
{
    SAlone r;
    int fds[2];
    if (pipe(fds) != 0)
        return r;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr)
            _exit(90);
#ifndef MP_NO_RLIMIT
        mptest::limitAddressSpace(rlim_t(300) << 20);
        g_largestBlock = 0;
#endif
        FILE *refs = std::fopen("/proc/self/clear_refs", "w");
        if (refs != nullptr) {
            std::fputs("5", refs);
            std::fclose(refs);
        }
        const uint64_t before = treecost::StatusKb("VmRSS:");
        alarm(3);
        const auto t0 = std::chrono::steady_clock::now();
        SSinkScope scope;
        SRoad road(path, true);
        road.run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        alarm(0);
        EOutcome o = eUnchecked;
        bool named = false;
        char message[160] = {};
        if (road.m_pResult != nullptr) {
            const unsigned w = FreeImage_GetWidth(road.m_pResult), h = FreeImage_GetHeight(road.m_pResult);
            o = realW != 0 && w == realW && h == realH ? eLoaded : eGarbage;
        } else {
            QString text;
            for (const SMessage &m : scope.sink.OfType(2))
                text += m.text;
            std::strncpy(message, text.toUtf8().left(sizeof(message) - 1).constData(), sizeof(message) - 1);
            named = !expected.isEmpty() && text.contains(expected);
            if (text.contains(QString::fromUtf8("nicht genügend Arbeitsspeicher")))
                o = eOverMemory;
            else if (text.contains(QString::fromUtf8("abgeschnitten")) ||
                     text.contains(QString::fromUtf8("zu viele Metadaten-Blöcke")) ||
                     text.contains(QString::fromUtf8("zu viele Scans")) ||
                     text.contains(QString::fromUtf8("Ungültige Bildgröße")) ||
                     text.contains(QString::fromUtf8("kein Bild")) || text.contains(QString::fromUtf8("beschädigt")))
                o = eRefused;
        }
        const uint64_t peakKb = treecost::StatusKb("VmHWM:");
        if (seconds >= 2.0)
            o = eHung;
        else if (peakKb > before + (300u << 10))
            o = eOverMemory;
#ifndef MP_NO_RLIMIT
        else if (g_largestBlock.load() > (std::size_t(300) << 20))
            o = eOverMemory;
#endif
        const uint32_t record[4] = {uint32_t(o), named ? 1u : 0u, uint32_t(seconds * 1000), uint32_t(peakKb / 1024)};
        if (write(fds[1], record, sizeof(record)) != sizeof(record) ||
            write(fds[1], message, sizeof(message)) != sizeof(message))
            _exit(91);
        _exit(0);
    }
    close(fds[1]);
    uint32_t record[4];
    char message[160] = {};
    const bool got = read(fds[0], record, sizeof(record)) == sizeof(record) &&
                     read(fds[0], message, sizeof(message)) == sizeof(message);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got) {
        r.outcome = EOutcome(record[0]);
        r.named = record[1] != 0;
        r.seconds = record[2] / 1000.0;
        r.peakMb = record[3];
        r.message.assign(message, strnlen(message, sizeof(message)));
    } else {
        r.outcome = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? eHung : eCrashed;
    }
    return r;
}

} // namespace

// Lying headers and files whose metadata kept their readers busy for
// minutes (sample layouts the TIFF reader asserts on, a DDS of no bit count,
// a PSD of depth 0, BigTIFFs, fax and unknown TIFF compressions, an icon's
// PNG with a text chunk of 2 GB, a TIFF stating its size twice, an OpenEXR
// channel list without its end, 65,000 JPEG comment or APP2 segments, 2,000
// compressed PNG texts, IFF compressions the reader never ends): each is
// refused, or is the real picture it holds, quickly and within 300 MB.
TEST(FormatTable, LyingAndSlowFilesAreRefusedCheaplyOrLoadAsTheirPicture)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::printf("%-22s %9s %-12s %8s %8s\n", "file", "bytes", "outcome", "ms", "peak MB");
    for (const SLyingFile &file : LyingFiles()) {
        const std::string name = file.name;
        // TIFFs of 16383 x 16383 in codecs without a best ratio pass the
        // header checks: their decoder says that the data ends, which
        // test_whole_pictures measures for the process tree; in a child of
        // 300 MB the memory check would refuse them first.
        if (name.rfind("comp", 0) == 0)
            continue;
        const QString path = WriteFile(dir, file.name, file.bytes);
        // The pictures behind the surplus metadata are 64 x 48.
        const bool real = name == "comments.jpg" || name == "app2.jpg" || name == "ztxt.png";
        const SAlone r = LoadAlone(path, real ? 64 : 0, real ? 48 : 0, QString());
        std::printf("%-22s %9lld %-12s %8.0f %8llu\n", file.name, static_cast<long long>(file.bytes.size()),
                    kOutcomeNames[r.outcome], r.seconds * 1000, static_cast<unsigned long long>(r.peakMb));
        EXPECT_TRUE(r.outcome == eRefused || r.outcome == eLoaded) << file.name << ": " << kOutcomeNames[r.outcome];
    }
}

namespace {

QByteArray TiffGrey(quint32 w, quint32 h, quint32 compression, int held, quint32 bits = 8)
{
    return TiffOf({{256, 4, w},
                   {257, 4, h},
                   {258, 3, bits},
                   {259, 3, compression},
                   {262, 3, 1},
                   {273, 4, 0},
                   {277, 3, 1},
                   {278, 4, h},
                   {279, 4, quint32(held)}},
                  QByteArray(held, '\x35'));
}

QByteArray Lying(const char *name)
{
    for (const SLyingFile &f : LyingFiles())
        if (std::strcmp(f.name, name) == 0)
            return f.bytes;
    return QByteArray();
}

QByteArray Pict(quint32 w, quint32 h, const QByteArray &after)
{
    return QByteArray(512, '\0') + Be(0, 2) + Be(0, 2) + Be(0, 2) + Be(h, 2) + Be(w, 2) + after;
}

} // namespace

// Every header check has a file that it alone refuses: the picture it states
// is small enough for the gate after the checks, and the refusal is the
// check's own (cut off or damaged, with the stated size). With the check
// left out, such a file reaches its decoder, which hangs, crashes, loads
// something else or refuses it without the size.
TEST(FormatTable, EachHeaderCheckRefusesAFileOnlyItRefuses)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray sized = TiffOf({{256, 4, 64},
                               {257, 4, 64},
                               {258, 3, 8},
                               {259, 3, 1},
                               {262, 3, 1},
                               {273, 4, 0},
                               {277, 3, 1},
                               {278, 4, 64},
                               {279, 4, 128 * 64},
                               {256, 4, 128}},
                              QByteArray(128 * 64, '\x44'));
    QByteArray bigTiff = Lying("big16383.tif"); // made 100 pixels a side
    for (int entry : {0, 1, 6})                 // width, height, rows per strip
        bigTiff.replace(16 + 8 + 20 * entry + 12, 4, Le(100, 4));
    QByteArray dds = QByteArray("DDS ") + Le(124, 4) + Le(0x100F, 4) + Le(60, 4) + Le(60, 4) + Le(0, 4) + Le(0, 4) +
                     Le(0, 4) + QByteArray(44, '\0') + Le(32, 4) + Le(0x40, 4) + Le(0, 4) + Le(0, 4) + Le(0xFF0000, 4) +
                     Le(0xFF00, 4) + Le(0xFF, 4) + Le(0, 4) + Le(0x1000, 4) + QByteArray(16, '\0');
    QByteArray texts =
        QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", Be(8, 4) + Be(8, 4) + QByteArray::fromHex("0800000000"));
    for (int i = 0; i < 257; ++i)
        texts += PngChunk("zTXt", QByteArray("Comment\0\0", 9) + qCompress(QByteArray("x")).mid(4));
    texts += PngChunk("IDAT", qCompress(QByteArray(8 * 9, '\0')).mid(4)) + PngChunk("IEND", QByteArray());
    QByteArray comments = Lying("comments.jpg"); // 65,000 comments: 16,385 are enough
    comments.remove(2 + 16385 * 8, (65000 - 16385) * 8);
    QByteArray exrSize = Lying("openchannels.exr");
    {
        // The channel list ended, and the compression stated as two bytes.
        const qsizetype list = exrSize.indexOf("chlist") + 7;
        exrSize.replace(list, 4, Le(19, 4));
        exrSize.insert(list + 4 + 18, '\0');
        const qsizetype compression = exrSize.indexOf("compression\0compression", 0) + 24;
        exrSize.replace(compression, 4, Le(2, 4));
        exrSize.insert(compression + 4, '\0');
    }
    // Small pictures of the other checked formats, each cut short of what
    // its own bound needs.
    const QByteArray x64 = Le(64, 2), side64 = Le(64, 4);
    const QByteArray xbm = "#define t_width 64\n#define t_height 64\nstatic char t_bits[] = {\n0x01, 0x02, 0x03 };\n";
    const QByteArray xpm =
        "/* XPM */\nstatic char *t[] = {\n\"64 64 1 1\",\n\"  c #000000\",\n\"" + QByteArray(64, ' ') + "\",\n};\n";
    const QByteArray hdr = QByteArray("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 64 +X 64\n") + QByteArray(10, '\x02');
    const QByteArray pfm = QByteArray("PF\n64 64\n-1.0\n") + QByteArray(100, '\0');
    auto pcx = [](unsigned rowBytes, int data) {
        QByteArray p = QByteArray::fromHex("0a050008") + Le(0, 2) + Le(0, 2) + Le(63, 2) + Le(63, 2) + Le(72, 2) +
                       Le(72, 2) + QByteArray(48, '\0') + QByteArray(1, '\0') + QByteArray(1, '\1') + Le(rowBytes, 2) +
                       Le(1, 2);
        return p + QByteArray(128 - p.size(), '\0') + QByteArray(data, '\x07');
    };
    const QByteArray dxt = QByteArray("DDS ") + Le(124, 4) + Le(0x1007, 4) + side64 + side64 + Le(0, 4) + Le(0, 4) +
                           Le(0, 4) + QByteArray(44, '\0') + Le(32, 4) + Le(4, 4) + QByteArray("DXT1") +
                           QByteArray(20, '\0') + Le(0x1000, 4) + QByteArray(16, '\0') + QByteArray(100, '\x11');
    const QByteArray icoBmp = Le(0, 2) + Le(1, 2) + Le(1, 2) + QByteArray::fromHex("40400000") + Le(1, 2) + Le(32, 2) +
                              Le(140, 4) + Le(22, 4) + Le(40, 4) + side64 + Le(128, 4) + Le(1, 2) + Le(32, 2) +
                              QByteArray(24, '\0') + QByteArray(100, '\x33');
    auto iff = [](const QByteArray &before, int body) {
        const QByteArray bmhd = Be(64, 2) + Be(64, 2) + Be(0, 4) + QByteArray::fromHex("08000000") + Be(0, 2) +
                                QByteArray::fromHex("0a0b") + Be(64, 2) + Be(64, 2);
        QByteArray form = QByteArray("ILBM") + IffChunk("BMHD", bmhd) + before;
        form += QByteArray("BODY") + Be(quint32(body), 4) + QByteArray(body, '\x05');
        return QByteArray("FORM") + Be(quint32(form.size()), 4) + form;
    };
    const QByteArray tga = QByteArray::fromHex("000002000000000000000000") + x64 + x64 + QByteArray::fromHex("1800") +
                           QByteArray(100, '\x09');
    QByteArray webp = QByteArray("RIFF") + Le(0, 4) + QByteArray("WEBPVP8 ") + Le(0, 4) +
                      QByteArray::fromHex("d00400") + QByteArray::fromHex("9d012a") + Le(1000, 2) + Le(1000, 2) +
                      QByteArray(100, '\0');
    webp.replace(4, 4, Le(quint32(webp.size() - 8), 4));
    webp.replace(16, 4, Le(quint32(webp.size() - 20), 4));
    QByteArray gif = QByteArray("GIF89a") + Le(1000, 2) + Le(1000, 2) + QByteArray::fromHex("000000") +
                     QByteArray::fromHex("2c00000000") + Le(1000, 2) + Le(1000, 2) +
                     QByteArray::fromHex("0002024c003b");
    auto sgi = [](int storage, int data) {
        QByteArray s = Be(474, 2) + QByteArray(1, char(storage)) + QByteArray(1, '\1') + Be(3, 2) + Be(64, 2) +
                       Be(64, 2) + Be(3, 2);
        return s + QByteArray(512 - s.size(), '\0') + QByteArray(data, '\x0b');
    };
    const QByteArray ras = Be(0x59A66A95u, 4) + Be(64, 4) + Be(64, 4) + Be(24, 4) + Be(0, 4) + Be(1, 4) + Be(0, 4) +
                           Be(0, 4) + QByteArray(100, '\x0d');
    auto png = [](const char *signature, const QByteArray &first) {
        QByteArray p = QByteArray(signature, 8) + first +
                       PngChunk("IHDR", Be(1000, 4) + Be(1000, 4) + QByteArray::fromHex("0802000000"));
        p += PngChunk("IDAT", QByteArray::fromHex("789c63000000010001"));
        return p + PngChunk(signature[1] == 'M' ? "MEND" : "IEND", QByteArray());
    };
    const QByteArray mhdr =
        PngChunk("MHDR", Be(1000, 4) + Be(1000, 4) + Be(1, 4) + Be(0, 4) + Be(0, 4) + Be(0, 4) + Be(1, 4));
    QByteArray exrRatio = ExrLie();
    {
        // 1000 x 1000 in ZIP chunks of 16 rows: the offset table and the
        // chunks' headers whole, 100 bytes of rows behind them.
        const QByteArray box = Le(0, 4) + Le(0, 4) + Le(999, 4) + Le(999, 4);
        for (const char *window : {"dataWindow", "displayWindow"}) {
            const qsizetype at = exrRatio.indexOf(window) + qsizetype(std::strlen(window)) + 1 + 6 + 4;
            exrRatio.replace(at, 16, box);
        }
        exrRatio += QByteArray(63 * 16, '\0') + QByteArray(100, '\x21');
    }
    const QByteArray ppm = QByteArray("P6\n1000 1000\n255\n") + QByteArray(100, 'm');
    const QByteArray wbmp = QByteArray::fromHex("00004040") + QByteArray(100, '\0');
    const QByteArray beyond = TiffOf({{256, 4, 64},
                                      {257, 4, 64},
                                      {258, 3, 8},
                                      {259, 3, 1},
                                      {262, 3, 1},
                                      {273, 4, 100000},
                                      {277, 3, 1},
                                      {278, 4, 64},
                                      {279, 4, 4096}},
                                     QByteArray(4096, '\x12'));
    // An IFF body long enough for the rows' length bound: only the check of
    // the compression stands between it and a picture of rows the reader
    // never decoded.
    auto longBody = [](QByteArray iff) {
        iff.truncate(iff.indexOf("BODY"));
        iff += QByteArray("BODY") + Be(64000, 4) + QByteArray(64000, '\x81');
        iff.replace(4, 4, Be(quint32(iff.size() - 8), 4));
        return iff;
    };
    // The refusal of too many metadata blocks names that cause.
    static const char *const kTooMuch = "Die Datei enthält zu viele Metadaten-Blöcke.";
    const struct {
        const char *check;
        const char *name;
        QByteArray bytes;
        const char *stated; // null: the header gave no size, and none is named
        const char *refusal = "Die Datei ist abgeschnitten oder beschädigt.";
    } cases[] = {
        {"PICT: the pixels a byte per 512 at least", "size.pct", Pict(100, 100, QByteArray::fromHex("001102ff")),
         "100 x 100"},
        {"PICT: zero bytes to the end after the frame", "zeros.pct", Pict(3, 2, QByteArray(4, '\0')), "3 x 2"},
        {"TIFF: stored strips hold the picture", "stored.tif", TiffGrey(64, 64, 1, 100), "64 x 64"},
        {"TIFF: LZW ratio", "lzw.tif", TiffGrey(4096, 4096, 5, 1), "4096 x 4096"},
        {"TIFF: Deflate ratio", "deflate.tif", TiffGrey(2048, 2048, 8, 1), "2048 x 2048"},
        {"TIFF: PackBits ratio", "packbits.tif", TiffGrey(1024, 1024, 32773, 100), "1024 x 1024"},
        {"TIFF: JPEG ratio", "jpeg.tif", TiffGrey(1024, 1024, 7, 100), "1024 x 1024"},
        {"TIFF: two-dimensional fax, a bit a row", "fax4.tif", TiffGrey(64, 4096, 4, 10, 1), "64 x 4096"},
        {"TIFF: one-dimensional fax, its make-up codes", "fax2.tif", TiffGrey(2560, 700, 2, 100, 1), "2560 x 700"},
        {"TIFF: one-dimensional T.4 fax", "fax3.tif", TiffGrey(2560, 700, 3, 100, 1), "2560 x 700"},
        {"TIFF: a layout the reader decodes", "layout.tif", Lying("1bit-16samples.tif"), "1 x 1"},
        {"TIFF: each size tag once", "twice.tif", sized, "64 x 64"},
        {"TIFF: BigTIFF strips", "big.tif", bigTiff, "100 x 100"},
        {"CUT: runs within the rows", "run.cut",
         QByteArray::fromHex("0300020000000000"
                             "8507000000"
                             "8309000000"),
         "3 x 2"},
        {"WBMP: no extension headers", "extended.wbmp", QByteArray::fromHex("0080080400000000"), nullptr},
        {"DDS: stored pixels of a size", "bitcount0.dds", dds + QByteArray(64, '\x11'), "60 x 60"},
        {"IFF: stored or ByteRun1 rows only (compression 2)", "rle2.iff", longBody(Lying("rle2.iff")), "320 x 200"},
        {"IFF: stored or ByteRun1 rows only (compression 3)", "rle3.iff", longBody(Lying("rle3.iff")), "320 x 200"},
        {"ICO: the PNG's chunks within the entry", "pngtext.ico", Lying("pngtext.ico"), "2 x 2"},
        {"PNG: compressed text chunks bounded", "texts.png", texts, "8 x 8", kTooMuch},
        {"JPEG: segments bounded", "comments.jpg", comments, "64 x 48", kTooMuch},
        {"EXR: a channel list ends within its length", "openchannels.exr", Lying("openchannels.exr"), nullptr},
        {"EXR: fixed-size values of their size", "valuesize.exr", exrSize, nullptr},
        {"TIFF: strips begin within the file", "beyond.tif", beyond, "64 x 64"},
        {"XBM: every value there", "few.xbm", xbm, "64 x 64"},
        {"XPM: every row there", "few.xpm", xpm, "64 x 64"},
        {"HDR: the run-length rows", "short.hdr", hdr, "64 x 64"},
        {"PFM: the stored floats", "short.pfm", pfm, "64 x 64"},
        {"PCX: rows that hold their pixels", "narrow.pcx", pcx(10, 640), "64 x 64"},
        {"PCX: the rows' bytes", "short.pcx", pcx(64, 100), "64 x 64"},
        {"DDS: the DXT blocks", "short.dds", dxt, "64 x 64"},
        {"ICO: the bitmap's rows", "short.ico", icoBmp, "64 x 64"},
        {"IFF: the chunks before the body within the file", "cut.iff",
         iff(QByteArray("CMAP") + Be(1000, 4) + QByteArray(10, '\0'), 0), "64 x 64"},
        {"IFF: the body's rows", "short.iff", iff(QByteArray(), 100), "64 x 64"},
        {"TGA: the stored pixels", "short.tga", tga, "64 x 64"},
        {"WebP: a lossy frame's macroblocks", "short.webp", webp, "1000 x 1000"},
        {"GIF: the frame's LZW codes", "short.gif", gif, "1000 x 1000"},
        {"SGI: the stored channels", "short.sgi", sgi(0, 100), "64 x 64"},
        {"SGI: the run-length tables", "tables.sgi", sgi(1, 100), "64 x 64"},
        {"Sun raster: the stored rows", "short.ras", ras, "64 x 64"},
        {"PNG: the rows at Deflate's best", "short.png", png("\x89PNG\r\n\x1a\n", QByteArray()), "1000 x 1000"},
        {"MNG: the first picture's rows", "short.mng", png("\x8aMNG\r\n\x1a\n", mhdr), "1000 x 1000"},
        {"EXR: the chunks at the compression's best", "short.exr", exrRatio, "1000 x 1000"},
        {"Netpbm: the stored samples", "short.ppm", ppm, "1000 x 1000"},
        {"WBMP: the rows", "short.wbmp", wbmp, "64 x 64"},
        {"the gate: stated pixels against the file's bytes", "depth0.psd", Lying("depth0.psd"), "16128 x 16383"},
        {"GIF: the pixels the LZW codes make", "lzw-clears.gif", Lying("lzw-clears.gif"), "4096 x 4096"},
        {"GIF: the codes before the trailer", "lzw-junk.gif", Lying("lzw-junk.gif"), "4096 x 4096"},
        {"BMP: the pixels RLE4 runs make", "rle4-line-ends.bmp", Lying("rle4-line-ends.bmp"), "4096 x 4096"},
        {"BMP: the pixels RLE8 runs make", "rle8-line-ends.bmp", Lying("rle8-line-ends.bmp"), "4096 x 4096"},
        {"TGA: the pixels the packets make", "single-pixels.tga", Lying("single-pixels.tga"), "2048 x 2048"},
        {"PCX: the bytes the runs make", "single-runs.pcx", Lying("single-runs.pcx"), "2048 x 2048"},
        {"IFF: the bytes ByteRun1 makes", "single-bytes.iff", Lying("single-bytes.iff"), "1024 x 1024"},
        {"SGI: the samples each row's runs make", "single-runs.sgi", Lying("single-runs.sgi"), "1024 x 1024"},
        {"Sun raster: the bytes the runs make", "single-bytes.ras", Lying("single-bytes.ras"), "2048 x 2048"},
        {"HDR: the run-length rows' pixels", "one-row.hdr", Lying("one-row.hdr"), "1024 x 1024"},
        {"PSD: the bytes the PackBits rows make", "short-rows.psd", Lying("short-rows.psd"), "1024 x 1024"},
        {"JPEG: scans bounded", "scans-1000.jpg", Lying("scans-1000.jpg"), "4096 x 4096",
         "Die Datei enthält zu viele Scans."},
    };
    for (const auto &c : cases) {
        const QString path = WriteFile(dir, c.name, c.bytes);
        const SAlone r = LoadAlone(path, 0, 0,
                                   QString::fromUtf8(c.refusal) +
                                       (c.stated != nullptr ? " (" + QString::fromLatin1(c.stated) + ")" : QString()));
        EXPECT_EQ(r.outcome, eRefused) << c.check << ": " << kOutcomeNames[r.outcome];
        EXPECT_TRUE(r.named) << c.check << ": refused, but not by its check: " << r.message;
        EXPECT_EQ(r.message.find("(0 x 0)"), std::string::npos) << c.check << ": " << r.message;
    }
}
