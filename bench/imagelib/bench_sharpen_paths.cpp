// MP_calcPixelSharpen (plain, and the full task with a layer blend and a
// selection) and MP_calcPixelSubSharpen (plain and with a selection) on a
// 24-megapixel RGB48 picture, warm (the scratch plane and the destination
// are faulted in by untimed calls first), on the baseline and the AVX2 path,
// on one thread and on all threads. Each case reports ms per megapixel and
// its multiple of a plain copy of the same picture (the memory floor)
// measured in the same run at the same threads.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "bench_picture.h"
#include "core/mp_simd.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// One routine, runWarm, does all the timing; each BM_ function only picks a vector level, a thread
// count, a kernel and a parameter builder for it. The builders stack: each starts from a simpler
// block and changes a few slots, so two groups of results differ by a known setting. The vector
// level and the thread count are set through library calls and not through the benchmark state, so
// runWarm sets both before its warm-up and puts the level back afterwards. It takes the times
// itself and hands them over, which is why the registrations at the end ask for manual time.
constexpr int kW = 6000, kH = 4000;
// The cast makes the whole product a double: 6000 * 4000 / 1e6 = 24.0, the divisor behind
// ms_per_MP.
constexpr double kMP = (double)kW * kH / 1e6;

// Built on the first call and then kept for the life of the process, so the cost of making the
// picture is paid once and never inside a timed section.
const std::vector<uint16_t> &picture()
{
    static const std::vector<uint16_t> pic = mptest::rampNoisePic(kW, kH, 7);
    return pic;
}

using mpbench::sharpenParams;

using mptest::softSelection;

// The full task: blend mode "screen" at 60 % and a selection.
MP_Params fullParams()
{
    MP_Params p = sharpenParams();
    p.p[2][0] = 9.0f;
    p.p[2][1] = 60.0f;
    softSelection(p, 3);
    return p;
}

// Starts from the sharpen block and overrides two slots; p[2][1], which fullParams sets to 60, is
// 0 here.
MP_Params subParams()
{
    MP_Params p = sharpenParams();
    p.p[1][0] = 0.6f;
    p.p[2][1] = 0.0f;
    return p;
}

// Differs from subParams by the selection alone, so the gap between the SubSharpen and
// SubSharpenSelection results is what the selection costs.
MP_Params subSelectionParams()
{
    MP_Params p = subParams();
    softSelection(p, 2);
    return p;
}

// hardware_concurrency may return 0 when the count is unknown; the fallback to 1 keeps a zero
// thread count from reaching the library.
int allThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n ? (int)n : 1;
}

// Runs one case: set level and threads, warm up, time each iteration, then measure the plain copy
// on the same buffers. The default arguments serve the plain sharpen cases, which name only a
// level and a thread count. makeParams is called once, outside the timed part.
void runWarm(benchmark::State &state, int level, int threads, MP_KernelFunc kernel = MP_calcPixelSharpen,
             MP_Params (*makeParams)() = sharpenParams)
{
    const int old = MP_GetVectorLevel();
    // A returned level other than the requested one means the request was not met. The case then
    // ends as an error, so that a baseline run is never reported under an AVX2 name.
    if (MP_SetVectorLevel(level) != level) {
        MP_SetVectorLevel(old);
        state.SkipWithError("the processor has no AVX2");
        return;
    }
    // Set before the warm-up, so that the untimed calls run with the same number of threads as the
    // timed ones.
    MP_UI_SetIdealThreadCount(threads);
    std::vector<uint16_t> src = picture(), dst(src.size());
    const MP_Params p = makeParams();
    for (int i = 0; i < 2; ++i) { // warm-up: scratch plane, destination, tables
        // The kernel gets a non-const pointer to the block, so each call works on a new copy and
        // anything written there cannot reach the next call.
        MP_Params copy = p;
        kernel(kW, kH, src.data(), dst.data(), 6, 6, &copy);
    }
    std::vector<double> ms;
    for (auto _ : state) {
        MP_Params copy = p;
        // The clock starts after the parameter copy and stops after ClobberMemory, so the pixel
        // writes count as used and lie inside the measured span.
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(kernel(kW, kH, src.data(), dst.data(), 6, 6, &copy));
        benchmark::ClobberMemory();
        const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ms.push_back(t);
        // With UseManualTime this value is the iteration's time, and the library expects seconds:
        // 48 ms is passed as 0.048.
        state.SetIterationTime(t / 1000.0);
    }
    // Restored before the early return below, so the level does not leak into the next case on
    // either path.
    MP_SetVectorLevel(old);
    // Without samples ms[ms.size() / 2] would read past the end of an empty vector.
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    // With the nine registered iterations this is element 4 of the sorted times, the true middle,
    // so one slow outlier does not move the result.
    const double median = ms[ms.size() / 2];
    const double floor = mpbench::copyFloorMs(src.data(), dst.data(), src.size(), threads);
    state.counters["median_ms"] = median;
    // For example, a median of 48 ms gives 48 / 24 = 2 ms per megapixel, and with a copy time of
    // 12 ms x_copy is 4.
    state.counters["ms_per_MP"] = median / kMP;
    state.counters["copy_ms"] = floor;
    state.counters["x_copy"] = median / floor;
}

