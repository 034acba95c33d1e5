// Edge-preserving smoothing on several threads, and two threads starting it
// at once: every pass writes disjoint rows, window rows and table entries
// (the window pass shares no boundary row between two tasks), so this runs
// clean under ThreadSanitizer and gives the single-thread picture.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "../denoise_fixture.h"

#include <gtest/gtest.h>

#include <thread>

using namespace dntest;

TEST(SmoothThreads, ImageSmoothOnEightThreadsAndFromTwoCallers)
{
    const int W = 48, H = 40;
    const Pic src = texturePic(W, H, 3);
    auto p = baseParams(2, 3);
    p->kernel_exponent = 2.0f;
    p->p[0][0] = 0.014f; // half size 7: window bands of a few rows per task
    p->p[1][0] = 0.8f;
    MP_setKernelSuperquadricTable(7, p.get());
    Pic one;
    {
        ThreadScope ts(1);
        one = run(MP_calcPixelImageSmooth, src, W, H, p.get());
    }
    ThreadScope ts(8);
    EXPECT_EQ(run(MP_calcPixelImageSmooth, src, W, H, p.get()), one);
    Pic a = src, b = src;
    std::thread ta([&] { EXPECT_EQ(MP_calcPixelImageSmooth(W, H, a.data(), a.data(), 6, 6, p.get()), MP_OK); });
    std::thread tb([&] { EXPECT_EQ(MP_calcPixelImageSmooth(W, H, b.data(), b.data(), 6, 6, p.get()), MP_OK); });
    ta.join();
    tb.join();
    EXPECT_EQ(a, one);
    EXPECT_EQ(b, one);
}
