// Shared set-up of the window-kernel tests: the library started once per
// test, small generated pictures and parameter blocks.
#pragma once
#include "MP_calc.h"
#include "dispatch/mp_frame.h"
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

inline Pic flatPic(int W, int H, uint16_t r, uint16_t g, uint16_t b)
{
    Pic p((size_t)W * H * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

/* A parameter block as the run-time fills it: weights, scale 1, quality 1,
 * loop step 1 with a large divisor (so the step stays 1), square window
 * rows of half-width R, full opacity in `blendRow`. */
inline std::unique_ptr<MP_Params> params(int R, int blendRow)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 100000.0f;
    p->gpu_loopstep_mulitplier = 100000.0f;
    p->kernel_exponent = 2.0f;
    for (int dy = -R; dy <= R && dy <= 500; ++dy)
        if (dy >= -500)
            p->lx[500 + dy] = (short)R;
    p->lx_max = (short)R;
    if (blendRow >= 0)
        p->p[blendRow][1] = 100.0f;
    return p;
}

inline void setCurve(MP_Params &p, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * (float)k;
        p.p[row][2 * k + 1] = y;
    }
}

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
