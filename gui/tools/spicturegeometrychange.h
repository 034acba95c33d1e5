// A change of the whole picture's geometry as the main window applies it to
// the series: a crop to a pixel rectangle, a quarter turn, a flip (top to
// bottom) or a mirror (left to right) of a W x H picture. What is kept
// relative to the picture (clone stencils, geometry shapes, the filters'
// positions and lines) is mapped through it, so that it stays on the pixels
// it was placed on.
//
// Relative positions follow the pixel-centre convention: pixel x of a
// picture W wide covers x / W .. (x + 1) / W, so a turn or flip maps the
// centre of a pixel onto the centre of the pixel the picture moved it to.
#ifndef SPICTUREGEOMETRYCHANGE_H
#define SPICTUREGEOMETRYCHANGE_H

#include <QPointF>

struct SParameter;

struct SPictureGeometryChange {
    enum EKind { eCrop = 0, eRotateLeft = 1, eRotateRight = 2, eFlip = 3, eMirror = 4 };

    EKind eKind = eCrop;
    // The picture before the change.
    int iWidth = 0;
    int iHeight = 0;
    // Crop only: the kept rectangle, right and bottom exclusive.
    int iLeft = 0;
    int iTop = 0;
    int iRight = 0;
    int iBottom = 0;

    static SPictureGeometryChange Crop(int width, int height, int x1, int y1, int x2, int y2);
    static SPictureGeometryChange Turn(EKind kind, int width, int height);

    // A picture of at least one pixel and, for a crop, a non-empty rectangle
    // inside it.
    bool IsValid() const;
    int NewWidth() const;
    int NewHeight() const;
    // A quarter turn: what was along the width is along the height.
    bool SwapsAxes() const;

    // A point relative to the old picture, relative to the new one. A crop
    // may put it outside 0..1.
    QPointF MapPoint(const QPointF &rel) const;
    // The relative centre of the pixel a relative position falls on, the
    // way the image library picks that pixel (position x size, truncated).
    static double PixelCentre(double rel, int size);
    // A length relative to the old picture's shorter side, relative to the
    // new picture's shorter side.
    double ScaleShorterSide(double rel) const;
    // Lengths relative to the old width and height, relative to the new
    // width and height (exchanged by a quarter turn).
    void ScaleSides(double &relX, double &relY) const;

    // One selective geometry shape of a filter, its eight values: type (0
    // unused), radius x and y, sharpness, exponent, intensity, centre x and
    // y. The kernels centre it on pixel (cx W, cy H) and let it reach
    // (0.999 r + 0.001) of the side; centre and reach are kept on the same
    // pixels. Values that are not numbers are left alone.
    void MapGeometryShape(float *shape) const;
    // A point in the kernels' own coordinates, where pixel x of a picture W
    // wide lies at x / W (a filter's centre or a line's end): it stays on
    // the same pixel of the picture. Values that are not numbers are left
    // alone.
    void MapKernelPoint(float &x, float &y) const;
    // The positions a filter's parameter row keeps relative to the picture:
    // the point of a position picker, both ends of a line (so its direction
    // turns and flips with the picture) and the selective geometry shapes.
    // Rows of the other kinds hold no position and are left alone.
    void MapParameter(SParameter &row) const;
};

#endif
