/*
 * Polygonize: the picture as a mosaic of flat-coloured triangles or
 * quadrilaterals. A regular vertex grid is jittered and every vertex pulled
 * to the strongest edge near it, so polygon corners sit on contours; each
 * polygon takes its mean colour, similar neighbours may merge, some of the
 * input luminance may come back, the polygons may be outlined and the whole
 * embossed by the wax relief.
 *
 * Everything that draws random numbers or walks the polygon lists runs on
 * the kernel's own thread in a fixed order, so the result does not depend on
 * the number of worker threads. The kernel works in place on its destination
 * (the source argument is not read).
 */
#include "artwork/mp_paintframe.h"
#include "dispatch/mp_kernel_rows.h"
#include "sharpen/mp_sharpen.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mppaint;

constexpr int kGeoRow = MP_ROW_GEO_Polygonize; /* 9 */
constexpr int kLayerRow = 8;
constexpr int kColourRow = 7;
constexpr int kMaxGradientRadius = 50; /* the slope weights live in localexp columns 0..100 */
/* The grid fineness n is at most 200, so the lists never hold more than
 * 201 x 201 vertices and 2 x 200 x 200 triangles. */
constexpr int kMinFineness = 5, kMaxFineness = 200;
// The grid loops do not check these limits while filling the lists, so raising kMaxFineness means
// raising both. At fineness 200 there are 40401 vertices and 80000 triangles.
constexpr int kMaxVertices = 44000;
constexpr int kMaxPolygons = 88000;

// The pointers are borrowed from the caller and from Buffers; nothing is freed through them. Tasks
// reach the struct by address, so a value set between two passes, such as borderK, takes effect
// without rebuilding TaskParams.
struct PolyVars {
    int W = 0, H = 0;
    uint16_t *pic = nullptr;          /* the picture (the destination), read by structure */
    uint16_t *effect = nullptr;       /* the mosaic being built */
    const int *map = nullptr;         /* polygon number per pixel */
    const uint16_t *colour = nullptr; /* mean colour per polygon */
    float structure = 0.0f;
    int borderK = 16384; /* weight of the pixel against the border colour, 14 bits */
    int borderRGB[3] = {};
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    int layerType = 0;
    float layerOpacity = 1.0f;
};


// Maps a fraction of this kernel's work onto the progress range the caller assigned, so the values
// passed should rise from 0 to 1.
void report(float f) { C_AddMessage(category, progressstart + f * progressdelta); }

} // namespace

extern "C" {

void MP_Task_calcPixelPolygonizeAvgPaint(TaskFuncParams tp)
{
    const PolyVars &v = *(const PolyVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            // The map entry is used as an index unchecked, so every pixel needs a valid polygon
            // number before this pass.
            const uint16_t *c = v.colour + (size_t)v.map[i] * 3;
            uint16_t *d = v.effect + i * 3;
            d[0] = c[0];
            d[1] = c[1];
            d[2] = c[2];
        }
}

void MP_TaskStructure_calcPixelPolygonize(TaskFuncParams tp)
{
    const PolyVars &v = *(const PolyVars *)tp.vars;
    const float s = v.structure;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = ((size_t)y * v.W + x) * 3;
            uint16_t *e = v.effect + i;
            const uint16_t *o = v.pic + i;
            const float Le = v.lr * (float)e[0] + v.lg * (float)e[1] + v.lb * (float)e[2];
            const float Lo = v.lr * (float)o[0] + v.lg * (float)o[1] + v.lb * (float)o[2];
            // Scaling all channels by one factor moves the luminance towards the input while
            // keeping the polygon's hue. With Le 20000, Lo 30000 and s 0.5, f is 1.25 and a
            // channel of 16000 becomes 20000. The small divisor avoids dividing by zero on a black
            // polygon, whose channels stay 0.
            const float f = (Lo * s + Le * (1.0f - s)) / (Le > 0.0f ? Le : 0.001f);
            for (int c = 0; c < 3; ++c) {
                const float t = (float)e[c] * f;
                e[c] = t > 65535.0f ? 65535 : (uint16_t)MP_ParamInt(t, 0, 65535);
            }
        }
}

