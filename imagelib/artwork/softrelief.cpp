/*
 * Soft relief: the picture shaded like an embossed surface lit from a
 * movable light. The relief is the blurred half luminance; its slope in x
 * and y, taken over a weighted window around each pixel, gives the surface
 * normal, whose cosine with the light (through a power curve) shades the
 * colour. The shaded colour is then toned twice towards a chosen colour.
 */
#include "artwork/mp_paintframe.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>

namespace {

using namespace mppaint;

/* The relief window never reaches further than this many rows. */
constexpr int kMaxRelief = 50;

struct SoftReliefVars : ReliefCommon {
    short *plane = nullptr;
    float *field = nullptr;
    float e = 0.0f;
    MP_float3 tone{};
};


/* Unit direction of t + z, or the grey diagonal when it has no length. */
inline MP_float3 direction(MP_float3 t, MP_float3 z)
{
    const MP_float3 s{t.x + z.x, t.y + z.y, t.z + z.z};
    const float l2 = s.x * s.x + s.y * s.y + s.z * s.z;
    if (!(l2 > 0.0f))
        return MP_float3{0.57734996f, 0.57734996f, 0.57734996f};
    const float l = std::sqrt(l2);
    return MP_float3{s.x / l, s.y / l, s.z / l};
}

/* The shaded and toned colour of pixel (x, y) with source colour c. */
MP_float3 softReliefEffect(const SoftReliefVars &v, const MP_Params *p, int x, int y, MP_float3 c)
{
    const float Y = lumOf(p, c);
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    const float *w = v.w + kMaxHalf, *aw = v.aw + kMaxHalf;
    v.win.walk(
        x, y,
        [&](int dx, int dy, size_t i) {
            const float d = Y - v.field[i];
            sx += d * w[dx];
            ax += aw[dx];
            sy += d * w[dy];
            ay += aw[dy];
        },
        [](int, int) {});
    if (ax > 0.0f)
        sx = 40.0f * sx / ax;
    if (ay > 0.0f)
        sy = 40.0f * sy / ay;
    const float a =
        (sx * v.light[0] + sy * v.light[1] + v.light[2]) / (std::sqrt(sx * sx + sy * sy + 1.0f) * v.lightLen);
    const float k = MP_temp_table[index16(std::fabs(65535.0f * a))];
    const MP_float3 z{c.x * k, c.y * k, c.z * k};
    const float e = v.e;
    const MP_float3 d1 = direction(v.tone, z);
    const float f1 = lumOf(p, z) / (lumOf(p, d1) + 0.001f) * e;
    const MP_float3 c1{d1.x * f1 + z.x * (1.0f - e), d1.y * f1 + z.y * (1.0f - e), d1.z * f1 + z.z * (1.0f - e)};
    const MP_float3 d2 = direction(v.tone, c1);
    const float f2 = lumOf(p, c1) / (lumOf(p, d2) + 0.001f) * e;
    return MP_float3{mp_clamp01(d2.x * f2 + z.x * (1.0f - e)), mp_clamp01(d2.y * f2 + z.y * (1.0f - e)),
                     mp_clamp01(d2.z * f2 + z.z * (1.0f - e))};
}

} // namespace

extern "C" {

void MP_TaskPre3_calcPixelSoftRelief(TaskFuncParams tp)
{
    const SoftReliefVars &v = *(const SoftReliefVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const uint16_t *s = v.src + 3 * i;
            const uint64_t l = ((uint64_t)v.lw.g * s[1] + (uint64_t)v.lw.r * s[0] + (uint64_t)v.lw.b * s[2]) >> 15;
            v.plane[i] = (short)std::min<uint64_t>(l, 32767u);
        }
}

void MP_TaskPre2_calcPixelSoftRelief(TaskFuncParams tp)
{
    const SoftReliefVars &v = *(const SoftReliefVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            v.field[i] = (float)v.plane[i] * (1.0f / 32768.0f);
        }
}

void MP_TaskPre1_calcPixelSoftRelief(TaskFuncParams tp)
{
    reliefCurveRows(tp, ((const SoftReliefVars *)tp.vars)->exponent);
}

void MP_Task_calcPixelSoftRelief(TaskFuncParams tp)
{
    const SoftReliefVars &v = *(const SoftReliefVars *)tp.vars;
    const MP_Params *p = tp.params;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        p, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [&](int x, int y, MP_float3 s, const uint16_t *) { return softReliefEffect(v, p, x, y, s); });
}

