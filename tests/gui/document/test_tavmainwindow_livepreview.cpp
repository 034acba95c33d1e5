// The live preview's scale: a photo much larger than the view is edited on its
// preview-size copy; saving and the 1:1 view get the full-size result, and a
// preview mode the user chose stays his.
#include "mainwindow/tavmainwindow.h"
#include "tavimagepreview_testaccess.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "document/csafefilewriter.h"
#include "document/clivepreviewscale.h"
#include "views/tavimagepreview.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "services/tavprogresswindow.h"
#include "tavslider.h"
#include "exposure/sharedpixels.h"

#include "exposure/decodechild.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"
#include "postprocessing/postprocessing_seams.h"

#include "tiff16_fixture.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>
#include "tavmainwindow_testaccess.h"
#include "resident_pages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

QString WritePicture(const QTemporaryDir &dir, int w, int h)
{
    return mptest::WriteTiff16(dir.path() + QString("/pic%1x%2.tiff").arg(w).arg(h), w, h, [](int x, int y, int c) {
        return (unsigned short)(((x * 37 + y * 11 + c * 9000) % 50000) + 4000);
    });
}

// A main window as after start-up (full-size mode, real-time mode), every
// question answered "No" and recorded.
struct SWindow {
    SWindow() : window(-1, QString(), "Linux")
    {
        COptions::getInstance()->m_bPreviewMode = false;
        COptions::getInstance()->m_bRealTimeMode = true;
        window.SyncEngineOptions();
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            questions << box.text();
            return false;
        });
        window.resize(1000, 700);
        window.show();
    }
    ~SWindow()
    {
        window.ReleaseDocument();
        TavMessageBox::SetAnswerHook(previous);
        COptions::getInstance()->m_bPreviewMode = false;
        window.SyncEngineOptions();
    }
    QSize Photo() const
    {
        return QSize(int(window.Document().ExposureSeries()->m_uiWidth),
                     int(window.Document().ExposureSeries()->m_uiHeight));
    }
    QSize Preview() const
    {
        return QSize(int(window.Document().ExposureSeries()->m_uiPreviewWidth),
                     int(window.Document().ExposureSeries()->m_uiPreviewHeight));
    }
    bool PreviewMode() const { return COptions::getInstance()->m_bPreviewMode; }
    QTemporaryDir dir;
    TavMessageBox::AnswerHook previous;
    QStringList questions;
    TavMainWindow window;
};

} // namespace

