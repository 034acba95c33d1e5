// The decoding process: FreeImage's reads of outside files run in
// quorvels-decode. A decoder that aborts is a refusal and this process goes
// on; one that runs past its time, or that a stop ends, is gone at once; and
// what comes back is the bitmap FreeImage gives in this process, bit for bit
// and tag for tag.
#include "aborting_tiff.h"
#include "loading_fixture.h"

#include "exposure/decodechild.h"
#include "exposure/decodeprotocol.h"
#include "exposure/decodewire.h"
#include "exposure/exposure.h"
#include "exposure/inputfile.h"
#include "exposure/picturefile.h"
#include "imageloader/imageloader.h"
#include "exposure/sharedpixels.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace loadtest;

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point t0)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
}

bool Gone(int pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

class DecodeChildTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLibrary(); }
    QTemporaryDir dir;

    QString Fifo(const char *name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
};

DecodeChild::SOutcome DecodeFile(int format, const QString &path, int flags, int timeMs = 30000)
{
    DecodeChild::SRequest r;
    r.format = format;
    r.path = path;
    r.flags = flags;
    r.timeLimitMs = timeMs;
    return DecodeChild::Decode(r);
}

// Every metadata model's tags, field by field.
std::vector<std::string> Tags(FIBITMAP *dib)
{
    std::vector<std::string> all;
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), dib) == 0)
            continue;
        FITAG *tag = nullptr;
        FIMETADATA *it = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), dib, &tag);
        if (it == nullptr)
            continue;
        do {
            std::string t = std::to_string(model) + "/" + (FreeImage_GetTagKey(tag) ? FreeImage_GetTagKey(tag) : "") +
                            "/" + (FreeImage_GetTagDescription(tag) ? FreeImage_GetTagDescription(tag) : "") + "/" +
                            std::to_string(FreeImage_GetTagID(tag)) + "/" + std::to_string(FreeImage_GetTagType(tag)) +
                            "/" + std::to_string(FreeImage_GetTagCount(tag)) + "/" +
                            std::to_string(FreeImage_GetTagLength(tag)) + "/";
            if (FreeImage_GetTagValue(tag) != nullptr)
                t.append(static_cast<const char *>(FreeImage_GetTagValue(tag)), FreeImage_GetTagLength(tag));
            all.push_back(t);
        } while (FreeImage_FindNextMetadata(it, &tag));
        FreeImage_FindCloseMetadata(it);
    }
    return all;
}

void ExpectSame(FIBITMAP *ours, FIBITMAP *theirs, const std::string &what, int depth = 0)
{
    ASSERT_NE(ours, nullptr) << what;
    ASSERT_NE(theirs, nullptr) << what;
    EXPECT_EQ(FreeImage_GetImageType(ours), FreeImage_GetImageType(theirs)) << what;
    ASSERT_EQ(FreeImage_GetWidth(ours), FreeImage_GetWidth(theirs)) << what;
    ASSERT_EQ(FreeImage_GetHeight(ours), FreeImage_GetHeight(theirs)) << what;
    ASSERT_EQ(FreeImage_GetBPP(ours), FreeImage_GetBPP(theirs)) << what;
    ASSERT_EQ(FreeImage_GetPitch(ours), FreeImage_GetPitch(theirs)) << what;
    ASSERT_EQ(FreeImage_HasPixels(ours), FreeImage_HasPixels(theirs)) << what;
    EXPECT_EQ(FreeImage_GetColorType(ours), FreeImage_GetColorType(theirs)) << what;
    EXPECT_EQ(FreeImage_GetRedMask(ours), FreeImage_GetRedMask(theirs)) << what;
    EXPECT_EQ(FreeImage_GetGreenMask(ours), FreeImage_GetGreenMask(theirs)) << what;
    EXPECT_EQ(FreeImage_GetBlueMask(ours), FreeImage_GetBlueMask(theirs)) << what;
    if (FreeImage_HasPixels(ours)) {
        EXPECT_EQ(std::memcmp(FreeImage_GetBits(ours), FreeImage_GetBits(theirs),
                              std::size_t(FreeImage_GetPitch(ours)) * FreeImage_GetHeight(ours)),
                  0)
            << what << ": the pixels differ";
    }
    ASSERT_EQ(FreeImage_GetColorsUsed(ours), FreeImage_GetColorsUsed(theirs)) << what;
    if (FreeImage_GetPalette(theirs) != nullptr) {
        EXPECT_EQ(std::memcmp(FreeImage_GetPalette(ours), FreeImage_GetPalette(theirs),
                              FreeImage_GetColorsUsed(ours) * sizeof(RGBQUAD)),
                  0)
            << what << ": the palette differs";
    }
    ASSERT_EQ(FreeImage_GetTransparencyCount(ours), FreeImage_GetTransparencyCount(theirs)) << what;
    if (FreeImage_GetTransparencyCount(ours) > 0) {
        EXPECT_EQ(std::memcmp(FreeImage_GetTransparencyTable(ours), FreeImage_GetTransparencyTable(theirs),
                              FreeImage_GetTransparencyCount(ours)),
                  0)
            << what;
    }
    EXPECT_EQ(FreeImage_IsTransparent(ours), FreeImage_IsTransparent(theirs)) << what;
    ASSERT_EQ(FreeImage_HasBackgroundColor(ours), FreeImage_HasBackgroundColor(theirs)) << what;
    if (FreeImage_HasBackgroundColor(ours)) {
        RGBQUAD a{}, b{};
        FreeImage_GetBackgroundColor(ours, &a);
        FreeImage_GetBackgroundColor(theirs, &b);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof(a)), 0) << what;
    }
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(ours), FreeImage_GetDotsPerMeterX(theirs)) << what;
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(ours), FreeImage_GetDotsPerMeterY(theirs)) << what;
    const FIICCPROFILE *a = FreeImage_GetICCProfile(ours), *b = FreeImage_GetICCProfile(theirs);
    ASSERT_EQ(a->size, b->size) << what;
    if (a->size > 0) {
        EXPECT_EQ(std::memcmp(a->data, b->data, a->size), 0) << what;
    }
    EXPECT_EQ(a->flags, b->flags) << what;
    EXPECT_EQ(Tags(ours), Tags(theirs)) << what;
    FIBITMAP *ta = FreeImage_GetThumbnail(ours), *tb = FreeImage_GetThumbnail(theirs);
    ASSERT_EQ(ta != nullptr, tb != nullptr) << what;
    if (ta != nullptr && depth == 0)
        ExpectSame(ta, tb, what + " (thumbnail)", 1);
}

unsigned Texture(unsigned x, unsigned y)
{
    return (((x * 7) & 0xFF) << 16) | (((y * 5) & 0xFF) << 8) | ((x ^ y) & 0xFF);
}

// A made-up colour profile: the JPEG and TIFF readers hand its bytes back as
// stored (libpng refuses to write one that is not a real profile).
void AddProfile(FIBITMAP *dib)
{
    std::vector<unsigned char> icc(700);
    for (std::size_t i = 0; i < icc.size(); ++i)
        icc[i] = (unsigned char)(i * 31 + 7);
    FreeImage_CreateICCProfile(dib, icc.data(), long(icc.size()));
}

