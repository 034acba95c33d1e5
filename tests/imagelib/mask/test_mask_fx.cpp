// Mask operators of the filter stack and their FX mask set: each kind against
// a slow reference written from its formulas, the slider rows, the set's
// life and size checks, cancel, and thread / band invariance.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mask/mp_mask.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using Map = std::vector<uint16_t>;
using mptest::Pic48;
using mptest::ThreadCount;

// Brings a 16 bit value into 0..1. The reference multiplies by this float, so 65535 maps to about
// 1.
const float kInv = 1.0f / 65535.0f;

// The FX set of a test: created for W x H, freed at the end.
struct FxScope {
    FxScope(int W, int H) { MP_FXMaskBufferCreate(unsigned(W), unsigned(H)); }
    // Freeing matters as much as creating: a create call of the same size keeps the old set and
    // its mask, so without this the next scope would start from a used mask instead of a full one.
    ~FxScope() { MP_FXMaskBufferFree(); }
};

Map fxMask(int W, int H)
{
    // Returns a copy, so the result outlives the set. W and H have to be those the set was created
    // with, as nothing here checks them before W * H values are read. Without a set the result is
    // an empty map.
    const uint16_t *m = MP_FXMaskBufferGetMask();
    return m ? Map(m, m + size_t(W) * H) : Map();
}

// Default slider rows of one operator (catalogue defaults), smoothing off so
// the reference needs no blur; psf 1.
std::unique_ptr<MP_Params> defaults(bool minmax = false, bool gradation = false)
{
    auto p = mptest::zeroedParams();
    p->previewscalingfactor = 1.0f;
    // MinMax keeps black and white in rows 0 and 1, which moves its bias to row 3 and its invert
    // to row 4. The plain kinds have level in row 0, bias in row 2 and invert in row 3. A bias of
    // 0.5 is neutral.
    if (minmax) {
        p->p[0][0] = 0.251f;
        p->p[1][0] = 0.750f;
        p->p[3][0] = 0.5f;
    } else if (gradation) {
        p->p[1][0] = 0.5f;
    } else {
        p->p[0][0] = 0.5f;
        p->p[2][0] = 0.5f;
        p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.5f;
    }
    return p;
}

/* ---- the reference: slow loops from the formulas ----------------------- */

enum RefKind { LUM, SHADOWS, HIGHLIGHTS, CH_R, CH_G, CH_B, SAT, COLOR, MINMAX };

int refLum(const uint16_t *px, const MP_Params &p)
{
    // The weights are cut to 14 bit integers before the sum, and the shift cuts again. A float
    // luminance would differ by a level or so and break the exact comparisons.
    const int wr = int(p.lumr * 16384), wg = int(p.lumg * 16384), wb = int(p.lumb * 16384);
    return (px[0] * wr + px[1] * wg + px[2] * wb) >> 14;
}

int refCurve(float a, float s)
{
    // The level becomes an exponent: about 5 at level 0, exactly 1 at 0.5 and about 0.001 at 1.
    // Low levels therefore keep only strong selections, while high ones lift nearly everything.
    const float g = a < 0.5f ? 1.0f + 4.0f * ((0.5f - a) * 1.999f) * ((0.5f - a) * 1.999f)
                             : 1.0f - ((a - 0.5f) * 1.999f) * ((a - 0.5f) * 1.999f);
    // A small floor under the curve, from 0.0001 at level 0 down to 0.000001 at level 1. It keeps
    // the base of the power above zero, so an input of 0 still gives a high value when the
    // exponent is tiny.
    const float E = ((1.0f - a) * 0.99f + 0.01f) * 0.0001f;
    return int(powf(s * (1.0f - E) + E, g) * 65535.0f);
}

