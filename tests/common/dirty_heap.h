#pragma once
// Memory that held something before: the program keeps picture buffers on
// the heap (its allocator settings at start-up), so a new picture starts
// with whatever the last freed block of its size held. A test that a
// picture is written or cleared whole lays such blocks out first; on fresh
// pages from the system the same test would pass whatever the code did.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Whether this test process has the heap the program has: a sanitizer
// brings an allocator of its own, which keeps a freed block back for a while
// instead of handing it out again, so blocks cannot be laid out there.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool kProgramsHeap = true;
#else
constexpr bool kProgramsHeap = false;
#endif

// Makes the bytes written to p count, so that the writes before a free are
// not dropped as dead by the compiler.
inline void KeepWrites(void *p) { asm volatile("" : : "r"(p) : "memory"); }

// The program's allocator settings (large blocks from the heap, no
// trimming after a free), from here on for the whole test process.
inline void KeepLargeBlocksOnTheHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

// Frees blocks of the given sizes, in this order and side by side, each
// filled with `pattern` bytes, after switching the allocator to the
// program's settings. True when
// the next allocations of those sizes, in the same order, read the pattern
// (checked on their middle values, away from the allocator's own words).
inline bool LeaveDirtyBlocks(std::initializer_list<std::size_t> sizes, unsigned char pattern)
{
    KeepLargeBlocksOnTheHeap();
    auto lay = [&] {
        std::vector<void *> blocks;
        for (std::size_t s : sizes) {
            blocks.push_back(std::malloc(s));
            if (blocks.back() != nullptr)
                std::memset(blocks.back(), pattern, s);
            KeepWrites(blocks.back());
        }
        for (void *b : blocks)
            std::free(b);
    };
    lay();
    bool dirty = true;
    {
        std::vector<unsigned char *> taken;
        for (std::size_t s : sizes) {
            taken.push_back(static_cast<unsigned char *>(std::malloc(s)));
            dirty = dirty && taken.back() != nullptr && taken.back()[s / 2] == pattern;
        }
        for (unsigned char *t : taken)
            std::free(t);
    }
    lay();
    return dirty;
}
