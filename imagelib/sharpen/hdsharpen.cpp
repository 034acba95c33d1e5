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
 * Interior pixels (no clipping possible) go through a faster form (strips
 * of pixels computed in parallel lanes: for the luminance one lane per
 * pixel, for the chrominance one per channel of a pixel); it visits the same
 * offsets in the same order with the same weights and keeps every sum's
 * order, so both forms give bit-identical results.
 */
#include "MP_calc.h"
#include "core/mp_splines.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "core/mp_simd.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_blend_lanes.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_frame_avx2.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "sharpen/mp_hdsharpen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kHDGeometryRow = MP_ROW_GEO_HDSharpen;
constexpr int kHDBlendRow = MP_ROW_LAYER_HDSharpen;
constexpr int kHDCurveRow = MP_ROW_SPLINE_HDSharpen;
static_assert(kHDGeometryRow == MP_ROW_GEO_HDLumSharpen && kHDGeometryRow == MP_ROW_GEO_UHDLumSharpen &&
                  kHDBlendRow == MP_ROW_LAYER_HDLumSharpen && kHDBlendRow == MP_ROW_LAYER_UHDLumSharpen &&
                  kHDCurveRow == MP_ROW_SPLINE_HDLumSharpen && kHDCurveRow == MP_ROW_SPLINE_UHDLumSharpen,
              "one layout");

constexpr int kChromaMaxK = 20, kChromaMaxL = 20;
constexpr int kLumMaxK = 5, kLumMaxL = 40;
/* Offsets of a diamond of radius r: 2 r^2 + 2 r + 1. */
constexpr int diamondSize(int r) { return 2 * r * r + 2 * r + 1; }
constexpr int kMaxPatch = diamondSize(kChromaMaxK);
constexpr int kMaxSearch = diamondSize(kLumMaxL);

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
    float w[kMaxPatch];  /* exp(-(dx^2 + dy^2) / a^2) */
    float wn[kMaxPatch]; /* w * 65535 / sum w */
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

/* Calls f(dy, dx0, dx1) for the rows of search positions (dx0..dx1) of
 * pixel (x, y) whose clipped patch lies inside the picture, top to bottom;
 * rows may be empty. */
template <class F>
inline void forEachSearchRow(const ClippedPatch &c, int L, int x, int y, int W, int H, F &&f)
{
    const int dy0 = -L > -y - c.kyMin ? -L : -y - c.kyMin;
    const int dy1 = L < H - 1 - c.kyMax - y ? L : H - 1 - c.kyMax - y;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int n = L - (dy < 0 ? -dy : dy);
        const int dx0 = -n > -x - c.kxMin ? -n : -x - c.kxMin;
        const int dx1 = n < W - 1 - c.kxMax - x ? n : W - 1 - c.kxMax - x;
        f(dy, dx0, dx1);
    }
}

/* Calls f(dx, dy) for the same search positions one by one. */
template <class F>
inline void forEachSearch(const ClippedPatch &c, int L, int x, int y, int W, int H, F &&f)
{
    forEachSearchRow(c, L, x, y, W, H, [&](int dy, int dx0, int dx1) {
        for (int dx = dx0; dx <= dx1; ++dx)
            f(dx, dy);
    });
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
    mp_put01(d, r);
}

/* The curve-mixed result of the chrominance filter from the per-channel
 * weighted means N: the sharpen pushes the pixel away from N, the denoise
 * takes N. */
inline MP_float3 chromaMix(const MP_HDSharpenVars &v, MP_float3 c0, float N0, float N1, float N2, float vv)
{
    const float iv = 1.0f - vv;
    if (v.denoise)
        return MP_float3{N0 * vv + c0.x * iv, N1 * vv + c0.y * iv, N2 * vv + c0.z * iv};
    return MP_float3{c0.x * iv + (2.0f * c0.x - N0) * vv, c0.y * iv + (2.0f * c0.y - N1) * vv,
                     c0.z * iv + (2.0f * c0.z - N2) * vv};
}

/* ---- chrominance: per channel distances ---- */

/* Sum over the patch of wn (F(q + k) - F(p + k))^2 for the three channels;
 * N is the patch size (a compile-time constant for the unrolled forms, 0 for
 * a run-time count). */
template <int N>
inline void chromaDist(const float *pb, const float *qb, const ptrdiff_t *off, const float *wn, int n, float &d0,
                       float &d1, float &d2)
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

