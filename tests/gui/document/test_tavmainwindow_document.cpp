#include "tavmainwindow.h"

#include "cimagewriter.h"
#include "tavimagepreview.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include <QTemporaryDir>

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
        EXPECT_EQ(window.m_pImagePreview->GetZoom(), 100) << s.previewOn; // the view at 1:1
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
