#pragma once
// How much of a buffer the system really holds: a picture cleared by handing
// its pages back costs nothing until it is written.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Pages of [p, p + bytes) that are resident in memory.
inline size_t ResidentPages(const void *p, size_t bytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(p) / page * page;
    const size_t n = (reinterpret_cast<uintptr_t>(p) + bytes - start + page - 1) / page;
    std::vector<unsigned char> v(n);
    EXPECT_EQ(mincore(reinterpret_cast<void *>(start), n * page, v.data()), 0);
    size_t resident = 0;
    for (unsigned char c : v)
        resident += c & 1;
    return resident;
}