template <int K, bool Full>
void chromaStrips(const MP_HDSharpenVars &v, const MP_Params *params, const Patch &P, int L, int x0, int x1, int y0,
                  int y1, bool geometry);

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
    /* the interior [ix0, ix1) x [iy0, iy1) goes through strips */
    constexpr int KT = N == diamondSize(1) ? 1 : (N == diamondSize(2) ? 2 : 0);
    const int KL = K + L;
    int ix0 = KL, ix1 = W - KL;
    int iy0 = tp.y_start > KL ? tp.y_start : KL, iy1 = tp.y_end < H - KL ? tp.y_end : H - KL;
    if (KT == 0 || KT != K || v.generalOnly || ix0 >= ix1 || iy0 >= iy1) {
        ix0 = ix1 = 0;
        iy0 = iy1 = tp.y_start;
    }
    if constexpr (KT > 0) {
        if (iy0 < iy1)
            chromaStrips<KT, Full>(v, params, P, L, ix0, ix1, iy0, iy1, geometry);
    }
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const bool rowInterior = y >= iy0 && y < iy1;
        for (int x = 0; x < W; ++x) {
            if (rowInterior && x == ix0) {
                x = ix1 - 1;
                continue;
            }
            const float *pb = v.fbuf + ((size_t)y * W + x) * 3;
            uint16_t *d = v.dst + ((size_t)y * W + x) * 3;
            const MP_float3 c0{pb[0], pb[1], pb[2]};
            float o = 1.0f;
            if (geometry) {
                o = mp_geometry_opacity(x, y, params);
                if (!(o > 0.0f)) {
                    mp_put01(d, c0);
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
            const float vv = MP_temp2_table[curveIndex(lr * c0.x + lg * c0.y + lb * c0.z)];
            writePixel<Full>(d, c0, chromaMix(v, c0, s0 / w0, s1 / w1, s2 / w2, vv), o, v);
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

/* Four floats in the lanes of a vector; each lane computes like a float. */
typedef float v4sf __attribute__((vector_size(16)));

/* The luminance float picture is planar: R, G, B and the luminance Y, each
 * W x H, so that neighbouring pixels of one channel are neighbours in memory
 * and the interior form can work on several pixels at once. */
struct LumPlanes {
    const float *R, *G, *B, *Y;
    explicit LumPlanes(const MP_HDSharpenVars &v)
    {
        const size_t plane = v.planeStride > 0 ? v.planeStride : (size_t)v.W * (size_t)v.H;
        R = v.fbuf;
        G = R + plane;
        B = G + plane;
        Y = B + plane;
    }
};

/* Result of one luminance pixel from its similarity-weighted sums. */
template <bool Full>
inline void lumFinish(uint16_t *d, MP_float3 c0, float Y, float s0, float s1, float s2, float ws, float o,
                      const MP_HDSharpenVars &v)
{
    const float vv = MP_temp2_table[curveIndex(Y)];
    const float iv = 1.0f - vv;
    if (v.denoise) {
        /* the denoise takes the weighted mean itself */
        const float t = vv / ws;
        writePixel<Full>(d, c0, MP_float3{c0.x * iv + s0 * t, c0.y * iv + s1 * t, c0.z * iv + s2 * t}, o, v);
        return;
    }
    const float N0 = s0 / ws, N1 = s1 / ws, N2 = s2 / ws;
    const float e0 = 2.0f * c0.x - N0, e1 = 2.0f * c0.y - N1, e2 = 2.0f * c0.z - N2;
    const float f0 = e0 + (e0 - c0.x) * 0.2f, f1 = e1 + (e1 - c0.y) * 0.2f, f2 = e2 + (e2 - c0.z) * 0.2f;
    const MP_float3 r{c0.x * iv + f0 * vv, c0.y * iv + f1 * vv, c0.z * iv + f2 * vv};
    writePixel<Full>(d, c0, r, o, v);
}

/* Opacity of the selective geometry at (x, y); false when the pixel keeps
 * its source colour (written here). */
template <bool Full>
inline bool lumOpacity(bool geometry, int x, int y, const MP_Params *params, uint16_t *d, MP_float3 c0, float &o)
{
    o = 1.0f;
    if (!Full || !geometry)
        return true;
    o = mp_geometry_opacity(x, y, params);
    if (o > 0.0f)
        return true;
    mp_put01(d, c0);
    return false;
}

/* Sum over the patch of wn (Y(p + s + k) - Y(p + k))^2; N is the patch size
 * (a compile-time constant for the unrolled form, 0 for a run-time count). */
template <int N>
inline float lumDist(const float *yp, ptrdiff_t s, const ptrdiff_t *off, const float *wn, int n)
{
    const int cnt = N > 0 ? N : n;
    float a = 0.0f;
    for (int k = 0; k < cnt; ++k) {
        const float t = yp[s + off[k]] - yp[off[k]];
        a += wn[k] * (t * t);
    }
    return a;
}

/* Interior pixels are done a strip (up to kStripRows x kStripCols pixels) at
 * a time, search position by search position: for one search offset s the
 * squared luminance differences (Y(u + s) - Y(u))^2 over the strip and its
 * patch margin are computed once and shared by every patch that covers u;
 * each patch distance then sums them in the patch's order, several pixels
 * in parallel lanes. Every pixel keeps its own sums in the same order as the
 * one-pixel form, so both give the same bits.
 *
 * The strips exist twice: the baseline build with four lanes and the AVX2
 * build with eight (chosen by mp_use_avx2()). A lane computes exactly what
 * a float does, so the lane count changes no result. */
/* The widest strip is 64 columns: its sums, difference rows and the source
 * rows its search window reads stay in the first-level cache. */
constexpr int kStripRows = 16, kStripCols = 64;
constexpr int kDiffCols = kStripCols + 2 * kLumMaxK;

/* The eight-lane helpers below are always inlined into the AVX2 build, so no
 * eight-lane vector ever crosses a call of the baseline build. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

typedef int v4si __attribute__((vector_size(16)));
typedef float v8sf __attribute__((vector_size(32)));
typedef int v8si __attribute__((vector_size(32)));

/* The float and int vectors of VW lanes. */
template <int VW>
struct Lanes;
template <>
struct Lanes<4> {
    typedef v4sf F;
    typedef v4si I;
};
template <>
struct Lanes<8> {
    typedef v8sf F;
    typedef v8si I;
};

template <class V>
MP_ALWAYS_INLINE V loadV(const float *p)
{
    V r;
    std::memcpy(&r, p, sizeof r);
    return r;
}
template <class V>
MP_ALWAYS_INLINE void storeV(float *p, const V &r)
{
    std::memcpy(p, &r, sizeof r);
}
/* The similarity weights of the indices idx[0..lanes-1]. */
template <class V>
MP_ALWAYS_INLINE V tableV(const int *idx)
{
    V r;
    for (unsigned l = 0; l < sizeof(V) / sizeof(float); ++l)
        r[l] = MP_temp_table[idx[l]];
    return r;
}
/* Similarity-table indices of a vector of distances: distIndex per lane. */
template <int VW>
MP_ALWAYS_INLINE void storeDistIndex(int *dst, const typename Lanes<VW>::F &d)
{
    typedef typename Lanes<VW>::F F;
    typedef typename Lanes<VW>::I I;
    const F top = mp_lanes_splat<F>(65535.0f);
    const I i = __builtin_convertvector(d < top ? d : top, I);
    std::memcpy(dst, &i, sizeof i);
}

/* The similarity weights of a vector of distances: the table entry of
 * distIndex per lane. (A hardware gather was tried here: slower on the
 * processors at hand than the lane-by-lane loads, and so were sixteen
 * AVX-512 lanes, with and without their gather, on an AMD Zen 5.) The
 * indices leave the vector two at a time, as 64-bit words split in the
 * integer unit, which halves the moves out of the vector unit. */
template <int VW>
MP_ALWAYS_INLINE void tableGather(typename Lanes<VW>::F &out, const typename Lanes<VW>::F &d)
{
    int idx[VW];
    storeDistIndex<VW>(idx, d);
    /* the indices are 0..65535: as unsigned the lane moved out of the vector
     * needs no sign extension */
    typename Lanes<VW>::F r;
    uint64_t q[VW / 2];
    std::memcpy(q, idx, sizeof q);
    for (int l = 0; l < VW / 2; ++l) {
        r[2 * l] = MP_temp_table[(uint32_t)q[l]];
        r[2 * l + 1] = MP_temp_table[q[l] >> 32];
    }
    out = r;
}

/* Offsets of the diamond patch of radius K into the difference rows, in the
 * order of Patch::build. */
template <int K>
struct DiffOffsets {
    int v[diamondSize(K)] = {};
    constexpr DiffOffsets()
    {
        int n = 0;
        for (int ky = -K; ky <= K; ++ky) {
            const int m = K - (ky < 0 ? -ky : ky);
            for (int kx = -m; kx <= m; ++kx)
                v[n++] = (ky + K) * kDiffCols + (kx + K);
        }
    }
};

/* The chrominance strips: as for the luminance, but the three channels of a
 * pixel stay interleaved, so a lane is one channel of one pixel; the
 * squared differences of every channel are shared by the patches, and each
 * channel's distance, weight and sums keep the one-pixel order. */
constexpr int kChromaStripRows = 16, kChromaStripCols = 64;
constexpr int kChromaStripMaxK = 2;
constexpr int kChromaDiffCols = 3 * (kChromaStripCols + 2 * kChromaStripMaxK);

template <int K>
struct ChromaDiffOffsets {
    int v[diamondSize(K)] = {};
    constexpr ChromaDiffOffsets()
    {
        int n = 0;
        for (int ky = -K; ky <= K; ++ky) {
            const int m = K - (ky < 0 ? -ky : ky);
            for (int kx = -m; kx <= m; ++kx)
                v[n++] = (ky + K) * kChromaDiffCols + 3 * (kx + K);
        }
    }
};

/* Similarity-table indices of a strip row: the patch distance of each pixel
 * from the shared squared differences, VW or 2 VW pixels side by side, each
 * lane summing in the patch order of the one-pixel form. Off holds the
 * patch's offsets into a difference row; Count is the strip's width in
 * samples. */
template <int N, class Off, int Count, int VW>
struct StripIndexer {
    typedef typename Lanes<VW>::F F;
    static constexpr Off off{};
    int idx[Count];
    F wn[N];
    float wn1[N];

    MP_ALWAYS_INLINE explicit StripIndexer(const Patch &P)
    {
        for (int k = 0; k < N; ++k) {
            wn[k] = mp_lanes_splat<F>(P.wn[k]);
            wn1[k] = P.wn[k];
        }
    }
    /* Indices of the samples i..i+2VW-1 of a row whose patches start at base. */
    MP_ALWAYS_INLINE void indexTwo(const float *base, int i)
    {
        F a = mp_lanes_splat<F>(0.0f), b = a;
#pragma GCC unroll 16
        for (int k = 0; k < N; ++k) {
            a += wn[k] * loadV<F>(base + i + off.v[k]);
            b += wn[k] * loadV<F>(base + i + VW + off.v[k]);
        }
        storeDistIndex<VW>(idx + i, a);
        storeDistIndex<VW>(idx + i + VW, b);
    }
    /* i..i+VW-1 */
    MP_ALWAYS_INLINE void indexOne(const float *base, int i)
    {
        F a = mp_lanes_splat<F>(0.0f);
#pragma GCC unroll 16
        for (int k = 0; k < N; ++k)
            a += wn[k] * loadV<F>(base + i + off.v[k]);
        storeDistIndex<VW>(idx + i, a);
    }
    /* i alone */
    MP_ALWAYS_INLINE void indexScalar(const float *base, int i)
    {
        float a = 0.0f;
        for (int k = 0; k < N; ++k)
            a += wn1[k] * base[i + off.v[k]];
        idx[i] = distIndex(a);
    }
    /* The n samples of a row. */
    MP_ALWAYS_INLINE void indexRow(const float *base, int n)
    {
        int i = 0;
        for (; i + 2 * VW <= n; i += 2 * VW)
            indexTwo(base, i);
        for (; i + VW <= n; i += VW)
            indexOne(base, i);
        if (i < n && n >= VW) {
            /* the last lanes again: lanes already done get the same values */
            indexOne(base, n - VW);
            i = n;
        }
        for (; i < n; ++i)
            indexScalar(base, i);
    }
};

template <int K, int VW>
struct ChromaStrip : StripIndexer<diamondSize(K), ChromaDiffOffsets<K>, 3 * kChromaStripCols, VW> {
    static_assert(K >= 1 && K <= kChromaStripMaxK, "patch radius of the strip form");
    using Indexer = StripIndexer<diamondSize(K), ChromaDiffOffsets<K>, 3 * kChromaStripCols, VW>;
    using Indexer::idx;
    using Indexer::indexRow;
    using typename Indexer::F;
    static constexpr int N = diamondSize(K);
    float diff[kChromaStripRows + 2 * K][kChromaDiffCols];
    float ws[kChromaStripRows][3 * kChromaStripCols], sum[kChromaStripRows][3 * kChromaStripCols];

    MP_ALWAYS_INLINE explicit ChromaStrip(const Patch &P) : Indexer(P) {}

    /* Pixels x0..x1-1 of rows y0..y1-1, all interior. */
    template <bool Full>
    MP_ALWAYS_INLINE void run(const MP_HDSharpenVars &v, const MP_Params *params, int L, int x0, int x1, int y0, int y1,
                              bool geometry)
    {
        const int W = v.W;
        const int n = 3 * (x1 - x0), rows = y1 - y0;
        const int nd = n + 6 * K;
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < n; ++i)
                ws[r][i] = sum[r][i] = 0.0f;
        /* the search positions in the order of forEachSearchFull */
        for (int sy = -L; sy <= L; ++sy) {
            const int m = L - (sy < 0 ? -sy : sy);
            for (int sx = -m; sx <= m; ++sx) {
                const ptrdiff_t s = ((ptrdiff_t)sy * W + sx) * 3;
                for (int r = 0; r < rows + 2 * K; ++r) {
                    const float *yp = v.fbuf + ((size_t)(y0 - K + r) * W + (x0 - K)) * 3;
                    const float *yq = yp + s;
                    float *dr = diff[r];
                    for (int i = 0; i < nd; ++i) {
                        const float t = yq[i] - yp[i];
                        dr[i] = t * t;
                    }
                }
                for (int r = 0; r < rows; ++r) {
                    indexRow(diff[r], n);
                    const float *q = v.fbuf + ((size_t)(y0 + r + sy) * W + (size_t)(x0 + sx)) * 3;
                    float *w = ws[r], *a = sum[r];
                    int i = 0;
                    for (; i + VW <= n; i += VW) {
                        const F t = tableV<F>(idx + i);
                        storeV(w + i, loadV<F>(w + i) + t);
                        storeV(a + i, loadV<F>(a + i) + t * loadV<F>(q + i));
                    }
                    for (; i < n; ++i) {
                        const float t = MP_temp_table[idx[i]];
                        w[i] += t;
                        a[i] += t * q[i];
                    }
                }
            }
        }
        const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
        for (int r = 0; r < rows; ++r) {
            const int y = y0 + r;
            for (int i = 0; i < x1 - x0; ++i) {
                const int x = x0 + i;
                const float *pb = v.fbuf + ((size_t)y * W + x) * 3;
                uint16_t *d = v.dst + ((size_t)y * W + x) * 3;
                const MP_float3 c0{pb[0], pb[1], pb[2]};
                float o = 1.0f;
                if (geometry) {
                    o = mp_geometry_opacity(x, y, params);
                    if (!(o > 0.0f)) {
                        mp_put01(d, c0);
                        continue;
                    }
                }
                const float *w = ws[r] + 3 * i, *a = sum[r] + 3 * i;
                const float vv = MP_temp2_table[curveIndex(lr * c0.x + lg * c0.y + lb * c0.z)];
                writePixel<Full>(d, c0, chromaMix(v, c0, a[0] / w[0], a[1] / w[1], a[2] / w[2], vv), o, v);
            }
        }
    }
};

template <int K, int VW, bool Full>
MP_ALWAYS_INLINE void chromaStripsBody(const MP_HDSharpenVars &v, const MP_Params *params, const Patch &P, int L,
                                       int x0, int x1, int y0, int y1, bool geometry)
{
    ChromaStrip<K, VW> strip(P);
    for (int y = y0; y < y1; y += kChromaStripRows)
        for (int x = x0; x < x1; x += kChromaStripCols)
            strip.template run<Full>(v, params, L, x, x + kChromaStripCols < x1 ? x + kChromaStripCols : x1, y,
                                     y + kChromaStripRows < y1 ? y + kChromaStripRows : y1, geometry);
}

template <int K, bool Full>
MP_ROW_LOOP void chromaStripsBase(const MP_HDSharpenVars &v, const MP_Params *params, const Patch &P, int L, int x0,
                                  int x1, int y0, int y1, bool geometry)
{
    chromaStripsBody<K, 4, Full>(v, params, P, L, x0, x1, y0, y1, geometry);
}

template <int K, bool Full>
MP_TARGET_AVX2 MP_ROW_LOOP void chromaStripsAvx2(const MP_HDSharpenVars &v, const MP_Params *params, const Patch &P,
                                                 int L, int x0, int x1, int y0, int y1, bool geometry)
{
    chromaStripsBody<K, 8, Full>(v, params, P, L, x0, x1, y0, y1, geometry);
}

template <int K, bool Full>
void chromaStrips(const MP_HDSharpenVars &v, const MP_Params *params, const Patch &P, int L, int x0, int x1, int y0,
                  int y1, bool geometry)
{
    if (mp_use_avx2())
        chromaStripsAvx2<K, Full>(v, params, P, L, x0, x1, y0, y1, geometry);
    else
        chromaStripsBase<K, Full>(v, params, P, L, x0, x1, y0, y1, geometry);
}

/* The luminance strips. For one search offset s the squared differences
 * (Y(u + s) - Y(u))^2 of the strip and its patch margin are computed once
 * into difference rows; the patch distances are then summed for a block of
 * up to kBlockRows strip rows at once in VW lanes: each difference vector is
 * loaded once and added into every distance of the block whose patch covers
 * it (some 6 loads per distance vector at 8 rows, against 13 for K 2 when
 * every distance loads its own), each distance still summing its products
 * in the patch order. The patch weight of an offset depends only on
 * kx^2 + ky^2 (the same float expression for equal values), so the block
 * keeps one vector per distinct weight in registers. */
constexpr int kBlockRows = 8;
/* Two neighbouring search positions of one search row are summed together,
 * a block of kPairRows strip rows at a time: each pixel's four sums are read
 * and written once for both (they stay in registers between the two weights,
 * added in the search order), which halves the sums' loads and stores. Four
 * rows keep both positions' distances in the sixteen AVX2 registers. */
constexpr int kPairRows = 4;
constexpr int kAccCols = kStripCols + 8;

/* The symmetric form of the strips (LumStrip::runSym), for search radii up
 * to kSymMaxL: the patch distance of pixel p at search offset s is that of
 * pixel p + s at offset -s (the same squared differences, negated before
 * squaring, summed in the same patch order, so the same bits), and so is its
 * similarity weight. The weights are computed once for the offsets of one
 * half of the search window, over the strip and the strip moved by the
 * offset, which halves the distances and table reads; each pixel then sums
 * every offset in the search order from those weights, its four sums held
 * in registers. */
constexpr int kSymMaxL = 2;
constexpr int kSymHalf = kSymMaxL * (kSymMaxL + 1); /* offsets in one half of the window */
constexpr int kSymRows = kStripRows + kSymMaxL;     /* rows of the strip and the strip moved */
constexpr int kSymCols = kStripCols + kSymMaxL + 6; /* their columns, padded */
constexpr int kSymDiffCols = kSymCols + 2 * 2;      /* and the patch margins (K <= 2) */

struct SymBuffers {
    float wt[kSymHalf][kSymRows][kSymCols];
    float diff[kSymRows + 2 * 2][kSymDiffCols];
};

/* Offsets of the diamond patch of radius K into the rows of SymBuffers::diff,
 * in the order of Patch::build. */
template <int K>
struct SymDiffOffsets {
    int v[diamondSize(K)] = {};
    constexpr SymDiffOffsets()
    {
        int n = 0;
        for (int ky = -K; ky <= K; ++ky) {
            const int m = K - (ky < 0 ? -ky : ky);
            for (int kx = -m; kx <= m; ++kx)
                v[n++] = (ky + K) * kSymDiffCols + (kx + K);
        }
    }
};

template <int K, int VW>
struct LumStrip : StripIndexer<diamondSize(K), DiffOffsets<K>, kStripCols, VW> {
    using Indexer = StripIndexer<diamondSize(K), DiffOffsets<K>, kStripCols, VW>;
    using typename Indexer::F;
    static constexpr int N = diamondSize(K);
    static_assert(K >= 1 && K <= 2, "patch radius of the strip form");
    /* weight classes by kx^2 + ky^2: 0, 1, 2 and 4 */
    static constexpr int weightClass(int kx, int ky) { return kx * kx + ky * ky == 4 ? 3 : kx * kx + ky * ky; }
    static constexpr int kClasses = K == 1 ? 2 : 4;
    float diff[kStripRows + 2 * K][kDiffCols];
    /* the next search position's, when two are summed together */
    float diff2[kStripRows + 2 * K][kDiffCols];
    /* the sums, rows padded so that the same sample of two sums is not a
     * multiple of 4 kB apart (a load of one after a store to the other would
     * wait for the store) */
    float ws[kStripRows][kAccCols], s0[kStripRows][kAccCols], s1[kStripRows][kAccCols], s2[kStripRows][kAccCols];
    float wc[kClasses];

    /* Patch::build gives equal weights to offsets of equal kx^2 + ky^2 */
    MP_ALWAYS_INLINE explicit LumStrip(const Patch &P) : Indexer(P)
    {
        for (int k = 0; k < P.n; ++k)
            wc[weightClass(P.dx[k], P.dy[k])] = P.wn[k];
    }

    /* The patch distances of RB strip rows (from the one whose top patch row
     * is the difference row at base) for the VW pixels from sample i. */
    template <int RB>
    MP_ALWAYS_INLINE void distances(const float *base, int i, F (&a)[RB]) const
    {
        /* difference row u of the block, column offset dx: for the strip row
         * r it is the patch offset (dx, u - r - K); u and dx ascend, so every
         * distance takes its products in the patch order. The first (the top
         * of the patch) is assigned: the one-pixel form adds it to 0, which
         * gives the same bits, the product being never -0. */
        F w[kClasses];
        for (int c = 0; c < kClasses; ++c)
            w[c] = mp_lanes_splat<F>(wc[c]);
#pragma GCC unroll 32
        for (int u = 0; u < RB + 2 * K; ++u) {
#pragma GCC unroll 8
            for (int dx = -K; dx <= K; ++dx) {
                bool used = false;
                for (int r = 0; r < RB; ++r) {
                    const int ky = u - r - K;
                    used = used || (ky >= -K && ky <= K && (dx < 0 ? -dx : dx) <= K - (ky < 0 ? -ky : ky));
                }
                if (!used)
                    continue;
                const F d = loadV<F>(base + u * kDiffCols + i + K + dx);
#pragma GCC unroll 16
                for (int r = 0; r < RB; ++r) {
                    const int ky = u - r - K;
                    if (ky < -K || ky > K || (dx < 0 ? -dx : dx) > K - (ky < 0 ? -ky : ky))
                        continue;
                    const F t = w[weightClass(dx, ky)] * d;
                    if (ky == -K)
                        a[r] = t;
                    else
                        a[r] += t;
                }
            }
        }
    }

    /* The similarity weight of the distances a of the VW pixels from sample
     * i of strip row r, added into the pixel's sums; the first `done` lanes
     * (already summed for this search position) add zero weights. The sums
     * are never -0, so adding +0 leaves their bits. */
    MP_ALWAYS_INLINE void accumulate(const F &a, int r, int i, int done, const float *qr, const float *qg,
                                     const float *qb)
    {
        F t;
        tableGather<VW>(t, a);
        if (done > 0) {
            /* a select in the lanes: zeroing them one by one becomes a call
             * of memset on a copy in memory */
            typename Lanes<VW>::I lane, first;
            for (int l = 0; l < VW; ++l) {
                lane[l] = l;
                first[l] = done;
            }
            t = lane < first ? mp_lanes_splat<F>(0.0f) : t;
        }
        float *w = ws[r], *a0 = s0[r], *a1 = s1[r], *a2 = s2[r];
        storeV(w + i, loadV<F>(w + i) + t);
        storeV(a0 + i, loadV<F>(a0 + i) + t * loadV<F>(qr + i));
        storeV(a1 + i, loadV<F>(a1 + i) + t * loadV<F>(qg + i));
        storeV(a2 + i, loadV<F>(a2 + i) + t * loadV<F>(qb + i));
    }

    /* accumulate for two neighbouring search positions at once: the weights
     * ta of the first and tb of the second (whose sources lie one sample
     * further right), added in that order, as two calls of accumulate
     * would; the sums stay in registers between the two. */
    MP_ALWAYS_INLINE void accumulate2(const F &a, const F &b, int r, int i, int done, const float *qr, const float *qg,
                                      const float *qb)
    {
        F ta, tb;
        tableGather<VW>(ta, a);
        tableGather<VW>(tb, b);
        if (done > 0) {
            typename Lanes<VW>::I lane, first;
            for (int l = 0; l < VW; ++l) {
                lane[l] = l;
                first[l] = done;
            }
            ta = lane < first ? mp_lanes_splat<F>(0.0f) : ta;
            tb = lane < first ? mp_lanes_splat<F>(0.0f) : tb;
        }
        float *w = ws[r], *a0 = s0[r], *a1 = s1[r], *a2 = s2[r];
        storeV(w + i, (loadV<F>(w + i) + ta) + tb);
        storeV(a0 + i, (loadV<F>(a0 + i) + ta * loadV<F>(qr + i)) + tb * loadV<F>(qr + i + 1));
        storeV(a1 + i, (loadV<F>(a1 + i) + ta * loadV<F>(qg + i)) + tb * loadV<F>(qg + i + 1));
        storeV(a2 + i, (loadV<F>(a2 + i) + ta * loadV<F>(qb + i)) + tb * loadV<F>(qb + i + 1));
    }

    /* The pixels j..n-1 of strip row r (from difference rows d) for the
     * search position whose sources start at q, one by one. */
    MP_ALWAYS_INLINE void scalarTail(const LumPlanes &pl, const float (*d)[kDiffCols], size_t q, int r, int j, int n)
    {
        const float *rb = d[r];
        for (; j < n; ++j) {
            float dd = 0.0f;
            for (int k = 0; k < N; ++k)
                dd += this->wn1[k] * rb[j + Indexer::off.v[k]];
            const float t = MP_temp_table[distIndex(dd)];
            ws[r][j] += t;
            s0[r][j] += t * pl.R[q + j];
            s1[r][j] += t * pl.G[q + j];
            s2[r][j] += t * pl.B[q + j];
        }
    }

    /* block for two neighbouring search positions (difference rows diff and
     * diff2, the second's sources at q + 1): every pixel still adds the
     * first's weight before the second's. */
    template <int RB>
    MP_ALWAYS_INLINE void blockPair(const LumPlanes &pl, size_t q, size_t W, int r0, int n)
    {
        const float *baseA = diff[r0], *baseB = diff2[r0];
        F a[RB], b[RB];
        int i = 0;
        for (; i + VW <= n; i += VW) {
            distances<RB>(baseA, i, a);
            distances<RB>(baseB, i, b);
            for (int r = 0; r < RB; ++r) {
                const size_t qr = q + (size_t)r * W;
                accumulate2(a[r], b[r], r0 + r, i, 0, pl.R + qr, pl.G + qr, pl.B + qr);
            }
        }
        if (i < n && n >= VW) {
            const int done = i - (n - VW);
            distances<RB>(baseA, n - VW, a);
            distances<RB>(baseB, n - VW, b);
            for (int r = 0; r < RB; ++r) {
                const size_t qr = q + (size_t)r * W;
                accumulate2(a[r], b[r], r0 + r, n - VW, done, pl.R + qr, pl.G + qr, pl.B + qr);
            }
            i = n;
        }
        if (i < n)
            for (int r = 0; r < RB; ++r) {
                /* per pixel the first position, then the second */
                const size_t qr = q + (size_t)r * W;
                for (int j = i; j < n; ++j) {
                    scalarTail(pl, diff, qr, r0 + r, j, j + 1);
                    scalarTail(pl, diff2, qr + 1, r0 + r, j, j + 1);
                }
            }
    }

    /* The squared differences of the strip rows for search offset s into d. */
    MP_ALWAYS_INLINE void fillDiff(const LumPlanes &pl, float (*d)[kDiffCols], ptrdiff_t s, size_t W, int x0, int y0,
                                   int rows, int n)
    {
        for (int r = 0; r < rows + 2 * K; ++r) {
            const float *yp = pl.Y + (size_t)(y0 - K + r) * W + (x0 - K);
            const float *yq = yp + s;
            float *dr = d[r];
            for (int i = 0; i < n + 2 * K; ++i) {
                const float t = yq[i] - yp[i];
                dr[i] = t * t;
            }
        }
    }

    /* Strip rows r0..r0+RB-1 of the n pixels for one search offset; q is
     * the offset's first source sample of row r0 in the planes, W the
     * picture's width. */
    template <int RB>
    MP_ALWAYS_INLINE void block(const LumPlanes &pl, size_t q, size_t W, int r0, int n)
    {
        const float *base = diff[r0];
        F a[RB];
        int i = 0;
        for (; i + VW <= n; i += VW) {
            distances<RB>(base, i, a);
            for (int r = 0; r < RB; ++r) {
                const size_t qr = q + (size_t)r * W;
                accumulate(a[r], r0 + r, i, 0, pl.R + qr, pl.G + qr, pl.B + qr);
            }
        }
        if (i < n && n >= VW) {
            /* the last lanes again */
            const int done = i - (n - VW);
            distances<RB>(base, n - VW, a);
            for (int r = 0; r < RB; ++r) {
                const size_t qr = q + (size_t)r * W;
                accumulate(a[r], r0 + r, n - VW, done, pl.R + qr, pl.G + qr, pl.B + qr);
            }
            i = n;
        }
        for (int r = 0; r < RB; ++r) {
            const size_t qr = q + (size_t)r * W;
            const float *rb = diff[r0 + r];
            for (int j = i; j < n; ++j) {
                float d = 0.0f;
                for (int k = 0; k < N; ++k)
                    d += this->wn1[k] * rb[j + Indexer::off.v[k]];
                const float t = MP_temp_table[distIndex(d)];
                ws[r0 + r][j] += t;
                s0[r0 + r][j] += t * pl.R[qr + j];
                s1[r0 + r][j] += t * pl.G[qr + j];
                s2[r0 + r][j] += t * pl.B[qr + j];
            }
        }
    }

    /* Asks the caches for rows from..to-1 of the four planes, columns x0..x1-1
     * (a hint only: nothing is read). */
    static MP_ALWAYS_INLINE void prefetchRows(const LumPlanes &pl, size_t W, int from, int to, int x0, int x1)
    {
        for (int y = from; y < to; ++y) {
            const size_t row = (size_t)y * W;
            for (const float *plane : {pl.R, pl.G, pl.B, pl.Y}) {
                const char *a = (const char *)(plane + row + x0), *b = (const char *)(plane + row + x1 - 1);
                for (; a <= b; a += 64)
                    __builtin_prefetch(a, 0, 2);
                __builtin_prefetch(b, 0, 2);
            }
        }
    }

    /* Pixels x0..x1-1 of rows y0..y1-1, all interior; the strip below in the
     * same columns (rows y1..next1-1, none when next1 is y1) is run next,
     * and the rows it reads that this one does not are fetched meanwhile. */
    template <bool Full>
    MP_ALWAYS_INLINE void run(const MP_HDSharpenVars &v, const LumPlanes &pl, int L, int x0, int x1, int y0, int y1,
                              int next1, bool geometry, const MP_Params *params)
    {
        const int W = v.W;
        const int n = x1 - x0, rows = y1 - y0;
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < n; ++i)
                ws[r][i] = s0[r][i] = s1[r][i] = s2[r][i] = 0.0f;
        /* the new rows of the next strip, spread over the search rows */
        const int KL = K + L;
        const int fetch0 = y1 + KL, fetchRows = next1 > y1 ? next1 - y1 : 0;
        int fetched = 0;
        /* the search positions in the order of forEachSearchFull */
        for (int sy = -L; sy <= L; ++sy) {
            if (fetchRows > 0) {
                const int upto = (int)((int64_t)fetchRows * (sy + L + 1) / (2 * L + 1));
                prefetchRows(pl, (size_t)W, fetch0 + fetched, fetch0 + upto, x0 - KL, x1 + KL);
                fetched = upto;
            }
            const int m = L - (sy < 0 ? -sy : sy);
            int sx = -m;
            /* two neighbouring positions at a time, the last one of an odd
             * row alone */
            for (; sx + 1 <= m; sx += 2) {
                const ptrdiff_t s = (ptrdiff_t)sy * W + sx;
                fillDiff(pl, diff, s, (size_t)W, x0, y0, rows, n);
                fillDiff(pl, diff2, s + 1, (size_t)W, x0, y0, rows, n);
                const size_t q = (size_t)(y0 + sy) * W + (size_t)(x0 + sx);
                int r = 0;
                for (; r + kPairRows <= rows; r += kPairRows)
                    blockPair<kPairRows>(pl, q + (size_t)r * W, (size_t)W, r, n);
                for (; r < rows; ++r)
                    blockPair<1>(pl, q + (size_t)r * W, (size_t)W, r, n);
            }
            for (; sx <= m; ++sx) {
                const ptrdiff_t s = (ptrdiff_t)sy * W + sx;
                fillDiff(pl, diff, s, (size_t)W, x0, y0, rows, n);
                const size_t q = (size_t)(y0 + sy) * W + (size_t)(x0 + sx);
                int r = 0;
                for (; r + kBlockRows <= rows; r += kBlockRows)
                    block<kBlockRows>(pl, q + (size_t)r * W, (size_t)W, r, n);
                for (; r + 4 <= rows; r += 4)
                    block<4>(pl, q + (size_t)r * W, (size_t)W, r, n);
                for (; r < rows; ++r)
                    block<1>(pl, q + (size_t)r * W, (size_t)W, r, n);
            }
        }
        finishRows<Full>(v, pl, x0, y0, rows, n, geometry, params);
    }

    /* The results of the strip's pixels from their sums. */
    template <bool Full>
    MP_ALWAYS_INLINE void finishRows(const MP_HDSharpenVars &v, const LumPlanes &pl, int x0, int y0, int rows, int n,
                                     bool geometry, const MP_Params *params)
    {
        const int W = v.W;
        for (int r = 0; r < rows; ++r) {
            const int y = y0 + r;
            int i = 0;
            if (n >= VW) {
                /* VW pixels at a time, the last lanes again at the end */
                const size_t p0 = (size_t)y * W + x0;
                for (; i + VW <= n; i += VW)
                    finish<Full>(v, pl, p0 + i, r, i, x0 + i, y, geometry, params);
                if (i < n)
                    finish<Full>(v, pl, p0 + n - VW, r, n - VW, x0 + n - VW, y, geometry, params);
                i = n;
            }
            for (; i < n; ++i) {
                const int x = x0 + i;
                const size_t p = (size_t)y * W + x;
                uint16_t *d = v.dst + p * 3;
                const MP_float3 c0{pl.R[p], pl.G[p], pl.B[p]};
                float o;
                if (lumOpacity<Full>(geometry, x, y, params, d, c0, o))
                    lumFinish<Full>(d, c0, pl.Y[p], s0[r][i], s1[r][i], s2[r][i], ws[r][i], o, v);
            }
        }
    }

    /* The similarity weights of the VW samples from i of a box row whose
     * squared differences start at base, into w. */
    MP_ALWAYS_INLINE void symWeights(const float *base, float *w, int i) const
    {
        static constexpr SymDiffOffsets<K> so{};
        F a = mp_lanes_splat<F>(0.0f);
#pragma GCC unroll 16
        for (int k = 0; k < N; ++k)
            a += this->wn[k] * loadV<F>(base + i + so.v[k]);
        F t;
        tableGather<VW>(t, a);
        storeV(w + i, t);
    }

    /* The sums of G groups of VW pixels from sample i of strip row r over
     * the offsets of search radius LL, from their weights (wAt, the centre's
     * constant) and source offsets src; the groups side by side keep the
     * adders busy while each sum waits on its last addition. */
    template <int LL, int G>
    MP_ALWAYS_INLINE void symGroups(const LumPlanes &pl, const float *wt, const int *wAt, const ptrdiff_t *src,
                                    float centre, size_t prow, int r, int i)
    {
        constexpr int cnt = diamondSize(LL), mid = cnt / 2; /* the centre comes halfway */
        const float *wr = wt + r * kSymCols + i;
        F w[G], a0[G], a1[G], a2[G];
        for (int g = 0; g < G; ++g)
            w[g] = a0[g] = a1[g] = a2[g] = mp_lanes_splat<F>(0.0f);
#pragma GCC unroll 16
        for (int c = 0; c < cnt; ++c)
#pragma GCC unroll 4
            for (int g = 0; g < G; ++g) {
                const F t = c == mid ? mp_lanes_splat<F>(centre) : loadV<F>(wr + wAt[c] + g * VW);
                const size_t q = prow + i + g * VW + src[c];
                w[g] += t;
                a0[g] += t * loadV<F>(pl.R + q);
                a1[g] += t * loadV<F>(pl.G + q);
                a2[g] += t * loadV<F>(pl.B + q);
            }
        for (int g = 0; g < G; ++g) {
            storeV(ws[r] + i + g * VW, w[g]);
            storeV(s0[r] + i + g * VW, a0[g]);
            storeV(s1[r] + i + g * VW, a1[g]);
            storeV(s2[r] + i + g * VW, a2[g]);
        }
    }

    /* The sums of the strip's pixels in the symmetric form. */
    template <int LL>
    MP_ALWAYS_INLINE void symSums(const LumPlanes &pl, const float *wt, const int *wAt, const ptrdiff_t *src,
                                  float centre, int x0, int y0, int rows, int n, int W)
    {
        constexpr int cnt = diamondSize(LL);
        for (int r = 0; r < rows; ++r) {
            const size_t prow = (size_t)(y0 + r) * W + x0;
            int i = 0;
            for (; i + 2 * VW <= n; i += 2 * VW)
                symGroups<LL, 2>(pl, wt, wAt, src, centre, prow, r, i);
            for (; i + VW <= n; i += VW)
                symGroups<LL, 1>(pl, wt, wAt, src, centre, prow, r, i);
            if (i < n && n >= VW) {
                /* the last lanes again: the same sums */
                symGroups<LL, 1>(pl, wt, wAt, src, centre, prow, r, n - VW);
                i = n;
            }
            for (; i < n; ++i) {
                float w = 0.0f, a0 = 0.0f, a1 = 0.0f, a2 = 0.0f;
                for (int c = 0; c < cnt; ++c) {
                    const float t = wAt[c] < 0 ? centre : wt[wAt[c] + r * kSymCols + i];
                    const size_t q = prow + i + src[c];
                    w += t;
                    a0 += t * pl.R[q];
                    a1 += t * pl.G[q];
                    a2 += t * pl.B[q];
                }
                ws[r][i] = w;
                s0[r][i] = a0;
                s1[r][i] = a1;
                s2[r][i] = a2;
            }
        }
    }

    /* run in the symmetric form (see SymBuffers) for a search radius L of 1 ..
     * kSymMaxL: the same sums, so the same results. */
    template <bool Full>
    MP_ALWAYS_INLINE void runSym(const MP_HDSharpenVars &v, const LumPlanes &pl, int L, int x0, int x1, int y0, int y1,
                                 bool geometry, const MP_Params *params, SymBuffers &b)
    {
        static constexpr SymDiffOffsets<K> so{};
        const int W = v.W;
        const int n = x1 - x0, rows = y1 - y0;
        /* the weights of the offsets (sx, sy) of the half sy > 0 or sy = 0 <
         * sx, offset j in b.wt[j], over the box of the strip and the strip
         * moved by -(sx, sy): box row u, column c is pixel
         * (x0 - max(sx, 0) + c, y0 - sy + u) */
        int j = 0;
        for (int sy = 0; sy <= L; ++sy) {
            const int m = L - sy;
            for (int sx = sy == 0 ? 1 : -m; sx <= m; ++sx, ++j) {
                const int bx0 = x0 - (sx > 0 ? sx : 0), by0 = y0 - sy;
                const int bn = n + (sx < 0 ? -sx : sx), brows = rows + sy;
                const ptrdiff_t s = (ptrdiff_t)sy * W + sx;
                for (int u = 0; u < brows + 2 * K; ++u) {
                    const float *yp = pl.Y + (size_t)(by0 - K + u) * W + (bx0 - K);
                    const float *yq = yp + s;
                    float *dr = b.diff[u];
                    for (int i = 0; i < bn + 2 * K; ++i) {
                        const float t = yq[i] - yp[i];
                        dr[i] = t * t;
                    }
                }
                for (int u = 0; u < brows; ++u) {
                    const float *base = b.diff[u];
                    float *wr = b.wt[j][u];
                    int i = 0;
                    for (; i + VW <= bn; i += VW)
                        symWeights(base, wr, i);
                    if (i < bn && bn >= VW) {
                        /* the last lanes again: the same values */
                        symWeights(base, wr, bn - VW);
                        i = bn;
                    }
                    for (; i < bn; ++i) {
                        float a = 0.0f;
                        for (int k = 0; k < N; ++k)
                            a += this->wn1[k] * base[i + so.v[k]];
                        wr[i] = MP_temp_table[distIndex(a)];
                    }
                }
            }
        }
        /* every offset of the window in the search order: where its weight
         * lies for the strip's pixel (0, 0) (-1 for the centre, whose
         * distance is 0) and where its source pixel lies */
        int wAt[diamondSize(kSymMaxL)];
        ptrdiff_t src[diamondSize(kSymMaxL)];
        int cnt = 0;
        for (int sy = -L; sy <= L; ++sy) {
            const int m = L - (sy < 0 ? -sy : sy);
            for (int sx = -m; sx <= m; ++sx, ++cnt) {
                src[cnt] = (ptrdiff_t)sy * W + sx;
                if (sy == 0 && sx == 0) {
                    wAt[cnt] = -1;
                    continue;
                }
                const bool upper = sy > 0 || (sy == 0 && sx > 0);
                const int py = upper ? sy : -sy, px = upper ? sx : -sx; /* the offset of the half */
                int jj = 0;
                for (int ty = 0; ty < py; ++ty)
                    jj += ty == 0 ? L : 2 * (L - ty) + 1;
                jj += py == 0 ? px - 1 : px + (L - py);
                /* the weight of pixel p at (sx, sy) is that of p + (sx, sy)
                 * at -(sx, sy) */
                const int row = upper ? py : 0;
                const int col = upper ? (px > 0 ? px : 0) : (px > 0 ? px : 0) - px;
                wAt[cnt] = (jj * kSymRows + row) * kSymCols + col;
            }
        }
        const float *wt = &b.wt[0][0][0];
        const float centre = MP_temp_table[distIndex(0.0f)];
        if (L == 1)
            symSums<1>(pl, wt, wAt, src, centre, x0, y0, rows, n, W);
        else
            symSums<2>(pl, wt, wAt, src, centre, x0, y0, rows, n, W);
        finishRows<Full>(v, pl, x0, y0, rows, n, geometry, params);
    }

    /* lumOpacity and lumFinish for the VW pixels from p (sample i of strip row
     * r, pixel x of row y), lane by lane the same operations. */
    template <bool Full>
    MP_ALWAYS_INLINE void finish(const MP_HDSharpenVars &v, const LumPlanes &pl, size_t p, int r, int i, int x, int y,
                                 bool geometry, const MP_Params *params) const
    {
        typedef typename Lanes<VW>::I I;
        const F c0 = loadV<F>(pl.R + p), c1 = loadV<F>(pl.G + p), c2 = loadV<F>(pl.B + p);
        /* curveIndex */
        const F t = mp_lanes_splat<F>(65535.0f) * loadV<F>(pl.Y + p);
        const F zero = mp_lanes_splat<F>(0.0f);
        const I ok = (t >= zero) & (t < mp_lanes_splat<F>(2147483520.0f));
        const I ci = __builtin_convertvector(ok ? t : zero, I) & 0xFFFF;
        F vv;
        for (int l = 0; l < VW; ++l)
            vv[l] = MP_temp2_table[ci[l]];
        const F iv = mp_lanes_splat<F>(1.0f) - vv;
        const F w = loadV<F>(ws[r] + i), a0 = loadV<F>(s0[r] + i), a1 = loadV<F>(s1[r] + i), a2 = loadV<F>(s2[r] + i);
        F r0, r1, r2;
        if (v.denoise) {
            const F q = vv / w;
            r0 = c0 * iv + a0 * q;
            r1 = c1 * iv + a1 * q;
            r2 = c2 * iv + a2 * q;
        } else {
            const F two = mp_lanes_splat<F>(2.0f), fifth = mp_lanes_splat<F>(0.2f);
            const F e0 = two * c0 - a0 / w, e1 = two * c1 - a1 / w, e2 = two * c2 - a2 / w;
            const F f0 = e0 + (e0 - c0) * fifth, f1 = e1 + (e1 - c1) * fifth, f2 = e2 + (e2 - c2) * fifth;
            r0 = c0 * iv + f0 * vv;
            r1 = c1 * iv + f1 * vv;
            r2 = c2 * iv + f2 * vv;
        }
        uint16_t *d = v.dst + p * 3;
        if (Full) {
            const F c[3] = {c0, c1, c2};
            F e[3] = {r0, r1, r2};
            /* the geometry's opacity; a lane at 0 keeps its source colour */
            F o = mp_lanes_splat<F>(1.0f);
            if (geometry)
                for (int l = 0; l < VW; ++l)
                    o[l] = mp_geometry_opacity(x + l, y, params);
            const I kept = ~(o > zero);
            if (!mp_blend_lanes<F, I>(v.layerType, v.layerOpacity, c, e, geometry, o)) {
                for (int l = 0; l < VW; ++l) {
                    const MP_float3 s{c0[l], c1[l], c2[l]};
                    if (kept[l])
                        mp_put01(d + 3 * l, s);
                    else
                        writePixel<true>(d + 3 * l, s, MP_float3{r0[l], r1[l], r2[l]}, o[l], v);
                }
                return;
            }
            r0 = kept ? c0 : e[0];
            r1 = kept ? c1 : e[1];
            r2 = kept ? c2 : e[2];
        }
        store01(d, r0);
        store01(d + 1, r1);
        store01(d + 2, r2);
    }

    /* mp_store01 of the lanes of x into every third sample from d. */
    static MP_ALWAYS_INLINE void store01(uint16_t *d, const F &x)
    {
        typedef typename Lanes<VW>::I I;
        const F zero = mp_lanes_splat<F>(0.0f), one = mp_lanes_splat<F>(1.0f);
        const I in = x > zero, over = x > one;
        const I q = __builtin_convertvector((in & ~over) ? x * mp_lanes_splat<F>(65535.0f) : zero, I);
        const I out = over ? mp_lanes_splat<I>(65535) : q;
        for (int l = 0; l < VW; ++l)
            d[3 * l] = (uint16_t)out[l];
    }
};

template <int K, int VW, bool Full>
MP_ALWAYS_INLINE void lumStripsBody(const MP_HDSharpenVars &v, const LumPlanes &pl, const Patch &P, int L, int x0,
                                    int x1, int y0, int y1, bool geometry, const MP_Params *params)
{
    LumStrip<K, VW> strip(P);
    /* the columns in strips of nearly equal widths, so that no strip is left
     * narrower than the lanes */
    const int n = x1 - x0;
    const int strips = (n + kStripCols - 1) / kStripCols;
    /* the eight-lane build takes the symmetric form where it applies */
    const bool sym = VW == 8 && L >= 1 && L <= kSymMaxL;
    SymBuffers b;
    for (int y = y0; y < y1; y += kStripRows) {
        const int end = y + kStripRows < y1 ? y + kStripRows : y1;
        const int next = end + kStripRows < y1 ? end + kStripRows : y1;
        for (int j = 0; j < strips; ++j) {
            const int xa = x0 + (int)((int64_t)n * j / strips), xb = x0 + (int)((int64_t)n * (j + 1) / strips);
            if (sym)
                strip.template runSym<Full>(v, pl, L, xa, xb, y, end, geometry, params, b);
            else
                strip.template run<Full>(v, pl, L, xa, xb, y, end, next, geometry, params);
        }
    }
}

template <int K, bool Full>
MP_ROW_LOOP void lumStripsBase(const MP_HDSharpenVars &v, const LumPlanes &pl, const Patch &P, int L, int x0, int x1,
                               int y0, int y1, bool geometry, const MP_Params *params)
{
    lumStripsBody<K, 4, Full>(v, pl, P, L, x0, x1, y0, y1, geometry, params);
}

template <int K, bool Full>
MP_TARGET_AVX2 MP_ROW_LOOP void lumStripsAvx2(const MP_HDSharpenVars &v, const LumPlanes &pl, const Patch &P, int L,
                                              int x0, int x1, int y0, int y1, bool geometry, const MP_Params *params)
{
    lumStripsBody<K, 8, Full>(v, pl, P, L, x0, x1, y0, y1, geometry, params);
}

/* The patch distance of lumDist for the search positions s .. s + lanes - 1
 * of one row, one per lane, into out[0 .. lanes - 1]. */
template <int N, class F>
MP_ALWAYS_INLINE void lumDistV(float *out, const float *yp, ptrdiff_t s, const ptrdiff_t *off, const float *wn, int n)
{
    const int cnt = N > 0 ? N : n;
    F a = mp_lanes_splat<F>(0.0f);
    for (int k = 0; k < cnt; ++k) {
        const F t = loadV<F>(yp + s + off[k]) - yp[off[k]];
        a += wn[k] * (t * t);
    }
    storeV(out, a);
}

/* One pixel through the clipped patch and search window (any position):
 * the distances first, VW (then four) neighbouring search positions at a
 * time, then the weights in the search order (that of forEachSearch). */
template <int N, bool Full, int VW>
MP_ALWAYS_INLINE void lumPixelClipped(const MP_HDSharpenVars &v, const LumPlanes &pl, const Patch &P, ClippedPatch &C,
                                      int K, int L, int x, int y, bool geometry, const MP_Params *params)
{
    typedef typename Lanes<VW>::F F;
    const int W = v.W, H = v.H;
    const size_t p = (size_t)y * W + x;
    uint16_t *d = v.dst + p * 3;
    const MP_float3 c0{pl.R[p], pl.G[p], pl.B[p]};
    float o;
    if (!lumOpacity<Full>(geometry, x, y, params, d, c0, o))
        return;
    C.build(P, K, x, y, W, H);
    const bool whole = N > 0 && C.n == N; /* only the search window is clipped */
    const float *yp = pl.Y + p;
    float dist[kMaxSearch];
    const int dy0 = -L > -y - C.kyMin ? -L : -y - C.kyMin;
    const int dy1 = L < H - 1 - C.kyMax - y ? L : H - 1 - C.kyMax - y;
    int cnt = 0;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int m = L - (dy < 0 ? -dy : dy);
        const int dx0 = -m > -x - C.kxMin ? -m : -x - C.kxMin;
        const int dx1 = m < W - 1 - C.kxMax - x ? m : W - 1 - C.kxMax - x;
        const ptrdiff_t row = (ptrdiff_t)dy * W;
        int dx = dx0;
        for (; dx + VW - 1 <= dx1; dx += VW, cnt += VW) {
            if (whole)
                lumDistV<N, F>(dist + cnt, yp, row + dx, C.off, C.wn, N);
            else
                lumDistV<0, F>(dist + cnt, yp, row + dx, C.off, C.wn, C.n);
        }
        if (VW > 4) {
            for (; dx + 3 <= dx1; dx += 4, cnt += 4) {
                if (whole)
                    lumDistV<N, v4sf>(dist + cnt, yp, row + dx, C.off, C.wn, N);
                else
                    lumDistV<0, v4sf>(dist + cnt, yp, row + dx, C.off, C.wn, C.n);
            }
        }
        for (; dx <= dx1; ++dx)
            dist[cnt++] = whole ? lumDist<N>(yp, row + dx, C.off, C.wn, N) : lumDist<0>(yp, row + dx, C.off, C.wn, C.n);
    }
    float s0 = 0, s1 = 0, s2 = 0, ws = 0;
    cnt = 0;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int m = L - (dy < 0 ? -dy : dy);
        const int dx0 = -m > -x - C.kxMin ? -m : -x - C.kxMin;
        const int dx1 = m < W - 1 - C.kxMax - x ? m : W - 1 - C.kxMax - x;
        for (int dx = dx0; dx <= dx1; ++dx) {
            const float Wq = MP_temp_table[distIndex(dist[cnt++])];
            const size_t qp = p + (ptrdiff_t)dy * W + dx;
            ws += Wq;
            s0 += Wq * pl.R[qp];
            s1 += Wq * pl.G[qp];
            s2 += Wq * pl.B[qp];
        }
    }
    lumFinish<Full>(d, c0, pl.Y[p], s0, s1, s2, ws, o, v);
}

