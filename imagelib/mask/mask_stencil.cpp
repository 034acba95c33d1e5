/*
 * Clone stencils: the soft copy of a source disc onto a target disc, the
 * forbidden discs of the search, the rim-sample search for the best source
 * of a stencil, and the local-variation preview of the stencil painter.
 *
 * Every entry point takes the library lock: the task block of this file, the
 * shared table MP_temp_table and the per-task result arrays are shared state.
 * Positions and radii come from project files, so they are outside input: a
 * position outside 0..1 (or not a number) skips the stencil. A copy takes its
 * radius as it is (a disc larger than the picture is clipped to it; a radius
 * that is not a finite number skips the stencil); the search and its
 * forbidden discs limit the radius to 0..1 of the shorter picture side before
 * it sizes any loop.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_simd.h"
#include "dispatch/mp_frame.h"
#include "mask/mp_mask.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

extern "C" {
int MP_stencil_rgb[32 * 32 * 32];
float stencil_bestx[MP_STENCIL_MAX_TASKS];
float stencil_besty[MP_STENCIL_MAX_TASKS];
float stencil_bestdist[MP_STENCIL_MAX_TASKS];
}

namespace {

// A radius fraction as used: 0..1, not-a-number as 0.
float clampRadius(float r) { return r > 0.0f ? (r < 1.0f ? r : 1.0f) : 0.0f; }

// A position fraction inside 0..1 (false for not-a-number).
bool inUnit(float v) { return v >= 0.0f && v <= 1.0f; }

struct VariationVars {
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    short *map = nullptr;
    int w = 0, h = 0;
    float exponent = 1.0f;
    int m = 256;
};


inline int dirColour(const uint16_t *p)
{
    return MP_stencil_rgb[((p[0] >> 11) << 10) | ((p[1] >> 11) << 5) | (p[2] >> 11)];
}

// The search computes the full rim sum of every candidate, a row of
// candidates at a time: for one rim sample the error against the target's
// sample is added to the whole row at once, over planes of the channels and
// of the direction colours. The sums are the same integers the candidate-
// by-candidate form adds up (their order does not matter), so every task's
// smallest sum and its first candidate come out unchanged. Task s of t still
// owns the candidate columns s, s + t, ...: a band of rows keeps, for every
// task, its smallest sum and first candidate, and the bands are joined in
// row order.
struct RimSample {
    ptrdiff_t offset; // from the candidate centre in the planes
    int r, g, b, dr, dg, db;
};

struct DenseVars {
    const uint16_t *R = nullptr, *G = nullptr, *B = nullptr;
    const uint8_t *DR = nullptr, *DG = nullptr, *DB = nullptr;
    const unsigned char *forbidden = nullptr;
    int sw = 0, sh = 0, tasks = 1, radius = 0;
    const RimSample *samples = nullptr;
    int count = 0;
    bool wide = false; // sums may pass the 32-bit range
    int64_t start = 0;
    int64_t *bandBest = nullptr; // bands x tasks
    int *bandX = nullptr, *bandY = nullptr;
};


template <class Acc>
MP_ALWAYS_INLINE void addSample(const DenseVars &v, const RimSample &t, size_t base, int n, Acc *acc)
{
    const uint16_t *R = v.R + base + t.offset, *G = v.G + base + t.offset, *B = v.B + base + t.offset;
    const uint8_t *DR = v.DR + base + t.offset, *DG = v.DG + base + t.offset, *DB = v.DB + base + t.offset;
    const int tr = t.r, tg = t.g, tb = t.b, tdr = t.dr, tdg = t.dg, tdb = t.db;
    for (int i = 0; i < n; ++i) {
        const int plain = std::abs((int)R[i] - tr) + std::abs((int)G[i] - tg) + std::abs((int)B[i] - tb);
        const int dir = std::abs((int)DR[i] - tdr) + std::abs((int)DG[i] - tdg) + std::abs((int)DB[i] - tdb);
        acc[i] += (Acc)(plain + 256 * dir);
    }
}

template <class Acc>
MP_ALWAYS_INLINE void rowSums(const DenseVars &v, int y, Acc *acc)
{
    const int c0 = v.radius, n = v.sw - 2 * v.radius;
    const size_t base = (size_t)y * v.sw + c0;
    std::fill(acc, acc + n, (Acc)0);
    for (int k = 0; k < v.count; ++k)
        addSample(v, v.samples[k], base, n, acc);
}

MP_ROW_LOOP void rowSums32(const DenseVars &v, int y, int32_t *acc) { rowSums(v, y, acc); }
MP_ROW_LOOP void rowSums64(const DenseVars &v, int y, int64_t *acc) { rowSums(v, y, acc); }
#if MP_HAVE_AVX2_BUILD
MP_TARGET_AVX2 MP_ROW_LOOP void rowSums32Avx2(const DenseVars &v, int y, int32_t *acc) { rowSums(v, y, acc); }
MP_TARGET_AVX2 MP_ROW_LOOP void rowSums64Avx2(const DenseVars &v, int y, int64_t *acc) { rowSums(v, y, acc); }
#endif

// Band aux1 of the candidate rows y_start..y_end.
void MP_Task_StencilFindBestMatch(TaskFuncParams tp)
{
    const DenseVars &v = *(const DenseVars *)tp.vars;
    const int band = tp.aux1, T = v.tasks, c0 = v.radius, n = v.sw - 2 * v.radius;
    int64_t *best = v.bandBest + (size_t)band * T;
    int *bx = v.bandX + (size_t)band * T, *by = v.bandY + (size_t)band * T;
    for (int s = 0; s < T; ++s) {
        best[s] = v.start;
        bx[s] = by[s] = -1;
    }
    if (n <= 0)
        return;
    const bool avx2 = MP_HAVE_AVX2_BUILD && mp_use_avx2();
    std::vector<int32_t> a32(v.wide ? 0 : (size_t)n);
    std::vector<int64_t> a64(v.wide ? (size_t)n : 0);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        if (MP_UI_GetIsCalculatingCancelRequest())
            break;
#if MP_HAVE_AVX2_BUILD
        if (avx2) {
            if (v.wide)
                rowSums64Avx2(v, y, a64.data());
            else
                rowSums32Avx2(v, y, a32.data());
        } else
#endif
        {
            (void)avx2;
            if (v.wide)
                rowSums64(v, y, a64.data());
            else
                rowSums32(v, y, a32.data());
        }
        const unsigned char *fb = v.forbidden + (size_t)y * v.sw;
        for (int i = 0, s = c0 % T; i < n; ++i, s = s + 1 == T ? 0 : s + 1) {
            const int c = c0 + i;
            if (fb[c])
                continue;
            const int64_t sum = v.wide ? a64[(size_t)i] : (int64_t)a32[(size_t)i];
            if (sum < best[s]) {
                best[s] = sum;
                bx[s] = c;
                by[s] = y;
            }
        }
    }
}

void MP_Task_StencilVariationMap(TaskFuncParams tp)
{
    const VariationVars &v = *(const VariationVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.w; ++x) {
            const uint16_t *p = v.src + ((size_t)y * v.w + x) * 3;
            v.map[(size_t)y * v.w + x] = (short)(((int)p[0] + (int)p[2] + 2 * (int)p[1]) >> 3);
        }
}

void MP_Task_StencilVariationTable(TaskFuncParams tp)
{
    const VariationVars &v = *(const VariationVars *)tp.vars;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i / 65535.0f, v.exponent) * 65535.0f;
}

void MP_Task_StencilVariation(TaskFuncParams tp)
{
    const VariationVars &v = *(const VariationVars *)tp.vars;
    const int W = v.w, H = v.h;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const float b = (float)v.map[(size_t)y * W + x];
            float sum = 0.0f;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) {
                    if (i == 0 && j == 0)
                        continue;
                    const int yy = std::clamp(y + j, 0, H - 1), xx = std::clamp(x + i, 0, W - 1);
                    const float d = b - (float)v.map[(size_t)yy * W + xx];
                    sum += d * d;
                }
            const int F = std::min((int)sqrtf(sum), 65535);
            const int val = (int)MP_temp_table[F];
            uint16_t *p = v.dst + ((size_t)y * W + x) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = (uint16_t)((val * v.m + (int)p[c] * (256 - v.m)) >> 8);
        }
}

// Rows [0, end) (or table entries) in MP_idealThreadCount bands, posted and joined.
void runBands(MP_TaskFunc fn, void *vars, int end)
{
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, vars);
    MP_ForEachBand(end, MP_ThreadBands(), [&](int a, int b) {
        TaskParams.y_start = a;
        TaskParams.y_end = b;
        C_AddTask(fn, TaskParams);
    });
    C_WaitTasks();
}

void copyOne(int width, int height, unsigned short *dst, const unsigned short *src, float tX, float tY, float radius,
             float sX, float sY)
{
    const float R = (float)std::min(width, height) * radius;
    if (!std::isfinite(R))
        return;
    float R2, q;
    if (R > 0.0f) {
        R2 = R * R;
        q = 1.0f / R2;
    } else {
        R2 = 0.000001f;
        q = 999999.9f;
    }
    // The loops never reach past the picture, whatever the radius: offsets
    // beyond its larger side have no pixel on either disc. A radius at or
    // below -1 pixel leaves the offset range empty.
    const float side = (float)std::max(width, height);
    const int r = (int)std::clamp(R, -side, side);
    const int tx = (int)(tX * (float)width), ty = (int)(tY * (float)height);
    const int sx = (int)(sX * (float)width), sy = (int)(sY * (float)height);
    // Only the offsets where both pixels lie in the picture; the order (rows
    // top to bottom, columns left to right) is kept for overlapping discs.
    const int k0 = std::max({-r, -ty, -sy}), k1 = std::min({r, height - 1 - ty, height - 1 - sy});
    const int l0 = std::max({-r, -tx, -sx}), l1 = std::min({r, width - 1 - tx, width - 1 - sx});
    for (int k = k0; k <= k1; ++k)
        for (int l = l0; l <= l1; ++l) {
            const float d = (float)(l * l + k * k);
            if (!(d < R2))
                continue;
            const float e = d * q;
            const int G = (int)((1.0f - e * e) * 4096.0f);
            unsigned short *t = dst + ((size_t)(ty + k) * width + (size_t)(tx + l)) * 3;
            const unsigned short *s = src + ((size_t)(sy + k) * width + (size_t)(sx + l)) * 3;
            for (int c = 0; c < 3; ++c)
                t[c] = (unsigned short)(((int)t[c] * (4096 - G) + (int)s[c] * G) >> 12);
        }
}

} // namespace

extern "C" {

void MP_StencilSetupTables(void)
{
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            for (int k = 0; k < 32; ++k) {
                const float vi = (float)i / 32.0f, vj = (float)j / 32.0f, vk = (float)k / 32.0f;
                const float f = 1.0f / (sqrtf(vi * vi + vj * vj + vk * vk) + 0.001f);
                MP_stencil_rgb[(i << 10) | (j << 5) | k] =
                    ((int)(f * vi * 255.0f) << 16) | ((int)(f * vj * 255.0f) << 8) | (int)(f * vk * 255.0f);
            }
}

int MP_UI_StencilCopy(int width, int height, unsigned short *dst, unsigned short *src, float tX, float tY, float radius,
                      float sX, float sY)
{
    if (!dst || !src)
        return MP_ERR_BUFFER;
    if (width <= 0 || height <= 0)
        return 0;
    MP_LibGuard lock;
    if (inUnit(tX) && inUnit(tY) && inUnit(sX) && inUnit(sY))
        copyOne(width, height, dst, src, tX, tY, radius, sX, sY);
    return 0;
}

void MP_UI_StencilCopyAll(int n, float *dstX, float *dstY, float *radius, float *srcX, float *srcY, int width,
                          int height, unsigned short *dst, unsigned short *src)
{
    if (!dstX || !dstY || !radius || !srcX || !srcY || !dst || !src || n <= 0 || width <= 0 || height <= 0)
        return;
    MP_LibGuard lock;
    for (int i = 0; i < n; ++i)
        if (inUnit(dstX[i]) && inUnit(dstY[i]) && inUnit(srcX[i]) && inUnit(srcY[i]))
            copyOne(width, height, dst, src, dstX[i], dstY[i], radius[i], srcX[i], srcY[i]);
}

int MP_StencilSetForbidden(int width, int height, unsigned char *map, float cX, float cY, float radius)
{
    if (!map)
        return MP_ERR_BUFFER;
    if (width <= 0 || height <= 0 || !std::isfinite(cX) || !std::isfinite(cY))
        return 0;
    const float R = (float)std::min(width, height) * clampRadius(radius);
    const float R2 = R > 0.0f ? R * R : 0.000001f;
    const int r = (int)R;
    // The centre as a pixel, limited so that far-off centres cannot overflow.
    const float big = 4.0f * (float)std::max(width, height);
    const int x = (int)std::clamp(cX * (float)width, -big, big), y = (int)std::clamp(cY * (float)height, -big, big);
    const int k0 = std::max(-r, -y), k1 = std::min(r, height - 1 - y);
    const int l0 = std::max(-r, -x), l1 = std::min(r, width - 1 - x);
    for (int k = k0; k <= k1; ++k)
        for (int l = l0; l <= l1; ++l)
            if ((float)(l * l) < R2 - (float)(k * k))
                map[(size_t)(y + k) * width + (size_t)(x + l)] = 1;
    return 0;
}

int MP_MT_StencilFindBestMatch(int n, int index, float *dstX, float *dstY, float *radius, int width, float scale,
                               int height, unsigned short *picture, float *bestX, float *bestY)
{
    if (!dstX || !dstY || !radius || !bestX || !bestY || !picture || n <= 0 || index < 0 || index >= n || width <= 0 ||
        height <= 0)
        return MP_ERR_BUFFER;
    MP_LibGuard lock;
    const double t0 = MP_UI_GetActualTime();
    const float rad = clampRadius(radius[index]);
    float meanError = 0.0f;
    int result = MP_STENCIL_NO_SOURCE;
    *bestX = -1.0f;
    *bestY = -1.0f;
    auto report = [&]() {
        MP_LogTiming("%6.2f ms - MP_StencilFindBestMatch - r=%4.2f - ME: %8.6f\n", MP_UI_CalcTimeDifference(t0),
                     (double)rad, (double)meanError);
    };
    if (!inUnit(dstX[index]) || !inUnit(dstY[index])) {
        report();
        return MP_STENCIL_NO_SOURCE;
    }

    // Working size.
    float fw = (float)width, fh = (float)height;
    if (scale < 1.0f) {
        const float A = (float)width * (float)height * (0.75f * std::max(scale, 0.0f) + 0.25f);
        while (fw * fh > A && fw >= 2.0f && fh >= 2.0f) {
            fw *= 0.99f;
            fh *= 0.99f;
        }
    }
    const int sw = std::max(1, (int)fw), sh = std::max(1, (int)fh);
    // The working picture is the caller's own at full size (it is only read).
    const bool zoomed = sw != width || sh != height;
    uint16_t *work = zoomed ? (uint16_t *)std::malloc((size_t)sw * sh * 6) : nullptr;
    unsigned char *forbidden = (unsigned char *)std::calloc((size_t)sw * sh, 1);
    if ((zoomed && !work) || !forbidden) {
        std::free(work);
        std::free(forbidden);
        report();
        return MP_ERR_MEMORY;
    }
    if (zoomed)
        MP_MT_zoomPreviewPicture(picture, work, (float)sw, (float)sh, (float)sw, (float)width, (float)height, 0.0f,
                                 0.0f, (float)width, (float)height);

    const float extra = 1.0f / (float)std::min(width, height);
    // Cannot fail: the map was allocated above (only a null map is refused).
    for (int i = 0; i < n; ++i)
        (void)MP_StencilSetForbidden(sw, sh, forbidden, dstX[i], dstY[i], clampRadius(radius[i]) + rad + extra);

    // Rim samples.
    const float m = (float)std::min(sw, sh);
    const float R = m * rad;
    const float g = std::max(1.0f, m * rad * 1.5707964f);
    const int D = (int)g;
    std::vector<int> dx((size_t)D * 5), dy((size_t)D * 5);
    std::vector<unsigned char> useDir((size_t)D);
    static const float kRing[5] = {1.0f, 0.9375f, 0.875f, 0.8125f, 0.75f};
    const int tx = (int)(dstX[index] * (float)sw), ty = (int)(dstY[index] * (float)sh);
    int used = 0;
    for (int d = 0; d < D; ++d) {
        const float a = (float)d / g * 6.2831855f;
        for (int k = 0; k < 5; ++k) {
            const float dist = R * kRing[k];
            dx[(size_t)d * 5 + k] = (int)(sinf(a) * dist);
            dy[(size_t)d * 5 + k] = (int)(dist * cosf(a));
        }
        const int ox = tx + dx[(size_t)d * 5], oy = ty + dy[(size_t)d * 5];
        useDir[(size_t)d] = ox >= 0 && ox < sw && oy >= 0 && oy < sh && tx < sw && ty < sh;
        used += useDir[(size_t)d];
    }

    // Planes of the channels and the direction colours.
    const size_t N = (size_t)sw * sh;
    uint16_t *planes = (uint16_t *)std::malloc(N * 3 * sizeof(uint16_t));
    uint8_t *dirs = (uint8_t *)std::malloc(N * 3);
    if (!planes || !dirs) {
        std::free(planes);
        std::free(dirs);
        std::free(work);
        std::free(forbidden);
        report();
        return MP_ERR_MEMORY;
    }
    for (size_t i = 0; i < N; ++i) {
        const uint16_t *q = (zoomed ? work : picture) + i * 3;
        const int col = dirColour(q);
        planes[i] = q[0];
        planes[N + i] = q[1];
        planes[2 * N + i] = q[2];
        dirs[i] = (uint8_t)((col >> 16) & 255);
        dirs[N + i] = (uint8_t)((col >> 8) & 255);
        dirs[2 * N + i] = (uint8_t)(col & 255);
    }
    std::vector<RimSample> rim;
    rim.reserve((size_t)used * 5);
    for (int d = 0; d < D; ++d) {
        if (!useDir[(size_t)d])
            continue;
        for (int k = 0; k < 5; ++k) {
            const int ox = dx[(size_t)d * 5 + k], oy = dy[(size_t)d * 5 + k];
            const size_t at = (size_t)(ty + oy) * sw + (size_t)(tx + ox);
            RimSample t;
            t.offset = (ptrdiff_t)oy * sw + ox;
            t.r = planes[at];
            t.g = planes[N + at];
            t.b = planes[2 * N + at];
            t.dr = dirs[at];
            t.dg = dirs[N + at];
            t.db = dirs[2 * N + at];
            rim.push_back(t);
        }
    }
    std::free(work);
    work = nullptr;

    DenseVars v{};
    v.R = planes;
    v.G = planes + N;
    v.B = planes + 2 * N;
    v.DR = dirs;
    v.DG = dirs + N;
    v.DB = dirs + 2 * N;
    v.forbidden = forbidden;
    v.sw = sw;
    v.sh = sh;
    v.tasks = std::clamp(MP_idealThreadCount, 1, MP_STENCIL_MAX_TASKS);
    v.radius = (int)R;
    v.samples = rim.data();
    v.count = (int)rim.size();
    // One sample adds at most 3 * 65535 + 256 * 3 * 255.
    v.wide = (int64_t)v.count * 392445 > (int64_t)INT32_MAX;
    v.start = (int64_t)((double)g * 5.0 * 3.0 * 65535.0);
    const int samples = used * 5;

    std::vector<std::pair<int, int>> bands;
    MP_ForEachBand(std::max(0, sh - 2 * v.radius), MP_RowBandCount(),
                   [&](int a, int b) { bands.emplace_back(v.radius + a, v.radius + b); });
    std::vector<int64_t> bandBest(bands.size() * v.tasks);
    std::vector<int> bandX(bands.size() * v.tasks), bandY(bands.size() * v.tasks);
    v.bandBest = bandBest.data();
    v.bandX = bandX.data();
    v.bandY = bandY.data();
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    for (size_t j = 0; j < bands.size(); ++j) {
        TaskParams.y_start = bands[j].first;
        TaskParams.y_end = bands[j].second;
        TaskParams.aux1 = (int)j;
        C_AddTask(MP_Task_StencilFindBestMatch, TaskParams);
    }
    C_WaitTasks();

    // The winner is the smallest error, on equal errors the earliest
    // candidate in row order (row, then column): the column classes follow
    // the thread count, so the class index must not decide a tie.
    int winner = 0;
    int64_t winBest = v.start;
    int winX = -1, winY = -1;
    for (int s = 0; s < v.tasks; ++s) {
        int64_t best = v.start;
        int bx = -1, by = -1;
        for (size_t j = 0; j < bands.size(); ++j) {
            const size_t e = j * v.tasks + s;
            if (bandX[e] >= 0 && bandBest[e] < best) {
                best = bandBest[e];
                bx = bandX[e];
                by = bandY[e];
            }
        }
        if (bx >= 0 && (winX < 0 || best < winBest || (best == winBest && (by < winY || (by == winY && bx < winX))))) {
            winner = s;
            winBest = best;
            winX = bx;
            winY = by;
        }
        if (bx >= 0) {
            stencil_bestx[s] = (float)bx / (float)sw;
            stencil_besty[s] = (float)by / (float)sh;
            stencil_bestdist[s] = samples > 0 ? (float)best / 65535.0f / 3.0f / (float)samples : 0.0f;
        } else {
            stencil_bestx[s] = -1.0f;
            stencil_besty[s] = -1.0f;
            stencil_bestdist[s] = FLT_MAX;
        }
    }

    std::free(planes);
    std::free(dirs);
    std::free(work);
    std::free(forbidden);
    if (MP_UI_GetIsCalculatingCancelRequest()) {
        // A cancelled search found nothing: the caller keeps its source.
        report();
        return MP_CANCELLED;
    }
    if (stencil_bestx[winner] >= 0.0f) {
        *bestX = stencil_bestx[winner];
        *bestY = stencil_besty[winner];
        meanError = stencil_bestdist[winner];
        result = 0;
    }
    report();
    return result;
}

void MP_UI_StencilCalcVariationToBuffer(int width, int height, unsigned short *src, unsigned short *dst, float strength)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    MP_LibGuard lock;
    short *map = (short *)std::malloc((size_t)width * height * sizeof(short));
    if (!map)
        return;
    const float s = strength >= 0.0f ? (strength <= 1.0f ? strength : 1.0f) : 0.0f;
    VariationVars v{};
    v.src = src;
    v.dst = dst;
    v.map = map;
    v.w = width;
    v.h = height;
    runBands(MP_Task_StencilVariationMap, &v, height);

    MP_Params *p = (MP_Params *)std::calloc(1, sizeof(MP_Params));
    if (!p) {
        std::free(map);
        return;
    }
    p->p[0][0] = 6.0f;
    p->p[1][0] = 2.0f;
    // The entry returns nothing: a failed blur (no memory) leaves the
    // variation map unblurred, and the picture made from it stays valid.
    (void)MP_BlurSignedShortBuffer(width, height, map, map, 2, 2, p);

    v.exponent = 2.0f * (0.8f - 0.5f * s);
    runBands(MP_Task_StencilVariationTable, &v, 65536);
    v.m = (int)(256.0f * (0.96f + 0.04f * s));
    runBands(MP_Task_StencilVariation, &v, height);
    std::free(map);
    v.map = nullptr;

    // Stretched between its own luminance bounds.
    std::memset(p, 0, sizeof(MP_Params));
    p->lumr = MP_LuminanzConv[0];
    p->lumg = MP_LuminanzConv[1];
    p->lumb = MP_LuminanzConv[2];
    p->lummin = 0.1f;
    p->lummax = 0.9f;
    MP_UI_GetMinMaxLuminance(dst, (float)width, (float)height, &p->lummin, &p->lummax);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = MP_UI_GetLoopstep();
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = 0.0f;
    p->p[0][1] = 100.0f;
    p->width = width;
    p->height = height;
    // Fails only for want of memory, before dst is written: the variation
    // then stays unstretched, still a whole picture.
    (void)MP_calcPixelautomaticbwpoint(width, height, dst, dst, 6, 6, p);
    std::free(p);
}

} // extern "C"
