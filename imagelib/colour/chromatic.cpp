/*
 * Colour fringes: the chromatic aberration filter greys out pixels whose
 * colour differs strongly from neighbours of similar luminance; the chromatic
 * zoom rescales the three channels separately about a centre, by an amount
 * that grows with the distance from it (lateral aberration).
 *
 * Both compute into the library scratch buffer and copy the result over the
 * destination at the end, so they may run in place. The scratch memory (and
 * the panorama column table of the window filter) is obtained before any task
 * runs: when it cannot be had the kernel returns -1 with the destination
 * untouched.
 */
#include "MP_calc.h"
#include "colour/mp_colour.h"
#include "dispatch/mp_kernel_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mpcolour;

/* ---------------------------------------------------------------------- */
/* Chromatic aberration                                                    */
/* ---------------------------------------------------------------------- */

struct AberrationVars {
    int W, H;
    int kernelsize; /* window half height o */
    int M;          /* widest row half width the window reads */
    // 65535 / o^2, which turns a squared distance into an index of MP_exp_table.
    float kernelfactor;
    float caamount;
    // source is only read. lumbuffer (one value per pixel) and dest (three per pixel) are two
    // parts of the same scratch block, so window reads see unprocessed pixels throughout the pass.
    const uint16_t *source;
    uint16_t *lumbuffer;
    uint16_t *dest;
    int layerType;
    float layerOpacity;
    int wr, wg, wb;
    int panorama;
    const int *wrap; /* entry M + c holds column c modulo W */
    // Half width of each window row, indexed by dy + MP_MAX_KERNEL_HEIGHT; rows beyond the window
    // height are 0.
    int hw[2 * MP_MAX_KERNEL_HEIGHT + 1];
};


void MP_TaskPre2_calcPixelChromaticAberration(TaskFuncParams tp)
{
    const AberrationVars &A = MP_VarsOf<AberrationVars>(tp);
    // The whole luminance plane must be finished before the main pass starts, because a pixel's
    // window reaches into rows of other bands.
    mp_lum14_rows(tp, A.W, A.source, A.lumbuffer, A.wr, A.wg, A.wb);
}

/* Window weights exp(-(dx^2 + dy^2) / o^2) for the rows of the band and every
 * column the window can read (out to the widest row half width), so no
 * weight is left from an earlier kernel. */
void MP_TaskPre3_calcPixelChromaticAberration(TaskFuncParams tp)
{
    const AberrationVars &A = MP_VarsOf<AberrationVars>(tp);
    const int C = std::max(A.kernelsize, A.M);
    // The end of a window band is inclusive here, unlike the row and table passes. dy runs over
    // negative values too, and the row pointer is indexed from -C to C.
    for (int dy = tp.y_start; dy <= tp.y_end; ++dy) {
        float *row = MP_SpatialRow(dy);
        for (int dx = -C; dx <= C; ++dx) {
            const float d = (float)(dx * dx + dy * dy) * A.kernelfactor;
            // The cap covers corners beyond the radius. For o = 10, dx = 3 and dy = 4 the index is
            // 25 * 655.35, cut to 16383, which stands for exp(-0.25).
            row[dx] = MP_exp_table[d < 65535.0f ? (int)d : 65535];
        }
    }
}

/* Range weights: entries 65536 + i and 65536 - i are 1 / (i / 65535 + 0.05). */
void MP_TaskPre1_calcPixelChromaticAberration(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = 1.0f / ((float)i * kInv65535 + 0.05f);
        // The table is mirrored so that a signed luminance difference can index it without taking
        // the absolute value. It spans entries 1 to 131071.
        MP_temp_table[65536 + i] = v;
        MP_temp_table[65536 - i] = v;
    }
}

