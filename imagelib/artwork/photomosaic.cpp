/*
 * Photo mosaics: the picture rebuilt from small tiles, each cell replaced by
 * the library tile that resembles it most and toned toward the cell's mean
 * colour. The photo mosaic cuts its tiles from the picture itself (k x k
 * regions, five brightness curves, four orientations); the theme mosaic from
 * the 36 photos of a theme sheet (five brightness curves).
 *
 * Tiles are made on the kernel's thread; the matching tasks write disjoint
 * tile rows of the result and read only the source and the finished library.
 */
#include "artwork/mp_mosaic.h"

#include "artwork/mp_paintframe.h"
#include "dispatch/mp_kernel_rows.h"
#include "texture/mp_texture.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mppaint;

// Makes both mosaics in the same three steps: mosaic_createblock fills a packed tile library,
// runMatching picks and tones a tile for each cell into a separate buffer, and finish blends or
// copies that buffer into the destination. One MosaicVars carries the pointers and sizes between
// the steps; setup must fill it before tasks are posted, and the library has to stay allocated
// until they are joined. Because the result is kept apart from the source, later rows still
// compare against untouched pixels. MP_MosaicMatch runs just the matching step, on a library
// supplied by its caller.
constexpr int kGeoRow = MP_ROW_GEO_FotoMosaik; /* 4, the theme mosaic's as well */
constexpr int kLayerRow = 3;
constexpr int kThemeFirstSlot = 540;
constexpr int kThemeSheets = 2; /* slots 540..542 */
constexpr int kSheetGrid = 6;
// Exponents on values scaled to 0..1: those below 1 brighten, those above 1 darken, and 1 keeps
// the tile as it is. The kernels size their libraries with the literal factors 20 (five curves,
// four orientations) and 5, so a curve added here needs those factors changed too, or
// mosaic_createblock writes past the library's end.
constexpr float kCurves[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

struct MosaicVars {
    int W = 0, H = 0;
    int tw = 0, th = 0, N = 0;
    // Distance between two tiles in 16-bit values, not bytes: tw * th * 3.
    size_t stride = 0;
    float toning = 0.0f;
    const uint16_t *src = nullptr;
    // The matching step writes here; dst is only set for the layer pass.
    uint16_t *out = nullptr;
    const uint16_t *tiles = nullptr;
    uint16_t *dst = nullptr;
    int layerType = 0;
    float layerOpacity = 1.0f;
};


// Black and full white stay fixed for every exponent in kCurves; only the values between them
// move. A value near the middle becomes about 0.84 of full scale with 0.25 and about 0.06 with 4.
inline uint16_t curve(uint16_t v, float g)
{
    return (uint16_t)MP_ParamInt(65535.0f * std::pow((float)v / 65535.0f, g), 0, 65535);
}

} // namespace

