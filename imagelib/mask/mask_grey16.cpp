/*
 * Row-parallel helpers on grey16 maps (one unsigned 16-bit value per pixel)
 * and RGB48 pictures: luminance map, normalisation, blur, invert, minimum,
 * mask display, blending through a mask and the local-detail map.
 *
 * Every helper fills this file's task block, posts one task per row band and
 * waits; tasks write only their own rows (the min/max pass its own slot).
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "mask/mp_mask.h"
#include "core/mp_settings.h"
#include "core/mp_simd.h"
#include "dispatch/mp_window.h"
#include "dispatch/mp_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Turns pictures into 16-bit masks, reshapes those masks and applies them to RGB48 data. A driver
// takes the library lock, rejects null pointers and empty sizes, and fills a MaskVars on its own
// stack, which the band tasks reach through tp.vars; the block must outlive them, so postRowBands
// returns only after C_WaitTasks. Normalisation and the detail map run two passes, the second
// relying on what the first has finished: the value range in one case, the curve in MP_itemp_table
// in the other. That table is global and keeps its contents between calls. Blurring bypasses the
// block and works in place through the library's blur functions.
struct MaskVars {
    int width = 0;
    int height = 0;
    const unsigned short *pic = nullptr;     // RGB48 input
    const unsigned short *weights = nullptr; // per-pixel RGB weights (1/32768)
    unsigned short *map = nullptr;           // grey16 in/out
    const unsigned short *calc = nullptr;    // second grey16 map (read only)
    unsigned short *rgb = nullptr;           // RGB48 in/out
    const unsigned short *before = nullptr;  // RGB48 before the filter
    int wr = 0, wg = 0, wb = 0;              // 14-bit luminance weights
    int adaptive = 0;
    int minv = 0, maxv = 0; // normalisation range
    int opacity = 0;        // Q14
    float strength = 0.0f;  // detail strength (after rebuild scaling)
    float exponent = 0.0f;  // detail curve exponent
    float bias = 0.0f;
    float sign = 1.0f;
    int panorama = 0;
    int slotMin[32];
    int slotMax[32];
};

// 1/65535 as the library's single-precision constant.

int bandCount() { return MP_RowBandCount(); }

// Posts fn over [0, total) cut into n bands by the frame's band rule, with
// the band's index in aux1, and waits for the tasks.
void postRowBands(MaskVars &v, MP_TaskFunc fn, int n, int total, MP_Params *params)
{
    // Fields not set here stay zero. The vars pointer refers to the caller's block, so leaving
    // before the wait at the end would let tasks read a dead stack frame.
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof tp);
    tp.params = params;
    tp.vars = &v;
    int index = 0;
    MP_ForEachBand(total, n, [&](int start, int end) {
        tp.y_start = start;
        tp.y_end = end;
        // Bands are numbered from 0 in the order they are posted. The min/max task uses this
        // number as its result slot, so two bands of one pass must never share it.
        tp.aux1 = index++;
        C_AddTask(fn, tp);
    });
    C_WaitTasks();
}

// A 14-bit luminance weight; a weight that is not a number counts as 0.
int fixedWeight(float w, float scale)
{
    // The negated comparison is true for negative weights as well as for NaN, so neither reaches
    // the integer conversion below.
    if (!(w >= 0.0f))
        return 0;
    if (w > 1.0f)
        w = 1.0f;
    // The fraction is cut off, not rounded: 0.3 * 16384 = 4915.2 gives 4915. Three weights that
    // add up to 1 can therefore total slightly less than 16384, and white then lands just under
    // 65535.
    return (int)(w * scale);
}

} // namespace

extern "C" {

/* ---- tasks --------------------------------------------------------------- */

