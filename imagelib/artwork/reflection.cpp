/*
 * Mirror-like kernels: the two mirrors lay the mirror image of one side of a
 * line over the other, the water reflection lays a rippled, fading mirror
 * image of the part above a horizon into the part below it, and the
 * under-water tint absorbs red, green and blue with the depth.
 *
 * The mirrors and the reflection read pixels away from the one they write
 * and compute into the scratch picture; the under-water tint reads only the
 * pixel it writes and works straight into the destination.
 */
#include "artwork/mp_artwork.h"
#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

using namespace mpart;

namespace {

/* The mirror and reflection blocks start with the frame: the tasks are
 * pointed at the frame, which is then the block itself. */
struct MirrorVars {
    RemapFrame fr;
    float d;
    int m;        /* the mirror row (VerMirror) or column (HorMirror) */
    bool columns; /* HorMirror */
};

/* The mirrored pixel's weight for pixel index i (row or column) on an axis
 * of n, with its mirror index j; 0 where the pixel stays. */
inline float mirrorWeight(const MirrorVars &v, int i, int n, int &j)
{
    j = 2 * v.m - i;
    if (v.d < 0.0f && i < v.m && j < n)
        return -v.d;
    if (v.d > 0.0f && i > v.m && j >= 0)
        return v.d;
    return 0.0f;
}

inline MP_float3 mirrorEffect(const RemapFrame &fr, const MirrorVars &v, int x, int y, MP_float3 c)
{
    int j;
    const float w = v.columns ? mirrorWeight(v, x, fr.W, j) : mirrorWeight(v, y, fr.H, j);
    if (w == 0.0f)
        return c;
    const uint16_t *q = v.columns ? fr.src + ((size_t)y * fr.W + j) * 3 : fr.src + ((size_t)j * fr.W + x) * 3;
    const MP_float3 m = mp_pixel01(q);
    return MP_float3{c.x * (1.0f - w) + m.x * w, c.y * (1.0f - w) + m.y * w, c.z * (1.0f - w) + m.z * w};
}

void mirrorFull(TaskFuncParams tp)
{
    const MirrorVars &Mirror = MP_VarsOf<MirrorVars>(tp);
    const RemapFrame &Frame = Mirror.fr;
    effectFullRect(tp.params, Frame, 0, Frame.W, tp.y_start, tp.y_end,
                   [&](int x, int y, MP_float3 s) { return mirrorEffect(Frame, Mirror, x, y, s); });
}

void mirrorReduced(TaskFuncParams tp)
{
    const MirrorVars &Mirror = MP_VarsOf<MirrorVars>(tp);
    const RemapFrame &Frame = Mirror.fr;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = Frame.src + (size_t)y * Frame.W * 3;
        uint16_t *drow = Frame.dst + (size_t)y * Frame.W * 3;
        for (int x = 0; x < Frame.W; ++x)
            mp_put01(drow + 3 * x, mirrorEffect(Frame, Mirror, x, y, mp_pixel01(srow + 3 * x)));
    }
}

struct ReflectionVars {
    RemapFrame fr;
    float e, d, f, hy;
};

/* Per row: whether it is at or below the horizon, its source row and the
 * weight of the mirror image. */
struct ReflRow {
    bool below;
    float Y, k;
};

inline ReflRow reflectionRow(const ReflectionVars &v, int y, float W, float H)
{
    (void)W;
    ReflRow r{};
    const float yf = (float)y, o = H * v.hy;
    r.below = o <= yf;
    if (!r.below)
        return r;
    const float b = (yf - o) / H;
    const float fade = std::sqrt(b);
    const float w = yf / H * kPi;
    const float ripple =
        (sinf(67.73521f * w * v.f) + cosf(v.f * (w * 91.56325f))) * 0.05f * H * (std::fabs(o - yf) / H) * v.f;
    const float Y = o - (3.0f * b * ripple / H + b) * (v.d + 1.0f) * H;
    r.Y = MP_clamp(mp_finite_or(Y, 0.0f), 0.0f, H - 1.0f);
    r.k = (1.0f - fade) * v.e;
    return r;
}

