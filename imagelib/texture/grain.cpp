/*
 * Grain: film grain from a coordinate hash, fractal grain from seeded noise
 * summed over a pyramid of scales, and analogue grain cut from a grain
 * texture. All three build a signed grain value per pixel and add it to the
 * channels, weighted by the luminance-mask curve ("Maskierung"): curve 0
 * leaves a pixel exactly as it was, curve 1 adds the full grain.
 *
 * Every random draw that decides the result comes from seeded generators on
 * the calling thread or from a state a task copies, so the same settings give
 * the same bytes whatever the thread count.
 */
#include "dispatch/mp_kernel_rows.h"
#include "texture/mp_texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mptexture;

namespace {

constexpr int kRepeatSeed = 305419896; /* 0x12345678 */
// memset with the byte 0x7F sets a 16-bit cell to this value, which is why zero is 0x7F7F and not
// 32768. The memset calls and the subtractions in fractalAt and analogAt must agree on it.
constexpr int kMapZero = 32639;        /* 0x7F7F, the accumulation maps' zero */

// State of one run, kept on the stack of the MP_calc function and read by its tasks through a
// pointer. The buffers belong to that function or to the library; nothing here frees them.
struct GrainVars : MP_PictureVars {
    int layerType;
    float opacity;
    LumWeights lw;
    /* film grain */
    short *map;
    // Amplitude of the film grain map, 1..32767.
    int A;
    /* fractal grain */
    short *noise;
    uint16_t *acc;
    // cw and ch are the size of the pyramid level being worked on, and a is the noise amplitude of
    // one level.
    int cw, ch, a;
    /* analogue grain */
    uint16_t *layers;
    const uint16_t *tex;
    int tw, th;
    // r0 is the grain radius in pixels before the per-layer shrinking, and q is the share of the
    // strength that one of the seven layers gets.
    float r0, q;
    // Channel factors in 14-bit fixed point: 16384 adds the full grain, 8192 half of it.
    int fc[3];
};


/* The grain weighting shared by the three kernels: v per channel is the
 * channel with its grain, already held to 0..65535. */
inline void reducedPixel(const uint16_t *s, uint16_t *d, const int v[3], const LumWeights &lw)
{
    // The two weights add up to 16384, so w = 0 gives (16384 * c0) >> 14 = c0 exactly. For w in
    // 0..16384 the sum stays at or below 65535 * 16384 = 1073725440, which fits an int.
    const int w = MP_itemp_table[lumIndex(lw, s)];
    const int c0 = s[0], c1 = s[1], c2 = s[2];
    d[0] = (uint16_t)((w * v[0] + (16384 - w) * c0) >> 14);
    d[1] = (uint16_t)((w * v[1] + (16384 - w) * c1) >> 14);
    d[2] = (uint16_t)((w * v[2] + (16384 - w) * c2) >> 14);
}

// The float counterpart of reducedPixel: the same blend by the same luminance index, but returned
// on a 0..1 scale for the full task to finish.
inline MP_float3 fullPixel(const uint16_t *s, const int v[3], const LumWeights &lw)
{
    const float K = MP_temp_table[lumIndex(lw, s)];
    return MP_float3{(float)s[0] * kInv65535 * (1.0f - K) + (float)v[0] * K * kInv65535,
                     (float)s[1] * kInv65535 * (1.0f - K) + (float)v[1] * K * kInv65535,
                     (float)s[2] * kInv65535 * (1.0f - K) + (float)v[2] * K * kInv65535};
}

/* Runs the full or the reduced task over all rows; grain(V, x, y, s, v) fills v. */
template <class Grain>
void applyRows(const GrainVars &V, const TaskFuncParams &tp, bool full, Grain &&grain)
{
    const GrainVars &v = V;
    if (full) {
        MP_FullTaskRect<MP_Outside::RoundTrip>(tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType,
                                               v.opacity, [&](int x, int y, MP_float3, const uint16_t *s) {
                                                   int c[3];
                                                   grain(v, x, y, s, c);
                                                   return fullPixel(s, c, v.lw);
                                               });
        return;
    }
    MP_ReducedTaskPixels(tp, v.src, v.dst, v.W, [&](int x, int y, const uint16_t *s, uint16_t *d) {
        int c[3];
        grain(v, x, y, s, c);
        reducedPixel(s, d, c, v.lw);
    });
}

// Clears the whole of V first, so callers must set their buffers and amplitudes after this call;
// anything stored earlier is lost.
void setupCommon(GrainVars &V, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, int blendRow)
{
    V = GrainVars{};
    MP_SetPicture(V, W, H, src, dst);
    MP_SetLayer(V, params, blendRow);
    V.lw = lumWeights14(params);
}

/* ---- film grain ---------------------------------------------------------- */

void MP_TaskPre2_calcPixelAddGrain(TaskFuncParams tp)
{
    const GrainVars &V = MP_VarsOf<GrainVars>(tp);
    const GrainVars &v = V;
    // A hash value of 0 becomes -A and 16384 becomes 0, so the map is signed around zero. The
    // value depends only on x, y and A, so the split into row blocks cannot change it.
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        short *m = v.map + (size_t)y * v.W;
        for (int x = 0; x < v.W; ++x)
            m[x] = (short)(((MP_randXY(x, y) * v.A) >> 14) - v.A);
    }
}