extern "C" {

void mosaic_gamma(int w, int h, const uint16_t *src, uint16_t *dst, float g)
{
    const size_t n = (size_t)w * (size_t)h * 3;
    for (size_t i = 0; i < n; ++i)
        dst[i] = curve(src[i], g);
}

// Turns the tile upside down by writing row y to row h - 1 - y; with h = 5, row 0 lands in row 4.
// src and dst must be different buffers, since rows would otherwise be overwritten before they are
// read.
void mosaic_mirror(int w, int h, const uint16_t *src, uint16_t *dst, float g)
{
    for (int y = 0; y < h; ++y) {
        const uint16_t *s = src + (size_t)y * w * 3;
        uint16_t *d = dst + (size_t)(h - 1 - y) * w * 3;
        for (int i = 0; i < w * 3; ++i)
            d[i] = curve(s[i], g);
    }
}

// Swaps left and right within each row. Whole pixels move while their channels keep their order:
// with w = 5, pixel 0 goes to values 12..14. This too needs separate buffers.
void mosaic_flip(int w, int h, const uint16_t *src, uint16_t *dst, float g)
{
    for (int y = 0; y < h; ++y) {
        const uint16_t *s = src + (size_t)y * w * 3;
        uint16_t *d = dst + (size_t)y * w * 3;
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                d[(size_t)(w - 1 - x) * 3 + c] = curve(s[(size_t)x * 3 + c], g);
    }
}

// Reversing the order of all pixels equals both flips together, a half turn, so one running index
// is enough.
void mosaic_mirrorflip(int w, int h, const uint16_t *src, uint16_t *dst, float g)
{
    const size_t n = (size_t)w * (size_t)h;
    for (size_t k = 0; k < n; ++k)
        for (int c = 0; c < 3; ++c)
            dst[(n - 1 - k) * 3 + c] = curve(src[k * 3 + c], g);
}

// Scales one region of the picture, given as fractions of its width and height, to tile size and
// stores its variants from slot first on. It writes 20 tiles with orientations and 5 without, and
// returns the next free slot, which the caller passes to the following call. scaled needs room for
// one tile and is overwritten by each call.
int mosaic_createblock(int first, int tw, int th, int W, int H, int stride, float x0, float y0, float x1, float y1,
                       const uint16_t *picture, uint16_t *scaled, uint16_t *tiles, int orientations)
{
    MP_MT_zoomPreviewPicture(const_cast<uint16_t *>(picture), scaled, (float)tw, (float)th, (float)tw, (float)W,
                             (float)H, x0 * (float)W, y0 * (float)H, x1 * (float)W, y1 * (float)H);
    int slot = first;
    for (float g : kCurves) {
        mosaic_gamma(tw, th, scaled, tiles + (size_t)slot++ * stride, g);
        if (orientations) {
            mosaic_mirror(tw, th, scaled, tiles + (size_t)slot++ * stride, g);
            mosaic_flip(tw, th, scaled, tiles + (size_t)slot++ * stride, g);
            mosaic_mirrorflip(tw, th, scaled, tiles + (size_t)slot++ * stride, g);
        }
    }
    return slot;
}

/* One tile row of the result, from picture row y_start on. */
void MP_Task_calcPixelFotoMosaik(TaskFuncParams tp)
{
    // Only y_start is read from the range; the height comes from th and is cut at the bottom edge
    // of the picture.
    const MosaicVars &v = *(const MosaicVars *)tp.vars;
    const int W = v.W, tw = v.tw, th = v.th, y0 = tp.y_start;
    const int rows = std::min(th, v.H - y0);
    if (rows <= 0)
        return;
    const float f = v.toning;
    for (int x0 = 0; x0 < W; x0 += tw) {
        // The last column may be narrower than a tile. The cell then uses the tile's left part,
        // while tile rows are still tw pixels apart.
        const int cols = std::min(tw, W - x0);
        /* The tile nearest to the cell: the sum of the rows' absolute
         * differences, each row's sum shifted right by 8; a tile is dropped
         * as soon as its partial score reaches the best complete one. */
        long long best = LLONG_MAX;
        int bestTile = 0;
        for (int t = 0; t < v.N; ++t) {
            const uint16_t *tile = v.tiles + (size_t)t * v.stride;
            long long score = 0;
            bool dropped = false;
            for (int r = 0; r < rows; ++r) {
                const uint16_t *s = v.src + ((size_t)(y0 + r) * W + x0) * 3;
                const uint16_t *q = tile + (size_t)r * tw * 3;
                long long row = 0;
                for (int i = 0; i < cols * 3; ++i)
                    row += std::abs((int)s[i] - (int)q[i]);
                // The shift drops small differences: a row whose sum is below 256 adds nothing to
                // the score.
                score += row >> 8;
                // Equality also drops the tile, so among equal scores the one with the lowest
                // index wins and the choice does not depend on timing.
                if (score >= best) {
                    dropped = true;
                    break;
                }
            }
            if (!dropped) {
                best = score;
                bestTile = t;
            }
        }
        /* The cell's mean colour: integer sums per row, added up in float. */
        float sum[3] = {0.0f, 0.0f, 0.0f};
        for (int r = 0; r < rows; ++r) {
            const uint16_t *s = v.src + ((size_t)(y0 + r) * W + x0) * 3;
            long long rs[3] = {0, 0, 0};
            for (int x = 0; x < cols; ++x)
                for (int c = 0; c < 3; ++c)
                    rs[c] += s[(size_t)x * 3 + c];
            for (int c = 0; c < 3; ++c)
                sum[c] += (float)rs[c];
        }
        const float count = (float)std::max(1, rows * cols);
        int mean[3];
        for (int c = 0; c < 3; ++c)
            mean[c] = MP_ParamInt(sum[c] / count, 0, 65535);
        // The floor keeps the division below defined for a black cell, whose toned colour then
        // comes out as 0.
        const float m = std::max(0.001f, (float)(mean[0] + mean[1] + mean[2]) / 3.0f / 65535.0f);
        const uint16_t *tile = v.tiles + (size_t)bestTile * v.stride;
        for (int r = 0; r < rows; ++r) {
            const uint16_t *q = tile + (size_t)r * tw * 3;
            uint16_t *o = v.out + ((size_t)(y0 + r) * W + x0) * 3;
            for (int x = 0; x < cols; ++x) {
                const uint16_t *t = q + (size_t)x * 3;
                const float b = (float)((int)t[0] + (int)t[1] + (int)t[2]) / 3.0f / 65535.0f;
                for (int c = 0; c < 3; ++c) {
                    // Gives the cell's colour the tile pixel's brightness. With a mean of (40000,
                    // 20000, 0) and a grey tile pixel of 10000, b / m is 0.5 and toned is (20000,
                    // 10000, 0); at f = 0.5 the output is (15000, 10000, 5000). The limit is
                    // applied before the mix, so an overshooting channel cannot outweigh the
                    // tile's own share.
                    const float toned = std::min(65535.0f, (float)mean[c] * b / m);
                    o[(size_t)x * 3 + c] = (uint16_t)MP_ParamInt(toned * f + (float)t[c] * (1.0f - f), 0, 65535);
                }
            }
        }
    }
}

static void mosaicLayer(TaskFuncParams tp)
{
    const MosaicVars &v = *(const MosaicVars *)tp.vars;
    // The source pixel handed to the lambda is ignored: the layer's content is the finished mosaic
    // at the same position.
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.out + ((size_t)y * v.W + x) * 3); });
}

