#include "exposure/seriesbufferfile.h"

#include "MP_calc.h"
#include "mp_test_guard.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SCompressionScope {
    explicit SCompressionScope(int m) : mode(m) {}
    mptest::SettingGuard<MP_UI_GetBufferCompressionMode, MP_UI_SetBufferCompressionMode> mode;
    mptest::SettingGuard<MP_UI_GetCompressionLevel, MP_UI_SetCompressionLevel> level{1};
};

std::vector<char> Pattern(unsigned n)
{
    std::vector<char> v(n);
    for (unsigned i = 0; i < n; ++i)
        v[i] = char((i * 7 + i / 13) & 0xFF);
    return v;
}

void WriteRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(BufferFile, RoundTripWithAndWithoutCompression)
{
    QTemporaryDir tmp;
    for (int mode : {1, 0}) {
        SCompressionScope scope(mode);
        const std::vector<char> data = Pattern(6 * 31 * 17);
        const QString path = tmp.filePath(QString("CMap%1.dat").arg(mode));
        ASSERT_EQ(SaveSeriesDataBuffer(data.data(), unsigned(data.size()), path), 0);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        if (mode) {
            EXPECT_EQ(qUncompress(stored), QByteArray(data.data(), int(data.size()))) << "plain qCompress output";
        } else {
            EXPECT_EQ(stored, QByteArray(data.data(), int(data.size())));
        }
        std::vector<char> back(data.size(), 'x');
        EXPECT_EQ(LoadSeriesDataBuffer(back.data(), unsigned(back.size()), path), 0);
        EXPECT_EQ(back, data) << "mode " << mode;
    }
}

TEST(BufferFile, DamagedShortOrMissingFilesAreRefusedAndZeroed)
{
    QTemporaryDir tmp;
    const std::vector<char> data = Pattern(600);
    const unsigned n = unsigned(data.size());
    const QByteArray good = qCompress(reinterpret_cast<const uchar *>(data.data()), int(n), 1);

    QByteArray wrongLength = good;
    wrongLength[3] = char(wrongLength[3] + 1); // stored length no longer 600
    QByteArray hugeLength = good;
    hugeLength[0] = char(0x7F); // claims ~2 GB: never allocated
    QByteArray brokenStream = good;
    for (int i = 8; i < brokenStream.size(); ++i)
        brokenStream[i] = char(0x55);
    const QByteArray shortCompressed = qCompress(reinterpret_cast<const uchar *>(data.data()), 300, 1);

    struct Case {
        const char *what;
        int mode;
        QByteArray bytes;
        bool create;
    } cases[] = {
        {"missing file", 1, QByteArray(), false},
        {"empty file", 1, QByteArray(), true},
        {"wrong stored length", 1, wrongLength, true},
        {"huge stored length", 1, hugeLength, true},
        {"damaged zlib stream", 1, brokenStream, true},
        {"fewer bytes than asked", 1, shortCompressed, true},
        {"short raw file", 0, QByteArray(data.data(), 599), true},
        {"oversized garbage", 1, QByteArray(4 * 1024 * 1024, 'g'), true},
    };
    int i = 0;
    for (const Case &c : cases) {
        SCompressionScope scope(c.mode);
        const QString path = tmp.filePath(QString("case%1.dat").arg(i++));
        if (c.create)
            WriteRaw(path, c.bytes);
        std::vector<char> dst(n, 'x');
        testing::internal::CaptureStderr();
        const int r = LoadSeriesDataBuffer(dst.data(), n, path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, 1) << c.what;
        EXPECT_FALSE(err.empty()) << c.what << ": a failed read is reported";
        EXPECT_EQ(std::count(dst.begin(), dst.end(), 0), long(n)) << c.what << ": destination zeroed";
    }
}

