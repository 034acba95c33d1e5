// RAW development of the series: the fixed chain of up to 38 library kernels
// that turns an adjustment record into pixels, the geometry rows shared by
// the chain and the selective-painting masks, and the small-preview size.
//
// The chain runs on the GUI thread and on the RAW window's preview thread.
// It changes library-wide settings (panorama mode, kernel-output switch,
// global progress) for its duration, so it holds the library lock for the
// whole run: no other library work interleaves with those settings.
#include "exposureseries/exposureseries.h"
#include "mp_log.h"

#include "exposure/kernelcall.h"
#include "exposure/librarysettingsguard.h"
#include "helper/helper_services.h"

#include "MP_calc.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

namespace {

SSePaMaskProvider g_maskProvider = nullptr;

float Clamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

// A tone curve of six knots at x = 0, 0.2, ... 1 into the kernel's curve
// row; a kernel without one (row -1) gets none.
void SetCurve(MP_Params &p, int row, const float y[6])
{
    if (row < 0 || row >= MP_MAX_PARAMETER)
        return;
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y[i];
    }
}

void FlatCurve(MP_Params &p, int row)
{
    const float ones[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    SetCurve(p, row, ones);
}

// Shadows, midtones and lights sliders as a curve, each knot leaning a
// quarter towards its neighbour.
void ThreeSlotCurve(MP_Params &p, int row, float shadows, float midtones, float lights)
{
    const float y[6] = {Clamp01(shadows),
                        Clamp01(shadows + midtones / 4.0f),
                        Clamp01(midtones + shadows / 4.0f),
                        Clamp01(midtones + lights / 4.0f),
                        Clamp01(lights + midtones / 4.0f),
                        Clamp01(lights)};
    SetCurve(p, row, y);
}

void Layer(MP_Params &p, int row, float opacity = 100.0f)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = opacity;
}

// The chain works on the whole picture: the kernel's selective-geometry row
// (as the kernel list gives it) is cleared before each step.
void ClearGeometry(MP_Params &p, int row)
{
    if (row >= 0 && row < MP_MAX_PARAMETER)
        std::memset(p.p[row], 0, sizeof(p.p[row]));
}

void Colour(MP_Params &p, int row, float r, float g, float b)
{
    p.p[row][2] = r;
    p.p[row][3] = g;
    p.p[row][4] = b;
}

// Clarity and micro-detail sliders: linear to 0.25, twice as steep above.
float DetailGain(float slider) { return slider <= 0.25f ? slider : 0.25f + 2.0f * (slider - 0.25f); }

bool Off(float v, float neutral, float eps = 0.001f) { return std::fabs(v - neutral) >= eps; }

// How a step's result reaches the picture.
enum class EStepKind {
    Plain,     // the kernel's result is the picture
    Brilliance // mixed with the picture before it by the slider's square root
};

// What a step's fill gets besides the adjustment record.
struct SStepContext {
    float previewScaling; // the block's previewscalingfactor
    int curveRow;         // the kernel's tone-curve row, -1 none
};

using StepFill = void (*)(MP_Params &, const MP_RAWADJUST_DATA &, const SStepContext &);

// One kernel call of the chain.
struct SStep {
    const char *kernel;
    bool active;
    float weight;    // what the running progress sum advances by
    float spanShare; // share of the weight the kernel's own progress span gets
    StepFill fill;
    EStepKind kind = EStepKind::Plain;
};

// The four graduated filters: which slot drives each and the line it fades along.
struct SEdgeLine {
    int slot;
    float fromX, fromY, toX, toY;
};
const SEdgeLine kEdgeLines[4] = {{RawSlot::eFX_ND_TOP, 0.25f, 1.0f, 0.75f, 1.0f},
                                 {RawSlot::eFX_ND_BOTTOM, 0.25f, 0.0f, 0.75f, 0.0f},
                                 {RawSlot::eFX_ND_LEFT, 1.0f, 0.25f, 1.0f, 0.75f},
                                 {RawSlot::eFX_ND_RIGHT, 0.0f, 0.25f, 0.0f, 0.75f}};

// A step's fill is a plain function pointer without context, so the edge is a
// template argument.
template <int Edge>
void FillEdgeTilt(MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &)
{
    const SEdgeLine &line = kEdgeLines[Edge];
    p.p[0][0] = d.slot[line.slot].f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = line.fromX, p.p[2][1] = line.fromY, p.p[2][2] = line.toX, p.p[2][3] = line.toY;
    Layer(p, 3);
}

// Kernels driven by eight consecutive slots, one a row.
template <int FirstSlot>
void FillEightSlots(MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &)
{
    for (int i = 0; i < 8; ++i)
        p.p[i][0] = d.slot[FirstSlot + i].f;
    Layer(p, 8);
}

#define SLIDER(name) d.slot[RawSlot::name].f

