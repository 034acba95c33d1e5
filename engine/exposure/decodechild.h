#pragma once
// FreeImage reads of outside files run in a decoding process of their own
// (quorvels-decode, installed beside the program), so that a decoder's
// abort, endless loop or runaway allocation ends that process and not the
// window or the batch that asked. The process is capped in memory and time;
// the bitmap comes back through shared memory, the same bitmap as a decode in
// this process would give, its pixels the decoder's own writing, not a copy
// (sharedpixels.h). FreeImage's messages of the decode reach this
// process's FreeImage message hook as they are written.
#include "exposure/exifreader.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct FIBITMAP;

namespace DecodeChild {

// What became of a decode.
enum class EStatus {
    Decoded,     // the bitmap, or null when FreeImage gave none (as in process)
    Crashed,     // the decoder ended by a signal or without an answer
    OutOfTime,   // it used up its CPU time, or waited past its time, and was ended
    OutOfMemory, // it ran out of the memory it may take
    Garbage,     // its answer did not read as a bitmap
    CutOff,      // the picture's data ended before its last row
    Stalled,     // it made no progress (stopped, or blocked on a pipe or a device) for its bound
    Stopped,     // the caller's stop ended it
    Refused,     // the request's judge refused the stated header
    Unavailable  // the decoder could not be started
};

// The header of the picture as FreeImage's read without pixels gives it, in
// the decoder, before its pixels are decoded.
struct SStated {
    bool header = false; // the read gave a bitmap of this size
    uint64_t width = 0, height = 0;
    unsigned bpp = 0;
    int content = -2; // the format FreeImage's type detection gave the bytes (-1 none, -2 not told)
};

// What the request's judge says of the stated header: decode (with this
// memory cap) or refuse.
struct SVerdict {
    bool decode = false;
    uint64_t memoryLimit = 0; // bytes; 0 for no cap
};

struct SRequest {
    int format = -1;
    QString path;                       // read by the decoder, unless memory is given
    const QByteArray *memory = nullptr; // the file's bytes, handed to the decoder
    // Where not -1: a memory file sealed against every change that holds
    // exactly `memory`'s bytes (CInputFile), handed to the decoder in place
    // of a copy of them; one that is not so is not used.
    int memoryFile = -1;
    int flags = 0;
    int bands = 0;            // JPEG: decoded in this many bands where at least 2
    uint64_t memoryLimit = 0; // bytes of address space; 0 for no cap
    // The CPU time the decode may use (all its threads; 0 for no cap), and
    // the time it may take by the clock, far longer, for a decoder that
    // waits instead of working (a FIFO for a file): on a busy machine a good
    // picture takes longer by the clock but no more CPU time.
    int cpuLimitMs = 0;
    int timeLimitMs = 60000;
    // How long the decoder may go without using CPU time and without a word
    // of its report: a process stopped (SIGSTOP) or blocked on a pipe or a
    // device, which neither cap sees. No honest decode waits this long for
    // the processor, even on a loaded machine. 0 for no bound.
    static constexpr int kStallLimitMs = 30000;
    int stallLimitMs = kStallLimitMs;
    // When set, the decoder reads the header first and decodes only when the
    // judge, called on the calling thread, says so; memoryLimit is then the
    // cap of the header read alone.
    std::function<SVerdict(const SStated &)> judge;
    // What the decoder reads besides the picture (DecodeProtocol's kExtra
    // bits): Exiv2's EXIF values after the answer, a RAW file's preview or
    // else its development, or no picture at all.
    uint32_t extras = 0;
    // With kExtraCopyMetadata: `memory` is the file the program encoded,
    // `path` the photo it was made from (may be empty), and `tail`, written
    // after the file, the IPTC datasets of kExtraSetIptc.
    const QByteArray *tail = nullptr;
};

// What LibRaw found of a RAW file's embedded preview.
enum class ERawPreview { NotAsked, Present, Absent, Unknown };

struct SOutcome {
    EStatus status = EStatus::Unavailable;
    FIBITMAP *bitmap = nullptr; // the caller's to unload, with SharedPixels::Unload (its pixels are the answer's)
    int signal = 0;             // the signal that ended the decoder
    bool banded = false;        // the JPEG was decoded in bands
    int content = -2;           // the format FreeImage's type detection gave the bytes (-1 none, -2 not asked)
    // Exiv2's values of the file, where they were asked for and it read
    // them; a reader that failed after the answer leaves the picture as it is.
    bool exifRead = false;
    ExifReader::SValues exif;
    ERawPreview rawPreview = ERawPreview::NotAsked;
    bool exifDropped = false; // a JPEG's damaged EXIF segment was left out before the read
    // A metadata copy (kExtraCopyMetadata), status Decoded: what the decoder
    // said of it (DecodeProtocol::SCopied) and, where it rewrote the file,
    // the new file.
    bool copied = false;
    int copiedFile = -1, copiedPhoto = 0;
    QByteArray file;
    // With kExtraMetadataBeside: FreeImage's header read of the file, a
    // bitmap without pixels for its metadata (null where none came); the
    // caller's to unload.
    FIBITMAP *metadata = nullptr;
};

// Runs one decode in a decoding process and waits for it.
SOutcome Decode(const SRequest &request);

// What a decoder's report says, as Decode reads it from the decoder's
// records (decodeprotocol.h). The bytes come from outside the window's
// process: a record the decoder does not write, or one of a wrong length,
// makes the whole report garbage.
struct SReport {
    bool done = false, banded = false, garbage = false, taken = false, cutOff = false;
    int content = -2;
    bool stated = false;
    SStated header;
};
// The report of these bytes, delivered in pieces of `piece` bytes (at least
// 1) the way the pipe may hand them over. FreeImage's messages in it go to
// this process's message hook, as in a decode.
SReport ReadReport(const char *bytes, std::size_t size, std::size_t piece);

// A stop for the decodes of one thread: a stop requested from any thread
// ends the running decoder at once (its memory comes back with it) and every
// later decode of the threads that use it.
class CStop {
public:
    void Request() { m_bStop.store(true); }
    bool Requested() const { return m_bStop.load(); }

private:
    std::atomic<bool> m_bStop{false};
};

// Makes `stop` the stop of the decodes that this thread runs while it lives.
class CStopScope {
public:
    explicit CStopScope(CStop *stop);
    ~CStopScope();
    CStopScope(const CStopScope &) = delete;
    CStopScope &operator=(const CStopScope &) = delete;

private:
    CStop *m_pPrevious;
};

// The path of the decoder: beside the running program, or in the bin folder
// of its installation (the parent of the program's folder).
QString DecoderPath();

// The process ids of the decoders running now, on any thread.
std::vector<int> RunningDecoders();

// How many decoders this process has set to work, on any thread: each
// serves one request (one picture) and ends.
int DecoderStarts();

// Starts the spare decoder, so that the first decode finds one waiting
// (later ones always do): a process that has linked its libraries and warmed
// its decoders up, waiting for its one request.
void PrepareSpare();

} // namespace DecodeChild
