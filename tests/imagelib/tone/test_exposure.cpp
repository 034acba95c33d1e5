// Point kernels of exposure: brightness / contrast / gamma, vignette and
// centre light, brightness gradient, bleach bypass, shadow and light balance
// and halftone, each at its neutral settings, at the ends its edge cases
// name, and against its formula written plainly.
#include "tone_fixture.h"
#include "MP_kernels.h"
#include "kernel_references.h"

using namespace tonetest;

namespace {

struct Exposure : Library {};

TEST_F(Exposure, NeutralSettingsLeaveThePictureUnchanged)
{
    const int W = 27, H = 14;
    const Pic src = randomPic(W, H, 21);
    const struct {
        const char *what;
        MP_KernelFunc fn;
        std::function<void(MP_Params &)> set;
    } rows[] = {
        {"basic neutral", MP_calcPixelBasicTools,
         [](MP_Params &p) {
             p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
             setConstCurve(p, 3, 1);
             p.p[4][1] = 100;
         }},
        {"basic mask 0", MP_calcPixelBasicTools,
         [](MP_Params &p) {
             p.p[0][0] = 0.9f;
             p.p[1][0] = 0.1f;
             p.p[2][0] = 0.2f;
             setConstCurve(p, 3, 0);
             p.p[4][1] = 100;
         }},
        {"vignette 0.5", MP_calcPixelVignette,
         [](MP_Params &p) {
             p.p[0][0] = 0.5f;
             p.p[1][0] = 0.8f;
             p.p[3][0] = p.p[3][1] = 0.5f;
             p.p[4][2] = 1;
             p.p[4][3] = 0.2f;
             p.p[5][1] = 100;
         }},
        {"centre light 0.5", MP_calcPixelCenterLight,
         [](MP_Params &p) {
             p.p[0][0] = 0.5f;
             p.p[1][0] = 0.5f;
             p.p[3][0] = p.p[3][1] = 0.5f;
             p.p[4][1] = 100;
         }},
        {"gradient 0.5", MP_calcPixelTiltGamma,
         [](MP_Params &p) {
             p.p[0][0] = 0.5f;
             p.p[1][0] = 0.5f;
             p.p[2][2] = 1;
             p.p[3][1] = 100;
         }},
        {"bleach mask 0", MP_calcPixelBleachBypass,
         [](MP_Params &p) {
             p.p[0][0] = 1;
             p.p[1][0] = 1;
             setConstCurve(p, 2, 0);
             p.p[3][1] = 100;
         }},
        {"balance 0", MP_calcPixelBalanceShadowLight, [](MP_Params &p) { p.p[2][1] = 100; }},
        {"halftone intensity 0", MP_calcPixelHalftone,
         [](MP_Params &p) {
             p.p[0][0] = 0.1f;
             p.p[2][0] = 0.5f;
             p.p[3][1] = 100;
         }},
    };
    for (const auto &r : rows)
        for (float opacity : {100.0f, 99.9999f}) {
            auto p = params(-1);
            r.set(*p);
            // the blend row is the one holding 100: move it to the full task
            for (int row = 2; row < MP_MAX_PARAMETER; ++row)
                if (p->p[row][1] == 100.0f && p->p[row][0] == 0.0f && opacity < 100.0f)
                    p->p[row][1] = opacity;
            const Pic out = run(r.fn, src, W, H, *p);
            SCOPED_TRACE(r.what);
            mptest::expectRoundTrip(out, src, r.what);
        }
}

TEST_F(Exposure, BasicToolsFollowsItsFormula)
{
    const int W = 25, H = 9;
    const Pic src = randomPic(W, H, 22);
    auto p = params(4);
    p->p[0][0] = 0.62f;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.2f;
    setConstCurve(*p, 3, 0.75f);
    const Pic out = run(MP_calcPixelBasicTools, src, W, H, *p);
    for (size_t i = 0; i < src.size(); ++i) {
        const float r = kernelref::BasicToolsValue(src[i] * kInv, 0.62f, 0.7f, 0.2f, 0.75f);
        ASSERT_NEAR(out[i], r * 65535.0f, 1.5f) << i;
    }
    // brightness at 1 with mask 1 turns everything white; contrast 0 gives 0.5^e
    setConstCurve(*p, 3, 1);
    p->p[0][0] = 1;
    EXPECT_EQ(run(MP_calcPixelBasicTools, src, W, H, *p), Pic(src.size(), 65535));
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0;
    p->p[2][0] = 0;
    const Pic grey = run(MP_calcPixelBasicTools, src, W, H, *p);
    for (uint16_t v : grey)
        ASSERT_NEAR(v, std::pow(0.5, 3.980025) * 65535, 1.5);
}

TEST_F(Exposure, VignetteFollowsItsFormulaAndGreyTintEqualsWhite)
{
    const int W = 40, H = 24;
    const Pic src = randomPic(W, H, 23);
    for (float intensity : {0.2f, 0.7f}) {
        auto p = params(5);
        p->p[0][0] = intensity;
        p->p[1][0] = 0.2f;
        p->p[2][0] = 0.3f;
        p->p[3][0] = 0.4f;
        p->p[3][1] = 0.55f;
        p->p[4][2] = 1.0f;
        p->p[4][3] = 0.6f;
        p->p[4][4] = 0.3f;
        p->p[5][1] = 99.9999f; // full task: channels 0..1
        // a tint, and white, which tints nothing
        for (float blue : {0.3f, 1.0f}) {
            p->p[4][3] = blue == 1.0f ? 1.0f : 0.6f;
            p->p[4][4] = blue;
            const Pic out = run(MP_calcPixelVignette, src, W, H, *p);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    float in[3], r[3];
                    for (int k = 0; k < 3; ++k)
                        in[k] = at(src, W, x, y, k) * kInv;
                    kernelref::VignettePixel(*p, W, H, x, y, in, r);
                    for (int k = 0; k < 3; ++k) {
                        // the falloff comes from a table of 65536 steps, and
                        // the darkening subtracts nearly equal terms
                        const float v = std::min(1.0f, std::max(0.0f, r[k])) * 65535;
                        ASSERT_NEAR(at(out, W, x, y, k), v, 40) << x << "," << y << " tint blue " << blue;
                    }
                }
        }
        for (float g : {0.5f, 1.0f}) {
            p->p[4][2] = p->p[4][3] = p->p[4][4] = g;
            p->p[5][1] = 100;
            if (g == 0.5f) {
                const Pic grey = run(MP_calcPixelVignette, src, W, H, *p);
                p->p[4][2] = p->p[4][3] = p->p[4][4] = 1;
                EXPECT_EQ(grey, run(MP_calcPixelVignette, src, W, H, *p));
            }
        }
    }
}

