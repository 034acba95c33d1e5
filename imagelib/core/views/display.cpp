// Preview scaling and display conversion: the RGB48 scalers (row copy,
// bilinear, box average), the display renderers into ARGB8888 bitmaps with
// the clipping warnings and the display gamma, and the plain converters.
//
// Window arguments of the scalers and renderers: dstW, dstH, dstStride (row
// pitch in pixels), srcW (also the source row pitch), srcH, and the source
// window x0, y0 (top left) to x1, y1 (exclusive).
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "core/mp_simd.h"
#include "core/views/mp_views.h"
#include "dispatch/mp_frame.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// ---- kept scratch -----------------------------------------------------------

// Column tables and row sums of the scalers, kept between calls so that a
// preview refresh at one size faults no memory in. The scalers run on several
// threads at once (row tasks, and threads that call the single-thread scalers
// without the library lock), so each user takes a block of its own and gives
// it back; when every block is taken the call falls back to malloc.
class ScratchPool {
public:
    void *take(size_t bytes, int &slot)
    {
        if (bytes == 0)
            bytes = 1;
        std::lock_guard<std::mutex> lock(m_);
        int fit = -1, grow = -1; // the smallest free block that fits, the largest that does not
        for (int i = 0; i < kBlocks; ++i) {
            const Block &b = b_[i];
            if (b.busy)
                continue;
            if (b.size >= bytes) {
                if (fit < 0 || b.size < b_[fit].size)
                    fit = i;
            } else if (grow < 0 || b.size > b_[grow].size) {
                grow = i;
            }
        }
        if (fit < 0 && grow >= 0) {
            Block &b = b_[grow];
            std::free(b.p);
            b.p = std::malloc(bytes);
            b.size = b.p ? bytes : 0;
            if (b.p)
                fit = grow;
        }
        if (fit < 0) {
            slot = -1;
            return std::malloc(bytes);
        }
        b_[fit].busy = true;
        slot = fit;
        return b_[fit].p;
    }

    void give(int slot, void *p)
    {
        if (slot < 0) {
            std::free(p);
            return;
        }
        std::lock_guard<std::mutex> lock(m_);
        Block &b = b_[slot];
        b.busy = false;
        if (b.drop) {
            std::free(b.p);
            b = Block();
        }
    }

    // Frees every block; one in use is freed when it is given back.
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_);
        for (Block &b : b_) {
            if (b.busy) {
                b.drop = true;
            } else {
                std::free(b.p);
                b = Block();
            }
        }
    }

private:
    struct Block {
        void *p = nullptr;
        size_t size = 0;
        bool busy = false, drop = false;
    };
    static constexpr int kBlocks = 80; // above the scheduler's thread limit, with room for other callers
    std::mutex m_;
    Block b_[kBlocks];
};

ScratchPool &scratch_pool()
{
    static ScratchPool pool;
    return pool;
}

// One block of the pool for the lifetime of the holder; null when nothing was
// asked for or memory ran out.
class Scratch {
public:
    explicit Scratch(size_t bytes) : p_(bytes ? scratch_pool().take(bytes, slot_) : nullptr) {}
    ~Scratch() { scratch_pool().give(slot_, p_); }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    template <class T>
    T *as() const
    {
        return static_cast<T *>(p_);
    }

private:
    int slot_ = -1;
    void *p_;
};

// ---- the window -----------------------------------------------------------

// The window arguments checked once: every value finite and of a size an int
// holds, the destination at least one pixel, the source at least one pixel.
// Coordinates far outside any picture are refused rather than truncated.
struct Window {
    int dw, dh, stride; // destination width, height, row pitch (pixels)
    int sw, sh;         // source width (also its pitch) and height
    float dstW, dstH, srcW, srcH, x0, y0, x1, y1;
    float sx, sy; // source pixels per destination pixel
};

constexpr float kMaxCoord = 268435456.0f; // 2^28

bool make_window(Window &w, float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                 float x1, float y1)
{
    const float v[9] = {dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1};
    for (float f : v)
        if (!(f >= -kMaxCoord && f <= kMaxCoord))
            return false;
    if (!(dstW >= 1.0f) || !(dstH >= 1.0f))
        return false;
    w.dstW = dstW, w.dstH = dstH, w.srcW = srcW, w.srcH = srcH;
    w.x0 = x0, w.y0 = y0, w.x1 = x1, w.y1 = y1;
    w.dw = (int)dstW;
    w.dh = (int)dstH;
    w.stride = dstStride >= 1.0f ? (int)dstStride : w.dw;
    w.sw = srcW >= 1.0f ? (int)srcW : 0;
    w.sh = srcH >= 1.0f ? (int)srcH : 0;
    w.sx = (x1 - x0) / dstW;
    w.sy = (y1 - y0) / dstH;
    return true;
}


// ---- the vector paths -------------------------------------------------------

// The hot row loops are written once as an always-inline body NameBody and
// built twice: for the baseline processor and with AVX2, chosen at run time.
// Both builds run the same integer operations, so their bytes are the same.
#define MP_VIEW_ROWS(Name, Sig, Args)                                                                                  \
    void Name##Base Sig { Name##Body Args; }                                                                           \
    MP_TARGET_AVX2 void Name##Avx2 Sig { Name##Body Args; }                                                            \
    void Name Sig                                                                                                      \
    {                                                                                                                  \
        if (mp_use_avx2())                                                                                             \
            Name##Avx2 Args;                                                                                           \
        else                                                                                                           \
            Name##Base Args;                                                                                           \
    }

// ---- row copy and nearest neighbour ---------------------------------------