void AddText(FIBITMAP *dib, FREE_IMAGE_MDMODEL model, const char *key, const char *value)
{
    FITAG *tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, DWORD(std::strlen(value) + 1));
    FreeImage_SetTagLength(tag, DWORD(std::strlen(value) + 1));
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(model, dib, key, tag);
    FreeImage_DeleteTag(tag);
}

} // namespace

// The TIFF that aborts FreeImage: the decoder ends by SIGABRT, which is a
// decode that failed, and the loading road refuses the file with one error
// line that names it; this process lives on to load a good file after it.
TEST_F(DecodeChildTest, AnAbortingDecoderIsARefusalNotTheEndOfTheProgram)
{
    for (unsigned samples : {16u, 24u, 32u, 48u, 64u}) {
        SCOPED_TRACE(samples);
        const QString name = QStringLiteral("abort%1.tif").arg(samples);
        const QString path = mptest::WriteAbortingTiff(dir.filePath(name), samples);
        ASSERT_FALSE(path.isEmpty());
        const DecodeChild::SOutcome outcome = DecodeFile(FIF_TIFF, path, 0);
        EXPECT_EQ(outcome.status, DecodeChild::EStatus::Crashed);
        EXPECT_EQ(outcome.signal, SIGABRT);
        EXPECT_EQ(outcome.bitmap, nullptr);

        SSinkScope scope;
        const PictureFile::SLoadResult result = PictureFile::Load(FIF_TIFF, path, 0);
        EXPECT_EQ(result.bitmap, nullptr);
        EXPECT_TRUE(result.reported);
        const auto errors = scope.sink.OfType(2);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].text.startsWith(name + ": ")) << errors[0].text.toStdString();
    }
    FIBITMAP *good = MakeRGB24(8, 6, Texture);
    const QString png = Save(good, FIF_PNG, dir, "after.png");
    SharedPixels::Unload(good);
    SSinkScope scope;
    FIBITMAP *loaded = PictureFile::Load(FIF_PNG, png, 0).bitmap;
    EXPECT_NE(loaded, nullptr);
    for (const auto &m : scope.sink.messages)
        ADD_FAILURE() << m.text.toStdString();
    SharedPixels::Unload(loaded);
}

// A decode that does not end (FreeImage waits for a writer of a FIFO) is
// ended at its time limit, and its process is gone when the call returns.
TEST_F(DecodeChildTest, ADecoderPastItsTimeIsEndedInBoundedTime)
{
    const QString fifo = Fifo("hangs.tif");
    const auto t0 = Clock::now();
    const DecodeChild::SOutcome outcome = DecodeFile(FIF_TIFF, fifo, 0, 300);
    const long long ms = MsSince(t0);
    EXPECT_EQ(outcome.status, DecodeChild::EStatus::OutOfTime);
    EXPECT_EQ(outcome.bitmap, nullptr);
    EXPECT_GE(ms, 300);
    EXPECT_LT(ms, 3000);
    EXPECT_TRUE(DecodeChild::RunningDecoders().empty());
}

// A decoder that makes no progress (blocked on a pipe, or stopped by a
// signal) uses no CPU time, so its CPU cap never ends it: it is ended at
// its bound of no progress, long before its time by the clock, and its
// process is gone when the call returns.
TEST_F(DecodeChildTest, ADecoderWithoutProgressIsEndedAtItsBound)
{
    const QString fifo = Fifo("blockiert.tif");
    FIBITMAP *good = MakeRGB24(64, 64, Texture);
    const QString png = Save(good, FIF_PNG, dir, "angehalten.png");
    SharedPixels::Unload(good);
    std::vector<int> stopped;
    const struct {
        const char *name;
        int format;
        QString path;
        bool stop; // stopped by SIGSTOP once it stated the header
    } cases[] = {
        {"blocked on a FIFO", FIF_TIFF, fifo, false},
        {"stopped by SIGSTOP", FIF_PNG, png, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DecodeChild::SRequest r;
        r.format = c.format;
        r.path = c.path;
        r.timeLimitMs = 8000;
        r.stallLimitMs = 500;
        if (c.stop) {
            r.judge = [&](const DecodeChild::SStated &) {
                for (int pid : DecodeChild::RunningDecoders()) {
                    ::kill(pid, SIGSTOP);
                    stopped.push_back(pid);
                }
                DecodeChild::SVerdict go;
                go.decode = true;
                return go;
            };
        }
        const auto t0 = Clock::now();
        const DecodeChild::SOutcome outcome = DecodeChild::Decode(r);
        const long long ms = MsSince(t0);
        EXPECT_EQ(outcome.status, DecodeChild::EStatus::Stalled);
        EXPECT_EQ(outcome.bitmap, nullptr);
        EXPECT_GE(ms, 500);
        EXPECT_LT(ms, 4000);
        EXPECT_TRUE(DecodeChild::RunningDecoders().empty());
        if (c.stop) {
            ASSERT_EQ(stopped.size(), 1u);
            EXPECT_TRUE(Gone(stopped[0]));
        }
    }
    // A decoder at work is not ended by the bound.
    const DecodeChild::SOutcome working = DecodeFile(FIF_PNG, png, 0);
    EXPECT_EQ(working.status, DecodeChild::EStatus::Decoded);
    if (working.bitmap)
        SharedPixels::Unload(working.bitmap);
}

// A stop from another thread (the progress window's) ends the running
// decoder at once: the call returns, the process is gone with its memory,
// and later decodes under the same stop do not start.
TEST_F(DecodeChildTest, AStoppedDecodeEndsItsProcessAtOnce)
{
    const QString fifo = Fifo("stopped.tif");
    DecodeChild::CStop stop;
    DecodeChild::SOutcome outcome;
    Clock::time_point returned;
    std::thread loader([&] {
        const DecodeChild::CStopScope scope(&stop);
        outcome = DecodeFile(FIF_TIFF, fifo, 0, 60000);
        returned = Clock::now();
    });
    std::vector<int> running;
    for (int i = 0; i < 500 && running.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        running = DecodeChild::RunningDecoders();
    }
    ASSERT_EQ(running.size(), 1u);
    const auto stopped = Clock::now();
    stop.Request();
    loader.join();
    EXPECT_EQ(outcome.status, DecodeChild::EStatus::Stopped);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(returned - stopped).count(), 1000);
    EXPECT_TRUE(Gone(running[0])) << "the decoder " << running[0] << " still runs";
    EXPECT_TRUE(DecodeChild::RunningDecoders().empty());

    const DecodeChild::CStopScope scope(&stop);
    FIBITMAP *good = MakeRGB24(4, 4, Texture);
    const QString png = Save(good, FIF_PNG, dir, "later.png");
    SharedPixels::Unload(good);
    EXPECT_EQ(DecodeFile(FIF_PNG, png, 0).status, DecodeChild::EStatus::Stopped);
}

// The decoder's memory cap holds: a picture beyond it does not decode, the
// same picture without a cap does.
TEST_F(DecodeChildTest, TheMemoryCapBoundsTheDecoder)
{
    FIBITMAP *big = FreeImage_Allocate(4000, 4000, 24);
    const QString png = Save(big, FIF_PNG, dir, "big.png");
    SharedPixels::Unload(big);
    DecodeChild::SRequest r;
    r.format = FIF_PNG;
    r.path = png;
    r.memoryLimit = uint64_t(24) << 20; // the picture alone is 48 MB
    const DecodeChild::SOutcome capped = DecodeChild::Decode(r);
    EXPECT_EQ(capped.bitmap, nullptr);
    EXPECT_NE(capped.status, DecodeChild::EStatus::Unavailable);
    r.memoryLimit = 0;
    const DecodeChild::SOutcome free = DecodeChild::Decode(r);
    ASSERT_EQ(free.status, DecodeChild::EStatus::Decoded);
    ASSERT_NE(free.bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(free.bitmap), 4000u);
    SharedPixels::Unload(free.bitmap);
}

