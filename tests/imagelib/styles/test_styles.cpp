// Photo styles, season, polarising filter and time of day.
//
// A recording dispatcher (the dispatcher's test hook) stands in for every
// kernel a style calls: it records the kernel, the parameter rows it was
// given, its buffers and the progress span, so each style's chain is checked
// against its recipe table written out below. The hook then writes a known
// picture, which lets the final copy and blend be checked as well.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "colour/mp_colour.h"
#include "dispatch/mp_dispatch.h"
#include "dispatch/mp_frame.h"
#include "mp_fixture_pictures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Special values of Step::window. kNone leaves the window unchecked and kCaller expects the
// caller's own table; 0 and above is a half size to build the expected table from. Both are
// negative, so they cannot clash with a half size.
constexpr int kNone = -2, kCaller = -1;

// One expected parameter: value idx of row row must be v. Values a recipe doesn't list are not
// compared.
struct Val {
    int row, idx;
    float v;
};
using Vals = std::vector<Val>;

// These helpers follow the places of the values within a row: a slider is value 0, a position is
// values 0 and 1, and a colour is values 2 to 4.
Vals sld(int r, float v) { return {{r, 0, v}}; }
Vals pos(int r, float x, float y) { return {{r, 0, x}, {r, 1, y}}; }
Vals col(int r, float R, float G, float B) { return {{r, 2, R}, {r, 3, G}, {r, 4, B}}; }
Vals spl(int r, float y0, float y1, float y2, float y3, float y4, float y5)
{
    const float y[6] = {y0, y1, y2, y3, y4, y5};
    Vals v;
    for (int i = 0; i < 6; ++i) {
        // A curve row alternates x and y. The six x positions are fixed at 0, 0.2, 0.4, 0.6, 0.8
        // and 1, so only the heights are passed; point 3, for instance, is value 6 (x = 0.6) and
        // value 7 (its height).
        v.push_back({r, 2 * i, 0.2f * (float)i});
        v.push_back({r, 2 * i + 1, y[i]});
    }
    return v;
}
// The mask curves the recipes share. full applies an effect at each brightness, mid and glow fade
// to 0 at black and white, shadowM peaks at x = 0.2 and lightM at x = 0.8.
Vals full(int r) { return spl(r, 1, 1, 1, 1, 1, 1); }
Vals mid(int r) { return spl(r, 0, 0.8f, 1, 1, 0.8f, 0); }
Vals glow(int r) { return spl(r, 0, 0.6f, 1, 1, 0.6f, 0); }
Vals shadowM(int r) { return spl(r, 0, 1, 0.35f, 0.1f, 0.05f, 0); }
Vals lightM(int r) { return spl(r, 0, 0.1f, 0.25f, 0.65f, 1, 0); }
// Joins the groups into one list. Each value carries its own row number, so the order of the
// groups doesn't matter and rows are not renumbered.
Vals cat(std::initializer_list<Vals> l)
{
    Vals o;
    for (const Vals &v : l)
        o.insert(o.end(), v.begin(), v.end());
    return o;
}

// One expected kernel call of a style. combo is the row with the layer type and opacity, and geo
// is the row after it, which must arrive cleared. The defaults stand for a plain step: window
// unchecked, type 0, opacity 100.
struct Step {
    std::string kernel;
    Vals vals;
    int combo;
    int geo;
    int window = kNone;
    float type = 0.0f, opa = 100.0f;
};

// What the hook saw of one call. The parameters are an owned copy, but src and dst are bare
// addresses that serve for comparison only: they must not be read through once the style has
// returned, as its working copy may be gone.
struct Call {
    std::string name;
    std::unique_ptr<MP_Params> p;
    const uint16_t *src, *dst;
    float ps, pd;
};

// Global because the dispatcher takes a plain function, which cannot carry state of its own. A
// test has to clear the list before each style it runs, or the step numbers continue from the run
// before.
std::vector<Call> g_calls;
int g_failAt = -1; // step index whose kernel reports -1

int recordingHook(int row, int, int, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    Call c;
    c.name = MP_DispatchRowName(row);
    // Copied at the moment of the call, so a style that changes or reuses its block for the next
    // step cannot alter what was recorded. The same holds for the progress values, which are read
    // from the globals here.
    c.p.reset(new MP_Params(*params));
    c.src = src;
    c.dst = dst;
    c.ps = progressstart;
    c.pd = progressdelta;
    const int idx = (int)g_calls.size();
    // Recorded before the failure test, so the failing step is part of the list and the list's
    // length tells where the chain stopped.
    g_calls.push_back(std::move(c));
    if (idx == g_failAt)
        return -1;
    return 0;
}

// Ties the hook to a scope: a failed ASSERT leaves the test early, and the destructor still gives
// the dispatcher its real kernels back.
struct HookScope {
    HookScope() { MP_DispatchSetTestHook(recordingHook); }
    ~HookScope() { MP_DispatchSetTestHook(nullptr); }
};

struct StyleTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_UI_SetPanoramaMode(0);
        g_calls.clear();
        g_failAt = -1;
    }
    void TearDown() override
    {
        // Needed for tests that set a hook without HookScope; otherwise it would still be in place
        // when the tests on real kernels run.
        MP_DispatchSetTestHook(nullptr);
        MP_UI_SetIdealThreadCount(4);
    }
};

// The caller's block: distinct slider values 0.3 + 0.07 k in the rows before
// the combo row, a position or colour row where the style has one, a caller
// window of half size 7, type 0 and opacity 100.
std::unique_ptr<MP_Params> callerParams(int comboRow)
{
    auto p = mptest::windowParams(7, comboRow);
    p->kernel_exponent = 2.0f;
    // Row 0 gets 0.3 and row 3 gets 0.51, so a style that reads the wrong slider yields a wrong
    // recipe value. Values 1 to 4 are filled in all these rows, which lets any of them serve as a
    // position or a colour. The loop stops before the combo row to leave its type and opacity
    // alone.
    for (int k = 0; k < comboRow; ++k) {
        p->p[k][0] = 0.3f + 0.07f * (float)k;
        p->p[k][1] = 0.4f;
        p->p[k][2] = 0.7f;
        p->p[k][3] = 0.5f;
        p->p[k][4] = 0.2f;
    }
    return p;
}

// Links a style to its expected chain. recipe computes the steps from the caller's block, so one
// entry covers different slider settings. scaled tells whether the progress span is divided among
// the steps or handed whole to each of them.
struct StyleCase {
    const char *name;
    MP_KernelFunc fn;
    int combo, geo;
    bool scaled;
    std::function<std::vector<Step>(const MP_Params &)> recipe;
};

float s(const MP_Params &p, int k) { return p.p[k][0]; }