/* The pixels of columns x0..x1-1, rows y0..y1-1 outside the interior
 * [ix0, ix1) x [iy0, iy1), one by one. */
template <int N, bool Full, int VW>
MP_ALWAYS_INLINE void lumClippedBody(const MP_HDSharpenVars &v, const LumPlanes &pl, const Patch &P, int K, int L,
                                     int x0, int x1, int y0, int y1, int ix0, int ix1, int iy0, int iy1, bool geometry,
                                     const MP_Params *params)
{
    ClippedPatch C;
    for (int y = y0; y < y1; ++y) {
        const bool rowInterior = y >= iy0 && y < iy1;
        for (int x = x0; x < x1; ++x) {
            if (rowInterior && x == ix0)
                x = ix1;
            if (x < x1)
                lumPixelClipped<N, Full, VW>(v, pl, P, C, K, L, x, y, geometry, params);
        }
    }
}

template <int N, bool Full>
MP_ROW_LOOP void lumClippedBase(const MP_HDSharpenVars &v, const LumPlanes &pl, const Patch &P, int K, int L, int x0,
                                int x1, int y0, int y1, int ix0, int ix1, int iy0, int iy1, bool geometry,
                                const MP_Params *params)
{
    lumClippedBody<N, Full, 4>(v, pl, P, K, L, x0, x1, y0, y1, ix0, ix1, iy0, iy1, geometry, params);
}

