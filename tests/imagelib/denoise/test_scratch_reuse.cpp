// Working planes kept between calls (the library's scratch slots): a run
// after a larger picture, with leftovers of other sizes in every slot, and a
// run after MP_ClearBuffer give the bytes of a fresh run. The iterative
// denoiser holds a slot while the variance pass inside it takes another;
// the Gaussian smooth holds one while its box blur takes the blur's own.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "core/mp_core.h"
#include "denoise/mp_denoise.h"
#include "denoise_fixture.h"
#include "mp_scratch_reuse.h"

#include <gtest/gtest.h>

#include <string>

using namespace dntest;

namespace {

struct KernelCase {
    const char *name;
    KernelFn fn;
    std::unique_ptr<MP_Params> params;
};

std::unique_ptr<MP_Params> withCurve(int splineRow, int layerRow, float opacity)
{
    auto p = baseParams(splineRow, layerRow);
    p->kernel_exponent = 2.0f;
    const float curve[6] = {0.4f, 0.7f, 1.0f, 1.0f, 0.9f, 0.8f};
    setCurve(p.get(), splineRow, curve);
    p->p[layerRow][1] = opacity;
    return p;
}

std::vector<KernelCase> cases()
{
    std::vector<KernelCase> v;
    auto smooth = withCurve(2, 3, 100.0f);
    smooth->p[0][0] = 0.006f;
    smooth->p[1][0] = 0.6f;
    v.push_back({"image smooth", MP_calcPixelImageSmooth, std::move(smooth)});
    auto variance = withCurve(2, 3, 80.0f);
    variance->p[0][0] = 0.06f;
    variance->p[1][0] = 0.3f;
    v.push_back({"variance", MP_calcPixelDeNoiseVariance, std::move(variance)});
    auto iterative = withCurve(3, 4, 90.0f);
    iterative->p[0][0] = 0.04f;
    iterative->p[1][0] = 0.223f;
    iterative->p[2][0] = 0.6f;
    v.push_back({"iterative", MP_calcPixelDeNoiseIterative, std::move(iterative)});
    for (KernelFn f : {MP_calcPixelErode, MP_calcPixelDilate}) {
        auto m = withCurve(2, 3, 70.0f);
        m->p[0][0] = 0.2f;
        m->p[1][0] = 0.5f;
        v.push_back({f == MP_calcPixelErode ? "erode" : "dilate", f, std::move(m)});
    }
    auto doppler = withCurve(2, 3, 100.0f);
    doppler->p[0][0] = 0.3f;
    doppler->p[1][0] = 0.4f;
    v.push_back({"doppler", MP_calcPixelDoppler, std::move(doppler)});
    auto median = withCurve(1, 2, 85.0f);
    median->p[0][0] = 0.5f;
    v.push_back({"median", MP_calcPixelDeNoiseMedian, std::move(median)});
    auto gapfill = withCurve(3, 4, 100.0f);
    gapfill->p[0][0] = 0.3f;
    gapfill->p[1][0] = 0.5f;
    gapfill->p[2][0] = 0.4f;
    v.push_back({"gapfill", MP_calcPixelDeNoiseGapfill, std::move(gapfill)});
    auto gauss = baseParams(-1, 1);
    gauss->p[0][0] = 0.3f;
    gauss->p[1][1] = 80.0f;
    v.push_back({"gauss smooth", MP_calcPixelGaussSmooth, std::move(gauss)});
    return v;
}

} // namespace

TEST(KeptScratch, DenoiseKernelsGiveTheBytesOfAFreshRun)
{
    struct Size {
        int W, H;
    } const small{23, 17}, large{41, 29};
    const Pic srcSmall = texturePic(small.W, small.H, 3), srcLarge = texturePic(large.W, large.H, 4);
    for (KernelCase &c : cases()) {
        SCOPED_TRACE(c.name);
        MP_ClearBuffer();
        const Pic fresh = run(c.fn, srcSmall, small.W, small.H, c.params.get());
        MP_ClearBuffer();
        const Pic freshLarge = run(c.fn, srcLarge, large.W, large.H, c.params.get());

        // larger, then smaller, with leftovers of other sizes everywhere
        mptest::fillScratchWithLeftovers((size_t)large.W * large.H * 16, 1);
        EXPECT_EQ(run(c.fn, srcLarge, large.W, large.H, c.params.get()), freshLarge);
        EXPECT_EQ(run(c.fn, srcSmall, small.W, small.H, c.params.get()), fresh);
        mptest::fillScratchWithLeftovers((size_t)small.W * small.H * 2, 2);
        EXPECT_EQ(run(c.fn, srcSmall, small.W, small.H, c.params.get()), fresh);
        EXPECT_EQ(runInPlace(c.fn, srcSmall, small.W, small.H, c.params.get()), fresh);
        MP_ClearBuffer();
        EXPECT_EQ(run(c.fn, srcSmall, small.W, small.H, c.params.get()), fresh);
        EXPECT_NE(fresh, srcSmall) << "the case does not change the picture";
    }
    MP_ClearBuffer();
}
