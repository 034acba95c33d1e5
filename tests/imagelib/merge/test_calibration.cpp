// Calibration and sigma clipping: planted outliers, the flat-frame division,
// the hot-pixel repair against a plain reference, and the refusals.
#include "MP_calc.h"
#include "merge/mp_calibration.h"

#include "../../common/mp_test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using mptest::Pic48;

// Owns the pictures and keeps the raw pointer list that the clipping calls take. The pointers
// refer to this object's own pics, so a copy of a Frames would still point into the original.
struct Frames {
    int W, H, N;
    std::vector<Pic48> pics;
    std::vector<uint16_t *> ptrs;
    // n frames of one picture (every pixel's frames agree), or of n
    // different pictures when `vary`
    Frames(int w, int h, int n, unsigned seed, bool vary = false) : W(w), H(h), N(n)
    {
        // Values are squeezed into 10000..10199, which leaves plenty of room for planted outliers
        // on both sides. The pointers are gathered in a second loop, once pics has stopped
        // growing.
        for (int f = 0; f < n; ++f) {
            Pic48 p = mptest::randomPic(w, h, seed + (vary ? f : 0));
            for (auto &v : p)
                v = (uint16_t)(10000 + v % 200);
            pics.push_back(p);
        }
        for (auto &p : pics)
            ptrs.push_back(p.data());
    }
};

} // namespace

TEST(SigmaClipping, TypesOneAndTwoRejectAPlantedOutlierAndCountIt)
{
    for (int type : {1, 2}) {
        // All eight frames are the same picture, so the two planted values are the only
        // disagreement. A single outlier among eight lies about 2.6 deviations from their mean and
        // the other seven about 0.4, so a factor of 1.5 separates them.
        Frames fr(9, 7, 8, 3);
        // Pixel (5, 4) in a picture nine wide.
        const size_t px = 4 * 9 + 5;
        fr.pics[3][px * 3 + 0] = 60000; // red outlier
        fr.pics[6][px * 3 + 2] = 200;   // blue outlier
        for (bool mt : {false, true}) {
            std::vector<int32_t> out((size_t)9 * 7 * 3, -7);
            // Starting red at 5 shows that the calls add to the caller's counters instead of
            // resetting them.
            int r = 5, g = 0, b = 0;
            const int rc = (mt ? MP_MT_CalcSigmaClipping : MP_UI_CalcSigmaClipping)(type, fr.N, 0, 7, 9, fr.ptrs.data(),
                                                                                    1.5f, 1.5f, out.data(), &r, &g, &b);
            EXPECT_EQ(r, 5 + 1) << type << mt;
            EXPECT_EQ(g, 0) << type << mt;
            EXPECT_EQ(b, 1) << type << mt;
            // The return value is 1 although two values were rejected, so it is not the number of
            // rejections.
            EXPECT_EQ(rc, 1);
            // The clipped mean is the mean of the seven others.
            for (int c : {0, 2}) {
                // The seven remaining frames are equal, so the integer division by 7 is exact and
                // leaves no rounding to allow for.
                long long s = 0;
                for (int f = 0; f < 8; ++f)
                    if (!(c == 0 && f == 3) && !(c == 2 && f == 6))
                        s += fr.pics[f][px * 3 + c];
                EXPECT_EQ(out[px * 3 + c], s / 7) << type << " channel " << c;
            }
            // Where the frames agree nothing is rejected: the output is the value.
            EXPECT_EQ(out[1], fr.pics[0][1]);
        }
    }
}

