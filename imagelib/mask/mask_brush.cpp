/*
 * The selective-painting brush stamp: one 1024 x 1024 grey16 buffer of the
 * library, centred on its pixel (512, 512), shared by brush generation,
 * preview and the commits into a mask. It is shared state: it is only read
 * or written under the library lock.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "mask/mp_mask.h"

#include <cmath>
#include <cstring>

extern "C" {

unsigned short MP_SP_Brush[MP_SP_BRUSH_SIZE * MP_SP_BRUSH_SIZE];

unsigned short *MP_UI_GetSPBrushPointer(void)
{
    return MP_SP_Brush;
}

void MP_UI_ClearSPBrush(void)
{
    MP_LibGuard lock;
    std::memset(MP_SP_Brush, 0, sizeof MP_SP_Brush);
}

float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size)
{
    const float ratio = sqrtf((float)width * (float)height / 24000000.0f);
    const float f = ratio > 0.0f ? (ratio < 1.0f ? ratio : 1.0f) : 0.0f;
    return size * f;
}

int MP_CalcBlurBrushSizeFromImageSize(int width, int height)
{
    const double m = (double)width * (double)height / 1000000.0;
    if (m < 8.0)
        return 4;
    return m < 33.0 ? 5 : 6;
}

} // extern "C"
