#include "mainwindow/tavmainwindow.h"
#include "tavimagepreview_testaccess.h"
#include "document/tavdocument.h"

#include "tools/scropresult.h"

#include "mainwindow/_qlabel.h"
#include "views/_qpreviewlabel.h"
#include "views/_qscrollarea.h"
#include "document/cimagewriter.h"
#include "gui_combobox.h"
#include "tavexposurelabel.h"
#include "series/tavoperatordockwidget.h"
#include "series/tavexposuredockwidget.h"
#include "mainwindow/tavhistogramdockwidget.h"
#include "views/tavimagepreview.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"
#include "postprocessing/postprocessing_seams.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "app_test_util.h"

#include <gtest/gtest.h>

#include <vector>
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"

namespace {

QString WritePicture(const QTemporaryDir &dir, int w, int h, int seed = 0)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] =
                    (unsigned short)(((x * 37 + y * 11 + c * 9000 + seed * 5000) % 50000) + 4000);
    const QString path = dir.path() + QString("/pic%1x%2_%3.tiff").arg(w).arg(h).arg(seed);
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

QImage HistogramPicture(const TavMainWindow &w)
{
    return w.Parts().pHistogramDock->m_pHistogramLabel->pixmap().toImage();
}

// Real-time mode for the test, and back as the test found it.
struct SRealTime {
    explicit SRealTime(bool on) { COptions::getInstance()->m_bRealTimeMode = on; }
    ~SRealTime() { COptions::getInstance()->m_bRealTimeMode = before; }
    bool before = COptions::getInstance()->m_bRealTimeMode;
};

// A window with a loaded picture and a current stack; every message box is
// answered "No" (the save question before the next picture among them).
struct SDocument {
    SDocument() : window(-1, QString(), "Linux")
    {
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            texts << box.text();
            questions << box.informativeText();
            return false;
        });
        window.show();
        TavMainWindowTestAccess::loadImage(window, WritePicture(dir, 900, 600), true);
    }
    ~SDocument()
    {
        window.ReleaseDocument();
        TavMessageBox::SetAnswerHook(previous);
    }
    CPostProcessing *Stack() const { return window.Document().CurrentPostProcessing(); }
    QTemporaryDir dir;
    TavMessageBox::AnswerHook previous;
    QStringList texts;
    QStringList questions;
    TavMainWindow window;
};

} // namespace

// The histogram dock and its tool-bar miniature show the processed result: a
// marked change of the stack is processed and drawn again; an unmarked one
// (a control moved by less than its step) processes nothing.
TEST(TavMainWindowRefresh, HistogramFollowsTheProcessedPicture)
{
    SRealTime realTime(true);
    SDocument doc;
    TavMainWindow &w = doc.window;
    CPostProcessing *stack = doc.Stack();
    ASSERT_NE(stack, nullptr);
    const QImage first = HistogramPicture(w);
    ASSERT_FALSE(first.isNull());
    const qint64 icon = TavMainWindowTestAccess::histogramAct(w)->icon().cacheKey();

    // A change below the threshold: nothing marked, nothing processed.
    const int passes = w.Document().MainPassCount();
    stack->m_bRecalcNeeded = false;
    TavMainWindowTestAccess::updateCurrentPostProcessing(w);
    EXPECT_EQ(w.Document().MainPassCount(), passes);
    EXPECT_EQ(HistogramPicture(w), first);

    // The photographic brightness raised: the result and its histogram change.
    TavPostProcessingDockWidget *dock = w.Parts().pPostProcessingDock;
    TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(dock)->SetValueF(0.95f);
    dock->UpdatePostProcessing(true, true);
    EXPECT_EQ(w.Document().MainPassCount(), passes + 1);
    EXPECT_NE(HistogramPicture(w), first);
    EXPECT_NE(TavMainWindowTestAccess::histogramAct(w)->icon().cacheKey(), icon);
    EXPECT_FALSE(stack->m_bRecalcAfterPreview); // cleared after every update
    TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(dock)->SetToCenterValue();

    // A switch of the dock draws it again from the same result.
    const QImage bright = HistogramPicture(w);
    w.Parts().pHistogramDock->m_pRedCheckBox->setChecked(false);
    EXPECT_NE(HistogramPicture(w), bright);
    EXPECT_EQ(w.Document().MainPassCount(), passes + 1);

    // Clicking the histogram shows it large in the preview; the next result
    // replaces it.
    TavMainWindowTestAccess::showHistogram(w);
    EXPECT_TRUE(TavImagePreviewTestAccess::m_bIsHistogram(w.Parts().pImagePreview));
    int width = 0, height = 0;
    w.GetActualHDRBuffer(&width, &height);
    EXPECT_LE(TavImagePreviewTestAccess::m_PixmapSize(w.Parts().pImagePreview).width(), width);
    stack->m_bForceRecalc = true;
    TavMainWindowTestAccess::updatePostProcessing(w, stack, nullptr, false);
    EXPECT_FALSE(TavImagePreviewTestAccess::m_bIsHistogram(w.Parts().pImagePreview));
    EXPECT_EQ(TavImagePreviewTestAccess::m_PixmapSize(w.Parts().pImagePreview), QSize(width, height));
    EXPECT_FALSE(stack->m_bForceRecalc);
}

