/*
 * The two registry questions that depend on parameter values: whether an
 * operator changes the picture at all, and how many pixels one OpenCL range
 * may hold.
 *
 * Comparisons are in single precision; a value that is not a number fails
 * every neutral condition, so the kernel runs.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_dispatch.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstdint>

extern "C" int MP_UI_GetPixelPerKernelPack(void);

namespace {

enum RuleKind {
    R_AT_MOST,      /* p[row][0] <= 0.001 */
    R_NOT_POSITIVE, /* p[row][0] <= 0 */
    R_CENTRED,      /* 0.499 <= p[r][0] <= 0.501 for rows 0 .. n-1 */
    R_CENTRED_FINE, /* 0.4999 <= p[r][0] <= 0.5001 for rows 0 .. n-1 */
    R_NEAR,         /* |p[row][0] - target| <= 0.001 */
    R_LIGHTSHADOW,
    R_MANUALBW,
    R_GREY, /* colour of row 0 is grey */
    R_RADIAL,
    R_DIAGONAL /* every knot of the curve of row 0 on the diagonal */
};

struct Rule {
    RuleKind kind;
    int n; /* row, or row count */
    float target;
    int blendRow;
};

#define MP_RULES(X)                                                                                                    \
    X(Sharpen, R_AT_MOST, 0, 0.0f)                                                                                     \
    X(DeNoiseAverage, R_AT_MOST, 0, 0.0f)                                                                              \
    X(DeNoiseMedian, R_AT_MOST, 0, 0.0f)                                                                               \
    X(DeNoiseMinMax, R_AT_MOST, 0, 0.0f)                                                                               \
    X(AddGrain, R_AT_MOST, 0, 0.0f)                                                                                    \
    X(LightShadow, R_LIGHTSHADOW, 0, 0.0f)                                                                             \
    X(manualbwpoint, R_MANUALBW, 0, 0.0f)                                                                              \
    X(ColorTint, R_AT_MOST, 0, 0.0f)                                                                                   \
    X(RedEyes, R_AT_MOST, 0, 0.0f)                                                                                     \
    X(LocalWhitebalance, R_AT_MOST, 1, 0.0f)                                                                           \
    X(ColorBalance, R_CENTRED, 3, 0.0f)                                                                                \
    X(ColorMix, R_NOT_POSITIVE, 0, 0.0f)                                                                               \
    X(ColorPalette, R_CENTRED, 8, 0.0f)                                                                                \
    X(ColorSpectrum, R_CENTRED, 8, 0.0f)                                                                               \
    X(HSL, R_CENTRED, 3, 0.0f)                                                                                         \
    X(HueShift, R_CENTRED, 6, 0.0f)                                                                                    \
    X(HueExpose, R_CENTRED, 6, 0.0f)                                                                                   \
    X(ColorLightShadow, R_CENTRED, 2, 0.0f)                                                                            \
    X(Whitebalance, R_GREY, 0, 0.0f)                                                                                   \
    X(ImageBloom, R_AT_MOST, 1, 0.0f)                                                                                  \
    X(RadialBlur, R_RADIAL, 0, 0.0f)                                                                                   \
    X(BasicTools, R_CENTRED, 3, 0.0f)                                                                                  \
    X(ColorTemperature, R_NEAR, 0, 0.35385185f)                                                                        \
    X(ImageSmooth, R_AT_MOST, 1, 0.0f)                                                                                 \
    X(GradationLagrange, R_DIAGONAL, 0, 0.0f)                                                                          \
    X(LogGradationLagrange, R_DIAGONAL, 0, 0.0f)                                                                       \
    X(BWcorrection, R_CENTRED_FINE, 8, 0.0f)                                                                           \
    X(SoftContrast, R_NEAR, 1, 0.5f)                                                                                   \
    X(SoftDetail, R_NEAR, 1, 0.5f)                                                                                     \
    X(SoftRGBContrast, R_NEAR, 1, 0.0f)                                                                                \
    X(LocalContrast, R_NEAR, 1, 0.25f)                                                                                 \
    X(LocalContour, R_NEAR, 1, 0.5f)                                                                                   \
    X(ColorContrast, R_NEAR, 1, 0.25f)

const char *const kRuleNames[] = {
#define X(NAME, K, N, T) "MP_calcPixel" #NAME,
    MP_RULES(X)
#undef X
};
const Rule kRules[] = {
#define X(NAME, K, N, T) {K, N, T, MP_ROW_LAYER_##NAME},
    MP_RULES(X)
#undef X
};
/* Every rule's operator has a layer row in the kernel list. */
#define X(NAME, K, N, T) static_assert(MP_ROW_LAYER_##NAME >= 0, #NAME " has a layer row");
MP_RULES(X)
#undef X
constexpr int kRuleCount = (int)(sizeof(kRules) / sizeof(kRules[0]));

bool centred(const MP_Params &p, int rows, float lo, float hi)
{
    for (int r = 0; r < rows; ++r)
        if (!(p.p[r][0] >= lo && p.p[r][0] <= hi))
            return false;
    return true;
}