// What the decoder hands back is FreeImage's own bitmap of the file: a JPEG
// with EXIF and a colour profile (whole, in bands and header only), a
// palette PNG with transparency and text, a 16-bit TIFF with
// resolution, EXIF and profile.
TEST_F(DecodeChildTest, TheBitmapComesBackAsFreeImageGivesIt)
{
    FIBITMAP *rgb = MakeRGB24(320, 200, Texture);
    AddProfile(rgb);
    FreeImage_SetDotsPerMeterX(rgb, 11811);
    FreeImage_SetDotsPerMeterY(rgb, 5906);
    SExifFields exif;
    exif.make = "Werkstatt";
    exif.model = "Kamera 7";
    exif.dateTime = "2024:05:06 07:08:09";
    exif.exposureNum = 1;
    exif.exposureDen = 250;
    const QString jpeg = SaveJpegWithExif(rgb, exif, dir, "photo.jpg");

    FIBITMAP *palette = FreeImage_Allocate(33, 17, 8);
    RGBQUAD *pal = FreeImage_GetPalette(palette);
    for (unsigned i = 0; i < 256; ++i)
        pal[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i * 3), 0};
    for (unsigned y = 0; y < 17; ++y)
        for (unsigned x = 0; x < 33; ++x)
            FreeImage_GetScanLine(palette, int(y))[x] = BYTE((x * 5 + y) & 0xFF);
    BYTE alpha[5] = {0, 64, 128, 200, 255};
    FreeImage_SetTransparencyTable(palette, alpha, 5);
    AddText(palette, FIMD_COMMENTS, "Title", "Ein Titel");
    const QString png = Save(palette, FIF_PNG, dir, "palette.png");
    SharedPixels::Unload(palette);

    FIBITMAP *deep = FreeImage_AllocateT(FIT_RGB16, 40, 30);
    for (unsigned y = 0; y < 30; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(deep, int(y)));
        for (unsigned x = 0; x < 40; ++x)
            row[x] = FIRGB16{WORD(x * 1500), WORD(y * 2100), WORD((x ^ y) * 999)};
    }
    AddProfile(deep);
    FreeImage_SetDotsPerMeterX(deep, 2835);
    FreeImage_SetDotsPerMeterY(deep, 2835);
    AddText(deep, FIMD_EXIF_MAIN, "Make", "Werkstatt");
    AddText(deep, FIMD_EXIF_MAIN, "Artist", "Jemand");
    const QString tif = Save(deep, FIF_TIFF, dir, "deep.tif");
    SharedPixels::Unload(deep);
    SharedPixels::Unload(rgb);

    QFile f(jpeg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    struct SCase {
        const char *what;
        int format;
        QString path;
        int flags;
        bool fromMemory;
        int bands;
    } cases[] = {
        {"jpeg", FIF_JPEG, jpeg, JPEG_ACCURATE, false, 0},
        {"jpeg from memory, in bands", FIF_JPEG, jpeg, JPEG_ACCURATE | JPEG_EXIFROTATE, true, 4},
        {"jpeg header", FIF_JPEG, jpeg, FIF_LOAD_NOPIXELS, true, 0},
        {"png", FIF_PNG, png, 0, false, 0},
        {"tiff", FIF_TIFF, tif, 0, false, 0},
        {"tiff header", FIF_TIFF, tif, FIF_LOAD_NOPIXELS, false, 0},
    };
    for (const SCase &c : cases) {
        DecodeChild::SRequest r;
        r.format = c.format;
        r.path = c.path;
        r.flags = c.flags;
        r.bands = c.bands;
        r.memory = c.fromMemory ? &bytes : nullptr;
        r.memoryLimit = uint64_t(512) << 20;
        const DecodeChild::SOutcome outcome = DecodeChild::Decode(r);
        ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded) << c.what;
        EXPECT_EQ(outcome.banded, c.bands >= 2) << c.what;
        FIBITMAP *theirs = FreeImage_Load(FREE_IMAGE_FORMAT(c.format), QFile::encodeName(c.path).constData(), c.flags);
        ExpectSame(outcome.bitmap, theirs, c.what);
        if (c.format == FIF_JPEG && (c.flags & FIF_LOAD_NOPIXELS) == 0) {
            EXPECT_FALSE(Tags(theirs).empty()) << c.what << ": the fixture has no metadata";
            EXPECT_GT(FreeImage_GetICCProfile(theirs)->size, 0) << c.what << ": the fixture has no profile";
        }
        SharedPixels::Unload(outcome.bitmap);
        SharedPixels::Unload(theirs);
    }
}

// The answer is outside input too: cut anywhere, or with a length that
// points past its end, it gives no bitmap and no crash.
TEST_F(DecodeChildTest, AnAnswerThatDoesNotReadIsRefused)
{
    FIBITMAP *dib = MakeRGB24(5, 3, Texture);
    AddProfile(dib);
    AddText(dib, FIMD_COMMENTS, "Comment", "eins");
    FIBITMAP *thumb = MakeRGB24(2, 2, Texture);
    FreeImage_SetThumbnail(dib, thumb);
    SharedPixels::Unload(thumb);
    const int fd = int(::memfd_create("wire-test", MFD_CLOEXEC));
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(DecodeWire::Write(fd, dib));
    struct stat st;
    ASSERT_EQ(::fstat(fd, &st), 0);
    std::vector<unsigned char> wire(std::size_t(st.st_size));
    ASSERT_EQ(::pread(fd, wire.data(), wire.size(), 0), ssize_t(wire.size()));
    ::close(fd);

    // Both readers: the one that copies the pixels out and the one whose
    // bitmap takes them where they lie.
    const auto read = [](bool inPlace, std::vector<unsigned char> &bytes, std::size_t size, bool *valid) {
        std::size_t offset = 0, length = 0;
        return inPlace ? DecodeWire::ReadInPlace(bytes.data(), size, valid, &offset, &length)
                       : DecodeWire::Read(bytes.data(), size, valid);
    };
    for (const bool inPlace : {false, true}) {
        const char *how = inPlace ? "in place" : "copied";
        bool valid = false;
        FIBITMAP *back = read(inPlace, wire, wire.size(), &valid);
        EXPECT_TRUE(valid) << how;
        ExpectSame(back, dib, std::string("whole, ") + how);
        if (back != nullptr) {
            const unsigned char *bits = FreeImage_GetBits(back);
            EXPECT_EQ(bits >= wire.data() && bits < wire.data() + wire.size(), inPlace)
                << how << ": the pixels lie " << (inPlace ? "elsewhere" : "in the answer");
        }
        FreeImage_Unload(back);
        for (std::size_t cut = 0; cut < wire.size(); ++cut) {
            FIBITMAP *part = read(inPlace, wire, cut, &valid);
            EXPECT_EQ(part, nullptr) << how << ", cut at " << cut;
            EXPECT_FALSE(valid) << how << ", cut at " << cut;
            if (part != nullptr)
                FreeImage_Unload(part);
        }
        // Every 32-bit field in turn set to all ones (a length, count or
        // place past the end, an unknown type): never a crash, never a
        // bitmap of other bytes.
        for (std::size_t at = 0; at + 4 <= wire.size(); at += 4) {
            std::vector<unsigned char> bad = wire;
            std::memset(bad.data() + at, 0xFF, 4);
            FIBITMAP *b = read(inPlace, bad, bad.size(), &valid);
            if (b != nullptr)
                FreeImage_Unload(b);
        }
    }
    FreeImage_Unload(dib);

    // A size whose pixels' byte count wraps past 2^64 to the bytes the head
    // gives (here none): 2^30 x 2^30 pixels of 16 bytes over an answer that
    // holds a few.
    FIBITMAP *one = FreeImage_AllocateT(FIT_RGBAF, 1, 1);
    const int oneFd = int(::memfd_create("wire-test", MFD_CLOEXEC));
    ASSERT_GE(oneFd, 0);
    ASSERT_TRUE(DecodeWire::Write(oneFd, one));
    FreeImage_Unload(one);
    ASSERT_EQ(::fstat(oneFd, &st), 0);
    std::vector<unsigned char> huge(std::size_t(st.st_size));
    ASSERT_EQ(::pread(oneFd, huge.data(), huge.size(), 0), ssize_t(huge.size()));
    ::close(oneFd);
    uint64_t restAt = 0;
    std::memcpy(&restAt, huge.data() + 16, 8);
    ASSERT_LT(restAt + 12, huge.size());
    const uint64_t none = 0;
    std::memcpy(huge.data() + 32, &none, 8); // the pixels' place
    std::memcpy(huge.data() + 40, &none, 8); // and their byte count
    const uint32_t side = 1u << 30;
    std::memcpy(huge.data() + restAt + 4, &side, 4);
    std::memcpy(huge.data() + restAt + 8, &side, 4);
    for (const bool inPlace : {false, true}) {
        bool valid = true;
        FIBITMAP *b = read(inPlace, huge, huge.size(), &valid);
        EXPECT_EQ(b, nullptr) << (inPlace ? "in place" : "copied");
        EXPECT_FALSE(valid);
        FreeImage_Unload(b);
    }
}

