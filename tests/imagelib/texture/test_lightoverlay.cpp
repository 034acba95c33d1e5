// Glow, firework and spot: refusals of unusable slots, the recolouring of a
// texel, the random state the firework leaves, a light placed outside the
// photo, determinism and thread invariance.
#include "texture_fixture.h"
#include "MP_kernels.h"

#include <cmath>

using namespace texturetest;

namespace {

// The light peaks at texel (w/2, h/2) and falls to 0 at half a texture side from there, with blue
// at half strength. In a 64 x 64 slot, texel (48, 32) has r = 0.25, so red and green are 127 and
// blue is 63.
void putLight8(int slot, int w, int h)
{
    putTexture(slot, w, h, 3, [w, h](int x, int y, int c) {
        const float dx = (float)(x - w / 2) / (float)w, dy = (float)(y - h / 2) / (float)h;
        const float r = std::sqrt(dx * dx + dy * dy);
        return std::max(0, (int)(255.0f * (1.0f - 2.0f * r))) >> (c == 2 ? 1 : 0);
    });
}

std::unique_ptr<MP_Params> glowParams(float typ)
{
    auto p = params(8);
    // The type runs over the family's slots: for the firework 0 reads slot 720 and 1 reads slot
    // 737, for the spot 760 and 767.
    p->p[0][0] = typ;
    p->p[1][0] = 0.2f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.75f;
    // Hue and saturation are neutral at 0.5, so 0.6 turns the hue by a tenth of a turn and 0.7
    // shifts saturation by +0.4.
    p->p[4][0] = 0.6f;
    p->p[5][0] = 0.7f;
    p->p[6][0] = 0.4f;
    p->p[6][1] = 0.5f;
    setConstCurve(*p, 7, 1.0f);
    return p;
}

std::unique_ptr<MP_Params> fireworkParams(float typ, float zufall)
{
    auto p = params(8);
    p->p[0][0] = typ;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = zufall;
    p->p[7][0] = 0.5f;
    p->p[7][1] = 0.5f;
    return p;
}

std::unique_ptr<MP_Params> spotParams(float typ)
{
    auto p = params(7);
    p->p[0][0] = typ;
    p->p[1][0] = 0.1f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.1f;
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.4f;
    p->p[6][2] = 1.0f;
    p->p[6][3] = 0.8f;
    p->p[6][4] = 0.6f;
    return p;
}

} // namespace

TEST(TextureRecolour, TurnsHueAndShiftsSaturation)
{
    // A third of a turn takes hue 0 to 120 degrees. The float product may land on either side of
    // that sector border, but both formulas meet there, hence the small tolerance.
    const MP_float3 green = MP_textureRecolour(MP_float3{1.0f, 0.0f, 0.0f}, 1.0f / 3.0f, 0.0f, true);
    EXPECT_NEAR(green.x, 0.0f, 1e-5f);
    EXPECT_NEAR(green.y, 1.0f, 1e-5f);
    EXPECT_NEAR(green.z, 0.0f, 1e-5f);
    // A grey texel has hue 0 (red) and saturation 0.001 / v; a positive shift
    // tints it, then the keep-bright step mixes it back by its brightness.
    const float v = 0.5f, S = 0.001f / v + 0.5f, z = 3.0f * v * 0.33333f;
    // With these numbers S = 0.502, low = 0.249 and z is about 0.5, so red stays 0.5 while green
    // and blue come to about 0.3745.
    const MP_float3 g = MP_textureRecolour(MP_float3{v, v, v}, 0.0f, 0.5f, true);
    const float low = v * (1.0f - S);
    EXPECT_NEAR(g.x, v * (1.0f - z) + v * z, 1e-5f);
    EXPECT_NEAR(g.y, low * (1.0f - z) + v * z, 1e-5f);
    EXPECT_NEAR(g.z, low * (1.0f - z) + v * z, 1e-5f);
    // Without the keep-bright step nothing is mixed back, so green stays at low.
    const MP_float3 toning = MP_textureRecolour(MP_float3{v, v, v}, 0.0f, 0.5f, false);
    EXPECT_NEAR(toning.y, low, 1e-5f);
}

