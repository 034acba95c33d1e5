// Soft-light kernels: each kernel against a plain loop written from its
// formulas (small pictures, where the guide blur has size 0), neutral
// strengths, the ignored source argument, thread counts, and the entries of
// the iterative tone mapping.
#include "tone_fixture.h"
#include "dispatch/mp_frame.h"
#include "tone/mp_tone.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace tonetest;

// The panorama and adaptive modes are library-wide settings. Resetting them here also covers a
// test that ends early, so the next one starts from mode 0.
struct SoftLight : Library {
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        Library::TearDown();
    }
};

enum class K { Contrast, Detail, LumContrast, Contour, RGB, Border };

// Describes a kernel for the shared test loops: kind selects the formula in reference, curveRow is
// the row of the mask curve, and layerRow is the row whose column 1 holds the opacity in percent.
struct Case {
    const char *name;
    K kind;
    MP_KernelFunc fn;
    int curveRow, layerRow;
};

// Some tests pick entries by index (0 and 1 for the iterative entries, 5 for the border light), so
// new kernels belong at the end.
const Case kCases[] = {
    {"SoftContrast", K::Contrast, MP_calcPixelSoftContrast, 2, 3},
    {"SoftDetail", K::Detail, MP_calcPixelSoftDetail, 2, 3},
    {"LuminanceContrast", K::LumContrast, MP_calcPixelLuminanceContrast, 3, 4},
    {"SoftContour", K::Contour, MP_calcPixelSoftContour, 2, 3},
    {"SoftRGBContrast", K::RGB, MP_calcPixelSoftRGBContrast, 2, 3},
    {"SoftBorderlight", K::Border, MP_calcPixelSoftBorderlight, 6, 7},
};

/* Smoothing 0 (so a small picture's guide is not blurred), a mask curve of 1
 * everywhere, full opacity. */
std::unique_ptr<MP_Params> softParams(const Case &c, float strength)
{
    auto p = params(c.layerRow);
    setConstCurve(*p, c.curveRow, 1.0f);
    // LumContrast has its strength in row 0, the other kinds in row 1 with the smoothing in row 0.
    p->p[0][0] = c.kind == K::LumContrast ? strength : 0.0f;
    p->p[1][0] = c.kind == K::LumContrast ? 0.0f : strength;
    if (c.kind == K::LumContrast)
        p->p[2][0] = 0.3f; /* brightness exponent 0.82 */
    // Rows 2 to 5 are the levels of the left, right, top and bottom edge, four different values so
    // that mixed-up edges show.
    if (c.kind == K::Border) {
        p->p[2][0] = 0.1f;
        p->p[3][0] = 0.9f;
        p->p[4][0] = 0.3f;
        p->p[5][0] = 0.6f;
    }
    return p;
}

// Overlays guide value b on brightness A and returns the factor for the pixel. With b = 0.5 both
// branches give S = A, so the gain is about 1. A depth d above 1 extrapolates: A = 0.25, b = 0, d
// = 3 gives 1 - 3 = -2, which the floor lifts to 0. The 0.001 keeps black from dividing by zero.
float gain(float A, float b, float d)
{
    const float S = A < 0.5f ? 2.0f * A * b : 1.0f - 2.0f * (1.0f - A) * (1.0f - b);
    return std::max(0.0f, (1.0f - d) + d * S / (A + 0.001f));
}

// Cuts the fraction off instead of rounding (100.9 becomes 100). The range is checked first
// because converting a float that does not fit the integer type is undefined.
uint16_t store16(float v) { return v <= 0.0f ? 0 : (v > 65535.0f ? 65535 : (uint16_t)(int)v); }
uint16_t store01(float v) { return store16(v * 65535.0f); }

