/*
 * Tests how the main window keeps its actions, the exposure dock, the EXIF dock and the preview in
 * step with the selected exposure and the document's unsaved mark. Most cases use a fixture that
 * loads one small picture with real-time merging off, call the window's slots directly and read
 * the state back from the document and the docks. RecordingWindow notes progress steps and merges
 * to check their order. Options, display settings and the static run hooks are shared by the
 * process, so tests that change them set them back at the end.
 */
#include "mainwindow/tavmainwindow.h"
#include "tavrawdevelopmentwindow_testaccess.h"
#include "tavimagepreview_testaccess.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "mainwindow/tavexifdockwidget.h"
#include "gui_combobox.h"
#include "series/tavexposuredockwidget.h"
#include "series/tavexposuregroupbox.h"
#include "series/tavoperatordockwidget.h"
#include "series/soperatordockproject.h"
#include "tavexposurelabel.h"
#include "views/tavimagepreview.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"
#include "raw/tavrawdevelopmentwindow.h"

#include "MP_calc.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "tiff16_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

// For the 64 x 48 pictures used here the largest value is 63 * 300 + 47 * 150 + 2 * 5000 = 35950,
// so the mask never wraps and the gradients stay smooth.
QString WritePicture(const QTemporaryDir &dir, int w, int h)
{
    return mptest::WriteTiff16(dir.path() + "/small.tiff", w, h, [](int x, int y, int c) {
        return (unsigned short)((x * 300 + y * 150 + c * 5000) & 0xffff);
    });
}

// The actions whose enabled state follows the presence of a series. The two tests that use the
// list first force the opposite state, so an action that updateExposureDisplay() leaves out is
// noticed.
std::vector<QAction *> SeriesActions(TavMainWindow &w)
{
    return {TavMainWindowTestAccess::rawModuleAct(w),
            TavMainWindowTestAccess::saveResultImageAct(w),
            TavMainWindowTestAccess::printResultImageAct(w),
            TavMainWindowTestAccess::clipboardResultImageAct(w),
            TavMainWindowTestAccess::sendResultImageToQuorvelsAct(w),
            TavMainWindowTestAccess::sendResultImageToAct(w),
            w.Parts().pPostProcessingAction,
            TavMainWindowTestAccess::showExifAct(w),
            TavMainWindowTestAccess::histogramAct(w),
            TavMainWindowTestAccess::showHistogramMenuAct(w),
            TavMainWindowTestAccess::showFullscreenAct(w)};
}

// The window with one loaded picture, real-time mode off, and no unsaved
// change left from loading.
class ExposureDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before anything can fail: TearDown() also runs after a failed assertion in SetUp()
        // and would otherwise write back the wrong value.
        m_bRealTime = COptions::getInstance()->m_bRealTimeMode;
        COptions::getInstance()->m_bRealTimeMode = false;
        TavMainWindowTestAccess::loadImage(window, WritePicture(dir, 64, 48), true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        ASSERT_FALSE(window.Document().ExposureSeries()->GetExposures().isEmpty());
        exposure = window.Document().ExposureSeries()->GetExposures().first();
        // The tests clear the unsaved mark through this action: once it is disabled,
        // HasUnsavedChanges() is expected to stay false until something changes the document.
        window.Parts().pSaveProjectAction->setEnabled(false);
    }
    void TearDown() override
    {
        window.Parts().pSaveProjectAction->setEnabled(false); // nothing to ask on release
        window.ReleaseDocument();
        COptions::getInstance()->m_bRealTimeMode = m_bRealTime;
    }

    // Declared before the window, so the directory is removed after the window has been destroyed.
    QTemporaryDir dir;
    TavMainWindow window{-1, QString(), "Linux"};
    // Borrowed from the document's series and not to be used after ReleaseDocument().
    CExposure *exposure = nullptr;
    bool m_bRealTime = false;
};

} // namespace

