// Lookup tables, random generators, numeric helpers and the 16-bit sorts.
#include "MP_calc.h"
#include "core/mp_settings.h"
#include "core/mp_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// Fills the library's global tables once, before the first test of this suite. Tests that read
// those tables must use TEST_F with this fixture; a plain TEST would depend on another test having
// run first.
class LookupTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_BuildLookupTables(); }
};

TEST_F(LookupTables, SpotValues)
{
    EXPECT_FLOAT_EQ(MP_exp_table[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_exp_table[65535], expf(-1.0f));
    // Entry i holds exp(-i / 65535), so the index covers exponents from 0 down to -1; this one is
    // about exp(-0.50001).
    EXPECT_FLOAT_EQ(MP_exp_table[32768], expf(32768.0f / -65535.0f));
    EXPECT_FLOAT_EQ(MP_sqrt_table[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_sqrt_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_sqrt_table[16384], sqrtf(16384.0f / 65535.0f));
    EXPECT_FLOAT_EQ(MP_qurt_table[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_qurt_table[65535], 1.0f);
    // 4096 / 65535 is close to 1/16, whose fourth root is 0.5.
    EXPECT_NEAR(MP_qurt_table[4096], powf(4096.0f / 65535.0f, 0.25f), 1e-6f);
    EXPECT_FLOAT_EQ(MP_log2_table[0], 0.001f);
    EXPECT_NEAR(MP_log2_table[65535], 1.0f, 1e-6f);
    EXPECT_GT(MP_log2_table[1], 0.0f);
    EXPECT_LT(MP_log2_table[1], 0.001f); // only entry 0 is replaced
    // The padding beyond the 65536 used entries stays 0.
    for (int i = MP_TABLE_ENTRIES; i < MP_TABLE_PADDED; ++i) {
        ASSERT_EQ(MP_exp_table[i], 0.0f);
        ASSERT_EQ(MP_log2_table[i], 0.0f);
    }
    EXPECT_EQ(MP_sin_table[0], 0.0f);
    EXPECT_EQ(MP_cos_table[0], 1.0f);
    // With a quarter turn at 4096, a full turn takes 16384 entries, and index i stands for the
    // angle 2 * pi * i / 16384.
    EXPECT_NEAR(MP_sin_table[4096], 1.0f, 1e-6f); // a quarter turn
    EXPECT_NEAR(MP_cos_table[8192], -1.0f, 1e-6f);
}

TEST_F(LookupTables, ShortClampTable)
{
    // Entry i is i - 65536 limited to -32767..32767. The lower limit is symmetric: 32768 would
    // give -32768 and is raised to -32767, while 32769 reaches -32767 by itself. At the top, 98303
    // gives exactly 32767 and 131071 is cut from 65535.
    const struct {
        int i;
        int v;
    } cases[] = {
        {0, -32767}, {32768, -32767}, {32769, -32767}, {32770, -32766},
        {65536, 0},  {65537, 1},      {98303, 32767},  {131071, 32767},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MP_brtemp_table[c.i], c.v) << "entry " << c.i;
}

TEST(ColorCircle, LayoutAndTruncation)
{
    // A recording mapping shows where each position lands and how values are
    // stored: red = x, green = y, blue out of range on both sides.
    MP_BuildColorCircle([](float *r, float *g, float *b, float x, float y) {
        *r = x;
        *g = y;
        *b = x < 0.5f ? -1.0f : 2.0f;
    });
    const int n = MP_COLORCIRCLE_SIZE;
    for (int r : {0, 1, 40, 79}) {
        for (int j : {0, 3, 79}) {
            // Rows of n pixels with three interleaved values each: r selects the row and becomes
            // y, j selects the column and becomes x.
            const unsigned short *px = MP_pic_colorcicle + (r * n + j) * 3;
            // The product is truncated: j = 3 gives 65535 * 0.0375 = 2457.56, stored as 2457,
            // where rounding would give 2458.
            EXPECT_EQ(px[0], (unsigned short)(int)(65535.0f * ((float)j / 80.0f))) << r << "," << j;
            EXPECT_EQ(px[1], (unsigned short)(int)(65535.0f * ((float)r / 80.0f))) << r << "," << j;
            // x reaches 0.5 at column 40. The mapping's -1 and 2 must be limited before the
            // conversion to 16 bits, or they would wrap instead of ending at 0 and 65535.
            EXPECT_EQ(px[2], j < 40 ? 0 : 65535);
        }
    }
}

// ---- random numbers ------------------------------------------------------------

// The generator step done in 64-bit arithmetic and reduced modulo 2^32.
int32_t reference_step(int32_t s)
{
    // The product of a 32-bit state and 214013 stays below 2^49, so it cannot overflow here. The
    // casts through unsigned types then keep the low 32 bits.
    const int64_t v = (int64_t)s * 214013 + 2531011;
    return (int32_t)(uint32_t)(uint64_t)v;
}

TEST(Random, SequenceFromStateZero)
{
    MP_UI_SetRandomSeed(0);
    // The state moves first and the result is taken from the new one: 0 becomes 2531011, and its
    // bits 16 to 30 are 2531011 >> 16 = 38.
    EXPECT_EQ(MP_rand(), 38);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 2531011);
    EXPECT_EQ(MP_rand(), 7719);
    EXPECT_EQ(MP_rand(), 21238);
}

TEST(Random, WrapsLikeThirtyTwoBitArithmetic)
{
    // States whose product overflows 32 bits, negative states included.
    const int32_t states[] = {2134756169,
                              std::numeric_limits<int32_t>::max(),
                              std::numeric_limits<int32_t>::min(),
                              -1,
                              -2531011,
                              305419896,
                              (int32_t)0x87654321u,
                              1 << 30};
    for (int32_t s : states) {
        MP_UI_SetRandomSeed(s);
        const int32_t next = reference_step(s);
        // The mask drops the copies of the sign bit that the shift brings in, so a negative state
        // also gives a value in 0..32767.
        const int expected = (int)((next >> 16) & 0x7fff); // arithmetic shift of the signed state
        EXPECT_EQ(MP_rand(), expected) << "state " << s;
        EXPECT_EQ(MP_UI_GetRandomSeed(), next) << "state " << s;
    }
}

TEST(Random, NewSeedIsTheNextValue)
{
    MP_UI_SetRandomSeed(0);
    MP_UI_SetNewRandomSeed();
    // The drawn number itself becomes the state. It replaces 2531011, the state that the draw had
    // left behind.
    EXPECT_EQ(MP_UI_GetRandomSeed(), 38);
}

TEST(Random, ArrayStreamsAreIndependent)
{
    // Both streams get the same seed, so a stream that shared its state with the other would show
    // 21238 instead of 38 at its first draw.
    MP_UI_SetArrayRandomSeed(3, 0);
    MP_UI_SetArrayRandomSeed(4, 0);
    MP_UI_SetRandomSeed(12345);
    EXPECT_EQ(MP_ArrayRand(3), 38);
    EXPECT_EQ(MP_ArrayRand(3), 7719);
    EXPECT_EQ(MP_ArrayRand(4), 38); // its own state
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(4), 2531011);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 12345); // the global stream is untouched
}

