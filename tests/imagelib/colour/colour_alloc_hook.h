// A switch to make exactly one allocation of a chosen size fail (the colour
// test program replaces malloc once, in test_chromatic.cpp). Sanitizer builds
// bring their own allocator, so the hook (and the tests using it) is left out.
#pragma once
#include <atomic>
#include <cstddef>

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define MP_TEST_ALLOC_HOOK 1
extern std::atomic<size_t> g_failAllocOfSize;
#endif