TEST(BufferFile, FailedSaveReportsAndKeepsTheOldFile)
{
    QTemporaryDir tmp;
    SCompressionScope scope(1);
    const std::vector<char> data = Pattern(60);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveSeriesDataBuffer(data.data(), 60, tmp.filePath("no/such/folder/x.dat")), 1);
    EXPECT_EQ(SaveSeriesDataBuffer(nullptr, 60, tmp.filePath("x.dat")), 1);
    testing::internal::GetCapturedStderr();

    const QString path = tmp.filePath("keep.dat");
    ASSERT_EQ(SaveSeriesDataBuffer(data.data(), 60, path), 0);
    const std::vector<char> other = Pattern(120);
    ASSERT_EQ(SaveSeriesDataBuffer(other.data(), 120, path), 0);
    std::vector<char> back(120);
    EXPECT_EQ(LoadSeriesDataBuffer(back.data(), 120, path), 0);
    EXPECT_EQ(back, other) << "the replacement is complete";
}

TEST(BufferFile, PictureWhoseByteCountDoesNotMatchItsSizeIsRefused)
{
    // The transform reads width x height x 6 bytes; a smaller count must not
    // let it run past the buffer (and a larger one would store garbage).
    SCompressionScope scope(1);
    QTemporaryDir dir;
    const QString path = dir.filePath("CMap0000.dat");
    std::vector<unsigned short> picture(8 * 8 * 3, 1000);
    struct SCase {
        int width, height;
        unsigned bytes;
    };
    for (const SCase &c :
         {SCase{8, 8, 8 * 8 * 6 - 6}, SCase{16, 8, 8 * 8 * 6}, SCase{0, 8, 8 * 8 * 6}, SCase{8, -1, 8 * 8 * 6}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(SaveSeriesPicture(picture.data(), c.width, c.height, c.bytes, 8, path), 1);
        EXPECT_FALSE(QFile::exists(path));
    }
    ASSERT_EQ(SaveSeriesPicture(picture.data(), 8, 8, 8 * 8 * 6, 8, path), 0);
    std::vector<unsigned short> back(8 * 8 * 3, 7);
    EXPECT_EQ(LoadSeriesPicture(back.data(), 16, 8, 8 * 8 * 6, 8, path), 1);
    EXPECT_EQ(back[0], 0) << "a refused picture is left zeroed";
    EXPECT_EQ(LoadSeriesPicture(back.data(), 8, 8, 8 * 8 * 6, 8, path), 0);
}

namespace {

std::vector<unsigned short> RandomPicture(int w, int h, unsigned seed)
{
    std::vector<unsigned short> v(size_t(w) * h * 3);
    for (auto &x : v) {
        seed = seed * 1103515245u + 12345u;
        x = (unsigned short)(seed >> 8);
    }
    return v;
}

std::vector<unsigned short> RoundTrip(std::vector<unsigned short> v, int w, int h, int mode)
{
    EXPECT_EQ(MP_UI_ConvertToCompress(v.data(), w, h, mode), 0);
    EXPECT_EQ(MP_UI_ConvertFromCompress(v.data(), w, h, mode), 0);
    return v;
}

QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A headered picture is decoded with the mode and compression it was written
// with, whatever the caller's mode and the current switch; a file without
// header (an older save) is decoded with the caller's mode.
TEST(BufferFile, PictureDecodesWithItsOwnModeAndOldFilesWithTheCallers)
{
    constexpr int W = 16, H = 16;
    const std::vector<unsigned short> picture = RandomPicture(W, H, 99u);
    QTemporaryDir tmp;
    for (int saved : {8, 4, 3, 0}) {
        const std::vector<unsigned short> expected = RoundTrip(picture, W, H, saved);
        const QString path = tmp.filePath(QString("CMap%1.dat").arg(saved));
        {
            SCompressionScope scope(1);
            ASSERT_EQ(SaveSeriesPicture(picture.data(), W, H, W * H * 6, saved, path), 0);
        }
        for (int current : {8, 4, 1, 2, 0}) {
            for (int switchOn : {1, 0}) {
                SCOPED_TRACE(::testing::Message() << saved << " read as " << current << ", switch " << switchOn);
                SCompressionScope scope(switchOn);
                std::vector<unsigned short> back(picture.size(), 7);
                EXPECT_EQ(LoadSeriesPicture(back.data(), W, H, W * H * 6, current, path), 0);
                EXPECT_EQ(back, expected);
            }
        }
        // The same picture as an older save stored it: no header.
        SCompressionScope scope(1);
        std::vector<unsigned short> stored = picture;
        ASSERT_EQ(MP_UI_ConvertToCompress(stored.data(), W, H, saved), 0);
        const QString old = tmp.filePath(QString("old%1.dat").arg(saved));
        WriteRaw(old, qCompress(reinterpret_cast<const uchar *>(stored.data()), W * H * 6));
        std::vector<unsigned short> back(picture.size(), 7);
        EXPECT_EQ(LoadSeriesPicture(back.data(), W, H, W * H * 6, saved, old), 0);
        EXPECT_EQ(back, expected);
    }
}

// What a file is, from its first bytes and size, before its payload is read;
// and a read that refuses zeroes the buffer.
TEST(BufferFile, InspectAndRefuseHeaderedFiles)
{
    SCompressionScope scope(1);
    constexpr int W = 8, H = 4;
    std::vector<unsigned short> map(W * H);
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = (unsigned short)(i * 977u);
    QTemporaryDir tmp;
    const QString path = tmp.filePath("MWMap0000.dat");
    quint32 checksum = 0;
    ASSERT_EQ(WriteSeriesFile(map.data(), W, H, 2, 5, path, &checksum), 0);
    const QByteArray good = ReadBytes(path);
    EXPECT_EQ(checksum, SeriesFileChecksum(good.constData() + 48, good.size() - 48));
    EXPECT_EQ(SeriesFileChecksum("123456789", 9), 0xCBF43926u); // the CRC-32 check value

    SSeriesFileHeader h;
    EXPECT_EQ(InspectSeriesFile(path, W * H * 2, &h), eSeriesFileHeadered);
    EXPECT_EQ(h.width, unsigned(W));
    EXPECT_EQ(h.height, unsigned(H));
    EXPECT_EQ(h.bytesPerPixel, 2u);
    EXPECT_EQ(h.mode, -1) << "a map is never transformed";
    EXPECT_TRUE(h.compressed);
    EXPECT_EQ(h.checksum, checksum);

    QByteArray badCrc = good;
    badCrc[good.size() - 1] = char(badCrc[good.size() - 1] ^ 0x40);
    QByteArray longer = good + QByteArray("x");
    QByteArray badVersion = good;
    badVersion[8] = 9;
    const struct {
        const char *what;
        QByteArray bytes;
        ESeriesFileKind kind;
    } cases[] = {
        {"payload damaged", badCrc, eSeriesFileHeadered}, // only reading finds it
        {"a byte too many", longer, eSeriesFileDamaged},  {"unknown version", badVersion, eSeriesFileDamaged},
        {"magic only", good.left(8), eSeriesFileDamaged}, {"empty", QByteArray(), eSeriesFileDamaged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString p = tmp.filePath("case.dat");
        WriteRaw(p, c.bytes);
        EXPECT_EQ(InspectSeriesFile(p, W * H * 2, nullptr), c.kind);
        std::vector<unsigned short> back(W * H, 7);
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadSeriesMap(back.data(), W, H, p), 1);
        EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
        EXPECT_EQ(std::count(back.begin(), back.end(), 0), long(W * H));
    }
    EXPECT_EQ(InspectSeriesFile(tmp.filePath("none.dat"), W * H * 2, nullptr), eSeriesFileMissing);

    // Another size, another checksum than the project lists: refused.
    std::vector<unsigned short> back(W * H, 7);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadSeriesFile(back.data(), H, W, 2, -1, path), 1);
    const quint32 wrong = checksum ^ 1u;
    EXPECT_EQ(ReadSeriesFile(back.data(), W, H, 2, -1, path, &wrong), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadSeriesFile(back.data(), W, H, 2, -1, path, &checksum), 0);
    EXPECT_EQ(back, map);
}

// The selective painter's buffer files are read in the form they were
// written, whatever the compression switch says now; what is neither form
// is refused and zeroed.
TEST(BufferFile, EitherFormFollowsTheFileNotTheSwitch)
{
    QTemporaryDir tmp;
    const std::vector<char> data = Pattern(6 * 4 * 2);
    const unsigned n = unsigned(data.size());
    for (int written : {1, 0}) {
        for (int reading : {1, 0}) {
            const QString path = tmp.filePath(QString("mask%1%2.dat").arg(written).arg(reading));
            {
                SCompressionScope scope(written);
                ASSERT_EQ(SaveSeriesDataBuffer(data.data(), n, path), 0);
            }
            SCompressionScope scope(reading);
            std::vector<char> back(n, 'x');
            EXPECT_EQ(LoadSeriesDataBufferEitherForm(back.data(), n, path), 0) << written << reading;
            EXPECT_EQ(back, data) << "written " << written << " read " << reading;
        }
    }
    const QByteArray good = qCompress(reinterpret_cast<const uchar *>(data.data()), int(n), 1);
    QByteArray broken = good;
    for (int i = 8; i < broken.size(); ++i)
        broken[i] = char(0x55);
    const QByteArray cases[] = {QByteArray(data.data(), int(n) - 1), broken, QByteArray(int(n) + 1, 'g'),
                                QByteArray(4 * 1024 * 1024, 'g')};
    int i = 0;
    for (const QByteArray &bytes : cases) {
        const QString path = tmp.filePath(QString("bad%1.dat").arg(i++));
        WriteRaw(path, bytes);
        std::vector<char> dst(n, 'x');
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadSeriesDataBufferEitherForm(dst.data(), n, path), 1) << i;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(dst.begin(), dst.end(), 0), long(n)) << i;
    }
    std::vector<char> dst(n, 'x');
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSeriesDataBufferEitherForm(dst.data(), n, tmp.filePath("gone.dat")), 1);
    testing::internal::GetCapturedStderr();
}

