// Gauss smoothing: the radius table, the four box passes of the library's
// blur (a share of the smaller side), the layer opacity against the source,
// slider 0 and tiny pictures, thread counts, in place and allocation failure.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "denoise/mp_denoise.h"
#include "denoise_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace dntest;

namespace {

constexpr float k16 = 1.5259022e-05f;

std::unique_ptr<MP_Params> gaussParams(float radius, float opacity = 100.0f)
{
    auto p = baseParams(-1, 1);
    p->p[0][0] = radius;
    p->p[1][1] = opacity;
    return p;
}

// Moving averages of half width r / 4, four times each way (the library's
// blur, written out): rows then columns, edge pixels repeated.
Pic boxReference(const Pic &src, int W, int H, int r)
{
    const int h = r / 4;
    Pic a = src;
    if (h == 0)
        return a;
    for (int pass = 0; pass < 4; ++pass) {
        Pic b(a.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    long s = 0;
                    for (int d = -h; d <= h; ++d)
                        s += a[((size_t)y * W + std::min(W - 1, std::max(0, x + d))) * 3 + c];
                    b[((size_t)y * W + x) * 3 + c] = (uint16_t)(s / (2 * h + 1));
                }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    long s = 0;
                    for (int d = -h; d <= h; ++d)
                        s += b[((size_t)std::min(H - 1, std::max(0, y + d)) * W + x) * 3 + c];
                    a[((size_t)y * W + x) * 3 + c] = (uint16_t)(s / (2 * h + 1));
                }
    }
    return a;
}

} // namespace

TEST(GaussSmooth, RadiusTable)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float v;
        int W, H, r;
    } cases[] = {
        {0.0f, 1000, 600, 0}, {1.0f, 1000, 600, 288}, {0.1f, 1000, 600, (int)(std::pow(0.1f, 1.3f) * 600.0f * 0.48f)},
        {1.0f, 8, 100, 3},    {7.5f, 1000, 600, 288}, {nan, 1000, 600, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_GaussSmoothRadius(c.v, c.W, c.H), c.r) << c.v;
}

TEST(GaussSmooth, BlursAndBlendsWithTheSource)
{
    const int W = 40, H = 33;
    const Pic src = texturePic(W, H, 6);
    for (float opacity : {100.0f, 40.0f}) {
        SCOPED_TRACE(opacity);
        auto p = gaussParams(0.5f, opacity);
        const int r = MP_GaussSmoothRadius(0.5f, W, H);
        ASSERT_GE(r / 4, 1);
        // the library's blur (its fixed-point normalisation loses a little
        // per pass), close to the plain four-pass box of half width r / 4
        Pic blur(src.size()), s2 = src;
        ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(r, 4, W, H, s2.data(), blur.data(), 6, 6), 0);
        EXPECT_LE(maxDiff(blur, boxReference(src, W, H, r)), 700);
        EXPECT_GT(maxDiff(blur, boxReference(src, W, H, r + 4)), 700);
        const Pic got = run(MP_calcPixelGaussSmooth, src, W, H, p.get());
        const float op = opacity * 0.01f;
        Pic expect(src.size());
        for (size_t i = 0; i < src.size(); ++i) {
            const float f = std::min(1.0f, blur[i] * k16 * op + src[i] * k16 * (1.0f - op));
            expect[i] = (uint16_t)(int)(f * 65535.0f);
        }
        EXPECT_LE(maxDiff(got, expect), 1);
        EXPECT_EQ(runInPlace(MP_calcPixelGaussSmooth, src, W, H, p.get()), got);
        Pic one;
        {
            ThreadScope ts(1);
            one = run(MP_calcPixelGaussSmooth, src, W, H, p.get());
        }
        ThreadScope ts(8);
        EXPECT_EQ(run(MP_calcPixelGaussSmooth, src, W, H, p.get()), one);
    }
    // slider 0 and a picture under 9 pixels high: no blur, the source
    // through the round trip
    auto p0 = gaussParams(0.0f);
    EXPECT_LE(maxDiff(run(MP_calcPixelGaussSmooth, src, W, H, p0.get()), src), 1);
    const Pic thin = texturePic(50, 8, 2);
    auto p1 = gaussParams(1.0f);
    EXPECT_LE(maxDiff(run(MP_calcPixelGaussSmooth, thin, 50, 8, p1.get()), thin), 1);
    expectRefusesImpossibleSize(MP_calcPixelGaussSmooth, p1.get());
}
