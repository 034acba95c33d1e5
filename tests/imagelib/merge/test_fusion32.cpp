// The floating-point fusion into a 32-bit FreeImage bitmap (against the
// weighted mean and the stretch written out, and through a file written and
// read back by FreeImage), its edge cases (no bitmap, black pixels, flat and
// black pictures, a bitmap that does not fit), and the 16-bit variant.
#include "MP_calc.h"
#include "core/mp_core.h"

#include <FreeImage.h>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Fusion32 : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_Pre_calcPixelMWtable(1.0f);
        gamma = MP_UI_GetHDRGammaValue();
    }
    void TearDown() override { MP_UI_SetHDRGammaValue(gamma); }
    float gamma = 2.2f;
};

struct Job {
    int W, H;
    std::vector<uint16_t> pic, weight;
    std::vector<int16_t> manual;
    MP_HDR_DATA data;
    FIBITMAP *bitmap;
    Job(int w, int h, uint32_t seed = 7)
        : W(w), H(h), pic((size_t)w * h * 3), weight((size_t)w * h, 40000), manual((size_t)w * h, 0)
    {
        std::mt19937 rng(seed);
        for (auto &v : pic)
            v = (uint16_t)(rng() & 0xffff);
        std::memset(&data, 0, sizeof data);
        data.width = w;
        data.height = h;
        data.picture[0] = pic.data();
        data.weightmap[0] = weight.data();
        data.manualweightmap[0] = manual.data();
        bitmap = FreeImage_AllocateT(FIT_RGBF, w, h);
        data.fibitmap = bitmap;
    }
    ~Job() { FreeImage_Unload(bitmap); }
    const float *Pixel(FIBITMAP *b, int x, int y) const
    {
        return reinterpret_cast<const float *>(FreeImage_GetScanLine(b, H - 1 - y)) + 3 * x;
    }
};

// The fusion written out for one slot: the weighted mean is the picture
// scaled to 0..1 wherever the effective weight is above 0 (black elsewhere),
// then stretched from the darkest to the brightest pixel mean, then gamma.
std::vector<float> Reference(const Job &j, float gamma)
{
    std::vector<float> v(j.pic.size());
    float lo = 100000.0f, hi = 0.0f;
    for (size_t i = 0; i < j.weight.size(); ++i) {
        const float w = ((float)j.weight[i] + 2.0f * (float)MP_mwtemp_table[j.manual[i] + 32768]) / 65535.0f;
        float mean = 0.0f;
        for (int c = 0; c < 3; ++c) {
            v[3 * i + c] = w > 0.0f ? (float)j.pic[3 * i + c] / 65535.0f : 0.0f;
            mean += v[3 * i + c];
        }
        mean /= 3.0f;
        lo = std::min(lo, mean);
        hi = std::max(hi, mean);
    }
    for (float &x : v)
        x = powf(std::max(0.0f, (x - lo) / (hi - lo)), gamma);
    return v;
}

TEST_F(Fusion32, WeightedMeanStretchAndGammaAgainstTheFormula)
{
    MP_UI_SetHDRGammaValue(2.2f);
    Job j(37, 23);
    j.manual[5] = -32768; // weight + 2 x table value below 0: black
    j.weight[5] = 0;
    ASSERT_LT(40000 + 2 * MP_mwtemp_table[0], 0) << "the fixture needs a weight that goes below zero";
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&j.data, 0, j.H, 4), 0);
    const std::vector<float> ref = Reference(j, 2.2f);
    float worst = 0.0f;
    for (int y = 0; y < j.H; ++y)
        for (int x = 0; x < j.W; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::fabs(j.Pixel(j.bitmap, x, y)[c] - ref[((size_t)y * j.W + x) * 3 + c]));
    EXPECT_LT(worst, 2e-5f);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(j.Pixel(j.bitmap, 5, 0)[c], 0.0f);
}

// Gamma 1, written to a float TIFF by FreeImage and read back: the rows come
// back in picture order, the darkest pixel mean is 0 and the brightest 1.
TEST_F(Fusion32, FileRoundTripKeepsRowOrderAndStretch)
{
    MP_UI_SetHDRGammaValue(1.0f);
    Job j(16, 9, 3);
    // Grey pixels: a colour pixel's channels below the darkest mean are cut
    // at 0, so only a grey picture keeps the means exactly at 0 and 1.
    for (size_t i = 0; i < j.weight.size(); ++i)
        j.pic[3 * i + 1] = j.pic[3 * i + 2] = j.pic[3 * i];
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&j.data, 0, j.H, 4), 0);
    QTemporaryDir dir(QDir::homePath() + "/f32XXXXXX");
    const QByteArray path = (dir.path() + "/fusion.tif").toLocal8Bit();
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, j.bitmap, path.constData(), TIFF_NONE));
    FIBITMAP *back = FreeImage_Load(FIF_TIFF, path.constData(), 0);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(back), FIT_RGBF);
    float lo = 10.0f, hi = -10.0f;
    size_t darkest = 0, brightest = 0;
    for (int y = 0; y < j.H; ++y)
        for (int x = 0; x < j.W; ++x) {
            const float *p = j.Pixel(back, x, y);
            const float m = (p[0] + p[1] + p[2]) / 3.0f;
            const size_t i = (size_t)y * j.W + x;
            if (m < lo)
                lo = m, darkest = i;
            if (m > hi)
                hi = m, brightest = i;
        }
    EXPECT_NEAR(lo, 0.0f, 1e-6f);
    EXPECT_NEAR(hi, 1.0f, 1e-5f);
    // The same pixels are darkest and brightest in the picture itself.
    auto sum = [&](size_t i) { return (int)j.pic[3 * i] + j.pic[3 * i + 1] + j.pic[3 * i + 2]; };
    for (size_t i = 0; i < j.weight.size(); ++i) {
        EXPECT_GE(sum(i), sum(darkest));
        EXPECT_LE(sum(i), sum(brightest));
    }
    FreeImage_Unload(back);
}