int refRaw(RefKind k, const uint16_t *px, int L, const MP_Params &p)
{
    const float a = p.p[0][0];
    const float R = px[0] * kInv, G = px[1] * kInv, B = px[2] * kInv;
    float s = 0;
    switch (k) {
    case LUM: s = L * kInv; break;
    // Equals 1 - 2l for a luminance l in 0..1: 0.25 gives 0.5, and from the middle upwards the
    // result is 0. Highlights mirror this with 2l - 1.
    case SHADOWS: s = std::max(0.0f, (1.0f - L * kInv) * 2.0f - 1.0f); break;
    case HIGHLIGHTS: s = std::max(0.0f, L * kInv * 2.0f - 1.0f); break;
    case CH_R:
    case CH_G:
    case CH_B: {
        // Share of one channel in the pixel sum, squared below, so a bright neutral grey gives
        // about 1/9. The + 1 avoids a division by zero on black. The index needs CH_R, CH_G and
        // CH_B to stay adjacent and in this order in RefKind.
        const float c = float(px[k - CH_R]) / float(px[0] + px[1] + px[2] + 1);
        s = c * c;
        break;
    }
    case SAT: {
        const float mx = std::max({R, G, B}), mn = std::min({R, G, B});
        float d = mx - mn;
        // A grey pixel gets a tiny spread instead of none, so its result is 0.001 / mx and grows
        // as the grey darkens, up to the cap of 1. Pure black is caught separately and gives 0.
        if (d <= 0.0f)
            d = 0.001f;
        s = mx == 0.0f ? 0.0f : std::min(1.0f, std::max(0.0f, d / mx));
        break;
    }
    case COLOR: {
        const float cr = p.p[5][2], cg = p.p[5][3], cb = p.p[5][4];
        const float t =
            ((1 - std::fabs(cr - R)) * (1 - std::fabs(cr - R)) + (1 - std::fabs(cg - G)) * (1 - std::fabs(cg - G)) +
             (1 - std::fabs(cb - B)) * (1 - std::fabs(cb - B))) /
            3.0f;
        // t is the mean squared closeness to the chosen colour, 1 on an exact hit. The fourth
        // power narrows the selection: t = 0.5 leaves only 0.0625.
        s = t * t * t * t;
        break;
    }
    case MINMAX: {
        const float black = p.p[0][0] * 0.999f;
        float white = p.p[1][0] * 0.999f + 0.001f;
        if (white <= black)
            white = black + 0.001f;
        const float l = L * kInv;
        // Returns directly, past refCurve: row 0 holds the black limit here, not a level, and the
        // selection is all or nothing. Both limits are inclusive.
        return l >= black && l <= white ? 65535 : 0;
    }
    }
    return refCurve(a, s);
}

void refNormalize(Map &m)
{
    const int mn = *std::min_element(m.begin(), m.end()), mx = *std::max_element(m.begin(), m.end());
    // A flat map has no range to stretch and stays as it is, which also avoids dividing by zero.
    // The map must not be empty, since both iterators above are dereferenced.
    if (mn >= mx)
        return;
    for (auto &v : m)
        v = uint16_t(((v - mn) * 16383 / (mx - mn)) * 4);
}

// The calc map of one kind (before the intersection), smoothing 0.
Map refCalc(RefKind k, const Pic48 &pic, const MP_Params &p, int biasRow, int invertRow)
{
    const size_t n = pic.size() / 3;
    Map calc(n);
    const float q = p.p[biasRow][0];
    // Signed square of the distance from the middle: bias 0.5 gives 0, 0.1 gives -0.64 and 0.9
    // gives 0.64.
    const float e = (q < 0.5f ? -1.0f : 1.0f) * (2 * (q - 0.5f)) * (2 * (q - 0.5f));
    for (size_t i = 0; i < n; ++i) {
        const int L = refLum(&pic[i * 3], p);
        float term = 0;
        // Either sign adds to the mask and never subtracts: a positive e lifts luminances above
        // 32768, a negative one those below the middle. With e = -0.64 and L = 20000 the term is
        // 0.64 * 25534, about 16341. The sum is capped at 65535 below.
        if (e > 0)
            term = e * 2.0f * std::max(0, L - 32768);
        else if (e < 0)
            term = e * -float(65534 - 2 * std::min(32767, L));
        calc[i] = uint16_t(std::min(65535, refRaw(k, &pic[i * 3], L, p) + int(term)));
    }
    refNormalize(calc);
    // Changes nothing after the first pass: the map is then flat or runs from 0 to 65532 in steps
    // of 4, and 65532 is 4 * 16383, so each value maps to itself. It stands for the pass the
    // operator makes after its blur.
    refNormalize(calc);
    // The switch turns on at 0.6, where adding 0.4 reaches 1; 0.59 still truncates to 0.
    if (int(p.p[invertRow][0] + 0.4f))
        for (auto &v : calc)
            v = uint16_t(65535 - v);
    return calc;
}

// The FX mask after one operator on a fresh set: min(65535, calc), normalised.
Map refFreshMask(const Map &calc)
{
    Map m = calc;
    // Not redundant after an invert: a stretched map then runs from 3 to 65535, and this brings it
    // back to 0..65532.
    refNormalize(m);
    return m;
}

