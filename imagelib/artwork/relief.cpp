/*
 * Relief painters: the picture lit as an embossed surface. The luminance
 * slope in x and y, taken from a weighted window, gives the surface normal
 * (gx, gy, 1); its cosine with the light vector, raised to a power, is the
 * light the surface gets. Wax multiplies the picture by that light, foil
 * lays it over the picture wherever it is brighter.
 */
#include "artwork/mp_paintframe.h"

#include <cmath>

namespace {

using namespace mppaint;

/* The relief window never reaches further than this. */
constexpr int kMaxRelief = 50;

// Values shared by the relief tasks. The grey plane holds one luminance per pixel, scaled from 16
// bits by 1/65535; greyPlane fills it and reliefLight reads the window from it.
struct ReliefVars : ReliefCommon {
    float *grey = nullptr;
};


/* The light T on the relief at (x, y) with centre luminance L0. */
inline float reliefLight(const ReliefVars &v, int x, int y, float L0)
{
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f, rs = 0.0f;
    // Both weight tables are addressed from their middle, so negative offsets index them directly.
    const float *w = v.w + kMaxHalf, *aw = v.aw + kMaxHalf;
    v.win.walk(
        x, y,
        [&](int dx, int, size_t i) {
            // Positive where the neighbour is darker than the centre.
            const float d = L0 - v.grey[i];
            sx += d * w[dx];
            ax += aw[dx];
            rs += d;
        },
        [&](int dy, int n) {
            // The row's summed differences take their y weight once, at the end of the row; rs
            // must then return to zero or this row would leak into the next.
            sy += rs * w[dy];
            ay += (float)n * aw[dy];
            rs = 0.0f;
        });
    // Dividing by the summed weights keeps the slope comparable when the window covers fewer
    // pixels; a zero sum leaves the slope undivided.
    const float gx = ax > 0.0f ? 10.0f * sx / ax : sx;
    const float gy = ay > 0.0f ? 10.0f * sy / ay : sy;
    // The root is at least 1, so steep or flat slopes never make it zero. On a flat area gx = gy =
    // 0 and the cosine is light[2] / lightLen.
    const float a =
        (gx * v.light[0] + gy * v.light[1] + v.light[2]) / (std::sqrt(gx * gx + gy * gy + 1.0f) * v.lightLen);
    // The absolute value lights a surface turned away from the light like one facing it. The power
    // curve must already be in the table.
    return MP_temp_table[index16(65535.0f * std::fabs(a))];
}


// The window reaches into rows of other tasks, so the whole plane must be filled before painting
// starts.
void greyPlane(TaskFuncParams tp)
{
    const ReliefVars &v = *(const ReliefVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            v.grey[i] = (float)v.lw.of(v.src + i * 3) * (1.0f / 65535.0f);
        }
}

void reliefTable(TaskFuncParams tp) { reliefCurveRows(tp, ((const ReliefVars *)tp.vars)->exponent); }

// With T = 0.6 the colour (0.2, 0.5, 0.9) becomes (0.6, 0.6, 0.9) as foil and (0.12, 0.3, 0.54) as
// wax.
template <bool Foil>
inline MP_float3 reliefEffect(const ReliefVars &v, int x, int y, float L0, MP_float3 s)
{
    const float T = reliefLight(v, x, y, L0);
    if (Foil)
        return MP_float3{std::max(s.x, T), std::max(s.y, T), std::max(s.z, T)};
    return MP_float3{s.x * T, s.y * T, s.z * T};
}

// CentreFromSource takes the centre luminance from the colour handed in; the neighbours come from
// the grey plane either way.
template <bool Foil, bool CentreFromSource>
void reliefFull(const TaskFuncParams &tp)
{
    const ReliefVars &v = *(const ReliefVars *)tp.vars;
    const MP_Params *p = tp.params;
    MP_FullTaskRect<MP_Outside::RoundTrip>(p, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType,
                                           v.layerOpacity, [&](int x, int y, MP_float3 s, const uint16_t *) {
                                               const float L0 =
                                                   CentreFromSource ? lumOf(p, s) : v.grey[(size_t)y * v.W + x];
                                               return reliefEffect<Foil>(v, x, y, L0, s);
                                           });
}

// Neighbours are read only from the grey plane, which lets the oil painting pass one picture as
// both source and target.
int reliefKernel(int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, MP_TaskFunc full, MP_TaskFunc reduced,
                 float defaultSharp, float defaultX, float defaultY)
{
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = 4, layerRow = 3;
    float *grey = (float *)MP_UpdateBuffer((size_t)W * (size_t)H * sizeof(float));
    if (!grey)
        return MP_ERR_MEMORY;
    ReliefVars v{};
    // The slope weights and the window are laid out for offsets up to 50.
    const int K =
        std::max(1, MP_ParamInt(50.0f * slider(params, 0, 0, 0.5f) * mp_finite_or(params->previewscalingfactor, 1.0f) *
                                    mp_finite_or(params->unit_kernel_multiplier, 1.0f),
                                0, kMaxRelief));
    // K is at least 1 here, even for a zero slider; a slider of 0.5 with both scale factors at 1
    // gives 25.
    if (!v.win.init(W, H, K, 1, params))
        return MP_ERR_MEMORY;
    MP_SetPicture(v, W, H, src, dst);
    v.grey = grey;
    v.lw = LumWeights(params);
    MP_SetLayer(v, params, layerRow);
    // The small addend keeps the exponent above zero when the slider is 0; a slider of 0.5 gives
    // 1.001, almost linear.
    v.exponent = 2.0f * slider(params, 1, 0, defaultSharp) + 0.001f;
    // A slider value of 0.5 means no tilt on that axis; the wax defaults of 0.4 give (-0.1, -0.1).
    v.setLight(slider(params, 2, 0, defaultX) - 0.5f, slider(params, 2, 1, defaultY) - 0.5f);
    v.setSlopeWeights(K);
    MP_calcPrepareGeometry(W, H, geoRow, params);

    runPainterPasses(v, params, H, layerRow, greyPlane, reliefTable, full, reduced);
    return 0;
}

} // namespace

