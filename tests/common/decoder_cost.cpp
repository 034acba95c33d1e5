// The waits for children of the test program, and its posix_spawn, pass
// through here (the program's own definitions come before the C library's):
// each decoder's usage is kept as the kernel gives it at its end.
#include "decoder_cost.h"

#include "exposure/decodechild.h"

#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace decodercost {
namespace {

// Guards the three containers below. Each is a static inside a function, made at its first use, so
// a wait or spawn during static initialisation finds it ready.
std::mutex &Mutex()
{
    static std::mutex m;
    return m;
}
std::set<pid_t> &Started()
{
    static std::set<pid_t> s;
    return s;
}
// The pages each started spare was asked to make, in bytes.
std::map<pid_t, uint64_t> &Prepared()
{
    static std::map<pid_t, uint64_t> p;
    return p;
}
std::vector<SDecoder> &Log()
{
    static std::vector<SDecoder> l;
    return l;
}

double Seconds(const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

void Note(pid_t pid, int status, const rusage &usage)
{
    // A wait can also report a child that merely stopped or continued. That is no end, so its
    // entry stays in Started for the later wait.
    if (pid <= 0 || !(WIFEXITED(status) || WIFSIGNALED(status)))
        return;
    std::lock_guard<std::mutex> lock(Mutex());
    // Only a pid that posix_spawn below recorded is logged. Other children end here, and erasing
    // the pid lets a reused number count afresh.
    if (Started().erase(pid) == 0)
        return;
    SDecoder d;
    d.pid = pid;
    d.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200 MB.
    d.peakMb = uint64_t(usage.ru_maxrss) / 1024;
    d.preparedMb = Prepared()[pid] >> 20;
    Prepared().erase(pid);
    Log().push_back(d);
}

using Wait4 = pid_t (*)(pid_t, int *, int, struct rusage *);
using Spawn = int (*)(pid_t *, const char *, const posix_spawn_file_actions_t *, const posix_spawnattr_t *,
                      char *const[], char *const[]);

Wait4 RealWait4()
{
    // RTLD_NEXT finds the definition after this program's own. Calling wait4 by name would come
    // back to the wrapper below and recurse.
    static const Wait4 real = reinterpret_cast<Wait4>(::dlsym(RTLD_NEXT, "wait4"));
    return real;
}

// A started decoder's state letter in /proc ('S' waiting), or 0 when gone.
char State(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof(path), "/proc/%d/stat", int(pid));
    FILE *f = std::fopen(path, "r");
    if (f == nullptr)
        return 0;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof(line), f) != nullptr;
    std::fclose(f);
    // The command name stands in parentheses and may itself hold spaces or a ')', so the state is
    // looked for after the last one: "12 (a b) S 1" gives 'S'.
    const char *close = read ? std::strrchr(line, ')') : nullptr;
    return close != nullptr && close[1] == ' ' ? close[2] : 0;
}

uint64_t StatusKb(const char *key)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return 0;
    char line[256];
    uint64_t kb = 0;
    const std::size_t n = std::strlen(key);
    while (std::fgets(line, sizeof(line), f) != nullptr)
        if (std::strncmp(line, key, n) == 0) {
            // The key comes with its colon. One more character, the tab, is skipped, and strtoull
            // stops at the unit: "VmRSS:" and a line holding "5120 kB" give 5120.
            kb = std::strtoull(line + n + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return kb;
}

double OwnCpu()
{
    rusage self{};
    ::getrusage(RUSAGE_SELF, &self);
    return Seconds(self.ru_utime) + Seconds(self.ru_stime);
}

} // namespace

std::size_t Reaped()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return Log().size();
}

std::vector<SDecoder> ReapedSince(std::size_t from)
{
    std::lock_guard<std::mutex> lock(Mutex());
    // A start beyond the log is cut to its size and gives an empty list.
    return std::vector<SDecoder>(Log().begin() + std::ptrdiff_t(std::min(from, Log().size())), Log().end());
}

