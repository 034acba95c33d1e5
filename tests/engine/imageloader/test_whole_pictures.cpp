// A picture is whole when its data fills it. Tiny files whose headers state
// pictures of up to 268 megapixels that their data cannot fill are refused
// as cut off through the loading road a document load takes, in under 2 s
// and 300 MB for the test process and its decoding process together; and
// intact pictures in the codings a header check cannot bound (every TIFF
// codec this machine's libtiff decodes, thousands of metadata segments,
// progressive and arithmetic JPEGs) open as the picture FreeImage gives in
// process.
#include "aborting_tiff.h"
#include "loading_fixture.h"
#include "lying_files.h"
#include "tree_cost.h"
#include "unfilled_files.h"

#include "exposure/decodechild.h"
#include "exposure/picturefile.h"
#include "imageloader/imageloader.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

using namespace loadtest;

namespace {

struct SRoad : CLoadThread {
    using CLoadThread::CLoadThread;
    using CLoadThread::run;
};

// One file through the loading road in a process of its own: whether a
// picture came back, the first error, and what it cost that process and
// its decoders.
treecost::SChildRun LoadInChild(const QString &path)
{
    return treecost::RunInChild([&path](std::string &message) {
        SSinkScope scope;
        SRoad road(path, true);
        road.run();
        for (const SMessage &m : scope.sink.OfType(2))
            message += m.text.toStdString();
        return road.m_pResult != nullptr;
    });
}

} // namespace

// Each file is refused as cut off or not whole, naming the size its header
// states, or as damaged where its data does not decode at all, before its
// decoder allocates that picture.
TEST(WholePictures, TinyFilesStatingHugePicturesAreRefusedAsNotWholeCheaply)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::printf("%-28s %9s %-9s %7s %8s  %s\n", "file", "bytes", "outcome", "cpu ms", "peak MB", "message");
    for (const SUnfilledFile &file : UnfilledFiles()) {
        const QString path = WriteFile(dir, file.name, file.bytes);
        const treecost::SChildRun r = LoadInChild(path);
        std::printf("%-28s %9lld %-9s %7.0f %8llu  %s\n", file.name, static_cast<long long>(file.bytes.size()),
                    r.ended     ? "ended"
                    : r.picture ? "loaded"
                                : "refused",
                    r.cost.cpuSeconds * 1000, static_cast<unsigned long long>(r.cost.peakMb), r.message.c_str());
        EXPECT_FALSE(r.ended) << file.name;
        EXPECT_FALSE(r.picture) << file.name;
        const std::string size = " (" + std::to_string(file.width) + " x " + std::to_string(file.height) + ")";
        // Cut off, with the stated size; or, for data that does not decode
        // at all, damaged.
        // Or for its own cause, with the size too.
        const bool cut = r.message.find("abgeschnitten") != std::string::npos;
        const bool own = file.refusal != nullptr && r.message.find(file.refusal) != std::string::npos;
        EXPECT_TRUE(cut || own || (file.damaged && r.message.find("beschädigt") != std::string::npos))
            << file.name << ": " << r.message;
        if (cut || own) {
            EXPECT_NE(r.message.find(size), std::string::npos) << file.name << ": " << r.message;
        }
        EXPECT_LT(r.cost.cpuSeconds, 2.0) << file.name;
        EXPECT_LT(r.cost.peakMb, 300u) << file.name;
    }
}

