// The kernel speed table measured on the machine's OpenCL device when that
// device is the CPU's own runtime (PoCL): a kernel keeps the CPU unless its
// OpenCL form, copies included, measured faster, and a failed twin never wins.
#include "opencl_fixture.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>

using namespace ocltest;

namespace {

class DeviceSpeedTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        mgr = deviceManager(&mode);
        if (!mgr)
            GTEST_SKIP() << "no OpenCL device";
        if (mode != MP_CALCMODE_OPENCL_CPU)
            GTEST_SKIP() << "the OpenCL device is not the CPU runtime";
    }
    void TearDown() override
    {
        if (mgr) {
            mgr->endChain();
            restoreDeviceState();
        }
        forceCPU_MP_calcPixelReExposePicture = forceCPU_MP_calcPixelSyntheticExposePicture = 0;
        forceCPU_MP_calcPixelColorIntensity = forceCPU_MP_calcPixelDeNoiseMedian = 0;
        forceCPU_MP_calcPixelSharpen = forceCPU_MP_calcPixelColorSpaceConversion = 0;
        forceCPU_MP_calcPixelDeNoiseLumHD = forceCPU_MP_calcPixelHDLumSharpen = 0;
        MP_UI_SetShowExecuteKernelOutput(1);
    }
    // Where a 64 x 64 run of the kernel goes after the measurement, from the
    // per-call log line ("<name>/<mode>/...").
    std::string modeOfRun(const char *name, MP_Params *p)
    {
        auto pic = makePicture(64, 64, 3);
        MP_UI_SetShowExecuteKernelOutput(1);
        testing::internal::CaptureStdout();
        mgr->executeKernel(name, 64, 64, reinterpret_cast<float *>(pic.data()), reinterpret_cast<float *>(pic.data()),
                           6, 6, p, -1, 0.0f, 0.0f, true, true);
        const std::string log = testing::internal::GetCapturedStdout();
        const size_t at = log.find(std::string(name) + "/");
        if (at == std::string::npos)
            return "no run";
        const size_t from = at + strlen(name) + 1;
        return log.substr(from, log.find('/', from) - from);
    }
    OpenCLManager *mgr = nullptr;
    int mode = 0;
};

TEST_F(DeviceSpeedTable, KernelsKeepTheCPUUnlessTheDeviceWasFasterWithCopies)
{
    testing::internal::CaptureStdout();
    mgr->compareKernelSpeeds();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(mgr->chainOpen());
    EXPECT_NE(std::string::npos, log.find("device times include uploads and downloads")) << log;

    struct Row {
        const char *name;
        int *flag;
    } rows[] = {{"MP_calcPixelHDLumSharpen", &forceCPU_MP_calcPixelHDLumSharpen},
                {"MP_calcPixelSharpen", &forceCPU_MP_calcPixelSharpen},
                {"MP_calcPixelReExposePicture", &forceCPU_MP_calcPixelReExposePicture}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const size_t at = log.find(std::string(r.name) + " --> ");
        ASSERT_NE(std::string::npos, at) << log;
        const std::string line = log.substr(at, log.find('\n', at) - at);
        double tFirst = 0.0, tSecond = 0.0;
        char side[8] = {0};
        ASSERT_EQ(3, sscanf(line.c_str() + strlen(r.name), " --> %3s: %lf vs %*s %lf", side, &tFirst, &tSecond))
            << line;
        if (*r.flag == 0) {
            // The device won: its time (copies included) was within the CPU's.
            EXPECT_EQ("GPU", std::string(side, 3)) << line;
            EXPECT_GE(tSecond, 0.98 * tFirst) << line;
        } else {
            EXPECT_EQ("CPU", std::string(side, 3)) << line;
        }
    }
    // Sharpen has no OpenCL form: it is not judged by its times.
    EXPECT_EQ(1, forceCPU_MP_calcPixelSharpen);
    // The denoiser has no twin in the program: the device cannot win it.
    EXPECT_EQ(1, forceCPU_MP_calcPixelDeNoiseLumHD);

    // The flags decide where the kernels then run.
    auto hd = newParams();
    hd->p[0][0] = 0.5f;
    hd->p[1][0] = 0.445f;
    for (int k = 0; k < 6; k++) {
        hd->p[2][2 * k] = 0.2f * (float)k;
        hd->p[2][2 * k + 1] = 1.0f;
    }
    hd->p[3][1] = 100.0f;
    EXPECT_EQ(forceCPU_MP_calcPixelHDLumSharpen ? "CPU" : "OCL_CPU", modeOfRun("MP_calcPixelHDLumSharpen", hd.get()));
    auto re = newParams();
    re->p[0][0] = 0.5f;
    re->p[1][0] = 0.7f;
    EXPECT_EQ(forceCPU_MP_calcPixelReExposePicture ? "CPU" : "OCL_CPU",
              modeOfRun("MP_calcPixelReExposePicture", re.get()));
    auto sh = newParams();
    sh->p[0][0] = 0.5f;
    sh->p[1][0] = 0.5f;
    EXPECT_EQ("CPU", modeOfRun("MP_calcPixelSharpen", sh.get()));
}

