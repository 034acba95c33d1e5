/*
 * The mask operators of the filter stack and the FX mask set they work in.
 *
 * A mask operator turns the picture into a grey16 selection (its raw mask in
 * the set's calc map, normalised, smoothed, normalised, maybe inverted) and
 * intersects it with the set's mask; the post-processing run then blends
 * every later filter through that mask until "Maske entfernen".
 *
 * The set exists once per process and is shared state: every entry point
 * takes the library lock, and a kernel only uses a set whose size is the
 * size of the picture it is given.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "core/mp_splines.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "mask/mp_mask.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct FxSet {
    unsigned short *image = nullptr;
    unsigned short *mask = nullptr;
    unsigned short *calc = nullptr;
    int width = 0;
    int height = 0;
};

FxSet g_fx;

void freeSet()
{
    std::free(g_fx.image);
    std::free(g_fx.mask);
    std::free(g_fx.calc);
    g_fx = FxSet{};
}

enum Kind {
    KIND_LUMINANCE,
    KIND_SHADOWS,
    KIND_HIGHLIGHTS,
    KIND_CHANNEL_R,
    KIND_CHANNEL_G,
    KIND_CHANNEL_B,
    KIND_SATURATION,
    KIND_COLOR,
    KIND_MINMAX,
    KIND_GRADATION,
    KIND_DETAIL,
};

// The rows of one operator's sliders (the order of the catalogue).
struct Rows {
    int level;  // strength / tolerance / ...; -1 none
    int smooth; // "Maske glätten"
    int bias;   // "Luminanz addieren"
    int invert; // "Maske invertieren"
    int show;   // "Maske anzeigen"
};

Rows rowsOf(Kind k)
{
    switch (k) {
    case KIND_MINMAX: return Rows{0, 2, 3, 4, 5};
    case KIND_GRADATION: return Rows{-1, 0, 1, 2, 3};
    default: return Rows{0, 1, 2, 3, 4};
    }
}

const int kColorRow = 5;                               // "Farbton": red, green, blue in cells 2..4
const int kGradationRow = MP_ROW_SPLINE_MaskGradation; // "Luminanz": six knots

struct KindVars {
    int width = 0;
    const unsigned short *src = nullptr;
    const unsigned short *lum = nullptr;
    unsigned short *out = nullptr;
    Kind kind = KIND_LUMINANCE;
    float g = 1.0f, E = 0.0f; // selection curve
    float bias = 0.0f;
    float cr = 0.5f, cg = 0.5f, cb = 0.5f;
    float black = 0.0f, white = 1.0f;
    const float *curve = nullptr;
};


// e = sign(q - 0.5) x (2 (q - 0.5))^2 of the "Luminanz addieren" fraction.
float biasWeight(float q)
{
    const float d = 2.0f * (mp_clamp01(q) - 0.5f);
    return d < 0.0f ? -d * d : d * d;
}

inline int biased(int raw, float e, int L)
{
    float term = 0.0f;
    if (e > 0.0f)
        term = e * 2.0f * (float)(L > 32768 ? L - 32768 : 0);
    else if (e < 0.0f)
        term = e * -(float)(65534 - 2 * (L < 32767 ? L : 32767));
    const int v = raw + (int)term;
    return v < 65535 ? v : 65535;
}

inline int selectionCurve(const KindVars &v, float s) { return (int)(powf(s * (1.0f - v.E) + v.E, v.g) * 65535.0f); }

inline int rawValue(const KindVars &v, const unsigned short *px, int L)
{
    const float R = (float)px[0] * kInv65535, G = (float)px[1] * kInv65535, B = (float)px[2] * kInv65535;
    float s = 0.0f;
    switch (v.kind) {
    case KIND_LUMINANCE: s = (float)L * kInv65535; break;
    case KIND_SHADOWS:
        s = (1.0f - (float)L * kInv65535) * 2.0f - 1.0f;
        s = s > 0.0f ? s : 0.0f;
        break;
    case KIND_HIGHLIGHTS:
        s = (float)L * kInv65535 * 2.0f - 1.0f;
        s = s > 0.0f ? s : 0.0f;
        break;
    case KIND_CHANNEL_R:
    case KIND_CHANNEL_G:
    case KIND_CHANNEL_B: {
        const int sum = px[0] + px[1] + px[2] + 1;
        const float share = (float)px[v.kind - KIND_CHANNEL_R] / (float)sum;
        s = share * share;
        break;
    }
    case KIND_SATURATION: {
        const float mx = std::fmax(R, std::fmax(G, B));
        const float mn = std::fmin(R, std::fmin(G, B));
        float d = mx - mn;
        if (!(d > 0.0f))
            d = 0.001f;
        s = mx > 0.0f ? mp_clamp01(d / mx) : 0.0f;
        break;
    }
    case KIND_COLOR: {
        const float a = 1.0f - std::fabs(v.cr - R), b = 1.0f - std::fabs(v.cg - G), c = 1.0f - std::fabs(v.cb - B);
        const float t = (a * a + b * b + c * c) / 3.0f;
        s = t * t * t * t;
        break;
    }
    case KIND_MINMAX: {
        const float l = (float)L * kInv65535;
        return l >= v.black && l <= v.white ? 65535 : 0;
    }
    case KIND_GRADATION: return mp_store16(65535.0f * v.curve[L]);
    case KIND_DETAIL: return 0;
    }
    return selectionCurve(v, s);
}

} // namespace

extern "C" {

void MP_Mask_TaskPreKind_calcPixelMask(TaskFuncParams tp)
{
    const KindVars &v = *static_cast<const KindVars *>(tp.vars);
    const int w = v.width;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short *px = v.src + (size_t)y * w * 3;
        const unsigned short *lum = v.lum + (size_t)y * w;
        unsigned short *o = v.out + (size_t)y * w;
        for (int x = 0; x < w; ++x, px += 3)
            o[x] = (unsigned short)biased(rawValue(v, px, lum[x]), v.bias, lum[x]);
    }
}

/* ---- the FX mask set ------------------------------------------------------ */

