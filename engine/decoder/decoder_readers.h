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