// The chain in its order, grouped the way the RAW window groups its sliders.
// Steps 1-8: colour and luminance noise, colour clouds, banding, smoothing, hot pixels.
void AddNoiseSteps(std::vector<SStep> &chain, const MP_RAWADJUST_DATA &d)
{
    using namespace RawSlot;
    const float quality = SLIDER(eDENOISE_QUALITY);
    const float noiseWeight = 995.8f * (3.0f * quality + 0.1f);
    // 1 colour noise
    chain.push_back({"MP_calcPixelDeNoiseColor", Off(SLIDER(eDENOISE_COLOR), 0.0f), 341.2f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = 1.0f;
                         p.p[1][0] = SLIDER(eDENOISE_COLOR);
                         FlatCurve(p, ctx.curveRow);
                         Layer(p, 3);
                     }});
    // 2, 3 luminance noise, a strong and a light pass
    const bool noise = Off(SLIDER(eDENOISE_NOISE), 0.0f);
    chain.push_back({"MP_calcPixelDeNoiseLumHD", noise, 0.75f * noiseWeight, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = std::pow(SLIDER(eDENOISE_NOISE), 1.2f) * std::sqrt(ctx.previewScaling);
                         p.p[1][0] = std::min(SLIDER(eDENOISE_QUALITY) + 0.001f, 1.0f);
                         FlatCurve(p, ctx.curveRow);
                         Layer(p, 3);
                     }});
    chain.push_back({"MP_calcPixelDeNoiseLumHD", noise, 0.25f * noiseWeight, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = std::pow(SLIDER(eDENOISE_NOISE), 1.2f) * 0.33333f * std::sqrt(ctx.previewScaling);
                         p.p[1][0] = 0.5f * std::min(SLIDER(eDENOISE_QUALITY) + 0.001f, 1.0f);
                         FlatCurve(p, ctx.curveRow);
                         Layer(p, 3);
                     }});
    // 4 colour clouds
    chain.push_back({"MP_calcPixelColorClouds", Off(SLIDER(eDENOISE_COLORCLOUDS), 0.0f), 1285.4f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = 0.5f;
                         p.p[1][0] = SLIDER(eDENOISE_COLORCLOUDS);
                         FlatCurve(p, ctx.curveRow);
                         Layer(p, 3);
                     }});
    // 5 banding
    chain.push_back({"MP_calcPixelDeNoiseBanding", Off(SLIDER(eDENOISE_BANDING), 0.0f), 1360.8f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = 1.0f;
                         p.p[1][0] = SLIDER(eDENOISE_BANDING);
                         FlatCurve(p, ctx.curveRow);
                         Layer(p, 3);
                     }});
    // 6, 7 smoothing, twice
    auto smooth = [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
        p.p[0][0] = 0.1f;
        p.p[1][0] = 0.25f - 0.1875f * std::pow(SLIDER(eDENOISE_SMOOTH), 0.75f);
        FlatCurve(p, ctx.curveRow);
        Layer(p, 3);
    };
    const bool smoothing = Off(SLIDER(eDENOISE_SMOOTH), 0.0f);
    chain.push_back({"MP_calcPixelLocalContrast", smoothing, 525.05f, 1.0f, smooth});
    chain.push_back({"MP_calcPixelLocalContrast", smoothing, 525.05f, 1.0f, smooth});
    // 8 hot pixels
    chain.push_back({"MP_calcPixelDeNoiseMedian", Off(SLIDER(eDENOISE_HOTPIXEL), 0.0f), 208.7f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = SLIDER(eDENOISE_HOTPIXEL);
                         const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
                         SetCurve(p, ctx.curveRow, y);
                         Layer(p, 2);
                     }});
}

