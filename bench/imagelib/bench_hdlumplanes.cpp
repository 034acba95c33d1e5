// The float copy the HD luminance sharpen (and the detail-mask sharpen and the
// HD luminance denoise) starts with: the 16-bit interleaved RGB picture as
// four float planes R, G, B and Y, in row bands on the pool. A 24 megapixel
// picture, on one thread and on eight, on the plain and the AVX2 path; the
// ms-per-megapixel counter is the figure to compare.
#include "MP_calc.h"
#include "core/mp_simd.h"
#include "dispatch/mp_frame.h"
#include "sharpen/mp_hdsharpen.h"

#include <benchmark/benchmark.h>

#include "bench_picture.h"

#include <vector>

namespace {

void BM_HDLumPlanes(benchmark::State &state)
{
    const int W = 6000, H = 4000;
    const int threads = (int)state.range(0);
    const int oldLevel = MP_SetVectorLevel(state.range(1) ? MP_VECTOR_AVX2 : MP_VECTOR_BASELINE);
    MP_UI_Init("", threads);
    MP_UI_SetIdealThreadCount(threads);
    const std::vector<uint16_t> &src = mpbench::noise24MP();
    std::vector<float> planes((size_t)W * H * 4);
    MP_Params p = mpbench::plainParams();
    MP_HDSharpenVars V{};
    V.W = W;
    V.H = H;
    V.src = src.data();
    V.fbuf = planes.data();
    for (auto _ : state) {
        TaskFuncParams tp = MP_TaskOf(&p, &V);
        MP_RunRowBands(MP_TaskPre1_calcPixelHDLumSharpen, tp, H);
        benchmark::ClobberMemory();
    }
    MP_SetVectorLevel(oldLevel);
    state.counters["ms/MP"] = benchmark::Counter((double)W * H / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                                          benchmark::Counter::kInvert);
}

} // namespace

/* Arguments: threads, AVX2 (0 or 1). */
BENCHMARK(BM_HDLumPlanes)
    ->ArgNames({"threads", "avx2"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
