#pragma once
// What the program and its decoding process (quorvels-decode) say to each
// other, in one place for both sides: the descriptors the decoder is started
// with, its arguments, the records of its report and verdict pipes and its
// exit codes. The decoded bitmap itself travels in the layout of
// decodewire.h.
//
//   quorvels-decode PARENT_PID SPARE
//
// The decoder is started before it is needed: it links its libraries and,
// as a spare (SPARE 1), warms its decoders up on a picture of its own, then
// waits for its one request on kControlFd, holding no memory for a picture
// until the request says which (the pages of the answer's pixels are made
// once the picture's size is known, beside its decode). The request (SRequestHead and
// the path) brings the memory file for the answer and, where the file's
// bytes are handed over, the memory file holding them; it sets the
// decoder's caps before any outside byte is read. With `gate` set the
// decoder first reads the picture's header (without pixels), reports it as
// a kStated record and waits for the program's verdict on kControlFd before
// it decodes: the program judges the stated size with the checks it holds,
// and the decode's memory cap follows from that size. After its answer the
// decoder ends; the next request goes to a new process.
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace DecodeProtocol {

// The decoder's descriptors besides 0 (/dev/null), 1 and 2 (inherited):
// the socket the request and the verdict come in on and the report goes out
// on, and where the request's memory files are put.
constexpr int kControlFd = 3;
constexpr int kInputFd = 4;  // the file's bytes (SRequestHead::input 1)
constexpr int kResultFd = 5; // the answer

constexpr int kArguments = 3; // argv[0] included

// The request: this head, then `pathLength` bytes of the path (none when
// the bytes are handed over). Its first byte carries the memory files: the
// answer's, then the input's.
constexpr uint32_t kRequestMagic = 0x51455251u; // "QREQ"
constexpr uint32_t kLongestPath = 65536;
struct SRequestHead {
    uint32_t magic = kRequestMagic;
    int32_t format = -1, flags = 0, bands = 0;
    uint32_t gate = 0;  // 1: the header first, then the verdict
    uint32_t input = 0; // 1: the file's bytes are in the input memory file
    uint64_t memoryLimit = 0;
    uint32_t pathLength = 0;
    uint32_t cpuLimitMs = 0; // the CPU time the decode may use from here on; 0 for no cap
    uint32_t extras = 0;     // kExtra... bits: the readers that run besides FreeImage's
    uint32_t tailLength = 0; // kExtraSetIptc: the input's last bytes, the IPTC datasets (see there)
};

// What a request asks besides FreeImage's read of the picture.
// Exiv2's read of the EXIF values, after the answer is whole: a kExif
// record follows kDone, and a reader that fails costs the picture nothing.
constexpr uint32_t kExtraExif = 1;
// A RAW file: its embedded preview where LibRaw finds one, else the whole
// development (FreeImage's RAW_DEFAULT), in the one request; a kRawPreview
// record says which.
constexpr uint32_t kExtraRawPreviewElseDevelop = 2;
// No FreeImage read at all: the answer is no bitmap (with kExtraExif, the
// values alone).
constexpr uint32_t kExtraNoPicture = 4;
// No picture is read: the input is a file the program has just encoded,
// and the path (which may be empty) names the photo it was made from. The
// photo's EXIF tags that describe the picture are added to the file's own,
// its orientation is set to 1, and the rewritten file is the answer (raw
// bytes, not a bitmap), told by a kCopied record before kDone.
constexpr uint32_t kExtraCopyMetadata = 8;
// With kExtraCopyMetadata: the file's IPTC data are replaced by the
// datasets in the input's last `tailLength` bytes, each a uint16 record, a
// uint16 dataset number, a uint32 length (host order) and the text.
constexpr uint32_t kExtraSetIptc = 16;
// With a picture's pixels: beside the picture in the answer, the bitmap
// without pixels of FreeImage's header read of the file (flags
// FIF_LOAD_NOPIXELS alone), for its metadata, which a RAW development does
// not carry; none where FreeImage has no such read for the format.
constexpr uint32_t kExtraMetadataBeside = 32;
// A RAW file: its whole development (FreeImage's RAW_DEFAULT) and, where
// LibRaw finds one (or cannot tell), its embedded preview as well, as the
// development's thumbnail in the answer; a kRawPreview record says which.
constexpr uint32_t kExtraRawPreviewAndDevelop = 64;
constexpr uint32_t kKnownExtras = kExtraExif | kExtraRawPreviewElseDevelop | kExtraNoPicture | kExtraCopyMetadata |
                                  kExtraSetIptc | kExtraMetadataBeside | kExtraRawPreviewAndDevelop;

// Exit codes other than 0.
constexpr int kExitUsage = 2, kExitOutOfMemory = 3;

// A report record: a kind byte, the body's length (32 bits, host order) and
// the body. A kind the reader does not know, or a body longer than
// kLongestBody, makes the whole answer garbage.
constexpr std::size_t kRecordHead = 5;
constexpr uint32_t kLongestBody = 4096 + 8;
enum EKind : char {
    kTaken = 'A',       // the request was read whole; the decoder is at work (no body)
    kMessage = 'M',     // FreeImage's message: int32 format, then the text
    kBanded = 'B',      // the JPEG was decoded in bands (no body)
    kDone = 'D',        // the answer in kResultFd is whole (no body)
    kContent = 'T',     // int32: the format FreeImage's type detection gives the bytes (-1 for none)
    kStated = 'S',      // SStated: the header as FreeImage's read without pixels gives it (GATE 1)
    kCutOff = 'C',      // the picture's data ended before its last row; the decoder stopped there (no body)
    kExif = 'E',        // SExif: Exiv2's EXIF values of the file (kExtraExif)
    kRawPreview = 'P',  // int32, ERawPreview: what LibRaw found of an embedded preview (kExtraRawPreview...)
    kExifDropped = 'X', // a JPEG's damaged EXIF segment was left out before FreeImage read it (no body)
    kCopied = 'W',      // SCopied: what became of the metadata copy (kExtraCopyMetadata)
    kSized = 'L',       // the answer's file is sized for the pixels, written from now on (no body)
};

// The body of a kCopied record.
struct SCopied {
    int32_t file = -1; // 1: the answer holds the rewritten file; 0: the file stands as it is; -1: not rewritable
    int32_t photo =
        0; // 1: the photo's metadata were read; 0: it has none to read (no photo, an unknown type); -1: they could not be read
};

// The body of a kExif record: the values the program uses, of fixed size.
// The texts end at their first zero byte, at the latest at their end.
constexpr std::size_t kExifText = 64;
struct SExif {
    uint32_t read = 0;                         // 1: Exiv2 read the file; the values follow
    int32_t orientation = 0;                   // 1..8; 0 for none
    double fNumber = -1.0;                     // -1 for none
    uint32_t exposureNum = 0, exposureDen = 0; // 0 / 0 for none
    int32_t iso = -1;
    double focalLength = -1.0;
    char dateTimeOriginal[kExifText] = {};
    char dateTime[kExifText] = {};
};

static_assert(sizeof(SExif) <= kLongestBody, "a kExif record fits a record's body");

// The body of a kRawPreview record.
enum ERawPreview : int32_t { kPreviewPresent = 0, kPreviewAbsent = 1, kPreviewUnknown = 2 };

// The body of a kStated record.
struct SStated {
    uint32_t header = 0; // 1: the header read gave a bitmap, whose size follows
    uint32_t width = 0, height = 0, bpp = 0;
};

// The verdict on a kStated record, on kControlFd: kGo and the decode's
// memory cap (uint64, bytes; 0 for none), or kRefuse, after which the
// decoder ends without an answer.
constexpr char kGo = 'G', kRefuse = 'R';
constexpr std::size_t kVerdictSize = 1 + 8;

inline void AppendRecord(std::string &out, char kind, const void *body, uint32_t length)
{
    out.push_back(kind);
    out.append(reinterpret_cast<const char *>(&length), 4);
    if (length > 0)
        out.append(static_cast<const char *>(body), length);
}

// Whole reads and writes of a pipe, socket or memory file: false when the
// other side went away or the descriptor failed before `size` bytes. A
// write at `at` (0 or more) writes there, not at the file's position.
inline bool WriteAll(int fd, const void *data, std::size_t size, int64_t at = -1)
{
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = at < 0 ? ::write(fd, p, size) : ::pwrite(fd, p, size, off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= std::size_t(n);
        if (at >= 0)
            at += n;
    }
    return true;
}

inline bool ReadAll(int fd, void *data, std::size_t size)
{
    char *p = static_cast<char *>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace DecodeProtocol
