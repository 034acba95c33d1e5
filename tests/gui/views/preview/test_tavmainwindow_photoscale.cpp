// The main window's preview in use: the zoom field reads the photo's scale on
// screen (1:1 = one photo pixel per screen pixel) whatever the scale of the
// buffer behind the picture, a fitted picture stays fitted when a dock takes
// room from the view, and the point under the mouse reaches the radar.
#include "mainwindow/tavmainwindow.h"
#include "tavimagepreview_testaccess.h"

#include "views/_qpreviewlabel.h"
#include "views/_qscrollarea.h"
#include "document/cimagewriter.h"
#include "views/tavimagepreview.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "tavslider.h"
#include "views/tavtimelinedockwidget.h"

#include "../../../common/app_test_util.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include "tiff16_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"

namespace {

QString WritePicture(const QTemporaryDir &dir, int w, int h)
{
    return mptest::WriteTiff16(dir.path() + QString("/pic%1x%2.tiff").arg(w).arg(h), w, h, [](int x, int y, int c) {
        return (unsigned short)(((x * 29 + y * 17 + c * 7000) % 50000) + 6000);
    });
}

struct SWindow {
    SWindow() : window(-1, QString(), "Linux")
    {
        COptions::getInstance()->m_bPreviewMode = false;
        COptions::getInstance()->m_bRealTimeMode = true;
        window.SyncEngineOptions();
        previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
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
    TavImagePreview *Preview() const { return window.Parts().pImagePreview; }
    // The user's press on the fit button, which checks it.
    void Fit() const
    {
        TavImagePreviewTestAccess::m_pFitToScreenButton(Preview())->setChecked(false);
        TavImagePreviewTestAccess::m_pFitToScreenButton(Preview())->click();
    }
    QSize Label() const { return TavImagePreviewTestAccess::m_pPreviewLabel(Preview())->size(); }
    // The scale on screen of a photo of that size, in percent, as the label shows it.
    double ShownScale(QSize photo) const { return 100.0 * Label().width() / photo.width(); }
    QTemporaryDir dir;
    TavMessageBox::AnswerHook previous;
    TavMainWindow window;
};

} // namespace

// Fitted, at 1:1 and zoomed in between, for a large photo the program edits
// at preview scale, a small photo the load enlarged (its picture is larger
// than the file), and a photo the user put into preview mode himself.
TEST(TavMainWindowPhotoScale, ZoomFieldReadsThePhotosScaleOnScreen)
{
    const struct {
        QSize photo;
        bool userPreview;
    } cases[] = {{QSize(2400, 1600), false}, {QSize(300, 200), false}, {QSize(1500, 1000), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.photo.width()) + "x" + std::to_string(c.photo.height()) +
                     (c.userPreview ? " user preview" : ""));
        SWindow s;
        TavMainWindowTestAccess::loadImage(s.window, WritePicture(s.dir, c.photo.width(), c.photo.height()), true);
        ASSERT_NE(s.window.Document().ExposureSeries(), nullptr);
        TavImagePreview *preview = s.Preview();
        if (c.userPreview) {
            TavImagePreviewTestAccess::m_pPreviewModeButton(preview)->toggle();
            ASSERT_TRUE(COptions::getInstance()->m_bPreviewMode);
        }
        s.Fit();
        ASSERT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());
        if (c.photo.width() > 1000) { // the buffer behind the picture is smaller than the photo
            ASSERT_LT(TavImagePreviewTestAccess::m_PixmapSize(preview).width(), c.photo.width());
        } else if (c.photo.height() < 500) { // the load enlarged the photo
            ASSERT_GT(s.Photo().width(), c.photo.width());
        }

        // Fitted: the whole photo in the view, the field its scale.
        const QSize area = TavImagePreviewTestAccess::m_pScrollArea(preview)->size();
        EXPECT_LE(s.Label().width(), area.width());
        EXPECT_LE(s.Label().height(), area.height());
        EXPECT_EQ(preview->GetZoom(), TavImagePreview::FitZoomValue(area, c.photo));
        EXPECT_NEAR(preview->GetZoom(), s.ShownScale(c.photo), 1.0);

        // One step in.
        TavImagePreviewTestAccess::zoomInClicked(preview);
        EXPECT_NEAR(preview->GetZoom(), s.ShownScale(c.photo), 1.0);
        EXPECT_EQ(s.Label().width(), int(float(c.photo.width()) * float(preview->GetZoom()) / 100.0f));

        // 1:1: one photo pixel per screen pixel.
        TavImagePreviewTestAccess::m_pZoom1to1Button(preview)->click();
        EXPECT_EQ(preview->GetZoom(), 100);
        EXPECT_EQ(s.Label(), c.photo);

        // Fitted again, back at the program's preview scale where it chose one.
        s.Fit();
        EXPECT_EQ(preview->GetZoom(),
                  TavImagePreview::FitZoomValue(TavImagePreviewTestAccess::m_pScrollArea(preview)->size(), c.photo));
        EXPECT_NEAR(preview->GetZoom(), s.ShownScale(c.photo), 1.0);
    }
}

