// Dust particles against a plain reference over a uniform atlas, the seed the
// call leaves, the particle count and the refusals of unusable atlases.
#include "texture_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <limits>

using namespace texturetest;

namespace {

// Compares MP_calcPixelStructureDust with an independent computation that is simple enough to
// write out because a black atlas needs no texel lookup. The builder here packs the settings,
// dustCentres replays the random draws, and refBlackAtlasDust blends squares at those centres. The
// random seed is state shared by the kernel and the reference, so the order of calls matters.
// Patterned atlases are covered by properties and a stored hash instead.
std::unique_ptr<MP_Params> dustParams(float typ, float density, float size, float intensity, float zufall)
{
    auto p = params(6);
    p->p[0][0] = typ;
    p->p[1][0] = density;
    p->p[2][0] = size;
    p->p[3][0] = intensity;
    p->p[4][0] = zufall;
    // Must equal the 0.5 offsets that refBlackAtlasDust hands to dustCentres, or the expected
    // centres shift.
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.5f;
    return p;
}

/* The dust seed steps and the particle centres, drawn as the kernel does. */
void dustCentres(int W, int H, int R, int N, float px, float py, std::vector<int> &cx, std::vector<int> &cy)
{
    MP_UI_SetRandomSeed(305419896);
    // Each round feeds two draws back in as the next seed, so R selects the arrangement; with R =
    // 0 the starting seed is used as is.
    for (int i = 0; i < R; ++i) {
        const int a = MP_rand();
        const int b = MP_rand();
        MP_UI_SetRandomSeed((a << 16) | b);
    }
    for (int i = 0; i < N; ++i) {
        int x = (int)((float)(MP_rand() & 0x7FFF) / 32767.0f * (float)W + px * (float)W);
        // One subtraction is enough while px is at most 1: with W = 70 and px = 0.5 the largest
        // draw gives 105, which wraps to 35.
        if (x >= W)
            x -= W;
        // Draw x before y for each particle; swapping them changes all positions and breaks the
        // match.
        int y = (int)((float)(MP_rand() & 0x7FFF) / 32767.0f * (float)H + py * (float)H);
        if (y >= H)
            y -= H;
        cx.push_back(x);
        cy.push_back(y);
    }
}

/* Dust over an atlas whose every texel is black (green 0). */
Pic refBlackAtlasDust(const Pic &src, int W, int H, float density, float size, float intensity, float zufall)
{
    const int N = (int)(1.0f + 127.0f * density);
    // The side of a particle in pixels follows the longer picture edge: 70 x 50 with size 0.25
    // gives 3.5, cut to 3.
    const int n = (int)(128.0f * (float)std::max(W, H) * size / 640.0f);
    // Maps intensity 0..1 to -1..1: positive darkens, negative brightens, and 0.5 gives zero,
    // which has no effect.
    const float f = 2.0f * intensity - 1.0f;
    std::vector<int> cx, cy;
    dustCentres(W, H, (int)(1000.0f * zufall), N, 0.5f, 0.5f, cx, cy);
    Pic out = src;
    for (int i = 0; i < N; ++i)
        for (int k = 0; k < n; ++k)
            for (int m = 0; m < n; ++m) {
                // An even side sits off centre: n = 4 covers offsets -2 to 1. Pixels past the
                // border are clipped, whereas centres wrap.
                const int x = cx[i] - n / 2 + m, y = cy[i] - n / 2 + k;
                if (x < 0 || y < 0 || x >= W || y >= H)
                    continue;
                for (int c = 0; c < 3; ++c) {
                    // Reads from out, not src, so overlapping particles add up.
                    int v = out[((size_t)y * W + x) * 3 + c];
                    if (f >= 0.0f) {
                        const int F = (int)(f * 1024.0f);
                        v = (v * (1024 - F)) >> 10;
                    } else {
                        const int F = (int)(-f * 1024.0f);
                        // Adding 65000 can exceed 16 bits, hence the cap before the cast back to
                        // uint16_t.
                        v = std::min(65535, (((v + 65000) * F) >> 10) + ((v * (1024 - F)) >> 10));
                    }
                    out[((size_t)y * W + x) * 3 + c] = (uint16_t)v;
                }
            }
    return out;
}

void putBlackAtlas(int slot)
{
    putTexture(slot, 512, 512, 6, [](int, int, int) { return 0; });
}

} // namespace