void MP_Mask_TaskPreLumPic_calcPixelMask(TaskFuncParams tp)
{
    // Both branches form a weighted sum in uint32_t and shift it back to 16 bits. The result fits
    // as long as a pixel's weights total at most 32768 in the per-pixel case or 16384 in the
    // global case: 65535 * 16384 >> 14 is exactly 65535. The global weights come from fixedWeight
    // and are never negative, so mixing them with unsigned values is well defined.
    const MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    const int w = v.width;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short *s = v.pic + (size_t)y * w * 3;
        unsigned short *o = v.map + (size_t)y * w;
        if (v.adaptive) {
            const unsigned short *m = v.weights + (size_t)y * w * 3;
            for (int x = 0; x < w; ++x, s += 3, m += 3)
                o[x] = (unsigned short)(((uint32_t)s[0] * m[0] + (uint32_t)s[1] * m[1] + (uint32_t)s[2] * m[2]) >> 15);
        } else {
            for (int x = 0; x < w; ++x, s += 3)
                o[x] = (unsigned short)(((uint32_t)s[0] * v.wr + (uint32_t)s[1] * v.wg + (uint32_t)s[2] * v.wb) >> 14);
        }
    }
}

// Finds the extremes of one band without touching shared values: it works in locals and stores
// them once in the band's own slot. MP_Mask_Normalize merges the slots after the wait, so no
// locking is needed.
void MP_Mask_TaskPreMinMax_calcPixelMask(TaskFuncParams tp)
{
    MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    int mn = 65535, mx = 0;
    const unsigned short *m = v.map + (size_t)tp.y_start * v.width;
    const size_t count = (size_t)(tp.y_end - tp.y_start) * v.width;
    for (size_t i = 0; i < count; ++i) {
        const int val = m[i];
        if (val < mn)
            mn = val;
        if (val > mx)
            mx = val;
    }
    // The slot arrays hold 32 entries. The driver limits its band count to match, and this test
    // keeps a larger index from writing past them.
    if (tp.aux1 >= 0 && tp.aux1 < 32) {
        v.slotMin[tp.aux1] = mn;
        v.slotMax[tp.aux1] = mx;
    }
}

// Stretches the map linearly so that minv becomes 0 and maxv becomes 65532. It divides by the
// range, so the driver must have established maxv > minv before posting it.
void MP_Mask_TaskPreNorm_calcPixelMask(TaskFuncParams tp)
{
    const MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    const int mn = v.minv;
    const int range = v.maxv - v.minv;
    unsigned short *m = v.map + (size_t)tp.y_start * v.width;
    const size_t count = (size_t)(tp.y_end - tp.y_start) * v.width;
    for (size_t i = 0; i < count; ++i) {
        // The product stays within int: 65535 * 16383 = 1073659905. Scaling to 14 bits and
        // multiplying by 4 leaves results in steps of 4. With a range of 1000..5000, the value
        // 3000 gives 2000 * 16383 / 4000 = 8191, then 32764.
        int g = ((m[i] - mn) * 16383 / range) * 4;
        m[i] = (unsigned short)(g < 0 ? 0 : (g > 65535 ? 65535 : g));
    }
}

// Complementing 16 bits equals 65535 - value, so running it twice restores the map exactly.
void MP_Mask_TaskPreInvert_calcPixelMask(TaskFuncParams tp)
{
    const MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    unsigned short *m = v.map + (size_t)tp.y_start * v.width;
    const size_t count = (size_t)(tp.y_end - tp.y_start) * v.width;
    for (size_t i = 0; i < count; ++i)
        m[i] = (unsigned short)~m[i];
}

// Keeps the smaller of the two maps at each pixel, in place. A pixel stays selected only as far as
// both maps select it, and combining several maps one after another gives the same result in any
// order.
void MP_Mask_TaskPreToFinal_calcPixelMask(TaskFuncParams tp)
{
    const MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    const size_t first = (size_t)tp.y_start * v.width;
    const size_t count = (size_t)(tp.y_end - tp.y_start) * v.width;
    unsigned short *m = v.map + first;
    const unsigned short *c = v.calc + first;
    for (size_t i = 0; i < count; ++i)
        if (c[i] < m[i])
            m[i] = c[i];
}

