// Median-threshold bitmaps, their smoothing and congruence, and the stacking
// accumulator, each against a plain reference written from the definitions.
#include "MP_calc.h"
#include "mtb_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Weights {
    Weights(float r, float g, float b)
    {
        MP_UI_GetLuminanzConvRGB(&r0, &g0, &b0);
        MP_UI_SetLuminanzConvRGB(r, g, b);
    }
    ~Weights() { MP_UI_SetLuminanzConvRGB(r0, g0, b0); }
    float r0, g0, b0;
};

struct Threads {
    explicit Threads(int n) : old(MP_UI_GetIdealThreadCount()) { MP_UI_SetIdealThreadCount(n); }
    ~Threads() { MP_UI_SetIdealThreadCount(old); }
    int old;
};

std::vector<uint16_t> Noise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> p(std::size_t(w) * h * 3);
    for (auto &v : p)
        v = uint16_t(rng() & 0xffff);
    return p;
}

// The four- or two-level bitmap straight from its definition.
std::vector<unsigned char> ReferenceBitmap(const std::vector<uint16_t> &pic, int w, int h, bool two, float f[3])
{
    static const int report[3] = {0, 1, 2};
    return mptest::ReferenceMtb(pic, w, h, !two, {17, 50, two ? 95 : 83}, two, report, f);
}

using mptest::ReferenceSmooth;

} // namespace

TEST(MedianThresholdBitmap, MatchesTheDefinitionForSampledAndFullCounts)
{
    Weights weights(0.3f, 0.59f, 0.11f);
    // 799 wide counts every pixel; 800 x 20 samples every second column.
    for (auto [w, h] : {std::pair{37, 23}, {799, 3}, {800, 20}, {1, 1}}) {
        const auto pic = Noise(w, h, unsigned(w * 31 + h));
        for (bool two : {false, true}) {
            float f[3], g[3] = {-1, -1, -1};
            const auto want = ReferenceBitmap(pic, w, h, two, f);
            std::vector<unsigned char> got(want.size(), 99);
            (two ? MP_convertToMTB2 : MP_convertToMTB)(const_cast<uint16_t *>(pic.data()), got.data(), w, h, &g[0],
                                                       &g[1], &g[2]);
            EXPECT_EQ(got, want) << w << "x" << h << (two ? " two-level" : " four-level");
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(g[i], f[i]) << w << "x" << h << " fraction " << i;
        }
    }
}

TEST(MedianThresholdBitmap, UniformPictureIsTopLevelAndNullFractionsAreAllowed)
{
    Weights weights(0.25f, 0.5f, 0.25f);
    const int w = 9, h = 7;
    std::vector<uint16_t> pic(std::size_t(w) * h * 3, 20000);
    std::vector<unsigned char> map(std::size_t(w) * h, 0);
    float lo, me, up;
    MP_convertToMTB(pic.data(), map.data(), w, h, &lo, &me, &up);
    const int bin = mptest::MtbIndex(pic.data(), 4096, 8192, 4096);
    EXPECT_EQ(lo, float(bin) * (1.0f / 16383.0f));
    EXPECT_EQ(lo, me);
    EXPECT_EQ(me, up);
    EXPECT_EQ(map, std::vector<unsigned char>(map.size(), 3));
    MP_convertToMTB(pic.data(), map.data(), w, h, nullptr, nullptr, nullptr);
    // A height of 0 writes nothing and reports the fractions 1.0.
    map.assign(map.size(), 7);
    MP_convertToMTB(pic.data(), map.data(), w, 0, &lo, &me, &up);
    EXPECT_EQ(map, std::vector<unsigned char>(map.size(), 7));
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(up, 1.0f);
}

