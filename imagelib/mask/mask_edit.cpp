/*
 * Editing one grey16 mask of the selective painter in place: committing the
 * brush stamp (raise, lower, up to or down to a level, soften), flood fill
 * from a clicked point, a mask from the luminance or colour around a picked
 * point, and erode, dilate and smooth of the whole mask.
 *
 * Every entry point takes the library lock: the stamp, the pick picture, the
 * ramp table in MP_itemp_table and the scratch buffer are shared state.
 * Row tasks write disjoint mask rows; the fill's growth runs on the calling
 * thread.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "dispatch/mp_frame.h"
#include "mask/mp_mask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One parameter block serves all the tasks here: an operation fills just the fields its tasks read
// and leaves the rest at their defaults. It lives on the caller's stack and the tasks reach it by
// pointer, so it has to outlive every posted band; the join in runBands provides for that.
struct EditVars {
    int w = 0, h = 0;
    int x = 0, y = 0;   // stamp centre on the mask
    int j0 = 0, j1 = 0; // stamp columns on the mask
    unsigned short *mask = nullptr;
    const unsigned short *copy = nullptr; // blur commit / erode source
    unsigned short *out = nullptr;        // erode / dilate target
    int target = 0, direction = 0;
    int k = 0;                    // blur commit box radius
    unsigned char *map = nullptr; // fill map, (w + 2) x (h + 2)
    int fill = 0;
    int lo = 0, hi = 0;                   // fill bands: picture rows
    const unsigned short *pick = nullptr; // pick picture
    int ref = 0, refR = 0, refG = 0, refB = 0;
    int T = 1;
    int solid = 0;
    int colour = 0;
    int dilate = 0;
    // Read by the ramp task, while the pick task compares against T. Both must hold the same
    // value, or distances below T would look up entries made for another tolerance.
    int tableT = 1;
    const unsigned short *picture = nullptr; // pick picture source
    unsigned short *buffer = nullptr;
};


// Rows [start, end) in MP_idealThreadCount bands, posted and joined.
void runBands(EditVars &v, MP_TaskFunc fn, int start, int end)
{
    // An empty range posts nothing.
    if (end <= start)
        return;
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    // The splitter works on 0 to end - start, so start is added back to both ends of a band. Stamp
    // rows 10 to 50 are split as 0 to 40 and posted as 10 to 50.
    MP_ForEachBand(end - start, MP_ThreadBands(), [&](int a, int b) {
        TaskParams.y_start = a + start;
        TaskParams.y_end = b + start;
        C_AddTask(fn, TaskParams);
    });
    // The join is what lets callers chain passes: when runBands returns, the next step may read
    // what the bands wrote, and v may go out of scope.
    C_WaitTasks();
}

// Any non-zero setting counts as on here, whereas the pick functions log only when the setting is
// exactly 1.
bool logOn() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

// The stamp rows [i0, i1) and columns [j0, j1) that lie on the mask.
void stampRange(int x, int y, int w, int h, int &i0, int &i1, int &j0, int &j1)
{
    // Stamp row i lies on mask row y - C + i, and columns work alike. With y = 10 the first usable
    // row is i = C - 10, which is mask row 0; the exclusive end h - y + C maps to mask row h. A
    // stamp wholly off the mask gives an end at or below its start, which callers must test before
    // using the range.
    const long C = MP_SP_BRUSH_CENTRE, S = MP_SP_BRUSH_SIZE;
    i0 = (int)std::max(0L, C - y);
    i1 = (int)std::min(S, (long)h - y + C);
    j0 = (int)std::max(0L, C - x);
    j1 = (int)std::min(S, (long)w - x + C);
}

// The task block of a stamp operation on the mask.
EditVars stampVars(int x, int y, int w, int h, int j0, int j1, unsigned short *mask)
{
    EditVars v{};
    v.w = w;
    v.h = h;
    v.x = x;
    v.y = y;
    v.j0 = j0;
    v.j1 = j1;
    v.mask = mask;
    return v;
}

// The pick picture kept between picks.
struct CreateMaskBuffer {
    // Owns the memory. MP_UI_AllocCreateMaskBuffer hands out this same pointer, so callers must
    // not free it, and it dies at the next release or at a request for another size or mode.
    unsigned short *buffer = nullptr;
    int w = 0, h = -1;
    int mode = 0;
} g_pick;

} // namespace

extern "C" {

// Copies of the g_pick fields with external linkage. They are set and reset together with it, but
// the cache test and the free go through g_pick alone.
unsigned short *MP_SP_CreateMaskBuffer = nullptr;
int MP_SP_CreateMaskBufferSizeX = 0;
int MP_SP_CreateMaskBufferSizeY = -1;
int MP_SP_CreateMaskBufferMode = 0;

/* ---- tasks ----------------------------------------------------------------- */