// Opening the selective painter with automatic undo makes an undo point,
// which docks the timeline below the picture, and works on the full-size
// result: afterwards the fitted picture is fitted into the smaller view, its
// bottom not cut off, for a photo worked on at full size and for a large one
// the program edits at preview scale.
TEST(TavMainWindowPhotoScale, FittedPictureIsRefittedWhenTheTimelineDockAppears)
{
    // Upright, so the view's height decides the fit.
    for (const QSize photo : {QSize(600, 900), QSize(1600, 2400)}) {
        SCOPED_TRACE(std::to_string(photo.width()) + "x" + std::to_string(photo.height()));
        SWindow s;
        TavMainWindowTestAccess::loadImage(s.window, WritePicture(s.dir, photo.width(), photo.height()), true);
        ASSERT_NE(s.window.Document().ExposureSeries(), nullptr);
        ASSERT_EQ(s.Photo(), photo);
        TavImagePreview *preview = s.Preview();
        preview->FitToScreen();
        const int fitted = preview->GetZoom();
        ASSERT_FALSE(TavMainWindowTestAccess::timelineWindowAct(s.window)->isChecked());
        const QSize before = TavImagePreviewTestAccess::m_pScrollArea(preview)->size();

        ASSERT_NE(s.window.Parts().pOptionsWindow, nullptr);
        TavOptionsWindowTestAccess::m_pAutoUndoSelectivePaintCheckBox(s.window.Parts().pOptionsWindow)
            ->setChecked(true);
        auto previousPainter = TavPostProcessingDockWidget::s_RunPainterWindow;
        TavPostProcessingDockWidget::s_RunPainterWindow = [](bool, unsigned short *, int, int) { return false; };
        TavPostProcessingDockTestAccess::selectivePainterOpenButtonClicked(s.window.Parts().pPostProcessingDock);
        TavPostProcessingDockWidget::s_RunPainterWindow = previousPainter;
        WaitFor([] { return false; }, 200); // the layout settles

        ASSERT_TRUE(TavMainWindowTestAccess::timelineWindowAct(s.window)->isChecked());
        ASSERT_TRUE(s.window.Parts().pTimelineDock->isVisible());
        const QSize area = TavImagePreviewTestAccess::m_pScrollArea(preview)->size();
        ASSERT_LT(area.height(), before.height()); // the dock took room from the view
        ASSERT_LT(TavImagePreview::FitZoomValue(area, photo), fitted);
        EXPECT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());
        EXPECT_LE(s.Label().height(), area.height());
        EXPECT_LE(s.Label().width(), area.width());
        EXPECT_EQ(preview->GetZoom(), TavImagePreview::FitZoomValue(area, photo));
    }
}

// The photo behind a picture the load resized; a scale that is not a
// positive number leaves the picture's own size.
TEST(TavMainWindowPhotoScale, PhotoSizeUndoesTheLoadScale)
{
    const struct {
        unsigned w, h;
        float scale;
        QSize photo;
    } cases[] = {
        {750, 500, 2.5f, QSize(300, 200)},     {3000, 2000, 0.5f, QSize(6000, 4000)}, {800, 600, 1.0f, QSize(800, 600)},
        {800, 600, 0.0f, QSize(800, 600)},     {800, 600, -2.0f, QSize(800, 600)},    {800, 600, NAN, QSize(800, 600)},
        {800, 600, INFINITY, QSize(800, 600)}, {1, 1, 1000.0f, QSize(1, 1)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TavImagePreview::PhotoSize(c.w, c.h, c.scale), c.photo) << c.w << "x" << c.h << " / " << c.scale;
}

// The preview reports the picture point under the mouse; the window hands it
// to the post-processing dock it holds, whose radar follows it.
TEST(TavMainWindowPhotoScale, ThePointUnderTheMouseReachesTheRadar)
{
    SWindow s;
    TavMainWindowTestAccess::loadImage(s.window, WritePicture(s.dir, 300, 200), true);
    ASSERT_NE(s.window.Document().ExposureSeries(), nullptr);
    TavPostProcessingDockWidget *dock = s.window.Parts().pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    TavPostProcessingDockTestAccess::m_fRadarLastX(dock) = TavPostProcessingDockTestAccess::m_fRadarLastY(dock) = -2.0f;
    TavImagePreviewTestAccess::wheelZoom(s.Preview(), 120, QPoint(30, 20));
    const CExposureSeries *series = s.window.Document().ExposureSeries();
    const bool preview =
        TavPostProcessingDockTestAccess::m_fRadarLastX(dock) == 30.5f / float(series->m_uiPreviewWidth);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarLastX(dock),
                    30.5f / float(preview ? series->m_uiPreviewWidth : series->m_uiWidth));
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarLastY(dock),
                    20.5f / float(preview ? series->m_uiPreviewHeight : series->m_uiHeight));
}