extern "C" {

void MP_Task_calcPixelWaxPaint(TaskFuncParams tp) { reliefFull<false, true>(tp); }

void MP_Task_calcPixelPlastics(TaskFuncParams tp) { reliefFull<true, false>(tp); }

// Works directly on 16-bit values without layer blending: 40000 under T = 0.5 becomes 20000.
void MP_Task_calcPixelWaxPaintReduced_split(TaskFuncParams tp)
{
    const ReliefVars &v = *(const ReliefVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const float T = reliefLight(v, x, y, v.grey[i]);
            const uint16_t *s = v.src + i * 3;
            uint16_t *d = v.dst + i * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)MP_ParamInt((float)s[c] * T, 0, 65535);
        }
}

void MP_Task_calcPixelPlasticsReduced(TaskFuncParams tp)
{
    const ReliefVars &v = *(const ReliefVars *)tp.vars;
    reducedRows(tp, v.W, v.dst, [&](int x, int y, size_t i) {
        return reliefEffect<true>(v, x, y, v.grey[i], mp_pixel01(v.src + i * 3));
    });
}

// MP_calcPixelOelbild fills rows 1 to 4 of the block for this call itself, so a change to the row
// layout in reliefKernel must be repeated there.
int MP_calcPixelWaxPaint(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return reliefKernel(W, H, src, dst, params, MP_Task_calcPixelWaxPaint, MP_Task_calcPixelWaxPaintReduced_split, 0.5f,
                        0.4f, 0.4f);
}

int MP_calcPixelPlastics(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return reliefKernel(W, H, src, dst, params, MP_Task_calcPixelPlastics, MP_Task_calcPixelPlasticsReduced, 0.6f,
                        0.75f, 0.25f);
}

} // extern "C"
