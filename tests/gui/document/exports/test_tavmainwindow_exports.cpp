/*
 * Drives a whole main window through turning, cropping, printing, copying and the web and movie
 * export, then checks pixels, sizes and the files left on disk. A test that needs a picture writes
 * a synthetic TIFF, loads it through the test access class and can read the first exposure back to
 * compare it. Dialogs, the clock, the opening of files, disk writes and the calculation kernel are
 * replaced through static hooks, which outlive a single test and are therefore put back at its
 * end. Engine options live in a singleton and are restored the same way. A loaded document is
 * released before its window goes.
 */
#include "mainwindow/tavmainwindow.h"
#include "tavimagepreview_testaccess.h"

#include "document/cimagewriter.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_painter.h"
#include "document/csafefilewriter.h"
#include "tools/scropdata.h"
#include "tools/scropresult.h"
#include "views/tavimagepreview.h"
#include "views/_qscrollarea.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "../../mainwindow/messagebox_test_util.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "tiff16_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "mp_log.h"

#include <cerrno>
#include <unistd.h>
#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

QString WritePicture(const QTemporaryDir &dir, int w, int h)
{
    // The size is part of the name, so two sizes can share one folder. Each pixel differs from its
    // neighbours by 7 across and 13 down, and the values stay within 2000 to 61999: pixel (799, 0)
    // has 799 * 7 + 2000 = 7593 in its first channel. A shifted row or column is thus seen.
    return mptest::WriteTiff16(dir.path() + QString("/pic%1x%2.tiff").arg(w).arg(h), w, h, [](int x, int y, int c) {
        return (unsigned short)(((x * 7 + y * 13 + c * 4000) % 60000) + 2000);
    });
}

std::vector<unsigned short> SeriesPicture(TavMainWindow &w)
{
    CExposureSeries *s = w.Document().ExposureSeries();
    const unsigned short *b = s->GetExposures().first()->m_pusBuffer;
    // A copy, so later edits of the series leave it alone. Three 16-bit values per pixel, counted
    // in size_t so that the product does not have to fit an unsigned int. A series with at least
    // one exposure must be loaded.
    return std::vector<unsigned short>(b, b + std::size_t(s->m_uiWidth) * s->m_uiHeight * 3);
}

// Answers every message box with its default and keeps the texts.
struct Answers {
    Answers()
    {
        // The hook keeps a pointer to this object, so it must be taken out again before the object
        // goes; the destructor does that, also when an ASSERT leaves the test early. Texts are
        // collected in the order the boxes appear, which lets a test compare the whole list.
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            texts << box.text();
            unlabelled += messageboxtest::UnlabelledButtons(box);
            return false;
        });
    }
    ~Answers()
    {
        TavMessageBox::SetAnswerHook(previous);
        EXPECT_EQ(unlabelled, 0) << "a box shows a button without text: " << texts.join(", ").toStdString();
    }
    QStringList texts;
    int unlabelled = 0;
    TavMessageBox::AnswerHook previous;
};

} // namespace

TEST(TavMainWindowExports, QuarterTurnsFlipAndMirrorRestoreThePicture)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    window.RotateLeft(); // without a document nothing happens
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir, 800, 600), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    const auto original = SeriesPicture(window);
    const int passes = window.Document().MainPassCount();

    // Looked at closely before the turn ...
    TavImagePreview *preview = window.Parts().pImagePreview;
    // Leaves the fitted view, else the checked fit button further down would prove nothing about
    // the turn.
    preview->actualSizeClicked();
    window.RotateLeft();
    EXPECT_EQ(window.Document().ExposureSeries()->m_uiWidth, 600u);
    EXPECT_EQ(window.Document().ExposureSeries()->m_uiHeight, 800u);
    EXPECT_EQ(window.Document().MainPassCount(), passes + 1); // recalculated after the change
    // ... the turned picture is fitted into the view again, whole.
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());
    EXPECT_EQ(TavImagePreviewTestAccess::m_PixmapSize(preview).height() >
                  TavImagePreviewTestAccess::m_PixmapSize(preview).width(),
              true);
    // Worked out anew from the turned pixmap and the scroll area, so a zoom kept from before the
    // turn is found out.
    EXPECT_EQ(preview->GetZoom(),
              TavImagePreview::FitZoomValue(TavImagePreviewTestAccess::m_pScrollArea(preview)->size(),
                                            TavImagePreviewTestAccess::m_PixmapSize(preview)));
    // Turned counter-clockwise: the old top-right pixel is now the top-left one.
    EXPECT_EQ(SeriesPicture(window)[0], original[(799) * 3]);
    window.RotateRight();
    EXPECT_EQ(SeriesPicture(window), original);

    window.Flip();
    // First pixel of the last row: (0, 599) holds 599 * 13 + 2000 = 9787, while the untouched
    // corner would hold 2000.
    EXPECT_EQ(SeriesPicture(window)[0], original[std::size_t(599) * 800 * 3]);
    window.Flip();
    EXPECT_EQ(SeriesPicture(window), original);
    window.Mirror();
    // Mirroring brings the same old corner to the top left as the left turn did. The second Mirror
    // tells them apart, as two left turns would not give the original back.
    EXPECT_EQ(SeriesPicture(window)[0], original[799 * 3]);
    window.Mirror();
    EXPECT_EQ(SeriesPicture(window), original);
    window.ReleaseDocument();
}

