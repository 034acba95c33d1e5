// The RGB transforms keep their effect picture in the library's scratch
// slots (the automatic one holds slot 1 while the transform it runs takes
// slot 0): the bytes stay those of a fresh run.
#include "colour_fixture.h"
#include "mp_scratch_reuse.h"
#include "MP_kernels.h"

namespace {

using namespace colourtest;

struct KeptScratch : Library {};

TEST_F(KeptScratch, RgbTransformsGiveTheBytesOfAFreshRun)
{
    struct {
        const char *name;
        MP_KernelFunc fn;
        int blendRow;
    } const cases[] = {{"weighed RGB", MP_calcPixelWeighedRGB, 3},
                       {"RGB transform", MP_calcPixelRGBTransform, 9},
                       {"automatic RGB transform", MP_calcPixelAutoRGBTransform, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto p = params(c.blendRow);
        p->p[c.blendRow][1] = 60.0f; // the effect picture is blended in
        if (c.fn == MP_calcPixelRGBTransform) {
            p->p[0][0] = 0.1f;
            p->p[1][0] = 0.3f;
            p->p[5][0] = 0.8f;
        }
        mptest::expectKeptScratchLikeFresh([&](int W, int H, unsigned seed) {
            Pic src = mptest::randomPic(W, H, seed), out(src.size(), 7);
            const Pic before = src;
            MP_Params copy = *p;
            EXPECT_EQ(c.fn(W, H, src.data(), out.data(), 6, 6, &copy), 0);
            EXPECT_NE(out, before);
            return out;
        });
    }
}

} // namespace