Step dynLum(float H) { return {"DynamicLuminance", cat({sld(0, H), sld(1, 0)}), 2, 3}; }
// Only the first slider varies between the styles; the second value and the mask are fixed.
Step grain(float K) { return {"AddGrain", cat({sld(0, K), sld(1, 0.1f), mid(2)}), 3, 4}; }
// The radius slider is the half size divided by 500, so the two must be kept in step where a
// number is given: 0.1 goes with 50, 0.3 with 150 and 1.0 with 500. With kCaller the slider is set
// but the table stays the caller's.
Step lc(float radius, float strength, Vals mask, int window)
{
    return {"LocalContrast", cat({sld(0, radius), sld(1, strength), mask}), 3, 4, window};
}
Step lagrange(float a, float b, float c, float d) { return {"GradationLagrange", spl(0, 0, a, b, c, d, 1), 1, 2}; }
Step lightShadow(float l, float sh)
{
    return {"LightShadow", cat({sld(0, 1), sld(1, 0), sld(2, l), sld(3, sh)}), 4, 5};
}

// Low key and high key share one chain and differ in the direction of the curve, in the mask and
// in a final tint.
std::vector<Step> keySteps(const MP_Params &p, bool high)
{
    const float I = s(p, 0), D = s(p, 1), F = s(p, 2), S = s(p, 3);
    // At I = 0 both curves are the straight line. At I = 1 low key pulls the points down to 0.07,
    // 0.18, 0.36 and 0.72, and high key lifts them to 0.28, 0.64, 0.82 and 0.93.
    const float c[4] = {high ? 0.2f + 0.08f * I : 0.2f - 0.13f * I, high ? 0.4f + 0.24f * I : 0.4f - 0.22f * I,
                        high ? 0.6f + 0.22f * I : 0.6f - 0.24f * I, high ? 0.8f + 0.13f * I : 0.8f - 0.08f * I};
    auto mask = [high](int r) { return high ? lightM(r) : shadowM(r); };
    // Three rounds of local contrast with half sizes 50, 100 and 150 are each followed by the same
    // curve, so the curve acts three times. Around them, two passes below 0.25 get weaker contrast
    // as S grows, while D raises the three rounds above 0.25.
    std::vector<Step> v = {
        {"ColorIntensity", cat({sld(0, 0.5f * F), full(1)}), 2, 3},
        lc(0.05f, 0.25f - 0.2f * S, full(2), 25),
        lc(0.1f, 0.25f + 0.5f * D, mask(2), 50),
        lagrange(c[0], c[1], c[2], c[3]),
        lc(0.2f, 0.25f + 0.5f * D, mask(2), 100),
        lagrange(c[0], c[1], c[2], c[3]),
        lc(0.3f, 0.25f + 0.5f * D, mask(2), 150),
        lagrange(c[0], c[1], c[2], c[3]),
        lc(0.1f, 0.25f - 0.2f * S, full(2), 50),
        {"WeighedBW", sld(0, 0), 1, 2},
    };
    // Row 4 is a slider only for high key, whose combo row is 5. The extra step makes 11 instead
    // of 10, so each step's share of the progress gets smaller too.
    if (high)
        v.push_back({"ColorTint", cat({sld(0, 0.5f * s(p, 4)), full(1)}), 2, 3});
    return v;
}