/* The kernel's result from the formulas, with an unblurred guide and T = 1. */
Pic reference(const Case &c, const Pic &in, int W, int H, const MP_Params &p)
{
    Pic out(in.size());
    // The weights are cut to 14-bit integers, for example 0.3 to 4915. The later shift by 15
    // instead of 14 also halves the result, so with weights summing to 1 white gives Y = 32767.
    const unsigned wr = (unsigned)(p.lumr * 16384.0f), wg = (unsigned)(p.lumg * 16384.0f),
                   wb = (unsigned)(p.lumb * 16384.0f);
    // Brings a 15-bit guide value to the range 0 to 1, as 32767 times this is 1.
    const float unit = 0.000030518509f;
    auto px = [&](int x, int y) { return &in[((size_t)y * W + x) * 3]; };
    // Green counts twice and the sum is divided by 4, giving a full 16-bit grey that does not
    // depend on the block's luminance weights.
    auto grey = [&](int x, int y) {
        const uint16_t *q = px(x, y);
        return ((int)q[0] + 2 * (int)q[1] + (int)q[2]) >> 2;
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t *q = px(x, y);
            uint16_t *o = &out[((size_t)y * W + x) * 3];
            const float r = q[0] * kInv, g = q[1] * kInv, b = q[2] * kInv;
            const int Y = (int)((wr * q[0] + wg * q[1] + wb * q[2]) >> 15);
            const float L = (p.lumr * q[0] + p.lumg * q[1] + p.lumb * q[2]) * kInv;
            switch (c.kind) {
            case K::Contrast: {
                // Strength 0.5 is neutral; 0.2 gives -2.4 and 0.8 gives 2.4. A negative value
                // inverts the guide, and its size becomes the depth.
                const float s = 8.0f * p.p[1][0] - 4.0f;
                const float E = gain(L, (s < 0 ? 32767 - Y : Y) * unit, std::fabs(s));
                for (int k = 0; k < 3; ++k)
                    o[k] = store16(q[k] * E);
                break;
            }
            case K::Detail: {
                // Strength 0.8 gives a depth of 0.6 and 0.2 gives -0.6. As the guide is not
                // blurred, L and Y nearly agree and the gain moves away from 1 mainly in dark
                // pixels, where the 0.001 counts.
                const float d = 2.0f * p.p[1][0] - 1.0f;
                const float E = (1.0f - d) + d * std::sqrt(L / (Y * unit + 0.001f));
                for (int k = 0; k < 3; ++k)
                    o[k] = store16(q[k] * E);
                break;
            }
            case K::LumContrast: {
                const float p0 = p.p[0][0];
                // Row 2 at 0.3 gives t = 1.4, which takes the cube and makes the exponent 2.744.
                // Both branches meet at t = 1 with exponent 1.
                const float t = 2.0f * (1.0f - p.p[2][0]);
                const float e = t <= 1.0f ? 0.9f * t + 0.1f : t * t * t;
                const float E = gain(L, (p0 > 0 ? 32767 - Y : Y) * unit, 2.0f * p0);
                // The strength must not be negative here. The screen blend enters with its root,
                // so 0.2 already mixes in about 45 percent.
                const float m = std::sqrt(p0);
                const float ch[3] = {r, g, b};
                for (int k = 0; k < 3; ++k) {
                    const float v = E * ch[k];
                    // The product is limited and cut to a whole 16-bit level before the power is
                    // taken, so a gain above 1 cannot push the base past 1.
                    const int i = v < 0 ? 0 : (v > 1 ? 65535 : (int)(v * 65535.0f));
                    const float yv = powf(i * kInv, e);
                    const float z = 1.0f - (1.0f - ch[k]) * (1.0f - yv);
                    o[k] = store01((1.0f - m) * ch[k] + m * z);
                }
                break;
            }
            case K::Contour: {
                const float s = 6.0f * p.p[1][0] - 3.0f;
                long long sum = 0;
                int n = 0;
                // The 7x7 window is clipped at the picture's edges: 48 neighbours inside, 15 in a
                // corner. A 1x1 picture would leave n at 0 and divide by it, so the tests need
                // more than one pixel.
                for (int yy = std::max(0, y - 3); yy <= std::min(H - 1, y + 3); ++yy)
                    for (int xx = std::max(0, x - 3); xx <= std::min(W - 1, x + 3); ++xx)
                        if (xx != x || yy != y) {
                            sum += grey(x, y) - grey(xx, yy);
                            ++n;
                        }
                // Integer division cuts towards zero, so a mean difference of less than one unit
                // counts as flat.
                const long long h = sum / n;
                // Only the sign of the difference is used. For s >= 0 the guide becomes 1, 16384
                // or 32767; for negative s the order turns round to 32766, 16383 or 0.
                const int f = h < 0 ? -16383 : (h > 0 ? 16383 : 0);
                const int gv = s >= 0 ? f + 16384 : 16383 - f;
                const float E = gain((r + 2 * g + b) * 0.25f, gv * unit, std::fabs(s));
                const float ch[3] = {r, g, b};
                for (int k = 0; k < 3; ++k)
                    o[k] = store01(std::min(1.0f, E * ch[k]));
                break;
            }
            case K::RGB: {
                const float d = 2.0f * p.p[1][0];
                const float ch[3] = {r, g, b};
                // Each channel is its own brightness and, halved to 15 bits, its own guide, so the
                // channels get different gains. Strength 0 is the neutral one.
                for (int k = 0; k < 3; ++k)
                    o[k] = store01(std::min(1.0f, gain(ch[k], (q[k] >> 1) * unit, d) * ch[k]));
                break;
            }
            case K::Border: {
                const float s = 8.0f * p.p[1][0] - 4.0f;
                // A level of 0.1 gives 29490, or 3277 when the negative strength inverts it.
                auto level = [&](int row) {
                    const int lv = (int)(32767.0f * (1.0f - p.p[row][0]));
                    return s < 0 ? 32767 - lv : lv;
                };
                // Inside the picture the guide is the middle value, about 0.5, which keeps the
                // gain near 1.
                int gv = 16384;
                // The order of the tests decides the corners: the top and bottom rows win over the
                // side columns, and the top wins when there is only one row.
                if (y == 0)
                    gv = level(4);
                else if (y == H - 1)
                    gv = level(5);
                else if (x == 0)
                    gv = level(2);
                else if (x == W - 1)
                    gv = level(3);
                const float E = gain((r + g + b) * 0.33333f, gv * unit, std::fabs(s));
                for (int k = 0; k < 3; ++k)
                    o[k] = store16(q[k] * E);
                break;
            }
            }
        }
    return out;
}

