#pragma once
/*
 * The row-task frame of the drawing and relief painters: the luminance
 * planes, the neighbourhood window of a pixel (cut at the picture edges, or
 * wrapped around the columns of a 360-degree panorama; rows are never
 * wrapped) and the rows of the reduced tasks. Each task computes its
 * own rows of the destination and reads neighbours only from the source and
 * the planes, which no task writes.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace mppaint {

constexpr int kMaxHalf = MP_MAX_KERNEL_HEIGHT; /* 500 */

/* Slider position p[r][i] of a file, as a finite value in 0..1. */
inline float slider(const MP_Params *p, int r, int i, float fallback)
{
    const float v = mp_finite_or(p->p[r][i], fallback);
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

/* A table index 0..65535 from a float (NaN gives 0). */
inline int index16(float v) { return MP_ParamInt(v, 0, 65535); }

/* The 14-bit luminance weights of the planes. */
struct LumWeights {
    uint32_t r = 0, g = 0, b = 0;
    LumWeights() = default;
    explicit LumWeights(const MP_Params *p)
        : r((uint32_t)MP_ParamInt(16384.0f * p->lumr, 0, 16384)),
          g((uint32_t)MP_ParamInt(16384.0f * p->lumg, 0, 16384)), b((uint32_t)MP_ParamInt(16384.0f * p->lumb, 0, 16384))
    {
    }
    /* (R wr + G wg + B wb) >> 14, at most 65535. */
    uint32_t of(const uint16_t *s) const
    {
        const uint64_t l = ((uint64_t)s[0] * r + (uint64_t)s[1] * g + (uint64_t)s[2] * b) >> 14;
        return l > 65535u ? 65535u : (uint32_t)l;
    }
};

/* The window of one kernel call: radius K, step, the half width of every
 * row offset (lx of the parameter block, limited to 0..500), the widest of
 * them, and the column wrap table of panorama mode (entry M + c holds c
 * modulo W for c = -M .. W - 1 + M). */
struct Window {
    int W = 0, H = 0, K = 0, step = 1;
    bool panorama = false;
    int M = 0;
    int *wrap = nullptr;
    short hw[2 * kMaxHalf + 1] = {};

    /* Half widths from params->lx for |dy| <= K (K limited to 0..500), the
     * panorama setting of the library, and the wrap table. False when the
     * table cannot be had (nothing allocated then). */
    bool init(int W_, int H_, int K_, int step_, const MP_Params *p)
    {
        W = W_;
        H = H_;
        K = std::max(0, std::min(K_, kMaxHalf));
        step = std::max(1, step_);
        M = 0;
        for (int dy = -kMaxHalf; dy <= kMaxHalf; ++dy) {
            int h = 0;
            if (dy >= -K && dy <= K) {
                h = p->lx[kMaxHalf + dy];
                h = std::max(0, std::min(h, kMaxHalf));
            }
            hw[kMaxHalf + dy] = (short)h;
            M = std::max(M, h);
        }
        panorama = MP_UI_GetPanoramaMode() > 0;
        wrap = nullptr;
        if (panorama) {
            wrap = MP_MakeWrapTable(W, M);
            if (!wrap)
                return false;
        }
        return true;
    }
    void release()
    {
        std::free(wrap);
        wrap = nullptr;
    }
    /* No column of any window row of a pixel in column x leaves the picture:
     * the interior segment of a row, where the walk needs no checks. */
    bool interior(int x) const { return x >= M && x + M <= W - 1; }

    /* The walk over the window of (x, y): rows from max(-K, -y) to
     * min(K, H - 1 - y) in steps of `step`; in each row the columns from
     * -h (or -x where the row is cut at the left edge) to h (or the last
     * column) in steps of `step`, wrapped instead of cut in panorama mode.
     * sample(dx, dy, pixel index) per sample; rowDone(dy, samples) after
     * every row. */
    template <class Sample, class RowDone>
    void walk(int x, int y, Sample &&sample, RowDone &&rowDone) const
    {
        const bool clip = !interior(x);
        const int y2 = std::min(K, H - 1 - y);
        for (int dy = std::max(-K, -y); dy <= y2; dy += step) {
            const int h = hw[kMaxHalf + dy];
            const size_t row = (size_t)(y + dy) * (size_t)W;
            int n = 0;
            if (!clip) {
                for (int dx = -h; dx <= h; dx += step, ++n)
                    sample(dx, dy, row + (size_t)(x + dx));
            } else if (panorama) {
                const int *wr = wrap + M + x;
                for (int dx = -h; dx <= h; dx += step, ++n)
                    sample(dx, dy, row + (size_t)wr[dx]);
            } else {
                const int e = std::min(h, W - 1 - x);
                for (int dx = std::max(-h, -x); dx <= e; dx += step, ++n)
                    sample(dx, dy, row + (size_t)(x + dx));
            }
            rowDone(dy, n);
        }
    }
};

/* A reduced task's rows of the W pixels wide destination: pixel i = y W + x
 * becomes the 0..1 colour effect(x, y, i), stored with mp_put01. */
template <class Effect>
inline void reducedRows(const TaskFuncParams &tp, int W, uint16_t *dst, Effect &&effect)
{
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            mp_put01(dst + i * 3, effect(x, y, i));
        }
}

