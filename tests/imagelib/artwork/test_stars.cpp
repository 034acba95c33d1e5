// Starry sky against a plain reference that replays the seeded stars with
// the edge wrap and the sky-match mix; stars larger than a small picture,
// the horizon cases, white pixels, seeding and thread invariance.
#include "artwork_fixture.h"
#include "dispatch/mp_blend.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using arttest::Pic;

struct Stars : arttest::Library {};

constexpr float kInv = 1.0f / 65535.0f; // pixels as the library reads them

std::unique_ptr<MP_Params> starParams(float density, float size, float sharpness, float horizon)
{
    auto p = arttest::params(5);
    p->p[0][0] = density;
    p->p[1][0] = size;
    p->p[2][0] = sharpness;
    p->p[3][0] = 0.5f;
    p->p[3][1] = horizon;
    p->p[4][2] = 0.2f;
    p->p[4][3] = 0.3f;
    p->p[4][4] = 0.5f;
    return p;
}

// C++ remainders keep the sign of the dividend, hence the second step: mod(-43, 40) goes from -3
// to 37. n must be positive.
int mod(int v, int n) { return ((v % n) + n) % n; }

// The star layer, star by star, as the formulas draw it.
Pic referenceLayer(int W, int H, const MP_Params &p)
{
    Pic layer((size_t)W * H * 3, 0);
    // The replay only works from the same seed and with the same order of draws as the kernel.
    MP_UI_SetRandomSeed(305419896);
    // The count grows with the square of the density: 0.15 gives about 225 stars and 0.3 about
    // 900.
    const float count = p.p[0][0] * p.p[0][0] * 10000.0f;
    for (int n = 0; (float)n < count; ++n) {
        // All seven numbers are drawn for each star, even r[4], which no formula reads. Each draw
        // advances the sequence, so leaving one out would move all later stars.
        int r[7];
        for (int &v : r)
            v = MP_rand();
        const float D = (r[5] & 0x3fff) / 16384.0f * (p.p[1][0] * p.previewscalingfactor) * 40.0f + 0.001f;
        // A draw of 0x7fff puts the centre at exactly W or H, one past the last pixel; mod()
        // brings it back to 0.
        const int cx = (int)((r[0] & 0x7fff) / 32767.0f * W), cy = (int)((r[1] & 0x7fff) / 32767.0f * H);
        const float ox = (r[2] & 0x7fff) / 32767.0f, oy = (r[3] & 0x7fff) / 32767.0f;
        const float k = (r[6] & 0x3fff) / 16383.0f * 2.0f;
        // t rises from 0 to 1 and falls back as k goes from 0 to 2. Stars are bluish for k below 1
        // and reddish above, and both sides meet in white at k = 1, so the switch of tint does not
        // show.
        const float t = k < 1.0f ? k : 2.0f - k;
        const float tint[3] = {k < 1.0f ? 0.2f : 0.5f, 0.3f, k < 1.0f ? 0.5f : 0.2f};
        // The offsets ox and oy lie in 0..1, so the disc can reach one pixel further to the
        // negative side. For D = 2.5, E is 3 and the loop runs over -3..2, which covers it.
        const int E = (int)(D + 1.0f);
        for (int j = -E; j < E; ++j)
            for (int i = -E; i < E; ++i) {
                const float d2 = (i + ox) * (i + ox) + (j + oy) * (j + oy);
                // Skipping everything at or beyond the radius keeps the base of the power below
                // positive.
                if (!(d2 < D * D))
                    continue;
                // The cubic falloff is steep: halfway to the rim only 1/8 of the peak is left.
                const float b = std::pow(1.0f - std::sqrt(d2) / D, 3.0f);
                uint16_t *px = &layer[((size_t)mod(cy + j, H) * W + mod(cx + i, W)) * 3];
                for (int c = 0; c < 3; ++c) {
                    // The factor 131070 is twice full scale, so bright tints saturate. At k = 0
                    // blue reaches 65535 and red 26214; at k = 1.5 red would be about 98300 and is
                    // cut.
                    const float peak = std::min(65535.0f, (tint[c] * (1.0f - t) + t) * 131070.0f);
                    // Keeping the larger value per channel makes the layer independent of the
                    // order of the stars. It also settles the case where a star wider than the
                    // picture wraps onto a pixel more than once.
                    px[c] = (uint16_t)std::max((int)px[c], (int)(peak * b));
                }
            }
    }
    return layer;
}