TEST(ExposureDisplayEmpty, WithoutSeriesTheActionsAreDisabled)
{
    TavMainWindow window(-1, QString(), "Linux");
    for (QAction *a : SeriesActions(window))
        a->setEnabled(true);
    // A stale selection is planted to show that an update without a series clears it. The address
    // is invalid, so a read through it would probably crash the test.
    TavMainWindowTestAccess::m_pSelectedExposure(window) =
        reinterpret_cast<CExposure *>(0x10); // never dereferenced without a series
    window.updateExposureDisplay(true, true, false);
    for (QAction *a : SeriesActions(window))
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(window.Document().SelectedExposure(), nullptr);
    EXPECT_EQ(window.Parts().pExposureDock->m_pExposureGroupBox->m_pExposure, nullptr);
    // The toggles and the dock's requests without a series change nothing.
    window.displayExposureColour(nullptr);
    window.displayExposureWeightmap(nullptr);
    window.activateExposure(nullptr, false);
    window.globalWeightChanged(nullptr, 0.5f);
    window.synExposureValueChanged(nullptr, 0.7f);
    EXPECT_FALSE(window.Document().HasUnsavedChanges());
}

TEST_F(ExposureDisplay, WithSeriesTheActionsAreEnabledAndTheDockListsIt)
{
    for (QAction *a : SeriesActions(window))
        a->setEnabled(false);
    window.updateExposureDisplay(false, true, false);
    for (QAction *a : SeriesActions(window))
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(window.Parts().pExposureDock->m_pExposureGroupBox->m_pExposure,
              window.Document().ExposureSeries()->GetExposures().first());
    EXPECT_FALSE(window.Document().HasUnsavedChanges()); // looking changes nothing
}

// The same view asked twice goes back to the merged picture; the other view
// of the shown exposure switches to it.
TEST_F(ExposureDisplay, ColourAndWeightMapToggles)
{
    // The steps build on each other and start from the merged picture, so their order matters. The
    // view is compared only while an exposure is selected; colourView in the rows with nullptr is
    // not looked at.
    struct Step {
        bool colour;
        CExposure *selected;
        bool colourView;
    } const steps[] = {
        {true, exposure, true},   // colour shown
        {true, nullptr, true},    // same again: merged picture
        {false, exposure, false}, // weight map shown
        {true, exposure, true},   // same exposure, other view: colour
        {false, exposure, false}, // and back to the weight map
        {false, nullptr, false},  // same again: merged picture
    };
    int i = 0;
    for (const Step &s : steps) {
        if (s.colour)
            window.displayExposureColour(exposure);
        else
            window.displayExposureWeightmap(exposure);
        EXPECT_EQ(window.Document().SelectedExposure(), s.selected) << "step " << i;
        if (s.selected) {
            EXPECT_EQ(window.Document().SelectedColourView(), s.colourView) << "step " << i;
        }
        ++i;
    }
    // An exposure that is not in the series selects nothing.
    CExposure stranger;
    // The selection is empty at this point, and a pointer outside the series must leave it so
    // instead of being stored.
    window.displayExposureColour(&stranger);
    EXPECT_EQ(window.Document().SelectedExposure(), nullptr);
    // The weight slider returns to the merged picture too.
    window.displayExposureColour(exposure);
    TavMainWindowTestAccess::weightSliderUpdated(window);
    EXPECT_EQ(window.Document().SelectedExposure(), nullptr);
    EXPECT_FALSE(window.Document().HasUnsavedChanges());
}

