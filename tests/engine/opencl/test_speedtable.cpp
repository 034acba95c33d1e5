// The kernel speed table: "kernel.ini" in the application data folder (the
// test's temporary HOME), the measurement with a fake runner and an injected
// clock.
#include "opencl_fixture.h"
#include "pipeline_test_util.h"

#include "dispatch/mp_dispatch.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <future>
#include <map>
#include <thread>

using namespace ocltest;

namespace {

int *const kKernelFlags[] = {
    &forceCPU_MP_calcPixelReExposePicture, &forceCPU_MP_calcPixelSyntheticExposePicture,
    &forceCPU_MP_calcPixelColorIntensity,  &forceCPU_MP_calcPixelDeNoiseMedian,
    &forceCPU_MP_calcPixelSharpen,         &forceCPU_MP_calcPixelColorSpaceConversion,
    &forceCPU_MP_calcPixelDeNoiseLumHD,    &forceCPU_MP_calcPixelHDLumSharpen,
};

// Costs per kernel name: CPU runs and device runs advance the clock.
// Device runs cost extra for an upload and a download when copyCost is set,
// and the very first device run pays firstRunCost (a program build).
class CostRunner : public IKernelRunner {
public:
    int run(Where where, const KernelCall &call) override
    {
        names.push_back({where, call.name});
        threads.push_back(std::this_thread::get_id());
        flags.push_back({call.upload, call.download});
        auto it = cost.find(call.name);
        double c = it == cost.end() ? 10.0 : (where == CPU ? it->second.first : it->second.second);
        if (where != CPU) {
            c += (call.upload ? uploadCost : 0.0) + (call.download ? downloadCost : 0.0);
            c += firstRunCost;
            firstRunCost = 0.0;
        }
        clock += c;
        auto r = results.find(call.name);
        if (r == results.end())
            return 0;
        return where == CPU ? r->second.first : r->second.second;
    }
    std::map<std::string, std::pair<double, double>> cost; // CPU, device
    std::map<std::string, std::pair<int, int>> results;    // CPU, device
    std::vector<std::pair<Where, std::string>> names;
    std::vector<std::pair<bool, bool>> flags; // upload, download of each run
    std::vector<std::thread::id> threads;     // the thread of each run
    double clock = 0.0;
    double uploadCost = 0.0, downloadCost = 0.0, firstRunCost = 0.0;
};

bool cpuBuilt(const char *name)
{
    for (int i = 0; i < MP_DispatchRowCount(); i++)
        if (strcmp(MP_DispatchRowName(i), name) == 0)
            return MP_DispatchRowKernel(i) != nullptr;
    return false;
}

// The verdict line of a kernel in a measurement log, empty when missing.
std::string verdictLine(const std::string &log, const std::string &name)
{
    const size_t at = log.find(name + " --> ");
    if (at == std::string::npos)
        return std::string();
    return log.substr(at, log.find('\n', at) - at);
}

class SpeedTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initLibrary();
        mgr = OpenCLManager::getInstance();
        old = mgr->setKernelRunner(&runner);
        mgr->setClock([this] { return runner.clock; });
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e12);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        forceCPU_MP_loaded = 0;
        for (int *f : kKernelFlags)
            *f = 0;
        QDir().mkpath(QFileInfo(OpenCLManager::kernelIniPath()).absolutePath());
        QFile::remove(OpenCLManager::kernelIniPath());
    }
    void TearDown() override
    {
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
    EXPECT_FALSE(mgr->kernelSpeedFromSettings());
    // The device is slower for the colour-space conversion, as fast for the rest.
    runner.cost["MP_calcPixelColorSpaceConversion"] = {10.0, 50.0};
    testing::internal::CaptureStdout();
    mgr->compareKernelSpeeds();
    mgr->kernelSpeedToSettings();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(mgr->chainOpen());
    EXPECT_EQ(1, forceCPU_MP_calcPixelColorSpaceConversion);
    EXPECT_EQ(0, forceCPU_MP_calcPixelReExposePicture);

    QSettings ini(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    EXPECT_EQ(16, keys.size());
    EXPECT_EQ(0, ini.value("forceCPU_MP_loaded", -1).toInt());
    EXPECT_EQ(OpenCLManager::programVersion(), ini.value("programVersion").toString());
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
                             "MP_calcPixelDeNoiseLumHD",    "MP_calcPixelHDLumSharpen"};
    int *const flagOf[] = {&forceCPU_MP_calcPixelReExposePicture, &forceCPU_MP_calcPixelSyntheticExposePicture,
                           &forceCPU_MP_calcPixelColorIntensity,  &forceCPU_MP_calcPixelDeNoiseMedian,
                           &forceCPU_MP_calcPixelSharpen,         &forceCPU_MP_calcPixelColorSpaceConversion,
                           &forceCPU_MP_calcPixelDeNoiseLumHD,    &forceCPU_MP_calcPixelHDLumSharpen};
    // A kernel whose CPU form is not built, or that never runs on the device,
    // keeps the CPU and the log says why.
    for (size_t i = 0; i < sizeof(checked) / sizeof(checked[0]); i++) {
        const std::string line = verdictLine(log, checked[i]);
        if (!cpuBuilt(checked[i])) {
            EXPECT_EQ(1, *flagOf[i]) << checked[i];
            EXPECT_NE(std::string::npos, line.find("(the CPU kernel is not built)")) << line;
        }
    }
    EXPECT_EQ(1, forceCPU_MP_calcPixelSharpen);
    if (cpuBuilt("MP_calcPixelSharpen")) {
        EXPECT_NE(std::string::npos, verdictLine(log, "MP_calcPixelSharpen").find("does not run on the OpenCL device"));
    }
    for (const char *n : checked) {
        const std::string gpu = std::string(n) + " --> GPU: ", cpu = std::string(n) + " --> CPU: ";
        const size_t a = log.find(gpu), b = log.find(cpu);
        EXPECT_TRUE((a != std::string::npos) != (b != std::string::npos)) << n;
        if (std::string(n) != "MP_calcPixelReExposePicture") {
            EXPECT_EQ(std::string::npos, log.find(std::string(" ms ") + n + "/")) << n;
        }
    }
}