namespace {

// The mappings of decoders' answers this process holds, by /proc/self/maps.
int AnswerMappings()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return int(maps.readAll().count("quorvels-decode-out"));
}

// The same once the mappings of unloaded bitmaps are given back: that is
// done apart from the unloading thread, a moment after the unload, which is
// waited for here.
int AnswerMappingsLeft()
{
    int left = AnswerMappings();
    for (int wait = 0; wait < 200 && left > 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        left = AnswerMappings();
    }
    return left;
}

// The memory files of the decoders' answers this process maps now, by
// their inodes in /proc/self/maps.
std::set<ino_t> MappedAnswerFiles()
{
    std::set<ino_t> inodes;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return inodes;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (line.contains("quorvels-decode-out") && fields.size() >= 5)
            inodes.insert(ino_t(fields[4].toULongLong()));
    }
    return inodes;
}

// How many of these files this process still holds open: they are closed
// apart from the unloading thread, a moment after the unload, which is
// waited for here.
int StillOpen(const std::set<ino_t> &files)
{
    int open = 0;
    for (int wait = 0; wait < 200; ++wait) {
        open = 0;
        for (const QString &fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System)) {
            struct stat st;
            if (::stat(QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd).constData(), &st) == 0 &&
                files.count(st.st_ino) > 0)
                ++open;
        }
        if (open == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return open;
}

} // namespace

// A decoded picture's pixels are written once, by the decoder, and the
// bitmap here takes them where they lie in its answer: a JPEG decoded in
// bands and a PNG of FreeImage's own reader. They are FreeImage's pixels,
// the program can write to them (its writes stay its own), and the
// mapping goes with the bitmap (a moment after its unload), on the loading
// road into an exposure too.
TEST_F(DecodeChildTest, ThePixelsAreTheAnswerItselfAndGoWithTheBitmap)
{
    FIBITMAP *rgb = MakeRGB24(640, 480, Texture);
    const QString jpeg = Save(rgb, FIF_JPEG, dir, "shared.jpg", JPEG_QUALITYGOOD);
    const QString png = Save(rgb, FIF_PNG, dir, "shared.png");
    FreeImage_Unload(rgb);
    QFile f(jpeg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const std::size_t before = SharedPixels::Count();
    ASSERT_EQ(AnswerMappingsLeft(), 0);

    struct SCase {
        const char *what;
        int format;
        QString path;
        int flags;
        int bands;
        bool pixels;
    } cases[] = {
        {"jpeg in bands", FIF_JPEG, jpeg, JPEG_ACCURATE, 4, true},
        {"png", FIF_PNG, png, 0, 0, true},
        {"jpeg header", FIF_JPEG, jpeg, FIF_LOAD_NOPIXELS, 0, false},
    };
    for (const SCase &c : cases) {
        DecodeChild::SRequest r;
        r.format = c.format;
        r.path = c.path;
        r.memory = c.format == FIF_JPEG ? &bytes : nullptr;
        r.flags = c.flags;
        r.bands = c.bands;
        const DecodeChild::SOutcome outcome = DecodeChild::Decode(r);
        ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded) << c.what;
        EXPECT_EQ(outcome.banded, c.bands > 0) << c.what;
        EXPECT_EQ(SharedPixels::Mapped(outcome.bitmap), c.pixels) << c.what;
        EXPECT_EQ(SharedPixels::Count(), before + (c.pixels ? 1 : 0)) << c.what;
        EXPECT_EQ(AnswerMappings(), c.pixels ? 1 : 0) << c.what << ": only the pixels' pages stay mapped";
        if (c.pixels) {
            FIBITMAP *theirs =
                FreeImage_Load(FREE_IMAGE_FORMAT(c.format), QFile::encodeName(c.path).constData(), c.flags);
            ExpectSame(outcome.bitmap, theirs, c.what);
            // FreeImage's copy of such a bitmap is a bitmap of its own.
            FIBITMAP *copy = FreeImage_Clone(outcome.bitmap);
            ExpectSame(copy, theirs, std::string(c.what) + " (clone)");
            EXPECT_FALSE(SharedPixels::Mapped(copy));
            FreeImage_Unload(copy);
            FreeImage_Unload(theirs);
            BYTE *row = FreeImage_GetScanLine(outcome.bitmap, 7);
            row[5] = BYTE(row[5] ^ 0xFF);
            const BYTE written = row[5];
            EXPECT_EQ(FreeImage_GetScanLine(outcome.bitmap, 7)[5], written) << c.what;
        }
        const std::set<ino_t> files = MappedAnswerFiles();
        EXPECT_EQ(files.size(), c.pixels ? 1u : 0u) << c.what;
        SharedPixels::Unload(outcome.bitmap);
        EXPECT_EQ(SharedPixels::Count(), before) << c.what;
        EXPECT_EQ(AnswerMappingsLeft(), 0) << c.what << ": the answer stays mapped after the unload";
        EXPECT_EQ(StillOpen(files), 0) << c.what << ": the answer's memory file stays open";
    }

    // The loading road: the loader's decode, the exposure's conversion, and
    // nothing of the answer after it.
    std::set<ino_t> files;
    {
        CImageLoader loader;
        loader.Enqueue(jpeg, true);
        loader.Load();
        ASSERT_EQ(loader.m_Bitmaps.size(), 1);
        FIBITMAP *bitmap = loader.m_Bitmaps[0];
        loader.m_Bitmaps[0] = nullptr;
        ASSERT_NE(bitmap, nullptr);
        EXPECT_TRUE(SharedPixels::Mapped(bitmap));
        files = MappedAnswerFiles();
        CExposure e;
        ASSERT_TRUE(e.Load(jpeg, bitmap));
        EXPECT_TRUE(e.Prepare(bitmap, -1.0f));
    }
    EXPECT_EQ(SharedPixels::Count(), before);
    EXPECT_EQ(AnswerMappingsLeft(), 0);
    EXPECT_EQ(files.size(), 1u);
    EXPECT_EQ(StillOpen(files), 0);
}