// Brightening with the steepest falloff: far from the centre the falloff
// underflows. It has a floor, so the rim turns white rather than NaN (which
// would store as black), and a channel at 0 stays 0 in the full task.
TEST_F(Exposure, VignetteFalloffNeverGivesNaN)
{
    const int W = 64, H = 48;
    Pic src = flatPic(W, H, 20000, 0, 40000);
    auto p = params(5);
    p->p[0][0] = 1.0f; // brightest
    p->p[1][0] = 1.0f; // exponent 108
    p->p[2][0] = 0.0f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 1;
    for (float opacity : {100.0f, 80.0f}) {
        p->p[5][1] = opacity;
        const Pic out = run(MP_calcPixelVignette, src, W, H, *p);
        for (int x : {0, W - 1})
            for (int y : {0, H - 1}) {
                EXPECT_EQ(at(out, W, x, y, 0), 65535) << opacity;
                EXPECT_EQ(at(out, W, x, y, 2), 65535) << opacity;
                if (opacity < 100) {
                    EXPECT_EQ(at(out, W, x, y, 1), 0);
                }
            }
        // the centre keeps its value for every intensity
        EXPECT_NEAR(at(out, W, W / 2, H / 2, 0), 20000, 1);
    }
}

TEST_F(Exposure, CentreLightExponentsAtTheCentreAndTheRim)
{
    const int W = 41, H = 21;
    Pic src = randomPic(W, H, 25);
    src[((size_t)10 * W + 20) * 3] = 0;
    auto p = params(4);
    p->p[0][0] = 1.0f; // exponent 0 at the centre
    p->p[1][0] = 0.0f; // rim exponent 8
    p->p[2][0] = 0.0f; // a circle: the corners lie beyond rho = 1
    p->p[3][0] = 20.0f / 41;
    p->p[3][1] = 10.0f / 21;
    const Pic out = run(MP_calcPixelCenterLight, src, W, H, *p);
    EXPECT_EQ(at(out, W, 20, 10, 0), 65535);
    for (int x : {0, W - 1})
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(at(out, W, x, 0, k), std::pow(at(src, W, x, 0, k) * kInv, 8.0f) * 65535, 1) << x;
}