// The table of styles that are plain chains. The two numbers after the function are the style's
// own combo and geometry rows, not those of its steps. Styles that also map pixels themselves or
// compute their rows from a table are tested separately.
std::vector<StyleCase> cases()
{
    return {
        {"StyleCross", MP_calcPixelStyleCross, 6, 7, true,
         [](const MP_Params &p) {
             // The colour sliders are centred on 0.5. Each channel's curve takes its own offset
             // less a quarter of the other two, so red at 1 with green and blue at 0.5 gives t =
             // 0.5 for red and -0.125 for the others.
             const float sR = s(p, 0) - 0.5f, sG = s(p, 1) - 0.5f, sB = s(p, 2) - 0.5f;
             auto cc = [](int r, float t) {
                 // t = 0 gives the straight line. t = 0.5 moves the points to 0.2975, 0.4475,
                 // 0.5525 and 0.7025: shadows up, lights down. A negative t bends the curve the
                 // other way.
                 return spl(r, 0, 0.2f + 0.195f * t, 0.4f + 0.095f * t, 0.6f - 0.095f * t, 0.8f - 0.195f * t, 1);
             };
             // One slider sets all four values of the border step alike.
             const float V = s(p, 5);
             return std::vector<Step>{
                 {"ColorGradation",
                  cat({cc(0, sR - 0.25f * (sG + sB)), cc(1, sG - 0.25f * (sB + sR)), cc(2, sB - 0.25f * (sR + sG))}), 3,
                  4},
                 dynLum(s(p, 3)),
                 grain(s(p, 4)),
                 {"SoftBorderlight",
                  cat({sld(0, 0.75f), sld(1, 0.05f), sld(2, V), sld(3, V), sld(4, V), sld(5, V), full(6)}), 7, 8},
             };
         }},
        {"StyleLomo", MP_calcPixelStyleLomo, 4, 5, true,
         [](const MP_Params &p) {
             const float I = s(p, 0), X = p.p[3][0], Y = p.p[3][1];
             return std::vector<Step>{
                 {"CenterLight", cat({sld(0, 0.5f + 0.15f * I), sld(1, 0.5f - 0.5f * I), sld(2, 1), pos(3, X, Y)}), 4,
                  5},
                 {"BasicTools", cat({sld(0, 0.5f - 0.05f * I), sld(1, 0.5f + 0.25f * I), sld(2, 0.5f), mid(3)}), 4, 5},
                 {"Focus", cat({sld(0, 0.2f), sld(1, 0.7f), pos(2, X, Y)}), 3, 4, kCaller, 6.0f, 100.0f * I},
                 {"GammaColor", cat({sld(0, 0.5f + 0.15f * I), sld(1, 0.5f + 0.1f * I), sld(2, 0.5f - 0.075f * I)}), 3,
                  4},
                 lagrange(0.2f + 0.04f * I, 0.4f + 0.03f * I, 0.6f, 0.8f),
                 dynLum(s(p, 1)),
                 grain(s(p, 2)),
             };
         }},
        {"StyleHolga", MP_calcPixelStyleHolga, 4, 5, true,
         [](const MP_Params &p) {
             // The position reaches three steps, each in a different row: 4, 2 and 3. Here the
             // first two steps are layers whose opacity is 100 x I, and the rest scale their
             // sliders.
             const float I = s(p, 0), X = p.p[3][0], Y = p.p[3][1];
             return std::vector<Step>{
                 {"ChromaticMove", cat({sld(0, 1), sld(1, 1), sld(2, 0), sld(3, 0), pos(4, X, Y)}), 5, 6, kNone, 1.0f,
                  100.0f * I},
                 {"Focus", cat({sld(0, 0.16f), sld(1, 0.7f), pos(2, X, Y)}), 3, 4, kCaller, 6.0f, 100.0f * I},
                 lightShadow(0.5f - 0.3f * I, 0.5f + 0.25f * I),
                 {"CenterLight", cat({sld(0, 0.5f + 0.25f * I), sld(1, 0.5f - 0.4f * I), sld(2, 1), pos(3, X, Y)}), 4,
                  5},
                 dynLum(s(p, 1)),
                 grain(s(p, 2)),
             };
         }},
        {"StyleInfrared", MP_calcPixelStyleInfrared, 3, 4, true,
         [](const MP_Params &p) {
             const float I = s(p, 0);
             return std::vector<Step>{
                 lc(0.1f, 0.25f - 0.25f * I, full(2), 50),
                 dynLum(s(p, 1)),
                 {"ColorFilter", cat({sld(0, 0), sld(1, 0.5f * I), sld(2, 0)}), 3, 4},
                 {"ColorFilter", cat({sld(0, 0.291f), sld(1, 0.95f * I), sld(2, 1)}), 3, 4},
                 {"ImageBloom", cat({sld(0, 0.1f), sld(1, 0.3f * I), sld(2, 0.348148f), glow(3)}), 4, 5, 50},
                 grain(s(p, 2)),
             };
         }},
        {"StyleButtercream", MP_calcPixelStyleButtercream, 4, 5, true,
         [](const MP_Params &p) {
             // The local contrast step asks for a radius of 0.1 but must arrive with the caller's
             // window, not with one of half size 50. The colour of row 3 goes into the mix only;
             // the sepia step has a fixed colour of its own.
             const float I = s(p, 0);
             return std::vector<Step>{
                 lightShadow(0.5f - 0.25f * I, 0.5f + 0.25f * I),
                 {"ColorMix", cat({sld(0, 0.8f * I), col(1, p.p[3][2], p.p[3][3], p.p[3][4])}), 2, 3},
                 {"Sepia", cat({spl(0, 1, 0.8f, 0.2f, 0.04f, 0.02f, 0), col(1, 0.1f, 0.1f, 0.8f)}), 2, 3, kNone, 0.0f,
                  100.0f * I},
                 lc(0.1f, 0.25f - 0.25f * I, mid(2), kCaller),
                 {"BasicTools", cat({sld(0, 0.5f), sld(1, 0.5f), sld(2, 0.5f + 0.25f * I), full(3)}), 4, 5},
                 dynLum(s(p, 1)),
                 grain(s(p, 2)),
             };
         }},
        {"StyleLowKey", MP_calcPixelStyleLowKey, 4, 5, true, [](const MP_Params &p) { return keySteps(p, false); }},
        {"StyleHighKey", MP_calcPixelStyleHighKey, 5, 6, true, [](const MP_Params &p) { return keySteps(p, true); }},
        {"StyleLithPrint", MP_calcPixelStyleLithPrint, 4, 5, true,
         [](const MP_Params &p) {
             // The print's tone is the caller's colour from row 3, applied to the full range. The
             // two contrast steps pull in opposite directions: the small window weakens detail
             // while the large one strengthens it.
             const float I = s(p, 0);
             return std::vector<Step>{
                 lagrange(0.2f - 0.18f * I, 0.4f - 0.12f * I, 0.6f + 0.05f * I, 0.8f + 0.1f * I),
                 lc(0.1f, 0.25f - 0.25f * I, mid(2), 50),
                 lc(1.0f, 0.25f + 0.5f * I, mid(2), 500),
                 {"Sepia", cat({full(0), col(1, p.p[3][2], p.p[3][3], p.p[3][4])}), 2, 3},
                 {"ImageBloom",
                  cat({sld(0, 0.15f), sld(1, I), sld(2, 0.353851852f), spl(3, 0, 0.04f, 0.1f, 0.6f, 0.8f, 1)}), 4, 5,
                  75},
                 dynLum(s(p, 1)),
                 grain(s(p, 2)),
             };
         }},
        {"StyleDragan", MP_calcPixelStyleDragan, 4, 5, true,
         [](const MP_Params &p) {
             // Slider 3 enters inverted, as 1 - F, so a higher F lowers the second value of the
             // first step. The noise filter stands between two equal sharpening steps, so swapping
             // any neighbours among the three changes the recorded chain. This chain ends without
             // grain.
             const float I = s(p, 0), D = s(p, 2), F = s(p, 3);
             return std::vector<Step>{
                 {"BleachBypass", cat({sld(0, 0.3f * I), sld(1, 1 - F), mid(2)}), 3, 4},
                 lc(0.1f, 0.25f - 0.125f * I, full(2), 50),
                 {"Enhance", cat({sld(0, 0.1f), sld(1, 0.1f * I + 0.5f * D), sld(2, I), full(3)}), 4, 5, 50},
                 lc(0.3f, 0.25f + 0.5f * I, mid(2), 150),
                 lc(1.0f, 0.25f + 0.5f * I, mid(2), 500),
                 {"Sharpen", cat({sld(0, I), full(1)}), 2, 3},
                 {"DeNoiseAverage", cat({sld(0, I), full(1)}), 2, 3},
                 {"Sharpen", cat({sld(0, I), full(1)}), 2, 3},
                 dynLum(s(p, 1)),
             };
         }},
        {"StyleOrton", MP_calcPixelStyleOrton, 3, 4, true,
         [](const MP_Params &p) {
             // Both window steps must carry the caller's table, although their radius sliders are
             // fixed at 0.2.
             const float I = s(p, 0);
             return std::vector<Step>{
                 {"BasicTools", cat({sld(0, 0.5f), sld(1, 0.5f), sld(2, 0.5f + 0.1f * I), mid(3)}), 4, 5},
                 {"ImageSmooth", cat({sld(0, 0.2f), sld(1, 0.5f), mid(2)}), 3, 4, kCaller, 0.0f, 100.0f * I},
                 lc(0.2f, 0.25f + 0.5f * I, mid(2), kCaller),
                 {"SoftRGBContrast", cat({sld(0, 0.5f), sld(1, I), spl(2, 0, 0.8f, 1, 0.9f, 0.5f, 0)}), 3, 4},
                 dynLum(s(p, 1)),
                 grain(s(p, 2)),
             };
         }},
        {"Polfilter", MP_calcPixelPolfilter, 3, 4, false,
         [](const MP_Params &p) {
             // k lowers the four inner curve points together while the end stays at 1: L = 1 gives
             // k = 0.6 and the points 0.12, 0.24, 0.36 and 0.48. This offsets the lighter
             // LightShadow step before it.
             const float D = s(p, 0), L = s(p, 1), C = s(p, 2), k = 1 - 0.4f * L;
             return std::vector<Step>{
                 lc(1.0f, 0.25f + 0.75f * D, mid(2), kCaller),
                 {"SoftContrast", cat({sld(0, 1), sld(1, 0.5f - 0.15f * D), mid(2)}), 3, 4},
                 lightShadow(L, 0.5f),
                 {"ColorLightShadow", cat({sld(0, C), sld(1, 0.5f)}), 2, 3},
                 lagrange(0.2f * k, 0.4f * k, 0.6f * k, 0.8f * k),
                 {"automaticbwpoint", {}, 0, 1},
             };
         }},
    };
}