namespace {

// A copy of a JPEG whose frame header states another size.
QString WithFrameSize(const QString &from, const QString &to, unsigned width, unsigned height)
{
    QFile f(from);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = f.readAll();
    for (qsizetype at = 2; at + 9 <= bytes.size(); ++at) {
        if (uchar(bytes[at]) == 0xFF && uchar(bytes[at + 1]) == 0xC0) {
            bytes[at + 5] = char(height >> 8);
            bytes[at + 6] = char(height & 0xFF);
            bytes[at + 7] = char(width >> 8);
            bytes[at + 8] = char(width & 0xFF);
            QFile out(to);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                return QString();
            return to;
        }
    }
    return QString();
}

} // namespace

// A picture opened is one decoder start: the header FreeImage reads (where
// the checks of this process need it), the pixels and the metadata come
// from the same run, and the metadata read after the load starts none.
// A picture the checks refuse on the header that run states is refused
// there, before its pixels, with the size in the message.
TEST_F(DecodeChildTest, OnePictureIsOneDecoderStart)
{
    FIBITMAP *rgb = MakeRGB24(64, 48, Texture);
    SExifFields exif;
    exif.make = "Werkstatt";
    exif.model = "Kamera 7";
    exif.dateTime = "2024:05:06 07:08:09";
    exif.exposureNum = 1;
    exif.exposureDen = 250;
    const QString jpeg = SaveJpegWithExif(rgb, exif, dir, "photo.jpg");
    AddText(rgb, FIMD_EXIF_MAIN, "Make", "Werkstatt");
    const QString tif = Save(rgb, FIF_TIFF, dir, "photo.tif");
    const QString png = Save(rgb, FIF_PNG, dir, "photo.png");
    const QString bmp = Save(rgb, FIF_BMP, dir, "photo.bmp");
    SharedPixels::Unload(rgb);
    struct SCase {
        int format;
        QString path;
        int flags;
        bool exif; // CExposure reads this format's metadata
    } const cases[] = {
        {FIF_JPEG, jpeg, JPEG_ACCURATE | JPEG_EXIFROTATE, true},
        {FIF_TIFF, tif, 0, true},
        {FIF_PNG, png, 0, true},
        {FIF_BMP, bmp, 0, false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const int before = DecodeChild::DecoderStarts();
        SSinkScope scope;
        FIBITMAP *loaded = PictureFile::Load(c.format, c.path, c.flags).bitmap;
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(loaded), 64u);
        SharedPixels::Unload(loaded);
        EXPECT_EQ(DecodeChild::DecoderStarts(), before + 1);
        if (c.exif) {
            CExposure opened;
            opened.SetFilePath(c.path);
            opened.GetExif();
            EXPECT_EQ(DecodeChild::DecoderStarts(), before + 1) << "the metadata read started a decoder";
            if (c.format == FIF_JPEG) {
                EXPECT_EQ(opened.m_sCameraMaker, "Werkstatt");
            }
            // The metadata stays kept for the save that carries it over.
            FIBITMAP *kept = PictureFile::TakeMetadata(c.path);
            EXPECT_NE(kept, nullptr);
            FreeImage_Unload(kept);
            // The same read with nothing kept: the same metadata.
            CExposure alone;
            alone.SetFilePath(c.path);
            alone.GetExif();
            EXPECT_EQ(DecodeChild::DecoderStarts(), before + 2);
            EXPECT_EQ(alone.GetExif()->mapTables, opened.GetExif()->mapTables);
            EXPECT_EQ(alone.m_sCameraMaker, opened.m_sCameraMaker);
            EXPECT_EQ(alone.m_fExposureTime, opened.m_fExposureTime);
        }
        for (const auto &m : scope.sink.messages)
            ADD_FAILURE() << m.text.toStdString();
    }

    // The metadata kept is that of the file as it was decoded: a file
    // written again since is read again.
    FIBITMAP *again = PictureFile::Load(FIF_PNG, png, 0).bitmap;
    ASSERT_NE(again, nullptr);
    SharedPixels::Unload(again);
    {
        FIBITMAP *other = MakeRGB24(8, 8, Texture);
        ASSERT_EQ(::unlink(QFile::encodeName(png).constData()), 0);
        Save(other, FIF_PNG, dir, "photo.png");
        SharedPixels::Unload(other);
    }
    EXPECT_EQ(PictureFile::TakeMetadata(png), nullptr);

    const QString lying = WithFrameSize(jpeg, dir.filePath("lying.jpg"), 16383, 16383);
    ASSERT_FALSE(lying.isEmpty());
    const int before = DecodeChild::DecoderStarts();
    SSinkScope scope;
    EXPECT_EQ(PictureFile::Load(FIF_JPEG, lying, JPEG_ACCURATE | JPEG_EXIFROTATE).bitmap, nullptr);
    EXPECT_EQ(DecodeChild::DecoderStarts(), before + 1);
    EXPECT_TRUE(DecodeChild::RunningDecoders().empty());
    const auto errors = scope.sink.OfType(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.endsWith(QStringLiteral("Die Datei ist abgeschnitten oder beschädigt. (16383 x 16383)")))
        << errors[0].text.toStdString();
}

namespace {

// The decoders waiting now: children of this process that run the decoder
// and are not at work on a request.
std::vector<int> WaitingDecoders()
{
    std::vector<int> waiting;
    const std::vector<int> running = DecodeChild::RunningDecoders();
    QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (close < 0 || fields.size() < 2 || fields[1].toInt() != ::getpid() || !line.contains("(quorvels-decode)") ||
            fields[0] == "Z")
            continue;
        if (std::find(running.begin(), running.end(), pid) == running.end())
            waiting.push_back(pid);
    }
    return waiting;
}

std::vector<int> WaitForSpare(int notThis)
{
    std::vector<int> waiting;
    for (int i = 0; i < 500; ++i) {
        waiting = WaitingDecoders();
        if (waiting.size() == 1 && waiting[0] != notThis)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return waiting;
}

} // namespace