// Steps 9-14: colour temperature, white balance, chromatic zoom and aberration, colour balance, white and black correction.
void AddColourCorrectionSteps(std::vector<SStep> &chain, const MP_RAWADJUST_DATA &d)
{
    using namespace RawSlot;
    const bool chromatic =
        Off(SLIDER(eCOLOR_CA_GREEN), 0.5f) || Off(SLIDER(eCOLOR_CA_BLUE), 0.5f) || Off(SLIDER(eCOLOR_CA_RED), 0.5f);
    const bool balance = Off(SLIDER(eCOLORBALANCE_CR), 0.5f) || Off(SLIDER(eCOLORBALANCE_MG), 0.5f) ||
                         Off(SLIDER(eCOLORBALANCE_YB), 0.5f);
    bool whiteBlack = false;
    for (int i = eCOLORBALANCE_WHITE; i <= eCOLORBALANCE_BLACK_YB; ++i)
        whiteBlack = whiteBlack || Off(d.slot[i].f, 0.5f);
    const float red = SLIDER(eWHITEBALANCE_RED), green = SLIDER(eWHITEBALANCE_GREEN), blue = SLIDER(eWHITEBALANCE_BLUE);
    const bool whiteBalance =
        std::fabs(red - green) >= 0.001f || std::fabs(green - blue) >= 0.001f || std::fabs(red - blue) >= 0.001f;
    // 9 colour temperature
    chain.push_back({"MP_calcPixelColorTemperature", Off(SLIDER(eWHITEBALANCE_TEMPERATURE), 0.3481481f), 24.7f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = SLIDER(eWHITEBALANCE_TEMPERATURE);
                         FlatCurve(p, ctx.curveRow);
                         Layer(p, 2);
                     }});
    // 10 white balance
    chain.push_back({"MP_calcPixelWhitebalance", whiteBalance, 14.5f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         Colour(p, 0, SLIDER(eWHITEBALANCE_RED), SLIDER(eWHITEBALANCE_GREEN),
                                SLIDER(eWHITEBALANCE_BLUE));
                         Layer(p, 1);
                     }});
    // 11 chromatic zoom
    chain.push_back({"MP_calcPixelChromaticZoom", chromatic, 130.0f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = Clamp01(SLIDER(eCOLOR_CA_GREEN));
                         p.p[1][0] = Clamp01(SLIDER(eCOLOR_CA_BLUE));
                         p.p[2][0] = Clamp01(SLIDER(eCOLOR_CA_RED));
                         p.p[3][0] = 0.0f;
                         p.p[4][0] = 0.5f;
                         p.p[4][1] = 0.5f;
                         Layer(p, 5);
                     }});
    // 12 chromatic aberration
    chain.push_back({"MP_calcPixelChromaticAberration", Off(SLIDER(eCOLOR_ABERRATION), 0.0f), 660.1f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = 0.4f;
                         p.p[1][0] = SLIDER(eCOLOR_ABERRATION);
                         Layer(p, 2);
                     }});
    // 13 colour balance
    chain.push_back({"MP_calcPixelColorBalance", balance, 17.7f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = 0.5f + 0.5f * (SLIDER(eCOLORBALANCE_CR) - 0.5f);
                         p.p[1][0] = 0.5f + 0.5f * (SLIDER(eCOLORBALANCE_MG) - 0.5f);
                         p.p[2][0] = 0.5f + 0.5f * (SLIDER(eCOLORBALANCE_YB) - 0.5f);
                         Layer(p, 3);
                     }});
    // 14 white and black correction
    chain.push_back(
        {"MP_calcPixelBWcorrection", whiteBlack, 138.6f, 1.0f, FillEightSlots<RawSlot::eCOLORBALANCE_WHITE>});
}

// Steps 15-20: brilliance, highlights, brightness and contrast, dynamic brightness, lights and shadows, black and white point.
void AddExposureSteps(std::vector<SStep> &chain, const MP_RAWADJUST_DATA &d)
{
    using namespace RawSlot;
    // 15 brilliance (row 0 is set at run time from the buffer's luminance)
    chain.push_back({"MP_calcPixelWeighedBW", Off(SLIDER(eEXPOSE_BRILLIANCE), 0.0f), 16.8f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &, const SStepContext &) { Layer(p, 1); },
                     EStepKind::Brilliance});
    // 16 highlight recovery
    chain.push_back({"MP_calcPixelHighlightRecover", Off(SLIDER(eFX_HIGHLIGHTS), 0.0f), 131.0f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = SLIDER(eFX_HIGHLIGHTS);
                         p.p[1][0] = 1.0f;
                         p.p[2][0] = 1.0f;
                         Layer(p, 3);
                     }});
    // 17 brightness and contrast
    chain.push_back({"MP_calcPixelBasicTools", Off(SLIDER(eEXPOSE_GAMMA), 0.5f) || Off(SLIDER(eEXPOSE_CONTRAST), 0.5f),
                     72.9f, 1.0f, [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = 0.5f;
                         p.p[1][0] = SLIDER(eEXPOSE_CONTRAST);
                         p.p[2][0] = 0.5f + 0.5f * (SLIDER(eEXPOSE_GAMMA) - 0.5f);
                         FlatCurve(p, ctx.curveRow);
                         Layer(p, 4);
                     }});
    // 18 dynamic brightness
    chain.push_back({"MP_calcPixelDynamicLuminance", Off(SLIDER(eEXPOSE_DYN_BRIGHTNESS), 0.5f), 110.5f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         const float v = SLIDER(eEXPOSE_DYN_BRIGHTNESS);
                         p.p[0][0] = v;
                         p.p[1][0] = 0.0f;
                         Layer(p, 2, 200.0f * std::fabs(v - 0.5f));
                     }});
    // 19 lights and shadows
    chain.push_back({"MP_calcPixelLightShadow", Off(SLIDER(eEXPOSE_SHADOWS), 0.5f) || Off(SLIDER(eEXPOSE_LIGHTS), 0.5f),
                     62.4f, 1.0f, [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = 1.0f;
                         p.p[1][0] = 0.0f;
                         p.p[2][0] = SLIDER(eEXPOSE_LIGHTS);
                         p.p[3][0] = SLIDER(eEXPOSE_SHADOWS);
                         Layer(p, 4);
                     }});
    // 20 black and white point
    chain.push_back({"MP_calcPixelmanualbwpoint",
                     Off(SLIDER(eEXPOSE_BLACKPOINT), 0.0f) || Off(SLIDER(eEXPOSE_WHITEPOINT), 1.0f), 9.4f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = SLIDER(eEXPOSE_BLACKPOINT);
                         p.p[1][0] = SLIDER(eEXPOSE_WHITEPOINT);
                         Layer(p, 2);
                     }});
}

