/*
 * Rain: a seeded field of thin, slanted, light-grey streaks. Streaks are made
 * in batches of the streak tables' size and each batch is drawn by one task
 * in index order, because streaks overlap and every step reads the pixel it
 * blends; a later batch is drawn over an earlier one.
 *
 * The streaks are drawn into the destination (holding a copy of the source
 * first), so a separate source buffer is only read. The layer blend mixes
 * the drawing with the untouched source: the source itself, or for an
 * in-place call a scratch copy taken before drawing; without that copy an
 * in-place call that needs the blend answers -1 and draws nothing.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kBatch = 65536;

struct RainVars {
    int W, H;
    uint16_t *pic; /* the picture the streaks are drawn into */
    float dx;      /* horizontal step per row */
    int first, end;
    const uint16_t *base; /* untouched source for the final blend */
    int layerType;
    float opacity;
};


inline int wrapMod(int v, int n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

/* One blend step toward light grey with weight w in 14-bit fixed point. */
inline void pullGrey(uint16_t *px, float w)
{
    const int c = (int)(w * 16383.0f);
    for (int k = 0; k < 3; ++k)
        px[k] = (uint16_t)((c * 52428 + (16383 - c) * (int)px[k]) >> 14);
}

} // namespace

extern "C" {

void MP_Task_calcPixelRain(TaskFuncParams tp)
{
    const RainVars &V = MP_VarsOf<RainVars>(tp);
    const RainVars &v = V;
    for (int s = v.first; s < v.end; ++s) {
        const int slot = s - v.first;
        const float a = MP_temp3_table[slot];
        const float L = MP_temp4_table[slot];
        const float invL = 1.0f / L;
        int y = wrapMod((int)MP_temp2_table[slot], v.H);
        float x = MP_temp_table[slot];
        const int steps = (int)L;
        for (int j = 0; j < steps; ++j) {
            const float u = (float)j * invL;
            const float w = u < 0.8f ? 1.25f * u : (u - 0.8f) * -5.0f + 1.0f;
            const int xt = (int)x;
            const float f = x - (float)xt;
            const int xi = wrapMod(xt, v.W), xn = wrapMod(xi + 1, v.W);
            uint16_t *row = v.pic + (size_t)y * v.W * 3;
            const float w1 = (1.0f - f) * a * w;
            pullGrey(row + 3 * xi, w1);
            const float w2 = (1.0f - w1) * a * w;
            pullGrey(row + 3 * xn, w2);
            y = y + 1 >= v.H ? 0 : y + 1;
            x += v.dx;
        }
    }
}

void MP_TaskLayer_calcPixelRain(TaskFuncParams tp)
{
    const RainVars &V = MP_VarsOf<RainVars>(tp);
    const RainVars &v = V;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.base, v.pic, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.opacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.pic + ((size_t)y * v.W + x) * 3); });
}

int MP_calcPixelRain(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    RainVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = 5, layerRow = 4;
    // The geometry decides whether the blend runs, so it is prepared first.
    MP_calcPrepareGeometry(W, H, geoRow, params);
    const bool blend = MP_UseFullTask(params, layerRow);
    const size_t bytes = (size_t)W * (size_t)H * 3 * sizeof(uint16_t);
    const uint16_t *base = src;
    if (src == dst && blend) {
        uint16_t *copy = (uint16_t *)MP_UpdateBuffer(mpart::pictureBytes(W, H, 6));
        if (!copy)
            return MP_ERR_MEMORY;
        std::memcpy(copy, src, bytes);
        base = copy;
    }
    if (dst != src)
        std::memcpy(dst, src, bytes);

    const float d = MP_clamp(mp_finite_or(params->p[0][0], 0.495f), 0.0f, 1.0f);
    const float l = MP_clamp(mp_finite_or(params->p[1][0], 0.4f), 0.0f, 1.0f);
    const float t = MP_clamp(mp_finite_or(params->p[2][0], 0.39f), 0.0f, 1.0f);
    const float q = MP_clamp(mp_finite_or(params->p[3][0], 0.5f), 0.0f, 1.0f);

    V = RainVars{};
    V.W = W;
    V.H = H;
    V.pic = dst;
    V.dx = (t - 0.5f) * 2.0f;
    V.base = base;
    MP_SetLayer(V, params, layerRow);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);

    MP_UI_SetRandomSeed(305419896);
    const int N = (int)(((float)H + (float)W) * 50.0f * (0.01f + 0.99f * d));
    const float lengthScale = std::pow((float)H, 0.6f) * (0.01f + 0.99f * l);
    for (int first = 0; first < N; first += kBatch) {
        const int end = std::min(N, first + kBatch);
        for (int k = first; k < end; ++k) {
            const int slot = k - first;
            MP_temp_table[slot] = (float)(MP_rand() & 0x7fff) * (1.0f / 32768.0f) * (float)W;
            MP_temp2_table[slot] = (float)k / (float)N * (float)H;
            MP_temp3_table[slot] = (float)(MP_rand() & 0x7fff) * (1.0f / 32768.0f) * 0.4f * (1.0f - q);
            const float L = lengthScale * ((float)(MP_rand() & 0x7fff) * (1.0f / 32768.0f) * 0.5f + 0.5f);
            MP_temp4_table[slot] = L < 1.0f ? 1.0f : L;
        }
        V.first = first;
        V.end = end;
        C_AddTask(MP_Task_calcPixelRain, TaskParams);
        C_WaitTasks();
        C_AddMessage(category, (float)first / (float)N * progressdelta + progressstart);
    }

    if (blend)
        MP_RunBlocks(MP_TaskLayer_calcPixelRain, TaskParams, H, 8);
    return 0;
}

} // extern "C"