MP_ALWAYS_INLINE void nearest_rowsBody(const unsigned short *src, unsigned short *dst, const Window &w)
{
    for (int i = 0; i < w.dh; ++i) {
        const int row = mp_clampi((int)((float)i * w.sy + w.y0), 0, w.sh - 1);
        const unsigned short *s = src + (size_t)row * w.sw * 3;
        unsigned short *d = dst + (size_t)i * w.stride * 3;
        for (int j = 0; j < w.dw; ++j) {
            const int col = mp_clampi((int)((float)j * w.sx + w.x0), 0, w.sw - 1);
            const unsigned short *p = s + (size_t)col * 3;
            d[3 * j] = p[0], d[3 * j + 1] = p[1], d[3 * j + 2] = p[2];
        }
    }
}
MP_VIEW_ROWS(nearest_rows, (const unsigned short *src, unsigned short *dst, const Window &w), (src, dst, w))

void zoom_simple(const unsigned short *src, unsigned short *dst, const Window &w)
{
    if (w.sw < 1 || w.sh < 1)
        return;
    const bool sameSize = (w.x1 - w.x0 == w.dstW) && (w.y1 - w.y0 == w.dstH);
    if (sameSize) {
        // Row copy; a window reaching outside the source repeats its edge
        // pixels instead of reading past the buffer.
        const int cx = (int)w.x0, cy = (int)w.y0;
        for (int i = 0; i < w.dh; ++i) {
            const int row = mp_clampi(cy + i, 0, w.sh - 1);
            const unsigned short *s = src + (size_t)row * w.sw * 3;
            unsigned short *d = dst + (size_t)i * w.stride * 3;
            if (cx >= 0 && (long long)cx + w.dw <= w.sw) {
                std::memcpy(d, s + (size_t)cx * 3, (size_t)w.dw * 6);
            } else {
                for (int j = 0; j < w.dw; ++j) {
                    const unsigned short *p = s + (size_t)mp_clampi(cx + j, 0, w.sw - 1) * 3;
                    d[3 * j] = p[0], d[3 * j + 1] = p[1], d[3 * j + 2] = p[2];
                }
            }
        }
        return;
    }
    nearest_rows(src, dst, w);
}

// ---- bilinear ---------------------------------------------------------------

// Per destination column: the left and right source column (as offsets of
// their first sample) and the 14-bit weight of the right one.
struct BilinCol {
    int left, right, fx;
};

// The column table of a window, built once per call, and the source columns
// c0..c1 it reaches.
struct BilinTable {
    const BilinCol *cols;
    int c0, c1;
};

// Weight of the fraction m - c in 14-bit fixed point. For a window that starts
// left of (or above) the picture the fraction would be negative and the result
// an extrapolation outside 0..65535; there both indices are the edge pixel, so
// the weight is limited to 0..16384 without changing any in-range result.
inline int frac14(float m, int c)
{
    const int f = (int)((m - (float)c) * 16384.0f);
    return f < 0 ? 0 : (f > 16384 ? 16384 : f);
}

BilinTable build_bilinear_cols(const Window &w, BilinCol *cols)
{
    BilinTable t = {cols, w.sw, -1};
    for (int j = 0; j < w.dw; ++j) {
        const float m = (w.x1 - w.x0) / w.dstW * (float)j + w.x0;
        const int c = (int)m;
        const int l = mp_clampi(c, 0, w.sw - 1);
        const int r = mp_clampi(l + 1, 0, w.sw - 1);
        cols[j].left = l * 3;
        cols[j].right = r * 3;
        cols[j].fx = frac14(m, c);
        t.c0 = l < t.c0 ? l : t.c0;
        t.c1 = r > t.c1 ? r : t.c1;
    }
    return t;
}

// Rows i0..i1-1. With a line buffer (tmp, the source columns c0..c1) each row
// first blends its two source rows over those columns, a contiguous loop that
// vectorises, and then blends the columns; without one, both blends are done
// per pixel. The two orders compute the same integers.
MP_ALWAYS_INLINE void bilinear_rows_Body(const unsigned short *src, unsigned short *dst, const Window &w,
                                         const BilinTable &t, unsigned short *tmp, int i0, int i1)
{
    const BilinCol *cols = t.cols;
    for (int i = i0; i < i1; ++i) {
        const float lf = w.sy * (float)i + w.y0;
        const int r = (int)lf;
        const int fy = frac14(lf, r);
        const int gy = 16384 - fy;
        const int up = mp_clampi(r, 0, w.sh - 1);
        const int lo = mp_clampi(up + 1, 0, w.sh - 1);
        const unsigned short *su = src + (size_t)up * w.sw * 3;
        const unsigned short *sl = src + (size_t)lo * w.sw * 3;
        unsigned short *d = dst + (size_t)i * w.stride * 3;
        if (tmp) {
            const size_t off = (size_t)t.c0 * 3, n = (size_t)(t.c1 - t.c0 + 1) * 3;
            const unsigned short *a = su + off, *b = sl + off;
            for (size_t k = 0; k < n; ++k)
                tmp[k] = (unsigned short)(((int)a[k] * gy + (int)b[k] * fy) >> 14);
            const int o = t.c0 * 3;
            for (int j = 0; j < w.dw; ++j) {
                const BilinCol cc = cols[j];
                const int gx = 16384 - cc.fx;
                const unsigned short *vl = tmp + (cc.left - o), *vr = tmp + (cc.right - o);
                for (int ch = 0; ch < 3; ++ch)
                    d[3 * j + ch] = (unsigned short)(((int)vl[ch] * gx + (int)vr[ch] * cc.fx) >> 14);
            }
            continue;
        }
        for (int j = 0; j < w.dw; ++j) {
            const BilinCol cc = cols[j];
            const unsigned short *ul = su + cc.left, *ur = su + cc.right;
            const unsigned short *ll = sl + cc.left, *lr = sl + cc.right;
            for (int ch = 0; ch < 3; ++ch) {
                const int v0 = (ul[ch] * gy + ll[ch] * fy) >> 14;
                const int v1 = (ur[ch] * gy + lr[ch] * fy) >> 14;
                d[3 * j + ch] = (unsigned short)((v0 * (16384 - cc.fx) + v1 * cc.fx) >> 14);
            }
        }
    }
}
MP_VIEW_ROWS(bilinear_rows_,
             (const unsigned short *src, unsigned short *dst, const Window &w, const BilinTable &t, unsigned short *tmp,
              int i0, int i1),
             (src, dst, w, t, tmp, i0, i1))

