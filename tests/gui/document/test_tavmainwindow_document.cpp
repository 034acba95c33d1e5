#include "mainwindow/tavmainwindow.h"

#include "document/cimagewriter.h"
#include "tools/scropresult.h"
#include "views/tavimagepreview.h"
#include "services/tavinfodockwidget.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "tiff16_fixture.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAction>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

// A picture large enough for the preview to be smaller than the full size.
QString WritePicture(const QTemporaryDir &dir, int w, int h)
{
    return mptest::WriteTiff16(dir.path() + "/big.tiff", w, h, [](int x, int y, int c) {
        return (unsigned short)((x * 40 + y * 20 + c * 5000) & 0xffff);
    });
}

} // namespace

// Switching between preview and full size processes the current stack once
// per switch, at the size the switch asks for; without a document nothing runs.
TEST(TavMainWindowDocument, PreviewFullSwitchProcessesOncePerSwitch)
{
    QTemporaryDir dir;
    const QString path = WritePicture(dir, 2400, 1600);
    TavMainWindow window(-1, QString(), "Linux");
    COptions *options = COptions::getInstance();
    const bool wasPreview = options->m_bPreviewMode;

    window.previewModeToggled(true);
    EXPECT_EQ(window.Document().MainPassCount(), 0); // no document yet

    EXPECT_FALSE(TavMainWindowTestAccess::m_bTexturesLoaded(window));
    TavMainWindowTestAccess::loadImage(window, path, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    CExposureSeries *series = window.Document().ExposureSeries();
    ASSERT_EQ(series->m_uiWidth, 2400u);
    ASSERT_EQ(series->m_uiHeight, 1600u);
    ASSERT_LT(series->m_uiPreviewWidth, series->m_uiWidth);
    const QSize preview(int(series->m_uiPreviewWidth), int(series->m_uiPreviewHeight));
    const QSize full(2400, 1600);

    EXPECT_EQ(window.Document().MainPassCount(), 1);
    EXPECT_TRUE(
        TavMainWindowTestAccess::m_bTexturesLoaded(window)); // the effects' textures come with the first picture
    EXPECT_EQ(CPostProcessing::GetBufferSize(), preview);
    CPostProcessing *stack = window.Document().CurrentPostProcessing();
    ASSERT_NE(stack, nullptr);

    const struct {
        bool previewOn;
        QSize size;
    } steps[] = {{false, full}, {true, preview}, {false, full}};
    int expected = 1;
    for (const auto &s : steps) {
        window.previewModeToggled(s.previewOn);
        ++expected;
        EXPECT_EQ(options->m_bPreviewMode, s.previewOn);
        EXPECT_EQ(window.Document().MainPassCount(), expected) << s.previewOn;
        EXPECT_EQ(CPostProcessing::GetBufferSize(), s.size) << s.previewOn;
        EXPECT_EQ(window.Document().CurrentPostProcessing(), stack);            // the same stack, processed again
        EXPECT_EQ(window.Parts().pImagePreview->GetZoom(), 100) << s.previewOn; // the view at 1:1
    }
    // A refresh request without a change processes nothing more.
    TavMainWindowTestAccess::updatePostProcessing(window, stack, true);
    EXPECT_EQ(window.Document().MainPassCount(), expected);

    window.ReleaseDocument();
    options->m_bPreviewMode = wasPreview;
    window.SyncEngineOptions();
}

// Loading a picture enables what works on it: the frame colour of the
// preview, the timeline dock and setting an undo point among them.
TEST(TavMainWindowDocument, LoadingEnablesThePictureActions)
{
    QTemporaryDir dir;
    const QString path = WritePicture(dir, 64, 48);
    TavMainWindow window(-1, QString(), "Linux");
    QAction *const actions[] = {
        TavMainWindowTestAccess::frameColorAct(window),    TavMainWindowTestAccess::timelineWindowAct(window),
        TavMainWindowTestAccess::saveProjectAsAct(window), TavMainWindowTestAccess::saveResultImageAct(window),
        TavMainWindowTestAccess::showExifAct(window),      TavMainWindowTestAccess::setUndoAct(window)};
    for (QAction *a : actions)
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    TavMainWindowTestAccess::loadImage(window, path, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    for (QAction *a : actions)
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // The frame colour switch reaches the preview both ways.
    const bool before = TavMainWindowTestAccess::frameColorAct(window)->isChecked();
    TavMainWindowTestAccess::frameColorAct(window)->trigger();
    EXPECT_NE(TavMainWindowTestAccess::frameColorAct(window)->isChecked(), before);
    TavMainWindowTestAccess::frameColorAct(window)->trigger();
    EXPECT_EQ(TavMainWindowTestAccess::frameColorAct(window)->isChecked(), before);
    window.ReleaseDocument();
}

// Saving with a name that has no extension (the dialog's own proposal
// among them) writes the selected type's file; a name whose type cannot be
// told is refused with a message and writes nothing; a writer failure
// outside a progress window still reaches the user.
TEST(TavMainWindowDocument, SaveWithoutExtensionTakesTheSelectedType)
{
    QTemporaryDir dir;
    const QString picture = WritePicture(dir, 64, 48);
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::loadImage(window, picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);

    QStringList boxes;
    auto previousAnswer = TavMessageBox::SetAnswerHook([&boxes](const TavMessageBox &box) {
        boxes << box.text();
        return false;
    });
    auto previousDialog = TavMainWindow::s_SaveResultFileName;
    QString answer, filter, proposed;
    TavMainWindow::s_SaveResultFileName = [&](QWidget *, const QString &, const QString &start, const QString &,
                                              QString *selected) {
        proposed = start;
        *selected = filter;
        return answer;
    };
    const struct {
        const char *name;
        const char *filter;
        const char *written; // empty: refused
        FREE_IMAGE_FORMAT fif;
    } cases[] = {
        {"rocket", "TIF 8-Bit (*.tif)", "rocket.tif", FIF_TIFF},
        {"rocket", "Jpeg 8-Bit (*.jpg)", "rocket.jpg", FIF_JPEG},
        {"rocket", "TIFF 16-Bit (*.tiff)", "rocket.tiff", FIF_TIFF},
        {"rocket", "PNG 16-Bit (*.png)", "rocket.png", FIF_PNG},
        {"rocket", "PPM 16-Bit (*.ppm)", "rocket.ppm", FIF_PPMRAW},
        {"rocket.v2", "PNG 16-Bit (*.png)", "", FIF_UNKNOWN},
        {"rocket", "", "", FIF_UNKNOWN},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.filter);
        boxes.clear();
        answer = dir.path() + "/" + c.name;
        filter = c.filter;
        window.saveResultImage();
        if (*c.written) {
            const QString path = dir.path() + "/" + c.written;
            FIBITMAP *b = FreeImage_Load(c.fif, QFile::encodeName(path).constData(), 0);
            ASSERT_NE(b, nullptr);
            FreeImage_Unload(b);
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
        } else {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes.first().contains(answer)) << boxes.first().toStdString();
        }
    }
    // The dialog proposed the picture's own name, without an extension.
    EXPECT_FALSE(QFileInfo(proposed).fileName().isEmpty());
    EXPECT_TRUE(QFileInfo(proposed).suffix().isEmpty()) << proposed.toStdString();
    QStringList written = QDir(dir.path()).entryList({"rocket*"}, QDir::Files | QDir::Hidden);
    written.sort();
    EXPECT_EQ(written, (QStringList{"rocket.jpg", "rocket.png", "rocket.ppm", "rocket.tif", "rocket.tiff"}));

    // The writer's refusal outside any progress window comes as a box.
    boxes.clear();
    std::vector<unsigned short> pic(4 * 3 * 3, 1000);
    EXPECT_FALSE(
        window.Document().SaveImageFile(dir.path() + "/x.bmp", pic.data(), 100, false, 4, 3, QString(), nullptr));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first(), CImageWriter::LastError());

    TavMainWindow::s_SaveResultFileName = previousDialog;
    TavMessageBox::SetAnswerHook(previousAnswer);
    window.ReleaseDocument();
}