Pic reference(const Pic &src, int W, int H, const MP_Params &p, Pic *layerOut = nullptr)
{
    const Pic layer = referenceLayer(W, H, p);
    if (layerOut)
        *layerOut = layer;
    // The exponent runs from 1 to 47 over the slider range. At sharpness 0.5 it is 24, and a match
    // of 0.9 then counts for only about 0.08.
    const float ex = 1.0f + 46.0f * p.p[2][0];
    // The small offset keeps the length above zero for a black sky colour; the pixel colour below
    // gets the same treatment.
    const float k0 = p.p[4][2] + 0.001f, k1 = p.p[4][3] + 0.001f, k2 = p.p[4][4] + 0.001f;
    const float kl = std::sqrt(k0 * k0 + k1 * k1 + k2 * k2);
    const float n[3] = {k0 / kl, k1 / kl, k2 / kl};
    const float z = H * p.p[3][1];
    const int type = (int)p.p[5][0];
    const float opacity = p.p[5][1] * 0.01f;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t o = ((size_t)y * W + x) * 3;
            const float s[3] = {src[o] * kInv, src[o + 1] * kInv, src[o + 2] * kInv};
            float c[3] = {s[0], s[1], s[2]};
            // Only rows above the horizon are changed. A horizon of 0 never enters this branch, so
            // the division by z cannot meet zero.
            if (z > y) {
                const float q[3] = {s[0] + 0.001f, s[1] + 0.001f, s[2] + 0.001f};
                const float ql = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
                const float D =
                    (std::fabs(n[0] - q[0] / ql) + std::fabs(n[1] - q[1] / ql) + std::fabs(n[2] - q[2] / ql)) *
                    0.33333f;
                // The match is cut to a 16-bit step before the power is taken, and a high exponent
                // enlarges that small difference, so the order matters.
                const float m = std::pow((float)(int)((1.0f - D) * 65535.0f) / 65535.0f, ex);
                // The effect fades in a straight line towards the horizon: with z = 45 it is full
                // at row 0 and 0.2 at row 36.
                const float f = (z - y) / z * m;
                const float l = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
                // Bright pixels resist the stars, and at luminance 1 the weight is 0. The mix
                // replaces rather than adds, so sky between the stars is darkened where the layer
                // is black.
                const float w = (1.0f - l * l) * f;
                for (int ch = 0; ch < 3; ++ch)
                    c[ch] = s[ch] * (1.0f - w) + layer[o + ch] * kInv * w;
            }
            if (type > 0 || opacity < 1.0f) {
                // The blend is the library's own function, so this reference checks when and with
                // what it is applied, not its formulas.
                const MP_float3 r =
                    mp_layer_method_opacity(type, MP_float3{s[0], s[1], s[2]}, MP_float3{c[0], c[1], c[2]}, opacity);
                c[0] = r.x, c[1] = r.y, c[2] = r.z;
            }
            // Values are truncated, not rounded, and a NaN fails both comparisons and becomes 0.
            for (int ch = 0; ch < 3; ++ch)
                out[o + ch] = c[ch] > 1.0f ? 65535 : (c[ch] > 0.0f ? (uint16_t)(int)(c[ch] * 65535.0f) : 0);
        }
    return out;
}

// A dark blue sky picture, noisy, so the sky match varies.
Pic skyPic(int W, int H, unsigned seed)
{
    // The divisors cap red at 8191, green at 10922 and blue at 21845.
    Pic p = arttest::randomPic(W, H, seed);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = (uint16_t)(p[i] / 8);
        p[i + 1] = (uint16_t)(p[i + 1] / 6);
        p[i + 2] = (uint16_t)(p[i + 2] / 3);
    }
    return p;
}

Pic roundTrip(const Pic &src)
{
    Pic out(src.size());
    // An untouched pixel still goes through float and a truncating write-back, which can cost one
    // step. Comparisons with an unchanged picture use this copy instead of the source.
    for (size_t i = 0; i < src.size(); ++i)
        out[i] = (uint16_t)(int)(src[i] * kInv * 65535.0f);
    return out;
}

TEST_F(Stars, FollowTheFormulas)
{
    struct Case {
        const char *what;
        int W, H;
        float density, size, sharpness, horizon, type, opacity, psf;
    } cases[] = {
        {"defaults", 120, 90, 0.15f, 0.35f, 0.5f, 0.5f, 0, 100, 1.0f},
        {"dense, large, soft match", 80, 60, 0.3f, 0.8f, 0.0f, 0.8f, 0, 100, 1.0f},
        {"horizon at the bottom", 64, 48, 0.2f, 0.5f, 0.3f, 1.0f, 0, 100, 1.0f},
        {"preview scale", 70, 50, 0.2f, 0.6f, 0.4f, 0.9f, 0, 100, 0.5f},
        {"layer opacity", 60, 40, 0.2f, 0.5f, 0.3f, 0.7f, 0, 60, 1.0f},
        {"layer mode", 60, 40, 0.2f, 0.5f, 0.3f, 0.7f, 4, 100, 1.0f},
    };
    for (const Case &c : cases) {
        auto p = starParams(c.density, c.size, c.sharpness, c.horizon);
        p->p[5][0] = c.type;
        p->p[5][1] = c.opacity;
        p->previewscalingfactor = c.psf;
        const Pic src = skyPic(c.W, c.H, 41);
        const Pic out = arttest::run(MP_calcPixelStars, src, c.W, c.H, *p);
        EXPECT_LE(arttest::maxDiff(out, reference(src, c.W, c.H, *p)), 1) << c.what;
        // Agreement with the reference would mean little if hardly anything were drawn, so more
        // than 50 channels must differ from the plain round trip.
        EXPECT_GT(arttest::countDiff(out, roundTrip(src), 1), 50) << c.what << ": visible stars";
    }
}

