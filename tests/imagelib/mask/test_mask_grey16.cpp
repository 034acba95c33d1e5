// Grey16 mask helpers: luminance map, normalisation, blur arguments, invert,
// minimum, mask display, blending through a mask and the detail map.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Map = std::vector<uint16_t>;

using mptest::ThreadCount;
using Panorama = mptest::PanoramaMode;

std::unique_ptr<MP_Params> newParams() { return mptest::zeroedParams(); }

Map randomMap(size_t n, unsigned seed) { return mptest::randomValues<uint16_t>(n, seed); }

TEST(MaskGrey16, LuminanceMap)
{
    auto p = newParams();
    const Map pic = {30000, 30000, 30000, 65535, 0, 0, 1000, 50000, 20000};
    const Map weights(9, 10922);
    Map out(3);
    const int wr = (int)(0.2125f * 16384), wg = (int)(0.7154f * 16384), wb = (int)(0.0721f * 16384);

    const int old = MP_UI_GetAdaptiveLumPerPixelMode();
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    MP_Mask_LuminanceMap(pic.data(), weights.data(), out.data(), 3, 1, p.get());
    EXPECT_EQ(29998, out[0]); // (3 * 10922 * 30000) >> 15
    EXPECT_EQ((10922 * 71000) >> 15, out[2]);
    // Without a weight picture the fixed weights apply even in adaptive mode.
    MP_Mask_LuminanceMap(pic.data(), nullptr, out.data(), 3, 1, p.get());
    EXPECT_EQ((30000 * (wr + wg + wb)) >> 14, out[0]);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_Mask_LuminanceMap(pic.data(), weights.data(), out.data(), 3, 1, p.get());
    EXPECT_EQ((65535 * wr) >> 14, out[1]);
    EXPECT_EQ((1000 * wr + 50000 * wg + 20000 * wb) >> 14, out[2]);
    MP_UI_SetAdaptiveLumPerPixelMode(old);
}

TEST(MaskGrey16, Normalize)
{
    auto p = newParams();
    Map flat(40, 1234);
    MP_Mask_Normalize(flat.data(), 8, 5, p.get());
    EXPECT_EQ(Map(40, 1234), flat);

    // min 100, max 200; 150 -> (50 * 16383 / 100) * 4.
    Map m = {100, 200, 150, 101, 199, 100};
    MP_Mask_Normalize(m.data(), 3, 2, p.get());
    EXPECT_EQ((Map{0, 65532, 32764, 652, 64876, 0}), m);

    // Fewer rows than bands (and more than 32 bands): min and max still found.
    ThreadCount t(40);
    Map tall = {500, 700, 900};
    MP_Mask_Normalize(tall.data(), 1, 3, p.get());
    EXPECT_EQ((Map{0, 32764, 65532}), tall);
}

TEST(MaskGrey16, BlurArguments)
{
    const int w = 23, h = 17;
    const Map in = randomMap((size_t)w * h, 2);
    struct Case {
        float radius;
        int size, passes; // 0 passes: untouched
    } cases[] = {{0.5f, 0, 0}, {NAN, 0, 0}, {-3.0f, 0, 0}, {1.0f, 1, 1}, {1.5f, 1, 2}, {6.7f, 6, 2}};
    for (const Case &c : cases) {
        Map want = in;
        if (c.passes > 0) {
            ASSERT_EQ(0,
                      MP_MT_BlurUnsignedShortBufferKernelSize(c.size, c.passes, w, h, want.data(), want.data(), 2, 2));
        }
        Map got = in;
        MP_Mask_Blur(got.data(), w, h, c.radius);
        EXPECT_EQ(want, got) << "radius " << c.radius;

        Map wantNA = in, scratch((size_t)w * h);
        if (c.passes > 0) {
            ASSERT_EQ(0, MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(c.size, c.passes, w, h, wantNA.data(),
                                                                        wantNA.data(), 2, 2, scratch.data()));
        }
        Map gotNA = in;
        MP_Mask_BlurNoAlloc(gotNA.data(), w, h, scratch.data(), c.radius);
        EXPECT_EQ(wantNA, gotNA) << "no-alloc radius " << c.radius;
    }
    // Panorama: the wrapping blur with size and passes in the parameter rows.
    Panorama pan(1);
    auto p = newParams();
    p->p[0][0] = 6.0f;
    p->p[1][0] = 2.0f;
    Map want = in;
    EXPECT_EQ(MP_BlurUnsignedShortBufferNoClip(w, h, want.data(), want.data(), 2, 2, p.get()), MP_OK);
    Map got = in, scratch((size_t)w * h);
    MP_Mask_BlurNoAlloc(got.data(), w, h, scratch.data(), 6.7f);
    EXPECT_EQ(want, got);
    got = in;
    MP_Mask_Blur(got.data(), w, h, 6.7f);
    EXPECT_EQ(want, got);
}

