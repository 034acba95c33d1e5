// The twins through OpenCLManager::executeKernel on the OpenCL device against
// the CPU kernels, whole and in strips; OpenCL failures end in the CPU result;
// chains keep their picture through a fallback.
#include "opencl_fixture.h"
#include "programcache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ocltest;

namespace {

class DeviceTwins : public ::testing::Test {
protected:
    void SetUp() override
    {
        mgr = deviceManager(&mode);
        if (!mgr)
            GTEST_SKIP() << "no OpenCL device";
        forceCPU_MP_calcPixelReExposePicture = 0;
        forceCPU_MP_calcPixelSyntheticExposePicture = 0;
        forceCPU_MP_calcPixelColorSpaceConversion = 0;
        forceCPU_MP_calcPixelHDLumSharpen = 0;
    }
    void TearDown() override
    {
        if (mgr) {
            mgr->endChain();
            restoreDeviceState();
        }
    }
    // Runs the kernel through the manager; forced 1 = CPU, 0 = the device.
    int runKernel(const char *name, unsigned W, unsigned H, std::vector<unsigned short> &pic, MP_Params *p, int forced,
                  bool up = true, bool down = true, std::string *log = nullptr)
    {
        MP_UI_SetCalcForceMode(forced);
        // The timing lines on standard output, the device's errors on
        // standard error.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        float *b = reinterpret_cast<float *>(pic.data());
        const int r = mgr->executeKernel(name, W, H, b, b, 6, 6, p, -1, 0.0f, 0.0f, up, down);
        std::string l = testing::internal::GetCapturedStdout();
        l += testing::internal::GetCapturedStderr();
        if (log)
            *log = l;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return r;
    }
    // Limit that fits one strip (with halo) of the kernel but not the picture.
    void limitToStrips(const char *name, unsigned W, MP_Params *p)
    {
        const int K = std::max(1, MP_UI_getKernelSize(name, p));
        MP_UI_SetMaxMemAllocSize(mode, 12.0 * W * (2.0 * K + 500) + 1.0);
    }
    OpenCLManager *mgr = nullptr;
    int mode = 0;
};

struct SystemCase {
    const char *label;
    const char *name;
    void (*fill)(MP_Params *);
    int tolerance; // 16-bit units
};

void identityMatrices(MP_Params *p)
{
    for (int k = 0; k < 9; k++)
        p->p[3][k] = p->p[4][k] = (k % 4 == 0) ? 1.0f : 0.0f;
}
void dyadicMatrices(MP_Params *p)
{
    const float m1[9] = {0.5f, 0.25f, 0.125f, 0.25f, 0.5f, 0.25f, 0.125f, 0.25f, 0.5f};
    const float m2[9] = {1.0f, -0.25f, 0.0f, -0.125f, 1.0f, 0.0f, 0.0f, -0.25f, 1.0f};
    for (int k = 0; k < 9; k++) {
        p->p[3][k] = m1[k];
        p->p[4][k] = m2[k];
    }
}
void reexposeBrighter(MP_Params *p)
{
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.7f;
}
void reexposeDarker(MP_Params *p)
{
    p->p[0][0] = 0.6f;
    p->p[1][0] = 0.3f;
}
void syntheticDark(MP_Params *p) { p->p[0][0] = 0.2f; }
void syntheticBright(MP_Params *p) { p->p[0][0] = 0.8f; }

// Tolerances: the CPU forms work through 16-bit tables or 10-bit fixed point,
// the twins in float; ColorSpaceConversion truncates twice in fixed point.
const SystemCase kSystemCases[] = {
    {"colour space identity", "MP_calcPixelColorSpaceConversion", identityMatrices, 1},
    {"colour space dyadic", "MP_calcPixelColorSpaceConversion", dyadicMatrices, 2},
    {"re-expose brighter", "MP_calcPixelReExposePicture", reexposeBrighter, 1},
    {"re-expose darker", "MP_calcPixelReExposePicture", reexposeDarker, 1},
    {"synthetic darker", "MP_calcPixelSyntheticExposePicture", syntheticDark, 2},
    {"synthetic brighter", "MP_calcPixelSyntheticExposePicture", syntheticBright, 2},
};

TEST_F(DeviceTwins, SystemKernelsMatchTheCPUWholeAndInStrips)
{
    const unsigned W = 67, H = 1100; // odd width: a right block in every range
    const auto orig = makePicture(W, H);
    for (const SystemCase &c : kSystemCases) {
        SCOPED_TRACE(c.label);
        auto pc = newParams();
        c.fill(pc.get());
        auto cpu = orig;
        std::string log;
        ASSERT_EQ(0, runKernel(c.name, W, H, cpu, pc.get(), MP_CALCMODE_CPU, true, true, &log));
        ASSERT_NE(std::string::npos, log.find("/CPU/komplett")) << log;

        auto pd = newParams();
        c.fill(pd.get());
        auto whole = orig;
        ASSERT_EQ(0, runKernel(c.name, W, H, whole, pd.get(), 0, true, true, &log));
        ASSERT_NE(std::string::npos, log.find("/OCL_")) << log;
        ASSERT_NE(std::string::npos, log.find("/komplett(")) << log;
        EXPECT_LE(maxDiff(cpu, whole), c.tolerance);

        auto ps = newParams();
        c.fill(ps.get());
        auto strips = orig;
        limitToStrips(c.name, W, ps.get());
        ASSERT_EQ(0, runKernel(c.name, W, H, strips, ps.get(), 0, true, true, &log));
        restoreDeviceState();
        ASSERT_NE(std::string::npos, log.find("/zerlegt(")) << log;
        EXPECT_EQ(0, maxDiff(whole, strips));
    }
}

// The synthetic exposure at 0.5 (gain 1, offset 0) keeps every 16-bit value
// of every channel, on the device as on the CPU.
TEST_F(DeviceTwins, SyntheticExposureAtHalfKeepsEveryValueOnBothSides)
{
    const unsigned W = 256, H = 256;
    std::vector<unsigned short> orig((size_t)W * H * 3);
    for (unsigned i = 0; i < W * H; ++i) {
        orig[(size_t)i * 3] = (unsigned short)i;
        orig[(size_t)i * 3 + 1] = (unsigned short)(65535 - i);
        orig[(size_t)i * 3 + 2] = (unsigned short)((i * 7919) & 0xffff);
    }
    for (int forced : {MP_CALCMODE_CPU, 0}) {
        SCOPED_TRACE(forced == 0 ? "device" : "CPU");
        auto p = newParams();
        p->p[0][0] = 0.5f;
        auto pic = orig;
        std::string log;
        ASSERT_EQ(0, runKernel("MP_calcPixelSyntheticExposePicture", W, H, pic, p.get(), forced, true, true, &log));
        ASSERT_NE(std::string::npos, log.find(forced == 0 ? "/OCL_" : "/CPU/komplett")) << log;
        size_t changed = 0;
        for (size_t i = 0; i < orig.size(); ++i)
            changed += pic[i] != orig[i];
        EXPECT_EQ(changed, 0u);
    }
}

TEST_F(DeviceTwins, HDLumSharpenStripsEqualTheWholePicture)
{
    const char *name = "MP_calcPixelHDLumSharpen";
    const unsigned W = 40, H = 1150;
    const auto orig = makePicture(W, H, 3);
    auto fill = [](MP_Params *p) {
        p->p[0][0] = 0.8f;
        p->p[1][0] = 0.223f;
        const float curve[12] = {0, 0, 0.2f, 0.6f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.8f, 1, 0.5f};
        memcpy(p->p[2], curve, sizeof curve);
        p->p[3][0] = 13; // hard light
        p->p[3][1] = 80;
        const float geo[8] = {1, 0.4f, 0.3f, 0.3f, 0.5f, 1.0f, 0.5f, 0.45f};
        memcpy(p->p[4], geo, sizeof geo);
    };
    auto pw = newParams();
    fill(pw.get());
    auto whole = orig;
    std::string log;
    ASSERT_EQ(0, runKernel(name, W, H, whole, pw.get(), 0, true, true, &log));
    ASSERT_NE(std::string::npos, log.find("/OCL_")) << log;
    EXPECT_GT(maxDiff(whole, orig), 100);
    auto ps = newParams();
    fill(ps.get());
    auto strips = orig;
    limitToStrips(name, W, ps.get());
    ASSERT_EQ(0, runKernel(name, W, H, strips, ps.get(), 0, true, true, &log));
    ASSERT_NE(std::string::npos, log.find("/zerlegt(")) << log;
    EXPECT_EQ(0, maxDiff(whole, strips));
}

// The twin computes the range width with the factor 0.2 (CPU 0.09) and
// returns 2 * c - N (CPU: a 20 % push further). With the strength scaled so
// that both widths are equal and a flat masking curve scaled by 1 / 1.2, the
// two compute the same non-local mean.
TEST_F(DeviceTwins, HDLumSharpenMatchesTheCPUKernelOnEqualTerms)
{
    const char *name = "MP_calcPixelHDLumSharpen";
    struct Case {
        float strength, quality;
        unsigned W, H;
        float layer; // blend-mode value of the parameter row (outside input)
    } cases[] = {{0.6f, 0.223f, 61, 45, 0.0f},  {0.9f, 0.0f, 40, 33, 0.0f},
                 {0.4f, 1.0f, 37, 52, 0.0f},    {0.6f, 0.223f, 29, 31, std::numeric_limits<float>::quiet_NaN()},
                 {0.6f, 0.223f, 29, 31, 1e30f}, {0.6f, 0.223f, 29, 31, -7.5f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "strength " << c.strength << " quality " << c.quality << " layer "
                                        << c.layer);
        const auto orig = makePicture(c.W, c.H, 11);
        auto fill = [&](MP_Params *p, float strength, float curve) {
            p->p[0][0] = strength;
            p->p[1][0] = c.quality;
            for (int k = 0; k < 6; k++) {
                p->p[2][2 * k] = 0.2f * k;
                p->p[2][2 * k + 1] = curve;
            }
            p->p[3][0] = c.layer;
            p->p[3][1] = 100.0f;
        };
        auto pd = newParams();
        fill(pd.get(), c.strength, 0.6f);
        auto dev = orig;
        std::string log;
        ASSERT_EQ(0, runKernel(name, c.W, c.H, dev, pd.get(), 0, true, true, &log));
        ASSERT_NE(std::string::npos, log.find("/OCL_")) << log;
        auto pc = newParams();
        fill(pc.get(), c.strength * std::sqrt(0.2f / 0.09f), 0.5f);
        auto cpu = orig;
        ASSERT_EQ(0, runKernel(name, c.W, c.H, cpu, pc.get(), MP_CALCMODE_CPU));
        EXPECT_GT(maxDiff(cpu, orig), 300);
        // The CPU quantises the patch distance for its weight table.
        EXPECT_LE(maxDiff(cpu, dev), 3);
    }
}

// The chromatic-aberration twin, written plainly from its formulas: float
// luminances, weights exp(-d^2 / k^2) / (|lum0 - lum1| + 0.05) over the
// outline in lx, rows and columns cut at the edges, a = (S / W - 0.02) x
// 20 x sharpness, then the layer blend.
std::vector<unsigned short> chromaticTwinReference(const std::vector<unsigned short> &s, int W, int H,
                                                   const MP_Params &p)
{
    const int k = std::max(1, (int)(p.p[0][0] * 30.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    auto at = [&](int x, int y) {
        const size_t i = ((size_t)y * W + x) * 3;
        return MP_float3{s[i] / 65535.0f, s[i + 1] / 65535.0f, s[i + 2] / 65535.0f};
    };
    auto lum = [&](MP_float3 c) { return p.lumr * c.x + p.lumg * c.y + p.lumb * c.z; };
    std::vector<unsigned short> out(s.size());
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            const MP_float3 c0 = at(x, y);
            const double l0 = lum(c0);
            double Wt = 0, S = 0;
            for (int dy = std::max(-k, -y); dy <= std::min(k, H - 1 - y); dy++) {
                const int w = p.lx[500 + dy];
                for (int dx = std::max(-w, -x); dx <= std::min(w, W - 1 - x); dx++) {
                    const MP_float3 c1 = at(x + dx, y + dy);
                    const double wt =
                        std::exp(-(double)(dx * dx + dy * dy) / (k * k)) / (std::fabs(l0 - lum(c1)) + 0.05);
                    Wt += wt;
                    S += (std::fabs(c0.x - c1.x) + std::fabs(c0.y - c1.y) + std::fabs(c0.z - c1.z)) * 0.3333 * wt;
                }
            }
            const float a = (float)std::clamp((S / Wt - 0.02) * p.p[1][0] * 20.0, 0.0, 1.0);
            MP_float3 e{c0.x * (1 - a) + (float)l0 * a, c0.y * (1 - a) + (float)l0 * a, c0.z * (1 - a) + (float)l0 * a};
            e = MP_calcLayerMethodOpacity((int)p.p[2][0], c0, e, p.p[2][1] * 0.01f);
            const size_t i = ((size_t)y * W + x) * 3;
            out[i] = (unsigned short)(int)(65535.0f * std::clamp(e.x, 0.0f, 1.0f));
            out[i + 1] = (unsigned short)(int)(65535.0f * std::clamp(e.y, 0.0f, 1.0f));
            out[i + 2] = (unsigned short)(int)(65535.0f * std::clamp(e.z, 0.0f, 1.0f));
        }
    return out;
}

// The twin follows its own formula closely; against the CPU kernel it differs
// where its formula does (a true Gaussian where the CPU's exponential table
// ends at e^-1, float luminances where the CPU uses 14 bits), so the two are
// compared by their mean difference and by the direction they move pixels.
TEST_F(DeviceTwins, ChromaticAberrationFollowsItsFormulaAndStaysNearTheCPUKernel)
{
    const char *name = "MP_calcPixelChromaticAberration";
    const unsigned W = 53, H = 41;
    auto orig = makePicture(W, H, 5);
    for (unsigned y = 0; y < H; y++) { // a saturated fringe in every row
        const size_t i = ((size_t)y * W + (y * 7) % W) * 3;
        orig[i] = 60000;
        orig[i + 1] = 4000;
        orig[i + 2] = 52000;
    }
    struct Case {
        float radius, sharpness, layer, opacity;
    } cases[] = {{0.04f, 0.5f, 0, 100}, {0.1f, 1.0f, 0, 100}, {0.04f, 0.5f, 13, 70}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " sharpness " << c.sharpness << " layer "
                                        << c.layer);
        auto fill = [&](MP_Params *p) {
            p->p[0][0] = c.radius;
            p->p[1][0] = c.sharpness;
            p->p[2][0] = c.layer;
            p->p[2][1] = c.opacity;
        };
        auto pd = newParams();
        fill(pd.get());
        auto dev = orig;
        std::string log;
        ASSERT_EQ(0, runKernel(name, W, H, dev, pd.get(), 0, true, true, &log));
        ASSERT_NE(std::string::npos, log.find("/OCL_")) << log;
        EXPECT_LE(maxDiff(dev, chromaticTwinReference(orig, (int)W, (int)H, *pd)), 2);

        auto pc = newParams();
        fill(pc.get());
        auto cpu = orig;
        ASSERT_EQ(0, runKernel(name, W, H, cpu, pc.get(), MP_CALCMODE_CPU));
        EXPECT_GT(maxDiff(cpu, orig), 1000);
        double sum = 0.0;
        size_t moved = 0, agree = 0;
        for (size_t i = 0; i < cpu.size(); i++) {
            sum += std::abs(cpu[i] - dev[i]);
            const int dc = cpu[i] - orig[i], dd = dev[i] - orig[i];
            if (std::abs(dc) > 200) {
                moved++;
                agree += (dc > 0) == (dd > 0);
            }
        }
        EXPECT_LT(sum / (double)cpu.size(), 1000.0); // about 1.5 % of the range
        EXPECT_GT((double)agree, 0.85 * (double)moved);
    }
}

TEST_F(DeviceTwins, InjectedFailuresGiveTheCPUResult)
{
    const char *name = "MP_calcPixelReExposePicture";
    const unsigned W = 50, H = 1200;
    const auto orig = makePicture(W, H, 5);
    auto pc = newParams();
    reexposeBrighter(pc.get());
    auto cpu = orig;
    ASSERT_EQ(0, runKernel(name, W, H, cpu, pc.get(), MP_CALCMODE_CPU));
    struct Case {
        const char *call;
        int skip;
        bool strips;
    } cases[] = {
        {"clEnqueueNDRangeKernel", 0, false}, {"clCreateKernel", 0, false},
        {"clEnqueueReadBuffer", 0, false},    {"clFinish", 0, false},
        {"clCreateBuffer", 1, false},         {"clEnqueueNDRangeKernel", 1, true},
        {"clEnqueueWriteBuffer", 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.call << " skip " << c.skip << (c.strips ? " strips" : " whole"));
        auto p = newParams();
        reexposeBrighter(p.get());
        if (c.strips)
            limitToStrips(name, W, p.get());
        mgr->injectFailure(c.call, -5, c.skip);
        auto pic = orig;
        std::string log;
        EXPECT_EQ(0, runKernel(name, W, H, pic, p.get(), 0, true, true, &log));
        restoreDeviceState();
        EXPECT_NE(std::string::npos, log.find("ERROR checkErr: ")) << log;
        EXPECT_NE(std::string::npos, log.find(std::string(name) + "/CPU/komplett(")) << log;
        EXPECT_EQ(0, maxDiff(cpu, pic));
    }
}

// A chain keeps its picture on the device; when one of its calls falls back
// to the CPU, that call computes from the device's picture, and the chain
// goes on from the CPU result.
TEST_F(DeviceTwins, ChainFallbackComputesFromTheDevicePicture)
{
    const char *name = "MP_calcPixelReExposePicture";
    const unsigned W = 48, H = 40;
    const auto orig = makePicture(W, H, 7);
    // Reference: three re-exposures on the CPU.
    auto ref = orig;
    for (int i = 0; i < 3; i++) {
        auto p = newParams();
        reexposeBrighter(p.get());
        ASSERT_EQ(0, runKernel(name, W, H, ref, p.get(), MP_CALCMODE_CPU));
    }
    struct Case {
        const char *label;
        int failAt;    // which call of the chain fails on the device (-1 none)
        bool forceCPU; // or: that call runs with the CPU forced
    } cases[] = {{"no failure", -1, false},
                 {"middle call fails", 1, false},
                 {"last call fails", 2, false},
                 {"middle call on the CPU", 1, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto pic = orig;
        for (int i = 0; i < 3; i++) {
            auto p = newParams();
            reexposeBrighter(p.get());
            if (i == c.failAt && !c.forceCPU)
                mgr->injectFailure("clEnqueueNDRangeKernel", -5);
            const unsigned inBefore = mgr->in_index;
            ASSERT_EQ(0, runKernel(name, W, H, pic, p.get(), (i == c.failAt && c.forceCPU) ? MP_CALCMODE_CPU : 0,
                                   i == 0, i == 2));
            if (i == c.failAt && i < 2 && !c.forceCPU) {
                EXPECT_EQ(inBefore, mgr->in_index) << "roles swapped after a failed run";
            }
            if (c.failAt < 0 && i < 2) {
                // Until the last call the picture stays on the device.
                EXPECT_EQ(0, maxDiff(pic, orig));
            }
        }
        EXPECT_FALSE(mgr->chainOpen());
        // Each device run may differ from the CPU by one unit.
        EXPECT_LE(maxDiff(ref, pic), 3);
    }
}

// The last call of a chain falls back to the CPU and its CPU kernel fails as
// well (leaving dst alone): the buffer still ends with the picture the chain
// computed on the device, not with the picture it started from.
TEST_F(DeviceTwins, FailedFallbackKeepsTheChainsPicture)
{
    const char *name = "MP_calcPixelReExposePicture";
    const unsigned W = 32, H = 24;
    const auto orig = makePicture(W, H, 9);
    auto expected = orig;
    {
        auto p = newParams();
        reexposeBrighter(p.get());
        ASSERT_EQ(0, runKernel(name, W, H, expected, p.get(), 0));
    }
    ASSERT_GT(maxDiff(expected, orig), 100);

    auto pic = orig;
    auto p1 = newParams();
    reexposeBrighter(p1.get());
    ASSERT_EQ(0, runKernel(name, W, H, pic, p1.get(), 0, true, false));
    RecordingRunner failing;
    failing.deviceResult = -6;
    failing.cpuResult = MP_ERR_MEMORY;
    mgr->setKernelRunner(&failing);
    auto p2 = newParams();
    reexposeDarker(p2.get());
    EXPECT_EQ(MP_ERR_MEMORY, runKernel(name, W, H, pic, p2.get(), 0, false, true));
    mgr->setKernelRunner(nullptr);
    ASSERT_EQ(2u, failing.calls.size());
    EXPECT_EQ(IKernelRunner::CPU, failing.calls[1].where);
    EXPECT_FALSE(mgr->chainOpen());
    EXPECT_EQ(0, maxDiff(expected, pic));
}

TEST_F(DeviceTwins, FailedBuildIsAFailureInEitherMode)
{
    // A fresh manager whose program build reports an error, on a first
    // start (no compiled program kept from an earlier one).
    QDir(QFileInfo(programcache::filePath(QByteArray(32, 0))).absolutePath()).removeRecursively();
    OpenCLManager::destroy();
    OpenCLManager *m = OpenCLManager::getInstance();
    m->injectFailure("clBuildProgram", CL_BUILD_PROGRAM_FAILURE);
    testing::internal::CaptureStderr();
    ASSERT_EQ(0, m->setMaxMemAllocSize((unsigned)mode));
    const int r = m->init((unsigned)mode);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(-1, r);
    // An error, so on standard error.
    EXPECT_NE(std::string::npos, log.find("ERROR checkBuildErr: clBuildProgram (-11)")) << log;

    // The start-up then stays on the CPU.
    OpenCLManager::destroy();
    m = OpenCLManager::getInstance();
    m->injectFailure("clBuildProgram", CL_BUILD_PROGRAM_FAILURE);
    testing::internal::CaptureStdout();
    EXPECT_EQ(-1, m->startUp(false));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(0.0, MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU));
    EXPECT_EQ(0.0, MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU));
    EXPECT_EQ(MP_CALCMODE_CPU, MP_UI_GetCalcForceMode());