// Without real-time mode a change is stored and the document marked changed.
TEST_F(ExposureDisplay, ChangesMarkTheDocumentWhenNotRealTime)
{
    window.activateExposure(exposure, false);
    EXPECT_FALSE(exposure->m_bActive);
    EXPECT_TRUE(window.Document().HasUnsavedChanges());

    // The mark is cleared before each change, so every call has to set it again by itself.
    window.Parts().pSaveProjectAction->setEnabled(false);
    // Written directly to the field, past the window, so that 0.75 is a real change. Setting a
    // weight by hand then has to move the preset box to index 0.
    exposure->m_fGlobalWeight = 0.25f; // a weight from a preset
    window.globalWeightChanged(exposure, 0.75f);
    EXPECT_FLOAT_EQ(exposure->m_fGlobalWeight, 0.75f);
    EXPECT_EQ(window.Parts().pExposureDock->m_pWeightPresetComboBox->currentIndex(), 0);
    EXPECT_TRUE(window.Document().HasUnsavedChanges());

    // The current exposure value changes nothing.
    window.Parts().pSaveProjectAction->setEnabled(false);
    const float value = exposure->m_fExposureValue;
    window.synExposureValueChanged(exposure, value);
    EXPECT_FALSE(window.Document().HasUnsavedChanges());

    // Steps 0.2 towards the middle, so the new value differs and stays between 0 and 1 if the old
    // one did: 0.3 becomes 0.5, 0.8 becomes 0.6.
    const float other = value < 0.5f ? value + 0.2f : value - 0.2f;
    window.synExposureValueChanged(exposure, other);
    EXPECT_FLOAT_EQ(exposure->m_fExposureValue, other);
    EXPECT_TRUE(window.Document().HasUnsavedChanges());
}

// A global weight set to the value it has is no change.
TEST_F(ExposureDisplay, SameGlobalWeightIsNoChange)
{
    exposure->m_fGlobalWeight = -1.0f;
    // Index 3 is chosen because a weight that is really set moves the box to 0, so an unchanged 3
    // shows that the call ended early.
    window.Parts().pExposureDock->ResetPresetToIndex(3);
    window.globalWeightChanged(exposure, -1.0f);
    EXPECT_EQ(window.Parts().pExposureDock->m_pWeightPresetComboBox->currentIndex(),
              3); // no weight was set: the preset stays
    EXPECT_FALSE(window.Document().HasUnsavedChanges());
}

// In real-time mode the series is merged again at once (the merge run marks
// the document changed); the selection shows the picture asked for.
TEST_F(ExposureDisplay, RealTimeMergesAtOnce)
{
    COptions::getInstance()->m_bRealTimeMode = true;
    // This is the only exposure, so the series is left without an active one while real-time mode
    // is on. It is switched on again before the weight is changed.
    window.activateExposure(exposure, false);
    EXPECT_FALSE(exposure->m_bActive);
    window.activateExposure(exposure, true);
    EXPECT_TRUE(exposure->m_bActive);
    window.globalWeightChanged(exposure, 0.5f);
    EXPECT_FLOAT_EQ(exposure->m_fGlobalWeight, 0.5f);
    EXPECT_TRUE(window.Document().HasUnsavedChanges());

    window.displayExposureColour(exposure);
    EXPECT_FALSE(window.Parts().pImagePreview->GetPixmap().isNull());
    window.displayExposureWeightmap(exposure);
    EXPECT_FALSE(window.Parts().pImagePreview->GetPixmap().isNull());
    window.showResultImage();
    EXPECT_EQ(window.Document().SelectedExposure(), nullptr);
    EXPECT_FALSE(window.Parts().pImagePreview->GetPixmap().isNull());
}

