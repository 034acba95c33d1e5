// Black and white points: the stretch against its formula, equal or crossed
// levels, levels written back by the manual and weighted kernels, the
// weighted kernel on one grey, its integer opacity blend, and the percentile
// search on a picture of more than 2^24 pixels.
#include "tone_fixture.h"

#include "tone/mp_tone.h"
#include "MP_kernels.h"
#include "kernel_references.h"

#include <limits>

using namespace tonetest;

namespace {

struct BwPoints : Library {};

using kernelref::StretchValue;

TEST_F(BwPoints, StretchFollowsItsFormulaPerChannel)
{
    const int W = 37, H = 21;
    const Pic src = randomPic(W, H, 8);
    auto p = params(0);
    p->lummin = 0.2f;
    p->lummax = 0.7f;
    const Pic a = run(MP_calcPixelbwpoint, src, W, H, *p);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(a[i], StretchValue(src[i], 0.2f, 0.7f)) << i;
    EXPECT_EQ(run(MP_calcPixelautomaticbwpoint, src, W, H, *p), a);
}

TEST_F(BwPoints, EqualCrossedOrDamagedLevelsLeaveThePictureUnchanged)
{
    const int W = 9, H = 5;
    const Pic src = randomPic(W, H, 2);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float levels[][2] = {{0.4f, 0.4f}, {0.8f, 0.3f}, {nan, 0.5f}, {0.1f, nan}, {-inf, 0.5f}};
    for (const auto &l : levels) {
        auto p = params(0);
        p->lummin = l[0];
        p->lummax = l[1];
        EXPECT_EQ(run(MP_calcPixelbwpoint, src, W, H, *p), src) << l[0] << " " << l[1];
        EXPECT_EQ(run(MP_calcPixelautomaticbwpoint, src, W, H, *p), src) << l[0] << " " << l[1];
    }
}

TEST_F(BwPoints, ManualPointWritesItsLevelsAndIsNearIdentityAtDefaults)
{
    const int W = 11, H = 7;
    const Pic src = randomPic(W, H, 3);
    auto p = params(2);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;
    MP_Params after;
    mptest::expectRoundTrip(run(MP_calcPixelmanualbwpoint, src, W, H, *p, nullptr, &after), src);
    EXPECT_EQ(after.lummin, 0.0f);
    EXPECT_EQ(after.lummax, 1.0f);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.2f;
    const Pic out = run(MP_calcPixelmanualbwpoint, src, W, H, *p, nullptr, &after);
    EXPECT_FLOAT_EQ(after.lummin, 0.2495f);
    EXPECT_FLOAT_EQ(after.lummax, 0.499f * 0.2f + 0.501f);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], StretchValue(src[i], after.lummin, after.lummax));
}

TEST_F(BwPoints, WeightedPointFindsItsLevelsAndWritesThemBack)
{
    const int W = 40, H = 30;
    Pic src = randomPic(W, H, 4);
    for (auto &v : src)
        v = (uint16_t)(10000 + v / 3); // 10000 .. 31845
    for (float spread : {0.0f, 0.3f, 1.0f}) {
        auto p = params(1);
        p->p[0][0] = spread;
        MP_Params after;
        const Pic out = run(MP_calcPixelWeighedBW, src, W, H, *p, nullptr, &after);
        float b, w;
        kernelref::WeighedLevels(src.data(), src.size(), spread * spread * 0.25f + 0.00005f, b, w);
        EXPECT_FLOAT_EQ(after.lummin, b) << spread;
        EXPECT_FLOAT_EQ(after.lummax, w) << spread;
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], StretchValue(src[i], b, w)) << i;
    }
}

// One grey everywhere has no range to spread: the picture stays as it is
// (the plain level search would put black one step below it and turn it
// white). Black stays black.
TEST_F(BwPoints, WeightedPointLeavesAUniformPictureUnchanged)
{
    for (uint16_t v : {(uint16_t)0, (uint16_t)1, (uint16_t)20000, (uint16_t)65535}) {
        const Pic src = flatPic(13, 9, v, v, v);
        auto p = params(1);
        MP_Params after;
        EXPECT_EQ(run(MP_calcPixelWeighedBW, src, 13, 9, *p, nullptr, &after), src) << v;
        EXPECT_FLOAT_EQ(after.lummin, v / 65535.0f);
        EXPECT_FLOAT_EQ(after.lummax, v / 65535.0f);
    }
}

