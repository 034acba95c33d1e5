// Posterize, Psycho, Popart and ColorSolarize against plain references of
// their formulas, their edge values, the full task's blend, threads and
// in-place runs, and the scratch picture that cannot be had.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

// Checks four colour kernels by running them on small 16-bit RGB pictures and comparing with slow
// per-pixel versions of the same formulas. A reference reads a pixel, turns it into a luminance or
// hue, saturation and value, applies the slider formula and truncates back to 16 bits. The kernels
// and references read the same parameter block, so the luminance weights and sliders agree.
// Tolerances of one or two steps absorb float rounding, while two hashes pin exact output. The
// remaining tests cover layer opacity, threads, in-place runs, refused memory and damaged slider
// values.
struct GraphicColour : Library {};

struct RGB {
    float r, g, b;
};

RGB px01(const Pic &p, int W, int x, int y)
{
    const uint16_t *s = at(p, W, x, y);
    return RGB{s[0] / 65535.0f, s[1] / 65535.0f, s[2] / 65535.0f};
}

// Truncates rather than rounds, so 0.5 becomes 32767 (from 32767.5). Values outside 0 to 1 are
// clamped before the cast, because a float beyond the 16-bit range must not wrap.
uint16_t store(float v) { return v <= 0 ? 0 : v > 1 ? 65535 : (uint16_t)(int)(v * 65535.0f); }

void put(Pic &out, int W, int x, int y, RGB c)
{
    uint16_t *d = &out[((size_t)y * W + x) * 3];
    d[0] = store(c.r);
    d[1] = store(c.g);
    d[2] = store(c.b);
}

// The tone-step factor of a luminance index i for a step sigma.
float stepGain(int i, float sigma)
{
    // Black has no ratio to its step: without this the division below would be 0 / 0.
    if (i == 0)
        return 0;
    const float e = i / 65535.0f;
    // Takes the largest multiple of sigma not above e, as a share of e, and squeezes it into 0.005
    // to 0.995. With e = 0.5 and sigma = 0.3 the multiple is 0.3, the share 0.6 and the gain
    // 0.599.
    return (e - std::fmod(e, sigma)) / e * 0.99f + 0.005f;
}

// Hexcone HSV with a chroma floor of 0.001; back with the sector rule.
void toHsv(RGB c, float &h, float &s, float &v)
{
    v = std::max({c.r, c.g, c.b});
    if (v == 0) {
        h = s = 0;
        return;
    }
    float d = v - std::min({c.r, c.g, c.b});
    // A grey has no chroma, and the floor avoids dividing by zero below. Its hue becomes 0 and its
    // saturation 0.001 / v, which passes 1 for very dark greys: 12 / 65535 gives about 5.5.
    // Callers therefore clamp the saturation before fromHsv.
    if (d <= 0)
        d = 0.001f;
    s = d / v;
    // Exact comparison works because v is a copy of one of the channels. On a tie red wins over
    // green and green over blue.
    if (c.r == v)
        h = 60 * ((c.g - c.b) / d);
    else if (c.g == v)
        h = 60 * ((c.b - c.r) / d + 2);
    else
        h = 60 * ((c.r - c.g) / d + 4);
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -30, stored as 330.
    if (h < 0)
        h += 360;
}

// Expects h in 0 to below 360 and s in 0 to 1. The whole part of h / 60 picks the sector and the
// fraction f blends between its two corner colours; a sector outside 0 to 5 returns the colour
// passed as keep.
RGB fromHsv(float h, float s, float v, RGB keep)
{
    const float hh = h * 0.016666666f;
    const int i = (int)std::floor(hh);
    const float f = hh - i, P = (1 - s) * v, Q = (1 - s * f) * v, T = (1 - (1 - f) * s) * v;
    switch (i) {
    case 0: return {v, T, P};
    case 1: return {Q, v, P};
    case 2: return {P, v, T};
    case 3: return {P, Q, v};
    case 4: return {T, P, v};
    case 5: return {v, P, Q};
    default: return keep;
    }
}

float wrap360(float h)
{
    // Negative angles go first: a tiny negative value plus 360 can round to exactly 360, which the
    // second loop then brings to 0.
    while (h < 0)
        h += 360;
    while (h >= 360)
        h -= 360;
    return h;
}

