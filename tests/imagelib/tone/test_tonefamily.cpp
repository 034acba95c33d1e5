// What every tone kernel shares: the same picture for 1 and 8 threads and in
// place, every row computed once for any height and band count, the progress
// strides, a cancel request, and the rows of the kernel list they bind.
#include "tone_fixture.h"

#include "dispatch/mp_dispatch.h"
#include "MP_kernels.h"

#include <cstring>
#include <functional>
#include <string>
#include <utility>

using namespace tonetest;

namespace {

// Puts the tone kernels through one common set of checks. cases() pairs each kernel with a
// function that fills its settings, paramsFor() turns such a pair into a fresh parameter block for
// the reduced or the full task, and the tests loop over the pairs and compare whole pictures. The
// cancel request, the message sink and g_progress outlive a single run, so a test that changes one
// of them must put it back or clear it before the next kernel runs.
struct KernelCase {
    const char *name;
    MP_KernelFunc fn;
    std::function<void(MP_Params &)> setup;
    bool inPlaceEqual; // halftone in place darkens overlaps twice by design
};

/* Each kernel with settings that change the picture, once with its reduced
 * task (plain settings) and once with its full task (opacity below 100 %). */
std::vector<KernelCase> cases()
{
    // The setups copy this lambda with [=]; a capture by reference would dangle once cases() has
    // returned. The curve stays fixed at 0 and 1 and bends between: x = 0.2 gives 0.04 * 2.6 =
    // 0.104, x = 0.6 gives 0.36 * 1.8 = 0.648.
    auto sCurve = [](MP_Params &p, int row) { setCurve(p, row, [](float x) { return x * x * (3 - 2 * x); }); };
    // The order counts: WeightedPointReportsItsTwoStages takes entry 6 by index. The names count
    // too: blendRowOf() looks them up, and with MP_calcPixel in front they must give the name in
    // the kernel list.
    std::vector<KernelCase> v = {
        {"GradationLagrange", MP_calcPixelGradationLagrange,
         [=](MP_Params &p) {
             sCurve(p, 0);
             p.p[1][1] = 100;
         },
         true},
        {"LogGradationLagrange", MP_calcPixelLogGradationLagrange,
         [=](MP_Params &p) {
             sCurve(p, 0);
             p.p[1][1] = 100;
         },
         true},
        {"AdjustLuminance", MP_calcPixelAdjustLuminance,
         [](MP_Params &p) {
             for (int k = 0; k < 8; ++k)
                 p.p[k][0] = 0.15f * (k + 1) - 0.05f * (k % 2);
             p.p[8][1] = 100;
         },
         true},
        {"bwpoint", MP_calcPixelbwpoint,
         [](MP_Params &p) {
             // The settings here are lummin and lummax alone, without a blend row, so the full and
             // the reduced round of this kernel run with the same block.
             p.lummin = 0.2f;
             p.lummax = 0.7f;
         },
         true},
        {"manualbwpoint", MP_calcPixelmanualbwpoint,
         [](MP_Params &p) {
             p.p[0][0] = 0.3f;
             p.p[1][0] = 0.4f;
             p.p[2][1] = 100;
         },
         true},
        {"automaticbwpoint", MP_calcPixelautomaticbwpoint,
         [](MP_Params &p) {
             p.lummin = 0.1f;
             p.lummax = 0.8f;
             p.p[0][1] = 100;
         },
         true},
        {"WeighedBW", MP_calcPixelWeighedBW,
         [](MP_Params &p) {
             p.p[0][0] = 0.5f;
             p.p[1][1] = 100;
         },
         true},
        {"percentbwpoint", MP_calcPixelpercentbwpoint,
         [](MP_Params &p) {
             p.p[0][0] = 0.5f;
             p.p[1][0] = 0.4f;
             p.p[2][0] = 0.9f;
             p.p[3][1] = 100;
         },
         true},
        {"BalanceShadowLight", MP_calcPixelBalanceShadowLight,
         [](MP_Params &p) {
             p.p[0][0] = 1;
             p.p[1][0] = 1;
             p.p[2][1] = 100;
         },
         true},
        {"BasicTools", MP_calcPixelBasicTools,
         [](MP_Params &p) {
             p.p[0][0] = 0.6f;
             p.p[1][0] = 0.7f;
             p.p[2][0] = 0.3f;
             setConstCurve(p, 3, 1);
             p.p[4][1] = 100;
         },
         true},
        {"Vignette", MP_calcPixelVignette,
         [](MP_Params &p) {
             p.p[0][0] = 0.2f;
             p.p[1][0] = 0.3f;
             p.p[2][0] = 0.5f;
             p.p[3][0] = 0.4f;
             p.p[3][1] = 0.6f;
             p.p[4][2] = 1;
             p.p[4][3] = 0.5f;
             p.p[4][4] = 0.2f;
             p.p[5][1] = 100;
         },
         true},
        {"CenterLight", MP_calcPixelCenterLight,
         [](MP_Params &p) {
             p.p[0][0] = 0.8f;
             p.p[1][0] = 0.2f;
             p.p[2][0] = 0.3f;
             p.p[3][0] = 0.5f;
             p.p[3][1] = 0.5f;
             p.p[4][1] = 100;
         },
         true},
        {"TiltGamma", MP_calcPixelTiltGamma,
         [](MP_Params &p) {
             p.p[0][0] = 0.2f;
             p.p[1][0] = 0.3f;
             p.p[2][0] = 0.1f;
             p.p[2][1] = 0.9f;
             p.p[2][2] = 0.8f;
             p.p[2][3] = 0.2f;
             p.p[3][1] = 100;
         },
         true},
        {"BleachBypass", MP_calcPixelBleachBypass,
         [](MP_Params &p) {
             p.p[0][0] = 0.6f;
             p.p[1][0] = 0.4f;
             setConstCurve(p, 2, 1);
             p.p[3][1] = 100;
         },
         true},
        {"Halftone", MP_calcPixelHalftone,
         [](MP_Params &p) {
             p.p[0][0] = 0.05f;
             p.p[1][0] = 0.7f;
             p.p[2][0] = 0.5f;
             p.p[3][1] = 100;
         },
         false},
    };
    return v;
}

/* The blend row of each kernel: the full task runs at 60 % opacity. */
int blendRowOf(const std::string &n)
{
    // Each row must be the one where the setup in cases() writes 100 into column 1; with another
    // row paramsFor() would put its 60 in a place that is not the opacity.
    static const std::pair<const char *, int> rows[] = {{"GradationLagrange", 1}, {"LogGradationLagrange", 1},
                                                        {"AdjustLuminance", 8},   {"manualbwpoint", 2},
                                                        {"automaticbwpoint", 0},  {"WeighedBW", 1},
                                                        {"percentbwpoint", 3},    {"BalanceShadowLight", 2},
                                                        {"BasicTools", 4},        {"Vignette", 5},
                                                        {"CenterLight", 4},       {"TiltGamma", 3},
                                                        {"BleachBypass", 3},      {"Halftone", 3}};
    for (const auto &r : rows)
        if (n == r.first)
            return r.second;
    // Reached for bwpoint, the one case without an entry above; paramsFor() then leaves the block
    // as the setup made it.
    return -1;
}

std::unique_ptr<MP_Params> paramsFor(const KernelCase &k, bool full)
{
    auto p = params(-1);
    k.setup(*p);
    // Must follow setup(), which writes 100 into the same element and would undo the 60.
    const int row = blendRowOf(k.name);
    if (full && row >= 0)
        p->p[row][1] = 60.0f;
    return p;
}

struct ToneFamily : Library {};

TEST_F(ToneFamily, SamePictureForOneAndEightThreadsAndInPlace)
{
    const int W = 41, H = 150;
    const Pic src = randomPic(W, H, 5);
    for (const KernelCase &k : cases())
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (full ? " full" : " reduced"));
            auto p = paramsFor(k, full);
            if (k.inPlaceEqual) {
                mptest::expectThreadAndPlaceInvariant(k.fn, src, W, H, *p, 7);
            } else {
                // Halftone lands here: its thread counts are still compared, but with separate
                // buffers in both runs. The inner braces end one ThreadCount before the next
                // begins, so the two settings never overlap.
                Pic one, eight;
                {
                    ThreadCount t(1);
                    one = run(k.fn, src, W, H, *p);
                }
                {
                    ThreadCount t(8);
                    eight = run(k.fn, src, W, H, *p);
                }
                EXPECT_EQ(one, eight);
            }
            // The kernel changes the picture, so the checks above see its work.
            EXPECT_NE(run(k.fn, src, W, H, *p), src);
        }
}

