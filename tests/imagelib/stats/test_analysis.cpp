// Structure detection, channel and colour-blend conversions, the quality
// estimators and reverse-and-add: their worked examples and guards.
#include "MP_calc.h"
#include "stats_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace statsfix;

namespace {

using Mask = std::vector<short>;

// Runs a detection and returns the number of the mask (1..4) holding pixel 0
// (0 when none holds it).
int detect(int type, const Pic &p, int W, int H, std::vector<Mask> &m)
{
    // The prefill of -5 differs from both 0 and 32767, so a mask the detection leaves unwritten
    // cannot pass for a cleared one in the check of type 11.
    m.assign(4, Mask((size_t)W * H, -5));
    MP_calcStructureDetection(type, p.data(), nullptr, W, H, m[0].data(), m[1].data(), m[2].data(), m[3].data(),
                              0.0f);
    // Only the full value 32767 counts, so a pixel shared between masks gives 0; if several masks
    // hold it in full, the lowest number is returned.
    for (int k = 0; k < 4; ++k)
        if (m[k][0] == 32767)
            return k + 1;
    return 0;
}

} // namespace

// The buffer holds five values per pixel: the level at 0, the detail at 1 and a colour direction
// at 2 to 4. A single dot in a black picture shows how far the detail spreads.
TEST(Structure, BufferDirectionAndDetail)
{
    // Four rows are the fewest that leave one outside the wrapped neighbourhood of row 0: rows 3,
    // 0 and 1 see the dot, row 2 does not.
    const int W = 5, H = 4;
    Pic p = constant(W, H, 0, 0, 0);
    const unsigned short L = 40000;
    p[0] = p[1] = p[2] = L; // one dot at the corner
    std::vector<unsigned short> s((size_t)W * H * 5);
    MP_calcStructureBuffer(p.data(), W, H, s.data());
    EXPECT_EQ(s[0], L);
    // The detail is the square root of the level, scaled to 16 bits: 40000 gives 65535 *
    // sqrt(0.6104), about 51199.
    EXPECT_NEAR(s[1], (int)(65535 * std::sqrt(L / 65535.0)), 2);
    // Its eight neighbours, also across the edges (wrap-around), see detail.
    for (auto xy : {std::pair<int, int>{1, 0}, {4, 0}, {0, 3}, {4, 3}, {1, 1}})
        EXPECT_GT(s[((size_t)xy.second * W + xy.first) * 5 + 1], 0) << xy.first << "," << xy.second;
    // (2, 2) is two steps from the dot in both directions, also when counted across the edges, so
    // its detail stays exactly 0.
    EXPECT_EQ(s[((size_t)2 * W + 2) * 5 + 1], 0);
    // A black pixel has the grey direction.
    for (int c = 2; c < 5; ++c)
        EXPECT_EQ(s[((size_t)2 * W + 2) * 5 + c], 37836);
}

