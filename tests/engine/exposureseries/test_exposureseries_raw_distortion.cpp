// Lens-geometry activity thresholds, the small-preview size rule, the mask
// transform and the whole-series development with its progress shares.
#include "series_fixture.h"

#include <gtest/gtest.h>

using namespace seriestest;

TEST(RawDistortion, ActivityThresholds)
{
    using namespace RawSlot;
    struct SCase {
        int slot;
        float value;
        bool active;
    };
    const SCase cases[] = {
        {eDISTORTION_LENS, 0.50005f, false},    {eDISTORTION_LENS, 0.5002f, true},
        {eDISTORTION_ROTATE, 0.50005f, false},  {eDISTORTION_ROTATE, 0.5002f, true},
        {eDISTORTION_VERTICAL, 0.5005f, false}, {eDISTORTION_VERTICAL, 0.502f, true},
        {eDISTORTION_STRETCHV, 0.498f, true},   {eDISTORTION_SCROLLV, 0.5005f, false},
        {eDISTORTION_VIGNETTE, 0.9f, false},
    };
    for (const SCase &c : cases) {
        MP_RAWADJUST_DATA d = NeutralRawAdjustData();
        d.slot[c.slot].f = c.value;
        EXPECT_EQ(CExposureSeries::IsRAWAdjustDistortionActive(d), c.active) << c.slot << " " << c.value;
    }
    MP_RAWADJUST_DATA autofit = NeutralRawAdjustData();
    autofit.slot[eDISTORTION_AUTOFIT].i = 1;
    EXPECT_FALSE(CExposureSeries::IsRAWAdjustDistortionActive(autofit));
}

TEST(RawDistortion, GeometryRows)
{
    using namespace RawSlot;
    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[eDISTORTION_ZOOM].f = 0.7f;
    d.slot[eDISTORTION_TRAPEZH].f = 0.2f;
    d.slot[eDISTORTION_STRETCHH].f = 0.1f;
    d.slot[eDISTORTION_SCROLLV].f = 0.3f;
    d.slot[eDISTORTION_AUTOFIT].i = 1;
    MP_Params p{};
    CExposureSeries::SetRAWGeometryRows(d, &p);
    EXPECT_FLOAT_EQ(p.p[4][0], 0.7f - 0.5f);
    EXPECT_FLOAT_EQ(p.p[6][1], 0.3f);
    EXPECT_FLOAT_EQ(p.p[7][0], 0.5f);
    EXPECT_FLOAT_EQ(p.p[8][0], 1.0f);
    EXPECT_FLOAT_EQ(p.p[9][0], 0.8f);
    EXPECT_FLOAT_EQ(p.p[9][3], 0.9f);
}

TEST(RawDistortion, MinimumSizeTable)
{
    struct SCase {
        unsigned w, h, ew, eh;
    };
    const SCase cases[] = {{1600, 1200, 160, 120}, {6000, 4000, 180, 120}, {1200, 1600, 160, 213}, {500, 500, 160, 160},
                           {161, 121, 160, 120},   {200, 100, 200, 100},   {160, 120, 160, 120}};
    for (const SCase &c : cases) {
        unsigned w = 0, h = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
    unsigned only = 0;
    CExposureSeries::CalcRAWAdjustMinimumSize(1600, 1200, &only, nullptr);
    EXPECT_EQ(only, 160u);
}

namespace {
SSePaMaskSet g_masks;
bool Provide(SSePaMaskSet &out)
{
    out = g_masks;
    return true;
}
} // namespace

TEST(RawDistortion, MasksFollowTheGeometry)
{
    InitLibrary();
    CExposureSeries series(CExposureSeries::eBatchSeries);
    series.m_uiWidth = 8;
    series.m_uiHeight = 4;
    std::vector<unsigned short> grey(32, 100), image(96, 100);
    g_masks = SSePaMaskSet();
    g_masks.iWidth = 8;
    g_masks.iHeight = 4;
    g_masks.pStandard[3] = grey.data();
    g_masks.pCompositeImage[1] = image.data();
    CExposureSeries::SetSelectivePainterMaskProvider(&Provide);

    SSinkScope scope;
    SKernelRecorder rec;
    // The "geometry" writes a channel-specific value into every pixel.
    rec.action = [](const SCall &, uint16_t *dst, int w, int h) {
        for (int i = 0; i < w * h; ++i) {
            dst[3 * i] = 7;
            dst[3 * i + 1] = 8;
            dst[3 * i + 2] = 9;
        }
        return 0;
    };
    MP_RAWADJUST_DATA neutral = NeutralRawAdjustData();
    series.CalcRAWAdjustSelectivePainterMasks(neutral);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(grey[0], 100);

    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[RawSlot::eDISTORTION_LENS].f = 0.6f;
    series.CalcRAWAdjustSelectivePainterMasks(d);
    // One grey mask and one composite image present: two kernel runs.
    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(rec.calls[0].category, -1);
    EXPECT_EQ(grey[5], 7);          // the first channel comes back
    EXPECT_EQ(image[3 * 2 + 1], 8); // RGB transformed in place
    ASSERT_FALSE(scope.sink.progress.empty());
    EXPECT_FLOAT_EQ(scope.sink.progress.back().second, 0.9f);
    CExposureSeries::SetSelectivePainterMaskProvider(nullptr);
}

TEST(RawDistortion, SeriesDevelopmentProgress)
{
    InitLibrary();
    CExposureSeries series(CExposureSeries::eBatchSeries);
    series.AddExposure(MakeExposure(20, 10, 10, 5, 1000));
    SSinkScope scope;
    SKernelRecorder rec;
    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[RawSlot::eDISTORTION_LENS].f = 0.6f;
    series.CalcRAWAdjust(d);
    // The picture runs in category 22 and ends at 0.7; the masks (none
    // installed) take it no further.
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].category, 22);
    EXPECT_NEAR(rec.calls[0].progressStart + rec.calls[0].progressSpan, 0.7f, 1e-6);
    ASSERT_FALSE(scope.sink.progress.empty());
    EXPECT_FLOAT_EQ(scope.sink.progress.back().second, 0.7f);
}
