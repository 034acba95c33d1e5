#ifndef SSEPA_BRUSH_H
#define SSEPA_BRUSH_H

#include <QImage>

#include "helper/helper_types.h"

// One brush stamp: where it was painted (on the canvas and in the picture),
// its size and a ready-made picture of the brush for the canvas cursor.
struct SSePa_Brush {
    SSePa_Brush();

    void Reset();
    void Set(const Helper::CPoint &canvasPos, const Helper::CPoint &imagePos, int size, float sizeRel,
             const QImage &preview);
    // Set, and every value usable: a stamp with a null picture, no size or a
    // negative coordinate is not valid even with the flag set.
    bool IsValid() const;

    int iSize;
    float fSizeRel;
    Helper::CPoint ptCanvas;
    Helper::CPoint ptImage;
    QImage imgPreview;
    bool bValid;
};

#endif
