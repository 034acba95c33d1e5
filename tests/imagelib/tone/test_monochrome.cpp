// Greyscale and black-and-white: the greyscale's hue weights on chosen
// pixels, the black-and-white threshold against a plain histogram loop, and
// the extremes of its white point and curve.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_pictures.h"
#include "tone/mp_tone.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Pic = mptest::Pic48;

// Only the thread count is restored afterwards, because no test in this group switches panorama
// on. A test that does so must reset it as well.
struct Monochrome : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetIdealThreadCount(4); }
};

// The row holding the layer value differs by kernel: greyscale uses row 6, after its six hue
// sliders in rows 0 to 5, and black-and-white uses row 3, after radius, share and curve.
std::unique_ptr<MP_Params> params(int layerRow)
{
    auto p = mptest::zeroedParams(0.299f, 0.587f, 0.114f);
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 100000.0f;
    p->p[layerRow][1] = 100.0f;
    return p;
}

// Both kernels have the same signature, so one helper runs either. In place, the source copy
// doubles as the output and is what gets returned; otherwise the output starts at 0.
Pic run(int (*k)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *), int W, int H, const Pic &src,
        const MP_Params &p, bool inPlace = false)
{
    Pic in = src, out(src.size(), 0);
    std::unique_ptr<MP_Params> q(new MP_Params(p));
    EXPECT_EQ(k(W, H, in.data(), inPlace ? in.data() : out.data(), 6, 6, q.get()), 0);
    return inPlace ? in : out;
}

// The expected greys follow 0.3333 * (r + g + b) * weight, where the weight of a pure hue is twice
// its slider. Full red with its slider at 1 gives 65535 * 0.3333 * 2 = 43685.
TEST_F(Monochrome, GreyscaleWeighsHuesBySaturation)
{
    const struct {
        uint16_t r, g, b;
        int slider; /* which slider is moved, -1 none */
        float value;
        int grey;
    } cases[] = {
        {65535, 65535, 65535, -1, 0.5f, 65528}, /* 0.3333, not 1/3 */
        {65535, 0, 0, 0, 1.0f, 43685},          /* red at weight 2 */
        {65535, 0, 0, 0, 0.0f, 0},              /* red at weight 0 */
        {65535, 65535, 0, 1, 1.0f, 87371},      /* hue 60: the yellow weight alone (clamped) */
        {65535, 65535, 0, 0, 0.0f, 43685},      /* ... so red's weight does not matter */
        {0, 0, 65535, 4, 0.0f, 0},              /* blue at weight 0 */
        {30000, 30000, 30000, 2, 1.0f, 29997},  /* grey: the sliders hardly matter */
        {0, 0, 0, 0, 1.0f, 0},
    };
    for (const auto &c : cases) {
        auto p = params(6);
        // 0.5 is the neutral position, weight 1, so only the slider named by the case can shift
        // the grey.
        for (int i = 0; i < 6; ++i)
            p->p[i][0] = 0.5f;
        if (c.slider >= 0)
            p->p[c.slider][0] = c.value;
        const Pic src = {c.r, c.g, c.b};
        const Pic out = run(MP_calcPixelGreyscale, 1, 1, src, *p);
        // The table holds the unclamped value, so yellow at weight 2 is listed as 87371 but
        // expected as 65535.
        const int want = std::min(c.grey, 65535);
        EXPECT_NEAR(out[0], want, 1) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(out[0], out[1]);
        EXPECT_EQ(out[1], out[2]);
    }
}

TEST_F(Monochrome, GreyscaleFullTaskAgreesWithTheReducedOne)
{
    const int W = 23, H = 9;
    const Pic src = mptest::randomPic(W, H, 31);
    auto p = params(6);
    const float sliders[6] = {0.1f, 0.9f, 0.3f, 0.7f, 0.55f, 0.2f};
    for (int i = 0; i < 6; ++i)
        p->p[i][0] = sliders[i];
    const Pic reduced = run(MP_calcPixelGreyscale, W, H, src, *p);
    // Any layer value below 100 selects the full task. At 99.999 the source contributes at most
    // 65535 * 0.00001, about 0.66 of a level, so the two results stay comparable within the
    // tolerance.
    p->p[6][1] = 99.999f;
    const Pic full = run(MP_calcPixelGreyscale, W, H, src, *p, true);
    EXPECT_LE(mptest::maxDiff(reduced, full), 2);
}

/* The threshold of pixel (x, y): upper edge of the histogram bin in which
 * the f-th share of the window's 8-bit luminances falls (step 1, square
 * window of half-width R, clamped). */
