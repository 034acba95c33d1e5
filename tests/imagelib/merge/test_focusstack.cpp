// Focus-stacking weight operators: flat pictures, the threshold adjustment, a
// planted pair of exposures sharp in opposite halves, and two members against
// a plain reference written from their formulas.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "merge/mp_focusstack.h"

#include "../../common/mp_test_pictures.h"
#include "focusstack_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using mptest::Pic48;

// The order matters: the reference tests below pick lin, lum and mse by the indices 0, 1 and 4.
// The strings must equal the dispatch row names, since runFocus looks the kernels up by name.
const char *const kFocusKernels[] = {
    "MP_calcPixelHDRfocusstacklin",        "MP_calcPixelHDRfocusstacklum",        "MP_calcPixelHDRfocusstackrgb",
    "MP_calcPixelHDRfocusstackvar",        "MP_calcPixelHDRfocusstackmse",        "MP_calcPixelHDRfocusstackmce",
    "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce",
};

// Builds a parameter block with the three sliders in column 0 of rows 0, 2 and 3, and prepares the
// matching kernel table. A test that changes the radius afterwards keeps the table of the old
// radius.
std::unique_ptr<MP_Params> focusParams(float radius, float weight, float threshold)
{
    auto p = mptest::zeroedParams();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->kernel_exponent = 2.0f;
    p->p[0][0] = radius;
    p->p[2][0] = weight;
    p->p[3][0] = threshold;
    // The table size is truncated to an int: radius 0.1 gives 5, and 0.05 gives 2.5 and so 2. The
    // call comes last so that it receives a block with its exponent already set.
    MP_setKernelSuperquadricTable((int)(radius * 50.0f), p.get());
    return p;
}

// The picture is taken by value and the parameters are copied because the kernel gets writable
// pointers to both; callers can reuse theirs for the next run. The failure check is an EXPECT
// since ASSERT macros need a function returning void.
std::vector<uint16_t> runFocus(const char *name, Pic48 pic, int W, int H, const MP_Params &p)
{
    std::vector<uint16_t> map((size_t)W * H, 4242);
    MP_Params copy = p;
    EXPECT_EQ(MP_UI_executeKernel(name, W, H, pic.data(), map.data(), 6, 2, &copy, 0, 0.0f, 1.0f), 0) << name;
    return map;
}

// 3 x 3 box blur of an RGB48 picture, edges clamped.
Pic48 blurred(const Pic48 &src, int W, int H)
{
    // The result goes to a separate picture, so pixels already averaged do not feed into their
    // neighbours.
    Pic48 out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                // The offsets run from -2 to 2 on both axes. Clamping repeats border pixels
                // instead of dropping them, so there are 25 samples even in a corner and the
                // divisor is constant. The largest sum, 25 * 65535 = 1638375, fits an int.
                int s = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int xx = std::min(W - 1, std::max(0, x + dx)), yy = std::min(H - 1, std::max(0, y + dy));
                        s += src[((size_t)yy * W + xx) * 3 + c];
                    }
                out[((size_t)y * W + x) * 3 + c] = (uint16_t)(s / 25);
            }
    return out;
}

} // namespace

TEST(FocusStack, EveryOperatorIsBoundToItsRow)
{
    for (const char *n : kFocusKernels) {
        // -1 stands for a name that was not found. It has to be ruled out before the row is used
        // to fetch a kernel.
        int row = -1;
        for (int i = 0; i < MP_DispatchRowCount(); ++i)
            if (std::string(MP_DispatchRowName(i)) == n)
                row = i;
        ASSERT_GE(row, 0) << n;
        EXPECT_NE(MP_DispatchRowKernel(row), nullptr) << n;
    }
    EXPECT_EQ(MP_DispatchRowKernel(0) == nullptr, false);
}

