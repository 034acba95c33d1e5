#pragma once
// The picture formats the program opens, as pictureformats.def lists them:
// what the open dialog offers, what a hand-over and the batch listing take,
// the MIME types the desktop entry registers, and per FreeImage format the
// header check that runs before its decoder and where its EXIF orientation
// is applied. Extensions carry their dot and are compared in lower case.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace PictureFormats {

// What reads a format's header before its decoder runs (see the .def).
enum class ECheck { None, Alone, File, Joined, Prefix, FreeImage, Bounds };

// Who turns a picture of the format upright by its EXIF orientation.
enum class EOrientation { None, FreeImage, Applied, Developer };

// The open dialog's filters after "all files", each ";;LABEL (PATTERNS)",
// in the dialog's order.
QString OpenFilters();
// The extensions those filters offer, once each, in the dialog's order.
QStringList OfferedExtensions();
// The extensions a hand-over message is matched against, in that order.
const QStringList &HandOverExtensions();
// The extensions of the batch window's file-type bits.
QStringList BatchExtensions(int bits);
// The MIME types of the extensions the open dialog offers, once each.
QStringList OfferedMimeTypes();
// The MIME type of an extension; empty when the extension is not listed.
QString MimeType(const QString &extension);

// The FreeImage format an extension names; -1 when it is not listed.
int FormatOfExtension(const QString &extension);
// The FreeImage formats the list describes, in its order.
QList<int> ListedFormats();
// True for a FreeImage format the list describes.
bool Listed(int format);
bool IsRaw(int format);
// False for a format whose files the system's decoder cannot read at all:
// the loading road names it as not supported, and no list offers it.
bool DecodedHere(int format);
ECheck HeaderCheck(int format);
// The name of the function that checks the header ("NoCheck" for none).
const char *HeaderReader(int format);
// Pixels a byte of a file of the format gives at most; 0 where the
// format's own check bounds the picture.
uint64_t PixelsPerByte(int format);
EOrientation Orientation(int format);

} // namespace PictureFormats
