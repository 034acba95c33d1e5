/*
 * Region painters: the picture is cut into regions grown from seed pixels,
 * ring by ring from the centre outward, and every region is painted in its
 * mean colour. The baroque oil painting grows its regions over a grey plane,
 * joining the darkest neighbours first while the grey step stays within a
 * tolerance that falls with the depth, and then gives the paint a wax
 * relief; the brush drawing grows them by the colour distance to the seed
 * with a tolerance that decays along the way.
 *
 * The floods keep their call stacks on the heap: a frame per nesting level,
 * at most the depth limit (or the pixel count) of them, so a large region
 * never depends on the size of the calling thread's stack. The frames are
 * visited in exactly the order a recursive flood would visit them.
 */
#include "artwork/mp_paintframe.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mppaint;

/* Column and row offsets of the eight neighbours: up-left, up, up-right,
 * left, right, down-left, down, down-right. */
const int kNeighbourDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
const int kNeighbourDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

/* The explicit stacks of the two floods (allocated by the kernels). */
struct PaintFrame {
    int x, y, depth;
    float tol;
    int stage;
};
struct OelFrame {
    int x, y, depth, g;
    unsigned char nb[8];
    unsigned char count, next;
};

/* One kernel call's flood state: the picture and its labels, the seed's
 * values (set before every seed) and the stack of the flood in use. */
struct Flood {
    int sizex = 0, sizey = 0;
    int *buffer = nullptr;
    const uint16_t *ssource = nullptr;
    int ir0 = 0, ig0 = 0, ib0 = 0;
    int sharpness = 0;
    int maxiter = 1;
    int n = 0;
    PaintFrame *paintStack = nullptr;
    OelFrame *oelStack = nullptr;
    size_t stackSize = 0;
};

inline float decay(float tol) { return (float)((double)tol * 0.998); }

/* The colour of pixel i matches the seed within t in every channel. */
inline bool seedMatch(const Flood &fl, size_t i, int t)
{
    const uint16_t *s = fl.ssource + i * 3;
    return std::abs(fl.ir0 - (int)s[0]) <= t && std::abs(fl.ig0 - (int)s[1]) <= t && std::abs(fl.ib0 - (int)s[2]) <= t;
}

/* Opens a brush-drawing frame at (x, y) when the pixel joins the region:
 * inside the picture (columns wrapped in panorama mode), unlabelled, depth
 * below the limit and matching the seed; the pixel is then labelled and the
 * frame pushed with the depth and tolerance of its next step. */
inline bool paintEnter(Flood &fl, int x, int y, int label, int depth, int maxDepth, float tol, bool panorama,
                       size_t &top)
{
    const int W = fl.sizex;
    if (y < 0 || y >= fl.sizey)
        return false;
    if (panorama) {
        if (x < 0)
            x += W;
        else if (x >= W)
            x -= W;
    }
    if (x < 0 || x >= W || depth >= maxDepth)
        return false;
    const size_t i = (size_t)y * W + x;
    if (fl.buffer[i] != -1 || !seedMatch(fl, i, (int)tol))
        return false;
    if (top >= fl.stackSize)
        return false; /* cannot happen: the stack holds the depth limit */
    fl.buffer[i] = label;
    fl.paintStack[top++] = PaintFrame{x, y, depth + 1, decay(tol), 0};
    return true;
}

void paintFlood(Flood &fl, int x, int y, int label, int depth, int maxDepth, float tol, bool panorama)
{
    size_t top = 0;
    if (!paintEnter(fl, x, y, label, depth, maxDepth, tol, panorama, top))
        return;
    const int W = fl.sizex, H = fl.sizey;
    while (top > 0) {
        PaintFrame &f = fl.paintStack[top - 1];
        switch (f.stage) {
        case 0: /* up */
            f.stage = 1;
            paintEnter(fl, f.x, f.y - 1, label, f.depth, maxDepth, f.tol, panorama, top);
            break;
        case 1: /* left */
            f.stage = 2;
            if (panorama || f.x > 0)
                paintEnter(fl, f.x - 1, f.y, label, f.depth, maxDepth, f.tol, panorama, top);
            break;
        case 2: /* right */
            f.stage = 3;
            if (panorama || f.x + 1 < W)
                paintEnter(fl, f.x + 1, f.y, label, f.depth, maxDepth, f.tol, panorama, top);
            break;
        default: { /* one row down the column, or done */
            const int ny = f.y + 1;
            const size_t i = (size_t)ny * W + f.x;
            if (ny >= H || fl.buffer[i] != -1 || f.depth >= maxDepth || !seedMatch(fl, i, (int)f.tol)) {
                --top;
                break;
            }
            fl.buffer[i] = label;
            f.y = ny;
            f.tol = decay(f.tol);
            ++f.depth;
            f.stage = 0;
        }
        }
    }
}

