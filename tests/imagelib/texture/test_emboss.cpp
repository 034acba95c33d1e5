// Texture embossing, puzzle and projection against plain loops written from
// their formulas, their neutral settings, refusals and thread invariance.
#include "texture_fixture.h"
#include "MP_kernels.h"

#include <cmath>

using namespace texturetest;

namespace {

// Checks nine texture-relief kernels by rebuilding each expected picture pixel by pixel in single
// precision and comparing it with what the kernel wrote. Textures live in global slots: a test
// fills the slot that a kernel will derive from its first slider, then the reference samples that
// same slot, so slot arithmetic and pixel formula are tested together. Most comparisons are exact,
// which makes the order of the float operations in the references part of the test; only metal and
// wave and the zero-strength test allow a small difference. The last test covers refusals and
// thread invariance for the whole family.
uint16_t trunc16(float v) { return !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : (uint16_t)(int)v); }
// Takes a value in 0 to 1 and scales it, where trunc16 takes one already scaled to 65535. Both cut
// the fraction off, so 0.5 gives 32767, and the negated comparison sends NaN to 0. Kernels differ
// in which form they match, so the two are not interchangeable in an exact comparison.
uint16_t unit16(float v) { return !(v > 0.0f) ? 0 : (v > 1.0f ? 65535 : (uint16_t)(int)(v * 65535.0f)); }

// A texture with structure in every channel, different per slot.
void putStructured(int slot, int itemsize = 3, int size = 512)
{
    putTexture(slot, size, size, itemsize, [slot](int x, int y, int c) {
        // The sine keeps values within 0 to 255. The channel changes the horizontal frequency and
        // the slot the phase, so reading a wrong channel or a neighbouring slot changes the
        // result.
        return (int)(127.5 + 127.5 * std::sin(0.05 * x * (c + 1) + 0.07 * y + slot));
    });
}

// Samples an 8-bit slot at a position given in texels, not in 0 to 1. Size and pointer are looked
// up on each call, so the slot must be filled before a reference runs.
MP_float3 texel8(int slot, float u, float v)
{
    return MP_tex2D8intBilinearSeemless(MP_UI_GetTextureSizeX(slot), MP_UI_GetTextureSizeY(slot),
                                        (const uint8_t *)MP_UI_GetTexturePointer(slot), u, v);
}

struct Relief {
    MP_KernelFunc k;
    // Slot read when the type slider is 0; higher types count up from here.
    int base;
    const char *name;
};

// The relief members over the whole range of their sliders.
Pic reliefReference(const Pic &src, int W, int H, int slot, float fine, float e, float blur)
{
    // Repeats along the shorter side (1 to 6) and the largest displacement in pixels (0 to 20).
    // Sliders of 0.1 and 0.25 give 1.5 repeats and 5 pixels.
    const float c = 1.0f + 5.0f * fine, d = 20.0f * blur;
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    // Dividing by the shorter side for both axes keeps the texture's proportions. At 37 x 23 with
    // c = 1.5 it repeats 1.5 times down the picture and about 2.4 times across.
    const float s = c / (float)std::min(W, H);
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The texture's origin sits at the picture's centre, so coordinates left of it and
            // above it are negative and rely on the seamless sampler to wrap.
            const float u = (float)x * (tw * s) - 0.5f * W * (tw * s);
            const float v = (float)y * (th * s) - 0.5f * H * (th * s);
            const float T = texel8(slot, u, v).y;
            // Green is the relief height: 0.5 leaves the pixel in place, 1 samples d pixels to the
            // left and d down, 0 the opposite way.
            const float delta = (2.0f * T - 1.0f) * d;
            const MP_float3 S = MP_tex2D16intBilinear(W, H, src.data(), (float)x - delta, (float)y + delta);
            // Blends between no shading and 1.8 times the height. With e = 0 the factor is 1; with
            // e = 0.5 and T = 0.5 it is 0.45 + 0.5 = 0.95. Factors above 1 can overflow the range,
            // which trunc16 caps.
            const float k = 1.8f * T * e + (1.0f - e);
            uint16_t *o = &out[((size_t)y * W + x) * 3];
            o[0] = trunc16(k * 65535.0f * S.x);
            o[1] = trunc16(k * 65535.0f * S.y);
            o[2] = trunc16(k * 65535.0f * S.z);
        }
    return out;
}

} // namespace

