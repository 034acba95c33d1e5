// Rainbow against a plain per-pixel reference written from the ring, arc,
// profile and spectrum formulas; the ring and arc limits of the default
// settings, an empty ring, zero intensity, saturation and the layer blend.
#include "artwork_fixture.h"
#include "dispatch/mp_blend.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

namespace {

using arttest::Pic;

// Each test fills a settings block through rainbowParams, runs the kernel on a synthetic picture
// and compares 16-bit samples. FollowsTheFormulas takes its expected picture from reference, which
// asks rainbowAt for the lit pixel and then repeats the clamping, the layer blend and the
// write-back. Untouched pixels are compared with roundTrip or allowed one level, because reading a
// sample as float and truncating it again can already lose a level.
struct Rainbow : arttest::Library {};

constexpr float kPi = 3.14159274f;
constexpr float kInv = 1.0f / 65535.0f; // pixels as the library reads them

// Row 6, which reference reads as layer mode and opacity in percent, keeps what arttest::params(6)
// gives it until a test overwrites it.
std::unique_ptr<MP_Params> rainbowParams(float E, float R, float width, float left, float right, float px, float py)
{
    auto p = arttest::params(6);
    p->p[0][0] = E;
    p->p[1][0] = R;
    p->p[2][0] = width;
    p->p[3][0] = left;
    p->p[4][0] = right;
    p->p[5][0] = px;
    p->p[5][1] = py;
    return p;
}

// One row per channel, in 256ths. rainbowAt interpolates between entries i and i + 1 with i at
// most 22, so the 24th entry is needed as the right neighbour at the outer rim.
const float kRainbowColours[3][24] = {
    {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0, 0},
    {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0, 0},
    {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0, 0},
};

// The effect y (unclamped) at (x, y), or false outside the arc.
bool rainbowAt(const MP_Params &p, int W, int H, int x, int y, const float s[3], float out[3])
{
    const float E = p.p[0][0], R = p.p[1][0];
    // The two factors lie symmetrically about 1: width 0.4 gives 0.894 and 1.106, which with M =
    // 1000 and R = 0.5 are the radii 447 and 553.
    const float kin = 1.0f - (0.01f + 0.24f * p.p[2][0]), kout = 2.0f - kin;
    // Left 0.1 gives aL = 0.04; right 0.9 gives q = 0.04, so the arc ends at 0.96 and starts to
    // fade at 0.86. Even left 1 and right 0 leave an arc from 0.4 to 0.6.
    const float aL = 0.4f * p.p[3][0], q = 0.5f - (0.4f * p.p[4][0] + 0.1f);
    const float aR = 1.0f - q, aF = 0.9f - q;
    const float M = (float)std::max(W, H);
    const float cx = p.p[5][0] * W, cy = (p.p[5][1] + 0.3f) * H;
    const float rin = M * R * kin, rout = M * R * kout;
    const float dx = cx - x, dy = cy - y, m = dx * dx + dy * dy;
    // Both limits are exclusive, so radius 0, where rin and rout are both 0, has no inside at all.
    if (!(m > rin * rin && m < rout * rout))
        return false;
    // dx and dy point from the pixel to the centre, so a is 0 at the left, 0.5 straight above and
    // 1 at the right; pixels below the centre get a negative angle and fail the aL test.
    const float a = std::atan2(dy, dx) / kPi;
    if (a < aL || a > aR)
        return false;
    // Position across the ring, 0 at the inner and 1 at the outer radius; distance 500 in the
    // default ring gives (1 - 0.894) / 0.212 = 0.5.
    const float t = (std::sqrt(m / (rout * rout)) * kout - kin) / (kout - kin);
    const float e = 1.0f + 0.03f * (std::sin(6.35f * a * kPi) + std::cos(5.39f * a * kPi));
    // The exponent varies with the angle between 0.94 and 1.06. Bending each half separately keeps
    // 0, 0.5 and 1 in place and the base of pow non-negative.
    const float u =
        t > 0.5f ? 0.5f + 0.5f * std::pow(2.0f * (t - 0.5f), e) : 0.5f - 0.5f * std::pow(2.0f * (0.5f - t), e);
    const float v = 22.0f * u;
    // A triangle that peaks at v = 11. At the rims it can come out a hair below 0, and the cast to
    // int turns that into 0 before pow sees it.
    float w = std::pow((float)(int)((std::fabs(v - 11.0f) * -0.0909091f + 1.0f) * 65535.0f) / 65535.0f, 0.85f);
    const int i = (int)v;
    const float f = v - i;
    // Fade over the first 0.1 of the arc: halfway in, the factor is 0.5 to the power 0.75, about
    // 0.59.
    if (a < aL + 0.1f)
        w *= std::pow((a - aL) * 10.0f, 0.75f);
    if (a > aF)
        // At the arc's very end the base rounds a hair below 0: no light.
        w *= std::pow(std::max(0.0f, (a - aF) * -10.0f + 1.0f), 0.75f);
    // Share of plain 0.5 grey mixed into the colour, between 0.01 and 0.59 of w depending on the
    // angle.
    const float A = ((std::sin(7.31f * a * kPi) + std::cos(5.73f * a * kPi)) * 0.5f * 0.29f + 0.3f) * w;
    for (int c = 0; c < 3; ++c) {
        const float col = (kRainbowColours[c][i] * (1.0f - f) + kRainbowColours[c][i + 1] * f) / 256.0f;
        out[c] = s[c] + E * w * (col * (1.0f - A) + 0.5f * A);
    }
    return true;
}

Pic reference(const Pic &src, int W, int H, const MP_Params &p)
{
    const int type = (int)p.p[6][0];
    const float opacity = p.p[6][1] * 0.01f;
    const bool full = type > 0 || opacity < 1.0f;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t *sp = arttest::at(src, W, x, y);
            float s[3] = {sp[0] * kInv, sp[1] * kInv, sp[2] * kInv}, e[3] = {s[0], s[1], s[2]};
            // Outside the ring or arc rainbowAt leaves e alone, so e must start as a copy of s for
            // the blend below to see the source there.
            const bool in = rainbowAt(p, W, H, x, y, s, e);
            float r[3];
            if (full) {
                // The light is added without a limit, so it is cut to 1 before the blend; the path
                // without a layer pass cuts only at the write-back.
                for (float &c : e)
                    c = std::min(1.0f, c);
                const MP_float3 b =
                    mp_layer_method_opacity(type, MP_float3{s[0], s[1], s[2]}, MP_float3{e[0], e[1], e[2]}, opacity);
                r[0] = b.x, r[1] = b.y, r[2] = b.z;
            } else {
                for (int c = 0; c < 3; ++c)
                    r[c] = in ? e[c] : s[c];
            }
            for (int c = 0; c < 3; ++c)
                out[((size_t)y * W + x) * 3 + c] = r[c] > 1.0f ? 65535 : (uint16_t)(int)(r[c] * 65535.0f);
        }
    return out;
}