TEST_F(Library, LightOverlaysRefuseUnusableSlots)
{
    const Pic src = randomPic(40, 30, 3);
    putTexture(600, 64, 64, 6, [](int, int, int) { return 1000; }); // 16-bit where 8-bit is read
    putLight8(760 + 7, 1100, 1100);                                 // too large for the spot canvas
    struct Case {
        MP_KernelFunc k;
        std::unique_ptr<MP_Params> p;
        const char *what;
    } cases[] = {
        {MP_calcPixelStructureGlow, glowParams(0.0f), "glow over a 16-bit slot"},
        {MP_calcPixelStructureGlow, glowParams(1.0f), "glow, empty slot"},
        {MP_calcPixelStructureFirework, fireworkParams(0.0f, 0.5f), "firework, empty slot"},
        {MP_calcPixelStructureSpot, spotParams(1.0f), "spot larger than the canvas"},
        {MP_calcPixelStructureSpot, spotParams(0.0f), "spot, empty slot"},
    };
    for (Case &c : cases) {
        int rc = 0;
        // The destination starts filled with 7, so a kernel that wrote pixels before refusing
        // would show.
        const Pic out = run(c.k, src, 40, 30, *c.p, &rc, 7);
        EXPECT_EQ(rc, MP_ERR_TEXTURE) << c.what;
        EXPECT_EQ(out, Pic(src.size(), 7)) << c.what << ": destination untouched";
    }
    putLight8(767, 1099, 1099); // the largest the canvas holds
    // Starts at a value other than success, so the 0 below has to come from the run.
    int rc = -5;
    run(MP_calcPixelStructureSpot, src, 40, 30, *spotParams(1.0f), &rc);
    EXPECT_EQ(rc, 0);
}

TEST_F(Library, FireworkLeavesTheSeedAfterItsOffsetMap)
{
    putLight8(737, 32, 32);
    const Pic src = randomPic(40, 30, 4);
    for (float zufall : {0.0f, 0.25f}) {
        const int r = (int)(zufall * 1000.0f);
        MP_UI_SetRandomSeed(305419896);
        for (int i = 0; i < r; ++i) {
            // Two statements fix the order of the draws; inside one expression it would be
            // unspecified.
            const int a = MP_rand();
            const int b = MP_rand();
            MP_UI_SetRandomSeed((b & 0xffff) * 32768 + (a & 0xffff));
        }
        // Four draws a texel: magnitude and sign for x, then for y. They are spent even when
        // zufall is 0 and each magnitude is 0.
        for (int i = 0; i < 32 * 32 * 4; ++i)
            MP_rand();
        const int want = MP_UI_GetRandomSeed();
        // An unrelated seed, so the match below shows that the kernel reseeds itself.
        MP_UI_SetRandomSeed(3);
        run(MP_calcPixelStructureFirework, src, 40, 30, *fireworkParams(1.0f, zufall));
        EXPECT_EQ(MP_UI_GetRandomSeed(), want) << zufall;
    }
}

TEST_F(Library, LightOutsideThePhotoLeavesItUnchanged)
{
    putLight8(600, 64, 64);
    const Pic src = randomPic(40, 30, 5);
    auto p = glowParams(0.0f);
    // Positions are fractions of the photo: the centre lands at (200, 150) with a half width of
    // about 8 pixels, well clear of 40 x 30.
    p->p[6][0] = 5.0f;
    p->p[6][1] = 5.0f;
    mptest::expectRoundTrip(run(MP_calcPixelStructureGlow, src, 40, 30, *p), src, "glow");
    auto s = spotParams(0.0f);
    putLight8(760, 100, 100);
    s->p[5][0] = -6.0f;
    mptest::expectRoundTrip(run(MP_calcPixelStructureSpot, src, 40, 30, *s), src, "spot adds nothing");
}

TEST_F(Library, LightOverlaysDeterministicAndThreadInvariant)
{
    putLight8(600, 64, 64);
    putLight8(720, 64, 64);
    putLight8(760, 200, 200);
    const int W = 60, H = 44;
    const Pic src = randomPic(W, H, 6);
    struct Case {
        MP_KernelFunc k;
        std::unique_ptr<MP_Params> p;
        // The hash also depends on the source picture, putLight8 and the settings helpers, so
        // editing any of those changes it.
        uint64_t hash;
    } cases[] = {
        {MP_calcPixelStructureGlow, glowParams(0.0f), 0x3642b29858124301ull},
        {MP_calcPixelStructureFirework, fireworkParams(0.0f, 0.5f), 0x332daa0e8e86d24full},
        {MP_calcPixelStructureSpot, spotParams(0.0f), 0x98a026def573bde4ull},
    };
    for (Case &c : cases) {
        const Pic a = run(c.k, src, W, H, *c.p);
        // Guards against a kernel that does nothing, which would pass the repeat and thread
        // checks.
        EXPECT_NE(a, src);
        EXPECT_EQ(run(c.k, src, W, H, *c.p), a);
        EXPECT_EQ(fnv(a), c.hash) << std::hex << fnv(a);
        mptest::expectThreadAndPlaceInvariant(c.k, src, W, H, *c.p, 9);
    }
    auto blended = glowParams(0.0f);
    blended->p[8][1] = 70.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStructureGlow, src, W, H, *blended, 9);
}