TEST(Random, ArrayStreamIndexStaysInsideTheArray)
{
    // A band index beyond the streams must not write outside the array.
    MP_UI_SetArrayRandomSeed(0, 11);
    MP_UI_SetArrayRandomSeed(1023, 22);
    // Indexes wrap modulo 1024, negative ones included: 1024 reads stream 0, -1 reads stream 1023,
    // and 2053 reaches stream 5. A plain % would leave -1 negative.
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(1024), 11);
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(-1), 22);
    MP_UI_SetArrayRandomSeed(2048 + 5, 77);
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(5), 77);
}

TEST(Random, PositionHash)
{
    auto reference = [](int x, int y, int32_t state) {
        const int64_t a = ((int64_t)y + 17) * ((int64_t)x + 7) + 117;
        const int64_t b = ((int64_t)y + 11) * (51379LL * x + 667927) + 5292037;
        const uint32_t v = (uint32_t)(uint64_t)(a * b) + (uint32_t)(uint64_t)((int64_t)state * 2134756169LL);
        return (int)(((int32_t)v >> 16) & 0x7fff);
    };
    const int32_t state = 987654321;
    // The global state is an input of the position hash, so it has to be fixed before the values
    // can be compared.
    MP_UI_SetRandomSeed(state);
    // At (-7, -17) both x + 7 and y + 17 are 0, so the first factor shrinks to its constant 117.
    // The other points add negative coordinates and ones large enough to need wrapping.
    const int pts[][2] = {{0, 0}, {1, 0}, {0, 1}, {4000, 3000}, {-7, -17}, {100000, 70000}, {-50000, 123}};
    for (const auto &p : pts) {
        const int v = MP_randXY(p[0], p[1]);
        EXPECT_EQ(v, reference(p[0], p[1], state)) << p[0] << "," << p[1];
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 32767);
    }
    EXPECT_EQ(MP_UI_GetRandomSeed(), state); // read, not changed
}