void MP_SP_TaskClrBrush(TaskFuncParams tp)
{
    const EditVars &v = *static_cast<const EditVars *>(tp.vars);
    const int t = v.target;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const unsigned short *b = MP_SP_Brush + (size_t)i * MP_SP_BRUSH_SIZE;
        // The row pointer is shifted by the stamp's left edge so that stamp column j indexes mask
        // and brush alike. Only m[j0] up to m[j1 - 1] lie on the mask.
        unsigned short *m = v.mask + (size_t)(v.y - MP_SP_BRUSH_CENTRE + i) * v.w + (v.x - MP_SP_BRUSH_CENTRE);
        for (int j = v.j0; j < v.j1; ++j) {
            // A stamp value of 65535 gives 8191, just under half of the 16384 that stands for full
            // weight. The two weights add up to 16384, so the blend peaks at 16384 * 65535 and
            // fits in an int.
            const int o = b[j] >> 3;
            const int mv = m[j];
            // Pixels already at or past the level stay as they are: raising to 40000 leaves a
            // 50000 alone. The shift rounds down, so raising stalls slightly below the level: at
            // full stamp a pixel 2 short gains 2 * 8191 >> 14 = 0.
            if (v.direction > 0 ? mv < t : mv > t)
                m[j] = (unsigned short)(((16384 - o) * mv + t * o) >> 14);
        }
    }
}

void MP_SP_TaskBlurBrush(TaskFuncParams tp)
{
    const EditVars &v = *static_cast<const EditVars *>(tp.vars);
    const int k = v.k;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const int my = v.y - MP_SP_BRUSH_CENTRE + i;
        // The box is cut at the mask border, and the mean divides by the pixels really inside it,
        // so borders are not darkened. In a corner with k = 2 that is 3 * 3 = 9 pixels instead of
        // 25.
        const int y0 = std::max(0, my - k), y1 = std::min(v.h - 1, my + k);
        const unsigned short *b = MP_SP_Brush + (size_t)i * MP_SP_BRUSH_SIZE;
        for (int j = v.j0; j < v.j1; ++j) {
            const int B = b[j];
            // Below 8 the weight B / 8 is 0 and the pixel would keep its value, so the costly box
            // sum is skipped.
            if (B <= 7)
                continue;
            const int mx = v.x - MP_SP_BRUSH_CENTRE + j;
            const int x0 = std::max(0, mx - k), x1 = std::min(v.w - 1, mx + k);
            long sum = 0;
            for (int yy = y0; yy <= y1; ++yy) {
                // Sums come from the copy, not the mask, because neighbouring pixels and other
                // bands are overwriting the mask meanwhile. Reading it here would make the result
                // depend on the order of work.
                const unsigned short *c = v.copy + (size_t)yy * v.w;
                for (int xx = x0; xx <= x1; ++xx)
                    sum += c[xx];
            }
            const int mean = (int)(sum / ((long)(y1 - y0 + 1) * (x1 - x0 + 1)));
            unsigned short &m = v.mask[(size_t)my * v.w + mx];
            const int b8 = B / 8;
            m = (unsigned short)((mean * b8 + (16384 - b8) * m) >> 14);
        }
    }
}

/* Fill map rows: 1 where the mask already reaches the fill value. */
void MP_SP_TaskFillPrepare(TaskFuncParams tp)
{
    const EditVars &v = *static_cast<const EditVars *>(tp.vars);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short *m = v.mask + (size_t)y * v.w;
        // The + 1 in row and column steps over the one-cell frame around the map. A cell is 0
        // while open, 1 when it blocks the fill and 2 once the fill has reached it.
        unsigned char *r = v.map + (size_t)(y + 1) * (v.w + 2) + 1;
        for (int x = 0; x < v.w; ++x)
            r[x] = m[x] >= v.fill ? 1 : 0;
    }
}

