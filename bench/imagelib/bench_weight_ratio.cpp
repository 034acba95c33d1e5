// The weight operators of a merge on the 24 MP (6000 x 4000) RGB48 noise
// picture at radius 5 and eight threads, each as a ratio to the copy floor
// measured in the same run (a warm copy of the picture in eight bands): the
// counter "x_copy" is the operator's median wall time over the floor's, the
// figure to compare before and after a change; "floor_ms" and "ms" are the
// two times.
#include "MP_calc.h"
#include "merge/mp_focusstack.h"
#include "merge/mp_merge.h"
#include "bench_picture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000, kThreads = 8;

double medianMs(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void weightRatio(benchmark::State &state, MP_KernelFunc fn, bool focus)
{
    MP_UI_Init("", kThreads);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetIdealThreadCount(kThreads);
    std::vector<uint16_t> &src = mpbench::noise24MP();
    std::vector<uint16_t> copy(src.size());
    std::vector<uint16_t> dst((size_t)kW * kH);
    MP_Params p = mpbench::plainParams();
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = focus ? 1000.0f : 0.65f * 17.5f;
    p.kernel_exponent = 2.0f;
    p.p[0][0] = 0.1f; /* radius 5 */
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = focus ? 0.2f : 0.5f;
    p.p[5][0] = 1.0f;
    MP_setKernelSuperquadricTable(5, &p);
    std::vector<double> ms;
    for (auto _ : state) {
        MP_Params run = p;
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = fn(kW, kH, src.data(), dst.data(), 6, 2, &run);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (rc != 0)
            state.SkipWithError("operator failed");
        benchmark::DoNotOptimize(dst.data());
    }
    const double floor = mpbench::copyFloorMs(src.data(), copy.data(), src.size(), kThreads);
    const double t = medianMs(ms);
    state.counters["floor_ms"] = floor;
    state.counters["ms"] = t;
    state.counters["x_copy"] = t / floor;
}

} // namespace

#define MP_BENCH_RATIO(NAME, FOCUS)                                                                                    \
    BENCHMARK_CAPTURE(weightRatio, NAME##_24MP_8threads, MP_calcPixel##NAME, FOCUS)                                    \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Iterations(3)                                                                                                \
        ->UseRealTime();
MP_BENCH_RATIO(HDRsatlig, false)
MP_BENCH_RATIO(HDRlinear, false)
MP_BENCH_RATIO(HDRfocusstackmse, true)
MP_BENCH_RATIO(HDRfocusstacklum, true)
MP_BENCH_RATIO(HDRfocusstacklin, true)
MP_BENCH_RATIO(HDRfocusstackpyramidmse, true)
#undef MP_BENCH_RATIO
