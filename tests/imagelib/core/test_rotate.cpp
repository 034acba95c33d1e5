// Rotation of RGB48 buffers and the in-place flips and mirrors.
#include "MP_calc.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using mptest::ThreadCount;

// A smooth RGB48 gradient, so bilinear sampling near a pixel stays near it.
std::vector<uint16_t> gradient(int W, int H)
{
    // Widening W first makes the whole product size_t, so a large picture cannot overflow int
    // here.
    std::vector<uint16_t> v(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t *p = &v[(size_t(y) * W + x) * 3];
            // The ramps start at 1000 and stay below 61000, so the values fit 16 bits and no
            // source sample is black. With W = 64, column 1 gets 1000 + 937 = 1937 and column 63
            // gets 1000 + 59062 = 60062.
            p[0] = uint16_t(1000 + x * 60000 / W);
            p[1] = uint16_t(1000 + y * 60000 / H);
            // The third channel is constant, so blending source pixels in any proportion gives
            // about 30000, and a clearly lower value means black was mixed in.
            p[2] = uint16_t(30000);
        }
    return v;
}

// Repeatable pseudo-random samples: the same n and seed give the same vector. Unlike the gradient,
// neighbours are unrelated, so a sample that lands in the wrong place almost surely shows up in a
// comparison.
template <typename T>
std::vector<T> noise(size_t n, uint32_t seed)
{
    std::vector<T> v(n);
    for (auto &x : v) {
        // The unsigned 32-bit product wraps by definition, which is what keeps the sequence going.
        seed = seed * 1664525u + 1013904223u;
        // The shift drops the nine lowest bits, the least random ones in a generator of this kind;
        // the cast then keeps as many of the remaining low bits as T holds.
        x = T(seed >> 9);
    }
    return v;
}

} // namespace

TEST(RotateBuffer, NeutralSettingsKeepThePictureAndItsCorners)
{
    const int W = 64, H = 48;
    auto src = gradient(W, H);
    std::vector<uint16_t> dst(src.size(), 0);
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 0, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    // Positions are scaled by 0.9995 about the centre: less than 0.05 pixel
    // here, and the angle table's step moves them by a few hundredths more.
    int worst = 0;
    for (size_t i = 0; i < src.size(); ++i)
        worst = std::max(worst, std::abs(int(dst[i]) - int(src[i])));
    // Neighbouring columns differ by about 937 and neighbouring rows by 1250, so 200 allows a
    // shift of roughly a fifth of a pixel across or a sixth down.
    EXPECT_LT(worst, 200);
    // Corner pixels sample inside the source: none is black.
    for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}})
        EXPECT_GT(dst[(size_t(y) * W + x) * 3 + 2], 29000) << x << "," << y;
}

TEST(RotateBuffer, QuarterTurnOfALandscapeIsBlackOutsideTheSource)
{
    const int W = 64, H = 32;
    // The destination starts at 1, not 0, so the zeros expected below must have been written by
    // the rotation.
    std::vector<uint16_t> src(size_t(W) * H * 3, 50000), dst(src.size(), 1);
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 0, 0.75f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    auto px = [&](int x, int y) { return &dst[(size_t(y) * W + x) * 3]; };
    // Column 5 lies about 26 pixels from the centre. After a quarter turn that distance runs along
    // the source's height, which reaches only 16 pixels from the centre, so these columns have no
    // source.
    for (int y = 0; y < H; ++y) // the outer columns come from above and below the source
        for (int x : {0, 5, W - 6, W - 1})
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(px(x, y)[c], 0) << x << "," << y;
    // The centre maps onto itself whatever the angle, so it must keep the source's 50000 apart
    // from rounding.
    for (int c = 0; c < 3; ++c)
        EXPECT_GT(px(W / 2, H / 2)[c], 49000);
}

TEST(RotateBuffer, SeamlessModeNeverProducesBlack)
{
    const int W = 40, H = 24;
    // With a flat source every blend of source pixels is again 40000, wherever the position wraps
    // to.
    std::vector<uint16_t> src(size_t(W) * H * 3, 40000), dst(src.size(), 0);
    struct Case {
        float angle, twist, zoom, cx, cy;
    } cases[] = {
        {0.75f, 0.5f, 0.0f, 0.5f, 0.5f},    // quarter turn
        {0.63f, 0.2f, -0.6f, 0.1f, 0.9f},   // twist, zoomed out, off centre
        {0.3f, 0.9f, 3.0f, 0.5f, 0.5f},     // zoomed in
        {0.5f, 0.5f, -0.9999f, 0.5f, 0.5f}, // extreme zoom out: far positions wrap
    };
    for (const Case &c : cases) {
        ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 1, c.angle, c.twist, c.zoom, c.cx, c.cy), 0);
        // The margin of 10 covers rounding only: a black share of one thousandth would already
        // give 39960.
        for (size_t i = 0; i < dst.size(); ++i)
            ASSERT_GT(dst[i], 39990) << "angle " << c.angle << " zoom " << c.zoom << " at " << i;
    }
}