void MP_SP_TaskFillFinish(TaskFuncParams tp)
{
    const EditVars &v = *static_cast<const EditVars *>(tp.vars);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        unsigned short *m = v.mask + (size_t)y * v.w;
        const unsigned char *r = v.map + (size_t)(y + 1) * (v.w + 2) + 1;
        // Only reached cells are written, so blocking pixels above the fill value keep their own
        // level.
        for (int x = 0; x < v.w; ++x)
            if (r[x] == 2)
                m[x] = (unsigned short)v.fill;
    }
}

/* Ramp entries of the pick: 65535 at 0 falling linearly over T. */
void MP_SP_TaskPickRamp(TaskFuncParams tp)
{
    const EditVars &v = *static_cast<const EditVars *>(tp.vars);
    const int T = v.tableT;
    // With T = 4 the entries start 65535, 49151, 32767, 16383. From index T on they are zero or
    // negative; MP_SP_TaskPick does not read those, since it tests d < T first.
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_itemp_table[i] = (int)(((long)T * 65535 - (long)i * 65535) / T);
}

void MP_SP_TaskPick(TaskFuncParams tp)
{
    const EditVars &v = *static_cast<const EditVars *>(tp.vars);
    const int T = v.T;
    // Green counts twice, so the shift by 2 brings the sum of four parts back to the 16 bit range.
    // The pixel's luminance below must use the same weights.
    const int refLum = (v.refR + v.refB + 2 * v.refG) >> 2;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short *p = v.pick + (size_t)y * v.w * 3;
        unsigned short *m = v.mask + (size_t)y * v.w;
        for (int x = 0; x < v.w; ++x, p += 3) {
            int d;
            // Both distances end up in 0 to 16383, so one tolerance scale serves both: the largest
            // colour sum is 4 * 65535 >> 4 and the largest luminance difference 65535 >> 2. In the
            // colour case the channels are compared one by one, so opposite differences do not
            // cancel.
            if (v.colour)
                d = (std::abs(v.refR - p[0]) + std::abs(v.refB - p[2]) + 2 * std::abs(v.refG - p[1])) >> 4;
            else
                d = std::abs(refLum - ((p[0] + p[2] + 2 * p[1]) >> 2)) >> 2;
            // With solid set, the pick replaces the mask and clears what lies outside the
            // tolerance. Otherwise it joins the existing mask by keeping the larger value, and
            // pixels at distance T or more are untouched.
            if (d < T) {
                const int r = MP_itemp_table[d];
                if (v.solid || r > m[x])
                    m[x] = (unsigned short)r;
            } else if (v.solid) {
                m[x] = 0;
            }
        }
    }
}

/* Colour direction of every pixel (pick by colour). */
void MP_SP_TaskPickDirection(TaskFuncParams tp)
{
    const EditVars &v = *static_cast<const EditVars *>(tp.vars);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short *s = v.picture + (size_t)y * v.w * 3;
        unsigned short *o = v.buffer + (size_t)y * v.w * 3;
        for (int x = 0; x < v.w; ++x, s += 3, o += 3) {
            const float r = (float)s[0] / 65535.0f, g = (float)s[1] / 65535.0f, b = (float)s[2] / 65535.0f;
            // Scaling the squared channels to unit length removes most of the brightness: doubling
            // a pixel multiplies all three squares by 4 and leaves their ratio. The 0.001 keeps t
            // above zero for black, which comes out as three equal values near 37837, and pulls
            // very dark pixels towards that grey.
            const float l = r * r + 0.001f, m = g * g + 0.001f, n = b * b + 0.001f;
            const float t = sqrtf(l * l + m * m + n * n);
            o[0] = mp_store16(l * 65535.0f / t);
            o[1] = mp_store16(m * 65535.0f / t);
            o[2] = mp_store16(n * 65535.0f / t);
        }
    }
}

