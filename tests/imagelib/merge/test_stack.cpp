// Image stacking: the accumulator grows by exactly each picture's values,
// whatever the number of row bands.
#include "MP_calc.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StackAccumulator, AddsEveryRowWhateverTheBandCount)
{
    for (int threads : {1, 5, 16}) {
        mptest::ThreadCount t(threads);
        const int w = 7, h = 3; // fewer rows than bands
        const auto pic = mptest::randomPic(w, h, 3);
        std::vector<uint32_t> sum(pic.size(), 0);
        EXPECT_EQ(MP_UI_calcAddToStack(w, h, sum.data(), const_cast<uint16_t *>(pic.data())), 0);
        EXPECT_EQ(MP_UI_calcAddToStack(w, h, sum.data(), const_cast<uint16_t *>(pic.data())), 0);
        for (std::size_t i = 0; i < pic.size(); ++i)
            ASSERT_EQ(sum[i], 2u * pic[i]) << threads << " at " << i;
    }
}