// ---- numeric helpers -------------------------------------------------------------

TEST(NumericHelpers, RoundingAndSign)
{
    // Halves round away from zero, on both sides: 2.5 gives 3 and -2.5 gives -3, where rounding to
    // even would give 2 and -2.
    const struct {
        float x;
        int v;
    } f2i[] = {
        {2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.49f, 0}, {1.0f, 1}, {-1.5f, -2}, {65535.4f, 65535},
    };
    for (const auto &c : f2i)
        EXPECT_EQ(MP_f2int(c.x), c.v) << c.x;
    // Non-finite and huge values never reach a cast.
    EXPECT_EQ(MP_f2int(std::nanf("")), 0);
    // Values beyond the int range saturate at its ends, since converting them directly is
    // undefined in C++.
    EXPECT_EQ(MP_f2int(INFINITY), std::numeric_limits<int>::max());
    EXPECT_EQ(MP_f2int(-1e20f), std::numeric_limits<int>::min());

    EXPECT_EQ(MP_sign(0.0f), 0.0f);
    EXPECT_EQ(MP_sign(-0.0f), 0.0f);
    EXPECT_EQ(MP_sign(3.0f), 1.0f);
    EXPECT_EQ(MP_sign(-1e-30f), -1.0f);
    EXPECT_EQ(MP_fabs(-0.0f), 0.0f);
    // -0.0f == 0.0f holds, so the equality above cannot tell the two apart; the sign bit can.
    EXPECT_FALSE(std::signbit(MP_fabs(-0.0f)));
}