Pic posterizeReference(const Pic &src, int W, int H, float slider, const MP_Params &p)
{
    // Maps slider 0 to a step of 0.302 and slider 1 to 0.005, so the step never reaches zero
    // within the slider's range and fmod stays defined.
    const float sigma = (-0.3f * slider + 0.3f) * 0.99f + 0.005f;
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    Pic out(src.size());
    for (size_t i = 0; i < src.size(); i += 3) {
        // Luminance in 14-bit fixed point. With weights summing to 1 the largest sum is 65535 x
        // 16384, about 1.07e9, which fits a 32-bit int.
        const int L = (wr * src[i] + wg * src[i + 1] + wb * src[i + 2]) >> 14;
        // One gain for the three channels keeps their ratios, and so the hue; stepping the
        // channels separately would shift colours.
        const float k = stepGain(L, sigma);
        for (int c = 0; c < 3; ++c) {
            const float v = src[i + c] * k;
            out[i + c] = v > 65535 ? 65535 : (uint16_t)(int)v;
        }
    }
    return out;
}

Pic solarizeReference(const Pic &src, int W, int H, float slider, const MP_Params &p)
{
    const float kappa = slider * 5 + 0.999f;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const RGB c = px01(src, W, x, y);
            const float L = p.lumr * c.r + p.lumg * c.g + p.lumb * c.b;
            float v = kappa * L;
            // Two subtractions are enough: kappa is at most 5.999, so with L up to 1 the value
            // ends below 2.
            for (int k = 0; k < 2; ++k)
                if (v >= 2)
                    v -= 2;
            RGB e = c;
            if (v > 0 && L > 0) {
                const float a = 1 / std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + 0.001f);
                // Folds the brightness into a triangle wave: slider 0.5 gives kappa 3.499, and L =
                // 0.5 gives v = 1.7495, folded to 0.2505.
                const float tau = v > 1 ? 2 - v : v;
                const float m = std::max({c.r * a, c.g * a, c.b * a});
                // The factor a cancels against m, so the largest channel lands on tau and the
                // others keep their ratio to it. Black and v = 0 skip this and keep the source
                // colour.
                e = RGB{c.r * a * tau / m, c.g * a * tau / m, c.b * a * tau / m};
            }
            put(out, W, x, y, e);
        }
    return out;
}

// Psycho with a constant mask value m (all curve knots at height m).
Pic psychoReference(const Pic &src, int W, int H, const float s[3], float m, const MP_Params &p)
{
    // The sliders become a turn of -180 to 180 degrees, a saturation shift of -1 to 1, and up to
    // ten full hue turns across the luminance range.
    const float turn = 360 * (s[0] - 0.5f), ds = s[1] * 2 - 1, spread = s[2] * 10;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const RGB c = px01(src, W, x, y);
            const float L = p.lumr * c.r + p.lumg * c.g + p.lumb * c.b;
            float h, sat, v;
            toHsv(c, h, sat, v);
            // Luminance 0.5 is the pivot that gets only the fixed turn. For sliders 0.8 and 0.6 a
            // pure red at L = 0.75 gets 0.25 x 6 x 360 + 108 = 648 degrees, wrapped to 288.
            const float h2 = wrap360((L - 0.5f) * spread * 360 + turn + h);
            const RGB t = fromHsv(h2, std::min(1.0f, std::max(0.001f, sat + ds)), v, c);
            put(out, W, x, y, RGB{c.r * (1 - m) + t.r * m, c.g * (1 - m) + t.g * m, c.b * (1 - m) + t.b * m});
        }
    return out;
}

