// Colour casts and white balance: every kernel against a plain per-pixel
// reference of its formulas, full task against reduced task, threads and
// in-place runs, the neutral settings, exact pixels outside the selection,
// the row cover of the frame for every height and the progress rhythm.
#include "colour_fixture.h"
#include "colour/mp_colour.h"
#include "progressentry.h"
#include "MP_kernels.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>

using namespace colourtest;

namespace {

using F3 = std::array<double, 3>;

struct Case {
    const char *name;
    MP_KernelFunc kernel;
    int blendRow, geoRow;
    std::function<void(MP_Params &)> setup;
    std::function<F3(F3)> reference; // on 0..1 channels, before the store
};

double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

std::vector<Case> cases()
{
    const double lr = 0.299, lg = 0.587, lb = 0.114;
    std::vector<Case> c;
    c.push_back({"ColorTint", MP_calcPixelColorTint, 2, 3,
                 [](MP_Params &p) {
                     p.p[0][0] = 0.5f;
                     flatCurve(p, 1, 0.6f);
                 },
                 [](F3 v) {
                     F3 o;
                     for (int k = 0; k < 3; ++k)
                         o[k] = v[k] * 0.4 + (v[k] * 0.5 + 0.5) * 0.6;
                     return o;
                 }});
    // Position 0: raw exponents 1.4, 1.05, 0.7, balanced to 1.525, 1.0, 0.525.
    c.push_back({"ColorTemperature", MP_calcPixelColorTemperature, 2, 3,
                 [](MP_Params &p) {
                     p.p[0][0] = 0.0f;
                     flatCurve(p, 1, 1.0f);
                 },
                 [](F3 v) {
                     return F3{std::pow(v[0], 1.525), v[1], std::pow(v[2], 0.525)};
                 }});
    c.push_back({"Whitebalance", MP_calcPixelWhitebalance, 1, 2,
                 [](MP_Params &p) {
                     p.p[0][2] = 0.9f;
                     p.p[0][3] = 0.8f;
                     p.p[0][4] = 0.6f;
                 },
                 [](F3 v) {
                     const double m = (0.9 + 0.8 + 0.6) / 3.0 + 1.0;
                     return F3{clamp01(v[0] * (m - 0.9) * (m - 0.9)), clamp01(v[1] * (m - 0.8) * (m - 0.8)),
                               clamp01(v[2] * (m - 0.6) * (m - 0.6))};
                 }});
    // 0.2 / 0.5 / 0.9: exponents 1.199, 0.3035 and 0 (blue becomes white).
    c.push_back({"ColorBalance", MP_calcPixelColorBalance, 3, 4,
                 [](MP_Params &p) {
                     p.p[0][0] = 0.2f;
                     p.p[1][0] = 0.5f;
                     p.p[2][0] = 0.9f;
                 },
                 [](F3 v) {
                     return F3{std::pow(v[0], 1.199), std::pow(v[1], 0.3035), 1.0};
                 }});
    // Intensity 25 % and hue 0: weights 1, 0.1, 0.1; decolouring 30 %.
    c.push_back({"ColorFilter", MP_calcPixelColorFilter, 3, 4,
                 [](MP_Params &p) {
                     p.p[0][0] = 0.0f;
                     p.p[1][0] = 0.25f;
                     p.p[2][0] = 0.3f;
                 },
                 [](F3 v) {
                     double L = std::min(1.0, (v[0] + 0.1 * v[1] + 0.1 * v[2]) / 1.2);
                     const double mean = std::max(0.001, (v[0] + v[1] + v[2]) / 3.0);
                     const double q = L / mean * 0.7;
                     return F3{clamp01(v[0] * q + 0.3 * L), clamp01(v[1] * q + 0.3 * L), clamp01(v[2] * q + 0.3 * L)};
                 }});
    c.push_back({"ColorExchange", MP_calcPixelColorExchange, 3, 4,
                 [](MP_Params &p) {
                     p.p[0][0] = 0.3f;
                     p.p[1][0] = 0.6f;
                     p.p[2][0] = 1.0f;
                 },
                 [](F3 v) {
                     const double r1 = v[0] * 0.7 + v[1] * 0.3, g1 = v[1] * 0.7 + v[0] * 0.3;
                     const double b1 = v[2] * 0.4 + r1 * 0.6, r2 = r1 * 0.4 + v[2] * 0.6;
                     return F3{r2, b1, g1}; // z = 1 swaps green and blue completely
                 }});
    c.push_back({"ColorMix", MP_calcPixelColorMix, 2, 3,
                 [](MP_Params &p) {
                     p.p[0][0] = 0.4f;
                     p.p[1][2] = 0.9f;
                     p.p[1][3] = 0.7f;
                     p.p[1][4] = 0.3f;
                 },
                 [=](F3 v) {
                     const double t[3] = {0.9, 0.7, 0.3};
                     const double q =
                         0.4 * (lr * v[0] + lg * v[1] + lb * v[2]) / (lr * 0.9 + lg * 0.7 + lb * 0.3 + 0.001);
                     F3 o;
                     for (int k = 0; k < 3; ++k)
                         o[k] = clamp01(v[k] * 0.6 + t[k] * q);
                     return o;
                 }});
    return c;
}

Pic testPicture(int W, int H)
{
    Pic p = mptest::randomPic(W, H, 1234);
    // black, white and one saturated pixel of each primary
    const uint16_t fixed[5][3] = {{0, 0, 0}, {65535, 65535, 65535}, {65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};
    for (int i = 0; i < 5; ++i)
        std::copy(fixed[i], fixed[i] + 3, p.begin() + 3 * i);
    return p;
}

struct Casts : Library {};

TEST_F(Casts, EveryKernelFollowsItsFormulaInBothTasksOnAnyThreadCountAndInPlace)
{
    const int W = 23, H = 19;
    const Pic src = testPicture(W, H);
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        auto p = params(c.blendRow);
        c.setup(*p);
        const Pic reduced = mptest::runKernel(c.kernel, src, W, H, *p, 7);
        int worst = 0;
        for (size_t i = 0; i < src.size(); i += 3) {
            const F3 e = c.reference(F3{ch(src, i), ch(src, i + 1), ch(src, i + 2)});
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs((int)reduced[i + k] - (int)(65535.0 * clamp01(e[k]))));
        }
        EXPECT_LE(worst, 1);

        // An opacity a hair below 100 % selects the full task.
        auto q = params(c.blendRow);
        c.setup(*q);
        q->p[c.blendRow][1] = 99.9999f;
        const Pic full = mptest::runKernel(c.kernel, src, W, H, *q, 7);
        EXPECT_LE(mptest::maxDiff(full, reduced), 1);

        mptest::expectThreadAndPlaceInvariant(c.kernel, src, W, H, *p, 7);
        softRectangle(*q, c.geoRow);
        mptest::expectThreadAndPlaceInvariant(c.kernel, src, W, H, *q, 7);
    }
}