// The scene type decides which mask a colour belongs to: the same grey goes to mask 1 for type 7
// but to mask 3 for type 1, and the same blue to mask 2 or 1. Masks are numbered from 1 here,
// hence the index c.mask - 1 below.
TEST(Structure, SceneTypesSortGreysAndSky)
{
    const int W = 6, H = 5;
    std::vector<Mask> m;
    const Pic greyPic = constant(W, H, 32768, 32768, 32768);
    const Pic sky = constant(W, H, 0, 0, 65535);
    struct Case {
        const char *name;
        int type;
        const Pic *pic;
        int mask;
    } cases[] = {{"grey Schneeberg", 7, &greyPic, 1}, {"grey Landscape", 1, &greyPic, 3},
                 {"sky Beach", 3, &sky, 2},           {"sky Landscape", 1, &sky, 2},
                 {"sky Altstadt", 2, &sky, 1},        {"sky Blumen", 4, &sky, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(detect(c.type, *c.pic, W, H, m), c.mask) << c.name;
        // Strength 0 blurs nothing: every pixel is in exactly that mask.
        for (size_t i = 0; i < (size_t)W * H; ++i)
            ASSERT_EQ(m[c.mask - 1][i], 32767) << c.name;
    }
    // A type outside 1..10 leaves the masks cleared.
    EXPECT_EQ(detect(11, greyPic, W, H, m), 0);
    for (const Mask &k : m)
        for (short v : k)
            ASSERT_EQ(v, 0);
}

// Blending writes its result into the second picture, which also supplies the processed pixels;
// showing paints the mask colours into a separate output.
TEST(Structure, BlendAndShowOfFullMasks)
{
    const int W = 3, H = 2;
    Mask full((size_t)W * H, 32767), none((size_t)W * H, 0);
    const Pic un = constant(W, H, 1000, 2000, 3000);
    Pic pr = constant(W, H, 50000, 40000, 30000);
    MP_blendStructureDetection(un.data(), pr.data(), W, H, full.data(), none.data(), none.data(), none.data(), 1.0f,
                               1.0f, 1.0f, 1.0f);
    // alpha = 16383 of 16384.
    EXPECT_EQ(pr[0], (1000 * 1 + 50000 * 16383) >> 14);
    // A full mask at opacity 1 still lets 1/16384 of the unprocessed picture through, and the
    // shift rounds down: red becomes 49997 rather than 50000, and blue 29998 rather than 30000.
    EXPECT_EQ(pr[2], (3000 * 1 + 30000 * 16383) >> 14);
    Pic out(W * H * 3, 9);
    // The colour is packed with red in the high byte: 0xFF gives 65535, and 0x80 gives 32768 or
    // 32896 depending on how 8 bits are widened, which the tolerance of 300 covers. The output
    // starts at 9, so the blue 0 must really have been written.
    MP_showStructureDetection(un.data(), out.data(), W, H, full.data(), none.data(), none.data(), none.data(), 1.0f,
                              0.0f, 0.0f, 0.0f, 0xFF8000, 0, 0, 0);
    EXPECT_EQ(out[0], 65535);
    EXPECT_NEAR(out[1], 32768, 300);
    EXPECT_EQ(out[2], 0);
}

// The filter position sets one weight per channel, and the grey is the weighted mean. Position 0
// favours red: (60000 + 3000 + 1200) / 1.2 = 53500. Strength 0 makes the weights equal whatever
// the position, giving the plain mean 34000.
TEST(Conversions, GreyFilterWheel)
{
    const Pic p = constant(2, 2, 60000, 30000, 12000);
    Pic out(12, 0);
    struct Case {
        float f, strength, wr, wg, wb;
    } cases[] = {{0.0f, 1.0f, 1, 0.1f, 0.1f}, {2.5f, 1.0f, 0.1f, 1, 0.55f}, {5.5f, 1.0f, 1, 0.1f, 0.55f},
                 {3.0f, 0.0f, 0.5f, 0.5f, 0.5f}};
    for (const Case &c : cases) {
        MP_UI_calcGreyConversion(p.data(), out.data(), 2, 2, c.f, c.strength);
        const double want = (60000 * c.wr + 30000 * c.wg + 12000 * c.wb) / (c.wr + c.wg + c.wb);
        EXPECT_NEAR(out[0], want, 2) << c.f;
        EXPECT_EQ(out[0], out[1]);
        EXPECT_EQ(out[0], out[2]);
    }
}

TEST(Conversions, ChannelMapsAndDifference)
{
    Pic p = {0, 0, 0, 30000, 40000, 0};
    MP_UI_ChannelConvertColorMap(p.data(), 2, 1);
    // Each pixel is stretched to length 65535: (30000, 40000, 0) has length 50000, so it becomes
    // 0.6 and 0.8 of 65535. Black has no direction and takes the grey one, 65535 / sqrt(3) =
    // 37836.
    EXPECT_EQ(p, (Pic{37836, 37836, 37836, 39321, 52428, 0}));
    Pic r = {1, 2, 3, 4, 5, 6};
    MP_UI_ChannelConvertGreenLuminance(r.data(), 2, 1);
    EXPECT_EQ(r, (Pic{2, 2, 2, 5, 5, 5}));

    Pic a = {100, 65535, 65535, 0, 0, 1};
    const Pic b = {100, 0, 1, 65535, 1, 0};
    // The results follow 32767 + (b - a) / 2, with the half cut towards zero. That is why
    // differences of -65535 and -65534 both end at 0, and +65535 ends at 65534.
    MP_UI_ChannelConvertDifference(a.data(), b.data(), 2, 1, 0.0f);
    EXPECT_EQ(a[0], 32767); // equal
    EXPECT_EQ(a[1], 0);     // -65535
    EXPECT_EQ(a[2], 0);     // -65534
    EXPECT_EQ(a[3], 65534); // +65535
    Pic keep = {5, 6, 7};
    // Without a second picture the first one must stay as it is.
    MP_UI_ChannelConvertDifference(keep.data(), nullptr, 1, 1, 0.5f);
    EXPECT_EQ(keep, (Pic{5, 6, 7}));
}

TEST(Conversions, ColourBlendsAndIntensity)
{
    const Pic src = constant(2, 2, 50000, 20000, 10000);
    const Pic dst0 = constant(2, 2, 30000, 30000, 30000);
    // At strength 0 each of these types must give the destination back; the tolerance of 1 leaves
    // room for rounding in the colour conversion.
    for (int type = 0; type <= 4; ++type) {
        Pic d = dst0;
        MP_UI_HslBlend(2, 2, src.data(), d.data(), type, 0.0f);
        for (size_t i = 0; i < d.size(); ++i)
            ASSERT_NEAR(d[i], dst0[i], 1) << type;
    }
    Pic black = constant(2, 2, 0, 0, 0);
    MP_UI_HslBlend(2, 2, src.data(), black.data(), 4, 1.0f);
    EXPECT_EQ(black, constant(2, 2, 0, 0, 0));
    Pic d5 = dst0;
    // Type 5 is not a blend, so even at full strength the destination stays identical to the last
    // bit.
    MP_UI_HslBlend(2, 2, src.data(), d5.data(), 5, 1.0f);
    EXPECT_EQ(d5, dst0);
    // Type 0 keeps the source's hue and saturation at the destination's value.
    Pic d0 = dst0;
    MP_UI_HslBlend(2, 2, src.data(), d0.data(), 0, 1.0f);
    EXPECT_NEAR(d0[0], 30000, 2);
    EXPECT_NEAR(d0[2], 30000 * 10000 / 50000, 2);

    const Pic a = {0, 100, 65535};
    // The factor is the share of the second buffer, which receives the result. At 0.5 the last
    // channel is 32767.5 and is cut to 32767.
    for (auto c : {std::pair<float, Pic>{1.0f, {1000, 0, 0}}, {0.0f, {0, 100, 65535}}, {0.5f, {500, 50, 32767}}}) {
        Pic bb = {1000, 0, 0};
        MP_blendBufferIntensity(a.data(), bb.data(), 1, 1, c.first);
        EXPECT_EQ(bb, c.second) << c.first;
    }
    const Pic pic = {1000, 2000, 3000, 0, 0, 0, 65535, 1, 1};
    EXPECT_NEAR(MP_calcRGBcongruenceFull(pic.data(), pic.data(), 3, 1), 1.0f, 1e-6);
    EXPECT_EQ(MP_calcRGBcongruenceFull(pic.data(), nullptr, 3, 1), 0.0f);
}

TEST(Estimators, ConstantAndGreyPictures)
{
    const int W = 90, H = 72;
    const Pic flat = constant(W, H, 30000, 30000, 30000);
    EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(W, H, 3, flat.data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(W, H, flat.data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcDetailValue(W, H, flat.data(), 1), 0.0f);
    Pic display = flat;
    // Starting at -1 shows that the estimator writes both results, since 0 is the expected answer.
    float noise = -1, sharp = -1;
    MP_UI_CalcQualityDenoiseSharpenValue(W, H, flat.data(), display.data(), 1, 1, &noise, &sharp, 0);
    EXPECT_EQ(noise, 0.0f);
    EXPECT_EQ(sharp, 0.0f);
    EXPECT_EQ(display, flat);

    // One band: the sampled rows are every 2nd / 3rd row of the picture (each
    // band restarts its rows at its first row).
    ThreadCount tc(1);
    const Pic white = constant(W, H, 65535, 65535, 65535);
    // The expected value is only about 1.5e-5, so the tolerance has to be this small for a result
    // of 0 to fail.
    EXPECT_NEAR(MP_UI_CalcOptimizeColorValue(W, H, white.data()), 0.33333f * 3 / 65534.345f, 1e-7);
    EXPECT_EQ(MP_UI_CalcQualityGammaValue(W, H, constant(W, H, 0, 0, 0).data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcQualitySaturationValue(W, H, flat.data(), 2.0f), 0.0f);
    // Exponent 0: the plain mean saturation, here (50000 - 10000) / 50000.
    const Pic col = constant(W, H, 50000, 20000, 10000);
    EXPECT_NEAR(MP_UI_CalcQualitySaturationValue(W, H, col.data(), 0.0f), 0.8f, 1e-4);
    EXPECT_NEAR(MP_UI_CalcOptimizeGammaValue(W, H, flat.data()), 30000 / 65535.0f, 1e-3);
    // No scale fits a picture under 64 pixels a side.
    EXPECT_EQ(MP_UI_CalcQualityDetailsValue(63, 200, constant(63, 200, 1, 2, 3).data()), 0.0f);
    float bri = -1, brt = -1;
    MP_UI_CalcQualityBrillanceBrightnessValue(W, H, flat.data(), &bri, &brt);
    EXPECT_EQ(bri, 0.0f);
    EXPECT_GT(brt, 0.4f);
    EXPECT_EQ(MP_UI_CalcDetailValue(W, 2, flat.data(), 1), 0.0f);
}

namespace {

// Reference: D + reverse(D), least significant digit first.
std::vector<int> addReverseRef(const std::vector<int> &d)
{
    // Digit i of the reversed number is digit n - 1 - i of D. A column is at most 9 + 9 + 1 = 19,
    // so the carry is 0 or 1 and the sum needs at most n + 1 digits. For 19, stored as {9, 1}, the
    // result is {0, 1, 1}, which is 110.
    const size_t n = d.size();
    std::vector<int> s(n + 1, 0);
    int carry = 0;
    for (size_t i = 0; i < n; ++i) {
        const int v = d[i] + d[n - 1 - i] + carry;
        s[i] = v % 10;
        carry = v / 10;
    }
    s[n] = carry;
    return s;
}

// Lookup tables the caller must supply to the additions: pair and carry serve numbers with one
// digit per byte, packed serves two digits per byte.
struct Tables {
    std::vector<unsigned short> pair;
    std::vector<unsigned char> carry, packed;
    // The packed table has exactly the specified 65536 byte pairs, so a read
    // past it shows under the address sanitizer.
    Tables() : pair(65536), carry(65536), packed(2 * 65536)
    {
        // Only the lower column can receive an incoming carry, so its sum reaches 19 while the
        // upper one stops at 18. For 19 and 18 the digits are 9 and 9 with carry 1.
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
                const int s0 = (low & 15) + (r & 15);
                const int s1 = (low >> 4) + (r >> 4) + s0 / 10;
                // Each entry is two bytes, the packed digits and then the carry out. For D = 99
                // with a carry, low is 0x9A; with r = 0x99 the entry is 0x99 and 1, since 99 + 1 +
                // 99 = 199.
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
    for (auto c : {std::pair<std::vector<int>, int>{{9, 1}, 1}, {{2, 1}, 0}}) {
        // The output has one digit more than the input, and the 0xEE filling shows that this top
        // digit is written even when it is 0, as in 12 + 21 = 033.
        std::vector<unsigned char> in(c.first.begin(), c.first.end()), out(3, 0xEE);
        EXPECT_EQ(MP_MT_AddReverse(in.data(), out.data(), 2, t.pair.data(), t.carry.data()), c.second);
        const auto want = addReverseRef(c.first);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(out[i], want[i]);
    }
    Rng rng(99);
    // Odd lengths have a middle digit that is added to itself, and 4096 and 4097 differ only by
    // that.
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

        // (n + 2) / 2 bytes hold n + 1 digits for even and odd n alike: 4 bytes for n = 7. Even
        // digits sit in the low nibble.
        std::vector<unsigned char> pin((n + 2) / 2, 0), pout((n + 2) / 2 + 1, 0);
        for (int i = 0; i < n; ++i)
            pin[i / 2] |= (unsigned char)(d[i] << ((i & 1) * 4));
        // The sum must not depend on the split, so carries have to cross the chunk borders. With n
        // = 7 and 256 chunks there are more chunks than bytes.
        for (int chunks : {1, 5, 256}) {
            EXPECT_EQ(MP_MT_AddReverse4BitThreads(pin.data(), n, pout.data(), t.packed.data(), chunks), want[n]);
            for (int i = 0; i <= n; ++i)
                ASSERT_EQ((pout[i / 2] >> ((i & 1) * 4)) & 15, want[i]) << n << " chunks " << chunks << " " << i;
        }
        EXPECT_EQ(MP_MT_AddReverse4Bit(pin.data(), pout.data(), n, t.packed.data()), want[n]);
    }
}
