// Box blurs: radius rules, the fixed-point normalisation, borders (clamp and
// wrap), in-place use, thread-count independence and allocation failure.
#include "MP_calc.h"
#include "mp_test_pictures.h"
#include "core/mp_blur.h"
#include "core/mp_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Deterministic pseudo-random fixture.
template <typename T>
std::vector<T> noise(size_t n, uint32_t seed, int lo, int hi)
{
    std::vector<T> v(n);
    uint32_t s = seed;
    for (auto &x : v) {
        s = s * 1664525u + 1013904223u;
        x = T(lo + int((s >> 8) % uint32_t(hi - lo + 1)));
    }
    return v;
}

std::vector<float> noiseF(size_t n, uint32_t seed, float lo, float hi)
{
    std::vector<float> v(n);
    uint32_t s = seed;
    for (auto &x : v) {
        s = s * 1664525u + 1013904223u;
        x = lo + (hi - lo) * float(s >> 8) / float(1u << 24);
    }
    return v;
}

using mptest::ThreadCount;

MP_Params *paramsFor(float size, float passes)
{
    static MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = size;
    p.p[1][0] = passes;
    return &p;
}

// One blur member under a common shape: (K, n, W, H, src, dst) on raw bytes.
struct Member {
    std::string name;
    int channels;   // values per pixel
    int valueBytes; // bytes per value
    bool multiThreaded;
    std::function<int(int K, int n, int W, int H, void *src, void *dst)> run;
};

std::vector<Member> allMembers()
{
    using US = unsigned short;
    using UC = unsigned char;
    static std::vector<US> tmp16, tmp48;
    static std::vector<short> tmpS;
    static std::vector<UC> tmp8;
    auto grow = [](auto &v, size_t n) {
        if (v.size() < n)
            v.resize(n);
        return v.data();
    };
    return {
        {"MT_U16", 1, 2, true,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurUnsignedShortBufferKernelSize(K, n, W, H, (US *)s, (US *)d, 2, 2);
         }},
        {"MT_U16_NoAlloc", 1, 2, true,
         [grow](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(K, n, W, H, (US *)s, (US *)d, 2, 2,
                                                                   grow(tmp16, size_t(W) * H));
         }},
        {"MT_U16_MPBuffer", 1, 2, true,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurUnsignedShortBufferKernelSizeMPBuffer(K, n, W, H, (US *)s, (US *)d, 2, 2);
         }},
        {"MT_S16", 1, 2, true,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurSignedShortBufferKernelSize(K, n, W, H, (short *)s, (short *)d, 2, 2);
         }},
        {"MT_S16_NoAlloc", 1, 2, true,
         [grow](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurSignedShortBufferKernelSizeNoAlloc(K, n, W, H, (short *)s, (short *)d, 2, 2,
                                                                 grow(tmpS, size_t(W) * H));
         }},
        {"MT_U16x3", 3, 2, true,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurUnsignedShort3BufferKernelSize(K, n, W, H, (US *)s, (US *)d, 6, 6);
         }},
        {"MT_U16x3_NoAlloc", 3, 2, true,
         [grow](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(K, n, W, H, (US *)s, (US *)d, 6, 6,
                                                                    grow(tmp48, size_t(W) * H * 3));
         }},
        {"MT_U16x3_RB", 3, 2, true,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurUnsignedShort3RBBufferKernelSize(K, n, W, H, (US *)s, (US *)d, 6, 6);
         }},
        {"MT_F3", 3, 4, true,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurFloat3BufferKernelSize(K, n, W, H, (float *)s, (float *)d, 12, 12);
         }},
        {"MT_U8", 1, 1, true,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurUnsignedCharBufferKernelSize(K, n, W, H, (UC *)s, (UC *)d, 1, 1);
         }},
        {"MT_U8_NoAlloc", 1, 1, true,
         [grow](int K, int n, int W, int H, void *s, void *d) {
             return MP_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(K, n, W, H, (UC *)s, (UC *)d, 1, 1,
                                                                  grow(tmp8, size_t(W) * H));
         }},
        {"F1", 1, 4, false,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_BlurFloatBufferKernelSize(K, n, W, H, (float *)s, (float *)d, 4, 4);
         }},
        {"F3", 3, 4, false,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_BlurFloat3BufferKernelSize(K, n, W, H, (float *)s, (float *)d, 12, 12);
         }},
        {"U16", 1, 2, false,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_BlurUnsignedShortBufferKernelSize(K, n, W, H, (US *)s, (US *)d, 2, 2);
         }},
        {"U16x3", 3, 2, false,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_BlurUnsignedShort3BufferKernelSize(K, n, W, H, (US *)s, (US *)d, 6, 6);
         }},
        {"Kernel_U16", 1, 2, false,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_BlurUnsignedShortBuffer(W, H, (US *)s, (US *)d, 2, 2, paramsFor(float(K), float(n)));
         }},
        {"Kernel_U16_NoClip", 1, 2, false,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_BlurUnsignedShortBufferNoClip(W, H, (US *)s, (US *)d, 2, 2, paramsFor(float(K), float(n)));
         }},
        {"Kernel_S16", 1, 2, false,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_BlurSignedShortBuffer(W, H, (short *)s, (short *)d, 2, 2, paramsFor(float(K), float(n)));
         }},
        {"Kernel_S16_NoClip", 1, 2, false,
         [](int K, int n, int W, int H, void *s, void *d) {
             return MP_BlurSignedShortBufferNoClip(W, H, (short *)s, (short *)d, 2, 2, paramsFor(float(K), float(n)));
         }},
    };
}

