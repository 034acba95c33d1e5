#include "ssepa_data.h"

void SSePa_Data::SetImageResolution(const Helper::CSize &size)
{
    iImageWidth = size.width();
    iImageHeight = size.height();
}

void SSePa_Data::SetMaskResolution(const Helper::CSize &size)
{
    iMaskWidth = size.width();
    iMaskHeight = size.height();
}

// Copied whether or not the stamp is valid: a reset stamp (-1, -1, size 0)
// so selects the whole picture.
void SSePa_Data::SetBrush(const SSePa_Brush &brush)
{
    iBrushPosX = brush.ptImage.x();
    iBrushPosY = brush.ptImage.y();
    fBrushSizeRel = brush.fSizeRel;
}
