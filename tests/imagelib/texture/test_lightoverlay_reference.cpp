// Glow, firework and spot against plain loops written from their formulas,
// on small pictures: the expanded and turned texture (the spot: its canvas
// through the sharpness table), the scaled paste with its strict bounds (the
// firework: with its random offset map), the recolouring of the light (hue
// turn, saturation shift, keep-bright), the power table, the luminance mask
// of the curve and the per-pixel sum, then the blurred later passes over the
// previous pass's result.
//
// The library services the kernels are built from (turning a buffer, the
// bilinear samples, the box blur, the spline table, the random generator)
// are called as they are: they have their own tests; everything the kernels
// add is written out here.
// Every float step keeps the formula's order, so the bits must match.
#include "texture_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace texturetest;

namespace {

struct Rgb {
    float r, g, b;
};

// Hue turn h (turns) and saturation shift s of a 0..1 texel, through HSV,
// mixed back towards the texel by its brightness when s > 0.
Rgb recolour(Rgb t, float h, float s)
{
    const float mx = std::max(t.r, std::max(t.g, t.b)), mn = std::min(t.r, std::min(t.g, t.b));
    float d = mx - mn;
    if (d <= 0.0f)
        d = 0.001f;
    float H = 0.0f, S = 0.0f, V = 0.0f;
    if (mx != 0.0f) {
        S = d / mx;
        if (t.r == mx)
            H = (t.g - t.b) / d;
        else if (t.g == mx)
            H = (t.b - t.r) / d + 2.0f;
        else
            H = (t.r - t.g) / d + 4.0f;
        H = 60.0f * H;
        if (H < 0.0f)
            H += 360.0f;
        V = std::min(1.0f, std::max(0.0f, mx));
    }
    S = std::min(1.0f, std::max(0.001f, S + s));
    H = H + 360.0f * h;
    if (H < 0.0f)
        H += 360.0f;
    if (H >= 360.0f)
        H -= 360.0f;
    const int i = (int)std::floor(H / 60.0f);
    const float f = H / 60.0f - (float)i;
    const float p = V * (1.0f - S), q = V * (1.0f - S * f), u = V * (1.0f - S * (1.0f - f));
    Rgb r = t;
    switch (i) {
    case 0: r = {V, u, p}; break;
    case 1: r = {q, V, p}; break;
    case 2: r = {p, V, u}; break;
    case 3: r = {p, q, V}; break;
    case 4: r = {u, p, V}; break;
    case 5: r = {V, p, q}; break;
    default: break;
    }
    if (s > 0.0f) {
        const float z = (t.r + t.g + t.b) * 0.33333f;
        r = {r.r * (1.0f - z) + t.r * z, r.g * (1.0f - z) + t.g * z, r.b * (1.0f - z) + t.b * z};
    }
    return r;
}

struct GlowSettings {
    float size, angle, k, hue, sat, px, py;
    float curve[12]; // glow: the mask; firework: curve[0] is "Zufall"
};

std::unique_ptr<MP_Params> glowParams(const GlowSettings &g, bool firework)
{
    auto p = params(8);
    p->p[0][0] = 0.0f;
    p->p[1][0] = g.size;
    p->p[2][0] = g.angle;
    p->p[3][0] = g.k;
    p->p[4][0] = g.hue;
    p->p[5][0] = g.sat;
    if (firework) {
        p->p[6][0] = g.curve[0];
        p->p[7][0] = g.px;
        p->p[7][1] = g.py;
    } else {
        p->p[6][0] = g.px;
        p->p[6][1] = g.py;
        for (int i = 0; i < 12; ++i)
            p->p[7][i] = g.curve[i];
    }
    return p;
}

// The W x H overlay gets B (bw x bh) scaled to 2 hx x 2 hy around (W px,
// H py); with an offset map each pixel samples B at its own offset.
void pasteRef(std::vector<uint16_t> &overlay, int W, int H, const std::vector<uint16_t> &B, int bw, int bh, float hx,
              float hy, float px, float py, const std::vector<uint16_t> *offsets)
{
    const float cx = (float)W * px, cy = (float)H * py;
    const int x0 = (int)(cx - hx), x1 = (int)(cx + hx), y0 = (int)(cy - hy), y1 = (int)(cy + hy);
    for (int y = std::clamp(y0, 0, H); y < std::clamp(y1, 0, H); ++y)
        for (int x = std::clamp(x0, 0, W); x < std::clamp(x1, 0, W); ++x) {
            const float ty = (float)(y - y0) / (float)(y1 - y0) * (float)bh;
            float tx = (float)(x - x0) * (float)bw / (float)(x1 - x0);
            if (!(tx > 0.0f && tx < (float)(bw - 1) && ty > 0.0f && ty < (float)(bh - 1)))
                continue;
            float sy = ty;
            if (offsets) {
                int o0, o1, o2;
                MP_tex2D16intBilinearToInt(bw, bh, offsets->data(), &o0, &o1, &o2, tx, ty);
                tx = tx + ((float)o0 / 32767.0f * 10.0f - 5.0f);
                sy = ty + ((float)o1 / 32767.0f * 10.0f - 5.0f);
                if (!(tx > 0.0f && tx < (float)(bw - 1) && sy > 0.0f && sy < (float)(bh - 1)))
                    continue;
            }
            uint16_t *o = &overlay[((size_t)y * W + x) * 3];
            MP_tex2D16intBilinearToUShort(bw, bh, B.data(), &o[0], &o[1], &o[2], tx, sy);
        }
}

// The pixels the paste reached (a case that pastes nothing proves little).
int litPixels(const std::vector<uint16_t> &overlay)
{
    int n = 0;
    for (size_t i = 0; i < overlay.size(); i += 3)
        n += overlay[i] > 0 || overlay[i + 1] > 0 || overlay[i + 2] > 0;
    return n;
}

uint16_t store(float v)
{
    if (v > 1.0f)
        return 65535;
    const float x = v * 65535.0f;
    return x >= 0.0f ? (uint16_t)(int)x : 0;
}

Pic referenceGlow(const Pic &src, int W, int H, const std::vector<uint8_t> &tex, int tw, int th, const GlowSettings &g,
                  const MP_Params &p, bool firework, int *lit)
{
    const float inv = 1.0f / 65535.0f;
    // expanded texture b * 256, turned about its centre
    std::vector<uint16_t> B(tex.size());
    for (size_t i = 0; i < tex.size(); ++i)
        B[i] = (uint16_t)(tex[i] * 256);
    EXPECT_EQ(MP_UI_RotateBuffer(tw, th, B.data(), B.data(), 0, 1.0f - g.angle, 0.5f, 0.0f, 0.5f, 0.5f), MP_OK);

    // the firework's offset map: "Zufall" reseeds r times, then four draws a
    // texel (magnitude and sign of x, then of y)
    std::vector<uint16_t> offsets;
    if (firework) {
        const int r = (int)(g.curve[0] * 1000.0f);
        MP_UI_SetRandomSeed(305419896);
        for (int i = 0; i < r; ++i) {
            const int a = MP_rand();
            const int b = MP_rand();
            MP_UI_SetRandomSeed((b & 0xffff) * 32768 + (a & 0xffff));
        }
        offsets.assign((size_t)tw * th * 3, 0);
        for (size_t i = 0; i < (size_t)tw * th; ++i)
            for (int c = 0; c < 2; ++c) {
                int m = (MP_rand() & 0x3fff) * r / 1000;
                if (MP_rand() % 2 == 1)
                    m = -m;
                offsets[i * 3 + c] = (uint16_t)(16384 + m);
            }
    }
    std::vector<uint16_t> overlay((size_t)W * H * 3, 0);
    const float F = (float)std::max(W, H) * (firework ? 0.01f + 0.29f * g.size : 0.01f + 1.99f * g.size) / (float)tw;
    pasteRef(overlay, W, H, B, tw, th, 0.5f * (float)tw * F, 0.5f * (float)th * F, g.px, g.py,
             firework ? &offsets : nullptr);
    *lit = litPixels(overlay);

    // tables
    const float k = firework ? 1.9f * g.k : g.k;
    const float e = 1.0f + 1.2f * k;
    std::vector<float> P(65536), curve(65536);
    for (int i = 0; i < 65536; ++i)
        P[i] = std::pow((float)i / 65535.0f, e);
    const float *c = g.curve;
    MP_cubicSplineTable(0, 65536, curve.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                        c[11]);

    const float h = g.hue - 0.5f, s = 2.0f * g.sat - 1.0f;
    Pic in = src, out(src.size());
    const int passes = firework ? 3 : 2;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < (size_t)W * H; ++i) {
            const uint16_t *ov = &overlay[i * 3];
            Rgb o{(float)ov[0] * inv, (float)ov[1] * inv, (float)ov[2] * inv};
            if (ov[0] != 0 || ov[1] != 0 || ov[2] != 0)
                o = recolour(o, h, s);
            const float sc[3] = {(float)in[i * 3] * inv, (float)in[i * 3 + 1] * inv, (float)in[i * 3 + 2] * inv};
            const float L = p.lumr * sc[0] + p.lumg * sc[1] + p.lumb * sc[2];
            const float m = firework ? 1.0f : curve[(unsigned)(int)(L * 65535.0f) % 65536u];
            const float oc[3] = {o.r, o.g, o.b};
            for (int ch = 0; ch < 3; ++ch) {
                const float a = k * oc[ch];
                const float r = sc[ch] * (1.0f - m) + ((1.0f - a) * sc[ch] + a * P[(int)(sc[ch] * 65535.0f)] + a) * m;
                out[i * 3 + ch] = store(r);
            }
        }
        if (pass < passes - 1) {
            const float share = !firework ? 0.48f : (pass == 0 ? 0.02f : 0.06f);
            EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize((int)((float)std::min(W, H) * share), 4, W, H,
                                                               overlay.data(), overlay.data(), 6, 6),
                      MP_OK);
            in = out;
        }
    }
    return out;
}

} // namespace

