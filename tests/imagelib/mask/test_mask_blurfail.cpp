// A blur that cannot have its memory: the mask operations that run it say so
// and leave the mask as it was, never report the unblurred mask as done.
#include "MP_calc.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <vector>

// This program's one malloc.
#define MP_ALLOC_HOOK_DEFINE
#include "mp_alloc_hook.h"

#ifdef MP_TEST_ALLOC_HOOK

TEST(MaskBlurFailure, SmoothWithoutBlurMemoryFailsAndKeepsTheMask)
{
    const int w = 37, h = 23; // the blur's temporary: w x h x 2 bytes
    const std::vector<uint16_t> base = mptest::randomValues<uint16_t>(size_t(w) * h, 29);
    for (int strong : {0, 1}) {
        MP_ClearBuffer(); // the blur's kept temporary is allocated anew
        std::vector<uint16_t> m = base;
        g_failAllocOfSize = size_t(w) * h * 2;
        EXPECT_EQ(MP_ERR_MEMORY, MP_MT_CalcSPGrey16Smooth(strong, w, h, m.data())) << strong;
        g_failAllocOfSize = 0;
        EXPECT_EQ(base, m) << strong;
        EXPECT_EQ(MP_OK, MP_MT_CalcSPGrey16Smooth(strong, w, h, m.data())) << strong;
        EXPECT_NE(base, m) << strong;
    }
}
#endif