TEST(MaskGrey16, InvertAndToFinal)
{
    auto p = newParams();
    Map m = {0, 1, 30000, 65535};
    MP_Mask_Invert(m.data(), 2, 2, 0, p.get());
    EXPECT_EQ((Map{0, 1, 30000, 65535}), m);
    MP_Mask_Invert(m.data(), 2, 2, 1, p.get());
    EXPECT_EQ((Map{65535, 65534, 35535, 0}), m);

    const Map calc = {100, 65535, 35000, 7};
    MP_Mask_ToFinal(m.data(), calc.data(), 2, 2, p.get());
    EXPECT_EQ((Map{100, 65534, 35000, 0}), m);
    EXPECT_EQ((Map{100, 65535, 35000, 7}), calc);
}

TEST(MaskGrey16, Show)
{
    auto p = newParams();
    const Map mask = {257, 40000, 0, 65535};
    const Map pic = randomMap(12, 8);
    Map out = pic;
    MP_Mask_Show(out.data(), mask.data(), 4, 1, 2, p.get());
    EXPECT_EQ(pic, out);
    // Full opacity: every channel takes the mask value, with the float round
    // trip lowering some values by one (257 becomes 256).
    MP_Mask_Show(out.data(), mask.data(), 4, 1, 16384, p.get());
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(out[i * 3 + k], mask[i]);
            EXPECT_GE(out[i * 3 + k] + 1, mask[i]);
        }
    EXPECT_EQ(256, out[0]);
    // Half opacity mixes.
    out = pic;
    MP_Mask_Show(out.data(), mask.data(), 4, 1, 8192, p.get());
    EXPECT_NEAR((40000 + pic[3]) / 2, out[3], 1);
}

TEST(MaskGrey16, BlendMaskToImage)
{
    const Map before = randomMap(3 * 6, 3);
    const Map after = randomMap(3 * 6, 4);
    Map out = after;
    const Map zero(6, 0), full(6, 65535);
    MP_MT_BlendMaskToImage(3, 2, before.data(), out.data(), zero.data());
    EXPECT_EQ(before, out);
    out = after;
    MP_MT_BlendMaskToImage(3, 2, before.data(), out.data(), full.data());
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ((before[i] + after[i] * 16383) >> 14, out[i]);
        EXPECT_LE(out[i], after[i] + 3);
        EXPECT_GE(out[i] + 4, after[i]);
    }
    // A missing buffer: nothing happens.
    out = after;
    MP_MT_BlendMaskToImage(3, 2, nullptr, out.data(), zero.data());
    MP_MT_BlendMaskToImage(3, 2, before.data(), out.data(), nullptr);
    EXPECT_EQ(after, out);
}

// The detail value of a flat luminance for a rebuilding call.
int flatDetail(float strength)
{
    const float s = strength * 0.99f;
    const float t = 0.8f - 0.799f * std::pow(s, 0.5f);
    const float e = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    const int idx = (int)(e * 524288.0f) & 0x7FFFF;
    return (int)(std::pow((float)idx * (1.0f / 524288.0f), t) * 65535.0f);
}

TEST(MaskGrey16, DetailMaskFlatBiasAndSign)
{
    auto p = newParams();
    const int w = 7, h = 5;
    struct Case {
        int lum;
        float bias, sign;
        int want;
    } cases[] = {
        {40000, 0.0f, 1.0f, flatDetail(0.5f)},
        {40000, 0.0f, -1.0f, 65535 - flatDetail(0.5f)},
        {40000, 0.5f, 1.0f, flatDetail(0.5f) + (int)(0.5f * 2.0f * 7232.0f)},     // bright half lifted
        {20000, 0.5f, 1.0f, flatDetail(0.5f)},                                    // below the middle: 0
        {20000, -0.25f, 1.0f, flatDetail(0.5f) + (int)(0.25f * (65534 - 40000))}, // dark half lifted
        {65535, 40.0f, 1.0f, 65535},                                              // capped
    };
    for (const Case &c : cases) {
        const Map lum((size_t)w * h, (uint16_t)c.lum);
        Map out((size_t)w * h, 1);
        MP_Mask_CalcDetailMask(1, 4, w, h, lum.data(), out.data(), 0.5f, c.bias, c.sign, p.get());
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(c.want, out[i]) << "lum " << c.lum << " bias " << c.bias << " at " << i;
    }
}