// Rows i0..i1-1 with the column table t (one table serves every band).
void bilinear_rows(const unsigned short *src, unsigned short *dst, const Window &w, const BilinTable &t, int i0, int i1)
{
    if (w.sw < 1 || w.sh < 1 || i1 <= i0 || !t.cols || t.c1 < t.c0)
        return;
    // The line buffer pays when the columns reached are not many more than
    // the destination's; a strong horizontal reduction blends per pixel.
    const size_t span = (size_t)(t.c1 - t.c0 + 1);
    const bool line = span <= (size_t)w.dw * 2 + 16;
    Scratch tmp(line ? span * 3 * sizeof(unsigned short) : 0);
    bilinear_rows_(src, dst, w, t, line ? tmp.as<unsigned short>() : nullptr, i0, i1);
}

// Every row of the window on the calling thread.
void bilinear_whole(const unsigned short *src, unsigned short *dst, const Window &w)
{
    if (w.sw < 1 || w.sh < 1)
        return;
    Scratch cols((size_t)w.dw * sizeof(BilinCol));
    if (cols.as<BilinCol>())
        bilinear_rows(src, dst, w, build_bilinear_cols(w, cols.as<BilinCol>()), 0, w.dh);
}

// ---- box average ------------------------------------------------------------

// Box columns of destination column j: cs..ce-1, clamped to the source.
inline void box_cols(const Window &w, int hx, int ix0, int j, int &cs, int &ce)
{
    const int cx = (int)((float)j * w.sx);
    cs = ix0 - hx + cx < 0 ? 0 : ix0 - hx + cx;
    ce = ix0 + hx + cx > w.sw ? w.sw : ix0 + hx + cx;
}

// Exact n / d for n < 2^32 without a divide: m = floor(2^32 / d) gives a
// quotient that is at most one too small, which one comparison mends.
struct Divider {
    uint64_t d = 0, m = 0;
    void set(uint64_t divisor)
    {
        if (divisor != d)
            d = divisor, m = (uint64_t(1) << 32) / divisor;
    }
    uint32_t operator()(uint32_t n) const
    {
        uint64_t q = ((uint64_t)n * m) >> 32;
        if ((q + 1) * d <= n)
            ++q;
        return (uint32_t)q;
    }
};

// Sums are 64-bit where they must be: a box of a strong reduction holds far
// more than 2^32 / 65535 pixels. The average is the exact truncated quotient.
// With a column-sum buffer (colsum, the source columns cmin..cmax-1) each row
// first adds its box rows over those columns, a contiguous loop that
// vectorises, and then sums the boxes' columns; without one every box is
// summed pixel by pixel. Integer sums do not depend on their order.
MP_ALWAYS_INLINE void box_rows_Body(const unsigned short *src, unsigned short *dst, const Window &w, int i0, int i1,
                                    uint32_t *colsum, const int *boxes, int cmin, int cmax)
{
    const int hx = (int)(w.sx * 0.5f), hy = (int)(w.sy * 0.5f);
    const int ix0 = (int)w.x0, iy0 = (int)w.y0;
    Divider div;
    for (int i = i0; i < i1; ++i) {
        const int cy = (int)((float)i * w.sy);
        const int rs = iy0 - hy + cy < 0 ? 0 : iy0 - hy + cy;
        const int re = iy0 + hy + cy > w.sh ? w.sh : iy0 + hy + cy;
        unsigned short *d = dst + (size_t)i * w.stride * 3;
        // Column sums in 32 bits hold up to 65536 rows of 65535.
        if (colsum && boxes && re > rs && re - rs <= 65536) {
            const size_t off = (size_t)cmin * 3, n = (size_t)(cmax - cmin) * 3;
            const unsigned short *p = src + (size_t)rs * w.sw * 3 + off;
            for (size_t k = 0; k < n; ++k)
                colsum[k] = p[k];
            for (int y = rs + 1; y < re; ++y) {
                p = src + (size_t)y * w.sw * 3 + off;
                for (size_t k = 0; k < n; ++k)
                    colsum[k] += p[k];
            }
            for (int j = 0; j < w.dw; ++j) {
                const int cs = boxes[2 * j], ce = boxes[2 * j + 1];
                if (ce <= cs) {
                    d[3 * j] = d[3 * j + 1] = d[3 * j + 2] = 0;
                    continue;
                }
                const uint64_t count = (uint64_t)(ce - cs) * (uint64_t)(re - rs);
                const uint32_t *q = colsum + (size_t)(cs - cmin) * 3;
                if (count <= 65536) { // the box sum fits 32 bits
                    uint32_t sr = 0, sg = 0, sb = 0;
                    for (int x = cs; x < ce; ++x, q += 3)
                        sr += q[0], sg += q[1], sb += q[2];
                    div.set(count);
                    d[3 * j] = (unsigned short)div(sr);
                    d[3 * j + 1] = (unsigned short)div(sg);
                    d[3 * j + 2] = (unsigned short)div(sb);
                } else {
                    uint64_t sr = 0, sg = 0, sb = 0;
                    for (int x = cs; x < ce; ++x, q += 3)
                        sr += q[0], sg += q[1], sb += q[2];
                    d[3 * j] = (unsigned short)(sr / count);
                    d[3 * j + 1] = (unsigned short)(sg / count);
                    d[3 * j + 2] = (unsigned short)(sb / count);
                }
            }
            continue;
        }
        for (int j = 0; j < w.dw; ++j) {
            int cs, ce;
            box_cols(w, hx, ix0, j, cs, ce);
            if (ce <= cs || re <= rs) {
                d[3 * j] = d[3 * j + 1] = d[3 * j + 2] = 0;
                continue;
            }
            uint64_t sr = 0, sg = 0, sb = 0;
            for (int y = rs; y < re; ++y) {
                const unsigned short *p = src + ((size_t)y * w.sw + cs) * 3;
                uint32_t rr = 0, rg = 0, rb = 0; // one row: at most 2^16 pixels fit 32 bits
                for (int x = cs; x < ce; ++x, p += 3)
                    rr += p[0], rg += p[1], rb += p[2];
                sr += rr, sg += rg, sb += rb;
            }
            const uint64_t count = (uint64_t)(ce - cs) * (uint64_t)(re - rs);
            d[3 * j] = (unsigned short)(sr / count);
            d[3 * j + 1] = (unsigned short)(sg / count);
            d[3 * j + 2] = (unsigned short)(sb / count);
        }
    }
}
MP_VIEW_ROWS(box_rows_,
             (const unsigned short *src, unsigned short *dst, const Window &w, int i0, int i1, uint32_t *colsum,
              const int *boxes, int cmin, int cmax),
             (src, dst, w, i0, i1, colsum, boxes, cmin, cmax))

