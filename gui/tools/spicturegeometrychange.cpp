/*
 * Carries relative positions and lengths from an old picture to the changed one by going through
 * pixels: multiply by the old side, move, divide by the new side. Crop and Turn build the change,
 * and the mapping methods leave their input as it is when IsValid fails. MapParameter is the way
 * in for filter rows and passes points to MapKernelPoint and shapes to MapGeometryShape, whose
 * centres also go through MapKernelPoint and so through MapPoint.
 */
#include "spicturegeometrychange.h"

#include "postprocessing/postprocessing.h"

#include <algorithm>
#include <cmath>
#include <utility>

SPictureGeometryChange SPictureGeometryChange::Crop(int width, int height, int x1, int y1, int x2, int y2)
{
    SPictureGeometryChange c;
    c.eKind = eCrop;
    c.iWidth = width;
    c.iHeight = height;
    c.iLeft = x1;
    c.iTop = y1;
    c.iRight = x2;
    c.iBottom = y2;
    return c;
}

SPictureGeometryChange SPictureGeometryChange::Turn(EKind kind, int width, int height)
{
    SPictureGeometryChange c;
    c.eKind = kind;
    c.iWidth = width;
    c.iHeight = height;
    c.iRight = width;
    c.iBottom = height;
    return c;
}

bool SPictureGeometryChange::IsValid() const
{
    if (iWidth < 1 || iHeight < 1)
        return false;
    // Turns and flips use the whole picture, so their rectangle is not checked.
    if (eKind != eCrop)
        return eKind >= eRotateLeft && eKind <= eMirror;
    return iLeft >= 0 && iTop >= 0 && iLeft < iRight && iTop < iBottom && iRight <= iWidth && iBottom <= iHeight;
}

int SPictureGeometryChange::NewWidth() const
{
    if (eKind == eCrop)
        return iRight - iLeft;
    return SwapsAxes() ? iHeight : iWidth;
}

int SPictureGeometryChange::NewHeight() const
{
    if (eKind == eCrop)
        return iBottom - iTop;
    return SwapsAxes() ? iWidth : iHeight;
}

bool SPictureGeometryChange::SwapsAxes() const { return eKind == eRotateLeft || eKind == eRotateRight; }

QPointF SPictureGeometryChange::MapPoint(const QPointF &rel) const
{
    if (!IsValid())
        return rel;
    // In pixel units of the old picture, so the pixel centres stay centres.
    const double W = iWidth, H = iHeight;
    const double u = rel.x() * W, v = rel.y() * H;
    switch (eKind) {
    // Cropping a width of 100 to 20..70 takes 0.5 to (50 - 20) / 50 = 0.6.
    case eCrop: return QPointF((u - iLeft) / NewWidth(), (v - iTop) / NewHeight());
    case eRotateLeft: // counter-clockwise: the top-right corner becomes the top-left one
        return QPointF(v / H, (W - u) / W);
    case eRotateRight: // clockwise: the top-left corner becomes the top-right one
        return QPointF((H - v) / H, u / W);
    case eFlip: return QPointF(rel.x(), (H - v) / H);
    case eMirror: return QPointF((W - u) / W, rel.y());
    }
    return rel;
}

double SPictureGeometryChange::PixelCentre(double rel, int size)
{
    if (size < 1 || !std::isfinite(rel))
        return rel;
    // 0.37 of 10 pixels falls on pixel 3, whose centre is 0.35.
    const double pixel = std::floor(double(float(rel) * float(size)));
    return (pixel + 0.5) / size;
}

double SPictureGeometryChange::ScaleShorterSide(double rel) const
{
    if (!IsValid() || eKind != eCrop)
        return rel;
    // 0.1 of a 400 x 300 picture is 30 pixels; after a crop to 200 x 100 that is 0.3.
    return rel * double(std::min(iWidth, iHeight)) / double(std::min(NewWidth(), NewHeight()));
}

void SPictureGeometryChange::ScaleSides(double &relX, double &relY) const
{
    if (!IsValid())
        return;
    if (eKind == eCrop) {
        relX = relX * iWidth / NewWidth();
        relY = relY * iHeight / NewHeight();
    } else if (SwapsAxes()) {
        std::swap(relX, relY);
    }
}

void SPictureGeometryChange::MapGeometryShape(float *shape) const
{
    if (shape == nullptr || !IsValid() || shape[0] == 0.0f)
        return;
    // Radii and centre are checked together before anything is written, so a shape is never half
    // mapped.
    for (int i : {1, 2, 6, 7})
        if (!std::isfinite(shape[i]))
            return;
    const double W = iWidth, H = iHeight, nW = NewWidth(), nH = NewHeight();
    // The reach in pixels: radius 0.5 of 1000 gives 500.5, and after a crop to 800 the inverse
    // below gives about 0.625.
    double reachX = (0.999 * double(shape[1]) + 0.001) * W;
    double reachY = (0.999 * double(shape[2]) + 0.001) * H;
    if (SwapsAxes())
        std::swap(reachX, reachY);
    shape[1] = float((reachX / nW - 0.001) / 0.999);
    shape[2] = float((reachY / nH - 0.001) / 0.999);
    MapKernelPoint(shape[6], shape[7]);
}

void SPictureGeometryChange::MapKernelPoint(float &x, float &y) const
{
    if (!IsValid() || !std::isfinite(x) || !std::isfinite(y))
        return;
    const double W = iWidth, H = iHeight, nW = NewWidth(), nH = NewHeight();
    // The kernels' point lies on a pixel's own coordinate, half a pixel
    // before the pixel's centre.
    const QPointF c = MapPoint(QPointF((double(x) * W + 0.5) / W, (double(y) * H + 0.5) / H));
    // Back by the half pixel: mirrored at width 10, x = 0.2 has its centre at 0.25, which goes to
    // 0.75 and ends as 0.7, pixel 7.
    x = float((c.x() * nW - 0.5) / nW);
    y = float((c.y() * nH - 0.5) / nH);
}

void SPictureGeometryChange::MapParameter(SParameter &row) const
{
    float *v = row.pfValues;
    switch (row.eType) {
    case ePOS: MapKernelPoint(v[0], v[1]); break;
    case eLINE:
        MapKernelPoint(v[0], v[1]);
        MapKernelPoint(v[2], v[3]);
        break;
    case eGEO:
        // Only complete sets of eight values are mapped; MapGeometryShape skips the unused shapes
        // among them.
        for (int g = 0; g + 8 <= SParameter::VALUE_COUNT; g += 8)
            MapGeometryShape(v + g);
        break;
    default: break;
    }
}
