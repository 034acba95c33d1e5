// Alignment of a one-image series, the dialog's slider mapping and crop
// widening, the series geometry and the global weights.
#include "series_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace seriestest;

namespace {

// Each value is 7 times its index. The largest picture used here ends at 9215 * 7 = 64505, within
// 16 bits, so no two values are equal and a moved pixel shows in a comparison. The preview stays
// zero.
CExposure *Gradient(unsigned w, unsigned h)
{
    CExposure *e = MakeExposure(w, h, w / 2, h / 2, 0);
    for (unsigned i = 0; i < w * h * 3; ++i)
        e->m_pusBuffer[i] = (unsigned short)(i * 7u);
    return e;
}

} // namespace

TEST(SeriesAlign, OneImageIsLeftUntouched)
{
    InitLibrary();
    CExposureSeries series(CExposureSeries::eBatchSeries);
    CExposure *e = Gradient(64, 48);
    series.AddExposure(e);
    series.SetMaster(e);
    const std::vector<unsigned short> before(e->m_pusBuffer, e->m_pusBuffer + 64 * 48 * 3);

    // All series share these settings, so they are put back before the checks.
    SRawAlignSettings &s = CExposureSeries::AlignSettings();
    const SRawAlignSettings saved = s;
    s.bAlignment = true;
    s.bDisplacement = s.bRotate = true;
    s.bMultiPass = true;
    // The recorder runs no kernel, so a re-exposure would leave the pixels alone; only its
    // recorded name gives it away.
    SKernelRecorder rec;
    series.AlignAndOptimizeFromDialog(nullptr, true);
    s = saved;

    // Nothing to align: no re-exposure round trip on the only picture.
    for (const SCall &c : rec.calls)
        EXPECT_NE(c.name, "MP_calcPixelReExposePicture");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), e->m_pusBuffer));
    EXPECT_EQ(series.m_uiWidth, 64u);
}

TEST(SeriesAlign, SliderMappingAndCropWidening)
{
    // The four points fit 0.2 + 0.6 * v up to 0.5, as in 0.2 + 0.6 * 0.25 = 0.35, and v itself
    // above.
    EXPECT_FLOAT_EQ(CExposureSeries::AlignSliderValue(0.0f), 0.2f);
    EXPECT_FLOAT_EQ(CExposureSeries::AlignSliderValue(0.25f), 0.35f);
    EXPECT_FLOAT_EQ(CExposureSeries::AlignSliderValue(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(CExposureSeries::AlignSliderValue(0.9f), 0.9f);

    int l = 850, t = 0, r = 1150, b = 1000;
    // The width must grow from 300 to 500; the returned 100 is half of that growth.
    EXPECT_EQ(CExposureSeries::WidenCropRectangle(l, t, r, b, 2000, 1500), 100);
    EXPECT_EQ(r - l, 500);
    // Widening stops at the picture's edges.
    l = 0, t = 0, r = 100, b = 100;
    // With no room on the left, the right edge alone takes the 400 missing columns.
    CExposureSeries::WidenCropRectangle(l, t, r, b, 2000, 300);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(b, 300);
    EXPECT_EQ(r - l, 500);
}

TEST(SeriesGeometry, CropOutsideIsRefusedInsideApplied)
{
    InitLibrary();
    CExposureSeries series(CExposureSeries::eBatchSeries);
    CExposure *e = Gradient(64, 48);
    series.AddExposure(e);
    struct SCase {
        int x1, y1, x2, y2;
    };
    // In turn: left edge outside, right edge 65 of 64, bottom edge 49 of 48, zero width, left
    // beyond right.
    for (const SCase &c : {SCase{-1, 0, 10, 10}, SCase{0, 0, 65, 10}, SCase{0, 0, 10, 49}, SCase{10, 10, 10, 20},
                           SCase{20, 5, 10, 20}}) {
        EXPECT_FALSE(series.Resize(c.x1, c.y1, c.x2, c.y2, false));
        EXPECT_EQ(series.m_uiWidth, 64u);
        EXPECT_EQ(e->m_uiWidth, 64u);
    }
    // Read before the crop, while a row still has 64 pixels: column 10 of row 5 starts at index
    // 990.
    const unsigned short corner = e->m_pusBuffer[(5 * 64 + 10) * 3];
    // Right and bottom edges are exclusive: 50 - 10 and 45 - 5 both give 40.
    EXPECT_TRUE(series.Resize(10, 5, 50, 45, false));
    EXPECT_EQ(series.m_uiWidth, 40u);
    EXPECT_EQ(series.m_uiHeight, 40u);
    EXPECT_EQ(e->m_uiWidth, 40u);
    EXPECT_EQ(e->m_pusBuffer[0], corner);
}

TEST(SeriesGeometry, RotationsSwapSizesAndRestore)
{
    InitLibrary();
    CExposureSeries series(CExposureSeries::eBatchSeries);
    CExposure *e = Gradient(60, 40);
    series.AddExposure(e);
    const std::vector<unsigned short> before(e->m_pusBuffer, e->m_pusBuffer + 60 * 40 * 3);
    series.RotateRight();
    EXPECT_EQ(series.m_uiWidth, 40u);
    EXPECT_EQ(series.m_uiPreviewHeight, 30u);
    // Left undoes right and the second flip the first, so size and values must be back.
    series.RotateLeft();
    series.Flip();
    series.Flip();
    EXPECT_EQ(series.m_uiWidth, 60u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), e->m_pusBuffer));
}

TEST(SeriesWeights, RulesWithoutBitmaps)
{
    InitLibrary();
    CExposureSeries series(CExposureSeries::eBatchSeries);
    CExposure *e = MakeExposure(16, 16, 16, 16, 20000);
    series.AddExposure(e);
    e->m_bMaster = true;
    const float l = MP_UI_GetAverageLuminance(e->m_pusPreviewBuffer, 16, 16);
    series.CalcGlobalHDRWeights(2);
    EXPECT_NEAR(e->m_fGlobalWeight, std::clamp(1.0f - std::sqrt(std::fabs(0.4f - l)), 0.0f, 1.0f), 1e-6);
    series.CalcGlobalHDRWeights(6);
    EXPECT_NEAR(e->m_fGlobalWeight, 0.1778f, 1e-4);
    series.CalcGlobalHDRWeights(7);
    EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 1.0f);
    series.CalcGlobalHDRWeights(1);
    EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.5f);
    // Rules 8 and 0 must leave the 0.5 of rule 1 standing.
    series.CalcGlobalHDRWeights(8);
    series.CalcGlobalHDRWeights(0);
    EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.5f);
    series.CalcGlobalHDRWeights(5);
    EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 1.0f);
}

TEST(SeriesWeights, DeGhostingOfTheMasterAlonePaintsNothing)
{
    InitLibrary();
    CExposureSeries series(CExposureSeries::eBatchSeries);
    CExposure *e = MakeExposure(16, 16, 8, 8, 20000);
    series.AddExposure(e);
    e->m_bMaster = true;
    SSinkScope scope;
    series.CalcDeGhostWeights(0.5f);
    for (int i = 0; i < 16 * 16; ++i)
        ASSERT_EQ(e->m_pusMWeight[i], 0);
    // Stops the test before back() is called on an empty vector. Even with nothing to paint,
    // progress has to end at 1.
    ASSERT_FALSE(scope.sink.progress.empty());
    EXPECT_FLOAT_EQ(scope.sink.progress.back().second, 1.0f);
}