void box_rows(const unsigned short *src, unsigned short *dst, const Window &w, int i0, int i1)
{
    if (w.sw < 1 || w.sh < 1 || i1 <= i0)
        return;
    // The box columns of every destination column (the same on every row),
    // and the source columns any of them reaches: cmin..cmax-1.
    const int hx = (int)(w.sx * 0.5f), ix0 = (int)w.x0;
    Scratch boxes((size_t)w.dw * 2 * sizeof(int));
    int *bc = boxes.as<int>();
    int cmin = w.sw, cmax = 0;
    for (int j = 0; j < w.dw; ++j) {
        int cs, ce;
        box_cols(w, hx, ix0, j, cs, ce);
        if (bc)
            bc[2 * j] = cs, bc[2 * j + 1] = ce;
        if (ce > cs)
            cmin = cs < cmin ? cs : cmin, cmax = ce > cmax ? ce : cmax;
    }
    // Column sums pay when the boxes cover a fair share of those columns.
    const bool sums = bc && cmax > cmin && (size_t)(cmax - cmin) <= (size_t)w.dw * 2 * (size_t)(hx > 0 ? 2 * hx : 1);
    Scratch colsum(sums ? (size_t)(cmax - cmin) * 3 * sizeof(uint32_t) : 0);
    box_rows_(src, dst, w, i0, i1, sums ? colsum.as<uint32_t>() : nullptr, bc, cmin, cmax);
}

// ---- the file's task block --------------------------------------------------

struct ViewTaskVars {
    const unsigned short *src;
    unsigned short *dst16;
    uint32_t *dst32;
    uint8_t *dst8;
    Window win;
    BilinTable bilin;           // bilinear column table, built by the driver
    int width, height;          // conversions
    int srcW, x0, y0, x1, dstW; // grey conversions (window already clamped)
};

// ---- display rendering ------------------------------------------------------

enum class DisplayMode { Warn, Gamma, Plain };

inline uint32_t warn_word(const unsigned short *p)
{
    const uint32_t s = (uint32_t)p[0] + 2u * p[1] + p[2];
    const uint32_t q = s >> 2;
    if (q > 57343u)
        return mp_argb(255, (255u - (s >> 7)) & 255u, 0);
    if (q > 8191u) {
        const uint32_t g = s >> 10;
        return mp_argb(g, g, g);
    }
    return mp_argb(s >> 7, 0, 255);
}

template <DisplayMode M>
MP_ALWAYS_INLINE uint32_t display_word_of(const unsigned short *p, const int *gamma)
{
    if (M == DisplayMode::Warn)
        return warn_word(p);
    if (M == DisplayMode::Gamma)
        return mp_argb((uint32_t)gamma[p[0]] >> 8, (uint32_t)gamma[p[1]] >> 8, (uint32_t)gamma[p[2]] >> 8);
    return mp_argb16(p);
}

// Destination columns j0..j1-1 of one row from the source row s. Column j
// reads source column (u0 + j du) >> 14, clamped; at 1:1 (du one column) a
// run that stays inside the row reads it straight, the same columns.
template <DisplayMode M>
MP_ALWAYS_INLINE void display_span(const unsigned short *s, uint32_t *d, int j0, int j1, long long u0, long long du,
                                   int sw, const int *gamma)
{
    if (j1 <= j0)
        return;
    long long u = u0 + (long long)j0 * du;
    if (du == 16384) {
        const long long c0 = u >> 14;
        if (c0 >= 0 && c0 + (j1 - j0) <= sw) {
            const unsigned short *p = s + (size_t)c0 * 3;
            uint32_t *q = d + j0;
            for (int k = 0; k < j1 - j0; ++k)
                q[k] = display_word_of<M>(p + (size_t)k * 3, gamma);
            return;
        }
    }
    for (int j = j0; j < j1; ++j, u += du) {
        long long c = u >> 14;
        c = c < 0 ? 0 : (c >= sw ? sw - 1 : c);
        d[j] = display_word_of<M>(s + (size_t)c * 3, gamma);
    }
}

template <DisplayMode M>
MP_ALWAYS_INLINE void display_rows_mode(const unsigned short *first, const unsigned short *second, uint32_t *dst,
                                        const Window &w, const int *gamma)
{
    const long long u0 = (long long)(w.x0 * 16384.0f);
    const long long du = (long long)(w.sx * 16384.0f);
    const int half = second ? w.dw / 2 : 0;
    for (int i = 0; i < w.dh; ++i) {
        const int row = mp_clampi((int)((float)i * w.sy + w.y0), 0, w.sh - 1);
        const size_t rowOff = (size_t)row * w.sw * 3;
        uint32_t *d = dst + (size_t)i * w.stride;
        if (half > 0)
            display_span<M>(second + rowOff, d, 0, half, u0, du, w.sw, gamma);
        display_span<M>(first + rowOff, d, half, w.dw, u0, du, w.sw, gamma);
    }
}

