#include "ccropgeometry.h"
#include "mp_log.h"

#include "tools/scropdata.h"

#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The pixel boundary nearest to a float product that may be out of range:
// a side drawn on a view smaller than the picture lies between two
// boundaries, and cutting toward zero would move every right and bottom
// side inward.
int Nearest(float v)
{
    if (!std::isfinite(v))
        return 0;
    return int(std::lround(std::clamp(v, -1.0e9f, 1.0e9f)));
}

// The span [*lo, *hi) becomes `extent` whole pixels about the same centre;
// an odd difference leaves the extra pixel after the span.
void Centre(int *lo, int *hi, int extent)
{
    const long long s = (long long)(*lo) + *hi - extent;
    const long long first = s >= 0 ? s / 2 : -((1 - s) / 2);
    *lo = int(std::clamp(first, -2000000000LL, 2000000000LL));
    *hi = int(std::clamp(first + extent, -2000000000LL, 2000000000LL));
}

// As Centre, for a frame drawn on a view: a difference within the view's
// precision (a hundredth of the span) is taken from the side that was
// moved, so an edge left on the picture's border [0, limit] keeps its
// pixels; a larger one is taken about the centre.
void Fit(int *lo, int *hi, int extent, int limit)
{
    const long long cut = (long long)(*hi) - *lo - extent;
    if (cut > 0 && cut * 100 <= (long long)(*hi) - *lo) {
        const bool low = *lo <= 0, high = *hi >= limit;
        if (high && !low) {
            *lo = *hi - extent;
            return;
        }
        if (low && !high) {
            *hi = *lo + extent;
            return;
        }
    }
    Centre(lo, hi, extent);
}

void Store(int *p, int v)
{
    if (p)
        *p = v;
}

} // namespace

void CCropGeometry::FitToAspect(float r, int W, int H, int *px1, int *py1, int *px2, int *py2)
{
    int x1 = *px1, y1 = *py1, x2 = *px2, y2 = *py2;
    const int dw = x2 - x1, dh = y2 - y1;
    if (dw > 0 && dh > 0 && r > 0.0f && std::isfinite(r)) {
        // A ratio within a thousandth of 1 is the square.
        const double a = std::fabs(r - 1.0f) < 0.001f ? 1.0 : double(r);
        // The whole-pixel extents that meet the ratio: the width for the
        // frame's height and the height for its width. Rounded, so that a
        // frame that meets the ratio already keeps its size.
        const long long forHeight = std::llround(std::min(double(dh) * a, 2.0e9));
        const long long forWidth = std::llround(std::min(double(dw) / a, 2.0e9));
        // A frame from edge to edge is exact in that direction, the other
        // side only as exact as the view the frame was drawn on: the edges
        // are kept and the other side takes the ratio's extent, also when
        // that is a few pixels longer, within the view's precision (a
        // hundredth of the side), and the picture holds them. Otherwise the
        // fit only shortens a side: a frame is never grown by pixels the
        // user did not take in.
        const auto within = [](long long extent, int side, int limit) {
            return extent <= side || (extent <= limit && (extent - side) * 100 <= side);
        };
        const bool wholeWidth = x1 <= 0 && x2 >= W;
        const bool wholeHeight = y1 <= 0 && y2 >= H;
        if (wholeWidth && within(forWidth, dh, H))
            Fit(&y1, &y2, int(forWidth), H);
        else if (wholeHeight && within(forHeight, dw, W))
            Fit(&x1, &x2, int(forHeight), W);
        else if (forHeight < dw)
            Fit(&x1, &x2, int(forHeight), W);
        else if (forWidth < dh)
            Fit(&y1, &y2, int(forWidth), H);
    }
    if (x1 < 0) {
        x2 -= x1;
        x1 = 0;
    }
    if (x2 > W) {
        x1 -= x2 - W;
        x2 = W;
    }
    if (y1 < 0) {
        y2 -= y1;
        y1 = 0;
    }
    if (y2 > H) {
        y1 -= y2 - H;
        y2 = H;
    }
    *px1 = std::clamp(x1, 0, W);
    *px2 = std::clamp(x2, 0, W);
    *py1 = std::clamp(y1, 0, H);
    *py2 = std::clamp(y2, 0, H);
}

int CCropGeometry::Calculate(const SCropData *crop, int W, int H, int *px1, int *px2, int *py1, int *py2)
{
    if (crop == nullptr || W < 1 || H < 1) {
        Store(px1, 0);
        Store(px2, kMinimumSide);
        Store(py1, 0);
        Store(py2, kMinimumSide);
        return eNoData;
    }
    qCDebug(lcTrace, "Crop_f: %f,%f - %f,%f", crop->RRectCropRel.Left(), crop->RRectCropRel.Right(),
            crop->RRectCropRel.Top(), crop->RRectCropRel.Bottom());
    int x1 = Nearest(crop->RRectCropRel.Left() * float(W));
    int y1 = Nearest(crop->RRectCropRel.Top() * float(H));
    int x2 = Nearest(crop->RRectCropRel.Right() * float(W));
    int y2 = Nearest(crop->RRectCropRel.Bottom() * float(H));
    qCDebug(lcTrace, "Crop_i: %d,%d - %d,%d", x1, y1, x2, y2);

    const float r = crop->fAspectRatio;
    if (r > 0.0f && std::isfinite(r)) {
        const float initial = y2 != y1 ? float(x2 - x1) / float(y2 - y1) : 0.0f;
        FitToAspect(r, W, H, &x1, &y1, &x2, &y2);
        qCDebug(lcTrace, "Corrected: %d,%d - %d,%d - s(%d,%d)", x1, y1, x2, y2, W, H);
        if (MP_UI_GetShowExecuteKernelOutput() != 0 && y2 != y1)
            qCDebug(lcTrace, "Initial Ratio: %f\nFinal Ratio: %f", initial, float(x2 - x1) / float(y2 - y1));
    }

    x1 = std::max(x1, 0);
    x2 = std::min(x2, W);
    y1 = std::max(y1, 0);
    y2 = std::min(y2, H);

    bool enlarged = false;
    while (x2 - x1 < kMinimumSide && !(x1 == 0 && x2 == W)) {
        x1 = std::max(x1 - 1, 0);
        x2 = std::min(x2 + 1, W);
        enlarged = true;
    }
    while (y2 - y1 < kMinimumSide && !(y1 == 0 && y2 == H)) {
        y1 = std::max(y1 - 1, 0);
        y2 = std::min(y2 + 1, H);
        enlarged = true;
    }
    Store(px1, x1);
    Store(px2, x2);
    Store(py1, y1);
    Store(py2, y2);
    return enlarged ? eEnlarged : eUsed;
}