// A decoder waits before it is needed, and each request is served by a
// process of its own that ends with its answer: the next request finds a
// new spare. A spare that died while it waited is not handed a request.
TEST_F(DecodeChildTest, ASpareWaitsAndServesOneRequest)
{
    FIBITMAP *good = MakeRGB24(16, 12, Texture);
    const QString png = Save(good, FIF_PNG, dir, "spare.png");
    SharedPixels::Unload(good);

    DecodeChild::PrepareSpare();
    std::vector<int> spare = WaitForSpare(-1);
    ASSERT_EQ(spare.size(), 1u) << "no decoder waits";
    const int first = spare[0];
    DecodeChild::SOutcome outcome = DecodeFile(FIF_PNG, png, 0);
    ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded);
    SharedPixels::Unload(outcome.bitmap);
    // (Ended once its answer is whole, it is waited for apart from the caller.)
    for (int i = 0; i < 200 && !Gone(first); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Gone(first)) << "the decoder " << first << " lives on after its answer";

    spare = WaitForSpare(first);
    ASSERT_EQ(spare.size(), 1u);
    EXPECT_NE(spare[0], first);
    ASSERT_EQ(::kill(spare[0], SIGKILL), 0);
    const int starts = DecodeChild::DecoderStarts();
    outcome = DecodeFile(FIF_PNG, png, 0);
    ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded);
    EXPECT_EQ(DecodeChild::DecoderStarts(), starts + 1);
    SharedPixels::Unload(outcome.bitmap);
    EXPECT_TRUE(Gone(spare[0]));
    EXPECT_TRUE(DecodeChild::RunningDecoders().empty());
}

// A spare makes the pages of a picture as large as the last one while it
// waits; a smaller picture, a header or a request without pixels that it
// serves then is answered whole all the same, in an answer of its own size.
TEST_F(DecodeChildTest, ASpareMadeForALargerPictureAnswersEachRequestWhole)
{
    FIBITMAP *large = MakeRGB24(1200, 900, Texture);
    const QString big = Save(large, FIF_JPEG, dir, "large.jpg", JPEG_QUALITYGOOD);
    SharedPixels::Unload(large);
    FIBITMAP *small = MakeRGB24(320, 256, Texture);
    const QString jpeg = Save(small, FIF_JPEG, dir, "small.jpg", JPEG_QUALITYGOOD);
    const QString png = Save(small, FIF_PNG, dir, "small.png");
    SharedPixels::Unload(small);
    QFile bigFile(big), smallFile(jpeg);
    ASSERT_TRUE(bigFile.open(QIODevice::ReadOnly) && smallFile.open(QIODevice::ReadOnly));
    const QByteArray bigBytes = bigFile.readAll(), smallBytes = smallFile.readAll();

    struct SCase {
        const char *what;
        int format;
        QString path;
        const QByteArray *memory;
        int flags;
        int bands;
        uint32_t extras;
    } cases[] = {
        {"a smaller jpeg in bands", FIF_JPEG, jpeg, &smallBytes, JPEG_ACCURATE, 4, 0},
        {"a png", FIF_PNG, png, nullptr, 0, 0, 0},
        {"a header", FIF_JPEG, jpeg, &smallBytes, FIF_LOAD_NOPIXELS, 0, 0},
        {"no picture", FIF_JPEG, jpeg, &smallBytes, 0, 0, DecodeProtocol::kExtraNoPicture},
        {"a metadata copy", FIF_JPEG, QString(), &smallBytes, 0, 0, DecodeProtocol::kExtraCopyMetadata},
    };
    int last = -1;
    for (const SCase &c : cases) {
        // The large picture first: the next spare makes its size.
        DecodeChild::SRequest first;
        first.format = FIF_JPEG;
        first.memory = &bigBytes;
        first.flags = JPEG_ACCURATE;
        first.bands = 4;
        DecodeChild::SOutcome outcome = DecodeChild::Decode(first);
        ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded) << c.what;
        SharedPixels::Unload(outcome.bitmap);
        const std::vector<int> spare = WaitForSpare(last);
        ASSERT_EQ(spare.size(), 1u) << c.what;
        last = spare[0];
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // its pages made meanwhile

        DecodeChild::SRequest r;
        r.format = c.format;
        r.path = c.path;
        r.memory = c.memory;
        r.flags = c.flags;
        r.bands = c.bands;
        r.extras = c.extras;
        outcome = DecodeChild::Decode(r);
        ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded) << c.what;
        if (c.extras == DecodeProtocol::kExtraCopyMetadata) {
            EXPECT_TRUE(outcome.copied) << c.what;
            EXPECT_EQ(outcome.copiedFile == 1, !outcome.file.isEmpty()) << c.what;
        } else if (c.extras == DecodeProtocol::kExtraNoPicture) {
            EXPECT_EQ(outcome.bitmap, nullptr) << c.what;
        } else if (c.flags == FIF_LOAD_NOPIXELS) {
            ASSERT_NE(outcome.bitmap, nullptr) << c.what;
            EXPECT_FALSE(FreeImage_HasPixels(outcome.bitmap)) << c.what;
            EXPECT_EQ(FreeImage_GetWidth(outcome.bitmap), 320u) << c.what;
            EXPECT_EQ(FreeImage_GetHeight(outcome.bitmap), 256u) << c.what;
        } else {
            EXPECT_EQ(outcome.banded, c.bands > 0) << c.what;
            FIBITMAP *theirs =
                FreeImage_Load(FREE_IMAGE_FORMAT(c.format), QFile::encodeName(c.path).constData(), c.flags);
            ExpectSame(outcome.bitmap, theirs, c.what);
            FreeImage_Unload(theirs);
        }
        SharedPixels::Unload(outcome.bitmap);
    }
}

// The answer is read through pages mapped while the decoder wrote them,
// made for the last picture's size: a larger picture after a smaller one
// and one of the same size again come back whole, and the caller may write
// to its pixels.
TEST_F(DecodeChildTest, APictureLargerThanTheSparesPagesOrAsLargeComesBackWhole)
{
    FIBITMAP *small = MakeRGB24(320, 256, Texture);
    const QString smallPath = Save(small, FIF_JPEG, dir, "before.jpg", JPEG_QUALITYGOOD);
    SharedPixels::Unload(small);
    FIBITMAP *large = MakeRGB24(1600, 1000, Texture);
    const QString largePath = Save(large, FIF_JPEG, dir, "after.jpg", JPEG_QUALITYGOOD);
    SharedPixels::Unload(large);
    const auto decode = [](const QString &path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        DecodeChild::SRequest r;
        r.format = FIF_JPEG;
        r.memory = &bytes;
        r.flags = JPEG_ACCURATE;
        r.bands = 4;
        return DecodeChild::Decode(r);
    };
    int last = -1;
    for (const QString &path : {smallPath, largePath, largePath}) {
        const DecodeChild::SOutcome outcome = decode(path);
        ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded) << path.toStdString();
        EXPECT_TRUE(SharedPixels::Mapped(outcome.bitmap));
        FIBITMAP *theirs = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), JPEG_ACCURATE);
        ExpectSame(outcome.bitmap, theirs, path.toStdString());
        FreeImage_Unload(theirs);
        const std::size_t bytes = std::size_t(FreeImage_GetPitch(outcome.bitmap)) * FreeImage_GetHeight(outcome.bitmap);
        std::memset(FreeImage_GetBits(outcome.bitmap), 0x5A, bytes);
        EXPECT_EQ(FreeImage_GetBits(outcome.bitmap)[bytes - 1], 0x5A);
        SharedPixels::Unload(outcome.bitmap);
        const std::vector<int> spare = WaitForSpare(last);
        ASSERT_EQ(spare.size(), 1u);
        last = spare[0];
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // its pages made meanwhile
    }
}

namespace {

// The resident memory of a process (its own pages, mapped files and shared
// memory alike), in bytes; 0 when it cannot be read.
uint64_t ResidentBytes(int pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toULongLong() << 10;
    return 0;
}

} // namespace

