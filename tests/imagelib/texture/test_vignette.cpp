// Texture vignette against its formula over a uniform texture, its neutral
// strength, the brightening clip, refusals and thread invariance.
#include "texture_fixture.h"
#include "MP_kernels.h"

using namespace texturetest;

namespace {

// Row 0 stays 0, which selects slot 240, and row 4 holds the opacity.
std::unique_ptr<MP_Params> vignetteParams(float strength, float rounding)
{
    auto p = params(4);
    p->p[1][0] = strength;
    p->p[2][0] = rounding;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    return p;
}

} // namespace

// On a uniform texture the sampling position cannot matter, so the rounding slider drops out and
// one factor f applies to the whole picture. Texture 0 shows the extremes: slider 0.75 gives v = 1
// and f = 0, slider 1 gives f = -1, cut to 0, and slider 0 gives f = 3, which clips bright values
// at 65535.
TEST_F(Library, VignetteOverAUniformTextureMatchesItsFormula)
{
    const Pic src = randomPic(30, 20, 4);
    for (int g8 : {255, 100, 0})
        for (float slider : {0.75f, 1.0f, 0.0f, 0.6f}) {
            putTexture(240, 320, 320, 3, [g8](int, int, int) { return g8; });
            const float v = 4.0f * slider - 2.0f;
            // The comparison is exact, so keep this order of float operations; a rearranged
            // formula can differ by one step after truncation.
            const float f = (float)(g8 * 256) / 65535.0f * v + 1.0f - v;
            Pic want(src.size());
            for (size_t i = 0; i < src.size(); ++i) {
                const float r = (float)src[i] * f;
                want[i] = r <= 0.0f ? 0 : (r >= 65535.0f ? 65535 : (uint16_t)(int)r);
            }
            EXPECT_EQ(run(MP_calcPixelStructureVignette, src, 30, 20, *vignetteParams(slider, 0.4f)), want)
                << g8 << " " << slider;
        }
}

TEST_F(Library, VignetteNeutralStrengthRefusalAndThreads)
{
    putTexture(250, 320, 320, 3, [](int x, int y, int) { return (x * y) & 255; });
    const Pic src = randomPic(44, 70, 5);
    // Slider 0.5 gives v = 0 and so f = 1, whatever the texture holds.
    auto p = vignetteParams(0.5f, 0.3f);
    p->p[0][0] = 0.5f; // slot 250
    EXPECT_EQ(run(MP_calcPixelStructureVignette, src, 44, 70, *p), src) << "strength 0";
    p->p[1][0] = 0.9f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStructureVignette, src, 44, 70, *p, 9);
    // Repeats the check with the result mixed into the source.
    p->p[4][1] = 40.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStructureVignette, src, 44, 70, *p, 9);

    putTexture(240, 320, 320, 6, [](int, int, int) { return 1; }); // 16-bit where 8-bit is read
    int rc = 0;
    EXPECT_EQ(run(MP_calcPixelStructureVignette, src, 44, 70, *vignetteParams(0.9f, 0.0f), &rc, 7), Pic(src.size(), 7));
    EXPECT_EQ(rc, MP_ERR_TEXTURE);
}
