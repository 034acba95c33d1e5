// The kernel speed table: "kernel.ini" in the application data folder (the
// test's temporary HOME), the measurement with a fake runner and an injected
// clock.
#include "opencl_fixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <map>

using namespace ocltest;

namespace {

// Pointers to the global flags, so that SetUp and TearDown can clear them in a loop. The flags of
// the HDR kernels are not in it; a test that touches one resets it itself.
int *const kKernelFlags[] = {
    &forceCPU_MP_calcPixelReExposePicture, &forceCPU_MP_calcPixelSyntheticExposePicture,
    &forceCPU_MP_calcPixelColorIntensity,  &forceCPU_MP_calcPixelDeNoiseMedian,
    &forceCPU_MP_calcPixelSharpen,         &forceCPU_MP_calcPixelColorSpaceConversion,
    &forceCPU_MP_calcPixelDeNoiseLumHD,    &forceCPU_MP_calcPixelHDLumSharpen,
};

// Costs per kernel name: CPU runs and device runs advance the clock.
class CostRunner : public IKernelRunner {
public:
    // Calculates nothing: it notes the call, moves the clock by the kernel's cost and reports
    // success. A kernel without an entry costs 10.0 on either side, which makes it a tie.
    int run(Where where, const KernelCall &call) override
    {
        names.push_back({where, call.name});
        auto it = cost.find(call.name);
        const double c = it == cost.end() ? 10.0 : (where == CPU ? it->second.first : it->second.second);
        clock += c;
        return 0;
    }
    std::map<std::string, std::pair<double, double>> cost; // CPU, device
    // In call order, which the calibration test relies on to find the first device run.
    std::vector<std::pair<Where, std::string>> names;
    double clock = 0.0;
};

// Puts the fake runner and its clock into the shared manager, so measured times are exactly the
// costs a test sets. The manager and the flags outlive each test, hence the clean-up on both
// sides.
class SpeedTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initLibrary();
        mgr = OpenCLManager::getInstance();
        old = mgr->setKernelRunner(&runner);
        // The manager reads time from the runner, so time passes only while a kernel "runs". The
        // lambda holds this fixture's address and must be taken out before the fixture is
        // destroyed.
        mgr->setClock([this] { return runner.clock; });
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e12);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        forceCPU_MP_loaded = 0;
        for (int *f : kKernelFlags)
            *f = 0;
        QDir().mkpath(QFileInfo(OpenCLManager::kernelIniPath()).absolutePath());
        // Each test starts without a table; one that needs it writes its own.
        QFile::remove(OpenCLManager::kernelIniPath());
    }
    void TearDown() override
    {
        // The chain is ended while the fake runner is still installed. After that the runner and
        // clock are taken out, since both belong to this fixture.
        mgr->endChain();
        mgr->setKernelRunner(old);
        mgr->setClock({});
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetShowExecuteKernelOutput(1);
        for (int *f : kKernelFlags)
            *f = 0;
    }
    OpenCLManager *mgr = nullptr;
    IKernelRunner *old = nullptr;
    CostRunner runner;
};

