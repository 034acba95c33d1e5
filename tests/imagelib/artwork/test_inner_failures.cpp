// An artwork kernel whose inner step (a blur, the wax pass, the colour map)
// cannot have its memory answers a failure: it never reports a picture
// without that step as done.
#include "artwork_fixture.h"
#include "MP_kernels.h"
#include "mp_alloc_hook.h"

#include <functional>

using namespace arttest;

#ifdef MP_TEST_ALLOC_HOOK

namespace {

struct SInnerFailure {
    const char *what;
    MP_KernelFunc kernel;
    int W, H;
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
    // The multi-threaded blurs' column sums: one 32-bit sum per column and
    // channel; a 37 x 23 picture's wax pass takes a float per pixel.
    const size_t sums1 = size_t(W) * 4, sums3 = size_t(W) * 12, wax = size_t(37) * 23 * 4;
    const SInnerFailure cases[] = {
        {"flash aura blur", MP_calcPixelFlash, W, 40, [](MP_Params &p) { p.p[3][0] = 1.0f; }, sums3, 0, MP_ERR_STEP},
        {"light paint edge blur", MP_calcPixelLightPaint, W, 24, [](MP_Params &p) { p.p[3][0] = 1.0f; }, sums3, 0,
         MP_ERR_STEP},
        {"neon glow blur", MP_calcPixelNeonLight, W, 24, [](MP_Params &) {}, sums1, 0, MP_ERR_STEP},
        {"kirlian gradient blur", MP_calcPixelKirlian, W, 24, [](MP_Params &p) { p.p[0][0] = 0.4f; }, sums3, 0,
         MP_ERR_STEP},
        {"fire gradient blur", MP_calcPixelFire, W, 24, [](MP_Params &p) { p.p[0][0] = 0.4f; }, sums3, 0, MP_ERR_STEP},
        {"smoke gradient blur", MP_calcPixelSmoke, W, 24, [](MP_Params &p) { p.p[0][0] = 0.4f; }, sums3, 0,
         MP_ERR_STEP},
        {"soft kirlian gradient blur", MP_calcPixelSoftKirlian, W, 24, [](MP_Params &p) { p.p[0][0] = 0.4f; }, sums3, 0,
         MP_ERR_STEP},
        {"fluid kirlian gradient blur", MP_calcPixelFluidKirlian, W, 24, [](MP_Params &p) { p.p[0][0] = 0.4f; }, sums3,
         0, MP_ERR_STEP},
        // Without the gradient blur (no streak length) the glow blur is the
        // fire's first.
        {"fire glow blur", MP_calcPixelFire, W, 24, [](MP_Params &p) { p.p[0][0] = 0.0f; }, sums3, 0, MP_ERR_STEP},
        {"paintbrush wax pass", MP_calcPixelPaintbrush, 37, 23, [](MP_Params &p) { p.p[5][0] = 0.5f; }, wax, 0,
         MP_ERR_MEMORY},
        // The stroke offsets, drawn anew for every layer of strokes.
        {"paintbrush stroke offsets", MP_calcPixelPaintbrush, 37, 23, [](MP_Params &) {}, 65536 * sizeof(int), 0,
         MP_ERR_MEMORY},
        // The oil painting's region labels have the wax pass's size.
        {"oil painting wax pass", MP_calcPixelOelbild, 37, 23, [](MP_Params &) {}, wax, 1, MP_ERR_MEMORY},
        {"bloom colour map", MP_calcPixelImageBloom, W, 24,
         [](MP_Params &) { MP_UI_SetAdaptiveLumPerPixelMode(0x1120); }, sums3, 0, MP_ERR_MEMORY},
    };
    for (const SInnerFailure &c : cases) {
        SCOPED_TRACE(c.what);
        MP_UI_FreeTexturesData();
        // The paintbrush's 16-bit brush.
        MP_UI_AllocTextureData(440, 9, 7, 6, 1);
        auto *brush = static_cast<uint16_t *>(MP_UI_GetTexturePointer(440));
        ASSERT_NE(brush, nullptr);
        for (int i = 0; i < 9 * 7 * 3; ++i)
            brush[i] = uint16_t(i * 997);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        auto p = params(-1);
        for (int r = 0; r < 10; ++r)
            p->p[r][0] = 0.5f;
        p->p[0][0] = 0.0f;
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
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_UI_FreeTexturesData();
}

#endif