MP_ALWAYS_INLINE void display_rowsBody(const unsigned short *first, const unsigned short *second, uint32_t *dst,
                                       const Window &w, DisplayMode mode, const int *gamma)
{
    switch (mode) {
    case DisplayMode::Warn: display_rows_mode<DisplayMode::Warn>(first, second, dst, w, gamma); break;
    case DisplayMode::Gamma: display_rows_mode<DisplayMode::Gamma>(first, second, dst, w, gamma); break;
    default: display_rows_mode<DisplayMode::Plain>(first, second, dst, w, gamma); break;
    }
}
MP_VIEW_ROWS(display_rows,
             (const unsigned short *first, const unsigned short *second, uint32_t *dst, const Window &w,
              DisplayMode mode, const int *gamma),
             (first, second, dst, w, mode, gamma))

// The display gamma table, kept with the gamma value it was built for, so a
// refresh builds it only when the value changed. Used under the library lock.
int g_gammaTable[65536];
float g_gammaOf = 0.0f;
bool g_gammaValid = false;

void fill_display_gamma(int *table, float gamma)
{
    table[0] = 0;
    for (int k = 1; k < 65536; ++k)
        table[k] = (int)(powf((float)k / 65535.0f, gamma) * 65535.0f);
}

const int *display_gamma_table(float gamma)
{
    if (!g_gammaValid || std::memcmp(&g_gammaOf, &gamma, sizeof gamma) != 0) {
        fill_display_gamma(g_gammaTable, gamma);
        g_gammaOf = gamma;
        g_gammaValid = true;
    }
    return g_gammaTable;
}

// Nearest sampling: row (int)(i sy + y0); column u >> 14 with u stepping in
// 14-bit fixed point. Indices are clamped to the source, so a window reaching
// past the picture repeats its edge instead of reading past the buffer.
// second (may be null) supplies the columns left of dw / 2.
void render_display(const unsigned short *first, const unsigned short *second, uint32_t *dst, const Window &w,
                    DisplayMode mode)
{
    if (w.sw < 1 || w.sh < 1)
        return;
    const int *gamma = mode == DisplayMode::Gamma ? display_gamma_table(MP_hdrgammavalue) : nullptr;
    display_rows(first, second, dst, w, mode, gamma);
}

DisplayMode choose_display_mode(int gammaFlag)
{
    if (MP_limitpixelmode)
        return DisplayMode::Warn;
    if (gammaFlag)
        return DisplayMode::Gamma;
    return DisplayMode::Plain;
}

// ---- grey palettes ----------------------------------------------------------

// Window of a grey16 source clamped to the picture and limited to the
// destination's size; false when nothing is left to draw.
bool grey_window(int srcW, int srcH, int &x0, int &y0, int &x1, int &y1, int dstW, int dstH)
{
    x0 = mp_clampi(x0, 0, srcW), x1 = mp_clampi(x1, 0, srcW);
    y0 = mp_clampi(y0, 0, srcH), y1 = mp_clampi(y1, 0, srcH);
    if (x1 - x0 > dstW)
        x1 = x0 + dstW;
    if (y1 - y0 > dstH)
        y1 = y0 + dstH;
    return x1 > x0 && y1 > y0;
}

void grey_palette_task(TaskFuncParams p)
{
    const ViewTaskVars &v = *(const ViewTaskVars *)p.vars;
    if (!v.src || !v.dst32)
        return;
    const uint32_t *pal = (const uint32_t *)MP_itemp_table;
    for (int row = p.y_start; row < p.y_end; ++row) {
        const unsigned short *s = v.src + (size_t)row * v.srcW;
        uint32_t *d = v.dst32 + (size_t)(row - v.y0) * v.dstW - v.x0;
        for (int col = v.x0; col < v.x1; ++col)
            d[col] = pal[s[col] >> 8];
    }
}

// Posts the palette lookup of rows y0..y1 in MP_idealThreadCount bands.
void run_grey_palette(MP_TaskFunc task, int srcW, int x0, int y0, int x1, int y1, int dstW, const unsigned short *src,
                      uint32_t *dst)
{
    ViewTaskVars TaskParamsV{};
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &TaskParamsV);
    TaskParamsV.src = src;
    TaskParamsV.dst32 = dst;
    TaskParamsV.srcW = srcW;
    TaskParamsV.x0 = x0, TaskParamsV.y0 = y0, TaskParamsV.x1 = x1;
    TaskParamsV.dstW = dstW;
    MP_ForEachBand(y1 - y0, MP_ThreadBands(), [&](int a, int b) {
        TaskParams.y_start = a + y0;
        TaskParams.y_end = b + y0;
        C_AddTask(task, TaskParams);
    });
    C_WaitTasks();
}

// The frame of the palette conversions: an empty source, destination or
// window draws nothing; otherwise, under the lock, fill(pal) builds the
// 256-entry palette in the shared table and the rows are looked up.
template <class Fill>
void convert_grey_palette(MP_TaskFunc task, int srcW, int srcH, int x0, int y0, int x1, int y1, int dstW, int dstH,
                          const unsigned short *src, uint32_t *dst, Fill fill)
{
    if (!src || !dst || srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0)
        return;
    if (!grey_window(srcW, srcH, x0, y0, x1, y1, dstW, dstH))
        return;
    MP_LibGuard g;
    fill((uint32_t *)MP_itemp_table);
    run_grey_palette(task, srcW, x0, y0, x1, y1, dstW, src, dst);
}

