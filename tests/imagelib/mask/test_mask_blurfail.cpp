// A blur that cannot have its memory: the mask operations that run it say so
// and leave the mask as it was, never report the unblurred mask as done; the
// pick picture is then none, and not kept.
#include "MP_calc.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <vector>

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

TEST(MaskBlurFailure, PickPictureWithoutBlurMemoryIsNoneAndNotKept)
{
    const int w = 1237, h = 5; // the blur's column sums: w x 3 x 4 bytes
    const std::vector<uint16_t> picture = mptest::randomValues<uint16_t>(size_t(w) * h * 3, 31);
    for (int mode : {0, 1, 2}) {
        MP_UI_ReleaseCreateMaskBuffer();
        bool taken = false;
        const uint16_t *pick = nullptr;
        mptest::withFailedAlloc(size_t(w) * 3 * 4, 0, &taken, [&] {
            pick = MP_UI_AllocCreateMaskBuffer(w, h, const_cast<uint16_t *>(picture.data()), mode);
            return 0;
        });
        EXPECT_TRUE(taken) << mode;
        EXPECT_EQ(pick, nullptr) << mode;
        // The next ask makes it anew.
        EXPECT_NE(MP_UI_AllocCreateMaskBuffer(w, h, const_cast<uint16_t *>(picture.data()), mode), nullptr) << mode;
    }
    MP_UI_ReleaseCreateMaskBuffer();
}
#endif
