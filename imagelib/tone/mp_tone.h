#pragma once
/*
 * The tone family: the per-pixel helpers shared by the sources of this folder
 * (tone curves, black and white points, shadow and light balance, brightness /
 * contrast / gamma, vignette and centre light, brightness gradient, bleach
 * bypass, halftone, local contrast and its relatives, light tuner, greyscale
 * and black and white), the kernels of the folder that the public header does
 * not declare, and the few internal entries the tests reach directly. The
 * walk over a pixel's neighbourhood, used by the window kernels only, is in
 * mp_tone_windowwalk.h.
 *
 * Everything inline here is stateless, so tasks may use it freely.
 */
#include "MP_calc.h"
#include "dispatch/mp_colourmap.h"
#include "core/mp_pixel.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_geometry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace mptone {

/* 1/65535, as every tone kernel scales a sample. */
constexpr float kInv = kInv65535;
/* One unit of a colour-map weight (32767 = 1.0). */
constexpr float kMapUnit = 0.000030518509f;

/* The luminance of pixel i with channels r, g, b (in any unit): through the
 * weight map (three weights a pixel, in kMapUnit) where there is one, else by
 * the luminance weights lr, lg, lb. */
inline float mapLuminance(const short *map, size_t i, float lr, float lg, float lb, float r, float g, float b)
{
    if (map) {
        const short *m = map + i * 3;
        return ((float)m[0] * r + (float)m[1] * g + (float)m[2] * b) * kMapUnit;
    }
    return lr * r + lg * g + lb * b;
}

/* A table index from a float: truncated, NaN and negatives give 0, values
 * past the table its last entry. Luminance weights and sliders come from
 * files, so a sum can lie outside the table. */
inline int idx(float v, int last = 65535)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= (float)last)
        return last;
    return (int)v;
}

/* Luminance from a colour-map weight triple (32767 = 1.0), limited to 16 bits. */
inline unsigned lumMap(const uint16_t *px, const short *m)
{
    const long long v = ((long long)m[0] * px[0] + (long long)m[1] * px[1] + (long long)m[2] * px[2]) >> 15;
    return v < 0 ? 0u : (v > 65535 ? 65535u : (unsigned)v);
}

/* The weight map preset to the block's luminance weights (see
 * MP_PresetColmap). */
inline void presetWeightMap(short *map, size_t pixels, const MP_Params *p) { MP_PresetColmap(map, pixels, p); }

/* The weight map of picture pic (sizex x sizey, `pixels` entries): preset,
 * then MP_calcTMcalcColmap with the given strength, whose result it returns. */
inline int fillWeightMap(short *map, size_t pixels, const uint16_t *pic, int sizex, int sizey, int srcBpp, int dstBpp,
                         const MP_Params *p, float strength)
{
    presetWeightMap(map, pixels, p);
    return MP_calcTMcalcColmap(pic, map, sizex, sizey, srcBpp, dstBpp, strength);
}

/* A parameter-row float as a finite slider value (NaN and infinities: def). */
inline float slider(const MP_Params *p, int row, int i = 0, float def = 0.0f)
{
    return mp_finite_or(p->p[row][i], def);
}

/* The layer blend of a row: type (integer part) and opacity (percent x 0.01,
 * a non-finite value counts as 100 %). */
struct Blend {
    int type;
    float opacity;
};

inline Blend readBlend(const MP_Params *p, int row) { return Blend{MP_LayerType(p, row), MP_LayerOpacity(p, row)}; }

/* The full task runs when a blend mode is chosen, the opacity is below 1 or
 * the selective geometry is active. */
inline bool useFull(const MP_Params *p, const Blend &b)
{
    return b.type > 0 || b.opacity < 1.0f || p->geometry_needed > 0;
}

/* The working picture (bytes long) and the parameter copy of a kernel that
 * runs other kernels in turn: both, or neither (false, nothing to free). */
inline bool allocChain(size_t bytes, uint16_t **mid, MP_Params **copy)
{
    *mid = (uint16_t *)std::malloc(bytes);
    *copy = (MP_Params *)std::malloc(sizeof(MP_Params));
    if (*mid && *copy)
        return true;
    std::free(*mid);
    std::free(*copy);
    *mid = nullptr;
    *copy = nullptr;
    return false;
}

/* The last pass of the kernels that build a filtered picture first: the
 * filtered picture laid over the source with the row's blend and the
 * selective geometry. */
struct FilteredOver {
    int W = 0;
    const uint16_t *src = nullptr;
    const uint16_t *filtered = nullptr;
    uint16_t *dst = nullptr;
    Blend blend{0, 1.0f};
};

inline void filteredOverRows(const TaskFuncParams &tp)
{
    const FilteredOver &v = *(const FilteredOver *)tp.vars;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity,
                    [&v](int x, int y, MP_float3) { return mp_pixel01(v.filtered + ((size_t)y * v.W + x) * 3); });
}

/* Runs `task` (a task that calls filteredOverRows) over H rows with v, the
 * file's task block, and the blend of row blendRow. */
