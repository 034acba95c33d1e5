// The crop tool's settings: the crop rectangle relative to the picture, the
// aspect ratio it keeps, the help figure over the selection, a centre mark
// and the caption that is burnt into the cropped picture.
#ifndef SCROPDATA_H
#define SCROPDATA_H

#include "caspectratio.h"

#include "helper/helper_types.h"

#include <QString>

class QSettings;

struct SCropData {
    enum EHelper { eHELPER_NONE = 0, eHELPER_LINES = 1, eHELPER_SPIRAL = 2 };
    enum ETextSize { eTXT_SMALL = 0, eTXT_NORMAL = 1, eTXT_LARGE = 2 };

    SCropData();

    void Reset();
    QString HelperToString(EHelper helper) const;
    EHelper HelperFromString(const QString &text) const;
    QString TextSizeToString(ETextSize size) const;
    ETextSize TextSizeFromString(const QString &text) const;

    // The group "SCropData" below the settings' current group.
    void Write(QSettings &settings) const;
    void Read(QSettings &settings);

    bool bIsCropUsed;
    // Fractions of the picture's width (left, right) and height (top, bottom).
    Helper::SRangedRectRel RRectCropRel;
    // Width over height the crop keeps; 0 or less: free.
    float fAspectRatio;
    // Where the help figure is laid, as a fraction of the frame; -1: none.
    float fHelperRatio;
    bool bCenterEnabled;
    bool bFlipHelperX;
    bool bFlipHelperY;
    EHelper eHelper;
    CAspectRatio AspectRatio;
    bool bIsBottom;
    bool bHasBackground;
    ETextSize eTextSize;
    QString strText;
    QString strFontName;
};

#endif