void MP_SP_TaskMorph(TaskFuncParams tp)
{
    const EditVars &v = *static_cast<const EditVars *>(tp.vars);
    const int w = v.w, h = v.h;
    static const int dxs[8] = {0, 0, -1, 1, -1, 1, -1, 1};
    static const int dys[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
    static const int wts[8] = {16, 16, 16, 16, 8, 8, 8, 8};
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        unsigned short *o = v.out + (size_t)y * w;
        for (int x = 0; x < w; ++x) {
            const int f = v.copy[(size_t)y * w + x];
            long sum = f;
            int wsum = 1;
            for (int n = 0; n < 8; ++n) {
                // Clamping repeats the border pixels outwards. A neighbour that clamps back onto
                // the pixel itself equals f and so drops out of the test below.
                const int yy = mp_clampi(y + dys[n], 0, h - 1), xx = mp_clampi(x + dxs[n], 0, w - 1);
                const int g = v.copy[(size_t)yy * w + xx];
                // Only neighbours on the wanted side count, so a flat area keeps its value. The
                // result is a weighted mean, not a true minimum or maximum: dilating a 0 beside
                // one straight neighbour of 65535 gives 16 * 65535 / 17 = 61680, and with only a
                // diagonal one 8 * 65535 / 9 = 58253.
                if (v.dilate ? g > f : g < f) {
                    sum += (long)wts[n] * g;
                    wsum += wts[n];
                }
            }
            o[x] = (unsigned short)(sum / wsum);
        }
    }
}

/* ---- brush commits --------------------------------------------------------- */

void MP_UI_ClrSPBrushToMask(int x, int y, int w, int h, unsigned short *mask, unsigned short target, int direction)
{
    MP_LibGuard lock;
    if (!mask || w < 1 || h < 1 || (direction != 1 && direction != -1))
        return;
    int i0, i1, j0, j1;
    stampRange(x, y, w, h, i0, i1, j0, j1);
    if (i1 <= i0 || j1 <= j0)
        return;
    EditVars v = stampVars(x, y, w, h, j0, j1, mask);
    v.target = target;
    v.direction = direction;
    // Twice: a full stamp moves a pixel about three quarters of the way.
    runBands(v, MP_SP_TaskClrBrush, i0, i1);
    // The first pass is joined before this one starts, so it builds on finished values. A full
    // stamp raising 0 towards 65535 gives 32763, then 49146.
    runBands(v, MP_SP_TaskClrBrush, i0, i1);
}

void MP_UI_AddSPBrushToMask(int x, int y, int w, int h, unsigned short *mask)
{
    MP_UI_ClrSPBrushToMask(x, y, w, h, mask, 65535, 1);
}

void MP_UI_SubSPBrushToMask(int x, int y, int w, int h, unsigned short *mask)
{
    MP_UI_ClrSPBrushToMask(x, y, w, h, mask, 0, -1);
}

void MP_UI_AddSPBrushToMaskClip(int x, int y, int w, int h, unsigned short *mask, int level)
{
    // Clamping has to come before the narrowing cast, which would otherwise wrap a level of 70000
    // to 4464.
    MP_UI_ClrSPBrushToMask(x, y, w, h, mask, (unsigned short)mp_clampi(level, 0, 65535), 1);
}

void MP_UI_SubSPBrushToMaskClip(int x, int y, int w, int h, unsigned short *mask, int level)
{
    MP_UI_ClrSPBrushToMask(x, y, w, h, mask, (unsigned short)mp_clampi(level, 0, 65535), -1);
}