// Random bytes that are valid values of the member's layout (floats in
// -1..2, so the float members see negative sums too).
std::vector<uint8_t> fixtureFor(const Member &m, int W, int H, uint32_t seed)
{
    const size_t n = size_t(W) * H * m.channels;
    std::vector<uint8_t> b(n * m.valueBytes);
    if (m.valueBytes == 4) {
        auto f = noiseF(n, seed, -1.0f, 2.0f);
        std::memcpy(b.data(), f.data(), b.size());
    } else if (m.valueBytes == 2) {
        // Any bit pattern is a valid value, signed or unsigned.
        auto v = noise<uint16_t>(n, seed, 0, 65535);
        std::memcpy(b.data(), v.data(), b.size());
    } else {
        auto v = noise<uint8_t>(n, seed, 0, 255);
        std::memcpy(b.data(), v.data(), b.size());
    }
    return b;
}

// Straight from the definition: each value is the clamped (or wrapped) window
// sum of 2r+1 values, normalised by ((S >> 8) * (65536 / (2r+1))) >> 8;
// horizontal first, then vertical on the rounded horizontal result.
std::vector<uint16_t> referenceU16(const std::vector<uint16_t> &in, int W, int H, int r, bool wrap)
{
    auto idx = [wrap](long i, int n) -> int {
        if (wrap)
            return int(((i % n) + n) % n);
        return int(i < 0 ? 0 : (i >= n ? n - 1 : i));
    };
    const int C = 65536 / (2 * r + 1);
    auto norm = [C](int32_t s) { return uint16_t(((s >> 8) * C) >> 8); };
    std::vector<uint16_t> h(in.size()), out(in.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int32_t s = 0;
            for (long i = x - r; i <= x + r; ++i)
                s += in[size_t(y) * W + idx(i, W)];
            h[size_t(y) * W + x] = norm(s);
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int32_t s = 0;
            for (long i = y - r; i <= y + r; ++i)
                s += h[size_t(idx(i, H)) * W + x];
            out[size_t(y) * W + x] = norm(s);
        }
    return out;
}

} // namespace

// The normalisation's rounding is part of the result other kernels rely on.
TEST(BoxBlur, ConstantPicturesLoseWhatTheFixedPointNormalisationDrops)
{
    struct Case {
        int value, K, n, expected;
    } cases[] = {
        {65535, 1, 1, 65364}, // 65449 after one direction
        {1000, 1, 1, 853},    // 938 after one direction
        {100, 1, 1, 0},       // 85, then 0
        {65535, 2, 1, 65432}, // r = 2, C = 13107
        {65535, 3, 3, 65023}, // three passes of r = 1: 65364, 65193, 65023
    };
    for (const Case &c : cases) {
        const int W = 9, H = 7;
        std::vector<uint16_t> a(size_t(W) * H, uint16_t(c.value)), b(a.size());
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(c.K, c.n, W, H, a.data(), b.data(), 2, 2), 0);
        for (uint16_t v : b)
            ASSERT_EQ(v, c.expected) << "value " << c.value << " K " << c.K << " n " << c.n;
        ASSERT_EQ(MP_BlurUnsignedShortBufferKernelSize(c.K, c.n, W, H, a.data(), b.data(), 2, 2), 0);
        for (uint16_t v : b)
            ASSERT_EQ(v, c.expected) << "single-threaded, value " << c.value;
    }
    // Signed maps round toward minus infinity: -1 is -86 after one direction,
    // -171 after both.
    std::vector<short> s(63, -1), d(63);
    ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(1, 1, 9, 7, s.data(), d.data(), 2, 2), 0);
    for (short v : d)
        ASSERT_EQ(v, -171);
    // An 8-bit blur divides exactly (truncating).
    std::vector<uint8_t> u(63, 200), w(63);
    ASSERT_EQ(MP_MT_BlurUnsignedCharBufferKernelSize(1, 1, 9, 7, u.data(), w.data(), 1, 1), 0);
    for (uint8_t v : w)
        ASSERT_EQ(v, 200);
}