TEST_F(SpeedTableTest, CachedTableServesNineteenStarts)
{
    {
        QSettings ini(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
        ini.setValue("forceCPU_MP_loaded", 18);
        ini.setValue("programVersion", OpenCLManager::programVersion());
        ini.setValue("forceCPU_MP_calcPixelSharpen", 1);
        ini.setValue("forceCPU_MP_calcPixelHDLumSharpen", 1);
        ini.setValue("forceCPU_MP_calcPixelHDRlinear", 1); // never read back
    }
    EXPECT_TRUE(mgr->kernelSpeedFromSettings());
    EXPECT_EQ(1, forceCPU_MP_calcPixelSharpen);
    EXPECT_EQ(1, forceCPU_MP_calcPixelHDLumSharpen);
    EXPECT_EQ(0, forceCPU_MP_calcPixelHDRlinear);
    EXPECT_EQ(19, QSettings(OpenCLManager::kernelIniPath(), QSettings::IniFormat).value("forceCPU_MP_loaded").toInt());
    EXPECT_FALSE(mgr->kernelSpeedFromSettings());
    EXPECT_EQ(0, forceCPU_MP_loaded);
    forceCPU_MP_calcPixelHDRlinear = 0;
}

// A table another version measured (or one without a version) is measured
// again, whatever its counter; its flags are not taken over.
TEST_F(SpeedTableTest, TableOfAnotherVersionIsMeasuredAgain)
{
    for (const QString &stored : {QStringLiteral("0.0.1"), QString()}) {
        SCOPED_TRACE(stored.toStdString());
        {
            QSettings ini(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
            ini.clear();
            ini.setValue("forceCPU_MP_loaded", 3);
            if (!stored.isEmpty())
                ini.setValue("programVersion", stored);
            ini.setValue("forceCPU_MP_calcPixelHDLumSharpen", 0);
            ini.setValue("forceCPU_MP_calcPixelSharpen", 1);
        }
        forceCPU_MP_calcPixelSharpen = 0;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(mgr->kernelSpeedFromSettings());
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, log.find("measuring again")) << log;
        EXPECT_EQ(0, forceCPU_MP_loaded);
        EXPECT_EQ(0, forceCPU_MP_calcPixelSharpen);
    }
    // The measurement that follows stores the version: the next start uses it.
    testing::internal::CaptureStdout();
    mgr->compareKernelSpeeds();
    mgr->kernelSpeedToSettings();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(mgr->kernelSpeedFromSettings());
    EXPECT_EQ(1, forceCPU_MP_loaded);
}

// On a GPU the device time is taken without copies and the CPU side pays the
// calibrated copy time; on the CPU's own OpenCL runtime the device run copies
// its picture in and out, and no copy time is added to the CPU side.
TEST_F(SpeedTableTest, VerdictAtTheNinetyEightPercentMark)
{
    const char *name = "MP_calcPixelColorSpaceConversion";
    auto p = newParams();
    for (int k = 0; k < 9; k++)
        p->p[3][k] = p->p[4][k] = (k % 4 == 0) ? 1.0f : 0.0f;
    unsigned short b[3] = {0, 0, 0};
    float *fb = reinterpret_cast<float *>(b);
    struct Case {
        int mode;
        double cpu, device, copy;
        int expected;
    } cases[] = {
        {MP_CALCMODE_OPENCL_GPU, 97.0, 100.0, 0.0, 1},  // CPU plus copy is 0.97 of the device time
        {MP_CALCMODE_OPENCL_GPU, 98.01, 100.0, 0.0, 0}, // at the mark (the single-precision 0.98): the device
        {MP_CALCMODE_OPENCL_GPU, 90.0, 100.0, 8.01, 0}, // the copy time counts for the device
        {MP_CALCMODE_OPENCL_GPU, 90.0, 100.0, 7.9, 1},
        {MP_CALCMODE_OPENCL_GPU, 50.0, 0.0, 0.0, 0}, // a device time of 0 never loses
        {MP_CALCMODE_OPENCL_CPU, 97.0, 100.0, 0.0, 1},
        {MP_CALCMODE_OPENCL_CPU, 98.01, 100.0, 0.0, 0},
        {MP_CALCMODE_OPENCL_CPU, 90.0, 100.0, 50.0, 1}, // the copy time does not help the device
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ": " << c.cpu << " vs " << c.device);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, c.mode == MP_CALCMODE_OPENCL_GPU ? 1e12 : 0.0);
        runner.cost[name] = {c.cpu, c.device};
        runner.flags.clear();
        runner.names.clear();
        testing::internal::CaptureStdout();
        const int verdict = mgr->checkKernelSpeed(name, 4, 4, fb, fb, 6, 6, p.get(), false, false, c.copy);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.expected, verdict) << log;
        EXPECT_EQ(1, MP_UI_GetShowExecuteKernelOutput());
        // The timed device run is the last one: it copies only on the CPU's runtime.
        ASSERT_FALSE(runner.flags.empty());
        EXPECT_EQ(IKernelRunner::DeviceWhole, runner.names.back().first);
        const bool copies = c.mode == MP_CALCMODE_OPENCL_CPU;
        EXPECT_EQ(copies, runner.flags.back().first);
        EXPECT_EQ(copies, runner.flags.back().second);
        mgr->endChain();
    }
}