void MP_UI_BlurSPBrushToMask(int x, int y, int w, int h, unsigned short *mask)
{
    MP_LibGuard lock;
    if (!mask || w < 1 || h < 1)
        return;
    int i0, i1, j0, j1;
    stampRange(x, y, w, h, i0, i1, j0, j1);
    if (i1 <= i0 || j1 <= j0)
        return;
    const int k = MP_CalcBlurBrushSizeFromImageSize(w, h);
    unsigned short *copy = static_cast<unsigned short *>(MP_UpdateBuffer((size_t)w * h * 2));
    if (!copy)
        return;
    const long C = MP_SP_BRUSH_CENTRE;
    // Only the stamp's rectangle widened by k is copied; the rest of the scratch buffer holds no
    // mask data. The box sums stay inside it as long as MP_SP_BRUSH_SIZE is at most twice
    // MP_SP_BRUSH_CENTRE, so a change to either constant or to the box must keep that.
    const int c0 = (int)std::clamp((long)x - k - C, 0L, (long)w);
    const int c1 = (int)std::min((long)w, std::max(0L, (long)x + k + C));
    const int r0 = (int)std::clamp((long)y - k - C, 0L, (long)h);
    const int r1 = (int)std::min((long)h, std::max(0L, (long)y + k + C));
    for (int r = r0; r < r1 && c1 > c0; ++r)
        std::memcpy(copy + (size_t)r * w + c0, mask + (size_t)r * w + c0, (size_t)(c1 - c0) * 2);
    EditVars v = stampVars(x, y, w, h, j0, j1, mask);
    v.copy = copy;
    v.k = k;
    runBands(v, MP_SP_TaskBlurBrush, i0, i1);
}

/* ---- flood fill ------------------------------------------------------------ */

int MP_UI_FillMaskAtPos(int px, int py, int w, int h, unsigned short *mask, unsigned short opacity)
{
    // Every path returns 0, so the result does not tell a filled region from a rejected call.
    MP_LibGuard lock;
    const bool log = logOn();
    if (log)
        MP_LogTrace("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%d, opacity=%d) \r\n", px, py, w,
                    h, mask ? 1 : 0, (int)opacity);
    // A seed outside the mask has no region to fill.
    if (!mask || w < 1 || h < 1 || px < 0 || py < 0 || px >= w || py >= h)
        return 0;
    double t0 = MP_UI_GetActualTime();
    const size_t W2 = (size_t)w + 2;
    unsigned char *map = static_cast<unsigned char *>(MP_UpdateBuffer(W2 * ((size_t)h + 2)));
    if (!map)
        return 0;
    EditVars v{};
    v.w = w;
    v.h = h;
    v.mask = mask;
    v.map = map;
    // The same value is both the level written and the threshold that blocks growth: opacity 65535
    // fills with 65343 and stops at pixels of 65343 or more. The lower bound stops small opacities
    // from going negative and wrapping in the cast to 16 bits.
    v.fill = std::max(0, (int)opacity - 192);
    // The frame of blocking cells replaces bounds checks: the sideways runs stop at it, and p - W2
    // and p + W2 stay inside the map because no frame cell is ever listed.
    std::memset(map, 1, W2);
    std::memset(map + W2 * ((size_t)h + 1), 1, W2);
    for (int y = 1; y <= h; ++y) {
        map[W2 * y] = 1;
        map[W2 * y + w + 1] = 1;
    }
    runBands(v, MP_SP_TaskFillPrepare, 0, h);
    if (log)
        MP_LogTiming("Prepare Buffer.. %10.4f ms \r\n", MP_UI_GetActualTime() - t0);
    t0 = MP_UI_GetActualTime();

    // The frontier lists start at 4 (w + h + 1) positions and grow with the
    // region: a maze-like mask never writes past them. Positions are map
    // indices (frame included).
    std::vector<size_t> cur, next;
    // Reserved before the mask is touched, so a failure here leaves it unchanged.
    try {
        cur.reserve(4 * ((size_t)w + h + 1));
        next.reserve(4 * ((size_t)w + h + 1));
    } catch (...) {
        return 0;
    }
    // With w = 5 a map row has 7 cells, and the click (2, 1) becomes 7 * 2 + 2 + 1 = 17. The seed
    // is marked whatever its map value, so a click on a blocking pixel still grows into open
    // neighbours.
    const size_t seed = W2 * ((size_t)py + 1) + px + 1;
    mask[(size_t)py * w + px] = (unsigned short)v.fill;
    map[seed] = 2;
    long steps = 0;
    size_t most = 1;
    // Cells are marked before they are listed, so none is listed twice and each round uses up at
    // least one. That makes w * h rounds enough for any region.
    const long maxSteps = (long)w * h;
    try {
        cur.push_back(seed);
        while (!cur.empty() && steps < maxSteps) {
            next.clear();
            for (const size_t p : cur) {
                const size_t up = p - W2, down = p + W2;
                if (map[up] == 0) {
                    map[up] = 2;
                    next.push_back(up);
                }
                if (map[down] == 0) {
                    map[down] = 2;
                    next.push_back(down);
                }
                // A sideways run goes to the next blocking or reached cell in one round, and its
                // cells are listed so that the next round tries above and below each. Diagonal
                // steps are not taken, so a diagonal line of blocking pixels holds the fill.
                for (size_t q = p - 1; map[q] == 0; --q) {
                    map[q] = 2;
                    next.push_back(q);
                }
                for (size_t q = p + 1; map[q] == 0; ++q) {
                    map[q] = 2;
                    next.push_back(q);
                }
            }
            ++steps;
            most = std::max(most, next.size());
            cur.swap(next);
        }
    } catch (...) {
        // Out of memory while growing: fill what was reached.
    }
    if (log)
        MP_LogTiming("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\r\n", MP_UI_GetActualTime() - t0,
                     (int)steps, (int)most);
    t0 = MP_UI_GetActualTime();
    // Runs after an interrupted growth too, since the reached cells are already marked in the map.
    runBands(v, MP_SP_TaskFillFinish, 0, h);
    if (log) {
        MP_LogTiming("Finalize Buffer. %10.4f ms \r\n", MP_UI_GetActualTime() - t0);
        MP_LogTiming("Free Memory..... %10.4f ms \r\n", 0.0);
    }
    return 0;
}

