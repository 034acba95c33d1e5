// The pencil drawing's OpenCL twin through OpenCLManager::executeKernel on
// the device against the CPU kernel: plain lines, hard lines under a masking
// curve, a layer blend, a panorama and damaged file values.
#include "opencl_fixture.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace ocltest;

namespace {

class DevicePencil : public ::testing::Test {
protected:
    void SetUp() override
    {
        mgr = deviceManager(&mode);
        if (!mgr)
            GTEST_SKIP() << "no OpenCL device";
    }
    void TearDown() override
    {
        if (mgr) {
            mgr->endChain();
            restoreDeviceState();
        }
        MP_UI_SetPanoramaMode(0);
    }
    int runKernel(unsigned W, unsigned H, std::vector<unsigned short> &pic, MP_Params *p, int forced, std::string *log)
    {
        MP_UI_SetCalcForceMode(forced);
        testing::internal::CaptureStdout();
        float *b = reinterpret_cast<float *>(pic.data());
        const int r = mgr->executeKernel("MP_calcPixelPencilPaint", W, H, b, b, 6, 6, p, -1, 0.0f, 0.0f, true, true);
        *log = testing::internal::GetCapturedStdout();
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return r;
    }
    OpenCLManager *mgr = nullptr;
    int mode = 0;
};

void curve(MP_Params *p, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * k;
        p->p[2][2 * k + 1] = y[k];
    }
}
void plainLines(MP_Params *p)
{
    const float one[6] = {1, 1, 1, 1, 1, 1};
    p->p[0][0] = 0.75f;
    p->p[1][0] = 0.5f;
    curve(p, one);
    p->p[3][1] = 100.0f;
}
void hardLinesAndCurve(MP_Params *p)
{
    const float c[6] = {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.3f};
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.9f;
    curve(p, c);
    p->p[3][1] = 100.0f;
}
void layer(MP_Params *p)
{
    hardLinesAndCurve(p);
    p->p[3][0] = 13;
    p->p[3][1] = 70;
}
void damagedValues(MP_Params *p)
{
    plainLines(p);
    p->p[0][0] = 1e30f;
    p->p[1][0] = std::numeric_limits<float>::quiet_NaN();
}

struct PencilCase {
    const char *label;
    void (*fill)(MP_Params *);
    bool panorama;
};

const PencilCase kCases[] = {
    {"plain lines", plainLines, false}, {"hard lines and curve", hardLinesAndCurve, false}, {"layer", layer, false},
    {"panorama", plainLines, true},     {"damaged values", damagedValues, false},
};

// The twin takes float luminances and computes its powers directly where the
// CPU kernel reads a 16-bit luminance plane and 65536-entry tables. Most
// channels agree within 16 units; where the edge mean lies just above 0.4 the
// line t^h (h about 0.65) is so steep that the CPU's truncated table index
// moves it by up to a few hundred units (about 1 % of the channels).
TEST_F(DevicePencil, PencilTwinFollowsTheCPUKernel)
{
    const unsigned W = 97, H = 71;
    const auto orig = makePicture(W, H, 9);
    for (const PencilCase &c : kCases) {
        SCOPED_TRACE(c.label);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        std::string log;
        auto pc = newParams();
        c.fill(pc.get());
        auto cpu = orig;
        ASSERT_EQ(0, runKernel(W, H, cpu, pc.get(), MP_CALCMODE_CPU, &log));
        ASSERT_NE(std::string::npos, log.find("/CPU/")) << log;

        auto pd = newParams();
        c.fill(pd.get());
        auto dev = orig;
        ASSERT_EQ(0, runKernel(W, H, dev, pd.get(), 0, &log));
        ASSERT_NE(std::string::npos, log.find("/OCL_")) << log;

        size_t off = 0;
        for (size_t i = 0; i < cpu.size(); ++i)
            off += std::abs((int)cpu[i] - (int)dev[i]) > 64;
        EXPECT_LE(off, cpu.size() / 50);
        EXPECT_LE(maxDiff(cpu, dev), 512);
        EXPECT_NE(dev, orig);
    }
}

} // namespace