// Builds the expected table in a copy of the caller's block, so it shares the caller's exponent
// and loop step, and compares it byte for byte. With kCaller the copy is used as it is, which
// proves that the style left the window alone.
void checkWindow(const Call &c, const Step &st, const MP_Params &caller)
{
    if (st.window == kNone)
        return;
    MP_Params ref = caller;
    if (st.window >= 0)
        MP_setKernelSuperquadricTable(st.window, &ref);
    EXPECT_EQ(c.p->lx_max, ref.lx_max) << c.name;
    EXPECT_EQ(std::memcmp(c.p->lx, ref.lx, sizeof ref.lx), 0) << c.name << " window " << st.window;
}

// Compares the recorded calls with the recipe. caller must be the block as it was before the style
// ran. A failed ASSERT in here ends this helper only; the test goes on with its next case.
void checkChain(const StyleCase &sc, const MP_Params &caller, const std::vector<uint16_t> &src, uint16_t *work0)
{
    const std::vector<Step> steps = sc.recipe(caller);
    ASSERT_EQ(g_calls.size(), steps.size()) << sc.name;
    // 0.6 is the progressdelta the test sets before the call, and 0.2 further down is its
    // progressstart, so the numbers must change together. With ten steps each share is 0.06.
    const float share = sc.scaled ? 0.6f / (float)steps.size() : 0.6f;
    // Reading the first call relies on the size check above, which holds only if the recipe, never
    // an empty one, was matched in length.
    const uint16_t *work = g_calls[0].dst;
    EXPECT_NE(work, work0) << "the working copy is the style's own";
    for (size_t i = 0; i < steps.size(); ++i) {
        const Call &c = g_calls[i];
        const Step &st = steps[i];
        SCOPED_TRACE(std::string(sc.name) + " step " + std::to_string(i + 1) + " " + st.kernel);
        EXPECT_EQ(c.name, "MP_calcPixel" + st.kernel);
        // The first step reads the caller's picture and writes the working copy; later steps work
        // in place on that copy. The caller's destination, work0, must not turn up as the steps'
        // buffer.
        EXPECT_EQ(c.src, i == 0 ? src.data() : work);
        EXPECT_EQ(c.dst, work);
        for (const Val &v : st.vals)
            EXPECT_NEAR(c.p->p[v.row][v.idx], v.v, 1e-6f) << "row " << v.row << " value " << v.idx;
        EXPECT_EQ(c.p->p[st.combo][0], st.type);
        EXPECT_NEAR(c.p->p[st.combo][1], st.opa, 1e-4f);
        // The whole geometry row is checked, since a single value left over would confine a step
        // to a shape that belongs to the style as a whole.
        for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
            ASSERT_EQ(c.p->p[st.geo][k], 0.0f) << "geometry row " << st.geo << " value " << k;
        checkWindow(c, st, caller);
        EXPECT_NEAR(c.ps, 0.2f + (sc.scaled ? (float)i * share : 0.0f), 1e-5f);
        EXPECT_NEAR(c.pd, share, 1e-6f);
    }
}

TEST_F(StyleTest, EachStyleRunsItsRecipe)
{
    // Every step's kernel, rows, combo, cleared geometry, window, buffers and
    // progress share, at the styles' defaults and at other slider values.
    const int W = 24, H = 16;
    const auto src = mptest::rampNoisePic(W, H, 3);
    HookScope hook;
    for (const StyleCase &sc : cases()) {
        for (int variant = 0; variant < 2; ++variant) {
            // The first variant keeps the rising values of callerParams; the second uses falling
            // ones, 1.0, 0.89, 0.78 and so on. A recipe that fits at one setting by chance would
            // not fit at both.
            auto p = callerParams(sc.combo);
            if (variant == 1)
                for (int k = 0; k < sc.combo; ++k)
                    p->p[k][0] = 1.0f - 0.11f * (float)k;
            // Something in the caller's geometry row, which no step may see.
            p->p[sc.geo][0] = 1.0f;
            p->p[sc.geo][5] = 0.5f;
            // The recipe and the expected windows are worked out from this copy, so they stay
            // right even if the style writes to the block it was given.
            const MP_Params before = *p;
            std::vector<uint16_t> dst(src.size(), 7);
            g_calls.clear();
            // category is a global the chain may change on the way; after the run it must hold the
            // caller's value again.
            category = 3;
            progressstart = 0.2f;
            progressdelta = 0.6f;
            ASSERT_EQ(sc.fn(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, p.get()), 0) << sc.name;
            checkChain(sc, before, src, dst.data());
            EXPECT_EQ(category, 3);
        }
    }
}

TEST_F(StyleTest, IndianSummerRunsBloomAndGrainOnlyWhenAsked)
{
    const int W = 16, H = 8;
    auto src = mptest::rampNoisePic(W, H, 5);
    HookScope hook;
    struct Case {
        float K, E;
        std::vector<std::string> kernels;
    } table[] = {
        {0.0f, 0.0f, {}},
        {0.001f, 0.001f, {}},
        {0.5f, 0.0f, {"MP_calcPixelAddGrain"}},
        {0.0f, 0.4f, {"MP_calcPixelImageBloom"}},
        {0.5f, 0.4f, {"MP_calcPixelImageBloom", "MP_calcPixelAddGrain"}},
    };
    for (const Case &c : table) {
        auto p = callerParams(5);
        p->p[3][0] = c.K;
        p->p[4][0] = c.E;
        std::vector<uint16_t> dst(src.size());
        g_calls.clear();
        // The span of 0.9 is split into three shares of 0.3, in the order colour map, bloom,
        // grain.
        progressstart = 0.0f;
        progressdelta = 0.9f;
        ASSERT_EQ(MP_calcPixelStyleIndianSummer(W, H, src.data(), dst.data(), 6, 6, p.get()), 0);
        ASSERT_EQ(g_calls.size(), c.kernels.size());
        for (size_t i = 0; i < c.kernels.size(); ++i)
            EXPECT_EQ(g_calls[i].name, c.kernels[i]);
        if (c.E > 0.001f) {
            const MP_Params &q = *g_calls[0].p;
            EXPECT_NEAR(q.p[0][0], 0.05f, 1e-7f);
            EXPECT_NEAR(q.p[1][0], 0.75f * c.E, 1e-7f);
            EXPECT_NEAR(q.p[2][0], 0.348148f, 1e-7f);
            EXPECT_NEAR(g_calls[0].ps, 0.3f, 1e-6f); // after the colour map's share
        }
        if (c.K > 0.001f) {
            // Grain comes last when it runs, so back() finds it both with and without a bloom
            // before it.
            const MP_Params &q = *g_calls.back().p;
            const float m[6] = {0.3f, 0.8f, 1, 1, 0.8f, 0.3f};
            for (int i = 0; i < 6; ++i)
                EXPECT_FLOAT_EQ(q.p[2][2 * i + 1], m[i]);
            EXPECT_NEAR(g_calls.back().ps, 0.6f, 1e-6f); // a skipped bloom still takes its share
        }
        // Whatever ran, progress ends advanced by all three shares.
        EXPECT_NEAR(progressstart, 0.9f, 1e-6f);
        EXPECT_NEAR(progressdelta, 0.3f, 1e-6f);
    }
}

