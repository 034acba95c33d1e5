/*
 * Kaleidoscope: h - 1 passes each take, per channel, the brighter of a
 * picture and the same picture turned by a full turn over h about the centre
 * (with zoom and twist), which leaves an h-fold symmetric pattern; the levels
 * are then stretched by the weighted black and white point and the result is
 * laid over the source with the layer mode and the selective geometry.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mpart;

namespace {

struct PassVars {
    int W, H;
    const uint16_t *in;
    uint16_t *out;
    float offset, twist, m, cx, cy;
};

struct BlendVars {
    int W;
    const uint16_t *src, *effect;
    uint16_t *dst;
    int layerType;
    float layerOpacity;
};

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelKaleidoskop(TaskFuncParams tp) { MP_TaskPre1_calcPixelRotate(tp); }

void MP_Task_calcPixelKaleidoskop(TaskFuncParams tp)
{
    const PassVars &v = MP_VarsOf<PassVars>(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const float dy = (float)y - v.cy;
        const uint16_t *irow = v.in + (size_t)y * v.W * 3;
        uint16_t *orow = v.out + (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x) {
            const float dx = (float)x - v.cx;
            const float rho = std::sqrt(dx * dx + dy * dy) * v.m;
            const float phi = atan2f(dy, dx) + v.offset + v.twist * rho;
            float s, c;
            tableSinCos(phi, s, c);
            int r, g, b;
            MP_tex2D16intBilinearSeemlessToInt(v.W, v.H, v.in, &r, &g, &b, v.cx - s * rho, c * rho + v.cy);
            const uint16_t *ip = irow + 3 * x;
            uint16_t *op = orow + 3 * x;
            op[0] = (uint16_t)std::max((int)ip[0], r);
            op[1] = (uint16_t)std::max((int)ip[1], g);
            op[2] = (uint16_t)std::max((int)ip[2], b);
        }
    }
}

void MP_Taskblend_calcPixelKaleidoskop(TaskFuncParams tp)
{
    const BlendVars &B = MP_VarsOf<BlendVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, B.src, B.dst, B.W, 0, B.W, tp.y_start, tp.y_end, B.layerType, B.layerOpacity,
        [&B](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(B.effect + ((size_t)y * B.W + x) * 3); });
}

int MP_calcPixelKaleidoskop(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    MP_LibGuard guard;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    MP_Params copy = *params;
    const size_t bytes = pictureBytes(W, H, dstBpp);
    uint16_t *A = (uint16_t *)std::malloc(bytes);
    uint16_t *Bp = (uint16_t *)std::malloc(bytes);
    if (!A || !Bp) {
        std::free(A);
        std::free(Bp);
        return MP_ERR_MEMORY;
    }
    fillSineTable(MP_TaskPre1_calcPixelKaleidoskop);

    const int h = MP_ParamInt(MP_clamp(par(params, 0, 0, 0.25f), 0.0f, 1.0f) * 13.0f + 3.05f + 0.001f, 3, 16);
    const float psf = params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 1.0f;
    PassVars P{};
    P.W = W;
    P.H = H;
    P.offset = ((1.0f - (0.5f / (float)h * 2.0f + 0.5f)) - 0.75f) * 2.0f * kPi;
    P.twist = ((1.0f - par(params, 1, 0)) - 0.5f) * 0.0007f / psf;
    const float zoom = powf(MP_clamp(par(params, 2, 0, 0.0f), 0.0f, 1.0f), 1.8f) + 1.0f;
    P.m = (1.0f / zoom) * 0.9995f;
    setCentre(P, W, H, params, 4);

    TaskFuncParams tp = MP_TaskOf(params, &P);
    const uint16_t *in = src;
    uint16_t *out = Bp;
    for (int k = 0; k < h - 1; ++k) {
        P.in = in;
        P.out = out;
        MP_RunBlocks(MP_Task_calcPixelKaleidoskop, tp, H, 0);
        C_AddMessage(category, progressstart + (float)(k + 1) * 0.8f / (float)h * progressdelta);
        in = out;
        out = out == Bp ? A : Bp;
    }

    // The level stretch works on A in place, so a stretch that fails or is
    // cancelled still leaves the finished pattern there.
    if (in != A)
        std::memcpy(A, in, (size_t)W * (size_t)H * 6);
    copy.p[0][0] = 0.01f + MP_clamp(par(params, 3, 0), 0.0f, 1.0f) * 0.99f;
    copy.p[1][0] = 0.0f;
    copy.p[1][1] = 100.0f;
    for (int i = 0; i < (int)(sizeof copy.p[2] / sizeof copy.p[2][0]); ++i)
        copy.p[2][i] = 0.0f;
    (void)MP_calcPixelWeighedBW(W, H, A, A, srcBpp, dstBpp, &copy);
    C_AddMessage(category, progressstart + 0.9f * progressdelta);

    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Kaleidoskop, params);
    const int layerRow = MP_ROW_LAYER_Kaleidoskop;
    if (useFullTask(params, layerRow)) {
        BlendVars B{};
        B.W = W;
        B.src = src;
        B.effect = A;
        B.dst = dst;
        MP_SetLayer(B, params, layerRow);
        tp = MP_TaskOf(params, &B);
        MP_RunBlocks(MP_Taskblend_calcPixelKaleidoskop, tp, H, 0);
    } else {
        copyResult(dst, A, W, H);
    }
    C_AddMessage(category, progressstart + progressdelta);
    std::free(A);
    std::free(Bp);
    return 0;
}

} // extern "C"
