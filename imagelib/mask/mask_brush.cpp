/*
 * The selective-painting brush stamp: one 1024 x 1024 grey16 buffer of the
 * library, centred on its pixel (512, 512), shared by brush generation,
 * preview and the commits into a mask, and its generation for one picture
 * position: a fill brush grown from the centre that stops at edges of the
 * picture, or rays from the centre that lose energy at edges.
 *
 * The stamp, the picture window, the edge map and the edge table are shared
 * state: they are only read or written under the library lock.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "dispatch/mp_frame.h"
#include "mask/mp_mask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Builds a brush stamp from the picture around one position. MP_UI_CalcSPBrush copies a window of
// the picture, blurs it and turns it into a map of edge strengths; then it either grows a region
// from the centre or sends out rays, and finally softens the stamp. The steps hand their results
// on through the global buffers, so each must finish before the next starts, and the whole call
// holds the library lock. The tasks split rows, rays or table entries among threads and read their
// settings from one BrushVars.
const int S = MP_SP_BRUSH_SIZE, C = MP_SP_BRUSH_CENTRE;

struct BrushVars {
    const unsigned short *picture = nullptr;
    int width = 0, height = 0;
    int x = 0, y = 0;
    float e = 0.0f;
    // Edge threshold. 65536 lies above every 16-bit map value, so with it nothing counts as an
    // edge.
    int T = 65536;
    // Radius inside which the edge map is computed; outside it the map holds 65535.
    int rEdge = 1;
    int r = 1, rays = 0;
    // Opacity of the rays, with 16384 as full.
    int f = 0;
};


// A stamp pixel takes the larger of its value and v; rays of different tasks
// meet, so the update is an atomic maximum.
inline void stampMax(unsigned short *p, unsigned short v)
{
    unsigned short old = __atomic_load_n(p, __ATOMIC_RELAXED);
    // A failed exchange reloads old, so the loop compares again and ends as soon as another task
    // has stored something at least as large. Relaxed order is enough because no other data
    // depends on this value.
    while (old < v && !__atomic_compare_exchange_n(p, &old, v, true, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
    }
}

// total counts whatever fn splits up: table entries, window rows or rays.
void runThreadBands(BrushVars &v, MP_TaskFunc fn, int total)
{
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_RunRowBands(fn, TaskParams, total, MP_ThreadBands());
}

} // namespace

extern "C" {

unsigned short MP_SP_Brush[MP_SP_BRUSH_SIZE * MP_SP_BRUSH_SIZE];
unsigned short MP_SP_BrushPic[MP_SP_BRUSH_SIZE * MP_SP_BRUSH_SIZE * 3];
unsigned short MP_SP_BrushLumBase[MP_SP_BRUSH_SIZE * MP_SP_BRUSH_SIZE];
// State of each pixel during the fill: 0 open, 1 outside the brush circle, 2 reached.
unsigned char MP_SP_BrushDone[MP_SP_BRUSH_SIZE * MP_SP_BRUSH_SIZE];
unsigned short MP_SP_BrushEdgeTable[65536];
// The strength the edge table was last built for. No real strength is negative, so the first call
// always builds it.
float MP_SP_BrushEdgeDetect = -1.0f;
int MP_SP_Brush1am = 0, MP_SP_Brush2am = 0;

void MP_SP_TaskBrushEdgeTable(TaskFuncParams tp)
{
    const BrushVars &v = *static_cast<const BrushVars *>(tp.vars);
    // The exponent runs from 1 down to 0.75 as e grows, which raises the cost of weak edges. At e
    // = 1, entry 4096 (1/16 of the range) becomes about 8192; at e = 0 the whole table is 0.
    const float ex = 1.0f - 0.25f * v.e;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const int t = (int)(powf((float)i / 65535.0f, ex) * 65535.0f * v.e);
        MP_SP_BrushEdgeTable[i] = (unsigned short)std::min(65535, std::max(0, t));
    }
}

void MP_SP_TaskBrushWindow(TaskFuncParams tp)
{
    const BrushVars &v = *static_cast<const BrushVars *>(tp.vars);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        // Positions beyond the picture repeat its border pixels, so a brush near the border sees
        // no false edge there. Window pixel (C, C) is picture pixel (x, y).
        const int py = mp_clampi(v.y - C + i, 0, v.height - 1);
        const unsigned short *row = v.picture + (size_t)py * v.width * 3;
        unsigned short *o = MP_SP_BrushPic + (size_t)i * S * 3;
        for (int j = 0; j < S; ++j) {
            const unsigned short *p = row + (size_t)mp_clampi(v.x - C + j, 0, v.width - 1) * 3;
            o[j * 3] = p[0];
            o[j * 3 + 1] = p[1];
            o[j * 3 + 2] = p[2];
        }
    }
}

void MP_SP_TaskBrushEdges(TaskFuncParams tp)
{
    const BrushVars &v = *static_cast<const BrushVars *>(tp.vars);
    // The eight direct neighbours and four more at distance 2, which also catch edges spread over
    // several pixels.
    static const int nb[12][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1},  {1, -1},
                                  {1, 0},   {1, 1},  {-2, 0}, {2, 0},  {0, -2}, {0, 2}};
    const int rr = v.rEdge;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        unsigned short *o = MP_SP_BrushLumBase + (size_t)i * S;
        const int m = std::abs(i - C);
        // Start values for a row that misses the circle: every column lies before S, so the whole
        // row becomes 65535.
        int o0 = S, o1 = S;
        if (m <= rr) {
            const int half = (int)sqrtf((float)(rr * rr - m * m));
            o0 = C - half;
            o1 = C + half;
        }
        for (int j = 0; j < S; ++j) {
            if (j < o0 || j >= o1) {
                o[j] = 65535;
                continue;
            }
            const unsigned short *p = MP_SP_BrushPic + ((size_t)i * S + j) * 3;
            int best = 0;
            for (const auto &d : nb) {
                const int ii = mp_clampi(i + d[0], 0, S - 1), jj = mp_clampi(j + d[1], 0, S - 1);
                const unsigned short *q = MP_SP_BrushPic + ((size_t)ii * S + jj) * 3;
                // The largest difference in any single channel counts, so an edge between two
                // colours of equal brightness is found too.
                for (int c = 0; c < 3; ++c)
                    best = std::max(best, std::abs((int)p[c] - (int)q[c]));
            }
            o[j] = (unsigned short)best;
        }
    }
}

void MP_SP_TaskBrushRays(TaskFuncParams tp)
{
    const BrushVars &v = *static_cast<const BrushVars *>(tp.vars);
    const int r = v.r;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float a = 2.0f * ((float)i / (float)v.rays * 3.1415927f);
        // The ray's end point is cut to whole pixels, so its length L can be a little below r.
        float sx = -(float)(int)(sinf(a) * (float)r);
        float sy = -(float)(int)(cosf(a) * (float)r);
        const float L = sqrtf(sx * sx + sy * sy);
        // Energy lost per step. A ray of length 100 loses 655 each step and so fades out after
        // about 100 steps. If the end point falls on the centre, 65536 ends the ray after its
        // first stamp.
        int w = 65536;
        if (L > 0.0f) {
            sx /= L;
            sy /= L;
            w = (int)(65536.0f / L);
        }
        // Unit step in 16.16 fixed point, so each pass moves one pixel along the ray.
        const int dx = (int)(sx * 65536.0f), dy = (int)(sy * 65536.0f);
        int px = C << 16, py = C << 16;
        int E = 65535;
        while (E > 0) {
            const int cx = px >> 16, cy = py >> 16;
            if (cx < 0 || cy < 0 || cx >= S || cy >= S)
                break;
            // E is at most 65535 and f at most 16384, so the product fits an int. At half opacity,
            // f = 8192, a full ray stamps 32767.
            const unsigned short val = (unsigned short)((E * v.f) >> 14);
            // Each step stamps a plus shape, which helps close the gaps between neighbouring rays.
            static const int plus[5][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            for (const auto &d : plus) {
                const int yy = cy + d[0], xx = cx + d[1];
                if (yy >= 0 && xx >= 0 && yy < S && xx < S)
                    stampMax(MP_SP_Brush + (size_t)yy * S + xx, val);
            }
            // Only the part above the threshold costs extra energy. The pixel is stamped before
            // its edge is charged, so the ray still marks the edge pixel itself.
            const int excess = (int)MP_SP_BrushLumBase[(size_t)cy * S + cx] - v.T;
            if (excess > 0)
                E -= MP_SP_BrushEdgeTable[std::min(excess, 65535)];
            E -= w;
            px += dx;
            py += dy;
        }
    }
}

void MP_UI_CalcSPBrush(int type, int x, int y, int width, int height, unsigned short *picture, float size,
                       float opacity, float edgeDetect, float softness)
{
    MP_LibGuard lock;
    if (!picture || width < 1 || height < 1)
        return;
    BrushVars v{};
    v.picture = picture;
    v.width = width;
    v.height = height;
    v.x = x;
    v.y = y;
    // The paint record's values come from a project: limited to 0..1.
    const float sz = mp_clamp01(size), op = mp_clamp01(opacity), ed = mp_clamp01(edgeDetect);
    const float soft = mp_clamp01(softness);
    const int r = mp_sp_brush_radius(sz);
    // At least 1, because the fill divides by it.
    const long R2 = std::max(1L, (long)r * r);
    v.r = r;
    v.e = ed < 0.001f ? 0.0f : powf(ed, 0.166f);
    // Stronger detection lowers the threshold: e = 0.5 gives 9226, e = 1 gives 20.
    v.T = v.e < 0.001f ? 65536 : (int)((1.0f - v.e) * 16384.0f + (1.0f - 0.99f * v.e) * 2048.0f);
    // The table depends on the strength alone, so moving or resizing the brush reuses it.
    if (v.e != MP_SP_BrushEdgeDetect) {
        MP_SP_BrushEdgeDetect = v.e;
        runThreadBands(v, MP_SP_TaskBrushEdgeTable, 65536);
    }
    runThreadBands(v, MP_SP_TaskBrushWindow, S);
    // Limits the blur to the rows around the centre: r = 100 gives 414, so rows 414 to 609 are
    // smoothed.
    const int vrow = std::min(C, 514 - r);
    // The entry has no result: a failed blur (no memory) leaves the brush
    // window unsmoothed, and the stamp built from it is still whole.
    if (S - 2 * vrow > 0)
        (void)MP_MT_BlurUnsignedShort3BufferKernelSize(4, 1, S, S - 2 * vrow, MP_SP_BrushPic + (size_t)vrow * S * 3,
                                                       MP_SP_BrushPic + (size_t)vrow * S * 3, 6, 6);
    v.rEdge = std::max(1, (int)(sz * 509.0f));
    // Has to follow the blur, so that fine noise in the picture does not register as edges.
    runThreadBands(v, MP_SP_TaskBrushEdges, S);

    if (type == 2) {
        std::memset(MP_SP_Brush, 0, sizeof MP_SP_Brush);
        for (int i = 0; i < S; ++i)
            for (int j = 0; j < S; ++j)
                MP_SP_BrushDone[(size_t)i * S + j] = (long)(i - C) * (i - C) + (long)(j - C) * (j - C) <= R2 ? 0 : 1;
        const float s = op * 65535.0f;
        // The value falls off as a parabola, opacity * (1 - d^2 / R2): three quarters remain at
        // half the radius.
        const float scale = s / (float)R2;
        // The centre is set before any edge test, so a stamp has at least this pixel even when
        // edges surround it.
        MP_SP_Brush[(size_t)C * S + C] = (unsigned short)(int)s;
        MP_SP_BrushDone[(size_t)C * S + C] = 2;
        // The frontier lists grow with the region: a maze of edges never
        // writes past them.
        std::vector<int> cur{C * S + C}, next;
        try {
            cur.reserve(8192);
            next.reserve(8192);
            // Each pass advances the region by one pixel in four directions. The limit equals the
            // number of stamp pixels, more passes than a fill can use.
            for (int step = 0; step < 1048576 && !cur.empty(); ++step) {
                next.clear();
                for (const int p : cur) {
                    const int nbs[4] = {p - S, p - 1, p + 1, p + S};
                    for (const int q : nbs) {
                        if (q < 0 || q >= S * S || MP_SP_BrushDone[q] != 0 || MP_SP_BrushLumBase[q] >= v.T)
                            continue;
                        const long di = q / S - C, dj = q % S - C;
                        MP_SP_Brush[q] = (unsigned short)(int)((float)(R2 - di * di - dj * dj) * scale);
                        // Marked when found rather than when visited, so a pixel enters the
                        // frontier only once. Edge pixels stay unmarked and keep the value 0.
                        MP_SP_BrushDone[q] = 2;
                        next.push_back(q);
                    }
                }
                cur.swap(next);
            }
        } catch (...) {
            // Out of memory while growing: the stamp keeps what was reached.
        }
        // After a fill that ran to its end cur is empty, and next, because of the swap, holds the
        // last frontier.
        MP_SP_Brush1am = (int)cur.size();
        MP_SP_Brush2am = (int)next.size();
    } else if (type == 1) {
        std::memset(MP_SP_Brush, 0, sizeof MP_SP_Brush);
        v.rays = mp_sp_brush_rays(r);
        v.f = (int)(16384.0f * op);
        if (v.rays > 0)
            runThreadBands(v, MP_SP_TaskBrushRays, v.rays);
    } else {
        // Any other type leaves the previous stamp as it is, although the window and edge map are
        // already those of this call.
        return;
    }

    // A failed softening blur (no memory) leaves a hard-edged stamp.
    const int k = (int)(powf(soft, 1.5f) * (float)r * 0.1f);
    if (k == 1)
        (void)MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, S, S, MP_SP_Brush, MP_SP_Brush, 2, 2);
    else if (k >= 2)
        (void)MP_MT_BlurUnsignedShortBufferKernelSize(k, 2, S, S, MP_SP_Brush, MP_SP_Brush, 2, 2);
}

unsigned short *MP_UI_GetSPLumBaseBrushPointer(void) { return MP_SP_BrushLumBase; }

// Gives the shared buffer itself, not a copy, so the next calculation or clear changes what the
// caller sees.
unsigned short *MP_UI_GetSPBrushPointer(void) { return MP_SP_Brush; }

// Clears only the stamp; the edge table stays valid for the next calculation.
void MP_UI_ClearSPBrush(void)
{
    MP_LibGuard lock;
    std::memset(MP_SP_Brush, 0, sizeof MP_SP_Brush);
}

// Scales by the square root of the pixel count relative to 24 million, since size is a length: 6
// million pixels give half the size. Larger pictures keep the size unchanged, and an empty one
// gives 0.
float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size)
{
    const float ratio = sqrtf((float)width * (float)height / 24000000.0f);
    const float f = ratio > 0.0f ? (ratio < 1.0f ? ratio : 1.0f) : 0.0f;
    return size * f;
}

int MP_CalcBlurBrushSizeFromImageSize(int width, int height)
{
    // Computed in double, so large dimensions cannot overflow. 6000 x 4000 gives 24 and therefore
    // size 5.
    const double m = (double)width * (double)height / 1000000.0;
    if (m < 8.0)
        return 4;
    return m < 33.0 ? 5 : 6;
}

} // extern "C"
