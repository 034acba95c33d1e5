// A switch that makes exactly the next allocation of an armed size fail, for
// the tests of what a function does without its memory. Every file of a test
// program that arms it includes this; the program's one file that defines
// MP_ALLOC_HOOK_DEFINE before including it also replaces the program's
// malloc. Sanitizer builds bring their own allocator, so the hook (and the
// tests using it) is left out there.
#pragma once
#include <atomic>
#include <cstddef>

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define MP_TEST_ALLOC_HOOK 1
extern std::atomic<size_t> g_failAllocOfSize;

#ifdef MP_ALLOC_HOOK_DEFINE
std::atomic<size_t> g_failAllocOfSize{0};
extern "C" void *__libc_malloc(size_t);
extern "C" void *malloc(size_t n)
{
    size_t f = g_failAllocOfSize.load(std::memory_order_relaxed);
    if (f != 0 && n == f && g_failAllocOfSize.compare_exchange_strong(f, 0))
        return nullptr;
    return __libc_malloc(n);
}
#endif
#endif
