// The black and white point's OpenCL twin on the device against the CPU
// kernel. The kernel list keeps the kernel on the CPU in the pipeline, so the
// twin is run here directly from the manager's program.
#include "opencl_fixture.h"
#include "MP_kernels.h"

#include <cmath>
#include <limits>

using namespace ocltest;

namespace {

// Every 16-bit channel value at least once, in a picture of odd width.
std::vector<unsigned short> allValues(unsigned W, unsigned H)
{
    std::vector<unsigned short> pic((size_t)W * H * 3);
    for (size_t i = 0; i < pic.size(); i++)
        pic[i] = (unsigned short)((i * 7919u) % 65536u);
    return pic;
}

TEST(DeviceTone, BlackWhitePointTwinFollowsTheCPUKernel)
{
    int mode = 0;
    OpenCLManager *mgr = deviceManager(&mode);
    if (!mgr)
        GTEST_SKIP() << "no OpenCL device";
    const unsigned W = 263, H = 251; // 198,039 channel values: every 16-bit value occurs
    const auto orig = allValues(W, H);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char *label;
        float lummin, lummax;
        bool unchanged; // a level pair that cannot be stretched
    } cases[] = {
        {"stretch", 0.1f, 0.9f, false},       {"full range", 0.0f, 1.0f, false},
        {"narrow span", 0.4f, 0.45f, false},  {"levels outside 0..1", -0.2f, 1.3f, false},
        {"one grey", 0.5f, 0.5f, true},       {"black above white", 0.7f, 0.3f, true},
        {"black level NaN", nan, 0.8f, true}, {"white level infinite", 0.2f, inf, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto p = newParams();
        p->lummin = c.lummin;
        p->lummax = c.lummax;
        auto cpu = orig;
        ASSERT_EQ(0, MP_calcPixelbwpoint((int)W, (int)H, cpu.data(), cpu.data(), 6, 6, p.get()));
        std::vector<unsigned short> dev;
        ASSERT_TRUE(runProgramKernel(mgr, (unsigned)mode, "MP_calcPixelbwpoint", W, H, orig, dev, *p));
        if (c.unchanged) {
            EXPECT_EQ(0, maxDiff(orig, cpu));
            EXPECT_EQ(0, maxDiff(orig, dev));
            continue;
        }
        // The CPU reads a table filled by the same formula; float rounding
        // (a fused multiply-add on the device) may move a value by one unit.
        EXPECT_LE(maxDiff(cpu, dev), 1);
        // And the stretch itself, from its formula in double precision.
        const double lo = c.lummin, span = (double)c.lummax - c.lummin;
        int worst = 0;
        for (size_t i = 0; i < orig.size(); i++) {
            const double d = std::min(1.0, std::max(0.0, (orig[i] / 65535.0 - lo) / span));
            worst = std::max(worst, std::abs((int)dev[i] - (int)(d * 65535.0)));
        }
        EXPECT_LE(worst, 1);
    }
}

} // namespace
