// The thread count from the memory a picture size needs: plain arithmetic on
// MemAvailable, with no allocation to measure (an address-space limit far
// below the buffers counted does not change the answer).
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sys/resource.h>

namespace {

uint64_t ProcValueKb(const char *file, const char *key)
{
    FILE *f = std::fopen(file, "r");
    if (!f)
        return 0;
    char line[256];
    unsigned long long v = 0;
    char format[64];
    std::snprintf(format, sizeof format, "%s %%llu kB", key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, format, &v) == 1)
            break;
    }
    std::fclose(f);
    return v;
}

} // namespace

TEST(ThreadsFromMemory, CountComesFromMemAvailableWithoutProbing)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "an address-space limit cannot be set under a sanitizer";
#endif
    const uint64_t avail = ProcValueKb("/proc/meminfo", "MemAvailable:") * 1024u;
    const uint64_t used = ProcValueKb("/proc/self/status", "VmSize:") * 1024u;
    if (avail < (1ull << 30) || used == 0)
        GTEST_SKIP() << "needs /proc and 1 GB of available memory";
    // Buffers of which about 8.5 fit into the available memory.
    const uint64_t width = avail / 17408;
    const uint64_t bytes = width * 1024 * 2;
    const int expected = int((avail - 65536) / bytes);
    ASSERT_EQ(expected, 8);

    rlimit old{};
    getrlimit(RLIMIT_AS, &old);
    rlimit small = old;
    small.rlim_cur = used + (256ull << 20); // not even one of the buffers
    if (old.rlim_max != RLIM_INFINITY && old.rlim_max < small.rlim_cur)
        small.rlim_cur = old.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &small), 0);
    const int n = MP_UI_getPossibleThreadsFromMemorySize(int(width), 1024, 2);
    setrlimit(RLIMIT_AS, &old);
    // MemAvailable moves a little between the two reads.
    EXPECT_GE(n, expected - 1);
    EXPECT_LE(n, expected + 1);
}

TEST(ThreadsFromMemory, BoundsOfTheCount)
{
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(1, 1, 6), 32);
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(0, 1000, 6), 32);
    // More than any machine has: one thread, never zero.
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(0x7FFFFFFF, 0x7FFFFFFF, 8), 1);
}