/* The picture is read from the destination; the source is a garbage buffer. */
Pic runSoft(const Case &c, const Pic &pic, int W, int H, const MP_Params &p)
{
    Pic garbage = mptest::randomPic(W, H, 999), out = pic;
    // The kernel takes a writable block, so it gets a copy and the caller's parameters stay as
    // they were for the reference or a second run.
    MP_Params copy = p;
    EXPECT_EQ(c.fn(W, H, garbage.data(), out.data(), 6, 6, &copy), 0) << c.name;
    return out;
}

// Strengths 0.2 and 0.8 lie on both sides of the neutral 0.5, which takes the signed kinds through
// their normal and their inverted branch.
TEST_F(SoftLight, KernelsMatchThePlainFormulas)
{
    const int W = 9, H = 7;
    const Pic pic = randomPic(W, H, 17);
    for (const Case &c : kCases)
        for (float strength : {0.2f, 0.8f}) {
            const auto p = softParams(c, strength);
            const Pic out = runSoft(c, pic, W, H, *p);
            EXPECT_LE(maxDiff(out, reference(c, pic, W, H, *p)), 1) << c.name << " at " << strength;
        }
}

TEST_F(SoftLight, NeutralStrengthKeepsThePicture)
{
    const int W = 12, H = 8;
    const Pic pic = randomPic(W, H, 3);
    for (const Case &c : kCases) {
        if (c.kind == K::Border)
            continue; /* its strength only scales the edge levels */
        // LumContrast and RGB scale their depth from 0; the other kinds tested have theirs centred
        // on 0.5.
        const float neutral = c.kind == K::LumContrast || c.kind == K::RGB ? 0.0f : 0.5f;
        auto p = softParams(c, neutral);
        // With a depth of 0 the guide has no weight, so some smoothing must not matter. For
        // LumContrast row 0 is the strength itself and has to stay 0.
        p->p[0][0] = c.kind == K::LumContrast ? 0.0f : 0.6f;
        EXPECT_LE(maxDiff(runSoft(c, pic, W, H, *p), pic), 1) << c.name;
    }
}

