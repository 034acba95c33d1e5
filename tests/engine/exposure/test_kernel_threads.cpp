// Every kernel of the kernel list, run through the executor on a small
// picture of several bands at 1, 2, 3, 8 and 15 threads: the bytes must be the
// same for every thread count, because a sum over the picture is split into
// bands fixed by the picture and added in band order, never by the thread
// count. The kernels that draw random values (grain, scatter, Kirlian's field)
// seed the library's generator themselves, so none is left out.
#include "MP_calc.h"
#include "exposure/kernelcall.h"
#include "loading_fixture.h"
#include "mp_fixture_pictures.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using mptest::ThreadCount;

// A block of slider values between 0.2 and 0.8 in every cell and a small
// preview scale, so the windows stay small beside the picture.
std::unique_ptr<MP_Params> sliderParams()
{
    std::unique_ptr<MP_Params> p = mptest::windowParams(1, -1);
    p->previewscalingfactor = 0.05f;
    p->kernel_exponent = 2.0f;
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        for (int c = 0; c < MP_MAX_PARAMETERSETS; ++c)
            p->p[r][c] = 0.2f + 0.06f * (float)((r * 7 + c * 3) % 11);
    return p;
}

struct Result {
    int rc;
    std::vector<uint16_t> pic;
    bool operator==(const Result &o) const { return rc == o.rc && pic == o.pic; }
};

Result runAt(const char *name, int threads, int W, int H, const std::vector<uint16_t> &src)
{
    ThreadCount tc(threads);
    std::vector<uint16_t> in = src, out(src.size(), 0x5A5A);
    auto p = sliderParams();
    const int rc = RunLibraryKernel(name, (unsigned)W, (unsigned)H, in.data(), out.data(), p.get());
    return {rc, out};
}

TEST(KernelThreads, EveryKernelGivesTheSameBytesOnEveryThreadCount)
{
    loadtest::InitLibrary();
    const int W = 45, H = 77;
    std::vector<uint16_t> src((size_t)W * H * 3);
    uint32_t s = 12345u;
    for (size_t i = 0; i < src.size(); ++i) {
        s = s * 1664525u + 1013904223u;
        // A smooth picture with noise, so the estimators see both.
        const size_t px = i / 3;
        const int x = (int)(px % W), y = (int)(px / W);
        src[i] = (uint16_t)((x * 900 + y * 500 + (int)(i % 3) * 7000 + (int)(s >> 20)) & 0xFFFF);
    }
    std::vector<std::string> differing;
    for (int row = 0; row < MP_DispatchRowCount(); ++row) {
        if (!MP_DispatchRowKernel(row))
            continue;
        const std::string name = MP_DispatchRowName(row);
        const Result one = runAt(name.c_str(), 1, W, H, src);
        for (int threads : {2, 3, 8, 15}) {
            if (!(runAt(name.c_str(), threads, W, H, src) == one)) {
                differing.push_back(name + " at " + std::to_string(threads) + " threads");
                break;
            }
        }
    }
    std::string all;
    for (const auto &d : differing)
        all += d + "\n";
    EXPECT_TRUE(differing.empty()) << all;
}

} // namespace
