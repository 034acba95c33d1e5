/*
 * High-definition sharpen: an unsharp mask whose blur does not cross edges.
 * Each pixel is compared with the pixels of a diamond search window by the
 * similarity of their diamond patches; the similarity-weighted mean N of the
 * window is the blur, and the sharpened value pushes the pixel away from N.
 * A curve over the luminance decides how much of the sharpened value is
 * taken, then the layer blend and the selective geometry apply.
 *
 *  - HD chrominance: similarity per colour channel, tasks over row bands.
 *  - HD / UHD luminance: similarity on the luminance (one weight for the
 *    three channels), result pushed 20 % further, tasks over runs of
 *    columns of column blocks.
 *
 * The source is first converted into a float picture in the scratch buffer,
 * so the pixel tasks read only that picture: source and destination may be
 * one buffer. The similarity weight exp(-d^2/h^2) is looked up in
 * MP_temp_table by the distance quantised to 1/65535, the masking curve in
 * MP_temp2_table.
 *
 * Interior pixels (no clipping possible) go through a form whose patch sum
 * is unrolled per radius; it visits the same offsets in the same order with
 * the same weights as the clipped form, so both give bit-identical results.
 */
#include "MP_calc.h"
#include "core/mp_lock.h"
#include "core/mp_settings.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "sharpen/mp_hdsharpen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

constexpr float kInv65535 = 1.0f / 65535.0f;
constexpr int kHDGeometryRow = 4;
constexpr int kHDBlendRow = 3;
constexpr int kHDCurveRow = 2;

constexpr int kChromaMaxK = 20, kChromaMaxL = 20;
constexpr int kLumMaxK = 5, kLumMaxL = 40;
/* Offsets of a diamond of radius r: 2 r^2 + 2 r + 1. */
constexpr int diamondSize(int r) { return 2 * r * r + 2 * r + 1; }
constexpr int kMaxPatch = diamondSize(kChromaMaxK);
constexpr int kMaxSearch = diamondSize(kLumMaxL);

MP_HDSharpenVars V;
TaskFuncParams TaskParams;

inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

/* Index of a patch distance into the similarity table (0..65535). */
inline int distIndex(float d) { return d < 65535.0f ? (int)d : 65535; }

/* Index of the masking curve: the low 16 bits of the truncated 65535 Y. */
inline int curveIndex(float Y)
{
    const float t = 65535.0f * Y;
    if (!(t >= 0.0f) || !(t < 2147483520.0f))
        return 0;
    return (int)t & 0xFFFF;
}

/* Patch offsets of the full diamond of radius K, rows top to bottom, and
 * their weights normalised to 65535 over the whole diamond. */
struct Patch {
    int n = 0;
    int dx[kMaxPatch], dy[kMaxPatch];
    float w[kMaxPatch];   /* exp(-(dx^2 + dy^2) / a^2) */
    float wn[kMaxPatch];  /* w * 65535 / sum w */
    ptrdiff_t off[kMaxPatch];

    void build(int K, float a, int W, int stride)
    {
        n = 0;
        const float a2 = a * a;
        for (int ky = -K; ky <= K; ++ky) {
            const int m = K - (ky < 0 ? -ky : ky);
            for (int kx = -m; kx <= m; ++kx) {
                dx[n] = kx;
                dy[n] = ky;
                w[n] = std::exp(-(float)(kx * kx + ky * ky) / a2);
                off[n] = ((ptrdiff_t)ky * W + kx) * stride;
                ++n;
            }
        }
        float s = 0.0f;
        for (int k = 0; k < n; ++k)
            s += w[k];
        for (int k = 0; k < n; ++k)
            wn[k] = w[k] * 65535.0f / s;
    }
};

/* The part of the patch inside the picture for the pixel (x, y), with its
 * own normalised weights; the same order as the full patch. */
struct ClippedPatch {
    int n, kxMin, kxMax, kyMin, kyMax;
    ptrdiff_t off[kMaxPatch];
    float wn[kMaxPatch];

