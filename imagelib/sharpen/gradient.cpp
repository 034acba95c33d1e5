/*
 * Gradient sharpening ("adaptive Bildschärfe"): an unsharp mask whose blur
 * follows the local structure. A gradient of a strongly blurred luminance
 * gives a direction and a length per pixel; the pixel is pushed away from
 * the mean of bilinear samples along and across that direction, and three
 * controls hold the effect back in noisy areas, where the luminance would
 * change too much, and in the hue.
 *
 * The pixel tasks write a result picture in the scratch buffer that the
 * driver copies at the end, so source and destination may be one buffer.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "sharpen/mp_sharpen2_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mp2;

constexpr int kGeoRow = MP_ROW_GEO_GradientSharpen;
constexpr int kBlendRow = MP_ROW_LAYER_GradientSharpen;
// The cap also bounds the int sums of the two sampling lines: 2 x 4097 samples of at most 65535
// add up to 536993790, well inside an int.
constexpr int kMaxSamples = 4096; /* samples per line; far above what 0..1 sliders reach */

// One instance is shared by all tasks of a run through tp.vars. The pixel tasks only read it and
// write through result, each pixel to its own three samples.
struct GradientSharpenVars {
    int W, H;
    int R;
    // Strength, limit on the luminance change, noise control and hue control. With a, nr and cc at
    // 0 the three controls drop out, and k alone sets the effect.
    float k, a, nr, cc;
    const uint16_t *src;
    uint16_t *result;
    // One sample per pixel each: P is the plain luminance of src, B its blurred copy. The
    // direction comes from B, while the noise and luminance tests need the unblurred P.
    const uint16_t *P, *B;
    int layerType;
    float layerOpacity;
    float lr, lg, lb;
    unsigned wr, wg, wb;
};


inline float lumOf(const GradientSharpenVars &v, float r, float g, float b) { return v.lr * r + v.lg * g + v.lb * b; }

