#pragma once
// The loading road for picture files written by other programs. Before
// FreeImage decodes a file, its header is read without pixels (or, where
// FreeImage's header read is itself unsafe or slow, parsed by the readers
// of pictureheaders.h) and a
// picture beyond PictureLimits or beyond the memory at hand is refused with
// a message that names its size. A JPEG's EXIF segment that does not parse
// is left out before decoding. The decoded bitmap is upright: PFM rows are
// put in order and every format's EXIF orientation is applied once, after
// which the bitmap's orientation tag is 1.
#include "exposure/decodechild.h"
#include "exposure/exifreader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

struct FIBITMAP;

namespace PictureFile {

// What the header says of a picture.
struct SHeader {
    bool known = false;           // the size below was read
    bool damaged = false;         // the file cannot hold the picture its header claims
    bool notPicture = false;      // nothing in the file says it is of the format its name gives
    bool tooMuchMetadata = false; // more metadata blocks than the reader can walk in reasonable time and memory
    bool tooManyScans = false;    // a JPEG of more scans than a decoder of untrusted files takes
    uint64_t width = 0, height = 0;
    unsigned bytesPerPixel = 4; // of the decoded bitmap
};

// What a Load gave: the picture, or why there is none, and what the
// decoding process read besides it.
struct SLoadResult {
    SLoadResult() = default;
    // A picture alone (a stand-in decoder's).
    explicit SLoadResult(FIBITMAP *picture) : bitmap(picture) {}

    // The decoded bitmap, the caller's to unload with SharedPixels::Unload;
    // null when the picture was refused or could not be read.
    FIBITMAP *bitmap = nullptr;
    // Why there is no picture, in the words its message gave (a missing,
    // empty, cut-off or damaged file, one that is no picture, a size beyond
    // the limits or the memory, a decoder that failed); for a quiet load,
    // whose failure posts no message, where the file was missing or empty
    // or the decoder failed. Empty when there is a picture or no cause is
    // known.
    QString failure;
    // The load told the user why it failed (or the user's stop ended it),
    // so that a caller adds no second, vaguer line.
    bool reported = false;
    bool stopped = false; // the caller's stop ended the decode
    bool cutOff = false;  // the decoder found the picture's data ending before its last row
    // The format FreeImage's type detection in the decoding process gave the
    // bytes (-1 none, -2 not asked).
    int content = -2;
    // Exiv2's EXIF values of the file (every read with pixels asks for them,
    // a header-only read with kHeaderWithExif); exifRead is false where they
    // were not asked for or Exiv2 could not read them.
    bool exifRead = false;
    ExifReader::SValues exif;
    // What LibRaw found of a RAW file's embedded preview, where it was asked.
    DecodeChild::ERawPreview rawPreview = DecodeChild::ERawPreview::NotAsked;
    // For kRawPreviewElseDevelopment: the file has no embedded preview, so
    // the load gave (or tried) its development.
    bool developed = false;
    // For kRawPreviewAndDevelopment: the embedded preview LibRaw found beside
    // the development (null where the file has none or it could not be
    // read), the caller's to unload with FreeImage_Unload.
    FIBITMAP *preview = nullptr;
};

// Loads a picture with FreeImage's flags through the checks above; no
// bitmap (with a message) when the picture is refused or cannot be read.
// The message names the cause: a missing or empty file, one that is no
// picture, one that is cut off or damaged, a size beyond the limits or the
// memory. A header-only read and a RAW file's missing preview stay silent.
SLoadResult Load(int format, const QString &path, int flags);

// A flag of Load for a RAW file: its embedded preview (as RAW_PREVIEW) where
// LibRaw finds one in the file, else its whole development (as RAW_DEFAULT,
// never FreeImage's 8-bit development in the preview's place), in one read.
// The result's `developed` tells which it gave. A preview's failure is
// quiet, a development's is told.
constexpr int kRawPreviewElseDevelopment = 0x20000000;

// A flag of Load for a RAW file: its whole development (as RAW_DEFAULT) and,
// where LibRaw finds one in the file, its embedded preview (as RAW_PREVIEW)
// in the result's `preview`, in one read. The development's failure is
// told, the preview's is quiet.
constexpr int kRawPreviewAndDevelopment = 0x08000000;

// A flag of Load for a header-only read: Exiv2's EXIF values are read as
// well, in the same decoding process (a read with pixels always reads them).
constexpr int kHeaderWithExif = 0x10000000;

// The picture size a file's header states, as the header readers of this
// process give it (no decoder runs, so formats whose size only FreeImage's
// header read gives, other than JPEG, tell none); false when it cannot be
// told that way.
bool StatedSize(int format, const QString &path, uint64_t *width, uint64_t *height);

// The metadata of the picture Load last decoded from the file (every
// metadata model's tags and the resolution, on a bitmap without pixels), as
// long as the file has not changed since, so that a read of the metadata
// after the decode needs no decode of its own. Given once; null when there
// is none. The caller unloads it.
FIBITMAP *TakeMetadata(const QString &path);

// For the tests of the decoder's caps: a CPU time cap (ms) that the decoders
// of Load and the metadata reads take in place of a longer one of their own,
// the time by the clock ten times that as always; 0, as the program runs,
// keeps the program's own caps.
void SetShorterDecodeCapForTests(int cpuMs);

// How many RAW reads with pixels Load has started in this process: each is
// a development, or an embedded preview's extraction where the file has one.
int RawPixelReads();

// The flags that read a RAW file's metadata only, without developing it:
// FreeImage's preview load (RAW_PREVIEW) falls back to a whole development
// when the file has no embedded preview, its header-only read gives the same
// tags without one.
int RawMetadataFlags();

// Bytes of memory the process can still take (the smaller of the system's
// free memory and the address-space limit).
uint64_t AvailableMemory();

// What Load kept of the picture it last decoded from a file (see
// TakeMetadata), as long as the file has not changed since.
struct SKeptMetadata {
    bool kept = false;            // something is kept of the file as it is now
    FIBITMAP *metadata = nullptr; // a copy of the kept metadata bitmap (the caller unloads it); null where none
    bool exifRead = false;        // Exiv2 read the values below
    ExifReader::SValues exif;
};

// A copy of what Load kept of the file, leaving what is kept for a later
// reader (the save that takes the picture's metadata over into its result).
SKeptMetadata CopyKeptMetadata(const QString &path);

// Exiv2's EXIF values of a file that was not decoded, read in a decoding
// process of their own; false when they cannot be read.
bool ReadExif(const QString &path, ExifReader::SValues *values);

// One IPTC dataset of a saved file: record, dataset number and its text.
struct SIptcText {
    int record = 0, dataset = 0;
    QByteArray text;
};

// What became of the metadata of a file the program saved.
enum class EMetadataCopy {
    Rewritten, // *rewritten holds the file with its metadata finished
    AsItIs,    // the file needed no change
    Failed     // they could not be finished: the file, its photo's metadata or the reader failed
};

// Finishes the metadata of a file the program has just encoded (`file`, in
// memory), in a decoding process, so that the photo it was made from
// (`photo`, may be empty) is read there and not here: the photo's EXIF tags
// of the picture that the file lacks are added, its orientation is set to 1
// and, when `iptc` is given, its IPTC data become those datasets. One
// decoder start.
EMetadataCopy FinishSavedMetadata(const QByteArray &file, const QString &photo, const std::vector<SIptcText> *iptc,
                                  QByteArray *rewritten);

} // namespace PictureFile
