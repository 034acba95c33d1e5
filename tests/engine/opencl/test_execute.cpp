// Kernel execution through OpenCLManager with a recording fake runner: what
// the manager completes in MP_Params, where and in which shape a call runs,
// the CPU fallback and the chain lock. No OpenCL device is needed.
#include "opencl_fixture.h"

#include "MP_calc.h"

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>
#include <cstdlib>
#include <cstdio>
#include <chrono>
#include <cmath>
#include <thread>

using namespace ocltest;

namespace {

class ExecuteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initLibrary();
        mgr = OpenCLManager::getInstance();
        old = mgr->setKernelRunner(&fake);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e15);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetIsCalculatingCancelRequest(0);
        forceCPU_MP_calcPixelReExposePicture = 0;
        forceCPU_MP_calcPixelHDLumSharpen = 0;
    }
    void TearDown() override
    {
        mgr->endChain();
        mgr->setKernelRunner(old);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    // A re-exposure from 0.5 to 0.7: never neutral, kernel size 0 (K = 1).
    std::unique_ptr<MP_Params> reexpose()
    {
        auto p = newParams();
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.7f;
        return p;
    }
    int exec(const char *name, unsigned W, unsigned H, MP_Params *p, bool up = true, bool down = true)
    {
        return mgr->executeKernel(name, W, H, reinterpret_cast<float *>(buf), reinterpret_cast<float *>(buf), 6, 6, p,
                                  -1, 0.0f, 0.0f, up, down);
    }
    OpenCLManager *mgr = nullptr;
    IKernelRunner *old = nullptr;
    RecordingRunner fake;
    unsigned short buf[3] = {0, 0, 0}; // the fake never touches pictures
};

TEST_F(ExecuteTest, CompletesTheRunTimeFieldsOfTheParameterBlock)
{
    MP_UI_SetPanoramaMode(1);
    auto p = newParams();
    p->p[0][0] = 0.5f; // strength
    p->p[1][0] = 0.223f;
    // Curve on row 2, selective geometry on row 4: sets 3 and 7 in use.
    const float knots[12] = {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f};
    for (int k = 0; k < 12; k++)
        p->p[2][k] = knots[k];
    p->p[3][1] = 100.0f;
    p->p[4][8 * 2] = 1.0f;
    p->p[4][8 * 6] = 2.0f;
    p->y_offset = 77;
    EXPECT_EQ(0, exec("MP_calcPixelHDLumSharpen", 64, 48, p.get()));
    MP_UI_SetPanoramaMode(0);
    ASSERT_EQ(1u, fake.calls.size());
    const MP_Params &r = fake.calls[0].params;
    EXPECT_EQ(7, r.geometry_needed);
    EXPECT_EQ(1, r.panoramamode);
    EXPECT_EQ(64, r.width);
    EXPECT_EQ(48, r.height);
    EXPECT_EQ(0, r.y_offset);
    EXPECT_FLOAT_EQ(MP_UI_GetCalculationQuality(), r.unit_kernel_multiplier);
    const float mul =
        MP_UI_getSpecificKernelMultiplier("MP_calcPixelHDLumSharpen") * MP_UI_GetKernelSampleRate() * 17.5f;
    EXPECT_FLOAT_EQ(mul, r.gpu_loopstep_mulitplier);
    EXPECT_FLOAT_EQ(mul, r.cpu_loopstep_mulitplier);
    // Spline knots as the curve function computes them.
    MP_Params ref;
    memset(&ref, 0, sizeof ref);
    MP_cubicSplineCoefficients(&ref, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f);
    for (int i = 0; i < 7; i++) {
        EXPECT_FLOAT_EQ(ref.b[i], r.b[i]);
        EXPECT_FLOAT_EQ(ref.xp[i], r.xp[i]);
    }
    // The window table of the scaled kernel size.
    const int ks = (int)(MP_UI_getKernelSize("MP_calcPixelHDLumSharpen", p.get()) * MP_UI_GetCalculationQuality());
    MP_Params win;
    memset(&win, 0, sizeof win);
    win.kernel_exponent = p->kernel_exponent;
    MP_setKernelSuperquadricTable(ks, &win);
    EXPECT_EQ(0, memcmp(win.lx, r.lx, sizeof win.lx));
    EXPECT_EQ(win.lx_max, r.lx_max);
}

TEST_F(ExecuteTest, NeutralParametersRunNothing)
{
    // The first of these kernels that the registry finds neutral with all
    // parameter rows at 0.
    const char *candidates[] = {"MP_calcPixelHDLumSharpen", "MP_calcPixelSharpen", "MP_calcPixelColorIntensity",
                                "MP_calcPixelReExposePicture"};
    const char *name = nullptr;
    auto p = newParams();
    for (const char *c : candidates)
        if (!MP_UI_isKernelExecutionNeeded(c, p.get())) {
            name = c;
            break;
        }
    if (!name)
        GTEST_SKIP() << "no neutral kernel among the candidates";
    unsigned short before[3] = {1, 2, 3};
    memcpy(buf, before, sizeof before);
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, exec(name, 1, 1, p.get()));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_EQ(0, memcmp(buf, before, sizeof before));
}