void MP_Task_calcPixelSoftReliefReduced(TaskFuncParams tp)
{
    const SoftReliefVars &v = *(const SoftReliefVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            mp_put01(v.dst + 3 * i, softReliefEffect(v, tp.params, x, y, mp_pixel01(v.src + 3 * i)));
        }
}

int MP_calcPixelSoftRelief(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    SoftReliefVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const size_t n = (size_t)W * (size_t)H;
    float *field = (float *)MP_UpdateBuffer(n * sizeof(float));
    if (!field)
        return MP_ERR_MEMORY;
    short *plane = (short *)std::malloc(n * sizeof(short));
    if (!plane)
        return MP_ERR_MEMORY;
    SoftReliefVars &v = V;
    v = SoftReliefVars{};
    const float s = mp_finite_or(params->previewscalingfactor, 1.0f);
    const float u = mp_finite_or(params->unit_kernel_multiplier, 1.0f);
    // The weights and the window rows are laid out for offsets up to 50.
    const int R = std::max(1, MP_ParamInt(50.0f * slider(params, 0, 0, 0.5f) * s * u, 0, kMaxRelief));
    // The output may be the source: the tasks read the source only at the
    // pixel they write, and the neighbourhood only from the relief field.
    if (!v.win.init(W, H, R, 1, params)) {
        std::free(plane);
        return MP_ERR_MEMORY;
    }
    MP_SetPicture(v, W, H, src, dst);
    v.plane = plane;
    v.field = field;
    v.lw = LumWeights(params);
    v.exponent = 0.001f + 1.5f * slider(params, 1, 0, 0.75f);
    const int k =
        MP_ParamInt((float)std::max(W, H) * (0.001f + 0.05f * slider(params, 2, 0, 0.35f)) * 0.5f, 0, 1 << 20);
    v.e = slider(params, 3, 0, 0.5f);
    v.setLight(0.95f * (slider(params, 4, 0, 0.4f) - 0.5f), 0.95f * (slider(params, 4, 1, 0.4f) - 0.5f));
    v.tone = MP_float3{slider(params, 5, 2, 0.47f), slider(params, 5, 3, 0.33f), slider(params, 5, 4, 0.16f)};
    MP_SetLayer(v, params, 6);
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_SoftRelief, params);

    TaskFuncParams tp{};
    tp.params = params;
    tp.vars = &v;
    MP_RunRowBands(MP_TaskPre3_calcPixelSoftRelief, tp, H);
    if (k > 0) {
        // Wraps around every edge; a failed blur leaves the plane unblurred.
        MP_Params blur = *params;
        blur.p[0][0] = (float)(2 * k);
        blur.p[1][0] = 2.0f;
        (void)MP_BlurSignedShortBufferNoClip(W, H, plane, plane, 2, 2, &blur);
    }
    MP_RunRowBands(MP_TaskPre2_calcPixelSoftRelief, tp, H);
    v.setSlopeWeights(R);
    // The weight table of the kernel's documented state: W(k) and |W(k)| in
    // the first two rows of localexp at k + 50.
    for (int j = -R; j <= R; ++j) {
        localexp[kMaxRelief + j] = v.w[kMaxHalf + j];
        localexp[MP_LOCALEXP_SIZE + kMaxRelief + j] = v.aw[kMaxHalf + j];
    }
    MP_RunTableBands(MP_TaskPre1_calcPixelSoftRelief, tp);
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_SoftRelief) ? MP_Task_calcPixelSoftRelief
                                                                 : MP_Task_calcPixelSoftReliefReduced,
                 tp, H, 1);
    v.win.release();
    std::free(plane);
    return 0;
}

} // extern "C"
