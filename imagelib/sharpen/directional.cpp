/*
 * Directional sharpening, directional blur and radial blur: each pixel is
 * compared with the mean along a path through it, a straight segment parallel
 * to a line the user draws, or an arc around the picture centre.
 *
 * The pixel tasks write into a result picture in the scratch buffer that the
 * driver copies into the destination at the end, so source and destination
 * may be the same buffer.
 */
#include "MP_calc.h"
#include "core/mp_splines.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
constexpr int kDirCurveRow = MP_ROW_SPLINE_DirBlur;
constexpr int kDirBlendRow = MP_ROW_LAYER_DirBlur;
constexpr int kDirGeometryRow = MP_ROW_GEO_DirBlur;
constexpr int kRadialBlendRow = MP_ROW_LAYER_RadialBlur;
constexpr int kRadialGeometryRow = MP_ROW_GEO_RadialBlur;
static_assert(kDirCurveRow == MP_ROW_SPLINE_DirSharpen && kDirBlendRow == MP_ROW_LAYER_DirSharpen &&
                  kDirGeometryRow == MP_ROW_GEO_DirSharpen,
              "one layout");
constexpr int kPixelBytes = 6; /* the tasks write interleaved 16-bit RGB */

struct DirVars {
    int W, H;
    float amount; /* strength (DirSharpen) or glow (DirBlur) */
    float x1, y1, x2, y2;
    uint16_t *src, *res;
    int layerType;
    float layerOpacity;
    int panorama;
    float lumr, lumg, lumb;
    /* the sampling segment */
    float ex, ey; /* segment vector */
    float incx, incy;
    int st, l, samples;
    /* radial blur */
    int n;         /* samples per pixel */
    float angle;   /* radians */
    int angleStep; /* fixed point, 2670136 units per radian */
};


/* A line coordinate (a fraction of the picture size) from a parameter row:
 * finite and within a range that keeps every sample position an int. */
float lineCoord(float v)
{
    if (!std::isfinite(v))
        return 0.0f;
    return v < -1000.0f ? -1000.0f : (v > 1000.0f ? 1000.0f : v);
}


inline int tableIndex(float v) { return MP_ParamInt(v, 0, 65535); }

/* The segment of the directional kernels. */
void prepareSegment(DirVars &V, const MP_Params *params)
{
    const float dx = V.x2 - V.x1, dy = V.y2 - V.y1;
    V.ex = dx * 0.125f - dx * -0.125f;
    V.ey = dy * 0.125f - dy * -0.125f;
    const int g = MP_ParamInt(std::sqrt(V.ex * V.ex + V.ey * V.ey), 0, 1 << 30);
    int st = (int)std::pow((float)(g - 1000 > 0 ? g - 1000 : 0), 0.125f);
    if (st < 1)
        st = 1;
    const int lmax = MP_ParamInt(params->previewscalingfactor * 500.0f, 0, MP_MAX_KERNEL_HEIGHT);
    int l = g < lmax ? g : lmax;
    if (l < 1)
        l = 1;
    V.st = st;
    V.l = l;
    V.samples = (l + st - 1) / st;
    V.incx = V.ex * (float)st / (float)l;
    V.incy = V.ey * (float)st / (float)l;
}

inline int wrapColumn(const DirVars &V, int x)
{
    const int W = V.W;
    if (V.panorama) {
        if (x < 0)
            x += W;
        else if (x >= W)
            x -= W;
    }
    /* also in panorama mode: a segment longer than the picture width */
    return x < 0 ? 0 : (x >= W ? W - 1 : x);
}

inline int clampRow(const DirVars &V, int y) { return y < 0 ? 0 : (y >= V.H ? V.H - 1 : y); }

/* Mean colour along the segment through (x, y), as fractions. */
inline MP_float3 segmentMean(const DirVars &V, int x, int y)
{
    float fx = (float)x - V.ex * 0.5f;
    float fy = (float)y - V.ey * 0.5f;
    unsigned sr = 0, sg = 0, sb = 0;
    for (int k = 0; k < V.samples; ++k) {
        const int px = wrapColumn(V, (int)fx), py = clampRow(V, (int)fy);
        const uint16_t *s = V.src + ((size_t)py * V.W + px) * 3;
        sr += s[0];
        sg += s[1];
        sb += s[2];
        fx += V.incx;
        fy += V.incy;
    }
    const float st = (float)V.st, l = (float)V.l;
    return MP_float3{(float)sr * kInv65535 * st / l, (float)sg * kInv65535 * st / l, (float)sb * kInv65535 * st / l};
}

