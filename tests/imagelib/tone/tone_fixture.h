// Shared set-up of the tone-kernel tests: the library started once per test,
// small generated pictures, parameter blocks as the run-time fills them, and
// the curve rows.
#pragma once
#include "MP_calc.h"
#include "mp_fixture_pictures.h"
#include "mp_test_pictures.h"
#include "progressentry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tonetest {

using Pic = mptest::Pic48;
using mptest::maxDiff;
using mptest::randomPic;
using mptest::ThreadCount;

constexpr float kInv = 0.000015259022f;

using mptest::flatPic;

/* Weights summing to 1, full opacity in blendRow, everything else zero. */
inline std::unique_ptr<MP_Params> params(int blendRow)
{
    auto p = mptest::zeroedParams(0.299f, 0.587f, 0.114f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.0f;
    if (blendRow >= 0)
        p->p[blendRow][1] = 100.0f;
    return p;
}

/* Six curve points at x = 0, 0.2, .. 1 with y = f(x). */
template <class F>
inline void setCurve(MP_Params &p, int row, F f)
{
    for (int k = 0; k < 6; ++k) {
        const float x = 0.2f * (float)k;
        p.p[row][2 * k] = x;
        p.p[row][2 * k + 1] = f(x);
    }
}

inline void setConstCurve(MP_Params &p, int row, float y)
{
    setCurve(p, row, [y](float) { return y; });
}

inline Pic run(MP_KernelFunc k, const Pic &src, int W, int H, const MP_Params &p, int *rc = nullptr,
               MP_Params *after = nullptr)
{
    MP_Params copy = p;
    Pic in = src, out(src.size(), 7);
    const int r = k(W, H, in.data(), out.data(), 6, 6, &copy);
    if (rc)
        *rc = r;
    else
        EXPECT_EQ(r, 0);
    if (after)
        *after = copy;
    return out;
}

inline uint16_t at(const Pic &p, int W, int x, int y, int c) { return p[((size_t)y * W + x) * 3 + c]; }

struct Library : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetIdealThreadCount(4);
    }
};

} // namespace tonetest
