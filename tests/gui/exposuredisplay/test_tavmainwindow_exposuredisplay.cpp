#include "tavmainwindow.h"

#include "cimagewriter.h"
#include "tavexposuredockwidget.h"
#include "tavimagepreview.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString WritePicture(const QTemporaryDir& dir, int w, int h)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)((x * 300 + y * 150 + c * 5000) & 0xffff);
    const QString path = dir.path() + "/small.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

std::vector<QAction*> SeriesActions(TavMainWindow& w)
{
    return {w.rawModuleAct,   w.saveResultImageAct, w.printResultImageAct,  w.clipboardResultImageAct,
            w.sendResultImageToQuorvelsAct, w.sendResultImageToAct, w.postProcessingAct, w.showExifAct,
            w.histogramAct,   w.showHistogramMenuAct, w.showFullscreenAct};
}

// The window with one loaded picture, real-time mode off, and no unsaved
// change left from loading.
class ExposureDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bRealTime = COptions::getInstance()->m_bRealTimeMode;
        COptions::getInstance()->m_bRealTimeMode = false;
        window.loadImage(WritePicture(dir, 64, 48), true);
        ASSERT_NE(window.m_pExposureSeries, nullptr);
        ASSERT_FALSE(window.m_pExposureSeries->GetExposures().isEmpty());
        exposure = window.m_pExposureSeries->GetExposures().first();
        window.saveProjectAct->setEnabled(false);
    }
    void TearDown() override
    {
        window.saveProjectAct->setEnabled(false); // nothing to ask on release
        window.ReleaseDocument();
        COptions::getInstance()->m_bRealTimeMode = m_bRealTime;
    }

    QTemporaryDir dir;
    TavMainWindow window{-1, QString(), "Linux"};
    CExposure* exposure = nullptr;
    bool m_bRealTime = false;
};

} // namespace

TEST(ExposureDisplayEmpty, WithoutSeriesTheActionsAreDisabled)
{
    TavMainWindow window(-1, QString(), "Linux");
    for (QAction* a : SeriesActions(window))
        a->setEnabled(true);
    window.m_pSelectedExposure = reinterpret_cast<CExposure*>(0x10); // never dereferenced without a series
    window.updateExposureDisplay(true, true, false);
    for (QAction* a : SeriesActions(window))
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(window.m_pSelectedExposure, nullptr);
    EXPECT_EQ(window.m_pExposureSeriesDock->m_pDisplayedSeries, nullptr);
    // The toggles and the dock's requests without a series change nothing.
    window.displayExposureColour(nullptr);
    window.displayExposureWeightmap(nullptr);
    window.activateExposure(nullptr, false);
    window.globalWeightChanged(nullptr, 0.5f);
    window.synExposureValueChanged(nullptr, 0.7f);
    EXPECT_FALSE(window.HasUnsavedChanges());
}

TEST_F(ExposureDisplay, WithSeriesTheActionsAreEnabledAndTheDockListsIt)
{
    for (QAction* a : SeriesActions(window))
        a->setEnabled(false);
    window.updateExposureDisplay(false, true, false);
    for (QAction* a : SeriesActions(window))
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(window.m_pExposureSeriesDock->m_pDisplayedSeries, window.m_pExposureSeries);
    EXPECT_FALSE(window.HasUnsavedChanges()); // looking changes nothing
}

// The same view asked twice goes back to the merged picture; the other view
// of the shown exposure switches to it.
TEST_F(ExposureDisplay, ColourAndWeightMapToggles)
{
    struct Step
    {
        bool colour;
        CExposure* selected;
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
    for (const Step& s : steps) {
        if (s.colour)
            window.displayExposureColour(exposure);
        else
            window.displayExposureWeightmap(exposure);
        EXPECT_EQ(window.m_pSelectedExposure, s.selected) << "step " << i;
        if (s.selected)
            EXPECT_EQ(window.m_bSelectedColourView, s.colourView) << "step " << i;
        ++i;
    }
    // An exposure that is not in the series selects nothing.
    CExposure stranger;
    window.displayExposureColour(&stranger);
    EXPECT_EQ(window.m_pSelectedExposure, nullptr);
    // The weight slider returns to the merged picture too.
    window.displayExposureColour(exposure);
    window.weightSliderUpdated();
    EXPECT_EQ(window.m_pSelectedExposure, nullptr);
    EXPECT_FALSE(window.HasUnsavedChanges());
}

// Without real-time mode a change is stored and the document marked changed.
TEST_F(ExposureDisplay, ChangesMarkTheDocumentWhenNotRealTime)
{
    window.activateExposure(exposure, false);
    EXPECT_FALSE(exposure->m_bActive);
    EXPECT_TRUE(window.HasUnsavedChanges());

    window.saveProjectAct->setEnabled(false);
    exposure->m_fGlobalWeight = 0.25f; // a weight from a preset
    window.globalWeightChanged(exposure, 0.75f);
    EXPECT_FLOAT_EQ(exposure->m_fGlobalWeight, 0.75f);
    EXPECT_EQ(window.m_pExposureSeriesDock->m_iPresetIndex, 0);
    EXPECT_TRUE(window.HasUnsavedChanges());

    // The current exposure value changes nothing.
    window.saveProjectAct->setEnabled(false);
    const float value = exposure->m_fExposureValue;
    window.synExposureValueChanged(exposure, value);
    EXPECT_FALSE(window.HasUnsavedChanges());

    const float other = value < 0.5f ? value + 0.2f : value - 0.2f;
    window.synExposureValueChanged(exposure, other);
    EXPECT_FLOAT_EQ(exposure->m_fExposureValue, other);
    EXPECT_TRUE(window.HasUnsavedChanges());
}

// A global weight set to the value it has is no change.
TEST_F(ExposureDisplay, SameGlobalWeightIsNoChange)
{
    exposure->m_fGlobalWeight = -1.0f;
    window.m_pExposureSeriesDock->ResetPresetToIndex(3);
    window.globalWeightChanged(exposure, -1.0f);
    EXPECT_EQ(window.m_pExposureSeriesDock->m_iPresetIndex, 3); // no weight was set: the preset stays
    EXPECT_FALSE(window.HasUnsavedChanges());
}

// In real-time mode the series is merged again at once (the merge run marks
// the document changed); the selection shows the picture asked for.
TEST_F(ExposureDisplay, RealTimeMergesAtOnce)
{
    COptions::getInstance()->m_bRealTimeMode = true;
    window.activateExposure(exposure, false);
    EXPECT_FALSE(exposure->m_bActive);
    window.activateExposure(exposure, true);
    EXPECT_TRUE(exposure->m_bActive);
    window.globalWeightChanged(exposure, 0.5f);
    EXPECT_FLOAT_EQ(exposure->m_fGlobalWeight, 0.5f);
    EXPECT_TRUE(window.HasUnsavedChanges());

    window.displayExposureColour(exposure);
    EXPECT_FALSE(window.m_pImagePreview->GetPixmap().isNull());
    window.displayExposureWeightmap(exposure);
    EXPECT_FALSE(window.m_pImagePreview->GetPixmap().isNull());
    window.showResultImage();
    EXPECT_EQ(window.m_pSelectedExposure, nullptr);
    EXPECT_FALSE(window.m_pImagePreview->GetPixmap().isNull());
}