// In place, a row done twice would be filtered twice and a row left out would
// keep its source: either differs from the out-of-place picture, which every
// point kernel computes pixel by pixel from its source alone.
TEST_F(ToneFamily, EveryRowIsComputedOnceForAnyHeightAndBandCount)
{
    const int W = 3;
    // The heights include fewer rows than bands (1 and 7 with 32 bands) and one row past a
    // multiple of 128: 385 = 3 * 128 + 1 and 2049 = 16 * 128 + 1. A row lost or repeated at the
    // edge of a band shows there.
    for (int H : {1, 7, 63, 385, 2049})
        for (int bands : {1, 3, 32}) {
            ThreadCount t(bands);
            const Pic src = randomPic(W, H, (unsigned)H);
            for (const KernelCase &k : cases()) {
                if (!k.inPlaceEqual || std::strcmp(k.name, "BalanceShadowLight") == 0 ||
                    std::strcmp(k.name, "WeighedBW") == 0 || std::strcmp(k.name, "percentbwpoint") == 0)
                    continue; // their levels come from the whole picture; covered above
                auto p = paramsFor(k, false);
                // run() reads from a copy and writes to another buffer, so this picture is the
                // reference for the in-place call below.
                const Pic once = run(k.fn, src, W, H, *p);
                Pic io = src;
                MP_Params copy = *p;
                ASSERT_EQ(k.fn(W, H, io.data(), io.data(), 6, 6, &copy), 0);
                ASSERT_EQ(io, once) << k.name << " H=" << H << " bands=" << bands;
            }
        }
}

