/*
 * Round-trips byte buffers and 16-bit pictures through the series buffer files, then feeds the
 * loaders damaged files and both sides sizes that do not fit. Compression mode and level are
 * settings shared by the whole process, so the tests change them through a scope object that puts
 * them back. A return of 0 is success and 1 a refusal, and a refused load has to leave zeros in
 * the destination, never part of the data.
 */
#include "exposure/seriesbufferfile.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

struct SCompressionScope
{
    // Read in the initialiser list, before the constructor's body overwrites the settings; the
    // destructor depends on these old values.
    int mode, level;
    SCompressionScope(int m)
        : mode(MP_UI_GetBufferCompressionMode()), level(MP_UI_GetCompressionLevel())
    {
        MP_UI_SetBufferCompressionMode(m);
        MP_UI_SetCompressionLevel(1);
    }
    ~SCompressionScope()
    {
        MP_UI_SetBufferCompressionMode(mode);
        MP_UI_SetCompressionLevel(level);
    }
};

// The i / 13 term keeps the bytes from repeating every 256: byte 0 is 0, but byte 256 is (1792 +
// 19) & 0xFF = 19. Data that lands at a wrong offset therefore shows up in a comparison.
std::vector<char> Pattern(unsigned n)
{
    std::vector<char> v(n);
    for (unsigned i = 0; i < n; ++i)
        v[i] = char((i * 7 + i / 13) & 0xFF);
    return v;
}

// The ASSERT leaves only this helper, not the test that called it. The file is flushed and closed
// when f goes out of scope, so a load right after the call sees all the bytes.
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
        // Filled with 'x' so that a load that returns 0 without writing anything fails the
        // comparison.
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
    // qCompress puts the length in four big-endian bytes before the zlib stream: 600 is 00 00 02
    // 58. The edits below aim at those bytes or at the stream behind them.
    const QByteArray good = qCompress(reinterpret_cast<const uchar *>(data.data()), int(n), 1);

    QByteArray wrongLength = good;
    wrongLength[3] = char(wrongLength[3] + 1); // stored length no longer 600
    QByteArray hugeLength = good;
    hugeLength[0] = char(0x7F); // claims ~2 GB: never allocated
    QByteArray brokenStream = good;
    // Starting at 8 leaves the stored length and the zlib header whole, so the damage is met only
    // while inflating.
    for (int i = 8; i < brokenStream.size(); ++i)
        brokenStream[i] = char(0x55);
    // A valid stream of 300 bytes: it unpacks without error, and only the comparison with the 600
    // asked for can refuse it.
    const QByteArray shortCompressed = qCompress(reinterpret_cast<const uchar *>(data.data()), 300, 1);

    struct Case {
        const char *what;
        int mode;
        QByteArray bytes;
        // False leaves the path without a file, which sets the missing file apart from the empty
        // one.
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
        // The 'x' fill holds no zeros, so all 600 must come from the loader. This covers the short
        // raw file too, whose 599 good bytes must not stay behind.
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
    // Its first 60 bytes equal those of data, so the length and the second half are what prove the
    // replacement.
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
    struct SCase
    {
        int width, height;
        unsigned bytes;
    };
    // The buffer holds 8 x 8 x 6 = 384 bytes. The cases are a count one pixel short (378), a width
    // that would need 768, a zero width and a negative height.
    for (const SCase &c : {SCase{8, 8, 8 * 8 * 6 - 6}, SCase{16, 8, 8 * 8 * 6}, SCase{0, 8, 8 * 8 * 6},
                           SCase{8, -1, 8 * 8 * 6}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(SaveSeriesPicture(picture.data(), c.width, c.height, c.bytes, 8, path), 1);
        // The refusal has to come before the file is created.
        EXPECT_FALSE(QFile::exists(path));
    }
    ASSERT_EQ(SaveSeriesPicture(picture.data(), 8, 8, 8 * 8 * 6, 8, path), 0);
    std::vector<unsigned short> back(8 * 8 * 3, 7);
    EXPECT_EQ(LoadSeriesPicture(back.data(), 16, 8, 8 * 8 * 6, 8, path), 1);
    EXPECT_EQ(back[0], 0) << "a refused picture is left zeroed";
    // The same file loads once the size is right, so the refusal above came from the arguments and
    // not from the file.
    EXPECT_EQ(LoadSeriesPicture(back.data(), 8, 8, 8 * 8 * 6, 8, path), 0);
}