    void build(const Patch &P, int K, int x, int y, int W, int H)
    {
        kxMin = -K < -x ? -x : -K;
        kxMax = K < W - 1 - x ? K : W - 1 - x;
        kyMin = -K < -y ? -y : -K;
        kyMax = K < H - 1 - y ? K : H - 1 - y;
        n = 0;
        float s = 0.0f;
        int idx[kMaxPatch];
        for (int k = 0; k < P.n; ++k) {
            if (P.dx[k] < kxMin || P.dx[k] > kxMax || P.dy[k] < kyMin || P.dy[k] > kyMax)
                continue;
            idx[n] = k;
            off[n] = P.off[k];
            s += P.w[k];
            ++n;
        }
        for (int k = 0; k < n; ++k)
            wn[k] = P.w[idx[k]] * 65535.0f / s;
    }
};

/* Calls f(dx, dy) for the search positions of pixel (x, y) whose clipped
 * patch lies inside the picture, rows top to bottom. */
template <class F>
inline void forEachSearch(const ClippedPatch &c, int L, int x, int y, int W, int H, F &&f)
{
    const int dy0 = -L > -y - c.kyMin ? -L : -y - c.kyMin;
    const int dy1 = L < H - 1 - c.kyMax - y ? L : H - 1 - c.kyMax - y;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int n = L - (dy < 0 ? -dy : dy);
        const int dx0 = -n > -x - c.kxMin ? -n : -x - c.kxMin;
        const int dx1 = n < W - 1 - c.kxMax - x ? n : W - 1 - c.kxMax - x;
        for (int dx = dx0; dx <= dx1; ++dx)
            f(dx, dy);
    }
}

/* Full diamond search positions, rows top to bottom. */
template <class F>
inline void forEachSearchFull(int L, F &&f)
{
    for (int dy = -L; dy <= L; ++dy) {
        const int n = L - (dy < 0 ? -dy : dy);
        for (int dx = -n; dx <= n; ++dx)
            f(dx, dy);
    }
}

inline bool isInterior(int x, int y, int W, int H, int KL)
{
    return x - KL >= 0 && x + KL <= W - 1 && y - KL >= 0 && y + KL <= H - 1;
}

/* Output of one pixel: r is the curve-mixed result, c0 the source colour. */
template <bool Full>
inline void writePixel(uint16_t *d, MP_float3 c0, MP_float3 r, float o, const MP_HDSharpenVars &v)
{
    if (Full) {
        const MP_float3 l = mp_layer_method_opacity(v.layerType, c0, r, v.layerOpacity);
        r = mp_geometry_blend(c0, l, o);
    }
    d[0] = MP_HDStore01(r.x);
    d[1] = MP_HDStore01(r.y);
    d[2] = MP_HDStore01(r.z);
}

/* ---- chrominance: per channel distances ---- */

/* Sum over the patch of wn (F(q + k) - F(p + k))^2 for the three channels;
 * N is the patch size (a compile-time constant for the unrolled forms, 0 for
 * a run-time count). */
template <int N>
inline void chromaDist(const float *pb, const float *qb, const ptrdiff_t *off, const float *wn, int n,
                       float &d0, float &d1, float &d2)
{
    const int cnt = N > 0 ? N : n;
    float a0 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    for (int k = 0; k < cnt; ++k) {
        const float *qp = qb + off[k], *pp = pb + off[k];
        const float t0 = qp[0] - pp[0], t1 = qp[1] - pp[1], t2 = qp[2] - pp[2];
        a0 += wn[k] * (t0 * t0);
        a1 += wn[k] * (t1 * t1);
        a2 += wn[k] * (t2 * t2);
    }
    d0 = a0;
    d1 = a1;
    d2 = a2;
}