/* The greying amount a (0..1) of pixel (x, y) with raw centre colour c0. */
inline float aberrationAmount(const AberrationVars &A, int x, int y, const int c0[3], bool clip)
{
    const AberrationVars &v = A;
    const int o = v.kernelsize;
    const size_t centre = (size_t)y * v.W + x;
    const int L0 = v.lumbuffer[centre];
    // Shifts the table so that a neighbour's luminance is the index. With L0 = 30000 and a
    // neighbour at 30100 the entry is 65636 and the weight about 19.4, against 20 for equal
    // luminance; very different luminances weigh about 1.
    const float *range = MP_temp_table + 65536 - L0;
    float Wt = 0.0f, S = 0.0f;
    // Rows above and below the picture are left out, not repeated; dividing by Wt makes up for the
    // missing weight. Panorama mode wraps columns only.
    const int first = std::max(-o, -y), last = std::min(o, v.H - 1 - y);
    for (int dy = first; dy <= last; ++dy) {
        const int w = v.hw[dy + MP_MAX_KERNEL_HEIGHT];
        const float *weights = MP_SpatialRow(dy);
        const size_t row = (size_t)(y + dy) * v.W;
        auto tap = [&](int dx, size_t j) {
            // Adds one neighbour: Wt collects the weights and S the weighted sum of the three
            // absolute channel differences.
            const uint16_t *p = v.source + 3 * j;
            const float wt = weights[dx] * range[v.lumbuffer[j]];
            Wt += wt;
            S += (float)(std::abs(c0[0] - (int)p[0]) + std::abs(c0[1] - (int)p[1]) + std::abs(c0[2] - (int)p[2])) * wt;
        };
        // Without clip the caller guarantees that x is at least M away from both sides; a wrong
        // flag would read pixels of the adjoining rows.
        if (!clip) {
            for (int dx = -w; dx <= w; ++dx)
                tap(dx, row + (size_t)(x + dx));
        } else if (v.panorama) {
            // Points at the table entry for column x itself, so that wr[dx] is column x + dx
            // brought back into the row.
            const int *wr = v.wrap + v.M + x;
            for (int dx = -w; dx <= w; ++dx)
                tap(dx, row + (size_t)wr[dx]);
        } else {
            const int e = std::min(w, v.W - 1 - x);
            for (int dx = std::max(-w, -x); dx <= e; ++dx)
                tap(dx, row + (size_t)(x + dx));
        }
    }
    // The centre always weighs at least 20 (its range entry is 1 / 0.05).
    float a = 5.085832e-6f * S / Wt - 0.02f;
    // Before this step a is the mean colour difference, about 1 for the largest possible one, less
    // a dead zone of 0.02 that leaves small differences untouched. A mean difference sum of 19660
    // gives about 0.08, and at caamount 10 that becomes 0.8.
    a *= v.caamount;
    return mp_clampf(a, 0.0f, 1.0f);
}

/* Whether every window column of pixel x lies inside the row. */
inline bool interior(const AberrationVars &A, int x) { return x >= A.M && x + A.M <= A.W - 1; }

void MP_Task_calcPixelChromaticAberration(TaskFuncParams tp)
{
    const AberrationVars &A = MP_VarsOf<AberrationVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, A.source, A.dest, A.W, 0, A.W, tp.y_start, tp.y_end, A.layerType, A.layerOpacity,
        [&](int x, int y, MP_float3 s, const uint16_t *) {
            const int c0[3] = {(int)(65535.0f * s.x), (int)(65535.0f * s.y), (int)(65535.0f * s.z)};
            const float a = aberrationAmount(A, x, y, c0, !interior(A, x));
            // The grey mixed in has the pixel's own luminance, so only its colour fades.
            const float l = (float)A.lumbuffer[(size_t)y * A.W + x] * kInv65535 * a;
            return MP_float3{s.x * (1.0f - a) + l, s.y * (1.0f - a) + l, s.z * (1.0f - a) + l};
        });
}

/* The reduced task in three column segments: the borders cut (or wrap) the
 * window, the interior reads it without tests. */
void MP_Task_calcPixelChromaticAberrationReduced_split(TaskFuncParams tp)
{
    const AberrationVars &A = MP_VarsOf<AberrationVars>(tp);
    const int W = A.W;
    const int left = std::min(W, A.M);
    // The max keeps the segments from overlapping in narrow pictures. With W = 5 and M = 4 left
    // and right are both 4: the interior is empty and each column is handled once, with clipping.
    const int right = std::max(left, W - A.M);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = A.source + (size_t)y * W * 3;
        uint16_t *d = A.dest + (size_t)y * W * 3;
        const uint16_t *l = A.lumbuffer + (size_t)y * W;
        auto pixel = [&](int x, bool clip) {
            const int c0[3] = {s[3 * x], s[3 * x + 1], s[3 * x + 2]};
            const float a = aberrationAmount(A, x, y, c0, clip);
            const float L = (float)l[x] * a;
            for (int c = 0; c < 3; ++c)
                d[3 * x + c] = mp_store16((float)c0[c] * (1.0f - a) + L);
        };
        for (int x = 0; x < left; ++x)
            pixel(x, true);
        for (int x = left; x < right; ++x)
            pixel(x, false);
        for (int x = right; x < W; ++x)
            pixel(x, true);
    }
}

/* ---------------------------------------------------------------------- */
/* Chromatic zoom                                                          */
/* ---------------------------------------------------------------------- */

struct ZoomVars {
    int W, H;
    // zoomr, zoomg and zoomb are small signed coefficients, between -0.025 and 0.025. zoom is one
    // enlargement for all channels, between 1 and 1.015.
    float zoomr, zoomg, zoomb, zoom;
    float zoomcenterx, zoomcentery;
    const uint16_t *source;
    uint16_t *dest;
    int layerType;
    float layerOpacity;
};