// The selected preset's thumbnail is drawn again after an edit (once the new
// preview is shown, on the tiles' next tick), and the tile is marked changed
// unless the dock asked to keep its buttons.
TEST(TavMainWindowRefresh, SelectedTileFollowsAnEdit)
{
    SRealTime realTime(true);
    SDocument doc;
    TavMainWindow &w = doc.window;
    TavPresetGroupBox *tile = w.Parts().pPresetsDock->GetSelectedPresetGroupBox();
    if (tile == nullptr)
        GTEST_SKIP() << "no preset tiles installed";
    ASSERT_EQ(tile->m_pPostProcessing, doc.Stack());
    // The tile's own thumbnail of the photo opened, drawn after the preview.
    ASSERT_TRUE(WaitFor([&] { return tile->m_bPreviewDone; }));
    tile->SetReloadButtonEnabledState(false);
    const QImage before = tile->m_pLabel->pixmap().toImage();

    TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(w.Parts().pPostProcessingDock)->SetValueF(0.05f);
    w.Parts().pPostProcessingDock->UpdatePostProcessing(true, true);
    EXPECT_TRUE(WaitFor([&] { return tile->m_pLabel->pixmap().toImage() != before; }));
    EXPECT_FALSE(tile->IsChanged()); // the panel keeps the preset's buttons

    TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(w.Parts().pPostProcessingDock)
        ->SetToCenterValue();
    w.Parts().pPostProcessingDock->UpdatePostProcessing(true, false);
    EXPECT_TRUE(WaitFor([&] { return tile->m_pLabel->pixmap().toImage() == before; }));
    EXPECT_TRUE(tile->IsChanged());
}

namespace {

// A picture of one colour.
QString WriteFlatPicture(const QTemporaryDir &dir, const QString &name, unsigned short r, unsigned short g,
                         unsigned short b)
{
    const int w = 600, h = 400;
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < pic.size(); i += 3) {
        pic[i] = r;
        pic[i + 1] = g;
        pic[i + 2] = b;
    }
    const QString path = dir.path() + "/" + name + ".tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

bool TilesDrawn(const TavMainWindow &w)
{
    const TavPresetsDockWidget *dock = w.Parts().pPresetsDock;
    if (dock->IsPreviewTimerActive())
        return false;
    for (int i = 0; i < dock->TileCount(); ++i)
        if (!dock->GetPresetGroupBox(unsigned(i))->m_bPreviewDone)
            return false;
    return true;
}

// Counts the tiles drawn when the preview first paints a new result.
struct SFirstPaint : QObject {
    explicit SFirstPaint(const TavMainWindow &w) : window(w), passes(w.Document().MainPassCount()) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && tilesDrawn < 0 && window.Document().MainPassCount() > passes) {
            tilesDrawn = 0;
            const TavPresetsDockWidget *dock = window.Parts().pPresetsDock;
            for (int i = 0; i < dock->TileCount(); ++i)
                tilesDrawn += dock->GetPresetGroupBox(unsigned(i))->m_bPreviewDone ? 1 : 0;
        }
        return QObject::eventFilter(watched, event);
    }
    const TavMainWindow &window;
    const int passes;
    int tilesDrawn = -1;
};

} // namespace

