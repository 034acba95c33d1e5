// The stored-buffer transform: round trips per mode, the bit-8 layout, the
// DCT's arithmetic on constant blocks, golden bytes of the stored format and
// the refusal to half-transform when memory is short.
#include "MP_calc.h"
#include "core/io/mp_io.h"
#include "stats_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace statsfix;

namespace {

Pic randomPic(int W, int H, uint64_t seed)
{
    Rng rng(seed);
    Pic p((size_t)W * H * 3);
    for (auto &v : p)
        v = (unsigned short)(rng.next() & 0xffff);
    return p;
}

// Smooth picture with some detail, as photographs are.
Pic smoothPic(int W, int H)
{
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * W + x) * 3 + c] =
                    (unsigned short)(30000 + 12000 * std::sin(0.3 * x + c) + 9000 * std::cos(0.23 * y) +
                                     3000 * ((x * 7 + y * 3) % 5));
    return p;
}

} // namespace

TEST(Compress, ByteSplitAloneIsExact)
{
    for (auto wh : {std::pair<int, int>{1, 1}, {5, 3}, {17, 9}}) {
        const Pic orig = randomPic(wh.first, wh.second, 3);
        Pic p = orig;
        ASSERT_EQ(MP_UI_ConvertToCompress(p.data(), wh.first, wh.second, 1), 0);
        EXPECT_NE(p, orig);
        ASSERT_EQ(MP_UI_ConvertFromCompress(p.data(), wh.first, wh.second, 1), 0);
        EXPECT_EQ(p, orig);
    }
}

// Delta coding keeps the first value of each row and channel and gives every
// other value back with the first value's lowest bit.
TEST(Compress, DeltaCodingLosesOnlyTheLowestBit)
{
    const int W = 13, H = 4;
    const Pic orig = randomPic(W, H, 11);
    for (int mode : {2, 3}) {
        Pic p = orig;
        ASSERT_EQ(MP_UI_ConvertToCompress(p.data(), W, H, mode), 0);
        ASSERT_EQ(MP_UI_ConvertFromCompress(p.data(), W, H, mode), 0);
        for (int y = 0; y < H; ++y)
            for (int c = 0; c < 3; ++c) {
                const size_t row = (size_t)y * W * 3;
                const unsigned short first = orig[row + c];
                EXPECT_EQ(p[row + c], first);
                for (int x = 1; x < W; ++x) {
                    const unsigned short want = (unsigned short)((orig[row + 3 * x + c] & ~1) | (first & 1));
                    ASSERT_EQ(p[row + 3 * x + c], want) << "mode " << mode << " x " << x << " y " << y;
                }
            }
    }
}

TEST(Compress, PicturesWithoutWholeBlocksComeBackExactly)
{
    for (auto wh : {std::pair<int, int>{7, 7}, {20, 5}, {3, 30}}) {
        const Pic orig = randomPic(wh.first, wh.second, 5);
        for (int mode : {4, 8}) {
            Pic p = orig;
            ASSERT_EQ(MP_UI_ConvertToCompress(p.data(), wh.first, wh.second, mode), 0);
            ASSERT_EQ(MP_UI_ConvertFromCompress(p.data(), wh.first, wh.second, mode), 0);
            EXPECT_EQ(p, orig) << wh.first << "x" << wh.second << " mode " << mode;
        }
    }
}

TEST(Compress, ConstantBlockCoefficientsAndDecoding)
{
    struct Case {
        unsigned short v, dc;
    } cases[] = {{1000, 32892}, {40000, 37767}, {0, 32767}, {65535, 40959}};
    for (const Case &c : cases) {
        std::vector<unsigned short> plane(64, c.v), coef(64, 0), back(64, 0);
        Dct(plane.data(), coef.data(), 8, 8);
        EXPECT_EQ(coef[0], c.dc) << c.v;
        for (int i = 1; i < 64; ++i)
            ASSERT_EQ(coef[i], 32767) << c.v << " coefficient " << i;
        IDct(coef.data(), back.data(), 8, 8);
        for (int i = 0; i < 64; ++i)
            ASSERT_TRUE(back[i] == c.v || back[i] + 1 == c.v) << c.v << " got " << back[i];
    }
}

// Mode 8 on 20 x 13: per plane 64 runs of 2 coefficients, then 8 rows of the
// 4 strip values (columns 16..19), then 5 rows of 20 plain values.
TEST(Compress, RegroupedLayoutAndStripsOn20x13)
{
    const int W = 20, H = 13, n = W * H;
    const Pic orig = smoothPic(W, H);
    Pic p = orig;
    ASSERT_EQ(MP_UI_ConvertToCompress(p.data(), W, H, 8), 0);
    for (int plane = 0; plane < 3; ++plane) {
        const unsigned short *q = p.data() + (size_t)plane * n;
        size_t o = 128;
        for (int y = 0; y < 8; ++y)
            for (int x = 16; x < 20; ++x, ++o)
                ASSERT_EQ(q[o], orig[((size_t)y * W + x) * 3 + plane]) << plane << " strip " << x << "," << y;
        for (int y = 8; y < 13; ++y)
            for (int x = 0; x < 20; ++x, ++o)
                ASSERT_EQ(q[o], orig[((size_t)y * W + x) * 3 + plane]) << plane << " bottom " << x << "," << y;
        EXPECT_EQ(o, (size_t)n);
        // The DC run: both blocks' DC words around offset + 8 x mean / 64.
        EXPECT_GT(q[0], 32767 + 1000);
        EXPECT_GT(q[1], 32767 + 1000);
    }
    ASSERT_EQ(MP_UI_ConvertFromCompress(p.data(), W, H, 8), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * W + x) * 3 + c;
                if (x >= 16 || y >= 8)
                    ASSERT_EQ(p[i], orig[i]) << x << "," << y;
                else
                    ASSERT_NEAR(p[i], orig[i], 96) << x << "," << y;
            }
}

