// Light frame and exposure fault against a plain reference of both passes
// (texture placed, recoloured, lit through the power table, weighted by the
// luminance curve; the aura from the blurred placement), the cases that leave
// the picture alone, the slot choice, the missing texture and scratch copy,
// and thread invariance.
#include "alloc_limit.h"
#include "artwork_fixture.h"
#include "../texture/texture_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>
#include <vector>

namespace {

using arttest::Pic;

// Lights pictures from small generated textures with the frame and exposure fault kernels and
// compares them with referenceLight, a scalar version of both passes. The reference stretches the
// rotated texture over the picture, lights the source with it, blurs the placed texture and lights
// the first result again for the aura. Textures must be in their slots before a kernel can use
// them, so SetUp fills three slots and TearDown frees them before the library's own teardown.
// Further tests cover a zero curve, a missing texture, threads and a failed allocation.
struct LightBorder : arttest::Library {
    void SetUp() override
    {
        arttest::Library::SetUp();
        for (int slot : {630, 633, 680})
            texturetest::putTexture(slot, 40, 30, 3, [slot](int x, int y, int c) {
                // A bright frame with coloured corners and a black middle.
                const bool edge = x < 8 || x >= 32 || y < 6 || y >= 24;
                // The slot number shifts the pattern, so a kernel that reads the wrong one of the
                // filled slots gives another picture; % 256 keeps the value in a byte.
                return edge ? (x * 5 + y * 3 + c * 60 + slot) % 256 : 0;
            });
    }
    void TearDown() override
    {
        MP_UI_FreeTexturesData();
        arttest::Library::TearDown();
    }
};

std::unique_ptr<MP_Params> lightParams(float type, float size, float angle, float intensity, float aura, float hue,
                                       float sat)
{
    auto p = arttest::params(8);
    p->p[0][0] = type;
    p->p[1][0] = size;
    p->p[2][0] = angle;
    p->p[3][0] = intensity;
    p->p[4][0] = aura;
    p->p[5][0] = hue;
    p->p[6][0] = sat;
    const float ys[6] = {0.2f, 0.5f, 0.7f, 0.9f, 1.0f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        // The curve row holds x and y in turn: x runs from 0 to 1.0 in steps of 0.2 in the even
        // columns, y sits in the odd ones.
        p->p[7][2 * k] = 0.2f * (float)k;
        p->p[7][2 * k + 1] = ys[k];
    }
    return p;
}

// Hue turn and saturation shift of a texel, by the hexagonal formulas.
void recolour(const float t[3], float dh, float ds, float out[3])
{
    const float mx = std::max({t[0], t[1], t[2]}), mn = std::min({t[0], t[1], t[2]});
    if (!(mx > 0.0f)) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    float d = mx - mn;
    // A grey texel has no spread; 0.001 keeps the hue division defined and still gives hue 0, as
    // the difference on top is 0 too.
    if (!(d > 0.0f))
        d = 0.001f;
    const float S = d / mx;
    float h = mx == t[0] ? (t[1] - t[2]) / d : (mx == t[1] ? (t[2] - t[0]) / d + 2.0f : (t[0] - t[1]) / d + 4.0f);
    float Hd = 60.0f * h;
    if (Hd < 0.0f)
        Hd += 360.0f;
    const float V = std::min(mx, 1.0f);
    const float S2 = std::min(1.0f, std::max(0.001f, S + ds));
    // dh counts full turns. The cases here stay within half a turn, so one wrap on each side
    // brings the hue back into range. Pure red with dh = 0.5 and ds = 0 lands on 180, sextant 3,
    // and comes out as cyan (0, 1, 1).
    float H2 = Hd + 360.0f * dh;
    if (H2 < 0.0f)
        H2 += 360.0f;
    if (H2 >= 360.0f)
        H2 -= 360.0f;
    const int i = (int)std::floor(H2 / 60.0f);
    const float f = H2 / 60.0f - i;
    const float p = (1 - S2) * V, q = (1 - S2 * f) * V, u = (1 - (1 - f) * S2) * V;
    const float table[6][3] = {{V, u, p}, {q, V, p}, {p, V, u}, {p, q, V}, {u, p, V}, {V, p, q}};
    for (int c = 0; c < 3; ++c)
        out[c] = i >= 0 && i < 6 ? table[i][c] : t[c];
    if (ds > 0.0f) {
        // When saturation is raised, a brighter texel gets more of its original colour mixed back
        // in, with its mean as the weight.
        const float w = (t[0] + t[1] + t[2]) * 0.33333f;
        for (int c = 0; c < 3; ++c)
            out[c] = out[c] * (1 - w) + t[c] * w;
    }
}

Pic referenceLight(const Pic &src, int W, int H, const MP_Params &p, int base, bool frame)
{
    // Type 0 picks base itself, 0.33 gives 9 * 0.33 + 0.05 = 3.02 and so base + 3, and 0.5 gives
    // base + 4.
    const int slot = base + (int)(9.0f * p.p[0][0] + 0.05f);
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    const uint8_t *t8 = (const uint8_t *)MP_UI_GetTexturePointer(slot);
    std::vector<uint16_t> tex((size_t)tw * th * 3);
    for (size_t i = 0; i < tex.size(); ++i)
        tex[i] = (uint16_t)(t8[i] * 256);
    EXPECT_EQ(MP_UI_RotateBuffer(tw, th, tex.data(), tex.data(), 0, 0.5f - p.p[2][0], 0.5f, 0.0f, 0.5f, 0.5f), 0);
    const float o = 1.0f + 0.5f * p.p[1][0];
    // The texture rectangle grows around the picture centre: width 70 and size 0.6 give o = 1.3,
    // left -10 and right 80. Only the part inside the picture is drawn, but u and v are still
    // measured from the full rectangle.
    const int left = (int)(0.5f * W - 0.5f * W * o), right = (int)(0.5f * W + 0.5f * W * o);
    const int top = (int)(0.5f * H - 0.5f * H * o), bottom = (int)(0.5f * H + 0.5f * H * o);
    Pic pic(src.size(), 0);
    for (int y = std::max(top, 0); y < std::min(bottom, H); ++y)
        for (int x = std::max(left, 0); x < std::min(right, W); ++x) {
            const float u = (float)(x - left) / (float)(right - left) * tw;
            const float v = (float)(y - top) / (float)(bottom - top) * th;
            // Positions on the texture's first line, or from its last line on, stay black. The
            // frame leaves out the outer columns in the same way, the exposure fault does not.
            if (!(v > 0 && v < th - 1) || (frame && !(u > 0 && u < tw - 1)))
                continue;
            uint16_t *d = &pic[((size_t)y * W + x) * 3];
            MP_tex2D16intBilinearToUShort(tw, th, tex.data(), d, d + 1, d + 2, u, v);
        }
    std::vector<float> curve(65536), power(65536);
    const float *k = p.p[7];
    MP_cubicSplineTable(0, 65536, curve.data(), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                        k[11]);
    const float e = 1.2f * p.p[3][0] + 1.0f;
    for (int i = 0; i < 65536; ++i)
        power[i] = powf(i * (1.0f / 65535.0f), e);
    const float opacity = p.p[8][1] * 0.01f;
    // True when the layer is below 100 percent opacity. It holds for the second pass too, where op
    // = 1 turns the mix into a plain clamp.
    const bool full = opacity < 1.0f;
    auto pass = [&](const Pic &in, float strength, float op) {
        Pic out(in.size());
        for (size_t i = 0; i < (size_t)W * H; ++i) {
            float s[3], t[3], r[3];
            for (int c = 0; c < 3; ++c) {
                s[c] = in[i * 3 + c] * (1.0f / 65535.0f);
                t[c] = pic[i * 3 + c] * (1.0f / 65535.0f);
            }
            recolour(t, p.p[5][0] - 0.5f, 2.0f * p.p[6][0] - 1.0f, r);
            const float L = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
            // The mask keeps the index inside the 65536 entries when rounding lifts L above 1.
            const float J = curve[(int)(L * 65535.0f) & 0xffff];
            for (int c = 0; c < 3; ++c) {
                const float a = strength * r[c];
                // J = 0 gives back s[c]. At J = 1 with s = 0.5, a = 0.2 and exponent 1.9 the power
                // table holds about 0.268, so v = 0.4 + 0.054 + 0.2 = 0.654.
                float v = s[c] * (1 - J) + ((1 - a) * s[c] + a * power[(int)(s[c] * 65535.0f)] + a) * J;
                if (full)
                    v = std::min(v, 1.0f) * op + s[c] * (1.0f - op);
                out[i * 3 + c] = v > 1.0f ? 65535 : (uint16_t)(int)(std::max(v, 0.0f) * 65535.0f);
            }
        }
        return out;
    };
    // This pass has to run before the blur, which overwrites pic; pass reads pic by reference, so
    // the second call sees the blurred light. The layer opacity goes into the first pass only.
    const Pic sharp = pass(src, p.p[3][0], opacity);
    // A 64 by 48 picture with aura 0.5 gives 48 * 0.3 * 0.5 * 3 * 0.5 = 10.8, cut to 10.
    const int K = (int)((float)std::min(W, H) * 0.3f * 0.5f * 3.0f * p.p[4][0]);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(K, 4, W, H, pic.data(), pic.data(), 6, 6), 0);
    return pass(sharp, 3.0f * p.p[4][0], 1.0f);
}

