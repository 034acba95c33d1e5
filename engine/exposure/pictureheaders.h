#pragma once
// Header checks of the formats whose readers FreeImage gives no safe header
// read: the stated size, and whether the file's bytes can hold the picture
// it states (uncompressed data in full, compressed data at the format's best
// ratio or its longest run), before the decoder allocates or loops on it.
#include "exposure/picturefile.h"

class QFile;

#include <cstdint>

namespace PictureFile {

// The byte orders of the headers.
inline uint32_t LE16(const unsigned char *p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
inline uint32_t LE32(const unsigned char *p) { return LE16(p) | (LE16(p + 2) << 16); }
inline uint32_t BE16(const unsigned char *p) { return (uint32_t(p[0]) << 8) | p[1]; }
inline uint32_t BE32(const unsigned char *p) { return (BE16(p) << 16) | BE16(p + 2); }

// True when the format is one checked here (pictureformats.def: FILE and
// JOINED); *header then holds what the file's header says. The file is open
// for reading.
bool ReadCheckedHeader(int format, QFile &file, SHeader *header);

// A PNG stream in the file's bytes from start up to end (a whole PNG file,
// or one inside an icon).
SHeader ParsePng(QFile &file, uint64_t start, uint64_t end);
// A whole PNG (or MNG) file.
SHeader ParseWholePng(QFile &file);

// A run-length coded Windows bitmap (RLE8, RLE4) whose runs end, by their
// end code or the end of the file, before its last row: FreeImage's reader
// leaves every row after that as zeros, so a file of a few bytes would give
// a picture of hundreds of megapixels. Moves over pixels count as rows
// reached.
bool BmpRunsEndEarly(QFile &file);

// The gate every decode passes after its format's own check: true when the
// stated picture has more pixels than the file's bytes can give at the best
// ratio any coding of the format reaches (pictureformats.def's PER_BYTE; a
// format with a coding that can state pixels without bytes, such as a
// bitmap's run-length skips, is left to its own check).
bool BeyondBestCoding(int format, const SHeader &header, uint64_t fileSize);

} // namespace PictureFile