namespace {

// A coloured light falling off from the centre into a slot; returns its texels.
std::vector<uint8_t> putLight(int slot, int tw, int th, float falloff)
{
    std::vector<uint8_t> tex((size_t)tw * th * 3);
    putTexture(slot, tw, th, 3, [&](int x, int y, int c) {
        const float dx = (float)(x - tw / 2) / (float)tw, dy = (float)(y - th / 2) / (float)th;
        const float r = std::sqrt(dx * dx + dy * dy);
        int v = std::max(0, (int)(255.0f * (1.0f - falloff * r)));
        v = c == 0 ? v : (c == 1 ? v * (x + 3) / (tw + 3) : v * (th - y) / th);
        tex[((size_t)y * tw + x) * 3 + c] = (uint8_t)v;
        return v;
    });
    return tex;
}

struct SpotSettings {
    float size, angle, k, sharpness, px, py, colour[3];
};

std::unique_ptr<MP_Params> spotParams(const SpotSettings &g)
{
    auto p = params(7);
    p->p[0][0] = 0.0f;
    p->p[1][0] = g.size;
    p->p[2][0] = g.angle;
    p->p[3][0] = g.k;
    p->p[4][0] = g.sharpness;
    p->p[5][0] = g.px;
    p->p[5][1] = g.py;
    for (int c = 0; c < 3; ++c)
        p->p[6][2 + c] = g.colour[c];
    return p;
}

Pic referenceSpot(const Pic &src, int W, int H, const std::vector<uint8_t> &tex, int tw, int th, const SpotSettings &g,
                  int *lit)
{
    const int N = 1174;
    const float e = 1.0f + 2.0f * g.sharpness;
    std::vector<int> C(65536);
    for (int i = 0; i < 65536; ++i)
        C[i] = (int)(65535.0f * std::pow((float)i / 65535.0f, e));
    // the texture with its last texel at canvas pixel (1098, 1098)
    std::vector<uint16_t> canvas((size_t)N * N * 3, 0);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            for (int c = 0; c < 3; ++c)
                canvas[((size_t)(1099 - th + y) * N + (1099 - tw + x)) * 3 + c] =
                    (uint16_t)C[tex[((size_t)y * tw + x) * 3 + c] * 256];
    EXPECT_EQ(
        MP_UI_RotateBuffer(N, N, canvas.data(), canvas.data(), 0, 1.0f - (g.angle + 0.125f), 0.5f, 0.0f, 0.5f, 0.5f),
        MP_OK);
    std::vector<uint16_t> overlay((size_t)W * H * 3, 0);
    const float F = (float)std::max(W, H) * (0.01f + 2.99f * g.size) / (float)N;
    pasteRef(overlay, W, H, canvas, N, N, 587.0f * F, 587.0f * F, g.px, g.py, nullptr);
    *lit = litPixels(overlay);
    const float inv = 1.0f / 65535.0f;
    Pic out(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        out[i] = store((float)src[i] * inv + (float)overlay[i] * inv * g.colour[i % 3] * g.k);
    return out;
}

} // namespace

TEST_F(Library, GlowMatchesThePlainLoop)
{
    const int tw = 21, th = 21;
    const std::vector<uint8_t> tex = putLight(600, tw, th, 1.6f);
    const GlowSettings cases[] = {
        // a light partly off the right edge, turned, with a tint that keeps
        // its brightness and a rising-then-falling mask
        {0.45f,
         0.3f,
         0.75f,
         0.6f,
         0.7f,
         0.7f,
         0.55f,
         {0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.4f}},
        // small and central, desaturated, full mask, strong intensity
        {0.2f,
         0.9f,
         1.0f,
         0.1f,
         0.2f,
         0.45f,
         0.4f,
         {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}},
        // larger than the picture, hue turned back by nearly half a turn
        {1.0f,
         0.5f,
         0.4f,
         0.02f,
         0.5f,
         0.5f,
         0.5f,
         {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 1.0f}},
    };
    const int W = 24, H = 17;
    const Pic src = randomPic(W, H, 11);
    for (const GlowSettings &g : cases) {
        SCOPED_TRACE("size " + std::to_string(g.size) + " angle " + std::to_string(g.angle));
        auto p = glowParams(g, false);
        int lit = 0;
        const Pic want = referenceGlow(src, W, H, tex, tw, th, g, *p, false, &lit);
        EXPECT_GT(lit, 20);
        const Pic got = run(MP_calcPixelStructureGlow, src, W, H, *p);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << "pixel " << i / 3 % W << "," << i / 3 / W << " channel " << i % 3;
    }
}

TEST_F(Library, FireworkMatchesThePlainLoop)
{
    const int tw = 23, th = 19;
    const std::vector<uint8_t> tex = putLight(720, tw, th, 1.2f);
    struct Case {
        int W, H;
        GlowSettings g;
    };
    // "Zufall" 0 (no offsets), the default, and 1 (up to 5 texels, pixels
    // whose offset leaves the texture stay dark); the larger picture has
    // blurs of 1 and 3 pixels between the passes, the largest of 3 and 9
    const Case cases[] = {
        {24, 17, {1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.45f, {0.0f}}},
        {24, 17, {1.0f, 0.2f, 0.8f, 0.3f, 0.9f, 0.4f, 0.6f, {0.5f}}},
        {61, 53, {1.0f, 0.7f, 0.6f, 0.8f, 0.1f, 0.55f, 0.5f, {1.0f}}},
        {61, 53, {0.6f, 0.5f, 0.3f, 0.5f, 0.6f, 0.2f, 0.3f, {0.25f}}},
        {157, 151, {0.9f, 0.4f, 0.7f, 0.6f, 0.4f, 0.5f, 0.5f, {0.75f}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " Zufall " + std::to_string(c.g.curve[0]));
        const Pic src = randomPic(c.W, c.H, 12);
        auto p = glowParams(c.g, true);
        int lit = 0;
        const Pic want = referenceGlow(src, c.W, c.H, tex, tw, th, c.g, *p, true, &lit);
        EXPECT_GT(lit, 20);
        const Pic got = run(MP_calcPixelStructureFirework, src, c.W, c.H, *p);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << "pixel " << i / 3 % c.W << "," << i / 3 / c.W << " channel " << i % 3;
    }
}

TEST_F(Library, SpotMatchesThePlainLoop)
{
    const int tw = 301, th = 280;
    const std::vector<uint8_t> tex = putLight(760, tw, th, 1.4f);
    // the spot sits near the canvas's bottom-right corner: the positions
    // bring it into the photo, unturned and turned by 45, 90 and 180 degrees
    const SpotSettings cases[] = {
        {1.0f, 0.375f, 0.5f, 0.1f, -0.42f, -0.8f, {1.0f, 0.8f, 0.6f}},
        {1.0f, 0.625f, 1.0f, 0.5f, 1.42f, -0.8f, {0.3f, 1.0f, 1.0f}},
        {0.9f, 0.5f, 0.8f, 0.3f, 0.5f, -1.2f, {0.5f, 0.5f, 1.0f}},
        {1.0f, 0.875f, 0.7f, 0.0f, 1.42f, 1.8f, {1.0f, 1.0f, 1.0f}},
    };
    const int W = 24, H = 17;
    const Pic src = randomPic(W, H, 13);
    for (const SpotSettings &g : cases) {
        SCOPED_TRACE("angle " + std::to_string(g.angle) + " position " + std::to_string(g.px));
        auto p = spotParams(g);
        int lit = 0;
        const Pic want = referenceSpot(src, W, H, tex, tw, th, g, &lit);
        EXPECT_GT(lit, 100);
        const Pic got = run(MP_calcPixelStructureSpot, src, W, H, *p);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << "pixel " << i / 3 % W << "," << i / 3 / W << " channel " << i % 3;
    }
}
