/*
 * Shared tasks of the masked kernels: the 16-bit luminance plane (with the
 * adaptive colour map's per-pixel weights when it is in use) and the display
 * of the detail mask over the processed picture, plus three mask tasks that
 * no kernel posts. They read the MP_MaskPreVars the driver filled.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_maskpre.h"
#include "core/mp_settings.h"
#include "dispatch/mp_geometry.h"

#include <cstddef>

namespace {

// A 14-bit luminance weight; a weight that is not a number counts as 0.
inline int fixedWeight(float w)
{
    if (!(w >= 0.0f))
        return 0;
    if (w > 1.0f)
        w = 1.0f;
    return (int)(w * 16384.0f);
}

} // namespace

extern "C" {

void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams tp)
{
    const MP_MaskPreVars &v = *static_cast<MP_MaskPreVars *>(tp.vars);
    const int w = v.sizex;
    const bool adaptive = v.colmap && MP_AdaptiveLumPerPixelMode > 0;
    const int wr = fixedWeight(tp.params->lumr);
    const int wg = fixedWeight(tp.params->lumg);
    const int wb = fixedWeight(tp.params->lumb);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = v.src + (size_t)y * w * 3;
        uint16_t *o = v.lumpic + (size_t)y * w;
        if (adaptive) {
            const short *m = v.colmap + (size_t)y * w * 3;
            for (int x = 0; x < w; ++x, s += 3, m += 3)
                o[x] = (uint16_t)(((uint32_t)m[0] * s[0] + (uint32_t)m[1] * s[1] + (uint32_t)m[2] * s[2]) >> 15);
        } else {
            for (int x = 0; x < w; ++x, s += 3)
                o[x] = (uint16_t)(((uint32_t)wr * s[0] + (uint32_t)wg * s[1] + (uint32_t)wb * s[2]) >> 14);
        }
    }
}

void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams tp)
{
    const MP_MaskPreVars &v = *static_cast<MP_MaskPreVars *>(tp.vars);
    int d = v.showstrength;
    // Strength 0 shows nothing; the float round trip below must not touch
    // the picture then.
    if (d <= 0)
        return;
    if (d > 16384)
        d = 16384;
    const int w = v.sizex;
    const bool geometry = tp.params && tp.params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t *p = v.dst + (size_t)y * w * 3;
        const uint16_t *lum = v.lumpic + (size_t)y * w;
        const uint16_t *mask = v.detpic + (size_t)y * w;
        for (int x = 0; x < w; ++x, p += 3) {
            const float o = geometry ? mp_geometry_opacity(x, y, tp.params) : 1.0f;
            if (!(o > 0.0f))
                continue;
            float cw = MP_temp2_table[lum[x]];
            // The curve table is clamped to 0..1 by its builder; keep a
            // damaged curve from overflowing the fixed point.
            if (!(cw >= 0.0f))
                cw = 0.0f;
            else if (cw > 1.0f)
                cw = 1.0f;
            const int m = ((int)(16383.0f * cw) * mask[x]) >> 14;
            const int B = d * m;
            MP_float3 c0 = {p[0] * kInv65535, p[1] * kInv65535, p[2] * kInv65535};
            MP_float3 ce = {(float)((B + p[0] * (16384 - d)) >> 14) * kInv65535,
                            (float)((B + p[1] * (16384 - d)) >> 14) * kInv65535,
                            (float)((B + p[2] * (16384 - d)) >> 14) * kInv65535};
            const MP_float3 r = mp_geometry_blend(c0, ce, o);
            p[0] = (uint16_t)(int)(r.x * 65535.0f);
            p[1] = (uint16_t)(int)(r.y * 65535.0f);
            p[2] = (uint16_t)(int)(r.z * 65535.0f);
        }
    }
}

void MP_TaskPreDetMinMax_calcPixelMask(TaskFuncParams tp)
{
    const MP_MaskPreVars &v = *static_cast<MP_MaskPreVars *>(tp.vars);
    int mn = 65535, mx = 0;
    const uint16_t *m = v.detpic + (size_t)tp.y_start * v.sizex;
    const size_t count = (size_t)(tp.y_end - tp.y_start) * v.sizex;
    for (size_t i = 0; i < count; ++i) {
        const int val = m[i];
        if (val == 0)
            continue;
        if (val < mn)
            mn = val;
        if (val > mx)
            mx = val;
    }
    v.minarr[tp.aux1] = mn;
    v.maxarr[tp.aux1] = mx;
}

void MP_TaskPreDetNorm_calcPixelMask(TaskFuncParams tp)
{
    const MP_MaskPreVars &v = *static_cast<MP_MaskPreVars *>(tp.vars);
    const int mn = v.normmin;
    const int mx = v.normmax > mn ? v.normmax : mn + 1;
    uint16_t *m = v.detpic + (size_t)tp.y_start * v.sizex;
    const size_t count = (size_t)(tp.y_end - tp.y_start) * v.sizex;
    for (size_t i = 0; i < count; ++i) {
        const long long g = (long long)(m[i] - mn) * 16383 / (mx - mn);
        if (g < 0)
            m[i] = 0;
        else
            m[i] = 4 * g > 65532 ? 65535 : (uint16_t)(4 * g);
    }
}

void MP_TaskPreDetInvert_calcPixelMask(TaskFuncParams tp)
{
    const MP_MaskPreVars &v = *static_cast<MP_MaskPreVars *>(tp.vars);
    uint16_t *m = v.detpic + (size_t)tp.y_start * v.sizex;
    const size_t count = (size_t)(tp.y_end - tp.y_start) * v.sizex;
    for (size_t i = 0; i < count; ++i)
        m[i] = (uint16_t)(65535 - m[i]);
}

} // extern "C"