inline void addGrainAt(const GrainVars &V, int x, int y, const uint16_t *s, int c[3])
{
    // One value serves all three channels, so the grain changes brightness rather than adding
    // coloured specks, except where a channel hits the clamp.
    const int n = V.map[(size_t)y * V.W + x];
    c[0] = clamp16((long long)s[0] + n);
    c[1] = clamp16((long long)s[1] + n);
    c[2] = clamp16((long long)s[2] + n);
}

void MP_Task_calcPixelAddGrain(TaskFuncParams tp)
{
    const GrainVars &V = MP_VarsOf<GrainVars>(tp);
    applyRows(V, tp, true, addGrainAt);
}
void MP_Task_calcPixelAddGrainReduced(TaskFuncParams tp)
{
    const GrainVars &V = MP_VarsOf<GrainVars>(tp);
    applyRows(V, tp, false, addGrainAt);
}

/* ---- fractal grain -------------------------------------------------------- */

/* One seed built from two draws of the global stream, high part first. */
inline int twoDraws()
{
    // Two statements fix the order of the draws; inside a single expression the compiler could
    // evaluate either operand first. Each draw gives 15 bits, so the result is never negative.
    const int hi = MP_rand() & 0x7FFF;
    const int lo = MP_rand() & 0x7FFF;
    return (hi << 16) | lo;
}

inline int twoArrayDraws(int i)
{
    const int hi = MP_ArrayRand(i) & 0x7FFF;
    const int lo = MP_ArrayRand(i) & 0x7FFF;
    return (hi << 16) | lo;
}

/* Seeds streams 0..count-1 from the global stream, then steps each Z times. */
void seedStreams(int count, int Z)
{
    // Z replaces a stream's seed by one drawn from that same stream, Z times over, so each setting
    // of Z selects another pattern that can be repeated. With Z = 0 the first seed stays.
    for (int i = 0; i < count; ++i) {
        MP_UI_SetArrayRandomSeed(i, twoDraws());
        for (int k = 0; k < Z; ++k)
            MP_UI_SetArrayRandomSeed(i, twoArrayDraws(i));
    }
}

// Unsigned arithmetic wraps modulo 2^32 by definition. Callers use bits 16 to 30, because the low
// bits of such a generator repeat after short periods.
inline uint32_t lcgStep(uint32_t s) { return s * 214013u + 2531011u; }

void MP_TaskPre2_calcPixelFractalGrain(TaskFuncParams tp)
{
    const GrainVars &V = MP_VarsOf<GrainVars>(tp);
    const GrainVars &v = V;
    // The level is cut into eight fixed strips, one per random stream, so the rows a stream fills
    // do not depend on the thread count. With ch = 100, strip 0 takes rows 0 to 11 and strip 1
    // rows 12 to 24; the end of one strip and the start of the next come from the same formula, so
    // no row is missed or filled twice.
    const int l = tp.aux1;
    const int y0 = std::max(0, (int)((float)l * 0.125f * (float)v.ch));
    const int y1 = std::min(v.ch, (int)((float)(l + 1) * 0.125f * (float)v.ch));
    // A local copy: the shared seed is not advanced, so strip l starts from the same state on
    // every level.
    uint32_t state = (uint32_t)MP_arrayrandomseed[l];
    for (int y = y0; y < y1; ++y) {
        short *row = v.noise + (size_t)y * v.cw;
        for (int x = 0; x < v.cw; ++x) {
            // With a = 1000, a draw of 0 gives -1000, 16384 gives 0 and 32767 gives 1999 - 1000 =
            // 999.
            state = lcgStep(state);
            row[x] = (short)(((v.a * (int)((state >> 16) & 0x7FFF)) >> 14) - v.a);
        }
    }
}