TEST_F(ExecuteTest, PixelLimitAndForcedModesDecideWhereAKernelRuns)
{
    struct Case {
        unsigned W, H;
        int forced;
        int fcpu; // the kernel's force-CPU flag
        IKernelRunner::Where where;
        int mode;
    } cases[] = {
        {715827881u, 1, 0, 0, IKernelRunner::DeviceWhole, 2},
        {715827882u, 1, 0, 0, IKernelRunner::CPU, 1},
        {357913941u, 2, 2, 0, IKernelRunner::CPU, 1}, // past the limit even when forced
        {64, 64, 1, 0, IKernelRunner::CPU, 1},        // forced CPU
        {64, 64, 0, 1, IKernelRunner::CPU, 1},        // the kernel's own flag
        {64, 64, 2, 1, IKernelRunner::CPU, 1},        // a forced mode does not override the flag
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " forced " << c.forced << " flag " << c.fcpu);
        fake.calls.clear();
        MP_UI_SetCalcForceMode(c.forced);
        forceCPU_MP_calcPixelReExposePicture = c.fcpu;
        auto p = reexpose();
        testing::internal::CaptureStdout();
        EXPECT_EQ(0, exec("MP_calcPixelReExposePicture", c.W, c.H, p.get()));
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_EQ(1u, fake.calls.size());
        EXPECT_EQ(c.where, fake.calls[0].where);
        EXPECT_EQ(c.mode, fake.calls[0].mode);
        EXPECT_NE(std::string::npos, log.find(c.mode == 1 ? "/CPU/komplett(" : "/OCL_CPU/komplett(")) << log;
    }
}

TEST_F(ExecuteTest, StripsOnlyWhenThePictureDoesNotFitTheDevice)
{
    auto p = newParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.223f;
    p->p[3][1] = 100.0f;
    const char *name = "MP_calcPixelHDLumSharpen";
    const int K = MP_UI_getKernelSize(name, p.get());
    const int ks = (int)((float)K * MP_UI_GetCalculationQuality());
    const unsigned W = 100;
    // A device mode forced with a limit far below the picture: the shape
    // follows from the height alone.
    (void)K;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1000.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    struct Case {
        unsigned H;
        IKernelRunner::Where where;
        const char *shape;
    } cases[] = {
        {(unsigned)ks + 499, IKernelRunner::DeviceWhole, "/OCL_CPU/komplett("},
        {(unsigned)ks + 500, IKernelRunner::DeviceStrips, "/OCL_CPU/zerlegt("},
        {1200, IKernelRunner::DeviceStrips, "/OCL_CPU/zerlegt("},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.H);
        fake.calls.clear();
        testing::internal::CaptureStdout();
        exec(name, W, c.H, p.get());
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_FALSE(fake.calls.empty());
        EXPECT_EQ(c.where, fake.calls[0].where);
        EXPECT_NE(std::string::npos, log.find(c.shape)) << log;
    }
}

TEST_F(ExecuteTest, DeviceFailureEndsOnTheCPUWithTheCPUResult)
{
    fake.deviceResult = -6;
    fake.cpuResult = -1;
    auto p = reexpose();
    testing::internal::CaptureStdout();
    EXPECT_EQ(-1, exec("MP_calcPixelReExposePicture", 64, 64, p.get()));
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(2u, fake.calls.size());
    EXPECT_EQ(IKernelRunner::DeviceWhole, fake.calls[0].where);
    EXPECT_EQ(IKernelRunner::CPU, fake.calls[1].where);
    EXPECT_EQ(1, fake.calls[1].mode);
    EXPECT_NE(std::string::npos, log.find("MP_calcPixelReExposePicture/CPU/komplett(")) << log;
    EXPECT_NE(std::string::npos, log.find("Err:-1")) << log;

    // A failed strip run as well.
    fake.calls.clear();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12.0 * 64 * 502 + 1.0);
    testing::internal::CaptureStdout();
    exec("MP_calcPixelReExposePicture", 64, 1200, p.get());
    const std::string log2 = testing::internal::GetCapturedStdout();
    ASSERT_EQ(2u, fake.calls.size());
    EXPECT_EQ(IKernelRunner::DeviceStrips, fake.calls[0].where);
    EXPECT_EQ(IKernelRunner::CPU, fake.calls[1].where);
    EXPECT_NE(std::string::npos, log2.find("/CPU/komplett(")) << log2;
}

