// The readers of the tests' decoder (quorvels-decode built with
// MP_DECODER_TEST_READERS, beside the caps' test program): before the pixels
// are read, a file named
//   "spins..."       keeps a processor busy and never ends;
//   "spins-<ms>..."  keeps it busy for that much CPU time, then reads on;
//   "sleeps..."      waits and never ends;
//   "sleeps-<ms>..." waits that long by the clock, then reads on.
// Any other file is read as the program's decoder reads it.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <unistd.h>

namespace {

// The number after "<word>-" in `name`, or -1 where there is none.
long Amount(const char *name, std::size_t word)
{
    if (name[word] != '-')
        return -1;
    char *end = nullptr;
    const long ms = std::strtol(name + word + 1, &end, 10);
    return end != name + word + 1 && ms >= 0 ? ms : -1;
}

double CpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

void TestReader(const char *path);

void TestReader(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    const char *name = slash != nullptr ? slash + 1 : path;
    if (std::strncmp(name, "spins", 5) == 0) {
        const long ms = Amount(name, 5);
        const double until = CpuSeconds() + double(ms) / 1000.0;
        for (volatile unsigned long n = 0; ms < 0 || CpuSeconds() < until; n = n + 1) {
        }
    } else if (std::strncmp(name, "sleeps", 6) == 0) {
        const long ms = Amount(name, 6);
        if (ms < 0) {
            for (;;)
                ::pause();
        }
        timespec left{ms / 1000, (ms % 1000) * 1000000L};
        while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
}
