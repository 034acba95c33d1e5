// Pins of the shift search and of the bitmaps it compares, taken from the
// single-threaded implementation: the found shift, the congruence values as
// exact floats, the rectangle, the moved picture and the smoothed bitmaps
// (FNV-1a hashes) must come out the same at every thread count. Sizes are odd
// so band splits never fall on a round row.
#include "MP_calc.h"
#include "mp_scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int W = 613, H = 419;

uint64_t Fnv(const void *data, std::size_t n)
{
    const unsigned char *p = static_cast<const unsigned char *>(data);
    uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint32_t Bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

class AlignPins : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", GetParam()), 0);
        MP_UI_SetAlignQualityValues(1);
    }
    void TearDown() override { MP_UI_Init("", 4); }
};

} // namespace

TEST_P(AlignPins, ShiftSearchResultsAndBitmapsStayPinned)
{
    const mptest::Scene scene(11, 160);
    std::vector<uint16_t> ref = scene.Render(W, H);
    std::vector<unsigned char> refMap(std::size_t(W) * H), scratch(refMap.size());
    MP_convertToMTB(ref.data(), refMap.data(), W, H, nullptr, nullptr, nullptr);
    EXPECT_EQ(Fnv(refMap.data(), refMap.size()), 0x96ba89bde875e64cull) << "threshold bitmap";
    MP_smoothMTB(2, W, H, refMap.data(), scratch.data());
    EXPECT_EQ(Fnv(refMap.data(), refMap.size()), 0x13cc412cb6f89afbull) << "smoothed bitmap";

    struct Case {
        int dx, dy;
        int code, foundX, foundY;
        uint32_t before, after;
        uint64_t picture;
    };
    const Case cases[] = {
        {-11, 7, 0, -11, 7, 1053841576u, 1065019124u, 0xbfb0785eee73a1beull},
        {5, -3, 0, 5, -3, 1057871428u, 1065211071u, 0xc10eb83ec4dd348full},
    };
    for (const Case &c : cases) {
        std::vector<uint16_t> pic = scene.Render(W, H, 100.0f - float(c.dx), 100.0f - float(c.dy));
        float before = -1.0f, after = -1.0f;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        const int code = MP_UI_buildAlignmentScroll(nullptr, ref.data(), pic.data(), W, H, &before, 0.0f, 1.0f, &after,
                                                    &x0, &y0, &x1, &y1, refMap.data());
        EXPECT_EQ(code, c.code) << c.dx << "," << c.dy;
        EXPECT_EQ(-x0, c.foundX) << c.dx << "," << c.dy;
        EXPECT_EQ(-y0, c.foundY) << c.dx << "," << c.dy;
        EXPECT_EQ(x1 - W, x0);
        EXPECT_EQ(y1 - H, y0);
        EXPECT_EQ(Bits(before), c.before) << c.dx << "," << c.dy << " before " << before;
        EXPECT_EQ(Bits(after), c.after) << c.dx << "," << c.dy << " after " << after;
        EXPECT_EQ(Fnv(pic.data(), pic.size() * 2), c.picture) << c.dx << "," << c.dy;
    }
}

// Every smoothing radius path and the other bitmap kinds on one picture.
TEST_P(AlignPins, BitmapKindsAndSmoothingRadiiStayPinned)
{
    const mptest::Scene scene(3, 160);
    std::vector<uint16_t> pic = scene.Render(W, H);
    using Convert = void (*)(uint16_t *, unsigned char *, int, int, float *, float *, float *);
    struct Kind {
        Convert convert;
        uint64_t hash;
        uint32_t lower, median, upper;
    };
    const Kind kinds[] = {{MP_convertToMTB, 0x3e0754687aeb3f57ull, 1052441324u, 1055593388u, 1057888824u},
                          {MP_convertToMTB2, 0x163d18947b11e8deull, 1052441324u, 1055593388u, 1058997884u},
                          {MP_convertToMTB6, 0x1279b78668550308ull, 1052441324u, 1055593388u, 1057888824u},
                          {MP_convertToMTB12, 0xc936b04646ff0807ull, 1052441324u, 1055593388u, 1057888824u}};
    int i = 0;
    for (const Kind &k : kinds) {
        std::vector<unsigned char> map(std::size_t(W) * H);
        float lo = -1, me = -1, up = -1;
        k.convert(pic.data(), map.data(), W, H, &lo, &me, &up);
        EXPECT_EQ(Fnv(map.data(), map.size()), k.hash) << "kind " << i;
        EXPECT_EQ(Bits(lo), k.lower) << "kind " << i;
        EXPECT_EQ(Bits(me), k.median) << "kind " << i;
        EXPECT_EQ(Bits(up), k.upper) << "kind " << i;
        ++i;
    }
    std::vector<unsigned char> base(std::size_t(W) * H), scratch(base.size());
    MP_convertToMTB(pic.data(), base.data(), W, H, nullptr, nullptr, nullptr);
    struct Radius {
        int n;
        uint64_t hash;
    };
    for (const Radius r :
         {Radius{1, 0x985936abdec7bcceull}, Radius{2, 0x5351c8d1e4772e0ull}, Radius{3, 0x278174971e7be85aull},
          Radius{17, 0x6c246692a906c1a9ull}, Radius{300, 0x349a7b9a10168899ull}, Radius{700, 0x3bf5c27bdfdc2031ull}}) {
        std::vector<unsigned char> map = base;
        MP_smoothMTB(r.n, W, H, map.data(), scratch.data());
        EXPECT_EQ(Fnv(map.data(), map.size()), r.hash) << "n=" << r.n;
    }
    std::vector<unsigned char> other = base;
    MP_smoothMTB(2, W, H, other.data(), scratch.data());
    const float full = MP_calcMTBcongruenceFull(base.data(), other.data(), W, H);
    const float sampled = MP_calcMTBcongruence(base.data(), other.data(), W, H);
    const float banded = MP_MT_calcMTBcongruenceFull(base.data(), other.data(), W, H);
    EXPECT_EQ(Bits(full), 1057482366u) << full;
    EXPECT_EQ(Bits(sampled), 1057378591u) << sampled;
    EXPECT_EQ(Bits(banded), Bits(full));
}

INSTANTIATE_TEST_SUITE_P(Threads, AlignPins, testing::Values(1, 3, 8));