void MP_Task_calcPixelPolygonizeBorder(TaskFuncParams tp)
{
    const PolyVars &v = *(const PolyVars *)tp.vars;
    const int W = v.W, H = v.H, k = v.borderK;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const int *row = v.map + (size_t)y * W;
        // Beyond the picture's edge the row or column is compared with itself, so the picture
        // border alone never produces an outline.
        const int *up = v.map + (size_t)(y > 0 ? y - 1 : 0) * W;
        const int *down = v.map + (size_t)(y < H - 1 ? y + 1 : H - 1) * W;
        for (int x = 0; x < W; ++x) {
            const int p = row[x];
            // Both pixels at a boundary see a different number, so an outline is normally two
            // pixels wide, one on each side. Polygons merged earlier share a number and get no
            // line between them.
            const bool edge =
                up[x] != p || down[x] != p || row[x > 0 ? x - 1 : 0] != p || row[x < W - 1 ? x + 1 : W - 1] != p;
            if (!edge)
                continue;
            uint16_t *e = v.effect + ((size_t)y * W + x) * 3;
            // The two weights add up to 16384, so the sum stays below 2^30 and fits an int. With k
            // 8192, a border value of 6553 and a pixel of 40000, the result is 23276.
            for (int c = 0; c < 3; ++c)
                e[c] = (uint16_t)((v.borderRGB[c] * (16384 - k) + k * (int)e[c]) >> 14);
        }
    }
}

void MP_Taskblend_calcPixelPolygonize(TaskFuncParams tp)
{
    const PolyVars &v = *(const PolyVars *)tp.vars;
    // The picture is both input and output of the blend, which is why the mosaic is kept in its
    // own buffer until this pass.
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, v.pic, v.pic, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.effect + ((size_t)y * v.W + x) * 3); });
}

} // extern "C"

namespace {

/* Marks every pixel of triangle (a, b, c), given in pixel positions, with
 * polygon number `poly`: scanline spans between the edges that cross a row. */
void rasterTriangle(int *map, int W, int H, const int px[3], const int py[3], int poly)
{
    // The row range is half open, like the column spans below, so triangles meeting at a
    // horizontal edge do not both claim its row. Three equal y values give no rows at all.
    const int ymin = std::max(0, std::min(py[0], std::min(py[1], py[2])));
    const int ymax = std::min(H, std::max(py[0], std::max(py[1], py[2])));
    for (int i = ymin; i < ymax; ++i) {
        int left = INT32_MAX, right = INT32_MIN;
        for (int e = 0; e < 3; ++e) {
            const int a = e, b = (e + 1) % 3;
            // A horizontal edge would divide by zero below; its end points are still found through
            // the other two edges.
            if (py[a] == py[b])
                continue;
            const int lo = std::min(py[a], py[b]), hi = std::max(py[a], py[b]);
            if (i < lo || i > hi)
                continue;
            // For corners (0,0), (10,0), (0,10), row 4 crosses the slanted edge at t 0.4, x 6, and
            // the vertical one at x 0, so columns 0 to 5 are filled. The triangle across the
            // slanted edge starts at 6, leaving neither gap nor overlap there.
            const float t = (float)(i - py[a]) / (float)(py[b] - py[a]);
            const int x = (int)((float)px[a] + t * (float)(px[b] - px[a]));
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right)
            continue;
        int *row = map + (size_t)i * W;
        for (int x = std::max(0, left), e = std::min(W, right); x < e; ++x)
            row[x] = poly;
    }
}

/* Per-polygon sums and mean colours (0 for a polygon without pixels). */
void meanColours(const uint16_t *pic, const int *map, size_t pixels, int polys, float *sums, uint16_t *colour)
{
    // The table holds four floats per polygon: three channel sums and the pixel count. Every
    // number in the map must be below polys, or the sums run past the cleared part.
    std::memset(sums, 0, sizeof(float) * 4 * (size_t)polys);
    for (size_t i = 0; i < pixels; ++i) {
        float *s = sums + (size_t)map[i] * 4;
        const uint16_t *p = pic + i * 3;
        s[0] += (float)p[0];
        s[1] += (float)p[1];
        s[2] += (float)p[2];
        s[3] += 1.0f;
    }
    for (int k = 0; k < polys; ++k) {
        const float *s = sums + (size_t)k * 4;
        uint16_t *c = colour + (size_t)k * 3;
        if (s[3] > 0.0f) {
            const float r = 1.0f / s[3];
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = (uint16_t)MP_ParamInt(s[ch] * r, 0, 65535);
        } else {
            c[0] = c[1] = c[2] = 0;
        }
    }
}

// There is no destructor, so every way out of polygonize after allocation has to call releaseAll.
// Pointers start as null and are reset when freed, which makes a release after a partial
// allocation, or a second one, harmless.
struct Buffers {
    uint16_t *effect = nullptr;
    float *grey = nullptr;
    uint16_t *gradient = nullptr;
    int *map = nullptr;
    float *vx = nullptr, *vy = nullptr;
    int *tri = nullptr;
    int *root = nullptr;
    float *sums = nullptr;
    uint16_t *colour = nullptr;
    MP_Params *copy = nullptr;