TEST(CLivePreviewScale, PreviewSizeFollowsTheViewWithinBounds)
{
    const struct {
        QSize view;
        float megapixels;
    } cases[] = {
        {QSize(0, 0), 1.0f},          {QSize(-5, 300), 1.0f},       {QSize(1100, 800), 1.0f},
        {QSize(2560, 1440), 3.6864f}, {QSize(3840, 2160), 8.2944f}, {QSize(20000, 20000), 16.0f},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(CLivePreviewScale::PreviewMegapixels(c.view), c.megapixels, 1e-4f)
            << c.view.width() << "x" << c.view.height();
}

TEST(CLivePreviewScale, OnlyPhotosOfTwiceThePreviewArePreviewed)
{
    const struct {
        QSize photo;
        float megapixels;
        bool wanted;
    } cases[] = {
        {QSize(6000, 4000), 1.0f, true},  {QSize(2000, 1000), 1.0f, true},   {QSize(1999, 1000), 1.0f, false},
        {QSize(1224, 816), 1.0f, false},  {QSize(6000, 4000), 16.0f, false}, {QSize(0, 4000), 1.0f, false},
        {QSize(6000, 4000), 0.0f, false}, {QSize(6000, 4000), NAN, false},   {QSize(6000, 4000), -1.0f, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CLivePreviewScale::WantsPreviewScale(c.photo, c.megapixels), c.wanted)
            << c.photo.width() << "x" << c.photo.height() << " at " << c.megapixels;
}

// A large photo opens at preview scale, its edits are processed there, and a
// save writes the same full-size file as one the user made at full size, with
// no question about the preview mode, and returns to the preview scale.
TEST(TavMainWindowLivePreview, LargePhotoIsEditedAtPreviewScaleAndSavedAtFullSize)
{
    SWindow s;
    TavMainWindow &w = s.window;
    TavMainWindowTestAccess::loadImage(w, WritePicture(s.dir, 2400, 1600), true);
    ASSERT_NE(w.Document().ExposureSeries(), nullptr);
    ASSERT_NE(w.Document().CurrentPostProcessing(), nullptr);
    EXPECT_TRUE(s.PreviewMode());
    EXPECT_TRUE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pPreviewModeButton(w.Parts().pImagePreview)->isChecked());
    ASSERT_LT(s.Preview().width(), s.Photo().width());
    EXPECT_EQ(CPostProcessing::GetBufferSize(), s.Preview());
    EXPECT_EQ(TavImagePreviewTestAccess::m_PixmapSize(w.Parts().pImagePreview), s.Preview());

    // A slider move: one pass, on the preview.
    const int passes = w.Document().MainPassCount();
    w.Document().CurrentPostProcessing()->m_bRecalcNeeded = true;
    TavMainWindowTestAccess::updateCurrentPostProcessing(w);
    EXPECT_EQ(w.Document().MainPassCount(), passes + 1);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), s.Preview());

    w.Parts().pSaveProjectAction->setEnabled(false);
    const QString live = s.dir.path() + "/live.png";
    w.saveResultImage(live, false);
    EXPECT_FALSE(w.Parts().pSaveProjectAction->isEnabled());
    EXPECT_TRUE(s.questions.isEmpty()) << s.questions.join("|").toStdString();
    EXPECT_EQ(QImage(live).size(), s.Photo());
    EXPECT_TRUE(s.PreviewMode());
    EXPECT_TRUE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), s.Preview());

    // The user's own switch to full size, and the save from there.
    TavImagePreviewTestAccess::m_pPreviewModeButton(w.Parts().pImagePreview)->toggle();
    EXPECT_FALSE(s.PreviewMode());
    EXPECT_FALSE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), s.Photo());
    const QString full = s.dir.path() + "/full.png";
    w.saveResultImage(full, false);
    EXPECT_FALSE(s.PreviewMode());
    QFile a(live), b(full);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll());
}

// Opening a photo starts one decoder: its size for the preview scale comes
// from the header readers of the program, its header checks, pixels and
// metadata from that one decoding process.
TEST(TavMainWindowLivePreview, OpeningAPhotoStartsOneDecoder)
{
    SWindow s;
    TavMainWindow &w = s.window;
    FIBITMAP *rgb = FreeImage_Allocate(2400, 1600, 24);
    for (unsigned y = 0; y < 1600; ++y) {
        BYTE *row = FreeImage_GetScanLine(rgb, int(y));
        for (unsigned x = 0; x < 2400 * 3; ++x)
            row[x] = BYTE((x * 7 + y * 3) & 0xFF);
    }
    const QString jpeg = s.dir.path() + "/photo.jpg";
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, rgb, QFile::encodeName(jpeg).constData(), JPEG_QUALITYGOOD));
    SharedPixels::Unload(rgb);
    for (const QString &path : {jpeg, WritePicture(s.dir, 2400, 1600)}) {
        SCOPED_TRACE(path.toStdString());
        COptions::getInstance()->m_bPreviewMode = false;
        TavMainWindowTestAccess::m_bLivePreviewScale(w) = false;
        w.SyncEngineOptions();
        const int before = DecodeChild::DecoderStarts();
        TavMainWindowTestAccess::loadImage(w, path, true);
        ASSERT_NE(w.Document().ExposureSeries(), nullptr);
        EXPECT_EQ(s.Photo(), QSize(2400, 1600));
        EXPECT_TRUE(s.PreviewMode()) << "the header gave the size for the preview scale";
        w.Document().ExposureSeries()->GetMaster()->GetExif();
        EXPECT_EQ(DecodeChild::DecoderStarts(), before + 1);
    }
}

