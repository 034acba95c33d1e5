// Execution test, slow-device batch factor and OpenCL batch size.
#include "MP_calc.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

// A record with all three factors at 1, so that they scale nothing and a case depends only on the
// entries it sets itself.
std::unique_ptr<MP_Params> blank()
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 1.0f;
    p->previewscalingfactor = 1.0f;
    return p;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Fixes the pack size for the length of a test. The expected batch sizes are multiples of it, so P
// in that test has to be the same number.
struct PackScope : mptest::PixelPerKernelPack {
    PackScope() : mptest::PixelPerKernelPack(8192) {}
};

} // namespace

TEST(ExecutionNeeded, NeutralParametersSkipTheKernelOnlyWithoutBlendMode)
{
    auto p = blank();
    // 0.0005 still counts as zero, while 0.002 further down does not.
    p->p[0][0] = 0.0005f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelSharpen", p.get()), 0);
    // The amount is still the neutral 0.0005 here, so the blend mode alone makes the kernel
    // necessary.
    p->p[2][0] = 3.0f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelSharpen", p.get()), 1);
    p->p[2][0] = 0.0f;
    p->p[0][0] = 0.002f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelSharpen", p.get()), 1);
    // Every ordered comparison with NaN is false. The kernel must run in that case, so the neutral
    // check has to be one that NaN fails.
    p->p[0][0] = kNaN;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelSharpen", p.get()), 1);
    p->p[0][0] = 0.0f;
    p->p[2][0] = kNaN; // an unreadable blend mode is not "none"
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelSharpen", p.get()), 1);
}

TEST(ExecutionNeeded, RulesOfTheTable)
{
    // The name may leave out the MP_calcPixel prefix. The lambdas capture nothing and therefore
    // convert to the plain function pointer.
    struct Case {
        const char *name;
        void (*fill)(MP_Params &);
        int expected;
    };
    const Case cases[] = {
        {"ColorTemperature", [](MP_Params &p) { p.p[0][0] = 0.3545f; }, 0},
        {"ColorTemperature", [](MP_Params &p) { p.p[0][0] = 0.356f; }, 1},
        {"GradationLagrange",
         [](MP_Params &p) {
             // Six points on the diagonal, with x at 2k and y at 2k + 1: (0, 0), (0.2, 0.2) up to
             // (1, 1). A curve through them changes nothing, so the kernel can be skipped.
             for (int k = 0; k < 6; ++k)
                 p.p[0][2 * k] = p.p[0][2 * k + 1] = 0.2f * k;
         },
         0},
        {"GradationLagrange",
         [](MP_Params &p) {
             for (int k = 0; k < 6; ++k)
                 p.p[0][2 * k] = p.p[0][2 * k + 1] = 0.2f * k;
             // Index 7 is the y of point 3, which moves from 0.6 to 0.602 and so leaves the
             // diagonal by more than the tolerance.
             p.p[0][7] += 0.002f;
         },
         1},
        {"LogGradationLagrange", [](MP_Params &p) {}, 0},
        {"TMfattal", [](MP_Params &p) {}, 1},
        {"MP_calcPixelNoSuchKernel", [](MP_Params &p) {}, 1},
        {"LightShadow",
         [](MP_Params &p) {
             p.p[0][0] = 1;
             // Two equal values cancel out even though p[0][0] is set. The next cases break this
             // once by a difference of 0.002 and once by p[4][0].
             p.p[2][0] = p.p[3][0] = 0.5f;
         },
         0},
        {"LightShadow",
         [](MP_Params &p) {
             p.p[0][0] = 1;
             p.p[2][0] = 0.5f;
             p.p[3][0] = 0.502f;
         },
         1},
        {"LightShadow",
         [](MP_Params &p) {
             p.p[0][0] = 1;
             p.p[2][0] = p.p[3][0] = 0.5f;
             p.p[4][0] = 1;
         },
         1},
        {"manualbwpoint", [](MP_Params &p) { p.p[1][0] = 1; }, 0},
        {"manualbwpoint", [](MP_Params &p) { p.p[1][0] = 0.99f; }, 1},
        {"ColorMix", [](MP_Params &p) {}, 0},
        {"ColorMix", [](MP_Params &p) { p.p[0][0] = 0.0005f; }, 1},
        {"ColorPalette",
         [](MP_Params &p) {
             for (int r = 0; r < 8; ++r)
                 p.p[r][0] = 0.5f;
         },
         0},
        {"ColorPalette",
         [](MP_Params &p) {
             // Stops one row short of the neutral case above: p[7][0] stays 0 instead of 0.5, and
             // one such row is enough to need the kernel.
             for (int r = 0; r < 7; ++r)
                 p.p[r][0] = 0.5f;
         },
         1},
        {"HueShift",
         [](MP_Params &p) {
             // 0.5005 passes as 0.5 for this kernel. BWcorrection below gets the same value in a
             // single row and must run, so the tolerance belongs to the kernel and is not shared.
             for (int r = 0; r < 6; ++r)
                 p.p[r][0] = 0.5005f;
         },
         0},
        {"BWcorrection",
         [](MP_Params &p) {
             for (int r = 0; r < 8; ++r)
                 p.p[r][0] = 0.5f;
         },
         0},
        {"BWcorrection",
         [](MP_Params &p) {
             for (int r = 0; r < 8; ++r)
                 p.p[r][0] = 0.5f;
             p.p[3][0] = 0.5005f;
         },
         1},
        {"Whitebalance", [](MP_Params &p) { p.p[0][2] = p.p[0][3] = p.p[0][4] = 0.3f; }, 0},
        {"Whitebalance",
         [](MP_Params &p) {
             // Only the equality of the three values counts, not their size; 0.31 against 0.3 is
             // already a difference.
             p.p[0][2] = p.p[0][3] = 0.3f;
             p.p[0][4] = 0.31f;
         },
         1},
        {"RadialBlur", [](MP_Params &p) { p.p[1][0] = 0.5f; }, 0},
        {"RadialBlur", [](MP_Params &p) { p.p[1][0] = 0.55f; }, 1},
        {"SoftRGBContrast", [](MP_Params &p) {}, 0},
        {"LocalContrast", [](MP_Params &p) { p.p[1][0] = 0.25f; }, 0},
        {"LocalContrast",
         [](MP_Params &p) {
             p.p[1][0] = 0.25f;
             p.p[3][0] = 1;
         },
         1},
        {"ImageBloom", [](MP_Params &p) { p.p[0][0] = 1; }, 0},
        {"RedEyes", [](MP_Params &p) { p.p[1][0] = 5; }, 1},
    };
    for (const Case &c : cases) {
        // A new record for each case keeps the entries of one from reaching the next.
        auto p = blank();
        c.fill(*p);
        // rfind with position 0 tests only the start of the string. Names that already begin with
        // "MP_" are used as they are, the others get the prefix.
        const std::string name =
            std::string(c.name).rfind("MP_", 0) == 0 ? c.name : std::string("MP_calcPixel") + c.name;
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(name.c_str(), p.get()), c.expected) << c.name;
    }
}