namespace {

unsigned Texture(unsigned x, unsigned y)
{
    return (((x * 7) & 0xFF) << 16) | (((y * 5) & 0xFF) << 8) | ((x ^ y) & 0xFF);
}

unsigned Flat(unsigned, unsigned) { return 0x80A0C0; }

// libtiff's writer, from the libtiff FreeImage reads with (in the process
// already), so the test writes the codecs that this machine's libtiff has.
struct SLibTiff {
    using Open = void *(*)(const char *, const char *);
    using SetField = int (*)(void *, uint32_t, ...);
    using WriteScanline = int (*)(void *, void *, uint32_t, uint16_t);
    using Close = void (*)(void *);
    using Configured = int (*)(uint16_t);
    Open open = reinterpret_cast<Open>(dlsym(RTLD_DEFAULT, "TIFFOpen"));
    SetField setField = reinterpret_cast<SetField>(dlsym(RTLD_DEFAULT, "TIFFSetField"));
    WriteScanline writeScanline = reinterpret_cast<WriteScanline>(dlsym(RTLD_DEFAULT, "TIFFWriteScanline"));
    using WriteStrip = int64_t (*)(void *, uint32_t, void *, int64_t);
    WriteStrip writeStrip = reinterpret_cast<WriteStrip>(dlsym(RTLD_DEFAULT, "TIFFWriteEncodedStrip"));
    Close close = reinterpret_cast<Close>(dlsym(RTLD_DEFAULT, "TIFFClose"));
    Configured configured = reinterpret_cast<Configured>(dlsym(RTLD_DEFAULT, "TIFFIsCODECConfigured"));
    // libtiff's TIFFCodec: a name, the compression it stands for, its set-up.
    struct SCodec {
        char *name;
        uint16_t scheme;
        void *init;
    };
    using Codecs = SCodec *(*)();
    using Free = void (*)(void *);
    Codecs codecs = reinterpret_cast<Codecs>(dlsym(RTLD_DEFAULT, "TIFFGetConfiguredCODECs"));
    Free free = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "_TIFFfree"));
    bool Usable() const
    {
        return open != nullptr && setField != nullptr && writeScanline != nullptr && writeStrip != nullptr &&
               close != nullptr && configured != nullptr && codecs != nullptr && free != nullptr;
    }
    // Every compression this libtiff decodes, with its name.
    std::vector<std::pair<uint16_t, std::string>> Decoded() const
    {
        std::vector<std::pair<uint16_t, std::string>> list;
        SCodec *all = codecs();
        for (SCodec *c = all; c != nullptr && c->name != nullptr; ++c)
            if (configured(c->scheme) != 0)
                list.emplace_back(c->scheme, c->name);
        free(all);
        return list;
    }
};

// The compressions of bilevel pictures only (the fax codings and JBIG).
bool Bilevel(uint16_t compression)
{
    return compression == 2 || compression == 3 || compression == 4 || compression == 32771 || compression == 34661;
}

// A TIFF of the bitmap in the compression, 8-bit RGB or, for a 1-bit
// bitmap, bilevel (0 black); false when libtiff would not write it (a codec
// it decodes only).
bool WriteTiff(const SLibTiff &tiff, const QString &path, FIBITMAP *bitmap, uint16_t compression)
{
    void *t = tiff.open(QFile::encodeName(path).constData(), "w");
    if (t == nullptr)
        return false;
    const uint32_t w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    const bool bilevel = FreeImage_GetBPP(bitmap) == 1;
    bool ok = tiff.setField(t, 256, w) == 1 && tiff.setField(t, 257, h) == 1 &&
              tiff.setField(t, 258, bilevel ? 1 : 8) == 1 && tiff.setField(t, 277, bilevel ? 1 : 3) == 1 &&
              tiff.setField(t, 262, bilevel ? 1 : 2) == 1 && tiff.setField(t, 284, 1) == 1 &&
              tiff.setField(t, 259, int(compression)) == 1 && tiff.setField(t, 278, bilevel ? h : uint32_t(16)) == 1;
    if (bilevel) {
        // In one strip (JBIG codes no single rows).
        const std::size_t rowBytes = (w + 7) / 8;
        std::vector<unsigned char> strip(rowBytes * h);
        for (uint32_t y = 0; y < h; ++y)
            std::memcpy(&strip[rowBytes * y], FreeImage_GetScanLine(bitmap, int(h - 1 - y)), rowBytes);
        ok = ok && tiff.writeStrip(t, 0, strip.data(), int64_t(strip.size())) == int64_t(strip.size());
    }
    std::vector<unsigned char> row(3 * w);
    for (uint32_t y = 0; ok && !bilevel && y < h; ++y) {
        const BYTE *src = FreeImage_GetScanLine(bitmap, int(h - 1 - y));
        for (uint32_t x = 0; x < w; ++x) {
            row[3 * x] = src[3 * x + FI_RGBA_RED];
            row[3 * x + 1] = src[3 * x + FI_RGBA_GREEN];
            row[3 * x + 2] = src[3 * x + FI_RGBA_BLUE];
        }
        ok = tiff.writeScanline(t, row.data(), y, 0) == 1;
    }
    tiff.close(t);
    return ok;
}