// A large photo opened at preview scale is held once at full size: the
// series' full-size working picture stays unwritten (no memory) until the
// save merges at full size, which then holds the master's picture exactly.
TEST(TavMainWindowLivePreview, ALargePhotoIsHeldOnceAtFullSizeUntilTheSave)
{
    SWindow s;
    TavMainWindow &w = s.window;
    TavMainWindowTestAccess::loadImage(w, WritePicture(s.dir, 2400, 1600), true);
    ASSERT_NE(w.Document().ExposureSeries(), nullptr);
    ASSERT_TRUE(s.PreviewMode());
    CExposure *master = w.Document().ExposureSeries()->GetMaster();
    ASSERT_NE(master, nullptr);
    ASSERT_NE(w.Document().ExposureSeries()->m_pusBuffer, nullptr);
    const size_t bytes = size_t(2400) * 1600 * 6;
    EXPECT_GT(ResidentPages(master->m_pusBuffer, bytes), bytes / size_t(sysconf(_SC_PAGESIZE)) - 2);
    EXPECT_LE(ResidentPages(w.Document().ExposureSeries()->m_pusBuffer, bytes), 2u)
        << "the working picture holds no full-size copy before it is needed";

    const QString saved = s.dir.path() + "/saved.png";
    w.saveResultImage(saved, false);
    EXPECT_EQ(QImage(saved).size(), QSize(2400, 1600));
    EXPECT_EQ(0, std::memcmp(w.Document().ExposureSeries()->m_pusBuffer, master->m_pusBuffer, bytes));
    EXPECT_TRUE(s.PreviewMode());
}

// 1:1 shows the full-size result; fitting the photo again returns to the
// preview scale, with the fit button on.
TEST(TavMainWindowLivePreview, ActualSizeShowsFullSizeAndFitReturnsToThePreview)
{
    SWindow s;
    TavMainWindow &w = s.window;
    TavMainWindowTestAccess::loadImage(w, WritePicture(s.dir, 2400, 1600), true);
    ASSERT_TRUE(s.PreviewMode());
    ASSERT_FALSE(w.Parts().pSaveProjectAction->isEnabled());

    TavImagePreviewTestAccess::m_pZoom1to1Button(w.Parts().pImagePreview)->click();
    EXPECT_FALSE(w.Parts().pSaveProjectAction->isEnabled());
    EXPECT_FALSE(s.PreviewMode());
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pPreviewModeButton(w.Parts().pImagePreview)->isChecked());
    EXPECT_EQ(CPostProcessing::GetBufferSize(), s.Photo());
    EXPECT_EQ(TavImagePreviewTestAccess::m_PixmapSize(w.Parts().pImagePreview), s.Photo());
    EXPECT_EQ(w.Parts().pImagePreview->GetZoom(),
              TavImagePreviewTestAccess::m_pZoomSlider(w.Parts().pImagePreview)->GetCenterValueInt());
    // A save at 1:1 stays at full size.
    w.saveResultImage(s.dir.path() + "/at1to1.png", false);
    EXPECT_FALSE(s.PreviewMode());
    EXPECT_FALSE(w.Parts().pSaveProjectAction->isEnabled());
    // An edit at 1:1 is processed at full size.
    w.Document().CurrentPostProcessing()->m_bRecalcNeeded = true;
    TavMainWindowTestAccess::updateCurrentPostProcessing(w);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), s.Photo());
    EXPECT_TRUE(w.Parts().pSaveProjectAction->isEnabled());
    w.Parts().pSaveProjectAction->setEnabled(false); // as after saving the project

    TavImagePreviewTestAccess::m_pFitToScreenButton(w.Parts().pImagePreview)->click();
    // Switching the scale is no edit of the document.
    EXPECT_FALSE(w.Parts().pSaveProjectAction->isEnabled());
    EXPECT_TRUE(s.PreviewMode());
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pPreviewModeButton(w.Parts().pImagePreview)->isChecked());
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(w.Parts().pImagePreview)->isChecked());
    EXPECT_EQ(CPostProcessing::GetBufferSize(), s.Preview());
    EXPECT_EQ(TavImagePreviewTestAccess::m_PixmapSize(w.Parts().pImagePreview), s.Preview());
    EXPECT_TRUE(s.questions.isEmpty()) << s.questions.join("|").toStdString();
}

