/*
 * Drawing painters: the comic style (a coarse neighbourhood mean, re-lit by a
 * solarised luminance and tone-stepped, with outlines in a line colour where
 * the neighbourhood is rough) and the pencil drawings (dark lines, or lines
 * in the picture's own colours, on white, faded in by a luminance curve).
 * All three measure edge strength as the window mean of a power of the
 * absolute luminance difference between each sample and the centre.
 */
#include "artwork/mp_paintframe.h"

#include <cmath>
#include <cstring>

namespace {

using namespace mppaint;

// Settings and planes of one drawing call, read by the tasks through tp.vars. The luminance plane
// and the lookup tables must be complete before an effect pass starts, because that pass looks at
// neighbours in other bands' rows and replaces its powers and curves by lookups. The tables are
// shared globals whose meaning depends on the kernel: MP_temp2_table is a brightening curve for
// the comic and the mask for the pencils.
struct DrawVars {
    int W = 0, H = 0;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    const uint16_t *lum = nullptr;
    float power = 0.1f;    /* difference exponent (without the 0.001) */
    float strength = 1.0f; /* comic: solarisation; pencils: hardness */
    float steps = 0.1f;    /* comic tone step */
    float ink[3] = {};     /* comic line colour */
    float curve[12] = {};  /* pencils: "Maskierung" points */
    int layerType = 0;
    float layerOpacity = 1.0f;
    LumWeights lw;
    Window win;
    DrawVars() = default;
};


// 1 / ln 2, which turns the natural logarithm into log2, so log2(1 + x) maps 0..1 onto 0..1.
constexpr float kInvLn2 = 1.44269504f;

/* Edge sum of the window of (x, y) around the centre luminance L0. */
struct EdgeSums {
    float sigma = 0.0f;
    int n = 0;
    // Filled when Colour is true; otherwise they stay 0.
    uint64_t r = 0, g = 0, b = 0;
};

template <bool Colour>
inline EdgeSums edgeSums(const DrawVars &v, int x, int y, int L0)
{
    EdgeSums s;
    // Shifting the base by the centre luminance makes a sample's own luminance the index, with no
    // subtraction or power per sample. For L0 40000 the base is entry 25536, and a sample of 10000
    // reads entry 35536 = 65536 - 30000. Both values lie in 0..65535, so entries 1 to 131071 are
    // reached.
    const float *diff = MP_temp_table + 65536 - L0;
    v.win.walk(
        x, y,
        [&](int, int, size_t i) {
            s.sigma += diff[v.lum[i]];
            ++s.n;
            if (Colour) {
                s.r += v.src[i * 3];
                s.g += v.src[i * 3 + 1];
                s.b += v.src[i * 3 + 2];
            }
        },
        [](int, int) {});
    return s;
}

/* ---- comic ---- */

/* The comic colour of pixel (x, y) with centre luminance L0 (16-bit) and
 * `lit` telling whether the centre luminance is above 0. */
inline MP_float3 comicColour(const DrawVars &v, int x, int y, int L0, bool lit)
{
    const EdgeSums s = edgeSums<true>(v, x, y, L0);
    // At least 1, so an empty window gives sums of 0 instead of a division by zero.
    const float n = (float)(s.n > 0 ? s.n : 1);
    constexpr float k = 1.0f / 65535.0f;
    MP_float3 c{(float)s.r * k / n, (float)s.g * k / n, (float)s.b * k / n};
    // Roughness counts from a window mean of 0.5 upwards: a mean of 0.5 gives 0 and a mean of 1
    // gives 1.
    const float I = 2.0f * (s.sigma / n - 0.5f);
    const float q = MP_temp4_table[L0];
    // Keeps the hue of the window mean but sets its largest channel to the solarised luminance q.
    // A black mean has no hue and becomes grey q; where q is 0 or the centre is black, the mean
    // stays unchanged.
    if (q > 0.0f && lit) {
        const MP_float3 u = MP_normalize(c);
        const float m = std::max(u.x, std::max(u.y, u.z));
        if (m > 0.0f)
            c = MP_float3{u.x / m * q, u.y / m * q, u.z / m * q};
        else
            c = MP_float3{q, q, q};
    }
    // Share of the colour against the line ink. Smooth areas keep 1; the fourth root makes lines
    // set in quickly: I = 0.0625 has the root 0.5, so e is 0.25 and the ink weighs 0.75.
    float e = 1.0f;
    if (!(I < 0.0f)) {
        const float t = 1.0f - std::sqrt(std::sqrt(I));
        e = t * t;
    }
    const float tone = MP_temp5_table[L0];
    const float le = 1.0f - e;
    return MP_float3{(v.ink[0] * le + e * MP_temp2_table[index16(65535.0f * c.x)]) * tone,
                     (v.ink[1] * le + e * MP_temp2_table[index16(65535.0f * c.y)]) * tone,
                     (v.ink[2] * le + e * MP_temp2_table[index16(65535.0f * c.z)]) * tone};
}

/* ---- pencils ---- */

/* Line strength a and paper value g of pixel (x, y). */
inline void pencilLine(const DrawVars &v, int x, int y, int L0, float &a, float &g)
{
    const EdgeSums s = edgeSums<false>(v, x, y, L0);
    // Maps a window mean of 0.4..1 to 0..1; anything below 0.4 is blank paper. A mean of 0.7 gives
    // E = 0.5, and with exponent 0.65 a line strength of about 0.64 and paper of 0.36.
    const float E = (s.sigma / (float)(s.n > 0 ? s.n : 1) - 0.4f) * 1.66666f;
    if (E < 0.0f) {
        a = 0.0f;
        g = 1.0f;
    } else {
        a = MP_temp3_table[index16(65535.0f * E)];
        g = 1.0f - a;
    }
}

template <bool Colour>
inline MP_float3 pencilColour(const DrawVars &v, int x, int y, int L0, MP_float3 c)
{
    float a, g;
    pencilLine(v, x, y, L0, a, g);
    // The mask m fades from the picture (0) to the drawing (1). In the drawing a full line shows
    // the pixel's own colour or black, and no line shows white. With m 1, a and g 0.5, a channel
    // of 0.2 becomes 0.6 in colour and 0.5 without.
    const float m = MP_temp2_table[L0], k = 1.0f - m;
    if (Colour)
        return MP_float3{c.x * k + m * (c.x * a + g), c.y * k + m * (c.y * a + g), c.z * k + m * (c.z * a + g)};
    return MP_float3{c.x * k + m * g, c.y * k + m * g, c.z * k + m * g};
}

/* The difference table for exponent power + 0.001: entry 65536 + d for
 * d = -65535..65535. */
inline void fillDifference(int lo, int hi, float power)
{
    // The added 0.001 keeps the exponent positive at power 0, so that equal luminances still count
    // as 0. Small exponents make faint differences count: at 0.1, a difference of 1 percent
    // already yields about 0.63.
    const float e = power + 0.001f;
    for (int i = lo; i < hi; ++i) {
        const float d = std::pow((float)i / 65535.0f, e);
        // Writing both signs at once lets tasks with separate ranges of i fill the table without
        // touching each other's entries.
        MP_temp_table[65536 + i] = d;
        MP_temp_table[65536 - i] = d;
    }
}

// Runs over table entries, not rows, and fills the difference, mask and line hardness tables. An
// exponent below 1 in the last one strengthens faint lines.
void pencilTables(TaskFuncParams tp)
{
    const DrawVars &v = *(const DrawVars *)tp.vars;
    const int lo = clampRange(tp.y_start, 65536), hi = clampRange(tp.y_end, 65536);
    if (hi <= lo)
        return;
    fillDifference(lo, hi, v.power);
    const float *c = v.curve;
    MP_cubicSplineTable(lo, hi, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                        c[11]);
    for (int i = lo; i < hi; ++i)
        MP_temp3_table[i] = std::pow((float)i / 65535.0f, v.strength);
}

void lumPlane(TaskFuncParams tp)
{
    const DrawVars &v = *(const DrawVars *)tp.vars;
    // The plane is const for the effect passes that read it; this pass is its one writer and needs
    // the cast.
    uint16_t *lum = const_cast<uint16_t *>(v.lum);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            lum[i] = (uint16_t)v.lw.of(v.src + i * 3);
        }
}