TEST_F(ExecuteTest, CancelRequestAtEntryDoesNothing)
{
    MP_UI_SetIsCalculatingCancelRequest(1);
    auto p = reexpose();
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, exec("MP_calcPixelReExposePicture", 64, 64, p.get()));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(ExecuteTest, SuperquadricTableOfLargeKernelsStaysEmpty)
{
    MP_Params p;
    memset(&p, 0xff, sizeof p);
    p.kernel_exponent = 1.0f;
    mgr->setKernelSuperquadricTable(501, &p);
    for (short v : p.lx)
        ASSERT_EQ(0, v);
    EXPECT_EQ(501, p.lx_max);
    mgr->setKernelSuperquadricTable(3, &p);
    EXPECT_EQ(3, p.lx[500]);
    EXPECT_EQ(3, p.lx[502]);
    EXPECT_EQ(1, p.lx[503]);
    EXPECT_EQ(1, p.lx[497]);
}

// A chain (first call uploads and keeps its result on the device, the last
// reads it back) must not let another thread run a kernel in between.
TEST_F(ExecuteTest, ChainHoldsTheLibraryLockUntilItsLastCall)
{
    fake.recordParams = false;
    auto p1 = reexpose();
    auto p2 = reexpose();
    auto p3 = reexpose();
    testing::internal::CaptureStdout();
    exec("MP_calcPixelReExposePicture", 32, 32, p1.get(), true, false);
    EXPECT_TRUE(mgr->chainOpen());
    p3->p[0][0] = 0.8f;
    std::atomic<bool> done{false};
    std::thread other([&] {
        unsigned short b[3] = {0, 0, 0};
        mgr->executeKernel("MP_calcPixelSyntheticExposePicture", 16, 16, reinterpret_cast<float *>(b),
                           reinterpret_cast<float *>(b), 6, 6, p3.get(), -1, 0, 0, true, true);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FALSE(done.load());
    exec("MP_calcPixelReExposePicture", 32, 32, p2.get(), false, true);
    EXPECT_FALSE(mgr->chainOpen());
    other.join();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(3u, fake.calls.size());
    EXPECT_EQ("MP_calcPixelReExposePicture", fake.calls[0].name);
    EXPECT_EQ("MP_calcPixelReExposePicture", fake.calls[1].name);
    EXPECT_EQ("MP_calcPixelSyntheticExposePicture", fake.calls[2].name);
}

// A runner whose CPU run starts another kernel on the same thread, the way a
// kernel's progress report processes events and a pending preset preview
// then asks for its own calculation.
class ReenteringRunner : public IKernelRunner {
public:
    int run(Where, const KernelCall &call) override
    {
        names.push_back(call.name);
        if (names.size() == 1) {
            unsigned short b[3] = {0, 0, 0};
            inner = OpenCLManager::getInstance()->executeKernel(
                "MP_calcPixelSyntheticExposePicture", 16, 16, reinterpret_cast<float *>(b),
                reinterpret_cast<float *>(b), 6, 6, params, -1, 0, 0, true, true);
            insideSeen = OpenCLManager::isExecutingOnThisThread();
        }
        return 0;
    }
    MP_Params *params = nullptr;
    std::vector<std::string> names;
    int inner = 1;
    bool insideSeen = false;
};

TEST_F(ExecuteTest, AKernelAskedForInsideARunningOneOnItsThreadIsRefusedNotAwaited)
{
    ReenteringRunner reentering;
    auto outerParams = reexpose();
    auto innerParams = reexpose();
    innerParams->p[0][0] = 0.8f;
    reentering.params = innerParams.get();
    mgr->setKernelRunner(&reentering);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0); // the CPU form runs
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr(); // where the refusal is told
    // The call runs on a thread of its own under a watchdog: waiting for the
    // manager's mutex that this thread holds would never end.
    auto finished = std::make_shared<std::promise<int>>();
    std::future<int> outer = finished->get_future();
    std::thread([&, finished] {
        finished->set_value(exec("MP_calcPixelReExposePicture", 32, 32, outerParams.get()));
    }).detach();
    if (outer.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        ADD_FAILURE() << "the nested kernel waits for a lock its own thread holds";
        // The hung thread cannot be joined: the test program ends failed.
        std::fflush(stdout);
        std::_Exit(1);
    }
    testing::internal::GetCapturedStdout();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0, outer.get());
    EXPECT_EQ(OCL_REENTERED, reentering.inner);
    EXPECT_TRUE(reentering.insideSeen);
    EXPECT_EQ(std::vector<std::string>{"MP_calcPixelReExposePicture"}, reentering.names);
    EXPECT_NE(std::string::npos, log.find("refused"));
    EXPECT_FALSE(OpenCLManager::isExecutingOnThisThread());
    // Afterwards the same kernel runs as usual.
    EXPECT_EQ(0, exec("MP_calcPixelSyntheticExposePicture", 16, 16, innerParams.get()));
    EXPECT_EQ(2u, reentering.names.size());
}

} // namespace