inline void storePixel(const DirVars &V, uint16_t *d, MP_float3 s0, MP_float3 result, float o)
{
    MP_float3 v = mp_layer_method_opacity(V.layerType, s0, result, V.layerOpacity);
    if (o < 1.0f)
        v = mp_geometry_blend(s0, v, o);
    mp_put01(d, v);
}

template <class F>
void directionalRows(const DirVars &V, const TaskFuncParams &tp, F &&pixel)
{
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = V.src + (size_t)y * V.W * 3;
        uint16_t *drow = V.res + (size_t)y * V.W * 3;
        for (int x = 0; x < V.W; ++x) {
            const uint16_t *s = srow + 3 * x;
            uint16_t *d = drow + 3 * x;
            float o;
            if (mp_geometry_skip(geometry, x, y, params, s, d, &o))
                continue;
            const MP_float3 s0{(float)s[0] * kInv65535, (float)s[1] * kInv65535, (float)s[2] * kInv65535};
            storePixel(V, d, s0, pixel(x, y, s0), o);
        }
    }
}

inline float curveAt(const DirVars &V, MP_float3 c)
{
    return MP_temp_table[tableIndex((V.lumr * c.x + V.lumg * c.y + V.lumb * c.z) * 65535.0f)];
}

inline float pushAway(float c, float m, float s)
{
    const float p = MP_temp2_table[tableIndex(std::fabs(m - c) * 65535.0f)];
    const float sh = m >= c ? c - p : c + p;
    return sh * s + c * (1.0f - s);
}

void fillCurve(const TaskFuncParams &tp)
{
    const float *k = tp.params->p[kDirCurveRow];
    mp_knot_table(tp.y_start, tp.y_end, MP_temp_table, k);
}

/* Shared driver of the three kernels. */
int runPathKernel(int sizex, int sizey, uint16_t *src, uint16_t *dst, MP_Params *params, int geometryRow, int blendRow,
                  MP_TaskFunc tableTask, MP_TaskFunc pixelTask, void (*setup)(DirVars &, MP_Params *))
{
    DirVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const size_t bytes = (size_t)kPixelBytes * (size_t)sizex * (size_t)sizey;
    uint16_t *res = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!res)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, geometryRow, params);

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(tableTask, TaskParams);

    V.W = sizex;
    V.H = sizey;
    V.src = src;
    V.res = res;
    V.layerType = MP_ParamInt(params->p[blendRow][0], -1, 1 << 20);
    V.layerOpacity = params->p[blendRow][1] * 0.01f;
    V.panorama = MP_UI_GetPanoramaMode();
    V.lumr = params->lumr;
    V.lumg = params->lumg;
    V.lumb = params->lumb;
    setup(V, params);

    MP_RunBlocks(pixelTask, TaskParams, sizey, 1);
    std::memcpy(dst, res, bytes);
    return 0;
}

void setupDirectional(DirVars &V, MP_Params *params)
{
    const float *line = params->p[1];
    V.amount = std::isfinite(params->p[0][0]) ? params->p[0][0] : 0.0f;
    V.x1 = lineCoord(line[0]) * (float)V.W;
    V.y1 = lineCoord(line[1]) * (float)V.H;
    V.x2 = lineCoord(line[2]) * (float)V.W;
    V.y2 = lineCoord(line[3]) * (float)V.H;
    prepareSegment(V, params);
}