TEST(RotateBuffer, InPlaceAndThreadCountGiveTheSameResult)
{
    // 141 rows over 8 threads is 17 each with 5 left over.
    const int W = 53, H = 141; // several row groups with 1 thread, uneven bands with 8
    auto src = gradient(W, H);
    for (int seamless : {0, 1}) {
        std::vector<uint16_t> one(src.size()), eight(src.size()), inPlace = src;
        {
            ThreadCount t(1);
            ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), one.data(), seamless, 0.61f, 0.4f, 0.2f, 0.4f, 0.55f), 0);
        }
        {
            ThreadCount t(8);
            ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), eight.data(), seamless, 0.61f, 0.4f, 0.2f, 0.4f, 0.55f), 0);
            // Source and destination are the same buffer here, so a result written back before all
            // reads are done would change pixels that are still to be sampled.
            ASSERT_EQ(
                MP_UI_RotateBuffer(W, H, inPlace.data(), inPlace.data(), seamless, 0.61f, 0.4f, 0.2f, 0.4f, 0.55f), 0);
        }
        EXPECT_EQ(one, eight) << "seamless " << seamless;
        EXPECT_EQ(one, inPlace) << "seamless " << seamless;
        // Without this check, a rotation that merely copied its input would pass both comparisons
        // above.
        EXPECT_NE(one, src);
    }
}

// A setting that is no number acts as its neutral value (no turn, no twist,
// no zoom, the middle), every pixel written; a zoom of -1 still ends.
TEST(RotateBuffer, NonFiniteSettingsActAsNeutral)
{
    const int W = 12, H = 8;
    auto src = gradient(W, H);
    const float base[5] = {0.6f, 0.55f, 0.1f, 0.45f, 0.55f};
    const float neutral[5] = {0.75f, 0.5f, 0.0f, 0.5f, 0.5f};
    // Runs one rotation on a fresh copy of the source into a destination prefilled with fill, and
    // checks that the source copy was left untouched. The entries of v are passed as angle, twist,
    // zoom and the two centre coordinates, in that order.
    auto rotate = [&](int seamless, const float v[5], uint16_t fill) {
        std::vector<uint16_t> in = src, dst(src.size(), fill);
        EXPECT_EQ(MP_UI_RotateBuffer(W, H, in.data(), dst.data(), seamless, v[0], v[1], v[2], v[3], v[4]), 0);
        EXPECT_EQ(in, src);
        return dst;
    };
    for (int seamless : {0, 1})
        for (int k = 0; k < 5; ++k)
            for (float bad : {NAN, INFINITY, -INFINITY}) {
                SCOPED_TRACE("seamless " + std::to_string(seamless) + " setting " + std::to_string(k) + " = " +
                             std::to_string(bad));
                float damaged[5], clamped[5];
                std::copy(base, base + 5, damaged);
                std::copy(base, base + 5, clamped);
                damaged[k] = bad;
                clamped[k] = neutral[k];
                // The same damaged settings run twice over different fills: a skipped pixel would
                // keep 0xBEEF in one result and 0x1357 in the other.
                const auto a = rotate(seamless, damaged, 0xBEEF), b = rotate(seamless, damaged, 0x1357);
                EXPECT_EQ(a, b) << "a pixel is left unwritten";
                EXPECT_EQ(a, rotate(seamless, clamped, 0x2468));
            }
    // Only the return value is checked for this zoom; the pixels are left open.
    for (int seamless : {0, 1}) {
        std::vector<uint16_t> dst(src.size());
        EXPECT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), seamless, 0.5f, 0.5f, -1.0f, 0.5f, 0.5f), 0);
    }
}

TEST(RotateBuffer, NoMemoryReturnsMinusOneAndKeepsTheDestination)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator aborts on impossible sizes";
#else
    std::vector<uint16_t> src(30, 1), dst(30, 777);
    // 2^30 x 2^30 pixels of 6 bytes are about 6.9e18 bytes, which still fits 64 bits but cannot be
    // allocated. Both vectors hold just 30 values, so the call has to give up before it touches
    // either.
    EXPECT_EQ(MP_UI_RotateBuffer(1 << 30, 1 << 30, src.data(), dst.data(), 0, 0.6f, 0.5f, 0.0f, 0.5f, 0.5f), -1);
    for (uint16_t v : dst)
        ASSERT_EQ(v, 777);
#endif
}

