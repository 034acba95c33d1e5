#pragma once
/*
 * Library-internal entries of the artwork family.
 */
#include "core/mp_pixel.h"
#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The Gaussian aura with a chosen number of blur passes (the kernel uses 4). */
MP_NODISCARD int MP_calcPixelGaussAura_Calc(int passes, int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp,
                                            int dstBpp, MP_Params *params);
/* The aura for the iterative tone mapping: the blurred picture goes into
 * `blur` (sizex x sizey x 3 values) and the blur's intermediate into
 * `scratch` (sizex x sizey x dstBpp bytes), both the caller's; nothing is
 * allocated but a copy of the parameter block. -1 when either buffer is null
 * (nothing done). The caller's parameter rows are left as they came in; the
 * measured luminance range goes into lummin and lummax. */
MP_NODISCARD int MP_ITER_calcPixelGaussAura_SoftenIterations(int passes, int sizex, int sizey, uint16_t *src,
                                                             uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params,
                                                             uint16_t *blur, uint16_t *scratch);
MP_NODISCARD int MP_ITER_calcPixelGaussAura_Calc(int passes, int sizex, int sizey, uint16_t *src, uint16_t *dst,
                                                 int srcBpp, int dstBpp, MP_Params *params, uint16_t *blur,
                                                 uint16_t *scratch);

#ifdef __cplusplus
}
#endif

/*
 * The remapping frame of the geometric artwork kernels: every output pixel is
 * mapped back to a position in the source picture, sampled there with a
 * bilinear fetch (black outside), and finished with the layer blend and the
 * selective geometry in the full task, or written as the sampler's 16-bit
 * result in the reduced task.
 *
 * A kernel describes its mapping as a small struct with
 *     struct Row { ... };                          per-row values
 *     Row row(int y) const;
 *     bool at(const Row &, int x, float &X, float &Y) const;
 * where `at` answers false for a position it rejects outright (it is then
 * black like a position outside the picture). The tasks write rows
 * y_start..y_end of `dst` and read only `src`, so a kernel computes into the
 * scratch buffer and copies it to its destination at the end.
 */
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" {
void MP_TaskPre1_calcPixelRotate(TaskFuncParams tp);
void MP_TaskPre1_calcPixelHorizon(TaskFuncParams tp);
}

namespace mpart {

constexpr float kPi = 3.14159274f;
using ::kInv65535;

/* Float to int as the x86 truncating conversion does it: toward zero inside
 * the int range; NaN and values outside the range give INT_MIN (the
 * "integer indefinite" value), whose low 16 bits are 0. The table lookups
 * below rely on that instead of on undefined behaviour. */
inline int truncInt(float v)
{
    if (v > -2147483648.0f && v < 2147483648.0f)
        return (int)v;
    return INT_MIN;
}

/* A table index from a float, taken as an unsigned 16-bit number. */
inline unsigned index16(float v) { return (unsigned)truncInt(v) & 0xFFFFu; }

/* Sine and cosine of an angle through the sine table in MP_temp_table
 * (entry i = sin(2 pi i / 65535), indexed with 65536 / 2 pi). */
inline void tableSinCos(float a, float &s, float &c)
{
    const unsigned k = index16(a * 10430.378f);
    s = MP_temp_table[k];
    c = MP_temp_table[(k + 16384u) & 0xFFFFu];
}

/* Parameter row cell p[r][i], finite. */
inline float par(const MP_Params *p, int r, int i, float fallback = 0.5f) { return mp_finite_or(p->p[r][i], fallback); }

/* The full task runs when a layer mode is set, the opacity is below 1 or the
 * selective geometry is in use. */
inline bool useFullTask(const MP_Params *p, int layerRow)
{
    return p->geometry_needed > 0 || MP_LayerType(p, layerRow) > 0 || MP_LayerOpacity(p, layerRow) < 1.0f;
}

/* Values every remapping task reads. */
struct RemapFrame {
    int W, H;
    const uint16_t *src;
    uint16_t *dst;
    int layerType;
    float layerOpacity;
};

/* The task block of a remapping kernel that is nothing but its map: the
 * frame and the map. One block lives in each call; remapKernel, given the
 * block, points the tasks at it. */
template <class Map>
struct RemapVars {
    RemapFrame fr;
    Map map;
};

/* The frame of a block remapKernel is given: a frame that opens its kernel's
 * block is its own frame. */
inline RemapFrame &frameOf(RemapFrame &fr) { return fr; }
template <class Map>
inline RemapFrame &frameOf(RemapVars<Map> &v)
{
    return v.fr;
}

inline bool insidePicture(float X, float Y, int W, int H)
{
    return X >= 0.0f && Y >= 0.0f && X < (float)W && Y < (float)H;
}

/* Pixel finish of the full task: effect f laid over source s with the layer
 * mode, then mixed back by the geometry opacity o. */
inline void finishPixel(const RemapFrame &fr, uint16_t *out, MP_float3 s, MP_float3 f, float o)
{
    MP_float3 c = mp_layer_method_opacity(fr.layerType, s, f, fr.layerOpacity);
    if (o < 1.0f)
        c = mp_geometry_blend(s, c, o);
    mp_put01(out, c);
}

/* Full task over rows y_start..y_end; `Wrap` selects the wrapping sampler
 * (no position is then outside). */
template <bool Wrap, class Map>
void remapFullRows(const TaskFuncParams &tp, const RemapFrame &fr, const Map &map)
{
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const typename Map::Row row = map.row(y);
        const uint16_t *srow = fr.src + (size_t)y * fr.W * 3;
        uint16_t *drow = fr.dst + (size_t)y * fr.W * 3;
        for (int x = 0; x < fr.W; ++x) {
            const MP_float3 s = mp_pixel01(srow + 3 * x);
            float o = 1.0f;
            if (geometry) {
                o = mp_geometry_opacity(x, y, params);
                if (!(o > 0.0f)) {
                    mp_put01(drow + 3 * x, s);
                    continue;
                }
            }
            float X, Y;
            MP_float3 f{0.0f, 0.0f, 0.0f};
            if (map.at(row, x, X, Y)) {
                if (Wrap)
                    f = MP_tex2D16intBilinearSeemless(fr.W, fr.H, fr.src, X, Y);
                else if (insidePicture(X, Y, fr.W, fr.H))
                    f = MP_tex2D16intBilinear(fr.W, fr.H, fr.src, X, Y);
            }
            finishPixel(fr, drow + 3 * x, s, f, o);
        }
    }
}