// Mixes the mask as grey into all three channels: opacity 0 would keep the picture, 16384 replaces
// it with the mask. The driver's cap on opacity keeps the factor 16384 - o from going negative.
// With o = 4096, mask 65535 and a black pixel, 65535 * 4096 >> 14 gives 16383.
void MP_Mask_TaskPreShow_calcPixelMask(TaskFuncParams tp)
{
    const MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    const int o = v.opacity;
    const int w = v.width;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        unsigned short *p = v.rgb + (size_t)y * w * 3;
        const unsigned short *m = v.map + (size_t)y * w;
        for (int x = 0; x < w; ++x, p += 3) {
            const int mo = m[x] * o;
            for (int c = 0; c < 3; ++c) {
                const int s = (mo + p[c] * (16384 - o)) >> 14;
                p[c] = (unsigned short)(int)((float)s * kInv65535 * 65535.0f);
            }
        }
    }
}

// Writes over the filtered picture, mixing the earlier one back in where the mask is low: mask 0
// restores the earlier pixel exactly.
void MP_Mask_TaskBlendMask(TaskFuncParams tp)
{
    const MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    const int w = v.width;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        unsigned short *a = v.rgb + (size_t)y * w * 3;
        const unsigned short *b = v.before + (size_t)y * w * 3;
        const unsigned short *m = v.calc + (size_t)y * w;
        for (int x = 0; x < w; ++x, a += 3, b += 3) {
            // The mask is reduced to 14 bits so that each weighted sum fits an int. Its top value
            // becomes 16383, not 16384, so a full mask still leaves a weight of 1 for the earlier
            // picture: before 0 and after 65535 give 65531.
            const int d = m[x] >> 2;
            const int e = 16384 - d;
            a[0] = (unsigned short)((b[0] * e + a[0] * d) >> 14);
            a[1] = (unsigned short)((b[1] * e + a[1] * d) >> 14);
            a[2] = (unsigned short)((b[2] * e + a[2] * d) >> 14);
        }
    }
}

/* Detail curve: entries [first, end) of MP_itemp_table. */
void MP_MaskTable_TaskPre_Details_opt(TaskFuncParams tp)
{
    const MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    const float t = v.exponent;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        // The table covers 0..1 in 524288 steps, matching the factor finishDetail and detailRow
        // apply to x before the lookup. An exponent below 1 lifts small deviations: at 0.8, entry
        // 52 (about 0.0001) holds 41 instead of 6.
        float val = powf((float)i * 1.9073486e-06f /* 2^-19 */, t) * 65535.0f;
        // The curve holds 16-bit values; a strength outside 0..1 must not
        // turn into an undefined integer conversion.
        if (!(val >= 0.0f))
            val = 0.0f;
        else if (val > 65535.0f)
            val = 65535.0f;
        MP_itemp_table[i] = (int)val;
    }
}

/* Squares into MP_temp4_table for the rows of the band; nothing calls it. */
void MP_MaskTable2_TaskPre_Details_opt(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end && i < 65536; ++i) {
        // With i held to 0..65535 both writes below stay within entries 0..131071.
        if (i < 0)
            continue;
        const float sq = (float)i * (float)i;
        MP_temp4_table[65536 + i] = sq;
        MP_temp4_table[65535 - i] = sq;
    }
}

} // extern "C"

