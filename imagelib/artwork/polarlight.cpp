/*
 * Polar light: a curtain of light along a line the user places, wavering
 * with sums of sines whose frequencies come from the seeded random
 * generator, brightest near its lower edge, added to the picture.
 *
 * The light is added to the destination as the kernel finds it; when the
 * source and the destination are different pictures the source is copied
 * into the destination first, so the result is always the picture plus the
 * aurora and never whatever the destination held before.
 *
 * The curtain tasks each walk all samples but write only the rows of their
 * own range, so no two tasks touch one pixel; the pass covers only the rows
 * the curtain can reach, found beforehand with the same formulas.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const int kProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

struct PolarVars {
    int W, H;
    uint16_t *dst;
    const uint16_t *base; /* the untouched source, for the blend */
    float x1, y1;         /* line start in pixels */
    float dx, dy;         /* line vector in pixels */
    float A;              /* sample count */
    float e;              /* fluctuation */
    float heightF;        /* "Höhe" */
    float I;              /* intensity */
    float colour[3];
    float fx1, fx2, fh1, fh2, fs1, fs2, fs3, fy1, fy2;
    int layerType;
    float opacity;
};


/* The sample's column position (a float). */
inline float sampleX(const PolarVars &v, float c, float u)
{
    return v.dx * c + v.x1 + v.dx * std::sin(u * v.fx1) * 0.05f + std::sin(u * v.fx2) * v.dx * 0.03f;
}

/* The curtain of a sample: top row t, height h, profile step. */
struct Curtain {
    int t, h;
    float step;
};

inline Curtain sampleCurtain(const PolarVars &v, float c, float u)
{
    const int ly = (int)(v.dy * c + v.y1);
    int h = (int)((0.1f * std::sin(u * v.fh1) + 0.05f * std::sin(u * v.fh2) + 0.7f) * v.heightF * (float)v.H *
                  ((float)ly / (float)v.H * -0.8f + 1.0f));
    int half;
    float step;
    if (h < 1) {
        h = 1;
        half = 0;
        step = 12.0f;
    } else {
        half = h >> 1;
        step = 12.0f / (float)h;
    }
    const int t =
        ly + (int)((v.dy * std::sin(u * v.fy1) * 0.05f + std::sin(u * v.fy2) * v.dy * 0.03f) * 0.5f * v.e) - half;
    return Curtain{t, h, step};
}

inline float sampleStrength(const PolarVars &v, float n, float u)
{
    const float q = std::fabs(0.5f * v.A - n) / (0.5f * v.A);
    return (1.0f - q * q) *
           (std::sin(u * v.fs1) * 0.15f + std::sin(u * v.fs2) * 0.1f + std::sin(u * v.fs3) * 0.05f + 0.4f);
}

/* A frequency from one random number. */
inline float frequency(float c) { return (1.0f + (float)(MP_rand() & 0x7fff) / 26384.0f) * c; }

} // namespace

extern "C" {

void MP_Task_calcPixelPolarLight(TaskFuncParams tp)
{
    const PolarVars &V = MP_VarsOf<PolarVars>(tp);
    const PolarVars &v = V;
    const int r0 = tp.y_start, r1 = tp.y_end;
    float xprev = v.dx > 0.0f ? -1e9f : (v.dx < 0.0f ? 1e9f : 0.0f);
    for (int n = 0; (float)n < v.A; ++n) {
        const float c = (float)n / v.A;
        const float u = mpart::kPi * c * v.e;
        const float x = sampleX(v, c, u);
        const bool onward = v.dx > 0.0f ? x > xprev : (v.dx < 0.0f ? x < xprev : true);
        if (!onward || !(x >= 1.0f && x < (float)(v.W - 1)))
            continue;
        const int col = (int)x;
        const float s = sampleStrength(v, (float)n, u);
        if (!(s * v.I > 0.05f)) {
            xprev = x;
            continue;
        }
        const Curtain cu = sampleCurtain(v, c, u);
        const float fr = x - (float)col;
        int w0[3], w1[3];
        for (int k = 0; k < 3; ++k) {
            w0[k] = (int)(v.colour[k] * v.I * s * 256.0f * (1.0f - fr));
            w1[k] = (int)(v.colour[k] * v.I * s * 256.0f * fr);
        }
        for (int j = std::max(0, r0 - cu.t); j < cu.h && cu.t + j < r1; ++j) {
            const float a = (float)j * cu.step;
            const int ai = (int)a;
            const int f = (int)((a - (float)ai) * 256.0f);
            const int pv = (256 - f) * kProfile[ai] + f * kProfile[ai + 1];
            uint16_t *px = v.dst + ((size_t)(cu.t + j) * v.W + col) * 3;
            for (int k = 0; k < 3; ++k) {
                px[k] = (uint16_t)std::min(65535, (int)px[k] + ((w0[k] * pv) >> 16));
                px[3 + k] = (uint16_t)std::min(65535, (int)px[3 + k] + ((w1[k] * pv) >> 16));
            }
        }
        xprev = x;
    }
}

void MP_TaskLayer_calcPixelPolarLight(TaskFuncParams tp)
{
    const PolarVars &V = MP_VarsOf<PolarVars>(tp);
    const PolarVars &v = V;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.base, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.opacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.dst + ((size_t)y * v.W + x) * 3); });
}