TEST(MedianThresholdBitmap, SmoothingIsTheClampedBoxMeanOnEveryPath)
{
    std::mt19937 rng(5);
    for (auto [w, h, n] :
         {std::tuple{13, 11, 2}, {4, 4, 2}, {5, 5, 2}, {20, 3, 3}, {3, 9, 1}, {2, 6, 5}, {200, 9, 60}, {90, 130, 45}}) {
        // n = 60 and 45: window sums up to 2n x 3 = 360 no longer fit a byte.
        std::vector<unsigned char> map(std::size_t(w) * h);
        for (auto &v : map)
            v = (unsigned char)(rng() % 4);
        const int nn = std::min(n, w - 1);
        const auto want = ReferenceSmooth(map, w, h, nn);
        std::vector<unsigned char> scratch(map.size());
        MP_smoothMTB(n, w, h, map.data(), scratch.data());
        EXPECT_EQ(map, want) << w << "x" << h << " n=" << n;
        for (unsigned char v : map)
            EXPECT_LE(v, 3);
    }
}

TEST(MedianThresholdBitmap, CongruenceCountsEqualBytesAndStaysAShare)
{
    const struct {
        int w, h;
    } sizes[] = {{5, 5}, {1000, 8}, {17, 3}, {1, 1}};
    for (const auto &s : sizes) {
        std::vector<unsigned char> a(std::size_t(s.w) * s.h, 1), b = a;
        EXPECT_EQ(MP_calcMTBcongruence(a.data(), b.data(), s.w, s.h), 1.0f) << s.w;
        EXPECT_EQ(MP_calcMTBcongruenceFull(a.data(), b.data(), s.w, s.h), 1.0f) << s.w;
    }
    // Half of the bytes differ: full and banded counts agree for any band count.
    const int w = 31, h = 29;
    std::vector<unsigned char> a(std::size_t(w) * h), b(a.size());
    int equal = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = (unsigned char)(i % 4);
        b[i] = (unsigned char)((i * 7) % 4);
        equal += a[i] == b[i];
    }
    const float full = MP_calcMTBcongruenceFull(a.data(), b.data(), w, h);
    EXPECT_EQ(full, float(equal) / float(w * h));
    for (int threads : {1, 3, 8, 64}) {
        Threads t(threads);
        EXPECT_EQ(MP_MT_calcMTBcongruenceFull(a.data(), b.data(), w, h), full) << threads;
    }
    EXPECT_EQ(MP_calcMTBcongruence(nullptr, b.data(), w, h), 0.0f);
    EXPECT_EQ(MP_MT_calcMTBcongruenceFull(a.data(), nullptr, w, h), 0.0f);
}

TEST(MedianThresholdBitmap, PictureCongruenceOfAPictureWithItselfIsOne)
{
    const int w = 40, h = 30;
    auto pic = Noise(w, h, 9);
    std::vector<unsigned char> ref(std::size_t(w) * h), scratch(ref.size()), out(ref.size());
    MP_convertToMTB(pic.data(), ref.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, ref.data(), scratch.data());
    EXPECT_EQ(MP_UI_CalcImageCongruenceConstantSrc(ref.data(), scratch.data(), out.data(), pic.data(), w, h), 1.0f);
    EXPECT_EQ(MP_UI_CalcImageCongruence(pic.data(), pic.data(), w, h), 1.0f);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(pic.data(), w, h), 1);
    std::vector<uint16_t> black(pic.size(), 0);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(black.data(), w, h), 0);
}

TEST(MedianThresholdBitmap, BoundaryOfBin1025IsIndex1024)
{
    // Green-only weights: the index of a pixel is green / 4. Bin 1025 holds
    // the 17 % quantile; its boundary comes out as 1024 in single precision,
    // so the pixel of index 1024 is already above the lowest level.
    Weights weights(0.0f, 1.0f, 0.0f);
    const int w = 100, h = 1;
    std::vector<uint16_t> pic(std::size_t(w) * 3, 0);
    for (int i = 0; i < w; ++i)
        pic[i * 3 + 1] = i == 0 ? 4096 : (i <= 20 ? 4100 : 40000);
    std::vector<unsigned char> map(w, 9);
    float lo, me, up;
    MP_convertToMTB(pic.data(), map.data(), w, h, &lo, &me, &up);
    EXPECT_EQ(lo, 1025.0f * (1.0f / 16383.0f));
    EXPECT_EQ(int(lo * 16383.0f), 1024);
    EXPECT_EQ(map[0], 1) << "index 1024 lies on the boundary";
    EXPECT_EQ(map[1], 1);
    EXPECT_EQ(map[50], 3);
}