/* Full task over the rectangle [x0, x1) x [y0, y1) with an effect colour
 * effect(x, y, s) computed from the source pixel s (normalised). */
template <class Effect>
void effectFullRect(const MP_Params *params, const RemapFrame &fr, int x0, int x1, int y0, int y1, Effect &&effect)
{
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        params, fr.src, fr.dst, fr.W, x0, x1, y0, y1, fr.layerType, fr.layerOpacity,
        [&effect](int x, int y, MP_float3 s, const uint16_t *) { return effect(x, y, s); });
}

/* Reduced task: the sampler's 16-bit result, or black. */
template <bool Wrap, class Map>
void remapReducedRows(const TaskFuncParams &tp, const RemapFrame &fr, const Map &map)
{
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const typename Map::Row row = map.row(y);
        uint16_t *drow = fr.dst + (size_t)y * fr.W * 3;
        for (int x = 0; x < fr.W; ++x) {
            uint16_t *d = drow + 3 * x;
            float X, Y;
            if (!map.at(row, x, X, Y)) {
                d[0] = d[1] = d[2] = 0;
            } else if (Wrap) {
                int r, g, b;
                MP_tex2D16intBilinearSeemlessToInt(fr.W, fr.H, fr.src, &r, &g, &b, X, Y);
                d[0] = (uint16_t)r;
                d[1] = (uint16_t)g;
                d[2] = (uint16_t)b;
            } else if (insidePicture(X, Y, fr.W, fr.H)) {
                MP_tex2D16intBilinearToUShort(fr.W, fr.H, fr.src, d, d + 1, d + 2, X, Y);
            } else {
                d[0] = d[1] = d[2] = 0;
            }
        }
    }
}

/* Size of a W x H result picture at `bpp` bytes per pixel (at least the 6
 * the tasks write), 0 when the size does not fit. */
inline size_t pictureBytes(int W, int H, int bpp)
{
    if (bpp < 6)
        bpp = 6;
    return (size_t)W * (size_t)H * (size_t)bpp;
}

/* The copy of a W x H RGB48 result into the destination. */
void copyResult(uint16_t *dst, const uint16_t *result, int W, int H);

/* The frame of a remapping kernel: the scratch picture (-1 when it can't be
 * had, nothing written), the selective geometry of row geoRow, setup() (the
 * kernel's values and tables), the full or reduced task over row blocks with
 * progress after every `cadence`-th block, the copy into the destination.
 * The tasks are given `block`, the call's own task block (a RemapVars, or
 * the frame that opens the kernel's block). */
template <class Block, class Setup>
int remapKernel(int W, int H, const uint16_t *src, uint16_t *dst, int dstBpp, MP_Params *params, int geoRow,
                int layerRow, Block &block, MP_TaskFunc full, MP_TaskFunc reduced, Setup &&setup, int cadence = 8);

/* The centre of a map about a point: W x cell 0 and H x cell 1 of slider
 * row `row`. */
template <class Map>
inline void setCentre(Map &m, int W, int H, const MP_Params *p, int row)
{
    m.cx = (float)W * par(p, row, 0);
    m.cy = (float)H * par(p, row, 1);
}

/* A map about a centre (cx, cy) whose rows are their offset from the centre
 * row. */
struct CentredRows {
    float cx, cy;
    struct Row {
        float dy;
    };
    Row row(int y) const { return Row{(float)y - cy}; }
};