inline MP_float3 reflectionEffect(const ReflectionVars &Refl, const ReflRow &r, int x, MP_float3 s)
{
    if (!r.below)
        return s;
    const RemapFrame &Frame = Refl.fr;
    const MP_float3 m = MP_tex2D16intBilinear(Frame.W, Frame.H, Frame.src, (float)x, r.Y);
    const float ie = 1.0f - Refl.e;
    return MP_float3{r.k * m.x + s.x * ie, r.k * m.y + s.y * ie, r.k * m.z + s.z * ie};
}

struct UnderWaterVars {
    const uint16_t *src;
    uint16_t *dst;
    int W, H;
    float depth;
    int layerType;
    float layerOpacity;
};

static_assert(std::is_standard_layout<MirrorVars>::value && offsetof(MirrorVars, fr) == 0, "the frame opens the block");
static_assert(std::is_standard_layout<ReflectionVars>::value && offsetof(ReflectionVars, fr) == 0,
              "the frame opens the block");

} // namespace

extern "C" {

void MP_Task_calcPixelVerMirror(TaskFuncParams tp) { mirrorFull(tp); }
void MP_Task_calcPixelVerMirrorReduced(TaskFuncParams tp) { mirrorReduced(tp); }
void MP_Task_calcPixelHorMirror(TaskFuncParams tp) { mirrorFull(tp); }
void MP_Task_calcPixelHorMirrorReduced(TaskFuncParams tp) { mirrorReduced(tp); }

static int mirrorKernel(int W, int H, uint16_t *src, uint16_t *dst, int dstBpp, MP_Params *params, bool columns)
{
    const int geo = columns ? MP_ROW_GEO_HorMirror : MP_ROW_GEO_VerMirror;
    const int layer = columns ? MP_ROW_LAYER_HorMirror : MP_ROW_LAYER_VerMirror;
    MirrorVars Mirror{};
    return remapKernel(W, H, src, dst, dstBpp, params, geo, layer, Mirror.fr,
                       columns ? MP_Task_calcPixelHorMirror : MP_Task_calcPixelVerMirror,
                       columns ? MP_Task_calcPixelHorMirrorReduced : MP_Task_calcPixelVerMirrorReduced, [&] {
                           Mirror.d = par(params, 0, 0) * 2.0f - 1.0f;
                           Mirror.columns = columns;
                           // A line outside the picture mirrors nothing: any
                           // value below 0 (or from H on) acts like -1 (or H).
                           const int n = columns ? W : H;
                           Mirror.m = MP_ParamInt((float)n * par(params, 1, columns ? 0 : 1), -1, n);
                       });
}

int MP_calcPixelHorMirror(int W, int H, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)
{
    return mirrorKernel(W, H, src, dst, dstBpp, params, true);
}

int MP_calcPixelVerMirror(int W, int H, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)
{
    return mirrorKernel(W, H, src, dst, dstBpp, params, false);
}

void MP_Task_calcPixelReflection(TaskFuncParams tp)
{
    const ReflectionVars &Refl = MP_VarsOf<ReflectionVars>(tp);
    const RemapFrame &Frame = Refl.fr;
    const float W = (float)Frame.W, H = (float)Frame.H;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const ReflRow r = reflectionRow(Refl, y, W, H);
        effectFullRect(tp.params, Frame, tp.x_start, tp.x_end, y, y + 1,
                       [&Refl, &r](int x, int, MP_float3 s) { return reflectionEffect(Refl, r, x, s); });
    }
}

void MP_Task_calcPixelReflectionReduced(TaskFuncParams tp)
{
    const ReflectionVars &Refl = MP_VarsOf<ReflectionVars>(tp);
    const RemapFrame &Frame = Refl.fr;
    const float W = (float)Frame.W, H = (float)Frame.H;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const ReflRow r = reflectionRow(Refl, y, W, H);
        if (!r.below)
            continue; // the result holds the source copy
        const uint16_t *srow = Frame.src + (size_t)y * Frame.W * 3;
        uint16_t *drow = Frame.dst + (size_t)y * Frame.W * 3;
        for (int x = tp.x_start; x < tp.x_end; ++x)
            mp_put01(drow + 3 * x, reflectionEffect(Refl, r, x, mp_pixel01(srow + 3 * x)));
    }
}