// A JPEG of the bitmap in arithmetic coding, sequential or progressive,
// written by libjpeg (FreeImage writes Huffman coding only).
QByteArray ArithmeticJpeg(FIBITMAP *rgb, bool progressive)
{
    jpeg_compress_struct c;
    jpeg_error_mgr e;
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = FreeImage_GetWidth(rgb);
    c.image_height = FreeImage_GetHeight(rgb);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    c.arith_code = TRUE;
    if (progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(3 * c.image_width);
    while (c.next_scanline < c.image_height) {
        const BYTE *src = FreeImage_GetScanLine(rgb, int(c.image_height - 1 - c.next_scanline));
        for (JDIMENSION x = 0; x < c.image_width; ++x) {
            row[3 * x] = src[3 * x + FI_RGBA_RED];
            row[3 * x + 1] = src[3 * x + FI_RGBA_GREEN];
            row[3 * x + 2] = src[3 * x + FI_RGBA_BLUE];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    const QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether two bitmaps are the same picture: type, size, depth and pixels.
bool SamePicture(FIBITMAP *a, FIBITMAP *b)
{
    if (FreeImage_GetImageType(a) != FreeImage_GetImageType(b) || FreeImage_GetWidth(a) != FreeImage_GetWidth(b) ||
        FreeImage_GetHeight(a) != FreeImage_GetHeight(b) || FreeImage_GetBPP(a) != FreeImage_GetBPP(b))
        return false;
    const unsigned bytes = FreeImage_GetLine(a);
    for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
        if (std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), bytes) != 0)
            return false;
    return true;
}

} // namespace

// Intact pictures that header checks once refused as damaged: TIFFs in
// every compression this machine's libtiff decodes and writes (the modern
// codecs, ZSTD, WebP, LZMA, LERC ..., hold far fewer bytes than the raw
// pixels; the fax codings and JBIG of a bilevel picture), JPEGs with 2,000 comment segments, PNGs with 1,000 text
// chunks, progressive and arithmetic JPEGs. Each opens through the loading
// road as the picture FreeImage gives for it in process, and nothing is
// said of it.
TEST(WholePictures, IntactPicturesOpenAsFreeImageGivesThemInProcess)
{
    InitLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FIBITMAP *texture = MakeRGB24(96, 64, Texture);
    FIBITMAP *flat = MakeRGB24(1024, 1024, Flat);
    struct SCase {
        std::string name;
        FREE_IMAGE_FORMAT fif;
        int flags;
    };
    std::vector<SCase> cases;

    const SLibTiff tiff;
    ASSERT_TRUE(tiff.Usable());
    // Every compression libtiff says it decodes, written by libtiff where it
    // also encodes it; the bilevel ones of a 1-bit picture.
    FIBITMAP *bilevel = FreeImage_Threshold(texture, 128);
    ASSERT_NE(bilevel, nullptr);
    std::string configured, decodeOnly;
    for (const auto &codec : tiff.Decoded()) {
        configured += codec.second + " ";
        // libtiff writes CCITT RLE/W with the one-dimensional fax coder of
        // plain CCITT RLE: its own reader finds bad code words in every row
        // after the first, so no whole file of that coding can be made here.
        if (codec.first == 32771) {
            decodeOnly += codec.second + " ";
            continue;
        }
        bool written = false;
        for (FIBITMAP *b :
             Bilevel(codec.first) ? std::vector<FIBITMAP *>{bilevel} : std::vector<FIBITMAP *>{texture, flat}) {
            const std::string name =
                std::string(b == flat ? "flat-" : "texture-") + std::to_string(codec.first) + ".tif";
            if (WriteTiff(tiff, dir.filePath(QString::fromStdString(name)), b, codec.first)) {
                cases.push_back({name, FIF_TIFF, 0});
                written = true;
            }
        }
        if (!written)
            decodeOnly += codec.second + " ";
    }
    std::printf("libtiff decodes here: %s\nof them written by the test: all but %s\n", configured.c_str(),
                decodeOnly.c_str());
    // The modern codecs whose files the header checks once refused are
    // decoded here, so that their cases above are not skipped unseen.
    for (const char *needed : {"ZSTD", "WEBP", "LZMA"})
        EXPECT_NE(configured.find(needed), std::string::npos) << needed;

    const QByteArray jpeg = ReadAll(Save(texture, FIF_JPEG, dir, "plain.jpg", JPEG_QUALITYGOOD));
    for (int count : {1100, 2000}) {
        QByteArray segments;
        for (int i = 0; i < count; ++i)
            segments += QByteArray::fromHex("fffe0006") + QByteArray("note");
        const std::string name = "comments-" + std::to_string(count) + ".jpg";
        WriteFile(dir, name.c_str(), jpeg.left(2) + segments + jpeg.mid(2));
        cases.push_back({name, FIF_JPEG, JPEG_ACCURATE});
    }
    Save(texture, FIF_JPEG, dir, "progressive.jpg", JPEG_QUALITYGOOD | JPEG_PROGRESSIVE);
    cases.push_back({"progressive.jpg", FIF_JPEG, JPEG_ACCURATE});
    WriteFile(dir, "arithmetic.jpg", ArithmeticJpeg(texture, false));
    WriteFile(dir, "arithmetic-progressive.jpg", ArithmeticJpeg(texture, true));
    WriteFile(dir, "arithmetic-flat.jpg", ArithmeticJpeg(flat, false));
    for (const char *name : {"arithmetic.jpg", "arithmetic-progressive.jpg", "arithmetic-flat.jpg"})
        cases.push_back({name, FIF_JPEG, JPEG_ACCURATE});

    const QByteArray png = ReadAll(Save(texture, FIF_PNG, dir, "plain.png"));
    for (int count : {300, 1000}) {
        QByteArray chunks;
        for (int i = 0; i < count; ++i)
            chunks += PngChunkOf("tEXt", QByteArray("Comment") + '\0' + QByteArray::number(i));
        const std::string name = "texts-" + std::to_string(count) + ".png";
        WriteFile(dir, name.c_str(), png.left(33) + chunks + png.mid(33)); // after the signature and IHDR
        cases.push_back({name, FIF_PNG, 0});
    }

    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromStdString(c.name));
        FIBITMAP *inProcess = FreeImage_Load(c.fif, QFile::encodeName(path).constData(), c.flags);
        ASSERT_NE(inProcess, nullptr);
        SSinkScope scope;
        FIBITMAP *loaded = PictureFile::Load(c.fif, path, c.flags).bitmap;
        EXPECT_TRUE(scope.sink.OfType(2).empty()) << scope.sink.OfType(2)[0].text.toStdString();
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(SamePicture(loaded, inProcess));
        SharedPixels::Unload(loaded);
        SharedPixels::Unload(inProcess);
    }
    SharedPixels::Unload(texture);
    SharedPixels::Unload(flat);
    SharedPixels::Unload(bilevel);
}