// A project of a large photo, opened in full-size mode, switches to the
// preview scale once it is loaded: the preview shows the merged picture, not
// an empty buffer.
TEST(TavMainWindowLivePreview, ProjectOfALargePhotoShowsItsPictureAtPreviewScale)
{
    SWindow s;
    TavMainWindow &w = s.window;
    TavMainWindowTestAccess::loadImage(w, WritePicture(s.dir, 2400, 1600), true);
    ASSERT_TRUE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    const QString project = s.dir.path() + "/Large.torvaleProject";
    w.Parts().pSaveProjectAction->setEnabled(true);
    TavMainWindowTestAccess::m_sProjectPath(w) = project;
    ASSERT_TRUE(w.Document().saveProjectFile());
    ASSERT_TRUE(w.Document().newProject());

    // As after a fresh start: full-size mode, no scale chosen yet.
    TavMainWindowTestAccess::m_bLivePreviewScale(w) = false;
    COptions::getInstance()->m_bPreviewMode = false;
    w.SyncEngineOptions();
    w.Document().openProject(project);
    ASSERT_NE(w.Document().ExposureSeries(), nullptr);
    EXPECT_TRUE(s.PreviewMode());
    EXPECT_TRUE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    ASSERT_EQ(CPostProcessing::GetBufferSize(), s.Preview());
    const unsigned short *shown = CPostProcessing::GetBuffer();
    const std::size_t values = std::size_t(s.Preview().width()) * s.Preview().height() * 3;
    EXPECT_TRUE(std::any_of(shown, shown + values, [](unsigned short v) { return v != 0; }));
    const unsigned short *merged = w.Document().ExposureSeries()->m_pusPreviewBuffer;
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(std::any_of(merged, merged + values, [](unsigned short v) { return v != 0; }));
}

// A photo close to the view's size keeps its full-size live preview; a
// preview mode the user switched on stays on for it, and saving from there
// still asks, as before.
TEST(TavMainWindowLivePreview, SmallPhotoAndTheUsersPreviewModeAreLeftAlone)
{
    SWindow s;
    TavMainWindow &w = s.window;
    TavMainWindowTestAccess::loadImage(w, WritePicture(s.dir, 900, 600), true);
    EXPECT_FALSE(s.PreviewMode());
    EXPECT_FALSE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), s.Photo());

    TavMainWindowTestAccess::loadImage(w, WritePicture(s.dir, 2400, 1600), true);
    ASSERT_TRUE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    // The user switches the preview mode off and on again: his choice now.
    TavImagePreviewTestAccess::m_pPreviewModeButton(w.Parts().pImagePreview)->toggle();
    TavImagePreviewTestAccess::m_pPreviewModeButton(w.Parts().pImagePreview)->toggle();
    EXPECT_TRUE(s.PreviewMode());
    EXPECT_FALSE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    TavMainWindowTestAccess::loadImage(w, WritePicture(s.dir, 900, 600), true);
    EXPECT_TRUE(s.PreviewMode());
    EXPECT_FALSE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    TavMainWindowTestAccess::loadImage(w, WritePicture(s.dir, 2400, 1600), true);
    EXPECT_TRUE(s.PreviewMode());
    EXPECT_FALSE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    s.questions.clear();
    w.saveResultImage(s.dir.path() + "/asked.png", false);
    EXPECT_EQ(s.questions, QStringList{TavMainWindow::tr("Preview-Modus! Neu berechnen?")});
}

