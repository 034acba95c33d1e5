#include "tavmainwindow.h"

#include "cimagewriter.h"
#include "tavinfodockwidget.h"
#include "tavmessagebox.h"
#include "tavpostprocessingdockwidget.h"
#include "tavpresetsdockwidget.h"
#include "tavprogressthread.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A picture large enough for the preview to be smaller than the full size.
QString WritePicture(const QTemporaryDir& dir, int w, int h)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)((x * 40 + y * 20 + c * 5000) & 0xffff);
    const QString path = dir.path() + "/big.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

} // namespace

// Switching between preview and full size processes the current stack once
// per switch, at the size the switch asks for; without a document nothing runs.
TEST(TavMainWindowDocument, PreviewFullSwitchProcessesOncePerSwitch)
{
    QTemporaryDir dir;
    const QString path = WritePicture(dir, 2400, 1600);
    TavMainWindow window(-1, QString(), "Linux");
    COptions* options = COptions::getInstance();
    const bool wasPreview = options->m_bPreviewMode;

    window.previewModeToggled(true);
    EXPECT_EQ(window.m_iMainPassCount, 0); // no document yet

    EXPECT_FALSE(window.m_bTexturesLoaded);
    window.loadImage(path, true);
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    CExposureSeries* series = window.m_pExposureSeries;
    ASSERT_EQ(series->m_uiWidth, 2400u);
    ASSERT_EQ(series->m_uiHeight, 1600u);
    ASSERT_LT(series->m_uiPreviewWidth, series->m_uiWidth);
    const QSize preview(int(series->m_uiPreviewWidth), int(series->m_uiPreviewHeight));
    const QSize full(2400, 1600);

    EXPECT_EQ(window.m_iMainPassCount, 1);
    EXPECT_TRUE(window.m_bTexturesLoaded); // the effects' textures come with the first picture
    EXPECT_EQ(CPostProcessing::GetBufferSize(), preview);
    CPostProcessing* stack = window.m_pCurrentPostProcessing;
    ASSERT_NE(stack, nullptr);

    const struct
    {
        bool previewOn;
        QSize size;
    } steps[] = {{false, full}, {true, preview}, {false, full}};
    int expected = 1;
    for (const auto& s : steps) {
        window.previewModeToggled(s.previewOn);
        ++expected;
        EXPECT_EQ(options->m_bPreviewMode, s.previewOn);
        EXPECT_EQ(window.m_iMainPassCount, expected) << s.previewOn;
        EXPECT_EQ(CPostProcessing::GetBufferSize(), s.size) << s.previewOn;
        EXPECT_EQ(window.m_pCurrentPostProcessing, stack); // the same stack, processed again
    }
    // A refresh request without a change processes nothing more.
    window.updatePostProcessing(stack, true);
    EXPECT_EQ(window.m_iMainPassCount, expected);

    window.ReleaseDocument();
    options->m_bPreviewMode = wasPreview;
    window.SyncEngineOptions();
}

// Loading a picture enables what works on it: the frame colour of the
// preview and the timeline dock among them.
TEST(TavMainWindowDocument, LoadingEnablesThePictureActions)
{
    QTemporaryDir dir;
    const QString path = WritePicture(dir, 64, 48);
    TavMainWindow window(-1, QString(), "Linux");
    QAction* const actions[] = {window.frameColorAct, window.timelineWindowAct, window.saveProjectAsAct,
                                window.saveResultImageAct, window.showExifAct};
    for (QAction* a : actions)
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    window.loadImage(path, true);
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    for (QAction* a : actions)
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // The frame colour switch reaches the preview both ways.
    const bool before = window.frameColorAct->isChecked();
    window.frameColorAct->trigger();
    EXPECT_NE(window.frameColorAct->isChecked(), before);
    window.frameColorAct->trigger();
    EXPECT_EQ(window.frameColorAct->isChecked(), before);
    window.ReleaseDocument();
}

// A refused load (a cut-off JPEG, an empty file, text named .jpg) leaves no
// half of the previous document behind: the window shows no document, its
// title names no file, and what needs a picture is off until the next
// picture comes.
TEST(TavMainWindowDocument, ARefusedLoadLeavesTheWindowWithoutADocument)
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
    const struct
    {
        const char* name;
        QByteArray content;
    } refused[] = {{"cut.jpg", bytes.left(bytes.size() / 2)}, {"empty.jpg", QByteArray()},
                   {"text.jpg", QByteArray("kein Bild\n")}};

    // "No" to the question whether to save the changed document.
    const TavMessageBox::AnswerHook previous = TavMessageBox::SetAnswerHook([](const TavMessageBox&) { return false; });
    TavMainWindow window(-1, QString(), "Linux");
    // The errors go to the progress window, which would wait for "Fortfahren":
    // it stays off here (the reader's lines are tested with the reader).
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        const QString path = dir.path() + "/" + r.name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(r.content);
        f.close();

        window.loadImage(good, true);
        ASSERT_NE(window.m_pExposureSeries, nullptr);
        EXPECT_TRUE(window.windowTitle().contains("big.tiff"));
        EXPECT_TRUE(window.printResultImageAct->isEnabled());
        EXPECT_FALSE(window.m_pPresetsDockWidget->isHidden());

        window.loadImage(path, true);
        EXPECT_EQ(window.m_pExposureSeries, nullptr);
        EXPECT_FALSE(window.windowTitle().contains("big.tiff")) << window.windowTitle().toStdString();
        EXPECT_FALSE(window.windowTitle().contains(r.name));
        for (QAction* a : {window.printResultImageAct, window.clipboardResultImageAct, window.saveResultImageAct,
                           window.sendResultImageToAct, window.postProcessingAct, window.showExifAct,
                           window.frameColorAct})
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        // The thumbnails and the magnifier of the old picture go with it.
        EXPECT_TRUE(window.m_pPresetsDockWidget->isHidden());
        EXPECT_TRUE(window.m_pPostProcessingDockWidget->isHidden());
        EXPECT_TRUE(window.m_pToolBarImage->isHidden());
        EXPECT_FALSE(window.m_pInfoDockWidgetStart->isHidden());
    }
    // The next good picture brings the working window back.
    window.loadImage(good, true);
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_TRUE(window.printResultImageAct->isEnabled());
    EXPECT_FALSE(window.m_pPresetsDockWidget->isHidden());
    EXPECT_TRUE(window.m_pInfoDockWidgetStart->isHidden());
    window.ReleaseDocument();
    TavMessageBox::SetAnswerHook(previous);
    TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceAlways);
}
