// Pins of the shift search and of the bitmaps it compares, taken from the
// single-threaded implementation: the found shift, the congruence values as
// exact floats, the rectangle, the moved picture and the smoothed bitmaps
// (FNV-1a hashes) must come out the same at every thread count. Sizes are odd
// so band splits never fall on a round row. The same pictures are checked
// against the plain definitions: the bitmaps and smoothings byte for byte
// (integer arithmetic), the congruences as the exact share of equal bytes,
// the found shift as the one planted, the moved picture as the reference's
// own pixels where it covers it.
#include "MP_calc.h"
#include "mp_scene.h"
#include "mtb_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The hashes and float pins below hold for this picture size alone, so changing either number
// means taking them all again.
constexpr int W = 613, H = 419;

// Folds the bytes in order, xor first and then multiply, so two buffers with the same bytes in
// another order hash differently. The multiplication wraps modulo 2^64, which unsigned arithmetic
// allows. n counts bytes: a 16-bit picture must pass twice its element count.
uint64_t Fnv(const void *data, std::size_t n)
{
    const unsigned char *p = static_cast<const unsigned char *>(data);
    uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Copies the four bytes, because reading a float through an integer pointer breaks the aliasing
// rules. Comparing the patterns is stricter than comparing floats: 0.0f and -0.0f differ here.
// Bits(0.5f) is 1056964608, and above it one step is 2^-24, so the pin 1057482366 stands for about
// 0.5309.
uint32_t Bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// Runs each test once per thread count. The thread count and the alignment quality are
// library-wide settings, not arguments of the calls under test, so they have to be set before the
// test body starts.
class AlignPins : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no pin is compared under a
        // thread count that was not accepted.
        ASSERT_EQ(MP_UI_Init("", GetParam()), 0);
        MP_UI_SetAlignQualityValues(1);
    }
    // The thread count outlives the fixture; leaving it at the parameter would carry it into
    // whatever test runs next in the process.
    void TearDown() override { MP_UI_Init("", 4); }
};

} // namespace

TEST_P(AlignPins, ShiftSearchResultsAndBitmapsStayPinned)
{
    const mptest::Scene scene(11, 160);
    std::vector<uint16_t> ref = scene.Render(W, H);
    std::vector<unsigned char> refMap(std::size_t(W) * H), scratch(refMap.size());
    // The three null pointers stand for the threshold fractions, which this test does not ask for;
    // the next test reads them.
    MP_convertToMTB(ref.data(), refMap.data(), W, H, nullptr, nullptr, nullptr);
    EXPECT_EQ(Fnv(refMap.data(), refMap.size()), 0x96ba89bde875e64cull) << "threshold bitmap";
    // Smooths refMap in place, with scratch as working space. The order matters: the first hash
    // needs the raw bitmap, while the search further down is given the smoothed one.
    MP_smoothMTB(2, W, H, refMap.data(), scratch.data());
    EXPECT_EQ(Fnv(refMap.data(), refMap.size()), 0x13cc412cb6f89afbull) << "smoothed bitmap";

    // One planted shift and what the search must return for it. The fields before and after hold
    // float bit patterns as made by Bits, and picture is the hash of pic once it has been moved.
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
        // The planted shift is subtracted from the window origin: dx = -11 renders from 111, dy =
        // 7 from 93. The picture is rendered anew for each case because the search moves it in
        // place.
        std::vector<uint16_t> pic = scene.Render(W, H, 100.0f - float(c.dx), 100.0f - float(c.dy));
        // A congruence is a share between 0 and 1, so -1 shows up at once if the call leaves an
        // output unwritten.
        float before = -1.0f, after = -1.0f;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        const int code = MP_UI_buildAlignmentScroll(nullptr, ref.data(), pic.data(), W, H, &before, 0.0f, 1.0f, &after,
                                                    &x0, &y0, &x1, &y1, refMap.data());
        EXPECT_EQ(code, c.code) << c.dx << "," << c.dy;
        // The rectangle says where the moved frame lands in the reference, which is opposite to
        // the shift. For dx = -11 the left edge x0 is 11 and the right edge x1 is 613 + 11 = 624.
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
    // The expected hash of one converter's bitmap, with the three threshold fractions it reports
    // as bit patterns.
    struct Kind {
        Convert convert;
        uint64_t hash;
        uint32_t lower, median, upper;
    };
    // Only the two-level row has another upper value, about 0.621 against 0.555: its top
    // percentile is 95 where the others report 83, as kKinds lists below.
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
    // Radius 300 is below both sides but more than half the height of 419, and 700 exceeds both
    // sides, so these two put the window over the borders for many or all of the pixels.
    struct Radius {
        int n;
        uint64_t hash;
    };
    for (const Radius r :
         {Radius{1, 0x985936abdec7bcceull}, Radius{2, 0x5351c8d1e4772e0ull}, Radius{3, 0x278174971e7be85aull},
          Radius{17, 0x6c246692a906c1a9ull}, Radius{300, 0x349a7b9a10168899ull}, Radius{700, 0x3bf5c27bdfdc2031ull}}) {
        // Starts from the raw bitmap again, since smoothing works in place and the radii would
        // otherwise pile up.
        std::vector<unsigned char> map = base;
        MP_smoothMTB(r.n, W, H, map.data(), scratch.data());
        EXPECT_EQ(Fnv(map.data(), map.size()), r.hash) << "n=" << r.n;
    }
    std::vector<unsigned char> other = base;
    MP_smoothMTB(2, W, H, other.data(), scratch.data());
    // A bitmap against its own smoothed copy gives a middling share, about 0.531 in full and 0.525
    // sampled, so a miscount in either direction would show. The threaded form must match the full
    // one to the last bit.
    const float full = MP_calcMTBcongruenceFull(base.data(), other.data(), W, H);
    const float sampled = MP_calcMTBcongruence(base.data(), other.data(), W, H);
    const float banded = MP_MT_calcMTBcongruenceFull(base.data(), other.data(), W, H);
    EXPECT_EQ(Bits(full), 1057482366u) << full;
    EXPECT_EQ(Bits(sampled), 1057378591u) << sampled;
    EXPECT_EQ(Bits(banded), Bits(full));
}