void BM_SharpenWarm24MP_Baseline_1Thread(benchmark::State &s) { runWarm(s, MP_VECTOR_BASELINE, 1); }
void BM_SharpenWarm24MP_Avx2_1Thread(benchmark::State &s) { runWarm(s, MP_VECTOR_AVX2, 1); }
void BM_SharpenWarm24MP_Baseline_AllThreads(benchmark::State &s) { runWarm(s, MP_VECTOR_BASELINE, allThreads()); }
void BM_SharpenWarm24MP_Avx2_AllThreads(benchmark::State &s) { runWarm(s, MP_VECTOR_AVX2, allThreads()); }

// From here on the kernel and the builder are passed explicitly. Both must fit each other, since
// the same slots are filled differently for the two kernels.
void BM_SharpenFullWarm24MP_Baseline_1Thread(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_BASELINE, 1, MP_calcPixelSharpen, fullParams);
}
void BM_SharpenFullWarm24MP_Avx2_1Thread(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_AVX2, 1, MP_calcPixelSharpen, fullParams);
}
void BM_SharpenFullWarm24MP_Baseline_AllThreads(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_BASELINE, allThreads(), MP_calcPixelSharpen, fullParams);
}
void BM_SharpenFullWarm24MP_Avx2_AllThreads(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_AVX2, allThreads(), MP_calcPixelSharpen, fullParams);
}

void BM_SubSharpenWarm24MP_Baseline_1Thread(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_BASELINE, 1, MP_calcPixelSubSharpen, subParams);
}
void BM_SubSharpenWarm24MP_Avx2_1Thread(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_AVX2, 1, MP_calcPixelSubSharpen, subParams);
}
void BM_SubSharpenWarm24MP_Baseline_AllThreads(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_BASELINE, allThreads(), MP_calcPixelSubSharpen, subParams);
}
void BM_SubSharpenWarm24MP_Avx2_AllThreads(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_AVX2, allThreads(), MP_calcPixelSubSharpen, subParams);
}

void BM_SubSharpenSelectionWarm24MP_Baseline_1Thread(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_BASELINE, 1, MP_calcPixelSubSharpen, subSelectionParams);
}
void BM_SubSharpenSelectionWarm24MP_Avx2_1Thread(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_AVX2, 1, MP_calcPixelSubSharpen, subSelectionParams);
}
void BM_SubSharpenSelectionWarm24MP_Baseline_AllThreads(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_BASELINE, allThreads(), MP_calcPixelSubSharpen, subSelectionParams);
}
void BM_SubSharpenSelectionWarm24MP_Avx2_AllThreads(benchmark::State &s)
{
    runWarm(s, MP_VECTOR_AVX2, allThreads(), MP_calcPixelSubSharpen, subSelectionParams);
}

} // namespace

// UseManualTime has to stay as long as runWarm calls SetIterationTime. The fixed count of nine
// skips the library's search for an iteration count, so the set-up and warm-up are not repeated
// for trial runs.
BENCHMARK(BM_SharpenWarm24MP_Baseline_1Thread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SharpenWarm24MP_Avx2_1Thread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SharpenWarm24MP_Baseline_AllThreads)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SharpenWarm24MP_Avx2_AllThreads)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SharpenFullWarm24MP_Baseline_1Thread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SharpenFullWarm24MP_Avx2_1Thread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SharpenFullWarm24MP_Baseline_AllThreads)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SharpenFullWarm24MP_Avx2_AllThreads)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SubSharpenWarm24MP_Baseline_1Thread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SubSharpenWarm24MP_Avx2_1Thread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SubSharpenWarm24MP_Baseline_AllThreads)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SubSharpenWarm24MP_Avx2_AllThreads)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SubSharpenSelectionWarm24MP_Baseline_1Thread)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);
BENCHMARK(BM_SubSharpenSelectionWarm24MP_Avx2_1Thread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_SubSharpenSelectionWarm24MP_Baseline_AllThreads)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);
BENCHMARK(BM_SubSharpenSelectionWarm24MP_Avx2_AllThreads)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);
