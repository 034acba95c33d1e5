// RAW development of the series: the fixed chain of up to 38 library kernels
// that turns an adjustment record into pixels, the geometry rows shared by
// the chain and the selective-painting masks, and the small-preview size.
//
// The chain runs on the GUI thread and on the RAW window's preview thread.
// It changes library-wide settings (panorama mode, kernel-output switch,
// global progress) for its duration, so it holds the library lock for the
// whole run: no other library work interleaves with those settings.
#include "exposureseries/exposureseries.h"

#include "helper/helper_services.h"

#include "MP_calc.h"
#include "core/mp_lock.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

namespace {

SSePaMaskProvider g_maskProvider = nullptr;

float Clamp01(float x)
{
    return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
}

void FlatSpline(MP_Params &p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 1.0f;
    }
}

void Spline(MP_Params &p, int row, const float y[6])
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y[i];
    }
}

void Layer(MP_Params &p, int row, float opacity = 100.0f)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = opacity;
}

void Geometry(MP_Params &p, int row)
{
    std::memset(p.p[row], 0, sizeof(p.p[row]));
}

void Colour(MP_Params &p, int row, float r, float g, float b)
{
    p.p[row][2] = r;
    p.p[row][3] = g;
    p.p[row][4] = b;
}

float G(float v)
{
    return v <= 0.25f ? v : 0.25f + 2.0f * (v - 0.25f);
}

void ThreeSlotSpline(MP_Params &p, int row, float s, float m, float l)
{
    const float y[6] = {Clamp01(s),           Clamp01(s + m / 4.0f), Clamp01(m + s / 4.0f),
                        Clamp01(m + l / 4.0f), Clamp01(l + m / 4.0f), Clamp01(l)};
    Spline(p, row, y);
}

bool Off(float v, float neutral, float eps = 0.001f)
{
    return std::fabs(v - neutral) >= eps;
}

// One kernel call of the chain.
struct SStep
{
    const char *kernel;
    bool active;
    float weight;      // what the running sum advances by
    float spanFactor;  // share of the weight the kernel's own span gets
    int kind;          // 0 plain, 1 brilliance (blended afterwards)
    void (*fill)(MP_Params &, const MP_RAWADJUST_DATA &, float psf);
};

// The four graduated filters: which slot drives each and the line it fades along.
struct SEdgeLine
{
    int slot;
    float x1, y1, x2, y2;
};
const SEdgeLine kEdgeLines[4] = {{RawSlot::eFX_ND_TOP, 0.25f, 1.0f, 0.75f, 1.0f},
                                 {RawSlot::eFX_ND_BOTTOM, 0.25f, 0.0f, 0.75f, 0.0f},
                                 {RawSlot::eFX_ND_LEFT, 1.0f, 0.25f, 1.0f, 0.75f},
                                 {RawSlot::eFX_ND_RIGHT, 0.0f, 0.25f, 0.0f, 0.75f}};

// A step's fill is a plain function pointer without context, so the edge is a
// template argument.
template <int Edge>
void FillEdgeTilt(MP_Params &p, const MP_RAWADJUST_DATA &d, float)
{
    const SEdgeLine &l = kEdgeLines[Edge];
    p.p[0][0] = d.slot[l.slot].f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = l.x1, p.p[2][1] = l.y1, p.p[2][2] = l.x2, p.p[2][3] = l.y2;
    Layer(p, 3);
    Geometry(p, 4);
}

// Kernels driven by eight consecutive slots, one a row.
template <int FirstSlot>
void FillEightSlots(MP_Params &p, const MP_RAWADJUST_DATA &d, float)
{
    for (int i = 0; i < 8; ++i)
        p.p[i][0] = d.slot[FirstSlot + i].f;
    Layer(p, 8);
    Geometry(p, 9);
}

#define F(name) d.slot[RawSlot::name].f

