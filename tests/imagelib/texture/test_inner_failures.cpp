// A texture kernel whose inner step (a blur, a turn, the closing stretch)
// cannot have its memory answers a failure: it never reports a picture
// without that step as done.
#include "MP_kernels.h"
#include "mp_alloc_hook.h"
#include "texture_fixture.h"

#include <functional>

using namespace texturetest;

#ifdef MP_TEST_ALLOC_HOOK

namespace {

struct SInnerFailure {
    const char *what;
    MP_KernelFunc kernel;
    int W, H;
    int slot, texW, texH, texItem; // the texture the kernel reads
    std::function<void(MP_Params &)> set;
    size_t bytes; // the inner step's allocation
    int skip;     // allocations of that size made before it
    int expected;
};

} // namespace

TEST_F(Library, InnerStepWithoutMemoryFailsTheKernel)
{
    MP_UI_SetPanoramaMode(0);
    const int W = 1237;
    const size_t tex = 13 * 11 * 6; // a turn's copy of the 13 x 11 texture
    // The blurs' column sums: one 32-bit sum per column and channel.
    const size_t sums1 = size_t(W) * 4, sums3 = size_t(W) * 12;
    const SInnerFailure cases[] = {
        {"grain blur", MP_calcPixelAddGrain, W, 24, -1, 0, 0, 0, [](MP_Params &p) { p.p[1][0] = 1.0f; }, sums1, 0,
         MP_ERR_STEP},
        // The stone's two 16-bit copies of the texture come first.
        {"stone turn", MP_calcPixelStructureStone, 37, 23, 200, 13, 11, 3, [](MP_Params &) {}, tex, 2, MP_ERR_STEP},
        {"glow turn", MP_calcPixelStructureGlow, 37, 23, 600, 13, 11, 3, [](MP_Params &) {}, tex, 1, MP_ERR_STEP},
        {"glow blur", MP_calcPixelStructureGlow, W, 24, 600, 13, 11, 3, [](MP_Params &) {}, sums3, 0, MP_ERR_STEP},
        {"firework turn", MP_calcPixelStructureFirework, 37, 23, 720, 13, 11, 3, [](MP_Params &) {}, tex, 2,
         MP_ERR_STEP},
        {"firework blur", MP_calcPixelStructureFirework, W, 100, 720, 13, 11, 3, [](MP_Params &) {}, sums3, 0,
         MP_ERR_STEP},
        // The turned canvas is as large as the canvas it turns.
        {"spot turn", MP_calcPixelStructureSpot, 37, 23, 760, 13, 11, 3, [](MP_Params &) {}, size_t(1174) * 1174 * 6, 1,
         MP_ERR_STEP},
        // The closing stretch's table; the light's own result buffer is smaller.
        {"light stretch", MP_calcPixelStructureLight, 37, 23, 110, 13, 11, 6, [](MP_Params &) {},
         size_t(MP_TABLE_ENTRIES) * 2, 0, MP_ERR_MEMORY},
    };
    for (const SInnerFailure &c : cases) {
        SCOPED_TRACE(c.what);
        MP_UI_FreeTexturesData();
        if (c.slot >= 0)
            putTexture(c.slot, c.texW, c.texH, c.texItem, [&c](int x, int y, int ch) {
                return (x * 37 + y * 11 + ch * 53) % 256 * (c.texItem == 6 ? 256 : 1);
            });
        auto p = params(-1);
        for (int r = 0; r < 10; ++r)
            p->p[r][0] = 0.5f;
        p->p[0][0] = 0.0f; // the first slot of the kernel's range
        c.set(*p);
        const Pic src = randomPic(c.W, c.H, 17);
        Pic dst(src.size(), 7);
        bool taken = false;
        const int rc = mptest::withFailedAlloc(c.bytes, c.skip, &taken, [&] {
            Pic in = src;
            MP_Params copy = *p;
            return c.kernel(c.W, c.H, in.data(), dst.data(), 6, 6, &copy);
        });
        EXPECT_TRUE(taken) << "the inner step made its allocation";
        EXPECT_EQ(rc, c.expected);
        // With its memory the same call works.
        Pic in = src;
        MP_Params copy = *p;
        EXPECT_EQ(c.kernel(c.W, c.H, in.data(), dst.data(), 6, 6, &copy), MP_OK);
    }
}

#endif