/* ---- pick ------------------------------------------------------------------ */

int MP_CreateBlurredRGBFromPos(int x, int y, int w, int h, unsigned short *picture, int radius, int *red, int *green,
                               int *blue)
{
    if (!picture || w < 1 || h < 1)
        return 0;
    // The radius is at least 0, so n is at least 1 for the divisions.
    radius = mp_clampi(radius, 0, 500);
    long s[3] = {0, 0, 0};
    long n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            // Coordinates are clamped rather than skipped, so every sample counts and n is (2 *
            // radius + 1) squared, with border pixels weighing more near an edge. Radius 3
            // averages 49 samples.
            const unsigned short *p =
                picture + ((size_t)mp_clampi(y + dy, 0, h - 1) * w + mp_clampi(x + dx, 0, w - 1)) * 3;
            s[0] += p[0];
            s[1] += p[1];
            s[2] += p[2];
            ++n;
        }
    if (red)
        *red = (int)(s[0] / n);
    if (green)
        *green = (int)(s[1] / n);
    if (blue)
        *blue = (int)(s[2] / n);
    return (int)(s[2] / n);
}

unsigned short *MP_UI_AllocCreateMaskBuffer(int w, int h, unsigned short *picture, int mode)
{
    MP_LibGuard lock;
    // Size and mode form the whole key; the picture is not compared. Another picture of the same
    // size gets the kept buffer until MP_UI_ReleaseCreateMaskBuffer has run.
    if (g_pick.buffer && g_pick.w == w && g_pick.h == h && g_pick.mode == mode)
        return g_pick.buffer;
    // The release takes the library lock again while it is held here, so the lock must allow
    // re-entry by its thread. Because the old buffer goes first, any failure below leaves the
    // cache empty.
    MP_UI_ReleaseCreateMaskBuffer();
    if (w < 1 || h < 1 || !picture)
        return nullptr;
    const size_t values = (size_t)w * h * 3;
    unsigned short *buffer = static_cast<unsigned short *>(std::malloc(values * sizeof(unsigned short)));
    if (!buffer)
        return nullptr;
    if (mode == 0) {
        std::memcpy(buffer, picture, values * sizeof(unsigned short));
    } else if (mode == 1) {
        EditVars v{};
        v.w = w;
        v.picture = picture;
        v.buffer = buffer;
        runBands(v, MP_SP_TaskPickDirection, 0, h);
    } else {
        std::memset(buffer, 0, values * sizeof(unsigned short));
    }
    const double mp = (double)w * h / 1000000.0;
    // The blur grows with the picture: 4000 x 3000 is 12 megapixels and gets 4, 6000 x 4000 is 24
    // and gets 6.
    const int size = mp < 3.0 ? 2 : (mp < 18.0 ? 4 : 6);
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        MP_LogTrace("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", size);
    // Without the blur's memory there is no blurred pick picture: nothing is
    // kept, as when the buffer itself cannot be had.
    if (MP_MT_BlurUnsignedShort3BufferKernelSize(size, 2, w, h, buffer, buffer, 6, 6) < 0) {
        std::free(buffer);
        return nullptr;
    }
    // Recorded only after the blur has succeeded, so a later call cannot find a half-built buffer.
    g_pick.buffer = buffer;
    g_pick.w = w;
    g_pick.h = h;
    g_pick.mode = mode;
    MP_SP_CreateMaskBuffer = buffer;
    MP_SP_CreateMaskBufferSizeX = w;
    MP_SP_CreateMaskBufferSizeY = h;
    MP_SP_CreateMaskBufferMode = mode;
    return buffer;
}