// Painted masks turn with the picture, and a new picture starts without
// the old one's masks, also at the same size.
TEST(TavMainWindowExports, PaintedMasksTurnWithThePictureAndGoWithIt)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir, 800, 600), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    CSelectivePainter *painter = window.Parts().pSelectivePainter;
    painter->MaskContainer()->tCreateMasks(Helper::CSize(800, 600));
    painter->Painter()->PrepareData(false);
    window.RotateLeft();
    // The painter's data has a mask width of its own next to the container's resolution; both must
    // follow the turn.
    EXPECT_EQ(painter->MaskContainer()->GetResolution(), Helper::CSize(600, 800));
    EXPECT_EQ(painter->GetData()->iMaskWidth, 600);
    Answers answers; // "not saved: save?" is answered no
    // The new picture has just the size of the turned masks, so a comparison of sizes could not
    // tell that they are old; they have to go because the picture changed.
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir, 600, 800), true);
    EXPECT_FALSE(painter->MaskContainer()->IsCreated());
    EXPECT_EQ(painter->GetData()->iMaskWidth, 0);
    EXPECT_EQ(painter->GetData()->pStandardMask[2], nullptr);
    window.ReleaseDocument();
}

TEST(TavMainWindowExports, CropWithMinimumSizeWarningAndFilterMode)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    int x1, x2, y1, y2;
    SCropData crop;
    EXPECT_EQ(window.Document().CalcCropRectCoordsFromCropData(&crop, &x1, &x2, &y1, &y2), -2); // no series

    TavMainWindowTestAccess::loadImage(window, WritePicture(dir, 1200, 900), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    const auto original = SeriesPicture(window);
    // Painted masks at the picture's size follow the crop.
    window.Parts().pSelectivePainter->MaskContainer()->tCreateMasks(Helper::CSize(1200, 900));

    int windows = 0;
    auto previous = TavMainWindow::s_RunSeriesCropWindow;
    TavMainWindow::s_RunSeriesCropWindow = [&windows](TavMainWindow *, SCropResult *r) {
        ++windows;
        r->bCancelled = false;
        r->CropData.RRectCropRel.Set(0.5f, 0.0f, 0.6f, 1.0f); // 600..720: too narrow
        return true;
    };
    // The filter plug-in mode refuses crop and quarter turns with its
    // notice, not flips.
    TavMainWindowTestAccess::m_sPluginType(window) = "FILTER";
    {
        Answers answers;
        window.OnImageCrop();
        window.RotateLeft();
        window.RotateRight();
        const QString notice = TavMainWindowTestAccess::FilterPluginModeText(0);
        // One notice each for the crop and the two turns. The crop window count stays 0, so the
        // refusal comes before the dialog.
        EXPECT_EQ(answers.texts, QStringList({notice, notice, notice}));
        EXPECT_EQ(windows, 0);
        EXPECT_EQ(window.Document().ExposureSeries()->m_uiWidth, 1200u);
        // Flipped twice, so the picture equals original again for the pixel comparison after the
        // crop.
        window.Flip();
        window.Flip();
        EXPECT_EQ(answers.texts.size(), 3);
    }
    // The access function hands out a reference, so this empties the window's own member; with the
    // filter mode still on the crop below would be refused.
    TavMainWindowTestAccess::m_sPluginType(window).clear();

    {
        Answers answers;
        window.OnImageCrop();
        EXPECT_EQ(windows, 1);
        // One box only, the warning about the minimum size; its text may be the German or the
        // English one.
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.first().contains("Mindestgröße") || answers.texts.first().contains("minimum"))
            << answers.texts.first().toStdString();
    }
    // 600..720 grows by 190 pixels a side to 410..910.
    ASSERT_EQ(window.Document().ExposureSeries()->m_uiWidth, 500u);
    ASSERT_EQ(window.Document().ExposureSeries()->m_uiHeight, 900u);
    EXPECT_EQ(window.Parts().pSelectivePainter->MaskContainer()->GetResolution(), Helper::CSize(500, 900));
    const auto cropped = SeriesPicture(window);
    // Corners, edge middles and the centre are compared, with column x of the crop coming from
    // column 410 + x: x = 0 reads 410 and x = 499 reads 909, the last column before the right edge
    // 910.
    for (int y : {0, 450, 899})
        for (int x : {0, 250, 499})
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(cropped[(std::size_t(y) * 500 + x) * 3 + c],
                          original[(std::size_t(y) * 1200 + 410 + x) * 3 + c]);

    // A cancelled crop window changes nothing.
    TavMainWindow::s_RunSeriesCropWindow = [](TavMainWindow *, SCropResult *) { return false; };
    window.OnImageCrop();
    EXPECT_EQ(window.Document().ExposureSeries()->m_uiWidth, 500u);
    TavMainWindow::s_RunSeriesCropWindow = previous;
    window.ReleaseDocument();
}