// Collects what record() receives. The sink is a plain function without room for a context, hence
// a variable outside the tests; it has to be cleared before each run, or reports of the previous
// kernel would be counted.
std::vector<float> g_progress;
void record(int, float v) { g_progress.push_back(v); }

TEST_F(ToneFamily, ProgressFollowsEachKernelsStride)
{
    ThreadCount t(2);
    const int W = 4, H = 1280; // ten blocks of 128 rows
    const Pic src = randomPic(W, H, 3);
    // The values are finished blocks out of ten. A report at every eighth block comes at blocks 0
    // and 8, giving 1/10 and 9/10; at every fourth it comes at 0, 4 and 8, giving 1/10, 5/10 and
    // 9/10.
    const std::vector<float> every8 = {0.1f, 0.9f}, every4 = {0.1f, 0.5f, 0.9f}, none;
    const struct {
        const char *name;
        const std::vector<float> &expected;
    } rows[] = {{"GradationLagrange", every8}, {"AdjustLuminance", every8}, {"BalanceShadowLight", every8},
                {"BasicTools", every8},        {"TiltGamma", every8},       {"Vignette", every4},
                {"CenterLight", every4},       {"BleachBypass", every4},    {"bwpoint", none},
                {"manualbwpoint", none},       {"percentbwpoint", none}};
    for (const auto &r : rows) {
        for (const KernelCase &k : cases()) {
            if (std::strcmp(k.name, r.name) != 0)
                continue;
            auto p = paramsFor(k, false);
            Pic out(src.size());
            Pic in = src;
            g_progress.clear();
            // The old sink goes back before the ASSERT below, which leaves the test on failure and
            // would otherwise keep record() installed.
            const MP_ProgressSink old = C_SetMessageSink(record);
            const std::string name = std::string("MP_calcPixel") + k.name;
            EXPECT_EQ(MP_UI_executeKernel(name.c_str(), W, H, in.data(), out.data(), 6, 6, p.get(), 2, 0.0f, 1.0f), 0);
            C_SetMessageSink(old);
            ASSERT_EQ(g_progress.size(), r.expected.size()) << k.name;
            for (size_t i = 0; i < r.expected.size(); ++i)
                EXPECT_FLOAT_EQ(g_progress[i], r.expected[i]) << k.name << " " << i;
        }
    }
}