// Works backwards: for an output pixel it finds the source position of each channel. The offset
// from the centre is multiplied by 1 + a * k, with a the distance as a fraction of the diagonal,
// and divided by the common zoom. In a 4000 x 3000 picture with centre (2000, 1500), pixel (3600,
// 2700) has a = 0.4; with k = 0.025 and zoom 1.015 it samples near (3592.1, 2694.1).
inline MP_float3 zoomPixel(const ZoomVars &Z, int x, int y)
{
    const ZoomVars &v = Z;
    const float D = std::sqrt((float)v.W * (float)v.W + (float)v.H * (float)v.H);
    const float dx = (float)x - v.zoomcenterx, dy = (float)y - v.zoomcentery;
    const float a = std::sqrt(dx * dx + dy * dy) / D;
    const float iz = 1.0f / v.zoom;
    auto sample = [&](float k, float (*tex)(int, int, const unsigned short *, float, float)) {
        const float f = a * k + 1.0f;
        const float sx = dx * f * iz + v.zoomcenterx;
        const float sy = f * dy * iz + v.zoomcentery;
        // A position outside the picture makes this one channel 0, while the others may still find
        // a value.
        if (sx >= 0.0f && sx < (float)v.W && sy >= 0.0f && sy < (float)v.H)
            return tex(v.W, v.H, v.source, sx, sy);
        return 0.0f;
    };
    return MP_float3{sample(v.zoomr, MP_tex2D16intBilinearR), sample(v.zoomg, MP_tex2D16intBilinearG),
                     sample(v.zoomb, MP_tex2D16intBilinearB)};
}

void MP_Task_calcPixelChromaticZoom(TaskFuncParams tp)
{
    const ZoomVars &Z = MP_VarsOf<ZoomVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, Z.source, Z.dest, Z.W, 0, Z.W, tp.y_start, tp.y_end, Z.layerType,
                                         Z.layerOpacity,
                                         [&](int x, int y, MP_float3, const uint16_t *) { return zoomPixel(Z, x, y); });
}

void MP_Task_calcPixelChromaticZoomReduced(TaskFuncParams tp)
{
    // Z.dest is the scratch buffer, not the source. This matters because a later pixel may still
    // sample any position that was already computed.
    const ZoomVars &Z = MP_VarsOf<ZoomVars>(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t *d = Z.dest + (size_t)y * Z.W * 3;
        for (int x = 0; x < Z.W; ++x) {
            const MP_float3 c = zoomPixel(Z, x, y);
            d[3 * x] = mp_store01(c.x);
            d[3 * x + 1] = mp_store01(c.y);
            d[3 * x + 2] = mp_store01(c.z);
        }
    }
}

/* A slider position 0..1 (damaged values count as the neutral middle). */
inline float slider(float v) { return mp_clampf(mp_finite_or(v, 0.5f), 0.0f, 1.0f); }

// Squaring gives fine control near the middle, and the sign is restored separately because the
// square loses it. 0.5 gives 0, 0.75 gives 0.00625, 1 gives 0.025 and 0 gives -0.025.
inline float zoomCoefficient(float p)
{
    const float d = p - 0.5f;
    const float s = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    return s * 0.1f * d * d;
}

} // namespace

