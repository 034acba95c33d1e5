// Gaussian aura and image bloom on a 24 MP RGB48 picture (6000 x 4000), in
// place, on 1 and 8 threads; the counter "ms/MP" is the wall time per
// megapixel. The bloom runs at its default radius (250 px) with the run-time's
// usual CPU loop-step multiplier.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Both cases use this size. It sets the dimensions of the picture as well as the 24 megapixels
// that the counter divides by.
constexpr int kW = 6000, kH = 4000;

// Zeroes the whole struct before it sets the common fields, so a slider that a case leaves out
// reaches the kernel as 0. The case owns the result and lends it to runGlow as a read-only
// prototype.
std::unique_ptr<MP_Params> glowParams()
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 11.0f;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    return p;
}

void runGlow(benchmark::State &state, MP_KernelFunc k, const MP_Params &proto)
{
    static bool init = false;
    // Both cases share this flag, so the start-up runs once however many runs follow. The thread
    // count changes from run to run and is therefore set outside the block.
    if (!init) {
        MP_UI_Init("", 8);
        init = true;
    }
    MP_UI_SetIdealThreadCount((int)state.range(0));
    static std::vector<uint16_t> pic;
    if (pic.empty())
        pic = mptest::rampNoisePic(kW, kH, 9);
    // The kernel writes over its input, so it works on a copy and the cached picture stays as
    // generated. The copy is made once per run, which means the second aura iteration reads the
    // output of the first.
    std::vector<uint16_t> work = pic;
    double ms = 0;
    for (auto _ : state) {
        MP_Params p = proto;
        const auto t0 = std::chrono::steady_clock::now();
        k(kW, kH, work.data(), work.data(), 6, 6, &p);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // For example, two iterations that take 480 ms together give 480 / 2 / 24 = 10 ms/MP.
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)kW * kH / 1e6);
}

void BM_GaussAura24MP(benchmark::State &state)
{
    auto p = glowParams();
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.2f;
    p->p[3][1] = 100.0f;
    runGlow(state, MP_calcPixelGaussAura, *p);
}

void BM_ImageBloom24MP(benchmark::State &state)
{
    auto p = glowParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.387097f;
    const float kx[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    // Six x, y pairs with y equal to x, from (0, 0) to (1, 1), form a straight identity curve in
    // row 3.
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = kx[i];
        p->p[3][2 * i + 1] = kx[i];
    }
    p->p[4][1] = 100.0f;
    MP_setKernelSuperquadricTable(250, p.get());
    runGlow(state, MP_calcPixelImageBloom, *p);
}

} // namespace

BENCHMARK(BM_GaussAura24MP)->Arg(1)->Arg(8)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImageBloom24MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
