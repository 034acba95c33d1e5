// The compiled program kept between starts: a cache file is used only when it
// is whole and made for the same key, a file the runtime refuses falls back
// to compiling the source, and a program loaded from the cache computes what
// the compiled one computes.
#include "opencl_fixture.h"
#include "programcache.h"

#include <QFile>

#include <functional>

using namespace ocltest;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(data.size(), f.write(data));
}

// The file is outside input: every kind of damage is a miss, never a read
// past its end or a binary that is not the one stored.
TEST(ProgramCacheFile, OnlyAWholeFileOfTheSameKeyIsUsed)
{
    const QByteArray key = QByteArray(32, '\x5a');
    const QString path = programcache::filePath(key);
    QByteArray binary;
    for (int i = 0; i < 5000; i++)
        binary += char(i * 7);
    ASSERT_TRUE(programcache::store(path, key, binary));
    EXPECT_EQ(binary, programcache::load(path, key));
    const QByteArray good = readAll(path);
    ASSERT_GT(good.size(), binary.size());

    struct Case {
        const char *label;
        std::function<QByteArray(QByteArray)> damage;
    } cases[] = {
        {"empty", [](QByteArray) { return QByteArray(); }},
        {"garbage", [](QByteArray f) { return QByteArray(f.size(), '\x11'); }},
        {"cut inside the header", [](QByteArray f) { return f.left(20); }},
        {"cut inside the binary", [](QByteArray f) { return f.left(f.size() - 100); }},
        {"longer than its length says", [](QByteArray f) { return f + "xyz"; }},
        {"a byte of the binary changed",
         [](QByteArray f) {
             f[f.size() - 10] = char(f[f.size() - 10] ^ 1);
             return f;
         }},
        {"another magic",
         [](QByteArray f) {
             f[0] = 'X';
             return f;
         }},
        {"a length of 2^63",
         [](QByteArray f) {
             f[8 + 32 + 7] = '\x80';
             return f;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        writeAll(path, c.damage(good));
        EXPECT_TRUE(programcache::load(path, key).isEmpty());
    }
    // A whole file made for another device, driver or source.
    writeAll(path, good);
    EXPECT_TRUE(programcache::load(path, QByteArray(32, '\x5b')).isEmpty());
    EXPECT_TRUE(programcache::load(path + ".missing", key).isEmpty());
    QFile::remove(path);
}

class DeviceProgramCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        mgr = deviceManager(&mode);
        if (!mgr)
            GTEST_SKIP() << "no OpenCL device";
        forceCPU_MP_calcPixelReExposePicture = 0;
    }
    void TearDown() override
    {
        if (mgr) {
            mgr->endChain();
            restoreDeviceState();
        }
    }
    // The key init stores the program under, and its file.
    QByteArray programKey() const
    {
        cl_device_id device = mgr->device((unsigned)mode);
        cl_platform_id platform = nullptr;
        clGetDeviceInfo(device, CL_DEVICE_PLATFORM, sizeof(platform), &platform, nullptr);
        return programcache::key(platform, device, OpenCLManager::programSource(), "-cl-mad-enable");
    }
    // init's log, and whether it succeeded.
    std::string initLog(int *result)
    {
        testing::internal::CaptureStdout();
        *result = mgr->init((unsigned)mode);
        return testing::internal::GetCapturedStdout();
    }
    std::vector<unsigned short> reExposeOnDevice()
    {
        auto p = newParams();
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.7f;
        auto pic = makePicture(96, 80, 5);
        float *f = reinterpret_cast<float *>(pic.data());
        testing::internal::CaptureStdout();
        EXPECT_EQ(0, mgr->executeKernel("MP_calcPixelReExposePicture", 96, 80, f, f, 6, 6, p.get(), -1, 0.0f, 0.0f,
                                        true, true));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, log.find("MP_calcPixelReExposePicture/OCL_")) << log;
        return pic;
    }
    OpenCLManager *mgr = nullptr;
    int mode = 0;
};

TEST_F(DeviceProgramCache, LaterInitLoadsTheCompiledProgramAndComputesTheSame)
{
    QFile::remove(programcache::filePath(programKey()));
    int result = -1;
    std::string log = initLog(&result);
    ASSERT_EQ(OCL_OK, result) << log;
    EXPECT_NE(std::string::npos, log.find("Creating program from source")) << log;
    const auto compiled = reExposeOnDevice();
    log = initLog(&result);
    ASSERT_EQ(OCL_OK, result) << log;
    EXPECT_NE(std::string::npos, log.find("program loaded from the cache")) << log;
    EXPECT_EQ(std::string::npos, log.find("Creating program from source")) << log;
    EXPECT_EQ(0, maxDiff(compiled, reExposeOnDevice()));
    EXPECT_FALSE(programcache::load(programcache::filePath(programKey()), programKey()).isEmpty());
}

// A file whose frame is whole but whose binary the runtime refuses: init
// compiles the source, and the file is replaced by a usable one.
TEST_F(DeviceProgramCache, BinaryTheRuntimeRefusesFallsBackToTheSource)
{
    int result = -1;
    std::string log = initLog(&result);
    ASSERT_EQ(OCL_OK, result) << log;
    const auto compiled = reExposeOnDevice();
    const QByteArray key = programKey();
    const QString path = programcache::filePath(key);
    ASSERT_FALSE(programcache::load(path, key).isEmpty());
    ASSERT_TRUE(programcache::store(path, key, QByteArray(4096, '\x3c')));

    log = initLog(&result);
    EXPECT_EQ(OCL_OK, result) << log;
    EXPECT_NE(std::string::npos, log.find("cached program not usable, building from source")) << log;
    EXPECT_NE(std::string::npos, log.find("Creating program from source")) << log;
    EXPECT_EQ(0, maxDiff(compiled, reExposeOnDevice()));
    EXPECT_FALSE(programcache::load(path, key).isEmpty());
    EXPECT_NE(QByteArray(4096, '\x3c'), programcache::load(path, key));
}

} // namespace
