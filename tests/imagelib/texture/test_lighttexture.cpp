// Light, double-exposure and toning textures: what they leave in the caller's
// block and in slot 280, their neutral cases, the toning's bleach, refusals
// and thread invariance.
#include "texture_fixture.h"
#include "MP_kernels.h"

#include <cmath>

using namespace texturetest;

namespace {

// Fills a 16-bit slot with a smooth wave that spans nearly the whole range. Channel c runs c + 1
// times as fast across x, so the three channels differ and a mix-up between them would show.
void putLight16(int slot, int w, int h)
{
    putTexture(slot, w, h, 6, [w, h](int x, int y, int c) {
        return (int)(65535.0f * (0.5f + 0.5f * std::sin((float)(x * (c + 1)) / (float)w * 6.0f + (float)y / (float)h)));
    });
}

// Rows 1 to 4 sit at 0.5, row 5 is a curve held at 1, and row 6 carries the opacity that params()
// sets to 100. A test that wants a neutral mask overwrites row 5 afterwards.
std::unique_ptr<MP_Params> lightParams()
{
    auto p = params(6);
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[4][1] = 0.5f;
    setConstCurve(*p, 5, 1.0f);
    return p;
}

// The light layout plus "Typ" in row 0. The slot is 280 + Typ x 11, so callers write Typ as j /
// 11: 3 / 11 reads slot 283.
std::unique_ptr<MP_Params> doubleParams(float typ)
{
    auto p = lightParams();
    p->p[0][0] = typ;
    return p;
}

// The curve is in row 7 and the opacity in row 8 here, one row further than in each of the two
// helpers above.
std::unique_ptr<MP_Params> toneParams(float shadow, float light)
{
    auto p = params(8);
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = shadow;
    p->p[6][0] = light;
    setConstCurve(*p, 7, 1.0f);
    return p;
}

} // namespace

// Calls the kernel directly because run() hands it a private copy of the block, and what the
// kernel writes back would be lost. The block must come back with the rows of params(0): opacity
// 100 in row 0 and zeros in the later rows, with the levels in lummin and lummax.
TEST_F(Library, LightRewritesTheCallersRowsAndStretches)
{
    putLight16(110, 64, 64);
    const int W = 40, H = 30;
    const Pic grey = mptest::flatPic(W, H, 30000, 30000, 30000);
    auto p = lightParams();
    // Rows beyond those lightParams() fills get values too, so the zero check below covers the
    // whole block and not just the rows in use.
    p->p[9][3] = 7.0f;
    p->p[10][0] = 3.0f;
    MP_Params block = *p;
    Pic out(grey.size(), 7), in = grey;
    ASSERT_EQ(MP_calcPixelStructureLight(W, H, in.data(), out.data(), 6, 6, &block), 0);
    EXPECT_EQ(block.p[0][0], 0.0f);
    EXPECT_EQ(block.p[0][1], 100.0f);
    for (int r = 1; r < MP_MAX_PARAMETER; ++r)
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
            ASSERT_EQ(block.p[r][i], 0.0f) << r << " " << i;
    EXPECT_LT(block.lummin, block.lummax) << "the light made the flat photo vary";
    int lo = 65535, hi = 0;
    // Starting at 1 in steps of 3 looks at green only. An output still at its fill value 7 would
    // give a spread of 0.
    for (size_t i = 1; i < out.size(); i += 3) {
        lo = std::min<int>(lo, out[i]);
        hi = std::max<int>(hi, out[i]);
    }
    EXPECT_GT(hi - lo, 30000) << "then stretched over the range";
}

// With Typ 0 the kernel stores the photo itself in slot 280, reduced to the high byte: 40000
// becomes 156, 20000 becomes 78 and 10000 becomes 39. The slot keeps its own 48 x 48 size although
// the photo is 40 x 30, and a flat photo makes the expected texel independent of the resampling.
TEST_F(Library, DoubleExposureTypZeroRewritesSlot280)
{
    putTexture(280, 48, 48, 3, [](int, int, int) { return 200; });
    const int W = 40, H = 30;
    const Pic flat = mptest::flatPic(W, H, 40000, 20000, 10000);
    run(MP_calcPixelStructureDouble, flat, W, H, *doubleParams(0.0f));
    const uint8_t *t = (const uint8_t *)MP_UI_GetTexturePointer(280);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(280), 48);
    for (int i = 0; i < 48 * 48; ++i) {
        ASSERT_EQ(t[i * 3], 40000 >> 8) << i;
        ASSERT_EQ(t[i * 3 + 1], 20000 >> 8) << i;
        ASSERT_EQ(t[i * 3 + 2], 10000 >> 8) << i;
    }
    // Another "Typ" leaves its slot alone.
    putTexture(281, 48, 48, 3, [](int x, int, int) { return x; });
    run(MP_calcPixelStructureDouble, flat, W, H, *doubleParams(1.0f / 11.0f));
    EXPECT_EQ(((const uint8_t *)MP_UI_GetTexturePointer(281))[3 * 5], 5);
}