TEST(SigmaClipping, ThreadedFormMatchesTheSingleOneOnEveryType)
{
    // With vary set, each frame comes from its own seed, so the deviations are not zero and there
    // is something to clip.
    Frames fr(23, 41, 6, 11, true);
    // The same positions are raised in all six frames, so this widens the spread there fivefold
    // rather than making one frame stand out. The largest product, 10199 * 5 = 50995, still fits
    // 16 bits.
    for (auto &p : fr.pics)
        for (size_t i = 0; i < p.size(); i += 37)
            p[i] = (uint16_t)(p[i] * 5);
    for (int type : {1, 2, 3}) {
        std::vector<int32_t> a((size_t)23 * 41 * 3, 0), b = a;
        int ra = 0, ga = 0, ba = 0, rb = 0, gb = 0, bb = 0;
        // Covers rows 3 to 39 of the 41, so both forms must honour a first row above 0 and an end
        // row below the height.
        const int x = MP_UI_CalcSigmaClipping(type, 6, 3, 40, 23, fr.ptrs.data(), 1.0f, 2.0f, a.data(), &ra, &ga, &ba);
        mptest::ThreadCount t(3);
        const int y = MP_MT_CalcSigmaClipping(type, 6, 3, 40, 23, fr.ptrs.data(), 1.0f, 2.0f, b.data(), &rb, &gb, &bb);
        EXPECT_EQ(x, y) << type;
        EXPECT_EQ(a, b) << type;
        EXPECT_EQ(ra, rb);
        EXPECT_EQ(ga, gb);
        // Two results without a single rejection would also agree, so this makes sure that
        // clipping took place.
        EXPECT_GT(ra + ga + ba, 0) << type;
        // rows outside first..end-1 are not written
        EXPECT_EQ(a[0], 0);
    }
}

TEST(SigmaClipping, MissingFramesAndCountsAboveTheLimitAreRefused)
{
    Frames fr(5, 4, 4, 1);
    std::vector<int32_t> out((size_t)5 * 4 * 3, -7);
    int r = 0, g = 0, b = 0;
    // Only the pointer list is copied; the frames stay whole for the calls further down that use
    // fr.ptrs.
    std::vector<uint16_t *> holes = fr.ptrs;
    holes[2] = nullptr;
    // The threaded form reads every frame: a hole is refused, nothing written.
    EXPECT_EQ(MP_MT_CalcSigmaClipping(1, 4, 0, 4, 5, holes.data(), 1.5f, 1.5f, out.data(), &r, &g, &b),
              MP_ERR_ARGUMENT);
    EXPECT_EQ(out[0], -7);
    // The single form leaves the hole out.
    EXPECT_GE(MP_UI_CalcSigmaClipping(1, 4, 0, 4, 5, holes.data(), 1.5f, 1.5f, out.data(), &r, &g, &b), 0);
    // The divisor must be the number of frames present. Dividing by 4 instead would give about
    // three quarters of the value.
    EXPECT_EQ(out[0], ((long long)fr.pics[0][0] + fr.pics[1][0] + fr.pics[3][0]) / 3);
    std::fill(out.begin(), out.end(), -7);
    // One frame repeated is enough here, as the count alone must lead to the refusal. The list
    // still has as many valid pointers as the count claims.
    std::vector<uint16_t *> many(MP_SIGMA_MAX_FRAMES + 1, fr.ptrs[0]);
    for (auto fn : {MP_UI_CalcSigmaClipping, MP_MT_CalcSigmaClipping}) {
        EXPECT_EQ(fn(1, MP_SIGMA_MAX_FRAMES + 1, 0, 4, 5, many.data(), 1.5f, 1.5f, out.data(), &r, &g, &b),
                  MP_ERR_ARGUMENT);
        EXPECT_EQ(fn(1, 0, 0, 4, 5, many.data(), 1.5f, 1.5f, out.data(), &r, &g, &b), MP_ERR_ARGUMENT);
        // Types run from 1 to 3, so 4 is refused; the next line has its first row, 3, behind its
        // end row, 1.
        EXPECT_EQ(fn(4, 4, 0, 4, 5, fr.ptrs.data(), 1.5f, 1.5f, out.data(), &r, &g, &b), MP_ERR_ARGUMENT);
        EXPECT_EQ(fn(1, 4, 3, 1, 5, fr.ptrs.data(), 1.5f, 1.5f, out.data(), &r, &g, &b), MP_ERR_ARGUMENT);
        // non-finite factors never reach a conversion
        EXPECT_GE(fn(2, 4, 0, 4, 5, fr.ptrs.data(), NAN, INFINITY, out.data(), &r, &g, &b), 0);
    }
    EXPECT_EQ(MP_UI_CalcSigmaClipping(1, 4, 0, 4, 5, fr.ptrs.data(), 1.0f, 1.0f, nullptr, &r, &g, &b), MP_ERR_ARGUMENT);
}

