// The fusion job's integer weighted fusion (against the share arithmetic
// written out), the sigmoid of the dynamics setting and its picture, and
// the fusion metric.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_simd.h"
#include "kernelthreads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Fusion : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_Pre_calcPixelMWtable(1.0f);
    }
};

struct Job {
    int W, H;
    std::vector<uint16_t> pic, weight, result;
    std::vector<int16_t> manual;
    std::unique_ptr<MP_HDR_DATA> data{new MP_HDR_DATA()};
    Job(int w, int h)
        : W(w), H(h), pic((size_t)w * h * 3), weight((size_t)w * h), result((size_t)w * h * 3, 4242),
          manual((size_t)w * h)
    {
        std::memset(data.get(), 0, sizeof(MP_HDR_DATA));
        data->width = w;
        data->height = h;
        data->picture[0] = pic.data();
        data->weightmap[0] = weight.data();
        data->manualweightmap[0] = manual.data();
        data->result = result.data();
    }
};

// The share of the single slot, written out: w = weight + 2 x table entry,
// at least 32; reciprocal 2^30 / w; share ((rec >> 1) x (w >> 1)) >> 15.
int share(int weight, int manual)
{
    int w = weight + 2 * MP_mwtemp_table[manual + 32768];
    if (w <= 31)
        w = 32;
    const int rec = 1073741824 / w;
    return (int)(((int64_t)(rec >> 1) * (w >> 1)) >> 15);
}

TEST_F(Fusion, ShareArithmeticWithOneSlot)
{
    ASSERT_EQ(MP_mwtemp_table[32768], 0) << "manual weight 0 contributes nothing";
    EXPECT_EQ(share(33, 0), 7943);
    EXPECT_EQ(share(65, 0), 8065);
    EXPECT_EQ(share(65535, 0), 8191);
    EXPECT_EQ(share(0, 0), 8192);
    const std::pair<uint16_t, uint16_t> cases[] = {{33, 63543}, {65535, 65527}, {0, 65535}, {1024, 65535}};
    for (auto [w, white] : cases) {
        Job j(3, 2);
        std::fill(j.pic.begin(), j.pic.end(), 65535);
        std::fill(j.weight.begin(), j.weight.end(), w);
        MP_UI_calcHDRfusion(j.data.get(), 0, 2);
        for (uint16_t v : j.result)
            ASSERT_EQ(v, white) << "weight " << w;
    }
}

// On the plain and the AVX2 build of the row loop, for a row width that
// leaves a part of a vector at its end.
TEST_F(Fusion, MatchesTheShareOfEveryPixel)
{
    const int level = MP_GetVectorLevel();
    for (int path : {MP_VECTOR_BASELINE, MP_VECTOR_AVX2}) {
        if (MP_SetVectorLevel(path) != path)
            continue;
        SCOPED_TRACE(path == MP_VECTOR_AVX2 ? "AVX2" : "plain");
        Job j(17, 9);
        std::mt19937 rng(3);
        for (auto &v : j.pic)
            v = (uint16_t)rng();
        for (auto &v : j.weight)
            v = (uint16_t)rng();
        for (auto &v : j.manual)
            v = (int16_t)((int)(rng() % 65535) - 32767);
        // the largest weights and the smallest, where the reciprocal's
        // rounding is closest to a whole number
        j.weight[0] = 65535;
        j.manual[0] = 32767;
        j.weight[1] = 0;
        j.manual[1] = -32768;
        MP_UI_calcHDRfusion(j.data.get(), 0, j.H);
        for (size_t i = 0; i < j.weight.size(); ++i) {
            const int e = share(j.weight[i], j.manual[i]);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(j.result[3 * i + c], std::min(65535, (e * j.pic[3 * i + c]) >> 13)) << i;
        }
        // Weight 0 and manual 0: share 8192, an exact copy.
        Job k(5, 4);
        for (auto &v : k.pic)
            v = (uint16_t)rng();
        MP_UI_calcHDRfusion(k.data.get(), 0, k.H);
        EXPECT_EQ(k.result, k.pic);
    }
    MP_SetVectorLevel(level);
}