namespace {

// Finishes one detail value: curve lookup by x, luminance bias and sign.
inline unsigned short finishDetail(const MaskVars &v, float x, int lum)
{
    // x lies in about 0..1; keep the index conversion defined for any input.
    float xi = x * 524288.0f;
    // Converting NaN or an out-of-range float to int is undefined in C++, so those cases are
    // settled first. 2147483520 is the largest float below 2^31.
    int idx;
    if (!(xi == xi))
        idx = 0;
    else if (xi >= 2147483520.0f)
        idx = 2147483520;
    else if (xi <= -2147483520.0f)
        idx = -2147483520;
    else
        idx = (int)xi;
    // The mask confines the lookup to entries 0..524287, for negative indexes too.
    int value = MP_itemp_table[idx & 0x7FFFF];
    // A positive bias raises pixels brighter than mid-grey, a negative one raises darker pixels,
    // and both fade to nothing at the middle. With bias 0.5 and lum 49152 the added term is 0.5 *
    // 2 * 16384 = 16384; with bias -1 and lum 0 it is 65534.
    const float e = v.bias;
    if (e != 0.0f) {
        float term;
        if (e > 0.0f)
            term = e * 2.0f * (float)std::max(0, lum - 32768);
        else
            term = e * -(float)(65534 - 2 * std::min(32767, lum));
        // Bounding the term keeps its conversion defined for NaN or huge biases, and the sum with
        // value well inside int, before it is capped at 65535.
        if (!(term >= 0.0f))
            term = 0.0f;
        else if (term > 131070.0f)
            term = 131070.0f;
        value = std::min(65535, value + (int)term);
    }
    // The inversion comes after the bias, so with a negative sign the bias lowers the final value
    // instead of raising it.
    if (v.sign < 0.0f)
        value = 65535 - value;
    return (unsigned short)value;
}

// Edge path: only the neighbours that exist (wrapping in panorama mode).
// Returns the normalised weighted deviation sum S*k*k/W.
inline float edgeDeviation(const MaskVars &v, const unsigned short *lum, int x, int y)
{
    // The weights total 16 when all nine pixels exist. At a corner without wrapping only 4 + 2 + 2
    // + 1 = 9 remain, which is why the result is divided by the weights actually used.
    static const int wts[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    const int w = v.width, h = v.height;
    int vals[9];
    int ws[9];
    int n = 0;
    int sum = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        // Rows beyond the top or bottom are left out even in panorama mode; only columns can wrap.
        if (yy < 0 || yy >= h)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            const int xx = MP_NearColumn(x + dx, w, v.panorama);
            if (xx < 0)
                continue;
            const int val = lum[(size_t)yy * w + xx];
            vals[n] = val;
            ws[n] = wts[dy + 1][dx + 1];
            sum += val;
            ++n;
        }
    }
    // The mean is unweighted, while the squared deviations from it are weighted. In a one-pixel
    // picture without wrapping the pixel is its own mean and the deviation is 0.
    const float mean = (float)sum / (float)n;
    float s = 0.0f;
    int wsum = 0;
    for (int i = 0; i < n; ++i) {
        const float d = mean - (float)vals[i];
        s += (float)ws[i] * d * d;
        wsum += ws[i];
    }
    return s * kInv65535 * kInv65535 / (float)wsum;
}

// Each set of float, int and short vectors has the same number of lanes, as
// __builtin_convertvector requires: v4hu is 8 bytes and v4sf 16, both with 4 lanes; the second set
// has 8.
typedef float v4sf __attribute__((vector_size(16)));
typedef int v4si __attribute__((vector_size(16)));
typedef unsigned short v4hu __attribute__((vector_size(8)));
typedef float v8sf __attribute__((vector_size(32)));
typedef int v8si __attribute__((vector_size(32)));
typedef unsigned short v8hu __attribute__((vector_size(16)));

/* The inner detail values of one row (columns 1 .. w - 2) from the rows
 * above (r0), at (r1) and below (r2): N columns at a time, one per lane,
 * with the operations and their order of the one-column form, then the rest
 * one by one. The weighted deviation sum of 16-bit values keeps x within
 * 0 .. about 1.0001, so its table index needs no guard; a luminance bias or
 * a negative sign goes through finishDetail per lane. */
/* N 16-bit values widened to N ints. */
template <class VI, class VH>
MP_ALWAYS_INLINE void loadWidened(VI &out, const unsigned short *p)
{
    VH h;
    // memcpy permits a load from any address; the neighbour loads start one pixel apart and so
    // cannot all be vector-aligned.
    std::memcpy(&h, p, sizeof h);
    out = __builtin_convertvector(h, VI);
}