int MP_calcPixelPolarLight(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    PolarVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = 7, layerRow = 6;
    const size_t bytes = (size_t)W * (size_t)H * 3 * sizeof(uint16_t);
    uint16_t *copy = (uint16_t *)MP_UpdateBuffer(mpart::pictureBytes(W, H, 6));
    if (!copy)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(W, H, geoRow, params);
    std::memcpy(copy, src, bytes);
    if (dst != src)
        std::memcpy(dst, src, bytes);

    V = PolarVars{};
    V.W = W;
    V.H = H;
    V.dst = dst;
    V.base = copy;
    // Line ends far outside the picture draw nothing but keep the sample
    // count bounded.
    const float x1 = MP_clamp(mp_finite_or(params->p[4][0], 0.1f), -4.0f, 5.0f);
    const float y1 = MP_clamp(mp_finite_or(params->p[4][1], 0.15f), -4.0f, 5.0f);
    const float x2 = MP_clamp(mp_finite_or(params->p[4][2], 0.9f), -4.0f, 5.0f);
    const float y2 = MP_clamp(mp_finite_or(params->p[4][3], 0.35f), -4.0f, 5.0f);
    V.x1 = x1 * (float)W;
    V.y1 = y1 * (float)H;
    V.dx = x2 * (float)W - V.x1;
    V.dy = y2 * (float)H - V.y1;
    V.A = std::max(1.0f, 10.0f * std::sqrt(V.dx * V.dx + V.dy * V.dy));
    V.e = 0.7f * MP_clamp(mp_finite_or(params->p[2][0], 0.7f), 0.0f, 1.0f);
    V.heightF = MP_clamp(mp_finite_or(params->p[1][0], 0.25f), 0.0f, 1.0f);
    V.I = 25.0f * MP_clamp(mp_finite_or(params->p[0][0], 0.5f), 0.0f, 1.0f);
    V.colour[0] = MP_clamp(mp_finite_or(params->p[5][2], 0.55f), 0.0f, 1.0f);
    V.colour[1] = MP_clamp(mp_finite_or(params->p[5][3], 0.98f), 0.0f, 1.0f);
    V.colour[2] = MP_clamp(mp_finite_or(params->p[5][4], 0.69f), 0.0f, 1.0f);
    MP_SetLayer(V, params, layerRow);

    const float variant = MP_clamp(mp_finite_or(params->p[3][0], 0.3f), 0.0f, 1.0f) * 100.0f;
    MP_UI_SetRandomSeed(305419896);
    for (int k = 0; (float)k < variant; ++k) {
        const int r1 = MP_rand() & 0x7fff, r2 = MP_rand() & 0x7fff;
        MP_UI_SetRandomSeed(r2 * 32768 + r1);
    }
    V.fx1 = frequency(2.97f);
    V.fx2 = frequency(5.77f);
    V.fh1 = frequency(1.79f);
    V.fh2 = frequency(7.53f);
    V.fs1 = frequency(5.34f);
    V.fs2 = frequency(13.97f);
    V.fs3 = frequency(37.33f);
    V.fy1 = frequency(3.75f);
    V.fy2 = frequency(11.11f);

    // The rows the curtain can reach: every sample whose column lies in the
    // picture, with its full curtain.
    int bandStart = INT_MAX, bandEnd = INT_MIN;
    for (int n = 0; (float)n < V.A; ++n) {
        const float c = (float)n / V.A;
        const float u = mpart::kPi * c * V.e;
        const float x = sampleX(V, c, u);
        if (!(x >= 0.0f && x < (float)W))
            continue;
        const Curtain cu = sampleCurtain(V, c, u);
        bandStart = std::min(bandStart, cu.t);
        bandEnd = std::max(bandEnd, cu.t + cu.h);
    }
    bandStart = std::max(bandStart, 0);
    bandEnd = std::min(bandEnd, H);

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    if (bandStart < bandEnd) {
        const int T = MP_RowBandCount();
        const int rows = bandEnd - bandStart;
        MP_ForEachBand(rows, T, [&](int a, int b) {
            TaskFuncParams tp = TaskParams;
            tp.y_start = bandStart + a;
            tp.y_end = bandStart + b;
            C_AddTask(MP_Task_calcPixelPolarLight, tp);
        });
        C_WaitTasks();
    }
    if (MP_UseFullTask(params, layerRow))
        MP_RunBlocks(MP_TaskLayer_calcPixelPolarLight, TaskParams, H, 0);
    return 0;
}

} // extern "C"