/* Fills MP_temp_table entries 0..65535 with a sine table task in table
 * bands (MP_TaskPre1_calcPixelRotate or MP_TaskPre1_calcPixelHorizon); the
 * task reads the call's block `vars`, if it has one. */
void fillSineTable(MP_TaskFunc task, void *vars = nullptr);

/* The column pass: columns 0..W split into blocks counted from the height
 * (as the row blocks are) and `tasks` tasks per block; tp.x_start and
 * tp.x_end are set per task, every column is covered once and the last
 * task ends at W. Progress after blocks 0, 8, 16, ... */
void runColumnBlocks(MP_TaskFunc fn, TaskFuncParams &tp, int W, int H);

/* The full and the reduced row task on the block of map Map; Wrap: the
 * sampler wraps around the picture. */
template <class Map, bool Wrap>
void remapFullTask(const TaskFuncParams &tp)
{
    const RemapVars<Map> &v = MP_VarsOf<RemapVars<Map>>(tp);
    remapFullRows<Wrap>(tp, v.fr, v.map);
}

template <class Map, bool Wrap>
void remapReducedTask(const TaskFuncParams &tp)
{
    const RemapVars<Map> &v = MP_VarsOf<RemapVars<Map>>(tp);
    remapReducedRows<Wrap>(tp, v.fr, v.map);
}
} // namespace mpart

/* The full and the reduced row task of remapping kernel NAME on map type MAP;
 * WRAP: the sampler wraps around the picture. */
#define MP_REMAP_TASKS(NAME, MAP, WRAP)                                                                                \
    void MP_Task_calcPixel##NAME(TaskFuncParams tp) { mpart::remapFullTask<MAP, WRAP>(tp); }                           \
    void MP_Task_calcPixel##NAME##Reduced(TaskFuncParams tp) { mpart::remapReducedTask<MAP, WRAP>(tp); }

/* The entry of remapping kernel NAME on map type MAP: the selective geometry
 * of row MP_ROW_GEO_<NAME>, the layer blend of row LAYERROW, the tasks
 * MP_REMAP_TASKS makes and SETUP(block, W, H, params) for the kernel's values
 * and tables in the call's own block. */
#define MP_REMAP_KERNEL(NAME, LAYERROW, MAP, SETUP)                                                                    \
    int MP_calcPixel##NAME(int W, int H, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)             \
    {                                                                                                                  \
        mpart::RemapVars<MAP> V{};                                                                                     \
        return mpart::remapKernel(W, H, src, dst, dstBpp, params, MP_ROW_GEO_##NAME, LAYERROW, V,                      \
                                  MP_Task_calcPixel##NAME, MP_Task_calcPixel##NAME##Reduced,                           \
                                  [&] { SETUP(V, W, H, params); });                                                    \
    }

template <class Block, class Setup>
int mpart::remapKernel(int W, int H, const uint16_t *src, uint16_t *dst, int dstBpp, MP_Params *params, int geoRow,
                       int layerRow, Block &block, MP_TaskFunc full, MP_TaskFunc reduced, Setup &&setup, int cadence)
{
    RemapFrame &frame = frameOf(block);
    MP_LibGuard guard;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    (void)dstBpp;
    uint16_t *result = (uint16_t *)MP_UpdateBuffer(pictureBytes(W, H, 6));
    if (!result)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(W, H, geoRow, params);
    setup();
    frame.W = W;
    frame.H = H;
    frame.src = src;
    frame.dst = result;
    frame.layerType = MP_LayerType(params, layerRow);
    frame.layerOpacity = MP_LayerOpacity(params, layerRow);
    TaskFuncParams tp = {};
    tp.params = params;
    tp.vars = &block;
    MP_RunBlocks(useFullTask(params, layerRow) ? full : reduced, tp, H, cadence);
    copyResult(dst, result, W, H);
    return 0;
}

namespace mpart {
/* Keystone and stretch steps shared by the keystone kernel and the RAW
 * geometry (transforms.cpp). */
void keystone(float W, float H, float kt, float kl, float st, float sl, bool positiveStretch, float &X, float &Y);
float keystoneValue(float cell);
} // namespace mpart

extern "C" {
/* One lightning bolt and, recursively, its branches, added into the float
 * glow buffer (W x H x 3): level 1 for the main bolt, 0 for a branch.
 * Positions and steps come scaled by the square root of the preview scale.
 * Draws on the calling thread from the library's random generator. */
int MP_calcFlash(float *glow, int level, int W, int H, MP_Params *params, float dynamics, float width, float energy,
                 float decrement, float n0, float increment, float x, float y, float bx, float by, float red,
                 float green, float blue);
}

#ifdef __cplusplus
/* *p = max(*p, value), safe against other tasks raising the same position:
 * for passes that stamp overlapping marks from several bands. */
inline void MP_AtomicMax16(uint16_t *p, uint16_t value)
{
    uint16_t cur = __atomic_load_n(p, __ATOMIC_RELAXED);
    while (cur < value && !__atomic_compare_exchange_n(p, &cur, value, true, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
    }
}
#endif
