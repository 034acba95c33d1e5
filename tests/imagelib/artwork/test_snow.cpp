// Snow, soap bubbles and air bubbles against plain references that replay
// the seeded random sequence, bubbles of radius 0, preview scale, the
// panorama wrap, missing textures, the layer pass, the missing copy and
// thread invariance.
#include "alloc_limit.h"
#include "artwork_fixture.h"
#include "../texture/texture_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace {

using arttest::Pic;

// Keeps 15 bits, 0 to 32767, so that dividing by 32768 stays below 1.
int rnd() { return MP_rand() & 0x7fff; }
// Clamps only at the top; v must not be negative, which holds because the references only add.
uint16_t sat(long long v) { return v > 65535 ? 65535 : (uint16_t)v; }

// Snow atlas: green varies over the tiles; red and blue are never read.
int atlasTexel(int x, int y, int c) { return c == 1 ? (x * 911 + y * 577) % 65536 : 12345; }
// Bubble texture i: bright and dark texels mixed.
int bubbleTexel(int i, int x, int y, int c) { return ((x * 3001 + y * 1709 + c * 4099 + i * 9001) % 700) * 90; }

// Puts synthetic textures into the slots the kernels read: the snow atlas in 32 and six bubbles in
// 40 to 45. Their texels come from the same functions the references call, so both sides sample
// identical data.
struct Sprites : arttest::Library {
    static constexpr int BW = 20, BH = 14;
    void SetUp() override
    {
        arttest::Library::SetUp();
        // 576 by 640 is nine by ten tiles of 64 texels: eight columns hold one row per flake size,
        // the ninth holds ten tiles that are multiplied in.
        texturetest::putTexture(32, 576, 640, 6, atlasTexel);
        for (int i = 0; i < 6; ++i)
            texturetest::putTexture(40 + i, BW, BH, 6, [i](int x, int y, int c) { return bubbleTexel(i, x, y, c); });
    }
    void TearDown() override
    {
        // Panorama mode is library state that outlives a test; left on, it would make later tests
        // wrap their columns.
        MP_UI_SetPanoramaMode(0);
        MP_UI_FreeTexturesData();
        arttest::Library::TearDown();
    }
};

std::unique_ptr<MP_Params> spriteParams(int layerRow, float density, float size, float intensity)
{
    auto p = arttest::params(layerRow);
    p->p[0][0] = density;
    p->p[1][0] = size;
    p->p[2][0] = intensity;
    return p;
}

// Replays the random sequence flake by flake and adds three modulated atlas tiles per flake. The
// number and order of the draws must stay as they are, or all later flakes change.
Pic referenceSnow(const Pic &src, int W, int H, const MP_Params &p)
{
    Pic out = src;
    const float psf = p.previewscalingfactor;
    const float z = 0.01f + 0.99f * p.p[1][0];
    const float k = p.p[2][0] * 0.000005065918f;
    // Flakes per pass, with ten passes below. Density 0.002 gives 0.01198 * 40000 = 479, and 143
    // at preview scale 0.3.
    const int n = (int)((0.01f + 0.99f * p.p[0][0]) * 40000.0f * psf);
    auto G = [](int x, int y) { return (long long)atlasTexel(x, y, 1); };
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < 10; ++i)
        for (int f = 0; f < n; ++f) {
            int r[12];
            // All twelve values are drawn before use: 0 sets the size, 1 to 3 the tile columns, 4
            // to 6 the ninth-column tiles, 7 to 9 the strengths, 10 and 11 the position.
            for (int &v : r)
                v = rnd();
            // D is the atlas row and P the margin cut from each side of the tile. The first pass
            // has D = 9 and P = 27, a flake of 10 by 10; D = 0 would use all 64. The max keeps the
            // row valid for large preview scales.
            const int D = std::max(0, 9 - (int)(i * psf * r[0] / 32768.0f * z));
            const int P = 3 * D;
            const int X = (int)(r[10] * (float)W / 32768.0f), Y = (int)(r[11] * (float)H / 32768.0f);
            for (int a = 0; a < 64 - 2 * P; ++a)
                for (int b = 0; b < 64 - 2 * P; ++b) {
                    int x = X + P + b, y = Y + P + a;
                    // Flakes wrap once at the edges, in rows too and without regard to panorama
                    // mode. In a picture narrower than a tile one wrap may not be enough: x = 92
                    // at W = 30 becomes 62, and the check below drops it.
                    x = x < 0 ? x + W : (x >= W ? x - W : x);
                    y = y < 0 ? y + H : (y >= H ? y - H : y);
                    if (x < 0 || x >= W || y < 0 || y >= H)
                        continue;
                    long long add = 0;
                    for (int j = 1; j <= 3; ++j) {
                        const long long S = G((r[j] % 8) * 64 + P + b, 64 * D + P + a);
                        const long long U = G(512 + P + b, (r[j + 3] % 10) * 64 + P + a);
                        // The strength as a 14-bit fraction: at intensity 0.9 the largest draw
                        // gives 2447, about 0.15.
                        const long long I = (long long)(r[j + 6] * k * 16384.0f);
                        // Both factors are halved so that their product fits in 30 bits; two full
                        // texels of 65535 give 65532 after the shift.
                        add += ((((S >> 1) * (U >> 1)) >> 14) * I) >> 14;
                    }
                    for (int c = 0; c < 3; ++c)
                        out[((size_t)y * W + x) * 3 + c] = sat(out[((size_t)y * W + x) * 3 + c] + add);
                }
        }
    return out;
}