Pic48 photoLike(int W, int H, unsigned seed)
{
    // Smooth gradients with noise: every kind selects something.
    Pic48 pic(size_t(W) * H * 3);
    // A fixed seed gives the same picture on each run, so a failure can be repeated.
    std::mt19937 rng(seed);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t *px = &pic[(size_t(y) * W + x) * 3];
            // The gradient adds at most 32767 and the noise 16383. The max() keeps one pixel wide
            // or high pictures from dividing by zero; the height test uses H = 1.
            px[0] = uint16_t(std::min(65535u, unsigned(x * 65535 / std::max(1, W - 1)) / 2 + unsigned(rng() & 0x3FFF)));
            px[1] = uint16_t(std::min(65535u, unsigned(y * 65535 / std::max(1, H - 1)) / 2 + unsigned(rng() & 0x3FFF)));
            px[2] = uint16_t(rng() & 0xFFFF);
        }
    return pic;
}

struct KindCase {
    const char *name;
    MP_KernelFunc kernel;
    RefKind ref;
};

// These kinds share one row layout, so a single parameter block can drive all of them in a loop.
// MinMax has other rows and is tested on its own.
const KindCase kKinds[] = {
    {"Luminance", MP_calcPixelMaskLuminance, LUM},          {"Shadows", MP_calcPixelMaskShadows, SHADOWS},
    {"Highlights", MP_calcPixelMaskHighlights, HIGHLIGHTS}, {"ChannelR", MP_calcPixelMaskChannelR, CH_R},
    {"ChannelG", MP_calcPixelMaskChannelG, CH_G},           {"ChannelB", MP_calcPixelMaskChannelB, CH_B},
    {"Saturation", MP_calcPixelMaskSaturation, SAT},        {"Color", MP_calcPixelMaskColor, COLOR},
};

TEST(MaskOperators, EachKindMatchesItsFormulas)
{
    const int W = 37, H = 29;
    const Pic48 pic = photoLike(W, H, 5);
    for (const KindCase &k : kKinds)
        for (float level : {0.0f, 0.3f, 0.5f, 0.8f, 1.0f})
            for (float bias : {0.5f, 0.1f, 0.9f}) {
                auto p = defaults();
                p->p[0][0] = level;
                p->p[2][0] = bias;
                if (k.ref == COLOR) {
                    p->p[5][2] = 0.8f;
                    p->p[5][3] = 0.2f;
                    p->p[5][4] = 0.4f;
                }
                // A new set per combination: an operator takes the minimum with the mask already
                // there, so a shared set would pile up the earlier selections.
                FxScope fx(W, H);
                Pic48 img = pic;
                ASSERT_EQ(0, k.kernel(W, H, img.data(), img.data(), 6, 6, p.get())) << k.name;
                EXPECT_EQ(pic, img) << k.name << ": no display asked, the picture stays";
                const Map want = refFreshMask(refCalc(k.ref, pic, *p, 2, 3));
                EXPECT_EQ(want, fxMask(W, H)) << k.name << " level " << level << " bias " << bias;
            }
}

TEST(MaskOperators, LuminanceAtDefaultIsLinear)
{
    // Level 0.5: exponent 1, raw = (int)((L/65535 (1 - E) + E) 65535).
    const int W = 256, H = 1;
    Pic48 pic(W * 3);
    // Steps of 257 spread 256 greys evenly over the full range, as 255 * 257 = 65535.
    for (int x = 0; x < W; ++x)
        pic[x * 3] = pic[x * 3 + 1] = pic[x * 3 + 2] = uint16_t(x * 257);
    auto p = defaults();
    FxScope fx(W, H);
    ASSERT_EQ(0, MP_calcPixelMaskLuminance(W, H, pic.data(), pic.data(), 6, 6, p.get()));
    // The curve's floor at level 0.5: (0.5 * 0.99 + 0.01) * 0.0001.
    const float E = 0.0000505f;
    Map raw(W);
    for (int x = 0; x < W; ++x)
        raw[x] = uint16_t(int(((refLum(&pic[x * 3], *p) * kInv) * (1 - E) + E) * 65535.0f));
    refNormalize(raw);
    EXPECT_EQ(raw, fxMask(W, H));
}