bool near(float a, float b) { return std::fabs(a - b) <= 0.001f; }

bool neutral(const Rule &rule, const MP_Params &p)
{
    switch (rule.kind) {
    case R_AT_MOST: return p.p[rule.n][0] <= 0.001f;
    case R_NOT_POSITIVE: return p.p[rule.n][0] <= 0.0f;
    case R_CENTRED: return centred(p, rule.n, 0.499f, 0.501f);
    case R_CENTRED_FINE: return centred(p, rule.n, 0.4999f, 0.5001f);
    case R_NEAR: return near(p.p[rule.n][0], rule.target);
    case R_LIGHTSHADOW:
        return p.p[0][0] >= 0.999f && p.p[1][0] <= 0.001f && p.p[2][0] >= 0.499f && p.p[2][0] <= 0.501f &&
               p.p[3][0] >= 0.499f && p.p[3][0] <= 0.501f;
    case R_MANUALBW: return p.p[0][0] <= 0.001f && p.p[1][0] >= 0.999f;
    case R_GREY: return near(p.p[0][2], p.p[0][3]) && near(p.p[0][2], p.p[0][4]) && near(p.p[0][3], p.p[0][4]);
    case R_RADIAL: return p.p[0][0] <= 0.001f && p.p[1][0] >= 0.499f && p.p[1][0] <= 0.501f;
    case R_DIAGONAL:
        for (int k = 0; k < 6; ++k)
            if (!near(p.p[0][2 * k], p.p[0][2 * k + 1]))
                return false;
        return true;
    }
    return false;
}

/* Truncation toward zero of a float from outside input: never undefined. */
int toIntClamped(float v, int lo, int hi)
{
    if (std::isnan(v))
        return 0;
    if (v <= (float)lo)
        return lo;
    if (v >= (float)hi)
        return hi;
    return (int)v;
}

enum SlowKind { SLOW_HD, SLOW_UHD };
const char *const kSlowNames[] = {
    "MP_calcPixelDeNoiseHD",    "MP_calcPixelDeNoiseLumHD",  "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelHDSharpen",
    "MP_calcPixelHDLumSharpen", "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelUHDLumSharpen"};
const SlowKind kSlowKinds[] = {SLOW_HD, SLOW_HD, SLOW_HD, SLOW_HD, SLOW_HD, SLOW_UHD, SLOW_UHD};

struct ReachStep {
    int upTo;
    int w;
};
const ReachStep kBaseFactor[] = {{2, 128},  {10, 112}, {20, 96},  {30, 88},  {50, 80}, {70, 72},
                                 {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36}};

} // namespace

extern "C" {

int MP_UI_isKernelExecutionNeeded(const char *name, const MP_Params *params)
{
    const int i = MP_KernelNameLookup(name, kRuleNames, kRuleCount);
    if (i < 0 || !params)
        return 1;
    const Rule &rule = kRules[i];
    if (!(params->p[rule.blendRow][0] <= 0.001f))
        return 1;
    return neutral(rule, *params) ? 0 : 1;
}

int MP_UI_checkKernelForcesSlowGPUExecution(const char *name, const MP_Params *params)
{
    const int i = MP_KernelNameLookup(name, kSlowNames, (int)(sizeof(kSlowNames) / sizeof(kSlowNames[0])));
    if (i < 0 || !params)
        return 0;
    const int q = toIntClamped(9.0f * params->p[1][0] + 0.1f, -1000, 1000);
    if (kSlowKinds[i] == SLOW_HD) {
        if (q <= 1)
            return 64;
        if (q <= 3)
            return 32;
        if (q <= 5)
            return 16;
        if (q <= 7)
            return 8;
        return 4;
    }
    if (q >= 0)
        return 2;
    if (q >= -4)
        return 4;
    if (q >= -7)
        return 6;
    return 8;
}

int MP_UI_getMaxPixelPerKernel(const char *name, const MP_Params *params)
{
    const float ukm = params ? params->unit_kernel_multiplier : 1.0f;
    const float kexp = params ? params->kernel_exponent : 1.0f;
    const int k = toIntClamped((float)MP_UI_getKernelSize(name, params) * ukm, -1000000, 1000000);
    int w = 32;
    for (const ReachStep &s : kBaseFactor) {
        if (k <= s.upTo) {
            w = s.w;
            break;
        }
    }
    if (k > 2)
        w = toIntClamped((float)w * ((1.0f + kexp) * 0.5f), -1000000, 1000000);
    const int slow = MP_UI_checkKernelForcesSlowGPUExecution(name, params);
    if (slow > 0)
        w = slow;
    if (w <= 1)
        w = 2;
    if (w >= 257)
        w = 256;
    const int64_t n = (int64_t)w * (int64_t)MP_UI_GetPixelPerKernelPack();
    if (n > INT32_MAX)
        return INT32_MAX;
    return (int)n;
}

} // extern "C"
