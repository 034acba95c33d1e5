/*
 * Lens geometry: the barrel / pincushion correction about a position, and
 * the lateral chromatic aberration that pulls each colour channel towards
 * the picture centre by its own amount. Both interpolate inline in 14-bit
 * fixed point and compute into the scratch picture, so the destination may
 * be the source.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

using namespace mpart;

namespace {

/* Channel c bilinearly from the four pixels at columns X, min(X + 1, W - 1)
 * and rows Y, min(Y + 1, H - 1), weights fx, fy in 1/16384. */
inline int lerp14(const RemapFrame &fr, int X, int Y, int fx, int fy, int c)
{
    const int X1 = std::min(X + 1, fr.W - 1), Y1 = std::min(Y + 1, fr.H - 1);
    const uint16_t *r0 = fr.src + (size_t)Y * fr.W * 3;
    const uint16_t *r1 = fr.src + (size_t)Y1 * fr.W * 3;
    const int left = (fy * r1[3 * X + c] + (16384 - fy) * r0[3 * X + c]) >> 14;
    const int right = (fy * r1[3 * X1 + c] + (16384 - fy) * r0[3 * X1 + c]) >> 14;
    return (fx * right + (16384 - fx) * left) >> 14;
}

/* ---- LensCorrection ---- */

/* The blocks of both kernels start with the frame: remapKernel points the
 * tasks at the frame, which is then the block itself. */
struct LensVars {
    RemapFrame fr;
    float s;      /* raw strength, 0.5 none */
    float F;      /* 10 - k */
    float l;      /* lens zoom */
    float px, py; /* position, fractions */
    float M;
};

/* The 16-bit source colour of pixel (x, y), false outside the picture. */
inline bool lensPixel(const LensVars &v, int x, int y, int out[3])
{
    const RemapFrame &Frame = v.fr;
    const float W = (float)Frame.W, H = (float)Frame.H;
    const float u = ((float)x - W * v.px) / v.M, w = ((float)y - H * v.py) / v.M;
    float L = 1.0f;
    if (v.s != 0.5f) {
        const float D = std::sqrt(u * u + w * w + v.F * v.F);
        L = v.s > 0.5f ? v.F / D : D / v.F;
    }
    const float sx = ((float)x - W * 0.5f) * L * v.l + W * 0.5f;
    const float sy = ((float)y - H * 0.5f) * L * v.l + H * 0.5f;
    // Inside the picture as in every remapping kernel (the last column and
    // row included, their right and lower neighbours clamped), so the neutral
    // strength gives the picture back whole.
    if (!insidePicture(sx, sy, Frame.W, Frame.H))
        return false;
    const int X = (int)sx, Y = (int)sy;
    const int fy = (int)((sy - (float)Y) * 16384.0f), fx = (int)((sx - (float)X) * 16384.0f);
    for (int c = 0; c < 3; ++c)
        out[c] = lerp14(Frame, X, Y, fx, fy, c);
    return true;
}

/* ---- ChromaticMove ---- */

struct ChromaVars {
    RemapFrame fr;
    float a[3]; /* per-channel ac + 10 - k */
    float px, py;
    float WM, HM;
};

inline void chromaPixel(const ChromaVars &v, int x, int y, int out[3])
{
    const RemapFrame &Frame = v.fr;
    const float W = (float)Frame.W, H = (float)Frame.H;
    const float u = v.WM * ((float)x / W - v.px), w = v.HM * ((float)y / H - v.py);
    const float r2 = u * u + w * w;
    for (int c = 0; c < 3; ++c) {
        const float a = v.a[c];
        const float K = a / std::sqrt(a * a + r2);
        const float sx = ((float)x - W * 0.5f) * K + W * 0.5f;
        const float sy = ((float)y - H * 0.5f) * K + H * 0.5f;
        const int X = truncInt(sx), Y = truncInt(sy);
        if (X < 0 || X >= Frame.W || Y < 0 || Y >= Frame.H) {
            out[c] = 0;
            continue;
        }
        const int fy = (int)((sy - (float)Y) * 16384.0f), fx = (int)((sx - (float)X) * 16384.0f);
        out[c] = lerp14(Frame, X, Y, fx, fy, c);
    }
}

inline MP_float3 to01(const int v[3])
{
    return MP_float3{(float)v[0] * kInv65535, (float)v[1] * kInv65535, (float)v[2] * kInv65535};
}

template <class Pixel>
void fullRows(const TaskFuncParams &tp, const RemapFrame &Frame, Pixel pixel, bool blackOutside)
{
    effectFullRect(tp.params, Frame, 0, Frame.W, tp.y_start, tp.y_end, [&](int x, int y, MP_float3) {
        int v[3];
        if (!pixel(x, y, v) && blackOutside)
            return MP_float3{0.0f, 0.0f, 0.0f};
        return to01(v);
    });
}

