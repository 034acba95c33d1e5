// The warp streaks' OpenCL twin through OpenCLManager::executeKernel on the
// device against the CPU kernel: plain streaks, glow with a masking curve,
// a layer blend with the selective geometry, and damaged file values.
#include "opencl_fixture.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace ocltest;

namespace {

class DeviceArtwork : public ::testing::Test {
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
    }
    int runKernel(const char *name, unsigned W, unsigned H, std::vector<unsigned short> &pic, MP_Params *p, int forced,
                  std::string *log)
    {
        return runManagedKernel(mgr, name, W, H, pic, p, forced, log);
    }
    OpenCLManager *mgr = nullptr;
    int mode = 0;
};

struct WarpCase {
    const char *label;
    void (*fill)(MP_Params *);
    int tolerance; // largest difference in 16-bit units
    bool geometry; // the selective geometry's opacity is computed differently on the device
};

void curve(MP_Params *p, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        p->p[3][2 * k] = 0.2f * k;
        p->p[3][2 * k + 1] = y[k];
    }
}
void plainStreaks(MP_Params *p)
{
    const float one[6] = {1, 1, 1, 1, 1, 1};
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.0f;
    p->p[2][0] = p->p[2][1] = 0.5f;
    curve(p, one);
    p->p[4][1] = 100.0f;
}
void glowAndCurve(MP_Params *p)
{
    const float c[6] = {0.1f, 0.4f, 0.9f, 1.0f, 0.6f, 0.2f};
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.3f;
    p->p[2][1] = 0.7f;
    curve(p, c);
    p->p[4][1] = 100.0f;
}
void layerAndGeometry(MP_Params *p)
{
    glowAndCurve(p);
    p->p[4][0] = 13; // hard light
    p->p[4][1] = 70;
    const float geo[8] = {1, 0.4f, 0.3f, 0.3f, 0.5f, 1.0f, 0.5f, 0.45f};
    std::memcpy(p->p[5], geo, sizeof geo);
}
void layerOnly(MP_Params *p)
{
    glowAndCurve(p);
    p->p[4][0] = 13;
    p->p[4][1] = 70;
}
void geometryOnly(MP_Params *p)
{
    glowAndCurve(p);
    const float geo[8] = {1, 0.4f, 0.3f, 0.3f, 0.5f, 1.0f, 0.5f, 0.45f};
    std::memcpy(p->p[5], geo, sizeof geo);
}
void damagedValues(MP_Params *p)
{
    plainStreaks(p);
    p->p[0][0] = 1e30f;
    p->p[1][0] = std::numeric_limits<float>::quiet_NaN();
    p->p[2][0] = -50.0f;
    p->p[2][1] = std::numeric_limits<float>::infinity();
}

const WarpCase kWarpCases[] = {
    {"plain streaks", plainStreaks, 3, false}, {"glow and curve", glowAndCurve, 32, false},
    {"layer", layerOnly, 32, false},           {"damaged values", damagedValues, 32, false},
    {"geometry", geometryOnly, 160, true},     {"layer and geometry", layerAndGeometry, 160, true},
};

// The twin evaluates the curve per pixel where the CPU reads a 16-bit table,
// and its power and square root may round differently, which can move a
// walk by one sample: nearly all channels agree within 3 units, none by much.
// The selective geometry's opacity comes from the CPU's per-row shape tables
// on the one side and from a per-pixel evaluation on the device on the
// other; there the two differ by up to about 110 units.
TEST_F(DeviceArtwork, WarpTwinFollowsTheCPUKernel)
{
    const unsigned W = 131, H = 97;
    const auto orig = makePicture(W, H, 5);
    for (const WarpCase &c : kWarpCases) {
        SCOPED_TRACE(c.label);
        std::string log;
        auto pc = newParams();
        c.fill(pc.get());
        auto cpu = orig;
        ASSERT_EQ(0, runKernel("MP_calcPixelWarp", W, H, cpu, pc.get(), MP_CALCMODE_CPU, &log));
        ASSERT_NE(std::string::npos, log.find("/CPU/")) << log;

        auto pd = newParams();
        c.fill(pd.get());
        auto dev = orig;
        ASSERT_EQ(0, runKernel("MP_calcPixelWarp", W, H, dev, pd.get(), 0, &log));
        ASSERT_NE(std::string::npos, log.find("/OCL_")) << log;

        size_t off = 0;
        for (size_t i = 0; i < cpu.size(); ++i)
            off += std::abs((int)cpu[i] - (int)dev[i]) > 3;
        if (!c.geometry) {
            EXPECT_LE(off, cpu.size() / 1000);
        }
        EXPECT_LE(maxDiff(cpu, dev), c.tolerance);
        EXPECT_NE(dev, orig);
    }
}

} // namespace