Pic popartReference(const Pic &src, int W, int H, const float s[5], const MP_Params &p)
{
    // Slider 0 gives one tile per side and 1 gives ten; 0.3 gives 3.703, truncated to 3.
    const int n = (int)(s[0] * 9.01f + 1);
    const float turn = s[1] - 0.5f, ds = s[2] * 2 - 1, dist = 1 + s[3] * 10;
    const float sigma = (s[4] * -0.5f + 0.5f) * 0.99f + 0.005f;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int tx = std::min(9, x * n / W), ty = std::min(9, y * n / H), t = tx + n * ty;
            // The remainder picks the source pixel, so a tile shows the whole picture shrunk n
            // times by skipping pixels. With W = 24 and n = 3, x = 10 falls in tile 1 and reads
            // column 6.
            const RGB c = px01(src, W, (x * n) % W, (y * n) % H);
            float h, sat, v;
            toHsv(c, h, sat, v);
            // The tile number spreads the hues from -0.4 of a turn upwards; a larger colour
            // distance makes neighbouring tiles differ more, over several turns if need be.
            const float h2 = wrap360((dist * 0.8f * t / (n * n) - 0.4f) * 360 + 360 * turn + h);
            const RGB r = fromHsv(h2, std::min(1.0f, std::max(0.001f, sat + ds)), v, c);
            // The tone step uses the luminance of the source pixel, not of the turned colour, so a
            // tile's hue does not change its steps.
            const float g = stepGain((int)(65535 * (p.lumr * c.r + p.lumg * c.g + p.lumb * c.b)), sigma);
            put(out, W, x, y, RGB{std::min(1.0f, r.r * g), std::min(1.0f, r.g * g), std::min(1.0f, r.b * g)});
        }
    return out;
}

// A grey test card with saturated patches and black, so every hue sector and
// the grey and black rules are met.
Pic card(int W, int H, unsigned seed)
{
    Pic p = randomPic(W, H, seed);
    const uint16_t fixed[][3] = {{0, 0, 0},         {65535, 65535, 65535}, {30000, 30000, 30000}, {65535, 0, 0},
                                 {0, 65535, 0},     {0, 0, 65535},         {65535, 65535, 0},     {100, 50, 20},
                                 {20000, 40000, 1}, {12, 12, 12}};
    // Overwrites the first ten pixels in memory order, so the picture needs at least ten. Tests
    // index these places directly, as with pixel 7.
    for (size_t k = 0; k < sizeof(fixed) / sizeof(fixed[0]); ++k)
        std::copy(fixed[k], fixed[k] + 3, &p[k * 3]);
    return p;
}

TEST_F(GraphicColour, PosterizeMatchesItsStepTable)
{
    const int W = 23, H = 17;
    const Pic src = card(W, H, 3);
    for (float s : {0.0f, 0.48f, 1.0f, 0.77f}) {
        auto p = params(1);
        p->p[0][0] = s;
        EXPECT_LE(maxDiff(run(MP_calcPixelPosterize, src, W, H, *p), posterizeReference(src, W, H, s, *p)), 1) << s;
    }
}

TEST_F(GraphicColour, PosterizeKeepsBlackAndHueAtTheFineEnd)
{
    const int W = 4, H = 1;
    const Pic src = {0, 0, 0, 40000, 20000, 10000, 60000, 60000, 60000, 200, 100, 50};
    auto p = params(1);
    p->p[0][0] = 1.0f; // step 0.005
    const Pic out = run(MP_calcPixelPosterize, src, W, H, *p);
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
    // Mid and light tones lose about 1 %, all channels by one factor.
    for (int k = 1; k <= 2; ++k)
        for (int c = 0; c < 3; ++c) {
            const float r = out[k * 3 + c] / (float)src[k * 3 + c];
            EXPECT_GT(r, 0.975f);
            EXPECT_LE(r, 0.9951f);
        }
    // A luminance below the first step keeps 0.005 of its colour.
    EXPECT_LE(out[9], 1);
}

TEST_F(GraphicColour, SolarizeMatchesItsFold)
{
    const int W = 21, H = 13;
    const Pic src = card(W, H, 5);
    for (float s : {0.0f, 0.2f, 0.5f, 1.0f}) {
        auto p = params(1);
        p->p[0][0] = s;
        EXPECT_LE(maxDiff(run(MP_calcPixelColorSolarize, src, W, H, *p), solarizeReference(src, W, H, s, *p)), 1) << s;
    }
    // Strength 0: the largest channel becomes 0.999 x the luminance.
    auto p = params(1);
    const Pic out = run(MP_calcPixelColorSolarize, src, W, H, *p);
    // Pixel 7 of the card is (100, 50, 20), whose result sits at samples 21 to 23.
    const RGB c = px01(src, W, 7, 0);
    const float L = p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
    EXPECT_NEAR(std::max({out[21], out[22], out[23]}) / 65535.0f, 0.999f * L, 2e-4f);
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
}

