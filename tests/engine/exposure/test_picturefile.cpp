// The picture reader's refusals: every file it cannot turn into a picture
// gives one error line that names the cause, and the reader tells its caller
// that it has spoken, so no vaguer line follows.
#include "loading_fixture.h"

#include "exposure/picturefile.h"
#include "exposure/sharedpixels.h"

#include <gtest/gtest.h>

#include <QFile>

#include "exposure/picturemagic.h"

#include <chrono>
#include <sys/stat.h>
#include <unistd.h>

using namespace loadtest;

namespace {

class PictureFileRefusals : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLibrary(); }
    QTemporaryDir dir;

    QString Write(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

unsigned Texture(unsigned x, unsigned y)
{
    return (((x * 7) & 0xFF) << 16) | (((y * 5) & 0xFF) << 8) | ((x ^ y) & 0xFF);
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(PictureFileRefusals, EachFailureNamesItsCauseOnce)
{
    FIBITMAP *b = MakeRGB24(96, 64, Texture);
    const QByteArray jpeg = ReadAll(Save(b, FIF_JPEG, dir, "whole.jpg", JPEG_QUALITYGOOD));
    SharedPixels::Unload(b);
    ASSERT_GT(jpeg.size(), 1000);
    ASSERT_EQ(uchar(jpeg.at(jpeg.size() - 1)), 0xD9);

    // A segment in front of the scan that carries a scan and an end marker
    // of its own, as an EXIF thumbnail does: the end marker found there is
    // not the picture's.
    QByteArray thumb("\xFF\xE2\x00\x0C"
                     "\xFF\xDA\x00\x02"
                     "\x00\x00"
                     "\xFF\xD9",
                     12);
    const QByteArray withThumb = QByteArray(jpeg).insert(2, thumb);
    // A frame header whose sample precision libjpeg does not take: a JPEG by
    // its content that cannot be decoded.
    QByteArray badPrecision = jpeg;
    const qsizetype sof = badPrecision.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    badPrecision[sof + 4] = char(7);

    const struct {
        const char *name;
        QByteArray bytes;
        const char *message; // null: the picture loads
    } cases[] = {
        {"cut.jpg", jpeg.left(jpeg.size() * 6 / 10), "Die Datei ist abgeschnitten. (96 x 64)"},
        {"cut-thumb.jpg", withThumb.left(withThumb.size() * 6 / 10), "Die Datei ist abgeschnitten. (96 x 64)"},
        {"cut-head.jpg", jpeg.left(120), "Die Datei ist abgeschnitten."},
        {"empty.jpg", QByteArray(), "Die Datei ist leer."},
        {"text.jpg", QByteArray("Dies ist kein Bild, nur Text.\n"), "Die Datei ist kein Bild."},
        {"precision.jpg", badPrecision, "Die Datei ist beschädigt."},
        {"whole.jpg", jpeg, nullptr},
        {"thumb.jpg", withThumb, nullptr},
        // Bytes after the end marker (a camera's trailer) do not cut it.
        {"trailer.jpg", jpeg + QByteArray(300, '\x5a'), nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(c.name, c.bytes);
        SSinkScope scope;
        const PictureFile::SLoadResult result = PictureFile::Load(FIF_JPEG, path, JPEG_ACCURATE | JPEG_EXIFROTATE);
        FIBITMAP *loaded = result.bitmap;
        const auto errors = scope.sink.OfType(2);
        if (c.message == nullptr) {
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(FreeImage_GetWidth(loaded), 96u);
            SharedPixels::Unload(loaded);
            EXPECT_TRUE(errors.empty());
            EXPECT_FALSE(result.reported);
            EXPECT_TRUE(result.failure.isEmpty());
            continue;
        }
        EXPECT_EQ(loaded, nullptr);
        if (loaded)
            SharedPixels::Unload(loaded);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text,
                  QString::fromLatin1(c.name) + ": Datei konnte nicht geladen werden. " + QString::fromUtf8(c.message));
        EXPECT_TRUE(result.reported);
        // The cause alone, for a caller that names it in its own list.
        EXPECT_EQ(result.failure, QString::fromUtf8(c.message));
    }

    // A file that is not there, and a read of the header alone, which stays
    // silent (its callers only look).
    {
        SSinkScope scope;
        EXPECT_EQ(PictureFile::Load(FIF_PNG, dir.filePath("gone.png"), 0).bitmap, nullptr);
        ASSERT_EQ(scope.sink.OfType(2).size(), 1u);
        EXPECT_EQ(scope.sink.OfType(2)[0].text,
                  "gone.png: Datei konnte nicht geladen werden. Die Datei ist nicht vorhanden oder nicht lesbar.");
        scope.sink.messages.clear();
        const PictureFile::SLoadResult empty =
            PictureFile::Load(FIF_JPEG, dir.filePath("empty.jpg"), FIF_LOAD_NOPIXELS);
        EXPECT_EQ(empty.bitmap, nullptr);
        EXPECT_TRUE(scope.sink.messages.empty());
        EXPECT_FALSE(empty.reported);
        // Silent, but a caller that asks learns why.
        EXPECT_EQ(empty.failure, QString("Die Datei ist leer."));
    }
}

// A FIFO or device given as a picture (by its name, or by a link to it) is
// refused at once as what it is: nothing opens it for its data, so nothing
// waits for a writer or reads without end.
TEST_F(PictureFileRefusals, WhatIsNoRegularFileIsRefusedAtOnceForWhatItIs)
{
    const QString fifo = dir.filePath("wartet.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkedFifo = dir.filePath("verweis.png");
    ASSERT_TRUE(QFile::link(fifo, linkedFifo));
    const QString device = dir.filePath("null.tif");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    const struct {
        const char *name;
        QString path;
        int format;
    } cases[] = {
        {"wartet.jpg", fifo, FIF_JPEG},
        {"verweis.png", linkedFifo, FIF_PNG},
        {"null.tif", device, FIF_TIFF},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        alarm(20); // a wait for ever ends the test program instead
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(PictureMagic::Detect(c.path), FIF_UNKNOWN);
        SSinkScope scope;
        const PictureFile::SLoadResult result = PictureFile::Load(c.format, c.path, 0);
        FIBITMAP *loaded = result.bitmap;
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
        alarm(0);
        EXPECT_EQ(loaded, nullptr);
        if (loaded)
            SharedPixels::Unload(loaded);
        EXPECT_LT(ms, 1000);
        const auto errors = scope.sink.OfType(2);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text, QString::fromLatin1(c.name) +
                                      ": Datei konnte nicht geladen werden. Die Datei ist keine gewöhnliche Datei "
                                      "(sondern eine FIFO, ein Socket oder ein Gerät).");
        EXPECT_TRUE(result.reported);
    }
}