std::vector<SStep> BuildChain(const MP_RAWADJUST_DATA &d)
{
    using namespace RawSlot;
    const float q = F(eDENOISE_QUALITY);
    const float wn = 995.8f * (3.0f * q + 0.1f);
    const float ws = 678.6f * (3.0f * q + 0.1f);
    const bool ca = Off(F(eCOLOR_CA_GREEN), 0.5f) || Off(F(eCOLOR_CA_BLUE), 0.5f) || Off(F(eCOLOR_CA_RED), 0.5f);
    const bool cb = Off(F(eCOLORBALANCE_CR), 0.5f) || Off(F(eCOLORBALANCE_MG), 0.5f) || Off(F(eCOLORBALANCE_YB), 0.5f);
    bool bw = false;
    for (int i = eCOLORBALANCE_WHITE; i <= eCOLORBALANCE_BLACK_YB; ++i)
        bw = bw || Off(d.slot[i].f, 0.5f);
    bool pal = false;
    for (int i = ePALETTE_RED; i <= ePALETTE_MAGENTA; ++i)
        pal = pal || Off(d.slot[i].f, 0.5f);
    const float s1 = F(eWHITEBALANCE_RED), s2 = F(eWHITEBALANCE_GREEN), s3 = F(eWHITEBALANCE_BLUE);
    const bool wb = std::fabs(s1 - s2) >= 0.001f || std::fabs(s2 - s3) >= 0.001f || std::fabs(s1 - s3) >= 0.001f;

    std::vector<SStep> c;
    c.reserve(38);
    // 1 colour noise
    c.push_back({"MP_calcPixelDeNoiseColor", Off(F(eDENOISE_COLOR), 0.0f), 341.2f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = 1.0f;
                     p.p[1][0] = F(eDENOISE_COLOR);
                     FlatSpline(p, 2);
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    // 2, 3 luminance noise, a strong and a light pass
    const bool noise = Off(F(eDENOISE_NOISE), 0.0f);
    c.push_back({"MP_calcPixelDeNoiseLumHD", noise, 0.75f * wn, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float psf) {
                     p.p[0][0] = std::pow(F(eDENOISE_NOISE), 1.2f) * std::sqrt(psf);
                     p.p[1][0] = std::min(F(eDENOISE_QUALITY) + 0.001f, 1.0f);
                     FlatSpline(p, 2);
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    c.push_back({"MP_calcPixelDeNoiseLumHD", noise, 0.25f * wn, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float psf) {
                     p.p[0][0] = std::pow(F(eDENOISE_NOISE), 1.2f) * 0.33333f * std::sqrt(psf);
                     p.p[1][0] = 0.5f * std::min(F(eDENOISE_QUALITY) + 0.001f, 1.0f);
                     FlatSpline(p, 2);
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    // 4 colour clouds
    c.push_back({"MP_calcPixelColorClouds", Off(F(eDENOISE_COLORCLOUDS), 0.0f), 1285.4f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = 0.5f;
                     p.p[1][0] = F(eDENOISE_COLORCLOUDS);
                     FlatSpline(p, 2);
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    // 5 banding
    c.push_back({"MP_calcPixelDeNoiseBanding", Off(F(eDENOISE_BANDING), 0.0f), 1360.8f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = 1.0f;
                     p.p[1][0] = F(eDENOISE_BANDING);
                     FlatSpline(p, 2);
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    // 6, 7 smoothing, twice
    auto smooth = [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
        p.p[0][0] = 0.1f;
        p.p[1][0] = 0.25f - 0.1875f * std::pow(F(eDENOISE_SMOOTH), 0.75f);
        FlatSpline(p, 2);
        Layer(p, 3);
        Geometry(p, 4);
    };
    const bool sm = Off(F(eDENOISE_SMOOTH), 0.0f);
    c.push_back({"MP_calcPixelLocalContrast", sm, 525.05f, 1.0f, 0, smooth});
    c.push_back({"MP_calcPixelLocalContrast", sm, 525.05f, 1.0f, 0, smooth});
    // 8 hot pixels
    c.push_back({"MP_calcPixelDeNoiseMedian", Off(F(eDENOISE_HOTPIXEL), 0.0f), 208.7f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = F(eDENOISE_HOTPIXEL);
                     const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
                     Spline(p, 1, y);
                     Layer(p, 2);
                     Geometry(p, 3);
                 }});
    // 9 colour temperature
    c.push_back({"MP_calcPixelColorTemperature", Off(F(eWHITEBALANCE_TEMPERATURE), 0.3481481f), 24.7f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = F(eWHITEBALANCE_TEMPERATURE);
                     FlatSpline(p, 1);
                     Layer(p, 2);
                     Geometry(p, 3);
                 }});
    // 10 white balance
    c.push_back({"MP_calcPixelWhitebalance", wb, 14.5f, 1.0f, 0, [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     Colour(p, 0, F(eWHITEBALANCE_RED), F(eWHITEBALANCE_GREEN), F(eWHITEBALANCE_BLUE));
                     Layer(p, 1);
                     Geometry(p, 2);
                 }});
    // 11 chromatic zoom
    c.push_back({"MP_calcPixelChromaticZoom", ca, 130.0f, 1.0f, 0, [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = Clamp01(F(eCOLOR_CA_GREEN));
                     p.p[1][0] = Clamp01(F(eCOLOR_CA_BLUE));
                     p.p[2][0] = Clamp01(F(eCOLOR_CA_RED));
                     p.p[3][0] = 0.0f;
                     p.p[4][0] = 0.5f;
                     p.p[4][1] = 0.5f;
                     Layer(p, 5);
                     Geometry(p, 6);
                 }});
    // 12 chromatic aberration
    c.push_back({"MP_calcPixelChromaticAberration", Off(F(eCOLOR_ABERRATION), 0.0f), 660.1f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = 0.4f;
                     p.p[1][0] = F(eCOLOR_ABERRATION);
                     Layer(p, 2);
                     Geometry(p, 3);
                 }});
    // 13 colour balance
    c.push_back({"MP_calcPixelColorBalance", cb, 17.7f, 1.0f, 0, [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = 0.5f + 0.5f * (F(eCOLORBALANCE_CR) - 0.5f);
                     p.p[1][0] = 0.5f + 0.5f * (F(eCOLORBALANCE_MG) - 0.5f);
                     p.p[2][0] = 0.5f + 0.5f * (F(eCOLORBALANCE_YB) - 0.5f);
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    // 14 white and black correction
    c.push_back({"MP_calcPixelBWcorrection", bw, 138.6f, 1.0f, 0, FillEightSlots<RawSlot::eCOLORBALANCE_WHITE>});
    // 15 brilliance (row 0 is set at run time from the buffer's luminance)
    c.push_back({"MP_calcPixelWeighedBW", Off(F(eEXPOSE_BRILLIANCE), 0.0f), 16.8f, 1.0f, 1,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &, float) {
                     Layer(p, 1);
                     Geometry(p, 2);
                 }});
    // 16 highlight recovery
    c.push_back({"MP_calcPixelHighlightRecover", Off(F(eFX_HIGHLIGHTS), 0.0f), 131.0f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = F(eFX_HIGHLIGHTS);
                     p.p[1][0] = 1.0f;
                     p.p[2][0] = 1.0f;
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    // 17 brightness and contrast
    c.push_back({"MP_calcPixelBasicTools", Off(F(eEXPOSE_GAMMA), 0.5f) || Off(F(eEXPOSE_CONTRAST), 0.5f), 72.9f,
                 1.0f, 0, [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = 0.5f;
                     p.p[1][0] = F(eEXPOSE_CONTRAST);
                     p.p[2][0] = 0.5f + 0.5f * (F(eEXPOSE_GAMMA) - 0.5f);
                     FlatSpline(p, 3);
                     Layer(p, 4);
                     Geometry(p, 5);
                 }});
    // 18 dynamic brightness
    c.push_back({"MP_calcPixelDynamicLuminance", Off(F(eEXPOSE_DYN_BRIGHTNESS), 0.5f), 110.5f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     const float v = F(eEXPOSE_DYN_BRIGHTNESS);
                     p.p[0][0] = v;
                     p.p[1][0] = 0.0f;
                     Layer(p, 2, 200.0f * std::fabs(v - 0.5f));
                     Geometry(p, 3);
                 }});
    // 19 lights and shadows
    c.push_back({"MP_calcPixelLightShadow", Off(F(eEXPOSE_SHADOWS), 0.5f) || Off(F(eEXPOSE_LIGHTS), 0.5f), 62.4f,
                 1.0f, 0, [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = 1.0f;
                     p.p[1][0] = 0.0f;
                     p.p[2][0] = F(eEXPOSE_LIGHTS);
                     p.p[3][0] = F(eEXPOSE_SHADOWS);
                     Layer(p, 4);
                     Geometry(p, 5);
                 }});
    // 20 black and white point
    c.push_back({"MP_calcPixelmanualbwpoint", Off(F(eEXPOSE_BLACKPOINT), 0.0f) || Off(F(eEXPOSE_WHITEPOINT), 1.0f),
                 9.4f, 1.0f, 0, [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = F(eEXPOSE_BLACKPOINT);
                     p.p[1][0] = F(eEXPOSE_WHITEPOINT);
                     Layer(p, 2);
                     Geometry(p, 3);
                 }});
    // 21 clarity
    c.push_back({"MP_calcPixelLocalContrast", Off(F(eDETAIL_CLARITY), 0.25f), 845.1f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = 1.0f;
                     p.p[1][0] = G(F(eDETAIL_CLARITY));
                     ThreeSlotSpline(p, 2, F(eDETAIL_CLARITY_SHADOWS), F(eDETAIL_CLARITY_MIDTONES),
                                     F(eDETAIL_CLARITY_LIGHTS));
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    // 22 micro detail
    c.push_back({"MP_calcPixelLocalContrast", Off(F(eDETAIL_MICRODETAIL), 0.25f), 496.2f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = 0.1f;
                     p.p[1][0] = G(F(eDETAIL_MICRODETAIL));
                     ThreeSlotSpline(p, 2, F(eDETAIL_MICRODETAIL_SHADOWS), F(eDETAIL_MICRODETAIL_MIDTONES),
                                     F(eDETAIL_MICRODETAIL_LIGHTS));
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    // 23 vibrance
    c.push_back({"MP_calcPixelColorVibrance", Off(F(eCOLOR_DYNAMIC), 0.5f), 65.8f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = F(eCOLOR_DYNAMIC);
                     FlatSpline(p, 1);
                     Layer(p, 2);
                     Geometry(p, 3);
                 }});
    // 24 intensity
    c.push_back({"MP_calcPixelColorIntensity", Off(F(eCOLOR_INTENSITY), 0.5f), 35.4f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = F(eCOLOR_INTENSITY);
                     FlatSpline(p, 1);
                     Layer(p, 2);
                     Geometry(p, 3);
                 }});
    // 25 palette
    c.push_back({"MP_calcPixelColorPalette", pal, 149.1f, 1.0f, 0, FillEightSlots<RawSlot::ePALETTE_RED>});
    // 26 colour of lights and shadows
    c.push_back({"MP_calcPixelColorLightShadow", Off(F(eCOLOR_SHADOWS), 0.5f) || Off(F(eCOLOR_LIGHTS), 0.5f), 32.8f,
                 1.0f, 0, [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = F(eCOLOR_LIGHTS);
                     p.p[1][0] = F(eCOLOR_SHADOWS);
                     Layer(p, 2);
                     Geometry(p, 3);
                 }});
    // 27 vignette
    c.push_back({"MP_calcPixelVignette", Off(F(eDISTORTION_VIGNETTE), 0.5f), 68.4f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     const float dd = 2.0f * (F(eDISTORTION_VIGNETTE) - 0.5f);
                     const float sign = dd > 0.0f ? 1.0f : (dd < 0.0f ? -1.0f : 0.0f);
                     p.p[0][0] = 0.5f + 0.35f * sign * std::pow(std::fabs(dd), 1.5f);
                     p.p[1][0] = 0.0f;
                     p.p[2][0] = 1.0f;
                     p.p[3][0] = 0.5f;
                     p.p[3][1] = 0.5f;
                     Colour(p, 4, 1.0f, 1.0f, 1.0f);
                     Layer(p, 5);
                     Geometry(p, 6);
                 }});
    // 28 lens geometry
    c.push_back({"MP_calcPixelRAWGeometry", CExposureSeries::IsRAWAdjustDistortionActive(d), 361.2f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) { CExposureSeries::SetRAWGeometryRows(d, &p); }});
    // 29 fog
    c.push_back({"MP_calcPixelReduceFog", Off(F(eFX_FOG), 0.0f), 219.5f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = F(eFX_FOG);
                     Layer(p, 1);
                     Geometry(p, 2);
                 }});
    // 30 gauss blur
    c.push_back({"MP_calcPixelGaussSmooth", Off(F(eFX_GAUSS_BLUR), 0.0f), 181.7f, 0.5f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     const float v = F(eFX_GAUSS_BLUR);
                     p.p[0][0] = std::pow(v, 1.5f);
                     Layer(p, 1, 100.0f * v);
                     Geometry(p, 2);
                 }});
    // 31 aura
    c.push_back({"MP_calcPixelGaussAura", Off(F(eFX_AURA), 0.0f), 211.5f, 0.5f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     const float v = F(eFX_AURA);
                     p.p[0][0] = 0.2f;
                     p.p[1][0] = v;
                     p.p[2][0] = 0.2f * v;
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    // 32 sepia
    c.push_back({"MP_calcPixelSepia", Off(F(eFX_SEPIA), 0.0f), 10.2f, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     const float v = F(eFX_SEPIA);
                     const float y[6] = {v, v, v, v, v, v};
                     Spline(p, 0, y);
                     Colour(p, 1, 237.0f / 255.0f, 192.0f / 255.0f, 120.0f / 255.0f);
                     Layer(p, 2);
                     Geometry(p, 3);
                 }});
    // 33 grain
    c.push_back({"MP_calcPixelAddGrain", Off(F(eFX_GRAIN), 0.0f), 41.9f, 0.5f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float) {
                     p.p[0][0] = F(eFX_GRAIN);
                     p.p[1][0] = 0.0f;
                     FlatSpline(p, 2);
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    // 34..37 graduated filters from the four edges
    static void (*const kTilt[4])(MP_Params &, const MP_RAWADJUST_DATA &, float) = {
        FillEdgeTilt<0>, FillEdgeTilt<1>, FillEdgeTilt<2>, FillEdgeTilt<3>};
    for (int i = 0; i < 4; ++i)
        c.push_back({"MP_calcPixelTiltGamma", Off(d.slot[kEdgeLines[i].slot].f, 0.5f), 37.3f, 1.0f, 0, kTilt[i]});
    // 38 final sharpening
    c.push_back({"MP_calcPixelHDLumSharpen", Off(F(eDENOISE_SHARPEN), 0.0f), ws, 1.0f, 0,
                 [](MP_Params &p, const MP_RAWADJUST_DATA &d, float psf) {
                     p.p[0][0] = std::sqrt(psf) * F(eDENOISE_SHARPEN);
                     p.p[1][0] = std::min(F(eDENOISE_QUALITY) + 0.001f, 1.0f);
                     FlatSpline(p, 2);
                     Layer(p, 3);
                     Geometry(p, 4);
                 }});
    return c;
}

#undef F

void ReapplyLuminance()
{
    Helper::MainWindowOrDefault().SetLuminanceRGBBySliderValues();
}

// The luminance weights the chain re-applies between its steps, taken before
// the chain takes the library lock. The options window's sliders are handed
// to the library through the main window, which touches widgets: that
// happens only on the application's thread and never under the library lock
// (a chain on the RAW preview thread holding the lock while it waited for the
// GUI thread, itself waiting for the lock, would hang both). On any other
// thread the weights in force when the chain starts are the ones it keeps.
struct SLuminanceWeights
{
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

} // namespace

void CExposureSeries::SetSelectivePainterMaskProvider(SSePaMaskProvider provider)
{
    g_maskProvider = provider;
}

bool CExposureSeries::IsRAWAdjustDistortionActive(MP_RAWADJUST_DATA const &d)
{
    using namespace RawSlot;
    if (std::fabs(d.slot[eDISTORTION_LENS].f - 0.5f) >= 0.0001f)
        return true;
    if (std::fabs(d.slot[eDISTORTION_ROTATE].f - 0.5f) >= 0.0001f)
        return true;
    for (int s : {eDISTORTION_VERTICAL, eDISTORTION_HORIZONTAL, eDISTORTION_ZOOM, eDISTORTION_ASPECT,
                  eDISTORTION_SCROLLH, eDISTORTION_SCROLLV, eDISTORTION_TRAPEZH, eDISTORTION_TRAPEZV,
                  eDISTORTION_STRETCHH, eDISTORTION_STRETCHV})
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
    const int oldOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    const std::size_t values = std::size_t(width) * height * 3;
    if (source != destination && values > 0)
        std::memcpy(destination, source, values * sizeof(unsigned short));
    const int oldPanorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(data.slot[RawSlot::ePANORAMA_MODE].i);

    const std::vector<SStep> chain = BuildChain(data);
    float total = 0.0f;
    for (const SStep &s : chain)
        if (s.active)
            total += s.weight;
    if (!(progressDivisor != 0.0f) || !std::isfinite(progressDivisor))
        progressDivisor = 1.0f;

    std::unique_ptr<MP_Params> params(new MP_Params);
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor =
        MP_UI_GetPreviewScalingFactorFromResolution(int(m_uiWidth), int(m_uiHeight), int(width), int(height));
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
    const float psf = params->previewscalingfactor;
    RestoreLuminance(luminance);

    int firstFailure = 0;
    float done = 0.0f;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        // Between chain steps 20 and 21, and 37 and 38.
        if (k == 20 || k == 37)
            RestoreLuminance(luminance);
        const SStep &s = chain[k];
        if (!s.active || width == 0 || height == 0)
            continue;
        s.fill(*params, data, psf);
        const float stepStart = progressStart + done / total / progressDivisor;
        const float stepSpan = s.spanFactor * s.weight / total * progressSpan;
        int r;
        if (s.kind == 1) {
            // Brilliance: mixed in with the square root of its slider value.
            const float v = data.slot[RawSlot::eEXPOSE_BRILLIANCE].f;
            const float l = MP_UI_GetAverageLuminance(destination, float(width), float(height));
            params->p[0][0] = std::pow(l, 1.5f) * v;
            std::unique_ptr<unsigned short[]> before(new (std::nothrow) unsigned short[values]);
            if (before) {
                std::memcpy(before.get(), destination, values * sizeof(unsigned short));
                r = MP_UI_executeKernel(s.kernel, width, height, destination, destination, 6, 6, params.get(),
                                        category, stepStart, stepSpan);
            } else {
                // Without the copy to mix with, the step is left out rather
                // than applied at full strength.
                r = -1;
            }
            if (before && r == 0) {
                const int a = int(std::sqrt(Clamp01(v)) * 16384.0f);
                for (std::size_t i = 0; i < values; ++i)
                    destination[i] = (unsigned short)((unsigned(before[i]) * unsigned(16384 - a) +
                                                       unsigned(destination[i]) * unsigned(a)) >> 14);
            }
        } else {
            r = MP_UI_executeKernel(s.kernel, width, height, destination, destination, 6, 6, params.get(), category,
                                    stepStart, stepSpan);
        }
        if (r != 0) {
            std::fprintf(stderr, "CalcRAWAdjustOnBuffer: step %d (%s) failed: %d\n", int(k + 1), s.kernel, r);
            if (firstFailure == 0)
                firstFailure = r;
        }
        done += s.weight;
    }

    MP_UI_SetGlobalCalculationProgress(1.0f);
    MP_UI_SetShowExecuteKernelOutput(oldOutput);
    if (oldOutput != 0)
        std::cout << "CalcRAWAdjustOnBuffer: " << float(MP_UI_CalcTimeDifference(start)) << " ms" << std::endl;
    MP_UI_SetPanoramaMode(oldPanorama);
    return firstFailure;
}

void CExposureSeries::CalcRAWAdjust(MP_RAWADJUST_DATA data)
{
    const float f = IsRAWAdjustDistortionActive(data) ? 0.7f : 1.0f;
    const int oldOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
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
        const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung") +
                              QString::asprintf(" %d/%d", k, n);
        Helper::IProgressSink *sink = Helper::ProgressSink();
        if (sink)
            sink->SetTitle(title);
        if (e->m_pusBuffer != nullptr) {
            const int r = CalcRAWAdjustOnBuffer(data, m_uiWidth, m_uiHeight, e->m_pusBuffer, e->m_pusBuffer, 22,
                                                f * float(k - 1) / float(n), f / float(n), float(n) / f);
            outOfMemory = outOfMemory || r == -1;
            if (e->m_pusPreviewBuffer != nullptr)
                MP_MT_zoomPreviewPicture(e->m_pusBuffer, e->m_pusPreviewBuffer, float(m_uiPreviewWidth),
                                         float(m_uiPreviewHeight), float(m_uiPreviewWidth), float(m_uiWidth),
                                         float(m_uiHeight), 0.0f, 0.0f, float(m_uiWidth), float(m_uiHeight));
        }
        if (sink) {
            sink->SetTitle(title);
            sink->AddProgress(22, f * float(k) / float(n));
        }
        std::cout << "RAW-Adjust " << k << "/" << n << ": " << MP_UI_CalcTimeDifference(start) << " ms" << std::endl;
    }
    // A step that ran out of memory left its part of the development undone.
    if (outOfMemory)
        IExposure::SendOutOfMemMessage();
    const double t = MP_UI_GetActualTime();
    CalcRAWAdjustSelectivePainterMasks(data);
    std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r\n", MP_UI_CalcTimeDifference(t));
    UpdateSynthetics();
    MP_UI_SetShowExecuteKernelOutput(oldOutput);
}

void CExposureSeries::CalcRAWAdjustDistortionOnMask(MP_RAWADJUST_DATA data, int width, int height,
                                                    unsigned short *mask, unsigned short *work, int channels)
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
    const int r = MP_UI_executeKernel("MP_calcPixelRAWGeometry", unsigned(width), unsigned(height), work, work, 6, 6,
                                      params.get(), -1, 0.0f, 0.0f);
    if (r != 0) {
        // The mask keeps its old shape rather than half a transform.
        std::fprintf(stderr, "CalcRAWAdjustDistortionOnMask: geometry failed: %d\n", r);
        return;
    }
    if (channels == 1)
        for (std::size_t i = 0; i < pixels; ++i)
            mask[i] = work[3 * i];
}

void CExposureSeries::CalcRAWAdjustSelectivePainterMasks(MP_RAWADJUST_DATA data)
{
    const int oldOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    SSePaMaskSet masks;
    if (!IsRAWAdjustDistortionActive(data) || g_maskProvider == nullptr || !g_maskProvider(masks) ||
        masks.iWidth <= 0 || masks.iHeight <= 0) {
        MP_UI_SetShowExecuteKernelOutput(oldOutput);
        return;
    }
    const std::size_t values = std::size_t(masks.iWidth) * std::size_t(masks.iHeight) * 3;
    std::unique_ptr<unsigned short[]> work(new (std::nothrow) unsigned short[values]);
    if (!work) {
        MP_UI_SetShowExecuteKernelOutput(oldOutput);
        return;
    }
    Helper::IProgressSink *sink = Helper::ProgressSink();
    for (int i = 0; i < 14; ++i) {
        CalcRAWAdjustDistortionOnMask(data, masks.iWidth, masks.iHeight, masks.pStandard[i], work.get(), 1);
        if (sink)
            sink->AddProgress(22, 0.7f + float(i + 1) * 0.12f / 14.0f);
        std::cout << "EffectMask: " << i << std::endl;
    }
    for (int i = 0; i < 4; ++i) {
        CalcRAWAdjustDistortionOnMask(data, masks.iWidth, masks.iHeight, masks.pCompositeMask[i], work.get(), 1);
        CalcRAWAdjustDistortionOnMask(data, masks.iWidth, masks.iHeight, masks.pCompositeImage[i],
                                      masks.pCompositeImage[i], 3);
        if (sink)
            sink->AddProgress(22, 0.82f + float(i + 1) * 0.08f * 0.25f);
        std::cout << "CompositeMask: " << i << std::endl;
    }
    if (sink)
        sink->AddProgress(22, 0.9f);
    MP_UI_SetShowExecuteKernelOutput(oldOutput);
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