TEST_F(Casts, PixelsOutsideTheSelectionKeepEveryValueExactly)
{
    // 65536 pixels whose red channel runs through every value: the float
    // round trip would lower 512 of them by one.
    const int W = 256, H = 256;
    Pic src((size_t)W * H * 3);
    for (size_t i = 0; i < (size_t)W * H; ++i) {
        src[3 * i] = (uint16_t)i;
        src[3 * i + 1] = (uint16_t)(65535 - i);
        src[3 * i + 2] = (uint16_t)(i * 7);
    }
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        auto p = params(c.blendRow);
        c.setup(*p);
        // A small additive rectangle in the top left corner: the rest of the
        // picture lies outside every shape.
        const float v[8] = {1.0f, 0.0f, 0.0f, 0.1f, 0.1f, 1.0f, 0.3f, 0.3f};
        for (int k = 0; k < 8; ++k)
            p->p[c.geoRow][k] = v[k];
        p->geometry_needed = 1;
        const Pic out = mptest::runKernel(c.kernel, src, W, H, *p, 7);
        size_t kept = 0;
        for (int y = H / 2; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = ((size_t)y * W + x) * 3;
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out[i + k], src[i + k]) << x << "," << y;
                ++kept;
            }
        EXPECT_GT(kept, 0u);
    }
}