TEST_F(Library, ReliefMembersMatchTheirFormula)
{
    const Relief members[] = {{MP_calcPixelStructureCloth, 4, "cloth"},
                              {MP_calcPixelStructureCrack, 11, "crack"},
                              {MP_calcPixelStructureLinen, 46, "linen"}};
    const Pic src = randomPic(37, 23, 3);
    const struct {
        float type, fine, e, blur;
    } cases[] = {
        {0.0f, 0.1f, 0.5f, 0.25f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.5f, 0.0f, 0.0f, 0.6f}, {0.3f, 0.4f, 0.8f, 0.0f}};
    for (const Relief &m : members)
        for (const auto &c : cases) {
            // The 0.05 keeps a product that lands just below a whole number from dropping a slot.
            // Type 0.5 gives int(3.05) = 3, so cloth reads slot 7; type 0.3 gives int(1.85) = 1,
            // slot 5.
            const int slot = m.base + (int)(6.0f * c.type + 0.05f);
            putStructured(slot);
            auto p = params(4);
            p->p[0][0] = c.type;
            p->p[1][0] = c.fine;
            p->p[2][0] = c.e;
            p->p[3][0] = c.blur;
            EXPECT_EQ(run(m.k, src, 37, 23, *p), reliefReference(src, 37, 23, slot, c.fine, c.e, c.blur))
                << m.name << " slot " << slot << " e " << c.e;
            // Slots outlive a kernel call. Emptying them means the next case can only succeed with
            // the texture it loads itself.
            MP_UI_FreeTexturesData();
        }
}