template <int N, bool Full>
void chromaRows(const TaskFuncParams &tp)
{
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.W, H = v.H;
    const int K = clampInt(v.K, 0, kChromaMaxK), L = clampInt(v.L, 0, kChromaMaxL);
    const bool geometry = Full && params->geometry_needed > 0;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    Patch P;
    P.build(K, v.a, W, 3);
    ClippedPatch C;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < W; ++x) {
            const float *pb = v.fbuf + ((size_t)y * W + x) * 3;
            uint16_t *d = v.dst + ((size_t)y * W + x) * 3;
            const MP_float3 c0{pb[0], pb[1], pb[2]};
            float o = 1.0f;
            if (geometry) {
                o = mp_geometry_opacity(x, y, params);
                if (!(o > 0.0f)) {
                    d[0] = MP_HDStore01(c0.x);
                    d[1] = MP_HDStore01(c0.y);
                    d[2] = MP_HDStore01(c0.z);
                    continue;
                }
            }
            float s0 = 0, s1 = 0, s2 = 0, w0 = 0, w1 = 0, w2 = 0;
            auto accumulate = [&](const float *qb, float d0, float d1, float d2) {
                const float W0 = MP_temp_table[distIndex(d0)];
                const float W1 = MP_temp_table[distIndex(d1)];
                const float W2 = MP_temp_table[distIndex(d2)];
                w0 += W0;
                w1 += W1;
                w2 += W2;
                s0 += W0 * qb[0];
                s1 += W1 * qb[1];
                s2 += W2 * qb[2];
            };
            if (N > 0 && !v.generalOnly && isInterior(x, y, W, H, K + L)) {
                forEachSearchFull(L, [&](int dx, int dy) {
                    const float *qb = pb + ((ptrdiff_t)dy * W + dx) * 3;
                    float d0, d1, d2;
                    chromaDist<N>(pb, qb, P.off, P.wn, N, d0, d1, d2);
                    accumulate(qb, d0, d1, d2);
                });
            } else {
                C.build(P, K, x, y, W, H);
                forEachSearch(C, L, x, y, W, H, [&](int dx, int dy) {
                    const float *qb = pb + ((ptrdiff_t)dy * W + dx) * 3;
                    float d0, d1, d2;
                    chromaDist<0>(pb, qb, C.off, C.wn, C.n, d0, d1, d2);
                    accumulate(qb, d0, d1, d2);
                });
            }
            const float N0 = s0 / w0, N1 = s1 / w1, N2 = s2 / w2;
            const float vv = MP_temp2_table[curveIndex(lr * c0.x + lg * c0.y + lb * c0.z)];
            const float iv = 1.0f - vv;
            const MP_float3 r{c0.x * iv + (2.0f * c0.x - N0) * vv, c0.y * iv + (2.0f * c0.y - N1) * vv,
                              c0.z * iv + (2.0f * c0.z - N2) * vv};
            writePixel<Full>(d, c0, r, o, v);
        }
    }
}

template <bool Full>
void chromaTask(const TaskFuncParams &tp)
{
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    switch (clampInt(v.K, 0, kChromaMaxK)) {
    case 1: chromaRows<diamondSize(1), Full>(tp); break;
    case 2: chromaRows<diamondSize(2), Full>(tp); break;
    default: chromaRows<0, Full>(tp); break;
    }
}

/* ---- luminance: one distance per search position ---- */

template <int N>
inline float lumDist(const float *pb, const float *qb, const ptrdiff_t *off, const float *wn, int n)
{
    const int cnt = N > 0 ? N : n;
    float a = 0.0f;
    for (int k = 0; k < cnt; ++k) {
        const float t = qb[off[k] + 3] - pb[off[k] + 3];
        a += wn[k] * (t * t);
    }
    return a;
}