/* Opens an oil-painting frame at (x, y): inside the picture (columns
 * wrapped in panorama mode), depth below the limit, unlabelled and within
 * the tolerance of the reference grey; labels the pixel and gathers its
 * unlabelled neighbours, darkest first (equal greys in direction order). */
inline void oelEnter(Flood &fl, int x, int y, int depth, int ref, bool panorama, size_t &top)
{
    const int W = fl.sizex, H = fl.sizey;
    if (y < 0 || y >= H)
        return;
    if (panorama) {
        if (x < 0)
            x += W;
        else if (x >= W)
            x -= W;
    }
    if (x < 0 || x >= W || depth >= fl.maxiter)
        return;
    const size_t i = (size_t)y * W + x;
    if (fl.buffer[i] != -1)
        return;
    const int g = fl.ssource[i];
    if (std::abs(ref - g) > fl.sharpness - depth || top >= fl.stackSize)
        return;
    fl.buffer[i] = fl.n;
    OelFrame &f = fl.oelStack[top++];
    f.x = x;
    f.y = y;
    f.depth = depth;
    f.g = g;
    f.count = 0;
    f.next = 0;
    int key[8];
    for (int k = 0; k < 8; ++k) {
        const int ny = y + kNeighbourDy[k];
        int nx = x + kNeighbourDx[k];
        if (ny < 0 || ny >= H)
            continue;
        if (panorama) {
            nx = nx < 0 ? nx + W : (nx >= W ? nx - W : nx);
        } else if (nx < 0 || nx >= W) {
            // A neighbour outside the picture ends its visit at once.
            continue;
        }
        const size_t j = (size_t)ny * W + nx;
        if (fl.buffer[j] != -1)
            continue;
        // Stable insertion by grey.
        const int v = fl.ssource[j];
        int n = f.count;
        while (n > 0 && key[n - 1] > v) {
            key[n] = key[n - 1];
            f.nb[n] = f.nb[n - 1];
            --n;
        }
        key[n] = v;
        f.nb[n] = (unsigned char)k;
        ++f.count;
    }
}

void oelFlood(Flood &fl, int x, int y, int depth, int ref, bool panorama)
{
    size_t top = 0;
    oelEnter(fl, x, y, depth, ref, panorama, top);
    while (top > 0) {
        OelFrame &f = fl.oelStack[top - 1];
        if (f.next >= f.count) {
            --top;
            continue;
        }
        const int k = f.nb[f.next++];
        oelEnter(fl, f.x + kNeighbourDx[k], f.y + kNeighbourDy[k], f.depth + 1, f.g, panorama, top);
    }
}

/* The seeds in ring order: ring k = 0 .. m - 1 around (W >> 1, H >> 1),
 * each pixel of the picture offered once; seed(x, y) per offered pixel,
 * ringDone(k, m) after every ring. */
template <class Seed, class RingDone>
void ringWalk(int W, int H, Seed &&seed, RingDone &&ringDone)
{
    const int cx = W >> 1, cy = H >> 1;
    const int m = (std::max(W, H) >> 1) + 1;
    for (int k = 0; k < m; ++k) {
        const int r0 = std::max(cy - k, 0), r1 = std::min(cy + k, H - 1);
        const int c0 = std::max(cx - k, 0), c1 = std::min(cx + k, W - 1);
        for (int y = r0; y <= r1; ++y) {
            if (std::abs(cy - y) == k) {
                for (int x = c0; x <= c1; ++x)
                    seed(x, y);
            } else {
                if (cx - k >= 0)
                    seed(cx - k, y);
                if (k > 0 && cx + k < W)
                    seed(cx + k, y);
            }
        }
        ringDone(k, m);
    }
}

/* Values of the paint pass. */
struct RegionVars {
    int W = 0, H = 0;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    const int *label = nullptr;
    const double *mean = nullptr; /* three 16-bit means per region */
    int layerType = 0;
    float layerOpacity = 1.0f;
};


void regionReduced(TaskFuncParams tp)
{
    const RegionVars &v = *(const RegionVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const double *m = v.mean + (size_t)v.label[i] * 3;
            uint16_t *d = v.dst + i * 3;
            d[0] = (uint16_t)(int)m[0];
            d[1] = (uint16_t)(int)m[1];
            d[2] = (uint16_t)(int)m[2];
        }
}

void regionFull(TaskFuncParams tp)
{
    const RegionVars &v = *(const RegionVars *)tp.vars;
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [&v](int x, int y, MP_float3, const uint16_t *) {
            const double *m = v.mean + (size_t)v.label[(size_t)y * v.W + x] * 3;
            return MP_float3{(float)(m[0] / 65535.0), (float)(m[1] / 65535.0), (float)(m[2] / 65535.0)};
        });
}

