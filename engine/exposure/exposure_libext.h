#pragma once
// Library functions of the merging subsystem that the exposure model calls
// but whose owner has not published them yet. They are declared weak, so the
// engine links before they exist. The wrappers below call them when present;
// while one is absent its step is skipped (leaving neutral values) and the
// skip is logged once per function.
#include <cstdint>
#include <vector>

extern "C" {
void MP_UI_previewWeightmap(const uint16_t *weight, const int16_t *manual, uint32_t *out, int i0, int i1, int i2,
                            int i3, float outW, float outH, float outPitch, float srcW, float srcH, float x0,
                            float y0, float x1, float y1) __attribute__((weak));
}

namespace LibExt {

// A weak reference of the engine and whether the library provides it.
struct SWeakReference
{
    const char *name;
    bool resolved;
};

// Logs (qWarning) that `step` is skipped because the library function
// `function` is missing: one line per function for the life of the process.
void ReportMissing(const char *function, const char *step);

} // namespace LibExt

namespace ExposureLib {

// The weight map display; false (display untouched) while missing.
bool PreviewWeightmap(const unsigned short *automatic, const short *manual, uint32_t *dst, float dstW, float dstH,
                      float dstStride, float srcW, float srcH, float x0, float y0, float x1, float y1);

// The weak references above, in declaration order.
std::vector<LibExt::SWeakReference> WeakReferences();

} // namespace ExposureLib
