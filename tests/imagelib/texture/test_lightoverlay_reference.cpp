// Glow against a plain loop written from its formulas, on a small picture:
// the expanded and turned texture, the scaled paste with its strict bounds,
// the recolouring of the light (hue turn, saturation shift, keep-bright), the
// power table, the luminance mask of the curve and the per-pixel sum, then
// the blurred second pass over the first pass's result.
//
// The library services the kernel is built from (turning a buffer, the
// bilinear sample, the box blur, the spline table) are called as they are:
// they have their own tests; everything the kernel adds is written out here.
// Every float step keeps the formula's order, so the bits must match.
#include "texture_fixture.h"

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
    float curve[12];
};

std::unique_ptr<MP_Params> glowParams(const GlowSettings &g)
{
    auto p = params(8);
    p->p[0][0] = 0.0f;
    p->p[1][0] = g.size;
    p->p[2][0] = g.angle;
    p->p[3][0] = g.k;
    p->p[4][0] = g.hue;
    p->p[5][0] = g.sat;
    p->p[6][0] = g.px;
    p->p[6][1] = g.py;
    for (int i = 0; i < 12; ++i)
        p->p[7][i] = g.curve[i];
    return p;
}

uint16_t store(float v)
{
    if (v > 1.0f)
        return 65535;
    const float x = v * 65535.0f;
    return x >= 0.0f ? (uint16_t)(int)x : 0;
}

Pic referenceGlow(const Pic &src, int W, int H, const std::vector<uint8_t> &tex, int tw, int th, const GlowSettings &g,
                  const MP_Params &p)
{
    const float inv = 1.0f / 65535.0f;
    // expanded texture b * 256, turned about its centre
    std::vector<uint16_t> B(tex.size());
    for (size_t i = 0; i < tex.size(); ++i)
        B[i] = (uint16_t)(tex[i] * 256);
    MP_UI_RotateBuffer(tw, th, B.data(), B.data(), 0, 1.0f - g.angle, 0.5f, 0.0f, 0.5f, 0.5f);

    // paste
    std::vector<uint16_t> overlay((size_t)W * H * 3, 0);
    const float F = (float)std::max(W, H) * (0.01f + 1.99f * g.size) / (float)tw;
    const float hx = 0.5f * (float)tw * F, hy = 0.5f * (float)th * F;
    const float cx = (float)W * g.px, cy = (float)H * g.py;
    const int x0 = (int)(cx - hx), x1 = (int)(cx + hx), y0 = (int)(cy - hy), y1 = (int)(cy + hy);
    for (int y = std::clamp(y0, 0, H); y < std::clamp(y1, 0, H); ++y)
        for (int x = std::clamp(x0, 0, W); x < std::clamp(x1, 0, W); ++x) {
            const float ty = (float)(y - y0) / (float)(y1 - y0) * (float)th;
            const float tx = (float)(x - x0) * (float)tw / (float)(x1 - x0);
            if (!(tx > 0.0f && tx < (float)(tw - 1) && ty > 0.0f && ty < (float)(th - 1)))
                continue;
            uint16_t *o = &overlay[((size_t)y * W + x) * 3];
            MP_tex2D16intBilinearToUShort(tw, th, B.data(), &o[0], &o[1], &o[2], tx, ty);
        }

    // tables
    const float e = 1.0f + 1.2f * g.k;
    std::vector<float> P(65536), curve(65536);
    for (int i = 0; i < 65536; ++i)
        P[i] = std::pow((float)i / 65535.0f, e);
    const float *c = g.curve;
    MP_cubicSplineTable(0, 65536, curve.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                        c[11]);

    const float h = g.hue - 0.5f, s = 2.0f * g.sat - 1.0f;
    Pic in = src, out(src.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < (size_t)W * H; ++i) {
            const uint16_t *ov = &overlay[i * 3];
            Rgb o{(float)ov[0] * inv, (float)ov[1] * inv, (float)ov[2] * inv};
            if (ov[0] != 0 || ov[1] != 0 || ov[2] != 0)
                o = recolour(o, h, s);
            const float sc[3] = {(float)in[i * 3] * inv, (float)in[i * 3 + 1] * inv, (float)in[i * 3 + 2] * inv};
            const float L = p.lumr * sc[0] + p.lumg * sc[1] + p.lumb * sc[2];
            const float m = curve[(unsigned)(int)(L * 65535.0f) % 65536u];
            const float oc[3] = {o.r, o.g, o.b};
            for (int ch = 0; ch < 3; ++ch) {
                const float a = g.k * oc[ch];
                const float r = sc[ch] * (1.0f - m) + ((1.0f - a) * sc[ch] + a * P[(int)(sc[ch] * 65535.0f)] + a) * m;
                out[i * 3 + ch] = store(r);
            }
        }
        if (pass == 0) {
            MP_MT_BlurUnsignedShort3BufferKernelSize((int)((float)std::min(W, H) * 0.48f), 4, W, H, overlay.data(),
                                                     overlay.data(), 6, 6);
            in = out;
        }
    }
    return out;
}

} // namespace

TEST_F(Library, GlowMatchesThePlainLoop)
{
    const int tw = 21, th = 21;
    std::vector<uint8_t> tex((size_t)tw * th * 3);
    putTexture(600, tw, th, 3, [&](int x, int y, int c) {
        const float dx = (float)(x - tw / 2) / (float)tw, dy = (float)(y - th / 2) / (float)th;
        const float r = std::sqrt(dx * dx + dy * dy);
        int v = std::max(0, (int)(255.0f * (1.0f - 1.6f * r)));
        v = c == 0 ? v : (c == 1 ? v * (x + 3) / (tw + 3) : v * (th - y) / th);
        tex[((size_t)y * tw + x) * 3 + c] = (uint8_t)v;
        return v;
    });
    const GlowSettings cases[] = {
        // a light partly off the right edge, turned, with a tint that keeps
        // its brightness and a rising-then-falling mask
        {0.45f, 0.3f, 0.75f, 0.6f, 0.7f, 0.7f, 0.55f, {0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.4f}},
        // small and central, desaturated, full mask, strong intensity
        {0.2f, 0.9f, 1.0f, 0.1f, 0.2f, 0.45f, 0.4f, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}},
        // larger than the picture, hue turned back by nearly half a turn
        {1.0f, 0.5f, 0.4f, 0.02f, 0.5f, 0.5f, 0.5f, {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 1.0f}},
    };
    const int W = 24, H = 17;
    const Pic src = randomPic(W, H, 11);
    for (const GlowSettings &g : cases) {
        SCOPED_TRACE("size " + std::to_string(g.size) + " angle " + std::to_string(g.angle));
        auto p = glowParams(g);
        const Pic want = referenceGlow(src, W, H, tex, tw, th, g, *p);
        EXPECT_NE(want, src);
        const Pic got = run(MP_calcPixelStructureGlow, src, W, H, *p);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << "pixel " << i / 3 % W << "," << i / 3 / W << " channel " << i % 3;
    }
}