extern "C" {

int MP_calcPixelChromaticAberration(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    AberrationVars A{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const int e = MP_ParamInt((float)MP_MAX_CA_KERNELSIZE * params->p[0][0] * params->previewscalingfactor *
                                  params->unit_kernel_multiplier,
                              0, MP_MAX_KERNEL_HEIGHT);
    // A radius of at least 1 keeps the division in kernelfactor finite when the slider or a small
    // preview scale brings the size to 0.
    const int o = e >= 1 ? e : 1;
    const size_t px = (size_t)sizex * (size_t)sizey;
    // Eight bytes per pixel: two for the luminance plane, then six for the three result channels.
    uint8_t *block = (uint8_t *)MP_UpdateBuffer(px * 8);
    if (!block)
        return MP_ERR_MEMORY;

    A.W = sizex;
    A.H = sizey;
    A.kernelsize = o;
    A.kernelfactor = 65535.0f / ((float)o * (float)o);
    A.caamount = 20.0f * mp_clampf(mp_finite_or(params->p[1][0], 0.0f), 0.0f, 1.0f);
    A.M = 0;
    for (int dy = -MP_MAX_KERNEL_HEIGHT; dy <= MP_MAX_KERNEL_HEIGHT; ++dy) {
        int w = 0;
        if (dy >= -o && dy <= o) {
            w = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
            // Limits the widths from the parameter block, as they decide how far the weight rows
            // and the wrap table are read.
            w = std::max(0, std::min(w, MP_MAX_KERNEL_HEIGHT));
        }
        A.hw[dy + MP_MAX_KERNEL_HEIGHT] = w;
        A.M = std::max(A.M, w);
    }
    A.panorama = MP_UI_GetPanoramaMode() ? 1 : 0;
    int *wrap = nullptr;
    if (A.panorama) {
        // Covers the columns from -M to W + M - 1, the furthest a window can reach on either side.
        const size_t n = (size_t)sizex + 2 * (size_t)A.M;
        wrap = (int *)std::malloc(n * sizeof(int));
        if (!wrap)
            return MP_ERR_MEMORY;
        for (size_t i = 0; i < n; ++i) {
            long c = ((long)i - A.M) % sizex;
            // The remainder keeps the sign of c, so negative columns need W added. With W = 100
            // and M = 4, entry 0 is column -4 and becomes 96, and entry 104 is column 100 and
            // becomes 0. Windows wider than the picture wrap more than once.
            wrap[i] = (int)(c < 0 ? c + sizex : c);
        }
    }
    A.wrap = wrap;

    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_ChromaticAberration, params);
    A.source = src;
    A.lumbuffer = (uint16_t *)block;
    A.dest = (uint16_t *)(block + px * 2);
    MP_SetLayer(A, params, MP_ROW_LAYER_ChromaticAberration);
    mp_set_lum_weights14(A, params);

    TaskFuncParams TaskParamsCA = MP_TaskOf(params, &A);
    // The luminance plane, the window weights and the range weights do not depend on each other,
    // but all three must be complete before MP_RunBlocks reads them.
    MP_RunRowBands(MP_TaskPre2_calcPixelChromaticAberration, TaskParamsCA, sizey);
    MP_RunWindowBands(MP_TaskPre3_calcPixelChromaticAberration, TaskParamsCA, o);
    MP_RunTableBands(MP_TaskPre1_calcPixelChromaticAberration, TaskParamsCA);
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_ChromaticAberration)
                     ? MP_Task_calcPixelChromaticAberration
                     : MP_Task_calcPixelChromaticAberrationReduced_split,
                 TaskParamsCA, sizey, 1);
    std::memcpy(dst, A.dest, px * 6);
    // wrap is null outside panorama mode, which free accepts. It may go only now, after the last
    // task that reads it.
    std::free(wrap);
    A.wrap = nullptr;
    return 0;
}

int MP_calcPixelChromaticZoom(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    ZoomVars Z{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const size_t bytes = (size_t)sizex * (size_t)sizey * 6;
    uint16_t *result = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!result)
        return MP_ERR_MEMORY;

    const float p0 = slider(params->p[0][0]), p1 = slider(params->p[1][0]), p2 = slider(params->p[2][0]);
    // The sliders are not in channel order: the first drives green, the second blue and the third
    // red.
    Z.zoomg = zoomCoefficient(p0);
    Z.zoomb = zoomCoefficient(p1);
    Z.zoomr = zoomCoefficient(p2);
    float z = 0.0f;
    // Only sliders above the middle count, since their channels sample further out and could leave
    // the picture; the others sample inwards. The largest squared deflection decides: 0.75 gives z
    // = 0.25 and a zoom of 1.00375. With a central centre the corner has a = 0.5, so a full slider
    // stretches by 1.0125, which the zoom of 1.015 covers.
    for (float p : {p0, p1, p2})
        if (p > 0.5f)
            z = std::max(z, (2.0f * (p - 0.5f)) * (2.0f * (p - 0.5f)));
    Z.zoom = 1.0f + 0.015f * z;
    Z.W = sizex;
    Z.H = sizey;
    // The centre is given as fractions of width and height and may lie outside the picture; the
    // limits only keep the arithmetic finite.
    Z.zoomcenterx = (float)sizex * mp_clampf(mp_finite_or(params->p[4][0], 0.5f), -1.0e6f, 1.0e6f);
    Z.zoomcentery = mp_clampf(mp_finite_or(params->p[4][1], 0.5f), -1.0e6f, 1.0e6f) * (float)sizey;
    Z.source = src;
    Z.dest = result;
    MP_SetLayer(Z, params, MP_ROW_LAYER_ChromaticZoom);

    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_ChromaticZoom, params);
    TaskFuncParams TaskParamsZ = MP_TaskOf(params, &Z);
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_ChromaticZoom) ? MP_Task_calcPixelChromaticZoom
                                                                    : MP_Task_calcPixelChromaticZoomReduced,
                 TaskParamsZ, sizey, 8);
    std::memcpy(dst, result, bytes);
    return 0;
}

} // extern "C"