// Opening a photo paints its fitted result before any preset tile is drawn;
// until then the tiles show the new photo, never the last one's thumbnails;
// the tiles end as a drawing of all of them at once makes them, and the
// result is the one a second calculation gives.
TEST(TavMainWindowRefresh, AnOpenedPhotoIsPaintedBeforeItsTiles)
{
    SDocument doc;
    TavMainWindow &w = doc.window;
    if (w.Parts().pPresetsDock->TileCount() == 0)
        GTEST_SKIP() << "no preset tiles installed";
    TavMainWindowTestAccess::loadImage(w, WriteFlatPicture(doc.dir, "red", 50000, 9000, 6000), true);
    ASSERT_TRUE(WaitFor([&] { return TilesDrawn(w); }, 60000));

    SFirstPaint paint(w);
    TavImagePreviewTestAccess::m_pPreviewLabel(w.Parts().pImagePreview)->installEventFilter(&paint);
    TavMainWindowTestAccess::loadImage(w, WriteFlatPicture(doc.dir, "blue", 6000, 9000, 50000), true);
    ASSERT_NE(doc.Stack(), nullptr);
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(w.Parts().pImagePreview)->isChecked());
    for (int i = 0; i < w.Parts().pPresetsDock->TileCount(); ++i) {
        const QImage tile = w.Parts().pPresetsDock->GetPresetGroupBox(unsigned(i))->m_pLabel->pixmap().toImage();
        ASSERT_FALSE(tile.isNull()) << i;
        const QColor c = tile.pixelColor(tile.width() / 2, tile.height() / 2);
        EXPECT_GT(c.blue(), c.red()) << "tile " << i << " shows the last photo";
    }
    ASSERT_TRUE(WaitFor([&] { return paint.tilesDrawn >= 0; }));
    TavImagePreviewTestAccess::m_pPreviewLabel(w.Parts().pImagePreview)->removeEventFilter(&paint);
    EXPECT_EQ(paint.tilesDrawn, 0);
    ASSERT_TRUE(WaitFor([&] { return TilesDrawn(w); }, 60000));

    const QImage result = w.Parts().pImagePreview->GetPixmap().toImage();
    QVector<QImage> tiles;
    for (int i = 0; i < w.Parts().pPresetsDock->TileCount(); ++i)
        tiles << w.Parts().pPresetsDock->GetPresetGroupBox(unsigned(i))->m_pLabel->pixmap().toImage();
    w.Parts().pPresetsDock->CreateAllPreviews(false);
    for (int i = 0; i < w.Parts().pPresetsDock->TileCount(); ++i)
        EXPECT_EQ(w.Parts().pPresetsDock->GetPresetGroupBox(unsigned(i))->m_pLabel->pixmap().toImage(), tiles[i]) << i;
    w.Document().ForceCurrentPostProcessing();
    EXPECT_EQ(w.Parts().pImagePreview->GetPixmap().toImage(), result);
}

// Saving the result changes neither the picture nor a preset: the tiles drawn
// before keep their thumbnails (none is drawn again), and a tile that still
// waits is drawn after the save.
TEST(TavMainWindowRefresh, ASavedResultKeepsTheDrawnTiles)
{
    SDocument doc;
    TavMainWindow &w = doc.window;
    TavPresetsDockWidget *dock = w.Parts().pPresetsDock;
    if (dock->TileCount() < 2)
        GTEST_SKIP() << "no preset tiles installed";
    dock->CreateAllPreviews(false);
    ASSERT_TRUE(WaitFor([&] { return TilesDrawn(w); }, 60000));
    // The last tile waits, as one does while the timer is still drawing.
    const int last = dock->TileCount() - 1;
    if (dock->GetPresetGroupBox(unsigned(last))->IsLabelHighlighted())
        GTEST_SKIP() << "the last tile is the selected one";
    dock->GetPresetGroupBox(unsigned(last))->m_bPreviewDone = false;
    QVector<qint64> keys;
    QVector<QImage> pictures;
    for (int i = 0; i < dock->TileCount(); ++i) {
        const QPixmap p = dock->GetPresetGroupBox(unsigned(i))->m_pLabel->pixmap();
        keys << p.cacheKey();
        pictures << p.toImage();
    }
    const int passes = w.Document().MainPassCount();
    const QString out = doc.dir.path() + "/result.jpg";
    w.saveResultImage(out, false);
    ASSERT_TRUE(QFile::exists(out));
    ASSERT_TRUE(WaitFor([&] { return TilesDrawn(w); }, 60000));
    for (int i = 0; i < last; ++i)
        EXPECT_EQ(dock->GetPresetGroupBox(unsigned(i))->m_pLabel->pixmap().cacheKey(), keys[i]) << "tile " << i;
    const QPixmap redrawn = dock->GetPresetGroupBox(unsigned(last))->m_pLabel->pixmap();
    EXPECT_NE(redrawn.cacheKey(), keys[last]);
    EXPECT_EQ(redrawn.toImage(), pictures[last]);
    // The preview went back to the result it showed; the save's own passes
    // are the document's.
    EXPECT_GE(w.Document().MainPassCount(), passes);
    EXPECT_NE(doc.Stack(), nullptr);
}