void MP_FXMaskBufferCreate(unsigned width, unsigned height)
{
    MP_LibGuard lock;
    // A set of another size (left from a smaller picture) would be overrun
    // by the picture's kernels: only a complete set of this size is kept.
    if (g_fx.image && g_fx.mask && g_fx.calc && (unsigned)g_fx.width == width && (unsigned)g_fx.height == height)
        return;
    freeSet();
    if (width < 1 || height < 1 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return;
    const size_t pixels = (size_t)width * height;
    if (pixels / width != height || pixels > ((size_t)-1) / 6)
        return;
    g_fx.image = static_cast<unsigned short *>(std::malloc(pixels * 3 * sizeof(unsigned short)));
    g_fx.mask = static_cast<unsigned short *>(std::malloc(pixels * sizeof(unsigned short)));
    g_fx.calc = static_cast<unsigned short *>(std::malloc(pixels * sizeof(unsigned short)));
    if (!g_fx.image || !g_fx.mask || !g_fx.calc) {
        freeSet();
        return;
    }
    g_fx.width = (int)width;
    g_fx.height = (int)height;
    std::memset(g_fx.mask, 0xFF, pixels * sizeof(unsigned short));
}

void MP_FXMaskBufferFree(void)
{
    MP_LibGuard lock;
    freeSet();
}

unsigned short *MP_FXMaskBufferGetImage(void)
{
    MP_LibGuard lock;
    return g_fx.image;
}

unsigned short *MP_FXMaskBufferGetMask(void)
{
    MP_LibGuard lock;
    return g_fx.mask;
}

unsigned short *MP_FXMaskBufferGetCalcBuffer(void)
{
    MP_LibGuard lock;
    return g_fx.calc;
}

int MP_FXMaskBufferGetWidth(void)
{
    MP_LibGuard lock;
    return g_fx.width;
}

int MP_FXMaskBufferGetHeight(void)
{
    MP_LibGuard lock;
    return g_fx.height;
}

} // extern "C"

namespace {

bool cancelled() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

// The common road of the eleven mask kernels.
int runMaskKernel(Kind kind, int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    MP_LibGuard lock;
    unsigned short *calc = g_fx.calc;
    unsigned short *mask = g_fx.mask;
    if (!calc || !mask || !params || !src || !dst)
        return MP_ERR_BUFFER;
    // The set must be the picture's: a set of another size is never used.
    if (W < 1 || H < 1 || W != g_fx.width || H != g_fx.height)
        return MP_ERR_BUFFER;
    const size_t pixels = (size_t)W * H;

    std::vector<unsigned short> lum;
    std::vector<short> weights;
    std::vector<float> gradation; /* the gradation kind's curve table */
    try {
        lum.resize(pixels);
        if (kind == KIND_GRADATION)
            gradation.resize(65536);
    } catch (...) {
        return MP_ERR_MEMORY;
    }
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive) {
        try {
            weights.resize(pixels * 3);
        } catch (...) {
            weights.clear(); // the fixed luminance weights then apply
        }
        // A failed blur leaves the unblurred map, still weights of the pixel's
        // own colour; like the fixed weights above, a coarser mask, not a wrong one.
        if (!weights.empty())
            (void)MP_calcTMcalcColmap(src, weights.data(), W, H, srcBpp, dstBpp, 0.25f);
    }
    MP_Mask_LuminanceMap(src, weights.empty() ? nullptr : reinterpret_cast<const unsigned short *>(weights.data()),
                         lum.data(), W, H, params);
    if (cancelled())
        return MP_MASK_CANCELLED;