/* Slider value as a depth limit trunc(p^1.2 x 1000 x s^2 + 1), kept within
 * 1 .. pixels + 1 (a flood can never go deeper than the picture has
 * pixels). */
int depthLimit(float slider01, const MP_Params *p, size_t pixels)
{
    double s = mp_finite_or(p->previewscalingfactor, 1.0f);
    s = std::max(0.0, std::min(s, 1000.0));
    const double d = std::pow((double)slider01, 1.2) * 1000.0 * s * s + 1.0;
    const double cap = std::min((double)pixels + 1.0, 2147483000.0);
    return (int)std::max(1.0, std::min(d, cap));
}

void progress(float fraction) { C_AddMessage(category, progressstart + fraction * progressdelta); }

/* The region means of the label picture: per region the exact sums of the
 * source channels divided by the pixel count. Null when memory is missing. */
double *regionMeans(const uint16_t *src, const int *label, size_t pixels, int regions)
{
    double *mean = (double *)std::calloc((size_t)regions * 3, sizeof(double));
    unsigned *count = (unsigned *)std::calloc((size_t)regions, sizeof(unsigned));
    if (!mean || !count) {
        std::free(mean);
        std::free(count);
        return nullptr;
    }
    for (size_t i = 0; i < pixels; ++i) {
        double *m = mean + (size_t)label[i] * 3;
        m[0] += src[i * 3];
        m[1] += src[i * 3 + 1];
        m[2] += src[i * 3 + 2];
        ++count[label[i]];
    }
    for (int r = 0; r < regions; ++r) {
        const double n = count[r] ? (double)count[r] : 1.0;
        for (int c = 0; c < 3; ++c)
            mean[(size_t)r * 3 + c] /= n;
    }
    std::free(count);
    return mean;
}

/* Paints every pixel in the mean of its region (full or reduced task). */
void paintRegions(int W, int H, const uint16_t *src, uint16_t *dst, const int *label, const double *mean,
                  MP_Params *params, int layerRow, MP_TaskFunc full, MP_TaskFunc reduced)
{
    RegionVars v{};
    MP_SetPicture(v, W, H, src, dst);
    v.label = label;
    v.mean = mean;
    MP_SetLayer(v, params, layerRow);
    TaskFuncParams tp{};
    tp.params = params;
    tp.vars = &v;
    MP_RunBlocks(MP_UseFullTask(params, layerRow) ? full : reduced, tp, H, 0);
}

/* A pixel the walk left unlabelled (none should be) becomes a region of
 * its own, so no label ever indexes outside the region table. */
int closeLabels(int *label, size_t pixels, int regions)
{
    for (size_t i = 0; i < pixels; ++i)
        if (label[i] < 0)
            label[i] = regions++;
    return regions;
}

/* The label picture of a W x H picture: the rings' walk starts
 * flood(x, y, i, region, panorama) at every pixel no region holds yet, with
 * the flood state's picture size and label buffer set, and counts a region;
 * progress `scale` x the share of the walk every 511 rings. Returns the
 * number of regions, the pixels left over each a region of its own. */
template <class Seed>
int labelRegions(Flood &fl, int W, int H, int *label, size_t pixels, float scale, Seed &&flood)
{
    std::fill(label, label + pixels, -1);
    const bool panorama = MP_UI_GetPanoramaMode() > 0;
    int regions = 0;
    ringWalk(
        W, H,
        [&](int x, int y) {
            const size_t i = (size_t)y * W + x;
            if (label[i] != -1)
                return;
            fl.sizex = W;
            fl.sizey = H;
            fl.buffer = label;
            flood(x, y, i, regions, panorama);
            ++regions;
        },
        [scale](int k, int m) {
            if (k % 511 == 0)
                progress(scale * (float)k / (float)m);
        });
    return closeLabels(label, pixels, regions);
}

/* Paints the labelled picture in its region means and frees the labels;
 * MP_ERR_MEMORY without memory for the means. */
int paintLabels(int W, int H, const uint16_t *src, uint16_t *dst, int *label, size_t pixels, int regions,
                MP_Params *params, int layerRow, MP_TaskFunc full, MP_TaskFunc reduced)
{
    double *mean = regionMeans(src, label, pixels, regions);
    if (!mean) {
        std::free(label);
        return MP_ERR_MEMORY;
    }
    paintRegions(W, H, src, dst, label, mean, params, layerRow, full, reduced);
    std::free(mean);
    std::free(label);
    return 0;
}

} // namespace