/* The sharpened colour of pixel (x, y) with source fractions c. */
inline MP_float3 sharpenPixel(const GradientSharpenVars &V, int x, int y, MP_float3 c)
{
    const GradientSharpenVars &v = V;
    const int W = v.W, H = v.H;
    // R is 1..25, so the window reaches 1..12 pixels each way. Without the lower bound, R = 1
    // would leave only the centre and no gradient.
    const int rw = std::max(1, v.R / 2);
    const int dy0 = std::max(-rw, -y), dy1 = std::min(rw, H - 1 - y);
    const int dx0 = std::max(-rw, -x), dx1 = std::min(rw, W - 1 - x);
    const int J = v.B[(size_t)y * W + x];
    float gxs = 0.0f, gys = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const uint16_t *row = v.B + (size_t)(y + dy) * W + x;
        int left = 0, right = 0, all = 0;
        for (int dx = dx0; dx <= dx1; ++dx) {
            // Differences from the centre, not raw values, are summed, so a window cut off at the
            // picture edge does not turn its missing pixels into a false gradient.
            const int d = J - (int)row[dx];
            all += d;
            if (dx < 0)
                left += d;
            else if (dx > 0)
                right += d;
        }
        // Positive when the right side is brighter; gys is likewise positive when the rows below
        // are brighter.
        gxs += (float)(left - right);
        if (dy < 0)
            gys += (float)all;
        else if (dy > 0)
            gys -= (float)all;
    }
    const int nc = dx1 - dx0 + 1, nrows = dy1 - dy0 + 1;
    // Dividing by the real number of window pixels keeps clipped windows on the same scale. A
    // strength of 0 makes the vector 0, so every sample falls on the pixel itself and m equals c.
    const float f = 0.0030518044f / (float)(nc * nrows) * ((float)v.R * v.k);
    const float gx = gxs * f, gy = gys * f;
    const float fx = (float)x, fy = (float)y;
    const float N = (fx + gx) - (fx - gx);
    const float O = (fy + gy) - (fy - gy);
    // The step count is the square root of the line's length, so long lines are sampled more
    // sparsely. For gx = 8, gy = 0 the line is 16 long, s is 4 and the samples lie at x - 8, x -
    // 4, x, x + 4 and x + 8.
    int s = MP_ParamInt(std::sqrt(std::sqrt(N * N + O * O)), 0, kMaxSamples);
    float P = 1.0f;
    if (s < 1)
        s = 1;
    else
        P = 1.0f / (float)s;
    int sr = 0, sg = 0, sb = 0;
    float px = fx - gx, py = fy - gy;
    const float stx = N * P, sty = O * P;
    for (int i = 0; i <= s; ++i) {
        MP_tex2D16intBilinearAddToInt(W, H, v.src, &sr, &sg, &sb, px, py);
        px += stx;
        py += sty;
    }
    // The same vector turned by 90 degrees gives a second line of equal length, so s and P still
    // fit. Its samples go into the same sums.
    px = fx - gy;
    py = fy + gx;
    const float ctx = ((fx + gy) - (fx - gy)) * P, cty = ((fy - gx) - (fy + gx)) * P;
    for (int i = 0; i <= s; ++i) {
        MP_tex2D16intBilinearAddToInt(W, H, v.src, &sr, &sg, &sb, px, py);
        px += ctx;
        py += cty;
    }
    // Each loop takes both end points, s + 1 samples, hence 2s + 2 for the two lines.
    const float mf = kInv65535 / (float)(2 * s + 2);
    const MP_float3 m{(float)sr * mf, (float)sg * mf, (float)sb * mf};

    const int Q = v.P[(size_t)y * W + x];
    int D = 0, c5 = 0;
    for (int yy = std::max(0, y - 2); yy <= std::min(H - 1, y + 2); ++yy)
        for (int xx = std::max(0, x - 2); xx <= std::min(W - 1, x + 2); ++xx) {
            D += std::abs(Q - (int)v.P[(size_t)yy * W + xx]);
            ++c5;
        }
    // With nr = 1, t is the root of the mean difference in the 5 x 5 window: a mean of 0.01 gives
    // 0.1, and a flat area gives 0 and stays unsharpened. With nr = 0, t is 1.
    const float t = (std::sqrt((float)D / (float)c5 * kInv65535) - 1.0f) * v.nr + 1.0f;
    const float k = v.k;
    // Works out as c + (c - m) k t per channel.
    const MP_float3 c1{c.x * (1.0f - t) + (c.x - (m.x - c.x) * k) * t, c.y * (1.0f - t) + (c.y - (m.y - c.y) * k) * t,
                       c.z * (1.0f - t) + (c.z - (m.z - c.z) * k) * t};
    // The cube makes the hold-back steep: with a = 1, a luminance change of 0.2 keeps 0.512 of the
    // effect and a change of 0.5 only 0.125.
    float u = 1.0f - std::fabs(lumOf(v, c1.x, c1.y, c1.z) - (float)Q * kInv65535);
    u = u * u * u * v.a + (1.0f - v.a);
    const MP_float3 c2{c.x * (1.0f - u) + c1.x * u, c.y * (1.0f - u) + c1.y * u, c.z * (1.0f - u) + c1.z * u};
    const float len2 = c.x * c.x + c.y * c.y + c.z * c.z;
    // A black pixel has no hue and would divide by zero below, so it takes the grey axis, 1 /
    // sqrt(3) per channel.
    MP_float3 dir{0.57734996f, 0.57734996f, 0.57734996f};
    if (len2 != 0.0f) {
        const float il = 1.0f / std::sqrt(len2);
        dir = MP_float3{c.x * il, c.y * il, c.z * il};
    }
    float hdir = lumOf(v, dir.x, dir.y, dir.z);
    if (hdir <= 0.0f)
        hdir = 0.001f;
    // Scales the source's colour direction to the luminance of c2. At cc = 1 the result has the
    // source's hue with the new brightness, at cc = 0 it is c2 itself.
    const float L2 = lumOf(v, c2.x, c2.y, c2.z) / hdir * v.cc;
    const float icc = 1.0f - v.cc;
    return MP_float3{dir.x * L2 + c2.x * icc, dir.y * L2 + c2.y * icc, dir.z * L2 + c2.z * icc};
}


template <class F>
void fullRows(const GradientSharpenVars &V, TaskFuncParams tp, F &&pixel)
{
    const GradientSharpenVars &v = V;
    MP_FullTaskRows(tp, v.src, v.result, v.W, v.layerType, v.layerOpacity, [&pixel](int x, int y, MP_float3 s0) {
        // Sharpening can overshoot at both ends, so the colour is brought back to 0..1 before the
        // row helper receives it.
        const MP_float3 r = pixel(x, y, s0);
        return MP_float3{mp_clamp01(r.x), mp_clamp01(r.y), mp_clamp01(r.z)};
    });
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelGradientSharpen(TaskFuncParams tp)
{
    const GradientSharpenVars &v = *(const GradientSharpenVars *)tp.vars;
    // P is const for the pixel tasks; this pass is its one writer and has to finish before they
    // start.
    mp_lum14_rows(tp, v.W, v.src, const_cast<uint16_t *>(v.P), v.wr, v.wg, v.wb);
}

void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams tp)
{
    const GradientSharpenVars &V = MP_VarsOf<GradientSharpenVars>(tp);
    const GradientSharpenVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = ((size_t)y * v.W + x) * 3;
            // Goes to result because other pixels, also in other tasks, still sample src around
            // this position.
            mp_put01(v.result + i, sharpenPixel(V, x, y, mp_pixel01(v.src + i)));
        }
}