    bool allocate(size_t pixels)
    {
        effect = (uint16_t *)std::calloc(pixels * 3, sizeof(uint16_t));
        grey = (float *)std::malloc(pixels * sizeof(float));
        gradient = (uint16_t *)std::malloc(pixels * sizeof(uint16_t));
        map = (int *)std::malloc(pixels * sizeof(int));
        // The vertex and polygon lists have a fixed size independent of the picture; only the
        // pixel buffers grow with it.
        vx = (float *)std::malloc(kMaxVertices * sizeof(float));
        vy = (float *)std::malloc(kMaxVertices * sizeof(float));
        tri = (int *)std::malloc((size_t)kMaxPolygons * 3 * sizeof(int));
        root = (int *)std::malloc((size_t)kMaxPolygons * sizeof(int));
        sums = (float *)std::malloc((size_t)kMaxPolygons * 4 * sizeof(float));
        colour = (uint16_t *)std::malloc((size_t)kMaxPolygons * 3 * sizeof(uint16_t));
        copy = (MP_Params *)std::malloc(sizeof(MP_Params));
        // On failure the buffers that did succeed stay held, and the caller must release them.
        return effect && grey && gradient && map && vx && vy && tri && root && sums && colour && copy;
    }
    void releaseWork()
    {
        std::free(grey);
        std::free(gradient);
        std::free(map);
        std::free(vx);
        std::free(vy);
        std::free(tri);
        std::free(root);
        std::free(sums);
        std::free(colour);
        grey = nullptr;
        gradient = nullptr;
        map = nullptr;
        vx = vy = nullptr;
        tri = root = nullptr;
        sums = nullptr;
        colour = nullptr;
    }
    void releaseAll()
    {
        releaseWork();
        std::free(effect);
        std::free(copy);
        effect = nullptr;
        copy = nullptr;
    }
};

int polygonize(int W, int H, const uint16_t *src, uint16_t *pic, MP_Params *params)
{
    MP_GradientVars GV{};
    PolyVars V{};
    const float psf = mp_finite_or(params->previewscalingfactor, 1.0f);
    const float ukm = mp_finite_or(params->unit_kernel_multiplier, 1.0f);
    const float p0 = mp_finite_or(params->p[0][0], 0.0f);
    const float p1 = slider(params, 1, 0, 0.505f); /* above 1 the grid would outgrow its lists */
    const float p2 = slider(params, 2, 0, 0.5f);
    const float p3 = mp_finite_or(params->p[3][0], 1.0f);
    const float p4 = slider(params, 4, 0, 0.25f);
    const float p5 = slider(params, 5, 0, 0.0f);
    const float p6 = slider(params, 6, 0, 0.0f);

    // The radius follows the preview scale so that a reduced picture is searched at a comparable
    // scale. It is at least 1 and at most 50, which keeps the index 50 + j of the weight table
    // within 0..100.
    const int e = std::max(1, MP_ParamInt(p0 * 50.0f * psf * ukm, 0, kMaxGradientRadius));
    // Squaring the slider gives finer control over coarse grids: 0.505 yields about 54.7 cells
    // along the long side, 1 yields 200.
    const int n = MP_ParamInt(p1 * p1 * 195.0f + 5.0f, kMinFineness, kMaxFineness);
    const float M = (float)std::max(W, H);
    /* A picture whose long side exceeds n times its short side still gets
     * one row (or column) of cells. */
    const int nx = std::max(1, MP_ParamInt((float)W / M * (float)n, 0, kMaxFineness));
    const int ny = std::max(1, MP_ParamInt((float)n * ((float)H / M), 0, kMaxFineness));
    // The jitter stays within 0.4 of a cell. For W 1000 and nx 50 this is 7, so the offsets run
    // from 0 to 6 pixels either way. The lower bound of 1 protects the modulo below from a zero
    // divisor.
    const int jx = std::max(1, (int)((float)(W - 1) / (float)nx * 0.4f));
    const int jy = std::max(1, (int)((float)(H - 1) / (float)ny * 0.4f));
    // The slider acts as a switch here: 1 gives 4.01, cut to 4, and selects quadrilaterals, while
    // 0.98 gives 3.99, cut to 3, and selects triangles.
    const bool quads = (int)(std::min(std::max(p3, 0.0f), 1.0f) + 3.01f) == 4;
    const float border = p4 * psf;
    const int mergeT = (int)(p6 * 16.0f * 256.0f);

    const size_t pixels = (size_t)W * (size_t)H;
    Buffers b;
    if (!b.allocate(pixels)) {
        b.releaseAll();
        return MP_ERR_MEMORY;
    }
    std::memcpy(b.copy, params, sizeof(MP_Params));
    /* The picture is read and written in the destination; a caller that
     * hands in a separate source gets the result of that source. */
    if (src && src != pic)
        std::memcpy(pic, src, pixels * 3 * sizeof(uint16_t));

    /* Gradient picture: power 0.5 of the slope magnitude. */
    GV = MP_GradientVars{};
    GV.width = W;
    GV.height = H;
    GV.radius = e;
    GV.exponent = 0.5f;
    GV.src = pic;
    GV.mask = b.gradient;
    GV.lum = b.grey;
    TaskFuncParams TaskParams = MP_TaskOf(params, &GV);
    MP_RunTableBands(MP_TaskPre1_calcPixelGradient, TaskParams);
    MP_RunRowBands(MP_TaskPre2_calcPixelGradient, TaskParams, H);
    for (int j = -kMaxGradientRadius; j <= kMaxGradientRadius; ++j) {
        // The weight falls off with distance and takes the sign of j: for e 4, j 1 gives 2, j 3
        // gives 1, j -1 gives -2 and the centre gives 0. The second table row holds the absolute
        // values. Both must be filled before the gradient task runs.
        const float w = (j == 0 ? 0.0f : (j > 0 ? 1.0f : -1.0f)) * (float)e / (float)(std::abs(j) + 1);
        localexp[kMaxGradientRadius + j] = w;
        localexp[MP_LOCALEXP_SIZE + kMaxGradientRadius + j] = std::fabs(w);
    }
    MP_RunBlocks(MP_Task_calcPixelCalcGradient, TaskParams, H, 0);
    report(0.25f);

    /* Vertex grid: jittered, then pulled to the strongest edge in its cell. */
    MP_UI_SetRandomSeed(305419896);
    const float Wm = (float)(W - 1), Hm = (float)(H - 1);
    // Yields a half-open search range. The outer vertices get a single row or column, so the mesh
    // always reaches the picture border. Inner ranges stop 0.49 of a cell from the grid point:
    // with 50 cells and size 1001, c 10 searches from 190 up to 209 and c 11 starts at 210, so
    // neighbours cannot take the same pixel.
    auto window = [&](int c, int cells, int size, int &lo, int &hi) {
        const float span = (float)(size - 1);
        if (c == 0) {
            lo = 0;
            hi = 1;
        } else if (c == cells) {
            lo = size - 1;
            hi = size;
        } else {
            lo = (int)(((float)c - 0.49f) / (float)cells * span);
            hi = (int)(((float)c + 0.49f) / (float)cells * span);
        }
        lo = std::max(0, std::min(lo, size));
        hi = std::max(0, std::min(hi, size));
    };
    for (int m = 0; m <= ny; ++m)
        for (int c = 0; c <= nx; ++c) {
            const int vi = m * (nx + 1) + c;
            const int x0 = std::max(0, std::min((int)((float)c / (float)nx * Wm), W - 1));
            const int y0 = std::max(0, std::min((int)((float)m / (float)ny * Hm), H - 1));
            // The value to beat is the gradient at the unjittered grid point. In flat areas
            // nothing exceeds it and the jittered position stands; otherwise the strongest pixel
            // replaces the jitter. On a tie the first in row order wins.
            int best = b.gradient[(size_t)y0 * W + x0];
            int wx0, wx1, wy0, wy1;
            window(c, nx, W, wx0, wx1);
            window(m, ny, H, wy0, wy1);
            int x = x0, y = y0;
            if (c != 0 && c != nx) {
                const int up = MP_rand() & 1;
                x = up ? x0 + MP_rand() % jx : x0 - MP_rand() % jx;
            }
            if (m != 0 && m != ny) {
                const int up = MP_rand() & 1;
                y = up ? y0 + MP_rand() % jy : y0 - MP_rand() % jy;
            }
            x = std::max(0, std::min(x, W - 1));
            y = std::max(0, std::min(y, H - 1));
            for (int yy = wy0; yy < wy1; ++yy)
                for (int xx = wx0; xx < wx1; ++xx) {
                    const int g = b.gradient[(size_t)yy * W + xx];
                    if (g > best) {
                        best = g;
                        x = xx;
                        y = yy;
                    }
                }
            // Positions are divided by W - 1 here but multiplied by W when drawn, so a vertex in
            // the last column lands on W and the half-open spans still cover that column. A width
            // of 1 would divide by zero.
            b.vx[vi] = W > 1 ? (float)x / Wm : 0.0f;
            b.vy[vi] = H > 1 ? (float)y / Hm : 0.0f;
        }
    report(0.3f);

    /* Two triangles per cell; a quadrilateral is the pair. */
    int tris = 0;
    for (int r = 0; r < ny; ++r)
        for (int c = 0; c < nx; ++c) {
            // v is the cell's upper left vertex and u its lower left one. With nx 4, row 1 and
            // column 2, v is 7 and u is 12, giving triangles 7, 8, 12 and 8, 13, 12. A cell's two
            // triangles have consecutive numbers, so t / 2 is the cell number used for
            // quadrilaterals.
            const int v = r * (nx + 1) + c, u = v + nx + 1;
            int *t = b.tri + (size_t)tris * 3;
            t[0] = v;
            t[1] = v + 1;
            t[2] = u;
            t[3] = v + 1;
            t[4] = u + 1;
            t[5] = u;
            tris += 2;
        }
    const int polys = quads ? tris / 2 : tris;
    // Clearing the map gives any pixel that no span reaches the valid number 0. Where pulled
    // vertices make triangles overlap, the one drawn later wins.
    std::memset(b.map, 0, pixels * sizeof(int));
    for (int t = 0; t < tris; ++t) {
        int px[3], py[3];
        for (int k = 0; k < 3; ++k) {
            const int vi = b.tri[(size_t)t * 3 + k];
            px[k] = (int)(b.vx[vi] * (float)W);
            py[k] = (int)(b.vy[vi] * (float)H);
        }
        rasterTriangle(b.map, W, H, px, py, quads ? t / 2 : t);
    }
    report(0.35f);

    meanColours(pic, b.map, pixels, polys, b.sums, b.colour);
    report(0.4f);

    // The threshold is 4096 times the slider, so values below 1/4096 skip the merge.
    if (mergeT >= 1) {
        for (int k = 0; k < polys; ++k)
            b.root[k] = k;
        for (int i = 0; i < polys; ++i) {
            // Only polygons that are still their own root can absorb others, and absorbed ones are
            // skipped from then on. Root chains are therefore one step long, and a single lookup
            // per pixel is enough.
            if (b.root[i] != i)
                continue;
            const uint16_t *ci = b.colour + (size_t)i * 3;
            for (int k = i + 1; k < polys; ++k) {
                if (b.root[k] != k)
                    continue;
                const uint16_t *ck = b.colour + (size_t)k * 3;
                // Each polygon is compared with the root's original colour, wherever it lies in
                // the picture. With a threshold of 2048 and greys 10000, 11500, 13000, the first
                // absorbs the second but not the third, although the last two differ by only 1500.
                if (std::abs((int)ck[0] - (int)ci[0]) < mergeT && std::abs((int)ck[1] - (int)ci[1]) < mergeT &&
                    std::abs((int)ck[2] - (int)ci[2]) < mergeT)
                    b.root[k] = i;
            }
        }
        for (size_t i = 0; i < pixels; ++i)
            b.map[i] = b.root[b.map[i]];
        // The second run gives each merged group the mean over all its pixels. Absorbed numbers
        // have no pixels left and get 0, which is never looked up because the map now holds only
        // roots.
        meanColours(pic, b.map, pixels, polys, b.sums, b.colour);
    }

    V.W = W;
    V.H = H;
    V.pic = pic;
    V.effect = b.effect;
    V.map = b.map;
    V.colour = b.colour;
    V.structure = p5;
    V.lr = params->lumr;
    V.lg = params->lumg;
    V.lb = params->lumb;
    TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(MP_Task_calcPixelPolygonizeAvgPaint, TaskParams, H);
    report(0.43f);

    // Runs before the outlines, so returned luminance does not alter the border colour.
    if (p5 > 0.0f)
        MP_RunBlocks(MP_TaskStructure_calcPixelPolygonize, TaskParams, H, 0);
    report(0.47f);

    if (border > 0.0f) {
        // A slider of 0.25 at preview scale 1 gives 12288, leaving a quarter of the weight to the
        // border colour. Smaller previews draw the lines fainter, as their width in pixels cannot
        // shrink.
        V.borderK = MP_ParamInt((1.0f - border) * 16384.0f, 0, 16384);
        for (int c = 0; c < 3; ++c)
            V.borderRGB[c] = (int)(slider(params, kColourRow, 2 + c, 0.1f) * 65535.0f);
        MP_RunRowBands(MP_Task_calcPixelPolygonizeBorder, TaskParams, H);
    }
    report(0.5f);

    // The mosaic is now complete in effect, so the work lists are freed before the relief kernel
    // runs. The two pointers in V are cleared because V is used again for the blend.
    b.releaseWork();
    V.map = nullptr;
    V.colour = nullptr;

    if (p2 > 0.0f) {
        // The relief is configured in the private copy, so the caller's parameters stay intact for
        // the geometry and layer steps that follow.
        MP_Params *q = b.copy;
        MP_setKernelSuperquadricTable(MP_ParamInt(psf * 12.5f * ukm, 0, MP_MAX_KERNEL_HEIGHT), q);
        q->p[0][0] = 0.25f;
        q->p[1][0] = p2;
        q->p[2][0] = 0.42f;
        q->p[2][1] = 0.42f;
        q->p[3][0] = 0.0f;
        q->p[3][1] = 100.0f;
        std::memset(q->p[4], 0, sizeof q->p[4]);
        q->geometry_needed = 0;
        const float start0 = progressstart, delta0 = progressdelta;
        // The relief kernel reports through the same progress globals, so they are narrowed to the
        // part from 0.5 to 0.85 and restored before the error check, so that a failed run does not
        // leave them changed.
        progressstart = start0 + 0.5f * delta0;
        progressdelta = 0.35f * delta0;
        const int rc = MP_calcPixelWaxPaint(W, H, b.effect, b.effect, 6, 6, q);
        progressstart = start0;
        progressdelta = delta0;
        if (rc < 0) {
            b.releaseAll();
            return MP_ERR_MEMORY;
        }
    }
    report(0.85f);

    MP_calcPrepareGeometry(W, H, kGeoRow, params);
    if (MP_UseFullTask(params, kLayerRow)) {
        MP_SetLayer(V, params, kLayerRow);
        MP_RunBlocks(MP_Taskblend_calcPixelPolygonize, TaskParams, H, 0);
    } else {
        std::memcpy(pic, b.effect, pixels * 3 * sizeof(uint16_t));
    }
    report(1.0f);
    b.releaseAll();
    return 0;
}

} // namespace

extern "C" int MP_calcPixelPolygonize(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    // The guard lives until the function returns and so spans the whole run, including its use of
    // the shared localexp table, progress values and random generator.
    MP_LibGuard lock;
    // An empty picture or a missing destination returns 0, the same value as success. src may be
    // null, in which case the picture already in dst is used.
    if (W <= 0 || H <= 0 || !dst || !params)
        return 0;
    return polygonize(W, H, src, dst, params);
}
