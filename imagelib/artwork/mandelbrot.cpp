/*
 * The Mandelbrot set drawn over the picture: escaping points get a tint whose
 * brightness follows a triangle wave over the escape count, points of the set
 * are black. The reduced task ignores the source; the full task lays the
 * fractal over it with the layer mode and the selective geometry. The library
 * draws its 250 x 250 position-picker picture with this kernel at start-up.
 *
 * Everything is single precision. The view spans 3.3 / Z by 2.6 / Z about
 * the centre whatever the picture's aspect. An orbit that returns to a saved
 * point (saved after steps 1, 3, 6, 10, ...) is inside the set, so most
 * inside points end long before the iteration limit.
 */
#include "artwork/mp_artwork.h"
#include "artwork/mp_paintframe.h"
#include "MP_calc.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLayerRow = 5, kGeoRow = 6;

struct MandelbrotVars {
    mpart::RemapFrame fr;
    int N;          /* iteration limit, 16..10000 */
    float Z;        /* zoom, 1..100 */
    float offset;   /* colour offset, 0..2 */
    float cx, cy;   /* centre */
    MP_float3 tint; /* tint / its largest channel */
};

struct RowValues {
    float ci;
};

inline RowValues rowValues(const MandelbrotVars &MB, int y)
{
    const float ymin = MB.cy - 1.3f / MB.Z, ymax = MB.cy + 1.3f / MB.Z;
    const float step = (ymax - ymin) / (float)MB.fr.H;
    float ci = ymin + (float)y * step;
    if (std::fabs(ci) < step / 2.0f)
        ci = 0.0f;
    return RowValues{ci};
}

/* Escape count of c = (cr, ci), or 0 for a point of the set. */
inline int escapeCount(float cr, float ci, int N)
{
    float zr = 0.0f, zi = 0.0f, refr = 1.0f, refi = 1.0f;
    int G = 1, q = 0, k = 0;
    for (;;) {
        const float nr = zr * zr - zi * zi + cr;
        const float ni = 2.0f * zr * zi + ci;
        if (std::fabs(nr - refr) < 1e-8f && std::fabs(ni - refi) < 1e-8f)
            return 0; // the orbit closed on itself
        if (++q == G) {
            ++G;
            q = 0;
            refr = nr;
            refi = ni;
        }
        if (++k >= N)
            return 0; // the limit is tested before the escape
        if (!(nr * nr + ni * ni < 4.0f))
            return k;
        zr = nr;
        zi = ni;
    }
}

inline MP_float3 effect(const MandelbrotVars &MB, const RowValues &r, int x)
{
    const float xmin = MB.cx - 1.65f / MB.Z, xmax = MB.cx + 1.65f / MB.Z;
    const float cr = xmin + (xmax - xmin) / (float)MB.fr.W * (float)x;
    const int k = escapeCount(cr, r.ci, MB.N);
    if (k == 0)
        return MP_float3{0.0f, 0.0f, 0.0f};
    const float u = std::fmod((float)k * 0.00390625f + MB.offset, 2.0f);
    const float b = u <= 1.0f ? 1.0f - u : u - 1.0f;
    return MP_float3{MB.tint.x * b, MB.tint.y * b, MB.tint.z * b};
}

} // namespace

extern "C" {

void MP_Task_calcPixelMandelbrotReduced(TaskFuncParams tp)
{
    const MandelbrotVars &MB = MP_VarsOf<MandelbrotVars>(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const RowValues r = rowValues(MB, y);
        uint16_t *d = MB.fr.dst + (size_t)y * MB.fr.W * 3;
        for (int x = 0; x < MB.fr.W; ++x, d += 3)
            mp_put01(d, effect(MB, r, x));
    }
}

void MP_Task_calcPixelMandelbrot(TaskFuncParams tp)
{
    const MandelbrotVars &MB = MP_VarsOf<MandelbrotVars>(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const RowValues r = rowValues(MB, y);
        mpart::effectFullRect(tp.params, MB.fr, 0, MB.fr.W, y, y + 1,
                              [&](int x, int, MP_float3) { return effect(MB, r, x); });
    }
}

int MP_calcPixelMandelbrot(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MandelbrotVars MB{};
    MP_LibGuard guard;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    MP_calcPrepareGeometry(W, H, kGeoRow, params);
    MB.fr = mpart::RemapFrame{W, H, src, dst, MP_LayerType(params, kLayerRow), MP_LayerOpacity(params, kLayerRow)};
    MB.N = MP_ParamInt(mppaint::slider(params, 0, 0, 0.0241f) * 9984.0f + 16.0f, 16, 10000);
    MB.Z = (mppaint::slider(params, 1, 0, 0.0f) * 9900.0f + 100.0f) / 100.0f;
    MB.offset = mppaint::slider(params, 2, 0, 0.25f) * 2.0f;
    MB.cx = mp_finite_or(params->p[3][0], 0.5f) * 3.3f - 2.3f;
    MB.cy = mp_finite_or(params->p[3][1], 0.5f) * 2.6f - 1.3f;
    // The tint of the colour row, each channel taken in 0..1 (plus 0.001),
    // divided by its largest channel.
    const float tr = mppaint::slider(params, 4, 2, 0.5f) + 0.001f, tg = mppaint::slider(params, 4, 3, 0.7f) + 0.001f,
                tb = mppaint::slider(params, 4, 4, 0.7f) + 0.001f;
    float m = std::max(tr, std::max(tg, tb));
    if (!(m > 0.0f))
        m = 0.001f;
    MB.tint = MP_float3{tr / m, tg / m, tb / m};
    TaskFuncParams tp = {};
    tp.params = params;
    tp.vars = &MB;
    MP_RunBlocks(mpart::useFullTask(params, kLayerRow) ? MP_Task_calcPixelMandelbrot
                                                       : MP_Task_calcPixelMandelbrotReduced,
                 tp, H, 1);
    return 0;
}

} // extern "C"