// A side that fails or never runs never wins, however fast it was.
TEST_F(SpeedTableTest, FailedOrMissingRunsKeepTheCPU)
{
    // A row whose CPU kernel is not built, when the library still has one.
    std::string unbuilt;
    for (int i = 0; i < MP_DispatchRowCount() && unbuilt.empty(); i++)
        if (!MP_DispatchRowKernel(i))
            unbuilt = MP_DispatchRowName(i);
    unsigned short b[3] = {0, 0, 0};
    float *fb = reinterpret_cast<float *>(b);
    struct Case {
        const char *label;
        std::string name;
        int cpuResult, deviceResult;
        double gpuLimit, cpuLimit;
        const char *why;
    } cases[] = {
        {"device run fails", "MP_calcPixelReExposePicture", 0, -6, 0.0, 1e12, "(the OpenCL run failed)"},
        {"device run fails on a GPU", "MP_calcPixelReExposePicture", 0, -6, 1e12, 0.0, "(the OpenCL run failed)"},
        {"CPU run fails", "MP_calcPixelReExposePicture", MP_ERR_MEMORY, 0, 0.0, 1e12, "(the CPU run failed)"},
        {"no device", "MP_calcPixelReExposePicture", 0, 0, 0.0, 0.0, "(no OpenCL device)"},
        {"CPU-only kernel", "MP_calcPixelSharpen", 0, 0, 0.0, 1e12, "(the kernel does not run on the OpenCL device)"},
        {"CPU kernel not built", unbuilt, 0, 0, 0.0, 1e12, "(the CPU kernel is not built)"},
    };
    for (const Case &c : cases) {
        if (c.name.empty())
            continue;
        SCOPED_TRACE(c.label);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, c.gpuLimit);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.cpuLimit);
        runner.results.clear();
        runner.results[c.name] = {c.cpuResult, c.deviceResult};
        // The device would win by far.
        runner.cost[c.name] = {100.0, 1.0};
        auto p = newParams();
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.7f;
        testing::internal::CaptureStdout();
        const int verdict = mgr->checkKernelSpeed(c.name.c_str(), 4, 4, fb, fb, 6, 6, p.get(), false, false, 0.0);
        const std::string log = testing::internal::GetCapturedStdout();
        mgr->endChain();
        EXPECT_EQ(1, verdict) << log;
        const std::string line = verdictLine(log, c.name);
        EXPECT_EQ(0u, line.find(c.name + " --> CPU: ")) << log;
        EXPECT_NE(std::string::npos, line.find(c.why)) << line;
    }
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
    for (const auto &n : runner.names)
        if (n.first == IKernelRunner::DeviceWhole) {
            calib = n.second;
            break;
        }
    ASSERT_FALSE(calib.empty());
    const QByteArray source = OpenCLManager::programSource();
    const std::string shortName = calib.substr(strlen("MP_calcPixel"));
    EXPECT_TRUE(source.contains(QByteArray("__kernel void ") + calib.c_str())) << calib;
    EXPECT_FALSE(source.contains(QByteArray("#define CL_DISABLE_Pixel") + shortName.c_str() + " ")) << calib;
}