// Steps 21-26: clarity, micro detail, vibrance, intensity, palette, colour of lights and shadows.
void AddDetailAndColourSteps(std::vector<SStep> &chain, const MP_RAWADJUST_DATA &d)
{
    using namespace RawSlot;
    bool palette = false;
    for (int i = ePALETTE_RED; i <= ePALETTE_MAGENTA; ++i)
        palette = palette || Off(d.slot[i].f, 0.5f);
    // 21 clarity
    chain.push_back({"MP_calcPixelLocalContrast", Off(SLIDER(eDETAIL_CLARITY), 0.25f), 845.1f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = 1.0f;
                         p.p[1][0] = DetailGain(SLIDER(eDETAIL_CLARITY));
                         ThreeSlotCurve(p, ctx.curveRow, SLIDER(eDETAIL_CLARITY_SHADOWS),
                                        SLIDER(eDETAIL_CLARITY_MIDTONES), SLIDER(eDETAIL_CLARITY_LIGHTS));
                         Layer(p, 3);
                     }});
    // 22 micro detail
    chain.push_back({"MP_calcPixelLocalContrast", Off(SLIDER(eDETAIL_MICRODETAIL), 0.25f), 496.2f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = 0.1f;
                         p.p[1][0] = DetailGain(SLIDER(eDETAIL_MICRODETAIL));
                         ThreeSlotCurve(p, ctx.curveRow, SLIDER(eDETAIL_MICRODETAIL_SHADOWS),
                                        SLIDER(eDETAIL_MICRODETAIL_MIDTONES), SLIDER(eDETAIL_MICRODETAIL_LIGHTS));
                         Layer(p, 3);
                     }});
    // 23 vibrance
    chain.push_back({"MP_calcPixelColorVibrance", Off(SLIDER(eCOLOR_DYNAMIC), 0.5f), 65.8f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = SLIDER(eCOLOR_DYNAMIC);
                         FlatCurve(p, ctx.curveRow);
                         Layer(p, 2);
                     }});
    // 24 intensity
    chain.push_back({"MP_calcPixelColorIntensity", Off(SLIDER(eCOLOR_INTENSITY), 0.5f), 35.4f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = SLIDER(eCOLOR_INTENSITY);
                         FlatCurve(p, ctx.curveRow);
                         Layer(p, 2);
                     }});
    // 25 palette
    chain.push_back({"MP_calcPixelColorPalette", palette, 149.1f, 1.0f, FillEightSlots<RawSlot::ePALETTE_RED>});
    // 26 colour of lights and shadows
    chain.push_back({"MP_calcPixelColorLightShadow",
                     Off(SLIDER(eCOLOR_SHADOWS), 0.5f) || Off(SLIDER(eCOLOR_LIGHTS), 0.5f), 32.8f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = SLIDER(eCOLOR_LIGHTS);
                         p.p[1][0] = SLIDER(eCOLOR_SHADOWS);
                         Layer(p, 2);
                     }});
}

// Steps 27-28: vignette and lens geometry.
void AddLensSteps(std::vector<SStep> &chain, const MP_RAWADJUST_DATA &d)
{
    using namespace RawSlot;
    // 27 vignette
    chain.push_back({"MP_calcPixelVignette", Off(SLIDER(eDISTORTION_VIGNETTE), 0.5f), 68.4f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         const float dd = 2.0f * (SLIDER(eDISTORTION_VIGNETTE) - 0.5f);
                         const float sign = dd > 0.0f ? 1.0f : (dd < 0.0f ? -1.0f : 0.0f);
                         p.p[0][0] = 0.5f + 0.35f * sign * std::pow(std::fabs(dd), 1.5f);
                         p.p[1][0] = 0.0f;
                         p.p[2][0] = 1.0f;
                         p.p[3][0] = 0.5f;
                         p.p[3][1] = 0.5f;
                         Colour(p, 4, 1.0f, 1.0f, 1.0f);
                         Layer(p, 5);
                     }});
    // 28 lens geometry
    chain.push_back({"MP_calcPixelRAWGeometry", CExposureSeries::IsRAWAdjustDistortionActive(d), 361.2f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         CExposureSeries::SetRAWGeometryRows(d, &p);
                     }});
}

