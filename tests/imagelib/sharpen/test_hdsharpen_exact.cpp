// HD chrominance, HD / UHD luminance and mask-guided sharpen: the exact
// output bits of fixed-seed pictures, pinned as 64-bit hashes. The kernels
// are tuned for speed; any change of the float operation order shows up
// here as a changed hash. After a deliberate change of the results, run with
// MP_PRINT_HD_HASHES=1 to print the new table.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_pictures.h"

#include "hd_photo_picture.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;

Pic photoPic(int W, int H, unsigned seed) { return mptest::hdPhotoPic(W, H, seed); }

// The hash covers the whole buffer, so one changed low bit in one channel is enough to fail a
// case.
uint64_t fnv1a(const Pic &p) { return mptest::fnvBytes(p); }

// Picks what params() adds to the base setup: nothing, a layer mode with partial opacity, or a
// geometry rectangle. The enumerator values appear as numbers in the printed table and in failure
// messages.
enum Extra { kPlain, kBlend, kGeometry };

// Builds the parameter table for one case. The mask kernel keeps its curve and blend rows five
// further down than the others, so the mask flag must agree with the kernel that is run. kGeometry
// has no effect together with mask, because row 4 then holds a mask setting.
std::unique_ptr<MP_Params> params(bool mask, float strength, float quality, Extra extra, bool panorama)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    // At a factor of 1 the term 1 - sqrt(1 - f) is 1, so the range width depends on strength
    // alone: for HD at strength 0.8 it is 0.27 * 0.64, about 0.173.
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->panoramamode = panorama ? 1 : 0;
    p->p[0][0] = strength;
    // Quality becomes a table index as (int)(9 q + 0.1): 0.223 gives 2.107, so index 2, and 0.5
    // gives 4.6, so index 4.
    p->p[1][0] = quality;
    const int curveRow = mask ? 7 : 2, blendRow = mask ? 8 : 3;
    for (int k = 0; k < 6; ++k) {
        p->p[curveRow][2 * k] = 0.2f * (float)k;
        // Knots are stored as x, y pairs: x runs from 0 to 1 and y rises from 0.3 to 0.95, so the
        // sharpening is mixed in everywhere but never in full.
        p->p[curveRow][2 * k + 1] = 0.3f + 0.13f * (float)k;
    }
    // Opacity is in percent. At 100 with layer mode 0 the filtered colour is stored without a
    // layer blend.
    p->p[blendRow][1] = 100.0f;
    if (mask) {
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.1f;
        p->p[4][0] = 0.7f;
    }
    if (extra == kBlend) {
        p->p[blendRow][0] = 5.0f;
        // 70 percent becomes an opacity of 0.7, which brings the blend path in along with the
        // nonzero layer mode.
        p->p[blendRow][1] = 70.0f;
    }
    if (extra == kGeometry && !mask) {
        // a soft additive rectangle over part of the picture: opacities 0,
        // fractions and 1 all occur
        const int row = 4;
        p->p[row][0] = 1.0f;
        p->p[row][1] = 0.35f;
        p->p[row][2] = 0.6f;
        p->p[row][3] = 0.4f;
        p->p[row][4] = 0.5f;
        p->p[row][5] = 1.0f;
        p->p[row][6] = 0.3f;
        p->p[row][7] = 0.3f;
        p->geometry_needed = 1;
    }
    return p;
}

// One pinned run. The source picture depends only on W and H, so rows that share a size also share
// their input, and their hashes can be compared directly.
struct Case {
    const char *kernel;
    int W, H;
    float strength, quality;
    Extra extra;
    // Pairs of rows that differ only in this flag pin the same hash, so it must not move the
    // output.
    bool panorama;
    // The result must not depend on this: HDLum 150x47 pins one hash for both 1 and 3 threads.
    int threads;
    uint64_t hash;
};

// Every name not matched here ends at the mask kernel, so a new kernel needs its own branch, or
// its rows would run the wrong one.
MP_KernelFunc kernelByName(const std::string &n)
{
    if (n == "HD")
        return MP_calcPixelHDSharpen;
    if (n == "HDLum")
        return MP_calcPixelHDLumSharpen;
    if (n == "UHDLum")
        return MP_calcPixelUHDLumSharpen;
    return MP_calcPixelMaskHDLumSharpen;
}