TEST_F(LightBorder, BothPassesFollowTheFormulas)
{
    struct Case {
        const char *what;
        int W, H;
        float type, size, angle, intensity, aura, hue, sat, opacity;
    } cases[] = {
        {"defaults", 64, 48, 0.0f, 0.0f, 0.0f, 0.75f, 0.5f, 0.5f, 0.5f, 100.0f},
        {"larger, turned, hue and saturation", 70, 50, 0.0f, 0.6f, 0.25f, 0.4f, 0.2f, 0.8f, 0.9f, 100.0f},
        {"slot 633, less saturation", 50, 60, 0.33f, 0.2f, 0.1f, 1.0f, 0.05f, 0.1f, 0.2f, 100.0f},
        {"half opacity, full task", 60, 40, 0.0f, 0.3f, 0.0f, 0.6f, 0.3f, 0.5f, 0.7f, 50.0f},
    };
    for (const Case &c : cases) {
        const Pic src = arttest::randomPic(c.W, c.H, 51);
        auto p = lightParams(c.type, c.size, c.angle, c.intensity, c.aura, c.hue, c.sat);
        p->p[8][1] = c.opacity;
        const Pic frame = referenceLight(src, c.W, c.H, *p, 630, true);
        EXPECT_GT(arttest::countDiff(frame, src, 2), 100) << c.what << ": the case adds light";
        EXPECT_LE(arttest::maxDiff(arttest::run(MP_calcPixelLightBorder, src, c.W, c.H, *p), frame), 2) << c.what;
        // Of the slots from 680 on just the first is filled, so the exposure fault runs with type
        // 0 alone.
        if (c.type == 0.0f) {
            const Pic fault = referenceLight(src, c.W, c.H, *p, 680, false);
            EXPECT_LE(arttest::maxDiff(arttest::run(MP_calcPixelFaultExposure, src, c.W, c.H, *p), fault), 2) << c.what;
        }
    }
}

