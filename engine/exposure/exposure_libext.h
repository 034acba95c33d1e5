#pragma once
// Library functions of the merging subsystem that the exposure model calls
// but whose owner has not published them yet. They are declared weak, so the
// engine links before they exist; the callers check for a null address and
// skip the step (leaving neutral values) until the library provides them.
#include <cstdint>

extern "C" {
void MP_UI_GetWhiteValue(unsigned short *rgb, float *r, float *g, float *b, float temperature, float width,
                         float height) __attribute__((weak));
void MP_UI_previewWeightmap(const unsigned short *automatic, const short *manual, uint32_t *dst, float dstW,
                            float dstH, float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                            float y1) __attribute__((weak));
}
