// Camera-shake reduction (luminance and colour): the exact output bits of
// fixed-seed pictures, pinned as 64-bit hashes. The correction and the PSF
// estimate are tuned for speed; any change of the float operation order
// shows up here as a changed hash. After a deliberate change of the results,
// run with MP_PRINT_DECONV_HASHES=1 to print the new table.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_guard.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;

// Blocks with noise and a horizontal smear, so the PSF estimate finds a
// shape and the correction sees edges, flats and dark pixels (0 included).
Pic smearedPic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<int> base((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                int v = ((x / 7 + y / 5) % 2 ? 44000 : 9000) + x * 97 + c * 2500 + (int)(rng() % 5000);
                if ((x + 2 * y + c) % 23 == 0)
                    v = 0;
                base[((size_t)y * W + x) * 3 + c] = v > 65535 ? 65535 : v;
            }
    Pic p(base.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0;
                for (int k = -1; k <= 2; ++k) {
                    const int xx = x + k < 0 ? 0 : (x + k >= W ? W - 1 : x + k);
                    s += base[((size_t)y * W + xx) * 3 + c];
                }
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)(s / 4);
            }
    return p;
}

// Slow waves only: the shifted copies stay alike far out, so the estimate is
// broad and the kernel's total weight passes 16 bits.
Pic gentlePic(int W, int H)
{
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * W + x) * 3 + c] =
                    (uint16_t)(30000.0 + 18000.0 * std::sin(x * 0.03 + c) * std::cos(y * 0.025) +
                               40.0 * ((x * 7 + y * 3) % 5));
    return p;
}

uint64_t fnv1a(const Pic &p) { return mptest::fnvBytes(p); }

enum Setting { kDefault, kDetailStrong, kMixedBlend, kGentle, kGeometry };

std::unique_ptr<MP_Params> params(Setting s)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.0f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.499f;
    p->p[4][0] = 0.4975f;
    p->p[5][0] = 0.75f;
    p->p[6][0] = 0.5f;
    p->p[7][1] = 100.0f;
    if (s == kDetailStrong || s == kGentle) {
        // detail-guided estimate, full strength, finest levels, no damping
        p->p[0][0] = 1.0f;
        p->p[1][0] = 1.0f;
        p->p[2][0] = 1.0f;
        p->p[3][0] = 0.9f;
        p->p[4][0] = 1.0f;
        p->p[5][0] = 0.0f;
        p->p[6][0] = 0.0f;
    } else if (s == kMixedBlend) {
        // both planes in the estimate, and a layer blend at the end
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.4f;
        p->p[2][0] = 0.8f;
        p->p[3][0] = 0.2f;
        p->p[4][0] = 0.1f;
        p->p[5][0] = 0.3f;
        p->p[6][0] = 1.0f;
        p->p[7][0] = 5.0f;
        p->p[7][1] = 70.0f;
    } else if (s == kGeometry) {
        // an additive hard rectangle over the left part: the geometry
        // tables decide per pixel, and the final pass blends
        float *g = p->p[8];
        const float rect[8] = {1.0f, 0.2f, 1.0f, 1.0f, 1.0f, 1.0f, 0.15f, 0.5f};
        for (int i = 0; i < 8; ++i)
            g[i] = rect[i];
    }
    return p;
}

struct Case {
    bool colour;
    int W, H;
    Setting setting;
    int deblurSize;
    int threads;
    uint64_t hash;
};

const Case kCases[] = {
    {false, 1, 1, kDefault, 50, 1, 0x646ddec3c9cd2e68ull},
    {false, 3, 2, kDefault, 50, 1, 0x605a3e5b2054b14dull},
    {false, 37, 29, kDefault, 50, 1, 0x483ff7aa61355e92ull},
    {false, 37, 29, kDefault, 50, 8, 0x483ff7aa61355e92ull},
    {false, 97, 71, kDefault, 50, 8, 0x7afeed7a48eadc1aull},
    {false, 97, 71, kDetailStrong, 50, 1, 0xbe87735f68996c1aull},
    {false, 97, 71, kMixedBlend, 12, 8, 0x7a3f10eb1d1d5d57ull},
    {false, 160, 120, kDefault, 50, 8, 0x80c7915b8a088b5full},
    {true, 1, 1, kDefault, 50, 1, 0x646ddec3c9cd2e68ull},
    {true, 5, 3, kDefault, 50, 1, 0x6084df0bb634cccaull},
    {true, 37, 29, kDefault, 50, 1, 0x7effbec7f2f0787cull},
    {true, 37, 29, kDefault, 50, 8, 0x7effbec7f2f0787cull},
    {true, 97, 71, kDefault, 50, 8, 0x9e2da8aec39ab56dull},
    {true, 97, 71, kDetailStrong, 50, 1, 0x074e46fec26c6634ull},
    {true, 97, 71, kMixedBlend, 12, 8, 0x0fb12f0ac4978268ull},
    {true, 160, 120, kDefault, 50, 8, 0x4f0622703edc8115ull},
    {false, 200, 160, kGentle, 50, 8, 0x0437351cf6240104ull},
    {true, 200, 160, kGentle, 50, 1, 0x947a747377204f97ull},
    {false, 97, 71, kGeometry, 50, 8, 0x49fde7816da91c27ull},
    {true, 97, 71, kGeometry, 50, 1, 0x9fcf27f8af60cf32ull},
};

// The cases change these two settings; the previous values come back.
struct Restore {
    mptest::SettingGuard<MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount> threads{MP_UI_GetIdealThreadCount()};
    mptest::SettingGuard<MP_UI_GetDeBlurSize, MP_UI_SetDeBlurSize> deblur{MP_UI_GetDeBlurSize()};
};

} // namespace

// Every case runs with two buffers and in place; both must give the pinned
// bits.
TEST(DeconvExact, OutputBitsArePinned)
{
    Restore restore;
    const bool print = std::getenv("MP_PRINT_DECONV_HASHES") != nullptr;
    for (const Case &c : kCases) {
        auto p = params(c.setting);
        const Pic src = c.setting == kGentle ? gentlePic(c.W, c.H) : smearedPic(c.W, c.H, (unsigned)(c.W * 1000 + c.H));
        MP_UI_SetIdealThreadCount(c.threads);
        MP_UI_SetDeBlurSize(c.deblurSize);
        const MP_KernelFunc fn = c.colour ? MP_calcPixelKernelRGBSharpen : MP_calcPixelKernelSharpen;
        Pic dst(src.size(), 0xABCD);
        MP_Params a = *p;
        ASSERT_EQ(fn(c.W, c.H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &a), 0);
        Pic inPlace = src;
        MP_Params b = *p;
        ASSERT_EQ(fn(c.W, c.H, inPlace.data(), inPlace.data(), 6, 6, &b), 0);
        const uint64_t h = fnv1a(dst);
        if (print)
            std::printf("0x%016" PRIx64 "ull  %s %dx%d setting%d Z%d t%d\n", h, c.colour ? "RGB" : "Lum", c.W, c.H,
                        (int)c.setting, c.deblurSize, c.threads);
        EXPECT_EQ(h, c.hash) << (c.colour ? "RGB " : "Lum ") << c.W << "x" << c.H << " setting " << c.setting << " Z "
                             << c.deblurSize << " threads " << c.threads;
        EXPECT_EQ(fnv1a(inPlace), h) << "in place " << (c.colour ? "RGB " : "Lum ") << c.W << "x" << c.H;
    }
}
