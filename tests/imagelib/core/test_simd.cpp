// The vector path switch and the box blurs on both paths: the baseline and
// the AVX2 build of the row loops must give the same bytes for every layout,
// border rule and radius (a wider vector may not change a rounding).
#include "mp_test_guard.h"
#include "MP_calc.h"
#include "core/mp_simd.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Sets the vector path for its lifetime and restores the one before.
using VectorLevel = mptest::SettingGuard<MP_GetVectorLevel, MP_SetVectorLevel>;

// Fills a vector with reproducible pseudo-random values from lo up to, but not including, hi. The
// same seed gives the same data in every run, so a mismatch can be repeated.
template <typename T>
std::vector<T> fixture(size_t n, uint32_t seed, double lo, double hi)
{
    std::vector<T> v(n);
    uint32_t s = seed;
    for (auto &x : v) {
        // Relies on unsigned arithmetic wrapping at 32 bits.
        s = s * 1664525u + 1013904223u;
        // Uses the upper 24 bits, as the low bits of such a generator repeat quickly; integer
        // types drop the fraction. For seed 1 the first state is 1015568748, shifted 3967065,
        // which is 0.23646 of 2^24 and gives 15496 for the range 0 to 65535.
        x = T(lo + (hi - lo) * double(s >> 8) / double(1u << 24));
    }
    return v;
}

// Runs `blur` (out of place, on a copy of src) with the given vector path.
template <typename T>
std::vector<T> onPath(int level, const std::vector<T> &src, const std::function<int(T *, T *)> &blur)
{
    // Lives until the function returns, so the previous path is back before the caller runs the
    // next one.
    VectorLevel scope(level);
    // Each run gets its own input copy, so a blur that writes to its source cannot affect the
    // other path. The output starts at zero, so elements a blur leaves out are equal on both
    // sides.
    std::vector<T> in = src, out(src.size(), T(0));
    EXPECT_EQ(blur(in.data(), out.data()), 0);
    return out;
}

template <typename T>
void expectSameOnBothPaths(const std::vector<T> &src, const std::function<int(T *, T *)> &blur, const std::string &what)
{
    // The skip returns from this helper only; the caller goes on to its next comparison, which
    // skips in the same way.
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    const std::vector<T> base = onPath<T>(MP_VECTOR_BASELINE, src, blur);
    const std::vector<T> avx2 = onPath<T>(MP_VECTOR_AVX2, src, blur);
    ASSERT_EQ(base.size(), avx2.size());
    // Compares bytes, not values, so for floats even 0.0 against -0.0 counts as a difference. The
    // size check above keeps the read inside both vectors.
    EXPECT_EQ(0, std::memcmp(base.data(), avx2.data(), base.size() * sizeof(T))) << what;
}

// W and H give the picture size. K and n are passed as the first two arguments of the KernelSize
// functions and, as floats, in p[0][0] and p[1][0] of the parameter block.
struct Case {
    int W, H, K, n;
};
// Odd widths leave vector tails; a radius as wide as the picture takes the
// clamped border loop; a single row or column the degenerate ones.
const Case kCases[] = {{37, 23, 5, 3}, {64, 9, 40, 2}, {1, 17, 3, 2}, {29, 1, 4, 4}, {130, 70, 9, 5}};

} // namespace

TEST(VectorPath, SwitchKeepsToWhatTheProcessorHas)
{
    // Sets the level that is already active; its purpose is to restore that level at the end, as
    // the test changes it repeatedly.
    VectorLevel scope(MP_GetVectorLevel());
    EXPECT_EQ(MP_SetVectorLevel(MP_VECTOR_BASELINE), MP_VECTOR_BASELINE);
    EXPECT_EQ(MP_GetVectorLevel(), MP_VECTOR_BASELINE);
    // A request below the range becomes the baseline and one above it the best level available.
    // The setter returns the level really in force, not the one requested.
    EXPECT_EQ(MP_SetVectorLevel(-5), MP_VECTOR_BASELINE);
    const int avx2 = MP_CpuHasAvx2() ? MP_VECTOR_AVX2 : MP_VECTOR_BASELINE;
    EXPECT_EQ(MP_SetVectorLevel(MP_VECTOR_AVX2), avx2);
    // AVX-512 only with AVX2 beside it
    EXPECT_TRUE(!MP_CpuHasAvx512() || MP_CpuHasAvx2());
    // Without AVX-512 the request falls to AVX2, and without that to the baseline.
    const int best = MP_CpuHasAvx512() ? MP_VECTOR_AVX512 : avx2;
    EXPECT_EQ(MP_SetVectorLevel(MP_VECTOR_AVX512), best);
    EXPECT_EQ(MP_SetVectorLevel(99), best);
    EXPECT_EQ(MP_GetVectorLevel(), best);
    // The switch must also go down again from the best level, not only up.
    EXPECT_EQ(MP_SetVectorLevel(MP_VECTOR_AVX2), avx2);
}