TEST(FocusStack, FlatPictureGivesAMapOfOnes)
{
    const int W = 37, H = 29;
    // The three channels differ but each is constant over the picture, so there is colour and no
    // local detail. The expected 1 is the lowest weight, not 0.
    Pic48 flat((size_t)W * H * 3);
    for (size_t i = 0; i < flat.size(); ++i)
        flat[i] = (uint16_t)(i % 3 == 0 ? 30000 : (i % 3 == 1 ? 20000 : 9000));
    for (float threshold : {0.0f, 0.4f})
        for (const char *n : kFocusKernels) {
            auto p = focusParams(0.1f, 0.7f, threshold);
            const auto map = runFocus(n, flat, W, H, *p);
            for (size_t i = 0; i < map.size(); ++i)
                ASSERT_EQ(map[i], 1) << n << " at " << i << " threshold " << threshold;
        }
}

TEST(FocusStack, ThresholdFollowsResolutionAndRadius)
{
    // 24 megapixels: the mse threshold divided by 24^0.45 (about 4.18), lin unchanged.
    const float t24 = CalcThresholdByResolution(6000, 4000, 1.0f, 0.45f, 0.75f);
    EXPECT_NEAR(1.0f / t24, 4.18f, 0.01f);
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(6000, 4000, 0.3f, 0.0f, 0.75f), 0.3f);
    // Up to one megapixel nothing is divided.
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(1000, 1000, 0.3f, 0.45f, 0.75f), 0.3f);
    // 640 x 480 is below one megapixel, so only the radius acts. The factors lie on two slopes
    // meeting at 0.75: below it 1 + 3.5 * (0.75 - r), so 0.5 gives 1.875; above it 1 - 1.8 * (r -
    // 0.75), so 1.0 gives 0.55.
    struct {
        float radius, factor;
    } cases[] = {{0.75f, 1.0f}, {1.0f, 0.55f}, {0.0f, 3.625f}, {0.5f, 1.875f}};
    for (auto c : cases)
        EXPECT_NEAR(CalcThresholdByResolution(640, 480, 1.0f, 0.45f, c.radius), c.factor, 1e-5f) << c.radius;
    EXPECT_FLOAT_EQ(CalcFocusScaling(6000, 4000), 1.0f);
}

TEST(FocusStack, EachOperatorPicksTheSharperExposurePerHalf)
{
    // Exposure a is sharp on the left and blurred on the right, exposure b the
    // other way round. Each operator must weight the sharp exposure higher in
    // each half (away from the seam, where the windows mix both).
    const int W = 96, H = 48;
    const Pic48 sharp = mptest::randomPic(W, H, 5);
    const Pic48 soft = blurred(sharp, W, H);
    Pic48 a = sharp, b = sharp;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * W + x) * 3 + c;
                (x < W / 2 ? b : a)[i] = soft[i];
            }
    for (const char *n : kFocusKernels) {
        // Both exposures run with the same parameters, otherwise their weights could not be
        // compared.
        auto p = focusParams(0.06f, 0.5f, 0.0f);
        const auto wa = runFocus(n, a, W, H, *p), wb = runFocus(n, b, W, H, *p);
        long long la = 0, lb = 0, ra = 0, rb = 0;
        int wins = 0, cells = 0;
        for (int y = 8; y < H - 8; ++y)
            for (int x = 8; x < W - 8; ++x) {
                // Skips columns 37 to 59 around the seam at 48. Together with the border of 8 this
                // leaves 57 columns by 32 rows, 1824 cells.
                if (x > W / 2 - 12 && x < W / 2 + 12)
                    continue;
                const size_t i = (size_t)y * W + x;
                (x < W / 2 ? la : ra) += wa[i];
                (x < W / 2 ? lb : rb) += wb[i];
                // A tie is not a win. Of 1824 cells at least 1642 must favour the sharp exposure,
                // so a few very large weights that decide the sums cannot pass the test alone.
                wins += x < W / 2 ? wa[i] > wb[i] : wb[i] > wa[i];
                ++cells;
            }
        EXPECT_GT(la, lb) << n;
        EXPECT_GT(rb, ra) << n;
        EXPECT_GT(wins, cells * 9 / 10) << n << ": the sharp exposure wins " << wins << " of " << cells;
    }
}