void MP_TaskLayer_calcPixelFotoMosaik(TaskFuncParams tp) { mosaicLayer(tp); }
void MP_TaskLayer_calcPixelThemeMosaik(TaskFuncParams tp) { mosaicLayer(tp); }

} // extern "C"

namespace {

/* One matching task per tile row, joined after every thread-count tasks. */
void runMatching(const MosaicVars &V, const TaskFuncParams &base, bool report)
{
    // base must point at the same V, because the tasks read their sizes and buffers through
    // base.vars while the loop here steps by V.th.
    const int threads = MP_ThreadBands();
    int posted = 0, lastStart = 0;
    for (int y0 = 0; y0 < V.H; y0 += V.th) {
        TaskFuncParams tp = base;
        tp.y_start = y0;
        tp.y_end = std::min(V.H, y0 + V.th);
        C_AddTask(MP_Task_calcPixelFotoMosaik, tp);
        lastStart = y0;
        if (++posted == threads) {
            C_WaitTasks();
            posted = 0;
            if (report)
                C_AddMessage(category, progressstart + (float)lastStart / (float)V.H * progressdelta);
        }
    }
    // Joins the last, possibly partial batch. The callers free the tiles and the result buffer
    // later, so no task may still be running on return.
    C_WaitTasks();
}

void setup(MosaicVars &V, int W, int H, const uint16_t *src, uint16_t *out, const uint16_t *tiles, int N, int tw,
           int th, float toning, MP_Params *params)
{
    // The reset also clears dst and the layer fields, which finish fills in when a layer pass is
    // needed.
    V = MosaicVars{};
    V.W = W;
    V.H = H;
    V.tw = tw;
    V.th = th;
    V.N = N;
    V.stride = (size_t)tw * (size_t)th * 3;
    V.toning = toning;
    V.src = src;
    V.out = out;
    V.tiles = tiles;
}

/* Tile side: (int)(side x F), 5 where that is 4 or less. */
int tileSide(int side, float F)
{
    // With F = 0.0135, a side of 5000 gives 67 and a side of 300 gives 4, raised to 5. The minimum
    // also keeps the cell loops, which step by this size, from standing still.
    const int t = MP_ParamInt((float)side * F, 0, INT_MAX);
    return t <= 4 ? 5 : t;
}

/* The layer step: the result blended over the source into the destination,
 * or copied. */
void finish(MosaicVars &V, int W, int H, uint16_t *src, uint16_t *dst, uint16_t *out, MP_Params *params)
{
    MP_calcPrepareGeometry(W, H, kGeoRow, params);
    if (MP_UseFullTask(params, kLayerRow)) {
        V.src = src;
        V.dst = dst;
        MP_SetLayer(V, params, kLayerRow);
        TaskFuncParams TaskParams = MP_TaskOf(params, &V);
        MP_RunRowBands(MP_TaskLayer_calcPixelFotoMosaik, TaskParams, H);
    } else {
        std::memcpy(dst, out, (size_t)W * (size_t)H * 3 * sizeof(uint16_t));
    }
    C_AddMessage(category, progressstart + progressdelta);
}

} // namespace

extern "C" {

// Matches against a ready library of N tiles, packed tw * th * 3 values apart. It does no layer
// step and reports no progress. A size or count of zero or less returns with out untouched; the
// pointers are not checked, and toning is used as given.
void MP_MosaicMatch(int W, int H, const uint16_t *src, uint16_t *out, const uint16_t *tiles, int N, int tw, int th,
                    float toning)
{
    MosaicVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || N <= 0 || tw <= 0 || th <= 0)
        return;
    setup(V, W, H, src, out, tiles, N, tw, th, toning, nullptr);
    runMatching(V, MP_TaskOf(nullptr, &V), false);
}

