// Layer blend modes: every mode against values worked out by hand from the
// mode formulas, and the branch and clamp cases that are easy to get wrong.
#include "MP_calc.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_blend_lanes.h"
#include "dispatch/mp_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

MP_float3 rgb(float r, float g, float b) { return MP_float3{r, g, b}; }

void expectNear(MP_float3 got, MP_float3 want, float tol, const char *what)
{
    EXPECT_NEAR(got.x, want.x, tol * std::fmax(1.0f, std::fabs(want.x))) << what << " red";
    EXPECT_NEAR(got.y, want.y, tol * std::fmax(1.0f, std::fabs(want.y))) << what << " green";
    EXPECT_NEAR(got.z, want.z, tol * std::fmax(1.0f, std::fabs(want.z))) << what << " blue";
}

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

struct ModeCase {
    int mode;
    MP_float3 want; // unclamped result for base (0.2, 0.5, 0.8), effect (0.6, 0.3, 0.9)
};

// Expected values computed independently in double precision.
const ModeCase kModes[] = {
    {0, {0.6000000f, 0.3000000f, 0.9000000f}},  {1, {0.6000000f, 0.5000000f, 0.9000000f}},
    {2, {0.2000000f, 0.3000000f, 0.8000000f}},  {3, {0.1200000f, 0.1500000f, 0.7200000f}},
    {4, {0.4000000f, 0.4000000f, 0.8500000f}},  {5, {0.2190890f, 0.2449490f, 0.7823043f}},
    {6, {1.0000000f, 0.1000000f, 1.0000000f}},  {7, {0.4000000f, 0.2000000f, 0.1000000f}},
    {8, {0.8000000f, 0.8000000f, 0.3000000f}},  {9, {0.6800000f, 0.6500000f, 0.9800000f}},
    {10, {0.5600000f, 0.5000000f, 0.2600000f}}, {11, {0.0665557f, 0.1796407f, 0.7103219f}},
    {12, {0.4560000f, 0.3000000f, 0.9292100f}}, {13, {0.2400000f, 0.3000000f, 0.9600000f}},
    {14, {0.7490637f, 0.5988024f, 4.4776119f}}, {15, {-0.9900498f, -0.3972056f, 0.8751561f}},
    {16, {0.8000000f, 0.8000000f, 1.7000000f}}, {17, {-0.2000000f, -0.2000000f, 0.7000000f}},
    {18, {0.0000000f, 0.3000000f, 1.5000000f}}, {19, {0.0024938f, 0.3006993f, 2.2443890f}},
    {20, {0.4000000f, 0.3000000f, 0.9000000f}}, {21, {0.0000000f, 0.0000000f, 1.0000000f}},
    {22, {0.4494382f, 0.1796407f, 4.0298507f}}, {23, {0.0997506f, 0.3566334f, 6.3366337f}},
    {24, {0.6000000f, 0.8000000f, 0.9000000f}}, {25, {2.9850746f, 0.5988024f, 1.1235955f}},
    {26, {0.4732864f, 0.3898718f, 1.1140018f}}, {27, {0.4472136f, 0.4123106f, 0.8514693f}},
    {28, {0.4003000f, 0.2503000f, 1.0003000f}}, {29, {0.7997000f, 0.3497000f, 0.7997000f}},
    {30, {0.3600000f, 0.3000000f, 0.9600000f}}, {31, {0.4400000f, 0.7100000f, 0.8900000f}},
    {32, {0.4002000f, 0.3999000f, 0.8500500f}}, {33, {0.5996000f, 0.3002000f, 0.8999000f}},
    {34, {0.3998000f, 0.4001000f, 0.8499500f}}, {35, {0.3638674f, 0.4180663f, 0.8409669f}},
    {36, {0.4674849f, 0.3662575f, 0.8668712f}}, {37, {0.6000000f, 0.5000000f, 0.8000000f}},
    {38, {0.2000000f, 0.3000000f, 0.8000000f}}, {39, {0.2000000f, 0.5000000f, 0.9000000f}},
    {40, {0.2000000f, 0.3000000f, 0.9000000f}}, {41, {0.6000000f, 0.5000000f, 0.9000000f}},
    {42, {0.6000000f, 0.3000000f, 0.8000000f}},
};

} // namespace

