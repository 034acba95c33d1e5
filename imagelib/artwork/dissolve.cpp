/*
 * Dissolve: every pass replaces each pixel by a randomly chosen pixel up to
 * three pixels away, so the picture falls apart into grain. The random
 * stream is fixed: one seed for the call and sixteen fixed row bands, each
 * with its own state that the band's task copies and advances on its own,
 * so the grain is the same for any number of threads.
 */
#include "artwork/mp_paintframe.h"
#include "dispatch/mp_kernel_rows.h"

#include <cstring>

namespace {

using namespace mppaint;

constexpr int kBands = 16;
constexpr int kSeed = 305419896;

struct DissolveVars {
    int W = 0, H = 0;
    int g = 0; /* weight of the pixel's own colour, 0..256 */
    const uint16_t *in = nullptr;
    uint16_t *out = nullptr;
    /* The band states of the running pass, copied by each task. */
    uint32_t state[kBands] = {};
    /* layer pass */
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    const uint16_t *effect = nullptr;
    int layerType = 0;
    float layerOpacity = 1.0f;
};


/* Row band b of the fixed split: [start, end). */
inline void bandRows(int b, int H, int &start, int &end)
{
    auto edge = [H](int j) { return std::min(H, (int)((float)j * (float)H * 0.0625f)); };
    start = b == 0 ? 0 : edge(b);
    end = b == kBands - 1 ? H : edge(b + 1);
}

/* Posts the sixteen bands of a pass (band number in aux1) and joins them. */
void runBands(MP_TaskFunc fn, TaskFuncParams &tp, int H)
{
    for (int b = 0; b < kBands; ++b) {
        int s, e;
        bandRows(b, H, s, e);
        if (e <= s)
            continue;
        tp.y_start = s;
        tp.y_end = e;
        tp.aux1 = b;
        C_AddTask(fn, tp);
    }
    C_WaitTasks();
}

} // namespace

extern "C" {

void MP_Task_calcPixelDissolve(TaskFuncParams tp)
{
    const DissolveVars &v = *(const DissolveVars *)tp.vars;
    static const int offs[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    uint32_t s = v.state[tp.aux1 & (kBands - 1)];
    const int g = v.g;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            s = s * 214013u + 2531011u;
            const int dx = offs[(s >> 16) & 7];
            s = s * 214013u + 2531011u;
            const int dy = offs[(s >> 16) & 7];
            const int cx = std::min(std::max(x + dx, 0), v.W - 1), cy = std::min(std::max(y + dy, 0), v.H - 1);
            const uint16_t *c = v.in + ((size_t)cy * v.W + cx) * 3;
            const uint16_t *o = v.in + ((size_t)y * v.W + x) * 3;
            uint16_t *d = v.out + ((size_t)y * v.W + x) * 3;
            if (g == 0) {
                d[0] = c[0];
                d[1] = c[1];
                d[2] = c[2];
            } else {
                for (int k = 0; k < 3; ++k)
                    d[k] = (uint16_t)(((uint32_t)c[k] * (uint32_t)(256 - g) + (uint32_t)g * o[k]) >> 8);
            }
        }
}

void MP_Taskblend_calcPixelDissolve(TaskFuncParams tp)
{
    const DissolveVars &v = *(const DissolveVars *)tp.vars;
    const uint16_t *eff = v.effect;
    const int W = v.W;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.src, v.dst, W, 0, W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [eff, W](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(eff + ((size_t)y * W + x) * 3); });
}

int MP_calcPixelDissolve(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    DissolveVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const size_t bytes = (size_t)W * (size_t)H * 3 * sizeof(uint16_t);
    uint16_t *A = (uint16_t *)std::malloc(bytes);
    uint16_t *B = (uint16_t *)std::malloc(bytes);
    if (!A || !B) {
        std::free(A);
        std::free(B);
        return MP_ERR_MEMORY;
    }
    const float s = mp_finite_or(params->previewscalingfactor, 1.0f);
    const int n = MP_ParamInt(1.0f + 49.0f * slider(params, 0, 0, 0.505f) * s, 1, 500);
    const int K = MP_ParamInt(100.0f * slider(params, 1, 0, 0.5f), 0, 100);
    const float q = 0.25f * slider(params, 2, 0, 0.25f);

    DissolveVars &v = V;
    v = DissolveVars{};
    v.W = W;
    v.H = H;
    v.g = MP_ParamInt(256.0f * q, 0, 256);
    TaskFuncParams tp{};
    tp.params = params;
    tp.vars = &v;

    MP_UI_SetRandomSeed(kSeed);
    for (int i = 0; i < n; ++i) {
        for (int b = 0; b < kBands; ++b) {
            int a = MP_rand();
            int c = MP_rand();
            MP_UI_SetArrayRandomSeed(b, a * 65536 + c);
            for (int k = 0; k < K; ++k) {
                a = MP_ArrayRand(b);
                c = MP_ArrayRand(b);
                MP_UI_SetArrayRandomSeed(b, a * 65536 + c);
            }
            v.state[b] = (uint32_t)MP_UI_GetArrayRandomSeed(b);
        }
        v.in = i == 0 ? src : ((i & 1) ? B : A);
        v.out = (i & 1) ? A : B;
        runBands(MP_Task_calcPixelDissolve, tp, H);
        C_AddMessage(category, progressstart + 0.9f * (float)(i + 1) / (float)n * progressdelta);
    }
    const uint16_t *effect = (n & 1) ? B : A;

    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Dissolve, params);
    if (MP_UseFullTask(params, MP_ROW_LAYER_Dissolve)) {
        v.src = src;
        v.dst = dst;
        v.effect = effect;
        MP_SetLayer(v, params, 3);
        runBands(MP_Taskblend_calcPixelDissolve, tp, H);
    } else {
        std::memcpy(dst, effect, bytes);
    }
    C_AddMessage(category, progressstart + progressdelta);
    std::free(A);
    std::free(B);
    return 0;
}

} // extern "C"