void MP_Task_calcPixelFractalGrainAddToMap(TaskFuncParams tp)
{
    const GrainVars &V = MP_VarsOf<GrainVars>(tp);
    const GrainVars &v = V;
    // The levels add up around kMapZero, and a sum that would leave 0..65535 stays at the limit
    // instead of wrapping from dark to bright.
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t *acc = v.acc + (size_t)y * v.cw;
        const short *n = v.noise + (size_t)y * v.cw;
        for (int x = 0; x < v.cw; ++x)
            acc[x] = (uint16_t)clamp16((long long)acc[x] + n[x]);
    }
}

/* Bilinear resampling of a cw x ch map to nw x nh: column i reads source
 * x = i cw / nw, row j reads y = j ch / nh. */
void enlargeMap(const uint16_t *src, int cw, int ch, uint16_t *dst, int nw, int nh)
{
    // Going from 100 to 200 columns, column 3 reads x = 1.5, half of column 1 and half of column
    // 2. Column 199 reads 99.5, where x1 is held at 99 so that nothing past the row is read. The
    // source is read while the result is written, so dst must be another buffer.
    for (int j = 0; j < nh; ++j) {
        const float fy = (float)j * (float)ch / (float)nh;
        const int y0 = std::min((int)fy, ch - 1);
        const int y1 = std::min(y0 + 1, ch - 1);
        const float wy = fy - (float)y0;
        for (int i = 0; i < nw; ++i) {
            const float fx = (float)i * (float)cw / (float)nw;
            const int x0 = std::min((int)fx, cw - 1);
            const int x1 = std::min(x0 + 1, cw - 1);
            const float wx = fx - (float)x0;
            const float top = (float)src[(size_t)y0 * cw + x0] * (1.0f - wx) + (float)src[(size_t)y0 * cw + x1] * wx;
            const float bot = (float)src[(size_t)y1 * cw + x0] * (1.0f - wx) + (float)src[(size_t)y1 * cw + x1] * wx;
            dst[(size_t)j * nw + i] = (uint16_t)clamp16((long long)(top * (1.0f - wy) + bot * wy));
        }
    }
}

inline void fractalAt(const GrainVars &V, int x, int y, const uint16_t *s, int c[3])
{
    // Turns the unsigned sum back into a signed value: a cell still at 32639 adds nothing.
    const int n = (int)V.acc[(size_t)y * V.W + x] - kMapZero;
    c[0] = clamp16((long long)s[0] + n);
    c[1] = clamp16((long long)s[1] + n);
    c[2] = clamp16((long long)s[2] + n);
}

void MP_Task_calcPixelFractalGrain(TaskFuncParams tp)
{
    const GrainVars &V = MP_VarsOf<GrainVars>(tp);
    applyRows(V, tp, true, fractalAt);
}
void MP_Task_calcPixelFractalGrainReduced(TaskFuncParams tp)
{
    const GrainVars &V = MP_VarsOf<GrainVars>(tp);
    applyRows(V, tp, false, fractalAt);
}

/* ---- analogue grain ------------------------------------------------------- */

inline int wrapInto(int v, int n)
{
    // The remainder keeps the sign of v in C++: with n = 10, -3 % 10 is -3, which becomes 7.
    v %= n;
    return v < 0 ? v + n : v;
}