template <int N, bool Full>
void lumColumns(const TaskFuncParams &tp)
{
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    const MP_Params *params = tp.params;
    const int W = v.W, H = v.H;
    const int K = clampInt(v.K, 0, kLumMaxK), L = clampInt(v.L, 0, kLumMaxL);
    const int step = tp.aux1 > 0 ? tp.aux1 : 1;
    const int group = tp.aux2 > 0 ? tp.aux2 : 1;
    const int xEnd = tp.x_end < W ? tp.x_end : W;
    const int xStart = tp.x_start > 0 ? tp.x_start : 0;
    const bool geometry = Full && params->geometry_needed > 0;
    Patch P;
    P.build(K, v.a, W, 4);
    ClippedPatch C;
    float dist[kMaxSearch];
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int gx = xStart; gx < xEnd; gx += step)
        for (int x = gx; x < gx + group && x < xEnd; ++x) {
            const float *pb = v.fbuf + ((size_t)y * W + x) * 4;
            uint16_t *d = v.dst + ((size_t)y * W + x) * 3;
            const MP_float3 c0{pb[0], pb[1], pb[2]};
            float o = 1.0f;
            if (geometry) {
                o = mp_geometry_opacity(x, y, params);
                if (!(o > 0.0f)) {
                    d[0] = MP_HDStore01(c0.x);
                    d[1] = MP_HDStore01(c0.y);
                    d[2] = MP_HDStore01(c0.z);
                    continue;
                }
            }
            float s0 = 0, s1 = 0, s2 = 0, ws = 0;
            if (N > 0 && !v.generalOnly && isInterior(x, y, W, H, K + L)) {
                /* distances first, then the weights: the patch loop stays
                 * free of table look-ups */
                int cnt = 0;
                forEachSearchFull(L, [&](int dx, int dy) {
                    const float *qb = pb + ((ptrdiff_t)dy * W + dx) * 4;
                    dist[cnt++] = lumDist<N>(pb, qb, P.off, P.wn, N);
                });
                cnt = 0;
                forEachSearchFull(L, [&](int dx, int dy) {
                    const float *qb = pb + ((ptrdiff_t)dy * W + dx) * 4;
                    const float Wq = MP_temp_table[distIndex(dist[cnt++])];
                    ws += Wq;
                    s0 += Wq * qb[0];
                    s1 += Wq * qb[1];
                    s2 += Wq * qb[2];
                });
            } else {
                C.build(P, K, x, y, W, H);
                forEachSearch(C, L, x, y, W, H, [&](int dx, int dy) {
                    const float *qb = pb + ((ptrdiff_t)dy * W + dx) * 4;
                    const float Wq = MP_temp_table[distIndex(lumDist<0>(pb, qb, C.off, C.wn, C.n))];
                    ws += Wq;
                    s0 += Wq * qb[0];
                    s1 += Wq * qb[1];
                    s2 += Wq * qb[2];
                });
            }
            const float N0 = s0 / ws, N1 = s1 / ws, N2 = s2 / ws;
            const float vv = MP_temp2_table[curveIndex(pb[3])];
            const float iv = 1.0f - vv;
            const float e0 = 2.0f * c0.x - N0, e1 = 2.0f * c0.y - N1, e2 = 2.0f * c0.z - N2;
            const float f0 = e0 + (e0 - c0.x) * 0.2f, f1 = e1 + (e1 - c0.y) * 0.2f,
                        f2 = e2 + (e2 - c0.z) * 0.2f;
            const MP_float3 r{c0.x * iv + f0 * vv, c0.y * iv + f1 * vv, c0.z * iv + f2 * vv};
            writePixel<Full>(d, c0, r, o, v);
        }
    }
}

/* The k1 / k2 tasks: the patch radius is fixed by the task's name; a block
 * whose K differs (never produced by the drivers) still runs correctly
 * through the general form. */
template <int KTask, bool Full>
void lumTask(const TaskFuncParams &tp)
{
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    if (clampInt(v.K, 0, kLumMaxK) == KTask)
        lumColumns<diamondSize(KTask), Full>(tp);
    else
        lumColumns<0, Full>(tp);
}

void fillTables(const TaskFuncParams &tp, int curveRow)
{
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    const int from = tp.y_start < 0 ? 0 : tp.y_start;
    const int to = tp.y_end > 65536 ? 65536 : tp.y_end;
    const float c = kInv65535;
    const float inv = 1.0f / (v.h * v.h);
    for (int i = from; i < to; ++i) {
        const float t = (float)i * c * (float)i * c;
        MP_temp_table[i] = std::exp(-t * inv);
    }
    const float *k = tp.params->p[curveRow];
    MP_cubicSplineTable(from, to, MP_temp2_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                        k[7], k[9], k[11]);
}

enum class HDKind { Chroma, Lum, UHDLum };

