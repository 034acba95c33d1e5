#pragma once
// A decoded FreeImage bitmap as the decoding process hands it back, in its
// answer's memory file: a fixed head, the pixels of the picture at a
// page-aligned place of their own, and after them the rest as a flat run of
// bytes (the type, size, depth, colour masks, palette, transparency,
// background colour, resolution, colour profile, every metadata model's
// tags and the thumbnail with its pixels). Read back, it is the same bitmap.
// The pixels are written once, by the decode itself where it can (the
// banded JPEG decode), and read where they lie: the program's bitmap can
// take them as its own pixels without a copy. The reader takes the bytes as
// outside input: any length, count or place that runs past them, or a
// layout FreeImage cannot allocate, gives null.
#include <FreeImage.h>

#include <cstddef>

namespace DecodeWire {

// In the decoding process: a bitmap whose pixels lie in the answer's memory
// file `fd`, which is sized and mapped for them here, so that a decode
// writes them where the program reads them; FreeImage's own pitch. Null when
// the memory file cannot take them. They stay mapped while the process
// lives; Write then writes only the rest.
FIBITMAP *AllocateInAnswer(int fd, FREE_IMAGE_TYPE type, int width, int height, int bpp, unsigned redMask,
                           unsigned greenMask, unsigned blueMask);

// In the decoding process, once the size of the picture's pixels is known
// (its stated header) and before they are decoded: the memory file `fd` of
// the answer sized for `bytes` of pixels, mapped here, and its pages made on
// threads of their own while the decode runs, so that the pixels land in
// pages that are there. AllocateInAnswer, Write and ReleaseAnswer first
// end those threads (the pages not made by then are made as they are
// written); the pixels use the pages where they fit. False when the file
// could not be sized and mapped.
bool PrepareAside(int fd, std::size_t bytes);

// Says that the bytes [from, to) of the pixels AllocateInAnswer placed are
// written and not touched again by the decode: the whole pages among them
// are let go of here, on the calling thread (the bands' threads side by
// side), so that ReleaseAnswer has little left to unmap. Their contents stay
// in the memory file.
void PixelsWritten(std::size_t from, std::size_t to);

// Whether the bitmap's pixels are those AllocateInAnswer placed, all of
// them (the bitmap it gave).
bool InAnswer(FIBITMAP *bitmap);

// Unmaps the pixels AllocateInAnswer placed (their bitmap has none to read
// after it), once they are written: the program seals the answer against
// writes, which it can only while no process maps it for writing.
void ReleaseAnswer();

// Writes the bitmap (null: no picture) into the memory file `fd` (pixels
// that AllocateInAnswer did not place there are copied in through a
// mapping), and beside it `companion`, a bitmap without pixels whose
// description (its metadata) comes along where given; false when the file
// could not take it.
bool Write(int fd, FIBITMAP *bitmap, FIBITMAP *companion = nullptr);

// The bitmap of the bytes Write gave, its pixels copied out of them; null
// when they do not read as one (and `valid` false), or when they say there
// is no picture (`valid` true).
FIBITMAP *Read(const unsigned char *data, std::size_t size, bool *valid);

// The same over a mapping of the answer that the caller keeps as long as the
// bitmap lives: the bitmap's pixels are the mapping's own, not a copy
// (writable where the mapping is). `pixelOffset` and `pixelBytes` give their
// place in it (0 and 0 for a bitmap without pixels). Where `companion` is
// given it receives the bitmap without pixels written beside it (null when
// there is none), the caller's to unload.
FIBITMAP *ReadInPlace(unsigned char *data, std::size_t size, bool *valid, std::size_t *pixelOffset,
                      std::size_t *pixelBytes, FIBITMAP **companion = nullptr);

} // namespace DecodeWire