void MP_Task_calcPixelGradientSharpen(TaskFuncParams tp)
{
    const GradientSharpenVars &V = MP_VarsOf<GradientSharpenVars>(tp);
    fullRows(V, tp, [&](int x, int y, MP_float3 c) { return sharpenPixel(V, x, y, c); });
}

/* A row task no kernel posts: the mean of five samples on the diagonal,
 * mixed in by the strength. */
void MP_Task_calcPixelGradientSharpenPath(TaskFuncParams tp)
{
    const GradientSharpenVars &V = MP_VarsOf<GradientSharpenVars>(tp);
    fullRows(V, tp, [&](int x, int y, MP_float3 c) {
        const GradientSharpenVars &v = V;
        MP_float3 m{0.0f, 0.0f, 0.0f};
        // i = 0 is the pixel itself, then one step left and down each time. The factor 0.2 below
        // is 1/5 for this count, so the two change together.
        for (int i = 0; i < 5; ++i) {
            const MP_float3 s = MP_tex2D16intBilinear(v.W, v.H, v.src, (float)(x - i), (float)(y + i));
            m.x += s.x;
            m.y += s.y;
            m.z += s.z;
        }
        const float k = v.k;
        return MP_float3{c.x * (1.0f - k) + m.x * 0.2f * k, c.y * (1.0f - k) + m.y * 0.2f * k,
                         c.z * (1.0f - k) + m.z * 0.2f * k};
    });
}

int MP_calcPixelGradientSharpen(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    // The tasks reach this local through a pointer, so it must be filled before they are posted
    // and outlive them.
    GradientSharpenVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const size_t pixels = (size_t)sizex * (size_t)sizey;
    /* kept between calls (MP_ScratchSlot): a preview at one size faults it in once */
    uint16_t *P = (uint16_t *)MP_ScratchSlot(0, pixels * 2);
    uint16_t *B = (uint16_t *)MP_ScratchSlot(1, pixels * 2);
    uint16_t *result = (P && B) ? (uint16_t *)MP_UpdateBuffer(pixels * 6) : nullptr;
    if (!P || !B || !result)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, kGeoRow, params);

    const float psf = params->previewscalingfactor;
    V.W = sizex;
    V.H = sizey;
    /* the radius slider is a fraction: at most 24 x scale + 1 pixels */
    V.R = MP_ParamInt(params->p[0][0] * 24.0f * psf, 0, 24) + 1;
    // The root gives low slider values more weight: 0.25 already yields 2 of the 4 reached at 1.
    // Negative or non-finite input becomes 0.
    V.k = std::sqrt(std::max(0.0f, mp_finite_or(params->p[1][0], 0.0f))) * 4.0f;
    V.a = mp_finite_or(params->p[3][0], 0.0f);
    V.nr = mp_finite_or(params->p[4][0], 0.0f);
    V.cc = mp_finite_or(params->p[5][0], 0.0f);
    V.src = src;
    V.result = result;
    V.P = P;
    V.B = B;
    MP_SetLayer(V, params, kBlendRow);
    V.lr = params->lumr;
    V.lg = params->lumg;
    V.lb = params->lumb;
    mp_set_lum_weights14(V, params);

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(MP_TaskPre2_calcPixelGradientSharpen, TaskParams, sizey, MP_ThreadBands());

    // The blur runs in place on B, so it gets a copy and P stays sharp.
    std::memcpy(B, P, pixels * 2);
    const int smooth = MP_ParamInt(params->p[2][0] * 100.0f, 0, 100);
    // The kernel follows the picture width, so a scaled preview is blurred by the same share: a
    // width of 4000 and smooth = 20 give 600. It is never below 3.
    const int K = std::max(3, (int)((float)sizex * 0.75f * (float)smooth / 100.0f));
    // On failure dst has not been written yet.
    if (MP_MT_BlurUnsignedShortBufferKernelSize(K, 3, sizex, sizey, B, B, 2, 2) != 0)
        return MP_ERR_MEMORY;

    const MP_TaskFunc task =
        MP_UseFullTask(params, kBlendRow) ? MP_Task_calcPixelGradientSharpen : MP_Task_calcPixelGradientSharpenReduced;
    TaskParams.params = params;
    TaskParams.vars = &V;
    MP_RunBlocks(task, TaskParams, sizey, 1);
    std::memcpy(dst, result, pixels * 6);
    return 0;
}

} // extern "C"
