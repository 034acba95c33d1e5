/*
 * Brightness gradient: a graduated exposure filter. A gamma curve is blended
 * in with a weight that grows with each pixel's perpendicular distance from
 * the straight line through two end points (distance in picture fractions).
 */
#include "MP_calc.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <cmath>

using namespace mptone;

namespace {

struct TiltVars : MP_PictureVars {
    float e, power; /* gamma exponent, distance exponent (s + 1) / 2 */
    float x1, y1, dx, dy, inv;
    Blend blend;
};


void MP_TaskPre1_calcPixelTiltGamma(TaskFuncParams tp)
{
    const TiltVars &V = MP_VarsOf<TiltVars>(tp);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i / 65535.0f, V.e);
}

void MP_TaskPre165535_calcPixelTiltGamma(TaskFuncParams tp)
{
    const TiltVars &V = MP_VarsOf<TiltVars>(tp);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_itemp_table[i] = (int)(powf((float)(i > 1 ? i : 1) / 65535.0f, V.e) * 65535.0f);
}

/* dist^(s + 1) of the point (u, v) from the line; 0 for a damaged line. */
inline float weight(const TiltVars &v, float u, float w)
{
    const float t = ((u - v.x1) * v.dx + (w - v.y1) * v.dy) * v.inv;
    const float a = u - v.x1 - t * v.dx, b = w - v.y1 - t * v.dy;
    const float r = powf(a * a + b * b, v.power);
    return r >= 0.0f ? r : 0.0f;
}

void MP_Task_calcPixelTiltGammaReduced(TaskFuncParams tp)
{
    const TiltVars &V = MP_VarsOf<TiltVars>(tp);
    const TiltVars &v = V;
    const float du = 1.0f / (float)v.W;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const float w = (float)y / (float)v.H;
        const uint16_t *s = v.src + (size_t)y * v.W * 3;
        uint16_t *d = v.dst + (size_t)y * v.W * 3;
        float u = 0.0f;
        for (int x = 0; x < v.W; ++x, s += 3, d += 3, u += du) {
            const float g = weight(v, u, w);
            const unsigned k = g > 1.0f ? 16384u : (unsigned)(int)(g * 16384.0f);
            const unsigned j = 16384u - k;
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)((j * s[c] + k * (unsigned)MP_itemp_table[s[c]]) >> 14);
        }
    }
}

void MP_Task_calcPixelTiltGamma(TaskFuncParams tp)
{
    const TiltVars &V = MP_VarsOf<TiltVars>(tp);
    const TiltVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, [&v](int x, int y, MP_float3 c) {
        float g = weight(v, (float)x / (float)v.W, (float)y / (float)v.H);
        if (g > 1.0f)
            g = 1.0f;
        auto ch = [&](float a) { return g * MP_temp_table[idx(a * 65535.0f)] + (1.0f - g) * a; };
        return MP_float3{ch(c.x), ch(c.y), ch(c.z)};
    });
}

} // namespace

extern "C" int MP_calcPixelTiltGamma(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    TiltVars V{};
    MP_LibGuard lock;
    // The exponent stays in its range 0.1 .. 6.859; outside it a damaged
    // slider would turn the integer table into 0^-x.
    const float f = (1.0f - MP_clamp(slider(params, 0, 0, 0.5f), 0.0f, 1.0f)) * 1.8f + 0.1f;
    V.e = f > 1.0f ? f * f * f : f;
    const float soft = 2.0f * slider(params, 1, 0, 0.5f);
    V.power = (soft + 1.0f) * 0.5f;
    V.x1 = slider(params, 2, 0, 0.1f);
    V.y1 = slider(params, 2, 1, 1.0f);
    V.dx = slider(params, 2, 2, 0.9f) - V.x1;
    V.dy = slider(params, 2, 3, 1.0f) - V.y1;
    const float len2 = V.dx * V.dx + V.dy * V.dy;
    V.inv = len2 > 0.0f && std::isfinite(len2) ? 1.0f / len2 : 999.99994f;
    MP_SetPicture(V, sizex, sizey, src, dst);
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_TiltGamma, params);
    V.blend = readBlend(params, MP_ROW_LAYER_TiltGamma);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    const bool full = useFull(params, V.blend);
    MP_RunTableBands(full ? MP_TaskPre1_calcPixelTiltGamma : MP_TaskPre165535_calcPixelTiltGamma, TaskParams);
    MP_RunBlocks(full ? MP_Task_calcPixelTiltGamma : MP_Task_calcPixelTiltGammaReduced, TaskParams, sizey, 8);
    return 0;
}