TEST_F(Fusion32, FlatBlackAndUnweightedPicturesGiveFiniteValues)
{
    MP_UI_SetHDRGammaValue(2.2f);
    const struct {
        const char *what;
        uint16_t value;
        uint16_t weight;
        int16_t manual;
        float expected; // every channel
    } rows[] = {
        {"flat grey", 32768, 40000, 0, powf(32768.0f / 65535.0f, 2.2f)},
        {"black", 0, 40000, 0, 0.0f},
        {"nothing weighted", 50000, 0, -32768, 0.0f},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        Job j(8, 5);
        std::fill(j.pic.begin(), j.pic.end(), r.value);
        std::fill(j.weight.begin(), j.weight.end(), r.weight);
        std::fill(j.manual.begin(), j.manual.end(), r.manual);
        ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&j.data, 0, j.H, 4), 0);
        for (int y = 0; y < j.H; ++y)
            for (int x = 0; x < j.W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float v = j.Pixel(j.bitmap, x, y)[c];
                    ASSERT_TRUE(std::isfinite(v));
                    ASSERT_NEAR(v, r.expected, 1e-6f);
                }
    }
}

TEST_F(Fusion32, RefusesWithoutAFittingBitmap)
{
    Job j(6, 4);
    j.data.fibitmap = nullptr;
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&j.data, 0, j.H, 4), -2);
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(nullptr, 0, 4, 4), -2);
    // A bitmap of another size or type would be written past its rows.
    FIBITMAP *small = FreeImage_AllocateT(FIT_RGBF, 5, 4);
    FIBITMAP *rgb16 = FreeImage_AllocateT(FIT_RGB16, 6, 4);
    for (FIBITMAP *b : {small, rgb16}) {
        const std::vector<uint8_t> before(FreeImage_GetBits(b), FreeImage_GetBits(b) + FreeImage_GetPitch(b) * 4);
        j.data.fibitmap = b;
        EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&j.data, 0, j.H, 4), -2);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), FreeImage_GetBits(b)));
    }
    FreeImage_Unload(small);
    FreeImage_Unload(rgb16);
}

// The 16-bit variant: the single slot's integer share (at least 32, 13
// fraction bits) times 2^-29 on each channel, then 65535 x colour.
TEST_F(Fusion32, IntegralVariantFollowsTheIntegerShare)
{
    Job j(11, 7, 9);
    std::vector<uint16_t> result(j.pic.size(), 1234);
    j.data.result = result.data();
    for (size_t i = 0; i < j.weight.size(); ++i)
        j.weight[i] = (uint16_t)(i * 977 % 65536);
    MP_UI_calcHDRfusionIntegral(&j.data, 0, j.H);
    for (size_t i = 0; i < j.weight.size(); ++i) {
        int w = j.weight[i] + 2 * MP_mwtemp_table[j.manual[i] + 32768];
        w = w <= 31 ? 32 : w;
        const int share = (int)((((int64_t)(1073741824 / w) >> 1) * (w >> 1)) >> 15);
        for (int c = 0; c < 3; ++c) {
            const int expected =
                std::min(65535, (int)(65535.0f * ((float)share * (1.0f / 536870912.0f) * (float)j.pic[3 * i + c])));
            ASSERT_EQ(result[3 * i + c], expected) << i;
        }
    }
    j.data.result = nullptr;
    MP_UI_calcHDRfusionIntegral(&j.data, 0, j.H); // no result: nothing happens
}

TEST_F(Fusion32, DoubleVariantStretchesEveryChannel)
{
    MP_UI_SetHDRGammaValue(1.0f);
    Job j(9, 6, 5);
    MP_UI_calcHDRfusionf64toFiBitmap(&j.data, 0, j.H, 4);
    int lo = 65535, hi = 0;
    for (uint16_t v : j.pic)
        lo = std::min(lo, (int)v), hi = std::max(hi, (int)v);
    for (int y = 0; y < j.H; ++y)
        for (int x = 0; x < j.W; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(j.Pixel(j.bitmap, x, y)[c],
                            (float)(j.pic[((size_t)y * j.W + x) * 3 + c] - lo) / (float)(hi - lo), 1e-6f);
}

} // namespace