// quality 0.0: K 1 (UHD: L 11); 0.223: the default (K 2, L 3); 0.5: the UHD
// default (L 15); 1.0: the highest (L 10, UHD L 20).
const Case kCases[] = {
    {"HD", 1, 1, 0.8f, 0.223f, kPlain, false, 1, 0xfe9215ebd6340349ull},
    {"HD", 3, 2, 0.8f, 0.223f, kPlain, false, 1, 0xe6fbbfc3cf8650a0ull},
    {"HD", 37, 29, 0.8f, 0.0f, kPlain, false, 2, 0xe6a7ec4ec7e6a782ull},
    {"HD", 37, 29, 0.8f, 0.223f, kPlain, false, 3, 0xdefc3a0dcb256514ull},
    {"HD", 37, 29, 0.8f, 0.223f, kPlain, true, 3, 0xdefc3a0dcb256514ull},
    {"HD", 53, 31, 1.0f, 1.0f, kPlain, false, 4, 0xd4b294b92ff8e6abull},
    {"HD", 53, 31, 0.6f, 0.223f, kBlend, false, 1, 0x5cab74bf5b71d217ull},
    {"HD", 53, 31, 0.6f, 1.0f, kGeometry, false, 3, 0xc5b53cb3330c36b0ull},

    {"HDLum", 1, 1, 0.8f, 0.223f, kPlain, false, 1, 0xfe9215ebd6340349ull},
    {"HDLum", 2, 5, 0.8f, 0.223f, kPlain, false, 1, 0xd4a9fe852a8b5636ull},
    {"HDLum", 37, 29, 0.8f, 0.0f, kPlain, false, 2, 0x3a0a3ee044b7e134ull},
    {"HDLum", 37, 29, 0.8f, 0.223f, kPlain, false, 3, 0x4b4ca4305d486134ull},
    {"HDLum", 37, 29, 0.8f, 0.223f, kPlain, true, 3, 0x4b4ca4305d486134ull},
    {"HDLum", 77, 45, 1.0f, 1.0f, kPlain, false, 4, 0x1017c92b2f77a061ull},
    {"HDLum", 77, 45, 0.6f, 0.223f, kBlend, false, 1, 0xfe3b15cc119897d3ull},
    {"HDLum", 77, 45, 0.6f, 0.0f, kGeometry, false, 2, 0x987c2c03b26b4c0full},
    {"HDLum", 77, 45, 0.6f, 1.0f, kGeometry, true, 3, 0xe5deefb5f18d24a4ull},
    {"HDLum", 130, 33, 0.5f, 0.223f, kPlain, false, 8, 0xf44083d32359fd89ull},
    {"HDLum", 257, 190, 0.5f, 0.223f, kPlain, false, 8, 0x64e2d117a6b831d0ull},
    /* widths and heights leaving every remainder of the interior strips and
     * their lane groups, on several thread counts (other column runs) */
    {"HDLum", 150, 47, 0.8f, 0.223f, kPlain, false, 1, 0x1b13850624300999ull},
    {"HDLum", 150, 47, 0.8f, 0.223f, kPlain, false, 3, 0x1b13850624300999ull},
    {"HDLum", 203, 29, 0.8f, 0.223f, kPlain, true, 8, 0x448844e910da8962ull},
    {"HDLum", 301, 37, 0.6f, 1.0f, kBlend, false, 3, 0xe55b594ac8365124ull},
    {"HDLum", 139, 53, 0.8f, 0.0f, kPlain, false, 5, 0x97830bbe7732947eull},
    {"HDLum", 139, 53, 0.8f, 0.0f, kGeometry, false, 1, 0x62b4adfd03b50b71ull},

    {"UHDLum", 1, 1, 0.8f, 0.5f, kPlain, false, 1, 0xfe9215ebd6340349ull},
    {"UHDLum", 9, 4, 0.8f, 0.5f, kPlain, false, 1, 0x85966387e91a9221ull},
    {"UHDLum", 37, 29, 0.8f, 0.0f, kPlain, false, 2, 0x3b294802ba7f67c1ull},
    {"UHDLum", 61, 57, 0.8f, 0.5f, kPlain, false, 3, 0xe4223c836dbd9e38ull},
    {"UHDLum", 61, 57, 0.8f, 0.5f, kPlain, true, 3, 0xe4223c836dbd9e38ull},
    {"UHDLum", 101, 99, 1.0f, 1.0f, kPlain, false, 4, 0xbd0c6641976a2482ull},
    {"UHDLum", 61, 57, 0.6f, 0.5f, kBlend, false, 1, 0x64fc5abc09933158ull},
    {"UHDLum", 61, 57, 0.6f, 1.0f, kGeometry, false, 4, 0x43d4f06bead3bfc2ull},
    {"UHDLum", 150, 121, 0.5f, 0.5f, kPlain, false, 8, 0xb5b2b2d747eb12d5ull},

    {"MaskHDLum", 37, 29, 0.8f, 0.223f, kPlain, false, 2, 0x0bd0438ea34cedc3ull},
    {"MaskHDLum", 77, 45, 0.8f, 0.0f, kBlend, false, 3, 0xaf62b085f619f2acull},
};

} // namespace

