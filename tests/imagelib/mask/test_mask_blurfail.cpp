// A blur that cannot have its memory: the mask operations that run it say so
// and leave the mask as it was, never report the unblurred mask as done.
#include "MP_calc.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <vector>

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// This program's one malloc: the next allocation of exactly the armed size
// fails (sanitizer builds bring their own allocator and leave this out).
static std::atomic<size_t> g_failMaskAllocOfSize{0};
extern "C" void *__libc_malloc(size_t);
extern "C" void *malloc(size_t n)
{
    size_t f = g_failMaskAllocOfSize.load(std::memory_order_relaxed);
    if (f != 0 && n == f && g_failMaskAllocOfSize.compare_exchange_strong(f, 0))
        return nullptr;
    return __libc_malloc(n);
}

TEST(MaskBlurFailure, SmoothWithoutBlurMemoryFailsAndKeepsTheMask)
{
    const int w = 37, h = 23; // the blur's temporary: w x h x 2 bytes
    const std::vector<uint16_t> base = mptest::randomValues<uint16_t>(size_t(w) * h, 29);
    for (int strong : {0, 1}) {
        MP_ClearBuffer(); // the blur's kept temporary is allocated anew
        std::vector<uint16_t> m = base;
        g_failMaskAllocOfSize = size_t(w) * h * 2;
        EXPECT_EQ(MP_ERR_MEMORY, MP_MT_CalcSPGrey16Smooth(strong, w, h, m.data())) << strong;
        g_failMaskAllocOfSize = 0;
        EXPECT_EQ(base, m) << strong;
        EXPECT_EQ(MP_OK, MP_MT_CalcSPGrey16Smooth(strong, w, h, m.data())) << strong;
        EXPECT_NE(base, m) << strong;
    }
}
#endif