// A picture just opened is unchanged: opening the next one asks nothing. An
// edit makes it changed, and the question then asks about the project, not
// about quitting; the picture opened after the answer is unchanged again.
TEST(TavMainWindowRefresh, OnlyAnEditedPictureAsksBeforeTheNext)
{
    SRealTime realTime(true);
    SDocument doc;
    TavMainWindow &w = doc.window;
    ASSERT_NE(doc.Stack(), nullptr);
    EXPECT_FALSE(w.Document().HasUnsavedChanges());
    EXPECT_FALSE(w.windowTitle().contains('*')) << w.windowTitle().toStdString();

    TavMainWindowTestAccess::loadImage(w, WritePicture(doc.dir, 640, 480, 1), true);
    ASSERT_NE(doc.Stack(), nullptr);
    EXPECT_TRUE(doc.texts.isEmpty()) << doc.texts.join('|').toStdString();
    EXPECT_FALSE(w.Document().HasUnsavedChanges());

    TavPostProcessingDockWidget *dock = w.Parts().pPostProcessingDock;
    TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(dock)->SetValueF(0.95f);
    dock->UpdatePostProcessing(true, true);
    EXPECT_TRUE(w.Document().HasUnsavedChanges());
    TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(dock)->SetToCenterValue();

    TavMainWindowTestAccess::loadImage(w, WritePicture(doc.dir, 640, 480, 2), true);
    ASSERT_EQ(doc.texts.size(), 1);
    EXPECT_EQ(doc.texts[0], "Warnung");
    EXPECT_EQ(doc.questions[0], "Projekt nicht gespeichert. Speichern?");
    EXPECT_FALSE(w.Document().HasUnsavedChanges());
}

// A slider moved while a preset thumbnail is being calculated (its event
// processing delivers the move) cannot be processed inside that calculation;
// it is processed once the thumbnail is done, so the preview always shows
// the last change.
TEST(TavMainWindowRefresh, AChangeDuringAThumbnailIsShownAfterIt)
{
    SRealTime realTime(true);
    SDocument doc;
    TavMainWindow &w = doc.window;
    CPostProcessing *stack = doc.Stack();
    ASSERT_NE(stack, nullptr);
    TavPresetGroupBox *tile = w.Parts().pPresetsDock->GetSelectedPresetGroupBox();
    if (tile == nullptr)
        GTEST_SKIP() << "no preset tiles installed";
    w.Parts().pPresetsDock->StopAllPreviews();
    TavPostProcessingDockWidget *dock = w.Parts().pPostProcessingDock;
    const QImage before = w.Parts().pImagePreview->GetPixmap().toImage();

    // The move arrives at the thumbnail's first kernel.
    struct SMoveInsideThumbnail : IKernelExecutor {
        int Execute(const char *name, unsigned width, unsigned height, unsigned short *src, unsigned short *dst,
                    MP_Params *params, int category, float start, float delta, bool upload, bool download) override
        {
            if (!moved) {
                moved = true;
                TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(dock)->SetValueF(0.95f);
                dock->UpdatePostProcessing(true, true);
                passesInside = window->Document().MainPassCount();
            }
            return next ? next->Execute(name, width, height, src, dst, params, category, start, delta, upload, download)
                        : 0;
        }
        IKernelExecutor *next = nullptr;
        TavPostProcessingDockWidget *dock = nullptr;
        TavMainWindow *window = nullptr;
        bool moved = false;
        int passesInside = -1;
    } hook;
    hook.dock = dock;
    hook.window = &w;
    hook.next = CPostProcessing::SetKernelExecutor(&hook);
    const int passes = w.Document().MainPassCount();
    tile->UpdatePostProcessingInternal();
    CPostProcessing::SetKernelExecutor(hook.next);
    ASSERT_TRUE(hook.moved) << "the thumbnail ran no kernel";
    EXPECT_EQ(hook.passesInside, passes); // nothing processed inside the thumbnail

    ASSERT_TRUE(WaitFor([&] { return w.Document().MainPassCount() > passes; }, 20000))
        << "the change was never processed";
    const QImage shown = w.Parts().pImagePreview->GetPixmap().toImage();
    EXPECT_NE(shown, before);
    EXPECT_FALSE(stack->m_bRecalcNeeded);
    // What a pass of its own shows now.
    w.Document().ForceCurrentPostProcessing();
    EXPECT_EQ(w.Parts().pImagePreview->GetPixmap().toImage(), shown);
    TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(dock)->SetToCenterValue();
}