TEST_F(Exposure, GradientWeighsTheGammaCurveByTheDistanceFromTheLine)
{
    const int W = 20, H = 40;
    const Pic src = randomPic(W, H, 26);
    auto p = params(3);
    p->p[0][0] = 0.25f; // exponent 1.45^3
    p->p[1][0] = 0.0f;  // linear ramp
    p->p[2][0] = 0.0f;  // line along the top row
    p->p[2][1] = 0.0f;
    p->p[2][2] = 1.0f;
    p->p[2][3] = 0.0f;
    const float e = 1.45f * 1.45f * 1.45f;
    for (float opacity : {100.0f, 99.9999f}) {
        p->p[3][1] = opacity;
        const Pic out = run(MP_calcPixelTiltGamma, src, W, H, *p);
        for (int y = 0; y < H; ++y) {
            const float w = (float)y / H;
            for (int x = 0; x < W; ++x)
                for (int k = 0; k < 3; ++k) {
                    const float c = at(src, W, x, y, k) * kInv;
                    ASSERT_NEAR(at(out, W, x, y, k), (w * std::pow(c, e) + (1 - w) * c) * 65535, 3) << y;
                }
        }
    }
    // a black pixel brightened at full weight: the integer table starts at 1
    p->p[0][0] = 1.0f; // exponent 0.1
    p->p[2][1] = -5.0f;
    p->p[2][3] = -5.0f; // every row at least a picture height away
    p->p[3][1] = 100;
    const Pic black = flatPic(2, 2, 0, 0, 0);
    EXPECT_EQ(run(MP_calcPixelTiltGamma, black, 2, 2, *p)[0], 21618);
    p->p[3][1] = 99.9999f;
    EXPECT_EQ(run(MP_calcPixelTiltGamma, black, 2, 2, *p)[0], 0);
}

TEST_F(Exposure, BleachBypassDesaturatesToTheCurvedLuminance)
{
    const int W = 15, H = 11;
    Pic src = randomPic(W, H, 27);
    src[0] = src[1] = src[2] = 0;
    auto p = params(3);
    p->p[0][0] = 0.25f;
    p->p[1][0] = 1.0f;
    setConstCurve(*p, 2, 1);
    const Pic out = run(MP_calcPixelBleachBypass, src, W, H, *p);
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
    for (size_t i = 3; i < src.size(); i += 3) {
        EXPECT_NEAR(out[i], out[i + 1], 1);
        EXPECT_NEAR(out[i], out[i + 2], 1);
    }
    // strength 0 and colour kept: close to the source
    p->p[0][0] = 0;
    p->p[1][0] = 0;
    EXPECT_LE(maxDiff(run(MP_calcPixelBleachBypass, src, W, H, *p), src), 1100);
}

/* Shadow and light balance written plainly: every sample (the picture is
 * small), the grey histogram levels, the fraction means and the stretch. */
