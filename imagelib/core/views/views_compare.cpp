// Analysis views drawn into ARGB8888 bitmaps: the before/after compare view
// with its divider and luminance marking, the luminance bar, the crop view,
// the selective-geometry view, the magnifier's pixel grid, and the soft
// shadow around subtitles burnt into a saved picture.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "core/views/mp_views.h"
#include "dispatch/mp_frame.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Parameter block that the row tasks below read through p.vars. An entry point zero-initialises
// one on its stack, fills the fields its own task uses and hands over the address, so it has to
// outlive the tasks. The tasks read it as const and write only through the bitmap, picture or grey
// pointers it carries.
struct CompareVars {
    // compare, crop and geometry views
    uint32_t *bitmap;
    int viewW, viewH;
    int imgW, imgH;
    MP_ViewRect rect;
    const unsigned short *first, *second;
    int gammaFirst, gammaSecond, colour;
    // Indexed by absolute view row, not by row within rect; only the rows rect.top..rect.bottom-1
    // are filled.
    const int *splits; // per view row: last column of the first source
    // Lines just outside the coloured area: a pixel keeps its colour when cropL < col < cropR and
    // cropT < row < cropB.
    int cropL, cropR, cropT, cropB;
    int strength;     // geometry overlay, 0..256
    int withGeometry; // geometry values were given
    // subtitle shadow
    unsigned short *picture;
    // The shadow task reads three values per pixel and tests the first; the border task reads one
    // value per pixel.
    const unsigned short *mask;
    // pitch is the picture's row length in pixels, while maskW is the mask's. colStart..colEnd is
    // half-open and in picture columns.
    int pitch, maskW, maskH, boundsLeft, boundsTop, colStart, colEnd;
    // pixel geometries
    int width, height;
    uint16_t *grey;
};

// Rows first..end of the picture rectangle in MP_idealThreadCount bands.
void run_rect_rows(TaskFuncParams TaskParams, MP_TaskFunc task, int first, int end)
{
    // The bands run from 0 to end - first, so first is added back to give the tasks absolute rows.
    MP_ForEachBand(end - first, MP_ThreadBands(), [&](int a, int b) {
        TaskParams.y_start = first + a;
        TaskParams.y_end = first + b;
        C_AddTask(task, TaskParams);
    });
    // Waiting here lets callers free the splits table or the parameter block right after this
    // returns, and keeps their stack-held CompareVars alive while tasks use it.
    C_WaitTasks();
}

// Source coordinates of a view pixel inside the rectangle (nearest).
inline int src_col(int col, const CompareVars &v)
{
    // The product is formed in 64 bits because column times image width can exceed an int. With a
    // rectangle 400 wide and a picture 6000 wide, offset 399 gives 399 * 6000 / 400 = 5985. The
    // rectangle must not be empty, since its width is the divisor.
    const long long c = (long long)(col - v.rect.left) * v.imgW / v.rect.w();
    return mp_clampi((int)c, 0, v.imgW - 1);
}

inline int src_row(int row, const CompareVars &v)
{
    // Rows are mapped in float: offset 150 of 300 rows in a picture 4000 high gives 0.5 * 4000 =
    // row 2000. The clamp catches rounding at the ends.
    const float r = (float)(row - v.rect.top) / (float)v.rect.h() * (float)v.imgH;
    return mp_clampi((int)r, 0, v.imgH - 1);
}

// Stores a result through an optional output pointer; null means the caller doesn't want that
// value.
void set_out(float *p, float v)
{
    if (p)
        *p = v;
}

// The mark table of the compare view: 65536 entries over the quarter sum.
void build_compare_marks(int type, float lo, float hi)
{
    // Half-width of the band that type 1 marks around lo and around hi. With lo = 0.5 the limits
    // are 29788 and 35746, both exclusive, so 29789..35745 are marked. With lo = 0 the lower limit
    // is negative, which keeps value 0 inside the band.
    const float band = 0.045454547f; // 1/22
    int *t = MP_itemp2_table;
    const int l0 = (int)((lo - band) * 65535.0f), l1 = (int)((lo + band) * 65535.0f);
    const int h0 = (int)((hi - band) * 65535.0f), h1 = (int)((hi + band) * 65535.0f);
    const float flo = lo * 65535.0f, fhi = hi * 65535.0f;
    for (int k = 0; k < 65536; ++k) {
        int m = 0;
        const float fk = (float)k;
        // Type 1 marks values near either limit, type 2 those from lo to hi, type 3 those at or
        // beyond the limits. Any other type marks nothing.
        switch (type) {
        case 1: m = (l0 < k && k < l1) || (h0 < k && k < h1); break;
        case 2: m = flo <= fk && fk <= fhi; break;
        case 3: m = fk <= flo || fk >= fhi; break;
        default: break;
        }
        t[k] = m;
    }
}