TEST(MaskOperators, InvertFromSixTenths)
{
    const int W = 16, H = 8;
    const Pic48 pic = photoLike(W, H, 9);
    Map plain;
    // 0.0 has to come first, because its mask is the baseline for the other values.
    for (float inv : {0.0f, 0.59f, 0.6f, 1.0f}) {
        auto p = defaults();
        p->p[3][0] = inv;
        FxScope fx(W, H);
        Pic48 img = pic;
        ASSERT_EQ(0, MP_calcPixelMaskLuminance(W, H, img.data(), img.data(), 6, 6, p.get()));
        const Map m = fxMask(W, H);
        if (inv == 0.0f) {
            plain = m;
            continue;
        }
        Map inverted = plain;
        for (auto &v : inverted)
            v = uint16_t(65535 - v);
        refNormalize(inverted);
        EXPECT_EQ(inv >= 0.6f ? inverted : plain, m) << inv;
    }
}

TEST(MaskOperators, TwoMasksGiveTheNormalisedMinimum)
{
    const int W = 23, H = 19;
    const Pic48 pic = photoLike(W, H, 11);
    auto p = defaults();
    p->p[0][0] = 0.7f;
    FxScope fx(W, H);
    Pic48 img = pic;
    ASSERT_EQ(0, MP_calcPixelMaskLuminance(W, H, img.data(), img.data(), 6, 6, p.get()));
    ASSERT_EQ(0, MP_calcPixelMaskChannelR(W, H, img.data(), img.data(), 6, 6, p.get()));
    const Map a = refCalc(LUM, pic, *p, 2, 3), b = refCalc(CH_R, pic, *p, 2, 3);
    Map want(a.size());
    // The two maps enter differently: the first has already been normalised as the set's mask,
    // while the second is the calc map as it stands. Normalisation then follows the minimum, not
    // the other way round.
    for (size_t i = 0; i < a.size(); ++i)
        want[i] = std::min(refFreshMask(a)[i], b[i]);
    refNormalize(want);
    EXPECT_EQ(want, fxMask(W, H));
}

TEST(MaskOperators, MinMaxWithWhiteBelowBlack)
{
    // Black 0.5, white 0.4: white becomes black + 0.001, so only luminances in
    // [0.4995, 0.5005] x 65535 are selected.
    const int W = 65536 / 16, H = 16;
    Pic48 pic(size_t(W) * H * 3);
    for (int i = 0; i < W * H; ++i)
        pic[i * 3] = pic[i * 3 + 1] = pic[i * 3 + 2] = uint16_t(i);
    auto p = defaults(true);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.4f;
    FxScope fx(W, H);
    ASSERT_EQ(0, MP_calcPixelMaskMinMax(W, H, pic.data(), pic.data(), 6, 6, p.get()));
    const Map m = fxMask(W, H);
    int selected = 0;
    for (int i = 0; i < W * H; ++i) {
        const float l = refLum(&pic[i * 3], *p) / 65535.0f;
        if (m[i] > 0) {
            ++selected;
            EXPECT_GE(l, 0.4995f - 1e-6f) << i;
            EXPECT_LE(l, 0.5005f + 1e-6f) << i;
            // Selected pixels start at 65535 and the others at 0; the stretch turns the top into
            // 16383 * 4.
            EXPECT_EQ(65532, m[i]);
        } else {
            EXPECT_TRUE(l < 0.49951f || l > 0.50049f) << i << " " << l;
        }
    }
    EXPECT_GT(selected, 60);
    EXPECT_EQ(refFreshMask(refCalc(MINMAX, pic, *p, 3, 4)), m);
}

TEST(MaskOperators, GradationAndDetailThroughTheirTables)
{
    const int W = 31, H = 17;
    const Pic48 pic = photoLike(W, H, 13);
    {
        auto p = defaults(false, true);
        const float knots[12] = {0.0f, 0.1f, 0.2f, 0.5f, 0.4f, 0.3f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 0.2f};
        std::memcpy(p->p[4], knots, sizeof knots);
        std::vector<float> table(65536);
        // The knots are stored in pairs, but the table function takes the six even entries first
        // and then the six odd ones.
        MP_cubicSplineTable(0, 65536, table.data(), knots[0], knots[2], knots[4], knots[6], knots[8], knots[10],
                            knots[1], knots[3], knots[5], knots[7], knots[9], knots[11]);
        Map calc(size_t(W) * H);
        for (size_t i = 0; i < calc.size(); ++i)
            calc[i] = uint16_t(int(65535.0f * table[refLum(&pic[i * 3], *p)]));
        refNormalize(calc);
        refNormalize(calc);
        FxScope fx(W, H);
        Pic48 img = pic;
        ASSERT_EQ(0, MP_calcPixelMaskGradation(W, H, img.data(), img.data(), 6, 6, p.get()));
        EXPECT_EQ(refFreshMask(calc), fxMask(W, H));
    }
    {
        auto p = defaults();
        p->p[0][0] = 0.6f;
        Map lum(size_t(W) * H), calc(size_t(W) * H);
        // The reference here is built from the library's own map helpers, so this part checks how
        // the operator feeds and combines them, not the detail formula itself.
        MP_Mask_LuminanceMap(pic.data(), nullptr, lum.data(), W, H, p.get());
        MP_Mask_CalcDetailMask(1, 4, W, H, lum.data(), calc.data(), 0.6f, 0.0f, 1.0f, p.get());
        refNormalize(calc);
        refNormalize(calc);
        FxScope fx(W, H);
        Pic48 img = pic;
        ASSERT_EQ(0, MP_calcPixelMaskDetail(W, H, img.data(), img.data(), 6, 6, p.get()));
        EXPECT_EQ(refFreshMask(calc), fxMask(W, H));
    }
}