// A waiting decoder holds no pages for the next picture: after a picture of
// 36 MB of pixels the next spare takes no more memory than after one of a
// few hundred KB (a spare that made pages of the last picture's size while
// it waited held those 36 MB until the next request). The picture decoded
// by the decoder after it comes back whole all the same.
TEST_F(DecodeChildTest, AWaitingDecoderHoldsNoPagesOfThePictureBefore)
{
    FIBITMAP *large = MakeRGB24(4000, 3000, Texture);
    const QString big = Save(large, FIF_JPEG, dir, "wait-large.jpg", JPEG_QUALITYGOOD);
    SharedPixels::Unload(large);
    FIBITMAP *small = MakeRGB24(320, 256, Texture);
    const QString tiny = Save(small, FIF_PNG, dir, "wait-small.png");
    SharedPixels::Unload(small);
    const auto decode = [](const QString &path, int format) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        DecodeChild::SRequest r;
        r.format = format;
        r.memory = format == FIF_JPEG ? &bytes : nullptr;
        r.path = path;
        r.flags = format == FIF_JPEG ? JPEG_ACCURATE : 0;
        r.bands = format == FIF_JPEG ? 4 : 0;
        return DecodeChild::Decode(r);
    };
    // The spare's memory a while after the decode before it: time enough
    // for a spare to make any pages it would.
    int last = -1;
    const auto waiting = [&]() -> uint64_t {
        const std::vector<int> spare = WaitForSpare(last);
        EXPECT_EQ(spare.size(), 1u);
        if (spare.size() != 1)
            return 0;
        last = spare[0];
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        return ResidentBytes(last);
    };
    DecodeChild::SOutcome outcome = decode(tiny, FIF_PNG);
    ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded);
    SharedPixels::Unload(outcome.bitmap);
    const uint64_t afterSmall = waiting();
    outcome = decode(big, FIF_JPEG);
    ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded);
    SharedPixels::Unload(outcome.bitmap);
    const uint64_t afterLarge = waiting();
    ASSERT_GT(afterSmall, 0u);
    ASSERT_GT(afterLarge, 0u);
    EXPECT_LT(afterLarge, afterSmall + (uint64_t(4) << 20))
        << "the spare after a 36 MB picture holds " << (afterLarge >> 20) << " MB, after a small one "
        << (afterSmall >> 20) << " MB";
    // The spare serves the large picture whole.
    outcome = decode(big, FIF_JPEG);
    ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded);
    FIBITMAP *theirs = FreeImage_Load(FIF_JPEG, QFile::encodeName(big).constData(), JPEG_ACCURATE);
    ExpectSame(outcome.bitmap, theirs, "the large picture after the wait");
    FreeImage_Unload(theirs);
    SharedPixels::Unload(outcome.bitmap);
}