// Whole-picture RGB48 conversion into dst32 or dst8 (the task reads its own).
void run_whole_conversion(MP_TaskFunc task, int width, int height, const unsigned short *src, uint32_t *dst32,
                          uint8_t *dst8)
{
    if (!src || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    ViewTaskVars TaskParamsV{};
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &TaskParamsV);
    TaskParamsV.src = src;
    TaskParamsV.dst32 = dst32;
    TaskParamsV.dst8 = dst8;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    MP_RunRowBands(task, TaskParams, height, MP_ThreadBands());
}

// ---- whole-picture conversion rows -------------------------------------------

MP_ALWAYS_INLINE void argb_rowsBody(const unsigned short *src, uint32_t *dst, size_t n, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        const unsigned short *s = src + (size_t)y * n * 3;
        uint32_t *d = dst + (size_t)y * n;
        for (size_t x = 0; x < n; ++x)
            d[x] = 0xFF000000u | ((uint32_t)(s[3 * x] >> 8) << 16) | ((uint32_t)(s[3 * x + 1] >> 8) << 8) |
                   (uint32_t)(s[3 * x + 2] >> 8);
    }
}
MP_VIEW_ROWS(argb_rows, (const unsigned short *src, uint32_t *dst, size_t n, int y0, int y1), (src, dst, n, y0, y1))

MP_ALWAYS_INLINE void rgb888_rowsBody(const unsigned short *src, uint8_t *dst, size_t n, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        const unsigned short *s = src + (size_t)y * n;
        uint8_t *d = dst + (size_t)y * n;
        for (size_t x = 0; x < n; ++x)
            d[x] = (uint8_t)(s[x] >> 8);
    }
}
MP_VIEW_ROWS(rgb888_rows, (const unsigned short *src, uint8_t *dst, size_t n, int y0, int y1), (src, dst, n, y0, y1))

// ---- float bilinear sample (for the float scaler) ---------------------------

void sample_float_bilinear(const float *pic, int W, int H, float x, float y, float out[3])
{
    const float fx0 = std::floor(x), fy0 = std::floor(y);
    const float fx = x - fx0, fy = y - fy0;
    const int xa = mp_clampi((int)fx0, 0, W - 1), xb = mp_clampi((int)fx0 + 1, 0, W - 1);
    const int ya = mp_clampi((int)fy0, 0, H - 1), yb = mp_clampi((int)fy0 + 1, 0, H - 1);
    const float *p00 = pic + ((size_t)ya * W + xa) * 3, *p01 = pic + ((size_t)ya * W + xb) * 3;
    const float *p10 = pic + ((size_t)yb * W + xa) * 3, *p11 = pic + ((size_t)yb * W + xb) * 3;
    for (int c = 0; c < 3; ++c) {
        const float top = p00[c] * (1.0f - fx) + p01[c] * fx;
        const float bot = p10[c] * (1.0f - fx) + p11[c] * fx;
        out[c] = top * (1.0f - fy) + bot * fy;
    }
}

} // namespace

// ---- shared helpers of the view renderers -----------------------------------

MP_ViewRect mp_view_letterbox(int viewW, int viewH, int imgW, int imgH)
{
    MP_ViewRect r = {0, 0, 0, 0};
    if (viewW < 1 || viewH < 1 || imgW < 1 || imgH < 1)
        return r;
    const float fittedW = (float)viewH * (float)imgW / (float)imgH;
    if ((float)viewW < fittedW) {
        const float fh = (float)imgH * (float)viewW / (float)imgW;
        const int fittedH = fh < (float)viewH ? (int)fh : viewH;
        r.top = (viewH - fittedH) / 2;
        r.bottom = r.top + fittedH;
        r.left = 0;
        r.right = viewW;
    } else {
        const int fw = (int)fittedW; // fittedW <= viewW here
        r.left = (viewW - fw) / 2;
        r.right = r.left + fw;
        r.top = 0;
        r.bottom = viewH;
    }
    r.left = r.left < 0 ? 0 : r.left;
    r.top = r.top < 0 ? 0 : r.top;
    r.right = mp_clampi(r.right, 0, viewW);
    r.bottom = mp_clampi(r.bottom, 0, viewH);
    return r;
}

void mp_view_fill_background(uint32_t *bitmap, int viewW, int viewH, const MP_ViewRect &r)
{
    const uint32_t bg = 0xFF000000u | ((uint32_t)MP_UI_GetBackgroundColor() & 0xFFFFFFu);
    for (int y = 0; y < viewH; ++y) {
        uint32_t *d = bitmap + (size_t)y * viewW;
        if (y < r.top || y >= r.bottom || r.empty()) {
            for (int x = 0; x < viewW; ++x)
                d[x] = bg;
            continue;
        }
        for (int x = 0; x < r.left; ++x)
            d[x] = bg;
        for (int x = r.right; x < viewW; ++x)
            d[x] = bg;
    }
}

void mp_build_display_gamma_table(float gamma) { fill_display_gamma(MP_itemp_table, gamma); }

void mp_display_release_scratch(void) { scratch_pool().clear(); }

extern "C" {

// ---- scalers ----------------------------------------------------------------

void MP_UI_zoomPreviewPictureSimple(unsigned short *src, unsigned short *dst, float dstW, float dstH, float dstStride,
                                    float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    Window w;
    if (!src || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1))
        return;
    zoom_simple(src, dst, w);
}

void MP_UI_zoomPreviewPictureInterpolate(unsigned short *src, unsigned short *dst, float dstW, float dstH,
                                         float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                                         float y1)
{
    Window w;
    if (!src || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1))
        return;
    bilinear_whole(src, dst, w);
}

void MP_UI_zoomPreviewPictureInterpolateLowQuantize(unsigned short *src, unsigned short *dst, float dstW, float dstH,
                                                    float dstStride, float srcW, float srcH, float x0, float y0,
                                                    float x1, float y1)
{
    Window w;
    if (!src || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1))
        return;
    box_rows(src, dst, w, 0, w.dh);
}

