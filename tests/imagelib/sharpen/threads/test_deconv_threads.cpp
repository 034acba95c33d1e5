// The camera-shake reduction (luminance, colour and the PSF preview) from
// three threads at once.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_guard.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using mptest::Pic48;

// Blocks smeared sideways over four pixels: the estimate keeps a kernel at
// the coarse levels, so the correction runs.
Pic48 smeared(int W, int H)
{
    const Pic48 noise = mptest::randomPic(W, H, 23);
    Pic48 p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0;
                for (int k = 0; k < 4; ++k) {
                    const int xx = x + k < W ? x + k : W - 1;
                    s += ((xx / 9 + y / 6) % 2 ? 42000 : 12000) + noise[((size_t)y * W + xx) * 3 + c] / 16;
                }
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)(s / 4);
            }
    return p;
}

// The camera-shake reduction at its default sliders.
std::unique_ptr<MP_Params> deblurParams()
{
    auto p = mptest::zeroedParams(0.299f, 0.587f, 0.114f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    const float sliders[7] = {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f};
    for (int row = 0; row < 7; ++row)
        p->p[row][0] = sliders[row];
    p->p[7][1] = 100.0f; // full opacity
    return p;
}

// Every call shares the kernel's task block, its row counter and scratch
// planes; the library lock keeps them to one caller, so each thread gets
// what it gets alone, also while the tasks of a call take rows from the
// counter on all threads.
TEST(DeconvThreads, ThreeThreadsAtOnceGetTheirOwnResults)
{
    mptest::SettingGuard<MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount> threads{6};
    const int W = 150, H = 110;
    const Pic48 src = smeared(W, H);
    const auto params = deblurParams();
    auto run = [&](MP_KernelFunc fn, Pic48 &out) {
        for (int k = 0; k < 3; ++k) {
            out = src;
            MP_Params p = *params;
            ASSERT_EQ(0, fn(W, H, out.data(), out.data(), 6, 6, &p));
        }
    };
    const int side = 2 * MP_UI_GetDeBlurSize() + 1;
    auto preview = [&](std::vector<uint32_t> &argb) {
        for (int k = 0; k < 3; ++k) {
            argb.assign((size_t)side * side, 0);
            MP_Params p = *params;
            MP_calcPixelKernelSharpenPSFtobuffer(1, W, H, src.data(), argb.data(), &p);
        }
    };
    Pic48 lumAlone, rgbAlone;
    std::vector<uint32_t> psfAlone;
    run(MP_calcPixelKernelSharpen, lumAlone);
    run(MP_calcPixelKernelRGBSharpen, rgbAlone);
    preview(psfAlone);
    ASSERT_NE(lumAlone, src) << "the fixture must make the correction run";
    ASSERT_NE(rgbAlone, src);

    Pic48 lum, rgb;
    std::vector<uint32_t> psf;
    std::thread a([&] { run(MP_calcPixelKernelSharpen, lum); });
    std::thread b([&] { run(MP_calcPixelKernelRGBSharpen, rgb); });
    std::thread c([&] { preview(psf); });
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(lumAlone, lum);
    EXPECT_EQ(rgbAlone, rgb);
    EXPECT_EQ(psfAlone, psf);
}

} // namespace