template <int N, bool Full>
MP_TARGET_AVX2 MP_ROW_LOOP void lumClippedAvx2(const MP_HDSharpenVars &v, const LumPlanes &pl, const Patch &P, int K,
                                               int L, int x0, int x1, int y0, int y1, int ix0, int ix1, int iy0,
                                               int iy1, bool geometry, const MP_Params *params)
{
    lumClippedBody<N, Full, 8>(v, pl, P, K, L, x0, x1, y0, y1, ix0, ix1, iy0, iy1, geometry, params);
}

/* One row of the planar luminance float picture (R, G, B, Y) from the 16-bit
 * RGB source, VW pixels at a time; each lane computes what the one-pixel
 * form does. */
template <int VW>
MP_ALWAYS_INLINE void lumPlanesRowBody(const uint16_t *s, float *R, float *G, float *B, float *Y, int W, float lr,
                                       float lg, float lb)
{
    typedef typename Lanes<VW>::F F;
    const F inv = mp_lanes_splat<F>(kInv65535), wr = mp_lanes_splat<F>(lr), wg = mp_lanes_splat<F>(lg),
            wb = mp_lanes_splat<F>(lb);
    int x = 0;
    for (; x + VW <= W; x += VW) {
        F r, g, b;
        for (int l = 0; l < VW; ++l) {
            r[l] = (float)s[3 * (x + l)];
            g[l] = (float)s[3 * (x + l) + 1];
            b[l] = (float)s[3 * (x + l) + 2];
        }
        r *= inv;
        g *= inv;
        b *= inv;
        storeV(R + x, r);
        storeV(G + x, g);
        storeV(B + x, b);
        storeV(Y + x, r * wr + g * wg + b * wb);
    }
    for (; x < W; ++x) {
        const float r = (float)s[3 * x] * kInv65535, g = (float)s[3 * x + 1] * kInv65535,
                    b = (float)s[3 * x + 2] * kInv65535;
        R[x] = r;
        G[x] = g;
        B[x] = b;
        Y[x] = r * lr + g * lg + b * lb;
    }
}