TEST(TavMainWindowExports, PrintsTheFullSizeResultIntoAPdf)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    COptions *options = COptions::getInstance();
    const bool wasPreview = options->m_bPreviewMode;
    // Printing must leave preview mode for the full size and return to it afterwards, so it has to
    // be on beforehand.
    options->m_bPreviewMode = true;
    window.SyncEngineOptions();
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir, 2400, 1600), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);

    auto previous = TavMainWindow::s_PrintDialog;
    const QString pdf = dir.path() + "/page.pdf";
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSize printedBuffer;
    // Starts as true, so the check below also fails if the dialog was not asked for at all.
    // orientation starts as portrait for the same reason.
    bool previewWhilePrinting = true;
    // Cancelled: nothing printed, the preview mode comes back.
    TavMainWindow::s_PrintDialog = [&](QPrinter *) {
        previewWhilePrinting = options->m_bPreviewMode;
        return false;
    };
    TavMainWindowTestAccess::printResultImage(window);
    EXPECT_FALSE(previewWhilePrinting);
    EXPECT_TRUE(options->m_bPreviewMode);
    EXPECT_FALSE(QFile::exists(pdf));

    TavMainWindow::s_PrintDialog = [&](QPrinter *printer) {
        // Read before the hook changes anything, so it is what the window itself set for the 2400
        // x 1600 picture.
        orientation = printer->pageLayout().orientation();
        int w = 0, h = 0;
        window.Document().GetActualPPBuffer(&w, &h);
        printedBuffer = QSize(w, h);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    };
    TavMainWindowTestAccess::printResultImage(window);
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    EXPECT_EQ(printedBuffer, QSize(2400, 1600)); // the full size, not the preview
    EXPECT_TRUE(options->m_bPreviewMode);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character behind Page is part of the search, so the /Type /Pages node, the parent of the
    // pages, is not counted.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    EXPECT_GT(bytes.size(), 10000); // the picture is in it

    TavMainWindow::s_PrintDialog = previous;
    window.ReleaseDocument();
    options->m_bPreviewMode = wasPreview;
    window.SyncEngineOptions();
}

TEST(TavMainWindowExports, ClipboardTakesWhatThePreviewShows)
{
    TavMainWindow window(-1, QString(), "Linux");
    QClipboard *clipboard = TavMainWindowTestAccess::GetClipboardPointer(window);
    ASSERT_NE(clipboard, nullptr);
    // The clipboard may still hold something from before, which would spoil the check for a null
    // pixmap.
    clipboard->clear();
    TavMainWindowTestAccess::clipboardResultImage(window); // nothing shown: nothing copied
    EXPECT_TRUE(clipboard->pixmap().isNull());
    ASSERT_NE(window.Parts().pImagePreview, nullptr);
    QPixmap shown(40, 30);
    shown.fill(Qt::red);
    window.Parts().pImagePreview->SetPixmap(shown);
    TavMainWindowTestAccess::clipboardResultImage(window);
    const QImage copied = clipboard->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), QSize(40, 30));
    EXPECT_EQ(copied.pixelColor(5, 5), QColor(Qt::red));
}