// Plain HSV reference of the colour map, written from its formulas in double.
void summerRef(const uint16_t *px, float a, float ds, float dv, int out[3])
{
    // The reference uses hue in degrees, with saturation and value from 0 to 1, and truncates back
    // to 16 bits at the end.
    const double r = px[0] / 65535.0, g = px[1] / 65535.0, b = px[2] / 65535.0;
    const double M = std::max(r, std::max(g, b)), m = std::min(r, std::min(g, b));
    // Three kinds of pixel pass unchanged: those where blue is the largest channel or ties with
    // it, those almost black, and those whose channels all lie within 0.05 of each other. They
    // return before the conversion, so they don't even get its rounding.
    if (b >= M || M < 0.001 || (std::fabs(r - g) < 0.05 && std::fabs(r - b) < 0.05 && std::fabs(g - b) < 0.05)) {
        for (int c = 0; c < 3; ++c)
            out[c] = px[c];
        return;
    }
    double d = M - m > 0 ? M - m : 0.001, h;
    if (r == M)
        h = 60 * (g - b) / d;
    else if (g == M)
        h = 60 * ((b - r) / d + 2);
    else
        h = 60 * ((r - g) / d + 4);
    // With red largest and blue above green the formula gives a negative angle. Adding 360 keeps
    // it within the six sectors used below.
    if (h < 0)
        h += 360;
    double sat = d / M, v = M;
    if (sat > 0.1 && h >= 50 && h < 130) {
        // The effect fades in from hue 50 to 75 and is full from there up to 130. Pure yellow at
        // 60 gets the weight 0.4.
        const double w = h < 75 ? (h - 50) / 25 : 1;
        // The turn also shrinks with brightness: a pixel whose largest channel is 1 isn't turned
        // at all. The three factors are at most 1, so the hue can't fall below 0.
        h -= a * h * w * std::sqrt(1 - M);
        v = std::min(1.0, std::max(0.0, M + dv));
        sat = std::min(1.0, std::max(0.001, sat + ds));
    }
    // i is the 60 degree sector, 0 to 5, and f the position inside it. Each row of the table below
    // gives the channel order of one sector.
    const double hh = h / 60, i = std::floor(hh), f = hh - i;
    const double p = v * (1 - sat), q = v * (1 - sat * f), t = v * (1 - sat * (1 - f));
    const double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    for (int c = 0; c < 3; ++c)
        out[c] = (int)(65535 * rgb[(int)i][c]);
}

TEST_F(StyleTest, IndianSummerColourMapFollowsItsFormulas)
{
    const uint16_t pix[][3] = {
        {40000, 30000, 40000}, // blue equals the largest channel: unchanged
        {50, 40, 10},          // all below 0.001: unchanged
        {30000, 31000, 29000}, // near grey: unchanged
        {65535, 65535, 0},     // saturated yellow, h = 60
        {30000, 50000, 10000}, // green
        {50000, 20000, 10000}, // orange, outside the band but recomputed
        {20000, 40000, 36000},
    };
    const int n = (int)(sizeof pix / sizeof pix[0]);
    std::vector<uint16_t> in(3 * n), out(3 * n);
    std::memcpy(in.data(), pix, sizeof pix);
    for (float a : {0.0f, 0.6f, 1.0f}) {
        // Calls the colour map itself on a picture one row high, so neither the dispatcher nor the
        // optional bloom and grain take part.
        MP_TaskMap_calcPixelStyleIndianSummer(n, 1, in.data(), out.data(), a, 0.12f, -0.04f);
        for (int i = 0; i < n; ++i) {
            int ref[3];
            summerRef(pix[i], a, 0.12f, -0.04f, ref);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out[3 * i + c], ref[c], 2) << "pixel " << i << " a " << a;
        }
        // The first three pixels are checked again without a tolerance: unchanged has to mean the
        // same bits, not a round trip through HSV that happens to come close.
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(out[3 * i + c], pix[i][c]);
    }
    // Saturated yellow (h = 60) at M = 0.75 with a = 1: turned toward red by
    // 60 x 0.4 x sqrt(0.25) = 12 degrees.
    const uint16_t y75[3] = {49151, 49151, 0};
    std::vector<uint16_t> o(3);
    MP_TaskMap_calcPixelStyleIndianSummer(1, 1, y75, o.data(), 1.0f, 0.0f, 0.0f);
    // Blue is the smallest channel and red the largest, so the hue is simply 60 x (G - B) / (R -
    // B). 60 - 12 leaves 48.
    double h = 60.0 * ((double)o[1] - o[2]) / ((double)o[0] - o[2]); // red is largest after the turn
    EXPECT_NEAR(h, 48.0, 0.1);
}

