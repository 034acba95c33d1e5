// Light tuner: the flat-picture factor 1 + q/2, the relief against a plain
// loop from the formulas, and buffer sharing and thread counts.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_pictures.h"
#include "tone/mp_tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Pic = mptest::Pic48;

// Panorama mode and thread count are library-wide settings that outlive a test, so both are put
// back after each one. A failed MP_UI_Init is fatal in SetUp, and the test body is then skipped.
struct LightTuner : ::testing::Test {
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

// Neutral settings for half-width R: light at the centre (0.5, 0.5) and layer value 100. The added
// 0.0001 keeps the radius value just above R / 50, so for R = 2 it is 0.0401 and 50 times that is
// 2.005, which still truncates to 2.
std::unique_ptr<MP_Params> params(int R)
{
    auto p = mptest::zeroedParams(0.299f, 0.587f, 0.114f);
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 100000.0f;
    p->p[0][0] = (float)R / 50.0f + 0.0001f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[2][1] = 0.5f;
    p->p[3][1] = 100.0f;
    // Each row dy of the window gets the same half-width, stored at 500 + dy. That makes the
    // window square, as the plain loop below assumes.
    for (int dy = -R; dy <= R; ++dy)
        p->lx[500 + dy] = (short)R;
    p->lx_max = (short)R;
    return p;
}

// The kernel gets private copies of picture and settings, so one src and p can serve several runs.
// The return code is checked with EXPECT because ASSERT needs a function returning void.
Pic run(int W, int H, const Pic &src, const MP_Params &p, bool inPlace = false)
{
    Pic in = src, out(src.size(), 0);
    std::unique_ptr<MP_Params> q(new MP_Params(p));
    EXPECT_EQ(MP_calcPixelLightTuner(W, H, in.data(), inPlace ? in.data() : out.data(), 6, 6, q.get()), 0);
    return inPlace ? in : out;
}

TEST_F(LightTuner, FlatPictureUnderTheCentreLightIsMultipliedBy1_5005)
{
    const int W = 9, H = 6;
    for (uint16_t v : {0, 1000, 30000, 43690, 50000}) {
        Pic src((size_t)W * H * 3, v);
        const Pic out = run(W, H, src, *params(2));
        // With no slope and a centred light the cosine is 1, leaving 1 + q/2 with q = 1.001. It is
        // computed in float like the product below, since the result is truncated: 1000 gives
        // 1500, while 43690 gives 65556 and clamps.
        const float a = 1.0f + (2.0f * 0.5f + 0.001f) * 0.5f;
        EXPECT_FLOAT_EQ(a, 1.5005f);
        for (uint16_t o : out)
            EXPECT_EQ(o, std::min(65535, (int)((float)v * a))) << v;
    }
}

TEST_F(LightTuner, ReliefMatchesThePlainFormulas)
{
    const int W = 16, H = 11, R = 2;
    const Pic src = mptest::randomPic(W, H, 41);
    auto p = params(R);
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.8f;
    p->p[2][1] = 0.25f;
    const Pic out = run(W, H, src, *p);
    std::vector<double> L((size_t)W * H);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = (double)(((unsigned)(0.299f * 16384) * src[3 * i] + (unsigned)(0.587f * 16384) * src[3 * i + 1] +
                         (unsigned)(0.114f * 16384) * src[3 * i + 2]) >>
                        14) /
               65535.0;
    // Odd weight: the sign follows the side and the centre counts nothing. For R = 2 the sizes are
    // about 0.0620 at distance 1 and 0.0293 at 2.
    auto w = [&](int j) {
        return j == 0 ? 0.0 : (j > 0 ? 1.0 : -1.0) / (M_PI * R * R) * std::exp(-(double)j * j / (R * R));
    };
    const double q = 2 * 0.3 + 0.001, Lx = 0.3 * 0.5, Ly = 0.5 * (0.25 - 0.5), Lz = 0.1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double Sx = 0, Nx = 0, Sy = 0, Ny = 0;
            const double L0 = L[(size_t)y * W + x];
            for (int ky = -R; ky <= R; ++ky) {
                if (y + ky < 0 || y + ky >= H)
                    continue;
                double Drow = 0;
                int n = 0;
                for (int kx = -R; kx <= R; ++kx) {
                    if (x + kx < 0 || x + kx >= W)
                        continue;
                    const double d = L0 - L[(size_t)(y + ky) * W + x + kx];
                    Sx += d * w(kx);
                    Nx += std::fabs(w(kx));
                    Drow += d;
                    ++n;
                }
                // The vertical weight is constant along a row, so the row's sum and sample count
                // are enough. Ny counts only samples inside the picture, which keeps gy a weighted
                // mean at the borders.
                Sy += Drow * w(ky);
                Ny += n * std::fabs(w(ky));
            }
            const double gx = Nx > 0 ? Sx / Nx : Sx, gy = Ny > 0 ? Sy / Ny : Sy;
            // Cosine between the surface normal (gx, gy, 1) and the light. Where the picture is
            // level this is 0.1 / 0.2194 = 0.456, and the factor becomes about 0.81.
            const double c =
                (Lx * gx + Ly * gy + Lz) / (std::sqrt(gx * gx + gy * gy + 1) * std::sqrt(Lx * Lx + Ly * Ly + Lz * Lz));
            const double a = std::pow(std::fabs(c), q) * (1 + q / 2);
            for (int ch = 0; ch < 3; ++ch) {
                const double want = std::min(65535.0, src[3 * ((size_t)y * W + x) + ch] * a);
                // the power is a table over |cos| in steps of 1/65535
                EXPECT_NEAR(out[3 * ((size_t)y * W + x) + ch], want, 2.0 + want * 2e-4) << x << "," << y;
            }
        }
}

TEST_F(LightTuner, SameResultInPlaceAndOnAnyThreadCount)
{
    const int W = 33, H = 19;
    const Pic src = mptest::randomPic(W, H, 12);
    for (bool pano : {false, true})
        for (float opacity : {100.0f, 70.0f}) {
            MP_UI_SetPanoramaMode(pano);
            auto p = params(3);
            p->p[2][0] = 0.2f;
            p->p[3][1] = opacity;
            MP_UI_SetIdealThreadCount(1);
            const Pic one = run(W, H, src, *p);
            MP_UI_SetIdealThreadCount(8);
            EXPECT_EQ(run(W, H, src, *p), one);
            EXPECT_EQ(run(W, H, src, *p, true), one);
            // Guards against a kernel that merely copies its input, which would pass the
            // comparisons above.
            EXPECT_NE(one, src);
        }
}

} // namespace