// The wipe written as a web page and as a movie from a loaded picture, with
// the dialogs answered and the clock fixed; nothing is opened that was not
// written.
TEST(TavMainWindowExports, WebPageAndMovieOfTheWipe)
{
    QTemporaryDir dir;
    const QString picture = WritePicture(dir, 160, 120);
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::loadImage(window, picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);

    QList<QUrl> opened;
    const auto openUrl = TavMainWindow::s_OpenUrl;
    const auto saveName = TavMainWindow::s_SaveFileName;
    TavMainWindow::s_OpenUrl = [&opened](const QUrl &u) {
        opened << u;
        return true;
    };
    // The clock goes into the folder name, so it must stand still for the name searched below,
    // _html_20240302_090503.
    TavMainWindow::s_Now = [] { return QDateTime(QDate(2024, 3, 2), QTime(9, 5, 3)); };
    TavMainWindow::s_ExistingDirectory = [&dir](QWidget *, const QString &, const QString &) { return dir.path(); };
    TavMainWindow::s_RunResultCropWindow = [](TavMainWindow *, SCropResult *r) {
        r->bCancelled = false;
        return true;
    };
    // The author comes before the title in this call, while the heading in the page puts the title
    // first.
    TavMainWindowTestAccess::CalcWebAnim(window, false, 1, 80, 0, 0, 0, 0, 0, "Anna", "Brücke");
    const QStringList made = QDir(dir.path()).entryList({"*_html_20240302_090503"}, QDir::Dirs);
    ASSERT_EQ(made.size(), 1);
    const QString base = dir.path() + "/" + made.first();
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(QFile::exists(base + QString::asprintf("/ImageSequence/%04d.jpg", i))) << i;
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl::fromLocalFile(base + "/Web.html"));
    QFile page(base + "/Web.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("Br&#252;cke - Anna"));

    // The movie: the chosen name gets its ".mov"; the frames are removed.
    opened.clear();
    TavMainWindow::s_SaveFileName = [&dir](QWidget *, const QString &, const QString &, const QString &) {
        return dir.path() + "/wipe";
    };
    // With the trace off, as a photographer runs the program.
    QLoggingCategory &trace = const_cast<QLoggingCategory &>(lcTrace());
    // lcTrace() is one category for the whole program, so its state is remembered and put back for
    // the tests that follow.
    const bool traceWasOn = trace.isDebugEnabled();
    trace.setEnabled(QtDebugMsg, false);
    TavMainWindowTestAccess::CalcVideoAnim(window, false, 1, 80, 0, 0, 0, 0, 0, "", "");
    trace.setEnabled(QtDebugMsg, traceWasOn);
    const QString movie = dir.path() + "/wipe.mov";
    ASSERT_TRUE(QFile::exists(movie));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl::fromLocalFile(movie));
    QFile mov(movie);
    ASSERT_TRUE(mov.open(QIODevice::ReadOnly));
    const QByteArray bytes = mov.readAll();
    EXPECT_EQ(bytes.mid(4, 4), QByteArray("ftyp"));
    // The moov atom follows the 36 bytes of headers and the 14 frames, so even at 100 bytes a
    // frame it lies beyond 1436. A missing atom gives -1 and fails as well.
    EXPECT_GT(bytes.indexOf("moov"), 36 + 14 * 100);
    // Frames are looked for in the application's data folder, or in the temporary folder if that
    // path is empty. The name is appended directly, so either path has to end with a slash.
    const QString frames = TavMainWindowTestAccess::m_sAppDataPath(window).isEmpty()
                               ? QDir::tempPath() + "/"
                               : TavMainWindowTestAccess::m_sAppDataPath(window);
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE(QFile::exists(frames + QString::asprintf("%04d.jpg", i))) << "frame " << i << " left behind";
    // A movie that cannot be written is not opened.
    opened.clear();
    TavMainWindow::s_SaveFileName = [&dir](QWidget *, const QString &, const QString &, const QString &) {
        return dir.path() + "/missing/folder/wipe.mov";
    };
    TavMainWindowTestAccess::CalcVideoAnim(window, false, 1, 80, 0, 0, 0, 0, 0, "", "");
    EXPECT_TRUE(opened.isEmpty());

    TavMainWindow::s_OpenUrl = openUrl;
    TavMainWindow::s_SaveFileName = saveName;
    TavMainWindow::s_Now = nullptr;
    TavMainWindow::s_ExistingDirectory = nullptr;
    TavMainWindow::s_RunResultCropWindow = nullptr;
    window.ReleaseDocument();
}