TEST_F(Casts, NeutralSettingsLeaveThePictureUnchanged)
{
    const int W = 17, H = 9;
    const Pic src = testPicture(W, H);
    struct Neutral {
        const char *name;
        MP_KernelFunc kernel;
        int blendRow;
        std::function<void(MP_Params &)> setup;
        int tolerance = 1;
    } neutral[] = {
        {"tint, no bleach", MP_calcPixelColorTint, 2, [](MP_Params &p) { flatCurve(p, 1, 1.0f); }},
        {"temperature at 5777 K", MP_calcPixelColorTemperature, 2,
         [](MP_Params &p) {
             p.p[0][0] = 0.353851852f;
             flatCurve(p, 1, 1.0f);
         }},
        {"grey pick", MP_calcPixelWhitebalance, 1, [](MP_Params &p) { p.p[0][2] = p.p[0][3] = p.p[0][4] = 0.4f; }},
        // The reduced task takes the mean with the factor 0.33333: gains of
        // 0.99998, two units at the top of the range.
        {"white pick", MP_calcPixelWhitebalance, 1, [](MP_Params &p) { p.p[0][2] = p.p[0][3] = p.p[0][4] = 1.0f; }, 2},
        {"balance at 0.5", MP_calcPixelColorBalance, 3, [](MP_Params &p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }},
        {"exchange at 0", MP_calcPixelColorExchange, 3, [](MP_Params &) {}},
        {"mix at 0", MP_calcPixelColorMix, 2, [](MP_Params &p) { p.p[1][2] = 0.9f; }},
    };
    for (const Neutral &n : neutral) {
        SCOPED_TRACE(n.name);
        auto p = params(n.blendRow);
        n.setup(*p);
        const Pic out = mptest::runKernel(n.kernel, src, W, H, *p, 7);
        EXPECT_LE(mptest::maxDiff(out, src), n.tolerance);
    }
}

// The colour temperature at its default (5777 K) and the colour balance at
// its defaults (0.5) keep every 16-bit value of every channel: their
// exponents are exactly 1 and the power tables divide by 65535. Elsewhere
// each channel is the power table's value to the bit:
// (int)(65535 x (v / 65535)^gamma), gamma from the formulas in single
// precision.
TEST_F(Casts, TemperatureAndBalanceKeepEveryValueAtTheirDefaultsAndFollowTheTablesElsewhere)
{
    const int W = 256, H = 256;
    Pic src((size_t)W * H * 3);
    for (int i = 0; i < W * H; ++i) {
        src[(size_t)i * 3 + 0] = (uint16_t)i;
        src[(size_t)i * 3 + 1] = (uint16_t)(65535 - i);
        src[(size_t)i * 3 + 2] = (uint16_t)((i * 7919) & 0xffff); // odd factor: every value once
    }
    auto clamp04 = [](float g) { return g < 0.0f ? 0.0f : (g > 4.0f ? 4.0f : g); };
    // Exponents of the colour balance at slider positions s.
    auto balance = [&](const float s[3]) {
        float g[3];
        for (int c = 0; c < 3; ++c)
            g[c] = (1.0f - s[c]) * 1.99f + 0.005f;
        return std::array<float, 3>{clamp04(g[0] - 0.5f * (std::fabs(1.0f - g[1]) + std::fabs(1.0f - g[2]))),
                                    clamp04(g[1] - 0.5f * (std::fabs(1.0f - g[2]) + std::fabs(1.0f - g[0]))),
                                    clamp04(g[2] - 0.5f * (std::fabs(1.0f - g[1]) + std::fabs(1.0f - g[0])))};
    };
    // Exponents of the colour temperature at position p at or below 5777 K.
    auto temperature = [&](float p) {
        const float a = 0.35385185f - p;
        const float e[3] = {1.0f + 0.4f * a / 0.35385185f, 1.0f + 0.05f * a / 0.35385185f,
                            1.0f - 0.3f * a / 0.35385185f};
        return std::array<float, 3>{clamp04(e[0] - 0.5f * (std::fabs(1.0f - e[1]) - std::fabs(1.0f - e[2]))),
                                    clamp04(e[1] - 0.5f * (std::fabs(1.0f - e[0]) - std::fabs(1.0f - e[2]))),
                                    clamp04(e[2] - 0.5f * (std::fabs(1.0f - e[0]) - std::fabs(1.0f - e[1])))};
    };
    struct Setting {
        const char *name;
        MP_KernelFunc kernel;
        int blendRow;
        std::function<void(MP_Params &)> setup;
        std::array<float, 3> gamma;
        bool identity;
    };
    const float atDefaults[3] = {0.5f, 0.5f, 0.5f}, moved[3] = {0.2f, 0.5f, 0.7f};
    const Setting settings[] = {
        {"temperature at its default",
         MP_calcPixelColorTemperature,
         2,
         [](MP_Params &p) {
             p.p[0][0] = 0.353851852f;
             flatCurve(p, 1, 1.0f);
         },
         {1.0f, 1.0f, 1.0f},
         true},
        {"balance at its defaults", MP_calcPixelColorBalance, 3,
         [](MP_Params &p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }, balance(atDefaults), true},
        {"temperature at 0.1", MP_calcPixelColorTemperature, 2,
         [](MP_Params &p) {
             p.p[0][0] = 0.1f;
             flatCurve(p, 1, 1.0f);
         },
         temperature(0.1f), false},
        {"balance at 0.2, 0.5, 0.7", MP_calcPixelColorBalance, 3,
         [&](MP_Params &p) {
             for (int c = 0; c < 3; ++c)
                 p.p[c][0] = moved[c];
         },
         balance(moved), false},
    };
    for (const Setting &t : settings) {
        SCOPED_TRACE(t.name);
        auto p = params(t.blendRow);
        t.setup(*p);
        const Pic out = mptest::runKernel(t.kernel, src, W, H, *p, 7);
        size_t changed[3] = {0, 0, 0}, wrong[3] = {0, 0, 0};
        for (size_t i = 0; i < src.size(); ++i) {
            const int c = int(i % 3);
            changed[c] += out[i] != src[i];
            const int expected = (int)(65535.0f * powf((float)src[i] / 65535.0f, t.gamma[c]));
            wrong[c] += out[i] != expected;
        }
        for (int c = 0; c < 3; ++c) {
            if (t.identity) {
                EXPECT_EQ(changed[c], 0u) << "channel " << c;
            }
            EXPECT_EQ(wrong[c], 0u) << "channel " << c;
        }
    }
}

