// A tone-mapping kernel whose colour map cannot have its memory answers the
// map's failure: it never reports a picture mapped without it as done.
#include "MP_kernels.h"
#include "mp_alloc_hook.h"
#include "tonemap_fixture.h"

using namespace tmtest;

#ifdef MP_TEST_ALLOC_HOOK

TEST_F(Library, ColourMapWithoutMemoryFailsTheKernel)
{
    const int W = 1237, H = 24;
    // The colour map's blur: one 32-bit column sum per column and channel.
    const size_t sums = size_t(W) * 3 * sizeof(int);
    const struct {
        const char *what;
        Kernel kernel;
    } cases[] = {
        {"luminance retinex", MP_calcPixelLumRetinex},
        {"mean-log tone mapping", MP_calcPixelTMmeanlog},
        {"sigmoid tone mapping", MP_calcPixelTMsigmoid},
    };
    // Power 1, blur size 0.025 of the shorter side, two passes.
    MP_UI_SetAdaptiveLumPerPixelMode(0x100 | 0x1000 | 0x20);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto p = tmParams(2, 0.5f, 0.5f);
        const Pic src = randomPic(W, H, 31);
        bool taken = false;
        int rc = 0;
        Pic out;
        mptest::withFailedAlloc(sums, 0, &taken, [&] {
            out = run(c.kernel, W, H, src, *p, &rc);
            return rc;
        });
        EXPECT_TRUE(taken) << "the colour map made its allocation";
        EXPECT_EQ(rc, MP_ERR_MEMORY);
        EXPECT_EQ(out, Pic(src.size(), 0x1234)) << "the destination is untouched";
        run(c.kernel, W, H, src, *p, &rc);
        EXPECT_EQ(rc, MP_OK);
    }
    MP_UI_SetAdaptiveLumPerPixelMode(0);
}

#endif
