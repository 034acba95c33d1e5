#pragma once
// A JPEG's pixels decoded in horizontal bands on several threads.
//
// The decode of a photo's JPEG is one thread's work in FreeImage and half of
// opening it. Each band here has a decoder of its own on the same file: it
// passes over the rows above its band without making pixels of them and
// decodes its own rows, so the last band waits on little more than the
// entropy decoding of the file. The pixels are libjpeg's own for the same
// settings as FreeImage's accurate load (integer DCT, smooth chroma
// upsampling), row for row the bytes FreeImage would give.
#include <FreeImage.h>

#include <QByteArray>

namespace JpegBands {

// The picture as FreeImage's JPEG loader gives it for `flags` (24-bit, with
// the file's metadata, colour profile, resolution and thumbnail taken from
// FreeImage's own reading of the header), decoded in `bands` bands. Null
// where this road does not apply (fewer than two bands, not a three-channel
// 8-bit YCbCr JPEG, a chroma layout other than 4:4:4, 4:2:2, 4:4:0 and
// 4:2:0, several scans, an EXIF orientation to turn, the fast DCT asked
// for) or where any band met a warning or an error: the caller
// then decodes the file with FreeImage as before, which decides what a
// damaged file gives.
FIBITMAP *Decode(const QByteArray &jpeg, int flags, int bands);

// How many pictures Decode has given since the program started.
int DecodedCount();

} // namespace JpegBands
