// The moon: disc and glow against a plain reference written from the
// formulas, the panorama wrap of a glow wider than the picture, the cases
// that leave the picture alone, the missing texture and thread invariance.
#include "artwork_fixture.h"
#include "../texture/texture_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using arttest::Pic;

// Panorama mode and the loaded textures are library-wide state, so the fixture loads a texture
// before each test and resets both afterwards, before the base class tears down.
struct Moon : arttest::Library {
    void SetUp() override
    {
        arttest::Library::SetUp();
        // Slot 1 is the one referenceMoon reads. The pattern changes with x, y and channel at
        // different rates, so swapped axes or channels would show up in the comparison.
        texturetest::putTexture(1, 32, 24, 3, [](int x, int y, int c) { return (x * 7 + y * 13 + c * 50) % 256; });
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_FreeTexturesData();
        arttest::Library::TearDown();
    }
};

// Position is a fraction of width and height. Row 6 is left to the tests: column 0 is the layer
// mode, column 1 the opacity in percent.
std::unique_ptr<MP_Params> moonParams(float size, float phase, float intensity, float colour, float glow, float x,
                                      float y)
{
    auto p = arttest::params(6);
    p->p[0][0] = size;
    p->p[1][0] = phase;
    p->p[2][0] = intensity;
    p->p[3][0] = colour;
    p->p[4][0] = glow;
    p->p[5][0] = x;
    p->p[5][1] = y;
    return p;
}

// The moon picture as the formulas describe it, columns wrapped by a true
// modulo in panorama mode.
std::vector<int> referenceMoon(int W, int H, const MP_Params &p, bool panorama)
{
    std::vector<int> m((size_t)W * H * 3, 0);
    const int tw = MP_UI_GetTextureSizeX(1), th = MP_UI_GetTextureSizeY(1);
    const unsigned char *tex = (const unsigned char *)MP_UI_GetTexturePointer(1);
    // The radius follows the shorter side: size 0.3 on 61 x 47 gives 1 + 0.15 * 47 = 8.05.
    const float r = 1.0f + 0.5f * p.p[0][0] * (float)std::min(W, H);
    const float phi = p.p[1][0];
    const float a = 2.0f * 3.14159274f * phi;
    // Phase 0.5 gives (0, 0, -2), which lights the whole disc since a point is lit when its dot
    // product with this vector is negative. Phases 0 and 1 give (0, 0, 2) and light nothing; 0.25
    // lights roughly the left half.
    const float l[3] = {2.0f * std::sin(a), -0.4f * std::sin(a), 2.0f * std::cos(a)};
    const float l2 = l[0] * l[0] + l[1] * l[1] + l[2] * l[2];
    const float u = 2.0f * p.p[3][0];
    float col[3];
    const float A[3] = {255, 255, 255}, B[3] = {255, 240, 96}, C[3] = {255, 96, 32};
    // Two linear ramps that meet at B when the colour slider is 0.5. A slider of 0.25 gives u =
    // 0.5, halfway between A and B.
    for (int c = 0; c < 3; ++c)
        col[c] = (u < 1.0f ? A[c] * (1.0f - u) + B[c] * u : B[c] * (2.0f - u) + C[c] * (u - 1.0f)) / 255.0f;
    // The glow radius grows from r at glow 0 to 7r at glow 1. At glow 0 the second pass still
    // runs, but G is 0 and it adds nothing.
    const float rg = (6.0f * p.p[4][0] + 1.0f) * r;
    const float G = 3.0f * p.p[4][0];
    // Glow strength peaks at 1.5 for the full moon and falls to 0 at phases 0 and 1; phase 0.2
    // gives 0.6.
    const float q = 1.5f * (1.0f - 2.0f * std::fabs(phi - 0.5f));
    const int cx = (int)(W * p.p[5][0]), cy = (int)(H * p.p[5][1]);
    auto column = [&](int x) {
        if (x >= 0 && x < W)
            return x;
        if (!panorama)
            return -1;
        // C++ keeps the sign of the left operand in %, hence the second step: for W = 64, column
        // -70 gives -6 and then 58. Rows are never wrapped, just skipped.
        return ((x % W) + W) % W;
    };
    // The disc pass must come first because it assigns its pixels, while the glow pass adds to
    // what is there. When the glow wraps, one pixel can receive several additions.
    for (int pass = 0; pass < 2; ++pass) {
        const float rad = pass == 0 ? r : rg;
        // E is larger than rad, so offset -E lies outside the circle and leaving out +E loses
        // nothing.
        const int E = (int)(rad + 1.0f);
        for (int i = -E; i < E; ++i) {
            const int y = cy + i;
            if (y < 0 || y >= H)
                continue;
            for (int k = -E; k < E; ++k) {
                const int x = column(cx + k);
                if (x < 0)
                    continue;
                const float rho = std::sqrt((float)(i * i + k * k)) / rad;
                if (rho >= 1.0f)
                    continue;
                // The root is of 1 - rho, not 1 - rho squared, so n is not a unit vector: at rho =
                // 0.5 its squared length is 0.75. The shading below therefore divides by the
                // length of n as well as that of l.
                const float z = std::sqrt(1.0f - rho);
                const float n[3] = {k / rad, i / rad, z};
                const float d = l[0] * n[0] + l[1] * n[1] + l[2] * n[2];
                if (d >= 0.0f)
                    continue;
                // At the centre of a full moon d is -2 and the lengths multiply to 2, so s = 0.99
                // + 0.01 = 1. Points turned away from the light were skipped above and stay 0,
                // which leaves the source unchanged there.
                const float s = -d / std::sqrt((n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) * l2) * z * 0.99f + 0.01f;
                int *px = &m[((size_t)y * W + x) * 3];
                if (pass == 0) {
                    // The box from -E to E is stretched over the whole texture: k = -E reads
                    // coordinate 0 and k = 0 reads tw / 2.
                    const MP_float3 t = MP_tex2D8intBilinear(tw, th, tex, tw * (0.5f + (float)k / (2.0f * E)),
                                                             th * (0.5f + (float)i / (2.0f * E)));
                    const float tc[3] = {t.x, t.y, t.z};
                    for (int c = 0; c < 3; ++c)
                        px[c] = std::min(65535, (int)(col[c] * 65535.0f * tc[c] * s));
                } else {
                    const float K = (1.0f - rho) * q * s;
                    for (int c = 0; c < 3; ++c)
                        px[c] = std::min(65535, px[c] + (int)(col[c] * 65535.0f * G * 0.25f * K));
                }
            }
        }
    }
    return m;
}

