// The crop and caption settings of the crop window that the image writer
// reads: the relative rectangle, the aspect ratio and the caption. Stand-in
// until the crop window carries its full settings (font, size, placement).
#ifndef SCROPDATA_H
#define SCROPDATA_H

#include <QString>

struct SCropData
{
    // Fractions 0..1 of the picture.
    float fLeft = 0.0f, fTop = 0.0f, fRight = 1.0f, fBottom = 1.0f;
    // Width / height; 0 or less: free.
    float fAspectRatio = 0.0f;
    bool bHasBackground = false;
    QString strText;
    // True when the rectangle differs from the whole picture.
    bool IsCropInUse() const { return fLeft > 0.0f || fTop > 0.0f || fRight < 1.0f || fBottom < 1.0f || fAspectRatio > 0.0f; }
};

struct SCropResult
{
    bool bNotAccepted = false;
    SCropData Data;
};

#endif