namespace {

// Describes a converter in the terms ReferenceMtb takes. The entries of report are indices into
// percent and pick the three fractions the converter hands back: for twelve levels {1, 5, 9}
// selects 17, 50 and 83.
struct BitmapKind {
    const char *name;
    void (*convert)(uint16_t *, unsigned char *, int, int, float *, float *, float *);
    bool sampled, twoLevel;
    std::vector<int> percent;
    int report[3];
};

const BitmapKind kKinds[] = {
    {"four-level", MP_convertToMTB, true, false, {17, 50, 83}, {0, 1, 2}},
    {"two-level", MP_convertToMTB2, false, true, {17, 50, 95}, {0, 1, 2}},
    {"six-level", MP_convertToMTB6, true, false, {17, 33, 50, 66, 83}, {0, 2, 4}},
    {"twelve-level", MP_convertToMTB12, true, false, {8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92}, {1, 5, 9}},
};

const int kFour[3] = {0, 1, 2};

// The bitmap the shift search compares, built from the definitions alone: four levels, sampled
// histogram, smoothing radius 2. The fractions in f are dropped.
std::vector<unsigned char> SmoothedReference(const std::vector<uint16_t> &pic)
{
    float f[3];
    return mptest::ReferenceSmooth(mptest::ReferenceMtb(pic, W, H, true, {17, 50, 83}, false, kFour, f), W, H, 2);
}

} // namespace