int MP_calcPixelReflection(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MP_LibGuard guard;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    uint16_t *result = (uint16_t *)MP_UpdateBuffer(pictureBytes(W, H, 6));
    if (!result)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Reflection, params);
    std::memcpy(result, src, (size_t)W * (size_t)H * 6);
    ReflectionVars Refl{};
    Refl.e = par(params, 0, 0);
    Refl.d = par(params, 1, 0, 0.25f) * 2.0f - 0.5f;
    Refl.f = par(params, 2, 0, 0.25f);
    Refl.hy = par(params, 3, 1);
    MP_SetPicture(Refl.fr, W, H, src, result);
    MP_SetLayer(Refl.fr, params, 4);
    TaskFuncParams tp = MP_TaskOf(params, &Refl);
    runColumnBlocks(useFullTask(params, 4) ? MP_Task_calcPixelReflection : MP_Task_calcPixelReflectionReduced, tp, W,
                    H);
    copyResult(dst, result, W, H);
    return 0;
}

/* The channel after absorption a: (v (16384 - trunc(16384 a))) >> 14. */
static inline int absorb(int v, float a) { return (v * (16384 - (int)(a * 16384.0f))) >> 14; }

static inline void underWaterRow(const UnderWaterVars &UW, int y, float &ar, float &ag, float &ab)
{
    const float g = (float)y / (float)UW.H * 0.2f + UW.depth;
    ar = MP_clamp(1.5f * g, 0.0f, 1.0f);
    ag = MP_clamp((g - 0.25f) * 1.5f, 0.0f, 1.0f);
    ab = MP_clamp(1.5f * (g - 0.5f), 0.0f, 1.0f);
}

void MP_Task_calcPixelUnderWaterReduced(TaskFuncParams tp)
{
    const UnderWaterVars &UW = MP_VarsOf<UnderWaterVars>(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        float ar, ag, ab;
        underWaterRow(UW, y, ar, ag, ab);
        const uint16_t *s = UW.src + (size_t)y * UW.W * 3;
        uint16_t *d = UW.dst + (size_t)y * UW.W * 3;
        for (int x = 0; x < UW.W; ++x, s += 3, d += 3) {
            const int r = absorb(s[0], ar), g = absorb(s[1], ag), b = absorb(s[2], ab);
            d[0] = (uint16_t)r;
            d[1] = (uint16_t)g;
            d[2] = (uint16_t)b;
        }
    }
}

void MP_Task_calcPixelUnderWater(TaskFuncParams tp)
{
    const UnderWaterVars &UW = MP_VarsOf<UnderWaterVars>(tp);
    const RemapFrame fr{UW.W, UW.H, UW.src, UW.dst, UW.layerType, UW.layerOpacity};
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        float ar, ag, ab;
        underWaterRow(UW, y, ar, ag, ab);
        effectFullRect(tp.params, fr, 0, UW.W, y, y + 1, [&](int x, int yy, MP_float3) {
            const uint16_t *s = UW.src + ((size_t)yy * UW.W + x) * 3;
            return MP_float3{(float)absorb(s[0], ar) * kInv65535, (float)absorb(s[1], ag) * kInv65535,
                             (float)absorb(s[2], ab) * kInv65535};
        });
    }
}

int MP_calcPixelUnderWater(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MP_LibGuard guard;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_UnderWater, params);
    UnderWaterVars UW{};
    UW.src = src;
    UW.dst = dst;
    UW.W = W;
    UW.H = H;
    UW.depth = par(params, 0, 0, 0.3f);
    MP_SetLayer(UW, params, 1);
    TaskFuncParams tp = {};
    tp.params = params;
    tp.vars = &UW;
    MP_RunBlocks(useFullTask(params, 1) ? MP_Task_calcPixelUnderWater : MP_Task_calcPixelUnderWaterReduced, tp, H, 8);
    return 0;
}

} // extern "C"