// A file read once into a memory file sealed against every change: its
// bytes as the file holds them, which no one can write, grow or shrink; an
// empty file, a FIFO or a missing one is not read so (and a FIFO does not
// hold the reader up). The decoder is handed such a file in place of a copy,
// and only such a file (the decoder reads the very file, no copy of it): an
// unsealed one, or one of another size, beside the bytes is not used.
TEST_F(DecodeChildTest, AFileReadIntoASealedMemoryFileIsHandedOverAsItIs)
{
    FIBITMAP *rgb = MakeRGB24(640, 480, Texture);
    const QString path = Save(rgb, FIF_JPEG, dir, "input.jpg", JPEG_QUALITYGOOD);
    SharedPixels::Unload(rgb);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    CInputFile input;
    ASSERT_TRUE(input.Read(path));
    EXPECT_EQ(input.Bytes(), bytes);
    ASSERT_GE(input.File(), 0);
    EXPECT_EQ(::pwrite(input.File(), "x", 1, 0), -1);
    EXPECT_EQ(errno, EPERM);
    EXPECT_NE(::ftruncate(input.File(), 1), 0);
    EXPECT_NE(::ftruncate(input.File(), off_t(bytes.size()) * 2), 0);
    EXPECT_EQ(::mmap(nullptr, std::size_t(bytes.size()), PROT_READ | PROT_WRITE, MAP_SHARED, input.File(), 0),
              MAP_FAILED);

    QFile empty(dir.filePath(QStringLiteral("empty.jpg")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    for (const QString &none : {empty.fileName(), Fifo("input.fifo"), dir.filePath(QStringLiteral("missing.jpg"))}) {
        CInputFile nothing;
        EXPECT_FALSE(nothing.Read(none)) << none.toStdString();
        EXPECT_EQ(nothing.File(), -1) << none.toStdString();
        EXPECT_TRUE(nothing.Bytes().isEmpty()) << none.toStdString();
    }

    FIBITMAP *theirs = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), JPEG_ACCURATE);
    // Zeros as long as the file, unsealed; and the file's bytes sealed, but
    // one byte longer.
    const int unsealed = int(::memfd_create("unsealed", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    const int longer = int(::memfd_create("longer", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    ASSERT_TRUE(unsealed >= 0 && longer >= 0);
    ASSERT_EQ(::ftruncate(unsealed, off_t(bytes.size())), 0);
    ASSERT_EQ(::pwrite(longer, bytes.constData(), std::size_t(bytes.size()), 0), bytes.size());
    ASSERT_EQ(::pwrite(longer, "", 1, bytes.size()), 1);
    ASSERT_EQ(::fcntl(longer, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE), 0);
    const struct {
        const char *what;
        int file;
    } cases[] = {{"the sealed file", input.File()}, {"an unsealed file", unsealed}, {"a longer file", longer}};
    for (const auto &c : cases) {
        DecodeChild::SRequest r;
        r.format = FIF_JPEG;
        r.memory = c.file == input.File() ? &input.Bytes() : &bytes;
        r.memoryFile = c.file;
        r.flags = JPEG_ACCURATE;
        r.bands = 4;
        // The file the decoder reads the bytes from, seen while it waits for
        // the verdict on the stated header: the very memory file, or another.
        struct stat given {
        }, read{};
        ASSERT_EQ(::fstat(c.file, &given), 0) << c.what;
        bool seen = false;
        r.judge = [&](const DecodeChild::SStated &) {
            const std::vector<int> running = DecodeChild::RunningDecoders();
            if (running.size() == 1) {
                const QByteArray fd =
                    "/proc/" + QByteArray::number(running[0]) + "/fd/" + QByteArray::number(DecodeProtocol::kInputFd);
                seen = ::stat(fd.constData(), &read) == 0;
            }
            DecodeChild::SVerdict verdict;
            verdict.decode = true;
            return verdict;
        };
        const DecodeChild::SOutcome outcome = DecodeChild::Decode(r);
        ASSERT_EQ(outcome.status, DecodeChild::EStatus::Decoded) << c.what;
        ExpectSame(outcome.bitmap, theirs, c.what);
        ASSERT_TRUE(seen) << c.what;
        const bool same = read.st_dev == given.st_dev && read.st_ino == given.st_ino;
        EXPECT_EQ(same, c.file == input.File()) << c.what << ": the decoder read " << (same ? "it" : "a copy");
        EXPECT_EQ(read.st_size, off_t(bytes.size())) << c.what;
        SharedPixels::Unload(outcome.bitmap);
    }
    FreeImage_Unload(theirs);
    ::close(unsealed);
    ::close(longer);
}

// A machine loaded far beyond its cores (three busy processes per core)
// slows the decoders down but refuses none of a folder of good pictures:
// their caps count the CPU time they use, not the time they wait for it.
TEST_F(DecodeChildTest, ABusyMachineStillDecodesEveryGoodFile)
{
    struct SPicture {
        int format;
        QString path;
        int flags;
    };
    std::vector<SPicture> folder;
    for (int i = 0; i < 4; ++i) {
        FIBITMAP *rgb = MakeRGB24(1200 + 16 * unsigned(i), 800, Texture);
        const QByteArray n = QByteArray::number(i);
        folder.push_back(
            {FIF_JPEG, Save(rgb, FIF_JPEG, dir, ("busy" + n + ".jpg").constData()), JPEG_ACCURATE | JPEG_EXIFROTATE});
        folder.push_back({FIF_PNG, Save(rgb, FIF_PNG, dir, ("busy" + n + ".png").constData()), 0});
        folder.push_back({FIF_TIFF, Save(rgb, FIF_TIFF, dir, ("busy" + n + ".tif").constData()), 0});
        SharedPixels::Unload(rgb);
    }
    std::vector<pid_t> busy;
    const long cores = std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
    for (long i = 0; i < 3 * cores; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(120); // never outlives a test that went wrong
            for (volatile unsigned long spin = 0;; spin = spin + 1) {
            }
        }
        if (pid > 0)
            busy.push_back(pid);
    }
    struct SEnd {
        std::vector<pid_t> &pids;
        ~SEnd()
        {
            for (pid_t pid : pids)
                ::kill(pid, SIGKILL);
            for (pid_t pid : pids)
                ::waitpid(pid, nullptr, 0);
        }
    } end{busy};
    ASSERT_EQ(busy.size(), std::size_t(3 * cores));
    SSinkScope scope;
    for (const SPicture &p : folder) {
        FIBITMAP *loaded = PictureFile::Load(p.format, p.path, p.flags).bitmap;
        EXPECT_NE(loaded, nullptr) << p.path.toStdString();
        if (loaded != nullptr) {
            EXPECT_GE(FreeImage_GetWidth(loaded), 1200u);
            EXPECT_EQ(FreeImage_GetHeight(loaded), 800u);
            SharedPixels::Unload(loaded);
        }
    }
    for (const auto &m : scope.sink.messages)
        ADD_FAILURE() << m.text.toStdString();
}

// The decoder says when its answer's file is sized for the pixels, so that
// the window maps them while they are written: that record has no body and
// comes before the answer is whole; one with a body, or one after the done
// record, is none the decoder writes.
TEST(DecodeChildReport, TheSizedRecordComesWithoutABodyBeforeTheAnswerOnly)
{
    using namespace DecodeProtocol;
    std::string before;
    AppendRecord(before, kTaken, nullptr, 0);
    AppendRecord(before, kSized, nullptr, 0);
    AppendRecord(before, kBanded, nullptr, 0);
    AppendRecord(before, kDone, nullptr, 0);
    for (std::size_t piece : {std::size_t(1), std::size_t(3), before.size()}) {
        const DecodeChild::SReport r = DecodeChild::ReadReport(before.data(), before.size(), piece);
        EXPECT_FALSE(r.garbage) << piece;
        EXPECT_TRUE(r.taken && r.banded && r.done) << piece;
    }
    std::string body;
    AppendRecord(body, kTaken, nullptr, 0);
    AppendRecord(body, kSized, "x", 1);
    AppendRecord(body, kDone, nullptr, 0);
    const DecodeChild::SReport withBody = DecodeChild::ReadReport(body.data(), body.size(), 2);
    EXPECT_TRUE(withBody.garbage);
    EXPECT_FALSE(withBody.done);
    std::string after;
    AppendRecord(after, kTaken, nullptr, 0);
    AppendRecord(after, kDone, nullptr, 0);
    AppendRecord(after, kSized, nullptr, 0);
    EXPECT_TRUE(DecodeChild::ReadReport(after.data(), after.size(), 4).garbage);
}

// The decoder's report as the window reads it, from bytes that may come in
// any pieces: the records the protocol defines are taken, and a record the
// decoder never writes (an unknown kind, a body of the wrong length, a body
// longer than the protocol allows, a second stated header) makes the whole
// report garbage, whatever followed it.
TEST(DecodeChildReport, RecordsReadTheSameInEveryPieceAndAWrongRecordIsGarbage)
{
    using namespace DecodeProtocol;
    const int32_t png = FIF_PNG, below = -7;
    SStated stated;
    stated.header = 1;
    stated.width = 640;
    stated.height = 480;
    stated.bpp = 24;
    std::string good;
    AppendRecord(good, kTaken, nullptr, 0);
    AppendRecord(good, kContent, &png, 4);
    AppendRecord(good, kStated, &stated, sizeof(stated));
    AppendRecord(good, kBanded, nullptr, 0);
    AppendRecord(good, kDone, nullptr, 0);
    for (std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(5), std::size_t(7), good.size()}) {
        const DecodeChild::SReport r = DecodeChild::ReadReport(good.data(), good.size(), piece);
        EXPECT_FALSE(r.garbage) << piece;
        EXPECT_TRUE(r.taken && r.done && r.banded && r.stated) << piece;
        EXPECT_FALSE(r.cutOff);
        EXPECT_EQ(r.content, FIF_PNG);
        EXPECT_TRUE(r.header.header);
        EXPECT_EQ(r.header.width, 640u);
        EXPECT_EQ(r.header.height, 480u);
        EXPECT_EQ(r.header.bpp, 24u);
        EXPECT_EQ(r.header.content, FIF_PNG); // the content told before the header
    }
    // A record cut short is not taken, and is no garbage yet.
    const DecodeChild::SReport cut = DecodeChild::ReadReport(good.data(), good.size() - 1, 3);
    EXPECT_FALSE(cut.done);
    EXPECT_FALSE(cut.garbage);
    // A format below -1 is no format at all.
    std::string low;
    AppendRecord(low, kContent, &below, 4);
    EXPECT_EQ(DecodeChild::ReadReport(low.data(), low.size(), 1).content, -1);

    const std::string longBody(kLongestBody + 1, 'x');
    struct {
        const char *what;
        char kind;
        std::string body;
    } const wrong[] = {
        {"an unknown kind", 'Z', ""},
        {"a done record with a body", kDone, "x"},
        {"a content record of two bytes", kContent, "ab"},
        {"a stated header one byte short", kStated, std::string(sizeof(SStated) - 1, '\0')},
        {"a message without its format", kMessage, "abc"},
        {"a body longer than the protocol allows", kMessage, longBody},
    };
    for (const auto &w : wrong) {
        std::string bytes;
        AppendRecord(bytes, kTaken, nullptr, 0);
        AppendRecord(bytes, w.kind, w.body.data(), uint32_t(w.body.size()));
        AppendRecord(bytes, kDone, nullptr, 0);
        const DecodeChild::SReport r = DecodeChild::ReadReport(bytes.data(), bytes.size(), 4);
        EXPECT_TRUE(r.garbage) << w.what;
        EXPECT_FALSE(r.done) << w.what; // nothing after it is taken
    }
    std::string twice = good;
    AppendRecord(twice, kStated, &stated, sizeof(stated));
    EXPECT_TRUE(DecodeChild::ReadReport(twice.data(), twice.size(), 64).garbage);
}