void MP_task_zoomPreviewPictureInterpolate(TaskFuncParams p)
{
    const ViewTaskVars &v = *(const ViewTaskVars *)p.vars;
    if (v.src && v.dst16)
        bilinear_rows(v.src, v.dst16, v.win, v.bilin, p.y_start, p.y_end);
}

void MP_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams p)
{
    const ViewTaskVars &v = *(const ViewTaskVars *)p.vars;
    if (v.src && v.dst16)
        box_rows(v.src, v.dst16, v.win, p.y_start, p.y_end);
}

// Posts the bands of a scaler; the bilinear column table is built here, once,
// and read by every band.
static void run_zoom_bands(MP_TaskFunc task, unsigned short *src, unsigned short *dst, const Window &w)
{
    Scratch cols(task == MP_task_zoomPreviewPictureInterpolate ? (size_t)w.dw * sizeof(BilinCol) : 0);
    ViewTaskVars TaskParamsV{};
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &TaskParamsV);
    TaskParamsV.src = src;
    TaskParamsV.dst16 = dst;
    TaskParamsV.win = w;
    if (task == MP_task_zoomPreviewPictureInterpolate) {
        if (!cols.as<BilinCol>() || w.sw < 1 || w.sh < 1)
            return;
        TaskParamsV.bilin = build_bilinear_cols(w, cols.as<BilinCol>());
    }
    MP_RunRowBands(task, TaskParams, w.dh, MP_ThreadBands());
}

void MP_MT_zoomPreviewPictureInterpolate(unsigned short *src, unsigned short *dst, float dstW, float dstH,
                                         float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                                         float y1)
{
    Window w;
    if (!src || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1))
        return;
    MP_LibGuard g;
    run_zoom_bands(MP_task_zoomPreviewPictureInterpolate, src, dst, w);
}

void MP_MT_zoomPreviewPictureInterpolateLowQuantize(unsigned short *src, unsigned short *dst, float dstW, float dstH,
                                                    float dstStride, float srcW, float srcH, float x0, float y0,
                                                    float x1, float y1)
{
    Window w;
    if (!src || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1))
        return;
    MP_LibGuard g;
    run_zoom_bands(MP_task_zoomPreviewPictureInterpolateLowQuantize, src, dst, w);
}

// Method: row copy when the window has the destination's size exactly, box
// average when both axes shrink at least by half, bilinear otherwise.
void MP_UI_zoomPreviewPicture(unsigned short *src, unsigned short *dst, float dstW, float dstH, float dstStride,
                              float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    Window w;
    if (!src || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1))
        return;
    if (x1 - x0 == dstW && y1 - y0 == dstH)
        zoom_simple(src, dst, w);
    else if (w.sx >= 2.0f && w.sy >= 2.0f)
        box_rows(src, dst, w, 0, w.dh);
    else
        bilinear_whole(src, dst, w);
}

void MP_MT_zoomPreviewPicture(unsigned short *src, unsigned short *dst, float dstW, float dstH, float dstStride,
                              float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    Window w;
    if (!src || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1))
        return;
    if (x1 - x0 == dstW && y1 - y0 == dstH) {
        zoom_simple(src, dst, w);
        return;
    }
    MP_LibGuard g;
    if (w.sx >= 2.0f && w.sy >= 2.0f)
        run_zoom_bands(MP_task_zoomPreviewPictureInterpolateLowQuantize, src, dst, w);
    else
        run_zoom_bands(MP_task_zoomPreviewPictureInterpolate, src, dst, w);
}

void MP_UI_zoomPreviewPictureInterpolateQuantize(const float *src, float *dst, float dstW, float dstH, float dstStride,
                                                 float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    Window w;
    if (!src || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1) || w.sw < 1 || w.sh < 1)
        return;
    // Samples per axis: 2 (int)(s / 2) + 1, spread over one step around the
    // sample point; limited so a huge reduction cannot loop for ever.
    const int hxs = mp_clampi((int)(std::fabs(w.sx) * 0.5f), 0, 64),
              hys = mp_clampi((int)(std::fabs(w.sy) * 0.5f), 0, 64);
    const float stepx = hxs > 0 ? w.sx * 0.5f / (float)hxs : 0.0f;
    const float stepy = hys > 0 ? w.sy * 0.5f / (float)hys : 0.0f;
    const float inv = 1.0f / (float)((2 * hxs + 1) * (2 * hys + 1));
    for (int i = 0; i < w.dh; ++i) {
        float *d = dst + (size_t)i * w.stride * 3;
        const float cy = w.y0 + (float)i * w.sy;
        for (int j = 0; j < w.dw; ++j) {
            const float cx = w.x0 + (float)j * w.sx;
            float acc[3] = {0.0f, 0.0f, 0.0f};
            for (int a = -hys; a <= hys; ++a)
                for (int b = -hxs; b <= hxs; ++b) {
                    float s[3];
                    sample_float_bilinear(src, w.sw, w.sh, cx + (float)b * stepx, cy + (float)a * stepy, s);
                    acc[0] += s[0], acc[1] += s[1], acc[2] += s[2];
                }
            d[3 * j] = acc[0] * inv, d[3 * j + 1] = acc[1] * inv, d[3 * j + 2] = acc[2] * inv;
        }
    }
}

// ---- display renderers --------------------------------------------------------

void MP_UI_previewColor(const unsigned short *src, uint32_t *dst, int gammaFlag, float dstW, float dstH,
                        float dstStride, float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    Window w;
    if (!src || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1))
        return;
    MP_LibGuard g; // the gamma table is library-wide
    render_display(src, nullptr, dst, w, choose_display_mode(gammaFlag));
}

void MP_UI_previewColorSimple(const unsigned short *src, uint32_t *dst, float dstW, float dstH, float dstStride,
                              float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    Window w;
    if (!src || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1))
        return;
    render_display(src, nullptr, dst, w, DisplayMode::Plain);
}

