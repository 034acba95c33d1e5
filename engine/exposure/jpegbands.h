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

#include <functional>

namespace JpegBands {

// The bitmap the decoded rows are written into: 24 bits of the given size
// with FreeImage's pitch and colour masks (FreeImage_Allocate gives one).
using Allocator = std::function<FIBITMAP *(unsigned width, unsigned height)>;

// The picture as FreeImage's JPEG loader gives it for `flags` (24-bit, with
// the file's metadata, colour profile, resolution and thumbnail taken from
// FreeImage's own reading of the header), decoded in `bands` bands. Null
// where this road does not apply (fewer than two bands, not a three-channel
// 8-bit YCbCr JPEG, a chroma layout other than 4:4:4, 4:2:2, 4:4:0 and
// 4:2:0, several scans, an EXIF orientation to turn, the fast DCT asked
// for) or where any band met a warning or an error: the caller
// then decodes the file with FreeImage as before, which decides what a
// damaged file gives. The pixels go where `allocate` puts them, where given;
// `written`, where given, is told on a band's own thread, as soon as the band
// has written its rows [from, to) cleanly, that nothing of this decode
// touches them again.
using Written = std::function<void(unsigned from, unsigned to)>;
FIBITMAP *Decode(const QByteArray &jpeg, int flags, int bands, const Allocator &allocate = {},
                 const Written &written = {});

// How many pictures Decode has given since the program started, in this
// process or in the decoding process on its behalf.
int DecodedCount();

// Counts a picture the decoding process decoded in bands.
void CountDecoded();

// A 24-bit picture written as FreeImage's JPEG writer writes it for `flags`,
// byte for byte, appended to `out`, with its rows encoded in `bands` bands
// on several threads. FreeImage writes the file's head (its markers, tables
// and frame) from a picture of one block that carries the picture's
// metadata, profile, resolution and thumbnail; each band then has a libjpeg
// compressor of its own for its rows, whose blocks (libjpeg's colour
// conversion, chroma reduction, integer DCT and quantisation) are
// Huffman-coded with the head's tables into a bit string of the band's own,
// and the bit strings are joined in order. False, with nothing written,
// where this road does not apply (fewer than two bands, not a 24-bit RGB
// picture, a progressive or optimised file, a head other than baseline
// 4:4:4, 4:2:2 or 4:2:0 without restart markers) or on any error: the caller
// then writes with FreeImage. (Only a write to `out` that fails, as
// memory runs out, leaves part of the file there.)
bool Encode(FIBITMAP *dib, int flags, FIMEMORY *out, int bands);

// How many pictures Encode has written since the program started.
int EncodedCount();

} // namespace JpegBands
