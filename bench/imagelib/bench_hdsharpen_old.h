#pragma once
/*
 * The HD luminance sharpen's pixel tasks as they were before the interior
 * strips were reworked: the previous strip form (one search position at a
 * time over a strip of up to 16 x 128 pixels), its edge form and its column
 * runs, kept here so that bench_hdsharpen.cpp times the old form against the
 * library's in one process and checks that both give the same bytes. The
 * float copy, the tables and the run in bands are the library's own
 * (MP_HDRun with these tasks). Not built into the library.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "core/mp_simd.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "sharpen/mp_hdsharpen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace hdold {
namespace {
constexpr int kChromaMaxK = 20;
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
constexpr int kStripRows = 16, kStripCols = 128;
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
template <class V>
MP_ALWAYS_INLINE V splatV(float x)
{
    V r;
    for (unsigned l = 0; l < sizeof(V) / sizeof(float); ++l)
        r[l] = x;
    return r;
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
    const F top = splatV<F>(65535.0f);
    const I i = __builtin_convertvector(d < top ? d : top, I);
    std::memcpy(dst, &i, sizeof i);
}

/* The similarity weights of a vector of distances: the table entry of
 * distIndex per lane. (A hardware gather was tried here: slower on the
 * processors at hand than the lane-by-lane loads.) */