TEST(BoxBlur, OnePixelWideRadiusBecomesZeroAndClearsLowBits)
{
    std::vector<uint16_t> a(5, 1000), b(5);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(6, 2, 1, 5, a.data(), b.data(), 2, 2), 0);
    for (uint16_t v : b)
        EXPECT_EQ(v, 768);
}

// Running sums with their three row stretches (and the wrap members' start
// sums) against the plain window definition, for radii up to beyond the width.
TEST(BoxBlur, RunningSumsMatchTheWindowDefinitionAtEveryRadius)
{
    for (int W : {1, 2, 3, 5, 8, 13}) {
        for (int H : {1, 4, 7}) {
            auto in = noise<uint16_t>(size_t(W) * H, uint32_t(W * 31 + H), 0, 65535);
            for (int r = 1; r <= W + 2; ++r) {
                const int rr = std::min(r, W - 1); // the width bounds the radius
                std::vector<uint16_t> out(in.size());
                ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(r, 1, W, H, in.data(), out.data(), 2, 2), 0);
                EXPECT_EQ(out, referenceU16(in, W, H, rr, false)) << "clamp W " << W << " H " << H << " r " << r;
                ASSERT_EQ(MP_BlurUnsignedShortBuffer(W, H, in.data(), out.data(), 2, 2, paramsFor(float(r), 1)), 0);
                EXPECT_EQ(out, referenceU16(in, W, H, rr, false)) << "kernel W " << W << " H " << H << " r " << r;
                ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(W, H, in.data(), out.data(), 2, 2, paramsFor(float(r), 1)),
                          0);
                EXPECT_EQ(out, referenceU16(in, W, H, rr, true)) << "wrap W " << W << " H " << H << " r " << r;
            }
        }
    }
}

// The radius rules, seen as the reach of a single bright pixel: after passes
// of radii r1..rk the blur reaches exactly r1 + ... + rk pixels to each side.
TEST(BoxBlur, RadiusRulesSetTheReachOfAnImpulse)
{
    const int W = 41, H = 1, c = 20;
    auto reach = [&](const std::function<int(uint16_t *, uint16_t *)> &blur) {
        std::vector<uint16_t> a(W, 0), b(W, 0);
        a[c] = 65535;
        EXPECT_EQ(blur(a.data(), b.data()), 0);
        int left = c, right = c;
        while (left > 0 && b[left - 1] != 0)
            --left;
        while (right < W - 1 && b[right + 1] != 0)
            ++right;
        EXPECT_EQ(c - left, right - c);
        return right - c;
    };
    // K = 7, n = 3: split 3+3+1, floor 2+2+2, quotient 2+2+2, plus-one 2+2+2.
    EXPECT_EQ(
        reach([](uint16_t *a, uint16_t *b) { return MP_MT_BlurUnsignedShortBufferKernelSize(7, 3, W, H, a, b, 2, 2); }),
        7);
    EXPECT_EQ(reach([](uint16_t *a, uint16_t *b) {
                  static std::vector<uint16_t> tmp(W * H);
                  return MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(7, 3, W, H, a, b, 2, 2, tmp.data());
              }),
              6);
    EXPECT_EQ(
        reach([](uint16_t *a, uint16_t *b) { return MP_BlurUnsignedShortBufferKernelSize(7, 3, W, H, a, b, 2, 2); }),
        6);
    EXPECT_EQ(
        reach([](uint16_t *a, uint16_t *b) { return MP_BlurUnsignedShortBuffer(W, H, a, b, 2, 2, paramsFor(7, 3)); }),
        6);
    EXPECT_EQ(reach([](uint16_t *a, uint16_t *b) {
                  return MP_BlurUnsignedShortBufferNoClip(W, H, a, b, 2, 2, paramsFor(7, 3));
              }),
              6);
    // The plus-one rule: (K + 1) / n per pass while K lasts: 8 over 3 is 3, 3, 2.
    EXPECT_EQ(reach([](uint16_t *a, uint16_t *b) {
                  return MP_BlurUnsignedShortBufferNoClip(W, H, a, b, 2, 2, paramsFor(8, 3));
              }),
              8);
    // Fractional parameters truncate: 7.9 / 3.9 is r = 2 over 3 passes.
    EXPECT_EQ(reach([](uint16_t *a, uint16_t *b) {
                  return MP_BlurUnsignedShortBuffer(W, H, a, b, 2, 2, paramsFor(7.9f, 3.9f));
              }),
              6);
}