TEST(MaskOperators, SmoothingUsesTheMaskBlurAtPreviewScale)
{
    const int W = 40, H = 30;
    const Pic48 pic = photoLike(W, H, 17);
    for (float psf : {1.0f, 0.1f}) {
        auto p = defaults();
        p->p[1][0] = 0.10f; // 5 px at full size, 0.5 px (no blur) at 0.1
        p->previewscalingfactor = psf;
        Map lumCalc = refCalc(LUM, pic, *defaults(), 2, 3);
        // refCalc normalises twice; the blur sits between the two.
        MP_Mask_Blur(lumCalc.data(), W, H, 0.10f * 50.0f * psf);
        // Blurring pulls the extremes inwards, so the map has to be stretched again before it
        // meets the mask.
        refNormalize(lumCalc);
        FxScope fx(W, H);
        Pic48 img = pic;
        ASSERT_EQ(0, MP_calcPixelMaskLuminance(W, H, img.data(), img.data(), 6, 6, p.get()));
        EXPECT_EQ(refFreshMask(lumCalc), fxMask(W, H)) << psf;
    }
}

TEST(MaskOperators, ShowLaysTheMaskOverThePicture)
{
    const int W = 12, H = 9;
    const Pic48 pic = photoLike(W, H, 19);
    auto p = defaults();
    p->p[4][0] = 1.0f;
    FxScope fx(W, H);
    Pic48 img = pic;
    ASSERT_EQ(0, MP_calcPixelMaskLuminance(W, H, img.data(), img.data(), 6, 6, p.get()));
    const Map m = fxMask(W, H);
    for (int i = 0; i < W * H; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m[i], img[i * 3 + c], 1) << i;
}

TEST(MaskOperators, NoSetOrASetOfAnotherSize)
{
    const int W = 10, H = 6;
    Pic48 pic = photoLike(W, H, 21);
    const Pic48 before = pic;
    auto p = defaults();
    MP_FXMaskBufferFree();
    EXPECT_EQ(-2, MP_calcPixelMaskLuminance(W, H, pic.data(), pic.data(), 6, 6, p.get()));
    EXPECT_EQ(
        -2, MP_UI_executeKernel("MP_calcPixelMaskShadows", W, H, pic.data(), pic.data(), 6, 6, p.get(), 0, 0.0f, 1.0f));
    EXPECT_EQ(before, pic);

    // "Maske entfernen" without a set: 0, nothing changes.
    EXPECT_EQ(0, MP_calcPixelMaskRemove(W, H, pic.data(), pic.data(), 6, 6, p.get()));
    EXPECT_EQ(nullptr, MP_FXMaskBufferGetMask());
    EXPECT_EQ(before, pic);

    // A set left from a smaller picture is never used for a larger one ...
    MP_FXMaskBufferCreate(4, 3);
    EXPECT_EQ(-2, MP_calcPixelMaskLuminance(W, H, pic.data(), pic.data(), 6, 6, p.get()));
    EXPECT_EQ(4, MP_FXMaskBufferGetWidth());
    // ... and creating for the larger picture rebuilds it, full mask.
    MP_FXMaskBufferCreate(W, H);
    EXPECT_EQ(W, MP_FXMaskBufferGetWidth());
    EXPECT_EQ(H, MP_FXMaskBufferGetHeight());
    EXPECT_EQ(Map(size_t(W) * H, 65535), fxMask(W, H));
    ASSERT_NE(nullptr, MP_FXMaskBufferGetImage());
    ASSERT_NE(nullptr, MP_FXMaskBufferGetCalcBuffer());
    // The same size keeps the set and its mask.
    MP_FXMaskBufferGetMask()[0] = 7;
    MP_FXMaskBufferCreate(W, H);
    EXPECT_EQ(7, MP_FXMaskBufferGetMask()[0]);
    EXPECT_EQ(
        0, MP_UI_executeKernel("MP_calcPixelMaskRemove", W, H, pic.data(), pic.data(), 6, 6, p.get(), 0, 0.0f, 1.0f));
    EXPECT_EQ(nullptr, MP_FXMaskBufferGetMask());
    EXPECT_EQ(0, MP_FXMaskBufferGetWidth());
    // A side of zero creates no set at all.
    MP_FXMaskBufferCreate(0, 5);
    EXPECT_EQ(nullptr, MP_FXMaskBufferGetMask());
}