TEST_F(Casts, EdgeSettings)
{
    float e[3];
    MP_colourTemperatureExponents(0.0f, &e[0], &e[1], &e[2]);
    EXPECT_NEAR(e[0], 1.4f, 1e-5f);
    EXPECT_NEAR(e[1], 1.05f, 1e-5f);
    EXPECT_NEAR(e[2], 0.7f, 1e-5f);
    MP_colourTemperatureExponents(1.0f, &e[0], &e[1], &e[2]);
    EXPECT_NEAR(e[0], 0.3f, 1e-5f);
    EXPECT_NEAR(e[1], 0.88f, 1e-5f);
    EXPECT_NEAR(e[2], 1.6f, 1e-5f);

    const int W = 4, H = 1;
    const Pic src = {30000, 30000, 30000, 0, 0, 0, 65535, 65535, 65535, 6000, 40000, 20000};
    // Full bleach under a full mask: white.
    auto p = params(2);
    p->p[0][0] = 1.0f;
    flatCurve(*p, 1, 1.0f);
    for (uint16_t v : mptest::runKernel(MP_calcPixelColorTint, src, W, H, *p, 7))
        EXPECT_EQ(v, 65535);
    // A pure red pick: gains (1/3)^2, (4/3)^2, (4/3)^2.
    p = params(1);
    p->p[0][2] = 1.0f;
    Pic out = mptest::runKernel(MP_calcPixelWhitebalance, src, W, H, *p, 7);
    EXPECT_NEAR(out[0], 30000.0 / 9.0, 1.0);
    EXPECT_NEAR(out[1], 30000.0 * 16.0 / 9.0, 1.0);
    // All exchanges at 100 %: red <-> green, new red <-> blue, new green <-> new blue.
    p = params(3);
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 1.0f;
    out = mptest::runKernel(MP_calcPixelColorExchange, src, W, H, *p, 7);
    EXPECT_EQ(out[9], 20000);  // r2 = b
    EXPECT_EQ(out[10], 40000); // g2 = b1 = r1 = g
    EXPECT_EQ(out[11], 6000);  // b2 = g1 = r
    // A black tone colour mixes grey at the pixel's luminance.
    p = params(2);
    p->p[0][0] = 1.0f;
    out = mptest::runKernel(MP_calcPixelColorMix, src, W, H, *p, 7);
    EXPECT_EQ(out[9], out[10]);
    EXPECT_EQ(out[10], out[11]);
    // Hue at the end of the slider wraps to red: the same as hue 0.
    p = params(3);
    p->p[1][0] = 0.25f;
    const Pic red0 = mptest::runKernel(MP_calcPixelColorFilter, src, W, H, *p, 7);
    p->p[0][0] = 1.0f;
    EXPECT_EQ(mptest::runKernel(MP_calcPixelColorFilter, src, W, H, *p, 7), red0);
}