    const Rows rows = rowsOf(kind);
    const float bias = biasWeight(params->p[rows.bias][0]);
    if (kind == KIND_DETAIL) {
        MP_Mask_CalcDetailMask(1, MP_RowBandCount(), W, H, lum.data(), calc, mp_clamp01(params->p[0][0]), bias, 1.0f,
                               params);
    } else {
        KindVars v{};
        v.width = W;
        v.src = src;
        v.lum = lum.data();
        v.out = calc;
        v.kind = kind;
        v.bias = bias;
        const float a = rows.level >= 0 ? mp_clamp01(params->p[rows.level][0]) : 0.5f;
        v.g = a < 0.5f ? 1.0f + 4.0f * ((0.5f - a) * 1.999f) * ((0.5f - a) * 1.999f)
                       : 1.0f - ((a - 0.5f) * 1.999f) * ((a - 0.5f) * 1.999f);
        v.E = ((1.0f - a) * 0.99f + 0.01f) * 0.0001f;
        if (kind == KIND_COLOR) {
            v.cr = mp_clamp01(params->p[kColorRow][2]);
            v.cg = mp_clamp01(params->p[kColorRow][3]);
            v.cb = mp_clamp01(params->p[kColorRow][4]);
        } else if (kind == KIND_MINMAX) {
            v.black = mp_clamp01(params->p[0][0]) * 0.999f;
            v.white = mp_clamp01(params->p[1][0]) * 0.999f + 0.001f;
            if (!(v.white > v.black))
                v.white = v.black + 0.001f;
        } else if (kind == KIND_GRADATION) {
            mp_knot_table(0, 65536, gradation.data(), params->p[kGradationRow]);
            v.curve = gradation.data();
        }
        TaskFuncParams TaskParams = MP_TaskOf(params, &v);
        MP_RunRowBands(MP_Mask_TaskPreKind_calcPixelMask, TaskParams, H);
    }
    if (cancelled())
        return MP_MASK_CANCELLED;

    MP_Mask_Normalize(calc, W, H, params);
    // Radii are clamped to the family's largest kernel (values from files).
    const float radius =
        mp_clamp01(params->p[rows.smooth][0]) * 50.0f * mp_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    MP_Mask_Blur(calc, W, H, mp_clampf(radius, 0.0f, (float)MP_MAX_KERNEL_HEIGHT));
    MP_Mask_Normalize(calc, W, H, params);
    MP_Mask_Invert(calc, W, H, (int)(mp_clamp01(params->p[rows.invert][0]) + 0.4f), params);
    // Until here only the calc map has changed: a cancel leaves the mask and
    // the picture as they were.
    if (cancelled())
        return MP_MASK_CANCELLED;

    MP_Mask_ToFinal(mask, calc, W, H, params);
    MP_Mask_Normalize(mask, W, H, params);
    MP_Mask_Show(dst, mask, W, H, (int)(mp_clamp01(params->p[rows.show][0]) * 16384.0f), params);
    return MP_OK;
}

} // namespace

extern "C" {

#define MP_MASK_KERNEL(NAME, KIND)                                                                                     \
    int MP_calcPixel##NAME(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)      \
    {                                                                                                                  \
        return runMaskKernel(KIND, W, H, src, dst, srcBpp, dstBpp, params);                                            \
    }

MP_MASK_KERNEL(MaskDetail, KIND_DETAIL)
MP_MASK_KERNEL(MaskLuminance, KIND_LUMINANCE)
MP_MASK_KERNEL(MaskSaturation, KIND_SATURATION)
MP_MASK_KERNEL(MaskColor, KIND_COLOR)
MP_MASK_KERNEL(MaskHighlights, KIND_HIGHLIGHTS)
MP_MASK_KERNEL(MaskShadows, KIND_SHADOWS)
MP_MASK_KERNEL(MaskChannelR, KIND_CHANNEL_R)
MP_MASK_KERNEL(MaskChannelG, KIND_CHANNEL_G)
MP_MASK_KERNEL(MaskChannelB, KIND_CHANNEL_B)
MP_MASK_KERNEL(MaskMinMax, KIND_MINMAX)
MP_MASK_KERNEL(MaskGradation, KIND_GRADATION)

#undef MP_MASK_KERNEL

int MP_calcPixelMaskRemove(int, int, uint16_t *, uint16_t *, int, int, MP_Params *)
{
    MP_FXMaskBufferFree();
    return MP_OK;
}

} // extern "C"
