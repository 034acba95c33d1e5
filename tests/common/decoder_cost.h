#pragma once
// What each decoding process costs, taken from its own end: the test
// program's waits for its children (waitpid, wait4) pass through
// decoder_cost.cpp, which keeps the resource usage the kernel reports for
// every decoder started by posix_spawn. So a bound on one picture's decoders
// is theirs alone, whatever larger process the test program reaped before
// (which a process's peak of all its children would include).
//
// The test program adds tests/common/decoder_cost.cpp to its sources.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>

namespace decodercost {

struct SDecoder {
    pid_t pid = 0;
    double cpuSeconds = 0; // user and system time of all its threads
    uint64_t peakMb = 0;   // its peak resident size
    // The pages a spare made for its answer before its request came (its
    // start's argument), in MB.
    uint64_t preparedMb = 0;
};

// How many decoders have been reaped so far, and those reaped from the
// `from`th on.
std::size_t Reaped();
std::vector<SDecoder> ReapedSince(std::size_t from);

// Waits (up to `timeoutMs`) until every decoder started so far has been
// reaped but the one spare that waits for a request, so that the decoders
// of the work just done are all counted; false when that time passed.
bool Settle(int timeoutMs = 10000);

// What a piece of work costs this process and the decoders it reaped
// meanwhile, each measured alone: this process's CPU time and its peak
// resident growth; the decoders' CPU time summed, and the largest of them.
struct SCost {
    double ownCpuSeconds = 0, decoderCpuSeconds = 0;
    uint64_t ownPeakMb = 0, largestDecoderMb = 0;
    std::vector<SDecoder> decoders;
    double CpuSeconds() const { return ownCpuSeconds + decoderCpuSeconds; }
    // This process's growth and its largest decoder at once: an upper bound
    // of the work's memory at any moment.
    uint64_t PeakMb() const { return ownPeakMb + largestDecoderMb; }
    std::string Describe() const;
};

// Measures from its making to Stop, which first waits for the decoders
// (Settle).
class CMeter {
public:
    CMeter();
    SCost Stop() const;

private:
    std::size_t m_uiFrom = 0;
    uint64_t m_uiBeforeKb = 0;
    double m_dBeforeCpu = 0;
};

} // namespace decodercost