TEST(FlatFrame, StrengthOneDividesFully)
{
    const int W = 16, H = 12;
    Pic48 flat((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                flat[((size_t)y * W + x) * 3 + c] = (uint16_t)(20000 + 2000 * x + 300 * y + 500 * c); // vignetting
    // The average is on a 0..1 scale, which is why the expected values below multiply it by 65535.
    const float a = MP_UI_GetAverageLuminanceFull(flat.data(), W, H);
    for (float strength : {1.0f, 0.0f, 0.5f}) {
        Pic48 pic(flat.size(), 12000);
        ASSERT_EQ(MP_UI_CalibrateFlatFrame(pic.data(), flat.data(), W, H, strength), 0);
        for (size_t i = 0; i < (size_t)W * H; ++i) {
            // The pixel's own brightness in the flat frame is the plain mean of its channels, not
            // a weighted luminance.
            const float o = ((float)flat[i * 3] + flat[i * 3 + 1] + flat[i * 3 + 2]) / 3.0f / 65535.0f;
            // Strength shrinks the offset added to both sides of the fraction. The darkest corner
            // has o = 20500 / 65535 = 0.313, so the divisor is 0.313 at strength 1, 0.813 at 0.5
            // and 1.313 at 0. Results above 1 are cut to white.
            const float want = std::min(1.0f, 12000.0f / 65535.0f * (a + 1 - strength) / (o + 1 - strength)) * 65535.0f;
            ASSERT_NEAR(pic[i * 3], want, 1.0f) << strength << " at " << i;
        }
    }
    // Strength 1 on the flat frame itself: every pixel becomes the average.
    Pic48 self = flat;
    ASSERT_EQ(MP_UI_CalibrateFlatFrame(self.data(), flat.data(), W, H, 1.0f), 0);
    for (size_t i = 0; i < (size_t)W * H; ++i) {
        const float o = ((float)flat[i * 3] + flat[i * 3 + 1] + flat[i * 3 + 2]) / 3.0f;
        // The division uses one brightness for the whole pixel, so the ratio between its channels
        // survives; only the brightness is evened out.
        EXPECT_NEAR(self[i * 3 + 1], flat[i * 3 + 1] / o * a * 65535.0f, 2.0f);
    }
    // A strength above 1 acts as 1 (the divisor would reach 0 otherwise).
    Pic48 p2(flat.size(), 12000), p3(flat.size(), 12000);
    EXPECT_EQ(MP_UI_CalibrateFlatFrame(p2.data(), flat.data(), W, H, 1.0f), MP_OK);
    EXPECT_EQ(MP_UI_CalibrateFlatFrame(p3.data(), flat.data(), W, H, 7.0f), MP_OK);
    EXPECT_EQ(p2, p3);
    EXPECT_EQ(MP_UI_CalibrateFlatFrame(nullptr, flat.data(), W, H, 1.0f), MP_ERR_ARGUMENT);
}

TEST(FlatFrame, ColouredDivisionEvensEachChannel)
{
    const int W = 10, H = 8;
    // The flat values are lifted to 20000..39999, which keeps the divisors well away from 0.
    Pic48 flat = mptest::randomPic(W, H, 21);
    for (auto &v : flat)
        v = (uint16_t)(20000 + v % 20000);
    float ar, ag, ab;
    MP_UI_GetAverageRGBFull(flat.data(), W, H, &ar, &ag, &ab);
    // Dividing the flat frame by itself cancels every pixel's own value, so each channel must come
    // out as that channel's average.
    Pic48 pic = flat;
    ASSERT_EQ(MP_UI_CalibrateFlatFrameColored(pic.data(), flat.data(), W, H), 0);
    for (size_t i = 0; i < (size_t)W * H; ++i) {
        EXPECT_NEAR(pic[i * 3 + 0], ar * 65535.0f, 2.0f);
        EXPECT_NEAR(pic[i * 3 + 1], ag * 65535.0f, 2.0f);
        EXPECT_NEAR(pic[i * 3 + 2], ab * 65535.0f, 2.0f);
    }
}

namespace {

// One repair pass from the description: flags from the dark frame, the mean
// of the clean window pixels per channel, blended by the pixel's luminance.
Pic48 darkReference(const Pic48 &pic, const Pic48 &dark, int W, int H, int s, int sigma)
{
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    // The weights become 14-bit fixed point. If they sum to 1, a white pixel gives (16384 * 65535)
    // >> 16 = 16383, so the luminance taken from them stays within the 14 bits of the blend.
    const int lr = (int)(wr * 16384), lg = (int)(wg * 16384), lb = (int)(wb * 16384);
    // Coordinates past the border are pulled back to it, so edge pixels are counted more than once
    // in a window.
    auto cl = [](int v, int hi) { return std::max(0, std::min(v, hi)); };
    std::vector<int> flags((size_t)W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Bits 0 to 2 say which channels of this pixel are hot and keep it out of the means.
            // Bits 4 to 6, the mask 112, say that the pixel needs repair, because it or a direct
            // neighbour is hot. A pixel hot in blue alone starts with 4 | 16 = 20.
            int f = 0;
            const uint16_t *p = &dark[((size_t)y * W + x) * 3];
            for (int c = 0; c < 3; ++c)
                if (p[c] > sigma)
                    f |= (1 << c) | 16;
            const int nb[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (auto &d : nb) {
                // At the border the clamp makes a pixel its own neighbour, so the hot blue at (0,
                // 0) also sets 16 << 2 = 64 on itself.
                const uint16_t *q = &dark[((size_t)cl(y + d[1], H - 1) * W + cl(x + d[0], W - 1)) * 3];
                for (int c = 0; c < 3; ++c)
                    if (q[c] > sigma)
                        f |= 16 << c;
            }
            flags[(size_t)y * W + x] = f;
        }
    Pic48 out = pic;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            // One raised bit is enough to repair all three channels, so clean pixels beside a hot
            // one are changed as well.
            if (!(flags[i] & 112))
                continue;
            // Reads come from pic and writes go to out, so a pixel repaired earlier in the scan
            // does not feed the means of later ones.
            const uint16_t *own = &pic[i * 3];
            const int l = (lg * own[1] + lr * own[0] + lb * own[2]) >> 16;
            for (int c = 0; c < 3; ++c) {
                long long sc = 0, sa = 0;
                int nc = 0, na = 0;
                for (int dy = -s; dy <= s; ++dy)
                    for (int dx = -s; dx <= s; ++dx) {
                        const size_t j = (size_t)cl(y + dy, H - 1) * W + cl(x + dx, W - 1);
                        sa += pic[j * 3 + c];
                        ++na;
                        if (!(flags[j] & (1 << c)))
                            sc += pic[j * 3 + c], ++nc;
                    }
                // If each pixel in the window is hot in this channel, the mean of all of them is
                // taken; there would be no count to divide by otherwise.
                const long long sum = nc ? sc : sa;
                const int n = nc ? nc : na;
                // The 3 by 3 window uses a truncated reciprocal, and the reference has to round
                // the same way to match exactly. Nine pixels of 1000 give 9000 * 1820 >> 14 = 999,
                // whereas eight divide evenly, with 2048.
                const long long mean = s == 1 ? (sum * (16384 / n)) >> 14 : sum / n;
                // Dark pixels take mostly the mean and bright ones keep mostly their own value.
                // With mean 1500, own value 65000 and l = 4096, a quarter of the scale, the result
                // is 1125 + 16250 = 17375.
                out[i * 3 + c] = (uint16_t)((mean * (16384 - l) + own[c] * (long long)l) >> 14);
            }
        }
    return out;
}

} // namespace

TEST(DarkFrame, HotPixelsAreRepairedAsDescribed)
{
    const int W = 14, H = 11;
    Pic48 pic = mptest::randomPic(W, H, 4);
    // A dark picture makes the planted 65000 stand out and keeps the luminance low, so the blend
    // leans toward the mean.
    for (auto &v : pic)
        v = (uint16_t)(v % 3000);
    Pic48 dark((size_t)W * H * 3, 100);
    // Each entry is x, y, channel. Two of them sit in opposite corners to reach the clamped
    // windows, and (5, 5) and (6, 5) are neighbours hot in the same channel, so each must be left
    // out of the other's mean.
    const int hot[][3] = {{5, 5, 0}, {9, 2, 1}, {0, 0, 2}, {13, 10, 0}, {6, 5, 0}};
    for (auto &h : hot) {
        dark[((size_t)h[1] * W + h[0]) * 3 + h[2]] = 5000;
        pic[((size_t)h[1] * W + h[0]) * 3 + h[2]] = 65000;
    }
    // a pixel hot in every channel: its channels take the mean of all
    dark[((size_t)8 * W + 3) * 3 + 0] = dark[((size_t)8 * W + 3) * 3 + 1] = dark[((size_t)8 * W + 3) * 3 + 2] = 9000;
    for (int s : {1, 2}) {
        Pic48 got = pic;
        EXPECT_GE(MP_UI_CalibrateDarkFrame(1, got.data(), dark.data(), W, H, s, 1000), 0);
        const Pic48 want = darkReference(pic, dark, W, H, s, 1000);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << "size " << s << " at " << i;
        EXPECT_LT(got[((size_t)5 * W + 5) * 3], 20000) << "the hot pixel is pulled toward its neighbours";
    }
    // Two passes: the second repairs the result of the first.
    Pic48 twice = pic;
    EXPECT_GE(MP_UI_CalibrateDarkFrame(2, twice.data(), dark.data(), W, H, 1, 1000), MP_OK);
    // The dark frame stays the same in both passes; only the picture changes, so the flags are
    // equal and the means are not.
    const Pic48 want2 = darkReference(darkReference(pic, dark, W, H, 1, 1000), dark, W, H, 1, 1000);
    EXPECT_EQ(twice, want2);
    // A dark frame without hot pixels changes nothing.
    Pic48 same = pic;
    // All values are 10, below the limit of 1000, so no flag is raised even with three passes.
    const Pic48 cold((size_t)W * H * 3, 10);
    EXPECT_GE(MP_UI_CalibrateDarkFrame(3, same.data(), cold.data(), W, H, 1, 1000), MP_OK);
    EXPECT_EQ(same, pic);
    EXPECT_EQ(MP_UI_CalibrateDarkFrame(1, nullptr, cold.data(), W, H, 1, 1000), MP_ERR_ARGUMENT);
}

TEST(SigmaClipping, FramesThatAgreeKeepTheirValue)
{
    // Every 16-bit value in four identical frames: the deviation is 0 and
    // the bounds must still hold the value itself (a truncated round trip
    // through 0..1 floats put the upper bound below 512 of them, and those
    // pixels came out 0 with every frame counted as rejected).
    const int W = 256, H = 256;
    // 256 * 256 pixels are exactly the 65536 values of 16 bits, one per pixel and equal in all
    // three channels.
    Pic48 pic((size_t)W * H * 3);
    for (size_t i = 0; i < (size_t)W * H; ++i)
        pic[i * 3] = pic[i * 3 + 1] = pic[i * 3 + 2] = (uint16_t)i;
    // Four pointers to one buffer make identical frames without copying, which works because the
    // frames are only read.
    std::vector<uint16_t *> frames(4, pic.data());
    for (int type : {1, 2, 3}) {
        std::vector<int32_t> out((size_t)W * H * 3, -1);
        int r = 0, g = 0, b = 0;
        EXPECT_EQ(MP_MT_CalcSigmaClipping(type, 4, 0, H, W, frames.data(), 1.0f, 1.0f, out.data(), &r, &g, &b), 0);
        EXPECT_EQ(r + g + b, 0) << type;
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], pic[i]) << type << " at " << i;
    }
}