bool Settle(int timeoutMs)
{
    // Quiet for 100 ms: no decoder runs a request, and the one decoder not
    // reaped yet, if any, waits for one (the spare; a decoder that gave its
    // answer may still be waited for apart, and may sleep meanwhile).
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int quiet = 0;
    std::size_t reaped = Reaped();
    while (std::chrono::steady_clock::now() < until) {
        std::set<pid_t> started;
        {
            // The set is copied so that the lock is free again before /proc is read and before
            // Reaped, which takes the same mutex and would otherwise deadlock.
            std::lock_guard<std::mutex> lock(Mutex());
            started = Started();
        }
        bool waiting = DecodeChild::RunningDecoders().empty() && started.size() <= 1;
        for (pid_t pid : started)
            waiting = waiting && State(pid) == 'S';
        const std::size_t now = Reaped();
        // Any decoder at work or reaped since the last look starts the count anew; five quiet
        // looks in a row, 20 ms apart, are needed.
        quiet = waiting && now == reaped ? quiet + 1 : 0;
        reaped = now;
        if (quiet >= 5)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string SCost::Describe() const
{
    char text[160];
    std::snprintf(text, sizeof(text), "%.0f ms own + %.0f ms in %d decoders, %llu MB own + %llu MB largest decoder",
                  ownCpuSeconds * 1000, decoderCpuSeconds * 1000, int(decoders.size()),
                  static_cast<unsigned long long>(ownPeakMb), static_cast<unsigned long long>(largestDecoderMb));
    std::string all = text;
    for (const SDecoder &d : decoders)
        all += "; " + std::to_string(d.pid) + ": " + std::to_string(int(d.cpuSeconds * 1000)) + " ms " +
               std::to_string(d.peakMb) + " MB (" + std::to_string(d.preparedMb) + " MB prepared)";
    return all;
}

CMeter::CMeter()
{
    // Earlier decoders must be in the log before m_uiFrom is taken, or their cost would be charged
    // to the work measured here.
    Settle();
    if (FILE *refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs); // the peak resident size starts anew
        std::fclose(refs);
    }
    // Read after the peak was reset, so that the later VmHWM and this value share one starting
    // point.
    m_uiBeforeKb = StatusKb("VmRSS:");
    m_dBeforeCpu = OwnCpu();
    m_uiFrom = Reaped();
}

SCost CMeter::Stop() const
{
    // Waits before the log is read, so that decoders still ending are part of the sum.
    Settle();
    SCost c;
    c.ownCpuSeconds = OwnCpu() - m_dBeforeCpu;
    const uint64_t hwm = StatusKb("VmHWM:");
    // The min keeps the unsigned difference from wrapping when the peak lies below the start. From
    // 300000 kB to a peak of 350000 kB is 50000 / 1024, or 48 MB.
    c.ownPeakMb = (hwm - std::min(m_uiBeforeKb, hwm)) / 1024;
    c.decoders = ReapedSince(m_uiFrom);
    for (const SDecoder &d : c.decoders) {
        c.decoderCpuSeconds += d.cpuSeconds;
        c.largestDecoderMb = std::max(c.largestDecoderMb, d.peakMb);
    }
    return c;
}

} // namespace decodercost

extern "C" {

pid_t wait4(pid_t pid, int *status, int options, struct rusage *usage)
{
    int s = 0;
    rusage u{};
    // The real call fills local variables, so the usage can be noted even when the caller passes
    // null for it, as waitpid below does.
    const pid_t got = decodercost::RealWait4()(pid, &s, options, &u);
    if (got > 0)
        decodercost::Note(got, s, u);
    if (status != nullptr)
        *status = s;
    if (usage != nullptr)
        *usage = u;
    return got;
}

pid_t waitpid(pid_t pid, int *status, int options) { return wait4(pid, status, options, nullptr); }

int posix_spawn(pid_t *pid, const char *path, const posix_spawn_file_actions_t *actions,
                const posix_spawnattr_t *attributes, char *const argv[], char *const envp[])
{
    static const decodercost::Spawn real = reinterpret_cast<decodercost::Spawn>(::dlsym(RTLD_NEXT, "posix_spawn"));
    pid_t started = 0;
    const int result = real(&started, path, actions, attributes, argv, envp);
    if (pid != nullptr)
        *pid = started;
    const std::size_t n = std::strlen(path);
    constexpr const char kDecoder[] = "/quorvels-decode";
    // Compares the end of the path. The length test comes first, since a shorter path would put
    // the pointer before its start, and the slash in kDecoder makes the whole file name count.
    if (result == 0 && n >= sizeof(kDecoder) - 1 && std::strcmp(path + n - (sizeof(kDecoder) - 1), kDecoder) == 0) {
        std::lock_guard<std::mutex> lock(decodercost::Mutex());
        decodercost::Started().insert(started);
        // The decoder's arguments: the parent, whether a spare, the bytes to prepare.
        int count = 0;
        while (argv[count] != nullptr)
            ++count;
        // Fewer than four arguments count as nothing prepared. An argv[3] of "67108864" is kept as
        // bytes and becomes 64 MB in Note.
        decodercost::Prepared()[started] = count >= 4 ? std::strtoull(argv[3], nullptr, 10) : 0;
    }
    return result;
}

} // extern "C"