// Without real-time mode a change only enables the refresh (and marks the
// document changed); the refresh processes it and disables itself.
TEST(TavMainWindowRefresh, RefreshWaitsForTheUserWithoutRealTimeMode)
{
    SRealTime realTime(true);
    SDocument doc;
    TavMainWindow &w = doc.window;
    TavImagePreview *preview = w.Parts().pImagePreview;
    ASSERT_NE(doc.Stack(), nullptr);
    EXPECT_FALSE(preview->GetRefreshButtonEnabled());

    TavMainWindowTestAccess::realTimeModeToggled(w, false);
    EXPECT_FALSE(COptions::getInstance()->m_bRealTimeMode);
    const int passes = w.Document().MainPassCount();
    w.Parts().pPostProcessingDock->UpdatePostProcessing(true, false);
    EXPECT_EQ(w.Document().MainPassCount(), passes);
    EXPECT_TRUE(preview->GetRefreshButtonEnabled());
    EXPECT_TRUE(w.Parts().pSaveProjectAction->isEnabled());

    TavMainWindowTestAccess::refreshClicked(w);
    EXPECT_EQ(w.Document().MainPassCount(), passes + 1);
    EXPECT_FALSE(preview->GetRefreshButtonEnabled());
    EXPECT_FALSE(COptions::getInstance()->m_bRealTimeMode); // restored after the refresh
    EXPECT_FALSE(doc.Stack()->m_bForceRecalc);

    // Clicking the current preset processes it again (forced) without
    // real-time mode.
    if (TavPresetGroupBox *tile = w.Parts().pPresetsDock->GetSelectedPresetGroupBox()) {
        TavMainWindowTestAccess::updatePostProcessing(w, tile->m_pPostProcessing, tile);
        EXPECT_EQ(w.Document().MainPassCount(), passes + 2);
        EXPECT_FALSE(preview->GetRefreshButtonEnabled());
    }

    // Switching real-time mode on processes what waits.
    w.Parts().pPostProcessingDock->UpdatePostProcessing(true, false);
    EXPECT_TRUE(preview->GetRefreshButtonEnabled());
    const int waiting = w.Document().MainPassCount();
    TavMainWindowTestAccess::realTimeModeToggled(w, true);
    EXPECT_EQ(w.Document().MainPassCount(), waiting + 1);
    EXPECT_FALSE(preview->GetRefreshButtonEnabled());
}