// A refused load (a cut-off JPEG, an empty file, text named .jpg) leaves no
// half of a document behind: an open document stays whole, with its title
// and its working window; without one, the window shows no document, its
// title names no file, and what needs a picture is off until the next
// picture comes.
TEST(TavMainWindowDocument, ARefusedLoadLeavesTheWindowAsItWas)
{
    QTemporaryDir dir;
    const QString good = WritePicture(dir, 640, 480);
    std::vector<unsigned short> pic(std::size_t(600) * 500 * 3, 0);
    for (std::size_t i = 0; i < pic.size(); ++i)
        pic[i] = (unsigned short)((i * 2654435761u) & 0xffff);
    const QString jpeg = dir.path() + "/photo.jpg";
    ASSERT_TRUE(CImageWriter::SaveImageFile(jpeg, pic.data(), 0, 600, 500, QString(), nullptr, SSaveOptions(), 300));
    QFile whole(jpeg);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const struct {
        const char *name;
        QByteArray content;
    } refused[] = {{"cut.jpg", bytes.left(bytes.size() / 2)},
                   {"empty.jpg", QByteArray()},
                   {"text.jpg", QByteArray("kein Bild\n")}};

    // "No" to the question whether to save the changed document.
    const TavMessageBox::AnswerHook previous =
        TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    TavMainWindow window(-1, QString(), "Linux");
    // The errors go to the progress window, which would wait for "Fortfahren":
    // it stays off here (the reader's lines are tested with the reader).
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    const auto documentActions = [&window] {
        return std::vector<QAction *>{TavMainWindowTestAccess::printResultImageAct(window),
                                      TavMainWindowTestAccess::clipboardResultImageAct(window),
                                      TavMainWindowTestAccess::saveResultImageAct(window),
                                      TavMainWindowTestAccess::sendResultImageToAct(window),
                                      window.Parts().pPostProcessingAction,
                                      TavMainWindowTestAccess::showExifAct(window),
                                      TavMainWindowTestAccess::frameColorAct(window)};
    };
    std::vector<QString> paths;
    for (const auto &r : refused) {
        const QString path = dir.path() + "/" + r.name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(r.content);
        f.close();
        paths.push_back(path);
    }

    // Without a document: the start page stays.
    for (std::size_t k = 0; k < paths.size(); ++k) {
        SCOPED_TRACE(refused[k].name);
        TavMainWindowTestAccess::loadImage(window, paths[k], true);
        EXPECT_EQ(window.Document().ExposureSeries(), nullptr);
        EXPECT_FALSE(window.windowTitle().contains(refused[k].name));
        for (QAction *a : documentActions())
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        EXPECT_TRUE(window.Parts().pPresetsDock->isHidden());
        EXPECT_TRUE(window.Parts().pPostProcessingDock->isHidden());
        EXPECT_TRUE(TavMainWindowTestAccess::m_pToolBarImage(window)->isHidden());
        EXPECT_FALSE(TavMainWindowTestAccess::m_pInfoDockWidgetStart(window)->isHidden());
    }

    // With a document: it stays open and whole.
    TavMainWindowTestAccess::loadImage(window, good, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    const CExposureSeries *series = window.Document().ExposureSeries();
    for (std::size_t k = 0; k < paths.size(); ++k) {
        SCOPED_TRACE(refused[k].name);
        window.Parts().pSaveProjectAction->setEnabled(true);
        TavMainWindowTestAccess::loadImage(window, paths[k], true);
        EXPECT_EQ(window.Document().ExposureSeries(), series);
        EXPECT_TRUE(window.windowTitle().contains("big.tiff")) << window.windowTitle().toStdString();
        EXPECT_FALSE(window.windowTitle().contains(refused[k].name));
        for (QAction *a : documentActions())
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        EXPECT_TRUE(window.Parts().pSaveProjectAction->isEnabled());
        EXPECT_FALSE(window.Parts().pPresetsDock->isHidden());
        EXPECT_FALSE(window.Parts().pPostProcessingDock->isHidden());
        EXPECT_FALSE(TavMainWindowTestAccess::m_pToolBarImage(window)->isHidden());
        EXPECT_TRUE(TavMainWindowTestAccess::m_pInfoDockWidgetStart(window)->isHidden());
    }
    window.ReleaseDocument();
    TavMessageBox::SetAnswerHook(previous);
    TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceAlways);
}