// Soap (air = false) or air bubbles, drawn from the formulas.
Pic referenceBubbles(const Pic &src, int W, int H, const MP_Params &p, bool air, bool panorama)
{
    Pic out = src;
    const int tw = Sprites::BW, th = Sprites::BH;
    const float z = 0.01f + 0.99f * p.p[1][0];
    // Intensity as a 14-bit factor: 0.6 becomes 9829, and the shifts by 14 below divide it out
    // again.
    const long long K = (long long)(p.p[2][0] * 16383.0f);
    const float E = air ? 0.5f * p.p[3][0] : p.p[3][0];
    const int n = (int)((0.01f + 0.99f * p.p[0][0]) * 1000.0f);
    MP_UI_SetRandomSeed(air ? 305419896 : (int)0x86315279u);
    // Uses the low 11 bits and reaches both ends, 0 and 1.
    auto frac = [](int r) { return (float)(r % 2048) / 2047.0f; };
    for (int i = 0; i < n; ++i) {
        int cx, cy, u, slot;
        if (!air) {
            // The declarators are evaluated from left to right, which fixes the order of the four
            // draws.
            const int r1 = rnd(), r2 = rnd(), r3 = rnd(), r4 = rnd();
            cx = (int)(((frac(r1) - 0.5f) * E + p.p[4][0]) * W);
            cy = (int)(((frac(r2) - 0.5f) * E + p.p[4][1]) * H);
            // For a texture 20 wide and size 0.8 the largest radius is 0.996 * 0.802 * 40, cut to
            // 31. Air bubbles lack the factor 2.
            u = (int)((r3 % 256) / 256.0f * z * p.previewscalingfactor * tw * 2.0f);
            slot = r4 % 6;
        } else {
            int r[7];
            for (int &v : r)
                v = rnd();
            float bx = (frac(r[0]) - 0.5f) * E + p.p[4][0], by = (frac(r[1]) - 0.5f) * E + p.p[4][1];
            float C = (frac(r[2]) - 0.5f) * 0.002f, B = (frac(r[3]) + 0.1f) * 0.001f;
            // Lets the bubble rise for up to 255 steps while its sideways drift C fades by 1% a
            // step and its speed B grows. The growth alone adds up to about 3.2 picture heights
            // after 255 steps, so many centres end above the picture.
            for (int s = 0; s < r[4] % 256; ++s) {
                bx += C;
                by -= B;
                C *= 0.99f;
                B += 0.0001f;
            }
            u = (int)((r[5] % 256) / 256.0f * z * p.previewscalingfactor * tw);
            slot = r[6] % 6;
            cx = (int)(W * bx);
            cy = (int)(H * by);
        }
        // The skip comes after all draws of this bubble, so the sequence for the next one stays in
        // step.
        if (u == 0)
            continue;
        // Maps the radius to half the texture less one texel, so tx stays within 1 to 19 for a
        // width of 20.
        const float sx = (float)(tw / 2 - 1) / u, sy = (float)(th / 2 - 1) / u;
        for (int y = cy - u; y <= cy + u; ++y) {
            if (y < 0 || y >= H)
                continue;
            // Soap reads its texture upside down: at height 14 the rows run downwards from at most
            // 12, while air reads upwards from at least 1.
            const int ty = air ? (int)((y - cy) * sy) + th / 2 : (th - 1 - th / 2) - (int)((y - cy) * sy);
            if (ty < 0 || ty >= th)
                continue;
            for (int x = cx - u; x <= cx + u; ++x) {
                int X = x;
                if (X < 0 || X >= W) {
                    if (!panorama)
                        continue;
                    // The second modulo is for negative columns: -3 at W = 80 gives -3, then 77.
                    // Only columns wrap; rows outside the picture were skipped above.
                    X = ((X % W) + W) % W;
                }
                const int tx = (int)((x - cx) * sx) + tw / 2;
                if (tx < 0 || tx >= tw)
                    continue;
                uint16_t *d = &out[((size_t)y * W + X) * 3];
                long long t[3];
                for (int c = 0; c < 3; ++c)
                    t[c] = bubbleTexel(slot, tx, ty, c);
                if (!air) {
                    for (int c = 0; c < 3; ++c)
                        d[c] = sat(d[c] + ((t[c] * K) >> 14));
                } else {
                    // Air bubbles add one weighted grey to the three channels, so they brighten
                    // without the texture's colour. Texels of 128 or less are skipped, although at
                    // K = 9829 a value of 128 would still add 76.
                    const long long L = (t[0] + 2 * t[1] + t[2]) >> 2;
                    if (L > 128)
                        for (int c = 0; c < 3; ++c)
                            d[c] = sat(d[c] + ((L * K) >> 14));
                }
            }
        }
    }
    return out;
}

