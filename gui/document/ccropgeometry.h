// The pixel rectangle of a crop of the source picture: the relative crop
// settings fitted to their aspect ratio around the centre (as the image
// writer fits them), kept inside the picture, and grown to the program's
// minimum picture size of 500 x 500 pixels.
#ifndef CCROPGEOMETRY_H
#define CCROPGEOMETRY_H

struct SCropData;

class CCropGeometry {
public:
    enum { eUsed = 0, eNoData = -2, eEnlarged = -9 };
    static const int kMinimumSide = 500;

    // The rectangle x1 <= x < x2, y1 <= y < y2 of a picture W x H; each
    // output may be null. Without crop data or picture: 0..500 and eNoData.
    static int Calculate(const SCropData *crop, int width, int height, int *x1, int *x2, int *y1, int *y2);
    // Fits the rectangle about its centre to the aspect ratio r > 0
    // (width / height) in whole pixels, then moves it back inside the W x H
    // picture and clamps it there. A rectangle from edge to edge of the
    // picture keeps that extent when the other side is long enough (or
    // short of the ratio's by no more than a hundredth, the precision of
    // the view it was drawn on), and that side takes the ratio's; otherwise
    // the side that is too long is narrowed. No other side grows beyond the
    // rectangle given.
    static void FitToAspect(float r, int W, int H, int *x1, int *y1, int *x2, int *y2);
};

#endif