TEST_F(SoftLight, FlatZeroCurveKeepsEveryPixelAndTheSourceIsIgnored)
{
    const int W = 10, H = 6;
    const Pic pic = randomPic(W, H, 5);
    for (const Case &c : kCases) {
        if (c.kind == K::LumContrast)
            continue; /* its screen blend acts outside the mask */
        auto p = softParams(c, 0.9f);
        setConstCurve(*p, c.curveRow, 0.0f);
        const Pic out = runSoft(c, pic, W, H, *p);
        // These three scale the 16-bit value directly, so a gain of 1 returns the same integer.
        // Contour and RGB go to the range 0 to 1 and back, where the cut fraction can cost one
        // unit.
        if (c.kind == K::Contrast || c.kind == K::Detail || c.kind == K::Border)
            EXPECT_EQ(out, pic) << c.name;
        else
            EXPECT_LE(maxDiff(out, pic), 1) << c.name;
    }
}

TEST_F(SoftLight, SameResultOnAnyThreadCountWithABlurredGuide)
{
    const int W = 64, H = 150; /* several blocks, a guide blur of some size */
    const Pic pic = randomPic(W, H, 8);
    for (const Case &c : kCases) {
        auto p = softParams(c, 0.8f);
        p->p[0][0] = 0.7f;
        p->p[c.layerRow][1] = 70.0f; /* the full task as well */
        for (int opacity : {100, 70}) {
            p->p[c.layerRow][1] = (float)opacity;
            Pic one, eight;
            {
                ThreadCount t(1);
                one = runSoft(c, pic, W, H, *p);
            }
            {
                ThreadCount t(8);
                eight = runSoft(c, pic, W, H, *p);
            }
            EXPECT_EQ(one, eight) << c.name;
            // Equal results would also come from a kernel that did nothing, so a clear change of
            // the picture is required too.
            EXPECT_GT(maxDiff(one, pic), 100) << c.name;
        }
    }
}

/* An adaptive mode with a power setting: the colour map's own weights. */
constexpr int kAdaptiveMode = 0x100 | 0x1000 | 0x20;

TEST_F(SoftLight, PanoramaAndAdaptiveModesAreThreadInvariant)
{
    const int W = 40, H = 30;
    const Pic pic = randomPic(W, H, 9);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetAdaptiveLumPerPixelMode(kAdaptiveMode);
    for (const Case &c : kCases) {
        auto p = softParams(c, 0.8f);
        p->p[0][0] = 0.7f;
        Pic one, eight;
        {
            ThreadCount t(1);
            one = runSoft(c, pic, W, H, *p);
        }
        {
            ThreadCount t(8);
            eight = runSoft(c, pic, W, H, *p);
        }
        EXPECT_EQ(one, eight) << c.name;
        EXPECT_GT(maxDiff(one, pic), 0) << c.name;
    }
}