void MP_UI_ReleaseCreateMaskBuffer(void)
{
    MP_LibGuard lock;
    // Freeing null does nothing, so a release with no buffer kept merely resets the fields.
    std::free(g_pick.buffer);
    g_pick = CreateMaskBuffer{};
    MP_SP_CreateMaskBuffer = nullptr;
    MP_SP_CreateMaskBufferSizeX = 0;
    MP_SP_CreateMaskBufferSizeY = -1;
    MP_SP_CreateMaskBufferMode = 0;
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        MP_LogTrace("MP ---> MP_UI_ReleaseCreateMaskBuffer \r");
}

} // extern "C"

namespace {

int createMaskAtPos(int colour, int solid, int x, int y, int w, int h, unsigned short *mask, float tolerance,
                    unsigned short *picture)
{
    MP_LibGuard lock;
    if (!mask || !picture)
        return MP_ERR_BUFFER;
    if (w < 1 || h < 1)
        return MP_SP_EMPTY_MASK;
    const double t0 = MP_UI_GetActualTime();
    const float tol = mp_clamp01(tolerance);
    // Squaring gives finer steps at the low end: tolerance 0.1 gives 163 and 0.5 gives 4095. The
    // minimum of 1 keeps the ramp's division valid and still selects exact matches at tolerance 0.
    const int T = std::max(1, (int)(tol * tol * 16383.0f));
    unsigned short *pick = MP_UI_AllocCreateMaskBuffer(w, h, picture, colour);
    if (!pick)
        return MP_ERR_MEMORY;
    EditVars v{};
    v.tableT = T;
    // The whole table must be finished before MP_SP_TaskPick reads it. It is rebuilt for every
    // pick because it depends on T.
    runBands(v, MP_SP_TaskPickRamp, 0, 65536);
    v.w = w;
    v.h = h;
    v.mask = mask;
    v.pick = pick;
    v.T = T;
    v.solid = solid;
    v.colour = colour;
    // The reference is averaged from the pick picture, not the original, so it is in the same form
    // as the pixels it is compared with: colour directions in colour mode. A point outside the
    // picture is moved to the nearest edge.
    MP_CreateBlurredRGBFromPos(mp_clampi(x, 0, w - 1), mp_clampi(y, 0, h - 1), w, h, pick, 3, &v.refR, &v.refG,
                               &v.refB);
    runBands(v, MP_SP_TaskPick, 0, h);
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        MP_LogTiming(colour ? "MP_UI_CreateMaskAtPosFromColor %10.4f ms \r\n"
                            : "MP_UI_CreateMaskAtPosFromLuminance %10.4f ms \r\n",
                     MP_UI_GetActualTime() - t0);
    return MP_OK;
}

// Erode (dilate = 0) or dilate, count passes between mask and scratch.
int morph(int dilate, int count, int w, int h, unsigned short *mask)
{
    MP_LibGuard lock;
    if (w < 1 || h < 1)
        return MP_SP_EMPTY_MASK;
    if (!mask)
        return MP_ERR_BUFFER;
    unsigned short *scratch = static_cast<unsigned short *>(MP_UpdateBuffer((size_t)w * h * 2));
    if (!scratch)
        return MP_ERR_MEMORY;
    const double t0 = MP_UI_GetActualTime();
    EditVars v{};
    v.w = w;
    v.h = h;
    v.dilate = dilate;
    for (int i = 0; i < count; ++i) {
        // Source and target must differ, as each pixel reads its neighbours' old values; the two
        // buffers swap roles after every pass.
        v.copy = (i & 1) ? scratch : mask;
        v.out = (i & 1) ? mask : scratch;
        runBands(v, MP_SP_TaskMorph, 0, h);
    }
    // An odd count ends in the scratch buffer: three passes go mask to scratch, back, and to
    // scratch again. A count of 0 or less leaves the mask alone and still returns MP_OK.
    if (count > 0 && (count & 1))
        std::memcpy(mask, scratch, (size_t)w * h * 2);
    if (logOn())
        MP_LogTiming(dilate ? "MP_MT_CalcSPGrey16Dilate: %11.4f ms \r\n" : "MP_MT_CalcSPGrey16Erode: %11.4f ms \r\n",
                     MP_UI_GetActualTime() - t0);
    return MP_OK;
}

} // namespace