void setupRadial(DirVars &V, MP_Params *params)
{
    V.n = MP_ParamInt(params->p[0][0] * 200.0f * params->previewscalingfactor, 0, MP_MAX_RB_KERNELSIZE);
    const float a = (1.0f - params->p[1][0] - 0.5f) * 2.0f * 3.1415927f;
    V.angle = std::isfinite(a) ? a : 0.0f;
    /* The step per sample grows as the preview shrinks. The angle is a
     * fixed-point fraction of a turn that wraps, so only the int conversion
     * needs a guard (a preview scale of 0 or a damaged row). */
    const float step = 1.0f / params->previewscalingfactor * 0.002f * V.angle * 2670136.0f;
    V.angleStep = std::isnan(step) ? 0 : MP_ParamInt(step, -2147483647, 2147483647);
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelDirSharpen(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp2_table[i] = std::pow((float)i * kInv65535, 0.65f);
    fillCurve(tp);
}

void MP_TaskPre1_calcPixelDirBlur(TaskFuncParams tp) { fillCurve(tp); }

void MP_TaskPre1_calcPixelRadialBlur(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::sin((float)i * kInv65535 * 2.0f * 3.1415927f);
}

void MP_Task_calcPixelDirSharpen(TaskFuncParams tp)
{
    const DirVars &V = MP_VarsOf<DirVars>(tp);
    const float s = V.amount;
    directionalRows(V, tp, [&](int x, int y, MP_float3 c) {
        const MP_float3 m = segmentMean(V, x, y);
        const float T = curveAt(V, c), iT = 1.0f - T;
        return MP_float3{c.x * iT + pushAway(c.x, m.x, s) * T, c.y * iT + pushAway(c.y, m.y, s) * T,
                         c.z * iT + pushAway(c.z, m.z, s) * T};
    });
}

void MP_Task_calcPixelDirBlur(TaskFuncParams tp)
{
    const DirVars &V = MP_VarsOf<DirVars>(tp);
    const float gl = V.amount;
    auto mix = [gl](float c, float m, float T) {
        float glow = (c * c + m * m) * 0.707f;
        if (glow > 1.0f)
            glow = 1.0f;
        return c * (1.0f - T) + (m * (1.0f - gl) + glow * gl) * T;
    };
    directionalRows(V, tp, [&](int x, int y, MP_float3 c) {
        const MP_float3 m = segmentMean(V, x, y);
        const float T = curveAt(V, c);
        return MP_float3{mix(c.x, m.x, T), mix(c.y, m.y, T), mix(c.z, m.z, T)};
    });
}

void MP_Task_calcPixelRadialBlur(TaskFuncParams tp)
{
    const DirVars &V = MP_VarsOf<DirVars>(tp);
    const int W = V.W, H = V.H;
    const float cx = (float)W / 2.0f, cy = (float)H / 2.0f;
    const int innerSide = (W - 10 < H - 10 ? W - 10 : H - 10);
    const float inner = (float)innerSide / 2.0f;
    const uint32_t step = (uint32_t)V.angleStep;
    directionalRows(V, tp, [&](int x, int y, MP_float3 c) {
        if (V.n < 1)
            return c;
        const float dx = (float)x - cx, dy = (float)y - cy;
        const float r = std::sqrt(dx * dx + dy * dy);
        const int N = (int)((std::atan2(dy, dx) - 1.5707964f) * 2670136.0f);
        /* The angle is a fixed-point fraction of a turn: unsigned wrap-around
         * keeps the bits that index the sine table. */
        uint32_t a = (uint32_t)N;
        unsigned sr = 0, sg = 0, sb = 0;
        int count = 0;
        const bool checked = !(r < inner);
        for (int k = 0; k < V.n; ++k, a += step) {
            const int i = (int)((a >> 8) & 0xFFFFu);
            const int px = (int)(cx - MP_temp_table[i] * r);
            const int py = (int)(r * MP_temp_table[(i + 16384) & 0xFFFF] + cy);
            if (checked && !(px >= 0 && px < W && py >= 0 && py < H))
                continue;
            const uint16_t *s = V.src + ((size_t)py * W + px) * 3;
            sr += s[0];
            sg += s[1];
            sb += s[2];
            ++count;
        }
        if (count == 0)
            return c;
        const float f = (float)count;
        return MP_float3{(float)sr * kInv65535 / f, (float)sg * kInv65535 / f, (float)sb * kInv65535 / f};
    });
}

MP_KERNEL_FORWARD(MP_calcPixelDirSharpen,
                  runPathKernel(sizex, sizey, src, dst, params, kDirGeometryRow, kDirBlendRow,
                                MP_TaskPre1_calcPixelDirSharpen, MP_Task_calcPixelDirSharpen, setupDirectional))

MP_KERNEL_FORWARD(MP_calcPixelDirBlur,
                  runPathKernel(sizex, sizey, src, dst, params, kDirGeometryRow, kDirBlendRow,
                                MP_TaskPre1_calcPixelDirBlur, MP_Task_calcPixelDirBlur, setupDirectional))

MP_KERNEL_FORWARD(MP_calcPixelRadialBlur,
                  runPathKernel(sizex, sizey, src, dst, params, kRadialGeometryRow, kRadialBlendRow,
                                MP_TaskPre1_calcPixelRadialBlur, MP_Task_calcPixelRadialBlur, setupRadial))

} // extern "C"
