// Focus-stacking weight operators on a 24-megapixel RGB48 picture, on one
// thread and on eight: the mse measure (four-column sums), the luminance
// distance (plain window sums) and the three-scale mse pyramid, each with a
// window radius of 5 pixels. The ms-per-megapixel counter is the figure to
// compare.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "merge/mp_focusstack.h"

#include <benchmark/benchmark.h>

#include "bench_picture.h"

#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000;

void runFocus(benchmark::State &state, MP_KernelFunc k)
{
    MP_UI_Init("", (int)state.range(0));
    MP_UI_SetIdealThreadCount((int)state.range(0));
    std::vector<uint16_t> &src = mpbench::noise24MP();
    std::vector<uint16_t> map((size_t)kW * kH);
    MP_Params p = mpbench::plainParams();
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 1000.0f;
    p.kernel_exponent = 2.0f;
    p.p[0][0] = 0.1f; /* radius 5 */
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.2f;
    MP_setKernelSuperquadricTable(5, &p);
    for (auto _ : state) {
        MP_Params copy = p;
        benchmark::DoNotOptimize(k(kW, kH, src.data(), map.data(), 6, 2, &copy));
        benchmark::ClobberMemory();
    }
    state.counters["ms/MP"] = benchmark::Counter((double)kW * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}

void BM_FocusStackMse24MP(benchmark::State &s) { runFocus(s, MP_calcPixelHDRfocusstackmse); }
void BM_FocusStackLum24MP(benchmark::State &s) { runFocus(s, MP_calcPixelHDRfocusstacklum); }
void BM_FocusStackPyramidMse24MP(benchmark::State &s) { runFocus(s, MP_calcPixelHDRfocusstackpyramidmse); }

} // namespace

BENCHMARK(BM_FocusStackMse24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FocusStackLum24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FocusStackPyramidMse24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
