/*
 * Brightness flattening: in flat areas whose brightness lies near that of a
 * base colour, the picture is replaced by a desaturated, softened and
 * brightness-adjusted form of itself; detailed areas and tones far from the
 * base colour keep their values. The desaturation and the softening run as
 * sub-kernels on a private copy; flatness, mean brightness and the mix are
 * computed here in fixed point.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace mptone;

namespace {

// The tasks see this through one pointer, so fields set between two runs reach the later one. mid
// first holds the sub-kernels' result and is then overwritten with the mix; flat and mean hold one
// value per pixel.
struct FlatVars {
    int W = 0, H = 0;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    uint16_t *mid = nullptr;
    uint16_t *flat = nullptr;
    uint16_t *mean = nullptr;
    float e = 1.0f;
    Blend blend{0, 1.0f};
};


// The curve is 1 at all six points, so the sub-kernel's effect does not vary along it.
void setFlatCurve(MP_Params *p, int row)
{
    std::memset(p->p[row], 0, sizeof(p->p[row]));
    for (int k = 0; k < 6; ++k) {
        p->p[row][2 * k] = 0.2f * (float)k;
        p->p[row][2 * k + 1] = 1.0f;
    }
}

void clearRow(MP_Params *p, int row) { std::memset(p->p[row], 0, sizeof(p->p[row])); }

} // namespace

extern "C" {

// Fills the weight by mean brightness: highest at the base brightness a and 0 from a distance of w
// onward. With a = 0.5, m = 0 and s = 1, a brightness of 0.575 gives sqrt(0.25), a weight of about
// 8191.
void MP_table_calcPixelFlattenLuminance(float a, float s, float m)
{
    // For m from 0 to 1 the reach is 0.1 to 0.25, so the division by w is never by zero.
    const float w = 0.15f * m + 0.1f;
    for (int i = 0; i < MP_TABLE_ENTRIES; ++i) {
        const float f = mp_clampf(std::fabs(a - (float)i / 65535.0f), 0.0f, w);
        MP_itemp_table[i] = (int)(mp_clampf(std::sqrt(1.0f - f / w), 0.0f, 1.0f) * 16383.0f * s);
    }
}

void MP_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams tp)
{
    const FlatVars &v = *(const FlatVars *)tp.vars;
    const int W = v.W, H = v.H;
    auto S = [&](int x, int y) {
        const uint16_t *p = v.src + ((size_t)y * W + x) * 3;
        return (int)p[0] + (int)p[1] + (int)p[2];
    };
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const int s0 = S(x, y);
            long long D = 0;
            int n = 0;
            // The 7 by 7 window is cut off at the borders, and n counts the pixels really visited,
            // so edge averages stay correct.
            for (int yy = std::max(0, y - 3); yy <= std::min(H - 1, y + 3); ++yy)
                for (int xx = std::max(0, x - 3); xx <= std::min(W - 1, x + 3); ++xx) {
                    D += std::abs(S(xx, yy) - s0);
                    ++n;
                }
            // Dividing by 3 turns channel sums into channel averages. A mean difference up to
            // 0.025 counts as fully flat; 0.064 gives g = 0.04, h = 0.4 and a flatness of about
            // 39321.
            const float g = ((float)(D / 3) / (float)n * kInv - 0.025f) / 0.975f;
            float h = mp_clampf(g, 0.0f, 1.0f);
            h = mp_clampf(2.0f * std::sqrt(h), 0.0f, 1.0f);
            const size_t i = (size_t)y * W + x;
            v.flat[i] = (uint16_t)(int)((1.0f - h) * 65535.0f);
            v.mean[i] = (uint16_t)(s0 / 3);
        }
}

void MP_Task2_calcPixelFlattenLuminance(TaskFuncParams tp)
{
    const FlatVars &v = *(const FlatVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            // The weight follows the source's brightness, not that of the softened picture.
            const int w = MP_itemp_table[v.mean[i]];
            const int A = v.flat[i] >> 2;
            const uint16_t *c = v.src + i * 3;
            uint16_t *t = v.mid + i * 3;
            for (int k = 0; k < 3; ++k) {
                // t is read and replaced in place, so this pass may run only once per picture.
                const int p = (int)(powf((float)t[k] * kInv, v.e) * 65535.0f);
                const int inner = ((16384 - w) * (int)c[k] + w * p) >> 14;
                // Two mixes in 14-bit fixed point: first by brightness weight, then by flatness.
                // With c = 40000, p = 30000 and both weights 8192, inner is 35000 and the result
                // 37500. No sum exceeds 65535 * 16384, which fits in int.
                t[k] = (uint16_t)((inner * A + (int)c[k] * (16384 - A)) >> 14);
            }
        }
}

void MP_Task_calcPixelFlattenLuminance(TaskFuncParams tp)
{
    const FlatVars &v = *(const FlatVars *)tp.vars;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity,
                    [&v](int x, int y, MP_float3) { return mp_pixel01(v.mid + ((size_t)y * v.W + x) * 3); });
}

int MP_calcPixelFlattenLuminance(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                 MP_Params *params)
{
    FlatVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const float s = mp_clampf(slider(params, 0, 0, 0.75f), 0.0f, 1.0f);
    const float m = mp_clampf(slider(params, 1, 0, 0.2f), 0.0f, 1.0f);
    const float b = mp_clampf(slider(params, 2, 0, 0.5f), 0.0f, 1.0f);
    const float base = mp_finite_or(params->lumr, 0.0f) * mp_clampf(slider(params, 3, 2, 0.15f), 0.0f, 1.0f) +
                       mp_finite_or(params->lumg, 0.0f) * mp_clampf(slider(params, 3, 3, 0.15f), 0.0f, 1.0f) +
                       mp_finite_or(params->lumb, 0.0f) * mp_clampf(slider(params, 3, 4, 0.15f), 0.0f, 1.0f);
    const size_t n = (size_t)sizex * sizey;
    uint16_t *mid = (uint16_t *)std::malloc(n * 6);
    uint16_t *flat = (uint16_t *)std::malloc(n * 2);
    uint16_t *mean = (uint16_t *)std::malloc(n * 2);
    MP_Params *copy = (MP_Params *)std::malloc(sizeof(MP_Params));
    // Freeing a null pointer does nothing, so this also serves when only some allocations
    // succeeded.
    auto release = [&] {
        std::free(mid);
        std::free(flat);
        std::free(mean);
        std::free(copy);
    };
    if (!mid || !flat || !mean || !copy) {
        release();
        return MP_ERR_MEMORY;
    }
    std::memcpy(copy, params, sizeof(MP_Params));
    // Each of the two sub-kernels reports progress over half of the range.
    progressdelta *= 0.5f;

    /* desaturation */
    copy->p[0][0] = 0.25f - 0.25f * s;
    setFlatCurve(copy, 1);
    // A layer row with 100 in its second entry and an empty geometry row keep the sub-kernel free
    // of the caller's blend and geometry.
    clearRow(copy, 2);
    copy->p[2][1] = 100.0f;
    clearRow(copy, 3);
    int rc = MP_calcPixelColorIntensity(sizex, sizey, src, mid, srcBpp, dstBpp, copy);
    progressstart += progressdelta;
    if (rc != 0) {
        release();
        return MP_ERR_MEMORY;
    }

    /* softening */
    copy->p[0][0] = m;
    // Row 1 still holds the curve of the previous step. This sub-kernel expects its curve, layer
    // and geometry one row further down.
    clearRow(copy, 1);
    setFlatCurve(copy, 2);
    clearRow(copy, 3);
    copy->p[3][1] = 100.0f;
    clearRow(copy, 4);
    rc = MP_calcPixelSoftDetail(sizex, sizey, mid, mid, srcBpp, dstBpp, copy);
    progressstart += progressdelta;
    if (rc != 0) {
        release();
        return MP_ERR_MEMORY;
    }

    FlatVars &v = V;
    v = FlatVars{};
    MP_SetPicture(v, sizex, sizey, src, dst);
    v.mid = mid;
    v.flat = flat;
    v.mean = mean;
    // b = 0.5 gives exponent 1 and no change. Lower values darken, up to 1.95 at 0, and higher
    // ones brighten, down to 0.05 at 1.
    v.e = (1.0f - b) * 1.9f + 0.05f;
    TaskFuncParams TaskParams = MP_TaskOf(params, &v);
    MP_RunBlocks(MP_TaskGrad_calcPixelFlattenLuminance, TaskParams, sizey, 0);
    // Softens the flatness map in place before the mix reads it, so the effect does not switch
    // abruptly between neighbouring pixels.
    if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, sizex, sizey, flat, flat, 2, 2) < 0) {
        release();
        return MP_ERR_STEP;
    }
    // The table is shared global state, so it must be filled for this call before the mix runs.
    MP_table_calcPixelFlattenLuminance(base, s, m);
    MP_RunBlocks(MP_Task2_calcPixelFlattenLuminance, TaskParams, sizey, 0);

    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_FlattenLuminance, params);
    v.blend = readBlend(params, MP_ROW_LAYER_FlattenLuminance);
    // Without blend or geometry the mix in mid is already the result and is copied as it is.
    if (MP_UseFullTask(params, MP_ROW_LAYER_FlattenLuminance))
        MP_RunBlocks(MP_Task_calcPixelFlattenLuminance, TaskParams, sizey, 0);
    else
        std::memcpy(dst, mid, n * 6);
    release();
    return 0;
}

} // extern "C"