TEST_F(GraphicColour, PsychoMatchesItsHueTurn)
{
    const int W = 19, H = 15;
    const Pic src = card(W, H, 9);
    const float cases[][4] = {
        {0.5f, 0.5f, 0.0f, 1.0f}, {0.5f, 0.5f, 0.25f, 1.0f}, {0.1f, 0.9f, 1.0f, 1.0f},
        {0.8f, 0.2f, 0.6f, 0.5f}, {1.0f, 0.0f, 0.4f, 0.0f},
    };
    for (const auto &c : cases) {
        auto p = params(4);
        for (int i = 0; i < 3; ++i)
            p->p[i][0] = c[i];
        // Six knots at x = 0 to 1, stored as x, y pairs, share one height. The mask is then the
        // same at any luminance, which is what the reference assumes.
        for (int k = 0; k < 6; ++k) {
            p->p[3][2 * k] = 0.2f * k;
            p->p[3][2 * k + 1] = c[3];
        }
        EXPECT_LE(maxDiff(run(MP_calcPixelPsycho, src, W, H, *p), psychoReference(src, W, H, c, c[3], *p)), 2)
            << c[0] << " " << c[1] << " " << c[2] << " " << c[3];
    }
}

TEST_F(GraphicColour, PsychoNeutralKeepsTheColours)
{
    const int W = 16, H = 8;
    // Random colours instead of the card: by the formula a mid grey gains a chroma of 0.001, about
    // 65 of 65535 steps, and would miss the tolerance.
    Pic src = randomPic(W, H, 12);
    auto p = params(4);
    p->p[0][0] = p->p[1][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        p->p[3][2 * k] = 0.2f * k;
        p->p[3][2 * k + 1] = 1.0f;
    }
    EXPECT_LE(maxDiff(run(MP_calcPixelPsycho, src, W, H, *p), src), 2);
}

TEST_F(GraphicColour, PopartMatchesItsTiles)
{
    const float cases[][5] = {
        {0.0f, 0.5f, 0.5f, 0.0f, 1.0f},  // one tile
        {0.12f, 0.5f, 0.5f, 0.0f, 1.0f}, // the defaults: 2 x 2
        {0.3f, 0.2f, 0.8f, 0.5f, 0.4f},  // 3 x 3
        {1.0f, 0.9f, 0.1f, 1.0f, 0.0f},  // 10 x 10, coarse steps
    };
    // The sizes include ones that n does not divide, and a width of 7 where ten tiles per side
    // skip some columns of tiles.
    for (auto [W, H] : {std::pair<int, int>{24, 18}, {31, 13}, {7, 40}}) {
        const Pic src = card(W, H, (unsigned)(W * H));
        for (const auto &c : cases) {
            auto p = params(5);
            for (int i = 0; i < 5; ++i)
                p->p[i][0] = c[i];
            EXPECT_LE(maxDiff(run(MP_calcPixelPopart, src, W, H, *p), popartReference(src, W, H, c, *p)), 2)
                << W << "x" << H << " n slider " << c[0];
        }
    }
}

TEST_F(GraphicColour, PopartDefaultTilesTurnByQuarterSteps)
{
    // A pure red picture: with the defaults the four tiles turn by -144,
    // -72, 0 and +72 degrees (colour distance 1), the tone step is fine.
    const int W = 8, H = 8;
    Pic src(W * H * 3, 0);
    for (size_t i = 0; i < src.size(); i += 3)
        src[i] = 60000;
    auto p = params(5);
    p->p[0][0] = 0.12f;
    p->p[1][0] = p->p[2][0] = 0.5f;
    p->p[4][0] = 1.0f;
    const Pic out = run(MP_calcPixelPopart, src, W, H, *p);
    const float want[4] = {216, 288, 0, 72};
    // Listed in tile order, left to right and then down, to match want.
    const int corners[4][2] = {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}};
    for (int t = 0; t < 4; ++t) {
        float h, s, v;
        toHsv(px01(out, W, corners[t][0], corners[t][1]), h, s, v);
        // Measures the hue difference around the circle, from -180 to 180: 359.6 against 0 counts
        // as -0.4, not 359.6.
        EXPECT_NEAR(std::fmod(h + 360 - want[t] + 180, 360.0f) - 180, 0, 1.0f) << t;
        EXPECT_GT(s, 0.99f);
    }
}