using focusref::Member;
using focusref::reference;

TEST(FocusStack, LinAndMseMatchAPlainReference)
{
    const int W = 41, H = 23;
    const Pic48 pic = mptest::randomPic(W, H, 9);
    for (bool lin : {true, false}) {
        // The weights differ per operator, and the nonzero threshold brings that part of the
        // formulas into the comparison too. A difference of 3 in a 16-bit weight is allowed for
        // float rounding.
        auto p = focusParams(0.08f, lin ? 0.6f : 0.9f, 0.2f);
        const auto got = runFocus(lin ? kFocusKernels[0] : kFocusKernels[4], pic, W, H, *p);
        const auto ref = reference(lin ? Member::Lin : Member::Mse, pic, W, H, *p);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_NEAR(got[i], ref[i], 3) << (lin ? "lin" : "mse") << " at " << i;
    }
}

// The luminance members on a picture wide enough for their vector blocks of
// 32 pixels and the eight-pixel rest, against the same formulas; most of
// the map lies between the limits, so the sums decide.
TEST(FocusStack, LuminanceMembersMatchAPlainReferenceOnAWidePicture)
{
    // 93 is a multiple of neither 32 nor 8, so whole blocks alone cannot cover a row.
    const int W = 93, H = 19;
    const Pic48 pic = mptest::randomPic(W, H, 17);
    for (Member m : {Member::Lin, Member::Lum}) {
        const bool lin = m == Member::Lin;
        auto p = focusParams(0.08f, lin ? 0.6f : 0.55f, 0.2f);
        const auto got = runFocus(lin ? kFocusKernels[0] : kFocusKernels[1], pic, W, H, *p);
        const auto ref = reference(m, pic, W, H, *p);
        size_t inside = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            ASSERT_NEAR(got[i], ref[i], 3) << (lin ? "lin" : "lum") << " at " << i;
            // Counts reference weights strictly between 1 and 65535. A map stuck at a limit would
            // match whatever the sums were; here at least 884 of the 1767 pixels must lie inside.
            inside += ref[i] > 1 && ref[i] < 65535;
        }
        EXPECT_GT(inside, got.size() / 2) << (lin ? "lin" : "lum") << ": the map is mostly at a limit";
    }
}

TEST(FocusStack, ThreadCountDoesNotChangeTheMap)
{
    const int W = 53, H = 150;
    const Pic48 pic = mptest::randomPic(W, H, 3);
    for (const char *n : kFocusKernels) {
        auto p = focusParams(0.05f, 0.5f, 0.1f);
        std::vector<uint16_t> one, many;
        {
            mptest::ThreadCount t(1);
            one = runFocus(n, pic, W, H, *p);
        }
        {
            mptest::ThreadCount t(5);
            many = runFocus(n, pic, W, H, *p);
        }
        // Exact equality, unlike the tolerance of 3 against the reference: the same kernel must
        // give the same bits however the rows are shared out.
        EXPECT_EQ(one, many) << n;
    }
}

TEST(FocusStack, SlidersFromFilesAreLimited)
{
    // Values out of 0..1, infinite or not a number never reach a conversion:
    // every weight stays in 1..65535 and the whole map is written.
    const int W = 19, H = 17;
    const Pic48 pic = mptest::randomPic(W, H, 4);
    const float bad[] = {-5.0f, 1e30f, INFINITY, NAN};
    for (const char *n : kFocusKernels)
        for (float v : bad) {
            // The block is built with valid sliders and spoiled afterwards, because focusParams
            // itself converts radius * 50 to an int, which is undefined for NaN or values out of
            // range.
            auto p = focusParams(0.1f, 0.5f, 0.1f);
            p->p[0][0] = v;
            p->p[2][0] = v;
            p->p[3][0] = v;
            const auto map = runFocus(n, pic, W, H, *p);
            for (uint16_t w : map)
                ASSERT_GE(w, 1) << n << " " << v;
        }
}