MP_ROW_LOOP void lumPlanesRowBase(const uint16_t *s, float *R, float *G, float *B, float *Y, int W, float lr, float lg,
                                  float lb)
{
    lumPlanesRowBody<4>(s, R, G, B, Y, W, lr, lg, lb);
}

/* Eight pixels at a time as three 128-bit loads deinterleaved by blends and
 * permutations (mp_pixel01x8) rather than lane by lane; each lane still
 * computes what the one-pixel form does, in the same order. */
MP_TARGET_AVX2 MP_ROW_LOOP void lumPlanesRowAvx2(const uint16_t *s, float *R, float *G, float *B, float *Y, int W,
                                                 float lr, float lg, float lb)
{
#if MP_HAVE_AVX2_BUILD
    const __m256 wr = _mm256_set1_ps(lr), wg = _mm256_set1_ps(lg), wb = _mm256_set1_ps(lb);
    int x = 0;
    for (; x + 8 <= W; x += 8) {
        const MP_float3x8 c = mp_pixel01x8(s + 3 * x);
        _mm256_storeu_ps(R + x, c.x);
        _mm256_storeu_ps(G + x, c.y);
        _mm256_storeu_ps(B + x, c.z);
        _mm256_storeu_ps(Y + x, _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c.x, wr), _mm256_mul_ps(c.y, wg)),
                                              _mm256_mul_ps(c.z, wb)));
    }
    if (x < W)
        lumPlanesRowBody<4>(s + 3 * x, R + x, G + x, B + x, Y + x, W - x, lr, lg, lb);