template <class VF, class VI, class VH, int N>
MP_ALWAYS_INLINE void detailRow(const MaskVars &v, const unsigned short *r0, const unsigned short *r1,
                                const unsigned short *r2, unsigned short *o, float E, float oneMinusE, float c)
{
    const int w = v.width;
    // Without bias or inversion, finishing a value is just a table lookup, so the vector loop can
    // compute all indexes together and skip finishDetail.
    const bool plain = v.bias == 0.0f && !(v.sign < 0.0f);
    int x = 1;
    // The right-hand neighbours of a block reach column x + N, so this bound keeps the loads
    // inside the row. For w = 10 and N = 4, blocks start at columns 1 and 5 and cover all inner
    // columns; for w below 3 neither loop runs.
    for (; x + N <= w - 1; x += N) {
        VI a0, a1, a2, b0, b1, b2, c0, c1, c2;
        loadWidened<VI, VH>(a0, r0 + x - 1);
        loadWidened<VI, VH>(a1, r0 + x);
        loadWidened<VI, VH>(a2, r0 + x + 1);
        loadWidened<VI, VH>(b0, r1 + x - 1);
        loadWidened<VI, VH>(b1, r1 + x);
        loadWidened<VI, VH>(b2, r1 + x + 1);
        loadWidened<VI, VH>(c0, r2 + x - 1);
        loadWidened<VI, VH>(c1, r2 + x);
        loadWidened<VI, VH>(c2, r2 + x + 1);
        // Nine 16-bit values add up to at most 589815, which a float holds exactly, so rounding
        // starts only with the multiplication by 1/9.
        const VF m = __builtin_convertvector(a0 + a1 + a2 + b0 + b1 + b2 + c0 + c1 + c2, VF) * 0.11111111f;
        const VF da0 = m - __builtin_convertvector(a0, VF), da1 = m - __builtin_convertvector(a1, VF),
                 da2 = m - __builtin_convertvector(a2, VF);
        const VF db0 = m - __builtin_convertvector(b0, VF), db1 = m - __builtin_convertvector(b1, VF),
                 db2 = m - __builtin_convertvector(b2, VF);
        const VF dc0 = m - __builtin_convertvector(c0, VF), dc1 = m - __builtin_convertvector(c1, VF),
                 dc2 = m - __builtin_convertvector(c2, VF);
        const VF s = da0 * da0 + 2.0f * da1 * da1 + da2 * da2 + 2.0f * db0 * db0 + 4.0f * db1 * db1 + 2.0f * db2 * db2 +
                     dc0 * dc0 + 2.0f * dc1 * dc1 + dc2 * dc2;
        // Maps a deviation of 0..1 onto E..1, so a completely flat area looks up entry E * 524288
        // rather than entry 0.
        const VF xval = s * oneMinusE * c + E;
        if (plain) {
            const VI idx = __builtin_convertvector(xval * 524288.0f, VI) & 0x7FFFF;
            for (int i = 0; i < N; ++i)
                o[x + i] = (unsigned short)MP_itemp_table[idx[i]];
        } else {
            for (int i = 0; i < N; ++i)
                o[x + i] = finishDetail(v, xval[i], b1[i]);
        }
    }
    // Handles the columns left over after the last full block. The arithmetic must stay the same
    // as in the vector loop, or the values would depend on where the blocks end and on the vector
    // width.
    for (; x < w - 1; ++x) {
        const int a0 = r0[x - 1], a1 = r0[x], a2 = r0[x + 1];
        const int b0 = r1[x - 1], b1 = r1[x], b2 = r1[x + 1];
        const int c0 = r2[x - 1], c1 = r2[x], c2 = r2[x + 1];
        const float m = (float)(a0 + a1 + a2 + b0 + b1 + b2 + c0 + c1 + c2) * 0.11111111f;
        const float da0 = m - a0, da1 = m - a1, da2 = m - a2;
        const float db0 = m - b0, db1 = m - b1, db2 = m - b2;
        const float dc0 = m - c0, dc1 = m - c1, dc2 = m - c2;
        const float s = da0 * da0 + 2.0f * da1 * da1 + da2 * da2 + 2.0f * db0 * db0 + 4.0f * db1 * db1 +
                        2.0f * db2 * db2 + dc0 * dc0 + 2.0f * dc1 * dc1 + dc2 * dc2;
        const float xval = s * oneMinusE * c + E;
        o[x] = finishDetail(v, xval, b1);
    }
}