TEST(FlipMirror, SmallCases)
{
    // H = 1: flip does nothing; H = 3: rows 0 and 2 swap, row 1 stays;
    // W = 1: mirror does nothing.
    std::vector<uint16_t> row = {1, 2, 3, 4, 5, 6};
    auto r = row;
    MP_MT_FlipImageBuffer_ushort3(r.data(), 2, 1);
    EXPECT_EQ(r, row);
    std::vector<uint16_t> three = {1, 1, 1, 2, 2, 2, 3, 3, 3};
    MP_MT_FlipImageBuffer_ushort3(three.data(), 1, 3);
    EXPECT_EQ(three, (std::vector<uint16_t>{3, 3, 3, 2, 2, 2, 1, 1, 1}));
    std::vector<uint16_t> col = {1, 2, 3, 4, 5, 6};
    MP_MT_MirrorImageBuffer_ushort3(col.data(), 1, 2);
    EXPECT_EQ(col, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));
    std::vector<uint16_t> two = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Whole pixels change places while the channel order inside each one stays: 7, 8, 9 comes
    // first, not 9, 8, 7.
    MP_MT_MirrorImageBuffer_ushort3(two.data(), 3, 1);
    EXPECT_EQ(two, (std::vector<uint16_t>{7, 8, 9, 4, 5, 6, 1, 2, 3}));

    std::vector<uint8_t> b = {1, 2, 3, 4, 5, 6}; // 3 x 2
    MP_MT_FlipImageBuffer_uchar(b.data(), 3, 2);
    EXPECT_EQ(b, (std::vector<uint8_t>{4, 5, 6, 1, 2, 3}));
    // This continues from the flipped buffer, so the rows 4 5 6 and 1 2 3 are each reversed.
    MP_MT_MirrorImageBuffer_uchar(b.data(), 3, 2);
    EXPECT_EQ(b, (std::vector<uint8_t>{6, 5, 4, 3, 2, 1}));
}

// Both halves are needed: a function that does nothing would also pass the identity check, so the
// buffer is compared with the expected layout after the first call too.
TEST(FlipMirror, TwiceIsTheIdentityAndOnceMovesEveryPixel)
{
    for (int threads : {1, 3, 8}) {
        ThreadCount t(threads);
        // The sizes mix odd and even, since an odd count has a middle row or column that stays
        // put, and several have fewer rows than the 8 threads.
        for (auto [W, H] : {std::pair{1, 1}, {7, 5}, {8, 6}, {33, 17}, {2, 64}}) {
            const auto s48 = noise<uint16_t>(size_t(W) * H * 3, uint32_t(W * 100 + H));
            auto a = s48;
            MP_MT_FlipImageBuffer_ushort3(a.data(), W, H);
            for (int y = 0; y < H; ++y)
                for (int i = 0; i < W * 3; ++i)
                    ASSERT_EQ(a[size_t(y) * W * 3 + i], s48[size_t(H - 1 - y) * W * 3 + i]);
            MP_MT_FlipImageBuffer_ushort3(a.data(), W, H);
            EXPECT_EQ(a, s48) << W << "x" << H;
            MP_MT_MirrorImageBuffer_ushort3(a.data(), W, H);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(a[(size_t(y) * W + x) * 3 + c], s48[(size_t(y) * W + (W - 1 - x)) * 3 + c]);
            MP_MT_MirrorImageBuffer_ushort3(a.data(), W, H);
            EXPECT_EQ(a, s48) << W << "x" << H;

            const auto s8 = noise<uint8_t>(size_t(W) * H, uint32_t(W + H));
            auto b = s8;
            MP_MT_FlipImageBuffer_uchar(b.data(), W, H);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    ASSERT_EQ(b[size_t(y) * W + x], s8[size_t(H - 1 - y) * W + x]);
            MP_MT_FlipImageBuffer_uchar(b.data(), W, H);
            EXPECT_EQ(b, s8);
            MP_MT_MirrorImageBuffer_uchar(b.data(), W, H);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    ASSERT_EQ(b[size_t(y) * W + x], s8[size_t(y) * W + W - 1 - x]);
            MP_MT_MirrorImageBuffer_uchar(b.data(), W, H);
            EXPECT_EQ(b, s8);
        }
    }
}

TEST(FlipMirror, CancelRequestLeavesTheBufferAlone)
{
    const auto s = noise<uint16_t>(size_t(6) * 4 * 3, 3);
    auto a = s;
    // The request is a setting outside the buffers, seen by all three calls below until it is
    // cleared.
    MP_UI_SetIsCalculatingCancelRequest(1);
    MP_MT_FlipImageBuffer_ushort3(a.data(), 6, 4);
    MP_MT_MirrorImageBuffer_ushort3(a.data(), 6, 4);
    std::vector<uint16_t> dst(s.size(), 9);
    // A cancelled rotation still returns 0, so the return value alone does not tell a caller that
    // dst was filled.
    EXPECT_EQ(MP_UI_RotateBuffer(6, 4, a.data(), dst.data(), 0, 0.6f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    // Cleared so that later tests in the same process compute again. The check before it is an
    // EXPECT, which carries on after a failure; an ASSERT there would return early and leave the
    // request set.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(a, s);
    // The rotation computed nothing, so it copies nothing either.
    EXPECT_EQ(dst, std::vector<uint16_t>(s.size(), 9));
}