#else
    lumPlanesRowBody<8>(s, R, G, B, Y, W, lr, lg, lb);
#endif
}

#pragma GCC diagnostic pop

/* The columns x0..x1-1 of rows y0..y1-1: the interior through strips, the
 * rest (and everything when KT is 0 or the block asks for it) one by one.
 * KT is the patch radius the block must have, 0 for any. */
template <int KT, bool Full>
void lumRun(const MP_HDSharpenVars &v, const MP_Params *params, int x0, int x1, int y0, int y1)
{
    constexpr int N = KT > 0 ? diamondSize(KT) : 0;
    const int W = v.W, H = v.H;
    const int K = clampInt(v.K, 0, kLumMaxK), L = clampInt(v.L, 0, kLumMaxL);
    const bool geometry = Full && params->geometry_needed > 0;
    const LumPlanes pl(v);
    Patch P;
    P.build(K, v.a, W, 1);
    const int KL = K + L;
    /* interior: x in [KL, W - KL), y in [KL, H - KL) */
    int ix0 = x0 > KL ? x0 : KL, ix1 = x1 < W - KL ? x1 : W - KL;
    int iy0 = y0 > KL ? y0 : KL, iy1 = y1 < H - KL ? y1 : H - KL;
    if (N == 0 || v.generalOnly || ix0 >= ix1 || iy0 >= iy1) {
        ix0 = ix1 = x0;
        iy0 = iy1 = y0;
    }
    if (mp_use_avx2())
        lumClippedAvx2<N, Full>(v, pl, P, K, L, x0, x1, y0, y1, ix0, ix1, iy0, iy1, geometry, params);
    else
        lumClippedBase<N, Full>(v, pl, P, K, L, x0, x1, y0, y1, ix0, ix1, iy0, iy1, geometry, params);
    if constexpr (KT > 0) {
        if (iy0 >= iy1)
            return;
        if (mp_use_avx2())
            lumStripsAvx2<KT, Full>(v, pl, P, L, ix0, ix1, iy0, iy1, geometry, params);
        else
            lumStripsBase<KT, Full>(v, pl, P, L, ix0, ix1, iy0, iy1, geometry, params);
    }
}