TEST(FocusStack, WeightZeroGivesOnesAndMissingBuffersAreRefused)
{
    const int W = 16, H = 16;
    const Pic48 pic = mptest::randomPic(W, H, 2);
    auto p = focusParams(0.1f, 0.0f, 0.0f);
    for (const char *n : kFocusKernels)
        for (uint16_t w : runFocus(n, pic, W, H, *p))
            ASSERT_EQ(w, 1) << n;
    std::vector<uint16_t> map(W * H, 7);
    // Calls the operator directly with a null picture. The result must be -2, and the 7 in the map
    // shows that nothing was written to its first pixel.
    EXPECT_EQ(MP_calcPixelHDRfocusstackmse(W, H, nullptr, map.data(), 6, 2, p.get()), -2);
    EXPECT_EQ(map[0], 7);
}

#include "merge/mp_calibration.h"
#include "merge/mp_detail.h"

#include <thread>

TEST(FocusStack, OperatorsOnTwoThreadsAtOnceGiveTheirSerialResults)
{
    // The operators share their file's task block and the library's scratch
    // buffer; the library lock keeps calls from other threads apart.
    const int W = 61, H = 47;
    const Pic48 a = mptest::randomPic(W, H, 12), b = mptest::randomPic(W, H, 13);
    auto p = focusParams(0.08f, 0.5f, 0.1f);
    // The expected maps are made before any thread starts, so they are true serial results.
    const auto wantA = runFocus("MP_calcPixelHDRfocusstackmse", a, W, H, *p);
    const auto wantB = runFocus("MP_calcPixelHDRfocusstackpyramidmce", b, W, H, *p);
    // The same picture stands in for three frames. The const_cast is needed because the call takes
    // writable pointers.
    std::vector<uint16_t *> frames(3, const_cast<uint16_t *>(b.data()));
    std::vector<int32_t> clipOnce((size_t)W * H * 3), clip((size_t)W * H * 3);
    int r = 0, g = 0, bl = 0;
    // The result is the count of clipped blue values, or -1 refused.
    EXPECT_GE(MP_MT_CalcSigmaClipping(1, 3, 0, H, W, frames.data(), 1.0f, 1.0f, clipOnce.data(), &r, &g, &bl), 0);
    bool okA = true, okB = true;
    // Each thread works on its own picture copy, map and parameter copy, so the library's shared
    // state is the only thing they can disturb. The loop repeats to make an overlap likely and
    // stops at the first mismatch, which keeps the flag false.
    std::thread t1([&] {
        for (int i = 0; i < 15 && okA; ++i) {
            std::vector<uint16_t> m((size_t)W * H);
            Pic48 src = a;
            MP_Params copy = *p;
            EXPECT_EQ(MP_calcPixelHDRfocusstackmse(W, H, src.data(), m.data(), 6, 2, &copy), MP_OK);
            okA = m == wantA;
        }
    });
    std::thread t2([&] {
        for (int i = 0; i < 15 && okB; ++i) {
            std::vector<uint16_t> m((size_t)W * H);
            Pic48 src = b;
            MP_Params copy = *p;
            EXPECT_EQ(MP_calcPixelHDRfocusstackpyramidmce(W, H, src.data(), m.data(), 6, 2, &copy), MP_OK);
            int rr = 0, gg = 0, bb = 0;
            EXPECT_GE(MP_MT_CalcSigmaClipping(1, 3, 0, H, W, frames.data(), 1.0f, 1.0f, clip.data(), &rr, &gg, &bb), 0);
            // The clipping call follows the focus operator in the same loop, so a disturbance in
            // either output clears the flag.
            okB = m == wantB && clip == clipOnce;
        }
    });
    // okA and okB are plain bools, each written by one thread. Reading them is only defined after
    // both joins.
    t1.join();
    t2.join();
    EXPECT_TRUE(okA);
    EXPECT_TRUE(okB);
}