TEST_F(GraphicColour, FullTaskBlendsWithTheSourcePixel)
{
    const int W = 17, H = 11;
    const Pic src = card(W, H, 21);
    struct K {
        MP_KernelFunc fn;
        int layerRow;
    } kernels[] = {
        {MP_calcPixelPosterize, 1}, {MP_calcPixelColorSolarize, 1}, {MP_calcPixelPsycho, 4}, {MP_calcPixelPopart, 5}};
    for (const K &k : kernels) {
        auto p = params(k.layerRow);
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.7f;
        p->p[2][0] = 0.2f;
        // At zero knot heights the mask would give the source back, and the blend below would
        // prove nothing.
        if (k.fn == MP_calcPixelPsycho)
            for (int j = 0; j < 6; ++j) {
                p->p[3][2 * j] = 0.2f * j;
                p->p[3][2 * j + 1] = 1.0f;
            }
        // Must run before the opacity changes, since the expected blend is built from this
        // unblended result.
        const Pic plain = run(k.fn, src, W, H, *p);
        p->p[k.layerRow][1] = 50.0f;
        const Pic half = run(k.fn, src, W, H, *p);
        Pic want(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            want[i] = store((src[i] / 65535.0f) * 0.5f + (plain[i] / 65535.0f) * 0.5f);
        EXPECT_LE(maxDiff(half, want), 2) << k.layerRow;
        p->p[k.layerRow][1] = 0.0f;
        mptest::expectRoundTrip(run(k.fn, src, W, H, *p), src);
    }
}

// The plain and the layer-blended passes of the colour-only effects, pinned
// to the bit.
TEST_F(GraphicColour, ColourEffectsArePinned)
{
    const int W = 23, H = 13;
    const Pic src = card(W, H, 5);
    struct K {
        MP_KernelFunc fn;
        int layerRow;
        uint64_t plain, half;
    } kernels[] = {{MP_calcPixelColorSolarize, 1, 0xedfc2d58ba5fb9cbull, 0xb3eca246eb2f8c62ull},
                   {MP_calcPixelPsycho, 4, 0xb608f01d1d3fc6full, 0x429c43ca4d362491ull}};
    for (const K &k : kernels) {
        // Picture size, seed and sliders are repeated in ColourEffectPinsMatchTheirFormulas;
        // change both together, or the formulas no longer vouch for the hashed pictures.
        auto p = params(k.layerRow);
        p->p[0][0] = 0.35f;
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.3f;
        const uint64_t plain = mptest::fnvBytes(run(k.fn, src, W, H, *p));
        p->p[k.layerRow][1] = 40.0f;
        const uint64_t half = mptest::fnvBytes(run(k.fn, src, W, H, *p));
        EXPECT_EQ(plain, k.plain) << k.layerRow << std::hex << " 0x" << plain;
        EXPECT_EQ(half, k.half) << k.layerRow << std::hex << " 0x" << half;
    }
}

// The pinned pictures against the formulas: the plain pass is the effect's
// reference, the layer-blended one 60 % source and 40 % effect (the mask
// curve of Psycho left at its zero knots, so its mask is 0 and the pass
// gives back the source). Float paths, so a step of the stored 16 bits.
TEST_F(GraphicColour, ColourEffectPinsMatchTheirFormulas)
{
    const int W = 23, H = 13;
    const Pic src = card(W, H, 5);
    const float sliders[3] = {0.35f, 0.6f, 0.3f};
    for (int layerRow : {1, 4}) {
        auto p = params(layerRow);
        for (int i = 0; i < 3; ++i)
            p->p[i][0] = sliders[i];
        const bool solarize = layerRow == 1;
        const MP_KernelFunc fn = solarize ? MP_calcPixelColorSolarize : MP_calcPixelPsycho;
        const Pic effect =
            solarize ? solarizeReference(src, W, H, sliders[0], *p) : psychoReference(src, W, H, sliders, 0.0f, *p);
        // The blended check below allows one step more, as the expected picture mixes an already
        // truncated reference and truncates again.
        const int tolerance = solarize ? 1 : 2;
        EXPECT_LE(maxDiff(run(fn, src, W, H, *p), effect), tolerance) << layerRow;
        p->p[layerRow][1] = 40.0f;
        Pic want(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            want[i] = store((src[i] / 65535.0f) * 0.6f + (effect[i] / 65535.0f) * 0.4f);
        EXPECT_LE(maxDiff(run(fn, src, W, H, *p), want), tolerance + 1) << layerRow;
    }
}

TEST_F(GraphicColour, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 61, H = 150;
    const Pic src = card(W, H, 33);
    for (auto fn : {MP_calcPixelPosterize, MP_calcPixelColorSolarize, MP_calcPixelPsycho, MP_calcPixelPopart}) {
        auto p = params(5);
        p->p[0][0] = 0.4f;
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.3f;
        p->p[3][1] = p->p[3][3] = 1.0f;
        // One block serves four kernels that keep their opacity in different rows, so rows 1 and 4
        // are filled besides the row given to params.
        p->p[1][1] = p->p[4][1] = 100.0f;
        mptest::expectThreadAndPlaceInvariant(fn, src, W, H, *p, 4242);
    }
}

TEST_F(GraphicColour, ScratchThatCannotBeHadLeavesTheDestination)
{
    Pic s(3 * 16, 7), d(3 * 16, 0xABCD);
    const Pic before = d;
    // Asks for 2^42 pixels, some 24 TiB at 6 bytes each, while the buffers hold 16 pixels. The
    // call must fail before it touches a row.
    const int huge = 1 << 21;
    for (auto fn : {MP_calcPixelPsycho, MP_calcPixelPopart}) {
        auto p = params(5);
        EXPECT_EQ(fn(huge, huge, s.data(), d.data(), 6, 6, p.get()), -1);
        EXPECT_EQ(d, before);
    }
}

// Damaged sliders from a file act as their fallback or the ends of their
// range, a non-finite opacity as 100 %; a block damaged everywhere still
// writes every pixel.
TEST_F(GraphicColour, SlidersFromFilesActAsTheirClampedValues)
{
    using namespace mptest;
    const int W = 9, H = 7;
    const Pic src = card(W, H, 41);
    const struct {
        const char *name;
        MP_KernelFunc fn;
        int layerRow;
        std::vector<Damage> sliders;
    } cases[] = {
        {"Posterize", MP_calcPixelPosterize, 1, sliderDamages(0, 0, 0.48f)},
        {"ColorSolarize", MP_calcPixelColorSolarize, 1, sliderDamages(0, 0, 0.2f)},
        {"Psycho", MP_calcPixelPsycho, 4,
         sliderDamages(0, 0, 0.5f) + sliderDamages(1, 0, 0.5f) + sliderDamages(2, 0, 0.25f)},
        {"Popart", MP_calcPixelPopart, 5,
         sliderDamages(0, 0, 0.12f) + sliderDamages(1, 0, 0.5f) + sliderDamages(2, 0, 0.5f) +
             sliderDamages(3, 0, 0.0f) + sliderDamages(4, 0, 1.0f)},
    };
    for (const auto &c : cases) {
        auto base = params(c.layerRow);
        // Gives the other sliders distinct values from 0.3 to 0.7, leaving out the layer row.
        for (int r = 0; r < 5; ++r)
            if (r != c.layerRow)
                base->p[r][0] = 0.3f + 0.1f * (float)r;
        expectDamagesActAs(c.fn, src, W, H, *base, c.sliders + opacityDamages(c.layerRow), c.name);
    }
    for (float bad : {NAN, INFINITY, -INFINITY, -5.0f, 40.0f}) {
        auto p = params(5);
        for (int r = 0; r < 5; ++r)
            p->p[r][0] = bad;
        for (const auto &c : cases)
            expectActsAs(c.fn, src, W, H, *p, nullptr, c.name + std::string(" damaged everywhere"));
    }
}

} // namespace