// The reduced addition: (16384 - c) S + c (S + M), shifted by 14, saturated.
Pic referenceReduced(const Pic &src, const std::vector<int> &m, float I)
{
    // The sum reduces to 16384 S + c M, so the source keeps its full weight. With S = 1000, M =
    // 2000 and I = 0.5, c is 8192 and the result is 2000.
    Pic out(src.size());
    const long long c = (long long)(16384.0f * I);
    for (size_t j = 0; j < src.size(); ++j) {
        const long long v = (16384 - c) * src[j] + c * (src[j] + m[j]);
        // 2^30 - 1 is the largest value that still shifts down to 65535; anything above would
        // overflow 16 bits.
        out[j] = v > (1ll << 30) - 1 ? 65535 : (uint16_t)(v >> 14);
    }
    return out;
}

TEST_F(Moon, DiscAndGlowFollowTheFormulas)
{
    struct Case {
        const char *what;
        float size, phase, intensity, colour, glow, x, y;
    } cases[] = {
        {"full moon", 0.3f, 0.5f, 0.8f, 0.25f, 0.2f, 0.5f, 0.4f},
        {"crescent, red", 0.5f, 0.2f, 1.0f, 0.9f, 0.6f, 0.3f, 0.6f},
        {"no glow, half intensity", 0.4f, 0.65f, 0.5f, 0.0f, 0.0f, 0.6f, 0.5f},
        {"cut at the left edge", 0.6f, 0.45f, 0.7f, 0.5f, 0.3f, 0.05f, 0.5f},
    };
    const int W = 61, H = 47;
    const Pic src = arttest::randomPic(W, H, 3);
    for (const Case &c : cases) {
        auto p = moonParams(c.size, c.phase, c.intensity, c.colour, c.glow, c.x, c.y);
        const Pic out = texturetest::run(MP_calcPixelMoon, src, W, H, *p);
        const Pic ref = referenceReduced(src, referenceMoon(W, H, *p, false), c.intensity);
        EXPECT_LE(arttest::maxDiff(out, ref), 1) << c.what;
        // Guards against a kernel that returns the source untouched, which a faint moon might
        // otherwise let through.
        EXPECT_NE(out, src) << c.what;
    }
}

