/*
 * Fills and clears one brush stamp and tells whether its values can be used; Set starts from the
 * state Reset leaves.
 */
#include "ssepa_brush.h"

SSePa_Brush::SSePa_Brush() : iSize(0), fSizeRel(0.0f), ptCanvas(0, 0), ptImage(0, 0), bValid(false) { Reset(); }

void SSePa_Brush::Reset()
{
    iSize = 0;
    fSizeRel = 0.0f;
    // -1 is below what IsValid accepts, so a cleared stamp fails on its positions as well as on
    // the flag.
    ptCanvas = Helper::CPoint(-1, -1);
    ptImage = Helper::CPoint(-1, -1);
    imgPreview = QImage();
    bValid = false;
}

void SSePa_Brush::Set(const Helper::CPoint &canvasPos, const Helper::CPoint &imagePos, int size, float sizeRel,
                      const QImage &preview)
{
    Reset();
    ptCanvas = canvasPos;
    ptImage = imagePos;
    iSize = size;
    fSizeRel = sizeRel;
    imgPreview = preview;
    bValid = true;
}

bool SSePa_Brush::IsValid() const
{
    return bValid && iSize > 0 && fSizeRel > 0.0f && ptCanvas.x() >= 0 && ptCanvas.y() >= 0 && ptImage.x() >= 0 &&
           ptImage.y() >= 0 && !imgPreview.isNull();
}