// The split rule runs its passes in order 3, 3, 1 (not, say, 1, 3, 3: the
// 8-bit rounding makes the order visible).
TEST(BoxBlur, SplitRulePassesRunInOrder)
{
    const int W = 23, H = 11;
    auto src = noise<uint8_t>(size_t(W) * H, 7, 0, 255);
    std::vector<uint8_t> whole(src.size()), steps = src;
    ASSERT_EQ(MP_MT_BlurUnsignedCharBufferKernelSize(7, 3, W, H, src.data(), whole.data(), 1, 1), 0);
    for (int r : {3, 3, 1})
        ASSERT_EQ(MP_MT_BlurUnsignedCharBufferKernelSize(r, 1, W, H, steps.data(), steps.data(), 1, 1), 0);
    EXPECT_EQ(whole, steps);

    auto s16 = noise<uint16_t>(size_t(W) * H, 8, 0, 65535);
    std::vector<uint16_t> w16(s16.size()), st16 = s16;
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(7, 3, W, H, s16.data(), w16.data(), 2, 2), 0);
    for (int r : {3, 3, 1})
        ASSERT_EQ(MP_BlurUnsignedShortBufferKernelSize(r, 1, W, H, st16.data(), st16.data(), 2, 2), 0);
    EXPECT_EQ(w16, st16);
}

TEST(BoxBlur, NoPassCopiesTheSourceExactly)
{
    const int W = 6, H = 5;
    for (const Member &m : allMembers()) {
        auto src = fixtureFor(m, W, H, 3);
        std::vector<uint8_t> dst(src.size(), 0xAB);
        // K below n: the floor and quotient rules run nothing; K = 0 stops the
        // split and plus-one rules too.
        ASSERT_EQ(m.run(0, 3, W, H, src.data(), dst.data()), 0) << m.name;
        EXPECT_EQ(dst, src) << m.name;
        std::vector<uint8_t> dst2(src.size(), 0xAB);
        ASSERT_EQ(m.run(5, 0, W, H, src.data(), dst2.data()), 0) << m.name;
        EXPECT_EQ(dst2, src) << m.name << " with no passes";
    }
}

// Every member: the same result in place and into a distinct buffer, and (for
// the multi-threaded ones) with 1 and with 8 bands.
TEST(BoxBlur, InPlaceAndThreadCountDoNotChangeTheResult)
{
    const int W = 37, H = 23, K = 9, n = 3;
    for (const Member &m : allMembers()) {
        const auto src = fixtureFor(m, W, H, 11);
        std::vector<uint8_t> one(src.size()), eight(src.size()), inPlace = src;
        {
            ThreadCount t(1);
            ASSERT_EQ(m.run(K, n, W, H, const_cast<uint8_t *>(src.data()), one.data()), 0) << m.name;
        }
        {
            ThreadCount t(8);
            ASSERT_EQ(m.run(K, n, W, H, const_cast<uint8_t *>(src.data()), eight.data()), 0) << m.name;
            ASSERT_EQ(m.run(K, n, W, H, inPlace.data(), inPlace.data()), 0) << m.name;
        }
        EXPECT_NE(one, src) << m.name << " did not blur";
        if (m.name == "MT_U16x3_RB") {
            // Green of a distinct destination is whatever it held; compare red and blue.
            for (size_t i = 0; i < src.size(); i += 6)
                for (size_t b : {0, 1, 4, 5}) {
                    ASSERT_EQ(one[i + b], eight[i + b]) << m.name;
                    ASSERT_EQ(one[i + b], inPlace[i + b]) << m.name;
                }
            continue;
        }
        EXPECT_EQ(one, eight) << m.name;
        EXPECT_EQ(one, inPlace) << m.name;
    }
}

