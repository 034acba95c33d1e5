// The EXIF orientation tag of a bitmap, in a file of its own so that the
// decoding process (which has none of the engine) reads it the same way.
#include "helper/helper_services.h"

#include <FreeImage.h>

namespace Helper {

int ExifOrientation(FIBITMAP *bitmap)
{
    if (bitmap == nullptr)
        return 1;
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || tag == nullptr)
        return 1;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1 ||
        FreeImage_GetTagValue(tag) == nullptr)
        return 1;
    const int v = *static_cast<const unsigned short *>(FreeImage_GetTagValue(tag));
    return v >= 1 && v <= 8 ? v : 1;
}

} // namespace Helper