TEST_F(SpeedTableTest, FirstStartMeasuresAndWritesEveryKey)
{
    // With no file there is nothing to load, and false tells the caller to measure.
    EXPECT_FALSE(mgr->kernelSpeedFromSettings());
    // The device is slower for the colour-space conversion, as fast for the rest.
    runner.cost["MP_calcPixelColorSpaceConversion"] = {10.0, 50.0};
    testing::internal::CaptureStdout();
    mgr->compareKernelSpeeds();
    mgr->kernelSpeedToSettings();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(mgr->chainOpen());
    // 10 on the CPU is below 98 percent of the device's 50, so the flag is set. The re-exposure
    // kernel ties at 10 to 10 and stays on the device.
    EXPECT_EQ(1, forceCPU_MP_calcPixelColorSpaceConversion);
    EXPECT_EQ(0, forceCPU_MP_calcPixelReExposePicture);

    QSettings ini(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    // The start counter, the eight flags listed at the top and the six HDR keys checked below.
    EXPECT_EQ(15, keys.size());
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(0, ini.value("forceCPU_MP_loaded", -1).toInt());
    EXPECT_EQ(1, ini.value("forceCPU_MP_calcPixelColorSpaceConversion", -1).toInt());
    EXPECT_EQ(0, ini.value("forceCPU_MP_calcPixelReExposePicture", -1).toInt());
    for (const char *k : {"forceCPU_MP_calcPixelHDRlumentropy", "forceCPU_MP_calcPixelHDRlumrgb",
                          "forceCPU_MP_calcPixelHDRlinear", "forceCPU_MP_calcPixelHDRloglinear",
                          "forceCPU_MP_calcPixelHDRquadriclinear", "forceCPU_MP_calcPixelHDRsatlig"})
        EXPECT_EQ(0, ini.value(k, -1).toInt()) << k;

    // One verdict line per check and no per-call timing lines for them.
    const char *checked[] = {"MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture",
                             "MP_calcPixelColorIntensity",  "MP_calcPixelDeNoiseMedian",
                             "MP_calcPixelSharpen",         "MP_calcPixelColorSpaceConversion",
                             "MP_calcPixelDeNoiseLumHD"};
    for (const char *n : checked) {
        const std::string gpu = std::string(n) + " --> GPU: ", cpu = std::string(n) + " --> CPU: ";
        const size_t a = log.find(gpu), b = log.find(cpu);
        // Exactly one of the two verdicts must appear; both or neither fails.
        EXPECT_TRUE((a != std::string::npos) != (b != std::string::npos)) << n;
        // The re-exposure kernel is exempt from the check for per-call timing lines.
        if (std::string(n) != "MP_calcPixelReExposePicture") {
            EXPECT_EQ(std::string::npos, log.find(std::string(" ms ") + n + "/")) << n;
        }
    }
}

TEST_F(SpeedTableTest, CachedTableServesNineteenStarts)
{
    {
        // The inner block destroys this object, which writes the values to disk before the manager
        // reads the file.
        QSettings ini(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
        ini.setValue("forceCPU_MP_loaded", 18);
        ini.setValue("forceCPU_MP_calcPixelSharpen", 1);
        ini.setValue("forceCPU_MP_calcPixelHDLumSharpen", 1);
        ini.setValue("forceCPU_MP_calcPixelHDRlinear", 1); // never read back
    }
    // A count of 18 still serves the table and is stored as 19. The next call finds 19, refuses
    // the table and sets the counter to 0, so a new measurement is due.
    EXPECT_TRUE(mgr->kernelSpeedFromSettings());
    EXPECT_EQ(1, forceCPU_MP_calcPixelSharpen);
    EXPECT_EQ(1, forceCPU_MP_calcPixelHDLumSharpen);
    EXPECT_EQ(0, forceCPU_MP_calcPixelHDRlinear);
    EXPECT_EQ(19, QSettings(OpenCLManager::kernelIniPath(), QSettings::IniFormat).value("forceCPU_MP_loaded").toInt());
    EXPECT_FALSE(mgr->kernelSpeedFromSettings());
    EXPECT_EQ(0, forceCPU_MP_loaded);
    forceCPU_MP_calcPixelHDRlinear = 0;
}

TEST_F(SpeedTableTest, VerdictAtTheNinetyEightPercentMark)
{
    const char *name = "MP_calcPixelColorSpaceConversion";
    auto p = newParams();
    // Indices 0, 4 and 8 get 1, which makes both 3 x 3 matrices the identity.
    for (int k = 0; k < 9; k++)
        p->p[3][k] = p->p[4][k] = (k % 4 == 0) ? 1.0f : 0.0f;
    // Room for one pixel only, although the calls below say 4 x 4. This works because CostRunner
    // never touches the pixels; a real kernel would need 96 bytes.
    unsigned short b[3] = {0, 0, 0};
    float *fb = reinterpret_cast<float *>(b);
    // The expected verdict is 1 (CPU) only when cpu + copy is below 0.98 of the device time. For
    // instance 90 + 7.9 = 97.9 wins against 100, while 90 + 8.01 = 98.01 does not.
    struct Case {
        double cpu, device, copy;
        int expected;
    } cases[] = {
        {97.0, 100.0, 0.0, 1},   // CPU plus copy is 0.97 of the device time
        {98.01, 100.0, 0.0, 0},  // at the mark (the single-precision 0.98): the device
        {90.0, 100.0, 8.01, 0},  // the copy time counts for the device
        {90.0, 100.0, 7.9, 1},
        {50.0, 0.0, 0.0, 0},    // a device time of 0 never loses
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cpu << " vs " << c.device);
        runner.cost[name] = {c.cpu, c.device};
        testing::internal::CaptureStdout();
        const int verdict = mgr->checkKernelSpeed(name, 4, 4, fb, fb, 6, 6, p.get(), false, false, c.copy);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.expected, verdict) << log;
        // The check keeps per-call output quiet while it measures, so the switch must be back at 1
        // afterwards.
        EXPECT_EQ(1, MP_UI_GetShowExecuteKernelOutput());
    }
    // Ends the chain while the local buffer and parameter block still exist; the call in TearDown
    // comes after they are gone.
    mgr->endChain();
}

// The copy-time calibration must time a kernel that has an OpenCL form:
// a kernel compiled out of the program would run on the CPU both times.
TEST_F(SpeedTableTest, CopyCalibrationRunsOnTheDevice)
{
    testing::internal::CaptureStdout();
    mgr->compareKernelSpeeds();
    testing::internal::GetCapturedStdout();
    ASSERT_FALSE(runner.names.empty());
    // The first device run is the calibration's.
    std::string calib;
    // Takes the first whole-picture device run and ignores CPU runs before it.
    for (const auto &n : runner.names)
        if (n.first == IKernelRunner::DeviceWhole) {
            calib = n.second;
            break;
        }
    ASSERT_FALSE(calib.empty());
    const QByteArray source = OpenCLManager::programSource();
    // Cuts off the common prefix, so "MP_calcPixelSharpen" becomes "Sharpen", the form used in the
    // CL_DISABLE_Pixel switches.
    const std::string shortName = calib.substr(strlen("MP_calcPixel"));
    EXPECT_TRUE(source.contains(QByteArray("__kernel void ") + calib.c_str())) << calib;
    // The blank after the name keeps a longer name with the same beginning from matching.
    EXPECT_FALSE(source.contains(QByteArray("#define CL_DISABLE_Pixel") + shortName.c_str() + " ")) << calib;
}

} // namespace
