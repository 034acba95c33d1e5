#include "ccropgeometry.h"

#include "scropdata.h"

#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Truncation toward zero of a float product that may be out of range.
int Trunc(float v)
{
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(v, -1.0e9f, 1.0e9f));
}

void Store(int* p, int v)
{
    if (p)
        *p = v;
}

} // namespace

void CCropGeometry::FitToAspect(float r, int W, int H, int* px1, int* py1, int* px2, int* py2)
{
    int x1 = *px1, y1 = *py1, x2 = *px2, y2 = *py2;
    const float dw = float(x2 - x1), dh = float(y2 - y1);
    const float cx = float(x1 + x2) / 2.0f, cy = float(y1 + y2) / 2.0f;
    if (dw > 0.0f && dh > 0.0f) {
        if (std::fabs(r - 1.0f) < 0.001f) {
            if (dw > dh) {
                x1 = Trunc(cx - dh / 2.0f);
                x2 = Trunc(cx + dh / 2.0f);
            } else if (dh > dw) {
                y1 = Trunc(cy - dw / 2.0f);
                y2 = Trunc(cy + dw / 2.0f);
            }
        } else if (dw / dh > r) {
            x1 = Trunc(cx - dh * r / 2.0f);
            x2 = Trunc(cx + dh * r / 2.0f);
        } else if (r > dw / dh) {
            y1 = Trunc(cy - dw / r / 2.0f);
            y2 = Trunc(cy + dw / r / 2.0f);
        }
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

int CCropGeometry::Calculate(const SCropData* crop, int W, int H, int* px1, int* px2, int* py1, int* py2)
{
    if (crop == nullptr || W < 1 || H < 1) {
        Store(px1, 0);
        Store(px2, kMinimumSide);
        Store(py1, 0);
        Store(py2, kMinimumSide);
        return eNoData;
    }
    std::printf("Crop_f: %f,%f - %f,%f\n", crop->RRectCropRel.Left(), crop->RRectCropRel.Right(), crop->RRectCropRel.Top(), crop->RRectCropRel.Bottom());
    int x1 = Trunc(crop->RRectCropRel.Left() * float(W));
    int y1 = Trunc(crop->RRectCropRel.Top() * float(H));
    int x2 = Trunc(crop->RRectCropRel.Right() * float(W));
    int y2 = Trunc(crop->RRectCropRel.Bottom() * float(H));
    std::printf("Crop_i: %d,%d - %d,%d\n", x1, y1, x2, y2);

    const float r = crop->fAspectRatio;
    if (r > 0.0f && std::isfinite(r)) {
        const float initial = y2 != y1 ? float(x2 - x1) / float(y2 - y1) : 0.0f;
        FitToAspect(r, W, H, &x1, &y1, &x2, &y2);
        std::printf("Corrected: %d,%d - %d,%d - s(%d,%d)\n", x1, y1, x2, y2, W, H);
        if (MP_UI_GetShowExecuteKernelOutput() != 0 && y2 != y1)
            std::printf("Initial Ratio: %f\nFinal Ratio: %f\n", initial, float(x2 - x1) / float(y2 - y1));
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
