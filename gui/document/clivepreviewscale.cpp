/*
 * Derives preview megapixels from the view's area and tests photos against them: a 1920 x 1080
 * view gives 2.07, so photos from about 4.15 megapixels qualify.
 */
#include "clivepreviewscale.h"

#include <algorithm>
#include <cmath>

float CLivePreviewScale::PreviewMegapixels(QSize viewPixels)
{
    // Negative sides count as 0, so an invalid size yields the minimum.
    const double w = std::max(0, viewPixels.width());
    const double h = std::max(0, viewPixels.height());
    const float mp = float(w * h / 1.0e6);
    return std::clamp(mp, kMinMegapixels, kMaxMegapixels);
}

bool CLivePreviewScale::WantsPreviewScale(QSize photo, float previewMegapixels)
{
    if (photo.width() < 1 || photo.height() < 1 || !std::isfinite(previewMegapixels) || previewMegapixels <= 0.0f)
        return false;
    const double pixels = double(photo.width()) * double(photo.height());
    return pixels >= double(kMinRatio) * double(previewMegapixels) * 1.0e6;
}