// Splits the 65536 values into count equal zones and marks those whose bit is set in mask. With
// count 4 and mask 5, bits 0 and 2 mark 0..16383 and 32768..49151. A count of 0 or less leaves the
// table cleared.
void build_zone_marks(int count, int mask)
{
    int *t = MP_itemp2_table;
    for (int k = 0; k < 65536; ++k)
        t[k] = 0;
    if (count <= 0)
        return;
    if (count > 65536)
        count = 65536; // more zones than values mark nothing more
    for (int z = 0; z < count; ++z) {
        // Bits repeat after 32 zones, so zone 32 uses bit 0 again; this also keeps the shift below
        // the width of the type.
        if (!((unsigned)mask >> (z & 31) & 1u))
            continue;
        // A zone ends where the next begins, so uneven divisions leave no gap: three zones start
        // at 0, 21845 and 43690.
        const long long a = (long long)z * 65536 / count;
        long long b = (long long)(z + 1) * 65536 / count;
        if (b > 65536)
            b = 65536;
        for (long long k = a; k < b; ++k)
            t[k] = 1;
    }
}

// Shared body of both compare entry points. It works out one split column per view row, fills the
// mark table and, if needed, the gamma table, then lets the row tasks combine the two sources.
// Returns 0 for missing buffers, a view without pixels or a failed allocation. A picture without
// pixels still returns 1, with the view filled by background.
int draw_compare(int viewW, int viewH, uint32_t *bitmap, int imgW, int imgH, const unsigned short *first, float x0,
                 float y0, float x1, float y1, const unsigned short *second, int gammaFirst, int gammaSecond, int swap,
                 int colour, int markType, float lo, float hi, int zoneCount, int zoneMask, bool zones)
{
    if (!bitmap || !first || !second || viewW < 1 || viewH < 1)
        return 0;
    const MP_ViewRect r = mp_view_letterbox(viewW, viewH, imgW, imgH);
    int *splits = (int *)std::malloc((size_t)viewH * sizeof(int));
    if (!splits)
        return 0;
    // Held until return, because the tables filled below are global and the tasks read them while
    // drawing.
    MP_LibGuard g;
    mp_view_fill_background(bitmap, viewW, viewH, r);
    if (r.empty()) {
        std::free(splits);
        return 1;
    }

    // Divider points, the upper one first; values far outside only extend it.
    x0 = mp_clampf(mp_finite_or(x0, 0.0f), -1000.0f, 1000.0f);
    y0 = mp_clampf(mp_finite_or(y0, 0.0f), -1000.0f, 1000.0f);
    x1 = mp_clampf(mp_finite_or(x1, 0.0f), -1000.0f, 1000.0f);
    y1 = mp_clampf(mp_finite_or(y1, 0.0f), -1000.0f, 1000.0f);
    if (y0 > y1) {
        float t = x0;
        x0 = x1, x1 = t;
        t = y0, y0 = y1, y1 = t;
    }
    // Divider points are fractions of the rectangle: 0 is its first row or column, 1 its last.
    const int E = r.h() - 1, F = r.w() - 1;
    const int r0 = r.top + (int)((float)E * y0);
    // Nearly level divider: rows above r0 get the first source across their full width, the rest
    // split at the left edge. Testing this first also covers two coinciding points and keeps such
    // small height differences out of the slanted case.
    if (std::fabs(y1 - y0) <= 0.01f) {
        for (int k = r.top; k < r.bottom; ++k)
            splits[k] = k < r0 ? r.right : r.left;
    } else if (std::fabs(x1 - x0) <= 0.01f) {
        // Nearly upright divider: one column serves all rows.
        const int s = r.left + (int)((float)F * x0);
        for (int k = r.top; k < r.bottom; ++k)
            splits[k] = s;
    } else {
        const float xa = (float)(r.left + (int)((float)F * x0));
        const float xb = (float)(r.left + (int)((float)F * x1));
        // Number of row steps over which t goes from 0 to 1. With top 0, E = 100, y0 = 0.25 and y1
        // = 0.75, r0 is 25 and J is 75 - 25 - 1 = 49, so t is 0 at row 25 and 1 at row 74. Rows
        // beyond these points extend the line with t below 0 or above 1.
        const int J = r.top + (int)((float)E * y1) - r0 - 1;
        // In a low rectangle both points can fall on the same or adjacent rows, making J 0 or
        // negative; a slope of 1 then avoids the division.
        const float w = J > 0 ? 1.0f / (float)J : 1.0f;
        for (int k = r.top; k < r.bottom; ++k) {
            const float t = (float)(k - r0) * w;
            // A steep extension can run far outside the view; the limit keeps the conversion to
            // int in range, and the task later clamps to the rectangle.
            splits[k] = (int)mp_clampf((1.0f - t) * xa + t * xb, -1e9f, 1e9f);
        }
    }

    if (zones)
        build_zone_marks(zoneCount, zoneMask);
    else
        build_compare_marks(markType, mp_finite_or(lo, 0.0f), mp_finite_or(hi, 0.0f));
    // The gamma table is rebuilt only if a source uses it, since the tasks don't read it
    // otherwise.
    if (gammaFirst || gammaSecond)
        mp_build_display_gamma_table(MP_hdrgammavalue);
    // Each gamma flag moves with its source. The divider stays put, so the pictures trade sides.
    if (swap) {
        const unsigned short *t = first;
        first = second, second = t;
        const int gt = gammaFirst;
        gammaFirst = gammaSecond, gammaSecond = gt;
    }

    CompareVars TaskParamsV{};

    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &TaskParamsV);
    TaskParamsV.bitmap = bitmap;
    TaskParamsV.viewW = viewW, TaskParamsV.viewH = viewH;
    TaskParamsV.imgW = imgW, TaskParamsV.imgH = imgH;
    TaskParamsV.rect = r;
    TaskParamsV.first = first, TaskParamsV.second = second;
    TaskParamsV.gammaFirst = gammaFirst, TaskParamsV.gammaSecond = gammaSecond;
    TaskParamsV.colour = colour;
    TaskParamsV.splits = splits;
    run_rect_rows(TaskParams, MP_task_previewCompareView, r.top, r.bottom);
    std::free(splits);
    return 1;
}

} // namespace