TEST(LayerBlend, EveryModeMatchesItsFormulaAndTheOpacityFormClamps)
{
    static_assert(sizeof kModes / sizeof kModes[0] == MP_LAYER_MODE_COUNT, "one row per mode");
    const MP_float3 a = rgb(0.2f, 0.5f, 0.8f), b = rgb(0.6f, 0.3f, 0.9f);
    for (const ModeCase &c : kModes) {
        SCOPED_TRACE(c.mode);
        expectNear(MP_calcLayerMethod(c.mode, a, b), c.want, 2e-5f, "mode");
        expectNear(MP_calcLayerMethodOpacity(c.mode, a, b, 1.0f),
                   rgb(clamp01(c.want.x), clamp01(c.want.y), clamp01(c.want.z)), 2e-5f, "opacity 1");
        // the inline form used by the kernels' tasks is the same code
        expectNear(mp_layer_method_opacity(c.mode, a, b, 1.0f), MP_calcLayerMethodOpacity(c.mode, a, b, 1.0f), 0.0f,
                   "inline");
    }
}

TEST(LayerBlend, EdgeCases)
{
    // mode 0, opacity 1: the effect colour, clamped
    expectNear(MP_calcLayerMethodOpacity(0, rgb(0.5f, 0.5f, 0.5f), rgb(-0.2f, 0.4f, 1.7f), 1.0f), rgb(0.0f, 0.4f, 1.0f),
               0.0f, "mode 0");
    // mode 16: 0.7 + 0.6 = 1.3 before the clamp, 1 after
    EXPECT_NEAR(MP_calcLayerMethod(16, rgb(0.7f, 0.7f, 0.7f), rgb(0.6f, 0.6f, 0.6f)).x, 1.3f, 1e-6f);
    EXPECT_EQ(MP_calcLayerMethodOpacity(16, rgb(0.7f, 0.7f, 0.7f), rgb(0.6f, 0.6f, 0.6f), 1.0f).x, 1.0f);
    // mode 12: a = 0.5 takes the square branch, a = 0.5001 the square-root branch
    const float bq = 0.25f;
    EXPECT_FLOAT_EQ(MP_calcLayerMethod(12, rgb(0.5f, 0.5f, 0.5f), rgb(bq, bq, bq)).x, bq);
    const float a2 = 0.5001f;
    EXPECT_NEAR(MP_calcLayerMethod(12, rgb(a2, a2, a2), rgb(bq, bq, bq)).x, bq + (2.0f * a2 - 1.0f) * (0.5f - bq),
                1e-7f);
    // mode 30: a bright effect (mean above 0.5) takes the screen branch for
    // every channel, even the dark one
    const MP_float3 r30 = MP_calcLayerMethod(30, rgb(0.4f, 0.4f, 0.4f), rgb(0.1f, 0.9f, 0.9f));
    EXPECT_NEAR(r30.x, 1.0f - 2.0f * 0.6f * 0.9f, 1e-6f);
    const MP_float3 d30 = MP_calcLayerMethod(30, rgb(0.4f, 0.4f, 0.4f), rgb(0.9f, 0.1f, 0.1f));
    EXPECT_NEAR(d30.x, 2.0f * 0.4f * 0.9f, 1e-6f);
    // mode 21: a mode-19 value of exactly 0.5 gives 1
    const float a21 = 0.75f;
    const float b21 = (2.0f * (1.0f - a21) + MP_EPSILON) * 0.5f;
    ASSERT_EQ(MP_calcLayerMethod(19, rgb(a21, a21, a21), rgb(b21, b21, b21)).x, 0.5f);
    EXPECT_EQ(MP_calcLayerMethod(21, rgb(a21, a21, a21), rgb(b21, b21, b21)).x, 1.0f);
    // opacity 0.25 with mode 3: 0.25*a*b + 0.75*a
    const MP_float3 o = MP_calcLayerMethodOpacity(3, rgb(0.8f, 0.4f, 0.2f), rgb(0.5f, 0.5f, 0.5f), 0.25f);
    expectNear(o, rgb(0.25f * 0.4f + 0.75f * 0.8f, 0.25f * 0.2f + 0.75f * 0.4f, 0.25f * 0.1f + 0.75f * 0.2f), 1e-6f,
               "opacity 0.25");
    // numbers outside the table leave the effect colour
    for (int mode : {43, 47, 1000, -3}) {
        SCOPED_TRACE(mode);
        expectNear(MP_calcLayerMethod(mode, rgb(0.1f, 0.2f, 0.3f), rgb(0.7f, 0.8f, 0.9f)), rgb(0.7f, 0.8f, 0.9f), 0.0f,
                   "unknown mode");
    }
}

