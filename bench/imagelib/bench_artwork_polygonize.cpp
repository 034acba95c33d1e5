// Polygonize on a 6 MP RGB48 picture (3000 x 2000) at its default sliders,
// abstract painting and the photo mosaic on 1 MP, each in place on 1 and 8
// threads; the counter "ms/MP" is the wall time per megapixel.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// Leaves out the window table, unlike the sliders' common fields: a case that needs one builds it
// on the returned struct, as polygonize does.
std::unique_ptr<MP_Params> baseParams()
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    return p;
}

// Takes the picture size as arguments, because the cases differ in it, and uses it for the cache
// key, the kernel call and the counter alike.
void run(benchmark::State &state, MP_KernelFunc k, const MP_Params &proto, int W, int H)
{
    static bool init = false;
    if (!init) {
        MP_UI_Init("", 8);
        init = true;
    }
    MP_UI_SetIdealThreadCount((int)state.range(0));
    static std::map<std::pair<int, int>, std::vector<uint16_t>> pics;
    // Looking up a new size adds an empty vector, which the next test takes as the sign to
    // generate the picture. Abstract painting and the mosaic share the 1000 x 1000 entry. The
    // reference stays valid when other sizes are added, as std::map does not move its elements.
    auto &pic = pics[{W, H}];
    if (pic.empty())
        pic = mptest::rampNoisePic(W, H, 5);
    // The cached entry serves several runs, so the kernel overwrites this copy instead.
    std::vector<uint16_t> work = pic;
    double ms = 0;
    for (auto _ : state) {
        MP_Params p = proto;
        const auto t0 = std::chrono::steady_clock::now();
        k(W, H, work.data(), work.data(), 6, 6, &p);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // At 3000 x 2000 the divisor is 6, at 1000 x 1000 it is 1, which makes the figures of the
    // three cases comparable per megapixel.
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)W * H / 1e6);
}

void BM_Polygonize6MP(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.1f; /* gradient radius 5 */
    p->p[1][0] = 0.505f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 1.0f;
    p->p[4][0] = 0.25f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.1f;
    p->p[8][1] = 100.0f;
    // The radius of 5 is the one noted at p[0][0] for the slider value 0.1. If that slider
    // changes, this argument has to change with it.
    MP_setKernelSuperquadricTable(5, p.get());
    run(state, MP_calcPixelPolygonize, *p, 3000, 2000);
}

void BM_Pointilize1MP(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.505f;
    // Row 1 is not set and stays 0; the 100 belongs in row 2.
    p->p[2][1] = 100.0f;
    run(state, MP_calcPixelPointilize, *p, 1000, 1000);
}

void BM_FotoMosaik1MP(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.75f;
    p->p[1][0] = 0.56f;
    p->p[2][0] = 0.5f;
    p->p[3][1] = 100.0f;
    run(state, MP_calcPixelFotoMosaik, *p, 1000, 1000);
}

} // namespace

BENCHMARK(BM_Polygonize6MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pointilize1MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FotoMosaik1MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