TEST_F(SoftLight, AdaptiveModeWithoutAPowerSettingGivesThePlainLuminance)
{
    /* the colour map leaves such a map unwritten: the kernels preset it with
     * the block's weights (15-bit where the plain luminance uses 14-bit
     * ones, so a few units apart where the gain magnifies a unit); no guide
     * blur, whose 8-bit fixed-point steps would magnify it further */
    const int W = 40, H = 30;
    const Pic pic = randomPic(W, H, 10);
    for (const Case &c : kCases) {
        auto p = softParams(c, 0.6f);
        // The plain run has to come before the mode is switched on, and the mode goes off again at
        // the end of the loop body so that the next kernel's plain run is plain as well.
        const Pic plain = runSoft(c, pic, W, H, *p);
        MP_UI_SetAdaptiveLumPerPixelMode(1);
        EXPECT_LE(maxDiff(runSoft(c, pic, W, H, *p), plain), 8) << c.name;
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
}

TEST_F(SoftLight, IterEntriesRefuseNullBuffersAndOtherwiseMatchThePlainKernels)
{
    const int W = 30, H = 20;
    const Pic pic = randomPic(W, H, 21);
    // The guide holds one value per pixel, the weights and the scratch buffer three.
    std::vector<short> guide((size_t)W * H), weights((size_t)W * H * 3), scratch((size_t)W * H * 3);
    using Iter = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *, short *, short *, short *);
    const struct {
        Iter iter;
        const Case &plain;
    } entries[] = {{MP_ITER_calcPixelSoftContrast, kCases[0]}, {MP_ITER_calcPixelSoftDetail, kCases[1]}};
    for (const auto &e : entries) {
        auto p = softParams(e.plain, 0.8f);
        p->p[0][0] = 0.5f;
        Pic out = pic;
        MP_Params copy = *p;
        EXPECT_EQ(e.iter(W, H, out.data(), out.data(), 6, 6, &copy, nullptr, weights.data(), scratch.data()), -1);
        EXPECT_EQ(e.iter(W, H, out.data(), out.data(), 6, 6, &copy, guide.data(), nullptr, scratch.data()), -1);
        // Both refused calls worked in place on this picture, so it shows that nothing was written
        // before the null check.
        EXPECT_EQ(out, pic) << e.plain.name;
        copy = *p;
        EXPECT_EQ(e.iter(W, H, out.data(), out.data(), 6, 6, &copy, guide.data(), weights.data(), scratch.data()), 0);
        // The iterative entry reads and writes the same buffer while runSoft passes garbage as
        // source; equal bytes show that both take the picture from the destination.
        EXPECT_EQ(out, runSoft(e.plain, pic, W, H, *p)) << e.plain.name;
    }
    // A missing scratch buffer is checked for the soft detail entry only.
    MP_Params copy = *softParams(kCases[1], 0.8f);
    Pic out = pic;
    EXPECT_EQ(
        MP_ITER_calcPixelSoftDetail(W, H, out.data(), out.data(), 6, 6, &copy, guide.data(), weights.data(), nullptr),
        -1);
    EXPECT_EQ(out, pic);
}

TEST_F(SoftLight, IterSoftDetailSendsItsOneProgressMessageAlsoOnRefusal)
{
    const int W = 8, H = 8;
    Pic pic = randomPic(W, H, 2);
    MP_Params copy = *softParams(kCases[1], 0.8f);
    // The sink is a lambda without captures so that it can serve as a plain function pointer; it
    // reaches the list because the list is static. A static list outlives the test, hence the
    // clear.
    static std::vector<float> seen;
    seen.clear();
    const MP_ProgressSink old = C_SetMessageSink([](int, float v) { seen.push_back(v); });
    progressstart = 0.25f;
    progressdelta = 0.5f;
    EXPECT_EQ(MP_ITER_calcPixelSoftDetail(W, H, pic.data(), pic.data(), 6, 6, &copy, nullptr, nullptr, nullptr), -1);
    // The old sink goes back before the ASSERT, which would leave the function on failure and keep
    // the test's sink installed.
    C_SetMessageSink(old);
    ASSERT_EQ(seen.size(), 1u);
    // The message carries start plus delta, 0.25 + 0.5 = 0.75.
    EXPECT_FLOAT_EQ(seen[0], 0.75f);
}

// The single row is top and bottom at once. The top level 0.3 gives a guide of 22936, the bottom
// level 0.6 would give 13106, so the wrong choice is far outside the tolerance.
TEST_F(SoftLight, BorderlightOnOneRowUsesTheTopLevel)
{
    const int W = 6, H = 1;
    const Pic pic = flatPic(W, H, 30000, 20000, 10000);
    auto p = softParams(kCases[5], 0.8f);
    EXPECT_LE(maxDiff(runSoft(kCases[5], pic, W, H, *p), reference(kCases[5], pic, W, H, *p)), 1);
}

} // namespace
