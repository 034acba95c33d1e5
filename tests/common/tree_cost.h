#pragma once
// What a piece of work costs this process and the decoding processes it
// starts: CPU time (which a busy machine does not stretch the way it
// stretches the clock) and peak resident memory, the process's own growth
// and its largest decoder added. Header-only: the loading road's, the
// batch's and the window's tests measure with it.
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace treecost {

// A value in kB of /proc/self/status ("VmRSS:", "VmHWM:"); 0 where absent.
inline uint64_t StatusKb(const char *key)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return 0;
    char line[256];
    uint64_t kb = 0;
    const std::size_t n = std::strlen(key);
    while (std::fgets(line, sizeof(line), f) != nullptr)
        if (std::strncmp(line, key, n) == 0) {
            kb = std::strtoull(line + n + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return kb;
}

inline double Ms(const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; }

struct SCost {
    double cpuSeconds = 0;
    uint64_t peakMb = 0;
    // Whether the peak is the work's own: false where this process had
    // reaped a larger process before the measure began (its size stays in
    // the children's peak), as in a test program run whole in one process.
    bool exact = true;
};

// Measures from its making to Stop. The CPU time is this process's (all its
// threads) and that of the decoders it reaped meanwhile. The memory is this
// process's peak above what it held at the start plus the largest process it
// ever reaped: exact in a process of its own (a fork per case), an upper
// bound where earlier work reaped larger ones.
class CMeter {
public:
    CMeter()
    {
        if (FILE *refs = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", refs); // the peak resident size starts anew
            std::fclose(refs);
        }
        m_uiBeforeKb = StatusKb("VmRSS:");
        getrusage(RUSAGE_SELF, &m_Self);
        getrusage(RUSAGE_CHILDREN, &m_Children);
    }
    SCost Stop() const
    {
        rusage self{}, children{};
        getrusage(RUSAGE_SELF, &self);
        getrusage(RUSAGE_CHILDREN, &children);
        SCost c;
        c.cpuSeconds =
            (Ms(self.ru_utime) + Ms(self.ru_stime) - Ms(m_Self.ru_utime) - Ms(m_Self.ru_stime) + Ms(children.ru_utime) +
             Ms(children.ru_stime) - Ms(m_Children.ru_utime) - Ms(m_Children.ru_stime)) /
            1000.0;
        const uint64_t hwm = StatusKb("VmHWM:");
        c.peakMb = (hwm - std::min(m_uiBeforeKb, hwm) + uint64_t(children.ru_maxrss)) / 1024;
        c.exact = m_Children.ru_maxrss == 0 || children.ru_maxrss > m_Children.ru_maxrss;
        return c;
    }

private:
    uint64_t m_uiBeforeKb = 0;
    rusage m_Self{}, m_Children{};
};

// What a piece of work run in a process of its own gave: whether it gave a
// picture, the first 200 bytes of what it said, its cost; `ended` when the
// process ended without an answer.
struct SChildRun {
    bool ended = false, picture = false;
    std::string message;
    SCost cost;
};

// Runs `work` (true for a picture, its message in the argument) in a fork of
// this process with standard output silenced and a 20 s alarm, measured by a
// CMeter there.
inline SChildRun RunInChild(const std::function<bool(std::string &)> &work)
{
    SChildRun r;
    int fds[2];
    if (pipe(fds) != 0) {
        r.ended = true;
        return r;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            _exit(90);
        alarm(20);
        const CMeter meter;
        std::string said;
        const bool picture = work(said);
        const SCost cost = meter.Stop();
        char message[200] = {};
        std::strncpy(message, said.c_str(), sizeof(message) - 1);
        const uint32_t record[3] = {picture ? 1u : 0u, uint32_t(cost.cpuSeconds * 1000.0), uint32_t(cost.peakMb)};
        if (write(fds[1], record, sizeof(record)) != sizeof(record) ||
            write(fds[1], message, sizeof(message)) != sizeof(message))
            _exit(91);
        _exit(0);
    }
    close(fds[1]);
    uint32_t record[3] = {};
    char message[200] = {};
    r.ended = pid < 0 || !(read(fds[0], record, sizeof(record)) == sizeof(record) &&
                           read(fds[0], message, sizeof(message)) == sizeof(message));
    close(fds[0]);
    int status = 0;
    if (pid > 0)
        waitpid(pid, &status, 0);
    if (!r.ended) {
        r.picture = record[0] != 0;
        r.cost.cpuSeconds = record[1] / 1000.0;
        r.cost.peakMb = record[2];
        r.message.assign(message, strnlen(message, sizeof(message)));
    }
    return r;
}

} // namespace treecost