// Every weight sum the fusion can meet (at least 32, at most a weight plus
// twice the largest manual table entry) gives the integer reciprocal.
TEST_F(Fusion, EverySumsReciprocalIsTheIntegerQuotient)
{
    for (int w = 32; w <= 65535 + 2 * 32767; ++w)
        ASSERT_EQ((int32_t)(1073741824.0 / (double)w), 1073741824 / w) << w;
}

// The merge runs the fusion in row bands on several threads at once: the
// result equals one call over every row, for sizes that do not divide into
// the bands. (The record holds one slot.)
TEST_F(Fusion, ConcurrentRowBandsEqualOneCall)
{
    for (const auto &size : {std::pair<int, int>{1001, 333}, {613, 129}, {70, 700}}) {
        SCOPED_TRACE(testing::Message() << size.first << " x " << size.second);
        Job a(size.first, size.second), b(size.first, size.second);
        std::mt19937 rng(size.first);
        for (Job *j : {&a, &b}) {
            rng.seed(size.first);
            for (auto &v : j->pic)
                v = (uint16_t)rng();
            for (auto &v : j->weight)
                v = (uint16_t)rng();
            for (auto &v : j->manual)
                v = (int16_t)((int)(rng() % 65535) - 32767);
        }
        MP_UI_calcHDRfusion(a.data.get(), 0, a.H);
        const int threads = MP_UI_GetIdealThreadCount();
        MP_UI_SetIdealThreadCount(7);
        MP_HDR_DATA *job = b.data.get();
        CKernelThreads::RunBands(b.H, 16, [job](int first, int end) { MP_UI_calcHDRfusion(job, first, end); });
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(a.result, b.result);
    }
}

TEST_F(Fusion, RowRangesAndIncompleteJobs)
{
    Job j(4, 6);
    std::fill(j.pic.begin(), j.pic.end(), 1000);
    MP_UI_calcHDRfusion(j.data.get(), 2, 4);
    for (int y = 0; y < 6; ++y)
        for (int i = 0; i < 12; ++i)
            ASSERT_EQ(j.result[(size_t)y * 12 + i], (y >= 2 && y < 4) ? 1000 : 4242) << y;
    // A range beyond the picture stops at its end.
    MP_UI_calcHDRfusion(j.data.get(), -3, 99);
    for (uint16_t v : j.result)
        ASSERT_EQ(v, 1000);
    // Without a complete slot no sum is formed and nothing is written.
    Job k(4, 3);
    k.data->manualweightmap[0] = nullptr;
    MP_UI_calcHDRfusion(k.data.get(), 0, 3);
    for (uint16_t v : k.result)
        ASSERT_EQ(v, 4242);
    // Without a result nothing happens.
    k.data->manualweightmap[0] = k.manual.data();
    k.data->result = nullptr;
    MP_UI_calcHDRfusion(k.data.get(), 0, 3);
    MP_UI_calcHDRfusion(nullptr, 0, 3);
}

TEST_F(Fusion, SigmoidCoefficients)
{
    float s, a, lo, hi;
    MP_calcHDRSigmoidCoefficients(&s, &a, &lo, &hi, 0.5f);
    EXPECT_NEAR(s, 0.1f, 1e-6);
    EXPECT_NEAR(a, 0.871f, 1e-6);
    MP_calcHDRSigmoidCoefficients(&s, &a, &lo, &hi, 0.0f);
    EXPECT_NEAR(s, 0.8f, 1e-6);
    EXPECT_NEAR(a, 1.732f, 1e-6);
    MP_calcHDRSigmoidCoefficients(&s, &a, &lo, &hi, 1.0f);
    EXPECT_NEAR(s, 0.8f, 1e-6);
    EXPECT_NEAR(a, 0.01f, 1e-6);
    // The normalised curve runs from (0, 0) to (1, 1) for every dynamics value.
    for (float d : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f, NAN, 7.0f}) {
        MP_calcHDRSigmoidCoefficients(&s, &a, &lo, &hi, d);
        auto curve = [&](float t) { return (1.0f / (a * std::exp(-s * (10 * t - 5)) + 1) - lo) / (hi - lo); };
        EXPECT_NEAR(curve(0.0f), 0.0f, 1e-5) << d;
        EXPECT_NEAR(curve(1.0f), 1.0f, 1e-5) << d;
        EXPECT_GT(hi, lo) << d;
    }
}