TEST(MaskOperators, CancelKeepsMaskAndPicture)
{
    const int W = 20, H = 15;
    Pic48 pic = photoLike(W, H, 23);
    const Pic48 before = pic;
    auto p = defaults();
    p->p[4][0] = 1.0f; // display asked: a finished run would change the picture
    FxScope fx(W, H);
    MP_UI_SetIsCalculatingCancelRequest(1);
    const int rc = MP_calcPixelMaskSaturation(W, H, pic.data(), pic.data(), 6, 6, p.get());
    // The request is global, so it is withdrawn before any check; left on, it would reach the
    // tests that follow.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(MP_MASK_CANCELLED, rc);
    EXPECT_NE(0, rc);
    EXPECT_EQ(before, pic);
    EXPECT_EQ(Map(size_t(W) * H, 65535), fxMask(W, H));
}

TEST(MaskOperators, SameForAnyThreadCountAndHeight)
{
    const int W = 7;
    // Heights below, at and just above 32 rows, plus larger ones that do not divide evenly, to
    // bring out errors at band borders.
    for (int H : {1, 2, 3, 5, 31, 32, 33, 100, 511, 1025}) {
        const Pic48 pic = photoLike(W, H, 29 + H);
        for (const KindCase &k : kKinds) {
            Map first;
            Pic48 firstPic;
            for (int threads : {1, 4, 32}) {
                ThreadCount t(threads);
                auto p = defaults();
                p->p[0][0] = 0.35f;
                // Smoothing and a half opaque display are on, so the blur and the overlay are
                // compared across thread counts too, not just the mask formula.
                p->p[1][0] = 0.2f;
                p->p[4][0] = 0.5f;
                FxScope fx(W, H);
                Pic48 img = pic;
                ASSERT_EQ(0, k.kernel(W, H, img.data(), img.data(), 6, 6, p.get()));
                if (threads == 1) {
                    first = fxMask(W, H);
                    firstPic = img;
                } else {
                    EXPECT_EQ(first, fxMask(W, H)) << k.name << " H " << H << " threads " << threads;
                    EXPECT_EQ(firstPic, img) << k.name << " H " << H << " threads " << threads;
                }
            }
        }
    }
}

TEST(MaskOperators, FileValuesAreClamped)
{
    const int W = 9, H = 7;
    const Pic48 pic = photoLike(W, H, 31);
    auto clean = defaults(true);
    clean->p[0][0] = 0.0f;
    clean->p[1][0] = 1.0f;
    clean->p[2][0] = 0.0f;
    clean->p[3][0] = 1.0f;
    clean->p[4][0] = 1.0f;
    clean->p[5][0] = 0.0f;
    // Each value here should act like its partner in clean: NaN and negative values as 0, infinity
    // and values that are too large as 1.
    auto bad = defaults(true);
    bad->p[0][0] = -NAN;
    bad->p[1][0] = INFINITY;
    bad->p[2][0] = NAN;
    bad->p[3][0] = 1e30f;
    bad->p[4][0] = 7.0f;
    bad->p[5][0] = -5.0f;
    bad->previewscalingfactor = 1e9f;
    Map want, got;
    {
        FxScope fx(W, H);
        Pic48 img = pic;
        ASSERT_EQ(0, MP_calcPixelMaskMinMax(W, H, img.data(), img.data(), 6, 6, clean.get()));
        want = fxMask(W, H);
    }
    {
        FxScope fx(W, H);
        Pic48 img = pic;
        ASSERT_EQ(0, MP_calcPixelMaskMinMax(W, H, img.data(), img.data(), 6, 6, bad.get()));
        got = fxMask(W, H);
    }
    EXPECT_EQ(want, got);
}

} // namespace