void detailRowBase(const MaskVars &v, const unsigned short *r0, const unsigned short *r1, const unsigned short *r2,
                   unsigned short *o, float E, float oneMinusE, float c)
{
    detailRow<v4sf, v4si, v4hu, 4>(v, r0, r1, r2, o, E, oneMinusE, c);
}

#if MP_HAVE_AVX2_BUILD
MP_TARGET_AVX2 void detailRowAvx2(const MaskVars &v, const unsigned short *r0, const unsigned short *r1,
                                  const unsigned short *r2, unsigned short *o, float E, float oneMinusE, float c)
{
    detailRow<v8sf, v8si, v8hu, 8>(v, r0, r1, r2, o, E, oneMinusE, c);
}
#endif

} // namespace

extern "C" {

/* Detail values for rows [first, end). */
void MP_Mask_TaskPre_Details_opt(TaskFuncParams tp)
{
    const MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    const int w = v.width, h = v.height;
    const unsigned short *lum = v.calc;
    unsigned short *out = v.map;
    // The floor grows as strength falls: strength 0 gives 0.0001, which is table entry 52 for a
    // flat area, while 0.99 gives about 0.000002, entry 1.
    const float E = ((1.0f - v.strength) * 0.99f + 0.01f) * 0.0001f;
    const float oneMinusE = 1.0f - E;
    // The 16 is the sum of the nine kernel weights, so inner pixels get the same normalisation
    // that edgeDeviation computes from its own weight sum.
    const float c = 32769.0f / 2251799813685248.0f; // 32769 * 2^-51, about 1/(16*65535^2)
    const bool avx2 = MP_HAVE_AVX2_BUILD && mp_use_avx2();
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        // At the top and bottom the row itself stands in for the missing neighbour, so the inner
        // columns can always read three valid rows. The two edge columns go through edgeDeviation,
        // which drops the missing row instead.
        const unsigned short *r0 = lum + (size_t)(y > 0 ? y - 1 : y) * w;
        const unsigned short *r1 = lum + (size_t)y * w;
        const unsigned short *r2 = lum + (size_t)(y < h - 1 ? y + 1 : y) * w;
        unsigned short *o = out + (size_t)y * w;
        // first column
        o[0] = finishDetail(v, edgeDeviation(v, lum, 0, y) * oneMinusE + E, r1[0]);
#if MP_HAVE_AVX2_BUILD
        if (avx2)
            detailRowAvx2(v, r0, r1, r2, o, E, oneMinusE, c);
        else
#endif
            detailRowBase(v, r0, r1, r2, o, E, oneMinusE, c);
        // In a picture one pixel wide the first column is also the last and has already been
        // written.
        if (w > 1)
            o[w - 1] = finishDetail(v, edgeDeviation(v, lum, w - 1, y) * oneMinusE + E, r1[w - 1]);
    }
}

/* The same detail value computed with powf instead of the table; nothing
 * calls it. */
void MP_Mask_TaskPre_Details(TaskFuncParams tp)
{
    // Uses edgeDeviation for every pixel, so it needs no prepared table, and it applies neither
    // bias nor sign.
    const MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    const int w = v.width;
    const float E = ((1.0f - v.strength) * 0.99f + 0.01f) * 0.0001f;
    const float t = 0.8f - 0.799f * sqrtf(v.strength);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        unsigned short *o = v.map + (size_t)y * w;
        for (int x = 0; x < w; ++x) {
            const float xs = edgeDeviation(v, v.calc, x, y);
            float val = powf(E + xs * (1.0f - E), t) * 65535.0f;
            if (!(val >= 0.0f))
                val = 0.0f;
            else if (val > 65535.0f)
                val = 65535.0f;
            o[x] = (unsigned short)(int)val;
        }
    }
}