TEST_F(Fusion, SigmoidPicture)
{
    EXPECT_EQ(MP_UI_argb_paintHDRsigmoidCurve(nullptr, 255, 150, 255, 0.5f), -2);
    const int W = 255, H = 150;
    std::vector<uint32_t> buf((size_t)W * H, 0);
    ASSERT_EQ(MP_UI_argb_paintHDRsigmoidCurve(buf.data(), W, H, W, 0.5f), 0);
    const uint32_t bg = 0xFF000000u | (uint32_t)MP_UI_GetBackgroundColor();
    float s, a, lo, hi;
    MP_calcHDRSigmoidCoefficients(&s, &a, &lo, &hi, 0.5f);
    for (int j = 0; j < W; ++j) {
        const float t = (float)j / (float)(W - 1);
        const float v = (1.0f / (a * std::exp(-s * (10 * t - 5)) + 1) - lo) / (hi - lo) * H;
        const int top = H - (int)v;
        const uint32_t grey = 0xFF000000u + (uint32_t)(int)((float)j / W * 255.0f) * 0x010101u;
        for (int y = 0; y < H; ++y) {
            const uint32_t got = buf[(size_t)y * W + j];
            if (y >= top) {
                ASSERT_EQ(got, grey) << j << "," << y;
            } else {
                ASSERT_TRUE(got == bg || got == 0xFF808080u) << j << "," << y;
            }
        }
    }
    // The last column is the full height in the lightest grey; the bottom
    // grid line shows at every second pixel where no curve covers it.
    EXPECT_EQ(buf[(size_t)0 * W + W - 1], 0xFF000000u + 254u * 0x010101u);
    EXPECT_EQ(buf[(size_t)0 * W + 0], 0xFF808080u);
    EXPECT_EQ(buf[(size_t)37 * W + 1], bg);
}

TEST_F(Fusion, Metric)
{
    const float r = 0.2f, g = 0.5f, b = 0.9f;
    const float m = (r + g + b) * 0.33333f, h = std::sqrt(m * 0.99f + 0.01f), k = 1 - r * g * b;
    EXPECT_NEAR(MP_calcHDRfusionMetricValue(0, r, g, b), 1 - m, 1e-5);
    EXPECT_NEAR(MP_calcHDRfusionMetricValue(1, r, g, b), k * k, 1e-5);
    EXPECT_NEAR(MP_calcHDRfusionMetricValue(2, r, g, b), 0.8f, 1e-6);
    EXPECT_NEAR(MP_calcHDRfusionMetricValue(3, r, g, b), (1 - h) * (1 - m), 1e-5);
    EXPECT_NEAR(MP_calcHDRfusionMetricValue(4, r, g, b), (1 - m) * 0.1f + h * 0.9f * k, 1e-5);
    EXPECT_NEAR(MP_calcHDRfusionMetricValue(5, r, g, b), (1 - m) * 0.1f + m * 0.9f * k, 1e-5);
    EXPECT_NEAR(MP_calcHDRfusionMetricValue(6, r, g, b), (1 - m) * (1 - m) * h * k, 1e-5);
    EXPECT_EQ(MP_calcHDRfusionMetricValue(7, r, g, b), 0.0f);
    EXPECT_EQ(MP_calcHDRfusionMetricValue(-1, r, g, b), 0.0f);
}

} // namespace
