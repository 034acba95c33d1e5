// Composite and Texture layers of the selective-painting effects engine on
// small fixtures, against the plain render of sepa_reference.h: geometry,
// tone, tiling and blend modes of the Composite layer; UV window, gamma,
// contrast, colour source, light and blend modes of the Texture layer; the
// texture index checks and the smooth map shared with the Beauty effect.
#include "MP_calc.h"
#include "mp_test_pictures.h"
#include "sepa_reference.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Map = std::vector<uint16_t>;
using mptest::Pic48;

class SepaLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        quiet_.emplace(0);
    }
    void TearDown() override
    {
        for (int slot : {0, 5, 1023})
            MP_UI_FreeTextureData(slot);
        quiet_.reset();
    }
    // Texture slot filled with random 8-bit RGB texels (or a 16-bit slot).
    static void texture(int slot, int w, int h, unsigned seed, int itemsize = 3)
    {
        MP_UI_AllocTextureData(slot, w, h, itemsize, itemsize == 6 ? 1 : 0);
        auto *p = static_cast<unsigned char *>(MP_UI_GetTexturePointer(slot));
        ASSERT_NE(nullptr, p);
        const auto v = mptest::randomValues<uint8_t>(size_t(w) * h * itemsize, seed, 0xFF);
        std::copy(v.begin(), v.end(), p);
    }
    std::optional<mptest::SettingScope<MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput>> quiet_;
};

struct Scene {
    int W, H, MW, MH;
    Pic48 hdr, src, dst;
    std::vector<Map> masks;
    std::vector<Pic48> images;
    SSePa_Data d;

    Scene(int w, int h, int mw, int mh, unsigned seed)
        : W(w), H(h), MW(mw), MH(mh), hdr(mptest::randomPic(w, h, seed)), src(mptest::randomPic(w, h, seed + 1)),
          dst(size_t(w) * h * 3, 4321)
    {
        d.iImageWidth = W;
        d.iImageHeight = H;
        d.iMaskWidth = MW;
        d.iMaskHeight = MH;
        d.pHDRImage = hdr.data();
        d.pSourceImage = src.data();
        d.pDestImage = dst.data();
        masks.reserve(64);
        images.reserve(8);
    }
    unsigned short *mask(unsigned seed, int fill = -1)
    {
        masks.push_back(fill >= 0 ? Map(size_t(MW) * MH, uint16_t(fill))
                                  : mptest::randomValues<uint16_t>(size_t(MW) * MH, seed));
        return masks.back().data();
    }
    void composite(int i, float intensity, unsigned seed, int fill = -1)
    {
        images.push_back(mptest::randomPic(MW, MH, seed + 100));
        d.pCompositeImage[i] = images.back().data();
        d.pCompositeMask[i] = mask(seed, fill);
        d.bCompositeActive[i] = 1;
        d.fCompositeIntensity[i] = intensity;
        d.fCOM_Zoom[i] = 1.0f;
        d.fCOM_Luminance[i] = 1.0f;
        d.fCOM_Aspect[i] = 1.0f;
        d.iCOM_OriginalWidth[i] = MW;
        d.iCOM_OriginalHeight[i] = MH;
    }
    void texture(int i, int slot, float intensity, unsigned seed)
    {
        d.pTextureMask[i] = mask(seed);
        d.bTextureActive[i] = 1;
        d.fTextureIntensity[i] = intensity;
        d.iTXT_TextureIdx[i] = slot;
        d.fTXT_Scale[i] = 2.0f;
        d.fTXT_Specularity[i] = 40.0f;
        d.fTXT_Luminance[i] = 1.2f;
        d.fTXT_Contrast[i] = 0.3f;
        d.fTXT_GammaR[i] = 0.4f;
        d.fTXT_GammaG[i] = 0.5f;
        d.fTXT_GammaB[i] = 0.7f;
        d.fTXT_ImageStructure[i] = 0.8f;
        d.fTXT_DistortH[i] = 0.5f;
        d.fTXT_DistortV[i] = -0.3f;
        d.fTXT_ColorSource[i] = 0.6f;
    }
    Pic48 reference() const { return separef::render(d, dst); }
};

struct CompositeCase {
    float zoom, scrollH, scrollV;
    int tiling;
    float luminance;
    int autoAspect;
    float aspect;
    int originalW, originalH;
    int mode;
};