// A save whose target cannot be created is told at once, before any
// full-size processing: no kernel runs at full size, and the preview scale
// stays as it was.
TEST(TavMainWindowLivePreview, AnUncreatableTargetIsToldBeforeTheFullSizeProcessing)
{
    SWindow s;
    TavMainWindow &w = s.window;
    const QString picture = WritePicture(s.dir, 2400, 1600);
    TavMainWindowTestAccess::loadImage(w, picture, true);
    ASSERT_TRUE(s.PreviewMode());
    ASSERT_TRUE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    ASSERT_TRUE(QDir(s.dir.path()).mkdir("folder.jpg"));
    struct SCount : IKernelExecutor {
        int Execute(const char *name, unsigned width, unsigned height, unsigned short *src, unsigned short *dst,
                    MP_Params *params, int category, float start, float delta, bool upload, bool download) override
        {
            if (int(width) >= fullWidth) // the presets' thumbnails start again after the command
                ++kernels;
            return next ? next->Execute(name, width, height, src, dst, params, category, start, delta, upload, download)
                        : 0;
        }
        IKernelExecutor *next = nullptr;
        int kernels = 0;
        int fullWidth = 0;
    } count;
    count.fullWidth = s.Photo().width();
    // Paths under a regular file, in a missing folder, under /proc, and a
    // folder in the target's place: none can be created, root or not.
    const QString targets[] = {picture + "/sub/out.jpg", s.dir.path() + "/missing folder/result.jpg",
                               "/proc/self/nothing/out.png", s.dir.path() + "/folder.jpg"};
    // Were the failure found only at the write, its error line would wait
    // for "Fortfahren" in the progress window: unanswered here, that wait
    // fails the test.
    for (const QString &target : targets) {
        SCOPED_TRACE(target.toStdString());
        s.questions.clear();
        const int passes = w.Document().MainPassCount();
        count.kernels = 0;
        count.next = CPostProcessing::SetKernelExecutor(&count);
        w.saveResultImage(target, false);
        CPostProcessing::SetKernelExecutor(count.next);
        ASSERT_EQ(s.questions.size(), 1);
        EXPECT_TRUE(s.questions[0].startsWith("Dateifehler: " + target + " konnte nicht erstellt werden ("))
            << s.questions[0].toStdString();
        EXPECT_EQ(count.kernels, 0); // no full-size kernel ran
        EXPECT_EQ(w.Document().MainPassCount(), passes);
        EXPECT_FALSE(QFileInfo(target).isFile());
        EXPECT_TRUE(s.PreviewMode());
        EXPECT_TRUE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
        EXPECT_EQ(CPostProcessing::GetBufferSize(), s.Preview());
    }
    EXPECT_TRUE(QFileInfo(s.dir.path() + "/folder.jpg").isDir());
    // Nothing of the trial write is left beside a target that could be made.
    const QStringList left = QDir(s.dir.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left)
        EXPECT_FALSE(name.endsWith(".part")) << name.toStdString();
}

// A target that could be created but fails while it is written (here a full
// disk) is still told by the write: the return to the preview is made beside
// the writing, and the failure, with the writing thread's reason, is told
// once the writing has ended.
TEST(TavMainWindowLivePreview, AFailedSaveIsToldAndThePreviewReturns)
{
    SWindow s;
    TavMainWindow &w = s.window;
    TavMainWindowTestAccess::loadImage(w, WritePicture(s.dir, 2400, 1600), true);
    ASSERT_TRUE(s.PreviewMode());
    ASSERT_TRUE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    const QString target = s.dir.path() + "/result.jpg";
    CSafeFileWriter::s_Write = [](int, const void *, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    // The error line in the progress window waits for "Fortfahren": the
    // user continues.
    QStringList waits;
    const TavProgressThread::ContinueHook previous =
        TavProgressThread::SetContinueHook([&waits](const QString &, const QString &log) {
            waits << log;
            return true;
        });
    w.saveResultImage(target, false);
    TavProgressThread::SetContinueHook(previous);
    CSafeFileWriter::s_Write = nullptr;
    ASSERT_EQ(waits.size(), 1);
    EXPECT_TRUE(waits.first().contains(target)) << waits.first().toStdString();
    EXPECT_FALSE(QFile::exists(target));
    ASSERT_FALSE(CImageWriter::LastError().isEmpty());
    EXPECT_TRUE(CImageWriter::LastError().contains(target)) << CImageWriter::LastError().toStdString();
    // The reason (in brackets) came over from the thread that wrote.
    EXPECT_TRUE(CImageWriter::LastError().contains("(")) << CImageWriter::LastError().toStdString();
    EXPECT_TRUE(s.PreviewMode());
    EXPECT_TRUE(TavMainWindowTestAccess::m_bLivePreviewScale(w));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), s.Preview());
    EXPECT_EQ(TavImagePreviewTestAccess::m_PixmapSize(w.Parts().pImagePreview), s.Preview());
}