namespace {

// Every reader of a project's buffer files given a FIFO in a file's place;
// run in a child whose alarm turns a wait for ever into a failure. Exit 0
// when each refused at once (and zeroed its buffer).
[[noreturn]] void ReadFifos(const QString &path)
{
    ::alarm(20);
    const int W = 4, H = 3;
    std::vector<unsigned short> buffer(std::size_t(W) * H * 3, 7);
    char *bytes = reinterpret_cast<char *>(buffer.data());
    const unsigned n = unsigned(buffer.size() * 2);
    bool refused = LoadSeriesDataBuffer(bytes, n, path) == 1 && buffer[0] == 0;
    buffer.assign(buffer.size(), 7);
    refused = refused && LoadSeriesDataBufferEitherForm(bytes, n, path) == 1 && buffer[0] == 0;
    refused = refused && InspectSeriesFile(path, n, nullptr) == eSeriesFileMissing;
    refused = refused && ReadSeriesFile(buffer.data(), W, H, 6, -1, path) == 1;
    refused = refused && LoadSeriesPicture(buffer.data(), W, H, n, 8, path) == 1;
    refused = refused && LoadSeriesMap(buffer.data(), W, H, path) == 1;
    _exit(refused ? 0 : 1);
}

} // namespace

// A FIFO among a project's files would make a plain open wait for a writer
// for ever: the readers open regular files only and refuse it at once.
TEST(BufferFile, AFifoInAFilesPlaceIsRefusedAtOnce)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("ExposureSeries.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ReadFifos(path), testing::ExitedWithCode(0), "");
}

