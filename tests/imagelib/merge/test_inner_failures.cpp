// The weight-map brush whose smoothing blur cannot have its memory leaves
// the map as it was: it never pulls the map towards an unwritten patch.
#include "MP_calc.h"
#include "mp_alloc_hook.h"
#include "mp_test_guard.h"

#include <gtest/gtest.h>

#include <vector>

#ifdef MP_TEST_ALLOC_HOOK

TEST(WeightBrushFailure, SmoothingWithoutBlurMemoryLeavesTheMap)
{
    using BrushType = mptest::SettingGuard<MP_UI_GetBrushTypeMode, MP_UI_SetBrushTypeMode>;
    const int w = 60, h = 50;
    std::vector<int16_t> map(size_t(w) * h, 0);
    for (size_t i = 0; i < map.size(); i += 2)
        map[i] = 2000;
    // Radius 8: a patch of side 2 x 8 + 70; its copy and the blurred copy
    // come before the blur's temporary of the same size.
    const size_t patch = size_t(86) * 86 * sizeof(int16_t);
    for (int shape : {0, 1}) {
        SCOPED_TRACE(shape);
        BrushType type(shape);
        std::vector<int16_t> m = map;
        bool taken = false;
        mptest::withFailedAlloc(patch, 2, &taken, [&] {
            MP_UI_BrushSmooth(w, h, m.data(), 20.0f, 20.0f, 8.0f);
            return 0;
        });
        EXPECT_TRUE(taken) << "the blur made its allocation";
        EXPECT_EQ(m, map);
        MP_UI_BrushSmooth(w, h, m.data(), 20.0f, 20.0f, 8.0f);
        EXPECT_NE(m, map);
    }
}

#endif