TEST(VectorPath, BoxBlursGiveTheSameBytesOnBothPaths)
{
    for (const Case &c : kCases)
        for (int threads : {1, 4}) {
            // Sets the thread count for this round only. One and four threads are both tried, so
            // splitting the picture into parts is covered as well.
            mptest::ThreadCount t(threads);
            const std::string at = std::to_string(c.W) + "x" + std::to_string(c.H) + " K " + std::to_string(c.K) +
                                   " n " + std::to_string(c.n) + " threads " + std::to_string(threads);
            const size_t N = (size_t)c.W * c.H;
            // Each array has its own seed, so the layouts do not share one pattern. The integer
            // ranges span nearly the full type, where an overflow or a signed/unsigned mix-up in a
            // vector loop would show.
            const auto u16 = fixture<uint16_t>(N, 1, 0, 65535);
            const auto s16 = fixture<int16_t>(N, 2, -32768, 32767);
            const auto u8 = fixture<uint8_t>(N, 3, 0, 255);
            const auto rgb = fixture<uint16_t>(N * 3, 4, 0, 65535);
            // Floats go below 0 and above 1, so a path that limits them while the other does not
            // would differ.
            const auto f3 = fixture<float>(N * 3, 5, -0.5, 1.5);
            const auto f1 = fixture<float>(N, 6, -0.5, 1.5);
            const int W = c.W, H = c.H, K = c.K, n = c.n;

            // The element type is written out because it cannot be deduced from a lambda. The last
            // two arguments of each blur match the size of one pixel in bytes: 2 here, 1 for
            // 8-bit, 6 for RGB48 and 12 for three floats.
            expectSameOnBothPaths<uint16_t>(
                u16,
                [&](uint16_t *s, uint16_t *d) {
                    return MP_MT_BlurUnsignedShortBufferKernelSize(K, n, W, H, s, d, 2, 2);
                },
                "MT u16 " + at);
            expectSameOnBothPaths<uint16_t>(
                u16,
                [&](uint16_t *s, uint16_t *d) { return MP_BlurUnsignedShortBufferKernelSize(K, n, W, H, s, d, 2, 2); },
                "u16 " + at);
            expectSameOnBothPaths<int16_t>(
                s16,
                [&](int16_t *s, int16_t *d) { return MP_MT_BlurSignedShortBufferKernelSize(K, n, W, H, s, d, 2, 2); },
                "MT s16 " + at);
            expectSameOnBothPaths<uint8_t>(
                u8,
                [&](uint8_t *s, uint8_t *d) { return MP_MT_BlurUnsignedCharBufferKernelSize(K, n, W, H, s, d, 1, 1); },
                "MT u8 " + at);
            expectSameOnBothPaths<uint16_t>(
                rgb,
                [&](uint16_t *s, uint16_t *d) {
                    return MP_MT_BlurUnsignedShort3BufferKernelSize(K, n, W, H, s, d, 6, 6);
                },
                "MT rgb48 " + at);
            expectSameOnBothPaths<uint16_t>(
                rgb,
                [&](uint16_t *s, uint16_t *d) { return MP_BlurUnsignedShort3BufferKernelSize(K, n, W, H, s, d, 6, 6); },
                "rgb48 " + at);
            // Should this member leave green unwritten, it stays zero in both outputs and the byte
            // comparison still holds.
            expectSameOnBothPaths<uint16_t>(
                rgb,
                [&](uint16_t *s, uint16_t *d) {
                    return MP_MT_BlurUnsignedShort3RBBufferKernelSize(K, n, W, H, s, d, 6, 6);
                },
                "MT rgb48 red/blue " + at);
            expectSameOnBothPaths<float>(
                f3, [&](float *s, float *d) { return MP_MT_BlurFloat3BufferKernelSize(K, n, W, H, s, d, 12, 12); },
                "MT float rgb " + at);
            expectSameOnBothPaths<float>(
                f3, [&](float *s, float *d) { return MP_BlurFloat3BufferKernelSize(K, n, W, H, s, d, 12, 12); },
                "float rgb " + at);
            expectSameOnBothPaths<float>(
                f1, [&](float *s, float *d) { return MP_BlurFloatBufferKernelSize(K, n, W, H, s, d, 4, 4); },
                "float " + at);

            // The parameter-block forms, with and without the wrapping border.
            auto p = mptest::zeroedParams();
            // The parameter block carries the same two values as floats, so these forms run on the
            // same cases as the ones above.
            p->p[0][0] = (float)K;
            p->p[1][0] = (float)n;
            expectSameOnBothPaths<uint16_t>(
                u16,
                [&](uint16_t *s, uint16_t *d) {
                    // Each run works on a fresh copy of the block, so anything the blur writes
                    // into it cannot reach the second path or the next comparison.
                    MP_Params q = *p;
                    return MP_BlurUnsignedShortBufferNoClip(W, H, s, d, 2, 2, &q);
                },
                "wrapping u16 " + at);
            expectSameOnBothPaths<int16_t>(
                s16,
                [&](int16_t *s, int16_t *d) {
                    MP_Params q = *p;
                    return MP_BlurSignedShortBufferNoClip(W, H, s, d, 2, 2, &q);
                },
                "wrapping s16 " + at);
            // Same picture and parameters as the wrapping form before it; only the border rule
            // differs.
            expectSameOnBothPaths<int16_t>(
                s16,
                [&](int16_t *s, int16_t *d) {
                    MP_Params q = *p;
                    return MP_BlurSignedShortBuffer(W, H, s, d, 2, 2, &q);
                },
                "s16 " + at);
        }
}