// The copy time is what the uploads and downloads cost: a first device run
// that pays for building the program stays out of it.
TEST_F(SpeedTableTest, CopyTimeLeavesTheFirstRunOut)
{
    runner.uploadCost = 3.0;
    runner.downloadCost = 4.0;
    runner.firstRunCost = 500.0;
    testing::internal::CaptureStdout();
    mgr->compareKernelSpeeds();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, log.find("Time Buffercopy: 7.000000")) << log;
    EXPECT_FALSE(mgr->chainOpen());
}

} // namespace

// A "kernel.ini" that cannot be written (a folder stands in its place) is
// reported by both the measuring and the loading start.
TEST_F(SpeedTableTest, UnwritableKernelIniIsReported)
{
    testing::internal::CaptureStdout();
    mgr->compareKernelSpeeds();
    EXPECT_TRUE(mgr->kernelSpeedToSettings());
    EXPECT_TRUE(mgr->kernelIniWritten());
    EXPECT_TRUE(mgr->kernelSpeedFromSettings());
    EXPECT_TRUE(mgr->kernelIniWritten());
    ASSERT_TRUE(QFile::remove(OpenCLManager::kernelIniPath()));
    ASSERT_TRUE(QDir().mkpath(OpenCLManager::kernelIniPath()));
    EXPECT_FALSE(mgr->kernelSpeedToSettings());
    EXPECT_FALSE(mgr->kernelIniWritten());
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(QDir().rmdir(OpenCLManager::kernelIniPath()));
}