// Steps 29-37: fog, blur, aura, sepia, grain and the four graduated filters.
void AddEffectSteps(std::vector<SStep> &chain, const MP_RAWADJUST_DATA &d)
{
    using namespace RawSlot;
    // 29 fog
    chain.push_back({"MP_calcPixelReduceFog", Off(SLIDER(eFX_FOG), 0.0f), 219.5f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = SLIDER(eFX_FOG);
                         Layer(p, 1);
                     }});
    // 30 gauss blur
    chain.push_back({"MP_calcPixelGaussSmooth", Off(SLIDER(eFX_GAUSS_BLUR), 0.0f), 181.7f, 0.5f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         const float v = SLIDER(eFX_GAUSS_BLUR);
                         p.p[0][0] = std::pow(v, 1.5f);
                         Layer(p, 1, 100.0f * v);
                     }});
    // 31 aura
    chain.push_back({"MP_calcPixelGaussAura", Off(SLIDER(eFX_AURA), 0.0f), 211.5f, 0.5f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         const float v = SLIDER(eFX_AURA);
                         p.p[0][0] = 0.2f;
                         p.p[1][0] = v;
                         p.p[2][0] = 0.2f * v;
                         Layer(p, 3);
                     }});
    // 32 sepia
    chain.push_back({"MP_calcPixelSepia", Off(SLIDER(eFX_SEPIA), 0.0f), 10.2f, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         const float v = SLIDER(eFX_SEPIA);
                         const float y[6] = {v, v, v, v, v, v};
                         SetCurve(p, ctx.curveRow, y);
                         Colour(p, 1, 237.0f / 255.0f, 192.0f / 255.0f, 120.0f / 255.0f);
                         Layer(p, 2);
                     }});
    // 33 grain
    chain.push_back({"MP_calcPixelAddGrain", Off(SLIDER(eFX_GRAIN), 0.0f), 41.9f, 0.5f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = SLIDER(eFX_GRAIN);
                         p.p[1][0] = 0.0f;
                         FlatCurve(p, 2);
                         Layer(p, 3);
                     }});
    // 34..37 graduated filters from the four edges
    static const StepFill kTilt[4] = {FillEdgeTilt<0>, FillEdgeTilt<1>, FillEdgeTilt<2>, FillEdgeTilt<3>};
    for (int i = 0; i < 4; ++i)
        chain.push_back({"MP_calcPixelTiltGamma", Off(d.slot[kEdgeLines[i].slot].f, 0.5f), 37.3f, 1.0f, kTilt[i]});
}

// Step 38: the final sharpening.
void AddFinalSharpening(std::vector<SStep> &chain, const MP_RAWADJUST_DATA &d)
{
    using namespace RawSlot;
    const float quality = SLIDER(eDENOISE_QUALITY);
    const float sharpenWeight = 678.6f * (3.0f * quality + 0.1f);
    // 38 final sharpening
    chain.push_back({"MP_calcPixelHDLumSharpen", Off(SLIDER(eDENOISE_SHARPEN), 0.0f), sharpenWeight, 1.0f,
                     [](MP_Params &p, const MP_RAWADJUST_DATA &d, const SStepContext &ctx) {
                         p.p[0][0] = std::sqrt(ctx.previewScaling) * SLIDER(eDENOISE_SHARPEN);
                         p.p[1][0] = std::min(SLIDER(eDENOISE_QUALITY) + 0.001f, 1.0f);
                         FlatCurve(p, ctx.curveRow);
                         Layer(p, 3);
                     }});
}

std::vector<SStep> BuildChain(const MP_RAWADJUST_DATA &d)
{
    std::vector<SStep> chain;
    chain.reserve(38);
    AddNoiseSteps(chain, d);
    AddColourCorrectionSteps(chain, d);
    AddExposureSteps(chain, d);
    AddDetailAndColourSteps(chain, d);
    AddLensSteps(chain, d);
    AddEffectSteps(chain, d);
    AddFinalSharpening(chain, d);
    return chain;
}

#undef SLIDER

void ReapplyLuminance() { Helper::MainWindowOrDefault().SetLuminanceRGBBySliderValues(); }

