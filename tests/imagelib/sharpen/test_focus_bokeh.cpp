// Focus and bokeh: the focus centre identity, uniform pictures, the radius
// limit; bokeh texture slots, blur 0, borders with a generated 15 x 15
// aperture, empty apertures, the mask preparation, threads and in place.
#include "sharpen2_fixture.h"
#include "MP_kernels.h"

#include <cmath>
#include <cstdlib>

using namespace sharpen2test;

namespace {

int focus(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p) { return MP_calcPixelFocus(W, H, s, d, 6, 6, p); }
int bokeh(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p) { return MP_calcPixelBokehBlur(W, H, s, d, 6, 6, p); }
int bokehLight(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p)
{
    return MP_calcPixelBokehLight(W, H, s, d, 6, 6, p);
}

std::unique_ptr<MP_Params> focusParams(int R)
{
    auto p = params(R, 3);
    p->p[0][0] = (float)R / 500.0f + 0.0005f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.5f;
    p->p[2][1] = 0.5f;
    return p;
}

struct Focus : Library {};

TEST_F(Focus, CentrePixelKeepsItsColourAndUniformPicturesStay)
{
    const int W = 32, H = 16;
    const Pic src = randomPic(W, H, 21);
    auto p = focusParams(3);
    for (float opacity : {100.0f, 99.9999f}) { // fast and full task
        p->p[3][1] = opacity;
        const Pic out = run(focus, W, H, src, *p);
        const size_t c = ((size_t)8 * W + 16) * 3; // (0.5 W, 0.5 H) exactly
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[c + k], src[c + k], opacity < 100.0f ? 1 : 0);
        EXPECT_GT(maxDiff(out, src), 1000);
    }
    const Pic flat = flatPic(W, H, 1234, 40000, 65535);
    EXPECT_LE(maxDiff(run(focus, W, H, flat, *p), flat), 1);
}

// Values beyond the tables or damaged in a file act as their clamped or
// neutral value: the blur radius as the largest window (500) or none, the
// "Radius" slider within 0..1, the centre as the middle, a non-finite
// opacity as 100 %; every pixel is written.
TEST_F(Focus, RadiusBeyondTheTablesIsLimitedAndBrokenValuesActAsClamped)
{
    using namespace mptest;
    const int W = 12, H = 9;
    const Pic src = randomPic(W, H, 22);
    const float nan = NAN, inf = INFINITY;
    const std::vector<Damage> radius = {{0, 0, 3.0f, 1e6f}, {0, 0, 1e30f, 1e6f}, {0, 0, inf, 1e6f},
                                        {0, 0, nan, 0.0f},  {0, 0, -inf, 0.0f},  {0, 0, -1e30f, 0.0f}};
    const std::vector<Damage> vignette = {{1, 0, 7.0f, 1.0f}, {1, 0, -1e30f, 0.0f}, {1, 0, -3.0f, 0.0f}};
    expectDamagesActAs(MP_calcPixelFocus, src, W, H, *focusParams(4),
                       radius + vignette + sliderDamages(1, 0, 0.0f) + positionDamages(2, 0, 0.5f) +
                           positionDamages(2, 1, 0.5f) + opacityDamages(3),
                       "Focus");
    auto p = focusParams(500);
    p->p[0][0] = NAN;
    p->p[1][0] = 7.0f;
    p->p[2][0] = INFINITY;
    expectActsAs(MP_calcPixelFocus, src, W, H, *p, nullptr, "damaged everywhere");
}

TEST_F(Focus, ThreadCountAndInPlaceDoNotChangeTheResult)
{
    const int W = 45, H = 31;
    const Pic src = randomPic(W, H, 23);
    auto p = focusParams(4);
    expectThreadAndPlaceInvariant(focus, W, H, src, *p);
    p->loopstep = 2;
    expectThreadAndPlaceInvariant(focus, W, H, src, *p);
}

/* ---- bokeh ---- */

/* A generated w x h aperture: a disc in the green channel (full inside,
 * `outside` beyond the radius). */