TEST_F(DeviceSpeedTable, FailedTwinForcesTheCPU)
{
    auto p = newParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.445f;
    for (int k = 0; k < 6; k++) {
        p->p[2][2 * k] = 0.2f * (float)k;
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    auto pic = makePicture(48, 48, 4);
    float *f = reinterpret_cast<float *>(pic.data());
    // The device form exists but cannot be created: the run falls back to
    // the CPU at once and would look like the faster one.
    mgr->injectFailure("clCreateKernel", CL_INVALID_KERNEL_NAME);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr(); // the device's error
    const int verdict =
        mgr->checkKernelSpeed("MP_calcPixelHDLumSharpen", 48, 48, f, f, 6, 6, p.get(), false, false, 0.0);
    std::string log = testing::internal::GetCapturedStdout();
    log += testing::internal::GetCapturedStderr();
    mgr->endChain();
    EXPECT_EQ(1, verdict) << log;
    EXPECT_NE(std::string::npos, log.find("ERROR checkErr: clCreateKernel (-46)")) << log;
    EXPECT_NE(std::string::npos, log.find("MP_calcPixelHDLumSharpen --> CPU: ")) << log;
    EXPECT_NE(std::string::npos, log.find("(the OpenCL run failed)")) << log;
}

// The start-up's background path on the real device: set-up and measurement
// on a worker, while a kernel the caller runs meanwhile gives the CPU's
// result bit for bit; after the verdict the flags decide again.
TEST_F(DeviceSpeedTable, BackgroundStartKeepsKernelsOnTheCPUUntilItsVerdict)
{
    QFile::remove(OpenCLManager::kernelIniPath());
    auto re = newParams();
    re->p[0][0] = 0.5f;
    re->p[1][0] = 0.7f;
    const auto pic = makePicture(64, 64, 3);
    auto runOn = [&](std::vector<unsigned short> picture) {
        float *f = reinterpret_cast<float *>(picture.data());
        EXPECT_EQ(0, mgr->executeKernel("MP_calcPixelReExposePicture", 64, 64, f, f, 6, 6, re.get(), -1, 0.0f, 0.0f,
                                        true, true));
        return picture;
    };
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const auto onCpu = runOn(pic);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);

    int duringDiff = -1;
    bool pendingDuring = false;
    mgr->setMeasurementStepHook([&](const char *kernel) {
        if (strcmp(kernel, "MP_calcPixelColorIntensity") == 0) {
            pendingDuring = mgr->kernelVerdictPending();
            duringDiff = maxDiff(onCpu, runOn(pic));
        }
    });
    std::promise<std::pair<int, bool>> finished;
    testing::internal::CaptureStdout();
    mgr->startDeviceInBackground([&](int m, bool written) { finished.set_value({m, written}); });
    auto result = finished.get_future();
    const bool done = result.wait_for(std::chrono::seconds(300)) == std::future_status::ready;
    mgr->stopDeviceStart();
    const std::string log = testing::internal::GetCapturedStdout();
    mgr->setMeasurementStepHook({});
    ASSERT_TRUE(done) << log;
    const auto verdict = result.get();
    EXPECT_EQ(mode, verdict.first) << log;
    EXPECT_TRUE(verdict.second);
    EXPECT_TRUE(pendingDuring);
    EXPECT_EQ(0, duringDiff) << log;
    EXPECT_FALSE(mgr->kernelVerdictPending());
    EXPECT_FALSE(mgr->chainOpen());
    EXPECT_EQ(forceCPU_MP_calcPixelReExposePicture ? "CPU" : "OCL_CPU",
              modeOfRun("MP_calcPixelReExposePicture", re.get()));
    QFile::remove(OpenCLManager::kernelIniPath());
}

// A start stopped before its verdict (the program closing) applies nothing
// and keeps the CPU; a measurement after it still measures and applies.
TEST_F(DeviceSpeedTable, StoppedBackgroundStartKeepsTheCPUAndLeavesLaterMeasurementsWorking)
{
    QFile::remove(OpenCLManager::kernelIniPath());
    bool called = false;
    testing::internal::CaptureStdout();
    mgr->startDeviceInBackground([&](int, bool) { called = true; });
    // The stop is asked for before the first kernel is measured.
    mgr->stopDeviceStart();
    EXPECT_FALSE(called);
    EXPECT_TRUE(mgr->kernelVerdictPending());
    EXPECT_FALSE(QFile::exists(OpenCLManager::kernelIniPath()));

    RecordingRunner runner;
    mgr->setKernelRunner(&runner);
    EXPECT_TRUE(mgr->compareKernelSpeeds());
    mgr->setKernelRunner(nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(mgr->kernelVerdictPending());
    EXPECT_FALSE(runner.calls.empty());
}

} // namespace
