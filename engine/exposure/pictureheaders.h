#pragma once
// The header readers, every one that pictureformats.def names: the stated
// size, and whether the file's bytes can hold the picture it states
// (uncompressed data in full, compressed data at the format's best ratio or
// its longest run; run-length and LZW codes by the pixels they make, walked
// without writing them), before the decoder allocates or loops on it.
#include "exposure/picturefile.h"

class QByteArray;
class QFile;
class QString;

#include <cstddef>
#include <cstdint>
#include <vector>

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

// True when the format is one whose check reads the whole file first and
// alone (pictureformats.def: ALONE); *header then holds what the file's
// header says. The file is open for reading.
bool ReadAloneHeader(int format, QFile &file, SHeader *header);

// Reads the header of the file's bytes (the first 64 bytes, for a GIF those
// up to its first frame descriptor, and the true file size) for the formats
// parsed here: TGA, WebP, GIF, SGI and Sun raster (the first step of the
// checks of all but WebP, which read on in the file). A file shorter than
// the fixed header of a TGA, GIF, SGI or Sun raster picture is damaged,
// whether its content or only its name gave the format.
SHeader ParseHeader(int format, const unsigned char *data, std::size_t available, uint64_t fileSize);

// The checks run on what FreeImage's header read in the decoding process
// states (pictureformats.def: FREEIMAGE): a JPEG whose Huffman-coded blocks
// the file's bytes cannot hold, a Windows bitmap shorter than its stored
// rows, a Netpbm file shorter than its samples.
bool JpegTooShort(const QByteArray &jpeg, uint64_t width, uint64_t height);
bool BmpTooShort(QFile &file, uint64_t width, uint64_t height);
bool PnmTooShort(int format, const QString &path, uint64_t width, uint64_t height);

// A JPEG of more marker segments or scans than a decoder of untrusted files
// takes: true, with *header saying which (and the frame's size).
bool JpegTooManySegments(const QByteArray &jpeg, SHeader *header);
// A JPEG whose first scan is not followed by the end-of-picture marker.
bool JpegCutOff(const QByteArray &jpeg);
// The size a JPEG's frame header states; false when there is none.
bool JpegFrameSize(const QByteArray &jpeg, uint64_t *width, uint64_t *height);

// A PNG stream in the file's bytes from start up to end (a whole PNG file,
// or one inside an icon).
SHeader ParsePng(QFile &file, uint64_t start, uint64_t end);
// A whole PNG (or MNG) file.
SHeader ParseWholePng(QFile &file);

// A run-length coded Windows bitmap (RLE8, RLE4) whose runs do not fill the
// picture up to its last row: FreeImage's reader leaves every pixel no run
// wrote as zeros, so a file of a few bytes (end-of-line codes only) would
// give a picture of hundreds of megapixels. The codes are walked without
// writing pixels: a run makes its count, stored pixels their number, an
// end-of-line or a move over pixels none.
bool BmpRunsEndEarly(QFile &file);

// A GIF's header up to its first frame descriptor, from the file's first
// bytes (ParseHeader's reader of a GIF); *frameAt, where given, receives the
// descriptor's offset when one was found.
SHeader ParseGifHead(const unsigned char *data, std::size_t available, uint64_t fileSize, uint64_t *frameAt);

// A GIF's check: its header, and the first frame's LZW codes walked without
// writing pixels, each making the string the table it builds gives it; a
// frame they do not fill up to its last row is cut off.
SHeader ParseGifCodes(QFile &file);

// The bytes PackBits rows (Photoshop's run-length rows) make, walked without
// writing them: the rows lie one after the other from `at`, each of the
// coded length given, and each makes at most `rowBytes`.
uint64_t PackBitsRowsMade(QFile &file, uint64_t at, const std::vector<uint64_t> &coded, uint64_t rowBytes);

// The gate every decode passes after its format's own check: true when the
// stated picture has more pixels than the file's bytes can give at the best
// ratio any coding of the format reaches (pictureformats.def's PER_BYTE; a
// format with a coding that can state pixels without bytes, such as a
// bitmap's run-length skips, is left to its own check).
bool BeyondBestCoding(int format, const SHeader &header, uint64_t fileSize);

} // namespace PictureFile