extern "C" {

int MP_CreateMaskAtPosFromLuminance(int solid, int x, int y, int w, int h, unsigned short *mask, float tolerance,
                                    unsigned short *picture)
{
    return createMaskAtPos(0, solid == 1 ? 1 : 0, x, y, w, h, mask, tolerance, picture);
}

int MP_CreateMaskAtPosFromColor(int solid, int x, int y, int w, int h, unsigned short *mask, float tolerance,
                                unsigned short *picture)
{
    return createMaskAtPos(1, solid == 1 ? 1 : 0, x, y, w, h, mask, tolerance, picture);
}

int MP_UI_CreateMaskAtPos(int source, int mode, int x, int y, int w, int h, float tolerance, unsigned short *mask,
                          unsigned short *picture)
{
    // Mode 1 adds to the existing mask and any other mode replaces it.
    const int solid = mode == 1 ? 0 : 1;
    if (source == 0)
        return MP_CreateMaskAtPosFromLuminance(solid, x, y, w, h, mask, tolerance, picture);
    if (source == 1)
        return MP_CreateMaskAtPosFromColor(solid, x, y, w, h, mask, tolerance, picture);
    return MP_SP_UNKNOWN_SOURCE;
}

int MP_UI_CreateMaskAtPosFromLuminance(int x, int y, int w, int h, unsigned short *mask, unsigned short *picture,
                                       float tolerance)
{
    // The 0 selects adding to the mask. Note that tolerance comes last here but before the picture
    // in the function called.
    return MP_CreateMaskAtPosFromLuminance(0, x, y, w, h, mask, tolerance, picture);
}

int MP_UI_CreateMaskAtPosFromColor(int x, int y, int w, int h, unsigned short *mask, unsigned short *picture,
                                   float tolerance)
{
    return MP_CreateMaskAtPosFromColor(0, x, y, w, h, mask, tolerance, picture);
}

/* ---- whole-mask operations ------------------------------------------------- */

int MP_MT_CalcSPGrey16Erode(int count, int w, int h, unsigned short *mask) { return morph(0, count, w, h, mask); }

int MP_MT_CalcSPGrey16Dilate(int count, int w, int h, unsigned short *mask) { return morph(1, count, w, h, mask); }

int MP_MT_CalcSPGrey16Smooth(int strong, int w, int h, unsigned short *mask)
{
    MP_LibGuard lock;
    if (w <= 0 || h <= 0)
        return MP_SP_EMPTY_MASK;
    if (!mask)
        return MP_ERR_BUFFER;
    const int side = std::max(w, h);
    // The kernel follows the longer side, with a floor for small masks: a side of 6000 gives 85
    // strong or 28 weak, a side of 1000 gives 18 or 6. The mask is both source and target.
    const int rc = strong ? MP_MT_BlurUnsignedShortBufferKernelSize(std::max(18, side / 70), 3, w, h, mask, mask, 2, 2)
                          : MP_MT_BlurUnsignedShortBufferKernelSize(std::max(6, side / 210), 2, w, h, mask, mask, 2, 2);
    return rc < 0 ? MP_ERR_MEMORY : MP_OK;
}

} // extern "C"
