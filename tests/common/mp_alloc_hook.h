// A switch that makes exactly the next allocation of an armed size fail, for
// the tests of what a function does without its memory. Every file of a test
// program that arms it includes this; the program's one file that defines
// MP_ALLOC_HOOK_DEFINE before including it also replaces the program's
// malloc and calloc (each library test program gets that file from
// mp_alloc_hook.cpp through mp_alloc_hook() in tests/CMakeLists.txt).
// Sanitizer builds bring their own allocator, so the hook (and the tests
// using it) is left out there.
#pragma once
#include <atomic>
#include <cstddef>

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define MP_TEST_ALLOC_HOOK 1
// The size whose next allocation fails (0: none); it is cleared when taken.
extern std::atomic<size_t> g_failAllocOfSize;
// Allocations of the armed size let through before the one that fails.
extern std::atomic<int> g_failAllocSkip;
// How many allocations of the armed size fail, from the first one that
// fails on (the size is cleared after the last); below 0: all of them.
extern std::atomic<int> g_failAllocTimes;
// Allocations the switch made fail since it was last armed.
extern std::atomic<int> g_failAllocFailed;

extern "C" void MP_ClearBuffer(void);

namespace mptest {
// Runs `call` with the allocation of `bytes` armed to fail after `skip`
// allocations of that size, `times` times (below 0: every later one). The
// answer is the call's code, and `taken` says whether an armed allocation
// failed at all. The library's kept scratch buffers are freed first, so the
// call allocates them anew.
template <class Call>
int withFailedAlloc(size_t bytes, int skip, bool *taken, Call &&call, int times = 1)
{
    MP_ClearBuffer();
    g_failAllocSkip = skip;
    g_failAllocTimes = times;
    g_failAllocFailed = 0;
    g_failAllocOfSize = bytes;
    const int rc = call();
    g_failAllocOfSize = 0;
    *taken = g_failAllocFailed.load() > 0;
    g_failAllocSkip = 0;
    g_failAllocTimes = 1;
    return rc;
}
} // namespace mptest

#ifdef MP_ALLOC_HOOK_DEFINE
std::atomic<size_t> g_failAllocOfSize{0};
std::atomic<int> g_failAllocSkip{0};
std::atomic<int> g_failAllocTimes{1};
std::atomic<int> g_failAllocFailed{0};
extern "C" void *__libc_malloc(size_t);
extern "C" void *__libc_calloc(size_t, size_t);
static bool mpTakeArmedAlloc(size_t n)
{
    size_t f = g_failAllocOfSize.load(std::memory_order_relaxed);
    if (f == 0 || n != f)
        return false;
    int skip = g_failAllocSkip.load(std::memory_order_relaxed);
    while (skip > 0)
        if (g_failAllocSkip.compare_exchange_weak(skip, skip - 1))
            return false;
    int times = g_failAllocTimes.load(std::memory_order_relaxed);
    if (times < 0) {
        ++g_failAllocFailed;
        return true;
    }
    while (times > 0 && !g_failAllocTimes.compare_exchange_weak(times, times - 1)) {
    }
    if (times <= 0)
        return false;
    if (times == 1) {
        // The last armed failure: the switch is off again, ready to be armed
        // for one failure by a plain store of the size.
        g_failAllocOfSize.compare_exchange_strong(f, 0);
        g_failAllocTimes = 1;
    }
    ++g_failAllocFailed;
    return true;
}
extern "C" void *malloc(size_t n)
{
    if (mpTakeArmedAlloc(n))
        return nullptr;
    return __libc_malloc(n);
}
// calloc's size is the product of its two arguments.
extern "C" void *calloc(size_t count, size_t size)
{
    size_t n = 0;
    if (!__builtin_mul_overflow(count, size, &n) && mpTakeArmedAlloc(n))
        return nullptr;
    return __libc_calloc(count, size);
}
#endif

#endif