TEST_F(StyleTest, FinalCopyOrBlend)
{
    // Type 0, opacity 100 and no geometry: the destination is the working
    // copy byte for byte. Opacity 40 or a layer type: the final blend runs.
    const int W = 20, H = 12;
    const auto src = mptest::rampNoisePic(W, H, 11);
    // A lambda without captures converts to the plain function the dispatcher takes. Each output
    // value depends on the same input value only, so the hook gives the right result in place as
    // well.
    MP_DispatchSetTestHook([](int, int w, int h, uint16_t *s, uint16_t *d, int, int, MP_Params *) {
        for (size_t i = 0; i < (size_t)w * h * 3; ++i)
            d[i] = (uint16_t)(65535 - s[i] / 2);
        return 0;
    });
    std::vector<uint16_t> effect(src);
    // The style has four steps, so the hook's formula is applied four times, with the same integer
    // division. A value of 10000 goes to 60535, 35268, 47901 and ends at 41585. If the chain gets
    // longer or shorter, this count must follow.
    for (int k = 0; k < 4; ++k)
        for (auto &v : effect)
            v = (uint16_t)(65535 - v / 2);
    // Of the four combinations only type 0 with opacity 100 may take the plain copy. Type 1 at
    // opacity 100 still has to blend, although nothing of the effect is held back.
    for (float opacity : {100.0f, 40.0f}) {
        for (int type : {0, 1}) {
            auto p = callerParams(6);
            p->p[6][0] = (float)type;
            p->p[6][1] = opacity;
            std::vector<uint16_t> dst(src.size(), 1);
            ASSERT_EQ(MP_calcPixelStyleCross(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, p.get()), 0);
            for (size_t i = 0; i < src.size(); i += 3) {
                if (type == 0 && opacity == 100.0f) {
                    ASSERT_EQ(std::memcmp(&dst[i], &effect[i], 6), 0);
                    continue;
                }
                const MP_float3 s0{src[i] / 65535.0f, src[i + 1] / 65535.0f, src[i + 2] / 65535.0f};
                const MP_float3 e{effect[i] / 65535.0f, effect[i + 1] / 65535.0f, effect[i + 2] / 65535.0f};
                // The opacity is stored in percent and the layer function takes a factor, hence
                // the 0.01. It blends the source with the finished effect, not with the result of
                // a single step.
                const MP_float3 b = MP_calcLayerMethodOpacity(type, s0, e, opacity * 0.01f);
                ASSERT_NEAR(dst[i], (int)(65535.0f * b.x), 1);
                ASSERT_NEAR(dst[i + 2], (int)(65535.0f * b.z), 1);
            }
        }
    }
    // In place gives the same as separate buffers.
    auto p = callerParams(6);
    p->p[6][1] = 40.0f;
    // In the second run source and destination are one buffer. The blend needs the untouched
    // source after the chain has finished, so the steps must have worked elsewhere until then.
    std::vector<uint16_t> sep(src.size()), inplace(src);
    ASSERT_EQ(MP_calcPixelStyleCross(W, H, const_cast<uint16_t *>(src.data()), sep.data(), 6, 6, p.get()), 0);
    auto p2 = callerParams(6);
    p2->p[6][1] = 40.0f;
    ASSERT_EQ(MP_calcPixelStyleCross(W, H, inplace.data(), inplace.data(), 6, 6, p2.get()), 0);
    EXPECT_EQ(sep, inplace);
}

TEST_F(StyleTest, FailingStepLeavesDestinationAndProgressAlone)
{
    const int W = 12, H = 8;
    auto src = mptest::rampNoisePic(W, H, 2);
    HookScope hook;
    for (const StyleCase &sc : cases()) {
        // The chain's length comes from the recipe, so the last step is found for each style
        // without a number written here.
        const int n = (int)sc.recipe(*callerParams(sc.combo)).size();
        // Failing at the first step shows that nothing runs after an error. Failing at the last
        // shows that a chain that is almost complete still doesn't reach the destination.
        for (int failAt : {0, n - 1}) {
            auto p = callerParams(sc.combo);
            p->p[sc.combo][1] = 50.0f; // the blend path would write every pixel
            std::vector<uint16_t> dst(src.size(), 4321);
            g_calls.clear();
            g_failAt = failAt;
            category = 5;
            progressstart = 0.25f;
            progressdelta = 0.5f;
            // The hook returns -1, but the style has to report its own code rather than pass the
            // kernel's on.
            EXPECT_EQ(sc.fn(W, H, src.data(), dst.data(), 6, 6, p.get()), MP_ERR_STEP) << sc.name << " step " << failAt;
            EXPECT_EQ((int)g_calls.size(), failAt + 1) << "the chain stops at the failing step";
            for (uint16_t v : dst)
                ASSERT_EQ(v, 4321) << sc.name;
            EXPECT_EQ(category, 5);
            // Compared exactly: the style must put back the saved values. Subtracting the shares
            // it had added could leave a rounding error.
            EXPECT_EQ(progressstart, 0.25f);
            EXPECT_EQ(progressdelta, 0.5f);
        }
    }
}

TEST_F(StyleTest, SeasonTableAndItsEnds)
{
    const int W = 8, H = 6;
    auto src = mptest::rampNoisePic(W, H, 9);
    HookScope hook;
    // One column per quarter of the year, one entry per slider: 0 to 7 for the palette, 8 for the
    // colour temperature and 9 for the light and shadow step.
    const float first[10] = {0.25f, 0.28f, 0.3f, 0.4f, 0.5f, 0.5f, 0.46f, 0.4f, 0.28f, 0.1f};
    const float fourth[10] = {0.95f, 0.92f, 0.8f, 0.65f, 0.43f, 0.42f, 0.47f, 0.5f, 0.39f, 0.25f};
    const float second[10] = {0.5f, 0.55f, 0.8f, 0.85f, 0.55f, 0.5f, 0.5f, 0.5f, 0.4f, 0.45f};
    const float third[10] = {0.5f, 0.57f, 0.62f, 0.58f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    // q is the expected quarter and f the position in it. The slider is held to 0..1 and
    // multiplied by 4 x 0.9999, so 1 gives 3.9996, still quarter 3, and 0.5 gives 1.9998, the very
    // end of quarter 1. 1.7 and 1e30 must behave like 1, and -2 like 0.
    struct Case {
        float day;
        int q;
        float f;
    } table[] = {{1.0f, 3, 3.9996f - 3.0f}, {1.7f, 3, 3.9996f - 3.0f}, {1e30f, 3, 3.9996f - 3.0f},
                 {0.0f, 0, 0.0f},           {-2.0f, 0, 0.0f},          {0.5f, 1, 1.9998f - 1.0f}};
    // The first quarter stands at the end again, so the last one blends back into the start of the
    // year and q + 1 stays inside the array.
    const float *cols[5] = {first, second, third, fourth, first};
    for (const Case &c : table) {
        auto p = callerParams(1);
        p->p[0][0] = c.day;
        p->p[2][0] = 1.0f; // a shape in the style's geometry row: every step gets it
        p->p[2][5] = 0.5f;
        p->p[2][6] = 0.3f;
        std::vector<uint16_t> dst(src.size());
        g_calls.clear();
        ASSERT_EQ(MP_calcPixelYeartime(W, H, src.data(), dst.data(), 6, 6, p.get()), 0);
        ASSERT_EQ(g_calls.size(), 3u);
        EXPECT_EQ(g_calls[0].name, "MP_calcPixelColorPalette");
        EXPECT_EQ(g_calls[1].name, "MP_calcPixelColorTemperature");
        EXPECT_EQ(g_calls[2].name, "MP_calcPixelLightShadow");
        // Blends linearly between two neighbouring columns. At 0.5 the last slider is 0.0002 x
        // 0.45 + 0.9998 x 0.5, practically the third column.
        auto v = [&](int row) { return (1 - c.f) * cols[c.q][row] + c.f * cols[c.q + 1][row]; };
        for (int k = 0; k < 8; ++k)
            EXPECT_NEAR(g_calls[0].p->p[k][0], v(k), 1e-4f) << "day " << c.day << " palette " << k;
        EXPECT_NEAR(g_calls[1].p->p[0][0], v(8), 1e-4f);
        EXPECT_NEAR(g_calls[2].p->p[2][0], v(9), 1e-4f);
        EXPECT_EQ(g_calls[2].p->p[3][0], 0.5f);
        // The shape from row 2 of the style must arrive in the geometry row of each kernel, which
        // lies elsewhere for each: row 9 for the palette, 3 for the temperature and 5 for light
        // and shadow.
        const int geoRows[3] = {9, 3, 5};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(g_calls[i].p->p[geoRows[i]][0], 1.0f);
            EXPECT_EQ(g_calls[i].p->p[geoRows[i]][5], 0.5f);
            EXPECT_EQ(g_calls[i].ps, g_calls[0].ps) << "no progress scaling";
        }
    }
}