template <int KT, bool Full>
void lumColumns(const TaskFuncParams &tp)
{
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    const int W = v.W, H = v.H;
    const int step = tp.aux1 > 0 ? tp.aux1 : 1;
    const int group = tp.aux2 > 0 ? tp.aux2 : 1;
    const int xEnd = tp.x_end < W ? tp.x_end : W;
    const int xStart = tp.x_start > 0 ? tp.x_start : 0;
    const int yStart = tp.y_start > 0 ? tp.y_start : 0;
    const int yEnd = tp.y_end < H ? tp.y_end : H;
    for (int gx = xStart; gx < xEnd; gx += step)
        lumRun<KT, Full>(v, tp.params, gx, gx + group < xEnd ? gx + group : xEnd, yStart, yEnd);
}

/* The k1 / k2 tasks: the patch radius is fixed by the task's name; a block
 * whose K differs (never produced by the drivers) still runs correctly
 * through the general form. */
template <int KTask, bool Full>
void lumTask(const TaskFuncParams &tp)
{
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    if (clampInt(v.K, 0, kLumMaxK) == KTask)
        lumColumns<KTask, Full>(tp);
    else
        lumColumns<0, Full>(tp);
}

} // namespace

void MP_HDFillTables(const TaskFuncParams &tp, int curveRow)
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
    mp_knot_table(from, to, MP_temp2_table, k);
}