int MP_calcPixelFotoMosaik(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MosaicVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const float F = (1.0f - slider(params, 0, 0, 0.75f)) * 0.022f + 0.008f;
    // The small offset keeps a setting that falls on a whole step from being cut down to the step
    // below. The fallback 0.56 gives 6.049 and so k = 6, which makes 720 tiles; the limit of 10
    // caps the library at 2000.
    const int k = MP_ParamInt((0.001f + mp_finite_or(params->p[1][0], 0.56f)) * 9.0f + 1.0f, 1, 10);
    const float toning = slider(params, 2, 0, 0.5f);
    const int tw = tileSide(W, F), th = tileSide(H, F);
    const int N = k * k * 20;
    const size_t stride = (size_t)tw * (size_t)th * 3;

    uint16_t *out = (uint16_t *)std::malloc((size_t)W * (size_t)H * 3 * sizeof(uint16_t));
    uint16_t *tiles = (uint16_t *)std::malloc(stride * (size_t)N * sizeof(uint16_t));
    uint16_t *scaled = (uint16_t *)std::malloc(stride * sizeof(uint16_t));
    // Freeing a null pointer does nothing, so this one function serves both a partly failed
    // allocation and the normal end.
    auto release = [&]() {
        std::free(out);
        std::free(tiles);
        std::free(scaled);
    };
    if (!out || !tiles || !scaled) {
        release();
        return MP_ERR_MEMORY;
    }
    int slot = 0;
    // Regions run row by row, 20 slots each: with k = 6, row t = 1 and column i = 2 is region 8
    // and fills slots 160 to 179.
    for (int t = 0; t < k; ++t)
        for (int i = 0; i < k; ++i)
            slot = mosaic_createblock(slot, tw, th, W, H, (int)stride, (float)i / (float)k, (float)t / (float)k,
                                      (float)(i + 1) / (float)k, (float)(t + 1) / (float)k, src, scaled, tiles, 1);
    // Passing slot rather than N limits the search to tiles that were really written.
    setup(V, W, H, src, out, tiles, slot, tw, th, toning, params);
    runMatching(V, MP_TaskOf(params, &V), true);
    finish(V, W, H, src, dst, out, params);
    release();
    return 0;
}

int MP_calcPixelThemeMosaik(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MosaicVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int slot0 = mptexture::slotFromSlider(kThemeFirstSlot, kThemeSheets, mp_finite_or(params->p[0][0], 0.0f));
    mptexture::TextureView sheet;
    // This check comes before the first allocation, so the error return has nothing to free.
    if (!mptexture::getTexture(slot0, 6, kSheetGrid, kSheetGrid, 0, 0, &sheet))
        return MP_ERR_TEXTURE;
    const float F = (1.0f - slider(params, 1, 0, 0.75f)) * 0.026f + 0.004f;
    const float toning = slider(params, 2, 0, 0.5f);
    const int tw = tileSide(W, F), th = tileSide(H, F);
    const int N = kSheetGrid * kSheetGrid * 5;
    const size_t stride = (size_t)tw * (size_t)th * 3;
    // Whole division drops leftover pixels at the sheet's right and bottom: a sheet 1000 wide
    // gives photos of 166 and leaves 4 columns unused.
    const int pw = sheet.w / kSheetGrid, ph = sheet.h / kSheetGrid;

    uint16_t *out = (uint16_t *)std::malloc((size_t)W * (size_t)H * 3 * sizeof(uint16_t));
    uint16_t *tiles = (uint16_t *)std::malloc(stride * (size_t)N * sizeof(uint16_t));
    uint16_t *scaled = (uint16_t *)std::malloc(stride * sizeof(uint16_t));
    uint16_t *photo = (uint16_t *)std::malloc((size_t)pw * (size_t)ph * 3 * sizeof(uint16_t));
    auto release = [&]() {
        std::free(out);
        std::free(tiles);
        std::free(scaled);
        std::free(photo);
    };
    if (!out || !tiles || !scaled || !photo) {
        release();
        return MP_ERR_MEMORY;
    }
    const uint16_t *px = sheet.rgb16();
    int slot = 0;
    for (int r = 0; r < kSheetGrid; ++r)
        for (int c = 0; c < kSheetGrid; ++c) {
            // The photo is copied out because mosaic_createblock takes no row distance: it expects
            // a picture whose rows follow each other directly, while on the sheet they lie sheet.w
            // pixels apart.
            for (int y = 0; y < ph; ++y)
                std::memcpy(photo + (size_t)y * pw * 3, px + (((size_t)(r * ph + y)) * sheet.w + (size_t)c * pw) * 3,
                            (size_t)pw * 3 * sizeof(uint16_t));
            slot =
                mosaic_createblock(slot, tw, th, pw, ph, (int)stride, 0.0f, 0.0f, 1.0f, 1.0f, photo, scaled, tiles, 0);
        }
    setup(V, W, H, src, out, tiles, slot, tw, th, toning, params);
    runMatching(V, MP_TaskOf(params, &V), true);
    finish(V, W, H, src, dst, out, params);
    release();
    return 0;
}

} // extern "C"