TEST(BatchSize, SlowDeviceFactor)
{
    auto p = blank();
    // q goes into p[1][0]. For HDSharpen the factor falls as q grows: 64 at 0, 32 at 0.223 and 4
    // at 1, with NaN treated like 0. DeNoiseLumUHD rises from 4 to 8 as q becomes more negative,
    // UHDLumSharpen gives 2 at both ends, and Sharpen answers 0.
    const struct {
        const char *name;
        float q;
        int factor;
    } cases[] = {{"MP_calcPixelHDSharpen", 0.223f, 32},   {"MP_calcPixelHDSharpen", 1.0f, 4},
                 {"MP_calcPixelHDSharpen", 0.0f, 64},     {"MP_calcPixelDeNoiseLumIterHD", 0.5f, 16},
                 {"MP_calcPixelDeNoiseHD", 0.7f, 8},      {"MP_calcPixelUHDLumSharpen", 0.0f, 2},
                 {"MP_calcPixelUHDLumSharpen", 1.0f, 2},  {"MP_calcPixelDeNoiseLumUHD", -0.2f, 4},
                 {"MP_calcPixelDeNoiseLumUHD", -0.7f, 6}, {"MP_calcPixelDeNoiseLumUHD", -5.0f, 8},
                 {"MP_calcPixelSharpen", 0.5f, 0},        {"MP_calcPixelHDSharpen", kNaN, 64}};
    for (const auto &c : cases) {
        // One record serves all cases, since this entry is the only one that changes between them.
        p->p[1][0] = c.q;
        EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution(c.name, p.get()), c.factor) << c.name << " " << c.q;
    }
}

TEST(BatchSize, PixelsPerRange)
{
    PackScope pack;
    const int P = 8192;
    // Results are whole packs and stay between 2 * 8192 = 16384 and 256 * 8192 = 2097152 pixels.
    // Enhance shows the exponent at work: 64 packs at exponent 1 and 96 at exponent 2. NaN factors
    // still give a usable 128 packs, and an infinite exponent ends at the upper limit.
    const struct {
        const char *name;
        float p00, p10, ukm, kexp;
        int expected;
    } cases[] = {
        {"MP_calcPixelSharpen", 0.5f, 0.0f, 1.0f, 1.0f, 128 * P}, // k = 1: no exponent step
        {"MP_calcPixelEnhance", 0.15f, 0.0f, 1.0f, 2.0f, 96 * P}, // k = 75: (int)(64 * 1.5)
        {"MP_calcPixelEnhance", 0.15f, 0.0f, 1.0f, 1.0f, 64 * P},
        {"MP_calcPixelHDSharpen", 0.5f, 0.223f, 1.0f, 1.0f, 32 * P},     // the slow factor wins
        {"MP_calcPixelNoSuchKernel", 0.0f, 0.0f, 1.2f, 999.0f, 256 * P}, // k = 600: 16000 clamped
        {"MP_calcPixelNoSuchKernel", 0.0f, 0.0f, 1.0f, -1.0f, 2 * P},    // w = 0 raised to 2
        {"MP_calcPixelErode", 0.0f, 0.0f, 1.0f, 1.0f, 112 * P},          // k = 10
        {"MP_calcPixelNoSuchKernel", 0.0f, 0.0f, kNaN, kNaN, 128 * P},
        {"MP_calcPixelNoSuchKernel", 0.0f, 0.0f, 1.0f, std::numeric_limits<float>::infinity(), 256 * P},
    };
    for (const auto &c : cases) {
        // Four fields are overwritten in each round, on a record whose other entries are neutral.
        auto p = blank();
        p->p[0][0] = c.p00;
        p->p[1][0] = c.p10;
        p->unit_kernel_multiplier = c.ukm;
        p->kernel_exponent = c.kexp;
        EXPECT_EQ(MP_UI_getMaxPixelPerKernel(c.name, p.get()), c.expected) << c.name << " " << c.ukm << " " << c.kexp;
    }
}