namespace {

std::vector<std::string> g_FreeImageMessages;

void DLL_CALLCONV RecordFreeImageMessage(FREE_IMAGE_FORMAT, const char *message)
{
    g_FreeImageMessages.emplace_back(message != nullptr ? message : "");
}

std::vector<std::string> g_QtWarnings;

void RecordQtMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_QtWarnings.push_back(text.toStdString());
}

} // namespace

// A valid TIFF says nothing: FreeImage's lookups of the EXIF tags libtiff's
// table lacks (a few hundred "unknown tag" errors for any TIFF, which the
// program's FreeImage hook wrote to standard error) are not passed on, and
// nothing reaches standard error by another way.
TEST(WholePictures, AValidTiffSaysNothing)
{
    InitLibrary();
    QTemporaryDir dir;
    FIBITMAP *rgb16 = FreeImage_AllocateT(FIT_RGB16, 64, 48);
    for (unsigned y = 0; y < 48; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(rgb16, int(y)));
        for (unsigned x = 0; x < 64; ++x)
            row[x] = FIRGB16{WORD(x * 1000), WORD(y * 1300), WORD((x ^ y) * 900)};
    }
    const QString path = Save(rgb16, FIF_TIFF, dir, "sixteen.tif", TIFF_DEFAULT);
    SharedPixels::Unload(rgb16);
    // Standard error itself, which the decoding process shares: whatever
    // libtiff or FreeImage would write there directly is seen too. The load
    // runs in a fork of this process, whose decoder is started anew with the
    // standard error taken here (a waiting decoder of this process has the
    // old one).
    std::fflush(stderr);
    FILE *captured = std::tmpfile();
    ASSERT_NE(captured, nullptr);
    const int saved = dup(2);
    ASSERT_GE(saved, 0);
    ASSERT_EQ(dup2(fileno(captured), 2), 2);
    const treecost::SChildRun r = treecost::RunInChild([&path](std::string &message) {
        g_FreeImageMessages.clear();
        FreeImage_SetOutputMessage(RecordFreeImageMessage);
        FIBITMAP *loaded = PictureFile::Load(FIF_TIFF, path, 0).bitmap;
        FreeImage_SetOutputMessage(nullptr);
        const bool sixteen = loaded != nullptr && FreeImage_GetImageType(loaded) == FIT_RGB16;
        if (loaded != nullptr)
            SharedPixels::Unload(loaded);
        if (!g_FreeImageMessages.empty())
            message = std::to_string(g_FreeImageMessages.size()) + " messages, the first: " + g_FreeImageMessages[0];
        return sixteen;
    });
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string written;
    std::rewind(captured);
    for (int c; (c = std::fgetc(captured)) != EOF;)
        written += char(c);
    std::fclose(captured);
    EXPECT_FALSE(r.ended);
    EXPECT_TRUE(r.picture) << "a 16-bit RGB picture";
    EXPECT_EQ(r.message, "") << "FreeImage's messages";
    EXPECT_EQ(written, "") << "standard error";
}