// ---- time of day ----

// Reference of the time of day's reduced path, written from its formulas.
std::vector<uint16_t> daytimeRef(const std::vector<uint16_t> &src, int W, int H, const MP_Params &p)
{
    // Both tables have 25 entries for 24 hours, because each hour is blended with the next one.
    static const float light[25] = {0,     0.08f, 0.15f, 0.3f,  0.55f, 0.7f,  0.8f,  0.86f, 0.92f,
                                    0.95f, 0.98f, 1.01f, 1,     0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                    0.7f,  0.55f, 0.3f,  0.15f, 0.08f, 0,     0};
    static const float temp[25] = {0.25f, 0.25f, 0.26f,   0.28f,   0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                                   0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                   0.35f, 0.31f, 0.28f,   0.26f,   0.25f, 0.25f, 0.25f};
    // The factor 0.9999 keeps u below 24: slider 1 gives 23.9976, so h is 23 and h + 1 is the last
    // entry. Slider 0.5 gives 11.9988, which is practically the value for 12.
    const float u = 24.0f * std::min(1.0f, std::max(0.0f, p.p[0][0])) * 0.9999f;
    const int h = std::min(23, (int)u);
    const float f = u - (float)h;
    const float L = (1 - f) * light[h] + f * light[h + 1];
    const float t = (1 - f) * temp[h] + f * temp[h + 1];
    // Turns the light into an exponent. L = 1 gives 1, no change. L = 0 gives 1.995, which is then
    // squared to about 3.98 and darkens strongly. Just above 1, as at 1.01, the exponent falls
    // slightly below 1, brightens a little and isn't squared.
    float eL = (1 - 0.5f * L) * 1.99f + 0.005f;
    if (eL >= 1)
        eL *= eL;
    float cr, cg, cb;
    MP_UI_GetRGBFromTemperatur(&cr, &cg, &cb, 1000 + 15500 * t);
    const float A = MP_UI_GetAverageLuminance(src.data(), (float)W, (float)H);
    // Evens out the picture's own brightness first: a mean of 0.5 gives the exponent 1, a mean of
    // 0.8 gives 1.51 and darkens, and a mean of 0.2 gives 0.49 and brightens.
    const float eM = (A - 0.5f) * 1.7f + 1;
    const int m14 = (int)(16384 * (cr + cg + cb) / 3);
    // Each factor is 1 plus the mean of the temperature's colour minus the channel, in 14 bits.
    // Channels stronger than the mean are lowered and weaker ones raised; a neutral colour gives
    // 16384 for all three.
    const int fc[3] = {16384 + m14 - (int)(16384 * cr), 16384 + m14 - (int)(16384 * cg),
                       16384 + m14 - (int)(16384 * cb)};
    const int lw[3] = {(int)(16384 * p.lumr), (int)(16384 * p.lumg), (int)(16384 * p.lumb)};
    const float *k = p.p[1];
    std::vector<uint16_t> out(src.size());
    for (size_t i = 0; i < src.size(); i += 3) {
        int m[3], tt[3];
        for (int c = 0; c < 3; ++c) {
            m[c] = (int)(65535.0f * std::pow(src[i + c] * (1.0f / 65535.0f), eM));
            tt[c] = std::min(65535, std::max(0, (fc[c] * m[c]) >> 14));
        }
        // The mask is looked up by the luminance of the brightness-mapped pixel, not of the source
        // or of the tinted one.
        const int li = (lw[0] * m[0] + lw[1] * m[1] + lw[2] * m[2]) >> 14;
        // The curve row alternates x and y, while the spline takes its six x values first and then
        // its six heights, hence the even indices before the odd ones.
        const float mk = MP_cubicSpline(1, li * (1.0f / 65535.0f), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                                        k[5], k[7], k[9], k[11]);
        const int w = (int)(32767 * mk);
        for (int c = 0; c < 3; ++c) {
            const int e = (int)(65535.0f * std::pow(tt[c] * (1.0f / 65535.0f), eL));
            // A 15-bit mix whose weights add up to 32767. The largest sum, 65535 x 32767, just
            // fits into an int; a weight of 32768 would not. As the shift divides by 32768,
            // results come out slightly low, and white becomes 65533.
            out[i + c] = (uint16_t)((w * e + (32767 - w) * m[c]) >> 15);
        }
    }
    return out;
}

TEST_F(StyleTest, DaytimeMatchesItsFormulasAtEveryHour)
{
    const int W = 32, H = 20;
    const auto src = mptest::rampNoisePic(W, H, 21);
    for (float hour : {0.0f, 0.25f, 0.5f, 0.65f, 0.8f, 1.0f}) {
        // A mask of 1 shows the full effect, 0 leaves only the brightness map, and 0.4 checks the
        // mix of the two.
        for (float maskY : {1.0f, 0.4f, 0.0f}) {
            auto p = callerParams(2);
            p->p[0][0] = hour;
            mptest::flatCurve(*p, 1, maskY);
            std::vector<uint16_t> dst(src.size());
            ASSERT_EQ(MP_calcPixelDaytime(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, p.get()), 0);
            const auto ref = daytimeRef(src, W, H, *p);
            for (size_t i = 0; i < dst.size(); ++i)
                ASSERT_NEAR(dst[i], ref[i], 1) << "hour " << hour << " mask " << maskY << " at " << i;
        }
    }
}

