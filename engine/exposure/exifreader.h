#pragma once
// The EXIF values the program uses, read with Exiv2 for every format (JPEG,
// TIFF, PNG with eXIf or text profiles, WebP, RAW) in the decoding process,
// with the picture (PictureFile). FreeImage reports some of them wrongly or
// not at all (a TIFF's orientation, its EXIF rationals), so these values win
// over FreeImage's.
#include <QString>

#include <cstddef>
#include <cstdint>

namespace ExifReader {

struct SValues {
    int orientation = 0; // 1..8; 0 when the file has none
    double fNumber = -1.0;
    uint32_t exposureNum = 0, exposureDen = 0; // 0 / 0: none
    int iso = -1;
    double focalLength = -1.0;
    QString dateTimeOriginal;
    QString dateTime;
};

// The dots per inch of a resolution and its unit; -1 when the file gives no
// resolution (unit "none", a missing or unusable value).
int DotsPerInch(double resolution, int unit);

// Sends the messages of the picture libraries to the log: libtiff's warnings
// and errors through FreeImage's message hook (FreeImage_SetOutputMessage),
// Exiv2's to standard output. Idempotent.
void RouteLibraryMessages();

} // namespace ExifReader