void putDisc(int slot, int w, int h, uint16_t inside, uint16_t outside)
{
    MP_UI_AllocTextureData(slot, w, h, 6, 0);
    uint16_t *t = (uint16_t *)MP_UI_GetTexturePointer(slot);
    ASSERT_NE(t, nullptr);
    const float cx = (w - 1) * 0.5f, cy = (h - 1) * 0.5f, r = std::min(w, h) * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool in = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
            uint16_t *px = t + ((size_t)y * w + x) * 3;
            px[0] = px[2] = 0;
            px[1] = in ? inside : outside;
        }
}

std::unique_ptr<MP_Params> bokehParams(float type, float blur)
{
    auto p = params(0, 6);
    p->p[0][0] = type;
    p->p[1][0] = blur;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.0f; // glow 0: equal highlight weights
    p->p[4][0] = 0.5f; // saturation in the middle: sigma 0
    p->p[5][0] = 1.0f; // precision 1: half size
    return p;
}

struct Bokeh : Library {
    void TearDown() override
    {
        MP_UI_FreeTexturesData();
        Library::TearDown();
    }
};

TEST_F(Bokeh, TypeSelectsTheSlotAndMissingOrNarrowTexturesAreRefused)
{
    const int W = 16, H = 16;
    const Pic src = randomPic(W, H, 31);
    putDisc(99, 15, 15, 65535, 0);
    putDisc(677, 15, 15, 65535, 0);
    struct Case {
        Kernel k;
        float type;
        int rc;
    } cases[] = {{bokeh, 1.0f, 0},
                 {bokeh, 0.0f, MP_ERR_TEXTURE},
                 {bokehLight, 1.0f, 0},
                 {bokehLight, 0.0f, MP_ERR_TEXTURE},
                 {bokeh, 100.0f, 0} /* limited to the last slot */,
                 {bokeh, NAN, MP_ERR_TEXTURE}};
    for (const Case &c : cases) {
        Pic dst(src.size(), 7);
        Pic in = src;
        auto p = bokehParams(c.type, 0.5f);
        EXPECT_EQ(c.k(W, H, in.data(), dst.data(), p.get()), c.rc) << c.type;
        if (c.rc != 0) {
            EXPECT_EQ(dst, Pic(src.size(), 7)) << "destination written on failure";
        }
    }
    // An RGB888 slot is not read as RGB48.
    MP_UI_AllocTextureData(68, 15, 15, 3, 0);
    Pic dst(src.size(), 7), in = src;
    EXPECT_EQ(bokeh(W, H, in.data(), dst.data(), bokehParams(0.0f, 0.5f).get()), MP_ERR_TEXTURE);
}

TEST_F(Bokeh, MaskIsTurnedByHalfATurnWithRowExtents)
{
    // 3 x 2 shape: green high bytes 0, 20, 5 / 30, 0, 0.
    const uint16_t shape[] = {0, 0, 0, 0, 20 << 8, 0, 0, 5 << 8, 0, 0, 30 << 8, 0, 0, 0, 0, 0, 0, 0};
    unsigned char mask[3 * 4];
    MP_prepare_calcPixelBokehBlur(shape, mask, 3, 2);
    const unsigned char values[] = {0, 0, 30, 5, 20, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mask[i], values[i]) << i;
    EXPECT_EQ(mask[6], 2); // row 0: first column >= 9
    EXPECT_EQ(mask[7], 1);
    EXPECT_EQ(mask[8], 2); // row 0: last column >= 9
    EXPECT_EQ(mask[9], 1);
    // A row without values of 9 or more: extents tw and 0.
    const uint16_t dim[] = {0, 8 << 8, 0, 0, 8 << 8, 0};
    unsigned char m2[2 * 3];
    MP_prepare_calcPixelBokehLight(dim, m2, 2, 1);
    EXPECT_EQ(m2[2], 2);
    EXPECT_EQ(m2[3], 0);
}