TEST_F(Library, PaperMetalAndWaveMatchTheirFormulas)
{
    const int W = 29, H = 31;
    const Pic src = randomPic(W, H, 8);
    // The first slots of paper, metal and wave. The type slider p[0][0] is not set in this test,
    // and the references read these slots directly.
    putStructured(18);
    putStructured(25);
    putStructured(400);
    for (float e : {0.5f, 1.0f, 0.2f}) {
        // Paper with a tint: the displacement follows "Prägung".
        auto p = params(4);
        p->p[1][0] = 0.3f;
        p->p[2][0] = e;
        p->p[3][2] = 1.0f;
        p->p[3][3] = 0.5f;
        p->p[3][4] = 0.0f;
        {
            // Unlike the relief members, the displacement grows with e itself: e = 0.5 gives 15
            // pixels, and e = 0 would give none.
            const float c = 1.0f + 5.0f * 0.3f, d = 30.0f * e, s = c / (float)std::min(W, H);
            // The tint's blue slider of 0 enters the formula as 0.001. Each channel is taken
            // relative to the largest, so for e = 0.5 the factors k become 0.75, 0.5 and 0.2505.
            const float r = 1.0f, g = 0.5f, b = 0.001f, mx = 1.0f;
            const float k[3] = {(r / mx + 0.5f) * e, (g / mx + 0.5f) * e, (b / mx + 0.5f) * e};
            Pic want(src.size());
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const MP_float3 T = texel8(18, (float)x * (512 * s) - 0.5f * W * (512 * s),
                                               (float)y * (512 * s) - 0.5f * H * (512 * s));
                    // Red shifts the sample horizontally and blue vertically, with opposite signs;
                    // green is left for the shading below.
                    const MP_float3 S = MP_tex2D16intBilinear(W, H, src.data(), (float)x + (2.0f * T.x - 1.0f) * d,
                                                              (float)y - (2.0f * T.z - 1.0f) * d);
                    const float Sc[3] = {S.x, S.y, S.z};
                    for (int ch = 0; ch < 3; ++ch)
                        want[((size_t)y * W + x) * 3 + ch] = unit16((k[ch] * T.y + 1.0f - e) * Sc[ch]);
                }
            EXPECT_EQ(run(MP_calcPixelStructurePaper, src, W, H, *p), want) << "paper " << e;
        }
        // Metal and Wave: a lit normal map.
        for (bool wave : {false, true}) {
            // Metal has a scale slider that wave lacks, so its strength, displacement, light and
            // blend rows each lie one further down.
            auto q = params(wave ? 4 : 5);
            const int lightRow = wave ? 3 : 4;
            if (wave) {
                q->p[1][0] = e;
                q->p[2][0] = 0.1f;
            } else {
                q->p[1][0] = 0.4f;
                q->p[2][0] = e;
                q->p[3][0] = 0.5f;
            }
            q->p[lightRow][0] = 0.75f;
            q->p[lightRow][1] = 0.25f;
            // The strength is reduced to E, at most 0.4. The scale c = 1.6 concerns metal only.
            // Light sliders of 0.75 and 0.25 become 0.25 and -0.25 once 0.5 is subtracted.
            const float E = 0.4f * e, d = wave ? 256.0f * 0.1f : 16.0f * 0.5f, c = 1.0f + 1.5f * 0.4f;
            const float lx = 0.25f, ly = -0.25f, s = c / (float)std::min(W, H);
            Pic want(src.size());
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    // Wave stretches one copy of its texture over the whole picture, whatever its
                    // proportions; metal tiles it around the centre.
                    const MP_float3 T = wave ? texel8(400, (float)x * 512.0f / W, (float)y * 512.0f / H)
                                             : texel8(25, (float)x * (512 * s) - 0.5f * W * (512 * s),
                                                      (float)y * (512 * s) - 0.5f * H * (512 * s));
                    // Red and blue hold the surface slope, spread to -8 to 8 with 0.5 as flat. The
                    // same slope drives both the displacement and the lighting.
                    const float nx = 8.0f - 16.0f * T.x, ny = 8.0f - 16.0f * T.z;
                    const MP_float3 S =
                        MP_tex2D16intBilinear(W, H, src.data(), (float)x - E * d * nx, (float)y + E * d * ny);
                    // Dot product of the normal (nx, ny, 1) and the light (lx, ly, 1). A negative
                    // value means the surface faces away and gets no light; without that test,
                    // squaring would make it bright.
                    float L = lx * nx + ly * ny + 1.0f;
                    L = L > 0.0f
                            ? std::pow(L / std::sqrt((nx * nx + ny * ny + 1.0f) * (lx * lx + ly * ly + 1.0f)), 2.0f)
                            : 0.0f;
                    // Metal takes its height from the texture's green, wave from the mean
                    // brightness of the already displaced picture, so S has to be sampled first.
                    const float h = wave ? 2.0f * (S.x + S.y + S.z) * 0.33333f - 1.0f : 2.0f * T.y - 1.0f;
                    const float g = h * std::sqrt(E);
                    // At strength 0 both g and the light term vanish and F is 1, which leaves the
                    // source unchanged; the next test depends on this. At e = 1 it is L + 0.6 +
                    // 0.4h.
                    const float F = L * std::sqrt(E / 0.4f) + (1.0f - E + E * h);
                    const float Sc[3] = {S.x, S.y, S.z};
                    for (int ch = 0; ch < 3; ++ch)
                        want[((size_t)y * W + x) * 3 + ch] = wave ? trunc16(((1.0f - g) * Sc[ch] + g) * (F * 65535.0f))
                                                                  : unit16(((1.0f - g) * Sc[ch] + g) * F);
                }
            const Pic got = run(wave ? MP_calcPixelStructureWave : MP_calcPixelStructureMetal, src, W, H, *q);
            // The squared cosine may round differently from pow(x, 2) in the last bit.
            int worst = 0;
            for (size_t i = 0; i < got.size(); ++i)
                worst = std::max(worst, std::abs((int)got[i] - (int)want[i]));
            EXPECT_LE(worst, 2) << (wave ? "wave " : "metal ") << e;
        }
    }
}

