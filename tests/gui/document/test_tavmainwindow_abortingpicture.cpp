// A picture whose decoder aborts, handed to a running window (a second
// start's command line, as a double-click sends it): the decode ends in its
// own process, and the window lives on to open the next picture. Tiny files
// stating huge pictures are refused as quickly, and the photo stays.
#include "mainwindow/tavmainwindow.h"
#include "aborting_tiff.h"
#include "decoder_cost.h"
#include "unfilled_files.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

QString MasterPath(const TavMainWindow &w)
{
    return w.Document().ExposureSeries() && w.Document().ExposureSeries()->GetMaster()
               ? w.Document().ExposureSeries()->GetMaster()->m_sFilePath
               : QString();
}

} // namespace

TEST(TavMainWindowAbortingPicture, AHandedOverPictureThatAbortsItsDecoderLeavesTheWindowRunning)
{
    QTemporaryDir dir;
    const QString first = dir.path() + "/offen.png";
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 30));
    ASSERT_TRUE(image.save(first));
    // It passes every header check: only its decoding process stands
    // between FreeImage's abort and the window.
    const QString aborting = mptest::WriteTiffWithAbortingThumbnail(dir.path() + "/bricht ab.tif");
    ASSERT_FALSE(aborting.isEmpty());

    // "Nein" to the question whether to save the changed document.
    const auto previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    TavMainWindow window(-1, first, "Linux");
    ASSERT_EQ(MasterPath(window), first);
    // The error line would wait for "Fortfahren" in the progress window.
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    window.Parts().pSaveProjectAction->setEnabled(true);
    window.receiveMessage(aborting);
    TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    EXPECT_NE(MasterPath(window), aborting);
    // The window still works: the next hand-over opens its picture.
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    window.receiveMessage(first);
    TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    EXPECT_EQ(MasterPath(window), first);
    TavMessageBox::SetAnswerHook(previous);
}

// Tiny files whose headers state pictures of up to 268 megapixels that
// their data cannot fill, handed to a running window: each is refused at a
// cost of under 2 s of CPU time and 300 MB for the window's process and
// its decoders (each decoder measured by itself, at its end), and the
// window keeps its photo.
TEST(TavMainWindowAbortingPicture, TinyFilesStatingHugePicturesHandedOverLeaveThePhotoOpen)
{
    QTemporaryDir dir;
    const QString first = dir.path() + "/offen.png";
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 30));
    ASSERT_TRUE(image.save(first));
    const auto previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    // The spare decoder made for an earlier test's pictures (its answer's
    // pages made for them) is taken by the photo, before the files come.
    ASSERT_TRUE(decodercost::Settle());
    TavMainWindow window(-1, first, "Linux");
    ASSERT_EQ(MasterPath(window), first);
    const unsigned width = window.Document().ExposureSeries()->m_uiWidth;
    int measured = 0;
    for (const loadtest::SUnfilledFile &file : loadtest::UnfilledFiles()) {
        const QString path = dir.path() + "/" + QString::fromLatin1(file.name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file.bytes);
        f.close();
        const decodercost::CMeter meter;
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        window.receiveMessage(path);
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
        const decodercost::SCost cost = meter.Stop();
        std::printf("%-28s %s\n", file.name, cost.Describe().c_str());
        measured += cost.decoders.empty() ? 0 : 1;
        EXPECT_LT(cost.CpuSeconds(), 2.0) << file.name << ": " << cost.Describe();
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // A sanitizer's shadow memory and quarantine make every process of
        // the tree several times larger; the bound holds for the program.
        EXPECT_LT(cost.PeakMb(), 300u) << file.name << ": " << cost.Describe();
#endif
        EXPECT_EQ(MasterPath(window), first) << file.name;
        ASSERT_TRUE(window.Document().ExposureSeries() != nullptr) << file.name;
        EXPECT_EQ(window.Document().ExposureSeries()->m_uiWidth, width) << file.name;
    }
    // The files are read in decoders, and each of those was seen.
    EXPECT_GT(measured, 0);
    TavMessageBox::SetAnswerHook(previous);
}
