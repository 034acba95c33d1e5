// Lens glow and lens flare against a plain reference that tests every spot
// at every pixel (no band, row or column filter), over the shape exponents,
// ray counts and light positions; size 0, white pixels, the blend pass with
// the untouched source, and thread invariance.
#include "artwork_fixture.h"
#include "dispatch/mp_blend.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using arttest::Pic;

// Recomputes the glow and flare pictures pixel by pixel and compares them with the kernels, which
// may differ by one step. Both effects are sums of light spots from a table: reference places each
// spot, shapes its falloff, adds it to the source colour, cuts to 16 bits and then mixes with the
// source when a layer mode or lower opacity asks for it. roundTrip gives the picture to expect
// where no light is added.
struct LensLight : arttest::Library {};

constexpr float kInv = 1.0f / 65535.0f; // pixels as the library reads them

// t is the place on the line from the light (0) through the picture centre (1), rho the relative
// size, a the colour, z the share of the ray pattern in the brightness, and type picks the falloff
// in the switch of reference.
struct SpotRow {
    float t, rho, a[3], z;
    int type;
};

const SpotRow kGlow[] = {{0, 2, {1, 1, 1}, 1, 2}, {0, 2, {1, 1, 1}, 0, 5}};
// reference holds the row count 20 as a literal, so a row added or removed here needs the same
// change there.
const SpotRow kFlare[] = {
    {-0.72f, 0.11f, {0.12f, 0.12f, 0.26f}, 0.5f, 3},
    {-0.55f, 0.04f, {0.12f, 0.28f, 0.16f}, 0.2f, 2},
    {-0.3f, 0.15f, {0.16f, 0.15f, 0.1f}, 0.2f, 1},
    {0, 2, {0.8f, 0.8f, 0.8f}, 1, 2},
    {0, 2, {0.8f, 0.8f, 0.8f}, 0, 5},
    {0, 0.43f, {0.08f, 0.04f, 0.04f}, 0.3f, 4},
    {0.55f, 0.1f, {0.1f, 0.1f, 0.26f}, 0.5f, 3},
    {0.6f, 0.2f, {0.12f, 0.12f, 0.26f}, 0.5f, 3},
    {0.65f, 0.13f, {0.15f, 0.2f, 0.25f}, 0.5f, 3},
    {0.9f, 0.11f, {0.18f, 0.17f, 0.12f}, 0.5f, 3},
    {1.05f, 0.01f, {0.1f, 0.3f, 0.1f}, 0.2f, 2},
    {1.2f, 0.02f, {0.1f, 0.2f, 0.1f}, 0.2f, 2},
    {1.38f, 0.12f, {0.18f, 0.17f, 0.12f}, 0.5f, 3},
    {1.53f, 0.17f, {0.18f, 0.17f, 0.12f}, 0.5f, 3},
    {1.58f, 0.08f, {0.18f, 0.17f, 0.12f}, 0.5f, 3},
    {1.82f, 0.09f, {0.08f, 0.14f, 0.06f}, 0.5f, 3},
    {1.85f, 0.04f, {0.06f, 0.08f, 0.16f}, 0.2f, 2},
    {2.3f, 0.28f, {0.19f, 0.17f, 0.04f}, 0.5f, 3},
    {2.7f, 0.5f, {0.1f, 0.1f, 0.1f}, 0.3f, 4},
    {3.3f, 0.9f, {0.09f, 0.05f, 0.03f}, 0.3f, 4},
};

std::unique_ptr<MP_Params> lensParams(float I, float S, float shape, float rays, float strength, float px, float py,
                                      float r, float g, float b)
{
    auto p = arttest::params(7);
    p->p[0][0] = I;
    p->p[1][0] = S;
    p->p[2][0] = shape;
    p->p[3][0] = rays;
    p->p[4][0] = strength;
    p->p[5][0] = px;
    p->p[5][1] = py;
    p->p[6][2] = r;
    p->p[6][3] = g;
    p->p[6][4] = b;
    return p;
}