TEST_F(SepaLayers, CompositeLayerGeometryToneAndBlendModes)
{
    const CompositeCase cases[] = {
        {1.0f, 0.0f, 0.0f, 0, 1.0f, 0, 1.0f, 50, 40, 0},    // covers the picture once
        {0.5f, 0.0f, 0.0f, 0, 1.9f, 0, 1.0f, 50, 40, 0},    // shrunk by 32 into the centre, brightened
        {1.3f, 0.4f, -0.6f, 1, 0.1f, 0, 1.0f, 50, 40, 0},   // tiled, shifted, darkened
        {0.9f, -0.2f, 0.1f, 0, 1.0f, 1, 1.0f, 300, 100, 0}, // the picture's own aspect
        {1.0f, 0.0f, 0.0f, 1, 1.0f, 0, 1.6f, 50, 40, 3},    // stretched, a blend mode
        {1.1f, 0.3f, 0.3f, 0, 0.6f, 0, 0.3f, 50, 40, 12},   // narrowed, another blend mode
        {1.0f, 0.0f, 0.0f, 0, 1.0f, 0, 1.0f, 50, 40, 99},   // a mode past the list
    };
    for (const CompositeCase &c : cases) {
        Scene s(70, 45, 50, 40, 21);
        s.composite(2, 0.85f, 5);
        s.d.fCOM_Zoom[2] = c.zoom;
        s.d.fCOM_ScrollH[2] = c.scrollH;
        s.d.fCOM_ScrollV[2] = c.scrollV;
        s.d.bCOM_Tiling[2] = c.tiling;
        s.d.fCOM_Luminance[2] = c.luminance;
        s.d.bCOM_AutoAspect[2] = c.autoAspect;
        s.d.fCOM_Aspect[2] = c.aspect;
        s.d.iCOM_OriginalWidth[2] = c.originalW;
        s.d.iCOM_OriginalHeight[2] = c.originalH;
        s.d.iCompositeLayerFX[2] = c.mode;
        const Pic48 want = s.reference();
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&s.d));
        EXPECT_EQ(0, mptest::maxDiff(want, s.dst)) << "zoom " << c.zoom << " mode " << c.mode;
        EXPECT_NE(s.src, s.dst) << "zoom " << c.zoom << " mode " << c.mode;
        if (c.zoom == 0.5f && !c.tiling) { // outside the small central area the picture keeps its colour
            for (int x = 0; x < 20; ++x)
                EXPECT_EQ(s.src[(size_t(22) * 70 + x) * 3], s.dst[(size_t(22) * 70 + x) * 3]) << x;
        }
    }
    // A full mask at intensity 1, zoom 1 and luminance 1: g = 16383, the
    // picture drops out and the composite picture shows (16383 T) >> 14.
    Scene f(40, 30, 40, 30, 22);
    f.composite(0, 1.0f, 6, 65535);
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&f.d));
    EXPECT_EQ(f.reference(), f.dst);
    const Pic48 &img = f.images[0];
    EXPECT_EQ((16383 * img[0]) >> 14, f.dst[0]);
    EXPECT_EQ((16383 * img[(size_t(7) * 40 + 9) * 3 + 1]) >> 14, f.dst[(size_t(7) * 40 + 9) * 3 + 1]);
}

TEST_F(SepaLayers, CompositeLayersAreSkippedWhenSwitchedOffAndValuesAreClamped)
{
    Scene s(30, 20, 30, 20, 23);
    s.composite(1, 1.0f, 7);
    for (int variant = 0; variant < 4; ++variant) {
        Scene o(30, 20, 30, 20, 23);
        o.composite(1, 1.0f, 7);
        if (variant == 0)
            o.d.bCompositeActive[1] = 2;
        else if (variant == 1)
            o.d.fCompositeIntensity[1] = 0.0f;
        else if (variant == 2)
            o.d.pCompositeImage[1] = nullptr;
        else
            o.d.pCompositeMask[1] = nullptr;
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&o.d));
        EXPECT_EQ(o.src, o.dst) << variant;
    }
    // Zoom, shifts, luminance and aspect from a damaged project act as the
    // ends of their sliders.
    Scene bad(30, 20, 30, 20, 24), ends(30, 20, 30, 20, 24);
    bad.composite(0, 1.0f, 8);
    ends.composite(0, 1.0f, 8);
    bad.d.fCOM_Zoom[0] = 0.0f;
    bad.d.fCOM_ScrollH[0] = INFINITY;
    bad.d.fCOM_ScrollV[0] = -1e9f;
    bad.d.fCOM_Luminance[0] = 50.0f;
    bad.d.fCOM_Aspect[0] = NAN;
    bad.d.bCOM_Tiling[0] = ends.d.bCOM_Tiling[0] = 1;
    ends.d.fCOM_Zoom[0] = 0.5f;
    ends.d.fCOM_ScrollH[0] = 1.0f;
    ends.d.fCOM_ScrollV[0] = -1.0f;
    ends.d.fCOM_Luminance[0] = 1.9f;
    ends.d.fCOM_Aspect[0] = 0.1f;
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&bad.d));
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&ends.d));
    EXPECT_EQ(ends.dst, bad.dst);
}