// The luminance weights the chain re-applies between its steps, taken before
// the chain takes the library lock. The options window's sliders are handed
// to the library through the main window, which touches widgets: that
// happens only on the application's thread and never under the library lock
// (a chain on the RAW preview thread holding the lock while it waited for the
// GUI thread, itself waiting for the lock, would hang both). On any other
// thread the weights in force when the chain starts are the ones it keeps.
struct SLuminanceWeights {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

SLuminanceWeights SnapshotLuminance()
{
    if (Helper::OnApplicationThread())
        ReapplyLuminance();
    SLuminanceWeights w;
    MP_UI_GetLuminanzConvRGB(&w.r, &w.g, &w.b);
    return w;
}

void RestoreLuminance(const SLuminanceWeights &w)
{
    SLuminanceWeights now;
    MP_UI_GetLuminanzConvRGB(&now.r, &now.g, &now.b);
    // Set only when a step changed them: the setter normalises again.
    if (now.r != w.r || now.g != w.g || now.b != w.b)
        MP_UI_SetLuminanzConvRGB(w.r, w.g, w.b);
}

// The picture the chain develops in place.
struct SChainPicture {
    unsigned short *pixels;
    unsigned width, height;
    int category;
    std::size_t Values() const { return std::size_t(width) * height * 3; }
};

// The caller's progress range and how the chain shares it out by weight.
struct SChainProgress {
    float start = 0.0f, span = 1.0f, divisor = 1.0f;
    float total = 0.0f; // the weight of the active steps
    float done = 0.0f;  // the weight of the steps passed
};

void CopySourceToDestination(const unsigned short *source, unsigned short *destination, unsigned width, unsigned height)
{
    const std::size_t values = std::size_t(width) * height * 3;
    if (source != destination && values > 0)
        std::memcpy(destination, source, values * sizeof(unsigned short));
}

float ActiveWeight(const std::vector<SStep> &chain)
{
    float total = 0.0f;
    for (const SStep &step : chain)
        if (step.active)
            total += step.weight;
    return total;
}

// The block every step fills its rows into; the header fields describe the
// picture at its size relative to the series' full size.
std::unique_ptr<MP_Params> NewChainBlock(unsigned fullWidth, unsigned fullHeight, unsigned width, unsigned height)
{
    std::unique_ptr<MP_Params> params(new MP_Params);
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor =
        MP_UI_GetPreviewScalingFactorFromResolution(int(fullWidth), int(fullHeight), int(width), int(height));
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
    return params;
}

// Fills the step's rows: its geometry row cleared, then what the step sets.
void FillStep(const SStep &step, MP_Params &params, const MP_RAWADJUST_DATA &data)
{
    ClearGeometry(params, KernelGeometryRow(step.kernel));
    const SStepContext context{params.previewscalingfactor, KernelCurveRow(step.kernel)};
    step.fill(params, data, context);
}

int RunPlainStep(const SStep &step, const SChainPicture &picture, MP_Params &params, float start, float span)
{
    return RunLibraryKernel(step.kernel, picture.width, picture.height, picture.pixels, picture.pixels, &params,
                            picture.category, start, span);
}

// Brilliance: row 0 from the picture's luminance, the result mixed in with
// the square root of the slider value.
int RunBrillianceStep(const SStep &step, const MP_RAWADJUST_DATA &data, const SChainPicture &picture, MP_Params &params,
                      float start, float span)
{
    const float slider = data.slot[RawSlot::eEXPOSE_BRILLIANCE].f;
    const float luminance = MP_UI_GetAverageLuminance(picture.pixels, float(picture.width), float(picture.height));
    params.p[0][0] = std::pow(luminance, 1.5f) * slider;
    const std::size_t values = picture.Values();
    std::unique_ptr<unsigned short[]> before(new (std::nothrow) unsigned short[values]);
    // Without the copy to mix with, the step is left out rather than applied
    // at full strength.
    if (!before)
        return -1;
    std::memcpy(before.get(), picture.pixels, values * sizeof(unsigned short));
    const int r = RunPlainStep(step, picture, params, start, span);
    if (r != 0)
        return r;
    const int mix = int(std::sqrt(Clamp01(slider)) * 16384.0f);
    unsigned short *pixels = picture.pixels;
    for (std::size_t i = 0; i < values; ++i)
        pixels[i] =
            (unsigned short)((unsigned(before[i]) * unsigned(16384 - mix) + unsigned(pixels[i]) * unsigned(mix)) >> 14);
    return 0;
}

// Runs the active steps in order; a failing step is reported and the chain
// goes on. Returns the first failure, 0 when every step ran.
int RunChain(const std::vector<SStep> &chain, const MP_RAWADJUST_DATA &data, const SChainPicture &picture,
             MP_Params &params, SChainProgress &progress, const SLuminanceWeights &luminance)
{
    int firstFailure = 0;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        // Between chain steps 20 and 21, and 37 and 38.
        if (k == 20 || k == 37)
            RestoreLuminance(luminance);
        const SStep &step = chain[k];
        if (!step.active || picture.width == 0 || picture.height == 0)
            continue;
        FillStep(step, params, data);
        const float stepStart = progress.start + progress.done / progress.total / progress.divisor;
        const float stepSpan = step.spanShare * step.weight / progress.total * progress.span;
        const int r = step.kind == EStepKind::Brilliance
                          ? RunBrillianceStep(step, data, picture, params, stepStart, stepSpan)
                          : RunPlainStep(step, picture, params, stepStart, stepSpan);
        if (r != 0) {
            qCCritical(lcEngine, "CalcRAWAdjustOnBuffer: step %d (%s) failed: %d", int(k + 1), step.kernel, r);
            if (firstFailure == 0)
                firstFailure = r;
        }
        progress.done += step.weight;
    }
    return firstFailure;
}

} // namespace

void CExposureSeries::SetSelectivePainterMaskProvider(SSePaMaskProvider provider) { g_maskProvider = provider; }

