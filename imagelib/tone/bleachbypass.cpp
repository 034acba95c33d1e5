/*
 * Bleach bypass: a luminance S-curve applied as one gain to the three
 * channels, and a partial desaturation towards the luminance of the result,
 * weighted per pixel by a luminance mask curve.
 */
#include "MP_calc.h"
#include "core/mp_splines.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>

using namespace mptone;

namespace {

struct BleachVars : MP_PictureVars {
    // Curve values at the inputs 0, 0.2, 0.4, 0.6, 0.8 and 1.
    float y[6];
    float keep, e; /* colour kept (1 - e), desaturation e */
    float lumr, lumg, lumb;
    Blend blend;
};


// Fills two tables per band: the luminance gain in MP_temp_table and the mask weight in
// MP_temp2_table. The spline is written first and then turned into a gain in place, so the order
// matters.
void MP_TaskPre1_calcPixelBleachBypass(TaskFuncParams tp)
{
    const BleachVars &V = MP_VarsOf<BleachVars>(tp);
    const BleachVars &v = V;
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp_table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, v.y[0], v.y[1], v.y[2],
                        v.y[3], v.y[4], v.y[5]);
    // Output over input gives the gain; entry 0 is set to 0 to avoid dividing by zero.
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = i > 0 ? MP_temp_table[i] / ((float)i / 65535.0f) : 0.0f;
    const float *k = tp.params->p[2];
    mp_knot_table(tp.y_start, tp.y_end, MP_temp2_table, k);
}

/* One pixel in any unit (cap = full scale); i is its luminance index. */
inline void bleachPixel(const BleachVars &v, float ch[3], int i, float cap)
{
    const float g = MP_temp_table[i], m = MP_temp2_table[i];
    float cv[3];
    // One gain for all channels keeps their ratios until a channel reaches the cap.
    for (int k = 0; k < 3; ++k)
        cv[k] = std::min(cap, ch[k] * g);
    // Grey is taken after the gain and already carries the factor e, so it is simply added to the
    // kept colour below.
    const float grey = (v.lumr * cv[0] + v.lumg * cv[1] + v.lumb * cv[2]) * v.e;
    // A mask weight of 0 returns the pixel unchanged, 1 the full effect.
    for (int k = 0; k < 3; ++k)
        ch[k] = ch[k] * (1.0f - m) + (cv[k] * v.keep + grey) * m;
}

void MP_Task_calcPixelBleachBypassReduced(TaskFuncParams tp)
{
    const BleachVars &V = MP_VarsOf<BleachVars>(tp);
    const BleachVars &v = V;
    MP_ReducedTaskRows(tp, v.src, v.dst, v.W, [&v](const uint16_t *s, uint16_t *d) {
        float ch[3] = {(float)s[0], (float)s[1], (float)s[2]};
        // Channels are in 0..65535 here, so the weighted sum is the index as it stands and the cap
        // is 65535. The full task works in 0..1 and scales the sum instead.
        bleachPixel(v, ch, idx(v.lumr * ch[0] + v.lumg * ch[1] + v.lumb * ch[2]), 65535.0f);
        d[0] = mp_store16(ch[0]);
        d[1] = mp_store16(ch[1]);
        d[2] = mp_store16(ch[2]);
    });
}

void MP_Task_calcPixelBleachBypass(TaskFuncParams tp)
{
    const BleachVars &V = MP_VarsOf<BleachVars>(tp);
    const BleachVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, [&v](int, int, MP_float3 c) {
        float ch[3] = {c.x, c.y, c.z};
        bleachPixel(v, ch, idx((v.lumr * c.x + v.lumg * c.y + v.lumb * c.z) * 65535.0f), 1.0f);
        return MP_float3{ch[0], ch[1], ch[2]};
    });
}

} // namespace

extern "C" int MP_calcPixelBleachBypass(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    BleachVars V{};
    MP_LibGuard lock;
    // At slider 0 the exponent is 1 and the knots lie on the diagonal, so the curve changes
    // nothing. At 0.25 it is 1.25 and the knot at 0.2 falls to about 0.134, a gain of about 0.67.
    const float ex = 1.0f + slider(params, 0, 0, 0.25f);
    const float a = powf(0.2f, ex), b = powf(0.4f, ex);
    V.y[0] = 0.0f;
    V.y[1] = a;
    V.y[2] = b;
    // The upper knots mirror the lower ones about mid-grey, which makes the S shape: shadows go
    // down as far as lights go up.
    V.y[3] = 1.0f - b;
    V.y[4] = 1.0f - a;
    V.y[5] = 1.0f;
    V.e = slider(params, 1, 0, 0.5f);
    V.keep = 1.0f - V.e;
    V.lumr = mp_finite_or(params->lumr, 0.0f);
    V.lumg = mp_finite_or(params->lumg, 0.0f);
    V.lumb = mp_finite_or(params->lumb, 0.0f);
    MP_SetPicture(V, sizex, sizey, src, dst);
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_BleachBypass, params);
    V.blend = readBlend(params, MP_ROW_LAYER_BleachBypass);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // Needs V.y set; the pixel tasks need both tables finished.
    MP_RunTableBands(MP_TaskPre1_calcPixelBleachBypass, TaskParams);
    MP_RunBlocks(useFull(params, V.blend) ? MP_Task_calcPixelBleachBypass : MP_Task_calcPixelBleachBypassReduced,
                 TaskParams, sizey, 4);
    return 0;
}