TEST_F(Library, DustOverABlackAtlasMatchesItsFormula)
{
    putBlackAtlas(61);
    const int W = 70, H = 50;
    const Pic src = randomPic(W, H, 21);
    struct Case {
        float density, size, intensity, zufall;
    } cases[] = {
        {0.4f, 0.25f, 0.9f, 0.5f}, // dark dust
        {1.0f, 0.1f, 1.0f, 0.0f},  // 128 particles, full black, seed unchanged by Zufall
        {0.0f, 0.5f, 0.0f, 0.3f},  // one particle of white dust
        {0.2f, 0.3f, 0.25f, 0.7f}, // weak white dust
    };
    for (const Case &c : cases) {
        const Pic want = refBlackAtlasDust(src, W, H, c.density, c.size, c.intensity, c.zufall);
        // Read right after the reference has made its draws; the seed is then set to 5 to show
        // that the kernel's result doesn't depend on the caller's seed.
        const int seedAfter = MP_UI_GetRandomSeed();
        MP_UI_SetRandomSeed(5);
        EXPECT_EQ(
            run(MP_calcPixelStructureDust, src, W, H, *dustParams(0.0f, c.density, c.size, c.intensity, c.zufall)),
            want)
            << c.density << " " << c.size << " " << c.intensity;
        EXPECT_EQ(MP_UI_GetRandomSeed(), seedAfter) << "the seed after the position draws";
    }
}

TEST_F(Library, DustNeutralCasesAndArrangement)
{
    putTexture(64, 512, 512, 6, [](int x, int y, int) { return ((x / 16 + y / 16) % 2) ? 65535 : (x * 97) % 60000; });
    const int W = 90, H = 64;
    const Pic src = randomPic(W, H, 22);
    const float typ = 0.5f; // slot 64
    EXPECT_EQ(run(MP_calcPixelStructureDust, src, W, H, *dustParams(typ, 0.6f, 0.3f, 0.5f, 0.5f)), src)
        << "Intensität 0.5 leaves the picture unchanged";
    MP_UI_SetRandomSeed(5);
    EXPECT_EQ(run(MP_calcPixelStructureDust, src, W, H, *dustParams(typ, 0.6f, 0.0f, 1.0f, 0.5f)), src)
        << "Größe 0 draws nothing";
    EXPECT_NE(MP_UI_GetRandomSeed(), 5) << "but the seed still moves";

    auto p = dustParams(typ, 0.6f, 0.3f, 0.9f, 0.5f);
    const Pic a = run(MP_calcPixelStructureDust, src, W, H, *p);
    EXPECT_NE(a, src);
    EXPECT_EQ(run(MP_calcPixelStructureDust, src, W, H, *p), a);
    // Pins the exact output, so any change in sampling or rounding shows up here.
    EXPECT_EQ(fnv(a), 0xb7e8a19cf43706d6ull) << std::hex << fnv(a);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStructureDust, src, W, H, *p, 9);
    // Changing p is harmless to the last check, which builds its own settings and compares with
    // the earlier a.
    p->p[6][1] = 60.0f; // layer pass
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStructureDust, src, W, H, *p, 9);
    EXPECT_NE(run(MP_calcPixelStructureDust, src, W, H, *dustParams(typ, 0.6f, 0.3f, 0.9f, 0.501f)), a)
        << "Zufall changes the arrangement";
}

TEST_F(Library, DustRefusesUnusableAtlases)
{
    putTexture(61, 256, 256, 6, [](int, int, int) { return 0; }); // smaller than the atlas
    putTexture(62, 512, 512, 3, [](int, int, int) { return 0; }); // 8-bit
    const Pic src = randomPic(30, 30, 1);
    for (float typ : {0.0f, 1.0f / 6.0f, 2.0f / 6.0f}) { // slots 61, 62, and 63 (empty)
        MP_UI_SetRandomSeed(77);
        int rc = 0;
        // The 7 is the value the destination is expected to still hold after the refusal.
        const Pic out = run(MP_calcPixelStructureDust, src, 30, 30, *dustParams(typ, 0.5f, 0.5f, 1.0f, 0.5f), &rc, 7);
        EXPECT_EQ(rc, MP_ERR_TEXTURE) << typ;
        EXPECT_EQ(out, Pic(src.size(), 7)) << "destination untouched";
        EXPECT_EQ(MP_UI_GetRandomSeed(), 77) << "seed untouched";
    }
}

TEST(TextureDust, ParticleCountStaysWithinItsArray)
{
    EXPECT_EQ(MP_textureDustCount(10, 10, 0.0f), 1);
    EXPECT_EQ(MP_textureDustCount(10, 10, 1.0f), 128);
    // Unclamped, 5.0 would give 636 and -1.0 would give -126.
    EXPECT_EQ(MP_textureDustCount(10, 10, 5.0f), 128);
    EXPECT_EQ(MP_textureDustCount(10, 10, -1.0f), 1);
    // NaN needs its own check because converting it to int is undefined in C++.
    EXPECT_EQ(MP_textureDustCount(10, 10, std::numeric_limits<float>::quiet_NaN()), 1);
    EXPECT_EQ(MP_textureDustCount(10, 10, std::numeric_limits<float>::infinity()), 128);
}