// Draws one of the seven grain layers by stamping the grain texture at jittered grid points. The
// layers are interleaved, and task k touches only element k of each pixel, so the seven tasks can
// run together without locks.
void MP_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams tp)
{
    const GrainVars &V = MP_VarsOf<GrainVars>(tp);
    const GrainVars &v = V;
    const int k = tp.aux1;
    const int stride = tp.aux2;
    // Each step moves the radius a tenth of the way towards 1, so later layers are finer: r0 = 11
    // gives 10 for layer 0, 9.1 for layer 1 and 8.29 for layer 2.
    float r = v.r0;
    for (int i = 0; i <= k; ++i)
        r = 0.9f * r + 0.1f;
    uint32_t state = (uint32_t)MP_arrayrandomseed[k];
    // Gives values from -16383 to 16384.
    auto draw = [&state]() {
        state = lcgStep(state);
        return (int)((state >> 16) & 0x7FFF) - 16383;
    };
    const float tw = (float)v.tw, th = (float)v.th;
    // The grid starts one radius before the picture and runs up to one radius past it, so grains
    // also cover the borders. Parts that stick out are wrapped to the opposite side.
    for (float gy = -r; gy < (float)v.H + r; gy += 2.0f * r) {
        for (float gx = -r; gx < (float)v.W + r; gx += 2.0f * r) {
            // Three draws per grid point in a fixed order: shift in x, shift in y, strength.
            // Adding, dropping or swapping a draw changes every later grain of the layer.
            const int d1 = draw(), d2 = draw(), d3 = draw();
            const float cx = gx + (float)d1 * r / 16384.0f;
            const float cy = gy + (float)d2 * r / 16384.0f;
            // A negative strength makes a darkening grain. With q at 1/7, the largest draw of
            // 16384 gives 1165.
            const int amp = (int)((float)d3 * v.q / 65535.0f * 32639.0f);
            const int x0 = (int)(cx - r), x1 = (int)(cx + r);
            const int y0 = (int)(cy - r), y1 = (int)(cy + r);
            for (int y = y0; y <= y1; ++y) {
                const int py = wrapInto(y, v.H);
                // Maps the stamp's height of 2r onto the texture, reversed. With r = 8 and th =
                // 64, y = cy reads row 32, y = cy + 8 row 0, and y = cy - 8 would read row 64, so
                // the clamp holds it at 63. Columns work the same way.
                const int ty = MP_ParamInt((cy - (float)y) * th / (2.0f * r) + th / 2.0f, 0, v.th - 1);
                uint16_t *row = v.layers + (size_t)py * v.W * stride + k;
                const uint16_t *trow = v.tex + (size_t)ty * v.tw;
                for (int x = x0; x <= x1; ++x) {
                    const int px = wrapInto(x, v.W);
                    const int tx = MP_ParamInt((cx - (float)x) * tw / (2.0f * r) + tw / 2.0f, 0, v.tw - 1);
                    uint16_t &cell = row[(size_t)px * stride];
                    cell = (uint16_t)(cell + (((int)trow[tx] * amp) >> 14));
                }
            }
        }
    }
}

inline void analogAt(const GrainVars &V, int x, int y, const uint16_t *s, int c[3])
{
    // The 7 is the layer count and must match the buffer size, the stride in aux2 and the number
    // of noise map tasks.
    const uint16_t *l = V.layers + ((size_t)y * V.W + x) * 7;
    // Each layer starts at kMapZero, so seven times that value is taken off: untouched layers give
    // n = 0.
    const long long n = (long long)l[0] + l[1] + l[2] + l[3] + l[4] + l[5] + l[6] - 7 * kMapZero;
    for (int k = 0; k < 3; ++k)
        c[k] = clamp16((long long)s[k] + ((V.fc[k] * n) >> 14));
}

void MP_Task_calcPixelAnalogGrain(TaskFuncParams tp)
{
    const GrainVars &V = MP_VarsOf<GrainVars>(tp);
    applyRows(V, tp, true, analogAt);
}
void MP_Task_calcPixelAnalogGrainReduced(TaskFuncParams tp)
{
    const GrainVars &V = MP_VarsOf<GrainVars>(tp);
    applyRows(V, tp, false, analogAt);
}

} // namespace

// Fills a noise map, blurs it in place to the wanted grain size, then adds it to the picture. An
// empty picture returns 0 without doing anything.
extern "C" int MP_calcPixelAddGrain(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    GrainVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    const float M = (float)std::max(sizex, sizey);
    short *map = (short *)std::malloc((size_t)sizex * (size_t)sizey * sizeof(short));
    if (!map)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_AddGrain, params);
    fillGrainCurve(params, MP_ROW_SPLINE_AddGrain);

    setupCommon(V, sizex, sizey, src, dst, params, MP_ROW_LAYER_AddGrain);
    V.map = map;
    const float s = slider01(params, 0, 0, 0.5f);
    // The amplitude grows with the longer side and is capped at 32767.
    V.A = MP_ParamInt(1.0f + s * 32766.0f * M / 4000.0f, 1, 32767);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunBlocks(MP_TaskPre2_calcPixelAddGrain, TaskParams, sizey, 0);

    const float t = slider01(params, 1, 0, 0.1f);
    // The size follows the longer side: t = 0.5 at 4000 pixels gives 48 - 1 = 47 and three passes,
    // while t = 0.1 at 1000 gives 1.4 and one pass.
    const float size = std::min(std::max(t * 0.05f * M * 0.48f - 1.0f, 1.0f), (float)MP_MAX_KERNEL_HEIGHT);
    const int passes = size >= 3.0f ? 3 : (size >= 2.0f ? 2 : 1);
    // The blur gives the grain its size: without its memory there is no
    // grain of the asked size, and the run ends.
    int rc = MP_ERR_MEMORY;
    // The panorama blur takes its size and pass count from a parameter block, zeroed apart from
    // these two, and keeps the fraction of the size. The other blur gets the size cut to an
    // integer.
    if (MP_UI_GetPanoramaMode()) {
        MP_Params *blur = (MP_Params *)std::calloc(1, sizeof(MP_Params));
        if (blur) {
            blur->p[0][0] = size;
            blur->p[1][0] = (float)passes;
            rc = MP_BlurSignedShortBufferNoClip(sizex, sizey, map, map, 2, 2, blur);
            std::free(blur);
        }
    } else {
        rc = MP_MT_BlurSignedShortBufferKernelSize((int)size, passes, sizex, sizey, map, map, 2, 2);
    }
    if (rc < 0) {
        std::free(map);
        return MP_ERR_STEP;
    }

    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_AddGrain) ? MP_Task_calcPixelAddGrain
                                                               : MP_Task_calcPixelAddGrainReduced,
                 TaskParams, sizey, 8);
    std::free(map);
    return 0;
}

