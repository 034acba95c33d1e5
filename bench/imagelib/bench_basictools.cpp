// Brightness/contrast/gamma as the default preset runs it on every slider
// move: the three sliders at their middle, the mask curve at one everywhere,
// normal layer mode at full opacity and no selection; on a 1 and a 24
// megapixel picture, on one thread and on eight. The "Blended" case sets a
// layer mode at 60 % opacity, so the full task with the layer blend runs.
// The ms-per-megapixel counter is the figure to compare.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "bench_picture.h"

#include <vector>

namespace {

const std::vector<uint16_t> &basicPicture(int W, int H)
{
    static const std::vector<uint16_t> small = mptest::rampNoisePic(1200, 834, 11, 60000);
    static const std::vector<uint16_t> large = mptest::rampNoisePic(6000, 4000, 11, 60000);
    return W == 1200 ? small : large;
}

MP_Params defaultBasicParams(bool blended)
{
    MP_Params p = mpbench::plainParams();
    for (int r = 0; r < 3; ++r)
        p.p[r][0] = 0.5f;
    mptest::flatCurve(p, 3, 1.0f);
    p.p[4][0] = blended ? 3.0f : 0.0f;
    p.p[4][1] = blended ? 60.0f : 100.0f;
    return p;
}

void runBasic(benchmark::State &state, bool blended)
{
    const int W = state.range(0) == 1 ? 1200 : 6000, H = state.range(0) == 1 ? 834 : 4000;
    MP_UI_Init("", (int)state.range(1));
    MP_UI_SetIdealThreadCount((int)state.range(1));
    const std::vector<uint16_t> &src = basicPicture(W, H);
    std::vector<uint16_t> in = src, dst(src.size());
    const MP_Params p = defaultBasicParams(blended);
    for (auto _ : state) {
        MP_Params copy = p;
        benchmark::DoNotOptimize(MP_calcPixelBasicTools(W, H, in.data(), dst.data(), 6, 6, &copy));
        benchmark::ClobberMemory();
    }
    state.counters["ms/MP"] = benchmark::Counter((double)W * H / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                                          benchmark::Counter::kInvert);
}

void BM_BasicToolsDefault(benchmark::State &s) { runBasic(s, false); }
void BM_BasicToolsBlended(benchmark::State &s) { runBasic(s, true); }

} // namespace

/* Arguments: megapixels (1 or 24), threads. */
BENCHMARK(BM_BasicToolsDefault)
    ->ArgNames({"MP", "threads"})
    ->Args({1, 1})
    ->Args({1, 8})
    ->Args({24, 1})
    ->Args({24, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BasicToolsBlended)
    ->ArgNames({"MP", "threads"})
    ->Args({1, 8})
    ->Args({24, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
