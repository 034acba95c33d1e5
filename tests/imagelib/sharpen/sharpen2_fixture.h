// Shared set-up of the window-kernel tests: the library started once per
// test, small generated pictures and parameter blocks.
#pragma once
#include "MP_calc.h"
#include "dispatch/mp_frame.h"
#include "mp_fixture_pictures.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace sharpen2test {

using Pic = mptest::Pic48;
using mptest::maxDiff;
using mptest::randomPic;

using mptest::flatPic;

/* A parameter block as the run-time fills it: weights, scale 1, quality 1,
 * loop step 1 with a large divisor (so the step stays 1), square window
 * rows of half-width R, full opacity in `blendRow`. */
inline std::unique_ptr<MP_Params> params(int R, int blendRow)
{
    auto p = mptest::windowParams(R, blendRow);
    p->gpu_loopstep_mulitplier = 100000.0f;
    p->kernel_exponent = 2.0f;
    return p;
}

/* A flat masking curve at height y. */
inline constexpr auto &setCurve = mptest::flatCurve;

using Kernel = std::function<int(int, int, uint16_t *, uint16_t *, MP_Params *)>;

/* Runs k out of place on a copy of the parameter block. */
inline Pic run(const Kernel &k, int W, int H, const Pic &src, const MP_Params &p, int *rc = nullptr)
{
    Pic in = src, out(src.size(), 0);
    std::unique_ptr<MP_Params> q(new MP_Params(p));
    const int r = k(W, H, in.data(), out.data(), q.get());
    if (rc)
        *rc = r;
    return out;
}

inline Pic runInPlace(const Kernel &k, int W, int H, const Pic &src, const MP_Params &p)
{
    Pic io = src;
    std::unique_ptr<MP_Params> q(new MP_Params(p));
    k(W, H, io.data(), io.data(), q.get());
    return io;
}

struct Library : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIdealThreadCount(4);
    }
};

/* 1 thread against 8 threads, and in place against out of place. */
inline void expectThreadAndPlaceInvariant(const Kernel &k, int W, int H, const Pic &src, const MP_Params &p)
{
    MP_UI_SetIdealThreadCount(1);
    const Pic one = run(k, W, H, src, p);
    MP_UI_SetIdealThreadCount(8);
    const Pic eight = run(k, W, H, src, p);
    const Pic inplace = runInPlace(k, W, H, src, p);
    MP_UI_SetIdealThreadCount(4);
    EXPECT_EQ(one, eight);
    EXPECT_EQ(eight, inplace);
}

} // namespace sharpen2test