/* The passes of a painter on its task block v: the plane rows, the table
 * bands, the main pass in blocks (full when the layer row blends), then the
 * window released. */
template <class V>
inline void runPainterPasses(V &v, MP_Params *params, int H, int layerRow, MP_TaskFunc plane, MP_TaskFunc tables,
                             MP_TaskFunc full, MP_TaskFunc reduced)
{
    TaskFuncParams tp = MP_TaskOf(params, &v);
    MP_RunRowBands(plane, tp, H);
    MP_RunTableBands(tables, tp);
    MP_RunBlocks(MP_UseFullTask(params, layerRow) ? full : reduced, tp, H, 1);
    v.win.release();
}

/* Table entries [lo, hi) of 0..65536 and rows [lo, hi) of a task. */
inline int clampRange(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

/* The luminance of a 0..1 colour by the parameters' weights. */
inline float lumOf(const MP_Params *p, MP_float3 c) { return p->lumr * c.x + p->lumg * c.y + p->lumb * c.z; }

/* What the relief painters (wax, plastics, soft relief) share: the picture,
 * the power of the light curve, the light vector, the layer blend, the
 * luminance weights, the window and the slope weights sign(j) K / (|j| + 1)
 * with their absolute values for every offset j = -500..500 a window row or
 * column can reach, so a row wider than the radius never reads past them. */
struct ReliefCommon {
    int W = 0, H = 0;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    float exponent = 1.0f;
    float light[3] = {};
    float lightLen = 1.0f;
    int layerType = 0;
    float layerOpacity = 1.0f;
    LumWeights lw;
    Window win;
    float w[2 * kMaxHalf + 1] = {};
    float aw[2 * kMaxHalf + 1] = {};

    /* The light from (lx, ly) above the surface at height 0.1. */
    void setLight(float lx, float ly)
    {
        light[0] = lx;
        light[1] = ly;
        light[2] = 0.1f;
        lightLen = std::sqrt(light[0] * light[0] + light[1] * light[1] + light[2] * light[2]);
    }

    /* The slope weights of radius K. */
    void setSlopeWeights(int K)
    {
        for (int j = -kMaxHalf; j <= kMaxHalf; ++j) {
            const float a = (float)K / (float)(std::abs(j) + 1);
            w[kMaxHalf + j] = j == 0 ? 0.0f : (j > 0 ? a : -a);
            aw[kMaxHalf + j] = j == 0 ? 0.0f : a;
        }
    }
};

/* The light curve of a relief for the task's table rows:
 * MP_temp_table[i] = (i / 65535)^e x (1 + e / 2). */
inline void reliefCurveRows(const TaskFuncParams &tp, float e)
{
    const int lo = clampRange(tp.y_start, 65536), hi = clampRange(tp.y_end, 65536);
    const float gain = 1.0f + 0.5f * e;
    for (int i = lo; i < hi; ++i)
        MP_temp_table[i] = std::pow((float)i / 65535.0f, e) * gain;
}

} // namespace mppaint