// A web page that cannot be written (a full disk) leaves no empty page, is
// not opened, and is told in a box; a frame that cannot be written ends the
// export with one message, not one per frame.
TEST(TavMainWindowExports, WebPageOnAFullDiskIsReportedAndLeavesNoEmptyPage)
{
    QTemporaryDir dir;
    const QString picture = WritePicture(dir, 160, 120);
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::loadImage(window, picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);

    QList<QUrl> opened;
    QStringList boxes;
    const auto openUrl = TavMainWindow::s_OpenUrl;
    TavMainWindow::s_OpenUrl = [&opened](const QUrl &u) {
        opened << u;
        return true;
    };
    auto previousAnswer = TavMessageBox::SetAnswerHook([&boxes](const TavMessageBox &box) {
        boxes << box.text();
        return false;
    });
    TavMainWindow::s_RunResultCropWindow = [](TavMainWindow *, SCropResult *r) {
        r->bCancelled = false;
        return true;
    };
    // The disk is full for the page (it starts with '<'), or for everything.
    bool pageOnly = true;
    CSafeFileWriter::s_Write = [&pageOnly](int fd, const void *data, size_t size) -> ssize_t {
        // A JPEG begins with the byte FF, so with pageOnly set the frames pass and the page fails.
        // The size is checked before the first byte is read, as an empty write has none.
        if (!pageOnly || (size > 0 && static_cast<const char *>(data)[0] == '<')) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size);
    };
    // Minute 5 fails the page alone, minute 6 every write. The minute also goes into the export
    // name, and a folder of its own per round keeps made.size() at 1.
    for (int minute : {5, 6}) {
        SCOPED_TRACE(minute);
        pageOnly = minute == 5;
        boxes.clear();
        opened.clear();
        TavMainWindow::s_Now = [minute] { return QDateTime(QDate(2024, 3, 2), QTime(9, minute, 3)); };
        const QString sub = QDir(dir.path()).mkpath(QString("m%1").arg(minute)) ? QString("/m%1").arg(minute) : "";
        TavMainWindow::s_ExistingDirectory = [&dir, sub](QWidget *, const QString &, const QString &) {
            return dir.path() + sub;
        };
        TavMainWindowTestAccess::CalcWebAnim(window, false, 1, 80, 0, 0, 0, 0, 0, "Anna", "Brücke");
        const QStringList made = QDir(dir.path() + sub).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(made.size(), 1);
        const QString base = dir.path() + sub + "/" + made.first();
        EXPECT_FALSE(QFile::exists(base + "/Web.html"));
        // Hidden files are listed too, so a temporary file left by the writer would be found.
        EXPECT_EQ(QDir(base).entryList(QDir::Files | QDir::Hidden).size(), 0);
        EXPECT_TRUE(opened.isEmpty());
        // In the second round 14 frames could each complain; the single box shows that the export
        // ended at the first failure.
        ASSERT_EQ(boxes.size(), 1) << boxes.join("|").toStdString();
        EXPECT_TRUE(boxes.first().contains(CImageWriter::tr("konnte nicht erstellt werden")));
        EXPECT_EQ(QDir(base + "/ImageSequence").entryList(QDir::Files | QDir::Hidden).size(), pageOnly ? 14 : 0);
    }

    // The hooks refer to locals of this test such as pageOnly and boxes, so they are taken out
    // before those go.
    CSafeFileWriter::s_Write = nullptr;
    TavMessageBox::SetAnswerHook(previousAnswer);
    TavMainWindow::s_OpenUrl = openUrl;
    TavMainWindow::s_Now = nullptr;
    TavMainWindow::s_ExistingDirectory = nullptr;
    TavMainWindow::s_RunResultCropWindow = nullptr;
    window.ReleaseDocument();
}

