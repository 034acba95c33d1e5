#pragma once
// The readers besides FreeImage's that look at an outside picture's bytes:
// Exiv2's read of its EXIF values and LibRaw's look for a RAW file's
// embedded preview. They run in the decoding process only, so that a
// reader's fault ends that process and not the program that asked.
#include "exposure/decodeprotocol.h"

#include <QByteArray>

#include <cstddef>
#include <string>

namespace DecoderReaders {

// A JPEG's APP1 EXIF segments that do not parse are cut out of the bytes
// (FreeImage's EXIF reader does not survive them); true when one was. The
// bytes stay shared where nothing is cut.
bool DropDamagedExif(QByteArray &jpeg);

// A Windows bitmap put in the form FreeImage's reader takes, where its own
// form is one the reader refuses though the file is whole: an information
// header of a later version (52, 56, 108 or 124 bytes: the reader takes only
// the 40-byte one, whose fields the later ones begin with) is cut to 40
// bytes (with the colour masks after it for bit fields), and the end-of-line
// code that ends the last row of run-length data right before the
// end-of-picture code (as ImageMagick writes it) is left out. True when
// *fixed holds the file so changed; false when the file needs no change or
// cannot be read. For a read without pixels (`headerOnly`) only the headers
// and the palette are read.
bool BmpForFreeImage(const char *path, bool headerOnly, QByteArray *fixed);

// Exiv2's read of the EXIF values the program uses, of the bytes (when
// given) or the file at `path`; `out->read` is 0 when Exiv2 cannot read it.
void ReadExif(const unsigned char *bytes, std::size_t size, const char *path, DecodeProtocol::SExif *out);

// Whether the RAW file at `path` carries an embedded preview, asked of
// LibRaw itself (the library FreeImage's RAW reader is built on): opening
// the file and unpacking the thumbnail reads the header and the preview
// only, without developing the sensor data.
DecodeProtocol::ERawPreview ProbeRawPreview(const char *path);

// The metadata of a file the program has just encoded (`file`), finished
// from the photo it was made from (`photo`, may be empty): the tags of a
// raw file's data (exposure/rawonlytags.h) are taken out of the file, the
// photo's other EXIF tags of the picture that the file lacks are added, an
// orientation is set to 1 (added where tags were), and, when `iptc` is given
// (the datasets of kExtraSetIptc), the file's IPTC data are replaced by
// them. `*rewritten` receives the new file where `out->file` is 1.
void CopyMetadata(const unsigned char *file, std::size_t size, const char *photo, const unsigned char *iptc,
                  std::size_t iptcSize, DecodeProtocol::SCopied *out, std::string *rewritten);

} // namespace DecoderReaders