// An empty file reaches no decoder, for the header-only read a batch listing
// makes as well (the decoder took it for a crash, six times in one listing).
TEST(WholePictures, AnEmptyFileReachesNoDecoder)
{
    InitLibrary();
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "empty.jpg", QByteArray());
    g_QtWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordQtMessage);
    SSinkScope scope;
    FIBITMAP *header = PictureFile::Load(FIF_JPEG, path, FIF_LOAD_NOPIXELS).bitmap;
    FIBITMAP *pixels = PictureFile::Load(FIF_JPEG, path, JPEG_ACCURATE).bitmap;
    qInstallMessageHandler(previous);
    EXPECT_EQ(header, nullptr);
    EXPECT_EQ(pixels, nullptr);
    EXPECT_TRUE(g_QtWarnings.empty()) << g_QtWarnings[0];
    // The read of pixels says why, once; the header-only read stays silent.
    ASSERT_EQ(scope.sink.OfType(2).size(), 1u);
    EXPECT_EQ(scope.sink.OfType(2)[0].text, "empty.jpg: Datei konnte nicht geladen werden. Die Datei ist leer.");
}

// When the decoder's memory cap stops FreeImage's own allocation of the
// bitmap, the decode ran out of memory: not a damaged file.
TEST(WholePictures, FreeImagesAllocationStoppedByTheCapIsOutOfMemory)
{
    InitLibrary();
    QTemporaryDir dir;
    FIBITMAP *flat = MakeRGB24(6000, 6000, Flat); // a bitmap of 108 MB
    const QString path = Save(flat, FIF_PNG, dir, "flat.png", PNG_Z_BEST_SPEED);
    SharedPixels::Unload(flat);
    DecodeChild::SRequest request;
    request.format = FIF_PNG;
    request.path = path;
    request.memoryLimit = uint64_t(64) << 20;
    const DecodeChild::SOutcome outcome = DecodeChild::Decode(request);
    EXPECT_EQ(outcome.status, DecodeChild::EStatus::OutOfMemory);
    EXPECT_EQ(outcome.bitmap, nullptr);
    if (outcome.bitmap != nullptr)
        SharedPixels::Unload(outcome.bitmap);
}


// The decoding process is what guards the window from a decoder's abort: a
// file that passes every header check and still ends FreeImage's reader in
// an assertion is refused with the decoder's crash, and the process that
// asked (this test, in the window's place) goes on. Decoded in this process,
// the same file ends it.
TEST(WholePictures, AFileThatPassesEveryCheckAndAbortsTheDecoderLeavesTheWindowUp)
{
    InitLibrary();
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "thumbnail.tif", mptest::TiffWithAbortingThumbnail());
    SSinkScope scope;
    SRoad road(path, true);
    road.run();
    EXPECT_EQ(road.m_pResult, nullptr);
    EXPECT_TRUE(road.m_bReported);
    ASSERT_EQ(scope.sink.OfType(2).size(), 1u);
    EXPECT_TRUE(
        scope.sink.OfType(2)[0].text.contains(QString::fromUtf8("Der Dekoder ist beim Lesen der Datei abgestürzt.")))
        << scope.sink.OfType(2)[0].text.toStdString();
    // The fixture does what it is for: FreeImage in a process of its own
    // does not survive it.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (std::freopen("/dev/null", "w", stderr) == nullptr)
            _exit(90);
        SharedPixels::Unload(FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0));
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "FreeImage read the fixture without ending";
}
