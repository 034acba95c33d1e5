// RGB transforms and tone calibration: black point, gamma and white point
// against the formula, the weighed black points against a histogram search,
// the automatic transform's iteration counts, the calibration's neutral
// settings and its curve marks on tiny pictures.
#include "colour_fixture.h"
#include "dispatch/mp_frame.h"
#include "progressentry.h"
#include "MP_kernels.h"

#include <algorithm>
#include <utility>

using namespace colourtest;

namespace {

struct RgbTransform : Library {};

TEST_F(RgbTransform, BlackPointGammaAndWhitePointFollowTheFormula)
{
    const int W = 37, H = 13;
    const Pic src = mptest::randomPic(W, H, 21);
    auto p = params(9);
    const float v[9] = {0.1f, 0.3f, 0.9f, 0.05f, 0.5f, 0.8f, 0.6f, 0.7f, 0.2f}; // blue: black above white
    for (int k = 0; k < 9; ++k)
        p->p[k][0] = v[k];
    const Pic out = mptest::runKernel(MP_calcPixelRGBTransform, src, W, H, *p, 7);
    for (int c = 0; c < 3; ++c) {
        double black = 0.999 * v[3 * c], white = 0.001 + 0.999 * v[3 * c + 2];
        if (white < black)
            black = white - 0.001;
        const double q = 1.0 - 2.0 * v[3 * c + 1];
        const double g = 1.0 + 0.99 * (q > 0 ? 1 : (q < 0 ? -1 : 0)) * std::pow(std::fabs(q), 1.5);
        for (size_t i = c; i < src.size(); i += 3) {
            const double x = src[i] / 65535.0;
            const double t = std::min(1.0, std::max(0.0, (x - 0.975 * black) / (white - 0.975 * black)));
            ASSERT_NEAR(out[i], (int)(65535.0 * std::pow(t, g)), 1) << "channel " << c << " value " << src[i];
        }
    }
}

// At the default black point (0), gamma (0.5) and white point (1) every
// 16-bit value of every channel comes back as itself; elsewhere the result
// is the formula's float arithmetic to the bit: x = value / 65535,
// v = (x - 0.975 b) / (w - 0.975 b) limited to 0..1, (int)(65535 v^g).
TEST_F(RgbTransform, DefaultsKeepEveryValueAndOtherPositionsFollowTheFormulaExactly)
{
    const int W = 256, H = 256;
    Pic src((size_t)W * H * 3);
    for (int i = 0; i < W * H; ++i) {
        src[(size_t)i * 3 + 0] = (uint16_t)i;
        src[(size_t)i * 3 + 1] = (uint16_t)(65535 - i);
        src[(size_t)i * 3 + 2] = (uint16_t)((i * 7919) & 0xffff); // odd factor: every value once
    }
    auto d = params(9);
    for (int c = 0; c < 3; ++c) {
        d->p[3 * c + 1][0] = 0.5f;
        d->p[3 * c + 2][0] = 1.0f;
    }
    const Pic same = mptest::runKernel(MP_calcPixelRGBTransform, src, W, H, *d, 7);
    size_t changed[3] = {0, 0, 0};
    for (size_t i = 0; i < src.size(); ++i)
        changed[i % 3] += same[i] != src[i];
    EXPECT_EQ(changed[0], 0u);
    EXPECT_EQ(changed[1], 0u);
    EXPECT_EQ(changed[2], 0u);

    // Black point, gamma and white point away from their defaults, with the
    // white point above and below the black point.
    const float v[9] = {0.2f, 0.5f, 0.8f, 0.0f, 0.25f, 1.0f, 0.3f, 0.9f, 0.1f};
    auto p = params(9);
    for (int k = 0; k < 9; ++k)
        p->p[k][0] = v[k];
    const Pic out = mptest::runKernel(MP_calcPixelRGBTransform, src, W, H, *p, 7);
    for (int c = 0; c < 3; ++c) {
        float black = 0.999f * v[3 * c];
        const float white = 0.001f + 0.999f * v[3 * c + 2];
        if (white < black)
            black = white - 0.001f;
        const float q = 1.0f - 2.0f * v[3 * c + 1];
        const float g = 1.0f + 0.99f * (q > 0.0f ? 1.0f : (q < 0.0f ? -1.0f : 0.0f)) * std::pow(std::fabs(q), 1.5f);
        size_t wrong = 0;
        for (size_t i = c; i < src.size(); i += 3) {
            const float x = (float)src[i] / 65535.0f;
            const float t = std::min(1.0f, std::max(0.0f, (x - 0.975f * black) / (white - 0.975f * black)));
            const int expected = t >= 1.0f ? 65535 : (int)(65535.0f * std::pow(t, g));
            wrong += out[i] != expected;
        }
        EXPECT_EQ(wrong, 0u) << "channel " << c;
    }
}

TEST_F(RgbTransform, WeighedChannelsLiftEachBlackPointToItsShare)
{
    const int W = 50, H = 40;
    const Pic src = mptest::randomPic(W, H, 22);
    auto p = params(3);
    const float s[3] = {0.0f, 0.5f, 1.0f};
    for (int k = 0; k < 3; ++k)
        p->p[k][0] = s[k];
    const Pic out = mptest::runKernel(MP_calcPixelWeighedRGB, src, W, H, *p, 7);
    for (int c = 0; c < 3; ++c) {
        const float share = 0.0001f + 0.25f * std::pow(s[c], 1.5f);
        std::vector<uint16_t> v;
        for (size_t i = c; i < src.size(); i += 3)
            v.push_back(src[i]);
        std::sort(v.begin(), v.end());
        // the largest level whose share of values at or below it is at most `share`
        int g = -1;
        for (int level = 0; level < 65536; ++level) {
            const size_t atOrBelow = std::upper_bound(v.begin(), v.end(), (uint16_t)level) - v.begin();
            if ((float)((double)atOrBelow / v.size()) <= share)
                g = level;
        }
        const double gb = g < 0 ? 0.0 : g / 65535.0;
        for (size_t i = c; i < src.size(); i += 3) {
            const double e = std::min(1.0, std::max(0.0, (src[i] / 65535.0 - gb) / (1.0 - gb)));
            ASSERT_NEAR(out[i], (int)(65535.0 * e), 1) << c;
        }
    }
}

std::vector<std::pair<int, float>> g_messages;
void record(int category, float progress) { g_messages.push_back({category, progress}); }

TEST_F(RgbTransform, AutomaticTransformRunsFiveToElevenIterations)
{
    mptest::ThreadCount t(1);
    const int W = 20, H = 16;
    const Pic src = mptest::randomPic(W, H, 23);
    const MP_ProgressSink old = C_SetMessageSink(record);
    for (auto c : {std::make_pair(0.0f, 5), std::make_pair(0.5f, 8), std::make_pair(1.0f, 11)}) {
        SCOPED_TRACE(c.second);
        category = 2;
        progressstart = 0.2f;
        progressdelta = 0.6f;
        g_messages.clear();
        auto p = params(2);
        p->p[0][0] = 0.4f;
        p->p[1][0] = c.first;
        mptest::runKernel(MP_calcPixelAutoRGBTransform, src, W, H, *p, 7);
        // each inner transform reports its first block and the end of its slice
        ASSERT_EQ(g_messages.size(), (size_t)(2 * c.second));
        for (int k = 0; k < c.second; ++k)
            EXPECT_NEAR(g_messages[2 * k + 1].second, 0.2f + 0.6f * (float)(k + 1) / (float)c.second, 1e-5f);
        // the caller's progress span is its own again
        EXPECT_FLOAT_EQ(progressstart, 0.2f);
        EXPECT_FLOAT_EQ(progressdelta, 0.6f);
    }
    C_SetMessageSink(old);
}

TEST_F(RgbTransform, AutomaticTransformBringsTheMedianTowardsTheTarget)
{
    // After the black and white points the random picture's medians lie near
    // 0.5; the search lowers them to the target 0.3.
    const int W = 40, H = 40;
    Pic src = mptest::randomPic(W, H, 24);
    for (uint16_t &v : src)
        v = (uint16_t)(v / 8);
    auto p = params(2);
    p->p[0][0] = 0.3f;
    p->p[1][0] = 1.0f;
    const Pic out = mptest::runKernel(MP_calcPixelAutoRGBTransform, src, W, H, *p, 7);
    for (int c = 0; c < 3; ++c) {
        // measured where the search measures: every 2nd row and column
        std::vector<uint16_t> v;
        for (int y = 0; y < H; y += 2)
            for (int x = 0; x < W; x += 2)
                v.push_back(out[((size_t)y * W + x) * 3 + c]);
        std::sort(v.begin(), v.end());
        EXPECT_NEAR(v[v.size() / 2 - 1], 0.3 * 65536, 600) << c;
    }
}

TEST_F(RgbTransform, CalibrationAtTheMiddleIsNeutralAndMarksNeedThreeByThree)
{
    const int W = 30, H = 20;
    const Pic src = mptest::randomPic(W, H, 25);
    auto p = params(7);
    for (int k = 0; k < 5; ++k)
        p->p[k][0] = 0.5f;
    p->p[6][2] = 0.3f;
    p->p[6][3] = 0.5f;
    p->p[6][4] = 0.8f;
    // At the middle every curve's six points lie on the diagonal: the picture
    // goes through the colour gradation and the luminance gradation with
    // diagonal knots at the calibration's x positions.
    auto diag = [](MP_Params &b, int row, float I) {
        const float x[6] = {0.0f, 0.54f * I, 0.9f * I, 0.1f + 0.9f * I, 0.46f + 0.54f * I, 1.0f};
        for (int k = 0; k < 6; ++k)
            b.p[row][2 * k] = b.p[row][2 * k + 1] = (float)x[k];
    };
    auto g = params(3);
    diag(*g, 0, 0.3f);
    diag(*g, 1, 0.5f);
    diag(*g, 2, 0.8f);
    const Pic step1 = mptest::runKernel(MP_calcPixelColorGradation, src, W, H, *g, 7);
    auto l = params(1);
    diag(*l, 0, (0.3f + 0.5f + 0.8f) / 3.0f);
    const Pic step2 = mptest::runKernel(MP_calcPixelGradationLagrange, step1, W, H, *l, 7);
    EXPECT_LE(mptest::maxDiff(mptest::runKernel(MP_calcPixelToneCalibrate, src, W, H, *p, 7), step2), 1);

    // The display draws marks on pictures of 3 x 3 and more, and skips smaller ones.
    p->p[0][0] = 0.8f;
    for (auto s : {std::make_pair(2, 2), std::make_pair(1, 5), std::make_pair(3, 3), std::make_pair(W, H)}) {
        const int w = s.first, h = s.second;
        SCOPED_TRACE(w * 100 + h);
        const Pic small = mptest::randomPic(w, h, 26);
        auto q = std::make_unique<MP_Params>(*p);
        q->p[5][0] = 0.0f;
        const Pic plain = mptest::runKernel(MP_calcPixelToneCalibrate, small, w, h, *q, 7);
        q->p[5][0] = 1.0f;
        const Pic shown = mptest::runKernel(MP_calcPixelToneCalibrate, small, w, h, *q, 7);
        if (w >= 3 && h >= 3)
            EXPECT_NE(shown, plain);
        else
            EXPECT_EQ(shown, plain);
    }
}

TEST_F(RgbTransform, CalibrationBendsTheChannelOfThePickedColour)
{
    // Red slider up: a grey at the picked red value gets more red, green and blue stay.
    const Pic src = mptest::flatPic(4, 4, 26214, 26214, 26214); // 0.4
    auto p = params(7);
    for (int k = 0; k < 5; ++k)
        p->p[k][0] = 0.5f;
    p->p[0][0] = 1.0f;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 0.4f;
    const Pic out = mptest::runKernel(MP_calcPixelToneCalibrate, src, 4, 4, *p, 7);
    EXPECT_GT(out[0], 26214 + 3000);
    EXPECT_NEAR(out[1], 26214, 300); // the luminance curve is neutral, only red moved
}

} // namespace