// The weight-map view and its thumbnail show the weights the merge wrote:
// "Durchschnitt" at an "Entrauschung" of 60 % gives every pixel the weight
// (int)(0.6 x 65534 + 1) = 39321, grey 39321 >> 8 = 153 with no painted
// weight. Before the merge wrote the map, both were black.
TEST_F(ExposureDisplay, WeightMapViewShowsTheOperatorsWeights)
{
    COptions::getInstance()->m_bRealTimeMode = true;
    SOperatorDockProject state;
    state.iOperator = 0; // "Durchschnitt"
    // The value 0.6 given here is read back below as m_fOperatorParams[2][0], after the forced
    // update has merged with it.
    state.vecParameters = {{0, 2, 0.6f}};
    window.Parts().pOperatorDock->ApplyProjectState(state);
    ASSERT_EQ(window.Parts().pOperatorDock->GetKernelName(), QStringLiteral("MP_calcPixelHDRaverage"));
    window.operatorUpdatedForced();
    CExposureSeries *series = window.Document().ExposureSeries();
    const float p2 = series->m_fOperatorParams[2][0];
    ASSERT_NEAR(p2, 0.6f, 0.006f);
    // Computed from the value read back, not from 0.6, because the tolerance above is wide enough
    // to change the grey: 0.594 gives 38928 >> 8 = 152 and 0.606 gives 155.
    const int grey = int(p2 * 65534.0f + 1.0f) >> 8;

    auto greyRange = [](const QImage &image) {
        // The limits start crossed and each pixel narrows them over all three channels. Equal
        // limits therefore prove that every pixel is the same neutral grey; an image without
        // pixels would return (255, 0) and fail.
        int lo = 255, hi = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                lo = std::min({lo, qRed(p), qGreen(p), qBlue(p)});
                hi = std::max({hi, qRed(p), qGreen(p), qBlue(p)});
            }
        return std::make_pair(lo, hi);
    };
    window.displayExposureWeightmap(exposure);
    const QImage view = window.Parts().pImagePreview->GetPixmap().toImage();
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(greyRange(view), std::make_pair(grey, grey));
    const QImage thumbnail = window.Parts().pExposureDock->m_pExposureGroupBox->m_pWeightmapLabel->pixmap().toImage();
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_EQ(greyRange(thumbnail), std::make_pair(grey, grey));
}

namespace {

// Every progress step and merge run the window reports, in order.
class RecordingWindow : public TavMainWindow {
public:
    // Virtual calls made while the base constructor runs do not reach the overrides below, so
    // events starts empty whatever the window does during its construction.
    RecordingWindow() : TavMainWindow(-1, QString(), "Linux") {}
    void OpenCategory(unsigned int category, bool lock) override
    {
        events << QString("open %1").arg(category);
        // Recorded first, then forwarded, so the window still behaves as usual and nested steps
        // appear after the step that caused them. The forward has to reach TavMainWindow's own
        // version; a virtual call would come back here without end.
        TavMainWindowTestAccess::OpenCategory(*this, category, lock);
    }
    void SetTitle(const QString &title) override
    {
        events << "title " + title;
        TavMainWindowTestAccess::SetTitle(*this, title);
    }
    void OnMergeRun() override
    {
        events << "merge";
        TavMainWindowTestAccess::OnMergeRun(*this);
    }
    QStringList events;
};

// A second exposure made from the master, without a file of its own.
CExposure *AddSyntheticCopy(CExposureSeries *series, float value)
{
    // The series takes the pointer, so nothing is deleted here. A master must already be present,
    // since the copy is computed from it.
    auto *e = new CExposure;
    EXPECT_TRUE(e->Synthetic(series->GetMaster(), value));
    series->AddExposure(e);
    return e;
}

} // namespace