// After a run that could not get its memory the work buffer holds no result:
// printing, the synthetic series and the web animation say so and use
// nothing of it, and the result every other reader takes (the undo and
// history thumbnails among them) is none. The next run that works is the
// result again.
TEST(TavMainWindowExports, UnfinishedResultIsUsedByNoReader)
{
    // Each calculation ends with the memory error and touches no buffer, as if memory had run out.
    struct SNoMemory : IKernelExecutor {
        int Execute(const char *, unsigned, unsigned, unsigned short *, unsigned short *, MP_Params *, int, float,
                    float, bool, bool) override
        {
            return MP_ERR_MEMORY;
        }
    } noMemory;
    struct SContinueScope {
        // The member is initialised by installing the new hook, which returns the old one; the
        // destructor puts it back however the test ends.
        TavProgressThread::ContinueHook previous =
            TavProgressThread::SetContinueHook([](const QString &, const QString &) { return true; });
        ~SContinueScope() { TavProgressThread::SetContinueHook(previous); }
    } continueScope;
    QTemporaryDir dir;
    COptions *options = COptions::getInstance();
    const bool wasPreview = options->m_bPreviewMode, wasRealTime = options->m_bRealTimeMode;
    // Preview mode is off so that the good result at the end has the picture's own 640 x 520.
    options->m_bPreviewMode = false;
    options->m_bRealTimeMode = true;
    TavMainWindow window(-1, QString(), "Linux");
    window.SyncEngineOptions();
    window.show();
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir, 640, 520), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_NE(window.Document().CurrentPostProcessing(), nullptr);

    IKernelExecutor *previous = CPostProcessing::SetKernelExecutor(&noMemory);
    // Marks the loaded result as out of date, so the update calculates again and meets the failing
    // executor.
    window.Document().CurrentPostProcessing()->m_bRecalcNeeded = true;
    TavMainWindowTestAccess::updateCurrentPostProcessing(window);
    ASSERT_TRUE(CPostProcessing::IsBufferResultFailed());
    // Started at -1, so zeros can only come from the call.
    int w = -1, h = -1;
    EXPECT_EQ(window.Document().GetActualResultBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));

    // The dialogs are counted because the refusal has to come before any question to the user.
    int printDialogs = 0, seriesQuestions = 0, folderDialogs = 0;
    const auto crop = TavMainWindow::s_RunResultCropWindow;
    TavMainWindow::s_RunResultCropWindow = [](TavMainWindow *, SCropResult *r) {
        r->bCancelled = true;
        return false;
    };
    const auto print = TavMainWindow::s_PrintDialog;
    const auto count = TavMainWindow::s_ChooseSeriesCount;
    const auto folder = TavMainWindow::s_ExistingDirectory;
    TavMainWindow::s_PrintDialog = [&](QPrinter *) {
        ++printDialogs;
        return false;
    };
    TavMainWindow::s_ChooseSeriesCount = [&](TavMainWindow *) {
        ++seriesQuestions;
        return 3;
    };
    TavMainWindow::s_ExistingDirectory = [&](QWidget *, const QString &, const QString &) {
        ++folderDialogs;
        return dir.path();
    };
    {
        Answers answers;
        TavMainWindowTestAccess::printResultImage(window);
        // createExposureSeries is called by its name through the meta-object system, which returns
        // false if no invokable method of that name and signature is found; hence the ASSERT.
        ASSERT_TRUE(
            QMetaObject::invokeMethod(&window, "createExposureSeries", Q_ARG(QString, dir.path() + "/series.tiff")));
        TavMainWindowTestAccess::CalcWebAnim(window, false, 1, 80, 0, 0, 0, 0, 0, "Anna", "Brücke");
        EXPECT_EQ(answers.texts, QStringList(3, CPostProcessing::FailedResultText()));
    }
    EXPECT_EQ(printDialogs, 0);
    EXPECT_EQ(seriesQuestions, 0);
    EXPECT_EQ(folderDialogs, 0);
    EXPECT_TRUE(QDir(dir.path()).entryList({"series*"}, QDir::Files).isEmpty());

    // noMemory is a local, so the engine must not keep pointing to it.
    CPostProcessing::SetKernelExecutor(previous);
    // Forces one pass even if nothing changed, and is reset by hand afterwards so that later
    // updates are not forced too.
    window.Document().CurrentPostProcessing()->m_bForceRecalc = true;
    TavMainWindowTestAccess::updateCurrentPostProcessing(window);
    window.Document().CurrentPostProcessing()->m_bForceRecalc = false;
    EXPECT_FALSE(CPostProcessing::IsBufferResultFailed());
    EXPECT_NE(window.Document().GetActualResultBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(640, 520));

    TavMainWindow::s_RunResultCropWindow = crop;
    TavMainWindow::s_PrintDialog = print;
    TavMainWindow::s_ChooseSeriesCount = count;
    TavMainWindow::s_ExistingDirectory = folder;
    window.ReleaseDocument();
    options->m_bPreviewMode = wasPreview;
    options->m_bRealTimeMode = wasRealTime;
    window.SyncEngineOptions();
}