TEST_F(StyleTest, DaytimeSliderBeyondItsEndsStaysInTheTable)
{
    // A slider above 1 (from a file) would index past the hour tables; it
    // gives the last hour, as 1 does. Below 0 and not a number likewise.
    const int W = 16, H = 10;
    const auto src = mptest::rampNoisePic(W, H, 4);
    // Runs the filter on the same picture with only the slider changed, so equal results mean
    // equal places in the hour tables.
    auto run = [&](float v) {
        auto p = callerParams(2);
        p->p[0][0] = v;
        mptest::flatCurve(*p, 1, 1.0f);
        std::vector<uint16_t> dst(src.size());
        EXPECT_EQ(MP_calcPixelDaytime(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, p.get()), 0);
        return dst;
    };
    const auto end = run(1.0f);
    EXPECT_EQ(run(1.5f), end);
    EXPECT_EQ(run(40.0f), end);
    EXPECT_EQ(run(-3.0f), run(0.0f));
    // Not a number compares false with both bounds, so ordinary clamping can't be relied on to
    // place it. The expected picture is that of slider 0.65, not that of either end.
    EXPECT_EQ(run(std::nanf("")), run(0.65f));
    // With the mask at 0 every channel is the brightness-mapped value
    // x 32767 >> 15; on a picture of mean luminance 0.5 that map is the
    // identity up to truncation.
    const auto grey = mptest::flatPic(W, H, 32768, 32768, 32768);
    auto p = callerParams(2);
    mptest::flatCurve(*p, 1, 0.0f);
    std::vector<uint16_t> dst(grey.size());
    ASSERT_EQ(MP_calcPixelDaytime(W, H, const_cast<uint16_t *>(grey.data()), dst.data(), 6, 6, p.get()), 0);
    // The mean is measured rather than taken as 0.5, since 32768 / 65535 and the luminance weights
    // can put it slightly off, and the exponent follows it.
    const float A = MP_UI_GetAverageLuminance(grey.data(), (float)W, (float)H);
    const int m = (int)(65535.0f * std::pow(32768 / 65535.0f, (A - 0.5f) * 1.7f + 1));
    EXPECT_EQ(dst[0], (uint16_t)((32767 * m) >> 15));
}

TEST_F(StyleTest, DaytimeBlendPathAndThreads)
{
    // The full task with opacity 100 equals the reduced task (up to a unit);
    // one thread and four give the same picture.
    const int W = 40, H = 30;
    const auto src = mptest::rampNoisePic(W, H, 8);
    auto run = [&](float opacity, int threads) {
        MP_UI_SetIdealThreadCount(threads);
        auto p = callerParams(2);
        // Row 2 is the filter's combo row. 99.9999 misses the test for full opacity, so the
        // blending task runs with practically the same result as the reduced one.
        p->p[2][1] = opacity;
        mptest::flatCurve(*p, 1, 0.7f);
        std::vector<uint16_t> dst(src.size());
        EXPECT_EQ(MP_calcPixelDaytime(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, p.get()), 0);
        return dst;
    };
    const auto reduced = run(100.0f, 4);
    // Splitting the rows among threads must not change a single value, so this comparison is
    // exact, unlike the one between the two tasks.
    EXPECT_EQ(run(100.0f, 1), reduced);
    const auto fullTask = run(99.9999f, 4);
    for (size_t i = 0; i < reduced.size(); ++i)
        ASSERT_NEAR(fullTask[i], reduced[i], 1);
}

// ---- the real chains ----

int rowOf(MP_KernelFunc fn)
{
    // Searches the dispatcher's table for the row of a kernel; the test below needs it to print
    // the kernel's name. The result is -1 if no row has this kernel.
    for (int i = 0; i < MP_DispatchRowCount(); ++i)
        if (MP_DispatchRowKernel(i) == fn)
            return i;
    return -1;
}

TEST_F(StyleTest, EveryStyleRunsOnAMegapixelPhoto)
{
    // The real kernels behind every step, on a photo-like picture of one
    // megapixel at the caller's full window: no error, every value written.
    const int W = 1200, H = 840;
    const auto src = mptest::rampNoisePic(W, H, 17, 60000, 3, 2, 7000, 0xFFF);
    // One run per kernel: combo is the row of its layer type and opacity, and window is the half
    // size to build the table for.
    struct K {
        MP_KernelFunc fn;
        int combo;
        int window;
    } kernels[] = {
        {MP_calcPixelStyleCross, 6, 500},        {MP_calcPixelStyleLomo, 4, 100},
        {MP_calcPixelStyleHolga, 4, 80},         {MP_calcPixelStyleInfrared, 3, 500},
        {MP_calcPixelStyleButtercream, 4, 50},   {MP_calcPixelStyleIndianSummer, 5, 500},
        {MP_calcPixelStyleLowKey, 4, 500},       {MP_calcPixelStyleHighKey, 5, 500},
        {MP_calcPixelStyleLithPrint, 4, 500},    {MP_calcPixelStyleDragan, 4, 500},
        {MP_calcPixelStyleOrton, 3, 100},        {MP_calcPixelYeartime, 1, 0},
        {MP_calcPixelPolfilter, 3, 250},         {MP_calcPixelDaytime, 2, 0},
        {MP_calcPixelLocalWhitebalance, 2, 150}, {MP_calcPixelColorContrast, 3, 150},
        {MP_calcPixelAddReflector, 2, 25},
    };
    for (const K &k : kernels) {
        auto p = callerParams(k.combo);
        // callerParams has already built a table for a half size of 7. The loop step is changed
        // first and the table is then built again for the window of this kernel.
        p->cpu_loopstep_mulitplier = 11.0f;
        MP_setKernelSuperquadricTable(k.window, p.get());
        if (k.fn == MP_calcPixelStyleIndianSummer) {
            p->p[3][0] = 0.3f; // grain and glow on
            p->p[4][0] = 0.3f;
        }
        // The mask curve is in row 1, which callerParams has filled with slider values that don't
        // form a curve.
        if (k.fn == MP_calcPixelDaytime)
            mptest::flatCurve(*p, 1, 1.0f);
        std::vector<uint16_t> dst(src.size(), 0);
        // The time is printed for information only; no limit is tested, so a slow machine can't
        // fail the test.
        const auto t0 = std::chrono::steady_clock::now();
        ASSERT_EQ(k.fn(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, p.get()), 0);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%s: %.1f ms\n", MP_DispatchRowName(rowOf(k.fn)), ms);
        // Passes as soon as one value differs from the source, so it catches a kernel that does
        // nothing but says nothing about the quality of the result. No hook is installed in this
        // test, so the steps run their real kernels.
        EXPECT_NE(dst, src) << "the style changed the picture";
    }
}

} // namespace
