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

// The metadata a reader walks before its pixels. FreeImage keeps every
// JPEG comment and application segment as a tag, at a cost that grows with
// the square of their number (16,000 take 0.3 s, 65,000 took 40 s for a
// picture of 64 x 48); cameras and editors write a few dozen, an ICC
// profile split over the 255 APP2 markers its numbering allows and a long
// XMP packet a few hundred more, so the bound is far above every real file.
// A PNG's text chunks that may be compressed (zTXt, iTXt) are each
// inflated to up to 8 MB and kept whole (2,000 chunks of 1 MB of text each would take 2 GB); their
// uncompressed text and the other chunks cost no more than their bytes in
// the file and are not counted.
constexpr unsigned kMaxJpegSegments = 16384;
// A progressive JPEG's scans: libjpeg decodes each over the whole picture
// (about 20 ms for the largest one), however little it holds, so a few
// bytes of end-of-band runs a scan keep it busy for seconds. libjpeg-turbo
// bounds the scans of untrusted files (djpeg's -maxscans, a progress
// monitor); encoders write about ten (libjpeg's progressive script for
// colour) and seldom more than a few dozen.
constexpr unsigned kMaxJpegScans = 100;
constexpr unsigned kMaxPngCompressedTexts = 256;

} // namespace PictureLimits