TEST_F(Sprites, SnowFollowsTheFormulas)
{
    const int W = 90, H = 70;
    const Pic src = arttest::randomPic(W, H, 2);
    for (float psf : {1.0f, 0.3f}) {
        auto p = spriteParams(3, 0.002f, 0.7f, 0.9f);
        p->previewscalingfactor = psf;
        const Pic out = texturetest::run(MP_calcPixelSnow, src, W, H, *p);
        // Exact equality is possible because the reference repeats the integer shifts and
        // truncations. The check after it rules out a pass in which nothing was drawn.
        EXPECT_EQ(out, referenceSnow(src, W, H, *p)) << psf;
        EXPECT_NE(out, src);
    }
}

TEST_F(Sprites, BubblesFollowTheFormulas)
{
    const int W = 80, H = 60;
    const Pic src = arttest::randomPic(W, H, 6);
    // The panorama cases put the centres at x = 0.05 and 0.97, so that bubbles cross a side edge
    // and have something to wrap.
    struct Case {
        bool air, panorama;
        float density, size, x, y, psf;
    } cases[] = {
        {false, false, 0.05f, 0.8f, 0.5f, 0.5f, 1.0f}, {false, true, 0.05f, 0.9f, 0.05f, 0.5f, 1.0f},
        {true, false, 0.1f, 0.6f, 0.5f, 0.7f, 1.0f},   {true, true, 0.1f, 0.9f, 0.97f, 0.8f, 1.0f},
        {false, false, 0.3f, 0.5f, 0.5f, 0.5f, 0.25f},
    };
    for (const Case &c : cases) {
        auto p = spriteParams(5, c.density, c.size, 0.6f);
        p->p[3][0] = 0.7f;
        p->p[4][0] = c.x;
        p->p[4][1] = c.y;
        p->previewscalingfactor = c.psf;
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Pic out = texturetest::run(c.air ? MP_calcPixelAirBubbles : MP_calcPixelSoapBubbles, src, W, H, *p);
        EXPECT_EQ(out, referenceBubbles(src, W, H, *p, c.air, c.panorama)) << c.air << c.panorama << c.psf;
        EXPECT_NE(out, src) << c.air << c.panorama << c.psf;
    }
}

// With the smallest size and a small preview scale every radius truncates to
// 0: such bubbles draw nothing (there is no scale to divide by).
TEST_F(Sprites, BubblesOfRadiusZeroDrawNothing)
{
    const int W = 50, H = 40;
    const Pic src = arttest::randomPic(W, H, 11);
    for (MP_KernelFunc k : {MP_calcPixelSoapBubbles, MP_calcPixelAirBubbles}) {
        auto p = spriteParams(5, 1.0f, 0.0f, 1.0f);
        p->p[3][0] = 0.5f;
        p->p[4][0] = p->p[4][1] = 0.5f;
        // The largest soap radius is 0.996 * 0.01 * 0.05 * 40, about 0.02, and air gets half of
        // that.
        p->previewscalingfactor = 0.05f;
        EXPECT_EQ(texturetest::run(k, src, W, H, *p), src);
    }
}