    // A working start-up for the tests that follow in this process.
    OpenCLManager::destroy();
    testing::internal::CaptureStdout();
    const int again = OpenCLManager::getInstance()->startUp(false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(mode, again);
    mgr = OpenCLManager::getInstance();
    restoreDeviceState();
}

TEST_F(DeviceTwins, InitLogsEveryWorkItemSize)
{
    // init's log lists as many sizes as the device reports dimensions.
    OpenCLManager::destroy();
    OpenCLManager *m = OpenCLManager::getInstance();
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, m->setMaxMemAllocSize((unsigned)mode));
    ASSERT_EQ(0, m->init((unsigned)mode));
    const std::string log = testing::internal::GetCapturedStdout();
    mgr = m;
    restoreDeviceState();
    cl_uint dims = 0;
    clGetDeviceInfo(m->device((unsigned)mode), CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dims, &dims, nullptr);
    const size_t at = log.find("Max. workitem sizes: ");
    ASSERT_NE(std::string::npos, at);
    const std::string line = log.substr(at, log.find('\n', at) - at);
    EXPECT_EQ((size_t)dims - 1, (size_t)std::count(line.begin(), line.end(), '/')) << line;
    EXPECT_NE(std::string::npos, log.find("Device: ")) << log;
}

// The device's set-up runs after the start-up's own lines: its step-by-step
// lines are traces and its step times timings, so a session with neither
// asked for prints nothing of it on standard output (nor, when all goes well,
// on standard error); asked for, they are there.
TEST_F(DeviceTwins, DeviceStartIsQuietUnlessTracesAreAskedFor)
{
    const auto start = [this](const char *mpLog, std::string *out, std::string *err) {
        const QByteArray old = qgetenv("MP_LOG");
        const bool had = qEnvironmentVariableIsSet("MP_LOG");
        if (mpLog)
            qputenv("MP_LOG", mpLog);
        else
            qunsetenv("MP_LOG");
        QLoggingCategory::setFilterRules(QString()); // the categories read MP_LOG again
        OpenCLManager::destroy();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int started = OpenCLManager::getInstance()->startUp(false);
        *out = testing::internal::GetCapturedStdout();
        *err = testing::internal::GetCapturedStderr();
        if (had)
            qputenv("MP_LOG", old);
        else
            qunsetenv("MP_LOG");
        QLoggingCategory::setFilterRules(QString());
        mgr = OpenCLManager::getInstance();
        restoreDeviceState();
        return started;
    };
    std::string out, err;
    EXPECT_EQ(mode, start(nullptr, &out, &err));
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");

    EXPECT_EQ(mode, start("trace", &out, &err));
    EXPECT_NE(std::string::npos, out.find("OpenCLManager::setMaxMemAllocSize")) << out;
    EXPECT_NE(std::string::npos, out.find("OpenCLManager::init")) << out;
    EXPECT_NE(std::string::npos, out.find("Device: ")) << out;
    EXPECT_EQ(std::string::npos, out.find("ms - OpenCL Init")) << out; // a timing
    EXPECT_EQ(mode, start("timing", &out, &err));
    EXPECT_NE(std::string::npos, out.find("ms - OpenCL Init")) << out;
    EXPECT_EQ(std::string::npos, out.find("OpenCLManager::init")) << out;
}

TEST(StartUp, ForceSwitchKeepsTheCPU)
{
    initLibrary();
    setenv("QUORVELS_FORCE_CPU", "1", 1);
    const double before2 = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    const double before3 = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    testing::internal::CaptureStdout();
    EXPECT_EQ(-1, OpenCLManager::getInstance()->startUp(false));
    testing::internal::GetCapturedStdout();
    unsetenv("QUORVELS_FORCE_CPU");
    EXPECT_EQ(0.0, MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU));
    EXPECT_EQ(0.0, MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU));
    EXPECT_EQ(MP_CALCMODE_CPU, MP_UI_GetCalcForceMode());
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, before2);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, before3);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
}

TEST(Lifecycle, DestroyTwiceDoesNothingTheSecondTime)
{
    OpenCLManager::destroy();
    OpenCLManager::destroy();
    EXPECT_NE(nullptr, OpenCLManager::getInstance());
}

} // namespace