extern "C" {

// ---- compare view -----------------------------------------------------------

int MP_UI_previewCompareViewCalcValues(int viewW, int viewH, int imgW, int imgH, float *left, float *top, float *right,
                                       float *bottom)
{
    const MP_ViewRect r = mp_view_letterbox(viewW, viewH, imgW, imgH);
    // A view size of 0 or less is replaced by 1 to avoid dividing by zero. A rectangle from 50 to
    // 150 in a view 200 wide gives left 0.25 and right 0.75.
    const float vw = viewW > 0 ? (float)viewW : 1.0f, vh = viewH > 0 ? (float)viewH : 1.0f;
    set_out(left, (float)(r.left < viewW ? r.left : viewW) / vw);
    set_out(top, (float)(r.top < viewH ? r.top : viewH) / vh);
    set_out(right, (float)r.right / vw);
    set_out(bottom, (float)r.bottom / vh);
    return 1;
}

// Draws rows of the compare view with nearest sampling. Needs the mark table filled for 65536
// entries, and the gamma table too when either gamma flag is set.
void MP_task_previewCompareView(TaskFuncParams p)
{
    const CompareVars &v = *(const CompareVars *)p.vars;
    const int *gamma = MP_itemp_table, *marks = MP_itemp2_table;
    for (int row = p.y_start; row < p.y_end; ++row) {
        // A slanted divider can leave the rectangle, so its column is brought back in. The split
        // column itself belongs to the first source.
        const int s = mp_clampi(v.splits[row], v.rect.left, v.rect.right - 1);
        const size_t srow = (size_t)src_row(row, v) * v.imgW;
        uint32_t *d = v.bitmap + (size_t)row * v.viewW;
        for (int col = v.rect.left; col < v.rect.right; ++col) {
            const bool isFirst = col <= s;
            const unsigned short *px = (isFirst ? v.first : v.second) + (srow + src_col(col, v)) * 3;
            const int useGamma = isFirst ? v.gammaFirst : v.gammaSecond;
            // Weighted brightness of the untouched 16-bit values, taken before gamma. Its maximum
            // is (4 * 65535) >> 2 = 65535, the last index of the mark table.
            const int q = ((int)px[0] + 2 * (int)px[1] + (int)px[2]) >> 2;
            int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = (useGamma ? gamma[px[k]] : (int)px[k]) >> 8;
            // Marked pixels are inverted along two crossing diagonals that repeat every 4 pixels.
            // Rows 0 and 2 hit columns 0 and 2, row 1 column 1 and row 3 column 3, so 6 of 16
            // pixels change and the picture stays recognisable.
            if (marks[q] && ((col & 3) == (row & 3) || ((row + col) & 3) == 2))
                c[0] = 255 - c[0], c[1] = 255 - c[1], c[2] = 255 - c[2];
            // Greying comes after the inversion, so the marking remains visible without colour.
            if (!v.colour) {
                const int gr = (c[0] + c[1] + c[2]) / 3;
                c[0] = c[1] = c[2] = gr;
            }
            d[col] = mp_argb((uint32_t)c[0], (uint32_t)c[1], (uint32_t)c[2]);
        }
    }
}

int MP_UI_previewCompareViewLumMode(int viewW, int viewH, uint32_t *bitmap, int imgW, int imgH,
                                    const unsigned short *first, float x0, float y0, float x1, float y1, float lo,
                                    float hi, const unsigned short *second, int gammaFirst, int gammaSecond, int swap,
                                    int markType, int colour)
{
    // Marks by luminance limits; the zone arguments are unused in this mode.
    return draw_compare(viewW, viewH, bitmap, imgW, imgH, first, x0, y0, x1, y1, second, gammaFirst, gammaSecond, swap,
                        colour, markType, lo, hi, 0, 0, false);
}

int MP_UI_previewCompareView(int viewW, int viewH, uint32_t *bitmap, int imgW, int imgH, const unsigned short *first,
                             float x0, float y0, float x1, float y1, const unsigned short *second, int gammaFirst,
                             int gammaSecond, int swap, int zoneCount, int zoneMask, int colour)
{
    // Marks by zone mask; type and limits are unused in this mode.
    return draw_compare(viewW, viewH, bitmap, imgW, imgH, first, x0, y0, x1, y1, second, gammaFirst, gammaSecond, swap,
                        colour, 0, 0.0f, 0.0f, zoneCount, zoneMask, true);
}

// ---- luminance bar ----------------------------------------------------------

int MP_UI_previewCompareViewBarLumMode(int width, int height, uint32_t *bitmap, int markType, int phase, float lo,
                                       float hi)
{
    if (!bitmap || width <= 0 || height <= 0)
        return 0;
    lo = mp_finite_or(lo, 0.0f);
    hi = mp_finite_or(hi, 0.0f);
    MP_LibGuard g;
    // Only the first 256 entries are overwritten here. That doesn't disturb the compare view,
    // which refills the whole table before each draw.
    int *t = MP_itemp2_table;
    const float band = 0.045454547f;
    // The same bands as in the compare view on a 0..255 scale: lo = 0.5 gives 115 and 139, marking
    // 116..138.
    const int l0 = (int)((lo - band) * 255.0f), l1 = (int)((lo + band) * 255.0f);
    const int h0 = (int)((hi - band) * 255.0f), h1 = (int)((hi + band) * 255.0f);
    const float flo = lo * 255.0f, fhi = hi * 255.0f;
    for (int i = 0; i < 256; ++i) {
        const float fi = (float)i;
        int m = 0;
        switch (markType) {
        case 1: m = (l0 < i && i < l1) || (h0 < i && i < h1); break;
        case 2: m = flo < fi && fi <= fhi; break;
        case 3: m = fi < flo || fi >= fhi; break;
        default: break;
        }
        t[i] = m;
    }
    // Brings any phase, negative ones included, into 0..5, the period of the stripe pattern: -1
    // becomes 5. Raising the phase shifts the stripes vertically.
    const int ph = ((phase % 6) + 6) % 6;
    for (int i = 0; i < width; ++i) {
        // Brightness this column stands for, 0 on the left up to 254 at most, and the index into
        // the marks.
        const int A = (int)((long long)i * 255 / width);
        // Without a mark type the ramp is squeezed into 63..126.
        const int base = markType == 0 ? 63 + A / 4 : A;
        bool tick = false;
        // Ten ticks divide the bar into eleven parts, at columns 10, 20 .. 100 for a width of 110.
        // The two end columns never carry one.
        if (i > 0 && i < width - 1)
            for (int k = 1; k <= 10 && !tick; ++k)
                tick = i == (int)((long long)k * width / 11);
        // Ticks run against the ramp to stand out: 151 where A is 0, 24 where A is 254.
        const int C = tick ? (303 - A) >> 1 : base;
        // In marked columns the stripes mix the column's shade with its inverse, weighted 176 to
        // 80 out of 256, so the result fits a byte. A plain black column gives 20400 >> 8 = 79. In
        // unmarked columns the stripe takes the base shade, which breaks ticks into dashes.
        const int E = t[A] ? (C * 176 + (255 - A) * 80) >> 8 : base;
        const uint32_t wc = mp_argb((uint32_t)C, (uint32_t)C, (uint32_t)C);
        const uint32_t we = mp_argb((uint32_t)E, (uint32_t)E, (uint32_t)E);
        // Rows of the two stripes in this column. From column 0 to 5, im goes 0, 1, 2, 3, 4, 5 and
        // im2 goes 4, 3, 2, 1, 0, 5, which draws crossing diagonals.
        const int im = i % 6, im2 = 5 - (i + 1) % 6;
        for (int j = 0; j < height; ++j) {
            const int pj = (ph + j) % 6;
            bitmap[(size_t)j * width + i] = (pj == im || pj == im2) ? we : wc;
        }
    }
    return 1;
}

// ---- crop view ----------------------------------------------------------------

void MP_task_previewCropView(TaskFuncParams p)
{
    const CompareVars &v = *(const CompareVars *)p.vars;
    for (int row = p.y_start; row < p.y_end; ++row) {
        const size_t srow = (size_t)src_row(row, v) * v.imgW;
        uint32_t *d = v.bitmap + (size_t)row * v.viewW;
        const bool rowIn = v.cropT < row && row < v.cropB;
        for (int col = v.rect.left; col < v.rect.right; ++col) {
            const float fx = (float)(col - v.rect.left) / (float)v.rect.w() * (float)v.imgW;
            const unsigned short *px = v.first + (srow + mp_clampi((int)fx, 0, v.imgW - 1)) * 3;
            const uint32_t R = px[0] >> 8, G = px[1] >> 8, B = px[2] >> 8;
            if (rowIn && v.cropL < col && col < v.cropR) {
                d[col] = mp_argb(R, G, B);
            } else {
                // Outside the crop, brightness is lifted by 32 and halved, so black becomes 16 and
                // white 143.
                const uint32_t gr = (((R + 2 * G + B) >> 2) + 32) >> 1;
                d[col] = mp_argb(gr, gr, gr);
            }
        }
    }
}

int MP_UI_previewCropView(int viewW, int viewH, uint32_t *bitmap, int imgW, int imgH, const unsigned short *src,
                          float cropLeft, float cropTop, float cropRight, float cropBottom, float *left, float *top,
                          float *right, float *bottom)
{
    if (!bitmap || !src || viewW < 1 || viewH < 1) {
        // Without usable input, the outputs that were passed are set to -1.
        set_out(left, -1.0f), set_out(top, -1.0f), set_out(right, -1.0f), set_out(bottom, -1.0f);
        return 0;
    }
    const MP_ViewRect r = mp_view_letterbox(viewW, viewH, imgW, imgH);
    set_out(left, (float)r.left / (float)viewW);
    set_out(top, (float)r.top / (float)viewH);
    set_out(right, (float)r.right / (float)viewW);
    set_out(bottom, (float)r.bottom / (float)viewH);
    // A call that passes left, top and right gets the fractions and leaves the bitmap untouched.
    // To draw, at least one of these three must be null; bottom isn't tested.
    if (left && top && right)
        return 1; // only the frame was asked for

    MP_LibGuard g;
    // The empty rectangle makes the fill cover the whole view, so a picture without pixels still
    // leaves a defined bitmap.
    mp_view_fill_background(bitmap, viewW, viewH, MP_ViewRect{0, 0, 0, 0});
    if (r.empty())
        return 1;
    // Crop fractions limited to a range that keeps every line an int.
    cropLeft = mp_clampf(mp_finite_or(cropLeft, 0.0f), -4.0f, 4.0f);
    cropTop = mp_clampf(mp_finite_or(cropTop, 0.0f), -4.0f, 4.0f);
    cropRight = mp_clampf(mp_finite_or(cropRight, 1.0f), -4.0f, 4.0f);
    cropBottom = mp_clampf(mp_finite_or(cropBottom, 1.0f), -4.0f, 4.0f);
    CompareVars v{};
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    v.bitmap = bitmap;
    v.viewW = viewW, v.viewH = viewH, v.imgW = imgW, v.imgH = imgH;
    v.rect = r;
    v.first = src;
    v.cropL = r.left + MP_f2int((float)(r.w() - 1) * cropLeft) - (cropLeft >= 0.5f ? 1 : 0);
    v.cropR = r.left + MP_f2int((float)(r.w() - 1) * cropRight) + (cropRight <= 0.5f ? 1 : 0);
    v.cropT = r.top + MP_f2int((float)(r.h() - 1) * cropTop) - (cropTop >= 0.5f ? 1 : 0);
    v.cropB = r.top + MP_f2int((float)(r.h() - 1) * cropBottom) + (cropBottom <= 0.5f ? 1 : 0);
    run_rect_rows(TaskParams, MP_task_previewCropView, r.top, r.bottom);
    return 1;
}

// ---- geometry view ----------------------------------------------------------

int MP_UI_previewGeometryViewCalcValues(int viewW, int viewH, int imgW, int imgH, float *left, float *top, float *right,
                                        float *bottom)
{
    // Sizes of 0 or less keep these zeros, and the call still returns 1.
    float l = 0.0f, t = 0.0f, rr = 0.0f, b = 0.0f;
    if (viewW > 0 && viewH > 0 && imgW > 0 && imgH > 0) {
        const float vw = (float)viewW, vh = (float)viewH;
        // Fits in float without rounding to whole pixels, unlike the integer rectangle used for
        // drawing. A 100 x 100 picture in a 200 x 100 view has fittedW 100, so l is 50 and rr 150,
        // reported as 0.25 and 0.75.
        const float fittedW = vh * (float)imgW / (float)imgH;
        if (vw < fittedW) {
            const float fittedH = (float)imgH * vw / (float)imgW;
            t = (vh - fittedH) * 0.5f, b = t + fittedH, l = 0.0f, rr = vw;
        } else {
            l = (vw - fittedW) * 0.5f, rr = l + fittedW, t = 0.0f, b = vh;
        }
        l = mp_clampf(l, 0.0f, vw) / vw, rr = mp_clampf(rr, 0.0f, vw) / vw;
        t = mp_clampf(t, 0.0f, vh) / vh, b = mp_clampf(b, 0.0f, vh) / vh;
    }
    set_out(left, l), set_out(top, t), set_out(right, rr), set_out(bottom, b);
    return 1;
}

void MP_task_previewGeometryView(TaskFuncParams p)
{
    const CompareVars &v = *(const CompareVars *)p.vars;
    MP_Params *params = p.params;
    // If geometry was given but geometry_needed is not positive, the picture is still dimmed by
    // strength, with no overlay added.
    const bool active = v.withGeometry && params && params->geometry_needed > 0;
    const int g = v.strength;
    for (int row = p.y_start; row < p.y_end; ++row) {
        uint32_t *d = v.bitmap + (size_t)row * v.viewW;
        // Dividing by the height plus 1 keeps the sample position below imgH on the last row; x
        // does the same with the width.
        const float y = (float)(row - v.rect.top) * (float)v.imgH / (float)(v.rect.h() + 1);
        for (int col = v.rect.left; col < v.rect.right; ++col) {
            const float x = (float)(col - v.rect.left) * (float)v.imgW / (float)(v.rect.w() + 1);
            int c[3];
            MP_tex2D16intBilinearToInt(v.imgW, v.imgH, v.first, &c[0], &c[1], &c[2], x, y);
            if (!v.withGeometry) {
                d[col] = mp_argb((uint32_t)c[0] >> 8, (uint32_t)c[1] >> 8, (uint32_t)c[2] >> 8);
                continue;
            }
            int o = 0;
            // Opacity is evaluated in rectangle coordinates, matching the size passed to
            // MP_calcPrepareGeometry.
            if (active)
                o = (int)(MP_calcGeometryMethodOpacity(col - v.rect.left, row - v.rect.top, v.rect.w(), v.rect.h(), 0,
                                                       params) *
                          65535.0f);
            // Blends overlay and picture with weights that sum to 256. The shift by 17 instead of
            // 16 also halves the result: with g = 128 and both inputs 65535, the sum 16776960
            // becomes 127.
            for (int k = 0; k < 3; ++k)
                c[k] = active ? (o * g + (256 - g) * c[k]) >> 17 : ((256 - g) * c[k]) >> 17;
            d[col] = mp_argb((uint32_t)c[0], (uint32_t)c[1], (uint32_t)c[2]);
        }
    }
}

int MP_UI_previewGeometryViewGeometries(int viewW, int viewH, uint32_t *bitmap, int imgW, int imgH,
                                        const unsigned short *src, float strength, const float *geometry, int count)
{
    // Refused while calculating mode is on, before the guard is taken or the bitmap touched.
    if (MP_UI_GetIsCalculatingMode() || !bitmap || !src || viewW < 1 || viewH < 1)
        return 0;
    MP_LibGuard g;
    const MP_ViewRect r = mp_view_letterbox(viewW, viewH, imgW, imgH);
    mp_view_fill_background(bitmap, viewW, viewH, r);
    if (r.empty())
        return 1;
    // A zeroed parameter block whose row 0 holds the caller's geometry.
    MP_Params *params = (MP_Params *)std::calloc(1, sizeof(MP_Params));
    if (!params)
        return 0;
    // Without geometry values the picture is drawn undimmed and strength has no effect.
    const bool withGeometry = geometry && count > 0;
    if (withGeometry) {
        // A parameter row holds MP_MAX_PARAMETERSETS values: never copy more.
        const int n = count < MP_MAX_PARAMETERSETS ? count : MP_MAX_PARAMETERSETS;
        std::memcpy(params->p[0], geometry, (size_t)n * sizeof(float));
        // Must follow the copy into row 0 and precede the tasks, which evaluate the geometry from
        // this block.
        MP_calcPrepareGeometry(r.w(), r.h(), 0, params);
    }
    CompareVars v{};
    TaskFuncParams TaskParams = MP_TaskOf(params, &v);
    v.bitmap = bitmap;
    v.viewW = viewW, v.viewH = viewH, v.imgW = imgW, v.imgH = imgH;
    v.rect = r;
    v.first = src;
    v.strength = (int)(mp_clampf(strength, 0.0f, 1.0f) * 256.0f);
    v.withGeometry = withGeometry;
    run_rect_rows(TaskParams, MP_task_previewGeometryView, r.top, r.bottom);
    std::free(params);
    return 1;
}

// ---- pixel grid of the magnifier ----------------------------------------------

void MP_UI_previewPixelGrid(int viewW, int viewH, int gridW, int gridH, const uint32_t *cells, uint32_t *bitmap)
{
    if (!cells || !bitmap || gridW <= 0 || gridH <= 0 || viewW <= 0 || viewH <= 0)
        return;
    // Cells have whole-pixel sizes, so a remainder at the right and bottom is not written: a view
    // 100 wide with 9 cells gives cw = 11 and draws columns 0..98. A view smaller than the grid
    // draws nothing.
    const int cw = viewW / gridW, ch = viewH / gridH;
    if (cw < 1 || ch < 1)
        return;
    // With an even count the middle is the later of the two central cells, index 5 of 10. Its
    // outline is white.
    const int midX = gridW / 2, midY = gridH / 2;
    for (int gy = 0; gy < gridH; ++gy)
        for (int gx = 0; gx < gridW; ++gx) {
            const uint32_t fill = cells[(size_t)gy * gridW + gx] | 0xFF000000u;
            const uint32_t line = (gx == midX && gy == midY) ? 0xFFFFFFFFu : 0xFF2E2E2Eu;
            for (int y = gy * ch; y < gy * ch + ch; ++y) {
                uint32_t *d = bitmap + (size_t)y * viewW;
                const bool edgeY = y == gy * ch || y == gy * ch + ch - 1;
                for (int x = gx * cw; x < gx * cw + cw; ++x) {
                    const bool edgeX = x == gx * cw || x == gx * cw + cw - 1;
                    // The outline lies inside the cell, so a cell less than 3 pixels wide or high
                    // shows no fill.
                    if (!edgeX && !edgeY)
                        d[x] = fill;
                    else if (x == 0 || y == 0 || x == viewW - 1 || y == viewH - 1)
                        d[x] = 0xFFFFFFFFu;
                    else
                        d[x] = line;
                }
            }
        }
}

// ---- subtitle shadow ------------------------------------------------------------

void MP_task_calcCropViewShadowedText(TaskFuncParams p)
{
    const CompareVars &v = *(const CompareVars *)p.vars;
    // Reach of the shadow. It must match the margin of 5 that the caller adds around the text box.
    const int R = 5;
    for (int y = p.y_start; y < p.y_end; ++y) {
        const int my = y - v.boundsTop;
        if (my < 0 || my >= v.maskH)
            continue;
        // The 11 x 11 window is cut at the mask's edges, and area below is the cut size, so shares
        // stay correct there.
        const int wy0 = my - R < 0 ? 0 : my - R, wy1 = my + R > v.maskH - 1 ? v.maskH - 1 : my + R;
        for (int x = v.colStart; x < v.colEnd; ++x) {
            const int mx = x - v.boundsLeft;
            if (mx < 0 || mx >= v.maskW || v.mask[((size_t)my * v.maskW + mx) * 3] != 0)
                continue; // outside the mask, or text itself
            const int wx0 = mx - R < 0 ? 0 : mx - R, wx1 = mx + R > v.maskW - 1 ? v.maskW - 1 : mx + R;
            int count = 0;
            for (int yy = wy0; yy <= wy1; ++yy) {
                const unsigned short *m = v.mask + ((size_t)yy * v.maskW + wx0) * 3;
                for (int xx = wx0; xx <= wx1; ++xx, m += 3)
                    count += m[0] != 0;
            }
            if (!count)
                continue;
            const int area = (wx1 - wx0 + 1) * (wy1 - wy0 + 1);
            // The pixel keeps the share of its window that is free of text. With 30 text pixels
            // out of 121, w is (int)(91 / 121 * 256) = 192, and a value of 40000 becomes 30000.
            // The centre is not text, so count stays below area.
            const int w = (int)((float)(area - count) / (float)area * 256.0f);
            unsigned short *px = v.picture + ((size_t)y * v.pitch + x) * 3;
            for (int k = 0; k < 3; ++k)
                px[k] = (unsigned short)((w * px[k]) >> 8);
        }
    }
}

void MP_UI_calcCropViewShadowedText(unsigned short *picture, const unsigned short *mask, int pitch, int maskW,
                                    int maskH, int textLeft, int textRight, int textTop, int textBottom, int boundsLeft,
                                    int boundsRight, int boundsTop, int boundsBottom)
{
    if (!picture || !mask || pitch <= 0 || maskW <= 0 || maskH <= 0)
        return;
    // Raises a limit to the lower bound, then caps it at the upper one. With bounds 0..100, text
    // from 3 to 98 widens to -2 and 103 and ends as 0..100. Pixels further away have no text
    // within reach.
    auto area = [](int bound, int lo, int cap) {
        const int v = bound > lo ? bound : lo;
        return v < cap ? v : cap;
    };
    const int c0 = area(boundsLeft, textLeft - 5, boundsRight), c1 = area(boundsLeft, textRight + 5, boundsRight);
    const int r0 = area(boundsTop, textTop - 5, boundsBottom), r1 = area(boundsTop, textBottom + 5, boundsBottom);
    const int c1p = c1 < pitch ? c1 : pitch; // never past the picture's row
    // Negative starts are refused because they would turn into huge offsets in the size_t
    // arithmetic. The picture's height isn't passed in, so the caller must keep boundsBottom
    // within it.
    if (c1p <= c0 || r1 <= r0 || c0 < 0 || r0 < 0)
        return;
    MP_LibGuard g;
    CompareVars v{};
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    v.picture = picture, v.mask = mask;
    v.pitch = pitch, v.maskW = maskW, v.maskH = maskH;
    v.boundsLeft = boundsLeft, v.boundsTop = boundsTop;
    v.colStart = c0, v.colEnd = c1p;
    run_rect_rows(TaskParams, MP_task_calcCropViewShadowedText, r0, r1);
}

// ---- geometry maps ------------------------------------------------------------

void MP_Task_calcPixelGeomtries(TaskFuncParams p)
{
    const CompareVars &v = *(const CompareVars *)p.vars;
    MP_Params *params = p.params;
    const bool active = params->geometry_needed > 0;
    for (int y = p.y_start; y < p.y_end; ++y) {
        uint16_t *d = v.grey + (size_t)y * v.width;
        for (int x = 0; x < v.width; ++x)
            d[x] = active ? (uint16_t)(int)(MP_calcGeometryMethodOpacity(x, y, v.width, v.height, 0, params) * 65535.0f)
                          : (uint16_t)65535;
    }
}

int MP_UI_calcPixelGeomtries(int width, int height, uint16_t *unused, uint16_t *dst, int unused2, int unused3,
                             MP_Params *params)
{
    (void)unused, (void)unused2, (void)unused3;
    // Here 0 means success, unlike the preview calls, which return 1. An empty size also counts as
    // success and writes nothing.
    if (!dst || !params)
        return MP_ERR_BUFFER;
    if (width <= 0 || height <= 0)
        return 0;
    MP_LibGuard g;
    MP_calcPrepareGeometry(width, height, 0, params);
    CompareVars TaskParamsV{};
    TaskFuncParams TaskParams = MP_TaskOf(params, &TaskParamsV);
    TaskParamsV.width = width, TaskParamsV.height = height;
    TaskParamsV.grey = dst;
    MP_RunBlocks(MP_Task_calcPixelGeomtries, TaskParams, height, 0);
    return 0;
}

void MP_Task_calcPixelGeomtriesBorder(TaskFuncParams p)
{
    const CompareVars &v = *(const CompareVars *)p.vars;
    const int W = v.width, H = v.height;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            bool zero = false, nonzero = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    // Leaves a diamond of 13 pixels, those at most 2 steps away counted
                    // horizontally plus vertically.
                    if (std::abs(dx) + std::abs(dy) > 2)
                        continue;
                    // Positions beyond the edge repeat the nearest edge pixel, so the picture's
                    // own edge doesn't count as a border.
                    const int xx = mp_clampi(x + dx, 0, W - 1), yy = mp_clampi(y + dy, 0, H - 1);
                    if (v.mask[(size_t)yy * W + xx])
                        nonzero = true;
                    else
                        zero = true;
                }
            // A mix of zero and non-zero mask values means the outline runs through here. The
            // pixel moves halfway to white: 20001 becomes 42768.
            if (zero && nonzero) {
                unsigned short *px = v.picture + ((size_t)y * W + x) * 3;
                for (int k = 0; k < 3; ++k)
                    px[k] = (unsigned short)(((int)px[k] + 65535) >> 1);
            }
        }
}

// Draws the outline of the mask into the picture in place. Both are width x height without row
// padding, the picture with three values per pixel. The tasks read neighbours from the mask alone,
// so pixels already brightened don't affect later ones.
void MP_UI_calcPixelGeomtriesBorder(int width, int height, unsigned short *picture, const unsigned short *mask)
{
    if (!picture || !mask || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    CompareVars TaskParamsV{};
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &TaskParamsV);
    TaskParamsV.width = width, TaskParamsV.height = height;
    TaskParamsV.picture = picture, TaskParamsV.mask = mask;
    MP_RunBlocks(MP_Task_calcPixelGeomtriesBorder, TaskParams, height, 0);
}

} // extern "C"
