// A tone kernel whose inner blur cannot have its memory answers a failure
// and leaves the destination as it was: it never reports a picture without
// that step as done.
#include "MP_kernels.h"
#include "mp_alloc_hook.h"
#include "tone_fixture.h"

using namespace tonetest;

#ifdef MP_TEST_ALLOC_HOOK

TEST_F(Library, InnerBlurWithoutMemoryFailsTheKernel)
{
    const int W = 1237, H = 24;
    const size_t sums = size_t(W) * 4; // the blur's column sums, one 32-bit sum a column
    const struct {
        const char *what;
        MP_KernelFunc kernel;
        bool panorama;
        int times; // blurs of that width that fail
    } cases[] = {
        // The flattening's inner soft detail blurs first and goes on
        // without its blur; the blur's kept sums would serve the
        // flattening's own blur, so every blur of that width fails.
        {"flatten luminance", MP_calcPixelFlattenLuminance, false, -1},
        {"highlight recovery", MP_calcPixelHighlightRecover, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto p = params(-1);
        for (int r = 0; r < 10; ++r)
            p->p[r][0] = 0.5f;
        // In place, as the filter stack runs it.
        const Pic src = randomPic(W, H, 23);
        Pic pic = src;
        bool taken = false;
        const int rc = mptest::withFailedAlloc(
            sums, 0, &taken,
            [&] {
                MP_Params copy = *p;
                return c.kernel(W, H, pic.data(), pic.data(), 6, 6, &copy);
            },
            c.times);
        EXPECT_TRUE(taken) << "the blur made its allocation";
        EXPECT_EQ(rc, MP_ERR_STEP);
        EXPECT_EQ(pic, src);
        MP_Params copy = *p;
        EXPECT_EQ(c.kernel(W, H, pic.data(), pic.data(), 6, 6, &copy), MP_OK);
        EXPECT_NE(pic, src);
    }
    MP_UI_SetPanoramaMode(0);
}

#endif