// On 40 x 40 the largest stars (up to 40 pixels radius) are wider than the
// picture: every star wraps around both edges as often as it needs, and no
// write leaves the layer (the address sanitizer build checks that).
TEST_F(Stars, LargeStarsOnASmallPictureWrapInsideIt)
{
    const int W = 40, H = 40;
    auto p = starParams(0.05f, 1.0f, 0.0f, 1.0f); // 25 stars
    p->previewscalingfactor = 1.0f;
    const Pic src = skyPic(W, H, 42);
    Pic layer;
    const Pic ref = reference(src, W, H, *p, &layer);
    EXPECT_LE(arttest::maxDiff(arttest::run(MP_calcPixelStars, src, W, H, *p), ref), 1);
    // Some star reaches every edge of the picture.
    int lit[4] = {0, 0, 0, 0};
    // One index serves rows and columns alike because the picture is square.
    for (int k = 0; k < W; ++k) {
        lit[0] += arttest::at(layer, W, 0, k)[0] > 0;
        lit[1] += arttest::at(layer, W, W - 1, k)[0] > 0;
        lit[2] += arttest::at(layer, W, k, 0)[0] > 0;
        lit[3] += arttest::at(layer, W, k, H - 1)[0] > 0;
    }
    for (int e = 0; e < 4; ++e)
        EXPECT_GT(lit[e], 0) << "edge " << e;
    // A one-pixel picture: every star wraps onto the same pixel.
    const Pic one = skyPic(1, 1, 43);
    // With H = 1 and the horizon at 1, row 0 lies above the horizon, so the single pixel does take
    // part.
    EXPECT_LE(arttest::maxDiff(arttest::run(MP_calcPixelStars, one, 1, 1, *p), reference(one, 1, 1, *p)), 1);
}

TEST_F(Stars, HorizonAtTheTopAndWhitePixelsGetNoStars)
{
    const int W = 50, H = 40;
    const Pic src = skyPic(W, H, 44);
    auto p = starParams(0.3f, 0.5f, 0.0f, 0.0f);
    EXPECT_EQ(arttest::run(MP_calcPixelStars, src, W, H, *p), roundTrip(src)) << "horizon at the top";
    const Pic white(W * H * 3, 65535);
    p->p[3][1] = 1.0f;
    // These weights are exact in binary and sum to exactly 1, so they add no rounding that would
    // leave white a small star weight.
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
    EXPECT_EQ(arttest::run(MP_calcPixelStars, white, W, H, *p), white);
}

TEST_F(Stars, SeededAndSameOnOneAndEightThreads)
{
    const int W = 90, H = 70;
    const Pic src = skyPic(W, H, 45);
    auto p = starParams(0.2f, 0.5f, 0.2f, 0.8f);
    const Pic first = arttest::run(MP_calcPixelStars, src, W, H, *p);
    MP_UI_SetRandomSeed(99); // the kernel seeds itself
    EXPECT_EQ(arttest::run(MP_calcPixelStars, src, W, H, *p), first);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStars, src, W, H, *p, 3);
    p->p[5][1] = 50.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStars, src, W, H, *p, 3);
}

// Values from a file act as their fallback or the ends of their range (the
// horizon within -4..5, the preview scale within 0..4), a non-finite opacity
// as 100 %; a block damaged everywhere still writes every pixel.
TEST_F(Stars, WildFileValuesActAsTheirClampedValues)
{
    using namespace mptest;
    const int W = 30, H = 20;
    const Pic src = skyPic(W, H, 46);
    // The first four sliders differ from the fallbacks listed below, so a value that falls back
    // gives other settings than the base.
    const auto base = starParams(0.3f, 0.4f, 0.6f, 0.45f);
    expectDamagesActAs(MP_calcPixelStars, src, W, H, *base,
                       sliderDamages(0, 0, 0.15f) + sliderDamages(1, 0, 0.35f) + sliderDamages(2, 0, 0.5f) +
                           sliderDamages(3, 1, 0.5f, -4.0f, 5.0f) + sliderDamages(4, 2, 0.2f) +
                           sliderDamages(4, 3, 0.3f) + sliderDamages(4, 4, 0.5f) + opacityDamages(5),
                       "Stars");
    expectPreviewScalesActAs(MP_calcPixelStars, src, W, H, *base, 4.0f, "Stars");
    auto p = starParams(NAN, 1e30f, -INFINITY, NAN);
    p->p[4][2] = INFINITY;
    expectActsAs(MP_calcPixelStars, src, W, H, *p, nullptr, "damaged everywhere");
}

} // namespace
