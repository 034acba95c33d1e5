// HD / UHD luminance sharpen and denoise on a picture larger than the float
// picture's limit: the run goes in bands of rows, each with the float copy
// of its rows and their margins only. The bands give the bits of one run
// over the whole picture, in place too, and the run needs no float copy of
// the whole picture.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "sharpen/mp_hdsharpen.h"

#include "hd_photo_picture.h"
#include "mp_address_limit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdint>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;

Pic photoPic(int W, int H, unsigned seed) { return mptest::hdPhotoPic(W, H, seed); }

MP_Params params(float strength, float quality, bool blend)
{
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * (float)k;
        p.p[2][2 * k + 1] = 0.3f + 0.13f * (float)k;
    }
    p.p[3][1] = 100.0f;
    if (blend) {
        p.p[3][0] = 5.0f;
        p.p[3][1] = 70.0f;
    }
    return p;
}

struct Kernel {
    const char *name;
    MP_KernelFunc fn;
};

const Kernel kKernels[] = {
    {"HDLumSharpen", MP_calcPixelHDLumSharpen},         {"UHDLumSharpen", MP_calcPixelUHDLumSharpen},
    {"DeNoiseLumHD", MP_calcPixelDeNoiseLumHD},         {"DeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD},
    {"DeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD},
};

// Runs `k` on a copy of `src` (in place or into a separate picture) with
// the float picture limited to `bandBytes`.
Pic run(const Kernel &k, const Pic &src, int W, int H, MP_Params p, bool inPlace, size_t bandBytes)
{
    const size_t before = MP_HDSetLumBandBytes(bandBytes);
    Pic in = src, out(src.size(), 0xABCD);
    EXPECT_EQ(k.fn(W, H, in.data(), inPlace ? in.data() : out.data(), 6, 6, &p), 0) << k.name;
    MP_HDSetLumBandBytes(before);
    return inPlace ? in : out;
}

} // namespace

TEST(HDLumBands, BandsGiveTheBitsOfOneRun)
{
    // 173 columns: one row of the four float planes is 2768 bytes; 600 kB
    // make bands of 176 to 208 rows (by the margin), the last one shorter.
    const int W = 173, H = 611;
    const size_t whole = (size_t)1 << 40, banded = 600000;
    const Pic src = photoPic(W, H, 17);
    struct Setting {
        float strength, quality;
        bool blend;
        int threads;
    };
    const Setting kSettings[] = {{0.8f, 0.0f, false, 3}, {0.8f, 0.223f, true, 8}, {0.6f, 1.0f, false, 5}};
    for (const Kernel &k : kKernels)
        for (const Setting &s : kSettings) {
            MP_UI_SetIdealThreadCount(s.threads);
            const MP_Params p = params(s.strength, s.quality, s.blend);
            const Pic reference = run(k, src, W, H, p, false, whole);
            EXPECT_NE(reference, src) << k.name; // the kernel did something
            for (bool inPlace : {false, true})
                EXPECT_EQ(run(k, src, W, H, p, inPlace, banded), reference)
                    << k.name << " quality " << s.quality << " blend " << s.blend << " threads " << s.threads
                    << " in place " << inPlace;
        }
    MP_UI_SetIdealThreadCount(4);
}

#ifndef MP_NO_RLIMIT
namespace {

// In a child whose address space leaves room for a few megabytes beside the
// picture: the HD luminance denoise of a 2-megapixel picture (a whole float
// copy: 29 MB) runs in place and changes the picture.
void boundedScratchChild()
{
    const int W = 1500, H = 1200;
    Pic pic = photoPic(W, H, 3);
    const Pic src = pic;
    MP_Params p = params(0.8f, 0.223f, false);
    // Tables, task threads and the library's other first-use memory before
    // the limit: a small run first.
    Pic warm = photoPic(64, 64, 1);
    MP_Params q = p;
    if (MP_calcPixelDeNoiseLumHD(64, 64, warm.data(), warm.data(), 6, 6, &q) != 0)
        _exit(2);
    MP_HDSetLumBandBytes((size_t)4 << 20);
    mptest::limitAddressSpace(16u << 20);
    const int rc = MP_calcPixelDeNoiseLumHD(W, H, pic.data(), pic.data(), 6, 6, &p);
    _exit(rc == 0 && pic != src ? 0 : 1);
}

} // namespace

TEST(HDLumBands, LargePictureNeedsNoWholeFloatCopy)
{
    // The child starts afresh, with task threads of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MP_UI_SetIdealThreadCount(4);
    EXPECT_EXIT(boundedScratchChild(), ::testing::ExitedWithCode(0), "");
}
#endif