/* ---- drivers --------------------------------------------------------------- */

void MP_Mask_LuminanceMap(const unsigned short *picture, const unsigned short *weights, unsigned short *out, int width,
                          int height, MP_Params *params)
{
    MP_LibGuard g;
    if (!picture || !out || width < 1 || height < 1)
        return;
    MaskVars v{};
    v.width = width;
    v.height = height;
    v.pic = picture;
    v.weights = weights;
    v.map = out;
    // Per-pixel weights are used only when the caller supplies them and the global mode is on;
    // otherwise the three global weights apply to the whole picture.
    v.adaptive = (weights && MP_AdaptiveLumPerPixelMode > 0) ? 1 : 0;
    const float lr = params ? params->lumr : MP_LuminanzConv[0];
    const float lg = params ? params->lumg : MP_LuminanzConv[1];
    const float lb = params ? params->lumb : MP_LuminanzConv[2];
    v.wr = fixedWeight(lr, 16384.0f);
    v.wg = fixedWeight(lg, 16384.0f);
    v.wb = fixedWeight(lb, 16384.0f);
    postRowBands(v, MP_Mask_TaskPreLumPic_calcPixelMask, bandCount(), height, params);
}

void MP_Mask_Normalize(unsigned short *map, int width, int height, MP_Params *params)
{
    MP_LibGuard g;
    if (!map || width < 1 || height < 1)
        return;
    MaskVars v{};
    v.width = width;
    v.height = height;
    v.map = map;
    // Slots that no band fills keep these starting values, which cannot affect the merge below.
    for (int i = 0; i < 32; ++i) {
        v.slotMin[i] = 65535;
        v.slotMax[i] = 0;
    }
    const int n = std::min(32, bandCount());
    postRowBands(v, MP_Mask_TaskPreMinMax_calcPixelMask, n, height, params);
    int mn = 65535, mx = 0;
    for (int i = 0; i < 32; ++i) {
        mn = std::min(mn, v.slotMin[i]);
        mx = std::max(mx, v.slotMax[i]);
    }
    // A flat map has no range to stretch: it is left unchanged, and the division by zero in the
    // second pass is avoided.
    if (mn >= mx)
        return;
    v.minv = mn;
    v.maxv = mx;
    postRowBands(v, MP_Mask_TaskPreNorm_calcPixelMask, bandCount(), height, params);
}

// Takes no lock itself, so callers must hold it. The map is both source and destination. A radius
// below 1 or NaN does nothing, exactly 1 gives one pass, and anything above gives two with the
// fraction dropped: 1.5 becomes size 1 with two passes.
static void maskBlur(unsigned short *map, int width, int height, unsigned short *scratch, float radius, bool noAlloc)
{
    if (!map || width < 1 || height < 1)
        return;
    if (!(radius >= 1.0f))
        return;
    // Radii beyond the family's largest kernel only cost time.
    if (radius > 65535.0f)
        radius = 65535.0f;
    const int passes = radius > 1.0f ? 2 : 1;
    const int size = (int)radius;
    // The mask blurs return nothing: a failed blur (no memory) leaves the map
    // unblurred, still a valid mask.
    if (MP_panoramamode) {
        // Being static, this block is shared by all calls; the lock taken by both public wrappers
        // keeps one call from clearing it while another is using it.
        static MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.p[0][0] = (float)size;
        p.p[1][0] = (float)passes;
        (void)MP_BlurUnsignedShortBufferNoClip(width, height, map, map, 2, 2, &p);
    } else if (noAlloc) {
        (void)MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(size, passes, width, height, map, map, 2, 2, scratch);
    } else {
        (void)MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, width, height, map, map, 2, 2);
    }
}

void MP_Mask_Blur(unsigned short *map, int width, int height, float radius)
{
    MP_LibGuard g;
    maskBlur(map, width, height, nullptr, radius, false);
}