bool CExposureSeries::IsRAWAdjustDistortionActive(MP_RAWADJUST_DATA const &d)
{
    using namespace RawSlot;
    if (std::fabs(d.slot[eDISTORTION_LENS].f - 0.5f) >= 0.0001f)
        return true;
    if (std::fabs(d.slot[eDISTORTION_ROTATE].f - 0.5f) >= 0.0001f)
        return true;
    for (int s :
         {eDISTORTION_VERTICAL, eDISTORTION_HORIZONTAL, eDISTORTION_ZOOM, eDISTORTION_ASPECT, eDISTORTION_SCROLLH,
          eDISTORTION_SCROLLV, eDISTORTION_TRAPEZH, eDISTORTION_TRAPEZV, eDISTORTION_STRETCHH, eDISTORTION_STRETCHV})
        if (std::fabs(d.slot[s].f - 0.5f) >= 0.001f)
            return true;
    return false;
}

void CExposureSeries::SetRAWGeometryRows(MP_RAWADJUST_DATA const &d, MP_Params *p)
{
    using namespace RawSlot;
    p->p[0][0] = d.slot[eDISTORTION_LENS].f;
    p->p[1][0] = d.slot[eDISTORTION_VERTICAL].f;
    p->p[2][0] = d.slot[eDISTORTION_HORIZONTAL].f;
    p->p[3][0] = d.slot[eDISTORTION_ROTATE].f;
    p->p[4][0] = d.slot[eDISTORTION_ZOOM].f - 0.5f;
    p->p[5][0] = d.slot[eDISTORTION_ASPECT].f;
    p->p[6][0] = d.slot[eDISTORTION_SCROLLH].f;
    p->p[6][1] = d.slot[eDISTORTION_SCROLLV].f;
    p->p[7][0] = 0.5f;
    p->p[7][1] = 0.5f;
    p->p[8][0] = float(d.slot[eDISTORTION_AUTOFIT].i);
    p->p[9][0] = 1.0f - d.slot[eDISTORTION_TRAPEZH].f;
    p->p[9][1] = 1.0f - d.slot[eDISTORTION_TRAPEZV].f;
    p->p[9][2] = 1.0f - d.slot[eDISTORTION_STRETCHV].f;
    p->p[9][3] = 1.0f - d.slot[eDISTORTION_STRETCHH].f;
}

int CExposureSeries::CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA data, unsigned int width, unsigned int height,
                                           unsigned short *source, unsigned short *destination, int category,
                                           float progressStart, float progressSpan, float progressDivisor)
{
    const SLuminanceWeights luminance = SnapshotLuminance();
    // One chain at a time, and no other library work inside it: the chain
    // switches library-wide settings for its whole duration.
    MP_LibGuard guard;
    MP_UI_ResetGlobalCalculationProgress();
    if (source == nullptr || destination == nullptr)
        return 0;
    const double start = MP_UI_GetActualTime();
    CLibrarySettingsGuard settings;
    const bool reportTime = MP_UI_GetShowExecuteKernelOutput() != 0;
    settings.Set(MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput, 0);
    CopySourceToDestination(source, destination, width, height);
    settings.Set(MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode, data.slot[RawSlot::ePANORAMA_MODE].i);

    const std::vector<SStep> chain = BuildChain(data);
    SChainProgress progress;
    progress.start = progressStart;
    progress.span = progressSpan;
    progress.divisor = std::isfinite(progressDivisor) && progressDivisor != 0.0f ? progressDivisor : 1.0f;
    progress.total = ActiveWeight(chain);

    std::unique_ptr<MP_Params> params = NewChainBlock(m_uiWidth, m_uiHeight, width, height);
    RestoreLuminance(luminance);

    SChainPicture picture{destination, width, height, category};
    const int firstFailure = RunChain(chain, data, picture, *params, progress, luminance);

    MP_UI_SetGlobalCalculationProgress(1.0f);
    if (reportTime)
        qCDebug(lcTiming).noquote().nospace()
            << "CalcRAWAdjustOnBuffer: " << float(MP_UI_CalcTimeDifference(start)) << " ms";
    return firstFailure;
}