// Builds the grain from the coarsest level to full size: each level adds noise to the map, which
// is then enlarged for the next level, so early noise ends up as large blotches and the last as
// single-pixel grain.
extern "C" int MP_calcPixelFractalGrain(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    GrainVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    // The seed and the discarded draws are fixed, so the streams depend only on the slider value
    // below. Changing the count of discarded draws changes the grain of every picture.
    MP_UI_SetRandomSeed(kRepeatSeed);
    for (int i = 0; i < 17351; ++i)
        MP_rand();
    seedStreams(8, MP_ParamInt(1000.0f * slider01(params, 1, 0, 0.5f), 0, 1000));

    const size_t px = (size_t)sizex * (size_t)sizey;
    // All three buffers have the size of the full picture, since the last level is that large.
    short *noise = (short *)std::malloc(px * sizeof(short));
    uint16_t *scratch = (uint16_t *)std::malloc(px * sizeof(uint16_t));
    uint16_t *acc = (uint16_t *)std::malloc(px * sizeof(uint16_t));
    // free accepts null, so whichever allocation failed, the others are released.
    if (!noise || !scratch || !acc) {
        std::free(noise);
        std::free(scratch);
        std::free(acc);
        return MP_ERR_MEMORY;
    }
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_FractalGrain, params);
    fillGrainCurve(params, 3);
    std::memset(acc, 0x7F, px * sizeof(uint16_t));

    setupCommon(V, sizex, sizey, src, dst, params, 4);
    V.noise = noise;
    V.acc = acc;
    const float s = slider01(params, 0, 0, 0.125f);
    const int A0 = MP_ParamInt(std::pow(s, 0.75f) * 32766.0f + 1.0f, 1, 32767);
    const int L = MP_ParamInt(50.0f * slider01(params, 2, 0, 0.5125f), 0, 50);
    // More levels mean more noise summed per pixel, so each gets less: L = 0 keeps A0, L = 25
    // divides it by 6.
    V.a = (int)((float)A0 / (std::sqrt((float)L) + 1.0f));

    for (int k = 0; k <= L; ++k) {
        const int m = L - k;
        // The enlarged size of one level must equal the size of the next. For sizex = 1000 and L =
        // 25, k = 0 has cw = 38 and nw = 40, and k = 1 has cw = 1000 / 25 = 40.
        const int cw = sizex / std::max(1, m + 1), ch = sizey / std::max(1, m + 1);
        const int nw = sizex / std::max(1, m), nh = sizey / std::max(1, m);
        // Sizes never shrink as k rises, so only the coarsest levels are skipped, while the map is
        // still flat and fits any size. A picture with a side of 15 or less skips them all and
        // gets zero grain.
        if (cw <= 15 || ch <= 15 || nw <= 15 || nh <= 15)
            continue;
        V.cw = cw;
        V.ch = ch;
        TaskFuncParams TaskParams = MP_TaskOf(params, &V);
        for (int l = 0; l < 8; ++l) {
            TaskParams.aux1 = l;
            C_AddTask(MP_TaskPre2_calcPixelFractalGrain, TaskParams);
        }
        // The noise must be complete before it is added, and the tasks read cw and ch through V,
        // which the next round overwrites.
        C_WaitTasks();
        MP_RunBlocks(MP_Task_calcPixelFractalGrainAddToMap, TaskParams, ch, 0);
        if (k < L) {
            enlargeMap(acc, cw, ch, scratch, nw, nh);
            std::memcpy(acc, scratch, (size_t)nw * nh * sizeof(uint16_t));
        }
    }
    C_AddMessage(category, progressstart + progressdelta);

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_FractalGrain) ? MP_Task_calcPixelFractalGrain
                                                                   : MP_Task_calcPixelFractalGrainReduced,
                 TaskParams, sizey, 8);
    std::free(noise);
    std::free(scratch);
    std::free(acc);
    return 0;
}

