// The clone stencils' best-match search on a 24-megapixel RGB48 noise
// picture, on one thread and on eight: one stencil of the painter's default
// size (0.025 of the shorter side) among three others.
#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include "bench_picture.h"

namespace {

void BM_StencilFindBestMatch24MP(benchmark::State &state)
{
    MP_UI_Init("", (int)state.range(0));
    MP_UI_SetIdealThreadCount((int)state.range(0));
    MP_UI_SetShowExecuteKernelOutput(0);
    std::vector<uint16_t> &pic = mpbench::noise24MP();
    float tx[4] = {0.2f, 0.5f, 0.7f, 0.3f}, ty[4] = {0.3f, 0.5f, 0.6f, 0.8f};
    float r[4] = {0.02f, 0.025f, 0.03f, 0.01f};
    for (auto _ : state) {
        float bx = 0, by = 0;
        benchmark::DoNotOptimize(MP_MT_StencilFindBestMatch(4, 1, tx, ty, r, 6000, 1.0f, 4000, pic.data(), &bx, &by));
    }
}

} // namespace

// One search takes minutes on one thread: a single iteration per case.
BENCHMARK(BM_StencilFindBestMatch24MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