// With real-time mode the current preset clicked again is not processed
// again; a tile's thumbnail request never touches the main preview.
TEST(TavMainWindowRefresh, CurrentPresetAndThumbnailsDoNotReprocessTheResult)
{
    SRealTime realTime(true);
    SDocument doc;
    TavMainWindow &w = doc.window;
    CPostProcessing *stack = doc.Stack();
    ASSERT_NE(stack, nullptr);
    const int passes = w.Document().MainPassCount();
    TavMainWindowTestAccess::updatePostProcessing(w, stack, nullptr);
    EXPECT_EQ(w.Document().MainPassCount(), passes);

    CPostProcessing other;
    TavMainWindowTestAccess::updatePostProcessing(w, &other, nullptr, true);
    EXPECT_EQ(w.Document().CurrentPostProcessing(), stack);
    EXPECT_EQ(w.Document().MainPassCount(), passes);
    // A forced request is the exception.
    other.m_bForceRecalc = true;
    TavMainWindowTestAccess::updatePostProcessing(w, &other, nullptr, true);
    EXPECT_EQ(w.Document().CurrentPostProcessing(), &other);
    EXPECT_EQ(w.Document().MainPassCount(), passes + 1);
    EXPECT_FALSE(other.m_bForceRecalc);
    TavMainWindowTestAccess::updatePostProcessing(w, stack, nullptr, false);
    EXPECT_EQ(w.Document().CurrentPostProcessing(), stack);
}

// Opening a picture leaves the post-processing dock in the mode the user
// chose; the new picture is fitted into the view at once.
TEST(TavMainWindowRefresh, OpeningAPictureKeepsTheDockModeAndFits)
{
    SDocument doc;
    TavMainWindow &w = doc.window;
    TavPostProcessingDockWidget *dock = w.Parts().pPostProcessingDock;
    EXPECT_FALSE(dock->IsExpertMode());
    TavImagePreview *preview = w.Parts().pImagePreview;
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());

    preview->actualSizeClicked();
    ASSERT_FALSE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());
    // The zoom of the view when the first filter runs while the new (upright)
    // picture is in the view: it is fitted before it is processed, not after.
    struct SZoomAtFirstKernel : IKernelExecutor {
        int Execute(const char *, unsigned, unsigned, unsigned short *, unsigned short *, MP_Params *, int, float,
                    float, bool, bool) override
        {
            const QSize shown = TavImagePreviewTestAccess::m_PixmapSize(preview);
            if (zoom < 0 && shown.height() > shown.width()) {
                zoom = preview->GetZoom();
                fitted = TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked();
            }
            return 0;
        }
        TavImagePreview *preview = nullptr;
        int zoom = -1;
        bool fitted = false;
    } first;
    first.preview = preview;
    IKernelExecutor *runtime = CPostProcessing::SetKernelExecutor(&first);
    TavMainWindowTestAccess::loadImage(w, WritePicture(doc.dir, 600, 1000, 1), true);
    CPostProcessing::SetKernelExecutor(runtime);
    ASSERT_EQ(w.Document().ExposureSeries()->m_uiHeight, 1000u);
    ASSERT_GE(first.zoom, 0) << "no filter ran";
    EXPECT_TRUE(first.fitted);
    EXPECT_EQ(first.zoom, preview->GetZoom());
    EXPECT_FALSE(dock->IsExpertMode());
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(preview)->isChecked());
    EXPECT_EQ(preview->GetZoom(),
              TavImagePreview::FitZoomValue(TavImagePreviewTestAccess::m_pScrollArea(preview)->size(),
                                            TavImagePreviewTestAccess::m_PixmapSize(preview)));
}

// A new picture does not inherit the last one's sharpening: the category,
// preset and method go back to the defaults, and with the option ticked the
// colour and prime controls too.
TEST(TavMainWindowRefresh, SharpeningStartsAfreshWithANewPicture)
{
    SDocument doc;
    TavMainWindow &w = doc.window;
    TavPostProcessingDockWidget *dock = w.Parts().pPostProcessingDock;
    TavOptionsWindowTestAccess::m_pAutoResetSharpenSettingsCheckBox(w.Parts().pOptionsWindow)->setChecked(true);
    const int category = TavPostProcessingDockTestAccess::GetSharpenCategory(dock);
    const float brightness = TavPostProcessingDockTestAccess::GetSharpenGeneralBrightnessValue(dock);
    const bool prime = TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(dock)[0]->isChecked();

    TavPostProcessingDockTestAccess::m_apSharpenMethodButtons(dock)[0]->click(); // another method
    TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(dock)->SetValueF(0.9f);
    TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(dock)[0]->setChecked(!prime);
    TavPostProcessingDockTestAccess::SharpenPresetComboBoxToIndex(dock, 0);
    ASSERT_NE(TavPostProcessingDockTestAccess::GetSharpenCategory(dock), category);

    TavMainWindowTestAccess::loadImage(w, WritePicture(doc.dir, 700, 700, 2), true);
    EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenCategory(dock), category);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::GetSharpenGeneralBrightnessValue(dock), brightness);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(dock)->currentIndex(), 1);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(dock)[0]->isChecked(), prime);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::IsRestoreSharpenCategoryValuesFilled(dock));
}