// The slots of the exposure dock, the preview and the RAW steps connected to
// the signals of the same names.
TEST(ExposureDisplayEmpty, SignalsReachTheSlotsOfTheSameNames)
{
    TavMainWindow window(-1, QString(), "Linux");
    TavImagePreview *p = window.Parts().pImagePreview;
    // The dock's group box reports the user's requests to the window.
    TavExposureGroupBox *d = window.Parts().pExposureDock->m_pExposureGroupBox;
    // disconnect() returns true only if that very connection existed, so breaking each one proves
    // it without emitting a signal or running a slot. The window is left without these connections
    // and must not be used for anything else afterwards.
    const bool connected[] = {
        QObject::disconnect(p, &TavImagePreview::showLimitsClicked, &window,
                            TavMainWindowTestAccess::showLimitsClicked()),
        QObject::disconnect(p, &TavImagePreview::showHeatmapClicked, &window,
                            TavMainWindowTestAccess::showHeatmapClicked()),
        QObject::disconnect(p, &TavImagePreview::geometryClicked, &window, &TavMainWindow::geometryClicked),
        QObject::disconnect(p, &TavImagePreview::alignScrollClicked, &window,
                            TavMainWindowTestAccess::alignScrollClicked()),
        QObject::disconnect(p, &TavImagePreview::alignRotateClicked, &window,
                            TavMainWindowTestAccess::alignRotateClicked()),
        QObject::disconnect(p, &TavImagePreview::alignZoomClicked, &window,
                            TavMainWindowTestAccess::alignZoomClicked()),
        QObject::disconnect(p, &TavImagePreview::alignDetailClicked, &window,
                            TavMainWindowTestAccess::alignDetailClicked()),
        QObject::disconnect(p, &TavImagePreview::alignMikroClicked, &window,
                            TavMainWindowTestAccess::alignMikroClicked()),
        QObject::disconnect(d, &TavExposureGroupBox::activateExposure, &window, &TavMainWindow::activateExposure),
        QObject::disconnect(d, &TavExposureGroupBox::syntheticExposure, &window, &TavMainWindow::syntheticExposure),
        QObject::disconnect(d, &TavExposureGroupBox::deleteExposure, &window, &TavMainWindow::deleteExposure),
        QObject::disconnect(d, &TavExposureGroupBox::displayExposureColour, &window,
                            &TavMainWindow::displayExposureColour),
        QObject::disconnect(d, &TavExposureGroupBox::displayExposureWeightmap, &window,
                            &TavMainWindow::displayExposureWeightmap),
        QObject::disconnect(d, &TavExposureGroupBox::globalWeightChanged, &window, &TavMainWindow::globalWeightChanged),
        QObject::disconnect(d, &TavExposureGroupBox::synExposureValueChanged, &window,
                            &TavMainWindow::synExposureValueChanged),
        QObject::disconnect(TavMainWindowTestAccess::rawModuleAct(window), &QAction::triggered, &window,
                            TavMainWindowTestAccess::rawModule()),
        QObject::disconnect(TavMainWindowTestAccess::rawDevelopmentAct(window), &QAction::triggered, &window,
                            TavMainWindowTestAccess::rawDevelopmentActionClicked()),
    };
    // A failure is reported by its position in the array, counted from 0: connection 2 is
    // geometryClicked and connection 8 is activateExposure.
    for (std::size_t i = 0; i < std::size(connected); ++i)
        EXPECT_TRUE(connected[i]) << "connection " << i;
}

// Without an image the RAW and display slots change nothing and the RAW
// adjustment action cannot be used.
TEST(ExposureDisplayEmpty, WithoutSeriesTheRawAndDisplaySlotsDoNothing)
{
    RecordingWindow window;
    window.updateExposureDisplay(false, true, false);
    EXPECT_FALSE(TavMainWindowTestAccess::rawModuleAct(window)->isEnabled());
    window.syntheticExposure(nullptr);
    window.deleteExposure(nullptr);
    TavMainWindowTestAccess::showLimitsClicked(window);
    TavMainWindowTestAccess::showHeatmapClicked(window);
    // Even a direct RAW adjustment has to return before it opens a progress step when there is no
    // image. Neither it nor the slots around it may add an event.
    window.Document().UpdateRAWAdjust(NeutralRawAdjustData());
    TavMainWindowTestAccess::alignZoomClicked(window);
    TavMainWindowTestAccess::alignMikroClicked(window);
    EXPECT_TRUE(window.events.isEmpty()) << window.events.join(", ").toStdString();
    EXPECT_FALSE(window.Document().HasUnsavedChanges());
}

TEST_F(ExposureDisplay, SyntheticExposureThatAddsNoneKeepsTheSelection)
{
    // The master cannot be made synthetic: nothing is added.
    window.displayExposureColour(exposure);
    // Something has to be selected first, otherwise a selection wrongly cleared by the call could
    // not be told from one that was kept.
    ASSERT_EQ(window.Document().SelectedExposure(), exposure);
    window.syntheticExposure(exposure);
    EXPECT_EQ(window.Document().ExposureSeries()->GetExposures().size(), 1);
    EXPECT_EQ(window.Document().SelectedExposure(), exposure);
    EXPECT_FALSE(window.Document().HasUnsavedChanges());
    window.syntheticExposure(nullptr); // no exposure: the series stays as it is
    EXPECT_EQ(window.Document().ExposureSeries()->GetExposures().size(), 1);
    EXPECT_EQ(window.Document().SelectedExposure(), exposure);
    EXPECT_FALSE(window.Document().HasUnsavedChanges());
    // isVisibleTo() asks whether the dock would show if the window did; the window is never shown
    // in this test, so isVisible() would be false.
    EXPECT_TRUE(window.Parts().pExposureDock->isVisibleTo(&window));
}

