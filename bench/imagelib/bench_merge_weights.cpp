// The exposure weight operators on a 24 MP (6000 x 4000) RGB48 picture:
// the six windowed operators at radius 5 (slider 0.1) with the run-time's
// loop step divisor of about 11, on one thread and on eight; the table
// operator "Entropie" beside them for scale. The counter "ms/MP" is the wall
// time per megapixel.
#include "MP_calc.h"
#include "merge/mp_merge.h"
#include "bench_picture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Kernel = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

void weightOperator(benchmark::State &state, Kernel fn, int threads)
{
    static bool init = false;
    if (!init) {
        MP_UI_Init("", threads);
        MP_UI_SetShowExecuteKernelOutput(0);
        init = true;
    }
    MP_UI_SetIdealThreadCount(threads);
    const int W = 6000, H = 4000;
    std::vector<uint16_t> &src = mpbench::noise24MP();
    std::vector<uint16_t> dst((size_t)W * H);
    std::unique_ptr<MP_Params> p(new MP_Params(mpbench::plainParams()));
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 0.65f * 17.5f;
    p->kernel_exponent = 2.0f;
    p->p[0][0] = 0.1f; /* radius 5 */
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[5][0] = 1.0f;
    MP_setKernelSuperquadricTable(5, p.get());
    double ms = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = fn(W, H, src.data(), dst.data(), 6, 2, p.get());
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (rc != 0)
            state.SkipWithError("operator failed");
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["ms/MP"] = ms / (double)state.iterations() / 24.0;
}

} // namespace

#define MP_BENCH_WEIGHT(NAME)                                                                                          \
    BENCHMARK_CAPTURE(weightOperator, NAME##_24MP_1thread, MP_calcPixel##NAME, 1)                                      \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Iterations(1);                                                                                               \
    BENCHMARK_CAPTURE(weightOperator, NAME##_24MP_8threads, MP_calcPixel##NAME, 8)                                     \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Iterations(1);
MP_BENCH_WEIGHT(HDRlinear)
MP_BENCH_WEIGHT(HDRlumrgb)
MP_BENCH_WEIGHT(HDRloglinear)
MP_BENCH_WEIGHT(HDRquadriclinear)
MP_BENCH_WEIGHT(HDRsatlig)
MP_BENCH_WEIGHT(HDRlumentropy)
MP_BENCH_WEIGHT(FastHDRentropy)
#undef MP_BENCH_WEIGHT
