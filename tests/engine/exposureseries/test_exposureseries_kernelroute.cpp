// The picture model's kernels (RAW development, loading, re-exposure) reach
// the library through the program's one executor, so the run-time fields of
// the parameter block are filled: a windowed kernel gets its whole window,
// the loop steps their multipliers, the block the picture's size, and a
// step's geometry row never carries another step's values.
#include "series_fixture.h"

#include <gtest/gtest.h>

#include "openclmanager.h"

#include <FreeImage.h>

#include <cstring>
#include <string>
#include <vector>

using namespace seriestest;

namespace {

// Records every run the executor hands to the runner, with the block as the
// kernel would have seen it; runs nothing.
struct SRecordingRunner : IKernelRunner {
    struct SRun {
        std::string name;
        Where where;
        unsigned width, height;
        int category;
        MP_Params params;
    };
    std::vector<SRun> runs;
    IKernelRunner *previous = nullptr;
    SRecordingRunner() { previous = OpenCLManager::getInstance()->setKernelRunner(this); }
    ~SRecordingRunner() override { OpenCLManager::getInstance()->setKernelRunner(previous); }
    int run(Where where, const KernelCall &call) override
    {
        SRun r{call.name, where, call.W, call.H, call.category, {}};
        std::memcpy(&r.params, call.params, sizeof(MP_Params));
        runs.push_back(r);
        return 0;
    }
    const SRun *Find(const std::string &name) const
    {
        for (const SRun &r : runs)
            if (r.name == name)
                return &r;
        return nullptr;
    }
};

// Quality, sample rate and window exponent chosen by the test, put back after it.
struct SRouteFixture : ::testing::Test {
    float quality = 0.0f, sampleRate = 0.0f, exponent = 0.0f;
    void SetUp() override
    {
        InitLibrary();
        quality = MP_UI_GetCalculationQuality();
        sampleRate = MP_UI_GetKernelSampleRate();
        exponent = MP_UI_GetKernelExponent();
        MP_UI_SetCalculationQuality(0.5f);
        MP_UI_SetKernelSampleRate(0.64f);
        MP_UI_SetKernelExponent(2.0f);
    }
    void TearDown() override
    {
        MP_UI_SetCalculationQuality(quality);
        MP_UI_SetKernelSampleRate(sampleRate);
        MP_UI_SetKernelExponent(exponent);
    }
};

// The window of reach `radius` at exponent 2 is a disc: rows -radius..radius
// are inside it, the centre row is 2 * radius + 1 wide (odd), one row
// further out nothing is.
void ExpectDiscWindow(const MP_Params &p, int radius, const std::string &name)
{
    const int centre = MP_MAX_KERNEL_HEIGHT;
    EXPECT_EQ(p.lx[centre], (radius | 1)) << name;
    EXPECT_EQ(p.lx_max, (radius | 1)) << name;
    EXPECT_GT(p.lx[centre + radius], 0) << name;
    EXPECT_GT(p.lx[centre - radius], 0) << name;
    EXPECT_EQ(p.lx[centre + radius + 1], 0) << name;
    EXPECT_EQ(p.lx[centre - radius - 1], 0) << name;
}

void ExpectRunTimeFields(const SRecordingRunner::SRun &r, unsigned width, unsigned height)
{
    EXPECT_EQ(r.where, IKernelRunner::CPU) << r.name;
    EXPECT_EQ(r.width, width) << r.name;
    EXPECT_EQ(r.height, height) << r.name;
    EXPECT_EQ(r.params.width, int(width)) << r.name;
    EXPECT_EQ(r.params.height, int(height)) << r.name;
    EXPECT_FLOAT_EQ(r.params.unit_kernel_multiplier, 0.5f) << r.name;
    const float loopStep = MP_UI_getSpecificKernelMultiplier(r.name.c_str()) * 0.64f * 17.5f;
    EXPECT_GT(loopStep, 0.0f) << r.name;
    EXPECT_FLOAT_EQ(r.params.cpu_loopstep_mulitplier, loopStep) << r.name;
    EXPECT_FLOAT_EQ(r.params.gpu_loopstep_mulitplier, loopStep) << r.name;
}

} // namespace

