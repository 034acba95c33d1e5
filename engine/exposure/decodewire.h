#pragma once
// A decoded FreeImage bitmap as a flat run of bytes, the way the decoding
// process hands its picture back: the type, size, depth, colour masks,
// palette, transparency, background colour, resolution, colour profile,
// every metadata model's tags, the thumbnail and the pixels. Read back, it
// is the same bitmap. The reader takes the bytes as outside input: any
// length or count that runs past them, or a layout FreeImage cannot
// allocate, gives null.
#include <cstddef>

struct FIBITMAP;

namespace DecodeWire {

// Writes the bitmap (null: no picture) to a file descriptor; false when a
// write failed.
bool Write(int fd, FIBITMAP *bitmap);

// The bitmap of the bytes Write gave; null when they do not read as one (and
// `valid` false), or when they say there is no picture (`valid` true).
FIBITMAP *Read(const unsigned char *data, std::size_t size, bool *valid);

} // namespace DecodeWire