TEST(BoxBlur, RedBlueMemberNeverTouchesGreen)
{
    const int W = 19, H = 13;
    auto src = noise<uint16_t>(size_t(W) * H * 3, 5, 0, 65535);
    auto buf = src;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(25, 5, W, H, buf.data(), buf.data(), 6, 6), 0);
    std::vector<uint16_t> dst(src.size(), 4242);
    ASSERT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(25, 5, W, H, src.data(), dst.data(), 6, 6), 0);
    // Red and blue equal the full RGB48 blur; green stays bit-identical.
    std::vector<uint16_t> full(src.size());
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(25, 5, W, H, src.data(), full.data(), 6, 6), 0);
    for (size_t i = 0; i < src.size(); i += 3) {
        ASSERT_EQ(buf[i + 1], src[i + 1]);
        ASSERT_EQ(dst[i + 1], 4242);
        ASSERT_EQ(buf[i], full[i]);
        ASSERT_EQ(buf[i + 2], full[i + 2]);
    }
}

// Wrap members treat the picture as a torus: shifting the picture around and
// blurring is blurring and then shifting, so an edge between halves blurs
// across the picture's edges as across its middle.
TEST(BoxBlur, WrapMembersBlurAcrossTheEdgesAsAcrossTheMiddle)
{
    const int W = 24, H = 10;
    std::vector<uint16_t> halves(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            halves[size_t(y) * W + x] = (x >= W / 2) != (y >= H / 2) ? 65535 : 0;
    auto shift = [&](const std::vector<uint16_t> &v, int sx, int sy) {
        std::vector<uint16_t> o(v.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                o[size_t((y + sy) % H) * W + (x + sx) % W] = v[size_t(y) * W + x];
        return o;
    };
    for (auto [sx, sy] : {std::pair{W / 2, 0}, {0, H / 2}, {5, 3}}) {
        auto a = halves, b = shift(halves, sx, sy);
        ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(W, H, a.data(), a.data(), 2, 2, paramsFor(9, 2)), 0);
        ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(W, H, b.data(), b.data(), 2, 2, paramsFor(9, 2)), 0);
        EXPECT_EQ(shift(a, sx, sy), b) << "unsigned, shift " << sx << "," << sy;

        std::vector<short> sa(halves.size()), sb;
        for (size_t i = 0; i < halves.size(); ++i)
            sa[i] = halves[i] ? 32767 : -32768;
        std::vector<uint16_t> tmp(sa.begin(), sa.end());
        auto shifted = shift(tmp, sx, sy);
        sb.assign(shifted.begin(), shifted.end());
        ASSERT_EQ(MP_BlurSignedShortBufferNoClip(W, H, sa.data(), sa.data(), 2, 2, paramsFor(9, 2)), 0);
        ASSERT_EQ(MP_BlurSignedShortBufferNoClip(W, H, sb.data(), sb.data(), 2, 2, paramsFor(9, 2)), 0);
        std::vector<uint16_t> ua(sa.begin(), sa.end()), ub(sb.begin(), sb.end());
        EXPECT_EQ(shift(ua, sx, sy), ub) << "signed, shift " << sx << "," << sy;
    }
    // The clamp member does not wrap: its top left corner stays black, while
    // the wrap member brings in the other quadrants.
    auto c = halves, w = halves;
    ASSERT_EQ(MP_BlurUnsignedShortBuffer(W, H, c.data(), c.data(), 2, 2, paramsFor(4, 2)), 0);
    ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(W, H, w.data(), w.data(), 2, 2, paramsFor(4, 2)), 0);
    EXPECT_EQ(c[0], 0);
    EXPECT_GT(w[0], 0);
}