TEST(MaskGrey16, DetailMaskFindsDetailAndHandlesEdges)
{
    auto p = newParams();
    // A flat field with one bright dot: its neighbourhood is detailed.
    const int w = 9, h = 9;
    Map lum((size_t)w * h, 20000);
    lum[4 * w + 4] = 60000;
    Map out((size_t)w * h);
    MP_Mask_CalcDetailMask(1, 3, w, h, lum.data(), out.data(), 0.3f, 0.0f, 1.0f, p.get());
    const int flat = out[0];
    EXPECT_GT(out[4 * w + 4], flat + 1000);
    EXPECT_GT(out[3 * w + 3], flat + 1000);
    EXPECT_EQ(flat, out[8 * w + 8]);

    // One pixel wide and one pixel high maps finish through the edge path.
    Map col = {1000, 60000, 1000, 60000};
    Map colOut(4);
    MP_Mask_CalcDetailMask(0, 2, 1, 4, col.data(), colOut.data(), 0.3f, 0.0f, 1.0f, p.get());
    EXPECT_GT(colOut[1], flat);
    Map row = {1000, 60000, 1000};
    Map rowOut(3);
    MP_Mask_CalcDetailMask(0, 2, 3, 1, row.data(), rowOut.data(), 0.3f, 0.0f, 1.0f, p.get());
    EXPECT_GT(rowOut[0], flat);

    // Panorama: column 0 sees the last column as its left neighbour.
    Map edge((size_t)w * h, 20000);
    for (int y = 0; y < h; ++y)
        edge[(size_t)y * w + w - 1] = 60000;
    Map plain((size_t)w * h), wrapped((size_t)w * h);
    MP_Mask_CalcDetailMask(0, 3, w, h, edge.data(), plain.data(), 0.3f, 0.0f, 1.0f, p.get());
    {
        Panorama pan(1);
        MP_Mask_CalcDetailMask(0, 3, w, h, edge.data(), wrapped.data(), 0.3f, 0.0f, 1.0f, p.get());
    }
    // (Calls without a rebuild use the unreduced strength, so compare with a
    // flat pixel of the same call.)
    EXPECT_EQ(plain[4 * w + 3], plain[4 * w]);
    EXPECT_GT(wrapped[4 * w], plain[4 * w] + 1000);

    // Missing buffers: nothing happens and the table is not rebuilt.
    const int kept = MP_itemp_table[1000];
    MP_itemp_table[1000] = -77;
    MP_Mask_CalcDetailMask(1, 3, w, h, nullptr, out.data(), 0.9f, 0.0f, 1.0f, p.get());
    MP_Mask_CalcDetailMask(1, 3, w, h, lum.data(), nullptr, 0.9f, 0.0f, 1.0f, p.get());
    EXPECT_EQ(-77, MP_itemp_table[1000]);
    MP_itemp_table[1000] = kept;
    // A strength that is not a number leaves a defined table.
    MP_Mask_CalcDetailMask(1, 3, w, h, lum.data(), out.data(), NAN, NAN, 1.0f, p.get());
}

TEST(MaskGrey16, OneThreadEqualsEightThreads)
{
    auto p = newParams();
    const int w = 71, h = 53;
    const Map lum = randomMap((size_t)w * h, 6);
    Map d1((size_t)w * h), d8((size_t)w * h);
    Map n1 = lum, n8 = lum;
    {
        ThreadCount t(1);
        MP_Mask_CalcDetailMask(1, 1, w, h, lum.data(), d1.data(), 0.6f, 0.2f, 1.0f, p.get());
        MP_Mask_Normalize(n1.data(), w, h, p.get());
    }
    {
        ThreadCount t(8);
        MP_Mask_CalcDetailMask(1, 8, w, h, lum.data(), d8.data(), 0.6f, 0.2f, 1.0f, p.get());
        MP_Mask_Normalize(n8.data(), w, h, p.get());
    }
    EXPECT_EQ(d1, d8);
    EXPECT_EQ(n1, n8);
}

} // namespace
