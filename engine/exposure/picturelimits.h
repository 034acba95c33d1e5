#pragma once
// The largest picture the program holds. Loading refuses larger pictures,
// and project files are saved and read with the same bounds, so a picture
// that loads can always be saved as a project and loaded again.
//
// Sides up to 16383 and at most 536870911 pixels: every buffer size of a
// picture then fits the buffer files' 32-bit sizes. The library's display
// sizing (MP_UI_CalcImageSize) halves pictures beyond the same bounds.
#include <cstdint>

namespace PictureLimits {

constexpr uint64_t kMaxSide = 16383;
constexpr uint64_t kMaxPixels = 536870911;

inline bool Fits(uint64_t width, uint64_t height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

} // namespace PictureLimits