// The first save starts beside the opened picture, not in the home folder;
// once a folder was chosen, the dialog starts there.
TEST(TavMainWindowDocument, FirstSaveStartsBesideTheOpenedPicture)
{
    QTemporaryDir pictures, elsewhere;
    const QString picture = WritePicture(pictures, 64, 48);
    TavMainWindow window(-1, QString(), "Linux");
    QFile::remove(window.Parts().sAppDataPath + "lastsaveformat.ini");
    TavMainWindowTestAccess::loadImage(window, picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);

    auto previousDialog = TavMainWindow::s_SaveResultFileName;
    auto previousCrop = TavMainWindow::s_RunResultCropWindow;
    TavMainWindow::s_RunResultCropWindow = [](TavMainWindow *, SCropResult *r) {
        r->bCancelled = false;
        return true;
    };
    QString proposed, answer;
    TavMainWindow::s_SaveResultFileName = [&](QWidget *, const QString &, const QString &start, const QString &,
                                              QString *selected) {
        proposed = start;
        *selected = "TIF 8-Bit (*.tif)";
        return answer;
    };
    window.saveResultImage(); // cancelled
    EXPECT_EQ(QFileInfo(proposed).absolutePath().toStdString(), pictures.path().toStdString());
    answer = elsewhere.path() + "/saved.tif";
    window.saveResultImage();
    ASSERT_TRUE(QFile::exists(answer));
    answer.clear();
    window.saveResultImage();
    EXPECT_EQ(QFileInfo(proposed).absolutePath().toStdString(), elsewhere.path().toStdString());

    TavMainWindow::s_SaveResultFileName = previousDialog;
    TavMainWindow::s_RunResultCropWindow = previousCrop;
    window.ReleaseDocument();
}