template <class Pixel>
void reducedRows(const TaskFuncParams &tp, const RemapFrame &Frame, Pixel pixel)
{
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t *d = Frame.dst + (size_t)y * Frame.W * 3;
        for (int x = 0; x < Frame.W; ++x, d += 3) {
            int v[3] = {0, 0, 0};
            if (!pixel(x, y, v))
                v[0] = v[1] = v[2] = 0;
            d[0] = (uint16_t)v[0];
            d[1] = (uint16_t)v[1];
            d[2] = (uint16_t)v[2];
        }
    }
}

/* A slider cell on its 0..1 range (file values may lie anywhere). */
inline float slider(const MP_Params *p, int r, int i, float fallback)
{
    return MP_clamp(par(p, r, i, fallback), 0.0f, 1.0f);
}

static_assert(std::is_standard_layout<LensVars>::value && offsetof(LensVars, fr) == 0, "the frame opens the block");
static_assert(std::is_standard_layout<ChromaVars>::value && offsetof(ChromaVars, fr) == 0, "the frame opens the block");

} // namespace

extern "C" {

void MP_Task_calcPixelLensCorrection(TaskFuncParams tp)
{
    const LensVars &V = MP_VarsOf<LensVars>(tp);
    fullRows(
        tp, V.fr, [&V](int x, int y, int v[3]) { return lensPixel(V, x, y, v); }, true);
}

void MP_Task_calcPixelLensCorrectionReduced(TaskFuncParams tp)
{
    const LensVars &V = MP_VarsOf<LensVars>(tp);
    reducedRows(tp, V.fr, [&V](int x, int y, int v[3]) { return lensPixel(V, x, y, v); });
}

void MP_Task_calcPixelChromaticMove(TaskFuncParams tp)
{
    const ChromaVars &V = MP_VarsOf<ChromaVars>(tp);
    fullRows(
        tp, V.fr,
        [&V](int x, int y, int v[3]) {
            chromaPixel(V, x, y, v);
            return true;
        },
        false);
}

void MP_Task_calcPixelChromaticMoveReduced(TaskFuncParams tp)
{
    const ChromaVars &V = MP_VarsOf<ChromaVars>(tp);
    reducedRows(tp, V.fr, [&V](int x, int y, int v[3]) {
        chromaPixel(V, x, y, v);
        return true;
    });
}

int MP_calcPixelLensCorrection(int W, int H, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)
{
    LensVars Lens{};
    return remapKernel(W, H, src, dst, dstBpp, params, MP_ROW_GEO_LensCorrection, MP_ROW_LAYER_LensCorrection, Lens.fr,
                       MP_Task_calcPixelLensCorrection, MP_Task_calcPixelLensCorrectionReduced, [&] {
                           LensVars &v = Lens;
                           v.s = slider(params, 0, 0, 0.5f);
                           const float e = 2.0f * std::fabs(v.s - 0.5f);
                           const float k = 9.5f * powf(std::sqrt(e), 0.25f);
                           v.F = 10.0f - k;
                           const float e2 = e * e;
                           const float l0 = 1.0f / (0.4f * (e2 * e2) + 1.0f);
                           v.l = v.s > 0.5f ? 1.0f / l0 : l0;
                           v.px = par(params, 1, 0);
                           v.py = par(params, 1, 1);
                           v.M = (float)std::min(W, H);
                       });
}

int MP_calcPixelChromaticMove(int W, int H, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)
{
    ChromaVars Chroma{};
    return remapKernel(W, H, src, dst, dstBpp, params, MP_ROW_GEO_ChromaticMove, MP_ROW_LAYER_ChromaticMove, Chroma.fr,
                       MP_Task_calcPixelChromaticMove, MP_Task_calcPixelChromaticMoveReduced, [&] {
                           ChromaVars &v = Chroma;
                           // With the sliders on 0..1, ac + 10 - k stays above 1.99.
                           const float rho = powf(slider(params, 0, 0, 0.3f) + 0.001f, 0.125f);
                           const float k = 8.0f * rho;
                           for (int c = 0; c < 3; ++c)
                               v.a[c] = slider(params, 1 + c, 0, 0.0f) * 0.25f / rho + 10.0f - k;
                           v.px = par(params, 4, 0);
                           v.py = par(params, 4, 1);
                           const float M = (float)std::min(W, H);
                           v.WM = (float)W / M;
                           v.HM = (float)H / M;
                       });
}

} // extern "C"