// A synthetic exposure without a file cannot be made again: the series
// drops it, the document is changed and neither the selection nor the EXIF
// dock keeps a pointer to it.
TEST_F(ExposureDisplay, SyntheticExposureThatChangesTheCountMarksTheDocument)
{
    CExposure *copy = AddSyntheticCopy(window.Document().ExposureSeries(), 0.7f);
    ASSERT_EQ(window.Document().ExposureSeries()->GetExposures().size(), 2);
    window.displayExposureColour(copy);
    ASSERT_EQ(window.Document().SelectedExposure(), copy);
    // The dock holds a pointer into the exposure itself. It therefore has to be cleared when the
    // series drops that exposure, or it would point at data that is gone.
    ASSERT_EQ(window.Parts().pExifDock->m_pExif, &copy->m_ExifData);
    window.Parts().pSaveProjectAction->setEnabled(false);

    // From here on the test looks at the document and the docks and no longer reads through copy,
    // which the series has let go.
    window.syntheticExposure(copy);
    EXPECT_EQ(window.Document().ExposureSeries()->GetExposures().size(), 1);
    EXPECT_EQ(window.Document().SelectedExposure(), nullptr);
    EXPECT_EQ(window.Parts().pExifDock->m_pExif, nullptr);
    EXPECT_TRUE(window.Document().HasUnsavedChanges());
}

TEST_F(ExposureDisplay, DeleteKeepsTheMasterAndRefreshes)
{
    window.deleteExposure(exposure); // the master stays
    ASSERT_EQ(window.Document().ExposureSeries()->GetExposures().size(), 1);
    EXPECT_EQ(window.Document().ExposureSeries()->GetMaster(), exposure);

    CExposure *copy = AddSyntheticCopy(window.Document().ExposureSeries(), 0.3f);
    window.displayExposureWeightmap(copy);
    ASSERT_EQ(window.Document().SelectedExposure(), copy);
    // Empties the dock, so finding the first exposure in it later proves that the deletion
    // refreshed it.
    window.Parts().pExposureDock->UpdateDisplay(nullptr, false);
    window.deleteExposure(copy);
    EXPECT_EQ(window.Document().ExposureSeries()->GetExposures().size(), 1);
    EXPECT_EQ(window.Document().SelectedExposure(), nullptr);
    EXPECT_EQ(window.Parts().pExifDock->m_pExif, nullptr);
    EXPECT_EQ(window.Parts().pExposureDock->m_pExposureGroupBox->m_pExposure,
              window.Document().ExposureSeries()->GetExposures().first());
    EXPECT_FALSE(window.Parts().pImagePreview->GetPixmap().isNull());
}