TEST(Compress, DctModesRoundTripWithinAFewTens)
{
    const int W = 33, H = 24;
    const Pic orig = smoothPic(W, H);
    for (int mode : {4, 8}) {
        Pic p = orig;
        ASSERT_EQ(MP_UI_ConvertToCompress(p.data(), W, H, mode), 0);
        ASSERT_EQ(MP_UI_ConvertFromCompress(p.data(), W, H, mode), 0);
        int worst = 0;
        for (size_t i = 0; i < p.size(); ++i)
            worst = std::max(worst, std::abs((int)p[i] - (int)orig[i]));
        EXPECT_LE(worst, 96) << "mode " << mode;
    }
}

// Stored-format stability: a fixed small input and the bytes the transform
// must produce for the two modes project files use (3 for files without the
// key, 8 for files written now). A change here breaks existing projects.
namespace golden {
const int W = 9, H = 9;
Pic input()
{
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            unsigned short *q = &p[((size_t)y * W + x) * 3];
            q[0] = (unsigned short)(1000 + 517 * x + 131 * y + (x * y % 3) * 97);
            q[1] = (unsigned short)(40000 - 733 * y + 211 * x);
            q[2] = (unsigned short)((x + y) % 2 ? 65000 : 300);
        }
    return p;
}
#include "golden_compress.inc"
} // namespace golden

TEST(Compress, GoldenBytesOfModes3And8)
{
    const Pic in = golden::input();
    Pic m3 = in, m8 = in;
    ASSERT_EQ(MP_UI_ConvertToCompress(m3.data(), golden::W, golden::H, 3), 0);
    ASSERT_EQ(MP_UI_ConvertToCompress(m8.data(), golden::W, golden::H, 8), 0);
    if (std::getenv("MP_PRINT_GOLDEN")) {
        auto dump = [](const char *name, const Pic &p) {
            std::printf("const unsigned short %s[%zu] = {", name, p.size());
            for (size_t i = 0; i < p.size(); ++i)
                std::printf("%s%u", i ? (i % 12 ? ", " : ",\n    ") : "\n    ", p[i]);
            std::printf("};\n");
        };
        dump("kMode3", m3);
        dump("kMode8", m8);
    }
    ASSERT_EQ(m3.size(), sizeof golden::kMode3 / sizeof golden::kMode3[0]);
    ASSERT_EQ(m8.size(), sizeof golden::kMode8 / sizeof golden::kMode8[0]);
    EXPECT_EQ(0, std::memcmp(m3.data(), golden::kMode3, sizeof golden::kMode3));
    EXPECT_EQ(0, std::memcmp(m8.data(), golden::kMode8, sizeof golden::kMode8));
    // And the stored bytes decode to the picture (up to the transform's loss).
    Pic back8(golden::kMode8, golden::kMode8 + m8.size());
    ASSERT_EQ(MP_UI_ConvertFromCompress(back8.data(), golden::W, golden::H, 8), 0);
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_NEAR(back8[i], in[i], 64) << i;
}

// The transform works in place on a copy the writer made. When its temporary
// cannot be had the call fails with -1 and leaves the buffer as it was, so the
// writer never stores bytes its "SaveMode" does not describe.
TEST(Compress, AllocationFailureFailsTheCallAndLeavesTheBuffer)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator aborts on impossible sizes";
#else
    const int huge = 1 << 30; // 6 x huge^2 bytes: no allocator can serve it
    Pic p = randomPic(4, 4, 1);
    const Pic before = p;
    for (int mode : {1, 3, 4, 8}) {
        EXPECT_EQ(MP_UI_ConvertToCompress(p.data(), huge, huge, mode), -1) << mode;
        EXPECT_EQ(MP_UI_ConvertFromCompress(p.data(), huge, huge, mode), -1) << mode;
        EXPECT_EQ(p, before) << mode;
    }
#endif
    Pic q = randomPic(4, 4, 2);
    EXPECT_EQ(MP_UI_ConvertToCompress(q.data(), -1, 4, 8), MP_ERR_ARGUMENT);
    EXPECT_EQ(MP_UI_ConvertToCompress(nullptr, 4, 4, 8), MP_ERR_ARGUMENT);
    EXPECT_EQ(MP_UI_ConvertToCompress(q.data(), 0, 4, 8), 0);
}