// "Prägung" 0: the relief members keep the brightness of the displaced
// picture; paper, metal and wave give the source back.
TEST_F(Library, EmbossingZeroGivesTheSourceBack)
{
    const int W = 24, H = 18;
    const Pic src = randomPic(W, H, 12);
    putStructured(18);
    putStructured(25);
    putStructured(400);
    const struct {
        MP_KernelFunc k;
        int eRow, blend;
        const char *name;
    } members[] = {{MP_calcPixelStructurePaper, 2, 4, "paper"},
                   {MP_calcPixelStructureMetal, 2, 5, "metal"},
                   {MP_calcPixelStructureWave, 1, 4, "wave"}};
    for (const auto &m : members) {
        auto p = params(m.blend);
        p->p[m.eRow][0] = 0.0f;
        // For metal and wave this is the displacement slider. Setting it high shows that strength
        // 0 cancels the shift as well as the shading.
        p->p[m.eRow + 1][0] = 0.9f;
        const Pic got = run(m.k, src, W, H, *p);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_LE(std::abs((int)got[i] - (int)src[i]), 1) << m.name << " at " << i;
    }
}

TEST_F(Library, StoneTurnsItsTextureAndShiftsIt)
{
    const int W = 33, H = 21;
    const Pic src = randomPic(W, H, 21);
    putStructured(213, 3, 64);
    for (float angle : {0.0f, 0.5f}) {
        auto p = params(6);
        p->p[0][0] = 0.5f; // 200 + int(27 * 0.5 + 0.05) = 213
        p->p[1][0] = 0.25f;
        p->p[2][0] = 0.7f;
        p->p[3][0] = 0.3f;
        p->p[4][0] = angle;
        p->p[5][0] = 0.6f;
        p->p[5][1] = 0.2f;
        // The turned 16-bit copy the texture becomes.
        std::vector<uint16_t> copy(64 * 64 * 3), turned(copy.size());
        const uint8_t *t8 = (const uint8_t *)MP_UI_GetTexturePointer(213);
        // Bytes are widened by a shift, so 255 becomes 65280 and not 65535. The reference has to
        // do the same or the heights come out slightly too large.
        for (size_t i = 0; i < copy.size(); ++i)
            copy[i] = (uint16_t)(t8[i] << 8);
        // The angle slider covers 0.5 to 1 of the turn argument, so 0.5 passes 0.75. A failed turn
        // stops the test, since the buffer would hold no usable texture.
        ASSERT_EQ(
            MP_UI_RotateBuffer(64, 64, copy.data(), turned.data(), 1, 0.5f + 0.5f * angle, 0.5f, 0.0f, 0.5f, 0.5f), 0);
        if (angle == 0.5f) { // a quarter turn: the texture is no longer its own copy
            EXPECT_NE(turned, copy);
        }
        const float c = 1.0f + 3.0f * 0.25f, e = 0.7f, d = 20.0f * 0.3f, lx = 0.1f, ly = -0.3f;
        // The extra 2 halves the density compared with the relief members: c = 1.75 gives 0.875 of
        // a repeat over the shorter side.
        const float s = c / (2.0f * std::min(W, H));
        Pic want(src.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The light sliders move the texture here instead of lighting it: 0.1 shifts it by
                // 6.4 texels, so u is -6.4 at the picture's centre.
                const float u = (float)x * (64 * s) - (0.5f * W * (64 * s) + 64 * lx);
                const float v = (float)y * (64 * s) - (0.5f * H * (64 * s) + 64 * ly);
                const float T = MP_tex2D16intBilinearSeemlessG(64, 64, turned.data(), u, v);
                const float delta = (2.0f * T - 1.0f) * d;
                const MP_float3 S = MP_tex2D16intBilinear(W, H, src.data(), (float)x - delta, (float)y + delta);
                const float k = 2.5f * T * e + (1.0f - e);
                const float Sc[3] = {S.x, S.y, S.z};
                for (int ch = 0; ch < 3; ++ch)
                    want[((size_t)y * W + x) * 3 + ch] = trunc16(k * 65535.0f * Sc[ch]);
            }
        EXPECT_EQ(run(MP_calcPixelStructureStone, src, W, H, *p), want) << angle;
    }
}

