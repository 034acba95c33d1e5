// Shared set-up of the texture-kernel tests: the library started once per
// test, parameter blocks as the run-time fills them, textures put into slots
// for the test and emptied again afterwards, and a byte hash for pinning.
#pragma once
#include "MP_calc.h"
#include "mp_fixture_pictures.h"
#include "mp_test_pictures.h"
#include "texture/mp_texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace texturetest {

using Pic = mptest::Pic48;
using mptest::randomPic;
using mptest::ThreadCount;

inline std::unique_ptr<MP_Params> params(int blendRow)
{
    auto p = mptest::zeroedParams(0.299f, 0.587f, 0.114f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.0f;
    if (blendRow >= 0)
        p->p[blendRow][1] = 100.0f;
    return p;
}

inline void setConstCurve(MP_Params &p, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * (float)k;
        p.p[row][2 * k + 1] = y;
    }
}

/* Puts a w x h texture of `itemsize` bytes a pixel into `slot`; texel(x, y, c)
 * gives each channel value. */
inline void putTexture(int slot, int w, int h, int itemsize, const std::function<int(int, int, int)> &texel)
{
    MP_UI_AllocTextureData(slot, w, h, itemsize, itemsize == 6 ? 1 : 0);
    void *p = MP_UI_GetTexturePointer(slot);
    ASSERT_NE(p, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * w + x) * 3 + c;
                if (itemsize == 6)
                    ((uint16_t *)p)[i] = (uint16_t)texel(x, y, c);
                else
                    ((uint8_t *)p)[i] = (uint8_t)texel(x, y, c);
            }
}

inline uint64_t fnv(const Pic &p) { return mptest::fnvBytes(p); }

/* Runs kernel k out of place; the return code goes to *rc. */
inline Pic run(MP_KernelFunc k, const Pic &src, int W, int H, const MP_Params &p, int *rc = nullptr, uint16_t fill = 7)
{
    MP_Params copy = p;
    Pic in = src, out(src.size(), fill);
    const int r = k(W, H, in.data(), out.data(), 6, 6, &copy);
    if (rc)
        *rc = r;
    else
        EXPECT_EQ(r, 0);
    return out;
}

struct Library : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        MP_UI_FreeTexturesData();
        MP_UI_SetIdealThreadCount(4);
    }
};

} // namespace texturetest