// The scratch buffer is handed to the blur that does not allocate; in panorama mode it is not
// used.
void MP_Mask_BlurNoAlloc(unsigned short *map, int width, int height, unsigned short *scratch, float radius)
{
    MP_LibGuard g;
    maskBlur(map, width, height, scratch, radius, true);
}

void MP_Mask_Invert(unsigned short *map, int width, int height, int invert, MP_Params *params)
{
    MP_LibGuard g;
    if (!invert || !map || width < 1 || height < 1)
        return;
    MaskVars v{};
    v.width = width;
    v.height = height;
    v.map = map;
    postRowBands(v, MP_Mask_TaskPreInvert_calcPixelMask, bandCount(), height, params);
}

void MP_Mask_ToFinal(unsigned short *mask, const unsigned short *calc, int width, int height, MP_Params *params)
{
    MP_LibGuard g;
    if (!mask || !calc || width < 1 || height < 1)
        return;
    MaskVars v{};
    v.width = width;
    v.height = height;
    v.map = mask;
    v.calc = calc;
    postRowBands(v, MP_Mask_TaskPreToFinal_calcPixelMask, bandCount(), height, params);
}

void MP_Mask_Show(unsigned short *picture, const unsigned short *mask, int width, int height, int opacity,
                  MP_Params *params)
{
    MP_LibGuard g;
    if (opacity <= 2 || !picture || !mask || width < 1 || height < 1)
        return;
    MaskVars v{};
    v.width = width;
    v.height = height;
    v.rgb = picture;
    // The block's map pointer is writable because other tasks modify it. The display task only
    // reads through it, so the caller's const mask stays unchanged.
    v.map = const_cast<unsigned short *>(mask);
    v.opacity = opacity > 16384 ? 16384 : opacity;
    postRowBands(v, MP_Mask_TaskPreShow_calcPixelMask, bandCount(), height, params);
}

void MP_MT_BlendMaskToImage(int width, int height, const unsigned short *before, unsigned short *after,
                            const unsigned short *mask)
{
    MP_LibGuard g;
    if (!before || !after || !mask || width < 1 || height < 1)
        return;
    MaskVars v{};
    v.width = width;
    v.height = height;
    v.before = before;
    v.rgb = after;
    v.calc = mask;
    postRowBands(v, MP_Mask_TaskBlendMask, bandCount(), height, nullptr);
}

// The luminance map and the output must not overlap: each row reads its neighbours above and below
// while other tasks may be writing theirs. The caller's band count applies only to the picture
// rows, not to the curve.
void MP_Mask_CalcDetailMask(int rebuild, int bands, int width, int height, const unsigned short *luminance,
                            unsigned short *out, float strength, float bias, float sign, MP_Params *params)
{
    MP_LibGuard g;
    if (!luminance || !out || width < 1 || height < 1)
        return;
    MaskVars v{};
    v.width = width;
    v.height = height;
    v.calc = luminance;
    v.map = out;
    v.bias = bias;
    v.sign = sign;
    v.panorama = MP_panoramamode ? 1 : 0;
    // The curve must be complete before any row looks it up, which the wait inside postRowBands
    // ensures. Without a rebuild the rows use whatever curve the table already holds, and strength
    // affects only the floor E, without the 0.99 scaling.
    if (rebuild) {
        strength *= 0.99f;
        // Strength 0 gives an exponent of 0.8 and strength 1, after scaling, about 0.005, so the
        // curve gets steeper near zero as strength grows. A negative strength makes the exponent
        // NaN, and the table task then stores 0 in every entry.
        v.exponent = 0.8f - 0.799f * powf(strength, 0.5f);
        postRowBands(v, MP_MaskTable_TaskPre_Details_opt, MP_ThreadBands(), 524288, params);
    }
    v.strength = strength;
    postRowBands(v, MP_Mask_TaskPre_Details_opt, bands, height, params);
}

} // extern "C"