// Damaged values from a file act as their clamped or neutral value: every
// pixel is written and the picture is the one of that value. Last, a block
// damaged everywhere still writes every pixel.
TEST_F(Casts, DamagedParametersActAsTheirClampedValues)
{
    using mptest::sliderDamages;
    const int W = 5, H = 3;
    const Pic src = testPicture(W, H);
    const float inf = INFINITY;
    const std::map<std::string, std::vector<mptest::Damage>> sliders = {
        {"ColorTint", sliderDamages(0, 0, 0.0f)},
        {"ColorTemperature", sliderDamages(0, 0, 0.35385185f)},
        {"Whitebalance", sliderDamages(0, 2, 1.0f) + sliderDamages(0, 3, 1.0f) + sliderDamages(0, 4, 1.0f)},
        {"ColorBalance", sliderDamages(0, 0, 0.5f) + sliderDamages(1, 0, 0.5f) + sliderDamages(2, 0, 0.5f)},
        {"ColorFilter", sliderDamages(0, 0, 0.0f) + sliderDamages(1, 0, 0.3f) + sliderDamages(2, 0, 0.0f)},
        {"ColorExchange", sliderDamages(0, 0, 0.0f) + sliderDamages(1, 0, 0.0f) + sliderDamages(2, 0, 0.0f)},
        {"ColorMix",
         sliderDamages(0, 0, 0.0f) + sliderDamages(1, 2, 0.0f) + sliderDamages(1, 3, 0.0f) + sliderDamages(1, 4, 0.0f)},
    };
    for (const Case &c : cases()) {
        auto p = params(c.blendRow);
        c.setup(*p);
        // A non-finite opacity counts as 100 %.
        const std::vector<mptest::Damage> opacity = {
            {c.blendRow, 1, NAN, 100.0f}, {c.blendRow, 1, inf, 100.0f}, {c.blendRow, 1, -inf, 100.0f}};
        mptest::expectDamagesActAs(c.kernel, src, W, H, *p, sliders.at(c.name) + opacity, c.name);

        for (float b : {NAN, INFINITY, -INFINITY, -1e30f, 1e30f}) {
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 5; ++k)
                    p->p[r][k] = b;
            p->p[c.blendRow][0] = b;
            p->p[c.blendRow][1] = b;
            mptest::expectActsAs(c.kernel, src, W, H, *p, nullptr, c.name + std::string(" damaged everywhere"));
        }
    }
}

TEST_F(Casts, EveryRowIsComputedOnceForEveryHeightAndThreadCount)
{
    // A one-pixel-wide picture: red and green swapped completely, so every
    // written pixel differs from the sentinel.
    for (int T : {1, 2, 3, 7, 32, 64}) {
        mptest::ThreadCount t(T);
        for (int H = 1; H <= 2000; ++H) {
            Pic src((size_t)H * 3), dst((size_t)H * 3, 0xBEEF);
            for (int y = 0; y < H; ++y) {
                src[3 * y] = (uint16_t)y;
                src[3 * y + 1] = (uint16_t)(y + 5000);
                src[3 * y + 2] = 9;
            }
            auto p = params(3);
            p->p[0][0] = 1.0f;
            ASSERT_EQ(MP_calcPixelColorExchange(1, H, src.data(), dst.data(), 6, 6, p.get()), 0);
            for (int y = 0; y < H; ++y)
                ASSERT_TRUE(dst[3 * y] == y + 5000 && dst[3 * y + 1] == y && dst[3 * y + 2] == 9)
                    << "T " << T << " H " << H << " row " << y;
        }
    }
}

std::vector<std::pair<int, float>> g_messages;
void record(int category, float progress) { g_messages.push_back({category, progress}); }

TEST_F(Casts, ProgressRhythmIsEveryEighthOrEveryFourthBlock)
{
    mptest::ThreadCount t(1);
    const int W = 2, H = 640; // one thread: 10 blocks of 64 rows
    const Pic src = testPicture(W, H);
    category = 3;
    progressstart = 0.25f;
    progressdelta = 0.5f;
    const MP_ProgressSink old = C_SetMessageSink(record);
    struct {
        MP_KernelFunc kernel;
        int blendRow;
        std::vector<int> blocks;
    } rhythms[] = {{MP_calcPixelColorExchange, 3, {0, 8}}, {MP_calcPixelColorFilter, 3, {0, 4, 8}}};
    for (const auto &r : rhythms) {
        g_messages.clear();
        auto p = params(r.blendRow);
        mptest::runKernel(r.kernel, src, W, H, *p, 7);
        ASSERT_EQ(g_messages.size(), r.blocks.size());
        for (size_t i = 0; i < r.blocks.size(); ++i) {
            EXPECT_EQ(g_messages[i].first, 3);
            EXPECT_FLOAT_EQ(g_messages[i].second, 0.25f + 0.5f * (float)((r.blocks[i] + 1) * 64) / 640.0f);
        }
    }
    C_SetMessageSink(old);
}

} // namespace