// A nearly full disk (no file may grow past 4 KB): a "kernel.ini" longer
// than a page (here with a key of a later version) would be cut by QSettings
// with success reported. Both writers refuse instead, say so, and leave the
// file as it was.
TEST_F(SpeedTableTest, NearlyFullDiskKeepsKernelIniAndIsReported)
{
    testing::internal::CaptureStdout();
    mgr->compareKernelSpeeds();
    ASSERT_TRUE(mgr->kernelSpeedToSettings());
    {
        QSettings s(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
        s.setValue("later/notes", QString(6000, QLatin1Char('n')));
    }
    QFile file(OpenCLManager::kernelIniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();
    ASSERT_GT(stored.size(), 4096);
    bool toSettings = true, fromSettings = true, fromWritten = true;
    {
        pipeline_test::FileSizeLimit full(4096);
        toSettings = mgr->kernelSpeedToSettings();
        fromSettings = mgr->kernelSpeedFromSettings();
        fromWritten = mgr->kernelIniWritten();
    }
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(toSettings);
    EXPECT_TRUE(fromSettings); // the table serves this start
    EXPECT_FALSE(fromWritten);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().size(), stored.size());
    file.close();
}

// The measurement on a worker thread: a kernel another thread runs while it
// is under way runs on the CPU, whatever the flags and the process-wide mode
// say at that moment; what that thread does to the forced mode and the cancel
// switch in the meantime does not change the measurement; and the verdict
// (the same as a measurement on its own gives) applies when it is complete.
TEST_F(SpeedTableTest, MeasurementOnAWorkerLeavesOtherCallsOnTheCPUUntilItsVerdict)
{
    runner.cost["MP_calcPixelColorSpaceConversion"] = {10.0, 50.0};
    runner.cost["MP_calcPixelHDLumSharpen"] = {50.0, 10.0};
    auto pic = makePicture(4, 4);
    float *fb = reinterpret_cast<float *>(pic.data());
    auto p = newParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.7f;
    auto where = [&](const char *name) {
        const size_t before = runner.names.size();
        const int result = mgr->executeKernel(name, 4, 4, fb, fb, 6, 6, p.get(), -1, 0.0f, 0.0f, true, true);
        EXPECT_EQ(0, result) << name;
        EXPECT_EQ(before + 1, runner.names.size()) << name;
        return runner.names.size() > before ? runner.names.back().first : IKernelRunner::DeviceStrips;
    };

    testing::internal::CaptureStdout();
    mgr->compareKernelSpeeds();
    testing::internal::GetCapturedStdout();
    std::vector<int> alone;
    for (int *f : kKernelFlags)
        alone.push_back(*f);
    ASSERT_EQ(1, forceCPU_MP_calcPixelColorSpaceConversion);
    ASSERT_EQ(0, forceCPU_MP_calcPixelHDLumSharpen);
    for (int *f : kKernelFlags)
        *f = 0;
    ASSERT_EQ(IKernelRunner::DeviceWhole, where("MP_calcPixelReExposePicture"));

    // The worker stops before sharpen is measured until this thread has run
    // its kernel and changed the switches.
    std::promise<void> reached, resume;
    std::future<void> resumed = resume.get_future();
    mgr->setMeasurementStepHook([&](const char *kernel) {
        if (strcmp(kernel, "MP_calcPixelSharpen") == 0) {
            reached.set_value();
            resumed.wait();
        }
    });
    runner.names.clear();
    runner.threads.clear();
    testing::internal::CaptureStdout();
    std::thread::id workerId;
    std::thread worker([this, &workerId] {
        workerId = std::this_thread::get_id();
        mgr->compareKernelSpeeds();
    });
    ASSERT_EQ(std::future_status::ready, reached.get_future().wait_for(std::chrono::seconds(30)));
    EXPECT_TRUE(mgr->kernelVerdictPending());
    EXPECT_EQ(IKernelRunner::CPU, where("MP_calcPixelReExposePicture"));
    EXPECT_EQ(IKernelRunner::CPU, where("MP_calcPixelHDLumSharpen"));
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_SetIsCalculatingCancelRequest(1);
    resume.set_value();
    worker.join();
    const std::string log = testing::internal::GetCapturedStdout();
    MP_UI_SetIsCalculatingCancelRequest(0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    mgr->setMeasurementStepHook({});

    EXPECT_FALSE(mgr->kernelVerdictPending());
    EXPECT_FALSE(mgr->chainOpen());
    std::vector<int> onWorker;
    for (int *f : kKernelFlags)
        onWorker.push_back(*f);
    EXPECT_EQ(alone, onWorker) << log;
    // The kernels measured after the switches changed still ran on the device.
    bool deviceAfterwards = false;
    for (size_t i = 0; i < runner.names.size(); i++)
        if (runner.names[i].second == "MP_calcPixelHDLumSharpen" && runner.names[i].first == IKernelRunner::DeviceWhole)
            deviceAfterwards = runner.threads[i] == workerId;
    EXPECT_TRUE(deviceAfterwards) << log;
    // The verdict applies.
    EXPECT_EQ(IKernelRunner::DeviceWhole, where("MP_calcPixelReExposePicture"));
    EXPECT_EQ(IKernelRunner::DeviceWhole, where("MP_calcPixelHDLumSharpen"));
    EXPECT_EQ(IKernelRunner::CPU, where("MP_calcPixelColorSpaceConversion"));
}