TEST_F(Library, PuzzleShadesThroughItsPowerCurve)
{
    const int W = 40, H = 25;
    const Pic src = randomPic(W, H, 30);
    putStructured(36);
    for (float e : {0.0f, 0.5f, 1.0f}) {
        auto p = params(4);
        p->p[0][0] = 0.5f; // slot 36
        p->p[1][0] = 0.5f;
        p->p[2][0] = e;
        p->p[3][0] = 0.9f;
        p->p[3][1] = 0.1f;
        const float c = 1.0f + 3.0f * 0.5f, lx = 0.4f, ly = -0.4f;
        Pic want(src.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Starts at the top left corner and repeats 2.5 times along each axis, so the
                // pattern stretches with the picture's proportions.
                const MP_float3 T = texel8(36, (float)x * (c * 512.0f / W), (float)y * (c * 512.0f / H));
                const float a = T.x - 0.5f, b = T.z - 0.5f;
                const float cosv =
                    (lx * a + ly * b + 2.0f) / std::sqrt((a * a + b * b + 4.0f) * (lx * lx + ly * ly + 1.0f));
                // The cosine is cut to a 16-bit step before the power is taken; using it unrounded
                // could change the last digit and break the exact match.
                const int idx = (int)(cosv * 65535.0f);
                // A flat spot has a cosine of about 0.87, so e = 0.5 gives 0.87 squared times 1.2,
                // about 0.91. With e = 0 every pixel is brightened by 1.2, so this kernel has no
                // neutral strength.
                const float D = std::pow((float)idx / 65535.0f, 4.0f * e) * 1.2f;
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = ((size_t)y * W + x) * 3 + ch;
                    want[i] = trunc16((float)src[i] * D);
                }
            }
        EXPECT_EQ(run(MP_calcPixelStructurePuzzle, src, W, H, *p), want) << e;
    }
}

TEST_F(Library, ProjectionCastsThePictureOntoTheSurface)
{
    const int W = 30, H = 20;
    const Pic src = randomPic(W, H, 40);
    // Red is the surface's own brightness, green its distance.
    for (int green : {0, 90, 255}) {
        putTexture(342, 512, 512, 3,
                   [green](int x, int, int c) { return c == 0 ? (x * 7) & 255 : (c == 1 ? green : 0); });
        for (float mirror : {0.0f, 1.0f})
            for (float persp : {1.0f, 0.7f}) {
                auto p = params(4);
                p->p[0][0] = 0.4f; // 340 + int(5 * 0.4 + 0.05) = 342
                p->p[1][0] = 0.498f;
                p->p[2][0] = persp;
                p->p[3][0] = mirror;
                // The perspective slider at 1 gives q = 0; at 0.7 it gives about 0.146, which
                // enlarges the projected picture a little everywhere.
                const float h = 0.8f * 0.498f + 0.1f, q = 1.0f - std::sqrt(0.1f + 0.9f * persp);
                Pic want(src.size());
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        const float u = (float)x / W, v = (float)y / H;
                        const MP_float2 RG = MP_tex2D8intBilinearRG(
                            512, 512, (const uint8_t *)MP_UI_GetTexturePointer(342), 512.0f * u, 512.0f * v);
                        // Distance scales the coordinates around the centre. Green 0 with q = 0
                        // gives A = 1 and the picture fits exactly; green 255 gives A = 0.5, so
                        // only its middle half is shown, at double size.
                        const float A = 1.0f / (RG.y + 1.0f + q);
                        float py = A * (v - 0.5f) + 0.5f, px = (u - 0.5f) * A + 0.5f;
                        if (mirror > 0.5f) {
                            px = 1.0f - px;
                            py = 1.0f - py;
                        }
                        MP_float3 S{0, 0, 0};
                        // Outside the picture nothing is projected and only the surface shows.
                        // With A = 1 this happens in the mirrored case: column 0 maps to px = 1,
                        // which the half-open range excludes.
                        if (px >= 0.0f && px < 1.0f && py >= 0.0f && py < 1.0f)
                            S = MP_tex2D16intBilinear(W, H, src.data(), W * px, H * py);
                        // The surface's own brightness takes the share that h leaves, and shade
                        // darkens both parts with distance, from 1 at green 0 to 0.5 at green 255.
                        const float base = (1.0f - h) * RG.x, shade = (1.0f - RG.y) * 0.5f + 0.5f;
                        const float Sc[3] = {S.x, S.y, S.z};
                        for (int ch = 0; ch < 3; ++ch)
                            want[((size_t)y * W + x) * 3 + ch] = trunc16((Sc[ch] * h + base) * shade * 65535.0f);
                    }
                EXPECT_EQ(run(MP_calcPixelStructureProjection, src, W, H, *p), want)
                    << green << " " << mirror << " " << persp;
            }
    }
}

