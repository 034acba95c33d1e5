// Sharpen on both vector paths: the baseline and the AVX2 build of the row
// loops must give the same bytes (test_sharpen.cpp checks the default path
// against the neighbourhood formula).
#include "MP_calc.h"
#include "core/mp_simd.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Pic = mptest::Pic48;

class VectorLevel
{
public:
    explicit VectorLevel(int level) : old_(MP_GetVectorLevel()) { MP_SetVectorLevel(level); }
    ~VectorLevel() { MP_SetVectorLevel(old_); }

private:
    int old_;
};

std::unique_ptr<MP_Params> params(float strength, const float curve[6])
{
    auto p = mptest::zeroedParams(0.299f, 0.587f, 0.114f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = strength;
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * (float)k;
        p->p[1][2 * k + 1] = curve[k];
    }
    p->p[2][1] = 100.0f;
    return p;
}

// A picture with black pixels (centre luminance 0), flat patches (no
// contrast) and saturated ones beside the noise.
Pic mixedPic(int W, int H, unsigned seed)
{
    Pic p = mptest::randomPic(W, H, seed);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t *px = &p[((size_t)y * W + x) * 3];
            const int kind = (x / 3 + y / 2 + (int)seed) % 5;
            if (kind == 0)
                px[0] = px[1] = px[2] = 0;
            else if (kind == 1)
                px[0] = px[1] = px[2] = 30000;
            else if (kind == 2)
                px[0] = px[1] = px[2] = 65535;
        }
    return p;
}

Pic run(int level, MP_KernelFunc k, const Pic &src, int W, int H, const MP_Params &p)
{
    VectorLevel scope(level);
    return mptest::runKernel(k, src, W, H, p, 0x5A5A);
}

} // namespace

TEST(SharpenPaths, BaselineAndAvx2GiveTheSameBytes)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    const struct {
        int W, H;
    } sizes[] = {{1, 1}, {2, 3}, {1, 9}, {9, 1}, {37, 11}, {300, 5}};
    const float rising[6] = {0.0f, 0.3f, 0.5f, 0.9f, 1.0f, 1.0f};
    const float flat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    const float strengths[] = {0.0f, 0.5f, 1.0f, 3.0f, -2.0f, NAN};
    for (const auto &sz : sizes)
        for (int pano : {0, 1})
            for (int threads : {1, 4})
                for (float s : strengths)
                    for (const float *curve : {rising, flat}) {
                        mptest::PanoramaMode ps(pano);
                        mptest::ThreadCount ts(threads);
                        const Pic src = mixedPic(sz.W, sz.H, 3u + (unsigned)sz.W);
                        auto p = params(s, curve);
                        const std::string at = std::to_string(sz.W) + "x" + std::to_string(sz.H) + " panorama " +
                                               std::to_string(pano) + " strength " + std::to_string(s);
                        EXPECT_EQ(run(MP_VECTOR_BASELINE, MP_calcPixelSharpen, src, sz.W, sz.H, *p),
                                  run(MP_VECTOR_AVX2, MP_calcPixelSharpen, src, sz.W, sz.H, *p))
                            << at;
                        auto q = params(s, curve);
                        q->p[1][0] = 0.6f;
                        EXPECT_EQ(run(MP_VECTOR_BASELINE, MP_calcPixelSubSharpen, src, sz.W, sz.H, *q),
                                  run(MP_VECTOR_AVX2, MP_calcPixelSubSharpen, src, sz.W, sz.H, *q))
                            << "sub-sharpen " << at;
                    }
}