extern "C" int MP_calcPixelAnalogGrain(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    GrainVars V{};
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    const float s = slider01(params, 1, 0, 0.125f);
    const float sq = std::sqrt(s);
    const float sz = slider01(params, 2, 0, 0.251f);
    const float z = slider01(params, 3, 0, 0.5f);
    float col[3] = {slider01(params, 5, 2, 1.0f), slider01(params, 5, 3, 1.0f), slider01(params, 5, 4, 1.0f)};
    // With no colour set, all channels get the full grain; this also avoids dividing by zero
    // below.
    if (col[0] <= 0.0f && col[1] <= 0.0f && col[2] <= 0.0f) {
        col[0] = col[1] = col[2] = 1.0f;
    } else {
        // Divided in turn by the running maximum.
        col[0] /= std::max(col[0], std::max(col[1], col[2]));
        // col[0] has already been replaced here, so the order of the lines matters: 0.2, 0.4, 0.8
        // becomes 0.25, 0.5, 1, while 0.8, 0.4, 0.2 becomes 1, 0.4, 0.2.
        col[1] /= std::max(col[0], std::max(col[1], col[2]));
        col[2] /= std::max(col[0], std::max(col[1], col[2]));
    }

    TextureView tex;
    if (!getTexture(slotFromSlider(900, 17, params->p[0][0]), kRGB16, 1, 1, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const size_t tn = (size_t)tex.w * (size_t)tex.h;
    uint16_t *copy = (uint16_t *)std::malloc(tn * sizeof(uint16_t));
    const size_t px = (size_t)sizex * (size_t)sizey;
    // The layers sit in a buffer obtained from the library, so only copy is freed here. A failed
    // copy skips the request.
    uint16_t *layers = copy ? (uint16_t *)MP_UpdateBuffer(px * 7 * sizeof(uint16_t)) : nullptr;
    if (!copy || !layers) {
        std::free(copy);
        return MP_ERR_MEMORY;
    }
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_AnalogGrain, params);
    fillGrainCurve(params, 4);
    // Only the second of the three channels is kept, as one value per texel.
    for (size_t i = 0; i < tn; ++i)
        copy[i] = tex.rgb16()[i * 3 + 1];

    MP_UI_SetRandomSeed(kRepeatSeed);
    // The strength is part of the step count, so changing it also changes the pattern and not only
    // its contrast.
    seedStreams(7, MP_ParamInt(253.0f * sq, 0, 253) + MP_ParamInt(1000.0f * z, 0, 1000));
    std::memset(layers, 0x7F, px * 7 * sizeof(uint16_t));

    setupCommon(V, sizex, sizey, src, dst, params, 6);
    V.layers = layers;
    V.tex = copy;
    V.tw = tex.w;
    V.th = tex.h;
    const float psf = MP_clamp(mp_finite_or(params->previewscalingfactor, 1.0f), 0.0f, 1.0f);
    // With sz in 0..1 the radius lies between 1 and 11, and a smaller preview scale shrinks it.
    // Staying at 1 or more keeps the grid step of 2r from reaching zero.
    V.r0 = std::pow(sz, 1.5f) * 10.0f * psf + 1.0f;
    V.q = sq / 7.0f;
    for (int k = 0; k < 3; ++k)
        V.fc[k] = (int)(16384.0f * col[k]);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    TaskParams.aux2 = 7;
    for (int k = 0; k < 7; ++k) {
        TaskParams.aux1 = k;
        C_AddTask(MP_Task_calcPixelAnalogGrainNoiseMap, TaskParams);
    }
    // analogAt sums all seven layers of a pixel, so every layer must be finished before the
    // picture is processed.
    C_WaitTasks();

    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_AnalogGrain) ? MP_Task_calcPixelAnalogGrain
                                                                  : MP_Task_calcPixelAnalogGrainReduced,
                 TaskParams, sizey, 8);
    std::free(copy);
    return 0;
}