TEST(HDSharpenExact, OutputBitsArePinned)
{
    // Printing does not replace the comparison: after a deliberate change the run still fails on
    // the old hashes while it lists the new ones.
    const bool print = std::getenv("MP_PRINT_HD_HASHES") != nullptr;
    for (const Case &c : kCases) {
        const bool mask = std::string(c.kernel) == "MaskHDLum";
        auto p = params(mask, c.strength, c.quality, c.extra, c.panorama);
        // The seed is built from the size, 37x29 giving 37029, so changing a row's size changes
        // its picture and its hash.
        const Pic src = photoPic(c.W, c.H, (unsigned)(c.W * 1000 + c.H));
        // The fill value makes a pixel the kernel leaves unwritten show up in the hash.
        Pic dst(src.size(), 0xABCD);
        MP_UI_SetIdealThreadCount(c.threads);
        MP_Params copy = *p;
        // A nonzero return ends the test at once, as the output would not be worth hashing.
        ASSERT_EQ(kernelByName(c.kernel)(c.W, c.H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &copy), 0);
        const uint64_t h = fnv1a(dst);
        if (print)
            std::printf("0x%016" PRIx64 "ull  %s %dx%d q%.3f extra%d pano%d t%d\n", h, c.kernel, c.W, c.H,
                        (double)c.quality, (int)c.extra, (int)c.panorama, c.threads);
        // A mismatch does not stop the loop, so one run reports every row that moved.
        EXPECT_EQ(h, c.hash) << c.kernel << " " << c.W << "x" << c.H << " q" << c.quality << " extra " << c.extra
                             << " panorama " << c.panorama << " threads " << c.threads;
    }
    // The last count set in the loop would otherwise stay in force for later tests, such as the
    // in-place one, which sets none.
    MP_UI_SetIdealThreadCount(4);
}

// In place (source and destination one buffer) gives the pinned bits too.
TEST(HDSharpenExact, InPlaceMatchesSeparateBuffers)
{
    for (const char *k : {"HD", "HDLum", "UHDLum"}) {
        const int W = 45, H = 38;
        // Quality 1.0 selects the largest search windows, where a pixel depends on the most
        // neighbours that an in-place run could already have overwritten.
        auto p = params(false, 0.9f, 1.0f, kPlain, false);
        const Pic src = photoPic(W, H, 5);
        Pic dst(src.size(), 0);
        // Each run gets its own copy, so nothing a kernel writes to its parameters can reach the
        // other run.
        MP_Params a = *p, b = *p;
        ASSERT_EQ(kernelByName(k)(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &a), 0);
        // The in-place run destroys its input, so it works on a copy of the same source.
        Pic inPlace = src;
        ASSERT_EQ(kernelByName(k)(W, H, inPlace.data(), inPlace.data(), 6, 6, &b), 0);
        // Compares whole pictures rather than a pinned hash, so this test needs no new numbers
        // after a deliberate change.
        EXPECT_EQ(inPlace, dst) << k;
    }
}