TEST_F(LightBorder, BlackTextureOrZeroCurveLeavesThePicture)
{
    const int W = 50, H = 40;
    const Pic src = arttest::randomPic(W, H, 52);
    auto p = lightParams(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.3f, 0.9f);
    texturetest::setConstCurve(*p, 7, 0.0f);
    EXPECT_LE(arttest::maxDiff(arttest::run(MP_calcPixelLightBorder, src, W, H, *p), src), 1) << "curve at 0";
    auto q = lightParams(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.3f, 0.9f);
    texturetest::putTexture(630, 40, 30, 3, [](int, int, int) { return 0; });
    // Each of the two passes may lose one step to the float round trip.
    EXPECT_LE(arttest::maxDiff(arttest::run(MP_calcPixelLightBorder, src, W, H, *q), src), 2) << "black texture";
}

// With the curve at 0 for every luminance both passes weigh the light with
// 0: every 16-bit value in every channel comes back as itself, in both
// kernels, also with the texture stretched, turned and recoloured.
TEST_F(LightBorder, ZeroCurveKeepsEveryValueInBothKernels)
{
    // 256 * 256 is 65536 pixels, so i takes each 16-bit value once. Red counts up, green counts
    // down, and blue steps by 7919, which is odd and thus also reaches each value once modulo
    // 65536.
    const int W = 256, H = 256;
    Pic src((size_t)W * H * 3);
    for (int i = 0; i < W * H; ++i) {
        src[(size_t)i * 3] = (uint16_t)i;
        src[(size_t)i * 3 + 1] = (uint16_t)(65535 - i);
        src[(size_t)i * 3 + 2] = (uint16_t)((i * 7919) & 0xffff);
    }
    struct Case {
        const char *what;
        float size, angle, intensity, aura, hue, sat;
    } cases[] = {
        {"defaults", 0.0f, 0.0f, 0.75f, 0.5f, 0.5f, 0.5f},
        {"strongest, stretched, turned, recoloured", 0.6f, 0.25f, 1.0f, 1.0f, 0.3f, 0.9f},
    };
    for (const Case &c : cases)
        for (MP_KernelFunc k : {MP_calcPixelLightBorder, MP_calcPixelFaultExposure}) {
            SCOPED_TRACE(::testing::Message() << c.what << (k == MP_calcPixelLightBorder ? ", frame" : ", fault"));
            auto p = lightParams(0.0f, c.size, c.angle, c.intensity, c.aura, c.hue, c.sat);
            texturetest::setConstCurve(*p, 7, 0.0f);
            const Pic out = arttest::run(k, src, W, H, *p);
            size_t changed = 0;
            for (size_t i = 0; i < src.size(); ++i)
                changed += out[i] != src[i];
            EXPECT_EQ(changed, 0u);
            // The same light with the curve at 1 does change the picture.
            texturetest::setConstCurve(*p, 7, 1.0f);
            EXPECT_GT(arttest::countDiff(arttest::run(k, src, W, H, *p), src, 2), 1000);
        }
}