TEST(LayerBlend, OutOfRangeInputNeverYieldsNonFiniteStoredColour)
{
    // square roots of negative sums would give NaN; the clamped form must
    // still give a colour that converts safely to 16 bits
    const MP_float3 a = rgb(-0.5f, -1.0f, 0.2f), b = rgb(-0.5f, -2.0f, 0.1f);
    for (int mode = 0; mode < MP_LAYER_MODE_COUNT; ++mode) {
        SCOPED_TRACE(mode);
        const MP_float3 r = MP_calcLayerMethodOpacity(mode, a, b, 0.7f);
        for (float v : {r.x, r.y, r.z}) {
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << v;
        }
    }
}

TEST(GeometryBlend, MixesByOpacity)
{
    const MP_float3 r = MP_calcGeometryMethodBlend(rgb(0.2f, 0.4f, 1.0f), rgb(1.0f, 0.0f, 0.5f), 0.25f);
    expectNear(r, rgb(0.4f, 0.3f, 0.875f), 1e-6f, "geometry blend");
}

namespace {

typedef float Lanes4f __attribute__((vector_size(16)));
typedef int Lanes4i __attribute__((vector_size(16)));

uint32_t bitsOf(float v)
{
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

} // namespace

// The lanes' blend against the one-pixel form, four pixels at a time: every
// mode (and numbers past the last and below the first), full, partial, zero
// and infinite opacity, with and without a geometry opacity per pixel
// (0, fractions and 1), over colours inside and outside 0..1. A mode the
// lanes take must give the one-pixel form's bits in every lane; the others
// must say so and leave the colour alone.
TEST(LayerBlendLanes, EveryModeGivesTheOnePixelFormsBits)
{
    const float inf = std::numeric_limits<float>::infinity();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> colour(-0.3f, 1.3f);
    const int untaken[] = {5, 11, 12, 19, 21, 22, 23, 26, 27, 35, 36};
    int taken = 0;
    for (int mode = -1; mode <= 45; ++mode)
        for (float opacity : {1.0f, 0.6f, 0.0f, -inf, 1.5f})
            for (bool geometry : {false, true})
                for (int round = 0; round < 40; ++round) {
                    SCOPED_TRACE(testing::Message() << "mode " << mode << " opacity " << opacity << " geometry "
                                                    << geometry << " round " << round);
                    Lanes4f c[3], e[3], o;
                    for (int l = 0; l < 4; ++l) {
                        for (int ch = 0; ch < 3; ++ch) {
                            // the edges of the range, and the effect equal to the base
                            c[ch][l] = round % 5 == 0 ? (float)(l % 2) : colour(rng);
                            e[ch][l] = round % 7 == 0 ? c[ch][l] : colour(rng);
                        }
                        o[l] = geometry ? (float)((round + l) % 5) * 0.25f : 1.0f;
                    }
                    Lanes4f got[3] = {e[0], e[1], e[2]};
                    const bool lanes = mp_blend_lanes<Lanes4f, Lanes4i>(mode, opacity, c, got, geometry, o);
                    bool untakenMode = false;
                    for (int u : untaken)
                        untakenMode = untakenMode || u == mode;
                    ASSERT_EQ(lanes, !untakenMode);
                    if (!lanes) {
                        for (int ch = 0; ch < 3; ++ch)
                            for (int l = 0; l < 4; ++l)
                                ASSERT_EQ(bitsOf(got[ch][l]), bitsOf(e[ch][l]));
                        continue;
                    }
                    ++taken;
                    for (int l = 0; l < 4; ++l) {
                        const MP_float3 a{c[0][l], c[1][l], c[2][l]};
                        MP_float3 want =
                            MP_calcLayerMethodOpacity(mode, a, MP_float3{e[0][l], e[1][l], e[2][l]}, opacity);
                        if (geometry)
                            want = MP_calcGeometryMethodBlend(a, want, o[l]);
                        ASSERT_EQ(bitsOf(got[0][l]), bitsOf(want.x)) << "lane " << l;
                        ASSERT_EQ(bitsOf(got[1][l]), bitsOf(want.y)) << "lane " << l;
                        ASSERT_EQ(bitsOf(got[2][l]), bitsOf(want.z)) << "lane " << l;
                    }
                }
    EXPECT_EQ(taken, (47 - 11) * 5 * 2 * 40);
}
