// The RAW adjustment chain: which kernels run for which slots, the rows they
// get, how the progress range is shared out, and the library settings it
// switches and restores.
#include "mp_test_guard.h"
#include "series_fixture.h"

#include <gtest/gtest.h>

#include "MP_calc.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

using namespace seriestest;

namespace {

struct SChainFixture : ::testing::Test {
    CExposureSeries series{CExposureSeries::eBatchSeries};
    std::vector<unsigned short> src, dst;
    void SetUp() override
    {
        InitLibrary();
        series.m_uiWidth = 40;
        series.m_uiHeight = 30;
        src.assign(40 * 30 * 3, 0);
        for (std::size_t i = 0; i < src.size(); ++i)
            src[i] = (unsigned short)(i * 37u);
        dst.assign(src.size(), 0);
    }
    int Run(const MP_RAWADJUST_DATA &d, float start = 0.0f, float span = 1.0f)
    {
        return series.CalcRAWAdjustOnBuffer(d, 40, 30, src.data(), dst.data(), 5, start, span, 1.0f / span);
    }
};

} // namespace

TEST_F(SChainFixture, NeutralRecordCopiesAndRunsNothing)
{
    SKernelRecorder rec;
    EXPECT_EQ(Run(NeutralRawAdjustData()), 0);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(dst, src);
}