inline void runFilteredOver(FilteredOver &v, TaskFuncParams &tp, MP_TaskFunc task, int H, MP_Params *params,
                            int blendRow)
{
    v.blend = readBlend(params, blendRow);
    tp = MP_TaskOf(params, &v);
    MP_RunBlocks(task, tp, H, 0);
}

/* A luminance-mask curve row (six interleaved points) as a table of 65536
 * entries, filled in table bands. */
void fillCurveTable(float *table, const MP_Params *p, int row);

} // namespace mptone

/* ---- kernels of this folder that the public header does not declare ---- */
extern "C" {
MP_KERNEL_SIGNATURE(MP_calcPixelLocalContrast);
MP_KERNEL_SIGNATURE(MP_calcPixelMaskLocalContrast);
MP_KERNEL_SIGNATURE(MP_calcPixelLocalContour);
MP_KERNEL_SIGNATURE(MP_calcPixelVeilingGlare);
MP_KERNEL_SIGNATURE(MP_calcPixelLightTuner);
MP_KERNEL_SIGNATURE(MP_calcPixelGreyscale);
MP_KERNEL_SIGNATURE(MP_calcPixelBlackWhite);

/* The soft-light kernels and the highlight recovery read the picture from
 * the destination buffer and write the result back into it; their source
 * argument is not read. */
#define MP_TONE_KERNEL(NAME)                                                                                           \
    int MP_calcPixel##NAME(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,                 \
                           MP_Params *params);
MP_TONE_KERNEL(SoftContrast)
MP_TONE_KERNEL(SoftDetail)
MP_TONE_KERNEL(LuminanceContrast)
MP_TONE_KERNEL(SoftContour)
MP_TONE_KERNEL(SoftRGBContrast)
MP_TONE_KERNEL(SoftBorderlight)
MP_TONE_KERNEL(LightShadow)
MP_TONE_KERNEL(DynamicLuminance)
MP_TONE_KERNEL(DoubleDynamicLuminance)
MP_TONE_KERNEL(HistogramEqualize)
MP_TONE_KERNEL(HighlightRecover)
MP_TONE_KERNEL(HighlightProtect)
MP_TONE_KERNEL(FlattenLuminance)
MP_TONE_KERNEL(ReduceFog)
MP_TONE_KERNEL(BWcorrection)
#undef MP_TONE_KERNEL

/* Entries of the iterative tone mapping, with maps the caller owns: a guide
 * map of W x H shorts, a weight map of W x H x 3 shorts and (soft-light
 * entries) a scratch of at least W x H shorts for the blur. -1 when a
 * required buffer is null (nothing computed). The light/shadow entry runs
 * the curves without the clipping. */
MP_NODISCARD int MP_ITER_calcPixelSoftContrast(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp,
                                               int dstBpp, MP_Params *params, short *guideMap, short *weightMap,
                                               short *scratch);
MP_NODISCARD int MP_ITER_calcPixelSoftDetail(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                             MP_Params *params, short *guideMap, short *weightMap, short *scratch);
MP_NODISCARD int MP_ITER_calcPixelLightShadow(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp,
                                              int dstBpp, MP_Params *params, short *guideMap, short *weightMap);

/* Brightness flattening's weight table in MP_itemp_table: 16383 x s at the
 * base luminance a, falling to 0 at a distance 0.15 m + 0.1 from it. */
void MP_table_calcPixelFlattenLuminance(float a, float s, float m);
}

/* ---- internal entries reached by the tests ---------------------------- */

/* The percentile search of the percentile black and white point: from the
 * running sum `cum` (65536 entries, cum[65535] = n, the pixel count), the
 * first index whose running sum reaches each threshold, times 1/65536.
 * Counts and thresholds are 64-bit integers, so every threshold is reached
 * for any picture size; a threshold share above 1 counts as 1. */
void MP_tonePercentileLevels(const int64_t *cum, int64_t n, float shadow, float mid, float light, float *lo, float *md,
                             float *hi);

/* The levels of the weighted black and white point from the channel-value
 * histogram (65536 counts, total = 3 x pixels) and the clip share e. A
 * histogram that holds one value only gives black = white = that value, so
 * the stretch leaves such a picture unchanged. */
void MP_toneWeighedLevels(const int64_t *hist, int64_t total, float e, float *black, float *white);

extern "C" {
/* The four inner curve points of the histogram equalisation at strength s
 * from its 16384-bin sampled luminance histogram. */
void MP_toneEqualizePoints(const int64_t *hist, float s, float y[4]);
/* The median luminance shift M (-1..1) of the white and black correction. */
float MP_toneMedianShift(const uint16_t *src, int W, int H, const MP_Params *params);
/* The kernel strength S of the local contrast from its "Stärke" slider. */
float MP_toneLocalContrastStrength(float slider);
/* The local contrast's tables, window, geometry and main pass (rows 2, 3, 4
 * of params) over a given luminance plane and detail mask. */
void MP_toneLocalContrastPass(int sizex, int sizey, const uint16_t *src, uint16_t *dst, uint16_t *lum, uint16_t *mask,
                              float strength, MP_Params *params);
}