template <int VW>
MP_ALWAYS_INLINE void tableGather(typename Lanes<VW>::F &out, const typename Lanes<VW>::F &d)
{
    int idx[VW];
    storeDistIndex<VW>(idx, d);
    out = tableV<typename Lanes<VW>::F>(idx);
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
            wn[k] = splatV<F>(P.wn[k]);
            wn1[k] = P.wn[k];
        }
    }
    /* Indices of the samples i..i+2VW-1 of a row whose patches start at base. */
    MP_ALWAYS_INLINE void indexTwo(const float *base, int i)
    {
        F a = splatV<F>(0.0f), b = a;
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
        F a = splatV<F>(0.0f);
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
struct LumStrip : StripIndexer<diamondSize(K), DiffOffsets<K>, kStripCols, VW> {
    using Indexer = StripIndexer<diamondSize(K), DiffOffsets<K>, kStripCols, VW>;
    using Indexer::idx;
    using Indexer::indexRow;
    using typename Indexer::F;
    static constexpr int N = diamondSize(K);
    float diff[kStripRows + 2 * K][kDiffCols];
    float ws[kStripRows][kStripCols], s0[kStripRows][kStripCols], s1[kStripRows][kStripCols],
        s2[kStripRows][kStripCols];

    MP_ALWAYS_INLINE explicit LumStrip(const Patch &P) : Indexer(P) {}

    /* accumulate<1> for the VW pixels from sample i whose first `done` lanes
     * are already summed for this search position: their weights are zeroed. */
    MP_ALWAYS_INLINE void accumulateLast(const float *base, int i, int done, const float *qr, const float *qg,
                                         const float *qb, float *w, float *a0, float *a1, float *a2)
    {
        F a = splatV<F>(0.0f);
#pragma GCC unroll 16
        for (int k = 0; k < N; ++k)
            a += this->wn[k] * loadV<F>(base + i + Indexer::off.v[k]);
        F t;
        tableGather<VW>(t, a);
        for (int l = 0; l < done; ++l)
            t[l] = 0.0f;
        storeV(w + i, loadV<F>(w + i) + t);
        storeV(a0 + i, loadV<F>(a0 + i) + t * loadV<F>(qr + i));
        storeV(a1 + i, loadV<F>(a1 + i) + t * loadV<F>(qg + i));
        storeV(a2 + i, loadV<F>(a2 + i) + t * loadV<F>(qb + i));
    }

    /* For G x VW neighbouring pixels from sample i of a strip row: each
     * pixel's patch distance from the shared squared differences (G
     * independent lane sums, each in the patch order), its similarity
     * weight, and the weight added into the pixel's sums. */
    template <int G>
    MP_ALWAYS_INLINE void accumulate(const float *base, int i, const float *qr, const float *qg, const float *qb,
                                     float *w, float *a0, float *a1, float *a2)
    {
        F a[G];
        for (int g = 0; g < G; ++g)
            a[g] = splatV<F>(0.0f);
#pragma GCC unroll 16
        for (int k = 0; k < N; ++k)
            for (int g = 0; g < G; ++g)
                a[g] += this->wn[k] * loadV<F>(base + i + g * VW + Indexer::off.v[k]);
        for (int g = 0; g < G; ++g) {
            const int j = i + g * VW;
            F t;
            tableGather<VW>(t, a[g]);
            storeV(w + j, loadV<F>(w + j) + t);
            storeV(a0 + j, loadV<F>(a0 + j) + t * loadV<F>(qr + j));
            storeV(a1 + j, loadV<F>(a1 + j) + t * loadV<F>(qg + j));
            storeV(a2 + j, loadV<F>(a2 + j) + t * loadV<F>(qb + j));
        }
    }

    /* Pixels x0..x1-1 of rows y0..y1-1, all interior. */
    template <bool Full>
    MP_ALWAYS_INLINE void run(const MP_HDSharpenVars &v, const LumPlanes &pl, int L, int x0, int x1, int y0, int y1,
                              bool geometry, const MP_Params *params)
    {
        const int W = v.W;
        const int n = x1 - x0, rows = y1 - y0;
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < n; ++i)
                ws[r][i] = s0[r][i] = s1[r][i] = s2[r][i] = 0.0f;
        /* the search positions in the order of forEachSearchFull */
        for (int sy = -L; sy <= L; ++sy) {
            const int m = L - (sy < 0 ? -sy : sy);
            for (int sx = -m; sx <= m; ++sx) {
                const ptrdiff_t s = (ptrdiff_t)sy * W + sx;
                for (int r = 0; r < rows + 2 * K; ++r) {
                    const float *yp = pl.Y + (size_t)(y0 - K + r) * W + (x0 - K);
                    const float *yq = yp + s;
                    float *dr = diff[r];
                    for (int i = 0; i < n + 2 * K; ++i) {
                        const float t = yq[i] - yp[i];
                        dr[i] = t * t;
                    }
                }
                for (int r = 0; r < rows; ++r) {
                    const size_t q = (size_t)(y0 + r + sy) * W + (size_t)(x0 + sx);
                    const float *qr = pl.R + q, *qg = pl.G + q, *qb = pl.B + q;
                    float *w = ws[r], *a0 = s0[r], *a1 = s1[r], *a2 = s2[r];
                    const float *base = diff[r];
                    int i = 0;
                    for (; i + 4 * VW <= n; i += 4 * VW)
                        accumulate<4>(base, i, qr, qg, qb, w, a0, a1, a2);
                    for (; i + VW <= n; i += VW)
                        accumulate<1>(base, i, qr, qg, qb, w, a0, a1, a2);
                    if (i < n && n >= VW) {
                        /* the last lanes again, the lanes already done adding
                         * zero weights (the sums are never -0, so adding +0
                         * leaves their bits) */
                        accumulateLast(base, n - VW, i - (n - VW), qr, qg, qb, w, a0, a1, a2);
                        i = n;
                    }
                    for (; i < n; ++i) {
                        float d = 0.0f;
                        for (int k = 0; k < N; ++k)
                            d += this->wn1[k] * base[i + Indexer::off.v[k]];
                        const float t = MP_temp_table[distIndex(d)];
                        w[i] += t;
                        a0[i] += t * qr[i];
                        a1[i] += t * qg[i];
                        a2[i] += t * qb[i];
                    }
                }
            }
        }
        for (int r = 0; r < rows; ++r) {
            const int y = y0 + r;
            for (int i = 0; i < n; ++i) {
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
};

template <int K, int VW, bool Full>
MP_ALWAYS_INLINE void lumStripsBody(const MP_HDSharpenVars &v, const LumPlanes &pl, const Patch &P, int L, int x0,
                                    int x1, int y0, int y1, bool geometry, const MP_Params *params)
{
    LumStrip<K, VW> strip(P);
    for (int y = y0; y < y1; y += kStripRows)
        for (int x = x0; x < x1; x += kStripCols)
            strip.template run<Full>(v, pl, L, x, x + kStripCols < x1 ? x + kStripCols : x1, y,
                                     y + kStripRows < y1 ? y + kStripRows : y1, geometry, params);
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
    F a = splatV<F>(0.0f);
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

inline void TaskK1(TaskFuncParams tp) { lumTask<1, true>(tp); }
inline void TaskK1Reduced(TaskFuncParams tp) { lumTask<1, false>(tp); }
inline void TaskK2(TaskFuncParams tp) { lumTask<2, true>(tp); }
inline void TaskK2Reduced(TaskFuncParams tp) { lumTask<2, false>(tp); }

} // namespace hdold
