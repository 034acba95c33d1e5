/*
 * Warp: light streaks toward a centre. Each pixel averages the picture
 * along the line from itself toward the centre (nearest texels, integer
 * sums), the average is brightened by a glow term, and a curve over the
 * pixel's luminance decides how much of the streak replaces the pixel. The
 * walk reads pixels away from the one it writes, so the result goes into the
 * scratch picture.
 */
#include "artwork/mp_artwork.h"
#include "core/mp_splines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

using namespace mpart;

namespace {

/* The longest streak in samples, less one. */
constexpr int kMaxWarpLength = 500;

/* The block starts with the frame: remapKernel points the tasks at the
 * frame, which is then the block itself. */
struct WarpVars {
    RemapFrame fr;
    float length, glow, cx, cy;
    float lumr, lumg, lumb;
    const float *knots; /* the curve row: x, y interleaved, six points */
};

inline MP_float3 warpEffect(const WarpVars &v, int x, int y, MP_float3 s)
{
    const RemapFrame &Frame = v.fr;
    const int W = Frame.W, H = Frame.H;
    const float cx = v.cx, cy = v.cy;
    const float D = std::sqrt((float)W * (float)W + (float)H * (float)H);
    const int Lm = std::max(1, (int)v.length);
    const float ex = cx - (float)x, ey = cy - (float)y;
    const float dist = std::sqrt(ex * ex + ey * ey);
    int n = (int)((float)Lm * powf(dist / D, 0.6f));
    if (n < 1)
        n = 1;
    const float q = (float)Lm * 0.003f / (float)n;
    float px = (float)x, py = (float)y;
    unsigned sr = 0, sg = 0, sb = 0;
    for (int i = 0; i < n; ++i) {
        // Every position lies between the pixel and the centre, both inside.
        const int ix = std::min((int)px, W - 1), iy = std::min((int)py, H - 1);
        const uint16_t *t = Frame.src + ((size_t)iy * W + ix) * 3;
        sr += t[0];
        sg += t[1];
        sb += t[2];
        if (i + 1 < n) {
            px = px + (cx - px) * q;
            py = py + (cy - py) * q;
        }
    }
    const float f = kInv65535 / (float)n;
    const MP_float3 a{(float)sr * f, (float)sg * f, (float)sb * f};
    auto streak = [&](float sc, float ac) {
        const float g = std::min(1.0f, (sc * sc + ac * ac) * 0.707f);
        return ac * (1.0f - v.glow) + g * v.glow;
    };
    const MP_float3 t{streak(s.x, a.x), streak(s.y, a.y), streak(s.z, a.z)};
    const float m = MP_temp_table[index16((v.lumr * s.x + v.lumg * s.y + v.lumb * s.z) * 65535.0f)];
    return MP_float3{s.x * (1.0f - m) + t.x * m, s.y * (1.0f - m) + t.y * m, s.z * (1.0f - m) + t.z * m};
}

static_assert(std::is_standard_layout<WarpVars>::value && offsetof(WarpVars, fr) == 0, "the frame opens the block");

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelWarp(TaskFuncParams tp)
{
    const float *k = MP_VarsOf<WarpVars>(tp).knots;
    mp_knot_table(tp.y_start, tp.y_end, MP_temp_table, k);
}

void MP_Task_calcPixelWarp(TaskFuncParams tp)
{
    const WarpVars &V = MP_VarsOf<WarpVars>(tp);
    effectFullRect(tp.params, V.fr, 0, V.fr.W, tp.y_start, tp.y_end,
                   [&V](int x, int y, MP_float3 s) { return warpEffect(V, x, y, s); });
}

void MP_Task_calcPixelWarpReduced(TaskFuncParams tp)
{
    const WarpVars &V = MP_VarsOf<WarpVars>(tp);
    const RemapFrame &Frame = V.fr;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = Frame.src + (size_t)y * Frame.W * 3;
        uint16_t *drow = Frame.dst + (size_t)y * Frame.W * 3;
        for (int x = 0; x < Frame.W; ++x)
            mp_put01(drow + 3 * x, warpEffect(V, x, y, mp_pixel01(srow + 3 * x)));
    }
}

int MP_calcPixelWarp(int W, int H, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)
{
    WarpVars V{};
    return remapKernel(W, H, src, dst, dstBpp, params, MP_ROW_GEO_Warp, MP_ROW_LAYER_Warp, V.fr, MP_Task_calcPixelWarp,
                       MP_Task_calcPixelWarpReduced, [&] {
                           V.knots = params->p[MP_ROW_SPLINE_Warp];
                           fillSineTable(MP_TaskPre1_calcPixelWarp, &V);
                           // The streak length is limited to the longest
                           // streak, however large the row's value.
                           V.length = MP_clamp(1.0f + par(params, 0, 0) * (float)kMaxWarpLength, 1.0f,
                                               (float)(kMaxWarpLength + 1));
                           V.glow = par(params, 1, 0, 0.8f);
                           // The centre is limited to the picture, so every
                           // walk stays inside.
                           V.cx = MP_clamp((float)W * par(params, 2, 0), 0.0f, (float)(W - 1));
                           V.cy = MP_clamp((float)H * par(params, 2, 1), 0.0f, (float)(H - 1));
                           V.lumr = mp_finite_or(params->lumr, 0.0f);
                           V.lumg = mp_finite_or(params->lumg, 0.0f);
                           V.lumb = mp_finite_or(params->lumb, 0.0f);
                       });
}

} // extern "C"