TEST_F(BwPoints, WeightedPointBlendsByOpacityInFixedPoint)
{
    const int W = 17, H = 12;
    const Pic src = randomPic(W, H, 12);
    auto p = params(1);
    p->p[0][0] = 0.8f;
    const Pic full = run(MP_calcPixelWeighedBW, src, W, H, *p);
    p->p[1][1] = 30.0f;
    const Pic out = run(MP_calcPixelWeighedBW, src, W, H, *p);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], kernelref::WeighedBlend(src[i], full[i], 30.0f)) << i;
}

// 4097 x 4099 pixels are more than 2^24: as a float the pixel count rounds
// up, so a float threshold at the default highlight share 1 would lie above
// the running sum and never be reached.
TEST_F(BwPoints, PercentileSearchReachesEveryThresholdPast2To24Pixels)
{
    const int64_t n = 4097LL * 4099LL;
    ASSERT_GT((double)(float)n, (double)n);
    std::vector<int64_t> cum(65536);
    // luminances spread over 0..50000, the brightest at 50000
    int64_t s = 0;
    for (int i = 0; i < 65536; ++i) {
        if (i <= 50000)
            s = n * (int64_t)(i + 1) / 50001;
        cum[i] = s;
    }
    ASSERT_EQ(cum[65535], n);
    float lo, mid, hi;
    MP_tonePercentileLevels(cum.data(), n, 0.0f, 0.5f, 1.0f, &lo, &mid, &hi);
    EXPECT_LE(hi, 1.0f);
    EXPECT_EQ(hi, 50000 * 0.0000152587890625f);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_NEAR(mid, 0.5f * 50000 / 65536.0f, 0.0005f);
    // damaged sliders stay within the running sum as well
    MP_tonePercentileLevels(cum.data(), n, -3.0f, 7.0f, 12.0f, &lo, &mid, &hi);
    EXPECT_LE(lo, mid);
    EXPECT_LE(mid, hi);
    EXPECT_LE(hi, 1.0f);
}

/* The percentile kernel's levels and curve, written plainly. */
TEST_F(BwPoints, PercentilePointFollowsItsCurve)
{
    const int W = 33, H = 19;
    const Pic src = randomPic(W, H, 14);
    auto p = params(3);
    p->p[0][0] = 0.6f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.8f;
    const int wr = (int)(p->lumr * 16383), wg = (int)(p->lumg * 16383), wb = (int)(p->lumb * 16383);
    std::vector<int> idx;
    for (size_t i = 0; i < src.size(); i += 3)
        idx.push_back((wr * src[i] + wg * src[i + 1] + wb * src[i + 2]) >> 14);
    std::sort(idx.begin(), idx.end());
    const double N = (double)W * H;
    auto level = [&](double share) {
        const long long t = (long long)(share * N);
        return (t <= 0 ? 0 : idx[(size_t)t - 1]) / 65536.0f;
    };
    const float lo = level(std::pow(0.6, 4) * 0.33), mid = level((1 - 0.3) * 0.33 + 0.335),
                hi = level(0.33 * std::pow(0.8, 0.25) + 0.67);
    const Pic out = run(MP_calcPixelpercentbwpoint, src, W, H, *p);
    for (size_t i = 0; i < src.size(); i += 3) {
        const float r = src[i] * kInv, g = src[i + 1] * kInv, b = src[i + 2] * kInv;
        const float L = p->lumr * r + p->lumg * g + p->lumb * b;
        float T;
        if (L >= hi)
            T = 1 - 0.5f * (L - hi) * (L - hi);
        else if (L >= mid) {
            const float h = (L - mid) / (hi - mid + 0.001f);
            T = 0.5f + 0.5f * (1 - (1 - h) * (1 - h));
        } else if (L >= lo) {
            const float h = (L - lo) / (mid - lo + 0.001f);
            T = 0.5f * h * h;
        } else
            T = 0;
        const float k = T / (L + 0.001f);
        const float c[3] = {r, g, b};
        for (int j = 0; j < 3; ++j)
            ASSERT_NEAR(out[i + j], std::min(1.0f, c[j] * k) * 65535.0f, 2.0f) << i;
    }
}

} // namespace