// Series mode shows the series again; post-processing mode processes the
// current filter stack again even though nothing in it changed.
TEST_F(ExposureDisplay, ShowLimitsAndHeatmapInBothModes)
{
    // The mode is read from isVisible() on the exposure dock, which needs a window that is really
    // shown.
    window.show();
    if (window.Document().CurrentPostProcessing() == nullptr)
        TavMainWindowTestAccess::postProcessing(window);
    ASSERT_NE(window.Document().CurrentPostProcessing(), nullptr);
    window.Parts().pSaveProjectAction->setEnabled(false);

    window.updateDockWidgets(4); // post-processing mode
    ASSERT_FALSE(window.Parts().pExposureDock->isVisible());
    // Counting the passes shows that the stack ran exactly once more, which the picture alone
    // could not tell because no filter has changed.
    int passes = window.Document().MainPassCount();
    TavMainWindowTestAccess::showLimitsClicked(window);
    EXPECT_EQ(window.Document().MainPassCount(), passes + 1);
    EXPECT_FALSE(window.Document().CurrentPostProcessing()->m_bForceRecalc); // forced for that run only
    EXPECT_FALSE(window.Document().HasUnsavedChanges());

    window.updateDockWidgets(1); // series mode
    ASSERT_TRUE(window.Parts().pExposureDock->isVisible());
    window.displayExposureColour(exposure);
    // Counted again after the change of mode, so passes caused by the switch are not blamed on the
    // clicks. In series mode neither click may add one.
    passes = window.Document().MainPassCount();
    TavMainWindowTestAccess::showLimitsClicked(window);
    EXPECT_EQ(window.Document().MainPassCount(), passes);
    EXPECT_EQ(window.Document().SelectedExposure(), exposure); // the selection stays shown
    TavMainWindowTestAccess::showHeatmapClicked(window);
    EXPECT_EQ(window.Document().MainPassCount(), passes);
    EXPECT_EQ(window.Document().SelectedExposure(), exposure);
    EXPECT_FALSE(window.Parts().pImagePreview->GetPixmap().isNull());
}

TEST_F(ExposureDisplay, EditExposureLatitudeTurnsTheHdrGammaOnAndClearsTheStack)
{
    const int gamma = MP_UI_GetDisplayGammaHDRMode();
    // Forced to 0 so that the 1 expected later can only come from the call. The setting is global,
    // which is why the old value is put back at the end.
    MP_UI_SetDisplayGammaHDRMode(0);
    window.show();
    if (window.Document().CurrentPostProcessing() == nullptr)
        TavMainWindowTestAccess::postProcessing(window);
    // Switched on beforehand, so the button found hidden afterwards shows that the preview was
    // reset.
    window.Parts().pImagePreview->EnableShowLimits();
    TavMainWindowTestAccess::editExposureLatitude(window);
    EXPECT_EQ(MP_UI_GetDisplayGammaHDRMode(), 1);
    EXPECT_EQ(window.Document().CurrentPostProcessing(), nullptr);
    EXPECT_TRUE(window.Parts().pExposureDock->isVisible());
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pBorderPixelButton(window.Parts().pImagePreview)
                     ->isVisibleTo(window.Parts().pImagePreview));
    EXPECT_EQ(window.Document().SelectedExposure(), nullptr);
    MP_UI_SetDisplayGammaHDRMode(gamma);
}

// With the options' undo box on, opening the module sets an undo point
// first, even when the module is then cancelled; with it off, none.
TEST_F(ExposureDisplay, RawModuleSetsTheUndoPointFirst)
{
    ASSERT_NE(g_pOptionsWindow, nullptr);
    QCheckBox *box = TavOptionsWindowTestAccess::m_pAutoUndoRAWCheckBox(g_pOptionsWindow);
    const bool wasChecked = box->isChecked();
    int runs = 0;
    // The start value -2 means that the hook has not run yet; the hook replaces it with the level
    // it finds.
    int levelWhileRunning = -2;
    TavMainWindow::s_RunRawModule = [&](TavMainWindow *w) {
        ++runs;
        levelWhileRunning = w->Document().UndoLevel(); // cancelled: nothing handed over
    };
    for (bool on : {true, false}) {
        box->setChecked(on);
        // Read anew in each round, because the first one leaves its undo point behind. From level
        // 0 the first round ends at 1, and the second, with the box off, has to stay at 1.
        const int level = window.Document().UndoLevel();
        // Enabled by hand, so the trigger does not depend on the state that the round before left
        // behind.
        TavMainWindowTestAccess::rawModuleAct(window)->setEnabled(true);
        TavMainWindowTestAccess::rawModuleAct(window)->trigger();
        // The level seen inside the hook shows that the undo point is set before the module
        // starts; the same level afterwards shows that cancelling does not take it back.
        EXPECT_EQ(levelWhileRunning, on ? level + 1 : level) << on;
        EXPECT_EQ(window.Document().UndoLevel(), on ? level + 1 : level) << on;
    }
    EXPECT_EQ(runs, 2);
    TavMainWindow::s_RunRawModule = nullptr;
    box->setChecked(wasChecked);
}

