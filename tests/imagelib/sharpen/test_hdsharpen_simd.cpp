// HD chrominance, HD / UHD luminance and mask-guided HD sharpen (and the HD
// denoise, which shares their strips) on both vector paths: the baseline (four lanes) and the AVX2 build (eight lanes) of the
// interior strips must give the same bytes, at sizes that cut the strips at
// every kind of edge, on one and four threads, with and without a selective
// geometry. (test_hdsharpen_reference.cpp checks the default path against the
// formulas, test_hdsharpen_exact.cpp pins its output.)
#include "mp_test_guard.h"
#include "MP_calc.h"
#include "MP_kernels.h"
#include "core/mp_simd.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Pic = mptest::Pic48;

// Sets the vector path for its lifetime and restores the one before.
using VectorLevel = mptest::SettingGuard<MP_GetVectorLevel, MP_SetVectorLevel>;

// Edges, gradients and noise: the similarity weights take many values, and
// flat black and white patches give zero distances and clipped results.
Pic photoPic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                int v = ((x / 5 + y / 3) % 2 ? 42000 : 14000) + x * 29 + y * 13 + c * 1100 + (int)(rng() % 4000);
                if ((x / 9 + y / 4) % 7 == 0)
                    v = 0;
                else if ((x / 9 + y / 4) % 7 == 3)
                    v = 65535;
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)(v > 65535 ? 65535 : v);
            }
    return p;
}

struct Kernel {
    const char *name;
    MP_KernelFunc fn;
    bool mask;
    float defaultQuality;
};
const Kernel kKernels[] = {{"HD", MP_calcPixelHDSharpen, false, 0.223f},
                           {"HDLum", MP_calcPixelHDLumSharpen, false, 0.223f},
                           {"UHDLum", MP_calcPixelUHDLumSharpen, false, 0.5f},
                           {"MaskHDLum", MP_calcPixelMaskHDLumSharpen, true, 0.223f},
                           // the HD denoise runs the same strips with the mean taken
                           {"DeNoiseHD", MP_calcPixelDeNoiseHD, false, 0.223f},
                           {"DeNoiseLumHD", MP_calcPixelDeNoiseLumHD, false, 0.223f},
                           {"DeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD, false, 0.5f}};

std::unique_ptr<MP_Params> params(const Kernel &k, float quality, bool geometry)
{
    auto p = mptest::zeroedParams(0.299f, 0.587f, 0.114f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = 0.7f;
    p->p[1][0] = quality;
    const int curveRow = k.mask ? 7 : 2, blendRow = k.mask ? 8 : 3, geoRow = k.mask ? 9 : 4;
    for (int i = 0; i < 6; ++i) {
        p->p[curveRow][2 * i] = 0.2f * (float)i;
        p->p[curveRow][2 * i + 1] = 0.3f + 0.13f * (float)i;
    }
    p->p[blendRow][1] = 100.0f;
    if (k.mask) {
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.1f;
        p->p[4][0] = 0.7f;
    }
    if (geometry) {
        // a soft additive rectangle over part of the picture: opacities 0,
        // fractions and 1 all occur
        p->p[geoRow][0] = 1.0f;
        p->p[geoRow][1] = 0.35f;
        p->p[geoRow][2] = 0.6f;
        p->p[geoRow][3] = 0.4f;
        p->p[geoRow][4] = 0.5f;
        p->p[geoRow][5] = 1.0f;
        p->p[geoRow][6] = 0.3f;
        p->p[geoRow][7] = 0.3f;
        p->geometry_needed = 1;
    }
    return p;
}

Pic run(int level, int threads, const Kernel &k, const Pic &src, int W, int H, const MP_Params &p)
{
    VectorLevel scope(level);
    mptest::ThreadCount tc(threads);
    Pic dst(src.size(), 0x5A5A);
    MP_Params copy = p;
    EXPECT_EQ(k.fn(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &copy), 0);
    return dst;
}

} // namespace

TEST(HDSharpenPaths, BaselineAndAvx2GiveTheSameBytes)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    // 1x1 and 7x5: no interior at all; 45x31 and 61x40: interiors whose
    // widths are no multiple of four or eight lanes; 203x37: more than one
    // chrominance strip (64 columns) in a row; 290x44: more than one
    // luminance strip (128 columns) and a strip height (16) cut short;
    // 600x3: a panorama strip with no interior rows.
    const struct {
        int W, H;
    } sizes[] = {{1, 1}, {7, 5}, {45, 31}, {61, 40}, {203, 37}, {290, 44}, {600, 3}};
    int compared = 0;
    for (const Kernel &k : kKernels) {
        // quality 0 (patch radius 1), the default and the highest
        for (float quality : {0.0f, k.defaultQuality, 1.0f}) {
            for (bool geometry : {false, true}) {
                if (k.mask && geometry && quality == 0.0f)
                    continue;
                auto p = params(k, quality, geometry);
                for (const auto &s : sizes) {
                    const Pic src = photoPic(s.W, s.H, (unsigned)(s.W * 31 + s.H));
                    const Pic base1 = run(MP_VECTOR_BASELINE, 1, k, src, s.W, s.H, *p);
                    for (int threads : {1, 4}) {
                        SCOPED_TRACE(testing::Message() << k.name << " quality " << quality << " geometry " << geometry
                                                        << " " << s.W << "x" << s.H << " threads " << threads);
                        const Pic avx2 = run(MP_VECTOR_AVX2, threads, k, src, s.W, s.H, *p);
                        ASSERT_EQ(mptest::maxDiff(base1, avx2), 0);
                        ASSERT_EQ(avx2, base1);
                        if (threads > 1) {
                            ASSERT_EQ(run(MP_VECTOR_BASELINE, threads, k, src, s.W, s.H, *p), base1);
                        }
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 0);
}

// The pictures above must reach the strips at all: with the AVX2 path on, a
// picture whose interior is many strips wide sharpens (the comparison above
// would also pass if both paths left the picture alone).
TEST(HDSharpenPaths, TheFixturesShowAnEffect)
{
    const int W = 290, H = 44;
    const Pic src = photoPic(W, H, 1);
    for (const Kernel &k : kKernels) {
        SCOPED_TRACE(k.name);
        auto p = params(k, k.defaultQuality, false);
        const Pic out = run(MP_GetVectorLevel(), 1, k, src, W, H, *p);
        EXPECT_GT(mptest::maxDiff(out, src), 100);
    }
}
