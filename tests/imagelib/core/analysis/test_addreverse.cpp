// Reverse-and-add against a plain digit-by-digit reference.
#include "MP_calc.h"
#include "stats_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace statsfix;

namespace {

// Reference: D + reverse(D), least significant digit first.
std::vector<int> addReverseRef(const std::vector<int> &d)
{
    const size_t n = d.size();
    std::vector<int> s(n + 1, 0);
    int carry = 0;
    for (size_t i = 0; i < n; ++i) {
        // Two digits and a carry give at most 9 + 9 + 1 = 19, so the carry stays 0 or 1.
        const int v = d[i] + d[n - 1 - i] + carry;
        s[i] = v % 10;
        carry = v / 10;
    }
    // The sum can be one digit longer than D; without a final carry this top digit is 0.
    s[n] = carry;
    return s;
}

// Lookup tables the caller must supply. pair and carry take two neighbouring digit sums, the lower
// up to 19 since it includes the incoming carry: lo = 19, hi = 18 stores digits 9 and 9, carry 1.
struct Tables {
    std::vector<unsigned short> pair;
    std::vector<unsigned char> carry, packed;
    // The packed table has exactly the specified 65536 byte pairs, so a read
    // past it shows under the address sanitizer.
    Tables() : pair(65536), carry(65536), packed(2 * 65536)
    {
        for (int lo = 0; lo <= 19; ++lo)
            for (int hi = 0; hi <= 18; ++hi) {
                const int idx = lo + 256 * hi;
                const int d0 = lo % 10, c0 = lo / 10, h = hi + c0;
                pair[idx] = (unsigned short)(d0 | ((h % 10) << 8));
                carry[idx] = (unsigned char)(h / 10);
            }
        // Index d + 256 r + carry: the low byte is the packed digits of D plus
        // the carry (a low digit of 9 plus 1 reads as nibble 10).
        for (int r = 0; r < 256; ++r)
            for (int low = 0; low < 256; ++low) {
                // For D byte 0x99 plus a carry, low is 0x9A: with r = 0, s0 = 10 and s1 = 9 + 0 +
                // 1 = 10, so the digits are 00 and the carry is 1.
                const int s0 = (low & 15) + (r & 15);
                const int s1 = (low >> 4) + (r >> 4) + s0 / 10;
                const size_t idx = 2 * ((size_t)low + 256 * r);
                packed[idx] = (unsigned char)((s0 % 10) | ((s1 % 10) << 4));
                packed[idx + 1] = (unsigned char)(s1 / 10);
            }
    }
};

} // namespace

TEST(ReverseAdd, WorkedExamplesAndLongNumbers)
{
    static Tables t;
    // Lowest digit first: 19 + 91 = 110 returns carry 1, 12 + 21 = 33 returns 0. The 0xEE fill
    // shows whether the top digit is written even when it is 0.
    for (auto c : {std::pair<std::vector<int>, int>{{9, 1}, 1}, {{2, 1}, 0}}) {
        std::vector<unsigned char> in(c.first.begin(), c.first.end()), out(3, 0xEE);
        EXPECT_EQ(MP_MT_AddReverse(in.data(), out.data(), 2, t.pair.data(), t.carry.data()), c.second);
        const auto want = addReverseRef(c.first);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(out[i], want[i]);
    }
    Rng rng(99);
    // With an odd length the middle digit is added to itself, and in packed form the reversed
    // digit pairs straddle two bytes.
    for (int n : {7, 4096, 4097, 10001, 70000}) {
        std::vector<int> d(n);
        for (auto &x : d)
            x = (int)(rng.next() % 10);
        d[n - 1] = 9;
        d[0] = 9; // a final carry
        const auto want = addReverseRef(d);
        std::vector<unsigned char> in(d.begin(), d.end()), out(n + 1);
        EXPECT_EQ(MP_MT_AddReverse(in.data(), out.data(), n, t.pair.data(), t.carry.data()), want[n]) << n;
        for (int i = 0; i <= n; ++i)
            ASSERT_EQ(out[i], want[i]) << n << " digit " << i;

        // n + 1 result digits need (n + 2) / 2 bytes; pout has one byte more.
        std::vector<unsigned char> pin((n + 2) / 2, 0), pout((n + 2) / 2 + 1, 0);
        // Even digits go to the low nibble, odd ones to the high: 3 then 5 packs as 0x53.
        for (int i = 0; i < n; ++i)
            pin[i / 2] |= (unsigned char)(d[i] << ((i & 1) * 4));
        // Carries must cross chunk borders, so the split may not alter any digit; for n = 7, 256
        // chunks outnumber the bytes.
        for (int chunks : {1, 5, 256}) {
            EXPECT_EQ(MP_MT_AddReverse4BitThreads(pin.data(), n, pout.data(), t.packed.data(), chunks), want[n]);
            for (int i = 0; i <= n; ++i)
                ASSERT_EQ((pout[i / 2] >> ((i & 1) * 4)) & 15, want[i]) << n << " chunks " << chunks << " " << i;
        }
        EXPECT_EQ(MP_MT_AddReverse4Bit(pin.data(), pout.data(), n, t.packed.data()), want[n]);
    }
}