void CExposureSeries::CalcRAWAdjust(MP_RAWADJUST_DATA data)
{
    const float f = IsRAWAdjustDistortionActive(data) ? 0.7f : 1.0f;
    CLibrarySettingsGuard settings;
    settings.Set(MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput, 0);
    int n = 0;
    for (const CExposure *e : m_Exposures)
        n += e->m_bSynthetic ? 0 : 1;
    n = std::max(n, 1);
    int k = 0;
    bool outOfMemory = false;
    for (CExposure *e : m_Exposures) {
        if (e->m_bSynthetic)
            continue;
        ++k;
        const double start = MP_UI_GetActualTime();
        const QString title =
            QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung") + QString::asprintf(" %d/%d", k, n);
        Helper::IProgressSink *sink = Helper::ProgressSink();
        if (sink)
            sink->SetTitle(title);
        if (e->m_pusBuffer != nullptr) {
            const int r = CalcRAWAdjustOnBuffer(data, m_uiWidth, m_uiHeight, e->m_pusBuffer, e->m_pusBuffer, 22,
                                                f * float(k - 1) / float(n), f / float(n), float(n) / f);
            outOfMemory = outOfMemory || r == MP_ERR_MEMORY || r == MP_ERR_STEP;
            if (e->m_pusPreviewBuffer != nullptr)
                MP_MT_zoomPreviewPicture(e->m_pusBuffer, e->m_pusPreviewBuffer, float(m_uiPreviewWidth),
                                         float(m_uiPreviewHeight), float(m_uiPreviewWidth), float(m_uiWidth),
                                         float(m_uiHeight), 0.0f, 0.0f, float(m_uiWidth), float(m_uiHeight));
        }
        if (sink) {
            sink->SetTitle(title);
            sink->AddProgress(22, f * float(k) / float(n));
        }
        qCDebug(lcTiming).noquote().nospace()
            << "RAW-Adjust " << k << "/" << n << ": " << MP_UI_CalcTimeDifference(start) << " ms";
    }
    // A step that ran out of memory left its part of the development undone.
    if (outOfMemory)
        IExposure::SendOutOfMemMessage();
    const double t = MP_UI_GetActualTime();
    CalcRAWAdjustSelectivePainterMasks(data);
    qCDebug(lcTiming, "%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r", MP_UI_CalcTimeDifference(t));
    UpdateSynthetics();
}

void CExposureSeries::CalcRAWAdjustDistortionOnMask(MP_RAWADJUST_DATA data, int width, int height, unsigned short *mask,
                                                    unsigned short *work, int channels)
{
    if (mask == nullptr || work == nullptr || width <= 0 || height <= 0)
        return;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    if (channels == 1)
        for (std::size_t i = 0; i < pixels; ++i)
            work[3 * i] = work[3 * i + 1] = work[3 * i + 2] = mask[i];
    std::unique_ptr<MP_Params> params(new MP_Params);
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor =
        MP_UI_GetPreviewScalingFactorFromResolution(int(m_uiWidth), int(m_uiHeight), width, height);
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
    SetRAWGeometryRows(data, params.get());
    const int r =
        RunLibraryKernel("MP_calcPixelRAWGeometry", unsigned(width), unsigned(height), work, work, params.get());
    if (r != 0) {
        // The mask keeps its old shape rather than half a transform.
        qCCritical(lcEngine, "CalcRAWAdjustDistortionOnMask: geometry failed: %d", r);
        return;
    }
    if (channels == 1)
        for (std::size_t i = 0; i < pixels; ++i)
            mask[i] = work[3 * i];
}

void CExposureSeries::CalcRAWAdjustSelectivePainterMasks(MP_RAWADJUST_DATA data)
{
    CLibrarySettingsGuard settings;
    settings.Set(MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput, 0);
    SSePaMaskSet masks;
    if (!IsRAWAdjustDistortionActive(data) || g_maskProvider == nullptr || !g_maskProvider(masks) ||
        masks.iWidth <= 0 || masks.iHeight <= 0)
        return;
    const std::size_t values = std::size_t(masks.iWidth) * std::size_t(masks.iHeight) * 3;
    std::unique_ptr<unsigned short[]> work(new (std::nothrow) unsigned short[values]);
    if (!work)
        return;
    Helper::IProgressSink *sink = Helper::ProgressSink();
    for (int i = 0; i < 14; ++i) {
        CalcRAWAdjustDistortionOnMask(data, masks.iWidth, masks.iHeight, masks.pStandard[i], work.get(), 1);
        if (sink)
            sink->AddProgress(22, 0.7f + float(i + 1) * 0.12f / 14.0f);
        qCDebug(lcTrace).noquote().nospace() << "EffectMask: " << i;
    }
    for (int i = 0; i < 4; ++i) {
        CalcRAWAdjustDistortionOnMask(data, masks.iWidth, masks.iHeight, masks.pCompositeMask[i], work.get(), 1);
        CalcRAWAdjustDistortionOnMask(data, masks.iWidth, masks.iHeight, masks.pCompositeImage[i],
                                      masks.pCompositeImage[i], 3);
        if (sink)
            sink->AddProgress(22, 0.82f + float(i + 1) * 0.08f * 0.25f);
        qCDebug(lcTrace).noquote().nospace() << "CompositeMask: " << i;
    }
    if (sink)
        sink->AddProgress(22, 0.9f);
}

void CExposureSeries::CalcRAWAdjustMinimumSize(unsigned int width, unsigned int height, unsigned int *outWidth,
                                               unsigned int *outHeight)
{
    float w = float(width), h = float(height);
    if (w > 160.0f && h > 120.0f) {
        for (int i = 0; i < 1000000 && w > 160.0f && h > 120.0f; ++i) {
            w = w * 0.999f;
            h = h * 0.999f;
        }
        w = w / 0.999f;
        h = h / 0.999f;
    }
    if (outWidth != nullptr)
        *outWidth = unsigned(w);
    if (outHeight != nullptr)
        *outHeight = unsigned(h);
}