TEST_P(AlignPins, PinnedBitmapsMatchTheirDefinitions)
{
    const mptest::Scene scene(3, 160);
    std::vector<uint16_t> pic = scene.Render(W, H);
    for (const BitmapKind &k : kKinds) {
        float want[3], got[3] = {-1, -1, -1};
        const std::vector<unsigned char> reference =
            mptest::ReferenceMtb(pic, W, H, k.sampled, k.percent, k.twoLevel, k.report, want);
        // The fill of 99 keeps a byte that the converter skipped from passing as a genuine 0.
        std::vector<unsigned char> map(std::size_t(W) * H, 99);
        k.convert(pic.data(), map.data(), W, H, &got[0], &got[1], &got[2]);
        EXPECT_TRUE(map == reference) << k.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(got[i], want[i]) << k.name << " fraction " << i;
    }
    float f[3];
    // Taking the base from the reference keeps the smoothing and congruence checks below
    // independent of the converters.
    const std::vector<unsigned char> base = mptest::ReferenceMtb(pic, W, H, true, {17, 50, 83}, false, kFour, f);
    std::vector<unsigned char> scratch(base.size());
    for (int n : {1, 2, 3, 17, 300, 700}) {
        std::vector<unsigned char> map = base;
        MP_smoothMTB(n, W, H, map.data(), scratch.data());
        EXPECT_TRUE(map == mptest::ReferenceSmooth(base, W, H, n)) << "n=" << n;
    }
    std::vector<unsigned char> a = base, b = mptest::ReferenceSmooth(base, W, H, 2);
    const float full = mptest::ReferenceCongruence(a, b, W, H, false);
    // Guards the equalities that follow: two nearly identical or wholly different bitmaps would
    // let a wrong count pass more easily.
    EXPECT_GT(full, 0.3f);
    EXPECT_LT(full, 0.99f);
    EXPECT_EQ(MP_calcMTBcongruenceFull(a.data(), b.data(), W, H), full);
    EXPECT_EQ(MP_MT_calcMTBcongruenceFull(a.data(), b.data(), W, H), full);
    EXPECT_EQ(MP_calcMTBcongruence(a.data(), b.data(), W, H), mptest::ReferenceCongruence(a, b, W, H, true));
}

// The shift search finds the planted shift; its congruences are those of the
// smoothed four-level bitmaps before and after the move, and the moved
// picture holds the reference's pixels wherever the shifted frame covers it.
TEST_P(AlignPins, ShiftSearchMatchesTheDefinitions)
{
    const mptest::Scene scene(11, 160);
    std::vector<uint16_t> ref = scene.Render(W, H);
    const std::vector<unsigned char> refMap = SmoothedReference(ref);
    // Naming std::pair in the first element fixes the list's type, and the other braces convert to
    // it. The last case shifts in one direction only.
    for (const auto &[dx, dy] : {std::pair{-11, 7}, {5, -3}, {0, 9}}) {
        SCOPED_TRACE(testing::Message() << dx << "," << dy);
        std::vector<uint16_t> pic = scene.Render(W, H, 100.0f - float(dx), 100.0f - float(dy));
        // Has to be computed before the search, which overwrites pic with the moved picture; the
        // same expression afterwards gives the wanted value of after.
        const float wantBefore = mptest::ReferenceCongruence(refMap, SmoothedReference(pic), W, H, true);
        // The search gets a copy, so refMap stays as the reference for both congruences and for
        // the next shift.
        std::vector<unsigned char> map = refMap;
        float before = -1.0f, after = -1.0f;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_EQ(MP_UI_buildAlignmentScroll(nullptr, ref.data(), pic.data(), W, H, &before, 0.0f, 1.0f, &after, &x0,
                                             &y0, &x1, &y1, map.data()),
                  0);
        EXPECT_EQ(-x0, dx);
        EXPECT_EQ(-y0, dy);
        EXPECT_EQ(before, wantBefore);
        EXPECT_EQ(after, mptest::ReferenceCongruence(refMap, SmoothedReference(pic), W, H, true));
        EXPECT_GT(after, before);
        int wrong = 0, covered = 0;
        // Clips the moved frame to the picture. For (-11, 7) that leaves columns 11 to 612 and
        // rows 0 to 411, which is 602 * 412 = 248024 pixels.
        for (int y = std::max(0, y0); y < std::min(H, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(W, x1); ++x, ++covered)
                for (int c = 0; c < 3; ++c)
                    wrong += pic[(std::size_t(y) * W + x) * 3 + c] != ref[(std::size_t(y) * W + x) * 3 + c];
        // Without this count an empty overlap would pass the check on wrong, since no pixel would
        // have been compared.
        EXPECT_EQ(covered, (W - std::abs(dx)) * (H - std::abs(dy)));
        EXPECT_EQ(wrong, 0);
    }
}

// Neither 3 nor 8 divides the 419 rows, so the bands come out uneven; all three counts share one
// set of pins.
INSTANTIATE_TEST_SUITE_P(Threads, AlignPins, testing::Values(1, 3, 8));