// Size and glow at 1 on a 2:1 panorama: the glow is wider than the picture
// and wraps round it several times; every column it reaches is inside.
TEST_F(Moon, PanoramaGlowWiderThanThePictureWraps)
{
    const int W = 64, H = 32;
    const Pic src = arttest::randomPic(W, H, 5);
    // The radius is 17 and the glow radius 119, so the glow box spans 240 columns of a picture 64
    // wide.
    auto p = moonParams(1.0f, 0.5f, 0.9f, 0.3f, 1.0f, 0.9f, 0.5f);
    MP_UI_SetPanoramaMode(1);
    const Pic out = texturetest::run(MP_calcPixelMoon, src, W, H, *p);
    const Pic ref = referenceReduced(src, referenceMoon(W, H, *p, true), 0.9f);
    EXPECT_LE(arttest::maxDiff(out, ref), 1);
    MP_UI_SetPanoramaMode(0);
    const Pic flat = texturetest::run(MP_calcPixelMoon, src, W, H, *p);
    EXPECT_LE(arttest::maxDiff(flat, referenceReduced(src, referenceMoon(W, H, *p, false), 0.9f)), 1);
    // The same parameters without panorama mode must give another picture, which proves that the
    // wrapped columns contribute.
    EXPECT_NE(flat, out);
}

TEST_F(Moon, UnlitPhaseAndZeroIntensityLeaveThePicture)
{
    const int W = 40, H = 30;
    const Pic src = arttest::randomPic(W, H, 8);
    // Equality is exact because an empty moon leaves 16384 * S, and the shift by 14 returns S
    // without loss. Intensity 0 below gets there through c = 0.
    for (float phase : {0.0f, 1.0f}) {
        auto p = moonParams(0.5f, phase, 1.0f, 0.3f, 0.8f, 0.5f, 0.5f);
        EXPECT_EQ(texturetest::run(MP_calcPixelMoon, src, W, H, *p), src) << phase;
    }
    auto p = moonParams(0.5f, 0.5f, 0.0f, 0.3f, 0.8f, 0.5f, 0.5f);
    EXPECT_EQ(texturetest::run(MP_calcPixelMoon, src, W, H, *p), src);
}

// Layer opacity below 1 takes the full task: the capped sum mixed with the
// source by the opacity.
TEST_F(Moon, FullTaskMixesByOpacity)
{
    const int W = 45, H = 33;
    const Pic src = arttest::randomPic(W, H, 9);
    auto p = moonParams(0.5f, 0.5f, 0.7f, 0.2f, 0.4f, 0.5f, 0.5f);
    p->p[6][1] = 40.0f;
    const Pic out = texturetest::run(MP_calcPixelMoon, src, W, H, *p);
    const std::vector<int> m = referenceMoon(W, H, *p, false);
    Pic ref(src.size());
    for (size_t j = 0; j < src.size(); ++j) {
        const float s = src[j] / 65535.0f, mo = m[j] / 65535.0f;
        // The cap comes before the opacity mix. With s = 0.8 and mo = 1 the sum 1.5 becomes 1, and
        // the mix gives 0.48 + 0.4 = 0.88; uncapped it would be 1.08.
        const float e = std::min(1.0f, (mo + s) * 0.7f + s * 0.3f);
        ref[j] = (uint16_t)(int)((s * 0.6f + e * 0.4f) * 65535.0f);
    }
    EXPECT_LE(arttest::maxDiff(out, ref), 1);
}

TEST_F(Moon, MissingTextureAnswersMinusOneUntouched)
{
    MP_UI_FreeTexturesData();
    const int W = 20, H = 20;
    const Pic src = arttest::randomPic(W, H, 1);
    auto p = moonParams(0.5f, 0.5f, 1.0f, 0.3f, 0.5f, 0.5f, 0.5f);
    int rc = 0;
    const Pic out = texturetest::run(MP_calcPixelMoon, src, W, H, *p, &rc, 7);
    EXPECT_EQ(rc, MP_ERR_TEXTURE);
    // The destination keeps its fill value 7, so on this error the kernel does not even copy the
    // source.
    EXPECT_EQ(out, Pic(src.size(), 7));
}

TEST_F(Moon, SameOnOneAndEightThreadsAndInPlace)
{
    const int W = 90, H = 70;
    const Pic src = arttest::randomPic(W, H, 4);
    auto p = moonParams(0.7f, 0.4f, 0.8f, 0.6f, 0.7f, 0.4f, 0.5f);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelMoon, src, W, H, *p, 7);
    // The first run covers the reduced addition. This one also wraps, as the glow radius of about
    // 133 exceeds the width of 90; TearDown switches the mode off again.
    p->p[6][0] = 3.0f; // a layer mode: the full task
    MP_UI_SetPanoramaMode(1);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelMoon, src, W, H, *p, 7);
}

} // namespace
