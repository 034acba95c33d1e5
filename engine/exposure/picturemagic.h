#pragma once
// The program's own look at a file's first bytes: the marks by which the
// formats FreeImage reads are told apart, in the order FreeImage's type
// detection tries them. No library reads the bytes, so this runs in the
// program itself; FreeImage's own detection runs in the decoding process,
// with the decode. Formats without a mark of their own (Targa, DDS, PICT,
// fax files, camera RAW files outside a TIFF layout) are left to the name.
#include <QString>

#include <cstddef>

namespace PictureMagic {

// The FreeImage format (FREE_IMAGE_FORMAT) the bytes bear the mark of; -1
// for none. A camera's RAW file in a TIFF layout (other than a CR2) is a
// TIFF by its first bytes.
int FromBytes(const unsigned char *data, std::size_t size);

// The same of a file, from its first bytes. A TIFF is a camera's RAW file
// where its first directory holds a DNG version tag, or a camera's make and
// its name is a RAW file's. -1 where it cannot be read.
int Detect(const QString &path);

} // namespace PictureMagic
