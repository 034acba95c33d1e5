// Checks a kernel whose working planes are kept between calls (the
// library's scratch slots and buffer): runs after a larger picture, with
// leftovers of other sizes in every slot, and after MP_ClearBuffer give the
// bytes of a fresh run.
#pragma once
#include "MP_calc.h"
#include "core/mp_core.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace mptest {

// Runs the kernel on (W, H, picture) and returns what the caller compares.
using KeptScratchRun = std::function<std::vector<uint16_t>(int W, int H, unsigned seed)>;

inline void fillScratchWithLeftovers(size_t bytes, int seed)
{
    for (int s = 0; s < MP_SCRATCH_SLOTS; ++s)
        std::memset(MP_ScratchSlot(s, bytes), 0x31 * (s + 1) + seed, bytes);
    std::memset(MP_UpdateBuffer(bytes), 0x77 + seed, bytes);
}

inline void expectKeptScratchLikeFresh(const KeptScratchRun &run)
{
    const int sw = 23, sh = 17, lw = 41, lh = 29;
    MP_ClearBuffer();
    const std::vector<uint16_t> fresh = run(sw, sh, 3);
    MP_ClearBuffer();
    const std::vector<uint16_t> freshLarge = run(lw, lh, 4);

    fillScratchWithLeftovers((size_t)lw * lh * 16, 1);
    EXPECT_EQ(run(lw, lh, 4), freshLarge) << "larger picture with leftovers";
    EXPECT_EQ(run(sw, sh, 3), fresh) << "smaller picture after a larger one";
    fillScratchWithLeftovers((size_t)sw * sh * 2, 2);
    EXPECT_EQ(run(sw, sh, 3), fresh) << "leftovers of a smaller size";
    MP_ClearBuffer();
    EXPECT_EQ(run(sw, sh, 3), fresh) << "after MP_ClearBuffer";
    MP_ClearBuffer();
}

} // namespace mptest