namespace {

enum class HDKind { Chroma, Lum, UHDLum };

int runHD(HDKind kind, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    const bool chroma = kind == HDKind::Chroma;
    MP_HDRunSpec r{};
    r.chroma = chroma;
    r.uhd = kind == HDKind::UHDLum;
    r.geoRow = kHDGeometryRow;
    r.curveRow = kHDCurveRow;
    r.layerRow = kHDBlendRow;
    r.tables = chroma ? MP_TaskPre2_calcPixelHDSharpen : MP_TaskPre2_calcPixelHDLumSharpen;
    r.copies = chroma ? MP_TaskPre1_calcPixelHDSharpen : MP_TaskPre1_calcPixelHDLumSharpen;
    r.full = MP_Task_calcPixelHDSharpen;
    r.reduced = MP_Task_calcPixelHDSharpenReduced;
    r.fullK1 = MP_Task_calcPixelHDLumSharpenk1;
    r.reducedK1 = MP_Task_calcPixelHDLumSharpenk1Reduced;
    r.fullK2 = MP_Task_calcPixelHDLumSharpenk2;
    r.reducedK2 = MP_Task_calcPixelHDLumSharpenk2Reduced;
    r.blockFactor = 1;
    return MP_HDRun(r, W, H, src, dst, params);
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

namespace {

/* 64 MB: six bands of a 24-megapixel picture, a picture of the screen's
 * size in one. */
constexpr size_t kLumBandBytesDefault = (size_t)64 << 20;
size_t g_lumBandBytes = kLumBandBytesDefault;

/* Rows per band of the luminance run, a whole number of strips; H when the
 * picture fits the limit or the bands would be too thin for the strips. */
int lumBandRows(int W, int H, int KL)
{
    const size_t perRow = (size_t)W * 4 * sizeof(float);
    const size_t rows = g_lumBandBytes / perRow;
    if (rows >= (size_t)H + 2 * (size_t)KL)
        return H;
    const long band = ((long)rows - 2L * KL) / kStripRows * kStripRows;
    if (band < 8 * kStripRows || band >= H)
        return H;
    return (int)band;
}

/* Posts the float copy of the rows y0..y1-1 in MP_RowBandCount pieces. */
void runCopies(MP_TaskFunc copies, TaskFuncParams &tp, int y0, int y1)
{
    const int n = MP_RowBandCount();
    int start = y0;
    for (int l = 1; l <= n; ++l) {
        const int end = l == n ? y1 : y0 + (int)((int64_t)(y1 - y0) * l / n);
        if (end <= start)
            continue;
        tp.y_start = start;
        tp.y_end = end;
        C_AddTask(copies, tp);
        start = end;
    }
    C_WaitTasks();
    tp.y_start = 0;
    tp.y_end = 0;
}

} // namespace

size_t MP_HDSetLumBandBytes(size_t bytes)
{
    const size_t before = g_lumBandBytes;
    g_lumBandBytes = bytes > 0 ? bytes : kLumBandBytesDefault;
    return before;
}

int MP_HDRun(const MP_HDRunSpec &r, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    MP_KERNEL_ENTRY(W, H);
    const bool full = MP_UseFullTask(params, r.layerRow);
    const int qi = MP_HDQualityIndex(params->p[1][0]);
    int K = 0, L = 0;
    MP_HDRadii(qi, r.uhd, &K, &L);
    if (r.patchK1)
        K = 1;
    /* The luminance pixel tasks read the float picture up to K + L rows
     * above and below their own; a large picture is run in bands of rows,
     * so its float copy is a band's and not the whole picture's. */
    const int KL = clampInt(K, 0, kLumMaxK) + clampInt(L, 0, kLumMaxL);
    const int band = r.chroma ? H : lumBandRows(W, H, KL);
    const int capRows = band >= H ? H : band + 2 * KL;
    const int channels = r.chroma ? 3 : 4;
    float *fbuf = (float *)MP_UpdateBuffer((size_t)W * (size_t)capRows * (size_t)channels * sizeof(float));
    if (!fbuf)
        return MP_ERR_MEMORY;

    MP_calcPrepareGeometry(W, H, r.geoRow, params);

    MP_HDSharpenVars V{};
    MP_SetPicture(V, W, H, src, dst);
    V.fbuf = fbuf;
    V.a = 1.0f;
    V.h = MP_HDRangeWidth(r.chroma ? 0.27f : 0.09f, params->p[0][0], params->previewscalingfactor);
    V.curveRow = r.curveRow;
    V.geoRow = r.geoRow;
    V.denoise = r.denoise;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);

    MP_RunTableBands(r.tables, TaskParams);
    V.K = K;
    V.L = L;
    V.layerType = MP_ParamInt(params->p[r.layerRow][0], -1, 1 << 20);
    V.layerOpacity = params->p[r.layerRow][1] * 0.01f;

    if (r.chroma) {
        MP_RunRowBands(r.copies, TaskParams, H);
        MP_HDChromaRunRowBlocks(full ? r.full : r.reduced, TaskParams, H, qi);
        return 0;
    }
    MP_TaskFunc task;
    if (V.K == 1)
        task = full ? r.fullK1 : r.reducedK1;
    else
        task = full ? r.fullK2 : r.reducedK2;
    if (band >= H) {
        MP_RunRowBands(r.copies, TaskParams, H);
        MP_HDLumRunColumnBlocks(task, TaskParams, W, H, r.blockFactor);
        return 0;
    }
    /* In bands from the top. The rows a band reads lie in [b0 - KL, b1 + KL);
     * those it shares with the band before are kept from that band's copy
     * (source and destination may be one picture, whose rows above b0 are
     * written already), the rest is copied from the source, still unwritten
     * below b0. */
    const size_t stride = (size_t)W * (size_t)capRows;
    V.planeStride = stride;
    int h0 = 0, h1 = 0; /* the rows the band buffer holds */
    for (int b0 = 0; b0 < H; b0 += band) {
        const int b1 = b0 + band < H ? b0 + band : H;
        const int r0 = b0 - KL > 0 ? b0 - KL : 0;
        const int r1 = b1 + KL < H ? b1 + KL : H;
        int from = r0;
        if (r0 >= h0 && r0 < h1) {
            const size_t keep = (size_t)(h1 - r0) * (size_t)W;
            const size_t skip = (size_t)(r0 - h0) * (size_t)W;
            for (int c = 0; c < 4; ++c)
                std::memmove(fbuf + c * stride, fbuf + c * stride + skip, keep * sizeof(float));
            from = h1;
        }
        /* row y of the picture at fbuf + (y - r0) W */
        V.fbuf = fbuf - (ptrdiff_t)r0 * (ptrdiff_t)W;
        if (r1 > from)
            runCopies(r.copies, TaskParams, from, r1);
        h0 = r0;
        h1 = r1;
        MP_HDLumRunColumnBlocks(task, TaskParams, W, H, r.blockFactor, b0, b1);
    }
    V.fbuf = fbuf;
    return 0;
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

void MP_HDChromaRunRowBlocks(MP_TaskFunc task, TaskFuncParams &tp, int H, int qi)
{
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
            tp.y_start = start;
            tp.y_end = end;
            C_AddTask(task, tp);
            start = end;
        }
        C_WaitTasks();
        if (qi > 4 || k % 4 == 0)
            C_AddMessage(category, MP_BlockProgress(start, H));
    }
}

void MP_HDLumRunColumnBlocks(MP_TaskFunc task, TaskFuncParams &tp, int W, int H, int blockFactor)
{
    MP_HDLumRunColumnBlocks(task, tp, W, H, blockFactor, 0, H);
}

void MP_HDLumRunColumnBlocks(MP_TaskFunc task, TaskFuncParams &tp, int W, int H, int blockFactor, int y0, int y1)
{
    const int T = MP_ThreadBands();
    const int n = MP_RowBandCount();
    int nb = (blockFactor > 1 ? blockFactor : 1) * (int)((float)W / (64.0f * (float)T));
    if (y0 < 0)
        y0 = 0;
    if (y1 > H)
        y1 = H;
    if (y1 <= y0)
        return;
    if (y1 - y0 < H)
        nb = (int)(((int64_t)nb * (y1 - y0) + H - 1) / H);
    if (nb < 1)
        nb = 1;
    const int rows = y1 - y0;
    tp.y_start = y0;
    tp.y_end = y1;
    const MP_HDSharpenVars &v = *(const MP_HDSharpenVars *)tp.vars;
    const int KL = clampInt(v.K, 0, kLumMaxK) + clampInt(v.L, 0, kLumMaxL);
    const bool interiorRows = H > 2 * KL;
    auto columnCost = [&](int x) -> int64_t { return interiorRows && (x < KL || x >= W - KL) ? 4 : 1; };
    const int pieces = rows >= 8 * kStripRows ? 4 : 1;
    for (int b = 0; b < nb; ++b) {
        const int start = (int)((float)W * (float)b / (float)nb);
        int end = (int)((float)W * (float)(b + 1) / (float)nb);
        if (end > W || b == nb - 1)
            end = W;
        /* Each task takes one run of neighbouring columns, the block shared
         * out evenly by work: every task of the block waits for the slowest.
         * A column within K + L of the left or right edge goes through the
         * clipped one-pixel form, some four times the work of a strip
         * column, so it counts four; the runs' widths then differ. */
        int64_t total = 0;
        for (int x = start; x < end; ++x)
            total += columnCost(x);
        int x = start;
        int64_t done = 0;
        for (int j = 0; j < n; ++j) {
            const int x0 = x;
            const int64_t goal = total * (j + 1) / n;
            while (x < end && (j == n - 1 || done + columnCost(x) <= goal))
                done += columnCost(x++);
            const int x1 = x;
            if (x1 <= x0)
                continue;
            tp.x_start = x0;
            tp.x_end = x1;
            tp.aux1 = x1 - x0; /* one group: the whole run */
            tp.aux2 = x1 - x0;
            /* each run in up to four pieces of rows (whole strips), handed
             * out as threads come free: a thread slowed by other work then
             * holds up the block's join by a piece, not by a run */
            for (int k = 0; k < pieces; ++k) {
                tp.y_start = y0 + (k == 0 ? 0 : (int)((int64_t)rows * k / pieces) / kStripRows * kStripRows);
                tp.y_end =
                    k == pieces - 1 ? y1 : y0 + (int)((int64_t)rows * (k + 1) / pieces) / kStripRows * kStripRows;
                if (tp.y_end > tp.y_start)
                    C_AddTask(task, tp);
            }
        }
        C_WaitTasks();
        const float part =
            rows == H ? (float)(b + 1) / (float)nb : ((float)y0 + (float)rows * (float)(b + 1) / (float)nb) / (float)H;
        C_AddMessage(category, progressstart + part * progressdelta);
    }
    tp.y_start = 0;
    tp.y_end = H;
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
    const size_t plane = v.planeStride > 0 ? v.planeStride : (size_t)v.W * (size_t)v.H;
    const bool avx2 = mp_use_avx2();
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = v.src + (size_t)y * v.W * 3;
        float *o = v.fbuf + (size_t)y * v.W;
        if (avx2)
            lumPlanesRowAvx2(s, o, o + plane, o + 2 * plane, o + 3 * plane, v.W, lr, lg, lb);
        else
            lumPlanesRowBase(s, o, o + plane, o + 2 * plane, o + 3 * plane, v.W, lr, lg, lb);
    }
}

void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams tp) { MP_HDFillTables(tp, kHDCurveRow); }
void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams tp) { MP_HDFillTables(tp, kHDCurveRow); }
void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams tp) { MP_HDFillTables(tp, 7); }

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

MP_KERNEL_FORWARD(MP_calcPixelHDSharpen, runHD(HDKind::Chroma, sizex, sizey, src, dst, params))

MP_KERNEL_FORWARD(MP_calcPixelHDLumSharpen, runHD(HDKind::Lum, sizex, sizey, src, dst, params))

MP_KERNEL_FORWARD(MP_calcPixelUHDLumSharpen, runHD(HDKind::UHDLum, sizex, sizey, src, dst, params))

} // extern "C"