/* The full task of every drawing kernel: effect(x, y, s0) over the frame's
 * layer and geometry finish. */
template <class Effect>
void fullRows(const TaskFuncParams &tp, Effect &&effect)
{
    const DrawVars &v = *(const DrawVars *)tp.vars;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [&](int x, int y, MP_float3 s, const uint16_t *) { return effect(x, y, s); });
}

/* Common entry part of the three kernels: the parameters, the geometry, the
 * window, the plane. */
bool prepare(DrawVars &v, int W, int H, uint16_t *src, uint16_t *dst, uint16_t *lum, int K, int step, int geoRow,
             int layerRow, MP_Params *params)
{
    MP_SetPicture(v, W, H, src, dst);
    v.lum = lum;
    v.lw = LumWeights(params);
    MP_SetLayer(v, params, layerRow);
    // Without a window nothing can be drawn, so the callers turn false into MP_ERR_MEMORY and the
    // geometry is left unprepared.
    if (!v.win.init(W, H, K, step, params))
        return false;
    MP_calcPrepareGeometry(W, H, geoRow, params);
    return true;
}

int pencilKernel(int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, MP_TaskFunc full, MP_TaskFunc reduced)
{
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = 4, layerRow = 3;
    // The plane lives in the library's scratch buffer, so unlike the comic kernel's plane it is
    // not freed here.
    uint16_t *lum = (uint16_t *)MP_UpdateBuffer((size_t)W * (size_t)H * 2);
    if (!lum)
        return MP_ERR_MEMORY;
    DrawVars v{};
    // Half size of the window: 25 when both multipliers are 1, scaled with the preview and kept
    // between 2 and kMaxHalf.
    const int K = std::max(2, MP_ParamInt(25.0f * mp_finite_or(params->previewscalingfactor, 1.0f) *
                                              mp_finite_or(params->unit_kernel_multiplier, 1.0f),
                                          0, kMaxHalf));
    if (!prepare(v, W, H, src, dst, lum, K, 1, geoRow, layerRow, params))
        return MP_ERR_MEMORY;
    // Slider 0 gives 0.26 and slider 1 gives 0.1; the lower exponent raises the window mean and
    // draws more lines.
    v.power = 1.0f - (0.16f * slider(params, 0, 0, 0.75f) + 0.74f);
    v.strength = 0.5f * (1.0f - slider(params, 1, 0, 0.5f)) + 0.4f;
    for (int k = 0; k < 12; ++k)
        v.curve[k] = slider(params, 2, k, 1.0f);

    runPainterPasses(v, params, H, layerRow, lumPlane, pencilTables, full, reduced);
    return 0;
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelComicPaint(TaskFuncParams tp)
{
    const DrawVars &v = *(const DrawVars *)tp.vars;
    const int lo = clampRange(tp.y_start, 65536), hi = clampRange(tp.y_end, 65536);
    fillDifference(lo, hi, v.power);
    for (int i = lo; i < hi; ++i) {
        const float x = (float)i / 65535.0f;
        MP_temp2_table[i] = std::log(1.0f + x) * kInvLn2;
        // Triangle wave: luminance rises to 1, then folds back. With strength 2, x = 0.8 gives u =
        // 1.6 and the entry 0.4.
        const float u = std::fmod(x * v.strength, 2.0f);
        MP_temp4_table[i] = u <= 1.0f ? u : 1.0f - (u - 1.0f);
        // Factor that takes a luminance down to its tone step. With steps 0.25, x = 0.6 gives 0.5
        // / 0.6, about 0.83. The floor of 0.001 avoids 0 / 0, so black gets factor 1.
        MP_temp5_table[i] = MP_max(0.001f, x - std::fmod(x, v.steps)) / MP_max(0.001f, x);
    }
}

void MP_Task_calcPixelComicPaint(TaskFuncParams tp)
{
    const DrawVars &v = *(const DrawVars *)tp.vars;
    const float lr = tp.params->lumr, lg = tp.params->lumg, lb = tp.params->lumb;
    fullRows(tp, [&](int x, int y, MP_float3 s) {
        // The centre luminance comes from the colour the frame passes in, while the window samples
        // still come from the plane. The reduced task takes both from the plane.
        const float l = lr * s.x + lg * s.y + lb * s.z;
        return comicColour(v, x, y, index16(65535.0f * l), l > 0.0f);
    });
}

void MP_Task_calcPixelComicPaintReduced_split(TaskFuncParams tp)
{
    const DrawVars &v = *(const DrawVars *)tp.vars;
    reducedRows(tp, v.W, v.dst, [&](int x, int y, size_t i) {
        const int L0 = v.lum[i];
        return comicColour(v, x, y, L0, L0 > 0);
    });
}

void MP_Task_calcPixelPencilPaint(TaskFuncParams tp)
{
    const DrawVars &v = *(const DrawVars *)tp.vars;
    fullRows(tp,
             [&](int x, int y, MP_float3 s) { return pencilColour<false>(v, x, y, v.lum[(size_t)y * v.W + x], s); });
}

void MP_Task_calcPixelPencilPaintReduced_split(TaskFuncParams tp)
{
    const DrawVars &v = *(const DrawVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const int L0 = v.lum[i];
            float a, g;
            pencilLine(v, x, y, L0, a, g);
            // The same mix as pencilColour without colour, in 16-bit scale. The paper term is
            // equal for the three channels, so it is worked out once per pixel.
            const float m = MP_temp2_table[L0], k = 1.0f - m, paper = m * 65535.0f * g;
            const uint16_t *s = v.src + i * 3;
            uint16_t *d = v.dst + i * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)MP_ParamInt((float)s[c] * k + paper, 0, 65535);
        }
}