// The accepted block is applied under the title "RAW-Entwicklung", and the
// picture is then merged again as after a geometry change.
TEST(ExposureDisplayRaw, AcceptedRawAdjustmentEndsWithTheGeometryRecalculation)
{
    QTemporaryDir dir;
    RecordingWindow window;
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir, 64, 48), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    // Loading the picture has already recorded steps and a merge; without clearing them, the
    // positions checked below would be wrong.
    window.events.clear();
    // Applying a block from inside the hook stands for an accepted dialog. The block is neutral,
    // and the whole sequence is still expected to run.
    TavMainWindow::s_RunRawModule = [](TavMainWindow *w) { w->Document().UpdateRAWAdjust(NeutralRawAdjustData()); };
    TavMainWindowTestAccess::rawModule(window);
    TavMainWindow::s_RunRawModule = nullptr;

    const QStringList &e = window.events;
    ASSERT_GE(e.size(), 3) << e.join(", ").toStdString();
    EXPECT_EQ(e[0], "open 22");
    EXPECT_EQ(e[1], "title RAW-Entwicklung");
    int lastRaw = -1;
    // The prefix is compared so that titles with something added after it count too. The last one
    // marks the end of the RAW step.
    for (int i = 0; i < e.size(); ++i)
        if (e[i].startsWith("title RAW-Entwicklung"))
            lastRaw = i;
    // lastIndexOf() gives -1 when there was no merge at all, and this fails the comparison as
    // well.
    const int merge = e.lastIndexOf("merge");
    EXPECT_GT(merge, lastRaw) << e.join(", ").toStdString();
    EXPECT_GT(e.lastIndexOf("title Bildvorbereitung"), lastRaw) << e.join(", ").toStdString();
    window.Parts().pSaveProjectAction->setEnabled(false);
    window.ReleaseDocument();
}

// The kernel log names the window's answer: 0 cancelled, 1 confirmed.
TEST(ExposureDisplayRaw, RawDevelopmentLogsTheAnswer)
{
    TavMainWindow window(-1, QString(), "Linux");
    const int output = MP_UI_GetShowExecuteKernelOutput();
    // A null text means that no line may appear: with the log off, even a confirmed window must
    // print nothing.
    struct Case {
        int log;
        bool confirm;
        const char *expected;
    } const cases[] = {{1, false, "rawDevelopment: 0\n"}, {1, true, "rawDevelopment: 1\n"}, {0, true, nullptr}};
    int runs = 0;
    for (const Case &c : cases) {
        // Runs in place of the dialog and plays the user by setting the window's own flag. It
        // returns 0 in both cases, so the logged 1 has to come from that flag and not from the
        // return value.
        TavMainWindow::s_RunToolWindow = [&](QDialog *d) {
            ++runs;
            EXPECT_EQ(d, TavMainWindowTestAccess::m_pRawDevelopmentWindow(window));
            TavRAWDevelopmentWindowTestAccess::m_bConfirmed(TavMainWindowTestAccess::m_pRawDevelopmentWindow(window)) =
                c.confirm;
            return 0;
        };
        MP_UI_SetShowExecuteKernelOutput(c.log);
        // The capture encloses just the one call and must be ended by GetCapturedStdout() before
        // the next round starts another.
        testing::internal::CaptureStdout();
        TavMainWindowTestAccess::rawDevelopment(window);
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.expected)
            EXPECT_NE(out.find(c.expected), std::string::npos) << out;
        else
            EXPECT_EQ(out.find("rawDevelopment"), std::string::npos) << out;
    }
    // Confirms that the hook ran in every round, including the silent one, where a missing line
    // would otherwise prove nothing.
    EXPECT_EQ(runs, 3);
    // The hook refers to local variables of this test and must not outlive them.
    TavMainWindow::s_RunToolWindow = nullptr;
    MP_UI_SetShowExecuteKernelOutput(output);
}