Pic reference(const Pic &src, int W, int H, const MP_Params &p, bool flare)
{
    const float I = flare ? 2.0f * p.p[0][0] : p.p[0][0], S = p.p[1][0];
    // Shape 0 gives the exponent 0.4 (concave star), 0.1875 gives 1 (diamond), 0.5 gives 2
    // (circle) and 1 gives 3.6 (nearly a square).
    const float P = (0.5f + (p.p[2][0] - 0.5f) * 0.8f) * 4.0f;
    // The flare cuts the ray count to a whole number: rays 0.15 gives 0.16 * 47 = 7.52, so 7 + 3 =
    // 10. The glow keeps the fraction, 12.4 for rays 0.2.
    const float N = flare ? (float)((int)((0.01f + p.p[3][0]) * 47.0f) + 3) : p.p[3][0] * 47.0f + 3.0f;
    const float Q = p.p[4][0], px = p.p[5][0], py = p.p[5][1];
    // The 0.001 keeps the length above 0 for a black light colour, so the division below stays
    // defined.
    float u[3] = {p.p[6][2] + 0.001f, p.p[6][3] + 0.001f, p.p[6][4] + 0.001f};
    const float ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (float &c : u)
        c /= ul;
    const SpotRow *spots = flare ? kFlare : kGlow;
    const int count = flare ? 20 : 2;
    const int type = (int)p.p[7][0];
    const float opacity = p.p[7][1] * 0.01f;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t o = ((size_t)y * W + x) * 3;
            const float s[3] = {src[o] * kInv, src[o + 1] * kInv, src[o + 2] * kInv};
            float c[3] = {s[0], s[1], s[2]};
            for (int k = 0; k < count; ++k) {
                const SpotRow &sp = spots[k];
                const float sx = px * W + sp.t * (0.5f * W - px * W), sy = py * H + sp.t * (0.5f * H - py * H);
                const float R = 0.5f * std::min(W, H) * sp.rho * 2.0f * S;
                const float Rp = std::pow(R, P), inner = flare && sp.type == 4 ? std::pow(0.85f * R, P) : 0.0f;
                const float dx = sx - x, dy = sy - y;
                const float d = std::pow(std::fabs(dx), P) + std::pow(std::fabs(dy), P);
                // Size 0 makes Rp 0, so no d is below it and the division by Rp is not reached.
                // For flare spots other than type 4 inner is 0, which leaves out a pixel exactly
                // on the spot's centre, where d is 0; the glow draws that pixel.
                if (!(d < Rp) || (flare && !(d > inner)))
                    continue;
                const float rho = 1.0f - std::sqrt(d / Rp);
                // rho falls from 1 at the spot's centre to 0 at its edge. With z = 1 and Q = 0.3
                // the angle factor swings between 0.35 and 0.65; with z = 0 it is 1 and no rays
                // show.
                const float g = ((Q * std::sin(std::atan2(dy, dx) * N) * 0.5f + 0.5f) * sp.z + (1.0f - sp.z)) * rho;
                float v, h;
                switch (sp.type) {
                case 1:
                    h = 1.0f - g;
                    // Climbs to 1 at h = 0.9 and drops back to 0 at the edge, which makes a bright
                    // rim: g = 0.05 gives h = 0.95 and v = 0.5.
                    v = h < 0.9f ? h / 0.9f : (h - 0.9f) * -10.0f + 1.0f;
                    break;
                case 2: v = g * g; break;
                case 3:
                    h = 1.0f - std::sqrt(std::sqrt(g * g * g));
                    v = h < 0.9f ? h / 0.9f : (h - 0.9f) * -10.0f + 1.0f;
                    break;
                case 4:
                    h = 1.0f - g;
                    // Type 4 is a thin ring between h = 0.9 and 1 with its peak at 0.95. The
                    // continue moves on to the next spot, as this one adds nothing here.
                    if (h < 0.9f)
                        continue;
                    v = h < 0.95f ? (h - 0.9f) * 20.0f : (h - 0.95f) * -20.0f + 1.0f;
                    break;
                default: v = g * g * g * g;
                }
                for (int ch = 0; ch < 3; ++ch)
                    c[ch] += v * I * sp.a[ch] * u[ch];
            }
            // The sum is cut to whole 16-bit steps before the mix, because the blend pass works on
            // the stored effect pixels and not on the exact sum.
            for (float &ch : c)
                ch = ch < 0.0f ? 0.0f : (ch > 1.0f ? 1.0f : (float)(int)(ch * 65535.0f) / 65535.0f);
            if (type > 0 || opacity < 1.0f) {
                const MP_float3 r = mp_layer_method_opacity(
                    type, MP_float3{s[0], s[1], s[2]},
                    MP_float3{c[0] * 65535.0f * kInv, c[1] * 65535.0f * kInv, c[2] * 65535.0f * kInv}, opacity);
                c[0] = r.x, c[1] = r.y, c[2] = r.z;
            }
            for (int ch = 0; ch < 3; ++ch)
                out[o + ch] = c[ch] >= 1.0f ? 65535 : (uint16_t)(int)(c[ch] * 65535.0f);
        }
    return out;
}

Pic roundTrip(const Pic &src)
{
    Pic out(src.size());
    // Multiplying by kInv and back can land just below the whole number, and the cast then drops
    // one step, so an unlit picture need not equal the source bit for bit.
    for (size_t i = 0; i < src.size(); ++i)
        out[i] = (uint16_t)(int)(src[i] * kInv * 65535.0f);
    return out;
}

// A darkish picture, so the added light does not clip everywhere.
Pic darkPic(int W, int H, unsigned seed)
{
    Pic p = arttest::randomPic(W, H, seed);
    for (uint16_t &v : p)
        v = (uint16_t)(v / 4);
    return p;
}