struct TextureCase {
    int tw, th;
    float gamma, contrast, colourSource, structure;
    int mode;
};

TEST_F(SepaLayers, TextureLayerAgainstItsFormulas)
{
    const TextureCase cases[] = {
        {37, 29, 0.4f, 0.3f, 0.6f, 0.8f, 0},
        {499, 6, 0.5f, -1.0f, 1.0f, 0.0f, 0}, // the 7 x 7 slope window, gamma tables the identity
        {500, 6, 0.5f, 1.0f, 0.0f, 2.0f, 0},  // the 9 x 9 window
        {37, 29, 0.2f, 0.3f, 0.6f, 1.0f, 7},  // a blend mode
    };
    for (const TextureCase &c : cases) {
        texture(1023, c.tw, c.th, unsigned(c.tw));
        Scene s(64, 48, 64, 48, 31);
        s.texture(3, 1023, 0.9f, 9);
        s.d.fTXT_GammaR[3] = s.d.fTXT_GammaG[3] = s.d.fTXT_GammaB[3] = c.gamma;
        s.d.fTXT_Contrast[3] = c.contrast;
        s.d.fTXT_ColorSource[3] = c.colourSource;
        s.d.fTXT_ImageStructure[3] = c.structure;
        s.d.iTextureLayerFX[3] = c.mode;
        const Pic48 want = s.reference();
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&s.d));
        EXPECT_EQ(0, mptest::maxDiff(want, s.dst)) << "texture " << c.tw << " mode " << c.mode;
        EXPECT_NE(s.src, s.dst) << "texture " << c.tw;
    }
}

TEST_F(SepaLayers, TextureIndexAndSlotChecks)
{
    texture(1023, 20, 20, 1);
    texture(0, 20, 20, 2);
    texture(5, 20, 20, 3, 6); // 16-bit texels: not a texture this layer can read
    for (int idx : {-1, 1024, 5, 7, 2147483647}) {
        Scene s(30, 20, 30, 20, 32);
        s.texture(0, idx, 1.0f, 10);
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&s.d));
        EXPECT_EQ(s.src, s.dst) << "index " << idx;
    }
    for (int idx : {0, 1023}) {
        Scene s(30, 20, 30, 20, 32);
        s.texture(0, idx, 1.0f, 10);
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&s.d));
        EXPECT_NE(s.src, s.dst) << "index " << idx;
    }
}

// Two Texture layers share one smooth map; the Beauty effect afterwards takes
// it as its own; with the Blur effect in between Beauty builds its own map.
// Composite, Texture and Standard effects together, also in a brush square.
TEST_F(SepaLayers, LayersThenStandardEffects)
{
    texture(1023, 41, 33, 4);
    texture(0, 17, 60, 5);
    for (bool withBlur : {false, true}) {
        Scene s(80, 60, 40, 30, 33);
        s.texture(2, 1023, 0.7f, 11);
        s.texture(9, 0, 0.5f, 12);
        s.composite(3, 0.6f, 13);
        s.d.pStandardMask[13] = s.mask(14);
        s.d.bStandardActive[13] = 1;
        s.d.fStandardIntensity[13] = 0.9f;
        if (withBlur) {
            s.d.pStandardMask[7] = s.mask(15);
            s.d.bStandardActive[7] = 1;
            s.d.fStandardIntensity[7] = 0.4f;
        }
        const Pic48 want = s.reference();
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&s.d));
        EXPECT_EQ(0, mptest::maxDiff(want, s.dst)) << "with blur " << withBlur;
    }
    // A brush square away from the picture's border gives the pixels of the
    // whole render. (A Composite layer before it would change the picture
    // around the square in the whole render only, and so its smooth map.)
    Scene whole(120, 90, 120, 90, 34), brush(120, 90, 120, 90, 34);
    for (Scene *s : {&whole, &brush}) {
        s->texture(1, 1023, 0.8f, 16);
        s->texture(4, 0, 0.6f, 17);
        s->dst = s->src;
        s->d.pDestImage = s->dst.data();
    }
    brush.d.iBrushPosX = 60;
    brush.d.iBrushPosY = 45;
    brush.d.fBrushSizeRel = 0.04f;
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&whole.d));
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&brush.d));
    const separef::Rect R = separef::workRect(brush.d);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool inside = x >= R.x0 && x < R.x1 && y >= R.y0 && y < R.y1;
            const size_t i = (size_t(y) * 120 + x) * 3;
            ASSERT_EQ(inside ? whole.dst[i] : brush.src[i], brush.dst[i]) << x << "," << y;
        }
}

} // namespace