// Opacity stays at 100 in both runs, so it is the curve held at 0 that has to bring the source
// back.
TEST_F(Library, MaskZeroLeavesDoubleExposureAndToningUnchanged)
{
    putTexture(283, 48, 48, 3, [](int x, int y, int c) { return (x * 5 + y * 3 + c * 40) & 255; });
    putLight16(140, 32, 32);
    const Pic src = randomPic(40, 30, 9);
    auto d = doubleParams(3.0f / 11.0f);
    setConstCurve(*d, 5, 0.0f);
    mptest::expectRoundTrip(run(MP_calcPixelStructureDouble, src, 40, 30, *d), src, "double");
    auto t = toneParams(0.1f, 0.1f);
    setConstCurve(*t, 7, 0.0f);
    mptest::expectRoundTrip(run(MP_calcPixelStructureTone, src, 40, 30, *t), src, "toning");
}

// With both bleach sliders at 1 the luminance no longer depends on the source: each unclipped
// pixel lands near 0.4995, whatever its colour was.
TEST_F(Library, ToningFullBleachSetsTheLuminance)
{
    putTexture(140, 32, 32, 6, [](int x, int y, int c) { return 30000 + 200 * ((x + y + c) % 16); });
    const int W = 40, H = 30;
    const Pic src = randomPic(W, H, 10);
    const Pic out = run(MP_calcPixelStructureTone, src, W, H, *toneParams(1.0f, 1.0f));
    int checked = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
        // A clipped channel has lost part of its value, so the weighted sum no longer gives the
        // target luminance.
        if (out[i] == 65535 || out[i + 1] == 65535 || out[i + 2] == 65535)
            continue;
        const float L = (0.299f * out[i] + 0.587f * out[i + 1] + 0.114f * out[i + 2]) / 65535.0f;
        ASSERT_NEAR(L, 0.4995f, 0.002f) << i / 3;
        ++checked;
    }
    // Without a minimum count the test would pass even if every pixel had been skipped as clipped.
    EXPECT_GT(checked, W * H / 2);
}

// Slots 110 and 280 hold the wrong pixel size, while slot 140, which toning reads, is left empty.
// Each refusal must return MP_ERR_TEXTURE and leave the output at its fill value 7.
TEST_F(Library, TextureKernelsRefuseWrongSlots)
{
    putTexture(110, 32, 32, 3, [](int, int, int) { return 1; }); // 8-bit where 16-bit is read
    putTexture(280, 32, 32, 6, [](int, int, int) { return 1; }); // 16-bit where 8-bit is read
    const Pic src = randomPic(20, 20, 2);
    struct Case {
        MP_KernelFunc k;
        std::unique_ptr<MP_Params> p;
    } cases[] = {
        {MP_calcPixelStructureLight, lightParams()},
        {MP_calcPixelStructureDouble, doubleParams(0.0f)},
        {MP_calcPixelStructureTone, toneParams(0.1f, 0.1f)},
    };
    for (Case &c : cases) {
        int rc = 0;
        EXPECT_EQ(run(c.k, src, 20, 20, *c.p, &rc, 7), Pic(src.size(), 7));
        EXPECT_EQ(rc, MP_ERR_TEXTURE);
    }
    EXPECT_EQ(((const uint16_t *)MP_UI_GetTexturePointer(280))[0], 1) << "a refused slot is not rewritten";
}

TEST_F(Library, TextureKernelsThreadInvariant)
{
    putLight16(110, 64, 64);
    putTexture(283, 48, 48, 3, [](int x, int y, int c) { return (x * 5 + y * 3 + c * 40) & 255; });
    putLight16(140, 32, 32);
    const Pic src = randomPic(50, 70, 11);
    auto light = lightParams();
    // An opacity below 100 brings the mix with the source into the light run as well.
    light->p[6][1] = 80.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStructureTone, src, 50, 70, *toneParams(0.3f, 0.6f), 9);
    // Typ 3 / 11 is used rather than 0, because Typ 0 rewrites its slot and repeated runs would
    // then share a texture that changes.
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStructureDouble, src, 50, 70, *doubleParams(3.0f / 11.0f), 9);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStructureLight, src, 50, 70, *light, 9);
}