TEST_F(LightBorder, MissingTextureAnswersMinusOneUntouched)
{
    const int W = 30, H = 20;
    const Pic src = arttest::randomPic(W, H, 53);
    auto p = lightParams(0.5f, 0.0f, 0.0f, 0.75f, 0.5f, 0.5f, 0.5f); // slot 634 and 684 are empty
    for (MP_KernelFunc k : {MP_calcPixelLightBorder, MP_calcPixelFaultExposure}) {
        int rc = 0;
        const Pic out = texturetest::run(k, src, W, H, *p, &rc, 7);
        EXPECT_EQ(rc, MP_ERR_TEXTURE);
        // The output was filled with 7 beforehand, so a picture of nothing but 7 shows that the
        // kernel left it alone.
        EXPECT_EQ(out, Pic(src.size(), 7));
    }
}

TEST_F(LightBorder, SameOnOneAndEightThreadsAndInPlace)
{
    const int W = 72, H = 54;
    const Pic src = arttest::randomPic(W, H, 54);
    auto p = lightParams(0.0f, 0.3f, 0.1f, 0.7f, 0.4f, 0.6f, 0.7f);
    for (MP_KernelFunc k : {MP_calcPixelLightBorder, MP_calcPixelFaultExposure}) {
        mptest::expectThreadAndPlaceInvariant(k, src, W, H, *p, 7);
        auto q = *p;
        q.p[8][1] = 30.0f;
        mptest::expectThreadAndPlaceInvariant(k, src, W, H, q, 7);
        // Back to full opacity, so that the geometry row alone sets this run apart from the first.
        q.p[8][1] = 100.0f;
        q.p[9][0] = 1.0f; // a selective geometry
        for (int j = 1; j < 8; ++j)
            q.p[9][j] = 0.5f;
        mptest::expectThreadAndPlaceInvariant(k, src, W, H, q, 7);
    }
}

// Without the scratch picture the kernels answer -1 and write nothing,
// rather than draw the light at full strength where a blend was asked for.
// The child limits its address space so that the pictures fit but the
// scratch picture does not.
[[maybe_unused]] void missingScratchChild(MP_KernelFunc k)
{
    const int W = 4000000, H = 1;
    Pic src((size_t)W * 3, 1000), dst((size_t)W * 3, 7);
    auto p = lightParams(0.0f, 0.0f, 0.0f, 0.75f, 0.5f, 0.5f, 0.5f);
    p->p[8][1] = 50.0f;
    MP_UpdateBuffer(1);
    // The limit comes after both pictures, 24 MB each, are allocated, so it cannot refuse them and
    // the kernel call is what runs short.
    arttest::limitAddressSpace();
    const int rc = k(W, H, src.data(), dst.data(), 6, 6, p.get());
    bool untouched = true;
    for (uint16_t v : dst)
        untouched = untouched && v == 7;
    // _exit ends the child at once, with no destructors or exit handlers that might need memory
    // under the limit; code 0 stands for both conditions together.
    _exit(rc == -1 && untouched ? 0 : 1);
}

TEST_F(LightBorder, MissingScratchAnswersMinusOne)
{
#ifdef MP_NO_RLIMIT
    GTEST_SKIP() << "address-space limits do not mix with sanitizers";
#else
    // This style runs the test binary anew for the child, so SetUp fills the texture slots there
    // too and a missing texture is not what makes the kernel fail.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(missingScratchChild(MP_calcPixelLightBorder), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(missingScratchChild(MP_calcPixelFaultExposure), ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