TEST_F(ToneFamily, WeightedPointReportsItsTwoStages)
{
    const int W = 4, H = 64;
    const Pic src = randomPic(W, H, 3);
    for (bool full : {false, true}) {
        // Entry 6 is WeighedBW and has to match the kernel name in the call below. The temporary
        // vector lives to the end of the statement, which is long enough, as paramsFor() keeps
        // nothing of the case.
        auto p = paramsFor(cases()[6], full);
        Pic in = src, out(src.size());
        g_progress.clear();
        const MP_ProgressSink old = C_SetMessageSink(record);
        EXPECT_EQ(
            MP_UI_executeKernel("MP_calcPixelWeighedBW", W, H, in.data(), out.data(), 6, 6, p.get(), 2, 0.2f, 0.5f), 0);
        C_SetMessageSink(old);
        // Progress is start plus span times the share done, with start 0.2 and span 0.5: half way
        // gives 0.2 + 0.5 * 0.5 = 0.45 and the end 0.2 + 0.5 * 1 = 0.7.
        EXPECT_EQ(g_progress, (std::vector<float>{0.2f + 0.25f, 0.2f + 0.5f})) << full;
    }
}

// A cancel request set before the call: nothing is written, the kernel answers
// 0 and the request stays for the caller to see.
TEST_F(ToneFamily, CancelLeavesTheDestinationUntouched)
{
    const int W = 19, H = 70;
    const Pic src = randomPic(W, H, 9);
    for (const KernelCase &k : cases())
        for (bool full : {false, true}) {
            auto p = paramsFor(k, full);
            // Known levels replace those of the setups, so that a kernel storing its own levels in
            // the block shows as a change.
            p->lummin = 0.25f;
            p->lummax = 0.5f;
            const float lmin = p->lummin, lmax = p->lummax;
            MP_UI_SetIsCalculatingCancelRequest(1);
            Pic in = src, out(src.size(), 4321);
            EXPECT_EQ(k.fn(W, H, in.data(), out.data(), 6, 6, p.get()), 0) << k.name;
            EXPECT_EQ(MP_UI_GetIsCalculatingCancelRequest(), 1) << k.name;
            MP_UI_SetIsCalculatingCancelRequest(0);
            EXPECT_EQ(out, Pic(src.size(), 4321)) << k.name << " full=" << full;
            EXPECT_EQ(in, src) << k.name;
            if (std::strcmp(k.name, "WeighedBW") == 0) {
                EXPECT_EQ(p->lummin, lmin);
                EXPECT_EQ(p->lummax, lmax);
            }
        }
}

TEST_F(ToneFamily, RowsOfTheKernelListAreBound)
{
    for (const KernelCase &k : cases()) {
        const std::string name = std::string("MP_calcPixel") + k.name;
        bool found = false;
        // The scan goes on after a match, so a name listed twice has both rows checked; found
        // catches a name that is not in the list.
        for (int i = 0; i < MP_DispatchRowCount(); ++i)
            if (name == MP_DispatchRowName(i)) {
                EXPECT_EQ(MP_DispatchRowKernel(i), k.fn) << name;
                found = true;
            }
        EXPECT_TRUE(found) << name;
    }
}

} // namespace
