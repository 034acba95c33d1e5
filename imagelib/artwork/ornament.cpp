/*
 * Ornament: a seeded, mirror-symmetric ornament of soft round dots strung
 * along wavy rays from the picture's corners, laid over the photograph in a
 * chosen colour.
 *
 * The dots are stamped into a 16-bit density picture; every dot is stamped
 * at its four mirror positions and again with its coordinates swapped. The
 * dot tasks of one phase stamp into the same density picture at the same
 * time, so each position is raised with an atomic maximum: the result is the
 * per-position maximum over all stamps, whatever the order.
 *
 * A ray skips a dot that moved less than half a pixel from the last one it
 * stamped; that walk restarts at the start of every dot range. The dots are
 * therefore split into a fixed number of ranges, not one per thread, so the
 * ornament is the same on every machine and for every thread count.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kProfileSize = 100000; /* entries of the radius and attraction profiles */
constexpr int kRangesPerPhase = 8;   /* dot ranges per phase of the dot pass */

struct OrnamentVars {
    int W, H;
    uint16_t *density;
    float E15;
    float f[6];
    float rays;
    float c00002;
    const float *radius;
    const float *attraction;
    int N;
    /* final tasks */
    const uint16_t *src;
    uint16_t *dst;
    int layerType;
    float opacity;
    float colour[3];
};


/* Value v at (x, y) and its three mirror positions. */
inline void stampMirrored(const OrnamentVars &v, int x, int y, uint16_t val)
{
    const int W = v.W, H = v.H;
    MP_AtomicMax16(v.density + (size_t)y * W + x, val);
    MP_AtomicMax16(v.density + (size_t)y * W + (W - 1 - x), val);
    MP_AtomicMax16(v.density + (size_t)(H - 1 - y) * W + x, val);
    MP_AtomicMax16(v.density + (size_t)(H - 1 - y) * W + (W - 1 - x), val);
}

/* One soft dot of radius rho at (X, Y), and its swapped copy. */
inline void stampDot(const OrnamentVars &v, float X, float Y, float rho)
{
    const float rho2 = rho * rho;
    const int e = (int)(rho + 0.5f);
    const int xi = (int)X, yi = (int)Y;
    const float scale = 65535.0f / rho2;
    // Positions past both sides of the picture are never written, plain or
    // swapped.
    const int lim = std::max(v.W, v.H) - 1;
    for (int y = std::max(0, yi - e); y <= std::min(yi + e, lim); ++y)
        for (int x = std::max(0, xi - e); x <= std::min(xi + e, lim); ++x) {
            const float ddx = (float)x - X, ddy = (float)y - Y;
            const float d2 = ddx * ddx + ddy * ddy;
            if (!(d2 < rho2))
                continue;
            const int idx = std::min(65535, std::max(0, (int)(d2 * scale)));
            const uint16_t val = (uint16_t)MP_itemp_table[idx];
            if (x < v.W && y < v.H && val > __atomic_load_n(v.density + (size_t)y * v.W + x, __ATOMIC_RELAXED))
                stampMirrored(v, x, y, val);
            if (y < v.W && x < v.H && val > __atomic_load_n(v.density + (size_t)x * v.W + y, __ATOMIC_RELAXED))
                stampMirrored(v, y, x, val);
        }
}

/* The final pass over the task's columns, all rows: the colour mixed in by
 * the density, with the layer blend and geometry (full) or in 14-bit fixed
 * point (reduced). */
template <bool Full>
void finalColumns(const OrnamentVars &V, const TaskFuncParams &tp)
{
    const OrnamentVars &v = V;
    if (Full) {
        MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, v.src, v.dst, v.W, tp.x_start, tp.x_end, 0, v.H, v.layerType,
                                             v.opacity, [&v](int x, int y, MP_float3 s, const uint16_t *) {
                                                 const float b = (float)v.density[(size_t)y * v.W + x] * kInv65535;
                                                 return MP_float3{s.x * (1.0f - b) + v.colour[0] * b,
                                                                  s.y * (1.0f - b) + v.colour[1] * b,
                                                                  s.z * (1.0f - b) + v.colour[2] * b};
                                             });
        return;
    }
    int C[3];
    for (int k = 0; k < 3; ++k)
        C[k] = (int)(v.colour[k] * 65535.0f);
    for (int y = 0; y < v.H; ++y)
        for (int x = tp.x_start; x < tp.x_end; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const int m = v.density[i] >> 2;
            const uint16_t *s = v.src + i * 3;
            uint16_t *d = v.dst + i * 3;
            for (int k = 0; k < 3; ++k)
                d[k] = (uint16_t)(((int)s[k] * (16384 - m) + C[k] * m) >> 14);
        }
}

} // namespace