TEST_F(Library, EmbossFamilyRefusesAndIsThreadInvariant)
{
    const Pic src = randomPic(45, 61, 50);
    const struct {
        MP_KernelFunc k;
        // The last slot of a range is base + n, so stone ends at 227 and wave at 403. The blend
        // value is the row index handed to params.
        int base, n, blend;
        const char *name;
    } members[] = {{MP_calcPixelStructureCloth, 4, 6, 4, "cloth"},
                   {MP_calcPixelStructureCrack, 11, 6, 4, "crack"},
                   {MP_calcPixelStructureLinen, 46, 6, 4, "linen"},
                   {MP_calcPixelStructureStone, 200, 27, 6, "stone"},
                   {MP_calcPixelStructurePaper, 18, 6, 4, "paper"},
                   {MP_calcPixelStructureMetal, 25, 6, 5, "metal"},
                   {MP_calcPixelStructureWave, 400, 3, 4, "wave"},
                   {MP_calcPixelStructurePuzzle, 33, 6, 4, "puzzle"},
                   {MP_calcPixelStructureProjection, 340, 5, 4, "projection"}};
    for (const auto &m : members) {
        SCOPED_TRACE(m.name);
        auto p = params(m.blend);
        p->p[0][0] = 1.0f; // the last slot of the range
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.7f;
        p->p[3][0] = 0.4f;
        p->p[3][1] = 0.3f;
        // An empty slot, and an 8-bit reader over a 16-bit slot, are refused
        // with the destination untouched.
        int rc = 0;
        EXPECT_EQ(run(m.k, src, 45, 61, *p, &rc, 9), Pic(src.size(), 9));
        EXPECT_EQ(rc, MP_ERR_TEXTURE);
        putStructured(m.base + m.n, 6, 64);
        EXPECT_EQ(run(m.k, src, 45, 61, *p, &rc, 9), Pic(src.size(), 9));
        EXPECT_EQ(rc, MP_ERR_TEXTURE);
        // The 16-bit texture has to go first. Left in the last slot, it would cause the next
        // refusal by itself and hide a kernel that reads the wrong slot.
        MP_UI_FreeTexturesData();
        putStructured(m.base, 3, 96);
        EXPECT_EQ(run(m.k, src, 45, 61, *p, &rc, 9), Pic(src.size(), 9)) << "slot " << m.base << " is not the one read";
        EXPECT_EQ(rc, MP_ERR_TEXTURE);
        // Only now does the selected slot hold a readable texture. The one in the base slot stays
        // loaded with a different phase.
        putStructured(m.base + m.n, 3, 96);
        mptest::expectThreadAndPlaceInvariant(m.k, src, 45, 61, *p, 9);
        p->p[m.blend][1] = 40.0f; // the full task
        mptest::expectThreadAndPlaceInvariant(m.k, src, 45, 61, *p, 9);
        MP_UI_FreeTexturesData();
    }
}