int runHD(HDKind kind, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    MP_LibGuard guard;
    if (W <= 0 || H <= 0)
        return 0;
    const float s = params->p[0][0];
    const float pvs = params->previewscalingfactor;
    const float q = params->p[1][0];

    const int channels = kind == HDKind::Chroma ? 3 : 4;
    float *fbuf = (float *)MP_UpdateBuffer((size_t)W * (size_t)H * (size_t)channels * sizeof(float));
    if (!fbuf)
        return MP_ERR_MEMORY;

    MP_calcPrepareGeometry(W, H, kHDGeometryRow, params);

    V = MP_HDSharpenVars{};
    V.W = W;
    V.H = H;
    V.src = src;
    V.dst = dst;
    V.fbuf = fbuf;
    V.a = 1.0f;
    V.h = MP_HDRangeWidth(kind == HDKind::Chroma ? 0.27f : 0.09f, s, pvs);
    V.curveRow = kHDCurveRow;
    V.geoRow = kHDGeometryRow;
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.vars = &V;

    MP_RunTableBands(kind == HDKind::Chroma ? MP_TaskPre2_calcPixelHDSharpen : MP_TaskPre2_calcPixelHDLumSharpen,
                     TaskParams);
    MP_RunRowBands(kind == HDKind::Chroma ? MP_TaskPre1_calcPixelHDSharpen : MP_TaskPre1_calcPixelHDLumSharpen,
                   TaskParams, H);

    const bool full = MP_UseFullTask(params, kHDBlendRow);
    const int qi = MP_HDQualityIndex(q);
    MP_HDRadii(qi, kind == HDKind::UHDLum, &V.K, &V.L);
    V.layerType = MP_ParamInt(params->p[kHDBlendRow][0], -1, 1 << 20);
    V.layerOpacity = params->p[kHDBlendRow][1] * 0.01f;

    if (kind == HDKind::Chroma) {
        const MP_TaskFunc task = full ? MP_Task_calcPixelHDSharpen : MP_Task_calcPixelHDSharpenReduced;
        const int T = MP_ThreadBands();
        const int n = MP_RowBandCount();
        int nb = (int)((float)H / (16.0f * (float)T));
        if (nb < 1)
            nb = 1;
        int start = 0;
        for (int k = 0; k < nb; ++k) {
            for (int l = 1; l <= n; ++l) {
                int end = (int)((float)l * (float)H / ((float)n * (float)nb) + (float)H * ((float)k / (float)nb));
                if (end > H || (k == nb - 1 && l == n))
                    end = H;
                if (end <= start)
                    continue;
                TaskParams.y_start = start;
                TaskParams.y_end = end;
                C_AddTask(task, TaskParams);
                start = end;
            }
            C_WaitTasks();
            if (qi > 4 || k % 4 == 0)
                C_AddMessage(category, MP_BlockProgress(start, H));
        }
    } else {
        MP_TaskFunc task;
        if (V.K == 1)
            task = full ? MP_Task_calcPixelHDLumSharpenk1 : MP_Task_calcPixelHDLumSharpenk1Reduced;
        else
            task = full ? MP_Task_calcPixelHDLumSharpenk2 : MP_Task_calcPixelHDLumSharpenk2Reduced;
        MP_HDLumRunColumnBlocks(task, TaskParams, W, H);
    }
    return 0;
}

} // namespace

int MP_HDQualityIndex(float q)
{
    const float t = q * 9.0f + 0.1f;
    return MP_ParamInt(t, 0, 9);
}