TEST_F(SRouteFixture, RawChainWindowedKernelsGetTheirWholeWindow)
{
    CExposureSeries series(CExposureSeries::eBatchSeries);
    series.m_uiWidth = 200;
    series.m_uiHeight = 180;
    std::vector<unsigned short> picture(std::size_t(200) * 180 * 3, 20000);
    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[RawSlot::eDENOISE_NOISE].f = 0.4f;
    d.slot[RawSlot::eDENOISE_SHARPEN].f = 0.4f;
    SRecordingRunner runner;
    EXPECT_EQ(series.CalcRAWAdjustOnBuffer(d, 200, 180, picture.data(), picture.data(), 5, 0.0f, 1.0f, 1.0f), 0);
    ASSERT_EQ(runner.runs.size(), 3u);
    // Both kernels reach 80 rows at full quality: 40 at half.
    for (const SRecordingRunner::SRun &r : runner.runs) {
        ExpectRunTimeFields(r, 200, 180);
        EXPECT_EQ(r.category, 5);
        ExpectDiscWindow(r.params, 40, r.name);
        EXPECT_EQ(r.params.geometry_needed, 0) << r.name;
    }
    EXPECT_EQ(runner.runs[0].name, "MP_calcPixelDeNoiseLumHD");
    EXPECT_EQ(runner.runs[2].name, "MP_calcPixelHDLumSharpen");
}

TEST_F(SRouteFixture, RawChainStepNeverInheritsAGeometry)
{
    // The lens geometry fills rows 0..9; the fog after it reads row 2 as its
    // selective geometry, which must start empty.
    CExposureSeries series(CExposureSeries::eBatchSeries);
    series.m_uiWidth = 40;
    series.m_uiHeight = 30;
    std::vector<unsigned short> picture(std::size_t(40) * 30 * 3, 20000);
    MP_RAWADJUST_DATA d = NeutralRawAdjustData();
    d.slot[RawSlot::eDISTORTION_HORIZONTAL].f = 0.7f;
    d.slot[RawSlot::eFX_FOG].f = 0.3f;
    SRecordingRunner runner;
    series.CalcRAWAdjustOnBuffer(d, 40, 30, picture.data(), picture.data(), -1, 0.0f, 1.0f, 1.0f);
    const SRecordingRunner::SRun *geometry = runner.Find("MP_calcPixelRAWGeometry");
    const SRecordingRunner::SRun *fog = runner.Find("MP_calcPixelReduceFog");
    ASSERT_NE(geometry, nullptr);
    ASSERT_NE(fog, nullptr);
    const int row = MP_UI_getKernelGeometryIndex("MP_calcPixelReduceFog");
    ASSERT_GE(row, 0);
    EXPECT_FLOAT_EQ(geometry->params.p[row][0], 0.7f);
    EXPECT_EQ(fog->params.p[row][0], 0.0f);
    EXPECT_EQ(fog->params.geometry_needed, 0);
}

TEST_F(SRouteFixture, LoadingDenoiseAndReExposureGoThroughTheExecutor)
{
    const Helper::SRawSettings saved = Helper::RawSettings();
    Helper::RawSettings() = Helper::SRawSettings();
    Helper::RawSettings().bDenoise = true;
    Helper::RawSettings().fDenoise = 0.5f;
    Helper::RawSettings().iDenoiseQuality = 1;

    CExposure exposure;
    exposure.m_uiWidth = 120;
    exposure.m_uiHeight = 90;
    exposure.m_uiPreviewWidth = 60;
    exposure.m_uiPreviewHeight = 45;
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, 120, 90);
    ASSERT_NE(bitmap, nullptr);
    for (unsigned y = 0; y < 90; ++y) {
        FIRGB16 *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, int(y)));
        for (unsigned x = 0; x < 120; ++x)
            row[x] = FIRGB16{WORD(300 * x), WORD(500 * y), WORD(20000)};
    }
    SRecordingRunner runner;
    EXPECT_TRUE(exposure.ConvertToExposure(bitmap, -1.0f));
    const SRecordingRunner::SRun *denoise = runner.Find("MP_calcPixelDeNoiseLumHD");
    ASSERT_NE(denoise, nullptr);
    ExpectRunTimeFields(*denoise, 120, 90);
    ExpectDiscWindow(denoise->params, 40, denoise->name);
    // Its curve row is the one the kernel list names, flat at 1.
    const int curve = MP_UI_getKernelSplineIndex("MP_calcPixelDeNoiseLumHD");
    ASSERT_GE(curve, 0);
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(denoise->params.p[curve][2 * k], 0.2f * float(k));
        EXPECT_FLOAT_EQ(denoise->params.p[curve][2 * k + 1], 1.0f);
    }

    runner.runs.clear();
    exposure.ReExpose(0.6f);
    ASSERT_EQ(runner.runs.size(), 2u);
    ExpectRunTimeFields(runner.runs[0], 60, 45);
    ExpectRunTimeFields(runner.runs[1], 120, 90);
    EXPECT_EQ(runner.runs[1].name, "MP_calcPixelReExposePicture");
    Helper::RawSettings() = saved;
}