TEST(BoxBlur, FloatMembersDifferInClampingNegativeResults)
{
    const int W = 8, H = 6;
    std::vector<float> src(size_t(W) * H * 3, -0.5f), mt(src.size()), st(src.size());
    ASSERT_EQ(MP_MT_BlurFloat3BufferKernelSize(3, 1, W, H, src.data(), mt.data(), 12, 12), 0);
    ASSERT_EQ(MP_BlurFloat3BufferKernelSize(3, 1, W, H, src.data(), st.data(), 12, 12), 0);
    for (size_t i = 0; i < src.size(); ++i) {
        EXPECT_NEAR(mt[i], -0.5f, 1e-5f);
        EXPECT_EQ(st[i], 0.0f);
    }
    std::vector<float> g(size_t(W) * H, 0.25f), go(g.size());
    ASSERT_EQ(MP_BlurFloatBufferKernelSize(3, 1, W, H, g.data(), go.data(), 4, 4), 0);
    for (float v : go)
        EXPECT_NEAR(v, 0.25f, 1e-6f);
}

TEST(BoxBlur, FailuresReturnCodesAndLeaveTheDestination)
{
    std::vector<uint16_t> a(12, 1000), d(12, 7);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(3, 1, 0, 2, a.data(), d.data(), 6, 6), -99);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(3, 1, 2, -1, a.data(), d.data(), 6, 6, nullptr), -99);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(3, 1, 2, 2, a.data(), d.data(), 6, 6, nullptr),
              MP_ERR_ARGUMENT);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(3, 1, 3, 4, a.data(), d.data(), 2, 2, nullptr),
              MP_ERR_ARGUMENT);
    EXPECT_EQ(
        MP_MT_BlurSignedShortBufferKernelSizeNoAlloc(3, 1, 3, 4, (short *)a.data(), (short *)d.data(), 2, 2, nullptr),
        MP_ERR_ARGUMENT);
    EXPECT_EQ(MP_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(3, 1, 3, 4, (unsigned char *)a.data(),
                                                            (unsigned char *)d.data(), 1, 1, nullptr),
              MP_ERR_ARGUMENT);
    for (uint16_t v : d)
        ASSERT_EQ(v, 7);
}

// A temporary that cannot be had is reported before any task runs, with the
// destination untouched (no half-blurred picture and no false success).
TEST(BoxBlur, AllocationFailureReturnsMinusOneBeforeWriting)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator aborts on impossible sizes";
#else
    const int huge = 1 << 30; // W x H x bytes is far beyond any address space
    std::vector<uint8_t> src(64, 1), dst(64, 0x5A);
    const auto untouched = dst;
    for (const Member &m : allMembers()) {
        if (m.name.find("NoAlloc") != std::string::npos)
            continue;
        EXPECT_EQ(m.run(3, 1, huge, huge, src.data(), dst.data()), -1) << m.name;
        EXPECT_EQ(dst, untouched) << m.name;
    }
#endif
}

// Parameter rows come from files: non-finite and absurd sizes or pass counts
// end in a bounded blur or a plain copy, never a crash or an endless loop.
TEST(BoxBlur, KernelShapedMembersSurviveDamagedParameters)
{
    const int W = 16, H = 9;
    const float inf = INFINITY, nan = NAN;
    struct Case {
        float size, passes;
        bool blurs;
    } cases[] = {
        {nan, 2, false},  {2, nan, false},   {inf, 2, true},      {-inf, 2, false},
        {1e30f, 2, true}, {4, 1e30f, false}, {1e30f, 1e9f, true},
    };
    auto src = noise<uint16_t>(size_t(W) * H, 9, 0, 65535);
    for (const Case &c : cases) {
        for (int member = 0; member < 4; ++member) {
            std::vector<uint16_t> out(src.size());
            MP_Params *p = paramsFor(c.size, c.passes);
            int rc = -5;
            switch (member) {
            case 0: rc = MP_BlurUnsignedShortBuffer(W, H, src.data(), out.data(), 2, 2, p); break;
            case 1: rc = MP_BlurUnsignedShortBufferNoClip(W, H, src.data(), out.data(), 2, 2, p); break;
            case 2: rc = MP_BlurSignedShortBuffer(W, H, (short *)src.data(), (short *)out.data(), 2, 2, p); break;
            case 3: rc = MP_BlurSignedShortBufferNoClip(W, H, (short *)src.data(), (short *)out.data(), 2, 2, p); break;
            }
            ASSERT_EQ(rc, 0) << "member " << member << " size " << c.size << " passes " << c.passes;
            if (!c.blurs)
                EXPECT_EQ(out, src) << "member " << member << " size " << c.size << " passes " << c.passes;
            else
                EXPECT_NE(out, src) << "member " << member << " size " << c.size << " passes " << c.passes;
        }
    }
}