TEST_F(LensLight, GlowAndFlareFollowTheFormulas)
{
    struct Case {
        const char *what;
        bool flare;
        int W, H;
        float I, S, shape, rays, strength, px, py, r, g, b, type, opacity;
    } cases[] = {
        {"glow defaults", false, 80, 60, 0.6f, 0.5f, 0.5f, 0.2f, 0.3f, 0.5f, 0.5f, 0.9f, 0.9f, 0.7f, 0, 100},
        {"glow diamonds, many rays", false, 70, 50, 0.8f, 0.3f, 0.1875f, 1.0f, 1.0f, 0.3f, 0.6f, 1, 0.5f, 0.2f, 0, 100},
        {"glow concave, near a corner", false, 60, 60, 0.5f, 0.8f, 0.0f, 0.5f, 0.6f, 0.9f, 0.1f, 1, 1, 1, 0, 100},
        {"glow squares", false, 64, 40, 0.7f, 0.2f, 1.0f, 0.3f, 0.5f, 0.2f, 0.3f, 0.2f, 0.4f, 1, 0, 100},
        {"flare defaults", true, 100, 70, 0.6f, 0.5f, 0.5f, 0.15f, 0.2f, 0.75f, 0.35f, 1, 1, 1, 0, 100},
        {"flare at the centre", true, 80, 60, 0.5f, 0.5f, 0.5f, 0.15f, 0.2f, 0.5f, 0.5f, 1, 1, 1, 0, 100},
        {"flare diamonds, small", true, 90, 90, 0.4f, 0.25f, 0.1875f, 0.6f, 0.8f, 0.1f, 0.9f, 0.7f, 0.8f, 1, 0, 100},
        {"flare squares, big", true, 120, 60, 0.3f, 1.0f, 1.0f, 0.0f, 0.4f, 0.8f, 0.2f, 1, 0.6f, 0.3f, 0, 100},
        {"glow layer opacity", false, 60, 40, 0.6f, 0.5f, 0.5f, 0.2f, 0.3f, 0.5f, 0.5f, 0.9f, 0.9f, 0.7f, 0, 35},
        {"flare layer mode", true, 60, 40, 0.6f, 0.5f, 0.5f, 0.15f, 0.2f, 0.75f, 0.35f, 1, 1, 1, 5, 100},
    };
    for (const Case &c : cases) {
        auto p = lensParams(c.I, c.S, c.shape, c.rays, c.strength, c.px, c.py, c.r, c.g, c.b);
        p->p[7][0] = c.type;
        p->p[7][1] = c.opacity;
        const Pic src = darkPic(c.W, c.H, 51);
        const MP_KernelFunc k = c.flare ? MP_calcPixelLensFlare : MP_calcPixelLensGlow;
        const Pic out = arttest::run(k, src, c.W, c.H, *p);
        EXPECT_LE(arttest::maxDiff(out, reference(src, c.W, c.H, *p, c.flare)), 1) << c.what;
        // Without this, a case whose light misses the picture would pass the comparison above
        // unnoticed.
        EXPECT_GT(arttest::countDiff(out, roundTrip(src), 1), 30) << c.what << ": visible light";
    }
}

TEST_F(LensLight, SizeZeroAddsNothingAndWhiteStaysWhite)
{
    const int W = 50, H = 40;
    const Pic src = darkPic(W, H, 52);
    const Pic white(W * H * 3, 65535);
    for (MP_KernelFunc k : {MP_calcPixelLensGlow, MP_calcPixelLensFlare}) {
        auto p = lensParams(1.0f, 0.0f, 0.5f, 0.2f, 0.3f, 0.5f, 0.5f, 1, 1, 1);
        EXPECT_EQ(arttest::run(k, src, W, H, *p), roundTrip(src));
        p->p[1][0] = 1.0f;
        // The light only adds to the source and sums above 1 are clamped, so white cannot change.
        EXPECT_EQ(arttest::run(k, white, W, H, *p), white);
    }
}

// The blend pass mixes the light with the source as it was before the effect
// pass overwrote it, also when the kernel runs in place.
TEST_F(LensLight, BlendUsesTheUntouchedSourceAndThreadsAgree)
{
    const int W = 71, H = 93;
    const Pic src = darkPic(W, H, 53);
    for (bool flare : {false, true}) {
        const MP_KernelFunc k = flare ? MP_calcPixelLensFlare : MP_calcPixelLensGlow;
        auto p = lensParams(0.7f, 0.4f, 0.4f, 0.3f, 0.5f, 0.3f, 0.4f, 1, 0.8f, 0.6f);
        mptest::expectThreadAndPlaceInvariant(k, src, W, H, *p, 9);
        p->p[7][1] = 40.0f;
        mptest::expectThreadAndPlaceInvariant(k, src, W, H, *p, 9);
        Pic inplace = src;
        // The kernel gets a copy of the block, so the reference below reads the values as set
        // here. It also takes src, as inplace holds the result by then.
        MP_Params copy = *p;
        ASSERT_EQ(k(W, H, inplace.data(), inplace.data(), 6, 6, &copy), 0);
        EXPECT_LE(arttest::maxDiff(inplace, reference(src, W, H, *p, flare)), 1) << (flare ? "flare" : "glow");
    }
}

} // namespace