// Saving stops the tiles' previews and starts them again afterwards, also
// when the dialog was cancelled.
TEST(TavMainWindowRefresh, SavingRestartsThePreviews)
{
    SDocument doc;
    TavMainWindow &w = doc.window;
    // The crop window the options ask for on saving is accepted; the file
    // dialog is cancelled.
    auto previousCrop = TavMainWindow::s_RunResultCropWindow;
    TavMainWindow::s_RunResultCropWindow = [](TavMainWindow *, SCropResult *result) {
        result->bCancelled = false;
        return true;
    };
    auto previous = TavMainWindow::s_SaveResultFileName;
    int asked = 0;
    TavMainWindow::s_SaveResultFileName = [&](QWidget *, const QString &, const QString &, const QString &, QString *) {
        ++asked;
        EXPECT_FALSE(w.Parts().pPresetsDock->IsPreviewTimerActive());
        return QString();
    };
    w.Parts().pPresetsDock->StopAllPreviews();
    w.saveResultImage();
    TavMainWindow::s_SaveResultFileName = previous;
    TavMainWindow::s_RunResultCropWindow = previousCrop;
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w.Parts().pPresetsDock->IsPreviewTimerActive());
}

// A forced operator update merges the series again and shows it in the
// series view; the plain one merges only when the series' state changed.
TEST(TavMainWindowRefresh, OperatorUpdatesMergeTheSeries)
{
    SRealTime realTime(true);
    SDocument doc;
    TavMainWindow &w = doc.window;
    w.updateDockWidgets(1);
    ASSERT_TRUE(w.Parts().pExposureDock->isVisible());
    w.Parts().pImagePreview->SetPixmap(QPixmap());
    w.operatorUpdated(); // nothing of the series changed
    EXPECT_TRUE(w.Parts().pImagePreview->GetPixmap().isNull());
    EXPECT_TRUE(w.Parts().pOperatorDock->isVisible());

    w.operatorUpdatedForced();
    EXPECT_EQ(
        TavImagePreviewTestAccess::m_PixmapSize(w.Parts().pImagePreview),
        QSize(int(w.Document().ExposureSeries()->GetModeWidth()), int(w.Document().ExposureSeries()->GetModeHeight())));

    // Without real-time mode the merge waits for the refresh.
    TavMainWindowTestAccess::realTimeModeToggled(w, false);
    w.Parts().pImagePreview->SetPixmap(QPixmap());
    w.operatorUpdatedForced();
    EXPECT_TRUE(w.Parts().pImagePreview->GetPixmap().isNull());
    EXPECT_TRUE(w.Parts().pImagePreview->GetRefreshButtonEnabled());
    TavMainWindowTestAccess::refreshClicked(w);
    EXPECT_FALSE(w.Parts().pImagePreview->GetPixmap().isNull());
    EXPECT_FALSE(w.Parts().pImagePreview->GetRefreshButtonEnabled());
}

// Unchecking "Tonemapping/Post-Processing" in the menu does not leave the
// mode: the action is checked again and its docks are shown.
TEST(TavMainWindowRefresh, PostProcessingModeCannotBeUncheckedInTheMenu)
{
    SDocument doc;
    TavMainWindow &w = doc.window;
    w.updateDockWidgets(1);
    ASSERT_FALSE(w.Parts().pPostProcessingAction->isChecked());
    w.Parts().pPostProcessingAction->setChecked(false);
    w.Parts().pPostProcessingAction->trigger(); // checks it: the mode is entered
    EXPECT_TRUE(w.Parts().pPostProcessingAction->isChecked());
    EXPECT_TRUE(w.Parts().pPresetsDock->isVisible());
    w.Parts().pPostProcessingAction->trigger(); // the user unchecks it
    EXPECT_TRUE(w.Parts().pPostProcessingAction->isChecked());
    EXPECT_TRUE(w.Parts().pPostProcessingDock->isVisible());
    EXPECT_FALSE(w.Parts().pExposureDock->isVisible());
}