TEST_F(Sprites, MissingTexturesLeaveTheSource)
{
    const int W = 30, H = 20;
    const Pic src = arttest::randomPic(W, H, 12);
    MP_UI_FreeTexturesData();
    auto snow = spriteParams(3, 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(texturetest::run(MP_calcPixelSnow, src, W, H, *snow), src);
    // Slot 43 smaller than slot 40: the set does not fit, no bubbles.
    for (int i = 0; i < 6; ++i)
        texturetest::putTexture(40 + i, i == 3 ? 4 : BW, BH, 6, [](int, int, int) { return 60000; });
    // Texels of 60000 at full intensity would show clearly in the result if even one bubble were
    // drawn.
    auto b = spriteParams(5, 0.5f, 0.8f, 1.0f);
    b->p[4][0] = b->p[4][1] = 0.5f;
    EXPECT_EQ(texturetest::run(MP_calcPixelSoapBubbles, src, W, H, *b), src);
    EXPECT_EQ(texturetest::run(MP_calcPixelAirBubbles, src, W, H, *b), src);
}

// A layer opacity below 1 mixes the drawing with the untouched source.
TEST_F(Sprites, LayerPassMixesWithTheUntouchedSource)
{
    const int W = 60, H = 45;
    const Pic src = arttest::randomPic(W, H, 13);
    auto p = spriteParams(5, 0.1f, 0.8f, 0.8f);
    p->p[3][0] = 0.6f;
    p->p[4][0] = p->p[4][1] = 0.5f;
    // For bubbles the layer row is 5 and its second value the opacity in percent: 30 keeps 0.7 of
    // the source.
    p->p[5][1] = 30.0f;
    const Pic out = texturetest::run(MP_calcPixelSoapBubbles, src, W, H, *p);
    const Pic drawn = referenceBubbles(src, W, H, *p, false, false);
    Pic ref(src.size());
    for (size_t j = 0; j < src.size(); ++j) {
        const float s = src[j] / 65535.0f, e = drawn[j] / 65535.0f;
        ref[j] = (uint16_t)(int)((s * 0.7f + e * 0.3f) * 65535.0f);
    }
    EXPECT_LE(arttest::maxDiff(out, ref), 1);
}

TEST_F(Sprites, SeededAndSameOnOneAndEightThreads)
{
    const int W = 70, H = 50;
    const Pic src = arttest::randomPic(W, H, 14);
    auto snow = spriteParams(3, 0.003f, 0.8f, 1.0f);
    auto bub = spriteParams(5, 0.2f, 0.8f, 0.7f);
    bub->p[3][0] = 0.8f;
    bub->p[4][0] = bub->p[4][1] = 0.5f;
    const Pic first = texturetest::run(MP_calcPixelSnow, src, W, H, *snow);
    // Moves the generator to another state between the two runs; equal pictures show that the
    // result does not depend on it.
    MP_UI_SetRandomSeed(99); // the kernel seeds itself
    EXPECT_EQ(texturetest::run(MP_calcPixelSnow, src, W, H, *snow), first);
    // The settings at the end of the loop body take effect in the second round only, so the first
    // one covers the kernels at full opacity.
    for (int round = 0; round < 2; ++round) {
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelSnow, src, W, H, *snow, 7);
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelSoapBubbles, src, W, H, *bub, 7);
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelAirBubbles, src, W, H, *bub, 7);
        snow->p[3][1] = 50.0f; // second round through the layer pass
        snow->p[3][0] = 4.0f;
        bub->p[5][1] = 50.0f;
    }
}

// Without the copy of the source the kernels draw nothing and answer -1
// rather than leave a drawing at full strength where a blend was asked for. The child limits its address
// space so that the pictures fit but the copy does not.
[[maybe_unused]] void missingCopyChild(MP_KernelFunc k, int layerRow, bool inPlace = false)
{
    // Each picture takes 4000000 * 3 * 2 bytes, 24 MB. Source and target hold different constants,
    // so a write to either one shows.
    const int W = 4000000, H = 1;
    Pic src((size_t)W * 3, 1000), dst((size_t)W * 3, 7);
    auto p = spriteParams(layerRow, 0.5f, 0.5f, 1.0f);
    p->p[layerRow][1] = 50.0f;
    MP_UpdateBuffer(1);
    // Has to come after the pictures and parameters are allocated, since the limit is meant to hit
    // only what the kernel asks for.
    arttest::limitAddressSpace();
    const int rc = k(W, H, src.data(), inPlace ? src.data() : dst.data(), 6, 6, p.get());
    bool untouched = true;
    for (uint16_t v : dst)
        untouched = untouched && v == 7;
    // Checked as well because an in-place run would draw into src and leave dst alone.
    for (uint16_t v : src)
        untouched = untouched && v == 1000;
    // Ends the child at once with the verdict as its exit code, which EXPECT_EXIT compares with 0;
    // no destructors or further tests run under the limit.
    _exit(rc == -1 && untouched ? 0 : 1);
}

TEST_F(Sprites, MissingCopyAnswersMinusOneBeforeDrawing)
{
#ifdef MP_NO_RLIMIT
    // In this branch missingCopyChild has no caller, which is why it is marked maybe_unused.
    GTEST_SKIP() << "address-space limits do not mix with sanitizers";
#else
    // The threadsafe style starts the test binary afresh for each child instead of only forking,
    // so threads from earlier tests do not matter. The address-space limit ends with the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(missingCopyChild(MP_calcPixelSnow, 3), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(missingCopyChild(MP_calcPixelSoapBubbles, 5), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(missingCopyChild(MP_calcPixelAirBubbles, 5), ::testing::ExitedWithCode(0), "");
    // Rain needs the copy only in place (a separate source is only read).
    EXPECT_EXIT(missingCopyChild(MP_calcPixelRain, 4, true), ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
