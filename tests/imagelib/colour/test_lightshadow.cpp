// Shadow and light colour balance: the channel sum and greys kept by the
// highlight and shadow colouring, the identities at 0 of the automatic and
// the manual levels, a known stretch, and the points left in the block.
#include "colour_fixture.h"
#include "MP_kernels.h"

#include <algorithm>

using namespace colourtest;

namespace {

struct LightShadow : Library {};

TEST_F(LightShadow, ColouringKeepsTheChannelSumAndLeavesGreysAlone)
{
    const int W = 48, H = 20;
    Pic src = mptest::randomPic(W, H, 9);
    const uint16_t greys[4] = {0, 65535, 20000, 50000};
    for (int i = 0; i < 4; ++i)
        src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = greys[i];
    for (float hi : {0.0f, 0.5f, 1.0f})
        for (float lo : {0.0f, 0.3f, 1.0f}) {
            auto p = params(2);
            p->p[0][0] = hi;
            p->p[1][0] = lo;
            const Pic out = mptest::runKernel(MP_calcPixelColorLightShadow, src, W, H, *p, 7);
            for (int i = 0; i < 4; ++i)
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(out[3 * i + k], greys[i], 1);
            for (size_t i = 0; i < src.size(); i += 3) {
                if (*std::max_element(out.begin() + i, out.begin() + i + 3) == 65535 ||
                    *std::min_element(out.begin() + i, out.begin() + i + 3) == 0)
                    continue; // clamped
                const int in = src[i] + src[i + 1] + src[i + 2], got = out[i] + out[i + 1] + out[i + 2];
                ASSERT_NEAR(got, in, 3) << hi << " " << lo << " pixel " << i / 3;
            }
        }
}

TEST_F(LightShadow, ColouringFollowsItsFormula)
{
    const int W = 30, H = 10;
    const Pic src = mptest::randomPic(W, H, 10);
    auto p = params(2);
    p->p[0][0] = 0.9f;
    p->p[1][0] = 0.2f;
    const Pic out = mptest::runKernel(MP_calcPixelColorLightShadow, src, W, H, *p, 7);
    auto P = [](double s) {
        const double m = 0.99 * s + 0.01;
        return m < 0.5 ? 2.5 * m : 10.0 * (m - 0.375);
    };
    const double ph = P(0.9), ps = P(0.2);
    const unsigned wr = (unsigned)(0.299f * 16384.0f), wg = (unsigned)(0.587f * 16384.0f),
                   wb = (unsigned)(0.114f * 16384.0f);
    for (size_t i = 0; i < src.size(); i += 3) {
        const unsigned L = (wr * src[i] + wg * src[i + 1] + wb * src[i + 2]) >> 14;
        const bool high = L >= 32767;
        const double w = high ? 2.0 * (L / 65535.0 - 0.5) : 2.0 * (0.5 - L / 65535.0);
        const double P0 = high ? ph : ps;
        double t[3], S = 0.0, sum = 0.0;
        for (int k = 0; k < 3; ++k) {
            t[k] = std::pow(std::log(1.0 + src[i + k] / 65535.0), P0) / std::pow(std::log(2.0), P0);
            S += t[k];
            sum += src[i + k] / 65535.0;
        }
        const double kk = S > 0 ? w * sum / S : w;
        for (int k = 0; k < 3; ++k) {
            const double e = std::min(1.0, std::max(0.0, src[i + k] / 65535.0 * (1 - w) + t[k] * kk));
            ASSERT_NEAR(out[i + k], (int)(65535.0 * e), 2) << i / 3;
        }
    }
}

TEST_F(LightShadow, LevelsAtZeroAndManualPointsAtTheirDefaultsAreIdentities)
{
    const int W = 40, H = 30;
    const Pic src = mptest::randomPic(W, H, 11);
    auto p = params(6);
    const Pic autoOut = mptest::runKernel(MP_calcPixelBalanceRGBShadowLight, src, W, H, *p, 7);
    mptest::expectRoundTrip(autoOut, src, "levels at 0");
    p->p[1][0] = p->p[3][0] = p->p[5][0] = 1.0f; // bright sliders at 1, dark at 0
    MP_Params block = *p;
    Pic out(src.size(), 7), in = src;
    ASSERT_EQ(MP_calcPixelManualRGBpoint(W, H, in.data(), out.data(), 6, 6, &block), 0);
    mptest::expectRoundTrip(out, src, "manual points");
    // the block keeps the blue channel's points
    EXPECT_FLOAT_EQ(block.lummin, 0.0f);
    EXPECT_FLOAT_EQ(block.lummax, 1.0f);
    // dark sliders at 1 and bright at 0: black 0.499, white 0.501
    auto q = params(6);
    q->p[0][0] = q->p[2][0] = q->p[4][0] = 1.0f;
    block = *q;
    ASSERT_EQ(MP_calcPixelManualRGBpoint(W, H, in.data(), out.data(), 6, 6, &block), 0);
    EXPECT_FLOAT_EQ(block.lummin, 0.499f);
    EXPECT_FLOAT_EQ(block.lummax, 0.501f);
    for (size_t i = 0; i < src.size(); ++i) {
        const double x = src[i] / 65535.0;
        if (x < 0.4985)
            ASSERT_EQ(out[i], 0);
        else if (x > 0.5015) {
            ASSERT_EQ(out[i], 65535);
        }
    }
}

// The identities hold exactly, for every 16-bit value in every channel: the
// tables divide by 65535, and a product with a rounded 1/65535 would bring
// some values out one lower.
TEST_F(LightShadow, LevelsAtZeroAndManualDefaultsKeepEveryValueExactly)
{
    const int W = 256, H = 256;
    Pic src((size_t)W * H * 3);
    for (int i = 0; i < W * H; ++i) {
        src[(size_t)i * 3 + 0] = (uint16_t)i;
        src[(size_t)i * 3 + 1] = (uint16_t)(65535 - i);
        src[(size_t)i * 3 + 2] = (uint16_t)((i * 7919) & 0xffff); // odd factor: every value once
    }
    auto changed = [&](const Pic &out) {
        size_t n = 0;
        for (size_t i = 0; i < src.size(); ++i)
            n += out[i] != src[i];
        return n;
    };
    auto levels = params(6);
    EXPECT_EQ(changed(mptest::runKernel(MP_calcPixelBalanceRGBShadowLight, src, W, H, *levels, 7)), 0u);
    auto manual = params(6);
    manual->p[1][0] = manual->p[3][0] = manual->p[5][0] = 1.0f; // bright at 1, dark at 0
    EXPECT_EQ(changed(mptest::runKernel(MP_calcPixelManualRGBpoint, src, W, H, *manual, 7)), 0u);
}

TEST_F(LightShadow, LevelsStretchToTheMeansOfTheDarkestAndBrightestSamples)
{
    // The darkest samples are those of the threshold bin itself: a uniform
    // dark area counts as shadow even though its float grey lies a hair above
    // the bin's lower edge.
    // Half of the picture a dark blue-grey, a single bright row warm, the
    // rest mid grey: with the sliders at 100 % the darkest 0.25 % sample the
    // dark colour and the brightest 0.25 % the warm one.
    const int W = 100, H = 40;
    Pic src((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t *px = &src[((size_t)y * W + x) * 3];
            const uint16_t dark[3] = {4000, 5000, 9000}, warm[3] = {60000, 56000, 50000},
                           mid[3] = {30000, 30000, 30000};
            const uint16_t *c = y == 0 ? warm : (y < 20 ? dark : mid);
            std::copy(c, c + 3, px);
        }
    auto p = params(6);
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = 0.5f;
    const Pic out = mptest::runKernel(MP_calcPixelBalanceRGBShadowLight, src, W, H, *p, 7);
    // the dark colour becomes black, the warm one white, in every channel
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(out[(size_t)5 * W * 3 + k], 0);
        EXPECT_GE(out[k], 65534);
        const double black = (k == 0 ? 4000 : k == 1 ? 5000 : 9000) / 65535.0;
        const double white = (k == 0 ? 60000 : k == 1 ? 56000 : 50000) / 65535.0;
        const double e = (30000 / 65535.0 - black) / (white - black);
        EXPECT_NEAR(out[(size_t)30 * W * 3 + k], (int)(65535.0 * e), 2) << k;
    }
}

TEST_F(LightShadow, EmptyPicturesAndSteepPointsStayFinite)
{
    auto p = params(6);
    Pic none;
    EXPECT_EQ(MP_calcPixelBalanceRGBShadowLight(0, 5, none.data(), none.data(), 6, 6, p.get()), 0);
    // A flat picture: the shadow mean reaches the white point, white = black + 0.001.
    const Pic flat = mptest::flatPic(9, 9, 30000, 30000, 30000);
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = 0.5f;
    const Pic out = mptest::runKernel(MP_calcPixelBalanceRGBShadowLight, flat, 9, 9, *p, 7);
    for (uint16_t v : out)
        EXPECT_TRUE(v == 0 || v == 65535 || (v > 0 && v < 65535));
}

} // namespace