extern "C" {

void MP_Task_calcPixelPaintingReduced(TaskFuncParams tp) { regionReduced(tp); }
void MP_Task_calcPixelPainting(TaskFuncParams tp) { regionFull(tp); }
void MP_Task_calcPixelOelbildReduced(TaskFuncParams tp) { regionReduced(tp); }
void MP_Task_calcPixelOelbild(TaskFuncParams tp) { regionFull(tp); }

/* The grey plane (R + 2G + B) >> 2 over the task's rows. */
void MP_TaskPre2_calcPixelOelbild(TaskFuncParams tp)
{
    const RegionVars &v = *(const RegionVars *)tp.vars;
    uint16_t *grey = (uint16_t *)v.dst;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const uint16_t *s = v.src + i * 3;
            grey[i] = (uint16_t)(((unsigned)s[0] + 2u * s[1] + s[2]) >> 2);
        }
}

int MP_calcPixelOelbild(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    RegionVars RV{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const size_t pixels = (size_t)W * (size_t)H;
    const int D = depthLimit(slider(params, 1, 0, 0.5f), params, pixels);
    const int T = (int)(slider(params, 2, 0, 0.3f) * 0.04f * 3.0f * 65535.0f);
    const size_t frames = std::min((size_t)D, pixels) + 2;
    int *label = (int *)std::malloc(pixels * sizeof(int));
    uint16_t *grey = (uint16_t *)std::malloc(pixels * sizeof(uint16_t));
    OelFrame *stack = (OelFrame *)std::malloc(frames * sizeof(OelFrame));
    if (!label || !grey || !stack) {
        std::free(label);
        std::free(grey);
        std::free(stack);
        return MP_ERR_MEMORY;
    }
    // The wax pass gets the block as it came in; the geometry preparation
    // below rewrites row 5 in place.
    MP_Params wax = *params;
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Oelbild, params);

    TaskFuncParams tp{};
    tp.params = params;
    RegionVars &v = RV;
    v = RegionVars{};
    MP_SetPicture(v, W, H, src, grey);
    tp.vars = &v;
    MP_RunRowBands(MP_TaskPre2_calcPixelOelbild, tp, H);

    Flood fl;
    fl.oelStack = stack;
    fl.stackSize = frames;
    const int regions = labelRegions(fl, W, H, label, pixels, 0.5f, [&](int x, int y, size_t i, int n, bool panorama) {
        fl.ssource = grey;
        fl.sharpness = T;
        fl.maxiter = D;
        fl.n = n;
        oelFlood(fl, x, y, 0, grey[i], panorama);
    });
    std::free(stack);
    std::free(grey);

    const int layerRow = 4;
    if (paintLabels(W, H, src, dst, label, pixels, regions, params, layerRow, MP_Task_calcPixelOelbild,
                    MP_Task_calcPixelOelbildReduced) != 0)
        return MP_ERR_MEMORY;
    progress(0.75f);

    wax.p[1][0] = 0.5f;
    wax.p[2][0] = 0.35f + 0.3f * mp_finite_or(params->p[3][0], 0.2f);
    wax.p[2][1] = 0.35f + 0.3f * mp_finite_or(params->p[3][1], 0.2f);
    wax.p[3][0] = (float)MP_LayerType(params, layerRow);
    wax.p[3][1] = MP_LayerOpacity(params, layerRow) * 100.0f;
    std::memcpy(wax.p[4], wax.p[5], sizeof(wax.p[4]));
    return MP_calcPixelWaxPaint(W, H, dst, dst, srcBpp, dstBpp, &wax);
}

int MP_calcPixelPainting(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const size_t pixels = (size_t)W * (size_t)H;
    const int D = depthLimit(slider(params, 0, 0, 0.5f), params, pixels);
    const float T0 = 0.6f * slider(params, 1, 0, 0.5f) * 65535.0f;
    const size_t frames = std::min((size_t)D, pixels) + 2;
    int *label = (int *)std::malloc(pixels * sizeof(int));
    PaintFrame *stack = (PaintFrame *)std::malloc(frames * sizeof(PaintFrame));
    if (!label || !stack) {
        std::free(label);
        std::free(stack);
        return MP_ERR_MEMORY;
    }
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Painting, params);
    Flood fl;
    fl.paintStack = stack;
    fl.stackSize = frames;
    const int regions = labelRegions(fl, W, H, label, pixels, 1.0f, [&](int x, int y, size_t i, int n, bool panorama) {
        fl.ssource = src;
        fl.ir0 = src[i * 3];
        fl.ig0 = src[i * 3 + 1];
        fl.ib0 = src[i * 3 + 2];
        paintFlood(fl, x, y, n, 0, D, T0, panorama);
    });
    std::free(stack);
    return paintLabels(W, H, src, dst, label, pixels, regions, params, 2, MP_Task_calcPixelPainting,
                       MP_Task_calcPixelPaintingReduced);
}

} // extern "C"
