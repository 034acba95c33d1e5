#pragma once
// Header checks of the formats whose readers FreeImage gives no safe header
// read: the stated size, and whether the file's bytes can hold the picture
// it states (uncompressed data in full, compressed data at the format's best
// ratio or its longest run), before the decoder allocates or loops on it.
#include "exposure/picturefile.h"

class QFile;

namespace PictureFile {

// True when the format is one checked here; *header then holds what the
// file's header says. The file is open for reading.
bool ReadCheckedHeader(int format, QFile &file, SHeader *header);

} // namespace PictureFile
