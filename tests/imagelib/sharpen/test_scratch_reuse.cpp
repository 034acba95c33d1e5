// Gradient sharpen and focus keep their planes in the library's scratch
// slots: the bytes stay those of a fresh run (the gradient sharpen's box
// blur takes slots of its own while the kernel holds slots 0 and 1).
#include "mp_scratch_reuse.h"
#include "sharpen2_fixture.h"
#include "MP_kernels.h"

using namespace sharpen2test;

namespace {

struct KeptScratch : Library {};

TEST_F(KeptScratch, GradientSharpenAndFocusGiveTheBytesOfAFreshRun)
{
    auto gradient = params(0, 6);
    gradient->p[0][0] = 0.5f;
    gradient->p[1][0] = 0.5f;
    gradient->p[2][0] = 0.1f;
    gradient->p[3][0] = 0.75f;
    gradient->p[4][0] = 0.5f;
    gradient->p[5][0] = 0.25f;
    auto focus = params(3, 3);
    focus->p[0][0] = 3.0f / 500.0f + 0.0005f;
    focus->p[1][0] = 0.3f;
    focus->p[2][0] = 0.5f;
    focus->p[2][1] = 0.5f;
    struct {
        const char *name;
        MP_KernelFunc fn;
        const MP_Params *p;
    } const cases[] = {{"gradient sharpen", MP_calcPixelGradientSharpen, gradient.get()},
                       {"focus", MP_calcPixelFocus, focus.get()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        mptest::expectKeptScratchLikeFresh([&](int W, int H, unsigned seed) {
            const Pic src = randomPic(W, H, seed);
            const Pic out =
                run([&](int w, int h, uint16_t *s, uint16_t *d, MP_Params *p) { return c.fn(w, h, s, d, 6, 6, p); }, W,
                    H, src, *c.p);
            EXPECT_NE(out, src);
            return out;
        });
    }
}

} // namespace