// The source as the reduced task stores an untouched pixel.
Pic roundTrip(const Pic &src)
{
    Pic out(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        out[i] = (uint16_t)(int)(src[i] * kInv * 65535.0f);
    return out;
}

TEST_F(Rainbow, FollowsTheFormulas)
{
    struct Case {
        const char *what;
        int W, H;
        float E, R, width, left, right, px, py, type, opacity;
    } cases[] = {
        {"defaults", 120, 96, 0.5f, 0.5f, 0.4f, 0.1f, 0.9f, 0.5f, 0.5f, 0, 100},
        {"strong, wide, off centre", 90, 70, 1.0f, 0.3f, 1.0f, 0.0f, 1.0f, 0.3f, 0.2f, 0, 100},
        {"short arc, both fades", 100, 80, 0.8f, 0.6f, 0.5f, 1.0f, 0.0f, 0.5f, 0.4f, 0, 100},
        {"layer opacity", 80, 60, 0.7f, 0.5f, 0.4f, 0.1f, 0.9f, 0.5f, 0.5f, 0, 40},
        {"layer mode", 80, 60, 0.7f, 0.5f, 0.4f, 0.1f, 0.9f, 0.5f, 0.5f, 3, 100},
    };
    for (const Case &c : cases) {
        auto p = rainbowParams(c.E, c.R, c.width, c.left, c.right, c.px, c.py);
        p->p[6][0] = c.type;
        p->p[6][1] = c.opacity;
        const Pic src = arttest::randomPic(c.W, c.H, 31);
        const Pic out = arttest::run(MP_calcPixelRegenbogen, src, c.W, c.H, *p);
        const Pic ref = reference(src, c.W, c.H, *p);
        EXPECT_LE(arttest::maxDiff(out, ref), 1) << c.what;
        // A kernel that did nothing could pass the comparison if the reference were empty too, so
        // some visible change is demanded as well.
        EXPECT_GT(arttest::countDiff(out, roundTrip(src), 1), 100) << c.what << ": a visible arc";
    }
}

// Defaults on 1000 x 800: centre (500, 640), radii 447 and 553, arc from
// a = 0.04 to 0.96. Sampled on a mid-grey picture along the ring's middle
// radius and straight up the centre column.
TEST_F(Rainbow, DefaultRingAndArcLimits)
{
    const int W = 1000, H = 800;
    auto p = rainbowParams(0.5f, 0.5f, 0.4f, 0.1f, 0.9f, 0.5f, 0.5f);
    const Pic src(W * H * 3, 20000);
    const Pic out = arttest::run(MP_calcPixelRegenbogen, src, W, H, *p);
    // 20000 may come back as 19999 from the float round trip, so neither value counts as a change
    // in the first channel; the others must rise, since the effect only adds light.
    auto changed = [&](int x, int y) {
        const uint16_t *o = arttest::at(out, W, x, y);
        return o[0] != 19999 && o[0] != 20000 ? true : (o[1] > 20000 || o[2] > 20000);
    };
    // Straight above the centre: inside for distances 448..552 only.
    for (int d : {440, 446, 554, 560})
        EXPECT_FALSE(changed(500, 640 - d)) << "distance " << d;
    for (int d : {455, 500, 545})
        EXPECT_TRUE(changed(500, 640 - d)) << "distance " << d;
    // Along the middle radius 500: the arc ends at a = 0.04 and 0.96.
    for (float a : {0.02f, 0.035f, 0.965f, 0.98f}) {
        // Inverse of the angle formula in rainbowAt: a = 0.5 gives (500, 140). Rounding to a pixel
        // shifts a by less than 0.001, well below the 0.005 between the samples and the arc's
        // ends.
        const int x = (int)std::lround(500.0f - 500.0f * std::cos(a * kPi));
        const int y = (int)std::lround(640.0f - 500.0f * std::sin(a * kPi));
        EXPECT_FALSE(changed(x, y)) << "a = " << a;
    }
    for (float a : {0.1f, 0.5f, 0.9f}) {
        const int x = (int)std::lround(500.0f - 500.0f * std::cos(a * kPi));
        const int y = (int)std::lround(640.0f - 500.0f * std::sin(a * kPi));
        EXPECT_TRUE(changed(x, y)) << "a = " << a;
    }
}

TEST_F(Rainbow, EmptyRingAndZeroIntensityLeaveThePicture)
{
    const int W = 64, H = 48;
    const Pic src = arttest::randomPic(W, H, 32);
    auto p = rainbowParams(0.5f, 0.0f, 0.4f, 0.1f, 0.9f, 0.5f, 0.5f);
    EXPECT_EQ(arttest::run(MP_calcPixelRegenbogen, src, W, H, *p), roundTrip(src)) << "radius 0";
    p = rainbowParams(0.0f, 0.5f, 0.4f, 0.1f, 0.9f, 0.5f, 0.5f);
    EXPECT_EQ(arttest::run(MP_calcPixelRegenbogen, src, W, H, *p), roundTrip(src)) << "intensity 0";
}

TEST_F(Rainbow, WhiteSkyIsClippedNotWrapped)
{
    const int W = 100, H = 80;
    // Adding light to white goes past 1. Without the cut, 1.2 would become 78642 and wrap to 13106
    // in 16 bits.
    const Pic src(W * H * 3, 65535);
    auto p = rainbowParams(1.0f, 0.5f, 0.4f, 0.1f, 0.9f, 0.5f, 0.5f);
    EXPECT_EQ(arttest::run(MP_calcPixelRegenbogen, src, W, H, *p), src);
    p->p[6][1] = 50.0f;
    EXPECT_EQ(arttest::run(MP_calcPixelRegenbogen, src, W, H, *p), src);
}

TEST_F(Rainbow, SameOnOneAndEightThreadsAndInPlace)
{
    const int W = 97, H = 131;
    const Pic src = arttest::randomPic(W, H, 33);
    auto p = rainbowParams(0.6f, 0.4f, 0.6f, 0.2f, 0.8f, 0.4f, 0.5f);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelRegenbogen, src, W, H, *p, 5);
    // Opacity below 100 also sends the picture through the layer blend, so both output paths are
    // covered.
    p->p[6][1] = 70.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelRegenbogen, src, W, H, *p, 5);
}

} // namespace
