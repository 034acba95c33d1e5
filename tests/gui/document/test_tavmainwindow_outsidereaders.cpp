// The readers of a handed-over picture besides its decode (Exiv2's EXIF
// read, LibRaw's preview probe, FreeImage's type detection) run in its
// decoding process, not in the window: a file that passes every check and
// crashes one of them leaves the window up with its photo, and the window
// opens pictures with FreeImage's readers switched off in its own process.
#include "mainwindow/tavmainwindow.h"
#include "dng_fixture.h"

#include "exposure/decodechild.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"

#include <FreeImage.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QString MasterPath(const TavMainWindow &w)
{
    return w.Document().ExposureSeries() && w.Document().ExposureSeries()->GetMaster()
               ? w.Document().ExposureSeries()->GetMaster()->m_sFilePath
               : QString();
}

void HandOver(TavMainWindow &window, const QString &path)
{
    // The error line would wait for "Fortfahren" in the progress window.
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    window.receiveMessage(path);
    TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
}

QString WritePhoto(const QString &path, const QColor &colour)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
}

// The decoder's stand-in for a reader that crashes on a file, armed for
// every decoder this program starts (before the first is started): only a
// file with the reader's mark after its last byte, where no reader of the
// picture looks, makes it crash.
[[maybe_unused]] const bool g_bCrashingReadersArmed =
    ::setenv("QUORVELS_TEST_CRASHING_READER", "metadata,preview,copy", 1) == 0;

bool Mark(const QString &path, const char *reader)
{
    QFile f(path);
    return f.open(QIODevice::Append) && f.write(QByteArray("quorvels-test-crash:") + reader) > 0;
}

class TavMainWindowOutsideReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    }
    void TearDown() override { TavMessageBox::SetAnswerHook(previous); }
    QTemporaryDir dir;
    TavMessageBox::AnswerHook previous;
};

} // namespace

// A photo whose metadata reader crashes on it: the decode was whole before
// the reader ran, so the photo opens (one decoder for it), and the window
// goes on to open the next.
TEST_F(TavMainWindowOutsideReaders, APhotoWhoseMetadataReaderCrashesOpensAndTheWindowLives)
{
    const QString first = WritePhoto(dir.path() + "/offen.png", QColor(90, 140, 30));
    const QString crashing = WritePhoto(dir.path() + "/metadaten.jpg", QColor(20, 40, 200));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(crashing.isEmpty());
    ASSERT_TRUE(Mark(crashing, "metadata"));
    TavMainWindow window(-1, first, "Linux");
    ASSERT_EQ(MasterPath(window), first);
    const int starts = DecodeChild::DecoderStarts();
    HandOver(window, crashing);
    EXPECT_EQ(MasterPath(window), crashing);
    EXPECT_EQ(DecodeChild::DecoderStarts(), starts + 1) << "one decoder for the photo and its metadata";
    HandOver(window, first);
    EXPECT_EQ(MasterPath(window), first);
}

// A RAW file whose preview probe crashes: that decoder ends, the window
// keeps its photo and opens the next.
TEST_F(TavMainWindowOutsideReaders, ARawFileWhosePreviewProbeCrashesLeavesThePhotoOpen)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    const QString first = WritePhoto(dir.path() + "/offen.png", QColor(90, 140, 30));
    ASSERT_FALSE(first.isEmpty());
    dngtest::SDng dng;
    dngtest::MakePicture(dng);
    dngtest::AddPreview(dng, 32, 24, 200);
    const QString raw = dir.path() + "/vorschau.dng", same = dir.path() + "/ohne Marke.dng";
    ASSERT_TRUE(dngtest::WriteDng(raw, dng));
    ASSERT_TRUE(dngtest::WriteDng(same, dng));
    ASSERT_TRUE(Mark(raw, "preview"));
    TavMainWindow window(-1, first, "Linux");
    ASSERT_EQ(MasterPath(window), first);
    HandOver(window, raw);
    EXPECT_EQ(MasterPath(window), first);
    HandOver(window, same);
    EXPECT_EQ(MasterPath(window), same) << "the same picture opens where its probe does not crash";
}

// FreeImage's readers of the photos' formats switched off in the window's
// process (its type detection then knows none of them): the photos open
// all the same, each from one decoder, because nothing of FreeImage's looks
// at their bytes here.
TEST_F(TavMainWindowOutsideReaders, PhotosOpenWithFreeImagesReadersOffInTheWindow)
{
    const QString first = WritePhoto(dir.path() + "/offen.png", QColor(90, 140, 30));
    const QString jpeg = WritePhoto(dir.path() + "/foto.jpg", QColor(200, 40, 20));
    const QString tiff = dir.path() + "/foto.tif";
    {
        FIBITMAP *b = FreeImage_Allocate(24, 16, 24);
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(tiff).constData(), 0));
        FreeImage_Unload(b);
    }
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(jpeg.isEmpty());
    TavMainWindow window(-1, first, "Linux");
    ASSERT_EQ(MasterPath(window), first);
    const FREE_IMAGE_FORMAT off[] = {FIF_PNG, FIF_JPEG, FIF_TIFF, FIF_RAW};
    int was[4];
    for (int i = 0; i < 4; ++i)
        was[i] = FreeImage_SetPluginEnabled(off[i], FALSE);
    ASSERT_EQ(FreeImage_GetFileType(QFile::encodeName(jpeg).constData(), 0), FIF_UNKNOWN) << "the readers are off here";
    for (const QString &path : {jpeg, tiff, first}) {
        const int starts = DecodeChild::DecoderStarts();
        HandOver(window, path);
        EXPECT_EQ(MasterPath(window), path);
        EXPECT_EQ(DecodeChild::DecoderStarts(), starts + 1) << path.toStdString();
    }
    for (int i = 0; i < 4; ++i)
        FreeImage_SetPluginEnabled(off[i], was[i] == TRUE ? TRUE : FALSE);
}
