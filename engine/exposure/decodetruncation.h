#pragma once
// Whether a decode's data ended before the picture's last row. A picture is
// whole when its data fills it: libtiff says when a strip's data ran out or
// could not be decoded, libjpeg when the coded data ended early, and
// FreeImage's readers then hand back a full-size picture whose missing rows
// are zeros. The decoding process asks these questions and reports such a
// picture as cut off, in every format, before any of it is converted or
// shown.
#include <cstddef>
#include <cstdint>

namespace DecodeTruncation {

// True when a message of the decoders (FreeImage's own, or libtiff's and
// libjpeg's passed through FreeImage's message hook) says that the data of
// a picture ended, or stopped decoding, before its last row. Warnings
// that leave the picture whole (an unknown tag, stray bytes between
// segments, a damaged fax row that the next row resynchronises) are not.
bool MessageSaysCutOff(int format, const char *message);

// True when a message of the decoders says that an allocation failed: in
// the decoding process, whose memory is capped, the picture then needs
// more memory than it may take.
bool MessageSaysOutOfMemory(const char *message);

// Whether a JPEG's coded data (the whole file in data) is worth decoding
// once at an eighth of its size before the real decode: only a picture that
// states many more pixels than a photo's bytes give, whose full-size bitmap
// the decoder would allocate (and FreeImage clear) before it finds that
// the data ends. Photos never pay for it.
bool JpegWorthProbing(const unsigned char *data, std::size_t size);

// A single-scan JPEG decoded at an eighth of its size (a few megabytes for
// the largest picture): true when its coded data ended two or more rows of
// blocks before the last, whether libjpeg warned of it (Huffman coding) or
// the data simply stopped (arithmetic coding, which then decodes zeros
// without a word). False for a picture whose data lasts to its last rows,
// one of several scans (those are left to the decode) and one libjpeg
// cannot read at all.
bool JpegDataEndsEarly(const unsigned char *data, std::size_t size);

// For a TIFF whose first directory states a picture of 16 MB and more of
// raw samples in over 32 times fewer bytes of file (a flat picture, or one
// whose data cannot fill it; FreeImage's reader allocates and clears the
// whole picture before it reads a strip), every row or tile is decoded once
// with libtiff into a buffer of one row or tile: libtiff's messages then say
// where the data ends, before the picture is allocated. False when a row or
// tile could not be decoded (the picture has no data FreeImage could read
// either); true when all were, and for any other file.
bool TiffRowsDecode(const char *path);

} // namespace DecodeTruncation