void MP_HDRadii(int qi, bool uhd, int *K, int *L)
{
    static const int kTable[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    qi = clampInt(qi, 0, 9);
    *K = uhd ? 2 : kTable[qi];
    *L = uhd ? qi + 11 : qi + 1;
}

float MP_HDRangeWidth(float c, float strength, float pvs)
{
    const float s = std::isfinite(strength) ? strength : 0.0f;
    float f = pvs;
    if (!(f > 0.0f))
        f = 0.0f;
    else if (f > 1.0f)
        f = 1.0f;
    /* A zero scale term gives the floor width whatever the strength; tested
     * first so that a huge strength (s^2 = inf) cannot make inf x 0 = NaN. */
    if (f * (1.0f - std::pow(1.0f - f, 0.5f)) == 0.0f)
        return 0.000001f;
    return c * s * s * f * (1.0f - std::pow(1.0f - f, 0.5f)) + 0.000001f;
}

void MP_HDLumRunColumnBlocks(MP_TaskFunc task, TaskFuncParams &tp, int W, int H)
{
    const int T = MP_ThreadBands();
    const int n = MP_RowBandCount();
    int nb = (int)((float)W / (64.0f * (float)T));
    if (nb < 1)
        nb = 1;
    tp.y_start = 0;
    tp.y_end = H;
    for (int b = 0; b < nb; ++b) {
        const int start = (int)((float)W * (float)b / (float)nb);
        int end = (int)((float)W * (float)(b + 1) / (float)nb);
        if (end > W || b == nb - 1)
            end = W;
        /* Each task takes one run of neighbouring columns, the block shared
         * out evenly (shares differ by at most one column). Fixed-width
         * groups dealt out in turn left the first tasks of a block up to a
         * whole group more work than the others, and every task of the
         * block waits for the slowest. */
        const int64_t width = end - start;
        for (int j = 0; j < n; ++j) {
            const int x0 = start + (int)(width * j / n);
            const int x1 = start + (int)(width * (j + 1) / n);
            if (x1 <= x0)
                continue;
            tp.x_start = x0;
            tp.x_end = x1;
            tp.aux1 = x1 - x0; /* one group: the whole run */
            tp.aux2 = x1 - x0;
            C_AddTask(task, tp);
        }
        C_WaitTasks();
        C_AddMessage(category, progressstart + (float)(b + 1) / (float)nb * progressdelta);
    }
}

extern "C" {

void MP_TaskPre1_calcPixelHDSharpen(TaskFuncParams tp)
{
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = v.src + (size_t)y * v.W * 3;
        float *o = v.fbuf + (size_t)y * v.W * 3;
        for (int i = 0; i < 3 * v.W; ++i)
            o[i] = (float)s[i] * kInv65535;
    }
}

void MP_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams tp)
{
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    const float lr = tp.params->lumr, lg = tp.params->lumg, lb = tp.params->lumb;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = v.src + (size_t)y * v.W * 3;
        float *o = v.fbuf + (size_t)y * v.W * 4;
        for (int x = 0; x < v.W; ++x, s += 3, o += 4) {
            const float r = (float)s[0] * kInv65535, g = (float)s[1] * kInv65535, b = (float)s[2] * kInv65535;
            o[0] = r;
            o[1] = g;
            o[2] = b;
            o[3] = r * lr + g * lg + b * lb;
        }
    }
}

void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams tp) { fillTables(tp, kHDCurveRow); }
void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams tp) { fillTables(tp, kHDCurveRow); }
void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams tp) { fillTables(tp, 7); }

void MP_Task_calcPixelHDSharpen(TaskFuncParams tp) { chromaTask<true>(tp); }
void MP_Task_calcPixelHDSharpenReduced(TaskFuncParams tp) { chromaTask<false>(tp); }
void MP_Task_calcPixelHDLumSharpenk1(TaskFuncParams tp) { lumTask<1, true>(tp); }
void MP_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams tp) { lumTask<1, false>(tp); }
void MP_Task_calcPixelHDLumSharpenk2(TaskFuncParams tp) { lumTask<2, true>(tp); }
void MP_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams tp) { lumTask<2, false>(tp); }

void MP_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams tp)
{
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    /* the gain comes from a slider: keep the fixed-point product in range */
    float g = v.gain;
    if (!(g > 0.0f))
        g = 0.0f;
    else if (g > 64.0f)
        g = 64.0f;
    const int w = (int)(256.0f * g);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = (size_t)y * v.W;
        const uint16_t *s = v.src + row * 3;
        const uint16_t *sh = v.sharp + row * 3;
        const uint16_t *mk = v.mask + row;
        uint16_t *d = v.dst + row * 3;
        for (int x = 0; x < v.W; ++x) {
            const int m = (w * (int)mk[x]) >> 10;
            for (int c = 0; c < 3; ++c) {
                const int s0 = s[3 * x + c];
                const int64_t delta = ((int64_t)((int)sh[3 * x + c] - s0) * m) >> 14;
                int64_t out = s0 + delta;
                if (out < 0)
                    out = 0;
                else if (out > 65535)
                    out = 65535;
                d[3 * x + c] = (uint16_t)out;
            }
        }
    }
}

int MP_calcPixelHDSharpen(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                          MP_Params *params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runHD(HDKind::Chroma, sizex, sizey, src, dst, params);
}

int MP_calcPixelHDLumSharpen(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                             MP_Params *params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runHD(HDKind::Lum, sizex, sizey, src, dst, params);
}

int MP_calcPixelUHDLumSharpen(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                              MP_Params *params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runHD(HDKind::UHDLum, sizex, sizey, src, dst, params);
}

} // extern "C"