void MP_UI_previewColorSplit(const unsigned short *first, const unsigned short *second, uint32_t *dst, int gammaFlag,
                             float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                             float x1, float y1)
{
    Window w;
    if (!first || !second || !dst || !make_window(w, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1))
        return;
    MP_LibGuard g;
    render_display(first, second, dst, w, choose_display_mode(gammaFlag));
}

// ---- whole-picture conversions ------------------------------------------------

void MP_task_ConvertRGB48toARGB8888(TaskFuncParams p)
{
    const ViewTaskVars &v = *(const ViewTaskVars *)p.vars;
    if (!v.src || !v.dst32 || v.width <= 0 || v.height <= 0)
        return;
    argb_rows(v.src, v.dst32, (size_t)v.width, p.y_start, p.y_end);
}

void MP_task_ConvertRGB48toRGB888(TaskFuncParams p)
{
    const ViewTaskVars &v = *(const ViewTaskVars *)p.vars;
    if (!v.src || !v.dst8 || v.width <= 0 || v.height <= 0)
        return;
    rgb888_rows(v.src, v.dst8, (size_t)v.width * 3, p.y_start, p.y_end);
}

void MP_UI_ConvertRGB48toARGB8888(int width, int height, const unsigned short *src, uint32_t *dst)
{
    if (dst)
        run_whole_conversion(MP_task_ConvertRGB48toARGB8888, width, height, src, dst, nullptr);
}

void MP_UI_ConvertRGB48toRGB888(int width, int height, const unsigned short *src, uint8_t *dst)
{
    if (dst)
        run_whole_conversion(MP_task_ConvertRGB48toRGB888, width, height, src, nullptr, dst);
}

// ---- grey16 masks through palettes --------------------------------------------

void MP_task_ConvertGrey16toARGB8888(TaskFuncParams p) { grey_palette_task(p); }
void MP_task_ConvertRGB16toARGB8888_Hi(TaskFuncParams p) { grey_palette_task(p); }
void MP_task_ConvertRGB16toARGB8888_HiLo(TaskFuncParams p) { grey_palette_task(p); }

void MP_MT_ConvertGrey16toARGB8888(int srcW, int srcH, int x0, int y0, int x1, int y1, float gamma, int dstW, int dstH,
                                   const unsigned short *src, uint32_t *dst, int alpha, int redFactor, int greenFactor,
                                   int blueFactor)
{
    convert_grey_palette(
        MP_task_ConvertGrey16toARGB8888, srcW, srcH, x0, y0, x1, y1, dstW, dstH, src, dst, [&](uint32_t *pal) {
            const float gm = mp_clampf(gamma, 0.001f, 1e9f);
            const uint32_t rf = (uint32_t)mp_clampi(redFactor, 0, 255), gf = (uint32_t)mp_clampi(greenFactor, 0, 255),
                           bf = (uint32_t)mp_clampi(blueFactor, 0, 255);
            for (int k = 0; k < 256; ++k) {
                const uint32_t v = k == 0 ? 0u : (uint32_t)(int)(powf((float)k / 255.0f, gm) * 255.0f) & 255u;
                const uint32_t e = alpha ? v * 0x01010101u : (0xFF000000u | v * 0x010101u);
                const uint32_t r = (((e >> 16) & 255u) * rf) >> 8, gg = (((e >> 8) & 255u) * gf) >> 8,
                               b = ((e & 255u) * bf) >> 8;
                pal[k] = (e & 0xFF000000u) | (r << 16) | (gg << 8) | b;
            }
        });
}

// Heat palette: black to yellow, then yellow to red; with the alpha flag the
// alpha follows the value (0 fully transparent).
void MP_MT_ConvertRGB16toARGB8888_Hi(int srcW, int srcH, int x0, int y0, int x1, int y1, int dstW, int dstH,
                                     const unsigned short *src, uint32_t *dst, int alpha)
{
    convert_grey_palette(MP_task_ConvertRGB16toARGB8888_Hi, srcW, srcH, x0, y0, x1, y1, dstW, dstH, src, dst,
                         [&](uint32_t *pal) {
                             for (uint32_t k = 0; k < 256; ++k) {
                                 uint32_t r, gg;
                                 if (k < 128)
                                     r = gg = k;
                                 else
                                     r = 128 + (k - 128) * 126 / 127, gg = 256 - k;
                                 const uint32_t a = alpha ? k : 255u;
                                 pal[k] = (alpha && k == 0) ? 0u : ((a << 24) | (r << 16) | (gg << 8));
                             }
                         });
}

// Palette in four quarters: blue to purple, purple to black, black to yellow,
// yellow to red; with the alpha flag mid values are transparent.
void MP_MT_ConvertRGB16toARGB8888_HiLo(int srcW, int srcH, int x0, int y0, int x1, int y1, int dstW, int dstH,
                                       const unsigned short *src, uint32_t *dst, int alpha)
{
    convert_grey_palette(MP_task_ConvertRGB16toARGB8888_HiLo, srcW, srcH, x0, y0, x1, y1, dstW, dstH, src, dst,
                         [&](uint32_t *pal) {
                             for (int k = 0; k < 256; ++k) {
                                 const uint32_t t = (uint32_t)(k & 63) * 4u; // 0..252 within the quarter
                                 uint32_t r, gg, b;
                                 switch (k >> 6) {
                                 case 0: r = t, gg = 0, b = 255; break;        // blue to purple
                                 case 1: r = b = 252 - t, gg = 0; break;       // purple fading to black
                                 case 2: r = gg = t, b = 0; break;             // black to yellow
                                 default: r = 255, gg = 255 - t, b = 0; break; // yellow to red
                                 }
                                 const uint32_t a = alpha ? (uint32_t)((std::abs(128 - k) * 255) >> 7) : 255u;
                                 pal[k] = ((a > 255 ? 255 : a) << 24) | (r << 16) | (gg << 8) | b;
                             }
                         });
}

} // extern "C"