TEST(NumericHelpers, ClampMinMax)
{
    EXPECT_EQ(MP_clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_clamp(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(MP_clamp(0.25f, 0.0f, 1.0f), 0.25f);
    EXPECT_EQ(MP_iclamp(300, 0, 255), 255);
    // The upper bound is itself a permitted value and passes unchanged.
    EXPECT_EQ(MP_iclamp(255, 0, 255), 255);
    EXPECT_EQ(MP_iclamp(-3, 0, 255), 0);
    EXPECT_EQ(MP_iclamp(17, 0, 255), 17);
    EXPECT_EQ(MP_min(1.0f, 2.0f), 1.0f);
    EXPECT_EQ(MP_max(1.0f, 2.0f), 2.0f);
    EXPECT_EQ(MP_imin(-4, 3), -4);
    EXPECT_EQ(MP_imax(-4, 3), 3);
    float a = 1.0f, b = 2.0f;
    MP_swapf(&a, &b);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(MP_log2(8.0f), 3.0f);
    // The base is the second argument: 10^3 = 1000.
    EXPECT_FLOAT_EQ(MP_logb(1000.0f, 10.0f), 3.0f);
}

TEST(NumericHelpers, Vectors)
{
    // A zero vector has no direction and would divide by zero. It yields three equal components
    // near 1 / sqrt(3) instead, so callers still get a vector of about unit length.
    const MP_float3 z = MP_normalize(MP_float3{0.0f, 0.0f, 0.0f});
    EXPECT_EQ(z.x, 0.57734996f);
    EXPECT_EQ(z.y, 0.57734996f);
    EXPECT_EQ(z.z, 0.57734996f);
    EXPECT_LT(0.57734996f, 0.57735f); // one step below the nearest float
    const MP_float3 n = MP_normalize(MP_float3{3.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.z, 0.8f);
    EXPECT_FLOAT_EQ(MP_length(MP_float3{3.0f, 0.0f, 4.0f}), 5.0f);
    EXPECT_FLOAT_EQ(MP_dot(MP_float3{1, 2, 3}, MP_float3{4, 5, 6}), 32.0f);

    // The weights are global and shared with whatever else runs in this process, so they are put
    // back at the end. EXPECT does not leave the function on failure, so the restore is reached
    // even then.
    const float saved[3] = {MP_LuminanzConv[0], MP_LuminanzConv[1], MP_LuminanzConv[2]};
    MP_LuminanzConv[0] = 0.25f;
    MP_LuminanzConv[1] = 0.5f;
    MP_LuminanzConv[2] = 0.25f;
    // 0.25 * 1 + 0.5 * 0.5 + 0.25 * 0 = 0.5.
    EXPECT_FLOAT_EQ(MP_dotLum(MP_float3{1.0f, 0.5f, 0.0f}), 0.5f);
    std::copy(saved, saved + 3, MP_LuminanzConv);
}

TEST(NumericHelpers, FloatPictureFetch)
{
    // 3 x 2 float RGB picture: pixel (x, y) holds 10y + x in all channels.
    std::vector<float> rgb(3 * 2 * 3), one(3 * 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            one[y * 3 + x] = 10.0f * y + x;
            // Each channel is raised by 0.1 times its index, so a fetch that mixes up channels
            // shows: the third channel of pixel (1, 0) is 1.2.
            for (int c = 0; c < 3; ++c)
                rgb[(y * 3 + x) * 3 + c] = 10.0f * y + x + 0.1f * c;
        }
    // Coordinates are cut to whole pixels, not rounded or blended, and limited to the picture: 1.9
    // reads column 1, and (3, 1) reads column 2 of row 1, which holds 12. NaN counts as 0, and
    // infinities go to the nearest edge.
    const struct {
        float x, y, v;
    } cases[] = {
        {-3.7f, 0.0f, 0.0f},     {1.9f, 0.2f, 1.0f}, {3.0f, 1.0f, 12.0f},         {99.0f, -5.0f, 2.0f},
        {2.999f, 1.999f, 12.0f}, {NAN, NAN, 0.0f},   {INFINITY, -INFINITY, 2.0f}, {1e30f, 1e30f, 12.0f},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MP_val2D(one.data(), c.x, c.y, 3.0f, 2.0f), c.v) << c.x << "," << c.y;
        const MP_float3 p = MP_tex2D(rgb.data(), c.x, c.y, 3.0f, 2.0f);
        EXPECT_EQ(p.x, c.v);
        EXPECT_FLOAT_EQ(p.z, c.v + 0.2f);
    }
}

// ---- sorting -------------------------------------------------------------------

TEST(Sorting, QuickSortWithInsertionFinish)
{
    // A fixed seed gives the same arrays in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int n : {1, 2, 15, 16, 17, 18, 33, 1000, 20000}) {
        std::vector<unsigned short> a(n);
        for (auto &v : a)
            v = (unsigned short)(rng() & 0xffff);
        std::vector<unsigned short> want = a;
        std::sort(want.begin(), want.end());
        // The last argument is the index of the last element, not one past it. The insertion sort
        // tested below takes an exclusive end instead.
        MP_UI_quickSortInsertion_ushort_single(a.data(), 0, n - 1);
        EXPECT_EQ(a, want) << "n = " << n;
    }
    std::vector<unsigned short> same(5000, 42);
    MP_UI_quickSortInsertion_ushort_single(same.data(), 0, 4999);
    EXPECT_TRUE(std::all_of(same.begin(), same.end(), [](unsigned short v) { return v == 42; }));
    // Few distinct values, and a sub-range that leaves the rest alone.
    std::vector<unsigned short> few = {3, 1, 3, 0, 1, 3, 0, 0, 1, 3, 3, 1, 0, 0, 2, 2, 1, 3, 0, 9, 8};
    // Indexes 0 to 18 are 19 of the 21 values. The remaining 9 and 8 are in descending order, so a
    // sort that ran too far would swap them.
    MP_UI_quickSortInsertion_ushort_single(few.data(), 0, 18);
    EXPECT_TRUE(std::is_sorted(few.begin(), few.begin() + 19));
    EXPECT_EQ(few[19], 9);
    EXPECT_EQ(few[20], 8);
}

TEST(Sorting, InsertionSortEndIsExclusive)
{
    std::vector<unsigned short> a = {5, 4, 3, 2, 1};
    // Sorts indexes 1 to 3, that is 4, 3, 2. The 5 before and the 1 after would both move if the
    // range were wider on either side.
    MP_UI_insertionSort_ushort_single(a.data(), 1, 4);
    EXPECT_EQ(a, (std::vector<unsigned short>{5, 2, 3, 4, 1}));
}

TEST(Sorting, PlainQuickSort)
{
    std::mt19937 rng(11);
    for (int n : {1, 2, 3, 17, 500}) {
        std::vector<unsigned short> a(n);
        // Limited to 50 values, so the longer arrays contain many duplicates.
        for (auto &v : a)
            v = (unsigned short)(rng() % 50);
        std::vector<unsigned short> want = a;
        std::sort(want.begin(), want.end());
        MP_UI_quickSort_ushort_single(a.data(), 0, n - 1);
        EXPECT_EQ(a, want) << "n = " << n;
    }
    // Equal samples all go to the left of the pivot.
    std::vector<unsigned short> same(20000, 7);
    // With all samples on one side, a split removes little more than the pivot. A sort that nested
    // one call per split would go about 20000 levels deep, which makes this a test of stack use as
    // well as of order.
    MP_UI_quickSort_ushort_single(same.data(), 0, (int)same.size() - 1);
    EXPECT_EQ(same.front(), 7);
    EXPECT_EQ(same.back(), 7);
    std::vector<unsigned short> sorted(3000);
    // Despite the array's name, the input descends, in runs of four: 3000 four times, then 2999,
    // down to 2251. It joins reversed order with duplicates.
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = (unsigned short)(3000 - i / 4);
    MP_UI_quickSort_ushort_single(sorted.data(), 0, (int)sorted.size() - 1);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));

    std::vector<unsigned short> p = {4, 9, 1, 4, 7, 2};
    // Returns the final index of the pivot. Two of the six samples exceed 4, so the checks below
    // can hold together only for index 3, with the second 4 on the left.
    const int at = MP_partition_ushort_single(p.data(), 0, 5);
    EXPECT_EQ(p[at], 4);
    for (int i = 0; i < at; ++i)
        EXPECT_LE(p[i], 4);
    for (int i = at + 1; i < 6; ++i)
        EXPECT_GT(p[i], 4);
}

} // namespace
