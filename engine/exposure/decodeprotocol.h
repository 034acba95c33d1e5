#pragma once
// What the program and its decoding process (quorvels-decode) say to each
// other, in one place for both sides: the descriptors the decoder is started
// with, its arguments, the records of its report and verdict pipes and its
// exit codes. The decoded bitmap itself travels in the layout of
// decodewire.h.
//
//   quorvels-decode FORMAT FLAGS BANDS MEMORY_LIMIT PARENT_PID GATE PATH
//
// PATH "-" reads the file's bytes from kInputFd. With GATE 1 the decoder
// first reads the picture's header (without pixels), reports it as a
// kStated record and waits for the program's verdict on kVerdictFd before
// it decodes: the program judges the stated size with the checks it holds,
// and the decode's memory cap follows from that size.
#include <cstdint>
#include <cstring>
#include <string>

namespace DecodeProtocol {

// The decoder's descriptors besides 0 (/dev/null), 1 and 2 (inherited).
constexpr int kInputFd = 3;   // the file's bytes, a memory file (PATH "-")
constexpr int kResultFd = 4;  // the answer, a memory file of the program's
constexpr int kReportFd = 5;  // the records below, as they come
constexpr int kVerdictFd = 6; // the program's verdict on the stated header (GATE 1)

constexpr int kArguments = 8; // argv[0] included

// Exit codes other than 0.
constexpr int kExitUsage = 2, kExitOutOfMemory = 3;

// A report record: a kind byte, the body's length (32 bits, host order) and
// the body. A kind the reader does not know, or a body longer than
// kLongestBody, makes the whole answer garbage.
constexpr std::size_t kRecordHead = 5;
constexpr uint32_t kLongestBody = 4096 + 8;
enum EKind : char {
    kMessage = 'M', // FreeImage's message: int32 format, then the text
    kBanded = 'B',  // the JPEG was decoded in bands (no body)
    kDone = 'D',    // the answer in kResultFd is whole (no body)
    kContent = 'T', // int32: the format FreeImage's type detection gives the bytes (-1 for none)
    kStated = 'S',  // SStated: the header as FreeImage's read without pixels gives it (GATE 1)
};

// The body of a kStated record.
struct SStated {
    uint32_t header = 0; // 1: the header read gave a bitmap, whose size follows
    uint32_t width = 0, height = 0, bpp = 0;
};

// The verdict on a kStated record: kGo and the decode's memory cap (uint64,
// bytes; 0 for none), or kRefuse, after which the decoder ends without an
// answer.
constexpr char kGo = 'G', kRefuse = 'R';
constexpr std::size_t kVerdictSize = 1 + 8;

inline void AppendRecord(std::string &out, char kind, const void *body, uint32_t length)
{
    out.push_back(kind);
    out.append(reinterpret_cast<const char *>(&length), 4);
    if (length > 0)
        out.append(static_cast<const char *>(body), length);
}

} // namespace DecodeProtocol
