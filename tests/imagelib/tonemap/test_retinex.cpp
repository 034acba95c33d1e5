// Multi-scale Retinex: the recursive Gaussian (constant lines stay constant,
// an impulse spreads with unit mass and the asked width), the scales, the
// strength 0 copy, threads and in-place runs, thin pictures and buffer
// failures.
#include "tonemap_fixture.h"
#include "MP_kernels.h"

#include <cmath>

using namespace tmtest;

namespace {

// Tests Retinex from its parts up to whole pictures. The coefficient, line filter and scale
// functions are called directly first and held against properties that can be worked out by hand;
// the two kernels then run on small pictures with blocks built by rxParams(). A filter call needs
// the coefficients computed for its sigma beforehand and two work lines of N + 3 floats.
struct Retinex : Library {};

const Kernel kKernels[] = {MP_calcPixelRetinex, MP_calcPixelLumRetinex};

// The radius is written after tmParams(), so that it replaces whatever value that call left in the
// slot.
std::unique_ptr<MP_Params> rxParams(float radius, float strength, float licomp)
{
    auto p = tmParams(0, strength, licomp, 1.0f);
    p->p[0][0] = radius;
    return p;
}

TEST_F(Retinex, ConstantLineStaysConstantThroughTheRecursiveGaussian)
{
    for (float sigma : {0.2f, 0.5f, 1.0f, 2.4f, 2.5f, 10.0f, 127.0f}) {
        MP_RXcoefs c;
        MP_RX_compute_coefs3(&c, sigma);
        // A recursive step gives B * x plus the last three outputs weighted by b1/b0, b2/b0 and
        // b3/b0. On a constant line these outputs are equal to x, so the line keeps its level when
        // the four factors sum to 1.
        EXPECT_NEAR(c.B + (c.b1 + c.b2 + c.b3) / c.b0, 1.0f, 1e-6f) << sigma;
        // Lengths 1 and 2 are shorter than the three-sample history of the recursion.
        for (int N : {1, 2, 7, 300}) {
            std::vector<float> in((size_t)N * 3, 0.0f), out((size_t)N * 3, -1.0f), w(N + 3), y(N + 3);
            for (int i = 0; i < N; ++i)
                in[(size_t)i * 3] = 42.5f;
            MP_RX_gausssmooth(in.data(), out.data(), w.data(), y.data(), N, 3, &c);
            for (int i = 0; i < N; ++i) {
                EXPECT_NEAR(out[(size_t)i * 3], 42.5f, 42.5f * 2e-4f) << sigma << " " << N << " " << i;
                EXPECT_EQ(out[(size_t)i * 3 + 1], -1.0f); // samples between the step untouched
            }
        }
    }
}

TEST_F(Retinex, AnImpulseSpreadsWithUnitMassAndTheAskedWidth)
{
    for (float sigma : {3.0f, 8.0f, 20.0f}) {
        MP_RXcoefs c;
        MP_RX_compute_coefs3(&c, sigma);
        // The line reaches 400 samples to each side, 20 times the largest sigma, so the cut tails
        // hardly count.
        const int N = 801, mid = 400;
        std::vector<float> in(N, 0.0f), out(N), w(N + 3), y(N + 3);
        in[mid] = 1.0f;
        MP_RX_gausssmooth_hor(in.data(), out.data(), w.data(), y.data(), N, &c);
        // The second moment is taken about the place of the impulse, so a shifted response would
        // also come out too wide.
        double sum = 0, var = 0;
        for (int i = 0; i < N; ++i) {
            sum += out[i];
            var += out[i] * (double)(i - mid) * (i - mid);
        }
        EXPECT_NEAR(sum, 1.0, 1e-3) << sigma;
        // the third-order recursion is known to come out slightly wide
        EXPECT_NEAR(std::sqrt(var / sum), sigma, 0.15 * sigma) << sigma;
    }
}

TEST_F(Retinex, ScalesGrowQuadraticallyToHalfTheLargest)
{
    // The values follow 2 + (largest / 2) * ((i + 1) / n)^2: for 2 scales and 43 that is 2 + 21.5
    // / 4 = 7.375 and 2 + 21.5 = 23.5.
    float t[16];
    MP_RX_retinex_scales_distribution(t, 2, 43.0f);
    EXPECT_FLOAT_EQ(t[0], 7.375f);
    EXPECT_FLOAT_EQ(t[1], 23.5f);
    MP_RX_retinex_scales_distribution(t, 5, 250.0f);
    EXPECT_FLOAT_EQ(t[4], 127.0f);
    EXPECT_FLOAT_EQ(t[0], 2.0f + 125.0f / 25.0f);
}

TEST_F(Retinex, StrengthZeroIsAnExactCopy)
{
    const int W = 21, H = 14;
    const Pic src = randomPic(W, H, 3);
    for (Kernel k : kKernels) {
        auto p = rxParams(0.5f, 0.0f, 0.5f);
        int rc = -5;
        EXPECT_EQ(run(k, W, H, src, *p, &rc), src);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(runInPlace(k, W, H, src, *p), src);
    }
}

TEST_F(Retinex, FullStrengthGivesTheRetinexPictureAndAFlatPictureStaysFlat)
{
    const int W = 30, H = 20;
    const Pic flat = mptest::flatPic(W, H, 20000, 20000, 20000);
    for (Kernel k : kKernels) {
        auto p = rxParams(0.5f, 1.0f, 0.5f);
        const Pic out = run(k, W, H, flat, *p);
        // Compared with the first sample and not with 20000: the check asks for flatness and
        // leaves the level itself open.
        for (size_t i = 1; i < out.size(); ++i)
            ASSERT_NEAR(out[i], out[0], 2) << i;
    }
    // A bright spot on a dark ground stands out against it after Retinex.
    Pic spot = mptest::flatPic(W, H, 3000, 3000, 3000);
    for (int c = 0; c < 3; ++c)
        spot[3 * (10 * W + 15) + c] = 40000;
    auto p = rxParams(0.5f, 1.0f, 0.5f);
    const Pic out = run(MP_calcPixelRetinex, W, H, spot, *p);
    EXPECT_GT(out[3 * (10 * W + 15)], out[3 * (2 * W + 2)]);
}

TEST_F(Retinex, OneThreadEqualsEightAndInPlaceEqualsSeparateBuffers)
{
    const int W = 37, H = 29;
    const Pic src = randomPic(W, H, 9);
    for (Kernel k : kKernels) {
        auto p = rxParams(1.0f, 0.7f, 0.3f);
        expectThreadAndPlaceInvariant(k, W, H, src, *p, "reduced");
        // An opacity below 100 % selects the full task; the same block ran the reduced one above.
        p->p[6][1] = 40.0f;
        expectThreadAndPlaceInvariant(k, W, H, src, *p, "full");
    }
}

// Thin pictures: every pixel is written, and a damaged radius, strength,
// light compression or layer opacity from a file acts as its default or
// clamped value.
TEST_F(Retinex, OnePixelPicturesWithDamagedValuesActAsTheirClampedValues)
{
    using namespace mptest;
    // In the order of kKernels, since one index serves both.
    const char *names[] = {"Retinex", "LumRetinex"};
    for (int i = 0; i < 2; ++i) {
        auto p = rxParams(1.0f, 0.7f, 0.5f);
        p->p[6][1] = 60.0f;
        expectThinPicturesActAs(kKernels[i], *p,
                                sliderDamages(0, 0, 0.5f) + sliderDamages(1, 0, 0.35f) + sliderDamages(2, 0, 0.5f) +
                                    opacityDamages(6),
                                names[i], 11);
    }
}

TEST_F(Retinex, MissingBuffersReturnMinusOneAndLeaveTheDestination)
{
    Pic src(3 * 16, 100), dst(3 * 16, 0x4321);
    auto p = rxParams(0.5f, 1.0f, 0.5f);
    // The size claimed is 9e10 pixels while the buffers hold 16, so the kernel has to refuse
    // before it reads or writes a sample.
    for (Kernel k : kKernels)
        EXPECT_EQ(k(300000, 300000, src.data(), dst.data(), 6, 6, p.get()), -1);
    EXPECT_EQ(dst, Pic(3 * 16, 0x4321));
}

} // namespace