void MP_Task_calcPixelColorPencilPaint(TaskFuncParams tp)
{
    const DrawVars &v = *(const DrawVars *)tp.vars;
    fullRows(tp, [&](int x, int y, MP_float3 s) { return pencilColour<true>(v, x, y, v.lum[(size_t)y * v.W + x], s); });
}

void MP_Task_calcPixelColorPencilPaintReduced_split(TaskFuncParams tp)
{
    const DrawVars &v = *(const DrawVars *)tp.vars;
    reducedRows(tp, v.W, v.dst, [&](int x, int y, size_t i) {
        return pencilColour<true>(v, x, y, v.lum[i], mp_pixel01(v.src + i * 3));
    });
}

int MP_calcPixelComicPaint(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    DrawVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = 6, layerRow = 5;
    const size_t n = (size_t)W * (size_t)H;
    uint16_t *lum = (uint16_t *)std::malloc(n * 2);
    // The effect is drawn here instead of into dst, because the windows still read neighbouring
    // source pixels; this lets src and dst be the same picture.
    uint16_t *work = lum ? (uint16_t *)MP_UpdateBuffer(n * 6) : nullptr;
    DrawVars &v = V;
    v = DrawVars{};
    const int K =
        std::max(1, MP_ParamInt(50.0f * slider(params, 0, 0, 0.5f) * mp_finite_or(params->previewscalingfactor, 1.0f) *
                                    mp_finite_or(params->unit_kernel_multiplier, 1.0f),
                                0, kMaxHalf));
    // The test for work comes first, so prepare never sees a missing buffer. A null lum leaves
    // work null too, and freeing it is harmless.
    if (!work || !prepare(v, W, H, src, work, lum, K, 2, geoRow, layerRow, params)) {
        std::free(lum);
        return MP_ERR_MEMORY;
    }
    v.power = 1.0f - (0.08f * slider(params, 1, 0, 0.2f) + 0.82f);
    v.strength = 1.0f + 2.0f * slider(params, 2, 0, 0.15f);
    // Runs from about 0.302 at slider 0 to 0.005 at slider 1. The offset keeps the step above 0,
    // since fmod by 0 gives NaN in the tone table.
    v.steps = (0.3f - 0.3f * slider(params, 3, 0, 0.48f)) * 0.99f + 0.005f;
    for (int c = 0; c < 3; ++c)
        v.ink[c] = slider(params, 4, 2 + c, 0.01f);

    runPainterPasses(v, params, H, layerRow, lumPlane, MP_TaskPre1_calcPixelComicPaint, MP_Task_calcPixelComicPaint,
                     MP_Task_calcPixelComicPaintReduced_split);
    std::memmove(dst, work, n * 6);
    std::free(lum);
    return 0;
}

int MP_calcPixelPencilPaint(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return pencilKernel(W, H, src, dst, params, MP_Task_calcPixelPencilPaint,
                        MP_Task_calcPixelPencilPaintReduced_split);
}

int MP_calcPixelColorPencilPaint(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return pencilKernel(W, H, src, dst, params, MP_Task_calcPixelColorPencilPaint,
                        MP_Task_calcPixelColorPencilPaintReduced_split);
}

} // extern "C"