TEST_F(Bokeh, BlurZeroShowsTheReducedPictureScaledBack)
{
    const int W = 40, H = 30;
    const Pic src = randomPic(W, H, 32);
    putDisc(68, 15, 15, 65535, 0);
    auto p = bokehParams(0.0f, 0.0f);
    const Pic out = run(bokeh, W, H, src, *p);
    const int w = 20, h = 15;
    Pic in = src, reduced((size_t)w * h * 3);
    MP_MT_zoomPreviewPicture(in.data(), reduced.data(), w, h, w, W, H, 0, 0, W, H);
    int worst = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const MP_float3 b = MP_tex2D16intBilinear(w, h, reduced.data(), x * ((float)w / W), y * ((float)h / H));
            const uint16_t *o = &out[((size_t)y * W + x) * 3];
            worst = std::max(worst, std::abs((int)o[0] - (int)(b.x * 65535.0f)));
            worst = std::max(worst, std::abs((int)o[2] - (int)(b.z * 65535.0f)));
        }
    EXPECT_LE(worst, 1);
    // An aperture whose green stays below 9 x 256 has only empty rows: the
    // blur keeps every pixel, the same picture as blur 0.
    putDisc(68, 15, 15, 8 * 256 + 255, 0);
    auto q = bokehParams(0.0f, 1.0f);
    EXPECT_LE(maxDiff(run(bokeh, W, H, src, *q), out), 1);
}

TEST_F(Bokeh, BordersAverageOnlyTheApertureInsideThePicture)
{
    const int W = 40, H = 40;
    putDisc(68, 15, 15, 65535, 0);
    const Pic flat = flatPic(W, H, 20000, 30000, 40000);
    auto p = bokehParams(0.0f, 1.0f); // aperture 15 x 5 x 0.5 = 37 working pixels
    EXPECT_LE(maxDiff(run(bokeh, W, H, flat, *p), flat), 2);
    // A bright spot in the middle spreads to its neighbours but not to the
    // far corners, whose clipped apertures do not reach it.
    Pic spot = flatPic(W, H, 1000, 1000, 1000);
    for (int y = 18; y < 22; ++y)
        for (int x = 18; x < 22; ++x)
            for (int c = 0; c < 3; ++c)
                spot[((size_t)y * W + x) * 3 + c] = 65535;
    auto q = bokehParams(0.0f, 0.3f); // 15 x 1.5 x 0.5: 10 working pixels across
    const Pic out = run(bokeh, W, H, spot, *q);
    EXPECT_GT(out[((size_t)20 * W + 28) * 3], 2000);
    EXPECT_LE(std::abs((int)out[0] - 1000), 1);
    EXPECT_LE(std::abs((int)out[((size_t)(H - 1) * W + (W - 1)) * 3] - 1000), 1);
}

// The blur slider comes from preset files: beyond its range it acts as its
// end (an unbounded aperture would make every pixel sum the whole picture).
TEST_F(Bokeh, BlurSliderBeyondItsRangeActsAsItsEnd)
{
    const int W = 60, H = 50;
    const Pic src = randomPic(W, H, 34);
    putDisc(68, 15, 15, 65535, 0);
    const Pic atMost = run(bokeh, W, H, src, *bokehParams(0.0f, 1.0f));
    const Pic none = run(bokeh, W, H, src, *bokehParams(0.0f, 0.0f));
    EXPECT_EQ(run(bokeh, W, H, src, *bokehParams(0.0f, 1e6f)), atMost);
    EXPECT_EQ(run(bokeh, W, H, src, *bokehParams(0.0f, 3.0f)), atMost);
    EXPECT_EQ(run(bokeh, W, H, src, *bokehParams(0.0f, -4.0f)), none);
}

TEST_F(Bokeh, LightBokehOnBlackKeepsTheBlurTimesGlow)
{
    const int W = 20, H = 20;
    putDisc(660, 15, 15, 65535, 0);
    const Pic black = flatPic(W, H, 0, 0, 0);
    auto p = bokehParams(0.0f, 0.5f);
    p->p[3][0] = 0.5f;
    EXPECT_EQ(maxDiff(run(bokehLight, W, H, black, *p), black), 0);
}

TEST_F(Bokeh, ThreadCountAndInPlaceDoNotChangeTheResult)
{
    const int W = 53, H = 47;
    const Pic src = randomPic(W, H, 33);
    putDisc(68, 15, 15, 65535, 2000);
    putDisc(660, 15, 15, 65535, 2000);
    auto p = bokehParams(0.0f, 0.6f);
    p->p[3][0] = 0.4f;
    p->p[4][0] = 0.2f;
    expectThreadAndPlaceInvariant(bokeh, W, H, src, *p);
    expectThreadAndPlaceInvariant(bokehLight, W, H, src, *p);
}

} // namespace