// A picture decoded from a file and stored again unchanged is that file's
// payload again, byte for byte, however often it goes round: the lossy
// transform never runs on its own output. An older file without header
// gives its payload to the headered file. A buffer that changed, a file that
// no longer holds what was read from it, or another transform mode is
// stored anew from the picture.
TEST(BufferFile, AnUnchangedPictureIsStoredAgainByteForByte)
{
    constexpr int W = 24, H = 16; // whole DCT blocks and an edge strip
    const std::vector<unsigned short> picture = RandomPicture(W, H, 7u);
    QTemporaryDir tmp;
    SCompressionScope scope(1);
    ForgetStoredSeriesFiles();

    for (int mode : {8, 3}) {
        SCOPED_TRACE(mode);
        const QString first = tmp.filePath(QString("first%1.dat").arg(mode));
        ASSERT_EQ(SaveSeriesPicture(picture.data(), W, H, W * H * 6, mode, first), 0);
        const QByteArray stored = ReadBytes(first);
        const std::vector<unsigned short> shown = RoundTrip(picture, W, H, mode);
        ASSERT_NE(shown, picture) << "a pattern the transform does not give back";
        QString from = first;
        for (int round = 0; round < 5; ++round) {
            std::vector<unsigned short> back(picture.size(), 7);
            ASSERT_EQ(LoadSeriesPicture(back.data(), W, H, W * H * 6, mode, from), 0);
            ASSERT_EQ(back, shown) << "round " << round;
            const QString next = tmp.filePath(QString("r%1_%2.dat").arg(mode).arg(round));
            ASSERT_EQ(SaveSeriesPicture(back.data(), W, H, W * H * 6, mode, next), 0);
            EXPECT_EQ(ReadBytes(next), stored) << "round " << round;
            QFile::remove(from); // the older generation goes
            from = next;
        }
        // The picture in memory that was saved first is stored the same way.
        const QString again = tmp.filePath(QString("again%1.dat").arg(mode));
        ASSERT_EQ(SaveSeriesPicture(picture.data(), W, H, W * H * 6, mode, again), 0);
        EXPECT_EQ(ReadBytes(again), stored);
    }

    // An older file without header: its payload, under a header naming its mode.
    std::vector<unsigned short> transformed = picture;
    ASSERT_EQ(MP_UI_ConvertToCompress(transformed.data(), W, H, 4), 0);
    const QByteArray legacyPayload = qCompress(reinterpret_cast<const uchar *>(transformed.data()), W * H * 6);
    const QString legacy = tmp.filePath("legacy.dat");
    WriteRaw(legacy, legacyPayload);
    std::vector<unsigned short> back(picture.size(), 7);
    ASSERT_EQ(LoadSeriesPicture(back.data(), W, H, W * H * 6, 4, legacy), 0);
    const QString converted = tmp.filePath("converted.dat");
    ASSERT_EQ(SaveSeriesPicture(back.data(), W, H, W * H * 6, 4, converted), 0);
    const QByteArray headered = ReadBytes(converted);
    EXPECT_EQ(headered.mid(kSeriesFileHeaderBytes), legacyPayload);
    std::vector<unsigned short> reread(picture.size(), 7);
    ASSERT_EQ(LoadSeriesPicture(reread.data(), W, H, W * H * 6, 0, converted), 0);
    EXPECT_EQ(reread, back);

    // What must be transformed anew: a picture that changed, another mode,
    // and a file that no longer holds the payload read from it.
    const std::vector<unsigned short> fresh = RandomPicture(W, H, 11u);
    const QString base = tmp.filePath("base.dat");
    ASSERT_EQ(SaveSeriesPicture(fresh.data(), W, H, W * H * 6, 8, base), 0);
    ASSERT_EQ(LoadSeriesPicture(back.data(), W, H, W * H * 6, 8, base), 0);
    const QByteArray baseBytes = ReadBytes(base);
    struct Case {
        const char *what;
        bool retouch, replaceFile;
        int mode;
    };
    for (const Case c : {Case{"retouched", true, false, 8}, Case{"other mode", false, false, 3},
                         Case{"file replaced", false, true, 8}}) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned short> p = back;
        if (c.retouch)
            p[5] ^= 0x0400;
        if (c.replaceFile) {
            const std::vector<unsigned short> other = RandomPicture(W, H, 8u);
            const QString elsewhere = tmp.filePath("elsewhere.dat");
            ASSERT_EQ(SaveSeriesPicture(other.data(), W, H, W * H * 6, 8, elsewhere), 0);
            WriteRaw(base, ReadBytes(elsewhere)); // behind the program's back
        }
        const QString out = tmp.filePath(QString("anew_%1.dat").arg(c.what));
        ASSERT_EQ(SaveSeriesPicture(p.data(), W, H, W * H * 6, c.mode, out), 0);
        EXPECT_NE(ReadBytes(out), baseBytes);
        std::vector<unsigned short> got(picture.size(), 7);
        ASSERT_EQ(LoadSeriesPicture(got.data(), W, H, W * H * 6, c.mode, out), 0);
        EXPECT_EQ(got, RoundTrip(p, W, H, c.mode));
    }
    ForgetStoredSeriesFiles();
}