float refThreshold(const std::vector<int> &l8, int W, int H, int x, int y, int R, float f)
{
    std::vector<int> hist(256, 0);
    int n = 0;
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            const int xx = x + dx, yy = y + dy;
            if (xx < 0 || yy < 0 || xx >= W || yy >= H)
                continue;
            ++hist[l8[(size_t)yy * W + xx]];
            ++n;
        }
    // The loop stops just past the bin holding the sample of rank k, counted from 0 in ascending
    // order. A full window of 25 with f = 0.5 gives k = 12, the median. With f = 0 the result is
    // the upper edge of the darkest occupied bin; with f = 1 the sum never exceeds k, so b reaches
    // 256 and the threshold is 1.
    const int k = (int)((float)n * f);
    int sum = 0, b = 0;
    while (b < 256 && sum <= k)
        sum += hist[b++];
    return (float)b / 256.0f;
}

TEST_F(Monochrome, BlackWhiteThresholdsAgainstTheWindowHistogram)
{
    const int W = 15, H = 12, R = 2;
    const Pic src = mptest::randomPic(W, H, 77);
    for (float f : {0.0f, 0.3f, 0.5f, 1.0f}) {
        auto p = params(3);
        // The radius is scaled by 500 here: R = 2 gives 0.0041, and 500 times that is 2.05, which
        // truncates to 2.
        p->p[0][0] = (float)R / 500.0f + 0.0001f;
        for (int dy = -R; dy <= R; ++dy)
            p->lx[500 + dy] = R;
        p->lx_max = R;
        p->p[1][0] = f;
        // Six curve points as x, y pairs, x from 0 to 1 in steps of 0.2. With y at 1 throughout,
        // the threshold result applies in full and the output is pure black or white.
        for (int k = 0; k < 6; ++k) {
            p->p[2][2 * k] = 0.2f * k;
            p->p[2][2 * k + 1] = 1.0f;
        }
        const Pic out = run(MP_calcPixelBlackWhite, W, H, src, *p);
        std::vector<int> l8((size_t)W * H);
        // The histogram uses fixed-point luminance with weights truncated to 14 bits, cut down to
        // its top 8 bits.
        for (size_t i = 0; i < l8.size(); ++i)
            l8[i] = (int)((((unsigned)(0.299f * 16384) * src[3 * i] + (unsigned)(0.587f * 16384) * src[3 * i + 1] +
                            (unsigned)(0.114f * 16384) * src[3 * i + 2]) >>
                           14) >>
                          8);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = (size_t)y * W + x;
                // The pixel itself is compared at full precision, not by its 8-bit bin, so pixels
                // sharing a bin with the threshold stay below its upper edge and turn black.
                const float L0 = 0.299f * src[3 * i] / 65535.0f + 0.587f * src[3 * i + 1] / 65535.0f +
                                 0.114f * src[3 * i + 2] / 65535.0f;
                const int want = L0 < refThreshold(l8, W, H, x, y, R, f) ? 0 : 65535;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[3 * i + c], want) << x << "," << y << " f " << f;
            }
        if (f == 1.0f) { // every pixel below full luminance is black
            for (uint16_t v : out)
                EXPECT_EQ(v, 0);
        }
    }
}

TEST_F(Monochrome, BlackWhiteWithAZeroCurveKeepsThePicture)
{
    const int W = 10, H = 7;
    const Pic src = mptest::randomPic(W, H, 3);
    auto p = params(3);
    p->p[0][0] = 0.01f;
    p->p[1][0] = 0.5f;
    // Only the x positions are set. The y values keep the zero from zeroedParams, so the curve
    // gives the black-and-white result no weight.
    for (int k = 0; k < 6; ++k)
        p->p[2][2 * k] = 0.2f * k;
    mptest::expectRoundTrip(run(MP_calcPixelBlackWhite, W, H, src, *p), src);
}

TEST_F(Monochrome, SameResultInPlaceAndOnAnyThreadCount)
{
    const int W = 31, H = 21;
    const Pic src = mptest::randomPic(W, H, 8);
    auto p = params(3);
    p->p[0][0] = 0.01f;
    p->p[1][0] = 0.4f;
    // Fills the window table for half-width 5, matching the radius value 0.01 * 500.
    MP_setKernelSuperquadricTable(5, p.get());
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * k;
        p->p[2][2 * k + 1] = 0.7f;
    }
    // One settings block serves both kernels: black-and-white reads its layer value from row 3,
    // greyscale from row 6. Greyscale takes the first column of rows 0 to 5 as its sliders, so the
    // radius and share set above act as hue weights there.
    p->p[6][1] = 100.0f;
    for (auto k : {MP_calcPixelBlackWhite, MP_calcPixelGreyscale}) {
        MP_UI_SetIdealThreadCount(1);
        const Pic one = run(k, W, H, src, *p);
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(run(k, W, H, src, *p), one);
        EXPECT_EQ(run(k, W, H, src, *p, true), one);
    }
}

} // namespace