TEST(BoxBlur, StructureDetectionTaskBlursTheSelectedMapOnly)
{
    const int W = 20, H = 12;
    std::vector<std::vector<short>> maps;
    for (int i = 0; i < 4; ++i) {
        auto v = noise<uint16_t>(size_t(W) * H, uint32_t(40 + i), 0, 32767);
        maps.emplace_back(v.begin(), v.end());
    }
    const auto original = maps;
    MP_StructureBlurVars vars{W, H, {maps[0].data(), maps[1].data(), nullptr, maps[3].data()}};
    MP_Params *p = paramsFor(6, 2);
    for (int panorama : {0, 1}) {
        maps = original;
        MP_UI_SetPanoramaMode(panorama);
        for (int sel : {0, 5, 3, 1, 4}) { // 0, 5 and the null third map do nothing
            TaskFuncParams t{};
            t.y_start = sel;
            t.params = p;
            t.vars = &vars;
            MP_task_blurStructureDetection(t);
        }
        MP_UI_SetPanoramaMode(0);
        auto expect0 = original[0], expect3 = original[3];
        auto blur = panorama ? MP_BlurSignedShortBufferNoClip : MP_BlurSignedShortBuffer;
        blur(W, H, expect0.data(), expect0.data(), 2, 2, p);
        blur(W, H, expect3.data(), expect3.data(), 2, 2, p);
        EXPECT_EQ(maps[0], expect0) << "panorama " << panorama;
        EXPECT_EQ(maps[1], original[1]);
        EXPECT_EQ(maps[3], expect3) << "panorama " << panorama;
    }
}

// The multi-threaded members keep their temporary and column sums in kept
// slots of their own. A smaller picture after a larger one, leftovers in the
// slots, and MP_ClearBuffer in between must all give the bytes of a fresh
// run; and a kernel's own slots (0-3), blurred in place by a caller that
// holds them, are neither used nor disturbed by the blur.
TEST(BoxBlur, KeptScratchGivesTheBytesOfAFreshRun)
{
    const int K = 7, n = 3;
    struct Size {
        int W, H;
    } sizes[] = {{37, 23}, {64, 41}, {37, 23}, {5, 90}, {37, 23}};
    for (const Member &m : allMembers()) {
        if (!m.multiThreaded || m.name.find("NoAlloc") != std::string::npos)
            continue;
        for (const Size &s : sizes) {
            const auto src = fixtureFor(m, s.W, s.H, 5 + s.W);
            std::vector<uint8_t> fresh(src.size()), again(src.size());
            MP_ClearBuffer();
            ASSERT_EQ(m.run(K, n, s.W, s.H, const_cast<uint8_t *>(src.data()), fresh.data()), 0) << m.name;
            // leftovers of another size in every slot
            for (int slot = 0; slot < MP_SCRATCH_SLOTS; ++slot) {
                const size_t bytes = size_t(s.W + 3) * size_t(s.H + 5) * 12;
                std::memset(MP_ScratchSlot(slot, bytes), 0xA5 + slot, bytes);
            }
            ASSERT_EQ(m.run(K, n, s.W, s.H, const_cast<uint8_t *>(src.data()), again.data()), 0) << m.name;
            EXPECT_EQ(again, fresh) << m.name << " " << s.W << "x" << s.H;

            // a caller holding slots 0 and 1 blurs its slot-0 picture in place
            const size_t bytes = src.size();
            auto *held = static_cast<uint8_t *>(MP_ScratchSlot(0, bytes));
            auto *other = static_cast<uint8_t *>(MP_ScratchSlot(1, bytes));
            ASSERT_TRUE(held && other);
            std::memcpy(held, src.data(), bytes);
            std::memset(other, 0x3C, bytes);
            ASSERT_EQ(m.run(K, n, s.W, s.H, held, held), 0) << m.name;
            EXPECT_EQ(MP_ScratchSlot(0, bytes), held);
            if (m.name != "MT_U16x3_RB") { // green keeps the source there
                EXPECT_EQ(std::vector<uint8_t>(held, held + bytes), fresh) << m.name;
            }
            EXPECT_EQ(std::vector<uint8_t>(other, other + bytes), std::vector<uint8_t>(bytes, 0x3C)) << m.name;
        }
    }
    MP_ClearBuffer();
}