extern "C" {

void MP_TaskDots_calcPixelOrnament(TaskFuncParams tp)
{
    const OrnamentVars &V = MP_VarsOf<OrnamentVars>(tp);
    const OrnamentVars &v = V;
    const int rays = (int)v.rays;
    for (int k = 0; k < rays; ++k) {
        const float q = (float)k / v.rays;
        const float s = (0.5f * (float)k + 1.9f) * q + 1.0f;
        float w[6];
        for (int m = 0; m < 6; ++m)
            w[m] = mpart::kPi * (v.f[m] * s * v.c00002);
        const float a = (0.5f + q) * v.E15;
        float Xp = -100000000.0f, Yp = -100000000.0f;
        for (int i = tp.y_start; i < tp.y_end; ++i) {
            const float fi = (float)i;
            const float X =
                (v.c00002 * fi + 0.4f * std::sin(fi * w[0]) + 0.2f * std::sin(fi * w[2]) + 0.1f * std::sin(fi * w[4])) *
                0.5f * a * (float)v.W;
            const float Y = (0.4f * std::sin(fi * w[1]) + 0.2f * std::sin(fi * w[3]) + 0.1f * std::sin(fi * w[5])) *
                            0.25f * a * v.attraction[i] * (float)v.H;
            if (!(std::fabs(X - Xp) > 0.5f || std::fabs(Y - Yp) > 0.5f))
                continue;
            stampDot(v, X, Y, v.radius[i]);
            Xp = X;
            Yp = Y;
        }
    }
}

void MP_Task_calcPixelOrnament(TaskFuncParams tp) { finalColumns<true>(MP_VarsOf<OrnamentVars>(tp), tp); }
void MP_Task_calcPixelOrnament_reduced(TaskFuncParams tp) { finalColumns<false>(MP_VarsOf<OrnamentVars>(tp), tp); }

int MP_calcPixelOrnament(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    OrnamentVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = 9, layerRow = 8;
    uint16_t *density = (uint16_t *)MP_UpdateBuffer((size_t)W * (size_t)H * sizeof(uint16_t));
    float *radius = (float *)std::malloc(kProfileSize * sizeof(float));
    float *attraction = (float *)std::malloc(kProfileSize * sizeof(float));
    if (!density || !radius || !attraction) {
        std::free(radius);
        std::free(attraction);
        return MP_ERR_MEMORY;
    }

    auto slider = [params](int row, float def) { return MP_clamp(mp_finite_or(params->p[row][0], def), 0.0f, 1.0f); };
    const float length = slider(0, 0.5f), size = slider(1, 0.4f), extent = slider(2, 0.35f);
    const float rayS = slider(3, 0.75f), fluct = slider(4, 0.5f), attract = slider(5, 0.5f);
    const float chance = slider(6, 0.5f);
    const float psf = MP_clamp(mp_finite_or(params->previewscalingfactor, 1.0f), 0.0f, 4.0f);

    MP_UI_SetRandomSeed((int)2271560481u);
    const int nseed = (int)(chance * 10000.0f);
    for (int k = 0; k <= nseed; ++k) {
        const int hi = MP_rand(), lo = MP_rand();
        MP_UI_SetRandomSeed(((hi & 0x7fff) << 16) + (lo & 0x7fff));
    }
    MP_calcPrepareGeometry(W, H, geoRow, params);
    std::memset(density, 0, (size_t)W * (size_t)H * sizeof(uint16_t));
    int R[6];
    for (int k = 0; k < 6; ++k)
        R[k] = MP_rand();

    V = OrnamentVars{};
    V.W = W;
    V.H = H;
    V.density = density;
    V.E15 = 1.5f * extent;
    const float c = 1.0f + length * 50000.0f * V.E15;
    const int N = std::min(kProfileSize, std::max(1, (int)c)); // the two profiles hold the dots of a ray
    const float invc = 1.0f / c;
    for (int i = 0; i < N; ++i) {
        const float t = (float)i * invc;
        radius[i] = std::sqrt(std::max(0.0f, sinf(mpart::kPi * t))) * (1.0f + 49.0f * size) * psf;
        attraction[i] = (1.0f - powf(t, 0.25f)) * attract + (1.0f - attract);
    }
    MP_itemp_table[0] = 65535;
    for (int i = 1; i < 65536; ++i)
        MP_itemp_table[i] = (int)(std::sqrt(1.0f - std::sqrt((float)i * kInv65535)) * 65535.0f);

    const float Fl = (2.0f * fluct + 0.05f) * 2.0f;
    auto unit = [&](int r) { return (float)(r & 0x7fff) / 32767.0f; };
    V.f[0] = (unit(R[0]) * 0.75f + 0.25f) * Fl;
    V.f[1] = (unit(R[1]) * 0.75f + 0.25f) * Fl;
    V.f[2] = (unit(R[2]) * 1.5f + 0.5f) * Fl;
    V.f[3] = (unit(R[3]) * 1.5f + 0.5f) * Fl;
    V.f[4] = (unit(R[4]) * 2.0f + 1.0f) * Fl;
    V.f[5] = (unit(R[5]) * 2.0f + 1.0f) * Fl;
    V.rays = rayS * 39.0f + 1.1f;
    V.c00002 = 0.00002f;
    V.radius = radius;
    V.attraction = attraction;
    V.N = N;

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    const float Nf = (float)N;
    const int n = kRangesPerPhase;
    for (int j = 0; j < 4; ++j) {
        for (int m = 0; m < n; ++m) {
            TaskFuncParams tp = TaskParams;
            tp.y_start = (int)((float)m * Nf / (float)(4 * n) + (float)j * 0.25f * Nf);
            tp.y_end = std::min(N, (int)((float)j * 0.25f * Nf + (float)(m + 1) * Nf / (float)(4 * n)));
            if (j == 3 && m == n - 1)
                tp.y_end = N;
            if (tp.y_end > tp.y_start)
                C_AddTask(MP_TaskDots_calcPixelOrnament, tp);
        }
        C_WaitTasks();
        C_AddMessage(category, (float)(j + 1) * 0.25f * progressdelta + progressstart);
    }

    V.src = src;
    V.dst = dst;
    MP_SetLayer(V, params, layerRow);
    for (int k = 0; k < 3; ++k)
        V.colour[k] = MP_clamp(mp_finite_or(params->p[7][2 + k], 1.0f), 0.0f, 1.0f);
    const MP_TaskFunc task =
        MP_UseFullTask(params, layerRow) ? MP_Task_calcPixelOrnament : MP_Task_calcPixelOrnament_reduced;
    // Column stripes: every block and its tasks divide the columns; the last
    // stripe always ends at the last column.
    const int P = MP_ThreadBands();
    const int T = MP_RowBandCount();
    const int nb = MP_BlockCount(H, P);
    int start = 0;
    for (int b = 0; b < nb; ++b) {
        for (int t = 1; t <= T; ++t) {
            int end = (int)((float)t * (float)W / (float)(nb * T) + (float)b / (float)nb * (float)W);
            if (end > W || (b == nb - 1 && t == T))
                end = W;
            if (end <= start)
                continue;
            TaskFuncParams tp = TaskParams;
            tp.x_start = start;
            tp.x_end = end;
            tp.y_start = 0;
            tp.y_end = H;
            C_AddTask(task, tp);
            start = end;
        }
        C_WaitTasks();
    }
    std::free(radius);
    std::free(attraction);
    return 0;
}

} // extern "C"
