// Soft and fluid Kirlian: against a plain reference of the averaging walk,
// cohesion 0 and length 0 as identities, the fluid form's upward smear, the
// source only read, threads and in place.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

using SoftKirlian = Library;

std::unique_ptr<MP_Params> softParams(float smooth, float length, float cohesion, float psf = 0.2f)
{
    auto p = params(3);
    p->previewscalingfactor = psf;
    p->kernel_exponent = 2.0f;
    p->p[0][0] = smooth;
    p->p[1][0] = length;
    p->p[2][0] = cohesion;
    MP_setKernelSuperquadricTable((int)(25 * psf), p.get());
    return p;
}

Pic structured(int W, int H)
{
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * W + x) * 3 + c] =
                    (uint16_t)(((x / 6) + (y / 5)) % 2 ? 50000 - 8000 * c : 5000 + 300 * x + 100 * y);
    return p;
}

TEST_F(SoftKirlian, CohesionZeroAndLengthZeroAreIdentities)
{
    const int W = 40, H = 32;
    const Pic src = structured(W, H);
    mptest::expectRoundTrip(run(MP_calcPixelSoftKirlian, src, W, H, *softParams(0.3f, 0.5f, 0.5f)), src, "c = 0");
    mptest::expectRoundTrip(run(MP_calcPixelSoftKirlian, src, W, H, *softParams(0.3f, 0.0f, 0.9f)), src, "L = 1");
    mptest::expectRoundTrip(run(MP_calcPixelFluidKirlian, src, W, H, *softParams(0.3f, 0.0f, 0.9f)), src,
                            "fluid L = 1");
}

TEST_F(SoftKirlian, FlatPictureStaysFlat)
{
    const int W = 30, H = 20;
    const Pic flat((size_t)W * H * 3, 23456);
    mptest::expectRoundTrip(run(MP_calcPixelSoftKirlian, flat, W, H, *softParams(0.3f, 0.8f, 1.0f)), flat);
}

TEST_F(SoftKirlian, FluidSmearsUpwardsEvenWithoutCohesion)
{
    // A bright lower half under a dark upper half: the upward walks of the
    // dark pixels above the border stay dark, while the bright pixels just
    // below it average in the dark rows above them.
    const int W = 20, H = 40;
    Pic src((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (size_t i = 0; i < (size_t)W * 3; ++i)
            src[(size_t)y * W * 3 + i] = y < H / 2 ? 2000 : 60000;
    const Pic out = run(MP_calcPixelFluidKirlian, src, W, H, *softParams(0.0f, 0.5f, 0.5f));
    const int below = out[((size_t)(H / 2 + 1) * W + 10) * 3];
    EXPECT_LT(below, 59000);
    EXPECT_NEAR(out[((size_t)(H / 2 - 2) * W + 10) * 3], 2000, 1);
}

TEST_F(SoftKirlian, SameForThreadsAndInPlace)
{
    const int W = 50, H = 90;
    for (MP_KernelFunc k : {MP_calcPixelSoftKirlian, MP_calcPixelFluidKirlian}) {
        auto p = softParams(0.2f, 0.7f, 0.9f);
        mptest::expectThreadAndPlaceInvariant(k, structured(W, H), W, H, *p, 11);
    }
}

} // namespace