TEST_F(SChainFixture, EachSlotRunsItsKernel)
{
    using namespace RawSlot;
    struct SCase {
        int slot;
        float value;
        std::vector<std::string> kernels;
    };
    const std::vector<SCase> cases = {
        {eDENOISE_COLOR, 0.3f, {"MP_calcPixelDeNoiseColor"}},
        {eDENOISE_NOISE, 0.3f, {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD"}},
        {eDENOISE_COLORCLOUDS, 0.3f, {"MP_calcPixelColorClouds"}},
        {eDENOISE_BANDING, 0.3f, {"MP_calcPixelDeNoiseBanding"}},
        {eDENOISE_SMOOTH, 0.3f, {"MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast"}},
        {eDENOISE_HOTPIXEL, 0.3f, {"MP_calcPixelDeNoiseMedian"}},
        {eWHITEBALANCE_TEMPERATURE, 0.6f, {"MP_calcPixelColorTemperature"}},
        {eWHITEBALANCE_RED, 0.6f, {"MP_calcPixelWhitebalance"}},
        {eCOLOR_CA_RED, 0.6f, {"MP_calcPixelChromaticZoom"}},
        {eCOLOR_ABERRATION, 0.3f, {"MP_calcPixelChromaticAberration"}},
        {eCOLORBALANCE_YB, 0.6f, {"MP_calcPixelColorBalance"}},
        {eCOLORBALANCE_BLACK, 0.6f, {"MP_calcPixelBWcorrection"}},
        {eEXPOSE_BRILLIANCE, 0.3f, {"MP_calcPixelWeighedBW"}},
        {eFX_HIGHLIGHTS, 0.3f, {"MP_calcPixelHighlightRecover"}},
        {eEXPOSE_CONTRAST, 0.6f, {"MP_calcPixelBasicTools"}},
        {eEXPOSE_DYN_BRIGHTNESS, 0.6f, {"MP_calcPixelDynamicLuminance"}},
        {eEXPOSE_SHADOWS, 0.6f, {"MP_calcPixelLightShadow"}},
        {eEXPOSE_WHITEPOINT, 0.998f, {"MP_calcPixelmanualbwpoint"}},
        {eDETAIL_CLARITY, 0.5f, {"MP_calcPixelLocalContrast"}},
        {eDETAIL_MICRODETAIL, 0.5f, {"MP_calcPixelLocalContrast"}},
        {eCOLOR_DYNAMIC, 0.6f, {"MP_calcPixelColorVibrance"}},
        {eCOLOR_INTENSITY, 0.6f, {"MP_calcPixelColorIntensity"}},
        {ePALETTE_CYAN, 0.6f, {"MP_calcPixelColorPalette"}},
        {eCOLOR_LIGHTS, 0.6f, {"MP_calcPixelColorLightShadow"}},
        {eDISTORTION_VIGNETTE, 0.6f, {"MP_calcPixelVignette"}},
        {eDISTORTION_LENS, 0.6f, {"MP_calcPixelRAWGeometry"}},
        {eFX_FOG, 0.3f, {"MP_calcPixelReduceFog"}},
        {eFX_GAUSS_BLUR, 0.3f, {"MP_calcPixelGaussSmooth"}},
        {eFX_AURA, 0.3f, {"MP_calcPixelGaussAura"}},
        {eFX_SEPIA, 0.3f, {"MP_calcPixelSepia"}},
        {eFX_GRAIN, 0.3f, {"MP_calcPixelAddGrain"}},
        {eFX_ND_TOP, 0.6f, {"MP_calcPixelTiltGamma"}},
        {eFX_ND_RIGHT, 0.6f, {"MP_calcPixelTiltGamma"}},
        {eDENOISE_SHARPEN, 0.3f, {"MP_calcPixelHDLumSharpen"}},
    };
    for (const SCase &c : cases) {
        MP_RAWADJUST_DATA d = NeutralRawAdjustData();
        d.slot[c.slot].f = c.value;
        SKernelRecorder rec;
        Run(d);
        EXPECT_EQ(rec.Names(), c.kernels) << "slot " << c.slot;
        for (const SCall &call : rec.calls) {
            EXPECT_EQ(call.width, 40);
            EXPECT_EQ(call.height, 30);
            EXPECT_EQ(call.category, 5);
        }
    }
}

TEST_F(SChainFixture, NeutralBandsRunNothing)
{
    using namespace RawSlot;
    // Values within 0.001 of neutral, greys and autofit alone are no change.
    struct SCase {
        int slot;
        float value;
    };
    for (const SCase &c : std::vector<SCase>{{eWHITEBALANCE_TEMPERATURE, 0.3481481f + 0.0005f},
                                             {eEXPOSE_WHITEPOINT, 0.9995f},
                                             {eDETAIL_CLARITY, 0.2505f},
                                             {eDENOISE_SHARPEN, 0.0009f}}) {
        MP_RAWADJUST_DATA d = NeutralRawAdjustData();
        d.slot[c.slot].f = c.value;
        SKernelRecorder rec;
        Run(d);
        EXPECT_TRUE(rec.calls.empty()) << "slot " << c.slot;
    }
    MP_RAWADJUST_DATA grey = NeutralRawAdjustData();
    grey.slot[eWHITEBALANCE_RED].f = grey.slot[eWHITEBALANCE_GREEN].f = grey.slot[eWHITEBALANCE_BLUE].f = 0.8f;
    grey.slot[eDISTORTION_AUTOFIT].i = 1;
    SKernelRecorder rec;
    Run(grey);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(SChainFixture, RowsOfSelectedSteps)
{
    using namespace RawSlot;
    struct SCase {
        float clarity, expected;
    };
    for (const SCase &c : std::vector<SCase>{{0.1f, 0.1f}, {0.5f, 0.75f}, {1.0f, 1.75f}}) {
        MP_RAWADJUST_DATA d = NeutralRawAdjustData();
        d.slot[eDETAIL_CLARITY].f = c.clarity;
        d.slot[eDETAIL_CLARITY_SHADOWS].f = 0.4f;
        d.slot[eDETAIL_CLARITY_MIDTONES].f = 0.8f;
        d.slot[eDETAIL_CLARITY_LIGHTS].f = 1.0f;
        SKernelRecorder rec;
        Run(d);
        ASSERT_EQ(rec.calls.size(), 1u);
        const SCall &k = rec.calls[0];
        EXPECT_FLOAT_EQ(k.p[0][0], 1.0f);
        EXPECT_FLOAT_EQ(k.p[1][0], c.expected);
        // y = s, s + m/4, m + s/4, m + l/4, l + m/4, l (clamped)
        const float y[6] = {0.4f, 0.6f, 0.9f, 1.0f, 1.0f, 1.0f};
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(k.p[2][2 * i], 0.2f * float(i));
            EXPECT_FLOAT_EQ(k.p[2][2 * i + 1], y[i]);
        }
        EXPECT_FLOAT_EQ(k.p[3][1], 100.0f);
    }

    // Luminance denoise: two passes, the second at a third of the strength
    // and half the quality.
    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[eDENOISE_NOISE].f = 0.5f;
    d.slot[eDENOISE_QUALITY].f = 0.6f;
    SKernelRecorder rec;
    Run(d);
    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_FLOAT_EQ(rec.calls[0].p[0][0], std::pow(0.5f, 1.2f));
    EXPECT_FLOAT_EQ(rec.calls[1].p[0][0], std::pow(0.5f, 1.2f) * 0.33333f);
    EXPECT_FLOAT_EQ(rec.calls[0].p[1][0], 0.601f);
    EXPECT_FLOAT_EQ(rec.calls[1].p[1][0], 0.5f * 0.601f);
    EXPECT_FLOAT_EQ(rec.calls[0].previewscalingfactor, 1.0f);
}

TEST_F(SChainFixture, ProgressIsSharedByWeight)
{
    using namespace RawSlot;
    {
        // A single step spans the caller's whole range.
        MP_RAWADJUST_DATA d = NeutralRawAdjustData();
        d.slot[eDENOISE_SHARPEN].f = 0.4f;
        SKernelRecorder rec;
        Run(d, 0.2f, 0.5f);
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_FLOAT_EQ(rec.calls[0].progressStart, 0.2f);
        EXPECT_FLOAT_EQ(rec.calls[0].progressSpan, 0.5f);
    }
    {
        // Colour noise (341.2) then colour clouds (1285.4), then the blur
        // (181.7) whose own span is half its weight.
        MP_RAWADJUST_DATA d = NeutralRawAdjustData();
        d.slot[eDENOISE_COLOR].f = 0.3f;
        d.slot[eDENOISE_COLORCLOUDS].f = 0.3f;
        d.slot[eFX_GAUSS_BLUR].f = 0.3f;
        SKernelRecorder rec;
        Run(d);
        ASSERT_EQ(rec.calls.size(), 3u);
        const float w = 341.2f + 1285.4f + 181.7f;
        EXPECT_NEAR(rec.calls[0].progressStart, 0.0f, 1e-6);
        EXPECT_NEAR(rec.calls[0].progressSpan, 341.2f / w, 1e-5);
        EXPECT_NEAR(rec.calls[1].progressStart, 341.2f / w, 1e-5);
        EXPECT_NEAR(rec.calls[2].progressStart, (341.2f + 1285.4f) / w, 1e-5);
        EXPECT_NEAR(rec.calls[2].progressSpan, 0.5f * 181.7f / w, 1e-5);
    }
}

TEST_F(SChainFixture, PanoramaSlotHoldsForTheChainOnly)
{
    MP_UI_SetPanoramaMode(0);
    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[RawSlot::eFX_FOG].f = 0.3f;
    d.slot[RawSlot::ePANORAMA_MODE].i = 1;
    SKernelRecorder rec;
    Run(d);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].panorama, 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
}

TEST_F(SChainFixture, FailingKernelIsReportedAndTheChainGoesOn)
{
    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[RawSlot::eDENOISE_COLOR].f = 0.3f;
    d.slot[RawSlot::eFX_FOG].f = 0.3f;
    SKernelRecorder rec;
    rec.action = [](const SCall &c, uint16_t *, int, int) { return c.name == "MP_calcPixelDeNoiseColor" ? -1 : 0; };
    EXPECT_EQ(Run(d), -1);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelDeNoiseColor", "MP_calcPixelReduceFog"}));
}

TEST_F(SChainFixture, BrillianceIsMixedBySquareRoot)
{
    // The kernel turns the picture white; slot 0.25 mixes half of it in.
    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[RawSlot::eEXPOSE_BRILLIANCE].f = 0.25f;
    std::fill(src.begin(), src.end(), 1000);
    SKernelRecorder rec;
    rec.action = [](const SCall &, uint16_t *dst, int w, int h) {
        std::fill(dst, dst + std::size_t(w) * h * 3, 65535);
        return 0;
    };
    Run(d);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(dst[0], (1000u * 8192u + 65535u * 8192u) >> 14);
}

TEST_F(SChainFixture, NullBufferDoesNothing)
{
    SKernelRecorder rec;
    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[RawSlot::eFX_FOG].f = 0.3f;
    EXPECT_EQ(series.CalcRAWAdjustOnBuffer(d, 40, 30, nullptr, dst.data(), -1, 0, 1, 1), 0);
    EXPECT_TRUE(rec.calls.empty());
}

namespace {

// A main window whose luminance service needs the library the way the real
// one does when it is asked from another thread: the sliders are handed over
// on the GUI thread, which takes the library lock. A chain that called it
// while holding the lock would keep that hand-over waiting (two seconds here,
// for ever in the program).
struct SLuminanceWindow : Helper::IMainWindowServices {
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    std::atomic<int> calls{0};
    std::atomic<int> blocked{0};
    std::vector<std::future<void>> pending; // joined when the window goes
    void SetLuminanceRGBBySliderValues() override
    {
        ++calls;
        std::future<void> f = std::async(std::launch::async, [] {
            MP_LibLock();
            MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
            MP_LibUnlock();
        });
        if (f.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            ++blocked;
            pending.push_back(std::move(f));
        }
    }
};

struct SWindowScope {
    SLuminanceWindow window;
    mptest::SettingGuard<Helper::MainWindowServices, Helper::SetMainWindowServices> installed{&window};
};

struct SWeights {
    float r, g, b;
};

SWeights LibraryWeights()
{
    SWeights w;
    MP_UI_GetLuminanzConvRGB(&w.r, &w.g, &w.b);
    return w;
}

// Colour noise (step 1) turns the library's weights to pure red; clarity
// (step 21) records what it sees after the re-application between 20 and 21.
MP_RAWADJUST_DATA NoiseAndClarity()
{
    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[RawSlot::eDENOISE_COLOR].f = 0.3f;
    d.slot[RawSlot::eDETAIL_CLARITY].f = 0.5f;
    return d;
}

// A kernel hook that records the library's weights at every step and turns
// them to pure red after the colour noise step.
std::function<int(const SCall &, uint16_t *, int, int)> RecordWeights(std::vector<SWeights> &seen)
{
    return [&seen](const SCall &c, uint16_t *, int, int) {
        seen.push_back(LibraryWeights());
        if (c.name == "MP_calcPixelDeNoiseColor")
            MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
        return 0;
    };
}

} // namespace

TEST_F(SChainFixture, LuminanceSlidersAreAskedForOutsideTheLibraryLock)
{
    SWindowScope scope;
    MP_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
    std::vector<SWeights> seen;
    SKernelRecorder rec;
    rec.action = RecordWeights(seen);
    EXPECT_EQ(Run(NoiseAndClarity()), 0);
    EXPECT_EQ(scope.window.blocked.load(), 0) << "the window was asked while the chain held the library lock";
    EXPECT_EQ(scope.window.calls.load(), 1);
    ASSERT_EQ(seen.size(), 2u);
    // Both steps work with the sliders' weights, the second after they were
    // put back.
    for (const SWeights &w : seen) {
        EXPECT_FLOAT_EQ(w.r, 0.25f);
        EXPECT_FLOAT_EQ(w.g, 0.5f);
        EXPECT_FLOAT_EQ(w.b, 0.25f);
    }
}

TEST_F(SChainFixture, PreviewThreadChainAsksNoWindowAndKeepsItsStartWeights)
{
    int argc = 1;
    char name[] = "test_engine_series";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    SWindowScope scope;
    MP_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
    const SWeights start = LibraryWeights();
    std::vector<SWeights> seen;
    SKernelRecorder rec;
    rec.action = RecordWeights(seen);
    int result = 1;
    std::thread worker([&] { result = Run(NoiseAndClarity()); });
    worker.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(scope.window.calls.load(), 0) << "a worker thread must not reach the main window";
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].r, start.r);
    EXPECT_EQ(seen[1].g, start.g);
    EXPECT_EQ(seen[1].b, start.b);
}

// A development step that could not have its memory (also inside a step the
// kernel runs) tells the user so once; any other answer of a kernel is no
// lack of memory.
TEST(RawDevelopmentFailure, OnlyMemoryIsToldAsMemory)
{
    InitLibrary();
    const struct {
        const char *what;
        int answer;
        bool told;
    } cases[] = {
        {"memory", MP_ERR_MEMORY, true},
        {"an inner step without memory", MP_ERR_STEP, true},
        {"a refused argument", MP_ERR_ARGUMENT, false},
        {"an empty texture slot", MP_ERR_TEXTURE, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CExposureSeries series(CExposureSeries::eBatchSeries);
        series.AddExposure(MakeExposure(20, 10, 10, 5, 1000));
        SSinkScope scope;
        SKernelRecorder rec;
        rec.action = [&c](const SCall &, uint16_t *, int, int) { return c.answer; };
        MP_RAWADJUST_DATA d = NeutralRawAdjustData();
        d.slot[RawSlot::eFX_FOG].f = 0.3f;
        series.CalcRAWAdjust(d);
        ASSERT_FALSE(rec.calls.empty());
        EXPECT_EQ(scope.sink.Has(QString::fromUtf8("nicht genügend Arbeitsspeicher"), 2), c.told);
    }
}