Pic refBalance(const Pic &src, float S, float Lt)
{
    const size_t n = src.size() / 3;
    std::vector<float> grey(n);
    std::vector<long long> hist(65536, 0);
    for (size_t i = 0; i < n; ++i) {
        const float g = (float)(src[3 * i] + src[3 * i + 1] + src[3 * i + 2]) * 0.33333f;
        hist[g > 65535 ? 65535 : (int)g]++;
    }
    const long long tsn = (long long)(S * 0.0025f * (float)n), thn = (long long)((float)n * (1 - Lt * 0.0025f));
    int si = 65535, hi = 0;
    long long sum = 0;
    for (int i = 0; i < 65536; ++i)
        if ((sum += hist[i]) >= tsn) {
            si = i;
            break;
        }
    long long rest = (long long)n;
    for (int a = 65535; a >= 0; --a)
        if ((rest -= hist[a]) <= thn) {
            hi = a;
            break;
        }
    double ms[3] = {0, 0, 0}, mh[3] = {0, 0, 0};
    int cs = 0, ch = 0;
    for (size_t i = 0; i < n; ++i) {
        const float c[3] = {src[3 * i] * kInv, src[3 * i + 1] * kInv, src[3 * i + 2] * kInv};
        const float q = (c[0] + c[1] + c[2]) * 0.33333f;
        for (int k = 0; k < 3; ++k) {
            if (q <= si / 65535.0f)
                ms[k] += c[k];
            if (q >= hi / 65535.0f)
                mh[k] += c[k];
        }
        cs += q <= si / 65535.0f;
        ch += q >= hi / 65535.0f;
    }
    Pic out(src.size());
    const float ks = std::min(1.0f, S), kl = std::min(1.0f, Lt);
    for (int k = 0; k < 3; ++k) {
        const float black = (cs ? (float)(ms[k] / cs) : 0.0f) * ks;
        float white = (ch ? (float)(mh[k] / ch) : 1.0f) * kl + (1 - kl);
        if (black >= white)
            white = black + 0.001f;
        for (size_t i = 0; i < n; ++i) {
            const float x = (src[3 * i + k] * kInv - black) / (white - black);
            out[3 * i + k] = x < 0 ? 0 : (x > 1 ? 65535 : (uint16_t)(int)(x * 65535));
        }
    }
    return out;
}

// Dark and bright samples with colour casts in a mid-grey picture; the
// shadows and highlights are stretched per channel.
TEST_F(Exposure, BalanceStretchesEachChannelBetweenItsShadowAndHighlightMeans)
{
    const int W = 40, H = 30;
    Pic src = randomPic(W, H, 28);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)(15000 + src[i] / 3 + (i % 3) * 2000);
    for (int j = 0; j < 9; ++j)
        for (int k = 0; k < 3; ++k) {
            src[3 * (37 * j + 5) + k] = (uint16_t)(1000 + 1000 * k + 50 * j);
            src[3 * (41 * j + 11) + k] = (uint16_t)(60000 + 1000 * k - 70 * j);
        }
    for (float s0 : {0.25f, 0.5f, 1.0f})
        for (float s1 : {0.1f, 0.5f, 0.9f}) {
            auto p = params(2);
            p->p[0][0] = s0;
            p->p[1][0] = s1;
            const Pic ref = refBalance(src, 2 * s0, 2 * s1);
            EXPECT_LE(maxDiff(run(MP_calcPixelBalanceShadowLight, src, W, H, *p), ref), 1) << s0 << " " << s1;
            p->p[2][1] = 99.9999f;
            EXPECT_LE(maxDiff(run(MP_calcPixelBalanceShadowLight, src, W, H, *p), ref), 2) << s0 << " " << s1;
        }
}

TEST_F(Exposure, HalftoneDrawsNoDotOnWhiteAndBlackDotsAtFullIntensity)
{
    const int W = 30, H = 20;
    auto p = params(3);
    p->p[0][0] = 0.1f; // cell 6.8, pitch unit 6
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.5f;
    const Pic white = flatPic(W, H, 65535, 65535, 65535);
    EXPECT_EQ(run(MP_calcPixelHalftone, white, W, H, *p), white);
    Pic io = white;
    MP_Params copy = *p;
    EXPECT_EQ(MP_calcPixelHalftone(W, H, io.data(), io.data(), 6, 6, &copy), 0);
    EXPECT_EQ(io, white);
    // grey: dot centres (raster row y = 0 has centres at x = 0, 12, 24)
    // become black, pixels between the dots keep their colour
    const Pic grey = flatPic(W, H, 20000, 30000, 40000);
    const Pic out = run(MP_calcPixelHalftone, grey, W, H, *p);
    for (int x : {0, 12, 24})
        EXPECT_EQ(at(out, W, x, 0, 1), 0) << x;
    int kept = 0;
    for (size_t i = 0; i < out.size(); i += 3)
        kept += out[i] == 20000;
    EXPECT_GT(kept, 0);
    // the scratch picture that a blend needs cannot be had: -1, nothing written
    p->p[3][1] = 50.0f;
    uint16_t s[3] = {1, 2, 3}, d[3] = {9, 9, 9};
    EXPECT_EQ(MP_calcPixelHalftone(1 << 21, 1 << 21, s, d, 6, 6, p.get()), -1);
    EXPECT_EQ(d[0], 9);
}

} // namespace
