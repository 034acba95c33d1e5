// Highlight recovery keeps its working pictures in the library's scratch
// slots: with and without the per-pixel colour map, the bytes stay those of
// a fresh run.
#include "mp_scratch_reuse.h"
#include "tone/mp_tone.h"
#include "tone_fixture.h"
#include "MP_kernels.h"

namespace {

using namespace tonetest;

struct KeptScratch : Library {
    void TearDown() override
    {
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        Library::TearDown();
    }
};

TEST_F(KeptScratch, HighlightRecoveryGivesTheBytesOfAFreshRun)
{
    auto p = params(3);
    p->p[0][0] = 0.6f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 1.0f;
    for (int adaptive : {0, 1}) {
        SCOPED_TRACE(adaptive);
        MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
        mptest::expectKeptScratchLikeFresh([&](int W, int H, unsigned seed) {
            // the kernel works on the destination and ignores the source
            Pic garbage = randomPic(W, H, 77), out = randomPic(W, H, seed);
            const Pic before = out;
            MP_Params copy = *p;
            EXPECT_EQ(MP_calcPixelHighlightRecover(W, H, garbage.data(), out.data(), 6, 6, &copy), 0);
            EXPECT_NE(out, before);
            return out;
        });
    }
}

} // namespace
