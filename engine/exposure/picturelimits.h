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

// The metadata a reader walks before its pixels: JPEG marker segments up to
// the end of the picture, and PNG chunks other than the picture data. Each
// costs its reader time of its own (FreeImage keeps every comment and text
// as a tag: 65,000 comment markers took 40 s for a picture of 64 x 48),
// and no camera or editor writes more than a few dozen; an ICC profile
// split over the 255 APP2 markers its numbering allows fits as well.
constexpr unsigned kMaxJpegSegments = 1024;
constexpr unsigned kMaxPngMetadataChunks = 256;

} // namespace PictureLimits
